/*
 * Shows a competition's champion and lets the user move on through other screens until one of them
 * ends with kFlowContinue. RunCompetitionHome first checks that the competition may be shown, then
 * puts its id in gCurrentCompetitionId and calls RunLoopScreen over and over. The code a screen
 * ends with is the id of the next one, and its nextScreenParam goes along as the parameter. Setup
 * reads the global id, so it has to be set before screen 966 is created.
 */
#include "manager/screens/competitions/season/CompetitionHomeScreen.h"

#include <cstring>
#include <memory>

#include "manager/competitions/engine/CareerScreens.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/database/Country.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

constexpr uint32_t kReturn = 900, kBackToParent = 902;
constexpr int kLongNameSize = 500;
const CColor kParentColour(0xFFFFFFFFu);

// Screen 966's places: x, y, width, height as the layout gives them.
const CRectangulo kTitleRect(213, 133, 213 + 500, 133 + 62);
const CRectangulo kNameRect(250, 505, 250 + 220, 505 + 20);
const CRectangulo kBadgeRect(503, 469, 503 + 48, 469 + 64);
constexpr uint32_t kLeftAligned = 0x820, kRightAligned = 0x840, kUnfilled = 0x800;

// The champion's first group of the competition; -1 for none.
int ChampionGroup(CCompetition& competition, uint16_t team)
{
    for (int g = 0; g < competition.GetGroupCount(); ++g)
        if (competition.IsTeamInGroup(static_cast<uint16_t>(g), team))
            return g;
    return -1;
}

// Set while a screen of the loop is built and run, whichever way it ends.
class CBrowseFlag {
public:
    CBrowseFlag() { gCompetitionBrowse = true; }
    ~CBrowseFlag() { gCompetitionBrowse = false; }
    // A copy's destructor would clear the flag while the original is still in use.
    CBrowseFlag(const CBrowseFlag&) = delete;
    CBrowseFlag& operator=(const CBrowseFlag&) = delete;
};

// One screen of the loop built, run and deleted: its end code, 915 when it
// could not be built; the parameter it leaves goes to param.
uint32_t RunLoopScreen(CManagerMainWindow& main, uint32_t screenId, CTeam* team, uint32_t& param)
{
    // Declared before the screen, and so destroyed after it: the flag is still set while the
    // screen's destructor runs.
    const CBrowseFlag browsing;
    // The factory has shown it: the sound director and the log hear of it once.
    const std::unique_ptr<CManagerScreen> screen(main.CreateScreen(screenId, team, param));
    if (!screen)
        return kFlowContinue;
    const uint32_t result = screen->RunModal(0);
    // Read before the screen is deleted on return. When the screen could not be built, param keeps
    // its old value.
    param = screen->nextScreenParam;
    // Both return codes become 966, so RETURN on a browsed screen opens the champion again; any
    // other code passes through and is either a flow code or the next screen's id.
    return result == kReturn || result == kBackToParent ? CCompetitionHomeScreen::kScreenId : result;
}

bool ShowsCompetitionHome(uint32_t competition)
{
    if (!gScreenInformation || !(optScreenInfo || optVirtualMode))
        return false;
    if (!gRegistry || !gRegistry->Exists(competition))
        return false;
    // With full leagues on, any registered competition passes. Otherwise its type record decides,
    // and a competition without one is refused.
    if (optFullLeagues)
        return true;
    const CCompetition* c = gRegistry->Find(competition);
    const CCompetitionTypeRecord* type = c ? c->GetTypeRecord() : nullptr;
    return type && (IsNoCountry(type->country) || type->country == kCountryEngland);
}

} // namespace

CManagerScreen* CreateCompetitionHomeScreen() { return NewOrThrow<CCompetitionHomeScreen>(); }

CCompetitionHomeScreen::~CCompetitionHomeScreen() = default;

bool CCompetitionHomeScreen::Setup(CManagerMainWindow* main, CTeam* champion, uint32_t)
{
    const int framed = CreateFrame(main, kScreenId, champion);
    if (!framed)
        return false;
    const uint32_t id = gCurrentCompetitionId ? *gCurrentCompetitionId : 0;
    CCompetition* competition = gRegistry ? gRegistry->Find(id) : nullptr;
    const uint16_t teamId = champion ? static_cast<uint16_t>(champion->id) : 0;
    int group = competition ? ChampionGroup(*competition, teamId) : -1;
    // The group goes in the low 16 bits and the competition above it: competition 5 and group 2
    // give 0x50002. This must come before group is reset to 0 below, since that 0 is just a
    // fallback for choosing the picture and would otherwise pass for a real group.
    nextScreenParam = group >= 0 ? (id << 16) | static_cast<uint32_t>(group) : 0;
    if (group < 0)
        group = 0;

    const char* picture = competition ? competition->GetChampionBackgroundPath(static_cast<uint32_t>(group)) : nullptr;
    // Either the picture or the title is set up, not both; the title control is left uncreated
    // when the picture file is found.
    if (CMvFile::AskedFileExists(picture)) {
        background.Create(picture, 0, kNoColorKey, PxlGetDepth());
    } else if (title.Create(this, kTitleRect, "", kLeftAligned, 0, kParentColour, kParentColour)) {
        // A name too long for the buffer leaves the title empty.
        char longName[kLongNameSize] = {};
        if (competition)
            competition->GetName(longName, sizeof longName);
        title.SetColorFG(kWhite);
        title.SetText(longName, false);
        title.SetFont("helnber16");
        title.SetAntiAlias(true);
    }

    championName.Create(this, kNameRect, champion ? champion->name : "", kRightAligned, 0, kParentColour,
                        kParentColour);
    championName.SetFont("helnber16");
    championName.SetMargin(0);

    CTeam* again = gTeamTable.FindById(teamId);
    CPxlSurface* badge = again ? again->GetMiniBadge() : nullptr;
    if (!championBadge.Create(this, kBadgeRect, "", kUnfilled, 0, kParentColour, kParentColour))
        return false;
    // A champion without a mini badge still gets the window, only empty; failing to create the
    // window itself makes Setup fail.
    if (badge)
        championBadge.SetImage(*badge, 0, 16, 50, 0);
    championBadge.SetStepShadow(32);
    championBadge.SetMaxShadow(128);

    CDateCaption::Create(dateCaption, this);
    competitionCaption.Create(this, teamId);
    return framed != 0;
}

void RunCompetitionHome(uint32_t competition, uint32_t team)
{
    if (!ShowsCompetitionHome(competition))
        return;
    // Just the low 16 bits of team serve as the club's id: 0x30007 looks up club 7.
    CTeam* champion = gTeamTable.FindById(team & 0xFFFF);
    auto* main = dynamic_cast<CManagerMainWindow*>(CPxlMainWindow::MainWnd());
    if (!champion || !main || !gCurrentCompetitionId)
        return;
    // Taken after the checks, so the early returns leave the current competition untouched.
    const uint32_t saved = *gCurrentCompetitionId;
    *gCurrentCompetitionId = competition;
    uint32_t screenId = CCompetitionHomeScreen::kScreenId, param = 0;
    for (;;) {
        const uint32_t result = RunLoopScreen(*main, screenId, champion, param);
        // The current competition stays the loop's on this way out.
        if (result == kFlowQuit || result == kFlowExit)
            throw CPxlException("", static_cast<int32_t>(result));
        // Reached by CONTINUE and also by a screen that could not be built, so a failed screen
        // ends the loop instead of repeating it.
        if (result == kFlowContinue)
            break;
        screenId = result;
    }
    *gCurrentCompetitionId = saved;
}
