/*
 * Checks reading and writing of nested RIFF chunks against small files built in a temporary
 * directory. Descend searches inside a parent and fills in the chunk's size and data offset, while
 * CreateChunk and Ascend do the reverse and settle sizes on the way out.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Riff.h"
#include "support/SoundFiles.h"
#include "support/TempDir.h"

namespace {

using namespace soundfiles;
using plat::RiffChunk;
using plat::RiffId;
using plat::RiffKind;

TEST(Riff, DescendSkipsOddChunksWithTheirPadByte)
{
    TempWorkDir dir;
    TempWorkDir::Write("a.riff", Chunk("RIFF", "TEST" + Chunk("odd ", "abc") + Chunk("want", "xy")) + "junk");
    plat::RiffFile f;
    // The file was written as "a.riff", so the open has to find it regardless of case.
    ASSERT_TRUE(f.Open("A.RIFF", plat::RiffMode::Read));
    RiffChunk form;
    form.formType = RiffId('T', 'E', 'S', 'T');
    ASSERT_TRUE(f.Descend(form, nullptr, RiffKind::Riff));
    // 4 bytes of form type, 12 for "odd " (8 of header, 3 of data, 1 pad) and 10 for "want"; the
    // trailing "junk" is not counted.
    EXPECT_EQ(form.size, 4u + 12u + 10u);
    EXPECT_EQ(f.Tell(), 12);
    RiffChunk want;
    want.id = RiffId('w', 'a', 'n', 't');
    ASSERT_TRUE(f.Descend(want, &form, RiffKind::Chunk));
    EXPECT_EQ(want.size, 2u);
    EXPECT_EQ(want.dataOffset, 12 + 12 + 8);
    char got[2];
    ASSERT_TRUE(f.Read(got, 2));
    EXPECT_EQ(std::string(got, 2), "xy");
    RiffChunk missing;
    missing.id = RiffId('n', 'o', 'n', 'e');
    ASSERT_TRUE(f.Seek(12));
    EXPECT_FALSE(f.Descend(missing, &form, RiffKind::Chunk)); // "junk" lies outside the form
}

TEST(Riff, ChunksLargerThanTheirParentOrTheFileAreNotEntered)
{
    TempWorkDir dir;
    // The form's 20 bytes leave 8 for the data of "big ", which claims 100. The file does hold
    // those 100, so the refusal has to come from the parent's bound.
    TempWorkDir::Write("a.riff", "RIFF" + Le32(20) + "TEST" + "big " + Le32(100) + std::string(100, 'x'));
    plat::RiffFile f;
    ASSERT_TRUE(f.Open("a.riff", plat::RiffMode::Read));
    RiffChunk form;
    form.formType = RiffId('T', 'E', 'S', 'T');
    ASSERT_TRUE(f.Descend(form, nullptr, RiffKind::Riff));
    RiffChunk big;
    big.id = RiffId('b', 'i', 'g', ' ');
    EXPECT_FALSE(f.Descend(big, &form, RiffKind::Chunk));

    TempWorkDir::Write("b.riff", "RIFF" + Le32(1000) + "TEST");
    ASSERT_TRUE(f.Open("b.riff", plat::RiffMode::Read));
    EXPECT_FALSE(f.Descend(form, nullptr, RiffKind::Riff));
}

TEST(Riff, AscendWritesCreatedSizesAndPadsOddChunks)
{
    TempWorkDir dir;
    {
        plat::RiffFile f;
        ASSERT_TRUE(f.Open("new.riff", plat::RiffMode::Create));
        RiffChunk form;
        form.formType = RiffId('T', 'E', 'S', 'T');
        RiffChunk odd;
        odd.id = RiffId('o', 'd', 'd', ' ');
        ASSERT_TRUE(f.CreateChunk(form, RiffKind::Riff));
        ASSERT_TRUE(f.CreateChunk(odd, RiffKind::Chunk));
        ASSERT_TRUE(f.Write("abc", 3));
        // The inner chunk is closed first: its pad byte belongs to the form, whose size becomes 4
        // + 8 + 3 + 1 = 16.
        ASSERT_TRUE(f.Ascend(odd));
        ASSERT_TRUE(f.Ascend(form));
    }
    EXPECT_EQ(TempWorkDir::Read("new.riff"), Chunk("RIFF", "TEST" + Chunk("odd ", "abc")));
}

} // namespace
