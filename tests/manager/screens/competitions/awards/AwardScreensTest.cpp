// The award screens and the pre-season planner over a headless career of the
// sample world: each built as the awards competition (or the Preseason)
// builds it, its clicks scripted, and a career's day loop through them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "manager/app/frame/SharedPictures.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/TestCompetition.h"
#include "manager/competitions/europe_special/Preseason.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Stadium.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/LeagueTableFixture.h"
#include "manager/screens/competitions/ProgramCompetitionScreens.h"
#include "manager/screens/competitions/awards/AwardBoxesScreen.h"
#include "manager/screens/competitions/awards/AwardScreenRun.h"
#include "manager/screens/competitions/awards/PlayerAwardScreens.h"
#include "manager/screens/competitions/awards/PreseasonScreen.h"
#include "manager/screens/competitions/awards/TeamOfTheMonthScreen.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "manager/screens/transfers/team_search/TeamSearchDialog.h"

namespace {

// Country ids as the team records and the leagues' types carry them. They do not follow the order
// of the names, so a ring sorted by id would fail the ordering cases below.
constexpr uint16_t kGermany = 2, kSpain = 22, kFrance = 24, kEngland = 30, kItaly = 36;

// Reads the ring as its flags' values in ring order, so a test can compare both which countries
// are there and where they stand.
std::vector<uint32_t> FlagCountries(const CCountrySelector& selector)
{
    std::vector<uint32_t> out;
    for (const CCountryFlagButton* f : selector.flags)
        out.push_back(static_cast<uint32_t>(f->Value()));
    return out;
}

// Returns the first text that matches exactly, or null when none does. The pointer leads into the
// caller's vector, which must therefore outlive it; a temporary BoxTexts() must not be passed in.
const CPaintedText* FindText(const std::vector<CPaintedText>& texts, const char* text)
{
    for (const CPaintedText& t : texts)
        if (std::strcmp(t.text, text) == 0)
            return &t;
    return nullptr;
}

// Adds to the league table fixture a list of the screens a test builds and the two globals it may
// change. Both are put back before the base class tears down, because the screens were built over
// its main window.
class AwardScreens : public LeagueTableFixture {
protected:
    // Starts the career with the full leagues on, through the hook passed to Start. An ASSERT
    // inside a helper leaves only the helper: a failed start marks the test as failed, but the
    // test body still goes on.
    void StartFull(uint32_t club) { ASSERT_TRUE(run.Start(7, club, [] { optFullLeagues = 1; })); }
    void TearDown() override
    {
        // The screens go first, while the main window and the career they were built on still
        // stand.
        for (CManagerScreen* s : built)
            delete s;
        built.clear();
        // The planner tests put lambdas here, one of which captures locals of its test by
        // reference. Left in place, it would be called with dead references by a later test.
        gPreseasonTeamSearch = &RunTeamSearch;
        gCurrentCompetition = nullptr;
        LeagueTableFixture::TearDown();
    }
    // Takes ownership before Create or Setup is called, so a screen that refuses to be built is
    // deleted in TearDown as well. A test must not delete what it has passed through here.
    template <class Screen> Screen& Keep(Screen* s)
    {
        built.push_back(s);
        return *s;
    }
    // Builds the manager award for a month from 1 to 12, or for the year with month 0. Null means
    // that Create refused; the refused screen stays in the list until TearDown. The default year
    // is the one that the test with a planted winner puts in awardYear.
    CManagerAwardScreen* ManagerAward(int month, int year = 1999)
    {
        auto* s = &Keep(new CManagerAwardScreen);
        return s->Create(main, month, year, 0) ? s : nullptr;
    }
    // The same for the goalscorer and goalkeeper screens, which are built with zero for both month
    // and year.
    template <class Screen> Screen* YearAward()
    {
        auto* s = &Keep(new Screen);
        return s->Create(main, 0, 0, 0) ? s : nullptr;
    }
    // A league of the test's own, registered beside the career's.
    CTestCompetition& AddLeague(uint32_t id, uint16_t country, std::vector<std::vector<uint16_t>> groups)
    {
        auto* league = new CTestCompetition(id, "Test League");
        league->type = {8, 16, country, 1, 0, 1};
        // One inner list of team ids for each group: {{302}} is a single group with one club, {{}}
        // a single group with none. The returned reference lets a test change the groups after the
        // league is registered.
        league->groups = std::move(groups);
        gRegistry->Adopt(league);
        return *league;
    }

