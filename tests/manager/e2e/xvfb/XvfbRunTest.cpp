#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/ChildProcess.h"
#include "support/FixedSeed.h"
#include "support/GameFolder.h"
#include "support/TempDir.h"
#include "support/XvfbGame.h"
#include "support/XvfbScreen.h"

namespace {

using namespace std::chrono_literals;
using namespace xgame;

// The README's pictures: docs/ of the checkout.
std::filesystem::path DocsFolder()
{
    const char* source = std::getenv("PXL_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "docs";
}

// Pixels of a rectangle of an 800-wide RGB picture that stand off their
// row's mean colour by more than 24 in a channel.
size_t OffGradient(const std::string& rgb, int left, int top, int right, int bottom)
{
    size_t off = 0;
    for (int y = top; y < bottom; ++y) {
        int mean[3] = {0, 0, 0};
        for (int x = left; x < right; ++x)
            for (int c = 0; c < 3; ++c)
                mean[c] += static_cast<uint8_t>(rgb[(static_cast<size_t>(y) * 800 + x) * 3 + c]);
        for (int& m : mean)
            m /= right - left;
        for (int x = left; x < right; ++x) {
            bool far = false;
            for (int c = 0; c < 3; ++c)
                far = far || std::abs(static_cast<uint8_t>(rgb[(static_cast<size_t>(y) * 800 + x) * 3 + c]) - mean[c]) > 24;
            off += far;
        }
    }
    return off;
}

// A whole picture of the window, RGB.
constexpr size_t kWholeWindow = 800u * 600u * 3u;

// The window kept as the picture: its pixels. A whole 800 x 600 picture
// that shows something of a screen, not one colour (or nearly).
std::string Capture(const std::string& window, const std::filesystem::path& picture)
{
    std::filesystem::remove(picture);
    xvfb::Shell("import -window " + window + " '" + picture.string() + "' 2>/dev/null");
    EXPECT_EQ(Size(picture), "800x600") << picture;
    std::string pixels = Rgb(picture);
    if (pixels.size() == kWholeWindow) {
        EXPECT_GT(PixelsUnlikeTheFirst(pixels), 800u * 600u / 10u) << picture << " is nearly one colour";
    }
    return pixels;
}

// A tab's entry (the tab's menu open for the time given), then the screen
// it opens, its opening transition played out.
void OpenEntry(const std::string& window, const char* tab, const char* entry, const std::string& screen,
               std::chrono::milliseconds menuOpen = 500ms)
{
    Xdotool(0, "mousemove --window " + window + " " + tab + " click 1");
    std::this_thread::sleep_for(menuOpen);
    Xdotool(0, "mousemove --window " + window + " " + entry + " click 1");
    ASSERT_TRUE(WaitFor([&] { return LogHas(screen); }, 60s)) << screen << TempWorkDir::Read("stderr.txt");
    std::this_thread::sleep_for(2s);
}

// RETURN to the manager menu, shown the n-th time, then for the time given.
void BackToTheMenu(const std::string& window, int n, std::chrono::milliseconds shown = 2s)
{
    Xdotool(0, "mousemove --window " + window + " 717 579 click 1");
    ASSERT_TRUE(WaitFor([&] { return LogCount("screen 911") == n; }, 60s)) << LogTail();
    std::this_thread::sleep_for(shown);
}

// The game in a real SDL window on the private Xvfb: the main menu as the
// X server shows it and as the game's own screenshot writes it, then a new
// career through the new game screen to the first manager menu, a player's
// card from the squad, and the match report at half time of the club's first
// match.
TEST(ManagerXvfb, TheMainMenuShowsInTheWindowAndACareerReachesTheManagerMenuAndTheMatchReport)
{
    TempWorkDir dir;
    ASSERT_TRUE(PutWorldHere());
    TempWorkDir::Write("manager.ini", "FULL SCREEN: OFF\r\n");
    ChildProcess manager;
    ASSERT_TRUE(manager.Start(ChildProcess::Beside("manager"), {"PXL_HEADLESS_LOG=run.log"}, "/dev/null",
                              "stderr.txt"));

    unsigned long id = 0;
    ASSERT_TRUE(WaitFor([&] { return (id = xvfb::WindowId("VALDORIA FOOTBALL")) != 0; }, 60s))
        << "the window did not show: " << TempWorkDir::Read("stderr.txt");
    ASSERT_TRUE(WaitFor([] { return LogHas("screen 20030"); }, 60s));
    // The opening transition plays out.
    std::this_thread::sleep_for(2s);
    id = xvfb::WindowId("VALDORIA FOOTBALL");
    const std::string window = std::to_string(id);

    const std::filesystem::path folder = PictureFolder();
    const std::filesystem::path menu = folder / "main-menu.png", own = folder / "screen00.bmp";
    std::filesystem::remove(menu);
    std::filesystem::remove(own);
    xvfb::Shell("import -window " + window + " '" + menu.string() + "' 2>/dev/null");
    Xdotool(id, "key --window " + window + " ctrl+shift+Insert");
    ASSERT_TRUE(WaitFor([] { return std::filesystem::exists("screen00.bmp"); }, 20s));
    std::this_thread::sleep_for(300ms);
    std::filesystem::copy_file("screen00.bmp", own, std::filesystem::copy_options::overwrite_existing);

    EXPECT_EQ(Size(menu), "800x600");
    EXPECT_EQ(Size(own), "800x600");
    const std::string x = Rgb(menu), game = Rgb(own);
    ASSERT_EQ(x.size(), 800u * 600u * 3u);
    ASSERT_EQ(game.size(), x.size());
    int bad = 0;
    for (size_t i = 0; i < x.size(); ++i)
        if (std::abs(static_cast<uint8_t>(x[i]) - static_cast<uint8_t>(game[i])) > (i % 3 == 1 ? 4 : 8))
            ++bad;
    EXPECT_EQ(bad, 0);
    EXPECT_GT(PixelsUnlikeTheFirst(x), 800u * 600u / 10u) << "the main menu is nearly one colour";

    // Before any pointer move every entry shows its face at rest: its
    // rectangle is no plain gradient (a tenth of its pixels stand off their
    // row's mean); the one under the mouse then shows lit.
    struct Entry {
        const char* name;
        int left, top, right, bottom;
    };
    const Entry entries[] = {{"NEW CAREER", 378, 467, 625, 510}, {"OPTIONS", 688, 468, 793, 526},
                             {"CREDITS", 652, 491, 756, 548},    {"LOAD", 623, 513, 717, 567},
                             {"REPLAYS", 592, 533, 676, 583},    {"EXIT", 555, 552, 634, 596}};
    for (const Entry& e : entries)
        EXPECT_GE(OffGradient(x, e.left, e.top, e.right, e.bottom) * 10,
                  static_cast<size_t>((e.right - e.left) * (e.bottom - e.top)))
            << e.name << " does not show at rest";
    Xdotool(id, "mousemove --window " + window + " 740 476");
    std::this_thread::sleep_for(800ms);
    const std::filesystem::path lit = folder / "main-menu-options-lit.png";
    xvfb::Shell("import -window " + window + " '" + lit.string() + "' 2>/dev/null");
    const std::string hovered = Rgb(lit);
    ASSERT_EQ(hovered.size(), x.size());
    size_t changed = 0;
    for (int py = 468; py < 526; ++py)
        for (int px = 688; px < 793; ++px) {
            const size_t at = (static_cast<size_t>(py) * 800 + px) * 3;
            changed += hovered.compare(at, 3, x, at, 3) != 0;
        }
    EXPECT_GE(changed * 10, 105u * 58u) << "OPTIONS does not light under the mouse";

    // The game mode, a name, the first English club, CONTINUE: the days run
    // to the first manager menu.
    Xdotool(id, "mousemove --window " + window + " 500 488 click 1");
    ASSERT_TRUE(WaitFor([] { return LogHas("screen 975"); }, 120s));
    std::this_thread::sleep_for(1s);
    Xdotool(id, "type --window " + window + " Alex");
    Xdotool(id, "mousemove --window " + window + " 167 429 click 1");
    std::this_thread::sleep_for(500ms);
    xvfb::Shell("import -window " + window + " '" + (folder / "new-game.png").string() + "' 2>/dev/null");
    Xdotool(id, "mousemove --window " + window + " 768 579 click 1");
    PassSeasonStart(id, window, folder);
    ASSERT_TRUE(WaitFor([] { return LogHas("screen 911"); }, 180s)) << TempWorkDir::Read("stderr.txt");
    // The screen's opening transition plays out.
    std::this_thread::sleep_for(2s);
    const std::string hub = Capture(window, folder / "manager-menu.png");
    ASSERT_EQ(hub.size(), kWholeWindow);
    EXPECT_NE(hub, x) << "the manager menu looks like the main menu";

    // The README shows these three pictures, reduced, from docs/: they must
    // still be what the build shows (then the README's pictures are renewed
    // with the change: scripts/docs-pictures.sh).
    for (const char* name : {"main-menu.png", "new-game.png", "manager-menu.png"}) {
        const std::filesystem::path docs = DocsFolder() / name;
        const std::string reduced = xvfb::Shell("convert '" + (folder / name).string() +
                                                "' -resize 400x300 -depth 8 rgb:- 2>/dev/null");
        const std::string kept = Rgb(docs);
        ASSERT_EQ(kept.size(), 400u * 300u * 3u) << docs;
        ASSERT_EQ(reduced.size(), kept.size()) << name;
        size_t off = 0;
        for (size_t i = 0; i < kept.size(); i += 3)
            for (size_t c = 0; c < 3; ++c)
                if (std::abs(static_cast<uint8_t>(kept[i + c]) - static_cast<uint8_t>(reduced[i + c])) > 32) {
                    ++off;
                    break;
                }
        EXPECT_LT(off, 400u * 300u / 20u) << docs << " no longer shows what the build shows";
    }

    // MARKET, SQUAD, the first row: the card of one of the club's players.
    ASSERT_NO_FATAL_FAILURE(OpenEntry(window, "751 150", "720 333", "screen 927"));
    Xdotool(id, "mousemove --window " + window + " 100 127 click 1");
    ASSERT_TRUE(WaitFor([] { return LogHas("screen 955"); }, 60s)) << TempWorkDir::Read("stderr.txt");
    std::this_thread::sleep_for(2s);
    const std::filesystem::path card = folder / "player-card.png";
    const std::string cardPixels = Capture(window, card);
    ASSERT_EQ(cardPixels.size(), kWholeWindow);
    // RETURN to the squad table, RETURN to the manager menu.
    Xdotool(id, "mousemove --window " + window + " 717 579 click 1");
    ASSERT_TRUE(WaitFor([] { return LogCount("screen 927") == 2; }, 60s));
    std::this_thread::sleep_for(1s);
    ASSERT_NO_FATAL_FAILURE(BackToTheMenu(window, 2));

    // FOLLOW-UP, LEAGUE TABLE: the standings of the club's league; RETURN.
    ASSERT_NO_FATAL_FAILURE(OpenEntry(window, "703 101", "720 254", "screen 921"));
    const std::filesystem::path table = folder / "league-table.png";
    const std::string tablePixels = Capture(window, table);
    ASSERT_EQ(tablePixels.size(), kWholeWindow);
    ASSERT_NO_FATAL_FAILURE(BackToTheMenu(window, 3));

    // MARKET, SCOUT, MARKET, YOUTH TEAM and MARKET, LATEST TRANSFERS: the scout's criteria,
    // the youth team and the transfers as a person sees them; RETURN after each.
    struct Visit {
        const char* entry;
        const char* screen;
        const char* picture;
    };
    int menus = 3;
    for (const Visit& v : {Visit{"700 270", "screen 939", "scout.png"}, Visit{"700 349", "screen 941", "youth-team.png"},
                           Visit{"700 302", "screen 987", "latest-transfers.png"}}) {
        ASSERT_NO_FATAL_FAILURE(OpenEntry(window, "751 150", v.entry, v.screen));
        const std::filesystem::path shot = folder / v.picture;
        const std::string pixels = Capture(window, shot);
        ASSERT_EQ(pixels.size(), kWholeWindow);
        ASSERT_NO_FATAL_FAILURE(BackToTheMenu(window, ++menus));
    }
    // MARKET, OFFERS, SEARCH TEAM: the world map slides in over the offers
    // screen; the cross closes it, RETURN goes back to the manager menu.
    ASSERT_NO_FATAL_FAILURE(OpenEntry(window, "751 150", "700 286", "screen 950"));
    Xdotool(id, "mousemove --window " + window + " 557 157 click 1");
    std::this_thread::sleep_for(3s);
    const std::filesystem::path search = folder / "team-search.png";
    const std::string searchPixels = Capture(window, search);
    ASSERT_EQ(searchPixels.size(), kWholeWindow);
    // The map's region and the badge strip are not one colour either.
    const std::string mapRows = searchPixels.substr(static_cast<size_t>(200) * 800 * 3, static_cast<size_t>(150) * 800 * 3);
    EXPECT_GT(PixelsUnlikeTheFirst(mapRows), 800u * 150u / 10u) << "the world map is not open";
    Xdotool(id, "mousemove --window " + window + " 577 334 click 1");
    std::this_thread::sleep_for(2s);
    ASSERT_NO_FATAL_FAILURE(BackToTheMenu(window, ++menus));

    // C ends the turn: the club's first match stops at half time for the
    // match report. The tests' seed plays a career whose eleven can all
    // play on the first turn (the team assistant picks them from the next).
    ASSERT_NO_FATAL_FAILURE(AssistTeam(id, window));
    ASSERT_TRUE(EndTurn(window, "screen 942")) << "the line-up check refused the first turn of PXL_SEED's career\n"
                                               << LogTail();
    ASSERT_TRUE(WaitFor([] { return LogHas("screen 942"); }, 300s)) << LogTail();
    std::this_thread::sleep_for(2s);
    const std::string half = Capture(window, folder / "match-report.png");
    ASSERT_EQ(half.size(), kWholeWindow);
    EXPECT_NE(half, hub) << "the match report looks like the manager menu";

    // EXIT TO WINDOWS and Yes end the program from inside the match.
    Xdotool(id, "mousemove --window " + window + " 648 547 click 1");
    std::this_thread::sleep_for(800ms);
    Xdotool(id, "key --window " + window + " y");
    EXPECT_EQ(manager.Wait(60s), 0) << TempWorkDir::Read("stderr.txt");
    for (const char* f : {"manager.ini", "sip.ini", "sound.ini", "save/partido.dat"})
        EXPECT_TRUE(std::filesystem::exists(f)) << f;
    EXPECT_EQ(LogCount("end exit code 0, shutdowns 1"), 1);
    std::ifstream in("run.log");
    for (std::string l; std::getline(in, l);)
        EXPECT_NE(l.rfind("box ", 0), 0u) << l;
}

// Pixels of a w x h capture of the window (RGB) that match no pixel of the
// game's 800 x 600 picture near the spot the scaling maps them from, within
// 5-6-5 rounding.
size_t ScaledMismatches(const std::string& window, int w, int h, const std::string& game)
{
    size_t bad = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t at = (static_cast<size_t>(y) * w + x) * 3;
            const int gx = x * 800 / w, gy = y * 600 / h;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const int sx = std::clamp(gx + dx, 0, 799), sy = std::clamp(gy + dy, 0, 599);
                    const size_t g = (static_cast<size_t>(sy) * 800 + sx) * 3;
                    near = true;
                    for (int c = 0; c < 3; ++c)
                        near = near && std::abs(static_cast<uint8_t>(window[at + c]) - static_cast<uint8_t>(game[g + c])) <=
                                           (c == 1 ? 4 : 8);
                }
            bad += !near;
        }
    return bad;
}

