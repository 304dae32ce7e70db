#pragma once
#include <cstdint>

#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/app/playerlist/PlayerListScreen.h"
#include "manager/screens/team/RowFaces.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CPlayer;
class CTrainingPlan;
class CTrainingScreen;

inline constexpr int kExercisePictures = 29;
// The exercise pictures by kind (0-28) and their one mask: loaded by every
// set-up of the training screen, released by its destructor.
extern CPxlSurface gExercisePictures[kExercisePictures];
extern CPxlSurface gExerciseMask;
void LoadExercisePictures();
void FreeExercisePictures();

// A squad row: a check box that shows its player's number, name, role and
// position group.
class CTrainingPlayerRow : public CPxlButtonControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
};

// One of the 21 sessions: the exercise of the last selected player there and
// how many train in it.
class CTrainingSlotButton : public CPxlButtonControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;

    uint32_t slot = 0;
    CTrainingScreen* screen = nullptr;
};

// A day's name in the box in the context's font: its first letter in white,
// the rest in black from a pixel after it.
void PaintDayName(CPxlDrawContext& ctx, const char* name, const CRectangulo& box);

// A day's name: its first letter in white, the rest in black.
class CTrainingDayLabel : public CPxlControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
};

// Screen 932: the week's training. The squad beside the 21 sessions of the
// week from Sunday; the selected players get the exercise chosen for a
// session, stored in the club's plan at once.
class CTrainingScreen : public CPlayerListScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 932;
    static constexpr int kMaxRows = 25;
    static constexpr int kDays = 7;
    static constexpr uint32_t kFirstRowId = 101;
    static constexpr uint32_t kFirstDayId = 191;
    static constexpr uint32_t kFirstSlotId = 281;
    static constexpr uint32_t kAutoId = 801;
    static constexpr uint32_t kTrainersId = 802;
    static constexpr uint32_t kReverseId = 803;
    static constexpr uint32_t kScrollBarId = 1550;
    // Where the editor and the trainers panel open.
    static constexpr int32_t kDialogX = 238, kDialogY = 50;

    ~CTrainingScreen() override;

    using CManagerScreen::Refresh;
    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;

    int OnRowClick(CPxlWindow& row);
    int OnRowMouseIn(CPxlWindow& row);
    int OnRowMouseOut(CPxlWindow& row);
    int OnSlotClick(CPxlWindow& slot);
    int OnSortColumn(CPxlWindow& header);
    int OnAuto(CPxlWindow& button);
    int OnTrainers(CPxlWindow& button);
    int OnReverse(CPxlWindow& button);
    int OnScroll(CPxlWindow& bar);

    // The club's plan, or null.
    CTrainingPlan* Plan() const;
    // The player whose exercises the slots show, or null.
    CPlayer* ShownPlayer() const;
    bool IsSelected(const CPlayer* player) const;
    void RepaintSlots();
    // Checks exactly the rows whose players are selected.
    void MarkSelectedRows();
    // Stores an exercise for the players in a slot, as an edit does.
    void StoreExercise(const CLista<CPlayer*>& players, uint32_t slot, uint32_t kind);

    int rowCount = 0;
    bool preview = false;
    CLista<CPlayer*> selection;

    CCompetitionCaption competitionCaption;
    CStaticText dateCaption;
    CImageWindow managerPlate;
    CTrainingDayLabel dayLabels[kDays];
    CTrainingSlotButton slots[21];
    CLabelButton reverseButton, autoButton, trainersButton;
    CPxlStaticControl matchDayLabels[kDays];
    CTrainingPlayerRow rows[kMaxRows];
    CScrollBar scrollBar;
    CRowFaces faces[3];
    CPxlSurface buttonOn, buttonOff, button02On, button02Off;
    CPxlSurface buttonOnMask, buttonOffMask, button02OnMask, button02OffMask;
};

CManagerScreen* CreateTrainingScreen();
