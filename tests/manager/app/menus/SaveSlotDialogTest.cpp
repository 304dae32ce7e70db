#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "manager/app/WindowPaint.h"
#include "manager/app/frame/ScreenFrameFixture.h"
#include "manager/app/menus/MainMenuScreen.h"
#include "manager/app/menus/SaveSlotDialog.h"

namespace {

constexpr uint16_t kKeyDown = 0x150, kKeyUp = 0x148;

void PutFile(const char* name, const std::string& bytes)
{
    std::filesystem::create_directories("save");
    std::ofstream(name, std::ios::binary) << bytes;
}

// A file that is no saved game at all, and one that starts like one and
// breaks off.
void PutDamagedSlots()
{
    PutFile("save/slot02.sav", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    PutFile("save/slot05.sav", "VALDORIA SAVE");
}

class SaveSlots : public ScreenFrameFixture {
protected:
    void SetUp() override
    {
        ScreenFrameFixture::SetUp();
        SetScreenCreator(20030, nullptr);
        RemoveSaves();
    }
    void TearDown() override
    {
        RemoveSaves();
        ScreenFrameFixture::TearDown();
    }
    // The suite shares one world folder.
    static void RemoveSaves()
    {
        for (int slot = kWeeklySaveSlot; slot <= kSaveSlots; ++slot) {
            std::string name = SaveSlotFileName(slot);
            std::replace(name.begin(), name.end(), '\\', '/');
            std::filesystem::remove(name);
        }
    }
    CMainMenuScreen* OpenMenu()
    {
        return static_cast<CMainMenuScreen*>(main->CreateScreen(kScreenMainMenu, nullptr, 0));
    }
};

TEST_F(SaveSlots, TheListReadsEachSlotsHeaderAndNamesFreeAndDamagedOnes)
{
    EXPECT_FALSE(AnySavedGame());
    PutDamagedSlots();
    EXPECT_TRUE(AnySavedGame());
    std::vector<CSaveSlotEntry> slots = ListSaveSlots(true);
    // No weekly save: no row for it.
    ASSERT_EQ(slots.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        const CSaveSlotEntry& e = slots[static_cast<size_t>(i)];
        EXPECT_EQ(e.slot, i + 1);
        const bool damaged = e.slot == 2 || e.slot == 5;
        EXPECT_EQ(e.state, damaged ? CSaveSlotEntry::EState::kDamaged : CSaveSlotEntry::EState::kEmpty) << e.slot;
        EXPECT_EQ(e.error.empty(), !damaged) << e.slot;
        EXPECT_EQ(SaveSlotTexts(e).manager, damaged ? "DAMAGED" : "EMPTY");
        EXPECT_EQ(SaveSlotTexts(e).number, std::to_string(e.slot));
    }
    // The weekly save leads the load list, and only the load list.
    PutFile("save/weekly.sav", "");
    slots = ListSaveSlots(true);
    ASSERT_EQ(slots.size(), 11u);
    EXPECT_EQ(slots[0].slot, kWeeklySaveSlot);
    EXPECT_EQ(SaveSlotTexts(slots[0]).number, "W");
    EXPECT_EQ(slots[0].state, CSaveSlotEntry::EState::kDamaged);
    EXPECT_EQ(ListSaveSlots(false).size(), 10u);
}

// The columns of the first ink of a row's text, by column: the first inked
// x at or past `from` and before `to`, or -1.
int FirstInk(CPxlDrawContext& ctx, int from, int to)
{
    for (int x = from; x < to; ++x)
        for (int y = 0; y < ctx.Height(); ++y)
            if (PixelAt(ctx, x, y) != 0xFFFFFF)
                return x;
    return -1;
}

// A row's texts start at their columns' left edges: EMPTY under MANAGER,
// the club's name at the CLUB column's left line.
TEST_F(SaveSlots, ARowWritesEachTextFromItsColumnsLeftEdge)
{
    struct Case {
        CSaveSlotTexts texts;
        int from, to;  // the column the second text must start in
    };
    const Case cases[] = {
        {{"1", "EMPTY", "", "", ""}, 31, 37},
        {{"2", "Ada Lindqvist", "Arden", "01-08-1999", "01-08-1999 10:00"}, 145, 151},
    };
    for (const Case& c : cases) {
        CSaveSlotRow row;
        ASSERT_TRUE(row.Create(main, CRectangulo(0, 0, 483, 17), "", 0x800, 7000, CColor(0, 0, 0), CColor(0, 0, 0)));
        row.texts = c.texts;
        CPxlDrawContext ctx;
        PaintAlone(row, ctx);
        const int start = c.texts.club.empty() ? 28 : 142;
        EXPECT_GE(FirstInk(ctx, start, c.to), c.from) << c.texts.manager;
        EXPECT_NE(FirstInk(ctx, start, c.to), -1) << c.texts.manager << ": nothing at the column's left";
    }
}

// LOAD with nothing saved: the box says so and the main menu stays.
TEST_F(SaveSlots, LoadWithNoSavedGameShowsTheBoxAndTheMenuStays)
{
    CMainMenuScreen* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> modals;
    const uint32_t result = RunScript(*menu, {
                                                 [&](CPxlWindow&) { Click(menu->loadButton); },
                                                 [&](CPxlWindow& box) {
                                                     modals.push_back(dynamic_cast<CSaveSlotDialog*>(&box) ? "list"
                                                                      : &box == menu                        ? "menu"
                                                                                                            : "box");
                                                     box.EndModal(1);
                                                 },
                                                 [&](CPxlWindow& now) {
                                                     modals.push_back(&now == menu ? "menu" : "other");
                                                     Click(menu->quitButton);
                                                 },
                                             });
    EXPECT_EQ(modals, (std::vector<std::string>{"box", "menu"}));
    EXPECT_EQ(result, 20027u);
    delete menu;
}

// LOAD with a damaged and a foreign file: both say DAMAGED, free slots
// cannot be chosen, the keys move over them; choosing one shows why it does
// not load and the main menu stays.
TEST_F(SaveSlots, ADamagedSlotShowsWhyAndTheMainMenuStays)
{
    PutDamagedSlots();
    CMainMenuScreen* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    std::vector<int> chosen;
    std::vector<std::string> rows;
    bool boxOverMenu = false;
    const uint32_t result = RunScript(
        *menu, {
                   [&](CPxlWindow&) { Click(menu->loadButton); },
                   [&](CPxlWindow& modal) {
                       auto* list = dynamic_cast<CSaveSlotDialog*>(&modal);
                       ASSERT_NE(list, nullptr);
                       for (const CSaveSlotEntry& e : list->Entries()) {
                           const CSaveSlotRow& row = list->rows[&e - list->Entries().data()];
                           rows.push_back(row.texts.manager + (row.Enabled() ? "" : " off"));
                       }
                       chosen.push_back(list->Entries()[static_cast<size_t>(list->Chosen())].slot);
                       list->PxlEvKeyDown(kKeyDown, 1, 0x28);
                       chosen.push_back(list->Entries()[static_cast<size_t>(list->Chosen())].slot);
                       list->PxlEvKeyDown(kKeyDown, 1, 0x28);
                       chosen.push_back(list->Entries()[static_cast<size_t>(list->Chosen())].slot);
                       list->PxlEvKeyDown(kKeyUp, 1, 0x26);
                       chosen.push_back(list->Entries()[static_cast<size_t>(list->Chosen())].slot);
                       // Enter is OK.
                       list->PxlEvChar(13, 1);
                   },
                   [&](CPxlWindow& box) {
                       boxOverMenu = dynamic_cast<CSaveSlotDialog*>(&box) == nullptr && &box != menu;
                       box.EndModal(1);
                   },
                   [&](CPxlWindow&) { Click(menu->quitButton); },
               });
    EXPECT_EQ(result, 20027u);
    EXPECT_EQ(chosen, (std::vector<int>{2, 5, 5, 2}));
    std::vector<std::string> expected(10, "EMPTY off");
    expected[1] = expected[4] = "DAMAGED";
    EXPECT_EQ(rows, expected);
    EXPECT_TRUE(boxOverMenu);
    delete menu;
}

// LOAD: a click on a free row, through the main window as the pointer
// gives it, leaves no row chosen and OK disabled; neither OK nor Enter then
// loads the row chosen before. A used row chosen again enables OK.
TEST_F(SaveSlots, AClickOnAFreeRowLeavesNothingChosenToLoad)
{
    PutDamagedSlots();
    CMainMenuScreen* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    const auto clickAt = [this](const CPxlWindow& row) {
        const CRectangulo at = row.AbsRect();
        const CPunto middle((at.left + at.right) / 2, (at.top + at.bottom) / 2);
        main->OnMouseMove(0, middle);
        main->DoLButtonDown(middle, kMkLButton);
        main->DoLButtonUp(middle, 0);
    };
    std::vector<std::string> seen;
    const uint32_t result = RunScript(
        *menu, {
                   [&](CPxlWindow&) { Click(menu->loadButton); },
                   [&](CPxlWindow& modal) {
                       auto* list = dynamic_cast<CSaveSlotDialog*>(&modal);
                       ASSERT_NE(list, nullptr);
                       ASSERT_EQ(list->Chosen(), 1);
                       ASSERT_FALSE(list->rows[0].Enabled());
                       clickAt(list->rows[0]);
                       EXPECT_EQ(list->Chosen(), -1);
                       EXPECT_FALSE(list->rows[1].marked);
                       EXPECT_FALSE(list->okButton.Enabled());
                       Click(list->okButton);
                       list->PxlEvChar(13, 1);
                   },
                   [&](CPxlWindow& modal) {
                       // Still the list, no box over it.
                       auto* list = dynamic_cast<CSaveSlotDialog*>(&modal);
                       seen.push_back(list ? "list" : "box");
                       if (!list) {
                           modal.EndModal(1);
                           return;
                       }
                       clickAt(list->rows[4]);
                       EXPECT_EQ(list->Chosen(), 4);
                       EXPECT_TRUE(list->okButton.Enabled());
                       list->PxlEvChar(27, 1);
                   },
                   [&](CPxlWindow& now) {
                       seen.push_back(&now == menu ? "menu" : "other");
                       Click(menu->quitButton);
                   },
               });
    EXPECT_EQ(result, 20027u);
    EXPECT_EQ(seen, (std::vector<std::string>{"list", "menu"}));
    delete menu;
}

// Saving: every slot can be chosen; a used one asks first, No keeps the
// list, Yes answers the slot; Escape cancels.
TEST_F(SaveSlots, SavingOverAUsedSlotAsksFirst)
{
    PutDamagedSlots();
    struct Case {
        std::vector<uint32_t> answers;  // to the question, in turn
        int result;
    };
    for (const Case& c : {Case{{4, 2}, 2}, Case{{4}, -1}}) {
        size_t asked = 0;
        int result = 0;
        RunScriptOver(*main,
                      {
                          [&](CPxlWindow& modal) {
                              auto* list = dynamic_cast<CSaveSlotDialog*>(&modal);
                              ASSERT_NE(list, nullptr);
                              EXPECT_EQ(list->Chosen(), 0);
                              for (int i = 0; i < kSaveSlots; ++i)
                                  EXPECT_TRUE(list->rows[i].Enabled());
                              list->PxlEvKeyDown(kKeyDown, 1, 0x28);
                              Click(list->okButton);
                          },
                          [&](CPxlWindow& box) {
                              ++asked;
                              box.EndModal(c.answers[0]);
                          },
                          [&](CPxlWindow& modal) {
                              if (c.answers.size() == 1) {
                                  // Still the list: Escape leaves it.
                                  ASSERT_NE(dynamic_cast<CSaveSlotDialog*>(&modal), nullptr);
                                  static_cast<CPxlDialog&>(modal).PxlEvChar(27, 1);
                                  return;
                              }
                              Click(static_cast<CSaveSlotDialog&>(modal).okButton);
                          },
                          [&](CPxlWindow& box) {
                              ++asked;
                              box.EndModal(c.answers[1]);
                          },
                      },
                      [&] {
                          result = RunSaveSlotDialog(main, true);
                          return 0u;
                      });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(asked, c.answers.size());
    }
}

} // namespace
