/*
 * Shows and edits a team's training week: squad rows beside seven days of three sessions each. The
 * selection list ties the parts together: clicking or hovering over rows and REVERSE fill it, the
 * slot buttons picture the exercise of its last player, and a click on a slot opens the exercise
 * editor for everyone in it. The rows' checks mirror that list and are set again after sorting or
 * scrolling, when a row may stand for another player. Choices and AUTO go into the human club's
 * training plan, and slots are then repainted from it.
 */
#include "manager/screens/team/TrainingScreen.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "manager/app/frame/GeneralButtonFaces.h"
#include "manager/app/frame/MessageBoxes.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/club/HumanClub.h"
#include "manager/club/TrainingPlan.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/GameDate.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "manager/screens/team/RowPaint.h"
#include "manager/screens/team/ScrollEntries.h"
#include "manager/screens/team/TrainingDialogs.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"

namespace {

// The text alignment bits of the drawing style; with all of them cleared, text is centred.
constexpr uint32_t kTrainingAlignBits = 0x360;
const CColor kTrainingScreenNumberColour(0, 52, 112);
const CColor kMatchDayColour(255, 255, 0);

#define ENTRENAMIENTO "Graficos\\Entrenamiento\\"
#define GENERAL "Graficos\\botones\\General\\"

// The day rows: the day label and the first of the row's three sessions
// (the others follow every 69 pixels).
struct CDayRow {
    CRectangulo label;
    CPunto firstSlot;
};
constexpr CDayRow kDayRows[CTrainingScreen::kDays] = {
    {CRectangulo(299, 116, 387, 128), CPunto(390, 91)},  {CRectangulo(312, 184, 401, 196), CPunto(419, 159)},
    {CRectangulo(304, 252, 393, 264), CPunto(434, 227)}, {CRectangulo(336, 320, 425, 332), CPunto(440, 295)},
    {CRectangulo(314, 388, 403, 400), CPunto(427, 363)}, {CRectangulo(300, 456, 389, 468), CPunto(405, 431)},
    {CRectangulo(261, 524, 350, 536), CPunto(379, 499)},
};
// Sessions are 65 pixels wide and start 69 apart, which leaves a gap of 4.
constexpr int kSlotSize = 65;
constexpr int kTrainingSlotStep = 69;

// What a club without these coaches hears after AUTO: the attribute (as
// CTrainingPlan::UntrainedAttributes gives it) that will fall, and who trains it.
struct CAutoShortfall {
    uint32_t attribute;
    const char* text;
};
// The order here is the order of the lines in the message, not that of the attribute numbers.
// OnAuto uses each attribute as a bit number in the plan's answer.
constexpr CAutoShortfall kAutoShortfalls[] = {
    {3, "Without a technical or tactical coach nobody trains the squad's QUALITY, which will fall."},
    {0, "Without a fitness or technical coach or a club doctor nobody trains the squad's SPEED, which will fall."},
    {1, "Without a fitness or technical coach or a club doctor nobody trains the squad's STAMINA, which will fall."},
    {2, "Without a tactical coach nobody trains the squad's AGGRESSION, which will fall."},
};

// Needs a slot from 0 to 20: three to a day, so slots 6, 7 and 8 share row 2. A higher one would
// read past the table.
CDayRow SlotRow(uint32_t slot) { return kDayRows[slot / 3]; }

// The Sunday on or before today, found by the same walk as in FormatSlotDate, so the day labels
// and the editor's date agree. An invalid current date comes back unchanged.
CGameDate WeekStart()
{
    CGameDate day = gCurrentDate;
    while (day.IsValid() && !day.IsSunday())
        day = day.PreviousDay();
    return day;
}

} // namespace

// Indexed by exercise kind, with one mask for all of them. The pictures are global, filled by
// Setup and released by the screen's destructor.
CPxlSurface gExercisePictures[kExercisePictures];
CPxlSurface gExerciseMask;

void LoadExercisePictures()
{
    for (int kind = 0; kind < kExercisePictures; ++kind) {
        char name[64];
        // Kinds below 16 are the outfield set and the rest the goalkeepers', whose file numbers
        // start again at 0: kind 7 is jc_07 and kind 23 is ep_07.
        if (kind < 16)
            std::snprintf(name, sizeof name, ENTRENAMIENTO "jc_%02d.bmp", kind);
        else
            std::snprintf(name, sizeof name, ENTRENAMIENTO "ep_%02d.bmp", kind - 16);
        LoadPicture(gExercisePictures[kind], name);
    }
    LoadMask(gExerciseMask, ENTRENAMIENTO "jc_Alpha.bmp");
}

