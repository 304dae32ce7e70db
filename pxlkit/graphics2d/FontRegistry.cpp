/*
 * Keeps the font and cursor records in two process-wide lists sorted by upper-cased name, and
 * fills font records from their files. A font lookup searches its list, inserts an empty record
 * where the name belongs when there is none, and then runs the loader of the first file type
 * found. Cursor records are listed once from their folder, and their handles are made at the first
 * lookup. PxlFreeFontCursor empties both lists, so no pointer or reference obtained earlier may be
 * used after it.
 */
#include "pxlkit/graphics2d/FontRegistry.h"

#include <cstring>
#include <new>
#include <string>

#include "platform/Cursors.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/GraphicsFiles.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/graphics2d/TrueTypeFont.h"

namespace {

constexpr const char* kFontFolder = "WinFonts\\";
constexpr const char* kCursorFolder = "Cursores\\";
constexpr size_t kNameLength = 31;

// Windows 2.x bitmap font header fields.
constexpr size_t kFntHeader = 118;
constexpr size_t kFntPixHeight = 0x58;
constexpr size_t kFntFirstChar = 0x5F;
constexpr size_t kFntLastChar = 0x60;
constexpr size_t kFntBitsOffset = 0x71;
constexpr size_t kFntType = 0x42;
constexpr uint32_t kFntVersion2 = 0x200;
// dfType's bit for a vector font, which has no glyph bitmaps.
constexpr uint32_t kFntVector = 1;

// Picture fonts without metrics: 7 rows of 32 cells for the codes 32 to 255,
// whose widths follow the picture's last ';'.
constexpr int kPictureRows = 7;
constexpr int kPictureColumns = 32;
constexpr int kPictureCodes = 224;

CLista<CPxlFontInfo*> gFonts;
bool gFontsRequired = false;
std::vector<CPxlCursorInfo> gCursors;

// The cut to 31 characters matches what a record's name field can hold, so the key compares equal
// to the stored name. Two longer names that share their first 31 characters therefore share one
// record.
std::string Upper(const char* name) {
    std::string s(name ? name : "");
    if (s.size() > kNameLength) s.resize(kNameLength);
    for (char& c : s) c = static_cast<char>(plat::CharUpper(static_cast<unsigned char>(c)));
    return s;
}

// The registries' search: the key's position, or where it goes.
template <class NameAt>
int Search(int count, NameAt nameAt, const char* key) {
    // Binary search that ends with mid equal to lo, the insertion point, when the key is absent.
    // For A, C, E and the key D: mid 1 (C) is lower, so lo becomes 2; mid 2 (E) is higher, so hi
    // becomes 1, and 2 is returned. An empty list gives 0. The result can equal count, so callers
    // test the bound and compare the name before they use the entry.
    int lo = 0, hi = count - 1, mid = count / 2;
    while (lo <= hi && hi < count) {
        const int c = plat::CompareText(nameAt(mid), key);
        if (c == 0) break;
        if (c < 0) lo = mid + 1;
        else hi = mid - 1;
        mid = (lo + hi + 1) / 2;
    }
    return mid;
}

std::string FontPath(const char* name, const char* ext) { return std::string(kFontFolder) + name + ext; }

// Reads a little-endian number by starting from its highest byte. There is no bounds check, so the
// caller must know that at + bytes lies within the file.
uint32_t Le(const std::vector<uint8_t>& f, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | f[at + static_cast<size_t>(i)];
    return v;
}

// Metrics file of a picture font: numbers one a line, '/' lines are comments.
std::vector<int> ReadMetrics(const std::vector<uint8_t>& text) {
    std::vector<int> values;
    size_t p = 0;
    const size_t n = text.size();
    auto skipLine = [&] {
        while (p < n && text[p] != '\n') ++p;
        if (p < n) ++p;
    };
    while (p < n) {
        while (p < n && (text[p] == ' ' || text[p] == '\t' || text[p] == '\r' || text[p] == '\n')) ++p;
        if (p < n && text[p] == '/') {
            skipLine();
            continue;
        }
        if (p >= n) break;
        bool negative = false;
        if (text[p] == '-' || text[p] == '+') negative = text[p++] == '-';
        // The first line that starts with neither a number nor '/' ends the reading, and the
        // values gathered before it are kept.
        if (p >= n || text[p] < '0' || text[p] > '9') break;
        long v = 0;
        while (p < n && text[p] >= '0' && text[p] <= '9') v = std::min(v * 10 + (text[p++] - '0'), 1L << 30);
        values.push_back(static_cast<int>(negative ? -v : v));
        // Whatever follows the number on its line is dropped, so "12 wide" yields just 12.
        skipLine();
    }
    return values;
}

} // namespace

