// The leagues' menus on the results screen (920) over a headless career of
// the sample world with the full national leagues: the balls of every
// country's leagues, the week and round menus as the season is played, the
// play-off view of the leagues that have one, and what releasing a menu
// leaves of the screen's control groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "manager/app/ShellFixture.h"
#include "manager/competitions/england_italy/EnglishDivision.h"
#include "manager/competitions/england_italy/EnglishLeagueBase.h"
#include "manager/competitions/england_italy/SerieC1.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/europe_special/VirtualLeague.h"
#include "manager/competitions/spain_france_germany/spain/SegundaDivisionB.h"
#include "manager/database/GameDate.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/SeasonScreensFixture.h"
#include "manager/screens/competitions/cups/PlayOffScreens.h"
#include "manager/screens/competitions/leagues/LeagueIds.h"
#include "manager/screens/competitions/leagues/LeagueMenus.h"
#include "manager/screens/competitions/results/ResultsScreen.h"

namespace {

constexpr uint16_t kClub = 316; // a Premier League club
constexpr uint16_t kEngland = 30, kSpain = 22, kItaly = 36, kFrance = 24;

std::string DateText(const CGameDate& d)
{
    return std::to_string(d.day) + "/" + std::to_string(d.month) + "/" + std::to_string(d.year);
}

class LeagueMenus : public SeasonScreensFixture<CResultsScreen> {
protected:
    void StartEnglish() { StartFull(kClub); }

