/*
 * Takes a league of 18 clubs through the end of its season and into the next one. PlayDay lets the
 * base league play the day, then runs the title, European and relegation stages; the European
 * stage needs the stored title, while relegation stands alone. Days come in a prepare pass, which
 * may set up a play-off, and a play pass, which plays it. A place of 0 is still open, and the
 * stages test for that to know what is left to do. The objective checks read the same places, and
 * ExchangeParticipants clears them after carrying the clubs over in a token.
 */
#include "manager/competitions/england_italy/SerieA.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/england_italy/ItalianCup.h"
#include "manager/competitions/england_italy/ItalianFixtures.h"
#include "manager/competitions/england_italy/SerieB.h"
#include "manager/competitions/europe_special/EuropeanCupRules.h"
#include "manager/competitions/europe_special/LeagueQualifiers.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"

namespace {

constexpr int kSerieABounds[] = {80, 76, 72};
constexpr const char* kSerieATexts[] = {"Champions", "Europe", "Mid Table", "Avoid Relegation"};
// Serie A and the two Serie C1 groups share the swap-file name; the files
// are told apart by owner.
const CDecidingLeagueData kSerieAData = {kSerieAFixtures, "SERIA", "SERIEA", 0, kSerieABounds, kSerieATexts, 18, 3, 3};

// These values are compared with ObjectiveCode and follow the order of kSerieATexts, so the two
// must change together.
enum : uint32_t { kChampions = 0, kEurope = 1, kMidTable = 2, kAvoidRelegation = 3 };

constexpr uint32_t kInterClubId = 5001;
constexpr uint16_t kItaly = 36;
// Play-offs are played at a ground of this many seats, neither club's.
constexpr uint32_t kSerieAPlayOffGround = 40000;

bool IsOneOf(uint16_t team, std::initializer_list<uint16_t> set)
{
    return std::find(set.begin(), set.end(), team) != set.end();
}

// What the first phase of the season change carries to the second.
struct CSerieAToken {
    // The order after the last matchday, best club first; the second phase edits this list in
    // place into the new season's clubs.
    CLista<uint16_t> order;
    uint16_t relegated[4] = {};
    // Matched with relegated by index: fromSerieB[j] takes the slot of relegated[j].
    uint16_t fromSerieB[4] = {};
};

} // namespace

CSerieA::CSerieA() : CDecidingLeague(kSerieAId, kSerieAData)
{
    InitFields(0);
    FreeDeciders(kMaxDeciders);
    LoadSeason();
}

bool CSerieA::AreAllPlacesDecided()
{
    // Without full leagues the answer is true whatever the places hold, so the objective checks
    // then take their decided branch.
    if (!optFullLeagues)
        return true;
    bool known = champion && runnerUp && europeanCupPlaces[0] && europeanCupPlaces[1];
    for (int i = 0; i < 4; ++i)
        known = known && trophyPlaces[i] && relegated[i];
    return known;
}

bool CSerieA::HoldsTrophyPlace(uint16_t team) const
{
    for (uint16_t t : trophyPlaces)
        if (t == team)
            return true;
    return false;
}

// A count of 3 leaves out relegated[3], the fourth relegated club; a count of 4 covers them all.
bool CSerieA::IsRelegated(uint16_t team, int count) const
{
    for (int i = 0; i < count; ++i)
        if (relegated[i] == team)
            return true;
    return false;
}

// Positions count from 0 at the top, so a smaller number is a better place.
bool CSerieA::AheadOfLastTrophyPlace(int position) { return position < GetTeamPosition(trophyPlaces[3]); }

bool CSerieA::IsObjectiveMet(uint16_t team)
{
    if (!TakesPart(team))
        return false;
    const int p = GetTeamPosition(team);
    // While places are open, only the current position can be judged. It counts from 0, so p <= 5
    // is the top six, p < 12 the top twelve, and p < 16 leaves out the 17th and 18th.
    if (!AreAllPlacesDecided()) {
        switch (ObjectiveCode(team)) {
        case kChampions:
            return p == 0;
        case kEurope:
            return p <= 5;
        case kMidTable:
            return p < 12;
        case kAvoidRelegation:
            return p < 16;
        default:
            return false;
        }
    }
    const uint32_t code = ObjectiveCode(team);
    const bool champions = team == champion;
    // Each result feeds the next: a champion also meets the European goal, and a European club the
    // mid-table one, even if its position alone would miss the limit.
    const bool europe = HoldsTrophyPlace(team) || AheadOfLastTrophyPlace(p) || champions;
    const bool midTable = p < 12 || europe;
    switch (code) {
    case kChampions:
        return champions;
    case kEurope:
        return europe;
    case kMidTable:
        return midTable;
    case kAvoidRelegation:
        return !IsRelegated(team, 4) || midTable;
    default:
        return false;
    }
}

