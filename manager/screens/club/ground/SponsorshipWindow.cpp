/*
 * Builds the sponsorship window and keeps its rows, plan and fences in step with the club's board
 * deals. Create makes the controls and ends by listing the north side's offers; ShowSide and
 * ShowOffers refill the five rows, ToggleRow sets the selected offer and AcceptSelected books it.
 * One side index, 0 to 3, ties together the tables, the button ids, the fence strips and the calls
 * into the board deals. Rows and window hold plain pointers to offers, so the rows are refilled
 * after a deal is accepted.
 */
#include "manager/screens/club/ground/SponsorshipWindow.h"

#include <cstdio>

#include "manager/app/frame/GeneralButtonFaces.h"
#include "manager/app/frame/MessageBoxes.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/club/HumanClub.h"
#include "manager/club/SponsorBoards.h"
#include "manager/database/Format.h"
#include "manager/database/Team.h"
#include "manager/screens/club/ground/GroundStyle.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

using namespace ground;

constexpr uint32_t kLogos = 16;
constexpr uint32_t kRowsGroup = 0x260000;

// Indexed by side, like kSides and kFenceRects. The order must stay the same in all of them,
// because button ids, fence values and board queries use the same index.
const char* const kSponsorshipWindowSideNames[kBoardSides] = {"NORTH", "EAST", "SOUTH", "WEST"};

struct SidePlace {
    CRectangulo rect;
    uint32_t style;
    const char* picture;
};
// The plan lies turned: north is at the right (x 252), east at the bottom (y 214), south at the
// left (x 34) and west at the top (y 56).
const SidePlace kSides[kBoardSides] = {
    {CRectangulo(252, 126, 282, 169), 0x30800, "Graficos\\Estadio\\valla_norte.bmp"},
    {CRectangulo(136, 214, 179, 244), 0x20800, "Graficos\\Estadio\\valla_este.bmp"},
    {CRectangulo(34, 126, 64, 169), 0x20800, "Graficos\\Estadio\\valla_sur.bmp"},
    {CRectangulo(136, 56, 179, 86), 0x20800, "Graficos\\Estadio\\valla_oeste.bmp"},
};

struct HeaderPlace {
    CRectangulo rect;
    const char* text;
    const char* tip;
    bool noMargin;
};
const HeaderPlace kSponsorshipHeaders[4] = {
    {CRectangulo(26, 279, 146, 294), "LOGO", "The advertisers name.", false},
    {CRectangulo(150, 279, 170, 294), "BD", "Number of boards required.", true},
    {CRectangulo(173, 279, 193, 294), "PA", "Duration of the contract in matches.", true},
    {CRectangulo(196, 279, 262, 294), "OFFER", "Money offered", false},
};

// North and south strips are upright, 12 by 89 pixels; east and west lie flat, 151 by 13.
// CFenceStrip therefore stacks boards downwards on sides 0 and 2 and rightwards on 1 and 3.
const CRectangulo kFenceRects[kBoardSides] = {
    CRectangulo(238, 105, 250, 194), CRectangulo(83, 199, 234, 212), CRectangulo(67, 104, 79, 193),
    CRectangulo(83, 89, 234, 102)};

// The fence pieces: [0] north and south, [1] east and west; rows 0-3.
const char* const kFenceFiles[2][4] = {
    {"Graficos\\Estadio\\valla_on3.bmp", "Graficos\\Estadio\\valla_on4.bmp", "Graficos\\Estadio\\valla_on3_corto.bmp",
     "Graficos\\Estadio\\valla_on4_corto.bmp"},
    {"Graficos\\Estadio\\valla_on1.bmp", "Graficos\\Estadio\\valla_on2.bmp", "Graficos\\Estadio\\valla_on1_largo.bmp",
     "Graficos\\Estadio\\valla_on2_largo.bmp"},
};

// A missing picture measures zero, so the layout sums in the paint code need no null test of their
// own.
int WidthOf(CPxlSurface* s) { return s ? s->Width() : 0; }
int HeightOf(CPxlSurface* s) { return s ? s->Height() : 0; }

void DrawAt(CPxlDrawContext& ctx, CPxlSurface* s, int x, int y)
{
    if (s)
        ctx.DrawBitmap(CRectangulo(x, y, x + s->Width(), y + s->Height()), *s, CPunto(0, 0));
}

} // namespace

