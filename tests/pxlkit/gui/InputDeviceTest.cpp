#include <gtest/gtest.h>

#include <memory>

#include "pxlkit/gui/InputDevice.h"

namespace {

constexpr uint16_t kKeyA = 0x1E;

plat::Event Key(plat::EventKind kind, uint16_t scan, uint32_t time) {
    plat::Event e;
    e.kind = kind;
    e.scanCode = scan;
    e.time = time;
    return e;
}

std::vector<int> Sample(CInputDevice& d, IDB_BUTTON b, unsigned long length, unsigned long time, unsigned long interval) {
    std::vector<unsigned char> buffer(length, 0xEE);
    EXPECT_EQ(d.GetData(b, buffer.data(), length, time, interval), 1);
    return std::vector<int>(buffer.begin(), buffer.end());
}

TEST(InputDevice, KeyHeldWithAutoRepeatGivesTwoEventsAndSamplesBack) {
    CInputDevice device(nullptr, IDT_KEYBOARD, 16);
    ASSERT_EQ(device.MapKey(IDB_BUTTON1, kKeyA), 1);
    plat::Event down = Key(plat::EventKind::KeyDown, kKeyA, 1000);
    device.ProcessMessage(&down);
    for (uint32_t t = 1100; t < 1500; t += 33) {
        plat::Event repeat = Key(plat::EventKind::KeyDown, kKeyA, t);
        repeat.repeat = 1;
        device.ProcessMessage(&repeat);
    }
    plat::Event up = Key(plat::EventKind::KeyUp, kKeyA, 1500);
    device.ProcessMessage(&up);
    EXPECT_EQ(device.EventCount(), 2);
    EXPECT_EQ(Sample(device, IDB_BUTTON1, 4, 1600, 200), (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(Sample(device, IDB_BUTTON1, 3, 1100, 200), (std::vector<int>{0, 0, 1}));
}

TEST(InputDevice, UnmappedKeysAndKeysOfButtonZeroQueueNothing) {
    CInputDevice device(nullptr, IDT_KEYBOARD, 4);
    device.MapKey(IDB_FIND, kKeyA);
    plat::Event down = Key(plat::EventKind::KeyDown, kKeyA, 10);
    device.ProcessMessage(&down);
    plat::Event other = Key(plat::EventKind::KeyDown, 0x30, 10);
    device.ProcessMessage(&other);
    EXPECT_EQ(device.EventCount(), 0);
}

TEST(InputDevice, FullHistoryKeepsTheNewestAndForgetsEarlierTimes) {
    CInputDevice device(nullptr, IDT_KEYBOARD, 2);
    device.AddEvent(IDB_BUTTON2, 1, 100, 0);
    device.AddEvent(IDB_BUTTON2, 0, 200, 0);
    device.AddEvent(IDB_BUTTON2, 1, 300, 0);
    EXPECT_EQ(device.EventCount(), 2);
    // The press at 100 is gone: before 200 the button reads 0.
    EXPECT_EQ(Sample(device, IDB_BUTTON2, 4, 300, 100), (std::vector<int>{0, 0, 0, 1}));
    // Another button's events are passed over.
    device.AddEvent(IDB_BUTTON3, 1, 350, 0);
    EXPECT_EQ(Sample(device, IDB_BUTTON2, 1, 400, 100), (std::vector<int>{1}));
}

TEST(InputDevice, SamplesBeforeTimeZeroReadNothing) {
    CInputDevice device(nullptr, IDT_KEYBOARD, 4);
    device.AddEvent(IDB_BUTTON1, 1, 50, 0);
    // Samples at 100 and -100: the second would wrap round to a huge time.
    EXPECT_EQ(Sample(device, IDB_BUTTON1, 2, 100, 200), (std::vector<int>{0, 1}));
}

TEST(InputDevice, JoysticksFailAndCreationAnswersZero) {
    CInputDevice* device = nullptr;
    EXPECT_EQ(CreateInputDevice(&device, nullptr, IDT_JOYSTICK1, 8), 0);
    ASSERT_NE(device, nullptr);
    EXPECT_NE(device->Failed(), 0);
    EXPECT_EQ(device->MapKey(IDB_BUTTON1, kKeyA), 0);
    // Switching to the keyboard clears the failure.
    EXPECT_EQ(device->ChangeDeviceType(IDT_KEYBOARD), 1);
    delete device;
    EXPECT_EQ(CreateInputDevice(&device, nullptr, IDT_KEYBOARD, 8), 1);
    delete device;
}

TEST(InputDevice, CapacityZeroAndButtonsOutsideTheRangeAreRefused) {
    CInputDevice* device = nullptr;
    EXPECT_EQ(CreateInputDevice(&device, nullptr, IDT_KEYBOARD, 0), 0);
    std::unique_ptr<CInputDevice> empty(device);
    EXPECT_EQ(empty->AddEvent(IDB_BUTTON1, 1, 10, 0), 0);
    EXPECT_EQ(empty->EventCount(), 0);
    CInputDevice huge(nullptr, IDT_KEYBOARD, 0xFFFFFFFFul);
    EXPECT_NE(huge.Failed(), 0);
    EXPECT_EQ(huge.AddEvent(IDB_BUTTON1, 1, 10, 0), 0);

    CInputDevice keyboard(nullptr, IDT_KEYBOARD, 4);
    unsigned char buffer[2] = {7, 7};
    EXPECT_EQ(keyboard.MapKey(static_cast<IDB_BUTTON>(9), kKeyA), 0);
    EXPECT_EQ(keyboard.AddEvent(static_cast<IDB_BUTTON>(-1), 1, 10, 0), 0);
    EXPECT_EQ(keyboard.GetData(static_cast<IDB_BUTTON>(9), buffer, 2, 10, 1), 0);
    EXPECT_EQ(buffer[0], 7);
    EXPECT_EQ(keyboard.EventCount(), 0);
}

TEST(InputDevice, CopiesKeepTheirOwnHistory) {
    CInputDevice device(nullptr, IDT_KEYBOARD, 4);
    device.AddEvent(IDB_BUTTON1, 1, 10, 0);
    pxlInputDevices.Add(device);
    device.AddEvent(IDB_BUTTON1, 0, 20, 0);
    EXPECT_EQ(pxlInputDevices.items[pxlInputDevices.count - 1].EventCount(), 1);
    EXPECT_EQ(device.EventCount(), 2);
    pxlInputDevices.RemoveAll();
}

} // namespace
