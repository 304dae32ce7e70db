/*
 * Runs the real director against the recording library and checks which sounds it asks for. A test
 * posts codes or screen changes, the director's worker takes them off its queue, and after a fixed
 * wait the test reads the plays from the log. The log is cleared before each post so that it holds
 * that step alone. The last two tests build their own director, because they need a library
 * without devices or look at the state around Stop.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "manager/app/sound/RecordingSound.h"
#include "manager/app/sound/MenuSoundDirector.h"
#include "platform/Time.h"

namespace {

// A started director on the recording library, on the real clock: its worker
// drains the queue every 50 ms.
class SoundDirector : public testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so the tests can rely on a started
    // worker.
    void SetUp() override { ASSERT_TRUE(director.Start(nullptr, -1, -1)); }
    void TearDown() override { director.Stop(); }

    // Waits until the worker has handled everything posted so far.
    std::vector<std::string> PlaysAfter(std::initializer_list<int32_t> codes)
    {
        // Drops what earlier steps logged, so the result holds only the plays of these codes.
        sound.Clear();
        for (int32_t code : codes)
            EXPECT_TRUE(director.PlayEffect(code));
        return Settle();
    }
    std::vector<std::string> Settle()
    {
        // Two full cycles after the post.
        const uint32_t start = plat::TimeGetTime();
        while (plat::TimeGetTime() - start < 200)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return sound.Plays();
    }

    // Must stand before the director, which is built on it: members are destroyed in reverse
    // order, so the library outlives its user.
    RecordingSound sound;
    CMenuSoundDirector director{sound};
};

using Plays = std::vector<std::string>;

TEST_F(SoundDirector, TheEffectsLevelAndTransitionsChooseTheSound)
{
    // Both settings count. Code 73 is silent at level 1 and plays 297 at level 2; code 53 at level
    // 3 plays 297 without transitions and 306 with them.
    struct Case {
        int32_t level;
        bool transitions;
        int32_t code;
        Plays expected;
    } cases[] = {
        {2, true, 73, {"297"}}, {2, true, 47, {}},      {3, false, 53, {"297"}}, {3, true, 53, {"306"}},
        {1, true, 73, {}},      {3, false, 47, {}},     {3, true, 47, {"295"}},  {2, true, 80, {"297"}},
        {3, false, 80, {"301"}}, {2, true, 61, {}},     {3, true, 99, {}},
    };
    for (const Case& c : cases) {
        // Changed only after the previous case has settled, so its code is not judged by the new
        // settings.
        director.effectsLevel = c.level;
        director.transitionsOn = c.transitions;
        EXPECT_EQ(PlaysAfter({c.code}), c.expected) << c.code << " at level " << c.level;
    }
}

TEST_F(SoundDirector, WithTheMasterSwitchOffNothingPlays)
{
    director.soundOn = false;
    EXPECT_EQ(PlaysAfter({73, 48, 70}), Plays{});
}

TEST_F(SoundDirector, EventsOfOneCycleRunInPostingOrder)
{
    director.transitionsOn = true;
    // The expected ids fall while the codes rise, so sorting the plays by id would fail here.
    EXPECT_EQ(PlaysAfter({25, 26, 27}), (Plays{"294", "293", "292"}));
}

TEST_F(SoundDirector, SpeechTakesItsColumnOrTheFirstThatHoldsASound)
{
    sound.Clear();
    // The second argument is the row and the last one the column: row 1, column 5 gives 269.
    director.PlayEffect(71, 1, -1, 5);
    EXPECT_EQ(Settle(), Plays{"269"});
    sound.Clear();
    director.PlayEffect(71, 1, -1, 7);
    EXPECT_EQ(Settle(), Plays{"273"});
    // Rows above 8 speak as row 8; a column above 12 as column 11.
    sound.Clear();
    director.PlayEffect(71, 40, -1, 13);
    EXPECT_EQ(Settle(), Plays{"230"});
    // A sound the repository lacks: the next column is tried.
    sound.knownSources = {272};
    sound.Clear();
    director.PlayEffect(71, 1, -1, 1);
    EXPECT_EQ(Settle(), Plays{"272"});
}

TEST_F(SoundDirector, ScreenChangesStartTheirMusic)
{
    // The three changes run on one director, so each starts from the state the one before it left.
    director.transitionsOn = true;
    sound.Clear();
    director.OnScreenChange(975);
    EXPECT_EQ(Settle(), Plays{"list 283"});
    EXPECT_EQ(director.musicMode, 1);
    sound.Clear();
    director.OnScreenChange(977);
    EXPECT_EQ(Settle(), Plays{"308"});
    sound.Clear();
    director.OnScreenChange(20030);
    EXPECT_EQ(Settle(), (Plays{"305", "list 282"}));
    EXPECT_EQ(director.musicMode, 0);
}

TEST(SoundDirectorInactive, WithoutDevicesNothingIsQueuedAndVolumesRead100)
{
    RecordingSound sound;
    // Must be set before Start, which fails when the library has no device.
    sound.devices = 0;
    CMenuSoundDirector director(sound);
    EXPECT_FALSE(director.Start(nullptr, -1, -1));
    EXPECT_FALSE(director.PlayEffect(73));
    EXPECT_FALSE(director.ThreadRunning());
    director.SetSpeechVolume(20);
    EXPECT_EQ(director.GetSpeechVolume(), 100);
    // Stop has to be harmless after a failed Start: the log stays empty, without even a fade.
    director.Stop();
    EXPECT_TRUE(sound.Log().empty());
}

// The game's end waits for no long slide: the music fades in 300 ms.
TEST(SoundDirectorStop, FadesTheMusicAndEndsItsThread)
{
    RecordingSound sound;
    CMenuSoundDirector director(sound);
    ASSERT_TRUE(director.Start(nullptr, -1, -1));
    EXPECT_TRUE(director.ThreadRunning());
    director.Stop();
    EXPECT_FALSE(director.ThreadRunning());
    EXPECT_FALSE(director.IsActive());
    const std::vector<std::string> log = sound.Log();
    // Guards the two reads below. The log was not cleared after Start, so log[0] being a slide
    // also shows that starting logged nothing.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "slide 2 to 0 in 300");
    EXPECT_EQ(log[1], "slide 3 to 0 in 300");
}

} // namespace
