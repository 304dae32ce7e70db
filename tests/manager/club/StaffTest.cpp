/*
 * Checks how a staff member's wage and effect follow from job and level, and how the staff market
 * fills its candidate lists. Members are built through Init after their job is set. The tests that
 * look at drawn wages or levels seed the shared generator first, so a failure repeats on the next
 * run. The market tests treat the number of managers as what sets the length of the lists.
 */
#include <gtest/gtest.h>

#include "manager/club/Staff.h"
#include "platform/Random.h"

namespace {

// The job must be in place before Init, which is given only name and level and has to read the
// kind from the object. The caller owns the result and deletes it.
CEmployee* Hire(uint8_t kind, uint32_t level)
{
    auto* e = new CEmployee;
    e->kind = kind;
    e->Init("J. Smith", level);
    return e;
}

TEST(Employee, WageAndEffectByJobAndLevel)
{
    plat::SRand(3);
    const struct { uint8_t kind; uint32_t level; uint16_t wage; uint32_t effect; } cases[] = {
        {10, 9, 4, 255},      // groundsman
        {10, 0, 1, 70},
        {5, 4, 6, 6},         // psychologist
        {5, 6, 10, 10},
        {7, 3, 5, 65535},     // scout: unlimited at every level
        {7, 10, 0, 65535},
        {6, 2, 3, 65535},
        {9, 0, 0, 65535},
        {8, 10, 0, 4},
        {0, 3, 0, 2},
        {4, 10, 0, 5},
    };
    for (const auto& c : cases) {
        CEmployee* e = Hire(c.kind, c.level);
        if (c.wage) { // 0: a drawn range, covered below
            EXPECT_EQ(e->wage, c.wage) << int(c.kind) << "/" << c.level;
        }
        EXPECT_EQ(e->GetEffect(), c.effect) << int(c.kind) << "/" << c.level;
        delete e;
    }
}

TEST(Employee, DrawnWagesStayInTheirRange)
{
    plat::SRand(11);
    const struct { uint8_t kind; uint32_t level; uint16_t low, high; } cases[] = {
        {0, 10, 43, 55}, {3, 9, 31, 42}, {7, 10, 51, 60}, {6, 1, 1, 2}, {8, 2, 3, 5}, {5, 7, 10, 11},
    };
    for (const auto& c : cases) {
        // Both ends of the range must turn up among the 300 hires, so a draw that stops one short
        // of the top fails just like one that overshoots.
        bool low = false, high = false;
        for (int i = 0; i < 300; ++i) {
            CEmployee* e = Hire(c.kind, c.level);
            ASSERT_GE(e->wage, c.low) << int(c.kind) << "/" << c.level;
            ASSERT_LE(e->wage, c.high) << int(c.kind) << "/" << c.level;
            low |= e->wage == c.low;
            high |= e->wage == c.high;
            delete e;
        }
        EXPECT_TRUE(low && high) << int(c.kind) << "/" << c.level;
    }
}

TEST(Employee, InitCapsLevelAndUnknownJobEarnsNothing)
{
    CEmployee* e = Hire(2, 14);
    EXPECT_EQ(e->level, 10);
    delete e;
    // Built without Hire, so kind keeps its default. That default matches no paid job: wage and
    // effect come out as 0, and JobName falls back to its general title.
    CEmployee none;
    none.Init("X", 5);
    EXPECT_EQ(none.wage, 0);
    EXPECT_EQ(none.GetEffect(), 0u);
    EXPECT_STREQ(JobName(none.kind), "TRAINING STAFF");
}

TEST(Employee, ClearFreesNameAndKeepsJob)
{
    CEmployee* e = Hire(4, 6);
    EXPECT_STREQ(e->name, "J. Smith");
    e->SetName("A. Brown");
    EXPECT_STREQ(e->name, "A. Brown");
    // Clear empties the member but leaves the job, so the same object can be filled again. The
    // delete below then runs with a null name.
    e->Clear();
    EXPECT_EQ(e->name, nullptr);
    EXPECT_EQ(e->level, 0);
    EXPECT_EQ(e->wage, 0);
    EXPECT_EQ(e->kind, 4);
    delete e;
}

TEST(StaffMarket, CandidatesPerJobFollowTheManagers)
{
    CStaffMarket market;
    plat::SRand(5);
    market.Refresh(1);
    ASSERT_EQ(market.jobs.count, 11);
    for (int job = 0; job < 11; ++job) {
        const CLista<CEmployee>& list = market.jobs.items[job];
        // The length is managers plus two: Refresh(1) gives 3, Refresh(0) gives 2 and Refresh(2)
        // gives 4.
        ASSERT_EQ(list.count, 3) << job;
        for (int i = 0; i < list.count; ++i) {
            EXPECT_EQ(list.items[i].kind, job);
            EXPECT_GE(list.items[i].level, 2);
            EXPECT_LE(list.items[i].level, 10);
            EXPECT_GE(list.items[i].wage, 1);
        }
    }
    // Fewer managers shrink every list; the market can be refreshed again after Free.
    market.Refresh(0);
    for (int job = 0; job < 11; ++job)
        EXPECT_EQ(market.jobs.items[job].count, 2) << job;
    market.Free();
    EXPECT_EQ(market.jobs.count, 0);
    market.Refresh(2);
    EXPECT_EQ(market.jobs.items[10].count, 4);
}

TEST(StaffMarket, SameSeedSameMarket)
{
    CStaffMarket a, b;
    plat::SRand(42);
    a.Refresh(1);
    // The first Refresh has moved the generator on, so the seed is set again before the second
    // market draws.
    plat::SRand(42);
    b.Refresh(1);
    for (int job = 0; job < 11; ++job)
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(a.jobs.items[job].items[i].level, b.jobs.items[job].items[i].level);
            EXPECT_EQ(a.jobs.items[job].items[i].wage, b.jobs.items[job].items[i].wage);
        }
}

} // namespace
