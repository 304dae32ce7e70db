// Feeds arbitrary bytes to the hypertext reader as a document from memory,
// then lays it out, asks every position query of every line and paints it
// into a memory surface.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "TempInput.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/HyperControl.h"
#include "pxlkit/gui/MemoryDevice.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "tests/support/BlockFont.h"

namespace {

CMemoryDevice* gDevice = nullptr;

// Runs once: a font in a working folder of our own, the file layer, a device.
bool Setup() {
    std::filesystem::create_directories(FuzzFolder() + "WinFonts");
    std::ofstream(FuzzFolder() + "WinFonts/avenil10.fnt", std::ios::binary) << blockfont::FontFile();
    std::filesystem::current_path(FuzzFolder());
    CPxlFile::InitFiles();
    gDevice = new CMemoryDevice;
    gDeviceActual = gDevice;
    PxlSetDepth(kDepth32);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = Setup();
    (void)ready;
    const std::string document(reinterpret_cast<const char*>(data), size);
    CPxlHyperControl control;
    if (!control.Create(nullptr, CRectangulo(0, 0, 300, 200), "", 0, 0, CColor(0u), CColor(0xFFFFFFu), false, false))
        return 0;
    control.SetHTML(document.c_str(), true, "");
    CHtmlBlock& block = control.Block();
    for (int line = 0; line < block.NLines() && line < 64; ++line) {
        const long first = block.LineFirstPos(line);
        block.XFromPos(first);
        block.PosFromX(line, 40);
        block.PosFromPt(line, CPunto(3, static_cast<int>(block.LineTop(line))), CPunto(20, static_cast<int>(block.LineTop(line)) + 4));
    }
    CPxlDrawContext ctx;
    if (ctx.Create(320, 240, kDepth32, 0, kNoColorKey)) control.PaintWindow(ctx);
    return 0;
}
