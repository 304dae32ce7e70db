// What the rest of the game asks the Inter Club Cup: round names, a club's
// match and dates, statuses and statistics, and the cup's pictures. Nothing
// here changes the cup.
#include <iterator>

#include "manager/competitions/engine/CupDraw.h"
#include "manager/competitions/europe_special/EuropeanCupRules.h"
#include "manager/competitions/europe_special/InterClubCup.h"

namespace {

constexpr int kRoundDateCount = 2 * kInterClubRounds;

// Per round, first leg and return leg. The third round carries the second's.
constexpr const char* kInterClubRoundNames[kInterClubRounds][2] = {
    {"1st Round 1st Leg", "1st Round 2nd Leg"}, {"2nd Round 1st Leg", "2nd Round 2nd Leg"},
    {"2nd Round 1st Leg", "2nd Round 2nd Leg"}, {"3rd Round 1st Leg", "3rd Round 2nd Leg"},
    {"Final", "Final"},
};

constexpr const char* kInterClubCupStatusTexts[] = {"Champion", "Runner-up", "Semifinalist", "Qtr. Finals", "5th Round",
                                        "2nd Round"};
// Status of a club by the last round list that holds it. A club of the first
// round's list alone, or of none, is counted with the second round's: it was
// never a champion.
constexpr int kStatusOfLastRound[kInterClubRounds] = {5, 5, 3, 2, 1};
constexpr int kStatusChampion = 0;
constexpr int kStatusSecondRound = 5;

} // namespace

bool CInterClubCup::IsRoundFull(int round) const
{
    const CLista<uint16_t>& teams = stageTeams[round];
    for (int i = 0; i < teams.count; ++i)
        if (teams.items[i] == 0)
            return false;
    return teams.count > 0;
}

int CInterClubCup::RoundsBegun() const
{
    if (stage == kInterClubFinished)
        return kInterClubRounds;
    return stage >= 0 && stage < kInterClubRounds ? stage + 1 : 0;
}

char* CInterClubCup::GetRoundName(uint16_t group, const CGameDate* date, char* buffer, uint32_t size) const
{
    if (group != 0 || !date)
        return nullptr;
    const char* name = nullptr;
    for (int r = 0; r < kInterClubRounds; ++r)
        if (firstLegDates[r] == *date)
            name = kInterClubRoundNames[r][0];
    for (int r = 0; r < kInterClubRounds && !name; ++r)
        if (secondLegDates[r] == *date)
            name = kInterClubRoundNames[r][1];
    // A day without a match has no round name.
    return name ? CopyText(name, buffer, size) : nullptr;
}

bool CInterClubCup::FindTeamMatch(CMatchRecord** match, const CGameDate* date, uint16_t team, char* roundName,
                                  uint32_t size)
{
    if (!date || !TakesPart(team) || !IsMatchDate(*date))
        return false;
    const CGameDate& day = *date;
    if (stage == kInterClubNotStarted) {
        if (!(day == firstLegDates[1] || day == secondLegDates[1]))
            return false;
        if (!ContainsId(stageTeams[1], team) && !ContainsId(secondRoundEntrants, team))
            return false;
        return AnswerRoundName(match, nullptr, roundName, size, kInterClubRoundNames[1][0]);
    }
    bool found = false;
    for (int r = 0; r < kInterClubRounds; ++r) {
        if (!IsRoundFull(r) || !ContainsId(stageTeams[r], team))
            continue;
        const int leg = day == firstLegDates[r] ? 0 : day == secondLegDates[r] ? 1 : -1;
        if (leg < 0)
            continue;
        CLista<CMatchRecord>& matches = stageMatches[r];
        const int half = matches.count / 2;
        CMatchRecord* record = nullptr;
        for (int i = leg * half; i < (leg + 1) * half && !record; ++i)
            if (matches.items[i].homeTeam == team || matches.items[i].awayTeam == team)
                record = &matches.items[i];
        // When several rounds qualify the last one answers.
        found = AnswerRoundName(match, record, roundName, size, kInterClubRoundNames[r][leg]);
    }
    return found;
}

bool CInterClubCup::PlaysOnDate(const CGameDate* date, uint16_t team)
{
    if (!date)
        return false;
    const CGameDate& day = *date;
    if (stage == kInterClubNotStarted)
        return (day == firstLegDates[1] || day == secondLegDates[1]) && ContainsId(stageTeams[1], team);
    for (int r = 0; r < kInterClubRounds; ++r)
        if (IsRoundFull(r) && ContainsId(stageTeams[r], team) && (day == firstLegDates[r] || day == secondLegDates[r]))
            return true;
    return false;
}

// The clubs of the id table, bucket by bucket: the cup keeps no flat list.
int CInterClubCup::GetTeamCount() const
{
    int n = 0;
    for (uint32_t b = 0; b < CIdByteTable::kBuckets; ++b) {
        const CLista<CIdBytePair>& bucket = teamBytes.Bucket(b);
        for (int i = 0; i < bucket.count; ++i)
            n += bucket.items[i].value != 0;
    }
    return n;
}

uint16_t CInterClubCup::GetTeam(uint32_t index) const
{
    for (uint32_t b = 0; b < CIdByteTable::kBuckets; ++b) {
        const CLista<CIdBytePair>& bucket = teamBytes.Bucket(b);
        for (int i = 0; i < bucket.count; ++i) {
            if (bucket.items[i].value == 0)
                continue;
            if (index == 0)
                return uint16_t(bucket.items[i].id);
            --index;
        }
    }
    return 0;
}

uint16_t CInterClubCup::GetRunnerUp() { return 0; }
CGameDate CInterClubCup::GetFirstDate() { return firstLegDates[0]; }
CGameDate CInterClubCup::GetLastDate() { return secondLegDates[kInterClubRounds - 1]; }

bool CInterClubCup::IsMatchDate(CGameDate date) const
{
    for (int r = 0; r < kInterClubRounds; ++r)
        if (date == firstLegDates[r] || date == secondLegDates[r])
            return true;
    return false;
}

int CInterClubCup::GetRoundDateCount() const { return kRoundDateCount; }

CGameDate* CInterClubCup::GetRoundDate(int index)
{
    if (index < 0 || index >= kRoundDateCount)
        return nullptr;
    return index % 2 == 0 ? &firstLegDates[index / 2] : &secondLegDates[index / 2];
}

int CInterClubCup::GetTeamStatus(uint16_t team)
{
    if (stage == kInterClubFinished && team != 0 && team == champion)
        return kStatusChampion;
    int status = kStatusSecondRound;
    for (int r = 0; r < RoundsBegun(); ++r)
        if (ContainsId(stageTeams[r], team))
            status = kStatusOfLastRound[r];
    return status;
}

const char* CInterClubCup::GetStatusText(int status) const
{
    return status >= 0 && status < int(std::size(kInterClubCupStatusTexts)) ? kInterClubCupStatusTexts[status] : nullptr;
}

CScoreTally CInterClubCup::Count(uint16_t team) const
{
    CScoreTally tally;
    // Each match counts on the day it is played, not once its whole round is.
    for (int r = 0; r < RoundsBegun(); ++r)
        TallyByWinner(stageMatches[r], team, tally);
    return tally;
}

int CInterClubCup::GetRoundReached(uint16_t team)
{
    int rounds = 0;
    for (int r = 1; r < kInterClubRounds; ++r)
        for (int i = 0; i < stageTeams[r].count; ++i)
            rounds += team != 0 && stageTeams[r].items[i] == team;
    return rounds;
}
