/*
 * Runs the screens that show player lists: it creates lists and tab strips, reaches them by index
 * and turns clicks into sorting, view changes or a player's card. The screen owns both kinds of
 * object, while a strip only borrows the lists attached to it. A change goes to the list first,
 * which sorts or hands out its rows, and the screen is refreshed after it. CreateFrame has to run
 * before anything is added, because it throws away the lists and strips of an earlier frame.
 */
#include "manager/app/playerlist/PlayerListScreen.h"

#include <algorithm>
#include <cassert>
#include <memory>

#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/MessageBoxes.h"
#include "manager/app/frame/StaffDialogs.h"
#include "manager/app/playerlist/PlayerInfoHandOver.h"
#include "manager/app/playerlist/PlayerList.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/database/GameConfig.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"

// Carries the chosen player to the player information screen; ShowPlayerCard fills it before it
// ends the current screen.
CPlayerInfoHandOver gPlayerInfoHandOver;
uint32_t gSquadFilterIndex = 0;
uint32_t gMarketView = 0;

namespace {

constexpr uint32_t kClickSound = 73;
constexpr uint32_t kDoneSound = 74;
constexpr uint32_t kTabSound = 31;
// Captions sit at the top of their boxes, centred across them.
constexpr uint32_t kCaptionStyle = 0x100;

// Each picture shows the whole strip with one tab active, so the index is the active tab and not a
// position on the strip.
const char* const kTabPictures[CListTabStrip::kTabs] = {
    "Graficos\\botones\\Otros\\pest_1.bmp",
    "Graficos\\botones\\Otros\\pest_2.bmp",
    "Graficos\\botones\\Otros\\pest_3.bmp",
};

struct Caption {
    const char* text;
    CRectangulo box;
};
// The first two boxes sit over the thirds of a 138-wide strip; the third
// takes its whole tab, as a box of 18 would cut its caption to "Set p".
const Caption kTabCaptions[CListTabStrip::kTabs] = {
    {"General", CRectangulo(1, 1, 43, 11)},
    {"Specific", CRectangulo(48, 1, 91, 11)},
    {"Set pieces", CRectangulo(92, 1, 138, 12)},
};
const Caption kLegendCaptions[] = {
    {"Left ftd.", CRectangulo(9, 1, 59, 15)},
    {"Right ftd.", CRectangulo(63, 1, 113, 15)},
    {"Both ftd.", CRectangulo(129, 1, 209, 15)},
};

template <class T>
void DeleteAll(CLista<T*>& items)
{
    // RemoveAll drops only the pointers, so the objects have to be deleted before it.
    for (int i = 0; i < items.count; ++i) {
        delete items.items[i];
        items.items[i] = nullptr;
    }
    items.RemoveAll();
}

void WriteCaptions(CPxlDrawContext& ctx, const Caption* captions, size_t count)
{
    // The full style is read first and put back at the end, so the caption bit doesn't reach later
    // drawing in the same context.
    const uint32_t style = ctx.Style(~0u);
    ctx.AddStyle(kCaptionStyle);
    for (size_t i = 0; i < count; ++i)
        ctx.Text(captions[i].text, captions[i].box, 256, 0);
    ctx.SetStyle(style);
}

// The screen owns the new list or strip before its Create, which loads its
// font and pictures and throws for a damaged one: a set-up stopped there
// leaves nothing behind.
template <class T> T* NewOwnedBy(CLista<T*>& owner)
{
    // The temporary owner frees the object if Add throws; it lets go only once the list holds the
    // pointer.
    std::unique_ptr<T> made(NewOrThrow<T>());
    owner.Add(made.get());
    return made.release();
}

} // namespace

// ---- the tab strip ------------------------------------------------------------------

