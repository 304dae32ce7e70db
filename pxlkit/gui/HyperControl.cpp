/*
 * Lays out, scrolls and paints a text block inside a window, with a scroll bar as a separate
 * window in the same parent. Sizes flow one way: margins and window width give textWidth, the
 * block wraps to that width, and the resulting pixel height sets the bar's range. Changes to fonts
 * or geometry therefore have to reach the block before the range is read. The scroll offset top is
 * shared by SetTop, UpdatePos and PaintWindow, which subtracts it from each line's position.
 * Scrolling and replacing the text both first move picture windows out of sight.
 */
#include "pxlkit/gui/HyperControl.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScrollBar.h"

CPxlHyperControl* CPxlHyperControl::paren = nullptr;
std::string CPxlHyperControl::mouseLinkBase, CPxlHyperControl::pictureLinkBase, CPxlHyperControl::imageBase,
    CPxlHyperControl::bodyBase;
bool CPxlHyperControl::mouseLinkBaseSet = false, CPxlHyperControl::pictureLinkBaseSet = false,
     CPxlHyperControl::imageBaseSet = false, CPxlHyperControl::bodyBaseSet = false;

namespace {

// Moving a picture window to this empty rectangle hides it without closing it, so a later paint
// can place it again.
const CRectangulo kNowhere(0, 0, 0, 0);
// The background picture is tiled over a fixed area, whatever the window's size.
constexpr int kTileWidth = 640, kTileHeight = 480;

} // namespace

CPxlHyperControl::CPxlHyperControl() = default;

// ClearDocument only closes the current child windows and parks them in retired, so that list has
// to be emptied once more here.
CPxlHyperControl::~CPxlHyperControl() {
    ClearDocument();
    for (CPxlWindow* w : retired) delete w;
    retired.clear();
    delete scrollBar;
    scrollBar = nullptr;
    // The pointer is shared by all controls, so it must not outlive the one it names.
    if (paren == this) paren = nullptr;
}

void CPxlHyperControl::ClearDocument() {
    for (CHtmlImgElem* e : elements) delete e;
    elements.clear();
    for (CPxlWindow* w : retired) delete w;
    retired.clear();
    // The order matters: retired was emptied just above, so the swap hands over the closed windows
    // and leaves children empty for the next document.
    for (CPxlWindow* w : children) w->Close();
    retired.swap(children);
}

int CPxlHyperControl::Create(CPxlWindow* par, const CRectangulo& r, const char* t, uint32_t st, uint32_t id,
                             CColor fg, CColor bg, bool barLeft, bool tableCell) {
    scrollBarLeft = barLeft;
    controlTable = tableCell;
    oneTime = true;
    // The text window and the bar share r. With r from 0 to 200, a bar 15 wide on the right and no
    // distance, the text gets 0 to 185 and the bar 185 to 200. A table cell keeps the full width.
    CRectangulo textRect = r;
    if (!tableCell) {
        if (barLeft) {
            textRect.left += scrollBarWidth;
            textRect.right -= scrollBarDist;
        } else {
            textRect.right -= scrollBarDist + scrollBarWidth;
        }
    }
    if (!CPxlWindow::Create(par, textRect, t, st, id, fg, bg)) return 0;
    const CRectangulo barRect = barLeft ? CRectangulo(r.left, r.top, r.left + scrollBarWidth, r.bottom)
                                        : CRectangulo(r.right - scrollBarWidth, r.top, r.right, r.bottom);
    // The object is made even for a table cell, which never gets a bar window here, because
    // ScrollBar() dereferences the pointer. A bar installed earlier is kept.
    if (!scrollBar) {
        scrollBar = new (std::nothrow) CPxlScrollBarControl;
        if (!scrollBar) throw CPxlException("", kPxlErrorOutOfMemory);
    }
    if (!controlTable) {
        if (!scrollBar->Create(par, barRect, "", 0, kScrollBarId, fg, bg, 0)) return 0;
        scrollBar->SetPos(0);
    }
    fullRect = r;
    SetTimer(kCaretTimer, 250);
    lineStep = 5;
    pageStep = 350;
    SetLeftMargin(3);
    SetRightMargin(3);
    topMargin = bottomMargin = 3;
    // Needs the margins set above, since the visible area is computed from them.
    UpdatePos();
    controlTable = false;
    noFont = true;
    return 1;
}

