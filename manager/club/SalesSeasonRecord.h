#pragma once
#include <cstdint>

#include "pxlkit/core/Lista.h"

// One past season of a merchandise line or a catering product. Nothing
// appends them yet; the commercial information screen reads them.
struct CSalesSeasonRecord {
    uint32_t units = 0; // bought (catering) or made (merchandise)
    uint32_t unitsSold = 0;
    uint32_t cost = 0;   // pesetas
    uint32_t income = 0; // pesetas
};

// Record s - 1 (s seasons back) of a list, newest first; zeros when the list
// holds fewer.
inline CSalesSeasonRecord SeasonRecordAt(const CLista<CSalesSeasonRecord>& records, uint32_t seasonsBack)
{
    if (seasonsBack == 0 || seasonsBack > static_cast<uint32_t>(records.count))
        return {};
    return records.items[seasonsBack - 1];
}
