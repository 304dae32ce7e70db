/*
 * Drives a camera through its ticks and compares where its eye, target, zoom and place end up.
 * Values set directly apply at once, while the goals given with the ...To setters are approached a
 * little with every Tick, which also works out the position and the directions again. A path,
 * either the records of a map or the frames of two models, takes over the eye and target while it
 * lasts. Times are in milliseconds and the tests choose them so that the expected record or frame
 * can be counted by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>
#include <vector>

#include "MemFile.h"
#include "ModelFixture.h"
#include "pxlkit/engine3d/BspModel.h"
#include "pxlkit/engine3d/Camera.h"
#include "pxlkit/engine3d/Model.h"

namespace {

constexpr float kNear = 1e-4f;

void ExpectPoint(const C3DPoint& got, const C3DPoint& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, kNear) << what;
    EXPECT_NEAR(got.y, want.y, kNear) << what;
    EXPECT_NEAR(got.z, want.z, kNear) << what;
}

// A map plays its camera records to a camera.
static_assert(std::is_convertible_v<CPxl_BspModelo*, const CPxl3DCameraPath*>);

// A recorded path of a map.
struct Records : CPxl3DCameraPath {
    std::vector<CInfoCamara> records;
    int NumeroDatosCamara() const override { return static_cast<int>(records.size()); }
    // Checked access: an index beyond the records throws here instead of reading past them.
    const CInfoCamara& DatosCamara(int i) const override { return records.at(static_cast<size_t>(i)); }
};

// A model of n frames whose frame f has its centre at (f, y, 0).
void MakeModel(CPxl3DModel& m, int frames, float y) {
    using namespace itemfile;
    // The file supplies the number of frames; their boxes are overwritten below, because the
    // camera follows the centre of a frame's box.
    MemFile f(Bytes(8, {Square()}, {State(static_cast<size_t>(frames), SquareFrame())}));
    m("parte").Add(f);
    for (int i = 0; i < frames; ++i)
        m.items[0].states[0].frames[i].bounds = C3DBox(C3DPoint(float(i), y, 0), 0.5f);
}

TEST(Camera, NewCameraStartsAtRestAndCountsChanges) {
    // The counter is shared by all cameras and other tests move it too, so it is compared relative
    // to this value.
    const uint32_t before = CPxl3DCamera::CambioActual();
    CPxl3DCamera c;
    EXPECT_EQ(CPxl3DCamera::CambioActual(), before + 1);
    ExpectPoint(c.Position(), C3DPoint(), "position");
    EXPECT_EQ(c.Zoom(), 0.0f);
    EXPECT_EQ(c.Angular(), 1.0f);
    EXPECT_TRUE(c.Bounds() == C3DBox(1000.0f));
    EXPECT_TRUE(c.ExtBounds() == C3DBox(1000.0f));
    EXPECT_TRUE(c.ZoomFromCam());
    EXPECT_FALSE(c.InPath());

    c.SetEye(C3DPoint());
    EXPECT_EQ(CPxl3DCamera::CambioActual(), before + 1) << "the same eye is no change";
    c.SetEye(C3DPoint(1, 0, 0));
    EXPECT_EQ(CPxl3DCamera::CambioActual(), before + 2);
    const CPxl3DCamera copy = c;
    CPxl3DCamera other;
    // Read after the new camera is made, since making one counts as a change; Copy itself must
    // not.
    const uint32_t now = CPxl3DCamera::CambioActual();
    other.Copy(copy);
    EXPECT_EQ(CPxl3DCamera::CambioActual(), now);
    ExpectPoint(other.Eye(), C3DPoint(1, 0, 0), "copied eye");
}

TEST(Camera, TargetGlidesByTheTickAndSnapsWhenClose) {
    struct Case {
        float away;
        int ms;
        float left;  // distance still to go afterwards (negative: past the goal)
    };
    const Case cases[] = {
        {0.04f, 10, 0.0f},           // within 0.05: lands on the goal
        {0.06f, 10, 0.06f * 0.97f},  // 0.3 % a millisecond
        {2.0f, 500, -1.0f},          // 1.5 times the distance: half past it
        {2.0f, 0, 2.0f},             // nothing moves
    };
    // A tick covers 0.003 x ms of the distance left and is not limited to the whole of it: 2 x
    // 0.003 x 500 = 3, one past the goal. With 0.06 and 10 ms it covers 0.0018 and leaves 0.0582.
    for (const Case& k : cases) {
        CPxl3DCamera c;
        c.SetTarget(C3DPoint(10.0f - k.away, 0, 0));
        c.SetTargetTo(C3DPoint(10, 0, 0));
        c.Tick(k.ms);
        EXPECT_NEAR(10.0f - c.Target().x, k.left, 1e-5f) << k.away << " away, " << k.ms << " ms";
    }
}

TEST(Camera, EyeZoomAndAngularGlideAndDeriveThePlace) {
    CPxl3DCamera c;
    c.SetEye(C3DPoint(0, 0, 0));
    // Two away from the eye, with as much height as ground distance (the root of 2), so both view
    // angles are 45 degrees.
    c.SetTarget(C3DPoint(1, 1, std::sqrt(2.0f)));
    c.SetEyeTo(C3DPoint(0.2f, 0, 0));  // under 0.3 away: lands at once
    c.SetZoomTo(1.0f);
    c.SetAngularTo(0.5f);
    c.Tick(100);
    ExpectPoint(c.Eye(), C3DPoint(0.2f, 0, 0), "eye");
    // 100 ms cover 0.3 of the way: the zoom goes from 0 to 0.3, the angular from 1 to 0.85.
    EXPECT_NEAR(c.Zoom(), 0.3f, 1e-6f);
    EXPECT_NEAR(c.Angular(), 1.0f - 0.5f * 0.3f, 1e-6f);

    // Zoom from the eye along the view; from the target backwards.
    CPxl3DCamera d;
    d.SetEye(C3DPoint(0, 0, 0));
    d.SetTarget(C3DPoint(1, 1, std::sqrt(2.0f)));
    d.SetZoom(1.0f);
    // A tick of 0 ms moves nothing towards its goal, but still derives the position and
    // directions.
    d.Tick(0);
    // The view is 2 long, so a zoom of 1 lands halfway, whether measured from the eye or, below,
    // back from the target.
    ExpectPoint(d.Position(), C3DPoint(0.5f, 0.5f, std::sqrt(2.0f) / 2), "from the eye");
    EXPECT_NEAR(d.DirectionH().value, kPxlPi / 4, 1e-6f);
    EXPECT_NEAR(d.DirectionV().value, kPxlPi / 4, 1e-6f);
    d.SetZoomFromCam(false);
    d.Tick(0);
    ExpectPoint(d.Position(), C3DPoint(0.5f, 0.5f, std::sqrt(2.0f) / 2), "back from the target");
    d.SetZoom(2.0f);
    d.Tick(0);
    ExpectPoint(d.Position(), C3DPoint(0, 0, 0), "two back from the target");
}

TEST(Camera, TargetStaysInsideTheBoundsNarrowedOnTheGround) {
    CPxl3DCamera c;
    c.SetBounds(C3DBox(0, 0, 0, 10, 10, 10));
    c.SetEye(C3DPoint(5, 5, 5));
    c.SetTargetTo(C3DPoint(20, 20, 20));
    // Every tick leaves 70 % of the distance, so forty are more than enough to settle.
    for (int i = 0; i < 40; ++i) c.Tick(100);
    // The box ends at 10, but on x and y the target keeps 2 away from the faces; the height may
    // use the full range.
    ExpectPoint(c.Target(), C3DPoint(8, 8, 10), "target");
}

TEST(Camera, PositionOutsideTheBoundsSlidesAlongTheView) {
    struct Case {
        C3DPoint eye, target, want;
    };
    const Case cases[] = {
        // Outside on x, the view crosses x: back onto the face.
        {{-5, 5, 5}, {5, 5, 5}, {0, 5, 5}},
        // Outside on z, the view hardly crosses z: stays outside.
        {{5, 2, 10.05f}, {5, 8, 10}, {5, 2, 10.05f}},
    };
    for (const Case& k : cases) {
        CPxl3DCamera c;
        c.SetBounds(C3DBox(0, 0, 0, 10, 10, 10));
        c.SetEye(k.eye);
        c.SetTarget(k.target);
        // With a zoom of 0 the position starts on the eye. In the second case the view drops 0.05
        // over a length of 6, so sliding back to z = 10 would carry the camera all the way to the
        // target.
        c.Tick(0);
        ExpectPoint(c.Position(), k.want, "position");
    }
}

TEST(Camera, MapPathPlaysThirtyRecordsASecondWithoutBounds) {
    Records path;
    for (int i = 0; i < 3; ++i) path.records.push_back({C3DPoint(float(i), 0, 0), C3DPoint(float(i), 50, 0), 0.5f});
    CPxl3DCamera c;
    c.SetBounds(C3DBox(0, 0, 0, 10, 10, 10));
    c.SetZoomFromCam(false);
    c.SetPath(&path);
    ASSERT_TRUE(c.InPath());
    // Ticks of 50 ms start at 0, 50 and 100 ms: records 0, 1 and then none.
    c.Tick(50);
    ExpectPoint(c.Eye(), C3DPoint(0, 0, 0), "record 0");
    ExpectPoint(c.Target(), C3DPoint(0, 50, 0), "the target outside the bounds stays");
    // The zoom counts back from the target here, so it must equal the distance of 50.
    EXPECT_NEAR(c.Zoom(), 50.0f, 1e-4f) << "the zoom keeps the position on the eye";
    EXPECT_EQ(c.Angular(), 0.5f);
    c.Tick(50);
    ExpectPoint(c.Eye(), C3DPoint(1, 0, 0), "record 1");
    ASSERT_TRUE(c.InPath());
    c.Tick(50);
    EXPECT_FALSE(c.InPath()) << "frame index 3 ends the path";
    // The last target played, (1, 50, 0), is pulled into 2 to 8 on both ground axes: x rises to 2
    // and y falls to 8.
    ExpectPoint(c.Target(), C3DPoint(2, 8, 0), "bounds apply again");
}

TEST(Camera, ModelPathHoldsTheLastFrameAndEndsTwentyFiveLater) {
    for (int frames : {10, 100}) {
        CPxl3DModel eye, target;
        MakeModel(eye, frames, 0);
        MakeModel(target, frames, 30);
        CPxl3DCamera c;
        c.SetPath(&eye, &target);
        // One frame a tick of 40 ms.
        int frame = 0;
        // The limit of 200 only stops a path that never ends; the longer one takes 125 ticks.
        for (; c.InPath() && frame < 200; ++frame) {
            c.Tick(40);
            if (!c.InPath()) break;
            const int held = std::min(frame, frames - 1);
            ExpectPoint(c.Eye(), C3DPoint(float(held), 0, 0), "eye on the model");
            ExpectPoint(c.Target(), C3DPoint(float(held), 30, 0), "target on the model");
            // The angular stays at 0.5 until the held frame passes half the path. With 100 frames
            // that is 62, so frame 63 gives 63 / 125 = 0.504 and the last one 99 / 125 = 0.792.
            // With 10 frames the held frame stops at 9, below 17, and it never changes.
            const float angular = held > (frames + 25) / 2 ? float(held) / float(frames + 25) : 0.5f;
            EXPECT_FLOAT_EQ(c.Angular(), angular) << frames << " frames, frame " << frame;
        }
        // The loop breaks before counting the tick that ended the path, so this is the number of
        // ticks played: 35 or 125.
        EXPECT_EQ(frame, frames + 25) << "the path ends at the frame count plus 25";
        EXPECT_EQ(c.Angular(), 1.0f);
        // The path set the goals as it went: the camera stays on the last frame.
        ExpectPoint(c.Eye(), C3DPoint(float(frames - 1), 0, 0), "eye after the path");
    }
}

TEST(Camera, ModelPathWithAShorterTargetHoldsItsOwnLastFrame) {
    CPxl3DModel eye, target, empty;
    MakeModel(eye, 10, 0);
    MakeModel(target, 4, 30);
    CPxl3DCamera c;
    c.SetPath(&eye, &target);
    // Eight ticks show frames 0 to 7. The target model runs out after frame 3 and stays there
    // while the eye goes on.
    for (int i = 0; i < 8; ++i) c.Tick(40);
    ExpectPoint(c.Eye(), C3DPoint(7, 0, 0), "eye");
    ExpectPoint(c.Target(), C3DPoint(3, 30, 0), "target");

    // A model without frames has nothing to follow: the path ends.
    c.SetPath(&eye, &empty);
    c.Tick(40);
    EXPECT_FALSE(c.InPath());
}

} // namespace
