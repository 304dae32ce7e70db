// The results screen (920) over a headless career of the sample world: the
// selector's labels and list panel, the views it shows and its way to the
// scorers screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "manager/app/frame/CompetitionScreen.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/database/GameDate.h"
#include "manager/screens/competitions/SeasonScreensFixture.h"
#include "manager/screens/competitions/cups/CupRoundScreen.h"
#include "manager/screens/competitions/results/ResultsScreen.h"
#include "manager/screens/competitions/scorers/ScorersScreen.h"
#include "pxlkit/graphics2d/Surface.h"

namespace {

constexpr uint32_t kSerieA = 1007, kSerieC1 = 1009;

// The competitions' own views are other screens' work: a stand-in that
// shows nothing and remembers what it was asked to show.
class StandInView : public CCompetitionScreen {
public:
    ~StandInView() override { CloseShownGroup(); }
    bool Show(CPxlDialog* parent, CCompetition* shown, uint16_t group, uint16_t) override
    {
        SetShownIn(parent, group);
        competition = shown;
        return true;
    }
    CCompetition* GetCompetition() override { return competition; }

    CCompetition* competition = nullptr;
};

CCompetitionScreen* MakeStandIn(CCompetition&, uint32_t) { return new StandInView; }

class Results : public SeasonScreensFixture<CResultsScreen> {
protected:
    void StartWithViews()
    {
        StartFull();
        for (int i = 0; i < gRegistry->Count(); ++i) {
            const uint32_t id = gRegistry->GetAt(static_cast<uint32_t>(i))->GetId();
            SetCompetitionScreenCreator(id, &MakeStandIn);
            withViews.push_back(id);
        }
    }
    void TearDown() override
    {
        SeasonScreensFixture<CResultsScreen>::TearDown();
        for (uint32_t id : withViews)
            SetCompetitionScreenCreator(id, nullptr);
    }
    // The country's flag pressed; false when the row has none.
    static bool PressFlag(CResultsScreen& s, uint16_t country)
    {
        for (CCountryFlagButton* f : s.selector.flags)
            if (f->Value() == country) {
                s.CallMap(kNcClick, *f);
                return true;
            }
        return false;
    }
    static uint32_t Shown(const CResultsScreen& s)
    {
        auto* v = dynamic_cast<StandInView*>(s.view);
        return v && v->competition ? v->competition->GetId() : 0;
    }

