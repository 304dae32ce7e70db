#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/HeadlessGame.h"
#include "support/TempDir.h"

namespace {

using namespace std::chrono_literals;

// A new career to its first manager menu: the pre-season planner left at
// once.
const std::string kToFirstMenu = std::string("wait 400\n") + headless::kNewCareer + "key c\nwait 2000\n";

// The first turn's C, then C on the match report at half time and at full
// time: the next turn's manager menu.
const std::string kToNextTurn = "key c\nwait 1700\nkey c\nwait 1000\nkey c\nwait 1700\n";
// C ends the turn or meets the line-up check, whose box Enter answers.
const std::string kOneTurn = "key c\nwait 300\nkey RETURN\nwait 1700\n";
// The clicks after the save point: turns, then QUIT and Yes back to the
// main menu and EXIT TO WINDOWS there.
const std::string kGoOn = kOneTurn + kOneTurn + kOneTurn + headless::kQuitToMainMenu + "click 570 590\n";

// C on the match report at half time and at full time, and on the
// competition's page that a result opens.
const std::string kMatchReports = "key c\nwait 1000\nkey c\nwait 1700\nkey c\nwait 1700\n";

// The slot list stands in the middle of the screen: row r of the list, OK.
std::string SlotRow(int row) { return "click 390 " + std::to_string(190 + 18 * row) + "\nwait 300\n"; }
const std::string kOk = "click 450 447\nwait 500\n";
// SAVE GAME on the manager menu, the slot's row, OK, and Enter on the box.
std::string SaveInto(int slot) { return "click 634 330\nwait 500\n" + SlotRow(slot - 1) + kOk + "key RETURN\nwait 500\n"; }
// LOAD on the main menu.
const std::string kLoad = "wait 400\nclick 635 522\nwait 500\n";
const std::string kExitFromMenu = "wait 300\nclick 648 547\nwait 300\nkey y\n";
// GAME OPTIONS, the weekly save's switch, CONTINUE.
const std::string kWeeklyOn = "click 742 466\nwait 500\nclick 389 219\nwait 300\nclick 640 455\nwait 500\n";
// The same with the team assistant's switch too: a starter hurt in a match
// would otherwise hold the next turn at the assistant's line-up message.
const std::string kWeeklyAndAssistantOn =
    "click 742 466\nwait 500\nclick 389 219\nwait 300\nclick 109 263\nwait 300\nclick 640 455\nwait 500\n";

// GAME OPTIONS, the FULL LEAGUES switch, CONTINUE.
const std::string kFullLeaguesSwitched = "click 742 466\nwait 500\nclick 389 263\nwait 300\nclick 640 455\nwait 500\n";

// The box of a save made in a turn.
const std::string kSavedInATurn = "game box The game has been saved with all this turn has done: your club's players "
                                  "and youth team, tactics, training, staff, messages, briefcase, searches, finances "
                                  "and ground, the game options, and your offers, answers, listings, loans and "
                                  "releases. = 1";

bool Starts(const std::string& line, const char* word) { return line.rfind(word, 0) == 0; }

// What a player follows: turns, results, screens, season ends and boxes.
std::vector<std::string> Story(const std::vector<std::string>& log)
{
    std::vector<std::string> out;
    for (const std::string& l : log)
        if (Starts(l, "turn ") || Starts(l, "match ") || Starts(l, "screen ") || Starts(l, "season ") ||
            Starts(l, "game box "))
            out.push_back(l);
    return out;
}

std::vector<std::string> LinesWith(const std::vector<std::string>& lines, const char* word)
{
    std::vector<std::string> out;
    for (const std::string& l : lines)
        if (Starts(l, word))
            out.push_back(l);
    return out;
}

using headless::kQuitToMainMenu;

class SaveLoadRun : public headless::GameFolderSuite {
protected:
    void SetUp() override
    {
        for (int i = 1; i <= 10; ++i) {
            for (const char* form : {"save/slot%02d.sav", "save/SLOT%02d.SAV"}) {
                char name[32];
                std::snprintf(name, sizeof name, form, i);
                std::filesystem::remove_all(name);
            }
        }
        std::filesystem::remove_all("save/weekly.sav");
    }
    static std::vector<std::string> Run(const std::string& script, int* code = nullptr)
    {
        // Each run starts from the same settings: those a run writes at its
        // end change the next run's matches.
        for (const char* f : {"manager.ini", "sip.ini", "sound.ini", "save/partido.dat", "save/default.cfg"})
            std::filesystem::remove(f);
        const headless::RunResult r = headless::Run(script, {}, 180s);
        if (code)
            *code = r.code;
        EXPECT_EQ(r.code, 0) << TempWorkDir::Read("stderr.txt");
        return r.log;
    }
    // Loads the game of slot 3 (the list's third row) and checks that from
    // its saved turn, the last turn of `before`, it goes on as the unbroken
    // run went on after `before`. Returns the loaded run's log.
    static std::vector<std::string> LoadGoesOnAsUnbroken(const std::vector<std::string>& unbroken,
                                                         const std::vector<std::string>& before)
    {
        const auto isTurn = [](const std::string& l) { return Starts(l, "turn "); };
        const std::vector<std::string> loadedLog = Run(kLoad + SlotRow(2) + kOk + "wait 2000\n" + kGoOn);
        const std::vector<std::string> loaded = Story(loadedLog);
        const auto savedTurn = std::find_if(before.rbegin(), before.rend(), isTurn);
        const auto firstTurn = std::find_if(loaded.begin(), loaded.end(), isTurn);
        EXPECT_NE(savedTurn, before.rend());
        EXPECT_NE(firstTurn, loaded.end());
        EXPECT_GE(unbroken.size(), before.size());
        if (savedTurn == before.rend() || firstTurn == loaded.end() || unbroken.size() < before.size())
            return loadedLog;
        // The loaded turn opens as the saved one did; from there on the
        // player's clicks meet what they met in the unbroken run.
        std::vector<std::string> expected = {*savedTurn, "screen 911"};
        expected.insert(expected.end(), unbroken.begin() + static_cast<long>(before.size()), unbroken.end());
        EXPECT_EQ(std::vector<std::string>(firstTurn, loaded.end()), expected);
        return loadedLog;
    }
};

// A career saved in slot 3 during a turn and loaded in another run goes on as
// the career that never stopped: from the saved turn on the same turns,
// results, screens and boxes. A slot the program cannot write shows the
// error naming the file, and the turn goes on; the cut log stays empty.
TEST_F(SaveLoadRun, ACareerSavedInATurnAndLoadedGoesOnAsTheUnbrokenOne)
{
    const std::string prefix = kToFirstMenu + kToNextTurn + "wait 300\n";
    const std::vector<std::string> unbroken = Story(Run(prefix + kGoOn));

    // Slot 4 is a folder of that name: no file can take its place.
    std::filesystem::create_directories("save/slot04.sav");
    const std::vector<std::string> savedLog = Run(prefix + SaveInto(4) + SaveInto(3) + kExitFromMenu);
    EXPECT_EQ(LinesWith(savedLog, "cut "), std::vector<std::string>{});
    const std::vector<std::string> saved = Story(savedLog);
    const std::vector<std::string> boxes = LinesWith(saved, "game box ");
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[boxes.size() - 3].rfind("game box The game could not be saved.", 0), 0u) << boxes[0];
    EXPECT_NE(boxes[boxes.size() - 3].find("slot04.sav"), std::string::npos) << boxes[0];
    EXPECT_EQ(boxes[boxes.size() - 2], kSavedInATurn);
    EXPECT_EQ(boxes.back(), "game box Do you want to return to windows? = 2");
    ASSERT_TRUE(std::filesystem::is_regular_file("save/slot03.sav"));

