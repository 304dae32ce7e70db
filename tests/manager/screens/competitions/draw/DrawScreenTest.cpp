// The draw screen as a round driver shows it: built over the main window for a
// round with a human club, its reel revealing the ties (or group teams) on the
// virtual clock, FINISH, MORE GROUPS, the scroll bar and the panels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "manager/app/frame/SharedPictures.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/europe_special/VirtualRounds.h"
#include "manager/database/Country.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Stadium.h"
#include "manager/screens/competitions/CompetitionWidgetsFixture.h"
#include "manager/screens/competitions/draw/DrawScreen.h"

namespace {

class DrawScreenTest : public CompetitionWidgetsFixture {
protected:
    void SetUp() override
    {
        CompetitionWidgetsFixture::SetUp();
        human = std::make_unique<HumanManaged>(Club(0));
    }
    void TearDown() override
    {
        screen.reset();
        human.reset();
        gScreenInformation = 1;
        // Flags live on the test's device too: they load again when asked.
        for (CLista<CCountrySurface>* flags : {&gCountryTable.bigFlags, &gCountryTable.miniFlags})
            for (int i = 0; i < flags->count; ++i)
                if (flags->items[i].surface)
                    flags->items[i].surface->Destroy();
        CompetitionWidgetsFixture::TearDown();
    }

    // Tie i of a round of n ties: clubs 2i and 2i + 1 (club 0, the human one,
    // at home in tie `humanTie`).
    void MakeTies(int n, int humanTie = 0)
    {
        records.assign(static_cast<size_t>(n), CMatchRecord());
        for (int i = 0; i < n; ++i) {
            records[i].homeTeam = ClubId(static_cast<uint32_t>(2 * i + 1));
            records[i].awayTeam = ClubId(static_cast<uint32_t>(2 * i + 2));
        }
        if (humanTie >= 0)
            records[humanTie].homeTeam = ClubId(0);
    }
    void MakeGroups(int n)
    {
        groups.clear();
        for (int i = 0; i < n; ++i)
            groups.push_back(ClubId(static_cast<uint32_t>(i)));
    }
    int CreateTies(int teams, bool singleLeg = false)
    {
        screen = std::make_unique<CDrawScreen>();
        CMatchRecord* first = records.data();
        return screen->Create(main, 3002, teams, &first, nullptr, nullptr, 0, singleLeg);
    }
    int CreateGroups()
    {
        screen = std::make_unique<CDrawScreen>();
        CMatchRecord* none = nullptr;
        return screen->Create(main, 5000, static_cast<int>(groups.size()), &none, nullptr, groups.data(), 0, false);
    }
    // The reel runs until the screen has placed `count` entries; false when
    // it stops short within a minute of the virtual clock.
    bool RunUntilRevealed(uint32_t count)
    {
        for (int t = 0; t < 60000 && screen->revealed < count; t += 10)
            Advance(10, 10);
        return screen->revealed >= count;
    }
    static CPunto TopLeft(const CPxlWindow& w) { return CPunto(w.rect.left, w.rect.top); }

