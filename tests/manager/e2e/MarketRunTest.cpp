#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "manager/e2e/HeadlessRuns.h"
#include "support/HeadlessGame.h"

// The MARKET tab's screens of the first turn and a player's card, played on
// the headless backend.
namespace {

using namespace headlessrun;

// RETURN from a screen, then QUIT, Yes and EXIT TO WINDOWS.
const std::string kReturnAndQuit = std::string("click 717 579\nwait 800\n") + kQuitAndExit;

// The log's lines from the first card to the next screen.
std::vector<std::string> FirstCardVisit(const std::vector<std::string>& log)
{
    auto card = std::find(log.begin(), log.end(), "screen 955");
    auto next = card == log.end() ? card : std::find_if(card + 1, log.end(), [](const std::string& l) {
        return l.rfind("screen ", 0) == 0;
    });
    return std::vector<std::string>(card, next);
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

// The MARKET tab's SQUAD entry shows the squad table; a row opens the
// player's card and RETURN goes back to the table.
TEST_F(HeadlessRun, TheSquadTableOpensAPlayersCardAndReturnGoesBack)
{
    const RunResult r = Played(kToTheFirstPlayersCard + kReturnAndQuit);
    EXPECT_TRUE(ShowsScreens(r.log, {"911", "927", "955", "927"}));
}

// The card of an own player: MARKET, RENEW and OFFER file new terms; the
// box closes by itself and the card stays until RETURN. Ticking "Scoring
// bonus" on the page changes what is shown, unticking brings it back.
TEST_F(HeadlessRun, TheCardRenewsAnOwnPlayersContractAndStaysOpen)
{
    const RunResult r = Played(kToTheFirstPlayersCard +
                               "click 250 565\nwait 300\nclick 250 533\nwait 500\nclick 159 516\nwait 3500\n" +
                               Times("click 330 477\nwait 300\n", 5) + kReturnAndQuit);
    // From the card to RETURN: the box, and no other screen.
    auto card = std::find(r.log.begin(), r.log.end(), "screen 955");
    ASSERT_NE(card, r.log.end());
    auto next = std::find_if(card + 1, r.log.end(), [](const std::string& l) { return l.rfind("screen ", 0) == 0; });
    EXPECT_NE(std::find(card, next, "game box The offer has been made. = 1"), next);
    EXPECT_NE(next, r.log.end());
    // Each click on the box presents the box with its panel, at (278, 472):
    // the first also repaints OFFER, which the pointer leaves for it, so from
    // the second on: unticked, ticked, unticked, ticked.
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

// At the first turn, a match day: the card of an own player (on its TACTICS
// page), TRAINER's TRAINING, then PHYSIO/INSUR, where "Group 3", "Group 2"
// and "Group 3" again show each group, the first one again at the end.
TEST_F(HeadlessRun, TheCardsTrainerMenuOpensTheTrainingAndPhysiotherapistPages)
{
    const RunResult r = Played(kToTheFirstPlayersCard +
                               "click 80 565\nwait 300\nclick 80 533\nwait 800\n"    // TRAINER, TRAINING
                               "click 80 565\nwait 300\nclick 80 549\nwait 800\n"    // TRAINER, PHYSIO/INSUR
                               "click 539 403\nwait 300\nclick 425 403\nwait 300\n"  // Group 3, Group 2
                               "click 539 403\nwait 300\n" +                          // Group 3
                               kReturnAndQuit);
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

// At the first manager menu: MARKET, STAFF, SIGN, a candidate's SIGN (Yes when
// the post is filled), OK; MARKET, TRANSFERS; TRAINER, OPPONENT; then QUIT.
TEST_F(HeadlessRun, TheStaffMarketAndOpponentScreensOfTheFirstTurn)
{
    const RunResult r = Played(AtTheFirstMenu(
        "click 751 150\nwait 300\nclick 700 317\nwait 1000\n"                   // MARKET, STAFF
        "click 398 520\nwait 1000\nclick 215 372\nwait 500\nkey y\nwait 500\n"  // SIGN, a candidate
        "click 562 409\nwait 1000\n"                                            // OK
        "click 751 150\nwait 300\nclick 700 222\nwait 1000\n"                   // MARKET, TRANSFERS
        "click 729 124\nwait 300\nclick 720 350\nwait 1000\n"));                // TRAINER, OPPONENT
    EXPECT_TRUE(ShowsScreens(r.log, {"911", "928", "926", "925"}));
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
    const RunResult r = Played(AtTheFirstMenu("click 751 150\nwait 300\nclick 700 270\nwait 1000\n"  // MARKET, SCOUT
                                              "click 590 428\nwait 500\nkey RETURN\nwait 500\n"      // SEARCH, OK
                                              "click 751 150\nwait 300\nclick 700 349\nwait 1000\n"  // YOUTH TEAM
                                              ));
    const auto scout = std::find(r.log.begin(), r.log.end(), "screen 939");
    ASSERT_NE(scout, r.log.end());
    const auto youth = std::find(scout, r.log.end(), "screen 941");
    EXPECT_NE(youth, r.log.end());
    // Both choices are missing, and the box names them.
    EXPECT_NE(std::find(scout, youth,
                        "game box You have to select some options to make the search.  Select at least one capability: "
                        "AGE, QUALITY, POSITION, ROL. or PRICE.  Select at least one league, or PLAYERS IN FINAL YEAR "
                        "OF CONTRACT, E.U. PLAYERS, NON E.U. PLAYERS or FREE TRANSFERS. = 1"),
              youth);
}

// At the first manager menu: MARKET, CURRENT OFFERS; MARKET, BRIEFCASE;
// MARKET, LATEST TRANSFERS; then QUIT. Every picture they ask for is there.
TEST_F(HeadlessRun, TheNegotiationAndScoutingScreensOfTheFirstTurn)
{
    const RunResult r = Played(AtTheFirstMenu("click 751 150\nwait 300\nclick 700 254\nwait 1000\n"  // CURRENT OFFERS
                                              "click 751 150\nwait 300\nclick 700 238\nwait 1000\n"  // BRIEFCASE
                                              "click 751 150\nwait 300\nclick 700 302\nwait 1000\n"  // LATEST TRANSFERS
                                              ));
    EXPECT_TRUE(ShowsScreens(r.log, {"911", "958", "959", "987"}));
}

// At the first manager menu: MARKET, OFFERS, SEARCH TEAM, a club's badge on
// the world map, the first player of its squad, OFFER on his card (the
// season start's budget lets the bid through: the card ends by itself and
// Enter meets no box), RETURN back to the offers screen, then QUIT.
TEST_F(HeadlessRun, TheOffersScreenFindsAClubOnTheMapAndAnOfferComesBackToIt)
{
    const RunResult r = Played(kToTheMarketTab +
                               "click 700 286\nwait 800\nclick 557 157\nwait 2500\nclick 440 360\nwait 2000\n"
                               "click 150 176\nwait 800\nclick 92 535\nwait 1500\nkey RETURN\nwait 500\n"
                               "click 717 579\nwait 1500\n" +
                               kQuitAndExit);
    EXPECT_TRUE(ShowsScreens(r.log, {"911", "950", "955", "950"}));
    // The card filed the bid: no veto of the board, no box at all before QUIT.
    const std::vector<std::string> boxes = Starting(r.log, "game box ");
    EXPECT_EQ(boxes, std::vector<std::string>{"Do you want to quit the game? = 2"}) << ::testing::PrintToString(boxes);
}

} // namespace
