// The English Cup: its first season, its rounds, the draw, the day, the
// European place and the season change.
#include "manager/competitions/england_italy/EnglishCup.h"

#include <new>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/SeasonDate.h"
#include "manager/competitions/england_italy/EnglishCupLists.h"
#include "manager/competitions/england_italy/EnglishFixtures.h"
#include "manager/competitions/england_italy/EnglishLeagueBase.h"
#include "manager/competitions/england_italy/PremierLeague.h"
#include "manager/database/Format.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"

namespace {

const uint32_t kCupId = kEnglishCupId;
constexpr CCupPictures kPictures = {
    "Graficos\\copas\\med\\facup med.bmp",
    "Graficos\\copas\\mini\\facup mini.bmp",
    "Graficos\\copas\\big\\facup big.bmp",
    "Graficos\\comps\\sorteo\\copa_fa.jpg",
    "Graficos\\copas\\calendario\\mini\\facup calendario.bmp",
    "Graficos\\copas\\calendario\\big\\facup calendario big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_facup.bmp",
    "graficos\\ingles\\campeon\\facup_ING_fon.jpg",
};

struct CCupRoundDates {
    uint8_t firstDay, firstMonth;
    uint16_t firstYear;
    uint8_t replayDay, replayMonth;
    uint16_t replayYear;
};

constexpr CCupRoundDates kRoundDates[kEnglishCupRounds] = {
    {15, 11, 1999, 27, 11, 1999}, {6, 12, 1999, 7, 12, 1999}, {10, 1, 2000, 11, 1, 2000},
    {24, 1, 2000, 25, 1, 2000},   {14, 2, 2000, 15, 2, 2000}, {8, 3, 2000, 9, 3, 2000},
    {5, 4, 2000, 6, 4, 2000},     {16, 5, 2000, 21, 5, 2000},
};

constexpr int kSemiFinals = 6;
constexpr int kFinal = 7;

constexpr uint32_t kContextFirstMatch = 0x1;
constexpr uint32_t kContextReplay = 0x2;
constexpr uint32_t kContextPlayOff = 0x8;
constexpr uint32_t kContextFinal = 0x2000;
constexpr int32_t kMatchKind = 5;

constexpr uint32_t kSemiFinalGroundPlaces = 30000;
constexpr int kPlayOffDaysAhead = 3;

uint32_t RoundBit(int r)
{
    return r == kFinal ? kContextFinal : r == kSemiFinals ? kContextSemiFinal : kContextEarlyRound;
}

} // namespace

CEnglishCup::CEnglishCup() : CEnglishCupBase(kCupId, {"English Cup", "English Cup", "FACUP"}, kPictures) { Reset(0); }

CEnglishCup::~CEnglishCup()
{
    delete europeanPlayOff;
    AllocateRounds(true);
}

// The steps build on each other: the groups decide the size of every round, AllocateRounds makes
// the lists with zero dates and empty places, and only then can SetDates and FillRoundOne write
// into them. When a round would have no tie, the last two steps are skipped.
void CEnglishCup::Reset(uint16_t number)
{
    SetFileNumber(number);
    entrantsValid = 0;
    currentRound = kEnglishCupNotDrawn;
    champion = runnerUp = europeanPlace = 0;
    delete europeanPlayOff;
    europeanPlayOff = nullptr;
    const std::span<const uint16_t> lists[kEnglishCupGroups] = {kThirdDivisionTeams, kSecondDivisionTeams,
                                                                kCupFirstNonLeague, kPremierLeagueTeams,
                                                                kFirstDivisionTeams};
    SetEntrants(lists);
    if (!AllocateRounds(false))
        return;
    SetDates();
    FillRoundOne();
}

void CEnglishCup::SetDates()
{
    for (int r = 0; r < kEnglishCupRounds; ++r) {
        const CCupRoundDates& d = kRoundDates[r];
        const CGameDate first = SeasonDate(d.firstDay, d.firstMonth, d.firstYear);
        const CGameDate replay = SeasonDate(d.replayDay, d.replayMonth, d.replayYear);
        for (int i = 0; i < firstDates[r].count; ++i)
            firstDates[r].items[i] = first;
        for (int i = 0; i < replayDates[r].count; ++i)
            replayDates[r].items[i] = replay;
    }
}

