/*
 * Checks a club's television deals from the drawn offer to the money booked. Offers are made from
 * chosen generator states, so each expected amount follows from known draws. Payments are then
 * asked for against the global current match and competition, which the fixtures set up and clear
 * again. The last tests run the whole path through a managed club: offers listed at a match, one
 * chosen, its rights paid and home matches booked. Deal fields are in millions, while payments are
 * in single units.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "manager/club/TvDeal.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Format.h"
#include "platform/Random.h"
#include "tests/manager/club/ClubFixture.h"
#include "tests/manager/competitions/engine/TestCompetition.h"

namespace {

// A generator state whose first two draws give the offer's r and length.
uint32_t StateFor(uint32_t r, uint32_t length)
{
    // Tries states from 1 upward until the draws fit. It ends only for r from 0 to 5 and length
    // from 1 to 5, as no draw gives other values. The two draws must stay in the order in which
    // MakeOffer takes them.
    for (uint32_t s = 1;; ++s) {
        plat::SetRandState(s);
        const uint32_t a = RandomBelow(6);
        const uint32_t b = RandomBelow(5) + 1;
        if (a == r && b == length)
            return s;
    }
}

CTvDeal Offer(uint32_t level, uint32_t r, uint32_t length, uint32_t country = 36, bool international = false)
{
    // The search has already used up the draws of the state it found, so the state is set again
    // before the offer is made.
    plat::SetRandState(StateFor(r, length));
    CTvDeal deal;
    deal.MakeOffer(level, country, international);
    return deal;
}

// A competition that answers positions from a table.
class PositionCompetition : public CTestCompetition {
public:
    using CTestCompetition::CTestCompetition;
    // Places count from 0, so a fresh table puts every club below 100 first. A club numbered 100
    // or more has no place, shown by -1.
    int positions[100] = {};
    int GetTeamPosition(uint16_t team) override { return team < 100 ? positions[team] : -1; }
    int GetTeamStatus(uint16_t team) override { return GetTeamPosition(team); }
};

class TvMatch : public ::testing::Test {
protected:
    PositionCompetition* competition = nullptr;
    CMatchRecord match;
    // Makes a new competition current and sets club 7 at home to club 8. The match record is
    // reused, so context bits set earlier in a test stay set.
    void Play(uint32_t competitionId, bool league)
    {
        gRegistry->Clear();
        competition = new PositionCompetition(competitionId, "Cup");
        competition->type.isLeague = league ? 1 : 0;
        gRegistry->Adopt(competition);
        gCurrentCompetition = competition;
        match.homeTeam = 7;
        match.awayTeam = 8;
        match.venue = 7;
        gCurrentMatch = &match;
    }
    ~TvMatch() override
    {
        // Both globals are cleared before the competition and the match record they point to go
        // away.
        gCurrentCompetition = nullptr;
        gCurrentMatch = nullptr;
        gRegistry->Clear();
    }
};

} // namespace

TEST(TvOffer, RightsFollowClassDrawAndLength)
{
    struct Case {
        uint32_t level, r, length, rights;
    };
    // The last case is a level that gets no deal: rights and length come out as 0 although the
    // draws ask for two years.
    const Case cases[] = {
        {0, 5, 1, 1000}, {2, 0, 5, 356}, {1, 4, 3, 587}, {4, 5, 5, 160}, {6, 2, 1, 73}, {7, 3, 2, 0},
    };
    for (const Case& c : cases) {
        const CTvDeal d = Offer(c.level, c.r, c.length);
        EXPECT_EQ(d.rights, c.rights) << c.level << " r" << c.r << " d" << c.length;
        EXPECT_EQ(d.yearsLeft, d.length);
    }
    const CTvDeal none = Offer(7, 3, 2);
    EXPECT_EQ(none.length, 0);
    EXPECT_EQ(none.cupMatchBonus, 0u);
}

TEST(TvOffer, BonusesFollowTheDraw)
{
    const CTvDeal even = Offer(0, 0, 2, 36, true);
    EXPECT_EQ(even.europeanBonus, 50u);
    EXPECT_EQ(even.topFiveBonus, 30u);
    EXPECT_EQ(even.topFiveCondition, 5);
    EXPECT_EQ(even.cupFirstMatchBonus, 40u);
    EXPECT_EQ(even.cupRise, 10u);
    const CTvDeal odd = Offer(1, 3, 2, 36, true);
    EXPECT_EQ(odd.europeanBonus, 0u);
    EXPECT_EQ(odd.topFiveBonus, 0u);
    EXPECT_EQ(odd.cupFirstMatchBonus, 40u);
    EXPECT_EQ(odd.cupRise, 0u);
    const CTvDeal level2 = Offer(2, 4, 2, 36, true);
    EXPECT_EQ(level2.topFiveCondition, 255);
    EXPECT_EQ(level2.europeanBonus, 26u);
    EXPECT_EQ(level2.cupMatchBonus, 0u);
}

TEST(TvOffer, SpanishAndEnglishOffersCarryNoPlayOffBonus)
{
    for (uint32_t r = 0; r < 6; ++r)
        for (uint32_t level : {3u, 4u}) {
            for (uint32_t country : {22u, 30u})
                EXPECT_EQ(Offer(level, r, 3, country).playOffBonus, 0u) << level << " " << r << " " << country;
            // Level 3 gets the bonus on the even draws 0, 2 and 4, level 4 on draw 0 alone. With r
            // = 4 that is 40 for level 3 and 0 for level 4.
            const uint32_t expected = (level == 3 ? r % 2 == 0 : r == 0) ? 40 : 0;
            EXPECT_EQ(Offer(level, r, 3, 36).playOffBonus, expected) << level << " " << r;
        }
}

TEST_F(TvMatch, HomeCupMatchesPayARisingBonus)
{
    Play(3001, false);
    CTvDeal deal = Offer(2, 1, 1);
    ASSERT_EQ(deal.cupRise, 10u);
    // Each call counts as one more cup match: the first pays 30 million and each later one 10
    // million more. The same deal pays nothing in competition 3002, so being a cup is not enough.
    for (double expected : {30e6, 40e6, 50e6})
        EXPECT_EQ(deal.MatchPayment(7), expected);
    Play(3002, false);
    EXPECT_EQ(deal.MatchPayment(7), 0.0);
}

TEST_F(TvMatch, TopFiveBonusNeedsTheClubWithinTheCondition)
{
    Play(1000, true);
    CTvDeal deal;
    deal.topFiveBonus = 20;
    deal.topFiveCondition = 10;
    deal.playOffBonus = 40;
    // The opponent's place 3 is within the top five. The club's own place must be below the
    // condition: 9 is under 10 and pays 20 million, 10 is not and pays nothing.
    competition->positions[8] = 3;
    competition->positions[7] = 9;
    EXPECT_EQ(deal.MatchPayment(7), 20e6);
    competition->positions[7] = 10;
    EXPECT_EQ(deal.MatchPayment(7), 0.0);
    match.contextBits = 4; // a play-off match
    EXPECT_EQ(deal.MatchPayment(7), 40e6);
    // An opponent without a place must not pass for a top-five team just because -1 is below 5. If
    // it did, the club in place 0 would get 20 million on top of the play-off 40.
    competition->positions[8] = -1;
    competition->positions[7] = 0;
    EXPECT_EQ(deal.MatchPayment(7), 40e6);
    Play(5003, false);
    // The play-off bit is still set and both clubs stand at place 0 in the new table, yet only the
    // European bonus is paid.
    deal.europeanBonus = 26;
    EXPECT_EQ(deal.MatchPayment(7), 26e6);
}

// The clauses in their order, each ending in a blank before the next "+"
// (none runs into it), the whole text cut to the buffer given.
TEST(TvText, ClausesInTheirOrderEachApartFromTheNext)
{
    CTvDeal topFive;
    topFive.rights = 356;
    topFive.topFiveBonus = 10;
    // With 255 the text states no condition on the club's own place, only on the opponent's.
    topFive.topFiveCondition = 255;
    topFive.length = 2;
    topFive.yearsLeft = 1;
    char rights[kFormatBufferSize];
    char bonus[kFormatBufferSize];
    FormatMoneyMill(rights, 356e6);
    FormatMoneyMill(bonus, 10e6);

    CTvDeal every;
    every.rights = 100;
    every.playOffBonus = 3;
    every.cupFirstMatchBonus = 2;
    every.topFiveBonus = 5;
    every.topFiveCondition = 5;
    every.europeanBonus = 4;
    every.length = every.yearsLeft = 1;
    CTvDeal rising = every;
    rising.cupRise = 1;
    CTvDeal flat = every;
    flat.cupMatchBonus = 2;

    struct Case {
        const char* name;
        // Held by reference, so the deals declared above must outlive the table.
        const CTvDeal& deal;
        std::string whole; // the whole text, where the case gives it
        bool risingClause; // "each home match." stands before a "+"
    };
    const Case cases[] = {
        {"top five", topFive,
         std::string(rights) + " for the rights. +" + bonus +
             " for each match against any team in the top 5. \nLength: 2 years. Left: 1 year.",
         false},
        {"rising cup bonus", rising, "", true},
        {"flat cup bonus", flat, "", false},
    };
    for (const Case& c : cases) {
        char text[1024];
        const std::string clauses = c.deal.Describe(text, sizeof text, 30);
        // An empty text means that the case checks only how the clauses are joined.
        if (!c.whole.empty()) {
            EXPECT_EQ(clauses, c.whole) << c.name;
        }
        EXPECT_EQ(clauses.find(".+"), std::string::npos) << c.name << ": " << clauses;
        EXPECT_EQ(clauses.find("each home match. +") != std::string::npos, c.risingClause) << c.name << ": " << clauses;
        // Eight bytes leave room for seven characters and the closing zero.
        char small[8];
        c.deal.Describe(small, sizeof small, 30);
        EXPECT_EQ(std::strlen(small), 7u) << c.name;
    }
}

namespace {

class TvClub : public ::testing::Test, public HumanTeamFixture {
protected:
    CTvDeal* MakeOffer(uint32_t rights)
    {
        auto* offer = new CTvDeal;
        // Only the rights are set, so two offers with the same rights are equal in full and the
        // second is not listed.
        offer->rights = rights;
        return offer;
    }
    int CountOffers()
    {
        int n = 0;
        for (CTvDeal* o = team.GetTvOffers(); o; o = o->next)
            ++n;
        return n;
    }
};

} // namespace

TEST_F(TvClub, EqualOffersAreListedOnce)
{
    team.AddTvOffer(MakeOffer(500));
    team.AddTvOffer(MakeOffer(500));
    team.AddTvOffer(MakeOffer(400));
    EXPECT_EQ(CountOffers(), 2);
}

TEST_F(TvClub, ChosenOfferBecomesTheDealAndPaysItsRights)
{
    team.leagueId = 1003;
    for (uint32_t r : {500u, 400u, 300u})
        team.AddTvOffer(MakeOffer(r));
    // The choice counts from 0 in the order of adding, so 1 takes the 400 offer. Its 400 million
    // must reach the cash, the week's television income under league 1003 and the season's total,
    // while the list is emptied and the choice goes back to -1.
    team.SetTvOfferChoice(1);
    const double before = team.cash;
    team.ProcessTvDeal();
    ASSERT_NE(team.GetTvDeal(), nullptr);
    EXPECT_EQ(team.GetTvDeal()->rights, 400u);
    EXPECT_EQ(team.GetTvOffers(), nullptr);
    EXPECT_EQ(team.GetTvOfferChoice(), -1);
    EXPECT_EQ(team.cash - before, 400e6);
    EXPECT_EQ(week().GetTelevision(1003), 400e6f);
    EXPECT_EQ(team.GetSeasonTvIncome(), 400e6f);
}

TEST_F(TvClub, ChoiceBeyondTheListTakesNothing)
{
    team.AddTvOffer(MakeOffer(500));
    // Only index 0 exists. A choice past the end gives no deal, but the offers are still cleared.
    team.SetTvOfferChoice(3);
    team.ProcessTvDeal();
    EXPECT_EQ(team.GetTvDeal(), nullptr);
    EXPECT_EQ(team.GetTvOffers(), nullptr);
}

namespace {

class TvOffersAtMatches : public TvClub {
protected:
    CMatchRecord match;
    CTestCompetition* league = new CTestCompetition(1003, "League");
    TvOffersAtMatches()
    {
        // Template 1076 has to be loaded for the message about the offers to be filed, as a post
        // without a template is dropped. The level 2 and country 36 set below must match what
        // ExpectedOffers passes to MakeOffer.
        LoadTemplates({{1076, 3, 0, 0}});
        gRegistry->Adopt(league);
        team.leagueId = 1003;
        team.clubLevel = 2;
        team.leagueCountry = 36;
        match.homeTeam = 77;
        match.venue = 77;
        gCurrentMatch = &match;
        gCurrentCompetition = league;
    }
    ~TvOffersAtMatches() override
    {
        gCurrentMatch = nullptr;
        gCurrentCompetition = nullptr;
        gRegistry->Clear();
    }
};

} // namespace

namespace {

// The offers of a match day made by hand from a generator state: the first
// channel, then each offer; an offer equal to a listed one is dropped.
std::vector<CTvDeal> ExpectedOffers(uint32_t state, int matchDay, uint32_t count)
{
    plat::SetRandState(state);
    uint32_t channel = RandomBelow(6);
    std::vector<CTvDeal> offers;
    for (uint32_t i = 0; i < count; ++i) {
        CTvDeal d;
        d.MakeOffer(2, 36, false);
        d.channel = static_cast<uint8_t>(channel);
        // The percentage falls by two a match day, from 100 on day 1 to 66 on day 18, and the
        // division drops the fraction: 356 on day 18 gives 23496 / 100 = 234.
        d.rights = d.rights * static_cast<uint32_t>(102 - 2 * matchDay) / 100;
        bool equal = false;
        for (const CTvDeal& o : offers)
            equal = equal || !o.Differs(d);
        if (!equal)
            offers.push_back(d);
        // The channel moves on even when the offer was dropped, and 5 wraps to 0.
        channel = (channel + 1) % 6;
    }
    return offers;
}

} // namespace

TEST_F(TvOffersAtMatches, OffersComeInTheFirstEighteenMatchDaysScaledByTheDay)
{
    // Equal offers are dropped, so a state with six different ones is needed for the count of 6
    // below.
    uint32_t state = 1;
    while (ExpectedOffers(state, 1, 6).size() != 6)
        ++state; // six different offers
    const int cases[][2] = {{1, 6}, {18, 6}, {19, 0}, {0, 0}};
    for (const auto& c : cases) {
        // Offers and messages of the case before would otherwise be counted again.
        team.ClearTvOffers();
        club().inboxes.Clear();
        plat::SetRandState(state);
        BookMatchTelevision(team, 1003, c[0]);
        ASSERT_EQ(CountOffers(), c[1]) << c[0];
        if (!c[1])
            continue;
        const std::vector<CTvDeal> expected = ExpectedOffers(state, c[0], 6);
        // The count checked above equals the expected size, so the walk along the list cannot run
        // off its end.
        const CTvDeal* offer = team.GetTvOffers();
        for (const CTvDeal& e : expected) {
            EXPECT_EQ(offer->rights, e.rights) << c[0];
            EXPECT_EQ(offer->channel, e.channel) << c[0];
            offer = offer->next;
        }
        EXPECT_EQ(team.GetTvOfferChoice(), -1);
        EXPECT_EQ(club().inboxes.Count(), 1u);
    }
    // Day 18 pays 66 % of day 1's amounts.
    const std::vector<CTvDeal> first = ExpectedOffers(state, 1, 6);
    const std::vector<CTvDeal> last = ExpectedOffers(state, 18, 6);
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(last[i].rights, first[i].rights * 66 / 100);
}

TEST_F(TvOffersAtMatches, ADealPaysOnlyAtTheClubsGround)
{
    auto* deal = new CTvDeal;
    club().tvDeal = deal;
    CTestCompetition* cup = new CTestCompetition(3001, "Cup");
    cup->type.isLeague = 0;
    gRegistry->Adopt(cup);
    gCurrentCompetition = cup;
    deal->cupMatchBonus = 30;
    BookMatchTelevision(team, 3001, 5);
    EXPECT_EQ(week().GetTelevision(3001), 30e6f);
    EXPECT_EQ(team.GetLastTvPayment(), 30e6f);
    // The club is still the home team but the ground is another. The week's total adds up, so a
    // total still at 30 million means that this match paid nothing.
    match.venue = 78;
    BookMatchTelevision(team, 3001, 6);
    EXPECT_EQ(week().GetTelevision(3001), 30e6f);
    EXPECT_EQ(CountOffers(), 0);
}
