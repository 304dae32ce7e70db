/*
 * Shows a small modal card with a player's name, details and attributes over a parent window.
 * RunPlayerCard owns the dialog for its whole life: it makes it, runs the modal loop only when
 * Create succeeds, and deletes it on return. Create loads the pictures and then places the button
 * by their sizes. OK, Enter and Escape share one id, which the message table sends to OnOk, and
 * that ends the loop.
 */
#include "manager/screens/transfers/player_card/PlayerCardDialog.h"

#include <memory>

#include "manager/app/frame/GeneralButtonFaces.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/database/Player.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

// Left, top, right and bottom: 222 + 356 + 222 is 800 and 129 + 342 + 129 is 600, so the card sits
// in the middle of an 800 by 600 area.
const CRectangulo kCardRect(222, 129, 222 + 356, 129 + 342);
constexpr int kOkTop = 306;

} // namespace

const PXLW_MSGENTRY CPlayerCardDialog::pxlwMsgEntry[] = {
    {kNcClick, kOkId, kOkId, PxlwOn(&CPlayerCardDialog::OnOk)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CPlayerCardDialog::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CPlayerCardDialog::pxlwMsgEntry};

bool CPlayerCardDialog::Create(CPxlWindow* parent, CPlayer* player, CTeam*)
{
    // A null player is refused before any window is made, so the lines below may read him without
    // a test.
    if (!player)
        return false;
    if (!CPxlDialog::Create(parent, kCardRect, "", 0, 0, CColor(kNoColour), CColor(kNoColour)))
        return false;
    nameText.Create(this, CRectangulo(22, 8, 22 + 312, 8 + 20), player->secondName ? player->secondName : "", 0x800,
                    0, CColor(kNoColour), CColor(kNoColour));
    nameText.SetFont("helneb11");
    SetFont("helcb11");
    detailsPanel.Create(this, CRectangulo(10, 63, 202, 301), player);
    attributesPanel.Create(this, CRectangulo(204, 63, 344, 301), player);
    LoadPicture(background, "Graficos\\FICHAJ\\fondoRival.jpg");
    LoadGeneralButtonFaces(buttonOn, buttonOff, buttonOnMask, buttonOffMask);
    const int w = buttonOn.Width(), h = buttonOn.Height();
    // Centres the button on the background picture, so both pictures must be loaded before this
    // line.
    const int x = (background.Width() - w) / 2;
    okButton.Create(this, CRectangulo(x, kOkTop, x + w, kOkTop + h), "OK", 0x800, kOkId, CColor(255, 255, 255),
                    CColor(0, 0, 0));
    okButton.SetImage(buttonOff, buttonOffMask, 0, 0, 50, 0);
    HearOverPlate(okButton, buttonOffMask);
    okButton.SetImage(buttonOn, buttonOnMask, 2, 0, 50, 0);
    okButton.SetImage(buttonOn, buttonOnMask, 3, 0, 50, 0);
    // OK is the card's only answer: Enter's and Escape's.
    AddAccelerator(kPxlKeyEnter, kOkId);
    AddAccelerator(kPxlKeyEscape, kOkId);
    return true;
}

void CPlayerCardDialog::PaintWindow(CPxlDrawContext& ctx)
{
    if (background.Created())
        ctx.DrawBitmap(CRectangulo(0, 0, background.Width(), background.Height()), background, CPunto(0, 0), 256);
}

int CPlayerCardDialog::OnOk(CPxlWindow&)
{
    EndModal(kOkId);
    return 1;
}

void RunPlayerCard(CPxlWindow* parent, CPlayer* player, CTeam* team)
{
    std::unique_ptr<CPlayerCardDialog> card(NewOrThrow<CPlayerCardDialog>());
    if (card->Create(parent, player, team))
        card->RunModal(0);
}
