#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "manager/competitions/england_italy/EnglishCupLists.h"
#include "pxlkit/gui/Window.h"
#include "manager/competitions/england_italy/EnglishFixtures.h"
#include "manager/competitions/england_italy/ItalianCup.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/england_italy/ItalianFixtures.h"
#include "manager/competitions/spain_france_germany/france_germany/FrenchGermanFixtures.h"
#include "manager/competitions/spain_france_germany/france_germany/ChampionsTrophy.h"
#include "manager/competitions/spain_france_germany/france_germany/GermanLeagueCup.h"
#include "manager/competitions/spain_france_germany/france_germany/NationalCup.h"
#include "manager/competitions/spain_france_germany/spain/CopaDelRey.h"
#include "manager/competitions/spain_france_germany/spain/PrimeraDivision.h"
#include "manager/competitions/spain_france_germany/spain/SegundaDivision.h"
#include "manager/competitions/spain_france_germany/spain/SegundaDivisionB.h"
#include "manager/database/Archive.h"
#include "manager/database/Coach.h"
#include "manager/database/Country.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Stadium.h"
#include "manager/database/Tactic.h"
#include "manager/database/Team.h"
#include "manager/database/TextTable.h"
#include "platform/FileSystem.h"
#include "platform/FolderMark.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "pxlkit/gui/MemoryDevice.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/graphics2d/PxlPaleta.h"
#include "pxlkit/graphics2d/Surface.h"
#include "support/WorldSuite.h"
#include "tools/world/Clubs.h"
#include "tools/world/FoodPictures.h"
#include "tools/world/Fonts.h"
#include "tools/world/Generator.h"
#include "tools/world/GoodsPictures.h"
#include "tools/world/TrainingPictures.h"
#include "tools/world/WorldFiles.h"
#include "tools/world/Load.h"

namespace {

// Generates the world once into a temporary folder and loads it as a career does.
class World : public WorldSuite {};

using Ids = std::span<const uint16_t>;

// Every club of the lists is in the world, of the country.
void ExpectClubsOf(std::span<const Ids> lists, uint8_t country)
{
    for (Ids list : lists)
        for (uint16_t id : list) {
            const CTeam* team = gTeamTable.FindById(id);
            ASSERT_NE(team, nullptr) << id;
            EXPECT_EQ(team->country, country) << id;
        }
}

TEST_F(World, EveryListedClubLoadsWithItsCountryStadiumAndCoach)
{
    const std::vector<world::Club> clubs = world::ListClubs();
    ASSERT_EQ(gTeamTable.count, clubs.size());
    for (const world::Club& club : clubs) {
        const CTeam* team = gTeamTable.FindById(club.id);
        ASSERT_NE(team, nullptr) << club.id;
        EXPECT_EQ(team->country, club.country) << club.id;
        ASSERT_NE(team->stadium, nullptr) << club.id;
        EXPECT_EQ(team->stadium->id, club.id);
        EXPECT_GE(team->GetStadiumCapacity(), club.capacityMin) << club.id;
        ASSERT_NE(team->coach, nullptr) << club.id;
        EXPECT_EQ(gCoachTable.FindById(club.id), team->coach);
        EXPECT_EQ(gStadiumTable.FindById(club.id), team->stadium);
    }
}

TEST_F(World, IdsThatTheCompetitionsNameExistWithTheirCountry)
{
    struct Range {
        uint32_t first, last;
        uint8_t country;
    };
    const Range ranges[] = {{1, 182, 22}, {301, 393, 30}, {3300, 3330, 30}, {401, 465, 2}, {501, 558, 24}};
    for (const Range& r : ranges)
        for (uint32_t id = r.first; id <= r.last; ++id) {
            const CTeam* team = gTeamTable.FindById(id);
            ASSERT_NE(team, nullptr) << id;
            EXPECT_EQ(team->country, r.country) << id;
        }
    const std::set<uint32_t> notItalian = {209, 240, 241, 244, 248, 252, 255, 259, 260,
                                           261, 264, 266, 267, 271, 276, 277, 282};
    for (uint32_t id = 201; id <= 292; ++id) {
        const CTeam* team = gTeamTable.FindById(id);
        if (notItalian.count(id)) {
            EXPECT_EQ(team, nullptr) << id;
            continue;
        }
        ASSERT_NE(team, nullptr) << id;
        EXPECT_EQ(team->country, 36) << id;
    }
    for (uint32_t id : {9900u, 9950u, 9956u})
        EXPECT_NE(gTeamTable.FindById(id), nullptr) << id;
    // The European cups' own lists, each block of 50 ids one country.
    for (std::span<const uint16_t> list : world::kEuropeanIdLists)
        for (uint16_t id : list) {
            const CTeam* team = gTeamTable.FindById(id);
            ASSERT_NE(team, nullptr) << id;
            for (const world::IdBlock& block : world::kEuropeanIdBlocks)
                if (id >= block.first && id < block.first + world::kIdBlockSize) {
                    EXPECT_EQ(team->country, block.country) << id;
                }
            EXPECT_TRUE(IsCountryInGroupB(team->country)) << id;
        }
    // The English leagues' lists; the Premier League's grounds hold 30,000.
    const Ids englishLeagues[] = {Ids(kPremierLeagueTeams), Ids(kFirstDivisionTeams), Ids(kSecondDivisionTeams),
                                  Ids(kThirdDivisionTeams)};
    ExpectClubsOf(englishLeagues, 30);
    for (uint16_t id : kPremierLeagueTeams)
        EXPECT_GE(gTeamTable.FindById(id)->GetStadiumCapacity(), 30000u) << id;
    // The English cups' own lists (the rest are the leagues') and the
    // Supercup's pair; the Cup's non-league clubs are in no league, and the
    // Cup final's ground exists.
    const uint16_t supercup[] = {303, 309};
    ExpectClubsOf(std::array{Ids(kTrophyFirstPremierRoundTwo), Ids(kTrophyFirstFirstDivRoundOne),
                             Ids(kTrophyFirstFirstDivRoundTwo), Ids(kTrophyFirstPremierRoundThree),
                             Ids(kCupFirstNonLeague), Ids(supercup)},
                  30);
    // The Italian Cup's first entrants and the Italian Supercup's pair.
    const uint16_t italianSupercup[] = {205, 201};
    ExpectClubsOf(std::array{Ids(kItalianCupGroupEntrants), Ids(kItalianCupFirstRoundSeeds),
                             Ids(kItalianCupSecondRoundSeeds), Ids(italianSupercup)},
                  36);
    std::set<uint16_t> leagueClubs;
    for (Ids list : englishLeagues)
        leagueClubs.insert(list.begin(), list.end());
    for (uint16_t id : kCupFirstNonLeague)
        EXPECT_EQ(leagueClubs.count(id), 0u) << id;
    EXPECT_NE(gTeamTable.FindById(309)->stadium, nullptr);
}

TEST_F(World, ShieldChallengersComeFromCountriesNoEuropeanDrawTakes)
{
    for (std::span<const uint16_t> list : world::kOverseasIdLists)
        for (uint16_t id : list) {
            const CTeam* team = gTeamTable.FindById(id);
            ASSERT_NE(team, nullptr) << id;
            for (const world::IdBlock& block : world::kOverseasIdBlocks)
                if (id >= block.first && id < block.first + world::kIdBlockSize) {
                    EXPECT_EQ(team->country, block.country) << id;
                }
            EXPECT_FALSE(IsCountryInGroupB(team->country)) << id;
            for (const world::ForeignCountry& f : world::kForeignCountries)
                EXPECT_NE(team->country, f.country) << id;
        }
    const CTeam* ground = gTeamTable.FindById(kShieldVenue);
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->GetStadiumCapacity(), 80000u);
}

