/*
 * Both draw calls end in Submit, which projects the vertices, writes three records for each
 * triangle and queues them. Triangles reaching behind the near plane are set aside as index
 * positions and cut after the main loop, while their projected vertices are still in place.
 * Records beyond the guard band are then replaced by smaller pieces appended to the same store.
 * The record store and its count are shared by these steps, so each one checks for room before it
 * appends.
 */
#include <algorithm>
#include <cstring>

#include "blitvane/SoftDevice.h"
#include "blitvane/VertexFormat.h"

using blitvane::TProjectedVertex;
using blitvane::TRasterVertex;

// Triangles become vertex records in screen space: whole-pixel positions,
// texture coordinates in the fillers' fixed point and 16.16 depth values.
// Only triangle lists are drawn and only the near plane is clipped in 3D; the
// fillers clip to the screen. Triangles that do not fit the scene's record
// store, node lists or clip list are dropped.

namespace {

// Edge positions are 16.16 in 32 bits: vertices reaching further are clipped
// to this band before they are queued.
constexpr int32_t kGuardBand = 16384;

C3DPoint PositionAt(const uint8_t* p) {
    float xyz[3];
    std::memcpy(xyz, p, sizeof xyz);
    return C3DPoint(xyz[0], xyz[1], xyz[2]);
}

// A whole pixel of a projected or screen coordinate, kept far beyond the guard
// band but inside 32 bits.
int32_t WholePixel(double v) {
    // NaN fails every comparison and would pass through the clamp, and converting it to an integer
    // is undefined.
    if (v != v) return 0;
    return static_cast<int32_t>(std::clamp(v, -1e9, 1e9));
}

// Subtracts because the screen's x and y grow against the camera's Y and Z.
int32_t FromCentre(int32_t centre, float offset) { return centre - WholePixel(offset); }

// The upper limit is exclusive, so 16383 is the last pixel inside, the same limit GuardBand cuts
// to.
bool InsideGuardBand(const TRasterVertex& r) {
    return r.x >= -kGuardBand && r.x < kGuardBand && r.y >= -kGuardBand && r.y < kGuardBand;
}

} // namespace

// Only primitive 0 is accepted. The answer is true even when Submit refuses the data, and the
// vertices' diffuse colours are used here, unlike in DrawIndexedPrimitive.
bool CMmxSoftDevice::DrawPrimitive(int primitive, uint32_t vertexFormat, const void* vertices, int vertexCount,
                                   const uint16_t* indices, int indexCount, int stride) {
    if (primitive != 0) return false;
    Submit(vertexFormat, static_cast<const uint8_t*>(vertices), stride, vertexCount, indices, indexCount, true);
    return true;
}

// Start and count beyond the buffer are cut to it; a buffer that does not lock
// draws nothing.
bool CMmxSoftDevice::DrawIndexedPrimitive(int primitive, TVertexBufferHandle buffer, const uint16_t* indices,
                                          int indexCount, int startVertex, int vertexCount, int) {
    TVertexBufferDesc desc;
    if (!LockVertexBuffer(buffer, &desc)) return true;
    const blitvane::VertexBufferRecord* record = vertexBuffers_.Find(buffer);
    const auto total = static_cast<int32_t>(record->buffer->Count());
    // -1 stands for the beginning here and for the whole buffer in the count below.
    const int32_t start = startVertex == -1 ? 0 : startVertex;
    const int32_t count = vertexCount == -1 ? total : vertexCount;
    if (primitive == 0 && start >= 0 && start < total) {
        const auto stride = static_cast<int32_t>(record->vertexSize);
        // Indices count from the start vertex because the base pointer is moved to it. With 100
        // vertices, start 90 and count 20, only 10 are passed on, and Submit skips triangles
        // naming index 10 or above.
        Submit(desc.format, static_cast<const uint8_t*>(desc.data) + static_cast<size_t>(start) * stride, stride,
               std::min(count, total - start), indices, indexCount, false);
    }
    // Submit reads through the locked pointer, so the lock is held until it returns.
    UnlockVertexBuffer(buffer);
    return true;
}

