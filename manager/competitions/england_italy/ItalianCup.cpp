// The Italian Cup: its first season, the group stage, the day with the
// knock-out rounds and the European place, and the season change.
#include "manager/competitions/england_italy/ItalianCup.h"

#include <algorithm>
#include <new>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/CupDraw.h"
#include "manager/competitions/engine/SeasonDate.h"
#include "manager/competitions/engine/StandingsTable.h"
#include "manager/competitions/england_italy/EnglishCupBase.h"
#include "manager/competitions/england_italy/SerieA.h"
#include "manager/competitions/england_italy/SerieB.h"
#include "manager/competitions/england_italy/SerieC1.h"
#include "manager/competitions/europe_special/EuropeanCupRules.h"
#include "manager/competitions/europe_special/SharedBodies.h"
#include "manager/database/Format.h"
#include "manager/database/Team.h"
#include "platform/Random.h"

const uint16_t kItalianCupGroupEntrants[32] = {281, 230, 233, 246, 275, 203, 232, 226, 211, 279, 247,
                                               250, 222, 210, 231, 237, 243, 265, 234, 238, 223, 206,
                                               242, 269, 272, 217, 229, 214, 263, 253, 251, 221};
const uint16_t kItalianCupFirstRoundSeeds[8] = {208, 236, 219, 212, 225, 227, 216, 228};
const uint16_t kItalianCupSecondRoundSeeds[8] = {201, 213, 207, 205, 215, 220, 202, 204};

namespace {

const uint32_t kCupId = kItalianCupId;

struct CDay {
    uint8_t day, month;
    uint16_t year;
};

constexpr CDay kGroupDates[CItalianCup::kGroupMatchdays] = {{15, 8, 1999}, {18, 8, 1999}, {22, 8, 1999},
                                                             {1, 9, 1999},  {15, 9, 1999}, {25, 9, 1999}};
// First and second leg of the 1st Round, the 2nd Round, the quarter-finals,
// the semi-finals and the final.
constexpr CDay kLegDates[CItalianCup::kRounds][2] = {
    {{0, 0, 0}, {0, 0, 0}},           {{13, 10, 1999}, {29, 10, 1999}}, {{1, 12, 1999}, {15, 12, 1999}},
    {{12, 1, 2000}, {26, 1, 2000}},   {{9, 3, 2000}, {16, 3, 2000}},    {{12, 4, 2000}, {8, 5, 2000}},
};
// Rounds 1 and 2 both have 16 places, because the 8 winners of round 1 are joined by 8 seeded
// clubs. After that each round has half the places of the one before.
constexpr int kPlaces[CItalianCup::kRounds] = {32, 16, 16, 8, 4, 2};
// 8 groups of 12 matches. Match m of matchday d in group g stands at 12 * g + 2 * d + m, a layout
// shared by the draw, the matchdays and the final tables: group 3, matchday 4, match 1 is 36 + 8 +
// 1 = 45.
constexpr int kGroupMatches = 96;
constexpr int kGroupSize = 4;

// Matchday d of a group: rows (home, away) of its two matches.
constexpr uint8_t kGroupFixtures[CItalianCup::kGroupMatchdays][2][2] = {
    {{1, 2}, {3, 0}}, {{0, 1}, {2, 3}}, {{1, 3}, {2, 0}}, {{3, 1}, {0, 2}}, {{0, 3}, {2, 1}}, {{1, 0}, {3, 2}},
};

constexpr int32_t kItalianCupMatchKind = 7;
constexpr uint32_t kGroupBits = 0x10;
constexpr uint32_t kFirstLegBit = 0x1;
constexpr uint32_t kSecondLegBit = 0x2;
constexpr uint32_t kPlayOffBit = 0x8;
constexpr uint32_t kEarlyRoundBit = 0x80;
constexpr uint32_t kQuarterFinalBit = 0x800;
constexpr uint32_t kSemiFinalBit = 0x1000;
constexpr uint32_t kFinalBit = 0x2000;

constexpr uint32_t kPlayOffGround = 30000;

// Rounds 1 and 2 share one bit. PlayLegs adds the bit of the leg, so the first leg of a semi-final
// gives 0x1001.
uint32_t ItalianRoundBit(int r)
{
    return r == CItalianCup::kFinal ? kFinalBit : r == 4 ? kSemiFinalBit : r == 3 ? kQuarterFinalBit : kEarlyRoundBit;
}

void ComputeRoundGate(CMatchRecord& match, int r)
{
    if (r >= 4)
        match.ComputeGate(100, -1, -1, 100);
    else
        match.ComputeGate(0, -1, -1, -1);
}

CGameDate DateOf(const CDay& d) { return SeasonDate(d.day, d.month, d.year); }

// A place missing from a short table reads as 0, the mark for no club.
uint16_t At(const CLista<uint16_t>& list, int i) { return i >= 0 && i < list.count ? list.items[i] : 0; }

void SetTie(CMatchRecord& match, uint16_t home, uint16_t away)
{
    match.homeTeam = home;
    match.awayTeam = away;
    match.venue = home;
}

} // namespace

