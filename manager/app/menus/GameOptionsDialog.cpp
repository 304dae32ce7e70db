/*
 * Edits the global opt* options through a modal dialog, so there is no separate copy to apply or
 * throw away. The message map sends a click to a handler by control id; the handler writes the
 * option and, where other options may depend on it, calls Refresh. Refresh settles the forced
 * options first, then sets locks, marks, the mode row and the gauge from the result. ControlPlace,
 * kTexts and the control arrays are all driven by the same run of ids, 100 to 126. RunGameOptions
 * must create the dialog before running it, and OnContinue ends the modal loop.
 */
#include "manager/app/menus/GameOptionsDialog.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "manager/competitions/engine/CareerScreens.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/frame/MessageBoxes.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/app/savegame/TurnLog.h"
#include "manager/club/CallUpCalendar.h"
#include "manager/club/Contract.h"
#include "manager/database/GameConfig.h"
#include "platform/RunLog.h"
#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

const CColor kPanel(24, 40, 56);
const CColor kLitSegment(255, 223, 0);
const CColor kDarkSegment(60, 70, 80);
constexpr uint32_t kSwitchStyle = 0x10800;
constexpr uint32_t kRadioStyle = 0x20800;
constexpr uint32_t kFirstRadioStyle = 0x30800;

// Where the dialog sits and its two columns of controls.
constexpr int kLeft = 80, kTop = 60, kWidth = 640, kHeight = 480;
constexpr int kRowHeight = 22;
constexpr int kMarkSize = 19;
constexpr int kFirstRow = 40;
constexpr int kRightColumn = 300;

// The ids are positions as well as names: id - 100 indexes controls, labels and kTexts, and the
// message map and ControlPlace work on ranges of them. Renumbering one control means changing all
// of these together. Ids 112 to 119 and 121 have no name here and appear as plain numbers in
// kSwitches.
enum : uint32_t {
    kModeFirst = 100,
    kModeLast = 104,
    kAssistMarketSwitch = 105,
    kAssistContractsSwitch = 106,
    kAssistTeamSwitch = CGameOptionsDialog::kTeamAssistantId,
    kAgeingSwitch = 108,
    kCallUpsSwitch = 109,
    kInitialStaffSwitch = 110,
    kOffSeasonSwitch = 111,
    kStadiumWorksSwitch = 120,
    kInfoFirst = 122,
    kInfoLast = 125,
    kSpeechSwitch = 126,
};

// The ten segments of the difficulty gauge, on an arc from the bottom left
// to the top right.
constexpr CRectangulo kDifficultyGauge[10] = {
    {465, 304, 540, 325}, {498, 285, 564, 300}, {518, 270, 577, 281}, {531, 255, 588, 266},
    {542, 239, 597, 251}, {552, 223, 604, 235}, {559, 206, 608, 219}, {564, 190, 610, 202},
    {567, 174, 610, 186}, {571, 156, 608, 170},
};

// The game modes: which assistants each one turns on.
struct GameMode {
    uint32_t id;
    uint8_t team, contracts, market;
};
// The three flags of each row are unique, so at most one mode can match in Refresh. A row with
// market on must also have contracts on, as in 100 and 101, because Refresh forces contracts and
// the row would otherwise never light.
constexpr GameMode kGameModes[] = {
    {100, 1, 1, 1}, {101, 0, 1, 1}, {102, 0, 1, 0}, {103, 1, 0, 0}, {104, 0, 0, 0},
};

// The switches: the option, whether the control shows its inverse, and
// whether a click brings the forced options into agreement.
struct Switch {
    uint32_t id;
    uint8_t* option;
    bool inverse;
    bool refreshes;
};
// Only ageing is inverse: its box says that players age, while optFixedAges says that they do not,
// so a checked box stores 0. Stadium works needs no refresh of its own, since the market assistant
// forces it but it forces nothing in return.
const Switch kSwitches[] = {
    {105, &optAssistMarket, false, true},       {106, &optAssistContracts, false, true},
    {107, &optAssistTeam, false, true},         {108, &optFixedAges, true, true},
    {109, &optCallUps, false, true},            {110, &optInitialStaff, false, true},
    {111, &optOffSeasonTurns, false, true},     {112, &optAwards, false, false},
    {113, &optScreenInfo, false, false},        {114, &optEuro, false, false},
    {115, &optAnimatedStaff, false, false},     {116, &optPlayerHistory, false, false},
    {117, &optWeeklySave, false, false},        {118, &optKeepDismissedManagers, false, false},
    {119, &optFullLeagues, false, false},       {120, &optStadiumWorks, false, false},
    {121, &optProgressTexts, false, false},     {126, &optStaffSpeech, false, false},
};

