#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manager/app/frame/ScreenFrameFixture.h"
#include "manager/app/menus/NewGameScreen.h"
#include "manager/app/menus/OptionsDialog.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/StubLeague.h"
#include "manager/database/Country.h"
#include "manager/database/Team.h"
#include "support/InkContrast.h"
#include "support/ScreenShot.h"

namespace {

constexpr uint32_t kCountries[] = {22, 36, 30, 2, 24};

// The new game screen of a prepared career (database and competitions).
class NewGame : public ScreenFrameFixture {
protected:
    void SetUp() override
    {
        ScreenFrameFixture::SetUp();
        SetScreenCreator(kScreenNewGame, nullptr);
        ASSERT_TRUE(gCountryTable.Load());
        optFullLeagues = 0;
        main->career.PrepareCareer();
    }
    void TearDown() override
    {
        delete screen;
        main->career.EndCareer();
        gCountryTable.Free();
        ScreenFrameFixture::TearDown();
    }
    CNewGameScreen& Open()
    {
        screen = static_cast<CNewGameScreen*>(main->CreateScreen(kScreenNewGame, nullptr, 0));
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // The country's league button of that many clubs, or null.
    CLeagueButton* LeagueOf(uint32_t clubs)
    {
        for (uint32_t i = 0; i < screen->LeagueButtonCount(); ++i) {
            CLeagueButton* b = screen->LeagueButton(i);
            CCompetition* c = gRegistry->Find(b->leagueKey >> 16);
            if (c && c->GetGroupTeamCount(static_cast<uint16_t>(b->leagueKey & 0xFFFF)) == static_cast<int>(clubs))
                return b;
        }
        return nullptr;
    }
    void Enter(const char* name, uint32_t club)
    {
        if (!screen->nameEdit.Created())
            Click(screen->newPlayerButton);
        screen->nameEdit.SetText(name, false);
        Click(*screen->ClubButton(club));
    }
    // Typed as the keyboard gives it: to whichever window holds the keys.
    void Type(const char* text)
    {
        for (const char* c = text; *c; ++c)
            main->DoChar(static_cast<uint8_t>(*c), 1);
    }
    CNewGameScreen* screen = nullptr;
};

// Six league places and 31 club ids: every country's leagues must fit.
TEST_F(NewGame, EveryCountrysLeaguesFitTheScreenAndEnglandOffersTwentyClubs)
{
    for (uint32_t country : kCountries) {
        const CCompetitionTypeRecord pattern = {65535, 65535, static_cast<uint16_t>(country), 1, 0, 0};
        CLista<uint32_t> leagues;
        gRegistry->SelectByType(leagues, &pattern);
        int groups = 0;
        for (int k = 0; k < leagues.count; ++k) {
            CCompetition* c = gRegistry->Find(leagues.items[k]);
            for (int g = 0; g < c->GetGroupCount(); ++g, ++groups)
                EXPECT_LE(c->GetGroupTeamCount(static_cast<uint16_t>(g)), 31) << c->GetNameText();
        }
        EXPECT_GT(groups, 0) << country;
        EXPECT_LE(groups, CNewGameScreen::kLeaguePlaces) << country;
    }
    CNewGameScreen& s = Open();
    EXPECT_EQ(s.country, 30u);
    EXPECT_TRUE(s.countryButtons[2].Checked());
    EXPECT_NE(LeagueOf(20), nullptr);
}

// The five countries are one radio group: a click checks the country alone
// and its leagues follow; a click on the checked country changes nothing.
TEST_F(NewGame, CountryClicksCheckOneCountryAndItsLeaguesFollow)
{
    CNewGameScreen& s = Open();
    const int kEngland = 2, kSpain = 0;
    for (int clicked : {kEngland, kSpain, kEngland}) {
        Click(s.countryButtons[clicked]);
        EXPECT_EQ(s.country, kCountries[clicked]);
        for (int i = 0; i < CNewGameScreen::kCountries; ++i)
            EXPECT_EQ(s.countryButtons[i].Checked(), i == clicked) << clicked << " " << i;
        ASSERT_GT(s.LeagueButtonCount(), 0u);
        for (uint32_t i = 0; i < s.LeagueButtonCount(); ++i) {
            const CCompetition* league = gRegistry->Find(s.LeagueButton(i)->leagueKey >> 16);
            ASSERT_NE(league, nullptr);
            EXPECT_EQ(league->GetTypeRecord()->country, kCountries[clicked]) << clicked;
        }
        EXPECT_TRUE(s.LeagueButton(0)->Checked());
    }
}

// Badges stand in one row up to ten clubs, else in two, spread over 344 px.
TEST_F(NewGame, ClubsStandInOneRowUpToTenAndInTwoBeyond)
{
    CNewGameScreen& s = Open();
    CLeagueButton* twenty = LeagueOf(20);
    ASSERT_NE(twenty, nullptr);
    Click(*twenty);
    ASSERT_EQ(s.teamButtonCount, 20u);
    for (uint32_t i = 0; i < 20; ++i) {
        const int c = static_cast<int>(i % 10), x = 154 + 34 * c, y = i < 10 ? 411 : 448;
        EXPECT_EQ(s.ClubButton(i)->rect, CRectangulo(x, y, x + 26, y + 36)) << i;
        EXPECT_EQ(s.ClubButton(i)->CtlId(), 400 + i);
    }

    // A German league cut down to eight clubs.
    CStubLeague* german = nullptr;
    for (int i = 0; i < gRegistry->Count() && !german; ++i) {
        auto* stub = dynamic_cast<CStubLeague*>(gRegistry->items.items[i]);
        if (stub && stub->GetTypeRecord()->country == 2)
            german = stub;
    }
    ASSERT_NE(german, nullptr);
    german->teams.SetSize(8);
    Click(s.countryButtons[3]);
    EXPECT_EQ(s.country, 2u);
    CLeagueButton* eight = LeagueOf(8);
    ASSERT_NE(eight, nullptr);
    Click(*eight);
    ASSERT_EQ(s.teamButtonCount, 8u);
    for (uint32_t i = 0; i < 8; ++i) {
        const int x = 158 + 43 * static_cast<int>(i);
        EXPECT_EQ(s.ClubButton(i)->rect, CRectangulo(x, 411, x + 26, 447)) << i;
    }
    EXPECT_STREQ(s.leagueLabel.GetText(), eight->GetText());
}

TEST_F(NewGame, ManagersTakeClubsAndContinueHandsThemOver)
{
    CNewGameScreen& s = Open();
    ASSERT_TRUE(s.continueButton.Created());
    EXPECT_FALSE(s.continueButton.Enabled());
    EXPECT_STREQ(s.playerCaption.GetText(), "PLAYER 1");

    // No name: the click takes nothing.
    Click(*s.ClubButton(3));
    EXPECT_EQ(gHumanManagers.Count(), 0u);
    EXPECT_FALSE(s.continueButton.Enabled());

    const uint32_t first = s.ClubButton(3)->clubId, second = s.ClubButton(5)->clubId;
    Enter("A NAME LONGER THAN FOURTEEN", 3);
    ASSERT_EQ(gHumanManagers.Count(), 1u);
    EXPECT_STREQ(static_cast<const char*>(gHumanManagers.Get(0)->name), "A NAME LONGER ");
    EXPECT_EQ(gHumanManagers.Get(0)->teamId, first);
    EXPECT_TRUE(s.continueButton.Enabled());
    EXPECT_FALSE(s.nameEdit.Created());
    EXPECT_FALSE(s.ClubButton(3)->Enabled());
    EXPECT_STREQ(s.playerCaption.GetText(), "PLAYER 2");

    Enter("SECOND", 5);
    Enter("THIRD", 7);
    ASSERT_EQ(gHumanManagers.Count(), 3u);
    const uint32_t third = s.ClubButton(7)->clubId;

    // DELETE takes back the last one and frees his club.
    Click(s.deleteButton);
    EXPECT_EQ(gHumanManagers.Count(), 2u);
    EXPECT_TRUE(s.ClubButton(7)->Enabled());
    EXPECT_FALSE(s.ClubButton(5)->Enabled());
    EXPECT_STREQ(s.playerCaption.GetText(), "PLAYER 3");

    EXPECT_EQ(RunWith(s, [&] { Click(s.continueButton); }), 915u);
    EXPECT_EQ(gTeamTable.FindById(first)->GetManagerIndex(), 0u);
    EXPECT_EQ(gTeamTable.FindById(second)->GetManagerIndex(), 1u);
    EXPECT_FALSE(gTeamTable.FindById(third)->IsHumanManaged());
}

// The manager list's row numbers and the clubs taken, in their small dark
// blue, read 4.5:1 on the rows (the grey of before gave them 3.6:1).
TEST_F(NewGame, TheManagerListsNumbersAndClubsRead)
{
    CNewGameScreen& s = Open();
    Enter("FIRST", 3);
    contrast::InkWatch watch;
    RunWith(s, [&] {
        shots::KeepShown(s, "new-game");
        s.EndModal(1);
    });
    int numbers = 0;
    for (const contrast::LaidInk& ink : watch.Laid())
        if (ink.colour == 0x003470u) {
            numbers += ink.text.size() == 1 && ink.text[0] >= '1' && ink.text[0] <= '8';
            EXPECT_GE(ink.ratio, 4.5) << ink.text;
        }
    EXPECT_EQ(numbers, 8);
}

// Each click on a country, a league or a list row takes the keys; while the
// name field is shown, what the player types still lands in it, and the club
// he then picks takes him on.
TEST_F(NewGame, TypingAfterClicksElsewhereFillsTheNameAndAClubTakesIt)
{
    CNewGameScreen& s = Open();
    Click(s.countryButtons[0]);
    Type("RO");
    ASSERT_GT(s.LeagueButtonCount(), 1u);
    Click(*s.LeagueButton(1));
    Type("SS");
    main->DoChar(8, 1);
    Type("A");
    EXPECT_STREQ(s.nameEdit.GetText(), "ROSA");
    const uint32_t club = s.ClubButton(2)->clubId;
    Click(*s.ClubButton(2));
    ASSERT_EQ(gHumanManagers.Count(), 1u);
    EXPECT_STREQ(static_cast<const char*>(gHumanManagers.Get(0)->name), "ROSA");
    EXPECT_EQ(gHumanManagers.Get(0)->teamId, club);
    EXPECT_TRUE(s.continueButton.Enabled());

    Click(s.newPlayerButton);
    Click(s.managerRows[3]);
    Type("LUIS");
    Click(*s.ClubButton(4));
    ASSERT_EQ(gHumanManagers.Count(), 2u);
    EXPECT_STREQ(static_cast<const char*>(gHumanManagers.Get(1)->name), "LUIS");
}

// CONFIGURATION and its OK leave the country, the league, the typed name and
// the managers entered as they were.
TEST_F(NewGame, TheConfigurationDialogLeavesTheEntriesAsTheyWere)
{
    CNewGameScreen& s = Open();
    Click(s.countryButtons[0]);
    Click(*s.LeagueButton(1));
    Type("ROSA");
    Click(*s.ClubButton(2));
    Click(s.newPlayerButton);
    Type("LUIS");
    const uint32_t country = s.country, league = s.leagueId, group = s.leagueGroup;
    const std::string label = s.leagueLabel.GetText();
    ASSERT_TRUE(s.configurationButton.Created());

    int step = 0;
    bool dialogShown = false;
    EveryTick(
        *main,
        [&](CPxlWindow& modal) {
            if (auto* options = dynamic_cast<COptionsDialog*>(&modal)) {
                dialogShown = true;
                ClickMiddle(options->okButton);
            } else if (&modal == &s) {
                step++ == 0 ? ClickMiddle(s.configurationButton) : s.EndModal(1);
            }
        },
        [&] { s.RunModal(0); });
    ASSERT_TRUE(dialogShown);
    EXPECT_EQ(s.country, country);
    EXPECT_TRUE(s.countryButtons[0].Checked());
    EXPECT_EQ(s.leagueId, league);
    EXPECT_EQ(s.leagueGroup, group);
    EXPECT_TRUE(s.LeagueButton(1)->Checked());
    EXPECT_EQ(s.leagueLabel.GetText(), label);
    EXPECT_TRUE(s.nameEdit.Created());
    EXPECT_STREQ(s.nameEdit.GetText(), "LUIS");
    ASSERT_EQ(gHumanManagers.Count(), 1u);
    EXPECT_STREQ(static_cast<const char*>(gHumanManagers.Get(0)->name), "ROSA");
    EXPECT_FALSE(s.ClubButton(2)->Enabled());
    EXPECT_TRUE(s.continueButton.Enabled());

    // The keys still reach the name after the dialog.
    Type("O");
    EXPECT_STREQ(s.nameEdit.GetText(), "LUISO");
}

} // namespace
