// The scout screen (939): which criteria the scout's level lets the manager
// set, the checks before a search starts, the search handed to the club,
// the found players' list, and SIGN when there is no scout.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <string>
#include <vector>

#include "SearchFixture.h"
#include "manager/club/PlayerSearch.h"
#include "manager/screens/transfers/search/ScoutScreen.h"
#include "manager/screens/transfers/staff/StaffSigning.h"
#include "platform/Random.h"
#include "pxlkit/graphics2d/TextWatch.h"
#include "support/ScreenShot.h"

namespace {

// Opens the scout screen over a prepared club and checks both what it shows and what it writes
// back to the club. A test first sets the two inputs the screen is built from, the scout in the
// club's staff and the search kept in humanClub->scoutSearch, and only then opens the screen.
// Clicks change the screen's working search, and a press of SEARCH puts a new search object in the
// club. Modal boxes are handled by the list of steps given to RunScript, so the steps must stand
// in the order in which the windows appear.
const char* const kSearching = "The scout is now searching for players\n\nwith the selected capabilities.";

class ScoutScreenTest : public SearchFixture {
protected:
    void TearDown() override
    {
        // The market is a global that outlives the fixture, so what one test put into it is
        // released before the next one starts.
        gStaffMarket.Free();
        SearchFixture::TearDown();
    }
    CScoutScreen& Scout()
    {
        CScoutScreen* s = Open<CScoutScreen>(CScoutScreen::kScreenId);
        // EXPECT and not ASSERT, because a fatal gtest assertion can only stand in a function
        // returning void.
        EXPECT_NE(s, nullptr);
        return *s;
    }
    // The box of a league by its competition id.
    static CPxlButtonControl* LeagueBox(CScoutScreen& s, uint32_t id)
    {
        for (int i = 0; i < s.leagueBoxes.count; ++i)
            if (s.leagueBoxes.items[i]->Value() == id)
                return s.leagueBoxes.items[i];
        return nullptr;
    }
    // The enabled state of age, quality, group, position, price, the own and
    // the other league, final year, E.U., non-E.U., free transfers, the feet.
    static std::string Enabled(CScoutScreen& s)
    {
        // One character per box in four groups parted by blanks, so a mismatch shows at once which
        // box differs. Both leagues need a box here, since LeagueBox gives null for an id that is
        // not on the screen and the result is used directly.
        std::string out;
        for (const CPxlButtonControl& b : s.criterionBoxes)
            out += b.Enabled() ? '1' : '0';
        out += ' ';
        out += LeagueBox(s, kLeague)->Enabled() ? '1' : '0';
        out += LeagueBox(s, kSecondLeague)->Enabled() ? '1' : '0';
        out += ' ';
        for (const CPxlButtonControl& b : s.flagBoxes)
            out += b.Enabled() ? '1' : '0';
        out += ' ';
        for (const CPxlButtonControl& b : s.footBoxes)
            out += b.Enabled() ? '1' : '0';
        return out;
    }
    // A finished search of the club that found the players.
    CScoutSearch* Finished(const std::vector<CPlayer*>& found)
    {
        // The club gets this object first and the caller may still alter it through the returned
        // pointer, as long as that happens before the screen is opened. Zero weeks left is what
        // makes it a finished search.
        auto* search = new CScoutSearch;
        search->teamId = static_cast<uint16_t>(kClub);
        search->weeksLeft = 0;
        // An age band and free transfers are one capability and one place to look, so SEARCH can
        // be pressed straight from a results screen without ticking more boxes.
        search->ageBand = 1;
        search->includeFreeTransfers = 1;
        for (CPlayer* p : found)
            search->found.Add(static_cast<uint16_t>(p->id));
        club->humanClub->SetScoutSearch(search);
        return search;
    }
};

TEST_F(ScoutScreenTest, TheScoutsLevelDecidesWhichBoxesHeMayUse)
{
    struct Case {
        int level; // 0 for no scout
        const char* enabled;
    };
    // The strings follow the order of Enabled(). Level 3, for example, reads "11100 10 0000 000":
    // age, quality, group and the own league are open, while position, price, the other league,
    // the flags and the feet stay closed.
    const Case cases[] = {
        {-1, "00000 00 0000 000"}, {2, "11000 10 0000 000"}, {3, "11100 10 0000 000"},
        {4, "11100 11 0000 000"},  {6, "11111 11 0000 000"}, {8, "11111 11 1110 000"},
        {9, "11111 11 1111 000"},  {10, "11111 11 1111 111"}, {0, "11111 11 1111 111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The club is shared by the whole loop, so the scout of the previous case has to go first;
        // otherwise the case with level -1 would still find one.
        club->humanClub->FreeStaff();
        if (c.level >= 0)
            Hire(kJobScout, static_cast<uint8_t>(c.level));
        CScoutScreen& s = Scout();
        ASSERT_EQ(s.leagueBoxes.count, 2);
        EXPECT_EQ(Enabled(s), c.enabled);
        EXPECT_EQ(s.searchButton.Created(), c.level >= 0);
        EXPECT_EQ(s.signButton.Created(), c.level < 0);
        EXPECT_EQ(s.staffPanel.Created(), c.level >= 0);
        EXPECT_STREQ(s.messagePanel.GetText(), c.level < 0 ? "You need to hire a scout to search for a player."
                                                           : "Select the capabilities that\n\nyou want and press SEARCH.");
    }
}

TEST_F(ScoutScreenTest, ACriterionOfABetterScoutsSearchStaysCheckedWithItsValue)
{
    Hire(kJobScout, 2);
    // The search is turned back into a running one with choices that a level 2 scout cannot make
    // himself: price, the second league and the non-E.U. flag are disabled for him in the level
    // table above.
    CScoutSearch* kept = Finished({});
    kept->weeksLeft = 3;
    kept->priceBand = 2;
    // 255 stands for no choice in a band, which is why the age box below comes up unchecked
    // although Finished() had set band 1.
    kept->ageBand = 255;
    kept->includeNonEu = 1;
    kept->SetMark(kSecondLeague, 1);
    CScoutScreen& s = Scout();
    const int price = 4;
    EXPECT_TRUE(s.criterionBoxes[price].Checked());
    EXPECT_FALSE(s.criterionBoxes[price].Enabled());
    EXPECT_STREQ(s.valueLabels[price].GetText(), "130 - 250 K.");
    // The arrows follow the tick and not the scout's level: price is checked but locked and can
    // still be stepped, while age is open to this scout but unchecked, so its arrow is off.
    EXPECT_TRUE(s.previousArrows[price].Enabled());
    EXPECT_TRUE(s.nextArrows[price].Enabled());
    EXPECT_FALSE(s.criterionBoxes[0].Checked());
    EXPECT_FALSE(s.nextArrows[0].Enabled());
    EXPECT_TRUE(s.flagBoxes[2].Checked());
    EXPECT_TRUE(LeagueBox(s, kSecondLeague)->Checked());
    EXPECT_FALSE(LeagueBox(s, kLeague)->Checked());
    EXPECT_STREQ(s.messagePanel.GetText(), kSearching);
}

TEST_F(ScoutScreenTest, TheArrowsStepAValueWithinItsRangeAndGroupAndPositionExcludeEachOther)
{
    Hire(kJobScout, 10);
    CScoutScreen& s = Scout();
    const int age = 0, group = 2, position = 3;
    Click(s.criterionBoxes[age]);
    EXPECT_EQ(s.working.ageBand, 0);
    EXPECT_STREQ(s.valueLabels[age].GetText(), "17-22");
    EXPECT_FALSE(s.previousArrows[age].Enabled());
    // Ticking the box started at band 0, so four steps reach band 4, the last one, where the next
    // arrow goes off. One step back to 3 has to switch it on again.
    for (int i = 0; i < 4; ++i)
        Click(s.nextArrows[age]);
    EXPECT_EQ(s.working.ageBand, 4);
    EXPECT_STREQ(s.valueLabels[age].GetText(), "+33");
    EXPECT_FALSE(s.nextArrows[age].Enabled());
    Click(s.previousArrows[age]);
    EXPECT_EQ(s.working.ageBand, 3);
    EXPECT_TRUE(s.nextArrows[age].Enabled());

    Click(s.criterionBoxes[position]);
    Click(s.nextArrows[position]);
    EXPECT_EQ(s.working.position, 1);
    EXPECT_STREQ(s.valueLabels[position].GetText(), "RIGHT BACK");
    // Ticking the group while a position is chosen must undo the position completely: value back
    // to 255, box cleared, both arrows off and the label empty.
    Click(s.criterionBoxes[group]);
    EXPECT_EQ(s.working.positionGroup, 0);
    EXPECT_STREQ(s.valueLabels[group].GetText(), "GOALKEEPER");
    EXPECT_EQ(s.working.position, 255);
    EXPECT_FALSE(s.criterionBoxes[position].Checked());
    EXPECT_FALSE(s.previousArrows[position].Enabled());
    EXPECT_FALSE(s.nextArrows[position].Enabled());
    EXPECT_STREQ(s.valueLabels[position].GetText(), "");

    // Unchecked: any value again.
    Click(s.criterionBoxes[group]);
    EXPECT_EQ(s.working.positionGroup, 255);
    EXPECT_FALSE(s.nextArrows[group].Enabled());

    // The feet are one choice.
    Click(s.footBoxes[0]);
    // The stored value is not the index of the box: box 0 gives 1 and box 2 gives 2. Ticking
    // another box clears the first, and a second click on the ticked one returns the choice to
    // 255.
    EXPECT_EQ(s.working.foot, 1);
    Click(s.footBoxes[2]);
    EXPECT_EQ(s.working.foot, 2);
    EXPECT_FALSE(s.footBoxes[0].Checked());
    Click(s.footBoxes[2]);
    EXPECT_EQ(s.working.foot, 255);
}

TEST_F(ScoutScreenTest, SearchNeedsACriterionAndAPlaceToLookAndStartsNothingWithout)
{
    Hire(kJobScout, 10);
    struct Case {
        const char* name;
        std::vector<int> criteria, flags, feet;
        bool ownLeague;
        bool noCapability, noPlace;  // what the refusal names
    };
    const Case cases[] = {
        {"feet only", {}, {}, {0, 1}, false, true, true},
        {"age alone", {0}, {}, {}, false, false, true},
        {"flags alone", {}, {0, 3}, {}, true, true, false},
        {"the own league alone", {}, {}, {}, true, true, false},
    };
    // The refusal is put together from this sentence and up to two hints. With feet only both
    // hints follow, with the age alone just the one about places, and with the own league alone
    // just the one about capabilities.
    const std::string refused = "You have to select some options to make the search.";
    // A paragraph of its own (the box's line breaks read as blanks).
    const std::string noCapability = "  Select at least one capability: AGE, QUALITY, POSITION, ROL. or PRICE.";
    const std::string noPlace = "  Select at least one league, or PLAYERS IN FINAL YEAR OF CONTRACT, E.U. PLAYERS, "
                                "NON E.U. PLAYERS or FREE TRANSFERS.";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Answer() appends to boxes and the fixture lives through the whole loop, so texts of the
        // previous case would otherwise spoil the comparison.
        boxes.clear();
        CScoutScreen& s = Scout();
        for (int k : c.criteria)
            Click(s.criterionBoxes[k]);
        for (int k : c.flags)
            Click(s.flagBoxes[k]);
        for (int k : c.feet)
            Click(s.footBoxes[k]);
        if (c.ownLeague)
            Click(*LeagueBox(s, kLeague));
        // Built beforehand so that the step below can take its picture while the box is still open
        // and press OK only afterwards. The step holds it by reference, which works because
        // RunScript finishes before this scope ends.
        const Step answer = Answer("OK");
        RunScript(s, {Press(s.searchButton), [&](CPxlWindow& box) {
                          shots::KeepShown(box, std::string("scout-refused-") + c.name);
                          answer(box);
                      }});
        EXPECT_EQ(boxes, std::vector<std::string>{refused + (c.noCapability ? noCapability : "") +
                                                  (c.noPlace ? noPlace : "")});
        EXPECT_EQ(club->humanClub->scoutSearch, nullptr);
    }
}

TEST_F(ScoutScreenTest, SearchHandsTheClubANewSearchOfTwoToFourWeeksAndAsksBeforeReplacingIt)
{
    Hire(kJobScout, 4);
    std::vector<int> weeks;
    // The number of weeks is drawn at random, so several widely spread seeds are tried. Together
    // they must stay within 2 to 4 and must not all give the same number.
    for (uint32_t seed : {1u, 5000u, 10000u, 15000u, 20000u, 25000u, 30000u}) {
        // Without this the second round would meet the search of the first, and the question about
        // searching again would take the step meant for the next window.
        club->humanClub->SetScoutSearch(nullptr);
        plat::SRand(seed);
        CScoutScreen& s = Scout();
        // The tick sets band 0 and the arrow moves it to 1, the value expected in the club's
        // search further down.
        Click(s.criterionBoxes[0]);
        Click(s.nextArrows[0]);
        Click(*LeagueBox(s, kLeague));
        RunScript(s, {Press(s.searchButton), [](CPxlWindow& w) { w.EndModal(1); }});
        auto* made = static_cast<CScoutSearch*>(club->humanClub->scoutSearch);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->teamId, kClub);
        EXPECT_EQ(made->ageBand, 1);
        EXPECT_EQ(made->qualityBand, 255);
        EXPECT_EQ(made->GetMark(kLeague), 1);
        EXPECT_EQ(made->GetMark(kSecondLeague), 0);
        weeks.push_back(made->weeksLeft);
        EXPECT_STREQ(s.messagePanel.GetText(), kSearching);
    }
    for (int w : weeks) {
        EXPECT_GE(w, 2);
        EXPECT_LE(w, 4);
    }
    // Counts how often the first result occurs; if that equals the number of seeds, the weeks
    // never varied.
    EXPECT_NE(std::count(weeks.begin(), weeks.end(), weeks[0]), static_cast<long>(weeks.size()));

