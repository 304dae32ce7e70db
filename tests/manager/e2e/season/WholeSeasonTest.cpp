#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameFolder.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

namespace {

using namespace std::chrono_literals;

// The road of a new career (a name, the first English club), five home
// friendlies planned on PRE-SEASON, then at the first turn the game options
// dialog from the manager menu with the team assistant switched on and the
// monthly award screens off, then at every manager menu C and RETURN; QUIT
// and EXIT TO WINDOWS once the second season has begun.
const std::string kStart = std::string(R"(wait 400
click 740 475
wait 300
click 537 462
wait 300
click 670 500
wait 1500
key x
wait 300
)") + headless::kNewCareer + R"(# PRE-SEASON: each date's play button, the first five clubs of the map's first division (the
# club's own badge among them is disabled: four friendlies), HOME (the first date's press
# misses: that friendly has no venue chosen and is played at the club's ground); C
click 331 119
wait 2500
click 244 360
wait 2000
click 482 79
wait 300
click 331 219
wait 2500
click 283 360
wait 2000
click 482 179
wait 300
click 331 319
wait 2500
click 322 360
wait 2000
click 482 279
wait 300
click 331 419
wait 2500
click 361 360
wait 2000
click 482 379
wait 300
click 331 519
wait 2500
click 400 360
wait 2000
click 482 479
wait 300
key c
wait 1000
# GAME OPTIONS, TEAM ASSISTANT, AWARDS (the monthly award screens off), CONTINUE
click 742 466
wait 300
click 109 263
wait 300
click 389 109
wait 300
click 640 455
wait 300
)";
// C ends the turn; the club's match stops at half time and at full time for
// the match report, and C goes on from each.
constexpr const char* kTurn = "key c\nwait 1000\nkey c\nwait 1700\nkey c\nwait 300\nkey RETURN\nwait 1700\n";
const std::string kQuit = std::string(headless::kQuitToMainMenu) + "click 570 590\n";
// The club's first season has 52 turns (four pre-season friendlies, then the
// season's matches): the C's end them and the second season's first, whose
// second turn quits.
constexpr int kTurns = 53;

// The club's cup rounds are drawn on the draw screen in the days before these
// turns of the first season (counted from 0); C ends each draw.
constexpr int kDrawsBefore[] = {9, 14, 18, 25, 26, 27, 32};
constexpr const char* kDraw = "key c\nwait 1000\n";
// Between the first season's last turn and the second's first come THE
// CHAMPIONSHIPS and EURO CLASSIFICATIONS, the next Monday the awards of the
// year (GOALSCORER, GOALKEEPER, PLAYER and MANAGER OF THE YEAR) and END OF
// SEASON, then the new season's TEAMS IN CHAMPIONSHIPS, START OF SEASON and
// PRE-SEASON: C ends each (no friendlies in the second season).
constexpr int kSeasonTurns = 52;
constexpr int kSeasonScreens = 10;
// The awards of the year on the award boxes' screen (id 936, as the draws'):
// the goalscorer, the goalkeeper and the manager.
constexpr long kYearBoxScreens = 3;

std::string Script()
{
    std::string script = kStart;
    for (int i = 0; i < kTurns; ++i) {
        if (std::find(std::begin(kDrawsBefore), std::end(kDrawsBefore), i) != std::end(kDrawsBefore))
            script += kDraw;
        if (i == kSeasonTurns)
            for (int n = 0; n < kSeasonScreens; ++n)
                script += kDraw;
        script += kTurn;
    }
    if (std::find(std::begin(kDrawsBefore), std::end(kDrawsBefore), kTurns) != std::end(kDrawsBefore))
        script += kDraw;
    return script + kQuit;
}

std::vector<std::string> RunManager(int& code)
{
    headless::RunResult r = headless::Run(Script(), {}, 900s);
    code = r.code;
    std::erase_if(r.log, [](const std::string& line) { return line.rfind("present ", 0) == 0; });
    return r.log;
}

struct Line {
    std::string word, date;
    std::vector<std::string> rest;
};

Line Parse(const std::string& text)
{
    std::istringstream in(text);
    Line l;
    in >> l.word >> l.date;
    for (std::string w; in >> w;)
        l.rest.push_back(w);
    return l;
}

TEST(WholeSeason, TheProgramPlaysTheFirstSeasonToItsEndAndGoesOnIntoTheSecond)
{
    TempWorkDir dir;
    ASSERT_TRUE(PutWorldHere());
    int code = -1;
    const std::vector<std::string> log = RunManager(code);
    ASSERT_EQ(code, 0) << TempWorkDir::Read("stderr.txt");

    std::vector<Line> career;
    std::vector<std::string> seasonEnds, screens, gameBoxes;
    for (const std::string& text : log) {
        EXPECT_TRUE(text.rfind("end ", 0) != 0 || text == "end exit code 0, shutdowns 1") << text;
        EXPECT_NE(text.rfind("box ", 0), 0u) << text;
        const Line l = Parse(text);
        if (l.word == "turn" || l.word == "match")
            career.push_back(l);
        else if (l.word == "season")
            seasonEnds.push_back(l.date);
        else if (l.word == "screen" && l.date != "942")
            screens.push_back(l.date);
        else if (text.rfind("game box ", 0) == 0)
            gameBoxes.push_back(text);
    }
    EXPECT_EQ(std::count(log.begin(), log.end(), "end exit code 0, shutdowns 1"), 1);
    ASSERT_FALSE(gameBoxes.empty());
    EXPECT_EQ(gameBoxes.back(), "game box Do you want to quit the game? = 2");
    for (const std::string& box : gameBoxes)
        EXPECT_EQ(box.find("line-up"), std::string::npos) << box;
    EXPECT_EQ(screens.front(), "20030");
    EXPECT_EQ(std::count(screens.begin(), screens.end(), "936"),
              static_cast<long>(std::size(kDrawsBefore)) + kYearBoxScreens);
    EXPECT_EQ(screens.back(), "20030");
    // Each season opens with TEAMS IN CHAMPIONSHIPS, START OF SEASON and
    // PRE-SEASON; the first closes with THE CHAMPIONSHIPS, EURO
    // CLASSIFICATIONS, PLAYER OF THE YEAR and END OF SEASON.
    for (const char* id : {"949", "945", "937"})
        EXPECT_EQ(std::count(screens.begin(), screens.end(), id), 2) << id;
    for (const char* id : {"947", "977", "948", "946"})
        EXPECT_EQ(std::count(screens.begin(), screens.end(), id), 1) << id;

    // The season closes on a Monday of June 2000, not on a cap. (The season
    // tool books its club's friendlies itself, against other clubs: its
    // season is not this one.)
    ASSERT_EQ(seasonEnds.size(), 1u);
    EXPECT_EQ(seasonEnds[0].substr(0, 7), "2000-06");
    int y = 0, m = 0, d = 0;
    ASSERT_EQ(std::sscanf(seasonEnds[0].c_str(), "%d-%d-%d", &y, &m, &d), 3);
    const std::chrono::year_month_day day{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(m)),
                                          std::chrono::day(static_cast<unsigned>(d))};
    EXPECT_EQ(std::chrono::weekday(std::chrono::sys_days(day)), std::chrono::Monday);