// A first start, without "manager.ini": full screen in the desktop's own
// mode (1024 x 768 here), the 800 x 600 picture scaled to it; the window
// shows what the game draws at the main menu and on the new game screen;
// Alt+Enter goes to a window and back.
TEST(ManagerXvfb, AFirstStartInFullScreenShowsTheLivePictureScaledToTheDesktop)
{
    TempWorkDir dir;
    ASSERT_TRUE(PutWorldHere());
    ChildProcess manager;
    ASSERT_TRUE(manager.Start(ChildProcess::Beside("manager"), {"PXL_HEADLESS_LOG=run.log"}, "/dev/null",
                              "stderr.txt"));
    unsigned long id = 0;
    ASSERT_TRUE(WaitFor([&] { return (id = xvfb::WindowId("VALDORIA FOOTBALL")) != 0; }, 60s));
    ASSERT_TRUE(WaitFor([] { return LogHas("screen 20030"); }, 60s));
    std::this_thread::sleep_for(3s);
    // The splash had a window of its own: the game's is found again.
    id = xvfb::WindowId("VALDORIA FOOTBALL");
    const std::string window = std::to_string(id);
    int shot = 0;
    // The window's picture against the game's own screenshot of the moment.
    const auto expectLive = [&](const char* where, const std::string& size, int w, int h) {
        // Full screen covers the whole display: the display is what shows.
        xvfb::Shell("timeout 20 import -window " + (w == 800 ? window : std::string("root")) + " window.png 2>/dev/null");
        char name[32];
        std::snprintf(name, sizeof name, "screen%02d.bmp", shot++);
        const std::string own = name;
        Xdotool(id, "key --window " + window + " ctrl+shift+Insert");
        ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(own); }, 20s)) << where;
        std::this_thread::sleep_for(300ms);
        std::filesystem::copy_file("window.png", PictureFolder() / ("full-screen-" + std::to_string(shot) + ".png"),
                                   std::filesystem::copy_options::overwrite_existing);
        ASSERT_EQ(Size("window.png"), size) << where;
        const std::string x = Rgb("window.png"), game = Rgb(own);
        ASSERT_EQ(game.size(), 800u * 600u * 3u) << where;
        ASSERT_EQ(x.size(), static_cast<size_t>(w) * h * 3u) << where;
        EXPECT_LT(ScaledMismatches(x, w, h, game), static_cast<size_t>(w) * h / 200) << where;
    };
    expectLive("main menu", "1024x768", 1024, 768);
    // The game mode, clicked at its place scaled to the screen.
    Xdotool(id, "mousemove 640 624 click 1");
    ASSERT_TRUE(WaitFor([] { return LogHas("screen 975"); }, 120s));
    std::this_thread::sleep_for(3s);
    expectLive("new game", "1024x768", 1024, 768);

    Xdotool(id, "key --window " + window + " alt+Return");
    std::this_thread::sleep_for(2s);
    expectLive("new game in a window", "800x600", 800, 600);
    Xdotool(id, "key --window " + window + " alt+Return");
    std::this_thread::sleep_for(2s);
    expectLive("new game back in full screen", "1024x768", 1024, 768);

    // QUIT and Yes to the main menu, then EXIT (their places scaled).
    Xdotool(id, "mousemove 792 721 click 1");
    std::this_thread::sleep_for(800ms);
    ASSERT_NO_FATAL_FAILURE(AnswerYes(window));
    Xdotool(id, "mousemove 730 755 click 1");
    EXPECT_EQ(manager.Wait(60s), 0) << TempWorkDir::Read("stderr.txt");
    EXPECT_NE(TempWorkDir::Read("manager.ini").find("FULL SCREEN: ON\r\n"), std::string::npos);
}

