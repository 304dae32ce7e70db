// The menu sound director over the sample world's repository on SDL's real
// audio path, with SDL's disk driver standing in for the card: it writes
// what the card would play into a file, in real time, which the test reads
// back. The file (and a WAV copy of it) stays in build/sound/.
#include <gtest/gtest.h>

#ifdef PXL_HAVE_SDL2
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "manager/app/sound/MenuSoundDirector.h"
#include "platform/audio/Audio.h"
#include "platform/synth/Synth.h"
#include "sonvik/device/ServiceThread.h"
#include "support/DiskAudio.h"
#include "support/Loudness.h"
#include "support/TempDir.h"
#include "support/SampleWorld.h"
#include "tools/world/SoundEffects.h"

namespace {

using namespace std::chrono_literals;
using diskaudio::DiskCard;
using diskaudio::kSilence;

std::filesystem::path EvidenceFolder()
{
    const char* binary = std::getenv("PXL_BINARY_DIR");
    std::filesystem::path folder = std::filesystem::path(binary ? binary : ".") / "sound";
    std::filesystem::create_directories(folder);
    return folder;
}

// The sample world's repository written here, and SDL's disk driver as the
// card, writing into the file a test names.
class DirectorOnTheDiskDriver : public testing::Test {
protected:
    void UseCard(const char* name)
    {
        ASSERT_TRUE(sample::CopyWorldFiles({kSoundRepositoryFile, world::sfx::kPackFile}));
        raw = EvidenceFolder() / (std::string(name) + ".raw");
        std::filesystem::remove(raw);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
        Sonvik_SetManualThreads(false);
        ASSERT_TRUE(plat::audio::UseSdlAudio());
    }
    void TearDown() override
    {
        plat::audio::UseHeadlessAudio();
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_AUDIODRIVER");
    }

    TempWorkDir dir;
    std::filesystem::path raw;
};

TEST_F(DirectorOnTheDiskDriver, MusicEffectsSpeechAndTheOptionsAreHeardAsSet)
{
    plat::synth::SetMusicAvailable(true);
    UseCard("director-disk");
    {
        CMenuSoundDirector director;
        ASSERT_TRUE(director.Start(nullptr, -1, -1)) << plat::audio::Problem();
        EXPECT_TRUE(plat::audio::SdlAudioActive());
        DiskCard card(raw);
        director.SetEffectsVolume(100);
        director.SetSpeechVolume(100);
        director.SetMusicVolume(100);
        auto settle = [&] { std::this_thread::sleep_for(400ms); };

        // Nothing plays yet: silence.
        settle();
        EXPECT_LT(card.Level(card.Now(), 44100 / 4), kSilence);

        // A button's effect is a burst at the moment it is posted.
        size_t at = card.Now();
        EXPECT_TRUE(director.PlayEffect(73));
        const double full = card.Peak(at, 1000);
        EXPECT_GT(full, 300) << "the button's effect is not heard";
        settle();

        // Half the effects slider: the same effect, 10 dB lower.
        director.SetEffectsVolume(50);
        at = card.Now();
        director.PlayEffect(73);
        const double half = card.Peak(at, 1000);
        EXPECT_GT(half, kSilence);
        EXPECT_LT(half, full * 0.5);
        EXPECT_GT(half, full * 0.15);
        director.SetEffectsVolume(100);
        settle();

        // SOUND FX OFF: the effect is not heard.
        director.effectsLevel = 1;
        at = card.Now();
        director.PlayEffect(73);
        EXPECT_LT(card.Peak(at, 1000), kSilence);
        director.effectsLevel = 3;

        // The staff speech: the president reads a board message out on the
        // speech channel, a line of several seconds, until NEXT fades it.
        at = card.Now();
        director.PlayEffect(71, 3, 1014, 1);
        EXPECT_GT(card.Peak(at, 2000), 300) << "the staff speech is not heard";
        EXPECT_GT(card.Peak(at + 44100 * 2, 1000), 300) << "the staff speech stops short";
        director.PlayEffect(72);
        std::this_thread::sleep_for(1200ms);
        EXPECT_LT(card.Level(card.Now(), 44100 / 4), kSilence) << "NEXT leaves the staff speech on";

        // The main menu's music (the MIDI song), then MUSIC OFF silences it.
        if (plat::synth::SynthesizerAvailable()) {
            director.PlayEffect(51);
            EXPECT_TRUE(card.HeardWithin(10s, 100)) << "the menu music is not heard";
            const double playing = card.Level(card.Now(), 44100 / 2);
            director.SetMusicOn(false);
            std::this_thread::sleep_for(2000ms);
            // What may be left is the synthesizer's reverb dying away, 30 dB under the music.
            EXPECT_LT(card.Level(card.Now(), 44100 / 2), std::max(kSilence, playing / 31.6))
                << "MUSIC OFF leaves the music playing";
            // The second music, the tracker module, once the first has faded out.
            director.SetMusicOn(true);
            director.PlayEffect(52);
            std::this_thread::sleep_for(2500ms);
            EXPECT_TRUE(card.HeardWithin(5s, 100)) << "the second music is not heard";
        }
        director.Stop();
        card.KeepAsWave(EvidenceFolder() / "director-disk.wav");
    }
}

// EXIT on the main menu posts its farewell and the game ends at once: the
// 0.4 s fall of air is heard out, and the end still takes under a second.
TEST_F(DirectorOnTheDiskDriver, ExitsFarewellIsHeardOutAndTheEndTakesUnderASecond)
{
    UseCard("director-exit");
    {
        CMenuSoundDirector director;
        ASSERT_TRUE(director.Start(nullptr, -1, -1)) << plat::audio::Problem();
        DiskCard card(raw);
        director.SetEffectsVolume(60);
        // The card writing in its stride first.
        for (int waited = 0; waited < 100 && card.Now() < 44100 / 2; ++waited)
            std::this_thread::sleep_for(50ms);
        const size_t at = card.Now();
        director.PlayEffect(50);
        const auto start = std::chrono::steady_clock::now();
        director.Stop();
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(took, 900ms);
        // What the card wrote until the device closed: the fall, heard for
        // most of its 0.4 s.
        const std::vector<int16_t> after = card.Samples(at, card.Now() - at);
        size_t heard = 0;
        for (size_t w = 0; w + 2 * 441 <= after.size(); w += 2 * 441)
            heard += loudness::Rms(after.data() + w, 2 * 441) > 30 ? 10 : 0;
        std::printf("the end took %lld ms; the card wrote %zu ms after EXIT, %zu ms of them heard\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()),
                    after.size() / 2 * 1000 / 44100, heard);
        EXPECT_GE(heard, 250u) << "the farewell is cut short";
        card.KeepAsWave(EvidenceFolder() / "director-exit.wav");
    }
}

} // namespace
#endif
