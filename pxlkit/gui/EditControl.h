#pragma once
#include <cstdint>
#include <string>

#include "pxlkit/gui/Control.h"

// A single-line text entry with a blinking caret that scrolls the text to
// keep the caret in view; each change of the text reaches the dialog as
// code 19.
class CPxlEditControl : public CPxlControl {
public:
    CPxlEditControl();

    int Create(CPxlWindow* parent, const CRectangulo& rect, const char* text, uint32_t style, uint32_t id, CColor fg,
               CColor bg) override;
    void SetText(const char* text, bool paint) override;
    void PxlEvMouseLDown(CPunto point, uint16_t keys) override;
    void PxlEvTimer(uint32_t id, long count) override;
    void PxlEvKeyDown(uint16_t key, uint16_t repeat, uint16_t virtualKey) override;
    void PxlEvChar(uint16_t character, uint16_t repeat) override;
    void PxlEvKeyboardFocus(CPxlWindow* previous) override;
    int PxlEvLooseKeyboardFocus(CPxlWindow* next) override;
    void PaintWindow(CPxlDrawContext& ctx) override;

    void SetTextLimit(long limit);
    long TextLimit() const { return textLimit; }
    void SetCursorPos(long position);
    long GetCursorPos() const { return cursorPos; }

    static constexpr uint32_t kPassword = 0x2000000;

    int32_t cursorPos = 0;
    // Until Create or SetTextLimit the limit is the initial text's length.
    int32_t textLimit = 0;
    int32_t caretState = 0;  // 0 hidden, 1 shown, 2 without the focus
    CRectangulo textBox;
    CRectangulo caretRect;

protected:
    void CalculaVisibleRect(const CRectangulo& area, const std::string& shown);

private:
    void Changed();
};
