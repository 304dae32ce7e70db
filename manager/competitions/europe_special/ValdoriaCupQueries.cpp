// What the rest of the game asks the Valdoria Cup: round names, a club's match
// and dates, statuses and statistics, and the cup's pictures. Nothing here
// changes the cup.
#include <iterator>

#include "manager/competitions/engine/CupDraw.h"
#include "manager/competitions/europe_special/EuropeanCupRules.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"

namespace {

// Two qualifying rounds of two legs (4), two group stages of six matchdays (12), quarter- and
// semi-finals of two legs (4) and the final (1) make 21. GetRoundDate's index ranges must add up
// to the same number.
constexpr int kRoundDateCount = 21;
constexpr int kValdoriaCupFinalStage = 6;

// Per stage, first leg (or single date) and second leg.
constexpr const char* kRoundNames[kValdoriaStages][2] = {
    {"1st Round 1st Leg", "1st Round 2nd Leg"},   {"2nd Round 1st Leg", "2nd Round 2nd Leg"},
    {"Grp.Stage", "Grp.Stage"},                   {"2nd Grp.Stg.", "2nd Grp.Stg."},
    {"Qtr Finals 1st Leg", "Qtr Finals 2nd Leg"}, {"Semifinals 1st Leg", "Semifinals 2nd Leg"},
    {"Final", "Final"},
};
// A club's own match names count the qualifying rounds as the second and third.
constexpr const char* kMatchNames[kValdoriaStages][2] = {
    {"2nd Round 1st Leg", "2nd Round 2nd Leg"},   {"3rd Round 1st Leg", "3rd Round 2nd Leg"},
    {"Grp.Stage", "Grp.Stage"},                   {"2nd Grp.Stg.", "2nd Grp.Stg."},
    {"Qtr Finals 1st Leg", "Qtr Finals 2nd Leg"}, {"Semifinals 1st Leg", "Semifinals 2nd Leg"},
    {"Final", "Final"},
};
constexpr const char kGroupStageName[] = "Grp.Stage";
constexpr const char kSecondGroupStageName[] = "2nd Grp.Stg.";
constexpr const char kSecondRoundPlaceholder[] = "2nd Round";

// Indexed by the status code, 0 being the best. GetTeamStatus finds the code through the table
// below: a club last listed in stage 4 gets code 3, "Qtr. Finals".
constexpr const char* kValdoriaCupStatusTexts[] = {"Champion",   "Runner-up", "Semifinalist", "Qtr. Finals",
                                        "5th Round", "2nd Round", "1st Round"};
// Status of a club whose furthest stage list is k (7: beyond every list). The
// second group stage reads "5th Round", between the first group stage and the
// quarter-finals, as the codes rank them.
constexpr int kStatusOfFurthestStage[8] = {6, 5, 5, 4, 3, 2, 1, 6};

bool IsOneOf(const CGameDate& date, const CGameDate* dates, int n)
{
    for (int i = 0; i < n; ++i)
        if (dates[i] == date)
            return true;
    return false;
}

} // namespace

bool CValdoriaCup::StageListHolds(int s, uint16_t team) const { return ContainsId(stageTeams[s], team); }

// One empty place makes the stage not full, and so does an empty list. The match queries use this
// to pass over a knock-out stage whose clubs are not all known yet.
bool CValdoriaCup::IsStageFull(int s) const
{
    const CLista<uint16_t>& teams = stageTeams[s];
    for (int i = 0; i < teams.count; ++i)
        if (teams.items[i] == 0)
            return false;
    return teams.count > 0;
}

char* CValdoriaCup::GetRoundName(uint16_t group, const CGameDate* date, char* buffer, uint32_t size) const
{
    if (group != 0 || !date)
        return nullptr;
    const char* name = nullptr;
    // Group days are tried first and so win over a knock-out leg on the same date. Each matchday
    // also names the following day, since half of the groups play then.
    for (int d = 0; d < kValdoriaGroupMatchdays && !name; ++d) {
        if (firstGroupDates[d] == *date || DayAfter(firstGroupDates[d]) == *date)
            name = kGroupStageName;
        else if (secondGroupDates[d] == *date || DayAfter(secondGroupDates[d]) == *date)
            name = kSecondGroupStageName;
    }
    // When two stages share a date, the later one names it.
    for (int later = kValdoriaStages - 1; later >= 0 && !name; --later)
        if (later != 2 && IsSetDate(firstLegDates[later]) && firstLegDates[later] == *date)
            name = kRoundNames[later][0];
    // Second legs are looked at only when no stage has a first leg on this date, so a first leg
    // names a shared day even against a later stage's return leg.
    for (int later = kValdoriaStages - 1; later >= 0 && !name; --later)
        if (later != 2 && IsSetDate(secondLegDates[later]) && secondLegDates[later] == *date)
            name = kRoundNames[later][1];
    // A day without a match has no round name.
    return name ? CopyText(name, buffer, size) : nullptr;
}

