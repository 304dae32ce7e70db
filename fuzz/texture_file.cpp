// Picture files of arbitrary bytes made into shared 3D textures, then
// selected and rebuilt as the 3D engine does: alpha from the colour key and
// from the picture itself, flat colours under it, squares and mipmaps. The
// first byte picks the picture kind and the device's formats.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/TempInput.h"
#include "platform/rastrel/Rastrel.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/engine3d/Texture3D.h"
#include "pxlkit/gui/MemoryDevice.h"

namespace rs = plat::rastrel;

namespace {

const TPixelDesc kFormats[] = {
    {16, 0xF800, 0x07E0, 0x001F, 0},      {16, 0x7C00, 0x03E0, 0x001F, 0x8000},
    {16, 0x0F00, 0x00F0, 0x000F, 0xF000}, {32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000},
    {8, 0, 0, 0, 0},
};

// The picture's size as its reader sees it; false for what it refuses.
bool Size(bool gif, const std::vector<uint8_t>& file, int& w, int& h) {
    TSurfDesc info;
    if (gif) {
        rs::CMvGIF state;
        rs::RAW raw;
        if (!rs::LoadInfoGIF(info, file.data(), file.size(), state, raw)) return false;
    } else if (!rs::LoadInfoBMP(info, file.data(), file.size())) {
        return false;
    }
    w = info.width;
    h = info.height;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static const bool started = (CPxlFile::InitFiles(), true);
    (void)started;
    const uint8_t pick = data[0];
    const bool gif = pick & 1;
    const std::vector<uint8_t> file(data + 1, data + size);
    int w = 0, h = 0;
    // Large pictures only cost time: the readers bound what they decode.
    if (Size(gif, file, w, h) && static_cast<int64_t>(w) * h > (1 << 16)) return 0;
    const std::string path = WriteFuzzInput(gif ? "input.gif" : "input.bmp", file.data(), file.size());
    if (path.empty()) return 0;

    CMemoryDevice device;
    gDeviceActual = &device;
    for (int i = 0; i < 5; ++i)
        if (pick & (2 << i)) device.textureFormats.Add(kFormats[i]);
    if (CPxl3DTexture* t = pxlTextureList.GetTexture("FUZZ", path.c_str(), (pick & 0x40) ? 0u : kNoColorKey)) {
        t->SetTextureConversionStyle(pick & 0x80);
        t->SetTo();
        CPxl3DTexture* same = pxlTextureList.GetTexture("fuzz", path.c_str(), 0);
        if (same && same->Width() <= 512 && same->Height() <= 512) {
            same->AjustarACuadrado(pick & 0x40);
            same->ForzeMipmapLevels(TNumeroMipmap{2});
        }
        CPxl3DTexture alpha("alpha");
        if (alpha.Create(t->Width(), t->Height(), kDepth8, 0, kNoColorKey, nullptr, TUsoTextura{}))
            t->SetAlphaChannel(alpha, pick & 0x20);
        t->ConvertToAlpha(*t, pick & 0x10);
        t->ConvertToAlpha(CColor(1, 2, 3), pick & 0x08);
        t->ColorKeyToAlphaChannel();
        t->ComparaColorMedio(alpha, 4);
        pxlTextureList.ReleaseTexture("FUZZ");
        pxlTextureList.ReleaseTexture("FUZZ");
    }
    pxlTextureList.RemoveAll();
    gDeviceActual = nullptr;
    return 0;
}
