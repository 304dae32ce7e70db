/*
 * Records and replays moving objects, draws scene objects from far to near, tiles textured
 * quadrilaterals and frames the two passes of a renderer. Moving objects share static switches and
 * a record number, so they record or replay in step. The drawing list rebuilds its tree at each
 * Draw: it resets every node against the camera, inserts those in front of it by comparing planes,
 * then walks the tree back to front.
 */
#include "pxlkit/engine3d/SceneObjects.h"

#include <algorithm>
#include <cmath>

#include "pxlkit/engine3d/Camera.h"
#include "pxlkit/engine3d/PointArray.h"
#include "pxlkit/graphics2d/DrawContext.h"

bool CPxl3DMovingObject::recording = true;
bool CPxl3DMovingObject::replaying = false;
int CPxl3DMovingObject::ctrRecorder = 0;
int CPxl3DMovingObject::idxRecorder = 0;

// ---- moving objects ----------------------------------------------------------------

CPxl3DMovingObjectData::CPxl3DMovingObjectData(const CPxl3DMovingObject& o)
    : position{o.m_Position.x, o.m_Position.y, o.m_Position.z}, speed{o.m_Speed.x, o.m_Speed.y, o.m_Speed.z},
      motion{o.m_Motion[0], o.m_Motion[1]}, angle(o.m_Angle.value) {}

// The heading in the XY plane, in radians from the +x axis; height plays no part. A point straight
// along +y gives pi / 2.
ANGLE CPxl3DMovingObject::AbsAngleTo(const C3DPoint& p) const {
    return ANGLE(static_cast<float>(std::atan2(p.y - m_Position.y, p.x - m_Position.x)));
}

void CPxl3DMovingObject::Restore(int index) {
    if (m_Records.empty()) return;
    // Numbers outside the recording hold its nearest end: with 40 records, 55 restores record 39.
    // The empty case has to leave earlier, as the clamp would have no valid range.
    const CPxl3DMovingObjectData& r = m_Records[static_cast<size_t>(std::clamp(index, 0, RecordCount() - 1))];
    m_Position = C3DPoint(r.position[0], r.position[1], r.position[2]);
    m_Speed = C3DPoint(r.speed[0], r.speed[1], r.speed[2]);
    m_Motion[0] = r.motion[0];
    m_Motion[1] = r.motion[1];
    m_Angle.value = r.angle;
}

void CPxl3DMovingObject::ResetPosition() {
    if (replaying)
        Restore(0);
    else
        std::vector<CPxl3DMovingObjectData>().swap(m_Records);
}

void CPxl3DMovingObject::CheckRec() {
    // Nothing happens unless the shared counter is 0, and replaying wins over recording when both
    // are set.
    if (ctrRecorder != 0) return;
    if (replaying)
        Restore(idxRecorder);
    else if (recording)
        m_Records.emplace_back(*this);
}

// ---- painter's order ---------------------------------------------------------------

float CPxl3DDrawingObject::Side(const C3DPoint& q) const {
    // Tells which side of the object's plane q lies on; a point exactly on the plane counts as +1.
    return q * m_pObject->Normal() + m_fDistance < 0 ? -1.0f : 1.0f;
}

void CPxl3DDrawingObject::Reset(const C3DPoint& eye, const C3DPoint& direction) {
    m_pBack = m_pFront = nullptr;
    m_bCulled = false;
    // Objects level with the eye or behind it are culled. Their distance and side keep old values,
    // so they must stay out of the tree.
    if ((m_pObject->Position() - eye) * direction <= 0) {
        m_bCulled = true;
        return;
    }
    // For a position (5, 0, 0) and normal (1, 0, 0) this is -5. An eye at the origin is then on
    // side -1, and a point at (8, 0, 0) on side +1, beyond the plane.
    m_fDistance = -(m_pObject->Position() * m_pObject->Normal());
    m_fSide = Side(eye);
}

