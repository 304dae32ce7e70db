/*
 * Shows one squad player's statistics at a time, picked from a scrolling list of rows, either as a
 * table or as a chart. Setup builds the windows from the pictures it loads; later clicks reach the
 * handlers through the message entries. The statistics table holds the shared state: its switches
 * for period, competitions and kind, and its mark of which view is up, are read by the labels, the
 * background and the chart alike. Table and chart take turns, so a change of view closes one
 * before it makes the other and refreshes the texts afterwards.
 */
#include "manager/screens/transfers/statistics/PlayerHistoryScreen.h"

#include <algorithm>
#include <iterator>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Country.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "manager/screens/team/RowPaint.h"
#include "manager/screens/team/ScrollEntries.h"
#include "manager/screens/transfers/statistics/HistoryChoices.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"

namespace {

// Level of an unlit row's face; a lit one is painted at 256. Setup also scales the two end masks
// by this number.
constexpr uint16_t kRowMaskLevel = 192;
const CColor kPlayerHistoryButtonText(200, 220, 240);
constexpr CPunto kPlayerHistoryTableAt(228, 206);
constexpr CPunto kPlayerHistoryChartAt(293, 209);

#define GENERAL "Graficos\\botones\\General\\"
#define HISTORIAL "Graficos\\HistorialJ\\"

// The background of each table kind, then the graph's.
constexpr const char* kPlayerHistoryBackgrounds[4] = {HISTORIAL "histo_jug_t1_fondo.jpg", HISTORIAL "histo_jug_t3_fondo.jpg",
                                         HISTORIAL "histo_jug_t2_fondo.jpg", HISTORIAL "histo_jug_grafica_fondo.jpg"};
// Entries 0 to 2 are indexed by the table's kind, so the matches table (1) takes the t3 picture
// and the goals table (2) the t2 one.
constexpr int kPlayerHistoryGraphBackground = 3;

constexpr uint32_t kPeriodItems[] = {kHistoryCareer, kHistorySeason};
constexpr uint32_t kPlayerHistoryScreenFilterItems[] = {kHistoryAll, kHistoryCups, kHistoryLeague};
constexpr uint32_t kPlayerHistoryKindItems[] = {kHistoryGeneralTable, kHistoryMatchesTable, kHistoryGoalsTable};


// The row's window value is the player pointer itself, cast back here; a value of zero comes back
// as null.
CPlayer* PlayerHistoryScreenRowPlayer(const CPxlWindow& row) { return reinterpret_cast<CPlayer*>(row.Value()); }

} // namespace

// ---- a squad row -------------------------------------------------------------------------

void CHistoryRowButton::PaintWindow(CPxlDrawContext& ctx)
{
    // The pointer over the row or the check mark picks image 2, otherwise 0: the two slots that
    // Setup fills with the on and off pictures.
    const int row = (state & (kOver | kChecked)) ? 2 : 0;
    rowpaint::Face(ctx, *this, row, 0, row == 2 ? 256 : kRowMaskLevel);
    const CPlayer* player = PlayerHistoryScreenRowPlayer(*this);
    // The face is painted by now, so a row without a player still shows its bar. The style has not
    // been touched yet, so there is nothing to restore.
    if (!player)
        return;
    const int h = Height();
    rowpaint::PlayerIdentity(ctx, *player, h);
    // Saved before top alignment is added and put back at the end, so that the alignment does not
    // leak into what is drawn next with this context.
    const uint32_t style = ctx.Style(~0u);
    ctx.AddStyle(kAlignTop);
    // Whole-number division: a sum of 299 shows as 74.
    rowpaint::Number(ctx, player->SumFirstFourAttributes() / 4, CRectangulo(144, 2, 169, h - 2));
    // The mask keeps the index within 0 to 3, whatever the field holds.
    ctx.Text(kPositionGroupNames[player->positionGroup & 3], CRectangulo(168, 2, 202, h - 2), 256, 0);
    ctx.SetStyle(style);
}

// ---- the screen --------------------------------------------------------------------------