CItalianCup::CItalianCup() : CCompetition(kCupId) { Reset(0); }

CItalianCup::~CItalianCup() { AllocateRounds(true); }

// The order matters: the rounds must be sized before SetDates, which fills only as many leg dates
// as the lists hold, and before SetEntrants, which copies no clubs into lists of the wrong size.
void CItalianCup::Reset(uint16_t number)
{
    SetFileNumber(number);
    entrantsSet = 0;
    round = kNotStarted;
    runnerUp = champion = europeanPlace = 0;
    europeanPlayOff.reset();
    if (!AllocateRounds(false))
        return;
    SetDates();
    SetEntrants(nullptr, nullptr, nullptr, true);
}

void CItalianCup::SetDates()
{
    for (int d = 0; d < kGroupMatchdays; ++d)
        groupDates[d] = DateOf(kGroupDates[d]);
    // Round 0 has matchdays instead of legs, so its row of zeros in the table is never turned into
    // a date.
    for (int r = 1; r < kRounds; ++r) {
        const CGameDate first = DateOf(kLegDates[r][0]), second = DateOf(kLegDates[r][1]);
        for (int i = 0; i < firstLegDates[r].count; ++i)
            firstLegDates[r].items[i] = first;
        for (int i = 0; i < secondLegDates[r].count; ++i)
            secondLegDates[r].items[i] = second;
    }
}

// Empties the rounds and, unless freeOnly is set, sizes them again with 0 for each club not known
// yet. Only freeOnly drops the seeds, the extra teams and the play-off as well. The leg dates are
// lost either way, so SetDates has to follow a rebuild.
bool CItalianCup::AllocateRounds(bool freeOnly)
{
    if (freeOnly) {
        for (CCupEntrantGroup& group : entrantGroups)
            group.Clear();
        extraTeams[0] = extraTeams[1] = 0;
        seedTeams.RemoveAll();
        seedValues.RemoveAll();
        europeanPlayOff.reset();
    }
    for (int r = 0; r < kRounds; ++r) {
        roundTeams[r].RemoveAll();
        firstLegs[r].RemoveAll();
        secondLegs[r].RemoveAll();
        firstLegDates[r].RemoveAll();
        secondLegDates[r].RemoveAll();
    }
    if (freeOnly)
        return true;
    groupOrder.SetSize(kPlaces[0]);
    std::fill(groupOrder.items, groupOrder.items + groupOrder.count, 0);
    for (int r = 0; r < kRounds; ++r) {
        roundTeams[r].SetSize(kPlaces[r]);
        std::fill(roundTeams[r].items, roundTeams[r].items + roundTeams[r].count, 0);
        // Round 0 keeps all its group matches in the first-leg list and has no second legs; a
        // later round has one match in each list for every two places.
        firstLegs[r].SetSize(r == 0 ? kGroupMatches : kPlaces[r] / 2);
        if (r > 0)
            secondLegs[r].SetSize(kPlaces[r] / 2);
        firstLegDates[r].SetSize(kPlaces[r] / 2);
        secondLegDates[r].SetSize(kPlaces[r] / 2);
    }
    return true;
}