    // The screens owned by the test, some of them perhaps never built.
    std::vector<CManagerScreen*> built;
};

// ---- the flag ring --------------------------------------------------------------------------

TEST_F(AwardScreens, TheRingTakesOneCountryAsItIsTwoToFourByNameFiveInTheFixedOrder)
{
    struct Case {
        std::vector<uint16_t> in, out;
    };
    // Two to four countries are sorted by name: Spain, France, Germany, England become England,
    // France, Germany, Spain, although their ids would put Germany (2) first and England (30)
    // last. With five the names no longer count, and Germany leads.
    const Case cases[] = {
        {{kSpain}, {kSpain}},
        {{kItaly, kEngland}, {kEngland, kItaly}},
        {{kSpain, kFrance, kGermany, kEngland}, {kEngland, kFrance, kGermany, kSpain}},
        {{kEngland, kFrance, kSpain, kItaly, kGermany}, {kGermany, kItaly, kSpain, kEngland, kFrance}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AwardRingOrder(c.in), c.out) << c.in.size();
}

TEST_F(AwardScreens, TheRingOpensOnTheManagersCountryOrTheDrivenCompetitions)
{
    // Club 1 is a Spanish one, hence Spain as the opening country below.
    StartFull(1);
    CManagerAwardScreen* screen = ManagerAward(10);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(FlagCountries(screen->selector), (std::vector<uint32_t>{kGermany, kItaly, kSpain, kEngland, kFrance}));
    EXPECT_EQ(screen->selectedCountry, kSpain);
    EXPECT_STREQ(screen->selector.caption.GetText(), "Spain");
    // With the full leagues each flag can be clicked, and just the selected country's flag is
    // down.
    for (const CCountryFlagButton* f : screen->selector.flags) {
        EXPECT_TRUE(f->Enabled());
        EXPECT_EQ(f->Checked(), f->Value() == kSpain);
    }
    // A current competition's country wins over the manager's.
    gCurrentCompetition = gRegistry->Find(1010);
    // A second screen is built because the first one chose its country in Create, before the
    // competition was set. Competition 1010 is a French one, so France replaces the manager's
    // Spain.
    screen = ManagerAward(10);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->selectedCountry, kFrance);
}

TEST_F(AwardScreens, WithSimplifiedLeaguesOnlyEnglandIsEnabledAndShown)
{
    // Started without the full leagues hook, with an English club.
    ASSERT_TRUE(run.Start(7, 301));
    CManagerAwardScreen* screen = ManagerAward(10);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(FlagCountries(screen->selector), (std::vector<uint32_t>{kGermany, kItaly, kSpain, kEngland, kFrance}));
    // The simplified leagues leave the ring at five flags in the same order; they change which of
    // them can be clicked.
    for (const CCountryFlagButton* f : screen->selector.flags)
        EXPECT_EQ(f->Enabled(), f->Value() == kEngland) << f->Value();
    EXPECT_EQ(screen->selectedCountry, kEngland);
    // Place 3 of the fixed five-flag order is England.
    EXPECT_TRUE(screen->selector.flags[3]->Checked());
}

// ---- the manager of the month and of the year --------------------------------------------

TEST_F(AwardScreens, TheManagerAwardsTitleByMonthAndNoScreenPastDecember)
{
    ASSERT_TRUE(run.Start(7, 301));
    struct Case {
        int month;
        const char* title; // null: no screen
    };
    // Month 0 stands for the whole year. 13 and -1 lie on either side of the valid range and must
    // give no screen, not a title read from outside the month names.
    const Case cases[] = {{10, "MANAGER OF THE MONTH (OCTOBER)"},
                          {1, "MANAGER OF THE MONTH (JANUARY)"},
                          {0, "MANAGER OF THE YEAR"},
                          {13, nullptr},
                          {-1, nullptr}};
    for (const Case& c : cases) {
        CManagerAwardScreen* screen = ManagerAward(c.month);
        ASSERT_EQ(screen != nullptr, c.title != nullptr) << c.month;
        if (screen) {
            EXPECT_STREQ(screen->title.GetText(), c.title);
            EXPECT_FALSE(screen->helpButton.Created());
        }
    }
}

TEST_F(AwardScreens, ADivisionWithoutClubsMakesTheYearAwardIneligibleAndWithoutAWinnerShowsOnlyItsName)
{
    ASSERT_TRUE(run.Start(7, 301));
    // An English division with one group and no clubs, so it falls in the country the screen opens
    // on.
    CTestCompetition& extra = AddLeague(1900, kEngland, {{}});
    // The year award needs something from each division and is refused, while the monthly one
    // tolerates a division with nothing to show.
    EXPECT_EQ(ManagerAward(0), nullptr);
    EXPECT_NE(ManagerAward(10), nullptr);
    // With a club and a winner for October only.
    extra.groups = {{302}};
    // The first index is the month, the second the group. The year set next has to match the 1999
    // that ManagerAward asks for.
    extra.monthlyAward[10][0] = 302;
    extra.awardYear = 1999;
    CManagerAwardScreen* october = ManagerAward(10);
    CManagerAwardScreen* november = ManagerAward(11);
    ASSERT_NE(october, nullptr);
    ASSERT_NE(november, nullptr);
    const std::vector<CAwardDivision> shown = october->ShownDivisions();
    // England's four divisions and the added one.
    ASSERT_EQ(shown.size(), 5u);
    // The added league's place among the divisions is looked up, not assumed, since the boxes'
    // heights depend on it.
    int n = 0;
    while (n < 5 && shown[static_cast<size_t>(n)].id != 1900u)
        ++n;
    ASSERT_LT(n, 5);
    const int y = CAwardBoxesScreen::BoxY(n);
    const CTeam* winner = gTeamTable.FindById(302);
    const std::vector<CPaintedText> texts = october->BoxTexts();
    const CPaintedText* manager = FindText(texts, winner->GetManagerName());
    ASSERT_NE(manager, nullptr);
    // The winner's line starts 24 pixels below the top of the box: the manager on the left up to
    // 260, the club on the right from 262.
    EXPECT_EQ(manager->box, CRectangulo(118, y + 24, 260, y + 42));
    const CPaintedText* club = FindText(texts, winner->name);
    ASSERT_NE(club, nullptr);
    EXPECT_EQ(club->box, CRectangulo(262, y + 24, 399, y + 42));
    // The division's name is found by its rectangle, as the check is about its place and colour
    // and not its wording.
    const auto name = std::find_if(texts.begin(), texts.end(), [&](const CPaintedText& t) {
        return t.box == CRectangulo(181, y + 7, 309, y + 21);
    });
    ASSERT_NE(name, texts.end());
    EXPECT_EQ(name->colour.Value(), CColor(255, 255, 255).Value());
    // November has no winner anywhere: the names alone.
    const std::vector<CPaintedText> empty = november->BoxTexts();
    // Five divisions give five texts, so no box has drawn a manager or a club.
    EXPECT_EQ(empty.size(), 5u);
}

TEST_F(AwardScreens, SpainsSixDivisionsPutTheSixthBoxAt510)
{
    StartFull(1);
    CManagerAwardScreen* screen = ManagerAward(0);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->selectedCountry, kSpain);
    const std::vector<CAwardDivision> shown = screen->ShownDivisions();
    ASSERT_GE(shown.size(), 6u);
    const std::vector<CPaintedText> texts = screen->BoxTexts();
    // The name's rectangle runs from 7 to 21 pixels below the top of its box: 510 + 7 = 517 and
    // 510 + 21 = 531.
    EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                           [](const CPaintedText& t) { return t.box == CRectangulo(181, 517, 309, 531); }),
              texts.end());
    // The year's winners, one list a flag in the flags' order.
    ASSERT_EQ(screen->yearWinners.size(), 5u);
    // Spain is at place 2 of the five flags, so its winners are list 2, with one entry for each
    // division shown.
    EXPECT_EQ(screen->yearWinners[2].size(), shown.size());
    // Another flag shows its country.
    Click(*screen->selector.flags[3]);
    EXPECT_EQ(screen->selectedCountry, kEngland);
    EXPECT_EQ(screen->ShownDivisions().size(), 4u);
}

