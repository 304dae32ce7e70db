// The manager history screen (935) of a sample-world club's manager: the
// season lines with their selection and scrolling, TOTAL, and the
// competition table of a season or of all.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "manager/club/HumanClub.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/TestCompetition.h"
#include "manager/database/Format.h"
#include "manager/database/GameDate.h"
#include "manager/database/Team.h"
#include "manager/screens/club/ClubScreenFixture.h"
#include "manager/screens/club/ClubShared.h"
#include "manager/screens/club/ManagerHistoryScreen.h"
#include "support/InkContrast.h"

namespace {

constexpr uint16_t kWorld = 0xFFFF;

// A competition with a short name and a status text of its own.
class NamedCompetition : public CTestCompetition {
public:
    using CTestCompetition::CTestCompetition;
    const char* GetShortNameText() const override { return GetNameText(); }
    const char* GetStatusText(int status) const override { return status == 3 ? "Champion" : nullptr; }
    bool IsObjectiveMet(uint16_t) override { return met; }
    int GetPlayed(uint16_t) override { return played; }
    bool met = false;
    int played = 0;
};

class ManagerHistoryTest : public ClubScreenFixture<CManagerHistoryScreen> {
protected:
    void SetUp() override
    {
        ClubScreenFixture::SetUp();
        gCurrentDate = CGameDate(4, 9, 1999);
        club->leagueCountry = 22;
        manager = gHumanManagers.Get(0);
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override
    {
        manager->FreeHistory();
        ClubScreenFixture::TearDown();
    }

    NamedCompetition* Add(uint32_t id, uint16_t country, bool league, uint8_t level, bool withClub,
                          uint16_t year = 1999)
    {
        names.push_back("C" + std::to_string(id));
        auto* c = new NamedCompetition(id, names.back().c_str());
        c->type.country = country;
        c->type.isLeague = league ? 1 : 0;
        c->type.level = level;
        c->first = CGameDate(1, 8, year);
        if (withClub)
            c->teams = {static_cast<uint16_t>(kClub), static_cast<uint16_t>(kOther)};
        registry.Adopt(c);
        return c;
    }
    // A past season of the club with results of the competitions given.
    void PastSeason(uint16_t year, std::vector<CManagerSeasonResult> results)
    {
        auto* season = new CManagerSeason;
        season->year = year;
        season->teamId = static_cast<uint16_t>(kClub);
        season->leagueId = static_cast<uint16_t>(kLeague);
        for (const CManagerSeasonResult& r : results)
            season->results.Add(r);
        manager->history.Add(season);
    }
    static CManagerSeasonResult Result(uint16_t id, uint8_t played, uint8_t won, uint8_t drawn, uint8_t status = 0)
    {
        return CManagerSeasonResult{id, 1, played, won, drawn, status, uint16_t(2u * played), played};
    }
    static std::vector<uint32_t> Ids(const CManagerHistoryScreen& s)
    {
        std::vector<uint32_t> ids;
        for (const CHistoryCompetitionEntry& e : s.competitions)
            ids.push_back(e.id);
        return ids;
    }
    int Checked(const CManagerHistoryScreen& s) const
    {
        for (int i = 0; i < CManagerHistoryScreen::kLines; ++i)
            if (s.lines[i].Checked())
                return i;
        return -1;
    }

    CHumanManager* manager = nullptr;
    std::deque<std::string> names; // the competitions keep pointers to them
};

TEST_F(ManagerHistoryTest, AFirstSeasonManagerHasOneCheckedLineAndNoBar)
{
    Add(kLeague, 22, true, 1, true);
    FromTheMenu([&](CManagerHistoryScreen& s) {
        EXPECT_STREQ(s.helpPage, "ayuda\\historial_del_manager.htm");
        EXPECT_EQ(s.seasonCount, 1u);
        EXPECT_NE(s.lines[0].Season(), nullptr);
        for (int i = 1; i < CManagerHistoryScreen::kLines; ++i)
            EXPECT_EQ(s.lines[i].Season(), nullptr) << i;
        EXPECT_EQ(Checked(s), 0);
        EXPECT_FALSE(s.seasonBar.Created());
        EXPECT_EQ(s.selectedCount, 1u);
    });
}

TEST_F(ManagerHistoryTest, ThirteenPastSeasonsScrollAndTheSelectionFollowsItsSeason)
{
    Add(kLeague, 22, true, 1, true);
    for (uint16_t y = 1986; y < 1999; ++y)
        PastSeason(y, {Result(static_cast<uint16_t>(kLeague), 30, 10, 10)});
    CManagerHistoryScreen& s = Open();
    EXPECT_EQ(s.seasonCount, 14u);
    EXPECT_EQ(s.lines[0].Season(), &s.seasons[1]);
    EXPECT_EQ(s.lines[0].Season()->year, 1987);
    ASSERT_TRUE(s.seasonBar.Created());
    EXPECT_EQ(s.seasonBar.Range(), 14);
    EXPECT_EQ(s.seasonBar.page, 13);
    EXPECT_EQ(s.seasonBar.Pos(), 1);
    EXPECT_EQ(Checked(s), 12);
    EXPECT_EQ(s.selected, &s.seasons[13]);

    // One step up: the current season leaves the lines, the table empties.
    ClickMiddle(s.seasonBar.BtnTL());
    EXPECT_EQ(s.seasonBar.Pos(), 0);
    EXPECT_EQ(s.lines[0].Season(), &s.seasons[0]);
    EXPECT_EQ(Checked(s), -1);
    EXPECT_TRUE(s.competitions.empty());

    // A middle line, then one step down: the check moves up with its season.
    Click(s.lines[5]);
    EXPECT_EQ(s.selected, &s.seasons[5]);
    ClickMiddle(s.seasonBar.BtnBR());
    EXPECT_EQ(Checked(s), 4);
    EXPECT_EQ(s.lines[4].Season(), &s.seasons[5]);
    EXPECT_EQ(s.selected, &s.seasons[5]);
    EXPECT_EQ(Ids(s), std::vector<uint32_t>{kLeague});

    // The checked line clicked again empties the table.
    Click(s.lines[4]);
    EXPECT_EQ(Checked(s), -1);
    EXPECT_TRUE(s.competitions.empty());
}

// The season's close stores its line: in the next season the screen lists
// it above the current season's, which stays checked, and TOTAL sums both.
TEST_F(ManagerHistoryTest, AClosedSeasonIsTheLineAboveTheCurrentOne)
{
    NamedCompetition* league = Add(kLeague, 22, true, 1, true);
    gCurrentDate = CGameDate(20, 6, 2000);
    gHumanManagers.CloseSeason();
    ASSERT_EQ(manager->GetSeasonCount(), 1u);

    league->first = CGameDate(1, 8, 2000); // the change moves the season on
    gCurrentDate = CGameDate(1, 7, 2000);
    FromTheMenu([&](CManagerHistoryScreen& s) {
        EXPECT_EQ(s.seasonCount, 2u);
        ASSERT_NE(s.lines[0].Season(), nullptr);
        ASSERT_NE(s.lines[1].Season(), nullptr);
        EXPECT_EQ(s.lines[0].Season()->year, 1999);
        EXPECT_EQ(s.lines[1].Season()->year, 2000);
        EXPECT_EQ(s.lines[2].Season(), nullptr);
        EXPECT_EQ(Checked(s), 1);
        Click(s.total);
        EXPECT_EQ(s.selectedCount, 2u);
    });
}

TEST_F(ManagerHistoryTest, TotalSumsEverySeasonWithoutPositions)
{
    Add(kLeague, 22, true, 1, true);
    PastSeason(1997, {Result(static_cast<uint16_t>(kLeague), 38, 20, 8, 3)});
    PastSeason(1998, {Result(static_cast<uint16_t>(kLeague), 38, 10, 8, 3)});
    CManagerHistoryScreen& s = Open();
    Click(s.lines[0]);
    s.FillRows();
    EXPECT_STREQ(s.rows[0].status, "Champion");
    EXPECT_EQ(s.rows[0].played, 38u);
    EXPECT_EQ(s.rows[0].lost, 10u);

    Click(s.total);
    EXPECT_EQ(Checked(s), -1);
    EXPECT_EQ(s.selectedCount, s.seasonCount);
    s.FillRows();
    EXPECT_STREQ(s.rows[0].name, ("C" + std::to_string(kLeague)).c_str());
    EXPECT_EQ(s.rows[0].played, 76u);
    EXPECT_EQ(s.rows[0].won, 30u);
    EXPECT_EQ(s.rows[0].lost, 30u);
    EXPECT_EQ(s.rows[0].goalsFor, 152u);
    EXPECT_STREQ(s.rows[0].status, "");
    EXPECT_EQ(s.rows[1].played, CHistoryCompetitionRow::kEmpty);

    Click(s.total);
    EXPECT_TRUE(s.competitions.empty());
}

TEST_F(ManagerHistoryTest, TheCurrentSeasonListsWhatItsYearHoldsInOrder)
{
    Add(3000, 22, false, 0, false);        // a Spanish cup without the club
    Add(1004, 22, true, 2, false);         // another Spanish league
    Add(kLeague, 22, true, 1, true);       // the club's own
    Add(3001, 30, false, 0, false);        // an English cup
    Add(5000, kWorld, false, 0, false);    // a European cup
    Add(7000, kWorld, false, 0, true);     // the awards
    Add(8000, kWorld, false, 0, true);     // the pre-season
    Add(3005, 22, false, 0, false, 2000);  // next year's
    CManagerHistoryScreen& s = Open();
    EXPECT_EQ(Ids(s), (std::vector<uint32_t>{5000, kLeague, 3000}));
    s.FillRows();
    EXPECT_EQ(s.rows[0].international, 1u);
    EXPECT_EQ(s.rows[2].played, 0u);
    EXPECT_STREQ(s.rows[2].status, "");

    // A past season lists its results only, the second division first.
    // (A season keeps its results sorted by id.)
    PastSeason(1998, {Result(static_cast<uint16_t>(kLeague), 1, 1, 0), Result(1004, 30, 15, 5), Result(3001, 2, 1, 0)});
    CManagerHistoryScreen& again = Open();
    Click(again.lines[0]);
    EXPECT_EQ(Ids(again), (std::vector<uint32_t>{1004, kLeague, 3001}));
}

TEST_F(ManagerHistoryTest, ElevenCompetitionsBringTheBarAndScrollingRefillsTheRows)
{
    Add(kLeague, 22, true, 1, true);
    for (uint32_t id = 3100; id < 3110; ++id)
        Add(id, 22, false, 0, false);
    CManagerHistoryScreen& s = Open();
    ASSERT_EQ(s.competitions.size(), 11u);
    ASSERT_TRUE(s.competitionBar.Created());
    EXPECT_EQ(s.competitionBar.Range(), 11);
    s.FillRows();
    const std::string first = s.rows[0].name;
    ClickMiddle(s.competitionBar.BtnBR());
    EXPECT_EQ(s.rows[0].played, CHistoryCompetitionRow::kEmpty);
    s.FillRows();
    EXPECT_NE(std::string(s.rows[0].name), first);
}

// The season's objective as its line shows it: met, a white YES on a dark
// plate (the line's beige gives white under 2:1); not met, a black NO on
// the beige. Either reads at 4.5:1, the figure of its small font.
TEST_F(ManagerHistoryTest, TheObjectiveReadsOnItsLineMetOrNot)
{
    NamedCompetition* league = Add(kLeague, 22, true, 1, true);
    league->played = 1; // the line shows its objective once the season has a league match
    for (const bool met : {true, false}) {
        SCOPED_TRACE(met);
        league->met = met;
        contrast::InkWatch watch;
        FromTheMenu([](CManagerHistoryScreen&) {});
        const char* word = met ? "YES" : "NO";
        const auto ink = std::find_if(watch.Laid().begin(), watch.Laid().end(),
                                      [word](const contrast::LaidInk& i) { return i.text == word; });
        ASSERT_NE(ink, watch.Laid().end());
        EXPECT_EQ(ink->colour, met ? 0xFFFFFFu : 0u);
        EXPECT_GE(ink->ratio, 4.5);
    }
}

TEST_F(ManagerHistoryTest, ALossOfTransferMoneyIsWrittenWithoutItsSignInRed)
{
    char text[kFormatBufferSize];
    const CColor red = FormatTransfer(text, -200000000.0f);
    char expected[kFormatBufferSize];
    EXPECT_STREQ(text, FormatMoney(expected, 200000000.0));
    EXPECT_EQ(red.Value() & 0xFFFFFF, CColor(255, 0, 0).Value() & 0xFFFFFF);
    const CColor black = FormatTransfer(text, 150000.0f);
    EXPECT_STREQ(text, FormatMoneyValue(expected, 150000.0));
    EXPECT_EQ(black.Value() & 0xFFFFFF, 0u);
    EXPECT_STREQ(FormatLeaguePosition(text, sizeof text, 2), "3\xBA");
}

} // namespace
