#pragma once
#include <cstdint>

#include "manager/competitions/engine/MatchRecord.h"
#include "manager/screens/competitions/widgets/TieList.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Dialog.h"

// One tie of a bracket across its full width: both clubs' tiny badges and
// names and the three result columns. It keeps copies of its records.
class CBracketCell : public CPxlWindow {
public:
    using CPxlWindow::Create;
    bool Create(CPxlWindow* parent, const CRectangulo& rect, bool third, bool replay, bool single);
    void SetColors(const CColor (&c)[7]);
    // A null record counts as an empty one.
    void SetMatches(const CMatchRecord* first, const CMatchRecord* second);
    // Each club's badge and its shadow; a side without a club has none.
    bool SetTeams(uint16_t home, uint16_t away);
    void PaintWindow(CPxlDrawContext& ctx) override;
    CPaintedTexts Texts() const;

    bool replayForm = false;
    bool singleForm = false;
    bool thirdFlag = false;
    CColor colours[7];
    CMatchRecord firstRecord;
    CMatchRecord secondRecord;
    CPxlSurface* homeBadge = nullptr;
    CPxlSurface* awayBadge = nullptr;
    CPxlSurface homeShadow;
    CPxlSurface awayShadow;
};

// The last sixteen: eight tie cells stacked over the view's background
// (which draws the lines between rounds). Cell i shows tie i of the arrays.
class CBracket : public CPxlDialog {
public:
    static constexpr int kCells = 8;

    using CPxlDialog::Create;
    // False when the window or any cell is refused.
    bool Create(CPxlWindow* parent, CPunto pos, uint16_t team, bool replay, bool single);
    // Copies the records; the arrays hold one pointer per cell.
    void SetTies(CMatchRecord* const* first, CMatchRecord* const* second);

    bool replayForm = false;
    bool singleForm = false;
    uint16_t highlightTeam = 0;
    CMatchRecord emptyRecord;
    CBracketCell cells[kCells];
    const CMatchRecord* firstRecords[kCells] = {};
    const CMatchRecord* secondRecords[kCells] = {};

protected:
    bool CreateCells(CPxlWindow* parent, CPunto pos, uint16_t team, bool replay, bool single, int height,
                     CBracketCell* cellList, int count, const CMatchRecord** firsts, const CMatchRecord** seconds);
    void FillCells(CMatchRecord* const* first, CMatchRecord* const* second, CBracketCell* cellList, int count,
                   const CMatchRecord** firsts, const CMatchRecord** seconds);
};

// The six semi-final ties of a cup of twelve: the same cells, six of them.
class CSixTieBracket : public CBracket {
public:
    static constexpr int kSixCells = 6;

    bool Create(CPxlWindow* parent, CPunto pos, uint16_t team, bool replay, bool single);
    void SetTies(CMatchRecord* const* first, CMatchRecord* const* second);

    CBracketCell sixCells[kSixCells];
    const CMatchRecord* sixFirst[kSixCells] = {};
    const CMatchRecord* sixSecond[kSixCells] = {};
};
