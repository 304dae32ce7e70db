/*
 * Draws the list selector and its popup rows and supplies the row type that the popup button works
 * with. CreatePopup fixes where the items open, AddItem makes each CListRowItem and hands it to
 * Append, and the two paint methods choose pictures and colours from the current state.
 */
#include "manager/app/frame/ListRowButton.h"

#include <new>

#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"

namespace {

constexpr uint32_t kSelectorStyle = 0x210000;
// The items open upwards from one pixel below the button's top.
constexpr int kItemAbove = 12;
constexpr int kTextIndent = 11;

const CColor kItemFill(0, 0, 72);
const CColor kChosenText(192, 255, 207);
const CColor kDisabledText(144, 144, 144);
const CColor kIdleMarker(182, 181, 182);

} // namespace

int CListRowButton::CreatePopup(CPxlWindow* parent, const CRectangulo& r, const char* t, const CRectangulo& given)
{
    const int result = CPxlButtonControl::Create(parent, r, t, kSelectorStyle, 0, CColor(kNoColour), CColor(kNoColour));
    open = false;
    // A given rectangle counts only when it has both width and height. Otherwise the items get the
    // button's width and a strip 13 pixels high: a button with its top at 100 opens them at 88 to
    // 101, overlapping its first pixel row.
    if (given.left < given.right && given.top < given.bottom)
        itemRect = given;
    else
        itemRect = CRectangulo(r.left, r.top - kItemAbove, r.right, r.top + 1);
    return result;
}

void CListRowButton::AddItem(uint32_t itemId, const char* t, uint32_t data, uint8_t flag)
{
    CListRowItem* item = new (std::nothrow) CListRowItem;
    if (!item)
        throw CPxlException("", kPxlErrorOutOfMemory);
    Append(item, itemId, t, data, flag);
}

void CListRowButton::PaintWindow(CPxlDrawContext& ctx)
{
    // The first state that holds wins: disabled, then checked or selected, then pointer over, then
    // normal. A checked button therefore looks the same with the pointer over it.
    CPxlWndImgInfo* face = nullptr;
    if (!Enabled())
        face = ImageInfo(4, 0, -2, -2);
    else if (Checked() || Selected())
        face = ImageInfo(2, 3, 0, -2);
    else if (State(kOver))
        face = ImageInfo(1, 0, -2, -2);
    else
        face = ImageInfo(0, -2, -2, -2);
    CPxlSurface* picture = face ? face->image.Get() : nullptr;
    if (!picture || !picture->Created())
        return;
    // The picture keeps its own size and is centred in the button, not stretched to it.
    const int x = (Width() - picture->Width()) / 2, y = (Height() - picture->Height()) / 2;
    const CRectangulo at(x, y, x + picture->Width(), y + picture->Height());
    if (CPxlSurface* mask = face->mask.Get(); mask && mask->Created())
        ctx.DrawMix(at, *mask, CPunto(0, 0), *picture, CPunto(0, 0));
    else
        ctx.DrawBitmap(at, *picture, CPunto(0, 0), 256);
}

void CListRowItem::PaintWindow(CPxlDrawContext& ctx)
{
    const CRectangulo client = CliRect();
    ctx.Frame(client, kBlack);
    const CRectangulo inner = client - 1;
    ctx.SetFont("helncb12");
    ctx.FillRect(inner, kItemFill);
    CColor text = kWhite;
    // Hovering is tested first, so it outranks both the disabled and the flagged look. A flagged
    // row keeps its marker under the pointer, in white instead of grey; a row with none of these
    // states stays plain white text.
    if (State(kOver)) {
        if (flag)
            DrawItemMarker(ctx, kWhite);
        text = kChosenText;
    } else if (!enabled) {
        text = kDisabledText;
    } else if (flag) {
        DrawItemMarker(ctx, kIdleMarker);
        text = kChosenText;
    }
    ctx.SetColorFG(text);
    ctx.SetStyle(kAlignLeft);
    WriteItemText(ctx, GetText(), CRectangulo(inner.left + kTextIndent, inner.top, inner.right, inner.bottom));
}
