/*
 * Carries a chosen virtual competition from its planning to the moment the career takes it over.
 * The plan waits in one optional object: planning overwrites it, dropping clears it and applying
 * takes it out. Applying rebuilds the registry around the new competition, then hands the clubs to
 * their managers, and last renews the match-day cache, so that the cache is built from the changed
 * teams.
 */
#include "manager/competitions/europe_special/VirtualCompetitionPlan.h"

#include <algorithm>

#include "manager/club/CareerCycle.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/europe_special/VirtualLeague.h"
#include "manager/competitions/europe_special/VirtualRounds.h"
#include "manager/database/Team.h"

namespace {

// A function-local static is constructed on first use, so the order in which other globals start
// does not matter.
std::optional<CVirtualCompetitionPlan>& Pending()
{
    static std::optional<CVirtualCompetitionPlan> plan;
    return plan;
}

bool IsPlannedManagerTeam(const CVirtualCompetitionPlan& plan, uint32_t team)
{
    return std::any_of(plan.managers.begin(), plan.managers.end(),
                       [team](const CVirtualCompetitionPlan::Manager& m) { return m.team == team; });
}

void CreateCompetition(const CVirtualCompetitionPlan& plan)
{
    // The old competitions go first. If the new one cannot be added, nothing is started or swapped
    // in.
    gRegistry->DestroyAll();
    const uint32_t id = plan.competition;
    if (!gRegistry->AddById(id))
        return;
    gRegistry->StartAll();
    // The id alone does not give the type, so the casts choose between league and cup; both must
    // have their teams before SwapInAll makes the fixtures.
    CCompetition* competition = gRegistry->Find(id);
    if (auto* league = dynamic_cast<CVirtualLeague*>(competition))
        league->SetTeams(static_cast<uint16_t>(plan.teams.size()), plan.teams.data(), plan.oneLegged ? 1 : 0);
    else if (auto* cup = dynamic_cast<CVirtualRounds*>(competition))
        cup->SetTeams(plan.teams, plan.oneLegged ? 1 : 0);
    // As on a new career's first day: the fixtures are made on the way in.
    gRegistry->SwapInAll();
}

// Works in two passes: clubs that lose their human manager are released first, then each planned
// manager gets his entry and club.
void HandOverTeams(const CVirtualCompetitionPlan& plan)
{
    for (uint32_t i = 0; i < gTeamTable.count; ++i) {
        CTeam& team = gTeamTable.records[i];
        if (team.humanClub && !IsPlannedManagerTeam(plan, team.id))
            team.SetHumanManaged(kComputerManaged);
    }
    gHumanManagers.Resize(static_cast<uint32_t>(plan.managers.size()));
    for (uint32_t k = 0; k < gHumanManagers.Count(); ++k) {
        const CVirtualCompetitionPlan::Manager& m = plan.managers[k];
        CHumanManager& entry = gHumanManagers.entries.items[k];
        entry.teamId = m.team;
        // Longer names are cut to the entry's limit; an empty name is allowed.
        entry.name = m.name.substr(0, kManagerNameLength).c_str();
        CTeam* team = gTeamTable.FindById(m.team);
        // An unknown team id leaves the manager's entry filled but changes no club.
        if (!team)
            continue;
        team->leagueId = plan.competition;
        // A club run by the computer is turned over to manager k; one already in human hands only
        // changes its index, and only if it differs.
        if (!team->humanClub)
            team->SetHumanManaged(k);
        else if (team->GetManagerIndex() != k)
            team->SetManagerIndex(k);
    }
}

} // namespace

void PlanVirtualCompetition(const CVirtualCompetitionPlan& plan) { Pending() = plan; }

const std::optional<CVirtualCompetitionPlan>& PendingVirtualCompetition() { return Pending(); }

void DropPendingVirtualCompetition() { Pending().reset(); }

bool ApplyPendingVirtualCompetition()
{
    // Without a registry the plan stays pending for a later call.
    if (!Pending() || !gRegistry)
        return false;
    // A copy is needed because the reset destroys the stored plan. Clearing it before the work
    // also means that a plan recorded meanwhile is not lost.
    const CVirtualCompetitionPlan plan = *Pending();
    Pending().reset();
    CreateCompetition(plan);
    HandOverTeams(plan);
    RebuildMatchDayCache(gTeamTable);
    return true;
}
