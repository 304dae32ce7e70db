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

// The first line, with the count of the lines that follow: a mark cut at a
// line end is refused, and one from a later format is refused, not misread.
constexpr const char* kFolderMarkHeader = "finished folder 2, ";
constexpr const char* kFolderMarkCount = " files\n";
// The first format, without the count: worlds written before it came are
// kept, but a mark listing nothing is none.
constexpr const char* kFirstFolderMarkHeader = "finished folder 1\n";
// A world's mark is some 200 KB; a bigger one is not a mark.
constexpr off_t kLargestFolderMark = 16 << 20;

// Never blocks: a FIFO or a device in the mark's place is opened without
// waiting for a writer and refused as no file.
int OpenRegularAt(int dir, const char* name, int& error)
{
    const int fd = openat(dir, name, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        close(fd);
        return -1;
    }
    return fd;
}

bool ReadFolderMark(int dir, const char* name, std::string& out, int& error)
{
    const int fd = OpenRegularAt(dir, name, error);
    if (fd < 0)
        return false;
    struct stat st;
    bool ok = fstat(fd, &st) == 0 && st.st_size <= kLargestFolderMark;
    error = ok ? 0 : EFBIG;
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

// What is wrong with a file the folder holds, or an empty text.
std::string FileFaultAt(int dir, const char* path, struct stat& st)
{
    if (fstatat(dir, path, &st, 0) != 0)
        return errno == ENOENT || errno == ENOTDIR ? "is missing" : std::string("cannot be read: ") + std::strerror(errno);
    if (!S_ISREG(st.st_mode))
        return "is not a file";
    // The reader's own rights, as the game meets them when it opens the file;
    // asked only of a file that not everyone may read (a world's files are
    // all 0644: the start's check stays one call a file).
    constexpr mode_t kReadableByAll = S_IRUSR | S_IRGRP | S_IROTH;
    if ((st.st_mode & kReadableByAll) != kReadableByAll && faccessat(dir, path, R_OK, 0) != 0)
        return std::string("cannot be read: ") + std::strerror(errno);
    return {};
}

} // namespace

std::string FolderMarkText(const std::vector<MarkedFile>& files)
{
    std::string text = kFolderMarkHeader + std::to_string(files.size()) + kFolderMarkCount;
    for (const MarkedFile& f : files)
        text += std::to_string(f.size) + ' ' + f.path + '\n';
    return text;
}

bool FolderMatchesMark(const std::string& folder, const char* markName, FolderFault& fault,
                       std::vector<MarkedFile>* files)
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
                         error == ENOENT   ? std::string("is missing: the world was never finished")
                         : error == EINVAL ? std::string("is not a file")
                                           : std::string("cannot be read: ") + std::strerror(error));
    }
    // The count the header states; none in the first format.
    long long count = -1;
    size_t header = std::strlen(kFolderMarkHeader);
    bool ok = !text.empty() && text.back() == '\n';
    if (ok && text.compare(0, header, kFolderMarkHeader) == 0) {
        const size_t digits = text.find_first_not_of("0123456789", header);
        const size_t countEnd = digits == std::string::npos ? digits : digits + std::strlen(kFolderMarkCount);
        ok = digits != header && digits - header <= 9 && text.compare(digits, countEnd - digits, kFolderMarkCount) == 0;
        if (ok)
            count = std::stoll(text.substr(header, digits - header));
        header = countEnd;
    } else {
        header = std::strlen(kFirstFolderMarkHeader);
        ok = ok && text.compare(0, header, kFirstFolderMarkHeader) == 0 && text.size() > header;
    }
    if (!ok)
        MarkFault(fault, markName, "is not a list of finished files");
    long long listed = 0;
    for (size_t at = header; ok && at < text.size(); ++listed) {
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
        std::string what;
        if (path[0] == '/' || path.find("..") != std::string::npos)
            ok = MarkFault(fault, markName, "names " + path + ", outside the folder");
        else if (!(what = FileFaultAt(dir, path.c_str(), st)).empty())
            ok = MarkFault(fault, path, what);
        else if (static_cast<unsigned long long>(st.st_size) != size)
            ok = MarkFault(fault, path,
                           "is damaged: " + std::to_string(st.st_size) + " bytes instead of " + std::to_string(size));
        else if (files)
            files->push_back({path, size});
        at = end + 1;
    }
    if (ok && count >= 0 && listed != count)
        ok = MarkFault(fault, markName,
                       (listed < count ? "is cut: it lists " : "is not a list of finished files: it lists ") +
                           std::to_string(listed) + " of its " + std::to_string(count) + " files");
    close(dir);
    return ok;
}

bool FolderFileUsable(const std::string& folder, const std::string& path, FolderFault& fault)
{
    const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return MarkFault(fault, folder, std::string("cannot be read: ") + std::strerror(errno));
    struct stat st;
    const std::string what = FileFaultAt(dir, path.c_str(), st);
    close(dir);
    if (what.empty() || what == "is missing")
        return true;
    return MarkFault(fault, path, what);
}

} // namespace plat