// ---- the goalscorer and goalkeeper of the year ------------------------------------------------

TEST_F(AwardScreens, GoalsAwardsNeedEveryDivisionsWinnerInSomeManagersCountry)
{
    ASSERT_TRUE(run.Start(7, 301));
    // Before a goal no division has a top scorer.
    EXPECT_EQ(YearAward<CGoalscorerOfTheYearScreen>(), nullptr);
    CGoalscorerOfTheYearScreen* scorers = nullptr;
    // Tries the screen after each day and stops at the first one that can be built, within 120
    // days. The refused attempts pile up in the fixture's list and are deleted in TearDown.
    for (int day = 0; day < 120 && !scorers; ++day) {
        run.RunDay();
        scorers = YearAward<CGoalscorerOfTheYearScreen>();
    }
    ASSERT_NE(scorers, nullptr);
    EXPECT_STREQ(scorers->title.GetText(), "GOALSCORER OF THE YEAR");
    // The page name holds an n with a tilde as the single byte F1. The hex escape ends there
    // because the o after it is not a hex digit.
    EXPECT_EQ(scorers->helpPage, std::string("ayuda\\los_goleadores_del_a\xF1o.htm"));
    // The first manager's country without leagues, a second one's with them.
    gHumanManagers.Resize(2);
    gHumanManagers.entries.items[1].teamId = 301;
    // Takes the first French club in the table; 0 serves as "not found yet" and ends up as a
    // failure in the ASSERT below.
    uint32_t abroad = 0;
    for (uint32_t i = 0; i < gTeamTable.count && abroad == 0; ++i)
        if (gTeamTable.records[i].country == kFrance)
            abroad = gTeamTable.records[i].id;
    ASSERT_NE(abroad, 0u);
    gHumanManagers.entries.items[0].teamId = abroad;
    // One manager in an eligible country is enough, even if he is not the first.
    EXPECT_NE(YearAward<CGoalscorerOfTheYearScreen>(), nullptr);
    // With the second manager gone, just the one in France is left and the award is refused again.
    gHumanManagers.Resize(1);
    EXPECT_EQ(YearAward<CGoalscorerOfTheYearScreen>(), nullptr);
    gHumanManagers.entries.items[0].teamId = 301;

    // Every division's goals have let in a keeper: the keepers' screen too.
    CGoalkeeperOfTheYearScreen* keepers = YearAward<CGoalkeeperOfTheYearScreen>();
    EXPECT_NE(keepers, nullptr);
    // Both screens share the box layout and the winners' lists. A missing keepers' screen has
    // already failed its EXPECT, so it is skipped here and the scorers are still checked.
    for (CPlayerYearAwardScreen* screen : std::vector<CPlayerYearAwardScreen*>{scorers, keepers}) {
        if (!screen)
            continue;
        const std::vector<CPaintedText> texts = screen->BoxTexts();
        ASSERT_EQ(screen->yearWinners.size(), 5u);
        ASSERT_EQ(screen->selectedCountry, kEngland);
        // List 3 is England's in the flag order, with one winner for each of its four divisions.
        ASSERT_EQ(screen->yearWinners[3].size(), 4u);
        for (int n = 0; n < 4; ++n) {
            const CAwardBoxesScreen::Winner w = screen->yearWinners[3][static_cast<size_t>(n)];
            const int y = CAwardBoxesScreen::BoxY(n);
            char goals[32];
            std::snprintf(goals, sizeof goals, "%ld Goals", static_cast<long>(w.value));
            const CPaintedText* shown = FindText(texts, goals);
            // Id 0 marks a division without a winner, which has no line to look for.
            if (w.id == 0)
                continue;
            ASSERT_NE(shown, nullptr) << n;
            // A keeper may win without letting in a goal, but a top scorer has at least one.
            EXPECT_GE(w.value, screen->Keeper() ? 0 : 1);
            const CPlayer* p = gPlayerTable.FindById(w.id);
            const CPaintedText* name = FindText(texts, p->firstName);
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->box.top, y + 24);
        }
    }
    // The fifth box starts at 440, 70 pixels above the sixth one at 510.
    EXPECT_EQ(CAwardBoxesScreen::BoxY(4), 440);
}

