// The player extra-text reader over whatever the player archive file holds:
// the first four bytes are the offset asked for (little-endian), the rest is
// the file.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/TempInput.h"
#include "manager/database/Player.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    static const bool inFolder = [] {
        std::error_code ec;
        std::filesystem::create_directories(FuzzFolder() + "dbdat", ec);
        std::filesystem::current_path(FuzzFolder(), ec);
        return !ec;
    }();
    if (!inFolder || WriteFuzzInput("dbdat/jug99030.qvx", data + 4, size - 4).empty())
        return 0;
    const uint32_t offset = data[0] | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16 | uint32_t(data[3]) << 24;
    std::vector<char> text(kPlayerExtraTextSize);
    ReadPlayerExtraText(offset, text.data());
    return 0;
}
