/*
 * Runs the Valdoria Trophy's season setup: who enters, when the rounds are played and how the
 * round lists are sized. Start uses a fixed list of clubs for the first season, while ChangeSeason
 * draws them from the place pool and the league places. Clubs leaving the Valdoria Cup are handed
 * in through separate calls and kept in lists of their own. Entrants are also marked in a table by
 * team id. The ready flag is cleared whenever the rounds are reset and set again only after the
 * entrants have been chosen.
 */
#include "manager/competitions/europe_special/ValdoriaTrophy.h"

#include <iterator>
#include <new>

#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/SeasonDate.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "manager/database/GameConfig.h"
#include "pxlkit/core/PxlException.h"

namespace {

const uint32_t kTrophyId = kValdoriaTrophyId;
constexpr CCompetitionTypeRecord kValdoriaTrophyTypeRecord = {8, 0xFFFF, 0xFFFF, 0, 1, 3};
constexpr CEuropeanCupNames kValdoriaTrophyNames = {&kValdoriaTrophyTypeRecord, "Valdoria Trophy", "Valdor. Tr."};
constexpr CCupPictures kValdoriaTrophyPictures = {
    "Graficos\\copas\\med\\uefa med.bmp",
    "Graficos\\copas\\mini\\uefa mini.bmp",
    "Graficos\\copas\\big\\uefa big.bmp",
    "Graficos\\comps\\sorteo\\copa_uefa.jpg",
    "Graficos\\copas\\calendario\\mini\\uefa calendario.bmp",
    "Graficos\\copas\\calendario\\big\\uefa calendario big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_uefa.bmp",
    "graficos\\ingles\\campeon\\uefa_ING_fon.jpg",
};

// Later seasons: the pool clubs of round one, places 0-64, by country.
constexpr int kPoolPlaces = 65;
constexpr uint16_t kPoolCountries[] = {26, 47, 27, 5,  50, 17, 18, 55, 44, 48, 54, 46, 19, 49, 12, 56, 15, 35,
                                       29, 62, 20, 112, 21, 23, 7, 33, 11, 39, 53, 37, 42, 32, 45, 58, 90};
// The place pool's kind for this cup.
constexpr uint32_t kTrophyKind = 1;

// Later seasons with simplified national leagues: the qualified-clubs table
// gives these slots, in this order.
struct TrophySlot {
    uint16_t country;
    uint32_t slot;
};
// Three slots for each of four countries, twelve clubs in all. The first slot differs by country,
// from 3 to 5.
constexpr TrophySlot kTrophySlots[] = {
    {36, 4}, {36, 5}, {36, 6}, {22, 4}, {22, 5}, {22, 6}, {2, 5}, {2, 6}, {2, 7}, {24, 3}, {24, 4}, {24, 5},
};

// The rounds' first and second legs; the final has no second leg.
constexpr int kFirstLegs[kTrophyStages][3] = {{16, 9, 1999}, {21, 10, 1999}, {25, 11, 1999}, {2, 3, 2000},
                                              {16, 3, 2000}, {6, 4, 2000},   {17, 5, 2000}};
// The final's row of zeros is a placeholder that SetDates turns into an empty date.
constexpr int kSecondLegs[kTrophyStages][3] = {{30, 9, 1999}, {4, 11, 1999}, {9, 12, 1999}, {9, 3, 2000},
                                               {23, 3, 2000}, {20, 4, 2000}, {0, 0, 0}};

// Team 0 stands for an empty place and is not marked.
void Mark(CIdByteTable& table, uint16_t team)
{
    if (team)
        table.Set(team, 1);
}

} // namespace

CValdoriaTrophy::CValdoriaTrophy() : CEuropeanClubCup(kTrophyId, kValdoriaTrophyNames, kValdoriaTrophyPictures)
{
    // Only the file number, stage and ready flag are set here; entrants and dates follow with
    // Start or ChangeSeason.
    Reset(0);
}

CValdoriaTrophy::~CValdoriaTrophy()
{
    ResetRounds(true);
    matchLog.Clear();
}

CCompetition* CreateValdoriaTrophy() { return CheckAllocation(new (std::nothrow) CValdoriaTrophy()); }

void CValdoriaTrophy::Reset(uint16_t number)
{
    entrantsReady = 0;
    fileNumber = number;
    // The swap file has to carry the same number as the competition.
    m_swap.SetNumber(number);
    stage = kTrophyNotStarted;
}

// Empties the lists of all stages and, unless freeOnly is set, sizes them anew. Each stage gets as
// many match records as it has teams.
bool CValdoriaTrophy::ResetRounds(bool freeOnly)
{
    entrantsReady = 0;
    for (int s = 0; s < kTrophyStages; ++s) {
        stageTeams[s].RemoveAll();
        stageMatches[s].RemoveAll();
    }
    if (freeOnly)
        return true;
    try {
        for (int s = 0; s < kTrophyStages; ++s) {
            stageTeams[s].SetSize(kTrophyStageTeams[s]);
            stageMatches[s].SetSize(kTrophyStageTeams[s]);
        }
    } catch (const CPxlException&) {
        // A failed allocation may leave some stages sized and others not, so all are emptied
        // again. The inner call returns before the try block, so it cannot recurse further.
        ResetRounds(true);
        return false;
    }
    return true;
}

// Looking at the first stage is enough, because ResetRounds either sizes every stage or leaves
// them all empty.
bool CValdoriaTrophy::HasRounds() const { return stageMatches[0].count == kTrophyStageTeams[0]; }

