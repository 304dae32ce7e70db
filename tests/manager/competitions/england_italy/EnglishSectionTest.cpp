/*
 * Checks the binary section that each English league writes for a saved season, both byte by byte
 * and by reading it back into a second league. Sections come from SectionBytes, and Read feeds
 * them to ReadSection through an in-memory reader and reports where the cursor stopped. A section
 * that is accepted is consumed to its last byte, while a refused one leaves the cursor at 0. The
 * last test sends a league through its swap file instead, where the file exists only between
 * SwapOut and the next SwapIn.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "EnglishWorld.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/SwapFile.h"

namespace {

class EnglishSection : public EnglishWorld {
protected:
    // The reader starts at the first byte, so after the call a cursor of 0 means the section was
    // refused and a cursor equal to the size means all of it was consumed.
    static bool Read(CCompetition& league, const std::vector<uint8_t>& bytes, uint32_t& cursor)
    {
        CMvReadBinaryFile reader;
        // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_TRUE(reader.OpenMemory(bytes.data(), static_cast<uint32_t>(bytes.size())));
        const bool read = league.ReadSection(&reader);
        cursor = reader.Tell();
        return read;
    }

    // The file form of a record, to find where the fixtures end.
    static size_t RecordSize(const CMatchRecord& r)
    {
        // Writes the record to a temporary file and takes the write position as its size, so the
        // layout test needs no fixed record length.
        CMvWriteBinaryFile file;
        EXPECT_TRUE(file.OpenEx("unused", kMvTemporary));
        EXPECT_TRUE(r.Write(file));
        return static_cast<size_t>(file.Tell());
    }
};

TEST_F(EnglishSection, PremierLeagueSectionHoldsTheBasePartAndItsPlaces)
{
    CPremierLeague league;
    const std::vector<uint8_t> bytes = SectionBytes(league);
    const uint8_t tag[] = {0x50, 0x52, 0x45, 0x4D, 0x49, 0x45, 0x52, 0x4C, 0x45, 0x41, 0x47, 0x55, 0x45, 0x1A};
    ASSERT_GT(bytes.size(), 300u);
    EXPECT_EQ(std::memcmp(bytes.data(), tag, sizeof tag), 0);
    // The league's own tag takes 14 bytes, 13 letters and 0x1A, so the base part with its separate
    // tag starts at offset 14.
    EXPECT_EQ(std::memcmp(bytes.data() + 14, "PREMIERBASE\x1A", 12), 0);
    // 257 bytes of the base part come before its first record: the fixture
    // count is the last two of them.
    const size_t base = 14;
    EXPECT_EQ(bytes[base + 12], 1); // teams set
    EXPECT_EQ(U16At(bytes, base + 13), 20);
    // Twenty teams meeting home and away give 20 * 19 = 380 fixtures.
    EXPECT_EQ(U16At(bytes, base + 255), 380);
    size_t at = base + 257;
    for (int i = 0; i < 380; ++i)
        at += RecordSize(league.matches.items[i]);
    // After the records comes one 4-byte date per fixture: a day byte, a month byte and a two-byte
    // year.
    EXPECT_EQ(bytes[at], 7); // 7/8/1999
    EXPECT_EQ(bytes[at + 1], 8);
    EXPECT_EQ(U16At(bytes, at + 2), 1999);
    at += 380 * 4;
    EXPECT_EQ(U16At(bytes, at), 41);
    // Skips the two-byte week count, 41 dates of 4 bytes and 4 more bytes, 170 in all, to reach
    // the league's own fields.
    at += 2 + 41 * 4 + 4;
    // The league's own fields: 35 bytes without pending deciders, ending 0, 0.
    EXPECT_EQ(bytes.size(), at + 35);
    EXPECT_EQ(bytes[bytes.size() - 2], 0);
    EXPECT_EQ(bytes[bytes.size() - 1], 0);
}

TEST_F(EnglishSection, SeasonReadsBackIntoAnotherLeague)
{
    CPremierLeague league;
    PlayDay(league, CGameDate(7, 8, 1999));
    league.relegatedTeams[1] = 365;
    // The decider has to be in place and flagged as pending before the section is written, since
    // the checks below expect both the record and its date in the copy.
    league.titleDecider = new CMatchRecord;
    league.titleDecider->homeTeam = 311;
    league.titleDecider->awayTeam = 310;
    league.titleDecider->venue = kNeutralVenue;
    league.titleDeciderPending = 1;
    league.titleDeciderDate = CGameDate(19, 5, 2000);
    const std::vector<uint8_t> bytes = SectionBytes(league);

    CPremierLeague copy;
    uint32_t cursor = 0;
    ASSERT_TRUE(Read(copy, bytes, cursor));
    EXPECT_EQ(cursor, bytes.size());
    EXPECT_TRUE(copy.AreTeamsSet());
    EXPECT_EQ(std::memcmp(copy.drawKeys.items, league.drawKeys.items, 40), 0);
    EXPECT_EQ(std::memcmp(copy.matchdayTableOrder.items, league.matchdayTableOrder.items, 40), 0);
    EXPECT_EQ(copy.GetPlayed(311), 1);
    // Compared with the source league, not with a constant, so the check holds whatever score
    // PlayDay produced.
    EXPECT_EQ(copy.GetGoalsFor(311), league.GetGoalsFor(311));
    EXPECT_EQ(copy.GetWeekCount(), 41);
    EXPECT_EQ(copy.relegatedTeams[1], 365);
    ASSERT_NE(copy.titleDecider, nullptr);
    EXPECT_EQ(copy.titleDeciderPending, 1);
    EXPECT_EQ(copy.titleDecider->homeTeam, 311);
    EXPECT_EQ(copy.titleDecider->venue, kNeutralVenue);
    EXPECT_EQ(copy.titleDeciderDate, CGameDate(19, 5, 2000));
    // The pending decider counts in the dates and the round names.
    EXPECT_EQ(copy.GetLastDate(), CGameDate(19, 5, 2000));
    char buffer[16];
    EXPECT_STREQ(copy.GetRoundName(0, &copy.titleDeciderDate, buffer, sizeof buffer), "Qualifier");
    EXPECT_TRUE(copy.PlaysOnDate(&copy.titleDeciderDate, 310));
}

TEST_F(EnglishSection, DivisionSectionsEndWithTheirClubsAndFlags)
{
    CFirstDivision first;
    first.promotedTeams[0] = 301;
    std::vector<uint8_t> bytes = SectionBytes(first);
    EXPECT_EQ(std::memcmp(bytes.data(), "FIRSTDIVISION\x1A", 14), 0);
    ASSERT_GT(bytes.size(), 23u);
    // The promoted clubs start 23 bytes before the end, so this offset holds only while nothing is
    // pending; a play-off or decider record would move it.
    EXPECT_EQ(U16At(bytes, bytes.size() - 23), 301);
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 3, bytes.end()), std::vector<uint8_t>(3, 0));

    CThirdDivision third;
    third.playOffTeams[3] = 374;
    bytes = SectionBytes(third);
    EXPECT_EQ(std::memcmp(bytes.data(), "THIRDDIVISION\x1A", 14), 0);
    // With nothing pending, the last play-off club takes the two bytes just before the two closing
    // flag bytes.
    EXPECT_EQ(U16At(bytes, bytes.size() - 4), 374);
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 2, bytes.end()), std::vector<uint8_t>(2, 0));

    CSecondDivision second;
    bytes = SectionBytes(second);
    EXPECT_EQ(std::memcmp(bytes.data(), "SECONDDIVISION\x1A", 15), 0);
}

TEST_F(EnglishSection, DivisionPlayOffsReadBackAndWrongSectionsAreRefused)
{
    CSecondDivision second;
    second.playOffsSet = 1;
    second.semiFirstLegs.items[0].homeTeam = 345;
    second.firstLegDate = CGameDate(13, 5, 2000);
    second.finalDate = CGameDate(27, 5, 2000);
    second.secondLegDate = CGameDate(17, 5, 2000);
    const std::vector<uint8_t> withPlayOffs = SectionBytes(second);
    // The dates go first legs, final, second legs.
    const size_t n = withPlayOffs.size();
    // Three 4-byte dates close the section, so n - 12, n - 8 and n - 4 are their day bytes.
    EXPECT_EQ(withPlayOffs[n - 12], 13);
    EXPECT_EQ(withPlayOffs[n - 8], 27);
    EXPECT_EQ(withPlayOffs[n - 4], 17);

    CSecondDivision copy;
    uint32_t cursor = 0;
    ASSERT_TRUE(Read(copy, withPlayOffs, cursor));
    EXPECT_EQ(copy.GetPlayOffStage(), 1);
    EXPECT_EQ(copy.semiFirstLegs.items[0].homeTeam, 345);
    EXPECT_EQ(copy.finalDate, CGameDate(27, 5, 2000));

    // The other division's tag is refused, the cursor unmoved.
    CFirstDivision first;
    // The cursor still holds the full size from the read above, so the 0 expected next must come
    // from this refused read.
    EXPECT_FALSE(Read(first, withPlayOffs, cursor));
    EXPECT_EQ(cursor, 0u);

    // A pending decider is refused.
    second.playOffsSet = 0;
    second.decider = new CMatchRecord;
    second.deciderPending = 1;
    const std::vector<uint8_t> pending = SectionBytes(second);
    EXPECT_FALSE(Read(copy, pending, cursor));
    EXPECT_EQ(cursor, 0u);
    EXPECT_EQ(copy.decider, nullptr);
}

TEST_F(EnglishSection, ThirdDivisionFlagBytesOtherThanOneReadAsNotSet)
{
    CThirdDivision third;
    third.promotedTeams[3] = 370;
    const std::vector<uint8_t> bytes = SectionBytes(third);
    struct Case {
        uint8_t decider, playOffs;
        bool read;
    };
    // A play-offs byte of 2 is not set: no play-off record follows it. A 1
    // promises five records and three dates that are not there.
    const Case cases[] = {{0, 2, true}, {2, 0, true}, {2, 2, true}, {0, 1, false}, {1, 0, false}};
    for (const Case& c : cases) {
        std::vector<uint8_t> patched = bytes;
        // The decider flag is the second-last byte and the play-offs flag the last, so patching
        // them changes no other field.
        patched[patched.size() - 2] = c.decider;
        patched[patched.size() - 1] = c.playOffs;
        CThirdDivision copy;
        // Set beforehand so that the 0 expected after a good read shows the flag was overwritten,
        // not just left at its default.
        copy.playOffsSet = 1;
        uint32_t cursor = 0;
        EXPECT_EQ(Read(copy, patched, cursor), c.read) << int(c.decider) << int(c.playOffs);
        EXPECT_EQ(cursor, c.read ? patched.size() : 0u);
        if (c.read) {
            EXPECT_EQ(copy.playOffsSet, 0);
            EXPECT_EQ(copy.deciderPending, 0);
            EXPECT_EQ(copy.decider, nullptr);
            EXPECT_EQ(copy.promotedTeams[3], 370);
        }
    }
}

TEST_F(EnglishSection, BadBasePartsAreRefusedWithTheCursorRestored)
{
    CPremierLeague league;
    const std::vector<uint8_t> good = SectionBytes(league);
    struct Damage {
        const char* what;
        size_t at;
        uint8_t value;
    };
    const size_t base = 14;
    // Each entry overwrites one byte at an offset from the start of the section. The counts are
    // stored low byte first: 380 is 0x017C, so 0x7B in the low byte makes it 0x017B, or 379.
    const Damage damages[] = {
        {"tag end byte", base + 11, 0x00},
        {"team count 1", base + 13, 1},
        {"fixture count 379", base + 255, 0x7B},
        {"league tag", 3, 'X'},
    };
    for (const Damage& d : damages) {
        std::vector<uint8_t> bytes = good;
        bytes[d.at] = d.value;
        // The team count is two bytes wide, so the high byte is cleared too and the value read is
        // exactly 1.
        if (d.at == base + 13)
            bytes[d.at + 1] = 0;
        CPremierLeague target;
        uint32_t cursor = 1;
        EXPECT_FALSE(Read(target, bytes, cursor)) << d.what;
        EXPECT_EQ(cursor, 0u) << d.what;
    }
    // The cuts fall inside the base tag (14 to 25), 29 bytes into the match records that start at
    // 271, halfway through, and just before the final flag byte.
    for (size_t cut : {size_t(20), size_t(300), good.size() / 2, good.size() - 1}) {
        std::vector<uint8_t> bytes(good.begin(), good.begin() + static_cast<long>(cut));
        CPremierLeague target;
        uint32_t cursor = 1;
        EXPECT_FALSE(Read(target, bytes, cursor)) << cut;
        EXPECT_EQ(cursor, 0u) << cut;
    }
}

TEST_F(EnglishSection, SwapFilesHoldTheSeasonUntilItIsReadBack)
{
    // A FIRST007.CPT left by an earlier run would be loaded by the first SwapIn, which has to find
    // no file.
    ASSERT_TRUE(ClearSwapFiles());
    CFirstDivision league;
    league.SetFileNumber(7);
    // Without a file the week list is rebuilt and nothing else changes.
    league.weekEndDates.RemoveAll();
    EXPECT_TRUE(league.SwapIn());
    EXPECT_EQ(league.GetWeekCount(), 40);
    // Twenty-four teams give 24 * 23 = 552 fixtures, still in memory because no swap has happened
    // yet.
    EXPECT_EQ(league.GetMatchCount(), 552);

    PlayDay(league, CGameDate(7, 8, 1999));
    const int goals = league.GetGoalsFor(301);
    ASSERT_TRUE(league.SwapOut());
    EXPECT_TRUE(std::filesystem::exists("actliga/FIRST007.CPT"));
    // Swapping out empties the league in memory, so the values checked after the next SwapIn can
    // only come from the file.
    EXPECT_EQ(league.GetTeamCount(), 0);
    EXPECT_EQ(league.matches.count, 0);

    EXPECT_TRUE(league.SwapIn());
    // Reading the season back also deletes the file, so a second SwapIn would not find it.
    EXPECT_FALSE(std::filesystem::exists("actliga/FIRST007.CPT"));
    EXPECT_EQ(league.GetTeamCount(), 24);
    EXPECT_EQ(league.GetMatchCount(), 552);
    EXPECT_EQ(league.GetPlayed(301), 1);
    EXPECT_EQ(league.GetGoalsFor(301), goals);
    EXPECT_EQ(league.GetWeekCount(), 40);
    EXPECT_TRUE(league.TakesPart(323));
}

} // namespace