    // Where the save came in the unbroken run: its story up to there is the
    // saving run's, less the saving run's own boxes.
    std::vector<std::string> before = saved;
    before.erase(std::find(before.begin(), before.end(), boxes[boxes.size() - 3]), before.end());
    ASSERT_GE(unbroken.size(), before.size());
    EXPECT_TRUE(std::equal(before.begin(), before.end(), unbroken.begin()));
    const std::vector<std::string> loadedLog = LoadGoesOnAsUnbroken(unbroken, before);
    EXPECT_EQ(LinesWith(loadedLog, "cut "), std::vector<std::string>{});
}

// FULL LEAGUES switched off in the first turn: the competitions stay as the
// career made them, and a game saved in the next turn, on a later day, loads
// and goes on as the career that never stopped.
TEST_F(SaveLoadRun, AGameSavedAfterFullLeaguesIsSwitchedOffLoadsAndGoesOn)
{
    const std::string prefix = kToFirstMenu + kFullLeaguesSwitched + kToNextTurn + "wait 300\n";
    const std::vector<std::string> unbroken = Story(Run(prefix + kGoOn));
    const std::vector<std::string> saved = Story(Run(prefix + SaveInto(3) + kExitFromMenu));
    const std::vector<std::string> boxes = LinesWith(saved, "game box ");
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[boxes.size() - 2], kSavedInATurn);
    std::vector<std::string> before = saved;
    before.erase(std::find(before.begin(), before.end(), boxes[boxes.size() - 2]), before.end());
    const std::vector<std::string> loaded = Story(LoadGoesOnAsUnbroken(unbroken, before));
    EXPECT_EQ(LinesWith(loaded, "game box The game could not be loaded."), std::vector<std::string>{});
}

