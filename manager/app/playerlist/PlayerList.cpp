/*
 * Keeps the rows of a player list and shows a stretch of them, from firstRow on, through a fixed
 * set of row buttons. The view decides which of three row arrays is in use, so SetView comes
 * before adding, removing or counting players. The order is held by the list and copied into the
 * rows, where the sort finds it. Changes to rows or order reach the screen only through Refresh,
 * which sorts when asked and gives each button its player.
 */
#include "manager/app/playerlist/PlayerList.h"

#include <algorithm>

#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/playerlist/PlayerRowButton.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/database/Country.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

constexpr int32_t kStatisticsView = 3;
constexpr int32_t kMatchStatisticsView = 4;
constexpr int32_t kMedicalView = 5;
// The last index of kViewOrders; SetView rejects higher views before it reads the table.
constexpr int32_t kLastView = 17;

// How SetView leaves the order after the builder: the key and direction of
// the view, or the layout mode's default.
struct CViewOrder {
    int32_t key; // -1: the default
    bool reverse;
};
// Indexed by view, so it needs kLastView + 1 = 18 entries. View 4 starts with minutes reversed,
// view 9 with key 3 not reversed, and view 0 with the default.
constexpr CViewOrder kViewOrders[] = {
    {-1, false}, {-1, false}, {-1, false}, {-1, false}, {kKeyMinutes, true}, {kKeyName, true},
    {-1, false}, {-1, false}, {-1, false}, {3, false},  {kKeyName, true},    {kKeyName, true},
    {kKeyName, true}, {kKeyName, true}, {kKeyName, true}, {-1, false}, {-1, false}, {-1, false},
};

// The sort compares through the rows' own methods, so each row carries the key and direction.
template <class Row>
void CopyOrder(CLista<Row>& rows, uint32_t key, bool reverse)
{
    for (int i = 0; i < rows.count; ++i) {
        rows.items[i].sortKey = key;
        rows.items[i].reverse = reverse;
    }
}

const char* LetterText(const CPlayer* p, uint32_t key)
{
    if (!p)
        return "";
    // Missing names give an empty text rather than null, as the caller reads the first character
    // at once.
    if (key == kKeyName)
        return p->firstName ? p->firstName : "";
    if (key == kKeyTeam) {
        const CTeam* team = gTeamTable.FindById(p->teamId);
        return team && team->name ? team->name : "";
    }
    // The caller lets only the name, team and nationality keys through, so this is nationality.
    return gCountryTable.GetName(p->nationality);
}

} // namespace

CPlayerList::~CPlayerList() = default;

int CPlayerList::Create(CPxlWindow* parent, int32_t x, int32_t y, int32_t newView, int32_t mode, int32_t)
{
    if (!CPxlWindow::Create(parent, CRectangulo(x, y, x, y), "", kWsTransparent, 0, CColor(kNoColour),
                            CColor(kNoColour)))
        return 0;
    originX = x;
    originY = y;
    // SetView reads the layout mode to choose the default order, so it is set before that call.
    layoutMode = mode;
    // Rows and buttons of an earlier creation go first, since SetView builds the view again.
    playerRows.RemoveAll();
    statsRows.RemoveAll();
    medicalRows.RemoveAll();
    rowButtons.RemoveAll();
    rowWidgets.RemoveAll();
    // The squad number's bar, or the compact views' one bar behind their captions.
    if (newView < kFirstCompactView) {
        LoadPicture(headerOn, "Graficos\\botones\\Barras\\barr_01_on.bmp");
        LoadPicture(headerOff, "Graficos\\botones\\Barras\\barr_01_off.bmp");
        LoadMask(headerMask, "Graficos\\botones\\Barras\\barr_01_alpha.bmp");
    } else {
        LoadPicture(headerOn, "Graficos\\botones\\Barras\\barra_1.bmp");
        LoadPicture(headerOff, "Graficos\\botones\\Barras\\barra_2.bmp");
        LoadMask(headerMask, "Graficos\\botones\\Barras\\barra_alpha.bmp");
    }
    // No refresh: the rows were just emptied, and the caller adds the players afterwards.
    SetView(newView, false);
    return 1;
}

void CPlayerList::SetView(int32_t newView, bool refresh)
{
    view = newView;
    sortReverse = false;
    // The default order is set before the builder runs; a view with an order of its own replaces
    // it afterwards.
    sortKey = layoutMode == 2 ? kKeyName : kKeySquadNumber;
    if (view < 0 || view > kLastView) {
        // An unknown view builds nothing and keeps the default order.
        view = kNoView;
    } else {
        BuildView();
        const CViewOrder order = kViewOrders[view];
        if (order.key >= 0) {
            sortKey = static_cast<uint32_t>(order.key);
            sortReverse = order.reverse;
        }
    }
    // Rows already in the array must take the new order, or the next sort would use the old one.
    CopyOrderIntoRows();
    for (int i = 0; i < rowButtons.count; ++i) {
        auto* row = dynamic_cast<CPlayerRowButton*>(rowButtons.items[i]);
        if (!row)
            continue;
        if (view < kFirstCompactView) {
            row->viewGroup = view;
        } else {
            // Compact views count from 0 here: kFirstCompactView + 2 becomes group 2.
            row->viewGroup = view - kFirstCompactView;
            row->Invalidate(false);
        }
    }
    if (refresh) {
        Refresh(true);
        if (auto* screen = dynamic_cast<CManagerScreen*>(Parent()))
            screen->Refresh();
    }
}

