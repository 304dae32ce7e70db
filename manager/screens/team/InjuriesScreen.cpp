/*
 * Lists a team's squad with each player's injury, cost and insurance, and lets the manager put
 * injured players under treatment until the doctor's capacity is used up. Setup loads the
 * pictures, builds the rows, hands the players to the inherited list and counts those already
 * treated. The rows hold player pointers as their values; painting, Refresh and the click handler
 * read the player back from there. A click raises the shared treated count, passes the treatment
 * to the team and disables the row. The injury helpers at the top work out body part, payment and
 * payment text without needing the screen.
 */
#include "manager/screens/team/InjuriesScreen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/MessageBoxes.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/club/FinanceWeek.h"
#include "manager/club/HumanClub.h"
#include "manager/club/Staff.h"
#include "manager/database/Format.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "manager/screens/team/RowPaint.h"
#include "manager/screens/team/ScrollEntries.h"
#include "manager/screens/team/TrainingDialogs.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"

namespace {

// Cleared from the context's style before text is drawn, so alignment left by earlier painting
// cannot shift the columns. Both painters put the saved style back on leaving.
constexpr uint32_t kAlignBits = 0x360;
constexpr uint16_t kPlainMaskLevel = 192;
const CColor kCostColour(24, 52, 99);
const CColor kPhysioColour(3, 1, 82);

#define LESIONADOS "Graficos\\Lesionados\\"

// The one test for a row that may be clicked: injured and not yet under treatment. Refresh and
// OnRowClick both use it, so the enabled state and the handler agree; a null player gives false.
bool Treatable(const CPlayer* player)
{
    return player && player->injury.weeksLeft != 0 && player->injury.treatment == 0;
}

void LoadFadedMask(CPxlSurface& mask, const char* name)
{
    // The factor is applied only to a mask that loaded.
    if (LoadMask(mask, name))
        mask.DoFactor(kPlainMaskLevel);
}

// Leaves the alignment it chose set in the context. Callers that then draw directly through ctx
// must set or clear kAlignLeft themselves.
void Text(CPxlDrawContext& ctx, const char* text, const CRectangulo& box, bool left)
{
    left ? ctx.AddStyle(kAlignLeft) : ctx.RemoveStyle(kAlignLeft);
    ctx.Text(text, box, 256, 0);
}

} // namespace

InjuryBody InjuryBodyOf(uint8_t type)
{
    switch (type) {
    case 1:
    case 3:
    case 9:
    case 13:
        return InjuryBody::Head;
    case 2:
        return InjuryBody::Trunk;
    // Type 0 and any type not listed above also land here, so a picture can be chosen for every
    // value.
    default:
        return InjuryBody::Leg;
    }
}

void LoadTreatmentMarks(CPxlSurface& on, CPxlSurface& off, CPxlSurface& waiting, CPxlSurface& mask)
{
    LoadPicture(on, LESIONADOS "h_on.bmp");
    LoadPicture(off, LESIONADOS "h_off.bmp");
    LoadPicture(waiting, LESIONADOS "h_vel.bmp");
    LoadMask(mask, LESIONADOS "h_alpha.bmp");
}

void LoadInsuranceIcons(CPxlSurface (&icons)[3], CPxlSurface (&masks)[3])
{
    for (int g = 0; g < 3; ++g) {
        char name[48];
        // File names count from 1 and the arrays from 0: insurance group 1 is ico_segu_1 at index
        // 0. CInjuryRow subtracts 1 to match.
        std::snprintf(name, sizeof name, "Graficos\\ico_segu_%d.bmp", g + 1);
        LoadPicture(icons[g], name);
        std::snprintf(name, sizeof name, "Graficos\\ico_segu_%d_alpha.bmp", g + 1);
        LoadMask(masks[g], name);
    }
}

uint32_t InjuryAmountToPay(const CInjury& injury, uint8_t insuranceGroup)
{
    const uint32_t cost = injury.GetCost();
    // A negative percentage counts as no cover, which also keeps the cast to unsigned from turning
    // it into a huge number.
    const auto cover = static_cast<uint32_t>(std::max(InsuranceCoverPercent(insuranceGroup), 0));
    // The product is taken in 64 bits because cost times percentage can pass 32: 100,000,000 at 80
    // gives 8,000,000,000. The division rounds the insured share down, so the club pays the odd
    // unit: 1001 at 50 percent is covered for 500 and leaves 501.
    return cost - static_cast<uint32_t>(static_cast<uint64_t>(cost) * cover / 100);
}

