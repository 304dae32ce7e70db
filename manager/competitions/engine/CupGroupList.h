#pragma once
#include <cstdint>

#include "pxlkit/core/Lista.h"

class CMvWriteBinaryFile;
class CMvReadBinaryFile;

// One row of a cup group.
struct CGroupEntry {
    uint32_t team = 0;          // only the low 16 bits are used
    uint32_t key = 0xFFFFFFFF;  // ordering key for the re-deal; 0xFFFFFFFF = none
    uint32_t value = 0;         // the cup's own number for the row
    uint16_t country = 0;

    uint16_t Team() const { return uint16_t(team & 0xFFFF); }
    // Stores the team and its country from the team table (0 for a club the
    // table does not hold); key and value stay.
    void SetTeam(uint16_t id);
};

constexpr uint32_t kNoGroupKey = 0xFFFFFFFF;

// Orders rows for the re-deal (by key, or by country for rows without a key)
// and then pulls the clubs of one country next to each other where keys
// differ. Dealing the result round-robin over the groups keeps neighbours apart.
void OrderRowsForReDeal(CGroupEntry* rows, int n);

// The groups of a cup's group stage, one list of rows per group.
class CCupGroups {
public:
    CCupGroups() = default;
    ~CCupGroups();
    CCupGroups(const CCupGroups&) = delete;
    CCupGroups& operator=(const CCupGroups&) = delete;

    CLista<CLista<CGroupEntry>>& Groups() { return m_groups; }
    const CLista<CLista<CGroupEntry>>& Groups() const { return m_groups; }
    // Team ids of the last re-deal, group by group; empty before the first.
    const CLista<uint16_t>& FlatTable() const { return m_flat; }

    // Frees every group and the id table.
    void Clear();
    // 1-based number of the first group holding the team; -1 when none does.
    int32_t FindTeamGroup(uint16_t team) const;
    // Spreads the clubs of one country over the groups. False, changing
    // nothing, when there are no groups or they differ in size.
    bool ReDeal();

    bool Write(CMvWriteBinaryFile& file) const;
    bool Read(CMvReadBinaryFile& reader);

private:
    CLista<CLista<CGroupEntry>> m_groups;
    CLista<uint16_t> m_flat;
};
