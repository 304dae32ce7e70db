// Feeds arbitrary bytes to the TrueType reader, then scan-converts what it
// accepted into a small mask and asks the font's own character map.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "pxlkit/graphics2d/TrueTypeFont.h"
#include "pxlkit/graphics2d/TrueTypeRaster.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> file(data, data + size);
    CTTFuente font;
    if (!CargaFuenteData(file.data(), file.size(), &font)) return 0;
    std::vector<uint8_t> mask(48 * 48);
    TrueTypeFontRaster raster;
    raster.InitRasterizer(mask.data(), 48, 48, 48);
    for (int i = 0; i < font.glyphs.count && i < 8; ++i) {
        raster.Render_Glyph(font.glyphs.items[i], CPunto(24, 24), 40 / 256.0f, i * 0.5f);
        TrueTypeFontRaster::Smooth(mask.data(), 48, 48, 48);
    }
    for (int code : {0, 65, 255}) font.reader.ProcessCharacter(code);
    return 0;
}