    // Every C ends a turn of the club; each of its matches comes on the day
    // of the turn before it.
    ASSERT_FALSE(career.empty());
    const std::string club = career[0].rest[0];
    int turns = 0, secondSeasonTurns = 0;
    for (size_t i = 0; i < career.size(); ++i) {
        const Line& l = career[i];
        if (l.word == "turn") {
            ++turns;
            secondSeasonTurns += l.date > seasonEnds[0];
            EXPECT_EQ(l.rest, (std::vector<std::string>{club, "911"}));
            if (i > 0) {
                EXPECT_LT(career[i - 1].date, l.date);
            }
            continue;
        }
        ASSERT_GT(i, 0u);
        EXPECT_EQ(career[i - 1].word, "turn") << "a match with no turn before it on " << l.date;
        EXPECT_EQ(career[i - 1].date, l.date);
        ASSERT_EQ(l.rest.size(), 4u);
        EXPECT_TRUE(l.rest[0] == club || l.rest[1] == club) << l.date;
    }
    EXPECT_EQ(turns, kTurns + 1);
    EXPECT_GE(secondSeasonTurns, 2);

    // The league: the competition of most of the first season's matches,
    // from August 1999 to the season's end; every other club of it met once
    // at home and once away.
    std::map<std::string, int> byCompetition;
    for (const Line& l : career)
        if (l.word == "match" && l.date <= seasonEnds[0])
            ++byCompetition[l.rest[3]];
    std::string league;
    for (const auto& [competition, n] : byCompetition)
        if (league.empty() || n > byCompetition[league])
            league = competition;
    std::map<std::string, int> home, away;
    std::string first = "9999", last;
    for (const Line& l : career)
        if (l.word == "match" && l.date <= seasonEnds[0] && l.rest[3] == league) {
            ++(l.rest[0] == club ? home[l.rest[1]] : away[l.rest[0]]);
            first = std::min(first, l.date);
            last = std::max(last, l.date);
        }
    EXPECT_EQ(first.substr(0, 7), "1999-08");
    EXPECT_LE(last, seasonEnds[0]);
    EXPECT_GE(home.size(), 10u);
    EXPECT_EQ(home.size(), away.size());
    for (const auto& [rival, n] : home) {
        EXPECT_EQ(n, 1) << rival;
        EXPECT_EQ(away[rival], 1) << rival;
    }

    // The same script from the same start writes the same log.
    for (const char* f : {"manager.ini", "sip.ini", "sound.ini", "save/partido.dat", "save/default.cfg"})
        std::filesystem::remove(f);
    int again = -1;
    EXPECT_EQ(RunManager(again), log);
    EXPECT_EQ(again, 0);
}

} // namespace
