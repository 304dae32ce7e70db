#include <cmath>
#include <cstring>

#include "blitvane/SoftDevice.h"

// Camera space: X along the view (depth), Y across (the screen's x grows
// towards -Y), Z up (the screen's y grows towards -Z). The device's own
// pipeline projects with a fixed 256-pixel focal length; SetCamera folds the
// clip width and the focal factor into the view matrix.

namespace {

using plat::d3d::Matrix4;
using plat::d3d::Transform;

Matrix4 ToMatrix4(const C3DMatrix& m) {
    Matrix4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) r.m[row][col] = m(row, col);
    r.m[3][3] = 1.0f;
    return r;
}

Matrix4 FromArray(const float (&a)[4][4]) {
    Matrix4 r;
    std::memcpy(r.m, a, sizeof r.m);
    return r;
}

} // namespace

void CMmxSoftDevice::SetWorldViewMatrix(const C3DMatrix& world) {
    worldCopy_ = world;
    worldViewMatrix_ = worldCopy_ * viewMatrix_;
}

void CMmxSoftDevice::ResetWorldViewMatrix() { worldViewMatrix_ = viewMatrix_; }

bool CMmxSoftDevice::UseBaseTransformation(bool on) {
    if (on != useBase_) worldPrepared_ = false;
    useBase_ = on;
    return true;
}

bool CMmxSoftDevice::SetTransformation(const C3DMatrix* matrix, int which) {
    if (which == 0 && matrix) baseMatrix_ = *matrix;
    if (which == 1) {
        worldSet_ = matrix != nullptr;
        if (matrix) worldMatrix_ = *matrix;
    }
    worldPrepared_ = false;
    worldViewDirty_ = true;
    return true;
}

bool CMmxSoftDevice::GetTransformation(C3DMatrix* out, int which) {
    if (!out) return false;
    if (which == 0) *out = baseMatrix_;
    if (which == 1) *out = worldSet_ ? worldMatrix_ : C3DMatrix();
    if (which == 2) *out = cameraMatrix_;
    return true;
}

bool CMmxSoftDevice::PrepareTransformations() {
    if (worldPrepared_) return true;
    C3DMatrix world;  // the identity
    if (useBase_) world = worldSet_ ? baseMatrix_ * worldMatrix_ : baseMatrix_;
    else if (worldSet_) world = worldMatrix_;
    if (useBase_ || worldSet_) SetWorldViewMatrix(world);
    else ResetWorldViewMatrix();
    if (!d3d_) return false;
    d3d_->SetTransform(Transform::World, ToMatrix4(world));
    worldPrepared_ = true;
    return true;
}

const C3DMatrix* CMmxSoftDevice::GetWorldViewMatrix() {
    if (worldViewDirty_) {
        PrepareTransformations();
        worldViewMatrix_ = worldSet_ || useBase_ ? worldCopy_ * viewMatrix_ : viewMatrix_;
        worldViewDirty_ = false;
    }
    return &worldViewMatrix_;
}

bool CMmxSoftDevice::SetCamera(const C3DPoint* position, ANGLE a, ANGLE b, ANGLE c, float focal) {
    const C3DPoint at = position ? *position : C3DPoint();
    nearDistance_ = focal;
    cameraMatrix_.SetCameraTransformation(at, a, b, c);
    const int32_t w = clientRect_.right - clientRect_.left, h = clientRect_.bottom - clientRect_.top;

    // The four side planes, recomputed at every camera: a point p is inside a
    // plane when a p.x + b p.y + c p.z >= d, the test the 3D engine makes.
    const int32_t hw = w / 2, hh = h / 2;
    const double f2 = 2.0 * hw * focal;
    const double a1 = std::atan2(w * 0.5, f2), a2 = std::atan2(hw - 0.5, f2);
    const double a3 = std::atan2(h * 0.5, f2), a4 = std::atan2(hh - 0.5, f2);
    const float normals[4][3] = {
        {float(std::sin(a1)), float(-std::cos(a1)), 0.0f},
        {a2 != 0.0 ? float(std::sin(a2) / a2) : 0.0f, a2 != 0.0 ? float(std::cos(a2) / a2) : 0.0f, 0.0f},
        {float(std::sin(a3)), 0.0f, float(std::cos(a3))},
        {float(std::sin(a4)), 0.0f, float(-std::cos(a4))},
    };
    for (int i = 0; i < 4; ++i) {
        float n[3];
        for (int j = 0; j < 3; ++j)
            n[j] = cameraMatrix_(j, 0) * normals[i][0] + cameraMatrix_(j, 1) * normals[i][1] +
                   cameraMatrix_(j, 2) * normals[i][2];
        clipPlanes_[i] = TEcuacionPlano{n[0], n[1], n[2], n[0] * at.x + n[1] * at.y + n[2] * at.z};
    }

    const float s = static_cast<float>(clipRect_.right - clipRect_.left) * (1.0f / 256.0f) * focal;
    C3DMatrix scaling;
    scaling.SetScaling(1.0f, s, s);
    viewMatrix_ = cameraMatrix_ * scaling;
    worldViewMatrix_ = worldCopy_ * viewMatrix_;

    std::memset(projMatrix4_, 0, sizeof projMatrix4_);
    const float q = farDistance_ / (farDistance_ - focal);
    projMatrix4_[0][0] = 2.0f * focal;
    projMatrix4_[1][1] = h != 0 ? 2.0f * focal * static_cast<float>(w) / static_cast<float>(h) : 0.0f;
    projMatrix4_[2][2] = q;
    projMatrix4_[2][3] = 1.0f;
    projMatrix4_[3][2] = -q * focal;
    // The camera's rows rearranged for the other convention: (-y, z, x).
    std::memset(viewMatrix4_, 0, sizeof viewMatrix4_);
    for (int row = 0; row < 4; ++row) {
        viewMatrix4_[row][0] = -cameraMatrix_(row, 1);
        viewMatrix4_[row][1] = cameraMatrix_(row, 2);
        viewMatrix4_[row][2] = cameraMatrix_(row, 0);
    }
    viewMatrix4_[3][3] = 1.0f;
    if (d3d_) {
        d3d_->SetTransform(Transform::Projection, FromArray(projMatrix4_));
        d3d_->SetTransform(Transform::View, FromArray(viewMatrix4_));
    }
    screenMatrixDirty_ = true;
    worldViewDirty_ = true;
    return true;
}

