#pragma once
#include <cstdint>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/ListRowButton.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/database/GameDate.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CMatchRecord;
struct CCompetitionTypeRecord;

// The calendar of matches a manager can choose to watch. Its rows live in a
// namespace of their own: the goals list has a row class of the same name.
namespace viewmatches {

// A match a competition plays in the window, with its round and group.
struct CViewableMatch {
    CMatchRecord* match;
    CGameDate date;
    char round[256];
    uint32_t key; // (competition id << 16) | group
};

// What a row shows.
struct CMatchListEntry {
    enum EKind : uint32_t { kEmpty = 0, kCompetition = 1, kRound = 2, kMatch = 3 };
    uint32_t kind;
    CMatchRecord* match;
    CGameDate date;
    char text[256];
    uint32_t key;
    uint8_t first;
    uint8_t last;
    char roundHeading[256];
    char competitionHeading[256];
};

// A filter entry of the drop-downs: a competition group's key or a manager's
// index, and whether it is marked.
struct CFilterItem {
    uint32_t key;
    uint8_t mark;
};

// The fifteen pictures of the rows, loaded once for all of them.
struct CRowPictures {
    CPxlSurface competitionBar, competitionMask, roundBar, roundMask;
    CPxlSurface upOff, upOn, upMask, centreOff, centreOn, centreMask, downOff, downOn, downMask;
    CPxlSurface camera, cameraMask;
    void Load();
};

// One line of the list: a competition heading, a round heading or a match.
class CMatchListRow : public CPxlButtonControl {
public:
    static constexpr int kWidth = 414;
    static constexpr int kHeight = 17;

    using CPxlButtonControl::Create;
    // The row at (x, y); false when the window cannot be made.
    bool Create(CPxlWindow* parent, int x, int y, uint32_t id, CRowPictures& shared);
    void SetEntry(const CMatchListEntry& shown);
    void PaintWindow(CPxlDrawContext& ctx) override;

    CMatchListEntry entry = {};
    CRowPictures* pictures = nullptr;
};

} // namespace viewmatches

// The list's countries in their order: the five football countries of the
// registry's competitions (only England with simplified leagues), sorted by
// name, then 0xFFFF for Europe.
void ListCountries(CLista<uint32_t>& countries);
// The first day (a Monday) of the four weeks shown for a date.
CGameDate FirstDayShown(const CGameDate& today);

// VIEW MATCHES (screen 961): the matches of four weeks around today by
// country, competition group and round; the drop-downs narrow the list by
// competition group and by human manager; a click on a match not yet played
// between two computer clubs marks it for viewing (or clears the mark).
class CViewMatchesScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 961;
    static constexpr int kRows = 22;
    static constexpr uint32_t kScrollId = 1;
    static constexpr uint32_t kCompetitionItemId = 2;
    static constexpr uint32_t kManagerItemId = 3;
    static constexpr uint32_t kFirstRowId = 100;
    static constexpr uint32_t kEurope = 0xFFFF;

    ~CViewMatchesScreen() override;

    // False without a team or a frame.
    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    void BuildList();
    void ShowRows(int first);

    int OnScroll(CPxlWindow& control);
    int OnItem(CPxlWindow& control);
    int OnRow(CPxlWindow& control);

    CPxlSurface barOff, barOn, barMask;
    CLista<uint32_t> countries;
    // One group of viewable matches per country, and one for the managers.
    CLista<CLista<viewmatches::CViewableMatch>*> groups;
    CLista<viewmatches::CMatchListEntry> entries;
    viewmatches::CRowPictures rowPictures;
    viewmatches::CMatchListRow rows[kRows];
    CScrollBar scrollBar;
    CLista<CListRowButton*> dropDowns;
    CLista<viewmatches::CFilterItem> competitionItems;
    CLista<viewmatches::CFilterItem> managerItems;
    CImageWindow managerPlate;
    CCompetitionCaption competitionCaption;
    CStaticText dateCaption;
    CPxlStaticControl caption;
    CGameDate firstDay, lastDay;

private:
    void CollectMatches(uint32_t country, const CLista<uint32_t>& competitions,
                        CLista<viewmatches::CViewableMatch>& group);
    CListRowButton* AddDropDown(CPunto at, const CRectangulo& listArea);
    void DrawLabel(const char* text, const CRectangulo& box);
};

CManagerScreen* CreateViewMatchesScreen();
