/*
 * Draws a glyph outline into an 8-bit mask by scan conversion. Render_Glyph places the points in
 * fixed-point pixel coordinates, Convert_Glyph follows each contour and stores in one integer pool
 * an x for every scan line it crosses, grouped in profiles that run in one vertical direction, and
 * Draw_Glyph sweeps the rows and fills between rising and falling profiles. When the pool or the
 * arc stack is full, conversion fails and Render_Glyph repeats it on half the rows. InitRasterizer
 * has to come first, since without a pool nothing is drawn. Smooth is a separate pass over a
 * finished mask.
 */
#include "pxlkit/graphics2d/TrueTypeRaster.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/graphics2d/TrueTypeFont.h"

namespace {

// Coordinates carry 7 fraction bits, so one pixel is 128 and 2.5 pixels is 320.
constexpr int kPrecisionBits = 7;
constexpr int32_t kPrecision = 1 << kPrecisionBits;
constexpr int32_t kPrecisionStep = 64;  // arcs taller than this are split further
constexpr int kPoolEntries = 16000;
// One slot for each field of the header enum below. The x values of a profile follow its header
// directly, and the next header follows those values.
constexpr int kProfileSize = 9;
// Keeps one header's worth of slots free at the end of the pool, so values stop at 15991.
constexpr int kPoolLimit = kPoolEntries - kProfileSize;
constexpr int kProfilesStart = 256;
// Neighbouring arcs on the stack share an end point, so 65 points hold 32 arcs: 3 for the first
// and 2 for each of the other 31.
constexpr int kMaxArcPoints = 65;
constexpr int kMaxBands = 16;

// Profile header fields.
enum { kFlow, kHeight, kStart, kOffset, kNext, kListPos, kWait, kFirst, kList };

// These four round towards minus infinity below zero too: for -1, Floor gives -128, Trunc gives -1
// and Frac gives 127. Line_Down and Bezier_Down depend on that, because they pass negated y values
// through the same arithmetic.
constexpr int32_t Floor(int32_t v) { return v & -kPrecision; }
constexpr int32_t Ceiling(int32_t v) { return Floor(v + kPrecision - 1); }
constexpr int32_t Trunc(int32_t v) { return v >> kPrecisionBits; }
constexpr int32_t Frac(int32_t v) { return v & (kPrecision - 1); }

// a * b / c with a 64-bit intermediate, rounded to the nearest integer.
int32_t MulDiv(int64_t a, int64_t b, int64_t c) {
    if (c == 0) return -1;
    const int64_t p = a * b;
    const bool negative = (p < 0) != (c < 0);
    // Adding half of c before dividing on absolute values rounds halves away from zero: 5 / 2
    // gives 3 and -5 / 2 gives -3.
    const int64_t q = (std::llabs(p) + std::llabs(c) / 2) / std::llabs(c);
    return static_cast<int32_t>(negative ? -q : q);
}

int32_t TruncF(double v) { return pxl_detail::TruncToInt(v); }

} // namespace

// ---- set-up ----------------------------------------------------------------

bool TrueTypeFontRaster::InitRasterizer(CPxlSurface& mask) {
    return InitRasterizer(mask.Bytes(), mask.Width(), mask.Height(), mask.ScanWidth());
}

// Keeps the pixel pointer without taking ownership, so the buffer must outlive the drawing. The
// drop-out mode is reset here, so a different one has to be set after this call.
bool TrueTypeFontRaster::InitRasterizer(uint8_t* pixels, int width, int height, int pitch) {
    // Copied from zeros in one block: every glyph drawn starts a pool, and a
    // loop storing 16,000 zeros one by one cost more than the glyph in a
    // sanitizer build.
    static const std::array<int32_t, kPoolEntries> kZeroPool{};
    pool_.assign(kZeroPool.begin(), kZeroPool.end());
    pixels_ = pixels;
    width_ = width;
    height_ = height;
    pitch_ = pitch;
    dropOutMode = 2;
    return true;
}

// Gives the pool's memory back. Render_Glyph then returns without drawing until InitRasterizer
// runs again.
void TrueTypeFontRaster::DoneRasterizer() {
    pool_.clear();
    pool_.shrink_to_fit();
}

