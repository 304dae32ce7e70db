#include "manager/club/HumanManager.h"

#include <algorithm>

#include "manager/club/HumanClub.h"
#include "manager/database/Team.h"

CHumanManagerList gHumanManagers;

namespace {

uint32_t Adjusted(uint32_t value, int32_t delta)
{
    return static_cast<uint32_t>(std::clamp<int64_t>(static_cast<int64_t>(value) + delta, 0, 100));
}

CTeam* TeamOf(const CHumanManager& m)
{
    return m.teamId == 65535 ? nullptr : gTeamTable.FindById(m.teamId);
}

} // namespace

void CHumanManager::Init()
{
    name = "";
    teamId = 65535;
    levelValue = 0;
    directorsConfidence = supportersConfidence = 50;
    transferSpending = transferIncome = 0;
}

void CHumanManager::AdjustDirectorsConfidence(int32_t delta)
{
    directorsConfidence = Adjusted(directorsConfidence, delta);
}

void CHumanManager::AdjustSupportersConfidence(int32_t delta)
{
    supportersConfidence = Adjusted(supportersConfidence, delta);
}

uint32_t RemainingOfTwelve(uint32_t n)
{
    return n <= 12 ? 12 - n : 12;
}

void CHumanManagerList::Resize(uint32_t n)
{
    const uint32_t old = Count();
    entries.SetSize(static_cast<int>(n));
    for (uint32_t i = old; i < n; ++i)
        entries.items[i].Init();
}

void CHumanManagerList::Erase(uint32_t index)
{
    std::move(entries.items + index + 1, entries.items + entries.count, entries.items + index);
    entries.SetSize(entries.count - 1);
}

void CHumanManagerList::StartSeason()
{
    uint32_t n = 0;
    const uint32_t before = Count();
    for (uint32_t k = 0; k < before; ++k) {
        CHumanManager& entry = entries.items[n];
        CTeam* team = TeamOf(entry);
        if (!team || team->GetManagerIndex() != k) {
            Erase(n);
            continue;
        }
        if (n != k)
            team->SetManagerIndex(n);
        ++n;
    }
}

void CHumanManagerList::SeasonChange()
{
    for (uint32_t k = 0; k < Count(); ++k) {
        CTeam* team = TeamOf(entries.items[k]);
        if (team && team->GetManagerIndex() == k && team->humanClub && !team->humanClub->trainingPlan)
            team->humanClub->StartSeason(*team);
    }
}

void CHumanManagerList::Remove(uint32_t index)
{
    if (index >= Count())
        return;
    if (CTeam* team = TeamOf(entries.items[index]))
        team->SetHumanManaged(65535);
    Erase(index);
    for (uint32_t i = index; i < Count(); ++i)
        if (CTeam* team = TeamOf(entries.items[i]))
            team->SetManagerIndex(i);
}
