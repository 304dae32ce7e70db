#include <gtest/gtest.h>

#include <vector>

#include "WindowFixture.h"
#include "pxlkit/gui/Dialog.h"

namespace {

class WindowTreeTest : public WindowFixture {
protected:
    // The children of w, bottom to top.
    static std::vector<CPxlWindow*> Children(const CPxlWindow& w) {
        std::vector<CPxlWindow*> out;
        for (CPxlWindow* c = w.FirstChild(); c; c = c->NextWnd()) out.push_back(c);
        return out;
    }
    void Make(CPxlWindow& w, CPxlWindow* parent, uint32_t style = 0, uint32_t id = 0,
              CRectangulo r = CRectangulo(10, 10, 60, 40)) {
        w.Create(parent, r, "", style, id, CColor(0xFFFFFFFFu), CColor(0xFFFFFFFFu));
    }
};

} // namespace

TEST_F(WindowTreeTest, NewTopmostWindowTakesTheBitFromTheOlderOne) {
    CPxlWindow a, top1, top2, plain;
    Make(a, main);
    Make(top1, main, kWsTopmost);
    Make(top2, main, kWsTopmost);
    EXPECT_FALSE(top1.Style(kWsTopmost));
    EXPECT_TRUE(top2.Style(kWsTopmost));
    Make(plain, main);  // a plain window goes below the topmost one
    EXPECT_EQ(Children(*main), (std::vector<CPxlWindow*>{&a, &top1, &plain, &top2}));

    a.MoveToTop(false);
    EXPECT_EQ(main->LastChild(), &top2);
    EXPECT_EQ(top2.PrevWnd(), &a);
    top2.MoveToBottom(false);  // topmost: stays
    EXPECT_EQ(main->LastChild(), &top2);
    EXPECT_EQ(main->FirstChild(), &top1);
}

TEST_F(WindowTreeTest, EnableCountsNestAndCarryDependentsAndChildren) {
    CPxlWindow owner, dependent, other, child;
    Make(owner, main);
    Make(dependent, main, kWsDependent);
    Make(other, main);
    Make(child, &owner);
    owner.Enable(false, false);
    owner.Enable(false, false);
    owner.Enable(true, false);
    EXPECT_FALSE(owner.Enabled());
    EXPECT_FALSE(dependent.Enabled());
    EXPECT_FALSE(child.Enabled());
    EXPECT_TRUE(other.Enabled());
    owner.Enable(true, false);
    EXPECT_TRUE(owner.Enabled());
    EXPECT_TRUE(dependent.Enabled());
    EXPECT_TRUE(child.Enabled());
    // Unbounded: an extra enable needs an extra disable.
    owner.Enable(true, false);
    owner.Enable(false, false);
    EXPECT_TRUE(owner.Enabled());
    owner.EnableIfNecessary(true);
    EXPECT_EQ(owner.disableCount, 0);
}

TEST_F(WindowTreeTest, RecursiveSearchPrefersADirectChild) {
    CPxlWindow first, deep, direct;
    Make(first, main, 0, 1);
    Make(deep, &first, 0, 7);
    Make(direct, main, 0, 7);
    EXPECT_EQ(main->RecursiveWindowById(7), &direct);
    EXPECT_EQ(main->WindowById(7), &direct);
    EXPECT_EQ(first.RecursiveWindowById(7), &deep);
    EXPECT_EQ(main->RecursiveWindowById(8), nullptr);
}

TEST_F(WindowTreeTest, GetTextCopiesAtMostTheMaximumAndAZero) {
    CPxlWindow w;
    Make(w, main);
    w.SetText("abcdefgh", false);
    char buffer[8] = "zzzzzzz";
    EXPECT_EQ(w.GetText(buffer, 5), 5);
    EXPECT_STREQ(buffer, "abcde");
}

TEST_F(WindowTreeTest, SetActFrameClampsToTheRow) {
    CPxlWindow w;
    Make(w, main);
    CPxlSurface pictures[4];
    for (CPxlSurface& p : pictures) w.AddImage(p, 0, 0, 100);
    EXPECT_EQ(w.NFrames(), 4);
    w.SetActFrame(99);
    EXPECT_EQ(w.ActFrame(), 3);
    w.SetActFrame(-5);
    EXPECT_EQ(w.ActFrame(), 0);
    w.FreeImage(0, -1);
    w.SetActFrame(2);
    EXPECT_EQ(w.ActFrame(), 0);
}

TEST_F(WindowTreeTest, BoxesAreClippedToTheWindow) {
    CPxlWindow w;
    Make(w, main, kWsFramed | kWsDraggable, 0, CRectangulo(0, 0, 100, 80));
    EXPECT_EQ(w.HotBox(), CRectangulo(0, 0, 94, 74));
    EXPECT_EQ(w.DragBox(), CRectangulo(0, 0, 94, 28));
    w.SetDragBox(CRectangulo(-5, -5, 500, 500));
    EXPECT_EQ(w.DragBox(), CRectangulo(0, 0, 100, 80));
    EXPECT_TRUE(w.Style(kWsDraggable));
    w.SetDragBox();
    EXPECT_FALSE(w.Style(kWsDraggable));
    w.SetHotBox(CRectangulo(-1, 5, 200, 70));
    EXPECT_EQ(w.HotBox(), CRectangulo(0, 5, 100, 70));
}

TEST_F(WindowTreeTest, ClosingADialogClosesItsControlsAndPassesTheFocusUp) {
    CPxlDialog dialog;
    dialog.Create(main, CRectangulo(100, 100, 300, 200), "", 0, 0, CColor(0u), CColor(0u));
    CPxlWindow a, b;
    Make(a, &dialog);
    Make(b, &dialog);
    ASSERT_TRUE(b.HaveKeyboardFocus());
    b.Close();
    EXPECT_TRUE(dialog.HaveKeyboardFocus());
    dialog.Close();
    EXPECT_FALSE(a.Created());
    EXPECT_EQ(dialog.FirstChild(), nullptr);
    EXPECT_TRUE(main->HaveKeyboardFocus());
}

TEST_F(WindowTreeTest, ConversionsWalkUpToTheMainWindow) {
    CPxlDialog dialog;
    dialog.Create(main, CRectangulo(100, 50, 300, 250), "", 0, 0, CColor(0u), CColor(0u));
    CPxlWindow w;
    Make(w, &dialog, 0, 0, CRectangulo(10, 20, 30, 40));
    EXPECT_EQ(w.AbsRect(), CRectangulo(110, 70, 130, 90));
    EXPECT_EQ(w.SurfOwnerRect(), CRectangulo(110, 70, 130, 90));
    EXPECT_EQ(w.SurfOwner(), main);
    CPunto p(115, 75);
    w.AbsToCli(p);
    EXPECT_EQ(p, CPunto(5, 5));
    EXPECT_EQ(dialog.ParentNode(), main);
    EXPECT_EQ(main->ParentNode(), CPxlWindowNode::RootNode());
}

TEST_F(WindowTreeTest, OpenModesCountAsTheTableSays) {
    const char* in = "01101110111101101111100";   // modes 0-22
    const char* out = "00110011000110111111100";
    CPxlWindow w;
    for (int mode = 0; mode <= 22; ++mode) {
        w.openMode = static_cast<uint8_t>(mode);
        EXPECT_EQ(w.OpenModeIsIn(), in[mode] == '1') << mode;
        EXPECT_EQ(w.OpenModeIsOut(), out[mode] == '1') << mode;
        EXPECT_EQ(w.OpenModeIsNoPalette(), mode < 1 || mode > 3) << mode;
    }
}