// ---- measuring ---------------------------------------------------------------------

plat::SIZE CPxlFontInfo::TextSizeToRC(const char* text) const {
    // Leading breaks add height without ending the scan, because the width is still zero. With
    // height 16, "\nAB" gives the width of AB and 32, and "AB\nCD" gives the same, since the break
    // after AB stops it.
    int width = 0, h = height;
    for (const char* p = text ? text : ""; *p; ++p) {
        if (*p == '\r' || *p == '\n') {
            h += height;
            if (width > 0) break;
            continue;
        }
        width += widths[static_cast<uint8_t>(*p)];
    }
    return plat::SIZE{width, h};
}

// ---- loaders -------------------------------------------------------------------------

void CPxlFontInfo::Load() {
    std::memset(widths, 0, sizeof widths);
    std::memset(offsets, 0, sizeof offsets);
    const std::string path = FontPath(name, ".FNT");
    const std::vector<uint8_t> f = gfxfiles::Read(path.c_str());
    // A file shorter than its header, table or glyph bitmap declares is
    // treated as a missing one.
    // A header that describes no 2.x bitmap font (zeros left by a crash, say:
    // no version, no height) is damaged too, not a font of blank glyphs.
    if (f.size() < kFntHeader) gfxfiles::ThrowDamaged(path.c_str());
    const int first = f[kFntFirstChar], last = f[kFntLastChar];
    const uint32_t rows = Le(f, kFntPixHeight, 2);
    const uint32_t bits = Le(f, kFntBitsOffset, 4);
    // Each character has a four-byte entry, width then offset, directly after the header. Codes 32
    // to 255 make 224 entries, so the table ends at 118 + 896 = 1014.
    const size_t table = kFntHeader + size_t(last - first + 1) * 4;
    if (Le(f, 0, 2) != kFntVersion2 || (Le(f, kFntType, 2) & kFntVector) || rows == 0 || rows > 0xFF || last < first ||
        table > f.size() || bits < table)
        gfxfiles::ThrowDamaged(path.c_str());
    FONTINFO header;
    std::memcpy(header.bytes, f.data(), kFntHeader);
    Initialize(header);
    // Widths and offsets are collected aside and copied into the record after the bitmap size has
    // been checked, so a file rejected at that point leaves both tables zeroed.
    uint8_t w[256] = {};
    uint16_t o[256] = {};
    uint64_t total = 0;
    for (int c = first; c <= last; ++c) {
        const size_t at = kFntHeader + static_cast<size_t>(c - first) * 4;
        const int16_t width = static_cast<int16_t>(Le(f, at, 2));
        const int16_t offset = static_cast<int16_t>(Le(f, at + 2, 2));
        w[c] = static_cast<uint8_t>(width);
        // The file counts offsets from its own start, while glyphs holds the bitmap alone. With
        // the bitmap at 1014, a file offset of 1024 becomes 10. Keeping the low 16 bits also gives
        // the right result for offsets above 32767, which were read as negative.
        o[c] = static_cast<uint16_t>(offset - static_cast<int32_t>(bits));
        // A glyph row takes whole bytes, so a width of 9 adds 2. The sum times the rows is the
        // bitmap size the table calls for.
        if (width > 0) total += static_cast<uint64_t>((width + 7) / 8);
    }
    const uint64_t bytes = rows * total;
    // The start is tested first, because the subtraction would wrap round if bits were larger than
    // the file.
    if (bits > f.size() || bytes > f.size() - bits) gfxfiles::ThrowDamaged(path.c_str());
    delete[] glyphs;
    glyphs = new uint8_t[bytes ? bytes : 1];
    std::memcpy(glyphs, f.data() + bits, bytes);
    glyphBytes = static_cast<uint32_t>(bytes);
    std::memcpy(widths, w, sizeof widths);
    std::memcpy(offsets, o, sizeof offsets);
    kind = 0;
}

