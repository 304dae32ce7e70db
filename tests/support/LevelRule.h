#pragma once
// The level rule for a managed squad that AUTO trains, one base attribute
// (speed, stamina, aggression, quality) at a time: one that a coach of the
// club trains stays no more than kMostLevelFall below its start; one that
// none trains falls no more than that below where a career of the same seed
// without a plan leaves it (the two careers' draws part from the first
// session on, and the squads with them). Both the club tests and the
// ten-season career check it.
//
//   const levelrule::Level start = levelrule::Measure(team);
//   ... seasons with AUTO, and the same seasons of a career without a plan ...
//   EXPECT_EQ(levelrule::Broken(start, levelrule::Measure(team), noPlan,
//                               plan.UntrainedAttributes(), levelrule::Staff(plan)), "");
#include <cstdint>
#include <cstdio>
#include <string>

#include "manager/club/Staff.h"
#include "manager/club/TrainingPlan.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"

namespace levelrule {

constexpr int kBaseAttributes = 4;
constexpr const char* kNames[kBaseAttributes] = {"speed", "stamina", "aggression", "quality"};
constexpr const char* kPosts[kTrainingGroups] = {"tactical", "technical", "fitness", "goalkeeping", "doctor"};
constexpr double kMostLevelFall = 1.5;

// The squad's mean of each base attribute.
struct Level {
    double of[kBaseAttributes] = {};
};

inline Level Measure(const CTeam& team)
{
    Level level;
    for (int i = 0; i < team.squad.count; ++i)
        for (int a = 0; a < kBaseAttributes; ++a)
            level.of[a] += team.squad.items[i]->attributes[a];
    for (double& v : level.of)
        v = team.squad.count ? v / team.squad.count : 0;
    return level;
}

// The plan's coaches by post with their levels, "-" for an empty post.
inline std::string Staff(const CTrainingPlan& plan)
{
    std::string text;
    for (uint32_t g = 0; g < kTrainingGroups; ++g) {
        text += text.empty() ? "" : ", ";
        text += std::string(kPosts[g]) + " ";
        text += plan.coaches[g] ? std::to_string(plan.coaches[g]->level) : "-";
    }
    return text;
}

// Empty when the rule holds; otherwise a line for each attribute that
// broke it, with its figures and the staff. untrained: bit a for attribute
// a that none of the coaches trains.
inline std::string Broken(const Level& start, const Level& now, const Level& noPlan, uint32_t untrained,
                          const std::string& staff)
{
    std::string failures;
    for (int a = 0; a < kBaseAttributes; ++a) {
        const bool trained = !(untrained & (1u << a));
        const double reference = trained ? start.of[a] : noPlan.of[a];
        if (now.of[a] >= reference - kMostLevelFall)
            continue;
        char line[256];
        std::snprintf(line, sizeof line,
                      "%s %s: %.2f, from %.2f at the start (%+.2f); no plan leaves it at %.2f (%+.2f)", kNames[a],
                      trained ? "(trained)" : "(no coach trains it)", now.of[a], start.of[a], now.of[a] - start.of[a],
                      noPlan.of[a], noPlan.of[a] - start.of[a]);
        failures += failures.empty() ? "" : "\n";
        failures += line;
    }
    return failures.empty() ? failures : failures + "\nstaff: " + staff;
}

} // namespace levelrule
