/*
 * Moves bytes between a caller and an internal buffer, calling the derived Flush whenever a
 * reading buffer runs empty or a writing one is full. Open sets the direction, Stream serves both,
 * and Close drains what was written before it frees the buffer.
 */
#include "sonvik/data/BuffIOBase.h"

#include <algorithm>
#include <cstring>

#include "sonvik/data/OutOfMemory.h"

bool CBuffIOBase::Open(bool write, int size)
{
    // The qualified call bypasses a derived Close, so only the base's own cleanup runs here.
    if (buffer_)
        CBuffIOBase::Close();
    if (size < 1)
        return false;
    size_ = size;
    valid_ = 0;
    pos_ = 0;
    reading_ = !write;
    buffer_ = _Sonvik_NewBytes(static_cast<size_t>(size));
    return true;
}

void CBuffIOBase::Close()
{
    if (!buffer_)
        return;
    // Flush needs the buffer, so it runs before the reset.
    if (!reading_)
        Flush();
    buffer_.reset();
    size_ = 0;
    valid_ = 0;
    pos_ = 0;
}

bool CBuffIOBase::HaveData() const
{
    if (!IsOpen())
        return false;
    return reading_ ? pos_ < valid_ : valid_ > 0;
}

int CBuffIOBase::Stream(void* data, int n)
{
    if (!IsOpen() || n < 1)
        return 0;
    auto* bytes = static_cast<uint8_t*>(data);
    int moved = 0;
    if (reading_) {
        while (moved < n) {
            if (!HaveData() && !Flush())
                break;
            // A Flush that closed the object, or yielded nothing, leaves nothing to copy.
            if (!buffer_ || pos_ >= valid_)
                break;
            const int k = std::min(valid_ - pos_, n - moved);
            std::memcpy(bytes + moved, buffer_.get() + pos_, static_cast<size_t>(k));
            pos_ += k;
            moved += k;
        }
        return moved;
    }
    while (moved < n) {
        if (!IsOpen())
            break;
        if (valid_ == size_)
            Flush();
        // A failed drain has closed the object: nothing may be copied then.
        if (!buffer_ || valid_ == size_)
            break;
        // With a size of 8, writing 20 bytes copies 8, 8 and 4; the last 4 stay buffered until a
        // later Flush.
        const int k = std::min(size_ - valid_, n - moved);
        std::memcpy(buffer_.get() + valid_, bytes + moved, static_cast<size_t>(k));
        valid_ += k;
        pos_ = valid_;
        moved += k;
    }
    return moved;
}
