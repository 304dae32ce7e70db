// Ten seasons of the season tool's career (every country's full leagues, the
// manager pressing TRAINING's AUTO at each season's first turn and otherwise
// going straight on), checked season by season, the board judging him at
// every turn as the manager menu does: each failure names the seed, the
// season, the rule and its figures. What a season costs is measured in
// bench/season.cpp, not here.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "manager/club/Board.h"
#include "manager/club/HumanClub.h"
#include "manager/club/HumanManager.h"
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
#include "tools/world/Clubs.h"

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

// What a player's contract says: the club holding it, its years and years
// left and its wage.
struct ContractAt {
    uint32_t holder;
    uint32_t plays;
    uint8_t years;
    uint8_t yearsLeft;
    float wage;
};

// The world between two seasons: every club's league and every contract.
struct Snapshot {
    std::map<uint32_t, uint32_t> leagueOf;
    std::map<uint32_t, ContractAt> contracts;
};

// What the season change made of a contract: it ended (renewed, moved to
// another club, freed, or retired: the player is filed again under a new
// id), it is a year shorter, or it is neither (left at no years, or not
// counted down).
enum class EndKind { Renewed, Moved, Freed, Retired, CountedDown, LeftAtZero, NotCountedDown, Kinds };
constexpr const char* kEndKindNames[] = {"renewed",         "moved",           "freed",           "retired",
                                         "a year shorter", "left at no years", "not counted down"};
constexpr int kEndKinds = static_cast<int>(EndKind::Kinds);
constexpr int kEndedKinds = static_cast<int>(EndKind::CountedDown);
// Players named in a failure, of each kind.
constexpr size_t kNamedPlayers = 5;

// A renewal is a contract made anew with its own club, its years all left.
// One of one year renewed on the same terms looks as it did: the longer
// contracts show a count-down skipped.
EndKind EndOf(const ContractAt& before, const ContractAt* after)
{
    if (!after)
        return EndKind::Retired;
    if (after->holder == kFreeTransferTeamId)
        return EndKind::Freed;
    if (after->holder != before.holder)
        return EndKind::Moved;
    if (after->yearsLeft == 0)
        return EndKind::LeftAtZero;
    if (after->yearsLeft + 1 == before.yearsLeft)
        return EndKind::CountedDown;
    const bool unchanged =
        after->years == before.years && after->yearsLeft == before.yearsLeft && after->wage == before.wage;
    if (after->yearsLeft == after->years && (!unchanged || before.years == 1))
        return EndKind::Renewed;
    return EndKind::NotCountedDown;
}

// The contracts of one change by kind, a few players of each named.
struct EndTally {
    int counts[kEndKinds] = {};
    std::vector<uint32_t> named[kEndKinds];

    void Add(EndKind kind, uint32_t player)
    {
        const int k = static_cast<int>(kind);
        ++counts[k];
        if (named[k].size() < kNamedPlayers)
            named[k].push_back(player);
    }
    int Total() const
    {
        int n = 0;
        for (int c : counts)
            n += c;
        return n;
    }
    // Those of the first `kinds` kinds.
    int Of(int kinds) const
    {
        int n = 0;
        for (int k = 0; k < kinds; ++k)
            n += counts[k];
        return n;
    }
    // "3 renewed, 2 not counted down (players 4 75)": the kinds met, with
    // the players of those that are neither an end nor a count-down.
    std::string Text() const
    {
        std::string text;
        for (int k = 0; k < kEndKinds; ++k) {
            if (counts[k] == 0)
                continue;
            text += (text.empty() ? "" : ", ") + std::to_string(counts[k]) + " " + kEndKindNames[k];
            if (k <= kEndedKinds)
                continue;
            text += " (players";
            for (uint32_t id : named[k])
                text += " " + std::to_string(id);
            text += named[k].size() < static_cast<size_t>(counts[k]) ? " ...)" : ")";
        }
        return text;
    }
};

// The board's figures over a season's turns.
struct BoardSeen {
    int turns = 0;
    double lowestCash = 0;
    int smallestSquad = 0;
    uint32_t mostDebtWeeks = 0;
    bool failed = false;            // a dismissal for debt or the squad, once a season
    std::set<EBoardRule> printed;   // the other dismissals, each printed once a season
};

constexpr const char* BoardRuleName(EBoardRule rule)
{
    switch (rule) {
    case EBoardRule::Debt: return "weeks opened in debt (rule 1)";
    case EBoardRule::Squad: return "a squad too small (rule 2)";
    case EBoardRule::Results: return "the season's objective (rule 3)";
    case EBoardRule::Supporters: return "the supporters' confidence (rule 4)";
    case EBoardRule::Directors: return "the directors' confidence (rule 5)";
    case EBoardRule::None: break;
    }
    return "no rule";
}

int Goalkeepers(const CTeam& team)
{
    int n = 0;
    for (int i = 0; i < team.squad.count; ++i)
        n += team.squad.items[i]->positionGroup == 0;
    return n;
}

// Whether the world declares the club an affiliate of a club of the Primera.
bool DeclaredPrimeraAffiliate(uint32_t club, const Snapshot& season)
{
    for (const world::AffiliateLink& link : world::kAffiliateLinks) {
        const auto parent = season.leagueOf.find(link.linked);
        if (link.club == club && parent != season.leagueOf.end() && parent->second == kPrimera)
            return true;
    }
    return false;
}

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
        s.contracts[p.id] = {p.contract.teamId, p.teamId, p.contract.years, p.contract.yearsLeft,
                             p.contract.yearlyWage};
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