char* FormatInjuryPayment(char* buffer, size_t size, const CInjury& injury, uint8_t insuranceGroup)
{
    const uint32_t amount = InjuryAmountToPay(injury, insuranceGroup);
    if (amount == 0) {
        std::snprintf(buffer, size, "Costless");
        return buffer;
    }
    char money[64];
    FormatMoneyInt(money, amount);
    // FormatMoneyInt is given no size, so it writes to a local buffer and this copy cuts the text
    // to the caller's size.
    std::snprintf(buffer, size, "%s", money);
    return buffer;
}

// ---- the rows and the physio panel --------------------------------------------------------

void CInjuryRow::PaintWindow(CPxlDrawContext& ctx)
{
    // Drawn before the player check, so a row without a player still shows its plain face.
    rowpaint::Face(ctx, *this, 0, 0, kPlainMaskLevel);
    const auto* player = reinterpret_cast<const CPlayer*>(Value());
    if (!player || !screen)
        return;
    CInjuriesScreen& s = *screen;
    // Saved here for both exits below; a new early return must restore it too.
    const uint32_t style = ctx.Style(~0u);
    ctx.SetStyle(style & ~kAlignBits);
    ctx.SetFont("helncb12");
    ctx.SetColorFG(kBlack);
    Text(ctx, player->firstName ? player->firstName : "", CRectangulo(39, 1, 131, 17), true);
    if (player->currentPosition < kRoleIcons)
        rowpaint::Picture(ctx, CPunto(132, 1), gRoleIcons[player->currentPosition]);
    if (player->positionGroup < 4)
        Text(ctx, kPositionGroupNames[player->positionGroup], CRectangulo(160, 1, 191, 17), true);
    const CInjury& injury = player->injury;
    // A healthy player's row ends here, leaving the injury, cost and insurance columns blank.
    if (injury.weeksLeft == 0) {
        BlendPicture(ctx, s.healthy, s.healthyMask, 191, 0);
        ctx.SetStyle(style);
        return;
    }
    // Treatment is tested before selection, so a treated player's row never takes the selected
    // look.
    if (injury.treatment != 0) {
        BlendPicture(ctx, s.treatOff, s.treatMask, 12, 2);
    } else if (Selected()) {
        rowpaint::Face(ctx, *this, 2, 0);
        BlendPicture(ctx, s.treatOn, s.treatMask, 12, 2);
    } else {
        BlendPicture(ctx, s.treatWaiting, s.treatMask, 12, 2);
    }
    Text(ctx, injury.GetName(), CRectangulo(213, 1, 362, 17), true);
    // The injury name was drawn left-aligned; the columns that follow need that bit off.
    ctx.RemoveStyle(kAlignLeft);
    rowpaint::Number(ctx, injury.weeksLeft, CRectangulo(372, 1, 403, 17));
    ctx.Text(injury.IsSerious() ? "YES" : "NO", CRectangulo(404, 1, 425, 17), 256, 0);
    char money[64];
    ctx.SetColorFG(kCostColour);
    ctx.Text(FormatMoneyInt(money, injury.GetCost()), CRectangulo(426, 1, 476, 17), 256, 0);
    ctx.SetColorFG(kBlack);
    // Group 0 is uninsured, 1 to 3 pick an icon, and a higher value draws nothing rather than
    // index past the arrays.
    if (player->insuranceGroup == 0)
        ctx.Text("NO", CRectangulo(477, 1, 531, 17), 256, 0);
    else if (player->insuranceGroup <= 3)
        BlendPicture(ctx, s.insurance[player->insuranceGroup - 1], s.insuranceMasks[player->insuranceGroup - 1], 499,
                     3);
    ctx.SetColorFG(kWhite);
    ctx.Text(FormatInjuryPayment(money, sizeof money, injury, player->insuranceGroup), CRectangulo(530, 1, 578, 17),
             256, 0);
    const InjuryBody body = InjuryBodyOf(injury.type);
    CPxlSurface& picture = body == InjuryBody::Head ? s.head : body == InjuryBody::Trunk ? s.trunk : s.leg;
    BlendPicture(ctx, picture, s.injuredMask, 191, 0);
    ctx.SetStyle(style);
}