bool CValdoriaCup::FindGroupMatch(int s, int matchday, uint16_t team, CMatchRecord** match)
{
    CLista<CMatchRecord>& matches = stageMatches[s];
    // Each group has 12 records, so a step of 12 visits the same matchday in the next group.
    // Matchday 3 looks at records 6 and 7, then 18 and 19, and in the first group stage ends with
    // 90 and 91.
    for (int index = 2 * matchday; index + 1 < matches.count; index += 12)
        for (int k = 0; k < 2; ++k) {
            CMatchRecord& record = matches.items[index + k];
            if (record.homeTeam == team || record.awayTeam == team) {
                *match = &record;
                return true;
            }
        }
    *match = nullptr;
    return false;
}

// Finds the club's match on a day and the name of its round. The answer can be a name with a null
// match, when the club is due to play but its opponent is not drawn yet, so callers must not take
// success to mean that there is a record.
bool CValdoriaCup::FindTeamMatch(CMatchRecord** match, const CGameDate* date, uint16_t team, char* roundName,
                                 uint32_t size)
{
    if (!date || !TakesPart(team))
        return false;
    const CGameDate& day = *date;
    const bool beforeGroups = stage == 0 || stage == 1;
    const bool groupEntrant = ContainsId(groupStageEntrants, team);
    const bool secondRoundEntrant = ContainsId(secondRoundEntrants, team);
    // Names a day for a club that enters later and is not in a drawn stage yet. It looks at the
    // entrant lists alone, which is all there is to go by before the cup starts.
    const auto placeholder = [&]() -> const char* {
        if (IsOneOf(day, firstGroupDates, kValdoriaGroupMatchdays) && groupEntrant)
            return kGroupStageName;
        if ((day == firstLegDates[1] || day == secondLegDates[1]) && secondRoundEntrant)
            return kSecondRoundPlaceholder;
        return nullptr;
    };
    if (stage == kValdoriaNotStarted) {
        const char* name = placeholder();
        return name ? AnswerRoundName(match, nullptr, roundName, size, name) : false;
    }
    if (!HasRounds())
        return false;

    const int firstGroup = firstGroups.FindTeamGroup(team);
    const int secondGroup = secondGroups.FindTeamGroup(team);
    // A finished cup, stage 8, passes both tests, so its group matches can still be found. "Not
    // started" is 7 and would pass as well, which is why it has to be dealt with above.
    const bool fromFirstStage = stage >= 2;
    const bool fromSecondStage = stage >= 3;
    // Stages are tried from the first to the last and the first hit answers, so a club listed in
    // two stages that share a date gets the earlier one, the reverse of GetRoundName.
    for (int s = 0; s < kValdoriaStages; ++s) {
        if (s == 3)
            continue; // the group search of stage 2 covers both stages
        if (s == 2) {
            for (int d = 0; d < kValdoriaGroupMatchdays; ++d) {
                CMatchRecord* found = nullptr;
                // Group numbers count from 1 here. Once the first group stage is drawn, groups 1-4
                // play on the matchday's own date and 5-8 on the day after. Before the draw a
                // direct entrant has no group, so the matchday's own date stands for its match.
                const bool early = fromFirstStage ? firstGroup >= 1 && firstGroup <= 4 && day == firstGroupDates[d]
                                                  : beforeGroups && groupEntrant && day == firstGroupDates[d];
                if (early) {
                    FindGroupMatch(2, d, team, &found);
                    return AnswerRoundName(match, found, roundName, size, kGroupStageName);
                }
                // The second group stage is split in the same way, with groups 1-2 on the date
                // itself and groups 3-4 a day later.
                if (fromSecondStage && secondGroup >= 1 && secondGroup <= 2 && day == secondGroupDates[d]) {
                    FindGroupMatch(3, d, team, &found);
                    return AnswerRoundName(match, found, roundName, size, kSecondGroupStageName);
                }
                if (fromFirstStage && firstGroup >= 5 && firstGroup <= 8 && day == DayAfter(firstGroupDates[d])) {
                    FindGroupMatch(2, d, team, &found);
                    return AnswerRoundName(match, found, roundName, size, kGroupStageName);
                }
                if (fromSecondStage && secondGroup >= 3 && secondGroup <= 4 &&
                    day == DayAfter(secondGroupDates[d])) {
                    FindGroupMatch(3, d, team, &found);
                    return AnswerRoundName(match, found, roundName, size, kSecondGroupStageName);
                }
            }
            continue;
        }
        if (!IsStageFull(s) || !StageListHolds(s, team))
            continue;
        CLista<CMatchRecord>& matches = stageMatches[s];
        // The final has a single record, and halving 1 would give 0 and search nothing, so it
        // takes the whole list. In the second round 32 records give 16: first legs are 0-15 and
        // return legs 16-31.
        const int half = s == kValdoriaCupFinalStage ? matches.count : matches.count / 2;
        int from = 0;
        int leg = 0;
        if (day == firstLegDates[s]) {
            from = 0;
        } else if (IsSetDate(secondLegDates[s]) && day == secondLegDates[s]) {
            // Moving the start by half a list picks the return leg, where the club's home and away
            // sides are exchanged.
            from = half;
            leg = 1;
        } else {
            continue;
        }
        CMatchRecord* found = nullptr;
        for (int i = from; i < from + half && i < matches.count && !found; ++i)
            if (matches.items[i].homeTeam == team || matches.items[i].awayTeam == team)
                found = &matches.items[i];
        return AnswerRoundName(match, found, roundName, size, kMatchNames[s][leg]);
    }
    // A second-round entrant gets here when its stage still has an empty place and was passed over
    // above. Direct group entrants have already been answered inside the loop.
    if (stage == 1) {
        const char* name = placeholder();
        if (name)
            return AnswerRoundName(match, nullptr, roundName, size, name);
    }
    return false;
}