void FreeExercisePictures()
{
    for (CPxlSurface& picture : gExercisePictures)
        picture.Destroy();
    gExerciseMask.Destroy();
}

// ---- the rows, sessions and day names -----------------------------------------------------

void CTrainingPlayerRow::PaintWindow(CPxlDrawContext& ctx)
{
    // The row's value holds the player's pointer as a number; zero marks a row without a player,
    // which paints nothing.
    const auto* player = reinterpret_cast<const CPlayer*>(Value());
    if (!player)
        return;
    rowpaint::Face(ctx, *this, (Selected() || Checked()) ? 2 : 0, 0, 192);
    const uint32_t style = ctx.Style(~0u);
    ctx.SetStyle((style & ~kTrainingAlignBits) | kAlignLeft);
    ctx.SetFont("helneb10");
    ctx.SetColorFG(kTrainingScreenNumberColour);
    rowpaint::Number(ctx, player->shirtNumber, CRectangulo(16, 1, 34, 17));
    ctx.SetFont("helncb12");
    ctx.SetColorFG(kBlack);
    ctx.Text(player->firstName ? player->firstName : "", CRectangulo(50, 1, 145, 17), 256, 0);
    // The position indexes the icon table, so one outside it draws no icon; the group name below
    // is guarded in the same way.
    if (player->currentPosition < kRoleIcons)
        rowpaint::Picture(ctx, CPunto(146, 2), gRoleIcons[player->currentPosition]);
    // With the left bit gone no alignment bit is set, so the group name is centred in its box.
    ctx.RemoveStyle(kAlignLeft);
    if (player->positionGroup < 4)
        ctx.Text(kPositionGroupNames[player->positionGroup], CRectangulo(173, 1, 203, 17), 256, 0);
    ctx.SetStyle(style);
}

void CTrainingSlotButton::PaintWindow(CPxlDrawContext& ctx)
{
    // The plan is fetched at each paint, so a repaint is all it takes to show a change. Without a
    // plan the slot stays bare, with no picture and no count.
    const CTrainingPlan* plan = screen ? screen->Plan() : nullptr;
    if (!plan)
        return;
    if (const CPlayer* shown = screen->ShownPlayer()) {
        // A player with no entry in this slot gets kind 0, the same picture as the outfield REST.
        // With several players selected, only the last one's exercise is shown.
        const uint32_t kind = plan->HasPlayer(shown, slot) ? plan->GetExercise(shown, slot) : 0;
        if (kind < static_cast<uint32_t>(kExercisePictures))
            BlendPicture(ctx, gExercisePictures[kind], gExerciseMask, 0, 0);
    }
    const uint32_t style = ctx.Style(~0u);
    ctx.SetStyle(style & ~kTrainingAlignBits);
    ctx.SetFont("helner8");
    ctx.SetColorFG(ColorFG());
    // Counts the players of all groups in this slot, whatever the selection is.
    rowpaint::Number(ctx, plan->CountPlayers(slot, kTrainingAllGroups), CRectangulo(40, 50, 52, 62));
    ctx.SetStyle(style);
}

void CTrainingDayLabel::PaintWindow(CPxlDrawContext& ctx)
{
    const char* text = GetText();
    if (!text || !*text)
        return;
    // PaintDayName sets no font itself and measures the first letter with the current one, so the
    // font has to be chosen before the call.
    ctx.SetFont("helneb9");
    PaintDayName(ctx, text, CliRect());
}

