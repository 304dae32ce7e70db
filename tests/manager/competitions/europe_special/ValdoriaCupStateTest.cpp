/*
 * Checks that a CValdoriaCup survives being turned into bytes and back, both in memory and through
 * a swap file on disk. The fixture seeds the random numbers and starts one cup; tests then set its
 * stage by hand or draw its groups, write it as a section and read that into a second cup. Other
 * tests damage or shorten the bytes, or use a cup that was never started, and expect a refusal
 * that leaves nothing half read.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/SwapFile.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "platform/Random.h"
#include "pxlkit/core/BinaryFile.h"
#include "support/SectionBytes.h"
#include "support/WorldSuite.h"

namespace {

class ValdoriaCupState : public WorldSuite {
protected:
    void SetUp() override
    {
        plat::SRand(3);
        ASSERT_TRUE(cup.Start());
    }

    static std::vector<char> Written(CValdoriaCup& from) { return WrittenSection(from); }

    // The first group stage drawn, with the first round's home clubs and two
    // second-round entrants as the second round's winners.
    void DrawGroups()
    {
        // The draw moves the cup from stage 1 to stage 2, so the stage has to stand at 1 first.
        // The 14 clubs below and the two named ones fill 16 places, which with the 16 group stage
        // entrants make eight groups of four.
        cup.stage = 1;
        for (int i = 0; i < 14; ++i)
            cup.stageTeams[2].items[i] = cup.stageTeams[0].items[2 * i];
        cup.stageTeams[2].items[14] = 1459;
        cup.stageTeams[2].items[15] = 401;
        cup.DrawFirstGroupStage(CGameDate(15, 9, 1999));
    }

    CValdoriaCup cup;
};

TEST_F(ValdoriaCupState, TheStageByteFollowsTheStage)
{
    // For stages 0 and 6 the byte is one higher than the stage, while 7 is kept as 0 and 8 as
    // itself, so the byte cannot simply be taken as the stage when read back.
    const struct {
        uint32_t stage;
        uint8_t code;
    } cases[] = {{7, 0}, {0, 1}, {6, 7}, {8, 8}};
    for (const auto& c : cases) {
        cup.stage = c.stage;
        const std::vector<char> data = Written(cup);
        ASSERT_GT(data.size(), 9u);
        EXPECT_EQ(std::string(data.data(), 8), std::string("CEUROPA\x1A", 8));
        EXPECT_EQ(uint8_t(data[8]), c.code) << c.stage;
        CValdoriaCup copy;
        CMvReadBinaryFile reader;
        ASSERT_TRUE(reader.OpenMemory(data.data(), uint32_t(data.size())));
        ASSERT_TRUE(copy.ReadSection(&reader));
        EXPECT_EQ(copy.GetStage(), c.stage);
        EXPECT_EQ(reader.Tell(), data.size());
    }
}

TEST_F(ValdoriaCupState, AGroupStageCupReadsBackWithItsGroupsAndAnswersAsBefore)
{
    DrawGroups();
    ASSERT_EQ(cup.GetStage(), 2u);
    cup.runnerUp = 201;
    const std::vector<char> data = Written(cup);
    CValdoriaCup copy;
    CMvReadBinaryFile reader;
    ASSERT_TRUE(reader.OpenMemory(data.data(), uint32_t(data.size())));
    ASSERT_TRUE(copy.ReadSection(&reader));
    EXPECT_EQ(copy.GetStage(), 2u);
    ASSERT_EQ(copy.firstGroups.Groups().count, 8);
    EXPECT_EQ(copy.secondGroups.Groups().count, 0);
    for (int g = 0; g < 8; ++g)
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(copy.firstGroups.Groups().items[g].items[r].Team(),
                      cup.firstGroups.Groups().items[g].items[r].Team());
    EXPECT_EQ(copy.GetRunnerUp(), 201);
    EXPECT_EQ(copy.GetChampion(), 303);
    // Record 95 is the last of the stage: eight groups of twelve matches take 0 to 95.
    EXPECT_EQ(copy.stageMatches[2].items[95].homeTeam, cup.stageMatches[2].items[95].homeTeam);
    EXPECT_EQ(copy.groupStageEntrants.count, 16);
    EXPECT_TRUE(copy.TakesPart(1406));
    // Writing the copy again compares every saved byte, including fields that no check above
    // reads.
    EXPECT_EQ(Written(copy), data);
}

TEST_F(ValdoriaCupState, ABadOrShortSectionIsRefusedWithTheCursorBack)
{
    const std::vector<char> data = Written(cup);
    ASSERT_FALSE(data.empty());
    std::vector<char> wrongTag = data;
    wrongTag[7] = 0x1B;
    std::vector<char> wrongStage = data;
    wrongStage[8] = 9;
    for (const std::vector<char>* bad : {&wrongTag, &wrongStage}) {
        CValdoriaCup copy;
        CMvReadBinaryFile reader;
        ASSERT_TRUE(reader.OpenMemory(bad->data(), uint32_t(bad->size())));
        EXPECT_FALSE(copy.ReadSection(&reader));
        EXPECT_EQ(reader.Tell(), 0u);
    }
    // Nine bytes hold just the tag and the stage byte, and the last cut lacks a single byte, so
    // the refusal is tried early, midway and at the very end.
    for (size_t cut : {size_t(9), size_t(13), data.size() / 2, data.size() - 1}) {
        CValdoriaCup copy;
        CMvReadBinaryFile reader;
        ASSERT_TRUE(reader.OpenMemory(data.data(), uint32_t(cut)));
        EXPECT_FALSE(copy.ReadSection(&reader)) << cut;
        EXPECT_EQ(reader.Tell(), 0u) << cut;
        EXPECT_EQ(copy.entrantsReady, 0) << cut;
        EXPECT_EQ(copy.groupStageEntrants.count, 0) << cut;
    }
}

TEST_F(ValdoriaCupState, NothingIsWrittenBeforeTheEntrantsAreChosen)
{
    CValdoriaCup fresh;
    EXPECT_TRUE(Written(fresh).empty());
    EXPECT_FALSE(fresh.SwapOut());
    EXPECT_FALSE(fresh.SwapIn());
}

TEST_F(ValdoriaCupState, SwapOutAndInThroughTheSwapFile)
{
    ASSERT_TRUE(ClearSwapFiles());
    cup.SetFileNumber(4);
    const char* file = "actliga/CEURO004.CPT";
    EXPECT_TRUE(cup.SwapIn()); // never swapped out
    DrawGroups();
    const std::vector<char> before = Written(cup);

    // Swapping out moves the cup instead of copying it: the file appears and the entrants in
    // memory are gone. Swapping in reverses both, so the file must have vanished again afterwards.
    ASSERT_TRUE(cup.SwapOut());
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(cup.entrantsReady, 0);
    const CGameDate groupDay(15, 9, 1999);
    EXPECT_FALSE(cup.PlayDay(&groupDay, true)); // nothing in memory to play
    ASSERT_TRUE(cup.SwapIn());
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(Written(cup), before);

    ASSERT_TRUE(cup.SwapOut());
    // With the cup out of memory and its file deleted there is nothing left to load, so SwapIn has
    // to report failure.
    std::filesystem::remove(file);
    EXPECT_FALSE(cup.SwapIn());
}

} // namespace