bool CValdoriaCup::PlaysOnDate(const CGameDate* date, uint16_t team)
{
    if (!date)
        return false;
    const CGameDate& day = *date;
    const bool groupDay = IsOneOf(day, firstGroupDates, kValdoriaGroupMatchdays);
    const bool secondRoundDay = day == firstLegDates[1] || day == secondLegDates[1];
    // No stage has been drawn yet, so only the entrant lists can tell who will play.
    if (stage == kValdoriaNotStarted)
        return (groupDay && ContainsId(groupStageEntrants, team)) ||
               (secondRoundDay && ContainsId(secondRoundEntrants, team));
    if (!HasRounds())
        return false;
    for (int s = 0; s < kValdoriaStages; ++s) {
        if (!IsStageFull(s) || !StageListHolds(s, team))
            continue;
        // The two group stages go by their matchday lists, the others by their leg dates. The
        // second leg counts only if it is set; otherwise an unset day could equal the unset date
        // of a stage without one.
        if (s == 2 ? groupDay
                   : s == 3 ? IsOneOf(day, secondGroupDates, kValdoriaGroupMatchdays)
                            : day == firstLegDates[s] || (IsSetDate(secondLegDates[s]) && day == secondLegDates[s]))
            return true;
    }
    // DrawFirstGroupStage copies the direct entrants into the stage list only on the first
    // matchday. Until then the loop cannot find them there, so their own list is asked.
    return stage == 1 && groupDay && ContainsId(groupStageEntrants, team);
}

bool CValdoriaCup::IsMatchDate(CGameDate date) const
{
    // These are the two-legged stages. Answering with IsSetDate rather than true keeps an unset
    // date from counting as a match day when it equals a leg that is unset too.
    for (int s : {0, 1, 4, 5})
        if (date == firstLegDates[s] || date == secondLegDates[s])
            return IsSetDate(date);
    if (IsSetDate(date) && date == firstLegDates[kValdoriaCupFinalStage])
        return true;
    // A group matchday is played over two days.
    for (int d = 0; d < kValdoriaGroupMatchdays; ++d)
        if (date == firstGroupDates[d] || date == DayAfter(firstGroupDates[d]) || date == secondGroupDates[d] ||
            date == DayAfter(secondGroupDates[d]))
            return true;
    return false;
}

