#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "manager/app/frame/GameButtons.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/screens/competitions/widgets/PaintedText.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Dialog.h"

// How a tie is played: two legs, a match with its replay, or one match
// (extra time included). Side 1 is the first record's home club, on the left.
enum class ETieForm : uint8_t { TwoLegs, Replay, Single };

inline ETieForm TieFormOf(bool replay, bool single)
{
    return single ? ETieForm::Single : replay ? ETieForm::Replay : ETieForm::TwoLegs;
}

// Whether a record names both clubs (a replay that took place, a drawn tie).
inline bool NamesBothClubs(const CMatchRecord& m) { return m.homeTeam != 0 && m.awayTeam != 0; }

// What a widget shows of one tie: the three columns' states and the winning
// side (0 none, 1 or 2).
struct CTieState {
    bool first = false;
    bool second = false;
    bool complete = false;
    int winner = 0;
};

// The tie box's reading of a tie. A record answering neither side (0, or 3
// for an unfinished goal-limit match) names no winner.
CTieState TieBoxState(const CMatchRecord& first, const CMatchRecord& second, ETieForm form);
// The reading of the tie list's rows and the bracket's cells: the second
// column needs a second record that names both clubs.
CTieState TieRowState(const CMatchRecord& first, const CMatchRecord& second, ETieForm form);

// The figures of the three columns, per side (side 1 first).
struct CTieFigures {
    unsigned first[2];
    unsigned second[2]; // left and right as the second record (or extra time) gives them
    unsigned total[2];
};
CTieFigures TieFigures(const CMatchRecord& first, const CMatchRecord& second, ETieForm form);

using CPaintedTexts = std::vector<CPaintedText>;
// Appends a figure ("%u") to the texts.
void AddFigure(CPaintedTexts& out, unsigned value, const CRectangulo& box, uint32_t style, CColor colour);

// The box of one tie in full: both clubs with badge, flag and name, and the
// three result columns. It keeps copies of the records it was given.
class CCupTieResultsView : public CPxlWindow {
public:
    using CPxlWindow::Create;
    // A copy's played flag is cleared when its show flag is false.
    bool Create(CPxlWindow* parent, CPunto pos, const CMatchRecord* first, const CMatchRecord* second,
                bool showFirst, bool showSecond, bool replay, bool single);
    void PaintWindow(CPxlDrawContext& ctx) override;
    // What the box writes, in paint order.
    CPaintedTexts Texts() const;

    bool replayForm = false;
    bool singleForm = false;
    CMatchRecord firstRecord;
    CMatchRecord secondRecord;
};

class CTieList;

// One row of the tie list over its connector picture.
class CTieListRow : public CPxlWindow {
public:
    using CPxlWindow::Create;
    bool Create(CPxlWindow* parent, const CRectangulo& rect, bool fourth, bool replay, bool single, bool scroll);
    void SetColors(const CColor (&c)[6]);
    void PaintWindow(CPxlDrawContext& ctx) override;
    CPaintedTexts Texts() const;
    // Where the two clubs' names are written, in the row's own places.
    std::array<CRectangulo, 2> NameBoxes() const;

    bool scrolls = false;
    bool replayForm = false;
    bool singleForm = false;
    bool fourthFlag = false;
    CColor colours[6];
    CMatchRecord firstRecord;
    CMatchRecord secondRecord;
    // Which connector it shows: 0 up, 1 down, 2 centre.
    int connector = 2;
};

// A scrolling panel of one row per tie, with a scroll bar when the ties
// outnumber the rows. It points at the caller's records, which must outlive it.
class CTieList : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScrollId = 1;

    ~CTieList() override;
    using CPxlDialog::Create;
    // False when the panel is refused, when there are no ties (the empty
    // panel then exists) and when a row is refused (all freed again).
    bool Create(CPxlWindow* parent, const CRectangulo& rect, uint16_t team, int maxRows, int ties, bool replay,
                bool single);
    // One pointer per tie from each array (the second ignored for one match).
    void SetTies(CMatchRecord* const* first, CMatchRecord* const* second);
    // Fills the rows from that tie on; the first tie is kept within the ties.
    void ShowFrom(int firstTie);
    int OnScroll(CPxlWindow& bar);
    void Close() override;

    bool replayForm = false;
    bool singleForm = false;
    uint16_t highlightTeam = 0;
    int visibleRows = 0;
    int tieCount = 0;
    CTieListRow* rows = nullptr;
    CMatchRecord** firstRecords = nullptr;
    CMatchRecord** secondRecords = nullptr;
    CMatchRecord emptyRecord;
    CScrollBar scrollBar;
    CPxlSurface upLine, downLine, centreLine, upMask, downMask, centreMask;
    // The tie shown in the first row.
    int shownFrom = 0;
};
