// A moving sphere against the triangles of a placed model.
#include <algorithm>

#include "pxlkit/engine3d/Model.h"
#include "pxlkit/engine3d/Placement.h"
#include "pxlkit/engine3d/PointArray.h"

namespace {

// Whether (Y, Z) lies inside the flat triangle by ray crossing.
bool Crosses(const C3DPoint (&flat)[3], float y, float z) {
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const C3DPoint& a = flat[i];
        const C3DPoint& b = flat[(i + 1) % 3];
        if ((a.y < y && y <= b.y) || (b.y < y && y <= a.y))
            if (z > a.z + (b.z - a.z) * (y - a.y) / (b.y - a.y)) ++count;
    }
    return count & 1;
}

// The sphere (centre p, radius r, step v) against one triangle of normal n.
// The triangle is turned so that its normal is the +x axis and the step runs
// towards +x; the plane is x = 0 and the sphere touches it at x = -r. On a hit
// the sphere is moved back along its bounced step from the contact, so that
// p + v is where it ends the step.
bool SphereHitsTriangle(const C3DPointArrayEx<3>& tri, C3DPoint& p, float r, C3DPoint& v, float k) {
    const C3DPoint& n = tri.normal;
    const ANGLE theta = PxlAtan2(n.y, n.x);
    ANGLE phi = n.RotatedXY(-theta).AngleXZ();
    C3DPoint step = v.RotatedXY(-theta).DoRotateXZ(-phi);
    if (step.x == 0) return false;
    if (step.x < 0) {
        step.x = -step.x;
        step.z = -step.z;
        phi = phi + kPxlPi;
    }
    const auto toFrame = [&](const C3DPoint& q) { return q.RotatedXY(-theta).DoRotateXZ(-phi); };
    const C3DPoint at = toFrame(p - tri.pt[0]);
    const float travel = step.x, left = -r - at.x;
    const bool reaches = left >= 0 && left < travel;
    const bool overlaps = -r < at.x && at.x <= 0;
    if (!reaches && !overlaps) return false;
    const float b = left / travel;
    const C3DPoint contact = at + step * b;
    const C3DPoint flat[3] = {toFrame(C3DPoint()), toFrame(tri.pt[1] - tri.pt[0]), toFrame(tri.pt[2] - tri.pt[0])};
    // The mirrored pairs also take points mirrored about the lines through the first corner.
    static constexpr int kSigns[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    bool inside = false;
    for (const auto& s : kSigns) {
        if (Crosses(flat, float(s[0]) * contact.y, float(s[1]) * contact.z)) {
            inside = true;
            break;
        }
    }
    if (!inside) return false;
    const float length = n.Norma();
    const C3DPoint unit = length > 0 ? n / length : C3DPoint(1, 0, 0);
    p += v * b;
    const C3DPoint bounced = (v - unit * (2 * (v * unit))) * k;
    p -= bounced * b;
    v = bounced;
    return true;
}

} // namespace

bool CPxl3DModelItem::CheckCrash(C3DPoint& p, float r, C3DPoint& v, float k, const C3DBox& region) {
    PrepareVerticesSoftWare();
    if (detail < 0 || detail >= details.count) return false;
    const CLista<uint16_t>& faces = details.items[detail].geomFaces;
    for (int t = faces.count / 3 - 1; t >= 0; --t) {
        C3DPointArrayEx<3> tri;
        bool known = true;
        for (int c = 0; c < 3; ++c) {
            const int index = faces.items[3 * t + c];
            known = known && index < positions.count;
            if (known) tri.pt[c] = positions.items[index];
        }
        if (!known) continue;
        tri.Complete();
        if (!(region & tri.box)) continue;
        if (SphereHitsTriangle(tri, p, r, v, k)) return true;
    }
    return false;
}

C3DPoint CPxl3DModel::ToModel(const C3DPoint& p) const { return PxlUnplaceTurned(p, direction, scaling); }

bool CPxl3DModel::CheckCrash(C3DPoint& p, float r, C3DPoint& v, float k) {
    const float radius = r / std::min({scaling[0], scaling[1], scaling[2]});
    C3DPoint at = ToModel(p - position), step = ToModel(v);
    const C3DBox region = C3DBox(at, at + step) + radius;
    for (int i = 0; i < items.count; ++i) {
        CPxl3DModelItem& item = items.items[i];
        if (!item.HasFrame(state, frame) || !(region & item.Bounds(state, frame))) continue;
        if (!item.CheckCrash(at, radius, step, k, region)) continue;
        p = Placed(at);
        v = Turned(step);
        return true;
    }
    return false;
}