int CListTabStrip::Create(CPxlWindow* parent, int32_t x, int32_t y)
{
    // Starts as a one-pixel box because the size is known only after the pictures are loaded; the
    // Move below then fits the window to the first of them.
    const int made = CPxlButtonControl::Create(parent, CRectangulo(x, y, x + 1, y + 1), "", kWsTransparent, 0,
                                               CColor(0, 0, 0), CColor(kNoColour));
    if (!made)
        return 0;
    activeTab = 0;
    SetFont("helner8");
    for (int i = 0; i < kTabs; ++i)
        LoadPicture(tabPictures[i], kTabPictures[i]);
    LoadMask(tabMask, "Graficos\\botones\\Otros\\pest_alpha.bmp");
    Move(CRectangulo(x, y, x + tabPictures[0].Width(), y + tabPictures[0].Height()), 1);
    // Forgets all attached lists, so AttachList must come after Create.
    lists.RemoveAll();
    return made;
}

void CListTabStrip::AttachList(CPlayerList* list)
{
    // The list takes the active tab's view at once, without a sort or redraw; the caller refreshes
    // it when its rows are in. Lists attached earlier get their view set again too.
    lists.Add(list);
    ApplyTab(false);
}

void CListTabStrip::PxlEvMouseLDown(CPunto point, uint16_t keys)
{
    PlayMenuEffect(kTabSound);
    // The last few pixels of a width not divisible by three are the third tab's.
    const int tabWidth = tabPictures[0].Width() / kTabs;
    // At a width of 138 a tab is 46 wide: x = 45 is tab 0 and x = 46 tab 1. At 140 the division
    // gives 3 for x = 139, which the clamp brings back to 2. A picture narrower than three pixels
    // leaves the tab as it was and avoids dividing by zero.
    if (tabWidth > 0)
        activeTab = std::clamp(point.x / tabWidth, 0, kTabs - 1);
    ApplyTab(true);
    CPxlButtonControl::PxlEvMouseLDown(point, keys);
}

void CListTabStrip::ApplyTab(bool refresh)
{
    if (activeTab < 0 || activeTab >= kTabs)
        return;
    for (int i = 0; i < lists.count; ++i) {
        // A list stays in its family of views: with tab 1, view 4 becomes 1, and with tab 2, view
        // 15 becomes 17. kNoView (18) falls on the compact side.
        CPlayerList* list = lists.items[i];
        // The compact views switch among themselves and redraw on their own.
        if (list->view < CPlayerList::kFirstCompactView)
            list->SetView(activeTab, refresh);
        else
            list->SetView(CPlayerList::kFirstCompactView + activeTab, false);
    }
}

void CListTabStrip::PaintWindow(CPxlDrawContext& ctx)
{
    // The picture goes down first, since the captions are written over it.
    if (activeTab >= 0 && activeTab < kTabs)
        BlendPicture(ctx, tabPictures[activeTab], tabMask, 0, 0);
    WriteCaptions(ctx, kTabCaptions, std::size(kTabCaptions));
}

// ---- the legend ---------------------------------------------------------------------

int CListLegend::Create(CPxlWindow* parent, int32_t x, int32_t y)
{
    const int made = CPxlWindow::Create(parent, CRectangulo(x, y, x + 190, y + 14), "", 0x820, 0,
                                        CColor(255, 255, 255), CColor(kNoColour));
    if (!made)
        return 0;
    SetFont("helncb12");
    LoadPicture(picture, "Graficos\\botones\\Otros\\leyenda.bmp");
    LoadMask(mask, "Graficos\\botones\\Otros\\leyenda_alpha.bmp");
    return made;
}

void CListLegend::PaintWindow(CPxlDrawContext& ctx)
{
    BlendPicture(ctx, picture, mask, 2, 1);
    WriteCaptions(ctx, kLegendCaptions, std::size(kLegendCaptions));
}

// ---- the screen ---------------------------------------------------------------------

const PXLW_MSGENTRY CPlayerListScreen::pxlwMsgEntry[] = {
    {kNcClick, kFirstHeaderId, kLastHeaderId, PxlwOn(&CPlayerListScreen::OnHeaderClick)},
    {kNcClick, kFirstRowId, kLastRowId, PxlwOn(&CPlayerListScreen::OnRowClick)},
    {0, 0, 0, nullptr},
};
// Links to the base screen's map, so its handlers stay in reach beside the two click ranges above.
const PXLW_MSGMAP CPlayerListScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap, CPlayerListScreen::pxlwMsgEntry};

