// The English League Trophy: its first season, its rounds, the draw, the day
// and the season change.
#include "manager/competitions/england_italy/EnglishLeagueTrophy.h"

#include <memory>
#include <new>

#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/SeasonDate.h"
#include "manager/competitions/england_italy/EnglishCupLists.h"
#include "manager/competitions/england_italy/EnglishFixtures.h"
#include "manager/competitions/england_italy/EnglishLeagueBase.h"

namespace {

constexpr CCompetitionTypeRecord kTypeRecord = {8, 16, 30, 0, 1, 2};
constexpr CCupPictures kPictures = {
    "Graficos\\copas\\med\\cocacola med.bmp",
    "Graficos\\copas\\mini\\cocacola mini.bmp",
    "Graficos\\copas\\big\\cocacola big.bmp",
    "Graficos\\comps\\sorteo\\copa_wc.jpg",
    "Graficos\\copas\\calendario\\mini\\cocacola calendario.bmp",
    "Graficos\\copas\\calendario\\big\\cocacola calendario big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_cocacola.bmp",
    "graficos\\ingles\\campeon\\worthington_ING_fon.jpg",
};

// The sizes follow from the sets built at the season change: 24 + 24 + 22 clubs start in round
// one, and its 35 winners meet 13 + 2 late entrants in round two, which makes 50.
constexpr int32_t kRoundOneSize = 70;
constexpr int32_t kRoundTwoSize = 50;
constexpr int kFinal = 6;
constexpr int kSemiFinals = 5;

// The second date has two meanings: the return leg when twoLegs is set, otherwise the replay of a
// tie that ended level. In the third round the single match is on 12 October and a replay on 13
// October.
struct CTrophyRound {
    uint8_t firstDay, firstMonth;
    uint16_t firstYear;
    uint8_t secondDay, secondMonth;
    uint16_t secondYear;
    bool twoLegs;
    int32_t gate, occupancy;
};

constexpr CTrophyRound kRounds[kLeagueTrophyRounds] = {
    {10, 8, 1999, 25, 8, 1999, true, 75, -1},    {14, 9, 1999, 23, 9, 1999, true, 75, -1},
    {12, 10, 1999, 13, 10, 1999, false, 75, -1}, {30, 11, 1999, 1, 12, 1999, false, 75, -1},
    {15, 12, 1999, 16, 12, 1999, false, 75, -1}, {26, 1, 2000, 27, 1, 2000, true, 100, 100},
    {27, 2, 2000, 28, 2, 2000, false, 100, 100},
};

constexpr uint32_t kContextReplay = 0x8;
constexpr uint32_t kContextSingleMatch = 0x40000;
constexpr uint32_t kContextFinal = 0x2000;
constexpr int32_t kMatchKind = 5;


// Rounds are counted from zero, so 6 is the final and 5 the semi-finals; rounds 0 to 4 share one
// bit.
uint32_t RoundBit(int r)
{
    return r == kFinal ? kContextFinal : r == kSemiFinals ? kContextSemiFinal : kContextEarlyRound;
}

} // namespace

CEnglishLeagueTrophy::CEnglishLeagueTrophy()
    : CEnglishCupBase(kEnglishLeagueTrophyId, {"English League Trophy", "English Tr.", "CCCUP"}, kPictures)
{
    Reset(0);
}

CEnglishLeagueTrophy::~CEnglishLeagueTrophy() { AllocateRounds(true); }

const CCompetitionTypeRecord* CEnglishLeagueTrophy::GetTypeRecord() const { return &kTypeRecord; }

// The order matters: AllocateRounds takes its sizes from the entrant sets, and FillRoundOne needs
// the places AllocateRounds has just zeroed. If the sets were refused, allocation fails and
// neither dates nor clubs are set.
void CEnglishLeagueTrophy::Reset(uint16_t number)
{
    SetFileNumber(number);
    currentRound = kLeagueTrophyNotDrawn;
    entrantsValid = 0;
    champion = runnerUp = 0;
    const std::span<const uint16_t> sets[kLeagueTrophySets] = {
        kTrophyFirstPremierRoundTwo, kTrophyFirstFirstDivRoundOne, kTrophyFirstFirstDivRoundTwo,
        kSecondDivisionTeams,       kThirdDivisionTeams,         kTrophyFirstPremierRoundThree};
    SetEntrants(sets);
    roundOneSize = kRoundOneSize;
    roundTwoSize = kRoundTwoSize;
    if (!AllocateRounds(false))
        return;
    SetDates();
    FillRoundOne();
}

