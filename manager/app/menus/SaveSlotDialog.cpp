#include "manager/app/frame/GeneralButtonFaces.h"
#include "manager/app/menus/SaveSlotDialog.h"

#include <cstdio>
#include <ctime>
#include <iterator>

#include "manager/app/program/Career.h"
#include "manager/app/frame/MessageBoxes.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/app/savegame/TurnLog.h"
#include "platform/FileSystem.h"
#include "platform/RunLog.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

constexpr uint32_t kYesOrNo = 6;
constexpr uint32_t kOkBox = 1;
constexpr uint32_t kRowStyle = 0x200000 | 0x800;
constexpr uint8_t kScanUp = 0x48, kScanDown = 0x50;
const CColor kGrey(96, 104, 120);
const CColor kSaveSlotDialogButtonText(255, 223, 0);
const char* const kGallery = "Graficos\\Galeria_Goles\\";
const char* const kRowFont = "helncb12";
const char* const kCaptionFont = "helneb9";

// The list sits on the replay list's panel: the dialog shows that picture
// from this point on, so that its caption band and rows' panel fall into
// place.
constexpr int kPictureLeft = 4, kPictureTop = 30;
constexpr int kSaveSlotDialogWidth = 532, kSaveSlotDialogHeight = 348;
constexpr int kRowLeft = 15, kRowTop = 56, kRowStep = 18, kRowWidth = 483, kSaveSlotDialogRowHeight = 17;
const CRectangulo kTitleBox(161, 15, 359, 28);
constexpr int kButtonTop = 304, kButtonGap = 12;

// The columns of a row, and of the captions over them.
struct Column {
    int left, right;
    const char* caption;
};
constexpr Column kColumns[] = {
    {3, 27, "No."}, {31, 141, "MANAGER"}, {145, 293, "CLUB"}, {297, 367, "DATE"}, {371, 481, "SAVED"},
};
constexpr int kTextTop = 2, kTextBottom = 15;

std::string Picture(const char* name) { return std::string(kGallery) + name; }

// The text shortened, with a dot at its end, until it fits the width in the
// context's font.
std::string Fitted(CPxlDrawContext& ctx, const std::string& text, long width)
{
    if (ctx.TextWidth(text.c_str()) <= width)
        return text;
    std::string cut = text;
    while (!cut.empty()) {
        cut.pop_back();
        const std::string shown = cut + ".";
        if (ctx.TextWidth(shown.c_str()) <= width)
            return shown;
    }
    return cut;
}

bool Used(const CSaveSlotEntry& e) { return e.state != CSaveSlotEntry::EState::kEmpty; }

} // namespace

std::vector<CSaveSlotEntry> ListSaveSlots(bool withWeekly)
{
    std::vector<CSaveSlotEntry> out;
    for (int slot = withWeekly ? kWeeklySaveSlot : 1; slot <= kSaveSlots; ++slot) {
        CSaveSlotEntry e;
        e.slot = slot;
        const std::string name = SaveSlotFileName(slot);
        RemoveStraySaveFiles(name.c_str());
        if (!plat::FileExists(name.c_str())) {
            // No weekly save: no row for it.
            if (slot != kWeeklySaveSlot)
                out.push_back(e);
            continue;
        }
        e.state = ReadSaveHeader(name.c_str(), e.header, e.error) ? CSaveSlotEntry::EState::kGood
                                                                   : CSaveSlotEntry::EState::kDamaged;
        out.push_back(e);
    }
    return out;
}

bool AnySavedGame()
{
    for (int slot = kWeeklySaveSlot; slot <= kSaveSlots; ++slot)
        if (plat::FileExists(SaveSlotFileName(slot).c_str()))
            return true;
    return false;
}

CSaveSlotTexts SaveSlotTexts(const CSaveSlotEntry& e)
{
    CSaveSlotTexts t;
    char text[64];
    t.number = e.slot == kWeeklySaveSlot ? std::string("W") : std::to_string(e.slot);
    if (e.state == CSaveSlotEntry::EState::kEmpty) {
        t.manager = "EMPTY";
        return t;
    }
    if (e.state == CSaveSlotEntry::EState::kDamaged) {
        t.manager = "DAMAGED";
        return t;
    }
    if (!e.header.managers.empty()) {
        t.manager = e.header.managers.front().name;
        t.club = e.header.managers.front().clubName;
    }
    const CGameDate& d = e.header.date;
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", d.day, d.month, d.year);
    t.date = text;
    const std::time_t at = static_cast<std::time_t>(e.header.writtenAt);
    std::tm local = {};
    if (localtime_r(&at, &local) && std::strftime(text, sizeof text, "%d-%m-%Y %H:%M", &local))
        t.written = text;
    return t;
}

// ---- a row --------------------------------------------------------------------------------------

