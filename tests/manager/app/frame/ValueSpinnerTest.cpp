/*
 * Checks CValueSpinner, a number field that stores an amount in one unit and lets the user edit it
 * in another. On gaining the focus it converts the stored value to whole pounds at 200 pesetas
 * each, and on losing it reads the text back, converts it and applies the range. Until then the
 * value member holds pounds, so what a test reads from it depends on the focus. Keys are sent
 * straight to the event handlers, with a repaint after each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "manager/app/playerlist/ListFixture.h"
#include "manager/app/frame/ValueSpinner.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"

namespace {

enum : uint16_t { kHome = 0x47, kLeft = 0x4B, kEnd = 0x4F, kDelete = 0x53 };

class ValueSpinnerTest : public ListFixture {
protected:
    void SetUp() override
    {
        ListFixture::SetUp();
        ASSERT_TRUE(spinner.Create(&dialog, CRectangulo(100, 100, 180, 116), "", 0, 700, CColor(0u), CColor(0u)));
        spinner.SetFont("helneb9");
        // Tests assign a stored amount first and focus later. The conversion to pounds comes with
        // gaining the focus, so the field has to start without it.
        Leave(); // a new window takes the focus
    }
    void TearDown() override
    {
        spinner.Close();
        ListFixture::TearDown();
    }
    // Focuses the field and paints it, as the screen shows it.
    void Focus()
    {
        ASSERT_TRUE(spinner.SetKeyboardFocus());
        Repaint();
    }
    void Leave() { ASSERT_TRUE(dialog.SetKeyboardFocus()); }
    void Repaint()
    {
        CPxlDrawContext ctx;
        Paint(spinner, ctx);
    }
    void Type(const char* keys)
    {
        for (const char* c = keys; *c; ++c) {
            spinner.PxlEvChar(static_cast<uint8_t>(*c), 1);
            Repaint();
        }
    }
    void Press(uint16_t scan)
    {
        spinner.PxlEvKeyDown(scan, 1, 0);
        Repaint();
    }

    CValueSpinner spinner;
};

TEST_F(ValueSpinnerTest, FocusShowsWholePoundsAndLeavingReadsThemBack)
{
    struct Case {
        uint32_t mode;
        double value;
        const char* focused;
        double left;
    };
    // 1234567 / 200 is 6172.835, shown as 6172, and 6172 * 200 leaves 1234400: visiting the field
    // drops the fraction. In millions, 3 is 3000000 / 200 = 15000 pounds and returns unchanged.
    // Mode 0 does not convert but still cuts 42.75 to 42.
    const Case cases[] = {
        {CValueSpinner::kSignedPesetas, 1234567, "6172", 1234400},
        {CValueSpinner::kPesetas, 1234567, "6172", 1234400},
        {CValueSpinner::kMillions, 3, "15000", 3},
        {0, 42.75, "42", 42},
    };
    for (const Case& c : cases) {
        spinner.SetRange(0, 100000000);
        // SetValue chooses the unit mode; the amount itself goes into the value member.
        spinner.SetValue(c.mode);
        spinner.value = c.value;
        Focus();
        EXPECT_STREQ(spinner.GetText(), c.focused) << c.mode;
        Leave();
        EXPECT_DOUBLE_EQ(spinner.value, c.left) << c.mode;
        EXPECT_EQ(spinner.state, CValueSpinner::kUnfocused);
    }
}

TEST_F(ValueSpinnerTest, WithoutTheFocusTheFieldShowsMoney)
{
    optEuro = 0;
    spinner.value = 1234567;
    Repaint();
    char expected[kFormatBufferSize];
    EXPECT_STREQ(spinner.GetText(), FormatMoneySigned(expected, 1234567));
    spinner.SetValue(0);
    Repaint();
    EXPECT_STREQ(spinner.GetText(), "1234567");
}

TEST_F(ValueSpinnerTest, TypedValuesAreKeptWithinTheRange)
{
    struct Case {
        const char* typed;
        double left;
    };
    // The range is in stored pesetas, so it allows 2500 to 10000 pounds. Typing 1 means 200
    // pesetas and rises to 500000, 99999 falls to 2000000, and 5000 lies inside and becomes
    // 1000000.
    const Case cases[] = {{"1", 500000}, {"99999", 2000000}, {"5000", 1000000}};
    for (const Case& c : cases) {
        spinner.SetRange(500000, 2000000);
        spinner.value = 1234567;
        Focus();
        Press(kEnd);
        Type("\b\b\b\b");
        EXPECT_STREQ(spinner.GetText(), "0"); // the emptied field shows the value read from it
        Press(kEnd);
        Type(c.typed);
        Leave();
        EXPECT_DOUBLE_EQ(spinner.value, c.left) << c.typed;
    }
}

TEST_F(ValueSpinnerTest, ADigitIntoAFullFieldIsIgnored)
{
    spinner.SetRange(0, 100000000);
    spinner.value = 1234567;
    spinner.SetMaxDigits(4);
    Focus();
    Press(kEnd);
    Type("5");
    EXPECT_STREQ(spinner.GetText(), "6172");
    // The fraction survives because the refused digit does not make the field read its text again;
    // that would leave 6172.
    EXPECT_NEAR(spinner.value, 6172.835, 1e-6);
}

TEST_F(ValueSpinnerTest, DeleteKeepsTheValueUntilTheNextDigitBackspaceOrFocusLoss)
{
    struct Case {
        const char* what;
        std::function<void()> then;
        double left;
    };
    // End, Left and Delete turn 6172 into 617 with the caret at the end. A 9 then gives 6179 and a
    // backspace 61, and both update the value at once. With no further key, only leaving reads the
    // 617.
    const std::vector<Case> cases = {
        {"focus loss", [] {}, 617 * 200.0},
        {"a digit", [this] { Type("9"); }, 6179 * 200.0},
        {"backspace", [this] { Type("\b"); }, 61 * 200.0},
    };
    for (const Case& c : cases) {
        spinner.SetRange(0, 100000000);
        spinner.value = 1234567;
        Focus();
        Press(kEnd);
        Press(kLeft);
        Press(kDelete);
        EXPECT_STREQ(spinner.GetText(), "617") << c.what;
        EXPECT_NEAR(spinner.value, 6172.835, 1e-6) << c.what;
        c.then();
        if (c.left != 617 * 200.0) {
            EXPECT_DOUBLE_EQ(spinner.value, c.left / 200) << c.what;
        }
        Leave();
        EXPECT_DOUBLE_EQ(spinner.value, c.left) << c.what;
    }
}

TEST_F(ValueSpinnerTest, ReturnHandsTheFocusToTheParentAndCommits)
{
    spinner.SetRange(0, 100000000);
    spinner.value = 1234567;
    Focus();
    Press(kHome);
    Type("1\r");
    EXPECT_TRUE(dialog.HaveKeyboardFocus());
    // Home puts the 1 in front of 6172, and the return commits 16172 pounds.
    EXPECT_DOUBLE_EQ(spinner.value, 16172 * 200.0);
}

TEST_F(ValueSpinnerTest, ALongNumberScrollsToKeepTheCaretInside)
{
    spinner.SetRange(0, 4000000000u);
    spinner.value = 0;
    spinner.SetMaxDigits(12);
    // Narrower than the twelve digits in the world's fonts.
    spinner.Move(CRectangulo(100, 100, 140, 116), 0);
    Focus();
    Type("123456789012");
    // A negative left edge means the text has moved out on the left to keep the caret visible.
    EXPECT_LT(spinner.textRect.left, 0);
    EXPECT_GE(spinner.caretRect.left, 0);
    EXPECT_LT(spinner.caretRect.left, spinner.Width());
    Press(kHome);
    EXPECT_EQ(spinner.caretRect.left, 0);
}

TEST_F(ValueSpinnerTest, TheCaretBlinksOnlyWhileFocused)
{
    spinner.value = 10;
    // This is longer than the 768 that change the caret's colour below, so a blink without the
    // focus would show.
    Run(800);
    EXPECT_EQ(spinner.state, CValueSpinner::kUnfocused);
    Focus();
    EXPECT_EQ(spinner.state, CValueSpinner::kCaretWhite);
    Run(768);
    EXPECT_EQ(spinner.state, CValueSpinner::kCaretBlack);
    Run(768);
    EXPECT_EQ(spinner.state, CValueSpinner::kCaretWhite);
}

} // namespace