class TenSeasonsCareer : public CareerScreenFixture {
protected:
    void SetUp() override
    {
        CareerScreenFixture::SetUp();
        // The turns are the scripted manager's; the main window's own
        // career stands aside.
        gCareerScreens = &run.screens;
        run.screens.onTurn = [this](CTeam* team, uint32_t, uint32_t) {
            if (!team || team->id != kManagedClub)
                return;
            JudgeTurn(*team);
            if (autoSeason < season) {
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

    // The board's judgement as the manager menu opens the turn. The career
    // goes on after a dismissal, so that the seasons after it are checked
    // too: one for debt or the squad fails the season, one for the results
    // or a confidence is printed.
    void JudgeTurn(const CTeam& team)
    {
        const CHumanClub& club = *team.humanClub;
        if (board.turns++ == 0) {
            board.lowestCash = team.cash;
            board.smallestSquad = team.squad.count;
        }
        board.lowestCash = std::min(board.lowestCash, team.cash);
        board.smallestSquad = std::min(board.smallestSquad, team.squad.count);
        board.mostDebtWeeks = std::max(board.mostDebtWeeks, club.debtWeeks);
        const CBoardVerdict verdict = JudgeManager(team);
        if (!verdict)
            return;
        const std::string on = "seed " + std::to_string(seed) + " season " + std::to_string(season) + ", " +
                               DateText(gCurrentDate) + ": the board dismisses the manager for " +
                               BoardRuleName(verdict.rule);
        if (verdict.rule == EBoardRule::Debt || verdict.rule == EBoardRule::Squad) {
            if (!board.failed) {
                ADD_FAILURE() << on << ": squad " << team.squad.count << " (the board's smallest " << kSmallestSquad
                              << "), " << club.debtWeeks << " weeks opened in debt, cash "
                              << static_cast<long long>(team.cash);
            }
            board.failed = true;
            return;
        }
        if (board.printed.insert(verdict.rule).second) {
            const CHumanManager* manager = team.GetHumanManager();
            std::printf("%s: directors %u, supporters %u, objective failures %u\n", on.c_str(),
                        manager ? manager->directorsConfidence : 0, manager ? manager->supportersConfidence : 0,
                        club.objectiveFailures);
        }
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
    std::vector<levelrule::Level> SeasonsWithoutAPlan(uint32_t careerSeed);

    uint32_t seed = 0;
    int season = 0;
    BoardSeen board;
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
std::vector<levelrule::Level> TenSeasonsCareer::SeasonsWithoutAPlan(uint32_t careerSeed)
{
    std::vector<levelrule::Level> levels;
    const auto pressing = std::move(run.screens.onTurn);
    run.screens.onTurn = nullptr;
    if (run.Start(careerSeed, kManagedClub, [] { optFullLeagues = 1; }) && run.HumanTeam())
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

void TenSeasonsCareer::Play(uint32_t careerSeed)
{
    seed = careerSeed;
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
        // down to the board's smallest, and the computer clubs sign it empty.
        std::printf("seed %u season %d: %d contract ends at its start, %d free moves, free players %zu at its "
                    "start and %zu at its end%s\n",
                    seed, season, contractEnds, freeMoves, poolAtStart, pool.size(),
                    poolSeen ? "" : ", the pool empty all season");
        CCompetition* segunda = gRegistry->Find(kSegunda);
        ASSERT_NE(segunda, nullptr);
        const uint16_t champion = segunda->GetChampion();
        EXPECT_NE(champion, 0) << where << "the Segunda names its champion";
        // The world's own list of affiliates, not the link the leagues read:
        // a link the leagues take for an affiliate's keeps a champion down.
        const bool affiliate = DeclaredPrimeraAffiliate(champion, start);
        const Snapshot end = Take();
        const CHumanManager* manager = club->GetHumanManager();
        std::printf("seed %u season %d: the board at %d turns: cash %.0f at the end, lowest at a turn %.0f; squad "
                    "%d, smallest %d; weeks opened in debt at most %u; %d goalkeepers; directors %u, supporters %u\n",
                    seed, season, board.turns, club->cash, board.lowestCash, club->squad.count, board.smallestSquad,
                    board.mostDebtWeeks, Goalkeepers(*club), manager ? manager->directorsConfidence : 0,
                    manager ? manager->supportersConfidence : 0);
        EXPECT_GT(board.turns, 0) << where << "the board judged the manager's turns";

        // The season change: the next season's first day.
        board = BoardSeen();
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
        // Every club's contract is a year shorter after the change: one in
        // its last year reaches no years, and the change ends it.
        EndTally ending, running;
        for (const auto& [id, before] : end.contracts) {
            if (!IsClub(before.holder) || before.yearsLeft == 0 || before.yearsLeft == kOpenEndedYears)
                continue;
            const auto found = next.contracts.find(id);
            const ContractAt* after = found == next.contracts.end() ? nullptr : &found->second;
            (before.yearsLeft == 1 ? ending : running).Add(EndOf(before, after), id);
            if (before.yearsLeft == 1)
                freeMoves += after && IsClub(after->plays) && after->plays != before.plays;
        }
        contractEnds = ending.Of(kEndedKinds);
        EXPECT_EQ(contractEnds, ending.Total()) << where << "the change ends every contract that reaches no years: "
                                                << ending.Total() << " did, " << ending.Text();
        EXPECT_EQ(running.Of(kEndedKinds + 1), running.Total())
            << where << "every longer contract is a year shorter after the change: " << running.Total()
            << " of them, " << running.Text();
        start = next;
    }
}

} // namespace tenseasons

using tenseasons::TenSeasonsCareer;

// Two seeds taken in order, each a career of its own.
TEST_F(TenSeasonsCareer, EverySeasonOfSeedOneKeepsTheRules) { Play(1); }
TEST_F(TenSeasonsCareer, EverySeasonOfSeedTwoKeepsTheRules) { Play(2); }

} // namespace
