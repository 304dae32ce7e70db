/*
 * Plays a table of credits with two timers that share one list of items. The entry timer turns the
 * next table entry into an item on the current page, or counts down the pause at a page break; the
 * animation timer advances the counters of the items and asks for a repaint. An item moves in,
 * settles, leaves after the pause and is finished, and its object can then be used again. Painting
 * derives positions from those counters and also ends the leaving state.
 */
#include "manager/app/menus/CreditsScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <numbers>

#include "manager/app/program/ManagerMainWindow.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/graphics2d/FontRegistry.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

constexpr const char* kPictureFormat = "graficos\\creditos\\%s";
constexpr const char* kPhotoMask = "graficos\\creditos\\alpha240x160 75.gif";
constexpr const char* kTitleBar = "graficos\\creditos\\barra_titulo.bmp";
constexpr const char* kTitleBarMask = "graficos\\creditos\\barra_titulo_alpha.bmp";
constexpr const char* kLargeFont = "helnber16";
constexpr const char* kSmallFont = "helnber12";
constexpr uint32_t kHeadingColour = 0x51AAE4; // (81, 170, 228)
constexpr int32_t kSideMargin = 50;
constexpr int32_t kTextGap = 16;
// Text placed from its top-left corner.
constexpr uint32_t kTopLeft = 0x20 | 0x100;

int32_t Positive(int32_t k) { return std::max(0, k); }

CPxlFontInfo* FontOf(bool small) { return PxlGetFontInfo(small ? kSmallFont : kLargeFont); }

const char* ShownText(const CCreditsEntry& e, bool aliasMode)
{
    return aliasMode && e.alias && e.alias[0] ? e.alias : e.name;
}

bool HasPicture(const CCreditsEntry& e) { return e.picture && e.picture[0]; }

} // namespace

// Setup sums these heights to centre a page and NextEntry moves the pen by them, so both must use
// this function. A heading, a gap and two persons without pictures take 32 + 16 + 23 + 23 = 94 px.
int32_t CreditsSpace(const CCreditsEntry& e)
{
    switch (e.kind) {
    case kCreditsPerson:
    case kCreditsCentred: return HasPicture(e) ? 46 : 23;
    case kCreditsHeading: return 32;
    case kCreditsGap:
    case kCreditsSmallLine: return 16;
    case kCreditsPhoto:
    case kCreditsSmallPhoto: return 32;
    default: return 0;
    }
}

CManagerScreen* CreateCreditsScreen()
{
    CCreditsScreen* screen = new (std::nothrow) CCreditsScreen;
    if (!screen)
        throw CPxlException("", kPxlErrorOutOfMemory);
    return screen;
}

CCreditsScreen::~CCreditsScreen()
{
    // The list holds plain pointers to items allocated in AddItem, so they are freed here one by
    // one.
    for (int32_t i = 0; i < items.count; ++i)
        delete items.items[i];
    items.SetSize(0);
}

bool CCreditsScreen::Setup(CManagerMainWindow* main, CTeam*, uint32_t)
{
    if (!CreateFrame(main, kScreenId, nullptr))
        return false;
    photoMask.CreateAlpha(kPhotoMask, 0, kNoColorKey);
    titleBar.Create(kTitleBar, 0, kNoColorKey, PxlGetDepth());
    titleBarMask.CreateAlpha(kTitleBarMask, 0, kNoColorKey);
    limitX = 240;
    textColour = 0xFFFFFF;

    pageCount = 0;
    uint32_t at = 0;
    // Stores the height of each page; once the table is used up the remaining heights become 0.
    // NextEntry runs `page` modulo pageCount over the same indexes, so the table needs a filled
    // page before each break and a break at its end.
    for (uint32_t p = 0; p < kCreditsEntries; ++p) {
        uint32_t height = 0;
        for (; at < kCreditsEntries && kCreditsTable[at].kind != kCreditsPageBreak; ++at)
            height += static_cast<uint32_t>(CreditsSpace(kCreditsTable[at]));
        if (at < kCreditsEntries)
            ++at; // past the break
        pageHeights[p] = height;
        if (height > 0)
            ++pageCount;
    }
    SetTimer(kAnimationTimer, kAnimationPeriod);
    SetTimer(kEntryTimer, kEntryPeriod);
    CPxlMainWindow::PxlShowCursor(false);
    return true;
}