const PXLW_MSGENTRY CPlayerHistoryScreen::pxlwMsgEntry[] = {
    {kNcClick, kHistoryGeneralTable, kHistorySeason, PxlwOn(&CPlayerHistoryScreen::OnChoice)},
    {kNcClick, kHistoryViewButtonId, kHistoryViewButtonId, PxlwOn(&CPlayerHistoryScreen::OnToggleView)},
    {kNcClick, kFirstRowId, kFirstRowId + kMaxRows, PxlwOn(&CPlayerHistoryScreen::OnPlayerChosen)},
    PXLW_SCROLL_ENTRIES(kScrollBarId, &CPlayerHistoryScreen::OnScroll),
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CPlayerHistoryScreen::pxlwMsgMap = {&CPlayerListScreen::pxlwMsgMap,
                                                     CPlayerHistoryScreen::pxlwMsgEntry};

CManagerScreen* CreatePlayerHistoryScreen() { return NewOrThrow<CPlayerHistoryScreen>(); }

CPlayerHistoryScreen::~CPlayerHistoryScreen() { table.Clear(); }

void CPlayerHistoryScreen::Close()
{
    // The table lets go of its header, totals and item lists before the base class closes the
    // screen.
    table.Clear();
    CPlayerListScreen::Close();
}

void CPlayerHistoryScreen::CreateChooser(CListRowButton& chooser, CPunto at, const CRectangulo& firstItem,
                                         const uint32_t* ids, int count)
{
    // The button takes its size from the chooserOn picture, so that picture must be loaded before
    // the first chooser is made.
    chooser.CreatePopup(this, CRectangulo(at.x, at.y, at.x + chooserOn.Width(), at.y + chooserOn.Height()), "",
                        firstItem);
    chooser.SetImage(chooserOff, chooserMask, 0, 0, 50, 0);
    chooser.SetImage(chooserOn, chooserMask, 1, 0, 50, 0);
    chooser.SetImage(chooserOn, chooserMask, 2, 0, 50, 0);
    for (int i = 0; i < count; ++i)
        chooser.AddItem(ids[i], HistoryItemText(ids[i], true), 0, 0);
}

bool CPlayerHistoryScreen::Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t)
{
    if (!screenTeam || !CreateFrame(main, kScreenId, screenTeam))
        return false;
    SetTitle("Player History");
    helpPage = "ayuda\\historia_jugadores.html";
    CManagerPlate::Create(managerPlate, this, screenTeam->id);
    competitionCaption.Create(this, screenTeam->id);
    CDateCaption::Create(dateCaption, this);

    LoadPicture(chooserOff, GENERAL "bot20_off.bmp");
    LoadMask(chooserMask, GENERAL "bot20_alpha.bmp");
    LoadPicture(chooserOn, GENERAL "bot20_on.bmp");
    CreateChooser(periodChooser, CPunto(460, 183), CRectangulo(364, 167, 462, 183), kPeriodItems,
                  static_cast<int>(std::size(kPeriodItems)));
    CreateChooser(filterChooser, CPunto(610, 183), CRectangulo(514, 167, 612, 183), kPlayerHistoryScreenFilterItems,
                  static_cast<int>(std::size(kPlayerHistoryScreenFilterItems)));

    LoadPicture(buttonOff, GENERAL "bot02_off.bmp");
    LoadPicture(buttonOn, GENERAL "bot02_on.bmp");
    LoadMask(buttonOffMask, GENERAL "bot02_off_alpha.bmp");
    LoadMask(buttonOnMask, GENERAL "bot02_on_alpha.bmp");
    // The row pictures come before the rows: centreOn gives the size of each row, also of the end
    // rows that show other pictures.
    LoadPicture(centreOn, HISTORIAL "linea_center_on.bmp");
    LoadPicture(centreOff, HISTORIAL "linea_center_off.bmp");
    LoadPicture(upOff, HISTORIAL "linea_up_off.bmp");
    LoadPicture(upOn, HISTORIAL "linea_up_on.bmp");
    LoadMask(upMask, HISTORIAL "linea_up_alpha.bmp");
    LoadPicture(downOff, HISTORIAL "linea_down_off.bmp");
    LoadPicture(downOn, HISTORIAL "linea_down_on.bmp");
    LoadMask(downMask, HISTORIAL "linea_down_alpha.bmp");
    if (upMask.Created())
        upMask.DoFactor(kRowMaskLevel);
    if (downMask.Created())
        downMask.DoFactor(kRowMaskLevel);
    LoadBackground(false);

    AddPlayerList(4, 80, 14, 3, 1);
    // A negative count is treated as an empty squad. A squad of 31 gives 25 rows and a scroll bar,
    // one of 18 gives 18 rows and no bar.
    const int squad = std::max(screenTeam->squad.count, 0);
    rowCount = static_cast<uint32_t>(std::min(squad, kMaxRows));
    for (uint32_t i = 0; i < rowCount; ++i) {
        CHistoryRowButton& row = rows[i];
        // Rows lie 18 apart: row 0 at 98 and row 24 at 530, which puts the legend of a full list
        // at 548.
        const int y = 98 + 18 * static_cast<int>(i);
        row.Create(this, CRectangulo(5, y, 5 + centreOn.Width(), y + centreOn.Height()), "",
                   i == 0 ? 0x230000 : 0x220000, kFirstRowId + i, CColor(kNoColour), CColor(kNoColour));
        row.AddStyle(0x800);
        // The first row is tested before the last, so a squad of one gets the upper end picture.
        if (i == 0) {
            row.SetImage(upOn, upMask, 2, 0, 50, 0);
            row.SetImage(upOff, upMask, 0, 0, 50, 0);
        } else if (i + 1 == rowCount) {
            row.SetImage(downOn, downMask, 2, 0, 50, 0);
            row.SetImage(downOff, downMask, 0, 0, 50, 0);
        } else {
            row.SetImage(centreOn, 2, 0, 50, 0);
            row.SetImage(centreOff, 0, 0, 50, 0);
        }
        AddRowButton(&row, 0);
    }
    legend.Create(this, 6, 98 + 18 * static_cast<int>(rowCount));
    // The whole squad goes into the list, also players beyond the rows made; an index that gives
    // no player is skipped.
    for (int i = 0; i < squad; ++i)
        if (CPlayer* p = screenTeam->GetPlayer(static_cast<uint32_t>(i)))
            AddPlayer(p, 0);
    if (squad > kMaxRows) {
        scrollBar.Create(this, CRectangulo(212, 98, 226, 98 + 18 * static_cast<int>(rowCount)), kScrollBarId);
        scrollBar.SetRangeStep(GetRowCount(0), rowCount, 1, rowCount);
        scrollBar.SetPos(0);
    }
    // The list is scrolled to its start before the first row's player is read and made the current
    // one.
    ScrollList(0, 0, true);
    // An empty squad has no row and no player to show.
    current = rowCount > 0 ? PlayerHistoryScreenRowPlayer(rows[0]) : nullptr;
    CheckCurrentRow();

    // Needs the current player, whose statistics are loaded as the table is created. The labels
    // made next read the switches that Create has just reset.
    table.Create(this, kPlayerHistoryTableAt.x, kPlayerHistoryTableAt.y, current, 0);
    periodLabel.Create(this, CRectangulo(364, 184, 459, 198), HistoryPeriodName(table.perSeason), 0x800, 0, kWhite,
                       CColor(kNoColour));
    periodLabel.SetFont("helneb9");
    filterLabel.Create(this, CRectangulo(514, 184, 609, 198), HistoryFilterName(table.competitionFilter), 0x800, 0,
                       kWhite, CColor(kNoColour));
    filterLabel.SetFont("helneb9");
    viewButton.Create(this, CRectangulo(238, 174, 238 + buttonOff.Width(), 174 + buttonOff.Height()), "GRAPH",
                      0x200800, kHistoryViewButtonId, kPlayerHistoryButtonText, kBlack);
    viewButton.SetImage(buttonOff, buttonOffMask, 0, 0, 50, 0);
    viewButton.SetImage(buttonOn, buttonOnMask, 2, 0, 50, 0);
    BuildTableKindChooser();
    return true;
}

