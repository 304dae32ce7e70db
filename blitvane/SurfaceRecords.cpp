#include "blitvane/SurfaceRecords.h"

namespace blitvane {

int32_t BytesPerPixelOf(const TPixelDesc& pixel) {
    switch (pixel.bits) {
    case 8: return 1;
    case 15:
    case 16: return 2;
    case 24: return 3;
    case 32: return 4;
    default: return 0;
    }
}

std::shared_ptr<Picture> MakePicture(int32_t width, int32_t height, int32_t bytesPerPixel) {
    if (width <= 0 || height <= 0 || bytesPerPixel <= 0) return nullptr;
    const uint64_t pitch = static_cast<uint64_t>(width) * bytesPerPixel;
    if (pitch * static_cast<uint64_t>(height) > 0x7FFFFFFFu) return nullptr;
    auto picture = std::make_shared<Picture>();
    picture->width = width;
    picture->height = height;
    picture->bytesPerPixel = bytesPerPixel;
    picture->pitch = static_cast<int32_t>(pitch);
    picture->bytes.assign(static_cast<size_t>(pitch) * height, 0);
    return picture;
}

int32_t SideIndex(int32_t side) {
    if (side < 4) return 0;
    int32_t log = 0;
    while ((side >>= 1) != 0) ++log;
    return log - 1;
}

uint32_t SurfaceTable::Add(std::unique_ptr<SurfaceRecord> record) {
    size_t i = 0;
    while (i < slots_.size() && slots_[i].record) ++i;
    if (i == slots_.size()) {
        if (i >= 0xFFFF) return 0;
        slots_.emplace_back();
    }
    Slot& slot = slots_[i];
    slot.generation = static_cast<uint16_t>(slot.generation % 0x7FFF + 1);
    slot.record = std::move(record);
    return (static_cast<uint32_t>(slot.generation) << 16) | static_cast<uint32_t>(i + 1);
}

SurfaceRecord* SurfaceTable::Find(uint32_t handle) const {
    const size_t i = (handle & 0xFFFF);
    if (i == 0 || i > slots_.size()) return nullptr;
    const Slot& slot = slots_[i - 1];
    if (!slot.record || slot.generation != (handle >> 16)) return nullptr;
    return slot.record->marker == kRecordAlive ? slot.record.get() : nullptr;
}

void SurfaceTable::Remove(uint32_t handle) {
    SurfaceRecord* record = Find(handle);
    if (!record) return;
    record->marker = kRecordFreed;
    slots_[(handle & 0xFFFF) - 1].record.reset();
}

void SurfaceTable::Clear() {
    for (Slot& slot : slots_)
        if (slot.record) slot.record->marker = kRecordFreed;
    slots_.clear();
}

} // namespace blitvane
