// The finance screen (929) of a sample-world club whose ledgers the tests
// write: its period selector reached from the manager menu, the balance
// chart, the income and the expense lists.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "manager/club/FinanceWeek.h"
#include "manager/club/HumanClub.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/TestCompetition.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "manager/screens/club/ClubScreenFixture.h"
#include "manager/screens/club/FinanceScreen.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

// The tests fill the club's weekly ledgers and then open the screen, whose current panel
// (overview, income or expenses) adds up the week or season chosen. The panel is held by a base
// pointer, so each test casts it to the kind it expects and checks the cast before reading any
// line.
class FinanceScreenTest : public ClubScreenFixture<CFinanceScreen> {
protected:
    void SetUp() override
    {
        ClubScreenFixture::SetUp();
        // Country 30 is the one for which the income list shows the English cup headings; a test
        // that needs another country sets it before opening the screen.
        club->leagueCountry = 30;
        // An empty date marks a week that was not opened. With all of them blank, a test dates
        // just the weeks it is about.
        for (uint32_t w = 0; w < kWeeksPerSeason; ++w)
            Ledger(w).date = CGameDate();
    }

    // The pointer is dereferenced unchecked, so the week must be one the club has a ledger for.
    CFinanceWeek& Ledger(uint32_t week) { return *club->GetFinanceWeek(week); }

    // The registry adopts the new competition, so a test must not delete it. The returned pointer
    // is for changing the teams later, as the income test does between its cases.
    CTestCompetition* Register(uint32_t id, const char* name, std::vector<uint16_t> teams = {})
    {
        auto* c = new CTestCompetition(id, name);
        c->teams = std::move(teams);
        registry.Adopt(c);
        return c;
    }

    static std::string Text(const CPxlWindow& w) { return w.GetText(); }
};

// Masked to the 24 colour bits, the form in which painted pixels are compared below.
uint32_t Rgb(int r, int g, int b) { return CColor(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)).Value() & 0xFFFFFF; }

TEST_F(FinanceScreenTest, TheArrowsStepBetweenWeekZeroAndTheCurrentWeekAndTheSeasonAddsAllLedgers)
{
    // Weeks count from 0 inside and from 1 on screen, so counter 10 reads as week 11.
    gWeekCounter = 10;
    float season = 0;
    for (uint32_t w = 0; w < kWeeksPerSeason; ++w) {
        Ledger(w).date = CGameDate(29, 8, 1999).AddDays(static_cast<int>(7 * w));
        // Week index w earns 1000 * (w + 1), so the number on the label is also the expected
        // amount in thousands.
        Ledger(w).merchandisingIncome = 1000.0f * static_cast<float>(w + 1);
        season += Ledger(w).merchandisingIncome;
    }
    // The same income stands at a different index in each panel's list.
    constexpr int kMerchandising = 7, kIncomeMerchandising = 23;
    FromTheMenu([&](CFinanceScreen& s) {
        EXPECT_EQ(Text(s.weekNumber), "CURRENT 11");
        EXPECT_FALSE(s.nextWeek.Enabled());
        EXPECT_TRUE(s.previousWeek.Enabled());
        EXPECT_EQ(s.lastWeek.Week(), 9);
        EXPECT_EQ(s.thisWeek.Week(), 10);
        EXPECT_FLOAT_EQ(s.thisWeek.income, 11000.0f);
        // Six steps back from index 10 lead to index 4, labelled 5. It starts 28 days after 29
        // August, on 26 September, and ends on 2 October.
        for (int i = 0; i < 6; ++i)
            Click(s.previousWeek);
        EXPECT_EQ(Text(s.weekNumber), "5");
        EXPECT_EQ(Text(s.periodText), "From 26-9-1999 to 2-10-1999");
        EXPECT_TRUE(s.nextWeek.Enabled());
        auto* overview = dynamic_cast<CFinanceOverviewPanel*>(s.panel);
        ASSERT_NE(overview, nullptr);
        EXPECT_FLOAT_EQ(overview->lines[kMerchandising].amount, 5000.0f);
        // The summaries keep the figures of the moment the screen opened.
        EXPECT_EQ(s.thisWeek.Week(), 10);

        // Another view shows the same week.
        Click(s.buttons[1]);
        // The pointer is read again because a change of view puts a panel of another class in
        // place; the overview pointer is not used after this.
        auto* income = dynamic_cast<CFinanceIncomePanel*>(s.panel);
        ASSERT_NE(income, nullptr);
        EXPECT_EQ(Text(s.viewTitle), "INCOME");
        EXPECT_FLOAT_EQ(income->lines[kIncomeMerchandising].amount, 5000.0f);

        // A change of period, unlike a change of view, keeps the panel, so the income pointer
        // stays good for the season and for the return to the week.
        Click(s.buttons[4]);
        EXPECT_EQ(Text(s.periodText), "SEASON 1999 - 00");
        // Over a season the week controls are gone altogether, not just disabled.
        EXPECT_FALSE(s.weekNumber.Created());
        EXPECT_FALSE(s.previousWeek.Created());
        EXPECT_FLOAT_EQ(income->lines[kIncomeMerchandising].amount, season);
        EXPECT_DOUBLE_EQ(income->total.amount, season);

        // Back to the week chosen before; at week 0 the arrow stops.
        Click(s.buttons[3]);
        EXPECT_EQ(Text(s.weekNumber), "5");
        // Four of the six clicks reach index 0 and the last two must have no effect.
        for (int i = 0; i < 6; ++i)
            Click(s.previousWeek);
        EXPECT_EQ(Text(s.weekNumber), "1");
        EXPECT_FALSE(s.previousWeek.Enabled());
        EXPECT_FLOAT_EQ(income->lines[kIncomeMerchandising].amount, 1000.0f);
    });
}