void CPlayerHistoryScreen::BuildTableKindChooser()
{
    // The chart has no kinds, so neither label nor chooser is made while it is up. This relies on
    // chartShown being current when the method is called.
    if (table.chartShown)
        return;
    kindLabel.Create(this, CRectangulo(514, 155, 609, 169), HistoryKindName(table.tableKind, true), 0x800, 0, kWhite,
                     CColor(kNoColour));
    kindLabel.SetFont("helncb10");
    CreateChooser(kindChooser, CPunto(610, 154), CRectangulo(514, 138, 612, 154), kPlayerHistoryKindItems,
                  static_cast<int>(std::size(kPlayerHistoryKindItems)));
}

void CPlayerHistoryScreen::LoadBackground(bool graph)
{
    LoadPicture(background, kPlayerHistoryBackgrounds[graph ? kPlayerHistoryGraphBackground : table.tableKind % 3]);
}

void CPlayerHistoryScreen::ShowTexts()
{
    // The button names the view that a click leads to. The kind's label is not set here because
    // BuildTableKindChooser makes it anew with its name.
    viewButton.SetText(table.chartShown ? "GENERAL TABLE" : "GRAPH", true);
    periodLabel.SetText(HistoryPeriodName(table.perSeason), true);
    filterLabel.SetText(HistoryFilterName(table.competitionFilter), true);
}

