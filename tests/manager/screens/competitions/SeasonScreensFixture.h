#pragma once
// A season screen of the competitions menu (results, scorers, keepers) over a
// headless career of the sample world, built as the factory builds it.
#include <gtest/gtest.h>

#include "manager/database/GameConfig.h"
#include "manager/screens/competitions/LeagueTableFixture.h"

template <class Screen>
class SeasonScreensFixture : public LeagueTableFixture {
protected:
    void TearDown() override
    {
        delete shown;
        shown = nullptr;
        LeagueTableFixture::TearDown();
    }
    void StartFull(uint32_t club = 301) { ASSERT_TRUE(run.Start(7, club, [] { optFullLeagues = 1; })); }

    // The screen of the id for the club (the human club by default).
    Screen& OpenScreen(uint32_t id, uint32_t param = 0, CTeam* club = nullptr)
    {
        delete shown;
        ScreenCreator create = FindScreenCreator(id);
        EXPECT_NE(create, nullptr);
        shown = static_cast<Screen*>(create());
        EXPECT_TRUE(shown->Setup(main, club ? club : run.HumanTeam(), param));
        shown->OnShow();
        return *shown;
    }

    Screen* shown = nullptr;
};
