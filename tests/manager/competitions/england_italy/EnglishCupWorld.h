#pragma once
// The English cups on the sample world: a registry with the English leagues,
// days played as the registry plays them, and a match hook that gives every
// match the score the test sets (a level deciding match then goes to the away
// side), so that replays and their grounds can be followed.
#include <set>
#include <string>
#include <vector>

#include "EnglishWorld.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/MatchPlay.h"
#include "manager/competitions/engine/MatchRecord.h"

struct CupScreens : CCompetitionScreens {
    std::vector<uint16_t> homes;
    std::vector<uint16_t> qualified, eliminated, finalists;
    uint32_t drawResult = kDrawScreenNotShown;
    std::vector<std::string> titles, captions;
    uint32_t RunDrawScreen(const CDrawScreenRequest& request) override
    {
        titles.emplace_back(request.title);
        captions.emplace_back(request.caption);
        return drawResult;
    }
    void ShowCompetitionHome(uint32_t, uint16_t team) override { homes.push_back(team); }
    void PostQualifiedNotice(uint32_t, uint16_t team) override { qualified.push_back(team); }
    void PostEliminatedNotice(uint32_t, uint16_t team) override { eliminated.push_back(team); }
    void PostFinalistNotice(uint32_t, uint16_t team) override { finalists.push_back(team); }
};

class EnglishCupWorld : public EnglishWorld {
protected:
    void SetUp() override
    {
        EnglishWorld::SetUp();
        gCompetitionScreens = &screens;
        savedHooks = gMatchPlayHooks;
    }
    void TearDown() override
    {
        gCompetitionScreens = nullptr;
        gMatchPlayHooks = savedHooks;
        gRegistry = careerRegistry;
    }

    // Every match from now on ends home - away.
    static void ScoreAll(int home, int away)
    {
        scriptedHome = home;
        scriptedAway = away;
        gMatchPlayHooks.runMatchDay = [] {
            gCurrentMatch->homeGoals = uint8_t(scriptedHome);
            gCurrentMatch->awayGoals = uint8_t(scriptedAway);
        };
    }

    static void PlayDays(CCompetition& cup, CGameDate from, const CGameDate& last)
    {
        for (; !(last < from); from.NextDay()) {
            gCurrentDate = from;
            PlayDay(cup, from);
        }
    }

    // Both passes of the day, with their answers.
    static std::pair<bool, bool> Passes(CCompetition& cup, const CGameDate& date)
    {
        gCurrentDate = date;
        gCurrentCompetition = &cup;
        const bool first = cup.PlayDay(&date, true);
        const bool second = cup.PlayDay(&date, false);
        gCurrentCompetition = nullptr;
        return {first, second};
    }

    // The four English leagues registered and started, as a career has them;
    // answers the Premier League.
    static CPremierLeague* RegisterLeagues(CCompetitionRegistry& registry)
    {
        auto* premier = new CPremierLeague;
        registry.Adopt(premier);
        registry.Adopt(new CFirstDivision);
        registry.Adopt(new CSecondDivision);
        registry.Adopt(new CThirdDivision);
        gRegistry = &registry;
        registry.StartAll();
        return premier;
    }
    // Each league's clubs, every one once.
    static std::multiset<uint16_t> EnglishLeagueClubs()
    {
        std::multiset<uint16_t> clubs;
        for (uint32_t id : {1003u, 1004u, 1005u, 1006u}) {
            const CCompetition* league = gRegistry->Find(id);
            for (int i = 0; i < league->GetTeamCount(); ++i)
                clubs.insert(league->GetTeam(uint32_t(i)));
        }
        return clubs;
    }

    static inline int scriptedHome = 1, scriptedAway = 1;
    CupScreens screens;
    CMatchPlayHooks savedHooks;
    CCompetitionRegistry* const careerRegistry = gRegistry;
};
