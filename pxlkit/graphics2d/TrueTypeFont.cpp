/*
 * Parses a TrueType font held in memory into outline glyphs scaled to a common size, and builds a
 * table from character codes to glyph numbers. The directory walk comes first: it notes where the
 * tables lie and reads the glyph count, units per em and location format. LoadGlyphs then lends
 * the reader a location array, has it filled, extracts the glyphs by number and fills the
 * character table. Reads go through a shared cursor, and a read past the end sets a sticky bad_
 * flag and returns zero, so callers test the flag after a group of reads. A font found bad while
 * loading ends up with no glyphs.
 */
#include "pxlkit/graphics2d/TrueTypeFont.h"

#include <array>
#include <cstring>

namespace {

// Packs four letters with the first in the top byte, the order in which U32 reads a directory tag:
// Tag("loca") is 0x6C6F6361. The array type makes a tag of another length fail to compile.
constexpr uint32_t Tag(const char (&t)[5]) {
    return static_cast<uint32_t>(static_cast<uint8_t>(t[0])) << 24 | static_cast<uint32_t>(static_cast<uint8_t>(t[1])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(t[2])) << 8 | static_cast<uint8_t>(t[3]);
}

// Directory entries after the fortieth are not looked at.
constexpr int kMaxDirectoryEntries = 40;

// Composite component flags.
constexpr uint16_t kArgsAreWords = 0x0001;
constexpr uint16_t kHaveScale = 0x0008;
constexpr uint16_t kMoreComponents = 0x0020;
constexpr uint16_t kHaveXYScale = 0x0040;
constexpr uint16_t kHaveTwoByTwo = 0x0080;
constexpr uint16_t kHaveInstructions = 0x0100;

// The library's fixed character table: rows of {match code, glyph number}.
// Codes 33-253 are looked up from the last row down and the first match wins,
// so of the two rows for 218 the later one counts; row 0 is the fallback.
struct CharRow {
    uint8_t code;
    uint8_t glyph;
};
constexpr int kCharRows = 176;
// Rows 1 to 94 hold codes 33 to 126 (65 gives glyph 36), rows 95 to 111 the special codes, and the
// rest stay filler. Since the search runs upwards from the last row, code 218 gives 126, not 212.
constexpr std::array<CharRow, kCharRows> kCharTable = [] {
    std::array<CharRow, kCharRows> rows{};
    for (auto& r : rows) r = {255, 0};  // 255 is never searched
    rows[0] = {0, 0};
    int n = 1;
    for (int c = 33; c <= 126; ++c) rows[n++] = {static_cast<uint8_t>(c), static_cast<uint8_t>(c - 29)};
    constexpr CharRow kSpecial[] = {{130, 100}, {141, 111}, {171, 141}, {192, 162}, {193, 201}, {201, 101},
                                    {205, 204}, {209, 102}, {211, 208}, {218, 212}, {218, 126}, {220, 104},
                                    {225, 105}, {233, 112}, {237, 116}, {243, 121}, {252, 222}};
    for (const CharRow& r : kSpecial) rows[n++] = r;
    return rows;
}();

} // namespace

// Inicialize must come first, because ProcessFontFile sets offsets and counts just for the tables
// it finds and leaves the others as they were.
TrueTypeFont::TrueTypeFont(const char* file) {
    Inicialize();
    ProcessFontFile(file);
}

TrueTypeFont::~TrueTypeFont() {
    FreeFontInfo();
    file_.Close();
}

void TrueTypeFont::Inicialize() {
    numGlyphs_ = 0;
    // A non-zero default, so that Normalise has a valid divisor until a head table supplies the
    // real one.
    unitsPerEm_ = 16384;
    indexToLocFormat_ = 0;
    locations_ = nullptr;
    locaOffset_ = cmapOffset_ = glyfOffset_ = 0;
    ascender_ = descender_ = 0;
    std::memset(charTable_, 0, sizeof charTable_);
    glyphList_.clear();
    format6First_ = 0;
    format6Count_ = 0;
    bad_ = false;
}

