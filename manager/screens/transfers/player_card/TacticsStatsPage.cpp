/*
 * Fills one page of a player's card from three child windows: a role line, a statistics box and a
 * small pitch with markers. The page's Create makes its own window first, loads the pictures, then
 * allocates the children and hands them the player pointer that they share. The statistics are
 * formatted again at each paint, while the role controls and the markers are built from the
 * player's data when they are created. The role line's arrow runs a modal dialog on the card, then
 * rebuilds the icon and name and repaints the details panel. Close takes the children down before
 * the page.
 */
#include "manager/screens/transfers/player_card/TacticsStatsPage.h"

#include <cstdio>

#include "manager/app/frame/SharedPictures.h"
#include "manager/database/Player.h"
#include "manager/database/Tactic.h"
#include "manager/database/Team.h"
#include "manager/screens/team/TacticDialogs.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

const CColor kTacticsStatsCaption(204, 236, 255);
const CColor kStatsCaption(153, 204, 255);
// The box clears these bits from the context's style before drawing. 0x360 is 0x200 + 0x100 + 0x40
// + 0x20, so the label style 0x40 is one of the cleared bits and is then put back for labels
// alone.
constexpr uint32_t kTacticsStatsAlignBits = 0x360;
constexpr uint32_t kTacticsStatsLabelStyle = 0x40;

#define FICHAJ "Graficos\\FICHAJ\\"
#define FLECHAS2 "Graficos\\botones\\Flechas2\\"

// The card's small pitch against the tactics' pitch units.
constexpr int32_t kCardPitchWidth = 255, kCardPitchHeight = 155;

const CPunto kRolesDialogAt(220, 87);
// Shared by the text rows and the background strips, so both advance together. A row is 12 high in
// a step of 13, which leaves one pixel between rows.
constexpr int32_t kTacticsStatsPageRowStep = 13;
constexpr int32_t kTacticsStatsRowHeight = 12;
constexpr int32_t kBoxLeft = 365, kBoxTop = 28;

// Indexes into the season's counters, so the order is the storage order and not the display order.
// SHOTS, PASSES and TACKLES each use two neighbouring counters, which is why fifteen counters fill
// only twelve rows.
enum : uint32_t { kMatches, kMinutes, kPossession, kTacticsStatsManOfTheMatch, kGoals, kShotsOn, kShotsWide, kPassesGood,
                  kPassesBad, kTacklesGood, kTacklesBad, kSaves, kTacticsStatsYellow, kRed, kTacticsStatsSentOff };

// Taking the array by reference keeps sizeof at 32; a plain pointer would give the pointer's size.
// The largest uint32_t has ten digits, so it fits.
char* Unsigned(char (&out)[32], uint32_t n)
{
    std::snprintf(out, sizeof out, "%u", n);
    return out;
}

// The second number is the total, not the failures: 7 good and 3 bad print as "7/10".
void Ratio(char (&out)[32], uint32_t good, uint32_t bad) { std::snprintf(out, sizeof out, "%u/%u", good, good + bad); }

} // namespace

// Labels point to string literals and need no freeing, while values are written into each row's
// own buffer. The row numbers used below must follow the order of the labels array.
void FormatStatsRows(const CPlayer& player, CStatsRow (&rows)[kStatsRows])
{
    const uint32_t* c = player.seasonStats.counters;
    const char* const labels[kStatsRows] = {"MATCHES PLAYED", "MINUTES PLAYED", "POSSESSION", "MAN OF THE MATCH",
                                            "GOALS",          "SHOTS",          "PASSES",     "TACKLES",
                                            "SAVES",          "YELLOW CARDS",   "RED CARDS",  "OUT",
                                            "WEEKS INJURED"};
    for (int i = 0; i < kStatsRows; ++i)
        rows[i].label = labels[i];
    Unsigned(rows[0].value, c[kMatches]);
    Unsigned(rows[1].value, c[kMinutes]);
    // The product is widened to 64 bits because a counter above 42,949,672 times 100 would
    // overflow 32 bits. The division truncates: 50 of 90 minutes gives 5000 / 90 = 55. The test on
    // the minutes avoids dividing by zero.
    const uint32_t possession =
        c[kMinutes] ? static_cast<uint32_t>(uint64_t{c[kPossession]} * 100 / c[kMinutes]) : 0;
    std::snprintf(rows[2].value, sizeof rows[2].value, "%u%%", possession);
    Unsigned(rows[3].value, c[kTacticsStatsManOfTheMatch]);
    Unsigned(rows[4].value, c[kGoals]);
    Ratio(rows[5].value, c[kShotsOn], c[kShotsWide]);
    Ratio(rows[6].value, c[kPassesGood], c[kPassesBad]);
    Ratio(rows[7].value, c[kTacklesGood], c[kTacklesBad]);
    Unsigned(rows[8].value, c[kSaves]);
    Unsigned(rows[9].value, c[kTacticsStatsYellow]);
    Unsigned(rows[10].value, c[kRed]);
    Unsigned(rows[11].value, c[kTacticsStatsSentOff]);
    // The last row comes from the player himself and not from the season's counters.
    Unsigned(rows[12].value, player.injuryCounter);
}

