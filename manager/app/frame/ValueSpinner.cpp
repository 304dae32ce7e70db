/*
 * Edits an amount of money in whole pounds while `value` rests in pesetas or millions of pesetas.
 * Taking the focus turns `value` into pounds, typing re-reads it from the digits, and losing the
 * focus reads the digits once more, converts them back and clamps them. Painting closes the loop:
 * it formats `value`, replaces `text` where the two differ, then places text and caret. An edit
 * therefore has to update `value` or raise `textAhead`, or the next paint would undo it.
 */
#include "manager/app/frame/ValueSpinner.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "manager/database/Format.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

constexpr uint16_t kBackspace = 8;
constexpr uint16_t kReturn = 13;
// Scan codes of the keys the field moves its caret with.
enum : uint8_t { kScanHome = 0x47, kScanLeft = 0x4B, kScanRight = 0x4D, kScanEnd = 0x4F, kScanDelete = 0x53 };

// The two factors must stay reciprocal, or an amount would change each time the focus came and
// went: 3 million pesetas is edited as 15000 pounds and returns as 3.
constexpr double kToPounds = 0.005;
constexpr double kFromPounds = 200.0;
constexpr double kMillion = 1000000.0;

// The whole part, held within what the text can carry.
long long WholePart(double v)
{
    // NaN would pass through the clamp, and casting it or a number beyond 64 bits is undefined;
    // hence this test and bounds just inside the limit of about 9.22e18.
    if (!(v == v))
        return 0;
    return static_cast<long long>(std::clamp(v, -9.0e18, 9.0e18));
}

// The digits of the text read in order as one number; anything else is skipped.
double ReadDigits(const std::string& text)
{
    // A double takes long digit runs without integer overflow. Signs and separators drop out, so
    // "1.250" reads as 1250, and empty text gives 0.
    double n = 0.0;
    for (char c : text)
        if (c >= '0' && c <= '9')
            n = n * 10.0 + (c - '0');
    return n;
}

} // namespace

int CValueSpinner::Create(CPxlWindow* par, const CRectangulo& r, const char* t, uint32_t st, uint32_t id, CColor fg,
                          CColor bg)
{
    const int result = CPxlControl::Create(par, r, t, st, id, fg, bg);
    if (!result)
        return result;
    state = kUnfocused;
    caret = static_cast<int32_t>(text.size());
    maxDigits = std::max(maxDigits, caret);
    textRect = CliRect();
    SetTimer(kCaretTimer, kCaretPeriod);
    // Resets the unit, so SetValue has to be called after Create, not before.
    mode = kSignedPesetas;
    return result;
}

void CValueSpinner::CutText()
{
    // A negative limit counts as 0; cast straight to size_t it would become huge and cut nothing.
    if (text.size() > static_cast<size_t>(std::max(maxDigits, 0)))
        text.resize(static_cast<size_t>(std::max(maxDigits, 0)));
}

void CValueSpinner::SetText(const char* t, bool paint)
{
    CPxlWindow::SetText(t, paint);
    CutText();
}

void CValueSpinner::SetMaxDigits(int32_t n)
{
    maxDigits = n;
    if (text.size() > static_cast<size_t>(std::max(n, 0))) {
        CutText();
        Invalidate(false);
    }
}

// From here until PxlEvLooseKeyboardFocus `value` holds pounds, so the two must run in pairs: a
// second call alone would scale the amount again.
void CValueSpinner::PxlEvKeyboardFocus(CPxlWindow*)
{
    state = kCaretWhite;
    if (mode & (kMillions | kMillionsB))
        value = value * kMillion * kToPounds;
    else if (mode & (kPesetas | kPesetasB | kSignedPesetas))
        value = value * kToPounds;
    Invalidate(true);
}

int CValueSpinner::PxlEvLooseKeyboardFocus(CPxlWindow*)
{
    // Reads the text, not `value`, because a Delete may have left `value` behind. Only whole
    // pounds come back: 1250 pesetas is edited as 6 and returns as 1200.
    double typed = ReadDigits(text);
    if (mode & (kMillions | kMillionsB))
        typed = typed * kFromPounds * 0.000001;
    else if (mode & (kPesetas | kPesetasB | kSignedPesetas))
        typed = typed * kFromPounds;
    // The limits are in the stored unit, so they are tested after the conversion. The initial
    // range of 0 to 0 turns each amount into 0 until SetRange is called.
    if (static_cast<double>(minValue) > typed)
        value = minValue;
    else if (static_cast<double>(maxValue) < typed)
        value = maxValue;
    else
        value = typed;
    state = kUnfocused;
    // Left set, it would make the next focus keep the formatted money text in place of the pounds.
    textAhead = false;
    Invalidate(true);
    return 1;
}

void CValueSpinner::PxlEvChar(uint16_t character, uint16_t repeat)
{
    if (character == kBackspace) {
        if (caret <= 0)
            return;
        std::string shorter = text;
        const size_t at = std::min(static_cast<size_t>(caret), shorter.size());
        if (at > 0)
            shorter.erase(at - 1, 1);
        SetText(shorter.c_str(), false);
        --caret;
        // Keeps `value` in step, so the paint leaves the digits alone; emptied text counts as 0
        // and is painted as "0".
        value = ReadDigits(text);
        textAhead = false;
        Invalidate(true);
        return;
    }
    if (character >= '0' && character <= '9' && static_cast<int32_t>(text.size()) < maxDigits) {
        caret = std::clamp<int32_t>(caret, 0, static_cast<int32_t>(text.size()));
        text.insert(text.begin() + caret, static_cast<char>(character));
        ++caret;
        value = ReadDigits(text);
        textAhead = false;
        Invalidate(true);
        return;
    }
    if (character == kReturn && state != kUnfocused && parent) {
        parent->SetKeyboardFocus();
        return;
    }
    CPxlControl::PxlEvChar(character, repeat);
}

