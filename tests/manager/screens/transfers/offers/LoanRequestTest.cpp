// LOAN PLAYER on the card: the limits in their order, the weeks asked of an
// English club in the loan dialog, and what the request records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manager/club/Contract.h"
#include "manager/screens/transfers/CardFixture.h"
#include "manager/screens/transfers/offers/LoanRequest.h"
#include "manager/screens/transfers/player_card/PlayerInfoScreen.h"

namespace {

// Checks the loan request on two levels: CheckLoanRequest is called directly for its refusals, and
// the card is run through scripted clicks to see what reaches the player's approach fields. The
// fixture starts from a player without an approach, in a squad whose contracts name their own
// club. AskLoan picks the menu item, runs the test's steps on whatever opens, and returns the
// card's end code with the texts of the boxes. In these tests 900 comes with a recorded request
// and 1 with a card that was still open. Country 99 counts as foreign because SetUp gives the
// league the same number.
constexpr uint8_t kForeign = 99;

class LoanRequestTest : public CardFixture {
protected:
    static constexpr uint32_t kHolder = 303;
    static constexpr uint32_t kLinked = 304;

    void SetUp() override
    {
        CardFixture::SetUp();
        holder = gTeamTable.FindById(kHolder);
        ASSERT_NE(holder, nullptr);
        // The tests open their threads on items[1] to items[4], so the wanted player himself takes
        // up none of them.
        wanted = holder->squad.items[0];
        for (int i = 0; i < holder->squad.count; ++i)
            holder->squad.items[i]->contract.teamId = static_cast<uint16_t>(kHolder);
        wanted->approachTeam = 0;
        wanted->approachValue = 0;
        wanted->approachFlags = 0;
        wanted->nationality = 30;
        wanted->secondNationality = 0;
        // Leaves the manager's squad without foreigners, so a test that wants some has to place
        // them itself.
        for (int i = 0; i < club->squad.count; ++i)
            if (Own(i)->nationality == kForeign)
                Own(i)->nationality = 30;
        // Country 30 brings up the weeks dialog; the tests that expect no dialog write 1 here or
        // in the linked club.
        club->leagueCountry = 30;
        league->foreignCountry = kForeign;
    }
    void TearDown() override
    {
        // Threads belong to the club and not to the test, so occupied slots are closed before the
        // base class takes its set-up down.
        for (uint32_t slot = 0; slot < 4; ++slot)
            if (club->GetThreadPlayer(slot))
                club->CloseThreadSlot(slot);
        club->rivalId = 0;
        CardFixture::TearDown();
    }

    // The card of the wanted player, LOAN PLAYER chosen from MARKET, then
    // the steps on what opens; the card's end (1 when it stayed open) and
    // the texts of the boxes shown.
    struct Request {
        uint32_t end = 0;
        std::vector<std::string> boxes;
    };
    // The script has the menu step, then the caller's steps, then two closing steps. The first
    // notes and ends a box that is still open, the second ends the card with 1. A request that
    // ends the card by itself therefore shows up as a different end code.
    Request AskLoan(std::vector<std::function<void(CPxlWindow&)>> steps = {}, uint8_t forLinked = 0)
    {
        Request r;
        CPlayerInfoScreen* card = OpenCard<CPlayerInfoScreen>(wanted, 0, 0);
        EXPECT_NE(card, nullptr);
        if (!card)
            return r;
        // Written after the card is open and before the menu click, so the request sees the value
        // passed in, whatever was there before.
        gPlayerInfoHandOver.flags[2] = forLinked;
        // The steps hold references to locals of this function, which is sound because RunScript
        // returns before they go out of scope.
        std::vector<std::function<void(CPxlWindow&)>> all = {[&](CPxlWindow&) {
            Click(card->marketMenu);
            for (int i = 0; i < card->marketMenu.ItemCount(); ++i)
                if (card->marketMenu.Item(i)->itemId == kItemLoanPlayer)
                    Click(*card->marketMenu.Item(i));
        }};
        for (auto& s : steps)
            all.push_back(s);
        all.push_back([&](CPxlWindow& modal) {
            if (&modal != card) {
                r.boxes.push_back(BoxText(modal));
                modal.EndModal(1);
            }
        });
        all.push_back([&](CPxlWindow& modal) {
            if (&modal == card)
                card->EndModal(1);
        });
        r.end = RunScript(*card, all);
        return r;
    }
    static CLoanDialog& Dialog(CPxlWindow& modal)
    {
        auto* dialog = dynamic_cast<CLoanDialog*>(&modal);
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }

