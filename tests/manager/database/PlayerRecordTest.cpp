/*
 * Checks the binary player record in both directions, the masked extra text, and the small rules
 * on a player's values. Records are built in memory by a hand-written writer that can imitate
 * older versions, then read back through CPlayer::Read. One test uses the real writer instead, to
 * show that it agrees with the reader. The PlayerValues tests need no files and work directly on
 * players and injuries.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "RecordBytes.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerSteps.h"
#include "platform/Random.h"

namespace {

// The defaults describe a full record of version 800 that the reader accepts, so Bytes({}) gives a
// valid one and a test changes only the fields it is about. The names size may be larger than
// needed, as 12 is here.
struct OldRecord {
    uint16_t version = 800;
    uint8_t kind = 0;
    uint16_t birthYear = 1975;
    uint8_t height = 180;
    uint8_t weight = 75;
    uint8_t secondNationalityFlag = 1;
    uint8_t secondNationality = 7;
    uint16_t namesSize = 12; // "Ana" + "Lopez" with terminators is 10
};

// A record of any version in the archive's own layout; the attribute bytes
// are 11..20 in file order.
void WriteRecord(CMvWriteBinaryFile& f, const OldRecord& r)
{
    // The order of these writes is the format itself. The reader has no field tags to find its
    // place by, so a byte added or left out shifts everything after it.
    f.WriteWORD(r.namesSize);
    f.WriteWORD(r.version);
    f.WriteByte(r.kind);
    f.WriteWORD(321);
    f.WriteByte(9); // shirt
    f.Encode("Ana");
    f.Encode("Lopez");
    f.WriteByte(4); // slot
    f.WriteByte(0);
    // Zero means no position, and a value beyond the last position is treated the same way. So 9
    // reads as 8, 18 as 17 and 1 as 0, while 0, 19 and 200 all become kPositionNone.
    const uint8_t positions[6] = {9, 0, 18, 19, 1, 200}; // stored + 1
    f.Write(positions, 6);
    f.WriteByte(22);
    f.WriteByte(5);
    f.WriteByte(6);
    f.WriteByte(2); // group
    // The flag belongs to version 800 and up, but the nationality byte further down depends only
    // on the kind. An older full record therefore still carries that byte without a flag to make
    // it count.
    if (r.version >= 800) {
        f.WriteByte(7);
        f.WriteByte(8);
        f.WriteByte(r.secondNationalityFlag);
    }
    f.WriteByte(0); // day 0 becomes 1
    f.WriteByte(3);
    f.WriteWORD(r.birthYear);
    f.WriteByte(r.height);
    f.WriteByte(r.weight);
    // Only a full record, kind 0, has the second nationality and the ten texts. The texts are
    // written so that the reader has to step over them to reach the attributes.
    if (r.kind == 0) {
        f.WriteByte(r.secondNationality);
        for (int i = 0; i < 10; ++i)
            f.Encode("skipped text");
    }
    for (uint8_t a = 11; a <= 20; ++a)
        f.WriteByte(a);
    if (r.version >= 700) {
        const uint8_t tail[6] = {2, 31, 32, 33, 34, 35};
        f.Write(tail, 6);
    }
}

class PlayerRecord : public ::testing::Test {
protected:
    TempWorkDir dir;

    bool Read(const std::string& bytes, CPlayer& p)
    {
        // The reader and usually the bytes are gone by the time a test looks at the player, so
        // nothing in the player may point into that buffer.
        CMvReadBinaryFile in;
        if (!in.OpenMemory(bytes.data(), static_cast<uint32_t>(bytes.size())))
            return false;
        return p.Read(in);
    }
    std::string Bytes(const OldRecord& r)
    {
        return RecordBytes([&](CMvWriteBinaryFile& f) { WriteRecord(f, r); });
    }
};

TEST_F(PlayerRecord, Reader_AttributeBytesLandInTheirFileOrder)
{
    CPlayer p;
    ASSERT_TRUE(Read(Bytes({}), p));
    // File order gives attributes 1, 2, 3, 4, 9, 8, 7, 10, 6, 5.
    const uint8_t expected[10] = {11, 12, 13, 14, 20, 19, 17, 16, 15, 18};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(p.attributes[i], expected[i]) << i;
        EXPECT_EQ(p.ceilings[i], expected[i]) << i;
    }
}

TEST_F(PlayerRecord, Reader_FullRecordFields)
{
    CPlayer p;
    ASSERT_TRUE(Read(Bytes({}), p));
    EXPECT_EQ(p.id, 321u);
    EXPECT_EQ(p.recordId, 321);
    EXPECT_STREQ(p.firstName, "Ana");
    EXPECT_STREQ(p.secondName, "Lopez");
    // The record has one slot byte, and it fills both slot fields.
    EXPECT_EQ(p.lineupSlot, 4);
    EXPECT_EQ(p.secondSlot, 4);
    const uint8_t positions[6] = {8, kPositionNone, 17, kPositionNone, 0, kPositionNone};
    EXPECT_EQ(0, std::memcmp(p.positions, positions, 6));
    // The first stored position also becomes the current one.
    EXPECT_EQ(p.currentPosition, 8);
    EXPECT_EQ(p.birthDate, CGameDate(1, 3, 1975));
    EXPECT_EQ(p.byteA, 7);
    EXPECT_EQ(p.byteB, 8);
    EXPECT_EQ(p.secondNationality, 7);
    EXPECT_EQ(p.extraByte, 2);
    const uint8_t skills[5] = {31, 32, 33, 34, 35};
    EXPECT_EQ(0, std::memcmp(p.setPieceSkills, skills, 5));
}

TEST_F(PlayerRecord, Reader_Version699HasNoExtraByteNorSetPieceSkills)
{
    OldRecord r;
    r.version = 699;
    CPlayer p;
    // Nothing follows the attributes: reading the six bytes would run past the block.
    ASSERT_TRUE(Read(Bytes(r), p));
    EXPECT_EQ(p.extraByte, 0);
    for (uint8_t skill : p.setPieceSkills)
        EXPECT_EQ(skill, 0);
    // The last attribute before the file order starts to differ from the player's order still has
    // its value, so the missing version 800 bytes did not shift the rest.
    EXPECT_EQ(p.attributes[3], 14);
}

TEST_F(PlayerRecord, Reader_BelowVersion800KeepsDefaultBytesAndNoSecondNationality)
{
    OldRecord r;
    r.version = 799;
    CPlayer p;
    ASSERT_TRUE(Read(Bytes(r), p));
    EXPECT_EQ(p.byteA, 3);
    EXPECT_EQ(p.byteB, 1);
    // The byte 7 is present in the file, but without the flag it is read past and the field stays
    // 0.
    EXPECT_EQ(p.secondNationality, 0);
}

TEST_F(PlayerRecord, Reader_ReplacesImplausibleBirthYearHeightAndWeight)
{
    struct Case {
        uint16_t year;
        uint8_t height, weight;
        bool yearReplaced, heightReplaced, weightReplaced;
    };
    // Years 1901 to 1986, heights from 150 and weights from 50 are kept. Each field is judged
    // alone: in the first row only the year is replaced, in the last only height and weight.
    const Case cases[] = {
        {1987, 150, 50, true, false, false},
        {1900, 149, 49, true, true, true},
        {1901, 200, 90, false, false, false},
        {1986, 0, 0, false, true, true},
    };
    for (const Case& c : cases) {
        OldRecord r;
        r.birthYear = c.year;
        r.height = c.height;
        r.weight = c.weight;
        CPlayer p;
        ASSERT_TRUE(Read(Bytes(r), p));
        if (c.yearReplaced) {
            // Replacements are drawn from a range, so only its bounds can be checked: 1970 to 1974
            // for the year, 170 to 179 for height and 70 to 79 for weight.
            EXPECT_GE(p.birthDate.year, 1970) << c.year;
            EXPECT_LE(p.birthDate.year, 1974) << c.year;
        } else {
            EXPECT_EQ(p.birthDate.year, c.year);
        }
        if (c.heightReplaced) {
            EXPECT_GE(p.height, 170);
            EXPECT_LE(p.height, 179);
        } else {
            EXPECT_EQ(p.height, c.height);
        }
        if (c.weightReplaced) {
            EXPECT_GE(p.weight, 70);
            EXPECT_LE(p.weight, 79);
        } else {
            EXPECT_EQ(p.weight, c.weight);
        }
    }
}

TEST_F(PlayerRecord, Reader_ShortRecordSkipsFullOnlyFields)
{
    OldRecord r;
    r.kind = 1;
    CPlayer p;
    ASSERT_TRUE(Read(Bytes(r), p));
    // The flag byte is still 1 in this record, but a short record has no nationality byte behind
    // it, so the field stays 0. The first attribute proves the reader did not try to take one.
    EXPECT_EQ(p.secondNationality, 0);
    EXPECT_EQ(p.attributes[0], 11);
}

TEST_F(PlayerRecord, Reader_RejectsNamesLargerThanTheirStatedSize)
{
    OldRecord r;
    r.namesSize = 9; // one short of "Ana\0Lopez\0"
    CPlayer p;
    EXPECT_FALSE(Read(Bytes(r), p));
}

TEST_F(PlayerRecord, Reader_RejectsEveryTruncation)
{
    const std::string bytes = Bytes({});
    // Cuts the record after each possible byte, from one byte up to one short of the end. Even the
    // loss of the last set piece skill must fail the read and not leave a default.
    for (size_t n = 1; n < bytes.size(); ++n) {
        CPlayer p;
        EXPECT_FALSE(Read(bytes.substr(0, n), p)) << n;
    }
}

TEST_F(PlayerRecord, WriterAndReaderAgree)
{
    CPlayerRecordData d = {};
    d.id = 777;
    d.shirtNumber = 10;
    d.firstName = "Marco";
    d.secondName = "Valdi";
    d.slot = 1;
    // Position 0 is a real position and must stay distinct from none, which depends on the writer
    // storing each position plus one.
    d.positions[0] = 0;
    for (int i = 1; i < 6; ++i)
        d.positions[i] = kPositionNone;
    d.nationality = 36;
    d.positionGroup = 0;
    d.byteA = 3;
    d.byteB = 1;
    d.secondNationality = 24;
    d.birthDay = 9;
    d.birthMonth = 11;
    d.birthYear = 1970;
    d.height = 188;
    d.weight = 84;
    for (int i = 0; i < 10; ++i)
        d.attributes[i] = static_cast<uint8_t>(50 + i);
    d.extraByte = 1;
    for (int i = 0; i < 5; ++i)
        d.setPieceSkills[i] = static_cast<uint8_t>(60 + i);
    const std::string bytes = RecordBytes([&](CMvWriteBinaryFile& f) { WritePlayerRecord(f, d); });
    CPlayer p;
    ASSERT_TRUE(Read(bytes, p));
    EXPECT_EQ(p.id, 777u);
    EXPECT_STREQ(p.firstName, "Marco");
    EXPECT_STREQ(p.secondName, "Valdi");
    EXPECT_EQ(p.positions[0], 0);
    EXPECT_EQ(p.positions[1], kPositionNone);
    EXPECT_EQ(p.secondNationality, 24);
    EXPECT_EQ(p.birthDate, CGameDate(9, 11, 1970));
    // The data is given in the player's own order, so equality means the writer shuffles the
    // attributes in exactly the way the reader undoes.
    EXPECT_EQ(0, std::memcmp(p.attributes, d.attributes, 10));
    EXPECT_EQ(0, std::memcmp(p.setPieceSkills, d.setPieceSkills, 5));
}

TEST_F(PlayerRecord, ExtraTextIsUnmaskedWithLineFeedsAndEmptyWhenShort)
{
    // The text starts at offset 5, behind five filler bytes, with a two-byte length, low byte
    // first, and then the masked characters. With 6 characters it ends at 12, and the next length
    // stands at 13.
    std::string file = "junk!";
    const std::string text = "AB\r\nC!";
    file += static_cast<char>(text.size());
    file += '\0';
    for (char c : text)
        file += static_cast<char>(c ^ 0x5A);
    file += std::string("\x09\x00xyz", 5); // a length of 9 with three bytes left
    struct Case {
        uint32_t offset;
        const char* expected;
    };
    // Offset 0 takes filler as a length far larger than the file, 13 promises more bytes than
    // remain, 17 has one byte where a length needs two, and 4000 lies beyond the end. Each gives
    // an empty text. The carriage return becomes a second line feed.
    const Case cases[] = {{5, "AB\n\nC!"}, {0, ""}, {13, ""}, {17, ""}, {4000, ""}};
    std::vector<char> buffer(kPlayerExtraTextSize);
    for (bool present : {false, true}) {
        if (present)
            TempWorkDir::Write("dbdat/jug99030.qvx", file);
        for (const Case& c : cases) {
            // Leaves a mark in the buffer, so a call that returns without writing the terminator
            // is noticed.
            buffer[0] = 'x';
            ReadPlayerExtraText(c.offset, buffer.data());
            EXPECT_STREQ(buffer.data(), present ? c.expected : "") << c.offset;
        }
    }
}

// A loss of 10 counts in full at 80 and 75, but only 7 at 60 and 5 at 45. Gains are not scaled,
// and the result stops at 99, as 98 + 5 shows.
TEST(PlayerValues, FitnessChangeScalesLossesByCurrentFitness)
{
    struct Case {
        uint8_t fitness;
        int delta;
        uint8_t expected;
    };
    const Case cases[] = {{80, -10, 70}, {60, -10, 53}, {45, -10, 40}, {98, 5, 99}, {40, 3, 43}, {75, -10, 65}};
    for (const Case& c : cases) {
        CPlayer p;
        p.fitness = c.fitness;
        p.AddFitness(c.delta);
        EXPECT_EQ(p.fitness, c.expected) << int(c.fitness) << " " << c.delta;
    }
}

// The table must agree with the calculation for each byte value, also those above 99, and for the
// steps from -2 to 3. A change to AddFitness has to reach the table too.
TEST(PlayerValues, FitnessStepsLookUpWhatAddFitnessGives)
{
    const CFitnessSteps& steps = CFitnessSteps::Get();
    CPlayer added;
    CPlayer looked;
    for (int delta = -2; delta <= 3; ++delta)
        for (int before = 0; before < 256; ++before) {
            added.fitness = looked.fitness = static_cast<uint8_t>(before);
            added.AddFitness(delta);
            steps.Add(looked, delta);
            ASSERT_EQ(looked.fitness, added.fitness) << before << " " << delta;
        }
}

// The result is a penalty: 0 for a position the player has, more for one that suits him less, 99
// when he has none. The argument is the position plus one, while the player's own positions are
// stored without it.
TEST(PlayerValues, PositionFitTakesTheBestOfThePlayersPositions)
{
    CPlayer p;
    std::memset(p.positions, kPositionNone, sizeof p.positions);
    p.positions[0] = 8; // centre forward
    EXPECT_EQ(p.GetPositionFit(12 + 1), 15u);
    EXPECT_EQ(p.GetPositionFit(2 + 1), 40u);
    EXPECT_EQ(p.GetPositionFit(0 + 1), 70u);
    p.positions[1] = 2;
    EXPECT_EQ(p.GetPositionFit(2 + 1), 0u);
    std::memset(p.positions, kPositionNone, sizeof p.positions);
    EXPECT_EQ(p.GetPositionFit(1), 99u);
}

TEST(PlayerValues, InjuryLengthsAndTreatment)
{
    // Lengths can be random, so the fixed seed makes a failure repeatable and the loop tries the
    // range many times.
    plat::SRand(5);
    for (int i = 0; i < 50; ++i) {
        CInjury flu = {};
        flu.Start(3);
        EXPECT_EQ(flu.weeksLeft, 1);
        CInjury achilles = {};
        achilles.Start(12);
        EXPECT_GE(achilles.weeksLeft, 18);
        EXPECT_LE(achilles.weeksLeft, 22);
    }
    CInjury ten = {};
    ten.weeksTotal = ten.weeksLeft = 10;
    ten.SetTreatment(10);
    EXPECT_EQ(ten.weeksLeft, 5);

    // Treatment counts from the total but never lengthens what is left;
    // its end brings the full length back.
    struct Case {
        uint8_t total, left, level, expected;
    };
    // Level 1 cuts a total of 10 to 9 and level 10 cuts it to 5, but a player with 3 weeks left
    // keeps 3. One week is the least that remains, and level 0 gives back the full 10.
    for (const Case& c : {Case{10, 10, 1, 9}, Case{10, 3, 1, 3}, Case{10, 8, 10, 5}, Case{1, 1, 10, 1},
                          Case{10, 5, 0, 10}}) {
        CInjury injury = {};
        injury.weeksTotal = c.total;
        injury.weeksLeft = c.left;
        injury.type = 4;
        injury.SetTreatment(c.level);
        EXPECT_EQ(injury.weeksLeft, c.expected) << int(c.total) << " " << int(c.left) << " " << int(c.level);
        EXPECT_EQ(injury.treatment, c.level);
    }
}

// The status chooses the unit and the count chooses singular or plural.
TEST(PlayerValues, StatusUnitWords)
{
    EXPECT_STREQ(StatusUnitWord(11, 1), "DAY");
    EXPECT_STREQ(StatusUnitWord(6, 2), "MATCHES");
    EXPECT_STREQ(StatusUnitWord(1, 1), "WEEK");
    EXPECT_STREQ(StatusUnitWord(2, 1), "MATCH");
}

TEST(PlayerValues, CardAndBanCountsByCompetition)
{
    CPlayer p;
    EXPECT_EQ(p.GetCardCount(1000), 0);
    p.SetCardCount(3000, 2);
    p.SetCardCount(1000, 1);
    // Cards and bans of one competition share an entry, so the list ends with two entries, for
    // 1000 and 3000. They are sorted by id although 3000 was set first.
    p.SetBanCount(2000, 0); // a zero for an absent competition adds nothing
    p.SetBanCount(1000, 4);
    ASSERT_EQ(p.cards.count, 2);
    EXPECT_EQ(p.cards.items[0].competitionId, 1000);
    EXPECT_EQ(p.GetCardCount(1000), 1);
    EXPECT_EQ(p.GetBanCount(1000), 4);
    EXPECT_EQ(p.GetCardCount(3000), 2);
}

} // namespace