// Paints the first letter white and the rest black, as two texts in one box. The caller chooses
// the font; the style is restored at the end.
void PaintDayName(CPxlDrawContext& ctx, const char* name, const CRectangulo& box)
{
    if (!name || !*name)
        return;
    const uint32_t style = ctx.Style(~0u);
    ctx.SetStyle((style & ~kTrainingAlignBits) | kAlignLeft);
    const char first[2] = {name[0], 0};
    ctx.SetColorFG(kWhite);
    ctx.Text(first, box, 256, 0);
    // The rest starts one pixel after the measured first letter: with the box at 0 and an S 7
    // pixels wide, "UNDAY 4" starts at 8.
    const int32_t rest = box.left + static_cast<int32_t>(ctx.TextWidth(first)) + 1;
    ctx.SetColorFG(kBlack);
    ctx.Text(name + 1, CRectangulo(rest, box.top, box.right, box.bottom), 256, 0);
    ctx.SetStyle(style);
}

// ---- the screen ---------------------------------------------------------------------------

const PXLW_MSGENTRY CTrainingScreen::pxlwMsgEntry[] = {
    {kNcClick, 101, 126, PxlwOn(&CTrainingScreen::OnRowClick)},
    {kNcMouseIn, 101, 126, PxlwOn(&CTrainingScreen::OnRowMouseIn)},
    {kNcMouseOut, 101, 126, PxlwOn(&CTrainingScreen::OnRowMouseOut)},
    {kNcClick, 281, 302, PxlwOn(&CTrainingScreen::OnSlotClick)},
    {kNcClick, kFirstHeaderId, kLastHeaderId, PxlwOn(&CTrainingScreen::OnSortColumn)},
    {kNcClick, kAutoId, kAutoId, PxlwOn(&CTrainingScreen::OnAuto)},
    {kNcClick, kTrainersId, kTrainersId, PxlwOn(&CTrainingScreen::OnTrainers)},
    {kNcClick, kReverseId, kReverseId, PxlwOn(&CTrainingScreen::OnReverse)},
    PXLW_SCROLL_ENTRIES(kScrollBarId, &CTrainingScreen::OnScroll),
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CTrainingScreen::pxlwMsgMap = {&CPlayerListScreen::pxlwMsgMap, CTrainingScreen::pxlwMsgEntry};

CManagerScreen* CreateTrainingScreen() { return NewOrThrow<CTrainingScreen>(); }

CTrainingScreen::~CTrainingScreen()
{
    FreeExercisePictures();
    selection.RemoveAll();
}

bool CTrainingScreen::Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t)
{
    // The frame is tried first; a null team then fails as well, before anything below reads it.
    if (!CreateFrame(main, kScreenId, screenTeam) || !screenTeam)
        return false;
    SetTitle("TRAINING");
    helpPage = "ayuda\\entrenamiento.htm";
    CManagerPlate::Create(managerPlate, this, screenTeam->id);
    CDateCaption::Create(dateCaption, this);
    competitionCaption.Create(this, screenTeam->id & 0xFFFF);

    // Loaded before the rows are made, because the centre face gives every row its width and
    // height.
    faces[CRowFaces::kUp].Load(ENTRENAMIENTO "linea_up_Off.bmp", ENTRENAMIENTO "linea_up_On.bmp",
                               ENTRENAMIENTO "linea_up_Alpha.bmp", nullptr);
    faces[CRowFaces::kCenter].Load(ENTRENAMIENTO "linea_center_Off.bmp", ENTRENAMIENTO "linea_center_On.bmp",
                                   nullptr, nullptr);
    faces[CRowFaces::kDown].Load(ENTRENAMIENTO "linea_down_Off.bmp", ENTRENAMIENTO "linea_down_On.bmp",
                                 ENTRENAMIENTO "linea_down_Alpha.bmp", nullptr);

    const int squad = std::max(screenTeam->squad.count, 0);
    // Only as many row controls as fit, or fewer for a small squad. The whole squad still goes
    // into the list below, and the scroll bar reaches the players beyond the last row.
    rowCount = std::min(squad, kMaxRows);
    AddPlayerList(20, 90, 8, 3, 1);
    const CPxlSurface& face = faces[CRowFaces::kCenter].on;
    const int rowW = face.Created() ? face.Width() : 210, rowH = face.Created() ? face.Height() : 17;
    for (int i = 0; i < rowCount; ++i) {
        CTrainingPlayerRow& row = rows[i];
        // Rows stand 18 pixels apart, so row 2 starts at 109 + 36 = 145.
        const int y = 109 + 18 * i;
        row.Create(this, CRectangulo(20, y, 20 + rowW, y + rowH), "", 0x10000 | 0x80,
                   kFirstRowId + static_cast<uint32_t>(i), CColor(kNoColour), CColor(kNoColour));
        row.SetFont("helneb9");
        faces[CRowFaces::Of(static_cast<uint32_t>(i), static_cast<uint32_t>(rowCount))].Apply(row, false);
        AddRowButton(&row, 0);
    }
    // The row buttons are registered by now; the players follow, empty squad places are skipped,
    // and only then is the list shown from its top.
    for (int i = 0; i < squad; ++i)
        if (CPlayer* player = screenTeam->GetPlayer(i))
            AddPlayer(player, 0);
    ShowListFromTop(scrollBar, CRectangulo(232, 110, 246, 560), kScrollBarId, GetRowCount(0), kMaxRows);

    CGameDate day = WeekStart();
    for (int k = 0; k < kDays; ++k) {
        // The name is checked first because a std::string must not be built from a null pointer.
        std::string name = day.GetWeekdayName() ? day.GetWeekdayName() : "";
        // The cast to unsigned char is needed: toupper is undefined for negative values, which a
        // plain char can hold for letters outside ASCII.
        for (char& c : name)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        char text[48];
        std::snprintf(text, sizeof text, "%s %u", name.c_str(), day.day);
        dayLabels[k].Create(this, kDayRows[k].label, text, k == 0 ? 0x30820 : 0x20820,
                            kFirstDayId + static_cast<uint32_t>(k), CColor(kNoColour), CColor(kNoColour));
        day = day.NextDay();
    }
    for (uint32_t s = 0; s < 21; ++s) {
        // The day gives the row and the remainder the column: slot 7 lies in row 2, column 1, at x
        // 434 + 69 = 503 and y 227.
        const CPunto at(SlotRow(s).firstSlot.x + kTrainingSlotStep * static_cast<int>(s % 3), SlotRow(s).firstSlot.y);
        // The number and the screen are set before Create because the button's painting reads
        // both.
        slots[s].slot = s;
        slots[s].screen = this;
        // Transparent: a repaint of its count brings back the ground under it first.
        slots[s].Create(this, CRectangulo(at.x, at.y, at.x + kSlotSize, at.y + kSlotSize), "", kWsTransparent,
                        kFirstSlotId + s, kWhite, CColor(kNoColour));
    }
    LoadExercisePictures();
    team = screenTeam;
    // Starts with nobody selected, so the slots show only their counts until a row is hovered over
    // or clicked.
    selection.RemoveAll();
    preview = false;

    // Starts again from Sunday: the loop over the labels has moved the day on to the following
    // week.
    day = WeekStart();
    for (int k = 0; k < kDays; ++k, day = day.NextDay()) {
        // The day of the club's own match, as FIXTURES shows it: a cup group
        // that plays the day after its matchday's date is busy on that day,
        // not on the date.
        CMatchRecord* match = nullptr;
        std::string round;
        // Only the answer counts here; the match and round it fills in are not used. Days without
        // a match get no mark.
        if (!gRegistry->TeamMatchOn(day, static_cast<uint16_t>(screenTeam->id), match, round))
            continue;
        const CRectangulo& label = kDayRows[k].label;
        CPxlStaticControl& mark = matchDayLabels[k];
        mark.Create(this, CRectangulo(label.left - 42, label.top - 11, label.left - 42 + 150, label.top + 1),
                    "MATCH DAY", 0x840, 0, kMatchDayColour, CColor(kNoColour));
        mark.SetFont("helneb9");
    }

    LoadGeneralButtonFaces(buttonOn, buttonOff, buttonOnMask, buttonOffMask);
    LoadPicture(button02On, GENERAL "bot02_on.bmp");
    LoadPicture(button02Off, GENERAL "bot02_off.bmp");
    LoadMask(button02OnMask, GENERAL "bot02_on_alpha.bmp");
    LoadMask(button02OffMask, GENERAL "bot02_off_alpha.bmp");
    const auto textButton = [this](CLabelButton& b, CPunto at, const char* text, uint32_t id, CPxlSurface& on,
                                   CPxlSurface& onMask, CPxlSurface& off, CPxlSurface& offMask) {
        // The size comes from the pressed picture, or is 86 by 34 when that is not loaded.
        const int w = on.Created() ? on.Width() : 86, h = on.Created() ? on.Height() : 34;
        b.Create(this, CRectangulo(at.x, at.y, at.x + w, at.y + h), text, 0x800, id, kWhite, kBlack);
        b.SetImage(off, offMask, 0, 0, 0, 0);
        b.SetImage(on, onMask, 2, 0, 0, 0);
        b.SetFont("helncb12");
    };
    textButton(reverseButton, CPunto(0, 58), "REVERSE", kReverseId, buttonOn, buttonOnMask, buttonOff, buttonOffMask);
    textButton(autoButton, CPunto(86, 58), "AUTO", kAutoId, buttonOn, buttonOnMask, buttonOff, buttonOffMask);
    HearOverPlate(reverseButton, buttonOffMask);
    HearOverPlate(autoButton, buttonOffMask);
    textButton(trainersButton, CPunto(175, 58), "TRAINERS", kTrainersId, button02On, button02OnMask, button02Off,
               button02OffMask);
    return true;
}

