// What the rest of the game asks the Valdoria Trophy: round names, a club's
// match and dates, statuses and statistics, and the cup's pictures. Nothing
// here changes the cup but the record it hands out.
#include <iterator>

#include "manager/competitions/engine/CupDraw.h"
#include "manager/competitions/europe_special/ValdoriaTrophy.h"

namespace {

constexpr int kFinal = 6;
constexpr int kValdoriaTrophyRoundDateCount = 13;

constexpr const char* kValdoriaTrophyStatusTexts[] = {"Champion",  "Runner-up", "Semifinalist", "Qtr. Finals",
                                        "5th Round", "2nd Round", "1st Round"};
// Status of a club whose furthest stage list is s.
constexpr int kStatusOfStage[kTrophyStages] = {6, 5, 5, 5, 3, 2, 1};
// Before round one there is nothing to tell: every club stands at its start.
constexpr int kStatusNotStarted = 6;

} // namespace

bool CValdoriaTrophy::StageHolds(int s, uint16_t team) const { return team != 0 && ContainsId(stageTeams[s], team); }

bool CValdoriaTrophy::IsStageFull(int s) const
{
    const CLista<uint16_t>& teams = stageTeams[s];
    for (int i = 0; i < teams.count; ++i)
        if (teams.items[i] == 0)
            return false;
    return teams.count > 0;
}

int CValdoriaTrophy::LastStageSearched() const { return stage == kTrophyFinished ? kFinal : int(stage); }

char* CValdoriaTrophy::GetRoundName(uint16_t group, const CGameDate* date, char* buffer, uint32_t size) const
{
    if (group != 0 || !date || !IsSetDate(*date))
        return nullptr;
    for (int s = 0; s < kTrophyStages; ++s)
        if (firstLegDates[s] == *date)
            return CopyText(TrophyRoundLabel(s, false), buffer, size);
    for (int s = 0; s < kFinal; ++s)
        if (secondLegDates[s] == *date)
            return CopyText(TrophyRoundLabel(s, true), buffer, size);
    // A day without a match has no round name.
    return nullptr;
}

bool CValdoriaTrophy::FindTeamMatch(CMatchRecord** match, const CGameDate* date, uint16_t team, char* roundName,
                                    uint32_t size)
{
    if (!date || !match)
        return false;
    bool found = false;
    lookupMatch = matchLog.Find(*date, team, roundName, size, found);
    *match = found ? &lookupMatch : nullptr;
    if (!found)
        return false;
    // A past match is answered with its played record.
    if (*date < gCurrentDate && HasRounds()) {
        for (int s = 0; s < kTrophyStages; ++s) {
            CLista<CMatchRecord>& matches = stageMatches[s];
            const bool firstLeg = firstLegDates[s] == *date;
            const bool secondLeg = s != kFinal && secondLegDates[s] == *date;
            if (!firstLeg && !secondLeg)
                continue;
            for (int i = firstLeg ? 0 : matches.count / 2; i < matches.count; ++i)
                if (matches.items[i].homeTeam == team || matches.items[i].awayTeam == team) {
                    *match = &matches.items[i];
                    return true;
                }
        }
    }
    return true;
}

bool CValdoriaTrophy::PlaysOnDate(const CGameDate* date, uint16_t team)
{
    if (!date || !HasRounds())
        return false;
    const auto onStageDate = [&](int s) {
        return *date == firstLegDates[s] || (IsSetDate(secondLegDates[s]) && *date == secondLegDates[s]);
    };
    if (stage == kTrophyNotStarted)
        return onStageDate(0) && StageHolds(0, team);
    for (int s = 0; s < kTrophyStages; ++s)
        if (IsStageFull(s) && StageHolds(s, team) && onStageDate(s))
            return true;
    return false;
}

bool CValdoriaTrophy::IsMatchDate(CGameDate date) const
{
    if (!IsSetDate(date))
        return false;
    for (int s = 0; s < kTrophyStages; ++s)
        if (date == firstLegDates[s] || date == secondLegDates[s])
            return true;
    return false;
}

int CValdoriaTrophy::GetRoundDateCount() const { return kValdoriaTrophyRoundDateCount; }

CGameDate* CValdoriaTrophy::GetRoundDate(int index)
{
    if (index < 0 || index >= kValdoriaTrophyRoundDateCount)
        return nullptr;
    return index % 2 == 0 ? &firstLegDates[index / 2] : &secondLegDates[index / 2];
}

int CValdoriaTrophy::GetTeamStatus(uint16_t team)
{
    if (stage == kTrophyNotStarted)
        return kStatusNotStarted;
    if (stage == kTrophyFinished && team == champion)
        return 0;
    const int last = LastStageSearched();
    int furthest = last + 1;
    for (int s = 0; s <= last && s < kTrophyStages; ++s)
        if (StageHolds(s, team))
            furthest = s;
    return furthest < kTrophyStages ? kStatusOfStage[furthest] : 0;
}

const char* CValdoriaTrophy::GetStatusText(int status) const
{
    return status >= 0 && status < int(std::size(kValdoriaTrophyStatusTexts)) ? kValdoriaTrophyStatusTexts[status] : nullptr;
}

CScoreTally CValdoriaTrophy::Count(uint16_t team) const
{
    CScoreTally tally;
    if (stage == kTrophyNotStarted)
        return tally;
    // The final's unused second record has no clubs and counts for nothing.
    // Each match counts on the day it is played, not once its whole round is.
    for (int s = 0; s <= LastStageSearched() && s < kTrophyStages; ++s)
        TallyByWinner(stageMatches[s], team, tally);
    return tally;
}

int CValdoriaTrophy::GetRoundReached(uint16_t team)
{
    int rounds = 0;
    for (int s = 1; s < kTrophyStages; ++s)
        for (int i = 0; i < stageTeams[s].count; ++i)
            rounds += team != 0 && stageTeams[s].items[i] == team;
    return rounds;
}

void CValdoriaTrophy::AppendStatus(char* text, uint32_t, uint32_t)
{
    if (!text)
        return;
    for (int round = 1; round <= 4; ++round)
        if (statusRound == 128u >> round)
            AppendStatusTag(text, "RONDA", round);
}
