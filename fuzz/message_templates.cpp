// Feeds arbitrary bytes to the message template file reader and formats every
// text it accepts.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "manager/club/ManagerMessage.h"
#include "pxlkit/core/BinaryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> file(data, data + size);
    CMvReadBinaryFile reader(file.data(), static_cast<uint32_t>(file.size()));
    CMessageTemplateTable table;
    if (!table.Read(reader)) return 0;
    char buffer[kMessageTextSize];
    for (int i = 0; i < table.templates.count && i < 64; ++i) {
        CManagerMessage m;
        m.Set(table.templates.items[i].id, 7, "a", "b");
        m.variant = static_cast<uint32_t>(i);
        table.FormatMessage(buffer, sizeof buffer, m);
    }
    return 0;
}
