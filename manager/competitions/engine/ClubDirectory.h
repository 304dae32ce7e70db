#pragma once
#include <cstdint>

class CTeamTable;

// The clubs of each country in the order the team table lists them, and the
// country of a club: what the draws need to know of the football database.
class CClubDirectory {
public:
    virtual ~CClubDirectory() = default;
    virtual int32_t CountCountryClubs(uint8_t country) const = 0;
    virtual uint16_t GetCountryClub(uint8_t country, uint32_t n) const = 0;
    // 0 for an unknown club.
    virtual uint8_t CountryOf(uint16_t team) const = 0;
};

// The directory over a career's team table.
class CTeamTableClubs : public CClubDirectory {
public:
    explicit CTeamTableClubs(const CTeamTable& table) : m_table(table) {}
    int32_t CountCountryClubs(uint8_t country) const override;
    uint16_t GetCountryClub(uint8_t country, uint32_t n) const override;
    uint8_t CountryOf(uint16_t team) const override;

private:
    const CTeamTable& m_table;
};

// The directory of the career's own team table, gTeamTable.
const CClubDirectory& CareerClubs();