void CSaveSlotRow::PaintWindow(CPxlDrawContext& ctx)
{
    PaintListBar(ctx, *this, marked || State(kOver));
    ctx.SetFont(kRowFont);
    ctx.SetColorFG(Enabled() ? kBlack : kGrey);
    // Each text starts at its column's left edge, whatever style the row has.
    ctx.SetStyle((ctx.Style(0xFFFFFFFFu) & ~kAlignHorizontal) | kAlignLeft);
    const std::string* shown[] = {&texts.number, &texts.manager, &texts.club, &texts.date, &texts.written};
    for (size_t i = 0; i < std::size(kColumns); ++i) {
        const Column& c = kColumns[i];
        // EMPTY and DAMAGED run on over the columns their slot leaves free.
        const int right = i == 1 && texts.club.empty() ? kColumns[4].right : c.right;
        const std::string text = Fitted(ctx, *shown[i], right - c.left);
        ctx.Text(text.c_str(), CRectangulo(c.left, kTextTop, right, kTextBottom), 256, 0);
    }
}

// ---- the dialog ---------------------------------------------------------------------------------

const PXLW_MSGENTRY CSaveSlotDialog::pxlwMsgEntry[] = {
    {kNcClick, kFirstRowId, kFirstRowId + kMostRows - 1, PxlwOn(&CSaveSlotDialog::OnRow)},
    {kNcDblClick, kFirstRowId, kFirstRowId + kMostRows - 1, PxlwOn(&CSaveSlotDialog::OnRowDouble)},
    {kNcClick, kOkId, kOkId, PxlwOn(&CSaveSlotDialog::OnOk)},
    {kNcClick, kCancelId, kCancelId, PxlwOn(&CSaveSlotDialog::OnCancel)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CSaveSlotDialog::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CSaveSlotDialog::pxlwMsgEntry};

bool CSaveSlotDialog::Create(CPxlWindow* parent, bool forSaving)
{
    if (!parent)
        return false;
    saving = forSaving;
    entries = ListSaveSlots(!saving);
    const int x = (parent->Width() - kSaveSlotDialogWidth) / 2, y = (parent->Height() - kSaveSlotDialogHeight) / 2;
    if (!CPxlDialog::Create(parent, CRectangulo(x, y, x + kSaveSlotDialogWidth, y + kSaveSlotDialogHeight), "", 0x800, 0, kWhite, kBlack))
        return false;
    LoadPicture(background, Picture("fondo_lista.jpg").c_str());
    bars.Load(kGallery);
    LoadGeneralButtonFaces(buttonOn, buttonOff, buttonOnMask, buttonOffMask);

    const int count = static_cast<int>(entries.size());
    for (int i = 0; i < count; ++i) {
        CSaveSlotRow& row = rows[i];
        const int top = kRowTop + kRowStep * i;
        row.Create(this, CRectangulo(kRowLeft, top, kRowLeft + kRowWidth, top + kSaveSlotDialogRowHeight), "", kRowStyle,
                   kFirstRowId + static_cast<uint32_t>(i), CColor(kNoColour), CColor(kNoColour));
        const bool first = i == 0, last = i == count - 1;
        bars.Dress(row, first, last);
        row.texts = SaveSlotTexts(entries[static_cast<size_t>(i)]);
        // Nothing to load from a free slot.
        if (!saving && !Used(entries[static_cast<size_t>(i)]))
            row.Enable(false, false);
    }
    const int bw = buttonOn.Created() ? buttonOn.Width() : 95, bh = buttonOn.Created() ? buttonOn.Height() : 34;
    struct Button {
        CPxlButtonControl& button;
        int left;
        const char* text;
        uint32_t id;
    };
    const int okLeft = kSaveSlotDialogWidth / 2 + kButtonGap / 2, cancelLeft = kSaveSlotDialogWidth / 2 - kButtonGap / 2 - bw;
    for (const Button& b : {Button{cancelButton, cancelLeft, "CANCEL", kCancelId}, Button{okButton, okLeft, "OK", kOkId}}) {
        b.button.Create(this, CRectangulo(b.left, kButtonTop, b.left + bw, kButtonTop + bh), b.text, 0x800, b.id,
                        kSaveSlotDialogButtonText, kBlack);
        b.button.SetFont("helneb9");
        b.button.SetImage(buttonOff, buttonOffMask, 0, 0, 50, 0);
        HearOverPlate(b.button, buttonOffMask);
        b.button.SetImage(buttonOn, buttonOnMask, 2, 0, 50, 0);
    }
    AddAccelerator(kPxlKeyEnter, kOkId);
    AddAccelerator(kPxlKeyEscape, kCancelId);
    // The first row that can be chosen starts chosen.
    for (int i = 0; i < count; ++i)
        if (rows[i].Enabled()) {
            Choose(i);
            break;
        }
    if (chosen < 0)
        okButton.Enable(false, false);
    Invalidate(false);
    return true;
}

void CSaveSlotDialog::PaintWindow(CPxlDrawContext& ctx)
{
    if (background.Created())
        ctx.DrawBitmap(CRectangulo(0, 0, kSaveSlotDialogWidth, kSaveSlotDialogHeight), background, CPunto(kPictureLeft, kPictureTop), 256);
    ctx.SetColorFG(kWhite);
    ctx.SetFont(kCaptionFont);
    ctx.Text(saving ? "SAVE GAME" : "LOAD GAME", kTitleBox, 256, 0);
    ctx.SetColorFG(kBlack);
    const int top = kRowTop - 14;
    for (const Column& c : kColumns)
        ctx.Text(c.caption, CRectangulo(kRowLeft + c.left, top, kRowLeft + c.right, top + 12), 256, 0);
}

void CSaveSlotDialog::Choose(int row)
{
    if (row < 0 || row >= static_cast<int>(entries.size()) || !rows[row].Enabled())
        return;
    if (chosen >= 0) {
        rows[chosen].marked = false;
        rows[chosen].Invalidate(false);
    }
    chosen = row;
    rows[row].marked = true;
    rows[row].Invalidate(false);
    okButton.EnableIfNecessary(true);
}

void CSaveSlotDialog::ClearChoice()
{
    if (chosen >= 0) {
        rows[chosen].marked = false;
        rows[chosen].Invalidate(false);
    }
    chosen = -1;
    okButton.EnableIfNecessary(false);
}

void CSaveSlotDialog::PxlEvMouseLDown(CPunto point, uint16_t keys)
{
    // A row that cannot be chosen lets the click through to the list: OK
    // must not go on to load the row chosen before.
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        const CRectangulo& r = rows[i].rect;
        if (!rows[i].Enabled() && point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom)
            ClearChoice();
    }
    CPxlDialog::PxlEvMouseLDown(point, keys);
}

