/*
 * Shows one page of a scorer or keeper tally as rows, with a graph of chosen players beside it.
 * ShowCompetition stores the competition and group, rebuilds the tables and calls SetPage, which
 * sets arrows, page label and scroll bar and has FillRows copy a stretch of the page's tally into
 * the row controls. A click on a row returns to ShowPlayerGoals: with no graph slot selected it
 * opens a window of the player's goals, otherwise it puts his series into that slot. Page changes,
 * scrolling and the table choice go through the same SetPage and FillRows, so currentPage and
 * tables must be set before either runs.
 */
#include "manager/screens/competitions/scorers/ScorersScreen.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Country.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"
#include "manager/screens/OverlayTitle.h"
#include "manager/screens/competitions/leagues/MatchListWindow.h"
#include "manager/screens/competitions/widgets/PaintedText.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

constexpr uint32_t kScorersVirtualLeague = 6004;
constexpr const char* kScorersFolder = "graficos\\clasificacion_goleadores\\";
constexpr const char* kArrows = "Graficos\\botones\\Flechas\\";
constexpr const char* kScorersBars = "Graficos\\botones\\Barras\\";
// The pixel in the graph where page 1 lies at value 1; PointOf counts 5 pixels to the right per
// page from here and goes up from here for higher values.
constexpr int kScorersBaseX = 23, kScorersBaseY = 198;
// At scale 1 the value 36 lies 5 * 35 = 175 pixels above the base line, at y = 198 - 175 = 23,
// near the top of the graph.
constexpr int32_t kHighestDrawn = 36;
const uint32_t kSlotColours[CGoalsGraph::kSlots] = {0x00C880, 0x000000, 0xFFFFFF};

std::string Path(const char* folder, const char* name) { return std::string(folder) + name; }

bool Load(CPxlSurface& s, const char* folder, const char* name)
{
    return s.Create(Path(folder, name).c_str(), 0, kNoColorKey, PxlGetDepth());
}
bool LoadAlpha(CPxlSurface& s, const char* folder, const char* name)
{
    return s.CreateAlpha(Path(folder, name).c_str(), 0, kNoColorKey);
}

// Gives an empty string for id 0, an unknown player or a missing name, so callers can pass the
// result straight to Text.
const char* PlayerName(uint32_t id)
{
    const CPlayer* p = id ? gPlayerTable.FindById(id) : nullptr;
    return p && p->firstName ? p->firstName : "";
}

// A text of the background in a 110 x 15 box: laid over it white by overlay,
// or written into a strip of its own colour that is laid over the whole box
// (darkening the ground around the text).
void BackgroundText(CPxlSurface& background, const char* text, CPunto at, CColor colour, bool blended)
{
    // The overlay takes no colour, so `colour` counts in the strip branch alone; callers that
    // blend pass kUnset.
    if (blended) {
        OverlayTitle(background, "helneb11", text, at, 110, 15, 0);
        return;
    }
    CPxlDrawContext strip;
    if (!background.Created() || !strip.Create(110, 15, PxlGetDepth(), 0, kNoColorKey))
        return;
    strip.IdxFillRect(0);
    strip.SetFont("helneb11");
    strip.SetColorFG(colour);
    strip.Text(text, CRectangulo(0, 0, 110, 15), 0x100, 0);
    background.DoSuperponer(CRectangulo(at.x, at.y, at.x + 110, at.y + 15), strip, CPunto(0, 0));
}

} // namespace

// ---- the table rows ---------------------------------------------------------------------

bool CGoalsTableRow::Create(CPxlWindow* parent, int x, int y, CScorersScreen* owner)
{
    screen = owner;
    return CPxlButtonControl::Create(parent, CRectangulo(x, y, x + 331, y + 16), "", 0, 0, kUnset, kUnset) != 0;
}

