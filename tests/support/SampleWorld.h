#pragma once
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>
#include <unistd.h>


// The sample world of seed 1, generated once per test run (the sample_world
// program, a CTest fixture) or, in a program started by hand, once per
// program into a folder of its own, and copied into each suite's working
// folder: generating it takes seconds under the sanitizers, copying it
// milliseconds. Each suite still
// gets a fresh copy to write into, and a copy leaves the random generator
// where generating the world would have left it. The cache is compiled once
// (SampleWorld.cpp), not in every test file that copies the world.
namespace sample {

class WorldCache {
public:
    static WorldCache& Instance();

    // Copies the world, and its fonts and cursors when asked, into `to`;
    // false when it could not be generated or copied.
    bool CopyInto(const std::filesystem::path& to, bool withFonts);
    // Copies only the named files of the world (paths as they lie in it).
    bool CopyFilesInto(std::initializer_list<std::filesystem::path> names, const std::filesystem::path& to);

private:
    WorldCache();
    ~WorldCache();

    bool Generated();
    bool FontsWritten();

    std::filesystem::path root_;
    pid_t owner_ = getpid();
    bool shared_ = false;
    bool worldTried_ = false, worldOk_ = false;
    bool fontsTried_ = false, fontsOk_ = false;
    uint32_t randAfterWorld_ = 0;
};

// The sample world copied into `to` (the working folder by default).
inline bool CopyWorld(const std::filesystem::path& to = ".", bool withFonts = false)
{
    return WorldCache::Instance().CopyInto(to, withFonts);
}
// A few of the sample world's files, for a suite that reads no more: the
// sound's repository and pack, say, which take minutes to write again in an
// unoptimised test program.
inline bool CopyWorldFiles(std::initializer_list<std::filesystem::path> names, const std::filesystem::path& to = ".")
{
    return WorldCache::Instance().CopyFilesInto(names, to);
}
inline bool CopyWorldWithFonts(const std::filesystem::path& to = ".")
{
    return CopyWorld(to, true);
}

} // namespace sample
