// The news screen over the sample world: the headlines of the league group a
// country tab chooses, the items held back on their own day, the chosen
// article, and the article's lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "manager/app/WindowPaint.h"
#include "manager/app/frame/ScreenFrameFixture.h"
#include "manager/club/HumanManager.h"
#include "manager/screens/club/NewsScreen.h"
#include "manager/database/Country.h"
#include "manager/database/GameConfig.h"
#include "manager/screens/competitions/LeagueTableFixture.h"
#include "manager/app/program/ScreenFactory.h"
#include "manager/club/PressPool.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/TestCompetition.h"
#include "manager/database/GameDate.h"
#include "manager/database/Team.h"
#include "manager/database/Player.h"
#include "support/SuiteTables.h"

namespace {

constexpr uint32_t kNewsTeam = 301;
constexpr uint16_t kTop = 1003;
constexpr uint16_t kSecond = 1004;

class NewsScreenTest : public WithWorldTables<ScreenFrameFixture> {
protected:
    void SetUp() override
    {
        ScreenFrameFixture::SetUp();
        savedDate = gCurrentDate;
        gCurrentDate = CGameDate(10, 10, 1999);
        team = gTeamTable.FindById(kNewsTeam);
        ASSERT_NE(team, nullptr);
        savedLeague = team->leagueId;
        team->leagueId = kTop;
        // The top league, then a second one of two groups: three tabs.
        auto* top = new CTestCompetition(kTop, "Top");
        top->teams = {static_cast<uint16_t>(kNewsTeam)};
        auto* second = new CTestCompetition(kSecond, "Second");
        second->type.level = 2;
        second->groups = {{1}, {2}};
        registry.Adopt(top);
        registry.Adopt(second);
        career = gRegistry;
        gRegistry = &registry;
        pool = new CPressPool;
        gPressPool = pool;
    }
    void TearDown() override
    {
        delete screen;
        gPressPool = nullptr;
        delete pool;
        gRegistry = career;
        team->leagueId = savedLeague;
        gCurrentDate = savedDate;
        ScreenFrameFixture::TearDown();
    }

    CPressSlot& Slot(uint32_t competition, uint32_t group)
    {
        return pool->slots.items[pool->FindEvent(competition, group, nullptr)];
    }
    // An item of the kind dated `daysAgo` before today.
    void Add(CPressSlot& slot, uint32_t kind, int daysAgo)
    {
        CPressEvent& e = slot.events[slot.count++];
        e.kind = kind;
        e.competition = slot.competition;
        e.date = gCurrentDate;
        e.date.AddDays(-daysAgo);
        e.team1 = kNewsTeam;
        e.team2 = gTeamTable.records[0].id;
        e.player = team->squad.items[0]->id;
        e.a = 2;
        e.b = 1;
    }
    // The screen as the factory builds it; its tab row shows the manager's
    // league group at once.
    CNewsScreen& Open()
    {
        delete screen;
        ScreenCreator create = FindScreenCreator(CNewsScreen::kScreenId);
        EXPECT_NE(create, nullptr);
        screen = static_cast<CNewsScreen*>(create());
        EXPECT_NE(screen, nullptr);
        EXPECT_TRUE(screen->Setup(main, team, 0));
        return *screen;
    }
    // The press items of the enabled rows, as their indices in the slot.
    std::vector<int> Rows(const CPressSlot& slot) const
    {
        std::vector<int> rows;
        for (const CHeadlineButton& b : screen->headlines) {
            if (!b.Enabled())
                break;
            rows.push_back(static_cast<int>(reinterpret_cast<const CPressEvent*>(b.Value()) - slot.events));
        }
        return rows;
    }

