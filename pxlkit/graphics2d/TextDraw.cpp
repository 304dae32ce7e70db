#include <algorithm>

#include "pxlkit/graphics2d/FontInfo.h"
#include "pxlkit/graphics2d/GlyphRows.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/graphics2d/TextWatch.h"

namespace {

TextWatcher gTextWatcher = nullptr;
CopyWatcher gCopyWatcher = nullptr;

// Which style bit aligns the placed text to each edge of the rectangle, and
// how far (in units of the shadow's extent) the glyph box moves inside the
// work area, by text direction.
struct DirectionRule {
    uint32_t left, right, top, bottom;
    int moveX, moveY;
};
constexpr DirectionRule kDirections[8] = {
    {0x20, 0x40, 0x100, 0x200, 0, 0}, {0x100, 0x200, 0x40, 0x20, 1, 0}, {0x40, 0x20, 0x200, 0x100, 1, 1},
    {0x200, 0x100, 0x20, 0x40, 1, 1}, {0x40, 0x20, 0x100, 0x200, 0, 0}, {0x100, 0x200, 0x20, 0x40, 1, 0},
    {0x20, 0x40, 0x200, 0x100, 1, 1}, {0x200, 0x100, 0x40, 0x20, 1, 1},
};
// Directions above 7 align nothing (centred) and move nothing.
constexpr DirectionRule kCentred{0, 0, 0, 0, 0, 0};

// The blend mode of a mode-word bit (0 = 0x100 ... 6 = 0x4000), with the
// colour laid through the mask.
bool TextBlend(int bit, CPxlSurface& t, const CRectangulo& d, unsigned long colour, CPxlSurface& mask) {
    const CPunto at(0, 0);
    switch (bit) {
    case 0: return t.DoSuma(d, colour, mask, at);
    case 1: return t.DoResta(d, colour, mask, at);
    case 2: return t.DoMultiplica(d, colour, mask, at);
    case 3: return t.DoScreen(d, colour, mask, at);
    case 4: return t.DoLighten(d, colour, mask, at);
    case 5: return t.DoDarken(d, colour, mask, at);
    default: return t.DoSuperponer(d, colour, mask, at);
    }
}

struct TextCall {
    CPxlFontInfo* font;
    const char* text;
    CRectangulo rect;
    CColor colour;
    uint16_t level, mode;
    uint32_t style;
    uint8_t shadowStep, shadowMax, direction;
    bool ex;  // TextEx: no free columns, end-aligned to the edge, anti-aliasing bit
    CRectangulo* ink;
};

// The box of the non-zero bytes of a w x h mask, offset to `at`; empty when
// there are none.
CRectangulo InkBox(const uint8_t* bytes, int scan, int w, int h, CPunto at) {
    int left = w, top = h, right = 0, bottom = 0;
    for (int y = 0; y < h; ++y) {
        // Each row is read from both ends only as far as its first ink.
        const uint8_t* row = bytes + static_cast<ptrdiff_t>(y) * scan;
        int first = 0;
        while (first < w && !row[first]) ++first;
        if (first == w) continue;
        int end = w;
        while (!row[end - 1]) --end;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (left >= right) return CRectangulo();
    return CRectangulo(at.x + left, at.y + top, at.x + right, at.y + bottom);
}

// The target's pixels under the mask's full ink (laid from the drawn box's
// corner, as the mask drawing lays it), read into `into`; on the first read
// the watched points are gathered, later reads take the same points.
void ReadInk(CPxlSurface& target, const CRectangulo& drawn, CPxlSurface& mask, std::vector<CPunto>& points,
             std::vector<CColor>& into) {
    const bool targetLocked = target.Locked(), maskLocked = mask.Locked();
    const auto release = [&] {
        if (!maskLocked) mask.Unlock();
        if (!targetLocked) target.Unlock();
    };
    if (!target.Lock() || !mask.Lock()) {
        release();
        return;
    }
    if (points.empty()) {
        const int w = std::min(drawn.right - drawn.left, mask.Width()), h = std::min(drawn.bottom - drawn.top, mask.Height());
        const CRectangulo room = target.RelClipBox() & CRectangulo(0, 0, target.Width(), target.Height());
        const auto byte = [&](int x, int y) { return mask.Bytes()[static_cast<ptrdiff_t>(y) * mask.ScanWidth() + x]; };
        int peak = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) peak = std::max(peak, static_cast<int>(byte(x, y)));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int sx = drawn.left + x + target.Offs().x, sy = drawn.top + y + target.Offs().y;
                if (peak && byte(x, y) >= peak - peak / 4 && sx >= room.left && sx < room.right && sy >= room.top &&
                    sy < room.bottom)
                    points.emplace_back(drawn.left + x, drawn.top + y);
            }
    }
    into.reserve(points.size());
    for (const CPunto& p : points) into.push_back(CColor(static_cast<int>(target.Depth()), target.GetPixel(p.x, p.y)));
    release();
}

