/*
 * Checks how the press pool decides what is news, files it under a league group, ages it week by
 * week and turns it into headlines and articles. The fixture builds one league with two groups and
 * a cup, then creates the pool, which takes its slots from the registered competitions. Most tests
 * push events through AddEvent and read them back by league, group and rank, while the text tests
 * fill in a CPressEvent by hand and bypass the pool. The last test comes in from the side of the
 * match, where a player's ban files the event.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "manager/club/PressPool.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchPlay.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Player.h"
#include "tests/manager/competitions/engine/TestCompetition.h"
#include "tests/support/TeamTableFill.h"

namespace {

// A league whose table places are set by the test.
class PlacedLeague : public CTestCompetition {
public:
    using CTestCompetition::CTestCompetition;
    std::map<uint16_t, int> places;
    // A team without a set place gets 0. The count check comes first because operator[] would add
    // an entry for an unknown team.
    int GetTeamStatus(uint16_t team) override { return places.count(team) ? places[team] : 0; }
};

struct Club {
    uint32_t id;
    uint32_t level;
    // 0 stands for no league: SetUp then skips the league fields of the team.
    int place;
};

// Teams 1-3 mid-table in group 0 of league 1000, 4-5 at the top of group 1;
// team 6 plays in no league.
constexpr Club kClubs[] = {{1, 2, 8}, {2, 3, 10}, {3, 2, 12}, {4, 0, 1}, {5, 1, 3}, {6, 2, 0}};

class Press : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The registry is global, so leftovers from an earlier test are removed before the pool
        // counts its leagues.
        gRegistry->DestroyAll();
        FillTeamTable({{1, 30, 0}, {2, 30, 0}, {3, 30, 0}, {4, 30, 0}, {5, 30, 0}, {6, 30, 0}});
        auto* league = new PlacedLeague(1000, "Premier");
        league->groups = {{1, 2, 3}, {4, 5}};
        league->teams = {1, 2, 3, 4, 5};
        for (const Club& c : kClubs) {
            CTeam& t = *gTeamTable.FindById(c.id);
            t.clubLevel = c.level;
            // The table borrows string literals here. TearDown sets the names back to null so that
            // ClearTeamTable does not meet them.
            t.name = const_cast<char*>(kNames[c.id - 1]);
            if (c.place) {
                t.inLeague = 1;
                t.leagueId = 1000;
                league->places[static_cast<uint16_t>(c.id)] = c.place;
            }
        }
        auto* cup = new CTestCompetition(2000, "Cup");
        cup->type = {8, 16, 30, 0, 1, 1};
        gRegistry->Adopt(cup);
        gRegistry->Adopt(league);
        gCurrentDate = CGameDate(4, 9, 1999);
        // Has to follow the registration of the competitions, since the slots are made from the
        // leagues and groups present at this moment.
        CreatePressPool();
    }
    void TearDown() override
    {
        // The pool goes first, while the teams and competitions it refers to still exist.
        FreePressPool();
        for (uint32_t i = 0; i < gTeamTable.count; ++i)
            gTeamTable.records[i].name = nullptr;
        ClearTeamTable();
        gRegistry->DestroyAll();
    }

    uint32_t Count(uint32_t group)
    {
        // Starts at 0 so that the count is defined even if FindEvent leaves it alone.
        uint32_t n = 0;
        gPressPool->FindEvent(1000, group, &n);
        return n;
    }
    // The result of GetEvent is dereferenced unchecked, and it is null past the last event, so n
    // must be below Count(group).
    const CPressEvent& Event(uint32_t n, uint32_t group = 0) { return *gPressPool->GetEvent(1000, group, n); }

    static constexpr const char* kNames[] = {"Ashford", "Brigham", "Colton", "Dunmore", "Elmbridge", "Farley"};
};

std::string HeadlineOf(const CPressEvent& e)
{
    char buffer[512];
    // The marker tells a refused headline apart from one that was written but is empty.
    return CPressPool::Headline(e, buffer, sizeof buffer) ? buffer : "<none>";
}

std::string ArticleOf(const CPressEvent& e)
{
    char buffer[512];
    return CPressPool::WriteArticle(e, buffer, sizeof buffer) ? buffer : "<none>";
}

} // namespace

TEST_F(Press, OneSlotPerLeagueGroup)
{
    // Two groups of league 1000 make two slots. The cup is registered too but gets none, so
    // looking it up returns -1.
    ASSERT_EQ(gPressPool->slots.count, 2);
    EXPECT_EQ(gPressPool->FindEvent(1000, 1, nullptr), 1);
    EXPECT_EQ(gPressPool->FindEvent(2000, 0, nullptr), -1);
    EXPECT_EQ(gPressPool->GetEvent(1000, 0, 0), nullptr);
}

// A plain result that is not news by itself can still be filed as a heavy defeat. How large it
// must be depends on whether the two clubs are of the same level.
TEST_F(Press, HeavyResultsBetweenMidTableClubs)
{
    // Team 1 has level 2 and team 2 has level 3. The event goes in as a result and is stored under
    // another kind.
    gPressPool->AddEvent(1000, kPressResult, 1, 2, 0, 0, 5, 0); // different levels: a 5-0 is still news
    ASSERT_EQ(Count(0), 1u);
    EXPECT_EQ(Event(0).kind, kPressHeavyDefeat);
    EXPECT_EQ(Event(0).date, gCurrentDate);

    gPressPool->AddEvent(1000, kPressResult, 1, 2, 0, 0, 3, 0); // different levels: dropped
    EXPECT_EQ(Count(0), 1u);
    gPressPool->AddEvent(1000, kPressResult, 1, 3, 0, 0, 3, 0); // same level
    ASSERT_EQ(Count(0), 2u);
    // Index 0 is the newest event of its kind, so this is the game against team 3 and the 5-0 has
    // moved to index 1.
    EXPECT_EQ(Event(0).kind, kPressHeavyDefeat);
    EXPECT_EQ(Event(0).team2, 3u);
    gPressPool->AddEvent(1000, kPressResult, 1, 3, 0, 0, 1, 0); // neither news nor heavy
    EXPECT_EQ(Count(0), 2u);
}

TEST_F(Press, NewsRules)
{
    struct Case {
        uint32_t kind, competition, team1, team2;
        float value;
        uint32_t a, b;
        bool news;
    };
    // The ordinary clubs 1 to 3 show the limits. A transfer between them is news from a fee of
    // 1000 but not at 999, and a ban from 3 matches but not at 2, while club 5 makes the news with
    // a ban of 1. An injury at club 1 is no news even at 9 weeks, while 1 week is enough at club
    // 4. Kind 7 and the empty kind are refused even between top clubs.
    const Case cases[] = {
        {kPressResult, 1000, 4, 5, 0, 1, 0, true},    // top level against a top-five club
        {kPressResult, 1000, 5, 4, 0, 1, 0, true},    // top five against top level
        {kPressResult, 1000, 5, 1, 0, 1, 0, false},   // level 1 is not top for results
        {kPressResult, 1000, 1, 4, 0, 1, 0, false},   // a mid-table side against the top
        {kPressResult, 1000, 5, 5, 0, 1, 0, true},    // top five on both sides
        {kPressResult, 5000, 1, 2, 0, 1, 0, true},
        {kPressResult, 5002, 1, 2, 0, 0, 0, true},
        {kPressHeavyDefeat, 1000, 1, 2, 0, 4, 0, true},
        {kPressHeavyDefeat, 1000, 1, 2, 0, 2, 5, true},
        {kPressHeavyDefeat, 1000, 1, 2, 0, 4, 1, false},
        {kPressFinalWon, 2000, 6, 1, 0, 1, 0, true},
        {kPressTransfer, 0, 5, 1, 0, 0, 0, true},     // level 1 buys
        {kPressTransfer, 0, 1, 2, 999, 0, 0, false},
        {kPressTransfer, 0, 1, 2, 1000, 0, 0, true},  // a top league's fee
        {kPressInterest, 0, 5, 1, 0, 0, 0, false},    // interest needs the player or the fee
        {kPressSuspension, 0, 5, 1, 0, 0, 1, true},
        {kPressSuspension, 0, 1, 2, 0, 0, 2, false},
        {kPressSuspension, 0, 1, 2, 0, 0, 3, true},
        {kPressInjury, 0, 4, 0, 0, 3, 1, true},
        {kPressInjury, 0, 1, 0, 0, 3, 9, false},
        {kPressLoan, 0, 1, 4, 0, 0, 0, true},
        {kPressLoan, 0, 1, 2, 0, 0, 0, false},
        {7, 1000, 4, 5, 0, 0, 0, false},
        {kPressEmpty, 1000, 4, 5, 0, 0, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PressIsNews(c.kind, c.competition, c.team1, c.team2, 0, c.value, c.a, c.b), c.news)
            << c.kind << " " << c.team1 << "-" << c.team2 << " " << c.a << "-" << c.b;
}

TEST_F(Press, EventsFindTheirLeagueGroupOrAreDropped)
{
    // The cup has no slot, so the event goes to the league group of its first team: team 4 plays
    // in group 1. The event itself keeps the cup's id.
    gPressPool->AddEvent(2000, kPressFinalWon, 4, 1, 0, 0, 2, 1);
    EXPECT_EQ(Count(1), 1u);
    EXPECT_EQ(Event(0, 1).competition, 2000u);
    // Neither a team without a league nor an unknown id leads to a slot, so both events are
    // dropped and the total stays at 1.
    gPressPool->AddEvent(2000, kPressFinalWon, 6, 1, 0, 0, 2, 1); // no league
    gPressPool->AddEvent(2000, kPressFinalWon, 99, 1, 0, 0, 2, 1); // no such team
    EXPECT_EQ(Count(0) + Count(1), 1u);
}

TEST_F(Press, SlotKeepsKindOrderAndTheNewestFirst)
{
    // The score doubles as a serial number: a = 1 is the first result filed and a = 19 the last,
    // which fills the slot exactly.
    for (uint32_t i = 0; i < kPressSlotEvents; ++i)
        gPressPool->AddEvent(1000, kPressResult, 4, 5, 0, 0, i + 1, 0);
    ASSERT_EQ(Count(1), 19u);
    EXPECT_EQ(Event(0, 1).a, 19);
    EXPECT_EQ(Event(18, 1).a, 1);

    gPressPool->AddEvent(1000, kPressFinalWon, 4, 5, 0, 0, 2, 1);
    EXPECT_EQ(Count(1), 19u);
    // The final goes ahead of the results because of its kind, not because it is newer. The full
    // slot makes room by losing its last event, the result with a = 1.
    EXPECT_EQ(Event(0, 1).kind, kPressFinalWon);
    EXPECT_EQ(Event(18, 1).a, 2); // the oldest result fell out

    gPressPool->AddEvent(1000, kPressSuspension, 4, 5, 0, 0, 0, 1); // every place holds a lower kind
    // A suspension ranks behind results, so it finds no place in the full slot and pushes nothing
    // out.
    EXPECT_EQ(Event(18, 1).kind, kPressResult);
    EXPECT_EQ(Event(18, 1).a, 2);
}

TEST_F(Press, EventsLastTheirWeekAndTheNext)
{
    gPressPool->AddEvent(1000, kPressSuspension, 4, 5, 0, 0, 0, 1);
    // The first change of week marks the event as aged but keeps it. The second one removes it.
    gPressPool->WeekPassed();
    ASSERT_EQ(Count(1), 1u);
    EXPECT_EQ(Event(0, 1).aged, 1u);

    // Age outranks kind: the new suspension and even the new loan stand before the aged
    // suspension. Among this week's events the order by kind still holds.
    gPressPool->AddEvent(1000, kPressSuspension, 5, 4, 0, 0, 0, 2); // before the older, whatever the kind
    gPressPool->AddEvent(1000, kPressLoan, 5, 4, 0, 0, 0, 0);
    ASSERT_EQ(Count(1), 3u);
    EXPECT_EQ(Event(0, 1).b, 2);
    EXPECT_EQ(Event(1, 1).kind, kPressLoan);
    EXPECT_EQ(Event(2, 1).aged, 1u);

    // The old suspension drops out here, while the two newer events survive their first change of
    // week.
    gPressPool->WeekPassed();
    ASSERT_EQ(Count(1), 2u);
    EXPECT_EQ(Event(0, 1).b, 2);
    EXPECT_EQ(Event(1, 1).kind, kPressLoan);
    EXPECT_EQ(gPressPool->GetEvent(1000, 1, 2), nullptr);
    // Looks into the slot itself: the freed place is reset to the empty kind, not merely left out
    // of the count.
    EXPECT_EQ(gPressPool->slots.items[1].events[2].kind, kPressEmpty);
}

TEST_F(Press, MatchPlayFilesResultsOnceThePoolExists)
{
    // Creating the pool also sets the hook through which match play files its results, so match
    // play reaches the pool without naming it.
    ASSERT_NE(gMatchPlayHooks.pressEvent, nullptr);
    // A 0-3 between clubs of the same level, so it is filed as a heavy defeat, with team 1 as the
    // losers.
    gMatchPlayHooks.pressEvent(1000, kPressResult, 1, 3, 0, 0, 0, 3);
    ASSERT_EQ(Count(0), 1u);
    EXPECT_EQ(Event(0).kind, kPressHeavyDefeat);
    EXPECT_EQ(HeadlineOf(Event(0)), "Ashford suffer shocker");
    // TearDown calls this a second time, so FreePressPool has to cope with a pool that is already
    // gone.
    FreePressPool();
    EXPECT_EQ(gMatchPlayHooks.pressEvent, nullptr);
}

TEST_F(Press, Headlines)
{
    struct Case {
        uint32_t kind, team1, team2;
        uint16_t a, b;
        const char* headline;
    };
    // The scores decide who is named. In a final, 2-1 makes team 1 the winner and 1-3 makes it
    // team 2. The events have no player set, so the player headlines begin with a blank where the
    // name would stand. An injury index of 18 has no name, and therefore no headline.
    const Case cases[] = {
        {kPressFinalWon, 1, 2, 2, 1, "Ashford Premier winners"},
        {kPressFinalWon, 1, 2, 1, 3, "Brigham once again Champions"},
        {kPressResult, 1, 2, 1, 1, "Ashford and Brigham all square"},
        {kPressResult, 1, 2, 0, 2, "Ashford lose to Brigham"},
        {kPressResult, 1, 2, 3, 2, "Ashford beat Brigham"},
        {kPressHeavyDefeat, 1, 2, 6, 0, "Brigham suffer massive defeat"},
        {kPressSuspension, 1, 2, 0, 1, " suspended for 1 match"},
        {kPressLoan, 1, 2, 0, 0, " signed on loan"},
        {kPressLoan, 1, 3, 0, 0, " in loan switch to Colton"},
        {kPressInjury, 1, 0, 18, 3, "<none>"},
        {7, 1, 2, 0, 0, "<none>"},
    };
    for (const Case& c : cases) {
        // A fresh event per case keeps the remaining fields at their starting values.
        CPressEvent e;
        e.kind = c.kind;
        e.competition = 1000;
        e.team1 = c.team1;
        e.team2 = c.team2;
        e.a = c.a;
        e.b = c.b;
        EXPECT_EQ(HeadlineOf(e), c.headline);
    }
}

TEST_F(Press, Articles)
{
    // One event is reused through the test. Its competition and teams stay as set here, and only
    // the kind and the two numbers change.
    CPressEvent e;
    e.kind = kPressFinalWon;
    e.competition = 1000;
    e.team1 = 1;
    e.team2 = 2;
    e.a = 2;
    e.b = 1;
    EXPECT_EQ(ArticleOf(e), "Ashford overcame Brigham, 2-1, in the Premier final. Ashford were the better side, "
                            "showing superior finishing on the day.");
    e.kind = kPressHeavyDefeat;
    e.a = 0;
    e.b = 5;
    EXPECT_EQ(ArticleOf(e), "Ashford were hammered by Brigham, 0-5. Ashford had no answer throughout the game, and "
                            "they really need to hope it was just one of those days.");
    e.kind = kPressInjury;
    // For an injury the two numbers are no longer a score: a picks the injury and b is the number
    // of weeks.
    e.a = 0;
    e.b = 3;
    EXPECT_EQ(ArticleOf(e), " will not play for 3 weeks due to a pulled muscle. The player is set to begin "
                            "rehabilitation shortly, and hopes that in 1 week he will be able to resume training.");
    // Another injury and a longer absence lead to a different article, one that speaks of an
    // operation.
    e.a = 12;
    e.b = 20;
    EXPECT_EQ(ArticleOf(e), "Ashford's doctor has today confirmed the worst fears about the injury to . The player "
                            "has been diagnosed as having a a rupture of the Achilles tendon, will be operated on in "
                            "the next few hours, and has been ruled out of action for 20 weeks.");
}

TEST(PressTexts, Pieces)
{
    char b[64];
    // The singular is used for exactly 1, so 0 takes the plural.
    EXPECT_STREQ(PressWeeksText(b, sizeof b, 1), "1 week");
    EXPECT_STREQ(PressWeeksText(b, sizeof b, 0), "0 weeks");
    EXPECT_STREQ(PressMatchesText(b, sizeof b, 2), "2 matches");
    EXPECT_STREQ(PressInjuryName(b, sizeof b, 17), "cruciate knee ligament damage");
    // 17 is the last injury with a name. The index after it gives an empty string, not null.
    EXPECT_STREQ(PressInjuryName(b, sizeof b, 18), "");
}

// A ban becomes news with the teams of gCurrentMatch, home side first. The home team 4 plays in
// group 1, so the event lands in that slot.
TEST_F(Press, LeagueBansOfTheCurrentMatchMakeTheNewsOnce)
{
    CMatchRecord match;
    match.homeTeam = 4;
    match.awayTeam = 5;
    // The global points at a local record, so it must be set back to null before this test
    // returns.
    gCurrentMatch = &match;
    CCompetition& league = *gRegistry->Find(1000);
    CPlayer player;
    player.id = 700;
    player.SetCompetitionStatus(StatusRedCardB, 2, league);
    ASSERT_EQ(Count(1), 1u);
    EXPECT_EQ(Event(0, 1).kind, kPressSuspension);
    EXPECT_EQ(Event(0, 1).team1, 4u);
    EXPECT_EQ(Event(0, 1).team2, 5u);
    EXPECT_EQ(Event(0, 1).player, 700u);
    // The length of the ban is carried in b.
    EXPECT_EQ(Event(0, 1).b, 2);

    player.SetCompetitionStatus(StatusRedCardB, 2, league); // already serving one in league 1000
    player.SetCompetitionStatus(StatusTwoYellows, 1, league); // no news
    player.SetCompetitionStatus(StatusRedCard, 1, *gRegistry->Find(2000)); // a cup
    EXPECT_EQ(Count(1), 1u);
    // A different red card status is not held back by the ban already running, so the count goes
    // to 2.
    player.SetCompetitionStatus(StatusRedCardC, 3, league);
    EXPECT_EQ(Count(1), 2u);
    gCurrentMatch = nullptr;
}