void CPxlFontInfo::LoadBMP() {
    // The old glyph data goes before the picture is opened, so a picture that cannot be created or
    // locked leaves a null pointer and a zero size, which the drawing code tests for.
    delete[] glyphs;
    glyphs = nullptr;
    glyphBytes = 0;
    const std::string gif = FontPath(name, ".gif");
    CPxlSurface picture;
    if (picture.CreateAlpha(gif.c_str(), 0, kNoColorKey) && picture.Lock()) {
        // The size uses the scan width, not the visible width, because rows are copied with their
        // padding; scanWidth is kept so that drawing can step from row to row.
        const uint32_t bytes = static_cast<uint32_t>(picture.ScanWidth()) * static_cast<uint32_t>(picture.Height());
        glyphs = new uint8_t[bytes ? bytes : 1];
        std::memcpy(glyphs, picture.Bytes(), bytes);
        glyphBytes = bytes;
        scanWidth = static_cast<uint32_t>(picture.ScanWidth());
        picture.Unlock();
    }
    std::memset(widths, 0, sizeof widths);
    std::memset(offsets, 0, sizeof offsets);
    const std::string txt = FontPath(name, ".txt");
    if (gfxfiles::Exists(txt.c_str())) {
        const std::vector<int> v = ReadMetrics(gfxfiles::Read(txt.c_str()));
        // The metrics come in a fixed order: cell width, line height, then one width for each code
        // from 32. Values that would go past code 255 are ignored, and codes without a value keep
        // width 0.
        if (v.size() > 0) ascent = static_cast<uint8_t>(v[0]);
        if (v.size() > 1) height = static_cast<uint8_t>(v[1]);
        for (size_t i = 2; i < v.size() && 32 + (i - 2) < 256; ++i) widths[32 + (i - 2)] = static_cast<uint8_t>(v[i]);
    } else {
        // The cell size follows from the fixed grid: a picture 320 wide and 112 high gives cells
        // 10 wide and 16 high.
        height = static_cast<uint8_t>(picture.Height() / kPictureRows);
        ascent = static_cast<uint8_t>(picture.Width() / kPictureColumns);
        const std::vector<uint8_t> f = gfxfiles::Read(gif.c_str());
        // The backward scan leaves semicolon one past the last ';', which is the index of the
        // first width, or at 0 when the file has none, in which case no widths are taken.
        size_t semicolon = f.size();
        while (semicolon > 0 && f[semicolon - 1] != ';') --semicolon;
        // Only the widths the file holds are taken.
        for (size_t i = 0; semicolon > 0 && i < kPictureCodes && semicolon + i < f.size(); ++i)
            widths[32 + i] = f[semicolon + i];
    }
    picture.Destroy();
    kind = 1;
}

void CPxlFontInfo::LoadTTF() {
    auto* font = new (std::nothrow) CTTFuente;
    if (!font) throw CPxlException("", kPxlErrorOutOfMemory);
    delete trueType;
    // The record takes the object before the file is read, so if the loading throws, the object
    // still has an owner that releases it later.
    trueType = font;
    kind = 2;
    // A font that cannot be read is damaged: answered as a missing one.
    const std::string path = FontPath(name, ".ttf");
    if (!CargaFuente(path.c_str(), font)) gfxfiles::ThrowDamaged(path.c_str());
}

// ---- registries ----------------------------------------------------------------------

CPxlFontInfo* PxlGetFontInfo(const char* name) {
    // A null or empty name asks for the default: the first font in name order, or null while none
    // is registered.
    if (!name || !*name) return gFonts.count ? gFonts.items[0] : nullptr;
    const std::string key = Upper(name);
    const int at = Search(gFonts.count, [](int i) { return gFonts.items[i]->name; }, key.c_str());
    if (at < gFonts.count && key == gFonts.items[at]->name) return gFonts.items[at];

    auto* font = new (std::nothrow) CPxlFontInfo(key.c_str());
    if (!font) throw CPxlException("", kPxlErrorOutOfMemory);
    gFonts.SetSize(gFonts.count + 1);
    // The count already includes the new slot, so count - 1 - at entries move up by one. Inserting
    // at 1 among four fonts makes the count 5 and moves three pointers.
    std::memmove(gFonts.items + at + 1, gFonts.items + at, sizeof(CPxlFontInfo*) * static_cast<size_t>(gFonts.count - 1 - at));
    gFonts.items[at] = font;
    // The caller's spelling finds the file; the loaders use the stored name.
    try {
        // The order of these tests is the order of preference: a picture font wins over a TrueType
        // one, and both win over a bitmap font of the same name.
        if (gfxfiles::Exists(FontPath(name, ".GIF").c_str())) font->LoadBMP();
        else if (gfxfiles::Exists(FontPath(name, ".TTF").c_str())) font->LoadTTF();
        else if (gfxfiles::Exists(FontPath(name, ".FNT").c_str())) font->Load();
        else {
            // The bitmap font is the one a world holds.
            const std::string path = FontPath(name, ".FNT");
            plat::NoteMissingFile(path.c_str());
            if (gFontsRequired) throw CPxlException(path.c_str(), kPxlErrorFileNotFound);
            return nullptr;
        }
    } catch (const CPxlException& e) {
        // A damaged font file answers as a missing one (the loader noted it).
        if (e.code != kPxlErrorFileNotFound || gFontsRequired) throw;
        return nullptr;
    }
    return font;
}

