/*
 * Checks how a text table file is written, loaded and rejected. A file is the mark "MvLT", the
 * total size of the strings, their count, and then the strings with their closing zeros. The tests
 * write files into a temporary folder, load them, and look at the result code and at what the
 * table holds after it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "RecordBytes.h"
#include "manager/database/TextTable.h"
#include "support/TempDir.h"

namespace {

std::string TableBytes(const std::vector<const char*>& texts)
{
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value. The
    // path is relative, so the caller needs its TempWorkDir first.
    EXPECT_TRUE(WriteTextTable("t.tbl", texts.data(), static_cast<uint32_t>(texts.size())));
    return TempWorkDir::Read("t.tbl");
}

} // namespace

TEST(TextTable, TextsInParenthesesAreDroppedAndTheRestPacked)
{
    TempWorkDir dir;
    TableBytes({"A", "(x", "B"});
    CTextTable t;
    ASSERT_EQ(t.Load("t.tbl"), CTextTable::kLoaded);
    ASSERT_EQ(t.count, 2u);
    EXPECT_STREQ(t.texts[0], "A");
    EXPECT_STREQ(t.texts[1], "B");
    // "A" and its closing zero take two bytes, and "B" follows at once: the dropped text leaves no
    // gap.
    EXPECT_EQ(t.texts[1], t.texts[0] + 2);
    EXPECT_EQ(t.Get(2), nullptr);
}

TEST(TextTable, OnlyDroppedTextsGiveAnEmptyLoadedTable)
{
    TempWorkDir dir;
    TableBytes({"(a", "(b"});
    CTextTable t;
    EXPECT_EQ(t.Load("t.tbl"), CTextTable::kLoaded);
    EXPECT_EQ(t.count, 0u);
}

TEST(TextTable, CountZeroIsAnEmptyTable)
{
    TempWorkDir dir;
    TempWorkDir::Write("t.tbl", "MvLT" + U32(0) + U32(0));
    CTextTable t;
    EXPECT_EQ(t.Load("t.tbl"), CTextTable::kLoaded);
    EXPECT_EQ(t.count, 0u);
    EXPECT_EQ(t.texts, nullptr);
}

TEST(TextTable, MissingAndDamagedFilesLeaveTheTableEmpty)
{
    TempWorkDir dir;
    // The total is 6 + 5 bytes with the closing zeros. The cases below change one thing each, so
    // that each check in the loader is reached on its own.
    const std::string good = TableBytes({"Alpha", "Beta"}); // total 11, count 2
    // The header is three fields of 4 bytes.
    const std::string body = good.substr(12);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"magic", "MvLX" + good.substr(4)},
        {"header cut", good.substr(0, 10)},
        {"string cut", good.substr(0, good.size() - 1)},
        {"count beyond the strings", "MvLT" + U32(11) + U32(3) + body},
        {"count beyond the file", "MvLT" + U32(11) + U32(0x40000000) + body},
        {"total too small", "MvLT" + U32(8) + U32(2) + body},
        {"total beyond the file", "MvLT" + U32(0xFFFFFFFF) + U32(2) + body},
    };
    CTextTable t;
    EXPECT_EQ(t.Load("none.tbl"), CTextTable::kNotFound);
    for (const auto& c : cases) {
        TempWorkDir::Write("t.tbl", good);
        ASSERT_EQ(t.Load("t.tbl"), CTextTable::kLoaded); // a bad load must also drop the old table
        TempWorkDir::Write("t.tbl", c.bytes);
        EXPECT_EQ(t.Load("t.tbl"), CTextTable::kBadFile) << c.what;
        EXPECT_EQ(t.count, 0u) << c.what;
        EXPECT_EQ(t.texts, nullptr) << c.what;
    }
}
