/*
 * Runs a whole cup season, from a group stage of 32 clubs through five two-legged rounds to a
 * champion, and checks the state it leaves behind. Most tests feed the cup one day after another,
 * each in a preparing and a playing pass, then compare its lists of clubs, legs and dates with the
 * results of the matches. A recording screen object stands in for the user interface and keeps
 * what the cup announces. Saved sections serve both as a format check and as snapshots from which
 * a season is resumed. The season change test fills three leagues with results and follows their
 * clubs into the new entrant lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ItalianWorld.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/CupDraw.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/england_italy/ItalianCup.h"
#include "manager/competitions/europe_special/SharedBodies.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "manager/competitions/europe_special/ValdoriaTrophy.h"
#include "manager/database/Team.h"
#include "support/SectionRoundTrip.h"

namespace {

// Keeps the announcements in the order they arrive, so a test can compare whole lists. The draw
// screen reports that it was not shown, which lets a season run without a user.
struct CupScreens : CCompetitionScreens {
    std::vector<std::string> captions;
    std::vector<uint16_t> homes;
    std::vector<uint16_t> qualified, eliminated;
    uint32_t RunDrawScreen(const CDrawScreenRequest& request) override
    {
        captions.push_back(request.caption);
        return kDrawScreenNotShown;
    }
    void ShowCompetitionHome(uint32_t, uint16_t team) override { homes.push_back(team); }
    void PostQualifiedNotice(uint32_t, uint16_t team) override { qualified.push_back(team); }
    void PostEliminatedNotice(uint32_t, uint16_t team) override { eliminated.push_back(team); }
};

class ItalianCupTest : public ItalianWorld {
protected:
    void SetUp() override
    {
        ItalianWorld::SetUp();
        // The global points into this fixture, so it is set for the length of one test and cleared
        // again in TearDown before the fixture goes away.
        gCompetitionScreens = &screens;
    }
    void TearDown() override
    {
        gCompetitionScreens = nullptr;
        ItalianWorld::TearDown();
    }
    // Every day from `from` to `to`, both passes.
    static void PlayDays(CCompetition& c, CGameDate from, const CGameDate& to)
    {
        // The start date is a copy and serves as the counter. The last day is included, and a
        // start later than the end plays nothing.
        for (; !(to < from); from.NextDay())
            PlayDay(c, from);
    }
    static std::vector<uint16_t> Ids(const CLista<uint16_t>& list)
    {
        return std::vector<uint16_t>(list.items, list.items + list.count);
    }
    static Bytes Section(CItalianCup& cup)
    {
        return Written([&](CMvWriteBinaryFile* f) { return cup.WriteSection(f); });
    }

    CupScreens screens;
};

} // namespace

TEST_F(ItalianCupTest, StartsWithItsFirstSeasonAndFormsTheGroupsInEntryOrderOn15August)
{
    CItalianCup cup;
    EXPECT_EQ(cup.round, CItalianCup::kNotStarted);
    EXPECT_EQ(cup.entrantsSet, 1);
    EXPECT_EQ(cup.champion, 0);
    EXPECT_EQ(cup.europeanPlace, 0);
    // The even places hold the clubs seeded into the 1st Round; each 0 at an odd place waits for
    // the winner of a group.
    EXPECT_EQ(Ids(cup.roundTeams[1]),
              (std::vector<uint16_t>{208, 0, 236, 0, 219, 0, 212, 0, 225, 0, 227, 0, 216, 0, 228, 0}));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(cup.firstLegDates[1].items[i], CGameDate(13, 10, 1999)) << i;
    // The entrants: 32 of the groups, then those of the 1st and 2nd Round.
    EXPECT_EQ(cup.GetTeamCount(), 48);
    // The index runs through three blocks: 0 to 31 are the group clubs, 32 to 39 the 1st Round
    // seeds and 40 to 47 the 2nd Round seeds.
    EXPECT_EQ(cup.GetTeam(0), 281);
    EXPECT_EQ(cup.GetTeam(32), 208);
    EXPECT_EQ(cup.GetTeam(40), 201);
    EXPECT_EQ(cup.GetTeam(47), 204);
    // An index far past the 48 entrants, here 4294967295, answers with the last one.
    EXPECT_EQ(cup.GetTeam(uint32_t(-1)), 204);

    const Bytes fresh = Section(cup);
    PlayDay(cup, CGameDate(14, 8, 1999));
    // Equal section bytes show that a day before the first group date changes nothing that is
    // saved.
    EXPECT_EQ(Section(cup), fresh);
    // The second group date does nothing while the groups have not been formed, so the first date
    // must not be skipped.
    EXPECT_FALSE(cup.PlayDay(&cup.groupDates[1], true));

    PlayDay(cup, CGameDate(15, 8, 1999));
    EXPECT_EQ(cup.round, CItalianCup::kGroupStage);
    const CLista<CLista<CGroupEntry>>& groups = cup.groups.Groups();
    ASSERT_EQ(groups.count, 8);
    for (int g = 0; g < 8; ++g)
        for (int k = 0; k < 4; ++k) {
            // Entrants fill the groups four at a time without a draw: place 1 of group 2 is
            // entrant 4 * 2 + 1 = 9.
            EXPECT_EQ(groups.items[g].items[k].Team(), kItalianCupGroupEntrants[4 * g + k]);
            EXPECT_EQ(groups.items[g].items[k].country, 36);
        }
    // Round 0 keeps all 96 group matches in one list, 12 for each group in turn. The first two are
    // the opening matchday of group 0.
    const CMatchRecord* md1 = cup.firstLegs[0].items;
    EXPECT_EQ(md1[0].homeTeam, 230);
    EXPECT_EQ(md1[0].awayTeam, 233);
    EXPECT_EQ(md1[1].homeTeam, 246);
    EXPECT_EQ(md1[1].awayTeam, 281);
    EXPECT_EQ(md1[1].venue, 246);
    EXPECT_TRUE(md1[0].played && md1[1].played);
    EXPECT_EQ(md1[0].gateParameter1, 75);
    EXPECT_EQ(md1[0].contextBits, 0x10u);
    EXPECT_EQ(md1[0].substitutes, 7);
    // The third match belongs to the group's next matchday and must still be open.
    EXPECT_FALSE(cup.firstLegs[0].items[2].played);
    // Every pair of a group meets once at each ground.
    for (int g = 0; g < 8; ++g) {
        // The pairs are ordered, home club first, so four clubs give 4 * 3 = 12 of them. A
        // repeated fixture would leave the set smaller.
        std::set<std::pair<uint16_t, uint16_t>> pairs;
        for (int m = 0; m < 12; ++m)
            pairs.insert({cup.firstLegs[0].items[12 * g + m].homeTeam, cup.firstLegs[0].items[12 * g + m].awayTeam});
        EXPECT_EQ(pairs.size(), 12u) << g;
    }
}

TEST_F(ItalianCupTest, ASeasonRunsThroughTheGroupsAndTheBracketToItsChampion)
{
    CItalianCup cup;
    PlayDays(cup, CGameDate(15, 8, 1999), CGameDate(1, 9, 1999));
    for (uint16_t team : kItalianCupGroupEntrants)
        EXPECT_EQ(cup.GetTeamStatus(team), 6) << team;
    // Index 4 is the fifth of the six group dates, and the status text shows the same zero-based
    // number. The passes are split so that the text can be read between them.
    cup.PlayDay(&cup.groupDates[4], true);
    char tag[64] = "";
    cup.AppendStatus(tag, 0, 0);
    EXPECT_STREQ(tag, " LIGUILLA = 1 JORNADA = 4");
    cup.PlayDay(&cup.groupDates[4], false);
    // A group match counts on its day.
    for (uint16_t team : kItalianCupGroupEntrants)
        EXPECT_EQ(cup.GetPlayed(team), 5) << team;
    // Starts the day after the fifth matchday, so that it is not run twice, and ends with the
    // sixth on 25 September.
    PlayDays(cup, CGameDate(16, 9, 1999), CGameDate(25, 9, 1999));

    // The group winners take the second places of the 1st Round.
    ASSERT_EQ(cup.round, 1);
    for (int g = 0; g < 8; ++g) {
        const uint16_t winner = cup.roundTeams[1].items[2 * g + 1];
        // Group g owns the slice of four entrants from 4 * g on, so the winner must be found in
        // that slice.
        EXPECT_TRUE(std::find(kItalianCupGroupEntrants + 4 * g, kItalianCupGroupEntrants + 4 * g + 4, winner) !=
                    kItalianCupGroupEntrants + 4 * g + 4)
            << g;
        const CMatchRecord& first = cup.firstLegs[1].items[g];
        // Which of the two hosts the first leg is left open, hence the comparison as sets; the
        // return leg must then swap the grounds.
        EXPECT_EQ(std::set<uint16_t>({first.homeTeam, first.awayTeam}),
                  (std::set<uint16_t>{kItalianCupFirstRoundSeeds[g], winner}));
        EXPECT_EQ(cup.secondLegs[1].items[g].homeTeam, first.awayTeam);
    }
    // One club of each of the eight groups goes through and the other 32 - 8 = 24 are out, each
    // with one notice.
    EXPECT_EQ(screens.qualified.size(), 8u);
    EXPECT_EQ(screens.eliminated.size(), 24u);
    EXPECT_EQ(cup.GetLastDrawnRound(), 1);
    EXPECT_EQ(cup.GetTeamStatus(cup.roundTeams[1].items[1]), 5);

    PlayDays(cup, CGameDate(26, 9, 1999), CGameDate(29, 10, 1999));
    ASSERT_EQ(cup.round, 2);
    for (int i = 0; i < 8; ++i) {
        const CMatchRecord& leg = cup.secondLegs[1].items[i];
        // The return leg stores the first score from its own home side's view. That side was the
        // visitor before, so its goals are the first leg's away goals.
        EXPECT_EQ(leg.firstLegHome, cup.firstLegs[1].items[i].awayGoals);
        // The winner of the return leg's record is the winner of the tie. It takes the odd place 2
        // * i + 1, next to the seed already waiting at 2 * i.
        EXPECT_EQ(cup.roundTeams[2].items[2 * i + 1], leg.GetWinner() == 1 ? leg.homeTeam : leg.awayTeam) << i;
        EXPECT_EQ(cup.roundTeams[2].items[2 * i], kItalianCupSecondRoundSeeds[i]);
    }
    EXPECT_EQ(cup.firstLegs[1].items[0].contextBits, 0x81u);
    EXPECT_EQ(cup.secondLegs[1].items[0].contextBits, 0x82u);
    char status[32] = "";
    cup.AppendStatus(status, 0, 0);
    // The text counts knock-out rounds from zero, so it shows 1 while the round is 2.
    EXPECT_STREQ(status, " RONDA = 1");

    // The 2nd Round's pairs are shown from the preparing pass of its day.
    const CGameDate december(1, 12, 1999);
    PlayDays(cup, CGameDate(30, 10, 1999), CGameDate(30, 11, 1999));
    // The cup is already in round 2 here, but the pairs stay undisclosed until the preparing pass
    // of 1 December.
    EXPECT_EQ(cup.GetLastDrawnRound(), 1);
    cup.PlayDay(&december, true);
    EXPECT_EQ(cup.GetLastDrawnRound(), 2);
    cup.PlayDay(&december, false);

    PlayDays(cup, CGameDate(2, 12, 1999), CGameDate(7, 5, 2000));
    ASSERT_EQ(cup.round, 5);
    // From the 2nd Round on no new clubs enter: the winner of tie i takes place i of the next
    // round.
    for (int r = 2; r < 5; ++r)
        for (int i = 0; i < cup.secondLegs[r].count; ++i) {
            const CMatchRecord& leg = cup.secondLegs[r].items[i];
            EXPECT_EQ(cup.roundTeams[r + 1].items[i], leg.GetWinner() == 1 ? leg.homeTeam : leg.awayTeam) << r;
        }
    EXPECT_EQ(cup.firstLegs[3].items[0].contextBits, 0x801u);
    EXPECT_EQ(cup.firstLegs[3].items[0].gateParameter1, 0);
    EXPECT_EQ(cup.secondLegs[4].items[0].contextBits, 0x1002u);
    EXPECT_EQ(cup.secondLegs[4].items[0].gateParameter1, 100);
    EXPECT_EQ(cup.secondLegs[4].items[0].occupancyOverride, 100);
    // Only the two rounds that bring in seeded clubs ask for a draw screen; the later ones follow
    // from the bracket.
    EXPECT_EQ(screens.captions, (std::vector<std::string>{"1ST ROUND - 1ST LEG", "2ND ROUND - 1ST LEG"}));
    EXPECT_EQ(cup.GetChampion(), 0);

    PlayDay(cup, CGameDate(8, 5, 2000));
    EXPECT_EQ(cup.round, CItalianCup::kFinished);
    // The final has two legs as well, so the title is settled by the record of the second.
    const CMatchRecord& final = cup.secondLegs[5].items[0];
    EXPECT_EQ(final.contextBits, 0x2002u);
    EXPECT_EQ(cup.GetChampion(), final.GetWinner() == 1 ? final.homeTeam : final.awayTeam);
    EXPECT_EQ(std::set<uint16_t>({cup.GetChampion(), cup.GetRunnerUp()}), std::set<uint16_t>(
                                                                             cup.roundTeams[5].items, cup.roundTeams[5].items + 2));
    EXPECT_EQ(screens.homes, std::vector<uint16_t>{cup.GetChampion()});
    EXPECT_EQ(cup.GetTeamStatus(cup.GetChampion()), 0);
    EXPECT_EQ(cup.GetTeamStatus(cup.GetRunnerUp()), 1);
    // The rounds reached are counted from zero, so 4 is the fifth and last knock-out round.
    EXPECT_EQ(cup.GetRoundReached(cup.GetChampion()), 4);
    // Five rounds of two legs make 10 matches. A 2nd Round seed skips two and ends with 8, a 1st
    // Round seed has 10, and a group winner adds its six group matches for 16.
    EXPECT_EQ(cup.GetPlayed(cup.GetChampion()), 10 - (ContainsId(cup.roundTeams[1], cup.GetChampion()) ? 0 : 2) +
                                                    (ContainsId(cup.roundTeams[0], cup.GetChampion()) ? 6 : 0));
}

TEST_F(ItalianCupTest, TheEuropeanPlaceGoesToTheWinnerTheRunnerUpOrTheLosingSemiFinalists)
{
    CItalianCup played;
    PlayDays(played, CGameDate(15, 8, 1999), CGameDate(7, 5, 2000));
    ASSERT_EQ(played.round, 5);
    // Each case below resumes from these bytes on the eve of the deciding leg, so only the league
    // places differ between them and the earlier season is played once.
    const Bytes beforeFinal = Section(played);
    const uint16_t f0 = played.roundTeams[5].items[0], f1 = played.roundTeams[5].items[1];
    // The losers are collected in the order of the semi-final places, which is also the order in
    // which the play-off names its home and away side.
    std::vector<uint16_t> losers;
    for (int i = 0; i < 4; ++i)
        if (!ContainsId(played.roundTeams[5], played.roundTeams[4].items[i]))
            losers.push_back(played.roundTeams[4].items[i]);
    ASSERT_EQ(losers.size(), 2u);

    // Clubs of Serie A that did not reach the final.
    std::vector<uint16_t> others;
    // Taking the finalists out of the eight seeds leaves at least six clubs, enough for the four
    // places a case fills.
    for (uint16_t club : kItalianCupSecondRoundSeeds)
        if (club != f0 && club != f1)
            others.push_back(club);
    enum Who { kWinner, kRunnerUp, kPlayOff };
    struct Case {
        const char* what;
        uint16_t places[4];
        Who who;
    };
    // Who will win the last leg is not known beforehand, so the finalists are always treated
    // alike: both without a place, both in the lower two, or both in the upper two.
    const Case cases[] = {
        {"winner without a place", {others[0], others[1], others[2], others[3]}, kWinner},
        {"both placed, the runner-up third or fourth", {others[0], others[1], f0, f1}, kRunnerUp},
        {"winner and runner-up first and second", {f0, f1, others[0], others[1]}, kPlayOff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The leagues of the previous case must be gone, or the cup could find the wrong Serie A
        // when it looks for the places.
        gRegistry->Clear();
        auto* a = new CSerieA();
        std::copy(c.places, c.places + 4, a->europeanCupPlaces);
        auto* valdoria = new CValdoriaCup();
        valdoria->champion = 301;
        gRegistry->Adopt(a);
        gRegistry->Adopt(valdoria);
        CItalianCup cup;
        const auto [read, at] = ReadAt(beforeFinal, [&](CMvReadBinaryFile* r) { return cup.ReadSection(r); });
        ASSERT_TRUE(read);
        ASSERT_EQ(at, long(beforeFinal.size()));
        PlayDay(cup, CGameDate(8, 5, 2000));
        ASSERT_EQ(cup.round, CItalianCup::kFinished);
        if (c.who == kWinner) {
            EXPECT_EQ(cup.europeanPlace, cup.champion);
            continue;
        }
        if (c.who == kRunnerUp) {
            EXPECT_EQ(cup.europeanPlace, cup.runnerUp);
            continue;
        }
        // No club has the place yet after the final. The next day's passes set up a match between
        // the losing semi-finalists for the day after that.
        EXPECT_EQ(cup.europeanPlace, 0);
        PlayDay(cup, CGameDate(9, 5, 2000));
        ASSERT_NE(cup.europeanPlayOff, nullptr);
        const CMatchRecord& match = *cup.europeanPlayOff;
        EXPECT_EQ(match.homeTeam, losers[0]);
        EXPECT_EQ(match.awayTeam, losers[1]);
        EXPECT_EQ(cup.playOffDate, CGameDate(10, 5, 2000));
        EXPECT_EQ(cup.GetLastDate(), CGameDate(10, 5, 2000));
        // The ground must belong to neither club and hold at least 30000.
        EXPECT_NE(match.venue, match.homeTeam);
        EXPECT_NE(match.venue, match.awayTeam);
        EXPECT_GE(gTeamTable.FindById(match.venue)->GetStadiumCapacity(), 30000u);
        EXPECT_FALSE(match.played);
        char name[16];
        EXPECT_STREQ(cup.GetRoundName(0, &cup.playOffDate, name, sizeof name), "Qualifier");
        PlayDay(cup, CGameDate(10, 5, 2000));
        EXPECT_TRUE(match.played);
        EXPECT_EQ(match.contextBits, 0x8u);
        // A winner value of 1 means the home side, which is the first of the two losers.
        EXPECT_EQ(cup.europeanPlace, match.GetWinner() == 1 ? losers[0] : losers[1]);
    }
}

TEST_F(ItalianCupTest, QueriesNameTheLegsAndCountTheKnockOutRecord)
{
    CItalianCup cup;
    const CGameDate secondLeg(29, 10, 1999);
    char name[256];
    EXPECT_STREQ(cup.GetRoundName(0, &secondLeg, name, sizeof name), "1st Round - 2ND LEG");
    // The text has 19 characters, 9 for the round, 3 for the dash with its spaces and 7 for the
    // leg, so 20 bytes just hold it with the terminator and 19 do not.
    EXPECT_STREQ(cup.GetRoundName(0, &secondLeg, name, 20), "1st Round - 2ND LEG");
    EXPECT_EQ(cup.GetRoundName(0, &secondLeg, name, 19), nullptr);
    const CGameDate none(30, 10, 1999);
    EXPECT_EQ(cup.GetRoundName(0, &none, name, sizeof name), nullptr);
    // Six group dates, plus two legs for each of the 8 + 8 + 4 + 2 + 1 = 23 ties, make 6 + 46 =
    // 52.
    EXPECT_EQ(cup.GetRoundDateCount(), 52);
    EXPECT_EQ(*cup.GetRoundDate(0), CGameDate(15, 8, 1999));
    // The group dates take indexes 0 to 5. Indexes 6 and 7 are the two legs of the first 1st Round
    // tie, and 51 is the second leg of the final.
    EXPECT_EQ(*cup.GetRoundDate(6), CGameDate(13, 10, 1999));
    EXPECT_EQ(*cup.GetRoundDate(7), CGameDate(29, 10, 1999));
    EXPECT_EQ(*cup.GetRoundDate(51), CGameDate(8, 5, 2000));
    EXPECT_EQ(cup.GetRoundDate(52), nullptr);
    EXPECT_EQ(cup.GetRoundDate(-1), nullptr);
    EXPECT_EQ(cup.GetName(name, 11), nullptr);
    EXPECT_STREQ(cup.GetName(name, 12), "Italian Cup");
    // A 2nd Round club before its tie is set up: the day is named, no match.
    CMatchRecord* found = reinterpret_cast<CMatchRecord*>(1);
    const CGameDate december(1, 12, 1999);
    EXPECT_TRUE(cup.FindTeamMatch(&found, &december, 201, name, sizeof name));
    // The pointer began as a dummy non-null value, so null here proves that the call itself wrote
    // it.
    EXPECT_EQ(found, nullptr);
    EXPECT_STREQ(name, "2nd Round - 1ST LEG");
    EXPECT_TRUE(cup.PlaysOnDate(&december, 201));
    // The two queries differ on purpose: the club's day is known from its round, but no match has
    // been set up on that date.
    EXPECT_FALSE(cup.IsMatchDate(december));

    // Out after a 1-0 home win and a 0-2 away defeat.
    CMatchRecord& first = cup.firstLegs[1].items[0];
    CMatchRecord& second = cup.secondLegs[1].items[0];
    // Club 208 hosts the first leg and visits in the second. The away goals are never set and stay
    // 0, so a home score of 2 in the second leg is its 0-2 defeat.
    first.homeTeam = second.awayTeam = 208;
    first.awayTeam = second.homeTeam = 281;
    first.homeGoals = 1;
    first.played = true;
    // The return leg takes over data from the first, so this call has to come after the first leg
    // has its score.
    PrepareReturnLeg(second, first);
    second.homeGoals = 2;
    second.played = true;
    EXPECT_EQ(cup.GetPlayed(208), 2);
    EXPECT_EQ(cup.GetWon(208), 1);
    EXPECT_EQ(cup.GetLost(208), 1);
    EXPECT_EQ(cup.GetDrawn(208), 0);
    EXPECT_EQ(cup.GetGoalsFor(208), 1);
    EXPECT_EQ(cup.GetGoalsAgainst(208), 2);
    // For a club not in the cup the counts are 0, but round and status are -1, since 0 is a real
    // answer there: status 0 is the champion's.
    EXPECT_EQ(cup.GetPlayed(999), 0);
    EXPECT_EQ(cup.GetRoundReached(999), -1);
    EXPECT_EQ(cup.GetTeamStatus(999), -1);
}

TEST_F(ItalianCupTest, AFreshSectionHoldsTheCupsSizesAndABadListCountIsRefused)
{
    CItalianCup cup;
    const Bytes section = Section(cup);
    // The size of one match record is measured from a default record, so the offsets below follow
    // its format without a fixed number.
    const Bytes record = Written([](CMvWriteBinaryFile* f) { return CMatchRecord().Write(*f); });
    const auto u16 = [&](size_t at) { return int(section[at] | (section[at + 1] << 8)); };
    ASSERT_GT(section.size(), 200u);
    EXPECT_EQ(Bytes(section.begin(), section.begin() + 8), (Bytes{'C', 'I', 'T', 'A', 'L', 'I', 'A', 0x1A}));
    EXPECT_EQ(section[8], 0);
    EXPECT_EQ(section[9], 1);
    // Entrant group 0, the two extra clubs, groups 1-4, the seed count.
    EXPECT_EQ(Bytes(section.begin() + 10, section.begin() + 26), Bytes(16, 0));
    size_t at = 26;
    // Each list is a two-byte count followed by two bytes per club. The first therefore spans 2 +
    // 64 bytes from offset 26, and the next count stands at 92.
    for (int places : {32, 16, 16, 8, 4, 2}) {
        EXPECT_EQ(u16(at), places);
        at += 2 + 2 * size_t(places);
    }
    const size_t roundOneCount = 26 + 2 + 64;
    // The 96 group matches come first, then the first legs of the five rounds, then their second
    // legs.
    for (int legs : {96, 8, 8, 4, 2, 1, 8, 8, 4, 2, 1}) {
        EXPECT_EQ(u16(at), legs);
        at += 2 + size_t(legs) * record.size();
    }
    EXPECT_EQ(u16(at), 0); // no group yet
    at += 2;
    // A date takes four bytes: day, month and the year with its low byte first. 0xCF, 7 is 0x7CF,
    // or 1999.
    const Bytes dates = {15, 8, 0xCF, 7, 18, 8, 0xCF, 7, 22, 8, 0xCF, 7, 1, 9, 0xCF, 7, 15, 9, 0xCF, 7, 25, 9, 0xCF, 7};
    EXPECT_EQ(Bytes(section.begin() + long(at), section.begin() + long(at) + 24), dates);
    at += 24;
    // Every tie has a date of its own, four bytes each, with all the first legs before the second
    // legs.
    for (int ties : {8, 8, 4, 2, 1, 8, 8, 4, 2, 1}) {
        EXPECT_EQ(u16(at), ties);
        at += 2 + 4 * size_t(ties);
    }
    EXPECT_EQ(Bytes(section.begin() + long(at), section.end()), Bytes(11, 0));

    CItalianCup back;
    // A round other than the saved one shows that reading really overwrites the state.
    back.round = 3;
    const auto [ok, end] = ReadAt(section, [&](CMvReadBinaryFile* r) { return back.ReadSection(r); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(end, long(section.size()));
    EXPECT_EQ(back.round, CItalianCup::kNotStarted);
    EXPECT_EQ(Section(back), section);

    Bytes wrong = section;
    // The 1st Round list must hold 16 places. A count of 15 is refused before it can shift
    // everything read after it, and the reader returns to the tag.
    wrong[roundOneCount] = 15;
    const auto [bad, stayed] = ReadAt(wrong, [&](CMvReadBinaryFile* r) { return back.ReadSection(r); });
    EXPECT_FALSE(bad);
    EXPECT_EQ(stayed, 0);
    // The cuts fall right after the state byte, in the middle and one byte before the end; each
    // must fail and put the reader back at the start.
    for (size_t cut : {size_t(9), section.size() / 2, section.size() - 1}) {
        const Bytes shortSection(section.begin(), section.begin() + long(cut));
        const auto [shortRead, restored] = ReadAt(shortSection, [&](CMvReadBinaryFile* r) { return back.ReadSection(r); });
        EXPECT_FALSE(shortRead) << cut;
        EXPECT_EQ(restored, 0) << cut;
    }
    Bytes badState = section;
    // The byte after the tag is the cup's state, and 8 is not accepted as one.
    badState[8] = 8;
    EXPECT_FALSE(ReadAt(badState, [&](CMvReadBinaryFile* r) { return back.ReadSection(r); }).first);
}

TEST_F(ItalianCupTest, TheSeasonChangeTakesItsEntrantsFromTheThreeLeagues)
{
    auto* a = new CSerieA();
    auto* b = new CSerieB();
    auto* c1 = new CSerieC1();
    gRegistry->Adopt(a);
    gRegistry->Adopt(b);
    gRegistry->Adopt(c1);
    gRegistry->Adopt(new CValdoriaTrophy());
    // A full double round is needed for a final table: 18 clubs play 2 * 17 = 34 matchdays and 20
    // clubs play 2 * 19 = 38.
    RankedResults(*a, Ranking(18, {}), 34);
    RankedResults(*b, Ranking(20, {}), 38);
    CLista<uint16_t> tableA, tableB;
    // Matchdays are counted from zero, so 33 and 37 are the last ones.
    a->GetTeamsAtMatchday(&tableA, 33);
    b->GetTeamsAtMatchday(&tableB, 37);
    const std::vector<uint16_t> A = Ids(tableA), B = Ids(tableB);
    const std::vector<uint16_t> C0 = Ids(c1->Group(0)->table), C1 = Ids(c1->Group(1)->table);
    ASSERT_EQ(C0.size(), 18u);

    CItalianCup cup;
    // The cup is put in mid-season, so that the reset to not started is seen to come from the
    // exchange.
    cup.round = 4;
    void* token = nullptr;
    ASSERT_TRUE(cup.ExchangeParticipants(0, true, &token));
    ASSERT_NE(token, nullptr);
    // Serie A not started: the token waits.
    EXPECT_FALSE(cup.ExchangeParticipants(0, false, &token));
    EXPECT_NE(token, nullptr);
    // Marking every competition as started lets the waiting token be used by the next call; the
    // refused one kept it intact.
    gRegistry->started.SetSize(gRegistry->Count());
    std::fill(gRegistry->started.items, gRegistry->started.items + gRegistry->Count(), uint8_t(1));
    ASSERT_TRUE(cup.ExchangeParticipants(0, false, &token));
    EXPECT_EQ(token, nullptr);
    EXPECT_FALSE(cup.ExchangeParticipants(0, false, &token));

    EXPECT_EQ(cup.round, CItalianCup::kNotStarted);
    EXPECT_EQ(cup.entrantsSet, 1);
    const std::vector<uint16_t> entrants = Ids(cup.roundTeams[0]);
    // The 32 group entrants are 20 clubs of Serie B, then five from each group of Serie C1, then
    // the last two of Serie A with the bottom club first.
    EXPECT_EQ(std::vector<uint16_t>(entrants.begin(), entrants.begin() + 20), B);
    EXPECT_EQ(std::vector<uint16_t>(entrants.begin() + 20, entrants.begin() + 24),
              std::vector<uint16_t>(C0.begin(), C0.begin() + 4));
    EXPECT_EQ(std::vector<uint16_t>(entrants.begin() + 24, entrants.begin() + 28),
              (std::vector<uint16_t>{C0[4], C1[0], C1[1], C1[2]}));
    EXPECT_EQ(std::vector<uint16_t>(entrants.begin() + 28, entrants.end()),
              (std::vector<uint16_t>{C1[3], C1[4], A[17], A[16]}));
    for (int i = 0; i < 8; ++i) {
        // Serie A is split by rank: the top eight enter the 2nd Round, ranks nine to sixteen the
        // 1st. Place 0 of the 1st Round thus gets A[8], the ninth club.
        EXPECT_EQ(cup.roundTeams[1].items[2 * i], A[size_t(8 + i)]);
        EXPECT_EQ(cup.roundTeams[1].items[2 * i + 1], 0);
        EXPECT_EQ(cup.roundTeams[2].items[2 * i], A[size_t(i)]);
    }
    // The knock-out dates wait for the season's date step.
    EXPECT_EQ(cup.firstLegDates[1].items[0], CGameDate());
    EXPECT_EQ(cup.groupDates[0], CGameDate(15, 8, 1999));
    // The exchange leaves the knock-out dates empty, so this step must follow it before those
    // rounds can be played.
    cup.SetDates();
    EXPECT_EQ(cup.secondLegDates[5].items[0], CGameDate(8, 5, 2000));
}