CPlayerListScreen::~CPlayerListScreen()
{
    // Each list is freed here and nowhere through a strip, whose pointers to it are borrowed.
    DeleteAll(lists);
    DeleteAll(tabStrips);
}

int CPlayerListScreen::CreateFrame(CPxlWindow* parent, uint32_t screenId, CTeam* screenTeam)
{
    const int made = CManagerScreen::CreateFrame(parent, screenId, screenTeam);
    // When the base frame fails, the lists and strips already there are left untouched.
    if (!made)
        return 0;
    // A second frame starts without the first one's lists.
    DeleteAll(lists);
    DeleteAll(tabStrips);
    LoadPicture(ballOff, "Graficos\\bol_off.bmp");
    LoadPicture(ballOn, "Graficos\\bol_on.bmp");
    LoadMask(ballMask, "Graficos\\bol_alpha.bmp");
    return made;
}

CPlayerList* CPlayerListScreen::List(int32_t index) const
{
    // Indexes follow the order of the AddPlayerList calls, from 0. A wrong one stops a build with
    // asserts on; otherwise the result is null, and the callers here do nothing or return 0.
    const bool known = index >= 0 && index < lists.count;
    assert(known && "a list index this screen did not add");
    return known ? lists.items[index] : nullptr;
}

CListTabStrip* CPlayerListScreen::TabStrip(int32_t index) const
{
    const bool known = index >= 0 && index < tabStrips.count;
    assert(known && "a tab strip index this screen did not add");
    return known ? tabStrips.items[index] : nullptr;
}

void CPlayerListScreen::AddPlayerList(int32_t x, int32_t y, int32_t view, int32_t layoutMode, int32_t unused)
{
    // The list joins `lists` before Create runs, so it takes the next index whatever Create
    // returns.
    NewOwnedBy(lists)->Create(this, x, y, view, layoutMode, unused);
}

void CPlayerListScreen::CloseList(int32_t list)
{
    // The closed list keeps its place in `lists`, so the indexes of the others don't shift.
    if (CPlayerList* l = List(list))
        l->Close();
}

void CPlayerListScreen::AddTabStrip(int32_t x, int32_t y)
{
    NewOwnedBy(tabStrips)->Create(this, x, y);
}

void CPlayerListScreen::AttachTabStrip(int32_t list, int32_t strip)
{
    CPlayerList* l = List(list);
    CListTabStrip* s = TabStrip(strip);
    if (l && s)
        s->AttachList(l);
}

void CPlayerListScreen::AddRowButton(CPxlButtonControl* button, int32_t list)
{
    if (CPlayerList* l = List(list))
        l->AddRowButton(button);
}

void CPlayerListScreen::AddRowWidget(CPxlWindow* widget, int32_t list)
{
    if (CPlayerList* l = List(list))
        l->AddRowWidget(widget);
}

void CPlayerListScreen::AddPlayer(CPlayer* player, int32_t list)
{
    // This call doesn't refresh the screen, and neither do the other adding, removing and clearing
    // calls; after a batch of changes one RefreshList sorts and redraws.
    if (CPlayerList* l = List(list))
        l->AddPlayer(player);
}

void CPlayerListScreen::AddPlayers(CPlayer* const* players, uint32_t count, int32_t list)
{
    if (CPlayerList* l = List(list))
        l->AddPlayers(players, count);
}

void CPlayerListScreen::RemovePlayer(int32_t list, CPlayer* player)
{
    if (CPlayerList* l = List(list))
        l->RemovePlayer(player);
}

void CPlayerListScreen::ClearList(int32_t list)
{
    if (CPlayerList* l = List(list))
        l->ClearRows();
}

