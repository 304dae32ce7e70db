/*
 * Lays out and paints a block of text whose styles, alignments, pictures, rules and links are tied
 * to character positions. The content calls fill vectors kept in step with position vectors;
 * Recalc cuts the text into lines, and the queries and PaintLine work from those. DoLine is the
 * one routine behind measuring, painting, finding an x and hit testing, chosen by the mode of a
 * Pass, so that all of them agree on where characters sit. Only AddText, SetAlign and Resize run
 * Recalc themselves; after other changes the lines are stale until it runs again.
 */
#include "pxlkit/gui/HtmlBlock.h"

#include <algorithm>
#include <cstring>

#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/graphics2d/FontInfo.h"
#include "pxlkit/graphics2d/FontRegistry.h"
#include "pxlkit/gui/Window.h"

namespace {

// Used both when a style has no font name and when the named font is not usable.
constexpr const char* kFallbackFont = "avenil10";
constexpr long kMaxEntries = 0xEFFFFFFFL;
// Width-table entries of the characters drawn in place of others.
constexpr int kSpace = ' ';
constexpr int kHash = '#';
const CColor kRuleGrey(192, 192, 192);

// The registry answers a name it could not load with an empty record.
CPxlFontInfo* Usable(CPxlFontInfo* f) { return f && f->height > 0 ? f : nullptr; }

// Last resort of FontFor; null only when no registered font is usable.
CPxlFontInfo* FirstRegisteredFont() {
    const CLista<CPxlFontInfo*>& all = PxlFontRegistry();
    for (int i = 0; i < all.count; ++i)
        if (CPxlFontInfo* f = Usable(all.items[i])) return f;
    return nullptr;
}

// Index of the first entry above pos (upper) or at or above pos (lower).
size_t Above(const std::vector<long>& v, long pos) {
    // Entries equal to pos are passed over: in {0, 5, 5, 9} position 5 gives 3. The result is also
    // the number of entries already in force at pos.
    return static_cast<size_t>(std::upper_bound(v.begin(), v.end(), pos) - v.begin());
}
size_t AtOrAbove(const std::vector<long>& v, long pos) {
    // Stops at the first equal entry: in {0, 5, 5, 9} position 5 gives 1.
    return static_cast<size_t>(std::lower_bound(v.begin(), v.end(), pos) - v.begin());
}

bool Full(size_t n) { return static_cast<long>(n) >= kMaxEntries; }

} // namespace

// ---- elements ----------------------------------------------------------------------------

long CHtmlImgElem::Width() const { return img ? img->Width() : 0; }
long CHtmlImgElem::Height() const { return img ? img->Height() : 0; }

// ---- the line routine's state ----------------------------------------------------------

struct CHtmlBlock::Pass {
    // kMeasure finds where the line ends and is the only mode that does not measure first; kPaint
    // draws, kXOfPos records x values, and kHitTest looks for the character under point.
    enum Mode { kMeasure, kPaint, kXOfPos, kHitTest } mode = kMeasure;
    CPxlDrawContext* ctx = nullptr;
    long cursorPos = -1;
    // onlyCursorCell limits painting to the cell at cursorPos and leaves out pictures and rules.
    bool inBack = false, caret = false, onlyCursorCell = false;
    long target = -1;                  // x-of-position: the wanted position, -1 for every one
    std::vector<int>* xs = nullptr;    // x-of-position: the x of each position of the line
    CPunto point{0, 0};
    int lineAscent = 0, lineHeight = 0;  // of the measuring pass
    bool found = false;
    int x = 0;
    // First position hit, or -1 while there is none.
    long hit = -1;
};

// The characters waiting to be drawn in one call.
struct CHtmlBlock::Run {
    bool pending = false;
    // The extra byte takes the terminating zero written when the run is drawn.
    char text[kRunCapacity + 1] = {};
    int length = 0;
    int x = 0, y = 0;
    CColor colour{0u};
    CPxlFontInfo* font = nullptr;
};

// ---- construction and settings ----------------------------------------------------------

CHtmlBlock::CHtmlBlock() : CHtmlBlock(CRectangulo(), htmlLeft) {}

// The empty rectangle's width wraps to a very wide line, as 32-bit arithmetic gives.
CHtmlBlock::CHtmlBlock(const CRectangulo& r, THtmlParaAlign a)
    : align(a), rect(r), width(static_cast<int>(static_cast<uint32_t>(r.right) - static_cast<uint32_t>(r.left))) {}

// A missing variant falls back to the normal name, so italic without its own font shows as normal
// text.
void CHtmlBlock::SetFont(const char* normal, const char* bold, const char* italic, const char* boldItalic) {
    fonts.names[0] = normal;
    fonts.names[1] = bold ? bold : normal;
    fonts.names[2] = italic ? italic : normal;
    fonts.names[3] = boldItalic ? boldItalic : normal;
}

