/*
 * Turns one player's part in the current match into a summary, and adds summaries up into
 * statistic lines. Fill reads the match record and the player's counters; BuildFromSummaries then
 * picks summaries by team and mode, while AddMatch takes a single one. Both pass through
 * AddCounts, so the plain totals follow the same rules, and each settles morale and titles in its
 * own way. Add merges two finished lines. The current match, the team table and the competition
 * registry are shared globals, so Fill needs the match still loaded.
 */
#include "manager/database/PlayerMatchSummary.h"

#include <initializer_list>
#include <new>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "pxlkit/core/PxlException.h"

namespace {

// Summary flags set when a match counter is exactly 1.
struct CounterFlag {
    int counter;
    uint16_t flag;
};
constexpr CounterFlag kCounterFlags[] = {
    {kStatTookPart, kSummaryPlayed},      {kStatManOfMatch, kSummaryManOfMatch}, {kStatStraightRed, kSummaryStraightRed},
    {kStatDismissals, kSummarySentOff}, {15, kSummaryCounter15},            {16, kSummaryCounter16},
};

// Summary counter i holds match counter 5 + i, so counters[7] is match counter 12, which AddCounts
// adds to the yellow cards.
constexpr int kFirstSummaryCounter = 5;

bool ModeTakes(int mode, const CPlayerMatchSummary& s)
{
    switch (mode) {
    case 0: return (s.flags & kSummaryLeague) != 0;
    case 1: return (s.flags & kSummaryLeague) == 0;
    case 2: return true;
    default: return false;
    }
}

// Gives 1 or 0 rather than the masked bits: a flag such as 0x0100 would become 0 when cut to the
// byte totals.
uint8_t Flag(const CPlayerMatchSummary& s, uint16_t flag)
{
    return (s.flags & flag) ? 1 : 0;
}

} // namespace

int GoalPeriod(int minute)
{
    // Minute 15 gives 14 / 15 = 0, minute 16 gives 1 and minute 90 gives 5. Minute 120 gives 7,
    // which the cap turns into 6. Minute 0 also lands in period 0, as the division rounds toward
    // zero.
    const int period = (minute - 1) / 15;
    return period > 6 ? 6 : period;
}

void CPlayerMatchSummary::Clear()
{
    // The destructor comes through here too; nulling the pointer lets Clear run again without a
    // second delete, and goalCount drops to 0 with it so that no loop reads the freed places.
    delete[] goalMinutes;
    goalMinutes = nullptr;
    flags = competition = team = opponent = 0;
    goalCount = morale = leagueStanding = minutes = actions = 0;
    for (uint8_t& c : counters)
        c = 0;
    goalsFor = goalsAgainst = 0;
}

// Expects a freshly made or cleared summary: flags are only added, and goalMinutes is assigned
// without freeing an earlier array. gCurrentMatch is read without a null test.
void CPlayerMatchSummary::Fill(const CPlayer& player, const CPlayerMatchStats& entry, int standing)
{
    const CMatchRecord& m = *gCurrentMatch;
    const int32_t* c = entry.counters;
    for (const CounterFlag& f : kCounterFlags)
        if (c[f.counter] == 1)
            flags |= f.flag;
    minutes = static_cast<uint8_t>(c[kStatMinutes]);
    actions = static_cast<uint8_t>(c[kStatActions]);
    for (int i = 0; i < kSummaryCounters; ++i)
        counters[i] = static_cast<uint8_t>(c[kFirstSummaryCounter + i]);

    team = player.teamId;
    const bool home = m.homeTeam == team;
    opponent = home ? m.awayTeam : m.homeTeam;
    competition = static_cast<uint16_t>(gCurrentCompetitionId ? *gCurrentCompetitionId : 0);
    if (m.contextBits & kContextLeague)
        flags |= kSummaryLeague;

    morale = static_cast<uint8_t>(player.GetMorale());
    leagueStanding = static_cast<uint8_t>(standing);

    const uint8_t goals = static_cast<uint8_t>(c[kStatGoals]);
    if (c[kStatGoals] != 0) {
        goalCount = goals;
        if (goals) {
            // The places start at zero, so a goal with no matching event keeps minute 0. The
            // non-throwing new lets a failed allocation surface as the library's own exception.
            goalMinutes = new (std::nothrow) uint8_t[goals]();
            if (!goalMinutes)
                throw CPxlException("", kPxlErrorOutOfMemory);
        }
        // Events are taken in their stored order, and the filled < goals test keeps the writes
        // inside the array when the match holds more events for this scorer than his counter says.
        int filled = 0;
        for (int i = 0; i < m.GetEventCount() && filled < goals; ++i)
            if (m.Events()[i].scorer == player.id)
                goalMinutes[filled++] = m.Events()[i].minute;
    }

    goalsFor = home ? m.homeGoals : m.awayGoals;
    goalsAgainst = home ? m.awayGoals : m.homeGoals;
    if (home)
        flags |= kSummaryHome;

    if (player.injury.weeksLeft)
        flags |= kSummaryInjured;
    if (player.lineupSlot > 11 && player.lineupSlot < m.substitutes + 11)
        flags |= kSummarySubstitute;
    if (player.status != 0)
        flags |= kSummaryStatus;

    if (m.contextBits & kContextFinal) {
        const int winner = m.GetWinner();
        // The away side is checked against the team as well, since home being false only says that
        // the team is not the home one.
        if ((home && winner == 1) || (!home && m.awayTeam == team && winner == 2))
            flags |= kSummaryFinalWon;
    }
}

