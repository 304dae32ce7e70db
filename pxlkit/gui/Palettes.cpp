/*
 * Loads palettes into the shared gPaleta and brings the colour tables and the screen into line
 * with it. Every loader fills gPaleta first and then calls ContLoadPal, since the later steps work
 * from the loaded palette. Choosing a language also sets the number separators.
 */
#include <string>

#include "pxlkit/core/Str.h"
#include "pxlkit/graphics2d/ColorTables.h"
#include "pxlkit/graphics2d/PxlPaleta.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Device.h"
#include "pxlkit/gui/Window.h"

CPxlSurface CPxlWindow::gfxFdr;
CPxlSurface CPxlWindow::gfxFdrP;

namespace {

// What every palette load ends with: the colour tables follow the palette,
// and the device gets it when asked to.
void ContLoadPal(const char* name, void* table, bool flag, bool toDevice) {
    gPaleta.Create(true);
    CPxlSurface::InitTabs(name, table, flag);
    // The device gets all 256 entries even after a section load; without a device only the tables
    // are rebuilt.
    if (toDevice && gDeviceActual)
        gDeviceActual->SetScreenPalette(0, 256, CPxlPaleta::GetPaleta(), &tabBlend[0][0], &tabBrights[0][0]);
}

} // namespace

void CPxlWindow::LoadPal(const char* name, void* table, bool flag, bool toDevice) {
    // A bare name is expected: "game" becomes dat\game.pal. LoadPalSection takes its file name as
    // given.
    gPaleta.LoadPal((std::string("dat\\") + (name ? name : "") + ".pal").c_str());
    ContLoadPal(name, table, flag, toDevice);
}

void CPxlWindow::LoadPal(const tagPALETTEENTRY* entries, void* table, bool flag, bool toDevice) {
    gPaleta.LoadPal(entries);
    ContLoadPal("", table, flag, toDevice);
}

void CPxlWindow::LoadPalSection(const char* fileName, int first, int count, void* table, bool flag, bool toDevice) {
    gPaleta.LoadPalSection(fileName, first, count);
    ContLoadPal(fileName, table, flag, toDevice);
}

void CPxlWindow::LoadPalSection(const tagPALETTEENTRY* entries, int first, int count, void* table, bool flag,
                                bool toDevice) {
    gPaleta.LoadPalSection(entries, first, count);
    ContLoadPal("", table, flag, toDevice);
}

const tagPALETTEENTRY* CPxlWindow::Palette() { return gPaleta.Entries(); }

void CPxlWindow::SetLanguage(int newLanguage) {
    // Stored without a range check, so code that indexes by language must check it, as
    // LanguageIndex does.
    language = newLanguage;
    switch (newLanguage) {
    case 1: CStrBase::SetSeparators(',', '.'); break;
    case 0:
    case 2:
    case 3:
    case 5: CStrBase::SetSeparators('.', ','); break;
    // The separators then depend on the language set before: 4 after 1 keeps the pair of 1.
    default: break;  // 4 and unknown languages keep them
    }
}
