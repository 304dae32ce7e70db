#include "tools/world/WorldFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "platform/FolderMark.h"
#include "tools/world/Fonts.h"
#include "tools/world/Generator.h"
#include "tools/world/WholeFolder.h"

namespace sample {

namespace {

// The fonts, and the names the generator fits to them, are drawn by
// FreeType's hinter: one that cannot take its interpreter stops the writers,
// with the reason on the error output.
bool HinterReady()
{
    const std::string problem = world::HintedFace::InterpreterProblem();
    if (!problem.empty())
        std::fprintf(stderr, "%s\n", problem.c_str());
    return problem.empty();
}

// The writers below report a failed file by a false alone: the system's
// reason is then found by writing a little more into the same folder (a
// full disk or a folder gone read-only fails it too).
std::string FailedIn(const std::string& staging)
{
    const std::string probe = staging + "/.probe";
    const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    int error = fd < 0 ? errno : 0;
    if (fd >= 0) {
        static const char block[65536] = {};
        const ssize_t w = write(fd, block, sizeof block);
        if (w != static_cast<ssize_t>(sizeof block) || fsync(fd) != 0)
            error = w < 0 ? errno : ENOSPC;
        close(fd);
        unlink(probe.c_str());
    }
    return error ? staging + ": " + std::strerror(error) : staging + ": a file could not be written";
}

} // namespace

bool WriteWorldWhole(const std::string& dataDir, uint32_t seed, std::string& error, const char* tool)
{
    if (error = world::HintedFace::InterpreterProblem(); !error.empty())
        return false;
    world::WholeFolderWrite how;
    how.folder = dataDir;
    how.mark = plat::kWorldMark;
    how.interruptedBy = tool;
    how.write = [seed](const std::string& staging, std::string& failed) {
        if (world::GenerateWorld(staging.c_str(), seed))
            return true;
        failed = FailedIn(staging);
        return false;
    };
    return world::WriteWholeFolder(how, error);
}

bool WriteFontsWhole(const std::string& dataDir, std::string& error, const char* tool)
{
    if (error = world::HintedFace::InterpreterProblem(); !error.empty())
        return false;
    world::WholeFolderWrite how;
    how.folder = dataDir;
    how.mark = plat::kFontsMark;
    how.interruptedBy = tool;
    how.write = [](const std::string& staging, std::string& failed) {
        if (world::WriteFontsAndCursors(staging))
            return true;
        failed = FailedIn(staging);
        return false;
    };
    return world::WriteWholeFolder(how, error);
}

bool GenerateWorld(const std::string& dataDir, uint32_t seed)
{
    std::string error;
    if (WriteWorldWhole(dataDir, seed, error))
        return true;
    std::fprintf(stderr, "the world could not be written: %s\n", error.c_str());
    return false;
}

bool GenerateWorldTables(const std::string& dataDir, uint32_t seed)
{
    return HinterReady() && world::GenerateWorld(dataDir.c_str(), seed, world::WorldPart::TablesOnly);
}

bool WriteFontsAndCursors(const std::string& dataDir)
{
    std::string error;
    if (WriteFontsWhole(dataDir, error))
        return true;
    std::fprintf(stderr, "the fonts could not be written: %s\n", error.c_str());
    return false;
}

bool WriteSoundRepository()
{
    return world::sfx::WriteSoundRepository();
}

} // namespace sample
