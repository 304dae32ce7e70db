// The match report over the current match: bookings and scorers in minute
// order with their cards, own goals and shoot-out kicks, the scroll bars,
// the ground, crowd, weather and grass lines, the shoot-out winner, and the
// buttons by club and phase with what they end the report with.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MatchDayFixture.h"
#include "manager/database/Player.h"
#include "manager/screens/matchday/MatchReportScreen.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/core/Str.h"

namespace {

// The tests fill one match object, which SetUp also makes the current match, and then build a
// report that reads it. Data goes in first, through Goal, the bookings list or the match's own
// fields, because Open creates and sets up the screen and the expectations look at what it laid
// out. Open keeps one screen at a time in the fixture, so a changed match or phase needs another
// Open. The last test bypasses Open because it expects Setup to refuse.
class MatchReport : public MatchDayFixture {
protected:
    void SetUp() override
    {
        // The base SetUp runs first; the values below are then laid over the match it leaves. With
        // capacity 40000 and occupancy 75 the crowd is 40000 * 75 / 100 = 30000, and the ','
        // separator makes it "30,000".
        MatchDayFixture::SetUp();
        CStrBase::SetSeparators(',', '.');
        gCurrentMatch = &match;
        match.capacity = 40000;
        match.occupancy = 75;
        match.temperature = 12;
        match.rain = 100;
        match.snow = 0;
        match.pitch = 1;
    }
    // The index is a place in the squad list, not an id; the id is narrowed to the 16 bits that
    // bookings and events are given.
    uint16_t HomePlayer(int i) const { return static_cast<uint16_t>(home->squad.items[i]->id); }
    uint16_t AwayPlayer(int i) const { return static_cast<uint16_t>(away->squad.items[i]->id); }
    CMatchReportScreen& Open(uint32_t phase)
    {
        // The previous screen is destroyed before the next is created, so a reference from an
        // earlier Open dangles after this call.
        screen.reset();
        ScreenCreator create = FindScreenCreator(CMatchReportScreen::kScreenId);
        EXPECT_NE(create, nullptr);
        screen.reset(static_cast<CMatchReportScreen*>(create()));
        EXPECT_TRUE(screen->Setup(main, nullptr, phase));
        return *screen;
    }
    // The team is the scorer's own club even for an own goal; the report has to move such a goal
    // to the other side.
    void Goal(uint16_t scorer, uint16_t team, int period, int minute, bool own = false)
    {
        const CMatchEvent e{scorer, team, 0, period, static_cast<uint8_t>(minute), own};
        match.AppendEvents(&e, 1);
    }

