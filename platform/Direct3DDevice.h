#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rastrel/SurfDesc.h"

// Our stand-in for the RGB software device of Direct3D 7: the share of it a
// rendering device uses. It lives on one render target and keeps the ambient
// render state, the world, view and projection transforms, the viewport and
// the texture formats it offers; its vertex buffers are system memory, and
// its vertex processing takes positions to screen vertices.
namespace plat::d3d {

// Flexible vertex format codes.
inline constexpr uint32_t kFvfXyz = 0x002;
inline constexpr uint32_t kFvfXyzRhw = 0x004;
inline constexpr uint32_t kFvfPositionMask = 0x00E;
inline constexpr uint32_t kFvfNormal = 0x010;
inline constexpr uint32_t kFvfReserved1 = 0x020;
inline constexpr uint32_t kFvfDiffuse = 0x040;
inline constexpr uint32_t kFvfSpecular = 0x080;
inline constexpr uint32_t kFvfTex1 = 0x100;
inline constexpr uint32_t kFvfTexCountMask = 0xF00;

// Bytes of one vertex of a format; 0 for a format without a position.
uint32_t VertexSize(uint32_t fvf);

// Row-vector 4 x 4 matrix: p' = p x M.
struct Matrix4 {
    float m[4][4] = {};
    static Matrix4 Identity();
    Matrix4 operator*(const Matrix4& b) const;
};

struct Viewport {
    int32_t x = 0, y = 0, width = 0, height = 0;
    float minZ = 0.0f, maxZ = 1.0f;
};

class VertexBuffer {
public:
    VertexBuffer(uint32_t fvf, uint32_t count, uint32_t size) : fvf_(fvf), count_(count), size_(size),
        bytes_(static_cast<size_t>(count) * size) {}
    uint32_t Fvf() const { return fvf_; }
    uint32_t Count() const { return count_; }
    uint32_t VertexBytes() const { return size_; }
    // A lock hands out the memory; a discarding lock clears it first. An
    // optimised buffer is the device's own and refuses every lock.
    uint8_t* Lock(bool readOnly, bool discard);
    bool Unlock();
    void Optimize() { optimized_ = true; }
    bool Optimized() const { return optimized_; }
    bool Locked() const { return locked_; }
    bool ReadOnly() const { return readOnly_; }
    uint8_t* Data() { return bytes_.data(); }
    const uint8_t* Data() const { return bytes_.data(); }

private:
    uint32_t fvf_, count_, size_;
    std::vector<uint8_t> bytes_;
    bool locked_ = false, readOnly_ = false, optimized_ = false;
};

// A buffer of count vertices; null for an unknown format, no vertices or a
// size beyond 31 bits.
std::unique_ptr<VertexBuffer> CreateVertexBuffer(uint32_t fvf, uint32_t count);

enum class Transform { World, View, Projection };

class Device {
public:
    Device(int32_t targetWidth, int32_t targetHeight);

    void SetTransform(Transform which, const Matrix4& m);
    const Matrix4& GetTransform(Transform which) const;
    // A viewport that leaves the render target is refused and the old one kept.
    bool SetViewport(const Viewport& viewport);
    const Viewport& GetViewport() const { return viewport_; }
    void SetAmbient(uint32_t rgb) { ambient_ = rgb; }
    uint32_t Ambient() const { return ambient_; }
    // The formats a texture may take: 16-bit and 32-bit.
    const std::vector<TPixelDesc>& TextureFormats() const;

    // (x, y, z, 1) x world x view x projection, divided by w and mapped to
    // the viewport; rhw = 1 / w. The destination takes screen positions only.
    bool ProcessVertices(VertexBuffer& dest, uint32_t destIndex, const VertexBuffer& src, uint32_t srcIndex,
                         uint32_t count) const;

private:
    int32_t targetWidth_, targetHeight_;
    Matrix4 world_ = Matrix4::Identity(), view_ = Matrix4::Identity(), projection_ = Matrix4::Identity();
    Viewport viewport_;
    uint32_t ambient_ = 0;
};

} // namespace plat::d3d