uint8_t CItalianCup::SetEntrants(const uint16_t* entrants, const uint16_t* firstRoundSeeds,
                                 const uint16_t* secondRoundSeeds, bool useDefaults)
{
    // Seeded clubs take the even places of rounds 1 and 2, and the odd ones stay 0 for the winners
    // who reach them. With the default lists the winner of group 2 goes to place 5 of round 1 and
    // meets 219; whoever wins that tie goes to place 5 of round 2 and meets 207. Without
    // useDefaults the pointers must lead to 32, 8 and 8 ids.
    groups.Clear();
    teamBytes.Clear();
    entrantsSet = 1;
    if (useDefaults) {
        entrants = kItalianCupGroupEntrants;
        firstRoundSeeds = kItalianCupFirstRoundSeeds;
        secondRoundSeeds = kItalianCupSecondRoundSeeds;
    }
    if (roundTeams[0].count != kPlaces[0] || roundTeams[1].count != kPlaces[1] || roundTeams[2].count != kPlaces[2])
        return entrantsSet;
    std::copy(entrants, entrants + kPlaces[0], roundTeams[0].items);
    for (int i = 0; i < kPlaces[1] / 2; ++i) {
        roundTeams[1].items[2 * i] = firstRoundSeeds[i];
        roundTeams[1].items[2 * i + 1] = 0;
        roundTeams[2].items[2 * i] = secondRoundSeeds[i];
        roundTeams[2].items[2 * i + 1] = 0;
    }
    return entrantsSet;
}

// True when a has the lower value, which PairRound takes as playing the first leg at home. Both
// clubs start with a random value, and a stored seed value replaces it, so without seeds chance
// decides. Equal values answer false.
bool CItalianCup::CompareSeeds(uint16_t a, uint16_t b)
{
    int32_t va = plat::Rand();
    int32_t vb = plat::Rand();
    for (int i = 0; i < seedTeams.count && i < seedValues.count; ++i) {
        if (seedTeams.items[i] == a)
            va = int32_t(seedValues.items[i]);
        else if (seedTeams.items[i] == b)
            vb = int32_t(seedValues.items[i]);
    }
    return va < vb;
}

// --- the group stage ---------------------------------------------------------------

void CItalianCup::DrawGroups(const CGameDate& date)
{
    // Works only on the first group date and while the first match has no home club, so groups
    // once drawn are not overwritten.
    if (firstLegs[0].count != kGroupMatches || roundTeams[0].count != kPlaces[0] ||
        firstLegs[0].items[0].homeTeam != 0 || !(date == groupDates[0]))
        return;
    round = kGroupStage;
    groups.Clear();
    for (int g = 0; g < kGroupCount; ++g) {
        CLista<CGroupEntry> rows;
        for (int k = 0; k < kGroupSize; ++k) {
            CGroupEntry row;
            row.SetTeam(roundTeams[0].items[kGroupSize * g + k]);
            rows.Add(row);
        }
        groups.Groups().Add(rows);
        // The clubs of a group stand side by side in the entrant list. With the defaults group 3
        // holds 222, 210, 231 and 237; the second match of matchday 4 pairs row 2 with row 1, so
        // 231 is at home to 210.
        const uint16_t* t = roundTeams[0].items + kGroupSize * g;
        for (int d = 0; d < kGroupMatchdays; ++d)
            for (int m = 0; m < 2; ++m)
                SetTie(firstLegs[0].items[12 * g + 2 * d + m], t[kGroupFixtures[d][m][0]], t[kGroupFixtures[d][m][1]]);
    }
}