void Lay(CPxlSurface& target, const TextCall& c, const CRectangulo& drawn, CPxlSurface& mask);

void Render(CPxlSurface& target, const TextCall& c) {
    if (c.ink) *c.ink = CRectangulo();
    CRectangulo rect = c.rect;
    if (rect.left >= rect.right || rect.top >= rect.bottom) rect = CRectangulo(0, 0, target.Width(), target.Height()) - target.Offs();
    if (!((rect + target.Offs()) & target.RelClipBox())) return;
    const plat::SIZE size = c.font->TextSize(c.text);
    const int w = size.cx, h = size.cy;
    const int k = c.shadowStep ? c.shadowMax / c.shadowStep : 0;
    const int pad = c.ex ? 0 : 2;
    int tw = w + pad + k, th = h + k;
    CRectangulo glyphBox(pad / 2, 0, pad / 2 + w, h);
    if (c.font->kind == 1)
        while (rect.bottom - rect.top + 1 < h) (rect.bottom - rect.top) % 2 ? --rect.top : ++rect.bottom;
    const DirectionRule& rule = c.direction < 8 ? kDirections[c.direction] : kCentred;
    glyphBox += CPunto(rule.moveX * k, rule.moveY * k);
    const bool odd = c.direction & 1;
    const int W = odd ? h : w, H = odd ? w : h;
    const int pw = odd ? th : tw, ph = odd ? tw : th;
    int x, y;
    if (c.style & rule.left)
        x = rect.left;
    else if (c.style & rule.right)
        x = rect.right - W - pad;
    else
        x = c.ex ? rect.left + (rect.right - rect.left - W) / 2 : (rect.left + rect.right - W) / 2;
    if (c.style & rule.top)
        y = rect.top;
    else if (c.style & rule.bottom)
        y = rect.bottom - H;
    else
        y = c.ex ? rect.top + (rect.bottom - rect.top - H) / 2 : (rect.top + rect.bottom - H) / 2;
    const CRectangulo placed(x, y, x + pw, y + ph);
    const CRectangulo drawn = rect & placed;
    // A repaint beside the text draws none of it; the glyphs are still laid
    // out when their ink is asked for, since the advance box is taller than
    // the ink and a tight box would read as cut.
    const bool shows = static_cast<bool>((placed + target.Offs()) & target.RelClipBox());
    if (!shows && (!c.ink || w <= 0)) return;

    CPxlSurface work;
    if (!work.Create(tw, th, kDepth8, 0, kNoColorKey) || !work.Lock()) return;
    const auto* bytes = reinterpret_cast<const uint8_t*>(c.text);
    if (glyphBox && c.text[0] && c.font->kind == 1)
        pxlrows::DrawPictureGlyphs(bytes, glyphBox, c.style, *c.font, CRectangulo(0, 0, tw, th), work.Bytes(),
                                   work.ScanWidth());
    else if (glyphBox && c.text[0])
        pxlrows::DrawGlyphs(bytes, glyphBox, 255, *c.font, CRectangulo(0, 0, tw, th), work.Bytes(), work.ScanWidth());
    // Turned texts report their whole placed box.
    if (c.ink) *c.ink = c.direction ? placed : InkBox(work.Bytes(), work.ScanWidth(), tw, th, placed.TopLeft());
    if (!shows) return;
    if (c.ex && c.font->kind != 1 && (c.style & 0x08))
        work.DoAntiAlias(CRectangulo(0, 0, tw, th), target, c.level);
    else if (c.font->kind != 1 || !c.ex)
        if (c.level < 255) work.DoFactor(c.level);
    CPxlSurface rotated;
    CPxlSurface* mask = &work;
    if (c.direction != 0) {
        if (!rotated.CreateRotated(work, c.direction)) return;
        work.Destroy();
        mask = &rotated;
    }
    if (!gTextWatcher || target.Depth() == kDepth8) {
        Lay(target, c, drawn, *mask);
        return;
    }
    CTextInk seen;
    seen.text = c.text;
    seen.font = c.font;
    seen.box = placed + target.Offs();
    seen.colour = c.colour;
    seen.level = c.level;
    seen.mode = c.mode;
    seen.shadowed = c.shadowStep != 0;
    seen.surface = &target;
    ReadInk(target, drawn, *mask, seen.points, seen.before);
    Lay(target, c, drawn, *mask);
    if (seen.points.empty()) return;
    ReadInk(target, drawn, *mask, seen.points, seen.after);
    for (CPunto& p : seen.points) p += target.Offs();
    gTextWatcher(seen);
}

