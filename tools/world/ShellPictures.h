#pragma once
// The pictures of the game program's shell: the splash, the progress
// window's two backgrounds and the message box's background and buttons.
// Plain shapes in the sizes the windows lay their texts on, but for the
// message box's scene beside its text (tools/world/MessageBoxPictures.h).
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "tools/world/GameArt.h"
#include "pxlkit/core/BinaryFile.h"
#include "tools/world/PictureFiles.h"
#include "tools/world/MessageBoxPictures.h"

namespace world {

struct ShellPicture {
    const char* name;
    int width, height;
    uint32_t top, bottom;  // colours of the vertical gradient
    bool jpeg;
};

inline constexpr ShellPicture kShellPictures[] = {
    {"graficos\\Demo\\valdoria_demo.jpg", 800, 600, 0x103060, 0x60A0E0, true},
    {"graficos\\Ventana_Analisis\\ventana_analisis.jpg", 320, 180, 0x202830, 0x405060, true},
    {"graficos\\Ventana_Analisis\\ventana_analisis_emparejamientos.jpg", 330, 230, 0x202830, 0x405060, true},
};

// The shared button faces (message boxes, the options' OK, the screens'
// 95 x 34 buttons): a rounded plate at rest and lit, with their masks.
struct ShellButton {
    const char* picture;
    const char* mask;
    bool lit;
};
inline constexpr ShellButton kShellButtons[] = {
    {"Graficos\\Botones\\General\\bot_off.bmp", "Graficos\\Botones\\General\\bot_off_alpha.bmp", false},
    {"Graficos\\Botones\\General\\bot_on.bmp", "Graficos\\Botones\\General\\bot_on_alpha.bmp", true},
};
inline constexpr int kShellMaskWidth = 95;
inline constexpr int kShellMaskHeight = 34;

inline bool WriteShellFile(const char* name, const pic::Bytes& bytes)
{
    CMvWriteBinaryFile file;
    if (!file.OpenEx(name, kMvDefaultWrite))
        return false;
    const bool written = file.Write(bytes.data(), bytes.size()) == bytes.size();
    file.Close();
    return written;
}

inline bool WriteShellPictures()
{
    bool ok = true;
    for (const char* folder : {"save", "graficos", "graficos\\Demo", "graficos\\Ventana_Analisis",
                               "Graficos\\VentanaMensajes", "Graficos\\Botones", "Graficos\\Botones\\General"})
        if (!plat::DirectoryExists(folder) && !plat::CreateDirectory(folder))
            ok = false;
    for (const ShellPicture& p : kShellPictures) {
        std::vector<uint32_t> pixels;
        pixels.reserve(static_cast<size_t>(p.width * p.height));
        for (int y = 0; y < p.height; ++y) {
            uint32_t c = 0;
            for (int shift = 0; shift < 24; shift += 8) {
                const int a = static_cast<int>(p.top >> shift & 0xFF), b = static_cast<int>(p.bottom >> shift & 0xFF);
                c |= static_cast<uint32_t>(a + (b - a) * y / (p.height - 1)) << shift;
            }
            for (int x = 0; x < p.width; ++x) {
                const bool border = x < 2 || y < 2 || x >= p.width - 2 || y >= p.height - 2;
                pixels.push_back(border ? 0xE0E0E0 : c);
            }
        }
        ok = WriteShellFile(p.name, p.jpeg ? pic::Jpeg(p.width, p.height, pixels)
                                           : pic::Bmp(p.width, p.height, 24, pixels)) && ok;
    }
    const frame::Picture box = messagebox::Background();
    ok = WriteShellFile(kMessageBoxBackground, pic::Jpeg(box.width, box.height, box.pixels)) && ok;
    std::vector<uint32_t> greys;
    for (uint32_t i = 0; i < 256; ++i)
        greys.push_back(i * 0x010101u);
    // The mask follows the plate's rounded corners (art::Button's radius).
    const int w = kShellMaskWidth, h = kShellMaskHeight, r = std::clamp(h / 4, 1, 8);
    std::vector<uint32_t> mask;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int cx = std::clamp(x, r, w - 1 - r), cy = std::clamp(y, r, h - 1 - r);
            const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            mask.push_back(d2 > r * r ? 0u : d2 > (r - 1) * (r - 1) ? 128u : 255u);
        }
    for (const ShellButton& b : kShellButtons) {
        frame::Picture face(w, h, 0);
        art::Button(face, {0, 0, w, h}, "", b.lit);
        ok = WriteShellFile(b.picture, pic::Bmp(w, h, 24, face.pixels)) && ok;
        ok = WriteShellFile(b.mask, pic::Bmp(w, h, 8, mask, greys)) && ok;
    }
    return ok;
}

} // namespace world