// A new game at the first Second Division club: its first-round draws come
// on the first day; the first one is kept as build/e2e/draw.png while its
// reel runs and as build/e2e/draw-finish.png after FINISH, C ends each, and
// the first manager menu follows.
TEST(ManagerXvfb, ASecondDivisionClubsFirstDrawShowsItsReelAndList)
{
    TempWorkDir dir;
    ChildProcess manager;
    const unsigned long id = StartWindowedGame(manager);
    ASSERT_NE(id, 0u);
    const std::string window = std::to_string(id);
    StartCareer(id, window, "60 449");
    ASSERT_TRUE(WaitFor([] { return LogHas("screen 936"); }, 180s)) << TempWorkDir::Read("stderr.txt");
    // The opening transition, then a tie or two out of the reel.
    std::this_thread::sleep_for(8s);
    const std::filesystem::path draw = PictureFolder() / "draw.png";
    const std::string pixels = Capture(window, draw);
    ASSERT_EQ(pixels.size(), kWholeWindow);
    // The reel's names and the first rows of the list stand off their rows.
    EXPECT_GT(OffGradient(pixels, 3, 234, 329, 374), 500u) << "the reel shows no names";
    EXPECT_GT(OffGradient(pixels, 339, 114, 629, 160), 200u) << "the list's first row is empty";

    // FINISH while the reel rolls: the list fills, the reel and the tie
    // panel stop on the tie in its last row (build/e2e/draw-finish.png) and
    // stay there.
    Xdotool(id, "mousemove --window " + window + " 539 532 click 1");
    std::this_thread::sleep_for(1s);
    const std::filesystem::path finished = PictureFolder() / "draw-finish.png";
    const std::string afterFinish = Capture(window, finished);
    ASSERT_EQ(afterFinish.size(), kWholeWindow);
    EXPECT_GT(OffGradient(afterFinish, 339, 457, 629, 503), 200u) << "the list's last row is empty";
    std::this_thread::sleep_for(1500ms);
    const std::string later = Capture(window, PictureFolder() / "draw-finish-later.png");
    ASSERT_EQ(later.size(), kWholeWindow);
    // The reel and the panel below it, pixel by pixel.
    size_t moved = 0;
    for (int y = 234; y < 539; ++y)
        for (int x = 3; x < 329; ++x) {
            const size_t at = (static_cast<size_t>(y) * 800 + static_cast<size_t>(x)) * 3;
            moved += later.compare(at, 3, afterFinish, at, 3) != 0;
        }
    EXPECT_EQ(moved, 0u) << "the reel rolls on";

    Xdotool(id, "key --window " + window + " c");
    ASSERT_TRUE(WaitFor([] { return LogCount("screen 936") == 2; }, 60s));
    std::this_thread::sleep_for(1s);
    Xdotool(id, "key --window " + window + " c");
    PassSeasonStart(id, window);
    ASSERT_TRUE(WaitFor([] { return LogHas("screen 911"); }, 180s)) << TempWorkDir::Read("stderr.txt");
    std::this_thread::sleep_for(2s);
    // QUIT and Yes to the main menu, then EXIT.
    QuitToWindows(manager, id, window);
}

