#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/GoalFiles.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

namespace {

using namespace std::chrono_literals;

// The pre-season planner of the first day: five home friendlies against
// clubs of the map's first division, then CONTINUE.
constexpr const char* kPlanFriendlies = R"(# PRE-SEASON: each date's play button, a club of the map's second line, HOME; C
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

// The points a player clicks (client coordinates of the 800 x 600 window).
const std::string kRoad = std::string(R"(# main menu: options, OK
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

// At a manager menu: GAME OPTIONS, the team assistant, CONTINUE. A career
// that presses C through many turns leaves the line-up to the assistant, or
// an injured starter stops it at the line-up check.
constexpr const char* kAssistTeam = "# GAME OPTIONS, TEAM ASSISTANT, CONTINUE\n"
                                    "click 742 466\nwait 500\nclick 109 263\nwait 300\nclick 640 455\nwait 500\n";


using headless::kExitAtOnce;
using headless::RunResult;
using headless::Starting;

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
    static std::string Read(const char* name) { return TempWorkDir::Read(name); }
    // The keys of an options file in their order; every line ends in CR LF.
    static std::vector<std::string> Keys(const char* name)
    {
        const std::string text = Read(name);
        std::vector<std::string> keys;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            EXPECT_TRUE(!line.empty() && line.back() == '\r') << name << ": " << line;
            keys.push_back(line.substr(0, line.find(':')));
        }
        return keys;
    }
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

std::vector<Dated> TurnsAndMatches(const std::vector<std::string>& log)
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

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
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