// ---- team of the month -------------------------------------------------------------------

TEST_F(AwardScreens, TheTeamOfTheMonthPutsTheElevenOnThePitchAndTheCardFollowsTheMouse)
{
    ASSERT_TRUE(run.Start(7, 301));
    auto& screen = Keep(new CTeamOfTheMonthScreen);
    ASSERT_TRUE(screen.Setup(main, nullptr, 0));
    EXPECT_EQ(screen.humanTeam, 0u);
    // The tabs open on the manager's league.
    EXPECT_EQ(screen.competitionKey, gTeamTable.FindById(301)->leagueId);
    CCompetition* league = gRegistry->Find(screen.competitionKey);
    // Each shirt carries the player's id as its value, and its control id is 123 plus the place:
    // shirt 7 is control 130.
    for (int i = 0; i < CTeamOfTheMonthScreen::kPlaces; ++i) {
        EXPECT_EQ(screen.shirts[i].Value(), league->GetBestElevenPlayer(0, static_cast<uint32_t>(i))) << i;
        EXPECT_EQ(screen.shirts[i].CtlId(), 123u + static_cast<uint32_t>(i));
    }
    EXPECT_EQ(screen.shirts[0].rect, CRectangulo(158, 400, 206, 445));
    // Place 0 is the goalkeeper's, position group 0. The card opens on him before the mouse has
    // pointed at anyone.
    const CPlayer* keeper = gPlayerTable.FindById(static_cast<uint32_t>(screen.shirts[0].Value()));
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(keeper->positionGroup, 0);
    EXPECT_STREQ(screen.names[0].GetText(), keeper->firstName);
    EXPECT_EQ(screen.playerPanel.player, keeper);
    EXPECT_EQ(screen.playerPanel.rect, CRectangulo(404, 357, 647, 434));

    // Pointing at shirt 7 shows its player; leaving keeps him.
    screen.shirts[7].PxlEvMouseIn(CPunto(2, 2), 0);
    const CPlayer* seventh = gPlayerTable.FindById(static_cast<uint32_t>(screen.shirts[7].Value()));
    ASSERT_NE(seventh, nullptr);
    EXPECT_EQ(screen.playerPanel.player, seventh);
    // The mouse moves out to a point beyond the shirt; the card must not fall back to the keeper.
    screen.shirts[7].PxlEvMouseOut(CPunto(200, 200), 0);
    EXPECT_EQ(screen.playerPanel.player, seventh);
    const std::vector<CPaintedText> card = screen.playerPanel.Texts();
    const auto av = std::find_if(card.begin(), card.end(), [](const CPaintedText& t) { return !std::strcmp(t.text, "AV"); });
    ASSERT_NE(av, card.end());
    // The text after the "AV" label is its number: the sum of the first four attributes divided by
    // 4 with the fraction dropped, so a sum of 287 shows as 71.
    EXPECT_EQ(std::stoul((av + 1)->text), seventh->SumFirstFourAttributes() / 4);
    EXPECT_EQ((av + 1)->box, CRectangulo(144, 41, 165, 58));

    // The card's role picture is of the role he plays now, at (167, 41).
    ASSERT_TRUE(LoadSharedPictures());
    // Looked up again for a record that can be written to, since the pointer above is const.
    CPlayer& shown = *gPlayerTable.FindById(seventh->id);
    // Picks a role that differs from his first position: 5 if that is 3, otherwise 3. If the two
    // were equal, the check could not tell the current role from the first position.
    const uint8_t role = shown.positions[0] == 3 ? 5 : 3;
    shown.currentPosition = role;
    CPxlDrawContext painted;
    ASSERT_TRUE(painted.Create(screen.playerPanel.Width(), screen.playerPanel.Height(), PxlGetDepth(), 0, kNoColorKey));
    // A known background, so that what the comparison reads comes from this painting.
    painted.FillRect(CColor(255, 255, 255));
    screen.playerPanel.PaintWindow(painted);
    // Compares the picture pixel by pixel with the card from (167, 41) on. The mask drops the top
    // byte and leaves the three colour bytes. Ending on Created() keeps a picture that was never
    // loaded from counting as a match.
    const auto shows = [&painted](CPxlSurface& picture) {
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                if ((painted.GetPixel(167 + x, 41 + y) & 0xFFFFFF) != (picture.GetPixel(x, y) & 0xFFFFFF))
                    return false;
        return picture.Created();
    };
    EXPECT_TRUE(shows(gRoleIcons[role]));
    // The first position's picture must not match, which also shows that the comparison can fail.
    EXPECT_FALSE(shows(gRoleIcons[shown.positions[0]]));
    FreeSharedPictures();

    // The shirts are loaded with their "_ALPHA" masks, in the row shown
    // without the mouse and in the row shown under it.
    for (int i = 0; i < CTeamOfTheMonthScreen::kPlaces; ++i)
        for (int row : {0, 1}) {
            CPxlSurface* shirt = screen.shirts[i].Image(row);
            CPxlSurface* mask = screen.shirts[i].ImageMask(row);
            ASSERT_TRUE(shirt && mask) << i << " " << row;
            EXPECT_TRUE(mask->Created()) << i;
            // Clear at the corner (grass), opaque over the body.
            EXPECT_EQ(mask->GetPixel(0, 0) & 0xFF, 0u) << i;
            EXPECT_EQ(mask->GetPixel(mask->Width() / 2, mask->Height() / 2) & 0xFF, 0xFFu) << i;
        }

    // A place without a player: empty labels, the shirt still there.
    CTestCompetition& empty = AddLeague(1900, kEngland, {{}});
    uint32_t key = empty.GetId();
    ASSERT_TRUE(screen.ShowCompetition(key, 0));
    for (int i = 0; i < CTeamOfTheMonthScreen::kPlaces; ++i) {
        EXPECT_STREQ(screen.names[i].GetText(), "") << i;
        EXPECT_STREQ(screen.clubs[i].GetText(), "") << i;
        EXPECT_TRUE(screen.shirts[i].Created()) << i;
        EXPECT_TRUE(screen.shirts[i].HaveImage(0)) << i;
    }
    // The card is emptied too and does not keep the last player of the league shown before.
    EXPECT_EQ(screen.playerPanel.player, nullptr);
}