// Only the current view's array is updated; rows in the other two keep the order they had.
void CPlayerList::CopyOrderIntoRows()
{
    switch (view) {
    case kStatisticsView:
    case kMatchStatisticsView: CopyOrder(statsRows, sortKey, sortReverse); break;
    case kMedicalView: CopyOrder(medicalRows, sortKey, sortReverse); break;
    default: CopyOrder(playerRows, sortKey, sortReverse); break;
    }
}

void CPlayerList::SetSortKey(uint32_t key)
{
    sortKey = key;
    CopyOrderIntoRows();
}

void CPlayerList::SetSortReverse(bool on)
{
    sortReverse = on;
    CopyOrderIntoRows();
}

// The new row goes at the end with the list's current order. It takes its sorted place at the next
// Refresh(true).
template <class Row>
void CPlayerList::AppendRow(CLista<Row>& rows, CPlayer* player)
{
    Row* row = rows.AddNew();
    row->player = player;
    row->reverse = sortReverse;
    row->sortKey = sortKey;
}

void CPlayerList::AddPlayer(CPlayer* player)
{
    if (!player)
        return;
    switch (view) {
    case kStatisticsView:
    case kMatchStatisticsView:
        AppendRow(statsRows, player);
        // Both statistics views share one array, and this flag tells their rows apart: true in
        // view 3, false in view 4.
        statsRows.items[statsRows.count - 1].seasonTotals = view == kStatisticsView;
        break;
    case kMedicalView: AppendRow(medicalRows, player); break;
    default: AppendRow(playerRows, player); break;
    }
}

void CPlayerList::AddPlayers(CPlayer* const* players, uint32_t count)
{
    if (!players || count == 0)
        return;
    // One growth for the whole array, then back to the rows filled.
    auto fill = [&](auto& rows) {
        const int first = rows.count;
        // Room is made for all players, null ones included, and the surplus is cut at the end: 5
        // rows and 4 players with one null grow to 9 and end at 8.
        rows.SetSize(first + static_cast<int>(count));
        int filled = first;
        for (uint32_t i = 0; i < count; ++i) {
            if (!players[i])
                continue;
            auto& row = rows.items[filled++];
            row.player = players[i];
            row.reverse = sortReverse;
            row.sortKey = sortKey;
            // Only the statistics rows have seasonTotals, so the test must be made at compile
            // time. The decay strips the reference that auto& leaves on the type.
            if constexpr (std::is_same_v<std::decay_t<decltype(row)>, CStatsListRow>)
                row.seasonTotals = view == kStatisticsView;
        }
        rows.SetSize(filled);
    };
    switch (view) {
    case kStatisticsView:
    case kMatchStatisticsView: fill(statsRows); break;
    case kMedicalView: fill(medicalRows); break;
    default: fill(playerRows); break;
    }
}

// The row buttons still hold the player after this, so a Refresh must follow before he is gone
// from the screen.
void CPlayerList::RemovePlayer(CPlayer* player)
{
    // A row that moves into the place of a removed one is not looked at again.
    auto remove = [player](auto& rows) {
        for (int i = 0; i < rows.count; ++i) {
            if (rows.items[i].player != player)
                continue;
            // The later rows move up one by one, which keeps their order.
            for (int k = i; k + 1 < rows.count; ++k)
                rows.items[k] = rows.items[k + 1];
            rows.SetSize(rows.count - 1);
        }
    };
    switch (view) {
    case kStatisticsView:
    case kMatchStatisticsView: remove(statsRows); break;
    case kMedicalView: remove(medicalRows); break;
    default: remove(playerRows); break;
    }
}

void CPlayerList::ClearRows()
{
    switch (view) {
    case kStatisticsView:
    case kMatchStatisticsView: statsRows.RemoveAll(); break;
    case kMedicalView: medicalRows.RemoveAll(); break;
    default: playerRows.RemoveAll(); break;
    }
}

int32_t CPlayerList::RowCount() const
{
    switch (view) {
    case kStatisticsView:
    case kMatchStatisticsView: return statsRows.count;
    case kMedicalView: return medicalRows.count;
    default: return playerRows.count;
    }
}

CPlayer* CPlayerList::RowPlayer(int32_t row) const
{
    // Refresh relies on the null for the buttons beyond the last row.
    if (row < 0 || row >= RowCount())
        return nullptr;
    switch (view) {
    case kStatisticsView:
    case kMatchStatisticsView: return statsRows.items[row].player;
    case kMedicalView: return medicalRows.items[row].player;
    default: return playerRows.items[row].player;
    }
}

