#pragma once
#include <cstdint>
#include <initializer_list>

#include "manager/database/Country.h"
#include "manager/database/Team.h"

// Bare records in gTeamTable, without loading a database; the rows must come
// in ascending id order, as the table keeps them.
struct TeamRow {
    uint32_t id;
    uint8_t country;
    uint16_t rival;
};

inline void FillTeamTable(std::initializer_list<TeamRow> rows)
{
    gTeamTable.records = new CTeam[rows.size()];
    gTeamTable.count = 0;
    for (const TeamRow& row : rows) {
        CTeam& team = gTeamTable.records[gTeamTable.count++];
        team.Reset(row.id);
        team.country = row.country;
        team.rivalId = row.rival;
    }
}

// Drops the records and the country lists they produced, touching no folder.
inline void ClearTeamTable()
{
    delete[] gTeamTable.records;
    gTeamTable.records = nullptr;
    gTeamTable.count = 0;
    gCountryTable.teamLists.RemoveAll();
}
