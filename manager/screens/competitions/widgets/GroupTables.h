#pragma once
// The widgets of a group stage: a group's table (caption bar, one row per
// club, the leader's badge over the corner) and the line of one group match.
// They compute nothing: a screen works out the rows and the records and
// pushes them in.
#include <array>
#include <cstdint>
#include <memory>

#include "manager/screens/competitions/widgets/PaintedText.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CMatchRecord;
class CStandingsTable;

// One club's figures in a group table.
struct CGroupTableEntry {
    uint16_t team = 0;
    int16_t points = 0;
    uint16_t played = 0;
    uint16_t won = 0;
    uint16_t drawn = 0;
    uint16_t lost = 0;
    uint16_t goalsFor = 0;
    uint16_t goalsAgainst = 0;
};

// A picture or mask of the group stages' folder
// ("...\\resultados copa de europa\\liguilla1\\"), at the display depth; a
// missing file leaves the surface empty.
void LoadGroupStagePicture(CPxlSurface& picture, const char* name);
void LoadGroupStageMask(CPxlSurface& mask, const char* name);

// The group's rows over the first `matchCount` records (in record order):
// with no record, the clubs in list order and every figure 0; else the clubs
// ranked by the group comparison, clubs level on everything by the larger
// key, then by list order. False when the table cannot be filled (out stays).
bool RankGroup(const uint16_t* teams, const uint16_t* keys, int teamCount, CMatchRecord* const* records,
               int matchCount, CGroupTableEntry* out);
// The rows as the given table, sized for the clubs and records, ranks them.
bool RankGroupIn(CStandingsTable& table, const uint16_t* teams, const uint16_t* keys, int teamCount,
                 CMatchRecord* const* records, CGroupTableEntry* out);

// The bar over a group table: "GROUP A" and the column captions.
class CGroupTableHeader : public CPxlWindow {
public:
    static constexpr int kCaptions = 7;

    using CPxlWindow::Create;
    bool Create(CPxlWindow* parent, const CRectangulo& rect, int groupIndex);
    void PaintWindow(CPxlDrawContext& ctx) override;
    // "GROUP " and the letter A + group.
    CPaintedText Title() const;

    CPxlStaticControl captions[kCaptions]; // "PTS.", "P", "W", "D", "L", "GF", "GA"
    CPxlSurface captionPicture1, captionPicture2, captionPicture3;
    CPxlSurface captionMask1, captionMask3;
    int group = 0;
};

// One club's row: flag, position, figures and name.
class CGroupTableRow : public CPxlControl {
public:
    static constexpr int kTexts = 9;

    using CPxlControl::Create;
    bool Create(CPxlWindow* parent, const CRectangulo& rect);
    // The flag of the club's country; a club the team table lacks has none.
    void SetEntry(uint16_t place, const CGroupTableEntry& value);
    // Brought in front of its neighbours, whose bands it overlaps.
    void PxlEvMouseIn(CPunto point, uint16_t keys) override;
    void PaintWindow(CPxlDrawContext& ctx) override;
    // Position, the seven figures and the name (empty for a club the table lacks).
    std::array<CPaintedText, kTexts> RowTexts() const;

    uint16_t position = 0;
    CGroupTableEntry entry;
    CPxlSurface flag;
};

// A group table of 240 x 83: the frame holds the header and the rows; the
// leader's badge sits over the frame's top-left corner, in the frame's parent.
class CGroupTablePanel : public CPxlWindow {
public:
    CGroupTablePanel() = default;
    ~CGroupTablePanel() override;

    using CPxlWindow::Create;
    // Row i spans (1, 20 + 56i/n) to (239, 24 + 56(i+1)/n): each reaches into
    // its neighbours' bands. No rows, no row array. Throws when the rows
    // cannot be allocated.
    bool Create(CPxlWindow* parent, CPunto pos, int groupIndex, int rows);
    // Row 0 also rebuilds the leader's badge.
    void SetRow(int index, const CGroupTableEntry& value);
    void Close() override;

    CPxlWindow frame;
    CPxlStaticControl leaderBadge;
    CGroupTableHeader header;
    std::unique_ptr<CGroupTableRow[]> rows;
    int group = 0;
    int rowCount = 0;

private:
    CPxlWindow* parentWindow_ = nullptr;
};

// The line of one group match: badges, names and goals, home above away.
class CGroupMatchLine : public CPxlControl {
public:
    ~CGroupMatchLine() override;

    using CPxlControl::Create;
    bool Create(CPxlWindow* parent, const CPunto& pos, bool flag);
    // A side without a club (id 0, or one the team table lacks) shows nothing.
    void SetMatch(const CMatchRecord& match);
    void Close() override;

    uint16_t homeTeam = 0;
    uint16_t awayTeam = 0;
    uint8_t homeGoals = 0;
    uint8_t awayGoals = 0;
    uint8_t played = 0;
    uint8_t extra = 0;
    CPxlStaticControl homeBadge;
    CPxlStaticControl awayBadge;
    CPxlStaticControl homeGoalsLabel;
    CPxlStaticControl awayGoalsLabel;
    CPxlStaticControl homeName;
    CPxlStaticControl awayName;
};