// The shadow, then the glyphs through the mask in the text's mode.
void Lay(CPxlSurface& target, const TextCall& c, const CRectangulo& drawn, CPxlSurface& mask) {
    if (c.shadowStep) {
        CPxlSurface shadow;
        shadow.CreateShadow(mask, static_cast<uint8_t>((c.shadowStep * c.level) >> 8),
                            static_cast<uint8_t>((c.shadowMax * c.level) >> 8), 256);
        target.DrawMask(drawn, shadow, CPunto(0, 0), CColor(0, 0, 0));
    }
    if (c.ex) {
        target.DrawMaskEx(drawn, mask, CPunto(0, 0), c.colour);
        return;
    }
    for (int bit = 0; bit < 7; ++bit)
        if (c.mode & (0x100 << bit)) {
            TextBlend(bit, target, drawn, c.colour.Value(), mask);
            return;
        }
    target.DrawMask(drawn, mask, CPunto(0, 0), c.colour);
}

} // namespace

void PxlSetTextWatcher(TextWatcher watcher) { gTextWatcher = watcher; }

void PxlSetCopyWatcher(CopyWatcher watcher) { gCopyWatcher = watcher; }

void PxlWatchCopy(CPxlSurface& to, const CRectangulo& at, CPxlSurface& from, CPunto fromAt, bool opaque) {
    if (gCopyWatcher && &to != &from) gCopyWatcher(to, at, from, fromAt, opaque);
}

void CPxlSurface::Text(CPxlFontInfo* font, const char* text, CRectangulo rect, CColor colour, uint16_t level,
                       uint16_t mode, unsigned long style, uint8_t shadowStep, uint8_t shadowMax, uint8_t direction, CRectangulo* ink) {
    if (!font || !text) return;
    Render(*this, {font, text, rect, colour, level, mode, static_cast<uint32_t>(style), shadowStep, shadowMax,
                   direction, false, ink});
}

void CPxlSurface::TextEx(CPxlFontInfo* font, const char* text, CRectangulo rect, CColor colour, uint16_t level,
                         unsigned long style, uint8_t shadowStep, uint8_t shadowMax, uint8_t direction,
                         CRectangulo* ink) {
    if (!font || !text) return;
    Render(*this, {font, text, rect, colour, level, 0, static_cast<uint32_t>(style), shadowStep, shadowMax,
                   direction, true, ink});
}
