#include "pxlkit/gui/EditControl.h"

#include <algorithm>

#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/graphics2d/FontInfo.h"
#include "pxlkit/gui/Dialog.h"

namespace {

constexpr uint32_t kBlinkMs = 768;
constexpr uint16_t kBackspace = 8;
enum : uint16_t { kVkEnd = 35, kVkHome = 36, kVkLeft = 37, kVkRight = 39, kVkDelete = 46 };

} // namespace

CPxlEditControl::CPxlEditControl() = default;

int CPxlEditControl::Create(CPxlWindow* par, const CRectangulo& r, const char* t, uint32_t st, uint32_t id, CColor fg,
                            CColor bg) {
    const int result = CPxlControl::Create(par, r, t, st, id, fg, bg);
    if (!result) return result;
    cursorPos = static_cast<int32_t>(text.size());
    textLimit = std::max<int32_t>(textLimit, cursorPos);
    caretState = 0;
    textBox = CliRect();
    SetTimer(kTimerEdit, kBlinkMs);
    return result;
}

void CPxlEditControl::SetText(const char* t, bool paint) {
    CPxlWindow::SetText(t, paint);
    if (text.size() > static_cast<size_t>(std::max(textLimit, 0))) text.resize(static_cast<size_t>(std::max(textLimit, 0)));
    cursorPos = static_cast<int32_t>(text.size());
}

void CPxlEditControl::SetTextLimit(long limit) {
    textLimit = static_cast<int32_t>(limit);
    if (text.size() > static_cast<size_t>(std::max(textLimit, 0))) {
        text.resize(static_cast<size_t>(std::max(textLimit, 0)));
        Invalidate(false);
    }
}

void CPxlEditControl::SetCursorPos(long position) {
    cursorPos = static_cast<int32_t>(position);
    Invalidate(false);
}

void CPxlEditControl::CalculaVisibleRect(const CRectangulo& area, const std::string& shown) {
    const int cw = area.right - area.left, ch = area.bottom - area.top;
    cursorPos = std::clamp<int32_t>(cursorPos, 0, static_cast<int32_t>(shown.size()));
    const plat::SIZE size = TextSize(shown.c_str());
    const int e = size.cx, th = size.cy;
    const int p = TextWidth(shown.substr(0, static_cast<size_t>(cursorPos)).c_str());
    const int caretOffset = p >= 1 ? p - 1 : 0;
    if (style & 0x20) textBox.left = 0;
    else if (style & 0x40) textBox.left = cw - e;
    else textBox.left = cw / 2 - e / 2;
    textBox.right = textBox.left + e;
    if (style & 0x100) textBox.top = 0;
    else if (style & 0x200) textBox.top = ch - th;
    else textBox.top = ch / 2 - th / 2;
    textBox.bottom = textBox.top + th;
    int x = textBox.left + caretOffset, y = textBox.top;
    // Scroll the text so that the caret stays inside.
    if (x >= cw) {
        textBox -= CPunto(x - cw + 1, 0);
        x = cw - 1;
    } else if (x < 0) {
        textBox += CPunto(-x, 0);
        x = 0;
    }
    if (y >= ch) {
        textBox -= CPunto(0, y - ch + 1);
        y = ch - 1;
    } else if (y < 0) {
        textBox += CPunto(0, -y);
        y = 0;
    }
    caretRect = CRectangulo(x, y, x + 1, y + th);
}

void CPxlEditControl::PaintWindow(CPxlDrawContext& ctx) {
    if (!(style & kWsTransparent)) ctx.FillRect(CliRect(), ctx.ColorBG());
    const std::string shown = (style & kPassword) ? std::string(text.size(), '*') : text;
    CalculaVisibleRect(CliRect(), shown);
    ctx.Text(shown.c_str(), textBox, 256, 0);
    if (caretState == 1) ctx.FillRect(caretRect, ctx.ColorFG());
}

void CPxlEditControl::PxlEvTimer(uint32_t id, long count) {
    if (id != kTimerEdit) return CPxlControl::PxlEvTimer(id, count);
    if (!Enabled() || DisabledForModal()) return;
    if (caretState != 2 && focusWindow == this) {
        caretState = caretState == 1 ? 0 : 1;
        Invalidate(true);
    }
}

void CPxlEditControl::PxlEvKeyboardFocus(CPxlWindow*) {
    caretState = 1;
    Invalidate(true);
}

int CPxlEditControl::PxlEvLooseKeyboardFocus(CPxlWindow*) {
    caretState = 2;
    Invalidate(true);
    return 1;
}

void CPxlEditControl::Changed() {
    Invalidate(true);
    Notify(kNcTextChanged);
}

void CPxlEditControl::PxlEvChar(uint16_t character, uint16_t repeat) {
    if (character == kBackspace) {
        if (cursorPos < 1) return;
        const size_t at = std::min(static_cast<size_t>(cursorPos), text.size());
        if (at > 0) text.erase(at - 1, 1);
        cursorPos = static_cast<int32_t>(at) - 1;
        return Changed();
    }
    if (character < 32 || character > 255 || static_cast<long>(text.size()) >= textLimit)
        return CPxlWindow::PxlEvChar(character, repeat);
    cursorPos = std::clamp<int32_t>(cursorPos, 0, static_cast<int32_t>(text.size()));
    text.insert(text.begin() + cursorPos, static_cast<char>(character));
    ++cursorPos;
    Changed();
}

void CPxlEditControl::PxlEvKeyDown(uint16_t key, uint16_t repeat, uint16_t virtualKey) {
    const int32_t length = static_cast<int32_t>(text.size());
    const int32_t before = cursorPos;
    switch (virtualKey) {
    case kVkEnd: cursorPos = length; break;
    case kVkHome: cursorPos = 0; break;
    case kVkLeft:
        if (cursorPos > 0) --cursorPos;
        break;
    case kVkRight:
        if (cursorPos < length) ++cursorPos;
        break;
    case kVkDelete:
        if (text.empty()) return;
        if (cursorPos >= 0 && cursorPos < length) text.erase(static_cast<size_t>(cursorPos), 1);
        return Changed();
    default: return CPxlWindow::PxlEvKeyDown(key, repeat, virtualKey);
    }
    if (cursorPos != before) Invalidate(true);
}

void CPxlEditControl::PxlEvMouseLDown(CPunto point, uint16_t keys) {
    const bool hadFocus = HaveKeyboardFocus();
    CPxlWindow::PxlEvMouseLDown(point, keys);
    if (!hadFocus) return;
    int x = textBox.left;
    size_t i = 0;
    while (i < text.size() && x < point.x) x += CharWidth(text[i++]);
    SetCursorPos(static_cast<long>(i));
}
