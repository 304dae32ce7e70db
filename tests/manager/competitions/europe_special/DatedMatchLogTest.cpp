/*
 * Checks a log that files matches by team and calendar day: lookup, the written block and what a
 * failure leaves behind. Entries go in through Add, come back through Find, and pass through Write
 * and Read as bytes in memory. The day key leaves out the year, so the same day of two years
 * shares a bucket. The byte offsets used here follow the block's layout: for each bucket in turn a
 * 4-byte count, then its entries.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "manager/competitions/europe_special/DatedMatchLog.h"
#include "manager/database/GameDate.h"
#include "pxlkit/core/BinaryFile.h"

namespace {

// The log's block as written into memory of a given capacity; a capacity too
// small makes writes come out short.
std::vector<char> WrittenLog(const CDatedMatchLog& log, size_t capacity, bool* ok = nullptr)
{
    std::vector<char> buffer(capacity + 1);
    CMvWriteBinaryFile file;
    file.stream = fmemopen(buffer.data(), capacity, "w+b");
    // Without buffering, a write past the capacity fails at once, inside log.Write, and not later
    // when the stream is closed.
    setvbuf(file.stream, nullptr, _IONBF, 0);
    file.flags = kMvOpen;
    const bool written = log.Write(file);
    // The position is read while the stream is still open. It becomes the length of the result, so
    // a failed write that goes back to the start gives an empty vector.
    const long size = file.Tell();
    std::fclose(file.stream);
    file.Clear();
    if (ok)
        *ok = written;
    buffer.resize(size_t(size));
    return buffer;
}

CMatchRecord Fixture(uint16_t home, uint16_t away)
{
    CMatchRecord match;
    match.homeTeam = home;
    match.awayTeam = away;
    match.venue = home;
    return match;
}

TEST(DatedMatchLog, DayKeysGiveEveryDayOfAYearItsOwnBucket)
{
    // The key is month x 31 + day: 16 September gives 9 x 31 + 16 = 295. No month has more than 31
    // days, so no two days of a year share a key.
    const struct {
        CGameDate date;
        uint32_t key;
    } cases[] = {{CGameDate(1, 1, 2000), 32},   {CGameDate(31, 12, 1999), 403}, {CGameDate(29, 2, 2000), 91},
                 {CGameDate(1, 3, 2000), 94},   {CGameDate(16, 9, 1999), 295}};
    for (const auto& c : cases)
        EXPECT_EQ(CDatedMatchLog::DayKey(c.date), c.key);
    std::set<uint32_t> buckets;
    CGameDate day(1, 1, 2000);
    for (int i = 0; i < 366; ++i, day.NextDay())
        buckets.insert(CDatedMatchLog::DayKey(day) % CDatedMatchLog::kBuckets);
    EXPECT_EQ(buckets.size(), 366u);
}

TEST(DatedMatchLog, FindGivesTheTeamsFirstEntryOfTheDayAndNothingElse)
{
    CDatedMatchLog log;
    const CGameDate day(16, 9, 1999);
    log.Add(day, 851, "1st Round 1st Leg", Fixture(851, 1653));
    log.Add(day, 1653, "1st Round 1st Leg", Fixture(851, 1653));
    log.Add(day, 851, "Later", Fixture(851, 12));
    // The same day a year on shares the bucket.
    char name[32] = "untouched";
    bool found = false;
    CMatchRecord match = log.Find(CGameDate(16, 9, 2000), 851, name, sizeof name, found);
    EXPECT_TRUE(found);
    EXPECT_STREQ(name, "1st Round 1st Leg");
    EXPECT_EQ(match.awayTeam, 1653);

    std::strcpy(name, "untouched");
    // Club 12 is in a logged match, but only under club 851; an entry is found by the team it was
    // added for.
    match = log.Find(day, 12, name, sizeof name, found);
    EXPECT_FALSE(found);
    EXPECT_STREQ(name, "untouched");
    EXPECT_EQ(match.homeTeam, 0);
    EXPECT_EQ(match.firstLegHome, kNoFirstLeg);
    log.Find(CGameDate(17, 9, 1999), 851, name, sizeof name, found);
    EXPECT_FALSE(found);

    // A short buffer takes what fits.
    char shortName[4] = "";
    log.Find(day, 1653, shortName, sizeof shortName, found);
    EXPECT_STREQ(shortName, "1st");
}

TEST(DatedMatchLog, AWrittenLogReadsBackBucketByBucketInOrder)
{
    CDatedMatchLog log;
    const CGameDate days[] = {CGameDate(1, 1, 2000), CGameDate(31, 12, 1999), CGameDate(17, 5, 2000)};
    CMatchRecord played = Fixture(12, 15);
    played.homeGoals = 3;
    played.played = true;
    log.Add(days[0], 12, "", played);
    log.Add(days[0], 15, "Final", played);
    log.Add(days[1], 15, "Semifinals 2nd Leg", Fixture(15, 2));
    // 255 characters is the longest name allowed in a block; the next test has 256 refused.
    log.Add(days[2], 2, std::string(255, 'x').c_str(), Fixture(2, 15));

    const std::vector<char> data = WrittenLog(log, 1 << 16);
    // The empty name: team, key, length 0 and straight on to the record.
    CDatedMatchLog unnamed;
    unnamed.Add(days[0], 12, "", played);
    const std::vector<char> alone = WrittenLog(unnamed, 1 << 16);
    // Starts at 1 so that a 0 can only come from the block. The offset is 32 empty counts of 4
    // bytes, bucket 32's own count, then 2 bytes of team and 4 of key: 128 + 4 + 6 = 138.
    uint32_t length = 1;
    std::memcpy(&length, alone.data() + 4 * 32 + 4 + 6, 4);
    EXPECT_EQ(length, 0u);

    CDatedMatchLog copy;
    CMvReadBinaryFile reader;
    ASSERT_TRUE(reader.OpenMemory(data.data(), uint32_t(data.size())));
    ASSERT_TRUE(copy.Read(reader));
    EXPECT_EQ(reader.Tell(), data.size());
    for (uint32_t b = 0; b < CDatedMatchLog::kBuckets; ++b) {
        const CLista<CDatedMatchEntry>& a = log.Bucket(b);
        const CLista<CDatedMatchEntry>& c = copy.Bucket(b);
        ASSERT_EQ(a.count, c.count) << b;
        for (int i = 0; i < a.count; ++i) {
            EXPECT_EQ(a.items[i].teamId, c.items[i].teamId);
            EXPECT_EQ(a.items[i].dayKey, c.items[i].dayKey);
            EXPECT_STREQ(a.items[i].roundName, c.items[i].roundName);
            EXPECT_EQ(a.items[i].match.homeGoals, c.items[i].match.homeGoals);
        }
    }
    EXPECT_EQ(WrittenLog(copy, 1 << 16), data);
}

TEST(DatedMatchLog, ABadBlockLeavesTheLogAndTheCursorAsTheyWere)
{
    CDatedMatchLog log;
    log.Add(CGameDate(1, 1, 2000), 12, "Final", Fixture(12, 15));
    const std::vector<char> data = WrittenLog(log, 1 << 16);
    const size_t entry = 4 * 32 + 4;

    std::vector<char> longName = data;
    const uint32_t tooLong = 256;
    std::memcpy(longName.data() + entry + 6, &tooLong, 4);
    std::vector<char> hugeCount = data;
    const uint32_t many = 0x7FFFFFFF;
    std::memcpy(hugeCount.data() + 4 * 32, &many, 4);
    std::vector<char> cut(data.begin(), data.end() - 1);
    for (const std::vector<char>* bad : {&longName, &hugeCount, &cut}) {
        CDatedMatchLog target;
        target.Add(CGameDate(2, 2, 2000), 7, "Kept", Fixture(7, 8));
        CMvReadBinaryFile reader;
        ASSERT_TRUE(reader.OpenMemory(bad->data(), uint32_t(bad->size())));
        EXPECT_FALSE(target.Read(reader));
        EXPECT_EQ(reader.Tell(), 0u);
        bool found = false;
        char name[8] = "";
        target.Find(CGameDate(2, 2, 2000), 7, name, sizeof name, found);
        EXPECT_TRUE(found);
        // Bucket 32 is where the block's entry of 1 January belongs (1 x 31 + 1); it has to stay
        // empty even when the fault lies behind data that could be read.
        EXPECT_FALSE(target.Bucket(32).count);
    }
}

TEST(DatedMatchLog, AShortWriteFailsAndPutsThePositionBack)
{
    CDatedMatchLog log;
    log.Add(CGameDate(1, 1, 2000), 12, "Final", Fixture(12, 15));
    // 10 bytes end inside the third count, and 160 go past the 132 bytes in front of the first
    // entry, so the failure is met in different parts of the block.
    for (size_t capacity : {size_t(10), size_t(4 * 40), size_t(1500)}) {
        bool ok = true;
        const std::vector<char> data = WrittenLog(log, capacity, &ok);
        EXPECT_FALSE(ok) << capacity;
        EXPECT_TRUE(data.empty()) << capacity;
    }
}

} // namespace