    EXPECT_EQ(Keys("manager.ini"), (std::vector<std::string>{"TRANSITIONS", "FULL SCREEN", "SCREEN POSITION"}));
    EXPECT_NE(Read("manager.ini").find("FULL SCREEN: ON\r\n"), std::string::npos);
    EXPECT_EQ(Keys("sip.ini"), (std::vector<std::string>{"PIS LEVEL", "STAFF SPEECH", "SPEECH VOLUME", "ANIMATED STAFF"}));
    EXPECT_EQ(Keys("sound.ini"), (std::vector<std::string>{"TOTALE", "VOLUME TOTALE", "MUSIC", "MUSIC VOLUME", "SOUND",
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
    std::string road = kRoad;
    road = road.substr(0, road.find("# the days run"));
    const RunResult r =
        Run(road + "wait 2000\nclick 17 90\nwait 1500\nclick 600 460\nwait 1500\nclick 648 547\nwait 300\nkey y\n");
    EXPECT_EQ(r.code, 0) << Read("stderr.txt");
    EXPECT_EQ(Starting(r.log, "screen "),
              (std::vector<std::string>{"20030", "995", "20030", "975", "949", "945", "937", "911", "914"}));
    EXPECT_EQ(Starting(r.log, "cut "), std::vector<std::string>{});
}

// The first line where two logs part.
size_t Parting(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

// A new career to the first manager menu, then the MARKET tab.
const std::string kToTheMarketTab = std::string("wait 400\n") + headless::kNewCareer + kPlanFriendlies + R"(wait 1000
click 751 150
wait 300
)";

// The MARKET tab's SQUAD and the card of the table's first player.
const std::string kToTheFirstPlayersCard = std::string(kToTheMarketTab) + R"(click 720 333
wait 800
click 100 127
wait 800
)";

// The MARKET tab's SQUAD entry shows the squad table; a row opens the
// player's card and RETURN goes back to the table.
TEST_F(HeadlessRun, TheSquadTableOpensAPlayersCardAndReturnGoesBack)
{
    ForgetOptions();
    const RunResult r = Run(std::string(kToTheFirstPlayersCard) + R"(click 717 579
wait 800
click 619 563
wait 300
key y
wait 300
click 570 590
)");
    EXPECT_EQ(r.code, 0) << Read("stderr.txt");
    ExpectNothingMissing(r.log);
    const std::vector<std::string> screens = Starting(r.log, "screen ");
    const std::vector<std::string> road = {"911", "927", "955", "927"};
    EXPECT_NE(std::search(screens.begin(), screens.end(), road.begin(), road.end()), screens.end());
}

// The card of an own player: MARKET, RENEW and OFFER file new terms; the
// box closes by itself and the card stays until RETURN. Ticking "Scoring
// bonus" on the page changes what is shown, unticking brings it back.
TEST_F(HeadlessRun, TheCardRenewsAnOwnPlayersContractAndStaysOpen)
{
    ForgetOptions();
    const RunResult r = Run(std::string(kToTheFirstPlayersCard) + R"(click 250 565
wait 300
click 250 533
wait 500
click 159 516
wait 3500
click 330 477
wait 300
click 330 477
wait 300
click 330 477
wait 300
click 330 477
wait 300
click 717 579
wait 800
click 619 563
wait 300
key y
wait 300
click 570 590
)");
    EXPECT_EQ(r.code, 0) << Read("stderr.txt");
    ExpectNothingMissing(r.log);
    // From the card to RETURN: the box, and no other screen.
    auto card = std::find(r.log.begin(), r.log.end(), "screen 955");
    ASSERT_NE(card, r.log.end());
    auto next = std::find_if(card + 1, r.log.end(), [](const std::string& l) { return l.rfind("screen ", 0) == 0; });
    EXPECT_NE(std::find(card, next, "game box The offer has been made. = 1"), next);
    EXPECT_NE(next, r.log.end());
    // Each click on the box presents the box with its panel, at (278, 472):
    // ticked, unticked, ticked, unticked.
    auto box = std::find(card, next, "game box The offer has been made. = 1");
    std::vector<std::string> boxArea;
    for (auto it = box; it != next; ++it)
        if (it->rfind("present 278 472 ", 0) == 0)
            boxArea.push_back(*it);
    ASSERT_EQ(boxArea.size(), 4u);
    EXPECT_NE(boxArea[0], boxArea[1]);
    EXPECT_EQ(boxArea[0], boxArea[2]);
    EXPECT_EQ(boxArea[1], boxArea[3]);
}

// The road to the first manager menu, then the TRAINER tab's LINE-UP,
// a click at the point given (RATING, or a place where nothing is), the
// tab's TACTICS, RETURN and C; then QUIT and EXIT.
std::string TeamScreensRoad(const char* lineUpClick)
{
    std::string road = kRoad;
    road = road.substr(0, road.find("# the days run"));
    return road + "wait 2000\nclick 729 124\nwait 300\nclick 715 222\nwait 300\nclick " + lineUpClick +
           "\nwait 300\nclick 715 238\nwait 300\nclick 717 579\nwait 300\nkey c\nwait 1700\n"
           "click 619 563\nwait 300\nkey y\nwait 300\nclick 570 590\n";
}

// A screen's whole-window pictures: the last one presented before anything
// opened over it (the first partial present) and the last one of its visit.
struct ScreenFrames {
    std::string opened, last;
};
ScreenFrames FramesOf(const std::vector<std::string>& log, const std::string& screen)
{
    ScreenFrames out;
    bool in = false, over = false;
    for (const std::string& l : log) {
        if (l.rfind("screen ", 0) == 0) {
            in = l == "screen " + screen;
        } else if (in && l.rfind("present 0 0 800 600 ", 0) == 0) {
            out.last = l.substr(20);
            if (!over)
                out.opened = out.last;
        } else if (in && l.rfind("present ", 0) == 0) {
            over = true;
        }
    }
    return out;
}

// At the first manager menu: MARKET, STAFF, SIGN, a candidate's SIGN (Yes when
// the post is filled), OK; MARKET, TRANSFERS; TRAINER, OPPONENT; then QUIT.
TEST_F(HeadlessRun, TheStaffMarketAndOpponentScreensOfTheFirstTurn)
{
    std::string road = kRoad;
    road = road.substr(0, road.find("# the days run"));
    road += "wait 2000\n"
            "click 751 150\nwait 300\nclick 700 317\nwait 1000\n"  // MARKET, STAFF
            "click 398 520\nwait 1000\nclick 215 372\nwait 500\nkey y\nwait 500\n"  // SIGN, a candidate
            "click 562 409\nwait 1000\n"  // OK
            "click 751 150\nwait 300\nclick 700 222\nwait 1000\n"  // MARKET, TRANSFERS
            "click 729 124\nwait 300\nclick 720 350\nwait 1000\n"  // TRAINER, OPPONENT
            "click 619 563\nwait 300\nkey y\nwait 300\nclick 570 590\n";
    ForgetOptions();
    const RunResult r = Run(road);
    EXPECT_EQ(r.code, 0) << Read("stderr.txt");
    ExpectNothingMissing(r.log);
    std::string screens;
    for (const std::string& id : Starting(r.log, "screen "))
        screens += (screens.empty() ? "" : " ") + id;
    EXPECT_NE(screens.find("911 928 926 925"), std::string::npos) << screens;
    // The staff screen as it opened and as it stands once the dialog closed:
    // the signing shows.
    const ScreenFrames staff = FramesOf(r.log, "928");
    ASSERT_FALSE(staff.opened.empty());
    EXPECT_NE(staff.last, staff.opened);
}

// At the first manager menu: MARKET, SCOUT, SEARCH with nothing checked (the
// box answered with Enter); MARKET, YOUTH TEAM; then QUIT.
TEST_F(HeadlessRun, TheScoutRefusesAnEmptySearchAndTheYouthTeamOpens)
{
    std::string road = kRoad;
    road = road.substr(0, road.find("# the days run"));
    road += "wait 2000\n"
            "click 751 150\nwait 300\nclick 700 270\nwait 1000\n"  // MARKET, SCOUT
            "click 590 428\nwait 500\nkey RETURN\nwait 500\n"      // SEARCH, OK
            "click 751 150\nwait 300\nclick 700 349\nwait 1000\n"  // MARKET, YOUTH TEAM
            "click 619 563\nwait 300\nkey y\nwait 300\nclick 570 590\n";
    ForgetOptions();
    const RunResult r = Run(road);
    EXPECT_EQ(r.code, 0) << Read("stderr.txt");
    ExpectNothingMissing(r.log);
    const auto scout = std::find(r.log.begin(), r.log.end(), "screen 939");
    ASSERT_NE(scout, r.log.end());
    const auto youth = std::find(scout, r.log.end(), "screen 941");
    EXPECT_NE(youth, r.log.end());
    EXPECT_NE(std::find(scout, youth, "game box You have to select some options to make the search. = 1"), youth);
}

// At the first manager menu: MARKET, CURRENT OFFERS; MARKET, BRIEFCASE;
// MARKET, LATEST TRANSFERS; then QUIT. Every picture they ask for is there.
TEST_F(HeadlessRun, TheNegotiationAndScoutingScreensOfTheFirstTurn)
{
    std::string road = kRoad;
    road = road.substr(0, road.find("# the days run"));
    road += "wait 2000\n"
            "click 751 150\nwait 300\nclick 700 254\nwait 1000\n"  // MARKET, CURRENT OFFERS
            "click 751 150\nwait 300\nclick 700 238\nwait 1000\n"  // MARKET, BRIEFCASE
            "click 751 150\nwait 300\nclick 700 302\nwait 1000\n"  // MARKET, LATEST TRANSFERS
            "click 619 563\nwait 300\nkey y\nwait 300\nclick 570 590\n";
    ForgetOptions();
    const RunResult r = Run(road);
    EXPECT_EQ(r.code, 0) << Read("stderr.txt");
    ExpectNothingMissing(r.log);
    std::string screens;
    for (const std::string& id : Starting(r.log, "screen "))
        screens += (screens.empty() ? "" : " ") + id;
    EXPECT_NE(screens.find("911 958 959 987"), std::string::npos) << screens;
}

TEST_F(HeadlessRun, TheTrainerTabOpensTheLineUpAndTheTacticsOfTheFirstTurn)
{
    ForgetOptions();
    RunResult rating = Run(TeamScreensRoad("560 88"));
    EXPECT_EQ(rating.code, 0) << Read("stderr.txt");
    ExpectNothingMissing(rating.log);
    const std::vector<std::string> screens = Starting(rating.log, "screen ");
    const auto menu = std::find(screens.begin(), screens.end(), "911");
    ASSERT_NE(menu, screens.end());
    ASSERT_GE(screens.end() - menu, 3);
    EXPECT_EQ(menu[1], "923");
    EXPECT_EQ(menu[2], "924");

    // The same road with a click where nothing is: the logs part at the
    // frame presented after the click on RATING.
    // (Texts cut by their boxes are logged as they are painted: the repaint
    // after the click logs its own; they are left out of the comparison.)
    ForgetOptions();
    RunResult still = Run(TeamScreensRoad("300 40"));
    for (RunResult* r : {&rating, &still})
        std::erase_if(r->log, [](const std::string& l) { return l.rfind("cut ", 0) == 0; });
    const size_t first = Parting(rating.log, still.log);
    ASSERT_LT(first, rating.log.size());
    EXPECT_EQ(rating.log[first].rfind("present ", 0), 0u) << rating.log[first];
    EXPECT_NE(std::find(rating.log.begin(), rating.log.begin() + static_cast<long>(first), "screen 923"),
              rating.log.begin() + static_cast<long>(first));
}

// At the first manager menu FOLLOW-UP's LEAGUE TABLE shows the table screen
// and its RETURN the manager menu again.
TEST_F(HeadlessRun, TheFollowUpTabOpensTheLeagueTableAndReturnGoesBack)
{
    ForgetOptions();
    std::string road = kRoad;
    road = road.substr(0, road.find("# the days run"));
    const RunResult r = Run(road + "wait 2000\nclick 703 101\nwait 300\nclick 720 254\nwait 800\nclick 717 579\n"
                                   "wait 800\nclick 619 563\nwait 300\nkey y\nwait 300\nclick 570 590\n");
    EXPECT_EQ(r.code, 0) << Read("stderr.txt");
    ExpectNothingMissing(r.log);
    const std::vector<std::string> screens = Starting(r.log, "screen ");
    const std::vector<std::string> road921 = {"911", "921", "911"};
    EXPECT_NE(std::search(screens.begin(), screens.end(), road921.begin(), road921.end()), screens.end());
    // The country abbreviations' boxes grow to their font: "Eng" keeps its "g".
    EXPECT_EQ(Starting(r.log, "cut "), std::vector<std::string>{});
}

TEST_F(HeadlessRun, TheFollowUpTabOpensTheLeagueAndSeasonGraphsAndReturnGoesBack)
{
    ForgetOptions();
    std::string road = kRoad;
    road = road.substr(0, road.find("# the days run"));
    // The graphs' menu rows, below LEAGUE TABLE.
    const struct {
        const char* screen;
        const char* row;
    } graphs[] = {{"968", "270"}, {"969", "286"}};
    for (const auto& g : graphs) {
        const RunResult r = Run(road + "wait 2000\nclick 703 101\nwait 300\nclick 720 " + g.row +
                                "\nwait 800\nclick 717 579\nwait 800\nclick 619 563\nwait 300\nkey y\nwait 300\n"
                                "click 570 590\n");
        EXPECT_EQ(r.code, 0) << Read("stderr.txt");
        ExpectNothingMissing(r.log);
        const std::vector<std::string> screens = Starting(r.log, "screen ");
        const std::vector<std::string> there = {"911", g.screen, "911"};
        EXPECT_NE(std::search(screens.begin(), screens.end(), there.begin(), there.end()), screens.end()) << g.screen;
    }
}

// The road to the league table, the French flag (its first division shown),
// a click at the point given (the D2 ball, or a place where nothing is),
// RETURN; then QUIT and EXIT.
std::string FrenchTableRoad(const char* ballClick)
{
    std::string road = kRoad;
    road = road.substr(0, road.find("# the days run"));
    return road + "wait 2000\nclick 703 101\nwait 300\nclick 720 254\nwait 800\nclick 594 304\nwait 800\nclick " +
           ballClick + "\nwait 800\nclick 717 579\nwait 800\nclick 619 563\nwait 300\nkey y\nwait 300\nclick 570 590\n";
}

TEST_F(HeadlessRun, TheFrenchFlagShowsDivision1AndItsSecondBallDivision2)
{
    ForgetOptions();
    const RunResult second = Run(FrenchTableRoad("530 203"));
    EXPECT_EQ(second.code, 0) << Read("stderr.txt");
    ExpectNothingMissing(second.log);
    const std::vector<std::string> screens = Starting(second.log, "screen ");
    const std::vector<std::string> road921 = {"911", "921", "911"};
    EXPECT_NE(std::search(screens.begin(), screens.end(), road921.begin(), road921.end()), screens.end());

    // With a click where nothing is the logs part after the D2 ball, on
    // the table screen: the frame presented next is another table than
    // Division 1's.
    ForgetOptions();
    const RunResult first = Run(FrenchTableRoad("300 40"));
    const size_t n = Parting(second.log, first.log);
    ASSERT_LT(n, second.log.size());
    ASSERT_LT(n, first.log.size());
    const auto shown = second.log.begin() + static_cast<long>(n);
    EXPECT_NE(std::find(second.log.begin(), shown, "screen 921"), shown);
    auto nextPresent = [n](const std::vector<std::string>& log) {
        for (size_t i = n; i < log.size(); ++i)
            if (log[i].rfind("present ", 0) == 0)
                return log[i];
        return std::string();
    };
    EXPECT_FALSE(nextPresent(second.log).empty());
    EXPECT_NE(nextPresent(second.log), nextPresent(first.log));
}

// The road to the first manager menu, the TRAINER tab's STATISTICS, a click
// at the point given (the PLAYER header, or a place where nothing is),
// RETURN; then QUIT and EXIT.
std::string StatisticsRoad(const char* tableClick)
{
    std::string road = kRoad;
    road = road.substr(0, road.find("# the days run"));
    return road + "wait 2000\nclick 729 124\nwait 300\nclick 715 286\nwait 300\nclick " + tableClick +
           "\nwait 300\nclick 717 579\nwait 300\nclick 619 563\nwait 300\nkey y\nwait 300\nclick 570 590\n";
}

TEST_F(HeadlessRun, TheTrainerTabOpensTheStatisticsWhoseHeaderSortsAndReturnGoesBack)
{
    ForgetOptions();
    const RunResult sorted = Run(StatisticsRoad("100 105"));
    EXPECT_EQ(sorted.code, 0) << Read("stderr.txt");
    ExpectNothingMissing(sorted.log);
    const std::vector<std::string> screens = Starting(sorted.log, "screen ");
    const std::vector<std::string> road = {"911", "943", "911"};
    EXPECT_NE(std::search(screens.begin(), screens.end(), road.begin(), road.end()), screens.end());

    // The same road with a click where nothing is: the logs part at the
    // frame presented after the header click.
    ForgetOptions();
    const RunResult still = Run(StatisticsRoad("300 40"));
    const size_t first = Parting(sorted.log, still.log);
    ASSERT_LT(first, sorted.log.size());
    EXPECT_EQ(sorted.log[first].rfind("present ", 0), 0u) << sorted.log[first];
    EXPECT_NE(std::find(sorted.log.begin(), sorted.log.begin() + static_cast<long>(first), "screen 943"),
              sorted.log.begin() + static_cast<long>(first));
}

// The road to the first manager menu, then the TRAINER tab's SET PIECES,
// a click at the point given (L. CORNER, or a place where nothing is), the
// tab's SQUAD NUMBERS (offered before the league's first day), RETURN and C;
// then QUIT and EXIT.
std::string SetPiecesRoad(const char* setPiecesClick)
{
    std::string road = kRoad;
    road = road.substr(0, road.find("# the days run"));
    return road + "wait 2000\nclick 729 124\nwait 300\nclick 715 270\nwait 300\nclick " + setPiecesClick +
           "\nwait 300\nclick 729 124\nwait 300\nclick 715 334\nwait 300\nclick 717 579\nwait 300\nkey c\n"
           "wait 1700\nclick 619 563\nwait 300\nkey y\nwait 300\nclick 570 590\n";
}

TEST_F(HeadlessRun, TheTrainerTabOpensTheSetPiecesAndTheSquadNumbersOfTheFirstTurn)
{
    ForgetOptions();
    const RunResult corner = Run(SetPiecesRoad("523 410"));
    EXPECT_EQ(corner.code, 0) << Read("stderr.txt");
    ExpectNothingMissing(corner.log);
    const std::vector<std::string> screens = Starting(corner.log, "screen ");
    const auto menu = std::find(screens.begin(), screens.end(), "911");
    ASSERT_NE(menu, screens.end());
    ASSERT_GE(screens.end() - menu, 3);
    EXPECT_EQ(menu[1], "979");
    EXPECT_EQ(menu[2], "962");

    // A click where nothing is: the logs part at the frame presented after
    // the click on L. CORNER, which shows another caption and other places.
    ForgetOptions();
    const RunResult still = Run(SetPiecesRoad("300 40"));
    const size_t first = Parting(corner.log, still.log);
    ASSERT_LT(first, corner.log.size());
    EXPECT_EQ(corner.log[first].rfind("present ", 0), 0u) << corner.log[first];
    const auto parted = corner.log.begin() + static_cast<long>(first);
    EXPECT_NE(std::find(corner.log.begin(), parted, "screen 979"), parted);
    EXPECT_EQ(std::find(corner.log.begin(), parted, "screen 962"), parted);
}

// The road to the first manager menu, then the TRAINER tab's TRAINING, a
// click on the first squad row, a click at the point given (AUTO, or a place
// where nothing is), the tab's INJURIES, the FINANCES tab's MANAGER RECORDS,
// RETURN; then QUIT and EXIT.
std::string TrainingRoad(const char* autoClick)
{
    std::string road = kRoad;
    road = road.substr(0, road.find("# the days run"));
    return road + "wait 2000\nclick 729 124\nwait 300\nclick 715 302\nwait 300\nclick 100 117\nwait 300\nclick " +
           autoClick + "\nwait 300\nclick 729 124\nwait 300\nclick 715 318\nwait 300\nclick 769 178\nwait 300\n"
           "click 715 286\nwait 800\nclick 717 579\nwait 800\nclick 619 563\nwait 300\nkey y\nwait 300\n"
           "click 570 590\n";
}

TEST_F(HeadlessRun, TheTrainingInjuriesAndManagerRecordsScreensOfTheFirstTurn)
{
    ForgetOptions();
    const RunResult planned = Run(TrainingRoad("106 68"));
    EXPECT_EQ(planned.code, 0) << Read("stderr.txt");
    ExpectNothingMissing(planned.log);
    const std::vector<std::string> screens = Starting(planned.log, "screen ");
    const std::vector<std::string> visit = {"911", "932", "933", "985"};
    EXPECT_NE(std::search(screens.begin(), screens.end(), visit.begin(), visit.end()), screens.end());

    // AUTO lays the week down for the checked player: the logs part at the
    // frame presented after the click, on the training screen.
    ForgetOptions();
    const RunResult still = Run(TrainingRoad("300 40"));
    const size_t first = Parting(planned.log, still.log);
    ASSERT_LT(first, planned.log.size());
    EXPECT_EQ(planned.log[first].rfind("present ", 0), 0u) << planned.log[first];
    const auto parted = planned.log.begin() + static_cast<long>(first);
    EXPECT_NE(std::find(planned.log.begin(), parted, "screen 932"), parted);
    EXPECT_EQ(std::find(planned.log.begin(), parted, "screen 933"), parted);
}

// The road to the first manager menu, then the FINANCES tab's FINANCE entry,
// the two clicks given (INCOME and PER SEASON, or places where nothing is),
// RETURN and C; then QUIT and EXIT.
std::string FinanceRoad(const char* incomeClick, const char* seasonClick)
{
    std::string road = kRoad;
    road = road.substr(0, road.find("# the days run"));
    return road + "wait 2000\nclick 769 178\nwait 300\nclick 715 222\nwait 800\nclick " + incomeClick +
           "\nwait 300\nclick " + seasonClick + "\nwait 300\nclick 717 579\nwait 800\nkey c\nwait 1700\n"
           "click 619 563\nwait 300\nkey y\nwait 300\nclick 570 590\n";
}

TEST_F(HeadlessRun, TheFinanceScreenShowsTheIncomeOfTheSeasonAndReturnGoesBack)
{
    ForgetOptions();
    const RunResult r = Run(FinanceRoad("155 71", "535 71"));
    EXPECT_EQ(r.code, 0) << Read("stderr.txt");
    ExpectNothingMissing(r.log);
    const std::vector<std::string> screens = Starting(r.log, "screen ");
    const std::vector<std::string> visit = {"911", "929", "911"};
    EXPECT_NE(std::search(screens.begin(), screens.end(), visit.begin(), visit.end()), screens.end());

    // Each click changes the frame presented after it: the same road with a
    // click where nothing is parts from it at a present on the finance screen.
    for (const auto& still : {FinanceRoad("300 40", "535 71"), FinanceRoad("155 71", "300 40")}) {
        ForgetOptions();
        const RunResult other = Run(still);
        const size_t n = Parting(r.log, other.log);
        ASSERT_LT(n, r.log.size());
        EXPECT_EQ(r.log[n].rfind("present ", 0), 0u) << r.log[n];
        const auto shown = std::find(r.log.begin(), r.log.begin() + static_cast<long>(n), "screen 929");
        EXPECT_NE(shown, r.log.begin() + static_cast<long>(n));
    }
}

// The road to the first manager menu, the FINANCES tab's MERCHANDISING entry,
// the click given (a product, or a place where nothing is), RETURN; then QUIT
// and EXIT.
std::string MerchandisingRoad(const char* productClick)
{
    std::string road = kRoad;
    road = road.substr(0, road.find("# the days run"));
    return road + "wait 2000\nclick 769 178\nwait 300\nclick 715 302\nwait 800\nclick " + productClick +
           "\nwait 300\nclick 717 579\nwait 800\nclick 619 563\nwait 300\nkey y\nwait 300\nclick 570 590\n";
}

TEST_F(HeadlessRun, TheMerchandisingScreenOpensFromFinancesAndAProductClickShowsIt)
{
    ForgetOptions();
    const RunResult r = Run(MerchandisingRoad("245 150"));
    EXPECT_EQ(r.code, 0) << Read("stderr.txt");
    ExpectNothingMissing(r.log);
    const std::vector<std::string> screens = Starting(r.log, "screen ");
    const std::vector<std::string> visit = {"911", "957", "911"};
    EXPECT_NE(std::search(screens.begin(), screens.end(), visit.begin(), visit.end()), screens.end());

    ForgetOptions();
    const RunResult other = Run(MerchandisingRoad("300 40"));
    const size_t n = Parting(r.log, other.log);
    ASSERT_LT(n, r.log.size());
    EXPECT_EQ(r.log[n].rfind("present ", 0), 0u) << r.log[n];
    const auto shown = std::find(r.log.begin(), r.log.begin() + static_cast<long>(n), "screen 957");
    EXPECT_NE(shown, r.log.begin() + static_cast<long>(n));
}

// The road to the first manager menu, the FINANCES tab's CATERING entry, the
// click given (RESTAURANTS, or a place where nothing is), RETURN; then QUIT and
// EXIT.
std::string CateringRoad(const char* tabClick)
{
    std::string road = kRoad;
    road = road.substr(0, road.find("# the days run"));
    return road + "wait 2000\nclick 769 178\nwait 300\nclick 715 318\nwait 800\nclick " + tabClick +
           "\nwait 300\nclick 717 579\nwait 800\nclick 619 563\nwait 300\nkey y\nwait 300\nclick 570 590\n";
}

TEST_F(HeadlessRun, TheCateringScreenOpensFromFinancesAndRestaurantsChangesIt)
{
    ForgetOptions();
    const RunResult r = Run(CateringRoad("530 223"));
    EXPECT_EQ(r.code, 0) << Read("stderr.txt");
    ExpectNothingMissing(r.log);
    const std::vector<std::string> screens = Starting(r.log, "screen ");
    const std::vector<std::string> visit = {"911", "965", "911"};
    EXPECT_NE(std::search(screens.begin(), screens.end(), visit.begin(), visit.end()), screens.end());

    ForgetOptions();
    const RunResult other = Run(CateringRoad("300 40"));
    const size_t n = Parting(r.log, other.log);
    ASSERT_LT(n, r.log.size());
    EXPECT_EQ(r.log[n].rfind("present ", 0), 0u) << r.log[n];
    const auto shown = std::find(r.log.begin(), r.log.begin() + static_cast<long>(n), "screen 965");
    EXPECT_NE(shown, r.log.begin() + static_cast<long>(n));
}

// The road to the first manager menu (the turn before the club's first
// friendly), the FINANCES tab's GROUND entry, the three clicks given (GRAPH,
// MATCH DAY and SPONSORSHIP, or places where nothing is), RETURN; then QUIT
// and EXIT.
std::string GroundRoad(const char* graphClick, const char* matchDayClick, const char* sponsorshipClick)
{
    std::string road = kRoad;
    road = road.substr(0, road.find("# the days run"));
    return road + "wait 2000\nclick 769 178\nwait 300\nclick 715 350\nwait 800\nclick " + graphClick +
           "\nwait 300\nclick " + matchDayClick + "\nwait 300\nclick " + sponsorshipClick +
           "\nwait 300\nclick 717 579\nwait 800\nclick 619 563\nwait 300\nkey y\nwait 300\nclick 570 590\n";
}

TEST_F(HeadlessRun, TheGroundScreenOpensItsGraphMatchDayAndSponsorshipWindows)
{
    ForgetOptions();
    const RunResult r = Run(GroundRoad("519 506", "363 466", "413 506"));
    EXPECT_EQ(r.code, 0) << Read("stderr.txt");
    ExpectNothingMissing(r.log);
    const std::vector<std::string> screens = Starting(r.log, "screen ");
    const std::vector<std::string> visit = {"911", "931", "911"};
    EXPECT_NE(std::search(screens.begin(), screens.end(), visit.begin(), visit.end()), screens.end());
    EXPECT_TRUE(Starting(r.log, "cut ").empty());

    // Each click changes the frame presented after it: the same road with a
    // click where nothing is parts from it at a present on the ground screen.
    for (const auto& still : {GroundRoad("300 40", "363 466", "413 506"), GroundRoad("519 506", "300 40", "413 506"),
                              GroundRoad("519 506", "363 466", "300 40")}) {
        ForgetOptions();
        const RunResult other = Run(still);
        const size_t n = Parting(r.log, other.log);
        ASSERT_LT(n, r.log.size());
        EXPECT_EQ(r.log[n].rfind("present ", 0), 0u) << r.log[n];
        const auto shown = std::find(r.log.begin(), r.log.begin() + static_cast<long>(n), "screen 931");
        EXPECT_NE(shown, r.log.begin() + static_cast<long>(n));
        EXPECT_EQ(std::find(shown, r.log.begin() + static_cast<long>(n), "screen 911"),
                  r.log.begin() + static_cast<long>(n));
    }
}

TEST_F(HeadlessRun, TheGroundScreensImproveWindowChoosesAFloorOnItsParkingPage)
{
    // GROUND's three clicks: IMPROVE, its parking page and a free floor.
    constexpr const char* kImprove = "464 463";
    constexpr const char* kParking = "225 147";
    constexpr const char* kFloor = "76 265";
    ForgetOptions();
    const RunResult r = Run(GroundRoad(kImprove, kParking, kFloor));
    EXPECT_EQ(r.code, 0) << Read("stderr.txt");
    ExpectNothingMissing(r.log);
    const std::vector<std::string> screens = Starting(r.log, "screen ");
    const std::vector<std::string> visit = {"911", "931", "911"};
    EXPECT_NE(std::search(screens.begin(), screens.end(), visit.begin(), visit.end()), screens.end());
    EXPECT_TRUE(Starting(r.log, "cut ").empty());

    // Each click changes the frame presented after it.
    for (const auto& still : {GroundRoad("300 40", kParking, kFloor), GroundRoad(kImprove, "300 40", kFloor),
                              GroundRoad(kImprove, kParking, "300 40")}) {
        ForgetOptions();
        const RunResult other = Run(still);
        const size_t n = Parting(r.log, other.log);
        ASSERT_LT(n, r.log.size());
        EXPECT_EQ(r.log[n].rfind("present ", 0), 0u) << r.log[n];
        const auto shown = std::find(r.log.begin(), r.log.begin() + static_cast<long>(n), "screen 931");
        EXPECT_NE(shown, r.log.begin() + static_cast<long>(n));
    }
}

// The road to the first manager menu, the FINANCES tab's BOARD entry, the two
// clicks given (APPLY FOR of the first loan slot and the dialog's OK, CANCEL,
// or places where nothing is), RETURN; then FINANCES' INSURANCE, RETURN, QUIT
// and EXIT.
std::string BoardRoad(const char* applyClick, const char* okClick)
{
    std::string road = kRoad;
    road = road.substr(0, road.find("# the days run"));
    return road + "wait 2000\nclick 769 178\nwait 300\nclick 715 254\nwait 800\nclick " + applyClick +
           "\nwait 800\nclick " + okClick + "\nwait 800\nclick 717 579\nwait 800\nclick 769 178\nwait 300\n"
           "click 715 238\nwait 800\nclick 717 579\nwait 800\nclick 619 563\nwait 300\nkey y\nwait 300\n"
           "click 570 590\n";
}

TEST_F(HeadlessRun, TheBoardGrantsALoanAndTheInsuranceScreenOpens)
{
    ForgetOptions();
    const RunResult r = Run(BoardRoad("435 387", "352 343"));
    EXPECT_EQ(r.code, 0) << Read("stderr.txt");
    ExpectNothingMissing(r.log);
    const std::vector<std::string> screens = Starting(r.log, "screen ");
    const std::vector<std::string> visit = {"911", "944", "911", "934", "911"};
    EXPECT_NE(std::search(screens.begin(), screens.end(), visit.begin(), visit.end()), screens.end());

    // Each click changes the frame presented after it: the same road with a
    // click where nothing is (or CANCEL in place of OK, which keeps the dialog
    // from staying open) parts from it at a present on the board screen.
    for (const auto& still : {BoardRoad("300 40", "352 343"), BoardRoad("435 387", "450 343")}) {
        ForgetOptions();
        const RunResult other = Run(still);
        const size_t n = Parting(r.log, other.log);
        ASSERT_LT(n, r.log.size());
        EXPECT_EQ(r.log[n].rfind("present ", 0), 0u) << r.log[n];
        const auto shown = std::find(r.log.begin(), r.log.begin() + static_cast<long>(n), "screen 944");
        EXPECT_NE(shown, r.log.begin() + static_cast<long>(n));
        EXPECT_EQ(std::find(shown, r.log.begin() + static_cast<long>(n), "screen 911"),
                  r.log.begin() + static_cast<long>(n));
    }
}

// The road to the first manager menu, the FINANCES tab's HISTORY entry,
// RETURN, then its COMMERCIAL INFO entry, the click given (KEYRINGS, or a
// place where nothing is), RETURN; then QUIT and EXIT.
std::string CommercialRoad(const char* productClick)
{
    std::string road = kRoad;
    road = road.substr(0, road.find("# the days run"));
    return road + "wait 2000\nclick 769 178\nwait 300\nclick 715 270\nwait 800\nclick 717 579\nwait 800\n"
                  "click 769 178\nwait 300\nclick 715 334\nwait 800\nclick " +
           productClick + "\nwait 500\nclick 717 579\nwait 800\nclick 619 563\nwait 300\nkey y\nwait 300\n"
                          "click 570 590\n";
}

TEST_F(HeadlessRun, TheHistoryAndTheCommercialInformationOpenAndAProductIsChosen)
{
    ForgetOptions();
    const RunResult r = Run(CommercialRoad("585 209"));
    EXPECT_EQ(r.code, 0) << Read("stderr.txt");
    ExpectNothingMissing(r.log);
    const std::vector<std::string> screens = Starting(r.log, "screen ");
    const std::vector<std::string> visit = {"911", "935", "911", "960", "911"};
    EXPECT_NE(std::search(screens.begin(), screens.end(), visit.begin(), visit.end()), screens.end());

    ForgetOptions();
    const RunResult other = Run(CommercialRoad("300 40"));
    const size_t n = Parting(r.log, other.log);
    ASSERT_LT(n, r.log.size());
    EXPECT_EQ(r.log[n].rfind("present ", 0), 0u) << r.log[n];
    const auto shown = std::find(r.log.begin(), r.log.begin() + static_cast<long>(n), "screen 960");
    EXPECT_NE(shown, r.log.begin() + static_cast<long>(n));
    EXPECT_EQ(std::find(shown, r.log.begin() + static_cast<long>(n), "screen 911"), r.log.begin() + static_cast<long>(n));
}

// The road to the first manager menu (14 July 1999), FOLLOW-UP's FIXTURES,
// a click at the first point (the next-month arrow, or a place where nothing
// is), a click at the second (the club's friendly on Monday 19 July, or
// Friday 16 July without a match), OK of MATCH DATE, RETURN; then QUIT and EXIT.
std::string FixturesRoad(const char* arrowClick, const char* dayClick)
{
    std::string road = kRoad;
    road = road.substr(0, road.find("# the days run"));
    return road + "wait 2000\nclick 703 101\nwait 300\nclick 720 318\nwait 800\nclick " + arrowClick +
           "\nwait 300\nclick " + dayClick + "\nwait 800\nclick 490 350\nwait 500\nclick 717 579\nwait 800\n"
           "click 619 563\nwait 300\nkey y\nwait 300\nclick 570 590\n";
}

TEST_F(HeadlessRun, TheFixturesOpenFromFollowUpAndAMatchDayOpensItsDateUntilOk)
{
    constexpr const char* kNowhere = "300 40";
    constexpr const char* kMatchDay = "137 190";
    constexpr const char* kFreeDay = "238 172";
    ForgetOptions();
    const RunResult match = Run(FixturesRoad(kNowhere, kMatchDay));
    EXPECT_EQ(match.code, 0) << Read("stderr.txt");
    ExpectNothingMissing(match.log);
    // MATCH DATE is no screen of its own, and RETURN after its OK goes back.
    const std::vector<std::string> screens = Starting(match.log, "screen ");
    const std::vector<std::string> visit = {"911", "922", "911"};
    EXPECT_NE(std::search(screens.begin(), screens.end(), visit.begin(), visit.end()), screens.end());

    // The match day's click changes the picture where a free day's does not;
    // the next-month arrow changes it too.
    ForgetOptions();
    const RunResult free = Run(FixturesRoad(kNowhere, kFreeDay));
    ForgetOptions();
    const RunResult nextMonth = Run(FixturesRoad("518 206", kFreeDay));
    for (const auto& [a, b] : {std::pair{&match, &free}, std::pair{&nextMonth, &free}}) {
        const size_t n = Parting(a->log, b->log);
        ASSERT_LT(n, a->log.size());
        EXPECT_EQ(a->log[n].rfind("present ", 0), 0u) << a->log[n];
        const auto shown = std::find(a->log.begin(), a->log.begin() + static_cast<long>(n), "screen 922");
        EXPECT_NE(shown, a->log.begin() + static_cast<long>(n));
    }
    EXPECT_EQ(Starting(free.log, "screen "), screens);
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
         "wait 400\nclick 500 488\nwait 500\ntext Alex\nclick 167 429\nwait 300\nclick 768 579\nwait 2000\n"
         "key c\nwait 1000\nkey c\nwait 1000\n" +
             std::string(kPlanFriendlies) + "wait 1000\nclick 751 150\nwait 300\nclick 720 333\nwait 800\nclick 100 127\nwait 800\nclose\n",
         "20030 975 949 945 937 911 927 955"},
        {"the staff-signing dialog over the staff screen",
         "wait 400\nclick 500 488\nwait 500\ntext Alex\nclick 167 429\nwait 300\nclick 768 579\nwait 2000\n"
         "key c\nwait 1000\nkey c\nwait 1000\n" +
             std::string(kPlanFriendlies) + "wait 1000\nclick 751 150\nwait 300\nclick 700 317\nwait 800\nclick 398 520\nwait 800\nclose\n",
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
// Four turns of the career, then VIEW MATCH on the FOLLOW-UP tab marks the
// computer clubs' matches of the next weeks; after the club's match the
// first marked one opens the pre-match dialog, whose GAME OPTIONS opens the
// match type screen; its CONTINUE comes back to the dialog, and C plays the
// match on to its report.
TEST_F(HeadlessRun, AMarkedMatchsDialogOpensTheMatchTypeScreenAndContinueGoesBackToIt)
{
    ForgetOptions();
    std::string road = kRoad;
    road = road.substr(0, road.find("# the days run"));
    const auto turns = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += "key c\nwait 300\nkey RETURN\nwait 1200\n";
        return s;
    };
    road += "wait 2000\n" + std::string(kAssistTeam) + turns(12) + "wait 1000\nclick 703 101\nwait 300\nclick 720 334\nwait 1500\n";
    for (int row = 3; row < 12; ++row)
        road += "click 150 " + std::to_string(129 + 18 * row) + "\nwait 200\n";
    road += "click 717 579\nwait 800\n" + turns(3) +
            "wait 1000\nclick 742 466\nwait 1000\nclick 768 579\nwait 1000\nkey c\nwait 1200\nkey c\nwait 1200\n"
            "key c\nwait 1200\nwait 500\nclick 619 563\nwait 300\nkey y\nwait 300\nclick 570 590\n";
    const RunResult r = Run(road);
    EXPECT_EQ(r.code, 0) << Read("stderr.txt");
    ExpectNothingMissing(r.log);
    const std::vector<std::string> screens = Starting(r.log, "screen ");
    const std::vector<std::string> options = {"991", "998", "991", "942"};
    EXPECT_NE(std::search(screens.begin(), screens.end(), options.begin(), options.end()), screens.end());
}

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

// On the league table screen the Italian flag shows Serie A's table, whose
// frame is not the English table's: the logs of that road and of the same
// road with clicks where nothing is part at a frame presented after the flag.
TEST_F(HeadlessRun, TheItalianFlagOfTheLeagueTableShowsSerieA)
{
    auto road = [](const char* flagClick, const char* ballClick) {
        std::string r = kRoad;
        r = r.substr(0, r.find("# the days run"));
        return r + "wait 2000\nclick 703 101\nwait 300\nclick 720 254\nwait 800\nclick " + flagClick +
               "\nwait 300\nclick " + ballClick + "\nwait 300\nclick 717 579\nwait 800\nclick 619 563\nwait 300\n"
               "key y\nwait 300\nclick 570 590\n";
    };
    ForgetOptions();
    RunResult italy = Run(road("592 173", "555 184"));
    EXPECT_EQ(italy.code, 0) << Read("stderr.txt");
    ExpectNothingMissing(italy.log);
    ForgetOptions();
    RunResult still = Run(road("300 40", "300 40"));
    for (RunResult* r : {&italy, &still})
        std::erase_if(r->log, [](const std::string& l) { return l.rfind("cut ", 0) == 0; });
    const size_t first = Parting(italy.log, still.log);
    ASSERT_LT(first, italy.log.size());
    EXPECT_EQ(italy.log[first].rfind("present ", 0), 0u) << italy.log[first];
    EXPECT_NE(std::find(italy.log.begin(), italy.log.begin() + static_cast<long>(first), "screen 921"),
              italy.log.begin() + static_cast<long>(first));
}

// A script that cannot be read stops the program before it starts, naming
// the line.
TEST_F(HeadlessRun, AScriptLineThatCannotBeReadStopsTheStart)
{
    const RunResult r = Run("wait 100\nclick 5\n");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(Read("stderr.txt").find("line 2: cannot read \"click 5\""), std::string::npos) << Read("stderr.txt");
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

// RETURN from the card, then QUIT, Yes and EXIT TO WINDOWS.
constexpr const char* kReturnAndQuit = "click 717 579\nwait 800\nclick 619 563\nwait 300\nkey y\nwait 300\n"
                                       "click 570 590\n";

// The log's lines from the first card to the next screen.
std::vector<std::string> FirstCardVisit(const std::vector<std::string>& log)
{
    auto card = std::find(log.begin(), log.end(), "screen 955");
    auto next = card == log.end() ? card : std::find_if(card + 1, log.end(), [](const std::string& l) {
        return l.rfind("screen ", 0) == 0;
    });
    return std::vector<std::string>(card, next);
}

// At the first turn, a match day: the card of an own player (on its TACTICS
// page), TRAINER's TRAINING, then PHYSIO/INSUR, where "Group 3", "Group 2"
// and "Group 3" again show each group, the first one again at the end.
TEST_F(HeadlessRun, TheCardsTrainerMenuOpensTheTrainingAndPhysiotherapistPages)
{
    ForgetOptions();
    const RunResult r = Run(std::string(kToTheFirstPlayersCard) +
                            "click 80 565\nwait 300\nclick 80 533\nwait 800\n"   // TRAINER, TRAINING
                            "click 80 565\nwait 300\nclick 80 549\nwait 800\n"   // TRAINER, PHYSIO/INSUR
                            "click 539 403\nwait 300\nclick 425 403\nwait 300\n" // Group 3, Group 2
                            "click 539 403\nwait 300\n" +                         // Group 3
                            kReturnAndQuit);
    EXPECT_EQ(r.code, 0) << Read("stderr.txt");
    ExpectNothingMissing(r.log);
    const std::vector<std::string> card = FirstCardVisit(r.log);
    ASSERT_FALSE(card.empty());
    const std::vector<std::string> page = Starting(card, "present 6 352 640 550 ");
    ASSERT_GE(page.size(), 3u);
    const size_t n = page.size();
    EXPECT_NE(page[n - 3], page[n - 2]);
    EXPECT_EQ(page[n - 3], page[n - 1]);
    // No text of the card is cut: neither the contract's "YEARLY WAGE" nor
    // the pages' band (from y 336 down).
    EXPECT_EQ(Starting(card, "cut "), std::vector<std::string>{});
}

} // namespace

// A new game at the second Second Division club: the League Trophy's and the
// English Cup's first rounds are drawn on the first day, each on the draw
// screen, which C ends; with the team assistant on (an injured starter
// would stop the career at the line-up check), the career goes on to the
// club's first League Trophy match.
TEST_F(HeadlessRun, ASecondDivisionClubSeesItsFirstRoundDrawsAndPlaysTheLeagueTrophy)
{
    ForgetOptions();
    std::string script = "wait 400\nclick 500 488\nwait 500\ntext Alex\n"
                         "# the third English league, its second club, CONTINUE\n"
                         "click 60 449\nwait 300\nclick 192 429\nwait 300\nclick 768 579\n"
                         "# C ends each draw screen, then TEAMS IN CHAMPIONSHIPS and START OF SEASON\n"
                         "wait 2000\nkey c\nwait 1000\nkey c\nwait 1000\nkey c\nwait 1000\nkey c\nwait 1000\n" +
                         std::string(kPlanFriendlies) + "wait 1000\n" + kAssistTeam;
    for (int turn = 0; turn < 7; ++turn)
        script += "key c\nwait 1000\nkey c\nwait 1700\nkey c\nwait 300\nkey RETURN\nwait 1700\n";
    script += "wait 500\nclick 619 563\nwait 300\nkey y\nwait 300\nclick 570 590\n";
    const RunResult r = Run(script);
    EXPECT_EQ(r.code, 0) << Read("stderr.txt");
    ExpectNothingMissing(r.log);
    EXPECT_TRUE(Starting(r.log, "box ").empty());

    std::vector<std::string> beforeTurn;
    for (const std::string& l : r.log) {
        if (l.rfind("turn ", 0) == 0)
            break;
        if (l.rfind("screen ", 0) == 0)
            beforeTurn.push_back(l.substr(7));
    }
    EXPECT_EQ(beforeTurn, (std::vector<std::string>{"20030", "975", "936", "936", "949", "945", "937"}));

    const std::vector<Dated> career = TurnsAndMatches(r.log);
    ASSERT_FALSE(career.empty());
    const std::string club = Words(career[0].rest)[0];
    bool trophy = false;
    for (const Dated& d : career) {
        const std::vector<std::string> words = Words(d.rest);
        if (d.word == "match" && words.size() == 4 && words[3] == "3002")
            trophy = trophy || words[0] == club || words[1] == club;
        if (d.word == "turn") {
            EXPECT_EQ(words, (std::vector<std::string>{club, "911"})) << "a key went astray on " << d.date;
        }
    }
    std::string seen;
    for (const Dated& d : career)
        seen += d.word + " " + d.date + " " + d.rest + "\n";
    EXPECT_TRUE(trophy) << seen;
    EXPECT_EQ(Starting(r.log, "game box ").back(), "Do you want to quit the game? = 2");
}

// GAME OPTIONS at the first turn turns the player history on; after three
// turns the TRAINER tab offers "Player History" (992), and the card of a
// player of the club (MARKET, SQUAD, the first row) offers HISTORY in
// FOLLOW-UP, which opens the history page.
TEST_F(HeadlessRun, PlayerHistoryTurnedOnShowsTheScreenAndTheCardsHistory)
{
    ForgetOptions();
    const std::string road = kRoad;
    const std::string start = road.substr(0, road.find("# the days run"));
    const std::string days = road.substr(road.find("# the days run"), road.find("# QUIT") - road.find("# the days run"));
    const std::string options = "wait 2000\nclick 742 466\nwait 500\nclick 389 197\nwait 300\nclick 640 455\n";
    const std::string thirdTurn = "wait 1700\nkey c\nwait 300\nkey RETURN\nwait 2500\n";
    const std::string history = "click 729 124\nwait 300\nclick 720 334\nwait 1500\nclick 717 579\nwait 800\n";
    const std::string card = "click 751 150\nwait 300\nclick 720 333\nwait 800\nclick 100 127\nwait 800\n"
                             "click 400 565\nwait 300\nclick 400 549\nwait 800\n";
    const RunResult r = Run(start + options + days + thirdTurn + history + card + road.substr(road.find("# QUIT")));
    EXPECT_EQ(r.code, 0) << Read("stderr.txt");
    const std::vector<std::string> turns = Starting(r.log, "turn ");
    EXPECT_EQ(turns.size(), 3u);
    const std::vector<std::string> screens = Starting(r.log, "screen ");
    const std::vector<std::string> path = {"911", "992", "911", "927", "955"};
    EXPECT_NE(std::search(screens.begin(), screens.end(), path.begin(), path.end()), screens.end());
    auto shown = std::find(r.log.begin(), r.log.end(), "screen 955");
    EXPECT_NE(std::find(shown, r.log.end(), "page PLAYER HISTORY"), r.log.end());
}

namespace {

// At the first manager menu: MARKET, OFFERS, SEARCH TEAM, a club's badge on
// the world map, the first player of its squad, OFFER on his card (the
// season start's budget lets the bid through: the card ends by itself and
// Enter meets no box), RETURN back to the offers screen, then QUIT.
TEST_F(HeadlessRun, TheOffersScreenFindsAClubOnTheMapAndAnOfferComesBackToIt)
{
    ForgetOptions();
    const RunResult r = Run(std::string(kToTheMarketTab) + R"(click 700 286
wait 800
click 557 157
wait 2500
click 440 360
wait 2000
click 150 176
wait 800
click 92 535
wait 1500
key RETURN
wait 500
click 717 579
wait 1500
click 619 563
wait 300
key y
wait 300
click 570 590
)");
    EXPECT_EQ(r.code, 0) << Read("stderr.txt");
    ExpectNothingMissing(r.log);
    const std::vector<std::string> screens = Starting(r.log, "screen ");
    const std::vector<std::string> road = {"911", "950", "955", "950"};
    EXPECT_NE(std::search(screens.begin(), screens.end(), road.begin(), road.end()), screens.end())
        << ::testing::PrintToString(screens);
    // The card filed the bid: no veto of the board, no box at all before QUIT.
    const std::vector<std::string> boxes = Starting(r.log, "game box ");
    EXPECT_EQ(boxes, std::vector<std::string>{"Do you want to quit the game? = 2"}) << ::testing::PrintToString(boxes);
}

// A new career with the team assistant on (GAME OPTIONS at the first manager
// menu), six turns ended with C (the five friendlies and the league's first
// match day), then at the next manager menu FOLLOW-UP, LEAGUE TABLE, a click
// at the point given (the first row's played figure, or a place where nothing
// is), a click on the match list's RETURN and the table's; then QUIT and EXIT.
std::string MatchListRoad(const char* figureClick)
{
    std::string road = kRoad;
    road = road.substr(0, road.find("# the days run"));
    road += "wait 2000\nclick 742 466\nwait 300\nclick 109 263\nwait 300\nclick 640 455\nwait 300\n";
    for (int turn = 0; turn < 6; ++turn)
        road += "key c\nwait 1000\nkey c\nwait 1700\nkey c\nwait 300\nkey RETURN\nwait 1700\n";
    return road + "wait 2000\nclick 703 101\nwait 300\nclick 720 254\nwait 800\nclick " + figureClick +
           "\nwait 800\nclick 480 399\nwait 800\nclick 717 579\nwait 800\nclick 619 563\nwait 300\nkey y\nwait 300\n"
           "click 570 590\n";
}

} // namespace

TEST_F(HeadlessRun, AFigureOfTheLeagueTableOpensItsMatchListOverTheTableUntilReturn)
{
    ForgetOptions();
    const RunResult list = Run(MatchListRoad("258 172"));
    EXPECT_EQ(list.code, 0) << Read("stderr.txt");
    ExpectNothingMissing(list.log);
    const std::vector<Dated> career = TurnsAndMatches(list.log);
    ASSERT_FALSE(career.empty());
    EXPECT_EQ(career.back().date, "1999-08-11");
    ForgetOptions();
    const RunResult still = Run(MatchListRoad("300 40"));
    // The window is no screen of its own: both runs show the same screens,
    // 921 going on after the window's RETURN until its own.
    const std::vector<std::string> screens = Starting(list.log, "screen ");
    EXPECT_EQ(screens, Starting(still.log, "screen "));
    const std::vector<std::string> visit = {"911", "921", "911"};
    EXPECT_NE(std::search(screens.begin(), screens.end(), visit.begin(), visit.end()), screens.end());
    // The logs part at a frame of the window opening over the table.
    const size_t n = Parting(list.log, still.log);
    ASSERT_LT(n, list.log.size());
    EXPECT_EQ(list.log[n].rfind("present ", 0), 0u) << list.log[n];
    std::string lastScreen;
    for (size_t i = 0; i < n; ++i)
        if (list.log[i].rfind("screen ", 0) == 0)
            lastScreen = list.log[i];
    EXPECT_EQ(lastScreen, "screen 921");
}

// A new game at club 303, a finalist of the English Supercup, with
// CHAMPIONSHIP SCREENS checked in GAME OPTIONS at the first manager menu;
// C ends each turn and each match report. The Supercup's winner shows on the
// champion screen after its day, and C (CONTINUE) lets the days run on to
// the next turn.
TEST_F(HeadlessRun, WithChampionshipScreensOnTheSupercupsWinnerShowsOnTheChampionScreen)
{
    ForgetOptions();
    std::string script = "wait 400\nclick 500 488\nwait 500\ntext Alex\n"
                         "# the English top league's club 303, CONTINUE\n"
                         "click 405 429\nwait 300\nclick 768 579\nwait 2000\n"
                         "# C ends TEAMS IN CHAMPIONSHIPS and START OF SEASON\n"
                         "key c\nwait 1000\nkey c\nwait 1000\n" +
                         std::string(kPlanFriendlies) + "wait 1000\n"
                         "# GAME OPTIONS, CHAMPIONSHIP SCREENS, CONTINUE\n"
                         "click 742 466\nwait 500\nclick 389 131\nwait 300\nclick 640 455\nwait 500\n" +
                         kAssistTeam;
    for (int i = 0; i < 26; ++i)
        script += "key c\nwait 1700\n";
    script += "wait 500\nclick 619 563\nwait 300\nkey y\nwait 300\nclick 570 590\n";
    const RunResult r = Run(script);
    EXPECT_EQ(r.code, 0) << Read("stderr.txt");
    ExpectNothingMissing(r.log);

    std::vector<std::string> steps;
    for (const std::string& l : r.log)
        if (l.rfind("screen ", 0) == 0 || l.rfind("turn ", 0) == 0 || l.rfind("match ", 0) == 0)
            steps.push_back(l);
    size_t supercup = steps.size();
    for (size_t i = 0; i < steps.size() && supercup == steps.size(); ++i) {
        const std::vector<std::string> words = Words(steps[i]);
        if (words[0] == "match" && words.back() == "4001")
            supercup = i;
    }
    ASSERT_LT(supercup + 2, steps.size()) << "the Supercup was not played";
    EXPECT_EQ(Words(steps[supercup])[1], "1999-08-01");
    EXPECT_EQ(steps[supercup + 1], "screen 966");
    const std::vector<std::string> next = Words(steps[supercup + 2]);
    EXPECT_EQ(next[0], "turn");
    EXPECT_EQ(next[2], "303");
}

// Where two runs' logs (their "cut" lines left out) part, expected on the
// results screen at a presented frame: the index in the first, or its size
// when they never part.
size_t PartsOnTheResultsScreen(RunResult& shown, RunResult& still)
{
    for (RunResult* r : {&shown, &still})
        std::erase_if(r->log, [](const std::string& l) { return l.rfind("cut ", 0) == 0; });
    const size_t n = Parting(shown.log, still.log);
    if (n >= shown.log.size())
        return shown.log.size();
    const auto parted = shown.log.begin() + static_cast<long>(n);
    EXPECT_NE(std::find(shown.log.begin(), parted, "screen 920"), parted);
    EXPECT_EQ(shown.log[n].rfind("present ", 0), 0u) << shown.log[n];
    return n;
}

// The competitions tab's RESULTS, a click at the point given (Germany's flag,
// or a place where nothing is), RETURN; then the tab's SCORERS, RETURN, QUIT
// and EXIT.
std::string ResultsRoad(const char* flagClick)
{
    std::string road = kRoad;
    road = road.substr(0, road.find("# the days run"));
    return road + "wait 2000\nclick 703 101\nwait 300\nclick 720 238\nwait 800\nclick " + flagClick +
           "\nwait 800\nclick 717 579\nwait 800\nclick 703 101\nwait 300\nclick 720 302\nwait 800\nclick 717 579\n"
           "wait 800\nclick 619 563\nwait 300\nkey y\nwait 300\nclick 570 590\n";
}

TEST_F(HeadlessRun, ResultsPicksAnotherCountryAndScorersFollows)
{
    ForgetOptions();
    const RunResult germany = Run(ResultsRoad("647 230"));
    EXPECT_EQ(germany.code, 0) << Read("stderr.txt");
    ExpectNothingMissing(germany.log);
    const std::vector<std::string> screens = Starting(germany.log, "screen ");
    const std::vector<std::string> road = {"911", "920", "911", "938", "911"};
    EXPECT_NE(std::search(screens.begin(), screens.end(), road.begin(), road.end()), screens.end());

    // With a click where nothing is the logs part after the flag, on the
    // results screen: the frame presented next differs.
    ForgetOptions();
    RunResult still = Run(ResultsRoad("300 40"));
    RunResult shown = germany;
    const size_t n = PartsOnTheResultsScreen(shown, still);
    ASSERT_LT(n, shown.log.size());
}

// A new game at the first English club; C ends the first day's two season
// screens, then the turns and match reports up to the first turn after the
// English Supercup (1 August: before it the list answers "This championship
// hasn't started"). There the competitions tab's RESULTS, England's flag, the
// list button and a click at the point given (the list's third entry, the
// English Supercup: the English cups come first), RETURN, QUIT and EXIT.
std::string FinalRoad(const char* entryClick)
{
    std::string road = "wait 400\nclick 500 488\nwait 500\ntext Alex\nclick 167 429\nwait 300\nclick 768 579\n"
                       "wait 2000\nkey c\nwait 1700\nkey c\nwait 1700\n" + std::string(kPlanFriendlies) + "wait 1700\n";
    for (int i = 0; i < 15; ++i)
        road += "key c\nwait 1700\n";
    return road + "wait 2000\nclick 703 101\nwait 300\nclick 720 238\nwait 800\nclick 638 273\nwait 800\n"
                  "click 524 419\nwait 300\nclick " + entryClick + "\nwait 800\nclick 717 579\nwait 800\n"
                  "click 619 563\nwait 300\nkey y\nwait 300\nclick 570 590\n";
}

// The English Supercup's final from the results screen's list: the frame
// presented after the click differs from one where the click finds nothing.
TEST_F(HeadlessRun, ResultsShowsTheEnglishSupercupsFinalFromTheCupsList)
{
    ForgetOptions();
    RunResult shown = Run(FinalRoad("385 390"));
    EXPECT_EQ(shown.code, 0) << Read("stderr.txt");
    ExpectNothingMissing(shown.log);
    EXPECT_NE(std::find(shown.log.begin(), shown.log.end(), "turn 1999-08-07 316 911"), shown.log.end());
    ForgetOptions();
    RunResult still = Run(FinalRoad("300 40"));
    const size_t n = PartsOnTheResultsScreen(shown, still);
    ASSERT_LT(n, shown.log.size());
    const auto parted = shown.log.begin() + static_cast<long>(n);
    // The final itself, not the box of a championship that has not started.
    for (auto l = parted; l != shown.log.end() && *l != "screen 911"; ++l)
        EXPECT_NE(l->rfind("game box ", 0), 0u) << *l;
}

// The first English club's turns up to the one after 28 July (each turn's
// friendly stops at half time and full time), then FOLLOW-UP, RESULTS, the
// list of competitions and the entry given (the Valdoria Cup, the first
// column's fourth row, or a place where nothing is); RETURN, QUIT and EXIT.
std::string ValdoriaCupRoad(const char* entryClick)
{
    std::string road = kRoad;
    road = road.substr(0, road.find("# the days run")) + "wait 2000\n" + kAssistTeam;
    for (int i = 0; i < 12; ++i)
        road += "key c\nwait 300\nkey RETURN\nwait 1700\n";
    return road + "wait 2000\nclick 703 101\nwait 300\nclick 720 238\nwait 800\nclick 524 419\nwait 300\nclick " +
           entryClick +
           "\nwait 800\nclick 717 579\nwait 800\nclick 619 563\nwait 300\nkey y\nwait 300\nclick 570 590\n";
}

TEST_F(HeadlessRun, TheValdoriaCupShowsInTheResultsFromItsFirstQualifyingRound)
{
    ForgetOptions();
    RunResult cup = Run(ValdoriaCupRoad("385 402"));
    EXPECT_EQ(cup.code, 0) << Read("stderr.txt");
    ExpectNothingMissing(cup.log);
    const std::vector<std::string> turns = Starting(cup.log, "turn ");
    ASSERT_FALSE(turns.empty());
    EXPECT_EQ(Words(turns.back())[0], "1999-07-29");
    ForgetOptions();
    RunResult still = Run(ValdoriaCupRoad("300 40"));
    // The view writes no text out of its box: the runs cut the same texts.
    const std::vector<std::string> cut = Starting(cup.log, "cut "), uncut = Starting(still.log, "cut ");
    EXPECT_EQ(std::set<std::string>(cut.begin(), cut.end()), std::set<std::string>(uncut.begin(), uncut.end()));
    std::erase_if(cup.log, [](const std::string& l) { return l.rfind("cut ", 0) == 0; });
    std::erase_if(still.log, [](const std::string& l) { return l.rfind("cut ", 0) == 0; });
    // The logs part on the results screen, at a new picture of the whole window.
    const size_t n = Parting(cup.log, still.log);
    ASSERT_LT(n, cup.log.size());
    const auto parted = cup.log.begin() + static_cast<long>(n);
    EXPECT_NE(std::find(cup.log.begin(), parted, "screen 920"), parted);
    EXPECT_EQ(cup.log[n].rfind("present 0 0 800 600 ", 0), 0u) << cup.log[n];
}

namespace {

// At the second turn (19 July 1999, the Inter Club Cup in its 2nd Round):
// the competitions tab's RESULTS, the list of cups, the entry at the point
// given (Inter Club, or a place where nothing is), a click at the second
// point (the strip's left arrow, or nowhere), RETURN; then QUIT and EXIT.
std::string InterClubRoad(const char* entryClick, const char* arrowClick)
{
    const std::string road = kRoad;
    // Through the road's sixth C (the first day's three screens come first).
    size_t secondTurn = 0;
    for (int i = 0; i < 6; ++i)
        secondTurn = road.find("key c\n", secondTurn) + 6;
    return road.substr(0, secondTurn) + "wait 2000\nclick 703 101\nwait 300\nclick 720 238\nwait 800\nclick 524 419\n" +
           "wait 300\nclick " + entryClick + "\nwait 800\nclick " + arrowClick +
           "\nwait 800\nclick 717 579\nwait 800\n" + road.substr(road.find("# QUIT and Yes back"));
}

} // namespace

// The Inter Club Cup picked from the results screen's list shows its round
// (the logs part on a frame presented after "screen 920"), and its left
// arrow steps back (they part again on the arrow's frame).
TEST_F(HeadlessRun, TheInterClubCupOpensFromTheResultsListAndItsLeftArrowStepsBack)
{
    std::vector<RunResult> runs;
    for (const auto& clicks : {std::pair{"462 378", "322 95"}, {"300 40", "322 95"}, {"462 378", "300 40"}}) {
        ForgetOptions();
        runs.push_back(Run(InterClubRoad(clicks.first, clicks.second)));
        EXPECT_EQ(runs.back().code, 0) << Read("stderr.txt");
        std::erase_if(runs.back().log, [](const std::string& l) { return l.rfind("cut ", 0) == 0; });
    }
    const std::vector<std::string>& shown = runs[0].log;
    ExpectNothingMissing(shown);
    const size_t opened = Parting(shown, runs[1].log), stepped = Parting(shown, runs[2].log);
    ASSERT_LT(opened, shown.size());
    ASSERT_LT(stepped, shown.size());
    EXPECT_EQ(shown[opened].rfind("present ", 0), 0u) << shown[opened];
    const auto parted = shown.begin() + static_cast<long>(opened);
    EXPECT_NE(std::find(shown.begin(), parted, "screen 920"), parted);
    EXPECT_GT(stepped, opened);
    EXPECT_EQ(shown[stepped].rfind("present ", 0), 0u) << shown[stepped];
}

// The second third-division English club, its line-up left to the team
// assistant, plays to the first turn after the League Trophy's first round;
// RESULTS opens on England, the cups' list names the English cup and the
// League Trophy, and the Trophy's entry shows its first round. Its left arrow is disabled there: a click on it presents nothing.
TEST_F(HeadlessRun, ResultsShowsTheLeagueTrophysFirstRoundFromTheCupsList)
{
    ForgetOptions();
    std::string script = "wait 400\nclick 500 488\nwait 500\ntext Alex\n"
                         "click 60 449\nwait 300\nclick 192 429\nwait 300\nclick 768 579\n"
                         "wait 2000\nkey c\nwait 1000\nkey c\nwait 1000\nkey c\nwait 1000\nkey c\nwait 1000\n" +
                         std::string(kPlanFriendlies) + "wait 1000\n" + kAssistTeam;
    for (int turn = 0; turn < 7; ++turn)
        script += "key c\nwait 1000\nkey c\nwait 1700\nkey c\nwait 300\nkey RETURN\nwait 1700\n";
    // FOLLOW-UP, RESULTS, the list button, the list's second entry (the first
    // column's second row: the English cups, the English Supercup and the
    // Valdoria Trophy fill the first column), the left arrow, RETURN, then
    // QUIT and EXIT.
    script += "wait 500\nclick 703 101\nwait 300\nclick 720 238\nwait 800\nclick 524 419\nwait 200\n"
              "click 380 378\nwait 800\nclick 323 115\nwait 800\nclick 717 579\n"
              "wait 800\nclick 619 563\nwait 300\nkey y\nwait 300\nclick 570 590\n";
    const RunResult r = Run(script);
    EXPECT_EQ(r.code, 0) << Read("stderr.txt");
    ExpectNothingMissing(r.log);

    bool trophyPlayed = false;
    for (const Dated& d : TurnsAndMatches(r.log)) {
        const std::vector<std::string> words = Words(d.rest);
        trophyPlayed = trophyPlayed || (d.word == "match" && words.size() == 4 && words[3] == "3002");
    }
    EXPECT_TRUE(trophyPlayed);

    const auto opened = std::find(r.log.begin(), r.log.end(), "screen 920");
    ASSERT_NE(opened, r.log.end());
    const auto back = std::find(opened, r.log.end(), "screen 911");
    ASSERT_NE(back, r.log.end());
    // The list panel, then the view in a frame not seen before on the screen.
    const auto panel = std::find_if(opened, back, [](const std::string& l) {
        return l.rfind("present 336 357 ", 0) == 0;
    });
    ASSERT_NE(panel, back);
    const auto view = std::find_if(panel, back, [](const std::string& l) {
        return l.rfind("present 0 0 800 600 ", 0) == 0;
    });
    ASSERT_NE(view, back);
    EXPECT_EQ(std::find(opened, view, *view), view) << *view;
    // After it only RETURN's status line: the disabled arrow paints nothing.
    for (auto l = view + 1; l != back; ++l)
        if (l->rfind("present ", 0) == 0) {
            EXPECT_EQ(l->rfind("present 32 583 350 599 ", 0), 0u) << *l;
        }
}

// At the first manager menu TRAINER's ADVANCED TACT.; a press on zone 12
// selects it (its picture and the ball on its centre), a press elsewhere in
// it leaves it, a third selects it again; RETURN, then QUIT.
TEST_F(HeadlessRun, TheAdvancedTacticsPitchShowsAndLeavesAPressedZone)
{
    ForgetOptions();
    std::string road = kRoad;
    road = road.substr(0, road.find("# the days run"));
    const RunResult r = Run(road + "wait 2000\nclick 729 124\nwait 300\nclick 715 254\nwait 1000\n"
                                   "click 371 329\nwait 300\nclick 390 345\nwait 300\nclick 371 329\nwait 300\n"
                                   "click 717 579\nwait 500\nclick 619 563\nwait 300\nkey y\nwait 300\nclick 570 590\n");
    EXPECT_EQ(r.code, 0) << Read("stderr.txt");
    ExpectNothingMissing(r.log);
    const auto screen = std::find(r.log.begin(), r.log.end(), "screen 967");
    ASSERT_NE(screen, r.log.end());
    const auto left = std::find(screen, r.log.end(), "screen 911");
    std::vector<std::string> pitch;
    for (auto l = screen; l != left; ++l)
        if (l->rfind("present 202 172 630 432 ", 0) == 0)
            pitch.push_back(l->substr(24));
    ASSERT_EQ(pitch.size(), 3u);
    EXPECT_NE(pitch[0], pitch[1]);
    EXPECT_EQ(pitch[0], pitch[2]);
}

// The new game's first day shows PRE-SEASON after START OF SEASON; the first
// date's play button, a club of the map, HOME and CONTINUE book one home
// friendly, which is the club's first match, on the first date.
TEST_F(HeadlessRun, ThePreSeasonPlannerBooksAFriendlyPlayedOnItsDate)
{
    ForgetOptions();
    std::string road = kRoad;
    road = road.substr(0, road.find("# PRE-SEASON"));
    road += "click 331 119\nwait 2500\nclick 244 392\nwait 2000\nclick 482 79\nwait 300\nkey c\n"
            "wait 2000\nkey c\nwait 1000\nkey c\nwait 1700\nkey c\nwait 300\nkey RETURN\nwait 1700\n"
            "wait 500\nclick 619 563\nwait 300\nkey y\nwait 300\nclick 570 590\n";
    const RunResult r = Run(road);
    EXPECT_EQ(r.code, 0) << Read("stderr.txt");
    ExpectNothingMissing(r.log);
    const std::vector<std::string> screens = Starting(r.log, "screen ");
    const std::vector<std::string> firstDay = {"949", "945", "937", "911"};
    EXPECT_NE(std::search(screens.begin(), screens.end(), firstDay.begin(), firstDay.end()), screens.end())
        << ::testing::PrintToString(screens);
    const std::vector<Dated> career = TurnsAndMatches(r.log);
    const auto match = std::find_if(career.begin(), career.end(), [](const Dated& d) { return d.word == "match"; });
    ASSERT_NE(match, career.end());
    const std::vector<std::string> words = Words(match->rest);
    ASSERT_EQ(words.size(), 4u);
    EXPECT_EQ(words[0], Words(career[0].rest)[0]) << "at home";
    EXPECT_EQ(words[3], "8000");
    EXPECT_EQ(match->date, "1999-07-14");
}

namespace {

// At the first manager menu FOLLOW-UP's RESULTS, England's second ball (the
// First Division's menu); a click at the first point (the week strip's right
// arrow, or nowhere), then at the second (the menu's "Play-Offs" button, or
// nowhere), RETURN; then QUIT and EXIT.
std::string LeagueMenuRoad(const char* arrowClick, const char* viewClick)
{
    std::string road = kRoad;
    road = road.substr(0, road.find("# the days run"));
    return road + "wait 2000\nclick 703 101\nwait 300\nclick 720 238\nwait 800\nclick 530 203\nwait 800\nclick " +
           arrowClick +
           "\nwait 800\nclick " + viewClick + "\nwait 800\nclick 717 579\nwait 800\nclick 619 563\nwait 300\n"
           "key y\nwait 300\nclick 570 590\n";
}

} // namespace

// The right arrow shows the next week's results: the logs part on a frame
// presented on the results screen. The play-offs do not exist yet: a click
// on the disabled "Play-Offs" button presents nothing new.
TEST_F(HeadlessRun, ResultsShowsTheFirstDivisionsMenuItsArrowStepsAndPlayOffsWait)
{
    std::vector<RunResult> runs;
    for (const auto& clicks : {std::pair{"369 120", "514 528"}, {"300 40", "514 528"}, {"369 120", "300 40"}}) {
        ForgetOptions();
        runs.push_back(Run(LeagueMenuRoad(clicks.first, clicks.second)));
        EXPECT_EQ(runs.back().code, 0) << Read("stderr.txt");
    }
    ExpectNothingMissing(runs[0].log);
    const size_t stepped = PartsOnTheResultsScreen(runs[0], runs[1]);
    ASSERT_LT(stepped, runs[0].log.size());
    std::erase_if(runs[2].log, [](const std::string& l) { return l.rfind("cut ", 0) == 0; });
    const std::vector<std::string>& shown = runs[0].log;
    const auto opened = std::find(shown.begin(), shown.end(), "screen 920");
    const auto back = std::find(opened, shown.end(), "screen 911");
    ASSERT_NE(back, shown.end());
    EXPECT_GE(Parting(shown, runs[2].log), static_cast<size_t>(back - shown.begin()));
}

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
