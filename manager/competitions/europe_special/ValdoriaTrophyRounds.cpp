// The Valdoria Trophy's rounds: the early calendar of draws, the last-eight
// and semi-final draws, the final, and the match days of its two passes.
#include <iterator>

#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/europe_special/EuropeanCupRules.h"
#include "manager/competitions/europe_special/SharedBodies.h"
#include "manager/competitions/europe_special/ValdoriaTrophy.h"
#include "manager/database/Team.h"

namespace {

// Stage numbers, counted from 0: the fifth round is stage 4, with 8 clubs in 4 ties.
constexpr int kFifthRound = 4;
constexpr int kSemiFinals = 5;
constexpr int kValdoriaTrophyFinal = 6;

// Round-one places of the intake lists.
constexpr int kWinnerPlaces = 3;
// Sixteen drop-outs and fifteen league entrants are the most that the two lists can bring into
// round one.
constexpr int kDropOutPlaces = 16;
constexpr int kLeaguePlaces = 15;
// In the first season the fixed list ends at place 79, so the sixteen drop-outs take 80-95. Later
// they take 65-80 and the fifteen league entrants 81-95; either way the last of the 96 places is
// reached exactly.
constexpr int kFirstSeasonDropOutPlace = 80;
constexpr int kLaterDropOutPlace = 65;
constexpr int kLaterLeaguePlace = 81;
constexpr int kLastListPlace = 79;
// Round three: the Valdoria Cup's group thirds in places 24-31.
constexpr int kThirdsPlace = 24;
// Places 24-31 are the last eight of round three's 32. The 24 winners of round two go into the
// places before them.
constexpr int kThirdsPlaces = 8;

// The clubs of places 7 and 8 of the last eight are kept apart and at home.
constexpr int kKeptApart[] = {6, 7};

// Prize money (pesetas) and its messages.
constexpr float kFifthRoundPrize = 325000000.0f;
constexpr float kValdoriaTrophySemiFinalPrize = 400000000.0f;
constexpr uint32_t kFifthRoundMessage = 1079;

// Match context bits of the cup's fixtures.

// Per stage, first leg and second leg.
constexpr const char* kRoundLabels[kTrophyStages][2] = {
    {"1st Round 1st Leg", "1st Round 2nd Leg"},  {"2nd Round 1st Leg", "2nd Round 2nd Leg"},
    {"3rd Round 1st Leg", "3rd Round 2nd Leg"},  {"4th Round 1st Leg", "4th Round 2nd Leg"},
    {"5th Round 1st Leg", "Round 5 2nd"},        {"Semifinals 1st Leg", "Semifinals 2nd Leg"},
    {"Final", ""},
};

// The date comes in by value, so the caller's round date stays as it was; n of 0 gives the same
// day back.
CGameDate DaysAfter(CGameDate date, int n)
{
    for (int i = 0; i < n; ++i)
        date.NextDay();
    return date;
}

CGameDate DaysBefore(CGameDate date, int n)
{
    for (int i = 0; i < n; ++i)
        date.PreviousDay();
    return date;
}

// Up to n ids from the head of the list into places first ...; places the
// list does not reach keep what they hold.
void CopyHead(const CLista<uint16_t>& from, int n, CLista<uint16_t>& to, int first)
{
    // Three limits stop the copy: the wanted number, the end of the source list and the end of the
    // places. A short list is therefore no error.
    for (int i = 0; i < n && i < from.count && first + i < to.count; ++i)
        to.items[first + i] = from.items[i];
}

} // namespace

// Null for a stage outside 0-6. The final has an empty label for its second leg, not null.
const char* TrophyRoundLabel(int stage, bool secondLeg)
{
    return stage >= 0 && stage < kTrophyStages ? kRoundLabels[stage][secondLeg ? 1 : 0] : nullptr;
}

// One log entry per real club, so that the match can be found from either side by date and team.
void CValdoriaTrophy::RecordMatch(const CMatchRecord& match, const CGameDate& date, int s, bool secondLeg)
{
    const char* label = TrophyRoundLabel(s, secondLeg);
    // An empty side plays nobody: it has no match to look up.
    for (uint16_t team : {match.homeTeam, match.awayTeam})
        if (team)
            matchLog.Add(date, team, label, match);
}

