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
// 95 x 34 buttons): a rounded plate at rest and lit, with their masks. The
// plate leaves a clear margin in the box, so that buttons laid 21 or 22
// pixels apart (the staff dialogs' SIGN and SACK) stand one under another
// and the row beside each, from 86 across the box, stays clear of it.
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
// The plate in the box: 76 x 20, centred.
inline constexpr int kShellPlateLeft = 9, kShellPlateTop = 7, kShellPlateRight = 85, kShellPlateBottom = 27;
// Most screens write white captions on these faces, the match report and
// the boxes light-blue ones, the save slots' list yellow ones in a small
// font: plain deep tones (each one a 16-bit screen shows as it is) of a
// luminance near 0.108 give the light blue and the yellow 4.5:1, which
// wants 0.117 at most, steel blue at rest and amber lit. A black caption
// takes the line-up's faces.
inline constexpr art::Style kShellButtonRest{0x316183, 0x316183, art::Texture::Plain, 0xFFFFFF};
inline constexpr art::Style kShellButtonLit{0x944808, 0x944808, art::Texture::Plain, 0xFFFFFF};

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
    const int w = kShellMaskWidth, h = kShellMaskHeight;
    const int pw = kShellPlateRight - kShellPlateLeft, ph = kShellPlateBottom - kShellPlateTop;
    const int r = std::clamp(ph / 4, 1, 8);
    std::vector<uint32_t> mask;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int px = x - kShellPlateLeft, py = y - kShellPlateTop;
            if (px < 0 || py < 0 || px >= pw || py >= ph) {
                mask.push_back(0u);
                continue;
            }
            const int cx = std::clamp(px, r, pw - 1 - r), cy = std::clamp(py, r, ph - 1 - r);
            const int d2 = (px - cx) * (px - cx) + (py - cy) * (py - cy);
            mask.push_back(d2 > r * r ? 0u : d2 > (r - 1) * (r - 1) ? 128u : 255u);
        }
    for (const ShellButton& b : kShellButtons) {
        frame::Picture face(w, h, 0);
        art::Button(face, {kShellPlateLeft, kShellPlateTop, kShellPlateRight, kShellPlateBottom}, "",
                    b.lit ? kShellButtonLit : kShellButtonRest);
        ok = WriteShellFile(b.picture, pic::Bmp(w, h, 24, face.pixels)) && ok;
        ok = WriteShellFile(b.mask, pic::Bmp(w, h, 8, mask, greys)) && ok;
    }
    return ok;
}

} // namespace world
