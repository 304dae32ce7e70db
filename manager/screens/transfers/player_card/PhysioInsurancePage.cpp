/*
 * Draws a player's injury, its treatment and his insurance, with buttons to choose an insurance
 * group. Create keeps pointers to the player and the doctor, loads the pictures, builds the labels
 * and buttons, and ends with Refresh. Refresh brings the cost, the group and the treat button into
 * line with the player and asks for a repaint. PaintWindow reads the player afresh each time, so
 * whoever changes his group or injury needs to call Refresh afterwards. The treat button has no
 * face of its own: the page paints its mark, and the button asks the page to repaint when the
 * mouse enters or leaves.
 */
#include "manager/screens/transfers/player_card/PhysioInsurancePage.h"

#include <cstdio>

#include "manager/app/frame/SharedPictures.h"
#include "manager/club/FinanceWeek.h"
#include "manager/club/Staff.h"
#include "manager/database/Format.h"
#include "manager/database/Player.h"
#include "manager/screens/team/InjuriesScreen.h"
#include "manager/screens/team/TrainingDialogs.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"

namespace {

const CColor kPriceColour(24, 52, 99);
// The style bits that PaintWindow clears before it sets an alignment; all other bits of the style
// pass through.
constexpr uint32_t kPhysioInsuranceAlignBits = 0x360;

#define FICHAJ "Graficos\\FICHAJ\\"

// The injury pictures in the order the page keeps them.
constexpr const char* kInjuryPictureNames[5] = {FICHAJ "lesion_1.bmp", FICHAJ "lesion_2.bmp", FICHAJ "lesion_3.bmp",
                                                FICHAJ "lesion_4.bmp", FICHAJ "lesion_5.bmp"};
// The picture of injury types 0-17, as an index into the list above.
constexpr uint8_t kInjuryPictureOfType[18] = {3, 3, 4, 4, 4, 4, 2, 2, 2, 1, 3, 4, 3, 2, 1, 4, 1, 4};

struct CGroupButton {
    const char* caption;
    CPunto at; // x of NONE: the centre, less half the button
    uint32_t style;
    CColor colour;
};
constexpr int kNoneCentre = 162;
const CGroupButton kGroupButtons[kInsuranceGroups] = {
    {"NONE", CPunto(kNoneCentre, 66), 0x30800, CColor(255, 255, 255)},
    {"1", CPunto(253, 42), 0x20800, CColor(255, 153, 153)},
    {"2", CPunto(372, 42), 0x20800, CColor(255, 255, 255)},
    {"3", CPunto(486, 42), 0x20800, CColor(0, 255, 153)},
};
constexpr int32_t kPremiumLefts[3] = {249, 367, 483};

constexpr const auto& kCoverLines = kInsuranceCoverLines;
// One top for each cover line. The third group uses all nine, so a longer cover list needs more
// tops here.
constexpr int32_t kPhysioInsuranceCoverTops[9] = {64, 75, 86, 100, 112, 124, 138, 150, 162};
constexpr int32_t kCoverLefts[3] = {252, 370, 486};
constexpr int32_t kCoverWidth = 95;

struct CHeading {
    const char* text;
    int32_t left, right;
};
// The left and right edges of each column. PaintWindow places the values below them with numbers
// of its own, so moving a column means changing both.
constexpr CHeading kPhysioInsuranceHeadings[] = {
    {"PHYS.", 8, 51},      {"Player", 52, 146},         {"ROL.", 147, 172},   {"POS", 173, 206},
    {"TYPE OF INJURY", 207, 367}, {"WEEK", 368, 399},   {"H", 400, 421},      {"PRICE", 422, 472},
    {"INSURANCE", 473, 527}, {"COST", 528, 581},
};

void Label(CPxlStaticControl& label, CPxlWindow* parent, const CRectangulo& rect, const char* text, const char* font,
           CColor colour)
{
    label.Create(parent, rect, text, 0x800, 0, colour, CColor(kNoColour));
    label.SetFont(font);
}

CRectangulo PhysioInsuranceBox(int32_t x, int32_t y, int32_t w, int32_t h) { return CRectangulo(x, y, x + w, y + h); }

void Write(CPxlDrawContext& ctx, const char* text, const CRectangulo& box) { ctx.Text(text, box, 256, 0); }

// Returns the caller's buffer so that the call can stand inside another one. The text lasts only
// until that buffer is written again.
char* Money(char* buffer, uint32_t pesetas)
{
    FormatMoneyInt(buffer, pesetas);
    return buffer;
}

} // namespace

