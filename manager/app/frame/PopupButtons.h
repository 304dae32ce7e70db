#pragma once
#include <cstdint>

#include "pxlkit/core/Lista.h"
#include "pxlkit/core/Str.h"
#include "pxlkit/gui/Control.h"

// Popup buttons: a bevelled button that opens a column of item buttons in
// its parent and closes it when an item is chosen or the pointer leaves.

// One entry of a popup's column.
class CPopupItem : public CPxlButtonControl {
public:
    using CPxlButtonControl::Create;
    // Creates the item's window with its text and id in the popup's parent.
    int Create(CPxlWindow* parent, const CRectangulo& rect);
    void PaintWindow(CPxlDrawContext& ctx) override;

    uint32_t itemId = 0;
    CStr<256> itemText;
    uint8_t flag = 0;
    uint8_t enabled = 1;
    // The caller's word for the item.
    uint32_t data = 0;
};

// An item with a check marker, black on white.
class CPopupCheckItem : public CPopupItem {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
};

// An item's text in its box, in the context's font; a text too long for the
// box (a system device's name, say) is cut with "..." rather than clipped.
void WriteItemText(CPxlDrawContext& ctx, const char* text, const CRectangulo& box);

// The small right-pointing triangle that marks the current item of a popup.
void DrawItemMarker(CPxlDrawContext& ctx, const CColor& colour);

// The frame and gradient face shared by the popup and menu buttons.
void PaintBevelledButton(CPxlButtonControl& button, CPxlDrawContext& ctx);

class CPopupButton : public CPxlButtonControl {
public:
    static constexpr uint32_t kTimer = 201;
    static constexpr uint32_t kPeriod = 50;

    ~CPopupButton() override;

    int Create(CPxlWindow* parent, const CRectangulo& rect, const char* text, uint32_t style, uint32_t id, CColor fg,
               CColor bg) override;
    void Close() override;
    void PxlEvTimer(uint32_t id, long count) override;
    void PaintWindow(CPxlDrawContext& ctx) override { PaintBevelledButton(*this, ctx); }
    int Clicked() override;

    // The popup's button with its colours and arrow pictures; the items open
    // in the item rectangle's column (an empty one: upwards from the
    // button's top, 14 pixels each).
    virtual int CreatePopup(CPxlWindow* parent, const CRectangulo& rect, const char* text, const CRectangulo& itemRect);
    virtual void AddItem(uint32_t itemId, const char* text, uint32_t data, uint8_t flag);
    virtual void Open();
    virtual void ClosePopup();

    void SetItem(uint32_t itemId, uint32_t data, uint8_t flag);
    void RemoveItem(uint32_t itemId);
    void RemoveAllItems();

    bool IsOpen() const { return open; }
    int ItemCount() const { return items.count; }
    CPopupItem* Item(int i) const { return i >= 0 && i < items.count ? items.items[i] : nullptr; }

    CLista<CPopupItem*> items;
    CRectangulo itemRect;
    bool open = false;

protected:
    // Adds an item made by the caller, taking it over.
    void Append(CPopupItem* item, uint32_t itemId, const char* text, uint32_t data, uint8_t flag);
};

// A bevelled button without a popup: a menu entry of the screens.
class CMenuButton : public CPxlButtonControl {
public:
    int Create(CPxlWindow* parent, const CRectangulo& rect, const char* text, uint32_t style, uint32_t id, CColor fg,
               CColor bg) override;
    void PaintWindow(CPxlDrawContext& ctx) override { PaintBevelledButton(*this, ctx); }
};

// A popup of check items whose button is a picture per state.
class CCheckPopupButton : public CPopupButton {
public:
    void PaintWindow(CPxlDrawContext& ctx) override;
    void AddItem(uint32_t itemId, const char* text, uint32_t data, uint8_t flag) override;
};