// Copies the values instead of keeping a pointer into the tally, so a row stays valid when the
// tables are rebuilt. The club is looked up once here and not at each paint; player 0 marks an
// empty row and gets team 0.
void CGoalsTableRow::Set(int32_t shownCount, uint32_t shownPlayer)
{
    count = shownCount;
    player = shownPlayer;
    team = shownPlayer ? gPlayerTable.GetTeamId(shownPlayer) : 0;
    Invalidate(false);
}

void CGoalsTableRow::PaintWindow(CPxlDrawContext& ctx)
{
    // The lit picture needs both the pointer over the row and a picture set; otherwise the normal
    // one is drawn.
    CPxlSurface* picture = State(kOver) && lit ? lit : normal;
    if (picture && picture->Created()) {
        const CPunto origin(0, 0);
        const CRectangulo box(0, 0, picture->Width(), picture->Height());
        // Of the rows, the first and last have a mask. For an empty row a copy of it is dimmed,
        // because the mask belongs to the screen and is used again at the next paint: dimming it
        // in place would make the row fainter each time.
        if (mask && mask->Created()) {
            CPxlSurface dimmed;
            CPxlSurface* through = mask;
            if (player == 0 && dimmed.Create(*mask, true)) {
                dimmed.DoFactor(100);
                through = &dimmed;
            }
            ctx.DrawMix(box, *through, origin, *picture, origin);
        } else {
            // Rows without a mask take their strength directly: 192 with a player, the same factor
            // Setup applies to the end masks, and 100 when empty, like the dimmed copy above.
            ctx.DrawBitmap(box, *picture, origin, player ? 192 : 100);
        }
    }
    // Covers a row painted before FillRows has given it anything: it has player 0 and stops taking
    // clicks.
    if (player == 0)
        EnableIfNecessary(false);
    ctx.SetFont("helncb12");
    ctx.RemoveStyle(0x20 | 0x40);
    if (player) {
        // Sixteen characters hold the longest 32-bit number, ten digits and the terminator.
        char text[16];
        std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(count));
        ctx.SetColorFG(CColor(30, 52, 98));
        ctx.Text(text, CRectangulo(2, 2, 58, 14), 0x100, 0);
        ctx.SetColorFG(CColor(0, 0, 0));
        ctx.Text(PlayerName(player), CRectangulo(57, 2, 177, 14), 0x100, 0);
    }
    if (const CTeam* t = team ? gTeamTable.FindById(team) : nullptr) {
        ctx.SetColorFG(CColor(0, 0, 0));
        ctx.Text(t->name ? t->name : "", CRectangulo(177, 2, 337, 14), 0x100, 0);
    }
}

// The base handler finishes its own work first, since ShowPlayerGoals may run a modal window and
// come back only when that closes. An empty row passes player 0, which is ignored there.
void CGoalsTableRow::PxlEvMouseLDown(CPunto point, uint16_t keys)
{
    CPxlButtonControl::PxlEvMouseLDown(point, keys);
    if (screen)
        screen->ShowPlayerGoals(player);
}

// The redraw is needed because PaintWindow picks the picture by the kOver state; PxlEvMouseOut
// does the same for the way back.
void CGoalsTableRow::PxlEvMouseIn(CPunto point, uint16_t keys)
{
    CPxlButtonControl::PxlEvMouseIn(point, keys);
    Invalidate(false);
}

void CGoalsTableRow::PxlEvMouseOut(CPunto point, uint16_t keys)
{
    CPxlButtonControl::PxlEvMouseOut(point, keys);
    Invalidate(false);
}

// ---- the graph --------------------------------------------------------------------------

bool CGraphSlotLabel::Create(CPxlWindow* parent, int x, int y, CColor given)
{
    colour = given;
    return CPxlWindow::Create(parent, CRectangulo(x, y, x + 165, y + 30), "", 0x800, 0, kUnset, kUnset) != 0;
}

