#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "manager/e2e/HeadlessRuns.h"
#include "support/ChildProcess.h"
#include "support/GoalFiles.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

// The program's start and end on the headless backend: the road through a
// first career, the settings files, damaged files, a closed window and a
// script that cannot be read.
namespace {

using namespace std::chrono_literals;
using namespace headlessrun;

// The keys of an options file in their order; every line ends in CR LF.
std::vector<std::string> OptionKeys(const char* name)
{
    const std::string text = TempWorkDir::Read(name);
    std::vector<std::string> keys;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        EXPECT_TRUE(!line.empty() && line.back() == '\r') << name << ": " << line;
        keys.push_back(line.substr(0, line.find(':')));
    }
    return keys;
}

// The last whole-window picture of each match report shown between the
// first turn and the first match line.
std::vector<std::string> FirstMatchReports(const std::vector<std::string>& log)
{
    std::vector<std::string> pictures;
    bool inTurn = false, inReport = false;
    for (const std::string& l : log) {
        if (l.rfind("turn ", 0) == 0)
            inTurn = true;
        if (!inTurn)
            continue;
        if (l.rfind("match ", 0) == 0)
            break;
        if (l.rfind("screen ", 0) == 0) {
            inReport = l == "screen 942";
            if (inReport)
                pictures.emplace_back();
        } else if (inReport && l.rfind("present 0 0 800 600 ", 0) == 0) {
            pictures.back() = l.substr(20);
        }
    }
    return pictures;
}

TEST_F(HeadlessRun, TheRoadFromTheMainMenuThroughThreeTurnsOfACareerEndsWithExit)
{
    ForgetOptions();
    const RunResult first = Run(kRoad);
    EXPECT_EQ(first.code, 0) << Read("stderr.txt");
    EXPECT_TRUE(Starting(first.log, "box ").empty());
    EXPECT_EQ(Starting(first.log, "cut "), std::vector<std::string>{}) << "texts cut by their boxes";
    EXPECT_EQ(Starting(first.log, "end "), (std::vector<std::string>{"exit code 0, shutdowns 1"}));
    ExpectNothingMissing(first.log);
    EXPECT_FALSE(Starting(first.log, "present ").empty());

    // Each C ends the turn or meets the line-up check's refusal; QUIT comes
    // in the turn after the third C, or in the refused one.
    std::vector<std::string> boxes = Starting(first.log, "game box ");
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), "Do you want to quit the game? = 2");
    boxes.pop_back();
    for (const std::string& b : boxes)
        EXPECT_EQ(b, "The initial line-up is not correct. = 1");
    // The two C of the match reports come between.
    const std::vector<Dated> career = TurnsAndMatches(first.log);
    size_t turns = 0;
    for (const Dated& d : career)
        turns += d.word == "turn";
    std::vector<std::string> shown = Starting(first.log, "screen ");
    const size_t reports = static_cast<size_t>(std::count(shown.begin(), shown.end(), "942"));
    EXPECT_GE(reports, 2u);
    EXPECT_EQ(turns + boxes.size() + reports, 6u);
    std::erase(shown, "942");
    std::vector<std::string> screens(7 + turns + 1, "911");
    screens[0] = screens[2] = screens.back() = "20030";
    screens[1] = "995";
    screens[3] = "975";
    screens[4] = "949";
    screens[5] = "945";
    screens[6] = "937";
    EXPECT_EQ(shown, screens);

    // The club's first match stops for the report at half time and at full
    // time, between its turn and its result; the two reports look different.
    const std::vector<std::string> pictures = FirstMatchReports(first.log);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_NE(pictures[0], pictures[1]);

    // The turns are one club's, on days that move on; each of its matches is
    // played on the day of the turn just before it; the turn that quits
    // plays none.
    ASSERT_GE(career.size(), 3u);
    const std::string club = Words(career[0].rest)[0];
    int matches = 0;
    for (size_t i = 0; i < career.size(); ++i) {
        const Dated& d = career[i];
        const std::vector<std::string> words = Words(d.rest);
        if (d.word == "turn") {
            EXPECT_EQ(words, (std::vector<std::string>{club, "911"}));
            if (i > 0) {
                EXPECT_LT(career[i - 1].date, d.date);
            }
            continue;
        }
        ++matches;
        ASSERT_GT(i, 0u);
        EXPECT_EQ(career[i - 1].word, "turn") << "a match with no turn before it";
        EXPECT_EQ(career[i - 1].date, d.date);
        EXPECT_TRUE(words[0] == club || words[1] == club) << d.rest;
    }
    EXPECT_GE(matches, 1);
    EXPECT_EQ(career.back().word, "turn");

    EXPECT_EQ(OptionKeys("manager.ini"), (std::vector<std::string>{"TRANSITIONS", "FULL SCREEN", "SCREEN POSITION"}));
    EXPECT_NE(Read("manager.ini").find("FULL SCREEN: ON\r\n"), std::string::npos);
    EXPECT_EQ(OptionKeys("sip.ini"), (std::vector<std::string>{"PIS LEVEL", "STAFF SPEECH", "SPEECH VOLUME", "ANIMATED STAFF"}));
    EXPECT_EQ(OptionKeys("sound.ini"), (std::vector<std::string>{"TOTALE", "VOLUME TOTALE", "MUSIC", "MUSIC VOLUME", "SOUND",
                                                           "SOUND VOLUME", "MIDI DRIVER", "SOUND DRIVER"}));
    // The effects' level 3 is written as 2.
    EXPECT_NE(Read("sound.ini").find("\r\nSOUND: 2\r\n"), std::string::npos);
    EXPECT_EQ(std::filesystem::file_size("save/partido.dat"), 111u);

    // Read back, the files give the same settings: a run that starts from
    // them and leaves at once writes them again byte for byte.
    const std::string written[4] = {Read("manager.ini"), Read("sip.ini"), Read("sound.ini"), Read("save/partido.dat")};
    EXPECT_EQ(Run(kExitAtOnce).code, 0);
    EXPECT_EQ(Read("manager.ini"), written[0]);
    EXPECT_EQ(Read("sip.ini"), written[1]);
    EXPECT_EQ(Read("sound.ini"), written[2]);
    EXPECT_EQ(Read("save/partido.dat"), written[3]);

    // The same script from the same start writes the same log.
    ForgetOptions();
    const RunResult second = Run(kRoad);
    EXPECT_EQ(second.log, first.log);
}

