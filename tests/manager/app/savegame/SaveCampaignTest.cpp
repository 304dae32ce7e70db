// A real saved game, of a game saved in a turn, changed a few bytes at a time
// with its checksum made to agree again: every change is refused naming the
// section and the byte, or the file loads and its day plays. Under the
// sanitizers, a value a reader passes on unchecked shows here as a crash or
// a report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "manager/app/savegame/CareerSave.h"
#include "manager/app/savegame/SaveStream.h"
#include "manager/app/savegame/SavedGame.h"
#include "manager/competitions/europe_special/VirtualCompetitionPlan.h"
#include "manager/competitions/europe_special/VirtualLeague.h"
#include "manager/club/StadiumWorks.h"
#include "manager/competitions/engine/CareerScreens.h"
#include "manager/database/Player.h"
#include "manager/database/Stadium.h"
#include "manager/database/Team.h"
#include "pxlkit/core/PxlException.h"
#include "support/RecordFields.h"
#include "support/SaveBytes.h"
#include "support/SeasonRun.h"
#include <zlib.h>

namespace {

using CampaignBytes = std::vector<uint8_t>;

void CampaignSeal(CampaignBytes& b)
{
    const uint32_t crc = static_cast<uint32_t>(crc32(0L, b.data(), static_cast<uInt>(b.size() - 4)));
    for (int i = 0; i < 4; ++i)
        b[b.size() - 4 + static_cast<size_t>(i)] = static_cast<uint8_t>(crc >> (8 * i));
}

// The fields of each section of the body (past its tag and length), in
// file order.
struct CampaignSection {
    std::string tag;
    size_t start, end;
};

std::vector<CampaignSection> CampaignSections(const CampaignBytes& b)
{
    std::vector<CampaignSection> sections;
    for (size_t at = 16 + save_bytes::Get32(b, 12); at + 8 <= b.size() - 4;) {
        const size_t end = at + 8 + save_bytes::Get32(b, at + 4);
        sections.push_back({std::string(reinterpret_cast<const char*>(&b[at]), 4), at + 8, end});
        at = end;
    }
    return sections;
}

// The change of seed `seed`: one to four bytes at a place in one of the
// places (the places in turn, so that the small ones are met as often as
// the large), set to a value of the generator's, to one at the edge of a
// field's range, or with one bit turned.
CampaignBytes Changed(const CampaignBytes& file, const std::vector<CampaignSection>& places, uint32_t seed)
{
    std::minstd_rand draw(seed + 1);
    const CampaignSection& s = places[seed % places.size()];
    CampaignBytes b = file;
    const size_t length = s.end - s.start;
    if (length == 0)
        return b;
    const size_t at = s.start + draw() % length;
    const size_t width = 1 + draw() % 4;
    const uint32_t edges[] = {0xFFFFFFFFu, 0x80000000u, 0x7FFFFFFFu, 0, 1, 0xFFu, 0x100u};
    const uint32_t kind = draw() % 3;
    const uint32_t value = kind == 0 ? static_cast<uint32_t>(draw()) : edges[draw() % std::size(edges)];
    for (size_t i = 0; i < width && at + i < s.end; ++i)
        b[at + i] = static_cast<uint8_t>(kind == 2 ? b[at + i] ^ (1u << (draw() % 8)) : value >> (8 * i));
    CampaignSeal(b);
    return b;
}

// Where a record's bytes stand in the file's section of that tag.
size_t CampaignRecordAt(const CampaignBytes& file, const std::string& tag, const CampaignBytes& record)
{
    for (const CampaignSection& s : CampaignSections(file)) {
        if (s.tag != tag)
            continue;
        const auto found = std::search(file.begin() + static_cast<long>(s.start), file.begin() + static_cast<long>(s.end),
                                       record.begin(), record.end());
        if (found != file.begin() + static_cast<long>(s.end))
            return static_cast<size_t>(found - file.begin());
    }
    return 0;
}

class SaveCampaign : public SeasonRun {
protected:
    // The managed club's record and its first player's, as the career holds
    // them, and where they stand in the file.
    struct Records {
        CTeam& team;
        CPlayer& player;
        size_t teamAt = 0, playerAt = 0;
        CampaignBytes Team() const { return recordfields::TeamRecord(team); }
        CampaignBytes Player() const { return recordfields::PlayerRecord(player); }
        size_t TeamField(auto& field) const { return teamAt + recordfields::FieldAt(field, [this] { return Team(); }); }
        size_t PlayerField(auto& field) const
        {
            return playerAt + recordfields::FieldAt(field, [this] { return Player(); });
        }
    };
    static Records RecordsIn(const CampaignBytes& file)
    {
        CTeam& team = *gTeamTable.FindById(301);
        Records r{team, *team.squad.items[0]};
        r.teamAt = CampaignRecordAt(file, "TEAM", r.Team());
        r.playerAt = CampaignRecordAt(file, "PLAY", r.Player());
        return r;
    }
};

// A value that stands for a place in a table is refused naming its section
// and byte wherever it is read: the club level (2^31 and over once indexed a
// table of the first match's gate with -1) and the current tactic of a
// team's record, a player's position group, position codes and insurance
// group; the values at the ends of their ranges load and play their day.
TEST_F(SaveCampaign, ValuesThatIndexATableAreRefusedInEverySection)
{
    StartCareer(62, 301);
    RunDays(3);
    const CampaignBytes saved = SaveCareerToBytes(career);
    const Records records = RecordsIn(saved);
    ASSERT_NE(records.teamAt, 0u);
    ASSERT_NE(records.playerAt, 0u);
    CTeam& team = records.team;
    CPlayer& player = records.player;
    const size_t levelAt = records.TeamField(team.clubLevel);
    const size_t tacticAt = records.TeamField(team.currentTactic);
    const size_t groupAt = records.PlayerField(player.positionGroup);
    const size_t codeAt = records.PlayerField(player.positions[5]);
    const size_t currentAt = records.PlayerField(player.currentPosition);
    const size_t insuranceAt = records.PlayerField(player.insuranceGroup);
    const std::string tactics = std::to_string(team.tactics.count);
    // The club's ground in the stadia (its id, capacity and extra places) and
    // in its works (the level, the capacity and the added places).
    ASSERT_NE(team.stadium, nullptr);
    ASSERT_NE(team.stadiumWorks, nullptr);
    CampaignBytes ground, works;
    for (uint32_t v : {team.stadium->id, team.stadium->capacity, team.stadium->extraCapacity})
        for (int i = 0; i < 4; ++i)
            ground.push_back(static_cast<uint8_t>(v >> (8 * i)));
    works.push_back(team.stadiumWorks->clubLevel);
    for (uint32_t v : {team.stadiumWorks->capacity, team.stadiumWorks->additionalCapacity})
        for (int i = 0; i < 4; ++i)
            works.push_back(static_cast<uint8_t>(v >> (8 * i)));
    const size_t groundAt = CampaignRecordAt(saved, "STAD", ground) + 4;
    const size_t worksAt = CampaignRecordAt(saved, "TMCL", works) + 1;
    ASSERT_GT(groundAt, 4u);
    ASSERT_GT(worksAt, 1u);
    // The first entries of the squads of the club and of the next club (its
    // squad follows the stadium and the word after it).
    CTeam& other = *gTeamTable.FindById(302);
    const size_t otherAt = CampaignRecordAt(saved, "TEAM", recordfields::TeamRecord(other));
    ASSERT_NE(otherAt, 0u);
    const size_t ownSquadAt = records.TeamField(team.valueA) + sizeof team.valueA + 4;
    const size_t otherSquadAt =
        otherAt + recordfields::FieldAt(other.valueA, [&] { return recordfields::TeamRecord(other); }) +
        sizeof other.valueA + 4;
    const uint32_t ownFirst = team.squad.items[0]->id;
    const uint32_t otherFirst = other.squad.items[0]->id;
    ASSERT_EQ(save_bytes::Get32(saved, ownSquadAt), ownFirst);
    ASSERT_EQ(save_bytes::Get32(saved, otherSquadAt), otherFirst);
    const auto Le32 = [](uint32_t v) {
        return std::vector<uint8_t>{static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                                    static_cast<uint8_t>(v >> 24)};
    };
    // A ground of 134 million places: its gate's places times its occupancy
    // once overflowed the int they are counted in.
    const std::vector<uint8_t> huge = {0x58, 0xC0, 0x00, 0x08};
    const auto with = [&](size_t at, std::vector<uint8_t> value) {
        CampaignBytes b = saved;
        std::copy(value.begin(), value.end(), b.begin() + static_cast<long>(at));
        CampaignSeal(b);
        return b;
    };
    const auto named = [](const char* tag, size_t at) {
        return std::string(" (section ") + tag + ", byte " + std::to_string(at) + ")";
    };
    struct Case {
        const char* what;
        CampaignBytes bytes;
        std::string named;
    };
    const Case cases[] = {
        {"a club level of 2^31", with(levelAt, {0, 0, 0, 0x80}), "a club level of 2147483648" + named("TEAM", levelAt)},
        {"a club level of all ones", with(levelAt, {0xFF, 0xFF, 0xFF, 0xFF}),
         "a club level of 4294967295" + named("TEAM", levelAt)},
        {"a club level past the lowest", with(levelAt, {13, 0, 0, 0}), "a club level of 13" + named("TEAM", levelAt)},
        {"a tactic past the team's", with(tacticAt, {static_cast<uint8_t>(team.tactics.count), 0, 0, 0}),
         "a tactic slot of " + tactics + " where the team has " + tactics + named("TEAM", tacticAt)},
        {"a tactic of all ones", with(tacticAt, {0xFF, 0xFF, 0xFF, 0xFF}),
         "a tactic slot of 4294967295 where the team has " + tactics + named("TEAM", tacticAt)},
        {"a fifth position group", with(groupAt, {4}), "a position group of 4" + named("PLAY", groupAt)},
        {"a position code past the pitch's", with(codeAt, {18}), "a position code of 18" + named("PLAY", codeAt)},
        {"a current position of none's neighbour", with(currentAt, {99}),
         "a position code of 99" + named("PLAY", currentAt)},
        {"a fourth insurance group", with(insuranceAt, {4}), "an insurance group of 4" + named("PLAY", insuranceAt)},
        {"a ground past any ground's places", with(groundAt, huge),
         "a ground's capacity of 134266968" + named("STAD", groundAt)},
        {"works past any ground's places", with(worksAt, huge),
         "a ground's capacity of 134266968 out of range" + named("TMCL", worksAt + 4)},
        // One id of a squad changed to name another club's player: the club
        // read first meets a man it has no contract with, the later one a
        // man who is in a squad already.
        {"another club's player in the squad", with(ownSquadAt, Le32(otherFirst)),
         "player " + std::to_string(otherFirst) + " of club 302, under contract to club 302, in the squad of club 301" +
             named("TEAM", ownSquadAt)},
        {"a player in two squads", with(otherSquadAt, Le32(ownFirst)),
         "player " + std::to_string(ownFirst) + " in the squads of both club 301 and club 302" +
             named("TEAM", otherSquadAt)},
    };
    const std::string before = StateDump();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(LoadCareerFromBytes(career, c.bytes.data(), c.bytes.size(), error));
        EXPECT_EQ(error, c.named);
        EXPECT_EQ(StateDump(), before);
    }
    const CampaignBytes fitting[] = {with(levelAt, {12, 0, 0, 0}), with(codeAt, {kPositionNone}), with(codeAt, {17}),
                                     with(groundAt, {0x40, 0x42, 0x0F, 0}), with(worksAt, {0x40, 0x42, 0x0F, 0}),
                                     with(insuranceAt, {3})};
    for (const CampaignBytes& fits : fitting) {
        std::string error;
        ASSERT_TRUE(LoadCareerFromBytes(career, fits.data(), fits.size(), error)) << error;
        RunDay();
    }
}

