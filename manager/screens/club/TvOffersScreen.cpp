/*
 * Lists the team's television offers as clickable rows and records which one is chosen. Setup
 * walks the team's linked list of offers, and each one gets a row with its wrapped description,
 * two row pictures and a channel icon. The row paints itself from three image slots that Setup
 * must fill: 0 for the plain background, 1 for the icon and 2 for the lit picture. The choice is
 * kept in the team as a row index, or -1 for none, so it survives the screen and is checked again
 * at the next Setup.
 */
#include "manager/screens/club/TvOffersScreen.h"

#include <algorithm>
#include <cstdio>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/MessageBoxes.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/club/TvDeal.h"
#include "manager/database/Team.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"

namespace {

// Either state is enough to light a row: checked, or under the mouse.
constexpr uint32_t kTvOffersScreenLit = CPxlControl::kChecked | CPxlControl::kOver;
constexpr int kTextWidth = 395;
constexpr int kIconColumn = 200;
constexpr size_t kDescriptionSize = 1024;

} // namespace

void TvIconName(char* buffer, size_t size, uint32_t channel)
{
    // Channels count from 0 and the files from 1: channel 3 reads icotv_04, and 5 or anything
    // above it reads icotv_06. The clamp also keeps the number to one digit after the fixed 0.
    std::snprintf(buffer, size, "Graficos\\OfertasTV\\icotv_0%u.bmp", std::min(channel, 5u) + 1);
}

// ---- the row ------------------------------------------------------------------------------

int CTvOfferButton::Create(CPxlWindow* parent, const CRectangulo& rect, const char* text, uint32_t id)
{
    const int h = rect.bottom - rect.top;
    // The control starts 395 wide so that the text is set at that width; Move gives it the full
    // row only afterwards. Moving it first would have SetWrappedText work on the wide row.
    const int made = CPxlControl::Create(parent, CRectangulo(0, 0, kTextWidth, h), "", 0x60820, id,
                                         CColor(255, 255, 255), CColor(kNoColour));
    if (!made)
        return 0;
    SetFont("helncb12");
    SetMargin(0);
    SetWrappedText(*this, text ? text : "");
    Move(rect, true);
    // Must follow Move, as it reads the final size. A row 671 wide and 79 high reacts to the mouse
    // in its left 596 pixels only.
    SetHotBox(CRectangulo(0, 0, std::min(Width(), 596), std::min(h, Height())));
    return made;
}

void CTvOfferButton::PaintWindow(CPxlDrawContext& ctx)
{
    CPxlSurface* background = Image(0);
    CPxlSurface* backgroundMask = ImageMask(0);
    if (background && backgroundMask)
        BlendPicture(ctx, *background, *backgroundMask, 0, 0);
    const bool lit = State(kTvOffersScreenLit) != 0;
    // The lit picture goes over the plain background, not in its place, and beneath the icon and
    // text.
    if (lit)
        if (CPxlSurface* on = Image(2))
            ctx.DrawBitmap(CRectangulo(0, 0, on->Width(), on->Height()), *on, CPunto(0, 0));
    CPxlSurface* icon = Image(1);
    CPxlSurface* iconMask = ImageMask(1);
    if (icon) {
        // Centres the icon in the 200 pixels left of the text: one 120 wide starts at 40. The
        // halving is unsigned, so the icon must be no wider than that column and no taller than
        // the row.
        const int x = static_cast<int>(static_cast<uint32_t>(kIconColumn - icon->Width()) / 2);
        const int y = static_cast<int>(static_cast<uint32_t>(Height() - icon->Height()) / 2);
        if (iconMask)
            BlendPicture(ctx, *icon, *iconMask, x, y);
    } else {
        ctx.RemoveStyle(kAlignLeft);
    }
    ctx.SetColorFG(lit ? CColor(255, 255, 0) : CColor(255, 255, 255));
    ctx.Text(GetText(), CRectangulo(kIconColumn, 0, Width(), Height()), 256, 0);
}

// ---- the screen ---------------------------------------------------------------------------

const PXLW_MSGENTRY CTvOffersScreen::pxlwMsgEntry[] = {
    {kNcClick, kFirstOfferId, kFirstOfferId + kRows - 1, PxlwOn(&CTvOffersScreen::OnOfferClicked)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CTvOffersScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap, CTvOffersScreen::pxlwMsgEntry};

CManagerScreen* CreateTvOffersScreen() { return NewOrThrow<CTvOffersScreen>(); }

bool CTvOffersScreen::Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t)
{
    // A team is required here, because the offers, the choice and the plates all come from it.
    if (!screenTeam || !CreateFrame(main, kScreenId, screenTeam))
        return false;
    helpPage = "ayuda\\ofertas_tv.htm";
    SetTitle("TV OFFERS");
    char text[kDescriptionSize];
    rowCount = 0;
    // Batches stay until the next match: the six newest are shown.
    for (const CTvDeal* offer = screenTeam->GetTvOffers(); offer && rowCount < kRows; offer = offer->next) {
        // Picture files count from 1 while rows, ids and the stored choice count from 0.
        const int n = rowCount + 1;
        // Rows are 79 high and 85 apart, leaving gaps of 6; the sixth runs from 490 to 569.
        const int top = 65 + 85 * rowCount;
        offer->Describe(text, kDescriptionSize, screenTeam->leagueCountry);
        CTvOfferButton& row = rows[rowCount];
        row.Create(this, CRectangulo(4, top, 675, top + 79), text, kFirstOfferId + static_cast<uint32_t>(rowCount));
        char name[64];
        std::snprintf(name, sizeof name, "Graficos\\OfertasTV\\%d_off.bmp", n);
        row.SetImage(name, 0, 0x40, 50, 0);
        std::snprintf(name, sizeof name, "Graficos\\OfertasTV\\%d_on.bmp", n);
        row.SetImage(name, 2, 0, 50, 0);
        TvIconName(name, sizeof name, offer->channel);
        row.SetImage(name, 1, 0x40, 50, 0);
        // A stored -1 matches no row, so nothing is checked. The index means a position in the
        // list as GetTvOffers gives it, not a particular offer.
        if (screenTeam->GetTvOfferChoice() == rowCount)
            row.SetCheck(true);
        ++rowCount;
    }
    // The sixth row's box reaches over the top of the round RESIGN button
    // (a game of two managers or more): the frame's round buttons lie above
    // the rows, drawn over them and hearing the mouse first.
    for (CFrameButton* round : {&quitButton, &exitButton, &resignButton})
        round->MoveToTop(false);
    CManagerPlate::Create(managerPlate, this, screenTeam->id);
    CDateCaption::Create(dateCaption, this);
    competitionCaption.Create(this, screenTeam->id);
    return true;
}

int CTvOffersScreen::OnOfferClicked(CPxlWindow& row)
{
    const auto* button = dynamic_cast<CPxlControl*>(&row);
    if (!team || !button)
        return 1;
    // Clicking the chosen row again unchecks it and stores -1. The third row has id kFirstOfferId
    // + 2 and stores 2, the same number Setup compares with.
    team->SetTvOfferChoice(button->Checked() ? static_cast<int32_t>(row.CtlId() - kFirstOfferId) : -1);
    return 1;
}
