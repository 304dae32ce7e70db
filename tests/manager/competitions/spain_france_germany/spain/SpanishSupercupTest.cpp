/*
 * Tests the two-legged Supercup, first on its own and then inside a running career. The small
 * tests prepare a leg with PlayDay, enter the score by hand and read the outcome from the records,
 * so no match has to be simulated. The participants for a new season come from the league and cup
 * found through gRegistry, which the fixture replaces with a registry of its own.
 * ExchangeParticipants works in two calls that share a token: the first collects the clubs, the
 * second takes them over and clears the token.
 */
#include <gtest/gtest.h>

#include <string>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/SwapFile.h"
#include "manager/competitions/spain_france_germany/spain/CopaDelRey.h"
#include "manager/competitions/spain_france_germany/spain/PrimeraDivision.h"
#include "manager/competitions/spain_france_germany/spain/SpanishSupercup.h"
#include "manager/database/GameConfig.h"
#include "platform/Random.h"
#include "support/SeasonRun.h"
#include "support/SectionRoundTrip.h"
#include "support/WorldSuite.h"

namespace {

class Supercup : public WorldSuite {
protected:
    void SetUp() override
    {
        plat::SRand(7);
        saved = gRegistry;
        gRegistry = &registry;
    }
    void TearDown() override
    {
        // The global goes back first, so it does not point at this registry while its competitions
        // are destroyed. DestroyAll must accept an empty registry, since one test has emptied it
        // already.
        gRegistry = saved;
        registry.DestroyAll();
    }

    CCompetitionRegistry registry;
    CCompetitionRegistry* saved = nullptr;
};

const CGameDate kFirstLeg(8, 8, 1999), kSecondLeg(15, 8, 1999);

// The goals belong to the leg's own home and away sides, so the same club is on the other side in
// the return leg. The casts keep 0 to 255.
void Score(CMatchRecord& leg, int home, int away)
{
    leg.homeGoals = uint8_t(home);
    leg.awayGoals = uint8_t(away);
    leg.played = true;
}

} // namespace

TEST_F(Supercup, TheCupClubIsAtHomeFirstAndTheLegsHaveTheirNames)
{
    ASSERT_TRUE(ClearSwapFiles());
    CSpanishSupercup cup;
    ASSERT_TRUE(cup.SwapIn());
    const CMatchRecord* first = cup.Leg(0);
    const CMatchRecord* second = cup.Leg(1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->homeTeam, 7);
    EXPECT_EQ(first->awayTeam, 1);
    // The venue is the home club's number, so it changes sides with the legs.
    EXPECT_EQ(first->venue, 7);
    EXPECT_EQ(second->homeTeam, 1);
    EXPECT_EQ(second->venue, 1);
    EXPECT_EQ(cup.GetFirstDate(), kFirstLeg);
    EXPECT_EQ(cup.GetLastDate(), kSecondLeg);

    struct Case {
        CGameDate date;
        uint32_t size;
        const char* name;
    };
    // "1ST LEG" has 7 characters and needs 8 bytes with its terminator: a size of 8 just fits,
    // while 7 gives null instead of a shortened name. A day between the legs gives null too.
    const Case cases[] = {{kFirstLeg, 8, "1ST LEG"}, {kSecondLeg, 8, "2ND LEG"}, {kFirstLeg, 7, nullptr},
                          {CGameDate(9, 8, 1999), 8, nullptr}};
    for (const Case& c : cases) {
        char name[16] = {};
        const char* got = cup.GetRoundName(0, &c.date, name, c.size);
        // A std::string must not be built from a null pointer, so null is compared as the text
        // "(null)".
        EXPECT_EQ(got ? std::string(got) : "(null)", c.name ? c.name : "(null)");
    }
    CMatchRecord* match = nullptr;
    char name[16] = {};
    // Club 1 is the away side of this leg and must be found as well; club 2 is not in the cup.
    ASSERT_TRUE(cup.FindTeamMatch(&match, &kFirstLeg, 1, name, sizeof(name)));
    EXPECT_EQ(match, first);
    EXPECT_STREQ(name, "1ST LEG");
    EXPECT_FALSE(cup.FindTeamMatch(&match, &kFirstLeg, 2, name, sizeof(name)));
    EXPECT_EQ(cup.GetChampion(), 0);
    EXPECT_EQ(cup.GetRunnerUp(), 0);
    EXPECT_EQ(cup.GetTeamStatus(1), 1);
}

