#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "manager/app/frame/CompetitionScreen.h"
#include "manager/screens/competitions/leagues/LegendTexts.h"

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

// Null until the league's season is complete.
CTableLegendWindow* CreateEnglishLegend(CCompetition& competition, uint32_t group);