// Gives the first row to show for a letter. It counts the rows from the top whose initial is below
// the letter, so it needs them sorted with initials rising.
int32_t CPlayerList::FindLetterRow(char letter) const
{
    // The other keys have no text to search, so the list goes to its top.
    if (sortKey != kKeyName && sortKey != kKeyTeam && sortKey != kKeyNationality)
        return 0;
    const int32_t rows = RowCount();
    int32_t below = 0;
    // Initials compare as signed bytes: accented ones come before 'A'.
    while (below < rows && static_cast<signed char>(LetterText(RowPlayer(below), sortKey)[0]) <
                               static_cast<signed char>(letter))
        ++below;
    // No row reaches the letter: back to the top.
    if (below == rows)
        below = 0;
    // Near the end the last full page is shown: with 30 rows and 12 buttons, row 25 becomes 18. A
    // list shorter than the buttons gives 0.
    if (rows - below < rowButtons.count)
        return std::max(rows - rowButtons.count, 0);
    return below;
}

// Key and direction come from the rows, so CopyOrderIntoRows must have run since the order last
// changed.
void CPlayerList::SortRows()
{
    switch (view) {
    case kStatisticsView:
    case kMatchStatisticsView:
        InsertionSort(statsRows, &CStatsListRow::PrecedesByStats, &CStatsListRow::DiffersByStats);
        break;
    case kMedicalView:
        InsertionSort(medicalRows, &CMedicalListRow::PrecedesByInjury, &CMedicalListRow::DiffersByInjury);
        break;
    default: InsertionSort(playerRows, &CPlayerListRow::Precedes, &CPlayerListRow::Differs); break;
    }
}

void CPlayerList::Refresh(bool sort)
{
    // The sort comes before the buttons ask for their players, as they go by row number.
    if (sort)
        SortRows();
    // The checked player is noted before the values change, so the check follows him to another
    // button. When he is scrolled out of sight no button stays checked, and scrolling back does
    // not restore it.
    uintptr_t selected = 0;
    for (int k = 0; k < rowButtons.count; ++k)
        if (rowButtons.items[k]->Checked())
            selected = rowButtons.items[k]->Value();
    char status[256];
    for (int k = 0; k < rowButtons.count; ++k) {
        CPxlButtonControl& button = *rowButtons.items[k];
        const uintptr_t before = button.Value();
        CPlayer* player = RowPlayer(firstRow + k);
        button.SetValue(reinterpret_cast<uintptr_t>(player));
        button.SetToolTipText(player && player->GetStatus() ? player->FormatStatus(status, sizeof status) : "");
        button.EnableIfNecessary(player != nullptr);
        // After a sort every button counts as changed, even one that keeps its player.
        const bool changed = button.Value() != before || sort;
        // Buttons without a player have the value 0, and the first test keeps them from matching
        // when nothing was checked.
        if (selected && button.Value() == selected) {
            if (!button.Checked())
                button.SetCheck(true);
            else if (changed)
                button.Invalidate(false);
        } else if (button.Checked()) {
            button.SetCheck(false);
        } else if (changed) {
            button.Invalidate(false);
        }
    }
    // Widget k belongs to the same row as button k.
    for (int k = 0; k < rowWidgets.count; ++k) {
        CPlayer* player = RowPlayer(firstRow + k);
        rowWidgets.items[k]->SetValue(reinterpret_cast<uintptr_t>(player));
        rowWidgets.items[k]->EnableIfNecessary(player != nullptr);
    }
}

void CPlayerList::SortByColumn(uint32_t key)
{
    // A first click on a column sorts it reversed, and a further click on the same one turns the
    // direction round.
    if (sortKey != key) {
        SetSortKey(key);
        SetSortReverse(true);
        // The headers show the new active column.
        Invalidate(false);
    } else {
        ToggleSortReverse();
    }
    // The setters only mark the rows; this sorts them and updates the buttons.
    Refresh(true);
}

void CListHeaderButton::PaintWindow(CPxlDrawContext& ctx)
{
    // The cast is unchecked, so these buttons may only be children of a CPlayerList. Their value
    // is the sort key of their column.
    const auto* list = static_cast<const CPlayerList*>(Parent());
    const bool active = list && list->sortKey == Value();
    const int row = active ? 2 : 0;
    if (CPxlSurface* picture = Image(row); picture && picture->Created()) {
        // Centred in height, at the left edge: an 18 high picture in a 24 high button runs from 3
        // to 21.
        const CRectangulo at(0, (Height() - picture->Height()) / 2, picture->Width(),
                             (Height() - picture->Height()) / 2 + picture->Height());
        if (CPxlSurface* mask = ImageMask(row); mask && mask->Created())
            ctx.DrawMix(at, *mask, CPunto(0, 0), *picture, CPunto(0, 0));
        else
            ctx.DrawBitmap(at, *picture, CPunto(0, 0), 256);
    }
    CRectangulo box = CliRect();
    // The caption of the sorted column is shifted one pixel right and down.
    if (active)
        box += CPunto(1, 1);
    ctx.Text(GetText(), box, 256, 0);
}