void CPlayerHistoryScreen::CheckCurrentRow()
{
    // Compares players and not row numbers, since scrolling puts other players in the rows.
    // SetCheck is called just where the mark has to change; with no current player the rows end up
    // unchecked.
    for (uint32_t i = 0; i < rowCount; ++i) {
        const bool mine = current && PlayerHistoryScreenRowPlayer(rows[i]) == current;
        if (rows[i].Checked() != mine)
            rows[i].SetCheck(mine);
    }
}

// The table again from its start: per match, all competitions, general.
void CPlayerHistoryScreen::ShowTable()
{
    // Create puts chartShown and the three switches back to 0, so it must come first: the
    // background then follows the general kind, and the kind chooser is not refused.
    table.Create(this, kPlayerHistoryTableAt.x, kPlayerHistoryTableAt.y, current, 0);
    LoadBackground(false);
    BuildTableKindChooser();
}

void CPlayerHistoryScreen::HideTable()
{
    // Clear leaves the switches alone, so the chart that follows can take over the period and the
    // competition filter.
    table.Clear();
    table.Close();
    kindChooser.Close();
    kindLabel.Close();
}

void CPlayerHistoryScreen::ShowChart()
{
    // Must precede the chart's Create, which in this layout cuts its empty plot out of the
    // screen's background.
    LoadBackground(true);
    chart.Create(this, kPlayerHistoryChartAt.x, kPlayerHistoryChartAt.y, current, table.competitionFilter, 0);
}

int CPlayerHistoryScreen::OnChoice(CPxlWindow& sender)
{
    // An unknown id, or a value that is already set, ends here without a redraw.
    const CHistoryChoice* choice = FindHistoryChoice(sender.CtlId());
    if (!choice || !ApplyHistoryChoice(*choice, table, chart))
        return 1;
    switch (choice->which) {
    case EHistorySwitch::Period: periodLabel.SetText(HistoryPeriodName(table.perSeason), true); break;
    case EHistorySwitch::Filter: filterLabel.SetText(HistoryFilterName(table.competitionFilter), true); break;
    case EHistorySwitch::Kind:
        kindLabel.SetText(HistoryKindName(table.tableKind, true), true);
        LoadBackground(table.chartShown != 0);
        break;
    }
    Invalidate(false);
    return 1;
}

int CPlayerHistoryScreen::OnToggleView(CPxlWindow&)
{
    // Going back to the table resets period, filter and kind through ShowTable, while going to the
    // chart keeps period and filter. ShowTexts below brings the labels into line in both cases.
    if (table.chartShown) {
        chart.Close();
        ShowTable();
    } else {
        HideTable();
        // Set by hand, since hiding the table does not mark the chart as shown.
        table.chartShown = 1;
        ShowChart();
    }
    Invalidate(false);
    ShowTexts();
    return 1;
}

int CPlayerHistoryScreen::OnPlayerChosen(CPxlWindow& sender)
{
    // A click on a row without a player keeps the current one.
    if (CPlayer* p = PlayerHistoryScreenRowPlayer(sender))
        current = p;
    // With the chart up, period and filter carry over to the new player; with the table up they
    // start again from 0.
    if (table.chartShown) {
        chart.Close();
        ShowChart();
    } else {
        HideTable();
        ShowTable();
    }
    CheckCurrentRow();
    Invalidate(false);
    ShowTexts();
    return 1;
}

int CPlayerHistoryScreen::OnScroll(CPxlWindow&)
{
    ScrollList(static_cast<int32_t>(scrollBar.Pos()), 0, false);
    // The rows may stand for other players now. If the current one has scrolled out of sight no
    // row is checked, yet the statistics shown stay that player's.
    CheckCurrentRow();
    return 1;
}

#undef GENERAL
#undef HISTORIAL