void CValueSpinner::PxlEvKeyDown(uint16_t key, uint16_t repeat, uint16_t virtualKey)
{
    const int32_t length = static_cast<int32_t>(text.size());
    switch (key & 0xFF) {
    case kScanHome: caret = 0; break;
    case kScanLeft:
        if (caret > 0)
            --caret;
        break;
    case kScanRight:
        if (caret < length)
            ++caret;
        break;
    case kScanEnd: caret = length; break;
    case kScanDelete:
        if (text.empty())
            return;
        // The value stays what it was until the next digit, backspace or
        // the focus leaves, and the paint leaves the shortened text alone.
        if (caret >= 0 && caret < length)
            text.erase(static_cast<size_t>(caret), 1);
        textAhead = true;
        break;
    default: return CPxlControl::PxlEvKeyDown(key, repeat, virtualKey);
    }
    Invalidate(true);
}

void CValueSpinner::PxlEvTimer(uint32_t id, long count)
{
    if (id != kCaretTimer)
        return CPxlControl::PxlEvTimer(id, count);
    // The timer runs from Create on. Without this test a tick would take `state` out of
    // kUnfocused, and an idle field would show a caret.
    if (!Enabled() || focusWindow != this || state == kUnfocused || DisabledForModal())
        return;
    state = state == kCaretWhite ? kCaretBlack : kCaretWhite;
    Invalidate(true);
}

void CValueSpinner::ShownText(char* buffer) const
{
    if (state != kUnfocused || !(mode & (kMillions | kMillionsB | kPesetas | kPesetasB | kSignedPesetas))) {
        std::snprintf(buffer, kFormatBufferSize, "%lld", WholePart(value));
        return;
    }
    if (mode & (kMillions | kMillionsB))
        FormatMoneyValue(buffer, value * kMillion);
    else if (mode & (kPesetas | kPesetasB))
        FormatMoneyValue(buffer, value);
    else
        FormatMoneySigned(buffer, value);
}

// Lays the text out by the style's alignment when its size changed, then
// scrolls it so that the caret stays inside the field.
void CValueSpinner::PlaceText(long w, long h)
{
    const int cw = Width(), ch = Height();
    // Rebuilding only on a new size keeps the scroll offset between paints. When centred, w % 2
    // restores the odd pixel: a 31 px text in a 100 px field spans 35 to 66. Without it the width
    // would seem changed at each paint.
    if (w != textRect.right - textRect.left) {
        if (style & 0x20)
            textRect.left = 0, textRect.right = w;
        else if (style & 0x40)
            textRect.left = cw - w, textRect.right = cw;
        else
            textRect.left = cw / 2 - w / 2, textRect.right = cw / 2 + w / 2 + w % 2;
    }
    if (h != textRect.bottom - textRect.top) {
        if (style & 0x100)
            textRect.top = 0, textRect.bottom = h;
        else if (style & 0x200)
            textRect.top = ch - h, textRect.bottom = ch;
        else
            textRect.top = ch / 2 - h / 2, textRect.bottom = ch / 2 + h / 2 + h % 2;
    }
    caret = std::clamp<int32_t>(caret, 0, static_cast<int32_t>(text.size()));
    const long before = TextWidth(text.substr(0, static_cast<size_t>(caret)).c_str());
    const long caretOffset = std::max(before - 1, 0L);
    long originX = (textRect.left + textRect.right) / 2 - w / 2;
    if (style & 0x20)
        originX = textRect.left;
    else if (style & 0x40)
        originX = textRect.right - w;
    long y = (textRect.top + textRect.bottom) / 2 - h / 2;
    if (style & 0x100)
        y = textRect.top;
    else if (style & 0x200)
        y = textRect.bottom - h;
    long x = originX + caretOffset;
    // Scrolls just far enough: with x = 107 in a 100 px field the text moves 8 px left and the
    // caret stands at 99.
    if (x >= cw) {
        textRect -= CPunto(static_cast<int>(x - cw + 1), 0);
        x = cw - 1;
    } else if (x < 0) {
        textRect += CPunto(static_cast<int>(-x), 0);
        x = 0;
    }
    if (y >= ch) {
        textRect -= CPunto(0, static_cast<int>(y - ch + 1));
        y = ch - 1;
    } else if (y < 0) {
        textRect += CPunto(0, static_cast<int>(-y));
        y = 0;
    }
    caretRect = CRectangulo(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + 1), static_cast<int>(y + h));
}

void CValueSpinner::PaintWindow(CPxlDrawContext& ctx)
{
    if (CPxlSurface* picture = Image(-1)) {
        if (CPxlSurface* mask = ImageMask(-1))
            ctx.DrawMix(CliRect(), *mask, CPunto(0, 0), *picture, CPunto(0, 0));
        else
            ctx.DrawBitmap(CliRect(), *picture, CPunto(0, 0), 256);
    }
    char shown[kFormatBufferSize];
    ShownText(shown);
    // Assigns `text` past SetText, so a formatted amount may be longer than maxDigits.
    if (text != shown && !(textAhead && state != kUnfocused))
        text = shown;
    const plat::SIZE size = TextSize(text.c_str());
    PlaceText(size.cx, size.cy);
    // Widens a copy, since 4 px more in textRect itself would make PlaceText see a new width and
    // drop the scroll.
    CRectangulo box = textRect;
    box.right += 4;
    ctx.Text(text.c_str(), box, 256, 0);
    if (state != kUnfocused)
        ctx.FillRect(caretRect, state == kCaretWhite ? CColor(255, 255, 255) : CColor(0, 0, 0));
}