void CPhysioPanel::PaintWindow(CPxlDrawContext& ctx)
{
    const uint32_t style = ctx.Style(~0u);
    ctx.SetStyle((style & ~kAlignBits) | kAlignLeft);
    ctx.SetFont("helneb9");
    ctx.SetColorFG(kPhysioColour);
    ctx.Text("PHYSIO.", CRectangulo(67, 20, 168, 31), 256, 0);
    // Without a doctor the panel shows only its title.
    if (!doctor) {
        ctx.SetStyle(style);
        return;
    }
    BlendPicture(ctx, photo, photoMask, 2, 0);
    ctx.SetColorFG(kBlack);
    Text(ctx, doctor->name ? doctor->name : "", CRectangulo(61, 40, 158, 51), false);
    ctx.SetFont("helncb12");
    ctx.AddStyle(kAlignLeft);
    // The same figure OnRowClick compares with the treated count, so the panel shows the real
    // limit.
    rowpaint::Number(ctx, doctor->GetEffect(), CRectangulo(199, 21, 209, 32));
    ctx.Text("PLAYERS", CRectangulo(209, 21, 291, 32), 256, 0);
    DrawLevelBar(ctx, CPunto(178, 40), *doctor);
    ctx.SetStyle(style);
}

// ---- the screen ---------------------------------------------------------------------------

