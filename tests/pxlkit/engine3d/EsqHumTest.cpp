#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "SkeletonFixture.h"

namespace {

// An arm that records the blend factor of every frame.
class SpyArm : public CBrazo {
public:
    SpyArm(int first, int last) : CBrazo(first, last) {}
    void MoveMiembro(float t) override
    {
        factors.push_back(t);
        CBrazo::MoveMiembro(t);
    }
    std::vector<float> factors;
};

// An arm whose target the test sets, for the bone selection.
class AimedArm : public CBrazo {
public:
    AimedArm(int first, int last, const Vector& aim) : CBrazo(first, last) { target = aim; }
};

class HumanTest : public SampleSkeletonTest {
protected:
    void SetUp() override
    {
        SampleSkeletonTest::SetUp();
        ASSERT_TRUE(hum.Create(world::kSkeletonFile, 3, 3, 4));
        rest = world::RestPose();
        HoldPose(hum, rest);
    }

    // What a frame's skeleton blend leaves before the limbs and head work.
    void NewFrame() { HoldPose(hum, rest); }

    // Runs frames and answers the limb's state after each.
    std::vector<int> Frames(CEsqMiembro& limb, int n, bool fresh = true)
    {
        std::vector<int> states;
        for (int i = 0; i < n; ++i) {
            if (fresh)
                NewFrame();
            limb.ReachIt();
            states.push_back(limb.GetState());
        }
        return states;
    }

    static void ExpectFactors(const std::vector<float>& got, std::vector<float> want)
    {
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], want[i], 1e-6f) << i;
    }

    CEsqHum hum;
    world::SamplePose rest;
};

// n frames in one state, then one in another.
std::vector<int> StatesThen(int n, int state, int then)
{
    std::vector<int> v(size_t(n), state);
    v.push_back(then);
    return v;
}

// In front and to the right of the figure (it faces +y, its right is +x).
Vector kFront(30, 40, 140);
Vector kNearFront(31, 40, 140);
Vector kFarRight(60, 0, 100);

} // namespace

TEST_F(HumanTest, CreateAttachesHeadAndLimbs)
{
    ASSERT_NE(hum.GetHead(), nullptr);
    EXPECT_EQ(hum.GetLeftArm()->GetFirstBone(), 7);
    EXPECT_EQ(hum.GetLeftArm()->GetLastBone(), 11);
    EXPECT_EQ(hum.GetRightArm()->GetLastBone(), 16);
    EXPECT_EQ(hum.GetRightLeg()->GetLastBone(), 26);
    EXPECT_EQ(hum.GetRightArm()->GetState(), reach::kFree);
    EXPECT_EQ(hum.GetRightArm()->GetCounter(), 10);

    CEsqHum copy;
    ASSERT_TRUE(copy.Create(&hum));
    EXPECT_EQ(copy.GetLeftArm()->GetLastBone(), 10);
    EXPECT_EQ(copy.GetRightArm()->GetLastBone(), 15);
    EXPECT_EQ(copy.GetNumNodos(), 27);
    {
        CEsqHum shared(hum);
        EXPECT_EQ(shared.GetHead(), hum.GetHead());
    }
    EXPECT_EQ(hum.GetHead()->GetState(), reach::kFree);

    CEsqHum bad;
    EXPECT_FALSE(bad.Create("nada.esq", 1, 1, 1));
    EXPECT_EQ(bad.GetHead(), nullptr);
}

TEST_F(HumanTest, ArmLengthIsItsChain)
{
    CBrazo& arm = *hum.GetRightArm();
    arm.ReachItRequest(&kFront);
    // Bones 16, 15, 14, 13: 10 + 25 + 27 + 13.
    EXPECT_NEAR(arm.GetLength(), 75.0f, 1e-4f);
    EXPECT_EQ(arm.GetBoneCount(), 4);

    // The walk up the chain stops at the first bone whose reach (the bone
    // lengths climbed) covers the target, and at the root at the latest.
    AimedArm near(12, 16, Vector(30, 40, 140));
    near.SetEsqueleto(&hum);
    EXPECT_EQ(near.SelectHueso(), 14);
    AimedArm far(12, 16, Vector(0, 5000, 0));
    far.SetEsqueleto(&hum);
    EXPECT_EQ(far.SelectHueso(), 0);
}