void CHtmlBlock::SetHeadingFont(int level, const char* normal, const char* bold, const char* italic,
                                const char* boldItalic) {
    // FontFor tests the same range; a style with a heading outside 0 to 5 uses the body fonts.
    if (level < 0 || level > 5) return;
    FontSet& set = headingFonts[level];
    set.names[0] = normal;
    set.names[1] = bold ? bold : normal;
    set.names[2] = italic ? italic : normal;
    set.names[3] = boldItalic ? boldItalic : normal;
}

void CHtmlBlock::SetAlign(THtmlParaAlign a) {
    align = a;
    Recalc();
}

void CHtmlBlock::Resize(int newWidth) {
    width = newWidth;
    Recalc();
}

void CHtmlBlock::SetTipoDeLetra(const char* name) {
    // Each name is closed by a '*'; a null name adds just the '*'.
    for (std::string& list : fontLists) list.append(name ? name : "").append("*");
}

// ---- content ----------------------------------------------------------------------------

void CHtmlBlock::AddChar(char c) {
    // Past the limit the character is silently dropped. No layout is done here, so AddText can add
    // many characters and lay out once.
    if (!Full(text.size())) text.push_back(c);
}

// Carriage returns are left out because DoLine breaks at them too, and "\r\n" would give two
// lines.
void CHtmlBlock::AddText(const char* t) {
    for (const char* p = t ? t : ""; *p; ++p)
        if (*p != '\r') AddChar(*p);
    Recalc();
}

char CHtmlBlock::GetChar(long pos) const { return pos >= 0 && pos < NChars() ? text[static_cast<size_t>(pos)] : 0; }

void CHtmlBlock::AddStyle(const CHtmlStyle& s) {
    if (Full(styles.size())) return;
    // The style starts at the next character added. Of several styles at one position the last one
    // counts.
    styles.push_back(s);
    stylePositions.push_back(NChars());
}

CHtmlStyle CHtmlBlock::GetStyle() const { return styles.empty() ? CHtmlStyle() : styles.back(); }

void CHtmlBlock::AddParaAlignment(THtmlParaAlign a) {
    if (Full(alignments.size())) return;
    alignments.push_back(a);
    alignmentPositions.push_back(NChars());
}

THtmlParaAlign CHtmlBlock::GetParaAlignment() const { return alignments.empty() ? align : alignments.back(); }

void CHtmlBlock::InsertImageAfterChar(long p, CHtmlImgElem* e) {
    if (p >= NChars() || Full(images.size())) return;
    // The new entry goes before those already at p + 1, so the picture stands right behind
    // character p. With positions {3, 6} and p = 5 the vector becomes {3, 6, 6}, the new one in
    // the middle.
    const size_t at = Above(imagePositions, p);
    images.insert(images.begin() + static_cast<long>(at), e);
    imagePositions.insert(imagePositions.begin() + static_cast<long>(at), p + 1);
}

void CHtmlBlock::InsertImageBeforeChar(long p, CHtmlImgElem* e) {
    if (p >= NChars() || Full(images.size())) return;
    // Goes after the pictures already at p and so stands right before the character.
    const size_t at = Above(imagePositions, p);
    images.insert(images.begin() + static_cast<long>(at), e);
    imagePositions.insert(imagePositions.begin() + static_cast<long>(at), p);
}

void CHtmlBlock::InsertImageAfter(long i, CHtmlImgElem* e) {
    if (i < 0 || i >= NImages() || Full(images.size())) return;
    // Pictures sharing a position are laid out in vector order, so taking over the neighbour's
    // position is enough.
    const long pos = imagePositions[static_cast<size_t>(i)];
    images.insert(images.begin() + i + 1, e);
    imagePositions.insert(imagePositions.begin() + i + 1, pos);
}

void CHtmlBlock::InsertImageBefore(long i, CHtmlImgElem* e) {
    if (i < 0 || i >= NImages() || Full(images.size())) return;
    const long pos = imagePositions[static_cast<size_t>(i)];
    images.insert(images.begin() + i, e);
    imagePositions.insert(imagePositions.begin() + i, pos);
}

CHtmlImgElem* CHtmlBlock::GetImage(long i) const {
    return i >= 0 && i < NImages() ? images[static_cast<size_t>(i)] : nullptr;
}

long CHtmlBlock::ImagePos(long i) const { return i >= 0 && i < NImages() ? imagePositions[static_cast<size_t>(i)] : -1; }

