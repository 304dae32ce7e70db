#include "support/SampleWorld.h"

namespace sample {

WorldCache& WorldCache::Instance()
{
    static WorldCache cache;
    return cache;
}

bool WorldCache::CopyInto(const std::filesystem::path& to, bool withFonts)
{
    if (!Generated() || (withFonts && !FontsWritten()))
        return false;
    std::error_code error;
    const auto options = std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing;
    std::filesystem::copy(root_ / "world", to, options, error);
    if (!error && withFonts)
        std::filesystem::copy(root_ / "fonts", to, options, error);
    plat::SetRandState(randAfterWorld_);
    return !error;
}

WorldCache::WorldCache()
{
    std::string name = (std::filesystem::temp_directory_path() / "pxlworld.XXXXXX").string();
    if (mkdtemp(name.data()))
        root_ = name;
}

WorldCache::~WorldCache()
{
    // A death test's child that exits runs this too: only the program
    // that made the folder removes it.
    if (!root_.empty() && getpid() == owner_) {
        std::error_code error;
        std::filesystem::remove_all(root_, error);
    }
}

bool WorldCache::Generated()
{
    if (!worldTried_) {
        worldTried_ = true;
        worldOk_ = !root_.empty() && world::GenerateWorld((root_ / "world").string().c_str(), 1);
        randAfterWorld_ = plat::GetRandState();
    }
    return worldOk_;
}

bool WorldCache::FontsWritten()
{
    if (!fontsTried_) {
        fontsTried_ = true;
        fontsOk_ = world::WriteFontsAndCursors((root_ / "fonts").string());
    }
    return fontsOk_;
}

} // namespace sample