void CGraphSlotLabel::PaintWindow(CPxlDrawContext& ctx)
{
    // A slot that OnSlot has emptied holds player 0 and draws neither badge nor name.
    if (player == 0)
        return;
    CTeam* t = gTeamTable.FindById(gPlayerTable.GetTeamId(player));
    if (CPxlSurface* badge = t ? t->GetTinyBadge() : nullptr; badge && badge->Created()) {
        // Centres the badge on the point (10, 18) whatever its size: one of 20 x 24 pixels goes to
        // left 0, top 6.
        const int left = 10 - badge->Width() / 2, top = 18 - badge->Height() / 2;
        ctx.DrawBitmap(CRectangulo(left, top, left + badge->Width(), top + badge->Height()), *badge, CPunto(0, 0),
                       256);
    }
    ctx.AddStyle(0x20);
    ctx.Text(PlayerName(player), CRectangulo(55, 8, 160, 28), 256, 0);
}

void CGraphSlotButton::PaintWindow(CPxlDrawContext& ctx)
{
    // Draws nothing until the screen has lent it both the picture and the mask; the surfaces stay
    // the screen's own.
    CPxlSurface* picture = Checked() ? on : off;
    if (picture && mask && picture->Created() && mask->Created())
        ctx.DrawMix(CRectangulo(0, 0, 23, 15), *mask, CPunto(0, 0), *picture, CPunto(0, 0));
}

// A larger scale flattens the line. Index 3 with value 5 gives (38, 178) at scale 1 and (38, 188)
// at scale 2. Fractions are cut towards zero: value 4 at scale 2 rises 7.5 pixels, drawn as 7.
// Value 0 would fall below the base line, which is why Strokes leaves zeros out.
CPunto CGoalsGraph::PointOf(int index, int32_t value, float scale)
{
    const double rise = 5.0 / static_cast<double>(scale) * static_cast<double>(value - 1);
    return CPunto(kScorersBaseX + 5 * index, kScorersBaseY - static_cast<int>(std::trunc(rise)));
}

// Walks the series in neighbouring pairs and turns each into a segment, a dot or nothing. For {0,
// 2, 3} the first pair gives a dot at index 1, since a line may not start from a zero, and the
// second gives the segment from index 1 to 2. An empty series gives no strokes.
std::vector<std::pair<CPunto, CPunto>> CGoalsGraph::Strokes(const std::vector<int32_t>& v, float scale)
{
    std::vector<std::pair<CPunto, CPunto>> strokes;
    const auto dot = [&](size_t i) {
        const CPunto p = PointOf(static_cast<int>(i), v[i], scale);
        strokes.emplace_back(p, p);
    };
    // A series of one page has no pair for the loop below, so its point is added here, unless it
    // is zero.
    if (v.size() == 1 && v[0] != 0)
        dot(0);
    // The bound is written as i + 1 < size, because size - 1 would wrap round to a huge number on
    // an empty series.
    for (size_t i = 0; v.size() >= 2 && i + 1 < v.size(); ++i) {
        // The limit is tested on the left value of the pair, so a segment starting at 37 or more
        // is dropped.
        if (v[i] > kHighestDrawn || (v[i] == 0 && v[i + 1] == 0))
            continue;
        if (v[i] == 0)
            dot(i + 1);
        else if (v[i + 1] == 0)
            dot(i);
        else
            strokes.emplace_back(PointOf(static_cast<int>(i), v[i], scale),
                                 PointOf(static_cast<int>(i + 1), v[i + 1], scale));
    }
    return strokes;
}

void CGoalsGraph::PaintWindow(CPxlDrawContext& ctx)
{
    // The base class paints first so that the lines lie on top of the graph picture; where lines
    // cross, the later slot covers the earlier one.
    CPxlWindow::PaintWindow(ctx);
    for (int s = 0; s < kSlots; ++s)
        for (const auto& [a, b] : Strokes(series[s], scale))
            ctx.Line(a, b, CColor(kSlotColours[s]), 255, true, 1);
}

