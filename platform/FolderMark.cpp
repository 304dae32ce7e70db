#include "platform/FolderMark.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace {

// The first line: a mark from a later format is refused, not misread.
constexpr const char* kFolderMarkHeader = "finished folder 1\n";
// A world's mark is some 200 KB; a bigger one is not a mark.
constexpr off_t kLargestFolderMark = 16 << 20;

bool ReadFolderMark(int dir, const char* name, std::string& out, int& error)
{
    const int fd = openat(dir, name, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return false;
    }
    struct stat st;
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kLargestFolderMark;
    error = ok ? 0 : EINVAL;
    if (ok) {
        out.resize(static_cast<size_t>(st.st_size));
        size_t done = 0;
        while (done < out.size()) {
            const ssize_t r = read(fd, out.data() + done, out.size() - done);
            if (r < 0 && errno == EINTR)
                continue;
            if (r <= 0) {
                error = r < 0 ? errno : EINVAL;
                ok = false;
                break;
            }
            done += static_cast<size_t>(r);
        }
    }
    close(fd);
    return ok;
}

bool MarkFault(FolderFault& fault, std::string file, std::string what)
{
    fault.file = std::move(file);
    fault.what = std::move(what);
    return false;
}

} // namespace

std::string FolderMarkText(const std::vector<MarkedFile>& files)
{
    std::string text = kFolderMarkHeader;
    for (const MarkedFile& f : files)
        text += std::to_string(f.size) + ' ' + f.path + '\n';
    return text;
}

bool FolderMatchesMark(const std::string& folder, const char* markName, FolderFault& fault)
{
    const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return MarkFault(fault, folder, std::string("cannot be read: ") + std::strerror(errno));
    std::string text;
    int error = 0;
    const bool read = ReadFolderMark(dir, markName, text, error);
    if (!read) {
        close(dir);
        return MarkFault(fault, markName,
                         error == ENOENT ? std::string("is missing: the world was never finished")
                                         : std::string("cannot be read: ") + std::strerror(error));
    }
    const size_t header = std::strlen(kFolderMarkHeader);
    bool ok = text.compare(0, header, kFolderMarkHeader) == 0 && !text.empty() && text.back() == '\n';
    if (!ok)
        MarkFault(fault, markName, "is not a list of finished files");
    for (size_t at = header; ok && at < text.size();) {
        const size_t end = text.find('\n', at);
        const size_t space = text.find(' ', at);
        char* stop = nullptr;
        errno = 0;
        const unsigned long long size = std::strtoull(text.c_str() + at, &stop, 10);
        if (space >= end || stop != text.c_str() + space || errno || !std::isdigit(static_cast<unsigned char>(text[at])) ||
            space + 1 == end) {
            ok = MarkFault(fault, markName, "is unreadable at byte " + std::to_string(at));
            break;
        }
        const std::string path = text.substr(space + 1, end - space - 1);
        struct stat st;
        if (path[0] == '/' || path.find("..") != std::string::npos)
            ok = MarkFault(fault, markName, "names " + path + ", outside the folder");
        else if (fstatat(dir, path.c_str(), &st, 0) != 0)
            ok = MarkFault(fault, path,
                           errno == ENOENT || errno == ENOTDIR
                               ? std::string("is missing")
                               : std::string("cannot be read: ") + std::strerror(errno));
        else if (!S_ISREG(st.st_mode))
            ok = MarkFault(fault, path, "is not a file");
        else if (static_cast<unsigned long long>(st.st_size) != size)
            ok = MarkFault(fault, path,
                           "is damaged: " + std::to_string(st.st_size) + " bytes instead of " + std::to_string(size));
        at = end + 1;
    }
    close(dir);
    return ok;
}

} // namespace plat
