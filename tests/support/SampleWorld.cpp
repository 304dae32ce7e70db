/*
 * Keeps one generated world on disk and hands out copies of it. The first request settles whether
 * the world, and separately its fonts, can be had, and later requests reuse that answer. The root
 * folder is either a shared one named by the environment or a temporary one that the owning
 * process deletes at exit.
 */
#include "support/SampleWorld.h"

#include <fstream>

#include "platform/Random.h"
#include "tools/world/WorldFiles.h"

namespace sample {

WorldCache& WorldCache::Instance()
{
    static WorldCache cache;
    return cache;
}

bool WorldCache::CopyInto(const std::filesystem::path& to, bool withFonts)
{
    // Generated must come first: it rejects an empty root_, which FontsWritten does not check, and
    // it records the random state before any fonts are written.
    if (!Generated() || (withFonts && !FontsWritten()))
        return false;
    std::error_code error;
    const auto options = std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing;
    std::filesystem::copy(root_ / "world", to, options, error);
    if (!error && withFonts)
        std::filesystem::copy(root_ / "fonts", to, options, error);
    // Set on every copy, so the second suite starts from the same random state as the first.
    plat::SetRandState(randAfterWorld_);
    return !error;
}

bool WorldCache::CopyFilesInto(std::initializer_list<std::filesystem::path> names, const std::filesystem::path& to)
{
    if (!Generated())
        return false;
    std::error_code error;
    for (const std::filesystem::path& name : names) {
        std::filesystem::create_directories((to / name).parent_path(), error);
        std::filesystem::copy_file(root_ / "world" / name, to / name,
                                   std::filesystem::copy_options::overwrite_existing, error);
        // Stops at the first failure; files already copied stay in place.
        if (error)
            return false;
    }
    return true;
}

WorldCache::WorldCache()
{
    // CTest writes the world once for every program of a run (sample_world)
    // and names its folder; a program started by hand generates its own.
    const char* shared = std::getenv("PXL_SAMPLE_WORLD");
    if (shared && *shared) {
        root_ = shared;
        shared_ = true;
        return;
    }
    std::string name = (std::filesystem::temp_directory_path() / "pxlworld.XXXXXX").string();
    // mkdtemp fills in the X's in place. If it fails, root_ stays empty and Generated returns
    // false.
    if (mkdtemp(name.data()))
        root_ = name;
}

WorldCache::~WorldCache()
{
    // A death test's child that exits runs this too: only the program
    // that made the folder removes it.
    if (!shared_ && !root_.empty() && getpid() == owner_) {
        std::error_code error;
        std::filesystem::remove_all(root_, error);
    }
}

bool WorldCache::Generated()
{
    if (!worldTried_) {
        // Set before the attempt, so a failure is remembered and not tried again.
        worldTried_ = true;
        if (shared_) {
            std::ifstream in(root_ / "rand-state");
            worldOk_ = static_cast<bool>(in >> randAfterWorld_) && std::filesystem::is_directory(root_ / "world");
            return worldOk_;
        }
        worldOk_ = !root_.empty() && GenerateWorld((root_ / "world").string(), 1);
        randAfterWorld_ = plat::GetRandState();
    }
    return worldOk_;
}

bool WorldCache::FontsWritten()
{
    if (!fontsTried_) {
        fontsTried_ = true;
        if (shared_) {
            fontsOk_ = std::filesystem::is_directory(root_ / "fonts");
            return fontsOk_;
        }
        fontsOk_ = WriteFontsAndCursors((root_ / "fonts").string());
    }
    return fontsOk_;
}

} // namespace sample
