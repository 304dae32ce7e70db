#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "platform/Cursors.h"
#include "pxlkit/gui/Control.h"

// The point search, the modal and disabled filters, the capture, dragging,
// the keyboard focus and tooltips.
namespace {

// Logs the default handlers it receives, then runs them.
class Logged : public CPxlWindow {
public:
    void PxlEvMouseLDown(CPunto p, uint16_t k) override {
        log.push_back("down");
        CPxlWindow::PxlEvMouseLDown(p, k);
    }
    void PxlEvMouseLUp(CPunto p, uint16_t k) override {
        log.push_back("up");
        CPxlWindow::PxlEvMouseLUp(p, k);
    }
    int PxlEvLooseKeyboardFocus(CPxlWindow*) override { return giveFocus; }
    std::vector<std::string> log;
    int giveFocus = 1;
};

class InputTest : public WindowFixture {
protected:
    void TearDown() override {
        if (!CPxlWindow::m_bToolTipFijo) delete CPxlWindow::toolTipCtrl;
        CPxlWindow::toolTipCtrl = nullptr;
        CPxlWindow::m_bToolTipFijo = false;
        CPxlWindow::captureWindow = nullptr;
        WindowFixture::TearDown();
    }
    template <class W>
    void Make(W& w, CPxlWindow* parent, const CRectangulo& r, uint32_t style = 0) {
        w.Create(parent, r, "", style, 0, CColor(0u), CColor(0xC0C0C0u));
    }
    // A left press as the main window's handler delivers it.
    CPxlWindow* Press(CPunto at) {
        CPxlWindow* w = main->MousePointWindow(at);
        if (w) w->Pxl_OnLButtonDown(at, kMkLButton);
        return w;
    }
};

} // namespace

TEST_F(InputTest, AClickOnADisabledButtonReachesTheWindowBelow) {
    Logged below;
    Make(below, main, CRectangulo(100, 100, 300, 300));
    CPxlButtonControl button;
    button.Create(&below, CRectangulo(10, 10, 60, 40), "", 0, 5, CColor(0u), CColor(0u));
    button.Enable(false, false);
    EXPECT_EQ(Press(CPunto(120, 120)), &below);
    EXPECT_EQ(below.log, std::vector<std::string>{"down"});
    EXPECT_FALSE(button.Selected());
    button.Enable(true, false);
    EXPECT_EQ(Press(CPunto(120, 120)), &button);
    EXPECT_TRUE(button.Selected());
}

TEST_F(InputTest, OnlyTheModalSubtreeHearsClicksWhileADialogRunsModally) {
    OnTimer<CPxlDialog> modal;
    Make(modal, main, CRectangulo(100, 100, 400, 400));
    Logged inside, excluded, outside;
    Make(inside, &modal, CRectangulo(10, 10, 50, 50));
    Make(excluded, &modal, CRectangulo(60, 10, 100, 50));
    excluded.EnableForModal(false);
    Make(outside, main, CRectangulo(500, 100, 600, 200));
    modal.SetTimer(1, 10);
    modal.action = [&] {
        for (Logged* w : {&inside, &excluded, &outside}) w->Pxl_OnLButtonDown(CPunto(1, 1), kMkLButton);
        modal.EndModal(1);
    };
    modal.RunModal(0);
    EXPECT_EQ(inside.log.size(), 1u);
    EXPECT_TRUE(excluded.log.empty());
    EXPECT_TRUE(outside.log.empty());
    // Without a modal run everything hears its clicks again.
    outside.Pxl_OnLButtonDown(CPunto(1, 1), kMkLButton);
    EXPECT_EQ(outside.log.size(), 1u);
}

TEST_F(InputTest, TheCaptureWindowHearsItsReleaseAnywhere) {
    Logged other;
    Make(other, main, CRectangulo(400, 400, 500, 500));
    CPxlButtonControl button;
    button.Create(main, CRectangulo(10, 10, 60, 40), "", 0, 5, CColor(0u), CColor(0u));
    EXPECT_EQ(Press(CPunto(20, 20)), &button);
    ASSERT_TRUE(button.CapturingMouse());
    CPunto far(450, 450);
    CPxlWindow* target = main->MousePointWindow(far);
    ASSERT_EQ(target, &button);
    EXPECT_EQ(far, CPunto(440, 440));  // in the button's coordinates
    button.Enable(false, false);       // the capture window skips the filters on release
    target->Pxl_OnLButtonUp(far, 0);
    EXPECT_FALSE(button.CapturingMouse());
    EXPECT_TRUE(other.log.empty());
}