void TrueTypeFont::OpenFontFile(const char* file) {
    std::strncpy(fileName_, file ? file : "", sizeof fileName_ - 1);
    file_.Open(fileName_);
    data_ = file_.data;
    // A negative length becomes 0 here; converted directly to size_t it would turn into a huge
    // limit and defeat the bounds checks.
    length_ = file_.length > 0 ? static_cast<size_t>(file_.length) : 0;
    cursor_ = 0;
}

void TrueTypeFont::FreeFontInfo() { glyphList_.clear(); }

// ---- checked reading -------------------------------------------------------

uint8_t TrueTypeFont::U8() {
    // Past the end the reader yields 0 and leaves the cursor in place, so a loop that depends on
    // input must also test bad_ to stop early.
    if (cursor_ >= length_) {
        bad_ = true;
        return 0;
    }
    return data_[cursor_++];
}

uint16_t TrueTypeFont::U16() {
    // The length is tested first because length_ - 2 would wrap for a file of 0 or 1 bytes.
    if (length_ < 2 || cursor_ > length_ - 2) {
        bad_ = true;
        cursor_ = length_;
        return 0;
    }
    const uint16_t v = static_cast<uint16_t>(data_[cursor_] << 8 | data_[cursor_ + 1]);
    cursor_ += 2;
    return v;
}

uint32_t TrueTypeFont::U32() {
    // Read in a statement of its own: the two operands of | may be evaluated in either order,
    // which could swap the halves.
    const uint32_t hi = U16();
    return hi << 16 | U16();
}

void TrueTypeFont::Skip(uint32_t n) {
    // Compares with the bytes left rather than adding n to the cursor, which could overflow. This
    // relies on the cursor never exceeding length_, which Seek ensures by clamping.
    if (n > length_ - cursor_) {
        bad_ = true;
        cursor_ = length_;
        return;
    }
    cursor_ += n;
}

// A position past the end is not an error in itself; the cursor stops at length_ and the next read
// sets bad_.
void TrueTypeFont::Seek(size_t position) { cursor_ = position < length_ ? position : length_; }

// Scales font units so that one em becomes 32767, truncating toward zero. With 2048 units per em,
// 1024 gives 16383.5 and so 16383.
int32_t TrueTypeFont::Normalise(int32_t v) const {
    return static_cast<int32_t>(static_cast<double>(v) / unitsPerEm_ * 32767.0);
}

// Records the glyph in the reader's list and hands the same pointer back; null passes through
// unlisted.
glyphst* TrueTypeFont::Keep(glyphst* glyph) {
    if (glyph) glyphList_.emplace_back(glyph);
    return glyph;
}

// ---- tables ------------------------------------------------------------------

void TrueTypeFont::ProcessFontFile(const char* file) {
    OpenFontFile(file);
    ProcessFontData(data_, length_);
}

void TrueTypeFont::ProcessFontData(const uint8_t* data, size_t length) {
    data_ = data;
    length_ = data ? length : 0;
    cursor_ = 0;
    Skip(4);
    const uint16_t numTables = U16();
    // The directory starts after the 12-byte header; the fields between the table count and the
    // first entry are not needed.
    Seek(12);
    for (int i = 0; i < kMaxDirectoryEntries && i < numTables && !bad_; ++i) {
        sfnt_DirectoryEntry entry;
        entry.tag = U32();
        entry.checkSum = U32();
        entry.offset = U32();
        entry.length = U32();
        if (bad_) break;
        const bool known = entry.tag == Tag("loca") || entry.tag == Tag("glyf") || entry.tag == Tag("cmap") ||
                           entry.tag == Tag("maxp") || entry.tag == Tag("head") || entry.tag == Tag("hhea");
        // Later code subtracts these offsets from length_, so they must lie inside the data.
        // Tables that are not used may have any offset.
        if (known && entry.offset >= length_) {
            bad_ = true;
            break;
        }
        // For loca, glyf and cmap just the offset is noted. Reading loca needs the glyph count
        // from maxp and the format from head, which may come later in the directory.
        if (entry.tag == Tag("loca")) locaOffset_ = entry.offset;
        else if (entry.tag == Tag("glyf")) glyfOffset_ = entry.offset;
        else if (entry.tag == Tag("cmap")) cmapOffset_ = entry.offset;
        else if (entry.tag == Tag("maxp")) ProcessMaxpTable(entry);
        else if (entry.tag == Tag("head")) ProcessHeadTable(entry);
        else if (entry.tag == Tag("hhea")) ProcessHorHeadTable(entry);
    }
}

