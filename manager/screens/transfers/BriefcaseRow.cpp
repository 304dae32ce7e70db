/*
 * Builds and paints the rows that show a player with his contract, along with the scout panel,
 * text buttons and column header that go with them. Both kinds of row are set up through
 * CreatePanel and share one paint method, which reads the player afresh at every paint, so a
 * change of player needs no more than a new pointer and a repaint. The offer row adds a text
 * window and a scroll bar whose position is the index of the message shown. A click leaves the
 * player in a global hand-over record and then ends the enclosing dialog with the player card's
 * screen number.
 */
#include "manager/screens/transfers/BriefcaseRow.h"

#include <cstdio>
#include <iterator>

#include "manager/app/frame/GeneralButtonFaces.h"
#include "manager/app/frame/MessageBoxes.h"
#include "manager/app/playerlist/PlayerInfoHandOver.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/club/Correspondence.h"
#include "manager/club/HumanClub.h"
#include "manager/club/ManagerMessage.h"
#include "manager/club/Staff.h"
#include "manager/database/Format.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "manager/screens/team/RowPaint.h"
#include "manager/screens/team/ScrollEntries.h"
#include "manager/screens/transfers/staff/StaffTables.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Window.h"

namespace {

constexpr uint32_t kRowButtonStyle = 0x200800;
constexpr uint8_t kClubFeeClause = 0x20;
constexpr uint8_t kLongestShownContract = 7;
constexpr uint32_t kPlayerCardScreen = 955;

// The first line's values: box and colour by column.
struct ValueCell {
    int left, right;
    CColor colour;
};

// The alignment style is set for this one text and removed again, so later texts are not
// left-aligned. A caller that had set the style itself would lose it here.
void LeftText(CPxlDrawContext& ctx, const char* text, const CRectangulo& box)
{
    ctx.AddStyle(kAlignLeft);
    ctx.Text(text, box, 256, 0);
    ctx.RemoveStyle(kAlignLeft);
}

// Contract years as shown: "-" beyond seven.
void FormatYears(char (&out)[8], uint8_t years)
{
    // Seven years print as "7", eight as "-".
    if (years <= kLongestShownContract)
        std::snprintf(out, sizeof out, "%u", unsigned(years));
    else
        std::snprintf(out, sizeof out, "-");
}

} // namespace

ContractLine FormatContractLine(const CContract& contract, bool known)
{
    // Zeroed at the start, so an unknown contract returns empty strings and not leftover bytes.
    ContractLine line{};
    line.known = known;
    if (!known)
        return line;
    // One buffer serves both amounts, so the fee has to be printed into the line before the wage
    // is formatted.
    char money[64];
    std::snprintf(line.fee, sizeof line.fee, "%s %s", (contract.clauseFlags & kClubFeeClause) ? "CLUB FEE" : "PRICE",
                  FormatMoneyMill(money, contract.clubFee));
    std::snprintf(line.wage, sizeof line.wage, "%s %s", "WAGE", FormatMoneyMill(money, contract.yearlyWage));
    FormatYears(line.years, contract.years);
    FormatYears(line.yearsLeft, contract.yearsLeft);
    return line;
}

// ---- the player's row ---------------------------------------------------------------------------