// The board's welcome message, there at the first turn, offers to save the
// game: that answer opens the slot list over the menu, the slot chosen there
// holds the career, and loading it opens the turn it was saved in.
TEST_F(SaveLoadRun, TheBoardsSaveTheGameAnswerSavesIntoTheChosenSlot)
{
    // The board's figure, then the message's second answer.
    const std::string viaBoard = "click 401 92\nwait 800\nclick 70 480\nwait 500\n" + SlotRow(2) + kOk +
                                 "key RETURN\nwait 500\n";
    const std::vector<std::string> savedLog = Run(kToFirstMenu + viaBoard + kExitFromMenu);
    EXPECT_EQ(LinesWith(savedLog, "slot list "), std::vector<std::string>{"slot list save"});
    const std::vector<std::string> boxes = LinesWith(savedLog, "game box ");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], kSavedInATurn);
    ASSERT_TRUE(std::filesystem::is_regular_file("save/slot03.sav"));
    const std::vector<std::string> turns = LinesWith(savedLog, "turn ");
    ASSERT_EQ(turns.size(), 1u);

    // The file under another case still loads, and the log names it as it
    // is on the disk.
    std::filesystem::rename("save/slot03.sav", "save/SLOT03.SAV");
    const std::vector<std::string> loadedLog =
        Run(kLoad + SlotRow(2) + kOk + "wait 2000\n" + kQuitToMainMenu + "click 570 590\n");
    EXPECT_EQ(LinesWith(loadedLog, "game box ").back(), "game box Do you want to quit the game? = 2");
    EXPECT_EQ(LinesWith(loadedLog, "turn "), turns);
    EXPECT_EQ(LinesWith(loadedLog, "loaded "),
              std::vector<std::string>{"loaded " + turns[0].substr(5, 10) + " save/SLOT03.SAV"});
    EXPECT_EQ(LinesWith(savedLog, "cut "), std::vector<std::string>{});
}

// A career saved in slot 3, then LOAD on the main menu: slot 3 starts
// chosen; a click on the free slot 1 leaves nothing chosen, so neither OK
// nor Enter loads, and Escape goes back to the menu. LOAD again, slot 3 and
// OK load it.
TEST_F(SaveLoadRun, AClickOnAFreeSlotLeavesNothingToLoad)
{
    Run(kToFirstMenu + SaveInto(3) + kExitFromMenu);
    ASSERT_TRUE(std::filesystem::is_regular_file("save/slot03.sav"));
    const std::vector<std::string> log = Run(kLoad + SlotRow(0) + kOk + "key RETURN\nwait 500\nkey ESCAPE\nwait 500\n" +
                                             kLoad + SlotRow(2) + kOk + "wait 2000\n" + kQuitToMainMenu +
                                             "click 570 590\n");
    EXPECT_EQ(LinesWith(log, "slot list "), (std::vector<std::string>{"slot list load", "slot list load"}));
    const std::vector<std::string> loaded = LinesWith(log, "loaded ");
    ASSERT_EQ(loaded.size(), 1u);
    // The load came after the second list.
    const auto second = std::find(std::find(log.begin(), log.end(), "slot list load") + 1, log.end(), "slot list load");
    EXPECT_NE(std::find(second, log.end(), loaded[0]), log.end());
    EXPECT_EQ(LinesWith(log, "game box ").back(), "game box Do you want to quit the game? = 2");
}

