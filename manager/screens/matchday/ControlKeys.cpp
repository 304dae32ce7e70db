// The control panel of the match type screen: each side's control method
// with its keys, the tactic keys, and the capture of keys from the keyboard.
#include <cstdio>

#include "manager/app/frame/SharedPictures.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Team.h"
#include "manager/screens/matchday/MatchTypeDialog.h"

namespace {

constexpr uint32_t kControlKeysNone = 0xFFFFFFFFu;
const CColor kControlKeysButtonText(206, 223, 247);

#define OPCIONES "Graficos\\comps\\opciones_partido\\"

// Key names by set-1 make code, codes 1 to 83.
constexpr const char* kKeyNames[] = {
    "Esc",  "1",    "2",    "3",    "4",    "5",     "6",    "7",   "8",    "9",    "0",    "-",   "=",    "BkSp",
    "Tab",  "q",    "w",    "e",    "r",    "t",     "y",    "u",   "i",    "o",    "p",    "[",   "]",    "Enter",
    "Ctrl", "a",    "s",    "d",    "f",    "g",     "h",    "j",   "k",    "l",    ":",    "\xB4", "`",   "Shi1",
    "\\",   "z",    "x",    "c",    "v",    "b",     "n",    "m",   ",",    ".",    "/",    "Shi2", "Prn", "Alt",
    "Spac", "Caps", "f1",   "f2",   "f3",   "f4",    "f5",   "f6",  "f7",   "f8",   "f9",   "f10", "Num",  "Scrl",
    "Home", "Up",   "PgUp", "-",    "Left", "5",     "Right", "+",  "End",  "Down", "PgDn", "Ins", "Del",
};
static_assert(sizeof kKeyNames / sizeof kKeyNames[0] == 83);

// Keys that never become a control key: Esc, Alt, F1-F10, Home, PgUp, End,
// PgDn, Ins and Del, as plain codes (their extended forms are taken).
bool Ignored(uint16_t code)
{
    return code == 0x01 || code == 0x38 || (code >= 0x3B && code <= 0x44) || code == 0x47 || code == 0x49 ||
           code == 0x4F || code == 0x51 || code == 0x52 || code == 0x53;
}

// The keyboard rows: action, second-column action (rows 4-7).
struct KeyRow {
    const char* action;
    const char* second;
};
constexpr KeyRow kKeyboardRows[CMatchTypeDialog::kKeyRows] = {
    {"Up", nullptr},          {"Down", nullptr},        {"Left", nullptr},
    {"Right", nullptr},       {"Short Pass", "Change player"}, {"Shoot", "Sliding Tackle"},
    {"Long pass", "Normal Tackle"}, {"Ride Tackle", "Sprint"},
};
constexpr const char* kJoystickRows[2] = {"Long pass", "Sprint"};
// The keys a joystick side edits: the seventh and the eighth.
constexpr int kJoystickFirstKey = 6;

// The control methods: button text and the icon (by picture index:
// joystick 0, keyboard 1, gamepad 2, computer 3).
struct Method {
    const char* text;
    int icon;
};
constexpr Method kMethodTable[] = {
    {"KEYBOARD", 1}, {"JOYSTICK 1", 0}, {"JOYSTICK 2", 0}, {"GAMEPAD 1", 2}, {"GAMEPAD 2", 2},
};
constexpr int kComputerIcon = 3;
constexpr uint32_t kLastMethod = 4;
constexpr const char* kIconNames[CMatchTypeDialog::kMethods] = {"ico_joy", "ico_teclado", "ico_gamepad",
                                                                 "ico_compu"};

bool Joystick(uint32_t method) { return method == 1 || method == 2; }

} // namespace

const char* KeyName(uint16_t scanCode)
{
    const unsigned code = scanCode & 0x7Fu;
    return code >= 1 && code <= 83 ? kKeyNames[code - 1] : nullptr;
}

