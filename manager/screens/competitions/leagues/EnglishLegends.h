#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "manager/app/CompetitionScreen.h"

// One text that a legend writes: its box, font, colour and whether it is
// right-aligned.
struct CLegendText {
    CRectangulo box;
    std::string text;
    const char* font;
    CColor colour;
    bool right;
};

// The four English leagues' season-end legends, told apart by the league:
// the Premier League's names the champion, the runner-up and the European
// places; the divisions' list the promoted and the relegated clubs.
class CEnglishLegend : public CTableLegendWindow {
public:
    enum class EKind { Premier, First, Second, Third };

    explicit CEnglishLegend(EKind legendKind) : kind(legendKind) {}

    CPunto GetSize() const override;
    void PaintWindow(CPxlDrawContext& ctx) override;
    // The picture drawn under the texts (an index of `pictures`), -1 none.
    int PictureIndex() const;
    // The texts in the order they are written; none without a competition.
    std::vector<CLegendText> Texts() const;

    const EKind kind;
};

// What the legends of every country write alike. A club's name line, 116 x
// 15 from (x, y) in "helncb12"; nothing for 0.
void AddLegendClub(std::vector<CLegendText>& out, uint16_t id, int x, int y);
// The league's name in capitals at (left, 4), 184 wide.
void AddLegendTitle(std::vector<CLegendText>& out, CCompetition& league, int left);
// A first level's frame (570 x 145): the title at 102, the EUROCUP,
// EUROTROPHY and RELEGATED heads, the champion and the runner-up on the right.
void AddFirstLevelLegendFrame(std::vector<CLegendText>& out, CCompetition& league);
// CHAMPIONS over the champion's name in the top right corner of a 423-wide legend.
void AddLegendChampionCorner(std::vector<CLegendText>& out, CCompetition& league);
// A legend's picture (none: null) at its origin, then its texts.
void PaintLegendTexts(CPxlDrawContext& ctx, CPxlSurface* picture, const std::vector<CLegendText>& texts);

// Null until the league's season is complete.
CTableLegendWindow* CreateEnglishLegend(CCompetition& competition, uint32_t group);
