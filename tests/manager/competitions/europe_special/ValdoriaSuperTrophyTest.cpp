/*
 * Exercises the one-match Valdoria Super Trophy, from its built-in first final to the season
 * change, the card rules and storage. A match day takes two PlayDay calls, first with true and
 * then with false, and results are counted only after the second. The season change likewise takes
 * two ExchangeParticipants calls, joined by a token. Tests that need the two European cups put
 * them in a private registry through RegisterCups, which redirects the global gRegistry until
 * TearDown. Section bytes from Written serve to compare whole states before and after reading or
 * swapping.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <vector>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/SwapFile.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "manager/competitions/europe_special/ValdoriaSuperTrophy.h"
#include "manager/competitions/europe_special/ValdoriaTrophy.h"
#include "manager/database/Country.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "platform/Random.h"
#include "pxlkit/core/BinaryFile.h"
#include "support/SectionBytes.h"
#include "support/WorldSuite.h"

namespace {

// Stands in for the game's screens: draw screens answer that they were not shown, and the club
// given to a competition home screen is remembered so that tests can check it.
struct HomeScreens : CCompetitionScreens {
    std::vector<uint16_t> homes;
    uint32_t RunDrawScreen(const CDrawScreenRequest&) override { return kDrawScreenNotShown; }
    void ShowCompetitionHome(uint32_t, uint16_t team) override { homes.push_back(team); }
    void PostQualifiedNotice(uint32_t, uint16_t) override {}
    void PostEliminatedNotice(uint32_t, uint16_t) override {}
};

// Points the global screens at this fixture's own object and puts the globals back afterwards,
// because both the screens and the private registry die with the fixture.
class SuperTrophyTest : public WorldSuite {
protected:
    void SetUp() override
    {
        gCompetitionScreens = &screens;
        // A fixed seed makes the simulated final repeatable, though the tests accept either club
        // as winner.
        plat::SRand(11);
    }
    void TearDown() override
    {
        gCompetitionScreens = nullptr;
        gRegistry = careerRegistry;
    }

    // A registry with the two European cups, as a career has them.
    void RegisterCups(bool withTrophy = true)
    {
        // The cups are handed to the registry and not deleted here; the fixture's own pointers
        // only give the tests access to their fields.
        cup = new CValdoriaCup;
        registry.Adopt(cup);
        if (withTrophy) {
            trophy = new CValdoriaTrophy;
            registry.Adopt(trophy);
        }
        gRegistry = &registry;
    }

    static std::vector<char> Written(CValdoriaSuperTrophy& from) { return WrittenSection(from); }

    // Returns the first entry for the competition, or null when the player has none, so a caller
    // must know that an entry exists before dereferencing the result.
    static const CStatusEntry* StatusIn(const CPlayer& player, uint16_t competition)
    {
        for (int i = 0; i < player.statuses.count; ++i)
            if (player.statuses.items[i].competitionId == competition)
                return &player.statuses.items[i];
        return nullptr;
    }

    HomeScreens screens;
    // Captured while the fixture is being constructed, before RegisterCups can redirect the
    // global, so TearDown restores the registry that was really there.
    CCompetitionRegistry* const careerRegistry = gRegistry;
    CCompetitionRegistry registry;
    CValdoriaCup* cup = nullptr;
    CValdoriaTrophy* trophy = nullptr;
    CValdoriaSuperTrophy final;
};

TEST_F(SuperTrophyTest, TheFirstFinalIsTheTrophyHolderAtHomeToTheCupHolderAtClub505)
{
    ASSERT_NE(final.Match(), nullptr);
    const CMatchRecord& match = *final.Match();
    EXPECT_EQ(match.homeTeam, 204);
    EXPECT_EQ(match.awayTeam, 303);
    EXPECT_EQ(match.venue, 505);
    EXPECT_EQ(final.GetFirstDate(), CGameDate(27, 8, 1999));
    EXPECT_EQ(final.GetLastDate(), CGameDate(27, 8, 1999));
    // The team list runs in the opposite order to the match: index 0 is the away side 303, index 1
    // the home side 204, and an index past the two clubs gives 0.
    EXPECT_EQ(final.GetTeam(0), 303);
    EXPECT_EQ(final.GetTeam(1), 204);
    EXPECT_EQ(final.GetTeam(2), 0);
    EXPECT_TRUE(final.TakesPart(204));
    // Club 505 only lends its ground, so it is no participant, and neither is 0, the value that
    // marks an absent team.
    EXPECT_FALSE(final.TakesPart(505));
    EXPECT_FALSE(final.TakesPart(0));
    EXPECT_EQ(final.GetRoundDateCount(), 1);
    ASSERT_NE(final.GetRoundDate(0), nullptr);
    EXPECT_EQ(*final.GetRoundDate(0), CGameDate(27, 8, 1999));
    EXPECT_EQ(final.GetRoundDate(1), nullptr);
    char name[8] = "";
    const CGameDate day(27, 8, 1999), other(28, 8, 1999);
    EXPECT_STREQ(final.GetRoundName(0, &day, name, sizeof name), "Final");
    EXPECT_EQ(final.GetRoundName(1, &day, name, sizeof name), nullptr);
    // "Final" needs five letters and a terminator, six bytes, so a size of 5 gives null and not a
    // shortened name.
    EXPECT_EQ(final.GetRoundName(0, &day, name, 5), nullptr);
    CMatchRecord* found = nullptr;
    EXPECT_TRUE(final.FindTeamMatch(&found, &day, 303, name, sizeof name));
    EXPECT_EQ(found, final.Match());
    EXPECT_FALSE(final.FindTeamMatch(&found, &other, 303, name, sizeof name));
    EXPECT_TRUE(final.PlaysOnDate(&day, 204));
    EXPECT_FALSE(final.PlaysOnDate(&day, 505));
    CCompetitionColours colours;
    final.GetColours(&colours);
    const uint32_t expected[14] = {0xC0C0C0, 0x000000, 0x505050, 0xFFFFFF, 0xC0C0C0, 0x000000, 0x505050,
                                   0x000000, 0x505050, 0x000000, 0xFFFFFF, 0xFFFFFF, 0xC0C0C0, 0x505050};
    EXPECT_EQ(std::vector<uint32_t>(colours.rgb, colours.rgb + 14), std::vector<uint32_t>(expected, expected + 14));
}

TEST_F(SuperTrophyTest, TheFinalIsPlayedInBothPassesOfItsDayAndNeverAgain)
{
    const CGameDate before(26, 8, 1999), day(27, 8, 1999);
    EXPECT_FALSE(final.PlayDay(&before, true));
    gCurrentDate = day;
    // The match context is a global too; clearing it first keeps bits left by earlier play out of
    // the contextBits checked below.
    gMatchContext = 0;
    EXPECT_TRUE(final.PlayDay(&day, true));
    const CMatchRecord& match = *final.Match();
    EXPECT_EQ(match.contextBits, 0xA2000u);
    EXPECT_EQ(match.gateParameter1, 100);
    EXPECT_EQ(match.homeShareOverride, -1);
    EXPECT_EQ(match.occupancyOverride, -1);
    EXPECT_EQ(match.nightOverride, 1);
    EXPECT_TRUE(match.decidingMatch);
    // The first pass prepares the match without counting it: the club still has no games until the
    // second pass has run.
    EXPECT_EQ(final.GetPlayed(204), 0);
    EXPECT_TRUE(final.PlayDay(&day, false));
    ASSERT_TRUE(match.played);
    // Both passes are refused once the match is played, so calling the same day again cannot
    // replay the final or show the home screen twice.
    EXPECT_FALSE(final.PlayDay(&day, true));
    EXPECT_FALSE(final.PlayDay(&day, false));

    const uint16_t champion = final.GetChampion(), runnerUp = final.GetRunnerUp();
    EXPECT_EQ(std::set<uint16_t>({champion, runnerUp}), (std::set<uint16_t>{204, 303}));
    // GetWinner answers 1 for the home side, which is 204 here; any other answer makes 303 the
    // champion.
    EXPECT_EQ(champion, match.GetWinner() == 1 ? 204 : 303);
    EXPECT_EQ(screens.homes, std::vector<uint16_t>{champion});
    EXPECT_EQ(final.GetTeamStatus(champion), 0);
    EXPECT_EQ(final.GetTeamStatus(runnerUp), 1);
    EXPECT_STREQ(final.GetStatusText(1), "Runner-up");
    // Only the goals count.
    const int home = match.homeGoals, away = match.awayGoals;
    // A 1-1 final still has a champion, yet it counts as drawn for both clubs: won and lost follow
    // the goals alone, not GetWinner.
    EXPECT_EQ(final.GetWon(204), home > away);
    EXPECT_EQ(final.GetDrawn(303), home == away);
    EXPECT_EQ(final.GetLost(303), home > away);
    EXPECT_EQ(final.GetGoalsFor(303), away);
    EXPECT_EQ(final.GetGoalsAgainst(303), home);
    EXPECT_EQ(final.GetPlayed(505), 0);
}

TEST_F(SuperTrophyTest, CardsInTheFinalCountInBothEuropeanCups)
{
    RegisterCups();
    CPlayer* player = gTeamTable.FindById(204)->GetPlayer(0);
    ASSERT_NE(player, nullptr);
    final.OnSentOffDirect(player);
    const struct {
        // A direct sending-off costs a count of 2 in the Super Trophy itself (5003) but only 1 in
        // 5002 and 5000.
        uint16_t competition;
        uint8_t count;
    } expected[] = {{5003, 2}, {5002, 1}, {5000, 1}};
    for (const auto& e : expected) {
        const CStatusEntry* status = StatusIn(*player, e.competition);
        ASSERT_NE(status, nullptr) << e.competition;
        EXPECT_EQ(status->status, 2) << e.competition;
        EXPECT_EQ(status->count, e.count) << e.competition;
    }
    final.OnSentOffSecondBooking(player);
    // A second-booking dismissal changes the status in 5000 from 2 to 7, while the count of 2
    // already standing in 5003 is neither raised nor lowered.
    EXPECT_EQ(StatusIn(*player, 5000)->status, 7);
    EXPECT_EQ(StatusIn(*player, 5003)->count, 2);

    // A booking: a second one in a cup bans for one match there.
    CPlayer* booked = gTeamTable.FindById(204)->GetPlayer(1);
    ASSERT_NE(booked, nullptr);
    // One card is already held in 5002 and none in 5000, so the same single booking completes a
    // pair in one cup and starts a tally in the other.
    booked->SetCardCount(5002, 1);
    final.OnCardsAfterMatch(booked, 1, 0);
    // In 5002 the tally goes from 1 to 2, which sets the one-match ban and returns the tally to 0.
    // In 5000 it goes from 0 to 1 and no status entry appears. The Super Trophy keeps no tally of
    // its own.
    EXPECT_EQ(booked->GetCardCount(5002), 0);
    EXPECT_EQ(booked->GetCardCount(5000), 1);
    EXPECT_EQ(booked->GetCardCount(5003), 0);
    ASSERT_NE(StatusIn(*booked, 5002), nullptr);
    EXPECT_EQ(StatusIn(*booked, 5002)->status, 4);
    EXPECT_EQ(StatusIn(*booked, 5002)->count, 1);
    EXPECT_EQ(StatusIn(*booked, 5000), nullptr);
    // Passing 2 adds nothing to the tally, which stays at 1 in 5000.
    final.OnCardsAfterMatch(booked, 2, 0);
    EXPECT_EQ(booked->GetCardCount(5000), 1);
}

TEST_F(SuperTrophyTest, TheSeasonChangeSetsUpTheNextFinalFromBothChampions)
{
    RegisterCups();
    cup->champion = 401;
    trophy->champion = 12;
    final.champion = 204;
    final.runnerUp = 303;
    void* token = nullptr;
    // The first call, with true, gathers the new clubs into the token; the second, with false,
    // applies them and sets the token back to null. The order matters because the second call
    // needs what the first one left.
    ASSERT_TRUE(final.ExchangeParticipants(0, true, &token));
    ASSERT_NE(token, nullptr);
    ASSERT_TRUE(final.ExchangeParticipants(0, false, &token));
    EXPECT_EQ(token, nullptr);
    const CMatchRecord& match = *final.Match();
    // The Trophy's champion gets the home place and the Cup's champion the away place, as in the
    // first final.
    EXPECT_EQ(match.homeTeam, 12);
    EXPECT_EQ(match.awayTeam, 401);
    EXPECT_FALSE(match.played);
    // The ground is chosen anew, so only its rules can be checked: it matches the stored
    // venueTeam, holds at least 60000 and lies in a group B country.
    EXPECT_EQ(match.venue, final.venueTeam);
    const CTeam* ground = gTeamTable.FindById(match.venue);
    ASSERT_NE(ground, nullptr);
    EXPECT_GE(ground->GetStadiumCapacity(), 60000u);
    EXPECT_TRUE(IsCountryInGroupB(ground->country));
    // Last season's answers stand until the new final is played.
    EXPECT_EQ(final.GetChampion(), 204);
    EXPECT_EQ(final.GetRunnerUp(), 303);
    EXPECT_EQ(final.matchDate, CGameDate(27, 8, 1999));
}

TEST_F(SuperTrophyTest, WithoutTheTrophyTheSeasonChangeKeepsThePreviousFinal)
{
    RegisterCups(false);
    // The token starts as a non-null pointer so that the check below can tell a cleared token from
    // an untouched one.
    void* token = &final;
    EXPECT_FALSE(final.ExchangeParticipants(0, true, &token));
    EXPECT_EQ(token, nullptr);
    // With a null token the second call has nothing to apply, so the old clubs and ground stay.
    EXPECT_FALSE(final.ExchangeParticipants(0, false, &token));
    EXPECT_EQ(final.Match()->homeTeam, 204);
    EXPECT_EQ(final.Match()->venue, 505);
}

TEST_F(SuperTrophyTest, TheSectionRoundTripsAndABadTagIsRefused)
{
    const CGameDate day(27, 8, 1999);
    gCurrentDate = day;
    final.PlayDay(&day, true);
    final.PlayDay(&day, false);
    const std::vector<char> data = Written(final);
    ASSERT_GT(data.size(), 6u);
    // The explicit length compares exactly six bytes, five letters and the closing 0x1A.
    EXPECT_EQ(std::string(data.data(), 6), std::string("SCEUR\x1A", 6));

    CValdoriaSuperTrophy copy;
    CMvReadBinaryFile reader;
    ASSERT_TRUE(reader.OpenMemory(data.data(), uint32_t(data.size())));
    ASSERT_TRUE(copy.ReadSection(&reader));
    // The cursor at the end shows that the reader consumed exactly what the writer produced;
    // writing the copy again also covers fields without a getter.
    EXPECT_EQ(reader.Tell(), data.size());
    EXPECT_EQ(copy.GetChampion(), final.GetChampion());
    EXPECT_TRUE(copy.Match()->played);
    EXPECT_EQ(Written(copy), data);

    // Flipping bit 0x20 turns 'S' (0x53) into 's' (0x73), so even a change of letter case in the
    // tag is refused. The positions are the first letter, the last letter and the closing byte.
    for (size_t at : {size_t(0), size_t(4), size_t(5)}) {
        std::vector<char> bad = data;
        bad[at] ^= 0x20;
        CValdoriaSuperTrophy target;
        CMvReadBinaryFile badReader;
        ASSERT_TRUE(badReader.OpenMemory(bad.data(), uint32_t(bad.size())));
        EXPECT_FALSE(target.ReadSection(&badReader)) << at;
        EXPECT_EQ(badReader.Tell(), 0u);
        EXPECT_FALSE(target.Match()->played);
    }
    // A cut at 8 ends just after the six-byte tag, and the other loses only the last byte. Both
    // must fail with the cursor back at 0 and no champion taken over from the part that was
    // readable.
    for (size_t cut : {size_t(8), data.size() - 1}) {
        CValdoriaSuperTrophy target;
        CMvReadBinaryFile cutReader;
        ASSERT_TRUE(cutReader.OpenMemory(data.data(), uint32_t(cut)));
        EXPECT_FALSE(target.ReadSection(&cutReader)) << cut;
        EXPECT_EQ(cutReader.Tell(), 0u);
        EXPECT_EQ(target.GetChampion(), 0);
    }
}

TEST_F(SuperTrophyTest, SwapOutAndInThroughTheSwapFile)
{
    // A file left by an earlier run would upset the existence checks, so the swap files are
    // cleared first.
    ASSERT_TRUE(ClearSwapFiles());
    final.SetFileNumber(3);
    const std::vector<char> before = Written(final);
    ASSERT_TRUE(final.SwapOut());
    // While swapped out there is no match in memory, so Match gives null and PlayDay refuses even
    // the right date.
    EXPECT_EQ(final.Match(), nullptr);
    EXPECT_TRUE(std::filesystem::exists("actliga/SCEUR003.CPT"));
    const CGameDate day(27, 8, 1999);
    EXPECT_FALSE(final.PlayDay(&day, true));
    ASSERT_TRUE(final.SwapIn());
    // Swapping in removes the file, so a stale copy cannot be loaded later.
    EXPECT_FALSE(std::filesystem::exists("actliga/SCEUR003.CPT"));
    EXPECT_EQ(Written(final), before);
}

} // namespace
