#pragma once
#include <cstdint>
#include <memory>

#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Window.h"

class CDrawScreen;
class CMatchRecord;

// One entry of a reel: a team, whether it has been drawn, and its place in
// its list (the tie's record, or the team's place in the group list).
struct CDrawReelEntry {
    uint16_t team = 0;
    uint8_t drawn = 0;
    uint32_t index = 0;
};

// A label of a reel column: the name of its entry's team, black, orange for a
// club that a human manages, light blue with a shadow once drawn.
class CDrawReelLabel : public CPxlWindow {
public:
    int Create(CPxlWindow* parent, const CRectangulo& rect);
    // Neither repaints: the reel marks its labels.
    void SetEntry(const CDrawReelEntry& value) { entry = value; }
    CDrawReelEntry GetEntry() const { return entry; }
    void PaintWindow(CPxlDrawContext& ctx) override;

    CDrawReelEntry entry;

private:
    using CPxlWindow::Create;
};

// The pairs reel: two columns of seven names, home teams rolling up on the
// left, away teams rolling down on the right, each stopping on the next tie's
// team in its middle label (the window); both on their targets, the reel
// pauses, hands the tie to the screen and rolls on to the next. Timers 1 and
// 2 drive the two columns; they fire only inside the screen's modal loop.
class CCupDrawDialog : public CPxlWindow {
public:
    static constexpr int kLabels = 7;
    static constexpr int kWindow = 3;
    static constexpr uint32_t kHomeTimer = 1, kAwayTimer = 2;
    static constexpr uint32_t kRolling = 30, kTwoAway = 200, kOneAway = 400, kArriving = 20;
    static constexpr uint32_t kPairPause = 2600, kTeamPause = 1000;

    int Create(CPxlWindow* parent, const CRectangulo& rect);
    // The lists of the first n records, and the targets of tie `first`;
    // out of memory throws -65534.
    void SetPairs(const CMatchRecord* records, int n, int first);
    void PxlEvTimer(uint32_t id, long count) override;
    virtual void Step(uint32_t id);
    virtual void FinishAll();
    // The columns stand with entry i (a tie) in their windows and the
    // entries around it above and below.
    virtual void StopOn(int i);
    // Every entry confirmed to the screen.
    bool AllConfirmed() const { return confirmed >= entryCount; }

    CDrawReelLabel homeLabels[kLabels];
    CDrawReelLabel awayLabels[kLabels];
    CDrawScreen* screen = nullptr;
    uint32_t homeInterval = kRolling;
    uint32_t awayInterval = kRolling;
    CPxlSurface background, backgroundMask;
    // Owned: both are held before either is counted.
    std::unique_ptr<CDrawReelEntry[]> homeList, awayList;
    int entryCount = 0;
    int homeCursor = 0, awayCursor = 0;
    int confirmed = 0;
    bool paused = false;
    uint16_t homeTarget = 0, awayTarget = 0;

protected:
    void AllocateLists(int n);
    // The standard arrangement of each column.
    void ArrangeHome();
    void ArrangeAway();
    // One step of a column: home rolls up, away down; the wait before the
    // next step shortens as the target comes near the window.
    void StepColumn(CDrawReelLabel* labels, bool up, int& cursor, uint32_t& interval, uint16_t target,
                    std::unique_ptr<CDrawReelEntry[]>& list);
    // Entry i of a list; a reel of one entry shows it wherever entry 1 would be.
    CDrawReelEntry& EntryAt(std::unique_ptr<CDrawReelEntry[]>& list, int i);
    void InvalidateLabels(CDrawReelLabel* labels);
    void DrawAllEntries();
    // One column standing on entry i of its list.
    void StopColumn(CDrawReelLabel* labels, std::unique_ptr<CDrawReelEntry[]>& list, int i);

private:
    using CPxlWindow::Create;
};

// The group reel: the away column alone, rolling down through the drawn
// teams and stopping on each in turn; its home list is held and never read.
class CVirtualDrawPanel : public CCupDrawDialog {
public:
    int Create(CPxlWindow* parent, const CRectangulo& rect);
    void SetTeams(const uint16_t* teams, int n, int first);
    void PxlEvTimer(uint32_t id, long count) override;
    void Step(uint32_t id) override;
    void FinishAll() override;
    void StopOn(int i) override { StopColumn(awayLabels, awayList, i); }
};