TEST_F(FinanceScreenTest, OnTheFirstWeekBothArrowsRestAndLastWeekShowsOnlyItsLabels)
{
    gWeekCounter = 0;
    Ledger(0).merchandisingIncome = 5000;
    CFinanceScreen& s = Open();
    EXPECT_EQ(Text(s.weekNumber), "CURRENT 1");
    EXPECT_FALSE(s.previousWeek.Enabled());
    EXPECT_FALSE(s.nextWeek.Enabled());
    // With the counter at 0 there is no week before it, and -1 says so.
    EXPECT_EQ(s.lastWeek.Week(), -1);
    EXPECT_FLOAT_EQ(s.thisWeek.income, 5000.0f);

    // Without a week neither amounts nor title are drawn, whatever they hold.
    Painted empty(s.lastWeek);
    // The amounts are filled in while the week stays -1, so any difference from the first picture
    // would mean they were drawn regardless.
    s.lastWeek.income = s.thisWeek.income;
    s.lastWeek.cash = 1e8;
    Painted filled(s.lastWeek);
    // The counter-check: with a real week the same amounts must show, or equal pictures above
    // would prove nothing.
    s.lastWeek.SetValue(0);
    Painted shown(s.lastWeek);
    int differs = 0, drawn = 0;
    for (int y = 0; y < s.lastWeek.Height(); ++y)
        for (int x = 0; x < s.lastWeek.Width(); ++x) {
            differs += filled.At(x, y) != empty.At(x, y);
            drawn += shown.At(x, y) != filled.At(x, y);
        }
    EXPECT_EQ(differs, 0);
    EXPECT_GT(drawn, 0);
}

TEST_F(FinanceScreenTest, TheChartDrawsEachOpenedWeeksChangeOnItsScale)
{
    gWeekCounter = 2;
    // The first bar has no earlier week to compare with and is measured from this sum: 130,000,000
    // - 100,000,000 = +30,000,000.
    club->cashCopy = 100000000.0f; // the money a club record starts with
    Ledger(0).date = CGameDate(29, 8, 1999);
    Ledger(0).balance = 130000000.0;
    Ledger(2).date = CGameDate(12, 9, 1999);
    // Week 1 has no date, so the change is taken from week 0: 82,500,000 - 130,000,000 =
    // -47,500,000. At 2,500,000 a unit that makes 19 units.
    Ledger(2).balance = 82500000.0;
    CFinanceScreen& s = Open();
    auto* overview = dynamic_cast<CFinanceOverviewPanel*>(s.panel);
    ASSERT_NE(overview, nullptr);
    Painted chart(*overview);
    EXPECT_EQ(overview->scaleLabels[0], "+250 K.");
    EXPECT_EQ(overview->scaleLabels[1], "-250 K.");
    const uint32_t light = Rgb(115, 146, 189), red = Rgb(173, 0, 0);
    // Week 0: +30,000,000 is 12 units.
    for (int x : {66, 72})
        for (int y : {309, 320})
            EXPECT_EQ(chart.At(x, y), light) << x << "," << y;
    // These three points lie just above, right of and below the bar, and so fix its size: rows 309
    // to 320 are its 12 units and columns 66 to 72 its width.
    EXPECT_NE(chart.At(66, 308), light);
    EXPECT_NE(chart.At(73, 315), light);
    EXPECT_NE(chart.At(66, 321), light);
    // Week 1 was never opened: no bar.
    for (int y = 305; y < 338; ++y)
        EXPECT_EQ(chart.At(78, y), 0u) << y;
    // Week 2: -47,500,000 is 19 units, past 18: a 16-pixel bar.
    for (int x : {84, 90})
        for (int y : {322, 337})
            EXPECT_EQ(chart.At(x, y), red) << x << "," << y;
    EXPECT_NE(chart.At(87, 338), red);
    EXPECT_NE(chart.At(91, 330), red);
    EXPECT_NE(chart.At(87, 321), red);

    // No change at all: no bars and no scale.
    Ledger(0).balance = 100000000.0;
    // Both balances now equal the starting sum, so each change is zero. The panel is painted again
    // without reopening the screen, which shows that it reads the ledgers as it draws.
    Ledger(2).balance = 100000000.0;
    Painted flat(*overview);
    EXPECT_TRUE(overview->scaleLabels[0].empty());
    // Each week has a slot of 9 pixels, so week 2 began at 66 + 2 * 9 = 84; this loop runs over 52
    // slots, above and below the axis.
    for (int x = 66; x < 66 + 9 * 52; ++x)
        for (int y : {306, 320, 322, 337})
            EXPECT_EQ(flat.At(x, y), 0u) << x << "," << y;
}