// Takes ownership of bar, so it must come from new and differ from the current one, which is
// deleted first. Null leaves the control without a bar, and the other methods test for that.
void CPxlHyperControl::ChangeScrollBar(CPxlScrollBarControl* bar) {
    delete scrollBar;
    scrollBar = bar;
    if (!bar || controlTable || !parent) return;
    const int w = parent->Width(), h = parent->Height();
    const CRectangulo r = scrollBarLeft ? CRectangulo(0, 0, scrollBarWidth, h) : CRectangulo(w - scrollBarWidth, 0, w, h);
    bar->Create(parent, r, "", 0, kScrollBarId, colorFG, colorBG, 0);
    bar->SetPos(0);
}

// ---- geometry -----------------------------------------------------------------------------

void CPxlHyperControl::RecomputeTextWidth() {
    // A width of 200 with a border and margins of 3 leaves 200 - 2 - 6 = 192 pixels for text.
    textWidth = Width() - 2 * Border() - leftMargin - rightMargin;
}

void CPxlHyperControl::SetLeftMargin(int m) {
    leftMargin = m;
    RecomputeTextWidth();
    // Rewrapping can move every line, so a pending single-line repaint is widened to all lines.
    paintLine = -1;
    block.Resize(textWidth);
}

void CPxlHyperControl::SetRightMargin(int m) {
    rightMargin = m;
    RecomputeTextWidth();
    paintLine = -1;
    block.Resize(textWidth);
}

void CPxlHyperControl::SetScrollBarDist(int d) {
    CRectangulo r = rect;
    // Uses the old distance before it is overwritten: going from 0 to 10 pulls the right edge in
    // by 10.
    r.right += scrollBarDist - d;
    scrollBarDist = d;
    Move(r, 1);
    RecomputeTextWidth();
}

void CPxlHyperControl::SetScrollBarWidth(int w) {
    if (!scrollBar) return;
    if (w == 0) scrollBar->Close();
    CRectangulo bar = scrollBar->rect;
    // The bar's right edge stays put and the text window absorbs the difference: from 15 to 20,
    // both the bar's left edge and the text's right edge move 5 to the left.
    bar.left = bar.right - w;
    CRectangulo r = rect;
    r.right += scrollBarWidth - w;
    scrollBarWidth = w;
    Move(r, 1);
    scrollBar->Move(bar, 1);
    scrollBar->SetRangeStep(static_cast<long>(GetLen()), Height(), lineStep, pageStep);
    scrollBar->Invalidate(false);
    RecomputeTextWidth();
    Invalidate(false);
}

void CPxlHyperControl::SetScrollBarMove(const CRectangulo& to) {
    if (!scrollBar) return;
    // The rectangle is relative to the bar's present corner, so one starting at 0, 0 resizes the
    // bar without shifting it.
    const CRectangulo bar = to + scrollBar->rect.TopLeft();
    const int newWidth = to.right - to.left;
    CRectangulo r = rect;
    r.right += scrollBarWidth - newWidth;
    scrollBarWidth = newWidth;
    Move(r, 1);
    scrollBar->Move(bar, 1);
    scrollBar->SetRangeStep(static_cast<long>(GetLen()), Height(), lineStep, pageStep);
    scrollBar->Invalidate(false);
    RecomputeTextWidth();
    Invalidate(false);
}

void CPxlHyperControl::SetScrollBarColors(CColor fg, CColor bg) {
    if (!scrollBar) return;
    for (CPxlButtonControl* b : {&scrollBar->BtnITL(), &scrollBar->BtnIBR(), &scrollBar->BtnC()}) {
        b->SetColorFG(fg);
        b->SetColorBG(bg);
    }
}

// ---- settings ---------------------------------------------------------------------------

void CPxlHyperControl::SetFont(const char* normal, const char* bold, const char* italic, const char* boldItalic) {
    // Only the pointers are kept, and SetText hands them to each new block, so the strings must
    // stay valid as long as the control uses them. A missing variant falls back to normal.
    fonts[0] = normal;
    fonts[1] = bold ? bold : normal;
    fonts[2] = italic ? italic : normal;
    fonts[3] = boldItalic ? boldItalic : normal;
    block.SetFont(fonts[0], fonts[1], fonts[2], fonts[3]);
    UpdatePos();
    Invalidate(false);
}

