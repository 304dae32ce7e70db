#pragma once
#include "platform/NativeHandles.h"
#include "platform/SharedLibrary.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/gui/Device.h"

// Identifier of a rendering-device plug-in: its index in the file table.
enum TIdAPI : int {
    kApiSoftware = 0,     // "softvane.dll"
    kApiSoftwareMMX = 1,  // "blitvane.dll", the default
    kApiDirectX = 2,      // "prismvane.dll"
    kApiOpenGL = 3,       // "glintvane.dll"
};

extern const char* const NombresDLL[4];
extern const char* const DescripcionesAPI[4];
// The plug-in the graphics start with.
extern TIdAPI IdAPI_2D;

// The four plain-named functions a plug-in exports.
extern "C" {
using CrearDeviceFn = CDevice* (*)(int index);
using NumeroDispositivosFn = int (*)();
using DestruirDeviceFn = void (*)(CDevice** device);
using DescripcionDispositivoFn = const char* (*)(int index);
}

// One loaded plug-in file with the devices it offered that accepted Init.
// Copies share the module and the devices; only one of them may Destroy.
class CPxl_API {
public:
    CPxl_API();
    CPxl_API(const CPxl_API&) = default;
    CPxl_API& operator=(const CPxl_API&) = default;
    ~CPxl_API();

    bool Load(const char* fileName, bool want3D);
    void Destroy();

    CDevice* GetDevice(int index);  // -1: the active device
    bool ValidDevice(int index);
    bool Valid() { return ValidDevice(-1); }
    int GetNumDevices() const { return devices_.count; }
    int GetActDevice() const { return actDevice_; }
    const char* GetDescripcion() const { return descripcion_; }
    bool Can3D() const { return can3D_; }
    TIdAPI GetId() const { return id_; }
    const char* GetDescDevice(int index);
    void SetActDevice(int index, bool reinitialise);

    static TIdAPI IdAPIFromFileName(const char* fileName);

    // The host frame window and the full-screen flag that devices are
    // initialised with; the window system sets them before loading.
    static HWND hostWindow;
    static int fullScreen;

private:
    plat::LibraryHandle module_ = nullptr;
    char descripcion_[80] = {};
    bool can3D_ = false;
    CLista<CDevice*> devices_;
    int actDevice_ = -1;
    TIdAPI id_ = kApiSoftware;
};
