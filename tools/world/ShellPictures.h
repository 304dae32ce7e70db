#pragma once
// The pictures of the game program's shell: the splash, the progress
// window's two backgrounds and the message box's background and buttons.
// Plain shapes in the sizes the windows lay their texts on.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "pxlkit/core/BinaryFile.h"
#include "tools/world/PictureFiles.h"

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
    {"Graficos\\VentanaMensajes\\ventana_personajes_fondo.jpg", 480, 240, 0x302018, 0x705040, true},
    {"Graficos\\Botones\\General\\bot_off.bmp", 64, 22, 0x404850, 0x202428, false},
    {"Graficos\\Botones\\General\\bot_on.bmp", 64, 22, 0x6070A0, 0x304060, false},
};
// The buttons' alpha masks: opaque inside a one-pixel soft edge.
inline constexpr const char* kShellMasks[] = {
    "Graficos\\Botones\\General\\bot_off_alpha.bmp",
    "Graficos\\Botones\\General\\bot_on_alpha.bmp",
};
inline constexpr int kShellMaskWidth = 64;
inline constexpr int kShellMaskHeight = 22;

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
    std::vector<uint32_t> greys;
    for (uint32_t i = 0; i < 256; ++i)
        greys.push_back(i * 0x010101u);
    std::vector<uint32_t> mask;
    for (int y = 0; y < kShellMaskHeight; ++y)
        for (int x = 0; x < kShellMaskWidth; ++x) {
            const bool edge = x == 0 || y == 0 || x == kShellMaskWidth - 1 || y == kShellMaskHeight - 1;
            mask.push_back(edge ? 128u : 255u);
        }
    for (const char* name : kShellMasks)
        ok = WriteShellFile(name, pic::Bmp(kShellMaskWidth, kShellMaskHeight, 8, mask, greys)) && ok;
    return ok;
}

} // namespace world