void CPxlHyperControl::SetHeadingFont(int level, const char* normal, const char* bold, const char* italic,
                                      const char* boldItalic) {
    // The bounds test protects the array only; the block receives any level.
    if (level >= 0 && level <= 5) {
        const char** set = headingFonts[level];
        set[0] = normal;
        set[1] = bold ? bold : normal;
        set[2] = italic ? italic : normal;
        set[3] = boldItalic ? boldItalic : normal;
    }
    block.SetHeadingFont(level, normal, bold, italic, boldItalic);
    UpdatePos();
    Invalidate(false);
}

void CPxlHyperControl::SetBorderColor(CColor c) {
    borderColor = c;
    Invalidate(false);
}

void CPxlHyperControl::SetHighlightColor(CColor c) {
    linkColor = c;
    block.SetHighlightColor(c);
    Invalidate(false);
}

void CPxlHyperControl::SetColorTexto(CColor c) {
    textColor = c;
    block.SetColorTexto(c);
    Invalidate(false);
}

void CPxlHyperControl::SetColorFondo(CColor c) {
    backColor = c;
    block.SetColorFondo(c);
    Invalidate(false);
}

void CPxlHyperControl::SetLineStep(int step) {
    lineStep = step;
    if (scrollBar) scrollBar->SetRangeStep(static_cast<long>(GetLen()), VisibleBottom() - VisibleTop(), lineStep, pageStep);
    Invalidate(true);
}

void CPxlHyperControl::SetPgStep(int step) {
    pageStep = step;
    if (scrollBar) scrollBar->SetRangeStep(static_cast<long>(GetLen()), VisibleBottom() - VisibleTop(), lineStep, pageStep);
    Invalidate(false);
}

void CPxlHyperControl::SetEditable(bool on) {
    editable = on;
    SetKeyboardFocus();
}

// ---- content ----------------------------------------------------------------------------

long CPxlHyperControl::GetText(char* buffer, long size) {
    if (!buffer || size <= 0) return 0;
    // One byte is reserved for the terminator: with 5 characters and a size of 4, 3 are copied and
    // 3 is returned.
    const long n = std::min<long>(TextLen(), size - 1);
    std::memcpy(buffer, block.Text().data(), static_cast<size_t>(std::max(n, 0L)));
    buffer[std::max(n, 0L)] = '\0';
    return std::max(n, 0L);
}

// Leaves out the closing newline that SetText appends; an empty block gives 0, not -1.
long CPxlHyperControl::TextLen() const { return std::max(block.NChars() - 1, 0L); }

// This is the height of the laid-out content in pixels, not a character count; TextLen gives that.
unsigned CPxlHyperControl::GetLen() const { return static_cast<unsigned>(block.RealSize().cy); }

void CPxlHyperControl::HidePictures() {
    for (long i = 0; i < block.NImages(); ++i)
        if (CHtmlImgElem* e = block.GetImage(i))
            if (CPxlWindow* w = e->Img()) w->Move(kNowhere, 0);
}

// A null t keeps the present content and changes only the editable state and the caret position.
void CPxlHyperControl::SetText(const char* t, THtmlParaAlign a, bool ed, bool, CColor text, CColor back) {
    if (t) {
        // Must come before the block is replaced, because the picture windows are reached through
        // the old block.
        HidePictures();
        // The new block knows none of the control's settings, so password mode, fonts and colours
        // are handed over again before any character is added.
        block = CHtmlBlock();
        block.SetPassword((style & kPasswordStyle) != 0);
        block.SetNoText(true);
        block.SetFont(fonts[0], fonts[1], fonts[2], fonts[3]);
        // Plain text uses the body fonts at all six heading levels, not the ones stored in
        // headingFonts.
        for (int level = 0; level < 6; ++level) block.SetHeadingFont(level, fonts[0], fonts[1], fonts[2], fonts[3]);
        SetColorFondo(back);
        SetColorTexto(text);
        for (const char* p = t; *p; ++p)
            if (*p != '\r') block.AddChar(*p);
        block.AddChar('\n');
        block.align = a;
        // Wrapping has to happen before GetLen is read for the scroll range below.
        block.Resize(textWidth);
        paintLine = -1;
        onlyCaretCell = false;
        keyUp = true;
        lineStep = 5;
        pageStep = 350;
        if (scrollBar) {
            scrollBar->SetRangeStep(static_cast<long>(GetLen()), Height() - 2 * Border() - topMargin - bottomMargin,
                                    lineStep, pageStep);
            scrollBar->SetPos(0);
        }
        SetTop(0, true);
        Invalidate(false);
    }
    editable = ed;
    if (ed) SetKeyboardFocus();
    caretPos = 0;
}