// The order the refresh checks the switches in.
constexpr uint32_t kRefreshOrder[] = {106, 107, 108, 109, 110, 111, 120, 121, 112,
                                      113, 114, 115, 116, 117, 118, 119, 126};

// Gives null for an id that is not a switch, such as a game mode or an information level. OnSwitch
// tests for that; Refresh does not, so each id in kRefreshOrder must have a row in kSwitches.
const Switch* FindSwitch(uint32_t id)
{
    for (const Switch& s : kSwitches)
        if (s.id == id)
            return &s;
    return nullptr;
}

// Each control's label, and the description shown while the mouse rests on it.
struct ControlText {
    const char* label;
    const char* description;
};
// Indexed by id - 100, so the order must follow the ids: "FINANCIAL ASSISTANT" is entry 5 for
// control 105. A row left out would still compile, shift the later texts by one control and leave
// null pointers in the last entry.
constexpr ControlText kTexts[CGameOptionsDialog::kControls] = {
    {"COACH",
     "In this game mode, you have the option to take control in every game of the season. In this mode\nyour "
     "man management ability will be the key to your teams success, or failure."},
    {"HEAD COACH",
     "In this game mode, the computer takes care of the financial aspects of the club, aswell as all\nrenegotiating "
     "all playing contacts, leaving you free to deal with the coaching aspect of the team."},
    {"MANAGER",
     "In this game mode, as well as dealing with the day to day running of the playing staff, you\nwill also be in "
     "charge of finances. However, you will already have a backroom staff\nin place, and nor will you be in "
     "control of renewing the playing contracts of the squad."},
    {"DIRECTOR OF FOOTBALL",
     "In this game mode, you will be in charge solely of all financial affairs within the club, including "
     "the\nbuying and selling of players, and renewal of playing contracts. You will not, however, be in\ncharge "
     "of the day to day running of the squad, or the team selection process. This game mode is\nsimilar to the "
     "Director of Football role now appearing at many clubs."},
    {"TOTAL CONTROL",
     "In this game mode you are in charge of everything from the line-up on match day, right down to the\nresale "
     "price of team scarves. In this mode you are the only one in the firing line."},
    {"FINANCIAL ASSISTANT",
     "Selecting this option, the computer will take care of all the financial matters leaving you free\nto "
     "concentrate on the playing side of the club."},
    {"CONTRACTS ASSISTANT",
     "On selecting this option, the computer will automatically take care of renegotiating your\nplaying "
     "contracts."},
    {"TEAM ASSISTANT",
     "When this option is selected the computer will automatically select the line-up and tactics to be "
     "used.\nYou will have the option to make changes if you wish, but this game option is based on the\nback-room "
     "setup operated by some clubs. You will have full control over the buying and selling of\nyour squad."},
    {"AGEING",
     "When activated players will continue to age and retire, thus making way for the promising youth players"},
    {"INTERNATIONAL CALL-UPS",
     "When selected, players will be available for international duty. This could make them unable\nto "
     "participate in certain games."},
    {"STAFF AT THE START", "If selected, there will be a backroom staff in place as soon as you take over the club."},
    {"OFF-SEASON TURNS",
     "When selected, this option allows you to restructure your side during the summer months, saving\nvaluable "
     "time during the season."},
    {"AWARDS",
     "When selected, this option gives awards monthly to the best player at each club, and the best\nmanager in "
     "each division."},
    {"CHAMPIONSHIP SCREENS", "When selected, this option will display the championship screens."},
    {"EUROS", "When selected, the currency will be displayed in euros."},
    {"ANIMATED STAFF", "When selected, the staff will become animated as real people."},
    {"PLAYER HISTORY",
     "When selected, this option will store player statistics for every match. Please note, this will require "
     "more memory and may result in the game running slower."},
    {"WEEKLY SAVE", "When selected, the game will be saved every week."},
    {"NEW OFFERS", "When your contract terminates or you are sacked, other clubs will offer you new opportunities."},
    {"FULL LEAGUES",
     "If you select this option you can play in the English, French, German, Spanish and Italian leagues."},
    {"STADIUM WORKS",
     "When selected, you will have complete control over the remodelling of the stadium. If you dont select this "
     "option the game will use real stadia for each club."},
    {"PROGRESS TEXTS", "This option keeps you informed of the background tasks the computer is currently performing."},
    {"INFORMATION, SUGGESTIONS AND HELP",
     "With this option selected, the Personal Information System will present you with general\ninformation "
     "messages, helpful suggestions during the game, and some useful help on\nhow to play the game."},
    {"INFORMATION AND SUGGESTIONS",
     "When this option is selected, the Personal Information System will present you with general\ninformation "
     "and helpful suggestions during the game."},
    {"INFORMATION", "This option will present you with only general information on your club and playing staff."},
    {"MINIMUM INFORMATION",
     "With this option selected, only the minimal information required will be displayed during the game."},
    {"STAFF SPEECH",
     "If this option is selected, the personnel will speak you to give you the most important\nmessages"},
};

