// The latest transfers screen (987) over a headless career of the sample
// world: the country and division it opens on, the flags the options allow,
// the rows and bar a division's transfers give, and the sorting by headers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manager/app/playerlist/PlayerList.h"
#include "manager/club/TransferLog.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Player.h"
#include "manager/screens/competitions/SeasonScreensFixture.h"
#include "manager/screens/transfers/latest/LatestTransfersScreen.h"

namespace {

// Starts a career, writes transfers straight into the global log and opens the latest transfers
// screen to see which rows a division shows and in what order. The log, its sort key and its
// direction are globals that the header clicks change, so the fixture puts them back to an empty
// log sorted ascending by date around each test. A career must be running before clubs are looked
// up by division. The division key links the two sides: the screen's division buttons carry it,
// and clubs are chosen by it.
class LatestTransfers : public SeasonScreensFixture<CLatestTransfersScreen> {
protected:
    void SetUp() override
    {
        SeasonScreensFixture::SetUp();
        gTransferLog.Clear();
        gTransferLogSortKey = kLogSortDate;
        gTransferLogDescending = false;
    }
    void TearDown() override
    {
        // Emptied before the base tear-down, in the reverse order of SetUp.
        gTransferLog.Clear();
        gTransferLogSortKey = kLogSortDate;
        gTransferLogDescending = false;
        SeasonScreensFixture::TearDown();
    }

