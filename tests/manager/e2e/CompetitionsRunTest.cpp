#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "manager/e2e/HeadlessRuns.h"
#include "support/HeadlessGame.h"

// The FOLLOW-UP tab's league tables, fixtures and results, the cups' draws
// and matches over the first weeks, played on the headless backend.
namespace {

using namespace headlessrun;

// Rows of the FOLLOW-UP tab's entries.
constexpr const char* kResultsRow = "238";
constexpr const char* kLeagueTableRow = "254";
constexpr const char* kScorersRow = "302";
constexpr const char* kFixturesRow = "318";
constexpr const char* kSomewhere = "300 40";  // a place where nothing is

// The FOLLOW-UP tab's entry in the row given.
std::string FollowUp(const char* row)
{
    return std::string("click 703 101\nwait 300\nclick 720 ") + row + "\nwait 800\n";
}

// A click and the wait after it.
std::string Click(const char* point, const char* wait)
{
    return std::string("click ") + point + "\nwait " + wait + "\n";
}

// RETURN from a screen, and the wait after it.
constexpr const char* kReturn = "click 717 579\nwait 800\n";

// Where two runs' logs (their "cut" lines left out) part, expected on the
// results screen at a presented frame: the index in the first, or its size
// when they never part.
size_t PartsOnTheResultsScreen(RunResult& shown, RunResult& still)
{
    DropCuts(shown);
    DropCuts(still);
    return PartsOn(shown.log, still.log, "920");
}

// At the first manager menu FOLLOW-UP's LEAGUE TABLE shows the table screen
// and its RETURN the manager menu again.
TEST_F(HeadlessRun, TheFollowUpTabOpensTheLeagueTableAndReturnGoesBack)
{
    const RunResult r = Played(AtTheFirstMenu(FollowUp(kLeagueTableRow) + kReturn));
    EXPECT_TRUE(ShowsScreens(r.log, {"911", "921", "911"}));
    // The country abbreviations' boxes grow to their font: "Eng" keeps its "g".
    EXPECT_EQ(Starting(r.log, "cut "), std::vector<std::string>{});
}

TEST_F(HeadlessRun, TheFollowUpTabOpensTheLeagueAndSeasonGraphsAndReturnGoesBack)
{
    // The graphs' menu rows, below LEAGUE TABLE.
    const struct {
        const char* screen;
        const char* row;
    } graphs[] = {{"968", "270"}, {"969", "286"}};
    for (const auto& g : graphs) {
        const RunResult r = Played(AtTheFirstMenu(FollowUp(g.row) + kReturn));
        EXPECT_TRUE(ShowsScreens(r.log, {"911", g.screen, "911"}));
    }
}

// The league table, the French flag (its first division shown), a click at
// the point given (the D2 ball, or a place where nothing is), RETURN.
std::string FrenchTableRoad(const char* ballClick)
{
    return AtTheFirstMenu(FollowUp(kLeagueTableRow) + Click("594 304", "800") + Click(ballClick, "800") + kReturn);
}

TEST_F(HeadlessRun, TheFrenchFlagShowsDivision1AndItsSecondBallDivision2)
{
    const RunResult second = Played(FrenchTableRoad("530 203"));
    EXPECT_TRUE(ShowsScreens(second.log, {"911", "921", "911"}));

    // With a click where nothing is the logs part after the D2 ball, on
    // the table screen: the frame presented next is another table than
    // Division 1's.
    const RunResult first = Fresh(FrenchTableRoad(kSomewhere));
    const size_t n = Parting(second.log, first.log);
    ASSERT_LT(n, second.log.size());
    ASSERT_LT(n, first.log.size());
    EXPECT_EQ(ScreenBefore(second.log, n), "921");
    auto nextPresent = [n](const std::vector<std::string>& log) {
        for (size_t i = n; i < log.size(); ++i)
            if (log[i].rfind("present ", 0) == 0)
                return log[i];
        return std::string();
    };
    EXPECT_FALSE(nextPresent(second.log).empty());
    EXPECT_NE(nextPresent(second.log), nextPresent(first.log));
}

// On the league table screen the Italian flag shows Serie A's table, whose
// frame is not the English table's: the logs of that road and of the same
// road with clicks where nothing is part at a frame presented after the flag.
TEST_F(HeadlessRun, TheItalianFlagOfTheLeagueTableShowsSerieA)
{
    auto road = [](const char* flagClick, const char* ballClick) {
        return AtTheFirstMenu(FollowUp(kLeagueTableRow) + Click(flagClick, "300") + Click(ballClick, "300") + kReturn);
    };
    RunResult italy = Played(road("592 173", "555 184"));
    RunResult still = Fresh(road(kSomewhere, kSomewhere));
    DropCuts(italy);
    DropCuts(still);
    EXPECT_LT(PartsOn(italy.log, still.log, "921"), italy.log.size());
}

// At the first manager menu (14 July 1999), FOLLOW-UP's FIXTURES, a click at
// the first point (the next-month arrow, or a place where nothing is), a
// click at the second (the club's friendly on Monday 19 July, or Friday 16
// July without a match), OK of MATCH DATE, RETURN.
std::string FixturesRoad(const char* arrowClick, const char* dayClick)
{
    return AtTheFirstMenu(FollowUp(kFixturesRow) + Click(arrowClick, "300") + Click(dayClick, "800") +
                          Click("490 350", "500") + kReturn);
}

TEST_F(HeadlessRun, TheFixturesOpenFromFollowUpAndAMatchDayOpensItsDateUntilOk)
{
    constexpr const char* kMatchDay = "137 190";
    constexpr const char* kFreeDay = "238 172";
    const RunResult match = Played(FixturesRoad(kSomewhere, kMatchDay));
    // MATCH DATE is no screen of its own, and RETURN after its OK goes back.
    EXPECT_TRUE(ShowsScreens(match.log, {"911", "922", "911"}));

    // The match day's click changes the picture where a free day's does not;
    // the next-month arrow changes it too.
    const RunResult free = Fresh(FixturesRoad(kSomewhere, kFreeDay));
    const RunResult nextMonth = Fresh(FixturesRoad("518 206", kFreeDay));
    for (const auto& [a, b] : {std::pair{&match, &free}, std::pair{&nextMonth, &free}})
        EXPECT_LT(PartsOn(a->log, b->log, "922"), a->log.size());
    EXPECT_EQ(Starting(free.log, "screen "), Starting(match.log, "screen "));
}

// The competitions tab's RESULTS, a click at the point given (Germany's flag,
// or a place where nothing is), RETURN; then the tab's SCORERS, RETURN.
std::string ResultsRoad(const char* flagClick)
{
    return AtTheFirstMenu(FollowUp(kResultsRow) + Click(flagClick, "800") + kReturn + FollowUp(kScorersRow) + kReturn);
}

TEST_F(HeadlessRun, ResultsPicksAnotherCountryAndScorersFollows)
{
    RunResult germany = Played(ResultsRoad("647 230"));
    EXPECT_TRUE(ShowsScreens(germany.log, {"911", "920", "911", "938", "911"}));

    // With a click where nothing is the logs part after the flag, on the
    // results screen: the frame presented next differs.
    RunResult still = Fresh(ResultsRoad(kSomewhere));
    EXPECT_LT(PartsOnTheResultsScreen(germany, still), germany.log.size());
}

// At the first manager menu FOLLOW-UP's RESULTS, England's second ball (the
// First Division's menu); a click at the first point (the week strip's right
// arrow, or nowhere), then at the second (the menu's "Play-Offs" button, or
// nowhere), RETURN.
std::string LeagueMenuRoad(const char* arrowClick, const char* viewClick)
{
    return AtTheFirstMenu(FollowUp(kResultsRow) + Click("530 203", "800") + Click(arrowClick, "800") +
                          Click(viewClick, "800") + kReturn);
}

// The right arrow shows the next week's results: the logs part on a frame
// presented on the results screen. The play-offs do not exist yet: a click
// on the disabled "Play-Offs" button presents nothing new.
TEST_F(HeadlessRun, ResultsShowsTheFirstDivisionsMenuItsArrowStepsAndPlayOffsWait)
{
    std::vector<RunResult> runs;
    for (const auto& clicks : {std::pair{"369 120", "514 528"}, {kSomewhere, "514 528"}, {"369 120", kSomewhere}}) {
        runs.push_back(Fresh(LeagueMenuRoad(clicks.first, clicks.second)));
        EXPECT_EQ(runs.back().code, 0) << Read("stderr.txt");
    }
    ExpectNothingMissing(runs[0].log);
    const size_t stepped = PartsOnTheResultsScreen(runs[0], runs[1]);
    ASSERT_LT(stepped, runs[0].log.size());
    DropCuts(runs[2]);
    const std::vector<std::string>& shown = runs[0].log;
    const auto opened = std::find(shown.begin(), shown.end(), "screen 920");
    const auto back = std::find(opened, shown.end(), "screen 911");
    ASSERT_NE(back, shown.end());
    EXPECT_GE(Parting(shown, runs[2].log), static_cast<size_t>(back - shown.begin()));
}

// The first English club's turns up to the one after 28 July (each turn's
// friendly stops at half time and full time), then FOLLOW-UP, RESULTS, the
// list of competitions and the entry given (the Valdoria Cup, the first
// column's fourth row, or a place where nothing is); RETURN.
std::string ValdoriaCupRoad(const char* entryClick)
{
    return AtTheFirstMenu(std::string(kAssistTeam) + Times("key c\nwait 300\nkey RETURN\nwait 1700\n", 12) +
                          "wait 2000\n" + FollowUp(kResultsRow) + Click("524 419", "300") + Click(entryClick, "800") +
                          kReturn);
}

TEST_F(HeadlessRun, TheValdoriaCupShowsInTheResultsFromItsFirstQualifyingRound)
{
    RunResult cup = Played(ValdoriaCupRoad("385 402"));
    const std::vector<std::string> turns = Starting(cup.log, "turn ");
    ASSERT_FALSE(turns.empty());
    EXPECT_EQ(Words(turns.back())[0], "1999-07-29");
    RunResult still = Fresh(ValdoriaCupRoad(kSomewhere));
    // The view writes no text out of its box: the runs cut the same texts.
    const std::vector<std::string> cut = Starting(cup.log, "cut "), uncut = Starting(still.log, "cut ");
    EXPECT_EQ(std::set<std::string>(cut.begin(), cut.end()), std::set<std::string>(uncut.begin(), uncut.end()));
    // The logs part on the results screen, at a new picture of the whole window.
    const size_t n = PartsOnTheResultsScreen(cup, still);
    ASSERT_LT(n, cup.log.size());
    EXPECT_EQ(cup.log[n].rfind("present 0 0 800 600 ", 0), 0u) << cup.log[n];
}

// At the second turn (19 July 1999, the Inter Club Cup in its 2nd Round):
// the competitions tab's RESULTS, the list of cups, the entry at the point
// given (Inter Club, or a place where nothing is), a click at the second
// point (the strip's left arrow, or nowhere), RETURN; then QUIT and EXIT.
std::string InterClubRoad(const char* entryClick, const char* arrowClick)
{
    // Through the road's sixth C (the first day's three screens come first).
    size_t secondTurn = 0;
    for (int i = 0; i < 6; ++i)
        secondTurn = kRoad.find("key c\n", secondTurn) + 6;
    return kRoad.substr(0, secondTurn) + "wait 2000\n" + FollowUp(kResultsRow) + "click 524 419\n" + "wait 300\n" +
           Click(entryClick, "800") + Click(arrowClick, "800") + kReturn + kRoad.substr(kRoad.find("# QUIT and Yes back"));
}

// The Inter Club Cup picked from the results screen's list shows its round
// (the logs part on a frame presented after "screen 920"), and its left
// arrow steps back (they part again on the arrow's frame).
TEST_F(HeadlessRun, TheInterClubCupOpensFromTheResultsListAndItsLeftArrowStepsBack)
{
    std::vector<RunResult> runs;
    for (const auto& clicks : {std::pair{"462 378", "322 95"}, {kSomewhere, "322 95"}, {"462 378", kSomewhere}}) {
        runs.push_back(Fresh(InterClubRoad(clicks.first, clicks.second)));
        EXPECT_EQ(runs.back().code, 0) << Read("stderr.txt");
        DropCuts(runs.back());
    }
    const std::vector<std::string>& shown = runs[0].log;
    ExpectNothingMissing(shown);
    const size_t opened = PartsOn(shown, runs[1].log, "920"), stepped = PartsOn(shown, runs[2].log, "920");
    ASSERT_LT(opened, shown.size());
    ASSERT_LT(stepped, shown.size());
    EXPECT_GT(stepped, opened);
}

// A new game at the first English club; C ends the first day's two season
// screens, then the turns and match reports up to the first turn after the
// English Supercup (1 August: before it the list answers "This championship
// hasn't started"). There the competitions tab's RESULTS, England's flag, the
// list button and a click at the point given (the list's third entry, the
// English Supercup: the English cups come first), RETURN, QUIT and EXIT.
std::string FinalRoad(const char* entryClick)
{
    return "wait 400\nclick 500 488\nwait 500\ntext Alex\nclick 167 429\nwait 300\nclick 768 579\n"
           "wait 2000\nkey c\nwait 1700\nkey c\nwait 1700\n" +
           std::string(kPlanFriendlies) + "wait 1700\n" + Times("key c\nwait 1700\n", 15) + "wait 2000\n" +
           FollowUp(kResultsRow) + Click("638 273", "800") + Click("524 419", "300") + Click(entryClick, "800") +
           kReturn + kQuitAndExit;
}

// The English Supercup's final from the results screen's list: the frame
// presented after the click differs from one where the click finds nothing.
TEST_F(HeadlessRun, ResultsShowsTheEnglishSupercupsFinalFromTheCupsList)
{
    RunResult shown = Played(FinalRoad("385 390"));
    EXPECT_NE(std::find(shown.log.begin(), shown.log.end(), "turn 1999-08-07 316 911"), shown.log.end());
    RunResult still = Fresh(FinalRoad(kSomewhere));
    const size_t n = PartsOnTheResultsScreen(shown, still);
    ASSERT_LT(n, shown.log.size());
    const auto parted = shown.log.begin() + static_cast<long>(n);
    // The final itself, not the box of a championship that has not started.
    for (auto l = parted; l != shown.log.end() && *l != "screen 911"; ++l)
        EXPECT_NE(l->rfind("game box ", 0), 0u) << *l;
}

// A new career with the team assistant on (GAME OPTIONS at the first manager
// menu), six turns ended with C (the five friendlies and the league's first
// match day), then at the next manager menu FOLLOW-UP, LEAGUE TABLE, a click
// at the point given (the first row's played figure, or a place where nothing
// is), a click on the match list's RETURN and the table's.
std::string MatchListRoad(const char* figureClick)
{
    return AtTheFirstMenu("click 742 466\nwait 300\nclick 109 263\nwait 300\nclick 640 455\nwait 300\n" +
                          Times(kTurnThroughReports, 6) + "wait 2000\n" + FollowUp(kLeagueTableRow) +
                          Click(figureClick, "800") + Click("480 399", "800") + kReturn);
}

TEST_F(HeadlessRun, AFigureOfTheLeagueTableOpensItsMatchListOverTheTableUntilReturn)
{
    const RunResult list = Played(MatchListRoad("258 172"));
    const std::vector<Dated> career = TurnsAndMatches(list.log);
    ASSERT_FALSE(career.empty());
    EXPECT_EQ(career.back().date, "1999-08-11");
    const RunResult still = Fresh(MatchListRoad(kSomewhere));
    // The window is no screen of its own: both runs show the same screens,
    // 921 going on after the window's RETURN until its own.
    EXPECT_EQ(Starting(list.log, "screen "), Starting(still.log, "screen "));
    EXPECT_TRUE(ShowsScreens(list.log, {"911", "921", "911"}));
    // The logs part at a frame of the window opening over the table.
    EXPECT_LT(PartsOn(list.log, still.log, "921"), list.log.size());
}

// Four turns of the career, then VIEW MATCH on the FOLLOW-UP tab marks the
// computer clubs' matches of the next weeks; after the club's match the
// first marked one opens the pre-match dialog, whose GAME OPTIONS opens the
// match type screen; its CONTINUE comes back to the dialog, and C plays the
// match on to its report.
TEST_F(HeadlessRun, AMarkedMatchsDialogOpensTheMatchTypeScreenAndContinueGoesBackToIt)
{
    const std::string turn = "key c\nwait 300\nkey RETURN\nwait 1200\n";
    std::string steps = kAssistTeam + Times(turn, 12) + "wait 1000\nclick 703 101\nwait 300\nclick 720 334\nwait 1500\n";
    for (int row = 3; row < 12; ++row)
        steps += "click 150 " + std::to_string(129 + 18 * row) + "\nwait 200\n";
    steps += kReturn + Times(turn, 3) +
             "wait 1000\nclick 742 466\nwait 1000\nclick 768 579\nwait 1000\nkey c\nwait 1200\nkey c\nwait 1200\n"
             "key c\nwait 1200\nwait 500\n";
    const RunResult r = Played(AtTheFirstMenu(steps));
    EXPECT_TRUE(ShowsScreens(r.log, {"991", "998", "991", "942"}));
}

// A new game at the second Second Division club: the League Trophy's and the
// English Cup's first rounds are drawn on the first day, each on the draw
// screen, which C ends; with the team assistant on (an injured starter
// would stop the career at the line-up check), the career goes on to the
// club's first League Trophy match.
TEST_F(HeadlessRun, ASecondDivisionClubSeesItsFirstRoundDrawsAndPlaysTheLeagueTrophy)
{
    const RunResult r = Played(ASecondDivisionCareer() + Times(kTurnThroughReports, 7) + "wait 500\n" + kQuitAndExit);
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

// The second third-division English club, its line-up left to the team
// assistant, plays to the first turn after the League Trophy's first round;
// RESULTS opens on England, the cups' list names the English cup and the
// League Trophy, and the Trophy's entry shows its first round. Its left arrow
// is disabled there: a click on it presents nothing.
TEST_F(HeadlessRun, ResultsShowsTheLeagueTrophysFirstRoundFromTheCupsList)
{
    // FOLLOW-UP, RESULTS, the list button, the list's second entry (the first
    // column's second row: the English cups, the English Supercup and the
    // Valdoria Trophy fill the first column), the left arrow, RETURN, then
    // QUIT and EXIT.
    const RunResult r = Played(ASecondDivisionCareer() + Times(kTurnThroughReports, 7) + "wait 500\n" +
                               FollowUp(kResultsRow) + Click("524 419", "200") + Click("380 378", "800") +
                               Click("323 115", "800") + kReturn + kQuitAndExit);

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

// A new game at club 303, a finalist of the English Supercup, with
// CHAMPIONSHIP SCREENS checked in GAME OPTIONS at the first manager menu;
// C ends each turn and each match report. The Supercup's winner shows on the
// champion screen after its day, and C (CONTINUE) lets the days run on to
// the next turn.
TEST_F(HeadlessRun, WithChampionshipScreensOnTheSupercupsWinnerShowsOnTheChampionScreen)
{
    const std::string script = "wait 400\nclick 500 488\nwait 500\ntext Alex\n"
                               "# the English top league's club 303, CONTINUE\n"
                               "click 405 429\nwait 300\nclick 768 579\nwait 2000\n"
                               "# C ends TEAMS IN CHAMPIONSHIPS and START OF SEASON\n"
                               "key c\nwait 1000\nkey c\nwait 1000\n" +
                               std::string(kPlanFriendlies) + "wait 1000\n"
                               "# GAME OPTIONS, CHAMPIONSHIP SCREENS, CONTINUE\n"
                               "click 742 466\nwait 500\nclick 389 131\nwait 300\nclick 640 455\nwait 500\n" +
                               kAssistTeam + Times("key c\nwait 1700\n", 26) + "wait 500\n" + kQuitAndExit;
    const RunResult r = Played(script);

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

} // namespace
