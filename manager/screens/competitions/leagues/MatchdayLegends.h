#pragma once
#include <cstdint>
#include <vector>

#include "manager/app/frame/CompetitionScreen.h"
#include "manager/screens/competitions/leagues/LegendTexts.h"

// The French and German leagues' season-end legends: the first levels name
// the champion, the runner-up, the European places and the relegated; the
// second levels the champion and the three promoted over tabla2b.
class CMatchdayLegend : public CTableLegendWindow {
public:
    enum class EKind { Division1, Division2, Bundesliga1, Bundesliga2 };

    explicit CMatchdayLegend(EKind legendKind) : kind(legendKind) {}

    CPunto GetSize() const override;
    void PaintWindow(CPxlDrawContext& ctx) override;
    // The picture drawn under the texts (an index of `pictures`), -1 none.
    int PictureIndex() const;
    // The texts in the order they are written; none without a competition.
    std::vector<CLegendText> Texts() const;

    const EKind kind;
};

// Null until the league's places are all decided.
CTableLegendWindow* CreateMatchdayLegend(CCompetition& competition, uint32_t group);
