// Feeds arbitrary bytes to the match display settings reader and writes back
// what it accepted. The device plug-in is registered as the main window's
// interface, so that the stored interface id reaches the mode checks.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/Device3D.h"
#include "manager/app/program/MatchDisplaySettings.h"
#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/gui/MainWindow.h"

namespace {

void RegisterInterface() {
    static const bool registered = [] {
        static CPxl_API api;
        FuzzDevice3D();
        if (api.Load("blitvane.dll", true)) CPxlMainWindow::m_lstAPIs.Add(&api);
        return true;
    }();
    (void)registered;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RegisterInterface();
    std::vector<uint8_t> file(data, data + size);
    CMvReadBinaryFile reader(file.data(), static_cast<uint32_t>(file.size()));
    CMatchDisplaySettings settings;
    if (!settings.Read(reader)) return 0;
    CMvWriteBinaryFile writer;
    if (writer.OpenEx("", kMvTemporary)) {
        settings.Write(writer);
        writer.Close();
    }
    return 0;
}
