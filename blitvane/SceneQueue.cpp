#include <algorithm>

#include "blitvane/SoftDevice.h"

using blitvane::SpanTarget;
using blitvane::SpanTexture;
using blitvane::TRasterVertex;
using blitvane::TTriangleNode;

// Triangles are queued with the render state of the moment and drawn at the
// end of the scene: list 1 in submission order, then list 2 (the shadow
// passes while depth sorting is on) sorted from far to near over it.

namespace blitvane {

// Four passes over 4-bit digits of the low 16 bits, appending each node to
// the tail of its digit's bucket and joining the buckets in order.
int32_t RadixSortByDepth(TTriangleNode* nodes, int32_t head) {
    for (int shift = 0; shift < 16; shift += 4) {
        int32_t first[16], last[16];
        std::fill(first, first + 16, -1);
        for (int32_t i = head; i != -1;) {
            const int32_t next = nodes[i].next;
            const int digit = (nodes[i].depth >> shift) & 15;
            nodes[i].next = -1;
            if (first[digit] == -1) first[digit] = i;
            else nodes[last[digit]].next = i;
            last[digit] = i;
            i = next;
        }
        head = -1;
        int32_t tail = -1;
        for (int d = 0; d < 16; ++d) {
            if (first[d] == -1) continue;
            if (tail == -1) head = first[d];
            else nodes[tail].next = first[d];
            tail = last[d];
        }
    }
    return head;
}

} // namespace blitvane

void CMmxSoftDevice::InitSceneBuffers() {
    records_.assign(kMaxRecords, TRasterVertex{});
    clipList_.reserve(kMaxClipEntries);
    for (auto& list : lists_) list.assign(kMaxNodes, TTriangleNode{});
    ResetWorldViewMatrix();
    texture_ = 0;
    sceneBuffers_ = true;
}

bool CMmxSoftDevice::BeginScene() {
    if (!want3D_) return true;
    if (!sceneBuffers_) InitSceneBuffers();
    listCount_[0] = listCount_[1] = 0;
    recordCount_ = 0;
    return true;
}

bool CMmxSoftDevice::EndScene() {
    if (!want3D_ || !sceneBuffers_) return true;
    DrawScene();
    listCount_[0] = listCount_[1] = 0;
    recordCount_ = 0;
    return true;
}

bool CMmxSoftDevice::FlushScene() {
    if (want3D_ && sceneBuffers_) DrawScene();
    return true;
}

void CMmxSoftDevice::QueueTriangle(int32_t first) {
    TRasterVertex* r = &records_[static_cast<size_t>(first)];
    // Positive for a triangle running clockwise on screen (y grows downwards).
    const int64_t area = int64_t(r[1].x - r[0].x) * (r[2].y - r[1].y) - int64_t(r[1].y - r[0].y) * (r[2].x - r[1].x);
    if (cullMode_ != 2 && area <= 0) return;
    const blitvane::SurfaceRecord* texture = Record(texture_);
    uint32_t flags = 0;
    if (texture && texture->desc.colorKey != kNoColorKey && transparency_) flags |= blitvane::TF_COLORKEY;
    if (translucency_) flags |= blitvane::TF_TRANSLUCENT;
    if (perspective_) flags |= blitvane::TF_PERSPECTIVE;
    if (fillMode_ == 1) flags |= blitvane::TF_FILLMODE1;
    r[0].flatColor = flatColor_;
    r[0].shadeMode = shadeMode_;
    r[0].flags = flags;
    const int list = depthSort_ && (shadowPass_ == 2 || shadowPass_ == 3) ? 1 : 0;
    if (listCount_[list] >= kMaxNodes) return;
    TTriangleNode& node = lists_[list][static_cast<size_t>(listCount_[list]++)];
    node.first = first;
    node.next = listCount_[list];
    node.texture = texture ? texture_ : 0;
    node.color = static_cast<uint16_t>(currentColor_);
    node.depth = 0;
    if (list == 1) {
        const uint32_t sum = uint32_t(r[0].z) + uint32_t(r[1].z) + uint32_t(r[2].z);
        node.depth = static_cast<int32_t>(std::min(sum / 3, 65535u));
    }
}

// The scene is drawn into the render target as it is in memory; a target
// that is not 16 bits is not drawn. Both lists are linked again in slot order
// first, so a scene flushed twice draws every triangle each time.
void CMmxSoftDevice::DrawScene() {
    const blitvane::SurfaceRecord* target = Record(renderTarget_);
    if (!target || target->surface->bytesPerPixel != 2) return;
    blitvane::Picture& picture = *target->surface;
    SpanTarget t;
    t.bits = picture.bytes.data();
    t.pitch = picture.pitch;
    t.left = std::max(clipRect_.left, 0);
    t.top = std::max(clipRect_.top, 0);
    t.right = std::min(clipRect_.right, picture.width);
    t.bottom = std::min(clipRect_.bottom, picture.height);
    t.is565 = target->desc.pixel.redMask == 0xF800;
    for (int list = 0; list < 2; ++list) {
        const int32_t count = listCount_[list];
        if (count == 0) continue;
        TTriangleNode* nodes = lists_[list].data();
        for (int32_t i = 0; i < count; ++i) nodes[i].next = i + 1;
        nodes[count - 1].next = -1;
        DrawTriangleList(nodes, list == 1 ? blitvane::RadixSortByDepth(nodes, 0) : 0, t);
    }
}

// Each triangle takes the filler its captured state asks for; a textured one
// makes its texture current, and one whose texture was destroyed since it was
// queued is left out.
void CMmxSoftDevice::DrawTriangleList(const TTriangleNode* nodes, int32_t head, const SpanTarget& t) {
    using namespace blitvane;
    for (int32_t i = head; i != -1; i = nodes[i].next) {
        const TTriangleNode& node = nodes[i];
        const TRasterVertex* r = &records_[static_cast<size_t>(node.first)];
        const uint32_t flags = r[0].flags;
        const SurfaceRecord* texture = node.texture ? Record(node.texture) : nullptr;
        if (node.texture && !texture) continue;
        if (!texture) {
            if (flags & TF_TRANSLUCENT) FillShadow(t, 3, r);
            else FillFlat(t, 3, r, r[0].flatColor ? r[0].flatColor : node.color);
            continue;
        }
        texture_ = node.texture;
        const Picture& p = *texture->surface;
        const SpanTexture tex{p.bytes.data(), p.pitch, p.width, p.height, texture->widthIndex};
        if (flags & TF_TRANSLUCENT) {
            if (flags & TF_COLORKEY) FillTexturedTranslucentKeyed(t, tex, 3, r);
            else FillTexturedTranslucent(t, tex, 3, r);
        } else if (flags & TF_COLORKEY) {
            if (r[0].flatColor) FillKeyedSilhouette(t, tex, 3, r);
            else FillTexturedKeyed(t, tex, 3, r);
        } else if (flags & TF_PERSPECTIVE) {
            FillTexturedPerspective(t, tex, 3, r);
        } else {
            FillTextured(t, tex, 3, r);
        }
    }
}
