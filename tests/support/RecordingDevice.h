/*
 * Stands in for a 3D device by remembering what it is told instead of drawing primitives. State
 * setters update a field or the base device and then add a line to calls; the two draw methods
 * take a snapshot of that state through State, add the geometry and append it to primitives.
 * Vertex buffers live in a map of byte arrays that can be locked, filled and named in an indexed
 * draw. The recorded camera, viewport and world matrix are combined only when the world-view
 * matrix is asked for.
 */
#pragma once
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "pxlkit/core/Matrix3D.h"
#include "pxlkit/gui/MemoryDevice.h"

// A memory device that keeps the 3D state the library sets and logs the 3D
// calls that reach it, in order, as text ("SetZBuffer(1)"), with a copy of
// every primitive submitted and the state it was drawn with. Surfaces and
// fills are the memory device's, so pixels can be read back as well.
class CRecordingDevice : public CMemoryDevice {
public:
    struct Primitive {
        int primitive = 0;
        uint32_t format = 0;  // vertex format; a buffer's own for indexed ones
        // A raw copy of the submitted vertices, count times stride bytes. It stays empty for
        // indexed primitives, whose vertices remain in the buffer.
        std::vector<uint8_t> vertices;
        int vertexCount = 0;
        std::vector<uint16_t> indices;
        int stride = 0;
        TVertexBufferHandle buffer = 0;  // indexed primitives only
        int startVertex = 0;
        TSurfHandle texture = 0;
        bool translucency = false, transparency = false, zBuffer = false;
        int filter = 0, cullMode = 0;

        template <class V>
        V Vertex(int i) const {
            // Copying the bytes out avoids reading a V at an address that may not be aligned for
            // it. V must be as large as the stride the primitive was drawn with, and i must lie
            // below the number of copied vertices.
            V v;
            std::memcpy(&v, vertices.data() + static_cast<size_t>(i) * sizeof(V), sizeof(V));
            return v;
        }
    };

    std::vector<std::string> calls;
    std::vector<Primitive> primitives;
    TViewPort viewport;
    C3DPoint cameraPosition;
    ANGLE cameraAngles[3];
    float cameraFocal = 0;
    C3DMatrix world;
    bool zBuffer = false, depthSort = false, transparency = false, translucency = false;
    // A test can clear this to play a device without translucency.
    bool canTranslucency = true;
    int filter = 0;

    // How many logged calls begin with the text ("SetZBuffer" counts both values).
    int Count(const std::string& prefix) const {
        int n = 0;
        // An open prefix can take in more than one call: "SetTexture" also counts
        // "SetTextureFiltering(1)", while "SetTexture(" does not. An empty prefix counts every
        // entry.
        for (const std::string& c : calls) n += c.compare(0, prefix.size(), prefix) == 0;
        return n;
    }
    // Drops only the log and the primitives. Render state, camera and vertex buffers stay, so a
    // test can set up a scene, forget the setup and check what follows.
    void Forget() {
        calls.clear();
        primitives.clear();
    }

    bool BeginScene() override { return Log("BeginScene"); }
    bool EndScene() override { return Log("EndScene"); }
    bool FlushScene() override { return Log("FlushScene"); }
    bool ClearZBuffer() override { return Log("ClearZBuffer"); }
    // The comma expression stores the state first and then returns the result of Log, which is
    // true; the setters below use the same form.
    bool EnableDepthSort() override { return depthSort = true, Log("EnableDepthSort"); }
    bool DisableDepthSort() override { return depthSort = false, Log("DisableDepthSort"); }
    bool IsDepthSortEnabled() override { return depthSort; }
    bool GetZBuffer() override { return zBuffer; }
    bool SetZBuffer(bool on) override { return zBuffer = on, Log("SetZBuffer", on); }
    bool GetTransparency() override { return transparency; }
    bool SetTransparency(bool on) override { return transparency = on, Log("SetTransparency", on); }
    bool GetTranslucency() override { return translucency; }
    bool SetTranslucency(bool on) override {
        // The request is logged and answered with true even when it is not taken up, so the log
        // shows what was asked and the field what holds.
        if (canTranslucency) translucency = on;
        return Log("SetTranslucency", on);
    }
    bool CanTranslucency() override { return canTranslucency; }
    bool CanTransparency() override { return true; }
    bool SetTexture(TSurfHandle t) override {
        // The base device gets the handle too, because State asks GetTexture for it and no field
        // here keeps it.
        CMemoryDevice::SetTexture(t);
        return Log("SetTexture", static_cast<int>(t));
    }
    bool CanTextureFiltering(int) override { return true; }
    bool SetTextureFiltering(int f) override { return filter = f, Log("SetTextureFiltering", f); }
    int GetTextureFiltering() override { return filter; }
    bool SetCullMode(int m) override {
        // Handed to the base for the same reason: State reads the mode back with GetCullMode.
        CMemoryDevice::SetCullMode(m);
        return Log("SetCullMode", m);
    }
    bool SetPerspective(bool on) override { return CMemoryDevice::SetPerspective(on), Log("SetPerspective", on); }
    bool SetClipping(bool on) override { return CMemoryDevice::SetClipping(on), Log("SetClipping", on); }
    bool SetDither(bool on) override { return CMemoryDevice::SetDither(on), Log("SetDither", on); }
    bool SetShadeMode(int m) override { return CMemoryDevice::SetShadeMode(m), Log("SetShadeMode", m); }
    bool CanShadeMode(int) override { return true; }
    bool SetFillMode(int m) override { return CMemoryDevice::SetFillMode(m), Log("SetFillMode", m); }
    bool SetStateValue(int v) override { return CMemoryDevice::SetStateValue(v), Log("SetStateValue", v); }

