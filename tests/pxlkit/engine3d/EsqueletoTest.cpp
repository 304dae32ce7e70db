/*
 * Drives CEsqueleto end to end through files written into a scratch work folder: a skeleton is
 * loaded from text, two poses are put on its bones, and repeated Interpola calls move the shown
 * pose onto the target one. Slot 0 of a bone's poses is what is shown and slot 1 is the target, so
 * the tests write the slots directly and then read slot 0 back. Other tests pin the frame
 * counters, the ring of pending requests and the ring of past positions, which share the
 * skeleton's state but not its blend. The last one settles who owns the bone tree after a copy and
 * after a rebuild.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SkeletonFixture.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/engine3d/Esqueleto.h"

namespace {

// Overwrites the same file at each call, so a test can try many texts in turn. The arguments 3, 3
// and 4 give ring capacities of 3 and a highest blend frame of 4, which makes a full blend five
// steps long.
bool CreateFrom(CEsqueleto& s, const std::string& text)
{
    TempWorkDir::Write("esq.txt", text);
    return s.Create("esq.txt", 3, 3, 4);
}

// Builds a rotation about z with w first, both parts from the half angle: a quarter turn gives w =
// z = 0.7071 and x = y = 0.
Quat TurnZ(float radians) { return Quat(std::cos(radians / 2), 0, 0, std::sin(radians / 2)); }

} // namespace

TEST_F(SampleSkeletonTest, SampleSkeletonLoadsAndIndexesItsBones)
{
    CEsqueleto s;
    // Before Create there are no bones, and the lookup answers null instead of clamping.
    EXPECT_EQ(s.GetHueso(0), nullptr);
    ASSERT_TRUE(s.Create(world::kSkeletonFile, 4, 8, 4));
    EXPECT_EQ(s.GetTipoEsqueleto(), "humano");
    EXPECT_EQ(s.GetNumNodos(), 27);
    // Once bones exist, an index outside the range is clamped to the nearest end: -3 gives bone 0
    // and 32 gives bone 26.
    EXPECT_EQ(s.GetHueso(-3)->GetId(), 0);
    EXPECT_EQ(s.GetHueso(32)->GetId(), 26);
    for (int i = 0; i < 27; ++i) {
        EXPECT_EQ(s.GetHueso(i)->GetId(), i);
        EXPECT_EQ(s.GetHueso(i)->GetPadre() ? s.GetHueso(i)->GetPadre()->GetId() : -1, world::kSampleBones[i].parent);
        EXPECT_EQ(s.GetHueso(i)->GetLfr()->Tam(), 3);
    }
    // A skeleton that is already loaded still reports failure when it is asked to load a file that
    // does not exist.
    EXPECT_FALSE(s.Create("nada.esq", 1, 1, 1));
}

TEST_F(SampleSkeletonTest, SkeletonFileIsChecked)
{
    struct Case {
        const char* what;
        const char* text;
        bool ok;
    };
    // A text holds a type name, the bone count, then one record per bone with its id, name and
    // number of children. Ids must be distinct and lie in 0 to count - 1, and the child counts
    // must account for all the bones. In the "a bone missing" case 3 bones are announced, but the
    // root claims one child and only two records follow.
    const Case cases[] = {
        {"three bones", "|t| |3| |0||a||2| |1||b||0| |2||c||0|", true},
        {"no bones", "|t| |0|", true},
        {"duplicate id", "|t| |3| |0||a||2| |1||b||0| |1||c||0|", false},
        {"id out of range", "|t| |3| |0||a||2| |1||b||0| |3||c||0|", false},
        {"negative id", "|t| |3| |0||a||2| |-1||b||0| |2||c||0|", false},
        {"a bone missing", "|t| |3| |0||a||1| |1||b||0|", false},
        {"more children than bones", "|t| |3| |0||a||5| |1||b||0| |2||c||0|", false},
        {"negative child count", "|t| |2| |0||a||-1| |1||b||0|", false},
        {"file ends inside", "|t| |3| |0||a||2| |1||b||0| |2||c|", false},
        {"negative bone count", "|t| |-2|", false},
        {"too many bones", "|t| |1025| |0||a||0|", false},
    };
    for (const Case& c : cases) {
        CEsqueleto s;
        EXPECT_EQ(CreateFrom(s, c.text), c.ok) << c.what;
        if (!c.ok) {
            // A refused text must leave no partly built tree behind.
            EXPECT_EQ(s.GetRoot(), nullptr) << c.what;
        }
    }
    // A deep chain still loads.
    std::string chain = "|t| |1024|";
    // Each bone is the only child of the one before it, so the tree is 1024 levels deep. The last
    // record has to claim 0 children, or the loader would look for a bone past the end. This count
    // is accepted while 1025 is refused above.
    for (int i = 0; i < 1024; ++i) {
        chain += '|';
        chain += std::to_string(i);
        chain += i < 1023 ? "||b||1|" : "||b||0|";
    }
    CEsqueleto deep;
    EXPECT_TRUE(CreateFrom(deep, chain));
    EXPECT_EQ(deep.GetHueso(2000)->GetId(), 1023);
}

// Follows one blend step by step, and changes the target in the middle to show which inputs are
// read once and which are read at each step.
TEST_F(SampleSkeletonTest, BlendStepsAlignThePelvisOnTheFirstStepOnly)
{
    CEsqueleto s;
    ASSERT_TRUE(CreateFrom(s, "|t| |2| |0||raiz||1| |1||hijo||0|"));
    ASSERT_EQ(s.GetMaxFrameInter(), 4);
    SInfo* root = CEsqueleto::Poses(s.GetHueso(0));
    SInfo* child = CEsqueleto::Poses(s.GetHueso(1));
    // Root headings of 0 and a quarter turn differ on purpose, so the alignment has something to
    // correct.
    root[0].q = TurnZ(0);
    root[1].q = TurnZ(1.5707964f);
    child[0].pos = Vector(0, 10, 0);
    child[0].q = TurnZ(0);
    // The target turns the bone axes (the rows) a quarter round: y onto +x.
    child[1].pos = Vector(10, 0, 0);
    child[1].q = TurnZ(1.5707964f);
    CAnimacion src;
    src.SetSpeed(C3DPoint(0, 0.01f, 0));
    src.SetNumFrames(1);
    ColaInfo info;
    s.SetAnimationParameters(&src, &info);

    // With a highest blend frame of 4, step n uses t = (n + 1) / 5. The first value is therefore
    // 0.2 * 0.01 * 100 = 0.2, and the fifth step reaches t = 1.
    const float expected[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int step = 0; step < 5; ++step) {
        s.Interpola();
        // despXY carries t times the speed (0.01) times 100.
        EXPECT_NEAR(s.GetDespXY().y, expected[step], 1e-6f) << step;
        if (step == 0) {
            // The alignment turned the shown pose onto the target's heading.
            EXPECT_NEAR(Distance(child[0].pos, Vector(10, 0, 0)), 0.0f, 1e-4f);
            // A new target heading after the first step is not aligned again.
            child[1].pos = Vector(0, -10, 0);
            // Both target slots now disagree with what the first step saw. The position change
            // must have no effect, while the new root rotation is still followed.
            root[1].q = TurnZ(3.1415927f);
        }
        // Slot 2 carries the same position as the shown pose after each step.
        EXPECT_TRUE(child[2].pos == child[0].pos);
    }
    EXPECT_EQ(s.GetFrameInt(), 5);
    // The bone ends at (10, 0, 0) although its target slot now says (0, -10, 0): positions are
    // blended from the bone vectors taken on the first step.
    EXPECT_NEAR(Distance(child[0].pos, Vector(10, 0, 0)), 0.0f, 1e-4f);
    // The root did reach the half turn written after that step. The absolute dot product is
    // compared because q and -q are the same rotation, and x and y are left out as these turns are
    // about z only.
    EXPECT_NEAR(std::fabs(root[0].q.w * root[1].q.w + root[0].q.z * root[1].q.z), 1.0f, 1e-5f);
}

TEST_F(SampleSkeletonTest, AgreeingHeadingsLeaveThePose)
{
    CEsqueleto s;
    ASSERT_TRUE(CreateFrom(s, "|t| |2| |0||raiz||1| |1||hijo||0|"));
    SInfo* root = CEsqueleto::Poses(s.GetHueso(0));
    SInfo* child = CEsqueleto::Poses(s.GetHueso(1));
    root[0].q = root[1].q = TurnZ(0.3f);
    child[0].pos = Vector(3, 4, 5);
    child[1].pos = Vector(3, 4, 9);
    // Called by hand, so the effect of the alignment can be seen before any blending moves the
    // pose.
    s.CalcAlineamientoPelvis();
    // An exact compare: with equal headings the pose must not even pick up rounding from a turn of
    // zero.
    EXPECT_TRUE(child[0].pos == Vector(3, 4, 5));
    // The bone vectors come from the pose shown now.
    EXPECT_TRUE(s.GetHueso(1)->GetVdif(0) == Vector(3, 4, 5));
    // Jumps straight to the last step, 5 / (4 + 1) = 1, using the vectors the call above stored.
    s.Interpola(5);  // t = 1
    EXPECT_NEAR(Distance(child[0].pos, Vector(3, 4, 9)), 0.0f, 1e-4f);
}

TEST_F(SampleSkeletonTest, SamplePlaysBothAnimations)
{
    CEsqueleto s;
    ASSERT_TRUE(s.Create(world::kSkeletonFile, 4, 8, 3));
    CAnimacion walk;
    FILE* f = plat::OpenStream(world::kWalkFile, "r");
    ASSERT_NE(f, nullptr);
    // The number of bones is set before the load, for the text animation here and for the binary
    // one below.
    walk.SetNumHuesos(27);
    ASSERT_TRUE(walk.Load(f));
    std::fclose(f);
    walk.SetNumFrames(world::kWalkFrames);
    EXPECT_TRUE(walk.HasHook());
    EXPECT_EQ(walk.GetFirstHook(), 2);
    EXPECT_EQ(walk.GetLastHook(), 5);

    CPxlFile::InitFiles();
    CAnimacion wave;
    {
        // The inner block closes the packed file before the animation is used and before EndFiles
        // runs.
        CPxlFile file(world::kWaveFile);
        wave.SetNumHuesos(27);
        ASSERT_TRUE(wave.LoadBinary(file));
    }
    EXPECT_EQ(wave.GetNumFrames(), world::kWaveFrames);

    // Gives the first blend a defined starting pose; later frames start from wherever the previous
    // one ended.
    HoldPose(s, world::RestPose());
    for (CAnimacion* anim : {&walk, &wave}) {
        anim->CentraTrayectoria();
        anim->CalcSpeed();
        ColaInfo info;
        s.SetAnimationParameters(anim, &info);
        EXPECT_EQ(s.GetNumFrames(), anim->GetNumFrames());
        for (int frame = 0; frame < anim->GetNumFrames(); ++frame) {
            for (int b = 0; b < 27; ++b)
                CEsqueleto::Poses(s.GetHueso(b))[1] = anim->GetLfr(b)->GetFrame(frame);
            // Restarts the blend for the new target, so that the first step aligns again and takes
            // fresh bone vectors. Without it the vectors of the previous frame would be used.
            s.SetFrameInt(0);
            // The bound is inclusive: a highest frame of 3 needs four steps, t = 1/4 to 1, to
            // arrive at the target.
            for (int step = 0; step <= s.GetMaxFrameInter(); ++step)
                s.Interpola();
            for (int b = 0; b < 27; ++b) {
                const SInfo* p = CEsqueleto::Poses(s.GetHueso(b));
                EXPECT_LT(Distance(p[0].pos, p[1].pos), 1e-3f) << "bone " << b << " frame " << frame;
            }
        }
    }
    CPxlFile::EndFiles();
}

// The frame number wraps around the animation's length: with 8 frames, -1 becomes 7 and 10 becomes
// 2.
TEST_F(SampleSkeletonTest, FrameCounters)
{
    CEsqueleto s;
    ASSERT_TRUE(s.Create(world::kSkeletonFile, 3, 3, 4));
    s.SetFrameCnt(3);
    EXPECT_EQ(s.GetFrameCnt(), -1);  // no frames: nothing changes
    s.GetAnimation()->SetNumFrames(8);
    s.SetFrameCnt(-1);
    EXPECT_EQ(s.GetFrameCnt(), 7);
    s.SetFrameCnt(10);
    EXPECT_EQ(s.GetFrameCnt(), 2);
    // IncreaseFrame works from the position history, so with nothing recorded it neither moves the
    // counter nor raises a request. IncFrame below does move the counter.
    s.IncreaseFrame();  // empty history
    EXPECT_EQ(s.GetFrameCnt(), 2);
    EXPECT_FALSE(s.IsIncRequest());
    s.IncFrame();
    EXPECT_EQ(s.GetFrameCnt(), 3);
    EXPECT_TRUE(s.IsChangeRequest());
}

// Three slots hold ids 1, 2 and 3. Popping 1 frees slot 0, and id 4 wraps round into it, so the
// order of leaving stays 2, 3, 4.
TEST_F(SampleSkeletonTest, RequestQueueIsARingOfItsCapacity)
{
    CEsqueleto s;
    ASSERT_TRUE(s.Create(world::kSkeletonFile, 3, 3, 4));
    EXPECT_EQ(s.Pop().id, -1);  // empty: nothing changes
    EXPECT_EQ(s.Tam(), 0);
    for (int id = 1; id <= 3; ++id) {
        ColaInfo c;
        c.id = id;
        s.Push(c);
    }
    EXPECT_EQ(s.Edit().id, 1);
    EXPECT_EQ(s.EditLast().id, 3);
    EXPECT_EQ(s.Pop().id, 1);
    ColaInfo fourth;
    fourth.id = 4;
    s.Push(fourth);
    EXPECT_EQ(s.GetStateStack()->items[0].id, 4);
    EXPECT_EQ(s.Tam(), 3);
    // Full: front and back meet, yet entries wait.
    EXPECT_EQ(s.Edit().id, 2);
    EXPECT_EQ(s.EditLast().id, 4);
    EXPECT_EQ(s.Pop().id, 2);
    EXPECT_EQ(s.Pop().id, 3);
    EXPECT_EQ(s.Pop().id, 4);
    EXPECT_TRUE(s.IsEmpty());
    // Reading the front of an empty queue yields a record with id -1, not the stale entry last
    // popped.
    EXPECT_EQ(s.Edit().id, -1);
}

TEST_F(SampleSkeletonTest, HistoryKeepsTheNewestPositions)
{
    CEsqueleto s;
    ASSERT_TRUE(s.Create(world::kSkeletonFile, 3, 3, 4));
    EXPECT_EQ(s.PopPosHistory().values[1], -1);  // empty: a fresh record, nothing changes
    EXPECT_EQ(s.GetHisPosStack()->write, 0);
    // The fourth push overwrites slot 0, so the slots hold 4, 2, 3: the oldest entry and the next
    // write are both slot 1, and the count stays at 3.
    for (int n = 1; n <= 4; ++n) {
        SPosition p;
        p.values[0] = n;
        s.PushHisPos(p);
    }
    // A reference, so the later checks see the buffer as IncreaseFrame and the pops leave it.
    const StaticBuffer<SPosition>& h = *s.GetHisPosStack();
    EXPECT_EQ(h.oldest, 1);
    EXPECT_EQ(h.write, 1);
    EXPECT_EQ(h.count, 3);
    s.IncreaseFrame();
    EXPECT_EQ(h.current, 2);
    // Pops take the newest entry first, unlike the request queue: 4, then 3, leaving only 2.
    EXPECT_EQ(s.PopPosHistory().values[0], 4);
    EXPECT_EQ(s.PopPosHistory().values[0], 3);
    EXPECT_EQ(h.count, 1);
}

// The lower wall belongs to the cycle and the upper one does not: walls 2 and 5 give 2, 3, 4 and
// then 2 again. Dec stops at the lower wall instead of wrapping.
TEST(CRebotingNumber, CyclesBetweenItsWalls)
{
    CRebotingNumber n;
    n.Inc();  // an upper wall of 0: nothing changes
    EXPECT_EQ(n.GetNumber(), 0);
    n.SetInfWall(2);
    n.SetSupWall(5);
    n.Reset();
    int seen[4];
    for (int& v : seen) {
        v = n.GetNumber();
        n.Inc();
    }
    EXPECT_EQ(seen[0], 2);
    EXPECT_EQ(seen[1], 3);
    EXPECT_EQ(seen[2], 4);
    EXPECT_EQ(seen[3], 2);
    n.Reset();
    n.Dec();
    EXPECT_EQ(n.GetNumber(), 2);
    EXPECT_TRUE(n.IsInfWall());
}

TEST_F(SampleSkeletonTest, BoundingBoxAndPelvisHeading)
{
    CEsqueleto none;
    ASSERT_TRUE(CreateFrom(none, "|t| |0|"));
    // With no bones to grow it, the box keeps its inverted starting limits, max at -1000 and min
    // at 1000. A caller can tell it is empty because max lies below min.
    SBndBx empty = none.GetBoundingBox();
    EXPECT_EQ(empty.max.x, -1000.0f);
    EXPECT_EQ(empty.min.z, 1000.0f);

    CEsqueleto s;
    ASSERT_TRUE(s.Create(world::kSkeletonFile, 3, 3, 4));
    HoldPose(s, world::RestPose());
    const SBndBx b = s.GetBoundingBox();
    EXPECT_EQ(b.max.x, 80.0f);
    EXPECT_EQ(b.min.x, -80.0f);
    EXPECT_EQ(b.max.z, 175.0f);
    EXPECT_EQ(b.min.z, 0.0f);
    // Facing +y: the heading from +x is a quarter turn.
    EXPECT_NEAR(std::fabs(s.GetAngPelvis()), 1.5707964f, 1e-5f);
}

// A copied or assigned skeleton points at the same bones and animation without owning them, so the
// original has to outlive it. Create from another skeleton builds a tree of its own.
TEST_F(SampleSkeletonTest, CopiesShareAndDoNotFree)
{
    CEsqueleto s;
    ASSERT_TRUE(s.Create(world::kSkeletonFile, 3, 3, 4));
    {
        CEsqueleto copy(s);
        EXPECT_EQ(copy.GetRoot(), s.GetRoot());
        CEsqueleto assigned;
        assigned = copy;
        EXPECT_EQ(assigned.GetAnimation(), s.GetAnimation());
    }
    // Both sharers are gone here; had either freed the tree, this lookup would read released
    // memory.
    EXPECT_EQ(s.GetHueso(26)->GetId(), 26);

    CEsqueleto rebuilt;
    ASSERT_TRUE(rebuilt.Create(&s));
    EXPECT_NE(rebuilt.GetRoot(), s.GetRoot());
    EXPECT_EQ(rebuilt.GetNumNodos(), 27);
    EXPECT_EQ(rebuilt.GetHueso(14)->GetPadre()->GetId(), 13);
    EXPECT_EQ(rebuilt.GetSizeColaEstados(), 3);
    // Source and destination are the same object, so the old tree must not be lost before it has
    // been read.
    ASSERT_TRUE(rebuilt.Create(&rebuilt));
    EXPECT_EQ(rebuilt.GetNumNodos(), 27);
    EXPECT_FALSE(rebuilt.Create(static_cast<CEsqueleto*>(nullptr)));
}
