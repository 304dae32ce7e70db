/*
 * Sends pointer calls straight to buttons and checks their state, colours, bevel and the
 * notifications that reach the dialog. Each handler in Logging's map is an instance of On, which
 * notes its own code and then lets OnAny append that code with the sender's id, so heard keeps the
 * order of arrival. The buttons are children of that dialog, except in the painting test, which
 * places one on the main window and reads pixels from the back buffer.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "WindowFixture.h"
#include "pxlkit/gui/Control.h"

// Buttons and labels driven through the pointer entries the main window
// calls, with a dialog whose map logs every notification.
namespace {

class Logging : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    // Reads the code that On stored just before the call, so it has to be reached through On.
    int OnAny(CPxlWindow& w) {
        heard.emplace_back(code, w.CtlId());
        return 1;
    }
    // The map cannot see the code: one handler per code records it.
    template <uint32_t C>
    int On(CPxlWindow& w) {
        code = C;
        return OnAny(w);
    }
    int Count(uint32_t c) const {
        int n = 0;
        for (const auto& h : heard) n += h.first == c;
        return n;
    }
    std::vector<std::pair<uint32_t, uint32_t>> heard;
    uint32_t code = 0;
};

// Every row spans ids 0 to 0xFFFF, so each control is heard whatever its id. The zero row closes
// the table. There is no row for a double click, and the toggle test depends on that code staying
// unhandled.
const PXLW_MSGENTRY Logging::pxlwMsgEntry[] = {
    {kNcClick, 0, 0xFFFF, PxlwOn(&Logging::On<kNcClick>)},
    {kNcRClick, 0, 0xFFFF, PxlwOn(&Logging::On<kNcRClick>)},
    {kNcMouseIn, 0, 0xFFFF, PxlwOn(&Logging::On<kNcMouseIn>)},
    {kNcMouseOut, 0, 0xFFFF, PxlwOn(&Logging::On<kNcMouseOut>)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP Logging::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, Logging::pxlwMsgEntry};

class ControlsTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        dialog.Create(main, CRectangulo(0, 0, 400, 300), "", 0, 0, CColor(0u), CColor(0xC0C0C0u));
    }
    void TearDown() override {
        // The capture pointer is static and outlives a test. Clearing it keeps a button that was
        // left pressed from staying the target after it is gone.
        CPxlWindow::captureWindow = nullptr;
        dialog.Close();
        WindowFixture::TearDown();
    }
    // Each button is 40 by 20 pixels. Pointer positions are relative to the button, so (5, 5) lies
    // inside and (-20, 5) outside, wherever x puts it.
    void MakeButton(CPxlButtonControl& b, int x, uint32_t style, uint32_t id) {
        b.Create(&dialog, CRectangulo(x, 10, x + 40, 30), "", style, id, CColor(0u), CColor(0xC0C0C0u));
    }
    static void Click(CPxlWindow& w) {
        w.Pxl_OnLButtonDown(CPunto(5, 5), kMkLButton);
        w.Pxl_OnLButtonUp(CPunto(5, 5), 0);
    }

    Logging dialog;
};

} // namespace

TEST_F(ControlsTest, ColoursComeFromTheBackgroundAndText) {
    CPxlButtonControl b;
    MakeButton(b, 10, 0, 1);
    const struct {
        const CColor& colour;
        uint32_t grey;
    } cases[] = {{b.ColorShD(), 0},   {b.ColorShL(), 114}, {b.ColorBrD(), 223},       {b.ColorBrL(), 239},
                 {b.ColorHi(), 212},  {b.ColorHiTx(), 193}, {b.ColorCheckedTx(), 193}};
    // Multiplying by 0x010101 repeats the grey in all three channels: 223 is 0xDF and gives
    // 0xDFDFDF.
    for (const auto& c : cases) EXPECT_EQ(c.colour.Value(), c.grey * 0x010101u) << c.grey;
    // The value 0xFFFFFFFF as second colour leaves the highlighted text at the grey it had, 193.
    b.SetColorCheckedTx(CColor(1, 2, 3), CColor(0xFFFFFFFFu));
    EXPECT_EQ(b.ColorHiTx().Value(), 193 * 0x010101u);
}

TEST_F(ControlsTest, AReleaseAfterThePointerLeftDoesNotClick) {
    CPxlButtonControl b;
    MakeButton(b, 10, 0, 7);
    b.Pxl_OnMouseMove(CPunto(5, 5), 0);
    b.Pxl_OnLButtonDown(CPunto(5, 5), kMkLButton);
    EXPECT_TRUE(b.Pressed());
    b.Pxl_OnMouseMove(CPunto(-20, 5), kMkLButton);  // out, still captured
    EXPECT_FALSE(b.Selected());
    // Leaving the button has already dropped the selection, so this release sends no click, but it
    // still gives up the capture.
    b.Pxl_OnLButtonUp(CPunto(-20, 5), 0);
    EXPECT_EQ(dialog.Count(kNcClick), 0);
    EXPECT_FALSE(b.CapturingMouse());

    b.Pxl_OnMouseMove(CPunto(5, 5), 0);
    b.Pxl_OnLButtonDown(CPunto(5, 5), kMkLButton);
    b.Pxl_OnMouseMove(CPunto(-20, 5), kMkLButton);
    b.Pxl_OnMouseMove(CPunto(5, 5), kMkLButton);  // back in before the release
    EXPECT_TRUE(b.Selected());
    b.Pxl_OnLButtonUp(CPunto(5, 5), 0);
    EXPECT_EQ(dialog.Count(kNcClick), 1);
    // The pointer enters once in the first half and twice in the second, and leaves once in each,
    // which makes three entries and two exits.
    EXPECT_EQ(dialog.Count(kNcMouseIn), 3);
    EXPECT_EQ(dialog.Count(kNcMouseOut), 2);
}

TEST_F(ControlsTest, RadioGroupsRunFromTheirFirstButton) {
    CPxlButtonControl a, b, c, d;
    // The extra 0x10000 bit marks the start of a group: a, b and c form the first one, and d opens
    // the next.
    MakeButton(a, 10, 0x30000, 1);
    MakeButton(b, 60, 0x20000, 2);
    MakeButton(c, 110, 0x20000, 3);
    MakeButton(d, 160, 0x30000, 4);
    // Naming the CPxlControl version checks a and c together, so one group holds two checked
    // buttons and the click on b has to clear both.
    a.CPxlControl::SetCheck(true);
    c.CPxlControl::SetCheck(true);
    d.SetCheck(true);
    Click(b);
    EXPECT_TRUE(b.Checked());
    EXPECT_FALSE(a.Checked());
    EXPECT_FALSE(c.Checked());
    EXPECT_TRUE(d.Checked());
    // Only the clicked button notifies. Clearing a and c sends nothing.
    EXPECT_EQ(dialog.heard, (std::vector<std::pair<uint32_t, uint32_t>>{{kNcClick, 2}}));
    Click(b);  // checked already: nothing is sent
    EXPECT_TRUE(b.Checked());
    EXPECT_EQ(dialog.Count(kNcClick), 1);
    // With this style bit a click on a checked radio button unchecks it, and that click is sent.
    b.AddStyle(0x40000);
    Click(b);
    EXPECT_FALSE(b.Checked());
    EXPECT_EQ(dialog.Count(kNcClick), 2);
}

TEST_F(ControlsTest, ToggleAndUnhandledDoubleClick) {
    CPxlButtonControl t;
    MakeButton(t, 10, 0x10000, 9);
    Click(t);
    EXPECT_TRUE(t.Checked());
    // No code-2 entry: the double click presses again and its release clicks.
    t.Pxl_OnLButtonDblClk(CPunto(5, 5), kMkLButton);
    t.Pxl_OnLButtonUp(CPunto(5, 5), 0);
    EXPECT_FALSE(t.Checked());
    EXPECT_EQ(dialog.Count(kNcClick), 2);
}

TEST_F(ControlsTest, ADependentWindowClicksForItsOwner) {
    CPxlButtonControl owner, part;
    MakeButton(owner, 10, 0x200000, 11);  // hover colours: the owner shows the mouse
    MakeButton(part, 50, kWsDependent, 99);
    part.Pxl_OnMouseMove(CPunto(5, 5), 0);
    EXPECT_TRUE(owner.State(CPxlControl::kOver));
    EXPECT_TRUE(part.State(CPxlControl::kOver));  // the owner's state is copied on
    Click(part);
    part.Pxl_OnRButtonDown(CPunto(5, 5), 0);
    part.Pxl_OnRButtonUp(CPunto(5, 5), 0);
    // Id 99 does not appear: hover, left click and right click on the part all arrive under the
    // owner's id.
    EXPECT_EQ(dialog.heard, (std::vector<std::pair<uint32_t, uint32_t>>{
                                {kNcMouseIn, 11}, {kNcClick, 11}, {kNcRClick, 11}}));
}

TEST_F(ControlsTest, AFramedButtonPaintsItsBevelAndSinksWhenPressed) {
    CPxlButtonControl b;
    // Right and bottom edges are exclusive, so the button covers 100 to 159 across and 100 to 129
    // down. The point (158, 128) is therefore one pixel inside the far corner.
    b.Create(main, CRectangulo(100, 100, 160, 130), "", 0x80000, 1, CColor(0u), CColor(0xC0C0C0u));
    Update();
    EXPECT_EQ(Back(100, 100), 0u);                      // black outline
    EXPECT_EQ(Back(101, 101), b.ColorBrL().Value());    // light top-left bevel
    EXPECT_EQ(Back(102, 102), b.ColorBrD().Value());
    EXPECT_EQ(Back(158, 128), b.ColorShD().Value());    // dark bottom-right bevel
    EXPECT_EQ(Back(103, 103), 0xC0C0C0u);               // the gradient starts at the face colour
    b.Pxl_OnLButtonDown(CPunto(5, 5), kMkLButton);
    Update();
    // The press turns the two light lines at the top left into the two dark ones, so the face
    // looks sunken.
    EXPECT_EQ(Back(101, 101), b.ColorShD().Value());
    EXPECT_EQ(Back(102, 102), b.ColorShL().Value());
    b.Pxl_OnLButtonUp(CPunto(5, 5), 0);
}
