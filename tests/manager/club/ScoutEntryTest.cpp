/*
 * Follows a scout's entry for one watched player, from the first look through the report to the
 * weekly watching. The fixture sets up three clubs at growing distance, since distance decides how
 * long a look takes and what it costs. Init reads the player and sets the starting stage, and each
 * Step then stands for one week, returning its cost and telling whether there is a new notice. The
 * last test runs the same steps through the club's week, where the costs reach the ledger and the
 * notices become messages.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ClubFixture.h"
#include "manager/club/ScoutEntry.h"
#include "manager/database/Country.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "platform/Random.h"
#include "support/TeamTableFill.h"

namespace {

constexpr uint32_t kHomeClub = 40; // country 30, in a league
constexpr uint32_t kNearClub = 50; // country group B
constexpr uint32_t kFarClub = 60;

// A watch list's world: three clubs abroad and at home, players in the table.
class ScoutWatch : public ::testing::Test, public HumanTeamFixture {
protected:
    ScoutWatch()
    {
        FillTeamTable({{kHomeClub, 30, 0}, {kNearClub, 22, 0}, {kFarClub, 2, 0}});
        // The home club alone gets a league. The other two differ by country, and the mark for
        // country 22 below sets the near club apart from the far one.
        gTeamTable.FindById(kHomeClub)->leagueId = 3001;
        gCountryTable.groupB.SetSize(40);
        gCountryTable.groupB.items[22] = 1;
        LoadTemplates({{6005, 4, 0, 0}});
        plat::SRand(7);
    }
    ~ScoutWatch() override
    {
        // The table owns the players added by the tests, so none of them is deleted elsewhere.
        gPlayerTable.Free();
        gCountryTable.groupB.RemoveAll();
        ClearTeamTable();
    }
    CPlayer* AddPlayer(uint32_t id, uint32_t teamId)
    {
        auto* p = new CPlayer;
        p->id = id;
        p->teamId = static_cast<uint16_t>(teamId);
        // Four equal values give a quality of 80, the figure used in the cost of a notice.
        for (int a = 0; a < 4; ++a)
            p->attributes[a] = 80;
        p->happiness = 60;
        gPlayerTable.Add(p);
        return p;
    }
    CEmployee scout;
    void SetUp() override
    {
        scout.kind = 7;
        scout.level = 5;
        scout.wage = 26; // 100,000 a week
    }
    // Steps until the report is done; the costs of the steps that cost something.
    std::vector<float> StepToWatching(CScoutEntry& entry, std::vector<uint32_t>* notices = nullptr)
    {
        std::vector<float> costs;
        // The limit of 20 weeks ends the loop if the entry never reaches the watching stage. The
        // caller's checks then fail instead of the test hanging.
        for (int week = 0; week < 20 && entry.stage != kScoutWatching; ++week) {
            bool changed = false;
            const float cost = entry.Step(&scout, &changed);
            // Weeks of waiting cost nothing and are left out, so the result does not depend on the
            // random length of the looks.
            if (cost != 0)
                costs.push_back(cost);
            if (changed && notices)
                notices->push_back(entry.notice.id);
        }
        return costs;
    }
};

// The first look costs three times the second. Against the home club the near one costs five times
// as much and the far one ten times: 150,000, 750,000 and 1,500,000. A club missing from the table
// is charged like home.
TEST_F(ScoutWatch, ReportCostsGrowWithTheDistance)
{
    const struct {
        uint32_t club;
        uint8_t kind;
        float firstLook, secondLook;
    } cases[] = {
        {kHomeClub, 1, 150000, 50000},
        {kNearClub, 2, 750000, 250000},
        {kFarClub, 3, 1500000, 500000},
        {99, 1, 150000, 50000}, // a club that is not in the table
    };
    uint32_t id = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.club);
        CScoutEntry entry;
        entry.Init(AddPlayer(id++, c.club));
        EXPECT_EQ(entry.kind, c.kind);
        EXPECT_EQ(entry.stage, kScoutFirstLook);
        // Init itself sets the first notice. The two looks then bring the next two, which is why
        // the list below starts at 1104.
        EXPECT_EQ(entry.notice.id, 1103u);
        std::vector<uint32_t> notices;
        EXPECT_EQ(StepToWatching(entry, &notices), (std::vector<float>{c.firstLook, c.secondLook}));
        EXPECT_EQ(notices, (std::vector<uint32_t>{1104, 1105}));
    }
}

TEST_F(ScoutWatch, FirstLookTakesLongerFarAway)
{
    const struct {
        uint32_t club;
        uint8_t low, high;
    } cases[] = {{kHomeClub, 1, 1}, {99, 2, 3}, {kNearClub, 3, 5}, {kFarClub, 5, 7}};
    // The range depends on where the club is. The unknown club 99 takes 2 to 3 weeks, longer than
    // home, although it costs the same.
    uint32_t id = 1;
    for (const auto& c : cases)
        for (uint32_t seed = 0; seed < 20; ++seed) {
            // The countdown is drawn inside Init, so the seed must be set before it.
            plat::SRand(seed);
            CScoutEntry entry;
            entry.Init(AddPlayer(id++, c.club));
            EXPECT_GE(entry.countdown, c.low) << c.club;
            EXPECT_LE(entry.countdown, c.high) << c.club;
        }
}

TEST_F(ScoutWatch, ListedPlayerSkipsTheLooksAndTheFirstNotice)
{
    CPlayer* p = AddPlayer(3, kFarClub);
    // Must be set before Init, which chooses the starting stage from it.
    p->SetTransferListed(true);
    CScoutEntry entry;
    entry.Init(p);
    EXPECT_EQ(entry.stage, kScoutReport);
    EXPECT_EQ(entry.notice.id, 0u);
    EXPECT_EQ(entry.listedNotice, 1u);
    // No look means no bill: the entry gets to the watching stage without a single cost.
    EXPECT_TRUE(StepToWatching(entry).empty());
    EXPECT_EQ(entry.stage, kScoutWatching);
}

TEST_F(ScoutWatch, WatchingReportsEveryChangeOnceAndPaysForIt)
{
    CPlayer* p = AddPlayer(4, kHomeClub);
    CScoutEntry entry;
    entry.Init(p);
    StepToWatching(entry);
    ASSERT_EQ(entry.stage, kScoutWatching);
    // Quality 80 x 0.1 x 100,000 x 0.5.
    constexpr float kNoticeCost = 400000;
    struct Week {
        uint8_t injuryWeeks;
        bool listed;
        uint8_t happiness;
        uint32_t notice; // 0: nothing new
    };
    // Each row is compared with the one before it. An injury going from 3 weeks to 2 is a change
    // and is reported again, while a player who stays listed or stays unhappy is not. Returning to
    // the earlier state is a change too and has its own notice: 1113 after the injury, 1112 after
    // the listing and 1106 after the unhappiness.
    const Week weeks[] = {
        {0, false, 60, 0},   {3, false, 60, 1107}, {2, false, 60, 1107}, {0, false, 60, 1113},
        {0, false, 60, 0},   {0, true, 60, 1111},  {0, true, 60, 0},     {0, false, 60, 1112},
        {0, false, 0, 1108}, {0, false, 0, 0},   {0, false, 60, 1106},
    };
    int w = 0;
    for (const Week& week : weeks) {
        SCOPED_TRACE(w++);
        p->injury.weeksLeft = week.injuryWeeks;
        p->SetTransferListed(week.listed);
        p->happiness = p->happinessBase = week.happiness;
        bool changed = false;
        const float cost = entry.Step(&scout, &changed);
        EXPECT_EQ(changed, week.notice != 0);
        // 80 x 0.1 = 8, times 100,000 is 800,000, and half of that is 400,000. A week without news
        // is free.
        EXPECT_EQ(cost, week.notice ? kNoticeCost : 0.0f);
        if (week.notice) {
            EXPECT_EQ(entry.notice.id, week.notice);
        }
    }
    p->injury.weeksLeft = 2;
    entry.Step(&scout);
    // The notice carries the number of weeks and, as a separate text, the word that goes with it.
    EXPECT_EQ(entry.notice.param3, 2u);
    ASSERT_NE(entry.notice.text1, nullptr);
    EXPECT_STREQ(entry.notice.text1, "weeks");
    EXPECT_EQ(entry.Step(nullptr), 0.0f); // without a scout the notice is free
}

TEST_F(ScoutWatch, PlayerWhoLeavesTheDatabaseFreesTheEntry)
{
    CScoutEntry entry;
    entry.Init(AddPlayer(5, kFarClub));
    // The entry is left with an id that no longer leads to a player. The next step notices this
    // and clears the entry instead of charging for it.
    gPlayerTable.Free();
    EXPECT_EQ(entry.Step(&scout), 0.0f);
    EXPECT_EQ(entry.playerId, 0u);
    EXPECT_EQ(entry.stage, 0u);
    // Stepping an empty entry is allowed and costs nothing.
    EXPECT_EQ(entry.Step(&scout), 0.0f);
}

TEST_F(ScoutWatch, ClubWeekBooksScoutingAndPassesOnReports)
{
    auto* hired = new CEmployee;
    hired->kind = 7;
    hired->level = 1;
    // The same wage as the fixture's scout but level 1 instead of 5. The looks still cost
    // 1,500,000 and 500,000, so their price does not depend on the level.
    hired->wage = 26;
    club().SetEmployee(kJobScout, hired);
    ASSERT_EQ(club().scoutList.count, 2);
    club().scoutList.items[0].Init(AddPlayer(6, kFarClub));
    std::vector<float> booked;
    std::vector<size_t> newsCount;
    // Long enough for both looks, as the first look at a far club takes at most 7 weeks.
    for (int week = 0; week < 10; ++week) {
        const double before = team.cash;
        club().ProcessWeek(team);
        const CFinanceWeek& ledger = club().Week();
        booked.push_back(ledger.scoutExpenses);
        // Scouting comes first: the rest of the week's costs follow it.
        EXPECT_LE(team.cash, before - ledger.scoutExpenses + 1e-3);
        const CManagerMessage* news = FindMessage(club(), 6005);
        newsCount.push_back(news ? 1 : 0);
        if (news) {
            EXPECT_EQ(news->param1, 6u);
            EXPECT_EQ(news->param2, kFarClub);
        }
    }
    std::vector<float> paid;
    // Drops the weeks of waiting, so that the two payments can be compared without knowing when
    // they fell.
    for (float f : booked)
        if (f != 0)
            paid.push_back(f);
    EXPECT_EQ(paid, (std::vector<float>{1500000, 500000}));
    // The news comes with the second look's report, not with the first.
    size_t firstNews = 0;
    while (firstNews < newsCount.size() && !newsCount[firstNews])
        ++firstNews;
    size_t secondLook = 0;
    while (booked[secondLook] != 500000)
        ++secondLook;
    // Both are indexes of weeks, so equality means that the message arrived in the week the second
    // look was paid.
    EXPECT_EQ(firstNews, secondLook);
}

} // namespace
