/*
 * Offers the driver table to a host as C-linkage calls: an index from 0 up to the reported count
 * selects an entry, and a device created from it is given back through the destroying call.
 */
#include <new>

#include "blitvane/DriverTable.h"
#include "blitvane/SoftDevice.h"

// Plain-named entry points that the graphics library looks up at load time.
#define BLITVANE_EXPORT extern "C" __attribute__((visibility("default")))

BLITVANE_EXPORT int NumeroDispositivos() { return static_cast<int>(blitvane::Drivers().entries.size()); }

BLITVANE_EXPORT CDevice* CrearDevice(int index) {
    const auto& entries = blitvane::Drivers().entries;
    if (index < 0 || index >= static_cast<int>(entries.size())) return nullptr;
    return new (std::nothrow) CMmxSoftDevice(&blitvane::Drivers(), index);
}

BLITVANE_EXPORT void DestruirDevice(CDevice** device) {
    if (!device) return;
    // Deleting null does nothing, so a variable already cleared may be passed again.
    delete *device;
    *device = nullptr;
}

BLITVANE_EXPORT const char* DescripcionDispositivo(int index) {
    const auto& entries = blitvane::Drivers().entries;
    if (index < 0 || index >= static_cast<int>(entries.size())) return "";
    return entries[index].description.c_str();
}