void CMatchTypeDialog::CreatePanelLabels()
{
    for (int m = 0; m < kMethods; ++m)
        for (int side = 0; side < kSides; ++side) {
            char name[128], mask[128];
            const char* half = side == 0 ? "izq" : "der";
            std::snprintf(name, sizeof name, OPCIONES "%s_%s.bmp", kIconNames[m], half);
            std::snprintf(mask, sizeof mask, OPCIONES "%s_%s_alpha.bmp", kIconNames[m], half);
            LoadPicture(methodIcons[m][side], name);
            LoadMask(methodIconMasks[m][side], mask);
        }
    for (int side = 0; side < kSides; ++side) {
        CPxlButtonControl& button = methodButtons[side];
        const int left = side == 0 ? 136 : 398;
        const int height = button02Off.Height() - (side == 0 ? 3 : 0);
        button.Create(this, CRectangulo(left, 420, left + button02Off.Width(), 420 + height), "", 0x800,
                      side == 0 ? kHomeMethodId : kAwayMethodId, kControlKeysButtonText, CColor(kControlKeysNone));
        button.SetFont("helcb11");
        button.SetImage(button02Off, button02OffMask, 0, 0, 50, 0);
        button.SetImage(button02On, button02OnMask, 1, 0, 50, 0);
    }
    if (!gCurrentMatch)
        return;
    for (int side = 0; side < kSides; ++side) {
        const CTeam* club = Club(side);
        const struct {
            CPxlStaticControl& label;
            CRectangulo rect;
            const char* text;
        } labels[] = {
            {panelClubs[side], side == 0 ? CRectangulo(23, 407, 132, 422) : CRectangulo(493, 407, 602, 422),
             club && club->name ? club->name : ""},
            {panelManagers[side], side == 0 ? CRectangulo(11, 381, 121, 400) : CRectangulo(506, 381, 616, 400),
             club ? club->GetManagerName() : ""},
        };
        for (const auto& l : labels) {
            l.label.Create(this, l.rect, l.text, 0x800, 0, kControlKeysButtonText, CColor(kControlKeysNone));
            l.label.SetFont("helcb11");
            l.label.SetMargin(0);
        }
    }
}

void CMatchTypeDialog::BuildSide(int side)
{
    const CTeam* club = Club(side);
    const uint32_t method = edit->control[side];
    const bool human = club && club->humanClub;
    int icon = -1;
    if (!human)
        icon = kComputerIcon;
    else if (method <= kLastMethod)
        icon = kMethodTable[method].icon;
    CPxlWindow& iconWindow = iconWindows[side];
    iconWindow.Close();
    if (icon >= 0) {
        CPxlSurface& left = methodIcons[icon][0];
        const CPunto at = side == 0 ? CPunto(135, 334) : CPunto(399, 334);
        iconWindow.Create(this, CRectangulo(at.x, at.y, at.x + left.Width(), at.y + left.Height()), "", 0x800, 0,
                          CColor(kControlKeysNone), CColor(kControlKeysNone));
        if (methodIcons[icon][side].Created())
            iconWindow.SetImage(methodIcons[icon][side], methodIconMasks[icon][side], 0, 0, 50, 0);
    }
    if (!human)
        methodButtons[side].SetText("COMPUTER", true);
    else if (method <= kLastMethod)
        methodButtons[side].SetText(kMethodTable[method].text, true);
    if (!human || !(method == 0 || Joystick(method)))
        return;

    const int actionX = side == 0 ? 58 : 320, secondX = side == 0 ? 218 : 480, keyX = side == 0 ? 147 : 410;
    const int rows = method == 0 ? kKeyRows : 2;
    for (int r = 0; r < rows; ++r) {
        const int y = 450 + 15 * r;
        CPxlStaticControl& action = actionLabels[side][r];
        action.Create(this, CRectangulo(actionX, y, actionX + (method == 0 ? 90 : 95), y + 12),
                      method == 0 ? kKeyboardRows[r].action : kJoystickRows[r], 0x840, 0, kWhite, CColor(kControlKeysNone));
        action.SetFont("helncb12");
        if (method == 0 && kKeyboardRows[r].second) {
            CPxlStaticControl& second = secondLabels[side][r - 4];
            second.Create(this, CRectangulo(secondX, y, secondX + 110, y + 12), kKeyboardRows[r].second, 0x820, 0,
                          kWhite, CColor(kControlKeysNone));
            second.SetFont("helncb12");
        }
        COptionTextButton& key = keyButtons[side][r];
        key.Create(this, CRectangulo(keyX, y, keyX + 67, y + 12), "", method == 0 ? 0x800 : 0, kKeyButtonId, kBlack,
                   kWhite);
        key.SetFont("helcb11");
        key.SetTranspFactor(128, 0);
        key.SetImage(OPCIONES "define_tecla.bmp", 0, 64, 50, 0);
    }
}

void CMatchTypeDialog::BuildControlPanel()
{
    for (int side = 0; side < kSides; ++side) {
        for (CPxlStaticControl& label : actionLabels[side])
            label.Close();
        for (CPxlStaticControl& label : secondLabels[side])
            label.Close();
        for (COptionTextButton& key : keyButtons[side])
            key.Close();
        iconWindows[side].Close();
    }
    for (int side = 0; side < kSides; ++side)
        BuildSide(side);
    ShowKeyNames();
}