TEST_F(World, AtLeastThreeGroundsOfTheSecondCountryGroupHoldSixtyThousand)
{
    int grounds = 0;
    for (uint32_t i = 0; i < gTeamTable.count; ++i) {
        const CTeam& team = gTeamTable.records[i];
        grounds += IsCountryInGroupB(team.country) && team.GetStadiumCapacity() >= 60000;
    }
    EXPECT_GE(grounds, 3);
}

TEST_F(World, FullLeagueListsNameClubsOfTheirCountry)
{
    struct List {
        const CLeagueFixtureList& list;
        uint8_t country;
    };
    const List lists[] = {
        {kDivision1Fixtures, 24}, {kDivision2Fixtures, 24}, {kBundesliga1Fixtures, 2}, {kBundesliga2Fixtures, 2},
        {kSerieAFixtures, 36},    {kSerieBFixtures, 36},    {kSerieC1AFixtures, 36},    {kSerieC1BFixtures, 36}};
    for (const List& l : lists)
        for (uint16_t id : l.list.teams) {
            const CTeam* team = gTeamTable.FindById(id);
            ASSERT_NE(team, nullptr) << id;
            EXPECT_EQ(team->country, l.country) << id;
        }
}

TEST_F(World, FrenchAndGermanCupListsAndSummerFinalistsNameClubsOfTheirCountry)
{
    CChampionsTrophy trophy;
    CGermanLeagueCup leagueCup;
    std::vector<std::pair<uint16_t, uint8_t>> clubs = {{trophy.GetTeam(0), 24}, {trophy.GetTeam(1), 24},
                                                       {trophy.venueTeam, 24}};
    for (uint32_t i = 0; i < 6; ++i)
        clubs.push_back({leagueCup.GetTeam(i), 2});
    for (const CNationalCupData* cup : {&kFrenchCupData, &kGermanCupData})
        for (std::span<const uint16_t> list : {cup->firstTopLeague, cup->firstSecondLeague})
            for (uint16_t id : list)
                clubs.push_back({id, uint8_t(cup->type.country)});
    for (const auto& [id, country] : clubs) {
        const CTeam* team = gTeamTable.FindById(id);
        ASSERT_NE(team, nullptr) << id;
        EXPECT_EQ(team->country, country) << id;
        EXPECT_GE(team->GetStadiumCapacity(), 40000u) << id;
    }
    EXPECT_EQ(clubs.size(), 9u + 18 + 20 + 18 + 18);
}

