/*
 * Pins down the value behaviour of the sound properties: how they are built, compared and scaled,
 * and what each category starts from. A slide is written as from + (to - from) * t, so
 * subtraction, scaling and addition are tested together as well as scaling alone. The tests need
 * no manager object and share no state.
 */
#include <gtest/gtest.h>

#include "sonvik/manager/SoundManager.h"

using M = CSonvikSoundManager;

namespace {

TEST(SoundProperties, DefaultsAndTheFullConstructor)
{
    const M::TSoundSource none;
    EXPECT_EQ(none.soundID, 0xFFFFFFFFu);
    EXPECT_EQ(none.index[3], 65535);
    const M::TSoundProperties p(3, true, false, true, false, 70, true, M::TSoundSource(5, 6, 1, 2, 3, 4), 40, 1, 2, 3,
                                90, 180, 4, 5, 6, 7, 8, 9, 10, 11, 12);
    EXPECT_EQ(p.priority, 3);
    EXPECT_EQ(p.dlsSource.index[3], 4);
    EXPECT_FLOAT_EQ(p.coneOutsideAngle, 180);
    EXPECT_FLOAT_EQ(p.velocity[2], 12);
    // No constructor argument carries the control id, so it keeps its default.
    EXPECT_EQ(p.controlID, 0xFFFFFFFFu);
    EXPECT_NE(p, M::TSoundProperties());
}

TEST(SoundProperties, EqualityIgnoresTheControlIdAndComparesFloatBits)
{
    M::TSoundProperties a, b;
    b.controlID = 4;
    EXPECT_EQ(a, b);
    b.position[1] = -0.0f;   // equal as a number, not as bits
    EXPECT_NE(a, b);
    b = a;
    b.dlsSource.index[2] = 1;
    EXPECT_NE(a, b);
}

TEST(SoundProperties, SlidesMoveVolumesInTruncatedSteps)
{
    M::TSoundProperties a;
    a.volume = 30;
    EXPECT_EQ((a * 0.5).volume, 15);
    // 30 * 0.55 is 16.5; the fraction is dropped, not rounded up.
    EXPECT_EQ((a * 0.55).volume, 16);

    M::TSoundProperties from, to;
    from.volume = 10;
    from.priority = 1;
    from.position[0] = 2;
    from.controlID = 3;
    to.volume = 15;
    to.priority = 4;
    to.useHardware = true;
    to.position[0] = 4;
    to.coneOutsideVolume = 0;
    // The volume difference of 5, halved, is cut to 2, giving 10 + 2 = 12. Priority, flags and
    // control id are not blended: they come from the left operand.
    const M::TSoundProperties half = from + (to - from) * 0.5;
    EXPECT_EQ(half.volume, 12);
    EXPECT_EQ(half.coneOutsideVolume, 50);
    EXPECT_FLOAT_EQ(half.position[0], 3);
    EXPECT_EQ(half.priority, 1);
    EXPECT_FALSE(half.useHardware);
    EXPECT_EQ(half.controlID, 3u);
}

TEST(SoundProperties, TheCategoryTable)
{
    struct Row {
        int priority;
        bool use3D;
        int volume;
        int coneOut;
    };
    const Row rows[9] = {{1, false, 60, 25}, {1, true, 90, 50},    {3, true, 100, 75},
                         {2, true, 50, 25},  {1, true, 25, 10},    {2, true, 30, 10},
                         {3, false, 90, 100}, {4, false, 90, 100}, {2, true, 40, 50}};
    for (int c = 0; c < 9; ++c) {
        // Category c is row c of the table, and the EAX flag follows the 3D flag in all nine.
        const M::TSoundProperties p = _Sonvik_CategoryProperties(c);
        EXPECT_EQ(p.priority, rows[c].priority) << c;
        EXPECT_EQ(p.use3D, rows[c].use3D) << c;
        EXPECT_EQ(p.useEAX, rows[c].use3D) << c;
        EXPECT_TRUE(p.useHardware && p.useSoftware) << c;
        EXPECT_EQ(p.volume, rows[c].volume) << c;
        EXPECT_EQ(p.coneOutsideVolume, rows[c].coneOut) << c;
        EXPECT_FALSE(p.useDLS);
    }
}

} // namespace
