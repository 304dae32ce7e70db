/*
 * Covers CLista in its two kinds of element: class types, whose constructors, destructors and
 * assignment must run, and plain types, which are zeroed and copied as raw bytes. Tracked logs its
 * own life in static members so the first test can count events and see their order. The remaining
 * tests look at the public items and count members and ask plat::HeapSize for the size of the
 * block. Tests that set plat::SetHeapBlockLimit put it back to 0, because the limit would
 * otherwise reach later tests.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/Memory.h"
#include "pxlkit/core/Lista.h"

namespace {

// Records the life of each element: constructions, copies and destructions.
struct Tracked {
    // Shared by all instances, so a test calls Reset first. Copies count as constructions,
    // assignments are not counted.
    static inline std::vector<int> destroyed;
    static inline int constructed = 0;
    int id = -1;
    int payload = 5;   // a fixed initial value, set by the constructor
    Tracked() { ++constructed; }
    Tracked(const Tracked& o) : id(o.id), payload(o.payload) { ++constructed; }
    Tracked& operator=(const Tracked& o) = default;
    ~Tracked() { destroyed.push_back(id); }
    static void Reset()
    {
        destroyed.clear();
        constructed = 0;
    }
};

struct Plain {
    int a;
    short b;
};

TEST(Lista, RunsConstructorsAndDestructorsOnGrowShrinkAndEmpty)
{
    Tracked::Reset();
    {
        CLista<Tracked> l(3);
        EXPECT_EQ(Tracked::constructed, 3);
        ASSERT_EQ(l.count, 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(l[i].payload, 5);
            l[i].id = i;
        }
        l.SetSize(5);
        // 3 + 2 = 5: only the two new elements are constructed, the three old ones move without a
        // constructor call.
        EXPECT_EQ(Tracked::constructed, 5);
        EXPECT_EQ(l[0].id, 0);   // kept across the move of the storage
        EXPECT_EQ(l[4].payload, 5);
        l[3].id = 3;
        l[4].id = 4;
        l.SetSize(2);
        // Elements are destroyed from the last to the first. The log was not cleared since the
        // start, so this also shows that the growth destroyed nothing.
        EXPECT_EQ(Tracked::destroyed, (std::vector<int>{4, 3, 2}));
        Tracked::destroyed.clear();
        l.RemoveAll();
        EXPECT_EQ(Tracked::destroyed, (std::vector<int>{1, 0}));
        EXPECT_EQ(l.items, nullptr);
        EXPECT_EQ(l.count, 0);
        Tracked::destroyed.clear();
        l.SetSize(1);
        l[0].id = 9;
    }
    EXPECT_EQ(Tracked::destroyed, (std::vector<int>{9}));   // the list's end empties it
}

TEST(Lista, PlainTypesAreZeroFilledAndCopiedRaw)
{
    CLista<Plain> l;
    Plain p{};
    // The comparison below covers padding, so copying member by member would not be enough.
    std::memset(&p, 0xCD, sizeof p);   // padding bytes included
    p.a = 7;
    l.Add(p);
    l.SetSize(3);
    EXPECT_EQ(std::memcmp(&l[0], &p, sizeof p), 0);
    EXPECT_EQ(l[2].a, 0);
    EXPECT_EQ(l[2].b, 0);
    CLista<Plain> copy(l);
    ASSERT_EQ(copy.count, 3);
    EXPECT_EQ(std::memcmp(copy.items, l.items, 3 * sizeof(Plain)), 0);
    EXPECT_NE(copy.items, l.items);
}

TEST(Lista, SetSizeZeroFreesStorage)
{
    CLista<int> l(4);
    EXPECT_EQ(plat::HeapSize(l.items), 4 * sizeof(int));
    l.SetSize(0);
    EXPECT_EQ(l.items, nullptr);
    EXPECT_EQ(l.count, 0);
}

TEST(Lista, NonPositiveCountGivesEmptyList)
{
    // The constructor accepts a negative count as empty, whereas SetSize(-1) throws.
    CLista<int> a(0), b(-3);
    EXPECT_EQ(a.items, nullptr);
    EXPECT_EQ(b.count, 0);
}

TEST(Lista, AddAndAppendSurviveTheirSourceMoving)
{
    CLista<int> l;
    l.Add(1);
    l.Add(2);
    for (int i = 0; i < 20; ++i)
        l.Add(l[0]);   // the argument lives in the storage being reallocated
    EXPECT_EQ(l.count, 22);
    EXPECT_EQ(l[21], 1);
    // Source and target are the same block, so growing it must not lose the two items being read.
    l.Append(l.items, 2);
    EXPECT_EQ(l.count, 24);
    EXPECT_EQ(l[22], 1);
    EXPECT_EQ(l[23], 2);
    const int more[] = {7, 8, 9};
    l.Append(more, 3);
    EXPECT_EQ(l[26], 9);
    l.Append(more, 0);
    EXPECT_EQ(l.count, 27);
}

TEST(Lista, AddNewGivesTheZeroedLastElement)
{
    CLista<Plain> l;
    // The pointer leads into the list's storage, so a later growth may leave it dangling.
    Plain* p = l.AddNew();
    EXPECT_EQ(p, &l.items[0]);
    EXPECT_EQ(p->a, 0);
    EXPECT_EQ(l.count, 1);
}

TEST(Lista, CopiesOfClassElementsUseTheirAssignment)
{
    CLista<CLista<int>> outer(2);
    outer[1].Add(42);
    CLista<CLista<int>> copy;
    copy = outer;
    ASSERT_EQ(copy[1].count, 1);
    EXPECT_EQ(copy[1][0], 42);
    EXPECT_NE(copy[1].items, outer[1].items);   // deep, not a shared block
    const CLista<CLista<int>>& self = copy;
    // Emptying the target before copying would destroy the source here and lose the 42.
    copy = self;   // assignment to itself keeps the elements
    EXPECT_EQ(copy[1][0], 42);
}

TEST(Lista, BadSizesAndIndexesThrowInsteadOfOverrunning)
{
    CLista<int> l(2);
    EXPECT_THROW(l[2], CPxlException);
    EXPECT_THROW(l[-1], CPxlException);
    try {
        l.SetSize(-1);
        ADD_FAILURE();
    } catch (const CPxlException& e) {
        EXPECT_EQ(e.code, -65534);
        EXPECT_STREQ(e.text, "ResizeMemFun");
    }
    EXPECT_EQ(l.count, 2);   // a refused size leaves the list as it was
    // 0x40000000 items of 4 bytes are 2^32 bytes, which would wrap to 0 in 32 bits.
    EXPECT_THROW(l.SetSize(0x40000000), CPxlException);
}

// Sizes that fit the block's room are settled inline: they must still zero
// what comes back into the list and still refuse sizes over the limit.
TEST(Lista, ResizesWithinTheRoomZeroTheRegrownItemsAndHonourTheLimit)
{
    CLista<uint8_t> l(10);
    std::memset(l.items, 0xEE, 10);
    // Shrinks to 3 and grows to 12: items 3 to 9 held 0xEE before and must come back as zero,
    // while item 2 survives.
    l.SetSize(3);
    l.SetSize(12);
    EXPECT_EQ(l[2], 0xEE);
    for (int i = 3; i < 12; ++i)
        EXPECT_EQ(l[i], 0) << i;
    EXPECT_EQ(plat::HeapSize(l.items), 12u);
    plat::SetHeapBlockLimit(13);
    EXPECT_THROW(l.SetSize(14), CPxlException);
    // Lifts the limit before the list is inspected. EXPECT_THROW does not end the test on failure,
    // so this line is reached either way.
    plat::SetHeapBlockLimit(0);
    EXPECT_EQ(l.items, nullptr);
    EXPECT_EQ(l.count, 0);
}

TEST(Lista, FailedGrowthLeavesAnEmptyList)
{
    CLista<int> l(4);
    plat::SetHeapBlockLimit(64);
    // 100 ints need 400 bytes, over the limit of 64. Unlike a refused negative size, a failed
    // growth gives up the old items.
    EXPECT_THROW(l.SetSize(100), CPxlException);
    plat::SetHeapBlockLimit(0);
    EXPECT_EQ(l.items, nullptr);
    EXPECT_EQ(l.count, 0);
}

} // namespace

TEST(Lista, WordListAssignmentTakesTheSourceLength)
{
    CLista<uint16_t> sized(3);
    EXPECT_EQ(plat::HeapSize(sized.items), 6u);
    // One comparison for three words: the OR is 0 only if all of them are.
    EXPECT_EQ(sized.items[0] | sized.items[1] | sized.items[2], 0);
    CLista<int32_t> longs(2);
    EXPECT_EQ(plat::HeapSize(longs.items), 8u);

    auto make = [](std::initializer_list<uint16_t> values) {
        CLista<uint16_t> l;
        for (uint16_t v : values)
            l.Add(v);
        return l;
    };
    // Assigns a shorter, a longer and an empty source, then fills an empty target.
    const struct {
        std::initializer_list<uint16_t> target, source;
    } cases[] = {{{1, 2, 3, 4, 5}, {7, 8}}, {{1, 2}, {3, 4, 5, 6, 7}}, {{1, 2}, {}}, {{}, {9}}};
    for (const auto& c : cases) {
        CLista<uint16_t> target = make(c.target);
        const CLista<uint16_t> source = make(c.source);
        target = source;
        ASSERT_EQ(target.count, source.count);
        EXPECT_EQ(std::vector<uint16_t>(target.items, target.items + target.count), std::vector<uint16_t>(c.source));
        if (source.count == 0)
            EXPECT_EQ(target.items, nullptr);
        else
            EXPECT_EQ(plat::HeapSize(target.items), 2u * source.count);
    }
    CLista<uint16_t> self = make({4, 5});
    CLista<uint16_t>& alias = self;
    self = alias;
    EXPECT_EQ(std::vector<uint16_t>(self.items, self.items + self.count), (std::vector<uint16_t>{4, 5}));
}
