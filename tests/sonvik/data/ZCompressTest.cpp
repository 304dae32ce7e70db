/*
 * Checks CZCompress as writer and as reader of a file made of a 16-bit block size followed by
 * blocks, where a block is a packed length, a raw length and a zlib stream. What it writes is
 * taken apart by the ReadBlocks helper, and what it reads is mostly built by the Block, Deflate
 * and Le16 helpers, so the two directions are checked apart as well as together. Reads go through
 * StreamAll.
 */
#include <gtest/gtest.h>

#include <string>

#include "sonvik/data/ZCompress.h"
#include "support/SoundFiles.h"
#include "support/TempDir.h"

namespace {

using namespace soundfiles;

// The i / 300 term is needed: i * 7 alone repeats every 256 bytes, so all 4096-byte blocks would
// be equal and a swapped block would go unseen.
std::string Pattern(size_t n)
{
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>((i * 7 + i / 300) & 0xFF);
    return s;
}

// Stream gives 0 both at the end of the blocks and on a damaged one, so callers tell the two apart
// by how much was collected.
std::string StreamAll(CZCompress& z, int piece)
{
    std::string all;
    std::string buf(piece, '\0');
    while (int got = z.Stream(buf.data(), piece))
        all.append(buf, 0, got);
    return all;
}

TEST(ZCompress, WritesFullBlocksThenTheRestAndReadsThemBack)
{
    TempWorkDir dir;
    const std::string data = Pattern(10000);
    {
        CZCompress z;
        ASSERT_TRUE(z.Open("bloques.dat", true, 0, 4096));
        EXPECT_EQ(z.Stream(const_cast<char*>(data.data()), 10000), 10000);
        z.Close();
    }
    const std::string file = TempWorkDir::Read("bloques.dat");
    uint32_t blockSize = 0;
    const auto blocks = ReadBlocks(file, 0, &blockSize);
    EXPECT_EQ(blockSize, 4096u);
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[0].raw, 4096u);
    EXPECT_EQ(blocks[1].raw, 4096u);
    EXPECT_EQ(blocks[2].raw, 1808u);
    EXPECT_EQ(blocks[0].bytes + blocks[1].bytes + blocks[2].bytes, data);

    CZCompress r;
    ASSERT_TRUE(r.Open("bloques.dat", false, 0, 4096));
    // 333 does not divide 4096 (12 * 333 = 3996, leaving 100), so some pieces have to span two
    // blocks.
    EXPECT_EQ(StreamAll(r, 333), data);
    EXPECT_FALSE(r.IsOpen()); // the end of the blocks closes it
}

TEST(ZCompress, PackedMaximumAndTheLargestBlockSize)
{
    EXPECT_EQ(CZCompress::PackedMaximum(4096), 4190);
    // Packed lengths are stored in 16 bits: 64238 is the last block size whose maximum, 65535,
    // still fits.
    EXPECT_EQ(CZCompress::PackedMaximum(64238), 65535);
    EXPECT_EQ(CZCompress::PackedMaximum(64239), 65536);
    TempWorkDir dir;
    CZCompress z;
    EXPECT_FALSE(z.Open("a.dat", true, 0, 64239));
    EXPECT_FALSE(z.Open("a.dat", true, 0, 0));
    EXPECT_FALSE(z.IsOpen());
    EXPECT_TRUE(z.Open("a.dat", true, 0, 64238));
}

TEST(ZCompress, ReaderTakesTheStoredBlockSizeAtAnOffset)
{
    TempWorkDir dir;
    const std::string a = Pattern(512), b = Pattern(100);
    TempWorkDir::Write("pack.dat", "HEAD" + Le16(512) + Block(a) + Block(b));
    for (int asked : {1, 4096, 64238}) {
        CZCompress r;
        ASSERT_TRUE(r.Open("pack.dat", false, 4, asked)) << asked;
        EXPECT_EQ(StreamAll(r, 1000), a + b) << asked;
    }
    CZCompress r;
    // The limit on the asked size holds for readers too, although the stored size is the one that
    // counts.
    EXPECT_FALSE(r.Open("pack.dat", false, 4, 64239));
    EXPECT_FALSE(r.Open("pack.dat", false, -1, 4096));
    EXPECT_FALSE(r.Open("nada.dat", false, 0, 4096));
}

TEST(ZCompress, DamagedBlocksFailTheReadAndClose)
{
    TempWorkDir dir;
    const std::string good = Block(Pattern(512));
    const std::string packed = Deflate(Pattern(512));
    struct Case {
        const char* what;
        std::string file;
        size_t delivered;
    };
    std::string corrupt = Block(Pattern(512));
    // Index 8 lies past the four length bytes, so the lengths stay valid and only the zlib stream
    // is broken.
    corrupt[8] = static_cast<char>(corrupt[8] ^ 0x55);
    const Case cases[] = {
        // 600 is past the packed maximum of 512 (535), whatever follows.
        {"packed length over the maximum", Le16(512) + good + Le16(600) + Le16(512) + std::string(600, 'x'), 512},
        {"raw length over the block size", Le16(512) + Le16(packed.size()) + Le16(513) + packed, 0},
        {"raw length 0", Le16(512) + Le16(packed.size()) + Le16(0) + packed, 0},
        {"block cut short", Le16(512) + good + good.substr(0, 20), 512},
        {"broken zlib stream", Le16(512) + corrupt, 0},
        {"stored block size 0", Le16(0) + good, 0},
    };
    for (const auto& c : cases) {
        TempWorkDir::Write("bad.dat", c.file);
        CZCompress r;
        // Damage may be noticed at Open or at the first read; a refused Open is accepted only
        // where nothing was to be delivered.
        if (!r.Open("bad.dat", false, 0, 4096)) {
            EXPECT_EQ(c.delivered, 0u) << c.what;
            continue;
        }
        EXPECT_EQ(StreamAll(r, 4096).size(), c.delivered) << c.what;
        EXPECT_FALSE(r.IsOpen()) << c.what;
    }
}

TEST(ZCompress, WritingAppendsAfterWhatTheFileHolds)
{
    TempWorkDir dir;
    TempWorkDir::Write("pack.dat", "0123456789");
    {
        CZCompress z;
        ASSERT_TRUE(z.Open("pack.dat", true, 0, 100));
        z.Stream(const_cast<char*>("hello"), 5);
    }
    // The writer has gone out of scope here without a Close, and its 5 bytes, far short of a
    // 100-byte block, must still be in the file.
    CZCompress r;
    ASSERT_TRUE(r.Open("pack.dat", false, 10, 1));
    EXPECT_EQ(StreamAll(r, 64), "hello");
}

} // namespace
