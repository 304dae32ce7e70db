#pragma once
// The Italian leagues on the generated sample world, with what their tests
// share: a day played as the registry plays it, results set from a ranking of
// the clubs, and a registry holding the leagues a rule looks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/england_italy/SerieA.h"
#include "manager/competitions/england_italy/SerieB.h"
#include "manager/competitions/england_italy/SerieC1.h"
#include "platform/Random.h"
#include "support/WorldSuite.h"

class ItalianWorld : public WorldSuite {
protected:
    void SetUp() override
    {
        plat::SRand(2000);
        gRegistry->Clear();
    }
    void TearDown() override
    {
        // The registry owns what a test adopted into it.
        gRegistry->Clear();
    }

    static void PlayDay(CCompetition& league, const CGameDate& date)
    {
        gCurrentCompetition = &league;
        league.PrepareDay(&date);
        league.PlayDay(&date, false);
        gCurrentCompetition = nullptr;
        gCurrentMatch = nullptr;
    }

    // Every match of the matchdays before `until` gets the result of a
    // ranking: the stronger club wins 1-0, equal clubs draw 0-0. strength[i]
    // belongs to the i-th club of the team list.
    static void RankedResults(CRoundRobinLeague& league, const std::vector<int>& strength, int until)
    {
        const auto of = [&](uint16_t team) {
            for (int i = 0; i < league.teams.count; ++i)
                if (league.teams.items[i] == team)
                    return strength[size_t(i)];
            return 0;
        };
        for (int m = 0; m < until && m < league.MatchdayCount(); ++m)
            for (int k = 0; k < league.MatchesPerMatchday(); ++k) {
                CMatchRecord* r = league.Match(m, k);
                const int home = of(r->homeTeam), away = of(r->awayTeam);
                r->homeGoals = home > away ? 1 : 0;
                r->awayGoals = away > home ? 1 : 0;
                r->played = true;
            }
    }

    // Strengths n, n-1, ..., 1 in team-list order, with the clubs at the
    // given places (0-based, best first) as strong as the club above them.
    static std::vector<int> Ranking(int n, std::initializer_list<int> levelWithAbove)
    {
        std::vector<int> strength(static_cast<size_t>(n), 0);
        for (int i = 0; i < n; ++i)
            strength[size_t(i)] = n - i;
        for (int place : levelWithAbove)
            strength[size_t(place)] = strength[size_t(place - 1)];
        return strength;
    }

    static int IndexIn(const std::vector<uint16_t>& list, uint16_t team)
    {
        return int(std::find(list.begin(), list.end(), team) - list.begin());
    }
};