void TrueTypeFont::ProcessMaxpTable(const sfnt_DirectoryEntry& entry) {
    // The directory loop goes on reading from the cursor, so the table handlers must put it back.
    const size_t saved = cursor_;
    Seek(entry.offset);
    Skip(4);
    numGlyphs_ = U16();
    cursor_ = saved;
}

void TrueTypeFont::ProcessHeadTable(const sfnt_DirectoryEntry& entry) {
    const size_t saved = cursor_;
    Seek(entry.offset);
    if (length_ - cursor_ < 56) {
        bad_ = true;
    } else {
        // These bytes are read directly, without U16's checks, so the size test above has to cover
        // them: units per em at 18 and the location format at 50.
        const uint8_t* head = data_ + cursor_;
        unitsPerEm_ = static_cast<uint16_t>(head[18] << 8 | head[19]);
        indexToLocFormat_ = static_cast<int16_t>(head[50] << 8 | head[51]);
        if (unitsPerEm_ == 0) bad_ = true;  // every coordinate would divide by it
    }
    cursor_ = saved;
}

void TrueTypeFont::ProcessHorHeadTable(const sfnt_DirectoryEntry& entry) {
    const size_t saved = cursor_;
    Seek(entry.offset);
    Skip(4);
    ascender_ = I16();
    descender_ = I16();
    cursor_ = saved;
}

void TrueTypeFont::ProcessLocaTable() {
    // Does nothing until SetLocations has supplied an array, which needs room for one entry more
    // than the glyph count.
    if (!locations_ || locaOffset_ == 0) return;
    const size_t entrySize = indexToLocFormat_ == 0 ? 2 : 4;
    if (static_cast<size_t>(numGlyphs_) * entrySize > length_ - locaOffset_) {
        bad_ = true;
        return;
    }
    Seek(locaOffset_);
    // One entry more than the glyphs when the table holds it: it tells the
    // last glyph's length.
    const bool withEnd = static_cast<size_t>(numGlyphs_ + 1) * entrySize <= length_ - locaOffset_;
    const int count = numGlyphs_ + (withEnd ? 1 : 0);
    // The short format stores half the byte offset, so a stored 100 means 200; the long format
    // stores the offset itself.
    for (int i = 0; i < count; ++i) locations_[i] = entrySize == 2 ? uint32_t{U16()} * 2 : U32();
    // Without an end entry the last glyph gets an end no accepted location can equal, so
    // ExtractGlyphInfo never takes it for empty.
    if (!withEnd) locations_[numGlyphs_] = 0xFFFFFFFFu;
}

// ---- glyphs ------------------------------------------------------------------

void TrueTypeFont::LeeUnGlyph(glyphst*& out) {
    // The new glyph belongs to the caller, even when reading it fails and bad_ is set.
    out = new glyphst;
    CargaGlyphOutline(out);
}