void CHtmlBlock::UpdateImage(long i, CHtmlImgElem* e) {
    // Only the pointer is exchanged; the old element is not deleted here.
    if (i >= 0 && i < NImages()) images[static_cast<size_t>(i)] = e;
}

void CHtmlBlock::DelImage(long i) {
    if (i < 0 || i >= NImages()) return;
    // Both vectors must lose the same entry to stay in step. The element itself is not deleted.
    images.erase(images.begin() + i);
    imagePositions.erase(imagePositions.begin() + i);
}

void CHtmlBlock::InsertHRAfterChar(long p) {
    if (p >= NChars() || Full(rules.size())) return;
    // A rule is nothing but its position, kept in ascending order as DoLine expects.
    rules.insert(rules.begin() + static_cast<long>(Above(rules, p)), p + 1);
}

void CHtmlBlock::InsertHRBeforeChar(long p) {
    if (p >= NChars() || Full(rules.size())) return;
    rules.insert(rules.begin() + static_cast<long>(Above(rules, p)), p);
}

void CHtmlBlock::InsertHRBefore(long i) {
    if (i < 0 || i >= NHR() || Full(rules.size())) return;
    const long pos = rules[static_cast<size_t>(i)];
    rules.insert(rules.begin() + i, pos);
}

void CHtmlBlock::AddLink(long a, long b, const CHtmlLink& link) {
    if (Full(links.size())) return;
    links.push_back(link);
    // The ends may come in either order and both belong to the link: 9 and 4 cover positions 4 to
    // 9.
    linkStarts.push_back(std::min(a, b));
    linkEnds.push_back(std::max(a, b));
}

// The pointer lasts only until links grows, since the vector may move its elements.
CHtmlLink* CHtmlBlock::GetLink(int i) { return i >= 0 && i < NLinks() ? &links[static_cast<size_t>(i)] : nullptr; }

const CHtmlLink* CHtmlBlock::GetLinkFromPos(long pos) const {
    // Where links overlap, the one added first answers.
    for (size_t i = 0; i < links.size(); ++i)
        if (pos >= linkStarts[i] && pos <= linkEnds[i]) return &links[i];
    return nullptr;
}

CHtmlLink* CHtmlBlock::GetLinkFromPos(long pos) {
    return const_cast<CHtmlLink*>(static_cast<const CHtmlBlock*>(this)->GetLinkFromPos(pos));
}

// ---- editing ----------------------------------------------------------------------------

void CHtmlBlock::IncElems(long pos) {
    for (long& p : imagePositions)
        if (p >= pos) ++p;
}

void CHtmlBlock::DecElems(long pos) {
    for (long& p : imagePositions)
        if (p >= pos) --p;
}

void CHtmlBlock::InsertCharBefore(long pos, char c) {
    if (pos < 0 || pos >= NChars() || Full(text.size())) return;
    text.insert(text.begin() + pos, c);
    // A picture standing before the old character at pos moves along with it: with a picture at 4,
    // inserting before 4 puts the new character at 4 and the picture at 5.
    IncElems(pos);
}

void CHtmlBlock::InsertCharAfter(long pos, char c) {
    if (pos < 0 || pos >= NChars() || Full(text.size())) return;
    text.insert(text.begin() + pos + 1, c);
    // A picture at pos + 1 moves on, so the new character lands between character pos and that
    // picture.
    IncElems(pos + 1);
}

void CHtmlBlock::DelChar(long pos) {
    if (text.empty() || pos < 0 || pos >= NChars()) return;
    text.erase(text.begin() + pos);
    // A picture before the deleted character keeps its position and now stands before the next
    // one; later pictures move back by one.
    DecElems(pos + 1);
}

// ---- fonts ------------------------------------------------------------------------------

CPxlFontInfo* CHtmlBlock::FontFor(const CHtmlStyle& s) const {
    // Later tests override earlier ones: a face of the style's own counts only for plain text,
    // bold and italic take the set's fonts, and a link gets the bold font even when italic.
    const FontSet& set = s.heading >= 0 && s.heading <= 5 ? headingFonts[s.heading] : fonts;
    const char* name = set.names[0];
    if (s.faceSet && !noText) name = s.face;
    if (s.bold) name = set.names[1];
    if (s.italic) name = set.names[2];
    if (s.bold && s.italic) name = set.names[3];
    if (s.link) name = set.names[1];
    if (!name) name = kFallbackFont;
    // A font that cannot be used is replaced step by step, so the answer is null only when no
    // usable font is found at all.
    if (CPxlFontInfo* f = Usable(PxlGetFontInfo(name))) return f;
    if (CPxlFontInfo* f = Usable(PxlGetFontInfo(kFallbackFont))) return f;
    return FirstRegisteredFont();
}

