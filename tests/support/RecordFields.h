#pragma once
// A team's and a player's records as the saved game writes them, and where
// a field stands in one: for the tests that damage one field of a file.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "manager/app/savegame/DatabaseSave.h"
#include "manager/app/savegame/SaveStream.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"

namespace recordfields {

inline std::vector<uint8_t> TeamRecord(CTeam& team)
{
    CSaveWriter w;
    WriteTeamRecord(w, team);
    return w.Data();
}

inline std::vector<uint8_t> PlayerRecord(CPlayer& player)
{
    CSaveWriter w;
    WritePlayerRecord(w, player);
    return w.Data();
}

// Where a field stands in a record: the record written with the field set
// to two values that differ in every byte, then restored.
template <class T, class Write>
size_t FieldAt(T& field, Write write)
{
    const T was = field;
    T one, two;
    std::memset(&one, 0x01, sizeof one);
    std::memset(&two, 0x02, sizeof two);
    field = one;
    const std::vector<uint8_t> a = write();
    field = two;
    const std::vector<uint8_t> b = write();
    field = was;
    size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

} // namespace recordfields
