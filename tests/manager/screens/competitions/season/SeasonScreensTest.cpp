// The season screens the awards competition shows, over a headless career of
// the sample world: each built as the competition builds it, its clicks
// scripted, and a whole first season played through them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "manager/app/frame/CompetitionScreen.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/TestCompetition.h"
#include "manager/competitions/europe_special/Prizes.h"
#include "manager/database/Coach.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/LeagueTableFixture.h"
#include "manager/screens/competitions/ProgramCompetitionScreens.h"
#include "manager/screens/competitions/season/AwardLabel.h"
#include "manager/screens/competitions/season/AwardPanel.h"
#include "manager/screens/competitions/season/AwardTitleWindow.h"
#include "manager/screens/competitions/season/EuroClassificationsScreen.h"
#include "manager/screens/competitions/season/SeasonEndChecks.h"
#include "manager/screens/competitions/season/SeasonEndScreens.h"
#include "manager/screens/competitions/season/SeasonScreenRun.h"
#include "manager/screens/competitions/season/StartOfSeasonScreen.h"
#include "manager/screens/competitions/season/TeamsInChampionshipsScreen.h"
#include "platform/Text.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "support/ScreenShot.h"

namespace {

constexpr uint16_t kGermany = 2, kSpain = 22, kFrance = 24, kEngland = 30, kItaly = 36;
// This blue marks the winner in the final boxes and the champion in the classifications, and also
// a computer club's row in the supercup panel.
const CColor kWinner(31, 87, 149);

// The copy includes the closing zero, because CharUpperText works in place on a zero-terminated
// buffer and the caller's text must stay as it is.
std::string Upper(const char* text)
{
    std::vector<char> buffer(text, text + std::strlen(text) + 1);
    plat::CharUpperText(buffer.data());
    return buffer.data();
}

// Compares two sample pixels, not the whole picture. The expected picture is loaded at the current
// depth so that raw pixel values can be compared, and a picture that fails to load or a line not
// created counts as different.
bool SameLine(CPxlSurface& shown, const char* file)
{
    CPxlSurface expected;
    if (!expected.Create(file, 0, kNoColorKey, PxlGetDepth()) || !shown.Created())
        return false;
    return shown.GetPixel(200, 8) == expected.GetPixel(200, 8) && shown.GetPixel(3, 2) == expected.GetPixel(3, 2);
}

// Screens made by Build are kept in a list and deleted in TearDown, so a test that stops at a
// failed assertion does not leak them. They go before the base class takes down the career and
// main window they were built on.
class SeasonScreens : public LeagueTableFixture {
protected:
    // The option is set in the callback handed to Start, as part of starting the career, and not
    // after the career exists.
    void StartFull(uint32_t club) { ASSERT_TRUE(run.Start(7, club, [] { optFullLeagues = 1; })); }

    // The screen built as the awards competition builds it.
    template <class Screen> Screen& Build()
    {
        auto* s = new Screen;
        // Listed before Setup runs, so the screen is deleted later even when Setup fails. Setup
        // must come before OnShow.
        built.push_back(s);
        EXPECT_TRUE(s->Setup(main, nullptr, 0));
        s->OnShow();
        return *s;
    }
    void TearDown() override
    {
        for (CManagerScreen* s : built)
            delete s;
        built.clear();
        LeagueTableFixture::TearDown();
    }
    // Gives null when the ring has no flag for the country, so callers that use the result
    // directly rely on the country being one of the five.
    static CCountryFlagButton* FlagOf(CCountrySelector& selector, uint16_t country)
    {
        for (CCountryFlagButton* f : selector.flags)
            if (f->Value() == country)
                return f;
        return nullptr;
    }

    // The pixels of END OF SEASON's big flag, as its mask shows it, under
    // which the background carries a board: anything but the plain backdrop,
    // which is one colour across each row (its colour taken at x 700).
    static int BoardUnderTheBigFlag(CEndOfSeasonScreen& screen)
    {
        CPxlStaticControl& flag = screen.selector.bigFlag;
        CPxlSurface* mask = flag.ImageMask(0);
        // The -1 keeps a screen whose parts are missing from passing as one with no board under
        // the flag, since the caller expects exactly 0.
        if (!flag.Created() || !mask || !screen.background.Created())
            return -1;
        const CRectangulo at = flag.rect;
        int board = 0;
        for (int y = 0; y < mask->Height() && y < flag.Height(); ++y)
            for (int x = 0; x < mask->Width() && x < flag.Width(); ++x) {
                // A zero low byte in the mask is a pixel the flag does not cover, where a board
                // may show.
                if (!(mask->GetPixel(x, y) & 0xFF))
                    continue;
                // The flag's rectangle and the background picture count rows from different
                // origins, 52 apart: a flag row at 100 is compared with row 48 of the background.
                const int row = at.top + y - 52;
                const uint32_t c = shots::Rgb(screen.background, at.left + x, row);
                const uint32_t plain = shots::Rgb(screen.background, 700, row);
                // The colours are compared by channel with a tolerance of 16, so slight shade
                // differences do not count. The break counts a pixel once even if several channels
                // differ.
                for (int shift : {16, 8, 0})
                    if (std::abs(static_cast<int>((c >> shift) & 0xFF) - static_cast<int>((plain >> shift) & 0xFF)) > 16) {
                        ++board;
                        break;
                    }
            }
        return board;
    }