int CSponsorshipWindow::Create(CPxlWindow* parent, CTeam* team)
{
    const int made = CreateFor(parent, team, CRectangulo(0, 57, 309, 569), 0x800);
    if (!made)
        return 0;
    // Stays null without a team or a human club. The window still opens then, with empty rows and
    // bare fences, and AcceptSelected has nothing to do.
    boards = team && team->humanClub ? team->humanClub->sponsorBoards : nullptr;

    for (uint32_t s = 0; s < kBoardSides; ++s) {
        CStandSideButton& b = sideButtons[s];
        b.Create(this, kSides[s].rect, kSponsorshipWindowSideNames[s], kSides[s].style, kFirstSideId + s, kBlack, CColor(kNoColour));
        LoadPicture(sidePictures[s], kSides[s].picture);
        b.SetImage(sidePictures[s], 2, 0, 50, 0);
    }
    // North starts checked to agree with sideShown = 0 and the ShowOffers(0, 0) at the end of
    // Create.
    sideButtons[0].SetCheck(true);

    LoadGeneralButtonFaces(buttonOn, buttonOff, buttonOnMask, buttonOffMask);
    acceptButton.Create(this, CRectangulo(203, 219, 298, 253), "ACCEPT", 0x800, kAcceptId, kWhite, kBlack);
    acceptButton.SetImage(buttonOff, buttonOffMask, 0, 0, 50, 0);
    HearOverPlate(acceptButton, buttonOffMask);
    acceptButton.SetImage(buttonOn, buttonOnMask, 2, 0, 50, 0);
    // The button is 95 by 34 pixels, so this hot box leaves a border of four pixels on each edge
    // that does not react.
    acceptButton.SetHotBox(acceptButton.CliRect() & CRectangulo(4, 4, 91, 30));

    const char* const legendTexts[2] = {"Boards available", "Boards sold"};
    for (int i = 0; i < 2; ++i) {
        // A little wider than the legend's bed: the game's fonts run wider.
        legends[i].Create(this, CRectangulo(38, 215 + 20 * i, 134, 231 + 20 * i), legendTexts[i], 0x820, 0, kBlack,
                          CColor(kNoColour));
        legends[i].SetFont("helncb12");
        legends[i].SetMargin(0);
    }
    for (int i = 0; i < 4; ++i) {
        CPxlStaticControl& h = headers[i];
        h.Create(this, kSponsorshipHeaders[i].rect, kSponsorshipHeaders[i].text, 0x800, 0, kWhite, CColor(kNoColour));
        h.SetFont("helncb12");
        h.SetToolTipText(kSponsorshipHeaders[i].tip);
        if (kSponsorshipHeaders[i].noMargin)
            h.SetMargin(0);
    }

    LoadPicture(smallBox, "Graficos\\Estadio\\Datos_caja_mini.bmp");
    LoadMask(smallBoxMask, "Graficos\\Estadio\\Datos_caja_mini_alpha.bmp");
    LoadPicture(bigBox, "Graficos\\Estadio\\Datos_caja_big.bmp");
    LoadMask(bigBoxMask, "Graficos\\Estadio\\Datos_caja_big_alpha.bmp");
    // Rows are 32 pixels high on a pitch of 36: the first starts at y 298, the fifth at 442 and
    // ends at 474, beside the scroll bar's 298 to 480.
    for (int i = 0; i < kRows; ++i) {
        CBoardOfferRow& row = rows[i];
        row.Create(this, CRectangulo(26, 298 + 36 * i, 270, 330 + 36 * i), "", kRowsGroup, kFirstRowId + i,
                   CColor(kNoColour), CColor(kNoColour));
        // Image numbers are fixed by CBoardOfferRow::PaintWindow: 0 is the logo, set later by
        // ShowOffers, 3 the box behind the two counts and 4 the box behind the money.
        row.SetImage(bigBox, bigBoxMask, 4, 0, 50, 0);
        row.SetImage(smallBox, smallBoxMask, 3, 0, 50, 0);
    }

    for (int kind = 0; kind < 2; ++kind)
        for (int r = 0; r < 4; ++r)
            LoadPicture(fencePictures[kind][r], kFenceFiles[kind][r]);
    for (uint32_t s = 0; s < kBoardSides; ++s) {
        CFenceStrip& fence = fences[s];
        fence.boards = boards;
        fence.Create(this, kFenceRects[s], "", 0x800, 0, CColor(kNoColour), CColor(kNoColour));
        fence.SetValue(s);
        for (int r = 0; r < 4; ++r)
            fence.SetImage(fencePictures[s % 2][r], r, 0, 50, 0);
    }

    char name[64];
    // Files count from 1 but an offer's slot counts from 0, so slot 0 shows sponsor01 and slot 15
    // shows sponsor16.
    for (uint32_t n = 1; n <= kLogos; ++n) {
        std::snprintf(name, sizeof name, "graficos\\estadio\\ingles\\sponsor%.2u.bmp", n);
        logos.Add(name, 0, kNoColorKey);
    }
    // Cleared before ShowOffers runs, since that compares each offer with the selection to decide
    // which row is checked.
    selected = nullptr;
    sideShown = 0;
    ShowOffers(0, 0);
    return made;
}

