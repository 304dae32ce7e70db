/*
 * Runs buttons that open a column of items beside them, and paints those buttons and items. An
 * item object lives in the button's list from Append until it is removed or the button is closed,
 * but it has a window only between Open and ClosePopup. A click toggles the column; while it is
 * open, a timer closes it once an item is checked or the pointer leaves the area of button and
 * column. Open and the timer work out the column from the same two rectangles, the button's and
 * the first item's, both in the parent's coordinates.
 */
#include "manager/app/frame/PopupButtons.h"

#include <algorithm>

#include "manager/app/frame/GameButtons.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/graphics2d/FontInfo.h"
#include "pxlkit/gui/HostBridge.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

constexpr uint32_t kPopupStyle = 0x200000;
constexpr uint32_t kPopupButtonStyle = 0x1010000;
constexpr uint32_t kItemStyle = 0x10210000;
constexpr uint32_t kLeftAlignedText = 0x20;
// Items of a popup given no item rectangle: 14 pixels, ending one below the button's top.
constexpr int kPopupButtonsItemAbove = 13;

const CColor kGrey(128, 128, 128);
const CColor kDisabledFace(140, 160, 180);
// The bevel: light edges, the band inside them, dark bands and the inner accents.
const CColor kLight(166, 202, 240);
const CColor kMid(117, 147, 187);
const CColor kDark(30, 52, 98);
const CColor kAccent(59, 85, 130);
const CColor kLitItemFill(75, 109, 172);
// Check items.
const CColor kDisabledItemFill(220, 220, 220);
const CColor kDisabledItemText(144, 144, 144);
const CColor kFlaggedItemFill(222, 223, 222);
const CColor kFlagMarker(82, 81, 82);
// The check marker: a small right-pointing triangle of five bars.
constexpr CRectangulo kMarkerBars[] = {{4, 2, 5, 11}, {5, 3, 6, 10}, {6, 4, 7, 9}, {7, 5, 8, 8}, {8, 6, 9, 7}};
// The marker's last bar ends at 9, so the text starts two pixels to its right.
constexpr int kCheckTextIndent = 11;

// A row's picture through its mask and draw flags at the rectangle.
void DrawRow(CPxlWindow& w, CPxlDrawContext& ctx, int row, const CRectangulo& at, uint16_t level)
{
    // A row may have no entry, no picture or one that was not created; nothing is drawn then. The
    // mask and flags come from the same entry as the picture.
    CPxlWndImgInfo* info = w.ImageInfo(row);
    CPxlSurface* picture = info ? info->image.Get() : nullptr;
    if (!picture || !picture->Created())
        return;
    ctx.DrawBitmapEx(info->flags, 0, 0, at, *picture, info->mask.Get(), CPunto(0, 0), level);
}

} // namespace

// The text is measured with the context's current font, so the font must be set before the call.
// The shortened text is a temporary that lasts until Text returns.
void WriteItemText(CPxlDrawContext& ctx, const char* text, const CRectangulo& box)
{
    ctx.Text(FitTextToWidth(ctx.FontInfo(), text, box.right - box.left).c_str(), box, 256, 0);
}

// The bars are one pixel wide and 9, 7, 5, 3 and 1 high, at fixed places from the item's top left
// corner; they do not grow with the item.
void DrawItemMarker(CPxlDrawContext& ctx, const CColor& colour)
{
    for (const CRectangulo& bar : kMarkerBars)
        ctx.FillRect(bar, colour);
}

// ---- the bevelled paint ------------------------------------------------------------------

