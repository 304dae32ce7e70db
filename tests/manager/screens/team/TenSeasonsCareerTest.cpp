// Ten seasons of the season tool's career (every country's full leagues, the
// manager pressing TRAINING's AUTO at each season's first turn and otherwise
// going straight on), checked season by season: each failure names the seed,
// the season and the rule. What a season costs is measured in
// bench/season.cpp, not here.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "manager/app/program/ScreenFactory.h"
#include "manager/club/HumanClub.h"
#include "manager/club/TrainingPlan.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/GameConfig.h"
#include "manager/database/GameDate.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"
#include "manager/screens/CareerScreenFixture.h"
#include "manager/screens/team/TrainingScreen.h"
#include "support/LevelRule.h"

namespace {
// The names of this file, apart from the other files of its program.
namespace tenseasons {

constexpr uint32_t kManagedClub = 301; // the season tool's club
constexpr int kSeasons = 10;
constexpr uint32_t kPrimera = 1000;
constexpr uint32_t kSegunda = 1001;
// A season ends near 19 June of its year, a week either side at most.
constexpr int kSeasonEndDay = 19, kSeasonEndMonth = 6, kMostDaysFromSeasonEnd = 7;
// AUTO keeps the managed squad's level by the level rule, each main
// attribute against its start or, where none of the club's coaches trains
// it, against the same seed's seasons without a plan.
constexpr int kMainAttributes = 4; // speed, stamina, aggression, quality
constexpr int kMostDaysOfASeason = 800;

// What a player's contract says: the club holding it and its years left.
struct ContractAt {
    uint32_t holder;
    uint32_t plays;
    uint8_t yearsLeft;
};

// The world between two seasons: every club's league and every contract.
struct Snapshot {
    std::map<uint32_t, uint32_t> leagueOf;
    std::map<uint32_t, ContractAt> contracts;
};

// Each league's groups and the number of clubs in each, an empty place or
// a club named twice not counted.
using LeagueSizes = std::map<uint32_t, std::vector<int>>;

bool IsClub(uint32_t id) { return id != 0 && id < kFirstNationalTeamId; }

Snapshot Take()
{
    Snapshot s;
    for (uint32_t i = 0; i < gTeamTable.count; ++i)
        if (IsClub(gTeamTable.records[i].id))
            s.leagueOf[gTeamTable.records[i].id] = gTeamTable.records[i].leagueId;
    CLista<CPlayer*> players;
    gPlayerTable.CollectAll(players);
    for (int i = 0; i < players.count; ++i) {
        const CPlayer& p = *players.items[i];
        s.contracts[p.id] = {p.contract.teamId, p.teamId, p.contract.yearsLeft};
    }
    return s;
}

LeagueSizes Sizes()
{
    LeagueSizes sizes;
    for (int i = 0; i < gRegistry->Count(); ++i) {
        CCompetition* c = gRegistry->items.items[i];
        const CCompetitionTypeRecord* type = c->GetTypeRecord();
        if (!type || !type->isLeague)
            continue;
        std::vector<int>& groups = sizes[c->id];
        for (int g = 0; g < c->GetGroupCount(); ++g) {
            CLista<uint16_t> list;
            c->GetGroupTeamList(static_cast<uint16_t>(g), list);
            std::set<uint16_t> clubs(list.items, list.items + list.count);
            clubs.erase(0);
            groups.push_back(static_cast<int>(clubs.size()));
        }
    }
    return sizes;
}

// The squad's mean of the four main attributes together.
double Level(const CTeam& team)
{
    const levelrule::Level level = levelrule::Measure(team);
    double sum = 0;
    for (double v : level.of)
        sum += v;
    return sum / kMainAttributes;
}

std::set<uint32_t> FreePlayers()
{
    std::set<uint32_t> ids;
    if (const CTeam* pool = gTeamTable.FindById(kFreeTransferTeamId))
        for (int i = 0; i < pool->squad.count; ++i)
            ids.insert(pool->squad.items[i]->id);
    return ids;
}

std::string DateText(const CGameDate& d)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d", d.day, d.month, d.year);
    return text;
}

// A contract in its last year at the season end that the change ended: the
// player renewed (more years than he had) or left his club.
bool Ended(const ContractAt& before, const ContractAt& after)
{
    return IsClub(before.holder) && before.yearsLeft <= 1 &&
           (after.holder != before.holder || after.yearsLeft > before.yearsLeft);
}

class TenSeasonsCareer : public CareerScreenFixture {
protected:
    void SetUp() override
    {
        CareerScreenFixture::SetUp();
        // The turns are the scripted manager's; the main window's own
        // career stands aside.
        gCareerScreens = &run.screens;
        run.screens.onTurn = [this](CTeam* team, uint32_t, uint32_t) {
            if (team && team->id == kManagedClub && autoSeason < season) {
                autoSeason = season;
                PressAuto(*team);
            }
        };
    }
    void TearDown() override
    {
        gCareerScreens = main;
        CareerScreenFixture::TearDown();
    }

