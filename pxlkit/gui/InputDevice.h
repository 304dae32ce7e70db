#pragma once
#include <cstdint>

#include "platform/Events.h"
#include "pxlkit/core/Lista.h"

// The keyboard (or a joystick) as up to eight logical buttons with a history
// of time-stamped changes. Devices watch the events the modal loop takes from
// the queue and never change them.
enum IDT_DEVICE : int {
    IDT_NONE = 0,
    IDT_KEYBOARD = 1,
    IDT_JOYSTICK1 = 2,
    IDT_JOYSTICK2 = 3,
};

// Button 0 asks for the button mapped to the key given.
enum IDB_BUTTON : int {
    IDB_FIND = 0,
    IDB_BUTTON1, IDB_BUTTON2, IDB_BUTTON3, IDB_BUTTON4,
    IDB_BUTTON5, IDB_BUTTON6, IDB_BUTTON7, IDB_BUTTON8,
};

class CInputDevice {
public:
    struct TEvent {
        uint8_t button = 0;
        uint8_t value = 0;
        uint32_t time = 0;
    };
    static constexpr int kButtons = 9;

    CInputDevice() = default;
    // A capacity of 0 leaves no room for a history: such a device is refused
    // (it reports failure and queues nothing), as is one too large to hold.
    CInputDevice(HWND window, IDT_DEVICE type, unsigned long capacity);
    ~CInputDevice();
    CInputDevice(const CInputDevice&) = default;
    CInputDevice& operator=(const CInputDevice&) = default;

    int ProcessMessage(const plat::Event* message);
    // Buttons outside 0-8 have no slot: these refuse them (0) and do nothing.
    int AddEvent(IDB_BUTTON button, int value, unsigned long time, unsigned short key);
    int MapKey(IDB_BUTTON button, unsigned short key);
    int GetData(IDB_BUTTON button, unsigned char* buffer, unsigned long length, unsigned long time,
                unsigned long interval);
    int ChangeDeviceType(IDT_DEVICE type);
    int Failed() const { return failed_ || capacity_ == 0; }

    int EventCount() const { return static_cast<int>(count_); }

private:
    int Result() const { return Failed() ? 0 : 1; }

    int32_t failed_ = 0;
    HWND window_ = nullptr;
    IDT_DEVICE type_ = IDT_NONE;
    uint32_t capacity_ = 0;
    uint16_t keys_[kButtons] = {};
    int32_t mapped_[kButtons] = {};
    int32_t states_[kButtons] = {};
    CLista<TEvent> history_;
    uint32_t write_ = 0;
    uint32_t count_ = 0;
};

// Every device the modal loop offers its events to, in order.
extern CLista<CInputDevice> pxlInputDevices;

// Result 1 when the device exists and has not failed; out receives it (or
// null when it could not be made).
int CreateInputDevice(CInputDevice** out, HWND window, IDT_DEVICE type, unsigned long capacity);