void CItalianCup::PlayGroupMatchday(const CGameDate& date, bool prepareOnly)
{
    // Before the groups are formed there is nothing to play.
    if (round != kGroupStage || firstLegs[0].count != kGroupMatches)
        return;
    const CGameDate* found = std::find(groupDates, groupDates + kGroupMatchdays, date);
    if (found == groupDates + kGroupMatchdays)
        return;
    const int d = int(found - groupDates);
    for (int g = 0; g < kGroupCount; ++g)
        for (int m = 0; m < 2; ++m) {
            CMatchRecord& match = firstLegs[0].items[12 * g + 2 * d + m];
            if (prepareOnly) {
                // A day is never resumed here, so the group matchday always shows.
                lastRound = 0;
                lastGroupMatchday = d;
                match.ComputeGate(75, -1, -1, -1);
                gMatchContext |= kGroupBits;
                match.substitutes = kItalianCupMatchKind;
            }
            match.Play(true, prepareOnly);
        }
    // Only the play pass of the last matchday closes the stage, as the tables need its results.
    if (d == kGroupMatchdays - 1 && !prepareOnly)
        FinishGroupStage();
}

// Sorts each group and sends its first club to the odd place of a round 1 tie, beside the seeded
// club waiting there. Pairing follows once all winners are placed. The notices come last because
// they read the team list of round 1: a group club found there has won its group.
void CItalianCup::FinishGroupStage()
{
    const CLista<CLista<CGroupEntry>>& rows = groups.Groups();
    for (int g = 0; g < kGroupCount && g < rows.count; ++g) {
        uint16_t ids[kGroupSize] = {}, order[kGroupSize] = {}, keys[kGroupSize] = {};
        CMatchRecord* matches[12];
        for (int k = 0; k < kGroupSize && k < rows.items[g].count; ++k) {
            ids[k] = rows.items[g].items[k].Team();
            // The club's key is the groupOrder entry at its place in the entrant list. A club not
            // found there gets the place past the end, and so the key 0.
            const uint16_t* at = std::find(roundTeams[0].items, roundTeams[0].items + roundTeams[0].count, ids[k]);
            const int place = int(at - roundTeams[0].items);
            keys[k] = place < groupOrder.count ? groupOrder.items[place] : 0;
        }
        for (int m = 0; m < 12; ++m)
            matches[m] = &firstLegs[0].items[12 * g + m];
        CStandingsTable table(kGroupSize, 12);
        table.Fill(ids, keys, matches);
        table.Sort(order);
        roundTeams[1].items[2 * g + 1] = order[0];
    }
    PairRound(1);
    round = 1;
    for (int g = 0; g < rows.count; ++g)
        for (int k = 0; k < rows.items[g].count; ++k) {
            const uint16_t team = rows.items[g].items[k].Team();
            if (ContainsId(roundTeams[1], team))
                PostQualifiedNotice(team);
            else
                PostEliminatedNotice(team);
        }
}

// --- the day -----------------------------------------------------------------------

bool CItalianCup::PlayDay(const CGameDate* date, bool prepareOnly)
{
    if (!date)
        return false;
    // The draw falls on the first matchday itself, so it has to come before the matchday is
    // handled in the same call.
    if (round == kNotStarted)
        DrawGroups(*date);
    PlayGroupMatchday(*date, prepareOnly);
    if (round == kGroupStage)
        return true;
    if (round == kNotStarted)
        return false;
    const int r = round;
    bool any = false;
    if (r >= 1 && r <= kFinal) {
        // The prepare pass of the first-leg day pairs the clubs, so that PlayLegs finds the legs
        // filled. The draw is shown only for rounds 1 and 2.
        if (prepareOnly && firstLegDates[r].count > 0 && *date == firstLegDates[r].items[0]) {
            PairRound(r);
            if (r <= 2)
                ShowDraw(r);
        }
        if (firstLegs[r].count != secondLegs[r].count || firstLegDates[r].count != secondLegDates[r].count)
            return false;
        any = PlayLegs(r, *date, prepareOnly);
    }
    // The call stands first so that it is made even when a leg was played today; the other way
    // round, || would skip it.
    any = DecideEuropeanPlace(*date, prepareOnly) || any;
    // Both clubs are known once the final's second leg is decided. Later calls skip the legs but
    // still reach DecideEuropeanPlace, which may need the following days.
    if (champion && runnerUp)
        round = kFinished;
    return any;
}

