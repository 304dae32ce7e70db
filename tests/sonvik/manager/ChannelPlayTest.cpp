/*
 * Checks how the sound manager gives out channels, queues sounds on them and changes their volume.
 * A channel is either allocated by the caller and named by its handle, or automatic, made or
 * reused by Play when no handle is given. Play only queues; the sound starts in later service
 * passes, which these tests run by hand through Step. Slides are timed with the virtual clock,
 * which stands still until a test advances it.
 */
#include <gtest/gtest.h>

#include "tests/sonvik/manager/ManagerFixture.h"

using M = CSonvikSoundManager;

namespace {

// The same value has two roles: as a channel it asks for an automatic one, as a control id it
// means none was given.
constexpr uint32_t kAuto = 0xFFFFFFFF;
constexpr uint32_t kNone = 0xFFFFFFFF;

TEST_F(PlayTest, HandlesRunDownFromTheTopAndAutomaticChannelsShareTheCounter)
{
    // Possible only while no channel exists. The counter is lowered before a handle is given out,
    // so 0xFFFFFFFF, which asks for an automatic channel, is not itself handed out here.
    P::ResetHandles();
    EXPECT_EQ(manager_->ChannelAlloc(), 0xFFFFFFFEu);
    EXPECT_EQ(manager_->ChannelAlloc(), 0xFFFFFFFDu);
    manager_->Play(Key(1), kAuto, false, kNone);
    EXPECT_NE(Channel(0xFFFFFFFCu), nullptr);
    EXPECT_TRUE(Channel(0xFFFFFFFCu)->automatic);
    EXPECT_EQ(manager_->ChannelAlloc(), 0xFFFFFFFBu);
}

TEST_F(PlayTest, PlaysThatCannotBeMetQueueNothing)
{
    const uint32_t user = manager_->ChannelAlloc();
    // Counted after the allocation, so the user channel is included and any further channel would
    // show.
    const int before = manager_->NChannels();
    // The repository has sounds 1 to 10, so 99 is unknown.
    manager_->Play(M::TSoundSource(99, 0, 0), kAuto, false, kNone);
    manager_->Play(M::TSoundSource(99, 0, 0), Own(), user, false, kNone);
    CLista<M::TSoundSource> three;
    for (uint32_t n : {1u, 2u, 3u})
        three.Add(Key(n));
    CLista<M::TSoundProperties> two(2);
    // Three sounds with two sets of properties do not match, and the whole list is refused, not
    // just the third sound.
    manager_->Play(three, two, user, false, false, kNone);
    manager_->Play(three, two, kAuto, false, false, kNone);
    CLista<M::TSoundSource> withUnknown = three;
    withUnknown.Add(M::TSoundSource(99, 0, 0));
    // One unknown sound also refuses the three known ones before it.
    manager_->Play(withUnknown, kAuto, false, false, kNone);
    EXPECT_EQ(manager_->NChannels(), before);
    EXPECT_FALSE(manager_->ChannelPlaying(user));
    EXPECT_EQ(Channel(user)->queue.count, 0);
    // Nor does a play on a handle nobody has.
    manager_->Play(Key(1), 12345u, false, kNone);
    EXPECT_EQ(manager_->NChannels(), before);
}

TEST_F(PlayTest, AnAutomaticChannelWithAnEmptyQueueIsTakenAgainWhileItPlays)
{
    manager_->Play(Key(3), kAuto, false, kNone);   // a wave box: ready again while it plays
    ASSERT_EQ(manager_->NChannels(), 1);
    // 13 steps of 100 ms are 1.3 s of a 3 s sound (132300 bytes at 44100 a second): the queue has
    // drained while the sound is still heard.
    for (int i = 0; i < 13; ++i)
        Step();
    ASSERT_EQ(manager_->NPlayingChannels(), 1);
    M::TSoundChannel* ch = Channel(P::LastHandle());
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(ch->queue.count, 0);
    EXPECT_TRUE(ch->playable->IsPlaying());
    manager_->Play(Key(1), kAuto, false, kNone);
    EXPECT_EQ(manager_->NChannels(), 1);
    EXPECT_EQ(ch->queue.count, 1);
    // The list forms always take a new one.
    CLista<M::TSoundSource> one;
    one.Add(Key(1));
    manager_->Play(one, kAuto, false, false, kNone);
    EXPECT_EQ(manager_->NChannels(), 2);
}

TEST_F(PlayTest, AQueuedSoundTakesTheGivenThenTheCurrentThenItsOwnControlId)
{
    struct Case {
        uint32_t argument, current, own, expected;
    };
    const Case cases[] = {{7, 9, 11, 7}, {kNone, 9, 11, 9}, {kNone, kNone, 11, 11}};
    for (const Case& c : cases) {
        const uint32_t user = manager_->ChannelAlloc();
        // The current id persists between plays, so each case clears the one left by the case
        // before.
        manager_->RemoveControlID();
        manager_->SetControlID(c.current);
        M::TSoundProperties p = Own();
        p.controlID = c.own;
        manager_->Play(Key(1), p, user, false, c.argument);
        M::TSoundProperties got;
        ASSERT_TRUE(manager_->GetChannelProperties(got, user));
        EXPECT_EQ(got.controlID, c.expected) << c.argument << " " << c.current;
    }
    // The list forms know no current id.
    const uint32_t user = manager_->ChannelAlloc();
    // Set again because the last case above left no current id; the 9 must lose to the sound's own
    // 11.
    manager_->SetControlID(9);
    CLista<M::TSoundSource> one;
    one.Add(Key(1));
    CLista<M::TSoundProperties> props(1);
    props.items[0].controlID = 11;
    manager_->Play(one, props, user, false, false, kNone);
    M::TSoundProperties got;
    ASSERT_TRUE(manager_->GetChannelProperties(got, user));
    EXPECT_EQ(got.controlID, 11u);
}

TEST_F(PlayTest, SetVolumeOnAnEmptyChannelDoesNothing)
{
    const uint32_t user = manager_->ChannelAlloc();
    manager_->SetVolume(40, user);
    M::TSoundProperties got;
    EXPECT_FALSE(manager_->GetChannelProperties(got, user));
    manager_->Play(Key(1), user, false, kNone);
    manager_->SetVolume(40, user);
    ASSERT_TRUE(manager_->GetChannelProperties(got, user));
    EXPECT_EQ(got.volume, 40);
}

TEST_F(PlayTest, ASlideOf25MsAppliesAtOnceAnd26MsSlides)
{
    const uint32_t user = manager_->ChannelAlloc();
    manager_->Play(Key(1), user, false, kNone);
    manager_->SlideVolume(30, user, 25);
    M::TSoundProperties got;
    ASSERT_TRUE(manager_->GetChannelProperties(got, user));
    EXPECT_EQ(got.volume, 30);
    manager_->SlideVolume(70, user, 26);
    ASSERT_TRUE(manager_->GetChannelProperties(got, user));
    // The slide only starts here: the volume is still 30 because neither the clock nor a service
    // pass has moved it.
    EXPECT_EQ(got.volume, 30);
    EXPECT_FALSE(manager_->SlideFinished(user));
    plat::AdvanceVirtualClock(26);
    // A slide is over only when more than its time has passed: 26 ms are not enough for a slide of
    // 26, 27 are.
    EXPECT_FALSE(manager_->SlideFinished(user));
    plat::AdvanceVirtualClock(1);
    EXPECT_TRUE(manager_->SlideFinished(user));
    // An unknown handle counts as finished, so waiting on a channel that is gone ends.
    EXPECT_TRUE(manager_->SlideFinished(12345u));
}

TEST_F(PlayTest, ASlideOfNoTimeIsOverOneMillisecondAfterItStarts)
{
    const uint32_t user = manager_->ChannelAlloc();
    manager_->Play(Key(1), user, false, kNone);
    plat::AdvanceVirtualClock(500);
    manager_->SlideVolume(70, user, 500);
    manager_->SlideVolume(20, user, 0);   // applied at once: the slide start stays
    EXPECT_FALSE(manager_->SlideFinished(user)) << "the running slide was cut to no time";
    // Start is still 500 and the length is now 0, so 1 ms elapsed is more than the length. Had the
    // first slide kept its 500 ms, it would need 501.
    plat::AdvanceVirtualClock(1);
    EXPECT_TRUE(manager_->SlideFinished(user));
}

TEST_F(PlayTest, AnAutomaticChannelIsNeitherFreedNorStoppedByItsHandle)
{
    manager_->Play(Key(1), kAuto, false, kNone);
    const uint32_t handle = P::LastHandle();
    EXPECT_FALSE(manager_->ChannelFree(handle));
    manager_->Stop(handle);
    EXPECT_FALSE(manager_->ChannelPlaying(handle));
    ASSERT_NE(Channel(handle), nullptr);
    // Stop on an automatic handle leaves its queue alone, so the sound stays queued.
    EXPECT_EQ(Channel(handle)->queue.count, 1);
    const uint32_t user = manager_->ChannelAlloc();
    EXPECT_TRUE(manager_->ChannelFree(user));
    // The first call removed the channel, so its handle is unknown to the second.
    EXPECT_FALSE(manager_->ChannelFree(user));
}

} // namespace