// Both rows are inclusive: SetBand(0, 99) gives limits of 0 and 12672. The limits are whole rows,
// which the clipping in Line_Up and Bezier_Up counts on when it treats them as having no fraction.
void TrueTypeFontRaster::SetBand(int lowest, int highest) {
    minY_ = lowest * kPrecision;
    maxY_ = highest * kPrecision;
}

// Walks the kNext links from the first profile and answers -1 when the list has i entries or
// fewer.
int TrueTypeFontRaster::ProfileAt(int i) const {
    int p = fProfile_;
    for (; i > 0 && p >= 0; --i) p = pool_[static_cast<size_t>(p + kNext)];
    return p;
}

// Copies the x values in the order they were written, which for a descending profile is from the
// highest line number to the lowest. Draw_Glyph moves kOffset and counts kHeight down, so the
// result is complete only between Convert_Glyph and Draw_Glyph.
std::vector<int32_t> TrueTypeFontRaster::ProfileValues(int i) const {
    const int p = ProfileAt(i);
    if (p < 0) return {};
    const auto* first = pool_.data() + pool_[static_cast<size_t>(p + kOffset)];
    return std::vector<int32_t>(first, first + pool_[static_cast<size_t>(p + kHeight)]);
}

int TrueTypeFontRaster::ProfileStart(int i) const {
    const int p = ProfileAt(i);
    return p < 0 ? 0 : pool_[static_cast<size_t>(p + kStart)];
}

// ---- profiles ----------------------------------------------------------------

void TrueTypeFontRaster::Init_Profile() {
    if (pool_.empty()) pool_.assign(kPoolEntries, 0);
    top_ = kProfilesStart;
    maxBuff_ = kPoolLimit;
    fProfile_ = -1;
    gProfile_ = -1;
    joint_ = fresh_ = false;
    state_ = Unknown;
    cProfile_ = top_;
    P(cProfile_, kOffset) = top_;
    numProfs_ = 0;
}

bool TrueTypeFontRaster::New_Profile(_TEtats state) {
    // Only the first profile reserves its header here. Later ones use the header End_Profile has
    // already set aside at cProfile_.
    if (fProfile_ < 0) {
        cProfile_ = top_;
        fProfile_ = cProfile_;
        top_ += kProfileSize;
    }
    if (top_ >= maxBuff_) return false;
    P(cProfile_, kFlow) = state == Ascending ? 1 : -1;
    P(cProfile_, kStart) = 0;
    P(cProfile_, kHeight) = 0;
    P(cProfile_, kOffset) = top_;
    P(cProfile_, kNext) = -1;
    // Remembers the contour's first profile, which Convert_Glyph compares with the last one when
    // the contour closes.
    if (gProfile_ < 0) gProfile_ = cProfile_;
    state_ = state;
    // The start line is not known yet. The first segment that reaches a scan line fills in kStart
    // and clears this flag.
    fresh_ = true;
    joint_ = false;
    return true;
}

bool TrueTypeFontRaster::End_Profile() {
    const int h = top_ - P(cProfile_, kOffset);
    if (h < 0) return false;
    // A profile that crossed no scan line is not counted, and its header is simply reused by the
    // next New_Profile. Otherwise the height is fixed and the next header is placed right after
    // the values.
    if (h > 0) {
        const int old = cProfile_;
        P(old, kHeight) = h;
        if (top_ + kProfileSize >= kPoolEntries) return false;
        cProfile_ = top_;
        top_ += kProfileSize;
        P(cProfile_, kHeight) = 0;
        P(cProfile_, kOffset) = top_;
        P(old, kNext) = cProfile_;
        ++numProfs_;
    }
    if (top_ >= maxBuff_) return false;
    joint_ = false;
    return true;
}

void TrueTypeFontRaster::Finalize_Profile_Table() {
    // A filled span needs a rising and a falling edge, so fewer than two profiles leave an empty
    // list.
    if (numProfs_ < 2) {
        fProfile_ = -1;
        return;
    }
    int p = fProfile_;
    for (int n = numProfs_; n > 0; --n) {
        // The next header sits just behind the values: a profile at 256 with 3 values has offset
        // 265, so the next is at 268. Relinking by count also cuts off the unused header that
        // End_Profile left at the tail.
        P(p, kNext) = n > 1 ? P(p, kOffset) + P(p, kHeight) : -1;
        p = P(p, kNext);
    }
}