bool CHtmlBlock::HaveFont() const { return FontFor(CHtmlStyle()) != nullptr; }

bool CHtmlBlock::ImageAt(long pos) const {
    const size_t at = AtOrAbove(imagePositions, pos);
    return at < imagePositions.size() && imagePositions[at] == pos;
}

// ---- the line routine -------------------------------------------------------------------

CHtmlLineInfo CHtmlBlock::DoLine(long first, int w, CPunto origin, THtmlParaAlign lineAlign, Pass& pass) const {
    // Lays out one line starting at first. Every mode but kMeasure calls the routine once more to
    // measure, then stops at the measured last position and uses the measured ascent as its
    // baseline.
    const long n = NChars();
    long limit = n - 1;
    int64_t extra = 0;
    int startX = origin.x;
    CHtmlLineInfo measured;
    if (pass.mode != Pass::kMeasure) {
        Pass measure;
        measured = DoLine(first, w, origin, lineAlign, measure);
        limit = measured.last;
        pass.lineAscent = measured.ascent;
        pass.lineHeight = measured.height;
        // Only spaces between words can stretch: 8 spaces with 1 leading and 2 trailing leave 5.
        const int inner = measured.spaces - measured.trailingSpaces - measured.leadingSpaces;
        const int content = measured.lineWidth - measured.trailingWidth;
        // Only lines wrapped at a word are stretched, not those ended by a line break or the
        // text's end. The share is 16.16 fixed point: for w = 200, lineWidth 188, trailingWidth 4
        // and 5 inner spaces, 16 pixels are shared out as 209715, about 3.2 each.
        if (measured.wrapped && lineAlign == htmlJustify && inner > 0 && content < w)
            extra = static_cast<int64_t>(static_cast<uint64_t>(w + measured.trailingWidth - measured.lineWidth) * 65536u /
                                         static_cast<uint64_t>(inner));
        // Trailing spaces do not count, so the last visible character meets the right edge: a
        // content of 184 in 200 starts at 16, or at 8 when centred.
        if (lineAlign == htmlRight) startX = origin.x + w - content;
        else if (lineAlign == htmlCenter) startX = origin.x + (w - content) / 2;
    }

    // The start state: the last entries at or before the first position.
    size_t si = Above(stylePositions, first);
    // si counts the styles already in force, so it is also the index of the next one to apply.
    CHtmlStyle style = si ? styles[si - 1] : CHtmlStyle();
    size_t ai = Above(alignmentPositions, first);
    // Pictures and rules at first itself are still to be laid out, hence the other search than for
    // styles.
    size_t ii = AtOrAbove(imagePositions, first);
    size_t ri = AtOrAbove(rules, first);
    CPxlFontInfo* font = FontFor(style);

    // Running totals of the line. breakAt is a copy of now taken at the latest place where the
    // line may end.
    struct Metrics {
        long last = -1;
        int width = 0, height = 0, ascent = 0;
        int wordChars = 0, spaces = 0, leadingSpaces = 0, leadingWidth = 0;
        int trailingSpaces = 0, trailingWidth = 0;
    } now, breakAt;
    // Kept in 16.16 so that fractions of the justification add up along the line instead of being
    // lost at each space.
    int64_t x = static_cast<int64_t>(startX) << 16;
    int runSpaces = 0, runSpacesWidth = 0;
    bool seenWord = false, prevSpace = false, wrapped = false, ended = false, endedByBreak = false;
    bool fromBreak = false;  // the line ends at its break point
    Run run;

    auto mark = [&](long at, int trailing, int trailingW) {
        // Each mark replaces the one before, so an overflowing line falls back to the latest
        // break.
        breakAt = now;
        breakAt.last = at;
        breakAt.trailingSpaces = trailing;
        breakAt.trailingWidth = trailingW;
    };

    long i = first;
    for (; font && i < n && !ended; ++i) {
        if (pass.mode != Pass::kMeasure && i > limit) break;

        // Pictures and tables sit before the character at their position.
        bool endAfterImage = false;
        while (ii < images.size() && imagePositions[ii] <= i) {
            const CHtmlImgElem* e = images[ii++];
            if (!e) continue;
            // A run has one start, font and colour, so waiting letters must be drawn before the
            // pen jumps or the style changes.
            PaintTextIfNecessary(pass, run);
            // A linked picture has a two-pixel frame on each side, so 20 pixels take 24.
            const int b = style.link ? 2 : 0;
            int iw = 0, ih = 0;
            if (e->GetIsTable()) {
                iw = static_cast<int>(e->GetAnchura());
                ih = static_cast<int>(e->GetAltura());
            } else if (CPxlWindow* win = e->Img()) {
                if (CPxlSurface* picture = win->Image(-1)) {
                    iw = picture->Width();
                    ih = picture->Height();
                }
            }
            // Pictures stand on the baseline. A taller one raises ascent and height by the same
            // amount, which keeps the room below: ascent 10 and height 13 become 20 and 23 for a
            // 20-pixel picture.
            if (now.ascent < ih + 2 * b) {
                now.height += ih + 2 * b - now.ascent;
                now.ascent = ih + 2 * b;
            }
            now.height = std::max(now.height, now.ascent);
            const int px = static_cast<int>(x >> 16);
            if (pass.mode == Pass::kPaint && !pass.onlyCursorCell) PaintImage(pass, *e, px, iw, ih, b, origin);
            // A hit on a picture answers the position the picture stands at.
            if (pass.mode == Pass::kHitTest && pass.hit < 0 && pass.point.x >= px && pass.point.x < px + iw + 2 * b &&
                pass.point.y >= origin.y + pass.lineAscent - ih - 2 * b && pass.point.y < origin.y + pass.lineAscent)
                pass.hit = i;
            now.width += iw + 2 * b;
            x += static_cast<int64_t>(iw + 2 * b - (e->GetIsTable() ? 5 : 0)) << 16;
            // If the line ends here its last position is i, and the next line starts behind it.
            mark(i, 0, 0);
            // Tested after the picture is placed, so one wider than the line is still taken and
            // the layout moves on.
            if (now.width > w) endAfterImage = true;
        }
        while (ai < alignments.size() && alignmentPositions[ai] <= i) ++ai;
        if (endAfterImage) {
            // The picture's slot character is not laid out on this line.
            ended = fromBreak = true;
            break;
        }

        while (ri < rules.size() && rules[ri] <= i) {
            ++ri;
            PaintTextIfNecessary(pass, run);
            if (pass.mode == Pass::kPaint && pass.ctx && !pass.onlyCursorCell) {
                // The rule lies at half the ascent and spans the full width, whatever the
                // alignment.
                const int mid = origin.y + pass.lineAscent / 2;
                pass.ctx->LineH(CPunto(origin.x, mid), w, kBlack);
                pass.ctx->LineH(CPunto(origin.x, mid + 2), w, kRuleGrey);
                pass.ctx->LineV(CPunto(origin.x, mid), 2, kBlack);
                pass.ctx->LineV(CPunto(origin.x + w - 1, mid), 2, kBlack);
            }
            // One more than w makes the overflow test below succeed, which keeps following text
            // from running on beside the rule.
            now.width = w + 1;
            x = static_cast<int64_t>(origin.x + w + 1) << 16;
        }

        bool restyled = false;
        while (si < styles.size() && stylePositions[si] <= i) {
            PaintTextIfNecessary(pass, run);
            style = styles[si++];
            restyled = true;
        }
        // The font is looked up once, after all styles at this position; if none is found the
        // previous one stays.
        if (restyled)
            if (CPxlFontInfo* f = FontFor(style)) font = f;

        // Unsigned, since characters above 127 would otherwise index the width table below zero.
        const auto c = static_cast<unsigned char>(text[static_cast<size_t>(i)]);
        const bool lineBreak = c == '\n' || c == '\r';
        if (c < 32 && c != '\t' && !lineBreak) {
            // Other control characters take no room and never break.
            if (pass.mode == Pass::kXOfPos) {
                // Characters without room get an entry too, because PosFromX finds a position's x
                // by its distance from the line's first.
                if (pass.xs) pass.xs->push_back(static_cast<int>(x >> 16));
                if (i == pass.target) return pass.found = true, pass.x = static_cast<int>(x >> 16), measured;
            }
            // The position still belongs to the line, though it adds nothing to its width.
            now.last = i;
            continue;
        }
        char shown = static_cast<char>(c);
        int adv;
        if (lineBreak) {
            adv = font->widths[kSpace];
        } else if (password) {
            // Blanks show as '#' as well, so a password has no spaces to break or stretch at.
            shown = '#';
            adv = font->widths[kHash];
        } else if (c == '\t') {
            shown = ' ';
            // A tab is five spaces wide but counts as a single space for breaking and justifying.
            adv = 5 * font->widths[kSpace];
        } else {
            adv = font->widths[c];
        }
        const bool space = shown == ' ';

        now.ascent = std::max<int>(now.ascent, font->ascent);
        now.height = std::max<int>(now.height, now.ascent + font->height - font->ascent);

        // The line may end behind a run of spaces. Until the first space every character is a
        // possible end, so a word longer than the line is cut. With 10-pixel characters and w =
        // 45, "ab cde" overflows at 'd' and falls back to "ab ": last 2, width 30, trailing width
        // 10.
        if (prevSpace) mark(i - 1, runSpaces, runSpacesWidth);
        else if (now.spaces == 0) mark(i - 1, 0, 0);

        if (pass.mode == Pass::kPaint) PaintChar(pass, run, i, shown, adv, x, space ? extra : 0, font, style, origin);
        if (pass.mode == Pass::kXOfPos) {
            if (pass.xs) pass.xs->push_back(static_cast<int>(x >> 16));
            if (i == pass.target) return pass.found = true, pass.x = static_cast<int>(x >> 16), measured;
        }

        const int64_t oldX = x;
        x += static_cast<int64_t>(adv) << 16;
        // Leading spaces keep their width, in line with the count of inner spaces above.
        if (space && seenWord) x += extra;

        if (pass.mode == Pass::kHitTest && i != limit && pass.hit < 0) {
            // The box is that of the character's own font on the baseline, not the whole line
            // height. Its right edge is left out, so neighbours never both match.
            const int top = origin.y + pass.lineAscent - font->ascent;
            if (pass.point.x >= (oldX >> 16) && pass.point.x < (x >> 16) && pass.point.y >= top &&
                pass.point.y < top + font->height)
                pass.hit = i;
        }

        now.last = i;
        // The break character belongs to the line it ends, but the loop is left before its advance
        // is added to the width.
        if (lineBreak) {
            PaintTextIfNecessary(pass, run);
            ended = endedByBreak = true;
            break;
        }
        if (space) {
            // Each word is drawn by itself, since a stretched space moves the next word further
            // than the font would.
            PaintTextIfNecessary(pass, run);
            ++now.spaces;
            ++runSpaces;
            runSpacesWidth += adv;
            if (!seenWord) {
                ++now.leadingSpaces;
                now.leadingWidth += adv;
            }
        } else {
            ++now.wordChars;
            runSpaces = runSpacesWidth = 0;
            seenWord = true;
        }
        prevSpace = space;

        now.width += adv;
        // Spaces may hang over the edge and never wrap. Sparing the first character gives each
        // line at least one, however narrow w is.
        if (now.width > w && i != first && !space) {
            // The text's very last character stays on the line it overflows.
            if (i == n - 1 && !ImageAt(i + 1)) {
                ended = true;
                break;
            }
            wrapped = ended = fromBreak = true;
            break;
        }
    }
    // The loop may stop at limit with letters still waiting.
    PaintTextIfNecessary(pass, run);

    // What was laid out behind the break is dropped from the totals; the next line lays it out
    // again.
    const Metrics& m = fromBreak ? breakAt : now;
    CHtmlLineInfo info;
    info.first = first;
    // Never below first, so that Recalc, which goes on at last + 1, makes progress.
    info.last = std::max(m.last, first);
    info.wrapped = wrapped;
    info.height = m.height;
    info.ascent = m.ascent;
    info.lineWidth = m.width;
    info.wordChars = m.wordChars;
    info.spaces = m.spaces;
    info.leadingSpaces = m.leadingSpaces;
    info.leadingWidth = m.leadingWidth;
    if (fromBreak) {
        info.trailingSpaces = m.trailingSpaces;
        info.trailingWidth = m.trailingWidth;
    } else if (!endedByBreak) {
        info.trailingSpaces = runSpaces;
        info.trailingWidth = runSpacesWidth;
    }
    if (pass.mode == Pass::kPaint) {
        info.height = measured.height;
        info.ascent = measured.ascent;
    }
    // The state reached at the line's last character.
    const size_t sEnd = Above(stylePositions, info.last);
    const CHtmlStyle end = sEnd ? styles[sEnd - 1] : CHtmlStyle();
    info.bold = end.bold;
    info.italic = end.italic;
    info.underline = end.underline;
    info.link = end.link;
    info.heading = end.heading;
    const size_t aEnd = Above(alignmentPositions, info.last);
    // The alignment in force at the last character is the line's. Recalc may pass the block's own
    // because measuring does not use it; painting and the queries pass this one.
    info.align = aEnd ? alignments[aEnd - 1] : align;
    return info;
}

