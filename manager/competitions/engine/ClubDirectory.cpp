/*
 * Answers questions about clubs from the team table at each call, keeping no copy.
 */
#include "manager/competitions/engine/ClubDirectory.h"

#include "manager/database/Team.h"

int32_t CTeamTableClubs::CountCountryClubs(uint8_t country) const
{
    return m_table.CountCountryClubs(country);
}

uint16_t CTeamTableClubs::GetCountryClub(uint8_t country, uint32_t n) const
{
    return static_cast<uint16_t>(m_table.GetCountryClub(country, n));
}

uint8_t CTeamTableClubs::CountryOf(uint16_t team) const
{
    // Id 0 skips the lookup and, like an unknown id, gives country 0.
    const CTeam* club = team ? m_table.FindById(team) : nullptr;
    return club ? club->country : 0;
}

const CClubDirectory& CareerClubs()
{
    static const CTeamTableClubs clubs(gTeamTable);
    return clubs;
}
