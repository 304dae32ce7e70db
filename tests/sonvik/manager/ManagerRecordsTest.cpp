/*
 * Checks the manager's records one at a time. A channel taken straight from the table through the
 * fixture's probe is told to make, replace and delete its sound, and its public pointers are read
 * after each call. CreateSound comes first, then a file and ReCreateSound where a test needs a
 * buffer. A repository record is tested for deep copying.
 */
#include <gtest/gtest.h>

#include "tests/sonvik/manager/ManagerFixture.h"

using M = CSonvikSoundManager;

namespace {

class RecordsTest : public ManagerTest {
protected:
    M::TSoundChannel* NewChannel() { return P::Channel(*manager_, P::ChannelAlloc(*manager_, false)); }
};

TEST_F(RecordsTest, ANewChannelIsIdle)
{
    M::TSoundChannel* ch = NewChannel();
    ASSERT_NE(ch, nullptr);
    EXPECT_FALSE(ch->HasSound());
    EXPECT_EQ(ch->playable, nullptr);
    EXPECT_EQ(ch->queuePos, -1);
    EXPECT_EQ(ch->slideDuration, 0u);
    EXPECT_FALSE(ch->automatic);
    ch->DeleteSound();   // nothing to delete
    EXPECT_FALSE(ch->HasSound());
}

TEST_F(RecordsTest, EachKindMakesItsObject)
{
    M::TSoundChannel* ch = NewChannel();
    M::TSoundProperties props;
    props.use3D = true;
    for (uint32_t kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(ch->CreateSound(kind, props, nullptr));
        const void* made[] = {ch->waveObject, ch->waveBoxObject, ch->midiObject, ch->modObject};
        // One channel is reused for the four kinds, so making kind 1 must also have cleared the
        // pointer left by kind 0.
        for (uint32_t k = 0; k < 4; ++k)
            EXPECT_EQ(made[k] != nullptr, k == kind);
        EXPECT_EQ(static_cast<const void*>(ch->channelSound), made[kind]);
        EXPECT_TRUE(ch->sound3D->Require3D());
        EXPECT_EQ(ch->kind, kind);
    }
    EXPECT_EQ(ch->waveBoxObject, nullptr);
    // Kind 4 is one past the last. The refused call still removes the module made in the last
    // turn.
    EXPECT_FALSE(ch->CreateSound(4, props, nullptr));
    EXPECT_FALSE(ch->HasSound());
    EXPECT_EQ(ch->channelSound, nullptr);
}

TEST_F(RecordsTest, AWaveChannelMayPlayAPreparedObjectDirectly)
{
    // Lives on the stack, so a channel that deleted it would free memory that never came from new.
    CSonvikChannelWaveSound prepared;
    M::TSoundChannel* ch = NewChannel();
    ASSERT_TRUE(ch->CreateSound(0, M::TSoundProperties(), &prepared));
    ASSERT_NE(ch->waveObject, nullptr);
    EXPECT_EQ(ch->channelSound, ch->waveObject);
    EXPECT_FALSE(ch->waveObject->Buffer());
    EXPECT_EQ(ch->playable, &prepared);
    EXPECT_EQ(ch->sound3D, &prepared);
    ch->DeleteSound();   // the prepared object is not the channel's
}

TEST_F(RecordsTest, AppliedVolumesAreScaledAndKeptInRange)
{
    TempWorkDir::Write("a.wav", Wave8(500));
    M::TSoundChannel* ch = NewChannel();
    M::TSoundProperties props;
    ASSERT_TRUE(ch->CreateSound(0, props, nullptr));
    ch->waveObject->file = CSonvikFile("a.wav");
    ASSERT_TRUE(ch->ReCreateSound());
    props.volume = 80;
    // Volume times scale over 100, held to 0..100: 80 at scale 200 is 160, so 100; at -10 it is
    // -8, so 0.
    const std::pair<int, int> cases[] = {{50, 40}, {200, 100}, {100, 80}, {-10, 0}};
    for (const auto& [scale, volume] : cases) {
        ch->ApplyProperties(props, 1, scale);
        EXPECT_EQ(ch->playable->GetVol(), volume) << scale;
    }
    // The scaled value goes to the playable alone; were it stored, repeated calls would compound.
    EXPECT_EQ(ch->properties.volume, 80);
}

TEST_F(RecordsTest, ARepositoryRecordCopiesItsLists)
{
    M::TRepoSound a;
    a.variants.Add(M::TSoundSource(1, 2, 3));
    a.packOffsets.Add(9);
    M::TRepoSound b = a;
    b.variants.items[0].index[0] = 7;
    b.packOffsets.items[0] = 8;
    EXPECT_EQ(a.variants.items[0].index[0], 3);
    EXPECT_EQ(a.packOffsets.items[0], 9u);
}

} // namespace