// With the weekly save switched on, "save\weekly.sav" is there after the
// first turn, heads the load list and opens the turn it was written before.
// A damaged and a foreign file say why they do not load and the main menu
// stays; QUIT from a loaded career goes back to the main menu, where a
// second LOAD works. Then a weekly save that cannot be written shows its
// error once and the career goes on.
TEST_F(SaveLoadRun, TheWeeklySaveLoadsIntoItsTurnAndBadSlotsLeaveTheMenu)
{
    const std::vector<std::string> weeklyLog =
        Run(kToFirstMenu + kWeeklyOn + kToNextTurn + kQuitToMainMenu + "click 570 590\n");
    ASSERT_TRUE(std::filesystem::is_regular_file("save/weekly.sav"));
    const std::vector<std::string> turns = LinesWith(weeklyLog, "turn ");
    ASSERT_GE(turns.size(), 2u);

    std::filesystem::create_directories("save");
    std::ofstream("save/slot02.sav", std::ios::binary) << "VALDORIA";
    std::ofstream("save/slot05.sav", std::ios::binary) << std::string("\x89PNG\r\n\x1a\n", 8);
    // LOAD, slot 2 (after the weekly row), OK, Enter on the box; LOAD, the
    // weekly save; QUIT; LOAD, the weekly save again; QUIT; EXIT.
    const std::string script = kLoad + SlotRow(2) + kOk + "key RETURN\nwait 500\n" + kLoad + SlotRow(0) + kOk +
                               "wait 2000\n" + kQuitToMainMenu + kLoad + SlotRow(0) + kOk + "wait 2000\n" +
                               kQuitToMainMenu + "click 570 590\n";
    const std::vector<std::string> loadLog = Run(script);
    const std::vector<std::string> boxes = LinesWith(loadLog, "game box ");
    ASSERT_GE(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].rfind("game box The game could not be loaded.", 0), 0u) << boxes[0];
    const std::vector<std::string> loadedTurns = LinesWith(loadLog, "turn ");
    ASSERT_EQ(loadedTurns.size(), 2u);
    EXPECT_EQ(loadedTurns[0], turns.back());
    EXPECT_EQ(loadedTurns[1], turns.back());
    EXPECT_EQ(LinesWith(loadLog, "cut "), std::vector<std::string>{});

    // The weekly save's file is a folder now: the box once, and the turns go
    // on after it.
    std::filesystem::remove("save/weekly.sav");
    std::filesystem::create_directories("save/weekly.sav");
    const std::vector<std::string> failLog =
        Run(kToFirstMenu + kWeeklyAndAssistantOn + kToNextTurn + "key RETURN\nwait 500\n" + kToNextTurn +
            kQuitToMainMenu + "click 570 590\n");
    std::vector<std::string> failures;
    for (const std::string& b : LinesWith(failLog, "game box "))
        if (b.rfind("game box The weekly save failed.", 0) == 0)
            failures.push_back(b);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("weekly.sav"), std::string::npos);
    const auto failed = std::find(failLog.begin(), failLog.end(), failures[0]);
    // The next turn's weekly save fails too, without a box.
    EXPECT_GE(std::count_if(failed, failLog.end(), [](const std::string& l) { return Starts(l, "match "); }), 1);
    EXPECT_GE(std::count_if(failed, failLog.end(), [](const std::string& l) { return Starts(l, "turn "); }), 1);
}

// The turn's work at the first manager menu: the board's welcome answered
// (I would like to speak to the board: BOARD, RETURN) and, in the board's
// messages again, the second deleted and the window closed on the figure;
// on LINE-UP the fifth starter and the first substitute swapped; on TRAINING
// the first squad row checked and AUTO; a bid: MARKET, OFFERS, SEARCH TEAM,
// a club's badge, its first player, OFFER on his card, RETURN twice.
const std::string kTurnsWork = "click 401 92\nwait 800\nclick 70 460\nwait 1500\nclick 717 579\nwait 1000\n"
                               "click 401 92\nwait 800\nclick 274 298\nwait 300\nclick 244 430\nwait 500\n"
                               "click 315 280\nwait 800\n"
                               "click 729 124\nwait 300\nclick 715 222\nwait 500\nclick 200 181\nwait 300\n"
                               "click 200 333\nwait 300\nclick 717 579\nwait 500\n"
                               "click 729 124\nwait 300\nclick 715 302\nwait 500\nclick 100 117\nwait 300\n"
                               "click 106 68\nwait 300\nclick 717 579\nwait 500\n"
                               "click 751 150\nwait 300\nclick 700 286\nwait 800\nclick 557 157\nwait 2500\n"
                               "click 440 360\nwait 2000\nclick 150 176\nwait 800\nclick 92 535\nwait 1500\n"
                               "key RETURN\nwait 500\nclick 717 579\nwait 1500\nclick 717 579\nwait 800\n";
// What the player looks at after the save: LINE-UP, TRAINING and CURRENT
// OFFERS, each left with RETURN; then the turns go on.
const std::string kLookAtTheWork = "click 729 124\nwait 300\nclick 715 222\nwait 800\nclick 717 579\nwait 500\n"
                                   "click 729 124\nwait 300\nclick 715 302\nwait 800\nclick 717 579\nwait 500\n"
                                   "click 751 150\nwait 300\nclick 700 254\nwait 1000\nclick 717 579\nwait 500\n" +
                                   kGoOn;

