#pragma once
#include <cstdint>

#include "manager/screens/competitions/cups/CupRoundScreen.h"
#include "manager/screens/competitions/cups/CupViewParts.h"

class CCompetition;
class CCompetitionScreen;
class CVirtualRounds;

// The virtual competition's strip: rounds 0 (64 clubs) to 5 (the final)
// whatever the number of clubs; the cup's first round is as far back as
// it goes, 6 (finished) shows the final.
class CVirtualRoundsDialog : public CZeroBasedRoundDialog {
public:
    CVirtualRoundsDialog();
    void SetRound(int32_t round) override;
};

// The virtual competition's knock-out views: tie lists, the last sixteen,
// the quarter-finals, and semi-finals and final each in a two-legged and a
// single-match layout.
class CVirtualRoundsScreen : public CCupRoundScreen {
public:
    CVirtualRoundsScreen();
    // Once the first round is drawn.
    bool IsAvailable(uintptr_t unused, CCompetition* competition) override;
    int32_t CurrentRound() const override;
    CVirtualRounds* Cup() const;

protected:
    ECupView ViewOf(int32_t round) const override;
    void BuildView(int32_t round) override;
    void BuildTieListView(int32_t round) override;
    void BuildBracketView(int32_t round) override;
    void BuildTieBoxesView(int32_t round) override;
    void BuildSemiFinalsView(int32_t round) override;
    void BuildFinalView(int32_t round) override;

private:
    void BuildSemiFinals(const CVirtualRounds& cup);
    void BuildSingleSemiFinals(const CVirtualRounds& cup);
    void BuildFinal(CVirtualRounds& cup);
    void BuildTwoLeggedFinal(CVirtualRounds& cup);
    void ShowFinalistAt(int box, CPunto at, CColor colour, uint16_t team);
};

CCompetitionScreen* CreateVirtualRoundsScreen(CCompetition& competition, uint32_t index);
