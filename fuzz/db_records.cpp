// The team and player record readers over any bytes: the first byte picks
// the reader, the rest is the record.
#include <cstddef>
#include <cstdint>

#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "pxlkit/core/BinaryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    CMvReadBinaryFile reader;
    if (!reader.OpenMemory(data + 1, static_cast<uint32_t>(size - 1)))
        return 0;
    if (data[0] & 1) {
        CTeam team(77);
        team.Read(reader);
    } else {
        CPlayer player;
        player.Read(reader);
    }
    return 0;
}