    CTeam* holder = nullptr;
    CPlayer* wanted = nullptr;
};

// Each refused row also breaks the limits checked after its own, so the text returned proves the
// order. The first row stays one below each limit: 3 threads, 3 loaned in, 1 foreigner where 2 may
// play.
TEST_F(LoanRequestTest, TheLimitsInTheOrderOfTheirMessages)
{
    const char* const threads = "The Directors will only let you make 4 offers\nto sign a player.";
    const char* const loans = "You cannot loan any more players this season.";
    const char* const none = "You are unable to have foreign players in the squad.";
    const char* const full = "There is no room available for more foreigners in the squad.";
    struct Case {
        const char* what;
        int threads, loanedIn;
        bool foreign;
        int limit, foreigners;
        const char* refusal;
    };
    const Case cases[] = {
        {"free", 3, 3, true, 2, 1, nullptr},
        {"four threads, and every other limit broken", 4, 4, true, 0, 0, threads},
        {"four loaned in", 3, 4, true, 0, 0, loans},
        {"a foreigner where none may play", 0, 0, true, 0, 0, none},
        {"a foreigner at the limit", 0, 0, true, 2, 2, full},
        {"a national at the limit", 0, 0, false, 2, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The club is shared by the rows, so the threads of the row before must go first: the
        // first row leaves 3 open and the second needs exactly 4.
        for (uint32_t slot = 0; slot < 4; ++slot)
            if (club->GetThreadPlayer(slot))
                club->CloseThreadSlot(slot);
        for (int t = 0; t < c.threads; ++t)
            club->OpenThread(holder->squad.items[t + 1]->id, 0);
        for (int i = 0; i < club->squad.count; ++i) {
            // A squad player whose contract names another club counts as loaned in. With loanedIn
            // 4, players 0 to 3 carry the holder's id.
            Own(i)->contract.teamId = static_cast<uint16_t>(i < c.loanedIn ? kHolder : kClub);
            // Foreigners start at index 10, clear of the loaned players at the front; with
            // foreigners 2 they are players 10 and 11.
            Own(i)->nationality = i >= 10 && i < 10 + c.foreigners ? kForeign : 30;
            Own(i)->secondNationality = 0;
        }
        wanted->nationality = c.foreign ? kForeign : 30;
        league->limit = c.limit;
        const CLoanCheck check = CheckLoanRequest(*wanted, *club, false);
        EXPECT_EQ(check.checked, club);
        if (c.refusal)
            EXPECT_STREQ(check.refusal, c.refusal);
        else
            EXPECT_EQ(check.refusal, nullptr);
    }
    // A second nationality that is not foreign does not help.
    wanted->nationality = kForeign;
    // Builds on what the last row left, 2 foreigners at a limit of 2, so only the wanted player's
    // nationalities differ from the accepted case.
    wanted->secondNationality = 30;
    EXPECT_STREQ(CheckLoanRequest(*wanted, *club, false).refusal, full);
}

TEST_F(LoanRequestTest, ForTheLinkedClubItsLimitsAreCheckedAndThePlayerGoesThere)
{
    CTeam* linked = gTeamTable.FindById(kLinked);
    ASSERT_NE(linked, nullptr);
    club->rivalId = static_cast<uint16_t>(kLinked);
    for (int i = 0; i < linked->squad.count; ++i)
        linked->squad.items[i]->contract.teamId = static_cast<uint16_t>(i < 4 ? kHolder : kLinked);
    const CLoanCheck check = CheckLoanRequest(*wanted, *club, true);
    EXPECT_EQ(check.checked, linked);
    EXPECT_STREQ(check.refusal, "You cannot loan any more players this season.");

    // With room there, a club of another rules country records the request
    // without a dialog, flagged for the linked club.
    for (int i = 0; i < linked->squad.count; ++i)
        linked->squad.items[i]->contract.teamId = static_cast<uint16_t>(kLinked);
    // The manager's club keeps country 30, so the missing dialog shows that the linked club's
    // country decides here.
    linked->leagueCountry = 1;
    const Request r = AskLoan({}, 1);
    EXPECT_EQ(r.end, 900u);
    EXPECT_TRUE(r.boxes.empty());
    // The approach still names the manager's club; where the player is to go is carried by the
    // flag alone.
    EXPECT_EQ(wanted->approachTeam, kClub);
    EXPECT_EQ(wanted->approachValue, kNoLoanWeeks);
    EXPECT_EQ(wanted->approachFlags, kApproachToRival);
}

TEST_F(LoanRequestTest, TheDirectorsBoxEndsTheRequestAndTheCardStays)
{
    for (int t = 0; t < 4; ++t)
        club->OpenThread(holder->squad.items[t + 1]->id, 0);
    const Request r = AskLoan();
    EXPECT_EQ(r.end, 1u);
    // Fatal on purpose, since boxes[0] is read next. BoxText gives a space where the refusal
    // itself has a line break.
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0], "The Directors will only let you make 4 offers to sign a player.");
    EXPECT_EQ(wanted->approachTeam, 0u);
}