bool CEnglishCup::SetEntrants(const std::span<const uint16_t> (&lists)[kEnglishCupGroups])
{
    for (int g = 0; g < kEnglishCupGroups; ++g)
        groups[g].Fill(lists[g]);
    entrantsValid = 1;
    return true;
}

// With groups of 24, 24, 32, 20 and 24 clubs the rounds hold 80, 40, 64, 32, 16, 8, 4 and 2. Each
// count halves the one before, so they must be worked out in ascending order; index 2 adds 44
// joining clubs to its 20 winners.
void CountRoundTeams(const CCupEntrantGroup (&groups)[kEnglishCupGroups], int (&teams)[kEnglishCupRounds])
{
    for (int r = 0; r < kEnglishCupRounds; ++r)
        teams[r] = r == 0   ? groups[kCupThirdDiv].count + groups[kCupSecondDiv].count + groups[kCupNonLeague].count
                   : r == 2 ? teams[1] / 2 + groups[kCupFirstDiv].count + groups[kCupPremier].count
                            : teams[r - 1] / 2;
}

bool CEnglishCup::AllocateRounds(bool clearOnly)
{
    if (clearOnly)
        for (CCupEntrantGroup& group : groups)
            group.Clear();
    for (int r = 0; r < kEnglishCupRounds; ++r) {
        firstMatches[r].RemoveAll();
        replays[r].RemoveAll();
        firstDates[r].RemoveAll();
        replayDates[r].RemoveAll();
    }
    if (clearOnly)
        return true;
    int counts[kEnglishCupRounds];
    CountRoundTeams(groups, counts);
    bool whole = true;
    for (int r = 0; r < kEnglishCupRounds; ++r) {
        const int teams = counts[r];
        roundTeams[r].SetSize(teams);
        for (int i = 0; i < teams; ++i)
            roundTeams[r].items[i] = 0;
        const int ties = teams / 2;
        firstMatches[r].SetSize(ties);
        replays[r].SetSize(ties);
        firstDates[r].SetSize(ties);
        replayDates[r].SetSize(ties);
        for (int i = 0; i < ties; ++i)
            firstDates[r].items[i] = replayDates[r].items[i] = CGameDate();
        whole = whole && ties > 0;
    }
    // One empty round discards them all. The call with true also clears the groups, and it returns
    // before any sizing, so it goes no deeper than once.
    if (!whole) {
        AllocateRounds(true);
        return false;
    }
    return true;
}

// With the usual sizes the Third Division takes places 0 to 23, the Second 24 to 47 and the
// non-league clubs 48 to 79. The size test keeps these writes inside the list.
void CEnglishCup::FillRoundOne()
{
    CLista<uint16_t>& places = roundTeams[0];
    if (places.count != groups[kCupThirdDiv].count + groups[kCupSecondDiv].count + groups[kCupNonLeague].count)
        return;
    int at = 0;
    for (int g : {kCupThirdDiv, kCupSecondDiv, kCupNonLeague})
        for (int i = 0; i < groups[g].count; ++i)
            places.items[at++] = groups[g].teams.items[i];
}

// --- the draw ------------------------------------------------------------------

int CEnglishCup::FirstUndrawnRound() const
{
    // 9 means no draw yet, so round 0 is next; 0 to 7 give the following round. After the final's
    // draw (7 + 1) and once settled (8) the answer is 8, which PlayDay takes as nothing left to
    // draw.
    if (currentRound == kEnglishCupNotDrawn)
        return 0;
    if (currentRound >= 0 && currentRound < kEnglishCupRounds)
        return currentRound + 1;
    return kEnglishCupRounds;
}