void PaintBevelledButton(CPxlButtonControl& b, CPxlDrawContext& ctx)
{
    const CRectangulo client = b.CliRect();
    const bool enabled = b.Enabled();
    const bool lit = b.State(CPxlControl::kOver) != 0;
    // A checked button looks pressed even when the mouse does not hold it.
    const bool sunken = b.State(CPxlControl::kHeld) || b.Checked();
    CRectangulo face = client - 1;
    uint16_t level = 256;
    int row = 0;
    // A disabled button is flat: one frame, one plain fill, no bevel or gradient. It takes picture
    // 4 and draws picture and text at half level.
    if (!enabled) {
        ctx.Frame(client, kGrey);
        ctx.FillRect(face, kDisabledFace);
        level = 128;
        row = 4;
    } else {
        ctx.Frame(client, kBlack);
        // Pressing is shown by swapping light and dark, so the light seems to come from the other
        // corner.
        const CColor& topLeft = sunken ? kDark : kLight;
        const CColor& bottomRight = sunken ? kLight : kDark;
        ctx.FrameTL(client - 1, topLeft);
        ctx.FrameTL(client - 2, sunken ? kAccent : kMid);
        ctx.FrameBRW(client - 1, 2, bottomRight);
        const CRectangulo inner = client - 3;
        ctx.FillRect(CRectangulo(inner.left, inner.bottom - 1, inner.right, inner.bottom), sunken ? kMid : kAccent);
        ctx.FillRect(CRectangulo(inner.right - 1, inner.top, inner.right, inner.bottom), sunken ? kAccent : kMid);
        // The strips just filled take the last row and column of the inner area, so the face gives
        // up one pixel there. A client of 100 by 20 has the inner area 3, 3, 97, 17 and the face
        // 3, 3, 96, 16.
        face = CRectangulo(inner.left, inner.top, inner.right - 1, inner.bottom - 1);
        CPxlSurface gradient;
        // The tests run in order: the face, the surface in the screen's depth, then the gradient
        // from the button's two colours. If one fails, the face is not drawn.
        if (face && gradient.Create(face.right - face.left, face.bottom - face.top, PxlGetDepth(), 0, kNoColorKey) &&
            gradient.DoGradient(b.ColorFG(), b.ColorBG()))
            ctx.DrawBitmap(face, gradient, CPunto(0, 0), 256);
        // Picture 2 is for a lit or pressed button; one that has no such picture keeps picture 0.
        row = (lit || sunken) && b.HaveImage(2) ? 2 : 0;
    }
    if (CPxlSurface* picture = b.Image(row); picture && picture->Created()) {
        const int pw = picture->Width(), ph = picture->Height();
        // Centred unless the style puts the picture 6 pixels from an edge; with both styles set,
        // right wins. A 16-pixel picture on a button 100 wide stands at 42, at 78 on the right or
        // at 6 on the left.
        int x = client.left + (client.right - client.left - pw) / 2;
        if (b.Style() & kWsImageRight)
            x = client.right - 6 - pw;
        else if (b.Style() & kWsImageLeft)
            x = client.left + 6;
        const int y = client.top + (client.bottom - client.top - ph) / 2;
        DrawRow(b, ctx, row, CRectangulo(x, y, x + pw, y + ph), level);
    }
    // An enabled button that is not lit keeps the text colour the context came with. The text is
    // placed in the face, inside the bevel.
    if (b.GetText()[0]) {
        if (!enabled)
            ctx.SetColorFG(kGrey);
        else if (lit)
            ctx.SetColorFG(kWhite);
        ctx.Text(b.GetText(), face, level, 0);
    }
}

// ---- items -------------------------------------------------------------------------------

int CPopupItem::Create(CPxlWindow* parent, const CRectangulo& r)
{
    // Called at each opening of the popup, so everything comes from the stored fields. The item's
    // own enabled field must be applied to the new window each time.
    const int result = CPxlButtonControl::Create(parent, r, itemText, kItemStyle, itemId, CColor(kNoColour),
                                                 CColor(kNoColour));
    SetFont("Micro8");
    if (!enabled)
        Enable(false, true);
    return result;
}

void CPopupItem::PaintWindow(CPxlDrawContext& ctx)
{
    const CRectangulo client = CliRect();
    const bool lit = State(kOver) != 0;
    ctx.Frame(client, kBlack);
    // The light upper edge and the fill change under the pointer; the dark lower edge stays the
    // same.
    ctx.FrameTL(client - 1, lit ? kMid : kLight);
    ctx.FrameBR(client - 1, kDark);
    ctx.FillRect(client - 2, lit ? kLitItemFill : kMid);
    ctx.SetColorFG(kWhite);
    WriteItemText(ctx, GetText(), client - 1);
}

void CPopupCheckItem::PaintWindow(CPxlDrawContext& ctx)
{
    const CRectangulo client = CliRect();
    const bool lit = State(kOver) != 0;
    ctx.Frame(client, kBlack);
    CColor fill = kWhite, textColour = kBlack, marker = kFlagMarker;
    // The order decides: the lit look comes before the disabled one, and that before the flagged
    // fill. The marker is drawn for a flagged item that is lit or enabled.
    if (lit) {
        fill = kBlack;
        textColour = kWhite;
        marker = kWhite;
    } else if (!enabled) {
        fill = kDisabledItemFill;
        textColour = kDisabledItemText;
    } else if (flag) {
        fill = kFlaggedItemFill;
    }
    ctx.FillRect(client - 1, fill);
    if (flag && (lit || enabled))
        DrawItemMarker(ctx, marker);
    ctx.SetColorFG(textColour);
    ctx.SetStyle(kLeftAlignedText);
    // The indent applies with or without a marker, so the texts of a column line up.
    WriteItemText(ctx, GetText(), CRectangulo(client.left + kCheckTextIndent, client.top, client.right, client.bottom));
}

