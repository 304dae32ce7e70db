/*
 * Maps the program's file names, with backslashes, drive letters and any mix of case, to paths on
 * a case-sensitive disk, and offers file and folder calls on top of that mapping. The calls that
 * take a program name pass it through DiskPath first; those that take a mapped path or a handle do
 * not. To find a name in another case, DiskPath looks in cached folder listings, kept current by
 * inotify or by time stamps and shared under one lock. Names that could not be found when opened
 * for reading are noted in a list that callers can fetch.
 */
#include "platform/FileSystem.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <ctime>
#include <memory>
#include <mutex>
#include <set>
#include <unordered_map>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace plat {

namespace {

constexpr std::array<uint8_t, 256> BuildUpperTable()
{
    std::array<uint8_t, 256> t{};
    // Bytes without a pair below fold to themselves.
    for (int i = 0; i < 256; ++i)
        t[i] = static_cast<uint8_t>(i);
    for (int c = 'a'; c <= 'z'; ++c)
        t[c] = static_cast<uint8_t>(c - 'a' + 'A');
    // Windows-1252 lower-case accented letters and their capitals.
    constexpr uint8_t pairs[][2] = {
        {0xE1, 0xC1}, {0xE9, 0xC9}, {0xED, 0xCD}, {0xF3, 0xD3}, {0xFA, 0xDA},
        {0xE0, 0xC0}, {0xE8, 0xC8}, {0xEC, 0xCC}, {0xF2, 0xD2}, {0xF9, 0xD9},
        {0xFC, 0xDC}, {0xF1, 0xD1}, {0xE7, 0xC7},
    };
    for (const auto& p : pairs)
        t[p[0]] = p[1];
    return t;
}

bool LessFolded(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Compared as unsigned bytes; where char is signed, accented letters would otherwise sort
        // before the plain ones.
        return static_cast<uint8_t>(UpperChar(x)) < static_cast<uint8_t>(UpperChar(y));
    });
}

bool PathExists(const std::string& path)
{
    struct stat st;
    // lstat does not follow a link, so a link whose target is gone still counts as an existing
    // name.
    return lstat(path.c_str(), &st) == 0;
}

// Folder listings by folded name. A listing under a change watch is brought
// up to date from the watch's events (names made, moved or removed, by this
// process or another), so a folder being written to is listed once. Without
// a watch a listing is kept while the folder's modification time stays the
// same, and a folder changed in the last seconds is listed afresh each time:
// its time stamp is too coarse to tell a second change in the same tick.
struct Listing {
    // The folder's time stamp as read before it was listed; it decides freshness when there is no
    // watch.
    struct timespec modified;
    bool watched = false;
    std::unordered_map<std::string, std::set<std::string>> byFolded;   // folded name -> names in byte order
};

// Device and inode name the folder itself, so different paths to it share one listing.
struct FolderKey {
    dev_t dev;
    ino_t ino;
    bool operator==(const FolderKey&) const = default;
};

struct FolderKeyHash {
    size_t operator()(const FolderKey& k) const { return std::hash<uint64_t>()(uint64_t(k.ino) * 31 + k.dev); }
};

// The listings and their watches, made at first use and never destroyed:
// tables freed by static destructors at exit still delete their files
// through DiskPath, whatever order the statics go down in.
struct ListingCache {
    // Held for any use of the two maps and of the watch queue.
    std::mutex lock;
    std::unordered_map<FolderKey, Listing, FolderKeyHash> listings;
    // Events carry only a watch number; this leads from it to the folder's listing.
    std::unordered_map<int, FolderKey> watchedFolders;
};

ListingCache& Cache()
{
    static ListingCache* const cache = new ListingCache;
    return *cache;
}

constexpr time_t kSettledSeconds = 2;

// The change watches: one notification queue, each watch naming its folder.
int gWatchQueue = -2;   // -2: not opened yet; -1: none to be had

// Only changes to names matter here, so writes to a file's content are not watched.
constexpr uint32_t kWatchedChanges =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;

void AddName(Listing& listing, const char* name);
void RemoveName(Listing& listing, const char* name);