// ---- scrolling ----------------------------------------------------------------------------

void CPxlHyperControl::SetTop(long pos, bool paint) {
    HidePictures();
    // The last branch changes top but not lastTop, so the call after it lands here, realigns both
    // and repaints whatever paint says. From 0 and 0, SetTop(50, false) gives 50 and 0 without a
    // repaint; repeating it gives 50 and 50 with one.
    if (top != lastTop) {
        top = lastTop = pos;
        if (scrollBar) scrollBar->SetPos(pos);
        Invalidate(false);
    } else if (pos == top) {
        // At an unchanged position a repaint is needed only when the content ends above the
        // visible bottom.
        if (paint && static_cast<long>(GetLen()) - top < VisibleBottom()) Invalidate(false);
    } else {
        top = pos;
        if (scrollBar) scrollBar->SetPos(pos);
        if (paint) Invalidate(false);
    }
}

void CPxlHyperControl::UpdatePos() {
    const int vt = VisibleTop(), vb = VisibleBottom();
    const long content = static_cast<long>(GetLen());
    const long t0 = top;
    // Content shorter than the view goes to the top; otherwise no gap may remain below it. With vt
    // 3, vb 203, content 500 and top 400, the end lies at 103, so top becomes 300 and the end
    // meets 203.
    if (content < vb - vt) SetTop(0, true);
    else if (content + vt - t0 < vb) SetTop(content + vt - vb, true);
    // Brings the caret's line into view. With top 100, vt 3 and a line starting at 50, topY is -47
    // and top becomes 50. A line too tall for the view is not scrolled down once its start is at
    // the upper edge.
    const int line = block.LineFromPos(caretPos);
    if (line >= 0) {
        const long topY = vt - t0 + block.LineTop(line);
        const long bottomY = topY + block.LineHeight(line);
        if (topY < vt) SetTop(top + topY - vt, true);
        else if (bottomY > vb && topY > vt) SetTop(top + bottomY - vb, true);
    }
    if (scrollBar) scrollBar->SetRangeStep(content, vb - vt, lineStep, pageStep);
    Invalidate(false);
}

// ---- painting -----------------------------------------------------------------------------

void CPxlHyperControl::PaintWindow(CPxlDrawContext& ctx) {
    const CRectangulo outer = CliRect();
    const CRectangulo inner = Border() ? outer - 1 : outer;
    CPxlSurface* picture = Image(-1);
    // The size test also keeps the loops finite, since a zero width or height would never advance
    // them. Tiles start at the window's corner and ignore top, so the picture stays still while
    // text scrolls.
    if (picture && picture->Width() > 0 && picture->Height() > 0) {
        for (int y = 0; y < kTileHeight; y += picture->Height())
            for (int x = 0; x < kTileWidth; x += picture->Width())
                ctx.DrawBitmap(CRectangulo(x, y, x + picture->Width(), y + picture->Height()), *picture, CPunto(0, 0),
                               256);
    } else if (!(style & kWsTransparent)) {
        ctx.FillRect(outer, backColor);
    }
    if (Border()) ctx.Frame(outer, borderColor);

    // Lines start below the top margin, where the hit tests count from too.
    const bool every = ctx.Style(0x800) != 0;
    const int x = inner.left + leftMargin;
    long y = inner.top + topMargin - top;
    for (int i = 0; i < block.NLines(); ++i) {
        const int h = block.LineHeight(i);
        if (y >= inner.bottom) break;
        if ((paintLine == -1 || paintLine == i || every) && y + h > inner.top)
            block.PaintLine(ctx, i, CRectangulo(x, inner.top, x + textWidth, inner.bottom),
                            CPunto(x, static_cast<int>(y)), caretPos, false, caretVisible, onlyCaretCell && !every);
        y += h;
    }
}