// ---- the screen -------------------------------------------------------------------------

const PXLW_MSGENTRY CScorersScreen::pxlwMsgEntry[] = {
    {kNcClick, kReturnId, kReturnId, PxlwOn(&CScorersScreen::OnBack)},
    {kNcClick, 8, 8, PxlwOn(&CScorersScreen::OnSlot)},
    {kNcClick, 7, 7, PxlwOn(&CScorersScreen::OnSlot)},
    {kNcClick, 3, 3, PxlwOn(&CScorersScreen::OnSlot)},
    {kNcClick, kPreviousId, kPreviousId, PxlwOn(&CScorersScreen::OnPreviousPage)},
    {kNcClick, kNextId, kNextId, PxlwOn(&CScorersScreen::OnNextPage)},
    {12, kScrollId, kScrollId, PxlwOn(&CScorersScreen::OnScroll)},
    {13, kScrollId, kScrollId, PxlwOn(&CScorersScreen::OnScroll)},
    {14, kScrollId, kScrollId, PxlwOn(&CScorersScreen::OnScroll)},
    {15, kScrollId, kScrollId, PxlwOn(&CScorersScreen::OnScroll)},
    {16, kScrollId, kScrollId, PxlwOn(&CScorersScreen::OnScroll)},
    {kNcClick, kScorersItem, kKeepersItem, PxlwOn(&CScorersScreen::OnTableChoice)},
    {0, 0, 0, nullptr},
};
// Chains to the base class's map, so messages without an entry here can still reach the country
// selector's handlers.
const PXLW_MSGMAP CScorersScreen::pxlwMsgMap = {&CCountrySelectorScreen::pxlwMsgMap, CScorersScreen::pxlwMsgEntry};

// The flag is const in the screen, so whether it is limited to keepers is settled by which of
// these two functions creates it.
CManagerScreen* CreateScorersScreen() { return NewOrThrow<CScorersScreen>(false); }
CManagerScreen* CreateKeepersScreen() { return NewOrThrow<CScorersScreen>(true); }

