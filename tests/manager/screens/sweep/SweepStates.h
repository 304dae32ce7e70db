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

// What the club's shop and its catering have made so far this season, as
// COMMERCIAL INFO, MERCHANDISING and CATERING write it (losses below 0);
// false for a club no manager runs.
bool CommercialProfits(const CTeam& club, double& shop, double& catering);
// Whether both have made money.
bool CommercialProfit(const CTeam& club);
// Whether the club's last week, as FINANCE's LAST WEEK shows it, took in more
// than it paid out.
bool LastWeekWon(const CTeam& club);

} // namespace sweep
