/*
 * Builds and runs the screen where the user picks how the next match is shown, its length and each
 * human side's tactic and control keys. Create takes the caller's settings, makes a working copy
 * and points edit at it; the click handlers shown change that copy and then call RefreshOptions,
 * which brings every dependent control into line with it. OnFinish copies the result back unless
 * the user cancelled. A lone human manager playing away is stored at index 0 of the record but
 * edited at index 1, so both ends of this path swap sides and must stay in step.
 */
#include "manager/screens/matchday/MatchTypeDialog.h"

#include "manager/app/frame/GeneralButtonFaces.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/MatchPlay.h"
#include "manager/database/Tactic.h"
#include "manager/database/Team.h"
#include "manager/screens/OverlayTitle.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "pxlkit/gui/Window.h"

namespace {

// Passed as the colour of controls that are given none of their own, such as the background of
// each label.
constexpr uint32_t kMatchTypeDialogNone = 0xFFFFFFFFu;
constexpr uint32_t kMatchTypeDialogRadio = 0x20800;
// Differs from the plain radio style by the bit 0x10000, and goes to the first button of each
// group: INTERACTIVE among the types, "4" among the lengths.
constexpr uint32_t kMatchTypeDialogFirstRadio = 0x30800;
constexpr uint32_t kMatchTypeVirtualLeague = 6004;
// The value of matchType for RESULTS, the type that turns the tactic keys and the configuration
// button off. It must equal the type in the last row of kTypeButtons.
constexpr uint32_t kResults = 4;
const CColor kTypeText(169, 255, 234);
const CColor kDarkBlue(5, 42, 77);
const CColor kMatchTypeDialogButtonText(206, 223, 247);
const CColor kTacticText(156, 255, 250);

// These are literals rather than constants so that the compiler joins them to the file name
// written after them.
#define OPCIONES "Graficos\\comps\\opciones_partido\\"
#define GENERAL "Graficos\\botones\\general\\"

// The match types by button (ids 1-5): value, label, place and picture.
struct MatchTypeButton {
    // The value stored in matchType. It is not the button's position: id 2 stands for type 3 and
    // id 4 for type 2, so a click has to be translated through this table.
    uint32_t type;
    // Null here and in picture marks a type without a button. Both must be null in the same row,
    // because one loop skips on picture and another on label while they count the same icons.
    const char* label;
    CPunto labelAt;
    // Left, top, right and bottom edges, not a size; the label, by contrast, has only a corner and
    // gets a fixed 111 by 18 box.
    CRectangulo button;
    uint32_t style;
    const char* picture;
    const char* mask;
};
constexpr MatchTypeButton kTypeButtons[CMatchTypeDialog::kTypes] = {
    {0, "INTERACTIVE", {130, 170}, {151, 108, 221, 150}, kMatchTypeDialogFirstRadio, OPCIONES "ico_inter_on.bmp",
     OPCIONES "ico_inter_on_alpha.bmp"},
    {3, "VIEW", {226, 170}, {248, 98, 319, 153}, kMatchTypeDialogRadio, OPCIONES "ico_visio_on.bmp",
     OPCIONES "ico_visio_on_alpha.bmp"},
    {1, nullptr, {0, 0}, {0, 0, 0, 0}, 0, nullptr, nullptr},
    {2, "BRIEF", {314, 170}, {339, 90, 395, 163}, kMatchTypeDialogRadio, OPCIONES "ico_resum_on.bmp",
     OPCIONES "ico_resum_on_alpha.bmp"},
    {4, "RESULTS", {404, 170}, {420, 112, 479, 143}, kMatchTypeDialogRadio, OPCIONES "ico_result_on.bmp",
     OPCIONES "ico_result_on_alpha.bmp"},
};

// The match lengths by button (ids 7-10).
constexpr const char* kLengthTexts[CMatchTypeDialog::kLengths] = {"4", "8", "12", "20"};
constexpr const char* kLengthLabels[3] = {"SELECT", "MATCH", "LENGTH"};

// Leaves a control alone when it is already in the wanted state, so a refresh can call this for
// every control without repeated Enable calls.
void MatchTypeDialogSetEnabled(CPxlWindow& control, bool on)
{
    if (control.Enabled() != on)
        control.Enable(on, true);
}

void MatchTypeLabel(CPxlStaticControl& label, CPxlWindow* parent, const CRectangulo& rect, const char* text, const char* font,
           CColor fg, uint32_t style = kWsTransparent)
{
    label.Create(parent, rect, text, style, 0, fg, CColor(kMatchTypeDialogNone));
    label.SetFont(font);
}

// Turns a corner and a size into the edges a rectangle holds: Sized(133, 196, 358, 18) gives 133,
// 196, 491, 214.
CRectangulo Sized(int left, int top, int width, int height)
{
    return CRectangulo(left, top, left + width, top + height);
}

// A heading laid in white into the background.
void Heading(CPxlSurface& background, const char* text, CPunto at)
{
    OverlayTitle(background, "helneb14", text, at, 360, 20, 0);
}

// The tactic key and key settings of one side: what the away side shows of
// a human manager's settings, which live on side 1 of the record.
void CopySide(CMatchDisplaySettings& to, int toSide, const CMatchDisplaySettings& from, int fromSide)
{
    // Only what belongs to a side is copied. The match type and length are common to both sides
    // and stay as they are in the target.
    to.control[toSide] = from.control[fromSide];
    for (int k = 0; k < CMatchDisplaySettings::kKeys; ++k)
        to.keys[toSide][k] = from.keys[fromSide][k];
    for (int k = 0; k < CMatchDisplaySettings::kExtraKeys; ++k)
        to.extraKeys[toSide][k] = from.extraKeys[fromSide][k];
}

} // namespace