// Reads one glyph record at the cursor. On damaged data it leaves the glyph partly filled and sets
// bad_, so the caller must check the flag before using it.
void TrueTypeFont::CargaGlyphOutline(glyphst* g) {
    g->numberOfContours = I16();
    g->xMin = Normalise(I16());
    g->yMin = Normalise(I16());
    g->xMax = Normalise(I16());
    g->yMax = Normalise(I16());
    if (bad_) return;

    if (g->numberOfContours > 0) {
        const int contours = g->numberOfContours;
        if (static_cast<size_t>(contours) * 2 > length_ - cursor_) {
            bad_ = true;
            return;
        }
        g->endPoints.resize(static_cast<size_t>(contours));
        for (int i = 0; i < contours; ++i) {
            g->endPoints[i] = U16();
            // Each contour needs a point of its own for the scan converter.
            if (i > 0 && g->endPoints[i] <= g->endPoints[i - 1]) bad_ = true;
        }
        Skip(U16());  // hinting instructions are not executed
        // End points ascend, so the last one is the highest point index: end points 3 and 7 mean 8
        // points. An end point of 65535 would give 65536, too many for numPoints.
        const uint32_t points = uint32_t{g->endPoints[contours - 1]} + 1;
        if (bad_ || points > 0xFFFF) {
            bad_ = true;
            return;
        }
        g->numPoints = static_cast<uint16_t>(points);
        g->flags.assign(points, 0);
        g->x.assign(points, 0);
        g->y.assign(points, 0);
        for (uint32_t i = 0; i < points && !bad_;) {
            const uint8_t flag = U8();
            g->flags[i++] = flag;
            // The repeat bit means the next byte counts further copies: a flag followed by 2
            // covers three points. Copies beyond the last point are dropped.
            if (flag & 0x08) {
                for (int n = U8(); n > 0 && i < points; --n) g->flags[i++] = flag;
            }
        }
        // Coordinates: a running 16-bit sum of deltas, short (byte) or long (word).
        auto readAxis = [&](std::vector<int32_t>& out, uint8_t shortBit, uint8_t sameBit) {
            // The sum stays in font units and is scaled per point, so rounding errors do not build
            // up.
            int16_t sum = 0;
            for (uint32_t i = 0; i < points && !bad_; ++i) {
                const uint8_t flag = g->flags[i];
                // The second bit changes meaning with the first. For a byte delta it gives the
                // sign, so on the x axis 0x12 with byte 5 adds 5 and 0x02 subtracts 5; for a word
                // delta it means unchanged, with nothing stored.
                if (flag & shortBit) {
                    const int d = U8();
                    sum = static_cast<int16_t>((flag & sameBit) ? sum + d : sum - d);
                } else if (!(flag & sameBit)) {
                    sum = static_cast<int16_t>(sum + I16());
                }
                out[i] = Normalise(sum);
            }
        };
        // The x values are stored before the y values, so the order of these two calls matters.
        readAxis(g->x, 0x02, 0x10);
        readAxis(g->y, 0x04, 0x20);
        return;
    }
    if (g->numberOfContours == 0) return;
    if (g->numberOfContours != -1) return;

    // A composite has no points of its own. It keeps the numbers and scaled offsets of its
    // component glyphs, and composite is set once the list has been read.
    g->numberOfContours = 0;
    uint16_t flags = 0;
    do {
        flags = U16();
        const uint16_t glyph = U16();
        int32_t dx, dy;
        if (flags & kArgsAreWords) {
            dx = I16();
            dy = I16();
        } else {
            // The cast keeps the sign of a byte offset: 0xFE becomes -2.
            dx = static_cast<int8_t>(U8());
            dy = static_cast<int8_t>(U8());
        }
        // The transform is 2, 4 or 8 bytes long and has to be stepped over to reach the next
        // component.
        if (flags & kHaveScale) Skip(2);
        else if (flags & kHaveXYScale) Skip(4);
        else if (flags & kHaveTwoByTwo) Skip(8);
        if (flags & kHaveInstructions) Skip(U16());
        if (bad_) return;
        // A component number outside the font is left out, while the remaining components are
        // kept.
        if (glyph < numGlyphs_) {
            g->components.push_back(glyph);
            g->componentX.push_back(Normalise(dx));
            g->componentY.push_back(Normalise(dy));
        }
    } while (flags & kMoreComponents);
    g->componentCount = static_cast<int32_t>(g->components.size());
    g->composite = 1;
}

