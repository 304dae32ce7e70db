// The competition home: which winners reach screen 966, the loop of the
// competition's screens around it, and the screen itself, built by the
// factory for a champion of the sample world.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/program/ScreenFactory.h"
#include "manager/app/frame/ScreenFrameFixture.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/TestCompetition.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/season/CompetitionHomeScreen.h"
#include "platform/FileSystem.h"
#include "pxlkit/core/PxlException.h"
#include "manager/screens/competitions/LeagueTableFixture.h"
#include "support/ScreenShot.h"
#include "tools/world/Load.h"

namespace {

// Team ids of the sample world. kChampion stands last in the competitions' team list, so it cannot
// be taken for the winner just by being first.
constexpr uint16_t kChampion = 303, kOther = 301, kThird = 302;
constexpr uint32_t kEnglishCup = 3001, kCopaDelRey = 3000, kValdoriaTrophy = 5000, kLeague = 1003;
constexpr uint32_t kBefore = 1000; // the current competition before the winner
constexpr const char* kPicture = "graficos\\ingles\\campeon\\charity_ING_fon.jpg";
// A path with no file behind it, used to make the screen fall back to its title.
constexpr const char* kMissing = "graficos\\ingles\\campeon\\missing_ING_fon.jpg";

// A competition with its long name and champion picture; it notes the groups
// whose picture was asked for.
class HomeCompetition : public CTestCompetition {
public:
    HomeCompetition(uint32_t id, const char* name, CCompetitionTypeRecord kind) : CTestCompetition(id, name)
    {
        type = kind;
        // The teams are set here; groups are left for each test to fill, because only some of them
        // need the champion in a particular group.
        teams = {kOther, kThird, kChampion};
    }
    char* GetName(char* buffer, uint32_t size) const override { return CopyText(GetNameText(), buffer, size); }
    const char* GetChampionBackgroundPath(uint32_t group) const override
    {
        // Noted on each call, so a test can tell both which group was asked for and that it was
        // asked for once.
        askedGroups.push_back(group);
        return picture;
    }

    const char* picture = kPicture;
    // Mutable because the overridden getter is const and still has to record its calls.
    mutable std::vector<uint32_t> askedGroups;
};

// What a scripted screen of the loop saw when it was shown.
struct Seen {
    uint32_t id;
    uint32_t competition;
    bool browsing;
};

class CompetitionHome : public ScreenFrameFixture {
protected:
    void SetUp() override
    {
        ScreenFrameFixture::SetUp();
        world::LoadTables();
        career = gRegistry;
        // The program's global registry pointer is aimed at the fixture's own registry; the
        // career's pointer is kept so that TearDown can put it back.
        gRegistry = &registry;
        savedCurrent = *gCurrentCompetitionId;
        *gCurrentCompetitionId = kBefore;
        cup = Register(kEnglishCup, "English Cup", {8, 16, 30, 0, 1, 1});
        Register(kCopaDelRey, "Copa del Rey", {8, 16, 22, 0, 1, 0});
        Register(kValdoriaTrophy, "Valdoria Trophy", {8, 65535, 65535, 0, 1, 3});
        league = Register(kLeague, "Premier League", {8, 16, 30, 1, 0, 1});
        // Each test starts with the screens switched on and full leagues. The virtual mode is not
        // set here; the table of cases sets it for each row and ends with it off.
        gScreenInformation = 1;
        optScreenInfo = 1;
        optFullLeagues = 1;
    }
    void TearDown() override
    {
        // Removes the scripted and replaced creators, which are global and would otherwise answer
        // for later tests too.
        for (uint32_t id : {966u, 921u, 920u})
            SetScreenCreator(id, nullptr);
        // The hook captures this fixture, so it must be gone before the fixture is.
        script::onShow = nullptr;
        *gCurrentCompetitionId = savedCurrent;
        // The pointer leaves the fixture's registry before that member is destroyed.
        gRegistry = career;
        gScreenInformation = 1;
        world::FreeTables();
        ScreenFrameFixture::TearDown();
    }

