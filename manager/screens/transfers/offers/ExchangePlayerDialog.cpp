/*
 * Runs the dialog in which one player of a club is picked for an exchange, and returns the choice
 * as the modal result. Create fills the list from the club's squad, and the list screen it builds
 * on scrolls it. A row button carries its player as a pointer in its value, which both the
 * painting and the click handler read. The result is the chosen player's id, 0 for none, or the
 * previous id when the dialog is cancelled.
 */
#include "manager/screens/transfers/offers/ExchangePlayerDialog.h"

#include <string>

#include "manager/app/frame/MessageBoxes.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Format.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"

namespace {

constexpr uint32_t kExchangePlayerDialogDialogStyle = 0x422;
constexpr uint32_t kButtonStyle = 0x200800;
constexpr uint32_t kColumnStyle = 0x100;
// Out of 256, so an idle row without a mask is drawn at three quarters strength.
constexpr uint16_t kExchangePlayerIdleLevel = 192;
constexpr int32_t kListView = 12;
const CColor kExchangePlayerYellow(255, 255, 0);
const char* const kEligeJugador = "Graficos\\FICHAJ\\EligeJugador\\";

// Number, name, average, group, club fee, wage, years and years left.
const CRectangulo kNumberBox(1, 1, 37, 17);
const CRectangulo kExchangePlayerNameBox(38, 1, 163, 17);
const CRectangulo kAverageBox(163, 1, 191, 17);
// A point rather than a box, because the icon's own size gives the rest of the rectangle.
const CPunto kRoleAt(193, 1);
const CRectangulo kGroupBox(222, 1, 250, 17);
const CRectangulo kFeeBox(250, 1, 339, 17);
const CRectangulo kWageBox(339, 1, 408, 17);
const CRectangulo kYearsBox(406, 1, 434, 17);
const CRectangulo kYearsLeftBox(433, 1, 459, 17);

// Adds the dialog's picture folder to the name; the last argument selects the mask loader instead
// of the picture loader.
void Load(CPxlSurface& surface, const char* name, bool mask)
{
    std::string path = std::string(kEligeJugador) + name;
    mask ? LoadMask(surface, path.c_str()) : LoadPicture(surface, path.c_str());
}

} // namespace

// ---- CExchangeRowButton -------------------------------------------------------------------

void CExchangeRowButton::PaintWindow(CPxlDrawContext& ctx)
{
    // Hovering and being checked look the same: both use image 2, otherwise image 0. Create sets
    // these two images for the rows.
    const int row = (state & (kOver | kChecked)) ? 2 : 0;
    if (CPxlSurface* picture = Image(row)) {
        // Centres the bar in the button: 16 pixels in a height of 18 start at 1.
        const int y = (Height() - picture->Height()) / 2;
        const CRectangulo at(0, y, picture->Width(), y + picture->Height());
        CPxlSurface* mask = ImageMask(row);
        // The first and last rows have masks and are blended through them, so the idle level does
        // not apply there. The rows between have none and are dimmed instead.
        if (mask && mask->Created())
            ctx.DrawMix(at, *mask, CPunto(0, 0), *picture, CPunto(0, 0));
        else
            ctx.DrawBitmap(at, *picture, CPunto(0, 0), row == 2 ? 256 : kExchangePlayerIdleLevel);
    }
    // A row without a player shows its bar and nothing else.
    const CPlayer* p = reinterpret_cast<const CPlayer*>(Value());
    if (!p)
        return;
    char text[kFormatBufferSize];
    // The style found here is put back at the end, so the alignment changes below do not leak into
    // later drawing.
    const uint32_t flags = ctx.Style(~0u);
    // One buffer serves all the figures, which works because each text is drawn before the next is
    // formatted.
    ctx.Text(UIntToText(text, p->shirtNumber), kNumberBox, 256, 0);
    ctx.SetStyle(flags | kAlignLeft);
    ctx.Text(p->firstName ? p->firstName : "", kExchangePlayerNameBox, 256, 0);
    ctx.SetStyle(kColumnStyle);
    ctx.Text(UIntToText(text, p->SumFirstFourAttributes() / 4), kAverageBox, 256, 0);
    // The range test has to come first, as it guards the index into the icon table.
    if (p->positions[0] < kRoleIcons && gRoleIcons[p->positions[0]].Created()) {
        CPxlSurface& icon = gRoleIcons[p->positions[0]];
        ctx.DrawBitmap(CRectangulo(kRoleAt.x, kRoleAt.y, kRoleAt.x + icon.Width(), kRoleAt.y + icon.Height()), icon,
                       CPunto(0, 0), 256);
    }
    // The mask keeps the index between 0 and 3 whatever the field holds.
    ctx.Text(kPositionGroupNames[p->positionGroup & 3], kGroupBox, 256, 0);
    ctx.Text(FormatMoneyMill(text, p->contract.clubFee), kFeeBox, 256, 0);
    ctx.Text(FormatMoneyMill(text, p->contract.yearlyWage), kWageBox, 256, 0);
    ctx.Text(UIntToText(text, p->contract.years), kYearsBox, 256, 0);
    ctx.Text(UIntToText(text, p->contract.yearsLeft), kYearsLeftBox, 256, 0);
    ctx.SetStyle(flags);
}

