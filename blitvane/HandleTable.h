#pragma once
#include <cstdint>
#include <memory>
#include <vector>

// Records behind handles: a handle is a table slot with a generation, so a
// destroyed or foreign handle finds nothing. A record carries its marker word,
// the alive value while it lives and 0xCACACACA once freed.
namespace blitvane {

inline constexpr uint32_t kRecordFreed = 0xCACACACAu;

template <class Record, uint32_t Alive>
class HandleTable {
public:
    uint32_t Add(std::unique_ptr<Record> record) {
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

    Record* Find(uint32_t handle) const {
        const size_t i = handle & 0xFFFF;
        if (i == 0 || i > slots_.size()) return nullptr;
        const Slot& slot = slots_[i - 1];
        if (!slot.record || slot.generation != (handle >> 16)) return nullptr;
        return slot.record->marker == Alive ? slot.record.get() : nullptr;
    }

    void Remove(uint32_t handle) {
        Record* record = Find(handle);
        if (!record) return;
        record->marker = kRecordFreed;
        slots_[(handle & 0xFFFF) - 1].record.reset();
    }

    // Frees every record; slots and their generations stay, so no old handle
    // comes back to life.
    void Clear() {
        for (Slot& slot : slots_)
            if (slot.record) slot.record->marker = kRecordFreed, slot.record.reset();
    }

private:
    struct Slot {
        std::unique_ptr<Record> record;
        uint16_t generation = 0;
    };
    std::vector<Slot> slots_;
};

} // namespace blitvane
