#pragma once
// A rendering interface that a test loads into the main window's list of
// interfaces, as a plug-in file would be: its devices answer the modes, the
// texture memory and the texture filters the test gives, and hand everything
// else to the window's own device. With 3D asked for, CPxlMainWindow::Is3DOK
// answers true while it is loaded.
#include <memory>
#include <string>
#include <vector>

#include "platform/SharedLibrary.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/Pxl_API.h"
#include "support/ForwardingDevice.h"

namespace scripted3d {

struct DeviceScript {
    std::string description = "scripted 3D";
    std::vector<TModeInfo> modes = {Mode(640, 480, 16), Mode(800, 600, 16), Mode(1024, 768, 16)};
    uint32_t textureMemory = 16u << 20;
    // The texture filters CanTextureFiltering answers true for.
    std::vector<int> filters = {1, 2, 3};

    static TModeInfo Mode(int32_t width, int32_t height, uint32_t depth)
    {
        TModeInfo m;
        m.pixel.bits = static_cast<int32_t>(depth);
        m.width = width;
        m.height = height;
        return m;
    }
};

class Device : public CForwardingDevice {
public:
    explicit Device(const DeviceScript& s) : CForwardingDevice(gDeviceActual), script(s)
    {
        for (const TModeInfo& m : s.modes)
            modes.Add(m);
    }
    bool Init(bool, int, int, HWND) override { return true; }
    void Release() override {}
    uint32_t GetTextureMemory(bool) override { return script.textureMemory; }
    const CLista<TModeInfo>& GetModes() override { return modes; }
    const CLista<TModeInfo>& GetModes3D() override { return modes; }
    bool CanTextureFiltering(int filter) override
    {
        for (int f : script.filters)
            if (f == filter)
                return true;
        return false;
    }

    DeviceScript script;
    CLista<TModeInfo> modes;
};

// The plug-in's exports for one interface id: its devices live in the test.
template <TIdAPI Id>
struct Plugin {
    static inline std::vector<std::unique_ptr<Device>> devices;
    static CDevice* Create(int i)
    {
        return i >= 0 && i < static_cast<int>(devices.size()) ? devices[static_cast<size_t>(i)].get() : nullptr;
    }
    static int Count() { return static_cast<int>(devices.size()); }
    static void Destroy(CDevice** d) { *d = nullptr; }
    static const char* Describe(int i)
    {
        return i >= 0 && i < static_cast<int>(devices.size()) ? devices[static_cast<size_t>(i)]->script.description.c_str()
                                                               : "";
    }
};

} // namespace scripted3d

// The interface of the id, loaded for the object's life with the devices
// given; 3D by default.
template <TIdAPI Id = kApiDirectX>
class CScriptedInterface {
public:
    using Plugin = scripted3d::Plugin<Id>;

    explicit CScriptedInterface(const std::vector<scripted3d::DeviceScript>& devices = {scripted3d::DeviceScript()},
                                bool threeD = true)
    {
        for (const scripted3d::DeviceScript& d : devices)
            Plugin::devices.push_back(std::make_unique<scripted3d::Device>(d));
        plat::RegisterInProcessLibrary(NombresDLL[Id],
                                       {{"CrearDevice", reinterpret_cast<void*>(&Plugin::Create)},
                                        {"NumeroDispositivos", reinterpret_cast<void*>(&Plugin::Count)},
                                        {"DestruirDevice", reinterpret_cast<void*>(&Plugin::Destroy)},
                                        {"DescripcionDispositivo", reinterpret_cast<void*>(&Plugin::Describe)}});
        api = new CPxl_API;
        if (api->Load(NombresDLL[Id], threeD))
            CPxlMainWindow::m_lstAPIs.Add(api);
        else {
            delete api;
            api = nullptr;
        }
    }
    ~CScriptedInterface()
    {
        CLista<CPxl_API*>& list = CPxlMainWindow::m_lstAPIs;
        for (int i = 0; i < list.count; ++i) {
            if (list.items[i] != api)
                continue;
            for (int j = i; j + 1 < list.count; ++j)
                list.items[j] = list.items[j + 1];
            list.SetSize(list.count - 1);
            break;
        }
        delete api;
        plat::UnregisterInProcessLibrary(NombresDLL[Id]);
        Plugin::devices.clear();
    }
    CScriptedInterface(const CScriptedInterface&) = delete;
    CScriptedInterface& operator=(const CScriptedInterface&) = delete;

    bool Loaded() const { return api != nullptr; }

    CPxl_API* api = nullptr;
};