TEST_F(AwardScreens, AFirstManagerInSerieC1GetsNoTeamOrPlayerOfTheMonthInSeptember)
{
    StartFull(1);
    // Any club of competition 1009 will do; the career's only manager is moved to it.
    const uint16_t c1 = gRegistry->Find(1009)->GetTeam(0);
    gHumanManagers.entries.items[0].teamId = c1;
    for (int month : {9, 10}) {
        // The month is set directly, without playing the days up to it, so the two screens differ
        // in nothing but the date.
        gCurrentDate.month = static_cast<uint8_t>(month);
        auto& team = Keep(new CTeamOfTheMonthScreen);
        EXPECT_EQ(team.Create(main, 0, 0), month != 9) << month;
    }
}

// ---- player of the month and of the year ---------------------------------------------------

TEST(PlayerBarRow, TheTopTheMiddleAndTheBottomPicturesByRow)
{
    struct Case {
        int j, n;
        const char* kind;
        bool masked;
    };
    // Each case is row j of n. The first row takes the top picture and the last the bottom one;
    // even rows are "clara", odd ones "oscura". A single row is both first and last, and the top
    // wins. Row 19 of 20 is odd, hence "barra_down_oscura". The end pictures come with a mask, the
    // middle ones without.
    const Case cases[] = {{0, 1, "barra_top_clara", true},   {0, 20, "barra_top_clara", true},
                          {1, 20, "barra_med_oscura", false}, {2, 20, "barra_med_clara", false},
                          {18, 20, "barra_med_clara", false}, {19, 20, "barra_down_oscura", true},
                          {2, 3, "barra_down_clara", true}};
    for (const Case& c : cases) {
        EXPECT_NE(std::string(CPlayerBarRow::Picture(c.j, c.n)).find(c.kind), std::string::npos) << c.j << "/" << c.n;
        EXPECT_EQ(CPlayerBarRow::Mask(c.j, c.n) != nullptr, c.masked) << c.j << "/" << c.n;
    }
}

