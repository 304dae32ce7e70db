#pragma once
#include <cstddef>
#include <cstdint>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/app/playerlist/PlayerListScreen.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CEmployee;
class CInjuriesScreen;
class CPlayer;
struct CInjury;

// The body picture an injury type shows.
enum class InjuryBody { Head, Trunk, Leg };
InjuryBody InjuryBodyOf(uint8_t type);
// The treatment marks (lit, under treatment, waiting) with their one mask,
// and the insurance icons of groups 1-3 with their masks.
void LoadTreatmentMarks(CPxlSurface& on, CPxlSurface& off, CPxlSurface& waiting, CPxlSurface& mask);
void LoadInsuranceIcons(CPxlSurface (&icons)[3], CPxlSurface (&masks)[3]);
// What the player pays of the injury's cost after his insurance's share.
uint32_t InjuryAmountToPay(const CInjury& injury, uint8_t insuranceGroup);
// That amount as money, or "Costless" when nothing is left to pay.
char* FormatInjuryPayment(char* buffer, size_t size, const CInjury& injury, uint8_t insuranceGroup);

// A squad row: name, role and group; for the injured the treatment mark,
// the injury, its length, cost and insurance and the hurt part of the body.
// Enabled only while it shows an injured, untreated player.
class CInjuryRow : public CPxlButtonControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;

    CInjuriesScreen* screen = nullptr;
};

// The club doctor: his photo, name, capacity and level bar.
class CPhysioPanel : public CPxlControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;

    CEmployee* doctor = nullptr;
    CPxlSurface photo, photoMask;
};

// Screen 933: every squad player with his injury, its cost and the
// insurance's share; a click puts an injured player under the doctor's
// treatment, as many at a time as the doctor's level allows.
class CInjuriesScreen : public CPlayerListScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 933;
    static constexpr int kMaxRows = 22;
    static constexpr uint32_t kFirstRowId = 100;
    static constexpr uint32_t kScrollBarId = 1550;
    static constexpr const char* kCapacityReached = "Medical services cannot treat any more players.";

    using CManagerScreen::Refresh;
    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    // Enables the rows of the injured who are not yet treated.
    void Refresh() override;

    int OnRowClick(CPxlWindow& row);

    CInjuryRow rows[kMaxRows];
    CPxlSurface lineCenter, lineUp, lineUpMask, lineDown, lineDownMask;
    CPxlSurface lineDownOn, lineDownOnMask, lineUpOn, lineUpOnMask, lineCenterOn;
    CScrollBar scrollBar;
    int rowCount = 0;
    CPxlSurface healthy, healthyMask, head, trunk, leg, injuredMask;
    CPxlSurface treatOn, treatOff, treatWaiting, treatMask;
    CPxlSurface insurance[3], insuranceMasks[3];
    uint32_t treatedCount = 0;
    CPhysioPanel physio;
    CImageWindow managerPlate;
    CCompetitionCaption competitionCaption;
    CStaticText dateCaption;
};

CManagerScreen* CreateInjuriesScreen();
