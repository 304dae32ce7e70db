/*
 * Decides whether the board dismisses a human manager, testing its rules in a fixed order and
 * returning at the first that holds.
 */
#include "manager/club/Board.h"

#include "manager/club/HumanClub.h"
#include "manager/club/HumanManager.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"

namespace {

// Debt and Directors share 1012, Results and Supporters share 1014, so only the rule in the
// verdict tells them apart.
constexpr uint32_t kDismissedForDebt = 1012;
constexpr uint32_t kDismissedForResults = 1014;
constexpr uint32_t kDismissedForSquad = 1015;
constexpr uint32_t kDebtWeeksLimit = 4;
constexpr uint32_t kPoorWeeksLimit = 6;
constexpr uint32_t kLowestConfidence = 2;

} // namespace

CBoardVerdict JudgeManager(const CTeam& team)
{
    if (optVirtualMode || !team.humanClub)
        return {};
    const CHumanClub& club = *team.humanClub;
    const CHumanManager* manager = team.GetHumanManager();
    // Three weeks pass, the fourth dismisses.
    if (club.debtWeeks >= kDebtWeeksLimit)
        return {EBoardRule::Debt, kDismissedForDebt};
    if (team.squad.count < kSmallestSquad)
        return {EBoardRule::Squad, kDismissedForSquad};
    if (optKeepDismissedManagers && club.objectiveFailures >= kPoorWeeksLimit)
        return {EBoardRule::Results, kDismissedForResults};
    // Confidence 0 or 1 dismisses. Without a manager object both confidence rules are skipped,
    // while those above still apply.
    if (manager && manager->supportersConfidence < kLowestConfidence)
        return {EBoardRule::Supporters, kDismissedForResults};
    if (manager && manager->directorsConfidence < kLowestConfidence && !optAssistMarket)
        return {EBoardRule::Directors, kDismissedForDebt};
    return {};
}