    // Again: No keeps the running search, Yes replaces it.
    CPlayerSearch* running = club->humanClub->scoutSearch;
    // The order matters: "No" has to come first, because after "Yes" the club no longer holds the
    // search that running points to. No box is ticked here, as the choices of the kept search come
    // back checked.
    for (const char* answer : {"No", "Yes"}) {
        boxes.clear();
        CScoutScreen& s = Scout();
        RunScript(s, {Press(s.searchButton), Answer(answer), [](CPxlWindow& w) { w.EndModal(1); }});
        EXPECT_EQ(boxes, std::vector<std::string>{"Are you sure you want to search again?"});
        EXPECT_EQ(club->humanClub->scoutSearch == running, answer[0] == 'N');
    }
}

TEST_F(ScoutScreenTest, NineFoundPlayersGetTheScrollBarEightDoNotAndARowOpensHisCard)
{
    Hire(kJobScout, 5);
    const std::vector<CPlayer*> found = Strangers(9);
    ASSERT_EQ(found.size(), 9u);
    // The braces make a vector from the two iterators, that is, the first eight of the nine
    // players.
    Finished({found.begin(), found.begin() + 8});
    CScoutScreen& eight = Scout();
    EXPECT_FALSE(eight.scrollBar.Created());
    EXPECT_FALSE(eight.messagePanel.Created());
    EXPECT_EQ(eight.GetRowCount(0), 8);

    Finished(found);
    CScoutScreen& s = Scout();
    ASSERT_TRUE(s.scrollBar.Created());
    // Nine players against eight visible rows: the range is the whole list, the page is the rows
    // in view, an arrow moves by one and a page by eight.
    EXPECT_EQ((std::vector<long>{s.scrollBar.range, s.scrollBar.page, s.scrollBar.step, s.scrollBar.pageStep}),
              (std::vector<long>{9, 8, 1, 8}));
    EXPECT_TRUE(s.bottomLine.Created());
    // The hovered row's player shows in the bottom line.
    CPlayer* first = reinterpret_cast<CPlayer*>(s.resultRows[0].Value());
    // The row itself carries the player's pointer as its value. Reading it from there keeps the
    // test independent of the order in which the screen lists the found players.
    ASSERT_NE(first, nullptr);
    s.CallMap(kNcMouseIn, s.resultRows[0]);
    EXPECT_EQ(s.bottomLine.player, first);
    s.CallMap(kNcMouseOut, s.resultRows[0]);
    EXPECT_EQ(s.bottomLine.player, nullptr);

    // Set to 1 beforehand so that the 0 expected after the click proves that the screen writes
    // this flag and does not merely leave it alone.
    gPlayerInfoHandOver.flags[2] = 1;
    EXPECT_EQ(RunScript(s, {Press(s.resultRows[0])}), 955u);
    EXPECT_EQ(gPlayerInfoHandOver.player, first);
    EXPECT_EQ((std::vector<int>{gPlayerInfoHandOver.flags[0], gPlayerInfoHandOver.flags[1],
                                gPlayerInfoHandOver.flags[2]}),
              (std::vector<int>{1, 1, 0}));

    // A new search from the results: the list goes, the secretary tells.
    RunScript(s, {Press(s.searchButton), Answer("Yes"), [](CPxlWindow& w) { w.EndModal(1); }});
    // The same screen object is looked at before and after, so the controls of the list must
    // really have been taken down and the message panel created in their place.
    EXPECT_FALSE(s.scrollBar.Created());
    EXPECT_FALSE(s.resultRows[0].Created());
    EXPECT_FALSE(s.bottomLine.Created());
    EXPECT_STREQ(s.messagePanel.GetText(), kSearching);
    EXPECT_NE(club->humanClub->scoutSearch->weeksLeft, 0);
}

