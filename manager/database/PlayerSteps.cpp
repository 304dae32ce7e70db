// A player's own steps around a match: the match-day fitness before it and
// the happiness, summary and status bookkeeping after it.
#include "manager/club/Contract.h"
#include "manager/club/ListInsert.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"

namespace {

constexpr uint16_t kPreSeasonCompetition = 8000;
// A straight red in one of these is served in all of them.
constexpr uint16_t kSharedRedCardCompetitions[] = {1000, 1001, 1002, 3000, 4000};

bool SharesRedCards(uint16_t competition)
{
    for (uint16_t c : kSharedRedCardCompetitions)
        if (c == competition)
            return true;
    return false;
}

// A match outside the team's league season weighs less on a left-out player.
bool IsMinorCompetition(const CTeam& team)
{
    const CCompetition* c = gCurrentCompetition;
    if (!c || c->GetId() == kPreSeasonCompetition)
        return true;
    const CCompetitionTypeRecord* type = c->GetTypeRecord();
    const bool national = type && type->country != 65535;
    return national && c->GetId() != team.leagueId;
}

} // namespace

void CPlayer::ApplyMatchFitness()
{
    const uint8_t now = GetStatus();
    if (now == StatusNationalTeam)
        return;
    if (now != StatusNone)
        AddFitness(-2);
    else if (lineupSlot <= 11)
        AddFitness(3);
    else if (lineupSlot <= 16)
        AddFitness(1);
    else
        AddFitness(-1);
}

void CPlayer::AfterMatch(const CTeam& team, const CPlayerMatchStats* entry, int standing)
{
    const int minutes = entry ? entry->counters[kStatMinutes] : 0;
    if (GetStatus() == StatusNone && minutes < 90) {
        const uint32_t q = GetQuality();
        const uint32_t level = QualityToLevel(q);
        int change = -33;
        if (q < 85 && team.clubLevel <= level) {
            if (q >= 82)
                change = -11;
            else
                change = team.clubLevel < level ? -5 : -7;
        }
        if (positionGroup == 0)
            change /= 2;
        if (IsMinorCompetition(team))
            change /= 3;
        if (fitness > 80)
            change = change * 3 / 2;
        const int substitutes = gCurrentMatch ? gCurrentMatch->substitutes : 0;
        if (minutes == 0) {
            if (lineupSlot > 11 + substitutes)
                change = change * 3 / 2;
        } else {
            change /= 2;
        }
        AddHappiness(change);
    } else {
        happiness = 99;
    }

    RecordMatchSummary(team, entry, standing);

    status = 0;
    statusCount = 0;
    const uint16_t current = static_cast<uint16_t>(gCurrentCompetitionId ? *gCurrentCompetitionId : 0);
    bool sharedRedServed = false;
    for (int i = 0; i < statuses.count;) {
        CStatusEntry& e = statuses.items[i];
        if (e.competitionId != current) {
            ++i;
            continue;
        }
        if (e.status == StatusYellowCard) {
            RemoveAt(statuses, i);
            continue;
        }
        // Only the first other entry is served.
        if (e.count < 2) {
            sharedRedServed = e.status == StatusRedCard && SharesRedCards(e.competitionId);
            RemoveAt(statuses, i);
        } else {
            --e.count;
            ++i;
        }
        for (int j = i; j < statuses.count;) {
            if (statuses.items[j].competitionId == current && statuses.items[j].status == StatusYellowCard)
                RemoveAt(statuses, j);
            else
                ++j;
        }
        break;
    }
    if (sharedRedServed) {
        for (int i = 0; i < statuses.count;) {
            if (statuses.items[i].status == StatusRedCard && SharesRedCards(statuses.items[i].competitionId))
                RemoveAt(statuses, i);
            else
                ++i;
        }
    }
}