TEST_F(HumanTest, ReachingBlendsOverTenFramesThenHolds)
{
    SpyArm arm(12, 16);
    arm.SetEsqueleto(&hum);
    arm.ReachItRequest(&kFront);
    arm.ReachItRequest(&kFront);  // the same again is queued once
    EXPECT_EQ(arm.GetRequests().Count(), 1);

    std::vector<int> states = Frames(arm, 1);
    EXPECT_EQ(states[0], reach::kReaching);
    EXPECT_EQ(arm.GetCounter(), 9);
    // Requests wait while the arm is busy.
    arm.ReachItRequest(&kFarRight);
    EXPECT_EQ(arm.GetRequests().Count(), 1);
    states = Frames(arm, 10);
    EXPECT_EQ(states, StatesThen(9, reach::kReaching, reach::kHolding));
    ExpectFactors(arm.factors, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.0f});
    EXPECT_TRUE(arm.GetTarget() == kFront);
    EXPECT_TRUE(arm.GetRequests().Empty());

    // Close to the held target: taken over in one frame.
    arm.factors.clear();
    arm.ReachItRequest(&kNearFront);
    EXPECT_EQ(Frames(arm, 1)[0], reach::kHolding);
    ExpectFactors(arm.factors, {1.0f});
    EXPECT_TRUE(arm.GetTarget() == kNearFront);

    // Farther: re-aimed over five frames.
    arm.factors.clear();
    arm.ReachItRequest(&kFarRight);
    states = Frames(arm, 6);
    EXPECT_EQ(states, StatesThen(5, reach::kReaiming, reach::kHolding));
    ExpectFactors(arm.factors, {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f});

    // Letting go: ten frames back, then free.
    arm.factors.clear();
    arm.ReachItRequest(nullptr);
    arm.ReachItRequest(nullptr);
    EXPECT_EQ(arm.GetRequests().Count(), 1);
    states = Frames(arm, 11);
    EXPECT_EQ(states, StatesThen(10, reach::kReleasing, reach::kFree));
    ExpectFactors(arm.factors, {0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.0f});
}

TEST_F(HumanTest, ArmTurnsTowardsAPointInFront)
{
    CBrazo& arm = *hum.GetRightArm();
    const float before = Distance(rest[16].pos, kFront);
    arm.ReachItRequest(&kFront);
    Frames(arm, 11, false);
    const SInfo* hand = CEsqueleto::Poses(hum.GetHueso(16));
    EXPECT_LT(Distance(hand[0].pos, kFront), before / 2);
    // The bones keep their lengths and the shoulder stays where it was.
    for (int id = 13; id <= 16; ++id) {
        const float restLength = Distance(rest[size_t(id)].pos, rest[size_t(id - 1)].pos);
        const Vector& here = CEsqueleto::Poses(hum.GetHueso(id))[0].pos;
        const Vector& parent = CEsqueleto::Poses(hum.GetHueso(id - 1))[0].pos;
        EXPECT_NEAR(Distance(here, parent), restLength, 1e-3f) << id;
    }
    EXPECT_LT(Distance(CEsqueleto::Poses(hum.GetHueso(13))[0].pos, rest[13].pos), 1e-4f);
    // The other arm and the legs did not move.
    for (int id : {9, 11, 21, 26})
        EXPECT_TRUE(CEsqueleto::Poses(hum.GetHueso(id))[0].pos == rest[size_t(id)].pos) << id;
}

