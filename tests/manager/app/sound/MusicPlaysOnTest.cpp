// The game's music as the main window starts it: the menu sound director
// over the sample world's sound repository, the options read as at start,
// the screens' changes posted to it and the OPTIONS dialog's controls
// clicked, mixed on the headless device with the library's threads run by
// hand on the virtual clock.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

#include "manager/app/ShellFixture.h"
#include "manager/app/menus/OptionsDialog.h"
#include "manager/app/program/OptionsFiles.h"
#include "manager/app/sound/MenuSoundDirector.h"
#include "platform/audio/HeadlessAudio.h"
#include "pxlkit/core/Locks.h"
#include "support/KnobDrag.h"
#include "support/Loudness.h"
#include "support/TempDir.h"
#include "tests/sonvik/manager/ManagerFixture.h"
#include "support/SampleWorld.h"
#include "tools/world/SoundEffects.h"

namespace {

using M = CSonvikSoundManager;

class MusicPlaysOn : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        plat::audio::UseHeadlessAudio();
        plat::audio::headless::Reset();
        plat::synth::SetMusicAvailable(true);
        Sonvik_SetManualThreads(true);
        ASSERT_TRUE(sample::CopyWorldFiles({kSoundRepositoryFile, world::sfx::kPackFile}));
        director = new CMenuSoundDirector();
        main->soundDirector = director;   // the main window deletes it
        ASSERT_TRUE(director->Start(main, -1, -1));
        ReadSoundOptions(*director);
        // TRANSITIONS ON, as installed; the shell's windows open without
        // their effects.
        director->transitionsOn = true;
    }
    void TearDown() override
    {
        dialog.Close();
        screen.Close();
        director->Stop();
        Sonvik_End();
        plat::audio::headless::Reset();
        ShellFixture::TearDown();
    }

    // The worker has handled every event posted so far.
    void WaitForTheWorker()
    {
        for (int i = 0; i < 2000 && director->EventsWaiting(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_FALSE(director->EventsWaiting());
    }

    M::TSoundChannel* Music(int i) { return CSonvikManagerProbe::Channel(*Sonvik_Man(), director->musicChannel[i]); }

    // The library's threads at their own periods for ms of play, the worker
    // waiting meanwhile; `each` runs after every 50 ms.
    std::vector<int16_t> Play(uint32_t ms, const std::function<void()>& each = {})
    {
        std::vector<int16_t> out;
        for (uint32_t t = 0; t < ms; t += 50) {
            WaitForTheWorker();
            CCriticalWatcher worker(director->mutex);
            const std::vector<int16_t> part = CSonvikManagerProbe::ThreadsStep(*Sonvik_Man(), tick_++);
            out.insert(out.end(), part.begin(), part.end());
            if (each)
                each();
        }
        return out;
    }

    // OPTIONS over a screen of this id: every control but the switches that
    // silence the music, each followed by a little music.
    std::vector<int16_t> ChangeEveryOption(uint32_t screenId, const std::function<void()>& each)
    {
        screen.Create(main, CRectangulo(0, 0, 800, 600), "", 0, screenId, CColor(0u), CColor(0u));
        EXPECT_NE(dialog.Create(&screen), 0);
        std::vector<int16_t> out;
        const auto then = [&] {
            const auto part = Play(300, each);
            out.insert(out.end(), part.begin(), part.end());
        };
        // SOUND FX off and back to ALL, and SOME.
        for (CPxlButtonControl* radio : {&dialog.effectsOff, &dialog.effectsAll, &dialog.effectsSome, &dialog.effectsAll}) {
            ClickControl(*radio);
            then();
        }
        // The three sliders, none to its silent end.
        for (const auto& [knob, x] : {std::pair{&dialog.effectsKnob, 40}, std::pair{&dialog.musicKnob, 130},
                                      std::pair{&dialog.masterKnob, 30}}) {
            DragKnob(*knob, x);
            then();
        }
        for (CPxlButtonControl* radio : {&dialog.transitionsOff, &dialog.transitionsOn}) {
            ClickControl(*radio);
            then();
        }
        ClickControl(dialog.okButton);
        then();
        dialog.Close();
        screen.Close();
        return out;
    }

    // The song on a music channel: whether the channel made it again (its
    // end came and the play list started over) or it looped by itself.
    struct SongWatch {
        const void* song = nullptr;
        long last = 0;
        bool madeAgain = false;
        bool looped = false;
    };
    void Watch(SongWatch& w, int channel)
    {
        M::TSoundChannel* ch = Music(channel);
        const void* now = !ch ? nullptr : ch->modObject ? static_cast<const void*>(ch->modObject) : ch->midiObject;
        if (w.madeAgain || now != w.song || !now) {
            w.madeAgain = true;
            return;
        }
        const long at = ch->modObject ? ch->modObject->Order() * 256L + ch->modObject->Row()
                                      : ch->midiObject->GetCurrentPosition();
        w.looped = w.looped || at < w.last;
        w.last = at;
    }
    // Plays on to a second after the song's end, or for two minutes.
    void PlayOverTheEnd(SongWatch& w, int channel, std::vector<int16_t>& out)
    {
        const auto each = [&] { Watch(w, channel); };
        while (!w.looped && !w.madeAgain && out.size() < 2u * 44100 * 120) {
            const auto part = Play(50, each);
            out.insert(out.end(), part.begin(), part.end());
        }
        const auto part = Play(1000, each);
        out.insert(out.end(), part.begin(), part.end());
    }

    CMenuSoundDirector* director = nullptr;
    CPxlDialog screen;
    COptionsDialog dialog;
    uint32_t tick_ = 0;
    TempWorkDir dir_;
};

// From NEW CAREER on: the module from its first row, playing on over its
// loop and through the options.
TEST_F(MusicPlaysOn, TheCareerMusicPlaysOnOverItsLoopAndThroughTheOptions)
{
    director->OnScreenChange(975);
    std::vector<int16_t> out = Play(100);
    ASSERT_NE(Music(1), nullptr);
    ASSERT_NE(Music(1)->modObject, nullptr) << "the career's music is not a module";
    EXPECT_EQ(Music(1)->modObject->Order(), 0);
    // Its first quarter second mixed: rows 0 to 2.
    EXPECT_LE(Music(1)->modObject->Row(), 2) << "the module does not start from its first row";
    SongWatch watch{Music(1)->modObject};
    const auto options = ChangeEveryOption(923, [&] { Watch(watch, 1); });
    out.insert(out.end(), options.begin(), options.end());
    PlayOverTheEnd(watch, 1, out);
    EXPECT_GT(loudness::Rms(out), 300);
    EXPECT_LE(loudness::LongestQuietMs(out), 20u) << "the career's music falls silent";
    EXPECT_TRUE(watch.looped && !watch.madeAgain) << "the module did not loop by itself";
}

// The main menu: the jingle, then the MIDI song, playing on over its loop
// and through the options; MUSIC OFF slides it out over a second.
TEST_F(MusicPlaysOn, TheMenuPlaysItsJingleThenItsSongOnOverItsLoopAndMusicOffSlidesItOut)
{
    if (!plat::synth::SynthesizerAvailable())
        GTEST_SKIP() << "built without the synthesizer";
    director->OnScreenChange(20030);
    Play(100);
    ASSERT_NE(Music(0), nullptr);
    EXPECT_EQ(Music(0)->kind, M::TSoundChannel::kWave) << "the jingle does not come first";
    // The song once the jingle has played.
    Play(3000);
    ASSERT_NE(Music(0)->midiObject, nullptr) << "no MIDI song after the jingle";
    SongWatch watch{Music(0)->midiObject};
    std::vector<int16_t> out = ChangeEveryOption(20030, [&] { Watch(watch, 0); });
    PlayOverTheEnd(watch, 0, out);
    EXPECT_GT(loudness::Rms(out), 30);
    EXPECT_LE(loudness::LongestQuietMs(out), 20u) << "the menu's music falls silent";
    EXPECT_TRUE(watch.looped && !watch.madeAgain) << "the song did not loop by itself";

    // MUSIC OFF: half a second on the music is still heard, less than 20 dB
    // down; after the second only the synthesizer's reverb rings on, more
    // than 25 dB down.
    const double before = loudness::Rms(Play(500));
    screen.Create(main, CRectangulo(0, 0, 800, 600), "", 0, 20030, CColor(0u), CColor(0u));
    ASSERT_NE(dialog.Create(&screen), 0);
    ClickControl(dialog.musicSwitch);
    const std::vector<int16_t> fading = Play(1500);
    const auto level = [&](uint32_t fromMs, uint32_t toMs) {
        return loudness::Rms(fading.data() + 2 * 441 * fromMs / 10, 2 * 441 * (toMs - fromMs) / 10);
    };
    EXPECT_GT(level(300, 700), before / 10) << "MUSIC OFF cuts the music at once";
    EXPECT_LT(level(1150, 1500), before / 17.8) << "MUSIC OFF leaves the music playing";
    // Once the slide is at 0 nothing of the song sounds, its notes and reverb
    // included: digital silence from 1.3 s after the click on.
    std::vector<int16_t> after(fading.begin() + 2 * 44100 * 13 / 10, fading.end());
    const std::vector<int16_t> later = Play(3000);
    after.insert(after.end(), later.begin(), later.end());
    EXPECT_EQ(loudness::Peak(after), 0) << "the song still sounds at volume 0";

    // MUSIC back on starts the song again.
    ClickControl(dialog.musicSwitch);
    const std::vector<int16_t> again = Play(4000);
    ASSERT_NE(Music(0), nullptr);
    EXPECT_NE(Music(0)->midiObject, nullptr) << "MUSIC ON does not play the song";
    EXPECT_GT(loudness::Rms(again.data() + again.size() / 2, again.size() / 2), 30) << "MUSIC ON leaves it silent";
}

// SOUND FX at its loudest (the knob at the left end) over each music: thirty
// hovers of the main menu's buttons started 25 ms apart never reach full
// scale, and the music plays on under and after them.
TEST_F(MusicPlaysOn, ThirtyHoversAtTheLoudestEffectsOverEachMusicNeverReachFullScale)
{
    std::vector<uint32_t> screens{975};
    if (plat::synth::SynthesizerAvailable())
        screens.insert(screens.begin(), 20030);
    for (const uint32_t id : screens) {
        director->OnScreenChange(id);
        Play(4000);
        screen.Create(main, CRectangulo(0, 0, 800, 600), "", 0, id, CColor(0u), CColor(0u));
        ASSERT_NE(dialog.Create(&screen), 0);
        DragKnob(dialog.effectsKnob, 0);
        ClickControl(dialog.okButton);
        dialog.Close();
        screen.Close();
        EXPECT_EQ(director->GetEffectsVolume(), 100) << id;
        const std::vector<int16_t> before = Play(1000);
        const double music = loudness::Rms(before);
        // A main-menu button's mouse-in (event 73), two to each 50 ms of play.
        std::vector<int16_t> out;
        for (int hover = 0; hover < 30; hover += 2) {
            director->PlayEffect(73);
            director->PlayEffect(73);
            const auto part = Play(50);
            out.insert(out.end(), part.begin(), part.end());
        }
        const auto rest = Play(1500);
        out.insert(out.end(), rest.begin(), rest.end());
        std::printf("screen %u: music %.0f (peak %d), hovers' peak %d\n", id, music, loudness::Peak(before),
                    loudness::Peak(out));
        EXPECT_GT(loudness::Peak(out), loudness::Peak(before)) << id << ": the hovers are not heard";
        EXPECT_EQ(loudness::Clipped(out), 0u) << id;
        EXPECT_GT(loudness::Rms(Play(1000)), music / 2) << id << ": the music does not come back";
    }
}

} // namespace
