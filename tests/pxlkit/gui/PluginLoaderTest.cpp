/*
 * Loads device plug-ins through CPxl_API and checks which devices are kept, which one is active
 * and what is destroyed or unloaded. Most tests use a plug-in made of plain functions in this
 * program: a test fills gPlugin, registers the functions under a library name and calls Load,
 * which asks for the number of devices and creates them. The functions log what they do in
 * gPlugin, so the test can compare the counts afterwards. The last test loads the built module
 * instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/SharedLibrary.h"
#include "pxlkit/gui/MemoryDevice.h"
#include "pxlkit/gui/Pxl_API.h"

namespace {

// A plug-in that tests assemble: which devices it offers and which accept Init.
struct FakePlugin {
    // The length of this list is the number of devices on offer; entry i is what Init of device i
    // answers.
    std::vector<bool> initAnswers;
    // May be shorter than initAnswers: a device without an entry has no 3D modes.
    std::vector<bool> with3DModes;
    int created = 0;
    int destroyed = 0;
    // Pointers in order of creation, not owned. Those of destroyed devices dangle, so they may be
    // compared but not followed.
    std::vector<CMemoryDevice*> devices;
};
// Global because the exported functions take no context argument. It has to be reset before each
// test, or counts and answers of an earlier one would carry over.
FakePlugin gPlugin;

// A memory device that can claim 3D modes.
class Device3D : public CMemoryDevice {
public:
    explicit Device3D(bool has3D) {
        // One default entry is enough, since it makes the list of modes non-empty.
        if (has3D) modes3D_.Add(TModeInfo{});
    }
    const CLista<TModeInfo>& GetModes3D() override { return modes3D_; }

private:
    CLista<TModeInfo> modes3D_;
};

extern "C" {
int FakeCount() { return static_cast<int>(gPlugin.initAnswers.size()); }
CDevice* FakeCreate(int i) {
    const bool has3D = i < static_cast<int>(gPlugin.with3DModes.size()) && gPlugin.with3DModes[i];
    auto* d = new Device3D(has3D);
    d->initAnswer = gPlugin.initAnswers[i];
    gPlugin.devices.push_back(d);
    ++gPlugin.created;
    return d;
}
// Takes the address of the pointer so that the caller's copy becomes null. A null device is
// accepted and not counted, which keeps destroyed equal to the devices really deleted.
void FakeDestroy(CDevice** d) {
    if (*d) {
        delete *d;
        ++gPlugin.destroyed;
    }
    *d = nullptr;
}
const char* FakeDescribe(int i) { return i == 0 ? "first" : "other"; }
}

const char* const kName = "testvane.dll";

// Passing false leaves out the description function, which gives a library with a missing export.
void Register(bool withDescribe = true) {
    plat::Exports e = {{"CrearDevice", reinterpret_cast<void*>(&FakeCreate)},
                       {"NumeroDispositivos", reinterpret_cast<void*>(&FakeCount)},
                       {"DestruirDevice", reinterpret_cast<void*>(&FakeDestroy)}};
    if (withDescribe) e.push_back({"DescripcionDispositivo", reinterpret_cast<void*>(&FakeDescribe)});
    plat::RegisterInProcessLibrary(kName, e);
}

class PluginLoader : public testing::Test {
protected:
    void SetUp() override { gPlugin = FakePlugin{}; }
    // Locals of a test body are gone before TearDown runs, so a CPxl_API declared there has let go
    // of the library before its name is removed.
    void TearDown() override { plat::UnregisterInProcessLibrary(kName); }
};

TEST_F(PluginLoader, NoDevicesOrAMissingExportMeansNotLoadedAndUnloaded) {
    Register();
    CPxl_API api;
    // With initAnswers empty the plug-in reports 0 devices, so loading fails before anything is
    // created and the library is let go again.
    EXPECT_FALSE(api.Load(kName, false));
    EXPECT_EQ(plat::InProcessLoadCount(kName), 0);
    EXPECT_EQ(gPlugin.created, 0);

    gPlugin.initAnswers = {true};
    Register(false);
    EXPECT_FALSE(api.Load(kName, false));
    EXPECT_EQ(plat::InProcessLoadCount(kName), 0);
    EXPECT_EQ(api.GetNumDevices(), 0);
    EXPECT_EQ(api.GetDevice(-1), nullptr);
}

TEST_F(PluginLoader, OnlyDevicesThatPassInitAreKeptAndTheFirstIsActive) {
    // All three devices are created, but 0 and 2 fail Init and are destroyed. The middle one is
    // kept and moves to index 0, which is why index 1 gives null.
    gPlugin.initAnswers = {false, true, false};
    Register();
    {
        CPxl_API api;
        ASSERT_TRUE(api.Load(kName, false));
        EXPECT_EQ(api.GetNumDevices(), 1);
        EXPECT_EQ(api.GetActDevice(), 0);
        EXPECT_EQ(api.GetDevice(-1), gPlugin.devices[1]);
        EXPECT_EQ(api.GetDevice(1), nullptr);
        EXPECT_TRUE(api.Valid());
        EXPECT_EQ(gPlugin.created, 3);
        EXPECT_EQ(gPlugin.destroyed, 2);
        EXPECT_EQ(plat::InProcessLoadCount(kName), 1);
        EXPECT_STREQ(api.GetDescDevice(-1), "first");
        EXPECT_EQ(api.GetId(), kApiSoftware);  // not a name of the table
    }
    // Destruction releases and destroys the kept device and unloads.
    EXPECT_EQ(gPlugin.destroyed, 3);
    EXPECT_EQ(plat::InProcessLoadCount(kName), 0);
}

TEST_F(PluginLoader, With3DADeviceWithout3DModesIsReleasedAndDestroyed) {
    // Both devices pass Init, but with 3D asked for, device 0 has no modes and is dropped. Device
    // 1 then takes index 0.
    gPlugin.initAnswers = {true, true};
    gPlugin.with3DModes = {false, true};
    Register();
    CPxl_API api;
    ASSERT_TRUE(api.Load(kName, true));
    EXPECT_EQ(api.GetNumDevices(), 1);
    EXPECT_EQ(api.GetDevice(0), gPlugin.devices[1]);
    EXPECT_TRUE(api.Can3D());
    EXPECT_EQ(gPlugin.destroyed, 1);
}

TEST_F(PluginLoader, ReloadingDestroysWhatWasHeld) {
    gPlugin.initAnswers = {true, true};
    Register();
    CPxl_API api;
    ASSERT_TRUE(api.Load(kName, false));
    // The second load destroys the two devices of the first and creates two new ones. The load
    // count stays at 1, so the earlier hold on the library was given up.
    ASSERT_TRUE(api.Load(kName, false));
    EXPECT_EQ(api.GetNumDevices(), 2);
    EXPECT_EQ(gPlugin.destroyed, 2);
    EXPECT_EQ(plat::InProcessLoadCount(kName), 1);
}

TEST_F(PluginLoader, SwitchingTheActiveDeviceReleasesTheOldAndInitialisesTheNew) {
    gPlugin.initAnswers = {true, true};
    Register();
    CPxl_API api;
    ASSERT_TRUE(api.Load(kName, false));
    // Neither -1 nor the index already active is a switch, so device 0 is not released.
    api.SetActDevice(-1, true);
    api.SetActDevice(0, true);
    EXPECT_EQ(gPlugin.devices[0]->releaseCalls, 0);
    api.SetActDevice(1, true);
    EXPECT_EQ(api.GetActDevice(), 1);
    EXPECT_EQ(gPlugin.devices[0]->releaseCalls, 1);
    // Init ran once during Load and once more on the switch.
    EXPECT_EQ(gPlugin.devices[1]->initCalls, 2);
    // With false the device becomes active without another Init, so its count stays at the one
    // from Load.
    api.SetActDevice(0, false);
    EXPECT_EQ(gPlugin.devices[0]->initCalls, 1);
}

TEST(PluginNames, FileNameGivesTheTableIdIgnoringCase) {
    EXPECT_EQ(CPxl_API::IdAPIFromFileName("BLITVANE.DLL"), kApiSoftwareMMX);
    EXPECT_EQ(CPxl_API::IdAPIFromFileName("glintvane.dll"), kApiOpenGL);
    EXPECT_EQ(CPxl_API::IdAPIFromFileName("other.dll"), kApiSoftware);
    // Both paths share the directory, so the last slash of the one for "x" also marks where the
    // file name starts in the other.
    EXPECT_EQ(plat::ModulePath("BlitVane.DLL").substr(plat::ModulePath("x").rfind('/')), "/blitvane.so");
}

TEST(PluginNames, LongNamesAreCutToTheField) {
    const std::string longName(200, 'a');
    // The plain TEST has no fixture to reset the shared record, so it is done by hand.
    gPlugin = FakePlugin{};
    gPlugin.initAnswers = {true};
    plat::RegisterInProcessLibrary(longName, {{"CrearDevice", reinterpret_cast<void*>(&FakeCreate)},
                                              {"NumeroDispositivos", reinterpret_cast<void*>(&FakeCount)},
                                              {"DestruirDevice", reinterpret_cast<void*>(&FakeDestroy)},
                                              {"DescripcionDispositivo", reinterpret_cast<void*>(&FakeDescribe)}});
    CPxl_API api;
    ASSERT_TRUE(api.Load(longName.c_str(), false));
    // The stored text holds 79 characters of the 200, yet the load has succeeded.
    EXPECT_EQ(std::string(api.GetDescripcion()), std::string(79, 'a'));
    // Here the object would outlive the registration, so it lets go of the library before the name
    // is removed.
    api.Destroy();
    plat::UnregisterInProcessLibrary(longName);
}

// The shipped module is built beside the tests and is found by its system name.
TEST(PluginNames, BuiltModuleLoadsWithItsOneDevice) {
    plat::LibraryHandle module = plat::LoadLibrary("BLITVANE.DLL");
    ASSERT_NE(module, nullptr);
    auto count = reinterpret_cast<NumeroDispositivosFn>(plat::GetProcAddress(module, "NumeroDispositivos"));
    auto destroy = reinterpret_cast<DestruirDeviceFn>(plat::GetProcAddress(module, "DestruirDevice"));
    ASSERT_NE(count, nullptr);
    ASSERT_NE(destroy, nullptr);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(plat::GetProcAddress(module, "NoSuchExport"), nullptr);
    CDevice* none = nullptr;
    // The module's own destroy function must also accept a pointer that is already null.
    destroy(&none);
    EXPECT_EQ(none, nullptr);
    plat::FreeLibrary(module);

    CPxl_API api;
    ASSERT_TRUE(api.Load("blitvane.dll", false));
    ASSERT_EQ(api.GetNumDevices(), 1);
    EXPECT_NE(api.GetDevice(0), nullptr);
    api.Destroy();
    // Without a window there are no 3D modes, so a 3D device is refused.
    EXPECT_FALSE(api.Load("blitvane.dll", true));
}

} // namespace
