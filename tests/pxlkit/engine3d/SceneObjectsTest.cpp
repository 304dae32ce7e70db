#include <gtest/gtest.h>

#include <vector>

#include "MenuFixture.h"
#include "pxlkit/engine3d/SceneObjects.h"

namespace {

constexpr float kPi = 3.1415927f;

// An object that notes its turn in a shared draw log.
struct Logged : CPxl3DObject {
    Logged(int id, std::vector<int>& log, C3DPoint at, C3DPoint normal, bool splits = false)
        : CPxl3DObject(splits), id(id), log(&log) {
        SetPosition(at);
        SetNormal(normal);
    }
    void Draw(CPxlDrawContext&) override { log->push_back(id); }
    int id;
    std::vector<int>* log;
};

// A scene whose camera stands at the origin with a heading.
class SceneObjects : public MenuTest {
protected:
    std::vector<int> DrawFrom(float heading, std::vector<Logged>& objects) {
        ctx.EndScene();
        camera.SetPosition(C3DPoint(0, 0, 0));
        camera.SetDirection(ANGLE(heading), ANGLE(), ANGLE());
        ctx.BeginScene(camera);
        CPxl3DDrawingObjectList list;
        for (Logged& o : objects) list.m_Objects.emplace_back(o);
        log.clear();
        list.Draw(ctx);
        return log;
    }
    std::vector<int> log;
};

TEST_F(SceneObjects, ObjectsBehindOrBesideTheEyeAreCulled) {
    std::vector<Logged> objects = {{1, log, C3DPoint(5, 0, 0), C3DPoint(1, 0, 0)},
                                   {2, log, C3DPoint(0, 5, 0), C3DPoint(1, 0, 0)},
                                   {3, log, C3DPoint(-5, -1, 0), C3DPoint(1, 0, 0)}};
    EXPECT_EQ(DrawFrom(0, objects), (std::vector<int>{1}));
    // Looking along +y the object ahead is the one on +y.
    EXPECT_EQ(DrawFrom(kPi / 2, objects), (std::vector<int>{2}));
    std::vector<Logged> none;
    EXPECT_TRUE(DrawFrom(0, none).empty());
}

TEST_F(SceneObjects, PlanesOrderObjectsBackToFront) {
    // Each beyond the other's plane as seen from the eye: the later one is
    // drawn after the earlier.
    std::vector<Logged> apart = {{1, log, C3DPoint(5, 0, 0), C3DPoint(1, 0, 0)},
                                 {2, log, C3DPoint(6, 3, 0), C3DPoint(3, -3.5f, 0)}};
    EXPECT_EQ(DrawFrom(0, apart), (std::vector<int>{1, 2}));
    // A splitting wall at x = 5 facing the eye: what lies beyond it is drawn
    // first, whatever the order given.
    std::vector<Logged> wall = {{1, log, C3DPoint(5, 0, 0), C3DPoint(1, 0, 0), true},
                                {2, log, C3DPoint(8, 1, 0), C3DPoint(1, 0, 0)},
                                {3, log, C3DPoint(3, -1, 0), C3DPoint(1, 0, 0)}};
    EXPECT_EQ(DrawFrom(0, wall), (std::vector<int>{2, 1, 3}));
}

TEST_F(SceneObjects, AnglesToPointsAreHeadingsInThePlane) {
    CPxl3DMovingObject o;
    o.SetPosition(C3DPoint(1, 1, 7));
    o.SetAngle(ANGLE(kPi / 4));
    EXPECT_NEAR(o.AngleTo(C3DPoint(3, 3, 0)).value, 0.0f, 1e-6);
    EXPECT_NEAR(o.AbsAngleTo(C3DPoint(1, 4, -2)).value, kPi / 2, 1e-6);
    EXPECT_NEAR(o.AngleTo(C3DPoint(-1, 1, 0)).value, 3 * kPi / 4, 1e-6);
    o.SetAngle(ANGLE(-3 * kPi / 4));
    EXPECT_NEAR(o.AngleTo(C3DPoint(1, 3, 0)).value, -3 * kPi / 4, 1e-6) << "kept in -pi..pi";
}

TEST_F(SceneObjects, RecorderRecordsAndReplaysAsItsSwitchesSay) {
    CPxl3DMovingObject o;
    for (int i = 0; i < 3; ++i) {
        o.SetPosition(C3DPoint(float(i), 0, 0));
        o.SetSpeed(C3DPoint(0, float(i), 0));
        o.SetAngle(ANGLE(0.1f * float(i)));
        o.SetMotion(float(i), -float(i));
        o.CheckRec();
    }
    EXPECT_EQ(o.RecordCount(), 3);
    CPxl3DMovingObject::replaying = true;
    CPxl3DMovingObject::idxRecorder = 1;
    o.CheckRec();
    EXPECT_EQ(o.Position().x, 1.0f);
    EXPECT_EQ(o.Speed().y, 1.0f);
    EXPECT_EQ(o.Motion(1), -1.0f);
    CPxl3DMovingObject::ctrRecorder = 1;
    CPxl3DMovingObject::idxRecorder = 2;
    o.CheckRec();
    EXPECT_EQ(o.Position().x, 1.0f) << "a counter stops the recorder";
    CPxl3DMovingObject::ctrRecorder = 0;
    CPxl3DMovingObject::idxRecorder = 9;
    o.CheckRec();
    EXPECT_EQ(o.Position().x, 2.0f) << "beyond the records the last one";
    o.ResetPosition();
    EXPECT_EQ(o.Position().x, 0.0f);
    EXPECT_EQ(o.Angle().value, 0.0f);
    EXPECT_EQ(o.RecordCount(), 3);
    CPxl3DMovingObject::replaying = false;
    CPxl3DMovingObject::idxRecorder = 0;
    o.ResetPosition();
    EXPECT_EQ(o.RecordCount(), 0);
}

TEST_F(SceneObjects, TexturedQuadrilateralDrawsOneCellAtATime) {
    ctx.EndScene();
    camera.SetPosition(C3DPoint(-10, 0, 0));
    camera.SetDirection(ANGLE(), ANGLE(), ANGLE());
    ctx.BeginScene(camera);
    CPxl3DTexturaObject quad;
    quad.m_A = C3DPoint(0, -1, 1);
    quad.m_B = C3DPoint(0, 1, 1);
    quad.m_C = C3DPoint(0, 1, -1);
    quad.m_D = C3DPoint(0, -1, -1);
    quad.m_iColumns = 2;
    quad.m_iRows = 3;
    quad.m_iParam3 = 9;
    unsigned char colour = 0;
    quad.m_pColours = &colour;
    recorder.Clear();
    quad.Draw(ctx);
    EXPECT_EQ(recorder.plain.size(), 6u);
    quad.m_iRows = 0;
    recorder.Clear();
    quad.Draw(ctx);
    EXPECT_TRUE(recorder.plain.empty());
    ctx.Free3D();
}

} // namespace