// Each entry covers a range of control ids, so one handler serves all five types and another all
// four lengths and works out the choice from the id. The zero entry ends the table and must stay
// last.
const PXLW_MSGENTRY CMatchTypeDialog::pxlwMsgEntry[] = {
    {kNcClick, 915, 915, PxlwOn(&CMatchTypeDialog::OnFinish)},
    {kNcClick, 53, 53, PxlwOn(&CMatchTypeDialog::OnFinish)},
    {kNcClick, kCancelId, kCancelId, PxlwOn(&CMatchTypeDialog::OnFinish)},
    {kNcClick, kConfigurationId, kConfigurationId, PxlwOn(&CMatchTypeDialog::OnFinish)},
    {kNcClick, 1, 5, PxlwOn(&CMatchTypeDialog::OnMatchType)},
    {kNcClick, 7, 10, PxlwOn(&CMatchTypeDialog::OnMatchLength)},
    {kNcClick, kTacticKeyId, kTacticKeyId, PxlwOn(&CMatchTypeDialog::OnTacticKey)},
    {kNcClick, kHomeMethodId, kHomeMethodId, PxlwOn(&CMatchTypeDialog::OnControlMethodHome)},
    {kNcClick, kAwayMethodId, kAwayMethodId, PxlwOn(&CMatchTypeDialog::OnControlMethodAway)},
    {kNcClick, kKeyButtonId, kKeyButtonId, PxlwOn(&CMatchTypeDialog::OnKeyButton)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CMatchTypeDialog::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap, CMatchTypeDialog::pxlwMsgEntry};

// Returns null when there is no current match, when the side has no team id, or when the id is not
// in the team table; callers have to allow for that.
CTeam* CMatchTypeDialog::Club(int side) const
{
    if (!gCurrentMatch)
        return nullptr;
    const uint16_t id = side == 0 ? gCurrentMatch->homeTeam : gCurrentMatch->awayTeam;
    return id ? gTeamTable.FindById(id) : nullptr;
}

// A side without a club counts as not human, so callers need no null check of their own.
bool CMatchTypeDialog::Human(int side) const
{
    const CTeam* club = Club(side);
    return club && club->humanClub;
}

bool CMatchTypeDialog::Create(CPxlWindow* parent)
{
    // Needs SetSettings to have been called first with a record; without one it stops before
    // touching anything.
    if (!edit)
        return false;
    record = edit;
    SetColorFG(kWhite);
    SetColorBG(CColor(0, 0, 0));
    // If only the away club is human, index 0 of the record is copied to index 1 of the working
    // copy, so his keys appear on the away side. With a human at home, or on both sides, the
    // indexes already match and nothing moves.
    working = *record;
    // A human manager's settings live on side 1 of the record and show on
    // the side where his club plays.
    if (!Human(0) && Human(1))
        CopySide(working, 1, *record, 0);
    // From here on edits go to the copy, so the caller's record keeps its old values until
    // OnFinish writes them.
    edit = &working;
    const uint32_t param = nextScreenParam;
    if (!CreateFrame(parent, kScreenId, nullptr))
        return false;
    // The parameter is kept across CreateFrame and put back because ScreenParam reads it later,
    // when the type and length buttons are enabled or locked.
    nextScreenParam = param;
    helpPage = gRegistry && gRegistry->Exists(kMatchTypeVirtualLeague)
                   ? "ayuda\\selecciona_tipo_de_partido.competicion.virtual.htm"
                   : "ayuda\\selecciona_tipo_de_partido.htm";
    // The background has to be loaded before the headings, which are drawn into the picture
    // itself.
    LoadPicture(background, OPCIONES "popciones_partido_fondo.jpg");
    // Low in its band, clear of the frame's top bar fading out above.
    Heading(background, "SELECT TYPE OF MATCH", CPunto(134, 15));
    Heading(background, "SELECT CONTROL METHOD", CPunto(146, 259));
    SetTitle("MATCH TYPE");

    LoadGeneralButtonFaces(buttonOn, buttonOff, buttonOnMask, buttonOffMask);
    LoadPicture(button02Off, GENERAL "bot02_off.bmp");
    LoadMask(button02OffMask, GENERAL "bot02_off_alpha.bmp");
    LoadPicture(button02On, GENERAL "bot02_on.bmp");
    LoadMask(button02OnMask, GENERAL "bot02_on_alpha.bmp");
    // Icons are packed without a gap for the type that has no button: RESULTS is row 4 of the
    // table but icon 3. CreateTypeControls counts in the same way.
    for (int i = 0, icon = 0; i < kTypes; ++i) {
        if (!kTypeButtons[i].picture)
            continue;
        LoadPicture(typeIcons[icon], kTypeButtons[i].picture);
        LoadMask(typeIconMasks[icon], kTypeButtons[i].mask);
        ++icon;
    }

    CreateTypeControls();
    CreateTacticRows();
    CreatePanelLabels();
    LoadPicture(lengthPicture, OPCIONES "minutos.bmp");
    configButton.Create(this, CRectangulo(15, 111, 122, 145), "CONFIGURATION", kWsTransparent, kConfigurationId,
                        kMatchTypeDialogButtonText, CColor(kMatchTypeDialogNone));
    configButton.SetFont("helcb11");
    configButton.SetImage(button02Off, button02OffMask, 0, 0, 50, 0);
    configButton.SetImage(button02On, button02OnMask, 1, 0, 50, 0);

    BuildControlPanel();
    // Must follow the creation of the controls and the loading of the button faces and length
    // picture, since it sets states on the former and builds the length buttons from the latter.
    RefreshOptions();
    SetTimer(kBlinkTimer, kBlinkPeriod);
    return true;
}

void CMatchTypeDialog::CreateTypeControls()
{
    for (int i = 0, icon = 0; i < kTypes; ++i) {
        const MatchTypeButton& b = kTypeButtons[i];
        if (!b.label)
            continue;
        MatchTypeLabel(typeLabels[i], this, Sized(b.labelAt.x, b.labelAt.y, 111, 18), b.label, "helneb11", kTypeText);
        typeButtons[i].Create(this, b.button, "", b.style, static_cast<uint32_t>(i + 1), CColor(kMatchTypeDialogNone),
                              CColor(kMatchTypeDialogNone));
        // A picture that failed to load leaves the button without an image but still usable; the
        // icon count goes on regardless, so later buttons keep their own pictures.
        if (typeIcons[icon].Created())
            typeButtons[i].SetImage(typeIcons[icon], typeIconMasks[icon], 1, 0, 50, 0);
        ++icon;
    }
    MatchTypeLabel(tacticsLabel, this, Sized(133, 196, 358, 18), "TACTICS", "helneb11", kDarkBlue);
    for (int side = 0; side < kSides; ++side) {
        const CTeam* club = Club(side);
        MatchTypeLabel(managerLabels[side], this, Sized(95, side ? 281 : 242, 128, 13), club ? club->GetManagerName() : "",
              "helncb12", kWhite);
    }

    // Any parameter other than 0 locks the type buttons, and BuildLengthSelector locks the lengths
    // by the same test. INTERACTIVE is also locked when the current match is marked as viewing.
    // This is decided once here; RefreshOptions changes only which type is checked.
    const bool free = ScreenParam() == 0;
    const bool marked = gCurrentMatch && gCurrentMatch->viewing;
    for (int i = 0; i < kTypes; ++i)
        if (typeButtons[i].Created())
            MatchTypeDialogSetEnabled(typeButtons[i], free && !(i == 0 && marked));
}

void CMatchTypeDialog::CreateTacticRows()
{
    LoadPicture(tick, OPCIONES "casilla_on.bmp");
    LoadMask(tickMask, OPCIONES "casilla_on_alpha.bmp");
    for (int side = 0; side < kSides; ++side) {
        CTeam* club = Club(side);
        // A side without a club gets no controls, which is why later loops test Created before
        // using a key.
        if (!club)
            continue;
        const bool human = club->humanClub != nullptr;
        // A human club shows four tactics side by side, at x 227, 297, 367 and 437; any other club
        // shows just its first, with a disabled key.
        const int rows = human ? kTactics : 1;
        for (int i = 0; i < rows; ++i) {
            const int x = 227 + 70 * i;
            // A slot the club has not filled shows no name.
            const CTactic* tactic = i < club->tactics.count ? club->GetTactic(static_cast<uint32_t>(i)) : nullptr;
            CPxlStaticControl& name = tacticNames[side][i];
            MatchTypeLabel(name, this, Sized(x, 225 + 40 * side, 69, 11), tactic ? tactic->name : "", "helcb11", kTacticText);
            name.SetStepShadowText(16);
            name.SetMaxShadowText(128);
            COptionPictureButton& key = tacticKeys[side][i];
            key.Create(this, Sized(x, 242 + 40 * side, 69, 13), "", 0, kTacticKeyId, CColor(kMatchTypeDialogNone), CColor(kMatchTypeDialogNone));
            key.SetFont("helcb11");
            if (human && tick.Created())
                key.SetImage(tick, tickMask, 0, 0, 50, 0);
            // All these keys share one id, so the value tells them apart: side in the upper bits,
            // tactic index in the lower 16. The third tactic of the away side is 0x10002.
            name.value = key.value = static_cast<uintptr_t>(side) << 16 | static_cast<uintptr_t>(i);
            MatchTypeDialogSetEnabled(key, human);
        }
    }
    ShowTacticKeys();
}

// Runs on every refresh, so it first closes the controls of the previous pass and then creates
// them anew. For types other than 0 and 3 it stops after closing, which is how the selector
// disappears.
void CMatchTypeDialog::BuildLengthSelector()
{
    for (CPxlStaticControl& label : lengthLabels)
        label.Close();
    for (CPxlButtonControl& button : lengthButtons)
        button.Close();
    lengthWindow.Close();
    if (edit->matchType != 0 && edit->matchType != 3)
        return;
    for (int i = 0; i < 3; ++i)
        MatchTypeLabel(lengthLabels[i], this, Sized(510, 136 + 18 * i, 120, 18), kLengthLabels[i], "helneb11", kDarkBlue);
    lengthWindow.Create(this, CRectangulo(510, 133, 635, 302), "", 0, 0, CColor(kMatchTypeDialogNone), CColor(kMatchTypeDialogNone));
    lengthWindow.SetFont("helneb11");
    if (lengthPicture.Created())
        lengthWindow.SetImage(lengthPicture, 0, 0, 50, 0);
    // The panel is created after its captions and would cover them, so it is sent behind its
    // siblings.
    lengthWindow.MoveToBottom(true);
    for (int i = 0; i < kLengths; ++i) {
        CPxlButtonControl& button = lengthButtons[i];
        button.Create(this, Sized(525, 188 + 27 * i, buttonOff.Width(), buttonOff.Height()), kLengthTexts[i],
                      i == 0 ? kMatchTypeDialogFirstRadio : kMatchTypeDialogRadio, static_cast<uint32_t>(7 + i), kMatchTypeDialogButtonText, CColor(kMatchTypeDialogNone));
        button.SetFont("helcb11");
        button.SetImage(buttonOff, buttonOffMask, 0, 0, 50, 0);
        HearOverPlate(button, buttonOffMask);
        button.SetImage(buttonOn, buttonOnMask, 1, 0, 50, 0);
        // matchLength holds the button's index, not the minutes on its face: 2 checks the button
        // marked "12".
        button.SetCheck(edit->matchLength == static_cast<uint32_t>(i));
        MatchTypeDialogSetEnabled(button, ScreenParam() == 0);
    }
}

// Derives the state of the controls from edit and can be called after any change to it. It also
// drops a key choice in progress by putting blink, definingSide, tacticIndex and keyIndex back to
// their initial values.
void CMatchTypeDialog::RefreshOptions()
{
    ShowTacticKeys();
    for (int i = 0; i < kTypes; ++i)
        if (typeButtons[i].Created())
            typeButtons[i].SetCheck(kTypeButtons[i].type == edit->matchType);
    for (int side = 0; side < kSides; ++side) {
        // Tactic keys stay usable for a human side in every type but RESULTS, whereas the control
        // method and its keys below are open only for INTERACTIVE.
        const bool wanted = Human(side) && edit->matchType != kResults;
        for (COptionPictureButton& key : tacticKeys[side]) {
            if (!key.Created())
                continue;
            if (!wanted)
                key.SetCheck(false);
            MatchTypeDialogSetEnabled(key, wanted);
        }
    }
    blink = false;
    tacticIndex = -1;
    definingSide = 0;
    BuildLengthSelector();
    const bool keysOn = edit->matchType == 0;
    for (int side = 0; side < kSides; ++side) {
        CPxlWindow* windows[1 + kKeyRows];
        windows[0] = &methodButtons[side];
        for (int k = 0; k < kKeyRows; ++k)
            windows[1 + k] = &keyButtons[side][k];
        for (CPxlWindow* w : windows) {
            // The style bit is changed directly here, so each window is invalidated afterwards to
            // be redrawn in its new state.
            keysOn ? w->RemoveStyle(kWsDisabled) : w->AddStyle(kWsDisabled);
            w->Invalidate(false);
        }
    }
    keyIndex = -1;
    // Configuration is closed for BRIEF (2) and RESULTS (4).
    MatchTypeDialogSetEnabled(configButton, edit->matchType != 2 && edit->matchType != kResults);
}

int CMatchTypeDialog::OnMatchType(CPxlWindow& control)
{
    const uint32_t id = control.CtlId();
    if (id < 1 || id > static_cast<uint32_t>(kTypes))
        return 1;
    const uint32_t type = kTypeButtons[id - 1].type;
    auto* main = dynamic_cast<CManagerMainWindow*>(CPxlMainWindow::MainWnd());
    // Defaults are loaded only on entering the pair 0 and 3 from outside it: BRIEF to VIEW resets
    // the settings, INTERACTIVE to VIEW keeps them. The old type is tested here, so this has to
    // come before the assignment below.
    if ((type == 0 || type == 3) && edit->matchType != 0 && edit->matchType != 3)
        edit->SetDefaults(main ? main->soundDirector : nullptr);
    // Without working 3D every choice, BRIEF included, is stored as RESULTS, and the refresh then
    // checks that button instead of the one clicked.
    edit->matchType = type == kResults || !CPxlMainWindow::Is3DOK() ? kResults : type;
    RefreshOptions();
    return 1;
}

int CMatchTypeDialog::OnMatchLength(CPxlWindow& control)
{
    const uint32_t id = control.CtlId();
    // Ids 7 to 10 become 0 to 3, so id 9 stores 2, the length "12".
    if (id >= 7 && id < 7 + static_cast<uint32_t>(kLengths))
        edit->matchLength = id - 7;
    RefreshOptions();
    return 1;
}

// Serves every way out of the dialog. Each id except cancel saves the working copy, and the id is
// handed to EndModal as the result.
int CMatchTypeDialog::OnFinish(CPxlWindow& control)
{
    const uint32_t id = control.CtlId();
    if (id != kCancelId && record) {
        // The old record is kept because the whole copy overwrites both sides. For a lone human
        // away, his edited side 1 goes back to index 0 and index 1 gets its earlier contents
        // again, undoing the swap made in Create.
        const CMatchDisplaySettings before = *record;
        *record = working;
        if (!Human(0) && Human(1)) {
            CopySide(*record, 0, working, 1);
            CopySide(*record, 1, before, 1);
        }
    }
    EndModal(id);
    return 1;
}

#undef OPCIONES
#undef GENERAL
