#include <cstring>

#include "blitvane/SoftDevice.h"
#include "blitvane/VertexFormat.h"

using blitvane::VertexBufferRecord;

// Buffers are system memory of the Direct3D stand-in; they need no render
// target, so they can be made before the first mode.
TVertexBufferHandle CMmxSoftDevice::CreateVertexBuffer(const TVertexBufferDesc* desc) {
    if (!desc) return 0;
    const blitvane::VertexLayout layout = blitvane::LayoutOf(desc->format);
    auto buffer = plat::d3d::CreateVertexBuffer(layout.fvf, desc->count);
    if (!buffer) return 0;
    auto record = std::make_unique<VertexBufferRecord>();
    record->desc = *desc;
    // The caller's pointer is not kept; locking fills this field.
    record->desc.data = nullptr;
    record->fvf = layout.fvf;
    record->buffer = std::move(buffer);
    record->vertexSize = layout.size;
    return vertexBuffers_.Add(std::move(record));
}

TVertexBufferHandle CMmxSoftDevice::CreateVertexBufferWithData(const TVertexBufferDesc* desc, const void* data) {
    if (!data) return 0;
    const TVertexBufferHandle handle = CreateVertexBuffer(desc);
    TVertexBufferDesc locked;
    // A null desc ends here, since it yields no handle, so reading desc->usage below is sound.
    if (!handle || !LockVertexBuffer(handle, &locked)) {
        DestroyVertexBuffer(handle);
        return 0;
    }
    const VertexBufferRecord* record = vertexBuffers_.Find(handle);
    // The length comes from the new buffer, so data must supply all of it: 100 vertices of 32
    // bytes read 3200 bytes.
    std::memcpy(record->buffer->Data(), data, size_t(record->buffer->Count()) * record->vertexSize);
    // Usage 3 asks for an optimisation: the buffer can no longer be locked.
    if (UnlockVertexBuffer(handle) && desc->usage == 3) record->buffer->Optimize();
    return handle;
}

// Answers true whether or not the handle had a record.
bool CMmxSoftDevice::DestroyVertexBuffer(TVertexBufferHandle buffer) {
    vertexBuffers_.Remove(buffer);
    return true;
}

TVertexBufferDesc* CMmxSoftDevice::GetTVertexBufferDesc(TVertexBufferDesc* out, TVertexBufferHandle buffer) {
    // An unknown handle leaves out as the caller had it.
    if (const VertexBufferRecord* record = vertexBuffers_.Find(buffer)) *out = record->desc;
    return out;
}

// Usage 1 and 2 lock read-only.
bool CMmxSoftDevice::LockVertexBuffer(TVertexBufferHandle buffer, TVertexBufferDesc* out) {
    VertexBufferRecord* record = vertexBuffers_.Find(buffer);
    if (!record) return false;
    const bool readOnly = record->desc.usage == 1 || record->desc.usage == 2;
    record->desc.data = record->buffer->Lock(readOnly, false);
    if (out) *out = record->desc;
    return record->desc.data != nullptr;
}

bool CMmxSoftDevice::UnlockVertexBuffer(TVertexBufferHandle buffer) {
    VertexBufferRecord* record = vertexBuffers_.Find(buffer);
    if (!record || !record->buffer->Unlock()) return false;
    record->desc.data = nullptr;
    return true;
}

bool CMmxSoftDevice::ProcessVertices(int destIndex, int srcIndex, int count, TVertexBufferHandle src,
                                     TVertexBufferHandle dest, int) {
    VertexBufferRecord* from = vertexBuffers_.Find(src);
    VertexBufferRecord* to = vertexBuffers_.Find(dest);
    // Negative values must stop here: the casts below would turn -1 into 4294967295.
    if (!from || !to || !d3d_ || destIndex < 0 || srcIndex < 0 || count < 0) return false;
    // Hands the current world matrix to the device before it transforms.
    PrepareTransformations();
    return d3d_->ProcessVertices(*to->buffer, uint32_t(destIndex), *from->buffer, uint32_t(srcIndex), uint32_t(count));
}