    std::vector<CManagerScreen*> built;
};

// ---- TEAMS IN CHAMPIONSHIPS ----------------------------------------------------------

TEST_F(SeasonScreens, APanelIsSixteenPixelsAClubCentredOnItsAnchor)
{
    StartFull(301);
    CTeamsInChampionshipsScreen& screen = Build<CTeamsInChampionshipsScreen>();
    struct Case {
        int clubs;
        bool left;
        CRectangulo at;
    };
    // Three clubs: 72 high, the top 33 above the anchor.
    const Case cases[] = {
        {3, true, {33, 167, 256, 239}},
        {3, false, {316, 167, 539, 239}},
        {1, false, {316, 183, 539, 223}},
        {0, false, {316, 183, 539, 223}},
        {20, true, {33, 31, 256, 375}},
    };
    for (const Case& c : cases) {
        CLista<uint32_t> clubs;
        for (int i = 0; i < c.clubs; ++i)
            clubs.Add(static_cast<uint32_t>(301 + i));
        CAwardLabel panel;
        ASSERT_TRUE(panel.CreatePanel(&screen, c.left ? 297 : 316, 200, "Valdoria Cup", c.left, clubs));
        EXPECT_EQ(panel.rect, c.at) << c.clubs;
        EXPECT_EQ(panel.teams.count, c.clubs);
        // Two texts a club, its name and its manager, so no clubs means no texts even though the
        // panel has the height of one row.
        EXPECT_EQ(panel.RowTexts().size(), static_cast<size_t>(2 * c.clubs));
    }
}

TEST_F(SeasonScreens, TeamsInChampionshipsPutsTheSupercupInTheMiddleRowWhenTheSuperTrophyHasNoClub)
{
    StartFull(301);
    CTeamsInChampionshipsScreen& screen = Build<CTeamsInChampionshipsScreen>();
    EXPECT_STREQ(screen.selector.caption.GetText(), "England");
    int moved = 0;
    for (uint16_t country : {kGermany, kItaly, kSpain, kEngland, kFrance}) {
        Click(*FlagOf(screen.selector, country));
        CLista<uint32_t> superTrophy;
        // Collects the same list the screen needs for competition 5003, so the expected position
        // follows from the world's data and not from a fixed table of countries.
        CTeamsInChampionshipsScreen::CollectCountryTeams(superTrophy, 5003, country);
        CAwardLabel& supercup = screen.panels[3];
        ASSERT_TRUE(supercup.Created()) << country;
        ASSERT_GT(supercup.teams.count, 0) << country;
        // Same height rule as in the panel test. Two clubs give 51, so with the anchor at 290 the
        // panel runs from 290 - 25 = 265 to 265 + 56 = 321.
        const int h = 16 * supercup.teams.count + 19;
        const int anchorY = superTrophy.count == 0 ? 290 : 440;
        // Counts the countries without a Super Trophy club. The check after the loop needs at
        // least one, otherwise the moved position would go untested.
        moved += superTrophy.count == 0;
        EXPECT_EQ(screen.panels[1].Created(), superTrophy.count > 0) << country;
        EXPECT_EQ(supercup.rect, CRectangulo(33, anchorY - h / 2, 256, anchorY - h / 2 + h + 5)) << country;
        const CPxlWindow& picture = screen.pictures[3];
        ASSERT_TRUE(picture.Created()) << country;
        EXPECT_EQ((picture.rect.left + picture.rect.right) / 2, 30) << country;
        // The picture follows the panel: its centre stays 20 above the anchor wherever the anchor
        // is.
        EXPECT_EQ((picture.rect.top + picture.rect.bottom) / 2, anchorY - 20) << country;
        // A human club's row is black, a computer club's blue.
        const std::vector<CPaintedText> rows = supercup.RowTexts();
        // Texts come in pairs, name then manager, so the text at i belongs to club i / 2.
        for (size_t i = 0; i < rows.size(); i += 2) {
            const CTeam* club = gTeamTable.FindById(supercup.teams.items[i / 2]);
            EXPECT_EQ(club->country, country);
            EXPECT_EQ(rows[i].colour.Value(), club->IsHumanManaged() ? CColor(0, 0, 0).Value() : kWinner.Value());
            EXPECT_STREQ(rows[i + 1].text, club->GetManagerName());
        }
    }
    EXPECT_GT(moved, 0);
}

TEST_F(SeasonScreens, AnotherCountryClosesThePanelsItHasNoClubFor)
{
    StartFull(301);
    CTeamsInChampionshipsScreen& screen = Build<CTeamsInChampionshipsScreen>();
    // The screen opens on England, so with England last each click is a real change and has panels
    // of the previous country to replace.
    for (uint16_t country : {kSpain, kItaly, kGermany, kFrance, kEngland}) {
        CCountryFlagButton* flag = FlagOf(screen.selector, country);
        ASSERT_NE(flag, nullptr);
        Click(*flag);
        EXPECT_TRUE(flag->Checked());
        for (int i = 0; i < CTeamsInChampionshipsScreen::kPanels; ++i) {
            const CAwardLabel& panel = screen.panels[i];
            // A panel without clubs is closed together with its picture; a picture left open would
            // stand beside nothing.
            if (!panel.Created()) {
                EXPECT_FALSE(screen.pictures[i].Created()) << country << " " << i;
                continue;
            }
            // An open panel must list somebody, and only clubs of the chosen country. Clubs left
            // from the previous country would fail the loop below.
            ASSERT_GT(panel.teams.count, 0);
            for (int t = 0; t < panel.teams.count; ++t)
                EXPECT_EQ(gTeamTable.FindById(panel.teams.items[t])->country, country);
        }
    }
}

// ---- START OF SEASON -------------------------------------------------------------------

TEST_F(SeasonScreens, StartOfSeasonListsTheManagersLeagueOnLinesAndAnotherTabRebuildsIt)
{
    ASSERT_TRUE(run.Start(7, 305));
    CStartOfSeasonScreen& screen = Build<CStartOfSeasonScreen>();
    EXPECT_EQ(screen.shownCompetition, 1003u);
    ASSERT_EQ(screen.rowCount, 20);
    // Twenty rows of 17 pixels make 340, so the list has exactly the height of its rows.
    EXPECT_EQ(screen.list.rect, CRectangulo(42, 117, 442, 117 + 340));
    CCompetition* premier = gRegistry->Find(1003);
    for (int i = 0; i < 20; ++i) {
        CStartOfSeasonRow& row = screen.rows[static_cast<size_t>(i)];
        // The line's picture depends on the place: the first and last rows have pictures of their
        // own and the rows between share one.
        const int kind = i == 0 ? CStartOfSeasonRow::kFirst : i == 19 ? CStartOfSeasonRow::kLast : CStartOfSeasonRow::kMiddle;
        const bool human = row.team == 305;
        EXPECT_EQ(row.team, premier->GetGroupTeam(0, static_cast<uint32_t>(i)));
        EXPECT_TRUE(SameLine(row.line, CStartOfSeasonRow::LinePicture(kind, human))) << i;
        EXPECT_EQ(row.rect.top, 17 * i);
        EXPECT_EQ(std::string(row.position.GetText()), std::to_string(i + 1));
        const CTeam* club = gTeamTable.FindById(row.team);
        // The competition may have no band text for a club's level; the row then shows an empty
        // objective.
        const char* band = premier->GetBandText(static_cast<int>(club->clubLevel));
        EXPECT_STREQ(row.objective.GetText(), band ? band : "");
        // The human club shows the name typed for the manager, the others their coach.
        EXPECT_STREQ(row.manager.GetText(), human ? run.screens.managerName : club->coach->name) << i;
    }
    // The kinds are told apart by their pictures.
    EXPECT_FALSE(SameLine(screen.rows[19].line, CStartOfSeasonRow::LinePicture(CStartOfSeasonRow::kFirst, false)));
    // Counts the rows drawn with the human picture. The numbers follow the kinds used above: 2 for
    // the first place, 1 for the last, 0 between. One human manager must give exactly one such
    // row.
    int lit = 0;
    for (int i = 0; i < 20; ++i)
        lit += SameLine(screen.rows[static_cast<size_t>(i)].line,
                        CStartOfSeasonRow::LinePicture(i == 0 ? 2 : i == 19 ? 1 : 0, true));
    EXPECT_EQ(lit, 1);

    // Kept as a copy, because the click below rebuilds the screen and changes the caption's text.
    const std::string firstCaption = screen.caption.GetText();
    CIconButton* other = nullptr;
    // A tab's value carries the competition id in its upper 16 bits, so the shift drops the lower
    // part before the comparison.
    for (CIconButton* tab : screen.selector.tabs)
        if ((tab->Value() >> 16) == 1004)
            other = tab;
    ASSERT_NE(other, nullptr);
    Click(*other);
    EXPECT_EQ(screen.shownCompetition, 1004u);
    EXPECT_EQ(screen.rowCount, gRegistry->Find(1004)->GetGroupTeamCount(0));
    EXPECT_NE(std::string(screen.caption.GetText()), firstCaption);
    EXPECT_EQ(screen.list.Height(), 17 * screen.rowCount);
    // Club 305 does not play in league 1004, so no row may keep the human picture from the league
    // shown before.
    for (int i = 0; i < screen.rowCount; ++i)
        EXPECT_FALSE(SameLine(screen.rows[static_cast<size_t>(i)].line,
                              CStartOfSeasonRow::LinePicture(i == 0 ? 2 : i == screen.rowCount - 1 ? 1 : 0, true)));
}

// The first human manager's club chooses the tab, even against a club the
// screen is given: a manager in Serie C1's second group opens on that group.
TEST_F(SeasonScreens, StartOfSeasonOpensOnTheFirstManagersGroup)
{
    constexpr uint32_t kSerieC1 = 1009;
    StartFull(301);
    // A club of the second group can be looked up only once a career has filled the groups. The
    // first career is therefore started just for this id, then ended and the tables reloaded
    // before the real one begins with that club as the manager's.
    const uint16_t c1b = gRegistry->Find(kSerieC1)->GetGroupTeam(1, 0);
    run.career.EndCareer();
    world::LoadTables();
    StartFull(c1b);
    // With no club and with club 301 given, the result must be the same: the manager's own group
    // wins over the argument.
    for (CTeam* given : {static_cast<CTeam*>(nullptr), gTeamTable.FindById(301)}) {
        // Build passes no club to Setup, so the screen is made by hand here and still listed for
        // deletion.
        auto* screen = new CStartOfSeasonScreen;
        built.push_back(screen);
        ASSERT_TRUE(screen->Setup(main, given, 0));
        EXPECT_EQ(screen->shownCompetition, kSerieC1);
        EXPECT_EQ(screen->shownGroup, 1u);
        EXPECT_STREQ(screen->selector.caption.GetText(), "Italy");
    }
}

TEST_F(SeasonScreens, APlaceWithoutAKnownClubIsAnEmptyRowAndAnUnknownCompetitionKeepsTheRows)
{
    ASSERT_TRUE(run.Start(7, 305));
    CStartOfSeasonScreen& screen = Build<CStartOfSeasonScreen>();
    uint32_t missing = 4999;
    // An id the registry does not know is refused with false before the rows are touched, so the
    // twenty rows of the league shown stay.
    EXPECT_FALSE(screen.ShowCompetition(missing, 0));
    EXPECT_EQ(screen.rowCount, 20);
    // A registry with a group of an unknown club and a place of none.
    CCompetitionRegistry registry;
    auto* league = new CTestCompetition(1003, "Premier League");
    // A known club, a place with no club (0) and an id that the team table does not have. The last
    // two must end up as the same kind of empty row.
    league->teams = {305, 0, 65000};
    registry.Adopt(league);
    CCompetitionRegistry* career = gRegistry;
    gRegistry = &registry;
    uint32_t id = 1003;
    EXPECT_TRUE(screen.ShowCompetition(id, 0));
    // The career's registry returns before the next assertion, which may leave the test early; the
    // local registry must not remain in the global after it is destroyed.
    gRegistry = career;
    ASSERT_EQ(screen.rowCount, 3);
    EXPECT_EQ(screen.rows[0].team, 305u);
    for (int i = 1; i < 3; ++i) {
        CStartOfSeasonRow& row = screen.rows[static_cast<size_t>(i)];
        // The unknown id 65000 is stored as 0, so later users of the row see one value for an
        // absent club.
        EXPECT_EQ(row.team, 0u);
        EXPECT_FALSE(row.position.Created());
        // An empty place still gets its line, chosen by position like the others: row 1 is a
        // middle line and row 2 the last.
        EXPECT_TRUE(SameLine(row.line, CStartOfSeasonRow::LinePicture(i == 2 ? 1 : 0, false)));
    }
}

// ---- THE CHAMPIONSHIPS --------------------------------------------------------------

TEST_F(SeasonScreens, TheChampionshipsRingAndTheCountryItOpensOn)
{
    struct Case {
        const char* what;
        bool full;
        uint32_t club;
        std::vector<uint16_t> flags;
        bool onlyEngland;
        const char* country;
        std::vector<uint32_t> finals;
    };
    // With full leagues the screen opens on the manager's country and shows that country's finals.
    // With simplified leagues the ring still has five flags but just England's can be pressed.
    const Case cases[] = {
        {"full leagues, a Spanish manager", true, 1, {kGermany, kItaly, kSpain, kEngland, kFrance}, false, "Spain",
         {3000, 4000}},
        {"full leagues, an Italian manager", true, 201, {kGermany, kItaly, kSpain, kEngland, kFrance}, false, "Italy",
         {3003, 4002}},
        {"simplified leagues, England alone enabled", false, 305, {kGermany, kItaly, kSpain, kEngland, kFrance}, true,
         "England", {3001, 4001, 3002}},
    };
    for (const Case& c : cases) {
        // The option is set for each case in the start callback, so a case does not depend on the
        // value the previous one left.
        ASSERT_TRUE(run.Start(7, c.club, [&] { optFullLeagues = c.full ? 1 : 0; }));
        // Opened by the awards competition, which names no country.
        gCurrentCompetition = gRegistry->Find(kPrizesId);
        CChampionshipsScreen& screen = Build<CChampionshipsScreen>();
        // The global was needed only while the screen was built; clearing it keeps a pointer into
        // this career from reaching the next case.
        gCurrentCompetition = nullptr;
        std::vector<uint16_t> ring;
        for (CCountryFlagButton* f : screen.selector.flags) {
            ring.push_back(static_cast<uint16_t>(f->Value()));
            // Without onlyEngland this expects an enabled flag for each country; with it, for
            // England and no other.
            EXPECT_EQ(f->Enabled(), !c.onlyEngland || f->Value() == kEngland) << c.what;
        }
        EXPECT_EQ(ring, c.flags) << c.what;
        EXPECT_STREQ(screen.selector.caption.GetText(), c.country) << c.what;
        for (uint32_t id : c.finals)
            EXPECT_NE(screen.PanelOf(id), nullptr) << c.what << " " << id;
        // Before the finals are played the boxes show only their titles.
        for (uint32_t id : {5002u, 6001u, 5000u, 5003u}) {
            CAwardTitleWindow* panel = screen.PanelOf(id);
            ASSERT_NE(panel, nullptr) << c.what;
            EXPECT_TRUE(panel->Texts().empty()) << c.what;
            EXPECT_GT(std::strlen(panel->Title().data()), 0u);
        }
        // The screens belong to this career, so they are deleted before it ends. Clearing the list
        // stops TearDown from deleting them a second time.
        for (CManagerScreen* s : built)
            delete s;
        built.clear();
        run.career.EndCareer();
        // The next case starts from freshly loaded tables, not from those the ended career has
        // worked on.
        world::LoadTables();
    }
}

TEST_F(SeasonScreens, TwoLeggedFinalsAreWideAndTheFlagsSwitchTheNationalBoxes)
{
    StartFull(301);
    CChampionshipsScreen& screen = Build<CChampionshipsScreen>();
    const struct {
        uint16_t country;
        uint32_t wide, narrow;
    } cases[] = {{kItaly, 3003, 4002}, {kSpain, 4000, 3000}};
    // The wide box is the final of two legs, 206 against 169 for a single match. Which of a
    // country's two finals is wide differs: 3003 for Italy, 4000 for Spain.
    for (const auto& c : cases) {
        Click(*FlagOf(screen.selector, c.country));
        CAwardTitleWindow* wide = screen.PanelOf(c.wide);
        CAwardTitleWindow* narrow = screen.PanelOf(c.narrow);
        ASSERT_NE(wide, nullptr);
        ASSERT_NE(narrow, nullptr);
        EXPECT_EQ(wide->Width(), 206);
        EXPECT_EQ(narrow->Width(), 169);
        EXPECT_EQ(wide->Height(), 45);
        // England's box 3001 must be gone once another country is chosen, just as Italy's 3003
        // must be gone after the return to England.
        EXPECT_EQ(screen.PanelOf(3001), nullptr);
        // Both legs come from the competition.
        EXPECT_NE(wide->first, nullptr);
        EXPECT_NE(wide->second, nullptr);
    }
    Click(*FlagOf(screen.selector, kEngland));
    ASSERT_NE(screen.PanelOf(3002), nullptr);
    EXPECT_EQ(screen.PanelOf(3002)->rect.top, 465);
    EXPECT_EQ(screen.PanelOf(3003), nullptr);
}

TEST_F(SeasonScreens, AFinalBoxWritesTheWinnerUpperCasedAndATwoLeggedOneTheReturnLegTurned)
{
    ASSERT_TRUE(run.Start(7, 305));
    CChampionshipsScreen& screen = Build<CChampionshipsScreen>();
    // Declared ahead of the boxes because a box keeps the pointers it is given and reads the
    // records when its texts are asked for. They have to live as long as the boxes do.
    CMatchRecord final, replay, firstLeg, secondLeg;
    final.homeTeam = 301, final.awayTeam = 302, final.homeGoals = 1, final.awayGoals = 1, final.played = true;
    replay.homeTeam = 302, replay.awayTeam = 301, replay.homeGoals = 2, replay.awayGoals = 0, replay.played = true;
    firstLeg.homeTeam = 301, firstLeg.awayTeam = 302, firstLeg.homeGoals = 3, firstLeg.awayGoals = 1;
    firstLeg.played = true;
    secondLeg.homeTeam = 302, secondLeg.awayTeam = 301, secondLeg.homeGoals = 4, secondLeg.awayGoals = 5;
    secondLeg.played = true;

    CAwardTitleWindow box;
    ASSERT_TRUE(box.Create(&screen, 40, 142, false, 3001));
    // The replay decided it: the first final's score, the winner marked.
    box.SetFinal(302, &final, &replay);
    // The texts run name, goals, name, goals in the final's home and away order. The score is the
    // first final's 1-1; the replay's 2-0 is not written. Club 302, passed as the winner, is the
    // second row and gets capitals and the winner's colour.
    std::vector<CPaintedText> texts = box.Texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_STREQ(texts[0].text, gTeamTable.GetTeamName(301));
    EXPECT_EQ(texts[0].colour.Value(), CColor(73, 69, 48).Value());
    EXPECT_EQ(texts[0].box, CRectangulo(10, 18, 133, 33));
    EXPECT_STREQ(texts[1].text, "1");
    EXPECT_EQ(texts[1].box, CRectangulo(131, 18, 162, 33));
    EXPECT_EQ(texts[2].text, Upper(gTeamTable.GetTeamName(302)));
    EXPECT_EQ(texts[2].colour.Value(), kWinner.Value());
    EXPECT_EQ(texts[2].box, CRectangulo(10, 33, 133, 48));

    CAwardTitleWindow wide;
    ASSERT_TRUE(wide.Create(&screen, 40, 142, true, 3003));
    // Over the two legs 301 has 3 + 5 = 8 goals and 302 has 1 + 4 = 5, which agrees with the
    // winner passed in. The box is told the winner and the goals are written leg by leg.
    wide.SetFinal(301, &firstLeg, &secondLeg);
    texts = wide.Texts();
    // Four texts for the first leg as in a single final, then the two goals of the return leg in a
    // further column.
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_STREQ(texts[1].text, "3");
    EXPECT_EQ(texts[1].box, CRectangulo(133, 18, 164, 33));
    // Row 1 (the first leg's home club) shows the return leg's away goals.
    EXPECT_STREQ(texts[4].text, "5");
    EXPECT_EQ(texts[4].box, CRectangulo(158, 18, 193, 33));
    EXPECT_STREQ(texts[5].text, "4");
    EXPECT_EQ(texts[5].box, CRectangulo(158, 33, 193, 48));

    // Not played, or not set: the title only.
    secondLeg.played = false;
    // The change to the record shows without a new SetFinal call: the return leg's two goals drop
    // out and the first leg's four texts stay.
    EXPECT_EQ(wide.Texts().size(), 4u);
    final.played = false;
    // A winner is given here, yet an unplayed final still writes nothing; the winner alone does
    // not fill the box.
    box.SetFinal(302, &final, nullptr);
    EXPECT_TRUE(box.Texts().empty());
    box.SetFinal(302, nullptr, nullptr);
    EXPECT_TRUE(box.Texts().empty());
}

// ---- EURO CLASSIFICATIONS -------------------------------------------------------------

// A first division whose final table the test gives.
class FinalTable : public CTestCompetition {
public:
    // The country goes into the third value of the type record. Three matchday dates make 2 the
    // index of the last matchday, which the test later expects to be asked for.
    FinalTable(uint32_t id, uint16_t country, std::vector<uint16_t> order) : CTestCompetition(id, "League")
    {
        type = {8, 16, country, 1, 0, 1};
        teams = order;
        matchdayDates.assign(3, CGameDate(1, 5, 2000));
    }
    void GetGroupStandingsOrder(uint16_t, CLista<uint16_t>& list, int matchday) override
    {
        // Noted so that the test can see which matchday's table was requested. The list is emptied
        // first, as it may already hold entries.
        askedMatchday = matchday;
        list.RemoveAll();
        for (uint16_t t : teams)
            list.Add(t);
    }
    // Points fall as the id rises, which matches the order of the tables below: club 201 has 99
    // and club 206 has 94.
    int GetGroupTeamPointsAt(uint16_t, uint16_t team, int) override { return 100 - team % 100; }
    // Stays -1 until a table is asked for, so the value 2 also proves that the call was made.
    int askedMatchday = -1;
};

TEST_F(SeasonScreens, EuroClassificationsShowsEachTopSixTheChampionUnnumberedAndUpperCased)
{
    ASSERT_TRUE(run.Start(7, 305, [] { optFullLeagues = 1; }));
    CCompetitionRegistry registry;
    // Italy, Germany and England with six clubs or more, Spain with five,
    // France without a first division.
    auto* italy = new FinalTable(1007, kItaly, {201, 202, 203, 204, 205, 206});
    registry.Adopt(italy);
    registry.Adopt(new FinalTable(1012, kGermany, {401, 402, 403, 404, 405, 406, 407, 408}));
    registry.Adopt(new FinalTable(1000, kSpain, {1, 2, 3, 4, 5}));
    // The 0 in second place is a row with no club inside a table that is otherwise long enough.
    registry.Adopt(new FinalTable(1003, kEngland, {301, 0, 303, 304, 305, 306, 307}));
    CCompetitionRegistry* career = gRegistry;
    gRegistry = &registry;
    // The registry is swapped only while the screen is built. The texts read later still come from
    // these tables, because the screen keeps what it collected during the build.
    CAwardDialog& screen = Build<CAwardDialog>();
    gRegistry = career;

    EXPECT_EQ(italy->askedMatchday, 2);
    ASSERT_EQ(screen.points.count, 5);
    // Spain's short table still gets six entries, while France, without a first division, gets
    // none. Neither shows any text, as the two checks below require.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(screen.points.items[k].count, k == 4 ? 0 : 6) << k;
    EXPECT_TRUE(screen.PanelTexts(2).empty());
    EXPECT_TRUE(screen.PanelTexts(4).empty());

    // Italy: all six, 17 texts (the champion has no number).
    const std::vector<CPaintedText> calcio = screen.PanelTexts(0);
    // Six names, six points and the numbers 2 to 6 make 17. The missing champion's number is why
    // the second club's texts start at index 2.
    ASSERT_EQ(calcio.size(), 17u);
    EXPECT_EQ(calcio[0].text, Upper(gTeamTable.GetTeamName(201)));
    EXPECT_EQ(calcio[0].box, CRectangulo(121, 135, 267, 150));
    EXPECT_EQ(calcio[0].colour.Value(), kWinner.Value());
    EXPECT_STREQ(calcio[1].text, "99");
    EXPECT_EQ(calcio[1].box, CRectangulo(264, 135, 294, 150));
    EXPECT_STREQ(calcio[2].text, "2");
    EXPECT_EQ(calcio[2].box, CRectangulo(102, 151, 120, 166));
    EXPECT_STREQ(calcio[3].text, gTeamTable.GetTeamName(202));
    EXPECT_EQ(calcio[3].colour.Value(), CColor(73, 69, 48).Value());
    EXPECT_STREQ(calcio[16].text, "94");
    // Germany shows its first six of eight; England leaves the row of no club empty.
    EXPECT_EQ(screen.PanelTexts(1).size(), 17u);
    // England's empty second row lacks its number, name and points, so 17 - 3 = 14 texts remain.
    EXPECT_EQ(screen.PanelTexts(3).size(), 14u);
}

TEST_F(SeasonScreens, WithSimplifiedLeaguesTheFirstPaintEndsEuroClassifications)
{
    ASSERT_TRUE(run.Start(7, 305));
    CAwardDialog& screen = Build<CAwardDialog>();
    // The script would close the screen with 1. The result 915 shows that the screen's own ending
    // came first and is the one that counts.
    EXPECT_EQ(RunWith(screen, [&screen] { screen.EndModal(1); }), 915u);
}

// ---- running a season screen ---------------------------------------------------------

// A screen that notes its deletion.
class Probe : public CManagerScreen {
public:
    // The flag is held by address because it must still be readable after the screen is gone; the
    // caller's variable has to outlive the probe.
    explicit Probe(bool* deleted) : deleted_(deleted) {}
    ~Probe() override { *deleted_ = true; }
    bool Setup(CManagerMainWindow* main, CTeam*, uint32_t) override { return CreateFrame(main, 949, nullptr) != 0; }

private:
    bool* deleted_;
};

TEST_F(SeasonScreens, AScreenIsDeletedBuiltOrNotAndRunsOnlyBuiltWithScreenInformationOn)
{
    ASSERT_TRUE(run.Start(7, 305));
    struct Case {
        const char* what;
        bool builds, run;
        uint8_t information;
        uint32_t ends;
        bool built, ran;
        uint32_t code;
    };
    // Code 915 is expected in the cases where the screen is not run, whether the build failed,
    // screen information is off or no run was asked for. When it runs, the code it was ended with
    // comes back unchanged.
    const Case cases[] = {
        {"built and run", true, true, 1, 20030, true, true, 20030},
        {"exit", true, true, 1, 20027, true, true, 20027},
        {"the build answers 0", false, true, 1, 20030, false, false, 915},
        {"screen information off", true, true, 0, 20030, true, false, 915},
        {"built, not run", true, false, 1, 20030, true, false, 915},
    };
    for (const Case& c : cases) {
        gScreenInformation = c.information;
        bool deleted = false, ran = false;
        // Starts at 0 so that a 915 must have been written by the call and cannot be a leftover.
        uint32_t code = 0;
        bool built = false;
        // The script is reached only if the screen really becomes modal, so ran stays false in the
        // other cases. The probe must still be alive at that moment.
        RunScriptOver(*main, {[&](CPxlWindow& modal) {
                          ran = true;
                          EXPECT_FALSE(deleted);
                          modal.EndModal(c.ends);
                      }},
                      [&] {
                          // RunSeasonScreen takes over the probe and deletes it whatever happens,
                          // so nothing is deleted here. When builds is false the build callback
                          // answers false without calling Setup, and the probe is deleted with no
                          // window created.
                          built = RunSeasonScreen(
                              new Probe(&deleted),
                              [&](CManagerScreen& s, CManagerMainWindow* m) { return c.builds && s.Setup(m, nullptr, 0); },
                              c.run, code);
                          return 0u;
                      });
        EXPECT_TRUE(deleted) << c.what;
        EXPECT_EQ(built, c.built) << c.what;
        EXPECT_EQ(ran, c.ran) << c.what;
        EXPECT_EQ(code, c.code) << c.what;
    }
    // The cases change this global, so it is left switched on for the tests that follow.
    gScreenInformation = 1;
}

TEST(AwardPanel, TheLinesFadeFromTheFirstToNothing)
{
    struct Case {
        uint32_t strength;
        int i, n;
        uint16_t level;
    };
    const Case cases[] = {{256, 0, 4, 256}, {256, 1, 4, 192}, {256, 3, 4, 64}, {128, 2, 4, 64},
                          {300, 0, 2, 256}, {256, 4, 4, 0},   {256, -1, 4, 0}, {256, 0, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(FadedStrength(c.strength, c.i, c.n), c.level) << c.strength << " " << c.i << " " << c.n;
}

// Setup or Create has not run on these objects, so their destructors meet members that were not
// built. Reaching the end of the test without a crash is what is checked for them.
TEST_F(SeasonScreens, EveryScreenDeletedUnbuiltFreesOnlyItsParts)
{
    delete new CTeamsInChampionshipsScreen;
    delete new CStartOfSeasonScreen;
    delete new CChampionshipsScreen;
    delete new CEndOfSeasonScreen;
    delete new CAwardDialog;
    delete new CAwardTitleWindow;
    delete new CAwardLabel;
    delete new CAwardPanel;
    CLista<CLista<uint32_t>> lists;
    lists.SetSize(3);
    // One inner list has an element and its neighbours are empty, so both kinds are freed.
    // Afterwards the outer list is empty with a null pointer and can be used again.
    lists.items[1].Add(7);
    FreeListOfLists(lists);
    EXPECT_EQ(lists.count, 0);
    EXPECT_EQ(lists.items, nullptr);
}

// Ending the first screen with 20030 makes PlayDay throw that code. The exception must come after
// the screen has closed, and the screen that normally follows must not open.
TEST_F(SeasonScreens, QuitOnTeamsInChampionshipsLeavesTheAwardsDayAfterTheScreenIsGone)
{
    ASSERT_TRUE(run.Start(7, 305));
    CProgramCompetitionScreens program;
    gCompetitionScreens = &program;
    CPrizes prizes;
    std::vector<uint32_t> seen;
    int32_t thrown = 0;
    RunScriptOver(*main, {[&](CPxlWindow& modal) {
                      seen.push_back(modal.CtlId());
                      modal.EndModal(20030);
                  }},
                  [&] {
                      // Caught inside the callback so that the exception does not pass through the
                      // script runner. No modal window may be left at this point, since the
                      // exception skips the rest of the day.
                      try {
                          prizes.PlayDay(&gCurrentDate, true);
                      } catch (const CPxlException& e) {
                          thrown = e.code;
                          EXPECT_EQ(CPxlWindow::ModalWindow(), nullptr);
                      }
                      return 0u;
                  });
    // The local program object is about to be destroyed, so the global returns to the run's own
    // screens before the checks.
    gCompetitionScreens = &run.screens;
    EXPECT_EQ(thrown, 20030);
    // A single entry: the start of season screen, which follows on the first day, was not opened
    // after the quit.
    EXPECT_EQ(seen, std::vector<uint32_t>{949});
}

// ---- a season played through them ---------------------------------------------------------

TEST_F(SeasonScreens, AFirstSeasonPlayedThroughTheScreensShowsEachOnItsDayAndCloses)
{
    ASSERT_TRUE(run.Start(7, 305));
    // Must be set before the first day runs, as the first two screens already appear on that day.
    run.screens.buildsSeasonScreens = true;
    run.RunDay();
    // An assertion, because the next two lines index the list and would read past its end if fewer
    // screens were shown.
    ASSERT_GE(run.screens.seasonScreens.size(), 2u);
    EXPECT_EQ(run.screens.seasonScreens[0], ESeasonScreen::TeamsInChampionships);
    EXPECT_EQ(run.screens.seasonScreens[1], ESeasonScreen::StartOfSeason);

    CGameDate championshipsDay, endOfSeasonDay;
    bool checkedFinals = false, checkedTables = false;
    // Called as the season is played. The two flags make each block run once, on the first day its
    // check holds, although the check stays true on later days. A failed assertion in here leaves
    // the callback and not the test, so the season plays on.
    run.onDay = [&](const CGameDate& day) {
        if (!checkedFinals && AllCupsEnded()) {
            checkedFinals = true;
            championshipsDay = gCurrentDate;
            CChampionshipsScreen& screen = Build<CChampionshipsScreen>();
            for (uint32_t id : {3001u, 4001u, 3002u}) {
                CAwardTitleWindow* box = screen.PanelOf(id);
                ASSERT_NE(box, nullptr) << id;
                const uint16_t champion = gRegistry->Find(id)->GetChampion();
                ASSERT_NE(champion, 0) << id;
                // Exactly one text in the winner's colour is wanted. None would mean the champion
                // matches neither finalist, and two that both clubs were marked.
                int winners = 0;
                for (const CPaintedText& t : box->Texts())
                    winners += t.colour.Value() == kWinner.Value();
                EXPECT_EQ(winners, 1) << id;
            }
        }
        if (!checkedTables && AllLeagueTablesDecided()) {
            checkedTables = true;
            endOfSeasonDay = day;
            CEndOfSeasonScreen& screen = Build<CEndOfSeasonScreen>();
            // The big flag stands beside the boards, none reaching under it.
            EXPECT_EQ(BoardUnderTheBigFlag(screen), 0);
            // Marks the window as needing a paint and paints it, so that the picture kept next
            // shows this screen and not what was drawn before.
            screen.Invalidate(false);
            main->UpdateAll();
            shots::Keep(CPxlWindow::screenBack, "946-end-of-season");
            // England is the fourth flag; the simplified leagues have no tables.
            ASSERT_EQ(screen.tables.size(), 5u);
            for (size_t f = 0; f < 5; ++f)
                EXPECT_EQ(screen.tables[f].size(), f == 3 ? 4u : 0u) << f;
            // The first three tables stand in one column, 172 apart, and the fourth goes to the
            // right of the third.
            const CPunto places[] = {{16, 72}, {16, 244}, {16, 416}, {296, 416}};
            for (int i = 0; i < 4; ++i) {
                CTableLegendWindow* table = screen.tables[3][static_cast<size_t>(i)].window;
                // The upper half of the key is the competition, the lower half the group, here 0.
                // The four leagues are 1003 to 1006 in order.
                EXPECT_EQ(screen.tables[3][static_cast<size_t>(i)].key, (1003u + i) << 16);
                ASSERT_TRUE(table->Created());
                EXPECT_EQ(table->rect.left, places[i].x);
                EXPECT_EQ(table->rect.top, places[i].y);
            }
        }
    };
    run.RunFirstSeason();
    EXPECT_FALSE(run.career.InSeason());
    // The expectations inside the callback would pass unnoticed if the season ended without
    // reaching them, so the flags are checked as well.
    EXPECT_TRUE(checkedFinals);
    EXPECT_TRUE(checkedTables);
    // The cups count as ended on a Monday only, so the day found must be weekday 0.
    EXPECT_EQ(championshipsDay.GetWeekday(), 0);
    const std::vector<ESeasonScreen>& shown = run.screens.seasonScreens;
    auto count = [&](ESeasonScreen s) { return std::count(shown.begin(), shown.end(), s); };
    EXPECT_GE(count(ESeasonScreen::Championships), 1);
    EXPECT_GE(count(ESeasonScreen::EndOfSeason), 1);
    // This career has simplified leagues, with which the classifications are not shown at all.
    EXPECT_EQ(count(ESeasonScreen::EuroClassifications), 0);
}

} // namespace

namespace {

const CRectangulo kScreen(0, 0, 800, 600);

// The right and bottom edges may equal the room's, since they lie one past the last pixel: a
// rectangle ending at 800 still fits a screen 800 wide.
bool Inside(const CRectangulo& r, const CRectangulo& room)
{
    return r.left >= room.left && r.top >= room.top && r.right <= room.right && r.bottom <= room.bottom;
}

// Where a legend draws on its parent: the pixels its paint changes on grounds
// of two colours.
CRectangulo DrawnArea(CTableLegendWindow& legend)
{
    CRectangulo drawn;
    // A pixel painted black cannot be told from a black ground, but it shows on the white one, and
    // the reverse. Joining the results of both passes finds the pixels of either colour.
    for (const CColor ground : {CColor(0, 0, 0), CColor(255, 255, 255)}) {
        CPxlDrawContext ctx;
        EXPECT_TRUE(ctx.Create(legend.Width(), legend.Height(), 32, 0, kNoColorKey));
        ctx.FillRect(legend.CliRect(), ground);
        ctx.SetFont(legend.Font());
        legend.PaintWindow(ctx);
        for (int y = 0; y < legend.Height(); ++y)
            for (int x = 0; x < legend.Width(); ++x)
                if ((ctx.GetPixel(x, y) & 0xFFFFFFu) != (ground.Value() & 0xFFFFFFu))
                    drawn |= CRectangulo(x, y, x + 1, y + 1);
    }
    // The area is moved from the window's own coordinates to its parent's, so that areas of
    // different windows can be compared. An empty area is returned unmoved and still tests as
    // false.
    return drawn ? drawn + CPunto(legend.rect.left, legend.rect.top) : drawn;
}

// Every country's tab pressed in turn: each league's board on the screen, none
// over another's.
TEST_F(SeasonScreens, AFullLeaguesSeasonShowsEveryCountrysTablesAndTheEuroClassificationsAndCloses)
{
    StartFull(1);
    run.screens.buildsSeasonScreens = true;
    bool checkedTables = false, checkedClassifications = false;
    run.onDay = [&](const CGameDate&) {
        if (!checkedTables && AllLeagueTablesDecided()) {
            checkedTables = true;
            CEndOfSeasonScreen& screen = Build<CEndOfSeasonScreen>();
            // Opened on the manager's country.
            EXPECT_STREQ(screen.selector.caption.GetText(), "Spain");
            ASSERT_EQ(screen.tables.size(), 5u);
            // Every league of the country has its board, each group its window.
            const std::map<uint16_t, std::vector<uint32_t>> windows = {
                {kGermany, {1012, 1013}},
                {kSpain, {1000, 1001, 1002, 1002, 1002, 1002}},
                {kFrance, {1010, 1011}},
                {kEngland, {1003, 1004, 1005, 1006}},
                {kItaly, {1007, 1008, 1009, 1009}},
            };
            for (size_t f = 0; f < 5; ++f) {
                // Pressing the flag opens this country's tables and closes those of the one
                // before, so the loop also tests the change between countries.
                Click(*screen.selector.flags[f]);
                const auto& list = screen.tables[f];
                std::vector<uint32_t> leagues;
                for (const auto& t : list)
                    leagues.push_back(t.key >> 16);
                // Only which leagues are present matters here, not the order in which the screen
                // holds them; the expected lists are in rising order.
                std::sort(leagues.begin(), leagues.end());
                const auto expected = windows.find(static_cast<uint16_t>(screen.selector.flags[f]->Value()));
                ASSERT_NE(expected, windows.end()) << f;
                EXPECT_EQ(leagues, expected->second) << f;
                // One panel a league: its groups' windows compose one board.
                std::map<uint32_t, CRectangulo> panels;
                for (size_t n = 0; n < list.size(); ++n) {
                    CTableLegendWindow* table = list[n].window;
                    // Six windows at most are open for a country. Spain's list, with 1 + 1 + 4,
                    // just reaches that limit.
                    EXPECT_EQ(table->Created(), n < 6) << f << " " << n;
                    if (!table->Created())
                        continue;
                    EXPECT_TRUE(Inside(table->rect, kScreen)) << f << " " << n;
                    // Joined from what the windows paint and not from their rectangles, which may
                    // overlap where nothing is drawn.
                    panels[list[n].key >> 16] |= DrawnArea(*table);
                }
                // Starting b after a compares each pair of leagues once. The operator & gives the
                // common area, which is false when they do not touch.
                for (auto a = panels.begin(); a != panels.end(); ++a) {
                    EXPECT_TRUE(a->second && Inside(a->second, kScreen)) << f << " " << a->first;
                    for (auto b = std::next(a); b != panels.end(); ++b)
                        EXPECT_FALSE(a->second & b->second) << f << ": " << a->first << " over " << b->first;
                }
                // Germany's two levels leave the bottom row empty: nothing
                // light shows there, above the bottom bar.
                if (screen.selector.flags[f]->Value() == kGermany) {
                    screen.Invalidate(false);
                    main->UpdateAll();
                    int light = 0;
                    for (int y = 412; y < 570; ++y)
                        for (int x = 0; x < 530; ++x) {
                            const uint32_t c = CPxlWindow::screenBack.GetPixel(x, y);
                            // A pixel is light when one of its channels is above 0x80, so a
                            // strongly coloured pixel counts as well as a white one.
                            light += ((c >> 16) & 0xFF) > 0x80 || ((c >> 8) & 0xFF) > 0x80 || (c & 0xFF) > 0x80;
                        }
                    EXPECT_EQ(light, 0) << "light pixels under Germany's tables";
                }
                // The other countries' tables are closed.
                for (size_t g = 0; g < 5; ++g)
                    if (g != f) {
                        for (const auto& t : screen.tables[g])
                            EXPECT_FALSE(t.window->Created());
                    }
            }
        }
        if (!checkedClassifications && TopLeaguesEnded()) {
            checkedClassifications = true;
            CAwardDialog& screen = Build<CAwardDialog>();
            // With full leagues the five countries each fill their panel: six names, six points
            // and five numbers.
            for (int k = 0; k < CAwardDialog::kCountries; ++k)
                EXPECT_EQ(screen.PanelTexts(k).size(), 17u) << k;
        }
    };
    run.RunFirstSeason();
    EXPECT_FALSE(run.career.InSeason());
    EXPECT_TRUE(checkedTables);
    EXPECT_TRUE(checkedClassifications);
    const std::vector<ESeasonScreen>& shown = run.screens.seasonScreens;
    // With full leagues each of these closing screens must appear exactly once, so a screen shown
    // again on a later day fails here.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), ESeasonScreen::EuroClassifications), 1);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), ESeasonScreen::EndOfSeason), 1);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), ESeasonScreen::Championships), 1);
}

} // namespace
