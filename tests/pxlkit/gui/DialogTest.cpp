/*
 * Checks how a dialog finds handlers through its message maps, turns typed keys into clicks,
 * manages control groups and saves screenshots. CallMap asks the virtual accessor for the most
 * derived map and follows the links towards the base. Counting overrides that accessor, so a test
 * can tell a real search from an answer cached in the control. Controls made by Button are
 * allocated on the heap and handed to a group of the dialog, and the handlers log their names in
 * calls to show which one ran.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../support/TempDir.h"
#include "WindowFixture.h"
#include "pxlkit/core/PxlFile.h"

namespace {

// A base screen with a click handler for ids 10-19 and a derived one that
// hides it for id 12; both count how often their map is asked for.
class BaseScreen : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    int OnBaseClick(CPxlWindow& w) {
        calls.push_back("base" + std::to_string(w.CtlId()));
        return 1;
    }
    int OnDoubleClick(CPxlWindow&) {
        calls.push_back("double");
        return 1;
    }
    std::vector<std::string> calls;
    // Mutable because the accessor that counts in it is const.
    mutable int mapLookups = 0;
};

class DerivedScreen : public BaseScreen {
    PXLW_DECLARE_MSGMAP();

public:
    int OnDerivedClick(CPxlWindow& w) {
        calls.push_back("derived" + std::to_string(w.CtlId()));
        return 1;
    }
    int OnFirstOfTwo(CPxlWindow&) {
        calls.push_back("first");
        return 1;
    }
    int OnSecondOfTwo(CPxlWindow&) {
        calls.push_back("second");
        return 1;
    }
};

} // namespace

const PXLW_MSGENTRY BaseScreen::pxlwMsgEntry[] = {
    {kNcClick, 10, 19, PxlwOn(&BaseScreen::OnBaseClick)},
    {kNcDblClick, 10, 19, PxlwOn(&BaseScreen::OnDoubleClick)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP BaseScreen::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, BaseScreen::pxlwMsgEntry};

// Id ranges include both ends and rows are tried in order. Id 30 fits the last two rows and gets
// the earlier one, while id 13 fits none here and falls through to the base range 10 to 19.
const PXLW_MSGENTRY DerivedScreen::pxlwMsgEntry[] = {
    {kNcClick, 12, 12, PxlwOn(&DerivedScreen::OnDerivedClick)},
    {kNcClick, 30, 39, PxlwOn(&DerivedScreen::OnFirstOfTwo)},
    {kNcClick, 30, 30, PxlwOn(&DerivedScreen::OnSecondOfTwo)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP DerivedScreen::pxlwMsgMap = {&BaseScreen::pxlwMsgMap, DerivedScreen::pxlwMsgEntry};

namespace {

// Counts the searches of the map chain through the entry point the dialog
// uses (the virtual map accessor).
class Counting : public DerivedScreen {
protected:
    // Counts one per search, not one per map visited, since the rest of the chain is reached
    // through the links inside the maps.
    const PXLW_MSGMAP* GetPxlWMsgMap() const override {
        ++mapLookups;
        return DerivedScreen::GetPxlWMsgMap();
    }
};

class DialogTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        dialog.Create(main, CRectangulo(100, 100, 500, 400), "", 0, 0, CColor(0u), CColor(0u));
    }
    void TearDown() override {
        dialog.Close();
        WindowFixture::TearDown();
    }
    // The group takes the control over and deletes it when it is closed, so callers keep only a
    // reference and must not delete it.
    CPxlWindow& Button(uint32_t id, uint32_t style = 0) {
        auto* b = new CPxlWindow;
        b->Create(&dialog, CRectangulo(0, 0, 20, 20), "", style, id, CColor(0u), CColor(0u));
        dialog.AddCtrlToGroup(b, 0);
        return *b;
    }
    Counting dialog;
};

} // namespace

TEST_F(DialogTest, UnhandledCodeIsSearchedOnceThenAnsweredFromTheCache) {
    CPxlWindow& button = Button(50);
    EXPECT_EQ(dialog.CallMap(kNcClick, button), 0);
    EXPECT_EQ(dialog.mapLookups, 1);
    // The cache sits in the control, one entry per code. The value -1 records that a search found
    // nothing, which lets the next call return 0 without asking for the map.
    EXPECT_EQ(button.handlerState[kNcClick], -1);
    EXPECT_EQ(dialog.CallMap(kNcClick, button), 0);
    EXPECT_EQ(dialog.mapLookups, 1);
}

TEST_F(DialogTest, FoundHandlerAnswersOneFirstAndLater) {
    CPxlWindow& button = Button(11);
    EXPECT_EQ(dialog.CallMap(kNcDblClick, button), 1);
    EXPECT_EQ(dialog.CallMap(kNcDblClick, button), 1);
    // The handler belongs to the base map, yet one accessor call is enough to find it, and the
    // second notification needs none.
    EXPECT_EQ(dialog.mapLookups, 1);
    EXPECT_EQ(dialog.calls, (std::vector<std::string>{"double", "double"}));
}

TEST_F(DialogTest, DerivedEntryHidesTheBaseAndTheFirstEntryWins) {
    dialog.CallMap(kNcClick, Button(12));
    dialog.CallMap(kNcClick, Button(13));
    dialog.CallMap(kNcClick, Button(30));
    EXPECT_EQ(dialog.calls, (std::vector<std::string>{"derived12", "base13", "first"}));
}

TEST_F(DialogTest, AcceleratorsAreUpperCasedSortedAndKeptOnce) {
    dialog.AddAccelerator('a', 10);
    // The same key after upper-casing: the first entry stays with id 10 and this one is dropped.
    dialog.AddAccelerator('A', 20);
    dialog.AddAccelerator('C', 30);
    // Added after C but listed before it, because the list is kept sorted by key.
    dialog.AddAccelerator('B', 30);
    const CLista<CPxlAccelerator>& list = dialog.Accelerators();
    ASSERT_EQ(list.count, 3);
    EXPECT_EQ(list.items[0].key, uint32_t('A'));
    EXPECT_EQ(list.items[0].id, 10u);
    EXPECT_EQ(list.items[1].key, uint32_t('B'));
    EXPECT_EQ(dialog.AcceleratorAsc(30, false), 'B');  // the key that sorts first
    EXPECT_EQ(dialog.AcceleratorId('c', false), 30u);
    dialog.RemoveAccelerator('b');
    EXPECT_EQ(list.count, 2);
}

TEST_F(DialogTest, TypedKeysClickEnabledControls) {
    Button(12);
    CPxlWindow& off = Button(13, kWsDisabled);
    (void)off;
    const CPxlAccelerator table[] = {{'x', 12}, {'Z', 13}, {0, 0}};
    // A table is taken over as written up to its zero row, whereas AddAccelerator upper-cases its
    // key. That is why 'q' below finds its entry and 'x' does not.
    dialog.AddAccelerators(table);
    dialog.AddAccelerator('q', 12);
    EXPECT_FALSE(dialog.CheckAccelerators('x', false));  // stored lower-case: never found
    EXPECT_FALSE(dialog.CheckAccelerators('z', false));  // its control is disabled
    // A typed character goes through the same accelerator check and ends as a click on control 12,
    // which the derived handler answers.
    dialog.PxlEvChar('q', 1);
    EXPECT_EQ(dialog.calls, (std::vector<std::string>{"derived12"}));
}

TEST_F(DialogTest, TheModalDialogChecksTheDialogsBelowIt) {
    CPxlDialog inner;
    inner.Create(&dialog, CRectangulo(0, 0, 50, 50), "", 0, 0, CColor(0u), CColor(0u));
    auto* b = new CPxlWindow;
    b->Create(&inner, CRectangulo(0, 0, 10, 10), "", 0, 15, CColor(0u), CColor(0u));
    inner.AddCtrlToGroup(b, 1);
    inner.AddAccelerator('k', 15);
    // With false only the dialog's own accelerators count. With true the search goes on into its
    // child dialogs and clicks the control there.
    EXPECT_FALSE(dialog.CheckAccelerators('k', false));
    EXPECT_EQ(dialog.AcceleratorId('k', true), 15u);
    EXPECT_TRUE(dialog.CheckAccelerators('k', true));
    inner.Close();
}

TEST_F(DialogTest, GroupsGrowOnDemandAndDeleteTheirWindows) {
    CPxlDialog d;
    d.Create(main, CRectangulo(0, 0, 10, 10), "", 0, 0, CColor(0u), CColor(0u));
    auto* w = new CPxlWindow;
    w->Create(&d, CRectangulo(0, 0, 5, 5), "", 0, 1, CColor(0u), CColor(0u));
    d.AddCtrlToGroup(w, 3);
    // Using group 3 creates groups 0 to 3, so the count is 4 and the lower ones are empty.
    EXPECT_EQ(d.GroupCount(), 4);
    EXPECT_EQ(d.GroupSize(0), 0);
    // A group number past the last one is accepted and changes nothing.
    d.CloseCtrlGroup(7);
    d.CloseCtrlGroup(3);
    EXPECT_EQ(d.GroupSize(3), 0);
    EXPECT_EQ(d.FirstChild(), nullptr);  // deleted, hence closed
}

TEST_F(DialogTest, ScreenshotTakesTheFirstFreeName) {
    {
        TempWorkDir dir;
        CPxlFile::InitFiles();
        TempWorkDir::Write("screen00.bmp", "x");
        TempWorkDir::Write("screen01.bmp", "x");
        // Both entries of the shared keyboard map have to be set for the key to take a screenshot.
        // They are cleared again below, which also keeps them from leaking into other tests.
        CPxlWindow::keyboardMap[0x1D] = 1;
        CPxlWindow::keyboardMap[0x36] = 1;
        main->PxlEvKeyDown(0x152, 1, 0x2D);
        CPxlWindow::keyboardMap[0x1D] = CPxlWindow::keyboardMap[0x36] = 0;
        main->PxlEvKeyDown(0x152, 1, 0x2D);  // without the modifiers: nothing
        CPxlFile::EndFiles();
        EXPECT_TRUE(std::filesystem::exists("screen02.bmp"));
        EXPECT_FALSE(std::filesystem::exists("screen03.bmp"));
        // A BMP file starts with 14 bytes of file header and 40 of info header, so more than 54
        // bytes means that pixel data follows.
        EXPECT_GT(std::filesystem::file_size("screen02.bmp"), 54u);
    }
}
