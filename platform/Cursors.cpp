#include "platform/Cursors.h"

#include <mutex>
#include <set>
#include <string>

#include "platform/FileSystem.h"

namespace plat {

void* LoadArrowCursor() {
    static const char arrow = 0;
    return const_cast<char*>(&arrow);
}

void* LoadCursorFromFile(const char* path) {
    static std::mutex lock;
    static std::set<std::string> loaded;
    std::string disk;
    if (!path || !DiskPath(path, disk) || !MappedFileExists(disk)) return nullptr;
    std::lock_guard<std::mutex> hold(lock);
    return const_cast<std::string*>(&*loaded.insert(disk).first);
}

} // namespace plat
