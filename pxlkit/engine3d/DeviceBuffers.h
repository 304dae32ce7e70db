#pragma once
#include <cstdint>

#include "pxlkit/gui/DeviceTypes.h"

class CDevice;

// A new buffer on the device holding the same vertices as `from`
// (`vertexBytes` each); 0 when there is nothing to copy or the device
// refuses. Copies of 3D objects own their buffers this way.
TVertexBufferHandle CopyVertexBuffer(CDevice* device, TVertexBufferHandle from, int vertexBytes);

// Locks a device vertex buffer for the life of the guard.
class CVertexBufferLock {
public:
    CVertexBufferLock(CDevice* device, TVertexBufferHandle buffer);
    ~CVertexBufferLock();
    CVertexBufferLock(const CVertexBufferLock&) = delete;
    CVertexBufferLock& operator=(const CVertexBufferLock&) = delete;

    // Null when the buffer could not be locked.
    uint8_t* Data() const { return data_; }
    int Count() const { return count_; }

private:
    CDevice* device_;
    TVertexBufferHandle buffer_;
    uint8_t* data_ = nullptr;
    int count_ = 0;
};
