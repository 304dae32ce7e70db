/*
 * Records button changes in a ring buffer and plays them back as evenly spaced samples.
 * ProcessMessage passes keyboard events to AddEvent, which finds the button through the table that
 * MapKey fills, so a key has to be mapped before its events count. GetData walks the ring
 * backwards from the newest event.
 */
#include "pxlkit/gui/InputDevice.h"

#include <new>

CLista<CInputDevice> pxlInputDevices;

namespace {

// A history larger than this cannot be held: such a device is refused like one
// without room.
constexpr unsigned long kMaxCapacity = 1ul << 24;

bool ValidButton(IDB_BUTTON button) { return button >= IDB_FIND && button <= IDB_BUTTON8; }
bool Joystick(IDT_DEVICE type) { return type == IDT_JOYSTICK1 || type == IDT_JOYSTICK2; }

} // namespace

CInputDevice::CInputDevice(HWND window, IDT_DEVICE type, unsigned long capacity)
    : window_(window), capacity_(capacity <= kMaxCapacity ? static_cast<uint32_t>(capacity) : 0) {
    if (capacity_ > 0) history_.SetSize(static_cast<int>(capacity_));
    ChangeDeviceType(type);
}

CInputDevice::~CInputDevice() { ChangeDeviceType(IDT_NONE); }

int CInputDevice::ChangeDeviceType(IDT_DEVICE type) {
    if (type == type_) return Result();
    // A joystick is released only if its capture succeeded, which failed_ records.
    if (!failed_ && Joystick(type_)) plat::JoyReleaseCapture(type_ == IDT_JOYSTICK1 ? 1 : 2);
    type_ = type;
    // The history restarts with the new type, while the key mappings stay.
    write_ = 0;
    count_ = 0;
    failed_ = Joystick(type) ? !plat::JoySetCapture(window_, type == IDT_JOYSTICK1 ? 1 : 2, 0, true) : 0;
    return Result();
}

int CInputDevice::ProcessMessage(const plat::Event* message) {
    // Joystick events never arrive: the platform has no joystick capture.
    if (message && type_ == IDT_KEYBOARD) {
        if (message->kind == plat::EventKind::KeyDown) AddEvent(IDB_FIND, 1, message->time, message->scanCode);
        else if (message->kind == plat::EventKind::KeyUp) AddEvent(IDB_FIND, 0, message->time, message->scanCode);
    }
    return Result();
}

int CInputDevice::AddEvent(IDB_BUTTON button, int value, unsigned long time, unsigned short key) {
    if (!ValidButton(button) || capacity_ == 0) return 0;
    if (button == IDB_FIND) {
        int found = 0;
        while (found < kButtons && !(mapped_[found] && keys_[found] == key)) ++found;
        // A key without a mapping is dropped, and so is one mapped to slot 0, which is no real
        // button. If several buttons share a key, the lowest one gets it.
        if (found == kButtons || found == IDB_FIND) return Result();
        button = static_cast<IDB_BUTTON>(found);
    }
    // Only changes are stored, so the repeated key-down events of a held key take up one entry.
    if (value == states_[button]) return Result();
    history_.items[write_] = TEvent{static_cast<uint8_t>(button), static_cast<uint8_t>(value), static_cast<uint32_t>(time)};
    // With a capacity of 4 the index runs 0, 1, 2, 3, 0. Once full, count_ stays at 4 and the
    // oldest event is overwritten.
    write_ = (write_ + 1) % capacity_;
    if (count_ < capacity_) ++count_;
    states_[button] = value;
    return Result();
}

int CInputDevice::MapKey(IDB_BUTTON button, unsigned short key) {
    if (!ValidButton(button)) return 0;
    keys_[button] = key;
    mapped_[button] = 1;
    return Result();
}

// Fills the buffer from its end: the last byte is the state at time, and each earlier byte is one
// interval older. With a press at 100 and a release at 130, time 140, interval 20 and length 4
// give samples for 80, 100, 120 and 140 that read 0, 1, 1, 0.
int CInputDevice::GetData(IDB_BUTTON button, unsigned char* buffer, unsigned long length, unsigned long time,
                          unsigned long interval) {
    if (!ValidButton(button) || (length && !buffer)) return 0;
    unsigned long r = length;
    uint32_t t = static_cast<uint32_t>(time);
    uint32_t at = write_;
    bool beforeStart = false;
    for (uint32_t seen = 0; seen < count_ && r > 0 && !beforeStart; ++seen) {
        at = (at == 0 ? capacity_ : at) - 1;
        const TEvent& e = history_.items[at];
        // An event later than the sample cannot have affected it, so the walk goes on to an older
        // one.
        if (e.button != button || t < e.time) continue;
        while (r > 0) {
            buffer[r - 1] = e.value;
            --r;
            // Samples before time 0 saw no event; wrapping would repeat this one.
            if (t < interval) {
                beforeStart = true;
                break;
            }
            t -= static_cast<uint32_t>(interval);
            if (t < e.time) break;
        }
    }
    // Samples older than the oldest usable event read as released.
    for (unsigned long i = 0; i < r; ++i) buffer[i] = 0;
    return Result();
}

int CreateInputDevice(CInputDevice** out, HWND window, IDT_DEVICE type, unsigned long capacity) {
    if (!out) return 0;
    *out = new (std::nothrow) CInputDevice(window, type, capacity);
    // A device that failed is still handed out, so the caller owns it even when the result is 0.
    return *out && !(*out)->Failed() ? 1 : 0;
}