    HomeCompetition* Register(uint32_t id, const char* name, CCompetitionTypeRecord kind)
    {
        auto* c = new HomeCompetition(id, name, kind);
        // The registry adopts the competition, so tests never delete it; the returned pointer only
        // serves to change groups or picture later.
        registry.Adopt(c);
        return c;
    }
    // The loop's screens answer by script; what each saw is noted.
    void ScriptTheLoop(std::initializer_list<uint32_t> answers)
    {
        SetScreenCreator(966, &script::Make<966>);
        SetScreenCreator(921, &script::Make<921>);
        script::shown.clear();
        script::answers.assign(answers.begin(), answers.end());
        seen.clear();
        script::onShow = [this](uint32_t id) { seen.push_back({id, *gCurrentCompetitionId, gCompetitionBrowse}); };
    }
    // Screen 966 as the factory builds it for the champion, the current
    // competition being `competition`.
    std::unique_ptr<CCompetitionHomeScreen> Build(uint32_t competition, uint16_t champion)
    {
        *gCurrentCompetitionId = competition;
        // The flag is up while the screen is built, as it is for screens shown inside the loop,
        // and taken down again because no loop is running to do it.
        gCompetitionBrowse = true;
        CManagerScreen* built = main->CreateScreen(966, gTeamTable.FindById(champion), 0);
        gCompetitionBrowse = false;
        // Gives null when the factory built nothing or another type. The expectation only notes
        // that, so callers assert on the pointer before using it.
        auto* home = dynamic_cast<CCompetitionHomeScreen*>(built);
        EXPECT_NE(home, nullptr);
        return std::unique_ptr<CCompetitionHomeScreen>(home);
    }
    // The screen's first frames presented, summed.
    uint32_t PresentedChecksum(CCompetitionHomeScreen& screen)
    {
        // The screen has to run modally to be presented at all; it ends itself with 915, the
        // answer of CONTINUE.
        RunWith(screen, [&screen] { screen.EndModal(915); });
        uint32_t sum = 0;
        for (uint8_t b : device.FrontBuffer())
            sum = sum * 31 + b;
        return sum;
    }