bool TrueTypeFontRaster::Write(int32_t x) {
    if (top_ >= maxBuff_) return false;
    pool_[static_cast<size_t>(top_++)] = x;
    return true;
}

// ---- lines -------------------------------------------------------------------

bool TrueTypeFontRaster::Line_Up(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t miny, int32_t maxy) {
    const int64_t dx = int64_t{x2} - x1;
    const int64_t dy = int64_t{y2} - y1;
    if (dy <= 0 || y2 < miny || y1 > maxy) return true;

    int64_t x = x1;
    int32_t e1, f1, e2, f2;
    // The part before the band is cut off by moving x along the slope to miny, which is a whole
    // line and so has no fraction.
    if (y1 < miny) {
        x += MulDiv(dx, int64_t{miny} - y1, dy);
        e1 = Trunc(miny);
        f1 = 0;
    } else {
        e1 = Trunc(y1);
        f1 = Frac(y1);
    }
    if (y2 > maxy) {
        e2 = Trunc(maxy);
        f2 = 0;
    } else {
        e2 = Trunc(y2);
        f2 = Frac(y2);
    }
    // A start between two lines moves up to the next one. If the end lies before that line,
    // nothing is crossed and nothing is stored.
    if (f1 > 0) {
        if (e1 == e2) return true;
        x += MulDiv(dx, kPrecision - f1, dy);
        ++e1;
    } else if (joint_) {
        // The previous segment ended exactly on this line and stored its x already. Dropping that
        // value keeps one x per line; a second one would shift all later lines of the profile.
        --top_;
        joint_ = false;
    }
    joint_ = f2 == 0;
    if (fresh_) {
        P(cProfile_, kStart) = e1;
        fresh_ = false;
    }
    const int64_t size = int64_t{e2} - e1 + 1;
    // Room for the whole segment is tested once, as the loop below stores without checking.
    if (top_ + size >= maxBuff_) return false;

    // Whole steps plus a carried remainder avoid drift. With dx = 10 and dy = 384, step is 3 and
    // rem is 128, so starting at 0 the stored values are 0, 3, 6 and 10.
    const int64_t step = (kPrecision * std::llabs(dx)) / dy;
    const int64_t rem = (kPrecision * std::llabs(dx)) % dy;
    const int64_t sign = dx >= 0 ? 1 : -1;
    int64_t acc = -dy;
    for (int64_t i = 0; i < size; ++i) {
        pool_[static_cast<size_t>(top_++)] = static_cast<int32_t>(x);
        x += sign * step;
        acc += rem;
        if (acc >= 0) {
            acc -= dy;
            x += sign;
        }
    }
    return true;
}

bool TrueTypeFontRaster::Line_Down(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t miny, int32_t maxy) {
    // The mirror image: the same walk with y negated.
    const bool fresh = fresh_;
    const bool ok = Line_Up(x1, -y1, x2, -y2, -maxy, -miny);
    // Line_Up recorded the start in negated lines. It is turned back only when this very call set
    // it, or a second segment of the profile would flip it again.
    if (fresh && !fresh_) P(cProfile_, kStart) = -P(cProfile_, kStart);
    return ok;
}

// Extends the current profile, or closes it and opens another when the vertical direction turns. A
// horizontal move keeps the state, and while the state is Unknown it opens no profile at all.
bool TrueTypeFontRaster::Line_To(int32_t x, int32_t y) {
    switch (state_) {
    case Unknown:
        if (y > lastY_) {
            if (!New_Profile(Ascending)) return false;
        } else if (y < lastY_) {
            if (!New_Profile(Descending)) return false;
        }
        break;
    case Ascending:
        if (y < lastY_ && (!End_Profile() || !New_Profile(Descending))) return false;
        break;
    case Descending:
        if (y > lastY_ && (!End_Profile() || !New_Profile(Ascending))) return false;
        break;
    }
    if (state_ == Ascending && !Line_Up(lastX_, lastY_, x, y, minY_, maxY_)) return false;
    if (state_ == Descending && !Line_Down(lastX_, lastY_, x, y, minY_, maxY_)) return false;
    lastX_ = x;
    lastY_ = y;
    return true;
}

