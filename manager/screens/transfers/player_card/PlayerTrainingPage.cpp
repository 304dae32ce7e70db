/*
 * Builds the week page with its picture surfaces, seven day rows and three session buttons, and
 * keeps the buttons in step with the selected day. A slot button stores no exercise: it holds a
 * plan slot number as its value and asks the page for that slot's exercise at each paint. Choosing
 * a day therefore only rewrites the three values and repaints, and an edit of the plan shows after
 * a repaint alone. Create has to succeed first, since it links the buttons to the page and to the
 * surfaces they draw from.
 */
#include "manager/screens/transfers/player_card/PlayerTrainingPage.h"

#include "manager/app/frame/SharedPictures.h"
#include "manager/club/TrainingPlan.h"
#include "manager/screens/team/TrainingScreen.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {


#define FICHAJ "Graficos\\FICHAJ\\"
#define GENERAL "Graficos\\botones\\General\\"

struct CPlayerTrainingDayRow {
    int32_t top;
    const char* name;
};
// The last two steps are 29 pixels, not 28.
constexpr CPlayerTrainingDayRow kPlayerTrainingDayRows[CPlayerTrainingPage::kDays] = {
    {14, "SUNDAY"}, {42, "MONDAY"}, {70, "TUESDAY"}, {98, "WEDNESDAY"}, {126, "THURSDAY"}, {155, "FRIDAY"},
    {184, "SATURDAY"},
};
constexpr int32_t kDayRowHeight = 13;
constexpr int32_t kDayTextLeft = 42;
constexpr int32_t kSlotLefts[CPlayerTrainingPage::kSlotsADay] = {266, 335, 404};
constexpr int32_t kSlotTop = 67;
const CPunto kCoachesAt(503, 8);
const CPunto kSemicircleAt(395, 2);

} // namespace

namespace card {

void CTrainingDayButton::PaintWindow(CPxlDrawContext& ctx)
{
    // One mask serves both faces, so the lit and unlit pictures have to share the same outline.
    CPxlSurface* face = Checked() ? litLine : line;
    if (face && mask)
        BlendPicture(ctx, *face, *mask, 0, 0);
    ctx.SetFont("helneb11");
    // The name gets the row less its bottom 5 pixels: with rows 13 high, the top 8.
    PaintDayName(ctx, GetText(), CRectangulo(kDayTextLeft, 0, Width(), Height() - 5));
}

void CTrainingSlotButton::PaintWindow(CPxlDrawContext& ctx)
{
    // A button without a page falls back to kind 0, the same value the page gives for an empty
    // slot, so picture 0 is drawn in both cases. The range test keeps a larger kind from indexing
    // past the picture array.
    const uint32_t kind = page ? page->ExerciseIn(static_cast<uint32_t>(Value())) : 0;
    if (kind < static_cast<uint32_t>(kExercisePictures))
        BlendPicture(ctx, gExercisePictures[kind], gExerciseMask, 0, 0);
}

} // namespace card

CPlayerTrainingPage::~CPlayerTrainingPage() { FreeExercisePictures(); }