bool CEnglishCup::DrawSemiFinalGrounds()
{
    CCompetition* league = RegisteredCompetition(kPremierLeagueId);
    if (!league)
        return false;
    const int clubs = league->GetTeamCount();
    for (int j = 0; j < firstMatches[kSemiFinals].count && j < replays[kSemiFinals].count; ++j) {
        CMatchRecord& first = firstMatches[kSemiFinals].items[j];
        CMatchRecord& replay = replays[kSemiFinals].items[j];
        // A club fits when it is neither side of the tie, is in the team table and has at least
        // 30000 places. taken is 0 for the first match; for the replay it is the ground just
        // drawn, which then no longer fits, so the first match's draw must come first.
        const auto fits = [&](uint16_t club, uint16_t taken) {
            if (club == 0 || club == first.homeTeam || club == first.awayTeam || club == taken)
                return false;
            const CTeam* team = gTeamTable.FindById(club);
            return team && team->GetStadiumCapacity() >= kSemiFinalGroundPlaces;
        };
        const auto club = [&](int i) { return league->GetTeam(uint32_t(i)); };
        first.venue = DrawGround(
            clubs, club, [&](uint16_t c) { return fits(c, 0); }, first.homeTeam, first.awayTeam);
        // The replay's ground is drawn too, though the replay keeps the first
        // match's; its home side is the first match's away side.
        replay.venue = DrawGround(
            clubs, club, [&](uint16_t c) { return fits(c, first.venue); }, first.awayTeam, first.homeTeam);
    }
    return true;
}

// Draws round r if it can and moves currentRound to it. True with currentRound unchanged means the
// round cannot be drawn yet, and PlayDay tries again at its next prepare call.
bool CEnglishCup::DrawRound(int r)
{
    CLista<uint16_t>& teams = roundTeams[r];
    CLista<CMatchRecord>& firsts = firstMatches[r];
    CLista<CMatchRecord>& seconds = replays[r];
    // A single 0 place, left by a tie still waiting for its replay, holds back the whole draw. The
    // empty list needs its own test because IsListFull answers true for it.
    if (teams.count == 0 || !IsListFull(teams) || firsts.count != teams.count / 2 || seconds.count != firsts.count)
        return true;
    const uint16_t n = uint16_t(teams.count);
    // Clubs that cannot be paired (a club twice) leave the round undrawn.
    if (!RandomCupDrawSingleLeg(n, teams.items, firsts.items))
        return true;
    // By default the replay goes to the first match's away side. This has to come before the
    // semi-final and final steps, which overwrite it.
    for (int j = 0; j < seconds.count; ++j)
        seconds.items[j].venue = firsts.items[j].awayTeam;
    if (r == kSemiFinals && !DrawSemiFinalGrounds())
        return false;
    if (r == kFinal) {
        firsts.items[0].venue = kEnglishCupFinalGround;
        seconds.items[0].venue = kEnglishCupFinalGround;
        currentRound = kFinal;
        return true;
    }
    char name[256] = "";
    CopyRoundName(r, false, name, sizeof(name));
    // Single matches: a replay is no second leg.
    ShowDraw(n, firsts.items, seconds.items, name, true);
    currentRound = r;
    return true;
}

// --- the day -------------------------------------------------------------------

bool CEnglishCup::PlayDay(const CGameDate* date, bool prepareOnly)
{
    if (!date)
        return false;
    // A day is meant to get a call with prepareOnly set before the one without. Draws are made
    // only in the prepare call, and PlayTies then works on the new round in that same call.
    if (prepareOnly) {
        const int r = FirstUndrawnRound();
        if (r < kEnglishCupRounds && !DrawRound(r))
            return false;
    }
    bool played = false;
    if (currentRound >= 0 && currentRound <= kFinal && !PlayTies(*date, prepareOnly, played))
        return false;
    SettleEuropeanPlace(*date, prepareOnly);
    // The place may already be found in a prepare call, but the round number moves to 8 only in
    // the play call. From then on KnockoutStanding rates the champion 0 instead of 1.
    if (!prepareOnly && europeanPlace != 0)
        currentRound = kEnglishCupSettled;
    return played;
}