glyphst* TrueTypeFont::ExtractGlyphInfo(uint16_t glyph, int /*code*/) {
    if (!locations_ || glyph >= numGlyphs_) return nullptr;
    const uint32_t location = locations_[glyph];
    // Locations with the top bit set are refused without marking the font bad.
    if (static_cast<int32_t>(location) < 0) return nullptr;
    if (glyfOffset_ > length_ || location > length_ - glyfOffset_) {
        bad_ = true;
        return nullptr;
    }
    auto* g = new glyphst;
    // No outline data between this location and the next: an empty glyph.
    if (locations_[glyph + 1] == location) return g;
    Seek(size_t{glyfOffset_} + location);
    CargaGlyphOutline(g);
    // One damaged glyph sets bad_, which ends the loop in LoadGlyphs and makes the whole load
    // fail.
    if (bad_) {
        delete g;
        return nullptr;
    }
    return g;
}

// Fills charTable_ from the fixed table, not from the font's cmap; codes with no row get glyph 0.
void TrueTypeFont::DoTableCharacter() {
    for (int code = 33; code <= 253; ++code) {
        uint16_t glyph = kCharTable[0].glyph;
        for (int row = kCharRows - 1; row >= 1; --row) {
            if (kCharTable[row].code == code) {
                glyph = kCharTable[row].glyph;
                break;
            }
        }
        charTable_[code] = glyph;
    }
}

// Looks the code up in the font's own cmap, unlike DoTableCharacter. The result is null while no
// location array is set.
glyphst* TrueTypeFont::ProcessCharacter(int code) {
    const uint16_t glyph = ProcessCharMap(code);
    return Keep(ExtractGlyphInfo(glyph, code));
}

// ---- cmap ----------------------------------------------------------------------

uint16_t TrueTypeFont::ProcessCharMap(int code) {
    if (cmapOffset_ == 0) return 0;
    Seek(size_t{cmapOffset_} + 2);
    const int16_t numTables = I16();
    if (numTables <= 0) return 0;
    uint16_t glyph = 0;
    for (int i = 0; i < numTables && glyph == 0 && !bad_; ++i) {
        // Records are 8 bytes long, with the subtable offset in the last four, counted from the
        // start of the cmap table. The search ends at the first subtable that gives a non-zero
        // glyph.
        const size_t record = size_t{cmapOffset_} + 4 + static_cast<size_t>(i) * 8;
        Seek(record + 4);
        const uint32_t offset = U32();
        if (bad_ || offset > length_ - cmapOffset_) break;
        Seek(size_t{cmapOffset_} + offset);
        const uint16_t format = U16();
        Skip(4);  // length, language
        if (format == 0) glyph = ProcessFormat0Glyph(code);
        else if (format == 6) glyph = ProcessFormat6Glyph(code);
    }
    return bad_ ? 0 : glyph;
}

uint16_t TrueTypeFont::ProcessFormat0Glyph(int code) {
    if (code < 0 || code > 255) return 0;
    // The cursor is just past the 6-byte subtable header, where one byte per code follows.
    Skip(static_cast<uint32_t>(code));
    return U8();
}

uint16_t TrueTypeFont::ProcessFormat6Glyph(int code) {
    format6First_ = U16();
    format6Count_ = I16();
    // A zero or negative count matches no code. With first 32 and count 96, code 65 skips 66 bytes
    // and reads the next word.
    if (code < format6First_ || code >= format6First_ + format6Count_) return 0;
    Skip(static_cast<uint32_t>(code - format6First_) * 2);
    return U16();
}

