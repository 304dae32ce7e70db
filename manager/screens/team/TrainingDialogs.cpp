/*
 * Runs the training screen's two modal dialogs and converts between slots, editor items and
 * exercise kinds. CTrainingPlanEditor offers one exercise for a slot: its Create first sets the
 * shared team and outfield flag and only then makes the buttons, which read both to decide whether
 * to disable themselves, so that order is fixed. A click ends the dialog with the item number plus
 * one, and ExerciseKindOfResult turns that into the kind the caller stores. CTrainerPanel only
 * informs: its rows ask the team for the holder of their post and draw his level in stars.
 */
#include "manager/screens/team/TrainingDialogs.h"

#include <cstdio>

#include "manager/app/frame/GeneralButtonFaces.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/club/HumanClub.h"
#include "manager/club/Staff.h"
#include "manager/club/TrainingPlan.h"
#include "manager/database/GameDate.h"
#include "manager/database/Team.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

const CColor kTrainingDialogsTitleColour(1, 0, 65);

#define ENTRENAMIENTO "Graficos\\Entrenamiento\\"

// The panel's rows by job kind: where each lies and its title.
struct CTrainerPost {
    CPunto at;
    const char* title;
};
// The index is the job kind: CTrainerPanel::Create hands it to the row as its job, and the row
// reads its title back with it. Reordering the entries would put a title over another post's
// holder.
constexpr CTrainerPost kTrainerPosts[CTrainerPanel::kRows] = {
    {CPunto(3, 81), "TACTICAL C."},  {CPunto(3, 146), "TECNICAL C."},  {CPunto(3, 211), "FITNESS C."},
    {CPunto(3, 276), "GK. COACH"},   {CPunto(39, 380), "CLUB DOCTOR"},
};

// Both dialogs' CANCEL: bot_off plain, bot_on pressed, white on black.
void MakeCancel(CToggleButton& button, CPxlWindow* parent, CPunto at, CPxlSurface& on, CPxlSurface& onMask,
                CPxlSurface& off, CPxlSurface& offMask, uint32_t id)
{
    // The pressed picture gives the button its size; 95 by 34 is used when that picture is not
    // loaded.
    const int w = on.Created() ? on.Width() : 95, h = on.Created() ? on.Height() : 34;
    button.Create(parent, CRectangulo(at.x, at.y, at.x + w, at.y + h), "CANCEL", 0x800, id, kWhite, kBlack);
    button.SetImage(off, offMask, 0, 0, 0, 0);
    HearOverPlate(button, offMask);
    button.SetImage(on, onMask, 2, 0, 0, 0);
    button.SetFont("helncb12");
}

// Both pictures come first here and then both masks, while MakeCancel takes each picture next to
// its mask. All four share one type, so the compiler does not notice swapped arguments.
void LoadButtonPictures(CPxlSurface& on, CPxlSurface& off, CPxlSurface& onMask, CPxlSurface& offMask)
{
    LoadGeneralButtonFaces(on, off, onMask, offMask);
}

void DrawBackground(CPxlDrawContext& ctx, CPxlSurface& background)
{
    if (background.Created())
        ctx.DrawBitmap(CRectangulo(0, 0, background.Width(), background.Height()), background, CPunto(0, 0));
}

} // namespace

// The position in the table is the item number, from which the button's id, the dialog's result
// and the stored kind all follow. Moving an entry changes what its button stores, and REST must
// stay last because it is found by the table's length, not by its caption.
const CExerciseItem kOutfieldCatalogue[kOutfieldExercises] = {
    {"PASSING", "PRACTICE"},   {"BALL", "CONTROL"},      {"TACKLING", "PRACTICE"}, {"CROSSING", "PRACTICE"},
    {"SPRINTS", nullptr},      {"SHUTTLE", "RUNS"},      {"SLALOM", "SPRINTS"},    {"SHOTS ON", "GOAL"},
    {"ONE-TWOS", nullptr},     {"FREE-KICK", "PRACTICE"}, {"PENALTY", "PRACTICE"}, {"PRACTICE", "MATCH"},
    {"STRENGTH", "TRAINING"},  {"FLEXIBILITY", "TRAINING"}, {"MUSCLE", "RELAXATION"}, {"REST", nullptr},
};

