#pragma once
#include <cstdint>

#include "manager/screens/competitions/cups/GroupCupScreen.h"

class CCompetition;
class CCompetitionScreen;
class CValdoriaCup;

// The Valdoria Cup's strip: rounds 0 to 6 by the cup's stage (two
// qualifying rounds, two group stages, quarter-finals, semi-finals, final);
// stage 8, the finished cup, shows the final.
class CValdoriaCupDialog : public CGroupCupDialog {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kPrevMatchdayId = 6231, kNextMatchdayId = 6232;
    static constexpr uint32_t kPrevRoundId = 6233, kNextRoundId = 6234;

    CValdoriaCupDialog();
    void SetRound(int32_t round) override;

protected:
    void StepBack() override;
    void StepForward() override;
};

using CValdoriaCupGroupSwitch = CGroupSwitch;

// The Valdoria Cup's round views: tie lists, the two group stages (eight
// groups shown four at a time, then four), tie boxes, semi-finals and final.
class CValdoriaCupScreen : public CGroupCupScreen {
public:
    CValdoriaCupScreen();
    // From the first qualifying round on (stage not 7).
    bool IsAvailable(uintptr_t unused, CCompetition* competition) override;
    int32_t CurrentRound() const override;
    CValdoriaCup* Cup() const;

    // The first group stage's halves.
    void ShowFirstGroups() { ShowHalf(0); }
    void ShowLastGroups() { ShowHalf(1); }

protected:
    void BuildView(int32_t round) override;
    bool IsGroupRound(int32_t round) const override { return round == 2 || round == 3; }
    bool Reached(int32_t round) const override;
    const CCupGroups* GroupsOf(int32_t round) const override;
    const CLista<CMatchRecord>* RecordsOf(int32_t round) const override;
    uint16_t OrderKey(uint16_t team) const override;
    bool HasSwitch(int32_t round) const override { return round == 2; }
};

CCompetitionScreen* CreateValdoriaCupScreen(CCompetition& competition, uint32_t index);