// Where each control stands: the modes, the assistant switches and the
// information levels on the left, the other switches on the right (clear of
// the gauge).
CPunto ControlPlace(uint32_t id)
{
    // Ids 100 to 111 fill rows 0 to 11 of the left column; control 105, for example, lands in row
    // 5 at y = 40 + 22 * 5 = 150.
    if (id <= kOffSeasonSwitch)
        return CPunto(20, kFirstRow + kRowHeight * static_cast<int>(id - kModeFirst));
    // The information levels take rows 13 to 16, which leaves row 12 empty as a gap below the
    // switches.
    if (id >= kInfoFirst && id <= kInfoLast)
        return CPunto(20, kFirstRow + kRowHeight * (13 + static_cast<int>(id - kInfoFirst)));
    // Ids 112 to 121 fill rows 0 to 9 on the right. Speech is placed in row 10 by hand, because
    // 126 - 112 would put it in row 14, apart from the others.
    const int row = id == kSpeechSwitch ? 10 : static_cast<int>(id - 112);
    return CPunto(kRightColumn, kFirstRow + kRowHeight * row);
}

// A caption's place: right of its box, up to the end of the row's band
// that the background paints (from 6 left of the box, 268 wide on the left
// and 164 on the right, which leaves the gauge clear), a bevel's width in.
CRectangulo CaptionPlace(uint32_t id)
{
    const CPunto at = ControlPlace(id);
    // On the left the band ends at 20 - 6 + 268 = 282 and the caption runs from x = 46 to 280. On
    // the right it ends at 300 - 6 + 164 = 458 and the caption stops at 456, short of the gauge,
    // which begins at 465.
    const int bandRight = at.x - 6 + (at.x == kRightColumn ? 164 : 268);
    return CRectangulo(at.x + 26, at.y + 2, bandRight - 2, at.y + kMarkSize);
}

// Refresh runs this after nearly every assistant or rule click, so Enable is called only when the
// state really differs.
void SetEnabled(CPxlWindow& control, bool on)
{
    if (control.Enabled() != on)
        control.Enable(on, true);
}

} // namespace