bool CEnglishCup::PlayTies(const CGameDate& date, bool prepareOnly, bool& played)
{
    const int r = currentRound;
    CLista<CMatchRecord>& firsts = firstMatches[r];
    CLista<CMatchRecord>& seconds = replays[r];
    if (firsts.count != seconds.count || firstDates[r].count != replayDates[r].count ||
        firsts.count != firstDates[r].count)
        return false;
    const bool lateRound = r >= kSemiFinals;
    const int32_t gate = lateRound ? 100 : 75;
    const int32_t occupancy = lateRound ? 100 : -1;
    for (int i = 0; i < firsts.count; ++i) {
        CMatchRecord& first = firsts.items[i];
        CMatchRecord& replay = seconds.items[i];
        // The match that may end the tie in this call. One already marked as played never becomes
        // the candidate, so its winner is not sent on a second time.
        CMatchRecord* candidate = nullptr;
        if (firstDates[r].items[i] == date) {
            if (prepareOnly && r == kFinal)
                first.extraTimeAllowed = true;
            first.ComputeGate(gate, -1, -1, occupancy);
            if (prepareOnly)
                gMatchContext |= RoundBit(r);
            else if (!first.played)
                candidate = &first;
            gMatchContext |= kContextFirstMatch;
            first.substitutes = kMatchKind;
            first.Play(true, prepareOnly);
            played = true;
            if (!prepareOnly && candidate && first.GetWinner() == 0) {
                // Level: replayed with the sides swapped, at the new home
                // club's ground; a semi-final or the final at its own ground.
                replay.homeTeam = first.awayTeam;
                replay.awayTeam = first.homeTeam;
                replay.venue = lateRound ? first.venue : replay.homeTeam;
                // Withdrawn because AdvanceWinner takes every result but 1 as an away win, and a
                // level match would put the away side through.
                candidate = nullptr;
            }
            // The 44 clubs joining in the 3rd Round are placed when the first tie of the 2nd Round
            // is played, before that tie's winner is sent on. Premier League clubs thus take
            // places 0 to 19, First Division clubs 20 to 43 and the winners those from 44. The
            // draw still waits for all 20 winners.
            if (!prepareOnly && r == 1 && i == 0)
                for (int g : {kCupPremier, kCupFirstDiv})
                    for (int k = 0; k < groups[g].teams.count; ++k)
                        if (!TakeFirstFreePlace(roundTeams[2], groups[g].teams.items[k]))
                            return false;
        }
        // The replay gets its sides only from a level first match, so a tie already decided is
        // passed over on the replay date.
        if (replayDates[r].items[i] == date && replay.homeTeam != 0 && replay.awayTeam != 0) {
            // The replay stands alone: it has no first-leg score and no away-goals rule to fall
            // back on, so it has to produce a winner itself, with extra time allowed.
            if (prepareOnly) {
                replay.extraTimeAllowed = true;
                replay.decidingMatch = true;
                replay.firstLegHome = replay.firstLegAway = kNoFirstLeg;
                replay.noAwayGoals = true;
            }
            replay.ComputeGate(gate, -1, -1, occupancy);
            if (prepareOnly)
                gMatchContext |= RoundBit(r) | kContextReplay;
            else if (!replay.played)
                candidate = &replay;
            replay.substitutes = kMatchKind;
            replay.Play(true, prepareOnly);
            played = true;
        }
        if (candidate && !AdvanceWinner(*candidate, r, roundTeams))
            return false;
    }
    return true;
}

