#include "manager/app/frame/CompetitionWidgets.h"

#include <new>

#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "platform/Text.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

constexpr uint16_t kAny = 65535;
constexpr uint32_t kEngland = 30;
constexpr uint32_t kNoTeam = 65535;

// The six places of the tabs and their first one's radio-group bit.
const CRectangulo kTabPlaces[CCountryTabRow::kPlaces] = {
    CRectangulo(545, 173, 566, 195), CRectangulo(520, 192, 541, 214), CRectangulo(512, 218, 533, 240),
    CRectangulo(513, 245, 534, 267), CRectangulo(523, 270, 544, 292), CRectangulo(544, 293, 565, 315),
};

uint32_t FocusTeam(uint32_t given)
{
    if (gHumanManagers.Count() > 0)
        return gHumanManagers.entries.items[0].teamId;
    return given;
}

} // namespace

// ---- the caption ---------------------------------------------------------------------

bool CCompetitionCaption::Create(CPxlWindow* parent, uint32_t teamId)
{
    CCompetition* competition = gCurrentCompetition;
    if (!competition)
        return false;
    if (!CPxlWindow::Create(parent, CRectangulo(7, 6, 322, 30), "", 0x820, 0, CColor(255, 255, 255),
                            CColor(kNoColour)))
        return false;
    SetFont("Helcb11");
    longName[0] = roundName[0] = 0;
    competition->GetName(longName, sizeof longName - 1);
    plat::CharUpperText(longName);
    const int group = competition->FindTeamGroup(static_cast<uint16_t>(teamId));
    competition->GetRoundName(static_cast<uint16_t>(group), &gCurrentDate, roundName, sizeof roundName - 1);
    plat::CharUpperText(roundName);
    return true;
}

void CCompetitionCaption::PaintWindow(CPxlDrawContext& ctx)
{
    ctx.Text(longName, CRectangulo(0, 0, 315, 9), 256, 0);
    ctx.Text(roundName, CRectangulo(0, 15, 236, 24), 256, 0);
}

// ---- the centred picture -------------------------------------------------------------

bool CPictureWindow::CreateCentered(CPxlWindow* parent, int32_t x, int32_t y, const char* file)
{
    picture.Create(file, 0, kNoColour, PxlGetDepth());
    const int w = picture.Width(), h = picture.Height();
    const int left = x - w / 2, top = y - h / 2;
    const bool created = Create(parent, CRectangulo(left, top, left + 2 * w, top + 2 * h), "", kWsTransparent, 0,
                                CColor(kNoColour), CColor(kNoColour)) != 0;
    SetImage(file, 0, CPxlWndImgInfo::kHasAlphaFile, 50, 0);
    Invalidate(false);
    return created;
}

// ---- the country tabs ------------------------------------------------------------------

CCountryTabRow::~CCountryTabRow() { Free(); }

void CCountryTabRow::Free()
{
    for (int i = 0; i < tabs.count; ++i) {
        tabs.items[i]->Close();
        delete tabs.items[i];
    }
    tabs.RemoveAll();
}

void CCountryTabRow::Create(CManagerScreen& screen, int x, int y, uint32_t focusTeam)
{
    Free();
    if (!gRegistry)
        return;
    focusTeam = FocusTeam(focusTeam);
    const CTeam* team = focusTeam != 0 && focusTeam != kNoTeam ? gTeamTable.FindById(focusTeam) : nullptr;
    const CCompetition* focusLeague = team ? gRegistry->Find(team->leagueId) : nullptr;
    uint32_t country = kEngland;
    if (focusLeague && optFullLeagues)
        country = focusLeague->GetTypeRecord()->country;

    const CCompetitionTypeRecord pattern = {kAny, kAny, static_cast<uint16_t>(country), 1, 0, 0};
    CLista<uint32_t> leagues;
    gRegistry->SelectByType(leagues, &pattern);
    int chosen = -1;
    bool focusFound = false;
    for (int l = 0; l < leagues.count && tabs.count < kPlaces; ++l) {
        const CCompetition* league = gRegistry->Find(leagues.items[l]);
        for (int g = 0; league && g < league->GetGroupCount() && tabs.count < kPlaces; ++g) {
            auto* tab = new (std::nothrow) CIconButton;
            if (!tab)
                throw CPxlException("", kPxlErrorOutOfMemory);
            const int place = tabs.count;
            tabs.Add(tab);
            CRectangulo r = kTabPlaces[place];
            r += CPunto(x, y);
            tab->Create(&screen, r, "", place == 0 ? 0x30800 : 0x20800, kTabId, CColor(kNoColour), CColor(kNoColour));
            tab->SetValue(static_cast<uintptr_t>(league->GetId()) << 16 | static_cast<uint32_t>(g));
            // The first tab, unless the focus team plays in a later one.
            const bool focus = team && league == focusLeague &&
                               league->IsTeamInGroup(static_cast<uint16_t>(g), static_cast<uint16_t>(team->id));
            if (chosen < 0 || (focus && !focusFound)) {
                chosen = place;
                focusFound = focus;
            }
        }
    }
    if (chosen < 0)
        return;
    tabs.items[chosen]->SetCheck(true);
    OnTab(screen, *tabs.items[chosen]);
}

bool CCountryTabRow::OnTab(CManagerScreen& screen, CPxlWindow& tab)
{
    uint16_t competition = static_cast<uint16_t>(tab.Value() >> 16);
    return screen.Refresh(&competition, static_cast<uint16_t>(tab.Value() & 0xFFFF));
}