// Builds the whole screen once. A nonzero `param` carries the competition in its upper 16 bits and
// the group in the lower: 0x00050002 means competition 5, group 2. With 0 there is no preference,
// and the tabs get kNone and group -1.
bool CScorersScreen::Setup(CManagerMainWindow* main, CTeam* club, uint32_t param)
{
    uint32_t preferred = CCountrySelector::kNone;
    int preferredGroup = -1;
    if (param != 0) {
        competitionId = preferred = param >> 16;
        group = param & 0xFFFF;
        preferredGroup = static_cast<int>(group);
    }
    // Everything below makes children of this window or paints its background, so nothing more is
    // attempted when the frame fails.
    if (!CreateFrame(main, ScreenId(), club))
        return false;
    // Affects nothing here but the choice of help page.
    const bool virtualLeague = gRegistry && gRegistry->Exists(kScorersVirtualLeague);
    const char* title = keepersOnly ? "KEEPERS" : "SCORERS";
    if (keepersOnly)
        helpPage = virtualLeague ? "ayuda\\porteros.competicion.virtual.htm" : "ayuda\\porteros.htm";
    else
        helpPage = virtualLeague ? "ayuda\\goleadores.competicion.virtual.htm" : "ayuda\\goleadores.htm";
    SetTitle(title);
    const uint32_t clubId = club ? club->id : 0;
    CManagerPlate::Create(managerPlate, this, clubId);
    competitionCaption.Create(this, clubId & 0xFFFF);
    CDateCaption::Create(dateCaption, this);
    SetColorFG(CColor(255, 255, 255));
    SetFont("helneb11");

    // These captions are painted into the background picture itself, once, so no control has to
    // redraw them.
    BackgroundText(background, "GOALS", CPunto(40, 264), kUnset, true);
    // Below the frame's top bar, which fades out over the background's
    // first rows.
    BackgroundText(background, title, CPunto(90, 26), kUnset, true);
    BackgroundText(background, "MATCHES", CPunto(220, 510), kUnset, true);
    const CColor heading(150, 189, 210);
    BackgroundText(background, "GOALS", CPunto(37, 44), heading, false);
    BackgroundText(background, "PLAYER", CPunto(120, 44), heading, false);
    BackgroundText(background, "TEAM", CPunto(250, 44), heading, false);

    LoadAlpha(slotMask, kScorersFolder, "fle_jug_alpha.bmp");
    Load(slotOn, kScorersFolder, "fle_jug_on.bmp");
    Load(slotOff, kScorersFolder, "fle_jug_off.bmp");
    Load(firstOn, kScorersFolder, "linea3_up_on.bmp");
    Load(firstOff, kScorersFolder, "linea3_up_off.bmp");
    // The factor gives the first row the same strength as the middle rows, which have no mask and
    // are drawn with 192 at paint time. The mask of the last row is treated alike.
    if (LoadAlpha(firstMask, kScorersFolder, "linea3_up_alpha.bmp"))
        firstMask.DoFactor(192);
    Load(lastOn, kScorersFolder, "linea3_down_on.bmp");
    Load(lastOff, kScorersFolder, "linea3_down_off.bmp");
    if (LoadAlpha(lastMask, kScorersFolder, "linea3_down_alpha.bmp"))
        lastMask.DoFactor(192);
    Load(nextOn, kArrows, "fle_der_on.bmp");
    LoadAlpha(nextOnMask, kArrows, "fle_der_on_alpha.bmp");
    Load(nextOff, kArrows, "fle_der_off.bmp");
    LoadAlpha(nextOffMask, kArrows, "fle_der_off_alpha.bmp");
    Load(previousOn, kArrows, "fle_izq_on.bmp");
    LoadAlpha(previousOnMask, kArrows, "fle_izq_on_alpha.bmp");
    Load(previousOff, kArrows, "fle_izq_off.bmp");
    LoadAlpha(previousOffMask, kArrows, "fle_izq_off_alpha.bmp");
    Load(centreOn, kScorersFolder, "linea3_center_on.bmp");
    Load(centreOff, kScorersFolder, "linea3_center_off.bmp");

    const CPunto labelsAt[CGoalsGraph::kSlots] = {{405, 392}, {405, 424}, {405, 457}};
    const CColor labelColours[CGoalsGraph::kSlots] = {CColor(255, 255, 255), CColor(255, 31, 0), CColor(0, 0, 220)};
    const CPunto buttonsAt[CGoalsGraph::kSlots] = {{433, 401}, {433, 434}, {433, 467}};
    // The index s ties together label, button, control id and graph series; OnSlot finds it again
    // through kSlotIds, so all of these must keep the same order.
    for (int s = 0; s < CGoalsGraph::kSlots; ++s) {
        slotLabels[s].Create(this, labelsAt[s].x, labelsAt[s].y, labelColours[s]);
        slotLabels[s].SetColorFG(CColor(0, 0, 0));
        CGraphSlotButton& b = slotButtons[s];
        b.on = &slotOn;
        b.off = &slotOff;
        b.mask = &slotMask;
        b.Create(this, CRectangulo(buttonsAt[s].x, buttonsAt[s].y, buttonsAt[s].x + 23, buttonsAt[s].y + 15), "",
                 0x60800, kSlotIds[s], CColor(255, 223, 0), kUnset);
    }
    tablePanel.Create(this, CRectangulo(55, 63, 55 + 370, 63 + 284), "", 0x800, 0, kUnset, kUnset);
    // Insets the inner panel by 2 pixels on each side. Rows, arrows, page label and scroll bar are
    // its children, so their coordinates count from its corner and not from the screen's.
    CRectangulo inner = tablePanel.CliRect();
    inner = CRectangulo(inner.left + 2, inner.top + 2, inner.right - 2, inner.bottom - 2);
    innerPanel.Create(&tablePanel, inner, "", 0x800, 0, kUnset, kUnset);
    pageLabel.Create(&innerPanel, CRectangulo(190, 3, 325, 24), "", 0x800, 0, kUnset, kUnset);
    pageLabel.SetFont("helncb10");
    nextArrow.Create(&innerPanel, CRectangulo(283, 0, 310, 25), "", 0x200800, kNextId, CColor(255, 255, 255),
                     CColor(0, 0, 0));
    nextArrow.SetImage(nextOn, nextOnMask, 2, 0, 50, 0);
    nextArrow.SetImage(nextOff, nextOffMask, 0, 0, 50, 0);
    previousArrow.Create(&innerPanel, CRectangulo(203, 0, 230, 25), "", 0x200800, kPreviousId,
                         CColor(255, 255, 255), CColor(0, 0, 0));
    previousArrow.SetImage(previousOn, previousOnMask, 2, 0, 50, 0);
    previousArrow.SetImage(previousOff, previousOffMask, 0, 0, 50, 0);
    graph.Create(this, CRectangulo(81, 339, 81 + 251, 339 + 218), "", 0, 0, kUnset, kUnset);
    graph.SetImage(Path(kScorersFolder, keepersOnly ? "clas_gol_graf46b.bmp" : "clas_gol_graf46.bmp").c_str(), 0, 0, 50, 0);
    // Kept equal to Scale(), which is 2 on the keepers-only screen, so that a goal takes half the
    // height there.
    graph.scale = Scale();
    // Rows are 16 pixels high at steps of 18, leaving a gap of 2. The last one starts at 50 + 18 *
    // 10 = 230 and ends at 246, level with the bottom of the scroll bar.
    for (int i = 0; i < kRows; ++i) {
        CGoalsTableRow& row = rows[i];
        row.Create(&innerPanel, 4, 50 + 18 * i, this);
        // The end rows have pictures and masks of their own. The null mask of the middle rows is
        // what sends PaintWindow to its DrawBitmap branch.
        row.normal = i == 0 ? &firstOff : i == kRows - 1 ? &lastOff : &centreOff;
        row.lit = i == 0 ? &firstOn : i == kRows - 1 ? &lastOn : &centreOn;
        row.mask = i == 0 ? &firstMask : i == kRows - 1 ? &lastMask : nullptr;
    }
    focusTeam = clubId;
    // Placed after the controls that ShowCompetition writes to, so rows, arrows and page label are
    // ready should a competition be shown while the tabs are being made. The focus club must be
    // set before it for the same reason.
    CreateCountryTabs(0, 0, preferred, preferredGroup);
    // The popup switches between scorers and keepers. The keepers-only screen goes without it, as
    // Kind() gives keepers there whatever showScorers says.
    if (!keepersOnly) {
        Load(barOff, kScorersBars, "bar00_Off.bmp");
        Load(barOn, kScorersBars, "bar00_On.bmp");
        LoadAlpha(barMask, kScorersBars, "bar00_alpha.bmp");
        // Falls back to 128 x 17 when the bar picture did not load, so the control never gets an
        // empty box.
        const int w = barOff.Created() ? barOff.Width() : 128, h = barOff.Created() ? barOff.Height() : 17;
        tableChoice.CreatePopup(this, CRectangulo(380, 70, 380 + w, 70 + h), "", CRectangulo(380, 87, 508, 100));
        tableChoice.AddStyle(0x800);
        tableChoice.SetImage(barOff, barMask, 0, 0, 50, 0);
        tableChoice.SetImage(barOn, barMask, 1, 0, 50, 0);
        tableChoice.SetImage(barOn, barMask, 2, 0, 50, 0);
        tableChoice.AddItem(kScorersItem, "SCORERS", 0, 0);
        tableChoice.AddItem(kKeepersItem, "KEEPERS", 0, 0);
    }
    return true;
}

