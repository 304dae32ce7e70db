// What the four English leagues share at the end of a season: the final
// table, the date rule and the deciding matches, and the two phases of the
// exchange of clubs between neighbouring leagues.
#include <algorithm>
#include <new>

#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/england_italy/EnglishLeagueBase.h"

namespace {

constexpr int32_t kSeasonEndGateLevel = 50;
constexpr int32_t kSeasonEndMatchKind = 5;
constexpr uint32_t kDeciderContextBits = 0x48;
constexpr int kTuesday = 2;
constexpr int kFriday = 5;
// Every club is free again within days; a search this long means dates no
// calendar holds, and it stops there rather than hang.
constexpr int kLongestDateSearch = 3 * 366;

// Linear search that gives the first position of the club, or -1 when the list does not hold it.
// FinishExchange relies on the position, not just on the yes or no.
int IndexIn(const CLista<uint16_t>& list, uint16_t team)
{
    for (int i = 0; i < list.count; ++i)
        if (list.items[i] == team)
            return i;
    return -1;
}

// A club needs both the day and the day after it free, so one engagement on Wednesday also rules
// out the Tuesday before. Without a registry no club counts as busy, and the date search then
// takes the first Tuesday or Friday it meets.
bool IsBusy(const CGameDate& day, std::initializer_list<uint16_t> clubs)
{
    if (!gRegistry)
        return false;
    CGameDate next = day;
    next.NextDay();
    for (uint16_t club : clubs)
        if (gRegistry->IsTeamBusy(&day, club) || gRegistry->IsTeamBusy(&next, club))
            return true;
    return false;
}

} // namespace

// The table holds pointers into this league's own matches, so it must be dropped before the match
// list is resized or freed. Null means that the lists disagree in size or that the standings could
// not be filled or sorted.
std::unique_ptr<CEnglishFinalTable> CEnglishLeagueBase::BuildFinalTable()
{
    // Fill and Sort get bare arrays without lengths, so the list sizes have to be proved here
    // first.
    if (matches.count != matchCount || teams.count != teamCount || drawKeys.count != teamCount || teamCount < 2)
        return nullptr;
    auto table = std::make_unique<CEnglishFinalTable>(teamCount, static_cast<uint16_t>(matches.count));
    table->records.SetSize(matches.count);
    for (int i = 0; i < matches.count; ++i)
        table->records.items[i] = &matches.items[i];
    // The order starts as the plain team list; Sort is then handed this same array to work on.
    table->order = teams;
    table->standings.Fill(teams.items, drawKeys.items, table->records.items);
    if (!table->standings.IsFilled() || table->standings.GetTeamCount() != teamCount ||
        !table->standings.Sort(table->order.items) || table->order.count != teamCount)
        return nullptr;
    return table;
}

// The start day itself can be chosen. From a Wednesday the search passes Thursday and tests
// Friday; if a club is busy on Friday or Saturday, the next candidate is Tuesday, four days later.
// An invalid start comes back unchanged, and after 1098 days the day reached is returned whatever
// its weekday.
CGameDate CEnglishLeagueBase::FindFreeMidweekDate(CGameDate start, std::initializer_list<uint16_t> clubs)
{
    CGameDate day = start;
    if (!day.IsValid())
        return day;
    for (int searched = 0; searched < kLongestDateSearch; ++searched) {
        const int weekday = day.GetWeekdaySundayFirst();
        if ((weekday == kTuesday || weekday == kFriday) && !IsBusy(day, clubs))
            return day;
        day.NextDay();
    }
    return day;
}

// Both passes end in Play, but only the preparing one computes the gate and marks the context. The
// bits are added with OR, so what is already set in the global context stays.
void CEnglishLeagueBase::HandleExtraMatch(CMatchRecord& match, bool prepareOnly, uint32_t contextBits)
{
    if (prepareOnly) {
        match.ComputeGate(kSeasonEndGateLevel, -1, -1, -1);
        gMatchContext |= contextBits;
    }
    match.substitutes = kSeasonEndMatchKind;
    match.Play(true, prepareOnly);
}

// Any result other than 1 counts as an away win, a level match included, so this is only
// meaningful for a match that must produce a winner. LoserOf makes the same test, which keeps the
// two answers on opposite sides.
uint16_t CEnglishLeagueBase::WinnerOf(const CMatchRecord& match)
{
    return match.GetWinner() == 1 ? match.homeTeam : match.awayTeam;
}

uint16_t CEnglishLeagueBase::LoserOf(const CMatchRecord& match)
{
    return match.GetWinner() == 1 ? match.awayTeam : match.homeTeam;
}

