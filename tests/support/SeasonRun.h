#pragma once
// The headless career as a test fixture on the generated sample world: a test
// starts the career with a seed and a club, then runs days (or the whole first
// season) and watches each day, each Saturday and every message filed into a
// human club's inboxes (see tools/world/HeadlessCareer.h).
//
//   class MySeason : public SeasonRun {};
//   TEST_F(MySeason, Something) {
//       StartCareer(1999, 301);
//       onSaturday = [&](const CGameDate& day) { ... };
//       RunFirstSeason();
//   }
#include <gtest/gtest.h>

#include "support/SuiteTables.h"
#include "support/WorldSuite.h"
#include "tools/world/HeadlessCareer.h"

using world::FiledMessage;
using world::ScriptedScreens;

class SeasonRun : public WithMessageTemplates<WorldSuite>, public world::CHeadlessCareer {
protected:

    void TearDown() override
    {
        career.EndCareer();
        // The suite's own tables were freed with the career; load them again
        // for the next test of the suite.
        world::LoadTables();
    }

    void StartCareer(uint32_t seed, uint32_t club, const std::function<void()>& options = nullptr)
    {
        ASSERT_TRUE(Start(seed, club, options));
    }
};
