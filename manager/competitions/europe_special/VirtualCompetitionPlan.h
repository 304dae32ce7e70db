#pragma once
// The virtual competition that its set-up screen chose, kept until the
// career applies it between two days: the screen may run inside a
// competition's day, while the registry still walks its competitions, so it
// cannot replace them itself.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CVirtualCompetitionPlan {
    struct Manager {
        std::string name;
        uint16_t team = 0;
    };
    // 6004 (the league) or 6005 (the cup).
    uint32_t competition = 0;
    bool oneLegged = false;
    // The teams of the places in use, in place order.
    std::vector<uint16_t> teams;
    // The human places, in place order: manager k takes the k-th.
    std::vector<Manager> managers;
};

// Records the plan; a later one replaces one not yet applied.
void PlanVirtualCompetition(const CVirtualCompetitionPlan& plan);
const std::optional<CVirtualCompetitionPlan>& PendingVirtualCompetition();
void DropPendingVirtualCompetition();

// Applies the recorded plan, if any, and forgets it: the registry then holds
// only the virtual competition with the plan's teams, its fixtures made; the
// manager list holds one entry per human place (kept entries keep their
// history), each given his place's team, whose league becomes the virtual
// competition. A human club that no place keeps becomes computer-managed.
// False when nothing was pending.
bool ApplyPendingVirtualCompetition();