    bool GetViewport(TViewPort* out) override { return *out = viewport, true; }
    bool SetViewport(const TViewPort* v) override {
        viewport = *v;
        // The order in the text is top, left, width, height, while a filled rectangle is logged as
        // left, top, right, bottom. Expected strings in a test must follow each order.
        return Log("SetViewport(" + std::to_string(v->top) + "," + std::to_string(v->left) + "," +
                   std::to_string(v->width) + "," + std::to_string(v->height) + ")");
    }
    bool FillSurfaceRect(TSurfHandle surface, const CRectangulo* r, uint32_t pixel) override {
        // Logged before the fill, so the call is on record whatever the base device returns.
        Log("FillSurfaceRect(" + std::to_string(r->left) + "," + std::to_string(r->top) + "," +
            std::to_string(r->right) + "," + std::to_string(r->bottom) + ")");
        return CMemoryDevice::FillSurfaceRect(surface, r, pixel);
    }

    // The view turns world space so that x runs away from the eye, scaled as
    // the software device does: the viewport's width over 256 times the focal.
    bool SetCamera(const C3DPoint* p, ANGLE a, ANGLE b, ANGLE c, float focal) override {
        // A null position puts the camera at a default-constructed point.
        cameraPosition = p ? *p : C3DPoint();
        cameraAngles[0] = a, cameraAngles[1] = b, cameraAngles[2] = c;
        cameraFocal = focal;
        return Log("SetCamera");
    }
    bool SetTransformation(const C3DMatrix* m, int which) override {
        // Only a matrix given for index 1 is kept as the world matrix; other indices, and a null
        // matrix, are logged without changing it.
        if (which == 1 && m) world = *m;
        return Log("SetTransformation", which);
    }
    bool PrepareTransformations() override { return Log("PrepareTransformations"); }
    const C3DMatrix* GetWorldViewMatrix() override {
        // Rebuilt from the recorded values at each call, so a later SetCamera, SetViewport or
        // SetTransformation shows up without PrepareTransformations. The call itself is not
        // logged.
        C3DMatrix camera, scaling;
        camera.SetCameraTransformation(cameraPosition, cameraAngles[0], cameraAngles[1], cameraAngles[2]);
        // A viewport 640 wide with a focal of 1 gives s = 2.5, applied to y and z; x, the depth,
        // is left unscaled.
        const float s = static_cast<float>(viewport.width) / 256.0f * cameraFocal;
        scaling.SetScaling(1.0f, s, s);
        worldView_ = world * camera * scaling;
        // The result lives in a member, so the pointer outlasts the call, but the next call
        // overwrites what it points to.
        return &worldView_;
    }

    bool DrawPrimitive(int primitive, uint32_t format, const void* vertices, int count, const uint16_t* indices,
                       int indexCount, int stride) override {
        // The state is copied at submission, so later setters do not alter primitives already
        // recorded.
        Primitive p = State();
        p.primitive = primitive;
        p.format = format;
        p.vertexCount = count;
        p.stride = stride;
        // The caller may reuse its array after the call, so the bytes are copied: 4 vertices with
        // a stride of 32 make 128 bytes. With a null array or a zero size only the counts are
        // recorded.
        if (vertices && count > 0 && stride > 0) {
            const auto* bytes = static_cast<const uint8_t*>(vertices);
            p.vertices.assign(bytes, bytes + static_cast<size_t>(count) * stride);
        }
        if (indices && indexCount > 0) p.indices.assign(indices, indices + indexCount);
        primitives.push_back(std::move(p));
        return Log("DrawPrimitive", primitive);
    }