TEST_F(LoanRequestTest, AClubOfAnotherRulesCountryRecords255WeeksWithoutADialog)
{
    club->leagueCountry = 1;
    const Request r = AskLoan();
    EXPECT_EQ(r.end, 900u);
    EXPECT_TRUE(r.boxes.empty());
    EXPECT_EQ(wanted->approachTeam, kClub);
    EXPECT_EQ(wanted->approachValue, 255);
    EXPECT_EQ(wanted->approachFlags, 0);
}

TEST_F(LoanRequestTest, AnEnglishClubChoosesFourToTwelveWeeks)
{
    // OK untouched: four weeks.
    Request r = AskLoan({[](CPxlWindow& modal) {
        CLoanDialog& d = Dialog(modal);
        EXPECT_STREQ(d.weeksLabel.GetText(), "4");
        Click(d.okButton);
    }});
    EXPECT_EQ(r.end, 900u);
    EXPECT_EQ(wanted->approachTeam, kClub);
    EXPECT_EQ(wanted->approachValue, 4);

    // The arrows stop at 4 and at 12.
    wanted->approachTeam = 0;
    std::vector<std::string> shown;
    r = AskLoan({[&](CPxlWindow& modal) {
        CLoanDialog& d = Dialog(modal);
        // At 4 the first click has no effect. Ten clicks up would reach 14 but stop at 12, and two
        // down and one up then give 11.
        Click(d.fewerArrow);
        shown.push_back(d.weeksLabel.GetText());
        for (int i = 0; i < 10; ++i)
            Click(d.moreArrow);
        shown.push_back(d.weeksLabel.GetText());
        Click(d.fewerArrow);
        Click(d.fewerArrow);
        Click(d.moreArrow);
        shown.push_back(d.weeksLabel.GetText());
        Click(d.okButton);
    }});
    EXPECT_EQ(shown, (std::vector<std::string>{"4", "12", "11"}));
    EXPECT_EQ(wanted->approachValue, 11);

    // CANCEL records nothing, shows nothing, and the card stays.
    wanted->approachTeam = 0;
    wanted->approachValue = 0;
    r = AskLoan({[](CPxlWindow& modal) { Click(Dialog(modal).cancelButton); }});
    EXPECT_EQ(r.end, 1u);
    EXPECT_TRUE(r.boxes.empty());
    // Both fields were zeroed before the dialog opened, so zeros here mean that CANCEL wrote
    // neither.
    EXPECT_EQ(wanted->approachTeam, 0u);
    EXPECT_EQ(wanted->approachValue, 0);
}

} // namespace