void CCreditsScreen::PxlEvTimer(uint32_t id, long count)
{
    if (id == kAnimationTimer)
        Animate();
    else if (id == kEntryTimer)
        NextEntry();
    else
        CManagerScreen::PxlEvTimer(id, count);
}

// Reuses a finished item among the first kReusedItems, else appends a new one. The text is copied,
// so switching aliasMode changes only entries added later.
CCreditsItem& CCreditsScreen::AddItem(const CCreditsEntry& e, int32_t x, int32_t y, bool side, bool heading, bool small)
{
    CCreditsItem* item = nullptr;
    for (int32_t i = 0; i < std::min<int32_t>(items.count, kReusedItems) && !item; ++i)
        if (items.items[i]->state == CCreditsItem::kFinished)
            item = items.items[i];
    if (!item) {
        item = new (std::nothrow) CCreditsItem;
        if (!item)
            throw CPxlException("", kPxlErrorOutOfMemory);
        item->index = static_cast<uint32_t>(items.count);
        items.Add(item);
    }
    std::snprintf(item->text, sizeof item->text, "%s", ShownText(e, aliasMode));
    item->rightSide = side;
    item->heading = heading;
    item->small = small;
    item->x = x;
    item->y = y;
    const CPxlFontInfo* font = FontOf(small);
    const plat::SIZE size = font ? font->TextSize(item->text) : plat::SIZE{0, 0};
    item->textWidth = size.cx;
    item->textHeight = size.cy;
    // Start of the move in: with limitX 240 the first Animate step reaches 248 and turns round,
    // then the offset falls by 8 a tick to 8 on tick 31, where the second turn settles the item.
    item->offset = limitX;
    item->speed = 8;
    item->turns = 0;
    item->ticks = 0;
    item->phase = 0.0f;
    item->state = CCreditsItem::kMovingIn;
    item->photo.Destroy();
    if (HasPicture(e) && !heading) {
        char name[128];
        std::snprintf(name, sizeof name, kPictureFormat, e.picture);
        item->photo.Create(name, 0, kNoColorKey, PxlGetDepth());
    }
    return *item;
}

// `pause` above 0 counts down, 0 sends the page away, and -1 lets one entry through per tick. New
// entries can thus appear while the old page is still leaving.
void CCreditsScreen::NextEntry()
{
    if (pause > 0) {
        --pause;
        return;
    }
    if (pause == 0) {
        for (int32_t i = 0; i < items.count; ++i) {
            CCreditsItem& item = *items.items[i];
            if (item.state == CCreditsItem::kFinished)
                continue;
            item.state = item.heading ? CCreditsItem::kFinished : CCreditsItem::kLeaving;
        }
        pause = -1;
        return;
    }
    const CCreditsEntry& e = kCreditsTable[entry];
    const int32_t width = rect.right - rect.left, height = rect.bottom - rect.top;
    const int32_t top = (height - static_cast<int32_t>(pageHeights[page])) / 2;
    switch (e.kind) {
    case kCreditsPerson:
    case kCreditsCentred:
    case kCreditsSmallLine:
    case kCreditsPhoto:
    case kCreditsSmallPhoto: {
        const bool small = e.kind == kCreditsSmallLine || e.kind == kCreditsSmallPhoto;
        bool side = rightSide;
        int32_t x = side ? width - kSideMargin : kSideMargin;
        // Here x allows for the text alone; half the photograph is taken off below. Width 800,
        // text 100 and photograph 60 give 350 - 30 = 320, and the text, drawn from 380, ends at
        // 480, leaving 320 px on either side.
        if (e.kind == kCreditsCentred) {
            side = false;
            const CPxlFontInfo* font = FontOf(false);
            x = (width - (font ? font->TextWidth(ShownText(e, aliasMode)) : 0)) / 2;
        }
        CCreditsItem& item = AddItem(e, x, top + penY, side, false, small);
        // Photograph and name together make the centred line.
        if (e.kind == kCreditsCentred)
            item.x -= item.photo.Width() / 2;
        penY += CreditsSpace(e);
        break;
    }
    case kCreditsHeading:
        AddItem(e, (width - titleBar.Width()) / 2, top + penY, rightSide, true, false);
        penY += CreditsSpace(e);
        break;
    case kCreditsGap: penY += CreditsSpace(e); break;
    case kCreditsPageBreak: {
        bool moving = false;
        for (int32_t i = 0; i < items.count; ++i)
            moving = moving || items.items[i]->state == CCreditsItem::kMovingIn;
        if (!moving) {
            pause = kPageTicks;
            penY = 0;
            page = pageCount ? (page + 1) % pageCount : 0;
        } else {
            // Steps back so that the increment below lands on this break again; it is retried each
            // tick until nothing is moving in.
            entry = (entry + kCreditsEntries - 1) % kCreditsEntries;
        }
        break;
    }
    default: break;
    }
    // Flips on gaps, headings and retried breaks too, so consecutive names need not alternate
    // sides.
    rightSide = !rightSide;
    entry = (entry + 1) % kCreditsEntries;
}