TEST_F(World, SpanishListsNameSpanishClubsWithLargeGroundsAndOnlyTheDeclaredAffiliates)
{
    const uint16_t standIns[] = {178, 179};
    const uint16_t held[] = {33, 45, 59, 153, 159};
    const std::span<const uint16_t> lists[] = {kPrimeraClubs, kCopaFixedList, kCopaPool, standIns, kSegundaClubs,
                                                kSegundaBGroups[0], kSegundaBGroups[1], kSegundaBGroups[2],
                                                kSegundaBGroups[3], held};
    for (std::span<const uint16_t> list : lists)
        for (uint16_t id : list) {
            if (id == 0)
                continue;
            const CTeam* team = gTeamTable.FindById(id);
            ASSERT_NE(team, nullptr) << id;
            EXPECT_EQ(team->country, 22) << id;
            EXPECT_GT(team->GetStadiumCapacity(), 40000u) << id;
        }
    // The Spanish leagues read a link as a club and its affiliate: the only
    // Spanish links are the three declared affiliates, Segunda B clubs of
    // Primera clubs, so every Segunda club may go up.
    std::set<std::pair<uint16_t, uint16_t>> spanishLinks;
    int linksElsewhere = 0;
    for (uint32_t i = 0; i < gTeamTable.count; ++i) {
        const CTeam& team = gTeamTable.records[i];
        if (!team.rivalId)
            continue;
        const CTeam* linked = gTeamTable.FindById(team.rivalId);
        ASSERT_NE(linked, nullptr) << team.id;
        EXPECT_EQ(linked->country, team.country) << team.id;
        if (team.country == kCountrySpain)
            spanishLinks.emplace(team.id, team.rivalId);
        else
            ++linksElsewhere;
    }
    const std::set<std::pair<uint16_t, uint16_t>> affiliates = {{26, 25}, {53, 52}, {130, 129}};
    EXPECT_EQ(spanishLinks, affiliates);
    for (const auto& link : affiliates) {
        const uint16_t club = link.first, above = link.second;
        EXPECT_TRUE(std::ranges::find(kPrimeraClubs, above) != std::end(kPrimeraClubs)) << above;
        EXPECT_TRUE(std::ranges::any_of(kSegundaBGroups, [club](const auto& group) {
            return std::ranges::find(group, club) != std::end(group);
        })) << club;
    }
    for (uint16_t club : kSegundaClubs)
        for (uint16_t above : kPrimeraClubs)
            EXPECT_FALSE(gTeamTable.AreRivals(club, above)) << club << " " << above;
    // Outside Spain no rule reads a link as an affiliate: neighbours keep theirs.
    EXPECT_GE(linksElsewhere, 20);
}

TEST_F(World, SquadsLinkToTheirPlayersWithTwoGoalkeepersAndOneInSlotOne)
{
    std::set<uint32_t> seen;
    for (uint32_t i = 0; i < gTeamTable.count; ++i) {
        const CTeam& team = gTeamTable.records[i];
        EXPECT_GE(team.squad.count, 20) << team.id;
        EXPECT_LE(team.squad.count, 24) << team.id;
        EXPECT_GE(team.CountPlayersOfGroup(0), 2u) << team.id;
        const CPlayer* keeper = team.FindPlayerBySlot(1);
        ASSERT_NE(keeper, nullptr) << team.id;
        EXPECT_EQ(keeper->positionGroup, 0) << team.id;
        for (int k = 0; k < team.squad.count; ++k) {
            const CPlayer* p = team.squad.items[k];
            EXPECT_EQ(gPlayerTable.FindById(p->id), p);
            EXPECT_EQ(p->teamId, team.id);
            EXPECT_EQ(p->homeTeamId, team.id);
            EXPECT_TRUE(seen.insert(p->id).second) << "player in two squads: " << p->id;
        }
        EXPECT_STREQ(team.tactics.items[0].name, "NORMAL");
    }
    EXPECT_EQ(seen.size(), gPlayerTable.GetCount());
}

TEST_F(World, LookupsOfAbsentIdsGiveNothing)
{
    for (uint32_t id : {0u, 183u, 209u, 600u, 8800u, 9899u, 9901u, 65535u})
        EXPECT_EQ(gTeamTable.FindById(id), nullptr) << id;
    EXPECT_EQ(gPlayerTable.FindById(0), nullptr);
    EXPECT_EQ(gPlayerTable.FindById(gPlayerTable.GetCount() + 1), nullptr);
    EXPECT_EQ(gCoachTable.FindById(183), nullptr);
    EXPECT_EQ(gStadiumTable.FindById(183), nullptr);
}

TEST_F(World, ClubNamesAreDistinct)
{
    std::set<std::string> names;
    for (uint32_t i = 0; i < gTeamTable.count; ++i)
        EXPECT_TRUE(names.insert(gTeamTable.records[i].name).second) << gTeamTable.records[i].name;
}

// The manager's name plate gives a coach's name 69 pixels of "Micro8",
// written against the right edge with the text's pixel of margin: 68 hold
// the name (a name of 69 came out cut in the screen's header). The
// narrowest boxes a club's whole name is written in: the club of a season
// in a player's statistics, TEAM OF THE MONTH's caption under a shirt (its
// 93 pixels less the label's margins) and the European results in capitals.
struct ClubNameBox {
    const char* font;
    int width;
    bool capitals;
};
constexpr ClubNameBox kClubNameBoxes[] = {{"helncb12", 62, false}, {"helcb11", 81, false}, {"Quillon8", 116, true}};

TEST_F(World, CoachAndClubNamesFitTheBoxesThatShowThem)
{
    if (world::TextWidth("Micro8", "M") < 0)
        GTEST_SKIP() << "fonts-dejavu-core is not installed";
    for (int i = 0; i < gCoachTable.coaches.count; ++i) {
        const char* name = gCoachTable.coaches.items[i].name;
        ASSERT_NE(name, nullptr);
        EXPECT_LE(world::TextWidth("Micro8", name), 68) << name;
    }
    for (uint32_t i = 0; i < gTeamTable.count; ++i)
        for (const ClubNameBox& box : kClubNameBoxes) {
            std::string name = gTeamTable.records[i].name;
            if (box.capitals)
                plat::CharUpperText(name.data());
            EXPECT_LE(world::TextWidth(box.font, name), box.width) << name << " in " << box.font;
        }
}

// Letters to change, add or drop to turn one name into the other.
size_t LettersApart(const std::string& a, const std::string& b)
{
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i)
        for (size_t j = 0; j <= b.size(); ++j)
            d[i][j] = i == 0 || j == 0 ? i + j
                                       : std::min({d[i - 1][j] + 1, d[i][j - 1] + 1,
                                                   d[i - 1][j - 1] + (a[i - 1] != b[j - 1] ? 1 : 0)});
    return d[a.size()][b.size()];
}

