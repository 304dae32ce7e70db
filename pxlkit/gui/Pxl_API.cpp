/*
 * Loads a rendering library by file name, creates the devices it offers and keeps those that
 * start. module_, devices_ and actDevice_ describe one loaded library: Load fills them together,
 * and Destroy takes the devices down before the library that holds their code. Device indexes
 * refer to devices_, with -1 for the active one.
 */
#include "pxlkit/gui/Pxl_API.h"

#include <strings.h>

#include <cstring>

// The order must match TIdAPI, because IdAPIFromFileName casts the position found here to the id.
const char* const NombresDLL[4] = {"softvane.dll", "blitvane.dll", "prismvane.dll", "glintvane.dll"};
const char* const DescripcionesAPI[4] = {"Software", "Software MMX", "DirectX", "OpenGL"};
TIdAPI IdAPI_2D = kApiSoftwareMMX;
CDevice* gDeviceActual = nullptr;

HWND CPxl_API::hostWindow = nullptr;
int CPxl_API::fullScreen = 0;

namespace {
constexpr int kBuffers = 2;
}

CPxl_API::CPxl_API() = default;

CPxl_API::~CPxl_API() { Destroy(); }

bool CPxl_API::Load(const char* fileName, bool want3D) {
    plat::LibraryHandle module = plat::LoadLibrary(fileName);
    if (!module) return false;
    auto create = reinterpret_cast<CrearDeviceFn>(plat::GetProcAddress(module, "CrearDevice"));
    auto count = reinterpret_cast<NumeroDispositivosFn>(plat::GetProcAddress(module, "NumeroDispositivos"));
    auto destroy = reinterpret_cast<DestruirDeviceFn>(plat::GetProcAddress(module, "DestruirDevice"));
    auto describe = plat::GetProcAddress(module, "DescripcionDispositivo");
    if (!create || !count || !destroy || !describe || count() == 0) {
        plat::FreeLibrary(module);
        return false;
    }

    // The old library goes only after the new one has shown its functions and at least one device,
    // so a wrong file name leaves the current one working.
    Destroy();
    const int n = count();
    for (int i = 0; i < n; ++i) {
        CDevice* device = create(i);
        if (!device) continue;
        const bool started = device->Init(want3D, kBuffers, 0, hostWindow);
        bool ok = started;
        // For 3D a started device must also list a 3D mode; one that lists none is released and
        // destroyed.
        if (ok && want3D) ok = device->GetModes3D().count > 0;
        if (ok) {
            devices_.Add(device);
            continue;
        }
        if (started) device->Release();
        destroy(&device);
    }
    if (devices_.count == 0) {
        plat::FreeLibrary(module);
        return false;
    }
    can3D_ = want3D;
    // Longer names are cut: the field holds 80 characters with its terminator.
    std::strncpy(descripcion_, fileName, sizeof descripcion_ - 1);
    descripcion_[sizeof descripcion_ - 1] = '\0';
    id_ = IdAPIFromFileName(fileName);
    module_ = module;
    actDevice_ = 0;
    return true;
}

// Does nothing without a module, so the destructor and Load can call it in any state.
void CPxl_API::Destroy() {
    if (!module_) return;
    auto destroy = reinterpret_cast<DestruirDeviceFn>(plat::GetProcAddress(module_, "DestruirDevice"));
    for (int i = 0; i < devices_.count; ++i) {
        if (!devices_.items[i]) continue;
        devices_.items[i]->Release();
        if (destroy) destroy(&devices_.items[i]);
    }
    devices_.SetSize(0);
    // Comes last, because the devices' Release and the destroy function run code inside the
    // library.
    plat::FreeLibrary(module_);
    module_ = nullptr;
}

CDevice* CPxl_API::GetDevice(int index) {
    // With two devices, 0 and 1 are valid, -1 means the active one, and 2 answers null.
    if (index == -1) index = actDevice_;
    if (index < 0 || index >= devices_.count) return nullptr;
    return devices_.items[index];
}

bool CPxl_API::ValidDevice(int index) { return GetDevice(index) != nullptr; }

const char* CPxl_API::GetDescDevice(int index) {
    if (index == -1) index = actDevice_;
    auto describe =
        reinterpret_cast<DescripcionDispositivoFn>(plat::GetProcAddress(module_, "DescripcionDispositivo"));
    if (!describe) return "";
    return describe(index);
}

void CPxl_API::SetActDevice(int index, bool reinitialise) {
    if (index == -1 || index == actDevice_) return;
    if (!reinitialise) {
        actDevice_ = index;
        return;
    }
    // The old device is fetched before actDevice_ changes, since -1 resolves through it, and is
    // released before the new one starts on the same window.
    if (CDevice* old = GetDevice(-1)) old->Release();
    actDevice_ = index;
    if (CDevice* device = GetDevice(-1)) device->Init(can3D_, kBuffers, fullScreen, hostWindow);
}

TIdAPI CPxl_API::IdAPIFromFileName(const char* fileName) {
    // Null and unknown names stay software. Case is ignored but the whole name must match:
    // "PrismVane.dll" gives 2, while a name with a folder in front matches nothing.
    TIdAPI id = kApiSoftware;
    for (int i = 0; i < 4; ++i)
        if (fileName && strcasecmp(fileName, NombresDLL[i]) == 0) id = static_cast<TIdAPI>(i);
    return id;
}