void CSponsorshipWindow::CloseScrollBar()
{
    if (scrollBar.Created())
        scrollBar.Close();
}

// Leaves selected and sideShown alone, so moving through a long list keeps the selection; changing
// sides goes through ShowSide, which resets both.
void CSponsorshipWindow::ShowOffers(uint32_t side, uint32_t first)
{
    const uint32_t offers = boards ? boards->CountOffers(side) : 0;
    if (offers > static_cast<uint32_t>(kRows)) {
        // The bar is made anew on each call, so its range always fits the current number of
        // offers; SetPos then puts it back at the row the list starts from.
        CloseScrollBar();
        scrollBar.Create(this, CRectangulo(270, 298, 284, 480), kScrollId);
        scrollBar.SetRangeStep(offers, kRows, 1, kRows);
        scrollBar.SetPos(first);
    } else {
        // A bar left from a side with more offers would scroll nothing here.
        CloseScrollBar();
    }
    for (int i = 0; i < kRows; ++i) {
        CBoardOfferRow& row = rows[i];
        // The old logo goes first: an offer whose slot has no picture sets none, and the row would
        // otherwise go on showing the previous advertiser.
        row.FreeImage(0, -1);
        // GetOffer counts from 1 while first and i count from 0: with first = 5, the third row (i
        // = 2) asks for offer 8. Past the last offer the row gets null and is disabled.
        CSponsorBoardDeal* offer = boards ? boards->GetOffer(first + 1 + static_cast<uint32_t>(i), side) : nullptr;
        if (offer) {
            if (offer->slot < logos.count && logos.items[offer->slot])
                row.SetImage(*logos.items[offer->slot], 0, 0, 50, 0);
            row.EnableIfNecessary(true);
            row.SetCheck(false);
        } else {
            row.EnableIfNecessary(false);
        }
        row.SetValue(reinterpret_cast<uintptr_t>(offer));
        if (offer && offer == selected)
            row.SetCheck(true);
        row.Invalidate(false);
    }
}

void CSponsorshipWindow::ShowSide(uint32_t side)
{
    if (side >= kBoardSides)
        return;
    sideShown = side;
    // The selection belongs to the offers of the side it was made on.
    selected = nullptr;
    ShowOffers(side, 0);
    Invalidate(false);
}

// A second click on the selected offer clears the selection. An empty row yields null and so
// clears it too.
void CSponsorshipWindow::ToggleRow(CBoardOfferRow& row)
{
    CSponsorBoardDeal* offer = row.Offer();
    selected = offer == selected ? nullptr : offer;
    row.Invalidate(false);
}

// True also covers the cases with nothing to book: no selection, no boards, or an offer accepted
// before.
bool CSponsorshipWindow::AcceptSelected()
{
    if (!selected || !boards)
        return true;
    // The offer's own side holds its boards; an offer taken already is gone
    // from the list and cannot be taken twice.
    CSponsorBoardDeal* offer = selected;
    if (offer->accepted) {
        selected = nullptr;
        return true;
    }
    // An exact fit is enough: with 4 boards free an offer for 4 is booked, while one for 5 is
    // refused and stays selected.
    if (boards->FreeBoards(offer->side) < offer->boards) {
        ShowMessage("VALDORIA FOOTBALL", "You do not have enough sponsorship boards left for this contract.", 1, 0, 0);
        return false;
    }
    // Accept first, then refill: ShowOffers reads the list again, so the rows drop the accepted
    // offer and start from the first one left.
    offer->SetAccepted(true);
    selected = nullptr;
    ShowOffers(sideShown, 0);
    Invalidate(false);
    return true;
}

void CSponsorshipWindow::PaintWindow(CPxlDrawContext& ctx)
{
    DrawBackground(*this, ctx);
    ctx.SetColorFG(kWhite);
    ctx.SetFont("helneb9");
    char title[64];
    std::snprintf(title, sizeof title, "OFFERS FOR THE %s STAMD.", kSponsorshipWindowSideNames[sideShown % kBoardSides]);
    ctx.Text(title, CRectangulo(14, 260, 264, 272), kOpaque, kTextOverlay);
}

