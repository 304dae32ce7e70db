/*
 * Ties the unlocking of a device vertex buffer to the lifetime of a guard object, and uses two
 * such guards to copy one buffer into a new one.
 */
#include "pxlkit/engine3d/DeviceBuffers.h"

#include <algorithm>
#include <cstring>

#include "pxlkit/gui/Device.h"

CVertexBufferLock::CVertexBufferLock(CDevice* device, TVertexBufferHandle buffer) : device_(device), buffer_(buffer) {
    if (!device_ || !buffer_) return;
    TVertexBufferDesc desc;
    if (device_->LockVertexBuffer(buffer_, &desc) && desc.data) {
        data_ = static_cast<uint8_t*>(desc.data);
        count_ = static_cast<int>(desc.count);
    } else {
        device_ = nullptr;  // nothing to unlock
    }
}

CVertexBufferLock::~CVertexBufferLock() {
    if (device_) device_->UnlockVertexBuffer(buffer_);
}

TVertexBufferHandle CopyVertexBuffer(CDevice* device, TVertexBufferHandle from, int vertexBytes) {
    if (!device || !from) return 0;
    TVertexBufferDesc desc;
    device->GetTVertexBufferDesc(&desc, from);
    // The source's description serves to create the new buffer, but without its data pointer.
    desc.data = nullptr;
    const TVertexBufferHandle made = device->CreateVertexBuffer(&desc);
    if (!made) return 0;
    const CVertexBufferLock source(device, from);
    const CVertexBufferLock target(device, made);
    // The smaller count bounds the copy: 100 source and 80 target vertices of 32 bytes move 2560
    // bytes.
    if (source.Data() && target.Data())
        std::memcpy(target.Data(), source.Data(),
                    static_cast<size_t>(std::min(source.Count(), target.Count())) * static_cast<size_t>(vertexBytes));
    return made;
}