void CEnglishLeagueTrophy::SetDates()
{
    for (int r = 0; r < kLeagueTrophyRounds; ++r) {
        const CTrophyRound& round = kRounds[r];
        firstDates[r] = SeasonDate(round.firstDay, round.firstMonth, round.firstYear);
        secondDates[r] = SeasonDate(round.secondDay, round.secondMonth, round.secondYear);
    }
}

// All or nothing: if the filter drops even one club, say 23 of 24 remain, every set is emptied.
// AllocateRounds then counts no clubs and fails, so a cup with gaps cannot start.
bool CEnglishLeagueTrophy::SetEntrants(const std::span<const uint16_t> (&sets)[kLeagueTrophySets])
{
    entrantsValid = 1;
    for (int s = 0; s < kLeagueTrophySets; ++s) {
        entrantSets[s].RemoveAll();
        for (uint16_t id : sets[s])
            entrantSets[s].AddFiltered(id);
        if (entrantSets[s].Count() < int(sets[s].size()))
            entrantsValid = 0;
    }
    if (!entrantsValid)
        for (CTeamSet& set : entrantSets)
            set.RemoveAll();
    return entrantsValid != 0;
}

// Each round takes half of the one before plus the clubs that join there. With the season change's
// sets this gives 70, then 35 + 15 = 50, then 25 + 7 = 32, and from there 16, 8, 4 and 2.
void CountRoundTeams(const CTeamSet (&sets)[kLeagueTrophySets], int (&teams)[kLeagueTrophyRounds])
{
    for (int r = 0; r < kLeagueTrophyRounds; ++r)
        teams[r] = r == 0 ? sets[kTrophySecondDiv].Count() + sets[kTrophyThirdDiv].Count() +
                                sets[kTrophyFirstDivRoundOne].Count()
                   : r == 1 ? teams[0] / 2 + sets[kTrophyPremierRoundTwo].Count() + sets[kTrophyFirstDivRoundTwo].Count()
                   : r == 2 ? teams[1] / 2 + sets[kTrophyPremierRoundThree].Count()
                            : teams[r - 1] / 2;
}

// With clearOnly it empties the entrant sets and the matches and stops. Otherwise the sets must
// already be filled, since every size comes from them. All seven rounds are sized at once, so
// later rounds have places ready for winners and late entrants.
bool CEnglishLeagueTrophy::AllocateRounds(bool clearOnly)
{
    if (clearOnly)
        for (CTeamSet& set : entrantSets)
            set.RemoveAll();
    for (int r = 0; r < kLeagueTrophyRounds; ++r) {
        firstMatches[r].RemoveAll();
        secondMatches[r].RemoveAll();
    }
    if (clearOnly)
        return true;
    int counts[kLeagueTrophyRounds];
    CountRoundTeams(entrantSets, counts);
    bool whole = true;
    for (int r = 0; r < kLeagueTrophyRounds; ++r) {
        const int teams = counts[r];
        roundTeams[r].SetSize(teams);
        // Zero marks a free place; a round counts as ready to draw only when its list is full.
        for (int i = 0; i < teams; ++i)
            roundTeams[r].items[i] = 0;
        firstMatches[r].SetSize(teams / 2);
        secondMatches[r].SetSize(teams / 2);
        whole = whole && teams / 2 > 0;
    }
    // A round without a single match makes the whole cup unusable, so everything is cleared again.
    // The inner call returns at its clearOnly exit and does not recurse further.
    if (!whole) {
        AllocateRounds(true);
        return false;
    }
    return true;
}

// One running position goes through all three sets, so they lie end to end: with 24, 24 and 22
// clubs they take places 0 to 23, 24 to 47 and 48 to 69. The limit on places stops an oversized
// set from writing past the list.
void CEnglishLeagueTrophy::FillRoundOne()
{
    CLista<uint16_t>& places = roundTeams[0];
    int at = 0;
    for (int s : {kTrophySecondDiv, kTrophyThirdDiv, kTrophyFirstDivRoundOne})
        for (int i = 0; i < entrantSets[s].Count() && at < places.count; ++i)
            places.items[at++] = entrantSets[s][i];
}

// --- the day -------------------------------------------------------------------

int CEnglishLeagueTrophy::NextRoundToDraw() const
{
    // Gives the round after the current one, or 0 before the first draw. During the final and
    // after it the answer is the number of rounds, which PlayDay takes as nothing left to draw.
    if (currentRound == kLeagueTrophyNotDrawn)
        return 0;
    if (currentRound >= 0 && currentRound < kFinal)
        return currentRound + 1;
    return kLeagueTrophyRounds;
}

