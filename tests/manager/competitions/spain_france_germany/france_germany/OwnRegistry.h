#pragma once
// A test on the sample world with a registry of its own and screens that
// note the draws and the home screens that the competitions ask for.
#include <string>
#include <vector>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/database/GameDate.h"
#include "platform/Random.h"
#include "support/WorldSuite.h"

struct NotingScreens : CCompetitionScreens {
    std::vector<std::string> captions;
    std::vector<int> clubs;
    std::vector<uint16_t> homes;
    uint32_t RunDrawScreen(const CDrawScreenRequest& request) override
    {
        captions.push_back(request.caption);
        clubs.push_back(request.clubs);
        return kDrawScreenNotShown;
    }
    void ShowCompetitionHome(uint32_t, uint16_t team) override { homes.push_back(team); }
    void PostQualifiedNotice(uint32_t, uint16_t) override {}
    void PostEliminatedNotice(uint32_t, uint16_t) override {}
};

class OwnRegistry : public WorldSuite {
protected:
    void SetUp() override
    {
        gCompetitionScreens = &screens;
        gRegistry = &registry;
        plat::SRand(3);
    }
    void TearDown() override
    {
        gCompetitionScreens = nullptr;
        gRegistry = careerRegistry;
    }
    // Both passes of a day.
    static void Day(CCompetition& c, const CGameDate& day)
    {
        gCurrentDate = day;
        c.PlayDay(&day, true);
        c.PlayDay(&day, false);
    }

    NotingScreens screens;
    CCompetitionRegistry* const careerRegistry = gRegistry;
    CCompetitionRegistry registry;
};
