// A player's own step after a match: happiness, summary and status
// bookkeeping (the match-day fitness before it is inline in Player.h).
#include <array>

#include "manager/club/Contract.h"
#include "manager/club/ListInsert.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/GameConfig.h"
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

// QualityToLevel for a quality below 85, from a table worked out once.
uint32_t QualityLevelBelow85(uint32_t q)
{
    static const auto levels = [] {
        std::array<uint8_t, 85> table{};
        for (uint32_t i = 0; i < table.size(); ++i)
            table[i] = static_cast<uint8_t>(QualityToLevel(i));
        return table;
    }();
    return levels[q];
}

// After a match in the current competition: its yellow cards go, and its
// first other entry is served (a straight red in the shared competitions
// then goes from all of them).
void ServeMatchStatuses(CLista<CStatusEntry>& statuses, uint16_t current)
{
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

} // namespace

CSquadAfterMatch::CSquadAfterMatch(const CTeam& team, int standing)
    : standing(standing), substitutes(gCurrentMatch ? gCurrentMatch->substitutes : 0),
      competition(static_cast<uint16_t>(gCurrentCompetitionId ? *gCurrentCompetitionId : 0)),
      minorCompetition(IsMinorCompetition(team)), summaries(optPlayerHistory && team.inLeague)
{
}

void CPlayer::AfterMatch(const CTeam& team, const CPlayerMatchStats* entry, int standing)
{
    AfterMatch(team, entry, CSquadAfterMatch(team, standing));
}

void CPlayer::AfterMatch(const CTeam& team, const CPlayerMatchStats* entry, const CSquadAfterMatch& shared)
{
    const int minutes = entry ? entry->counters[kStatMinutes] : 0;
    if (GetStatus() == StatusNone && minutes < 90) {
        const uint32_t q = GetQuality();
        int change = -33;
        if (q < 85) {
            const uint32_t level = QualityLevelBelow85(q);
            if (team.clubLevel <= level) {
                if (q >= 82)
                    change = -11;
                else
                    change = team.clubLevel < level ? -5 : -7;
            }
        }
        if (positionGroup == 0)
            change /= 2;
        if (shared.minorCompetition)
            change /= 3;
        if (fitness > 80)
            change = change * 3 / 2;
        if (minutes == 0) {
            if (lineupSlot > 11 + shared.substitutes)
                change = change * 3 / 2;
        } else {
            change /= 2;
        }
        AddHappiness(change);
    } else {
        happiness = 99;
    }

    if (entry && shared.summaries)
        RecordMatchSummary(team, entry, shared.standing);

    status = 0;
    statusCount = 0;
    if (statuses.count == 0)
        return;
    ServeMatchStatuses(statuses, shared.competition);
}
