#pragma once
// The fixture, the script pieces and the log readers that the headless runs
// of the game share (client coordinates of the 800 x 600 window).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/HeadlessGame.h"
#include "support/TempDir.h"

namespace headlessrun {

using headless::kExitAtOnce;
using headless::RunResult;
using headless::Starting;

// The pre-season planner of the first day: five home friendlies against
// clubs of the map's first division, then CONTINUE.
inline constexpr const char* kPlanFriendlies = R"(# PRE-SEASON: each date's play button, a club of the map's second line, HOME; C
click 331 119
wait 2500
click 244 392
wait 2000
click 482 79
wait 300
click 331 219
wait 2500
click 283 392
wait 2000
click 482 179
wait 300
click 331 319
wait 2500
click 322 392
wait 2000
click 482 279
wait 300
click 331 419
wait 2500
click 361 392
wait 2000
click 482 379
wait 300
click 331 519
wait 2500
click 400 392
wait 2000
click 482 479
wait 300
key c
)";

// The points a player clicks from the main menu through three turns of a
// career and back out.
inline const std::string kRoad = std::string(R"(# main menu: options, OK
wait 400
click 740 475
wait 300
click 537 462
# credits: a page comes in, any key leaves
wait 300
click 670 500
wait 1500
key x
# a new career
wait 300
)") + headless::kNewCareer + kPlanFriendlies + R"(# the days run; three times C ends the manager's turn, and Enter answers the
# box of a line-up check that refuses (that turn goes on); the club's first
# match stops at half time and at full time for the match report, and C goes
# on from each
wait 2000
key c
wait 300
key RETURN
wait 1700
key c
wait 1000
key c
wait 1700
key c
wait 300
key RETURN
wait 1700
key c
wait 300
key RETURN
# QUIT and Yes back to the main menu, then EXIT TO WINDOWS
)" + headless::kQuitToMainMenu + "click 570 590\n";

// The road up to the first manager menu, which it has not reached yet.
inline std::string ToTheFirstMenu() { return kRoad.substr(0, kRoad.find("# the days run")); }

// A new career to the first manager menu, then the MARKET tab.
inline const std::string kToTheMarketTab = std::string("wait 400\n") + headless::kNewCareer + kPlanFriendlies +
                                           "wait 1000\nclick 751 150\nwait 300\n";

// The MARKET tab's SQUAD and the card of the table's first player.
inline const std::string kToTheFirstPlayersCard = kToTheMarketTab + "click 720 333\nwait 800\nclick 100 127\nwait 800\n";

// At a manager menu: GAME OPTIONS, the team assistant, CONTINUE. A career
// that presses C through many turns leaves the line-up to the assistant, or
// an injured starter stops it at the line-up check.
inline constexpr const char* kAssistTeam = "# GAME OPTIONS, TEAM ASSISTANT, CONTINUE\n"
                                           "click 742 466\nwait 500\nclick 109 263\nwait 300\nclick 640 455\nwait 500\n";

// QUIT and Yes from a career's screen, then EXIT TO WINDOWS.
inline constexpr const char* kQuitAndExit = "click 619 563\nwait 300\nkey y\nwait 300\nclick 570 590\n";

// The steps at the first manager menu, then QUIT and EXIT.
inline std::string AtTheFirstMenu(const std::string& steps)
{
    return ToTheFirstMenu() + "wait 2000\n" + steps + kQuitAndExit;
}

// The script piece n times over.
inline std::string Times(const std::string& piece, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += piece;
    return out;
}

// A turn of a career whose C may meet a line-up check's box and whose match
// may stop for its reports: each C is followed by Enter or by the report's C.
inline constexpr const char* kTurnThroughReports = "key c\nwait 1000\nkey c\nwait 1700\nkey c\nwait 300\nkey RETURN\n"
                                                   "wait 1700\n";

