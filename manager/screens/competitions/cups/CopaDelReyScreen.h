#pragma once
#include <cstdint>

#include "manager/screens/competitions/cups/CupRoundScreen.h"

class CCompetition;
class CCompetitionScreen;
class CCopaDelRey;

// The Copa del Rey's strip: rounds 1 to 7 (1st, 2nd, 3rd and 4th Round,
// quarter-finals, semi-finals, final) by the cup's stage; 8 shows the final.
class CCopaDelReyDialog : public CCupRoundDialog {
public:
    CCopaDelReyDialog();
    void SetRound(int32_t round) override;

protected:
    void StepBack() override;
    void StepForward() override;
};

// The Copa del Rey's round views.
class CCopaDelReyScreen : public CCupRoundScreen {
public:
    CCopaDelReyScreen();
    // Once the first round is drawn.
    bool IsAvailable(uintptr_t unused, CCompetition* competition) override;
    // The cup shown, null before Show or for another competition.
    CCopaDelRey* Cup() const;

protected:
    int32_t CurrentRound() const override;
    ECupView ViewOf(int32_t round) const override;
    void BuildView(int32_t round) override;

    void BuildTieListView(int32_t round) override;
    void BuildBracketView(int32_t round) override;
    void BuildTieBoxesView(int32_t round) override;
    void BuildSemiFinalsView(int32_t round) override;
    void BuildFinalView(int32_t round) override;
};

CCompetitionScreen* CreateCopaDelReyScreen(CCompetition& competition, uint32_t index);