// ---- arcs ----------------------------------------------------------------------

void TrueTypeFontRaster::Push_Bezier(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3) {
    arc_ = 0;
    arcs_[2] = {x1, y1};
    arcs_[1] = {x2, y2};
    arcs_[0] = {x3, y3};
}

void TrueTypeFontRaster::Split_Bezier() {
    // The top arc (end, control, start) becomes its two halves; the first half
    // ends up on top.
    Point* base = arcs_ + arc_;
    // Halving in place: y values 0, 100, 200 from start to end become 0, 50, 100 in slots 4 to 2
    // and 100, 150, 200 in slots 2 to 0. Slot 2 is shared. The caller checks for the two extra
    // slots and raises its arc index by 2.
    base[4] = base[2];
    int32_t b = base[1].x;
    int32_t a = base[3].x = (base[2].x + b) / 2;
    b = base[1].x = (base[0].x + b) / 2;
    base[2].x = (a + b) / 2;
    b = base[1].y;
    a = base[3].y = (base[2].y + b) / 2;
    b = base[1].y = (base[0].y + b) / 2;
    base[2].y = (a + b) / 2;
}

// Stores the x of each scan line crossed by the top arc, which must rise steadily in y, and pops
// that arc. The local index walks the pieces it is split into, while arc_ stays on the original.
bool TrueTypeFontRaster::Bezier_Up(int32_t miny, int32_t maxy) {
    const int startArc = arc_;
    int arc = arc_;
    int32_t y1 = arcs_[arc + 2].y;
    int32_t y2 = arcs_[arc].y;
    if (!(y2 < miny || y1 > maxy)) {
        int32_t e2 = Floor(y2);
        if (e2 > maxy) e2 = maxy;
        int32_t e0 = miny;
        int32_t e;
        if (y1 < miny) {
            e = miny;
        } else {
            e = Ceiling(y1);
            e0 = e;
            // A start exactly on a line is stored at once, in place of the equal end point of the
            // previous segment if there was one. The loop then begins one line further.
            if (Frac(y1) == 0) {
                if (joint_) {
                    --top_;
                    joint_ = false;
                }
                if (!Write(arcs_[arc + 2].x)) return false;
                e += kPrecision;
            }
        }
        if (fresh_) {
            // Recorded even if this arc ends before line e0, because the next piece in the same
            // direction will reach that same line first.
            P(cProfile_, kStart) = Trunc(e0);
            fresh_ = false;
        }
        if (e2 >= e) {
            if (top_ + Trunc(e2 - e) + 1 >= maxBuff_) return false;
            while (arc >= startArc && e <= e2) {
                // Cleared on every turn so that it stays set only when the last value stored is
                // the arc's own end point.
                joint_ = false;
                y2 = arcs_[arc].y;
                if (y2 > e) {
                    y1 = arcs_[arc + 2].y;
                    // Tall pieces are halved until they are less than half a pixel high, where the
                    // chord is close enough to the curve.
                    if (y2 - y1 >= kPrecisionStep) {
                        if (arc + 4 >= kMaxArcPoints) return false;
                        const int saved = arc_;
                        arc_ = arc;
                        Split_Bezier();
                        arc_ = saved;
                        arc += 2;
                    } else {
                        pool_[static_cast<size_t>(top_++)] =
                            arcs_[arc + 2].x + MulDiv(int64_t{arcs_[arc].x} - arcs_[arc + 2].x, int64_t{e} - y1,
                                                      int64_t{y2} - y1);
                        arc -= 2;
                        e += kPrecision;
                    }
                } else {
                    if (y2 == e) {
                        joint_ = true;
                        pool_[static_cast<size_t>(top_++)] = arcs_[arc].x;
                        e += kPrecision;
                    }
                    arc -= 2;
                }
            }
        }
    }
    arc_ -= 2;
    return true;
}

// Mirrors the arc in y, lets Bezier_Up do the work with the limits swapped and negated, and turns
// the recorded start line back as Line_Down does.
bool TrueTypeFontRaster::Bezier_Down(int32_t miny, int32_t maxy) {
    Point* arc = arcs_ + arc_;
    arc[0].y = -arc[0].y;
    arc[1].y = -arc[1].y;
    arc[2].y = -arc[2].y;
    const bool fresh = fresh_;
    const bool ok = Bezier_Up(-maxy, -miny);
    if (fresh && !fresh_) P(cProfile_, kStart) = -P(cProfile_, kStart);
    // The end point is the start of the arc below on the stack.
    arc[0].y = -arc[0].y;
    return ok;
}