void CCreditsScreen::Animate()
{
    for (int32_t i = 0; i < items.count; ++i) {
        CCreditsItem& item = *items.items[i];
        // Advances for settled items as well, which keeps their photographs swaying.
        item.phase += 0.2f;
        if (item.state == CCreditsItem::kFinished || item.state == CCreditsItem::kSettled)
            continue;
        ++item.ticks;
        item.offset += item.speed;
        if (item.offset > limitX || item.offset <= std::abs(item.speed)) {
            item.speed = -item.speed;
            ++item.turns;
        }
        if (item.state == CCreditsItem::kMovingIn && item.turns > 1)
            item.state = CCreditsItem::kSettled;
    }
    Invalidate(false);
}

void CCreditsScreen::PxlEvChar(uint16_t character, uint16_t)
{
    uint16_t upper = character;
    if (upper >= 'a')
        upper = static_cast<uint16_t>(upper - 32);
    // Lower-case input has been folded, so the code word must be held in upper case. A matching
    // letter only moves the cursor; any other character closes the screen, even in the middle of
    // the word.
    if (upper == static_cast<uint8_t>(*codeCursor)) {
        if (*++codeCursor == '\0') {
            aliasMode = !aliasMode;
            codeCursor = kCodeWord;
        }
        return;
    }
    CPxlMainWindow::PxlShowCursor(true);
    EndModal(0);
}

void CCreditsScreen::PaintWindow(CPxlDrawContext& ctx)
{
    if (background.Created())
        ctx.DrawBitmap(CRectangulo(0, 0, background.Width(), background.Height()), background, CPunto(0, 0));
    ctx.SetColorFG(CColor(textColour));
    for (int32_t i = 0; i < items.count; ++i)
        PaintItem(ctx, *items.items[i]);
}

void CCreditsScreen::DrawPhoto(CPxlDrawContext& ctx, CCreditsItem& item, int32_t x, int32_t y)
{
    CPxlSurface& photo = item.photo;
    const int32_t pw = photo.Width(), ph = photo.Height();
    // The mask circles with a radius of 6 px while the photograph stays put, one turn in about 31
    // ticks. To cover the photograph throughout, the mask has to be 6 px larger on each side.
    const CPunto atMask((photoMask.Width() - pw) / 2 + static_cast<int32_t>(6 * std::cos(item.phase)),
                        (photoMask.Height() - ph) / 2 + static_cast<int32_t>(6 * std::sin(item.phase)));
    ctx.DrawMix(CRectangulo(x, y, x + pw, y + ph), photoMask, atMask, photo, CPunto(0, 0));
}