    // The country's flag, then the ball of the league's group, as a player clicks them.
    static CCompetitionScreen* Pick(CResultsScreen& s, uint16_t country, uint32_t league, uint32_t group = 0)
    {
        for (CCountryFlagButton* f : s.selector.flags)
            if (f->Value() == country)
                s.CallMap(kNcClick, *f);
        for (CIconButton* t : s.selector.tabs)
            if (static_cast<uint32_t>(t->Value()) == ((league << 16) | group)) {
                s.CallMap(kNcClick, *t);
                return s.view;
            }
        ADD_FAILURE() << "no ball for " << league << " group " << group;
        return nullptr;
    }
    static CWeekMenuScreen& Week(CCompetitionScreen* v)
    {
        auto* m = dynamic_cast<CWeekMenuScreen*>(v);
        EXPECT_NE(m, nullptr);
        return *m;
    }
    static CRoundMenuScreen& Round(CCompetitionScreen* v)
    {
        auto* m = dynamic_cast<CRoundMenuScreen*>(v);
        EXPECT_NE(m, nullptr);
        return *m;
    }
    // How many of the panel's lines show a score.
    static int Scores(const CMatchdayResults& r)
    {
        int n = 0;
        for (int i = 0; i < r.count; ++i)
            n += r.lines[i].LineTexts()[2].text[0] != 0 ? 1 : 0;
        return n;
    }
    static void ClickNext(CSelectorBar& bar) { bar.CallMap(kNcClick, bar.right); }
    static void ClickPrevious(CSelectorBar& bar) { bar.CallMap(kNcClick, bar.left); }
    static void ClickView(CLeagueMenuScreen& m) { m.viewPanel.CallMap(kNcClick, m.viewPanel.viewButton); }
    static CEnglishLeagueBase* English(uint32_t id) { return dynamic_cast<CEnglishLeagueBase*>(gRegistry->Find(id)); }
    static CRoundRobinLeague* RoundLeague(uint32_t id)
    {
        return dynamic_cast<CRoundRobinLeague*>(gRegistry->Find(id));
    }
};

// From the manager menu's FOLLOW-UP, RESULTS opens on the club's Premier
// League: week 1 of 7/8/1999 without scores; the right arrow steps to the
// next week's matches; the club's line stands out.
TEST_F(LeagueMenus, ResultsFromTheMenuOpensTheClubsLeagueOnItsFirstWeek)
{
    StartEnglish();
    CEnglishLeagueBase* premier = English(kPremier);
    ASSERT_NE(premier, nullptr);
    ASSERT_TRUE(premier->TakesPart(kClub));
    bool checked = false;
    script::UnplugAll(); // the real screens, not the career's scripted ones
    EXPECT_TRUE(FromTheMenu<CResultsScreen>(run.HumanTeam(), 3, [&](CResultsScreen& s) {
        checked = true;
        ASSERT_FALSE(s.selector.tabs.empty());
        CWeekMenuScreen& m = Week(s.view);
        EXPECT_EQ(m.GetCompetition(), premier);
        EXPECT_EQ(m.GetWeek(), 1u);
        EXPECT_STREQ(m.selector.value.GetText(), "7/8/1999");
        EXPECT_STREQ(m.selector.title.GetText(), "PREMIER LEAGUE");
        EXPECT_TRUE(m.selector.emblem.Created());
        EXPECT_FALSE(m.selector.left.Enabled());
        EXPECT_EQ(m.results.count, 10);
        EXPECT_EQ(Scores(m.results), 0);
        EXPECT_FALSE(m.viewPanel.Created()); // no play-offs in the Premier League

        // The club's line: its name in yellow, its opponent's in (38, 32, 90).
        int own = 0;
        for (int i = 0; i < m.results.count; ++i) {
            const CMatchRecord& match = *m.results.matches[i];
            if (match.homeTeam != kClub && match.awayTeam != kClub)
                continue;
            ++own;
            const bool home = match.homeTeam == kClub;
            const CResultLine::Texts t = m.results.lines[i].LineTexts();
            EXPECT_EQ(t[home ? 0 : 1].colour, CColor(255, 255, 85));
            EXPECT_EQ(t[home ? 1 : 0].colour, CColor(38, 32, 90));
        }
        EXPECT_EQ(own, 1);
        EXPECT_EQ(m.results.colours.colours[7], CColor(60, 60, 100));

        ClickNext(m.selector);
        EXPECT_EQ(m.GetWeek(), 2u);
        const CGameDate second = premier->GetMatchdayDate(1);
        EXPECT_EQ(m.selector.value.GetText(), DateText(second));
        ASSERT_GT(m.results.count, 0);
        for (int i = 0; i < m.results.count; ++i)
            EXPECT_EQ(m.results.matches[i]->homeTeam,
                      premier->matches.items[m.results.matches[i] - premier->matches.items].homeTeam);
        for (int i = 0; i < m.results.count; ++i)
            EXPECT_TRUE(premier->matchDates.items[m.results.matches[i] - premier->matches.items] == second);
        EXPECT_TRUE(m.selector.left.Enabled());
        ClickPrevious(m.selector);
        EXPECT_STREQ(m.selector.value.GetText(), "7/8/1999");
    }));
    EXPECT_TRUE(checked);
}

// The week dates: 0 and 1 both give the first week, the last the season's
// last match day.
TEST_F(LeagueMenus, WeekDatesAndTheWeekShownAgainChangesNothing)
{
    StartEnglish();
    CResultsScreen& s = OpenScreen(CResultsScreen::kScreenId);
    CWeekMenuScreen& m = Week(s.view);
    EXPECT_EQ(DateText(m.GetWeekDate(0)), "7/8/1999");
    EXPECT_EQ(DateText(m.GetWeekDate(1)), "7/8/1999");
    const uint32_t weeks = static_cast<uint32_t>(English(kPremier)->GetMatchdayCount());
    EXPECT_EQ(DateText(m.GetWeekDate(weeks)), "14/5/2000");
    EXPECT_EQ(m.selector.last, weeks);
    // The week shown again: the panel is not filled anew.
    CResultLine* lines = m.results.lines;
    m.results.matches[0] = nullptr;
    m.SetWeek(1);
    EXPECT_EQ(m.results.lines, lines);
    EXPECT_EQ(m.results.matches[0], nullptr);
}

// Every country's leagues are offered as balls; the round menus open with
// their lines: Primera 10, Segunda 11, the Segunda B's groups 10, Serie A 9,
// Serie B 10, the Serie C1 groups 9, Division 1 9 and Division 2 10.
TEST_F(LeagueMenus, EveryLeagueOpensFromItsBallWithItsLines)
{
    StartEnglish();
    CResultsScreen& s = OpenScreen(CResultsScreen::kScreenId);
    struct Case {
        uint16_t country;
        uint32_t league, group;
        int lines;
        const char* title;
    } cases[] = {
        {kSpain, kPrimera, 0, 10, "PRIMERA DIVISION"},     {kSpain, kSegunda, 0, 11, "SEGUNDA DIVISI\xD3N"},
        {kSpain, kSegundaB, 2, 10, "SEGUNDA DIVISI\xD3N B"}, {kItaly, kSerieA, 0, 9, "SERIE A"},
        {kItaly, kSerieB, 0, 10, "SERIE B"},               {kItaly, kSerieC1, 1, 9, "Serie C1-B"},
        {kFrance, kDivision1, 0, 9, "DIVISION 1"},         {kFrance, kDivision2, 0, 10, "DIVISION 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.league);
        CRoundMenuScreen& m = Round(Pick(s, c.country, c.league, c.group));
        EXPECT_EQ(m.results.count, c.lines);
        EXPECT_STREQ(m.selector.title.GetText(), c.title);
        // Before any match: round 1, no score.
        EXPECT_EQ(m.GetRound(), 1u);
        EXPECT_STREQ(m.selector.value.GetText(), "1");
        EXPECT_EQ(Scores(m.results), 0);
        // Every line holds a match of the league's (or group's) first round.
        CRoundRobinLeague* league = m.League();
        ASSERT_NE(league, nullptr);
        for (int i = 0; i < m.results.count; ++i)
            EXPECT_EQ(m.results.matches[i], league->Match(0, i));
        EXPECT_EQ(m.selector.last, static_cast<uint32_t>(league->MatchdayCount()));
    }
    // The Segunda B ball of group 3 shows group 3's clubs; an index past the
    // groups makes the last group's menu.
    CRoundMenuScreen& groupC = Round(Pick(s, kSpain, kSegundaB, 2));
    auto* segundaB = dynamic_cast<CSegundaDivisionB*>(gRegistry->Find(kSegundaB));
    ASSERT_NE(segundaB, nullptr);
    EXPECT_TRUE(segundaB->Group(2).TakesPart(groupC.results.matches[0]->homeTeam));
    CCompetitionScreen* past = segundaB->CreateScreen(9);
    ASSERT_NE(dynamic_cast<CRoundMenuScreen*>(past), nullptr);
    EXPECT_EQ(dynamic_cast<CRoundMenuScreen*>(past)->leagueGroup, 3);
    CCompetitionScreen::Release(past);
}

// A virtual league of 8 clubs: the results screen shows its menu at once,
// with 4 lines.
TEST_F(LeagueMenus, AVirtualLeagueOfEightClubsShowsFourLines)
{
    StartEnglish();
    auto* league = new CVirtualLeague;
    std::vector<uint16_t> clubs;
    for (int i = 0; i < 8; ++i)
        clubs.push_back(RoundLeague(kDivision1)->teams.items[i]);
    ASSERT_TRUE(league->SetTeams(8, clubs.data(), 0));
    ASSERT_TRUE(league->SwapIn());
    gRegistry->Adopt(league);
    CResultsScreen& s = OpenScreen(CResultsScreen::kScreenId);
    CRoundMenuScreen& m = Round(s.view);
    EXPECT_EQ(m.GetCompetition(), league);
    EXPECT_EQ(m.results.count, 4);
    EXPECT_STREQ(m.selector.title.GetText(), "VIRTUAL COMPETITION");
    EXPECT_EQ(m.GetRound(), 1u);
}

// The season played day by day. Serie A opens on its last complete round
// while the next is under way. The play-off leagues' view button is disabled
// until their play-offs exist; then it shows the play-off view in the next
// control group and comes back to the league view on the last complete week
// or round, not the one shown before. At the end every menu opens on its last
// week or round with every score; a round with one match unplayed shows none.
TEST_F(LeagueMenus, TheSeasonPlayedThroughTheMenusAndTheirPlayOffViews)
{
    StartEnglish();
    CResultsScreen* s = &OpenScreen(CResultsScreen::kScreenId);
    auto* first = dynamic_cast<CFirstDivision*>(gRegistry->Find(kFirst));
    auto* second = dynamic_cast<CSecondDivision*>(gRegistry->Find(kSecond));
    auto* third = dynamic_cast<CThirdDivision*>(gRegistry->Find(kThird));
    auto* segundaB = dynamic_cast<CSegundaDivisionB*>(gRegistry->Find(kSegundaB));
    auto* serieC1 = dynamic_cast<CSerieC1*>(gRegistry->Find(kSerieC1));
    CRoundRobinLeague* serieA = RoundLeague(kSerieA);
    ASSERT_TRUE(first && second && third && segundaB && serieC1 && serieA);

    // Before the play-offs: disabled, and a click changes nothing.
    for (uint32_t id : {kFirst, kSecond, kThird}) {
        CWeekMenuScreen& m = Week(Pick(*s, kEngland, id));
        EXPECT_STREQ(m.viewPanel.viewButton.GetText(), "Play-Offs");
        EXPECT_EQ(m.viewPanel.rect.left, 482);
        EXPECT_EQ(m.viewPanel.rect.top, 517);
        EXPECT_FALSE(m.viewPanel.viewButton.Enabled()) << id;
        Click(m.viewPanel.viewButton);
        EXPECT_EQ(m.playOffView, 0u);
        EXPECT_TRUE(m.selector.Created());
    }
    EXPECT_FALSE(Round(Pick(*s, kSpain, kSegundaB, 1)).viewPanel.viewButton.Enabled());
    EXPECT_STREQ(Round(s->view).viewPanel.viewButton.GetText(), "Play-offs");
    EXPECT_FALSE(Round(Pick(*s, kItaly, kSerieC1, 0)).viewPanel.viewButton.Enabled());

    struct PlayOffCase {
        uint16_t country;
        uint32_t league, group;
        std::function<bool()> exists;
        const char* caption;
        bool keepsLogo;
        bool seen = false;
    } playOffs[] = {
        {kEngland, kFirst, 0, [&] { return first->GetPlayOffStage() > 0; }, "LEAGUE", true},
        {kEngland, kSecond, 0, [&] { return second->GetPlayOffStage() > 0; }, "League", false},
        {kEngland, kThird, 0, [&] { return third->GetPlayOffStage() > 0; }, "LEAGUE", false},
        {kSpain, kSegundaB, 0, [&] { return segundaB->playoffsDrawn != 0; }, "League Results", false},
        {kItaly, kSerieC1, 1, [&] { return serieC1->Group(1)->GetPlayOffStage() > 0; }, "LEAGUE", false},
    };
    bool sawSerieA = false;
    for (int day = 0; day < 420; ++day) {
        if (!sawSerieA && serieA->GetLastCompleteMatchday() == 2) {
            sawSerieA = true;
            CRoundMenuScreen& m = Round(Pick(*s, kItaly, kSerieA));
            EXPECT_EQ(m.GetRound(), 3u);
            EXPECT_EQ(Scores(m.results), 9);
            ClickNext(m.selector);
            EXPECT_EQ(Scores(m.results), 0);
        }
        for (PlayOffCase& c : playOffs) {
            if (c.seen || !c.exists())
                continue;
            c.seen = true;
            SCOPED_TRACE(c.league);
            CLeagueMenuScreen* menu = dynamic_cast<CLeagueMenuScreen*>(Pick(*s, c.country, c.league, c.group));
            ASSERT_NE(menu, nullptr);
            EXPECT_TRUE(menu->viewPanel.viewButton.Enabled());
            auto* week = dynamic_cast<CWeekMenuScreen*>(menu);
            auto* round = dynamic_cast<CRoundMenuScreen*>(menu);
            CSelectorBar& bar = week ? static_cast<CSelectorBar&>(week->selector) : round->selector;
            CPictureWindow& logo = week ? week->selector.emblem : round->selector.emblem;
            const uint32_t opened = week ? week->GetWeek() : round->GetRound();
            ClickPrevious(bar);
            run.screens.openModes.clear();
            Click(menu->viewPanel.viewButton);
            EXPECT_EQ(menu->playOffView, 1u);
            ASSERT_NE(menu->playOffScreen, nullptr);
            EXPECT_EQ(run.screens.openModes, std::vector<int>{CLeagueMenuScreen::kPlayOffOpenMode});
            if (auto* cupView = dynamic_cast<CCupRoundScreen*>(menu->playOffScreen)) {
                EXPECT_EQ(cupView->controlGroup, 2);
            }
            EXPECT_STREQ(menu->viewPanel.viewButton.GetText(), c.caption);
            EXPECT_FALSE(bar.Created());
            EXPECT_EQ(logo.Created(), c.keepsLogo);
            Click(menu->viewPanel.viewButton);
            EXPECT_EQ(menu->playOffView, 0u);
            EXPECT_EQ(menu->playOffScreen, nullptr);
            EXPECT_TRUE(bar.Created());
            EXPECT_TRUE(logo.Created());
            EXPECT_EQ(week ? week->GetWeek() : round->GetRound(), opened);
            EXPECT_STREQ(menu->viewPanel.viewButton.GetText(), c.league == kSegundaB ? "Play-offs" : "Play-Offs");
        }
        if (sawSerieA && std::all_of(std::begin(playOffs), std::end(playOffs), [](auto& c) { return c.seen; }) &&
            !run.career.InSeason())
            break;
        run.RunDay();
    }
    EXPECT_TRUE(sawSerieA);
    for (const PlayOffCase& c : playOffs)
        EXPECT_TRUE(c.seen) << c.league;

    // The season over.
    s = &OpenScreen(CResultsScreen::kScreenId);
    CWeekMenuScreen& premier = Week(Pick(*s, kEngland, kPremier));
    EXPECT_EQ(premier.GetWeek(), premier.selector.last);
    EXPECT_STREQ(premier.selector.value.GetText(), "14/5/2000");
    EXPECT_EQ(Scores(premier.results), premier.results.count);
    EXPECT_FALSE(premier.selector.right.Enabled());
    CRoundMenuScreen& primera = Round(Pick(*s, kSpain, kPrimera));
    EXPECT_EQ(primera.GetRound(), static_cast<uint32_t>(RoundLeague(kPrimera)->MatchdayCount()));
    EXPECT_EQ(Scores(primera.results), 10);

    // One match of Serie A's last round unplayed: the round shows no score.
    CMatchRecord* last = serieA->Match(serieA->MatchdayCount() - 1, 4);
    last->played = false;
    CRoundMenuScreen& a = Round(Pick(*s, kItaly, kSerieA));
    EXPECT_EQ(a.GetRound(), static_cast<uint32_t>(serieA->MatchdayCount() - 1));
    ClickNext(a.selector);
    EXPECT_EQ(Scores(a.results), 0);
    last->played = true;
    // A match of Division 1's first matchday postponed: its menu opens there.
    CMatchRecord* postponed = RoundLeague(kDivision1)->Match(0, 0);
    postponed->played = false;
    CRoundMenuScreen& d1 = Round(Pick(*s, kFrance, kDivision1));
    EXPECT_EQ(d1.GetRound(), 1u);
    EXPECT_EQ(Scores(d1.results), 0);
    postponed->played = true;
}

// Releasing: a menu never shown, or whose Show failed, closes no group of
// the screen; a shown one empties its group.
TEST_F(LeagueMenus, ReleasingAMenuClosesItsGroupOnlyOnceShown)
{
    StartEnglish();
    CResultsScreen& s = OpenScreen(CResultsScreen::kScreenId);
    CCompetitionScreen::Release(s.view);
    s.view = nullptr;
    auto mark = [&] {
        auto* w = new CPxlWindow;
        w->Create(&s, CRectangulo(0, 0, 4, 4), "", 0, 0, CColor(0u), CColor(0u));
        s.AddCtrlToGroup(w, 1);
    };
    mark();
    CCompetition* premier = gRegistry->Find(kPremier);
    CCompetitionScreen::Release(premier->CreateScreen(0));
    EXPECT_EQ(s.GroupSize(1), 1);
    // Shown with a league that is not its own: Show fails.
    CCompetitionScreen* failed = premier->CreateScreen(0);
    EXPECT_FALSE(failed->Show(&s, gRegistry->Find(kPrimera), 1, kClub));
    CCompetitionScreen::Release(failed);
    EXPECT_EQ(s.GroupSize(1), 1);
    CCompetitionScreen* shown = premier->CreateScreen(0);
    EXPECT_TRUE(shown->Show(&s, premier, 1, kClub));
    CCompetitionScreen::Release(shown);
    EXPECT_EQ(s.GroupSize(1), 0);
}

} // namespace
