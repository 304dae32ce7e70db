#pragma once
// The states the sweep opens beyond its English club's season, shared by
// ScreenSweepTest.cpp: a club of each other country through a season with
// its own shop, and the list screens empty on the first turn and full,
// paged to their ends, at the season's last fixtures.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class CCompetition;
class CPxlWindow;
class CTeam;

namespace sweep {

// The strongest club of each country the game plays, but `besides`: a club
// of the top levels, which opens its shop on the first day. Empty when the
// world has none for a country.
std::vector<uint32_t> StrongestClubOfEachCountry(uint32_t besides);

// The country whose competition it is: 0 for an international one.
uint32_t CompetitionCountry(const CCompetition& competition);

// The list screens by their menu tab (-1 the manager menu's own NEWS) and id.
std::vector<std::pair<int, uint32_t>> ListScreens();

// A step that pages every scroll bar under the screen shown to its end.
std::function<void(CPxlWindow&)> PageListsToTheEnd();

// MERCHANDISING's AUTO: every line priced and ordered.
std::function<void(CPxlWindow&)> MerchandisingAuto();

// Whether the club's shop and its catering have both made money so far this
// season: COMMERCIAL INFO, MERCHANDISING and CATERING write their profits.
bool CommercialProfit(const CTeam& club);

} // namespace sweep