// A milder test than IsObjectiveMet. A club asked to be champion that stands 4th has p = 3: while
// places are open it fails that test but passes this one, and once they are decided a Trophy place
// is enough.
bool CSerieA::IsObjectiveAcceptable(uint16_t team)
{
    if (!TakesPart(team))
        return false;
    const int p = GetTeamPosition(team);
    const bool decided = AreAllPlacesDecided();
    switch (ObjectiveCode(team)) {
    case kChampions:
        return decided ? team == champion || HoldsTrophyPlace(team) || AheadOfLastTrophyPlace(p) : p < 4;
    case kEurope:
        return decided ? HoldsTrophyPlace(team) || p <= 8 : p <= 8;
    case kMidTable:
        // Only the first three relegated slots count here, so a club in relegated[3] still passes
        // this case.
        return decided ? p < 12 || !IsRelegated(team, 3) : p < 16;
    case kAvoidRelegation:
        return decided ? !IsRelegated(team, 4) : true;
    default:
        return false;
    }
}

bool CSerieA::WriteSection(CMvWriteBinaryFile* file)
{
    CSectionWriter out(file, Data().sectionTag);
    if (out.Ok())
        out.Nested(CRoundRobinLeague::WriteSection(file));
    for (uint16_t team : europeanCupPlaces)
        out.U16(team);
    out.U16(holderPlace);
    // The order of lists and fields must match ReadSection exactly, since the values are written
    // without names; each list has four entries.
    for (const uint16_t* list : {trophyPlaces, relegated, interClubPlaces})
        for (int i = 0; i < 4; ++i)
            out.U16(list[i]);
    out.Date(seasonEnd);
    out.U8(titleDecided ? 1 : 0);
    out.U16(uint16_t(trophyPlacesLeft));
    WriteDeciders(out);
    return out.Finish();
}

bool CSerieA::ReadSection(CMvReadBinaryFile* file)
{
    // The base block sizes the season for its own team count and drops the
    // pending play-offs.
    CSectionReader in(file, Data().sectionTag);
    if (in.Ok())
        in.Nested(CRoundRobinLeague::ReadSection(file));
    for (uint16_t& team : europeanCupPlaces)
        in.U16(team);
    in.U16(holderPlace);
    for (uint16_t* list : {trophyPlaces, relegated, interClubPlaces})
        for (int i = 0; i < 4; ++i)
            in.U16(list[i]);
    in.Date(seasonEnd);
    uint8_t decided = 0;
    in.U8(decided);
    // Only a stored 1 counts as decided; any other byte reads as undecided.
    titleDecided = decided == 1 ? 1 : 0;
    uint16_t left = 0;
    in.U16(left);
    trophyPlacesLeft = left;
    // This has to follow the base block: play-offs read before it would be dropped again.
    ReadDeciders(in);
    return in.Finish();
}


// --- the end of the season ---------------------------------------------------------

bool CSerieA::PlayDay(const CGameDate* date, bool prepareOnly)
{
    // Cleared on each call, so the status text speaks of this day alone.
    playOffStatus = kNoPlayOff;
    bool any = CItalianLeagueBase::PlayDay(date, prepareOnly);
    if (!date)
        return any;
    // Each stage stands left of the ||, so it runs even when an earlier one has already played a
    // match.
    any = TitleStage(*date, prepareOnly) || any;
    // The European stage asks for the first two cup places, so the copy has to come before it.
    CopyFirstEuropeanPlaces(prepareOnly);
    any = EuropeanPlacesStage(*date, prepareOnly) || any;
    any = RelegationStage(*date, prepareOnly) || any;
    return any;
}

void CSerieA::NoteStatus(int slot, const CGameDate& date, bool prepareOnly, int32_t status)
{
    // Callers ask this before playing the slot's match. If two play-offs share a day, the later
    // stage's status replaces the earlier one.
    if (!prepareOnly && deciders[slot].match && deciders[slot].date == date)
        playOffStatus = status;
}

void CSerieA::AppendStatus(char* text, uint32_t a, uint32_t b)
{
    if (!text)
        return;
    // Only a day without a play-off reaches the base text, and only there are a and b used.
    switch (playOffStatus) {
    case kTitleDay:
        std::strcat(text, " DESEMPATE_CAMP");
        break;
    case kTrophyDay:
        std::strcat(text, " DESEMPATE_UEFA");
        break;
    case kRelegationDay:
        std::strcat(text, " DESEMPATE_DESCENSO");
        break;
    default:
        CItalianLeagueBase::AppendStatus(text, a, b);
        break;
    }
}

