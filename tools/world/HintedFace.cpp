/*
 * Turns characters of a TrueType font held in memory into bitmaps of one byte a pixel. The
 * constructor starts a FreeType library of its own, sets the interpreter and opens the face; a
 * failure on the way leaves the face null, which the other members test before using it. SetPixels
 * stores the size in the face and Render draws at the size last stored, so the size has to be set
 * first.
 */
#include "tools/world/HintedFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H

namespace world {

namespace {

// The instructions' interpreter named, not left to the environment's
// FREETYPE_PROPERTIES: the same world on every machine. Version 40 fits
// both ways for one bit a pixel, and down only for the light target.
FT_Error UseInterpreter40(FT_Library library)
{
    // The setting belongs to one library instance, so each new FT_Library needs this call before
    // it loads glyphs.
    FT_UInt interpreter = TT_INTERPRETER_VERSION_40;
    return FT_Property_Set(library, "truetype", "interpreter-version", &interpreter);
}

} // namespace

std::string HintedFace::InterpreterProblem()
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return "FreeType does not start";
    // The error is kept while the version is read, so that the library can be released once, ahead
    // of both returns.
    const FT_Error error = UseInterpreter40(library);
    FT_Int major = 0, minor = 0, patch = 0;
    FT_Library_Version(library, &major, &minor, &patch);
    FT_Done_FreeType(library);
    if (error == 0)
        return "";
    return "FreeType " + std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch) +
           " cannot set its TrueType interpreter to version 40 (error " + std::to_string(error) +
           "): its glyphs, and the names fitted to them, would not be the world's";
}

struct HintedFace::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::vector<uint8_t> bytes;  // FreeType reads the face from them while it lives
};

HintedFace::HintedFace(const std::vector<uint8_t>& ttf) : m_impl(std::make_unique<Impl>())
{
    m_impl->bytes = ttf;
    if (m_impl->bytes.empty() || FT_Init_FreeType(&m_impl->library) != 0) {
        // Null tells the destructor that there is no library to release.
        m_impl->library = nullptr;
        return;
    }
    // Without the interpreter the glyphs would be another hinter's: no face.
    if (UseInterpreter40(m_impl->library) != 0)
        return;
    if (FT_New_Memory_Face(m_impl->library, m_impl->bytes.data(), static_cast<FT_Long>(m_impl->bytes.size()), 0,
                           &m_impl->face) != 0 ||
        !FT_IS_SCALABLE(m_impl->face))
        m_impl->face = nullptr;
}

HintedFace::~HintedFace()
{
    // The face goes before its library, since FT_Done_FreeType destroys the faces still open in
    // it. The font's bytes outlive both, as m_impl is freed after this body.
    if (m_impl->face)
        FT_Done_Face(m_impl->face);
    if (m_impl->library)
        FT_Done_FreeType(m_impl->library);
}

bool HintedFace::Loaded() const { return m_impl->face != nullptr; }
int HintedFace::UnitsPerEm() const { return m_impl->face ? m_impl->face->units_per_EM : 0; }
int HintedFace::Ascender() const { return m_impl->face ? m_impl->face->ascender : 0; }
int HintedFace::Descender() const { return m_impl->face ? m_impl->face->descender : 0; }

bool HintedFace::SetPixels(int across, int down)
{
    // Zero is refused here because FreeType would take it to mean the same size as the other
    // direction; a negative number would turn into a huge unsigned one.
    return m_impl->face && across > 0 && down > 0 &&
           FT_Set_Pixel_Sizes(m_impl->face, static_cast<FT_UInt>(across), static_cast<FT_UInt>(down)) == 0;
}

HintedFace::Glyph HintedFace::Render(int code, bool fitAcross) const
{
    Glyph out;
    FT_Face face = m_impl->face;
    if (!face)
        return out;
    const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(code));
    // The font's own instructions, fitted for one bit a pixel; never the
    // auto-hinter, whose shapes differ.
    const FT_Int32 target = fitAcross ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_LIGHT;
    // Index 0 is the font's missing-glyph shape, reported as not found rather than drawn.
    if (index == 0 || FT_Load_Glyph(face, index, target | FT_LOAD_NO_AUTOHINT) != 0)
        return out;
    out.found = true;
    FT_GlyphSlot slot = face->glyph;
    // Metrics come in 64ths of a pixel and are rounded up: 384 gives 6, 385 gives 7.
    out.boxWidth = static_cast<int>((slot->metrics.width + 63) / 64);
    out.outline = slot->format == FT_GLYPH_FORMAT_OUTLINE && slot->outline.n_contours > 0;
    if (!out.outline || FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0)
        return out;
    const FT_Bitmap& bitmap = slot->bitmap;
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.width = static_cast<int>(bitmap.width);
    out.rows = static_cast<int>(bitmap.rows);
    out.ink.assign(static_cast<size_t>(out.width * out.rows), 0);
    for (int y = 0; y < out.rows; ++y) {
        // Rows are stepped by pitch, in bytes, as a row may be padded beyond its pixels. The
        // leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by 5.
        const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < out.width; ++x)
            out.ink[static_cast<size_t>(y * out.width + x)] = (row[x / 8] >> (7 - x % 8)) & 1;
    }
    return out;
}

} // namespace world