    // The clubs whose division key is the key, in id order.
    static std::vector<CTeam*> ClubsOf(uint32_t key)
    {
        std::vector<CTeam*> clubs;
        for (uint32_t i = 0; i < gTeamTable.count; ++i)
            if (TeamLeagueKey(gTeamTable.records[i]) == key)
                clubs.push_back(&gTeamTable.records[i]);
        return clubs;
    }
    // A transfer of the seller's first player to the buyer on the day.
    static void Transfer(CTeam& buyer, CTeam& seller, const CGameDate& day, float fee = 1000000.0f)
    {
        const CGameDate today = gCurrentDate;
        // The log's Add is given no day and takes the current date, so the date is moved for the
        // call and put back afterwards. Squads are not changed, so the same player can be logged
        // again and again.
        gCurrentDate = day;
        gTransferLog.Add(*seller.squad.items[0], buyer, seller, fee, 3);
        gCurrentDate = today;
    }
    // The key of the division the screen opens on.
    uint32_t FirstDivision() { return uint32_t(OpenScreen(987).divisions[0].Value()); }
    static CPxlWindow* Header(CLatestTransfersScreen& s, uint32_t key)
    {
        // Finds a column's header by the sort key it carries, not by its place; headers that were
        // not created are passed over, and null means no such column.
        for (CListHeaderButton& h : s.lists.items[0]->headers)
            if (h.Created() && h.Value() == key)
                return &h;
        return nullptr;
    }
    static std::vector<std::string> Dates(CLatestTransfersScreen& s)
    {
        // The dates in the order of the rows on screen, with empty rows left out, so one
        // comparison checks both the order and the number of transfers.
        std::vector<std::string> out;
        for (CTransferRowButton& row : s.rows)
            if (const CTransferLogEntry* e = row.Entry()) {
                char text[32];
                FormatTransferDate(text, sizeof text, e->date);
                out.push_back(text);
            }
        return out;
    }
};

TEST_F(LatestTransfers, ItOpensOnTheClubsCountryAndFirstDivision)
{
    for (const uint8_t full : {0, 1}) {
        SCOPED_TRACE(int(full));
        // Both rounds begin from freshly loaded tables, so the second career does not build on the
        // first.
        run.career.EndCareer();
        world::LoadTables();
        // The option is set by a callback given to Start, as part of starting the career.
        ASSERT_TRUE(run.Start(7, 301, [full] { optFullLeagues = full; }));
        CTeam* club = run.HumanTeam();
        CLatestTransfersScreen& s = OpenScreen(987);
        ASSERT_EQ(s.FlagCount(), 5);
        for (int k = 0; k < s.FlagCount(); ++k) {
            const bool own = s.flags[k].Value() == club->leagueCountry;
            EXPECT_EQ(s.flags[k].Checked(), own) << k;
            // The chosen country's flag is checked and cannot be clicked again; the others can be
            // clicked only with full leagues on.
            EXPECT_EQ(s.flags[k].Enabled(), !own && full) << k;
        }
        EXPECT_STREQ(s.countryName.GetText(), gCountryTable.GetName(club->leagueCountry));
        ASSERT_GE(s.DivisionCount(), 1);
        EXPECT_TRUE(s.divisions[0].Checked());
        EXPECT_FALSE(s.divisions[0].Enabled());
        // The first division is the first league of the country in the registry.
        CLista<uint32_t> leagues;
        const CCompetitionTypeRecord pattern = {0xFFFF, 0xFFFF, club->leagueCountry, 1, 0, 0};
        gRegistry->SelectByType(leagues, &pattern);
        ASSERT_GE(leagues.count, 1);
        // A division's value holds the competition's number in its upper bits, with the low 16
        // bits zero here: number 5 would give 5 * 65536 = 327680.
        EXPECT_EQ(s.divisions[0].Value(), uintptr_t(leagues.items[0]) << 16);
        // Without full leagues the other flags are disabled, so another country cannot be chosen.
        if (!full)
            continue;
        // Spain: a ball for each league and for each group of the league of
        // four groups, six in all; the flag chosen is disabled.
        for (CCountryFlagButton& flag : s.flags)
            if (flag.Value() == 22) {
                Click(flag);
                EXPECT_FALSE(flag.Enabled());
            }
        EXPECT_STREQ(s.countryName.GetText(), gCountryTable.GetName(22));
        EXPECT_EQ(s.DivisionCount(), 6);
        EXPECT_TRUE(s.divisions[5].Created());
        EXPECT_TRUE(s.divisions[0].Checked());
    }
}

TEST_F(LatestTransfers, SixteenTransfersNeedNoBarSeventeenABarOfSeventeen)
{
    ASSERT_TRUE(run.Start(7, 301));
    const std::vector<CTeam*> clubs = ClubsOf(FirstDivision());
    ASSERT_GE(clubs.size(), 2u);
    // Sixteen transfers fill the rows exactly, and the seventeenth is the first that needs
    // scrolling.
    for (int n : {16, 17}) {
        // Without this the second round would find 16 + 17 = 33 transfers in the log.
        gTransferLog.Clear();
        for (int i = 0; i < n; ++i)
            Transfer(*clubs[0], *clubs[1], CGameDate(1 + i, 6, 1999));
        CLatestTransfersScreen& s = OpenScreen(987);
        EXPECT_EQ(s.scrollBar.Created(), n == 17) << n;
        if (n == 17) {
            EXPECT_EQ(s.scrollBar.Range(), 17);
        }
        // Row 15 is the sixteenth and last needed, filled in both rounds.
        EXPECT_NE(s.rows[15].Entry(), nullptr);
        EXPECT_FALSE(s.rows[0].Enabled());
    }
}

TEST_F(LatestTransfers, ATransferBetweenTwoDivisionsShowsInBoth)
{
    ASSERT_TRUE(run.Start(7, 301));
    CLatestTransfersScreen& s = OpenScreen(987);
    ASSERT_GE(s.DivisionCount(), 2);
    const std::vector<CTeam*> top = ClubsOf(uint32_t(s.divisions[0].Value()));
    const std::vector<CTeam*> second = ClubsOf(uint32_t(s.divisions[1].Value()));
    ASSERT_FALSE(top.empty());
    ASSERT_FALSE(second.empty());
    // Logged while the screen is already open, so the clicks below must gather the division's
    // transfers anew.
    Transfer(*top[0], *second[0], CGameDate(3, 7, 1999));
    // Division 1 comes first because the screen opens on division 0, whose button is disabled
    // until another is chosen. With two buttons in play, 1 - k is the other one.
    for (int k : {1, 0}) {
        Click(s.divisions[k]);
        EXPECT_FALSE(s.divisions[k].Enabled());
        EXPECT_TRUE(s.divisions[1 - k].Enabled());
        // An ASSERT, because the next check reads row 0's entry through its pointer.
        ASSERT_EQ(s.shown.entries.count, 1) << k;
        EXPECT_EQ(s.rows[0].Entry()->buyerId, top[0]->id);
        EXPECT_EQ(s.rows[1].Entry(), nullptr);
    }
    EXPECT_EQ(Dates(s), std::vector<std::string>{"3/ 7/ 1999"});
}

TEST_F(LatestTransfers, TheDateHeaderAgainPutsTheLatestFirstAnotherColumnSortsAscending)
{
    ASSERT_TRUE(run.Start(7, 301));
    const std::vector<CTeam*> clubs = ClubsOf(FirstDivision());
    ASSERT_GE(clubs.size(), 3u);
    // The fees of 3, 1 and 2 million do not follow the dates, so sorting by price gives an order
    // that neither direction of the date could.
    Transfer(*clubs[0], *clubs[1], CGameDate(5, 6, 1999), 3000000.0f);
    Transfer(*clubs[1], *clubs[2], CGameDate(20, 6, 1999), 1000000.0f);
    Transfer(*clubs[2], *clubs[0], CGameDate(3, 7, 1999), 2000000.0f);
    CLatestTransfersScreen& s = OpenScreen(987);
    // True date order: sorted as text, 20/ 6 and 3/ 7 would both come before 5/ 6.
    EXPECT_EQ(Dates(s), (std::vector<std::string>{"5/ 6/ 1999", "20/ 6/ 1999", "3/ 7/ 1999"}));
    CPxlWindow* date = Header(s, 3);
    ASSERT_NE(date, nullptr);
    // The log is already sorted by date, so this click turns the direction round instead of
    // choosing the column.
    Click(*date);
    EXPECT_TRUE(gTransferLogDescending);
    EXPECT_EQ(Dates(s), (std::vector<std::string>{"3/ 7/ 1999", "20/ 6/ 1999", "5/ 6/ 1999"}));
    // The fee: highest first.
    CPxlWindow* price = Header(s, 7);
    ASSERT_NE(price, nullptr);
    Click(*price);
    EXPECT_EQ(gTransferLogSortKey, 7u);
    // Choosing another column drops the descending direction left by the date. For the fee the
    // plain direction puts the highest first: 3, 2, then 1 million.
    EXPECT_FALSE(gTransferLogDescending);
    EXPECT_EQ(Dates(s), (std::vector<std::string>{"5/ 6/ 1999", "3/ 7/ 1999", "20/ 6/ 1999"}));
}

} // namespace