TEST_F(AwardScreens, PlayerOfTheYearListsEachClubOnABarAndFallsBackToTheSquadsBest)
{
    ASSERT_TRUE(run.Start(7, 301));
    auto& screen = Keep(new CPlayerOfTheYearScreen);
    // Setup gets no competition here, and the screen turns to the league of the manager's club.
    ASSERT_TRUE(screen.Setup(main, nullptr, 0));
    EXPECT_STREQ(screen.title.GetText(), "PLAYER OF THE YEAR");
    EXPECT_EQ(screen.competitionKey, gTeamTable.FindById(301)->leagueId);
    // The Premier League's tab.
    uint32_t premier = 1003;
    ASSERT_TRUE(screen.ShowCompetition(premier, 0));
    EXPECT_STREQ(screen.divisionLabel.GetText(), "PREMIER LEAGUE");
    CCompetition* league = gRegistry->Find(premier);
    const int n = league->GetGroupTeamCount(0);
    ASSERT_EQ(n, 20);
    ASSERT_EQ(screen.rowCount, n);
    EXPECT_EQ(screen.rows[0].rect.top, 131);
    // The rows are 18 pixels apart: 131 + 19 * 18 = 473.
    EXPECT_EQ(screen.rows[19].rect.top, 473);
    EXPECT_EQ(screen.rows[0].rect.left, 63);
    for (int j = 0; j < n; ++j) {
        const uint16_t club = league->GetGroupTeam(static_cast<uint16_t>(screen.group), static_cast<uint32_t>(j));
        const uint16_t named = league->GetTeamPlayerOfSeason(static_cast<uint16_t>(screen.group), club);
        const CPlayerBarRow& row = screen.rows[static_cast<size_t>(j)];
        // A player named by the league takes precedence, and the squad is not looked at for that
        // club.
        if (named != 0) {
            EXPECT_EQ(row.player, named);
            continue;
        }
        // The squad's best four-attribute average, the first one on a tie.
        const CTeam* team = gTeamTable.FindById(club);
        uint32_t best = 0;
        uint16_t expected = 0;
        // The averages are compared after the division, so sums of 280 and 283 tie at 70 and the
        // earlier player stays. Testing for 0 first lets the first player in even with an average
        // of 0.
        for (int i = 0; i < team->squad.count; ++i)
            if (expected == 0 || team->squad.items[i]->SumFirstFourAttributes() / 4 > best) {
                best = team->squad.items[i]->SumFirstFourAttributes() / 4;
                expected = static_cast<uint16_t>(team->squad.items[i]->id);
            }
        EXPECT_EQ(row.player, expected) << j;
        ASSERT_NE(row.player, 0);
        const std::vector<CPaintedText> texts = row.Texts();
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_STREQ(texts[1].text, team->name);
    }
    // A one-club division: its only row on the top picture.
    CTestCompetition& one = AddLeague(1900, kEngland, {{302}});
    uint32_t key = one.GetId();
    ASSERT_TRUE(screen.ShowCompetition(key, 0));
    ASSERT_EQ(screen.rowCount, 1);
    EXPECT_NE(screen.rows[0].picture.Width(), 0);
    // The added league has named nobody, so the row falls back to the best of club 302's squad.
    EXPECT_EQ(screen.rows[0].player, CPlayerOfTheYearScreen::BestOfSquad(302));
}

// ---- unbuilt screens -----------------------------------------------------------------------------

TEST_F(AwardScreens, EveryAwardScreenDeletedUnbuiltFreesOnlyItsParts)
{
    // Nothing is asserted: the test passes if the destructors cope with parts that were never
    // created. The last two lines do the same for the player card and, as an array, for the bar
    // rows.
    delete new CManagerAwardScreen;
    delete new CGoalscorerOfTheYearScreen;
    delete new CGoalkeeperOfTheYearScreen;
    delete new CTeamOfTheMonthScreen;
    delete new CPlayerOfTheMonthScreen;
    delete new CPlayerOfTheYearScreen;
    delete new CPreseasonScreen;
    delete new CPlayerInfoPanel;
    delete[] new CPlayerBarRow[3];
}

// ---- the pre-season planner ---------------------------------------------------------------