// Callers ignore the result and go by PageCount: a failed build leaves no page, and SetPage(0)
// then empties the screen.
bool CScorersScreen::BuildTables() { return tables.Build(RegisteredById(competitionId), group, Kind()); }

bool CScorersScreen::ShowCompetition(uint32_t& competition, uint32_t shownGroup)
{
    competitionId = competition;
    group = shownGroup;
    BuildTables();
    // SetPage skips the label and arrows when the page number is unchanged. Without this reset,
    // going from page 5 of one group to page 5 of another would keep the old round name.
    currentPage = 0;
    // Opens on the last page, the latest completed matchday; with no pages this is SetPage(0).
    SetPage(tables.PageCount());
    // Packs the choice the way Setup unpacks it, so the next screen can start on the same
    // competition and group.
    SetNextScreenParam((competitionId << 16) | (group & 0xFFFF));
    return true;
}

// Shows a 1-based page. An unchanged number still gets its rows filled again, which OnTableChoice
// relies on when the tally changes but the page does not. A number out of range blanks the label,
// disables both arrows and leaves currentPage as it was.
void CScorersScreen::SetPage(int32_t page)
{
    const int32_t count = tables.PageCount();
    if (page >= 1 && page <= count) {
        if (page != currentPage) {
            currentPage = page;
            previousArrow.EnableIfNecessary(page > 1);
            nextArrow.EnableIfNecessary(page < count);
            CCompetition* competition = RegisteredById(competitionId);
            char text[300];
            std::snprintf(text, sizeof text, "%s %u", competition ? competition->GetRoundUnitName(group) : "",
                          static_cast<unsigned>(page));
            pageLabel.SetText(text, true);
        }
    } else {
        previousArrow.EnableIfNecessary(false);
        nextArrow.EnableIfNecessary(false);
        pageLabel.SetText("", true);
    }
    const CTally* table = CurrentTable();
    // With nothing to show the bar goes and FillRows takes its empty branch, blanking and
    // disabling the rows.
    if (count == 0 || currentPage == 0 || !table) {
        scrollBar.Close();
        FillRows(0);
        return;
    }
    // The bar exists only while the tally has more than 11 entries; it is kept from page to page
    // as long as that holds, and its range and position are set anew each time.
    if (table->size() > kRows) {
        if (!scrollBar.Created())
            scrollBar.Create(&innerPanel, CRectangulo(340, 47, 356, 246), kScrollId);
        scrollBar.SetRangeStep(static_cast<long>(table->size()), kRows, 1, 10);
        scrollBar.SetPos(0);
    } else {
        scrollBar.Close();
    }
    FillRows(0);
}