// A viewport that leaves the render target is refused: the old one, and the
// clip rectangle the fillers keep to, stay.
bool CMmxSoftDevice::SetViewport(const TViewPort* vp) {
    if (!vp || !d3d_) return false;
    plat::d3d::Viewport v;
    v.x = vp->left, v.y = vp->top, v.width = vp->width, v.height = vp->height;
    v.minZ = vp->minZ, v.maxZ = vp->maxZ;
    screenMatrixDirty_ = true;
    if (!d3d_->SetViewport(v)) return false;
    clipRect_ = CRectangulo(vp->left, vp->top, vp->left + vp->width, vp->top + vp->height);
    viewport_ = *vp;
    return true;
}

const float* CMmxSoftDevice::GetScreenMatrix() {
    if (screenMatrixDirty_) {
        Matrix4 s;
        const float w = static_cast<float>(viewport_.width), h = static_cast<float>(viewport_.height);
        s.m[0][0] = w / 2;
        s.m[1][1] = -h / 2;
        s.m[2][2] = viewport_.maxZ - viewport_.minZ;
        s.m[3][0] = static_cast<float>(viewport_.left) + w / 2;
        s.m[3][1] = static_cast<float>(viewport_.top) + h / 2;
        s.m[3][2] = viewport_.minZ;
        s.m[3][3] = 1.0f;
        const Matrix4 screen = FromArray(viewMatrix4_) * FromArray(projMatrix4_) * s;
        std::memcpy(screenMatrix4_, screen.m, sizeof screenMatrix4_);
        screenMatrixDirty_ = false;
    }
    return &screenMatrix4_[0][0];
}

// Points (x, y, z) to screen vertices (x, y, z, rhw) through the stand-in's
// vertex processing; failures leave out as it was.
void CMmxSoftDevice::TransformVertices(const void* points, int pointStride, void* out, int outStride, int count) {
    if (!d3d_ || !points || !out || count <= 0) return;
    if (!xformSource_ || static_cast<int>(xformSource_->Count()) < count) {
        xformSource_ = plat::d3d::CreateVertexBuffer(plat::d3d::kFvfXyz, static_cast<uint32_t>(count));
        xformDest_ = plat::d3d::CreateVertexBuffer(plat::d3d::kFvfXyzRhw, static_cast<uint32_t>(count));
        if (!xformSource_ || !xformDest_) {
            xformSource_.reset(), xformDest_.reset();
            return;
        }
    }
    uint8_t* to = xformSource_->Lock(false, true);
    for (int i = 0; i < count; ++i)
        std::memcpy(to + size_t(i) * 12, static_cast<const uint8_t*>(points) + ptrdiff_t(i) * pointStride, 12);
    xformSource_->Unlock();
    if (!PrepareTransformations()) return;
    if (!d3d_->ProcessVertices(*xformDest_, 0, *xformSource_, 0, static_cast<uint32_t>(count))) return;
    const uint8_t* from = xformDest_->Lock(true, false);
    for (int i = 0; i < count; ++i)
        std::memcpy(static_cast<uint8_t*>(out) + ptrdiff_t(i) * outStride, from + size_t(i) * 16, 16);
    xformDest_->Unlock();
}

// A 3D device's stand-in on the render target, made by a mode or render-target
// change; the viewport becomes the whole target.
void CMmxSoftDevice::Make3DDevice(int32_t width, int32_t height, bool modeChange) {
    if (!want3D_) return;
    d3d_ = std::make_unique<plat::d3d::Device>(width, height);
    xformSource_.reset(), xformDest_.reset();
    TViewPort vp = viewport_;
    vp.top = vp.left = 0;
    vp.width = width, vp.height = height;
    if (modeChange) vp.extent[0] = -1.0f, vp.extent[1] = 1.0f, vp.extent[2] = -1.0f, vp.extent[3] = 1.0f;
    vp.minZ = 0.0f, vp.maxZ = 1.0f;
    vp.nearDistance = nearDistance_, vp.farDistance = farDistance_;
    viewport_ = vp;
    d3d_->SetTransform(Transform::Projection, FromArray(projMatrix4_));
    d3d_->SetTransform(Transform::View, FromArray(viewMatrix4_));
    d3d_->SetAmbient(ambientOn_ ? ambientPacked_ : 0);
    worldPrepared_ = false;
    screenMatrixDirty_ = true;
}
