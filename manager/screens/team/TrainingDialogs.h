#pragma once
#include <cstdint>

#include "manager/app/frame/GameButtons.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Dialog.h"

class CEmployee;
class CPlayer;
class CTeam;
class CTrainingPlan;

// One item of an exercise catalogue: its caption lines (the second may be
// null).
struct CExerciseItem {
    const char* first;
    const char* second;
};

inline constexpr int kOutfieldExercises = 16;
inline constexpr int kGoalkeeperExercises = 13;
extern const CExerciseItem kOutfieldCatalogue[kOutfieldExercises];
extern const CExerciseItem kGoalkeeperCatalogue[kGoalkeeperExercises];

// The kind an editor's item stores: outfield item k is kind k + 1, its REST
// (item 15) kind 0; goalkeeper item k is kind k + 16, its REST kind 28.
uint32_t ExerciseKindOfItem(uint32_t item, bool outfield);
// The kind a caller stores for the editor's result (1 and up; 0 = CANCEL,
// which stores nothing): goalkeepers result + 15, outfield REST (16) 0.
uint32_t ExerciseKindOfResult(uint32_t result, bool goalkeepers);

// Set while an editor is built: its exercise buttons read them when they are
// created, to disable what no coach of the club can run.
extern CTeam* gTrainingEditorTeam;
extern CTrainingPlan* gTrainingEditorPlan;
extern bool gTrainingEditorOutfield;

// An exercise of the editor: the catalogue's picture lies under it on the
// dialog's background, so it draws only its captions, its pressed picture
// and, when disabled, a white wash.
class CTrainingExerciseButton : public CPxlButtonControl {
public:
    using CPxlButtonControl::Create;
    // Ids 501 up name the item; non-zero when made.
    int Create(CPxlWindow* parent, const CRectangulo& rect, const char* first, const char* second, uint32_t style,
               uint32_t id);
    void PaintWindow(CPxlDrawContext& ctx) override;

    CPxlStaticControl captions[2];
};

// The modal choice of one exercise for a training slot, from the goalkeeper
// or the outfield catalogue. Ends with the item + 1, or 0 for CANCEL; the
// caller stores the choice.
class CTrainingPlanEditor : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kFirstExerciseId = 501;
    static constexpr uint32_t kCancelId = 902;
    static constexpr int kButtons = 16;

    using CPxlDialog::Create;
    // 0 when the dialog could not be made. The players are the caller's; the
    // editor does not show them.
    uint32_t Create(CPxlWindow* parent, int32_t x, int32_t y, const CLista<CPlayer*>& players, uint32_t slot,
                    uint32_t goalkeepers, uint32_t teamId);
    void PaintWindow(CPxlDrawContext& ctx) override;

    int OnExerciseClick(CPxlWindow& control);
    int OnExerciseMouseOut(CPxlWindow& control);
    int OnCancel(CPxlWindow& control);

    CPxlSurface background;
    CPxlSurface hover, hoverMask;
    CPxlStaticControl title;
    CPxlSurface buttonOn, buttonOff, buttonOnMask, buttonOffMask;
    CTrainingExerciseButton exercises[kButtons];
    CToggleButton cancelButton;
    CPxlStaticControl dateLabel, sessionLabel;
};

// "%u-%u-%u" of the day a slot (0-20) falls on: the Sunday on or before today
// plus slot / 3 days.
void FormatSlotDate(char* buffer, size_t size, uint32_t slot);

// The bar value of an employee's level: 10 x level - 1.
uint32_t LevelBarValue(const CEmployee& employee);
// His level bar from the point, in the shared small stars.
void DrawLevelBar(CPxlDrawContext& ctx, CPunto at, const CEmployee& employee);

// The trainers panel of the team at (x, y), run modally over the parent,
// then closed.
void ShowTrainerPanel(CPxlWindow* parent, int32_t x, int32_t y, CTeam* team);

// One post of the trainers panel: the holder's name, the post's title and,
// when filled, his level bar.
class CTrainerRow : public CPxlControl {
public:
    using CPxlControl::Create;
    int Create(CPxlWindow* parent, int32_t x, int32_t y, CTeam* team, uint32_t job);
    void PaintWindow(CPxlDrawContext& ctx) override;
    // The holder of the post, or null.
    CEmployee* Holder() const;

    uint32_t jobKind = 0;
    CTeam* team = nullptr;
    CPxlStaticControl nameLabel, titleLabel;
};

// Who runs the club's training: the four coaches and the club doctor. Shows
// only; CANCEL ends it with 0.
class CTrainerPanel : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kCancelId = 902;
    static constexpr int kRows = 5;

    using CPxlDialog::Create;
    uint32_t Create(CPxlWindow* parent, int32_t x, int32_t y, CTeam* team);
    void PaintWindow(CPxlDrawContext& ctx) override;

    int OnCancel(CPxlWindow& control);

    CPxlSurface background;
    CPxlSurface buttonOn, buttonOff, buttonOnMask, buttonOffMask;
    CToggleButton cancelButton;
    CTrainerRow rows[kRows];
    CPxlSurface coachPhoto, coachPhotoMask, doctorPhoto, doctorPhotoMask;
};