    std::unique_ptr<CMatchReportScreen> screen;
};

// A comparable copy of the four fields the tests check, so one expectation covers a whole row. A
// row of zeros is an empty one.
struct Row {
    uint32_t kind, player, minute, ownGoal;
    bool operator==(const Row&) const = default;
};
Row Of(const CMatchEventRow& r) { return {r.kind, r.player, r.minute, r.ownGoal}; }

TEST_F(MatchReport, BookingsShowInMinuteOrderWithTheCardOfEach)
{
    // Bookings are added out of order so that the card must follow the minutes. Player a has type
    // 1 at 70, then at 50: sorted, 50 gives kind 2 and 70, his second, kind 3. In order of adding
    // these would be swapped. Type 2 gives kind 4 directly.
    const uint16_t a = HomePlayer(3), b = HomePlayer(4);
    match.bookings.Add({1, 70, kHome, a});
    match.bookings.Add({2, 10, kHome, b});
    match.bookings.Add({1, 50, kHome, a});
    match.bookings.Add({1, 30, kAway, AwayPlayer(2)});
    // It must not count towards a's cards either: if it did, his booking at 50 would already be
    // the second and show kind 3.
    match.bookings.Add({1, 20, 999, a}); // a club not in the match
    CMatchReportScreen& report = Open(6);
    EXPECT_EQ(Of(report.homeBookingRows[0]), (Row{4, b, 10, 0}));
    EXPECT_EQ(Of(report.homeBookingRows[1]), (Row{2, a, 50, 0}));
    EXPECT_EQ(Of(report.homeBookingRows[2]), (Row{3, a, 70, 0}));
    EXPECT_EQ(Of(report.awayBookingRows[0]), (Row{2, AwayPlayer(2), 30, 0}));
    EXPECT_EQ(Of(report.awayBookingRows[1]), (Row{0, 0, 0, 0}));
    EXPECT_FALSE(report.scrollBars[CMatchReportScreen::kHomeBookings].Created());
}

TEST_F(MatchReport, OwnGoalsCountForTheOtherSideAndShootOutKicksAreNotListed)
{
    Goal(HomePlayer(9), kHome, 2, 80);
    Goal(HomePlayer(5), kHome, 1, 20, true);
    Goal(AwayPlayer(9), kAway, 1, 35);
    Goal(AwayPlayer(8), kAway, 2, 60, true);
    // Period 5 marks the shoot-out kicks. At minute 0 they would sort to the top if listed, so the
    // first rows as well as the empty third ones would show the mistake.
    Goal(HomePlayer(9), kHome, 5, 0);
    Goal(AwayPlayer(9), kAway, 5, 0);
    CMatchReportScreen& report = Open(6);
    EXPECT_EQ(Of(report.homeScorerRows[0]), (Row{1, AwayPlayer(8), 60, 1}));
    EXPECT_EQ(Of(report.homeScorerRows[1]), (Row{1, HomePlayer(9), 80, 0}));
    EXPECT_EQ(Of(report.homeScorerRows[2]), (Row{0, 0, 0, 0}));
    EXPECT_EQ(Of(report.awayScorerRows[0]), (Row{1, HomePlayer(5), 20, 1}));
    EXPECT_EQ(Of(report.awayScorerRows[1]), (Row{1, AwayPlayer(9), 35, 0}));
    EXPECT_EQ(Of(report.awayScorerRows[2]), (Row{0, 0, 0, 0}));
}

TEST_F(MatchReport, NineScorersOfASideGiveItsScrollBarEightDoNot)
{
    // The minutes fall from 90 to 82 as the goals are added, so row 0 showing 82 proves the sort
    // as well as the count.
    for (int i = 0; i < 9; ++i)
        Goal(HomePlayer(9), kHome, 1, 90 - i);
    for (int i = 0; i < 8; ++i)
        Goal(AwayPlayer(9), kAway, 1, 10 + i);
    CMatchReportScreen& report = Open(6);
    CScrollBar& bar = report.scrollBars[CMatchReportScreen::kHomeScorers];
    ASSERT_TRUE(bar.Created());
    EXPECT_EQ(bar.rect, CRectangulo(278, 175, 295, 344));
    // Range 9 with page 8 leaves 9 - 8 + 1 = 2 positions, 0 and 1.
    EXPECT_EQ((std::vector<long>{bar.range, bar.page, bar.step, bar.pageStep}), (std::vector<long>{9, 8, 1, 8}));
    EXPECT_FALSE(report.scrollBars[CMatchReportScreen::kAwayScorers].Created());
    EXPECT_EQ(report.homeScorerRows[0].minute, 82u);
    // The bar moved to its end shows the last eight.
    bar.SetPos(1);
    // The handler is called directly with the moved bar. At position 1, rows 0 to 7 take the
    // sorted goals 1 to 8, minutes 83 to 90.
    report.OnScroll(bar);
    EXPECT_EQ(report.homeScorerRows[0].minute, 83u);
    EXPECT_EQ(report.homeScorerRows[7].minute, 90u);
}

TEST_F(MatchReport, TheGroundCrowdWeatherAndGrassLines)
{
    struct Case {
        int snow, rain, pitch;
        const char* weather;
        const char* grass;
    };
    // The second case has both snow and rain at 100, and snow wins. Pitch 9 falls to the normal
    // grass text. The degree sign's literal is split before "C" because C is a hex digit and would
    // otherwise be read into the escape.
    const Case cases[] = {
        {0, 100, 3, "12\xB0" "C Rain", "Grass: dirty"},
        {100, 100, 4, "12\xB0" "C Snow", "Grass: snow"},
        {0, 0, 9, "12\xB0" "C Sun", "Grass: normal"},
    };
    for (const Case& c : cases) {
        match.snow = c.snow;
        match.rain = c.rain;
        match.pitch = c.pitch;
        CMatchReportScreen& report = Open(1);
        EXPECT_STREQ(report.spectators.GetText(), "30,000 spectators");
        EXPECT_STREQ(report.attendance.GetText(), "75% attendance");
        EXPECT_STREQ(report.weather.GetText(), c.weather);
        EXPECT_STREQ(report.grass.GetText(), c.grass);
        EXPECT_STREQ(report.phaseCaption.GetText(), "HALF TIME");
    }
}

TEST_F(MatchReport, TheShootOutWinnerShowsOnlyAtFullTime)
{
    match.played = true;
    match.decidingMatch = true;
    match.extraTimeAllowed = true;
    match.extraTimePlayed = true;
    match.shootoutTaken = true;
    // The goals are level, so the 3 to 4 in kicks decides and GetWinner gives 2, the away side.
    match.homeGoals = match.awayGoals = 1;
    match.shootoutHome = 3;
    match.shootoutAway = 4;
    ASSERT_EQ(match.GetWinner(), 2);
    CStr<256> name(away->name);
    EXPECT_STREQ(Open(6).shootout.GetText(), (std::string(name.Upper()) + "\nwin on penalties\n").c_str());
    EXPECT_FALSE(Open(5).shootout.Created());
    // The kicks' score stays set, so this shows that the flag, not the numbers, brings the line
    // up.
    match.shootoutTaken = false;
    EXPECT_FALSE(Open(6).shootout.Created());
}

TEST_F(MatchReport, TheButtonsByClubPhaseAndLeaguesAndWhatTheyEndWith)
{
    // Only the home club gets a human manager, which is why the away line-up and tactics buttons
    // must be missing in both phases.
    home->humanClub = homeClub.get();
    for (uint32_t phase : {1u, 6u}) {
        for (uint8_t full : {0, 1}) {
            optFullLeagues = full;
            CMatchReportScreen& report = Open(phase);
            EXPECT_EQ(report.homeLineUp.Created(), phase == 1) << phase;
            EXPECT_EQ(report.homeTactics.Created(), phase == 1) << phase;
            EXPECT_FALSE(report.awayLineUp.Created() || report.awayTactics.Created());
            EXPECT_TRUE(report.homeStatistics.Created() && report.awayStatistics.Created());
            EXPECT_EQ(report.euroResults.Created(), full == 1);
            if (full) {
                EXPECT_EQ(report.euroResults.Enabled(), phase == 6);
            }
        }
    }
    // The button is held as a pointer to member because each press opens a new screen, so no
    // button's address would last from one to the next.
    struct Press {
        CLabelButton CMatchReportScreen::*button;
        uint32_t result, param;
    };
    // Both statistics buttons end with 943; only the parameter, 1 for home and 2 for away, tells
    // the next screen which side was pressed.
    const Press presses[] = {{&CMatchReportScreen::homeLineUp, 923, 1}, {&CMatchReportScreen::homeTactics, 924, 1},
                             {&CMatchReportScreen::homeStatistics, 943, 1},
                             {&CMatchReportScreen::awayStatistics, 943, 2}};
    for (const Press& p : presses) {
        CMatchReportScreen& report = Open(1);
        EXPECT_EQ(RunWith(report, [&] { Click(report.*(p.button)); }), p.result);
        EXPECT_EQ(report.nextScreenParam, p.param);
    }
    CMatchReportScreen& report = Open(1);
    // A parameter left over from before is planted here, so the 0 below proves that continuing
    // clears it.
    report.SetNextScreenParam(2);
    EXPECT_EQ(RunWith(report, [&] { Click(report.continueButton); }), 915u);
    EXPECT_EQ(report.nextScreenParam, 0u);
}

// EURO RESULTS destroyed under its modal run: the run ends by the library's
// exception, and the screen is freed on the way out (a sanitized build's
// leak check fails the program otherwise).
TEST_F(MatchReport, EuroResultsClosedUnderItsRunIsFreed)
{
    // The button needs both this option, to exist, and phase 6, to be enabled.
    optFullLeagues = 1;
    CMatchReportScreen& report = Open(6);
    ASSERT_TRUE(report.euroResults.Created() && report.euroResults.Enabled());
    bool reached = false;
    bool thrown = false;
    RunScriptOver(report,
                  {[&](CPxlWindow& w) {
                      // The window must be another manager screen, not the report itself, or
                      // closing it would prove nothing about the nested run.
                      reached = &w != &report && dynamic_cast<CManagerScreen*>(&w) != nullptr;
                      w.Close();
                  }},
                  [&] {
                      // The exception is caught inside the script's own run, around the click that
                      // opened the nested screen. Another error code leaves thrown false and fails
                      // the test.
                      try {
                          Click(report.euroResults);
                      } catch (const CPxlException& e) {
                          thrown = e.code == kPxlErrorModalDestroyed;
                      }
                      return 0u;
                  });
    EXPECT_TRUE(reached);
    EXPECT_TRUE(thrown);
}

TEST_F(MatchReport, WithoutACurrentMatchThereIsNoReport)
{
    gCurrentMatch = nullptr;
    std::unique_ptr<CManagerScreen> report(CreateMatchReportScreen());
    EXPECT_FALSE(report->Setup(main, nullptr, 1));
    // The current match is restored first, so the second refusal can come only from the away team
    // being 0, not from the null pointer again.
    gCurrentMatch = &match;
    match.awayTeam = 0;
    std::unique_ptr<CManagerScreen> again(CreateMatchReportScreen());
    EXPECT_FALSE(again->Setup(main, nullptr, 1));
}

} // namespace
