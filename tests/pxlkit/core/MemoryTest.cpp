#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Memory.h"
#include "pxlkit/core/Memory.h"
#include "pxlkit/core/PxlException.h"

namespace {

// Makes every block above the limit fail for the test's duration.
struct HeapLimit {
    explicit HeapLimit(size_t bytes) { plat::SetHeapBlockLimit(bytes); }
    ~HeapLimit() { plat::SetHeapBlockLimit(0); }
};

TEST(MemAllocFun, ZeroBytesGiveDistinctUsableBlocks)
{
    auto* a = static_cast<unsigned char*>(MemAllocFun(0));
    auto* b = static_cast<unsigned char*>(MemAllocFun(0));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a[0], 0);
    a[0] = 7;   // one byte is really there
    MemFreeFun(a);
    MemFreeFun(b);
}

TEST(MemAllocFun, BlocksComeZeroFilled)
{
    auto* p = static_cast<unsigned char*>(MemAllocFun(4096));
    for (int i = 0; i < 4096; ++i)
        ASSERT_EQ(p[i], 0) << i;
    MemFreeFun(p);
}

TEST(ResizeMemFun, GrowingKeepsOldBytesAndZeroesNewOnes)
{
    void* p = MemAllocFun(8);
    std::memset(p, 0xAB, 8);
    ResizeMemFun(p, 16);
    auto* bytes = static_cast<unsigned char*>(p);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(bytes[i], 0xAB) << i;
    for (int i = 8; i < 16; ++i)
        EXPECT_EQ(bytes[i], 0) << i;
    // Shrink, then grow again: the re-grown part is zero, not the old bytes.
    ResizeMemFun(p, 4);
    ResizeMemFun(p, 8);
    bytes = static_cast<unsigned char*>(p);
    for (int i = 4; i < 8; ++i)
        EXPECT_EQ(bytes[i], 0) << i;
    // A block grown a little at a time keeps room ahead: whatever the room
    // held before, every byte past the last size comes back zero.
    for (int size = 9; size <= 64; ++size) {
        ResizeMemFun(p, size);
        bytes = static_cast<unsigned char*>(p);
        ASSERT_EQ(bytes[size - 1], 0) << size;
        bytes[size - 1] = 0xCD;
    }
    ResizeMemFun(p, 20);
    ResizeMemFun(p, 64);
    bytes = static_cast<unsigned char*>(p);
    for (int i = 20; i < 64; ++i)
        EXPECT_EQ(bytes[i], 0) << i;
    EXPECT_EQ(bytes[19], 0xCD);
    EXPECT_EQ(plat::HeapSize(p), 64u);
    MemFreeFun(p);
}

TEST(ResizeMemFun, SizeZeroFreesAndNullsOrDoesNothing)
{
    void* p = nullptr;
    ResizeMemFun(p, 0);
    EXPECT_EQ(p, nullptr);
    p = MemAllocFun(10);
    ResizeMemFun(p, 0);
    EXPECT_EQ(p, nullptr);
    ResizeMemFun(p, 12);   // a null block is allocated afresh
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(plat::HeapSize(p), 12u);
    MemFreeFun(p);
}

// Freed small blocks are handed out again: whatever a block held, it comes
// back zero-filled, and growth past its room keeps the bytes and zeroes the
// rest, into a larger small block or out of them.
TEST(HeapReuse, KeptBlocksComeBackZeroFilledAndGrowKeepingTheirBytes)
{
    for (int32_t size : {1, 15, 16, 17, 40, 100, 500, 1000, 1024, 5000, 16384}) {
        std::vector<void*> dirty;
        for (int i = 0; i < 8; ++i) {
            dirty.push_back(MemAllocFun(size));
            std::memset(dirty.back(), 0xEE, size_t(size));
        }
        for (void* p : dirty)
            MemFreeFun(p);
        void* p = MemAllocFun(size);
        auto* bytes = static_cast<unsigned char*>(p);
        for (int32_t i = 0; i < size; ++i)
            ASSERT_EQ(bytes[i], 0) << size << " " << i;
        std::memset(p, 0x5A, size_t(size));
        for (int32_t grown = size + 1; grown <= size + 64; ++grown) {
            ResizeMemFun(p, grown);
            bytes = static_cast<unsigned char*>(p);
            ASSERT_EQ(bytes[grown - 1], 0) << size << " " << grown;
            bytes[grown - 1] = 0x5A;
        }
        ResizeMemFun(p, 40000);
        bytes = static_cast<unsigned char*>(p);
        for (int32_t i = 0; i < 40000; ++i)
            ASSERT_EQ(bytes[i], i < size + 64 ? 0x5A : 0) << size << " " << i;
        EXPECT_EQ(plat::HeapSize(p), 40000u);
        MemFreeFun(p);
    }
}