    // TRAINING as the turn opens it, its AUTO clicked; a box it shows is
    // read and closed with Enter.
    void PressAuto(CTeam& team)
    {
        ScreenCreator create = FindScreenCreator(CTrainingScreen::kScreenId);
        ASSERT_NE(create, nullptr);
        std::unique_ptr<CTrainingScreen> screen(dynamic_cast<CTrainingScreen*>(create()));
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->Setup(main, &team, 0));
        screen->OnShow();
        EveryTick(*main, [](CPxlWindow& box) { box.PxlEvChar(13, 1); }, [&] { Click(screen->autoButton); });
        ++autoPresses;
        ASSERT_NE(screen->Plan(), nullptr);
        untrained |= screen->Plan()->UntrainedAttributes();
    }

    // The free players as they stand: each one gone to a club since the last
    // look is a free move of the season.
    void LookAtFreePlayers()
    {
        const std::set<uint32_t> now = FreePlayers();
        for (uint32_t id : pool) {
            const CPlayer* p = now.count(id) ? nullptr : gPlayerTable.FindById(id);
            freeMoves += p && IsClub(p->teamId);
        }
        pool = now;
        poolSeen = poolSeen || !pool.empty();
    }

    void Play(uint32_t seed);
    std::vector<levelrule::Level> SeasonsWithoutAPlan(uint32_t seed);

    int season = 0;
    int autoSeason = 0;
    int autoPresses = 0;
    // The main attributes AUTO said no coach of the club trains, in any season.
    uint32_t untrained = 0;
    // This season's watch.
    std::set<uint32_t> pool;
    bool poolSeen = false;
    size_t poolAtStart = 0;
    int freeMoves = 0;
    int contractEnds = 0;
};

// The same seed's seasons without a plan: the squad's level at each end.
std::vector<levelrule::Level> TenSeasonsCareer::SeasonsWithoutAPlan(uint32_t seed)
{
    std::vector<levelrule::Level> levels;
    const auto pressing = std::move(run.screens.onTurn);
    run.screens.onTurn = nullptr;
    if (run.Start(seed, kManagedClub, [] { optFullLeagues = 1; }) && run.HumanTeam())
        for (int day = 0; day < kSeasons * kMostDaysOfASeason && static_cast<int>(levels.size()) < kSeasons; ++day) {
            const bool inSeason = run.career.InSeason();
            run.RunDay();
            if (inSeason && !run.career.InSeason())
                levels.push_back(levelrule::Measure(*run.HumanTeam()));
        }
    run.career.EndCareer();
    world::LoadTables();
    run.screens.onTurn = pressing;
    return levels;
}

