/*
 * Keeps the state of a software rendering device and turns model positions into screen vertices. A
 * format code gives the vertex size, the size gives the buffer its memory, and ProcessVertices
 * reads positions from one buffer and writes screen positions to another through the stored
 * transforms and viewport. Transforms and viewport must therefore be set before the vertices are
 * processed.
 */
#include "platform/Direct3DDevice.h"

#include <cstring>

namespace plat::d3d {

// Adds up the parts that the code's bits name. For 0x1C4 that is 16 for the position with rhw, 4
// for diffuse, 4 for specular and 8 for one texture pair: 32 bytes, the size of D3DTLVERTEX.
uint32_t VertexSize(uint32_t fvf) {
    uint32_t size = 0;
    switch (fvf & kFvfPositionMask) {
    case kFvfXyz: size = 12; break;
    case kFvfXyzRhw: size = 16; break;
    case kFvfXyz | kFvfXyzRhw: size = 28; break;
    default: return 0;
    }
    if (fvf & kFvfReserved1) size += 4;
    if (fvf & kFvfNormal) size += 12;
    if (fvf & kFvfDiffuse) size += 4;
    if (fvf & kFvfSpecular) size += 4;
    // The texture count sits in bits 8 to 11, and each set of coordinates is two floats.
    return size + ((fvf & kFvfTexCountMask) >> 8) * 8;
}

Matrix4 Matrix4::Identity() {
    Matrix4 r;
    for (int i = 0; i < 4; ++i) r.m[i][i] = 1.0f;
    return r;
}

// With row vectors the left matrix acts first, so the order of the factors matters.
Matrix4 Matrix4::operator*(const Matrix4& b) const {
    Matrix4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[i][j] = m[i][0] * b.m[0][j] + m[i][1] * b.m[1][j] + m[i][2] * b.m[2][j] + m[i][3] * b.m[3][j];
    return r;
}

uint8_t* VertexBuffer::Lock(bool readOnly, bool discard) {
    // An optimised buffer is refused before the discard, so its content stays as it is.
    if (optimized_) return nullptr;
    if (discard) std::memset(bytes_.data(), 0, bytes_.size());
    locked_ = true;
    readOnly_ = readOnly;
    return bytes_.data();
}

bool VertexBuffer::Unlock() {
    if (!locked_) return false;
    locked_ = readOnly_ = false;
    return true;
}

Device::Device(int32_t targetWidth, int32_t targetHeight) : targetWidth_(targetWidth), targetHeight_(targetHeight) {
    viewport_.width = targetWidth;
    viewport_.height = targetHeight;
}

void Device::SetTransform(Transform which, const Matrix4& m) {
    (which == Transform::World ? world_ : which == Transform::View ? view_ : projection_) = m;
}

const Matrix4& Device::GetTransform(Transform which) const {
    return which == Transform::World ? world_ : which == Transform::View ? view_ : projection_;
}

bool Device::SetViewport(const Viewport& v) {
    // The sums are made in 64 bits, so a large x plus width cannot wrap round and pass the test.
    const int64_t right = int64_t(v.x) + v.width, bottom = int64_t(v.y) + v.height;
    if (v.x < 0 || v.y < 0 || v.width <= 0 || v.height <= 0 || right > targetWidth_ || bottom > targetHeight_)
        return false;
    viewport_ = v;
    return true;
}

const std::vector<TPixelDesc>& Device::TextureFormats() const {
    static const std::vector<TPixelDesc> formats = {
        {16, 0xF800, 0x07E0, 0x001F, 0},          {16, 0x7C00, 0x03E0, 0x001F, 0},
        {16, 0x7C00, 0x03E0, 0x001F, 0x8000},     {16, 0x0F00, 0x00F0, 0x000F, 0xF000},
        {32, 0xFF0000, 0xFF00, 0xFF, 0},          {32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000u},
    };
    return formats;
}

std::unique_ptr<VertexBuffer> CreateVertexBuffer(uint32_t fvf, uint32_t count) {
    const uint32_t size = VertexSize(fvf);
    // The product is taken in 64 bits; at 32 bytes a vertex the limit is 67,108,863 vertices.
    if (size == 0 || count == 0 || uint64_t(size) * count > 0x7FFFFFFFu) return nullptr;
    return std::make_unique<VertexBuffer>(fvf, count, size);
}

bool Device::ProcessVertices(VertexBuffer& dest, uint32_t destIndex, const VertexBuffer& src, uint32_t srcIndex,
                             uint32_t count) const {
    if ((src.Fvf() & kFvfPositionMask) != kFvfXyz || (dest.Fvf() & kFvfPositionMask) != kFvfXyzRhw) return false;
    // Both ranges are checked before the first write, so a refused call leaves the destination
    // unchanged.
    if (uint64_t(srcIndex) + count > src.Count() || uint64_t(destIndex) + count > dest.Count()) return false;
    const Matrix4 all = world_ * view_ * projection_;
    const float halfW = viewport_.width * 0.5f, halfH = viewport_.height * 0.5f;
    for (uint32_t i = 0; i < count; ++i) {
        float p[3];
        std::memcpy(p, src.Data() + size_t(srcIndex + i) * src.VertexBytes(), sizeof p);
        float h[4];
        for (int j = 0; j < 4; ++j) h[j] = p[0] * all.m[0][j] + p[1] * all.m[1][j] + p[2] * all.m[2][j] + all.m[3][j];
        // A w of zero gives rhw 0 instead of a division by zero, and the vertex lands in the
        // middle of the viewport.
        const float rhw = h[3] != 0.0f ? 1.0f / h[3] : 0.0f;
        // Screen y runs downwards, hence the minus. In a 640 x 480 viewport at 0, 0 the projected
        // point (0.5, 0.5) with w 1 goes to x = 320 + 160 = 480 and y = 240 - 120 = 120.
        const float out[4] = {viewport_.x + halfW + h[0] * rhw * halfW, viewport_.y + halfH - h[1] * rhw * halfH,
                              viewport_.minZ + h[2] * rhw * (viewport_.maxZ - viewport_.minZ), rhw};
        std::memcpy(dest.Data() + size_t(destIndex + i) * dest.VertexBytes(), out, sizeof out);
    }
    return true;
}

} // namespace plat::d3d
