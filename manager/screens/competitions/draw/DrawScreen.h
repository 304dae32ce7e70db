#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/screens/competitions/draw/DrawPanels.h"
#include "manager/screens/competitions/draw/DrawReels.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CMatchRecord;
struct CDrawScreenRequest;

// Screen 936: the draw of one cup round, made by the competition before the
// screen opens and revealed one tie (or group team) at a time by a name reel.
// FINISH completes the list at once, MORE GROUPS pages an eight-group draw,
// a long tie list scrolls, pointing at a tie or team shows it large and
// CONTINUE leaves. The screen changes no competition data. It is built by
// the round drivers' protocol (ShowDrawScreen), not by the screen factory.
class CDrawScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 936;
    static constexpr uint32_t kFinishId = 919;
    static constexpr uint32_t kMoreGroupsId = 18;
    static constexpr uint32_t kScrollId = 1;
    static constexpr uint32_t kFirstPairRowId = 10;
    static constexpr uint32_t kFirstGroupRowId = 19;
    static constexpr int kPairRows = 8;
    static constexpr int kGroupRows = 8;
    static constexpr int kGroupBoxes = 4;
    // A page of the group boxes holds four groups of four.
    static constexpr int kPageTeams = 16;
    static constexpr int kMostGroupTeams = 32;
    // The kinds of draw.
    enum : int { kFourGroups = 0, kManyGroups = 1, kManyPairs = 2, kFourPairs = 3, kTwoPairs = 4 };

    CDrawScreen() = default;
    ~CDrawScreen() override = default;

    // 1 when the screen is built and is to be run; 0 when the draw is not
    // shown (no human-managed club drawn, screen information off, no frame).
    // competitionId, secondLeg and flag are not read: the picture and caption
    // are the current competition's. Out of memory throws -65534.
    int Create(CPxlWindow* parent, uint32_t competitionId, int teamCount, CMatchRecord* const* firstLeg,
               CMatchRecord* const* secondLeg, const uint16_t* groupTeams, int flag, bool singleLeg);
    void SetCaptions(const char* title, const char* subtitle);

    // Called by the reels for each confirmed entry.
    void RevealPair(uint16_t home, uint16_t away);
    void RevealLargePair(uint16_t home, uint16_t away);
    void RevealGroupTeam(uint16_t team);
    // The visible pair rows from the tie at the position on.
    void ScrollPairs(int position);
    // Every entry placed, by the reel or by FINISH.
    bool Complete() const;

    int OnFinish(CPxlWindow& control);
    int OnMoreGroups(CPxlWindow& control);
    int OnContinueDraw(CPxlWindow& control);
    int OnScroll(CPxlWindow& control);
    int OnPairRowHover(CPxlWindow& control);
    int OnGroupRowHover(CPxlWindow& control);

    CCupDrawDialog pairsReel;
    CVirtualDrawPanel groupReel;
    bool finished = false;
    CCupDrawPairsPanel pairsPanel;
    CCupDrawLabels teamPanel;
    CCompetitionCaption competitionCaption;
    CStaticText dateCaption;
    CPxlSurface buttonOff, buttonOffMask, buttonOn, buttonOnMask;
    CPxlButtonControl finishButton, moreGroupsButton;
    uint32_t revealed = 0;
    uint32_t visibleRows = 0;
    bool firstPageShown = true;
    bool secondPageLaidOut = false;
    int pairCount = 0;
    bool singleLeg = false;
    int drawKind = kManyPairs;
    CPxlStaticControl competitionPicture, title, subtitle;
    CPxlSurface competitionPictureSurface;
    int teamCount = 0;
    int groupCount = 0;
    CDrawPairRow pairRows[kPairRows];
    CDrawLargePairRow largePairRows[2];
    CDrawGroupBox groupBoxes[kGroupBoxes];
    CDrawGroupRowLeft leftGroupRows[kGroupRows];
    CDrawGroupRowRight rightGroupRows[kGroupRows];
    const CMatchRecord* firstLegs = nullptr; // borrowed: the driver's records
    CScrollBar scrollBar;
    // The screen's own copy of the group list; freed first.
    std::unique_ptr<uint16_t[]> groupTeams;

private:
    // Made only through its own Create above.
    using CManagerScreen::Create;
    bool IsGroupDraw() const { return drawKind == kFourGroups || drawKind == kManyGroups; }
    int LastPairRow() const { return static_cast<int>(visibleRows) - 1; }
    void CreatePairRows(int count, int x, int y, int height, int spacing);
    void CreateButton(CPxlButtonControl& button, int x, int y, const char* text, uint32_t id);
    void BuildGroupLayout();
    // The row of team slot `slot` of page group g (0-3).
    CDrawGroupRow& GroupRow(int g, int slot);
    void CaptionBoxes(int firstGroup);
    // The teams of page 0 (groups A-D) or page 1 (E-H) in the boxes.
    void ShowGroupPage(int page);
    int GroupTeamsOnPage(int page) const;
    void SetScrollRange(int total);
    void BlendListCaption(const char* text);
};

// The draw of the request on screen 936 by the round drivers' protocol:
// built over the main window, captioned, run (by `run`, else modally) and
// deleted before the answer is returned. The end code of the run (0 after
// CONTINUE), or kDrawScreenNotShown when the screen was not built.
using DrawScreenRun = std::function<uint32_t(CDrawScreen& screen)>;
uint32_t ShowDrawScreen(const CDrawScreenRequest& request, const DrawScreenRun& run = nullptr);
