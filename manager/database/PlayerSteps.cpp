// A player's own steps around a match: the freshness, status and match-day
// fitness before it and the happiness, summary and status bookkeeping after it.
#include <array>

#include "manager/database/PlayerSteps.h"

#include "manager/club/Contract.h"
#include "manager/club/ListInsert.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/GameConfig.h"
#include "manager/database/IdSearch.h"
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

// QualityToLevel of each quality below 85, worked out once.
const uint8_t* QualityLevelsBelow85()
{
    static const auto levels = [] {
        std::array<uint8_t, 85> table{};
        for (uint32_t i = 0; i < table.size(); ++i)
            table[i] = static_cast<uint8_t>(QualityToLevel(i));
        return table;
    }();
    return levels.data();
}

} // namespace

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

void CPlayer::LoadCompetitionStatus()
{
    status = 0;
    statusCount = 0;
    if (statuses.count == 0)
        return;
    const uint32_t current = gCurrentCompetitionId ? *gCurrentCompetitionId : 0;
    const int at = IdSearchIndex(statuses.items, statuses.count, current,
                                 [](const CStatusEntry& e) { return static_cast<uint32_t>(e.competitionId); });
    if (at < 0)
        return;
    // The first entry of the competition counts.
    int first = at;
    while (first > 0 && statuses.items[first - 1].competitionId == current)
        --first;
    status = statuses.items[first].status;
    statusCount = statuses.items[first].count;
}

const CFitnessSteps& CFitnessSteps::Get()
{
    static const CFitnessSteps steps = [] {
        CFitnessSteps table;
        CPlayer p;
        for (int delta = kLeast; delta < kLeast + 6; ++delta)
            for (int before = 0; before < 256; ++before) {
                p.fitness = static_cast<uint8_t>(before);
                p.AddFitness(delta);
                table.after[delta - kLeast][before] = p.fitness;
            }
        return table;
    }();
    return steps;
}

void CPlayer::ApplyMatchFitness()
{
    MatchDayFitness(*this, CFitnessSteps::Get());
}

uint32_t PrepareSquadForMatch(const CLista<CPlayer*>& squad, uint32_t matchCount)
{
    uint32_t injured = 0;
    for (int i = 0; i < squad.count; ++i) {
        CPlayer* p = squad.items[i];
        if (!p)
            continue;
        // 53460 minutes less those used, in 540s: at most 99, and 99 once past it.
        const uint64_t used = 90 * uint64_t(matchCount) + p->seasonStats.counters[1];
        p->byteC = static_cast<uint8_t>(used > 53460 ? 99 : static_cast<uint32_t>(53460 - used) / 540u);
        p->LoadCompetitionStatus();
        if (p->injury.weeksLeft != 0)
            ++injured;
    }
    return injured;
}

void ApplySquadMatchFitness(const CLista<CPlayer*>& squad)
{
    const CFitnessSteps& steps = CFitnessSteps::Get();
    for (int i = 0; i < squad.count; ++i)
        if (CPlayer* p = squad.items[i])
            MatchDayFitness(*p, steps);
}

CSquadAfterMatch::CSquadAfterMatch(const CTeam& team, int standing)
    : standing(standing), substitutes(gCurrentMatch ? gCurrentMatch->substitutes : 0),
      clubLevel(team.clubLevel), levelBelow85(QualityLevelsBelow85()),
      competition(static_cast<uint16_t>(gCurrentCompetitionId ? *gCurrentCompetitionId : 0)),
      minorCompetition(IsMinorCompetition(team)), summaries(optPlayerHistory && team.inLeague)
{
}

void CPlayer::AfterMatch(const CTeam& team, const CPlayerMatchStats* entry, int standing)
{
    PlayerAfterMatch(*this, team, entry, CSquadAfterMatch(team, standing));
}