// A yearly wage of 12,000,000 gives 1,000,000 a month. The premiums are worked out from this
// figure.
float MonthlyWage(const CPlayer& player) { return player.contract.yearlyWage * (1.0f / 12.0f); }

// Group 2 becomes "Group 2"; 0 and any number outside the known groups read "NONE". The buffer is
// returned so that the call can be used as an argument.
char* FormatInsuranceGroup(char* buffer, size_t size, uint8_t group)
{
    if (group == 0 || group >= kInsuranceGroups)
        std::snprintf(buffer, size, "NONE");
    else
        std::snprintf(buffer, size, "Group %u", static_cast<unsigned>(group));
    return buffer;
}

// The table holds bytes, so its sizeof is also its number of entries, 18. Type 0 gives picture 3
// and type 9 gives picture 1. A type of 18 or more falls back to 0, the picture also used for a
// player who is not injured.
int InjuryPictureOf(uint8_t type) { return type < sizeof kInjuryPictureOfType ? kInjuryPictureOfType[type] : 0; }

// The base class handles the event first, so the button's hover state is up to date when the page
// repaints and picks the mark by it.
void CTreatButton::PxlEvMouseIn(CPunto point, uint16_t keys)
{
    CPxlButtonControl::PxlEvMouseIn(point, keys);
    if (CPxlWindow* page = Parent())
        page->Invalidate(true);
}

// The same order matters on the way out: the page must find the hover state already cleared, or
// the lit mark would stay.
void CTreatButton::PxlEvMouseOut(CPunto point, uint16_t keys)
{
    CPxlButtonControl::PxlEvMouseOut(point, keys);
    if (CPxlWindow* page = Parent())
        page->Invalidate(true);
}

int CPhysioInsurancePage::Create(CPxlWindow* parent, const CRectangulo& rect, CPlayer* shown, CEmployee* clubDoctor)
{
    const int made = CPxlWindow::Create(parent, rect, "", 0x800, 0, CColor(kNoColour), CColor(kNoColour));
    // Without a player the window is still created and its result returned, but it has no labels
    // or buttons. player stays null, which Refresh and PaintWindow both check.
    if (!made || !shown)
        return made;
    player = shown;
    doctor = clubDoctor;

    LoadTreatmentMarks(treatOn, treatOff, treatWaiting, treatMask);
    LoadPicture(injuryPictures[0], kInjuryPictureNames[0]);
    LoadMask(fitMask, FICHAJ "lesion_alpha.bmp");
    // Each picture goes into the slot of its own number, so the order of loading does not affect
    // which injury gets which picture.
    for (int i : {2, 3, 1, 4})
        LoadPicture(injuryPictures[i], kInjuryPictureNames[i]);
    LoadMask(injuryMask, FICHAJ "lesion_alpha.bmp");
    LoadInsuranceIcons(insuranceIcons, insuranceMasks);

    // No text and no colours: the button only catches the mouse over the mark that PaintWindow
    // draws in the same place. It is created for every player, and Refresh removes it when there
    // is no injury.
    treatButton.Create(this, PhysioInsuranceBox(8, 21, 43, 15), "", 0x800, kTreatId, CColor(kNoColour), CColor(kNoColour));
    LoadPicture(background, FICHAJ "Ffisio.jpg");

    const float wage = MonthlyWage(*player);
    char text[64];
    Label(selectGroupLabel, this, PhysioInsuranceBox(98, 45, 136, 13), "SELECT GROUP", "helneb9", kWhite);
    Label(wageCaption, this, PhysioInsuranceBox(105, 98, 122, 15), "MONTHLY WAGE", "helncb12", CColor(0, 40, 80));
    Label(wageValue, this, PhysioInsuranceBox(105, 110, 122, 15), Money(text, static_cast<uint32_t>(wage)), "helncb12", kBlack);
    Label(costCaption, this, PhysioInsuranceBox(105, 155, 122, 16), "MONTHLY COST", "helncb12", CColor(0, 150, 190));
    FormatMoneyNumber(text, InsurancePremium(player->insuranceGroup, wage));
    Label(costValue, this, PhysioInsuranceBox(105, 168, 122, 16), text, "helncb12", kBlack);
    // Left empty here because the closing Refresh writes the group's name.
    Label(groupLabel, this, PhysioInsuranceBox(105, 132, 122, 15), "", "helncb12", CColor(158, 158, 158));

    LoadPicture(groupOn, FICHAJ "bot_on.bmp");
    LoadPicture(groupOff, FICHAJ "bot_off.bmp");
    LoadMask(groupOnMask, FICHAJ "bot_on_alpha.bmp");
    LoadMask(groupOffMask, FICHAJ "bot_off_alpha.bmp");
    for (int g = 0; g < kInsuranceGroups; ++g) {
        const CGroupButton& b = kGroupButtons[g];
        // NONE is centred and the others start at their given left edge. With a picture 100 pixels
        // wide, NONE starts at 162 - 50 = 112.
        const int32_t x = g == 0 ? b.at.x - groupOn.Width() / 2 : b.at.x;
        char caption[16];
        if (g == 0)
            std::snprintf(caption, sizeof caption, "%s", b.caption);
        else
            std::snprintf(caption, sizeof caption, "Group %s", b.caption);
        CHotspotWindow& button = groupButtons[g];
        button.Create(this, PhysioInsuranceBox(x, b.at.y, groupOn.Width(), groupOn.Height()), caption, b.style,
                      kFirstGroupId + static_cast<uint32_t>(g), b.colour, kBlack);
        button.SetFont("helncb12");
        button.SetImage(groupOn, groupOnMask, 2, 0, 50, 0);
        button.SetImage(groupOff, groupOffMask, 0, 0, 50, 0);
    }
    // The labels cover groups 1 to 3, so label g belongs to group g + 1 and takes that group's
    // button colour. Each shows what its group would cost at the player's wage, whatever his
    // present group.
    for (int g = 0; g < 3; ++g) {
        FormatMoneyValue(text, InsurancePremium(static_cast<uint32_t>(g + 1), wage));
        Label(premiumLabels[g], this, PhysioInsuranceBox(kPremiumLefts[g], 176, 94, 13), text, "helncb12",
              kGroupButtons[g + 1].colour);
    }

    LoadPicture(doctorPhoto, "Graficos\\Empleados\\1\\foto_normal.bmp");
    LoadMask(doctorPhotoMask, "Graficos\\Empleados\\1\\foto_normal_alpha.bmp");
    // Must come after the labels and the treat button, which it updates.
    Refresh();
    return made;
}

