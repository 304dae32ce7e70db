#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "manager/competitions/engine/MatchRecord.h"

// A record's statistics entries by player id, for a squad's look-ups after a
// match: the same answers as CMatchRecord::FindPlayerStats (the home side's
// first, the earlier entry of a side first) without a walk of both sides each
// time. Valid while the record's entries are neither added nor removed.
class CPlayerStatsIndex {
public:
    explicit CPlayerStatsIndex(CMatchRecord& record)
    {
        entries.reserve(static_cast<size_t>(std::max(0, record.homeStats.count)) +
                        static_cast<size_t>(std::max(0, record.awayStats.count)));
        for (const CLista<CPlayerMatchStats>* side : {&record.homeStats, &record.awayStats})
            for (int i = 0; i < side->count; ++i)
                entries.push_back({side->items[i].playerId, &side->items[i]});
        // Stable: among equal ids the first found stays first.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return a.id < b.id; });
    }

    CPlayerMatchStats* Find(uint16_t playerId) const
    {
        const auto at = std::lower_bound(entries.begin(), entries.end(), playerId,
                                         [](const Entry& e, uint16_t id) { return e.id < id; });
        return at != entries.end() && at->id == playerId ? at->stats : nullptr;
    }

private:
    struct Entry {
        uint16_t id;
        CPlayerMatchStats* stats;
    };
    std::vector<Entry> entries;
};