// Logs a whole drawn stage: the first half of the records under the first-leg date, the second
// half under the return date. The teams must already be in the records.
void CValdoriaTrophy::RecordStage(int s)
{
    CLista<CMatchRecord>& matches = stageMatches[s];
    const int half = matches.count / 2;
    for (int i = 0; i < half; ++i)
        RecordMatch(matches.items[i], firstLegDates[s], s, false);
    for (int i = half; i < matches.count; ++i)
        RecordMatch(matches.items[i], secondLegDates[s], s, true);
}

// Completes round one's places from the intake lists just before its draw. Whether this is the
// first season is read from the places themselves, not from a flag.
void CValdoriaTrophy::FillRoundOne()
{
    CLista<uint16_t>& places = stageTeams[0];
    // Place 79 is the last one the first season's fixed list fills, so a 0 there means a later
    // season.
    if (places.items[kLastListPlace] == 0) {
        CopyHead(cupDropOuts, kDropOutPlaces, places, kLaterDropOutPlace);
        // The league entrants come in all together or not at all: with 14 in the list, places
        // 81-95 keep what they hold.
        if (leagueEntrants.count >= kLeaguePlaces)
            CopyHead(leagueEntrants, kLeaguePlaces, places, kLaterLeaguePlace);
    } else {
        CopyHead(cupDropOuts, kDropOutPlaces, places, kFirstSeasonDropOutPlace);
    }
    // The Inter-club winners go over places 0-2 last, whatever club stood there.
    for (int i = 0; i < kWinnerPlaces && i < interClubWinners.count; ++i) {
        // A pool club that gives up its place no longer takes part.
        const uint16_t replaced = places.items[i];
        // A winner already standing in this place keeps its byte; otherwise the club that leaves
        // is cleared before the newcomer is marked.
        if (replaced && replaced != interClubWinners.items[i])
            teamBytes.Set(replaced, 0);
        // A 0 in the winners' list empties the place, and no byte is set for it.
        places.items[i] = interClubWinners.items[i];
        if (places.items[i])
            teamBytes.Set(places.items[i], 1);
    }
}

// Draws the stage after the current one, for rounds one to four. Nothing is shuffled here: place i
// meets place h + i, so the order of the places decides the ties.
void CValdoriaTrophy::DrawRound()
{
    // The stage still names the round just played, so the one to draw is the next: 0 before the
    // start, 3 while stage is 2. Later stages have their own draws and are turned away below.
    const int t = stage == kTrophyNotStarted ? 0 : int(stage) + 1;
    if (t < 0 || t > 3)
        return;
    const CLista<uint16_t>& teams = stageTeams[t];
    CLista<CMatchRecord>& matches = stageMatches[t];
    // With 96 clubs h is 48: place 0 is at home to place 48 in record 0, and record 48 holds the
    // return match at place 48's ground.
    const int h = teams.count / 2;
    for (int i = 0; i < h; ++i) {
        CMatchRecord& first = matches.items[i];
        first.homeTeam = teams.items[i];
        first.awayTeam = teams.items[h + i];
        // The venue is given as the home club's id, so it has to follow the exchange of sides in
        // the second record as well.
        first.venue = first.homeTeam;
        RecordMatch(first, firstLegDates[t], t, false);
        CMatchRecord& second = matches.items[h + i];
        second.homeTeam = teams.items[h + i];
        second.awayTeam = teams.items[i];
        second.venue = second.homeTeam;
        RecordMatch(second, secondLegDates[t], t, true);
    }
}