// The window comes first because it is the parent of every control, and a failure there returns
// before anything is loaded. Each group of pictures is loaded before its controls, whose
// rectangles are measured from them.
int CPlayerTrainingPage::Create(CPxlWindow* parent, const CRectangulo& rect, CPlayer* shown, CTrainingPlan* clubPlan)
{
    const int made = CPxlWindow::Create(parent, rect, "", 0x800, 0, CColor(kNoColour), CColor(kNoColour));
    if (!made)
        return 0;
    player = shown;
    plan = clubPlan;

    LoadPicture(line, FICHAJ "lineas_negras.bmp");
    LoadPicture(litLine, FICHAJ "lineas_negras_ON.bmp");
    LoadMask(lineMask, FICHAJ "lineas_negras_alpha.bmp");
    LoadPicture(semicircle, FICHAJ "semicirculo.bmp");
    LoadPicture(circles, FICHAJ "circulos.bmp");
    LoadMask(circlesMask, FICHAJ "circulos_alpha.bmp");
    for (int i = 0; i < kDays; ++i) {
        card::CTrainingDayButton& row = days[i];
        // The row keeps pointers to the page's own surfaces, so these must stay in place as long
        // as the row can paint.
        row.line = &line;
        row.litLine = &litLine;
        row.mask = &lineMask;
        // One radio group: the Sunday row starts it.
        const uint32_t style = 0x200820 | 0x20000 | (i == 0 ? 0x10000 : 0);
        // Ids run on from kFirstDayId in week order, which lets a handler get the day back by
        // subtraction: Friday is row 5, id 116, from y 155 to 168.
        row.Create(this, CRectangulo(0, kPlayerTrainingDayRows[i].top, litLine.Width(), kPlayerTrainingDayRows[i].top + kDayRowHeight),
                   kPlayerTrainingDayRows[i].name, style, kFirstDayId + static_cast<uint32_t>(i), kBlack, CColor(kNoColour));
        row.SetImage(line, lineMask, 0, 0, 50, 0);
        row.SetImage(litLine, lineMask, 2, 0, 50, 0);
    }
    // The checked row, selectedDay and the slot values 0 to 2 set below must agree; together they
    // put a reopened page back on Sunday.
    days[0].SetCheck(true);
    selectedDay = 0;

    LoadPicture(coachesOn, GENERAL "bot02_on.bmp");
    LoadPicture(coachesOff, GENERAL "bot02_off.bmp");
    LoadMask(coachesOnMask, GENERAL "bot02_on_alpha.bmp");
    LoadMask(coachesOffMask, GENERAL "bot02_off_alpha.bmp");
    coachesButton.Create(this,
                         CRectangulo(kCoachesAt.x, kCoachesAt.y, kCoachesAt.x + coachesOn.Width(),
                                     kCoachesAt.y + coachesOn.Height()),
                         "COACHES", 0x800, kCoachesId, kWhite, kBlack);
    coachesButton.SetImage(coachesOn, coachesOnMask, 2, 0, 50, 0);
    coachesButton.SetImage(coachesOff, coachesOffMask, 0, 0, 50, 0);

    // Needed before the loop, as gExerciseMask gives the slot buttons their size.
    LoadExercisePictures();
    for (int n = 0; n < kSlotsADay; ++n) {
        card::CTrainingSlotButton& slot = slots[n];
        slot.page = this;
        slot.Create(this,
                    CRectangulo(kSlotLefts[n], kSlotTop, kSlotLefts[n] + gExerciseMask.Width(),
                                kSlotTop + gExerciseMask.Height()),
                    "", 0x800, kFirstSlotId + static_cast<uint32_t>(n), CColor(kNoColour), CColor(kNoColour));
        slot.SetValue(static_cast<uint32_t>(n));
    }
    return made;
}

void CPlayerTrainingPage::PaintWindow(CPxlDrawContext& ctx)
{
    if (semicircle.Created())
        ctx.DrawBitmap(CRectangulo(kSemicircleAt.x, kSemicircleAt.y, kSemicircleAt.x + semicircle.Width(),
                                   kSemicircleAt.y + semicircle.Height()),
                       semicircle, CPunto(0, 0), 256);
    BlendPicture(ctx, circles, circlesMask, kSlotLefts[0], kSlotTop);
}

void CPlayerTrainingPage::SelectDay(uint32_t day)
{
    // Also catches an id below the first day's: the caller's unsigned subtraction wraps to a huge
    // number, which is refused here.
    if (day >= static_cast<uint32_t>(kDays))
        return;
    // Set before the loop because SlotOf reads it. Tuesday is day 2, so the buttons get slots 6, 7
    // and 8.
    selectedDay = day;
    for (uint32_t n = 0; n < static_cast<uint32_t>(kSlotsADay); ++n)
        slots[n].SetValue(SlotOf(n));
    RepaintSlots();
    Invalidate(true);
}

void CPlayerTrainingPage::RepaintSlots()
{
    for (card::CTrainingSlotButton& slot : slots)
        if (slot.Created())
            slot.Invalidate(true);
}

uint32_t CPlayerTrainingPage::ExerciseIn(uint32_t slot) const
{
    // The plan is asked for an exercise only once it is known to hold the player in that slot.
    if (!plan || !player || !plan->HasPlayer(player, slot))
        return 0;
    return plan->GetExercise(player, slot);
}

#undef FICHAJ
#undef GENERAL