TEST_F(ScoutScreenTest, SignHiresAScoutAndTheScreenIsBuiltAgainForHisLevel)
{
    gStaffMarket.Refresh(1);
    ASSERT_GT(gStaffMarket.jobs.items[kJobScout].count, 0);
    // Fixes the level of the first scout on offer, the one signed through signButtons[0] below.
    // Level 4 must then give the same boxes as in the level table.
    gStaffMarket.jobs.items[kJobScout].items[0].level = 4;
    CScoutScreen& s = Scout();
    ASSERT_TRUE(s.signButton.Created());
    RunScript(s, {Press(s.signButton),
                  [](CPxlWindow& w) {
                      auto* d = dynamic_cast<CSignStaffDialog*>(&w);
                      // A fatal assertion in a step only leaves that step, not the test, so the
                      // hired scout is asserted again after the script.
                      ASSERT_NE(d, nullptr);
                      EXPECT_TRUE(d->jobButtons[kJobScout].Checked());
                      ClickMiddle(d->signButtons[0]);
                  },
                  [](CPxlWindow& w) {
                      auto* d = dynamic_cast<CSignStaffDialog*>(&w);
                      ASSERT_NE(d, nullptr);
                      ClickMiddle(d->okButton);
                  },
                  [](CPxlWindow& w) { w.EndModal(1); }});
    ASSERT_NE(club->GetEmployee(kJobScout), nullptr);
    EXPECT_EQ(Enabled(s), "11100 11 0000 000");
    EXPECT_TRUE(s.searchButton.Created());
    EXPECT_FALSE(s.signButton.Created());
    EXPECT_TRUE(s.staffPanel.Created());
    EXPECT_EQ(s.staffPanel.employee, club->GetEmployee(kJobScout));
    EXPECT_EQ(s.leagueBoxes.count, 2);
    EXPECT_STREQ(s.messagePanel.GetText(), "Select the capabilities that\n\nyou want and press SEARCH.");
}

