#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "pxlkit/core/Lista.h"
#include "pxlkit/core/PxlFile.h"

// One glyph outline in normalised units (one em = 32767).
struct glyphst {
    int16_t numberOfContours = 0;  // 0 for an empty glyph and for a composite once read
    // Normalised values of glyphs wider or taller than one em pass 32767:
    // they are kept whole so that such a glyph does not fold onto itself.
    int32_t xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    uint16_t numPoints = 0;
    std::vector<uint16_t> endPoints;  // index of the last point of each contour
    std::vector<uint8_t> flags;       // bit 0: on the curve
    std::vector<int32_t> x, y;
    // Composite glyphs: component glyph numbers and their offsets.
    std::vector<uint16_t> components;
    std::vector<int32_t> componentY, componentX;
    int32_t componentCount = 0;
    uint8_t composite = 0;
};

// One entry of the table directory; only the tag and the offset are used.
struct sfnt_DirectoryEntry {
    uint32_t tag = 0;
    uint32_t checkSum = 0;
    uint32_t offset = 0;
    uint32_t length = 0;
};

// The library's own reader of TrueType outlines. Every read is checked against
// the file: a font whose tables, counts or glyphs do not fit is refused (it is
// left with no glyphs and `Bad` answers true).
class TrueTypeFont {
public:
    TrueTypeFont() { Inicialize(); }
    explicit TrueTypeFont(const char* file);
    ~TrueTypeFont();
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;

    void Inicialize();
    // Throws CPxlException -65535 with the name when the file is found nowhere.
    void OpenFontFile(const char* file);
    void FreeFontInfo();
    void ProcessFontFile(const char* file);
    // The same walk over bytes the caller keeps alive (tests, fuzzing).
    void ProcessFontData(const uint8_t* data, size_t length);

    void ProcessMaxpTable(const sfnt_DirectoryEntry& entry);
    void ProcessHeadTable(const sfnt_DirectoryEntry& entry);
    void ProcessHorHeadTable(const sfnt_DirectoryEntry& entry);
    void ProcessLocaTable();
    void LeeUnGlyph(glyphst*& out);
    void CargaGlyphOutline(glyphst* glyph);
    // The glyph record at the glyph's location (not yet in the glyph list), or
    // null when the location is marked missing or the glyph is bad.
    glyphst* ExtractGlyphInfo(uint16_t glyph, int code);
    uint16_t GetIndex(int code) const { return (code >= 0 && code < 256) ? charTable_[code] : 0; }
    void DoTableCharacter();
    glyphst* ProcessCharacter(int code);
    uint16_t ProcessCharMap(int code);
    uint16_t ProcessFormat0Glyph(int code);
    uint16_t ProcessFormat4Glyph(int code);
    uint16_t ProcessFormat6Glyph(int code);

    // A value in font units in normalised units.
    int32_t Normalise(int32_t v) const;
    // Links a record into the list of records the reader owns.
    glyphst* Keep(glyphst* glyph);

    uint16_t GlyphCount() const { return numGlyphs_; }
    uint16_t UnitsPerEm() const { return unitsPerEm_; }
    int16_t LocationFormat() const { return indexToLocFormat_; }
    int16_t Ascender() const { return ascender_; }
    int16_t Descender() const { return descender_; }
    uint32_t LocaOffset() const { return locaOffset_; }
    uint32_t CmapOffset() const { return cmapOffset_; }
    uint32_t GlyfOffset() const { return glyfOffset_; }
    // Location i of the array that CargaFuente fills while it runs.
    uint32_t Location(int i) const { return locations_[static_cast<size_t>(i)]; }
    void SetLocations(uint32_t* locations) { locations_ = locations; }
    bool Bad() const { return bad_; }
    void MarkBad() { bad_ = true; }

private:
    // Big-endian reads at the cursor; past the end they answer 0 and mark the font bad.
    uint8_t U8();
    uint16_t U16();
    int16_t I16() { return static_cast<int16_t>(U16()); }
    uint32_t U32();
    void Skip(uint32_t n);
    // Absolute seek, clamped into the file.
    void Seek(size_t position);

    CPxlFile file_;
    char fileName_[256] = {};
    const uint8_t* data_ = nullptr;
    size_t length_ = 0;
    size_t cursor_ = 0;
    bool bad_ = false;

    uint16_t numGlyphs_ = 0;
    uint16_t unitsPerEm_ = 16384;
    int16_t indexToLocFormat_ = 0;
    uint32_t* locations_ = nullptr;
    uint32_t locaOffset_ = 0, cmapOffset_ = 0, glyfOffset_ = 0;
    int16_t ascender_ = 0, descender_ = 0;
    uint16_t charTable_[256] = {};
    std::vector<std::unique_ptr<glyphst>> glyphList_;
    uint16_t format6First_ = 0;
    int16_t format6Count_ = 0;
};

// The loaded TrueType font of a font record: the glyph table, indexed by glyph
// number (null for a glyph marked missing), and the reader that owns the glyphs.
class CTTFuente {
public:
    CTTFuente() = default;
    ~CTTFuente() { glyphs.RemoveAll(); }
    CTTFuente(const CTTFuente&) = delete;
    CTTFuente& operator=(const CTTFuente&) = delete;

    CLista<glyphst*> glyphs;
    TrueTypeFont reader;
};

// Loads a whole font. False when the font was refused as damaged: it then has
// no glyphs and every character draws nothing.
bool CargaFuente(const char* path, CTTFuente* font);
// The same over bytes in memory that outlive the font.
bool CargaFuenteData(const uint8_t* data, size_t length, CTTFuente* font);