    std::unique_ptr<HumanManaged> human;
    std::vector<CMatchRecord> records;
    std::vector<uint16_t> groups;
    std::unique_ptr<CDrawScreen> screen;
};

// The same background as the file, compared on a point of the list's area.
bool ShowsBackground(CDrawScreen& s, const char* file)
{
    CPxlSurface expected;
    if (!LoadPicture(expected, file))
        return false;
    for (const CPunto p : {CPunto(345, 120), CPunto(500, 300), CPunto(400, 200)})
        if (s.background.GetPixel(p.x, p.y) != expected.GetPixel(p.x, p.y))
            return false;
    return true;
}

TEST_F(DrawScreenTest, CreateChoosesTheLayoutByTheDraw)
{
    struct Case {
        int teams;
        bool group;
        int kind;
        const char* background;
        int rows;
        CPunto first;
        bool scrollBar;
    };
    const Case cases[] = {
        {4, false, CDrawScreen::kTwoPairs, "sorteo2_fondo.jpg", 2, {339, 161}, false},
        {8, false, CDrawScreen::kFourPairs, "sorteo4_fondo.jpg", 4, {339, 134}, false},
        {16, false, CDrawScreen::kManyPairs, "sorteo16_fondo.jpg", 8, {339, 114}, false},
        {18, false, CDrawScreen::kManyPairs, "sorteo16_fondo.jpg", 8, {339, 114}, true},
        {16, true, CDrawScreen::kFourGroups, "sorteogrupos_fondo.jpg", 0, {}, false},
        {32, true, CDrawScreen::kManyGroups, "sorteogrupos_fondo.jpg", 0, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.teams);
        if (c.group) {
            MakeGroups(c.teams);
            ASSERT_EQ(CreateGroups(), 1);
        } else {
            MakeTies(c.teams / 2);
            ASSERT_EQ(CreateTies(c.teams), 1);
        }
        EXPECT_EQ(screen->drawKind, c.kind);
        EXPECT_TRUE(ShowsBackground(*screen, (std::string("Graficos\\comps\\sorteo\\") + c.background).c_str()));
        EXPECT_EQ(screen->visibleRows, static_cast<uint32_t>(c.rows));
        if (c.rows == 2) {
            EXPECT_EQ(TopLeft(screen->largePairRows[0]), c.first);
            EXPECT_EQ(screen->largePairRows[1].rect.top, 161 + 168);
            EXPECT_FALSE(screen->pairRows[0].Created());
        } else if (c.rows) {
            EXPECT_EQ(TopLeft(screen->pairRows[0]), c.first);
            EXPECT_TRUE(screen->pairRows[c.rows - 1].Created());
            if (c.rows < 8) {
                EXPECT_FALSE(screen->pairRows[c.rows].Created());
            }
        }
        EXPECT_EQ(screen->scrollBar.Created(), c.scrollBar);
        if (c.scrollBar) {
            EXPECT_EQ(screen->scrollBar.rect, CRectangulo(634, 220, 650, 420));
        }
        EXPECT_EQ(screen->moreGroupsButton.Created(), c.kind == CDrawScreen::kManyGroups);
        if (c.kind == CDrawScreen::kManyGroups) {
            EXPECT_EQ(TopLeft(screen->finishButton), CPunto(469, 494));
            EXPECT_EQ(TopLeft(screen->moreGroupsButton), CPunto(379, 494));
            EXPECT_FALSE(screen->moreGroupsButton.Enabled());
        } else {
            EXPECT_EQ(TopLeft(screen->finishButton), CPunto(492, 517));
        }
        EXPECT_FALSE(screen->helpButton.Created());
        EXPECT_TRUE(screen->continueButton.Created());
    }

    // No human club drawn, or screen information off: nothing is built.
    MakeTies(8, -1);
    EXPECT_EQ(CreateTies(16), 0);
    EXPECT_FALSE(screen->Created());
    MakeTies(8);
    gScreenInformation = 0;
    EXPECT_EQ(CreateTies(16), 0);
    EXPECT_FALSE(screen->Created());
    MakeGroups(16);
    EXPECT_EQ(CreateGroups(), 0);
}

TEST_F(DrawScreenTest, TheReelsStartInTheStandardArrangement)
{
    struct Case {
        int n;
        int home[7], away[7];
    };
    const Case cases[] = {
        {10, {4, 5, 6, 7, 8, 9, 0}, {9, 8, 7, 6, 5, 4, 3}},
        {3, {0, 1, 0, 0, 1, 2, 0}, {2, 1, 0, 1, 0, 1, 0}},
        // One tie: where entry 1 would stand, entry 0 does.
        {1, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        MakeTies(c.n);
        ASSERT_EQ(CreateTies(2 * c.n), 1);
        for (int k = 0; k < 7; ++k) {
            EXPECT_EQ(screen->pairsReel.homeLabels[k].entry.index, static_cast<uint32_t>(c.home[k])) << k;
            EXPECT_EQ(screen->pairsReel.awayLabels[k].entry.index, static_cast<uint32_t>(c.away[k])) << k;
        }
    }
}

TEST_F(DrawScreenTest, TheReelSlowsOntoEachTargetPausesAndRevealsTheTie)
{
    MakeTies(10);
    ASSERT_EQ(CreateTies(20), 1);
    CCupDrawDialog& reel = screen->pairsReel;
    // Tie 0's home team stands in label 6: the first step finds it there.
    Advance(30);
    EXPECT_EQ(reel.homeInterval, 200u);
    EXPECT_EQ(reel.homeLabels[5].entry.team, records[0].homeTeam);
    Advance(200);
    EXPECT_EQ(reel.homeInterval, 400u);
    Advance(400);
    EXPECT_EQ(reel.homeInterval, 20u);
    Advance(20);
    EXPECT_EQ(reel.homeLabels[3].entry.team, records[0].homeTeam);
    // The home column stands while the away column rolls on.
    EXPECT_FALSE(reel.paused);
    const uint32_t standing = reel.homeLabels[0].entry.index;
    for (int t = 0; t < 5000 && !reel.paused; t += 5)
        Advance(5);
    ASSERT_TRUE(reel.paused);
    EXPECT_EQ(reel.homeLabels[0].entry.index, standing);
    EXPECT_EQ(reel.awayLabels[3].entry.team, records[0].awayTeam);
    EXPECT_EQ(reel.homeInterval, 2600u);
    EXPECT_EQ(reel.awayInterval, 2600u);
    EXPECT_EQ(screen->pairsPanel.children[CCupDrawPairsPanel::kHomeName].GetText(),
              std::string(Club(0).name));

    // 2600 ms later (to a step of the clock) the tie reaches its row.
    Advance(2580);
    EXPECT_EQ(screen->revealed, 0u);
    Advance(30);
    ASSERT_EQ(screen->revealed, 1u);
    EXPECT_EQ(screen->pairRows[0].homeTeam, records[0].homeTeam);
    EXPECT_EQ(screen->pairRows[0].awayTeam, records[0].awayTeam);
    EXPECT_TRUE(reel.homeList[0].drawn && reel.awayList[0].drawn);
    EXPECT_FALSE(reel.paused);
    EXPECT_EQ(reel.homeTarget, records[1].homeTeam);
    EXPECT_EQ(reel.confirmed, 1);
}

TEST_F(DrawScreenTest, TheGroupReelPausesASecondOnEachTeam)
{
    MakeGroups(16);
    ASSERT_EQ(CreateGroups(), 1);
    CVirtualDrawPanel& reel = screen->groupReel;
    for (int t = 0; t < 5000 && !reel.paused; t += 5)
        Advance(5);
    ASSERT_TRUE(reel.paused);
    EXPECT_EQ(reel.awayInterval, 1000u);
    EXPECT_EQ(screen->teamPanel.children[CCupDrawLabels::kName].GetText(), std::string(Club(0).name));
    Advance(980);
    EXPECT_EQ(screen->revealed, 0u);
    Advance(30);
    EXPECT_EQ(screen->revealed, 1u);
    EXPECT_EQ(screen->leftGroupRows[0].team, groups[0]);
}

TEST_F(DrawScreenTest, AnEightGroupDrawFillsTwoPagesAndMoreGroupsPagesThem)
{
    MakeGroups(32);
    ASSERT_EQ(CreateGroups(), 1);
    ASSERT_TRUE(RunUntilRevealed(10));
    EXPECT_EQ(screen->leftGroupRows[6].team, groups[6]);
    EXPECT_EQ(screen->rightGroupRows[1].team, groups[9]);
    EXPECT_EQ(screen->leftGroupRows[6].CtlId(), 19u + 6);
    // Pointing at a row before the draw is complete changes nothing.
    const std::string shown = screen->teamPanel.children[CCupDrawLabels::kName].GetText();
    screen->leftGroupRows[1].PxlEvMouseIn(CPunto(1, 1), 0);
    EXPECT_EQ(screen->teamPanel.children[CCupDrawLabels::kName].GetText(), shown);

    ASSERT_TRUE(RunUntilRevealed(17));
    for (int g = 0; g < 4; ++g)
        EXPECT_EQ(screen->groupBoxes[g].caption.GetText(), std::string(DrawGroupCaption(4 + g)));
    EXPECT_EQ(screen->leftGroupRows[0].team, groups[16]);
    EXPECT_EQ(screen->leftGroupRows[1].team, 0);
    EXPECT_EQ(screen->rightGroupRows[0].team, 0);
    EXPECT_FALSE(screen->moreGroupsButton.Enabled());

    // FINISH completes the second page; MORE GROUPS then shows A-D and E-H.
    Click(screen->finishButton);
    EXPECT_TRUE(screen->finished);
    EXPECT_FALSE(screen->finishButton.Enabled());
    EXPECT_EQ(screen->rightGroupRows[7].team, groups[31]);
    EXPECT_EQ(screen->groupBoxes[0].caption.GetText(), std::string("GROUP E"));
    // The reel and the panel stop on the draw's last team, as the page does.
    EXPECT_EQ(screen->groupReel.awayLabels[CCupDrawDialog::kWindow].entry.team, groups[31]);
    EXPECT_EQ(screen->teamPanel.children[CCupDrawLabels::kName].GetText(),
              std::string(gTeamTable.FindById(groups[31])->name));
    ASSERT_TRUE(screen->moreGroupsButton.Enabled());
    Click(screen->moreGroupsButton);
    EXPECT_EQ(screen->groupBoxes[3].caption.GetText(), std::string("GROUP D"));
    EXPECT_EQ(screen->leftGroupRows[0].team, groups[0]);
    EXPECT_EQ(screen->rightGroupRows[7].team, groups[15]);
    Click(screen->moreGroupsButton);
    EXPECT_EQ(screen->groupBoxes[0].caption.GetText(), std::string("GROUP E"));
    EXPECT_EQ(screen->leftGroupRows[0].team, groups[16]);
    // Now pointing at a row shows its team.
    screen->rightGroupRows[2].PxlEvMouseIn(CPunto(1, 1), 0);
    EXPECT_EQ(screen->teamPanel.children[CCupDrawLabels::kName].GetText(),
              std::string(gTeamTable.FindById(groups[26])->name));
}

TEST_F(DrawScreenTest, FinishEarlyInALongDrawFillsTheRowsAndTheBarScrollsThroughAll)
{
    MakeTies(16);
    const std::vector<CMatchRecord> before = records;
    ASSERT_EQ(CreateTies(32), 1);
    ASSERT_TRUE(RunUntilRevealed(1));
    Click(screen->finishButton);
    EXPECT_EQ(screen->revealed, 8u);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(screen->pairRows[k].homeTeam, records[k].homeTeam) << k;
    EXPECT_EQ(screen->scrollBar.range, 16);
    screen->scrollBar.SetPos(8);
    screen->OnScroll(screen->scrollBar);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(screen->pairRows[k].awayTeam, records[8 + k].awayTeam) << k;
    // The rows and the panel show what the draw made; the records stay as they were.
    screen->pairRows[3].PxlEvMouseIn(CPunto(1, 1), 0);
    EXPECT_EQ(screen->pairsPanel.children[CCupDrawPairsPanel::kAwayName].GetText(),
              std::string(gTeamTable.FindById(records[11].awayTeam)->name));
    screen.reset();
    // Field by field: the bytes between the fields are nobody's.
    const auto fields = [](const CMatchRecord& r) {
        return std::tuple(r.homeTeam, r.awayTeam, r.venue, r.played, r.homeGoals, r.awayGoals, r.firstLegHome,
                          r.firstLegAway, r.secondLegPairHome, r.secondLegPairAway, r.contextBits, r.noAwayGoals,
                          r.extraTimeAllowed, r.decidingMatch, r.goldenGoal, r.goalLimitFlag, r.goalLimit,
                          r.GetEventCount());
    };
    ASSERT_EQ(before.size(), records.size());
    for (size_t k = 0; k < before.size(); ++k)
        EXPECT_EQ(fields(before[k]), fields(records[k])) << k;
}

TEST_F(DrawScreenTest, TheListScrollsByItselfToTheTieJustRevealed)
{
    MakeTies(10);
    ASSERT_EQ(CreateTies(20), 1);
    ASSERT_TRUE(RunUntilRevealed(10));
    // The last eight, the newest in the last row, the bar at the first shown.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(screen->pairRows[k].homeTeam, records[2 + k].homeTeam) << k;
    EXPECT_EQ(screen->scrollBar.Pos(), 2);
    EXPECT_FALSE(screen->finishButton.Enabled());
    EXPECT_TRUE(screen->pairsReel.AllConfirmed());
}

TEST_F(DrawScreenTest, FinishDuringThePausePlacesThatTieOnce)
{
    MakeTies(4);
    ASSERT_EQ(CreateTies(8), 1);
    for (int t = 0; t < 5000 && !screen->pairsReel.paused; t += 5)
        Advance(5);
    ASSERT_TRUE(screen->pairsReel.paused);
    Click(screen->finishButton);
    EXPECT_EQ(screen->revealed, 4u);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(screen->pairRows[k].homeTeam, records[k].homeTeam) << k;
    // The reel has stopped: time places nothing more.
    Advance(3000);
    EXPECT_EQ(screen->revealed, 4u);
    EXPECT_TRUE(screen->pairsReel.homeLabels[3].entry.drawn);
}

TEST_F(DrawScreenTest, ATwoTieDrawUsesTheLargeRows)
{
    MakeTies(2, 1);
    ASSERT_EQ(CreateTies(4), 1);
    Click(screen->finishButton);
    EXPECT_EQ(screen->largePairRows[0].homeTeam, records[0].homeTeam);
    EXPECT_EQ(screen->largePairRows[1].homeTeam, ClubId(0));
    EXPECT_EQ(TopLeft(screen->largePairRows[1].children[CDrawPairRow::kHomeName]), CPunto(30, 21));
}

TEST_F(DrawScreenTest, ThePanelsShowTheTieWithItsLegsAndTheHumanClubInOrange)
{
    MakeTies(2);
    ASSERT_EQ(CreateTies(4), 1);
    CCupDrawPairsPanel& panel = screen->pairsPanel;
    panel.ShowPair(ClubId(0), ClubId(5), "", "", false);
    EXPECT_TRUE(panel.children[CCupDrawPairsPanel::kFirstLeg].Created());
    EXPECT_EQ(panel.children[CCupDrawPairsPanel::kSecondLeg].GetText(), std::string("2ND LEG"));
    EXPECT_TRUE(panel.children[CCupDrawPairsPanel::kSecondGround].Created());
    EXPECT_EQ(panel.children[CCupDrawPairsPanel::kHomeName].ColorFG().Value(), kDrawHumanColour.Value());
    EXPECT_EQ(panel.children[CCupDrawPairsPanel::kAwayName].ColorFG().Value(), kDrawWhiteColour.Value());
    // Shown again, single leg: one ground, no leg labels.
    panel.ShowPair(ClubId(0), ClubId(5), "", "", true);
    EXPECT_FALSE(panel.children[CCupDrawPairsPanel::kFirstLeg].Created());
    EXPECT_FALSE(panel.children[CCupDrawPairsPanel::kSecondLeg].Created());
    EXPECT_FALSE(panel.children[CCupDrawPairsPanel::kSecondGround].Created());
    EXPECT_EQ(panel.children[CCupDrawPairsPanel::kFirstGround].GetText(),
              std::string(gStadiumTable.GetName(ClubId(0))));
    // A team the table lacks leaves its side empty.
    panel.ShowPair(ClubId(0), 0xFFFE, "", "", false);
    EXPECT_FALSE(panel.children[CCupDrawPairsPanel::kAwayName].Created());
    EXPECT_FALSE(panel.children[CCupDrawPairsPanel::kSecondGround].Created());

    // A pair row's away name starts 120 pixels left of its badge, light cyan.
    CDrawPairRow row;
    row.Create(screen.get(), CRectangulo(339, 114, 629, 160), 10);
    row.SetPair(ClubId(1), ClubId(2));
    const CPxlStaticControl& badge = row.children[CDrawPairRow::kAwayBadge];
    ASSERT_TRUE(badge.Created());
    EXPECT_EQ(badge.rect.right, 290);
    EXPECT_EQ(row.children[CDrawPairRow::kAwayName].rect.left, badge.rect.left - 120);
    EXPECT_EQ(row.children[CDrawPairRow::kAwayName].ColorFG().Value(), kDrawSecondColour.Value());
    row.Close();

    for (int g = 0; g < 9; ++g)
        EXPECT_EQ(std::string(DrawGroupCaption(g)), std::string("GROUP ") + char('A' + (g < 8 ? g : 0)));
}

// What the round drivers do: the screen is gone before a quit comes back.
TEST_F(DrawScreenTest, TheProtocolDeletesTheScreenBeforeItAnswers)
{
    MakeTies(4);
    const CDrawScreenRequest request{3002, 8, records.data(), nullptr, nullptr, "ENGLISH LEAGUE TROPHY", "1ST ROUND",
                                     true};
    std::string title;
    bool single = false;
    const uint32_t code = ShowDrawScreen(request, [&](CDrawScreen& s) {
        title = s.title.GetText();
        single = s.singleLeg;
        return RunScript(s, {[](CPxlWindow& w) { Click(static_cast<CDrawScreen&>(w).quitButton); },
                             [](CPxlWindow& box) { box.PxlEvChar('y', 1); }});
    });
    EXPECT_EQ(code, 20030u);
    EXPECT_EQ(title, "ENGLISH LEAGUE TROPHY");
    EXPECT_TRUE(single);
    EXPECT_EQ(main->WindowById(CDrawScreen::kScreenId), nullptr);

    // CONTINUE ends the run with 0.
    const uint32_t continued = ShowDrawScreen(request, [](CDrawScreen& s) {
        return RunScript(s, {[](CPxlWindow& w) { Click(static_cast<CDrawScreen&>(w).continueButton); }});
    });
    EXPECT_EQ(continued, 0u);
    // Without a human club nothing is built.
    MakeTies(4, -1);
    const CDrawScreenRequest computers{3002, 8, records.data(), nullptr, nullptr, "", "", false};
    EXPECT_EQ(ShowDrawScreen(computers, [](CDrawScreen&) { return 1u; }), kDrawScreenNotShown);
}

// Built and deleted unbuilt, refused, and as a group draw: each frees what it
// holds (the sanitizer build checks), the group reel both of its lists.
TEST_F(DrawScreenTest, ScreensFreeTheirPartsAndListsHoweverTheyEnd)
{
    { CDrawScreen unbuilt; }
    MakeTies(4, -1);
    EXPECT_EQ(CreateTies(8), 0);
    EXPECT_EQ(screen->pairsReel.entryCount, 0);
    EXPECT_EQ(screen->pairsReel.homeList, nullptr);
    screen.reset();
    MakeGroups(16);
    ASSERT_EQ(CreateGroups(), 1);
    EXPECT_NE(screen->groupReel.homeList, nullptr);
    EXPECT_NE(screen->groupReel.awayList, nullptr);
    EXPECT_EQ(screen->pairsReel.entryCount, 0);
    screen.reset();
}

// The virtual competition's quarter-final draw on the draw screen: the
// round's request from the cup, the pairs reel's timer rolling the names on
// to reveal the cup's first tie.
TEST_F(DrawScreenTest, TheVirtualCompetitionsDrawRollsOntoItsOwnTies)
{
    struct Relay : CCompetitionScreens {
        std::function<uint32_t(CDrawScreen&)> run;
        uint32_t RunDrawScreen(const CDrawScreenRequest& request) override { return ShowDrawScreen(request, run); }
        void ShowCompetitionHome(uint32_t, uint16_t) override {}
        void PostQualifiedNotice(uint32_t, uint16_t) override {}
        void PostEliminatedNotice(uint32_t, uint16_t) override {}
    } relay;
    std::vector<uint16_t> clubs;
    for (uint32_t i = 0; i < 8; ++i)
        clubs.push_back(ClubId(i));
    CVirtualRounds cup;
    ASSERT_TRUE(cup.SetTeams(clubs, 0));
    std::string subtitle;
    uint16_t firstTeam = 0, rolledTeam = 0, revealedHome = 0;
    relay.run = [&](CDrawScreen& s) {
        subtitle = s.subtitle.GetText();
        firstTeam = s.pairsReel.homeLabels[0].entry.team;
        Advance(100);
        rolledTeam = s.pairsReel.homeLabels[0].entry.team;
        for (int t = 0; t < 60000 && s.revealed < 1; t += 10)
            Advance(10, 10);
        revealedHome = s.pairRows[0].homeTeam;
        return 0u;
    };
    CCompetitionScreens* kept = gCompetitionScreens;
    gCompetitionScreens = &relay;
    cup.ShowDraw4(CGameDate(16, 3, 1999));
    gCompetitionScreens = kept;
    EXPECT_EQ(subtitle, "QUARTERS");
    EXPECT_NE(rolledTeam, firstTeam);
    EXPECT_EQ(revealedHome, cup.matches[3][0].homeTeam);
    EXPECT_NE(revealedHome, 0);
}

} // namespace