void CHtmlBlock::PaintTextIfNecessary(Pass& pass, Run& run) {
    // Does nothing in the other modes, so DoLine can call it without asking.
    if (pass.mode != Pass::kPaint || !run.pending) return;
    run.pending = false;
    if (pass.ctx && run.font && run.length) {
        run.text[run.length] = '\0';
        const plat::SIZE size = run.font->TextSize(run.text);
        CPxlDrawContext& ctx = *pass.ctx;
        // The qualified name picks the surface's own Text, with the context's shadow settings and
        // direction handed over explicitly.
        ctx.CPxlSurface::Text(run.font, run.text, CRectangulo(run.x, run.y, run.x + size.cx, run.y + size.cy),
                              run.colour, 256, 0, ctx.Style(0xFFFFFFFFu), ctx.StepShadowText(), ctx.MaxShadowText(),
                              ctx.TextDir());
    }
    run.length = 0;
}

void CHtmlBlock::PaintChar(Pass& pass, Run& run, long i, char shown, int n, int64_t x, int64_t extra,
                           CPxlFontInfo* font, const CHtmlStyle& s, CPunto origin) const {
    if (!pass.ctx) return;
    CPxlDrawContext& ctx = *pass.ctx;
    const int px = static_cast<int>(x >> 16);
    // Characters other than the cursor's return without drawing; at the cursor's the clip is
    // narrowed to its cell and painting goes on. The clip is not widened again here.
    if (pass.onlyCursorCell) {
        // A cursor behind the text has no character, so its cell is one space wide after the last:
        // px 40, n 8 and a space of 5 give 48 to 53.
        if (pass.cursorPos == NChars() && i == NChars() - 1) {
            ctx.IntersectClipRect(CRectangulo(px + n, origin.y, px + n + font->widths[kSpace], origin.y + pass.lineHeight));
            return;
        }
        if (i != pass.cursorPos) return;
        // The cell of a stretched space includes its share of the justification.
        const int right = extra ? static_cast<int>((x + extra) >> 16) + n : px + n;
        ctx.IntersectClipRect(CRectangulo(px, origin.y, right, origin.y + pass.lineHeight));
    }
    // The background colour outranks the link colour, so text under the cursor can be shown
    // inverted.
    const CColor colour = pass.inBack ? backColor : s.link ? highlightColor : textColor;
    if (static_cast<unsigned char>(shown) > ' ') {
        // A full run, or one in another font, is drawn before this character starts a new one.
        if (run.pending && (run.length >= kRunCapacity || run.font != font)) PaintTextIfNecessary(pass, run);
        if (!run.pending) {
            run.pending = true;
            run.length = 0;
            run.x = px;
            // Fonts of different size share the baseline: with the line at 100, line ascent 15 and
            // font ascent 10, the text starts at 105.
            run.y = origin.y + pass.lineAscent - font->ascent;
            run.font = font;
            run.colour = colour;
        }
        run.text[run.length++] = shown;
    }
    // Drawn per character, spaces included, just below the baseline.
    if (s.underline) ctx.LineH(CPunto(px, origin.y + pass.lineAscent + 1), n, colour);
    if (pass.caret && i == pass.cursorPos) ctx.LineV(CPunto(px, origin.y), pass.lineHeight, colour);
}