// Takes the clubs two by two, so places 6 and 7 form tie 3. CompareSeeds picks who is at home
// first, and the second leg has the sides and the ground exchanged.
void CItalianCup::PairRound(int r)
{
    const int ties = std::min(firstLegs[r].count, secondLegs[r].count);
    for (int i = 0; i < ties && 2 * i + 1 < roundTeams[r].count; ++i) {
        const uint16_t a = roundTeams[r].items[2 * i], b = roundTeams[r].items[2 * i + 1];
        const bool aHome = CompareSeeds(a, b);
        SetTie(firstLegs[r].items[i], aHome ? a : b, aHome ? b : a);
        SetTie(secondLegs[r].items[i], aHome ? b : a, aHome ? a : b);
    }
}

void CItalianCup::ShowDraw(int r)
{
    CDateSpan span;
    for (int i = 0; i < firstLegDates[r].count; ++i)
        span.Add(firstLegDates[r].items[i]);
    char name[256] = "";
    GetRoundName(0, &span.first, name, sizeof name);
    ShowEuropeanDraw(*this, kPlaces[r], firstLegs[r].items, nullptr, nullptr, name, false);
}

// Handles a round on either of its leg days and returns false on other dates. The prepare pass
// sets up gate and context; the play pass plays the leg, then readies the return leg or decides
// the tie.
bool CItalianCup::PlayLegs(int r, const CGameDate& date, bool prepareOnly)
{
    const bool firstDay = firstLegDates[r].count > 0 && date == firstLegDates[r].items[0];
    const bool secondDay = secondLegDates[r].count > 0 && date == secondLegDates[r].items[0];
    if (!firstDay && !secondDay)
        return false;
    // One leg: readied in the first pass, played in the second.
    const auto playLeg = [&](CMatchRecord& leg, uint8_t legIndex) {
        if (prepareOnly) {
            ComputeRoundGate(leg, r);
            leg.substitutes = kItalianCupMatchKind;
            gMatchContext |= ItalianRoundBit(r) | (legIndex == 0 ? kFirstLegBit : kSecondLegBit);
        } else {
            // Each tie overwrites these, so at the end of the day they name the last one played.
            lastRound = r;
            lastTieHome = leg.homeTeam;
            lastTieAway = leg.awayTeam;
            lastTieLeg = legIndex;
        }
        leg.Play(true, prepareOnly);
    };
    bool any = false;
    for (int i = 0; i < firstLegs[r].count; ++i) {
        CMatchRecord& first = firstLegs[r].items[i];
        CMatchRecord& second = secondLegs[r].items[i];
        if (firstDay) {
            playLeg(first, 0);
            any = true;
            // The return leg is readied from the first leg, whose result exists only after the
            // play pass.
            if (!prepareOnly)
                PrepareReturnLeg(second, first);
        }
        if (i < secondLegDates[r].count && secondLegDates[r].items[i] == date) {
            playLeg(second, 1);
            any = true;
            if (!prepareOnly)
                DecideTie(r, i);
        }
    }
    // The round moves on after the loop, when every tie has sent its winner forward. After the
    // final PlayDay replaces this value with kFinished.
    if (!prepareOnly && secondDay)
        round = r + 1;
    return any;
}