bool CSerieA::TitleStage(const CGameDate& date, bool prepareOnly)
{
    CFinalTable t;
    if (!SeasonEndTable(champion && runnerUp, t))
        return false;
    // Third and fourth are stored whether or not the title is settled; the European stage later
    // keeps these clubs out of the Trophy places.
    europeanCupPlaces[2] = t.At(2);
    europeanCupPlaces[3] = t.At(3);
    NoteStatus(kTitlePlayOff, date, prepareOnly, kTitleDay);
    const bool played = DecideTitle(t, date, prepareOnly, kTitlePlayOff, kSerieAPlayOffGround);
    if (champion && runnerUp) {
        // titleDecided opens the European stage, and the count of 4 starts its countdown of open
        // Trophy places.
        titleDecided = 1;
        trophyPlacesLeft = 4;
        ShowCompetitionHome(GetId(), champion);
    }
    return played;
}

void CSerieA::CopyFirstEuropeanPlaces(bool prepareOnly)
{
    // Nothing is copied in a prepare pass, so the European stage can start no earlier than the
    // play pass of the day the title is known.
    if (prepareOnly || (europeanCupPlaces[0] && europeanCupPlaces[1]) || (!champion && !runnerUp))
        return;
    europeanCupPlaces[0] = champion;
    europeanCupPlaces[1] = runnerUp;
}

bool CSerieA::EuropeanPlacesStage(const CGameDate& date, bool prepareOnly)
{
    if (!titleDecided || !champion || !runnerUp || !europeanCupPlaces[0] || !europeanCupPlaces[1])
        return false;
    // A competition that is not registered, or is of another type, comes out as null and makes the
    // stage wait like an unfinished one.
    auto* cup = dynamic_cast<CItalianCup*>(RegisteredCompetition(kItalianCupId));
    auto* valdoria = dynamic_cast<CValdoriaCup*>(RegisteredCompetition(kValdoriaCupId));
    if (!cup || !cup->champion || cup->round != CItalianCup::kFinished || !cup->runnerUp || !valdoria ||
        valdoria->GetStage() != kValdoriaCupFinished || std::count(trophyPlaces, trophyPlaces + 4, 0) == 0)
        return false;
    CFinalTable t;
    if (!BuildFinalTable(t))
        return false;
    const uint16_t holder = valdoria->GetChampion();
    const int n = int(t.order.size());
    if (prepareOnly && !deciders[kTrophyPlayOff].match) {
        // A club is out if it is the holder, has one of the four cup places or the Italian Cup's
        // place, or was already given a Trophy place. That last test lets each search start again
        // from the top of the table.
        const auto eligible = [&](uint16_t club) {
            return club != holder && !IsOneOf(club, {europeanCupPlaces[0], europeanCupPlaces[1], europeanCupPlaces[2],
                                                     europeanCupPlaces[3], cup->europeanPlace}) &&
                   !HoldsTrophyPlace(club);
        };
        // Places fill from the back: with 4 left, the best eligible club goes to trophyPlaces[3],
        // the next to trophyPlaces[2], and so on.
        while (trophyPlacesLeft > 0 && trophyPlacesLeft <= 4) {
            // A place that a play pass already filled stays.
            if (trophyPlaces[trophyPlacesLeft - 1] != 0) {
                --trophyPlacesLeft;
                continue;
            }
            int i1 = 0;
            while (i1 < n && !eligible(t.At(i1)))
                ++i1;
            int i2 = i1 + 1;
            while (i2 < n && !eligible(t.At(i2)))
                ++i2;
            // A second club is needed even where only one gets the place, because its points show
            // whether there is a tie.
            if (i2 >= n)
                break;
            // Being level matters only for the last open place; before that, the second club
            // simply gets the next one. If the two best remaining clubs both have 45 points with
            // one place left, they meet in a play-off and the count stays at 1.
            if (trophyPlacesLeft == 1 && t.Points(i1) == t.Points(i2)) {
                SetUpDecider(kTrophyPlayOff, t.At(i1), t.At(i2), date, kSerieAPlayOffGround);
                break;
            }
            --trophyPlacesLeft;
            trophyPlaces[trophyPlacesLeft] = t.At(i1);
        }
    }
    NoteStatus(kTrophyPlayOff, date, prepareOnly, kTrophyDay);
    uint16_t winner = 0, loser = 0;
    const bool played = PlayDecider(kTrophyPlayOff, date, prepareOnly, winner, loser);
    // The count was left untouched when the play-off was set up, so the winner goes into the slot
    // the two clubs were playing for.
    if (played && !prepareOnly && trophyPlacesLeft > 0) {
        --trophyPlacesLeft;
        trophyPlaces[trophyPlacesLeft] = winner;
    }
    // Runs once per season. It overwrites Trophy places 0 to 2 and leaves trophyPlaces[3] as the
    // countdown filled it.
    if (!europeanPlacesAssigned) {
        AssignEuropeanPlaces(holder, cup->champion, cup->runnerUp, t);
        europeanPlacesAssigned = 1;
    }
    // Places filled by the assignment leave no place for a pending play-off.
    if (deciders[kTrophyPlayOff].match && std::count(trophyPlaces, trophyPlaces + 4, 0) == 0)
        deciders[kTrophyPlayOff].match.reset();
    return played;
}