// Adds on top of what the line holds. Titles, morale and the biggest scores are left to the
// callers, which treat them differently. Byte totals wrap past 255: 250 + 10 would leave 4.
void CPlayerStatLine::AddCounts(const CPlayerMatchSummary& s)
{
    minutes = static_cast<uint16_t>(minutes + s.minutes);
    actions = static_cast<uint16_t>(actions + s.actions);
    for (int i = 0; i < 7; ++i)
        counters[i] = static_cast<uint16_t>(counters[i] + s.counters[i]);
    yellowCards = static_cast<uint8_t>(yellowCards + s.counters[7]);
    matches = static_cast<uint8_t>(matches + Flag(s, kSummaryPlayed));
    substituteMatches = static_cast<uint8_t>(substituteMatches + Flag(s, kSummarySubstitute));
    statusMatches = static_cast<uint8_t>(statusMatches + Flag(s, kSummaryStatus));
    injuredMatches = static_cast<uint8_t>(injuredMatches + Flag(s, kSummaryInjured));
    manOfMatch = static_cast<uint8_t>(manOfMatch + Flag(s, kSummaryManOfMatch));
    straightReds = static_cast<uint8_t>(straightReds + Flag(s, kSummaryStraightRed));
    sendingsOff = static_cast<uint8_t>(sendingsOff + Flag(s, kSummarySentOff));
    counter15Matches = static_cast<uint8_t>(counter15Matches + Flag(s, kSummaryCounter15));
    goals = static_cast<uint8_t>(goals + s.goalCount);
    for (int i = 0; i < s.goalCount; ++i)
        ++goalsByPeriod[GoalPeriod(s.goalMinutes[i])];
    teamGoalsFor = static_cast<uint8_t>(teamGoalsFor + s.goalsFor);
    teamGoalsAgainst = static_cast<uint8_t>(teamGoalsAgainst + s.goalsAgainst);
    if (s.IsHome()) {
        goalsHome = static_cast<uint8_t>(goalsHome + s.goalCount);
        goalsAgainstHome = static_cast<uint8_t>(goalsAgainstHome + s.goalsAgainst);
    } else {
        goalsAway = static_cast<uint8_t>(goalsAway + s.goalCount);
        goalsAgainstAway = static_cast<uint8_t>(goalsAgainstAway + s.goalsAgainst);
    }
}

