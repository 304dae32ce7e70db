/*
 * Loads cursor files into handles, one for each disk path, and tells the backend which pointer to
 * show. Setting the cursor, the show count or the confinement stores that part of the state and
 * then runs Apply, which works the pointer out from all three, so they may be set in any order.
 */
#include "platform/Cursors.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/FileSystem.h"

namespace plat {
namespace {

// Cursor files larger than this are not cursors.
constexpr uint64_t kMaxCursorFile = 1u << 20;

// Guards gLoaded and is held through a whole load, so two callers cannot make two handles for one
// file.
std::mutex gCursorLock;
std::map<std::string, void*> gLoaded;   // disk path -> handle
void* gCursor = nullptr;
int gShowCount = 0;
bool gClipped = false;
RECT gClip{0, 0, 0, 0};

bool ReadWhole(const std::string& disk, std::vector<uint8_t>& out) {
    const FileHandle f = OpenMappedForReading(disk);
    if (f == kInvalidFile) return false;
    uint64_t size = 0;
    // The size is checked before the buffer grows, so a file over 1,048,576 bytes costs no memory.
    bool ok = GetFileSize(f, size) && size <= kMaxCursorFile;
    if (ok) {
        out.resize(static_cast<size_t>(size));
        ok = ReadAt(f, 0, out.data(), out.size()) == out.size();
    }
    CloseFile(f);
    return ok;
}

// A confinement to one point is how full screen hides the pointer.
bool HiddenByClip() { return gClipped && gClip.right - gClip.left <= 1 && gClip.bottom - gClip.top <= 1; }

void Apply() { detail::Current().ShowPointer(gCursor ? gCursor : LoadArrowCursor(), gShowCount >= 0 && !HiddenByClip()); }

} // namespace

void* LoadArrowCursor() {
    // The address of this byte is the arrow's handle: unique, never null and never to be freed.
    static const char arrow = 0;
    return const_cast<char*>(&arrow);
}

void* LoadCursorFromFile(const char* path) {
    std::string disk;
    if (!path || !DiskPath(path, disk) || !MappedFileExists(disk)) return nullptr;
    std::lock_guard<std::mutex> hold(gCursorLock);
    auto found = gLoaded.find(disk);
    if (found != gLoaded.end()) return found->second;
    std::vector<uint8_t> data;
    CursorImage image;
    void* handle = nullptr;
    if (ReadWhole(disk, data) && ReadCursorFile(data.data(), data.size(), image))
        handle = detail::Current().MakeCursor(image);
    if (!handle) handle = LoadArrowCursor();   // unreadable: the arrow shows instead
    // The arrow is stored as well, so an unreadable file is not read again.
    gLoaded.emplace(disk, handle);
    return handle;
}

void SetCursor(void* cursor) {
    gCursor = cursor;
    Apply();
}

void* GetCursor() { return gCursor ? gCursor : LoadArrowCursor(); }

int ShowCursor(bool show) {
    // Calls add up: two hides from 0 give -2, and two shows are needed to bring the pointer back.
    gShowCount += show ? 1 : -1;
    Apply();
    return gShowCount;
}

bool GetCursorPos(POINT& p) { return detail::Current().GetCursorPos(p); }
void SetCursorPos(int32_t x, int32_t y) { detail::Current().SetCursorPos(x, y); }

void ClipCursor(const RECT* rect) {
    gClipped = rect != nullptr;
    if (rect) gClip = *rect;
    Apply();
}

bool GetClipCursor(RECT& rect) {
    if (gClipped) rect = gClip;
    return gClipped;
}

} // namespace plat