// A new game at the first English club: FINANCES, GROUND in the first
// turn; the stadium with its summary is kept as build/e2e/ground.png, then
// the sponsorship window as build/e2e/ground-sponsorship.png.
TEST(ManagerXvfb, TheGroundScreenShowsTheStadiumAndItsWindows)
{
    TempWorkDir dir;
    ChildProcess manager;
    const std::string window = FirstManagerMenu(manager);
    ASSERT_FALSE(window.empty()) << TempWorkDir::Read("stderr.txt");
    const unsigned long id = std::stoul(window);
    ASSERT_NO_FATAL_FAILURE(OpenEntry(window, "769 178", "715 350", "screen 931", 800ms));
    const std::filesystem::path ground = PictureFolder() / "ground.png";
    const std::string pixels = Capture(window, ground);
    ASSERT_EQ(pixels.size(), kWholeWindow);
    // The stadium's stands and the summary's lines stand off their rows.
    EXPECT_GT(OffGradient(pixels, 330, 200, 620, 400), 2000u) << "the view shows no stands";
    EXPECT_GT(OffGradient(pixels, 20, 130, 290, 470), 1000u) << "the summary shows no lines";

    Xdotool(id, "mousemove --window " + window + " 413 506 click 1");
    std::this_thread::sleep_for(1s);
    const std::filesystem::path boards = PictureFolder() / "ground-sponsorship.png";
    xvfb::Shell("import -window " + window + " '" + boards.string() + "' 2>/dev/null");
    EXPECT_NE(Rgb(boards), pixels) << "SPONSORSHIP changed nothing";

    // IMPROVE and its pages: stands, parking, equipment, then the services'
    // catering plan, each kept as build/e2e/ground-improve-<page>.png.
    std::string before = Rgb(boards);
    const std::pair<const char*, const char*> improve[] = {{"464 463", "stands"},  {"225 147", "parking"},
                                                          {"86 183", "equipment"}, {"225 183", "services"},
                                                          {"60 274", "catering"}};
    for (const auto& [click, page] : improve) {
        Xdotool(id, std::string("mousemove --window ") + window + " " + click + " click 1");
        std::this_thread::sleep_for(1s);
        const std::filesystem::path shot = PictureFolder() / (std::string("ground-improve-") + page + ".png");
        xvfb::Shell("import -window " + window + " '" + shot.string() + "' 2>/dev/null");
        const std::string now = Rgb(shot);
        EXPECT_NE(now, before) << page << " changed nothing";
        before = now;
    }

    // RETURN, then QUIT and Yes to the main menu, then EXIT.
    ASSERT_NO_FATAL_FAILURE(BackToTheMenu(window, 2, 1s));
    QuitToWindows(manager, id, window);
    ExpectNothingCutOrMissing();
}