// Without a texture or texture field it answers false and leaves u and v alone; callers clear the
// record first, so they stay 0. Submit must have set the texture size and shift before.
bool CMmxSoftDevice::TextureCoordinates(const uint8_t* vertex, int32_t offset, TRasterVertex& out) const {
    if (offset < 0 || !Record(texture_)) return false;
    float uv[2];
    std::memcpy(uv, vertex + offset, sizeof uv);
    // The shift is done unsigned so that negative coordinates keep their bit pattern without
    // shifting a negative number.
    out.u = static_cast<int32_t>(static_cast<uint32_t>(PxlTrunc(double(float(textureWidth_) * uv[0]))) << uShift_);
    out.v = static_cast<int32_t>(static_cast<uint32_t>(PxlTrunc(double(float(textureHeight_) * uv[1]))) << 8);
    return true;
}

bool CMmxSoftDevice::Submit(uint32_t format, const uint8_t* base, int32_t stride, int32_t vertexCount,
                            const uint16_t* indices, int32_t indexCount, bool takesDiffuse) {
    if (!sceneBuffers_ || !base || !indices || vertexCount <= 0 || stride <= 0 || indexCount < 3) return false;
    vertexCount = std::min(vertexCount, 65536);  // what 16-bit indices can name
    const blitvane::VertexLayout layout = blitvane::LayoutOf(format);
    if (static_cast<int32_t>(projected_.size()) < vertexCount) projected_.resize(static_cast<size_t>(vertexCount));
    // Records from here on belong to this call; the queueing loop at the end starts here so that
    // earlier triangles are not queued twice.
    const int32_t first = recordCount_;
    clipList_.clear();
    if (const blitvane::SurfaceRecord* texture = Record(texture_)) {
        uShift_ = 15 - texture->widthIndex;
        textureWidth_ = texture->desc.width;
        textureHeight_ = texture->desc.height;
    }
    if (layout.xyz >= 0) {
        // Projection reads worldViewMatrix_, which a changed world or base matrix reaches only
        // through this call.
        PrepareTransformations();
        ProjectVertices(vertexCount, base + layout.xyz, stride);
    }
    // An incomplete last triangle is left out.
    for (int32_t i = 0; i + 3 <= indexCount; i += 3) {
        const uint16_t* corner = indices + i;
        // An index past the vertices would read outside both the caller's data and projected_.
        if (corner[0] >= vertexCount || corner[1] >= vertexCount || corner[2] >= vertexCount) continue;
        if (recordCount_ + 3 > kMaxRecords) break;
        bool rejected = false, behind = false;
        for (int k = 0; k < 3 && !rejected; ++k) {
            const uint8_t* vertex = base + static_cast<size_t>(corner[k]) * stride;
            // Written beyond recordCount_, which moves only once all three corners pass, so a
            // rejected triangle's slots are simply reused.
            TRasterVertex& r = records_[static_cast<size_t>(recordCount_ + k)];
            r = TRasterVertex{};
            if (layout.xyz >= 0) {
                const TProjectedVertex& p = projected_[corner[k]];
                // A negative rhw is the mark ProjectVertices leaves on vertices in front of the
                // near distance. Otherwise depth is 1/x in 16.16: a depth of 4 gives 16384, and
                // nearer points give larger values.
                if (p.rhw < 0.0f) rejected = behind = true;
                else r.x = p.sx, r.y = p.sy, r.z = PxlTrunc(double(p.rhw * 65536.0f));
            }
            if (layout.xyzrhw >= 0) {
                float s[4];
                std::memcpy(s, vertex + layout.xyzrhw, sizeof s);
                // Written as a test for the valid range so that NaN is rejected too; z then stays
                // within 0 to 65536.
                if (s[3] >= 0.0f && s[3] <= 1.0f)
                    r.x = WholePixel(s[0]), r.y = WholePixel(s[1]), r.z = PxlTrunc(double(s[3] * 65536.0f));
                else
                    rejected = true;
            }
            // One colour is shared by the whole device, so each vertex read replaces the one
            // before.
            if (takesDiffuse && layout.diffuse >= 0) std::memcpy(&currentColor_, vertex + layout.diffuse, 4);
            if (!rejected) TextureCoordinates(vertex, layout.tex1, r);
        }
        // Screen vertices cannot be clipped: only triangles behind the near plane are.
        if (rejected) {
            // Stores the position in the index array, not a triangle number; ClipTrianglesToNear
            // adds it to indices directly.
            if (behind && static_cast<int32_t>(clipList_.size()) < kMaxClipEntries) clipList_.push_back(i);
            continue;
        }
        recordCount_ += 3;
    }
    // With clipping off, triangles that reach behind the near plane are dropped whole.
    if (!clipping_) clipList_.clear();
    if (!clipList_.empty() && layout.xyz >= 0) ClipTrianglesToNear(format, indices, base, stride);
    // Pieces cut to the guard band are appended and queued in turn.
    for (int32_t r = first; r + 3 <= recordCount_; r += 3) {
        if (InsideGuardBand(records_[r]) && InsideGuardBand(records_[r + 1]) && InsideGuardBand(records_[r + 2]))
            QueueTriangle(r);
        else
            GuardBand(r);
    }
    return true;
}