// ---- CPopupButton ------------------------------------------------------------------------

CPopupButton::~CPopupButton()
{
    // In a destructor this runs CPopupButton's own Close, not one of a derived class. It deletes
    // the items, as the list holds bare pointers.
    Close();
    items.RemoveAll();
}

int CPopupButton::Create(CPxlWindow* parent, const CRectangulo& r, const char* t, uint32_t st, uint32_t id, CColor fg,
                         CColor bg)
{
    const int result = CPxlButtonControl::Create(parent, r, t, st | kPopupStyle, id, fg, bg);
    SetFont("Quillon8");
    return result;
}

int CPopupButton::CreatePopup(CPxlWindow* parent, const CRectangulo& r, const char* t, const CRectangulo& given)
{
    // The two colours become the button's foreground and background, which are also the ends of
    // the gradient on its face.
    const int result =
        Create(parent, r, t, kPopupButtonStyle, 0, CColor(200, 220, 240), CColor(75, 109, 172));
    open = false;
    // A rectangle without width or height counts as not given, and the column then goes upwards
    // from the button.
    if (given.left < given.right && given.top < given.bottom)
        itemRect = given;
    else
        itemRect = CRectangulo(CPunto(r.left, r.top - kPopupButtonsItemAbove), CPunto(r.right, r.top + 1));
    if (result) {
        // Picture 0 is the arrow at rest and picture 2 the one for a lit, held or checked button.
        SetImage("graficos\\flecortioff.bmp", 0, 16, 50, 0);
        SetImage("graficos\\flecortion.bmp", 2, 16, 50, 0);
    }
    return result;
}

// The list owns the item from here on. If adding it throws, the item is deleted before the
// exception goes on, so the caller must not delete it. An item added while the column is open gets
// no window until the next opening.
void CPopupButton::Append(CPopupItem* item, uint32_t itemId, const char* t, uint32_t data, uint8_t flag)
{
    item->itemId = itemId;
    item->itemText = t;
    item->data = data;
    item->flag = flag;
    item->enabled = 1;
    try {
        items.Add(item);
    } catch (...) {
        delete item;
        throw;
    }
}

void CPopupButton::AddItem(uint32_t itemId, const char* t, uint32_t data, uint8_t flag)
{
    Append(NewOrThrow<CPopupItem>(), itemId, t, data, flag);
}

// AddItem is virtual, so code that fills the popup through CPopupButton still gets check items
// here.
void CCheckPopupButton::AddItem(uint32_t itemId, const char* t, uint32_t data, uint8_t flag)
{
    Append(NewOrThrow<CPopupCheckItem>(), itemId, t, data, flag);
}

// Changes each item with this id, duplicates included; an unknown id changes nothing.
void CPopupButton::SetItem(uint32_t itemId, uint32_t data, uint8_t flag)
{
    for (int i = 0; i < items.count; ++i)
        if (items.items[i]->itemId == itemId) {
            items.items[i]->data = data;
            items.items[i]->flag = flag;
            items.items[i]->Invalidate(false);
        }
}

void CPopupButton::RemoveItem(uint32_t itemId)
{
    // Closes the gaps in place and keeps the order: removing 1 from 1, 2, 1, 3 moves 2 and 3 to
    // the front and leaves a size of 2. The cut at the end drops the stale pointers behind them.
    int kept = 0;
    for (int i = 0; i < items.count; ++i) {
        if (items.items[i]->itemId == itemId)
            delete items.items[i];
        else
            items.items[kept++] = items.items[i];
    }
    items.SetSize(kept);
}

void CPopupButton::RemoveAllItems()
{
    for (int i = 0; i < items.count; ++i)
        delete items.items[i];
    items.RemoveAll();
}

