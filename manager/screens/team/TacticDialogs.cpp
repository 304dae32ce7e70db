/*
 * Two modal dialogs of the tactics screens: one sets a player's current position, the other picks
 * a preset formation. In both, Create loads the pictures, builds the child buttons and returns 0
 * if the dialog itself cannot be made, and a click handler closes the dialog by passing its result
 * to EndModal. The role dialog writes the choice to the player before closing, whereas the preset
 * dialog changes nothing and only reports an index or the cancel id. The buttons paint themselves
 * from values Create stores in them, and the preset dialog's hovered index decides which preview
 * is drawn.
 */
#include "manager/screens/team/TacticDialogs.h"

#include <algorithm>
#include <cstdio>

#include "manager/app/frame/GeneralButtonFaces.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/database/Player.h"
#include "manager/database/Tactic.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

const CColor kNaturalPosition(62, 0, 0);
const CColor kListedPosition(0, 0, 179);
const CColor kChosenItem(230, 233, 5);

// The preset items, left, top, right, bottom: 0-4 on the arc right of the
// preview, 5-9 on the arc left of it.
constexpr CRectangulo kItemRects[CPredefinedTacticsDialog::kItems] = {
    CRectangulo(238, 65, 297, 77),  CRectangulo(299, 117, 358, 129), CRectangulo(328, 180, 387, 192),
    CRectangulo(299, 245, 358, 257), CRectangulo(238, 301, 297, 313), CRectangulo(118, 65, 177, 77),
    CRectangulo(57, 117, 116, 129),  CRectangulo(28, 180, 87, 192),   CRectangulo(57, 245, 116, 257),
    CRectangulo(103, 301, 177, 313),
};

// The button picture's rectangle inset by 10 on each side, within the button.
void InsetHotBox(CPxlWindow& button, CPxlSurface& picture)
{
    // A picture of 95 by 34 gives the box 10, 10, 85, 24. If the picture did not load, the button
    // keeps the hot box it had.
    if (picture.Created())
        button.SetHotBox(CRectangulo(10, 10, picture.Width() - 10, picture.Height() - 10) & button.CliRect());
}

} // namespace

// ---- the role dialog ----------------------------------------------------------------------

