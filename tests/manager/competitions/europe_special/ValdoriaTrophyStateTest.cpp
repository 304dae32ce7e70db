/*
 * Checks how the Valdoria Trophy's state is stored, both as a section in memory and through its
 * swap file. DrawRoundOne first builds a state with filled intake lists, pairings and a match log,
 * so that a lost field shows up. Reading must restore the same bytes when written again, or else
 * fail and leave the target and the cursor as they were. Swapping out empties the object in
 * memory, and it plays nothing until it is swapped in.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/SwapFile.h"
#include "manager/competitions/europe_special/ValdoriaTrophy.h"
#include "platform/Random.h"
#include "pxlkit/core/BinaryFile.h"
#include "support/SectionBytes.h"
#include "support/WorldSuite.h"

namespace {

// Starts a trophy from a fixed seed, so its first-season entrants are chosen before a test begins.
class ValdoriaTrophyState : public WorldSuite {
protected:
    void SetUp() override
    {
        plat::SRand(3);
        ASSERT_TRUE(trophy.Start());
    }

    static std::vector<char> Written(CValdoriaTrophy& from) { return WrittenSection(from); }

    // Round one composed and drawn, with intake lists left for later rounds.
    void DrawRoundOne()
    {
        CLista<uint16_t> dropOuts, thirds;
        for (uint16_t id : {1459, 401, 312, 1003, 215, 1201, 25, 506, 902, 205, 606, 1302, 7, 421, 804, 751})
            dropOuts.Add(id);
        // Two thirds, one winner and one league entrant give the other intake lists different
        // contents, so the section carries more than the drop-outs.
        thirds.Add(1);
        thirds.Add(4);
        trophy.AddCupDropOuts(dropOuts);
        trophy.AddCupGroupThirds(thirds);
        trophy.AddInterClubWinner(201);
        trophy.leagueEntrants.Add(9900);
        const CGameDate drawDay(13, 9, 1999);
        // The first pass of the draw day composes round one and pairs it; nothing is played, so
        // the second pass is not needed.
        trophy.PlayDay(&drawDay, true);
    }

    CValdoriaTrophy trophy;
};

TEST_F(ValdoriaTrophyState, ASectionReadsBackIntoTheSameCup)
{
    DrawRoundOne();
    // Set by hand to store a finished cup without playing a season.
    trophy.stage = kTrophyFinished;
    trophy.champion = 401;
    trophy.runnerUp = 851;
    const std::vector<char> data = Written(trophy);
    ASSERT_GT(data.size(), 8u);
    EXPECT_EQ(std::string(data.data(), 6), std::string("CUEFA\x1A", 6));
    // Byte 6, straight after the tag, carries the stage.
    EXPECT_EQ(uint8_t(data[6]), 8);
    EXPECT_EQ(uint8_t(data[7]), 1);

    CValdoriaTrophy copy;
    CMvReadBinaryFile reader;
    ASSERT_TRUE(reader.OpenMemory(data.data(), uint32_t(data.size())));
    ASSERT_TRUE(copy.ReadSection(&reader));
    EXPECT_EQ(reader.Tell(), data.size());
    EXPECT_EQ(copy.GetStage(), kTrophyFinished);
    EXPECT_EQ(copy.GetChampion(), 401);
    EXPECT_EQ(copy.GetRunnerUp(), 851);
    EXPECT_EQ(copy.entrantsReady, 1);
    EXPECT_EQ(copy.cupGroupThirds.count, 2);
    EXPECT_EQ(copy.interClubWinners.items[0], 201);
    EXPECT_EQ(copy.stageMatches[0].items[50].homeTeam, trophy.stageMatches[0].items[50].homeTeam);
    EXPECT_EQ(copy.firstLegDates[6], CGameDate(17, 5, 2000));
    // The log came back: the draw answers for a club.
    CMatchRecord* match = nullptr;
    char name[32] = "";
    // The lookup uses the log for today's and later matches, so the current date must lie before
    // the second leg on 30 September.
    gCurrentDate = CGameDate(13, 9, 1999);
    const CGameDate second(30, 9, 1999);
    ASSERT_TRUE(copy.FindTeamMatch(&match, &second, 201, name, sizeof name));
    EXPECT_STREQ(name, "1st Round 2nd Leg");
    EXPECT_EQ(Written(copy), data);
}

TEST_F(ValdoriaTrophyState, ABadOrShortSectionIsRefusedWithTheCursorBack)
{
    DrawRoundOne();
    const std::vector<char> data = Written(trophy);
    ASSERT_FALSE(data.empty());
    std::vector<char> wrongTag = data;
    // Three headers are spoiled one at a time: the closing byte of the tag, one of its letters,
    // and the stage byte with a value above the last stage.
    wrongTag[5] = 0x1B;
    std::vector<char> wrongLetter = data;
    wrongLetter[1] = 'V';
    std::vector<char> wrongStage = data;
    wrongStage[6] = 9;
    for (const std::vector<char>* bad : {&wrongTag, &wrongLetter, &wrongStage}) {
        CValdoriaTrophy copy;
        CMvReadBinaryFile reader;
        ASSERT_TRUE(reader.OpenMemory(bad->data(), uint32_t(bad->size())));
        EXPECT_FALSE(copy.ReadSection(&reader));
        EXPECT_EQ(reader.Tell(), 0u);
    }
    // The cuts fall just after the stage byte, a little later, well inside the data, halfway and
    // one byte before the end, so the reader runs short at different depths.
    for (size_t cut : {size_t(7), size_t(9), size_t(1600), data.size() / 2, data.size() - 1}) {
        CValdoriaTrophy copy;
        // Club 7 is put in beforehand so that the checks can tell an untouched target from one
        // that was cleared or half filled.
        copy.AddInterClubWinner(7);
        CMvReadBinaryFile reader;
        ASSERT_TRUE(reader.OpenMemory(data.data(), uint32_t(cut)));
        EXPECT_FALSE(copy.ReadSection(&reader)) << cut;
        EXPECT_EQ(reader.Tell(), 0u) << cut;
        EXPECT_EQ(copy.entrantsReady, 0) << cut;
        EXPECT_EQ(copy.interClubWinners.items[0], 7) << cut;
        EXPECT_EQ(copy.GetStage(), kTrophyNotStarted) << cut;
    }
}

TEST_F(ValdoriaTrophyState, NothingIsWrittenBeforeTheEntrantsAreChosenOrAboveTheLastStage)
{
    // Start has not been called, so no entrants are chosen: there is nothing to write, and
    // swapping fails in both directions.
    CValdoriaTrophy fresh;
    EXPECT_TRUE(Written(fresh).empty());
    EXPECT_FALSE(fresh.SwapOut());
    EXPECT_FALSE(fresh.SwapIn());
    trophy.stage = 9;
    EXPECT_TRUE(Written(trophy).empty());
}

TEST_F(ValdoriaTrophyState, SwapOutAndInThroughTheSwapFile)
{
    ASSERT_TRUE(ClearSwapFiles());
    trophy.SetFileNumber(2);
    const char* file = "actliga/CEURO002.CPT";
    // With its state still in memory, swapping in has nothing to do and succeeds, unlike the
    // trophy without entrants in the test above.
    EXPECT_TRUE(trophy.SwapIn()); // never swapped out
    DrawRoundOne();
    const std::vector<char> before = Written(trophy);

    ASSERT_TRUE(trophy.SwapOut());
    EXPECT_TRUE(std::filesystem::exists(file));
    // entrantsReady at 0 marks the state as not in memory, which is why the match day below is
    // refused.
    EXPECT_EQ(trophy.entrantsReady, 0);
    const CGameDate roundOne(16, 9, 1999);
    EXPECT_FALSE(trophy.PlayDay(&roundOne, true)); // nothing in memory to play
    EXPECT_FALSE(trophy.PlaysOnDate(&roundOne, 851));
    ASSERT_TRUE(trophy.SwapIn());
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(Written(trophy), before);

    ASSERT_TRUE(trophy.SwapOut());
    // With the file gone the state cannot come back, and SwapIn must report that.
    std::filesystem::remove(file);
    EXPECT_FALSE(trophy.SwapIn());
}

} // namespace
