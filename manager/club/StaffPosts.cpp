// A human club's staff posts as the staff screens change them: a member put
// into a post, and a holder sacked with the rest of his season's wage.
#include <memory>

#include "manager/club/FinanceWeek.h"
#include "manager/club/HumanClub.h"
#include "manager/club/Staff.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "pxlkit/core/NewOrThrow.h"

namespace {

constexpr uint32_t kWeeksInSeason = 52;

// What a post's holder looked after goes with him.
void ClearDuties(CTeam& team, CHumanClub& club, uint32_t job)
{
    CTrainingPlan* plan = club.trainingPlan;
    switch (job) {
    case kJobTacticalCoach: case kJobTechnicalCoach: case kJobFitnessCoach: case kJobGoalkeepingCoach:
        if (plan)
            plan->ClearGroup(job);
        break;
    case kJobDoctor:
        // Untreated, every injury runs its full length again.
        for (int i = 0; i < team.squad.count; ++i)
            if (CPlayer* p = team.squad.items[i]; p && p->injury.weeksLeft != 0)
                p->injury.SetTreatment(0);
        if (plan)
            plan->ClearGroup(kJobDoctor);
        break;
    case kJobScout:
        club.SetScoutSearch(nullptr);
        club.FreeScoutList();
        break;
    case kJobYouthManager:
        for (int i = 0; i < team.youthTeam.count; ++i)
            if (CPlayer* p = team.youthTeam.items[i])
                p->trainingFlag = 0;
        break;
    case kJobYouthScout:
        club.SetYouthSearch(nullptr);
        break;
    default:
        break;
    }
}

} // namespace

void CTeam::SetEmployee(uint32_t job, CEmployee* employee)
{
    if (!humanClub) {
        delete employee;
        return;
    }
    humanClub->SetEmployee(job, employee);
}

void CTeam::SackEmployee(uint32_t job)
{
    const CEmployee* holder = GetEmployee(job);
    if (!holder)
        return;
    ClearDuties(*this, *humanClub, job);
    const double yearly = double(holder->wage) * kStaffWageUnit;
    const float share = 1.0f / float(kWeeksInSeason);
    const uint32_t week = gWeekCounter < kWeeksInSeason ? gWeekCounter : kWeeksInSeason - 1;
    BookStaffSalary(static_cast<float>(double(kWeeksInSeason - week) * yearly * share));
    SetEmployee(job, nullptr);
}

bool CTeam::SignStaffCandidate(uint32_t job, uint32_t index)
{
    if (!humanClub || job >= static_cast<uint32_t>(gStaffMarket.jobs.count))
        return false;
    const CLista<CEmployee>& list = gStaffMarket.jobs.items[job];
    if (index >= static_cast<uint32_t>(list.count))
        return false;
    const CEmployee& candidate = list.items[index];
    // The new member exists before the holder goes, so that running out of
    // memory leaves the post as it was.
    std::unique_ptr<CEmployee> member(NewOrThrow<CEmployee>());
    member->kind = candidate.kind;
    member->level = candidate.level;
    member->wage = candidate.wage;
    member->SetName(candidate.name);
    SackEmployee(job);
    const double yearly = double(member->wage) * kStaffWageUnit * 0.0000001;
    SetEmployee(job, member.release());
    gStaffMarket.RemoveCandidate(job, index);
    ManagerRecordA(-static_cast<int32_t>(yearly));
    ManagerRecordB(static_cast<int32_t>(yearly));
    return true;
}