// Shares captions with the outfield table but not kinds: PENALTY PRACTICE is item 7 here and kind
// 23, while for outfield players it is item 10 and kind 11.
const CExerciseItem kGoalkeeperCatalogue[kGoalkeeperExercises] = {
    {"ONE ON", "ONES"},       {"JUMPING", "PRACTICE"},  {"SPRINTS", nullptr},         {"SHUTTLE", "RUNS"},
    {"SHOTS ON", "GOAL"},     {"ONE-TWOS", nullptr},    {"FREE-KICK", "PRACTICE"},    {"PENALTY", "PRACTICE"},
    {"PRACTICE", "MATCH"},    {"STRENGTH", "TRAINING"}, {"FLEXIBILITY", "TRAINING"},  {"MUSCLE", "RELAXATION"},
    {"REST", nullptr},
};

// CTrainingPlanEditor::Create sets these three anew for each editor. A click on a slot can open a
// goalkeeper editor and then an outfield one, so values from the first must not reach the second's
// buttons.
CTeam* gTrainingEditorTeam = nullptr;
CTrainingPlan* gTrainingEditorPlan = nullptr;
bool gTrainingEditorOutfield = true;

// An item at or past the catalogue's last counts as rest. Outfield item 14 gives 15 and item 15
// gives 0; goalkeeper item 11 gives 27 and item 12 gives kTrainingRest.
uint32_t ExerciseKindOfItem(uint32_t item, bool outfield)
{
    if (outfield)
        return item + 1 >= kOutfieldExercises ? 0 : item + 1;
    return item + 1 >= kGoalkeeperExercises ? kTrainingRest : item + 16;
}

// 0 comes back both for CANCEL and for the outfield REST, so a caller must test the result itself
// before storing, as CTrainingScreen::OnSlotClick does. Result 8 is item 7: kind 8 for outfield
// players, kind 23 for goalkeepers.
uint32_t ExerciseKindOfResult(uint32_t result, bool goalkeepers)
{
    if (result == 0)
        return 0;
    return ExerciseKindOfItem(result - 1, !goalkeepers);
}

void FormatSlotDate(char* buffer, size_t size, uint32_t slot)
{
    // Walks back to the Sunday, which is today itself if today is one; an invalid date ends the
    // walk at once. On Wednesday the 14th it stops at the 11th, and slot 7 then adds 7 / 3 = 2
    // days, giving Tuesday the 13th.
    CGameDate day = gCurrentDate;
    while (day.IsValid() && !day.IsSunday())
        day = day.PreviousDay();
    day = day.AddDays(static_cast<int>(slot / 3));
    std::snprintf(buffer, size, "%u-%u-%u", day.day, day.month, static_cast<unsigned>(day.year));
}

// Level 3 gives 29, for example, and level 5 gives 49.
uint32_t LevelBarValue(const CEmployee& employee) { return 10u * employee.level - 1; }

void DrawLevelBar(CPxlDrawContext& ctx, CPunto at, const CEmployee& employee)
{
    CPxlSurface& star = gSmallBlackStars.full;
    // One star's width to the right and no drop, so the stars stand side by side in a row.
    const CPunto step(star.Width(), 0);
    DrawValueBar(ctx, CRectangulo(at.x, at.y, at.x + star.Width(), at.y + star.Height()), &step, star,
                 gSmallBlackStars.fullMask, gSmallBlackStars.half, gSmallBlackStars.halfMask, nullptr,
                 LevelBarValue(employee));
}

// ---- the exercise buttons -----------------------------------------------------------------

