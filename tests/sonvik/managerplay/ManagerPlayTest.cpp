// A program's own manager on a packed repository: an effect, a tune and a
// song played on automatic channels for a few seconds of virtual time.
#include <gtest/gtest.h>

#include <set>

#include "sonvik/data/MorvaneSoundStream.h"
#include "tests/sonvik/manager/ManagerFixture.h"

namespace {

using M = CSonvikSoundManager;

// Sounds come from the repository's packs only.
class ProgramManager : public CSonvikSoundManager {
protected:
    // An empty CSonvikFile is returned whatever name is asked for, so no loose file can stand in
    // for a packed sound.
    CSonvikFile GetSoundFile(const char*) override { return CSonvikFile(); }
};

class ManagerPlay : public SoundDeviceTest {
protected:
    void SetUp() override
    {
        // Skipping here returns before the base SetUp and the packs are made, and googletest then
        // leaves the test body out.
        if (!plat::synth::SynthesizerAvailable())
            GTEST_SKIP() << "built without the synthesizer";
        plat::synth::SetDefaultBank("/usr/share/sounds/sf2/TimGM6mb.sf2");
        SoundDeviceTest::SetUp();
        WritePacks();
    }

    static std::string Effect()
    {
        // One second of two mixed sines is encoded through the stream writer. The stream is closed
        // before the file is read back, so that the bytes returned are those of a finished file.
        CSonvikMorvaneSoundStream w;
        EXPECT_TRUE(w.Open(CSonvikFile("effect.kw1", 0, 0), true, CSonvikSampleInfo(22050, 1, 16),
                           CSonvikMorvaneSoundStream::kLevel1));
        const std::string pcm = soundfiles::Sine16(22050, 22050, {440.0, 660.0});
        EXPECT_EQ(w.Stream(const_cast<char*>(pcm.data()), static_cast<int>(pcm.size())), static_cast<int>(pcm.size()));
        w.Close();
        return TempWorkDir::Read("effect.kw1");
    }

    static std::string Tune()
    {
        // The sample is a square wave around the unsigned middle of 128: 20 bytes of 68, then 20
        // of 188. 4000 bytes hold exactly 100 such periods, so the loop from the end to the start
        // keeps the wave's shape.
        modfiles::S3MSong tune;
        tune.samples.push_back({});
        std::string wave;
        for (int i = 0; i < 4000; ++i)
            wave += static_cast<char>(128 + ((i / 20) % 2 ? 60 : -60));
        tune.samples[0].data = wave;
        tune.samples[0].loop = true;
        tune.samples[0].loopEnd = 4000;
        tune.patterns[0].filled = {{0, {modfiles::Event{0, 0x40, 1, 64}}}, {16, {modfiles::Event{1, 0x44, 1, 64}}}};
        return tune.Bytes();
    }

    // The pack "sfx" with the three sounds, and the repository's text with its directory.
    void WritePacks()
    {
        const std::string sounds[] = {Effect(), Tune(), midifiles::Melody(12)};
        // The pack opens with a four-byte number, so the first sound lies at offset 4 and not at
        // 0.
        std::string pack = soundfiles::Le32(0x00ABCDEF);
        std::vector<std::pair<uint32_t, uint32_t>> pairs;
        for (const std::string& s : sounds) {
            // The offset must be taken before the sound is appended. Afterwards pack.size() would
            // give the sound's end.
            pairs.push_back({static_cast<uint32_t>(pack.size()), static_cast<uint32_t>(s.size())});
            pack += s;
        }
        TempWorkDir::Write("sfx", pack);
        // The entries are numbered 1 to 3 in the order of the sounds array. Run plays these
        // numbers and the directory's pairs follow the same order, so the three must change
        // together.
        const std::string text = TagLine() + "-1 1 3\n" +
                                 "1 0 5 sfx\\effect.kw1\nffff 1 2 0 0 0 100 0\n"
                                 "2 0 4 sfx\\tune.s3m\nffff 1 2 0 0 0 100 0\n"
                                 "3 0 4 sfx\\song.mid\nffff 1 2 0 0 0 100 0\n";
        // Directory is given the text's length, so the text has to be complete before this call.
        TempWorkDir::Write("sounds.dat", text + Directory(text.size(), 0x00ABCDEE, pairs));
    }

    // Create, Init, three plays and 4 s: the mix, and the kinds of sound that played.
    std::vector<int16_t> Run(std::set<uint32_t>& kinds)
    {
        plat::audio::headless::ClearCapture();
        // The random state is set before the manager exists, so two runs start from the same
        // draws.
        M::SetRandomState(1);
        auto manager = std::make_unique<ProgramManager>();
        manager->Create();
        EXPECT_TRUE(manager->Init(CSonvikFile("sounds.dat"), nullptr, 0, 1, 1, kTag));
        for (uint32_t id : {1u, 2u, 3u})
            manager->Play(M::TSoundSource(id, 0), 0xFFFFFFFF, false, 0xFFFFFFFF);
        std::vector<int16_t> mix;
        // 40 steps of 100 ms make the 4 s. The passes are called by hand in a fixed order, with
        // the loader at steps 0, 5, 10 and so on, which makes the mix repeatable.
        for (int step = 0; step < 40; ++step) {
            manager->ServicePass();
            if (step % 5 == 0)
                manager->LoaderPass();
            CSonvikWaveBox::ServicePass();
            CSonvikStreamedWaveSound::ServicePass();
            for (M::TSoundChannel* ch : CSonvikManagerProbe::AllChannels()) {
                if (ch->modObject)
                    ch->modObject->StreamPass();
                // Kinds are gathered at each step, because a short sound may be over by the time
                // the run ends.
                if (ch->playable && ch->playable->IsPlaying())
                    kinds.insert(ch->kind);
            }
            const auto part = plat::audio::headless::Advance(100);
            mix.insert(mix.end(), part.begin(), part.end());
        }
        manager->Destroy();
        manager.reset();
        // The manager has to give back its channels when destroyed, or the next run would begin
        // with some left over.
        EXPECT_EQ(CSonvikManagerProbe::Channels(), 0);
        return mix;
    }
};

TEST_F(ManagerPlay, AnEffectATuneAndASongPlayAndPlayTheSameAgain)
{
    std::set<uint32_t> kinds;
    const std::vector<int16_t> first = Run(kinds);
    EXPECT_EQ(kinds, (std::set<uint32_t>{M::TSoundChannel::kWaveBox, M::TSoundChannel::kMIDI,
                                         M::TSoundChannel::kMOD}));
    int loud = 0;
    for (int16_t v : first)
        loud += v > 500 || v < -500;
    EXPECT_GT(loud, 44100);

    // The clock returns to 0 and the library is initialised again, so that the second run meets
    // the same conditions as the first and can be compared sample by sample.
    plat::UseVirtualClock(0);
    ASSERT_TRUE(Sonvik_Init(nullptr, 0));
    std::set<uint32_t> again;
    const std::vector<int16_t> second = Run(again);
    EXPECT_EQ(again, kinds);
    EXPECT_TRUE(first == second) << "the second run mixed other bytes";
}

} // namespace
