#include "manager/screens/competitions/ProgramCompetitionScreens.h"

#include "manager/app/CareerScreens.h"
#include "manager/app/MessageBoxes.h"
#include "manager/club/ManagerMessage.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CupDraw.h"
#include "manager/database/GameDate.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/ScreenObjectCreators.h"
#include "manager/screens/competitions/draw/DrawScreen.h"
#include "manager/screens/competitions/season/CompetitionHomeScreen.h"
#include "manager/screens/competitions/season/SeasonEndChecks.h"
#include "manager/screens/competitions/season/SeasonScreenRun.h"
#include "pxlkit/gui/MainWindow.h"

namespace {

enum class ENotice { Eliminated, Qualified, Finalist };

// The template of a notice by competition; the first column that names the
// competition wins. 0: the general template with the competition's name.
struct NoticeTemplates {
    uint32_t competition;
    uint32_t eliminated, qualified, finalist;
};
constexpr NoticeTemplates kNoticeTemplates[] = {
    {5002, 1183, 1190, 1194},
    {5001, 0, 1520, 1520},
    {5000, 1185, 1192, 1196},
    {3001, 1181, 1189, 1193},
};
constexpr uint32_t kGeneralTemplates[] = {1081, 1082, 1083};

// Posted to the club while its competition's day is driven; a computer club
// drops it.
void PostNotice(uint32_t competition, uint16_t team, ENotice notice)
{
    if (team == 0 || competition == kNoCompetition || !gCurrentCompetition)
        return;
    CTeam* club = gTeamTable.FindById(team);
    if (!club)
        return;
    const int kind = static_cast<int>(notice);
    uint32_t special = 0;
    for (const NoticeTemplates& t : kNoticeTemplates)
        if (t.competition == competition) {
            special = kind == 0 ? t.eliminated : kind == 1 ? t.qualified : t.finalist;
            break;
        }
    CManagerMessage message;
    if (special)
        message.Set(special);
    else
        message.Set(kGeneralTemplates[kind], 0, gCurrentCompetition->GetNameText(), nullptr);
    club->PostMessage(message);
}

// The club's dates at home against the first clubs of its own league not yet
// taken, one a date.
void BookHomeFriendlies(CPreseasonPlan& plan)
{
    const CTeam* team = gTeamTable.FindById(plan.club);
    CCompetition* league = team && gRegistry ? gRegistry->Find(team->leagueId) : nullptr;
    int next = 0;
    for (int d = plan.firstDate; d < kPreseasonDates && league; ++d) {
        uint16_t opponent = 0;
        while (opponent == 0 && next < league->GetTeamCount()) {
            const uint16_t candidate = league->GetTeam(uint32_t(next++));
            if (candidate != plan.club && !(plan.takenOpponents && ContainsId(*plan.takenOpponents, candidate)))
                opponent = candidate;
        }
        plan.opponents[d] = opponent;
        plan.venues[d] = opponent ? plan.club : 0;
    }
}

} // namespace

CProgramCompetitionScreens::CProgramCompetitionScreens() { RegisterCompetitionScreenObjects(); }

uint32_t CProgramCompetitionScreens::RunDrawScreen(const CDrawScreenRequest& request)
{
    return ShowDrawScreen(request);
}

void CProgramCompetitionScreens::ShowCompetitionHome(uint32_t competition, uint16_t team)
{
    RunCompetitionHome(competition, team);
}

void CProgramCompetitionScreens::PostQualifiedNotice(uint32_t competition, uint16_t team)
{
    PostNotice(competition, team, ENotice::Qualified);
}

void CProgramCompetitionScreens::PostEliminatedNotice(uint32_t competition, uint16_t team)
{
    PostNotice(competition, team, ENotice::Eliminated);
}

void CProgramCompetitionScreens::PostFinalistNotice(uint32_t competition, uint16_t team)
{
    PostNotice(competition, team, ENotice::Finalist);
}

uint32_t CProgramCompetitionScreens::RunPreseasonPlanner(CPreseasonPlan& plan)
{
    BookHomeFriendlies(plan);
    return kFlowContinue;
}

bool CProgramCompetitionScreens::ShowSeasonScreen(ESeasonScreen screen, int, int, bool run, uint32_t& endCode)
{
    if (HasSeasonScreen(screen))
        return RunSeasonScreen(screen, run, endCode);
    // The award screens are not built yet: a yearly one counts as shown, a
    // monthly one as not built.
    if (screen == ESeasonScreen::ManagerOfMonth || screen == ESeasonScreen::PlayerOfMonth ||
        screen == ESeasonScreen::TeamOfMonth)
        return false;
    endCode = kFlowContinue;
    return true;
}

bool CProgramCompetitionScreens::IsSeasonScreenDue(ESeasonScreenDue screen)
{
    switch (screen) {
    case ESeasonScreenDue::Championships: return AllCupsEnded();
    case ESeasonScreenDue::EndOfSeason: return AllLeagueTablesDecided();
    case ESeasonScreenDue::EuroClassifications: return TopLeaguesEnded();
    }
    return false;
}

void CProgramCompetitionScreens::ShowMessage(const char* title, const char* text, uint32_t style)
{
    ::ShowMessage(title, text, style, 0, 0);
}

void CProgramCompetitionScreens::SetMainWindowOpenMode(int mode)
{
    if (CPxlMainWindow::MainWnd())
        CPxlMainWindow::MainWnd()->SetOpenMode(static_cast<uint8_t>(mode));
}