// Moves one decider along, a step per call, with its state kept in the slot. If the table
// separates the clubs, the first preparing call answers at once with upper as better. If they are
// level, that call creates the match and its date, later calls wait for the date, and the playing
// pass reports winner and loser and empties the slot. An outcome with nothing set means there is
// nothing to do today.
CDeciderOutcome CEnglishLeagueBase::RunDecider(CDeciderSlot slot, CEnglishFinalTable& table, uint16_t upper,
                                               uint16_t lower, bool lowerAtHome, const CGameDate& date,
                                               bool prepareOnly, bool onItsDateOnly)
{
    CDeciderOutcome outcome;
    if (prepareOnly && slot.pending == 0) {
        if (!table.Level(upper, lower)) {
            outcome.better = upper;
            outcome.worse = lower;
            return outcome;
        }
        // A record without the pending flag is a state this method does not create. It stops here,
        // because allocating again would lose the pointer to the old record.
        if (slot.record) {
            outcome.stop = true;
            return outcome;
        }
        auto* match = CheckAllocation(new (std::nothrow) CMatchRecord);
        // The flag only decides who is named as the home side, since the ground is neutral either
        // way.
        match->homeTeam = lowerAtHome ? lower : upper;
        match->awayTeam = lowerAtHome ? upper : lower;
        match->venue = kNeutralVenue;
        match->extraTimeAllowed = true;
        match->decidingMatch = true;
        // Searched before the match is pending, so that it does not hold its own clubs.
        slot.date = FindFreeMidweekDate(date, {upper, lower});
        slot.record = match;
        slot.pending = 1;
    }
    // A decider that missed its date is played on the first day after it.
    if (slot.pending != 1 || (onItsDateOnly && date < slot.date))
        return outcome;
    // Pending without a record cannot be played. Clearing the flag lets a later preparing call
    // judge the two clubs afresh.
    if (!slot.record) {
        slot.pending = 0;
        outcome.stop = true;
        return outcome;
    }
    HandleExtraMatch(*slot.record, prepareOnly, kDeciderContextBits);
    outcome.handled = true;
    // Winner and loser must be read before DeleteDecider frees the record. The preparing pass
    // leaves the slot pending so that the playing pass still finds the match.
    if (!prepareOnly) {
        outcome.better = WinnerOf(*slot.record);
        outcome.worse = LoserOf(*slot.record);
        DeleteDecider(slot.record, slot.pending);
    }
    return outcome;
}

// --- the exchange ---------------------------------------------------------------

bool CEnglishLeagueBase::ExchangeParticipants(uint32_t, bool collect, void** token)
{
    if (!token)
        return false;
    // Collecting clears the token before anything else, so a league that gathers nothing leaves
    // null behind, and FinishExchange refuses a null token.
    if (!collect)
        return FinishExchange(token);
    *token = nullptr;
    return CollectExchange(token);
}

bool CEnglishLeagueBase::CollectExchange(void**) { return false; }

// The new exchange belongs to the token until FinishExchange deletes it. Weeks count from zero, so
// the last table of a season of 40 weeks is that of week 39.
CEnglishExchange* CEnglishLeagueBase::BeginExchange(void** token)
{
    auto* exchange = CheckAllocation(new (std::nothrow) CEnglishExchange);
    *token = exchange;
    GetStandingsAtWeek(&exchange->order, GetWeekCount() - 1);
    return exchange;
}

void CEnglishLeagueBase::ClearSeasonEnd() {}

// Second phase: puts the arriving clubs in the places of the leaving ones and renews the season
// with the same fixture pattern. All checks come before the first change to the league, and only
// success deletes the exchange and clears the token.
bool CEnglishLeagueBase::FinishExchange(void** token)
{
    auto* exchange = token ? static_cast<CEnglishExchange*>(*token) : nullptr;
    if (!exchange)
        return false;
    CLista<uint16_t>& order = exchange->order;
    // An arriving club takes the exact place of the one it replaces: with 20 leaving and 40
    // arriving, {10, 20, 30} becomes {10, 40, 30}. A pair with a zero on either side is skipped,
    // so no place is emptied.
    for (int k = 0; k < exchange->pairs; ++k)
        if (exchange->leaving[k] && exchange->arriving[k])
            std::replace(order.items, order.items + order.count, exchange->leaving[k], exchange->arriving[k]);

    // Every fixture's clubs must be found among the old clubs before anything
    // is replaced: a league left half renewed could not play its season.
    const CLista<uint16_t> old = alphabeticalTeams;
    if (order.count != teamCount || old.count != teamCount || matches.count != matchCount)
        return false;
    for (int i = 0; i < matches.count; ++i)
        if (IndexIn(old, matches.items[i].homeTeam) < 0 || IndexIn(old, matches.items[i].awayTeam) < 0)
            return false;

    // From here on the league is altered and no step can refuse any more.
    ClearSeasonEnd();
    champion = 0;
    runnerUp = 0;
    SetTeams(static_cast<uint16_t>(order.count), order.items);
    // Clubs are mapped by position: whoever stood at index a of the old alphabetical list hands
    // its fixtures to the club at index a of the new order. With old {11, 12, 13} and order {13,
    // 40, 11}, the match 11 against 13 becomes 13 against 11. The copy of the old list is needed
    // because SetTeams has already put in the new clubs.
    for (int i = 0; i < matches.count; ++i) {
        CMatchRecord& match = matches.items[i];
        const int a = IndexIn(old, match.homeTeam);
        const int b = IndexIn(old, match.awayTeam);
        // The assignment wipes last season's result together with the club numbers, so both
        // positions have to be looked up before it.
        match = CMatchRecord();
        match.homeTeam = order.items[a];
        match.awayTeam = order.items[b];
        match.venue = match.homeTeam;
    }
    // The dates stay; the weeks and matchdays are counted from them again.
    matchdayCount = kUnknownCount;
    matchdayDates.RemoveAll();
    BuildWeekList();
    delete exchange;
    *token = nullptr;
    return true;
}