void CItalianCup::DecideTie(int r, int tie)
{
    uint16_t winner = 0, loser = 0;
    ::DecideTie(secondLegs[r].items[tie], winner, loser);
    if (r == kFinal) {
        champion = winner;
        runnerUp = loser;
        ShowCompetitionHome(GetId(), champion);
        return;
    }
    // A winner of round 1 joins the seeded club waiting for it: tie 3 fills place 7 of round 2. In
    // later rounds winners fill the places in order, so those of ties 2 and 3 take places 2 and 3
    // and meet in tie 1.
    if (r == 1) {
        if (2 * tie + 1 < roundTeams[2].count)
            roundTeams[2].items[2 * tie + 1] = winner;
    } else if (tie < roundTeams[r + 1].count) {
        roundTeams[r + 1].items[tie] = winner;
    }
    if (r == 4)
        PostFinalistNotice(winner);
    else
        PostQualifiedNotice(winner);
    PostEliminatedNotice(loser);
}

// --- the European place -----------------------------------------------------------

bool CItalianCup::DecideEuropeanPlace(const CGameDate& date, bool prepareOnly)
{
    // Nothing happens before the final is decided or after the place is given. The result tells
    // whether the play-off was handled today, so giving the place outright still returns false.
    if (!champion || !runnerUp || europeanPlace)
        return false;
    CCompetition* valdoria = RegisteredCompetition(kValdoriaCupId);
    auto* serieA = dynamic_cast<CSerieA*>(RegisteredCompetition(kSerieAId));
    if (!valdoria || !serieA)
        return false;
    const uint16_t holder = valdoria->GetChampion();
    const uint16_t* places = serieA->europeanCupPlaces;
    if (!holder || !places[0] || !places[1])
        return false;
    // The champion takes the place unless it is the holder or among the four league places. The
    // runner-up is tried next, against the holder and the first two places only. If neither can
    // take it, the play-off decides.
    if (champion != holder && std::find(places, places + 4, champion) == places + 4) {
        europeanPlace = champion;
        return false;
    }
    if (runnerUp != holder && runnerUp != places[0] && runnerUp != places[1]) {
        europeanPlace = runnerUp;
        return false;
    }
    // The play-off is dated for the day after the prepare pass that sets it up, so the date test
    // below ends that first call. Set up on 9 May, it is played on 10 May.
    if (prepareOnly && !europeanPlayOff)
        SetUpEuropeanPlayOff(date);
    if (!europeanPlayOff || !(playOffDate == date))
        return false;
    CMatchRecord& match = *europeanPlayOff;
    if (prepareOnly) {
        match.extraTimeAllowed = true;
        match.decidingMatch = true;
        match.substitutes = kItalianCupMatchKind;
        gMatchContext |= kPlayOffBit;
    }
    match.Play(true, prepareOnly);
    if (!prepareOnly)
        europeanPlace = match.GetWinner() == 1 ? match.homeTeam : match.awayTeam;
    return true;
}

void CItalianCup::SetUpEuropeanPlayOff(const CGameDate& date)
{
    europeanPlayOff.reset(CheckAllocation(new (std::nothrow) CMatchRecord()));
    CMatchRecord& match = *europeanPlayOff;
    uint16_t losers[2] = {};
    int found = 0;
    // The two beaten semi-finalists are the clubs of round 4 that are not in the final.
    for (int i = 0; i < roundTeams[4].count && found < 2; ++i)
        if (roundTeams[4].items[i] && !ContainsId(roundTeams[kFinal], roundTeams[4].items[i]))
            losers[found++] = roundTeams[4].items[i];
    match.homeTeam = losers[0];
    match.awayTeam = losers[1];
    // A draw that finds no ground leaves the match at the home club's.
    match.venue = match.homeTeam;
    const CCompetition* league = RegisteredCompetition(kSerieAId);
    const int n = league ? league->GetTeamCount() : 0;
    // Draws league clubs until one has a ground for at least 30000 and is not playing in the
    // match. The last draw takes whichever club comes up, so the search always ends.
    for (int draw = 1; n > 0 && losers[1] && draw <= kVenueDraws; ++draw) {
        const uint16_t club = league->GetTeam(RandomBelow(uint32_t(n)));
        const CTeam* team = club ? gTeamTable.FindById(club) : nullptr;
        if (!team)
            break;
        if (draw == kVenueDraws ||
            (team->GetStadiumCapacity() >= kPlayOffGround && club != match.homeTeam && club != match.awayTeam)) {
            match.venue = club;
            break;
        }
    }
    playOffDate = date;
    playOffDate.NextDay();
}