TEST_F(FinanceScreenTest, TheIncomeListNamesTheClubsCompetitionsAndAddsTheirMoney)
{
    Register(kLeague, "Premier");
    Register(3001, "English Cup");
    Register(3002, "English League Trophy");
    Register(4001, "Charity Shield");
    Register(5000, "Valdoria Trophy");
    CTestCompetition* valdoria = Register(5002, "Valdoria Cup");
    CFinanceWeek& w = Ledger(0);
    w.FindOrAddCompetition(kLeague)->tickets = 1000;
    w.FindOrAddCompetition(8000)->tickets = 7;
    w.FindOrAddCompetition(3001)->tickets = 100;
    // The two cups share a heading and a line, so their tickets add up to 100 + 20 = 120.
    w.FindOrAddCompetition(3002)->tickets = 20;
    w.FindOrAddCompetition(4001)->sponsorship = 44;
    w.FindOrAddCompetition(5002)->television = 55;
    w.FindOrAddCompetition(5000)->television = 66;
    w.FindOrAddCompetition(3003)->tickets = 9; // no line of this club shows it

    struct Case {
        bool inCup;
        uint8_t country;
        const char* cupHeading;
        const char* europeanHeading;
        const char* thirdLine;
        // The European amount tells which competition was picked: 55 was booked for 5002 and 66
        // for 5000.
        float european, cupTickets, supercupSponsorship;
    };
    const Case cases[] = {
        {true, 30, "ENGLISH CUP + ENGLISH LEAGUE TROPHY,", "VALDORIA CUP", "POINTS", 55, 120, 44},
        {false, 30, "ENGLISH CUP + ENGLISH LEAGUE TROPHY,", "VALDORIA TROPHY", "TELEVISION", 66, 120, 44},
        {false, 99, "", "VALDORIA TROPHY", "TELEVISION", 66, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.europeanHeading + std::string(" ") + std::to_string(c.country));
        // The competition lives through all cases, so the club entered by one case is taken out
        // before the next. Its presence here decides between Valdoria Cup and Valdoria Trophy.
        valdoria->teams.clear();
        if (c.inCup)
            valdoria->teams.push_back(static_cast<uint16_t>(kClub));
        club->leagueCountry = c.country;
        CFinanceScreen& s = Open();
        Click(s.buttons[1]);
        auto* income = dynamic_cast<CFinanceIncomePanel*>(s.panel);
        ASSERT_NE(income, nullptr);
        EXPECT_EQ(Text(income->headings[1]), c.cupHeading);
        EXPECT_EQ(Text(income->headings[2]), c.country == 30 ? "CHARITY SHIELD" : "");
        EXPECT_EQ(Text(income->headings[4]), c.europeanHeading);
        EXPECT_EQ(Text(income->lines[8]), c.thirdLine);
        EXPECT_FLOAT_EQ(income->lines[8].amount, c.european);
        EXPECT_FLOAT_EQ(income->lines[0].amount, 1007);
        EXPECT_FLOAT_EQ(income->lines[3].amount, c.cupTickets);
        EXPECT_FLOAT_EQ(income->lines[10].amount, c.supercupSponsorship);
        // The total is held against the ledger's own sum and not against the visible lines,
        // because some of the money has no line, such as the cup tickets for country 99.
        EXPECT_DOUBLE_EQ(income->total.amount, w.GetTotalIncome());
    }
}