// Null for a team without a human club as well as before a team is set, so callers test it before
// use.
CTrainingPlan* CTrainingScreen::Plan() const
{
    return team && team->humanClub ? team->humanClub->trainingPlan : nullptr;
}

// The most recently added player. With A, B and C selected it is C, and once C is taken out it is
// B again.
CPlayer* CTrainingScreen::ShownPlayer() const
{
    return selection.count > 0 ? selection.items[selection.count - 1] : nullptr;
}

bool CTrainingScreen::IsSelected(const CPlayer* player) const
{
    for (int i = 0; i < selection.count; ++i)
        if (selection.items[i] == player)
            return true;
    return false;
}

// Slots that have not been created yet are passed over.
void CTrainingScreen::RepaintSlots()
{
    for (CTrainingSlotButton& s : slots)
        if (s.Created())
            s.Invalidate(true);
}

// Sets the checks from the selection, going by the player each row holds now rather than by its
// position. Rows already in the right state are left alone, and a row without a player is
// unchecked.
void CTrainingScreen::MarkSelectedRows()
{
    for (int i = 0; i < rowCount; ++i) {
        const auto* player = reinterpret_cast<const CPlayer*>(rows[i].Value());
        const bool on = player && IsSelected(player);
        if (rows[i].Checked() != on)
            rows[i].SetCheck(on);
    }
}

