/*
 * Feeds hand-built template bytes to the message template table, formats messages through it and
 * files messages into inboxes. The bytes begin with a format version and a record count; the
 * parsed templates end up sorted by id, and a message selects its template by id and its text by
 * variant. The parsing tests each use a table of their own, while the inbox and sample-world tests
 * fill the global gMessageTemplates and free it when done.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ClubFixture.h"
#include "platform/Random.h"

namespace {

class TemplateTable : public ::testing::Test {
protected:
    CMessageTemplateTable table;
};

TEST_F(TemplateTable, Version3WithTwoVariantsParsesAndSortsById)
{
    TemplateBytes b;
    b.U32(3).U32(2);
    b.Record3(2000, {1, 7, 3, 0, 2}, {"second"});
    // Written out field by field, unlike the record before it: id, five attribute bytes, text
    // count, texts, link count, links. Order is the second attribute byte (9 here) and sender the
    // third (3 in record 2000).
    b.U32(1500).U8(2).U8(9).U8(1).U8(0).U8(1).U8(2).Text("one").Text("two").U8(2).U32(1501).U32(1502);
    ASSERT_TRUE(b.LoadInto(table));
    ASSERT_EQ(table.templates.count, 2);
    // Record 1500 comes second in the bytes but first in the table, so the order of the input does
    // not matter.
    EXPECT_EQ(table.templates.items[0].id, 1500u);
    EXPECT_EQ(table.templates.items[1].id, 2000u);
    EXPECT_EQ(table.GetVariantCount(1500), 2u);
    EXPECT_STREQ(table.templates.items[0].texts.items[1], "two");
    EXPECT_EQ(table.templates.items[0].links.count, 2);
    EXPECT_EQ(table.GetOrder(1500), 9u);
    EXPECT_EQ(table.GetSender(2000), 3u);
    // An id without a template yields 0 rather than a failure.
    EXPECT_EQ(table.GetSender(1234), 0u);
}

TEST_F(TemplateTable, Version1MergesConsecutiveRecordsKeepingTheLastAttributes)
{
    TemplateBytes b;
    b.U32(1).U32(3);
    b.U32(10).U8(0).U8(1).U8(1).U8(1).U8(1).U8(1).U32(0).U32(0).Text("a");
    // Same id as the record before, so its text becomes a second variant of template 10 and its
    // attribute bytes replace the earlier ones: the sender goes from 1 to 2. Of the four link
    // words in the two records only the 11 is kept, as zero means no link.
    b.U32(10).U8(0).U8(2).U8(2).U8(2).U8(2).U8(2).U32(11).U32(0).Text("b");
    b.U32(5).U8(0).U8(3).U8(3).U8(3).U8(3).U8(3).U32(0).U32(0).Text("c");
    ASSERT_TRUE(b.LoadInto(table));
    ASSERT_EQ(table.templates.count, 2);
    EXPECT_EQ(table.templates.items[0].id, 5u);
    EXPECT_EQ(table.GetVariantCount(10), 2u);
    EXPECT_EQ(table.GetSender(10), 2u);
    EXPECT_EQ(table.templates.items[1].links.count, 1);
}

TEST_F(TemplateTable, DamagedFilesFailWithTheirProblemAndLeaveTheTableEmpty)
{
    TemplateBytes truncated;
    // One text of length 50 is announced, but a single byte follows.
    truncated.U32(3).U32(1).U32(1).U8(0).U8(0).U8(0).U8(0).U8(0).U8(1).U16(50).U8(1);
    TemplateBytes hugeCount;
    // Only four bytes follow a count of 0xFFFFFFFF, so the count has to be checked against the
    // size of the input, before any record is read.
    hugeCount.U32(3).U32(0xFFFFFFFF).U32(1);
    TemplateBytes textPastEnd;
    textPastEnd.U32(2).U32(1).U32(1).U8(0).U8(0).U8(0).U8(0).U8(0).U32(0).U32(0).U8(3).Text("x");
    TemplateBytes header;
    // Six bytes, two short of the version and count.
    header.U32(3).U16(1);
    // Versions the reader does not know would load as templates without texts.
    TemplateBytes version0;
    // The record itself is well formed, so nothing but the version number can make this load fail.
    version0.U32(0).U32(1).Record3(1, {0, 0, 0, 0, 0}, {"a"});
    TemplateBytes version4;
    version4.U32(4).U32(1).Record3(1, {0, 0, 0, 0, 0}, {"a"});
    const struct {
        const TemplateBytes* bytes;
        const char* problem;
    } cases[] = {
        {&truncated, "a record runs past the end of the file"},
        {&hugeCount, "the header counts more records than the file holds"},
        {&textPastEnd, "a record runs past the end of the file"},
        {&header, "the file is too short for its header"},
        {&version0, "the format version is not 1, 2 or 3"},
        {&version4, "the format version is not 1, 2 or 3"},
    };
    // All cases share one table, so each failed read must leave it empty for the next.
    for (const auto& c : cases) {
        CMvReadBinaryFile file(c.bytes->bytes.data(), static_cast<uint32_t>(c.bytes->bytes.size()));
        const char* problem = nullptr;
        EXPECT_FALSE(table.Read(file, &problem)) << c.problem;
        EXPECT_STREQ(problem, c.problem);
        EXPECT_EQ(table.templates.count, 0);
    }
}

TEST_F(TemplateTable, Placeholders)
{
    TemplateBytes b;
    b.U32(3).U32(1).Record3(1, {0, 0, 0, 0, 0}, {"{DE} paid {F1} ({D1}) {S2}/{S3} {XX} {NE}{NJ}.", "other"});
    ASSERT_TRUE(b.LoadInto(table));
    char buffer[kMessageTextSize];
    CManagerMessage m;
    // Parameter 3 is stored unsigned: -1234567 becomes 4294967296 - 1234567 = 4293732729. {F1}
    // prints it as a signed amount with separators, {D1} as the raw unsigned number.
    m.Set(1, 0, 0, static_cast<uint32_t>(-1234567), "x", nullptr);
    // No team and no player: their placeholders expand to nothing.
    const char t = CStrBase::ThousandsSeparator();
    // {S2} gives the first text, {S3} is empty because the second text is null, and the unknown
    // {XX} is copied through unchanged.
    const std::string expected = std::string(" paid -1") + t + "234" + t + "567 (4293732729) x/ {XX} .";
    EXPECT_EQ(table.FormatMessage(buffer, sizeof buffer, m), expected);
    m.variant = 2;
    EXPECT_STREQ(table.FormatMessage(buffer, sizeof buffer, m), "other");
    m.variant = 3; // past the texts: the first one
    EXPECT_EQ(table.FormatMessage(buffer, sizeof buffer, m), expected);
    m.id = 99;
    EXPECT_STREQ(table.FormatMessage(buffer, sizeof buffer, m), "");
    // A small buffer is never overrun.
    m.id = 1;
    m.variant = 1;
    char small[6];
    // Six bytes hold five characters and the terminator, so the text is cut after " paid"; the
    // leading blank is what remains after the empty {DE}.
    EXPECT_STREQ(table.FormatMessage(small, sizeof small, m), " paid");
}

// The team is found through the global table by the message's second parameter, 40. {DE} looks at
// its place in the text, giving "Of" at the start and "of" later, while {LE} gives the bare name.
TEST_F(TemplateTable, OfTheTeamTakesACapitalOnlyAtTheStart)
{
    gTeamTable.records = new CTeam[1];
    gTeamTable.records[0].Reset(40);
    char name[] = "Rovers";
    gTeamTable.records[0].name = name;
    gTeamTable.count = 1;
    TemplateBytes b;
    b.U32(3).U32(2).Record3(1, {0, 0, 0, 0, 0}, {"{DE} and {DE}"}).Record3(2, {0, 0, 0, 0, 0}, {"x{LE}"});
    ASSERT_TRUE(b.LoadInto(table));
    char buffer[kMessageTextSize];
    CManagerMessage m;
    m.Set(1, 0, 40);
    EXPECT_STREQ(table.FormatMessage(buffer, sizeof buffer, m), "Of Rovers and of Rovers");
    m.Set(2, 0, 40);
    EXPECT_STREQ(table.FormatMessage(buffer, sizeof buffer, m), "xRovers");
    // The name points at a local array that the team does not own, so it is detached before the
    // records are destroyed.
    gTeamTable.records[0].name = nullptr;
    delete[] gTeamTable.records;
    gTeamTable.records = nullptr;
    gTeamTable.count = 0;
}

// Adding to an inbox works with the global templates, so they are loaded before each test and
// freed after it.
class Inboxes : public ::testing::Test {
protected:
    void SetUp() override { LoadTemplates({{1000, 1, 0, 0}, {1001, 3, 0, 0}, {1002, 1, 0, 0}}); }
    void TearDown() override { gMessageTemplates.Free(); }
};

TEST_F(Inboxes, SameMessageTwiceGivesOneCopyAndADifferentOneAnother)
{
    CInbox box;
    CManagerMessage m;
    m.Set(1000, 5, 6, 7, "a", nullptr);
    box.Add(m);
    box.Add(m);
    EXPECT_EQ(box.messages.count, 1);
    CManagerMessage otherNumber(m);
    // A copy is a duplicate only if the numbers and the texts agree: changing parameter 3 from 7
    // to 8, or the second text from null to "b", makes a separate message.
    otherNumber.param3 = 8;
    box.Add(otherNumber);
    CManagerMessage otherText;
    otherText.Set(1000, 5, 6, 7, "a", "b");
    box.Add(otherText);
    EXPECT_EQ(box.messages.count, 3);
}

TEST_F(Inboxes, KeptByIdInFilingOrderWithAChosenVariant)
{
    CInbox box;
    CManagerMessage m;
    m.Set(1002, 1, 0);
    box.Add(m);
    m.Set(1000, 1, 0);
    box.Add(m);
    // Messages sort by id, and those with equal ids keep the order they were added in: 1000, then
    // 1002 with parameter 1, then 1002 with parameter 2.
    m.Set(1002, 2, 0);
    box.Add(m);
    ASSERT_EQ(box.messages.count, 3);
    EXPECT_EQ(box.messages.items[0].id, 1000u);
    EXPECT_EQ(box.messages.items[1].param1, 1u);
    EXPECT_EQ(box.messages.items[2].param1, 2u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(box.messages.items[i].variant, 1u);
    // Matches on the first parameter whatever the id, so one message of each id goes and the 1002
    // with parameter 2 stays.
    box.RemoveByParam(1);
    EXPECT_EQ(box.messages.count, 1);
}

TEST_F(Inboxes, RemoveKindAlsoClearsTheAssistantsCopy)
{
    CInboxSet set;
    set[1].Add(CManagerMessage(1000));
    set[8].Add(CManagerMessage(1000));
    set[8].Add(CManagerMessage(1001));
    // Removal goes by message id, so 1001 stays in inbox 8 although the 1000 beside it is dropped.
    set.RemoveKind(1000);
    EXPECT_EQ(set[1].messages.count, 0);
    ASSERT_EQ(set[8].messages.count, 1);
    EXPECT_EQ(set[8].messages.items[0].id, 1001u);
}

TEST(ManagerMessage, CopiesOwnTheirTexts)
{
    CManagerMessage a;
    // In this short form the number after the id is parameter 3, not parameter 1.
    a.Set(1, 9, "one", "two");
    CManagerMessage b(a);
    // Setting a again drops its texts; b can still read "one" and "two" only because the copy
    // duplicated the strings instead of sharing the pointers.
    a.Set(2);
    EXPECT_STREQ(b.text1, "one");
    EXPECT_STREQ(b.text2, "two");
    EXPECT_EQ(b.param3, 9u);
    EXPECT_EQ(a.text1, nullptr);
    EXPECT_FALSE(a == b);
}

} // namespace

#include "support/SampleWorld.h"
#include "support/TempDir.h"
#include "tools/world/Templates.h"

namespace {

TEST(SampleWorldTemplates, EveryTemplateLoadsAndFormatsThroughTheFileManager)
{
    TempWorkDir dir;
    ASSERT_TRUE(sample::CopyWorld());
    ASSERT_TRUE(gMessageTemplates.Load());
    // The loaded count must equal both source arrays together, so an entry lost on the way shows
    // up here.
    ASSERT_EQ(gMessageTemplates.templates.count,
              static_cast<int>(std::size(world::kTemplateTexts) + std::size(world::kAnswerTexts)));
    char buffer[kMessageTextSize];
    CManagerMessage m;
    // Parameter 3 carries the number of weeks that appears in the sentence.
    m.Set(1011, 0, 0, 2, nullptr, nullptr);
    EXPECT_STREQ(gMessageTemplates.FormatMessage(buffer, sizeof buffer, m),
                 "The club has opened 2 weeks in a row in debt. The board wants the accounts put right.");
    for (const world::TemplateText& t : world::kTemplateTexts)
        EXPECT_LT(gMessageTemplates.Attribute(t.id, kAttrLevel), 4u) << t.id;
    gMessageTemplates.Free();
}

} // namespace