int CValdoriaCup::GetRoundDateCount() const { return kRoundDateCount; }

// Numbers the dates stage by stage: 0-3 qualifying legs, 4-9 and 10-15 the group matchdays, 16-19
// quarter- and semi-final legs, 20 the final. The pointer leads into the cup itself, so a write
// through it moves the round.
CGameDate* CValdoriaCup::GetRoundDate(int index)
{
    if (index < 0 || index >= kRoundDateCount)
        return nullptr;
    if (index < 4)
        return index % 2 == 0 ? &firstLegDates[index / 2] : &secondLegDates[index / 2];
    if (index < 10)
        return &firstGroupDates[index - 4];
    if (index < 16)
        return &secondGroupDates[index - 10];
    if (index < 20) {
        // Index 19 gives 4 + 3 / 2 = 5, the semi-finals, and being odd means the second leg. The
        // even and odd test works because the range starts at an even index.
        const int s = 4 + (index - 16) / 2;
        return index % 2 == 0 ? &firstLegDates[s] : &secondLegDates[s];
    }
    return &firstLegDates[kValdoriaCupFinalStage];
}

int CValdoriaCup::GetTeamStatus(uint16_t team)
{
    if (stage == kValdoriaNotStarted)
        return 4;
    if (stage == kValdoriaFinished && team == champion)
        return 0;
    // Stage 8 is brought down to 6, so the last + 1 used below is at most 7, the final entry of
    // kStatusOfFurthestStage.
    const int last = stage == kValdoriaFinished ? kValdoriaCupFinalStage : int(stage);
    int furthest = -1;
    // The last hit wins, so a club in several lists is judged by its latest stage. A finalist gets
    // index 6 and code 1, "Runner-up"; after the final the champion has already been answered with
    // 0.
    for (int s = 0; s <= last && s < kValdoriaStages; ++s)
        if (StageListHolds(s, team))
            furthest = s;
    // A club in none of the lists so far still needs an index: with the cup finished it gets 7,
    // which reads as code 6, "1st Round".
    if (furthest < 0)
        furthest = stage == 1 ? 1 : last + 1;
    return kStatusOfFurthestStage[furthest];
}

const char* CValdoriaCup::GetStatusText(int status) const
{
    return status >= 0 && status < int(std::size(kValdoriaCupStatusTexts)) ? kValdoriaCupStatusTexts[status] : nullptr;
}

CScoreTally CValdoriaCup::Count(uint16_t team) const
{
    CScoreTally tally;
    if (stage == kValdoriaNotStarted)
        return tally;
    // Only stages up to the current one are tallied; a finished cup counts through the final.
    const int last = stage == kValdoriaFinished ? kValdoriaCupFinalStage : int(stage);
    // Each match counts on the day it is played, not once its whole round is.
    for (int s = 0; s <= last && s < kValdoriaStages; ++s)
        TallyByWinner(stageMatches[s], team, tally);
    return tally;
}

// Counts the lists from the second round on that hold the club, which is not the same as a stage
// number. A quarter-finalist that came in at the second round is in lists 1-4 and gets 4; one that
// came in at the group stage gets 3. A club seen only in the first round gets 0.
int CValdoriaCup::GetRoundReached(uint16_t team)
{
    int rounds = 0;
    for (int s = 1; s < kValdoriaStages; ++s)
        for (int i = 0; i < stageTeams[s].count; ++i)
            rounds += stageTeams[s].items[i] == team;
    return rounds;
}

// The two numbers passed in are ignored; the text depends on statusRound and statusMatchday alone,
// so these must be set before the call.
void CValdoriaCup::AppendStatus(char* text, uint32_t, uint32_t)
{
    if (!text)
        return;
    switch (statusRound) {
    case 0:
    case 1:
        // The tag's number counts from 1: round 0 appends 1 and round 1 appends 2.
        AppendStatusTag(text, "RONDA_PREVIA", int(statusRound) + 1);
        break;
    case 2:
    case 3:
        // Rounds 2 and 3 become group stages 1 and 2, followed by the matchday as it is stored.
        // Later rounds append nothing.
        AppendStatusTag(text, "LIGUILLA", int(statusRound) - 1);
        AppendStatusTag(text, "JORNADA", int(statusMatchday));
        break;
    default:
        break;
    }
}