// A new game at the third English league's second club: its first day's two
// draw screens and two season screens ended with C, the pre-season planned,
// the team assistant on.
inline std::string ASecondDivisionCareer()
{
    return "wait 400\nclick 500 488\nwait 500\ntext Alex\n"
           "# the third English league, its second club, CONTINUE\n"
           "click 60 449\nwait 300\nclick 192 429\nwait 300\nclick 768 579\n"
           "# C ends each draw screen, then TEAMS IN CHAMPIONSHIPS and START OF SEASON\n"
           "wait 2000\nkey c\nwait 1000\nkey c\nwait 1000\nkey c\nwait 1000\nkey c\nwait 1000\n" +
           std::string(kPlanFriendlies) + "wait 1000\n" + kAssistTeam;
}

// The program in a folder holding the sample world, on the headless backend.
class HeadlessRun : public headless::GameFolderSuite {
protected:
    static void ForgetOptions()
    {
        for (const char* f : {"manager.ini", "sip.ini", "sound.ini", "save/partido.dat"})
            std::filesystem::remove(f);
    }
    static RunResult Run(const std::string& script, const std::vector<std::string>& extraEnv = {})
    {
        return headless::Run(script, extraEnv);
    }
    // A run from no settings files.
    static RunResult Fresh(const std::string& script)
    {
        ForgetOptions();
        return Run(script);
    }
    // A run from no settings files that ends well and finds every file it asks for.
    static RunResult Played(const std::string& script)
    {
        RunResult r = Fresh(script);
        EXPECT_EQ(r.code, 0) << Read("stderr.txt");
        ExpectNothingMissing(r.log);
        return r;
    }
    static std::string Read(const char* name) { return TempWorkDir::Read(name); }
    // The settings files, read only when they are there, are no missing
    // files before the first exit has written them.
    static void ExpectNothingMissing(const std::vector<std::string>& log)
    {
        EXPECT_EQ(Starting(log, "missing "), std::vector<std::string>{}) << "asked for and not found";
    }
};

// The log's turn and match lines: the word, the date, the rest.
struct Dated {
    std::string word, date, rest;
};

inline std::vector<Dated> TurnsAndMatches(const std::vector<std::string>& log)
{
    std::vector<Dated> out;
    for (const std::string& l : log) {
        std::istringstream in(l);
        Dated d;
        in >> d.word >> d.date;
        std::getline(in >> std::ws, d.rest);
        if (d.word == "turn" || d.word == "match")
            out.push_back(d);
    }
    return out;
}

inline std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// The log without its texts cut by their boxes: they are logged as they are
// painted, and a repaint logs its own.
inline void DropCuts(RunResult& r)
{
    std::erase_if(r.log, [](const std::string& l) { return l.rfind("cut ", 0) == 0; });
}

// Whether the screens the log shows hold the ones given, one after another.
inline testing::AssertionResult ShowsScreens(const std::vector<std::string>& log,
                                             const std::vector<std::string>& visit)
{
    const std::vector<std::string> screens = Starting(log, "screen ");
    if (std::search(screens.begin(), screens.end(), visit.begin(), visit.end()) != screens.end())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(visit) << " not among "
                                       << testing::PrintToString(screens);
}

// The first line where two logs part.
inline size_t Parting(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

// The last screen the log shows before its line n ("" for none).
inline std::string ScreenBefore(const std::vector<std::string>& log, size_t n)
{
    std::string last;
    for (size_t i = 0; i < n && i < log.size(); ++i)
        if (log[i].rfind("screen ", 0) == 0)
            last = log[i].substr(7);
    return last;
}

// Where two runs of one road part (the index in the first, or its size when
// they never part), expected at a frame presented on the screen given.
inline size_t PartsOn(const std::vector<std::string>& a, const std::vector<std::string>& b,
                      const std::string& screen)
{
    const size_t n = Parting(a, b);
    if (n >= a.size())
        return a.size();
    EXPECT_EQ(a[n].rfind("present ", 0), 0u) << a[n];
    EXPECT_EQ(ScreenBefore(a, n), screen) << "where the logs part";
    return n;
}

} // namespace headlessrun