int CTrainingExerciseButton::Create(CPxlWindow* parent, const CRectangulo& rect, const char* first,
                                    const char* second, uint32_t style, uint32_t id)
{
    const int made =
        CPxlButtonControl::Create(parent, rect, first, style | 0x200000, id, CColor(kNoColour), CColor(kNoColour));
    if (!made)
        return 0;
    const auto label = [this](CPxlStaticControl& c, const char* text, const CRectangulo& r) {
        c.Create(this, r, text, 0x820, 0, kWhite, CColor(kNoColour));
        c.SetFont("helneb9");
        c.Enable(false, false); // clicks reach the button
    };
    // Two caption lines lie at 15 and 27 from the top; a single one lies at 22, near the middle of
    // the button.
    if (second) {
        label(captions[0], first, CRectangulo(58, 15, 165, 26));
        label(captions[1], second, CRectangulo(58, 27, 165, 38));
    } else {
        label(captions[0], first, CRectangulo(58, 22, 165, 33));
    }
    // Exercises that no coach of the club runs cannot be chosen; REST always can.
    const uint32_t item = id - CTrainingPlanEditor::kFirstExerciseId;
    const uint32_t kind = ExerciseKindOfItem(item, gTrainingEditorOutfield);
    const bool rest = kind == 0 || kind == kTrainingRest;
    const uint32_t group = TrainingExerciseGroup(kind);
    // The group number doubles as the job kind of the coach who runs the exercise, so it goes
    // straight to GetEmployee. Without a team, each exercise whose group is below kTrainingGroups
    // is disabled and REST still stays open.
    if (!rest && group < kTrainingGroups && (!gTrainingEditorTeam || !gTrainingEditorTeam->GetEmployee(group)))
        Enable(false, false);
    return made;
}

void CTrainingExerciseButton::PaintWindow(CPxlDrawContext& ctx)
{
    if (!Enabled()) {
        ctx.SetColorFG(kWhite);
        ctx.FillRect(CliRect(), 128);
        return;
    }
    if (!Pressed())
        return;
    // Picture and mask are used only together: if either is not loaded, a pressed button draws no
    // picture. The picture lies one pixel in from the button's top left corner.
    CPxlWndImgInfo* face = ImageInfo(0, 0, -2, -2);
    CPxlSurface* picture = face ? face->image.Get() : nullptr;
    CPxlSurface* mask = face ? face->mask.Get() : nullptr;
    if (picture && mask && picture->Created() && mask->Created())
        ctx.DrawMix(CRectangulo(1, 1, 1 + picture->Width(), 1 + picture->Height()), *mask, CPunto(0, 0), *picture,
                    CPunto(0, 0));
}

// ---- the plan editor ----------------------------------------------------------------------