// --- entrants ------------------------------------------------------------------

bool CValdoriaTrophy::ChooseEntrants(bool firstSeason)
{
    teamBytes.Clear();
    ResetRounds(false);
    // The result of ResetRounds is checked here through the lists themselves; the ready flag is
    // already 0 at this point.
    if (!HasRounds())
        return false;
    if (firstSeason) {
        // The fixed clubs start at kTrophyFirstListPlace, not at place 0, so the loop index is
        // shifted by it.
        for (int i = 0; i < int(std::size(kTrophyFirstRound)); ++i) {
            stageTeams[0].items[kTrophyFirstListPlace + i] = kTrophyFirstRound[i];
            Mark(teamBytes, kTrophyFirstRound[i]);
        }
        entrantsReady = 1;
        return true;
    }

    // A registered Valdoria Cup supplies its own pool, replacing one lent earlier. If the cup is
    // not found, the lent pool stays in use.
    if (auto* cup = dynamic_cast<CValdoriaCup*>(gRegistry ? gRegistry->Find(kValdoriaCupId) : nullptr))
        placePool = &cup->Places();
    // Zeroed so that without a pool all 65 places become 0, which Mark skips.
    uint16_t pool[kPoolPlaces] = {};
    if (placePool)
        placePool->DrawRound(kTrophyKind, kPoolPlaces, uint32_t(std::size(kPoolCountries)), kPoolCountries, pool);
    for (int i = 0; i < kPoolPlaces; ++i) {
        stageTeams[0].items[i] = pool[i];
        Mark(teamBytes, pool[i]);
    }
    if (optFullLeagues == 0 && qualifiedTeams)
        for (const TrophySlot& q : kTrophySlots)
            leagueEntrants.Add(qualifiedTeams->Get(q.country, q.slot));
    // Marks the whole list, so clubs that were in it before the slots above were added are marked
    // too.
    for (int i = 0; i < leagueEntrants.count; ++i)
        Mark(teamBytes, leagueEntrants.items[i]);
    entrantsReady = 1;
    return true;
}

// Each club goes both into the list, from which GetTeam answers, and into the id table.
void CValdoriaTrophy::AddCupDropOuts(const CLista<uint16_t>& teams)
{
    for (int i = 0; i < teams.count; ++i) {
        cupDropOuts.Add(teams.items[i]);
        Mark(teamBytes, teams.items[i]);
    }
}

void CValdoriaTrophy::AddCupGroupThirds(const CLista<uint16_t>& teams)
{
    for (int i = 0; i < teams.count; ++i) {
        cupGroupThirds.Add(teams.items[i]);
        Mark(teamBytes, teams.items[i]);
    }
}

// Both pointers are only borrowed: they are stored here and not deleted by this class, so their
// owners must outlive their use in ChooseEntrants.
void CValdoriaTrophy::LendEuropeanPools(CEuropeanEntrants* places, CQualifiedTeams* qualified)
{
    placePool = places;
    qualifiedTeams = qualified;
}

// ChangeSeason empties this list, so a winner added before that call is gone after it.
void CValdoriaTrophy::AddInterClubWinner(uint16_t team) { interClubWinners.Add(team); }

// --- lifecycle -----------------------------------------------------------------

void CValdoriaTrophy::SetDates()
{
    // A day of 0 means no match and gives a default date; real days go through SeasonDate.
    const auto at = [](const int (&d)[3]) { return d[0] == 0 ? CGameDate() : SeasonDate(d[0], d[1], d[2]); };
    for (int s = 0; s < kTrophyStages; ++s) {
        firstLegDates[s] = at(kFirstLegs[s]);
        secondLegDates[s] = at(kSecondLegs[s]);
    }
}

// The ready flag carries the outcome of ChooseEntrants: if the rounds could not be sized it is
// still 0 and Start returns false, although dates and stage are set.
bool CValdoriaTrophy::Start()
{
    ChooseEntrants(true);
    SetDates();
    stage = kTrophyNotStarted;
    return entrantsReady != 0;
}

// The old season's lists and match log are cleared before ChooseEntrants sizes the rounds again
// and fills the first one.
void CValdoriaTrophy::ChangeSeason()
{
    teamBytes.Clear();
    interClubWinners.RemoveAll();
    ResetRounds(true);
    matchLog.Clear();
    ChooseEntrants(false);
    SetDates();
    stage = kTrophyNotStarted;
}

// --- identity ------------------------------------------------------------------

char* CValdoriaTrophy::GetGroupName(uint16_t group, char* buffer, uint32_t size) const
{
    // The cup counts as one group, number 0, which bears the cup's own name. Other groups, or a
    // buffer of size 0, give null.
    return group == 0 && size > 0 ? GetName(buffer, size) : nullptr;
}

// Kept at 110 whatever the lists hold; callers skip team 0.
int CValdoriaTrophy::GetTeamCount() const { return 110; }

// Past the end of the drop-outs the answer is 0. With 16 clubs in the list, indexes 0-15 give
// clubs and 16-109 give 0.
uint16_t CValdoriaTrophy::GetTeam(uint32_t index) const
{
    return index < uint32_t(cupDropOuts.count) ? cupDropOuts.items[index] : 0;
}

CGameDate CValdoriaTrophy::GetFirstDate() { return firstLegDates[0]; }
// The final's only date is its first leg, so the last date is taken from there and not from the
// empty second leg.
CGameDate CValdoriaTrophy::GetLastDate() { return firstLegDates[kTrophyStages - 1]; }