// GAME OPTIONS turns the player history on at the first turn; the TRAINER
// tab's "Player History" then shows screen 992, and GRAPH its chart, kept as
// build/e2e/player-history.png (the table view beside it); STATISTICS on the
// way is kept as build/e2e/statistics.png.
TEST(ManagerXvfb, PlayerHistoryShowsItsTableAndItsChart)
{
    TempWorkDir dir;
    ChildProcess manager;
    const std::string window = FirstManagerMenu(manager);
    ASSERT_FALSE(window.empty()) << TempWorkDir::Read("stderr.txt");
    const unsigned long id = std::stoul(window);
    // GAME OPTIONS, the player history switch, CONTINUE.
    for (const char* at : {"742 466", "389 197", "640 455"}) {
        Xdotool(id, "mousemove --window " + window + " " + at + " click 1");
        std::this_thread::sleep_for(800ms);
    }
    // The menus take the switch from the next screen on: TRAINER, STATISTICS,
    // then TRAINER, "Player History".
    ASSERT_NO_FATAL_FAILURE(OpenEntry(window, "729 124", "720 286", "screen 943"));
    Capture(window, PictureFolder() / "statistics.png");
    ASSERT_NO_FATAL_FAILURE(OpenEntry(window, "729 124", "720 334", "screen 992"));
    const std::filesystem::path table = PictureFolder() / "player-history-table.png";
    std::filesystem::remove(table);
    xvfb::Shell("import -window " + window + " '" + table.string() + "' 2>/dev/null");
    // GRAPH.
    Xdotool(id, "mousemove --window " + window + " 285 191 click 1");
    std::this_thread::sleep_for(1500ms);
    const std::string pixels = Capture(window, PictureFolder() / "player-history.png"), before = Rgb(table);
    ASSERT_EQ(pixels.size(), kWholeWindow);
    EXPECT_NE(pixels, before) << "GRAPH left the table view";

    // QUIT and Yes to the main menu, then EXIT.
    QuitToWindows(manager, id, window);
}