int CTrainingScreen::OnRowClick(CPxlWindow& control)
{
    auto* row = dynamic_cast<CTrainingPlayerRow*>(&control);
    auto* player = reinterpret_cast<CPlayer*>(control.Value());
    if (!row || !player)
        return 1;
    // The hovered player is already in the list as a preview. Without emptying it first, choosing
    // him would add him twice.
    if (preview) {
        selection.RemoveAll();
        preview = false;
    }
    // The row's check has already changed when the click arrives: checked means the player was
    // just chosen, unchecked that he was just dropped.
    if (row->Checked()) {
        selection.Add(player);
    } else {
        // Closes the gap in place and keeps the order, on which ShownPlayer relies: taking B out
        // of A, B, C leaves A, C and a size of 2.
        int kept = 0;
        for (int i = 0; i < selection.count; ++i)
            if (selection.items[i] != player)
                selection.items[kept++] = selection.items[i];
        selection.SetSize(kept);
    }
    RepaintSlots();
    return 1;
}

int CTrainingScreen::OnRowMouseIn(CPxlWindow& control)
{
    auto* player = reinterpret_cast<CPlayer*>(control.Value());
    // Hovering previews a player's week only while nobody is selected, so it never disturbs a real
    // choice.
    if (selection.count != 0 || !player)
        return 1;
    selection.Add(player);
    preview = true;
    RepaintSlots();
    return 1;
}

int CTrainingScreen::OnRowMouseOut(CPxlWindow&)
{
    // Only a preview is taken back. OnRowClick ends the preview when it makes the player a real
    // choice, so his selection survives the mouse leaving the row.
    if (!preview)
        return 1;
    preview = false;
    selection.RemoveAll();
    RepaintSlots();
    return 1;
}

