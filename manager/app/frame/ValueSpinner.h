#pragma once
#include <cstdint>

#include "pxlkit/gui/Control.h"

// The one-line field in which the manager types an amount of money or a plain
// number. Without the focus it shows the stored value as money (or the
// number); with the focus it shows the value in whole pounds and edits its
// digits behind a blinking caret; when the focus leaves, the digits go back
// into the stored unit, kept within the range.
class CValueSpinner : public CPxlControl {
public:
    static constexpr uint32_t kCaretTimer = 343;
    static constexpr uint32_t kCaretPeriod = 768;

    // Units of `value`, tested in this order: millions of pesetas (1, 2),
    // pesetas shown as money (4, 8), pesetas shown as signed money (16);
    // none, a plain number.
    enum : uint32_t { kMillions = 0x1, kMillionsB = 0x2, kPesetas = 0x4, kPesetasB = 0x8, kSignedPesetas = 0x10 };
    // `state`: no focus, focused with the caret white, focused with it black.
    enum : int32_t { kCaretBlack = 0, kCaretWhite = 1, kUnfocused = 2 };

    int Create(CPxlWindow* parent, const CRectangulo& rect, const char* text, uint32_t style, uint32_t id, CColor fg,
               CColor bg) override;
    void SetText(const char* text, bool paint) override;
    void PxlEvTimer(uint32_t id, long count) override;
    void PxlEvKeyDown(uint16_t key, uint16_t repeat, uint16_t virtualKey) override;
    void PxlEvChar(uint16_t character, uint16_t repeat) override;
    void PxlEvKeyboardFocus(CPxlWindow* previous) override;
    int PxlEvLooseKeyboardFocus(CPxlWindow* next) override;
    void PaintWindow(CPxlDrawContext& ctx) override;

    void SetRange(uint32_t minimum, uint32_t maximum)
    {
        minValue = minimum;
        maxValue = maximum;
    }
    // The unit of `value`; the owner sets `value` itself.
    void SetValue(uint32_t unitMode) { mode = unitMode; }
    void SetMaxDigits(int32_t n);
    // The value in pesetas when it counts millions, else as it stands.
    double GetMoneyValue() const { return (mode & (kMillions | kMillionsB)) ? value * 1000000.0 : value; }

    int32_t caret = 0;
    // The digits of a 32-bit amount until Create or the owner says otherwise.
    int32_t maxDigits = 10;
    int32_t state = kUnfocused;
    CRectangulo textRect;
    CRectangulo caretRect;
    uint32_t maxValue = 0;
    uint32_t minValue = 0;
    uint32_t mode = kSignedPesetas;
    double value = 0.0;

private:
    // A deletion the value has not taken yet: the text stays as edited.
    bool textAhead = false;

    void CutText();
    // What the field shows: the edited whole pounds with the focus, else the
    // stored value in its unit's form.
    void ShownText(char* buffer) const;
    void PlaceText(long width, long height);
};