// The captions as the screen's paint lays them, each with its glyphs' box.
std::vector<std::pair<std::string, CRectangulo>> gCaptions;
// The watcher is called for text as it is drawn. The text is copied into a string here, so the
// list does not depend on the caller's buffer after the call.
void KeepCaption(const CTextInk& ink)
{
    if (ink.text)
        gCaptions.emplace_back(ink.text, ink.box);
}

// Each tick box stands on its caption's line, left of it, and a click where
// the player clicks, on the box or on its caption, ticks it; the other
// clears it again.
TEST_F(ScoutScreenTest, EachBoxStandsBesideItsCaptionAndAClickOnItOrItsCaptionTicksIt)
{
    Hire(kJobScout, 10);
    CScoutScreen& s = Scout();
    gCaptions.clear();
    // The watcher is on only for one forced repaint. It is taken off before the picture is saved,
    // so no drawing done for that can add captions a second time.
    PxlSetTextWatcher(KeepCaption);
    s.Invalidate(true);
    s.SurfOwner()->DoUpdate();
    PxlSetTextWatcher(nullptr);
    shots::KeepShown(s, "scout-boxes");
    struct Pair {
        CPxlButtonControl& box;
        const char* caption;  // its start
    };
    const Pair pairs[] = {
        {s.criterionBoxes[0], "AGE"},          {s.criterionBoxes[1], "QUALITY"},
        {s.criterionBoxes[2], "POSITION"},     {s.criterionBoxes[3], "ROL."},
        {s.criterionBoxes[4], "PRICE"},        {s.flagBoxes[0], "PLAYERS IN FINAL YEAR OF"},
        {s.flagBoxes[1], "E.U. PLAYERS"},      {s.flagBoxes[2], "NON E.U. PLAYERS"},
        {s.flagBoxes[3], "FREE TRANSFERS"},    {s.footBoxes[0], "Left ftd."},
        {s.footBoxes[1], "Right ftd."},        {s.footBoxes[2], "Both ftd."},
    };
    // Goes through the main window with a move, a press and a release at absolute coordinates, so
    // the window under the point has to be found as with a real mouse. Click() on the control
    // would not show whether the caption reacts.
    const auto clickAt = [this](CPunto at) {
        main->OnMouseMove(0, at);
        main->DoLButtonDown(at, kMkLButton);
        main->DoLButtonUp(at, 0);
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.caption);
        // Looks for a caption beginning with the given text, not merely containing it; otherwise
        // "E.U. PLAYERS" could also match "NON E.U. PLAYERS".
        const auto caption = std::find_if(gCaptions.begin(), gCaptions.end(), [&](const auto& c) {
            return c.first.rfind(p.caption, 0) == 0;
        });
        ASSERT_NE(caption, gCaptions.end());
        const CRectangulo box = p.box.AbsRect(), text = caption->second;
        const int middle = (box.top + box.bottom) / 2;
        EXPECT_GE(middle, text.top);
        EXPECT_LT(middle, text.bottom);
        EXPECT_LT(box.right, text.left);
        // Two clicks bring each box back to its first state. That keeps the pairs independent,
        // although group and position, and likewise the feet, exclude each other.
        const bool was = p.box.Checked();
        clickAt(CPunto((box.left + box.right) / 2, middle));
        EXPECT_NE(p.box.Checked(), was) << "a click on the box";
        clickAt(CPunto((text.left + text.right) / 2, (text.top + text.bottom) / 2));
        EXPECT_EQ(p.box.Checked(), was) << "a click on the caption";
    }
}

} // namespace