// The pixels of a club's 32-pixel badge as its file holds them; empty when
// the club has no file of its own.
std::string BadgeFile(uint32_t id)
{
    char name[64];
    std::snprintf(name, sizeof name, "dbdat\\miniesc\\eq98%04u.bmp", static_cast<unsigned>(id));
    std::string path;
    if (!plat::DiskPath(name, path) || !std::filesystem::exists(path))
        return "";
    return TempWorkDir::Read(path);
}

// Clubs of one country meet in its leagues, whichever division each plays
// in: their towns stand three letters apart or more, each has a badge of
// its own (its own pair of colours, not the fallback's) and no squad has two
// players of one short name, the name the lists show.
TEST_F(World, ClubsOfACountryAndPlayersOfASquadCanBeToldApart)
{
    const std::string fallback = BadgeFile(0);
    ASSERT_FALSE(fallback.empty());
    std::map<uint8_t, std::vector<const CTeam*>> byCountry;
    for (uint32_t i = 0; i < gTeamTable.count; ++i)
        byCountry[gTeamTable.records[i].country].push_back(&gTeamTable.records[i]);
    for (const auto& [country, teams] : byCountry) {
        std::map<std::string, uint16_t> badges;
        for (size_t a = 0; a < teams.size(); ++a) {
            for (size_t b = a + 1; b < teams.size(); ++b)
                EXPECT_GE(LettersApart(teams[a]->shortName, teams[b]->shortName), 3u)
                    << teams[a]->name << " and " << teams[b]->name;
            const std::string badge = BadgeFile(teams[a]->id);
            ASSERT_FALSE(badge.empty()) << teams[a]->name;
            EXPECT_NE(badge, fallback) << teams[a]->name;
            const auto [at, added] = badges.emplace(badge, teams[a]->id);
            EXPECT_TRUE(added) << teams[a]->name << " wears the badge of " << at->second;
        }
    }
    for (uint32_t i = 0; i < gTeamTable.count; ++i) {
        const CTeam& team = gTeamTable.records[i];
        std::set<std::string> shortNames;
        for (int k = 0; k < team.squad.count; ++k)
            EXPECT_TRUE(shortNames.insert(team.squad.items[k]->firstName).second)
                << team.name << ": two players named " << team.squad.items[k]->firstName;
    }
}

// The lists show a player by his short name, his card by his full name:
// the short one is his surname, or his initial and surname where another
// player of his club's country has that surname. Within a country's leagues
// no two players share either, so a scorers' table or a headline never
// shows one name for two players.
TEST_F(World, AShortNameIsAFormOfTheFullNameAndNoneRepeatsInACountry)
{
    std::map<uint8_t, std::set<std::string>> fullNames, shortNames;
    for (uint32_t i = 0; i < gTeamTable.count; ++i) {
        const CTeam& team = gTeamTable.records[i];
        for (int k = 0; k < team.squad.count; ++k) {
            const CPlayer& p = *team.squad.items[k];
            const std::string full = p.secondName, shortName = p.firstName;
            const size_t space = full.rfind(' ');
            ASSERT_NE(space, std::string::npos) << full;
            const std::string surname = full.substr(space + 1);
            EXPECT_TRUE(shortName == surname || shortName == full.substr(0, 1) + ". " + surname)
                << team.name << ": \"" << shortName << "\" is not a form of \"" << full << "\"";
            EXPECT_TRUE(fullNames[team.country].insert(full).second) << team.name << ": another " << full;
            EXPECT_TRUE(shortNames[team.country].insert(shortName).second) << team.name << ": another " << shortName;
        }
    }
}

// A computer club shows its coach as its manager: no name manages two.
TEST_F(World, NoTwoClubsHaveOneManagersName)
{
    std::map<std::string, uint32_t> managers;
    for (uint32_t i = 0; i < gTeamTable.count; ++i) {
        const CTeam& team = gTeamTable.records[i];
        const auto [at, added] = managers.emplace(team.GetManagerName(), team.id);
        EXPECT_TRUE(added) << at->first << " manages " << at->second << " and " << team.id;
    }
}

TEST_F(World, EveryQuotaCountryHasClubsForAllThreeCups)
{
    for (const world::ForeignCountry& f : world::kForeignCountries)
        EXPECT_GE(gCountryTable.GetTeamCount(f.country), f.clubs) << int(f.country);
}

TEST_F(World, CountryAndPersonNameTablesLoad)
{
    EXPECT_GE(gCountryTable.GetCount(), 115u);
    EXPECT_STREQ(gCountryTable.GetName(30), "England");
    EXPECT_STREQ(gCountryTable.GetName(22), "Spain");
    for (unsigned code : {0u, 30u, 114u}) {
        CTextTable first;
        char name[64];
        std::snprintf(name, sizeof name, "dbdat\\textos\\nombres.%u", code);
        EXPECT_EQ(first.Load(name), 0) << code;
        EXPECT_GT(first.count, 1u);
    }
}

TEST_F(World, TacticPresetsLoad)
{
    for (int preset = 0; preset < kTacticPresets; ++preset) {
        CTactic tactic;
        EXPECT_TRUE(LoadTacticPreset(preset, tactic)) << preset;
        EXPECT_STREQ(tactic.name, TacticPresetName(preset));
    }
}

// The run's sample world (seed 1) was written by another program, or earlier
// in this one when started by hand: written again, speech and all, the same
// bytes. The world is written by the tools' optimised library, as the tools
// write it; the test program's own unoptimised copy took minutes.
TEST(WorldFiles, TheSameSeedWritesTheSameBytes)
{
    TempWorkDir dir;
    ASSERT_TRUE(sample::CopyWorld("a"));
    ASSERT_TRUE(sample::GenerateWorld("b", 1));
    size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("a")) {
        if (!entry.is_regular_file())
            continue;
        const std::filesystem::path other = "b" / std::filesystem::relative(entry.path(), "a");
        EXPECT_EQ(TempWorkDir::Read(entry.path().string()), TempWorkDir::Read(other.string())) << other;
        ++files;
    }
    EXPECT_GE(files, 4u + 1u + 10u);
    size_t written = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("b"))
        written += entry.is_regular_file();
    EXPECT_EQ(written, files);
}