bool TrueTypeFontRaster::Bezier_To(int32_t x, int32_t y, int32_t cx, int32_t cy) {
    Push_Bezier(lastX_, lastY_, cx, cy, x, y);
    int32_t x3 = x, y3 = y;
    do {
        const int32_t y1 = arcs_[arc_ + 2].y;
        const int32_t y2 = arcs_[arc_ + 1].y;
        y3 = arcs_[arc_].y;
        x3 = arcs_[arc_].x;
        const int32_t ymin = std::min(y1, y3), ymax = std::max(y1, y3);
        // A control point above or below both ends means the curve turns back in y. It is split
        // until each piece runs one way, as a profile can hold just one x per line: y values 0,
        // 100, 0 become 0, 50, 50 and 50, 50, 0.
        if (y2 < ymin || y2 > ymax) {
            if (arc_ + 4 >= kMaxArcPoints) return false;
            Split_Bezier();
            arc_ += 2;
        } else if (y1 == y3) {
            // Here the control point is level too, so the piece is flat and crosses no line.
            arc_ -= 2;
        } else {
            const _TEtats direction = y1 < y3 ? Ascending : Descending;
            if (state_ != direction) {
                if (state_ != Unknown && !End_Profile()) return false;
                if (!New_Profile(direction)) return false;
            }
            if (direction == Ascending ? !Bezier_Up(minY_, maxY_) : !Bezier_Down(minY_, maxY_)) return false;
        }
    } while (arc_ >= 0);
    lastX_ = x3;
    lastY_ = y3;
    return true;
}

// The x and y arrays of Curve_To are those handed to Convert_Glyph.
namespace {
// Set by Convert_Glyph and left set afterwards, so Curve_To may run only while those arrays are
// alive.
thread_local const int32_t* tCurveX = nullptr;
thread_local const int32_t* tCurveY = nullptr;
} // namespace

bool TrueTypeFontRaster::Curve_To(int32_t x, int32_t y, int firstControl, int lastControl) {
    int32_t xz = tCurveX[firstControl];
    int32_t yz = tCurveY[firstControl];
    for (int c = firstControl + 1; c <= lastControl; ++c) {
        // Two off-curve points in a row imply an on-curve point halfway between them, which ends
        // one curve and starts the next: controls at 0 and 100 meet at 50.
        const int32_t mx = (xz + tCurveX[c]) / 2;
        const int32_t my = (yz + tCurveY[c]) / 2;
        if (!Bezier_To(mx, my, xz, yz)) return false;
        xz = tCurveX[c];
        yz = tCurveY[c];
    }
    return Bezier_To(x, y, xz, yz);
}

// ---- contours --------------------------------------------------------------------

bool TrueTypeFontRaster::Convert_Glyph(const int32_t* x, const int32_t* y) {
    tCurveX = x;
    tCurveY = y;
    Init_Profile();

    int j = 0;
    for (int i = 0; i < contours_; ++i) {
        state_ = Unknown;
        const int first = j;
        lastX_ = x[j];
        lastY_ = y[j];
        // Zero can stand for no run because the first point of a contour is taken as its start
        // without a flag test, so a run begins at index 1 or later.
        int start = 0, last = 0;  // pending off-curve run (0 = none)
        gProfile_ = -1;
        ++j;
        for (; j <= ends_[i]; ++j) {
            if ((flags_[j] & 1) == 0) {
                if (start == 0) start = last = j;
                else ++last;
            } else if (start != 0) {
                if (!Curve_To(x[j], y[j], start, last)) return false;
                start = 0;
            } else if (!Line_To(x[j], y[j])) {
                return false;
            }
        }
        // Closes the contour back to its first point, through the pending control points if the
        // outline ended on some.
        if (start != 0 ? !Curve_To(x[first], y[first], start, last) : !Line_To(x[first], y[first])) return false;

        // The closing point is the first x of the contour's first profile when
        // both run the same way: do not write that scan line twice.
        if (Frac(lastY_) == 0 && lastY_ >= minY_ && lastY_ <= maxY_ && gProfile_ >= 0 && state_ != Unknown &&
            P(gProfile_, kFlow) == P(cProfile_, kFlow) && top_ > P(cProfile_, kOffset))
            --top_;
        if (!End_Profile()) return false;
    }
    Finalize_Profile_Table();
    return top_ < maxBuff_;
}

