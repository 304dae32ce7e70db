// The sweep's dialogs of the team and match screens, each opened as a player
// opens it: TRAINING's trainers panel and its exercise editors (goalkeepers
// and outfield), TACTICS' preset formations and a row's roles, ADVANCED
// TACTICS' player strip and the roles it opens, INJURIES' box once the
// doctor treats no more (where more are injured than he treats: not in the
// sweep's career), the card's own exercise editor, coaches and roles,
// SCORERS' player window, the league table's match list, a FIXTURES day's
// match date; on a match day GAME OPTIONS from a screen whose frame has it,
// and the match a player marked on VIEW MATCHES: its pre-match dialog's
// GAME OPTIONS opens MATCH TYPE.
// Each is shown, its captioned buttons under the pointer and pressed, then
// cancelled: no exercise, formation or role changes.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/menus/GameOptionsDialog.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/GameDate.h"
#include "manager/database/Player.h"
#include "manager/screens/competitions/leagues/MatchListWindow.h"
#include "manager/screens/competitions/scorers/ScorersScreen.h"
#include "manager/screens/competitions/season/FixturesScreen.h"
#include "manager/screens/competitions/season/LeagueTableScreen.h"
#include "manager/screens/competitions/widgets/StandingsRow.h"
#include "manager/screens/matchday/MatchDayFlow.h"
#include "manager/screens/matchday/MatchTypeDialog.h"
#include "manager/screens/matchday/ViewMatchesScreen.h"
#include "manager/screens/sweep/SweepSteps.h"
#include "manager/screens/team/InjuriesScreen.h"
#include "manager/screens/team/TacticDialogs.h"
#include "manager/screens/team/TacticsScreen.h"
#include "manager/screens/team/TrainingDialogs.h"
#include "manager/screens/team/TrainingScreen.h"
#include "manager/screens/team/advanced/AdvancedTacticsScreen.h"
#include "manager/screens/transfers/player_card/PlayerInfoScreen.h"
#include "manager/screens/transfers/search/SquadScreen.h"