// Tried on each preparing day, and does nothing until every place of the round is filled.
// currentRound moves on only after a successful draw, so a refused one is tried again on the next
// preparing day.
void CEnglishLeagueTrophy::DrawRound(int r)
{
    CLista<uint16_t>& teams = roundTeams[r];
    CLista<CMatchRecord>& first = firstMatches[r];
    CLista<CMatchRecord>& second = secondMatches[r];
    if (teams.count == 0 || !IsListFull(teams) || first.count != teams.count / 2 || second.count != first.count)
        return;
    const uint16_t n = uint16_t(teams.count);
    // Clubs that cannot be paired (a club twice) leave the round undrawn.
    if (kRounds[r].twoLegs) {
        if (!RandomCupDrawTwoLegs(n, teams.items, first.items, second.items))
            return;
    } else {
        if (!RandomCupDrawSingleLeg(n, teams.items, first.items))
            return;
        // The replay gets only its ground for now. Its clubs are filled in by PlayTies if the
        // first match ends level.
        for (int j = 0; j < second.count; ++j)
            second.items[j].venue = first.items[j].awayTeam;
    }
    // The final has just two clubs, so the method returns before the draw is shown. Both the match
    // and its possible replay get neutral ground.
    if (r == kFinal) {
        first.items[0].venue = kNeutralVenue;
        second.items[0].venue = kNeutralVenue;
        currentRound = kFinal;
        return;
    }
    char name[256] = "";
    CopyRoundName(r, false, name, sizeof(name));
    ShowDraw(n, first.items, second.items, name, !kRounds[r].twoLegs);
    currentRound = r;
}

// Puts a set of clubs into the free places of a later round and fails when the places run out.
// Round index 1 has 50 places: 15 for late entrants, 35 for the winners of the round before.
bool CEnglishLeagueTrophy::PlaceLateEntrants(int set, int round)
{
    for (int i = 0; i < entrantSets[set].Count(); ++i) {
        const uint16_t team = entrantSets[set][i];
        if (team != 0 && !TakeFirstFreePlace(roundTeams[round], team))
            return false;
    }
    return true;
}

bool CEnglishLeagueTrophy::PlayDay(const CGameDate* date, bool prepareOnly)
{
    if (!date)
        return false;
    // Drawing comes before playing, so a round drawn today can also have its first matches
    // prepared today.
    if (prepareOnly) {
        const int r = NextRoundToDraw();
        if (r < kLeagueTrophyRounds)
            DrawRound(r);
    }
    bool played = false;
    // currentRound indexes the round arrays in PlayTies, so a cup not yet drawn or already decided
    // must stop here.
    if (currentRound < 0 || currentRound > kFinal)
        return false;
    if (!PlayTies(*date, prepareOnly, played))
        return false;
    // The playing pass closes the cup as soon as a champion is known, and later days then find no
    // round to play.
    if (!prepareOnly && champion != 0)
        currentRound = kLeagueTrophyDecided;
    return played;
}