// ---- the sweep ---------------------------------------------------------------------

void TrueTypeFontRaster::Ins_New(Trace& list, int profile, int32_t x) {
    if (list.count >= 64) return;
    int at = list.count;
    while (at > 0 && list.x[at - 1] > x) {
        list.profile[at] = list.profile[at - 1];
        list.x[at] = list.x[at - 1];
        P(list.profile[at], kListPos) = at;
        --at;
    }
    list.profile[at] = profile;
    list.x[at] = x;
    P(profile, kListPos) = at;
    ++list.count;
}

void TrueTypeFontRaster::Del_Old(Trace& list, int position) {
    P(list.profile[position], kListPos) = -1;
    for (int i = position; i + 1 < list.count; ++i) {
        list.profile[i] = list.profile[i + 1];
        list.x[i] = list.x[i + 1];
        P(list.profile[i], kListPos) = i;
    }
    --list.count;
}

// Fills one band from the profiles. It uses them up, moving offsets and counting heights down, so
// each drawing needs a fresh Convert_Glyph.
bool TrueTypeFontRaster::Draw_Glyph() {
    if (numProfs_ < 2 || fProfile_ < 0) return true;
    int lowest = INT_MAX, highest = INT_MIN;
    for (int p = fProfile_; p >= 0; p = P(p, kNext)) {
        const int h = P(p, kHeight);
        int first = P(p, kStart);
        if (P(p, kFlow) < 0) {
            first = first - h + 1;
            P(p, kOffset) += h - 1;  // descending profiles are read backwards
        }
        P(p, kFirst) = first;
        P(p, kListPos) = -1;
        lowest = std::min(lowest, first);
        highest = std::max(highest, first + h - 1);
    }
    if (lowest > highest) return true;
    for (int p = fProfile_; p >= 0; p = P(p, kNext)) P(p, kWait) = P(p, kFirst) - lowest + 1;

    Trace up, down;
    for (int line = lowest; line <= highest; ++line) {
        for (int p = fProfile_; p >= 0; p = P(p, kNext)) {
            if (P(p, kHeight) <= 0) continue;
            Trace& list = P(p, kFlow) > 0 ? up : down;
            if (P(p, kWait) > 0 && --P(p, kWait) == 0) Ins_New(list, p, pool_[static_cast<size_t>(P(p, kOffset))]);
            const int at = P(p, kListPos);
            if (at < 0) continue;
            list.x[at] = pool_[static_cast<size_t>(P(p, kOffset))];
            P(p, kOffset) += P(p, kFlow);
            --P(p, kHeight);
        }
        // Edges of one direction that cross keep their pairing by x.
        for (Trace* list : {&up, &down}) {
            // Insertion sort, as the order changes little from one line to the next. kListPos must
            // follow each swap, because the next line writes its x through it.
            for (int i = 1; i < list->count; ++i) {
                for (int k = i; k > 0 && list->x[k - 1] > list->x[k]; --k) {
                    std::swap(list->x[k - 1], list->x[k]);
                    std::swap(list->profile[k - 1], list->profile[k]);
                    P(list->profile[k - 1], kListPos) = k - 1;
                    P(list->profile[k], kListPos) = k;
                }
            }
        }
        if (line >= 0 && line < height_) {
            uint8_t* row = pixels_ + static_cast<ptrdiff_t>(line) * pitch_;
            const int pairs = std::min(up.count, down.count);
            for (int i = 0; i < pairs; ++i) {
                // Fills the whole pixel positions inside the span: edges at 100 and 300 give 128
                // and 256, pixels 1 and 2. Edges at 130 and 250 enclose none and give 256 and 128;
                // drop-out modes 1 and 2 then light pixel 2, so thin strokes do not break up.
                int32_t left = Ceiling(std::min(up.x[i], down.x[i]));
                int32_t right = Floor(std::max(up.x[i], down.x[i]));
                if (right == left - kPrecision) {
                    if (dropOutMode != 1 && dropOutMode != 2) continue;
                    right = left;
                }
                int32_t l = Trunc(left), r = Trunc(right);
                if (r < 0 || l >= width_ || l > r) continue;
                l = std::max(l, 0);
                r = std::min(r, width_ - 1);
                std::fill(row + l, row + r + 1, uint8_t{255});
            }
        }
        for (Trace* list : {&up, &down}) {
            // Finished profiles leave only after their last line is drawn. Going backwards keeps
            // the positions still to be visited valid while Del_Old closes the gap.
            for (int i = list->count - 1; i >= 0; --i) {
                if (P(list->profile[i], kHeight) <= 0) Del_Old(*list, i);
            }
        }
    }
    return true;
}