// The season tool writes the tables alone: each with the whole world's
// bytes, the random generator left where the whole world leaves it, and
// nothing of the whole world left out but what is only seen or heard.
TEST(WorldFiles, TheTablesAloneAreTheWholeWorldsOwn)
{
    TempWorkDir dir;
    ASSERT_TRUE(sample::CopyWorld("whole"));
    const uint32_t afterWhole = plat::GetRandState();
    ASSERT_TRUE(sample::GenerateWorldTables("tables", 1));
    EXPECT_EQ(plat::GetRandState(), afterWhole);
    const auto seenOrHeard = [](const std::filesystem::path& name) {
        std::string extension = name.extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        for (const char* kind : {".bmp", ".jpg", ".gif", ".htm", ".html", ".flc", ".o3d", ".pal"})
            if (extension == kind)
                return true;
        const std::string top = name.begin()->string();
        // The mark lists the whole world's files: the tables are no world to play.
        return top == "simuldat" || top == "SFX.dat" || top == "SFX.pak" || top == plat::kWorldMark;
    };
    size_t tables = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("whole")) {
        if (!entry.is_regular_file())
            continue;
        const std::filesystem::path name = std::filesystem::relative(entry.path(), "whole");
        if (!std::filesystem::exists("tables" / name)) {
            EXPECT_TRUE(seenOrHeard(name)) << name << " is left out of the tables";
            continue;
        }
        EXPECT_EQ(TempWorkDir::Read(("tables" / name).string()), TempWorkDir::Read(entry.path().string())) << name;
        ++tables;
    }
    size_t written = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("tables"))
        written += entry.is_regular_file();
    EXPECT_EQ(written, tables);
    EXPECT_GT(tables, 0u);
}

} // namespace

// The squad rows draw a foreigner's small flag at x 33 and his name from
// x 50; the player card draws the role's icon at x 37 and its name from
// x 60. Neither picture reaches the text beside it.
TEST_F(World, TheSmallFlagsAndRoleIconsStopShortOfTheNamesBesideThem)
{
    CMemoryDevice device;
    gDeviceActual = &device;
    CPxlFile::InitFiles();
    {
        char name[64];
        for (int code = 0; code < world::kCountryCount; ++code) {
            std::snprintf(name, sizeof name, "dbdat\\miniband\\ba96%04d.bmp", code);
            CPxlSurface flag;
            ASSERT_TRUE(flag.Create(name, 0, kNoColorKey, kDepth32)) << name;
            EXPECT_LE(33 + flag.Width(), 50) << name;
        }
        for (int role = 1; role <= 18; ++role) {
            std::snprintf(name, sizeof name, "graficos\\camrol%02d.bmp", role);
            CPxlSurface icon;
            ASSERT_TRUE(icon.Create(name, 0, kNoColorKey, kDepth32)) << name;
            EXPECT_LE(37 + icon.Width(), 60) << name;
        }
    }
    CPxlFile::EndFiles();
    gDeviceActual = nullptr;
}

TEST_F(World, EveryClubShowsAtLeastTheFallbackBadges)
{
    CMemoryDevice device;
    gDeviceActual = &device;
    CPxlFile::InitFiles(); // pictures are read through the thread's file manager
    // Loaded at start-up, before any badge: 8-bit pictures carry it.
    CPxlWindow::LoadPal("MANAGER", nullptr, false, false);
    {
        CTeam team(world::ListClubs().front().id);
        const struct {
            CPxlSurface* badge;
            int side;
        } cases[] = {{team.GetMiniBadge(), 32}, {team.GetNanoBadge(), 16}, {team.GetTinyBadge(), 24}};
        // Drawn on the 5-6-5 screen, the middle of each is a bright colour
        // of the game's palette, not black.
        for (const auto& c : cases) {
            EXPECT_EQ(c.badge->Width(), c.side);
            EXPECT_EQ(c.badge->Height(), c.side);
            EXPECT_TRUE(c.badge->Transp());
            CPxlSurface screen;
            ASSERT_TRUE(screen.Create(c.side, c.side, kDepth565, 0, kNoColorKey));
            ASSERT_TRUE(screen.DrawBitmap(CRectangulo(0, 0, c.side, c.side), *c.badge, CPunto(0, 0)));
            const uint32_t v = screen.GetPixel(c.side / 2, c.side / 2);
            EXPECT_GE(std::max({(v >> 11) << 3, ((v >> 5) & 63) << 2, (v & 31) << 3}), 150u) << c.side;
        }
    }
    CPxlFile::EndFiles();
    gDeviceActual = nullptr;
}

TEST_F(World, TheMessageBoxFindsItsWarningPicture)
{
    CMemoryDevice device;
    gDeviceActual = &device;
    CPxlFile::InitFiles();
    {
        CPxlSurface icon;
        ASSERT_TRUE(icon.Create(kPxlMessageBoxIcon, 0, kNoColorKey, kDepth32));
        EXPECT_EQ(icon.Width(), 32);
        EXPECT_EQ(icon.Height(), 32);
        EXPECT_EQ(icon.GetPixel(16, 26) & 0xFFFFFF, 0u); // the mark's dot
    }
    CPxlFile::EndFiles();
    gDeviceActual = nullptr;
}