void TenSeasonsCareer::Play(uint32_t seed)
{
    const std::vector<levelrule::Level> noPlan = SeasonsWithoutAPlan(seed);
    ASSERT_EQ(noPlan.size(), static_cast<size_t>(kSeasons)) << "seed " << seed << ": the seasons without a plan";
    season = 1;
    ASSERT_TRUE(run.Start(seed, kManagedClub, [] { optFullLeagues = 1; }));
    CTeam* club = run.HumanTeam();
    ASSERT_NE(club, nullptr);
    const levelrule::Level startMeans = levelrule::Measure(*club);
    const double startLevel = Level(*club);
    const LeagueSizes sizes = Sizes();
    ASSERT_FALSE(sizes.empty());
    Snapshot start = Take();
    pool = FreePlayers();
    poolSeen = !pool.empty();
    poolAtStart = pool.size();
    for (; season <= kSeasons; ++season) {
        const std::string where = "seed " + std::to_string(seed) + " season " + std::to_string(season) + ": ";
        CGameDate lastDay;
        bool ended = false;
        for (int day = 0; day < kMostDaysOfASeason && !ended; ++day) {
            const bool inSeason = run.career.InSeason();
            lastDay = gCurrentDate;
            run.RunDay();
            ended = inSeason && !run.career.InSeason();
            if (lastDay.IsSaturday() || ended)
                LookAtFreePlayers();
        }
        ASSERT_TRUE(ended) << where << "did not end in " << kMostDaysOfASeason << " days";
        ASSERT_EQ(run.HumanTeam(), club) << where << "the manager left his club";

        const int fromMidJune =
            lastDay.GetDayNumber() - CGameDate(kSeasonEndDay, kSeasonEndMonth, 1999 + season).GetDayNumber();
        EXPECT_LE(std::abs(fromMidJune), kMostDaysFromSeasonEnd)
            << where << "the season ends near 19 June of its year: it ended " << DateText(lastDay);
        // The squad as it stands: run-out players leave, and the level is
        // the squad the manager has.
        ASSERT_NE(untrained, (1u << kMainAttributes) - 1)
            << where << "AUTO's coaches train none of the main attributes";
        const levelrule::Level squadLevel = levelrule::Measure(*club);
        EXPECT_EQ(levelrule::Broken(startMeans, squadLevel, noPlan[season - 1], untrained,
                                    levelrule::Staff(*club->humanClub->trainingPlan)),
                  "")
            << where << "AUTO holds the managed club's level";
        const double level = Level(*club);
        std::printf("seed %u season %d: squad %d, four-attribute mean %.2f (%+.2f); by attribute", seed, season,
                    club->squad.count, level, level - startLevel);
        for (int a = 0; a < kMainAttributes; ++a)
            std::printf(" %+.2f%s (no plan %+.2f)", squadLevel.of[a] - startMeans.of[a],
                        untrained & (1u << a) ? " no coach" : "", noPlan[season - 1].of[a] - startMeans.of[a]);
        std::printf("\n");
        EXPECT_EQ(autoPresses, season) << where << "AUTO was pressed at the season's first turn";
        // Free moves and the pool are printed, not asserted: computer clubs
        // renew nearly every run-out contract and, with fixed ages, nobody
        // retires, so only a human club's run-out or released players reach
        // the pool. An idle manager's squad stops feeding it once it is
        // down to 15, and the computer clubs sign it empty.
        if (season > 1) {
            EXPECT_GT(contractEnds, 0) << where << "contracts end at the season change";
        }
        std::printf("seed %u season %d: %d contract ends at its start, %d free moves, free players %zu at its "
                    "start and %zu at its end%s\n",
                    seed, season, contractEnds, freeMoves, poolAtStart, pool.size(),
                    poolSeen ? "" : ", the pool empty all season");
        CCompetition* segunda = gRegistry->Find(kSegunda);
        ASSERT_NE(segunda, nullptr);
        const uint16_t champion = segunda->GetChampion();
        EXPECT_NE(champion, 0) << where << "the Segunda names its champion";
        bool affiliate = false;
        for (const auto& [id, league] : start.leagueOf)
            affiliate = affiliate || (league == kPrimera && gTeamTable.AreRivals(champion, id));
        const Snapshot end = Take();

        // The season change: the next season's first day.
        season += 1;
        pool = FreePlayers();
        poolSeen = !pool.empty();
        freeMoves = contractEnds = 0;
        run.RunDay();
        ASSERT_TRUE(run.career.InSeason()) << where << "the next season starts the day after";
        const Snapshot next = Take();
        LookAtFreePlayers();
        poolAtStart = pool.size();
        season -= 1;

        const LeagueSizes now = Sizes();
        for (const auto& [league, groups] : sizes) {
            const auto found = now.find(league);
            EXPECT_TRUE(found != now.end() && found->second == groups)
                << where << "every league keeps its size: league " << league << " changed";
        }
        std::map<std::pair<uint32_t, uint32_t>, int> moves;
        for (const auto& [id, league] : start.leagueOf)
            if (next.leagueOf.count(id) && next.leagueOf.at(id) != league)
                ++moves[{league, next.leagueOf.at(id)}];
        for (const auto& [pair, n] : moves) {
            const auto back = moves.find({pair.second, pair.first});
            EXPECT_EQ(n, back == moves.end() ? 0 : back->second)
                << where << "promotions equal relegations between leagues " << pair.first << " and " << pair.second;
        }
        if (!affiliate && champion != 0) {
            EXPECT_EQ(next.leagueOf.at(champion), kPrimera)
                << where << "the Segunda's champion " << champion << " goes up";
        }
        for (const auto& [id, before] : end.contracts) {
            const auto after = next.contracts.find(id);
            if (after == next.contracts.end() || !Ended(before, after->second))
                continue;
            ++contractEnds;
            freeMoves += IsClub(after->second.plays) && after->second.plays != before.plays;
        }
        start = next;
    }
}

} // namespace tenseasons

using tenseasons::TenSeasonsCareer;

// Two seeds taken in order, each a career of its own.
TEST_F(TenSeasonsCareer, EverySeasonOfSeedOneKeepsTheRules) { Play(1); }
TEST_F(TenSeasonsCareer, EverySeasonOfSeedTwoKeepsTheRules) { Play(2); }

} // namespace
