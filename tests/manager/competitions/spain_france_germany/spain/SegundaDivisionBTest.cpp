/*
 * Exercises CSegundaDivisionB from a newly built season to the change into the next: four groups
 * of 20, the play-off draw, promotion, saving and objectives. The tests write results straight
 * into the match records and then call PlayDay with chosen dates, so tables, draw and promotion
 * come from the league itself. Where a decision involves the Segunda, that league is put into the
 * shared registry first. Order counts: group results come before the draw day, the draw before the
 * play-off results, and those before the day after the last play-off.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/SwapFile.h"
#include "manager/competitions/spain_france_germany/spain/PrimeraDivision.h"
#include "manager/competitions/spain_france_germany/spain/SegundaDivision.h"
#include "manager/competitions/spain_france_germany/spain/SegundaDivisionB.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "platform/Random.h"
#include "support/SectionRoundTrip.h"
#include "SpanishLeagueSuite.h"
#include "tools/world/HeadlessCareer.h"

namespace {

using Pair = std::pair<uint16_t, uint16_t>;

class SegundaB : public SpanishLeagueSuite {
protected:
    void SetUp() override
    {
        SpanishLeagueSuite::SetUp();
        plat::SRand(13);
    }
};

const CGameDate kDrawDay(15, 5, 2000);

} // namespace

TEST_F(SegundaB, TheGroupsPlayOnCommonDatesWithTheirGatesAndLimits)
{
    ASSERT_TRUE(ClearSwapFiles());
    CSegundaDivisionB league;
    ASSERT_TRUE(league.SwapIn());
    EXPECT_EQ(league.GetTeamCount(), 80);
    EXPECT_EQ(league.GetTeam(79), 71);
    EXPECT_EQ(league.GetTeam(80), 0);
    EXPECT_EQ(league.GetGroupCount(), 4);
    char name[16] = {};
    EXPECT_STREQ(league.GetGroupName(3, name, sizeof(name)), "2ndB IV");
    EXPECT_EQ(league.GetGroupName(4, name, sizeof(name)), nullptr);
    const CGameDate week8(13, 10, 1999), none(14, 10, 1999);
    EXPECT_STREQ(league.GetRoundName(2, &week8, name, sizeof(name)), "Week 8");
    EXPECT_EQ(league.GetRoundName(2, &none, name, sizeof(name)), nullptr);
    EXPECT_EQ(league.GetNonEuSigningLimit(), 0);
    EXPECT_STREQ(league.GetNonEuSigningMessage(), "You can not sign foreign players in 2nd Division B.");
    EXPECT_EQ(league.GetNonEuPlayingLimit(), 3);
    EXPECT_EQ(league.GetRoundDateCount(), 38);
    EXPECT_EQ(league.GetChampion(), 0);
    EXPECT_EQ(league.GetPositionBand(9999), 7);

    // Matchday 1 of group I from its pairing.
    const CSegundaBGroup& first = league.Group(0);
    EXPECT_EQ(Pair(first.matches[0][0].homeTeam, first.matches[0][0].awayTeam), Pair(109, 94));
    EXPECT_EQ(Pair(first.matches[0][9].homeTeam, first.matches[0][9].awayTeam), Pair(26, 174));

    struct Gate {
        int matchday, gate;
    };
    // Matchdays are zero-based, so 24 and 25 lie on either side of the step from 75 to 85, and 37
    // is the final round. One call with true must prepare the matches of all four groups and still
    // leave them unplayed.
    for (const Gate& g : {Gate{24, 75}, Gate{25, 85}, Gate{37, 95}}) {
        const CGameDate day = *league.GetRoundDate(g.matchday);
        ASSERT_TRUE(league.PlayDay(&day, true));
        for (int group = 0; group < 4; ++group) {
            const CMatchRecord& r = league.Group(group).matches[size_t(g.matchday)][3];
            EXPECT_EQ(r.gateParameter1, g.gate) << g.matchday;
            EXPECT_EQ(r.contextBits & 0x50u, 0x50u);
            EXPECT_FALSE(r.played);
        }
    }
    const std::vector<CGameDate> playOffs(league.playoffDates, league.playoffDates + 6);
    EXPECT_EQ(playOffs, (std::vector<CGameDate>{CGameDate(16, 5, 2000), CGameDate(20, 5, 2000), CGameDate(23, 5, 2000),
                                                CGameDate(27, 5, 2000), CGameDate(30, 5, 2000), CGameDate(3, 6, 2000)}));
    EXPECT_EQ(league.GetLastDate(), CGameDate(3, 6, 2000));
}

TEST_F(SegundaB, ThePlayOffsAreDrawnOnceFromTheFirstFourOfEveryGroup)
{
    CSegundaDivisionB league;
    ASSERT_TRUE(league.SwapIn());
    // Results in list order make each final table equal its club list, so entries 0 to 3 of
    // kSegundaBGroups[g] are the qualifiers.
    for (int g = 0; g < 4; ++g)
        PlayInListOrder(league.Group(g));
    EXPECT_FALSE(league.playoffsDrawn);
    // False means that no match falls on this day; the draw is still made inside the call.
    EXPECT_FALSE(league.PlayDay(&kDrawDay, true));
    ASSERT_TRUE(league.playoffsDrawn);
    ASSERT_EQ(screens.drawCaptions, std::vector<std::string>{"PLAY-OFFS"});
    // The draw is copied before the second pass for the same day. Drawing again would add a
    // caption and could reshuffle the slots, so both the caption count and the order of all 16
    // clubs are compared.
    uint16_t drawn[4][4];
    std::copy(&league.playoffGroups[0][0], &league.playoffGroups[0][0] + 16, &drawn[0][0]);
    league.PlayDay(&kDrawDay, false);
    EXPECT_EQ(screens.drawCaptions.size(), 1u);
    EXPECT_TRUE(std::equal(&drawn[0][0], &drawn[0][0] + 16, &league.playoffGroups[0][0]));

    for (int p = 0; p < 4; ++p) {
        const std::set<uint16_t> clubs(league.playoffGroups[p], league.playoffGroups[p] + 4);
        // Each play-off group takes a first, a second, a third and a fourth, all from different
        // groups. For p = 1 these are the first of group 1, the second of group (1 + 3) % 4 = 0,
        // the third of group 3 and the fourth of group 2. Sets are compared because the draw
        // decides the slots.
        const std::set<uint16_t> expected = {kSegundaBGroups[p][0], kSegundaBGroups[(p + 3) % 4][1],
                                             kSegundaBGroups[(p + 2) % 4][2], kSegundaBGroups[(p + 1) % 4][3]};
        EXPECT_EQ(clubs, expected) << p;
        const uint16_t a = league.playoffGroups[p][0], b = league.playoffGroups[p][1], c = league.playoffGroups[p][2],
                       d = league.playoffGroups[p][3];
        // Pairings follow the drawn slots, not the league places. Days 3 to 5 repeat days 0 to 2
        // with home and away exchanged: a hosts b on day 0 and visits b on day 3.
        const std::vector<Pair> days[6] = {{{a, b}, {c, d}}, {{c, b}, {d, a}}, {{b, d}, {a, c}},
                                           {{b, a}, {d, c}}, {{b, c}, {a, d}}, {{d, b}, {c, a}}};
        for (int day = 0; day < 6; ++day)
            for (int k = 0; k < 2; ++k) {
                const CMatchRecord* r = league.PlayOffMatch(p, day, k);
                EXPECT_EQ(Pair(r->homeTeam, r->awayTeam), days[day][size_t(k)]) << p << " " << day;
                EXPECT_EQ(r->venue, r->homeTeam);
            }
    }
    // A play-off day: the set-up pass gates at 100 and names the round.
    const CGameDate first(16, 5, 2000);
    ASSERT_TRUE(league.PlayDay(&first, true));
    EXPECT_EQ(league.PlayOffMatch(2, 0, 1)->gateParameter1, 100);
    EXPECT_EQ(league.PlayOffMatch(2, 0, 1)->contextBits & 0x5Cu, 0x5Cu);
    char name[16] = {};
    EXPECT_STREQ(league.GetRoundName(0, &first, name, sizeof(name)), "Play-off");
    CMatchRecord* match = nullptr;
    ASSERT_TRUE(league.FindTeamMatch(&match, &first, league.playoffGroups[1][2], name, sizeof(name)));
    EXPECT_EQ(match, league.PlayOffMatch(1, 0, 1));
    EXPECT_STREQ(name, "Play-off");
    // PlayDay accepts this date and a match is found on it, yet IsMatchDate answers false for it.
    EXPECT_FALSE(league.IsMatchDate(first));
}

TEST_F(SegundaB, APlayOffWinnerLinkedWithAStayingSegundaClubIsPassedOver)
{
    UnlinkSpain();
    auto* primera = new CPrimeraDivision;
    auto* segunda = new CSegundaDivision;
    auto* league = new CSegundaDivisionB;
    for (CCompetition* c : std::initializer_list<CCompetition*>{primera, segunda, league}) {
        registry.Adopt(c);
        ASSERT_TRUE(c->SwapIn());
    }
    primera->champion = 1;
    primera->runnerUp = 4;
    primera->seventeenth = kPrimeraClubs[16];
    primera->eighteenth = kPrimeraClubs[17];
    for (int k = 0; k < 4; ++k)
        primera->europeanPlaces[k] = kPrimeraClubs[4 + k];
    // The Segunda is completed first, since promotion below depends on which of its clubs stay and
    // which go down. 5 June is the day after its last round.
    PlayInListOrder(*segunda);
    const CGameDate segundaOver(5, 6, 2000);
    segunda->PlayDay(&segundaOver, true);
    ASSERT_TRUE(segunda->IsSeasonResultComplete());
    for (int g = 0; g < 4; ++g)
        PlayInListOrder(league->Group(g));
    league->PlayDay(&kDrawDay, true);
    ASSERT_TRUE(league->playoffsDrawn);
    // In each play-off group slot A beats everyone, B beats C and D, C beats D.
    for (int p = 0; p < 4; ++p)
        for (int day = 0; day < 6; ++day)
            for (int k = 0; k < 2; ++k) {
                CMatchRecord* r = league->PlayOffMatch(p, day, k);
                const uint16_t* slots = league->playoffGroups[p];
                // A club's index in the drawn group is its strength: the lower slot wins 2-0, at
                // home or away. Each group therefore finishes in slot order with 6, 4, 2 and 0
                // wins.
                const auto slot = [&](uint16_t club) { return std::find(slots, slots + 4, club) - slots; };
                const bool homeWins = slot(r->homeTeam) < slot(r->awayTeam);
                r->homeGoals = homeWins ? 2 : 0;
                r->awayGoals = homeWins ? 0 : 2;
                r->played = true;
            }
    const CGameDate lastPlayOff(3, 6, 2000), after(4, 6, 2000);
    // All results are in, but promotion is settled on the day after the last play-off, so this
    // call must leave it open. Links added now still count, because they are read at that later
    // point.
    EXPECT_TRUE(league->PlayDay(&lastPlayOff, true));
    EXPECT_FALSE(league->ArePromotedKnown());

    const uint16_t staying = 14, leaving = 55; // mid-table and relegated in the Segunda
    const uint16_t* g0 = league->playoffGroups[0];
    const uint16_t* g1 = league->playoffGroups[1];
    const uint16_t* g2 = league->playoffGroups[2];
    // Group 0 loses its winner and sends B. Group 1 has A, B and C blocked, so the choice walks
    // down to D. The winner of group 2 is linked with a club leaving the Segunda, which does not
    // block it, and group 3 has no link, so both winners go up.
    Link(g0[0], staying);
    Link(g1[0], staying);
    Link(g1[1], staying);
    Link(g1[2], staying);
    Link(g2[0], leaving);
    EXPECT_FALSE(league->PlayDay(&after, true));
    ASSERT_TRUE(league->ArePromotedKnown());
    EXPECT_EQ(league->promoted[0], g0[1]);
    EXPECT_EQ(league->promoted[1], g1[3]);
    EXPECT_EQ(league->promoted[2], g2[0]);
    EXPECT_EQ(league->promoted[3], league->playoffGroups[3][0]);
}

TEST_F(SegundaB, Liga2bHoldsEveryGroupAndThePlayOffs)
{
    CSegundaDivisionB source;
    ASSERT_TRUE(source.SwapIn());
    source.Group(3).matches[37][9].homeGoals = 4;
    const Bytes bytes = Written([&](CMvWriteBinaryFile* f) { return source.WriteSection(f); });
    // There are 4 x 38 x 10 = 1520 league records and 4 x 6 x 2 = 48 play-off records, 1568 in all
    // at 133 bytes each, plus 735 bytes of other data.
    ASSERT_EQ(bytes.size(), 735u + 1568u * 133u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 7), (Bytes{'L', 'I', 'G', 'A', '2', 'B', 0x1A}));
    const Bytes tail(bytes.end() - 20, bytes.end());
    EXPECT_EQ(tail, (Bytes{33, 0, 45, 0, 59, 0, 153, 0, 159, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    CSegundaDivisionB copy;
    const auto [ok, at] = ReadAt(bytes, [&](CMvReadBinaryFile* f) { return copy.ReadSection(f); });
    ASSERT_TRUE(ok);
    EXPECT_EQ(at, long(bytes.size()));
    EXPECT_EQ(copy.Group(3).matches[37][9].homeGoals, 4);
    EXPECT_EQ(copy.playoffDates[5], CGameDate(3, 6, 2000));
    EXPECT_EQ(Written([&](CMvWriteBinaryFile* f) { return copy.WriteSection(f); }), bytes);

    // Groups of four read into groups of 20.
    CSegundaDivisionB small;
    const uint16_t* const four[4] = {kSegundaBGroups[0], kSegundaBGroups[1], kSegundaBGroups[2], kSegundaBGroups[3]};
    // Four clubs per group give 4 x 4 = 16 clubs and 2 x 3 = 6 matchdays, which the reader must
    // take over from the data in place of its own 20 per group.
    ASSERT_TRUE(small.SetUpGroups(4, four));
    const Bytes fours = Written([&](CMvWriteBinaryFile* f) { return small.WriteSection(f); });
    CSegundaDivisionB resized;
    ASSERT_TRUE(ReadAt(fours, [&](CMvReadBinaryFile* f) { return resized.ReadSection(f); }).first);
    EXPECT_EQ(resized.GetTeamCount(), 16);
    EXPECT_EQ(resized.Group(2).MatchdayCount(), 6);

    struct Case {
        const char* what;
        size_t at;
        uint8_t value;
    };
    // Each case damages one byte of a good section. Bytes 8 and 9 hold the group size, low byte
    // first, so 1 in byte 9 turns 20 into 276, more than the data can fill. A refusal must also
    // leave the read position at 0.
    for (const Case& c : {Case{"LIGA2C", 5, 'C'}, Case{"odd group size", 8, 19}, Case{"no club", 8, 0},
                          Case{"size past the data", 9, 1}}) {
        Bytes bad = bytes;
        bad[c.at] = c.value;
        CSegundaDivisionB other;
        EXPECT_EQ(ReadAt(bad, [&](CMvReadBinaryFile* f) { return other.ReadSection(f); }), std::make_pair(false, 0L))
            << c.what;
    }

    // Without a file and without teams nothing is built.
    ASSERT_TRUE(ClearSwapFiles());
    CSegundaDivisionB empty;
    const uint16_t* const none[4] = {nullptr, nullptr, nullptr, nullptr};
    // Clearing teamsSet takes away the club lists from which SwapIn would otherwise build a season
    // when there is no file.
    for (int g = 0; g < 4; ++g)
        empty.Group(g).teamsSet = 0;
    EXPECT_FALSE(empty.SetUpGroups(0, none));
    EXPECT_FALSE(empty.SwapIn());
    EXPECT_EQ(empty.Group(0).matches[0][0].homeTeam, 0);
}

TEST_F(SegundaB, ObjectivesFollowTheTableUntilThePromotedAreKnown)
{
    CSegundaDivisionB league;
    ASSERT_TRUE(league.SwapIn());
    struct Band {
        int quality, level;
    };
    for (const Band& b : {Band{54, 7}, Band{53, 8}, Band{52, 8}, Band{51, 9}})
        EXPECT_EQ(league.GetClubLevel(b.quality), b.level) << b.quality;
    EXPECT_STREQ(league.GetBandText(7), "Promotion");
    EXPECT_STREQ(league.GetStatusText(19), "POS 20");
    CSegundaBGroup& group = league.Group(1);
    PlayInListOrder(group);
    group.GetTeamsAtMatchday(&group.table, 37);
    const uint16_t fourth = kSegundaBGroups[1][3], fifth = kSegundaBGroups[1][4], eighth = kSegundaBGroups[1][7];
    std::map<uint16_t, uint32_t> levels;
    // The team table is global, so the levels are saved before being overwritten and put back
    // below. Level 7 makes promotion the target of all three clubs.
    for (uint16_t club : {fourth, fifth, eighth}) {
        levels[club] = gTeamTable.FindById(club)->clubLevel;
        gTeamTable.FindById(club)->clubLevel = 7;
    }
    EXPECT_TRUE(league.IsObjectiveMet(fourth));
    EXPECT_FALSE(league.IsObjectiveMet(fifth));
    EXPECT_TRUE(league.IsObjectiveAcceptable(eighth));
    // Once the four promoted clubs are known, only promotion meets it.
    const uint16_t up[4] = {fifth, kSegundaBGroups[0][0], kSegundaBGroups[2][0], kSegundaBGroups[3][0]};
    // The fifth club is now among the promoted and the fourth is not, so their answers swap
    // although the table is unchanged. For the fourth, missing promotion stays acceptable.
    std::copy(up, up + 4, league.promoted);
    EXPECT_FALSE(league.IsObjectiveMet(fourth));
    EXPECT_TRUE(league.IsObjectiveMet(fifth));
    EXPECT_TRUE(league.IsObjectiveAcceptable(fourth));
    for (const auto& [club, level] : levels)
        gTeamTable.FindById(club)->clubLevel = level;

    CPlayer* player = gTeamTable.FindById(kSegundaBGroups[2][5])->squad.items[2];
    league.OnSentOffDirect(player);
    for (uint16_t id : {1002, 1000, 1001, 3000, 4000}) {
        const CStatusEntry* status = nullptr;
        for (int i = 0; i < player->statuses.count; ++i)
            if (player->statuses.items[i].competitionId == id)
                status = &player->statuses.items[i];
        ASSERT_NE(status, nullptr) << id;
        EXPECT_EQ(status->count, id == 1002 ? 2 : 1) << id;
    }
}

TEST_F(SegundaB, TheSeasonChangeInstallsTheFinalTablesAndKeepsTheSwapNumber)
{
    auto* league = new CSegundaDivisionB;
    registry.Adopt(league);
    ASSERT_TRUE(league->SwapIn());
    void* token = nullptr;
    // With no Segunda in the registry the first pass fails and must leave the token null.
    EXPECT_FALSE(league->ExchangeParticipants(0, true, &token));
    EXPECT_EQ(token, nullptr);
    registry.Adopt(new CSegundaDivision);
    for (int g = 0; g < 4; ++g)
        PlayInListOrder(league->Group(g));
    // Group II finishes upside down.
    for (auto& day : league->Group(1).matches)
        for (CMatchRecord& r : day)
            std::swap(r.homeGoals, r.awayGoals);
    league->SetFileNumber(7);
    // The exchange has two passes: true collects the outcome into the token, false installs it and
    // sets the token back to null. Collecting has to come first, because installing wipes the old
    // results.
    ASSERT_TRUE(league->ExchangeParticipants(0, true, &token));
    ASSERT_NE(token, nullptr);
    ASSERT_TRUE(league->ExchangeParticipants(0, false, &token));
    EXPECT_EQ(token, nullptr);
    EXPECT_EQ(league->GetTeam(0), kSegundaBGroups[0][0]);
    // Clubs are installed in finishing order. Index 20 starts the second group and now holds its
    // former last club; index 39 ends it and holds the former first.
    EXPECT_EQ(league->GetTeam(20), kSegundaBGroups[1][19]);
    EXPECT_EQ(league->GetTeam(39), kSegundaBGroups[1][0]);
    EXPECT_FALSE(league->playoffsDrawn);
    EXPECT_FALSE(league->Group(0).matches[0][0].played);
    // SetFileNumber returns the number it replaces, so getting 7 back shows that the season change
    // kept it.
    EXPECT_EQ(league->SetFileNumber(8), 7);
}
