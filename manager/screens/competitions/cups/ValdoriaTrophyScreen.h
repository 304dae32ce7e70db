#pragma once
#include <cstdint>

#include "manager/screens/competitions/cups/CupRoundScreen.h"
#include "manager/screens/competitions/cups/CupViewParts.h"

class CCompetition;
class CCompetitionScreen;
class CValdoriaTrophy;

// The Valdoria Trophy's strip: rounds 0 to 6 by the cup's own codes (7 not
// started, shown as round 0; 8 finished, shown as the final).
class CValdoriaTrophyDialog : public CZeroBasedRoundDialog {
public:
    CValdoriaTrophyDialog();
    void SetRound(int32_t round) override;
};

// The Valdoria Trophy's round views: three tie lists, the last sixteen,
// the quarter-finals, the semi-finals by leg with the finalists, the final.
class CValdoriaTrophyScreen : public CCupRoundScreen {
public:
    CValdoriaTrophyScreen();
    // Once the cup has started.
    bool IsAvailable(uintptr_t unused, CCompetition* competition) override;
    bool Show(CPxlDialog* parent, CCompetition* competition, uint16_t group, uint16_t team) override;
    int32_t CurrentRound() const override;
    // The cup shown, null before Show or for another competition.
    CValdoriaTrophy* Cup() const;

protected:
    ECupView ViewOf(int32_t round) const override;
    void BuildView(int32_t round) override;

    void BuildTieListView(int32_t round) override;
    void BuildBracketView(int32_t round) override;
    void BuildTieBoxesView(int32_t round) override;
    void BuildSemiFinalsView(int32_t round) override;
    void BuildFinalView(int32_t round) override;
};

CCompetitionScreen* CreateValdoriaTrophyScreen(CCompetition& competition, uint32_t index);