    CCompetitionRegistry registry;
    CCompetitionRegistry* career = nullptr;
    uint32_t savedCurrent = 0;
    HomeCompetition* cup = nullptr;
    HomeCompetition* league = nullptr;
    std::vector<Seen> seen;
};

TEST_F(CompetitionHome, OnlyTheSwitchedOnRegisteredAndAllowedCompetitionsShowTheirChampion)
{
    struct Case {
        const char* what;
        uint8_t information, championships, virtualMode, fullLeagues;
        uint32_t competition;
        // Wider than a team id, so that a case can set a bit above the low 16.
        uint32_t team;
        bool shown;
    };
    // Information must be on, together with either the championship screens or the virtual mode;
    // the second row shows that the virtual mode does not make up for missing information. With
    // simplified leagues the Copa del Rey drops out while the other two cups stay. In the last row
    // 0x10000 | 303 is 65839, whose low 16 bits are team 303 again.
    const Case cases[] = {
        {"everything on", 1, 1, 0, 1, kEnglishCup, kChampion, true},
        {"screen information off", 0, 1, 1, 1, kEnglishCup, kChampion, false},
        {"championship screens and virtual mode off", 1, 0, 0, 1, kEnglishCup, kChampion, false},
        {"the virtual mode alone", 1, 0, 1, 1, kEnglishCup, kChampion, true},
        {"an id not registered", 1, 1, 0, 1, 4999, kChampion, false},
        {"simplified leagues: the English Cup", 1, 1, 0, 0, kEnglishCup, kChampion, true},
        {"simplified leagues: the Copa del Rey", 1, 1, 0, 0, kCopaDelRey, kChampion, false},
        {"simplified leagues: the Valdoria Trophy", 1, 1, 0, 0, kValdoriaTrophy, kChampion, true},
        {"a winner not in the team table", 1, 1, 0, 1, kEnglishCup, 65000, false},
        {"the team id's low 16 bits", 1, 1, 0, 1, kEnglishCup, 0x10000u | kChampion, true},
    };
    for (const Case& c : cases) {
        // One answer is enough: 915 ends the loop after the champion's screen.
        ScriptTheLoop({915});
        gScreenInformation = c.information;
        optScreenInfo = c.championships;
        optVirtualMode = c.virtualMode;
        optFullLeagues = c.fullLeagues;
        *gCurrentCompetitionId = kBefore;
        RunCompetitionHome(c.competition, c.team);
        EXPECT_EQ(script::shown, c.shown ? std::vector<uint32_t>{966} : std::vector<uint32_t>{}) << c.what;
        if (c.shown) {
            // Guards the index below, as a case whose screen never came up has nothing in seen.
            ASSERT_EQ(seen.size(), 1u);
            // During the loop the winner's competition is the current one, although kBefore was
            // current at the call.
            EXPECT_EQ(seen[0].competition, c.competition) << c.what;
        }
        // Checked for the refused cases too: a call that shows nothing must not leave a changed
        // competition or a raised flag behind.
        EXPECT_EQ(*gCurrentCompetitionId, kBefore) << c.what;
        EXPECT_FALSE(gCompetitionBrowse) << c.what;
    }
}

TEST_F(CompetitionHome, TheCompetitionsReachTheLoopThroughTheProgramsScreens)
{
    ScriptTheLoop({915});
    // Goes in through ShowCompetitionHome instead of calling the loop directly, so the test fails
    // if the two are not connected.
    ShowCompetitionHome(kEnglishCup, kChampion);
    EXPECT_EQ(script::shown, std::vector<uint32_t>{966});
}

TEST_F(CompetitionHome, ReturnOnAScreenOfTheLoopBringsTheChampionBackAndContinueRestoresTheCompetition)
{
    // LEAGUE TABLE from 966, RETURN, then from 966 again LEAGUE TABLE, the
    // back button (902) and CONTINUE.
    ScriptTheLoop({921, 900, 921, 902, 915});
    RunCompetitionHome(kLeague, kChampion);
    // Traced: 966 answers 921, the table answers 900 and 966 comes back, 966 answers 921 again,
    // the table answers 902 and 966 comes back, and 915 ends it. Both ways out of the table lead
    // to the champion.
    EXPECT_EQ(script::shown, (std::vector<uint32_t>{966, 921, 966, 921, 966}));
    for (const Seen& s : seen) {
        EXPECT_EQ(s.competition, kLeague) << s.id;
        EXPECT_TRUE(s.browsing) << s.id;
    }
    EXPECT_EQ(*gCurrentCompetitionId, kBefore);
    EXPECT_FALSE(gCompetitionBrowse);
}

TEST_F(CompetitionHome, QuitOrExitFromTheLoopLeavesAsTheExceptionWithTheFlagCleared)
{
    for (uint32_t code : {20030u, 20027u}) {
        ScriptTheLoop({921, code});
        *gCurrentCompetitionId = kBefore;
        // Stays 0 when nothing is thrown, which matches neither code.
        int32_t thrown = 0;
        try {
            RunCompetitionHome(kLeague, kChampion);
        } catch (const CPxlException& e) {
            thrown = e.code;
        }
        // The exception carries the screen's own answer as its code, so a caller can tell the two
        // ways of leaving apart.
        EXPECT_EQ(thrown, static_cast<int32_t>(code));
        EXPECT_EQ(script::shown, (std::vector<uint32_t>{966, 921}));
        // The flag comes down even when the loop is left by an exception, but the current
        // competition is not put back as it is after CONTINUE.
        EXPECT_FALSE(gCompetitionBrowse);
        // Kept as the loop had it.
        EXPECT_EQ(*gCurrentCompetitionId, kLeague);
    }
}

TEST_F(CompetitionHome, AChampionScreenThatCannotBeBuiltEndsTheLoopAsContinue)
{
    ScriptTheLoop({921, 966});
    // 921 sends to 966, whose creator is then gone: the loop ends there.
    script::onShow = [this](uint32_t id) {
        seen.push_back({id, *gCurrentCompetitionId, gCompetitionBrowse});
        if (id == 921)
            // The base screen builds nothing: its Setup answers false.
            SetScreenCreator(966, [] { return new CManagerScreen(); });
    };
    RunCompetitionHome(kLeague, kChampion);
    // The failed 966 is missing from the list, and the competition is restored just as it is after
    // 915.
    EXPECT_EQ(script::shown, (std::vector<uint32_t>{966, 921}));
    EXPECT_EQ(*gCurrentCompetitionId, kBefore);
}

TEST_F(CompetitionHome, TheChampionsGroupGoesIntoTheNextScreensParameterAndChoosesThePicture)
{
    // The champion stands in the third group, index 2, so the expected parameter is (3001 << 16) |
    // 2, or 196673538.
    cup->groups = {{kOther}, {kThird}, {kChampion}};
    std::unique_ptr<CCompetitionHomeScreen> home = Build(kEnglishCup, kChampion);
    ASSERT_TRUE(home);
    EXPECT_EQ(home->nextScreenParam, (kEnglishCup << 16) | 2u);
    EXPECT_EQ(cup->askedGroups, std::vector<uint32_t>{2});
    // The first screen is gone before the second is built, so two frames never stand on the main
    // window together.
    home.reset();

    cup->askedGroups.clear();
    cup->groups = {{kOther}, {kThird}};
    home = Build(kEnglishCup, kChampion);
    ASSERT_TRUE(home);
    // A champion found in no group clears the whole parameter, the competition id included, while
    // the picture is still asked for with group 0.
    EXPECT_EQ(home->nextScreenParam, 0u);
    EXPECT_EQ(cup->askedGroups, std::vector<uint32_t>{0});
}

TEST_F(CompetitionHome, WithThePictureTheScreenHasNoTitleAndTheWinnersNameAndBadgeBelow)
{
    // The list of missing files is global, so it is emptied first; what it holds afterwards comes
    // from this build.
    plat::ClearMissingFiles();
    std::unique_ptr<CCompetitionHomeScreen> home = Build(kEnglishCup, kChampion);
    ASSERT_TRUE(home);
    const std::vector<std::string> missing = plat::MissingFiles();
    EXPECT_EQ(std::count(missing.begin(), missing.end(), kPicture), 0);
    EXPECT_TRUE(home->background.Created());
    // Picture and title exclude each other: the title stands in only when there is no picture.
    EXPECT_FALSE(home->title.Created());
    const CTeam* champion = gTeamTable.FindById(kChampion);
    EXPECT_STREQ(home->championName.GetText(), champion->name);
    EXPECT_STREQ(home->championName.Font(), "HELNBER16");
    EXPECT_EQ(home->championName.Margin(), 0);
    EXPECT_EQ(home->championName.Style(), 0x840u);
    EXPECT_TRUE(home->championName.AbsRect() == CRectangulo(250, 505, 470, 525));
    EXPECT_TRUE(home->championBadge.AbsRect() == CRectangulo(503, 469, 551, 533));
    EXPECT_TRUE(home->championBadge.HaveImage(0));
    EXPECT_EQ(home->championBadge.StepShadow(), 32);
    EXPECT_EQ(home->championBadge.MaxShadow(), 128);
    EXPECT_TRUE(home->dateCaption.Created());
}

// The screen asks whether the picture is there before it loads it: an
// absent one is noted missing (the run log's "missing <path>"), a present one
// is not.
TEST_F(CompetitionHome, WithoutThePictureTheLongNameStandsAsAWhiteTitle)
{
    // Set before Build, because the picture is chosen while the screen is being set up.
    cup->picture = kMissing;
    plat::ClearMissingFiles();
    std::unique_ptr<CCompetitionHomeScreen> home = Build(kEnglishCup, kChampion);
    ASSERT_TRUE(home);
    const std::vector<std::string> missing = plat::MissingFiles();
    // Exactly one entry: the absent file is asked for once and then not tried again.
    EXPECT_EQ(std::count(missing.begin(), missing.end(), kMissing), 1);
    EXPECT_FALSE(home->background.Created());
    ASSERT_TRUE(home->title.Created());
    EXPECT_STREQ(home->title.GetText(), "English Cup");
    EXPECT_TRUE(home->title.AbsRect() == CRectangulo(213, 133, 713, 195));
    EXPECT_STREQ(home->title.Font(), "HELNBER16");
    // The mask leaves out the top byte, so only the three colour channels are compared.
    EXPECT_EQ(home->title.ColorFG().Value() & 0xFFFFFF, 0xFFFFFFu);
    // Both style bits must be set; other bits may be there as well.
    EXPECT_EQ(home->title.Style() & 0x820u, 0x820u);
}

TEST_F(CompetitionHome, ThePictureAndTheTitleMakeDifferentScreens)
{
    std::unique_ptr<CCompetitionHomeScreen> home = Build(kEnglishCup, kChampion);
    ASSERT_TRUE(home);
    const uint32_t withPicture = PresentedChecksum(*home);
    // The first screen is released before the picture is changed. The two builds differ in nothing
    // else, so a different checksum comes from picture against title.
    home.reset();
    cup->picture = kMissing;
    home = Build(kEnglishCup, kChampion);
    ASSERT_TRUE(home);
    const uint32_t withTitle = PresentedChecksum(*home);
    EXPECT_NE(withPicture, withTitle);
}

// On the program's own screens over a career of the sample world: the
// Premier League's champion on 966, CHAMPIONS there, LEAGUE TABLE, RETURN on
// 921 and CONTINUE.
class CompetitionHomeCareer : public LeagueTableFixture {
protected:
    // The follow-up tab's entry of the screen id; false without one.
    static bool ChooseFollowUp(CManagerScreen& screen, uint32_t id)
    {
        // The click opens the tab's menu; its entries are then searched by control id, which is
        // the id of the screen they lead to.
        ClickMiddle(screen.followUpTab);
        for (uint32_t i = 0; i < screen.tabMenuCount; ++i)
            if (screen.tabMenu[i].CtlId() == id) {
                Click(screen.tabMenu[i]);
                // Leaves at once, because the click may already have ended the screen that owns
                // the menu.
                return true;
            }
        return false;
    }
};

// The share of the champion screen's bottom left, from the picture's usual
// foot (row 542) to where the frame's bottom bar begins to fade in (row
// 570), that shows the champion picture as drawn from row 52 rather than
// the bar drawn opaque below a shorter picture.
double PictureShareAtTheFoot(CCompetitionHomeScreen& home)
{
    CPxlSurface& picture = home.background;
    CPxlSurface& shown = CPxlWindow::screenBack;
    int same = 0, all = 0;
    // 28 rows of 350 pixels, 9800 in all. Counting in the loop header means that a pixel skipped
    // by continue still lowers the share.
    for (int y = 542; y < 570; ++y)
        for (int x = 0; x < 350; ++x, ++all) {
            // Screen row y shows picture row y - 52, here 490 to 517. A picture that is too short
            // has no such row, and its pixels count as not matching.
            if (y - 52 >= picture.Height())
                continue;
            const uint32_t a = shots::Rgb(shown, x, y), b = shots::Rgb(picture, x, y - 52);
            bool near = true;
            // Each colour channel may differ by up to 8, so small rounding differences in drawing
            // do not count against the picture.
            for (int shift : {16, 8, 0})
                near = near && std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) <= 8;
            same += near;
        }
    return all ? static_cast<double>(same) / all : 0.0;
}