// Goes through each tie of the current round on its first and second date. The pointer deciding
// names the match that settles the tie in this pass: none after a first leg or a level single
// match, the first match when it has a winner, the second on the second date. Only a settled tie
// sends a club on. False means the lists disagree or a club found no place.
bool CEnglishLeagueTrophy::PlayTies(const CGameDate& date, bool prepareOnly, bool& played)
{
    const int r = currentRound;
    CLista<CMatchRecord>& firsts = firstMatches[r];
    CLista<CMatchRecord>& seconds = secondMatches[r];
    if (firsts.count != seconds.count)
        return false;
    const CTrophyRound& round = kRounds[r];
    const uint32_t roundBit = RoundBit(r);
    for (int j = 0; j < firsts.count; ++j) {
        CMatchRecord& first = firsts.items[j];
        CMatchRecord& second = seconds.items[j];
        CMatchRecord* deciding = nullptr;
        if (date == firstDates[r]) {
            if (prepareOnly && r == kFinal)
                first.extraTimeAllowed = true;
            first.ComputeGate(round.gate, -1, -1, round.occupancy);
            // The played flag is looked at before Play, so a match that was already finished on
            // entry does not send its winner on a second time.
            if (!prepareOnly && !first.played)
                deciding = &first;
            if (prepareOnly)
                gMatchContext |= (round.twoLegs ? kContextFirstLeg : kContextSingleMatch) | roundBit;
            first.substitutes = kMatchKind;
            first.Play(true, prepareOnly);
            played = true;
            if (!prepareOnly && round.twoLegs)
                deciding = nullptr;
            if (!prepareOnly && !round.twoLegs && deciding && first.GetWinner() == 0) {
                // Level: the replay, the sides swapped, at the first away
                // club's ground (the final's stays neutral).
                second.homeTeam = first.awayTeam;
                second.awayTeam = first.homeTeam;
                second.venue = r == kFinal ? first.venue : second.homeTeam;
                deciding = nullptr;
            }
        }
        // In a single-match round the second record has clubs only if the first match was level,
        // so the zero test skips the replay of ties already settled.
        if (date == secondDates[r] && second.homeTeam != 0 && second.awayTeam != 0) {
            if (prepareOnly) {
                second.extraTimeAllowed = true;
                second.decidingMatch = true;
                // A replay stands alone, so the first-leg score starts as none; for two legs
                // PrepareReturnLeg is called afterwards, and the pair values are copied only after
                // that call.
                second.firstLegHome = second.firstLegAway = kNoFirstLeg;
                if (round.twoLegs) {
                    // Decided on aggregate; still level after extra time, on
                    // away goals, then penalties.
                    PrepareReturnLeg(second, first);
                    second.secondLegPairHome = second.firstLegHome;
                    second.secondLegPairAway = second.firstLegAway;
                    second.noAwayGoals = true;
                }
            }
            second.ComputeGate(round.gate, -1, -1, round.occupancy);
            if (!prepareOnly && !second.played)
                deciding = &second;
            // The conditional binds looser than the inner OR: a return leg gets one bit, a replay
            // gets two, and the round bit is added to both.
            if (prepareOnly)
                gMatchContext |= (round.twoLegs ? kContextSecondLeg : kContextReplay | kContextSecondLeg) | roundBit;
            second.substitutes = kMatchKind;
            second.Play(true, prepareOnly);
            played = true;
            // Late entrants join the next round while this one is finishing: 13 + 2 clubs after
            // the first return leg of round 0, and 7 clubs after the last return leg of round 1.
            // Both rounds have two legs, so these return matches do take place. The draw of the
            // next round waits for a full list, so it depends on this step.
            if (!prepareOnly && r == 0 && j == 0 &&
                (!PlaceLateEntrants(kTrophyPremierRoundTwo, 1) || !PlaceLateEntrants(kTrophyFirstDivRoundTwo, 1)))
                return false;
            if (!prepareOnly && r == 1 && j == firsts.count - 1 && !PlaceLateEntrants(kTrophyPremierRoundThree, 2))
                return false;
        }
        if (deciding && !prepareOnly && !AdvanceWinner(*deciding, r, roundTeams))
            return false;
    }
    return true;
}

// --- the season change ------------------------------------------------------------

bool CEnglishLeagueTrophy::ExchangeParticipants(uint32_t, bool collect, void** token)
{
    if (!token)
        return false;
    // The trophy has nothing to gather in this phase; the token only proves to the second phase
    // that the first one ran.
    if (collect) {
        *token = NewExchangeToken();
        return true;
    }
    CLista<uint16_t> tables[4];
    if (!*token || !ReadEnglishFinalTables(tables))
        return false;
    if (!AreInternationalCompetitionsStarted())
        return false;
    const uint16_t* premier = tables[0].items;
    const uint16_t* first = tables[1].items;
    // Places 8 to 18 of the first table (indexes 7 to 17) give 11 clubs, and the top two of the
    // second table make 13.
    uint16_t premierRoundTwo[13];
    for (int i = 0; i < 11; ++i)
        premierRoundTwo[i] = premier[7 + i];
    premierRoundTwo[11] = first[0];
    premierRoundTwo[12] = first[1];
    // Each club lands in exactly one set: the first table splits into 7 + 11 + 2 = 20, the second
    // into 2 + 22 = 24. The spans point into local arrays, which is enough because SetEntrants
    // adds the numbers to the trophy's own sets before this method returns.
    const std::span<const uint16_t> sets[kLeagueTrophySets] = {
        premierRoundTwo,          {first + 2, 22},       {premier + 18, 2},
        {tables[2].items, 24},    {tables[3].items, 24}, {premier, 7}};
    currentRound = kLeagueTrophyNotDrawn;
    entrantsValid = 0;
    champion = runnerUp = 0;
    SetEntrants(sets);
    roundOneSize = kRoundOneSize;
    roundTwoSize = kRoundTwoSize;
    // If the entrants were refused, allocation fails and round one stays empty. The token is still
    // freed, and the return value reports the refusal.
    if (AllocateRounds(false))
        FillRoundOne();
    FreeExchangeToken(token);
    return entrantsValid != 0;
}