// True when this object must be drawn before the other: the other is on the eye's side of this
// plane, or this lies beyond the other's plane. It is no strict ordering and would not suit a
// sort.
bool CPxl3DDrawingObject::operator<(const CPxl3DDrawingObject& other) const {
    if (m_pObject->Splits()) return Side(other.m_pObject->Position()) == m_fSide;
    return other.Side(m_pObject->Position()) != other.m_fSide;
}

void CPxl3DDrawingObject::Insert(CPxl3DDrawingObject& node) {
    CPxl3DDrawingObject* at = this;
    for (;;) {
        // A reference to the link itself, so that filling an empty one attaches the node to its
        // parent.
        CPxl3DDrawingObject*& link = *at < node ? at->m_pFront : at->m_pBack;
        if (!link) {
            link = &node;
            return;
        }
        at = link;
    }
}

void CPxl3DDrawingObject::RecDraw(CPxlDrawContext& ctx) {
    // What lies behind a node is drawn first, then the node, then what lies in front. The loop
    // follows the front links, so only back links add recursion depth.
    for (CPxl3DDrawingObject* n = this; n; n = n->m_pFront) {
        if (n->m_pBack) n->m_pBack->RecDraw(ctx);
        ctx.Unlock();
        n->Draw(ctx);
    }
}

void CPxl3DDrawingObjectList::Draw(CPxlDrawContext& ctx) {
    // The camera looks along +x turned up by its pitch, then round by its
    // heading.
    C3DPoint direction(1, 0, 0);
    direction.DoRotateXZ(ctx.CameraAngle(1));
    direction.DoRotateXY(ctx.CameraAngle(0));
    const C3DPoint& eye = ctx.CameraPosition();
    // Every node is reset before the first insertion, because the links still hold the previous
    // tree and comparisons read the new distances and sides.
    for (CPxl3DDrawingObject& node : m_Objects) node.Reset(eye, direction);
    m_pRoot = nullptr;
    for (CPxl3DDrawingObject& node : m_Objects) {
        if (node.Culled()) continue;
        if (!m_pRoot)
            m_pRoot = &node;
        else
            m_pRoot->Insert(node);
    }
    if (m_pRoot) m_pRoot->RecDraw(ctx);
}

// ---- textured quadrilaterals -------------------------------------------------------

void CPxl3DTexturaObject::Draw(CPxlDrawContext& ctx) {
    ctx.SetIdentityWorldTransformation();
    if (m_iColumns <= 0 || m_iRows <= 0) return;
    const float columns = static_cast<float>(m_iColumns), rows = static_cast<float>(m_iRows);
    // Finds a point i columns along m_A to m_B and another along m_D to m_C, then goes j rows from
    // the first to the second. Neighbouring cells ask for the same corners and so meet without
    // gaps.
    const auto grid = [&](float i, float j) {
        const C3DPoint f = m_A.GridPt(m_B, i, columns);
        const C3DPoint e = m_D.GridPt(m_C, i, columns);
        return f.GridPt(e, j, rows);
    };
    for (float i = 0; i < columns; ++i)
        for (float j = 0; j < rows; ++j) {
            C3DPointArray<4> cell;
            cell[0] = grid(i, j);
            cell[1] = grid(i + 1, j);
            cell[2] = grid(i + 1, j + 1);
            cell[3] = grid(i, j + 1);
            // Each cell gets the whole m_TextureRect, so 4 columns by 2 rows repeat the texture 8
            // times.
            ctx.DrawTextureGen(cell, m_pColours, m_TextureRect, m_iParam3, m_iParam1, m_iParam2);
        }
}

// ---- renderer ----------------------------------------------------------------------

void CPxl3DRenderer::Render(CPxlDrawContext& ctx, const CPxl3DCamera& camera) {
    ctx.BeginScene(camera);
    DrawPass1(ctx);
    DrawPass2(ctx);
    ctx.EndScene();
}