TEST_F(Supercup, TheReturnLegCarriesTheFirstLegAndAwayGoalsDecide)
{
    CSpanishSupercup cup;
    const CGameDate other(9, 8, 1999);
    EXPECT_FALSE(cup.PlayDay(&other, true));
    ASSERT_TRUE(cup.PlayDay(&kFirstLeg, true));
    CMatchRecord& first = *cup.Leg(0);
    EXPECT_EQ(first.gateParameter1, 95);
    // Masking first lets other context bits be set without failing the check.
    EXPECT_EQ(first.contextBits & 0x22001u, 0x22001u);
    // PlayDay here only prepares the record; the result is entered separately.
    EXPECT_FALSE(first.played);
    // Club 7 wins the first leg 2-1 at home.
    Score(first, 2, 1);
    // Once the leg is played, the same day has nothing left to do.
    EXPECT_FALSE(cup.PlayDay(&kFirstLeg, true));
    ASSERT_TRUE(cup.PlayDay(&kSecondLeg, true));
    CMatchRecord& second = *cup.Leg(1);
    EXPECT_EQ(second.gateParameter1, 100);
    EXPECT_EQ(second.contextBits & 0x22002u, 0x22002u);
    // The first leg is carried over from the view of the return leg's home side: club 1 lost it
    // 1-2 away, so its own goal comes first.
    EXPECT_EQ(second.firstLegHome, 1);
    EXPECT_EQ(second.firstLegAway, 2);
    EXPECT_TRUE(second.decidingMatch);
    EXPECT_TRUE(second.extraTimeAllowed);
    // Club 1 wins 1-0 at home: 2-2 over both legs, through on its away goal.
    Score(second, 1, 0);
    // The 1 means the home side, which in this leg happens to be club 1 as well.
    EXPECT_EQ(second.GetWinner(), 1);
    // The totals count each leg by itself: club 7 won 2-1 and lost 0-1, so it has one win, one
    // defeat and 2-2 in goals, although it lost the tie.
    EXPECT_EQ(cup.GetPlayed(7), 2);
    EXPECT_EQ(cup.GetWon(7), 1);
    EXPECT_EQ(cup.GetLost(7), 1);
    EXPECT_EQ(cup.GetGoalsFor(7), 2);
    EXPECT_EQ(cup.GetGoalsAgainst(7), 2);
    EXPECT_EQ(cup.GetTeamStatus(7), 1);
}

TEST_F(Supercup, TheSeasonChangeTakesTheCupRunnerUpWhenTheChampionDidTheDouble)
{
    auto* league = new CPrimeraDivision;
    auto* copa = new CCopaDelRey;
    // The registry owns both from here on; the pointers are not to be used after DestroyAll.
    registry.Adopt(league);
    registry.Adopt(copa);
    struct Case {
        uint16_t leagueChampion, cupWinner, cupRunnerUp;
        uint16_t cupClub;
    };
    // With club 4 as champion and cup winner, the runner-up 9 takes the cup's place; with 25 as
    // cup winner, 25 keeps it.
    for (const Case& c : {Case{4, 4, 9, 9}, Case{4, 25, 9, 25}}) {
        league->champion = c.leagueChampion;
        copa->stage = kCopaFinished;
        copa->champion = c.cupWinner;
        // The cup's runner-up is set nowhere else: it is found as the final's club that is not the
        // champion.
        copa->final.homeTeam = c.cupRunnerUp;
        copa->final.awayTeam = c.cupWinner;
        CSpanishSupercup cup;
        void* token = nullptr;
        ASSERT_TRUE(cup.ExchangeParticipants(0, true, &token));
        ASSERT_TRUE(cup.ExchangeParticipants(0, false, &token));
        EXPECT_EQ(token, nullptr);
        EXPECT_EQ(cup.cupClub, c.cupClub);
        EXPECT_EQ(cup.leagueChampion, c.leagueChampion);
        EXPECT_EQ(cup.Leg(0)->homeTeam, c.cupClub);
        EXPECT_EQ(cup.Leg(1)->homeTeam, c.leagueChampion);
        EXPECT_FALSE(cup.Leg(1)->played);
    }
    // An undecided cup: the record is made but the answer is false.
    copa->stage = 7;
    CSpanishSupercup cup;
    void* token = nullptr;
    EXPECT_FALSE(cup.ExchangeParticipants(0, true, &token));
    EXPECT_NE(token, nullptr);
    // The record from the failed first call still has to be taken back by the second.
    EXPECT_TRUE(cup.ExchangeParticipants(0, false, &token));
    registry.DestroyAll();
    // With no league or cup to ask, no record is made, and the second call fails on the null
    // token.
    EXPECT_FALSE(cup.ExchangeParticipants(0, true, &token));
    EXPECT_EQ(token, nullptr);
    EXPECT_FALSE(cup.ExchangeParticipants(0, false, &token));
}