// Meant for a fresh line, as the counts are added to those already there, whereas titles, morale
// and league position are set anew.
void CPlayerStatLine::BuildFromSummaries(const CLista<CPlayerMatchSummary*>& list, uint16_t teamId, int mode)
{
    team = teamId;
    const CTeam* t = gTeamTable.FindById(teamId);
    CCompetition* league = nullptr;
    if (t) {
        league = gRegistry ? gRegistry->Find(t->leagueId) : nullptr;
        this->league = static_cast<uint16_t>(t->leagueId);
    }
    // A team whose league is not registered keeps season and position 0.
    if (league)
        season = static_cast<uint16_t>(league->GetFirstDate().year);

    uint32_t n = 0;
    uint32_t moraleSum = 0;
    for (int i = 0; i < list.count; ++i) {
        const CPlayerMatchSummary& s = *list.items[i];
        if (!ModeTakes(mode, s) || s.team != teamId)
            continue;
        ++n;
        moraleSum += s.morale;
        AddCounts(s);
        // Signed from the team's side: 3-1 gives 2 and 0-2 gives -2. The records start at 0-0, so
        // a draw enters neither, and an equal margin keeps the earlier score.
        const int d = s.goalsFor - s.goalsAgainst;
        CScore& win = s.IsHome() ? biggestHomeWin : biggestAwayWin;
        CScore& defeat = s.IsHome() ? biggestHomeDefeat : biggestAwayDefeat;
        if (d > win.first - win.second)
            win.Set(s.goalsFor, s.goalsAgainst);
        if (d < defeat.first - defeat.second)
            defeat.Set(s.goalsFor, s.goalsAgainst);
    }
    // The true mean over the n matches taken, 0 when none was.
    morale = static_cast<uint8_t>(n ? moraleSum / n : 0);

    // Counts the registered competitions whose champion is this team, whatever the mode and
    // whether or not the player has a summary there.
    titles = 0;
    if (gRegistry)
        for (int i = 0; i < gRegistry->Count(); ++i)
            if (gRegistry->items.items[i]->GetChampion() == teamId)
                ++titles;

    leaguePosition = 0;
    if (league && t->inLeague)
        leaguePosition = static_cast<uint8_t>(league->GetTeamPosition(teamId));
}

// Season, team, league and league position stay those of this line.
CPlayerStatLine& CPlayerStatLine::Add(const CPlayerStatLine& o)
{
    minutes = static_cast<uint16_t>(minutes + o.minutes);
    actions = static_cast<uint16_t>(actions + o.actions);
    matches = static_cast<uint8_t>(matches + o.matches);
    substituteMatches = static_cast<uint8_t>(substituteMatches + o.substituteMatches);
    statusMatches = static_cast<uint8_t>(statusMatches + o.statusMatches);
    injuredMatches = static_cast<uint8_t>(injuredMatches + o.injuredMatches);
    manOfMatch = static_cast<uint8_t>(manOfMatch + o.manOfMatch);
    goals = static_cast<uint8_t>(goals + o.goals);
    for (int i = 0; i < 7; ++i)
        counters[i] = static_cast<uint16_t>(counters[i] + o.counters[i]);
    yellowCards = static_cast<uint8_t>(yellowCards + o.yellowCards);
    straightReds = static_cast<uint8_t>(straightReds + o.straightReds);
    sendingsOff = static_cast<uint8_t>(sendingsOff + o.sendingsOff);
    counter15Matches = static_cast<uint8_t>(counter15Matches + o.counter15Matches);
    titles = static_cast<uint8_t>(titles + o.titles);
    for (int i = 0; i < kGoalPeriods; ++i)
        goalsByPeriod[i] = static_cast<uint8_t>(goalsByPeriod[i] + o.goalsByPeriod[i]);
    teamGoalsFor = static_cast<uint8_t>(teamGoalsFor + o.teamGoalsFor);
    teamGoalsAgainst = static_cast<uint8_t>(teamGoalsAgainst + o.teamGoalsAgainst);
    goalsHome = static_cast<uint8_t>(goalsHome + o.goalsHome);
    goalsAway = static_cast<uint8_t>(goalsAway + o.goalsAway);
    goalsAgainstHome = static_cast<uint8_t>(goalsAgainstHome + o.goalsAgainstHome);
    goalsAgainstAway = static_cast<uint8_t>(goalsAgainstAway + o.goalsAgainstAway);
    // Margins are unsigned distances, so one test serves wins and defeats alike: 0-3 replaces 1-2
    // because 3 > 1.
    for (auto score : {&CPlayerStatLine::biggestHomeWin, &CPlayerStatLine::biggestAwayWin,
                       &CPlayerStatLine::biggestHomeDefeat, &CPlayerStatLine::biggestAwayDefeat})
        if ((o.*score).GetMargin() > (this->*score).GetMargin())
            this->*score = o.*score;
    // Both lines weigh the same however many matches they cover: 60 and 80 give 70.
    morale = static_cast<uint8_t>((morale + o.morale) / 2);
    return *this;
}

CPlayerStatLine& CPlayerStatLine::AddMatch(const CPlayerMatchSummary& s)
{
    AddCounts(s);
    // Here a title comes from the summary's won final, not from the registry.
    if (s.flags & kSummaryFinalWon)
        titles = static_cast<uint8_t>(titles + 1);
    // Each new match weighs half, so order matters: 60 followed by 80 and 90 goes to 70, then 80.
    morale = static_cast<uint8_t>((morale + s.morale) / 2);
    return *this;
}