// ---- CExchangePlayerDialog ----------------------------------------------------------------

const PXLW_MSGENTRY CExchangePlayerDialog::pxlwMsgEntry[] = {
    {kNcClick, kDeleteId, kDeleteId, PxlwOn(&CExchangePlayerDialog::OnDelete)},
    {kNcClick, kCancelId, kCancelId, PxlwOn(&CExchangePlayerDialog::OnCancel)},
    {kNcClick, kFirstRowId, kFirstRowId + kRows - 1, PxlwOn(&CExchangePlayerDialog::OnChoosePlayer)},
    {kNcScrollBack, kScrollId, kScrollId, PxlwOn(&CPlayerListScreen::OnListScroll)},
    {kNcScrollForward, kScrollId, kScrollId, PxlwOn(&CPlayerListScreen::OnListScroll)},
    {kNcPageBack, kScrollId, kScrollId, PxlwOn(&CPlayerListScreen::OnListScroll)},
    {kNcPageForward, kScrollId, kScrollId, PxlwOn(&CPlayerListScreen::OnListScroll)},
    {kNcScrollDrag, kScrollId, kScrollId, PxlwOn(&CPlayerListScreen::OnListScroll)},
    {0, 0, 0, nullptr},
};
// Links the entries above to the list screen's own map. The row entry covers a whole range of ids,
// so one handler serves all rows and tells them apart by the sender.
const PXLW_MSGMAP CExchangePlayerDialog::pxlwMsgMap = {&CPlayerListScreen::pxlwMsgMap,
                                                       CExchangePlayerDialog::pxlwMsgEntry};