// Every text of the options, the credits, the new game screen, the manager
// menu with its staff, a staff member's messages and the news screen fits its
// box.
TEST_F(HeadlessRun, TheManagerMenuAndTheNewsDrawNoTextCut)
{
    ForgetOptions();
    // The road to the first manager menu, the first staff member's messages
    // window, then NEWS, and EXIT TO WINDOWS and Yes from the news.
    const RunResult r =
        Run(ToTheFirstMenu() + "wait 2000\nclick 17 90\nwait 1500\nclick 600 460\nwait 1500\nclick 648 547\nwait 300\nkey y\n");
    EXPECT_EQ(r.code, 0) << Read("stderr.txt");
    EXPECT_EQ(Starting(r.log, "screen "),
              (std::vector<std::string>{"20030", "995", "20030", "975", "949", "945", "937", "911", "914"}));
    EXPECT_EQ(Starting(r.log, "cut "), std::vector<std::string>{});
}

// Windowed, the close message ends the program as EXIT does; in full screen
// it would do nothing.
TEST_F(HeadlessRun, AnEmptyScriptClosesTheWindowAtTheMainMenu)
{
    ForgetOptions();
    TempWorkDir::Write("manager.ini", "FULL SCREEN: OFF\r\n");
    const RunResult r = Run("");
    EXPECT_EQ(r.code, 0) << Read("stderr.txt");
    const std::vector<std::string> screens = Starting(r.log, "screen ");
    ASSERT_FALSE(screens.empty());
    EXPECT_EQ(screens.front(), "20030");
    EXPECT_TRUE(Starting(r.log, "box ").empty());
    EXPECT_TRUE(Starting(r.log, "game box ").empty());
    for (const char* f : {"manager.ini", "sip.ini", "sound.ini", "save/partido.dat"})
        EXPECT_TRUE(std::filesystem::exists(f)) << f;
    EXPECT_NE(Read("manager.ini").find("FULL SCREEN: OFF\r\n"), std::string::npos);
}