// Applies the queued changes to the listings (the lock held). A removed or
// moved name, or a lost event, drops the listing: it is made afresh.
void ApplyChanges()
{
    // Covers both negative states: with no queue there is nothing to apply.
    if (gWatchQueue < 0)
        return;
    // The events are read in place through a cast pointer, so the buffer needs their alignment.
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        const ssize_t n = read(gWatchQueue, buffer, sizeof buffer);
        // The queue does not block: once it is drained, read fails and the loop ends here.
        if (n <= 0)
            return;
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
            // Records vary in length, as the name follows the header. Stepping on before the tests
            // lets each continue go to the next record.
            at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            // Events were lost, and which folders they concerned is unknown, so no listing can be
            // kept.
            if (e->mask & IN_Q_OVERFLOW) {
                Cache().listings.clear();
                continue;
            }
            const auto watch = Cache().watchedFolders.find(e->wd);
            if (watch == Cache().watchedFolders.end())
                continue;
            const FolderKey key = watch->second;
            // The kernel has ended this watch, for instance because the folder was deleted. Its
            // number must go, and the listing with it, as nothing would update it any more.
            if (e->mask & IN_IGNORED) {
                Cache().watchedFolders.erase(watch);
                Cache().listings.erase(key);
                continue;
            }
            const auto it = Cache().listings.find(key);
            if (it == Cache().listings.end())
                continue;
            // A name that came or went is changed in the listing itself; a change to the folder as
            // a whole falls through to the last branch and drops the listing.
            if ((e->mask & (IN_CREATE | IN_MOVED_TO)) && e->len > 0)
                AddName(it->second, e->name);
            else if ((e->mask & (IN_DELETE | IN_MOVED_FROM)) && e->len > 0)
                RemoveName(it->second, e->name);
            else
                Cache().listings.erase(it);
        }
    }
}

// Watches the folder for changes from now on (the lock held); false when no
// watch can be had.
bool Watch(const std::string& folder, const FolderKey& key)
{
    // Tried once: a failure leaves -1, and later calls go straight to the time stamp method.
    if (gWatchQueue == -2)
        gWatchQueue = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (gWatchQueue < 0)
        return false;
    // An empty folder means the working directory. Watching a folder again gives back the number
    // it already has, so repeating this adds no second watch.
    const int wd = inotify_add_watch(gWatchQueue, folder.empty() ? "." : folder.c_str(), kWatchedChanges);
    if (wd < 0)
        return false;
    Cache().watchedFolders[wd] = key;
    return true;
}

std::string Folded(const char* name)
{
    std::string f(name);
    for (char& c : f)
        c = UpperChar(c);
    return f;
}

// Names that differ only in case share an entry: "Map.dat" and "MAP.DAT" both stand under
// "MAP.DAT".
void AddName(Listing& listing, const char* name) { listing.byFolded[Folded(name)].insert(name); }

void RemoveName(Listing& listing, const char* name)
{
    const auto it = listing.byFolded.find(Folded(name));
    if (it == listing.byFolded.end())
        return;
    it->second.erase(name);
    // An emptied set must go, as FindFolded takes the first name of whatever set it finds.
    if (it->second.empty())
        listing.byFolded.erase(it);
}

// Atomic because FolderListings reads it without the cache lock.
std::atomic<uint64_t> gFolderListings{0};

bool ListFolder(const std::string& folder, Listing& out)
{
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return false;
    ++gFolderListings;
    while (const dirent* e = readdir(dir))
        AddName(out, e->d_name);
    closedir(dir);
    return true;
}