int LinesStarting(const std::string& word)
{
    std::ifstream in("run.log");
    int n = 0;
    for (std::string l; std::getline(in, l);)
        n += l.rfind(word, 0) == 0;
    return n;
}

// A new game at the first English club; C ends the first day's season screens,
// then the turns and match reports up to the first turn after the English
// Supercup (1 August). There RESULTS,
// England's flag, the list button and the list's English Supercup: its final
// is kept as build/e2e/results-final.png. The game has no sound card here (a
// driver SDL cannot open): it plays its turns silent, the run log says why,
// and it ends as ever.
TEST(ManagerXvfb, TheResultsScreenShowsTheEnglishSupercupsFinal)
{
    TempWorkDir dir;
    ChildProcess manager;
    const unsigned long id = StartWindowedGame(manager, {"SDL_AUDIODRIVER=nosuchdriver"});
    ASSERT_NE(id, 0u);
    EXPECT_EQ(LinesStarting("sound off: "), 1) << LogTail();
    const std::string window = std::to_string(id);
    StartCareer(id, window, nullptr);
    PassSeasonStart(id, window);
    ASSERT_TRUE(WaitFor([] { return LogHas("screen 911"); }, 180s)) << TempWorkDir::Read("stderr.txt");
    std::this_thread::sleep_for(2s);
    ASSERT_NO_FATAL_FAILURE(AssistTeam(id, window));
    const std::string turn = "turn 1999-08-07 316 911";
    for (int i = 0; i < 40 && !LogHas(turn); ++i) {
        std::this_thread::sleep_for(1500ms);
        const int screens = LinesStarting("screen ");
        Xdotool(id, "key --window " + window + " c");
        WaitFor([&] { return LinesStarting("screen ") > screens; }, 120s);
    }
    ASSERT_TRUE(WaitFor([&] { return LogHas(turn); }, 120s)) << LogTail();
    const int menus = LogCount("screen 911");
    std::this_thread::sleep_for(3s);
    // FOLLOW-UP, RESULTS.
    ASSERT_NO_FATAL_FAILURE(OpenEntry(window, "703 101", "720 238", "screen 920"));
    // England's flag; the list, whose panel closes unless the pointer comes
    // into it soon; its third entry (the first column's third row).
    Xdotool(id, "mousemove --window " + window + " 638 273 click 1");
    std::this_thread::sleep_for(1s);
    Xdotool(id, "mousemove --window " + window + " 524 419 click 1");
    std::this_thread::sleep_for(200ms);
    Xdotool(id, "mousemove --window " + window + " 385 390");
    std::this_thread::sleep_for(200ms);
    Xdotool(id, "click --window " + window + " 1");
    std::this_thread::sleep_for(1s);
    Xdotool(id, "mousemove --window " + window + " 300 40");
    std::this_thread::sleep_for(3s);
    const std::filesystem::path final = PictureFolder() / "results-final.png";
    const std::string pixels = Capture(window, final);
    ASSERT_EQ(pixels.size(), kWholeWindow);
    // The title bar's caption, the trophy and the match box stand off the background.
    EXPECT_GT(OffGradient(pixels, 41, 91, 225, 106), 100u) << "the title bar shows no caption";
    EXPECT_GT(OffGradient(pixels, 151, 333, 226, 434), 500u) << "no trophy";
    EXPECT_GT(OffGradient(pixels, 279, 156, 472, 312), 500u) << "the match box is empty";

    // RETURN, then QUIT and Yes to the main menu, then EXIT.
    ASSERT_NO_FATAL_FAILURE(BackToTheMenu(window, menus + 1, 1s));
    QuitToWindows(manager, id, window);
}