// From the first LINE-UP on: the log with each screen's settled frames. A
// change of screen fades from the picture of the screen before, which the
// load drew from the main menu: of a run of whole frames the last counts.
std::vector<std::string> SettledFromLineUp(const std::vector<std::string>& log)
{
    std::vector<std::string> out;
    for (auto l = std::find(log.begin(), log.end(), "screen 923"); l != log.end(); ++l) {
        const bool whole = Starts(*l, "present 0 0 800 600 ");
        if (whole && l + 1 != log.end() && Starts(l[1], "present 0 0 800 600 "))
            continue;
        out.push_back(*l);
    }
    return out;
}

bool EndsWith(const std::vector<std::string>& log, const std::vector<std::string>& tail)
{
    return log.size() >= tail.size() && std::equal(tail.rbegin(), tail.rend(), log.rbegin());
}

// A turn's answered and deleted messages, swap, training and bid saved, the
// game left and loaded: LINE-UP, TRAINING and CURRENT OFFERS show the turn's
// work at once, and the manager menu between them the board's two messages
// gone, frame for frame as in the run that never stopped, and the career goes
// on as it did.
TEST_F(SaveLoadRun, TheTurnsWorkSavedIsThereAfterTheLoad)
{
    // Saving changes nothing in the running game: the run that saves goes on
    // as the unbroken one.
    const std::vector<std::string> unbroken = Run(kToFirstMenu + kTurnsWork + SaveInto(1) + kLookAtTheWork);
    const std::vector<std::string> boxes = LinesWith(unbroken, "game box ");
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0], kSavedInATurn);
    const std::vector<std::string> loaded =
        SettledFromLineUp(Run(kLoad + SlotRow(0) + kOk + "wait 2000\n" + kLookAtTheWork));
    ASSERT_FALSE(loaded.empty());
    // Every settled frame, screen, result and turn from LINE-UP on is the
    // saving run's from its second LINE-UP on.
    EXPECT_TRUE(EndsWith(SettledFromLineUp(unbroken), loaded));

    for (const char* screen : {"screen 923", "screen 932", "screen 958"})
        EXPECT_NE(std::find(loaded.begin(), loaded.end(), screen), loaded.end()) << screen;
    // With nothing done in the turn the same clicks meet other frames.
    const std::vector<std::string> idle = SettledFromLineUp(Run(kToFirstMenu + "wait 300\n" + kLookAtTheWork));
    EXPECT_FALSE(EndsWith(idle, loaded));
}

// The season tool's career of seed 1 saved before the days of the first
// turns of its third and sixth seasons (its squad down to the board's
// smallest by then), into slots 3 and 6: each LOADs in the game, the board
// lets its manager stay, and C plays the turn into the next one.
TEST_F(SaveLoadRun, LaterSeasonsSavedByTheSeasonToolLoadAndPlayATurn)
{
    struct Case {
        int day; // days played before the save
        const char* slot;
        int row;
        const char* firstTurn;
    };
    const Case cases[] = {{753, "save/slot03.sav", 2, "2001-07-11"}, {1852, "save/slot06.sav", 5, "2004-07-14"}};
    std::string command = ChildProcess::Beside("season") + " --world .";
    for (const Case& c : cases)
        command += " --save-at " + std::to_string(c.day) + " " + c.slot;
    command += " 1 " + std::to_string(cases[1].day) + " >season.out 2>season.err";
    ASSERT_EQ(std::system(command.c_str()), 0) << TempWorkDir::Read("season.err");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        const std::vector<std::string> log =
            Run(kLoad + SlotRow(c.row) + kOk + "wait 2000\n" + kOneTurn + kMatchReports + kQuitToMainMenu +
                "click 570 590\n");
        EXPECT_EQ(LinesWith(log, "loaded "),
                  std::vector<std::string>{"loaded " + std::string(c.firstTurn) + " " + c.slot});
        for (const std::string& box : LinesWith(log, "game box "))
            EXPECT_EQ(box.find("dismissed"), std::string::npos) << box;
        const std::vector<std::string> turns = LinesWith(log, "turn ");
        ASSERT_GE(turns.size(), 2u) << "the loaded turn and the one after it";
        EXPECT_EQ(turns[0].substr(5, 10), c.firstTurn) << turns[0];
        EXPECT_NE(turns[1].substr(5, 10), c.firstTurn) << turns[1];
    }
}

} // namespace
