#include "blitvane/DriverTable.h"

namespace blitvane {
namespace {

// Memory for textures has no meaning for system-memory surfaces; the figure
// the library shows and budgets with is chosen once here.
constexpr uint32_t kTextureMemory = 8u << 20;

} // namespace

DriverTable MakeDriverTable(bool withRgbDevice) {
    DriverTable table;
    DriverEntry entry;
    entry.description = "Primary Display Driver";
    entry.videoMemory = kTextureMemory;
    if (withRgbDevice) entry.devices.push_back({"RGB Emulation"});
    table.entries.push_back(std::move(entry));
    return table;
}

DriverTable& Drivers() {
    static DriverTable table = MakeDriverTable(true);
    return table;
}

} // namespace blitvane
