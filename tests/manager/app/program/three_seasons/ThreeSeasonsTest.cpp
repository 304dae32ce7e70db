// Three seasons of a headless career with every country's full leagues,
// played once for the whole suite, and once more with the same seed up to a
// fortnight into the second season: the season changes, the clubs they move,
// the dates of the second season and the repeat. The tests check what the
// runs recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "manager/app/savegame/SavedGame.h"
#include "manager/club/ClubRecords.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/SeasonDate.h"
#include "manager/competitions/england_italy/EnglishCup.h"
#include "manager/competitions/england_italy/EnglishDivision.h"
#include "manager/competitions/england_italy/EnglishLeagueTrophy.h"
#include "manager/competitions/england_italy/PremierLeague.h"
#include "manager/competitions/england_italy/SerieA.h"
#include "manager/competitions/europe_special/EuropeanCupRules.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "manager/competitions/spain_france_germany/france_germany/DecidingLeague.h"
#include "manager/database/GameConfig.h"
#include "support/SeasonRun.h"

namespace {

constexpr uint32_t kSeed = 1999;
constexpr uint32_t kThreeSeasonsClub = 301;
constexpr int kSeasons = 3;
// The repeat plays the first season, the change and this many days after it.
constexpr int kRepeatDays = 14;

// The clubs of each league, group by group, in every season.
const std::map<uint32_t, std::vector<int>> kLeagueSizes = {
    {1000, {20}}, {1001, {22}},     {1002, {20, 20, 20, 20}}, {1003, {20}}, {1004, {24}},
    {1005, {24}}, {1006, {24}},     {1007, {18}},             {1008, {20}}, {1009, {18, 18}},
    {1010, {18}}, {1011, {20}},     {1012, {18}},             {1013, {18}},
};
const uint32_t kEnglishLeagueIds[] = {1003, 1004, 1005, 1006};

bool IsLeague(CCompetition& c)
{
    const CCompetitionTypeRecord* type = c.GetTypeRecord();
    return type && type->isLeague == 1 && type->isCup == 0;
}

using Groups = std::vector<std::vector<uint16_t>>;

// A book of club records by slot: value, club, opponent and season, the
// clubs as ids (the run's teams are gone when the tests read it).
using RecordsSeen = std::vector<std::array<uint32_t, 4>>;

constexpr size_t kMostPoints = 14, kLeastPoints = 15, kLongestLead = 19, kHomeWin = 3;

RecordsSeen SeeRecords(const CClubRecords* book)
{
    RecordsSeen out;
    for (const CClubRecordSlot& slot : kClubRecordSlots) {
        const CClubRecordEntry& e = book ? book->*slot.entry : CClubRecordEntry();
        out.push_back({e.value, e.team ? e.team->id : 0, e.opponent ? e.opponent->id : 0, uint32_t(e.season)});
    }
    return out;
}

// The manager's history and books, and his club's league as the season ends.
struct CareerSeen {
    std::vector<CManagerSeason> history;
    RecordsSeen season, career;
    uint32_t league = 0;
    int played = 0, position = -1, points = 0, matchdays = 0;
    std::map<uint32_t, std::pair<int, int>> cups; // the club's other competitions: played, status
};


// What the run saw at a season change: the end of the season before it and
// the competitions after it.
struct ChangeSeen {
    CGameDate day;
    // The Premier League's final table, first place first, each club's
    // points from its played matches, its relegated clubs and the First
    // Division's promoted ones.
    std::vector<uint16_t> finalTable;
    std::map<uint16_t, int> points;
    uint16_t relegated[3] = {};
    uint16_t promoted[3] = {};
    // After the change.
    std::map<uint32_t, Groups> leagues;
    std::vector<uint16_t> premierOrder; // the new season's entry order
    int premierWeeks = 0;
    int refused = 0;
    std::multiset<uint16_t> englishLeagueClubs, cupClubs, trophyClubs;
    // The manager's career before and after the change; the saved game made
    // just before it and the whole state after the change's day.
    CareerSeen careerBefore, careerAfter;
    std::vector<uint8_t> savedBefore;
    std::string stateAfter;
};

struct SeasonSeen {
    CGameDate start, end;
    int seasonsStarted = 0;
    std::vector<std::string> unplayed; // league records left unplayed
};

// A league's objectives in one season: the club level of each of its clubs
// and the levels of its strongest and weakest band.
struct BandsSeen {
    std::vector<uint32_t> levels;
    uint32_t top = 0, bottom = 0;
};

// The matches each club has played, counted from its fixtures day by day,
// against what the competitions answer.
struct PlayedSeen {
    int turns = 0; // the human club's turns checked
    std::vector<std::string> totals; // turns whose team total differed from the fixtures' count
    int cupDays = 0; // days a European cup club's count was checked
    std::vector<std::string> cupCounts; // days its count differed from the matches played
    // The clubs of the Valdoria Cup's second group stage on 2 December 2000:
    // their status text and matches played.
    std::map<uint16_t, std::pair<std::string, int>> secondStage;
    // Every club's count in each league and European cup against its
    // matches there, on 2 December 2000 and on the last day of each season
    // (the play-offs played).
    int clubsChecked = 0; // clubs and competitions
    std::vector<std::string> clubTotals; // those whose count differed
    // Clubs the Valdoria Cup no longer lists that played in it (its group
    // thirds gone on to the Trophy), with their counts checked.
    std::set<uint16_t> leftTheCup;
    std::function<void()> checkEveryClub;
};

struct RunSeen {
    PlayedSeen played;
    std::vector<SeasonSeen> seasons;
    std::vector<std::map<uint32_t, BandsSeen>> bands; // by season, then league
    std::vector<ChangeSeen> changes;
    // The second season's dates.
    int secondOffset = 0;
    std::map<uint32_t, CGameDate> secondFirstDates, secondLastDates;
    int seasonChanges = 0;
    // The whole state a fortnight into the second season.
    uint64_t digest = 0;
};

// Each club's points from the league's played records.
std::map<uint16_t, int> LeaguePoints(CCompetition& league)
{
    std::map<uint16_t, int> points;
    CLista<CMatchRecord*> list;
    for (int m = 0; m < league.GetMatchdayCount(0); ++m) {
        league.GetMatchdayMatches(0, list, m);
        for (int k = 0; k < list.count; ++k) {
            CMatchRecord& r = *list.items[k];
            if (!r.played)
                continue;
            const int winner = r.GetWinner();
            points[r.homeTeam] += winner == 1 ? 3 : winner == 0 ? 1 : 0;
            points[r.awayTeam] += winner == 2 ? 3 : winner == 0 ? 1 : 0;
        }
    }
    return points;
}

void SeeCareer(CareerSeen& seen, world::CHeadlessCareer& run)
{
    const CHumanManager* manager = run.Manager();
    const CTeam* team = run.HumanTeam();
    if (!manager || !team)
        return;
    for (uint32_t k = 0; k < manager->GetSeasonCount(); ++k) {
        seen.history.emplace_back();
        manager->GetSeason(k, seen.history.back());
    }
    seen.season = SeeRecords(manager->seasonRecords);
    seen.career = SeeRecords(manager->careerRecords);
    seen.league = team->leagueId;
    const uint16_t club = uint16_t(team->id);
    for (int i = 0; i < gRegistry->Count(); ++i) {
        CCompetition* c = gRegistry->items.items[i];
        if (!c->TakesPart(club))
            continue;
        if (c->GetId() != seen.league) {
            seen.cups[c->GetId()] = {c->GetPlayed(club), c->GetTeamStatus(club)};
            continue;
        }
        seen.played = c->GetPlayed(club);
        seen.position = c->GetTeamPosition(club);
        seen.matchdays = c->GetMatchdayCount(0);
        seen.points = LeaguePoints(*c)[club];
    }
}

// The league's clubs by table position, first place first.
std::vector<uint16_t> TableOrder(CCompetition& league)
{
    std::vector<uint16_t> order(size_t(league.GetTeamCount()), 0);
    for (int i = 0; i < league.GetTeamCount(); ++i) {
        const uint16_t club = league.GetTeam(uint32_t(i));
        const int position = league.GetTeamPosition(club);
        if (position >= 0 && position < int(order.size()))
            order[size_t(position)] = club;
    }
    return order;
}

std::vector<std::string> UnplayedLeagueRecords()
{
    std::vector<std::string> out;
    for (int i = 0; i < gRegistry->Count(); ++i) {
        CCompetition* c = gRegistry->items.items[i];
        if (!IsLeague(*c) || !kLeagueSizes.count(c->GetId()))
            continue;
        for (int g = 0; g < c->GetGroupCount(); ++g) {
            CLista<CMatchRecord*> list;
            for (int m = 0; m < c->GetMatchdayCount(uint16_t(g)); ++m) {
                c->GetMatchdayMatches(uint16_t(g), list, m);
                for (int k = 0; k < list.count; ++k)
                    if (!list.items[k]->played)
                        out.push_back(std::string(c->GetNameText()) + " group " + std::to_string(g) + " matchday " +
                                      std::to_string(m));
            }
        }
    }
    return out;
}

std::map<uint32_t, BandsSeen> LeagueBands()
{
    std::map<uint32_t, BandsSeen> bands;
    for (const auto& [id, sizes] : kLeagueSizes) {
        CCompetition* league = gRegistry->Find(id);
        if (!league)
            continue;
        BandsSeen& seen = bands[id];
        seen.top = uint32_t(league->GetClubLevel(99));
        seen.bottom = uint32_t(league->GetClubLevel(0));
        for (int i = 0; i < league->GetTeamCount(); ++i)
            if (const CTeam* team = gTeamTable.FindById(league->GetTeam(uint32_t(i))))
                seen.levels.push_back(team->clubLevel);
    }
    return bands;
}

void SeeBeforeChange(ChangeSeen& seen)
{
    auto* premier = dynamic_cast<CPremierLeague*>(gRegistry->Find(1003));
    auto* first = dynamic_cast<CFirstDivision*>(gRegistry->Find(1004));
    if (!premier || !first)
        return;
    seen.finalTable = TableOrder(*premier);
    seen.points = LeaguePoints(*premier);
    premier->GetRelegatedTeams(seen.relegated[0], seen.relegated[1], seen.relegated[2]);
    std::copy(first->promotedTeams, first->promotedTeams + 3, seen.promoted);
}

void SeeAfterChange(ChangeSeen& seen, world::CHeadlessCareer& run)
{
    seen.day = run.career.SeasonStart();
    for (const auto& [id, sizes] : kLeagueSizes) {
        CCompetition* league = gRegistry->Find(id);
        if (!league)
            continue;
        Groups& groups = seen.leagues[id];
        for (int g = 0; g < league->GetGroupCount(); ++g) {
            groups.emplace_back();
            for (int i = 0; i < league->GetGroupTeamCount(uint16_t(g)); ++i)
                groups.back().push_back(league->GetGroupTeam(uint16_t(g), uint32_t(i)));
        }
    }
    auto* premier = dynamic_cast<CPremierLeague*>(gRegistry->Find(1003));
    if (premier) {
        seen.premierOrder = TableOrder(*premier);
        seen.premierWeeks = premier->GetWeekCount();
    }
    seen.refused = gRegistry->refusedExchanges.count;
    for (uint32_t id : kEnglishLeagueIds)
        for (const std::vector<uint16_t>& group : seen.leagues[id])
            seen.englishLeagueClubs.insert(group.begin(), group.end());
    if (auto* cup = dynamic_cast<CEnglishCup*>(gRegistry->Find(kEnglishCupId)))
        for (int g = 0; g < kEnglishCupGroups; ++g)
            for (int i = 0; i < cup->groups[g].count; ++i)
                seen.cupClubs.insert(cup->groups[g].teams.items[i]);
    if (auto* trophy = dynamic_cast<CEnglishLeagueTrophy*>(gRegistry->Find(kEnglishLeagueTrophyId)))
        for (const CTeamSet& set : trophy->entrantSets)
            seen.trophyClubs.insert(set.Ids().items, set.Ids().items + set.Count());
}

std::string DayText(const CGameDate& day)
{
    return std::to_string(day.day) + "/" + std::to_string(day.month) + "/" + std::to_string(day.year);
}

// A deciding match (clubs level at a boundary) that its league deletes once
// played, so that no count keeps it: an open gap, kept apart so that every
// other match is checked. Of an English division's deciding matches, those
// on a play-off date are the play-offs' second legs and final.
bool IsDeletedDecider(const world::PlayedMatch& m)
{
    if (!m.deciding)
        return false;
    const CCompetition* c = gRegistry->Find(m.competition);
    if (const auto* division = dynamic_cast<const CEnglishDivision*>(c))
        return !(m.date == division->secondLegDate) && !(m.date == division->finalDate);
    return dynamic_cast<const CPremierLeague*>(c) || dynamic_cast<const CDecidingLeague<CItalianLeagueBase>*>(c) ||
           dynamic_cast<const CDecidingLeague<CFrenchLeagueBase>*>(c) ||
           dynamic_cast<const CDecidingLeague<CGermanLeagueBase>*>(c);
}

// The competitions whose every club is checked: the leagues (their
// play-offs too), the national cups (their qualifiers for a European place
// too) and the European cups.
bool IsChecked(uint32_t competition)
{
    const CCompetition* c = gRegistry->Find(competition);
    return c && (c->GetTypeRecord()->isLeague || c->GetTypeRecord()->isCup);
}

// Counts each club's matches from those the match routine plays, and checks
// on every turn of the human club that the statistics' team total is that
// count, and every day that each European cup's count of each of its clubs
// is the cup's.
void WatchPlayed(world::CHeadlessCareer& run, PlayedSeen& seen)
{
    struct Count {
        int season = 0;
        size_t from = 0; // the next of the career's played matches to count
        std::map<uint16_t, int> all; // by club
        // The checked competitions' matches, by club and competition.
        std::map<std::pair<uint16_t, uint32_t>, int> checked;
        std::map<std::pair<uint32_t, uint16_t>, int> european; // by cup and club
    };
    auto count = std::make_shared<Count>();
    const auto catchUp = [&run, count] {
        if (count->season != run.career.SeasonsStarted())
            *count = Count{run.career.SeasonsStarted(), count->from, {}, {}, {}};
        for (; count->from < run.played.size(); ++count->from) {
            const world::PlayedMatch& m = run.played[count->from];
            ++count->all[m.team];
            if (IsChecked(m.competition) && !IsDeletedDecider(m))
                ++count->checked[{m.team, m.competition}];
            if (m.competition >= kValdoriaTrophyId && m.competition <= kValdoriaCupId)
                ++count->european[{m.competition, m.team}];
        }
    };
    run.screens.onTurn = [&seen, count, catchUp](CTeam* team, uint32_t, uint32_t) {
        catchUp();
        const uint16_t club = static_cast<uint16_t>(team->id);
        const int total = gRegistry->CountPlayed(club);
        const int played = count->all[club];
        ++seen.turns;
        if (total != played && seen.totals.size() < 10)
            seen.totals.push_back(DayText(gCurrentDate) + ": total " + std::to_string(total) + ", played " +
                                  std::to_string(played));
    };
    seen.checkEveryClub = [&seen, count, catchUp] {
        catchUp();
        auto* cup = dynamic_cast<CValdoriaCup*>(gRegistry->Find(kValdoriaCupId));
        for (uint32_t i = 0; const CTeam* team = gTeamTable.GetClubByIndex(i); ++i) {
            const uint16_t club = static_cast<uint16_t>(team->id);
            for (int c = 0; c < gRegistry->Count(); ++c) {
                CCompetition* competition = gRegistry->items.items[c];
                if (!competition || !IsChecked(competition->GetId()))
                    continue;
                const auto found = count->checked.find({club, competition->GetId()});
                const int played = found == count->checked.end() ? 0 : found->second;
                const int counted = competition->GetPlayed(club) + competition->GetSeasonEndPlayed(club);
                ++seen.clubsChecked;
                if (counted != played && seen.clubTotals.size() < 10)
                    seen.clubTotals.push_back(DayText(gCurrentDate) + ": club " + std::to_string(club) + " in " +
                                              std::to_string(competition->GetId()) + " counted " +
                                              std::to_string(counted) + ", played " + std::to_string(played));
            }
            if (cup && !cup->TakesPart(club) && cup->GetPlayed(club) > 0)
                seen.leftTheCup.insert(club);
        }
    };
    run.onDay = [&seen, count, catchUp](const CGameDate& day) {
        catchUp();
        if (day == CGameDate(2, 12, 2000))
            seen.checkEveryClub();
        for (const auto& [key, played] : count->european) {
            const int counted = gRegistry->Find(key.first)->GetPlayed(key.second);
            ++seen.cupDays;
            if (counted != played && seen.cupCounts.size() < 10)
                seen.cupCounts.push_back(DayText(day) + ": cup " + std::to_string(key.first) + " club " +
                                         std::to_string(key.second) + " counted " + std::to_string(counted) +
                                         ", played " + std::to_string(played));
        }
        auto* cup = dynamic_cast<CValdoriaCup*>(gRegistry->Find(kValdoriaCupId));
        if (cup && day == CGameDate(2, 12, 2000))
            for (int g = 0; g < cup->secondGroups.Groups().count; ++g) {
                const CLista<CGroupEntry>& group = cup->secondGroups.Groups().items[g];
                for (int i = 0; i < group.count; ++i) {
                    const uint16_t club = group.items[i].Team();
                    seen.secondStage[club] = {cup->GetStatusText(cup->GetTeamStatus(club)), cup->GetPlayed(club)};
                }
            }
    };
}

// Three seasons of one seed, watched as they go; a repeat stops two weeks
// into the second season. Both take the digest there.
void PlayThreeSeasons(RunSeen& seen, bool repeat)
{
    world::CHeadlessCareer run;
    ASSERT_TRUE(run.Start(kSeed, kThreeSeasonsClub, [] { optFullLeagues = 1; }));
    if (!repeat)
        WatchPlayed(run, seen.played);
    for (int season = 1; season <= kSeasons; ++season) {
        if (season > 1) {
            if (!repeat) {
                seen.changes.emplace_back();
                SeeBeforeChange(seen.changes.back());
                SeeCareer(seen.changes.back().careerBefore, run);
                seen.changes.back().savedBefore = SaveCareerToBytes(run.career);
            }
            run.RunDay();
            if (!repeat) {
                SeeAfterChange(seen.changes.back(), run);
                SeeCareer(seen.changes.back().careerAfter, run);
                seen.changes.back().stateAfter = run.StateDump();
            }
        }
        if (!repeat)
            seen.bands.push_back(LeagueBands());
        if (season > 1) {
            if (season == 2 && !repeat) {
                seen.secondOffset = CurrentSeasonOffset();
                for (int i = 0; i < gRegistry->Count(); ++i) {
                    CCompetition* c = gRegistry->items.items[i];
                    seen.secondFirstDates[c->GetId()] = c->GetFirstDate();
                    seen.secondLastDates[c->GetId()] = c->GetLastDate();
                }
            }
            if (season == 2) {
                run.RunDays(kRepeatDays - 1);
                seen.digest = run.Digest();
                if (repeat)
                    break;
            }
        }
        run.RunFirstSeason(500);
        if (!repeat)
            seen.played.checkEveryClub();
        SeasonSeen s;
        s.start = run.career.SeasonStart();
        s.end = gCurrentDate;
        s.seasonsStarted = run.career.SeasonsStarted();
        if (run.career.InSeason())
            s.end = CGameDate();
        s.unplayed = UnplayedLeagueRecords();
        seen.seasons.push_back(s);
    }
    seen.seasonChanges = run.career.SeasonChanges();
    run.career.EndCareer();
    // The suite's own tables were freed with the career.
    world::LoadTables();
}

class ThreeSeasons : public SeasonRun {
protected:
    static void SetUpTestSuite()
    {
        SeasonRun::SetUpTestSuite();
        seen = new RunSeen;
        repeat = new RunSeen;
        PlayThreeSeasons(*seen, false);
        PlayThreeSeasons(*repeat, true);
    }
    static void TearDownTestSuite()
    {
        delete seen;
        delete repeat;
        seen = repeat = nullptr;
        SeasonRun::TearDownTestSuite();
    }
    static inline RunSeen* seen = nullptr;
    static inline RunSeen* repeat = nullptr;
};

TEST_F(ThreeSeasons, EachSeasonIsPlayedWholeAndEndsInItsYear)
{
    ASSERT_EQ(seen->seasons.size(), size_t(kSeasons));
    for (int k = 0; k < kSeasons; ++k) {
        const SeasonSeen& s = seen->seasons[size_t(k)];
        EXPECT_EQ(s.seasonsStarted, k + 1);
        ASSERT_TRUE(s.end.IsValid()) << "season " << k + 1 << " did not end";
        EXPECT_EQ(s.end.year, 2000 + k) << k + 1;
        EXPECT_TRUE(s.unplayed.empty()) << "season " << k + 1 << ": " << s.unplayed.front();
    }
    EXPECT_EQ(seen->seasonChanges, 2);
}

TEST_F(ThreeSeasons, TheSecondSeasonStartsOnItsDates)
{
    ASSERT_EQ(seen->seasons.size(), size_t(kSeasons));
    EXPECT_EQ(seen->seasons[1].start, CGameDate(20, 6, 2000));
    // A year of weeks on; the Inter Club Cup's first round, which would
    // open on Saturday 17 June, waits for the change.
    EXPECT_EQ(seen->secondOffset, 364);
    EXPECT_EQ(seen->secondFirstDates[kInterClubCupId], CGameDate(24, 6, 2000));
    EXPECT_EQ(seen->secondFirstDates[1003], CGameDate(5, 8, 2000));
    EXPECT_EQ(seen->secondFirstDates[1000], CGameDate(20, 8, 2000));
    EXPECT_EQ(seen->secondFirstDates[kEnglishCupId], CGameDate(13, 11, 2000));
    EXPECT_EQ(seen->secondLastDates[5002], CGameDate(23, 5, 2001));
}

// Every league's groups have their sizes, every club plays in one league
// only, of its own country, and the Premier League's relegated clubs are in
// the First Division.
// The objectives spread over each league as a table would: in the first
// season a few clubs play for the top places, most for mid-table and the
// weakest against relegation; in every season each club has an objective
// of the league it plays in (a promoted club one of its new league) and no
// league gives one objective to nearly all its clubs.
TEST_F(ThreeSeasons, EachLeagueSpreadsItsObjectivesFromTheTopToRelegation)
{
    ASSERT_EQ(seen->bands.size(), size_t(kSeasons));
    for (size_t season = 0; season < seen->bands.size(); ++season)
        for (const auto& [id, bands] : seen->bands[season]) {
            std::map<uint32_t, size_t> clubs;
            for (uint32_t level : bands.levels) {
                EXPECT_GE(level, bands.top) << "league " << id << " season " << season + 1;
                EXPECT_LE(level, bands.bottom) << "league " << id << " season " << season + 1;
                ++clubs[level];
            }
            const size_t n = bands.levels.size();
            for (const auto& [level, count] : clubs)
                EXPECT_LE(count * 4, n * 3) << "league " << id << " season " << season + 1 << " band " << level;
            if (season > 0)
                continue;
            const size_t middle = clubs[bands.bottom - 1];
            EXPECT_GE(clubs[bands.top], 1u) << "league " << id;
            EXPECT_LE(clubs[bands.top] * 4, n) << "league " << id;
            EXPECT_GE(clubs[bands.bottom], 1u) << "league " << id;
            for (const auto& [level, count] : clubs)
                EXPECT_LE(count, middle) << "league " << id << " band " << level;
        }
}

TEST_F(ThreeSeasons, EveryChangeLeavesEachClubInOneLeagueOfItsCountry)
{
    ASSERT_EQ(seen->changes.size(), size_t(kSeasons - 1));
    for (const ChangeSeen& change : seen->changes) {
        EXPECT_EQ(change.refused, 0) << change.day.year;
        std::map<uint16_t, int> leagues;
        for (const auto& [id, sizes] : kLeagueSizes) {
            const Groups& groups = change.leagues.at(id);
            ASSERT_EQ(groups.size(), sizes.size()) << id;
            uint16_t leagueCountry = 0;
            for (size_t g = 0; g < groups.size(); ++g) {
                EXPECT_EQ(int(groups[g].size()), sizes[g]) << id << " " << change.day.year;
                for (uint16_t club : groups[g]) {
                    const CTeam* team = gTeamTable.FindById(club);
                    ASSERT_NE(team, nullptr) << id << " " << club;
                    if (!leagueCountry)
                        leagueCountry = team->country;
                    EXPECT_EQ(team->country, leagueCountry) << id << " " << club;
                    ++leagues[club];
                }
            }
        }
        for (const auto& [club, count] : leagues)
            EXPECT_EQ(count, 1) << club << " in " << change.day.year;
        const Groups& first = change.leagues.at(1004);
        for (uint16_t club : change.relegated)
            EXPECT_EQ(std::count(first[0].begin(), first[0].end(), club), 1) << club;
    }
}

// The English Cup and the League Trophy enter every English league club once.
TEST_F(ThreeSeasons, TheEnglishCupsEnterEveryLeagueClubOnce)
{
    ASSERT_EQ(seen->changes.size(), size_t(kSeasons - 1));
    for (const ChangeSeen& change : seen->changes) {
        ASSERT_EQ(change.englishLeagueClubs.size(), 92u);
        std::multiset<uint16_t> cupLeagueClubs;
        for (uint16_t club : change.cupClubs)
            if (change.englishLeagueClubs.count(club))
                cupLeagueClubs.insert(club);
        EXPECT_EQ(cupLeagueClubs, change.englishLeagueClubs) << change.day.year;
        EXPECT_EQ(change.cupClubs.size(), 124u) << change.day.year;
        EXPECT_EQ(change.trophyClubs, change.englishLeagueClubs) << change.day.year;
    }
}

// The Premier League's new order is its final table with the promoted clubs
// in the places of the relegated ones, at the second change as at the first:
// the week list taken for the table is the season's own.
TEST_F(ThreeSeasons, EachChangeTakesThePremierLeaguesFinalTableInOrder)
{
    ASSERT_EQ(seen->changes.size(), size_t(kSeasons - 1));
    for (const ChangeSeen& change : seen->changes) {
        EXPECT_EQ(change.premierWeeks, 41);
        ASSERT_EQ(change.finalTable.size(), 20u);
        for (size_t i = 1; i < change.finalTable.size(); ++i)
            EXPECT_GE(change.points.at(change.finalTable[i - 1]), change.points.at(change.finalTable[i]))
                << change.day.year << " place " << i;
        std::vector<uint16_t> expected = change.finalTable;
        for (int j = 0; j < 3; ++j) {
            ASSERT_NE(change.relegated[j], 0);
            ASSERT_NE(change.promoted[j], 0);
            std::replace(expected.begin(), expected.end(), change.relegated[j], change.promoted[j]);
        }
        EXPECT_EQ(change.premierOrder, expected) << change.day.year;
    }
}

// On every turn of three seasons the statistics' team total is the number
// of matches the club has played, counted from its fixtures, its play-offs
// included; every club's count in each league, national cup and European cup is its
// matches there on 2 December 2000 (the Valdoria Cup's group thirds already
// in the Trophy) and at each season's end (the play-offs played); every Valdoria
// Cup club's count grows on the day of each of its matches, and on 2
// December 2000 a club of the second group stage reads a later round than
// the first stage's, after its six first-stage matches and one of the second.
TEST_F(ThreeSeasons, EveryMatchCountsOnTheDayItIsPlayed)
{
    const PlayedSeen& p = seen->played;
    EXPECT_GT(p.turns, 100);
    EXPECT_TRUE(p.totals.empty()) << p.totals.size() << " turns, first " << p.totals.front();
    EXPECT_GT(p.cupDays, 10000);
    EXPECT_TRUE(p.cupCounts.empty()) << p.cupCounts.size() << " days, first " << p.cupCounts.front();
    EXPECT_GT(p.clubsChecked, 3000);
    EXPECT_TRUE(p.clubTotals.empty()) << p.clubTotals.size() << " clubs, first " << p.clubTotals.front();
    EXPECT_FALSE(p.leftTheCup.empty());
    ASSERT_EQ(p.secondStage.size(), 16u);
    for (const auto& [club, reached] : p.secondStage) {
        EXPECT_EQ(reached.first, "5th Round") << club;
        EXPECT_GE(reached.second, 7) << club;
    }
}

// A second run of the seed is the same byte for byte through the first
// season, the change and the fortnight after it.
TEST_F(ThreeSeasons, TheSameSeedPlaysTheSameSeasonsAndChange)
{
    ASSERT_EQ(repeat->seasons.size(), 1u);
    EXPECT_EQ(repeat->seasons[0].end, seen->seasons[0].end);
    EXPECT_NE(seen->digest, 0u);
    EXPECT_EQ(repeat->digest, seen->digest);
}

// A competition's dates in a season: its first and last dates, its round
// dates, every group's matchday dates and every day it calls a match date.
std::vector<CGameDate> TableDates(CCompetition& c)
{
    std::vector<CGameDate> dates = {c.GetFirstDate(), c.GetLastDate()};
    for (int i = 0; i < c.GetRoundDateCount(); ++i)
        if (const CGameDate* d = c.GetRoundDate(i))
            dates.push_back(*d);
    for (int g = 0; g < c.GetGroupCount(); ++g)
        for (int m = 0; m < c.GetMatchdayCount(uint16_t(g)); ++m)
            dates.push_back(c.GetMatchdayDate(uint16_t(g), m));
    CGameDate day = c.GetFirstDate();
    for (int n = 0; n < 400 && !(c.GetLastDate() < day); ++n, day.NextDay())
        if (c.IsMatchDate(day))
            dates.push_back(day);
    return dates;
}

// Every club's fixtures of every competition with matchdays, by date.
std::map<std::pair<uint16_t, int32_t>, int> FixturesOnDate()
{
    std::map<std::pair<uint16_t, int32_t>, int> out;
    for (int i = 0; i < gRegistry->Count(); ++i) {
        CCompetition* c = gRegistry->items.items[i];
        for (int g = 0; g < c->GetGroupCount(); ++g) {
            CLista<CMatchRecord*> list;
            for (int m = 0; m < c->GetMatchdayCount(uint16_t(g)); ++m) {
                const int32_t day = c->GetMatchdayDate(uint16_t(g), m).GetDayNumber();
                c->GetMatchdayMatches(uint16_t(g), list, m);
                for (int k = 0; k < list.count; ++k)
                    for (uint16_t club : {list.items[k]->homeTeam, list.items[k]->awayTeam})
                        if (club)
                            ++out[{club, day}];
            }
        }
    }
    return out;
}

// The second and fourth seasons keep every competition's weekdays and the
// gaps between its dates, and every club's fixtures move with them: no club
// gets two fixtures on a date that held one. The two cups that move legs off
// the league days of clubs entering from the second season keep the second
// season's calendar from then on.
TEST_F(ThreeSeasons, LaterSeasonsKeepEveryCompetitionsWeekdaysAndGaps)
{
    StartCareer(kSeed, kThreeSeasonsClub, [] { optFullLeagues = 1; });
    std::map<uint32_t, std::vector<CGameDate>> first;
    for (int i = 0; i < gRegistry->Count(); ++i)
        first[gRegistry->items.items[i]->GetId()] = TableDates(*gRegistry->items.items[i]);
    const std::map<std::pair<uint16_t, int32_t>, int> fixtures = FixturesOnDate();
    const auto laterCalendar = [](const CCompetition& c) {
        const std::string name = c.GetNameText();
        return name == "Valdoria Cup" || name == "Inter Club Cup";
    };
    std::map<uint32_t, std::vector<CGameDate>> second;
    const struct {
        int season, offset;
    } later[] = {{0, 0}, {1, 364}, {3, 1099}};
    int laterCups = 0;
    for (const auto& s : later) {
        SetSeasonOffset(s.season, s.offset);
        for (int i = 0; i < gRegistry->Count(); ++i)
            gRegistry->items.items[i]->RedateSeason();
        for (int i = 0; i < gRegistry->Count(); ++i) {
            CCompetition* c = gRegistry->items.items[i];
            const std::vector<CGameDate> moved = TableDates(*c);
            if (s.season == 1 && laterCalendar(*c)) {
                second[c->GetId()] = moved;
                ++laterCups;
            }
            const std::vector<CGameDate>& was =
                s.season > 0 && laterCalendar(*c) ? second[c->GetId()] : first[c->GetId()];
            ASSERT_EQ(moved.size(), was.size()) << c->GetNameText() << " season " << s.season + 1;
            for (size_t d = 0; d < moved.size(); ++d) {
                EXPECT_EQ(moved[d].GetWeekday(), was[d].GetWeekday()) << c->GetNameText() << " " << d;
                EXPECT_EQ(moved[d].GetDayNumber() - moved[0].GetDayNumber(),
                          was[d].GetDayNumber() - was[0].GetDayNumber())
                    << c->GetNameText() << " season " << s.season + 1 << " date " << d;
            }
        }
        // Every club's fixtures move with the dates: none lands on a date
        // that holds another.
        std::map<std::pair<uint16_t, int32_t>, int> moved;
        for (const auto& [key, count] : FixturesOnDate())
            moved[{key.first, key.second - s.offset}] = count;
        EXPECT_EQ(moved, fixtures) << "season " << s.season + 1;
    }
    EXPECT_EQ(laterCups, 2);
    ResetSeasonDates();
}

} // namespace