// A virtual competition set up and not yet made, saved with the career: a
// plan its set-up screen cannot make is refused naming the byte of the club
// (or count) at fault; the plan of two clubs and their manager loads.
TEST_F(SaveCampaign, VirtualPlansTheSetUpCannotMakeAreRefused)
{
    StartCareer(62, 301);
    RunDays(1);
    ASSERT_NE(gTeamTable.FindById(kFreeTransferTeamId), nullptr);
    struct Case {
        const char* what;
        std::vector<uint16_t> clubs;
        uint16_t managed;
        std::string error;
        size_t club; // the club at fault (the count: clubs.size(); the manager's: more)
    };
    const uint16_t none = 65535;
    const Case cases[] = {
        {"one club eight times", std::vector<uint16_t>(8, 316), 316, "the club 316 twice in a virtual competition", 1},
        {"club 0", {316, 0}, 316, "a virtual competition's club 0, which does not exist", 1},
        {"club 65535", {316, none}, 316, "a virtual competition's club 65535, which does not exist", 1},
        {"club 12345", {12345, 316}, 316, "a virtual competition's club 12345, which does not exist", 0},
        {"a special team", {316, static_cast<uint16_t>(kFreeTransferTeamId)}, 316,
         "a virtual competition's team 9950, which is no club", 1},
        {"a manager of a club that plays no part", {316, 302}, 301,
         "a virtual competition's manager of the club 301, which does not take part", 3},
        {"a league of three", {316, 302, 303}, 316, "a virtual competition 6004 of 3 clubs", 99},
        {"no plan at fault", {316, 302}, 316, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CVirtualCompetitionPlan plan;
        plan.competition = kVirtualLeagueId;
        plan.teams = c.clubs;
        plan.managers.push_back({"HEADLESS", c.managed});
        PlanVirtualCompetition(plan);
        const CampaignBytes file = SaveCareerToBytes(career);
        DropPendingVirtualCompetition();
        CSaveWriter planOut;
        WriteVirtualPlan(planOut, plan);
        const size_t planAt = CampaignRecordAt(file, "CARE", planOut.Data());
        ASSERT_NE(planAt, 0u);
        const size_t clubsAt = planAt + 4 + 1 + 4;
        const size_t at = c.club == 99 ? planAt + 5
                          : c.club >= c.clubs.size() ? clubsAt + 2 * c.clubs.size() + 4 + 2 + 8
                                                     : clubsAt + 2 * c.club;
        std::string error;
        const std::string before = StateDump();
        if (c.error.empty()) {
            ASSERT_TRUE(LoadCareerFromBytes(career, file.data(), file.size(), error)) << error;
            RunDay();
            continue;
        }
        EXPECT_FALSE(LoadCareerFromBytes(career, file.data(), file.size(), error));
        EXPECT_EQ(error, c.error + " (section CARE, byte " + std::to_string(at) + ")");
        EXPECT_EQ(StateDump(), before);
    }
}

TEST_F(SaveCampaign, EachChangedFileIsRefusedNamingTheByteOrPlaysItsDay)
{
    career.keepDayStartSave = true;
    CampaignBytes file;
    // Saved in the turn before the club's first match, so that the day each
    // file plays has the match in it.
    screens.onTurn = [&](CTeam* team, uint32_t screen, uint32_t) {
        if (!file.empty() || !team || screen != kScreenMatchMenu)
            return;
        team->winBonus = 10000000;
        file = SaveCareerToBytes(career);
    };
    StartCareer(62, 301);
    for (int day = 0; day < 60 && file.empty(); ++day)
        RunDay();
    screens.onTurn = nullptr;
    ASSERT_FALSE(file.empty());
    // The places: every section, and the fields of the managed club's record
    // (but its tactics, mostly the points of the pitch) and of a player's,
    // as the day began.
    std::vector<CampaignSection> places = CampaignSections(file);
    ASSERT_GT(places.size(), 10u);
    ASSERT_EQ(places.back().tag, "TURN");
    std::string error;
    ASSERT_TRUE(LoadCareerFromBytes(career, file.data(), file.size(), error)) << error;
    const Records records = RecordsIn(file);
    ASSERT_NE(records.teamAt, 0u);
    ASSERT_NE(records.playerAt, 0u);
    places.push_back({"the club's record", records.teamAt, records.TeamField(records.team.currentTactic) + 4});
    places.push_back({"the club's record", records.TeamField(records.team.valueU),
                      records.teamAt + records.Team().size()});
    places.push_back({"a player's record", records.playerAt, records.playerAt + records.Player().size()});

    constexpr uint32_t kChanges = 60;
    int loaded = 0;
    for (uint32_t seed = 0; seed < kChanges; ++seed) {
        const CampaignBytes changed = Changed(file, places, seed);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", " + places[seed % places.size()].tag);
        if (!LoadCareerFromBytes(career, changed.data(), changed.size(), error)) {
            EXPECT_NE(error.find("byte "), std::string::npos) << error;
            continue;
        }
        ++loaded;
        try {
            RunDay();
        } catch (const CPxlException& e) {
            // A file whose managers run no club is a career the game ends at
            // once, as it ends one whose last manager left.
            EXPECT_EQ(e.code, static_cast<int32_t>(kFlowQuit));
        }
    }
    // Many changes land where any value is a value (a name, a number of the
    // game): the day is played on them.
    EXPECT_GT(loaded, 0);
}

} // namespace