void CHtmlBlock::PaintImage(Pass& pass, const CHtmlImgElem& e, int x, int w, int h, int b, CPunto origin) const {
    CPxlWindow* win = e.Img();
    if (!win) return;
    const int top = origin.y + pass.lineAscent - h - b;
    if (e.GetIsTable()) {
        // Pictures and tables are windows: painting a line moves them into place and draws no more
        // than their frame.
        win->Move(CRectangulo(x + b + 2, top, x + b + 2 + w, top + h - 4), 0);
        if (e.GetBorderTable() && pass.ctx) {
            const int y = origin.y + pass.lineAscent - 2 * b - h - 5;
            pass.ctx->Frame(CRectangulo(x + 1, y, x + 1 + w + 2 * b + 3, y + h + 2 * b + 3), kBlack);
        }
        return;
    }
    win->Move(CRectangulo(x + b, top, x + b + w, top + h), 0);
    if (b && pass.ctx) {
        // The frame surrounds the window: with the baseline at 50, h = 20 and b = 2 it runs from
        // 26 to 50, the window from 28 to 48.
        const int y = origin.y + pass.lineAscent - 2 * b - h;
        pass.ctx->FrameW(CRectangulo(x, y, x + w + 2 * b, y + h + 2 * b), 2, highlightColor);
    }
}