void CStandSideButton::PaintWindow(CPxlDrawContext& ctx)
{
    DrawAt(ctx, Image(2), 0, 0);
    ctx.SetColorFG(Checked() ? CColor(122, 34, 0) : kBlack);
    CRectangulo r(0, 0, Width(), Height());
    // The text direction belongs to the shared context, so it is saved here and put back after the
    // name is drawn.
    const uint8_t direction = ctx.TextDir();
    // Each case takes five pixels off the edge away from the fence: right for north, bottom for
    // east, left for south, top for west. Only the two upright buttons, north and south, change
    // the text direction.
    switch (CtlId() - CSponsorshipWindow::kFirstSideId) {
    case 0:
        r.right -= 5;
        ctx.SetTextDir(1);
        break;
    case 1: r.bottom -= 5; break;
    case 2:
        r.left += 5;
        ctx.SetTextDir(1);
        break;
    default: r.top += 5; break;
    }
    ctx.Text(GetText(), r, kOpaque, 0);
    ctx.SetTextDir(direction);
}

void CFenceStrip::PaintWindow(CPxlDrawContext& ctx)
{
    const uint32_t side = static_cast<uint32_t>(Value());
    const uint32_t n = boards ? boards->BoardsInUse(side) : 0;
    int x = 0, y = 0;
    // The count is capped at the side's capacity, so the drawing cannot run on past it; without
    // boards n is 0 and the strip stays bare.
    for (uint32_t b = 0; b < n && b < kBoardSideCapacity[side % kBoardSides]; ++b) {
        // The sixth board (b = 5) uses picture rows 2 and 3 in place of 0 and 1.
        const int shift = b == 5 ? 2 : 0;
        CPxlSurface* rowA = Image(0 + shift);
        CPxlSurface* rowB = Image(1 + shift);
        // Each board is a pair of pictures with rowA on the outer side of the fence: right on
        // north, below on east, left on south, above on west. The next board starts one pixel
        // after rowA; with a rowA 13 high, north's boards start at y 0, 14 and 28.
        switch (side) {
        case 0:
            DrawAt(ctx, rowB, x, y);
            DrawAt(ctx, rowA, x + WidthOf(Image(3)) + 1, y);
            y += HeightOf(rowA) + 1;
            break;
        case 1:
            DrawAt(ctx, rowB, x, y);
            DrawAt(ctx, rowA, x, y + HeightOf(Image(1)) + 1);
            x += WidthOf(rowA) + 1;
            break;
        case 2:
            DrawAt(ctx, rowA, x, y + 1);
            DrawAt(ctx, rowB, x + WidthOf(Image(2)), y + 1);
            y += HeightOf(rowA) + 1;
            break;
        default:
            DrawAt(ctx, rowA, x, y);
            DrawAt(ctx, rowB, x, y + HeightOf(Image(1)) + 1);
            x += WidthOf(rowA) + 1;
            break;
        }
    }
}

void CBoardOfferRow::PaintWindow(CPxlDrawContext& ctx)
{
    const CSponsorBoardDeal* offer = Offer();
    if (!offer)
        return;
    ctx.SetFont("helncb12");
    CPxlSurface* logo = Image(0);
    DrawAt(ctx, logo, 0, 0);
    const auto box = [&](int row, int x) {
        CPxlSurface* picture = Image(row);
        CPxlSurface* mask = ImageMask(row);
        if (picture && mask)
            ctx.DrawMix(CRectangulo(x, 0, x + mask->Width(), mask->Height()), *mask, CPunto(0, 0), *picture,
                        CPunto(0, 0));
    };
    // Offsets are within the row, which starts at x 26: 125 falls at 151 under BD, 149 at 175
    // under PA and 173 at 199 under OFFER.
    box(3, 125);
    box(3, 149);
    box(4, 173);
    ctx.SetColorFG(kWhite);
    char text[kFormatBufferSize];
    std::snprintf(text, sizeof text, "%u", offer->boards);
    ctx.Text(text, CRectangulo(126, 0, 142, 32), kOpaque, 0);
    std::snprintf(text, sizeof text, "%u", offer->duration);
    ctx.Text(text, CRectangulo(151, 0, 167, 32), kOpaque, 0);
    // Only the money is aligned right; the style is removed again so that it does not carry over
    // to later text.
    ctx.AddStyle(kRight);
    ctx.Text(FormatMoneyPlain(text, offer->totalAmount), CRectangulo(173, 0, 233, 32), kOpaque, 0);
    ctx.RemoveStyle(kRight);
    const CRectangulo frame(0, 0, WidthOf(logo), Height());
    // The frame goes round the logo only, and the selected mark wins over the hover mark.
    if (Checked()) {
        ctx.FrameW(frame, 4, CColor(255, 0, 0));
        ctx.FrameW(frame + 1, 2, kWhite);
    } else if (State(CPxlControl::kOver)) {
        ctx.FrameW(frame, 2, kBlack);
    }
}