// ---- one glyph -----------------------------------------------------------------------

bool TrueTypeFontRaster::Render_Glyph(glyphst* glyph, CPxlSurface& mask, CPunto centre, float scale, float angle) {
    // The result is true here as well, so it does not tell whether anything was drawn.
    if (!mask.Lock() || pool_.empty()) return true;
    pixels_ = mask.Bytes();
    width_ = mask.Width();
    height_ = mask.Height();
    pitch_ = mask.ScanWidth();
    return Render_Glyph(glyph, centre, scale, angle);
}

// Draws the glyph with the middle of its bounding box at centre. The x, y and flags arrays must
// hold numPoints entries, and the contour ends must rise and stay below that count.
bool TrueTypeFontRaster::Render_Glyph(glyphst* glyph, CPunto centre, float scale, float angle) {
    if (!glyph || !pixels_ || pool_.empty() || height_ <= 0) return true;
    if (glyph->numberOfContours <= 0 || glyph->numPoints == 0 || glyph->endPoints.empty()) return true;
    const int n = glyph->numPoints;
    std::vector<int32_t> xs(static_cast<size_t>(n)), ys(static_cast<size_t>(n));
    const int halfW = (glyph->xMax - glyph->xMin) / 2;
    const int halfH = (glyph->yMax - glyph->yMin) / 2;
    const float c = std::cos(angle), s = std::sin(angle);
    for (int i = 0; i < n; ++i) {
        const int32_t dx = glyph->x[i] - glyph->xMin - halfW;
        const int32_t dy = glyph->y[i] - glyph->yMin - halfH;
        // The scale leads straight to 1/128 pixels: at 0.125 a width of 32767 becomes 4095, just
        // under 32 pixels. The sign of y is turned because glyph y grows upwards while mask rows
        // grow downwards. The angle is in radians.
        const int32_t u = TruncF(static_cast<float>(dx) * scale);
        const int32_t v = -TruncF(scale * static_cast<float>(dy));
        xs[i] = TruncF(static_cast<double>(centre.x) * kPrecision + (u * c - v * s));
        ys[i] = TruncF(static_cast<double>(centre.y) * kPrecision + (v * c + u * s));
    }
    flags_ = glyph->flags.data();
    ends_ = glyph->endPoints.data();
    contours_ = glyph->numberOfContours;

    struct Band {
        int lowest, highest;
    };
    // A stack of row ranges still to draw. Each range converts the same points again and is drawn
    // before the next conversion overwrites the pool.
    Band bands[kMaxBands];
    int top = 0;
    bands[0] = {0, height_ - 1};
    while (top >= 0) {
        Band& band = bands[top];
        if (band.lowest > band.highest) {
            --top;
            continue;
        }
        SetBand(band.lowest, band.highest);
        if (Convert_Glyph(xs.data(), ys.data())) {
            if (numProfs_ >= 2) Draw_Glyph();
            --top;
            continue;
        }
        // The pool overflowed: convert the band in two halves. A single row
        // that still does not fit draws nothing.
        if (band.lowest == band.highest || top + 1 >= kMaxBands) {
            --top;
            continue;
        }
        // Rows 0 to 99 become 0 to 48 and 49 to 99. For two rows, such as 4 and 5, the middle
        // equals the lowest row and is moved to 5; otherwise the new range would be as large as
        // the old one.
        int middle = (band.lowest + band.highest) / 2;
        if (middle == band.lowest) middle = band.highest;
        bands[top + 1] = {middle, band.highest};
        band.highest = middle - 1;
        ++top;
    }
    // Both pointed into the glyph's own vectors, which may be gone by the next call.
    flags_ = nullptr;
    ends_ = nullptr;
    return true;
}

