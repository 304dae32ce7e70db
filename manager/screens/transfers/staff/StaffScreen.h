#pragma once
#include <cstdint>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/screens/transfers/staff/StaffTables.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CTeam;

// One staff post: the job's name, and for a filled post the member's stars,
// name and yearly wage, read from the club at every paint.
class CStaffSlot : public CPxlControl {
public:
    using CPxlControl::Create;
    int Create(CPxlWindow* parent, const CRectangulo& rect, CTeam* club, uint32_t job);
    void PaintWindow(CPxlDrawContext& ctx) override;

    CTeam* club = nullptr;
    uint32_t job = 0;
};

// A department's photo: the base photo, and over it the staff picture
// (image 0 with its mask) while the department is staffed.
class CStaffPhoto : public CPxlControl {
public:
    static constexpr int kBaseRow = 4;
    void PaintWindow(CPxlDrawContext& ctx) override;
};

// Screen 928, "CLUB PERSONNEL": the eleven staff posts of the club with the
// SIGN and SACK dialogs.
class CStaffScreen : public CManagerScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 928;
    static constexpr uint32_t kSignId = 100;
    static constexpr uint32_t kSackId = 110;

    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    void PaintWindow(CPxlDrawContext& ctx) override;
    // The photos again from the club's posts.
    void UpdatePhotos();

    int OnSign(CPxlWindow& control);
    int OnSack(CPxlWindow& control);

    CStaffSlot slots[kStaffJobs];
    CStaffPhoto photos[kStaffDepartments];
    CLabelButton signButton, sackButton;
    CImageWindow managerPlate;
    CStaticText dateCaption;
    CCompetitionCaption competitionCaption;
    CPxlSurface buttonOn, buttonOff, buttonOnMask, buttonOffMask;
    CPxlSurface basePhoto, basePhotoMask;
};

CManagerScreen* CreateStaffScreen();