void CPopupButton::Open()
{
    if (open)
        return;
    const CRectangulo& b = rect;
    const CRectangulo& it = itemRect;
    // The distance between the first item and the button sets the step. A button with top 100 and
    // an item from 87 to 101 gives -13, so the next item runs from 74 to 88 and neighbours share a
    // pixel row. An item below the button steps down by the difference of the bottoms.
    const int step = it.top < b.top ? it.top - b.top : it.bottom - b.bottom;
    // The items are made in the button's parent, beside the button and not inside it, so they can
    // lie outside its area.
    for (int i = 0; i < items.count; ++i)
        items.items[i]->Create(Parent(), CRectangulo(it.left, it.top + i * step, it.right, it.bottom + i * step));
    SetTimer(kTimer, kPeriod);
    open = true;
    // A face that lights while its column is open (the card's menus) shows it.
    DoInvalidate();
}

void CPopupButton::ClosePopup()
{
    if (!open)
        return;
    // Only the windows go; the item objects stay in the list for the next opening.
    for (int i = 0; i < items.count; ++i)
        items.items[i]->Close();
    SetCheck(false);
    KillTimer(kTimer);
    open = false;
    // And goes back to rest once it is closed, pointer or no pointer.
    DoInvalidate();
}

void CPopupButton::Close()
{
    CPxlButtonControl::Close();
    // Unlike ClosePopup, this deletes the items, so a button created again must be filled again.
    RemoveAllItems();
    open = false;
}

int CPopupButton::Clicked()
{
    if (!open) {
        PlayMenuEffect(25);
        Open();
    } else {
        PlayMenuEffect(26);
        ClosePopup();
    }
    return 0;
}

void CPopupButton::PxlEvTimer(uint32_t id, long count)
{
    if (id != kTimer)
        return CPxlButtonControl::PxlEvTimer(id, count);
    if (!open)
        return;
    // A chosen item is noticed by its checked state at the next tick. The return matters, since
    // ClosePopup has just closed the windows this loop looks at.
    for (int i = 0; i < items.count; ++i)
        if (items.items[i]->State(kChecked))
            return ClosePopup();
    CPunto p(0, 0);
    // Without a pointer position or a parent there is nothing to compare, so the column stays
    // open.
    if (!pxlhost::CursorPos(p) || !Parent())
        return;
    // The button's rectangle and the item's are in the parent's coordinates, so the pointer must
    // be too.
    Parent()->AbsToCli(p);
    const CRectangulo& b = rect;
    const CRectangulo& it = itemRect;
    const int left = std::min(it.left, b.left), right = std::max(it.right, b.right);
    int top = b.top, bottom = b.bottom;
    if (items.count > 0) {
        const bool upwards = it.top < b.top;
        // Must match the step in Open, or the area would not cover the items. With the button from
        // 100 to 120, the first item from 87 to 101 and three items, top is 87 - 26 = 61, and the
        // pointer may be at 61 to 119.
        const int step = upwards ? it.top - b.top : it.bottom - b.bottom;
        const int last = items.count - 1;
        if (upwards)
            top = it.top + last * step;
        else
            bottom = it.bottom + last * step;
    }
    if (p.x < left || p.x >= right || p.y < top || p.y >= bottom)
        ClosePopup();
}

// ---- CMenuButton and CCheckPopupButton ---------------------------------------------------

int CMenuButton::Create(CPxlWindow* parent, const CRectangulo& r, const char* t, uint32_t st, uint32_t id, CColor fg,
                        CColor bg)
{
    // Calls the base Create directly, with the same extra style and font as the popup button, so
    // both kinds look alike.
    const int result = CPxlButtonControl::Create(parent, r, t, st | kPopupStyle, id, fg, bg);
    SetFont("Quillon8");
    return result;
}

void CCheckPopupButton::PaintWindow(CPxlDrawContext& ctx)
{
    const CRectangulo client = CliRect();
    // A see-through button leaves what is behind it in place.
    if (!(style & (kWsTranslucent | kWsTransparent)))
        ctx.FillRect(client, ctx.ColorBG());
    int row = 0;
    // Disabled comes before chosen, and chosen before the pointer. A chosen button without picture
    // 2 uses picture 3; the other states have no substitute, so a missing picture leaves just the
    // background.
    if (!Enabled())
        row = 4;
    else if (Selected() || Checked())
        row = HaveImage(2) ? 2 : 3;
    else if (State(kOver))
        row = 1;
    CPxlSurface* picture = Image(row);
    // Drawn at its own size from the top left corner, neither centred nor stretched.
    if (picture && picture->Created())
        DrawRow(*this, ctx, row, CRectangulo(0, 0, picture->Width(), picture->Height()), 256);
}