TEST_F(World, TheStartUpPicturesAndThePaletteLoad)
{
    CMemoryDevice device;
    gDeviceActual = &device;
    CPxlFile::InitFiles();
    {
        CPxlSurface fader, faderP, opening;
        ASSERT_TRUE(fader.CreateAlpha("dat\\fader.bmp", 0, kNoColorKey));
        ASSERT_TRUE(faderP.CreateAlpha("dat\\faderp.bmp", 0, kNoColorKey));
        ASSERT_TRUE(opening.CreateAlpha("b_alpha.gif", 0, kNoColorKey));
        EXPECT_EQ(fader.Depth(), static_cast<uint32_t>(kDepth8));
        EXPECT_EQ(fader.GetPixel(200, 10), 200u); // the level grows left to right
        EXPECT_EQ(faderP.GetPixel(63, 63), 255u);
        EXPECT_EQ(opening.Width(), 64);
        CPxlPaleta palette;
        palette.LoadPal("dat\\MANAGER.pal");
        EXPECT_EQ(palette.Entry(215).peRed, 255);  // the cube's white
        EXPECT_EQ(palette.Entry(6).peGreen, 51);
        EXPECT_EQ(palette.Entry(255).peBlue, 255); // the grey ramp's end
    }
    CPxlFile::EndFiles();
    gDeviceActual = nullptr;
}

// The shared button faces are as large as the 95 x 34 buttons that show
// them (the options' OK, the screens' text buttons), each with its mask.
TEST_F(World, TheSharedButtonFacesFitTheirButtons)
{
    CMemoryDevice device;
    gDeviceActual = &device;
    CPxlFile::InitFiles();
    for (const char* stem : {"Graficos\\botones\\General\\bot_off", "Graficos\\botones\\General\\bot_on"}) {
        CPxlSurface face, mask;
        ASSERT_TRUE(face.Create((std::string(stem) + ".bmp").c_str(), 0, kNoColorKey, kDepth32)) << stem;
        ASSERT_TRUE(mask.CreateAlpha((std::string(stem) + "_alpha.bmp").c_str(), 0, kNoColorKey)) << stem;
        EXPECT_EQ(face.Width(), 95) << stem;
        EXPECT_EQ(face.Height(), 34) << stem;
        EXPECT_EQ(mask.Width(), 95) << stem;
        EXPECT_EQ(mask.Height(), 34) << stem;
        EXPECT_EQ(mask.GetPixel(47, 17), 255u) << stem;
        EXPECT_EQ(mask.GetPixel(0, 0), 0u) << stem; // a rounded corner
    }
    CPxlFile::EndFiles();
    gDeviceActual = nullptr;
}

// The generator paints only the game's own texts: the list holds none of its
// working names, and a text outside the list is refused and fails the run.
TEST(WorldArt, PaintedTextsComeFromTheGamesOwnList)
{
    for (const char* working : {"BACKGROUND", "DECORATED", "BOTTOM BAR", "RIGHT BAR", "TOP BAR", "MAIN MENU"})
        for (const char* text : world::art::kPaintedTexts)
            EXPECT_EQ(std::string(text).find(working), std::string::npos) << text;
    ASSERT_TRUE(world::art::PaintedAll());
    world::art::Picture p(40, 20, 0);
    world::art::Title(p, {0, 0, 40, 20}, "EXIT", 0xFFFFFF, 14);
    EXPECT_TRUE(world::art::PaintedAll());
    world::art::Title(p, {0, 0, 40, 20}, "BACKGROUND 41", 0xFFFFFF, 14);
    EXPECT_FALSE(world::art::PaintedAll());
    world::art::UnlistedSeen() = false;
}

namespace {

// The mean x of the light (print) pixels in the top rows of a foot mark.
// Where the toes of a mark's print stand against its middle: the mean x of
// the print's pixels (off the plate's colour at the row's right end) in the
// print's top third less their mean x over all of it.
double ToesLean(CPxlSurface& mark)
{
    std::vector<std::pair<int, int>> print;
    for (int y = 2; y < mark.Height() - 2; ++y) {
        const uint32_t plate = mark.GetPixel(mark.Width() - 6, y);
        for (int x = 2; x < mark.Width() / 2; ++x) {
            const uint32_t v = mark.GetPixel(x, y);
            int apart = 0;
            for (int shift : {16, 8, 0})
                apart = std::max(apart, std::abs(static_cast<int>((v >> shift) & 0xFF) -
                                                 static_cast<int>((plate >> shift) & 0xFF)));
            if (apart > 40)
                print.emplace_back(x, y);
        }
    }
    if (print.empty())
        return 0;
    int top = mark.Height(), bottom = 0;
    for (const auto& [x, y] : print)
        top = std::min(top, y), bottom = std::max(bottom, y);
    double all = 0, toes = 0;
    int toeCount = 0;
    for (const auto& [x, y] : print) {
        all += x;
        if (y <= top + (bottom - top) / 3)
            toes += x, ++toeCount;
    }
    return toes / std::max(toeCount, 1) - all / static_cast<double>(print.size());
}

// The mean colour (r, g, b) of a picture's pixels in a box where the mask
// is mostly opaque.
std::array<double, 3> MeanColour(CPxlSurface& picture, CPxlSurface& mask, int left, int width)
{
    std::array<double, 3> sum{};
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = left; x < left + width; ++x)
            if (mask.GetPixel(x, y) > 200) {
                const uint32_t v = picture.GetPixel(x, y);
                sum[0] += v >> 16 & 0xFF, sum[1] += v >> 8 & 0xFF, sum[2] += v & 0xFF;
                ++count;
            }
    for (double& s : sum)
        s /= std::max(count, 1);
    return sum;
}

} // namespace