TEST_F(HumanTest, ArmRefusesPointsFarRoundItsFacingSide)
{
    CBrazo& right = *hum.GetRightArm();
    Vector left(-60, 10, 100);  // 80 degrees round to the figure's left
    EXPECT_FALSE(right.CanReachIt(&left));
    Vector slightlyLeft(-10, 60, 100);
    EXPECT_TRUE(right.CanReachIt(&slightlyLeft));
    Vector behindRight(30, -60, 100);  // the other side compares the signed angle
    EXPECT_TRUE(right.CanReachIt(&behindRight));
    right.ReachItRequest(&left);
    EXPECT_EQ(Frames(right, 1)[0], reach::kFree);
    EXPECT_TRUE(right.GetRequests().Empty());
}

TEST_F(HumanTest, LegRunsTheStatesButNeverMoves)
{
    CPierna& leg = *hum.GetRightLeg();
    leg.ReachItRequest(&kFront);
    const std::vector<int> states = Frames(leg, 11, false);
    EXPECT_EQ(states.front(), reach::kReaching);
    EXPECT_EQ(states.back(), reach::kHolding);
    for (int id = 0; id < 27; ++id)
        EXPECT_TRUE(CEsqueleto::Poses(hum.GetHueso(id))[0].pos == rest[size_t(id)].pos);
}

namespace {

const Vector kHeadPos(0, 0, 160);

Vector Off(float degrees)
{
    const float r = degrees * 0.017453292f;
    return kHeadPos + Vector(std::sin(r), std::cos(r), 0) * 50.0f;
}

float HeadTurn(CEsqHum& hum)
{
    const Vector y = Vector(0, 1, 0) * CEsqueleto::Poses(hum.GetHueso(5))[0].q.mat();
    return y.angle(Vector(0, 1, 0)) * kRadToDeg;
}

} // namespace

TEST_F(HumanTest, HeadLooksWithinItsLimits)
{
    CHead& head = *hum.GetHead();
    const Vector wide = Off(70);
    head.LookAtRequest(&wide);
    NewFrame();
    head.LookAt();
    EXPECT_EQ(head.GetState(), reach::kFree);  // 70 is past 65
    EXPECT_TRUE(head.GetRequests().Empty());

    const Vector near = Off(30);
    head.LookAtRequest(&near);
    for (int i = 0; i < 11; ++i) {
        NewFrame();
        head.LookAt();
    }
    EXPECT_EQ(head.GetState(), reach::kHolding);
    EXPECT_NEAR(HeadTurn(hum), 30.0f, 1e-2f);
    // While it looks, the limit is 80.
    head.LookAtRequest(&wide);
    NewFrame();
    head.LookAt();
    EXPECT_TRUE(head.GetCanLook());
    EXPECT_EQ(head.GetState(), reach::kReaiming);
}

TEST_F(HumanTest, HeadTurnsBackWhenLetGo)
{
    CHead& head = *hum.GetHead();
    const Vector near = Off(30);
    head.LookAtRequest(&near);
    for (int i = 0; i < 11; ++i) {
        NewFrame();
        head.LookAt();
    }
    head.LookAtRequest(nullptr);
    for (int k = 1; k <= 10; ++k) {
        NewFrame();
        head.LookAt();
        EXPECT_EQ(head.GetState(), reach::kReleasing);
        EXPECT_NEAR(HeadTurn(hum), 30.0f * 0.1f * float(10 - k), 2e-2f) << k;
    }
    NewFrame();
    head.LookAt();
    EXPECT_EQ(head.GetState(), reach::kFree);
}

TEST_F(HumanTest, HeadStraightAheadStaysAsItIs)
{
    CHead& head = *hum.GetHead();
    const Vector ahead = kHeadPos + Vector(0, 80, 0);
    head.LookAtRequest(&ahead);
    for (int i = 0; i < 11; ++i) {
        NewFrame();
        head.LookAt();
        const Quat& q = CEsqueleto::Poses(hum.GetHueso(5))[0].q;
        EXPECT_NEAR(std::fabs(q.w), 1.0f, 1e-6f);
    }
    EXPECT_EQ(head.GetState(), reach::kHolding);
    // A point at the head itself has no direction and turns nothing.
    EXPECT_TRUE(head.CanLookAt(&kHeadPos));
}