// Projects each vertex once, however many triangles share it, into the slot of its index. The
// matrix must already hold the view scaling.
void CMmxSoftDevice::ProjectVertices(int32_t count, const uint8_t* vertices, int32_t stride) {
    const C3DMatrix& m = worldViewMatrix_;
    for (int32_t k = 0; k < count; ++k) {
        const C3DPoint p = PositionAt(vertices + static_cast<size_t>(k) * stride);
        const float x = p.x * m(0, 0) + p.y * m(1, 0) + p.z * m(2, 0) + m(3, 0);
        const float y = p.x * m(0, 1) + p.y * m(1, 1) + p.z * m(2, 1) + m(3, 1);
        const float z = p.x * m(0, 2) + p.y * m(1, 2) + p.z * m(2, 2) + m(3, 2);
        TProjectedVertex& out = projected_[static_cast<size_t>(k)];
        // A depth of 0 cannot be divided by, whatever the near distance.
        if (x < nearDistance_ || x <= 0.0f) {
            out.rhw = -1.0f;
            continue;
        }
        // With the centre at 160, a depth of 4 and y of 1 give 256 * 1 / 4 = 64, so sx is 96.
        out.sx = FromCentre(centreX_, 256.0f * y / x);
        out.sy = FromCentre(centreY_, 256.0f * z / x);
        out.rhw = 1.0f / x;
    }
}

// On entry out must hold the outside vertex's u and v, which are blended with the inside record's
// and overwritten. Position is cut in camera space, before the division by depth, where the edge
// is still linear.
void CMmxSoftDevice::ClipEdgeToNear(const uint8_t* inside, const uint8_t* outside, TRasterVertex& out,
                                    const TRasterVertex& insideRecord) const {
    const C3DPoint i = worldViewMatrix_.Transform(PositionAt(inside));
    const C3DPoint o = worldViewMatrix_.Transform(PositionAt(outside));
    const float near = nearDistance_;
    // Runs from 0 at the inside vertex to -1 at the outside one: depths 3 and 1 with near 2 give
    // -0.5, the midpoint. The differences below are inside minus outside to match that sign.
    const float t = i.x != o.x ? (near - i.x) / (i.x - o.x) : 0.0f;
    const float yc = i.y + (i.y - o.y) * t, zc = i.z + (i.z - o.z) * t;
    out.x = FromCentre(centreX_, 256.0f * yc / near);
    out.y = FromCentre(centreY_, 256.0f * zc / near);
    out.z = PxlTrunc(double(65536.0f / near));
    const int32_t t16 = PxlTrunc(double(t * 65536.0f));
    out.u = insideRecord.u + blitvane::FixedMul16(t16, insideRecord.u - out.u);
    out.v = insideRecord.v + blitvane::FixedMul16(t16, insideRecord.v - out.v);
}

