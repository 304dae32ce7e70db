#pragma once
#include <cstdint>

#include "manager/app/playerlist/PlayerListRows.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CPlayer;

// The column header bars every list shares: picture n (1-60) at index n - 1,
// then the extra bars of the statistics and medical views. Loaded and freed
// with the shared pictures (LoadListPictures, FreeListPictures).
struct CListHeaderPictures {
    static constexpr int kCount = 60;
    CPxlSurface on[kCount], off[kCount], mask[kCount];
    CPxlSurface troOn, troOff, tamOn, tamOff, hOn, hOff, hMask, h2On, h2Off;
};
extern CListHeaderPictures gListHeaderPictures;

// A column header: its value word is the column's key; row 2 holds its "on"
// picture, shown while the list sorts by that key, row 0 the "off" one.
class CListHeaderButton : public CPxlButtonControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
};

// The squad table of the list screens: ordered rows of players (or of their
// match statistics, or of their injuries) sorted by the column the manager
// clicked, and handed, from the first visible row on, to the row buttons the
// screen registered. The window itself is only the header strip, laid out by
// one of eighteen views; the rows paint themselves.
class CPlayerList : public CPxlControl {
public:
    static constexpr int kHeaders = 16;
    static constexpr int32_t kNoView = 18;
    static constexpr int32_t kFirstCompactView = 15;

    CPlayerList() = default;
    ~CPlayerList() override;

    using CPxlControl::Create;
    // The strip at (x, y) in the view; the layout mode picks the width variant
    // of views 0-2 and the default key. Non-zero when the window was made.
    int Create(CPxlWindow* parent, int32_t x, int32_t y, int32_t newView, int32_t mode, int32_t unused);

    // Stores the view with its default order, lays out its header strip and
    // tells the row buttons; with `refresh` sorts, redistributes and lets the
    // screen redraw.
    void SetView(int32_t newView, bool refresh);
    uint32_t GetSortKey() const { return sortKey; }
    void SetSortKey(uint32_t key);
    void SetSortReverse(bool on);
    void ToggleSortReverse() { SetSortReverse(!sortReverse); }

    void AddRowButton(CPxlButtonControl* button) { rowButtons.Add(button); }
    void AddRowWidget(CPxlWindow* widget) { rowWidgets.Add(widget); }
    void AddPlayer(CPlayer* player);
    void AddPlayers(CPlayer* const* players, uint32_t count);
    void RemovePlayer(CPlayer* player);
    // Empties the rows the view shows.
    void ClearRows();
    void SetFirstRow(int32_t row) { firstRow = row; }
    // The first visible row that brings the names from a letter on into view
    // (names, teams and nationalities only; 0 for other keys).
    int32_t FindLetterRow(char letter) const;
    // Sorts when asked, then gives every row button and widget its row's
    // player from the first row on; the checked button follows the player.
    void Refresh(bool sort);
    // A click on the header of `key`: another column sorts by its key in its
    // natural order (`sortReverse` set), the current one inverts; then the
    // rows are sorted and handed out again. The screen adds its sounds and
    // its own refresh.
    void SortByColumn(uint32_t key);

    int32_t RowCount() const;
    CPlayer* RowPlayer(int32_t row) const;

    int32_t firstRow = 0;
    int32_t originX = 0;
    int32_t originY = 0;
    uint32_t sortKey = 0;
    bool sortReverse = false;
    CListHeaderButton headers[kHeaders];
    CPxlStaticControl captions[kHeaders];
    CPxlSurface headerOn, headerOff, headerMask;
    int32_t view = kNoView;
    int32_t layoutMode = 0;
    CLista<CPlayerListRow> playerRows;
    CLista<CStatsListRow> statsRows;
    CLista<CMedicalListRow> medicalRows;
    CLista<CPxlButtonControl*> rowButtons;
    CLista<CPxlWindow*> rowWidgets;

private:
    // The view's header strip (PlayerListViews.cpp).
    void BuildView();
    void SortRows();
    void CopyOrderIntoRows();
    template <class Row>
    void AppendRow(CLista<Row>& rows, CPlayer* player);
};