TEST_F(FinanceScreenTest, TheExpenseListNamesWhatItCanAndCountsTheRest)
{
    const CTeam* other = gTeamTable.FindById(kOther);
    const CPlayer* bought = other->squad.items[0];
    struct Case {
        // Each case writes into a ledger that was just cleared, so it sets nothing but the fields
        // its line depends on.
        std::function<void(CFinanceWeek&)> write;
        int line;
        std::string text;
        float amount;
    };
    const Case cases[] = {
        {[&](CFinanceWeek& w) {
             w.transferFeesPaid = 3e6f;
             // With a count of one the line gives the player's name, looked up by the id below;
             // with two, as in the next case, it gives the number.
             w.counters[kCountTransferFeesPaid] = 1;
             w.lastPlayerBought = static_cast<uint16_t>(bought->id);
         },
         0, bought->firstName, 3e6f},
        {[](CFinanceWeek& w) {
             w.transferFeesPaid = 5e6f;
             w.counters[kCountTransferFeesPaid] = 2;
         },
         0, "2 players", 5e6f},
        {[](CFinanceWeek& w) {
             w.incentive = 1e5f;
             w.counters[kCountIncentive] = 1;
             // The home side comes first in the text, so the order of these two ids matters.
             w.incentiveHome = kClub;
             w.incentiveAway = kOther;
         },
         6, std::string(gTeamTable.FindById(kClub)->name) + " - " + other->name, 1e5f},
        {[](CFinanceWeek& w) {
             w.fines = 2e5f;
             w.counters[kCountFines] = 1;
             w.fineKinds = 1;
         },
         18, "Floodlights", 2e5f},
        {[](CFinanceWeek& w) {
             w.fines = 3e5f;
             w.counters[kCountFines] = 1;
             // The count is still one, but this value gives no single name to show, so the text
             // stays empty while the amount is listed.
             w.fineKinds = 3;
         },
         18, "", 3e5f},
        {[](CFinanceWeek& w) { w.salaryRefunds = 4e4f; }, 3, "(INSURANCE PAYOUTS)", -4e4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Without this the counters of one case would carry over and change the text of the next.
        Ledger(0).Clear();
        c.write(Ledger(0));
        CFinanceScreen& s = Open();
        Click(s.buttons[2]);
        auto* expenses = dynamic_cast<CFinanceExpensePanel*>(s.panel);
        ASSERT_NE(expenses, nullptr);
        EXPECT_EQ(Text(expenses->lines[c.line]), c.text);
        EXPECT_FLOAT_EQ(expenses->lines[c.line].amount, c.amount);
        // This line reads the same in each case, whatever the case wrote.
        EXPECT_EQ(Text(expenses->lines[20]), "2");
    }
}

TEST_F(FinanceScreenTest, OverTheSeasonEachWeekThatPaidBonusesCountsOnce)
{
    // No counter is written: the season's count of 2 comes from two weeks with an amount, which
    // add up to 1,000 + 2,000.
    Ledger(10).playerBonuses = 1000;
    Ledger(20).playerBonuses = 2000;
    Ledger(10).cateringExpenses = 30;
    Ledger(40).cateringExpenses = 12;
    CFinanceScreen& s = Open();
    Click(s.buttons[2]);
    // The expense view is chosen first and the season second; the panel is then fetched once both
    // are set.
    Click(s.buttons[4]);
    auto* expenses = dynamic_cast<CFinanceExpensePanel*>(s.panel);
    ASSERT_NE(expenses, nullptr);
    EXPECT_EQ(Text(expenses->lines[5]), "2 bonuses");
    EXPECT_FLOAT_EQ(expenses->lines[5].amount, 3000);
    EXPECT_FLOAT_EQ(expenses->lines[27].amount, 42);
    // The accent is a single byte, written as an escape to keep the source plain ASCII. The space
    // after it ends the escape.
    EXPECT_EQ(Text(expenses->lines[2]), "Players\xB4 Wage");
}

TEST_F(FinanceScreenTest, AClubWithoutAHumanClubHasNoFinanceScreen)
{
    CTeam* other = gTeamTable.FindById(kOther);
    ScreenCreator create = FindScreenCreator(CFinanceScreen::kScreenId);
    ASSERT_NE(create, nullptr);
    // The cast gives both list elements the type CTeam*, without which the loop's list would have
    // no single type.
    for (CTeam* team : {other, static_cast<CTeam*>(nullptr)}) {
        CManagerScreen* made = create();
        // The screen belongs to the test even when Setup refuses it. EXPECT is used because ASSERT
        // would return before the delete.
        EXPECT_FALSE(made->Setup(main, team, 0));
        delete made;
    }
}

} // namespace