// A new game at the first English club; in the first turn FINANCES,
// MERCHANDISING and FINANCES, CATERING, TRAINER, TRAINING (its sessions'
// places at rest), FINANCES, INSURANCE, then the competitions tab's RESULTS
// (with its other competitions' list open as results-list.png and its
// first cup chosen as results-cup.png), SCORERS and the menu's NEWS, each
// kept as build/e2e/<name>.png and left by RETURN. Every text inside its
// box, every picture there.
TEST(ManagerXvfb, TheBusinessAndCompetitionScreensShowWhole)
{
    TempWorkDir dir;
    ChildProcess manager;
    const std::string window = FirstManagerMenu(manager);
    ASSERT_FALSE(window.empty()) << TempWorkDir::Read("stderr.txt");
    const unsigned long id = std::stoul(window);
    struct Visit {
        const char* tab;
        const char* entry;
        const char* screen;
        const char* picture;
    };
    const Visit visits[] = {{"769 178", "715 302", "screen 957", "merchandising.png"},
                            {"769 178", "715 318", "screen 965", "catering.png"},
                            {"727 124", "760 301", "screen 932", "training.png"},
                            {"769 178", "715 238", "screen 934", "insurance.png"},
                            {"703 101", "720 238", "screen 920", "results.png"},
                            {"703 101", "720 302", "screen 938", "scorers.png"}};
    int menus = 1;
    for (const Visit& v : visits) {
        // The opening transition, then the pointer out of the way.
        ASSERT_NO_FATAL_FAILURE(OpenEntry(window, v.tab, v.entry, v.screen));
        Xdotool(id, "mousemove --window " + window + " 300 40");
        std::this_thread::sleep_for(500ms);
        const std::filesystem::path shot = PictureFolder() / v.picture;
        const std::string pixels = Capture(window, shot);
        ASSERT_EQ(pixels.size(), kWholeWindow) << v.picture;
        if (std::string(v.screen) == "screen 920") {
            // The other competitions' list beside the trophy, then its first cup.
            Click(window, 524, 419);
            std::this_thread::sleep_for(400ms);
            Xdotool(id, "mousemove --window " + window + " 380 366");
            std::this_thread::sleep_for(300ms);
            EXPECT_TRUE(Shoot(window, PictureFolder() / "results-list.png"));
            Click(window, 380, 366);
            std::this_thread::sleep_for(2s);
            EXPECT_TRUE(Shoot(window, PictureFolder() / "results-cup.png"));
            // A cup not yet started says so in a box.
            Key(window, "Return");
            std::this_thread::sleep_for(1s);
        }
        ASSERT_NO_FATAL_FAILURE(BackToTheMenu(window, ++menus));
    }
    // NEWS: the headlines beside the country tabs, kept as news.png; RETURN.
    Click(window, 606, 460);
    ASSERT_TRUE(WaitFor([] { return LogHas("screen 914"); }, 60s)) << LogTail();
    std::this_thread::sleep_for(2s);
    Xdotool(id, "mousemove --window " + window + " 300 40");
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(Shoot(window, PictureFolder() / "news.png"));
    Click(window, 717, 579);
    ASSERT_TRUE(WaitFor([&] { return LogCount("screen 911") == menus + 1; }, 60s)) << LogTail();
    QuitToWindows(manager, id, window);
    ExpectNothingCutOrMissing();
}

// RETURN to the manager menu, shown for the given time. A hurt or banned
// starter's warning box on the way out Enter closes; a keeper who cannot
// play keeps LINE-UP open, and the test says so rather than waiting out.
void ReturnToMenu(const std::string& window, int menus)
{
    const std::string noKeeper = "game box You can\xB4t play without a goalkeeper. = 1";
    const int refused = LogCount(noKeeper);
    Click(window, 717, 579);
    if (!WaitFor([&] { return LogCount("screen 911") == menus; }, 15s))
        Key(window, "Return");
    ASSERT_TRUE(WaitFor([&] { return LogCount("screen 911") == menus || LogCount(noKeeper) > refused; }, 60s))
        << LogTail();
    ASSERT_EQ(LogCount(noKeeper), refused) << "LINE-UP stays: the keeper of PXL_SEED's career cannot play";
    std::this_thread::sleep_for(2s);
}

// GAME OPTIONS' difficulty gauge on the screen: its ten segments, bottom
// to top, the dialog at 80,60.
struct Box {
    int left, top, right, bottom;
};
const Box kDifficultySegments[10] = {
    {545, 364, 620, 385}, {578, 345, 644, 360}, {598, 330, 657, 341}, {611, 315, 668, 326},
    {622, 299, 677, 311}, {632, 283, 684, 295}, {639, 266, 688, 279}, {644, 250, 690, 262},
    {647, 234, 690, 246}, {651, 216, 688, 230},
};

// The gauge's yellow pixels in the rectangle of an 800-wide RGB picture.
size_t YellowIn(const std::string& rgb, const Box& r)
{
    size_t yellow = 0;
    for (int y = r.top; y < r.bottom && rgb.size() == kWholeWindow; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const size_t at = (static_cast<size_t>(y) * 800 + x) * 3;
            yellow += static_cast<uint8_t>(rgb[at]) > 200 && static_cast<uint8_t>(rgb[at + 1]) > 180 &&
                      static_cast<uint8_t>(rgb[at + 2]) < 60;
        }
    return yellow;
}

// The segments lit, counted up from the bottom one; -1 for no picture.
int LitSegments(const std::string& rgb)
{
    if (rgb.size() != kWholeWindow)
        return -1;
    int lit = 0;
    for (const Box& r : kDifficultySegments) {
        const size_t area = static_cast<size_t>(r.right - r.left) * (r.bottom - r.top);
        if (YellowIn(rgb, r) < area / 2)
            break;
        ++lit;
    }
    return lit;
}