// Multiplies before dividing, since the ratio alone would truncate to 0. On the 454 x 275 pitch, x
// = 227 gives 255 * 227 / 454 = 127 and y = 100 gives 155 * 100 / 275 = 56. The int32_t constants
// keep the products of 16-bit coordinates in range.
CPunto PitchMarkerPoint(int16_t x, int16_t y)
{
    return CPunto(kCardPitchWidth * x / kPitchWidth, kCardPitchHeight * y / kPitchHeight);
}

// ---- the role line ------------------------------------------------------------------------

const PXLW_MSGENTRY CRoleSelector::pxlwMsgEntry[] = {
    {kNcClick, kArrowId, kArrowId, PxlwOn(&CRoleSelector::OnArrow)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CRoleSelector::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CRoleSelector::pxlwMsgEntry};

int CRoleSelector::Create(CPxlWindow* parent, const CRectangulo& rect, CPlayer* shown)
{
    const int made = CPxlDialog::Create(parent, rect, "", 0x800, 0, CColor(kNoColour), CColor(kNoColour));
    if (!made)
        return 0;
    // Stored before BuildRole, which reads it and shows no role for a null player.
    player = shown;
    LoadPicture(arrowOff, FICHAJ "flec_Off.bmp");
    LoadPicture(arrowOn, FICHAJ "flec_On.bmp");
    LoadMask(arrowOnMask, FICHAJ "flec_on_alpha.bmp");
    LoadMask(arrowOffMask, FICHAJ "flec_off_alpha.bmp");
    caption.Create(this, CRectangulo(0, 0, 36, 14), "ROL.", 0x820, 0, kBlack, CColor(kNoColour));
    caption.SetFont("helncb12");
    // The button takes its size from the "on" picture, so the pictures have to be loaded before
    // this.
    arrow.Create(this, CRectangulo(34, 0, 34 + arrowOn.Width(), arrowOn.Height()), "", 0x800, kArrowId,
                 CColor(kNoColour), CColor(kNoColour));
    arrow.SetImage(arrowOff, arrowOffMask, 0, 0, 50, 0);
    arrow.SetImage(arrowOn, arrowOnMask, 1, 0, 50, 0);
    BuildRole();
    return made;
}

// Can be called again at any time after Create: it closes the old icon and name before making new
// ones.
void CRoleSelector::BuildRole()
{
    if (roleIcon.Created())
        roleIcon.Close();
    if (roleName.Created())
        roleName.Close();
    // The position indexes both gRoleIcons and kPositions. A null player or a position past the
    // icons leaves the two controls closed, so the line shows no role.
    if (!player || player->currentPosition >= kRoleIcons)
        return;
    CPxlSurface& icon = gRoleIcons[player->currentPosition];
    roleIcon.Create(this, CRectangulo(62, 0, 62 + icon.Width(), icon.Height()), "", 0, 0, CColor(kNoColour),
                    CColor(kNoColour));
    if (icon.Created())
        roleIcon.SetImage(icon, 0, 0, 50, 0);
    roleName.Create(this, CRectangulo(87, 0, 212, 14), kPositions[player->currentPosition].shortName, 0x800, 0, kBlack,
                    CColor(kNoColour));
    roleName.SetFont("helncb12");
}

int CRoleSelector::OnArrow(CPxlWindow&)
{
    // The data value is the card's address, which the page stores after Create. While it is null a
    // click does nothing.
    CPxlWindow* card = reinterpret_cast<CPxlWindow*>(Value());
    if (!player || !card)
        return 1;
    CRolesDialog roles;
    // RunModal returns once the dialog has ended, so the steps below already see the role chosen
    // in it. They also run when the dialog could not be created, which merely redraws the same
    // role.
    if (roles.Create(card, kRolesDialogAt, player)) {
        roles.RunModal(0);
        roles.Close();
    }
    if (detailsPanel && detailsPanel->Created())
        detailsPanel->Invalidate(true);
    Invalidate(true);
    BuildRole();
    return 1;
}

// ---- the statistics box -------------------------------------------------------------------

void CPlayerStatsBox::PaintWindow(CPxlDrawContext& ctx)
{
    if (!player)
        return;
    // Formatted at each paint, so a repaint is enough to show changed statistics.
    CStatsRow rows[kStatsRows];
    FormatStatsRows(*player, rows);
    // The whole style is read once and put back after the loop. Each row derives its label and
    // value styles from this copy, so bits set for a label never reach the value beside it.
    const uint32_t style = ctx.Style(~0u);
    ctx.SetFont("helncb12");
    ctx.SetColorFG(kBlack);
    for (int i = 0; i < kStatsRows; ++i) {
        const int32_t top = kTacticsStatsPageRowStep * i;
        ctx.SetStyle((style & ~kTacticsStatsAlignBits) | kTacticsStatsLabelStyle);
        ctx.Text(rows[i].label, CRectangulo(0, top, 152, top + kTacticsStatsRowHeight), 256, 0);
        ctx.SetStyle(style & ~kTacticsStatsAlignBits);
        ctx.Text(rows[i].value, CRectangulo(154, top, 220, top + kTacticsStatsRowHeight), 256, 0);
    }
    ctx.SetStyle(style);
}

// ---- the pitch ----------------------------------------------------------------------------

int CPitchMarkers::Create(CPxlWindow* parent, int32_t x, int32_t y, const CTeam* club, const CPlayer& player)
{
    // The window is 16 pixels larger each way than the 255 x 155 pitch, which leaves room for a
    // marker whose corner lies on the far edge. The result reports the window alone: it is
    // non-zero even when no marker is placed.
    const int made =
        CPxlDialog::Create(parent, CRectangulo(x, y, x + 271, y + 171), "", 0x800, 0, CColor(kNoColour),
                           CColor(kNoColour));
    if (!made)
        return 0;
    lineUpSlot = player.lineupSlot;
    // Slots count from 1, so slot 1 reads positions[0] below. Slot 0, a slot past the tactic's
    // places or an unknown club leaves the pitch without markers.
    if (lineUpSlot < 1 || lineUpSlot > kTacticSlots || !club)
        return made;
    const CTactic* tactic = club->GetTactic(club->currentTactic);
    if (!tactic)
        return made;
    const CTacticPosition& place = tactic->positions[lineUpSlot - 1];
    const CPunto a = PitchMarkerPoint(place.attackAnchor.x, place.attackAnchor.y);
    const CPunto b = PitchMarkerPoint(place.defenceAnchor.x, place.defenceAnchor.y);
    LoadPicture(arrowPicture, FLECHAS2 "flecha_peq.bmp");
    LoadPicture(ballPicture, FLECHAS2 "bola_peq_1.bmp");
    LoadMask(arrowMask, FLECHAS2 "flecha_peq_alpha.bmp");
    LoadMask(ballMask, FLECHAS2 "bola_peq_alpha.bmp");
    // The anchor gives the marker's top left corner, not its centre, and the size comes from the
    // loaded picture. The arrow stands at the attack anchor and the ball at the defence anchor.
    arrowMarker.Create(this, CRectangulo(a.x, a.y, a.x + arrowPicture.Width(), a.y + arrowPicture.Height()), "", 0x800,
                       kArrowId, CColor(kNoColour), CColor(kNoColour));
    arrowMarker.SetImage(arrowPicture, arrowMask, 0, 0, 50, 0);
    ballMarker.Create(this, CRectangulo(b.x, b.y, b.x + ballPicture.Width(), b.y + ballPicture.Height()), "", 0x800,
                      kBallId, CColor(kNoColour), CColor(kNoColour));
    ballMarker.SetImage(ballPicture, ballMask, 0, 0, 50, 0);
    return made;
}

// ---- the page -----------------------------------------------------------------------------

int CTacticsStatsPage::Create(CPxlWindow* card, const CRectangulo& rect, CPlayer* shown, const CTeam* club,
                              CPxlWindow* details)
{
    const int made = CPxlWindow::Create(card, rect, "", 0x800, 0, CColor(kNoColour), CColor(kNoColour));
    // Without a player the page exists but has no children, and the result is still non-zero.
    // Close allows for the null pointers this leaves.
    if (!made || !shown)
        return made;
    card->SetFont("helneb11");
    card->SetColorFG(kTacticsStatsCaption);

    LoadPicture(pitchBackground, FICHAJ "campo.jpg");
    LoadPicture(topBar, FICHAJ "barra_top.bmp");
    LoadMask(topBarMask, FICHAJ "barra_top_alpha.bmp");
    LoadPicture(middleBar, FICHAJ "barra_med.bmp");
    LoadMask(middleBarMask, FICHAJ "barra_med_alpha.bmp");
    LoadPicture(bottomBar, FICHAJ "barra_down.bmp");
    LoadMask(bottomBarMask, FICHAJ "barra_down_alpha.bmp");
    LoadPicture(underline, FICHAJ "linea_celeste.bmp");
    // Done once, straight after loading, so that PaintWindow can use the masks as they are. A mask
    // that did not load is skipped.
    for (CPxlSurface* mask : {&topBarMask, &middleBarMask, &bottomBarMask})
        if (mask->Created())
            mask->DoFactor(192);

    roleLine.reset(NewOrThrow<CRoleSelector>());
    roleLine->Create(this, CRectangulo(134, 7, 344, 21), shown);
    // OnArrow casts this value back to a window pointer, so the card has to outlive the role line.
    roleLine->SetValue(reinterpret_cast<uintptr_t>(card));
    roleLine->detailsPanel = details;

    statsBox.reset(NewOrThrow<CPlayerStatsBox>());
    // Set before the window is made, because PaintWindow draws nothing while the player is null.
    statsBox->player = shown;
    statsBox->Create(this, CRectangulo(kBoxLeft, kBoxTop, 587, 197), "", 0x800, 0, CColor(kNoColour),
                     CColor(kNoColour));

    pitch.reset(NewOrThrow<CPitchMarkers>());
    pitch->Create(this, 67, 23, club, *shown);

    const CTactic* tactic = club ? club->GetTactic(club->currentTactic) : nullptr;
    tacticLabel.Create(this, CRectangulo(25, 6, 105, 20), "", 0x800, 0, kWhite, CColor(kNoColour));
    tacticLabel.SetFont("helneb10");
    tacticLabel.SetText(tactic ? tactic->name : "", true);

    // Placed and sized exactly as the underline that PaintWindow draws, so the text sits over that
    // picture.
    statsCaption.Create(this, CRectangulo(372, 13, 372 + underline.Width(), 13 + underline.Height()), "STATISTICS",
                        0x840, 0, kStatsCaption, CColor(kNoColour));
    statsCaption.SetFont("helneb10");
    return made;
}

void CTacticsStatsPage::Close()
{
    if (Created()) {
        // The children are closed while their parent window still exists, and only then freed. Any
        // of them can be null after a Create that stopped early.
        for (CPxlWindow* child : {static_cast<CPxlWindow*>(roleLine.get()), static_cast<CPxlWindow*>(statsBox.get()),
                                  static_cast<CPxlWindow*>(pitch.get())})
            if (child && child->Created())
                child->Close();
        roleLine.reset();
        statsBox.reset();
        pitch.reset();
    }
    CPxlWindow::Close();
}

void CTacticsStatsPage::PaintWindow(CPxlDrawContext& ctx)
{
    // Painted first, since everything drawn later lies on top of it.
    if (pitchBackground.Created())
        ctx.DrawBitmap(CRectangulo(0, 0, pitchBackground.Width(), pitchBackground.Height()), pitchBackground,
                       CPunto(0, 0), 256);
    // Thirteen strips, one behind each row of text: the top one at 28, eleven middle ones from 41
    // to 171, and the bottom one at 28 + 12 * 13 = 184. A change in the number of rows must change
    // these limits too.
    BlendPicture(ctx, topBar, topBarMask, kBoxLeft, kBoxTop);
    for (int32_t y = 41; y <= 171; y += kTacticsStatsPageRowStep)
        BlendPicture(ctx, middleBar, middleBarMask, kBoxLeft, y);
    BlendPicture(ctx, bottomBar, bottomBarMask, kBoxLeft, 184);
    if (underline.Created())
        ctx.DrawBitmap(CRectangulo(372, 13, 372 + underline.Width(), 13 + underline.Height()), underline,
                       CPunto(0, 0), 256);
}

#undef FICHAJ
#undef FLECHAS2