void CSaveSlotDialog::PxlEvKeyDown(uint16_t key, uint16_t repeat, uint16_t virtualKey)
{
    const uint8_t scan = static_cast<uint8_t>(key & 0xFF);
    if (scan != kScanUp && scan != kScanDown)
        return CPxlDialog::PxlEvKeyDown(key, repeat, virtualKey);
    // The next row that can be chosen, past free ones in the load list.
    const int step = scan == kScanUp ? -1 : 1;
    for (int i = chosen + step; i >= 0 && i < static_cast<int>(entries.size()); i += step)
        if (rows[i].Enabled()) {
            Choose(i);
            break;
        }
}

int CSaveSlotDialog::OnRow(CPxlWindow& control)
{
    Choose(static_cast<int>(control.CtlId() - kFirstRowId));
    return 1;
}

int CSaveSlotDialog::OnRowDouble(CPxlWindow& control)
{
    Choose(static_cast<int>(control.CtlId() - kFirstRowId));
    return OnOk(control);
}

int CSaveSlotDialog::OnOk(CPxlWindow&)
{
    if (chosen < 0)
        return 1;
    const CSaveSlotEntry& e = entries[static_cast<size_t>(chosen)];
    if (saving && Used(e)) {
        char text[96];
        std::snprintf(text, sizeof text, "Do you want to save over the game in slot %d?", e.slot);
        if (ShowMessage(kGameTitle, text, kYesOrNo, 0, 0) != kMessageYes)
            return 1;
    }
    EndModal(kFirstResult + static_cast<uint32_t>(e.slot));
    return 1;
}

int CSaveSlotDialog::OnCancel(CPxlWindow&)
{
    EndModal(kCancelled);
    return 1;
}

int RunSaveSlotDialog(CPxlWindow* parent, bool saving)
{
    CSaveSlotDialog dialog;
    if (!dialog.Create(parent, saving))
        return -1;
    // A scripted run's log marks the list, for the pictures taken of it.
    plat::RunLogLine(saving ? "slot list save" : "slot list load");
    const uint32_t result = dialog.RunModal(0);
    dialog.Close();
    const uint32_t first = CSaveSlotDialog::kFirstResult;
    return result >= first && result <= first + kSaveSlots ? static_cast<int>(result - first) : -1;
}

// ---- saving ---------------------------------------------------------------------------------------

void SaveGameThroughSlotList(CPxlWindow* parent)
{
    const CCareer* career = CCareer::Running();
    if (!career)
        return;
    const int slot = RunSaveSlotDialog(parent, true);
    if (slot < 0)
        return;
    std::string error;
    // Inside a turn the message says which of the turn's changes the file keeps.
    const std::string note = career->InDay() ? turnlog::SavedTurnNote() : std::string();
    if (SaveCareer(*career, SaveSlotFileName(slot).c_str(), error))
        ShowMessage(kGameTitle, note.empty() ? "The game has been saved." : note.c_str(), kOkBox, 0, 0);
    else
        ShowMessage(kGameTitle, ("The game could not be saved.\n" + error).c_str(), kOkBox, 0, 0);
}

namespace {
bool gWeeklyFailureShown = false;
}

void ForgetWeeklySaveFailure() { gWeeklyFailureShown = false; }

bool WeeklySave(const CCareer& career)
{
    std::string error;
    if (SaveCareer(career, SaveSlotFileName(kWeeklySaveSlot).c_str(), error)) {
        gWeeklyFailureShown = false;
        return true;
    }
    if (!gWeeklyFailureShown) {
        gWeeklyFailureShown = true;
        ShowMessage(kGameTitle, ("The weekly save failed.\n" + error).c_str(), kOkBox, 0, 0);
    }
    return false;
}
