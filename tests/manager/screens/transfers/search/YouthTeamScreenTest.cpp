// The youth team screen (941): the capabilities its scout may look for and
// the search handed to the club, the youngsters found, the youth list's
// training and promotions, and what its rows and staff panels draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SearchFixture.h"
#include "manager/app/playerlist/PlayerList.h"
#include "manager/club/PlayerSearch.h"
#include "manager/screens/transfers/search/YouthTeamScreen.h"
#include "platform/Random.h"

namespace {

// Drives the youth team screen with players moved in from another club and compares its controls
// with the state of the club. The screen has two halves: a search for youngsters, which depends on
// the youth scout, and the list of the youth team, whose buttons depend on the youth manager and
// on how far each youngster has come. Staff, searches and players must be in place before Youth()
// builds the screen; later changes come through its own buttons. Rows and buttons carry the
// player's pointer as their value, which is how the tests find out who stands where. Two tests
// paint single controls and read pixels back.
class YouthTeamScreenTest : public SearchFixture {
protected:
    CYouthTeamScreen& Youth()
    {
        CYouthTeamScreen* s = Open<CYouthTeamScreen>(CYouthTeamScreen::kScreenId);
        EXPECT_NE(s, nullptr);
        return *s;
    }
    // n youngsters of another club in the youth team: ready for the squad
    // (their four main attributes at their initial level) or not.
    std::vector<CPlayer*> Youngsters(int n, bool ready)
    {
        std::vector<CPlayer*> out;
        CTeam* other = gTeamTable.FindById(kOther);
        // Each removal shortens the other squad, so items[0] is a new player every time. If the
        // squad runs out, the loop ends early and the count check below reports it.
        for (int i = 0; i < n && other->squad.count > 0; ++i) {
            CPlayer* p = other->RemovePlayer(other->squad.items[0]->id);
            p->contract.teamId = static_cast<uint16_t>(kClub);
            p->contract.years = 3;
            p->contract.yearsLeft = 2;
            // Training, offers and approaches are reset so that nothing left over from his old
            // club can influence which button he gets.
            p->trainingFlag = 0;
            p->clubOffers.RemoveAll();
            p->approachTeam = 0;
            // With an attribute of 50 the ceiling becomes 50 for a ready youngster and 66 for one
            // who still has to train. The ready ones get the "P" button, the others "T" if there
            // is a manager.
            for (int a = 0; a < 4; ++a)
                p->ceilings[a] = static_cast<uint8_t>(ready ? p->attributes[a] : p->attributes[a] + 16);
            club->AddYouthPlayer(p);
            out.push_back(p);
        }
        EXPECT_EQ(static_cast<int>(out.size()), n);
        return out;
    }
    static std::string ActionTexts(CYouthTeamScreen& s)
    {
        // An empty caption becomes "-" and a disabled button gets an "x" after it: "TTTT-x-x-x-x"
        // means four usable training buttons and four empty, disabled ones.
        std::string out;
        for (const CPxlButtonControl& b : s.actionButtons)
            out += std::string(*b.GetText() ? b.GetText() : "-") + (b.Enabled() ? "" : "x");
        return out;
    }
    static const char* const kNothingChecked;
};
const char* const YouthTeamScreenTest::kNothingChecked = "You have to select some options to make the search.";

TEST_F(YouthTeamScreenTest, TheYouthScoutsLevelOffersCapabilitiesAndSetsTheSearchsWeeks)
{
    struct Case {
        int level; // -1 for no youth team scout
        const char* offered;
        int fewest, most;
    };
    // Levels 1 and 2 share one range of weeks, and better scouts are faster: 18 to 23 weeks at
    // level 2, 14 to 19 at 5 and 10 to 15 at 9. The weeks of the vacant post are not used, because
    // that case leaves the loop body early.
    const Case cases[] = {{-1, "000000", 0, 0}, {2, "100000", 18, 23}, {1, "100000", 18, 23},
                          {5, "101010", 14, 19}, {9, "111111", 10, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        club->humanClub->FreeStaff();
        // Neither the scout nor the search of the previous level may remain, since a kept search
        // would bring back its ticks and the question about replacing it.
        club->humanClub->SetYouthSearch(nullptr);
        if (c.level >= 0)
            Hire(kJobYouthScout, static_cast<uint8_t>(c.level));
        CYouthTeamScreen& s = Youth();
        std::string offered;
        for (const CPxlButtonControl& t : s.searchPanel.toggles)
            offered += t.Enabled() ? '1' : '0';
        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(s.searchPanel.searchButton.Created(), c.level >= 0);
        EXPECT_TRUE(s.statusPanel.Created());
        EXPECT_STREQ(s.statusPanel.GetText(), c.level < 0 ? "You need to hire a scout\n\nto search for youth players."
                                                          : "Select the capabilities that\n\nyou want and press SEARCH.");
        if (c.level < 0)
            continue;
        // Nothing checked: refused.
        boxes.clear();
        // With no toggle checked the press must lead to the refusal and leave the club without a
        // search. The screen stays in use for the seeds below.
        RunScript(s, {Press(s.searchPanel.searchButton), Answer("OK"), [](CPxlWindow& w) { w.EndModal(1); }});
        EXPECT_EQ(boxes, std::vector<std::string>{kNothingChecked});
        EXPECT_EQ(club->humanClub->youthSearch, nullptr);
        // HANDLING: a search of the level's weeks, over seeds far apart.
        Click(s.searchPanel.toggles[0]);
        // Start values outside the possible weeks, so the first search replaces both of them.
        int fewest = 99, most = 0;
        for (uint32_t seed : {1u, 6000u, 12000u, 18000u, 24000u, 30000u}) {
            // Cleared for each seed so that the press starts a search at once instead of asking.
            // The toggle ticked above stays ticked, as the same screen serves all seeds.
            club->humanClub->SetYouthSearch(nullptr);
            plat::SRand(seed);
            RunScript(s, {Press(s.searchPanel.searchButton), [](CPxlWindow& w) { w.EndModal(1); }});
            auto* made = static_cast<CYouthSearch*>(club->humanClub->youthSearch);
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->teamId, kClub);
            EXPECT_EQ(made->capabilities[0], 1);
            // The screen must keep the very object the club has, not a copy of it.
            EXPECT_EQ(s.currentSearch, made);
            fewest = std::min<int>(fewest, made->weeksLeft);
            most = std::max<int>(most, made->weeksLeft);
        }
        EXPECT_GE(fewest, c.fewest);
        EXPECT_LE(most, c.most);
        // At least two seeds have to give different weeks; a constant inside the range would
        // otherwise pass.
        EXPECT_LT(fewest, most);
    }
}

TEST_F(YouthTeamScreenTest, AChoiceOfAnEarlierSearchComesBackCheckedAndSearchingAgainAsks)
{
    Hire(kJobYouthScout, 2);
    auto* earlier = new CYouthSearch;
    earlier->teamId = static_cast<uint16_t>(kClub);
    earlier->weeksLeft = 7;
    // A level 2 scout is offered only the first capability, so this one can come back checked but
    // locked.
    earlier->capabilities[5] = 1; // shooting: beyond this scout
    club->humanClub->SetYouthSearch(earlier);
    CYouthTeamScreen& s = Youth();
    EXPECT_TRUE(s.searchPanel.toggles[5].Checked());
    EXPECT_FALSE(s.searchPanel.toggles[5].Enabled());
    // A checked toggle counts though disabled; No keeps the search.
    RunScript(s, {Press(s.searchPanel.searchButton), Answer("No"), [](CPxlWindow& w) { w.EndModal(1); }});
    EXPECT_EQ(boxes, std::vector<std::string>{"Are you sure you want to search again?"});
    EXPECT_EQ(club->humanClub->youthSearch, earlier);
    // The earlier answer left the search in place, so the same question comes again. The new
    // search takes over the locked choice, although no toggle has been touched in this test.
    RunScript(s, {Press(s.searchPanel.searchButton), Answer("Yes"), [](CPxlWindow& w) { w.EndModal(1); }});
    auto* made = static_cast<CYouthSearch*>(club->humanClub->youthSearch);
    ASSERT_NE(made, earlier);
    EXPECT_EQ(made->capabilities[5], 1);
    // The status panel holds the search it reports on as its value, so it has to be given the new
    // object when the old one is replaced.
    EXPECT_EQ(s.statusPanel.Value(), reinterpret_cast<uintptr_t>(made));
}

TEST_F(YouthTeamScreenTest, FoundYoungstersAreListedAndARowOpensHisCardAsTheScoutsResults)
{
    Hire(kJobYouthScout, 9);
    const std::vector<CPlayer*> found = Strangers(8);
    ASSERT_EQ(found.size(), 8u);
    auto* search = new CYouthSearch;
    search->teamId = static_cast<uint16_t>(kClub);
    search->weeksLeft = 0;
    // One capability must be set, because it comes back as a checked toggle and lets the new
    // search at the end of the test start without being refused.
    search->capabilities[0] = 1;
    for (CPlayer* p : found)
        search->found.Add(static_cast<uint16_t>(p->id));
    club->humanClub->SetYouthSearch(search);
    {
        // Seven found: six rows and the bar over the seven.
        search->found.count = 7;
        CYouthTeamScreen& s = Youth();
        EXPECT_FALSE(s.statusPanel.Created());
        // List 1 is the one with the search results, list 0 the youth team.
        EXPECT_EQ(s.GetRowCount(1), 7);
        ASSERT_TRUE(s.resultScrollBar.Created());
        EXPECT_EQ((std::vector<long>{s.resultScrollBar.range, s.resultScrollBar.page, s.resultScrollBar.step,
                                     s.resultScrollBar.pageStep}),
                  (std::vector<long>{7, 6, 1, 6}));
        search->found.count = 8;
    }
    CYouthTeamScreen& s = Youth();
    ASSERT_TRUE(s.resultRows[0].Created());
    CPlayer* first = reinterpret_cast<CPlayer*>(s.resultRows[0].Value());
    ASSERT_NE(first, nullptr);
    // Preset to the opposite of the expected 1, so the check shows that the row's click writes it.
    // The page is preset as well, but there the click must leave the 3 untouched.
    gPlayerInfoHandOver.flags[1] = 0;
    gPlayerInfoHandOver.page = 3;
    EXPECT_EQ(RunScript(s, {Press(s.resultRows[0])}), 955u);
    EXPECT_EQ(gPlayerInfoHandOver.player, first);
    EXPECT_EQ((std::vector<int>{gPlayerInfoHandOver.flags[0], gPlayerInfoHandOver.flags[1],
                                gPlayerInfoHandOver.flags[2]}),
              (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(gPlayerInfoHandOver.page, 3u);

    // A new search closes the results and shows the searching text.
    CYouthTeamScreen& again = Youth();
    RunScript(again, {Press(again.searchPanel.searchButton), Answer("Yes"), [](CPxlWindow& w) { w.EndModal(1); }});
    EXPECT_FALSE(again.resultRows[0].Created());
    EXPECT_FALSE(again.resultScrollBar.Created());
    EXPECT_TRUE(again.statusPanel.Created());
    EXPECT_NE(club->humanClub->youthSearch->weeksLeft, 0);
    EXPECT_EQ(again.statusPanel.Value(), reinterpret_cast<uintptr_t>(club->humanClub->youthSearch));
}

TEST_F(YouthTeamScreenTest, PromotingOneOfNineTakesHimIntoTheSquadAndTheBarAway)
{
    Hire(kJobYouthManager, 5);
    std::vector<CPlayer*> youth = Youngsters(8, false);
    {
        // With eight youngsters each has a row and there is no bar. The ninth, added after this
        // block, brings it in when the screen is opened again.
        CYouthTeamScreen& s = Youth();
        EXPECT_FALSE(s.youthScrollBar.Created());
        EXPECT_EQ(s.youthCount, 8u);
    }
    CPlayer* ready = Youngsters(1, true)[0];
    CYouthTeamScreen& s = Youth();
    ASSERT_TRUE(s.youthScrollBar.Created());
    EXPECT_EQ((std::vector<long>{s.youthScrollBar.range, s.youthScrollBar.page, s.youthScrollBar.step,
                                 s.youthScrollBar.pageStep}),
              (std::vector<long>{9, 8, 1, 8}));
    // The ready one's button reads "P".
    int row = -1;
    // There are buttons for eight of the nine only, so the ready one is looked up by his pointer
    // instead of assuming a row.
    for (int i = 0; i < 8; ++i)
        if (reinterpret_cast<CPlayer*>(s.actionButtons[i].Value()) == ready)
            row = i;
    ASSERT_GE(row, 0) << "the ready youngster is not in the first eight rows";
    EXPECT_STREQ(s.actionButtons[row].GetText(), "P");
    const int squad = club->squad.count;
    // The expected rating is worked out on a copy taken before the click, with one sample of 255
    // in entry 9. Comparing value and count shows that the promotion adds this sample exactly
    // once.
    CClubRating expected = club->rating;
    expected.AddSample(9, 255);
    RunScript(s, {Press(s.actionButtons[row]), Answer("OK"), [](CPxlWindow& w) { w.EndModal(1); }});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], std::string(ready->firstName) + " has joined the first team squad.");
    EXPECT_EQ(club->squad.count, squad + 1);
    EXPECT_TRUE(club->SquadHasPlayer(ready));
    EXPECT_FALSE(club->YouthTeamHasPlayer(ready));
    EXPECT_EQ(club->rating.values[9], expected.values[9]);
    EXPECT_EQ(club->rating.counts[9], expected.counts[9]);
    // Eight are left after the promotion, so the open screen has to rebuild its list and drop the
    // bar by itself.
    EXPECT_EQ(s.youthCount, 8u);
    EXPECT_EQ(s.GetRowCount(0), 8);
    EXPECT_FALSE(s.youthScrollBar.Created());
    for (const CYouthRowButton& r : s.youthRows)
        EXPECT_NE(reinterpret_cast<CPlayer*>(r.Value()), ready);
}

TEST_F(YouthTeamScreenTest, AForeignerAtTheLeaguesLimitStaysInTheYouthTeam)
{
    CPlayer* ready = Youngsters(1, true)[0];
    // Makes the youngster a foreigner for this league. With a limit of 0 a single one is already
    // too many, so the promotion must be refused and he stays where he is.
    ready->secondNationality = 0;
    league->foreignCountry = ready->nationality;
    league->limit = 0;
    CYouthTeamScreen& s = Youth();
    RunScript(s, {Press(s.actionButtons[0]), Answer("OK"), [](CPxlWindow& w) { w.EndModal(1); }});
    EXPECT_EQ(boxes, std::vector<std::string>{"Too many foreigners."});
    EXPECT_TRUE(club->YouthTeamHasPlayer(ready));
    EXPECT_EQ(s.youthCount, 1u);
}

TEST_F(YouthTeamScreenTest, TheYouthManagersLevelLimitsTheYoungstersInTraining)
{
    // Without a youth team manager only the ready one has a button.
    std::vector<CPlayer*> youth = Youngsters(3, false);
    CPlayer* ready = Youngsters(1, true)[0];
    {
        CYouthTeamScreen& s = Youth();
        std::vector<std::string> texts;
        for (int i = 0; i < 4; ++i) {
            // The order of the rows is not assumed: each button is judged by the player it
            // carries.
            const auto* p = reinterpret_cast<CPlayer*>(s.actionButtons[i].Value());
            EXPECT_EQ(std::string(s.actionButtons[i].GetText()), p == ready ? "P" : "");
            EXPECT_EQ(s.actionButtons[i].Enabled(), p == ready);
        }
        // Eight characters are the last four buttons at two each, the rows that have no youngster.
        EXPECT_EQ(ActionTexts(s).substr(ActionTexts(s).size() - 8), "-x-x-x-x");
    }
    // One attribute below its ceiling is enough to make him unready, so now all four youngsters
    // need training and get a "T".
    ready->ceilings[0] = static_cast<uint8_t>(ready->attributes[0] + 16);
    Hire(kJobYouthManager, 3); // two at a time
    CYouthTeamScreen& s = Youth();
    EXPECT_EQ(ActionTexts(s), "TTTT-x-x-x-x");
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(s.actionButtons[i].Checked()) << i; // yellow: not training
    // The first two presses fill both places, and the third brings up the message. Only that one
    // needs an answer, so Answer("OK") comes after the three presses.
    RunScript(s, {Press(s.actionButtons[0]), Press(s.actionButtons[1]), Press(s.actionButtons[2]), Answer("OK"),
                  [](CPxlWindow& w) { w.EndModal(1); }});
    EXPECT_EQ(boxes, std::vector<std::string>{"You can\xB4t train any more players."});
    // Reads the flag through the button's player at the moment of the call, so the same lambda
    // serves before and after the later clicks.
    const auto training = [&](int i) { return reinterpret_cast<CPlayer*>(s.actionButtons[i].Value())->trainingFlag; };
    EXPECT_EQ((std::vector<int>{training(0), training(1), training(2)}), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(club->CountYouthInTraining(), 2u);
    EXPECT_FALSE(s.actionButtons[0].Checked());
    EXPECT_TRUE(s.actionButtons[2].Checked());
    // Stopping one frees the place.
    Click(s.actionButtons[0]);
    // This youngster was refused a moment ago. Now that row 0 has given up its place he is
    // accepted, and the total stays at two.
    Click(s.actionButtons[2]);
    EXPECT_EQ((std::vector<int>{training(0), training(1), training(2)}), (std::vector<int>{0, 1, 1}));
}

TEST_F(YouthTeamScreenTest, ARowDrawsTheLastContractYearAndItsRatingStars)
{
    CPlayer* p = Youngsters(1, false)[0];
    // Four equal values make the average 59 whatever the rounding, which the row must show as
    // three full stars and no half one.
    for (int a = 0; a < 4; ++a)
        p->attributes[a] = 59;
    SolidStars(gSmallBlackStars);
    struct Case {
        uint8_t yearsLeft;
        bool lastYearColour;
    };
    for (const Case c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(int(c.yearsLeft));
        p->contract.yearsLeft = c.yearsLeft;
        optListDisplay = 0;
        CYouthTeamScreen& s = Youth();
        CYouthRowButton& row = s.youthRows[0];
        ASSERT_EQ(reinterpret_cast<CPlayer*>(row.Value()), p);
        EXPECT_EQ(row.viewGroup, 0);
        CPxlDrawContext ctx;
        Paint(row, ctx);
        // The strip at the right of the row is searched for the colour with a tolerance of 8 per
        // channel. It must appear with one year left and be absent with two.
        EXPECT_EQ(HasColourNear(ctx, CRectangulo(364, 1, 379, 17), 0x90FAF4), c.lastYearColour);
        // An average of 59: three full stars from (125, 3), three pixels apart.
        for (int k = 0; k < 5; ++k) {
            // Each star is a solid 3 by 3 block, so x = 126 + 3k and y = 4 hit the middle of star
            // k. Red is expected at 126, 129 and 132, but not at 135 and 138.
            EXPECT_EQ(Pixel(ctx, 126 + 3 * k, 4) == 0xFF0000, k < 3) << k;
            EXPECT_NE(Pixel(ctx, 126 + 3 * k, 4), 0x0000FFu) << k;
        }
    }
}

TEST_F(YouthTeamScreenTest, AStaffPanelShowsTheLevelInWhiteStarsAndAVacantPostNothing)
{
    SolidStars(gSmallWhiteStars);
    struct Case {
        int level; // -1 vacant
        int full;
        bool half;
    };
    // Two levels make one star: level 10 gives five full ones, level 6 three, and level 1 just a
    // half.
    for (const Case c : {Case{10, 5, false}, Case{1, 0, true}, Case{6, 3, false}, Case{-1, 0, false}}) {
        SCOPED_TRACE(c.level);
        club->humanClub->FreeStaff();
        if (c.level > 0)
            Hire(kJobYouthScout, static_cast<uint8_t>(c.level));
        CYouthTeamScreen& s = Youth();
        CPxlDrawContext ctx;
        Paint(s.scoutPanel, ctx);
        // Six places are read although level 10 fills only five, so a star too many would be
        // noticed. A half star may stand only directly after the last full one.
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(Pixel(ctx, 11 + 3 * k, 71) == 0xFF0000, k < c.full) << k;
            EXPECT_EQ(Pixel(ctx, 11 + 3 * k, 71) == 0x0000FF, c.half && k == c.full) << k;
        }
        if (c.level < 0) {
            // For the vacant post neither near-black nor the red of the full stars may be found,
            // so the panel has drawn no such text or star.
            EXPECT_FALSE(HasColourNear(ctx, s.scoutPanel.CliRect(), 0x000000) ||
                         HasColourNear(ctx, CRectangulo(0, 0, 80, 130), 0xFF0000));
        }
    }
}

} // namespace
