#pragma once
#include <cstdint>

#include "manager/screens/competitions/cups/GroupCupScreen.h"

class CCompetition;
class CCompetitionScreen;
class CItalianCup;

// The Italian cup's strip: round 0 the group stage, 1 to 5 the knock-out
// rounds, by the last round drawn; the finished cup (6) shows the final.
class CItalianCupRoundDialog : public CGroupCupDialog {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kPrevMatchdayId = 1, kNextMatchdayId = 2;

    CItalianCupRoundDialog();
    void SetRound(int32_t round) override;

protected:
    void StepBack() override;
    void StepForward() override;
};

using CItalianCupGroupSelector = CGroupSwitch;

// The Italian cup's round views: the group stage (eight groups, four at a
// time), the first and second rounds as tie lists, tie boxes, semi-finals
// and final.
class CItalianCupScreen : public CGroupCupScreen {
public:
    CItalianCupScreen();
    // Once the cup has started.
    bool IsAvailable(uintptr_t unused, CCompetition* competition) override;
    // The last round drawn.
    int32_t CurrentRound() const override;
    CItalianCup* Cup() const;

    void ShowGroupsAtoD() { ShowHalf(0); }
    void ShowGroupsEtoH() { ShowHalf(1); }

protected:
    void BuildView(int32_t round) override;
    bool IsGroupRound(int32_t round) const override { return round == 0; }
    bool Reached(int32_t round) const override;
    const CCupGroups* GroupsOf(int32_t round) const override;
    const CLista<CMatchRecord>* RecordsOf(int32_t round) const override;
    // The club's seeding value among the entrants (0 for a club not among them).
    uint16_t OrderKey(uint16_t team) const override;
    bool HasSwitch(int32_t) const override { return true; }
};

CCompetitionScreen* CreateItalianCupScreen(CCompetition& competition, uint32_t index);
