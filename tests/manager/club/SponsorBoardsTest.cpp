#include <gtest/gtest.h>

#include "manager/club/SponsorBoards.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "platform/Random.h"
#include "tests/manager/club/ClubFixture.h"
#include "tests/manager/competitions/engine/TestCompetition.h"

namespace {

// Returns the same settable status for whatever team is asked about, so a test moves the club in
// the table by writing one field.
class StatusLeague : public CTestCompetition {
public:
    using CTestCompetition::CTestCompetition;
    int status = 1;
    int GetTeamStatus(uint16_t) override { return status; }
};

class Boards : public ::testing::Test, public HumanTeamFixture {
protected:
    StatusLeague* league = new StatusLeague(1003, "League");
    CSponsorBoards boards;
    Boards()
    {
        // Twenty teams mean 19 home matches in a league season, the number the last test plays.
        league->teams.assign(20, 0);
        gRegistry->Adopt(league);
        team.leagueId = 1003;
        team.clubLevel = 0;
    }
    ~Boards() override
    {
        // The global may still point at the league, so it is reset before the registry that
        // adopted the league is emptied.
        gCurrentCompetition = nullptr;
        gRegistry->Clear();
    }
    // A generator state whose draws give an offer of this length and board count.
    static uint32_t StateFor(uint32_t duration, uint32_t count)
    {
        // Tries seeds from 1 upwards and repeats the draws in the order slot, duration, boards.
        // The loop has no other exit, so the request must be reachable: duration 4 to 13 and 1 to
        // 6 boards.
        for (uint32_t s = 1;; ++s) {
            plat::SetRandState(s);
            plat::Rand(); // the slot
            const uint32_t d = static_cast<uint32_t>(plat::Rand() % 10 + 4);
            const uint32_t b = static_cast<uint32_t>(plat::Rand() % 6 + 1);
            if (d == duration && b == count)
                return s;
        }
    }
    CSponsorBoardDeal* AddOffer(uint32_t side, uint32_t duration, uint32_t count)
    {
        plat::SetRandState(StateFor(duration, count));
        boards.AddOffer(side, team);
        // Takes the last deal as the new one, so the call above must really have added an offer.
        return boards.deals.items[boards.deals.count - 1];
    }
};

} // namespace

TEST_F(Boards, OfferPriceFollowsPlaceLevelSideAndTelevision)
{
    struct Case {
        uint32_t side;
        bool television;
        uint32_t total;
    };
    // v = 68,538 on a short side; 3v - v/2 on a long side and again with a deal.
    const Case cases[] = {
        {0, false, (68538 - 68538 * 12 / 100) * 24},
        {1, false, (171345 - 171345 * 12 / 100) * 24},
        {2, true, (171345 - 171345 * 12 / 100) * 24},
        {3, true, (428363 - 428363 * 12 / 100) * 24},
    };
    for (const Case& c : cases) {
        delete club().tvDeal;
        club().tvDeal = c.television ? new CTvDeal : nullptr;
        const CSponsorBoardDeal* offer = AddOffer(c.side, 4, 6);
        EXPECT_EQ(offer->totalAmount, c.total) << c.side;
        EXPECT_EQ(offer->side, c.side);
        EXPECT_EQ(offer->accepted, 0);
    }
    // In whole numbers 68,538 * 12 / 100 is 8,224, which leaves 60,314; times 4 matches and 6
    // boards that is 1,447,536.
    EXPECT_EQ(boards.deals.items[0]->totalAmount, 1447536u);
}

TEST_F(Boards, AcceptedDealPaysEveryMatchUntilItRunsOut)
{
    CSponsorBoardDeal* offer = AddOffer(0, 4, 6);
    offer->SetAccepted(true);
    EXPECT_EQ(boards.BoardsInUse(0), 6u);
    EXPECT_EQ(boards.FreeBoards(0), 0u);
    EXPECT_EQ(boards.UsedPercent(0), 100u);
    EXPECT_EQ(boards.GetDeal(1, 0), offer);
    EXPECT_EQ(boards.GetOffer(1, 0), nullptr);
    EXPECT_EQ(boards.CountDeals(0), 1u);
    EXPECT_EQ(boards.CountOffers(0), 0u);
    EXPECT_EQ(boards.CountDeals(1), 0u);
    uint32_t paid = 0;
    league->status = 30; // past the table's bottom: no new offers
    for (int m = 0; m < 6; ++m) {
        // Income is read before the match is counted off. The deal lasts four matches at 361,884
        // each, so the two extra rounds show that nothing more is paid.
        paid += boards.GetMatchIncome();
        boards.AfterHomeMatch(team);
    }
    EXPECT_EQ(paid, 1447536u);
    EXPECT_EQ(boards.deals.count, 0);
}

TEST_F(Boards, AFullSideGetsNoNewOffers)
{
    for (int i = 0; i < 8; ++i)
        AddOffer(1, 13, 1);
    ASSERT_EQ(boards.CountOffers(1), 8u);
    plat::SRand(3);
    boards.AfterHomeMatch(team);
    EXPECT_EQ(boards.CountOffers(1), 8u); // each lost a match, none added
    EXPECT_EQ(boards.GetOffer(1, 1)->matchesLeft, 12u);
    // Slots of a side's offers differ.
    bool seen[kBoardOfferSlots] = {};
    for (uint32_t n = 1; n <= 8; ++n) {
        const uint8_t slot = boards.GetOffer(n, 1)->slot;
        EXPECT_FALSE(seen[slot]);
        seen[slot] = true;
    }
}

TEST_F(Boards, AfterTheLastLeagueHomeMatchNewOffersVanish)
{
    // Makes the matches below count as league home matches.
    gCurrentCompetition = league;
    league->status = 30; // past the table's bottom: no offers after the matches
    for (int m = 0; m < 19; ++m)
        boards.AfterHomeMatch(team);
    EXPECT_EQ(boards.leagueHomeMatches, 19u);
    EXPECT_EQ(boards.maxDuration, 0u);
    boards.AddOffer(0, team);
    boards.AddOffer(1, team);
    EXPECT_EQ(boards.deals.count, 0);
    boards.AfterHomeMatch(team); // a further match never wraps the count
    EXPECT_EQ(boards.maxDuration, 0u);
}