// Acts on exact dates: round one is drawn three days before its first leg, rounds two to four two
// days after the previous round's return leg. The stage test ties each date to its own round.
void CValdoriaTrophy::RunDrawSchedule(const CGameDate& date)
{
    const CGameDate roundOne = DaysBefore(firstLegDates[0], 3);
    if (stage == kTrophyNotStarted && date == roundOne) {
        FillRoundOne();
        DrawRound();
    } else if (stage == 0 && date == DaysAfter(secondLegDates[0], 2)) {
        // Round one is over, so its intake lists are emptied and can gather the next season's
        // clubs.
        cupDropOuts.RemoveAll();
        leagueEntrants.RemoveAll();
        DrawRound();
    } else if (stage == 1 && date == DaysAfter(secondLegDates[1], 2)) {
        // The thirds must be in place before the draw, which reads the places as they stand. With
        // 32 places h is 16, so places 24-31 visit the clubs of places 8-15 in the first leg.
        CopyHead(cupGroupThirds, kThirdsPlaces, stageTeams[2], kThirdsPlace);
        DrawRound();
    } else if (stage == 2 && date == DaysAfter(secondLegDates[2], 2)) {
        cupGroupThirds.RemoveAll();
        DrawRound();
    }
    // A round's stage begins on its first-leg day, before its matches.
    const int next = stage == kTrophyNotStarted ? 0 : int(stage) + 1;
    // next is at most 3 here because of the test on stage. The draw days leave stage alone, so
    // between draw and first leg it still names the round before.
    if ((stage == kTrophyNotStarted || stage <= 2) && date == firstLegDates[next])
        stage = uint32_t(next);
}

// The last eight are drawn on the morning of their first leg. A home team in record 0 means that
// the draw has been made.
void CValdoriaTrophy::DrawFifthRound(const CGameDate& date)
{
    CLista<CMatchRecord>& matches = stageMatches[kFifthRound];
    if (!(date == firstLegDates[kFifthRound]) || matches.items[0].homeTeam != 0)
        return;
    DealTiesKeepingApart(stageTeams[kFifthRound], matches, kKeptApart);
    // The log takes its clubs from the records, so this follows the deal.
    RecordStage(kFifthRound);
    ShowEuropeanDraw(*this, stageTeams[kFifthRound].count, &matches.items[0], &matches.items[matches.count / 2],
                     nullptr, "Qtr. Finals", false);
    // Setting the stage now lets the same PlayDay call go on to prepare this round's first leg.
    stage = kFifthRound;
}

// Runs on the first prepared day after the fifth round's return leg. The comparison is strict
// because the winners get their places only in the playing pass of that day.
void CValdoriaTrophy::DrawSemiFinals(const CGameDate& date)
{
    CLista<CMatchRecord>& matches = stageMatches[kSemiFinals];
    if (stage != kFifthRound || matches.items[0].homeTeam != 0 || !(secondLegDates[kFifthRound] < date))
        return;
    DealTiesAtRandom(stageTeams[kSemiFinals], matches);
    RecordStage(kSemiFinals);
    ShowEuropeanDraw(*this, stageTeams[kSemiFinals].count, &matches.items[0], &matches.items[matches.count / 2],
                     nullptr, "Semifinals", false);
    stage = kSemiFinals;
}

// Waits for the day after the semi-final return leg, as the semi-final draw does for its own
// round, and sets up record 0 once.
void CValdoriaTrophy::SetUpFinal(const CGameDate& date)
{
    CMatchRecord& final = stageMatches[kValdoriaTrophyFinal].items[0];
    if (stage != kSemiFinals || final.homeTeam != 0 || !(secondLegDates[kSemiFinals] < date))
        return;
    SetUpNeutralFinal(stageTeams[kValdoriaTrophyFinal], final);
    RecordMatch(final, firstLegDates[kValdoriaTrophyFinal], kValdoriaTrophyFinal, false);
    stage = kValdoriaTrophyFinal;
}

// --- the day -------------------------------------------------------------------

bool CValdoriaTrophy::PlayDay(const CGameDate* date, bool prepareOnly)
{
    // Nothing to do once finished, nor while the rounds are swapped out.
    if (stage == kTrophyFinished || !date || !HasRounds())
        return false;
    // Draws belong to the first pass. They come before the stage is looked at below, since each
    // may move it on, and a round may be drawn and prepared on the same day.
    if (prepareOnly) {
        RunDrawSchedule(*date);
        DrawFifthRound(*date);
        DrawSemiFinals(*date);
        SetUpFinal(*date);
    }
    if (stage == kTrophyNotStarted)
        return false;
    // The final has a single record and no return leg, so the halves used by PlayTieDay do not fit
    // it.
    if (stage == kValdoriaTrophyFinal) {
        PlayFinal(*date, prepareOnly);
        return false;
    }
    return PlayTieDay(int(stage), *date, prepareOnly);
}

