/*
 * Lists the clubs of one league group at the start of the season, a row for each place with
 * position, name, manager and objective. Setup forwards to Create, which makes the frame and the
 * country tabs; a click on a tab goes to the base class's handler. ShowCompetition replaces the
 * whole list: it drops the old rows, makes the list window, caption and headers again, and fills
 * each row's fields before creating it. The rows are children of the list window, so they must go
 * before it does.
 */
#include "manager/screens/competitions/season/StartOfSeasonScreen.h"

#include <cstdio>
#include <new>
#include <vector>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/widgets/PaintedText.h"
#include "platform/Text.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

const CColor kPosition(40, 0, 111);
const CColor kStartOfSeasonHeader(150, 189, 210);
constexpr uint32_t kStartOfSeasonCentred = 0x800, kStartOfSeasonLeft = 0x820, kStartOfSeasonRight = 0x840;
// The step is one pixel more than a row's height of 16, which leaves a gap of one pixel between
// rows.
constexpr int kListX = 42, kListY = 117, kListWidth = 400, kStartOfSeasonRowStep = 17;

struct LinePictures {
    const char* computer;
    const char* human;
    const char* mask;
};
// By kind: middle, last, first.
constexpr LinePictures kLines[] = {
    {"Graficos\\lineas\\linea06_center_off.bmp", "Graficos\\lineas\\linea06_center_on.bmp",
     "Graficos\\lineas\\linea06_center_alpha.bmp"},
    {"Graficos\\lineas\\linea06_down_off.bmp", "Graficos\\lineas\\linea06_down_on.bmp",
     "Graficos\\lineas\\linea06_down_alpha.bmp"},
    {"Graficos\\lineas\\linea06_up_off.bmp", "Graficos\\lineas\\linea06_up_on.bmp",
     "Graficos\\lineas\\linea06_up_alpha.bmp"},
};

struct StartOfSeasonHeaderPlace {
    const char* text;
    int x, y, w, h;
};
// These places are relative to the screen, while the texts in a row are relative to the row. A
// club's name at x 52 in its row therefore starts at 42 + 52 = 94 on the screen.
constexpr StartOfSeasonHeaderPlace kStartOfSeasonHeaders[3] = {
    {"TEAM", 101, 101, 93, 14}, {"MANAGER", 217, 101, 93, 14}, {"OBJECTIVE", 336, 101, 100, 14}};

// A kind outside 0 to 2 falls back to the pictures of a middle row.
const LinePictures& LinesOf(int kind) { return kLines[kind >= 0 && kind <= 2 ? kind : 0]; }

void Static(CPxlStaticControl& s, CPxlWindow* parent, const CRectangulo& at, const char* text, uint32_t style,
            CColor colour)
{
    s.Create(parent, at, text, style, 0, colour, kUnset);
}

} // namespace

// ---- the row ------------------------------------------------------------------------

const char* CStartOfSeasonRow::LinePicture(int kind, bool human)
{
    return human ? LinesOf(kind).human : LinesOf(kind).computer;
}

const char* CStartOfSeasonRow::LineMask(int kind) { return LinesOf(kind).mask; }

// Reads team, index, managerName and objectiveText while it builds the row, so the caller must
// fill them first. A row left at its defaults has team 0 and comes out without texts.
bool CStartOfSeasonRow::Create(CPxlWindow* parent, int x, int y, int kind)
{
    if (!CPxlControl::Create(parent, CRectangulo(x, y, x + kWidth, y + kHeight), "", kWsTransparent, 0, kUnset,
                             kUnset))
        return false;
    // A place without a known club is an empty row on the computer pictures.
    const CTeam* club = team != 0 ? gTeamTable.FindById(team) : nullptr;
    line.Create(LinePicture(kind, club && club->IsHumanManaged()), 0, kNoColorKey, PxlGetDepth());
    mask.CreateAlpha(LineMask(kind), 0, kNoColorKey);
    SetFont("helcb11");
    if (club) {
        char number[16];
        // The index counts from 0 and the shown position from 1, so index 0 is shown as 1.
        std::snprintf(number, sizeof number, "%u", index + 1);
        Static(name, this, CRectangulo(52, 0, 52 + 128, 18), gTeamTable.GetTeamName(team), kStartOfSeasonLeft, kBlack);
        Static(manager, this, CRectangulo(167, 0, 167 + 106, 18), managerName, kStartOfSeasonCentred, kBlack);
        Static(objective, this, CRectangulo(262, 0, 262 + 127, 20), objectiveText, kStartOfSeasonRight, kBlack);
        Static(position, this, CRectangulo(15, 0, 15 + 30, 18), number, kStartOfSeasonLeft, kPosition);
    }
    // The line and its mask are loaded above, before they are set as the row's image.
    SetImage(line, mask, 0, 0, 50, 0);
    SetTranspFactor(192, 0);
    return true;
}

// ---- the screen -----------------------------------------------------------------------

