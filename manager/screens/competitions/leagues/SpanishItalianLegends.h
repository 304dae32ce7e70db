#pragma once
#include <cstdint>
#include <vector>

#include "manager/app/frame/CompetitionScreen.h"
#include "manager/screens/competitions/leagues/EnglishLegends.h"

// A picture that a legend draws under its texts: an index of `pictures`
// and its top-left corner.
struct CLegendPicture {
    int index;
    CPunto at;
};

// The Spanish and Italian leagues' season-end legends, told apart by the
// league: Serie A's and the Primera's name the champion, the runner-up, the
// European places and the relegated clubs; Serie B's and the Segunda's the
// promoted and the relegated clubs; a Serie C1 group's its promoted clubs
// and the Italian Cup's entrants; a Segunda B group's its promoted clubs,
// in its quarter of the window that the four groups share.
class CSpanishItalianLegend : public CTableLegendWindow {
public:
    enum class EKind { SerieA, SerieB, SerieC1, Primera, Segunda, SegundaB };

    // bound: the competition the legend stays with, whatever Create is given
    // (null: the one given there); group: the Segunda B group, 0-3.
    CSpanishItalianLegend(EKind legendKind, CCompetition* bound, int group);

    bool Create(CPxlWindow* parent, int x, int y, CCompetition* league) override;
    CPunto GetSize() const override;
    void PaintWindow(CPxlDrawContext& ctx) override;
    // The pictures drawn under the texts, in order.
    std::vector<CLegendPicture> Pictures() const;
    // The texts in the order they are written; none without a competition.
    std::vector<CLegendText> Texts() const;

    const EKind kind;
    CCompetition* boundCompetition;
    const int group;
};

// Null until the league's (or the group's) places are decided.
CTableLegendWindow* CreateSpanishItalianLegend(CCompetition& competition, uint32_t group);