// The settings files are written at every exit: before the first one none
// was ever stored, and the log calls none missing. The exit's status is the
// one the end line gives.
TEST_F(HeadlessRun, AFirstStartCallsNoSettingsFileMissing)
{
    ForgetOptions();
    const RunResult r = Run(kExitAtOnce);
    EXPECT_EQ(r.code, 0) << Read("stderr.txt");
    EXPECT_EQ(Starting(r.log, "end "), (std::vector<std::string>{"exit code 0, shutdowns 1"}));
    ExpectNothingMissing(r.log);
    for (const char* f : {"manager.ini", "sip.ini", "sound.ini", "save/partido.dat"})
        EXPECT_TRUE(std::filesystem::exists(f)) << f;
}

// A settings record with an interface id out of range starts on the
// hardware defaults, names the file, and is replaced at the exit by a valid
// one that the next start takes as it stands.
TEST_F(HeadlessRun, ADamagedMatchSettingsFileStartsOnTheDefaultsAndIsWrittenAnew)
{
    ForgetOptions();
    ASSERT_EQ(Run(kExitAtOnce).code, 0);
    const std::string valid = Read("save/partido.dat");
    ASSERT_EQ(valid.size(), 111u);
    for (const std::string& id : {std::string("\x00\x00\x00\x40", 4), std::string("\x04\x00\x00\x00", 4)}) {
        std::string damaged = valid;
        damaged.replace(0x34, 4, id);
        TempWorkDir::Write("save/partido.dat", damaged);
        const RunResult r = Run(kExitAtOnce);
        EXPECT_EQ(r.code, 0) << Read("stderr.txt");
        EXPECT_EQ(Starting(r.log, "screen ").front(), "20030");
        EXPECT_EQ(Starting(r.log, "end "), (std::vector<std::string>{"exit code 0, shutdowns 1"}));
        EXPECT_EQ(Starting(r.log, "damaged "), (std::vector<std::string>{"save/partido.dat"}));
        EXPECT_EQ(Read("save/partido.dat"), valid);
        const RunResult next = Run(kExitAtOnce);
        EXPECT_TRUE(Starting(next.log, "damaged ").empty());
        EXPECT_EQ(Read("save/partido.dat"), valid);
    }
}

// The window closed while a modal window is open over a screen: the run
// ends as a normal exit does, and nothing stays allocated (a sanitized
// build's leak check sets the exit code).
TEST_F(HeadlessRun, ClosingTheWindowUnderAModalWindowFreesIt)
{
    const std::vector<std::string> leakCheck = {"ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:exitcode=23"};
    struct Case {
        const char* what;
        std::string script;
        const char* screens;
    };
    const Case cases[] = {
        {"the help over the new game screen", "wait 300\nclick 500 488\nwait 500\nclick 693 515\nwait 500\nclick 5 5\nwait 300\nclose\n",
         "20030 975"},
        {"a player's card over the squad table",
         kToTheFirstPlayersCard + "close\n",
         "20030 975 949 945 937 911 927 955"},
        {"the staff-signing dialog over the staff screen",
         kToTheMarketTab + "click 700 317\nwait 800\nclick 398 520\nwait 800\nclose\n",
         "20030 975 949 945 937 911 928"},
    };
    for (const Case& c : cases) {
        ForgetOptions();
        TempWorkDir::Write("manager.ini", "FULL SCREEN: OFF\r\n");
        const RunResult r = Run(c.script, leakCheck);
        EXPECT_EQ(r.code, 0) << c.what << "\n" << Read("stderr.txt");
        std::string screens;
        for (const std::string& id : Starting(r.log, "screen "))
            screens += (screens.empty() ? "" : " ") + id;
        EXPECT_EQ(screens, c.screens) << c.what;
    }
}

