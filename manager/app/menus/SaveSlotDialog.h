#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "manager/app/frame/SharedPictures.h"
#include "manager/app/savegame/SavedGame.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Dialog.h"

class CCareer;

// What the slot list knows of one slot: read from the file's header alone.
struct CSaveSlotEntry {
    enum class EState { kEmpty, kDamaged, kGood };
    int slot = 0;  // 1-10, or kWeeklySaveSlot
    EState state = EState::kEmpty;
    CSaveHeader header;
    std::string error;  // why a damaged file does not read
};

// The ten slots in order, the weekly save first when withWeekly and its
// file is there.
std::vector<CSaveSlotEntry> ListSaveSlots(bool withWeekly);
// True when any slot or the weekly save holds a file (good or damaged).
bool AnySavedGame();

// The texts of a row: number, manager, club, career date, when written.
// A free slot says EMPTY, a file that does not read DAMAGED.
struct CSaveSlotTexts {
    std::string number, manager, club, date, written;
};
CSaveSlotTexts SaveSlotTexts(const CSaveSlotEntry& entry);

// A row of the list: the replay list's bar with the slot's texts in columns,
// each shortened to its column in the row's font.
class CSaveSlotRow : public CPxlButtonControl {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;

    CSaveSlotTexts texts;
    bool marked = false;  // the chosen row
};

// The slot list, for saving or loading, over the current screen: the rows,
// OK and CANCEL. Up and down move the choice, Enter is OK, Escape CANCEL; a
// double click chooses the row and OKs it. Saving over a used slot asks
// first. In the load list only used slots can be chosen: a click on a free
// one leaves no row chosen, and OK is disabled while none is.
class CSaveSlotDialog : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kFirstRowId = 350;
    static constexpr uint32_t kOkId = 1;
    static constexpr uint32_t kCancelId = 2;
    static constexpr int kMostRows = kSaveSlots + 1;
    // The modal result: the slot chosen plus this; anything else is a cancel
    // (a run ended with -1 would end the program).
    static constexpr uint32_t kFirstResult = 100;
    static constexpr uint32_t kCancelled = 0;

    // False when the dialog cannot be made.
    using CPxlDialog::Create;
    bool Create(CPxlWindow* parent, bool saving);
    void PaintWindow(CPxlDrawContext& ctx) override;
    void PxlEvKeyDown(uint16_t key, uint16_t repeat, uint16_t virtualKey) override;
    void PxlEvMouseLDown(CPunto point, uint16_t keys) override;

    int OnRow(CPxlWindow& control);
    int OnRowDouble(CPxlWindow& control);
    int OnOk(CPxlWindow& control);
    int OnCancel(CPxlWindow& control);

    // The row chosen, -1 for none.
    int Chosen() const { return chosen; }
    void Choose(int row);
    void ClearChoice();
    const std::vector<CSaveSlotEntry>& Entries() const { return entries; }

    bool saving = false;
    std::vector<CSaveSlotEntry> entries;
    int chosen = -1;
    CPxlSurface background;
    CListBars bars;
    CPxlSurface buttonOn, buttonOnMask, buttonOff, buttonOffMask;
    CSaveSlotRow rows[kMostRows];
    CPxlButtonControl okButton, cancelButton;
};

// Runs the slot list over the parent: the slot chosen (1-10, or
// kWeeklySaveSlot), or -1 when cancelled or when the list cannot be made.
int RunSaveSlotDialog(CPxlWindow* parent, bool saving);

// The SAVE GAME action: the slot list, the save, and the game's box saying
// that the game has been saved or why it has not. Nothing without a running
// career.
void SaveGameThroughSlotList(CPxlWindow* parent);

// The weekly save into "save\weekly.sav", without asking. A failure is shown
// once; later failures stay quiet until a weekly save succeeds again or the
// next career starts. False when it failed.
bool WeeklySave(const CCareer& career);
void ForgetWeeklySaveFailure();