const PXLW_MSGENTRY CTrainingPlanEditor::pxlwMsgEntry[] = {
    {kNcClick, 501, 517, PxlwOn(&CTrainingPlanEditor::OnExerciseClick)},
    {kNcClick, kCancelId, kCancelId, PxlwOn(&CTrainingPlanEditor::OnCancel)},
    {kNcMouseOut, 501, 526, PxlwOn(&CTrainingPlanEditor::OnExerciseMouseOut)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CTrainingPlanEditor::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CTrainingPlanEditor::pxlwMsgEntry};

uint32_t CTrainingPlanEditor::Create(CPxlWindow* parent, int32_t x, int32_t y, const CLista<CPlayer*>&,
                                     uint32_t slot, uint32_t goalkeepers, uint32_t teamId)
{
    const int made = CPxlDialog::Create(parent, CRectangulo(x, y, x + 325, y + 545), "", 0x402, 0,
                                        CColor(kNoColour), kWhite);
    if (!made)
        return 0;
    LoadPicture(hover, ENTRENAMIENTO "ico_on.bmp");
    LoadMask(hoverMask, ENTRENAMIENTO "ico_on_alpha.bmp");
    // Must come before the button loop below: the exercise buttons look up the team while they are
    // being created.
    gTrainingEditorTeam = gTeamTable.FindById(teamId);
    gTrainingEditorPlan = gTrainingEditorTeam && gTrainingEditorTeam->humanClub
                              ? gTrainingEditorTeam->humanClub->trainingPlan
                              : nullptr;
    gTrainingEditorOutfield = goalkeepers == 0;
    LoadPicture(background, gTrainingEditorOutfield ? ENTRENAMIENTO "entrefondo2.jpg" : ENTRENAMIENTO "entrefondo.jpg");
    title.Create(this, CRectangulo(35, 25, 292, 36), gTrainingEditorOutfield ? "OUTFIELD PLAYERS" : "GOALKEEPERS",
                 0x800, 0, kWhite, CColor(kNoColour));
    title.SetFont("helneb9");

    const CExerciseItem* catalogue = gTrainingEditorOutfield ? kOutfieldCatalogue : kGoalkeeperCatalogue;
    const int items = gTrainingEditorOutfield ? kOutfieldExercises : kGoalkeeperExercises;
    for (int k = 0; k < items; ++k) {
        // Eight exercises to a column: item 9 is second in the right column, at left 162 and top
        // 56 + 54 * 1 = 110. The goalkeeper catalogue uses 13 of the 16 buttons and the last three
        // are then not created.
        const int left = k < 8 ? 2 : 162, top = 56 + 54 * (k % 8);
        CTrainingExerciseButton& b = exercises[k];
        b.Create(this, CRectangulo(left, top, left + 160, top + 54), catalogue[k].first, catalogue[k].second, 0,
                 kFirstExerciseId + static_cast<uint32_t>(k));
        b.SetImage(hover, hoverMask, 0, 0, 0, 0);
    }

    LoadButtonPictures(buttonOn, buttonOff, buttonOnMask, buttonOffMask);
    MakeCancel(cancelButton, this, CPunto(114, 500), buttonOn, buttonOnMask, buttonOff, buttonOffMask, kCancelId);
    AddAccelerator(kPxlKeyEscape, kCancelId);

    char text[32];
    FormatSlotDate(text, sizeof text, slot);
    dateLabel.Create(this, CRectangulo(28, 40, 168, 52), text, 0x820, 0, kWhite, CColor(kNoColour));
    dateLabel.SetFont("helneb9");
    // Slots count three sessions a day, so slot 7 is session 7 % 3 + 1 = 2 of the third day.
    std::snprintf(text, sizeof text, "Session %u", slot % 3 + 1);
    sessionLabel.Create(this, CRectangulo(200, 40, 290, 52), text, 0x840, 0, kWhite, CColor(kNoColour));
    sessionLabel.SetFont("helneb9");
    SetOpenMode(6);
    return static_cast<uint32_t>(made);
}

void CTrainingPlanEditor::PaintWindow(CPxlDrawContext& ctx) { DrawBackground(ctx, background); }

// Ids start at 501, so the first item ends the dialog with 1 and the outfield REST, id 516, with
// 16. 0 stays free to mean CANCEL.
int CTrainingPlanEditor::OnExerciseClick(CPxlWindow& control)
{
    EndModal(control.CtlId() - 500);
    return 1;
}

// A button that is neither disabled nor pressed paints nothing of its own, so the dialog's ground
// has to be repainted to take the pressed picture away.
int CTrainingPlanEditor::OnExerciseMouseOut(CPxlWindow& control)
{
    // The exercise's own place on the shared picture: its rectangle is the
    // dialog's, which stands away from the screen's corner.
    Invalidate(control.SurfOwnerRect(), true);
    return 1;
}

int CTrainingPlanEditor::OnCancel(CPxlWindow&)
{
    EndModal(0);
    return 1;
}

// ---- the trainers panel -------------------------------------------------------------------

int CTrainerRow::Create(CPxlWindow* parent, int32_t x, int32_t y, CTeam* rowTeam, uint32_t job)
{
    const int made =
        CPxlControl::Create(parent, CRectangulo(x, y, x + 275, y + 54), "", 0x800, 0, CColor(kNoColour),
                            CColor(kNoColour));
    if (!made)
        return 0;
    jobKind = job;
    team = rowTeam;
    const CEmployee* holder = Holder();
    // A holder without a name gives an empty label; the "Without" texts are kept for an empty
    // post, with a wording of its own for the doctor.
    const char* name = holder && holder->name ? holder->name : holder ? "" : job == kJobDoctor ? "Without Club Doctor"
                                                                                          : "Without trainer";
    nameLabel.Create(this, CRectangulo(31, 41, 187, 55), name, 0x800, 0, kBlack, CColor(kNoColour));
    nameLabel.SetFont("helncb12");
    titleLabel.Create(this, CRectangulo(78, 22, 230, 34), job < CTrainerPanel::kRows ? kTrainerPosts[job].title : "",
                      0x800, 0, kTrainingDialogsTitleColour, CColor(kNoColour));
    titleLabel.SetFont("helncb12");
    return made;
}

// Asks the team at each call. The name label keeps the text it got in Create, while the level bar
// belongs to whoever holds the post when the row is painted.
CEmployee* CTrainerRow::Holder() const { return team ? team->GetEmployee(jobKind) : nullptr; }

void CTrainerRow::PaintWindow(CPxlDrawContext& ctx)
{
    if (const CEmployee* holder = Holder())
        DrawLevelBar(ctx, CPunto(172, 42), *holder);
}

void ShowTrainerPanel(CPxlWindow* parent, int32_t x, int32_t y, CTeam* team)
{
    CTrainerPanel panel;
    // If the panel cannot be made, nothing is shown and the caller is not told.
    if (panel.Create(parent, x, y, team)) {
        panel.RunModal(0);
        panel.Close();
    }
}

const PXLW_MSGENTRY CTrainerPanel::pxlwMsgEntry[] = {
    {kNcClick, kCancelId, kCancelId, PxlwOn(&CTrainerPanel::OnCancel)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CTrainerPanel::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CTrainerPanel::pxlwMsgEntry};

uint32_t CTrainerPanel::Create(CPxlWindow* parent, int32_t x, int32_t y, CTeam* team)
{
    const int made = CPxlDialog::Create(parent, CRectangulo(x, y, x + 325, y + 505), "", 0x402, 0,
                                        CColor(kNoColour), kWhite);
    if (!made)
        return 0;
    LoadPicture(background, ENTRENAMIENTO "entrefondo3.jpg");
    bool coaches = false;
    // One photo stands for all four coaches, so a single filled post is enough to load it; once
    // one is found the others are no longer asked. A null team counts as having no staff.
    for (uint32_t job = kJobTacticalCoach; job <= kJobGoalkeepingCoach; ++job)
        coaches = coaches || (team && team->GetEmployee(job));
    if (coaches) {
        LoadPicture(coachPhoto, "Graficos\\Empleados\\0\\foto_normal.bmp");
        LoadMask(coachPhotoMask, "Graficos\\Empleados\\0\\foto_normal_alpha.bmp");
    }
    if (team && team->GetEmployee(kJobDoctor)) {
        LoadPicture(doctorPhoto, "Graficos\\Empleados\\1\\foto_normal.bmp");
        LoadMask(doctorPhotoMask, "Graficos\\Empleados\\1\\foto_normal_alpha.bmp");
    }
    LoadButtonPictures(buttonOn, buttonOff, buttonOnMask, buttonOffMask);
    MakeCancel(cancelButton, this, CPunto(116, 458), buttonOn, buttonOnMask, buttonOff, buttonOffMask, kCancelId);
    // The panel only informs: CANCEL is its only answer, Enter's and Escape's.
    AddAccelerator(kPxlKeyEnter, kCancelId);
    AddAccelerator(kPxlKeyEscape, kCancelId);
    for (uint32_t job = 0; job < static_cast<uint32_t>(kRows); ++job)
        rows[job].Create(this, kTrainerPosts[job].at.x, kTrainerPosts[job].at.y, team, job);
    SetOpenMode(6);
    return static_cast<uint32_t>(made);
}

void CTrainerPanel::PaintWindow(CPxlDrawContext& ctx)
{
    DrawBackground(ctx, background);
    BlendPicture(ctx, coachPhoto, coachPhotoMask, 53, 48);
    BlendPicture(ctx, doctorPhoto, doctorPhotoMask, 41, 383);
    // The style belongs to the drawing context and outlives this call, so it is read first and put
    // back at the end; otherwise later drawing would inherit the centring.
    const uint32_t style = ctx.Style(~0u);
    ctx.SetStyle(style & ~0x360u); // centred
    ctx.SetFont("helneb15");
    ctx.SetColorFG(kWhite);
    ctx.TextSuperponer("TRAINERS", CRectangulo(38, 22, 288, 36), 256, 0);
    ctx.SetStyle(style);
}

int CTrainerPanel::OnCancel(CPxlWindow&)
{
    EndModal(0);
    return 1;
}

#undef ENTRENAMIENTO