TEST_F(InputTest, DraggingStopsWhereTheDragBoxMeetsTheParentsEdge) {
    CPxlDialog parent;
    Make(parent, main, CRectangulo(50, 50, 250, 250));
    Logged w;
    Make(w, &parent, CRectangulo(20, 20, 80, 60));
    w.SetDragBox(CRectangulo(10, 0, 30, 10));
    w.Pxl_OnLButtonDown(CPunto(15, 5), kMkLButton);
    ASSERT_TRUE(w.IsDragging());
    w.Pxl_OnMouseMove(CPunto(15 - 100, 5 - 100), kMkLButton);  // far up and left
    EXPECT_EQ(w.rect, CRectangulo(-10, 0, 50, 40));            // the drag box's left and top at 0
    w.Pxl_OnMouseMove(CPunto(15 + 400, 5), kMkLButton);        // far right, in the moved window's terms
    EXPECT_EQ(w.rect.left + 30, 200);                          // the drag box's right at the parent's width
    w.Pxl_OnLButtonUp(CPunto(0, 0), 0);
    EXPECT_FALSE(w.IsDragging());
    EXPECT_FALSE(w.CapturingMouse());
}

TEST_F(InputTest, AWindowThatRefusesKeepsTheFocus) {
    Logged a, b;
    Make(a, main, CRectangulo(0, 0, 10, 10));
    Make(b, main, CRectangulo(20, 0, 30, 10));
    ASSERT_TRUE(b.HaveKeyboardFocus());  // creation takes the focus
    b.giveFocus = 0;
    EXPECT_EQ(a.SetKeyboardFocus(), 0);
    EXPECT_TRUE(b.HaveKeyboardFocus());
    b.giveFocus = 1;
    EXPECT_EQ(a.SetKeyboardFocus(), 1);
    EXPECT_TRUE(a.HaveKeyboardFocus());
}

TEST_F(InputTest, ATooltipNearTheRightEdgeEndsAtTheMainWindowsEdge) {
    OnTimer<CPxlDialog> d;
    Make(d, main, CRectangulo(700, 100, 800, 200));
    d.SetToolTipText("Hint");
    plat::SetCursorPos(798, 150);
    CPunto at(98, 50);
    d.Pxl_OnMouseMove(at, 0);
    ASSERT_TRUE(d.HaveMouse());
    d.SetTimer(1, 1100);
    d.action = [&] { d.EndModal(1); };
    d.RunModal(0);
    ASSERT_NE(CPxlWindow::toolTipCtrl, nullptr);
    ASSERT_TRUE(CPxlWindow::toolTipCtrl->Created());
    const CRectangulo& tip = CPxlWindow::toolTipCtrl->rect;
    EXPECT_EQ(tip.right, 800);
    EXPECT_STREQ(CPxlWindow::toolTipCtrl->GetText(), "Hint");
    EXPECT_STREQ(CPxlWindow::ToolTipFont(), "QUILLON8");
    // The pointer moving off the tooltip closes it.
    main->OnMouseMove(0, CPunto(10, 300));
    EXPECT_FALSE(CPxlWindow::toolTipCtrl->Created());
}

TEST_F(InputTest, AMoveOverAFilteredWindowSendsMouseOutEachTime) {
    struct Counting : CPxlWindow {
        void PxlEvMouseOut(CPunto, uint16_t) override { ++outs; }
        int outs = 0;
    } hovered;
    Make(hovered, main, CRectangulo(0, 0, 50, 50));
    Logged off;
    Make(off, main, CRectangulo(100, 0, 150, 50));
    hovered.Pxl_OnMouseMove(CPunto(5, 5), 0);
    ASSERT_TRUE(hovered.HaveMouse());
    off.Enable(false, false);
    off.Pxl_OnMouseMove(CPunto(5, 5), 0);
    off.Pxl_OnMouseMove(CPunto(6, 5), 0);
    EXPECT_EQ(hovered.outs, 2);
    EXPECT_TRUE(hovered.HaveMouse());
}
