/*
 * Runs animated staff figures under a real modal loop and checks which state and frame they show,
 * and when. The Screen class polls a figure from a 1 ms timer and keeps the changes, which the
 * tests compare as a sequence of pairs. State 0 is the still and state 1 the arrival. Picture
 * files are written once per suite, while each test loads and frees the pictures itself. The last
 * fixture replaces the suite setup with the whole sample world, to follow the stills through a
 * career.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "manager/app/menus/StaffCharacters.h"
#include "manager/database/GameConfig.h"
#include "platform/Random.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/gui/Dialog.h"
#include "pxlkit/gui/Timers.h"
#include "pxlkit/gui/WindowFixture.h"
#include "support/SampleWorld.h"
#include "support/TempDir.h"
#include "tools/world/HeadlessCareer.h"
#include "tools/world/StaffPictures.h"
#include "manager/database/Country.h"

namespace {

// A screen whose modal run records each change of a character's state and
// frame with the time it happened.
class Screen : public CPxlDialog {
public:
    void PxlEvTimer(uint32_t id, long) override {
        if (id != 1 || !watched) return;
        const std::pair<int, int> now{watched->CurrentState(), watched->GetFrame()};
        // Stores a pair only when it differs from the last one, so many ticks on one frame leave a
        // single entry with the time it was first seen.
        if (seen.empty() || seen.back().second != now) seen.push_back({plat::TimeGetTime() - start, now});
        // Checked after recording, so the state at the deadline is still in the list.
        if (plat::TimeGetTime() - start >= until) EndModal(1);
    }
    // Runs modally for ms, watching c.
    void Watch(CStaffFigure& c, uint32_t ms) {
        watched = &c;
        // A screen can watch more than once, so the list and the start time are reset for each
        // run.
        seen.clear();
        start = plat::TimeGetTime();
        until = ms;
        SetTimer(1, 1);
        RunModal(0);
        KillTimer(1);
    }
    CStaffFigure* watched = nullptr;
    uint32_t start = 0, until = 0;
    // Milliseconds since the start of the run, then state and frame.
    std::vector<std::pair<uint32_t, std::pair<int, int>>> seen;
};

// Searches the toolkit's global timer table, so it sees whether the figure still holds a frame
// timer rather than what it draws.
bool FrameTimerRuns(const CPxlWindow& w) {
    for (int i = 0; i < timers.count; ++i)
        if (timers.items[i].window == &w && timers.items[i].id == CPxlSpriteControl::kFrameTimer) return true;
    return false;
}

class StaffCharactersTest : public WindowFixture {
protected:
    // The sample world's staff pictures, written once for the suite.
    static void SetUpTestSuite() {
        dir = new TempWorkDir;
        ASSERT_TRUE(world::staff::WriteStaffPictures());
    }
    static void TearDownTestSuite() {
        delete dir;
        dir = nullptr;
    }
    void SetUp() override {
        WindowFixture::SetUp();
        // File access has to be ready before the pictures are loaded, and is ended last in
        // TearDown.
        CPxlFile::InitFiles();
        LoadStaffMenuPictures();
        LoadStaffMonitorPictures();
        saved = optAnimatedStaff;
        ASSERT_TRUE(screen.Create(main, CRectangulo(0, 0, 400, 300), "", 0, 0, CColor(0u), CColor(0u)));
    }
    void TearDown() override {
        screen.Close();
        // True releases the stills as well as the animations; false releases the animations alone.
        FreeStaffMenuPictures(true);
        FreeStaffMonitorPictures(true);
        optAnimatedStaff = saved;
        WindowFixture::TearDown();
        CPxlFile::EndFiles();
    }
    static inline TempWorkDir* dir = nullptr;
    Screen screen;
    uint8_t saved = 0;
};

using Seen = std::vector<std::pair<int, int>>;

// Seeds whose first RandomBelow (100) is 49 and 50, either side of the even chance.
constexpr uint32_t kSeedLow = 4906, kSeedHigh = 5006;

// Drops the times, so that the order can be compared exactly and the times separately with a
// tolerance.
Seen States(const Screen& s) {
    Seen out;
    for (const auto& e : s.seen) out.push_back(e.second);
    return out;
}

} // namespace

TEST_F(StaffCharactersTest, WithoutAnimationEveryCharacterShowsItsStill) {
    optAnimatedStaff = 0;
    CStaffCharacter menu;
    CStaffMonitorCharacter monitor;
    ASSERT_TRUE(menu.Create(&screen, CPunto(10, 10), 3, true, true));
    ASSERT_TRUE(monitor.Create(&screen, CPunto(100, 10), 3, true));
    EXPECT_EQ(menu.rect, CRectangulo(10, 10, 34, 50));  // the still mask's size
    EXPECT_EQ(monitor.rect, CRectangulo(100, 10, 148, 90));
    menu.SetActive(false);
    menu.SetActive(true);
    menu.PlayAnimation(1);
    monitor.PlayAnimation(4);
    // The casts give the list one element type, the common base of the two characters.
    for (const CStaffFigure* c : {static_cast<CStaffFigure*>(&menu), static_cast<CStaffFigure*>(&monitor)}) {
        EXPECT_FALSE(FrameTimerRuns(*c));
        EXPECT_EQ(c->CurrentState(), 0);
    }
    // Releasing the animations leaves what they show: stills.
    FreeStaffMenuPictures(false);
    FreeStaffMonitorPictures(false);
    EXPECT_TRUE(menu.CurrentPicture()->Created());
    EXPECT_TRUE(monitor.CurrentPicture()->Created());
}

TEST_F(StaffCharactersTest, AnActivatedMenuCharacterArrivesOnceThenStands) {
    optAnimatedStaff = 1;
    CStaffCharacter menu;
    ASSERT_TRUE(menu.Create(&screen, CPunto(10, 10), 0, false, false));
    menu.SetActive(true);
    // The arrival takes 6 * 50 = 300 ms; the other 200 ms would reveal any change after the still.
    screen.Watch(menu, 500);
    // "llega" has six frames at 50 ms each; then the still, with no timer.
    EXPECT_EQ(States(screen), (Seen{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {0, 0}}));
    // Stops the test before index 6 is read from a shorter list.
    ASSERT_EQ(screen.seen.size(), 7u);
    EXPECT_NEAR(screen.seen[1].first, 50, 3);
    EXPECT_NEAR(screen.seen[6].first, 300, 5);
    EXPECT_FALSE(FrameTimerRuns(menu));
    EXPECT_EQ(menu.CurrentPicture()->Width(), 24);
}

TEST_F(StaffCharactersTest, ACharacterWaitsWhileAnotherScreenRunsOnTop) {
    optAnimatedStaff = 1;
    CStaffCharacter menu;
    ASSERT_TRUE(menu.Create(&screen, CPunto(10, 10), 5, false, false));
    menu.SetActive(true);
    Screen top;
    ASSERT_TRUE(top.Create(main, CRectangulo(0, 0, 50, 50), "", 0, 0, CColor(0u), CColor(0u)));
    // The character's parent is screen, but top is the one running, so it holds its first frame
    // for the whole 400 ms.
    top.Watch(menu, 400);
    EXPECT_EQ(States(top), (Seen{{1, 0}}));
    // While his messages window is open he stands; when it closes he arrives again.
    menu.SetTalking(true);
    EXPECT_EQ(menu.CurrentState(), 0);
    menu.SetTalking(false);
    top.Watch(menu, 400);
    EXPECT_EQ(States(top).back(), std::make_pair(1, 0));
}

TEST_F(StaffCharactersTest, AfterArrivingTheMonitorCharacterExplainsOrSetsOutAtRandom) {
    optAnimatedStaff = 1;
    struct Case {
        uint32_t seed;
        bool messages;
        int expected;
    };
    // Seed 4906 draws 49 and leads to state 2; seed 5006 draws 50 and leads to state 3. Without
    // messages the character returns to its still.
    const Case cases[] = {{kSeedLow, true, 2}, {kSeedHigh, true, 3}, {kSeedLow, false, 0}};
    for (const Case& c : cases) {
        // Seeded again for each case, before the character exists, so that its draw is the first
        // one after the seed.
        plat::SRand(c.seed);
        CStaffMonitorCharacter monitor;
        ASSERT_TRUE(monitor.Create(&screen, CPunto(10, 10), 7, c.messages));
        // Six arrival frames at 40 ms make 240 ms, and 20 ms more let the next state appear.
        screen.Watch(monitor, 6 * 40 + 20);
        const Seen seen = States(screen);
        EXPECT_EQ(seen.front(), std::make_pair(1, 0)) << c.seed;
        EXPECT_EQ(seen.back().first, c.expected) << c.seed << " " << c.messages;
    }
}

namespace {

// The whole sample world: a career loads the staff pictures and frees them.
class StaffInCareer : public StaffCharactersTest {
protected:
    // Hides the base class's function of the same name, so this suite copies the full world
    // instead of writing only the pictures. It reuses the base's dir pointer.
    static void SetUpTestSuite() {
        dir = new TempWorkDir;
        ASSERT_TRUE(sample::CopyWorld());
        gCountryTable.Load();
        gMessageTemplates.Load();
    }
    static void TearDownTestSuite() {
        gMessageTemplates.Free();
        gCountryTable.Free();
        delete dir;
        dir = nullptr;
    }
    // The height of a new menu character: his still mask's, 0 without one.
    int StillHeight() {
        // A new character each time, because the size is taken from the mask at creation.
        CStaffCharacter menu;
        EXPECT_TRUE(menu.Create(&screen, CPunto(10, 10), 2, true, false));
        return menu.rect.bottom - menu.rect.top;
    }
};

TEST_F(StaffInCareer, TheCareerLoadsTheStillsTheWeekKeepsThemAndTheEndFreesThem) {
    // SetUp has already loaded the pictures; without this the career could not be shown to load
    // them itself.
    FreeStaffMenuPictures(true);
    FreeStaffMonitorPictures(true);
    ASSERT_EQ(StillHeight(), 0);
    world::CHeadlessCareer run;
    run.Configure(5, 301, [] { optAnimatedStaff = 1; });
    run.career.PrepareCareer();
    EXPECT_EQ(StillHeight(), 40);
    ASSERT_EQ(run.career.RunSetupScreen(kScreenNewGame), kFlowContinue);
    run.career.EnterFirstDay();
    // A Saturday lets the animations go, not the stills.
    for (bool saturday = false; !saturday;) {
        // Read before the day runs, so the loop ends only after the Saturday itself has been
        // played.
        saturday = gCurrentDate.IsSaturday();
        run.RunDay();
    }
    EXPECT_EQ(StillHeight(), 40);
    run.career.EndCareer();
    EXPECT_EQ(StillHeight(), 0);
}

} // namespace
