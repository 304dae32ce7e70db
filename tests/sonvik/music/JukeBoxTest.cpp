/*
 * Checks how a jukebox picks, starts, follows and stops songs when a test drives it by hand. Play
 * records a request and may choose an index, while ServicePass starts the song and moves on once
 * the current one has stopped, so the tests alternate between ending a song and running a pass.
 * The fixture writes two tracker modules, a MIDI song and a text file that is no music. Random
 * choices are predicted by repeating the generator's draw from the same state.
 */
#include <gtest/gtest.h>

#include "platform/Random.h"
#include "sonvik/music/JukeBox.h"
#include "sonvik/music/MIDISong.h"
#include "sonvik/music/ModSong.h"
#include "support/MidiFiles.h"
#include "support/ModuleFiles.h"
#include "support/SoundDevice.h"

namespace {

class JukeBoxTest : public SoundDeviceTest {
protected:
    void SetUp() override
    {
        SoundDeviceTest::SetUp();
        modfiles::S3MSong s;
        s.samples.push_back({});
        s.samples[0].data = std::string(100, '\xC0');
        // Both modules have the same bytes, so the tests tell them apart by index alone.
        TempWorkDir::Write("one.s3m", s.Bytes());
        TempWorkDir::Write("two.s3m", s.Bytes());
        TempWorkDir::Write("song.mid", midifiles::Melody(4));
        TempWorkDir::Write("notes.txt", "not music in any form, only words of a text file");
        plat::synth::SetDefaultBank("/usr/share/sounds/sf2/TimGM6mb.sf2");
    }
    // The song ends as if it had played out.
    static void End(CSonvikJukeBox& box)
    {
        // A failed ASSERT in this helper returns from End only. The calling test goes on.
        ASSERT_NE(box.Current(), nullptr);
        box.Current()->Stop();
    }
    // The state is a by-value copy, so drawing here disturbs no other generator. The product is
    // scaled to 0 up to count - 1: for a count of 2, a draw below 16384 gives 0 and a higher one
    // gives 1.
    static int FirstDraw(int count, uint32_t state = 1) { return plat::Rand(state) * count / 32768; }
};

TEST_F(JukeBoxTest, AnInOrderListStartsAtRandomThenAlternates)
{
    for (uint32_t seed : {1u, 7u}) {
        CSonvikJukeBox box;
        box.AddSong(CSonvikFile("one.s3m"), 1);
        box.AddSong(CSonvikFile("two.s3m"), 2);
        box.SetRandState(seed);
        const uint32_t before = plat::GetRandState();
        box.Play(false, 0, 0, 0, true);
        EXPECT_EQ(plat::GetRandState(), before);   // the game's generator does not move
        const int first = FirstDraw(2, seed);
        // The index is already chosen by Play, before a pass has started the song.
        EXPECT_EQ(box.CurrentIndex(), first);
        box.ServicePass();
        ASSERT_TRUE(box.IsPlaying());
        EXPECT_TRUE(box.CurrentIsTracker());
        std::vector<int> order{box.CurrentIndex()};
        // Three endings give four entries in all. With a first draw of 0 the order is 0, 1, 0, 1.
        for (int i = 0; i < 3; ++i) {
            End(box);
            box.ServicePass();
            ASSERT_TRUE(box.IsPlaying());
            order.push_back(box.CurrentIndex());
        }
        EXPECT_EQ(order, (std::vector<int>{first, 1 - first, first, 1 - first})) << seed;
    }
}

TEST_F(JukeBoxTest, AnAbsentIdStartsNothingThenARandomSongWithContinue)
{
    CSonvikJukeBox box;
    box.AddSong(CSonvikFile("one.s3m"), 1);
    box.AddSong(CSonvikFile("two.s3m"), 2);
    // No song has id 5, so Play leaves the index at -1. The last argument asks to continue, and
    // the next pass therefore draws a song at random.
    box.Play(true, 5, 0, 0, true);
    EXPECT_EQ(box.CurrentIndex(), -1);
    EXPECT_FALSE(box.IsPlaying());
    box.ServicePass();
    EXPECT_TRUE(box.IsPlaying());
    // No state was set on this box, so the expected draw from state 1 also fixes what a new box
    // starts with.
    EXPECT_EQ(box.CurrentIndex(), FirstDraw(2));

    CSonvikJukeBox once;
    once.AddSong(CSonvikFile("one.s3m"), 5);
    once.AddSong(CSonvikFile("two.s3m"), 5);
    // Two songs share the id, yet without continuing just one of them plays. After it ends, the
    // index falls back to -1.
    once.Play(true, 5, 0, 0, false);
    once.ServicePass();
    EXPECT_TRUE(once.IsPlaying());
    End(once);
    once.ServicePass();
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_EQ(once.CurrentIndex(), -1);
}

TEST_F(JukeBoxTest, DisablingStopsAndReenablingRepeatsTheRequest)
{
    CSonvikJukeBox box;
    box.AddSong(CSonvikFile("one.s3m"), 1);
    box.Play(false, 0, 0, 0, true);
    box.ServicePass();
    ASSERT_TRUE(box.IsPlaying());
    EXPECT_TRUE(box.Enable(false));
    EXPECT_FALSE(box.IsPlaying());
    // Enable returns the setting that was in force before the call: true at first, then false
    // twice.
    EXPECT_FALSE(box.Enable(false));
    box.ServicePass();
    EXPECT_FALSE(box.IsPlaying());
    EXPECT_FALSE(box.Enable(true));
    // The request outlives the disabling, so a pass is enough to play again without another Play.
    box.ServicePass();
    EXPECT_TRUE(box.IsPlaying());
    box.Free();
    EXPECT_EQ(box.NSongs(), 0);
    box.ServicePass();
    EXPECT_FALSE(box.IsPlaying());
    // An index outside the emptied list yields a song with an empty name instead of failing.
    EXPECT_STREQ(box.Song(3).Name(), "");
}

TEST_F(JukeBoxTest, AMidiSongAndATextFileInOrder)
{
    if (!plat::synth::SynthesizerAvailable())
        GTEST_SKIP() << "built without the synthesizer";
    CSonvikJukeBox box;
    box.AddSong(CSonvikFile("song.mid"), 1);
    box.AddSong(CSonvikFile("notes.txt"), 2);
    box.SetRandState(1);
    // The rest of the test needs the MIDI song first and the text file second, which holds only if
    // state 1 draws index 0.
    ASSERT_EQ(FirstDraw(2), 0);
    box.Play(false, 0, 0, 0, true);
    box.ServicePass();
    ASSERT_TRUE(box.IsPlaying());
    EXPECT_FALSE(box.CurrentIsTracker());
    EXPECT_NE(dynamic_cast<CSonvikMIDISong*>(box.Current()), nullptr);
    // A timed change of a MIDI song is made at once.
    EXPECT_FALSE(box.ToVol(50, 1000));
    EXPECT_EQ(box.Current()->GetVol(), 50);
    EXPECT_EQ(box.GetVol(), 50);
    EXPECT_TRUE(box.ToVolFinished());
    End(box);
    box.ServicePass();   // the text file fails all three kinds
    EXPECT_EQ(box.Current(), nullptr);
    EXPECT_EQ(box.CurrentIndex(), -1);
    // After the failure the next pass wraps round to the first song, so one unplayable file does
    // not end the list.
    box.ServicePass();
    EXPECT_TRUE(box.IsPlaying());
    EXPECT_EQ(box.CurrentIndex(), 0);
}

TEST_F(JukeBoxTest, ATrackerSongFadesOverTime)
{
    CSonvikJukeBox box;
    box.AddSong(CSonvikFile("one.s3m"), 1);
    box.Play(false, 0, 0, 0, false);
    // The refusal concerns the fade only. The volume of 30 is kept and given to the song when it
    // starts.
    EXPECT_FALSE(box.ToVol(30, 500));   // nothing plays yet
    box.ServicePass();
    ASSERT_TRUE(box.CurrentIsTracker());
    EXPECT_EQ(box.Current()->GetVol(), 30);
    EXPECT_TRUE(box.ToVol(80, 500));
    EXPECT_FALSE(box.ToVolFinished());
    auto* song = static_cast<CSonvikMODSong*>(box.Current());
    // The fade is finished by FadePass and not by the clock alone, so the time is moved first and
    // the pass run after it.
    plat::AdvanceVirtualClock(500);
    song->FadePass();
    EXPECT_TRUE(box.ToVolFinished());
    EXPECT_EQ(song->GetVol(), 80);
}

} // namespace
