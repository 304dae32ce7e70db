// The card's staff pages: opening the training, physiotherapist, tactics and
// personal info pages, and the handlers of their controls.
#include "manager/app/frame/GameButtons.h"
#include "manager/club/HumanClub.h"
#include "manager/club/Staff.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "manager/screens/team/TrainingDialogs.h"
#include "manager/screens/transfers/player_card/PlayerInfoScreen.h"

namespace {

constexpr int32_t kStaffPageActionsPageSound = 75;
// Shared by the four pages, which take the same area of the card, 634 by 198; each opener closes
// the current page before making its own.
const CRectangulo kPageRect(6, 352, 640, 550);
// Where the training plan editor and the trainers panel open.
constexpr int32_t kDialogX = 238, kDialogY = 50;

// The result can be null when no team has the id, so callers that dereference it test it first.
CTeam* ClubOf(const CPlayer& player) { return gTeamTable.FindById(player.teamId); }

// Null unless the player's team is found and has a human club; the training page accepts that and
// shows each slot as kind 0.
CTrainingPlan* PlanOf(const CPlayer& player)
{
    const CTeam* club = ClubOf(player);
    return club && club->humanClub ? club->humanClub->trainingPlan : nullptr;
}

} // namespace

int CPlayerInfoScreen::OpenTrainingPage(CPxlWindow&)
{
    PlayMenuEffect(kStaffPageActionsPageSound);
    ClosePages();
    if (!trainingPage.Create(this, kPageRect, player, PlanOf(*player)))
        return 1;
    ShowPageCaption("TRAINING");
    // Done after the page is made, so that the menus end up above it; those not created are
    // skipped.
    for (CGroupMenuButton* menu : {&trainerMenu, &marketMenu, &followUpMenu})
        if (menu->Created())
            menu->MoveToTop(true);
    return 1;
}

int CPlayerInfoScreen::OpenPhysioPage(CPxlWindow&)
{
    PlayMenuEffect(kStaffPageActionsPageSound);
    ClosePages();
    // Without a club, or without a doctor in it, the page is still opened and is handed a null
    // employee.
    const CTeam* club = ClubOf(*player);
    if (physioPage.Create(this, kPageRect, player, club ? club->GetEmployee(kJobDoctor) : nullptr))
        ShowPageCaption("PHYSIOTHERAPIST/INSURANCE");
    return 1;
}

int CPlayerInfoScreen::OpenTacticsPage(CPxlWindow&)
{
    PlayMenuEffect(kStaffPageActionsPageSound);
    ClosePages();
    if (tacticsPage.Create(this, kPageRect, player, ClubOf(*player), &detailsPanel))
        ShowPageCaption("TACTICS/STATISTICS");
    return 1;
}

int CPlayerInfoScreen::OpenPersonalInfoPage(CPxlWindow&)
{
    PlayMenuEffect(kStaffPageActionsPageSound);
    ClosePages();
    if (personalInfoPage.Create(this, kPageRect, player))
        ShowPageCaption("PERSONAL INFO");
    return 1;
}

int CPlayerInfoScreen::OnTrainingDay(CPxlWindow& sender)
{
    // Id 113 gives day 2, Tuesday.
    if (trainingPage.Created())
        trainingPage.SelectDay(sender.CtlId() - CPlayerTrainingPage::kFirstDayId);
    return 1;
}

int CPlayerInfoScreen::OnTrainingSlot(CPxlWindow& sender)
{
    if (!trainingPage.Created() || !trainingPage.plan)
        return 1;
    // The button's id gives only the place within the day; SlotOf adds the day. With Wednesday
    // selected, id 102 is place 1 and slot 3 * 3 + 1 = 10.
    const uint32_t slot = trainingPage.SlotOf(sender.CtlId() - CPlayerTrainingPage::kFirstSlotId);
    CLista<CPlayer*> players;
    players.Add(player);
    // The same flag goes to the editor and to the conversion of its result, and the two must match
    // for the result to be read as the right kind.
    const bool goalkeeper = player->positionGroup == 0;
    CTrainingPlanEditor editor;
    if (!editor.Create(this, kDialogX, kDialogY, players, slot, goalkeeper ? 1 : 0, player->teamId))
        return 1;
    const uint32_t result = editor.RunModal(0);
    editor.Close();
    // A result of 0 leaves the plan as it was. Otherwise the plan is looked up again after the
    // modal run, and nothing is assigned if the player's club no longer gives one.
    if (result != 0)
        if (CTrainingPlan* plan = PlanOf(*player))
            plan->AssignPlayers(players, slot, ExerciseKindOfResult(result, goalkeeper));
    // The buttons read the plan as they paint, so a repaint is enough to show the new exercise.
    trainingPage.RepaintSlots();
    return 1;
}

int CPlayerInfoScreen::OnTrainingCoaches(CPxlWindow&)
{
    ShowTrainerPanel(this, kDialogX, kDialogY, team);
    return 1;
}

int CPlayerInfoScreen::OnInsuranceGroup(CPxlWindow& sender)
{
    if (!physioPage.Created())
        return 1;
    // The group is the button's offset from the first group id. It is stored before Refresh so
    // that the page is updated from the new value.
    player->SetInsuranceGroup(static_cast<uint8_t>(sender.CtlId() - CPhysioInsurancePage::kFirstGroupId));
    physioPage.Refresh();
    return 1;
}

int CPlayerInfoScreen::OnTreatInjury(CPxlWindow&)
{
    CInjury& injury = player->injury;
    // Only a current injury that is not yet under treatment goes on, and only with a team to
    // supply the doctor.
    if (!physioPage.Created() || injury.weeksLeft == 0 || injury.treatment != 0 || !team)
        return 1;
    const CEmployee* doctor = team->GetEmployee(kJobDoctor);
    // The doctor's effect caps how many injuries the team treats at once: with an effect of 3, a
    // third is accepted while two are treated, and a fourth is refused.
    if (!doctor || team->CountTreatedInjuries() >= doctor->GetEffect())
        return 1;
    team->ApplyDoctorToInjury(player->id);
    // Repaints the whole card, not just the physiotherapist page.
    Invalidate(true);
    return 1;
}