// The main menu's selection marks cut to half stop the start with the box of
// the missing file, the run log names the file, and the main menu whose set-up
// threw is freed (a sanitized build's leak check sets the exit code).
// The run log names the file by its path on the disk (the damaged one is
// there in capitals) and ends with the status the process returns. The mark
// is made to agree, as for a picture damaged after the start's check.
TEST_F(HeadlessRun, ADamagedMainMenuPictureGivesTheBoxOfAMissingOne)
{
    const char* const path = "graficos/inicio/selec.gif";
    const std::string picture = Read(path);
    ASSERT_GT(picture.size(), 100u);
    struct Case {
        std::string content;  // none: the file is removed
        const char* written;
        const char* logged;
    };
    const Case cases[] = {{"", path, "missing graficos/inicio/selec.gif"},
                          {picture.substr(0, picture.size() / 2), "graficos/inicio/SELEC.GIF",
                           "damaged graficos/inicio/SELEC.GIF"}};
    for (const Case& c : cases) {
        std::filesystem::remove(path);
        if (!c.content.empty())
            TempWorkDir::Write(c.written, c.content);
        headless::MarkAsFound(path);
        const RunResult r = Run(kExitAtOnce, {"ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:exitcode=23"});
        EXPECT_EQ(r.code, 1) << c.logged << Read("stderr.txt");
        EXPECT_EQ(Starting(r.log, "box "), (std::vector<std::string>{"File not found: graficos\\inicio\\selec.gif"}));
        EXPECT_EQ(Starting(r.log, "end "), (std::vector<std::string>{"exit code 1, shutdowns 1"}));
        EXPECT_NE(std::find(r.log.begin(), r.log.end(), c.logged), r.log.end()) << c.logged;
        std::filesystem::remove(c.written);
    }
    TempWorkDir::Write(path, picture);
    headless::MarkAsFound(path);
}

// A sound repository cut short or garbage turns the sound off as a missing
// one does: the program reaches the main menu, and the run log names it.
TEST_F(HeadlessRun, ADamagedSoundRepositoryIsNamedAndTheGameGoesOnWithoutSound)
{
    const std::string repository = Read("SFX.dat");
    ASSERT_GT(repository.size(), 100u);
    const std::string damaged[] = {repository.substr(0, repository.size() / 2), std::string(5000, '\x9C')};
    for (const std::string& content : damaged) {
        TempWorkDir::Write("SFX.dat", content);
        headless::MarkAsFound("SFX.dat");
        const RunResult r = Run(kExitAtOnce);
        EXPECT_EQ(r.code, 0) << Read("stderr.txt");
        EXPECT_EQ(Starting(r.log, "screen ").front(), "20030");
        EXPECT_EQ(Starting(r.log, "damaged "), (std::vector<std::string>{"SFX.dat"}));
    }
    TempWorkDir::Write("SFX.dat", repository);
    headless::MarkAsFound("SFX.dat");
    EXPECT_TRUE(Starting(Run(kExitAtOnce).log, "damaged ").empty());
}

// A script that cannot be read stops the program before it starts, naming
// the line.
TEST_F(HeadlessRun, AScriptLineThatCannotBeReadStopsTheStart)
{
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"wait 100\nclick 5\n", "line 2: cannot read \"click 5\""},
        {"# a wait that runs into a key\nwait 100key c\n", "line 2: cannot read \"wait 100key c\""},
        {"wait 100 \nkey c\nclose now\n", "line 3: cannot read \"close now\""},
        {"repeat 3 until turn\nkey c\n", "a repeat without its end"},
        {"wait 100\nend\n", "line 2: cannot read \"end\""},
        {"repeat 0 until turn\nend\n", "line 1: cannot read \"repeat 0 until turn\""},
        {"repeat 2 until\nend\n", "line 1: cannot read \"repeat 2 until\""},
        {"repeat 2 until a\nrepeat 2 until b\nend\nend\n", "line 2: cannot read \"repeat 2 until b\""},
        {"pick 1 500\n", "line 1: cannot read \"pick 1 500\""},
        {"pick 1 500 1000\n", "line 1: cannot read \"pick 1 500 1000\""},
        {"pick 1 5 5 10 10 10 20\n", "line 1: cannot read \"pick 1 5 5 10 10 10 20\""},
        {"avoid 10 10 20\n", "line 1: cannot read \"avoid 10 10 20\""},
        {"avoid 10 20 20 10\n", "line 1: cannot read \"avoid 10 20 20 10\""},
        {"avoid text\n", "line 1: cannot read \"avoid text\""},
    };
    for (const auto& c : cases) {
        const RunResult r = Run(c.script);
        EXPECT_EQ(r.code, 2) << c.script;
        EXPECT_NE(Read("stderr.txt").find(c.error), std::string::npos) << Read("stderr.txt");
        EXPECT_TRUE(r.log.empty()) << c.script;
    }
}