// Each thread keeps its own freed blocks and lets them go when it ends; a
// block may end on another thread than the one that made it.
TEST(HeapReuse, BlocksMayEndOnAnotherThread)
{
    std::vector<void*> blocks;
    for (int i = 0; i < 100; ++i)
        blocks.push_back(MemAllocFun(48));
    std::thread freeing([&blocks] {
        for (void* p : blocks)
            MemFreeFun(p);
        auto* again = static_cast<unsigned char*>(MemAllocFun(40));
        for (int i = 0; i < 40; ++i)
            EXPECT_EQ(again[i], 0) << i;
        MemFreeFun(again);
    });
    freeing.join();
    std::vector<void*> made;
    std::thread making([&made] {
        for (int i = 0; i < 100; ++i) {
            void* p = MemAllocFun(200);
            std::memset(p, 0x11, 100);
            ResizeMemFun(p, 100);
            made.push_back(p);
        }
    });
    making.join();
    for (void* p : made) {
        EXPECT_EQ(plat::HeapSize(p), 100u);
        MemFreeFun(p);
    }
}

TEST(MemFreeFun, NullIsIgnored)
{
    MemFreeFun(nullptr);
}

void ExpectOutOfMemory(const std::function<void()>& f, const char* text)
{
    try {
        f();
        ADD_FAILURE() << "no exception";
    } catch (const CPxlException& e) {
        EXPECT_EQ(e.code, -65534);
        EXPECT_STREQ(e.text, text);
    }
}

TEST(MemoryFailure, ThrowsOutOfMemoryWithTheFunctionName)
{
    HeapLimit limit(1024);
    ExpectOutOfMemory([] { MemAllocFun(2048); }, "MemAllocFun");
    ExpectOutOfMemory([] { MemAllocFun(-1); }, "MemAllocFun");
    ExpectOutOfMemory([] { void* p = nullptr; ResizeMemFun(p, 2048); }, "MemAllocFun");

    void* p = MemAllocFun(16);
    ExpectOutOfMemory([&p] { ResizeMemFun(p, 2048); }, "ResizeMemFun");
    EXPECT_EQ(p, nullptr);   // the caller's pointer no longer holds the block
    p = MemAllocFun(16);
    ExpectOutOfMemory([&p] { ResizeMemFun(p, -5); }, "ResizeMemFun");
    EXPECT_EQ(p, nullptr);
}

TEST(MemoryQueries, ReportThePlatformStatusFields)
{
    plat::MemoryStatus s{64u << 20, 20u << 20, 0x7FFE0000u, 0x70000000u};
    plat::SetMemoryStatusOverride(&s);
    EXPECT_EQ(GetTotalPhysMem(), 64ul << 20);
    EXPECT_EQ(GetFreePhysMem(), 20ul << 20);
    EXPECT_EQ(GetTotalVirtualMem(), 0x7FFE0000ul);
    EXPECT_EQ(GetFreeVirtualMem(), 0x70000000ul);
    plat::SetMemoryStatusOverride(nullptr);
    EXPECT_GT(GetTotalPhysMem(), 0ul);
}

TEST(PxlException, CopiesCarryTheWholeTextBuffer)
{
    CPxlException a("abc", -65535);
    EXPECT_EQ(a.code, -65535);
    EXPECT_STREQ(a.text, "abc");
    // Bytes after the terminator travel with the copy too.
    a.text[10] = 'Z';
    CPxlException b(a);
    EXPECT_EQ(b.text[10], 'Z');
    CPxlException c("", 1);
    c = a;
    EXPECT_EQ(c.code, -65535);
    EXPECT_EQ(std::memcmp(static_cast<const char*>(c.text), static_cast<const char*>(a.text), 512), 0);
}

TEST(PxlException, TextLongerThanTheBufferIsCut)
{
    std::string longText(600, 'x');
    CPxlException e(longText.c_str(), -65536);
    EXPECT_EQ(*e.text, 511);
}

} // namespace