// One vertex behind gives two triangles, two behind one, three none; the
// pieces keep the triangle's winding.
void CMmxSoftDevice::ClipTrianglesToNear(uint32_t format, const uint16_t* indices, const uint8_t* base,
                                         int32_t stride) {
    const blitvane::VertexLayout layout = blitvane::LayoutOf(format);
    for (const int32_t entry : clipList_) {
        const uint16_t* corner = indices + entry;
        auto vertex = [&](int pos) { return base + static_cast<size_t>(corner[pos]) * stride; };
        auto isBehind = [&](int pos) { return projected_[corner[pos]].rhw < 0.0f; };
        const int behind = isBehind(0) + isBehind(1) + isBehind(2);
        const int32_t r = recordCount_;
        // Skips rather than stops, because a later triangle needing 3 records may fit where one
        // needing 6 does not.
        if (behind == 3 || r + (behind == 1 ? 6 : 3) > kMaxRecords) continue;
        TRasterVertex* rec = &records_[static_cast<size_t>(r)];
        auto front = [&](int pos, TRasterVertex& out) {
            const TProjectedVertex& p = projected_[corner[pos]];
            out = TRasterVertex{};
            out.x = p.sx, out.y = p.sy, out.z = PxlTrunc(double(p.rhw * 65536.0f));
            TextureCoordinates(vertex(pos), layout.tex1, out);
        };
        auto cut = [&](int in, int outPos, TRasterVertex& out, const TRasterVertex& inRecord) {
            out = TRasterVertex{};
            TextureCoordinates(vertex(outPos), layout.tex1, out);
            ClipEdgeToNear(vertex(in) + layout.xyz, vertex(outPos) + layout.xyz, out, inRecord);
        };
        if (behind == 1) {
            // Going round from the vertex behind, f1 and f2 keep the cyclic order; each corner is
            // written to its own position.
            const int b = isBehind(0) ? 0 : isBehind(1) ? 1 : 2, f1 = (b + 1) % 3, f2 = (b + 2) % 3;
            front(f1, rec[f1]);
            front(f2, rec[f2]);
            // The front corners must be written first, since cut reads their u and v.
            cut(f1, b, rec[b], rec[f1]);
            // With corner 0 behind, the triangles are (cut on 0-1, 1, 2) and (cut on 0-2, cut on
            // 0-1, 2), sharing the diagonal from the first cut to corner 2.
            rec[3 + f2] = rec[f2];
            rec[3 + f1] = rec[b];
            cut(f2, b, rec[3 + b], rec[3 + f2]);
            recordCount_ += 6;
        } else {
            const int f = !isBehind(0) ? 0 : !isBehind(1) ? 1 : 2, b1 = (f + 1) % 3, b2 = (f + 2) % 3;
            front(f, rec[f]);
            cut(f, b1, rec[b1], rec[f]);
            cut(f, b2, rec[b2], rec[f]);
            recordCount_ += 3;
        }
    }
}

// Cuts the triangle at first to the guard band and appends the pieces, a fan
// of the cut polygon, with u, v and z carried linearly.
void CMmxSoftDevice::GuardBand(int32_t first) {
    struct Point {
        double x, y, u, v, z;
    };
    // Each of the four sides adds at most one point to a convex polygon, so a triangle grows to 7
    // at most.
    Point poly[9], next[9];
    int n = 3;
    for (int k = 0; k < 3; ++k) {
        const TRasterVertex& r = records_[static_cast<size_t>(first + k)];
        poly[k] = Point{double(r.x), double(r.y), double(r.u), double(r.v), double(r.z)};
    }
    // Limits are whole pixels inside the band, so truncating the cut points keeps them inside.
    const double lo = -kGuardBand, hi = kGuardBand - 1;
    // Each side: which coordinate, the limit and whether points above it are inside.
    const struct {
        bool isX;
        double limit;
        bool below;
    } sides[4] = {{true, lo, false}, {true, hi, true}, {false, lo, false}, {false, hi, true}};
    for (const auto& side : sides) {
        int m = 0;
        for (int k = 0; k < n; ++k) {
            const Point& a = poly[k];
            const Point& b = poly[(k + 1) % n];
            const double ca = side.isX ? a.x : a.y, cb = side.isX ? b.x : b.y;
            const bool inA = side.below ? ca <= side.limit : ca >= side.limit;
            const bool inB = side.below ? cb <= side.limit : cb >= side.limit;
            if (inA) next[m++] = a;
            // Ends on different sides have different coordinates, so the division is never by
            // zero.
            if (inA != inB) {
                const double t = (side.limit - ca) / (cb - ca);
                next[m++] = Point{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t,
                                  a.v + (b.v - a.v) * t, a.z + (b.z - a.z) * t};
            }
        }
        n = m;
        std::copy(next, next + n, poly);
        // Nothing is left inside the band, so no pieces are appended and the triangle is not
        // drawn.
        if (n < 3) return;
    }
    // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4; when the store fills, the remaining
    // ones are dropped.
    for (int k = 1; k + 1 < n; ++k) {
        if (recordCount_ + 3 > kMaxRecords) return;
        for (const int corner : {0, k, k + 1}) {
            const Point& p = poly[corner];
            TRasterVertex& r = records_[static_cast<size_t>(recordCount_++)];
            r = TRasterVertex{};
            r.x = PxlTrunc(p.x), r.y = PxlTrunc(p.y), r.u = PxlTrunc(p.u), r.v = PxlTrunc(p.v), r.z = PxlTrunc(p.z);
        }
    }
}
