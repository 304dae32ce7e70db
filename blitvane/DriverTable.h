#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The plug-in's drivers, built when the module is loaded and only read
// afterwards: the platform's one display, with one RGB software record whose
// 3D mode list the device fills from the display's 16-bit modes.
namespace blitvane {

struct RgbDeviceRecord {
    std::string description;
};

struct DriverEntry {
    std::vector<RgbDeviceRecord> devices;
    bool isPrimary = true;
    std::string description;
    uint32_t videoMemory = 0;
};

struct DriverTable {
    std::vector<DriverEntry> entries;
};

// The table of the loaded module.
DriverTable& Drivers();
// A display with or without its RGB record, as the module builds it on load.
DriverTable MakeDriverTable(bool withRgbDevice);

} // namespace blitvane