// Switches 105 to 121 and 126 share OnSwitch, with the information levels 122 to 125 cut out
// between them. A new switch inside these ranges also needs a row in kSwitches, or its click does
// nothing.
const PXLW_MSGENTRY CGameOptionsDialog::pxlwMsgEntry[] = {
    {kNcClick, kContinueId, kContinueId, PxlwOn(&CGameOptionsDialog::OnContinue)},
    {kNcClick, kModeFirst, kModeLast, PxlwOn(&CGameOptionsDialog::OnGameMode)},
    {kNcClick, kAssistMarketSwitch, 121, PxlwOn(&CGameOptionsDialog::OnSwitch)},
    {kNcClick, kInfoFirst, kInfoLast, PxlwOn(&CGameOptionsDialog::OnInfoLevel)},
    {kNcClick, kSpeechSwitch, kSpeechSwitch, PxlwOn(&CGameOptionsDialog::OnSwitch)},
    {kNcMouseIn, kFirstControl, kLastControl, PxlwOn(&CGameOptionsDialog::OnControlHover)},
    {kNcMouseOut, kFirstControl, kLastControl, PxlwOn(&CGameOptionsDialog::OnControlLeave)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CGameOptionsDialog::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CGameOptionsDialog::pxlwMsgEntry};

// Returns 0 if the window itself cannot be made, before any control exists. Refresh comes last
// because it sets checks, locks and the difficulty text on controls that must already have been
// created.
int CGameOptionsDialog::Create(CPxlWindow* parent)
{
    // No save-under copy: the gauge's deferred invalidation would put the
    // copy back over the whole dialog and repaint only what else changed.
    const int result = CPxlDialog::Create(parent, CRectangulo(kLeft, kTop, kLeft + kWidth, kTop + kHeight), "",
                                          0x408, 0, kWhite, kPanel);
    if (!result)
        return result;
    SetFont("helneb15");
    LoadPicture(background, "Graficos\\vent_opciones\\fondo_juego.jpg");
    LoadPicture(switchMark, "Graficos\\vent_opciones\\crunom.bmp");
    LoadMask(switchMask, "Graficos\\vent_opciones\\crunom_alpha.bmp");

    // Radios of one group are consecutive siblings: the modes, then the
    // switches, then the information levels.
    for (uint32_t id = kFirstControl; id <= kLastControl; ++id) {
        // Ids 100 and 122 each open a radio group. 101 to 104 and 123 to 125 continue them, and
        // the remaining ids become switches.
        const bool first = id == kModeFirst || id == kInfoFirst;
        const bool radio = id <= kModeLast || (id >= kInfoFirst && id <= kInfoLast);
        const uint32_t style = first ? kFirstRadioStyle : radio ? kRadioStyle : kSwitchStyle;
        const CPunto at = ControlPlace(id);
        CPxlButtonControl& c = Control(id);
        c.Create(this, CRectangulo(at.x, at.y, at.x + kMarkSize, at.y + kMarkSize), "", style, id, kWhite,
                 CColor(kNoColour));
        // Radios and switches alike use this one picture and mask, so both must be loaded before
        // the loop.
        c.SetImage(switchMark, switchMask, 2, 0, 0, 0);
    }
    // The labels get a loop of their own: made together with the boxes, they would stand between
    // the radios and break the run of consecutive siblings.
    for (uint32_t id = kFirstControl; id <= kLastControl; ++id) {
        COptionLabel& label = labels[id - kFirstControl];
        label.Create(this, CaptionPlace(id), kTexts[id - kFirstControl].label, 0x800, 0, kWhite, CColor(kNoColour));
        label.SetFont("helncb10");
        // Points into the dialog's own controls array, so the link holds as long as the dialog
        // does.
        label.control = &Control(id);
    }
    continueButton.Create(this, CRectangulo(500, 380, 620, 410), "CONTINUE", 0, kContinueId, kWhite, kPanel);
    continueButton.SetFont("helncb12");
    // CONTINUE is the dialog's only answer: Enter's and Escape's.
    AddAccelerator(kPxlKeyEnter, kContinueId);
    AddAccelerator(kPxlKeyEscape, kContinueId);
    // The last information level ends at y = 392 + 19 = 411, so the description starts just below
    // it.
    descriptionBox.Create(this, CRectangulo(20, 412, 480, 476), "", 0x800, 0, kWhite, CColor(kNoColour));
    descriptionBox.SetFont("helneb9");
    descriptionBox.SetMargin(0);
    difficultyDisplay.Create(this, CRectangulo(548, 305, 600, 325), "", 0x800, 0, kWhite, CColor(kNoColour));
    difficultyDisplay.SetFont("helneb15");

    // Level 4 checks control 122 and level 1 checks 125. A value outside 1 to 4 checks none, which
    // also keeps the index within the group. Refresh leaves these radios alone, so their opening
    // mark has to be set here.
    if (optInfoLevel >= 1 && optInfoLevel <= 4)
        Control(kInfoFirst + 4 - optInfoLevel).SetCheck(true);
    // Opening shows the options as they are; that is no change.
    Refresh();
    changed = false;
    return result;
}

// Brings options, locks and marks into agreement; the order matters. The market assistant may
// switch the contracts assistant on, and that in turn fixes the ages, so both rules must run
// before any dependent mark is set. With market on, for example, contracts becomes 1, optFixedAges
// becomes 1, and the ageing box ends up unchecked and locked.
void CGameOptionsDialog::Refresh()
{
    changed = true;
    // These are the four controls whose options the market assistant writes below. An option
    // forced there but not locked here could be clicked away from its forced value.
    static constexpr uint32_t kLockedByMarket[] = {kInitialStaffSwitch, kAssistContractsSwitch, kOffSeasonSwitch,
                                                   kStadiumWorksSwitch};
    // Forcing overwrites the earlier values. Turning the assistant off again only unlocks the
    // controls; the options keep what was forced on them.
    if (optAssistMarket) {
        optInitialStaff = 1;
        optAssistContracts = 1;
        optOffSeasonTurns = 0;
        optStadiumWorks = 0;
    }
    for (uint32_t id : kLockedByMarket)
        SetEnabled(Control(id), !optAssistMarket);
    Control(kAssistMarketSwitch).SetCheck(optAssistMarket != 0);
    if (optAssistContracts)
        optFixedAges = 1;
    // Runs in both cases, so switching the contracts assistant off makes ageing clickable again.
    SetEnabled(Control(kAgeingSwitch), !optAssistContracts);
    // The market switch is absent from this list because its mark was set above.
    for (uint32_t id : kRefreshOrder) {
        const Switch* s = FindSwitch(id);
        // The option is compared with the inverse flag: optFixedAges = 1 gives true != true, so
        // ageing shows unchecked, while an ordinary option of 1 gives true != false and shows
        // checked.
        Control(id).SetCheck((*s->option != 0) != s->inverse);
    }
    // The mode row lights the mode the assistants now make, or none when
    // they make none.
    for (const GameMode& m : kGameModes)
        Control(m.id).SetCheck(optAssistTeam == m.team && optAssistContracts == m.contracts &&
                               optAssistMarket == m.market);
    // Comes after the forcing, so the level is worked out from the assistants that are really in
    // force.
    ShowDifficulty(ComputeDifficultyLevel(optAssistTeam, optAssistContracts, optAssistMarket));
    // Grows the first segment into the box around all ten, here (465, 156) to (610, 325). The
    // segments are drawn by the dialog and are no controls, so a new level has to invalidate their
    // area explicitly.
    CRectangulo gauge = kDifficultyGauge[0];
    for (const CRectangulo& r : kDifficultyGauge) {
        gauge.left = std::min(gauge.left, r.left);
        gauge.top = std::min(gauge.top, r.top);
        gauge.right = std::max(gauge.right, r.right);
        gauge.bottom = std::max(gauge.bottom, r.bottom);
    }
    // The gauge's place in the picture the dialog is composed in.
    Invalidate(gauge + SurfOwnerRect().TopLeft(), false);
}

// Keeps the level where PaintWindow reads it, so the figure and the lit segments come from one
// value. It does not invalidate the gauge; Refresh does that afterwards.
void CGameOptionsDialog::ShowDifficulty(uint32_t level)
{
    difficultyDisplay.level = level;
    char text[16];
    std::snprintf(text, sizeof text, "%u", level);
    difficultyDisplay.SetText(text, false);
}

// Paints from back to front: the base window, the picture if it loaded, then title and gauge on
// top. A level of 3 lights segments 0 to 2, 0 lights none, and anything above 10 simply lights all
// ten.
void CGameOptionsDialog::PaintWindow(CPxlDrawContext& ctx)
{
    CPxlDialog::PaintWindow(ctx);
    if (background.Created())
        ctx.DrawBitmap(CRectangulo(0, 0, background.Width(), background.Height()), background, CPunto(0, 0));
    ctx.SetFont("helneb15");
    ctx.SetColorFG(kWhite);
    ctx.Text("GAME OPTIONS", CRectangulo(0, 10, kWidth, 26), 256, 0);
    // The first `level` segments are lit.
    for (uint32_t i = 0; i < std::size(kDifficultyGauge); ++i)
        ctx.FillRect(kDifficultyGauge[i], i < difficultyDisplay.level ? kLitSegment : kDarkSegment);
}

void CGameOptionsDialog::BuildRecord(uint8_t (&record)[kRecordSize])
{
    // The position in this table is the byte's position in the file, so entries must not be moved.
    // The null at 0 holds the version's place and the null at 9 yields a byte that stays 0. Byte 4
    // stores optFixedAges itself, not the inverse that the ageing box shows.
    const uint8_t* const options[kRecordSize] = {
        nullptr,         &optAssistMarket,  &optAssistContracts, &optAssistTeam,
        &optFixedAges,   &optCallUps,       &optInitialStaff,    &optOffSeasonTurns,
        &optStadiumWorks, nullptr,          &optAwards,          &optScreenInfo,
        &optEuro,        &optAnimatedStaff, &optPlayerHistory,   &optWeeklySave,
        &optKeepDismissedManagers, &optFullLeagues, &optProgressTexts,
    };
    // Any non-zero option is stored as exactly 1.
    for (uint32_t i = 0; i < kRecordSize; ++i)
        record[i] = options[i] && *options[i] ? 1 : 0;
    // Set after the loop, which has just written 0 into this byte.
    record[0] = kRecordVersion;
}

// Also reached by Enter and Escape. Without a change the file is left untouched, and the dialog
// closes whether or not writing succeeded.
int CGameOptionsDialog::OnContinue(CPxlWindow&)
{
    if (changed) {
        uint8_t record[kRecordSize];
        BuildRecord(record);
        CMvWriteBinaryFile file;
        // A file that cannot be made is skipped: the options stay in force.
        if (file.OpenEx(kRecordFile, kMvDefaultWrite)) {
            for (uint8_t b : record)
                file.WriteByte(b);
            file.Close();
        }
    }
    EndModal(kContinueId);
    return 1;
}

// Writes only the three assistant flags and leaves their consequences to Refresh. Mode 101, for
// example, sets team 0, contracts 1 and market 1; Refresh then forces initial staff on, off-season
// turns and stadium works off, and the ages fixed.
int CGameOptionsDialog::OnGameMode(CPxlWindow& control)
{
    for (const GameMode& m : kGameModes)
        if (m.id == control.CtlId()) {
            optAssistTeam = m.team;
            optAssistContracts = m.contracts;
            optAssistMarket = m.market;
        }
    Refresh();
    return 1;
}

int CGameOptionsDialog::OnSwitch(CPxlWindow& control)
{
    const Switch* s = FindSwitch(control.CtlId());
    if (!s)
        return 1;
    // The box already carries its new state when the click arrives, so the option follows the box
    // and is not toggled here.
    const bool checked = static_cast<CPxlButtonControl&>(control).Checked();
    // Kept from before the write, so that only a change from off to on reads the calendar.
    const uint8_t before = *s->option;
    *s->option = checked != s->inverse ? 1 : 0;
    // The calendar is read only at a career's start: one started without
    // call-ups reads it when they are turned on.
    if (s->option == &optCallUps && !before && optCallUps && gInManagerTurn)
        turnlog::ReadCallUpCalendar();
    // Refresh sets the changed flag itself; the other branch has to do so for options that affect
    // no other control.
    if (s->refreshes)
        Refresh();
    else
        changed = true;
    return 1;
}

int CGameOptionsDialog::OnInfoLevel(CPxlWindow& control)
{
    // Mirrors the mapping in Create: control 122 gives 4 and control 125 gives 1. Both formulas
    // must change together.
    optInfoLevel = 4 - (control.CtlId() - kInfoFirst);
    changed = true;
    return 1;
}

// The map sends only ids 100 to 126 here, which keeps the index inside kTexts.
int CGameOptionsDialog::OnControlHover(CPxlWindow& control)
{
    descriptionBox.SetText("", false);
    SetWrappedText(descriptionBox, kTexts[control.CtlId() - kFirstControl].description);
    return 1;
}

int CGameOptionsDialog::OnControlLeave(CPxlWindow&)
{
    descriptionBox.SetText("", true);
    return 1;
}

// Blocks until the dialog is answered. If it cannot be created, the function returns without
// writing either log line.
void RunGameOptions(CManagerScreen* screen)
{
    CGameOptionsDialog dialog;
    if (!dialog.Create(screen))
        return;
    // A scripted run clicks into the dialog only once it shows, and goes on
    // once it has closed.
    plat::RunLogLine("options open");
    // Returns once OnContinue has called EndModal; the window is closed only after that, while the
    // dialog object still exists.
    dialog.RunModal(0);
    dialog.Close();
    plat::RunLogLine("options closed");
}