    std::vector<uint32_t> withViews;
};

TEST_F(Results, TabLabels)
{
    StartFull();
    struct Case {
        uint32_t league;
        int group;
        const char* label;
    } cases[] = {
        {kSerieC1, 0, "C1-A"}, {kSerieC1, 1, "C1-B"}, {1004, 0, "1ST"}, {1006, 0, "3ND"}, {1012, 0, "BUND. 1"},
    };
    for (const Case& c : cases) {
        char text[500];
        ResultsTabLabel(*gRegistry->Find(c.league), c.group, text, sizeof text);
        EXPECT_STREQ(text, c.label) << c.league;
    }
}

TEST(ResultsLayout, FiveListEntriesMakeA46PixelPanelWithTwoInTheFirstColumn)
{
    const CRectangulo panel = CResultsScreen::ListPanelRect(5);
    EXPECT_EQ(panel.bottom - panel.top, 46);
    EXPECT_EQ(panel.right - panel.left, 172);
    EXPECT_EQ(CResultsScreen::ListEntryRect(1, 5).left, 4);
    EXPECT_EQ(CResultsScreen::ListEntryRect(1, 5).top, 15);
    EXPECT_EQ(CResultsScreen::ListEntryRect(2, 5).left, 84);
    EXPECT_EQ(CResultsScreen::ListEntryRect(2, 5).top, 3);
    EXPECT_EQ(CResultsScreen::ListEntryRect(4, 5).top, 27);
}

// The leagues' menus are balls, the club's country's four English leagues;
// the list holds only the cups whose round or final views are built; the
// club's league shows at once.
TEST_F(Results, OnlyCompetitionsWithViewsAreOffered)
{
    StartFull();
    CResultsScreen& s = OpenScreen(CResultsScreen::kScreenId);
    EXPECT_EQ(s.selector.flags.size(), 5u);
    std::vector<uint32_t> balls;
    for (CIconButton* t : s.selector.tabs)
        balls.push_back(static_cast<uint32_t>(t->Value() >> 16));
    std::sort(balls.begin(), balls.end());
    EXPECT_EQ(balls, (std::vector<uint32_t>{1003, 1004, 1005, 1006}));
    const std::vector<uint32_t> built = {3000, 3001, 3002, 3003, 3004, 3005, 4000, 4001, 4002,
                                         4003, 4004, 5000, 5001, 5002, 5003, 6001, 6005};
    for (CPxlButtonControl* e : s.listEntries) {
        const auto competition = static_cast<uint32_t>(e->Value() >> 16);
        EXPECT_NE(std::find(built.begin(), built.end(), competition), built.end()) << competition;
    }
    ASSERT_NE(s.view, nullptr);
    EXPECT_EQ(s.view->GetCompetition()->GetId(), run.HumanTeam()->leagueId);
}

// The knock-out brackets' connector lines (the picture the bracket views
// lay under the selector) keep off every country's league labels: no pale
// line pixel right of the cells inside a label's ink.
TEST_F(Results, TheBracketsLinesKeepOffTheLeagueLabels)
{
    StartFull();
    CResultsScreen& s = OpenScreen(CResultsScreen::kScreenId);
    CPxlSurface bracket;
    ASSERT_TRUE(bracket.Create(kCupBracketBackground, 0, kNoColorKey, 32));
    constexpr int kFrameTop = 52, kCellsRight = 484;
    std::vector<uint16_t> countries;
    for (CCountryFlagButton* f : s.selector.flags)
        countries.push_back(static_cast<uint16_t>(f->Value()));
    ASSERT_EQ(countries.size(), 5u);
    int labels = 0;
    for (uint16_t country : countries) {
        ASSERT_TRUE(PressFlag(s, country));
        for (CPxlStaticControl& label : s.selector.labels) {
            if (!label.Created() || !*label.GetText())
                continue;
            ++labels;
            // Right-aligned: the ink ends at the box's right; a pixel more
            // round it for the text's shadow.
            const CRectangulo box = label.AbsRect();
            const int width = static_cast<int>(label.TextWidth(label.GetText()));
            const int inkLeft = std::max(kCellsRight, static_cast<int>(box.right) - width - 1);
            int crossed = 0;
            for (int y = box.top - 1; y <= box.bottom; ++y)
                for (int x = inkLeft; x <= box.right; ++x)
                    crossed += ((bracket.GetPixel(x, y - kFrameTop) >> 8) & 0xFF) > 0x90;
            EXPECT_EQ(crossed, 0) << country << " " << label.GetText() << " from x " << inkLeft;
        }
    }
    EXPECT_GE(labels, 15);
}

TEST_F(Results, ANationalLeagueShowsBeforeItsFirstMatchdayAndACupNotStartedSaysSo)
{
    StartWithViews();
    CResultsScreen& s = OpenScreen(CResultsScreen::kScreenId);
    ASSERT_FALSE(s.selector.flags.empty());
    EXPECT_EQ(Shown(s), run.HumanTeam()->leagueId); // the club's league, before its first matchday
    ASSERT_FALSE(s.selector.tabs.empty());
    EXPECT_TRUE(gRegistry->Find(static_cast<uint32_t>(s.selector.tabs[0]->Value() >> 16))->IsBeforeStart(&gCurrentDate));

    // A cup of the list that has not started: the message, and the view stays.
    CPxlButtonControl* cup = nullptr;
    for (CPxlButtonControl* e : s.listEntries) {
        CCompetition* c = gRegistry->Find(static_cast<uint32_t>(e->Value() >> 16));
        if (c->IsBeforeStart(&gCurrentDate) && c->GetTypeRecord()->isLeague == 0)
            cup = e;
    }
    ASSERT_NE(cup, nullptr);
    s.CallMap(kNcClick, s.listButton);
    ASSERT_TRUE(s.listPanel.Created());
    CCompetitionScreen* before = s.view;
    std::string message;
    RunScriptOver(s,
                  {[&](CPxlWindow& box) {
                      message = box.GetText();
                      box.EndModal(1);
                  }},
                  [&] {
                      s.CallMap(kNcClick, *cup);
                      return 0u;
                  });
    EXPECT_EQ(message, "VALDORIA FOOTBALL"); // the box of "This championship hasn't started"
    EXPECT_EQ(s.view, before);
    EXPECT_FALSE(s.listPanel.Created());
}

TEST_F(Results, ScorersTakesTheCheckedLeagueAndTheScorersScreenShowsIt)
{
    StartWithViews();
    CResultsScreen& s = OpenScreen(CResultsScreen::kScreenId);
    // Italy's flag, then its top league.
    ASSERT_TRUE(PressFlag(s, 36));
    ASSERT_FALSE(s.selector.tabs.empty());
    EXPECT_EQ(s.selector.tabs[0]->Value() >> 16, kSerieA);
    EXPECT_EQ(Shown(s), kSerieA);
    EXPECT_EQ(std::string(s.selector.labels[3].GetText()), "C1-B");
    CIconButton* checked = nullptr;
    for (CIconButton* t : s.selector.tabs)
        if (t->Checked())
            checked = t;
    ASSERT_NE(checked, nullptr);
    const uint32_t data = static_cast<uint32_t>(checked->Value());

    CPxlButtonControl scorersEntry;
    scorersEntry.Create(&s, CRectangulo(0, 0, 1, 1), "", 0, CResultsScreen::kScorersId, CColor(0u), CColor(0u));
    EXPECT_EQ(RunScript(s, {[&](CPxlWindow&) { s.CallMap(kNcClick, scorersEntry); }}), CResultsScreen::kScorersId);
    EXPECT_EQ(s.nextScreenParam, data);

    std::unique_ptr<CManagerScreen> next(FindScreenCreator(938)());
    ASSERT_TRUE(next->Setup(main, run.HumanTeam(), s.nextScreenParam));
    auto& scorers = dynamic_cast<CScorersScreen&>(*next);
    EXPECT_EQ(scorers.competitionId, data >> 16);
    EXPECT_EQ(scorers.group, data & 0xFFFF);
}

TEST_F(Results, WithNoTabCheckedScorersStays)
{
    StartWithViews();
    CResultsScreen& s = OpenScreen(CResultsScreen::kScreenId);
    for (CIconButton* t : s.selector.tabs)
        t->SetCheck(false);
    CPxlButtonControl scorersEntry;
    scorersEntry.Create(&s, CRectangulo(0, 0, 1, 1), "", 0, CResultsScreen::kScorersId, CColor(0u), CColor(0u));
    s.nextScreenParam = 7;
    s.CallMap(kNcClick, scorersEntry);
    EXPECT_EQ(s.nextScreenParam, 7u);
}

} // namespace