// The rows' foot marks show a footprint on a pale plate: the right foot's
// toes lean left, the left foot's right; the list legend carries the three marks, in the
// rows' colours, before "Left ftd.", "Right ftd." and "Both ftd.", and shows
// the screen through between them.
TEST_F(World, TheFootMarksShowTheirFootAndTheLegendCarriesThem)
{
    CMemoryDevice device;
    gDeviceActual = &device;
    CPxlFile::InitFiles();
    {
        const std::string folder = "Graficos\\botones\\Otros\\";
        CPxlSurface marks[3], legend, legendMask;
        for (int foot = 0; foot < 3; ++foot) {
            const char* stem = foot == 0 ? "diestro" : foot == 1 ? "zurdo" : "ambi";
            ASSERT_TRUE(marks[foot].Create((folder + stem + ".bmp").c_str(), 0, kNoColorKey, kDepth32)) << stem;
            // As wide as the rows' shirt numbers written on it (x 4 to 29).
            EXPECT_EQ(marks[foot].Width(), 26);
            EXPECT_EQ(marks[foot].Height(), 16);
        }
        // The plates are the same but for their colour: the prints decide.
        EXPECT_LT(ToesLean(marks[0]) + 0.5, ToesLean(marks[1]));
        ASSERT_TRUE(legend.Create((folder + "leyenda.bmp").c_str(), 0, kNoColorKey, kDepth32));
        ASSERT_TRUE(legendMask.CreateAlpha((folder + "leyenda_alpha.bmp").c_str(), 0, kNoColorKey));
        CPxlSurface markMask;
        ASSERT_TRUE(markMask.CreateAlpha((folder + "diestro_alpha.bmp").c_str(), 0, kNoColorKey));
        // Legend places: left foot at 0, right at 54, both at 119 (the captions at 9, 63 and 129 less 2).
        const std::pair<int, int> places[] = {{1, 0}, {0, 54}, {2, 119}};
        for (const auto& [foot, x] : places) {
            const std::array<double, 3> shown = MeanColour(legend, legendMask, x, 7);
            double best = 1e9;
            int nearest = -1;
            for (int other = 0; other < 3; ++other) {
                const std::array<double, 3> row = MeanColour(marks[other], markMask, 0, 10);
                const double d = std::hypot(shown[0] - row[0], shown[1] - row[1], shown[2] - row[2]);
                if (d < best)
                    best = d, nearest = other;
            }
            EXPECT_EQ(nearest, foot) << "legend mark at " << x;
        }
        for (const int x : {20, 90, 150})
            EXPECT_EQ(legendMask.GetPixel(x, 6), 0u) << x;
    }
    CPxlFile::EndFiles();
    gDeviceActual = nullptr;
}

namespace {

// The box around a picture's pixels that pass a test; empty (left > right)
// when none does.
struct InkBox {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1, pixels = 0;
};
template <typename Test>
InkBox BoxOf(CPxlSurface& picture, Test test)
{
    InkBox box;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (test(picture.GetPixel(x, y) & 0xFFFFFF)) {
                box.left = std::min(box.left, x), box.right = std::max(box.right, x);
                box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
                ++box.pixels;
            }
    return box;
}

int Red(uint32_t v) { return static_cast<int>(v >> 16 & 0xFF); }
int Green(uint32_t v) { return static_cast<int>(v >> 8 & 0xFF); }
int Blue(uint32_t v) { return static_cast<int>(v & 0xFF); }

} // namespace

// The statistics' yellow-card, red-card and match-injury headers have no
// caption: their bars, on and off, carry a yellow card and a red card
// standing upright in the middle, and a red cross on a white plate.
TEST_F(World, TheCardAndInjuryHeadersCarryTheirSigns)
{
    CMemoryDevice device;
    gDeviceActual = &device;
    CPxlFile::InitFiles();
    {
        const auto yellow = [](uint32_t v) { return Red(v) > 200 && Green(v) > 170 && Blue(v) < 100; };
        const auto red = [](uint32_t v) { return Red(v) > 170 && Green(v) < 80 && Blue(v) < 80; };
        const auto white = [](uint32_t v) { return Red(v) > 230 && Green(v) > 230 && Blue(v) > 230; };
        for (const char* state : {"_on.bmp", "_off.bmp"}) {
            for (const auto& [stem, card, other] : {std::tuple{"barr_tam", +yellow, +red}, std::tuple{"barr_tro", +red, +yellow}}) {
                CPxlSurface bar;
                const std::string name = std::string("Graficos\\botones\\Barras\\") + stem + state;
                ASSERT_TRUE(bar.Create(name.c_str(), 0, kNoColorKey, kDepth32)) << name;
                const InkBox box = BoxOf(bar, card);
                ASSERT_GT(box.pixels, 20) << name;
                const int w = box.right - box.left + 1, h = box.bottom - box.top + 1;
                EXPECT_GT(h, w) << name << " is no upright card";
                EXPECT_EQ(box.pixels, w * h) << name << " is no solid card";
                EXPECT_LE(std::abs(box.left + box.right + 1 - bar.Width()), 1) << name;
                EXPECT_LE(std::abs(box.top + box.bottom + 1 - bar.Height()), 1) << name;
                EXPECT_EQ(BoxOf(bar, other).pixels, 0) << name << " carries the other card";
            }
            CPxlSurface bar;
            const std::string name = std::string("Graficos\\botones\\Barras\\barr_h") + state;
            ASSERT_TRUE(bar.Create(name.c_str(), 0, kNoColorKey, kDepth32)) << name;
            const InkBox plate = BoxOf(bar, white), cross = BoxOf(bar, red);
            ASSERT_GT(plate.pixels, 20) << name;
            ASSERT_GT(cross.pixels, 10) << name;
            // The cross stands inside its plate, red through the middle row
            // and column, white at the plate's corners.
            EXPECT_GT(cross.left, plate.left);
            EXPECT_LT(cross.right, plate.right);
            const int cx = (cross.left + cross.right) / 2, cy = (cross.top + cross.bottom) / 2;
            for (int x = cross.left; x <= cross.right; ++x)
                EXPECT_TRUE(red(bar.GetPixel(x, cy) & 0xFFFFFF)) << name << " row at " << x;
            for (int y = cross.top; y <= cross.bottom; ++y)
                EXPECT_TRUE(red(bar.GetPixel(cx, y) & 0xFFFFFF)) << name << " column at " << y;
            for (const auto& [x, y] : {std::pair{plate.left, plate.top}, std::pair{plate.right, plate.top},
                                       std::pair{plate.left, plate.bottom}, std::pair{plate.right, plate.bottom}})
                EXPECT_TRUE(white(bar.GetPixel(x, y) & 0xFFFFFF)) << name << " corner " << x << "," << y;
            EXPECT_LT(cross.pixels, (cross.right - cross.left + 1) * (cross.bottom - cross.top + 1) * 2 / 3)
                << name << " is a block, not a cross";
        }
    }
    CPxlFile::EndFiles();
    gDeviceActual = nullptr;
}

