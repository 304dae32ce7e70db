#include <cstddef>
#include <cstdint>

#include "manager/competitions/engine/MatchRecord.h"
#include "pxlkit/core/BinaryFile.h"

// A match record read from a competition section: any bytes must either read
// back or be refused with the cursor where it was.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > (1u << 20))
        return 0;
    CMvReadBinaryFile reader(data, static_cast<uint32_t>(size));
    CMatchRecord record;
    if (!record.Read(reader) && reader.Tell() != 0)
        __builtin_trap();
    (void)record.GetWinner();
    return 0;
}