void PxlRequireFonts(bool required) { gFontsRequired = required; }

void PxlInitFontCursor() {
    // The arrow has an empty name and goes in first. PxlGetCursorInfo relies on finding it at
    // index 0 as its fallback.
    CPxlCursorInfo arrow("");
    arrow.handle = plat::LoadArrowCursor();
    gCursors.push_back(arrow);
    plat::FindData found;
    const std::string pattern = std::string(kCursorFolder) + "*.*";
    const plat::FindHandle h = plat::FindFirst(pattern.c_str(), found);
    if (h == plat::kInvalidFind) return;
    do {
        // In a do-while loop, continue jumps to the condition, so FindNext still moves on past a
        // skipped entry.
        if (found.name.empty() || found.name[0] == '.' || (found.attributes & plat::kAttrDirectory)) continue;
        // The last four characters are taken as the extension: "HAND.CUR" gives "HAND".
        const std::string stem = found.name.size() > 4 ? found.name.substr(0, found.name.size() - 4) : std::string();
        CPxlCursorInfo cursor(Upper(stem.c_str()).c_str());
        const std::string path = std::string(kCursorFolder) + found.name;
        // At most 255 characters are copied; the array starts out zeroed, so its last byte still
        // ends the string.
        std::strncpy(cursor.path, path.c_str(), sizeof cursor.path - 1);
        const int at = Search(static_cast<int>(gCursors.size()), [](int i) { return gCursors[static_cast<size_t>(i)].name; },
                              cursor.name);
        gCursors.insert(gCursors.begin() + at, cursor);
    } while (plat::FindNext(h, found));
    plat::FindClose(h);
}

CPxlCursorInfo& PxlGetCursorInfo(const char* name) {
    // A lookup before PxlInitFontCursor, or after the registries were freed, still needs an entry
    // 0 to return.
    if (gCursors.empty()) {
        CPxlCursorInfo arrow("");
        arrow.handle = plat::LoadArrowCursor();
        gCursors.push_back(arrow);
    }
    const std::string key = Upper(name);
    const int at = Search(static_cast<int>(gCursors.size()), [](int i) { return gCursors[static_cast<size_t>(i)].name; },
                          key.c_str());
    if (at < static_cast<int>(gCursors.size()) && key == gCursors[static_cast<size_t>(at)].name) {
        CPxlCursorInfo& c = gCursors[static_cast<size_t>(at)];
        // Entry 0 has no path and is never loaded from a file. For the others a null handle means
        // not loaded yet, so the loading is tried again at each lookup until a handle is there.
        if (at > 0 && !c.handle) c.handle = plat::LoadCursorFromFile(c.path);
        return c;
    }
    return gCursors[0];
}

void PxlFreeFontCursor() {
    for (int i = 0; i < gFonts.count; ++i) {
        // The destructor of CPxlFontInfo frees just the glyph bytes, so the TrueType object has to
        // be deleted here, before its record.
        delete gFonts.items[i]->trueType;
        gFonts.items[i]->trueType = nullptr;
        delete gFonts.items[i];
    }
    gFonts.RemoveAll();
    gCursors.clear();
}

// This is the live list, not a copy: registering another font moves the entries behind it, so an
// index should not be kept across calls to PxlGetFontInfo.
const CLista<CPxlFontInfo*>& PxlFontRegistry() { return gFonts; }
const std::vector<CPxlCursorInfo>& PxlCursorRegistry() { return gCursors; }
