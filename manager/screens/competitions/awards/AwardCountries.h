#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "manager/screens/competitions/widgets/CountrySelector.h"

class CManagerScreen;
class CCompetition;

// The flag ring of the award boxes screens (manager, goalscorer and
// goalkeeper of the month or year): the big flag with its caption, one flag
// a country whose leagues the career runs, and the country shown first.

// The ring's order: by upper-cased name; one country stands for itself;
// Germany, Italy, Spain, England, France for five.
std::vector<uint16_t> AwardRingOrder(std::vector<uint16_t> countries);

// Builds the ring on the screen; `humanTeam` gets the last human manager's
// club. Answers the country shown first, 0 for none (no league country,
// the virtual competition, or a first manager's league that is not offered).
uint16_t BuildAwardSelector(CCountrySelector& selector, CManagerScreen& screen, uint16_t& humanTeam);

// One entry a division: each league of the country (registry order), each of
// its groups in order.
struct CAwardDivision {
    CCompetition* league;
    uint32_t id;
    int group;
};
// Only the groups the registry calls valid when `validOnly` is set.
std::vector<CAwardDivision> AwardDivisions(uint16_t country, bool validOnly);

// The first human manager (in list order) with a club whose country passes
// the test makes an award screen eligible.
bool AnyManagerCountryPasses(const std::function<bool(uint16_t country)>& passes);

// The division's name as its box shows it: the league's for a league without
// groups, its group's otherwise; upper-cased.
void AwardDivisionName(CCompetition& league, int group, char* out, size_t size);

// Whether the first human manager's club plays Serie C1 while it is
// September: that league has no team or player of the month then.
bool SerieC1InSeptember();
