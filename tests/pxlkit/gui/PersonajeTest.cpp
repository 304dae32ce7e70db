/*
 * Checks the state machine of a character: which record answers an event, when an animation end or
 * a time-out counts as one, and how records are looked up and removed. A test gives the character
 * a two-frame animation, adds records with AddState, enters a state with GoToState and then feeds
 * it clicks or clock ticks. The records must be in place before GoToState, since the state's
 * animation, path and time-out come from them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SpriteFixture.h"
#include "pxlkit/gui/Personaje.h"

namespace {

using Character = Recording<CPxlPersonaje>;

class PersonajeTest : public SpriteFixture {
protected:
    void SetUp() override {
        SpriteFixture::SetUp();
        Fill(frames, 2, 10, 10);
    }
    // A 10 x 10 character at (50, 50) with the two-frame animation 1.
    void Make(CPxlPersonaje& c) {
        ASSERT_TRUE(c.Create(main, CPunto(50, 50), "", 0, 0, CColor(0u), CColor(0u)));
        c.SetAnim(1, frames, 0);
    }
    CPxlSurfaceList frames;
};

} // namespace

TEST_F(PersonajeTest, TheFirstMatchingRecordOfTheStateChoosesTheNext) {
    CPath oneStep;
    oneStep.Add(CPunto(1, 0));
    enum Event { kClick, kPathEnd };
    struct Case {
        Event event;
        int expected;
    };
    for (const Case c : {Case{kClick, 5}, Case{kPathEnd, 7}}) {
        CPxlPersonaje ch(3);
        Make(ch);
        // The first record leads from state 3 to 5 on value 4, the second to 7 on value 6, which
        // holds the bits 4 and 2. A click is expected to take the first, the end of the path the
        // second.
        ch.AddState(3, 1, 10002, 0, 50, 4, 5, &oneStep, -1);
        ch.AddState(3, 6, 7, -1);
        ch.AddState(5, 1, 10002, 0, 50, 0, -1, nullptr, -1);
        ch.AddState(7, 1, 10002, 0, 50, 0, -1, nullptr, -1);
        ch.GoToState(3);
        if (c.event == kClick) {
            ch.Pxl_OnLButtonDown(CPunto(2, 2), kMkLButton);
            ch.Pxl_OnLButtonUp(CPunto(2, 2), 0);
        } else {
            Tick();  // the step
            Tick();  // the end of the path
        }
        EXPECT_EQ(ch.CurrentState(), c.expected) << c.event;
    }
}

TEST_F(PersonajeTest, AnAnimationEndFiresOnlyAfterTheLastPass) {
    Character ch(0);
    Make(ch);
    // Two passes of two frames at 50 ms take four ticks. Both passes report 0, so the reported
    // number alone does not tell whether the animation has ended; the state changes after the
    // fourth tick.
    ch.AddState(0, 1, 2, 0, 50, 1, 1, nullptr, -1);
    ch.AddState(1, 1, 10002, 0, 50, 0, -1, nullptr, -1);
    ch.GoToState(0);
    Tick();
    Tick();  // first pass ends with 0 passes left, still playing
    EXPECT_EQ(ch.passesReported, (std::vector<int>{0}));
    EXPECT_EQ(ch.CurrentState(), 0);
    Tick();
    Tick();
    EXPECT_EQ(ch.CurrentState(), 1);
    EXPECT_EQ(ch.passesReported, (std::vector<int>{0, 0}));
}

TEST_F(PersonajeTest, ATransitionToAStateWithoutRecordsConsumesTheEvent) {
    CPxlPersonaje ch(2);
    Make(ch);
    ch.AddState(2, 1, 10002, 0, 50, 64, -1, nullptr, -1);
    ch.GoToState(2);
    // Value 64 leads to -1, which has no records: the call reports the event as taken, yet the
    // state stays 2. Value 128 matches no record and gives false.
    EXPECT_TRUE(ch.GoToManagerState(64));
    EXPECT_EQ(ch.CurrentState(), 2);
    EXPECT_FALSE(ch.GoToManagerState(128));
    EXPECT_FALSE(ch.AddState(9, 1, 2, -1));  // a transition needs its state's record
}

TEST_F(PersonajeTest, ATimeOutWaitsWhileTheCharacterIsDisabled) {
    CPxlPersonaje ch(0);
    Make(ch);
    ch.AddState(0, 1, 10002, 0, 50, 512, 1, nullptr, 2000);
    ch.AddState(1, 1, 10002, 0, 50, 512, 0, nullptr, -1);
    ch.GoToState(0);
    ch.Enable(false, false);
    Tick(2000);
    Tick(2000);
    EXPECT_EQ(ch.CurrentState(), 0);
    ch.Enable(true, false);
    // The 4000 ms spent disabled led to no change of state; the next period after enabling does.
    Tick(2000);
    EXPECT_EQ(ch.CurrentState(), 1);
    Tick(2000);
    EXPECT_EQ(ch.CurrentState(), 1);  // fired once: state 1 started no time-out
}

TEST_F(PersonajeTest, RemoveStateTakesEveryRecordAndKeepsTheOrder) {
    CPxlPersonaje ch(0);
    Make(ch);
    for (int s : {1, 4, 1, 2, 1}) ch.AddState(s, 1, 0, 0, 50, 0, -1, nullptr, -1);
    ch.RemoveState(1);
    ASSERT_EQ(ch.States(), 2);
    EXPECT_EQ(ch.StateAt(0).state, 4);
    EXPECT_EQ(ch.StateAt(1).state, 2);
    // The second argument is the index where the search starts: the record of state 4 sits at 0,
    // so a search from 1 misses it.
    EXPECT_EQ(ch.Find(2, 0), 1);
    EXPECT_EQ(ch.Find(4, 1), -1);
}