namespace {

// The steps between neighbouring pixels of a drawing (not of its plain
// ground) where a channel changes by more than 40: a drawing's detail.
int DetailOf(const world::frame::Picture& p, uint32_t ground)
{
    const auto far = [](uint32_t a, uint32_t b) {
        for (int shift = 0; shift < 24; shift += 8)
            if (std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) > 40)
                return true;
        return false;
    };
    int steps = 0;
    for (int y = 0; y + 1 < p.height; ++y)
        for (int x = 0; x + 1 < p.width; ++x) {
            const uint32_t at = p.pixels[static_cast<size_t>(y * p.width + x)];
            const uint32_t right = p.pixels[static_cast<size_t>(y * p.width + x + 1)];
            const uint32_t below = p.pixels[static_cast<size_t>((y + 1) * p.width + x)];
            if (at != ground && ((right != ground && far(at, right)) || (below != ground && far(at, below))))
                ++steps;
        }
    return steps;
}

} // namespace

namespace {

// The pixels of two pictures of one size that differ by more than 48 in a
// channel.
size_t Differing(const world::frame::Picture& a, const world::frame::Picture& b)
{
    size_t differ = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        const uint32_t u = a.pixels[i], v = b.pixels[i];
        int most = 0;
        for (int shift = 0; shift < 24; shift += 8)
            most = std::max(most, std::abs(static_cast<int>(u >> shift & 0xFF) - static_cast<int>(v >> shift & 0xFF)));
        differ += most > 48;
    }
    return differ;
}

} // namespace

// Each catering and club shop product is drawn as a picture of its own: it
// shows more detail than a plain inked oval of its size, and any two
// products of a catalogue differ in a tenth of their pixels at least.
TEST(WorldArt, EachCateringAndShopProductIsAPictureOfItsOwn)
{
    constexpr int kSide = 64;
    constexpr uint32_t kGround = 0x123456;
    world::frame::Picture oval(kSide, kSide, kGround);
    world::sketch::Canvas(oval, {0, 0, kSide, kSide}).Ink(world::sketch::Ellipse(50, 50, 40, 30), 0xE04040, 0x802020, 20, 80);
    const int plain = DetailOf(oval, kGround);
    struct Catalogue {
        const char* name;
        void (*draw)(world::sketch::Canvas&, int);
        int products;
    };
    for (const Catalogue& c : {Catalogue{"catering", world::food::Draw, 16}, Catalogue{"shop", world::goods::Draw, 12}}) {
        std::vector<world::frame::Picture> drawn;
        for (int n = 1; n <= c.products; ++n) {
            world::frame::Picture p(kSide, kSide, kGround);
            world::sketch::Canvas canvas(p, {0, 0, kSide, kSide});
            c.draw(canvas, n);
            EXPECT_GT(DetailOf(p, kGround), plain * 7 / 5) << c.name << " " << n;
            drawn.push_back(p);
        }
        for (size_t a = 0; a < drawn.size(); ++a)
            for (size_t b = a + 1; b < drawn.size(); ++b)
                EXPECT_GT(Differing(drawn[a], drawn[b]), drawn[a].pixels.size() / 10) << c.name << " " << a + 1 << " and " << b + 1;
    }
}

// A session's picture of each exercise kind: the count the screen writes in
// white at 40,50-52,62 stands on a dark badge, the name's band stays above
// it, and within each catalogue (outfield 0-15, goalkeepers 16-28) no two
// kinds look alike.
TEST(WorldArt, EachExerciseIsAPictureOfItsOwnWithRoomForItsCount)
{
    std::vector<world::frame::Picture> drawn;
    for (int kind = 0; kind < 29; ++kind) {
        world::frame::Picture p = world::training::ExercisePicture(kind);
        ASSERT_EQ(p.width, 65);
        ASSERT_EQ(p.height, 65);
        int light = 0;
        for (int y = 50; y < 62; ++y)
            for (int x = 40; x < 52; ++x) {
                const uint32_t v = p.At(x, y);
                light += (v >> 16 & 0xFF) + (v >> 8 & 0xFF) + (v & 0xFF) > 300;
            }
        EXPECT_LT(light, 6) << kind;
        drawn.push_back(p);
    }
    for (size_t a = 0; a < drawn.size(); ++a)
        for (size_t b = a + 1; b < drawn.size(); ++b)
            if ((a < 16) == (b < 16)) {
                EXPECT_GT(Differing(drawn[a], drawn[b]), drawn[a].pixels.size() / 20) << a << " and " << b;
            }
}
