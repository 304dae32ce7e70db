/*
 * Reads whole files into memory for the picture, palette and font loaders, and reports damaged
 * ones with the same exception as missing ones.
 */
#include "pxlkit/graphics2d/GraphicsFiles.h"

#include "platform/FileSystem.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/core/PxlFile.h"

#include <cctype>

namespace gfxfiles {

std::vector<uint8_t> Read(const char* name) {
    CPxlFile file;
    file.Open(name);  // throws -65535 with the name when it is found nowhere
    // The bytes are copied before the file is closed; a length of zero or less gives an empty
    // vector.
    std::vector<uint8_t> data(file.data, file.data + (file.length > 0 ? file.length : 0));
    file.Close();
    return data;
}

void ThrowDamaged(const char* name) {
    plat::NoteDamagedFile(name);
    throw CPxlException(name ? name : "", kPxlErrorFileNotFound);
}

bool Exists(const char* name) { return PxlExistsFile(name) != 0; }

std::string Extension(const char* name) {
    std::string full = name ? name : "";
    // "map.gif" gives ".GIF"; a name shorter than four characters is returned whole.
    std::string ext = full.size() >= 4 ? full.substr(full.size() - 4) : full;
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ext;
}

FILE* OpenStream(const char* name, const char* mode) { return plat::OpenStream(name, mode); }

} // namespace gfxfiles
