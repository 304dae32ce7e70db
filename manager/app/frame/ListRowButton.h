#pragma once
#include <cstdint>

#include "manager/app/frame/PopupButtons.h"

// An item of the list selector: a dark table row with a marker on the
// current choice.
class CListRowItem : public CPopupItem {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
};

// The selector above a player list that chooses what the list shows ("AVAILABLE
// TO BUY" or "AVAILABLE FOR LOAN"): a picture button whose items open just
// above it; opening, choosing and telling the screen are the popup button's.
class CListRowButton : public CPopupButton {
public:
    int CreatePopup(CPxlWindow* parent, const CRectangulo& rect, const char* text,
                    const CRectangulo& itemRect) override;
    void AddItem(uint32_t itemId, const char* text, uint32_t data, uint8_t flag) override;
    void PaintWindow(CPxlDrawContext& ctx) override;
};