namespace {

// After its day the English Supercup's entry of the cups' list shows its
// final in the screen.
TEST_F(Results, TheCupsListShowsTheEnglishSupercupsFinal)
{
    ASSERT_TRUE(run.Start(7, 301));
    while (gCurrentDate < CGameDate(2, 8, 1999))
        run.RunDay();
    CResultsScreen& s = OpenScreen(CResultsScreen::kScreenId);
    CPxlButtonControl* supercup = nullptr;
    for (CPxlButtonControl* e : s.listEntries)
        if (e->Value() >> 16 == 4001)
            supercup = e;
    ASSERT_NE(supercup, nullptr);
    s.CallMap(kNcClick, s.listButton);
    s.CallMap(kNcClick, *supercup);
    ASSERT_NE(s.view, nullptr);
    EXPECT_EQ(s.view->GetCompetition(), gRegistry->Find(4001));
}

// England's flag, then from the cups' list a national cup: its name in the
// caption over the tall trophy; then a European club cup: its name in the
// caption under the short one, the other emptied.
TEST_F(Results, ACupsEntryNamesItsTrophyInItsCaption)
{
    ASSERT_TRUE(run.Start(7, 301));
    const auto started = [](uint32_t id) { return !gRegistry->Find(id)->IsBeforeStart(&gCurrentDate); };
    uint32_t european = 0;
    while (european == 0 || !started(4001)) {
        run.RunDay();
        for (uint32_t id : {5000u, 5001u, 5002u})
            if (european == 0 && started(id))
                european = id;
    }
    CResultsScreen& s = OpenScreen(CResultsScreen::kScreenId);
    ASSERT_TRUE(PressFlag(s, 30));

    const auto choose = [&](uint32_t id) {
        s.CallMap(kNcClick, s.listButton);
        for (CPxlButtonControl* e : s.listEntries)
            if (e->Value() >> 16 == id) {
                const std::string name = e->GetText();
                s.CallMap(kNcClick, *e);
                return name;
            }
        ADD_FAILURE() << id << " is not in the list";
        return std::string();
    };
    const std::string supercup = choose(4001);
    EXPECT_FALSE(supercup.empty());
    ASSERT_TRUE(s.upperCaption.Created());
    EXPECT_EQ(s.upperCaption.GetText(), supercup);
    EXPECT_TRUE(!s.lowerCaption.Created() || std::string(s.lowerCaption.GetText()).empty());

    const std::string cup = choose(european);
    EXPECT_FALSE(cup.empty());
    ASSERT_TRUE(s.lowerCaption.Created());
    EXPECT_EQ(s.lowerCaption.GetText(), cup);
    EXPECT_EQ(s.upperCaption.GetText(), std::string());

    // The Valdoria Cup's entry and caption read its name whole.
    EXPECT_EQ(choose(kValdoriaCupId), "Valdoria Cup");
    EXPECT_EQ(s.lowerCaption.GetText(), std::string("Valdoria Cup"));
}

} // namespace
