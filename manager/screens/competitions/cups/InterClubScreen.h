#pragma once
#include <cstdint>

#include "manager/screens/competitions/cups/CupRoundScreen.h"
#include "manager/screens/competitions/cups/CupViewParts.h"
#include "manager/screens/competitions/widgets/CupBoxes.h"
#include "pxlkit/gui/Control.h"

class CCompetition;
class CCompetitionScreen;
class CInterClubCup;

// The Inter Club Cup's strip: rounds 0 to 4 by the cup's stage (6, the
// finished cup, shows the final).
class CInterClubDialog : public CZeroBasedRoundDialog {
public:
    CInterClubDialog();
    void SetRound(int32_t round) override;
};

// The Inter Club Cup's round views: three tie lists, the six semi-finals
// in a six-tie bracket, and the three two-legged finals side by side with
// their qualifiers.
class CInterClubScreen : public CCupRoundScreen {
public:
    static constexpr int kFinals = 3;

    CInterClubScreen();
    // Once the cup has started.
    bool IsAvailable(uintptr_t unused, CCompetition* competition) override;
    bool Show(CPxlDialog* parent, CCompetition* competition, uint16_t group, uint16_t team) override;
    int32_t CurrentRound() const override;
    CInterClubCup* Cup() const;
    CSixTieBracket& SixTies() const;

    // The final view: column captions, the first legs on the left, the
    // second legs on the right once played, a qualifier per final.
    CPxlStaticControl columnCaptions[4];
    CCupTieLabels finalTies[2 * kFinals];
    CFinalistBox qualifiers[kFinals];

protected:
    ECupView ViewOf(int32_t round) const override;
    void BuildView(int32_t round) override;
    void CloseOwnView() override;
    void BuildTieListView(int32_t round) override;
    void BuildBracketView(int32_t round) override;
    // The three finals.
    void BuildOwnView(int32_t round) override;

private:
    void ShowFinalTie(CCupTieLabels& box, CPunto at, const CMatchRecord* record);
};

CCompetitionScreen* CreateInterClubScreen(CCompetition& competition, uint32_t index);
