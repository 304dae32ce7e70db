#pragma once
#include <cstdint>

#include "manager/app/frame/CompetitionScreen.h"
#include "manager/screens/competitions/widgets/GroupTables.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Dialog.h"

class CCompetition;
class CSegundaBPlayOffScreen;
class CSegundaDivisionB;

// The strip over the Segunda B play-off groups: the title, "Round n" and the
// arrows through the matchdays complete in every group.
class CSegundaBPlayOffDialog : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kPrevId = 1, kNextId = 2;

    using CPxlDialog::Create;
    bool Create(CPxlWindow* parent, int x, int y, CSegundaBPlayOffScreen* owner);
    // Rounds 1 to 6; any other changes nothing.
    void SetRound(int32_t round);
    int OnPrevRound(CPxlWindow& arrow);
    int OnNextRound(CPxlWindow& arrow);

    CPxlSurface bar, barMask;
    CPxlSurface prevOff, prevOn, prevOffMask, prevOnMask;
    CPxlSurface nextOff, nextOn, nextOffMask, nextOnMask;
    int32_t shownRound = 0;
    CSegundaBPlayOffScreen* screen = nullptr;
    CPxlStaticControl title;
    CPxlStaticControl caption;
    CPxlButtonControl prevArrow;
    CPxlButtonControl nextArrow;
};

// The Segunda B's play-off groups (1002) matchday by matchday: the four
// tables as of the matchday shown (counting only matchdays complete in every
// group) and the eight matches of that matchday.
class CSegundaBPlayOffScreen : public CCompetitionScreen {
public:
    static constexpr int kGroups = 4;

    ~CSegundaBPlayOffScreen() override;
    bool IsAvailable(uintptr_t unused, CCompetition* competition) override;
    bool Show(CPxlDialog* parent, CCompetition* competition, uint16_t group, uint16_t team) override;
    CCompetition* GetCompetition() override { return competition; }
    // Fills the tables and match lines for the matchday.
    void ShowRound(int32_t round);
    // The matchdays complete in every group, from the first on (0 to 6).
    int CompleteMatchdays() const;

    CCompetition* competition = nullptr;
    int32_t lastRound = 1;
    CSegundaBPlayOffDialog dialog;
    CGroupTablePanel tables[kGroups];
    CGroupMatchLine lines[2 * kGroups];
    CPxlDialog* parent = nullptr;
    int16_t controlGroup = 0;
    uint16_t team = 0;

private:
    CSegundaDivisionB* League() const;
    void FillTable(int group, int matchdays);
};