void CMatchTypeDialog::ShowKeyNames()
{
    for (int side = 0; side < kSides; ++side) {
        if (!Human(side))
            continue;
        const uint32_t method = edit->control[side];
        if (method == 0) {
            for (int k = 0; k < kKeyRows; ++k)
                keyButtons[side][k].SetText(KeyName(edit->keys[side][k]), true);
        } else if (Joystick(method)) {
            for (int k = 0; k < 2; ++k)
                keyButtons[side][k].SetText(KeyName(edit->keys[side][kJoystickFirstKey + k]), true);
        }
    }
}

void CMatchTypeDialog::ShowTacticKeys()
{
    for (int side = 0; side < kSides; ++side) {
        if (!Club(side))
            continue;
        const bool human = Human(side);
        for (int i = 0; i < kTactics; ++i)
            tacticKeys[side][i].SetText(human ? KeyName(edit->extraKeys[side][i]) : "", true);
    }
}

int CMatchTypeDialog::OnControlMethodHome(CPxlWindow&)
{
    NextControlMethod(0);
    return 1;
}

int CMatchTypeDialog::OnControlMethodAway(CPxlWindow&)
{
    NextControlMethod(1);
    return 1;
}

// The side's next control method, back to the keyboard after the second
// gamepad; a value past the table stays. A computer side has none to change.
void CMatchTypeDialog::NextControlMethod(int side)
{
    if (!Human(side))
        return;
    uint32_t& method = edit->control[side];
    if (method <= kLastMethod)
        method = method == kLastMethod ? 0 : method + 1;
    BuildControlPanel();
}

int CMatchTypeDialog::OnKeyButton(CPxlWindow& control)
{
    for (int side = 0; side < kSides; ++side)
        for (int k = 0; k < kKeyRows; ++k) {
            COptionTextButton& key = keyButtons[side][k];
            key.SetCheck(false);
            if (&key == &control) {
                definingSide = side;
                keyIndex = k;
            }
        }
    ShowKeyNames();
    blink = false;
    SetKeyboardFocus();
    return 1;
}

int CMatchTypeDialog::OnTacticKey(CPxlWindow& control)
{
    for (auto& side : keyButtons)
        for (COptionTextButton& key : side)
            key.SetCheck(false);
    keyIndex = -1;
    bool found = false;
    for (int side = 0; side < kSides; ++side)
        for (int i = 0; i < kTactics; ++i) {
            COptionPictureButton& key = tacticKeys[side][i];
            key.SetCheck(false);
            if (&key == &control) {
                definingSide = side;
                tacticIndex = i;
                found = true;
            }
        }
    if (found) {
        ShowTacticKeys();
        blink = false;
        SetKeyboardFocus();
    }
    return 1;
}

void CMatchTypeDialog::PxlEvTimer(uint32_t id, long count)
{
    if (id != kBlinkTimer) {
        COptionScreen::PxlEvTimer(id, count);
        return;
    }
    const int side = definingSide == 1 ? 1 : 0;
    if (tacticIndex != -1) {
        blink = !blink;
        COptionPictureButton& key = tacticKeys[side][tacticIndex > 3 ? 3 : tacticIndex];
        key.SetCheck(!key.Checked());
    }
    if (keyIndex != -1) {
        blink = !blink;
        COptionTextButton& key = keyButtons[side][keyIndex > 7 ? 7 : keyIndex];
        key.SetCheck(!key.Checked());
    }
    if (tacticIndex == -1 && keyIndex == -1)
        blink = false;
}

void CMatchTypeDialog::PxlEvKeyDown(uint16_t key, uint16_t, uint16_t)
{
    if (Ignored(key))
        return;
    const int side = definingSide == 1 ? 1 : 0;
    if (tacticIndex != -1) {
        const int i = tacticIndex > 3 ? 3 : tacticIndex;
        edit->extraKeys[side][i] = key;
        tacticKeys[side][i].SetCheck(false);
        tacticIndex = i + 1 < kTactics ? i + 1 : -1;
        blink = false;
        ShowTacticKeys();
    }
    if (keyIndex != -1) {
        const int last = Joystick(edit->control[side]) ? 1 : kKeyRows - 1;
        const int k = keyIndex > last ? last : keyIndex;
        edit->keys[side][last == 1 ? kJoystickFirstKey + k : k] = key;
        keyButtons[side][k].SetCheck(false);
        keyIndex = k < last ? k + 1 : -1;
        blink = false;
        ShowKeyNames();
    }
}

void CMatchTypeDialog::PxlEvKeyboardFocus(CPxlWindow*) { blink = false; }

int CMatchTypeDialog::PxlEvLooseKeyboardFocus(CPxlWindow*)
{
    if (tacticIndex != -1 || keyIndex != -1)
        return 0;
    blink = false;
    return 1;
}

#undef OPCIONES
