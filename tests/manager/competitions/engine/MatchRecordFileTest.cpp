/*
 * Writes match records through the binary file classes and reads them back, checking both the
 * values and the exact byte layout. The helper class owns a temporary file, and its bytes feed a
 * reader over memory, so layout checks can look at single bytes and damage them before reading.
 * Data goes from record to file to byte vector to a second record. The later tests cover
 * substituted values, cut or inflated data and files that were never opened.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "manager/competitions/engine/MatchRecord.h"
#include "pxlkit/core/BinaryFile.h"

namespace {

// Writes records into a temporary file and hands back its bytes.
class RecordFile {
public:
    RecordFile() { EXPECT_TRUE(m_file.OpenEx("unused", kMvTemporary)); }

    bool Write(const CMatchRecord& r) { return r.Write(m_file); }

    std::vector<uint8_t> Bytes()
    {
        // Buffered output has to be flushed before the stream turns from writing to reading. The
        // position after the last write doubles as the size.
        std::fflush(m_file.stream);
        const long size = m_file.Tell();
        std::vector<uint8_t> bytes(static_cast<size_t>(size));
        std::rewind(m_file.stream);
        EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), m_file.stream), bytes.size());
        // Going back to the end lets a later Write append instead of overwriting the first bytes.
        std::fseek(m_file.stream, size, SEEK_SET);
        return bytes;
    }

private:
    CMvWriteBinaryFile m_file;
};

// Uses EXPECT because ASSERT returns without a value, which a function returning a record cannot
// do.
CMatchRecord RoundTrip(const CMatchRecord& r, size_t* size = nullptr)
{
    RecordFile file;
    EXPECT_TRUE(file.Write(r));
    const std::vector<uint8_t> bytes = file.Bytes();
    if (size)
        *size = bytes.size();
    CMvReadBinaryFile reader(bytes.data(), static_cast<uint32_t>(bytes.size()));
    CMatchRecord back;
    EXPECT_TRUE(back.Read(reader));
    // Read must consume exactly what Write produced; a field handled on one side alone leaves the
    // cursor short even if the checked values agree.
    EXPECT_EQ(reader.Tell(), bytes.size());
    return back;
}

// The second size is 133 + 16 for two events + 6 for one booking + 210 for three player entries,
// 365 bytes in all.
TEST(MatchRecordFile, EmptyRecordIs133BytesAndEachListAddsItsSize)
{
    size_t size = 0;
    CMatchRecord r;
    RoundTrip(r, &size);
    EXPECT_EQ(size, 133u);

    const CMatchEvent goals[2] = {{9, 1, 8, 1, 20, false}, {10, 2, 7, 2, 70, false}};
    r.SetEvents(goals, 2);
    r.bookings.Add(CMatchIncident{1, 30, 1, 9});
    r.homeStats.Add(CPlayerMatchStats{});
    r.awayStats.Add(CPlayerMatchStats{});
    r.awayStats.Add(CPlayerMatchStats{});
    RoundTrip(r, &size);
    EXPECT_EQ(size, 133u + 2 * 8 + 6 + 3 * 70);
}

// Values differ from the defaults where a lost field could otherwise pass, such as substitutes 5
// against 7. Negative numbers check the sign, and 30000000 does not fit in 16 bits.
TEST(MatchRecordFile, FieldsSurviveAWriteAndRead)
{
    CMatchRecord r;
    r.contextBits = 0x2040;
    r.homeTeam = 301;
    r.awayTeam = 415;
    r.venue = kNeutralVenue;
    r.homeGoals = 3;
    r.awayGoals = 2;
    r.played = true;
    r.firstLegHome = 1;
    r.decidingMatch = true;
    r.goldenGoal = true;
    r.receipts = 30000000;
    r.temperature = 17;
    r.pitch = 2;
    r.nightOverride = 1;
    r.manOfTheMatch = 77;
    r.substitutes = 5;
    r.matchParameters[2] = -4;
    const CMatchEvent own = {12, 415, 3, 2, 58, true};
    r.SetEvents(&own, 1);
    CPlayerMatchStats s = {};
    s.counters[kStatGoals] = 2;
    s.counters[16] = -1;
    s.playerId = 12;
    r.awayStats.Add(s);
    r.bookings.Add(CMatchIncident{2, 88, 301, 5});

    const CMatchRecord back = RoundTrip(r);
    EXPECT_EQ(back.contextBits, 0x2040u);
    EXPECT_EQ(back.homeTeam, 301);
    EXPECT_EQ(back.venue, kNeutralVenue);
    EXPECT_EQ(back.homeGoals, 3);
    EXPECT_TRUE(back.played);
    EXPECT_EQ(back.firstLegHome, 1);
    EXPECT_EQ(back.firstLegAway, kNoFirstLeg);
    EXPECT_TRUE(back.goldenGoal);
    EXPECT_EQ(back.receipts, 30000000);
    EXPECT_EQ(back.temperature, 17);
    EXPECT_EQ(back.pitch, 2);
    EXPECT_EQ(back.nightOverride, 1);
    EXPECT_EQ(back.manOfTheMatch, 77);
    EXPECT_EQ(back.substitutes, 5);
    EXPECT_EQ(back.matchParameters[2], -4);
    ASSERT_EQ(back.GetEventCount(), 1);
    EXPECT_TRUE(back.GetEvent(0).ownGoal);
    EXPECT_EQ(back.GetEvent(0).period, 2);
    EXPECT_EQ(back.GetEvent(0).minute, 58);
    // ASSERT stops the test before items[0] is read from a list that came back empty.
    ASSERT_EQ(back.awayStats.count, 1);
    EXPECT_EQ(back.awayStats.items[0].counters[kStatGoals], 2);
    EXPECT_EQ(back.awayStats.items[0].counters[16], -1);
    ASSERT_EQ(back.bookings.count, 1);
    EXPECT_EQ(back.bookings.items[0].kind, 2);
    EXPECT_EQ(back.bookings.items[0].minute, 88);
}

// Events start at byte 36, after a two-byte count with the low byte first. Period 4 with bit seven
// set is 0x84, and the minute follows unchanged.
TEST(MatchRecordFile, OwnGoalIsBitSevenOfThePeriodByte)
{
    CMatchRecord r;
    const CMatchEvent own = {12, 415, 3, 4, 111, true};
    r.SetEvents(&own, 1);
    RecordFile file;
    ASSERT_TRUE(file.Write(r));
    const std::vector<uint8_t> bytes = file.Bytes();
    EXPECT_EQ(bytes[34], 1); // event count
    EXPECT_EQ(bytes[36 + 6], 0x84);
    EXPECT_EQ(bytes[36 + 7], 111);
}

// An unacceptable value does not fail the round trip: pitch 7 comes back as 1 and kind 9 as 0,
// with the booking itself kept.
TEST(MatchRecordFile, OutOfRangeValuesAreWrittenAsTheirDefaults)
{
    CMatchRecord r;
    r.pitch = 7;
    r.bookings.Add(CMatchIncident{9, 1, 1, 1});
    const CMatchRecord back = RoundTrip(r);
    EXPECT_EQ(back.pitch, 1);
    EXPECT_EQ(back.bookings.items[0].kind, 0);
    EXPECT_EQ(back.GetEventCount(), 0);
    EXPECT_EQ(back.GetEvent(0).period, 0);
}

TEST(MatchRecordFile, TruncatedOrOversizedDataFailsAndRestoresTheCursor)
{
    CMatchRecord r;
    r.homeStats.Add(CPlayerMatchStats{});
    RecordFile file;
    ASSERT_TRUE(file.Write(r));
    std::vector<uint8_t> bytes = file.Bytes();

    for (size_t cut : {size_t{0}, size_t{20}, size_t{133}, bytes.size() - 1}) {
        // The zero case becomes a one-byte reader. The full data is 203 bytes, so a cut at 133
        // lacks 70.
        CMvReadBinaryFile reader(bytes.data(), static_cast<uint32_t>(cut ? cut : 1));
        CMatchRecord back;
        EXPECT_FALSE(back.Read(reader)) << cut;
        EXPECT_EQ(reader.Tell(), 0u) << cut;
    }

    // At 8 bytes an event this count needs 524280 bytes, far beyond the data, so Read must refuse
    // it and leave no events behind.
    bytes[34] = 0xff; // 65535 events claimed
    bytes[35] = 0xff;
    CMvReadBinaryFile reader(bytes.data(), static_cast<uint32_t>(bytes.size()));
    CMatchRecord back;
    EXPECT_FALSE(back.Read(reader));
    EXPECT_EQ(back.GetEventCount(), 0);
}

TEST(MatchRecordFile, ClosedFileIsRefused)
{
    CMvWriteBinaryFile closed;
    CMatchRecord r;
    EXPECT_FALSE(r.Write(closed));
    CMvReadBinaryFile unopened;
    EXPECT_FALSE(r.Read(unopened));
}

} // namespace