TEST(PreseasonDates, Before2000TheYearHasTwoDigits)
{
    struct Case {
        CGameDate date;
        const char* text;
    };
    // Before 2000 the year is written less 1900 and without a leading zero, so 1901 becomes "1".
    // From 2000 on it is written in full. Day and month are not padded either.
    const Case cases[] = {{CGameDate(15, 7, 1999), "15/7/99"},
                          {CGameDate(15, 7, 2000), "15/7/2000"},
                          {CGameDate(1, 8, 2005), "1/8/2005"},
                          {CGameDate(31, 12, 1901), "31/12/1"}};
    for (const Case& c : cases) {
        char text[32];
        CPreseasonScreen::FormatDate(c.date, text, sizeof text);
        EXPECT_STREQ(text, c.text);
    }
}

TEST_F(AwardScreens, ThePlannersButtonsArrangeChooseTheGroundAndFreeASlot)
{
    ASSERT_TRUE(run.Start(7, 301));
    auto& s = Keep(new CPreseasonScreen);
    ASSERT_TRUE(s.Create(main, 301, 0));
    s.OnShow();
    // All free: the invitation five times, the three buttons disabled.
    std::vector<CPaintedText> texts = s.SlotTexts();
    // A free slot draws one text, a filled one four, so the index of a slot's texts depends on the
    // slots above it.
    ASSERT_EQ(texts.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_STREQ(texts[static_cast<size_t>(i)].text, "SELECT A TEAM");
        EXPECT_EQ(texts[static_cast<size_t>(i)].box.top, 81 + 100 * i);
        EXPECT_FALSE(s.homeButtons[i].Enabled());
        EXPECT_FALSE(s.awayButtons[i].Enabled());
        EXPECT_FALSE(s.deleteButtons[i].Enabled());
        // The slots repeat every 100 pixels: the last one's button runs from 511 to 528.
        EXPECT_EQ(s.play[i].rect, CRectangulo(323, 111 + 100 * i, 340, 128 + 100 * i));
    }
    // The search leaves out this club and answers 302.
    std::vector<uint32_t> offered;
    uint32_t answer = 302;
    // Stands in for the search dialog. The answer is captured by reference, so the loop at the end
    // can change the reply without a new hook; the excluded ids are copied out for the check after
    // the click.
    gPreseasonTeamSearch = [&](CPxlWindow*, const CLista<uint32_t>* excluded) {
        offered.assign(excluded->items, excluded->items + excluded->count);
        return answer;
    };
    Click(s.play[1]);
    EXPECT_EQ(offered, std::vector<uint32_t>{301});
    EXPECT_EQ(s.opponents[1], 302);
    // Venue 0 means that no ground has been chosen yet, although the opponent is already set.
    EXPECT_EQ(s.venues[1], 0);
    EXPECT_TRUE(s.homeButtons[1].Enabled());
    EXPECT_TRUE(s.awayButtons[1].Enabled());
    EXPECT_TRUE(s.deleteButtons[1].Enabled());
    EXPECT_FALSE(s.homeButtons[0].Enabled());

    Click(s.homeButtons[1]);
    // The venue is stored as the id of the club whose ground is used: 301 at home, 302 away.
    EXPECT_EQ(s.venues[1], 301);
    Click(s.awayButtons[1]);
    EXPECT_EQ(s.venues[1], 302);
    EXPECT_TRUE(s.awayButtons[1].Checked());
    // The two ground buttons exclude each other: choosing away releases home.
    EXPECT_FALSE(s.homeButtons[1].Checked());
    texts = s.SlotTexts();
    char date[32];
    CPreseasonScreen::FormatDate(s.dates[1], date, sizeof date);
    // Slot 0 is still free and takes text 0, so the four texts of slot 1 are 1 to 4: date,
    // heading, opponent and ground.
    const std::vector<std::string> slot = {texts[1].text, texts[2].text, texts[3].text, texts[4].text};
    EXPECT_EQ(slot, (std::vector<std::string>{date, "SECOND MATCH", gTeamTable.GetTeamName(302),
                                              gStadiumTable.GetName(302)}));
    EXPECT_EQ(texts[3].box, CRectangulo(168, 200, 416, 221));

    Click(s.deleteButtons[1]);
    EXPECT_EQ(s.opponents[1], 0);
    // Freeing the slot must also release the away button, which was down, or the next opponent
    // would start with a ground marked.
    for (CIconButton* b : {&s.homeButtons[1], &s.awayButtons[1], &s.deleteButtons[1]}) {
        EXPECT_FALSE(b->Enabled());
        EXPECT_FALSE(b->Checked());
    }
    EXPECT_STREQ(s.SlotTexts()[1].text, "SELECT A TEAM");
    // No choice, or this club itself, leaves the slot free.
    for (uint32_t refused : {0u, 301u}) {
        answer = refused;
        Click(s.play[2]);
        EXPECT_EQ(s.opponents[2], 0) << refused;
        EXPECT_FALSE(s.deleteButtons[2].Enabled()) << refused;
    }
}