const PXLW_MSGENTRY CRolesDialog::pxlwMsgEntry[] = {
    {kNcClick, 600, 618, PxlwOn(&CRolesDialog::OnRoleChosen)},
    {kNcClick, kCancelId, kCancelId, PxlwOn(&CRolesDialog::OnCancel)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CRolesDialog::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CRolesDialog::pxlwMsgEntry};

uint32_t CRolesDialog::Create(CPxlWindow* parent, CPunto at, CPlayer* shown)
{
    const int made = CPxlDialog::Create(parent, CRectangulo(at.x, at.y, at.x + 242, at.y + 389), "", 0x402, 0,
                                        CColor(kNoColour), kWhite);
    // Stops before any picture is loaded or child created.
    if (!made)
        return 0;
    player = shown;
    SetValue(reinterpret_cast<uintptr_t>(shown));
    SetFont("helncb12");
    LoadPicture(background, "Graficos\\tacticas\\fondo_roles.jpg");
    // At the screen's depth: drawn as a picture, an 8-bit surface of the
    // grey bar came out black under the names.
    LoadPicture(hover, "Graficos\\tacticas\\seleccion.bmp");
    // Counts from 1 because GetPositionFit is asked with a number one higher than the index used
    // for the name, icon and button. The first button has index 0 and id kCancelId + 1.
    for (int i = 1; i <= kRoles; ++i) {
        CRoleButton& b = roleButtons[i - 1];
        // Buttons are 17 high and 18 apart, so the third one starts at 24 + 36 = 60.
        const int y = 24 + 18 * (i - 1);
        b.Create(this, CRectangulo(24, y, 24 + 213, y + 17), kPositions[i - 1].name, 0x200820,
                 kCancelId + static_cast<uint32_t>(i), CColor(kNoColour), kBlack);
        b.SetColorFG(kBlack);
        b.SetImage(gRoleIcons[i - 1], 0, 0, 0, 0);
        b.SetImage(hover, 1, 16, 0, 0);
        b.SetFont("helncb12");
        // A lower fit value means a better suited player: 0 gives 100%, 30 gives 70%. The cap at
        // 99 keeps the result at 1% or more and stops the unsigned subtraction from wrapping; only
        // a dialog without a player shows 0%.
        b.suitability = shown ? 100 - std::min<uint32_t>(shown->GetPositionFit(static_cast<uint32_t>(i)), 99) : 0;
    }
    // The black caption takes the line-up's faces, whose tone keeps it
    // 4.5:1 in the small font; the general faces are toned for light ones.
    LoadPicture(cancelOn, "Graficos\\alineacion\\bot_on.bmp");
    LoadPicture(cancelOff, "Graficos\\alineacion\\bot_off.bmp");
    LoadMask(cancelOnMask, "Graficos\\alineacion\\bot_on_alpha.bmp");
    LoadMask(cancelOffMask, "Graficos\\alineacion\\bot_off_alpha.bmp");
    cancelButton.Create(this, CRectangulo(73, 348, 73 + 95, 348 + 34), "CANCEL", 0x800, kCancelId, kBlack, kWhite);
    AddAccelerator(kPxlKeyEscape, kCancelId);
    cancelButton.SetImage(cancelOn, cancelOnMask, 2, 0, 0, 0);
    cancelButton.SetImage(cancelOff, cancelOffMask, 0, 0, 0, 0);
    // Comes after the off picture's mask has been loaded, since that mask is passed along.
    HearOverPlate(cancelButton, cancelOffMask);
    if (shown) {
        // Entries of positions are button indices counted from 0, and a value of kRoles or more is
        // passed over. The first entry has a colour of its own, the later ones share another.
        if (shown->positions[0] < kRoles)
            roleButtons[shown->positions[0]].SetColorFG(kNaturalPosition);
        for (int k = 1; k < kPlayerPositions; ++k)
            if (shown->positions[k] < kRoles)
                roleButtons[shown->positions[k]].SetColorFG(kListedPosition);
    }
    SetOpenMode(6);
    return static_cast<uint32_t>(made);
}

void CRolesDialog::PaintWindow(CPxlDrawContext& ctx)
{
    // The background goes first so that the name lies on top of it; without a loaded picture the
    // name is still drawn.
    if (background.Created())
        ctx.DrawBitmap(CRectangulo(0, 0, background.Width(), background.Height()), background, CPunto(0, 0));
    if (player) {
        ctx.SetFont(Font());
        ctx.SetColorFG(ColorFG());
        ctx.Text(player->firstName ? player->firstName : "", CRectangulo(12, 7, 235, 23), 256, 0);
    }
}

int CRolesDialog::OnRoleChosen(CPxlWindow& control)
{
    // The subtraction is unsigned, so an id below kFirstRoleId would wrap to a huge value and fail
    // the range test before the player is touched.
    const uint32_t role = control.CtlId() - kFirstRoleId;
    if (player && role < kRoles)
        player->currentPosition = static_cast<uint8_t>(role);
    EndModal(role);
    return 1;
}

int CRolesDialog::OnCancel(CPxlWindow&)
{
    // Cancelling returns the position the player already has, so a caller that applies the result
    // changes nothing. Without a player the result is 0.
    EndModal(player ? player->currentPosition : 0);
    return 1;
}

void CRoleButton::PaintWindow(CPxlDrawContext& ctx)
{
    // Image slots 0 and 1 are the role icon and the hover bar set in CRolesDialog::Create. The bar
    // is painted first so that the icon and texts stay visible over it.
    if (State(kOver))
        if (CPxlSurface* hover = Image(1); hover && hover->Created())
            ctx.DrawBitmap(CRectangulo(0, 0, hover->Width(), hover->Height()), *hover, CPunto(0, 0));
    if (CPxlSurface* picture = Image(0); picture && picture->Created())
        ctx.DrawBitmap(CRectangulo(2, 1, 2 + picture->Width(), 1 + picture->Height()), *picture, CPunto(0, 0));
    const uint32_t style = ctx.Style(~0u);
    ctx.SetFont(Font());
    ctx.SetColorFG(ColorFG());
    ctx.AddStyle(kAlignLeft);
    // The name ends where the percentage begins: on a button 213 wide the name has 31 to 182 and
    // the percentage 182 to 208.
    ctx.Text(GetText(), CRectangulo(31, 1, Width() - 31, Height()), 256, 0);
    // The style is reset between the two texts so that left alignment is not still set when right
    // alignment is added.
    ctx.SetStyle(style);
    char text[16];
    std::snprintf(text, sizeof text, "%u%%", suitability);
    ctx.AddStyle(kAlignRight);
    ctx.Text(text, CRectangulo(Width() - 31, 1, Width() - 5, Height()), 256, 0);
    ctx.SetStyle(style);
}

// ---- the preset formations -------------------------------------------------------------------

const PXLW_MSGENTRY CPredefinedTacticsDialog::pxlwMsgEntry[] = {
    {kNcClick, 520, 530, PxlwOn(&CPredefinedTacticsDialog::OnItemClicked)},
    {kNcClick, kCancelId, kCancelId, PxlwOn(&CPredefinedTacticsDialog::OnCancel)},
    {kNcMouseIn, 520, 530, PxlwOn(&CPredefinedTacticsDialog::OnItemMouseIn)},
    {kNcMouseOut, 520, 530, PxlwOn(&CPredefinedTacticsDialog::OnItemMouseOut)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CPredefinedTacticsDialog::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap,
                                                          CPredefinedTacticsDialog::pxlwMsgEntry};

uint32_t CPredefinedTacticsDialog::Create(CPxlWindow* parent)
{
    // At 418 by 394, this position leaves equal margins in an area of 800 by 600: 191 left and
    // right, 103 above and below.
    const int made =
        CPxlDialog::Create(parent, CRectangulo(191, 103, 191 + 418, 103 + 394), "", 0x402, 0, kWhite, kWhite);
    if (!made)
        return 0;
    SetFont("helneb14");
    LoadPicture(background, "Graficos\\tacticas\\predef\\fondo.jpg");
    char name[64];
    for (int i = 0; i < kItems; ++i) {
        // The index is padded to two digits, so preview 3 is cam03.bmp. Files, items and preset
        // names share one numbering and must stay in step.
        std::snprintf(name, sizeof name, "Graficos\\tacticas\\predef\\cam%.2u.bmp", static_cast<unsigned>(i));
        LoadPicture(previews[i], name);
    }
    LoadPicture(buttonOn, "Graficos\\alineacion\\bot_on.bmp");
    LoadPicture(buttonOff, "Graficos\\alineacion\\bot_off.bmp");
    LoadMask(buttonMask, "Graficos\\alineacion\\bot_on_alpha.bmp");
    cancelButton.Create(this, CRectangulo(160, 350, 255, 384), "CANCEL", 0, kCancelId, kBlack, kWhite);
    AddAccelerator(kPxlKeyEscape, kCancelId);
    cancelButton.SetImage(buttonOff, buttonMask, 0, 0, 0, 0);
    cancelButton.SetImage(buttonOn, buttonMask, 2, 0, 0, 0);
    // States 2 and 3 use the same picture, and one mask serves all three states.
    cancelButton.SetImage(buttonOn, buttonMask, 3, 0, 0, 0);
    InsetHotBox(cancelButton, buttonOn);
    for (int i = 0; i < kItems; ++i) {
        CPredefinedTacticItem& item = items[i];
        item.Create(this, kItemRects[i], TacticPresetName(i), 0x200000 | (i == 0 ? 0x30000 : 0x20000),
                    kFirstItemId + static_cast<uint32_t>(i), CColor(kNoColour), CColor(kNoColour));
        // Painting needs the index to tell which side of the preview the item is on.
        item.index = static_cast<uint32_t>(i);
    }
    // No preview shows until the pointer enters an item.
    hovered = kNoneHovered;
    SetOpenMode(6);
    return static_cast<uint32_t>(made);
}

void CPredefinedTacticsDialog::PaintWindow(CPxlDrawContext& ctx)
{
    if (background.Created())
        ctx.DrawBitmap(CRectangulo(0, 0, background.Width(), background.Height()), background, CPunto(0, 0));
    // hovered is both the index and the sign that there is none, so it is compared with
    // kNoneHovered before it is used on the array.
    if (hovered < kNoneHovered && previews[hovered].Created()) {
        CPxlSurface& preview = previews[hovered];
        ctx.DrawBitmap(CRectangulo(130, 92, 130 + preview.Width(), 92 + preview.Height()), preview, CPunto(0, 0));
    }
    ctx.SetFont(Font());
    ctx.SetColorFG(ColorFG());
    ctx.Text("PREDEFINED TACTICS", CRectangulo(82, 12, 332, 27), 256, 0);
}

int CPredefinedTacticsDialog::OnItemClicked(CPxlWindow& control)
{
    // The result is the preset's index, 0 for the first item.
    EndModal(control.CtlId() - kFirstItemId);
    return 1;
}

int CPredefinedTacticsDialog::OnCancel(CPxlWindow&)
{
    // This result is an id and not an index, so a caller has to check for it before using the
    // result as a preset.
    EndModal(kCancelId);
    return 1;
}

int CPredefinedTacticsDialog::OnItemMouseIn(CPxlWindow& control)
{
    const uint32_t index = control.CtlId() - kFirstItemId;
    // Entering the item already shown does not paint the dialog again.
    if (index != hovered) {
        hovered = index;
        // Painted at once: a deferred invalidation of a dialog that saves
        // what lies under it only erases it.
        Invalidate(true);
    }
    return 1;
}

int CPredefinedTacticsDialog::OnItemMouseOut(CPxlWindow&)
{
    // Repaints only if a preview was showing, which removes it.
    if (hovered < kNoneHovered) {
        hovered = kNoneHovered;
        Invalidate(true);
    }
    return 1;
}

void CPredefinedTacticItem::PaintWindow(CPxlDrawContext& ctx)
{
    // The chosen colour takes precedence over the hover colour, so a checked item looks the same
    // under the pointer.
    const CColor colour = Checked() ? kChosenItem : State(kOver) ? kWhite : kBlack;
    const int w = Width(), h = Height();
    // The thick bar is on the side away from the preview. Item 0, 59 wide and right of it, has a
    // bar of 1 at its left edge and one from 56 to 59 at its right; items from 5 on are mirrored.
    const int leftBar = index < 5 ? 1 : 3, rightBar = index < 5 ? 3 : 1;
    ctx.FillRect(CRectangulo(0, 0, leftBar, h), colour);
    ctx.FillRect(CRectangulo(w - rightBar, 0, w, h), colour);
    const uint32_t style = ctx.Style(~0u);
    ctx.SetFont("helneb15");
    ctx.SetColorFG(colour);
    // From the top: a font taller than the item keeps its capitals whole.
    ctx.AddStyle(kAlignTop);
    ctx.Text(GetText(), CRectangulo(0, 0, w, h), 256, 0);
    ctx.SetStyle(style);
}
