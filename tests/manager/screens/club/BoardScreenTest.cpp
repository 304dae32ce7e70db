// The board of directors screen (944) of a sample-world club: its gauges,
// loans granted and repaid through the panel and the application dialog, and
// the two bonuses.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "manager/club/FinanceWeek.h"
#include "manager/club/HumanClub.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/TestCompetition.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "manager/screens/club/BoardScreen.h"
#include "manager/screens/club/ClubScreenFixture.h"

namespace {

using Step = std::function<void(CPxlWindow&)>;

// Each test prepares the club, opens the screen, then reads the outcome from the club, the manager
// and the screen's own controls. Modal parts run as a list of steps given to RunScript: a step
// gets the window running at that moment, so after Press on a loan slot the next step receives the
// dialog.
class BoardScreenTest : public ClubScreenFixture<CBoardScreen> {
protected:
    // The base SetUp must come first: it loads the world, sets club and sizes gHumanManagers to
    // the single entry fetched here. Level 3 fixes the loan limit at 82,000,000, and zero bonuses
    // give the bonus panel a known start.
    void SetUp() override
    {
        ClubScreenFixture::SetUp();
        club->clubLevel = 3;
        club->objectiveBonus = club->winBonus = 0;
        gWeekCounter = 0;
        manager = gHumanManagers.Get(0);
        ASSERT_NE(manager, nullptr);
        manager->name = "Ann Ledger";
    }

    // Returning a std::string makes EXPECT_EQ compare the characters, not the pointers.
    static std::string Text(const CPxlWindow& w) { return w.GetText(); }
    // The result is copied into the std::string before the local buffer goes out of scope.
    static std::string Mill(double amount)
    {
        char text[kFormatBufferSize];
        return FormatMoneyMill(text, amount);
    }
    // Gives a step its window as the dialog expected at that point of the script; the window must
    // really be of that type.
    template <class Dialog>
    static Dialog& As(CPxlWindow& w)
    {
        auto* d = dynamic_cast<Dialog*>(&w);
        EXPECT_NE(d, nullptr);
        return *d;
    }
    // The control is bound when the script is built but clicked only when the step runs, so it
    // must outlive the script. The window passed to the step is ignored.
    static Step Press(CPxlWindow& control)
    {
        return [&control](CPxlWindow&) { ClickMiddle(control); };
    }
    // A step on the message box: its text noted, then the button of the id.
    Step AnswerBox(uint32_t button)
    {
        // The texts are collected before the click, while the box is still up. In the objective
        // bonus test id 4 leaves the stored value alone and id 2 lets it be stored.
        return [this, button](CPxlWindow& box) {
            for (CPxlWindow* w = box.FirstChild(); w; w = w->NextWnd())
                if (w->GetWndType() != kWndButton)
                    boxes.push_back(w->GetText());
            CPxlWindow* pressed = box.WindowById(button);
            ASSERT_NE(pressed, nullptr);
            ClickMiddle(*pressed);
        };
    }
    // Goes last in a script: it ends the modal run of the window then on top, so that RunScript
    // can return to the checks.
    static Step End()
    {
        return [](CPxlWindow& w) { w.EndModal(1); };
    }

