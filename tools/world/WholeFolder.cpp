#include "tools/world/WholeFolder.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/FolderMark.h"

namespace world {

namespace fs = std::filesystem;

namespace {

std::string Reason(const std::string& file, int error) { return file + ": " + std::strerror(error); }

// Removes a tree that other threads may still be writing into: what they
// add while it goes is taken on the next pass.
void RemoveTree(const fs::path& tree)
{
    for (int pass = 0; pass < 20; ++pass) {
        std::error_code ec;
        fs::remove_all(tree, ec);
        if (!ec && !fs::exists(tree, ec))
            return;
    }
}

bool WriteFileAt(const fs::path& path, const std::string& bytes, std::string& error)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Reason(path.string(), errno);
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t w = write(fd, bytes.data() + done, bytes.size() - done);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0) {
            error = Reason(path.string(), w < 0 ? errno : ENOSPC);
            close(fd);
            return false;
        }
        done += static_cast<size_t>(w);
    }
    if (fsync(fd) != 0 || close(fd) != 0) {
        error = Reason(path.string(), errno);
        return false;
    }
    return true;
}

// Whether two files hold the same bytes; false when either cannot be read.
bool SameBytes(const fs::path& a, const fs::path& b)
{
    std::error_code ec, ed;
    const auto size = fs::file_size(a, ec);
    if (ec || size != fs::file_size(b, ed) || ed)
        return false;
    const int fa = open(a.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK), fb = open(b.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    bool same = fa >= 0 && fb >= 0;
    static thread_local std::vector<char> ba(1 << 20), bb(1 << 20);
    for (uint64_t at = 0; same && at < size;) {
        const size_t n = static_cast<size_t>(std::min<uint64_t>(ba.size(), size - at));
        same = pread(fa, ba.data(), n, static_cast<off_t>(at)) == static_cast<ssize_t>(n) &&
               pread(fb, bb.data(), n, static_cast<off_t>(at)) == static_cast<ssize_t>(n) &&
               std::memcmp(ba.data(), bb.data(), n) == 0;
        at += n;
    }
    if (fa >= 0)
        close(fa);
    if (fb >= 0)
        close(fb);
    return same;
}

// What the writer put into the staging folder, sorted by path.
bool ListFiles(const fs::path& staging, std::vector<plat::MarkedFile>& files, std::vector<std::string>& folders,
               std::string& error)
{
    std::error_code ec;
    const size_t prefix = staging.string().size() + 1;
    for (fs::recursive_directory_iterator it(staging, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string relative = it->path().generic_string().substr(prefix);
        if (it->is_directory(ec))
            folders.push_back(relative);
        else
            files.push_back({relative, static_cast<uint64_t>(it->file_size(ec))});
        if (ec)
            break;
    }
    if (ec) {
        error = Reason(staging.string(), ec.value());
        return false;
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    std::sort(folders.begin(), folders.end());
    return true;
}

// The staging folder an interruption removes, and the move into place it
// waits for.
struct Interruption {
    std::mutex lock;
    fs::path staging;
    const char* tool = nullptr;
};

Interruption& Interrupted()
{
    static Interruption state;
    return state;
}

// Blocks the stopping signals in this thread and every thread it starts
// after, and waits for them on a thread of its own.
void WatchSignals(const char* tool, const fs::path& staging)
{
    Interruption& state = Interrupted();
    {
        std::lock_guard<std::mutex> hold(state.lock);
        // The writer may change the working folder.
        std::error_code ec;
        state.staging = fs::absolute(staging, ec);
        state.tool = tool;
    }
    static std::once_flag started;
    std::call_once(started, [] {
        sigset_t stopping;
        sigemptyset(&stopping);
        sigaddset(&stopping, SIGINT);
        sigaddset(&stopping, SIGTERM);
        sigaddset(&stopping, SIGHUP);
        pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
        std::thread([stopping] {
            int signal = 0;
            while (sigwait(&stopping, &signal) != 0) {
            }
            Interruption& s = Interrupted();
            // Never in the middle of the move: a move begun ends with its mark.
            s.lock.lock();
            if (!s.staging.empty())
                RemoveTree(s.staging);
            std::fprintf(stderr, "%s: interrupted\n", s.tool ? s.tool : "writer");
            std::fflush(stderr);
            _exit(128 + signal);
        }).detach();
    });
}

} // namespace

bool WriteWholeFolder(const WholeFolderWrite& how, std::string& error)
{
    const fs::path folder = how.folder;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = Reason(folder.string(), ec.value());
        return false;
    }
    // Held to the end: a second writer is refused while this one writes,
    // and the lock goes with the process however it ends.
    const int lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) {
        error = Reason(folder.string(), errno);
        return false;
    }
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        error = errno == EWOULDBLOCK ? folder.string() + ": being written by another process"
                                     : Reason(folder.string(), errno);
        close(lock);
        return false;
    }
    const fs::path staging = folder / kStagingFolder;
    if (how.interruptedBy)
        WatchSignals(how.interruptedBy, staging);
    bool ok = true;
    // What a writer stopped before left.
    RemoveTree(staging);
    if (mkdir(staging.c_str(), 0777) != 0) {
        error = Reason(staging.string(), errno);
        ok = false;
    }
    std::vector<plat::MarkedFile> files;
    std::vector<std::string> folders;
    if (ok) {
        ok = how.write(staging.string(), error);
        if (!ok && error.empty())
            error = staging.string() + ": the writer failed";
    }
    ok = ok && ListFiles(staging, files, folders, error);
    if (ok) {
        std::lock_guard<std::mutex> hold(Interrupted().lock);
        // The old mark stays while every file moved so far replaced the same
        // bytes (a world written again): a stop in the move leaves that world
        // whole. Before the first file that differs it goes: from there
        // until the new mark the folder holds no world, never a mixed one.
        const fs::path mark = folder / how.mark;
        bool oldMark = true;
        const auto dropOldMark = [&] {
            oldMark = false;
            if (unlink(mark.c_str()) != 0 && errno != ENOENT) {
                error = Reason(mark.string(), errno);
                return false;
            }
            return true;
        };
        for (size_t i = 0; ok && i < folders.size(); ++i) {
            const fs::path to = folder / folders[i];
            struct stat st;
            const bool made = mkdir(to.c_str(), 0777) == 0;
            if (!made && !(errno == EEXIST && stat(to.c_str(), &st) == 0 && S_ISDIR(st.st_mode))) {
                error = Reason(to.string(), errno == EEXIST ? ENOTDIR : errno);
                ok = false;
            }
        }
        long moved = 0;
        for (size_t i = 0; ok && i < files.size(); ++i, ++moved) {
            if (moved == how.stopAfterMoves) {
                error = "stopped after " + std::to_string(moved) + " files";
                close(lock);
                return false;
            }
            const fs::path from = staging / files[i].path, to = folder / files[i].path;
            if (oldMark && !SameBytes(from, to))
                ok = dropOldMark();
            if (ok && rename(from.c_str(), to.c_str()) != 0) {
                error = Reason(to.string(), errno);
                ok = false;
            }
        }
        if (ok && moved == how.stopAfterMoves) {
            error = "stopped after " + std::to_string(moved) + " files";
            close(lock);
            return false;
        }
        // Every file moved reaches the disk before the mark that lists them:
        // one sync of the folder's file system.
        if (ok && syncfs(lock) != 0) {
            error = Reason(folder.string(), errno);
            ok = false;
        }
        // The new mark replaces the old one, if any, in one step.
        const fs::path written = folder / (std::string(how.mark) + ".new");
        ok = ok && WriteFileAt(written, plat::FolderMarkText(files), error);
        if (ok && rename(written.c_str(), mark.c_str()) != 0) {
            error = Reason(mark.string(), errno);
            ok = false;
        }
        if (ok)
            static_cast<void>(fsync(lock));
        if (!ok)
            unlink(written.c_str());
        RemoveTree(staging);
        Interrupted().staging.clear();
    } else {
        std::lock_guard<std::mutex> hold(Interrupted().lock);
        RemoveTree(staging);
        Interrupted().staging.clear();
    }
    close(lock);
    return ok;
}

} // namespace world