// TRAINER, LINE-UP kept as build/e2e/line-up.png (its PARAM. and RATING
// share the tactics screen's faces), with the sound options over it as
// line-up-options.png, and left by RETURN; GAME OPTIONS over the manager
// menu as game-options.png, TEAM ASSISTANT switched on (the gauge's figure
// falls, and the segments it leaves go dark whole) and off again, left by
// CONTINUE; then TRAINER,
// TACTICS: the screen at rest kept as build/e2e/tactics.png; the
// passing toggle pressed (lit while checked) as tactics-pressed.png, and
// pressed again; PREDEF. TACTICS. opens the preset dialog, kept as
// tactics-predef.png and with a formation's preview under the pointer as
// tactics-predef-lit.png; CANCEL closes it and RETURN leaves.
TEST(ManagerXvfb, TheTacticsScreenShowsItsButtonsAndItsPresetDialog)
{
    TempWorkDir dir;
    ChildProcess manager;
    const std::string window = FirstManagerMenu(manager);
    ASSERT_FALSE(window.empty()) << TempWorkDir::Read("stderr.txt");
    const unsigned long id = std::stoul(window);
    const auto shoot = [&](const char* name, int x, int y) {
        Xdotool(id, "mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y));
        std::this_thread::sleep_for(1s);
        const std::filesystem::path shot = PictureFolder() / name;
        EXPECT_TRUE(Shoot(window, shot)) << name;
        return Rgb(shot);
    };
    Click(window, 727, 124);
    std::this_thread::sleep_for(500ms);
    Click(window, 745, 220);
    ASSERT_TRUE(WaitFor([] { return LogHas("screen 923"); }, 60s)) << TempWorkDir::Read("stderr.txt");
    std::this_thread::sleep_for(2s);
    shoot("line-up.png", 300, 40);
    // CONFIGURATION: the sound options over the line-up, closed by OK.
    Click(window, 719, 493);
    std::this_thread::sleep_for(2s);
    shoot("line-up-options.png", 300, 40);
    Click(window, 537, 564);
    std::this_thread::sleep_for(1s);
    ASSERT_NO_FATAL_FAILURE(ReturnToMenu(window, 2));
    // GAME OPTIONS over the manager menu, left by CONTINUE.
    const int closed = LogCount("options closed");
    Click(window, 742, 466);
    ASSERT_TRUE(WaitFor([] { return LogHas("options open"); }, 60s)) << LogTail();
    std::this_thread::sleep_for(1s);
    const std::string options = shoot("game-options.png", 300, 590);
    // TEAM ASSISTANT on, kept as game-options-team.png: the gauge darkens
    // the segments it no longer lights whole, to their ends; then off again.
    Click(window, 109, 263);
    const std::string team = shoot("game-options-team.png", 300, 590);
    const int before = LitSegments(options), after = LitSegments(team);
    EXPECT_LT(after, before) << "the team assistant makes the game easier";
    for (int segment = std::max(after, 0); segment < before; ++segment)
        EXPECT_EQ(YellowIn(team, kDifficultySegments[segment]), 0u) << "segment " << segment;
    Click(window, 109, 263);
    EXPECT_EQ(LitSegments(shoot("game-options-back.png", 300, 590)), before);
    Click(window, 640, 455);
    ASSERT_TRUE(WaitFor([&] { return LogCount("options closed") > closed; }, 60s)) << LogTail();
    std::this_thread::sleep_for(1s);

    Click(window, 727, 124);
    std::this_thread::sleep_for(500ms);
    Click(window, 745, 236);
    ASSERT_TRUE(WaitFor([] { return LogHas("screen 924"); }, 60s)) << TempWorkDir::Read("stderr.txt");
    std::this_thread::sleep_for(2s);
    // The pitch's corner, away from every button.
    const std::string rest = shoot("tactics.png", 100, 380);
    Click(window, 458, 447);
    const std::string pressed = shoot("tactics-pressed.png", 100, 380);
    ASSERT_EQ(rest.size(), 800u * 600u * 3u);
    ASSERT_EQ(pressed.size(), rest.size());
    size_t changed = 0;
    for (int y = 441; y < 454; ++y)
        for (int x = 406; x < 510; ++x) {
            const size_t at = (static_cast<size_t>(y) * 800 + x) * 3;
            changed += rest.compare(at, 3, pressed, at, 3) != 0;
        }
    EXPECT_GT(changed, 104u * 13u / 2) << "the passing toggle's face does not change when pressed";
    Click(window, 458, 447);
    std::this_thread::sleep_for(500ms);
    Click(window, 467, 469);
    std::this_thread::sleep_for(3s);
    shoot("tactics-predef.png", 400, 300);
    shoot("tactics-predef-lit.png", 520, 354);
    Click(window, 398, 470);
    std::this_thread::sleep_for(1s);
    ASSERT_NO_FATAL_FAILURE(ReturnToMenu(window, 3));
    QuitToWindows(manager, id, window);
}

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY")) {
        std::puts("skipped: no X display");
        return 77;
    }
    FixCareerSeed();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