    // Not owned: it points to the entry in gHumanManagers, so it must not be used once that list
    // is cleared.
    CHumanManager* manager = nullptr;
    // Holds one entry per child of a box that is not a button, in the order the boxes were
    // answered.
    std::vector<std::string> boxes;
};

TEST_F(BoardScreenTest, FromTheFinancesTabTheBoardShowsTheManagerAndFreeSlots)
{
    FromTheMenu([&](CBoardScreen& s) {
        EXPECT_STREQ(s.helpPage, "ayuda\\junta_directiva.htm");
        EXPECT_EQ(Text(s.managerName), "Ann Ledger");
        for (const CToggleButton& slot : s.loansPanel.slots)
            EXPECT_EQ(Text(slot), "APPLY FOR");
        EXPECT_EQ(Text(s.bonusPanel.winText), Mill(0));
    });
}

TEST_F(BoardScreenTest, ALoanIsGrantedAtOnceAndCostsTheBoardsSupport)
{
    // Cash and the sample count are noted before the loan, so the checks below measure the change
    // and don't depend on the sample world's figures.
    const double cash = club->cash;
    const uint8_t samples = club->rating.counts[11];
    CBoardScreen& s = Open();
    RunScript(s, {
                     Press(s.loansPanel.slots[0]),
                     [&](CPxlWindow& w) {
                         auto& d = As<CLoanApplicationDialog>(w);
                         // The dialog opens at half the limit: 82,000,000 / 2 = 41,000,000. The
                         // term opens at its minimum of 1, which is why only the up arrow is
                         // enabled.
                         EXPECT_FLOAT_EQ(d.amount, 41000000.0f);
                         EXPECT_FLOAT_EQ(d.maximumAmount, 82000000.0f);
                         EXPECT_EQ(d.term, 1u);
                         EXPECT_EQ(d.maximumTerm, 2u);
                         EXPECT_EQ(Text(d.amountText), Mill(41000000.0));
                         EXPECT_TRUE(d.termUp.Enabled());
                         EXPECT_FALSE(d.termDown.Enabled());
                         ClickMiddle(d.ok);
                     },
                     // The dialog's CANCEL grants nothing.
                     Press(s.loansPanel.slots[1]),
                     [](CPxlWindow& w) { ClickMiddle(As<CLoanApplicationDialog>(w).cancel); },
                     End(),
                 });
    EXPECT_DOUBLE_EQ(club->cash - cash, 41000000.0);
    // Outside the career mode a term of 1 is stored as 52 weeks.
    EXPECT_EQ(club->GetLoanTermLeft(0), 52u);
    EXPECT_FLOAT_EQ(club->GetCurrentLoan(0), 41000000.0f);
    EXPECT_EQ(Text(s.loansPanel.slots[0]), "CANCEL");
    // The manager starts at 50, so one granted loan costs 7 points. The cancelled application for
    // slot 1 costs nothing more.
    EXPECT_EQ(manager->directorsConfidence, 43u);
    EXPECT_EQ(club->rating.counts[11], samples + 1);
    EXPECT_EQ(club->GetLoanTermLeft(1), 0u);
    EXPECT_EQ(Text(s.loansPanel.slots[1]), "APPLY FOR");
}

TEST_F(BoardScreenTest, TheLoanLimitFollowsTheClubLevelAndTheArrowsStopAtIt)
{
    struct Case {
        uint32_t level;
        float maximum;
    };
    // The limit falls as the level number rises and stays at 18,000,000 from level 8 on, hence the
    // equal results for 8 and 12.
    for (const Case& c : {Case{0, 250000000.0f}, Case{3, 82000000.0f}, Case{7, 20000000.0f}, Case{8, 18000000.0f},
                          Case{12, 18000000.0f}}) {
        club->clubLevel = c.level;
        CBoardScreen& s = Open();
        // The dialog is created straight on the screen with no modal run, so its arrows can be
        // clicked without a script.
        CLoanApplicationDialog d;
        ASSERT_TRUE(d.Create(&s, club, s.pictures));
        EXPECT_FLOAT_EQ(d.maximumAmount, c.maximum) << c.level;
        EXPECT_FLOAT_EQ(d.amount, c.maximum / 2) << c.level;
        if (c.level == 12) {
            // The amount starts at 9,000,000. Twelve clicks are enough to reach the limit of
            // 18,000,000, and the amount must stop there exactly.
            for (int i = 0; i < 12; ++i)
                ClickMiddle(d.amountUp);
            EXPECT_FLOAT_EQ(d.amount, 18000000.0f);
            EXPECT_FALSE(d.amountUp.Enabled());
            // Twenty clicks cover the 17,000,000 down to the floor. The amount stops at 1,000,000,
            // not at zero, and the up arrow is enabled again.
            for (int i = 0; i < 20; ++i)
                ClickMiddle(d.amountDown);
            EXPECT_FLOAT_EQ(d.amount, 1000000.0f);
            EXPECT_FALSE(d.amountDown.Enabled());
            EXPECT_TRUE(d.amountUp.Enabled());
        }
        // Closed before the next Open(), which deletes the screen this dialog was created on.
        d.Close();
    }
}

TEST_F(BoardScreenTest, InTheManagerCareerModeTermsAreWeeksToTheSeasonsEnd)
{
    // This option switches the dialog to terms counted in weeks. It is set before the dialogs are
    // created, since they take their limits in Create.
    optKeepDismissedManagers = 1;
    struct Case {
        uint32_t week, maximum, term;
    };
    // The maximum is 52 minus the week and the opening term is half of it, but at least 1: week 40
    // gives 12 and 6, week 0 gives 52 and 26. Week 51 gives 1 and 1, so both arrows are disabled.
    for (const Case& c : {Case{51, 1, 1}, Case{0, 52, 26}, Case{40, 12, 6}}) {
        gWeekCounter = c.week;
        CBoardScreen& s = Open();
        CLoanApplicationDialog d;
        ASSERT_TRUE(d.Create(&s, club, s.pictures));
        EXPECT_EQ(d.maximumTerm, c.maximum) << c.week;
        EXPECT_EQ(d.term, c.term) << c.week;
        EXPECT_EQ(d.termUp.Enabled(), c.term < c.maximum) << c.week;
        EXPECT_EQ(d.termDown.Enabled(), c.term > 1) << c.week;
        d.Close();
    }
    // The weeks are stored as they are.
    gWeekCounter = 0;
    CBoardScreen& s = Open();
    RunScript(s, {Press(s.loansPanel.slots[3]), [](CPxlWindow& w) { ClickMiddle(As<CLoanApplicationDialog>(w).ok); },
                  End()});
    EXPECT_EQ(club->GetLoanTermLeft(3), 26u);
}

TEST_F(BoardScreenTest, CancelRepaysTheLedgersPrincipalWithTwelvePercent)
{
    // The loan is entered before the screen opens, so the slot already reads CANCEL when first
    // shown.
    club->SetLoan(2, 30000000.0f);
    club->SetLoanTerm(2, 104);
    const double cash = club->cash;
    CBoardScreen& s = Open();
    EXPECT_EQ(Text(s.loansPanel.slots[2]), "CANCEL");
    ClickMiddle(s.loansPanel.slots[2]);
    // Repaying 30,000,000 costs 33,600,000, whatever term is left. The tolerance of 1 absorbs
    // floating-point rounding.
    EXPECT_NEAR(cash - club->cash, 1.12 * 30000000.0, 1.0);
    EXPECT_EQ(club->GetLoanTermLeft(2), 0u);
    EXPECT_FLOAT_EQ(club->GetCurrentLoan(2), 0.0f);
    EXPECT_EQ(Text(s.loansPanel.slots[2]), "APPLY FOR");
    // Unlike taking a loan, repaying one leaves the directors' confidence at 50.
    EXPECT_EQ(manager->directorsConfidence, 50u);
}

TEST_F(BoardScreenTest, TheWinBonusArrowsStopAtTheirLimitsAndOkStoresIt)
{
    struct Case {
        uint32_t bonus;
        bool up, down;
    };
    // 150,000,000 is the upper limit, so up is disabled. 999,999 is less than one step of
    // 1,000,000, so down is disabled. 5,000,000 lies between and allows both.
    for (const Case& c : {Case{150000000, false, true}, Case{999999, true, false}, Case{5000000, true, true}}) {
        club->winBonus = c.bonus;
        CBoardScreen& s = Open();
        EXPECT_EQ(s.bonusPanel.winUp.Enabled(), c.up) << c.bonus;
        EXPECT_EQ(s.bonusPanel.winDown.Enabled(), c.down) << c.bonus;
    }
    // 5,000,000 raised by two steps, then stored.
    CBoardScreen& s = Open();
    ClickMiddle(s.bonusPanel.winUp);
    ClickMiddle(s.bonusPanel.winUp);
    EXPECT_EQ(Text(s.bonusPanel.winText), Mill(7000000.0));
    // The arrows change only the panel's own figure; the club's bonus stays at 5,000,000 until OK
    // is clicked.
    EXPECT_EQ(club->winBonus, 5000000u);
    ClickMiddle(s.bonusPanel.winOk);
    EXPECT_EQ(club->winBonus, 7000000u);
}

TEST_F(BoardScreenTest, AnObjectiveBonusBelowAMillionShowsNoneAndOkAsksNothing)
{
    club->objectiveBonus = 999999;
    CBoardScreen& s = Open();
    EXPECT_EQ(Text(s.bonusPanel.objectiveText), Mill(0));
    EXPECT_FALSE(s.bonusPanel.objectiveDown.Enabled());
    RunScript(s, {Press(s.bonusPanel.objectiveOk),
                  [&](CPxlWindow& w) {
                      // No box: the screen itself runs.
                      EXPECT_EQ(&w, static_cast<CPxlWindow*>(&s));
                      w.EndModal(1);
                  }});
    // The panel shows zero for 999,999, but OK without a raise must not write that zero back to
    // the club.
    EXPECT_EQ(club->objectiveBonus, 999999u);
}

TEST_F(BoardScreenTest, ARaisedObjectiveBonusIsStoredOnlyAfterYes)
{
    club->objectiveBonus = 10000000;
    CBoardScreen& s = Open();
    CBoardBonusPanel& p = s.bonusPanel;
    RunScript(s, {
                     [&](CPxlWindow&) {
                         ClickMiddle(p.objectiveUp);
                         ClickMiddle(p.objectiveUp);
                         EXPECT_TRUE(p.objectiveDown.Enabled());
                         ClickMiddle(p.objectiveOk);
                     },
                     AnswerBox(4),
                     [&](CPxlWindow&) {
                         // Refusing keeps the stored 10,000,000, while the panel still shows the
                         // raised 12,000,000, so OK can be tried again without repeating the
                         // clicks.
                         EXPECT_EQ(club->objectiveBonus, 10000000u);
                         EXPECT_EQ(Text(p.objectiveText), Mill(12000000.0));
                         ClickMiddle(p.objectiveOk);
                     },
                     AnswerBox(2),
                     [&](CPxlWindow& w) {
                         EXPECT_EQ(club->objectiveBonus, 12000000u);
                         // The stored bonus is the lower bound of the arrows. Once 12,000,000 is
                         // stored, down is disabled and the click on it changes nothing.
                         EXPECT_FALSE(p.objectiveDown.Enabled());
                         ClickMiddle(p.objectiveDown);
                         EXPECT_EQ(p.objectiveBonus, 12000000u);
                         w.EndModal(1);
                     },
                 });
    const std::string asked = CBoardBonusPanel::kConfirmRaise;
    ASSERT_EQ(boxes.size(), 2u);
    // The box breaks the question into lines, so each line break is turned back into a space
    // before comparing. The loop takes copies and leaves boxes as recorded.
    for (std::string text : boxes) {
        for (char& c : text)
            if (c == '\n')
                c = ' ';
        EXPECT_EQ(text, asked);
    }
}

// A league whose objective texts the test gives.
class ObjectiveLeague : public CTestCompetition {
public:
    using CTestCompetition::CTestCompetition;
    // Band 1 has a fixed text and the other bands return the settable one, so the label reveals
    // which band was asked for.
    const char* GetBandText(int band) const override { return band == 1 ? "WIN THE LEAGUE" : texts; }
    const char* texts = "AVOID RELEGATION";
};

TEST_F(BoardScreenTest, TheObjectiveLabelIsTheLeaguesTextRecasedButForLevelOne)
{
    // Registered under kLeague, the id SetUp gave the club, so the label finds it. The pointer is
    // kept to change the text from case to case.
    auto* league = new ObjectiveLeague(kLeague, "League");
    registry.Adopt(league);
    char label[256];
    // Level 3 gets its text recased. Level 1 gets band 1's text in capitals, although the settable
    // text is empty. A null text at level 4 gives an empty label.
    const struct {
        uint32_t level;
        const char* text;
        const char* expected;
    } cases[] = {{3, "AVOID RELEGATION", "Avoid relegation"}, {1, "", "WIN THE LEAGUE"}, {4, nullptr, ""}};
    for (const auto& c : cases) {
        club->clubLevel = c.level;
        league->texts = c.text;
        ObjectiveLabel(*club, label, sizeof label);
        EXPECT_STREQ(label, c.expected) << c.level;
    }
    club->leagueId = 4242; // not registered
    ObjectiveLabel(*club, label, sizeof label);
    EXPECT_STREQ(label, "");
}

TEST_F(BoardScreenTest, AGaugeLightsOneSegmentPerTwoPointsAndHighlightsTheLast)
{
    CBoardScreen& s = Open();
    CBoardGauge& board = s.gauges[CBoardGauge::kBoardSupport];
    // The middle of segments 0, 1 and 49.
    const auto middle = [](int x, int y) { return std::pair{x + 4, y + 3}; };
    const auto [x0, y0] = middle(75, 4);
    const auto [x1, y1] = middle(85, 5);
    const auto [x49, y49] = middle(66, 5);
    // The gauge reads the confidence when it paints, so setting the value and painting again is
    // enough. Every paint keeps its own picture, so earlier ones can still be compared.
    const auto paint = [&](uint32_t value) {
        manager->directorsConfidence = value;
        return std::make_unique<Painted>(board);
    };
    // Half a pair lights nothing: 1 / 2 is 0 segments, 2 gives 1, 4 gives 2 and 100 gives all 50.
    auto none = paint(1);
    EXPECT_EQ(none->At(x0, y0), 0u);
    auto two = paint(2);
    auto four = paint(4);
    EXPECT_NE(two->At(x0, y0), 0u);
    EXPECT_EQ(two->At(x1, y1), 0u);
    // Value 2 draws segment 0 highlighted, as value 4 draws segment 1.
    EXPECT_EQ(two->At(x0, y0), four->At(x1, y1));
    EXPECT_NE(four->At(x0, y0), four->At(x1, y1));
    auto full = paint(100);
    EXPECT_EQ(full->At(x49, y49), two->At(x0, y0));
    // Beyond 100 the gauge stays full.
    auto over = paint(250);
    EXPECT_EQ(over->At(x49, y49), full->At(x49, y49));
    // 250 / 2 would be 125, so the count is capped at the 50 segments there are.
    EXPECT_EQ(CBoardGauge::LitSegments(250), 50);

    // Without a human manager only the labels are drawn.
    gHumanManagers.Clear();
    Painted labels(board);
    EXPECT_EQ(labels.At(x0, y0), 0u);
    // Counts the painted pixels in the middle of the gauge, which must still carry the labels
    // although segment 0 is dark.
    int lit = 0;
    for (int y = 36; y < 79; ++y)
        for (int x = 32; x < 129; ++x)
            lit += labels.At(x, y) != 0;
    EXPECT_GT(lit, 0);
}

TEST_F(BoardScreenTest, AGrantedLoanRepaintsTheBoardGaugeWithFewerSegments)
{
    CBoardScreen& s = Open();
    CBoardGauge& board = s.gauges[CBoardGauge::kBoardSupport];
    // At 50 the segments 0 to 24 are lit, at 43 only 0 to 20, so segment 22 goes dark.
    const auto [x, y] = std::pair{102 + 4, 144 + 3}; // segment 22: lit at 50, not at 43
    Painted before(board);
    EXPECT_NE(before.At(x, y), 0u);
    RunScript(s, {Press(s.loansPanel.slots[0]), [](CPxlWindow& w) { ClickMiddle(As<CLoanApplicationDialog>(w).ok); },
                  End()});
    Painted after(board);
    EXPECT_EQ(after.At(x, y), 0u);
}

} // namespace