    CGameDate savedDate;
    uint32_t savedLeague = 0;
    CTeam* team = nullptr;
    CCompetitionRegistry registry;
    CCompetitionRegistry* career = nullptr;
    CPressPool* pool = nullptr;
    CNewsScreen* screen = nullptr;
};

TEST_F(NewsScreenTest, ItemsOfTheDayOfHeldBackKindsAreSkippedWithoutGaps)
{
    CPressSlot& slot = Slot(kTop, 0);
    Add(slot, kPressTransfer, 0);    // 0: news on its own day
    Add(slot, kPressResult, 0);      // 1: held back today
    Add(slot, kPressInjury, 1);      // 2: yesterday's: news
    Add(slot, kPressInjury, 0);      // 3: held back
    Add(slot, kPressSuspension, 0);  // 4: held back
    Add(slot, kPressHeavyDefeat, 0); // 5: held back
    Add(slot, kPressLoan, 0);        // 6
    Add(slot, kPressResult, -1);     // 7: dated tomorrow: held back
    CNewsScreen& news = Open();
    ASSERT_EQ(news.selector.tabs.size(), 3u);
    EXPECT_TRUE(news.selector.tabs[0]->Checked());
    EXPECT_EQ(Rows(slot), (std::vector<int>{0, 2, 6}));
    for (int b = 0; b < CNewsScreen::kHeadlines; ++b) {
        const CHeadlineButton& row = news.headlines[b];
        EXPECT_EQ(row.CtlId(), 120u + b);
        EXPECT_EQ(row.rect, CRectangulo(22, 199 + 19 * b, 313, 216 + 19 * b)) << b;
        if (b >= 3) {
            EXPECT_FALSE(row.Enabled()) << b;
            EXPECT_STREQ(row.GetText(), "");
        }
    }
    char headline[256];
    CPressPool::Headline(slot.events[2], headline, sizeof headline);
    EXPECT_STREQ(news.headlines[1].GetText(), headline);

    // The next day the items of yesterday are news; tomorrow's is not yet.
    gCurrentDate.NextDay();
    Open();
    EXPECT_EQ(Rows(slot), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(NewsScreenTest, AFullSlotFillsEveryRow)
{
    CPressSlot& slot = Slot(kTop, 0);
    for (uint32_t i = 0; i < kPressSlotEvents; ++i)
        Add(slot, kPressTransfer, 1);
    Open();
    EXPECT_EQ(Rows(slot).size(), static_cast<size_t>(CNewsScreen::kHeadlines));
}

TEST_F(NewsScreenTest, AHeadlineShowsItsArticleAndAnotherTabClearsItAndShowsItsGroup)
{
    CPressSlot& top = Slot(kTop, 0);
    Add(top, kPressTransfer, 1);
    Add(top, kPressLoan, 1);
    CPressSlot& second = Slot(kSecond, 1);
    Add(second, kPressInterest, 1);
    CNewsScreen& news = Open();
    Click(news.headlines[1]);
    EXPECT_EQ(news.articleView.article, &top.events[1]);
    // A second click on the headline shown takes its article away.
    Click(news.headlines[1]);
    EXPECT_EQ(news.articleView.article, nullptr);
    Click(news.headlines[0]);
    EXPECT_EQ(news.articleView.article, &top.events[0]);

    // The third tab is the second league's second group.
    Click(*news.selector.tabs[2]);
    EXPECT_EQ(news.articleView.article, nullptr);
    EXPECT_EQ(Rows(second), (std::vector<int>{0}));
    EXPECT_FALSE(news.headlines[1].Enabled());
    for (const CHeadlineButton& row : news.headlines)
        EXPECT_FALSE(row.Checked());
}

// The tabs stand at the news screen's offset, below the article; the
// manager's own league group opens, and a league of a country the ring
// does not show gets no tab.
TEST_F(NewsScreenTest, TheTabsOpenOnTheManagersGroupAtTheNewsOffset)
{
    gHumanManagers.Resize(1);
    gHumanManagers.entries.items[0].teamId = kNewsTeam;
    auto* foreign = new CTestCompetition(1000, "Elsewhere");
    foreign->type.country = 22;
    registry.Adopt(foreign);
    static_cast<CTestCompetition*>(registry.Find(kTop))->teams = {1};
    static_cast<CTestCompetition*>(registry.Find(kSecond))->groups = {{1}, {static_cast<uint16_t>(kNewsTeam)}};
    team->leagueId = kSecond;
    CPressSlot& own = Slot(kSecond, 1);
    Add(own, kPressTransfer, 1);
    CNewsScreen& news = Open();
    ASSERT_EQ(news.selector.tabs.size(), 3u);
    EXPECT_EQ(news.selector.tabs[0]->rect, CRectangulo(415, 423, 436, 445));
    EXPECT_EQ(news.selector.bigFlag.rect, CRectangulo(411, 455, 481, 522));
    EXPECT_TRUE(news.selector.tabs[2]->Checked());
    EXPECT_EQ(Rows(own), (std::vector<int>{0}));
}

// A result's article beside the two badges: every line starts at the text's
// left edge (x 78), the short last one as well.
TEST_F(NewsScreenTest, TheArticlesLinesStartAtTheLeftEdge)
{
    CPressSlot& slot = Slot(kTop, 0);
    Add(slot, kPressResult, 1);
    CNewsScreen& news = Open();
    Click(news.headlines[0]);
    ASSERT_EQ(news.articleView.article, &slot.events[0]);
    char text[2048];
    ASSERT_TRUE(CPressPool::WriteArticle(slot.events[0], text, sizeof text));
    const std::vector<std::string> lines = BreakArticleLines(text);
    ASSERT_GE(lines.size(), 2u);
    ASSERT_LT(lines.back().size(), 40u) << "the last line fills its box: centred or not, it would start left";
    CPxlDrawContext ctx;
    PaintAlone(news.articleView, ctx);
    // The badges the paint loaded go with this test's display.
    for (uint32_t id : {slot.events[0].team1, slot.events[0].team2})
        gTeamTable.FindById(id)->FreeBadges();
    // Right of the badges, the first black pixel of each line's band.
    for (size_t k = 0; k < lines.size(); ++k) {
        const int top = 60 + 15 * static_cast<int>(k);
        int first = -1;
        for (int x = 76; x < 330 && first < 0; ++x)
            for (int y = top; y < top + 15 && first < 0; ++y)
                if (PixelAt(ctx, x, y) == 0)
                    first = x;
        EXPECT_GE(first, 78) << lines[k];
        EXPECT_LE(first, 81) << lines[k];
    }
}

// Whoever's turn it is, the tabs open on the first human manager's league
// group: the second manager's NEWS shows the first one's group.
TEST_F(NewsScreenTest, TheTabsOpenOnTheFirstHumanManagersGroup)
{
    static_cast<CTestCompetition*>(registry.Find(kTop))->teams = {1, static_cast<uint16_t>(kNewsTeam)};
    static_cast<CTestCompetition*>(registry.Find(kSecond))->groups = {{2}, {3}};
    CTeam* first = gTeamTable.FindById(3);
    ASSERT_NE(first, nullptr);
    const uint32_t firstLeague = first->leagueId;
    first->leagueId = kSecond;
    gHumanManagers.Resize(2);
    gHumanManagers.entries.items[0].teamId = 3;
    gHumanManagers.entries.items[1].teamId = kNewsTeam;
    CPressSlot& own = Slot(kSecond, 1);
    Add(own, kPressTransfer, 1);
    CNewsScreen& news = Open();
    first->leagueId = firstLeague;
    ASSERT_EQ(news.selector.tabs.size(), 3u);
    EXPECT_FALSE(news.selector.tabs[0]->Checked());
    EXPECT_TRUE(news.selector.tabs[2]->Checked());
    EXPECT_EQ(Rows(own), (std::vector<int>{0}));
}

// The news screen of a career in the five countries: the big flag and name
// of the manager's country, the five country buttons, a ball tab with both
// its pictures and a name for each league group; another country's button
// and one of its tabs show that league group's press items.
class NewsCareer : public LeagueTableFixture {
protected:
    void TearDown() override
    {
        delete news;
        news = nullptr;
        LeagueTableFixture::TearDown();
    }
    CNewsScreen& OpenNews(uint32_t club)
    {
        ScreenCreator create = FindScreenCreator(CNewsScreen::kScreenId);
        EXPECT_NE(create, nullptr);
        news = static_cast<CNewsScreen*>(create());
        EXPECT_TRUE(news->Setup(main, gTeamTable.FindById(club), 0));
        return *news;
    }
    // The groups the country's leagues have, as many as the tabs hold.
    static size_t GroupsOf(uint16_t country)
    {
        size_t n = 0;
        const CLista<uint32_t> leagues = NationalLeagues(country);
        for (int i = 0; i < leagues.count; ++i)
            n += static_cast<size_t>(gRegistry->Find(leagues.items[i])->GetGroupCount());
        return std::min<size_t>(n, CCountrySelector::kTabs);
    }
    static void ExpectWholeTabs(const CNewsScreen& screen, uint16_t country)
    {
        ASSERT_EQ(screen.selector.tabs.size(), GroupsOf(country)) << country;
        for (size_t i = 0; i < screen.selector.tabs.size(); ++i) {
            CIconButton& tab = *screen.selector.tabs[i];
            EXPECT_TRUE(tab.Created()) << i;
            for (int row : {0, 2}) {
                CPxlSurface* picture = tab.Image(row);
                EXPECT_TRUE(picture && picture->Created() && picture->Width() > 1) << i << " row " << row;
                EXPECT_NE(tab.ImageMask(row), nullptr) << i << " row " << row;
            }
            EXPECT_STRNE(screen.selector.labels[i].GetText(), "") << i;
        }
    }

    CNewsScreen* news = nullptr;
};

TEST_F(NewsCareer, TheFlagRingAndEachLeagueGroupsTabLeadToThatGroupsPress)
{
    ASSERT_TRUE(run.Start(7, 1, [] { optFullLeagues = 1; }));
    ASSERT_NE(gPressPool, nullptr);
    const uint16_t home = gTeamTable.FindById(1)->country;
    // A press item of an Italian league group's club, filed as the game files it.
    const CLista<uint32_t> italian = NationalLeagues(36);
    ASSERT_GT(italian.count, 0);
    const uint32_t leagueId = italian.items[italian.count - 1];
    CCompetition* league = gRegistry->Find(leagueId);
    const int group = league->GetGroupCount() - 1;
    uint16_t club = 0;
    for (int i = 0; i < league->GetTeamCount() && !club; ++i)
        if (league->FindTeamGroup(league->GetTeam(i)) == group)
            club = league->GetTeam(i);
    ASSERT_NE(club, 0);
    gPressPool->AddEvent(leagueId, 4, club, 0, 0, 0.0f, 0, 0);
    uint32_t filed = 0;
    gPressPool->FindEvent(leagueId, static_cast<uint32_t>(group), &filed);
    ASSERT_EQ(filed, 1u);

    CNewsScreen& screen = OpenNews(1);
    CCountrySelector& selector = screen.selector;
    EXPECT_STREQ(selector.caption.GetText(), gCountryTable.GetName(home));
    EXPECT_TRUE(selector.bigFlag.Created());
    CPxlSurface* flag = selector.bigFlag.Image(0);
    EXPECT_TRUE(flag && flag->Created() && flag->Width() > 1);
    std::vector<uint32_t> ring;
    for (const CCountryFlagButton* f : selector.flags) {
        EXPECT_TRUE(f->Created());
        EXPECT_TRUE(f->flag.Created());
        EXPECT_EQ(f->Checked(), f->Value() == home);
        ring.push_back(static_cast<uint32_t>(f->Value()));
    }
    EXPECT_EQ(ring, (std::vector<uint32_t>{2, 36, 22, 30, 24}));
    ExpectWholeTabs(screen, home);

    Click(*selector.flags[1]);
    EXPECT_STREQ(selector.caption.GetText(), gCountryTable.GetName(36));
    ExpectWholeTabs(screen, 36);
    CIconButton* tab = nullptr;
    for (CIconButton* t : selector.tabs)
        if (t->Value() == ((static_cast<uintptr_t>(leagueId) << 16) | static_cast<uint32_t>(group)))
            tab = t;
    ASSERT_NE(tab, nullptr);
    Click(*tab);
    EXPECT_TRUE(tab->Checked());
    const CPressEvent* shown = reinterpret_cast<const CPressEvent*>(screen.headlines[0].Value());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->team1, club);
    EXPECT_TRUE(screen.headlines[0].Enabled());
    EXPECT_FALSE(screen.headlines[1].Enabled());
    char headline[256];
    CPressPool::Headline(*shown, headline, sizeof headline);
    EXPECT_STREQ(screen.headlines[0].GetText(), headline);
}

TEST(NewsArticleLines, BreakAtTheLastSpaceWithinEach43Characters)
{
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const std::string w42(42, 'a');
    const Case cases[] = {
        {w42, {w42}},
        // The 43rd character is a space: the first line is the 42 before it.
        {w42 + " bb", {w42, "bb"}},
        {"aaaa bbbb " + std::string(40, 'c'), {"aaaa bbbb", std::string(40, 'c')}},
        {"one two three four five six seven eight nine ten eleven",
         {"one two three four five six seven eight", "nine ten eleven"}},
        // A word longer than a line is cut at 42.
        {std::string(50, 'x'), {std::string(42, 'x'), std::string(8, 'x')}},
        {"", {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BreakArticleLines(c.text.c_str()), c.lines) << c.text;
}

} // namespace