const PXLW_MSGENTRY CStartOfSeasonScreen::pxlwMsgEntry[] = {
    {kNcClick, CCountrySelector::kTabId, CCountrySelector::kTabId, PxlwOn(&CStartOfSeasonScreen::OnTab)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CStartOfSeasonScreen::pxlwMsgMap = {&CCountrySelectorScreen::pxlwMsgMap,
                                                      CStartOfSeasonScreen::pxlwMsgEntry};

bool CStartOfSeasonScreen::Setup(CManagerMainWindow* main, CTeam* team, uint32_t param)
{
    return Create(main, team ? team->id : 0, param);
}

// Keeps only the low 16 bits of the team id as the focus team; 0 stands for none. The last
// parameter is not used.
bool CStartOfSeasonScreen::Create(CManagerMainWindow* main, uint32_t teamId, uint32_t)
{
    if (!CreateFrame(main, kScreenId, nullptr))
        return false;
    focusTeam = teamId & 0xFFFF;
    background.Create("Graficos\\comps\\comienzo_liga\\fondo_comienzo_liga.jpg", 0, kNoColorKey, PxlGetDepth());
    helpPage = "ayuda\\comienzo_de_liga.htm";
    SetTitle("START OF SEASON");
    CreateCountryTabs(0, 0);
    return true;
}

// Answers false for a competition that is not registered and then leaves the list as it was,
// although shownCompetition and shownGroup already hold the new values. The competition is passed
// by reference but not changed here.
bool CStartOfSeasonScreen::ShowCompetition(uint32_t& competition, uint32_t group)
{
    shownCompetition = competition;
    shownGroup = group;
    CCompetition* league =
        gRegistry && gRegistry->Exists(competition) ? gRegistry->Find(competition) : nullptr;
    if (!league)
        return false;
    const uint16_t g = static_cast<uint16_t>(group);
    const int n = league->GetGroupTeamCount(g);
    // The old rows are destroyed while their parent window still exists, and only then is the list
    // closed. The count goes to 0 with them, so it never speaks of rows that are gone.
    rows.reset();
    rowCount = 0;
    list.Close();
    // The window is as high as its rows: 20 clubs give 17 * 20 = 340 pixels, from y 117 to 457. A
    // count of zero or less gives a height of 0.
    list.Create(this, CRectangulo(kListX, kListY, kListX + kListWidth, kListY + kStartOfSeasonRowStep * (n > 0 ? n : 0)), "",
                kWsTransparent, 0, kUnset, kUnset);

    // The buffer is one char longer than the length passed on, and it starts as an empty string.
    char name[501] = "";
    league->GetGroupName(g, name, 500);
    plat::CharUpperText(name);
    caption.Close();
    caption.Create(this, CRectangulo(106, 80, 381, 100), name, kStartOfSeasonCentred, 0, kWhite, kUnset);
    caption.SetFont("helcb11");
    for (int i = 0; i < 3; ++i) {
        const StartOfSeasonHeaderPlace& h = kStartOfSeasonHeaders[i];
        headers[i].Close();
        headers[i].Create(this, CRectangulo(h.x, h.y, h.x + h.w, h.y + h.h), h.text, kStartOfSeasonCentred, 0, kStartOfSeasonHeader, kUnset);
        headers[i].SetFont("helcb11");
    }

    if (n > 0) {
        // The non-throwing new returns null when memory runs out, and this turns that into the
        // library's own exception. With no clubs this is skipped, so rows stays null and rowCount
        // 0.
        rows.reset(new (std::nothrow) CStartOfSeasonRow[static_cast<size_t>(n)]);
        if (!rows)
            throw CPxlException("", kPxlErrorOutOfMemory);
        rowCount = n;
        for (int i = 0; i < n; ++i) {
            CStartOfSeasonRow& row = rows[static_cast<size_t>(i)];
            const uint16_t id = league->GetGroupTeam(g, static_cast<uint32_t>(i));
            // A place without a known club keeps the row's defaults, but the row is still created
            // below, so the list has no hole.
            if (const CTeam* club = id != 0 ? gTeamTable.FindById(id) : nullptr) {
                row.team = id;
                // A missing manager name becomes an empty text, since a null must not reach the
                // %s. The size limit cuts longer names to 255 chars; the objective is treated in
                // the same way.
                std::snprintf(row.managerName, sizeof row.managerName, "%s",
                              club->GetManagerName() ? club->GetManagerName() : "");
                const char* band = league->GetBandText(static_cast<int>(club->clubLevel));
                std::snprintf(row.objectiveText, sizeof row.objectiveText, "%s", band ? band : "");
                row.index = static_cast<uint32_t>(i);
            }
            // The first place is tested before the last, so a single club gets the first row's
            // pictures. With 20 clubs, row 0 is the first kind, row 19 the last kind at y 17 * 19
            // = 323, and the rest are middle rows.
            const int kind = i == 0 ? CStartOfSeasonRow::kFirst
                                    : i == n - 1 ? CStartOfSeasonRow::kLast : CStartOfSeasonRow::kMiddle;
            row.Create(&list, 0, kStartOfSeasonRowStep * i, kind);
        }
    }
    Invalidate(false);
    return true;
}

int CStartOfSeasonScreen::OnTab(CPxlWindow& tab) { return OnCompetitionTab(tab); }