// A repeated block is left as soon as the log has its line: C pressed at
// the first menu until the next turn begins ends one turn, not the ten the
// block could press.
TEST_F(HeadlessRun, ARepeatedBlockStopsAtItsLine)
{
    const RunResult r = Played(headlessrun::AtTheFirstMenu(
        std::string(headlessrun::kAssistTeam) + "repeat 10 until turn\nkey c\nwait 1200\nkey RETURN\nwait 300\nend\nwait 500\n"));
    EXPECT_EQ(Starting(r.log, "turn ").size(), 2u);
    EXPECT_EQ(Starting(r.log, "game box ").back(), "Do you want to quit the game? = 2");
}

// With PROGRESS TEXTS switched off the progress window shows no result, yet
// the log still has the managed club's match.
TEST_F(HeadlessRun, TheLogHasTheMatchLinesWithProgressTextsOff)
{
    const RunResult r = Played(headlessrun::AtTheFirstMenu(
        std::string(headlessrun::kAssistTeam) + "# GAME OPTIONS, PROGRESS TEXTS, CONTINUE\n"
        "click 742 466\nwait 500\nclick 389 307\nwait 300\nclick 640 455\nwait 500\n"
        "repeat 10 until match\nkey c\nwait 1200\nkey RETURN\nwait 300\nend\nwait 500\n"));
    EXPECT_FALSE(Starting(r.log, "match ").empty());
}

// A pick presses one of the controls of the window in front, counted in the
// tree's order: QUIT's box over a career's first screen offers its NO and
// YES (answers 4 and 2), never the screen's controls behind it. An avoided
// text or area leaves its button out; a pick's own area keeps to the
// buttons whose middle lies in it. Each pick is logged with its point and
// the control's id and text.
TEST_F(HeadlessRun, APickPressesAControlOfTheWindowInFront)
{
    const struct {
        const char* steps;
        const char* answer;
        const char* pick;
    } cases[] = {
        {"pick 0 500 500\n", "4", "586 397 4  No "},
        {"pick 1 500 500\n", "2", "485 397 2  Yes "},
        {"avoid text  No \npick 0 500 500\n", "2", "485 397 2  Yes "},
        {"avoid 440 380 530 420\npick 3 0 0\n", "4", "548 387 4  No "},
        {"pick 0 999 999 440 380 530 420\n", "2", "522 406 2  Yes "},
    };
    for (const auto& c : cases) {
        const RunResult r = Played(std::string(headless::kNewCareer) + "wait 500\nclick 619 563\nwait 300\n" + c.steps +
                                   "wait 300\n" + kQuitAndExit);
        const std::vector<std::string> boxes = Starting(r.log, "game box Do you want to quit the game? = ");
        ASSERT_FALSE(boxes.empty()) << c.steps;
        EXPECT_EQ(boxes[0], c.answer) << c.steps;
        EXPECT_EQ(Starting(r.log, "pick "), std::vector<std::string>{c.pick}) << c.steps;
    }
}

