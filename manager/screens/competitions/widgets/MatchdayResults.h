#pragma once
#include <array>
#include <cstdint>

#include "manager/screens/competitions/widgets/PaintedText.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CMatchRecord;
class CMatchdayResults;

// The caller's colours of a results panel. Read: 3 and 4 the goals of even
// and odd lines, 5 and 6 their names, 8 the highlighted club's name and
// goals, 9 its opponent's; the others are carried along.
struct CResultLineColours {
    CColor colours[13];
};

// A plain window drawing a two-pixel frame in its colour.
class CFrameWindow : public CPxlWindow {
public:
    ~CFrameWindow() override;
    void PaintWindow(CPxlDrawContext& ctx) override;

    CColor frameColour{0u};
};

// One line of the panel: both badges and names and, when shown, the goals.
class CResultLine : public CPxlControl {
public:
    // The texts of a line: home name, away name, home goals, away goals.
    using Texts = std::array<CPaintedText, 4>;

    ~CResultLine() override;
    using CPxlControl::Create;
    bool Create(CPxlWindow* panelWindow, const CRectangulo* rect, int32_t unusedA, int32_t unusedB, int32_t kind,
                uint8_t unused);
    // Null for a side the team table lacks: no badge is drawn.
    bool SetBadges(CPxlSurface* home, CPxlSurface* away);
    // The line's place in its panel; the panel's count when it is not there.
    uint32_t GetIndex() const;
    // What the line writes, by its match, place and the panel's colours.
    Texts LineTexts() const;

    void PxlEvMouseIn(CPunto point, uint16_t keys) override;
    void PaintWindow(CPxlDrawContext& ctx) override;

    CMatchdayResults* panel = nullptr;
    CPxlSurface picture;
    CPxlSurface pictureMask;
    CPxlSurface* homeBadge = nullptr;
    CPxlSurface* awayBadge = nullptr;
    CPxlSurface homeShadow;
    CPxlSurface awayShadow;
    // Constructed and destroyed with the line, never created.
    CFrameWindow frame;
};

// The matches of one league matchday with their results, under a title bar;
// the lines of the named club's matches in highlight colours.
class CMatchdayResults : public CPxlWindow {
public:
    ~CMatchdayResults() override;

    using CPxlWindow::Create;
    // The panel's place is fixed, whatever rectangle is given; n matches
    // make n lines. False when the panel window is refused.
    bool Create(CPxlWindow* parent, const CRectangulo* unusedRect, int32_t unused, uint16_t highlight,
                const CResultLineColours* lineColours, CMatchRecord* const* records, uint32_t n, uint8_t unusedFlag);
    // Record i goes to line i, for the count of Create.
    void SetMatches(CMatchRecord* const* records, bool scores);

    CPxlStaticControl titleBar;
    CPxlSurface bar;
    CPxlSurface barMask;
    CPxlStaticControl matchesCaption;
    CPxlStaticControl resultCaption;
    CResultLineColours colours{};
    uint16_t count = 0;
    CMatchRecord** matches = nullptr;
    uint8_t showScores = 0;
    CResultLine* lines = nullptr;
    uint16_t highlightTeam = 0;

private:
    void FreeLines();
};