uint16_t TrueTypeFont::ProcessFormat4Glyph(int code) {
    const uint16_t segCount = U16() / 2;
    Skip(6);  // searchRange, entrySelector, rangeShift
    const size_t ends = cursor_;
    const size_t starts = ends + size_t{segCount} * 2 + 2;  // past the reserved pad word
    const size_t deltas = starts + size_t{segCount} * 2;
    const size_t rangeOffsets = deltas + size_t{segCount} * 2;
    if (segCount == 0 || rangeOffsets + size_t{segCount} * 2 > length_) return 0;
    code &= 0xFF;
    auto at = [&](size_t p) {
        Seek(p);
        return U16();
    };
    for (uint16_t s = 0; s < segCount; ++s) {
        // Segments are sorted by end code, so the first whose end reaches the code is the one that
        // could hold it; a start above the code means a gap.
        if (at(ends + s * 2u) < code) continue;
        const uint16_t start = at(starts + s * 2u);
        if (code < start) return 0;
        const uint16_t delta = at(deltas + s * 2u);
        const size_t rangeAt = rangeOffsets + s * 2u;
        const uint16_t range = at(rangeAt);
        if (range == 0) return static_cast<uint16_t>(delta + code);
        // The range offset is counted in bytes from its own word, hence rangeAt as the base.
        const uint16_t value = at(rangeAt + range + 2u * static_cast<size_t>(code - start));
        if (bad_ || value == 0) return 0;
        return static_cast<uint16_t>(value + delta);
    }
    return 0;
}

// ---- whole font ------------------------------------------------------------------

namespace {

bool LoadGlyphs(CTTFuente* font) {
    TrueTypeFont& reader = font->reader;
    font->glyphs.RemoveAll();
    if (reader.Bad()) return false;
    // The extra slot takes the end entry that ProcessLocaTable writes and ExtractGlyphInfo reads
    // as glyph + 1.
    std::vector<uint32_t> locations(size_t{reader.GlyphCount()} + 1, 0);
    reader.SetLocations(locations.data());
    reader.ProcessLocaTable();
    // An offset of 0 means the table was not found. Such a font still returns true, but with an
    // empty glyph list.
    if (!reader.Bad() && reader.GlyphCount() && reader.LocaOffset() && reader.CmapOffset() && reader.GlyfOffset()) {
        // Sized once: adding thousands of glyphs one at a time moves the list each time.
        font->glyphs.SetSize(reader.GlyphCount());
        // The list index is the glyph number, so a glyph that could not be extracted leaves a null
        // entry instead of shifting the rest.
        for (int g = 0; g < reader.GlyphCount() && !reader.Bad(); ++g)
            font->glyphs.items[g] = reader.Keep(reader.ExtractGlyphInfo(static_cast<uint16_t>(g), 0));
        if (!reader.Bad()) reader.DoTableCharacter();
    }
    // The array is local to this function, so the reader must let go of it before returning.
    reader.SetLocations(nullptr);
    if (!reader.Bad()) return true;
    // A damaged font keeps nothing: no glyph, every character maps to none.
    font->glyphs.RemoveAll();
    // The font's list holds the same pointers as the reader's, so it is emptied first. MarkBad
    // comes last because Inicialize clears the flag.
    reader.FreeFontInfo();
    reader.Inicialize();
    reader.MarkBad();
    return false;
}

} // namespace

bool CargaFuente(const char* path, CTTFuente* font) {
    font->reader.ProcessFontFile(path);
    return LoadGlyphs(font);
}

// The reader stores the data pointer without copying, so the buffer must outlive later lookups
// such as ProcessCharMap.
bool CargaFuenteData(const uint8_t* data, size_t length, CTTFuente* font) {
    font->reader.ProcessFontData(data, length);
    return LoadGlyphs(font);
}
