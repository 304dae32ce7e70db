#include "tools/world/WorldFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/resource.h>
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
// full disk or a folder gone read-only fails it too), and the file by what
// the failure left: one grown to the file-size limit (its write failed past
// it), else the one written last, which a full disk cut.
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
    struct rlimit limit = {};
    const bool limited = getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
    std::string last, atLimit;
    std::filesystem::file_time_type lastTime{};
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(staging, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fe;
        if (!it->is_regular_file(fe) || it->path() == probe)
            continue;
        const auto time = it->last_write_time(fe);
        if (!fe && (last.empty() || time > lastTime)) {
            last = it->path().string();
            lastTime = time;
        }
        if (limited && it->file_size(fe) >= limit.rlim_cur && !fe)
            atLimit = it->path().string();
    }
    if (!atLimit.empty())
        return atLimit + ": " + std::strerror(EFBIG);
    if (!error)
        return staging + ": a file could not be written";
    return (last.empty() ? staging : last) + ": " + std::strerror(error);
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