// A script used up while a box or dialog holds the run, in full screen where
// the close message reaches nothing: QUIT's question left unanswered, or the
// main menu itself. The run ends 5 virtual seconds later as a quit ends it,
// the log and the test's failure naming the box by its caption and text, the
// dialog by its id, with exit status 3.
TEST_F(HeadlessRun, AScriptUsedUpInABoxEndsTheRunNamingTheBox)
{
    const struct {
        std::string script;
        const char* where;
    } cases[] = {
        {std::string(headless::kNewCareer) + "wait 500\nclick 619 563\nwait 300\n",
         "VALDORIA FOOTBALL: Do you want to quit the game?"},
        {"wait 300\n", "20030"},
    };
    for (const auto& c : cases) {
        ForgetOptions();
        const std::string where = c.where;
        RunResult r;
        EXPECT_NONFATAL_FAILURE(r = headless::Run(c.script, {}, 60s), "the script was used up in " + where);
        EXPECT_EQ(r.code, 3) << Read("stderr.txt");
        EXPECT_EQ(Starting(r.log, "script used up in "), std::vector<std::string>{where});
        EXPECT_EQ(Starting(r.log, "end "), std::vector<std::string>{"exit code 3, shutdowns 1"});
        EXPECT_NE(Read("stderr.txt").find("script used up in " + where), std::string::npos) << Read("stderr.txt");
    }
}

// Without a display and without a script the SDL program cannot start its
// graphics: it says so on standard error and ends at once with status 1,
// though SDL would fall back on a driver that shows nothing.
TEST_F(HeadlessRun, WithoutADisplayTheProgramEndsWithTheGraphicsMessage)
{
    ChildProcess manager;
    ASSERT_TRUE(manager.Start(ChildProcess::Beside("manager"),
                              {"PXL_HEADLESS=", "DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="}, "/dev/null",
                              "stderr.txt"));
    EXPECT_EQ(manager.Wait(20s), 1);
    EXPECT_NE(Read("stderr.txt").find("Application cannot start."), std::string::npos) << Read("stderr.txt");
}

} // namespace

// Goal files left in "goles\" by the program outside the game: the main
// menu's replays button opens VIEW REPLAYS, LIST lays the goals out as rows
// (another picture presented), RETURN goes back to the menu, EXIT leaves.
TEST_F(HeadlessRun, TheMainMenusReplaysOpenTheGalleryAndListShowsTheRows)
{
    ForgetOptions();
    ASSERT_TRUE(goalfiles::MakeFolder());
    for (int i = 0; i < 4; ++i) {
        goalfiles::Goal g;
        g.firstHeading = "GOAL " + std::to_string(i);
        ASSERT_TRUE(goalfiles::Write("goles\\goal" + std::to_string(i) + ".gol", goalfiles::File(g)));
    }
    const RunResult r = Run("wait 400\nclick 634 558\nwait 800\nclick 180 564\nwait 800\nclick 717 579\nwait 800\n"
                            "click 570 590\n");
    std::filesystem::remove_all("goles");
    EXPECT_EQ(r.code, 0) << Read("stderr.txt");
    ExpectNothingMissing(r.log);
    const auto opened = std::find(r.log.begin(), r.log.end(), "screen 986");
    ASSERT_NE(opened, r.log.end());
    const auto back = std::find(opened, r.log.end(), "screen 20030");
    ASSERT_NE(back, r.log.end());
    // The screen comes in over whole frames; the pointer's first move
    // presents a part of it. After that only LIST presents the whole again.
    const auto whole = [](const std::string& l) { return l.rfind("present 0 0 800 600 ", 0) == 0; };
    const auto part = std::find_if(opened, back, [&](const std::string& l) {
        return l.rfind("present ", 0) == 0 && !whole(l);
    });
    ASSERT_NE(part, back);
    const auto settled = std::find_if(std::make_reverse_iterator(part), std::make_reverse_iterator(opened), whole);
    ASSERT_NE(settled, std::make_reverse_iterator(opened));
    const auto listed = std::find_if(part, back, whole);
    ASSERT_NE(listed, back) << "LIST presented nothing";
    EXPECT_NE(*listed, *settled);
}
