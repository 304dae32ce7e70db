/*
 * Runs eight weeks with club 301 and, on each Saturday, walks the press pool's slots to check the
 * age of their events and count the result stories.
 */
#include <gtest/gtest.h>

#include "manager/club/PressPool.h"
#include "support/SeasonRun.h"

namespace {

class PressSeason : public SeasonRun {};

TEST_F(PressSeason, LeagueResultsMakeTheNewsAndAgeOutWeekly)
{
    StartCareer(1999, 301);
    ASSERT_NE(gPressPool, nullptr);
    ASSERT_GT(gPressPool->slots.count, 0);
    int results = 0;
    onSaturday = [&](const CGameDate& saturday) {
        for (int s = 0; s < gPressPool->slots.count; ++s) {
            const CPressSlot& slot = gPressPool->slots.items[s];
            for (uint32_t i = 0; i < slot.count; ++i) {
                const CPressEvent& e = slot.events[i];
                // After the Saturday pass every event is aged, and none is older than last Sunday.
                EXPECT_EQ(e.aged, 1u);
                // Six steps back from a Saturday give the Sunday before: 14 August 1999 gives 8
                // August, and an event dated that Sunday still passes.
                CGameDate weekAgo = saturday;
                for (int d = 0; d < 6; ++d)
                    weekAgo.PreviousDay();
                EXPECT_FALSE(e.date < weekAgo);
                if (e.kind == kPressResult || e.kind == kPressHeavyDefeat)
                    ++results;
            }
        }
    };
    RunDays(8 * 7);
    EXPECT_GT(results, 0);
    // Comes last, because ending the career leaves the pool pointer null.
    career.EndCareer();
    EXPECT_EQ(gPressPool, nullptr);
}

} // namespace