void CSerieA::AssignEuropeanPlaces(uint16_t holder, uint16_t cupWinner, uint16_t cupRunnerUp, const CFinalTable& t)
{
    for (int i = 0; i < 4; ++i)
        europeanCupPlaces[i] = t.At(i);
    const CTeam* holderTeam = holder ? gTeamTable.FindById(holder) : nullptr;
    // A holder from another country, or one already in the top four, leaves holderPlace unchanged.
    if (holderTeam && holderTeam->country == kItaly &&
        !IsOneOf(holder, {europeanCupPlaces[0], europeanCupPlaces[1], europeanCupPlaces[2], europeanCupPlaces[3]}))
        holderPlace = holder;
    const uint16_t h = holderPlace;
    // The two shifts make the Trophy places pass over the holder. With the holder 5th, a and a2
    // are 1, so t1 is the 6th club and t2 the 7th. With the holder 6th, a is 0 and a2 is 1, so
    // they are the 5th and 7th.
    const int a = t.At(4) == h ? 1 : 0;
    const uint16_t t1 = t.At(4 + a);
    const int a2 = a + (t.At(5 + a) == h ? 1 : 0);
    const uint16_t t2 = t.At(5 + a2);
    const auto inQ = [&](uint16_t club) {
        return IsOneOf(club, {europeanCupPlaces[0], europeanCupPlaces[1], europeanCupPlaces[2], europeanCupPlaces[3],
                              h, t1, t2});
    };
    uint16_t t3 = 0;
    int k = 6;
    // The cup winner comes first, then the runner-up, and only if both already have a place does
    // the table supply the club. In that last case k moves to the position just after it: with no
    // shift, t3 is At(6) and k is 7.
    if (!inQ(cupWinner)) {
        t3 = cupWinner;
    } else if (!inQ(cupRunnerUp)) {
        t3 = cupRunnerUp;
    } else {
        t3 = t.At(6 + a2);
        k = a2 + 7;
    }
    trophyPlaces[0] = t1;
    trophyPlaces[1] = t2;
    trophyPlaces[2] = t3;
    const auto inR = [&](uint16_t club) { return IsOneOf(club, {h, t1, t2, t3}); };
    const auto inS = [&](uint16_t club) { return IsOneOf(club, {h, t1}); };
    // From k on, each place looks one position ahead and steps over a club that is already placed.
    // With no holder and t3 taken from the table, k is 7 and no step is needed, so the 8th to 11th
    // clubs get the four places.
    const int c = inR(t.At(k)) ? 1 : 0;
    interClubPlaces[0] = t.At(k + c);
    const int d = inR(t.At(k + c + 1)) ? 1 : 0;
    interClubPlaces[1] = t.At(k + c + d + 1);
    const int e = inS(t.At(k + c + 2)) ? 1 : 0;
    interClubPlaces[2] = t.At(k + e + 2);
    const int f = inS(t.At(k + e + 3)) ? 1 : 0;
    interClubPlaces[3] = t.At(k + f + 3);
}

bool CSerieA::RelegationStage(const CGameDate& date, bool prepareOnly)
{
    CFinalTable t;
    // This waits for neither the title nor the cups, so relegation can be settled while the
    // European places are still open.
    if (!SeasonEndTable(relegated[0] && relegated[1] && relegated[2] && relegated[3], t))
        return false;
    NoteStatus(kRelegationPlayOff, date, prepareOnly, kRelegationDay);
    return DecideRelegation(t, date, prepareOnly, kRelegationPlayOff, kSerieAPlayOffGround, relegated, 4);
}

// --- the change of season -------------------------------------------------------

