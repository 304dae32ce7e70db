#pragma once
#include <cstdint>

#include "manager/app/frame/ManagerScreen.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CPlayer;
class CPlayerList;
class CScrollBar;

// The squad screen's filter (0-15): kept between its visits, back to the
// first one when a manager's turn starts.
extern uint32_t gSquadFilterIndex;
// The transfer market's view, 0 the transfer list, 1 the loan list: kept
// between its visits, back to the transfer list when a manager's turn starts.
extern uint32_t gMarketView;

// The "General" / "Specific" / "Set pieces" switch over a list screen's
// lists: the active tab sets the view of every list attached to it (the
// compact views' lists keep to their compact forms).
class CListTabStrip : public CPxlButtonControl {
public:
    static constexpr int kTabs = 3;

    using CPxlButtonControl::Create;
    // The strip at (x, y), sized by its first picture; non-zero when made.
    int Create(CPxlWindow* parent, int32_t x, int32_t y);
    // Attaches the list and shows it in the active tab's view at once.
    void AttachList(CPlayerList* list);

    void PxlEvMouseLDown(CPunto point, uint16_t keys) override;
    void PaintWindow(CPxlDrawContext& ctx) override;
    // The active tab's view into every attached list; only the full views
    // are sorted and redrawn, and only with `refresh`.
    virtual void ApplyTab(bool refresh);

    int32_t activeTab = 0;
    CLista<CPlayerList*> lists; // borrowed
    CPxlSurface tabPictures[kTabs];
    CPxlSurface tabMask;
};

// The strip that explains the rows' footedness marks.
class CListLegend : public CPxlControl {
public:
    using CPxlControl::Create;
    int Create(CPxlWindow* parent, int32_t x, int32_t y);
    void PaintWindow(CPxlDrawContext& ctx) override;

    CPxlSurface picture, mask;
};

// The base of every screen that shows player lists. Screens reach their
// lists and tab strips by the index they were added at; a header click
// re-sorts its list and a row click opens the player shown.
//
// Indexes are the screen's own: a wrong one stops a debug build and is
// refused (does nothing, answers 0) otherwise.
class CPlayerListScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kFirstHeaderId = 4001;
    static constexpr uint32_t kLastHeaderId = 4049;
    static constexpr uint32_t kFirstRowId = 4500;
    static constexpr uint32_t kLastRowId = 4550;
    static constexpr uint32_t kPlayerInfoScreen = 955;

    CPlayerListScreen() = default;
    ~CPlayerListScreen() override;

    // The frame, then the ball pictures; 0 (and nothing else) when the frame
    // cannot be made.
    int CreateFrame(CPxlWindow* parent, uint32_t screenId, CTeam* screenTeam);

    // A list at (x, y) in the view and layout mode; kept even when its window
    // could not be made. The last value is passed on and unused.
    void AddPlayerList(int32_t x, int32_t y, int32_t view, int32_t layoutMode, int32_t unused);
    void CloseList(int32_t list);
    void AddTabStrip(int32_t x, int32_t y);
    void AttachTabStrip(int32_t list, int32_t strip);
    void AddRowButton(CPxlButtonControl* button, int32_t list);
    void AddRowWidget(CPxlWindow* widget, int32_t list);
    void AddPlayer(CPlayer* player, int32_t list);
    void AddPlayers(CPlayer* const* players, uint32_t count, int32_t list);
    // The list index comes first here, unlike AddPlayer.
    void RemovePlayer(int32_t list, CPlayer* player);
    // Empties the rows the list's view shows.
    void ClearList(int32_t list);
    // Sorts and hands the rows out again, then the screen's own refresh.
    void RefreshList(int32_t list);
    void ScrollList(int32_t firstRow, int32_t list, bool sort);
    // List 0 sorted and shown from its first row. With more players than
    // rows the bar comes first, at the rectangle, ranging over the players
    // with a page of `rows`.
    void ShowListFromTop(CScrollBar& bar, const CRectangulo& barRect, uint32_t barId, int32_t players, int32_t rows);
    int32_t GetRowCount(int32_t list) const;
    uint32_t GetSortKey(int32_t list) const;
    int32_t FindLetterRow(char letter, int32_t list) const;

    // Message-map handlers; screens that catch a header click themselves
    // hand it on to OnHeaderClick.
    int OnHeaderClick(CPxlWindow& header);
    int OnRowClick(CPxlWindow& row);
    // Any scroll of a list screen's scroll bar: list 0 shows from its position.
    int OnListScroll(CPxlWindow& bar);

    CLista<CPlayerList*> lists;        // owned
    CLista<CListTabStrip*> tabStrips;  // owned
    CPxlSurface ballOff, ballOn, ballMask;

private:
    CPlayerList* List(int32_t index) const;
    CListTabStrip* TabStrip(int32_t index) const;
};

// A player's card: in the virtual competition a pop-up over the screen;
// otherwise handed over to the card screen (955), which ends the screen.
void ShowPlayerCard(CManagerScreen& screen, CPlayer* player);
