#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "manager/e2e/HeadlessRuns.h"
#include "support/HeadlessGame.h"

// The TRAINER and FINANCES tabs' screens of the first turn, the pre-season
// planner and the player history, played on the headless backend.
namespace {

using namespace headlessrun;

// The steps at the first manager menu, RETURN and, once the turn has ended
// with C, QUIT and EXIT.
std::string ThenEndTheTurn(const std::string& steps)
{
    return AtTheFirstMenu(steps + "click 717 579\nwait 300\nkey c\nwait 1700\n");
}

// The TRAINER tab's LINE-UP, a click at the point given (RATING, or a place
// where nothing is), the tab's TACTICS.
std::string LineUpSteps(const char* lineUpClick)
{
    return std::string("click 729 124\nwait 300\nclick 715 222\nwait 300\nclick ") + lineUpClick +
           "\nwait 300\nclick 715 238\nwait 300\n";
}

// The TRAINER tab's STATISTICS, a click at the point given (the PLAYER
// header, or a place where nothing is), RETURN.
std::string StatisticsSteps(const char* tableClick)
{
    return std::string("click 729 124\nwait 300\nclick 715 286\nwait 300\nclick ") + tableClick +
           "\nwait 300\nclick 717 579\nwait 300\n";
}

// The TRAINER tab's SET PIECES, a click at the point given (L. CORNER, or a
// place where nothing is), the tab's SQUAD NUMBERS (offered before the
// league's first day).
std::string SetPiecesSteps(const char* setPiecesClick)
{
    return std::string("click 729 124\nwait 300\nclick 715 270\nwait 300\nclick ") + setPiecesClick +
           "\nwait 300\nclick 729 124\nwait 300\nclick 715 334\nwait 300\n";
}

// The TRAINER tab's TRAINING, a click on the first squad row, a click at the
// point given (AUTO, or a place where nothing is), the tab's INJURIES, the
// FINANCES tab's MANAGER RECORDS, RETURN.
std::string TrainingSteps(const char* autoClick)
{
    return std::string("click 729 124\nwait 300\nclick 715 302\nwait 300\nclick 100 117\nwait 300\nclick ") +
           autoClick + "\nwait 300\nclick 729 124\nwait 300\nclick 715 318\nwait 300\nclick 769 178\nwait 300\n"
                       "click 715 286\nwait 800\nclick 717 579\nwait 800\n";
}

// The FINANCES tab's FINANCE entry, the two clicks given (INCOME and PER
// SEASON, or places where nothing is), RETURN, C.
std::string FinanceSteps(const char* incomeClick, const char* seasonClick)
{
    return std::string("click 769 178\nwait 300\nclick 715 222\nwait 800\nclick ") + incomeClick +
           "\nwait 300\nclick " + seasonClick + "\nwait 300\nclick 717 579\nwait 800\nkey c\nwait 1700\n";
}

// The FINANCES tab's entry in the row given, then the clicks given (each a
// place on its screen, or one where nothing is) with the wait after them,
// RETURN.
std::string FinancesEntrySteps(const char* row, const std::vector<const char*>& clicks, const char* wait = "300")
{
    std::string steps = std::string("click 769 178\nwait 300\nclick 715 ") + row + "\nwait 800\n";
    for (const char* c : clicks)
        steps += std::string("click ") + c + "\nwait " + wait + "\n";
    return steps + "click 717 579\nwait 800\n";
}

// Rows of the FINANCES tab's entries.
constexpr const char* kMerchandisingRow = "302";
constexpr const char* kCateringRow = "318";
constexpr const char* kGroundRow = "350";
constexpr const char* kBoardRow = "254";
constexpr const char* kHistoryRow = "270";
constexpr const char* kCommercialRow = "334";
constexpr const char* kInsuranceRow = "238";
constexpr const char* kNowhere = "300 40";

TEST_F(HeadlessRun, TheTrainerTabOpensTheLineUpAndTheTacticsOfTheFirstTurn)
{
    RunResult rating = Played(ThenEndTheTurn(LineUpSteps("560 88")));
    const std::vector<std::string> screens = Starting(rating.log, "screen ");
    const auto menu = std::find(screens.begin(), screens.end(), "911");
    ASSERT_NE(menu, screens.end());
    ASSERT_GE(screens.end() - menu, 3);
    EXPECT_EQ(menu[1], "923");
    EXPECT_EQ(menu[2], "924");

    // The same road with a click where nothing is: the logs part at the
    // frame presented after the click on RATING.
    RunResult still = Fresh(ThenEndTheTurn(LineUpSteps(kNowhere)));
    DropCuts(rating);
    DropCuts(still);
    EXPECT_LT(PartsOn(rating.log, still.log, "923"), rating.log.size());
}

// A screen's road at the first manager menu: its first script clicks what
// changes the screen; the others, the same road with one click where nothing
// is, part from it at a frame presented on that screen.
struct ClickRoad {
    const char* name;
    std::vector<std::string> scripts;
    std::vector<std::string> visit;
    const char* screen;
    bool uncut = false;  // no text written out of its box on the first run
};

std::vector<ClickRoad> ClickRoads()
{
    const auto ground = [](const char* a, const char* b, const char* c) {
        return AtTheFirstMenu(FinancesEntrySteps(kGroundRow, {a, b, c}));
    };
    // BOARD's APPLY FOR of the first loan slot and the dialog's OK (CANCEL in
    // a still run keeps the dialog from staying open), then INSURANCE.
    const auto board = [](const char* apply, const char* ok) {
        return AtTheFirstMenu(FinancesEntrySteps(kBoardRow, {apply, ok}, "800") +
                              FinancesEntrySteps(kInsuranceRow, {}));
    };
    const auto commercial = [](const char* product) {
        return AtTheFirstMenu(FinancesEntrySteps(kHistoryRow, {}) +
                              FinancesEntrySteps(kCommercialRow, {product}, "500"));
    };
    // GROUND's GRAPH, MATCH DAY and SPONSORSHIP; its IMPROVE, the window's
    // parking page and a free floor (the turn before the club's first friendly).
    const char* const graph[] = {"519 506", "363 466", "413 506"};
    const char* const improve[] = {"464 463", "225 147", "76 265"};
    return {
        {"StatisticsHeaderSorts",
         {AtTheFirstMenu(StatisticsSteps("100 105")), AtTheFirstMenu(StatisticsSteps(kNowhere))},
         {"911", "943", "911"},
         "943"},
        // L. CORNER shows another caption and other places.
        {"SetPiecesCornerThenSquadNumbers",
         {ThenEndTheTurn(SetPiecesSteps("523 410")), ThenEndTheTurn(SetPiecesSteps(kNowhere))},
         {"911", "979", "962"},
         "979"},
        // AUTO lays the week down for the checked player.
        {"TrainingAutoThenInjuriesAndManagerRecords",
         {AtTheFirstMenu(TrainingSteps("106 68")), AtTheFirstMenu(TrainingSteps(kNowhere))},
         {"911", "932", "933", "985"},
         "932"},
        {"FinanceIncomeOfTheSeason",
         {AtTheFirstMenu(FinanceSteps("155 71", "535 71")), AtTheFirstMenu(FinanceSteps(kNowhere, "535 71")),
          AtTheFirstMenu(FinanceSteps("155 71", kNowhere))},
         {"911", "929", "911"},
         "929"},
        {"MerchandisingProduct",
         {AtTheFirstMenu(FinancesEntrySteps(kMerchandisingRow, {"245 150"})),
          AtTheFirstMenu(FinancesEntrySteps(kMerchandisingRow, {kNowhere}))},
         {"911", "957", "911"},
         "957"},
        {"CateringRestaurants",
         {AtTheFirstMenu(FinancesEntrySteps(kCateringRow, {"530 223"})),
          AtTheFirstMenu(FinancesEntrySteps(kCateringRow, {kNowhere}))},
         {"911", "965", "911"},
         "965"},
        {"GroundGraphMatchDayAndSponsorship",
         {ground(graph[0], graph[1], graph[2]), ground(kNowhere, graph[1], graph[2]),
          ground(graph[0], kNowhere, graph[2]), ground(graph[0], graph[1], kNowhere)},
         {"911", "931", "911"},
         "931",
         true},
        {"GroundImproveChoosesAFloorOnItsParkingPage",
         {ground(improve[0], improve[1], improve[2]), ground(kNowhere, improve[1], improve[2]),
          ground(improve[0], kNowhere, improve[2]), ground(improve[0], improve[1], kNowhere)},
         {"911", "931", "911"},
         "931",
         true},
        {"BoardGrantsALoanThenInsurance",
         {board("435 387", "352 343"), board(kNowhere, "352 343"), board("435 387", "450 343")},
         {"911", "944", "911", "934", "911"},
         "944"},
        {"HistoryThenCommercialInformationsKeyrings",
         {commercial("585 209"), commercial(kNowhere)},
         {"911", "935", "911", "960", "911"},
         "960"},
    };
}

class ClubScreenRun : public HeadlessRun, public testing::WithParamInterface<ClickRoad> {};

TEST_P(ClubScreenRun, OpensAndChangesAtEachClick)
{
    const ClickRoad& road = GetParam();
    const RunResult r = Played(road.scripts[0]);
    EXPECT_TRUE(ShowsScreens(r.log, road.visit));
    if (road.uncut) {
        EXPECT_TRUE(Starting(r.log, "cut ").empty());
    }
    for (size_t i = 1; i < road.scripts.size(); ++i) {
        const RunResult still = Fresh(road.scripts[i]);
        EXPECT_LT(PartsOn(r.log, still.log, road.screen), r.log.size()) << "still run " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(FirstTurn, ClubScreenRun, testing::ValuesIn(ClickRoads()),
                         [](const testing::TestParamInfo<ClickRoad>& info) { return std::string(info.param.name); });

// At the first manager menu TRAINER's ADVANCED TACT.; a press on zone 12
// selects it (its picture and the ball on its centre), a press elsewhere in
// it leaves it, a third selects it again; RETURN, then QUIT.
TEST_F(HeadlessRun, TheAdvancedTacticsPitchShowsAndLeavesAPressedZone)
{
    const RunResult r = Played(AtTheFirstMenu("click 729 124\nwait 300\nclick 715 254\nwait 1000\n"
                                              "click 371 329\nwait 300\nclick 390 345\nwait 300\nclick 371 329\n"
                                              "wait 300\nclick 717 579\nwait 500\n"));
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
    const RunResult r = Played(kRoad.substr(0, kRoad.find("# PRE-SEASON")) +
                               "click 331 119\nwait 2500\nclick 244 392\nwait 2000\nclick 482 79\nwait 300\nkey c\n"
                               "wait 2000\nkey c\nwait 1000\nkey c\nwait 1700\nkey c\nwait 300\nkey RETURN\n"
                               "wait 1700\nwait 500\n" +
                               kQuitAndExit);
    EXPECT_TRUE(ShowsScreens(r.log, {"949", "945", "937", "911"}));
    const std::vector<Dated> career = TurnsAndMatches(r.log);
    const auto match = std::find_if(career.begin(), career.end(), [](const Dated& d) { return d.word == "match"; });
    ASSERT_NE(match, career.end());
    const std::vector<std::string> words = Words(match->rest);
    ASSERT_EQ(words.size(), 4u);
    EXPECT_EQ(words[0], Words(career[0].rest)[0]) << "at home";
    EXPECT_EQ(words[3], "8000");
    EXPECT_EQ(match->date, "1999-07-14");
}

// GAME OPTIONS at the first turn turns the player history on; after three
// turns the TRAINER tab offers "Player History" (992), and the card of a
// player of the club (MARKET, SQUAD, the first row) offers HISTORY in
// FOLLOW-UP, which opens the history page.
TEST_F(HeadlessRun, PlayerHistoryTurnedOnShowsTheScreenAndTheCardsHistory)
{
    const std::string start = ToTheFirstMenu();
    const size_t daysAt = kRoad.find("# the days run"), quitAt = kRoad.find("# QUIT");
    const std::string days = kRoad.substr(daysAt, quitAt - daysAt);
    const std::string options = "wait 2000\nclick 742 466\nwait 500\nclick 389 197\nwait 300\nclick 640 455\n";
    const std::string thirdTurn = "wait 1700\nkey c\nwait 300\nkey RETURN\nwait 2500\n";
    const std::string history = "click 729 124\nwait 300\nclick 720 334\nwait 1500\nclick 717 579\nwait 800\n";
    const std::string card = "click 751 150\nwait 300\nclick 720 333\nwait 800\nclick 100 127\nwait 800\n"
                             "click 400 565\nwait 300\nclick 400 549\nwait 800\n";
    ForgetOptions();
    const RunResult r = Run(start + options + days + thirdTurn + history + card + kRoad.substr(quitAt));
    EXPECT_EQ(r.code, 0) << Read("stderr.txt");
    const std::vector<std::string> turns = Starting(r.log, "turn ");
    EXPECT_EQ(turns.size(), 3u);
    EXPECT_TRUE(ShowsScreens(r.log, {"911", "992", "911", "927", "955"}));
    auto shown = std::find(r.log.begin(), r.log.end(), "screen 955");
    EXPECT_NE(std::find(shown, r.log.end(), "page PLAYER HISTORY"), r.log.end());
}

} // namespace