bool CSerieA::ExchangeParticipants(uint32_t, bool collect, void** token)
{
    if (!token)
        return false;
    // The change takes two calls: the first collects into a new token, the second builds the new
    // season from it. The token is null until the checks have passed, so a refused collect leaves
    // the second call nothing to work on.
    if (collect) {
        *token = nullptr;
        auto* serieB = dynamic_cast<CSerieB*>(RegisteredCompetition(kSerieBId));
        if (!serieB || !RegisteredCompetition(kValdoriaCupId) || !RegisteredCompetition(kValdoriaTrophyId))
            return false;
        auto* carried = CheckAllocation(new (std::nothrow) CSerieAToken);
        *token = carried;
        GetTeamsAtMatchday(&carried->order, MatchdayCount() - 1);
        // Copies are needed because the second phase clears relegated, and it should not depend on
        // Serie B still holding its promoted list by then.
        std::memcpy(carried->relegated, relegated, sizeof relegated);
        std::memcpy(carried->fromSerieB, serieB->promoted, sizeof carried->fromSerieB);
        // A place never decided enters nobody.
        const auto enter = [](EEuropeanEntry entry, uint16_t club) {
            if (club)
                EnterForEurope(entry, club);
        };
        enter(EEuropeanEntry::kCupChampions, europeanCupPlaces[0]);
        enter(EEuropeanEntry::kCupChampions, europeanCupPlaces[1]);
        enter(EEuropeanEntry::kCupQualifiers, europeanCupPlaces[2]);
        enter(EEuropeanEntry::kCupQualifiers, europeanCupPlaces[3]);
        for (int i = 0; i < 3; ++i)
            enter(EEuropeanEntry::kTrophy, trophyPlaces[i]);
        // Unlike the two Valdoria competitions, a missing Inter Club competition does not stop the
        // change; only its entries are left out.
        if (RegisteredCompetition(kInterClubId)) {
            enter(EEuropeanEntry::kInterClubSecondRound, interClubPlaces[0]);
            enter(EEuropeanEntry::kInterClubThirdRound, interClubPlaces[1]);
        }
        holderPlace = 0;
        // While this flag stays set, the European stage would skip the assignment for the whole
        // next season.
        europeanPlacesAssigned = 0;
        return true;
    }
    auto* carried = static_cast<CSerieAToken*>(*token);
    if (!carried)
        return false;
    CLista<uint16_t>& order = carried->order;
    const int n = order.count;
    // Without its four relegated clubs the new list would lose clubs and
    // hold empty places: the season stays as it is.
    if (n < 5 || std::count(carried->relegated, carried->relegated + 4, 0) != 0)
        return false;
    // The relegated clubs leave; the others close up towards the front.
    for (int i = 0; i < n; ++i)
        if (IsOneOf(order.items[i], {carried->relegated[0], carried->relegated[1], carried->relegated[2],
                                     carried->relegated[3]}))
            order.items[i] = 0;
    // Each pass pulls the tail one step forward over a gap. With six clubs A B C D E F and B, D,
    // E, F relegated, A 0 C 0 0 0 becomes A C 0 0 0 0. The guard ends the loop if only zeros
    // remain to be pulled in.
    for (int i = 0; i <= n - 5; ++i)
        for (int guard = 0; order.items[i] == 0 && guard < n; ++guard) {
            std::move(order.items + i + 1, order.items + n, order.items + i);
            order.items[n - 1] = 0;
        }
    // The relegated clubs return to the last four slots as placeholders for the replacement below.
    // Where Serie B gives no club, the relegated one stays, so the list keeps its length without
    // empty places.
    for (int j = 0; j < 4; ++j)
        order.items[n - 4 + j] = carried->relegated[j];
    for (int j = 0; j < 4; ++j)
        if (carried->fromSerieB[j])
            std::replace(order.items, order.items + n, carried->relegated[j], carried->fromSerieB[j]);

    teamsSet = 0;
    // Clearing the first slot is enough to reopen CopyFirstEuropeanPlaces, which asks for both;
    // the other slots are written again at the next season's end.
    europeanCupPlaces[0] = 0;
    champion = runnerUp = 0;
    std::memset(trophyPlaces, 0, sizeof trophyPlaces);
    std::memset(relegated, 0, sizeof relegated);
    titleDecided = 0;
    trophyPlacesLeft = 0;
    FreeDeciders(kMaxDeciders);
    if (!SeedNextSeason(order))
        return false;
    // The list passed to SeedNextSeason lives inside the token, so it can be freed only now; the
    // null pointer keeps a repeated call from using it again.
    delete carried;
    *token = nullptr;
    return true;
}