// ---- layout and queries -----------------------------------------------------------------

void CHtmlBlock::Recalc() {
    lines.clear();
    // Without text or a usable font there are no lines, and the queries give their out-of-range
    // answers.
    if (text.empty() || !HaveFont()) return;
    const long n = NChars();
    for (long first = 0; first < n;) {
        Pass pass;
        CHtmlLineInfo info = DoLine(first, width, CPunto(0, 0), align, pass);
        lines.push_back(info);
        // Lines follow each other without gap or overlap, which LineFromPos relies on.
        first = info.last + 1;
    }
}

const CHtmlLineInfo* CHtmlBlock::Line(int i) const { return i >= 0 && i < NLines() ? &lines[static_cast<size_t>(i)] : nullptr; }

int CHtmlBlock::LineHeight(int i) const { return i >= 0 && i < NLines() ? lines[static_cast<size_t>(i)].height : 0; }

long CHtmlBlock::LineFirstPos(int i) const { return i >= 0 && i < NLines() ? lines[static_cast<size_t>(i)].first : 0; }

long CHtmlBlock::LineLastPos(int i) const { return i >= 0 && i < NLines() ? lines[static_cast<size_t>(i)].last : 0; }

// Adds up the heights of the lines above, so the cost grows with i.
long CHtmlBlock::LineTop(int i) const {
    if (i < 0 || i >= NLines()) return 0;
    long top = 0;
    for (int k = 0; k < i; ++k) top += lines[static_cast<size_t>(k)].height;
    return top;
}