// Shows 11 entries starting at `first`, an index into the tally that counts from 0.
void CScorersScreen::FillRows(int32_t first)
{
    const CTally* table = CurrentTable();
    if (tables.PageCount() == 0 || !table) {
        for (CGoalsTableRow& row : rows) {
            row.Set(0, 0);
            row.EnableIfNecessary(false);
        }
        return;
    }
    for (CGoalsTableRow& row : rows)
        row.EnableIfNecessary(true);
    const int32_t entries = static_cast<int32_t>(table->size());
    // Keeps the window of rows inside the tally: with 15 entries a `first` of 10 becomes 4, and
    // the rows show entries 4 to 14. A tally shorter than the rows starts at 0 and leaves the rest
    // blank.
    if (entries >= kRows)
        first = std::clamp(first, 0, entries - kRows);
    else
        first = 0;
    for (int i = 0; i < kRows; ++i) {
        const int32_t e = first + i;
        if (e < entries)
            rows[i].Set((*table)[static_cast<size_t>(e)].count, (*table)[static_cast<size_t>(e)].player);
        else
            rows[i].Set(0, 0);
        // An empty row ignores clicks.
        rows[i].EnableIfNecessary(e < entries);
    }
}

// One click has two meanings, chosen by selectedSlot: negative opens the goal window, 0 to 2 names
// the graph slot to fill.
void CScorersScreen::ShowPlayerGoals(uint32_t player)
{
    if (tables.PageCount() == 0 || player == 0)
        return;
    if (selectedSlot < 0) {
        // Owned here: the run may end by the window-destroyed exception.
        const auto window = NewOwned<CPlayerGoalsWindow>();
        const CPlayer* p = gPlayerTable.FindById(player);
        window->Create(this, static_cast<uint16_t>(gPlayerTable.GetTeamId(player)),
                       p && p->secondName ? p->secondName : "", currentPage, &competitionId, group);
        const std::vector<CScorerTables::Goal> goals = tables.Goals(player);
        // The list covers all pages, not just those up to the current one. When it is empty the
        // window is dropped without being run.
        if (!goals.empty()) {
            // Parallel arrays: the same index in all three describes one goal. They are declared
            // in this block so that the pointers handed to SetGoals stay valid until RunModal
            // returns.
            std::vector<CMatchRecord*> matches;
            std::vector<int32_t> pages, minutes;
            for (const CScorerTables::Goal& g : goals) {
                matches.push_back(g.match);
                pages.push_back(g.page);
                minutes.push_back(g.minute);
            }
            window->SetGoals(matches.data(), pages.data(), minutes.data(), static_cast<uint32_t>(goals.size()));
            window->SetOpenMode(11);
            window->RunModal(0);
        }
        return;
    }
    const int s = selectedSlot;
    // Holds one value per page up to the one shown, so a click on page 8 gives eight points. The
    // slot stays selected, and a click on another row replaces its player.
    graph.series[s] = tables.Series(player, currentPage);
    graph.scale = Scale();
    graph.Invalidate(false);
    slotLabels[s].player = player;
    slotLabels[s].Invalidate(false);
}