namespace sweep {
namespace {

// The first window under `w` of the class.
template <class Control>
Control* FindFirst(CPxlWindow& w)
{
    for (CPxlWindow* c = w.FirstChild(); c; c = c->NextWnd()) {
        if (auto* found = dynamic_cast<Control*>(c))
            return found;
        if (Control* below = FindFirst<Control>(*c))
            return below;
    }
    return nullptr;
}

// TRAINING: a goalkeeper and an outfield player ticked, then the week's
// first session: an editor for each group.
void TickAKeeperAndAnOutfielder(CTrainingScreen& s)
{
    bool keeper = false, outfield = false;
    for (CTrainingPlayerRow& row : s.rows) {
        const auto* player = row.Created() ? reinterpret_cast<const CPlayer*>(row.Value()) : nullptr;
        if (!player)
            continue;
        bool& ticked = player->positionGroup == 0 ? keeper : outfield;
        if (ticked)
            continue;
        ticked = true;
        PressMiddle(row);
    }
}

// LEAGUE TABLE: a press on the first row's played figure.
void PressThePlayedFigure(CLeagueTableScreen& s)
{
    CStandingsRow* row = FindFirst<CStandingsRow>(s);
    if (!row)
        return;
    const int y = row->Height() / 2;
    row->PxlEvMouseIn(CPunto(1, y), 0);
    for (int x = 0; x < row->Width(); ++x)
        if (row->FigureAt(x, y) == 0) {
            row->PxlEvMouseLDown(CPunto(x, y), kMkLButton);
            return;
        }
}

// FIXTURES: the first day the club plays on.
void PressAMatchDay(CFixturesScreen& s)
{
    for (CCalendarDayButton& day : s.dayButtons)
        if (day.Created() && day.teamId != 0 && !(day.date == CGameDate())) {
            PressMiddle(day);
            return;
        }
}

// VIEW MATCHES: the first match on the page of two computer clubs played
// after today marked for viewing.
void MarkALaterMatch(CViewMatchesScreen& s)
{
    for (viewmatches::CMatchListRow& row : s.rows) {
        const viewmatches::CMatchListEntry& e = row.entry;
        if (row.Created() && e.kind == viewmatches::CMatchListEntry::kMatch && e.match && !e.match->played &&
            gCurrentDate < e.date && !IsHumanClub(e.match->homeTeam) && !IsHumanClub(e.match->awayTeam)) {
            PressMiddle(row);
            return;
        }
    }
}

// The dialogs that choose (an exercise, a formation, a role) ended as their
// CANCEL ends them; the strip's position fit opens the roles.
Walk CancelTheChoices()
{
    return [](CPxlWindow& modal) {
        if (dynamic_cast<CTrainingPlanEditor*>(&modal)) {
            modal.EndModal(0);
            return true;
        }
        if (dynamic_cast<CPredefinedTacticsDialog*>(&modal)) {
            modal.EndModal(CPredefinedTacticsDialog::kCancelId);
            return true;
        }
        if (dynamic_cast<CRolesDialog*>(&modal)) {
            modal.EndModal(CRolesDialog::kCancelId);
            return true;
        }
        if (auto* strip = dynamic_cast<CPlayerStrip*>(&modal)) {
            PressMiddle(strip->fit);
            return true;
        }
        return false;
    };
}

// GAME OPTIONS: TEAM ASSISTANT switched, a click a call, and switched back:
// the difficulty gauge lights and darkens segments each way.
Walk SwitchTheTeamAssistantTwice()
{
    auto clicks = std::make_shared<std::map<const CPxlWindow*, int>>();
    return [clicks](CPxlWindow& modal) {
        auto* options = dynamic_cast<CGameOptionsDialog*>(&modal);
        if (!options || (*clicks)[&modal] == 2)
            return false;
        ++(*clicks)[&modal];
        PressMiddle(options->Control(CGameOptionsDialog::kTeamAssistantId));
        return true;
    };
}

} // namespace

// INJURIES: the injured put in the doctor's care one by one, until the
// doctor treats no more and says so.
void TreatUntilTheDoctorIsFull(CInjuriesScreen& s)
{
    for (int i = 0; i < s.rowCount; ++i) {
        if (!s.rows[i].Enabled())
            continue;
        const uint32_t before = s.treatedCount;
        PressMiddle(s.rows[i]);
        if (s.treatedCount == before)
            return;
    }
}

std::vector<Visit> TeamDialogVisits()
{
    const Walk cancel = CancelTheChoices();
    return {
        {0, CTrainingScreen::kScreenId,
         {OnShown<CTrainingScreen>([](CTrainingScreen& s) { PressMiddle(s.trainersButton); }),
          OnShown<CTrainingScreen>(TickAKeeperAndAnOutfielder),
          OnShown<CTrainingScreen>([](CTrainingScreen& s) { PressMiddle(s.slots[0]); })},
         nullptr, cancel},
        {0, CTacticsScreen::kScreenId,
         {OnShown<CTacticsScreen>([](CTacticsScreen& s) { PressMiddle(s.predefButton); }),
          OnShown<CTacticsScreen>([](CTacticsScreen& s) { PressMiddle(s.rows[0].fitWidget); })},
         nullptr, cancel},
        {0, CAdvancedTacticsScreen::kScreenId,
         {OnShown<CAdvancedTacticsScreen>([](CAdvancedTacticsScreen& s) { PressMiddle(s.rowArrows[0]); })}, nullptr,
         cancel},
        {0, CInjuriesScreen::kScreenId, {OnShown<CInjuriesScreen>(TreatUntilTheDoctorIsFull)}},
        // The card of the squad's first player: its training page's first
        // session and coaches, its tactics page's roles.
        {2, CSquadScreen::kScreenId,
         {OnShown<CSquadScreen>([](CSquadScreen& s) { ClickRow(s.rows[0]); }),
          OnShown<CPlayerInfoScreen>([](CPlayerInfoScreen& c) { c.OpenTrainingPage(c.trainerMenu); }),
          OnShown<CPlayerInfoScreen>([](CPlayerInfoScreen& c) {
              if (c.trainingPage.Created())
                  PressMiddle(c.trainingPage.slots[0]);
          }),
          OnShown<CPlayerInfoScreen>([](CPlayerInfoScreen& c) {
              if (c.trainingPage.Created())
                  PressMiddle(c.trainingPage.coachesButton);
          }),
          OnShown<CPlayerInfoScreen>([](CPlayerInfoScreen& c) { c.OpenTacticsPage(c.trainerMenu); }),
          OnShown<CPlayerInfoScreen>([](CPlayerInfoScreen& c) {
              if (c.tacticsPage.Created() && c.tacticsPage.roleLine && c.tacticsPage.roleLine->arrow.Created())
                  PressMiddle(c.tacticsPage.roleLine->arrow);
          })},
         nullptr, cancel},
        {3, CScorersScreen::kScreenId,
         {OnShown<CScorersScreen>([](CScorersScreen& s) {
             if (s.rows[0].Enabled())
                 PressMiddle(s.rows[0]);
         })}},
        {3, CLeagueTableScreen::kScreenId, {OnShown<CLeagueTableScreen>(PressThePlayedFigure)}},
        {3, CFixturesScreen::kScreenId, {OnShown<CFixturesScreen>(PressAMatchDay)}},
    };
}

std::vector<std::string> TeamDialogsOpened()
{
    return {typeid(CTrainerPanel).name(),  typeid(CTrainingPlanEditor).name(), typeid(CPredefinedTacticsDialog).name(),
            typeid(CRolesDialog).name(),   typeid(CPlayerStrip).name(),        typeid(CPlayerGoalsWindow).name(),
            typeid(CMatchListWindow).name(), typeid(CMatchDateDialog).name()};
}

std::vector<Visit> MatchDayDialogVisits()
{
    // TRAINING's frame offers GAME OPTIONS on a match day; VIEW MATCHES
    // marks a later match for the pre-match dialog.
    return {{0, CTrainingScreen::kScreenId, {FrameButton(&CManagerScreen::gameOptionsButton)}, nullptr,
             SwitchTheTeamAssistantTwice()},
            {3, CViewMatchesScreen::kScreenId, {OnShown<CViewMatchesScreen>(MarkALaterMatch)}}};
}

std::vector<std::string> MatchDayDialogsOpened() { return {typeid(CGameOptionsDialog).name()}; }

std::vector<Visit> MatchOptionsVisits()
{
    // MATCH TYPE, left by its RETURN, which keeps the settings as they were.
    // Its CONFIGURATION is offered only for the types shown in 3D, which a
    // window without 3D turns to RESULTS.
    return {{-1, CMatchTypeDialog::kScreenId, {}}};
}

} // namespace sweep