// Rebuilds the selection from the rows on screen alone: players scrolled out of view drop out of
// it. With A checked and B and C not, the result is B and C, and the slots show C.
int CTrainingScreen::OnReverse(CPxlWindow&)
{
    selection.RemoveAll();
    preview = false;
    for (int i = 0; i < rowCount; ++i) {
        CTrainingPlayerRow& row = rows[i];
        auto* player = reinterpret_cast<CPlayer*>(row.Value());
        if (row.Checked()) {
            row.SetCheck(false);
        } else {
            row.SetCheck(true);
            if (player)
                selection.Add(player);
        }
    }
    RepaintSlots();
    return 1;
}

// The checks belong to row controls, not to players, so they are cleared before the list is
// reordered and set again for the rows' new players. The selection itself, and so the player
// shown, stays as it was.
int CTrainingScreen::OnSortColumn(CPxlWindow& header)
{
    for (int i = 0; i < rowCount; ++i)
        if (rows[i].Checked())
            rows[i].SetCheck(false);
    OnHeaderClick(header);
    MarkSelectedRows();
    return 1;
}

// The list moves first, because MarkSelectedRows must see the players the rows hold after the
// scroll.
int CTrainingScreen::OnScroll(CPxlWindow& bar)
{
    OnListScroll(bar);
    MarkSelectedRows();
    return 1;
}

// Does nothing without a plan or without players. Kind 0 is a real exercise here, the outfield
// REST, so CANCEL has to be filtered out by the caller.
void CTrainingScreen::StoreExercise(const CLista<CPlayer*>& players, uint32_t slot, uint32_t kind)
{
    if (CTrainingPlan* plan = Plan(); plan && players.count > 0)
        plan->AssignPlayers(players, slot, kind);
}

int CTrainingScreen::OnSlotClick(CPxlWindow& control)
{
    auto* button = dynamic_cast<CTrainingSlotButton*>(&control);
    if (!button || selection.count == 0 || !team)
        return 1;
    const uint32_t slot = button->slot;
    CLista<CPlayer*> keepers, outfield;
    // Position group 0 is the goalkeepers, who have a catalogue and kinds of their own; one editor
    // could not serve both groups.
    for (int i = 0; i < selection.count; ++i)
        (selection.items[i]->positionGroup == 0 ? keepers : outfield).Add(selection.items[i]);
    // Goalkeepers are asked about first, then the outfield players, and a group with nobody
    // selected is skipped. One keeper and three outfield players thus bring up two editors in a
    // row; cancelling one leaves the other group's choice in force.
    for (const bool goalkeepers : {true, false}) {
        const CLista<CPlayer*>& players = goalkeepers ? keepers : outfield;
        if (players.count == 0)
            continue;
        CTrainingPlanEditor editor;
        if (!editor.Create(this, kDialogX, kDialogY, players, slot, goalkeepers ? 1 : 0, team->id))
            continue;
        const uint32_t result = editor.RunModal(0);
        editor.Close();
        // The raw result is tested, not the kind: an outfield REST is result 16 but kind 0.
        if (result != 0)
            StoreExercise(players, slot, ExerciseKindOfResult(result, goalkeepers));
        // Only this slot can have changed, so the others are not repainted. The selection stays,
        // ready for the next slot.
        button->Invalidate(true);
    }
    return 1;
}

int CTrainingScreen::OnAuto(CPxlWindow&)
{
    CTrainingPlan* plan = Plan();
    if (!plan || !team)
        return 1;
    // The new week is laid before the shortfalls are asked for and the slots repainted, so both
    // speak of the new plan.
    plan->LayAutoWeek(*team);
    RepaintSlots();
    const uint32_t untrained = plan->UntrainedAttributes();
    std::string text;
    for (const CAutoShortfall& s : kAutoShortfalls) {
        // Each set bit is an attribute nobody trains. A value of 9 has bits 0 and 3 set and gives
        // two lines, QUALITY first and then SPEED; 0 gives no message at all.
        if (!(untrained & (1u << s.attribute)))
            continue;
        if (!text.empty())
            text += '\n';
        text += s.text;
    }
    if (!text.empty())
        ShowMessage(kGameTitle, text.c_str(), 1, 0, 0);
    return 1;
}

// The panel changes nothing in the plan, so no slot needs repainting afterwards.
int CTrainingScreen::OnTrainers(CPxlWindow&)
{
    ShowTrainerPanel(this, kDialogX, kDialogY, team);
    return 1;
}

#undef ENTRENAMIENTO
#undef GENERAL
