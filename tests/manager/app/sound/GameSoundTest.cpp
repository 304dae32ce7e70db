// The game's sound manager on the sample world's repository, with the
// library's threads run by hand.
#include <gtest/gtest.h>

#include <set>

#include "manager/app/sound/MenuSoundLibrary.h"
#include "tests/sonvik/manager/ManagerFixture.h"
#include "support/SampleWorld.h"
#include "tools/world/SoundEffects.h"

namespace {

using M = CSonvikSoundManager;

// Each test creates its own manager on the library and destroys it again, with the base fixture
// set up first and torn down last.
class GameSound : public SoundDeviceTest {
protected:
    void SetUp() override
    {
        SoundDeviceTest::SetUp();
        ASSERT_TRUE(sample::CopyWorldFiles({kSoundRepositoryFile, world::sfx::kPackFile}));
        library.CreateManager();
        // Comes after the copy, since it opens the repository file by name. A failed ASSERT here
        // skips the test body, but TearDown still runs.
        ASSERT_TRUE(library.Init(kSoundRepositoryFile, nullptr, 0, 1, 2, kSoundRepositoryTag));
    }
    void TearDown() override
    {
        library.DestroyManager();
        SoundDeviceTest::TearDown();
    }

    // A reference to the library GameSoundLibrary() hands out, not a copy, so what a test leaves
    // in it outlives the fixture.
    CMenuSoundLibrary& library = GameSoundLibrary();
};

TEST_F(GameSound, EveryIdTheDirectorPlaysIsInTheRepository)
{
    // Both ends of a range count: 220 to 281 is 62 ids, found with index 1006 and not with 999, so
    // id and index together make the key.
    struct Case {
        uint32_t first, last;
        uint16_t index;
        bool known;
    } cases[] = {
        {285, 316, 65535, true},  // the effects
        {282, 283, 65535, true},  // the two musics
        {220, 281, 1006, true},   // speech under a template's id
        {220, 281, 999, false},   // an id no template has
        {284, 284, 65535, false},
    };
    for (const Case& c : cases)
        for (uint32_t id = c.first; id <= c.last; ++id)
            EXPECT_EQ(library.HaveSource(MakeSoundKey(id, c.index)), c.known) << id << " " << c.index;
    // The repository's volumes come back through the game's reading of them.
    int volume = 0;
    EXPECT_TRUE(library.SourceVolume(MakeSoundKey(282), volume));
    EXPECT_EQ(volume, 80);
    EXPECT_FALSE(library.SourceVolume(MakeSoundKey(284), volume));
}

TEST_F(GameSound, TheMusicsAreASongAndAModuleAndTheEffectsAndSpeechAreWaves)
{
    if (!plat::synth::SynthesizerAvailable())
        GTEST_SKIP() << "built without the synthesizer";
    plat::synth::SetDefaultBank("/usr/share/sounds/sf2/TimGM6mb.sf2");
    const std::vector<SoundKey> keys = {MakeSoundKey(282), MakeSoundKey(283), MakeSoundKey(297),
                                        MakeSoundKey(269, 1006)};
    std::vector<uint32_t> channels;
    for (const SoundKey& key : keys) {
        // One channel per key, in the same order, so channels[i] and kinds[i] belong to keys[i].
        channels.push_back(library.ChannelAlloc());
        library.Play(key, channels.back(), false, kRepositoryControl);
    }
    // 99 stands for a channel not yet seen playable.
    std::vector<uint32_t> kinds(keys.size(), 99);
    for (int step = 0; step < 20; ++step) {
        Sonvik_Man()->ServicePass();
        Sonvik_Man()->LoaderPass();
        // Looked up afresh each round; a null or unready channel is passed over and keeps the kind
        // last noted.
        for (size_t i = 0; i < channels.size(); ++i)
            if (M::TSoundChannel* c = CSonvikManagerProbe::Channel(*Sonvik_Man(), channels[i]); c && c->playable)
                kinds[i] = c->kind;
        plat::audio::headless::Advance(100);
    }
    EXPECT_EQ(kinds, (std::vector<uint32_t>{M::TSoundChannel::kMIDI, M::TSoundChannel::kMOD,
                                            M::TSoundChannel::kWaveBox, M::TSoundChannel::kWaveBox}));
}

} // namespace