TEST_F(AwardScreens, ThePlannerNeedsThePreseasonsFiveDates)
{
    ASSERT_TRUE(run.Start(7, 301));
    // First without any Preseason in the registry, then with a competition that has its id but not
    // its dates. The planner has to refuse both.
    gRegistry->DestroyAll();
    EXPECT_FALSE(Keep(new CPreseasonScreen).Create(main, 301, 0));
    gRegistry->Adopt(new CTestCompetition(CPreseasonScreen::kPreseasonId));
    EXPECT_FALSE(Keep(new CPreseasonScreen).Create(main, 301, 0));
}

TEST_F(AwardScreens, TheFriendlyPlannedOnTheFirstDayIsBookedAndPlayedOnItsDate)
{
    ASSERT_TRUE(run.Start(7, 301));
    gPreseasonTeamSearch = [](CPxlWindow*, const CLista<uint32_t>*) { return 302u; };
    std::vector<uint32_t> seen;
    // The day loop calls this when it wants the planner. The real screen is run over the main
    // window, and each script step acts on the modal window in turn. The order matters: the home
    // button is disabled until slot 0 has an opponent.
    run.screens.onPlanner = [&](CPreseasonPlan& plan) {
        return RunScriptOver(*main,
                             {[&](CPxlWindow& modal) {
                                  seen.push_back(modal.CtlId());
                                  // Casting to a reference throws if another window is on top, so
                                  // a wrong screen fails the test at once.
                                  Click(dynamic_cast<CPreseasonScreen&>(modal).play[0]);
                              },
                              [&](CPxlWindow& modal) { Click(dynamic_cast<CPreseasonScreen&>(modal).homeButtons[0]); },
                              [&](CPxlWindow& modal) {
                                  Click(dynamic_cast<CPreseasonScreen&>(modal).continueButton);
                              }},
                             [&] { return RunPreseasonScreen(plan); });
    };
    run.RunDay();
    // One planner was opened, with control id 937.
    EXPECT_EQ(seen, std::vector<uint32_t>{937});
    auto* preseason = dynamic_cast<CPreseason*>(gRegistry->Find(CPreseasonScreen::kPreseasonId));
    ASSERT_NE(preseason, nullptr);
    ASSERT_TRUE(preseason->IsBooked(0, 0));
    // The four slots left free must not book anything.
    for (int d = 1; d < 5; ++d)
        EXPECT_FALSE(preseason->IsBooked(0, d)) << d;
    // A reference, not a copy: it is read again after the match to see whether it was played.
    CMatchRecord& friendly = *preseason->Match(0, 0);
    EXPECT_EQ(friendly.homeTeam, 301);
    EXPECT_EQ(friendly.awayTeam, 302);
    const CGameDate day = preseason->dates[0];
    // Runs through the match day itself as well, since the match is played by the RunDay that
    // starts on that date.
    while (gCurrentDate < day || gCurrentDate == day)
        run.RunDay();
    EXPECT_TRUE(friendly.played);
}

// ---- the monthly screens in the day loop ----------------------------------------------------------

TEST_F(AwardScreens, OnTheFirstOfSeptemberTheMonthlyScreensShowAndContinueGoesOn)
{
    ASSERT_TRUE(run.Start(7, 301));
    while (!(gCurrentDate.day == 1 && gCurrentDate.month == 9))
        run.RunDay();
    // The program's own screens are put in only now; the days up to the first of September ran
    // with the career's scripted ones.
    CProgramCompetitionScreens program;
    gCompetitionScreens = &program;
    std::vector<uint32_t> seen;
    std::vector<std::string> titles;
    // One step for any of the monthly screens: note its id, its title if it is an award with
    // boxes, and press continue.
    const auto next = [&](CPxlWindow& modal) {
        seen.push_back(modal.CtlId());
        auto& screen = dynamic_cast<CManagerScreen&>(modal);
        if (auto* boxes = dynamic_cast<CAwardBoxesScreen*>(&screen))
            titles.emplace_back(boxes->title.GetText());
        Click(screen.continueButton);
    };
    const CGameDate first = gCurrentDate;
    // Four steps are ready, but the check below asks for two screens at least, as the number that
    // show depends on the awards available.
    RunScriptOver(*main, {next, next, next, next}, [&] {
        run.RunDay();
        return 0u;
    });
    // The program screens are a local of this test, so the global must stop pointing at them
    // before it ends.
    gCompetitionScreens = &run.screens;
    // The date has moved on, so the day was finished after the last screen closed.
    EXPECT_LT(first, gCurrentDate);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.front(), 936u);
    EXPECT_EQ(seen.back(), 945u);
    // On the first of September the award is for the month just ended.
    EXPECT_EQ(titles.front(), "MANAGER OF THE MONTH (AUGUST)");
}

} // namespace