// ---- smoothing -------------------------------------------------------------------------

namespace {

// One run tracker of the smoothing pass: a run of unfilled pixels next to
// filled neighbours, and whether it began right after a filled pixel.
struct Run {
    int start = 0;
    int n = 0;
    bool afterFilled = false;
};

// Writes a value into a line: OR in the row pass, averaging in the column pass.
struct LineView {
    // A step of 1 walks along a row and a step of the pitch walks down a column, so Track serves
    // both passes.
    uint8_t* base;
    ptrdiff_t step;
    bool average;
    uint8_t& at(int i) const { return base[i * step]; }
    void put(int i, int value) const {
        uint8_t& p = at(i);
        p = average ? static_cast<uint8_t>((p + value) / 2) : static_cast<uint8_t>(p | value);
    }
};

// One pixel for one tracker. `lower` selects the falling-ramp rule of the
// lower (row pass) tracker; in the column pass both trackers use it with n > 1.
void Track(Run& run, const LineView& line, int i, bool filled, bool neighbourFilled, bool lower, bool columns) {
    if (!filled && neighbourFilled) {
        if (run.n == 0) run.start = i;
        ++run.n;
        return;
    }
    const int n = run.n;
    if (!filled) {
        // The run leads away from a filled pixel, so it fades out: 4 pixels give 252, 189, 126 and
        // 63. Outside the column pass, the upper tracker leaves the last pixel alone.
        if (run.afterFilled) {
            if (columns) {
                if (n > 1)
                    for (int k = n; k >= 1; --k) line.put(run.start + n - k, k * (255 / n));
            } else if (lower) {
                for (int k = n; k >= 1; --k) line.put(run.start + n - k, k * (255 / n));
            } else if (n > 1) {
                for (int k = n; k >= 2; --k) line.put(run.start + n - k, k * (255 / n));
            }
        }
        run = Run{};
        return;
    }
    if (n > 1) {
        // The run leads up to a filled pixel, so it rises: 4 pixels get 0, 63, 126 and 189.
        if (!run.afterFilled) {
            for (int j = 0; j < n; ++j) line.put(run.start + j, j * (255 / n));
        } else {
            // Filled pixels on both sides give two ramps of n / 2 steps, each falling towards the
            // middle.
            const int h = n / 2;
            for (int k = h; k >= 1; --k) {
                line.put(run.start + (h - k), k * (255 / h));
                line.put(i - (h - k), k * (255 / h));
            }
            if (columns && (n & 1)) {
                uint8_t& p = line.at(i - h);
                p = static_cast<uint8_t>(p / 2);
            }
        }
    }
    run = Run{};
    // The current pixel is filled, so a run starting at the next one begins right after it.
    run.afterFilled = true;
}

} // namespace

// Softens stair steps in place, rows first and then columns over that result. Only the exact value
// 255 counts as filled, so lower greys from the row pass are still open to the column pass. A run
// that is still open at the end of a line writes nothing.
void TrueTypeFontRaster::Smooth(uint8_t* pixels, int width, int height, int pitch) {
    // The outermost rows are left out because each row reads the ones above and below it; the
    // column loop leaves out the first and last column likewise.
    for (int y = 1; y + 1 < height; ++y) {
        uint8_t* row = pixels + static_cast<ptrdiff_t>(y) * pitch;
        const LineView line{row, 1, false};
        Run below, above;
        for (int x = 0; x < width; ++x) {
            const bool filled = row[x] == 255;
            Track(below, line, x, filled, row[x + pitch] == 255, true, false);
            Track(above, line, x, filled, row[x - pitch] == 255, false, false);
        }
    }
    for (int x = 1; x + 1 < width; ++x) {
        const LineView line{pixels + x, pitch, true};
        Run right, left;
        for (int y = 0; y < height; ++y) {
            const uint8_t* p = &line.at(y);
            const bool filled = *p == 255;
            Track(right, line, y, filled, p[1] == 255, true, true);
            Track(left, line, y, filled, p[-1] == 255, false, true);
        }
    }
}
