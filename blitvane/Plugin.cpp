// Plain-named entry points that the graphics library looks up at load time.
// The device itself arrives with the rendering subsystem; until then the
// plug-in reports no devices, which the loader treats as unusable.
class CDevice;

#define BLITVANE_EXPORT extern "C" __attribute__((visibility("default")))

BLITVANE_EXPORT int NumeroDispositivos() { return 0; }
BLITVANE_EXPORT CDevice* CrearDevice(int) { return nullptr; }
BLITVANE_EXPORT void DestruirDevice(CDevice** device) {
    if (device) *device = nullptr;
}
BLITVANE_EXPORT const char* DescripcionDispositivo(int) { return ""; }