void CCreditsScreen::PaintItem(CPxlDrawContext& ctx, CCreditsItem& item)
{
    if (item.state == CCreditsItem::kFinished)
        return;
    const int32_t screenW = rect.right - rect.left, screenH = rect.bottom - rect.top;
    const bool right = item.rightSide;
    if (item.heading) {
        // The bar brakes as it slides in: offset 248 leaves it 48 * 48 / 4 = 576 px away, and from
        // offset 200 down it is in place.
        int32_t shift = Positive(item.offset - limitX + limitX / 6);
        shift = shift * shift / 4;
        if (right)
            shift = -shift;
        const CRectangulo bar(item.x + shift, item.y, item.x + shift + titleBar.Width(), item.y + titleBar.Height());
        if (titleBar.Created())
            ctx.DrawMix(bar, titleBarMask, CPunto(0, 0), titleBar, CPunto(0, 0));
        ctx.SetFont(kLargeFont);
        ctx.SetStyle(0);
        ctx.SetColorFG(CColor(kHeadingColour));
        ctx.Text(item.text, bar, 256, 0);
        ctx.SetColorFG(CColor(textColour));
        return;
    }
    const bool hasPhoto = item.photo.Created();
    const int32_t pw = hasPhoto ? item.photo.Width() : 0;
    const int32_t tw = item.textWidth;
    const int32_t ticks = static_cast<int32_t>(item.ticks);
    // Sideways swing of the photograph: 0 at offset 240, 16 px at 120, 1 px at 8. limitX is a
    // divisor here and must not be 0.
    const int32_t d = static_cast<int32_t>(16 * std::sin(item.offset * std::numbers::pi / limitX));
    ctx.SetFont(item.small ? kSmallFont : kLargeFont);
    ctx.SetStyle(kTopLeft);
    const CPxlFontInfo* font = ctx.FontInfo();
    const int32_t fh = font ? font->FontHeight() : 0;
    const auto drawLetter = [&](char c, int32_t x, int32_t y) {
        const int32_t w = font ? font->CharWidth(c) : 0;
        // A letter that would cross an edge is left out whole; the result tells the leaving branch
        // whether any letter is still visible.
        if (x < 0 || y < 0 || x + w > screenW || y + fh > screenH)
            return false;
        const char letter[2] = {c, '\0'};
        ctx.Text(letter, CRectangulo(x, y, x + w + 2, y + fh), 256, 0);
        return true;
    };
    const int32_t n = static_cast<int32_t>(std::strlen(item.text));

    if (item.state == CCreditsItem::kLeaving) {
        const int32_t o = item.offset;
        // The photograph drifts outwards while it drops ever faster: offset 40 puts it 10 px out
        // and 100 px down.
        const int32_t photoX = right ? item.x + o / 4 - pw : item.x - o / 4;
        const int32_t photoY = item.y + o * o / 16;
        if (hasPhoto)
            DrawPhoto(ctx, item, photoX, photoY);
        const int32_t textX = right ? item.x - pw - tw - kTextGap : item.x + pw;
        bool drawn = false;
        int32_t a = 0;
        for (int32_t i = 0; i < n; ++i) {
            const int32_t c = static_cast<int8_t>(item.text[i]);
            // XOR with -128 flips the sign, so neighbouring letters part. For 'A' (65) at offset
            // 16 on tick 32, an even place falls 65 * 16 / 32 = 32 px and an odd one, now -63,
            // rises 31. The factor ticks - 31 starts at 0 because items settle on tick 31; a new
            // limitX or speed needs a new number here.
            const int32_t s = (i & 1) ? -128 : 0;
            const int32_t fall = (c ^ s) * o / 32 * (ticks - 31);
            // drawLetter has to stand first, since || would otherwise skip drawing after the first
            // visible letter.
            drawn = drawLetter(item.text[i], textX + a, item.y + fall) || drawn;
            a += (font ? font->CharWidth(item.text[i]) : 0) + 1;
        }
        // Only the paint knows that nothing is left on screen, so the item is finished here and
        // becomes free for AddItem.
        if (!drawn && (!hasPhoto || photoY < 0 || photoY >= screenH)) {
            item.state = CCreditsItem::kFinished;
            item.photo.Destroy();
        }
        return;
    }

    if (hasPhoto) {
        // The photograph starts towards the middle of the screen and brakes: 96 px off on tick 1,
        // in place from tick 5.
        const int32_t slide = 6 * Positive(5 - ticks) * Positive(5 - ticks);
        DrawPhoto(ctx, item, right ? item.x + d - pw - slide : item.x + slide - d, item.y);
    }
    if (item.state == CCreditsItem::kSettled) {
        const int32_t x = right ? item.x - pw - tw - kTextGap : item.x + pw;
        ctx.Text(item.text, CRectangulo(x, item.y, x + tw + 2, item.y + fh), 256, 0);
        return;
    }
    int32_t a = 0;
    for (int32_t i = 0; i < n; ++i) {
        // On the right, letter i lands on tick 6 + i, so the text builds up from its first letter;
        // on tick 3 letter 0 is still 6 * 3 * 3 = 54 px away. On the left it lands on tick 6 - i,
        // so later letters arrive first and those from index 6 on stand in place at once.
        const int32_t x = right ? item.x - pw - tw - kTextGap - 6 * Positive(6 + i - ticks) * Positive(6 + i - ticks) + a
                                : item.x + pw + 6 * Positive(6 - ticks - i) * Positive(6 - ticks - i) + a;
        drawLetter(item.text[i], x, item.y);
        a += font ? font->CharWidth(item.text[i]) : 0;
    }
}