void CPhysioInsurancePage::Refresh()
{
    if (!player)
        return;
    char text[64];
    FormatMoneyNumber(text, InsurancePremium(player->insuranceGroup, MonthlyWage(*player)));
    costValue.SetText(text, true);
    groupLabel.SetText(FormatInsuranceGroup(text, sizeof text, player->insuranceGroup), true);
    // Once the injury is over there is nothing left to treat. The test for an existing button lets
    // Refresh run again after it has been closed; nothing here creates it anew.
    if (player->injury.weeksLeft == 0 && treatButton.Created())
        treatButton.Close();
    Invalidate(true);
}

// The background goes first because it would cover anything drawn before it. The context's style
// is changed along the way, so every way out puts the saved one back.
void CPhysioInsurancePage::PaintWindow(CPxlDrawContext& ctx)
{
    if (background.Created())
        ctx.DrawBitmap(CRectangulo(0, 0, background.Width(), background.Height()), background, CPunto(0, 0), 256);
    const uint32_t style = ctx.Style(~0u);
    // Starts from the saved style each time, so switching alignment back and forth never piles up
    // bits.
    const auto align = [&](bool left) {
        ctx.SetStyle((style & ~kPhysioInsuranceAlignBits) | (left ? kAlignLeft : 0));
    };

    ctx.SetFont("helncb12");
    ctx.SetColorFG(kBlack);
    align(true);
    // A higher group repeats the lines of the lower ones and adds three: 3 lines for group 1, 6
    // for group 2 and 9 for group 3.
    for (int g = 0; g < 3; ++g)
        for (int line = 0; line < 3 * (g + 1); ++line)
            Write(ctx, kCoverLines[line], PhysioInsuranceBox(kCoverLefts[g], kPhysioInsuranceCoverTops[line], kCoverWidth, 13));

    // The headings in a smaller face than the rows: "INSURANCE" must fit its
    // 54 pixels.
    align(false);
    ctx.SetFont("helncb10");
    ctx.SetColorFG(kWhite);
    for (const CHeading& h : kPhysioInsuranceHeadings)
        Write(ctx, h.text, CRectangulo(h.left, 2, h.right, 17));

    char text[64];
    // A club without a doctor leaves this panel bare, and the rest of the page is drawn as usual.
    if (doctor) {
        BlendPicture(ctx, doctorPhoto, doctorPhotoMask, 16, 65);
        align(true);
        ctx.SetFont("helncb12");
        Write(ctx, doctor->name ? doctor->name : "", CRectangulo(14, 110, 80, 122));
        Write(ctx, "PHYSIO.", CRectangulo(14, 123, 98, 135));
        // White stars: the panel is dark.
        CPxlSurface& star = gSmallWhiteStars.full;
        // The step equals the star's width, so the stars stand side by side without a gap.
        const CPunto step(star.Width(), 0);
        DrawValueBar(ctx, CRectangulo(14, 138, 14 + star.Width(), 138 + star.Height()), &step, star,
                     gSmallWhiteStars.fullMask, gSmallWhiteStars.half, gSmallWhiteStars.halfMask, nullptr,
                     LevelBarValue(*doctor));
        std::snprintf(text, sizeof text, "%u %s", doctor->GetEffect(), "PLAYERS");
        Write(ctx, text, CRectangulo(14, 148, 100, 162));
    }

    // The background, cover lines, headings and doctor need no player; everything below does.
    if (!player) {
        ctx.SetStyle(style);
        return;
    }
    const CPlayer& p = *player;
    ctx.SetFont("helncb12");
    ctx.SetColorFG(kBlack);
    align(true);
    Write(ctx, p.firstName ? p.firstName : "", PhysioInsuranceBox(52, 20, 92, 16));
    // The group and the role below are used as table indexes, so a value out of range leaves its
    // column empty.
    if (p.positionGroup < 4)
        Write(ctx, kPositionGroupNames[p.positionGroup], PhysioInsuranceBox(178, 20, 31, 16));
    if (p.currentPosition < kRoleIcons && gRoleIcons[p.currentPosition].Created()) {
        CPxlSurface& icon = gRoleIcons[p.currentPosition];
        ctx.DrawBitmap(PhysioInsuranceBox(147, 22, icon.Width(), icon.Height()), icon, CPunto(0, 0), 256);
    }

    const CInjury& injury = p.injury;
    // A player who is not injured gets the first picture and no injury columns, so the drawing
    // ends here with the style restored.
    if (injury.weeksLeft == 0) {
        BlendPicture(ctx, injuryPictures[0], fitMask, 206, 20);
        ctx.SetStyle(style);
        return;
    }
    // Treatment already given wins over the mouse: the mark then stays on treatOff even under the
    // pointer. Otherwise hovering shows treatOn, and treatWaiting is drawn the rest of the time.
    CPxlSurface& mark = injury.treatment != 0        ? treatOff
                        : treatButton.State(CPxlControl::kOver) ? treatOn
                                                                : treatWaiting;
    BlendPicture(ctx, mark, treatMask, 12, 23);
    Write(ctx, injury.GetName(), PhysioInsuranceBox(223, 20, 149, 16));
    align(false);
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(injury.weeksLeft));
    Write(ctx, text, PhysioInsuranceBox(372, 20, 31, 16));
    Write(ctx, injury.IsSerious() ? "YES" : "NO", PhysioInsuranceBox(400, 20, 21, 16));
    ctx.SetColorFG(kPriceColour);
    Write(ctx, Money(text, injury.GetCost()), PhysioInsuranceBox(422, 20, 50, 16));
    ctx.SetColorFG(kBlack);
    // The icons are stored from index 0 for group 1, so group 2 uses icon 1. Values outside 1 to 3
    // print "NO" and never reach the arrays.
    if (p.insuranceGroup == 0 || p.insuranceGroup > 3)
        Write(ctx, "NO", PhysioInsuranceBox(473, 20, 54, 16));
    else
        BlendPicture(ctx, insuranceIcons[p.insuranceGroup - 1], insuranceMasks[p.insuranceGroup - 1], 496, 24);
    ctx.SetColorFG(kWhite);
    Write(ctx, FormatInjuryPayment(text, sizeof text, injury, p.insuranceGroup), PhysioInsuranceBox(528, 20, 48, 16));
    // Drawn at the same spot as the picture of an uninjured player, so only one of the two appears
    // in a paint.
    BlendPicture(ctx, injuryPictures[InjuryPictureOf(injury.type)], injuryMask, 206, 20);
    ctx.SetStyle(style);
}

#undef FICHAJ