void CPlayerListScreen::RefreshList(int32_t list)
{
    CPlayerList* l = List(list);
    if (!l)
        return;
    // Sorts and hands out the rows from the current first row, which stays as it is; the screen is
    // redrawn only after that.
    l->Refresh(true);
    Refresh();
}

void CPlayerListScreen::ShowListFromTop(CScrollBar& bar, const CRectangulo& barRect, uint32_t barId,
                                        int32_t players, int32_t rows)
{
    // A bar is made only when the rows can't hold everyone: 20 players in 20 rows need none, 21
    // do. Either way this works on list 0, the one OnListScroll moves.
    if (players <= rows) {
        RefreshList(0);
        return;
    }
    bar.Create(this, barRect, barId);
    bar.SetRangeStep(players, rows, 1, rows);
    ScrollList(0, 0, true);
    bar.SetPos(0);
}

void CPlayerListScreen::ScrollList(int32_t firstRow, int32_t list, bool sort)
{
    CPlayerList* l = List(list);
    if (!l)
        return;
    // Must come before Refresh, which hands out players from this row on.
    l->SetFirstRow(firstRow);
    l->Refresh(sort);
    Refresh();
}

int32_t CPlayerListScreen::GetRowCount(int32_t list) const
{
    const CPlayerList* l = List(list);
    return l ? l->RowCount() : 0;
}

uint32_t CPlayerListScreen::GetSortKey(int32_t list) const
{
    const CPlayerList* l = List(list);
    // 0 is also the key of the squad number column, so the result alone doesn't tell an unknown
    // list from that order.
    return l ? l->GetSortKey() : 0;
}

int32_t CPlayerListScreen::FindLetterRow(char letter, int32_t list) const
{
    const CPlayerList* l = List(list);
    return l ? l->FindLetterRow(letter) : 0;
}

int CPlayerListScreen::OnHeaderClick(CPxlWindow& header)
{
    PlayMenuEffect(kClickSound);
    // The header's parent is the list it belongs to, so one handler serves every list on the
    // screen; with another kind of parent just the two sounds play. SortByColumn has already
    // sorted and handed out the rows, which leaves only the redraw.
    if (auto* list = dynamic_cast<CPlayerList*>(header.Parent())) {
        list->SortByColumn(static_cast<uint32_t>(header.Value()));
        Refresh();
    }
    PlayMenuEffect(kDoneSound);
    return 1;
}

int CPlayerListScreen::OnListScroll(CPxlWindow& bar)
{
    // The bar's position is used directly as the first visible row. Scrolling doesn't change the
    // order, so no sort is asked for.
    if (auto* scroll = dynamic_cast<CPxlScrollBarControl*>(&bar))
        ScrollList(static_cast<int32_t>(scroll->Pos()), 0, false);
    return 1;
}

int CPlayerListScreen::OnRowClick(CPxlWindow& row)
{
    PlayMenuEffect(kClickSound);
    // The row's value word holds the player's address, or zero for a row without one, which then
    // only plays the sounds. Refresh the list after removing a player, so that no button keeps an
    // old address.
    if (auto* player = reinterpret_cast<CPlayer*>(row.Value()))
        ShowPlayerCard(*this, player);
    PlayMenuEffect(kDoneSound);
    return 1;
}

void ShowPlayerCard(CManagerScreen& screen, CPlayer* player)
{
    if (!player)
        return;
    // In virtual mode the card opens as a dialog over this screen, and the hand-over record isn't
    // touched.
    if (optVirtualMode) {
        ShowPlayerCardDialog(&screen, player, screen.team);
        return;
    }
    // The record has to be complete before EndModal, which closes this screen with the number of
    // the information screen as its result. Only the address is passed on, so the player must
    // outlive this screen.
    gPlayerInfoHandOver.player = player;
    gPlayerInfoHandOver.flags[0] = 1; // offers enabled
    gPlayerInfoHandOver.flags[1] = 1; // contract known
    gPlayerInfoHandOver.flags[2] = 0; // not for the rival team
    screen.EndModal(CPlayerListScreen::kPlayerInfoScreen);
}