const PXLW_MSGENTRY CBriefcaseRow::pxlwMsgEntry[] = {
    {kNcClick, kRowButtonId, kRowButtonId, PxlwOn(&CBriefcaseRow::OnClicked)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CBriefcaseRow::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CBriefcaseRow::pxlwMsgEntry};

// Makes the window before it stores anything, so a failure leaves the row's fields as they were. A
// null player is accepted and gives a disabled row.
bool CBriefcaseRow::CreatePanel(CPxlWindow* parent, CPunto at, int width, int height, CPlayer* shown, bool known)
{
    if (!CPxlDialog::Create(parent, CRectangulo(at.x, at.y, at.x + width, at.y + height), "", kWsTransparent, 0,
                            CColor(kNoColour), CColor(kNoColour)))
        return false;
    contractKnown = known;
    player = shown;
    EnableIfNecessary(player != nullptr);
    return true;
}

bool CBriefcaseRow::Create(CPxlWindow* parent, CPunto at, CPlayer* shown, bool known)
{
    if (!CreatePanel(parent, at, kWidth, kHeight, shown, known))
        return false;
    // The button starts at x 30, which leaves the badge column outside the clickable area, and it
    // covers both text lines.
    rowButton.Create(this, CRectangulo(30, 0, kWidth, kHeight), "", kRowButtonStyle, kRowButtonId,
                     CColor(kNoColour), CColor(kNoColour));
    return true;
}

void CBriefcaseRow::Show(CPlayer* shown, bool known)
{
    player = shown;
    contractKnown = known;
    EnableIfNecessary(player != nullptr);
    Invalidate(true);
}

void CBriefcaseRow::PaintWindow(CPxlDrawContext& ctx)
{
    // Painted first so that the badge and texts land on top. The Created test matters because an
    // offer row closes its button when it is emptied. Picture 1 and its mask are not set in this
    // class's creation, and without them there is simply no hover line.
    if (Enabled() && rowButton.Created() && rowButton.State(CPxlControl::kOver))
        if (CPxlSurface* line = Image(1); line && ImageMask(1))
            BlendPicture(ctx, *line, *ImageMask(1), 30, 0);
    if (!player)
        return;
    const CPlayer& p = *player;
    // The club is looked up by the contract's team id and may not be found; the badge is then left
    // out and the club name stays blank.
    CTeam* holder = gTeamTable.FindById(p.contract.teamId);
    if (holder)
        if (CPxlSurface* badge = holder->GetNanoBadge(); badge && badge->Created())
            ctx.DrawBitmapEx(16, 64, 128, CPunto((30 - badge->Width()) / 2, (35 - badge->Height()) / 2), *badge, 256);

    ctx.SetFont("helncb12");
    // Whole-number division: a sum of 299 gives 74. The same figure feeds the number column and
    // the stars.
    const uint32_t average = p.SumFirstFourAttributes() / 4;
    // Cells and values pair up by index and not by place on screen: the second entry, the average,
    // sits at x 391, to the right of the other figures. The loop counts the cells, so a new cell
    // needs a value at the same index.
    const ValueCell cells[] = {
        {243, 263, CColor(110, 0, 0)}, {391, 411, CColor(0, 27, 132)}, {262, 284, kBlack}, {283, 305, kBlack},
        {304, 326, kBlack},            {325, 347, kBlack},             {347, 369, kBlack}, {368, 390, kBlack},
    };
    const uint32_t values[] = {p.byteC,         average, p.attributes[0], p.attributes[1], p.attributes[2],
                               p.attributes[3], p.fitness, p.GetMorale()};
    for (size_t i = 0; i < std::size(cells); ++i) {
        ctx.SetColorFG(cells[i].colour);
        rowpaint::Number(ctx, values[i], CRectangulo(cells[i].left, 0, cells[i].right, 17));
    }
    // The position indexes the icon table, so a value outside it draws no picture; the group below
    // is checked in the same way.
    if (p.currentPosition < kRoleIcons)
        rowpaint::Picture(ctx, CPunto(414, 0), gRoleIcons[p.currentPosition]);
    ctx.SetColorFG(kBlack);
    if (p.positionGroup < 4)
        ctx.Text(kPositionGroupNames[p.positionGroup], CRectangulo(440, 0, 470, 17), 256, 0);
    // The colour serves as a switch here and is not painted with: exactly the offer colour gives a
    // white name, any other a black one.
    ctx.SetColorFG(nameColour.Value() == kOfferRowColour.Value() ? kWhite : kBlack);
    LeftText(ctx, p.firstName ? p.firstName : "", CRectangulo(36, 0, 119, 17));
    CStarSet& stars = gSmallBlackStars;
    const CPunto step(stars.full.Width(), 0);
    DrawValueBar(ctx, CRectangulo(158, 1, 158 + stars.full.Width(), 1 + stars.full.Height()), &step, stars.full,
                 stars.fullMask, stars.half, stars.halfMask, nullptr, average);
    ctx.SetColorFG(CColor(0, 36, 67));
    LeftText(ctx, holder && holder->name ? holder->name : "", CRectangulo(36, 19, 119, 36));
    const ContractLine line = FormatContractLine(p.contract, contractKnown);
    // The single sentence takes the whole width up to the row's right edge and ends the painting,
    // so whatever must appear for unknown contracts has to be drawn above this point.
    if (!line.known) {
        ctx.SetColorFG(CColor(0, 32, 42));
        ctx.Text(kContractUnknown, CRectangulo(155, 19, Width(), 36), 256, 0);
        return;
    }
    const struct {
        const char* text;
        CRectangulo box;
        CColor colour;
    } parts[] = {
        {line.fee, CRectangulo(155, 19, 305, 36), CColor(0, 32, 42)},
        {line.wage, CRectangulo(317, 19, 417, 36), CColor(0, 63, 82)},
        {line.years, CRectangulo(423, 19, 443, 36), CColor(140, 48, 15)},
        {line.yearsLeft, CRectangulo(444, 19, 464, 36), kBlack},
    };
    for (const auto& part : parts) {
        ctx.SetColorFG(part.colour);
        ctx.Text(part.text, part.box, 256, 0);
    }
}

int CBriefcaseRow::OnClicked(CPxlWindow&)
{
    // The record has to be filled before the dialog ends. A row without a player is disabled,
    // which keeps a null player from arriving here by a click.
    gPlayerInfoHandOver.player = player;
    gPlayerInfoHandOver.flags[0] = contractKnown ? 1 : 0;
    gPlayerInfoHandOver.flags[1] = contractKnown ? 1 : 0;
    // Written on every click so that no value from an earlier use of the shared record remains.
    gPlayerInfoHandOver.flags[2] = 0;
    // The search starts at the parent because the row is a dialog itself and would otherwise end
    // its own modal state. It stops at the innermost enclosing dialog.
    for (CPxlWindow* w = Parent(); w; w = w->Parent())
        if (auto* dialog = dynamic_cast<CPxlDialog*>(w)) {
            dialog->EndModal(kPlayerCardScreen);
            break;
        }
    return 1;
}

// ---- an offer's row -----------------------------------------------------------------------------

const PXLW_MSGENTRY COfferRow::pxlwMsgEntry[] = {
    PXLW_SCROLL_ENTRIES(kScrollId, &COfferRow::OnScroll),
    {0, 0, 0, nullptr},
};
// Falls back to the base row's map, which is how a click on the row button still reaches
// OnClicked.
const PXLW_MSGMAP COfferRow::pxlwMsgMap = {&CBriefcaseRow::pxlwMsgMap, COfferRow::pxlwMsgEntry};

// Calls CreatePanel and not the base Create, since the row is taller and its button has another
// box. Without a player or messages there is no scroll bar and the text window stays empty.
bool COfferRow::Create(CPxlWindow* parent, CPunto at, CPlayer* shown, bool known, CCorrespondence* shownThread)
{
    if (!CreatePanel(parent, at, kWidth, kHeight, shown, known))
        return false;
    thread = shownThread;
    rowButton.Create(this, CRectangulo(25, 0, 25 + 475, 35), "", kRowButtonStyle, kRowButtonId, CColor(kNoColour),
                     CColor(kNoColour));
    textWindow.Create(this, CRectangulo(35, 38, 35 + 414, 38 + 54), "", kWsTransparent, 0, CColor(kNoColour),
                      CColor(kNoColour));
    textWindow.SetFont("helncb12");
    const int32_t n = thread ? thread->messages.Count() : 0;
    if (player && n > 0) {
        scrollBar.Create(this, CRectangulo(457, 36, 471, 96), kScrollId);
        // Positions run from 0 to n - 1. With five messages the bar starts at 4 and message 4 is
        // shown by a direct call, without relying on the bar to report its first position. The
        // range is fixed here, so messages added to the thread later do not extend it.
        scrollBar.SetRangeStep(n, 1, 1, 1);
        scrollBar.SetPos(n - 1);
        ShowCorrespondence(n - 1);
    }
    return true;
}

// Null empties the row for good measure: bar and button are closed, the text is cleared and the
// row disabled. A player only changes whose figures are painted; the thread, the message text and
// contractKnown stay as they were.
void COfferRow::SetPlayer(CPlayer* shown)
{
    player = shown;
    if (!shown) {
        scrollBar.Close();
        rowButton.Close();
        textWindow.SetText("", true);
        EnableIfNecessary(false);
    }
    Invalidate(true);
}

// Every check returns before the text window is touched. The index may come straight from the
// scroll bar, so it is tested against the thread's present count.
void COfferRow::ShowCorrespondence(int32_t k)
{
    if (!thread || k < 0 || k >= thread->messages.Count())
        return;
    const CDatedMessage& m = thread->messages.items.items[k];
    if (m.id == 0)
        return;
    char body[1024];
    const char* formatted = gMessageTemplates.FormatMessage(body, sizeof body, m);
    if (!formatted || !*formatted)
        return;
    char text[1100];
    // Day 5, month 3, 1999 gives "(05-03-1999) " before the message. The larger buffer leaves room
    // for this prefix on top of a full body.
    std::snprintf(text, sizeof text, "(%02u-%02u-%u) %s", unsigned(m.date.day), unsigned(m.date.month),
                  unsigned(m.date.year), formatted);
    SetWrappedText(textWindow, text);
}

int COfferRow::OnScroll(CPxlWindow& bar)
{
    // The cast holds because the message map sends only the control with kScrollId here.
    ShowCorrespondence(static_cast<int32_t>(static_cast<CPxlScrollBarControl&>(bar).Pos()));
    return 1;
}

// ---- the scout ----------------------------------------------------------------------------------

bool CBriefcaseScoutPanel::Create(CPxlWindow* parent, const CRectangulo& rect, const CEmployee* scout)
{
    if (!CPxlControl::Create(parent, rect, "", kWsTransparent, 0, CColor(kNoColour), CColor(kNoColour)))
        return false;
    SetImage("Graficos\\Empleados\\4\\foto_normal.bmp", 0, 0x40, 50, 0);
    SetFont("helncb12");
    // Keeps a bare pointer in the value word without owning it, so the employee must outlive the
    // panel. Null is allowed.
    SetValue(reinterpret_cast<uintptr_t>(scout));
    return true;
}

void CBriefcaseScoutPanel::PaintWindow(CPxlDrawContext& ctx)
{
    ctx.SetFont(Font());
    ctx.SetColorFG(CColor(1, 0, 65));
    LeftText(ctx, kStaffJobTable[kJobScout].longName, CRectangulo(69, 19, 218, 32));
    const auto* scout = reinterpret_cast<const CEmployee*>(Value());
    // The job's name is already painted by now, so a club without a scout still shows it.
    if (!scout)
        return;
    if (CPxlSurface* photo = Image(0); photo && ImageMask(0))
        BlendPicture(ctx, *photo, *ImageMask(0), 0, 0);
    ctx.SetColorFG(kBlack);
    DrawLevelBar(ctx, CRectangulo(57, 39, 202, 52), 139, *scout, gSmallBlackStars);
}

// ---- the text buttons --------------------------------------------------------------------------

void CTextButtonFaces::Load()
{
    LoadGeneralButtonFaces(on, off, onMask, offMask);
}

// Load must have filled the faces first, because the button takes its pictures from them.
void CTextButtonFaces::Make(CLabelButton& button, CPxlWindow* parent, CPunto at, const char* text, uint32_t id)
{
    button.Create(parent, CRectangulo(at.x, at.y, at.x + 95, at.y + 34), text, kWsTransparent, id, kWhite, kBlack);
    button.SetImage(off, offMask, 0, 0, 50, 0);
    HearOverPlate(button, offMask);
    button.SetImage(on, onMask, 2, 0, 50, 0);
    button.SetFont("helncb12");
}

// ---- the header ---------------------------------------------------------------------------------

void PaintRowHeader(CPxlDrawContext& ctx, const RowHeaderColumn* columns, int count, int top, int bottom)
{
    ctx.SetFont("helneb9");
    ctx.SetColorFG(kWhite);
    for (int i = 0; i < count; ++i) {
        const CRectangulo box(columns[i].left, top, columns[i].right, bottom);
        // Left alignment goes by position and not by the text, so the name column has to come
        // first in the array.
        if (i == 0)
            LeftText(ctx, columns[i].text, box);
        else
            ctx.Text(columns[i].text, box, 256, 0);
    }
}
