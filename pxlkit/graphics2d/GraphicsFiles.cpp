#include "pxlkit/graphics2d/GraphicsFiles.h"

#include <string>

#include "pxlkit/core/PxlException.h"

namespace gfxfiles {

namespace {
std::string DiskName(const char* name) {
    std::string s = name ? name : "";
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}
} // namespace

std::vector<uint8_t> Read(const char* name) {
    FILE* f = std::fopen(DiskName(name).c_str(), "rb");
    if (!f) throw CPxlException(name, -65535);
    std::vector<uint8_t> data;
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.insert(data.end(), buf, buf + n);
    std::fclose(f);
    return data;
}

bool Exists(const char* name) {
    if (!name || !*name) return false;
    FILE* f = std::fopen(DiskName(name).c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

FILE* OpenStream(const char* name, const char* mode) { return std::fopen(DiskName(name).c_str(), mode); }

} // namespace gfxfiles