    // Vertex buffers are plain arrays, so indexed drawing can be checked too.
    TVertexBufferHandle CreateVertexBuffer(const TVertexBufferDesc* d) override { return MakeBuffer(d, nullptr); }
    TVertexBufferHandle CreateVertexBufferWithData(const TVertexBufferDesc* d, const void* data) override {
        return MakeBuffer(d, data);
    }
    // True only when the handle was live, so destroying the same buffer twice returns false the
    // second time.
    bool DestroyVertexBuffer(TVertexBufferHandle h) override { return buffers_.erase(h) == 1; }
    TVertexBufferDesc* GetTVertexBufferDesc(TVertexBufferDesc* out, TVertexBufferHandle h) override {
        auto it = buffers_.find(h);
        // An unknown handle leaves the caller's description as it was, and the pointer comes back
        // either way.
        if (it != buffers_.end()) *out = it->second.desc;
        return out;
    }
    bool LockVertexBuffer(TVertexBufferHandle h, TVertexBufferDesc* out) override {
        auto it = buffers_.find(h);
        if (it == buffers_.end()) return false;
        *out = it->second.desc;
        // Points straight into the stored bytes, so writes take effect at once. It holds until the
        // buffer is destroyed, as adding or removing other map entries does not move this one.
        out->data = it->second.bytes.data();
        return true;
    }
    // No lock is tracked; the answer tells only whether the buffer exists.
    bool UnlockVertexBuffer(TVertexBufferHandle h) override { return buffers_.count(h) == 1; }
    bool DrawIndexedPrimitive(int primitive, TVertexBufferHandle buffer, const uint16_t* indices, int indexCount,
                              int startVertex, int vertexCount, int) override {
        Primitive p = State();
        p.primitive = primitive;
        p.buffer = buffer;
        auto it = buffers_.find(buffer);
        // The format comes from the buffer, as the call brings none. An unknown handle leaves it
        // 0, and the primitive is recorded all the same.
        if (it != buffers_.end()) p.format = it->second.desc.format;
        p.startVertex = startVertex;
        p.vertexCount = vertexCount;
        if (indices && indexCount > 0) p.indices.assign(indices, indices + indexCount);
        primitives.push_back(std::move(p));
        return Log("DrawIndexedPrimitive", primitive);
    }
    // Lets a test check that each buffer created was destroyed again.
    int LiveBuffers() const { return static_cast<int>(buffers_.size()); }

private:
    struct Buffer {
        TVertexBufferDesc desc;
        std::vector<uint8_t> bytes;
    };

    // Returns true so that a setter can log and report success in one expression.
    bool Log(const std::string& call) {
        calls.push_back(call);
        return true;
    }
    bool Log(const std::string& call, int value) { return Log(call + "(" + std::to_string(value) + ")"); }
    Primitive State() {
        Primitive p;
        p.texture = GetTexture();
        p.translucency = translucency;
        p.transparency = transparency;
        p.zBuffer = zBuffer;
        p.filter = filter;
        p.cullMode = GetCullMode();
        return p;
    }
    // The bytes of a vertex of the format flags (bits 5 and 6 count texture
    // pairs beyond the first).
    static uint32_t VertexBytes(uint32_t f) {
        // The two bits give 1 to 4 texture pairs of 8 bytes each. Position, normal and one pair
        // make 12 + 12 + 8 = 32 bytes; with two pairs it is 40.
        const uint32_t pairs = ((f >> 5) & 3) + 1;
        return (f & VF_XYZ ? 12 : 0) + (f & VF_RESERVED ? 4 : 0) + (f & VF_NORMAL ? 12 : 0) +
               (f & VF_XYZRHW ? 16 : 0) + (f & VF_DIFFUSE ? 4 : 0) + (f & VF_SPECULAR ? 4 : 0) +
               (f & VF_TEX1 ? 8 * pairs : 0);
    }
    TVertexBufferHandle MakeBuffer(const TVertexBufferDesc* d, const void* data) {
        Buffer b;
        b.desc = *d;
        // The caller's data pointer is not kept; LockVertexBuffer fills in the address of the
        // stored bytes instead.
        b.desc.data = nullptr;
        b.bytes.assign(static_cast<size_t>(VertexBytes(d->format)) * d->count, 0);
        // The data must hold the full size worked out from format and count. Without data the
        // buffer stays zeroed.
        if (data) std::memcpy(b.bytes.data(), data, b.bytes.size());
        // Handles count up from 1 and are not given out again after a destroy, which leaves 0 to
        // mean no buffer in a recorded primitive.
        const TVertexBufferHandle h = nextBuffer_++;
        buffers_[h] = std::move(b);
        return h;
    }

    C3DMatrix worldView_;
    std::map<TVertexBufferHandle, Buffer> buffers_;
    TVertexBufferHandle nextBuffer_ = 1;
};