namespace {

const CManagerSeasonResult* ResultOf(const CManagerSeason& line, uint32_t competition)
{
    for (int i = 0; i < line.results.count; ++i)
        if (line.results.items[i].competitionId == competition)
            return &line.results.items[i];
    return nullptr;
}

// Each change stores the finished season's line, with the league's and the
// cups' figures as the season ended, under the lines before it; the season's
// records go into the career's, with the three the close writes itself.
TEST_F(ThreeSeasons, EachChangeStoresTheSeasonsHistoryLineAndFoldsItsRecords)
{
    ASSERT_EQ(seen->changes.size(), size_t(kSeasons - 1));
    for (size_t c = 0; c < seen->changes.size(); ++c) {
        SCOPED_TRACE(c);
        const CareerSeen& before = seen->changes[c].careerBefore;
        const CareerSeen& after = seen->changes[c].careerAfter;
        EXPECT_EQ(before.history.size(), c);
        ASSERT_EQ(after.history.size(), c + 1);
        for (size_t k = 0; k < c; ++k) {
            EXPECT_EQ(after.history[k].year, before.history[k].year);
            EXPECT_EQ(after.history[k].results.count, before.history[k].results.count);
        }
        const CManagerSeason& line = after.history[c];
        EXPECT_EQ(size_t(line.year), 1999 + c);
        EXPECT_EQ(uint32_t(line.teamId), kThreeSeasonsClub);
        EXPECT_EQ(uint32_t(line.leagueId), before.league);
        const CManagerSeasonResult* league = ResultOf(line, before.league);
        ASSERT_NE(league, nullptr);
        EXPECT_EQ(int(league->played), before.played);
        EXPECT_EQ(int(league->status), before.position);
        ASSERT_FALSE(before.cups.empty());
        for (const auto& [cup, figures] : before.cups) {
            const CManagerSeasonResult* result = ResultOf(line, cup);
            ASSERT_NE(result, nullptr) << cup;
            EXPECT_EQ(int(result->played), figures.first) << cup;
            EXPECT_EQ(int(result->status), figures.second & 0xFF) << cup;
        }
        EXPECT_TRUE(std::any_of(before.cups.begin(), before.cups.end(), [](const auto& cup) {
            return cup.second.first > 0;
        }));
        if (c == 0) {
            EXPECT_EQ(before.league, 1004u);
            EXPECT_EQ(int(league->played), 46);
        }

        // The three slots the close writes: the final points and the run at the top.
        const uint32_t season = uint32_t(1999 + c);
        const RecordsSeen& book = after.career;
        EXPECT_EQ(book[kMostPoints][1], kThreeSeasonsClub);
        EXPECT_EQ(book[kLeastPoints][1], kThreeSeasonsClub);
        EXPECT_EQ(book[kLongestLead][1], kThreeSeasonsClub);
        EXPECT_LE(book[kLongestLead][0], uint32_t(before.matchdays));
        if (before.position == 0) {
            EXPECT_GE(book[kLongestLead][0], 1u);
        }
        if (c == 0) {
            EXPECT_EQ(book[kMostPoints], (std::array<uint32_t, 4>{uint32_t(before.points), kThreeSeasonsClub, 0, season}));
            EXPECT_EQ(book[kLeastPoints], book[kMostPoints]);
            EXPECT_EQ(book[kLongestLead][3], season);
            // A career's first season is its records, slot for slot.
            for (size_t i = 0; i < book.size(); ++i) {
                if (i != kMostPoints && i != kLeastPoints && i != kLongestLead) {
                    EXPECT_EQ(book[i], before.season[i]) << "record " << i;
                }
            }
            EXPECT_NE(book[kHomeWin][1], 0u);
            EXPECT_EQ(book[kHomeWin][3], 1999u);
        } else {
            const int first = seen->changes[0].careerBefore.points;
            EXPECT_EQ(book[kMostPoints][0], uint32_t(std::max(first, before.points)));
            EXPECT_EQ(book[kLeastPoints][0], uint32_t(std::min(first, before.points)));
            // Each record is the first season's or the second's, never worse than either.
            const RecordsSeen& earlier = before.career;
            for (size_t i = 0; i < book.size(); ++i) {
                if (i != kMostPoints && i != kLeastPoints && i != kLongestLead) {
                    EXPECT_TRUE(book[i] == earlier[i] || book[i] == before.season[i]) << "record " << i;
                }
            }
            const auto margin = [](uint32_t v) { return std::abs(int(v & 0xFF) - int(v >> 8 & 0xFF)); };
            EXPECT_GE(margin(book[kHomeWin][0]), margin(earlier[kHomeWin][0]));
            EXPECT_GE(margin(book[kHomeWin][0]), margin(before.season[kHomeWin][0]));
        }
    }
}

// The first line that differs between two dumps, or "".
std::string FirstDifferentLine(const std::string& a, const std::string& b)
{
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    if (at == a.size() && at == b.size())
        return "";
    const size_t start = a.rfind('\n', at) == std::string::npos ? 0 : a.rfind('\n', at) + 1;
    return a.substr(start, a.find('\n', at) - start) + " | " + b.substr(start, b.find('\n', at) - start);
}

// A career saved on the last day before each change and loaded comes out of
// the change as the one played on: the same history lines and records, and
// the same everything else.
TEST_F(ThreeSeasons, ACareerLoadedBeforeEachChangeComesOutOfItAsThePlayedOne)
{
    ASSERT_EQ(seen->changes.size(), size_t(kSeasons - 1));
    for (const ChangeSeen& change : seen->changes) {
        SCOPED_TRACE(change.day.year);
        screens.humanTeam = kThreeSeasonsClub;
        std::string error;
        ASSERT_TRUE(LoadCareerFromBytes(career, change.savedBefore.data(), change.savedBefore.size(), error)) << error;
        RunDay();
        CareerSeen loaded;
        SeeCareer(loaded, *this);
        EXPECT_EQ(loaded.history.size(), change.careerAfter.history.size());
        EXPECT_EQ(loaded.career, change.careerAfter.career);
        EXPECT_EQ(FirstDifferentLine(StateDump(), change.stateAfter), "");
        career.EndCareer();
        world::LoadTables();
    }
}

} // namespace
