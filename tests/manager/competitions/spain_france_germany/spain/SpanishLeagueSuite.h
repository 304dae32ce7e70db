#pragma once
// The Spanish leagues' tests: a registry and scripted screens of the test's
// own on the sample world, links between clubs that the world gets back
// afterwards, and a season played in list order.
#include <gtest/gtest.h>

#include <map>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/spain_france_germany/spain/SpanishLeague.h"
#include "manager/database/Team.h"
#include "platform/Random.h"
#include "support/WorldSuite.h"
#include "tools/world/HeadlessCareer.h"

class SpanishLeagueSuite : public WorldSuite {
protected:
    void SetUp() override
    {
        plat::SRand(11);
        saved = gRegistry;
        gRegistry = &registry;
        savedScreens = gCompetitionScreens;
        gCompetitionScreens = &screens;
    }
    void TearDown() override
    {
        for (const auto& [team, rival] : savedRivals)
            gTeamTable.FindById(team)->rivalId = rival;
        gCompetitionScreens = savedScreens;
        gRegistry = saved;
        registry.DestroyAll();
    }

    // Links a club with another for the test.
    void Link(uint16_t a, uint16_t b)
    {
        CTeam* team = gTeamTable.FindById(a);
        savedRivals.emplace(a, team->rivalId);
        team->rivalId = b;
    }
    // Clears the links of every Spanish club.
    void UnlinkSpain()
    {
        for (uint16_t id = 1; id <= 182; ++id)
            if (gTeamTable.FindById(id))
                Link(id, 0);
    }

    CCompetitionRegistry registry;
    CCompetitionRegistry* saved = nullptr;
    world::ScriptedScreens screens;
    CCompetitionScreens* savedScreens = nullptr;
    std::map<uint16_t, uint16_t> savedRivals;
};

// Every match played, the club higher in the list winning: the final table
// is the list order.
inline void PlayInListOrder(CSpanishLeague& league)
{
    std::map<uint16_t, int> place;
    for (int i = 0; i < league.GetTeamCount(); ++i)
        place[league.GetTeam(uint32_t(i))] = i;
    for (int m = 0; m < league.MatchdayCount(); ++m)
        for (int k = 0; k < league.MatchesPerMatchday(); ++k) {
            CMatchRecord* r = league.Match(m, k);
            const bool homeWins = place[r->homeTeam] < place[r->awayTeam];
            r->homeGoals = homeWins ? 1 : 0;
            r->awayGoals = homeWins ? 0 : 1;
            r->played = true;
        }
}