TEST_F(Supercup, ScespRoundTripsAndRefusesAnotherTag)
{
    CSpanishSupercup source;
    Score(*source.Leg(0), 3, 0);
    source.champion = 7;
    // The parts named below add up to 6 + 4 + 266 + 8 + 4 = 288 bytes, with 2 for a club, 4 for a
    // date and 133 for a match record.
    const Bytes bytes = Written([&](CMvWriteBinaryFile* f) { return source.WriteSection(f); });
    // Tag, two clubs, two records, two dates, two clubs.
    ASSERT_GE(bytes.size(), 6u + 4 + 2 * 133 + 8 + 4);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 6), (Bytes{'S', 'C', 'E', 'S', 'P', 0x1A}));
    CSpanishSupercup copy;
    const auto [ok, at] = ReadAt(bytes, [&](CMvReadBinaryFile* f) { return copy.ReadSection(f); });
    ASSERT_TRUE(ok);
    EXPECT_EQ(at, long(bytes.size()));
    EXPECT_EQ(copy.Leg(0)->homeGoals, 3);
    EXPECT_TRUE(copy.Leg(0)->played);
    EXPECT_EQ(copy.champion, 7);
    EXPECT_EQ(Written([&](CMvWriteBinaryFile* f) { return copy.WriteSection(f); }), bytes);

    Bytes other = bytes;
    other[2] = 'I';
    other[3] = 'T';
    other[4] = 'A';
    // Both refused reads go into the copy that already holds a result, which must still be there
    // in the swap check at the end.
    EXPECT_EQ(ReadAt(other, [&](CMvReadBinaryFile* f) { return copy.ReadSection(f); }), std::make_pair(false, 0L));
    const Bytes cut(bytes.begin(), bytes.end() - 1);
    EXPECT_EQ(ReadAt(cut, [&](CMvReadBinaryFile* f) { return copy.ReadSection(f); }), std::make_pair(false, 0L));

    // Swapped out, the club is not the champion and the legs are back after.
    ASSERT_TRUE(ClearSwapFiles());
    ASSERT_TRUE(copy.SwapOut());
    EXPECT_EQ(copy.Leg(0), nullptr);
    EXPECT_EQ(copy.GetTeamStatus(7), 1);
    EXPECT_EQ(copy.GetTeam(0), 0);
    ASSERT_TRUE(copy.SwapIn());
    EXPECT_EQ(copy.Leg(0)->homeGoals, 3);
}

namespace {
class SupercupCareer : public SeasonRun {};
} // namespace

TEST_F(SupercupCareer, BothLegsArePlayedInAugustAndDecideTheChampion)
{
    StartCareer(1999, 301, [] { optFullLeagues = 1; });
    auto* cup = dynamic_cast<CSpanishSupercup*>(gRegistry->Find(4000));
    ASSERT_NE(cup, nullptr);
    // Stops when 15 August is the current day but not yet played, so the champion must stay 0 even
    // after the first leg.
    while (gCurrentDate < kSecondLeg) {
        RunDay();
        EXPECT_EQ(cup->GetChampion(), 0);
    }
    RunDay();
    ASSERT_TRUE(cup->Leg(0)->played);
    ASSERT_TRUE(cup->Leg(1)->played);
    // The result is not fixed in advance, so the expected champion is taken from the return leg,
    // where club 1 is at home.
    const bool homeThrough = cup->Leg(1)->GetWinner() == 1;
    EXPECT_EQ(cup->GetChampion(), homeThrough ? 1 : 7);
    EXPECT_EQ(cup->GetRunnerUp(), homeThrough ? 7 : 1);
    EXPECT_EQ(cup->GetTeamStatus(cup->GetChampion()), 0);
    EXPECT_EQ(cup->GetTeamStatus(cup->GetRunnerUp()), 1);
    EXPECT_EQ(cup->GetPlayed(1), 2);
}