// The champion's screen shows its picture down to the frame's foot.
TEST_F(CompetitionHomeCareer, LeagueTableFromTheChampionAndReturnBringsTheChampionBack)
{
    ASSERT_TRUE(run.Start(7, kChampion));
    const uint32_t before = *gCurrentCompetitionId;
    const uint16_t champion = gRegistry->Find(kLeague)->GetTeam(0);
    std::vector<uint32_t> modal;
    CPxlWindow* firstHome = nullptr;
    bool champions = false, table = false;
    // Notes the id of the window that each step meets and returns null for a window that is no
    // manager screen, which the steps check before clicking.
    const auto at = [&modal](CPxlWindow& w) {
        modal.push_back(w.CtlId());
        return dynamic_cast<CManagerScreen*>(&w);
    };
    const std::vector<std::function<void(CPxlWindow&)>> steps = {
        [&](CPxlWindow& w) {
            firstHome = &w;
            if (auto* home = dynamic_cast<CCompetitionHomeScreen*>(&w)) {
                // The screen is drawn now, since the back surface is read directly in the lines
                // that follow.
                home->Invalidate(false);
                main->UpdateAll();
                shots::Keep(CPxlWindow::screenBack, "966-champion");
                EXPECT_TRUE(home->background.Created());
                EXPECT_GT(PictureShareAtTheFoot(*home), 0.99);
            }
            if (CManagerScreen* s = at(w))
                champions = ChooseFollowUp(*s, 966);
        },
        [&](CPxlWindow& w) {
            // CHAMPIONS chosen on the champion's screen itself must leave the same window up, so
            // the second step meets the address that the first one kept.
            EXPECT_EQ(&w, firstHome) << "CHAMPIONS ended the champion's screen";
            if (CManagerScreen* s = at(w))
                table = ChooseFollowUp(*s, 921);
        },
        [&](CPxlWindow& w) {
            if (CManagerScreen* s = at(w))
                Click(s->returnButton);
        },
        [&](CPxlWindow& w) {
            if (CManagerScreen* s = at(w))
                Click(s->continueButton);
        },
    };
    RunScriptOver(*main, steps, [&] {
        RunCompetitionHome(kLeague, champion);
        return 0u;
    });
    EXPECT_TRUE(champions);
    EXPECT_TRUE(table);
    // The first two entries are one and the same screen: the step after CHAMPIONS met it again.
    // The last one is the champion coming back after RETURN on 921.
    EXPECT_EQ(modal, (std::vector<uint32_t>{966, 966, 921, 966}));
    EXPECT_EQ(*gCurrentCompetitionId, before);
    EXPECT_FALSE(gCompetitionBrowse);
}

} // namespace
