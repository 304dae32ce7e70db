/*
 * Checks the stack of prepared levels, which hold sounds loaded ahead of play. PushPrepared hands
 * out a key, Prepare and PrepareDLS load into a pushed level, and PopPrepared accepts the key of
 * the top level alone. The later tests pop a level while a channel still depends on it, either
 * through a copy of a prepared sound or through a song load not yet run.
 */
#include <gtest/gtest.h>

#include "tests/sonvik/manager/ManagerFixture.h"

using M = CSonvikSoundManager;

namespace {

TEST_F(PlayTest, PushedLevelsHaveDistinctKeysMadeOfFourDraws)
{
    M::SetRandomState(77);
    // The same seed is set again below, so the manager's own four draws repeat these, in this
    // order.
    const uint32_t a = M::RandomInRange(0, 255), b = M::RandomInRange(0, 255);
    const uint32_t c = M::RandomInRange(0, 255), d = M::RandomInRange(0, 255);
    M::SetRandomState(77);
    uint32_t first = 0, second = 0;
    ASSERT_TRUE(manager_->PushPrepared(first));
    // The second draw is the top byte and the first comes next: draws 1, 2, 3, 4 give 0x02010304.
    EXPECT_EQ(first, b << 24 | a << 16 | c << 8 | d);
    ASSERT_TRUE(manager_->PushPrepared(second));
    EXPECT_NE(second, first);
    EXPECT_NE(second, 0xFFFFFFFFu);

    EXPECT_FALSE(manager_->PopPrepared(first));   // not the top
    EXPECT_EQ(P::Levels(*manager_), 2);
    EXPECT_TRUE(manager_->PopPrepared(second));
    EXPECT_TRUE(manager_->PopPrepared(first));
    // Popping with no level left fails rather than touching an empty stack.
    EXPECT_FALSE(manager_->PopPrepared(first));
}

TEST_F(PlayTest, PrepareAnswersWhetherItLoadedEverySound)
{
    EXPECT_FALSE(manager_->Prepare(Key(1))) << "no level";
    uint32_t key = 0;
    ASSERT_TRUE(manager_->PushPrepared(key));
    // A key without a record leaves nothing to load, so nothing failed and the answer is true.
    EXPECT_TRUE(manager_->Prepare(M::TSoundSource(99, 0, 0))) << "no record";
    EXPECT_TRUE(manager_->Prepare(Key(1)));
    EXPECT_FALSE(manager_->Prepare(Key(1))) << "already prepared";
    EXPECT_FALSE(manager_->Prepare(Key(4))) << "a song is no wave";
    // Prepared in a lower level counts too.
    ASSERT_TRUE(manager_->PushPrepared(key));
    EXPECT_FALSE(manager_->Prepare(Key(1)));
    M::TRepoSound r;
    ASSERT_TRUE(P::Get(*manager_, Key(1), r));
    EXPECT_TRUE(P::IsPrepared(*manager_, r));
}

TEST_F(PlayTest, MemoryUsageBoundsWhatIsPrepared)
{
    struct Case {
        int memory;
        bool prepared;
    };
    // The same sound is tried under both settings, so the refusal at 0 comes from the memory bound
    // and not from the file.
    for (const Case& c : {Case{0, false}, Case{1, true}}) {   // 120000 data bytes
        manager_->SetMemoryUsage(c.memory, false);
        uint32_t key = 0;
        ASSERT_TRUE(manager_->PushPrepared(key));
        EXPECT_EQ(manager_->Prepare(Key(5)), c.prepared) << c.memory;
        ASSERT_TRUE(manager_->PopPrepared(key));
    }
}

TEST_F(PlayTest, PoppingALevelLeavesItsCopiesPlaying)
{
    uint32_t key = 0;
    ASSERT_TRUE(manager_->PushPrepared(key));
    ASSERT_TRUE(manager_->Prepare(Key(3)));
    const uint32_t user = manager_->ChannelAlloc();
    manager_->Play(Key(3), user, false, 0xFFFFFFFF);
    Step();
    M::TSoundChannel* ch = Channel(user);
    ASSERT_NE(ch->waveObject, nullptr);
    ASSERT_NE(ch->waveObject->source, nullptr);
    ASSERT_TRUE(manager_->PopPrepared(key));
    // The prepared sound is gone with its level, so the copy's link to it must be cleared or it
    // would dangle.
    EXPECT_EQ(ch->waveObject->source, nullptr);
    Step();
    EXPECT_TRUE(ch->playable->IsPlaying());
}

TEST_F(PlayTest, ASongLoadKeepsItsPreparedCollectionWhenTheLevelGoes)
{
    if (!plat::synth::SynthesizerAvailable())
        GTEST_SKIP() << "built without the synthesizer";
    // Row 4's song with a collection of its own: an instrument bank file.
    TempWorkDir::Write("bank.sf2", soundfiles::Le32(0) + "not a bank");
    uint32_t key = 0;
    ASSERT_TRUE(manager_->PushPrepared(key));
    ASSERT_TRUE(manager_->PrepareDLS(Key(1)));   // any file: its bytes are held
    EXPECT_FALSE(manager_->PrepareDLS(Key(1)));
    M::TSoundProperties p = Own();
    p.useDLS = true;
    p.dlsSource = Key(1);
    const uint32_t user = manager_->ChannelAlloc();
    manager_->Play(Key(4), p, user, false, 0xFFFFFFFF);
    Step();
    // The load is requested but runs only in LoaderPass, which puts the pop below between the two.
    ASSERT_TRUE(Channel(user)->waitingMIDI);
    // Freeing the level does not wait for the load, and the load still has its bytes.
    ASSERT_TRUE(manager_->PopPrepared(key));
    manager_->LoaderPass();
    Step();
    EXPECT_FALSE(Channel(user)->waitingMIDI);
}

} // namespace