bool CExchangePlayerDialog::Create(CPxlWindow* parent, CTeam* listed, uint32_t previous, uint32_t excluded,
                                   bool noForeign, uint32_t competition)
{
    // The club is tested before the window is made, so a null club leaves nothing to close.
    if (!listed || !CPxlDialog::Create(parent, CRectangulo(135, 138, 135 + 529, 138 + 323), "", kExchangePlayerDialogDialogStyle, 0,
                                       kBlack, CColor(kNoColour)))
        return false;
    listedTeam = listed;
    previousId = previous;
    excludedId = excluded;
    noForeignCheck = noForeign;
    competitionId = competition;
    team = listed;
    SetFont("helcb11");

    Load(medOn, "barra_med_On.bmp", false);
    Load(medOff, "barra_med_Off.bmp", false);
    Load(upOn, "barra_up_On.bmp", false);
    Load(upOff, "barra_up_off.bmp", false);
    Load(upMask, "barra_up_alpha.bmp", true);
    Load(downOn, "barra_down_on.bmp", false);
    Load(downOff, "barra_down_off.bmp", false);
    Load(downMask, "barra_down_alpha.bmp", true);

    AddPlayerList(28, 40, kListView, 3, 1);
    Load(background, "fondo.jpg", false);

    LoadPicture(buttonOn, "Graficos\\botones\\General\\bot02_on.bmp");
    LoadPicture(buttonOff, "Graficos\\botones\\General\\bot02_off.bmp");
    struct Button {
        // A reference, so the loop below creates the dialog's own buttons even though its entries
        // are temporary and const.
        CLabelButton& button;
        CRectangulo rect;
        const char* text;
        uint32_t id;
    };
    for (const Button& b : {Button{deleteButton, CRectangulo(122, 282, 215, 305), "DELETE", kDeleteId},
                            Button{cancelButton, CRectangulo(300, 282, 392, 305), "CANCEL", kCancelId}}) {
        b.button.Create(this, b.rect, b.text, kButtonStyle, b.id, kWhite, CColor(kNoColour));
        b.button.SetColorHiTx(kExchangePlayerYellow, CColor(kNoColour));
        b.button.SetImage(buttonOn, 2, 0, 50, 0);
        b.button.SetImage(buttonOff, 0, 0, 50, 0);
    }
    // Escape sends the CANCEL id, so it too keeps the previous player.
    AddAccelerator(kPxlKeyEscape, kCancelId);

    // The bar picture sets the row size; 464 by 18 stands in when it could not be loaded, so the
    // rows can still be clicked.
    const int rowWidth = medOn.Created() ? medOn.Width() : 464;
    const int rowHeight = medOn.Created() ? medOn.Height() : 18;
    for (int i = 0; i < kRows; ++i) {
        CExchangeRowButton& row = rows[i];
        // Rows step by a fixed 18 pixels whatever the picture's height: row 0 is at 61, level with
        // the scroll bar, and row 3 at 115.
        const int y = 61 + 18 * i;
        row.Create(this, CRectangulo(28, y, 28 + rowWidth, y + rowHeight), "", kButtonStyle | (i == 0 ? 0x30000 : 0x20000),
                   kFirstRowId + static_cast<uint32_t>(i), kBlack, CColor(kNoColour));
        // The end rows have their own shapes and so need masks, with one mask serving both the lit
        // and the idle picture.
        if (i == 0) {
            row.SetImage(upOn, upMask, 2, 0, 50, 0);
            row.SetImage(upOff, upMask, 0, 0, 50, 0);
        } else if (i == kRows - 1) {
            row.SetImage(downOn, downMask, 2, 0, 50, 0);
            row.SetImage(downOff, downMask, 0, 0, 50, 0);
        } else {
            row.SetImage(medOn, 2, 0, 50, 0);
            row.SetImage(medOff, 0, 0, 50, 0);
        }
        AddRowButton(&row, 0);
    }

    RefreshList(0);
    for (int i = 0; i < listed->squad.count; ++i) {
        CPlayer* p = listed->GetPlayer(i);
        // Empty squad places are passed over, and the excluded player is left out so that he
        // cannot be chosen.
        if (p && p->id != excludedId)
            AddPlayer(p, 0);
    }
    scrollBar.Create(this, CRectangulo(492, 61, 508, 277), kScrollId);
    scrollBar.SetRangeStep(listed->squad.count, kRows, 1, kRows);
    ScrollList(static_cast<int32_t>(scrollBar.Pos()), 0, true);
    return true;
}

void CExchangePlayerDialog::PaintWindow(CPxlDrawContext& ctx)
{
    if (background.Created())
        ctx.DrawBitmap(CRectangulo(0, 0, background.Width(), background.Height()), background, CPunto(0, 0), 256);
}

int CExchangePlayerDialog::OnDelete(CPxlWindow&)
{
    // Id 0 means no player, the same value SetExchange takes to empty a slot.
    EndModal(0);
    return 1;
}

int CExchangePlayerDialog::OnCancel(CPxlWindow&)
{
    // Hands back the id given to Create, so a caller can store the result without asking how the
    // dialog ended.
    EndModal(previousId);
    return 1;
}

int CExchangePlayerDialog::OnChoosePlayer(CPxlWindow& row)
{
    const CPlayer* p = reinterpret_cast<const CPlayer*>(row.Value());
    if (p && !noForeignCheck) {
        // The lookup gets a copy, so competitionId keeps the value given to Create.
        uint32_t key = competitionId;
        const CCompetition* league = gRegistry ? gRegistry->Find(key) : nullptr;
        // The check needs a known competition: without a registry or a match the player is
        // accepted.
        if (league && p->IsForeignerFor(*league)) {
            ShowMessage(kGameTitle, "You can not offer foreigner players to this team.", 1, 0, 0);
            // Returns without ending the dialog, so another player can be picked after the
            // message.
            return 1;
        }
    }
    // Clicking an empty row gives 0, the same result as DELETE.
    EndModal(p ? p->id : 0);
    return 1;
}
