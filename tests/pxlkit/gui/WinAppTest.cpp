#include <gtest/gtest.h>

#include <string>

#include "pxlkit/core/PxlException.h"
#include "pxlkit/gui/AppFixture.h"

namespace {

using WinApp = AppFixture;

TEST_F(WinApp, ACommandLineThatIsAPluginsFileNameChoosesThe2DDevice) {
    struct Case {
        std::string line;
        int id;
    } cases[] = {
        {"blitvane.DLL", 1}, {"softvane.dll", 0}, {"C:\\games\\blitvane.dll", 0}, {"other.dll", 0},
        {".dll", 1},         {"foo", 1},          {"", 1},
        {std::string(5000, 'x') + ".dll", 1},  // cut to the buffer: it no longer ends in .dll
        {std::string(255, 'x') + ".dll", 0},   // 259 characters: still whole
    };
    for (const Case& c : cases) {
        IdAPI_2D = kApiSoftwareMMX;
        ScriptedApp app;
        app.begin = 0;  // stop before any window
        const char* argv[] = {"demo", c.line.c_str()};
        EXPECT_EQ(PxlRunApplication(app, c.line.empty() ? 1 : 2, argv), 0);
        EXPECT_EQ(app.idAtBegin, c.id) << c.line.substr(0, 40);
        EXPECT_EQ(app.goCalls, 0);
    }
}

TEST_F(WinApp, TheProgramsFolderIsTheWorkingFolder) {
    ScriptedApp app;
    app.begin = 0;
    PxlRunApplication(app, 0, nullptr);
    const std::string dir = CPxlWinApp::GetWorkdir();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.back(), '/');
}

TEST_F(WinApp, WithoutAMainWindowTheGraphicsCannotStart) {
    ScriptedApp app;
    app.withMain = false;
    app.endCode = 0;
    EXPECT_EQ(PxlRunApplication(app, 0, nullptr), 1);
    EXPECT_EQ(app.goCalls, 0);
    ASSERT_EQ(plat::headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(plat::headless::MessageBoxes()[0].text,
              "DirectX couldn\xB4t be started.\nApplication cannot start.\nPlease try again or reinstall.");
}

TEST_F(WinApp, InitialiseAndGoFailingShowTheirBoxes) {
    ScriptedApp app;
    app.initialize = [](ScriptedApp::Main&) { return 0; };
    EXPECT_EQ(PxlRunApplication(app, 0, nullptr), 1);
    EXPECT_EQ(app.goCalls, 0);
    ASSERT_EQ(plat::headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(plat::headless::MessageBoxes()[0].text, "Application cannot start.\nPlease try again or reinstall.");

    ScriptedApp goes;
    goes.go = [](ScriptedApp::Main&) { return 0; };
    goes.endCode = 9;  // the program's own code wins
    EXPECT_EQ(PxlRunApplication(goes, 0, nullptr), 9);
    ASSERT_EQ(plat::headless::MessageBoxes().size(), 2u);
    EXPECT_EQ(plat::headless::MessageBoxes()[1].text, "Application cannot continue.");
    EXPECT_EQ(plat::headless::MessageBoxes()[1].style, plat::kMbIconWarning);
}

TEST_F(WinApp, AnExceptionFromGoShowsItsTextWithACaptionByCode) {
    struct Case {
        int32_t code;
        const char* text;
        const char* caption;  // null: no box
        int exit;
    } cases[] = {
        {kPxlErrorFileNotFound, "x.bmp", "File not found", 1},
        {20027, "x.bmp", "A problem has occurred", 1},
        {kPxlErrorOutOfMemory, "", "Out of Memory", 1},
        {kPxlErrorModalDestroyed, "", nullptr, 0},
    };
    for (const Case& c : cases) {
        plat::headless::Reset();
        ScriptedApp app;
        app.go = [&c](ScriptedApp::Main&) -> int { throw CPxlException(c.text, c.code); };
        EXPECT_EQ(PxlRunApplication(app, 0, nullptr), c.exit) << c.code;
        EXPECT_EQ(CPxlMainWindow::MainWnd(), nullptr);
        EXPECT_FALSE(CPxlMainWindow::PxlStarted());
        const auto& boxes = plat::headless::MessageBoxes();
        if (!c.caption) {
            EXPECT_TRUE(boxes.empty());
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u) << c.code;
        EXPECT_EQ(boxes[0].text, c.text);
        EXPECT_EQ(boxes[0].caption, c.caption);
        EXPECT_EQ(boxes[0].style & 0xF0u, plat::kMbIconWarning);
    }
}

TEST_F(WinApp, AMissingPaletteEndsTheProgramWithTheFileNotFoundBox) {
    ScriptedApp app;
    app.initialize = [](ScriptedApp::Main& m) {
        const int ok = m.CPxlMainWindow::Initialize();
        CPxlWindow::LoadPal("nothere", false);
        return ok;
    };
    EXPECT_EQ(PxlRunApplication(app, 0, nullptr), 1);
    EXPECT_EQ(app.goCalls, 0);
    ASSERT_EQ(plat::headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(plat::headless::MessageBoxes()[0].caption, "File not found");
}

} // namespace
