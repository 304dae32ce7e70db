#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

#include "platform/Random.h"
#include "tools/world/Fonts.h"
#include "tools/world/Generator.h"

// The sample world of seed 1, generated once per test program into a folder
// of its own and copied into each suite's working folder: generating it takes
// seconds under the sanitizers, copying it milliseconds. Each suite still
// gets a fresh copy to write into, and a copy leaves the random generator
// where generating the world would have left it.
namespace sample {

class WorldCache {
public:
    static WorldCache& Instance()
    {
        static WorldCache cache;
        return cache;
    }

    // Copies the world, and its fonts and cursors when asked, into `to`;
    // false when it could not be generated or copied.
    bool CopyInto(const std::filesystem::path& to, bool withFonts)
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

private:
    WorldCache()
    {
        std::string name = (std::filesystem::temp_directory_path() / "pxlworld.XXXXXX").string();
        if (mkdtemp(name.data()))
            root_ = name;
    }
    ~WorldCache()
    {
        // A death test's child that exits runs this too: only the program
        // that made the folder removes it.
        if (!root_.empty() && getpid() == owner_) {
            std::error_code error;
            std::filesystem::remove_all(root_, error);
        }
    }

    bool Generated()
    {
        if (!worldTried_) {
            worldTried_ = true;
            worldOk_ = !root_.empty() && world::GenerateWorld((root_ / "world").string().c_str(), 1);
            randAfterWorld_ = plat::GetRandState();
        }
        return worldOk_;
    }
    bool FontsWritten()
    {
        if (!fontsTried_) {
            fontsTried_ = true;
            fontsOk_ = world::WriteFontsAndCursors((root_ / "fonts").string());
        }
        return fontsOk_;
    }

    std::filesystem::path root_;
    pid_t owner_ = getpid();
    bool worldTried_ = false, worldOk_ = false;
    bool fontsTried_ = false, fontsOk_ = false;
    uint32_t randAfterWorld_ = 0;
};

// The sample world copied into `to` (the working folder by default).
inline bool CopyWorld(const std::filesystem::path& to = ".", bool withFonts = false)
{
    return WorldCache::Instance().CopyInto(to, withFonts);
}
inline bool CopyWorldWithFonts(const std::filesystem::path& to = ".")
{
    return CopyWorld(to, true);
}

} // namespace sample
