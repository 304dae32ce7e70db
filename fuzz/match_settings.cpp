// Feeds arbitrary bytes to the match display settings reader and writes back
// what it accepted.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "manager/app/MatchDisplaySettings.h"
#include "pxlkit/core/BinaryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> file(data, data + size);
    CMvReadBinaryFile reader(file.data(), static_cast<uint32_t>(file.size()));
    CMatchDisplaySettings settings;
    if (!settings.Read(reader)) return 0;
    CMvWriteBinaryFile writer;
    if (writer.OpenEx("", kMvTemporary)) {
        settings.Write(writer);
        writer.Close();
    }
    return 0;
}