int CScorersScreen::OnSlot(CPxlWindow& control)
{
    int s = 0;
    // Maps the ids 8, 7 and 3 to slots 0, 1 and 2. The search stops at the last slot without
    // comparing it, so s is always a valid index.
    while (s < CGoalsGraph::kSlots - 1 && kSlotIds[s] != control.CtlId())
        ++s;
    // A second click on the selected slot releases it and keeps its line and name; row clicks then
    // open the goal window again.
    if (s == selectedSlot) {
        selectedSlot = -1;
        return 1;
    }
    // Selecting a slot empties it first, so its old line and name vanish before a new player is
    // picked.
    graph.series[s].clear();
    graph.scale = Scale();
    graph.Invalidate(false);
    slotLabels[s].player = 0;
    slotLabels[s].Invalidate(false);
    selectedSlot = s;
    return 1;
}

int CScorersScreen::OnBack(CPxlWindow&)
{
    // Stored before the modal loop ends, so the screen that follows finds the competition and
    // group last shown.
    SetNextScreenParam((competitionId << 16) | (group & 0xFFFF));
    EndModal(kReturnId);
    return 1;
}

int CScorersScreen::OnPreviousPage(CPxlWindow&)
{
    // No check is needed here, as SetPage handles a number out of range and disables the arrow at
    // either end.
    SetPage(currentPage - 1);
    return 1;
}

int CScorersScreen::OnNextPage(CPxlWindow&)
{
    SetPage(currentPage + 1);
    return 1;
}

int CScorersScreen::OnScroll(CPxlWindow&)
{
    // The bar's position is taken as the first entry to show; FillRows clamps it.
    FillRows(static_cast<int32_t>(scrollBar.Pos()));
    return 1;
}

int CScorersScreen::OnTableChoice(CPxlWindow& item)
{
    // Must be set before BuildTables, which reads it through Kind().
    showScorers = item.CtlId() == kScorersItem;
    BuildTables();
    SetPage(tables.PageCount());
    FillRows(0);
    return 1;
}