// The winner's place, or the runner-up's when the winner already has one
// (a Premier League place or the Valdoria Cup's title); with both finalists
// placed, the losing semi-finalists play for it.
void CEnglishCup::SettleEuropeanPlace(const CGameDate& date, bool prepareOnly)
{
    // Nothing is decided until the league has its champion, its runner-up and its first two
    // qualifiers, and the cup both finalists. A place already given also ends the call, so it does
    // not change again until the cup is reset or takes new entrants.
    auto* league = dynamic_cast<CPremierLeague*>(RegisteredCompetition(kPremierLeagueId));
    if (!league || !league->GetChampion() || !league->GetRunnerUp() || !league->leagueQualifiers[0] ||
        !league->leagueQualifiers[1] || !champion || !runnerUp || europeanPlace)
        return;
    CCompetition* valdoria = RegisteredCompetition(kValdoriaCupId);
    const uint16_t holder = valdoria ? valdoria->GetChampion() : 0;
    // A holder of 0, from a missing cup or one without a champion, must not match anybody, hence
    // the separate test.
    const auto qualified = [&](uint16_t team) {
        for (uint16_t q : league->leagueQualifiers)
            if (q == team)
                return true;
        return holder != 0 && holder == team;
    };
    if (!qualified(champion)) {
        europeanPlace = champion;
        return;
    }
    if (!qualified(runnerUp)) {
        europeanPlace = runnerUp;
        return;
    }
    // Only a prepare call creates the play-off, and only while there is none. If that call is for
    // 17 May, the match is set for 20 May, and on the days between the date test below ends the
    // call. The semi-final round lists four clubs, so leaving out both finalists gives the two
    // losers.
    if (prepareOnly && !europeanPlayOff) {
        uint16_t sides[2] = {};
        int n = 0;
        const CLista<uint16_t>& semiFinalists = roundTeams[kSemiFinals];
        for (int i = 0; i < semiFinalists.count && n < 2; ++i) {
            const uint16_t team = semiFinalists.items[i];
            if (team != champion && team != runnerUp)
                sides[n++] = team;
        }
        europeanPlayOff = CheckAllocation(new (std::nothrow) CMatchRecord());
        europeanPlayOff->homeTeam = sides[0];
        europeanPlayOff->awayTeam = sides[1];
        europeanPlayOff->venue = kNeutralVenue;
        playOffDate = date;
        for (int d = 0; d < kPlayOffDaysAhead; ++d)
            playOffDate.NextDay();
    }
    if (!europeanPlayOff || !(playOffDate == date))
        return;
    if (prepareOnly) {
        europeanPlayOff->extraTimeAllowed = true;
        europeanPlayOff->decidingMatch = true;
        gMatchContext |= kContextPlayOff;
    }
    europeanPlayOff->substitutes = kMatchKind;
    europeanPlayOff->Play(true, prepareOnly);
    // Any result but 1 gives the place to the away side, so this match needs a winner;
    // decidingMatch is set for it in the prepare call.
    if (!prepareOnly)
        europeanPlace =
            europeanPlayOff->GetWinner() == 1 ? europeanPlayOff->homeTeam : europeanPlayOff->awayTeam;
}

void CEnglishCup::OnSentOffDirect(CPlayer* player)
{
    if (!player)
        return;
    player->SetCompetitionStatus(2, 1, *this);
    ApplyEnglishRedCard(*player, *this);
}

// --- the season change ------------------------------------------------------------

bool CEnglishCup::ExchangeParticipants(uint32_t, bool collect, void** token)
{
    // The season change takes two calls: the one with collect hands out a token and changes
    // nothing, and the second, which needs that token, brings in the new entrants. If the final
    // tables cannot be read, the second call fails before it touches the cup.
    if (!token)
        return false;
    if (collect) {
        *token = NewExchangeToken();
        return true;
    }
    CLista<uint16_t> tables[4];
    if (!*token || !ReadEnglishFinalTables(tables))
        return false;
    // No league supplies these clubs, so last season's stay in. They are copied because
    // SetEntrants refills the very list they are in, and a span over that list would be read while
    // Fill is writing to it.
    const CLista<uint16_t> nonLeague = groups[kCupNonLeague].teams;
    entrantsValid = 0;
    currentRound = kEnglishCupNotDrawn;
    champion = runnerUp = europeanPlace = 0;
    delete europeanPlayOff;
    europeanPlayOff = nullptr;
    // tables runs from the Premier League down to the Third Division while the groups start with
    // the Third, hence the crossed indexes. The fixed lengths rely on ReadEnglishFinalTables,
    // which fails when a table is shorter.
    const std::span<const uint16_t> lists[kEnglishCupGroups] = {
        {tables[3].items, 24}, {tables[2].items, 24}, {nonLeague.items, size_t(nonLeague.count)},
        {tables[0].items, 20}, {tables[1].items, 24}};
    SetEntrants(lists);
    // This leaves every date zero, and they are not set here: RedateSeason has to follow before
    // any tie can fall on a real day.
    if (AllocateRounds(false)) {
        if (roundTeams[0].count !=
            groups[kCupThirdDiv].count + groups[kCupSecondDiv].count + groups[kCupNonLeague].count)
            return false;
        FillRoundOne();
    }
    FreeExchangeToken(token);
    return entrantsValid != 0;
}
