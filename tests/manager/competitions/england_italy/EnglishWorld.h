#pragma once
// The English leagues built on the generated sample world, with the helpers
// their tests share: playing a day as the registry does and a section's bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/england_italy/EnglishDivision.h"
#include "manager/competitions/england_italy/PremierLeague.h"
#include "platform/Random.h"
#include "pxlkit/core/BinaryFile.h"
#include "support/WorldSuite.h"

class EnglishWorld : public WorldSuite {
protected:
    void SetUp() override { plat::SRand(1999); }

    // Both passes of a day, the league being the competition processed.
    static void PlayDay(CCompetition& league, const CGameDate& date)
    {
        gCurrentCompetition = &league;
        league.PlayDay(&date, true);
        league.PlayDay(&date, false);
        gCurrentCompetition = nullptr;
        gCurrentMatch = nullptr;
    }

    // Plays every day from the first date up to and including the last one.
    static void PlayUntil(CEnglishLeagueBase& league, CGameDate last)
    {
        for (CGameDate d = league.GetFirstDate(); !(last < d); d.NextDay())
            PlayDay(league, d);
    }

    static std::vector<uint8_t> SectionBytes(CCompetition& league)
    {
        CMvWriteBinaryFile file;
        EXPECT_TRUE(file.OpenEx("unused", kMvTemporary));
        EXPECT_TRUE(league.WriteSection(&file));
        std::fflush(file.stream);
        std::vector<uint8_t> bytes(static_cast<size_t>(file.Tell()));
        std::rewind(file.stream);
        EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), file.stream), bytes.size());
        return bytes;
    }

    static uint16_t U16At(const std::vector<uint8_t>& bytes, size_t at)
    {
        return static_cast<uint16_t>(bytes.at(at) | bytes.at(at + 1) << 8);
    }
};