const PXLW_MSGENTRY CInjuriesScreen::pxlwMsgEntry[] = {
    {kNcClick, 100, 122, PxlwOn(&CInjuriesScreen::OnRowClick)},
    PXLW_SCROLL_ENTRIES(kScrollBarId, &CPlayerListScreen::OnListScroll),
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CInjuriesScreen::pxlwMsgMap = {&CPlayerListScreen::pxlwMsgMap, CInjuriesScreen::pxlwMsgEntry};

CManagerScreen* CreateInjuriesScreen() { return NewOrThrow<CInjuriesScreen>(); }

bool CInjuriesScreen::Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t)
{
    if (!CreateFrame(main, kScreenId, screenTeam) || !screenTeam)
        return false;
    SetTitle("INJURIES");
    treatedCount = 0;
    CDateCaption::Create(dateCaption, this);
    CManagerPlate::Create(managerPlate, this, screenTeam->id);
    competitionCaption.Create(this, screenTeam->id);
    helpPage = "ayuda\\lesionados.htm";

    physio.Create(this, CRectangulo(48, 507, 48 + 270, 507 + 53), "", 0x808, 0, CColor(kNoColour),
                  CColor(kNoColour));
    physio.doctor = screenTeam->GetEmployee(kJobDoctor);
    LoadPicture(physio.photo, "Graficos\\Empleados\\1\\foto_normal.bmp");
    LoadMask(physio.photoMask, "Graficos\\Empleados\\1\\foto_normal_alpha.bmp");

    LoadTreatmentMarks(treatOn, treatOff, treatWaiting, treatMask);
    LoadPicture(healthy, LESIONADOS "jug_lesio_off.bmp");
    LoadMask(healthyMask, LESIONADOS "jug_lesio_alpha.bmp");
    LoadPicture(head, LESIONADOS "jug_lesio_cabe.bmp");
    LoadPicture(trunk, LESIONADOS "jug_lesio_esto.bmp");
    LoadPicture(leg, LESIONADOS "jug_lesio_pier.bmp");
    LoadMask(injuredMask, LESIONADOS "jug_lesio_gen_alpha.bmp");
    LoadInsuranceIcons(insurance, insuranceMasks);

    AddPlayerList(5, 66, 5, 3, 1);
    LoadPicture(lineCenter, LESIONADOS "linea_center.bmp");
    LoadPicture(lineUp, LESIONADOS "linea_up.bmp");
    LoadFadedMask(lineUpMask, LESIONADOS "linea_up_alpha.bmp");
    LoadPicture(lineDown, LESIONADOS "linea_down.bmp");
    LoadFadedMask(lineDownMask, LESIONADOS "linea_down_alpha.bmp");
    LoadPicture(lineDownOn, LESIONADOS "linea_h_down_on.bmp");
    LoadMask(lineDownOnMask, LESIONADOS "linea_h_down_on_alpha.bmp");
    LoadPicture(lineUpOn, LESIONADOS "linea_h_up_on.bmp");
    LoadMask(lineUpOnMask, LESIONADOS "linea_h_up_on_alpha.bmp");
    LoadPicture(lineCenterOn, LESIONADOS "linea_h_center_on.bmp");

    // A negative count is treated as an empty squad. Rows are capped at kMaxRows, while the player
    // list and scroll bar below use the whole squad.
    const int squad = std::max(screenTeam->squad.count, 0);
    rowCount = std::min(squad, kMaxRows);
    for (int i = 0; i < rowCount; ++i) {
        CInjuryRow& row = rows[i];
        // Rows are 17 high at a step of 18, leaving a one-pixel gap: row 0 runs from 85 to 102 and
        // row 1 starts at 103.
        const int y = 85 + 18 * i;
        // The row borrows its pictures from the screen; with no screen set it paints only its
        // face.
        row.screen = this;
        row.Create(this, CRectangulo(7, y, 7 + 579, y + 17), "", 0x200000, kFirstRowId + static_cast<uint32_t>(i),
                   CColor(kNoColour), CColor(kNoColour));
        row.SetFont("helncb12");
        // The first test wins, so a single row gets the upper end picture. Image 0 is the plain
        // face and 2 the selected one, the numbers CInjuryRow paints with.
        if (i == 0) {
            row.SetImage(lineUp, lineUpMask, 0, 0, 0, 0);
            row.SetImage(lineUpOn, lineUpOnMask, 2, 0, 0, 0);
        } else if (i + 1 == rowCount) {
            row.SetImage(lineDown, lineDownMask, 0, 0, 0, 0);
            row.SetImage(lineDownOn, lineDownOnMask, 2, 0, 0, 0);
        } else {
            row.SetImage(lineCenter, 0, 0, 0, 0);
            row.SetImage(lineCenterOn, 2, 0, 0, 0);
        }
        AddRowButton(&row, 0);
    }
    for (int i = 0; i < squad; ++i) {
        CPlayer* player = screenTeam->GetPlayer(i);
        if (!player)
            continue;
        // Runs over the whole squad, not just the visible rows, because treated players scrolled
        // out of view still take up the doctor's capacity.
        if (player->injury.weeksLeft != 0 && player->injury.treatment != 0)
            ++treatedCount;
        AddPlayer(player, 0);
    }
    ShowListFromTop(scrollBar, CRectangulo(591, 83, 605, 484), kScrollBarId, squad, kMaxRows);
    return true;
}

// Brings each row's enabled state into line with the player it holds now. Rows without a player
// keep their state, and Enable is called only on a change.
void CInjuriesScreen::Refresh()
{
    for (int i = 0; i < rowCount; ++i) {
        const auto* player = reinterpret_cast<const CPlayer*>(rows[i].Value());
        if (!player)
            continue;
        const bool on = Treatable(player);
        if (rows[i].Enabled() != on)
            rows[i].Enable(on, true);
    }
}

int CInjuriesScreen::OnRowClick(CPxlWindow& row)
{
    const auto* player = reinterpret_cast<const CPlayer*>(row.Value());
    if (!Treatable(player) || !team)
        return 1;
    const CEmployee* doctor = team->GetEmployee(kJobDoctor);
    if (!doctor)
        return 1;
    // With a capacity of 3, the third treatment passes at a count of 2 and a fourth click is
    // refused at 3, before anything is changed.
    if (treatedCount >= doctor->GetEffect()) {
        ShowMessage(kGameTitle, kCapacityReached, 1, 0, 0);
        return 1;
    }
    ++treatedCount;
    team->ApplyDoctorToInjury(player->id);
    // Disabled at once, so the same player cannot be clicked again and counted twice.
    row.Enable(false, true);
    return 1;
}

#undef LESIONADOS