// The entry of the folder whose name equals `component` without regard to
// case; the smallest in byte order when several do, so the choice is stable.
bool FindFolded(const std::string& folder, const std::string& component, std::string& found)
{
    struct stat st;
    if (stat(folder.empty() ? "." : folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    FolderKey key{st.st_dev, st.st_ino};
    std::string folded = Folded(component.c_str());
    std::lock_guard<std::mutex> hold(Cache().lock);
    // Must come before the lookup, since a watched listing is trusted without a look at the time
    // stamp.
    ApplyChanges();
    auto it = Cache().listings.find(key);
    bool fresh = it != Cache().listings.end() &&
                 (it->second.watched || (it->second.modified.tv_sec == st.st_mtim.tv_sec &&
                                         it->second.modified.tv_nsec == st.st_mtim.tv_nsec));
    Listing scratch;
    const Listing* listing = fresh ? &it->second : nullptr;
    if (!listing) {
        scratch.modified = st.st_mtim;
        // The watch starts before the listing: no change falls between them.
        scratch.watched = Watch(folder, key);
        if (!ListFolder(folder, scratch))
            return false;
        // Without a watch, a folder changed at second 100 and listed at 101 is not cached, since
        // another change could carry the same stamp; from 102 on it is.
        if (scratch.watched || time(nullptr) - st.st_mtim.tv_sec >= kSettledSeconds) {
            auto& slot = Cache().listings[key];
            slot = std::move(scratch);
            listing = &slot;
        } else {
            // The stale listing goes, and this call answers from its own copy, which lives until
            // the return.
            if (it != Cache().listings.end())
                Cache().listings.erase(it);
            listing = &scratch;
        }
    }
    auto hit = listing->byFolded.find(folded);
    if (hit == listing->byFolded.end())
        return false;
    found = *hit->second.begin();
    return true;
}

bool HasDrivePrefix(const std::string& s)
{
    return s.size() >= 2 && s[1] == ':' && ((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z'));
}

// What a find handle points to: the sorted matches and the index of the one to give next.
struct Search {
    std::vector<FindData> entries;
    size_t next = 0;
};

} // namespace

// The initialiser is a constant expression, so the table is filled before any static constructor
// runs.
const std::array<uint8_t, 256> kUpperTable = BuildUpperTable();

// Splits the name into parts, drops the dots and then matches part by part against the disk.
// "C:\Data\..\Img\a.bmp" leaves Img and a.bmp; if the disk holds img/A.BMP, the result is
// "img/A.BMP". Success does not mean that the file exists.
bool DiskPath(const char* name, std::string& out)
{
    // Cleared at the start, so a refused name leaves it empty; name must not point into it.
    out.clear();
    if (!name || !*name)
        return false;
    std::string s(name);
    std::replace(s.begin(), s.end(), '\\', '/');

    size_t pos = 0;
    bool absolute = false;
    if (HasDrivePrefix(s)) {
        pos = 2;   // "C:x" and "C:\x" both name x under the working directory
    } else if (s[0] == '/') {
        absolute = true;
    }

    std::vector<std::string> parts;
    while (pos < s.size()) {
        size_t end = s.find('/', pos);
        if (end == std::string::npos)
            end = s.size();
        std::string part = s.substr(pos, end - pos);
        pos = end + 1;
        // Drops doubled, leading and trailing slashes as well as single dots.
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            // Never above the folder the name starts from.
            if (absolute || parts.empty())
                return false;
            parts.pop_back();
            continue;
        }
        parts.push_back(std::move(part));
    }
    // Nothing but slashes and dots was given: the start folder itself.
    if (parts.empty()) {
        out.assign(1, absolute ? '/' : '.');
        return true;
    }

    std::string path = absolute ? "/" : "";
    // Turns false at the first part that is not on the disk, as nothing below it can be found
    // either.
    bool resolving = true;
    for (size_t i = 0; i < parts.size(); ++i) {
        std::string component = parts[i];
        // The spelling as given is tried first, so an exact name wins over its variants and needs
        // no listing.
        if (resolving && !PathExists(path + component)) {
            std::string found;
            if (FindFolded(path, component, found))
                component = found;
            else
                resolving = false;   // the rest does not exist yet: keep it as written
        }
        path += component;
        if (i + 1 < parts.size())
            path += '/';
    }
    out = std::move(path);
    return true;
}

uint32_t GetFileAttributes(const char* name)
{
    std::string path;
    struct stat st;
    if (!DiskPath(name, path) || stat(path.c_str(), &st) != 0)
        return kInvalidAttributes;
    if (S_ISDIR(st.st_mode))
        return kAttrDirectory;
    // Looks at the owner's write bit, not at whether this process may write.
    return (st.st_mode & S_IWUSR) ? kAttrNormal : kAttrReadOnly;
}

bool FileExists(const char* name)
{
    uint32_t a = GetFileAttributes(name);
    return a != kInvalidAttributes && !(a & kAttrDirectory);
}

bool DirectoryExists(const char* name)
{
    uint32_t a = GetFileAttributes(name);
    return a != kInvalidAttributes && (a & kAttrDirectory);
}

uint64_t FolderListings() { return gFolderListings.load(); }

std::string ShownPath(const char* name)
{
    std::string path;
    // Falls back to the name as given, so there is something to show even for a refused one.
    return DiskPath(name, path) ? path : std::string(name ? name : "");
}

bool MappedFileExists(const std::string& diskPath)
{
    struct stat st;
    return stat(diskPath.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {
// One lock serves both lists.
std::mutex gMissingLock;
std::vector<std::string> gMissing;
std::vector<std::string> gDamaged;

void NoteOnce(std::vector<std::string>& names, const char* name)
{
    if (!name || !*name)
        return;
    std::lock_guard<std::mutex> lock(gMissingLock);
    // Names are compared as written, so two spellings of one file make two entries.
    if (std::find(names.begin(), names.end(), name) == names.end())
        names.emplace_back(name);
}

// Every byte, through interrupted and short writes; errno on failure.
int WriteAll(int fd, const uint8_t* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // No progress counts as a full disk, or the loop would never end.
        if (n == 0)
            return ENOSPC;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return 0;
}

// The new name is on the disk too, not only the data.
void SyncFolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    // The slash stays in the folder's name, so "/a" gives "/" and not an empty string.
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure here is not reported: the file's content has already been replaced.
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

// Reads errno, so it has to be asked before another call can change it.
bool NotThere() { return errno == ENOENT || errno == ENOTDIR; }
} // namespace

void NoteMissingFile(const char* name) { NoteOnce(gMissing, name); }

void NoteDamagedFile(const char* name) { NoteOnce(gDamaged, name); }

std::vector<std::string> DamagedFiles()
{
    std::lock_guard<std::mutex> lock(gMissingLock);
    // A copy made under the lock, which the caller can walk while other names are noted.
    return gDamaged;
}

void ClearDamagedFiles()
{
    std::lock_guard<std::mutex> lock(gMissingLock);
    gDamaged.clear();
}

// Writes the content beside the target and renames it into place, so the name leads to the old
// content or the whole new one, never a part. Returns 0 or an errno value.
int ReplaceFileContent(const char* name, const void* data, size_t size)
{
    std::string path;
    if (!DiskPath(name, path))
        return EINVAL;
    const std::string temporary = path + ".tmp";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    int error = WriteAll(fd, static_cast<const uint8_t*>(data), size);
    // The data must be on the disk before the rename, or a crash could leave the new name with
    // incomplete content.
    if (error == 0 && fsync(fd) != 0)
        error = errno;
    // Closed in every case, but an earlier error is the one that is kept.
    if (close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        // The error is already stored, so unlink may change errno; the target is still as it was.
        unlink(temporary.c_str());
        return error;
    }
    SyncFolderOf(path);
    return 0;
}

std::vector<std::string> MissingFiles()
{
    std::lock_guard<std::mutex> lock(gMissingLock);
    return gMissing;
}

void ClearMissingFiles()
{
    std::lock_guard<std::mutex> lock(gMissingLock);
    gMissing.clear();
}

FileHandle OpenForReading(const char* name)
{
    std::string path;
    if (!DiskPath(name, path))
        return kInvalidFile;
    const FileHandle file = OpenMappedForReading(path);
    // Only a name that is not there is noted; a refused folder or device has set EINVAL and is
    // left out.
    if (file == kInvalidFile && NotThere())
        NoteMissingFile(name);
    return file;
}

FileHandle OpenMappedForReading(const std::string& path)
{
    // A FIFO or a device in a file's place is refused, never waited on.
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return kInvalidFile;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        // Set after close, which may change errno itself.
        errno = EINVAL;
        return kInvalidFile;
    }
    return fd;
}

void CloseFile(FileHandle file)
{
    if (file != kInvalidFile)
        close(file);
}

bool GetFileSize(FileHandle file, uint64_t& size)
{
    struct stat st;
    if (file == kInvalidFile || fstat(file, &st) != 0)
        return false;
    size = static_cast<uint64_t>(st.st_size);
    return true;
}

// Reads at an offset without moving the file position. The count falls short at the end of the
// file and on an error alike, so callers compare it with n.
size_t ReadAt(FileHandle file, uint64_t offset, void* buffer, size_t n)
{
    if (file == kInvalidFile)
        return 0;
    size_t done = 0;
    auto* out = static_cast<uint8_t*>(buffer);
    while (done < n) {
        ssize_t r = pread(file, out + done, n - done, static_cast<off_t>(offset + done));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        done += static_cast<size_t>(r);
    }
    return done;
}

const uint8_t* MapReadOnly(FileHandle file, size_t size)
{
    // mmap refuses a length of zero, so an empty file gives null just as a failure does.
    if (file == kInvalidFile || size == 0)
        return nullptr;
    void* view = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    return view == MAP_FAILED ? nullptr : static_cast<const uint8_t*>(view);
}

// The size has to be the one that was mapped; null or zero is ignored.
void Unmap(const void* view, size_t size)
{
    if (view && size)
        munmap(const_cast<void*>(view), size);
}

FILE* OpenStream(const char* name, const char* mode)
{
    std::string path;
    if (!DiskPath(name, path))
        return nullptr;
    // Plain reading goes through the call that refuses anything but regular files; modes that
    // write go to fopen.
    if (mode && mode[0] == 'r' && !std::strchr(mode, '+')) {
        const int fd = OpenMappedForReading(path);
        FILE* stream = fd == kInvalidFile ? nullptr : fdopen(fd, mode);
        // fdopen takes over the descriptor only when it succeeds.
        if (!stream && fd != kInvalidFile)
            close(fd);
        if (!stream && NotThere())
            NoteMissingFile(name);
        return stream;
    }
    FILE* stream = std::fopen(path.c_str(), mode);
    // Reached for "r+", which also needs an existing file; the writing modes create theirs.
    if (!stream && mode && mode[0] == 'r' && NotThere())
        NoteMissingFile(name);
    return stream;
}

bool DeleteFile(const char* name)
{
    std::string path;
    struct stat st;
    // lstat looks at a link itself, so a link to a folder can be deleted and its target stays.
    if (!DiskPath(name, path) || lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return false;
    return unlink(path.c_str()) == 0;
}

bool CreateDirectory(const char* name)
{
    std::string path;
    if (!DiskPath(name, path) || mkdir(path.c_str(), 0777) != 0)
        return false;
    // Under a watch from now on, the new folder's listing is its two dots.
    struct stat st;
    if (stat(path.c_str(), &st) == 0) {
        const FolderKey key{st.st_dev, st.st_ino};
        std::lock_guard<std::mutex> hold(Cache().lock);
        // Older changes are applied first: one of them may concern a deleted folder whose inode
        // number the new one has taken over, and would drop the new listing.
        ApplyChanges();
        Listing listing;
        listing.modified = st.st_mtim;
        listing.watched = Watch(path, key);
        // Without a watch nothing is stored, and the first lookup lists the folder.
        if (listing.watched) {
            AddName(listing, ".");
            AddName(listing, "..");
            Cache().listings[key] = std::move(listing);
        }
    }
    return true;
}

bool RemoveDirectory(const char* name)
{
    std::string path;
    return DiskPath(name, path) && rmdir(path.c_str()) == 0;
}

std::string GetCurrentDirectory()
{
    std::vector<char> buf(4096);
    while (!getcwd(buf.data(), buf.size())) {
        // ERANGE means the buffer was too small and it doubles, 4096 to 8192 and so on; other
        // failures give an empty string.
        if (errno != ERANGE)
            return std::string();
        buf.resize(buf.size() * 2);
    }
    return std::string(buf.data());
}

bool SetCurrentDirectory(const char* name)
{
    std::string path;
    // Changes the directory of the whole process, and with it what relative names mean from then
    // on.
    return DiskPath(name, path) && chdir(path.c_str()) == 0;
}

DriveType GetDriveType(const char* root)
{
    if (!root || !HasDrivePrefix(root))
        return DriveType::NoRootDir;
    // Only the working drive is reported, although DiskPath accepts any letter in front of a name.
    return UpperChar(root[0]) == kWorkingDrive ? DriveType::Fixed : DriveType::NoRootDir;
}

bool MatchPattern(const char* pattern, const char* name)
{
    // "*.*" takes names without a dot too, which the matching below would not.
    if (std::strcmp(pattern, "*.*") == 0 || std::strcmp(pattern, "*") == 0)
        return true;
    // Glob with backtracking to the last star.
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*name) {
        if (*pattern == '*') {
            star = pattern++;
            resume = name;
        } else if (*pattern && (*pattern == '?' || UpperChar(*pattern) == UpperChar(*name))) {
            ++pattern;
            ++name;
        } else if (star) {
            // The star takes one more character and the rest is tried again: "*ab" on "aab" fails
            // at the second a, resumes there and matches.
            pattern = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    // Stars left at the end match nothing; anything else left over means that the name was too
    // short.
    while (*pattern == '*')
        ++pattern;
    return *pattern == 0;
}

// Collects all the matches at once, so files that come or go later do not disturb a running
// search. An empty mask, as in "dir\", matches nothing and gives kInvalidFind.
FindHandle FindFirst(const char* pattern, FindData& out)
{
    if (!pattern || !*pattern)
        return kInvalidFind;
    std::string full(pattern);
    size_t cut = full.find_last_of("\\/");
    std::string folder;
    std::string mask;
    if (cut != std::string::npos) {
        // The separator stays with the folder, so "\*.txt" searches the root and not the working
        // directory.
        folder = full.substr(0, cut + 1);
        mask = full.substr(cut + 1);
    } else if (HasDrivePrefix(full)) {
        // "C:*.bmp" splits into "C:" and "*.bmp".
        folder = full.substr(0, 2);
        mask = full.substr(2);
    } else {
        mask = full;
    }
    std::string dirPath;
    if (!DiskPath(folder.empty() ? "." : folder.c_str(), dirPath))
        return kInvalidFind;
    DIR* dir = opendir(dirPath.c_str());
    if (!dir)
        return kInvalidFind;
    auto search = std::make_unique<Search>();
    while (const dirent* e = readdir(dir)) {
        if (!MatchPattern(mask.c_str(), e->d_name))
            continue;
        FindData d;
        d.name = e->d_name;
        struct stat st;
        // An entry that cannot be examined, such as a link without a target, is still listed, with
        // the default attributes and size.
        if (stat((dirPath + "/" + d.name).c_str(), &st) == 0) {
            d.attributes = S_ISDIR(st.st_mode) ? kAttrDirectory : ((st.st_mode & S_IWUSR) ? kAttrNormal : kAttrReadOnly);
            d.size = S_ISDIR(st.st_mode) ? 0 : static_cast<uint64_t>(st.st_size);
        }
        search->entries.push_back(std::move(d));
    }
    closedir(dir);
    if (search->entries.empty())
        return kInvalidFind;
    // readdir gives no fixed order; sorting by folded name makes the result independent of the
    // disk's.
    std::sort(search->entries.begin(), search->entries.end(),
              [](const FindData& a, const FindData& b) { return LessFolded(a.name, b.name); });
    out = search->entries[0];
    // Entry 0 has just been handed out.
    search->next = 1;
    // The handle now owns the search, and FindClose must be called to free it.
    return reinterpret_cast<FindHandle>(search.release());
}

bool FindNext(FindHandle search, FindData& out)
{
    if (search == kInvalidFind)
        return false;
    auto* s = reinterpret_cast<Search*>(search);
    // At the end out is left untouched, and further calls keep returning false.
    if (s->next >= s->entries.size())
        return false;
    out = s->entries[s->next++];
    return true;
}

// Frees the matches; the handle must not be used afterwards. An invalid handle is ignored, so a
// failed FindFirst needs no special case.
void FindClose(FindHandle search)
{
    if (search != kInvalidFind)
        delete reinterpret_cast<Search*>(search);
}

} // namespace plat
