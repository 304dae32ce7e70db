// Feeds arbitrary bytes to the call-up calendar reader and walks what it accepts.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "manager/club/CallUpCalendar.h"
#include "pxlkit/core/BinaryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> file(data, data + size);
    CMvReadBinaryFile reader(file.data(), static_cast<uint32_t>(file.size()));
    CCallUpCalendar calendar;
    // A refused input ends here, so the loops below only walk a calendar that Read accepted.
    if (!calendar.Read(reader)) return 0;
    for (uint32_t g = 0; g < calendar.GetGroupCount(); ++g)
        (void)calendar.GetGroupName(g);
    // Dates form a linked list and each heads its own list of countries, both ended by null;
    // reading group touches every country node.
    for (const CCallUpDate* d = calendar.GetFirst(); d; d = d->next)
        for (const CCallUpCountry* c = d->firstCountry; c; c = c->next)
            (void)c->group;
    return 0;
}