// Handles one leg of a two-legged stage in either pass. The first pass readies the matches, the
// second plays them and, after a return leg, settles each tie. Returns false on a day that is
// neither leg's date.
bool CValdoriaTrophy::PlayTieDay(int s, const CGameDate& date, bool prepareOnly)
{
    CLista<CMatchRecord>& matches = stageMatches[s];
    const int half = matches.count / 2;
    const bool firstLeg = date == firstLegDates[s];
    if (!firstLeg && !(date == secondLegDates[s]))
        return false;
    // For round one's 96 records the first leg covers 0-47 and the return leg 48-95.
    const int from = firstLeg ? 0 : half;
    const int to = firstLeg ? half : matches.count;
    for (int i = from; i < to; ++i) {
        CMatchRecord& record = matches.items[i];
        // A tie with an empty side is not played: the other club goes through.
        const bool playable = record.homeTeam != 0 && record.awayTeam != 0;
        if (prepareOnly && playable) {
            // The return match needs its tie's first leg, which lies half a list earlier: record
            // 50 goes with record 2.
            if (!firstLeg)
                PrepareReturnLeg(record, matches.items[i - half]);
            record.ComputeGate(75, -1, -1, -1);
            gMatchContext |= kContextEuropeanCup | (s <= 3 ? kContextEarlyRound : 0) |
                             (s == kFifthRound ? kContextQuarterFinal : 0) |
                             (s == kSemiFinals ? kContextSemiFinal : 0) |
                             (firstLeg ? kContextFirstLeg : kContextSecondLeg);
        }
        // One bit per stage: 64 for stage 0 down to 8 for stage 3, which AppendStatus turns into
        // rounds 1-4. Stages 4 and 5 give 4 and 2, which get no tag there.
        if (!prepareOnly)
            statusRound = 64u >> s;
        if (playable)
            record.Play(true, prepareOnly);
        // A tie is settled only once, after its return leg has been played.
        if (prepareOnly || firstLeg)
            continue;

        uint16_t winner = 0, loser = 0;
        // Also reached when a side is empty, which is how the other club goes through; hence the
        // tests for 0 before each notice.
        DecideTie(record, winner, loser);
        if (winner)
            PostQualifiedNotice(winner);
        if (loser)
            PostEliminatedNotice(loser);
        if (s == kFifthRound)
            PayEuropeanPrize(GetId(), winner, kFifthRoundPrize, kFifthRoundMessage);
        else if (s == kSemiFinals)
            PayEuropeanPrize(GetId(), winner, kValdoriaTrophySemiFinalPrize, kEuropeanSemiFinalMessage);
        // Ties are settled in record order, so the winners enter the next stage in the order of
        // their ties.
        PlaceWinner(s + 1, winner);
    }
    return to > from;
}

// Puts the club into the first empty place of stage s. A 0, a stage past the final or a full list
// changes nothing.
void CValdoriaTrophy::PlaceWinner(int s, uint16_t team)
{
    if (team == 0 || s >= kTrophyStages)
        return;
    CLista<uint16_t>& places = stageTeams[s];
    for (int i = 0; i < places.count; ++i)
        if (places.items[i] == 0) {
            places.items[i] = team;
            // Stops after one place; otherwise the club would fill every empty one.
            return;
        }
}

void CValdoriaTrophy::PlayFinal(const CGameDate& date, bool prepareOnly)
{
    if (!(date == firstLegDates[kValdoriaTrophyFinal]))
        return;
    CMatchRecord& final = stageMatches[kValdoriaTrophyFinal].items[0];
    // The first pass only readies the match: champion and stage are left for the playing pass.
    if (prepareOnly) {
        ReadyEuropeanFinal(final);
        return;
    }
    statusRound = 1;
    // Must come before the home screen, which is given the champion.
    PlayEuropeanFinal(final, champion, runnerUp);
    ShowCompetitionHome(GetId(), champion);
    // From here on PlayDay returns at once.
    stage = kTrophyFinished;
}
