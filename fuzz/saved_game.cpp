// Feeds arbitrary bytes to the saved-game reader: as a whole file (the first
// byte odd), or as the body of a file whose header and checksum are right, so
// that the sections' readers meet the bytes. A refused load must leave the
// empty career as it was; an accepted one must free cleanly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>
#include <zlib.h>

#include "manager/app/savegame/SavedGame.h"
#include "tools/world/HeadlessCareer.h"

namespace {

void PutU32(std::vector<uint8_t>& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Magic, format version 2, a header of an empty manager list, the body, the CRC.
std::vector<uint8_t> Wrapped(const uint8_t* body, size_t size)
{
    std::vector<uint8_t> b = {'M', 'G', 'R', 'S', 'A', 'V', 'E', 0x1A};
    PutU32(b, 2);
    const uint8_t header[] = {1, 0, '1', 1, 7, 0xCF, 0x07, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    PutU32(b, sizeof header);
    b.insert(b.end(), header, header + sizeof header);
    b.insert(b.end(), body, body + size);
    PutU32(b, static_cast<uint32_t>(crc32(0L, b.data(), static_cast<uInt>(b.size()))));
    return b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::vector<uint8_t> file = (data[0] & 1) ? std::vector<uint8_t>(data + 1, data + size)
                                                    : Wrapped(data + 1, size - 1);
    world::ScriptedScreens screens;
    CCareer career(screens);
    std::string error;
    if (!LoadCareerFromBytes(career, file.data(), file.size(), error)) {
        if (error.empty() || career.IsPrepared())
            std::abort();
        return 0;
    }
    career.EndCareer();
    return 0;
}
