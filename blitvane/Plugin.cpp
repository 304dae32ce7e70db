// Plain-named entry points that the graphics library looks up at load time.
// The device itself arrives with the rendering subsystem; until then the
// plug-in reports no devices, which the loader treats as unusable.
extern "C" {
__attribute__((visibility("default"))) int NumeroDispositivos() { return 0; }
}