int CHtmlBlock::LineFromPos(long pos) const {
    // Lines are in text order: the last whose first position is at or below pos.
    const auto it = std::upper_bound(lines.begin(), lines.end(), pos,
                                     [](long p, const CHtmlLineInfo& l) { return p < l.first; });
    if (it == lines.begin()) return -1;
    const int i = static_cast<int>(it - lines.begin()) - 1;
    return pos <= lines[static_cast<size_t>(i)].last ? i : -1;
}

plat::SIZE CHtmlBlock::RealSize() const {
    plat::SIZE s{10, 0};
    for (const CHtmlLineInfo& l : lines) {
        // The widths are added up, not compared; MaxLineWidth gives the widest line.
        s.cx += l.lineWidth;
        s.cy += l.height;
    }
    return s;
}

int CHtmlBlock::MaxLineWidth() const {
    int best = 0;
    for (const CHtmlLineInfo& l : lines) best = std::max(best, l.lineWidth - l.trailingWidth);
    return best;
}

// The x is measured from the line's left edge and includes the shift of its alignment. 0 is also
// the answer for a position on no line.
int CHtmlBlock::XFromPos(long pos) const {
    const int line = LineFromPos(pos);
    if (line < 0) return 0;
    Pass pass;
    pass.mode = Pass::kXOfPos;
    pass.target = pos;
    DoLine(lines[static_cast<size_t>(line)].first, width, CPunto(0, 0), lines[static_cast<size_t>(line)].align, pass);
    return pass.found ? pass.x : 0;
}

long CHtmlBlock::PosFromX(int line, long x) const {
    if (line < 0 || line >= NLines()) return 0;
    const CHtmlLineInfo& l = lines[static_cast<size_t>(line)];
    std::vector<int> xs;
    Pass pass;
    pass.mode = Pass::kXOfPos;
    // With target left at -1 the pass does not stop early and records the whole line.
    pass.xs = &xs;
    DoLine(l.first, width, CPunto(0, 0), l.align, pass);
    long best = l.first;
    long bestDistance = -1;
    for (long p = l.first; p <= l.last; ++p) {
        const size_t k = static_cast<size_t>(p - l.first);
        // A position the pass did not reach, such as the slot of a picture that ended the line,
        // counts as x = 0.
        const long px = k < xs.size() ? xs[k] : 0;
        const long d = px > x ? px - x : x - px;
        // The nearest left edge wins and a tie goes to the earlier position: with edges 0, 8 and
        // 16, x = 12 gives the second.
        if (bestDistance < 0 || d < bestDistance) {
            best = p;
            bestDistance = d;
        }
    }
    return best;
}

long CHtmlBlock::PosFromPt(int line, CPunto origin, CPunto pt) const {
    if (line < 0 || line >= NLines()) return -1;
    const CHtmlLineInfo& l = lines[static_cast<size_t>(line)];
    Pass pass;
    pass.mode = Pass::kHitTest;
    // The point must be in the same coordinates as origin, the place where the line is painted.
    pass.point = pt;
    DoLine(l.first, width, origin, l.align, pass);
    return pass.hit;
}

void CHtmlBlock::PaintLine(CPxlDrawContext& ctx, int line, const CRectangulo& area, const CPunto& origin,
                           long cursorPos, bool inBackColour, bool caret, bool onlyCursorCell) {
    if (line < 0 || line >= NLines()) return;
    Pass pass;
    pass.mode = Pass::kPaint;
    pass.ctx = &ctx;
    pass.cursorPos = cursorPos;
    pass.inBack = inBackColour;
    pass.caret = caret;
    pass.onlyCursorCell = onlyCursorCell;
    const CHtmlLineInfo& l = lines[static_cast<size_t>(line)];
    // The line is measured again with the width of area, so an area not as wide as the block may
    // break elsewhere than the stored lines.
    DoLine(l.first, area.right - area.left, origin, l.align, pass);
}
