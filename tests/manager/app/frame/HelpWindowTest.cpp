/*
 * Drives the help window over help pages written to a temporary working folder: how a page is
 * found, how links, history and anchors move between pages, how OK ends the modal run, and that
 * browsing leaves the files on disk as they were. The fixture writes the pages before each test,
 * because the windows open them by relative path. Mouse input goes straight to the controls'
 * handlers, and results are read back from the viewer's text block and the explorer's current
 * location.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "manager/app/frame/HelpWindow.h"
#include "platform/FileSystem.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/gui/HyperFixture.h"
#include "pxlkit/gui/ScrollBar.h"
#include "tools/world/HelpPages.h"

namespace {

class HelpWindowTest : public HyperFixture {
protected:
    void SetUp() override {
        HyperFixture::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // folder without pages.
        ASSERT_TRUE(world::WriteHelpPages());
    }
    void TearDown() override {
        // The alternative path is process-wide; left set, it would let later tests find pages
        // outside their working folder.
        PxlSetAltPath("");
        HyperFixture::TearDown();
    }
    // Clicks the link's first letter, as a player would.
    static void ClickLink(CPxlHyperControl& view, int index) {
        // Finds the first character whose link is the wanted one by comparing link pointers, with
        // -1 standing for "not found". The assertion below returns from this helper alone, so a
        // caller carries on after a failure.
        CHtmlBlock& b = view.Block();
        long at = -1;
        for (long p = 0; p < b.NChars() && at < 0; ++p)
            if (b.GetLinkFromPos(p) == b.GetLink(index)) at = p;
        ASSERT_GE(at, 0);
        const int line = b.LineFromPos(at);
        view.SetTop(b.LineTop(line), true);
        // Measured from the top the view really took, so the point stays right even if the page is
        // too short to bring this line to the top: a line at 500 with the view at 350 is clicked
        // 150 down.
        const long y = b.LineTop(line) - view.Top();
        const CPunto point(3 + b.XFromPos(at) + 2, 3 + static_cast<int>(y) + b.LineHeight(line) - 4);
        view.Pxl_OnLButtonDown(point, kMkLButton);
    }
    // Every file under the working folder with its size and content.
    static std::map<std::string, std::string> Files() {
        // Keyed by path, so comparing two of these maps shows a file that was added, removed or
        // rewritten.
        std::map<std::string, std::string> all;
        for (const auto& e : std::filesystem::recursive_directory_iterator("."))
            if (e.is_regular_file()) all[e.path().string()] = TempWorkDir::Read(e.path().string());
        return all;
    }
};

} // namespace

TEST_F(HelpWindowTest, PageIsLookedUpInTheWorkingFolderThenUnderTheAlternativePath) {
    // One page exists under alt alone and the other in both places, which tells a fallback from a
    // preference: guia.htm must still come from the working folder.
    TempWorkDir::Write("alt/ayuda/only.htm", "<h1>Only</h1>");
    TempWorkDir::Write("alt/ayuda/guia.htm", "<h1>Other</h1>");
    PxlSetAltPath("alt\\");
    EXPECT_EQ(CHelpWindow::FindPage("ayuda\\only.htm"), "alt\\ayuda\\only.htm");  // no separator added
    EXPECT_EQ(CHelpWindow::FindPage("ayuda\\guia.htm"), "ayuda\\guia.htm");
    EXPECT_EQ(CHelpWindow::FindPage("ayuda\\missing.htm"), "");
    // A name of 310 characters must give the same empty answer as a page that does not exist.
    EXPECT_EQ(CHelpWindow::FindPage(("ayuda\\" + std::string(300, 'x') + ".htm").c_str()), "");

    CHelpWindow help;
    ASSERT_EQ(help.Create(main, "HELP", "ayuda\\only.htm"), 1);
    EXPECT_EQ(help.Explorer().GetLocationURL(), "alt\\ayuda\\only.htm");
    EXPECT_EQ(help.Explorer().View().Block().Text(), "\nOnly\n");
    // 640 by 480, which is centred on an 800 by 600 area.
    EXPECT_EQ(help.rect, CRectangulo(80, 60, 720, 540));
    EXPECT_STREQ(help.GetText(), "");  // the title is not shown
}

TEST_F(HelpWindowTest, MissingPageShowsNothing) {
    // Counted before the help window exists and again after its deletion, so a failed Create that
    // left a child behind in the main window would show as a difference.
    const int children = [&] {
        int n = 0;
        for (CPxlWindow* w = main->FirstChild(); w; w = w->NextWnd()) ++n;
        return n;
    }();
    auto* help = new CHelpWindow;
    // The list of missing files is process-wide; clearing it lets the check below demand exactly
    // one entry, the page asked for.
    plat::ClearMissingFiles();
    EXPECT_EQ(help->Create(main, "HELP", "ayuda\\nosuch.htm"), 0);
    EXPECT_EQ(plat::MissingFiles(), std::vector<std::string>{"ayuda\\nosuch.htm"});
    EXPECT_FALSE(help->Created());
    delete help;
    int after = 0;
    for (CPxlWindow* w = main->FirstChild(); w; w = w->NextWnd()) ++after;
    EXPECT_EQ(after, children);
}

TEST_F(HelpWindowTest, OkClosesTheWindowWithOne) {
    CHelpWindow help;
    ASSERT_EQ(help.Create(main, "HELP", "ayuda\\guia.htm"), 1);
    CPxlButtonControl& ok = help.OkButton();
    EXPECT_EQ(ok.rect, CRectangulo(550, 440, 550 + 72, 440 + 30));
    EXPECT_EQ(ok.CtlId(), CHelpWindow::kOkId);
    // RunModal does not return until the window ends, so the click has to come from a timer armed
    // beforehand. Press and release both go to the button, at a point inside its 72 by 30 face.
    OnTimer<CPxlWindow> clicker;
    clicker.Create(main, CRectangulo(0, 0, 1, 1), "", 0, 0, CColor(0u), CColor(0u));
    clicker.SetTimer(1, 100);
    clicker.action = [&] {
        ok.Pxl_OnLButtonDown(CPunto(5, 5), kMkLButton);
        ok.Pxl_OnLButtonUp(CPunto(5, 5), kMkLButton);
    };
    EXPECT_EQ(help.RunModal(0), 1u);
    clicker.Close();
}

TEST_F(HelpWindowTest, SamplePagesShowTheirPartsAndFollowLinks) {
    CHelpWindow help;
    ASSERT_EQ(help.Create(main, "HELP", "ayuda\\GENERAL.HTM"), 1);
    CPxlExplorer& explorer = help.Explorer();
    CPxlHyperControl& view = explorer.View();
    EXPECT_EQ(CPxlHyperControl::paren, &view);
    EXPECT_EQ(view.Block().NImages(), 1);  // the picture beside the page
    EXPECT_NE(view.Block().Text().find("Valdoria Football: help"), std::string::npos);
    // Links are found by target, not by position, so the sample page may reorder them. Targets are
    // compared exactly as the block holds them, here in capitals.
    int guide = -1, keys = -1;
    for (int i = 0; i < view.Block().NLinks(); ++i) {
        if (view.Block().GetLink(i)->target == "GUIA.HTM") guide = i;
        if (view.Block().GetLink(i)->target == "#KEYS") keys = i;
    }
    ASSERT_GE(guide, 0);
    ASSERT_GE(keys, 0);

    // Clicking "guide": the page beside GENERAL.HTM opens in the same control.
    CHtmlBlock& b = view.Block();
    long at = -1;
    for (long p = 0; p < b.NChars() && at < 0; ++p)
        if (b.GetLinkFromPos(p) == b.GetLink(guide) && b.GetChar(p) == 'g') at = p;
    ASSERT_GE(at, 0);
    const int line = b.LineFromPos(at);
    // The point is first worked out in page coordinates. Once the line has been scrolled to the
    // top, taking off the line's top leaves a point in the view: with a top of 200 and a height of
    // 20, y goes from 219 to 19.
    const CPunto point(3 + b.XFromPos(at) + 2, 3 + static_cast<int>(b.LineTop(line)) + b.LineHeight(line) - 4);
    view.SetTop(b.LineTop(line), true);
    view.Pxl_OnLButtonDown(point - CPunto(0, static_cast<int>(b.LineTop(line))), kMkLButton);
    EXPECT_NE(view.Block().Text().find("A first career"), std::string::npos);
    // The target is the bare name GUIA.HTM; the folder in the location comes from the page that
    // held the link.
    EXPECT_EQ(explorer.GetLocationURL(), "ayuda\\GUIA.HTM");

    explorer.GoBack();
    EXPECT_EQ(explorer.GetLocationURL(), "ayuda\\GENERAL.HTM");
    EXPECT_NE(view.Block().Text().find("Valdoria Football: help"), std::string::npos);
    explorer.GoForward();
    EXPECT_NE(view.Block().Text().find("A first career"), std::string::npos);

    // "page#name" scrolls to the anchor.
    ASSERT_TRUE(explorer.SetHtml("ayuda\\menu_manager.htm#staff", 0, nullptr, nullptr, nullptr, 0));
    const CHtmlLink* staff = view.Block().GetLink(0);
    ASSERT_NE(staff, nullptr);
    // The page was opened with "#staff" in small letters while the target reads "#STAFF", so the
    // scroll checked next also shows that case does not matter in anchor names.
    EXPECT_EQ(staff->target, "#STAFF");
    EXPECT_EQ(view.Top(), view.Block().LineTop(view.Block().LineFromPos(staff->anchorPos)));
}

// From the general help a player reaches every page by its links, and a page
// found beside the one that links it is not reported missing at the exit.
TEST_F(HelpWindowTest, EveryPageIsReachedByLinksFromTheGeneralHelpAndNoneIsNotedMissing) {
    // Links and the page table may spell one file in different case, so names are compared in
    // capitals. The cast to unsigned char is needed because toupper is undefined for negative
    // values.
    const auto upper = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    };
    plat::ClearMissingFiles();
    CHelpWindow help;
    ASSERT_EQ(help.Create(main, "HELP", "ayuda\\GENERAL.HTM"), 1);
    CPxlExplorer& explorer = help.Explorer();
    CPxlHyperControl& view = explorer.View();
    std::set<std::string> reached{upper("ayuda\\GENERAL.HTM")};
    // A breadth-first walk: pages is the queue and grows while it is being read, hence the index
    // instead of an iterator, which push_back could invalidate. The reached set keeps a page from
    // being queued twice, so links that form a circle still end.
    std::vector<std::string> pages{explorer.GetLocationURL()};
    for (size_t next = 0; next < pages.size(); ++next) {
        ASSERT_TRUE(explorer.SetHtml(pages[next].c_str(), 0, nullptr, nullptr, nullptr, 0)) << pages[next];
        // A click replaces the page in the viewer. The count is therefore taken first, and the
        // page is loaded again before each link is fetched and clicked.
        const int links = view.Block().NLinks();
        for (int i = 0; i < links; ++i) {
            ASSERT_TRUE(explorer.SetHtml(pages[next].c_str(), 0, nullptr, nullptr, nullptr, 0));
            const CHtmlLink* link = view.Block().GetLink(i);
            // Named anchors and links within the same page lead to no other page, and following
            // them would fail the check that the location changed.
            if (link->isAnchor || link->target.rfind('#', 0) == 0) continue;
            ClickLink(view, i);
            const std::string opened = explorer.GetLocationURL();
            EXPECT_NE(upper(opened), upper(pages[next])) << link->target << " from " << pages[next];
            if (reached.insert(upper(opened)).second) pages.push_back(opened);
        }
    }
    std::set<std::string> all;
    for (const world::HelpPage& p : world::kHelpPages) all.insert(upper(p.file));
    // Equality works both ways: a page that no link reaches fails, and so does a link to a page
    // that is not in the table.
    EXPECT_EQ(reached, all);
    // The fixture holds the fallback font alone: the pages' own fonts are
    // noted missing here, as they would be in a world without them.
    std::vector<std::string> missing = plat::MissingFiles();
    std::erase_if(missing, [](const std::string& name) { return name.rfind("WinFonts\\", 0) == 0; });
    EXPECT_EQ(missing, std::vector<std::string>{});
}

// The pages name the frame's wide buttons as their faces read, not by their
// tooltips.
TEST_F(HelpWindowTest, PagesNameTheWideButtonsAsTheirFacesRead) {
    struct Button {
        const char* picture;
        const char* tooltip;
    };
    constexpr Button kButtons[] = {{"graficos\\navegacion\\volver", "RETURN"},
                                   {"graficos\\navegacion\\seguir", "CONTINUE"}};
    for (const Button& b : kButtons) {
        // The label is looked up in the frame's own table by picture name, so the test follows the
        // table if a face is reworded.
        const auto face = std::find_if(std::begin(world::frame::kWideButtons), std::end(world::frame::kWideButtons),
                                       [&](const world::frame::Named& n) { return std::string(n.name) == b.picture; });
        ASSERT_NE(face, std::end(world::frame::kWideButtons)) << b.picture;
        bool named = false;
        for (const world::HelpPage& p : world::kHelpPages) {
            const std::string text = p.text;
            // The tooltip must be absent from each page, while the label has to appear in at least
            // one, so that result is gathered over the whole loop.
            EXPECT_EQ(text.find(b.tooltip), std::string::npos) << p.file << " names " << b.tooltip;
            named = named || text.find(face->label) != std::string::npos;
        }
        EXPECT_TRUE(named) << face->label;
    }
}

TEST_F(HelpWindowTest, NoExplorerOperationWritesOrDeletesAFile) {
    // The cache file exists beforehand, so an operation that rewrote or deleted it would change
    // the second snapshot.
    TempWorkDir::Write("EXCache.cch", "ayuda\\guia.htm\r\n");
    const auto before = Files();
    {
        // The inner block destroys the window before the files are compared, so anything written
        // on closing would be caught too.
        CHelpWindow help;
        ASSERT_EQ(help.Create(main, "HELP", "ayuda\\GENERAL.HTM"), 1);
        CPxlExplorer& e = help.Explorer();
        e.SetHtml("file:///ayuda/guia.htm", 0, nullptr, nullptr, nullptr, 0);
        e.GoBack();
        e.GoForward();
        e.Refresh();
        e.SetInicio("ayuda\\menu_manager.htm");
        e.GoHome();
        e.IncluirDatoEnCache("ayuda\\GENERAL.HTM");
        e.GrabarCache(1);
        e.MostrarCodigoFuente();
        // The markup itself is found in the text, which shows that the viewer now holds the home
        // page's source instead of the laid-out page.
        EXPECT_NE(e.View().Block().Text().find("<h1>The manager's menu</h1>"), std::string::npos);
        EXPECT_EQ(e.GetCodigoFuente("file:///ayuda\\guia.htm"), TempWorkDir::Read("ayuda/guia.htm"));
        e.BorrarDatosCache();
    }
    EXPECT_EQ(Files(), before);
}

TEST_F(HelpWindowTest, ScrollBarScrollsThePage) {
    // A hundred lines make the page taller than the viewer, so there is room for one press of the
    // bar's button to move it by the 350 expected below.
    std::string page = "<h1>Long</h1>";
    for (int i = 0; i < 100; ++i) page += "line<br>";
    TempWorkDir::Write("ayuda/long.htm", page);
    CHelpWindow help;
    ASSERT_EQ(help.Create(main, "HELP", "ayuda\\long.htm"), 1);
    CPxlHyperControl& view = help.Explorer().View();
    CPxlScrollBarControl& bar = view.ScrollBar();
    EXPECT_EQ(bar.rect.right, 627 - 13);  // inside the viewer's area
    bar.BtnIBR().Pxl_OnLButtonDown(CPunto(2, 2), kMkLButton);
    bar.BtnIBR().Pxl_OnLButtonUp(CPunto(2, 2), kMkLButton);
    EXPECT_EQ(view.Top(), 350);
}
