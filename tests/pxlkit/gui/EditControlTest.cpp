/*
 * Feeds characters and key codes straight to an edit control and checks its text, caret, limit and
 * scrolling. Listening counts the change notifications through its map and records the characters
 * that the control passes on instead of using. A test calls Make first. The initial text then sets
 * the limit, so a test that needs longer text raises it with SetTextLimit before typing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WindowFixture.h"
#include "pxlkit/gui/EditControl.h"
#include "support/TestFont.h"

namespace {

class Listening : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    int OnChange(CPxlWindow&) {
        ++changes;
        return 1;
    }
    void PxlEvChar(uint16_t c, uint16_t repeat) override {
        passed.push_back(c);
        CPxlDialog::PxlEvChar(c, repeat);
    }
    int changes = 0;
    std::vector<uint16_t> passed;
};

const PXLW_MSGENTRY Listening::pxlwMsgEntry[] = {
    {kNcTextChanged, 0, 0xFFFF, PxlwOn(&Listening::OnChange)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP Listening::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, Listening::pxlwMsgEntry};

class EditControlTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        dialog.Create(main, CRectangulo(0, 0, 400, 300), "", 0, 0, CColor(0u), CColor(0xC0C0C0u));
    }
    void TearDown() override {
        // The font can be a local of the test body, which is gone by now, so the pointer is
        // dropped before the dialog closes.
        edit.font = nullptr;
        dialog.Close();
        WindowFixture::TearDown();
    }
    void Make(const char* text, uint32_t style = 0x20) {
        // A failed assertion here leaves only Make, and the calling test runs on.
        ASSERT_EQ(edit.Create(&dialog, CRectangulo(10, 10, 110, 30), text, style, 1, CColor(0u), CColor(0xFFFFFFu)), 1);
    }
    Listening dialog;
    CPxlEditControl edit;
};

} // namespace

TEST_F(EditControlTest, TheLimitStartsAtTheInitialText) {
    EXPECT_EQ(edit.TextLimit(), 0);
    Make("abc");
    EXPECT_EQ(edit.TextLimit(), 3);
    EXPECT_EQ(edit.GetCursorPos(), 3);
    edit.PxlEvChar('d', 1);
    EXPECT_STREQ(edit.GetText(), "abc");
    EXPECT_EQ(dialog.passed, std::vector<uint16_t>{'d'});  // on to the dialog
    EXPECT_EQ(dialog.changes, 0);
}

TEST_F(EditControlTest, CharactersBackspaceAndDelete) {
    Make("abc");
    edit.SetTextLimit(10);
    edit.SetCursorPos(1);
    // Inserted at the caret between a and b, and the caret moves behind it, from 1 to 2.
    edit.PxlEvChar('X', 1);
    EXPECT_STREQ(edit.GetText(), "aXbc");
    EXPECT_EQ(edit.GetCursorPos(), 2);
    EXPECT_EQ(dialog.changes, 1);
    edit.SetCursorPos(0);
    edit.PxlEvChar(8, 1);  // Backspace at the start: nothing, no code
    EXPECT_STREQ(edit.GetText(), "aXbc");
    EXPECT_EQ(dialog.changes, 1);
    edit.PxlEvKeyDown(0, 1, 35);  // End
    edit.PxlEvKeyDown(0, 1, 46);  // Delete at the end: the text stays, the code comes
    EXPECT_STREQ(edit.GetText(), "aXbc");
    EXPECT_EQ(dialog.changes, 2);
    // The caret stands at 4, so this removes the c in front of it.
    edit.PxlEvChar(8, 1);
    EXPECT_STREQ(edit.GetText(), "aXb");
    edit.PxlEvChar(13, 1);  // not printable: passed on
    EXPECT_EQ(dialog.passed, std::vector<uint16_t>{13});
}

TEST_F(EditControlTest, SetTextCutsToTheLimit) {
    Make("ab");
    edit.SetText("abcdef", false);
    EXPECT_STREQ(edit.GetText(), "ab");
    EXPECT_EQ(edit.GetCursorPos(), 2);
}

TEST_F(EditControlTest, APasswordShowsAsterisksAndALongTextScrollsToTheCaret) {
    CPxlFontInfo font("test");
    testfont::Make(font);
    // The asterisk gets a width of its own, so three of them measure 15 pixels and cannot be
    // mistaken for the letters.
    font.widths[int{'*'}] = 5;
    Make("ABC", 0x20 | CPxlEditControl::kPassword);
    edit.font = &font;
    Update();
    EXPECT_EQ(edit.textBox.right - edit.textBox.left, 15);  // three asterisks
    edit.RemoveStyle(CPxlEditControl::kPassword);
    edit.SetTextLimit(40);
    edit.SetText("ABCABCABCABCABCABCABCABC", false);  // 24 x 6 = 144 pixels in 100
    Update();
    // The box is 100 pixels wide, so 144 - 100 = 44 pixels of text are scrolled off to the left.
    EXPECT_EQ(edit.caretRect.left, 99);  // the caret in the last column
    EXPECT_EQ(edit.textBox.right, 100);
}