// The current round may not be paired yet, and then the one before it was drawn last: round 3 with
// no home club in its first tie gives 2. Round 1 has no knock-out round before it and stays 1.
// States outside the knock-out rounds are returned as they are.
int32_t CItalianCup::GetLastDrawnRound() const
{
    const int32_t r = round;
    if (r < 1 || r > kFinal)
        return r;
    if (firstLegs[r].count > 0 && firstLegs[r].items[0].homeTeam != 0)
        return r;
    return r == 1 ? 1 : r - 1;
}

// --- the change of season -----------------------------------------------------------

bool CItalianCup::ExchangeParticipants(uint32_t, bool collect, void** token)
{
    if (!token)
        return false;
    if (collect) {
        *token = nullptr;
        if (!RegisteredCompetition(kValdoriaTrophyId))
            return false;
        *token = NewExchangeToken();
        return true;
    }
    if (!*token)
        return false;
    // The simplified leagues keep no table to read.
    auto* serieA = dynamic_cast<CSerieA*>(RegisteredCompetition(kSerieAId));
    auto* serieB = dynamic_cast<CSerieB*>(RegisteredCompetition(kSerieBId));
    auto* serieC1 = dynamic_cast<CSerieC1*>(RegisteredCompetition(kSerieC1Id));
    // Nothing of the cup has changed up to here, so a missing league leaves last season's state
    // whole.
    if (!serieA || !gRegistry->IsStarted(kSerieAId) || !serieB || !serieC1)
        return false;
    CLista<uint16_t> a, b, c1[2];
    serieA->GetTeamsAtMatchday(&a, serieA->MatchdayCount() - 1);
    serieB->GetTeamsAtMatchday(&b, serieB->MatchdayCount() - 1);
    for (int g = 0; g < 2; ++g)
        if (const CSerieC1Group* group = serieC1->Group(g))
            c1[g] = group->table;

    entrantsSet = 0;
    round = kNotStarted;
    runnerUp = champion = europeanPlace = 0;
    europeanPlayOff.reset();
    uint16_t entrants[32] = {}, firstSeeds[8] = {}, secondSeeds[8] = {};
    int next = 0;
    // The 32 group places are filled by 20 clubs of Serie B, 5 from each of the two Serie C1
    // groups, and the clubs at places 17 and 16 of Serie A, counted from 0.
    for (int i = 0; i < 20; ++i)
        entrants[next++] = At(b, i);
    for (const CLista<uint16_t>& group : c1)
        for (int i = 0; i < 5; ++i)
            entrants[next++] = At(group, i);
    entrants[next++] = At(a, 17);
    entrants[next++] = At(a, 16);
    // Serie A places 8 to 15 enter in round 1, and 0 to 7 in round 2.
    for (int i = 0; i < 8; ++i) {
        firstSeeds[i] = At(a, 8 + i);
        secondSeeds[i] = At(a, i);
    }
    // The rebuild comes first, since it empties the lists that SetEntrants fills.
    if (AllocateRounds(false))
        SetEntrants(entrants, firstSeeds, secondSeeds, false);
    FreeExchangeToken(token);
    return true;
}
