/*
 * Draws the attributes, details and contract panels of the player card and formats their texts.
 * Each panel keeps the player's pointer from Create and reads his record afresh at every paint, so
 * changes show with the next repaint and the player has to outlive the panel. Painting goes from
 * back to front: bed, caption strips, fixed labels, then values, which are left out without a
 * player. The details panel also holds a button that drops down the player's roles while the mouse
 * is held on it; those are copied once, in Create. The formatting functions write into the
 * caller's buffer and leave the drawing to the panels.
 */
#include "manager/screens/transfers/player_card/PlayerPanels.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/club/HumanClub.h"
#include "manager/club/TrainingPlan.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Country.h"
#include "manager/database/Format.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"

namespace {

const CColor kLabel(102, 153, 204);
const CColor kValue(0, 0, 0);
// Effect numbers handed to PlayMenuEffect when the role list opens and closes.
constexpr int32_t kMenuOpens = 25;
constexpr int32_t kMenuCloses = 26;
constexpr int kClubNameLeft = 22;
constexpr int kBadgeGap = 3;

// Some rows are shorter than a line of the panels' font: their text keeps
// its top and may run a little below the row rather than lose its foot.
constexpr int kPlayerPanelsLineHeight = 14;
CRectangulo LineBox(const CRectangulo& box)
{
    // Works on a copy and only ever moves the bottom edge: a clause row from 61 to 69 becomes 61
    // to 75, which still ends above the next row at 76.
    CRectangulo r = box;
    if (r.bottom - r.top < kPlayerPanelsLineHeight)
        r.bottom = r.top + kPlayerPanelsLineHeight;
    return r;
}

// The attribute rows differ in height (MORAL 8 px, HANDLING 13): a line
// centred on each row's middle keeps the rows evenly spaced.
CRectangulo RowLineBox(int top, int bottom, int left, int right)
{
    // SPEED, 26 to 36, has its middle at 31 and gets 24 to 38; STAMINA, 40 to 48, gets 37 to 51.
    // The result is exactly one line high, so LineBox leaves it unchanged later.
    const int middle = (top + bottom) / 2;
    return CRectangulo(left, middle - kPlayerPanelsLineHeight / 2, right, middle + kPlayerPanelsLineHeight / 2);
}

// A left-aligned text keeps clear of the panel's frame: the details'
// lower rows' boxes start on it.
constexpr int kPlayerPanelsTextInset = 4;
void PlayerPanelsWrite(CPxlDrawContext& ctx, const char* text, const CRectangulo& box)
{
    // The height is mended first, then the left edge: a box starting at 0 is written from 4, while
    // its right edge stays. The style is set at each call because WriteCentred changes it on the
    // same context.
    CRectangulo r = LineBox(box);
    r.left = std::max(r.left, kPlayerPanelsTextInset);
    ctx.SetStyle(kAlignLeft);
    ctx.Text(text, r, 256, 0);
}

// A panel's bed: its background colour framed in the labels' colour, so
// that its black values read over any screen behind it.
void PaintBed(CPxlWindow& panel, CPxlDrawContext& ctx)
{
    // Covers the whole client area, so it has to be the first thing a panel paints; the frame
    // follows the fill, which would otherwise hide it.
    const CRectangulo client = panel.CliRect();
    ctx.FillRect(client, panel.ColorBG());
    ctx.Frame(client, kLabel);
}

// The light-blue captions stand on dark strips across the white bed, where
// the small face reads (on white they reach only 3:1); the strip runs from a
// pixel above the caption's box to below its line.
const CColor kCaptionStrip(16, 36, 72);
void PaintCaptionStrip(CPxlWindow& panel, CPxlDrawContext& ctx, int captionTop)
{
    // Stops one pixel short of each side to keep the frame visible. A caption at 42 gets a strip
    // from 41 to 56. It must be painted after the bed and before the caption's text.
    ctx.FillRect(CRectangulo(1, captionTop - 1, panel.Width() - 1, captionTop + kPlayerPanelsLineHeight), kCaptionStrip);
}
// The tops of the details' caption rows.
constexpr int kDetailCaptionTops[] = {7, 42, 97, 204};

// The details' column heads and their values overlap their neighbours'
// boxes: centred, they keep apart.
void WriteCentred(CPxlDrawContext& ctx, const char* text, const CRectangulo& box)
{
    // Sets its own alignment, since PlayerPanelsWrite leaves the context left-aligned.
    ctx.SetStyle(0);
    ctx.Text(text, LineBox(box), 256, 0);
}

// A fixed text and its box, in the coordinates of the panel that paints it.
struct CLabelPlace {
    const char* text;
    CRectangulo box;
};

// ---- the attributes panel's rows ----

enum class ERowValue : uint8_t { Attribute, Fitness, Morale, SetPiece };
// What index means depends on kind: a place in attributes or in setPieceSkills. Fitness and Morale
// ignore it. The rows stand in display order, which for the set pieces is not the record's order.
struct CAttributeRow {
    const char* label;
    int top, bottom;
    ERowValue kind;
    int index;
};
// The set-piece skills in the record's order: penalty, left corner, right
// corner, left free kick, right free kick.
constexpr CAttributeRow kAttributeRows[] = {
    {"SPEED", 26, 36, ERowValue::Attribute, AttrSpeed},
    {"STAMINA", 40, 48, ERowValue::Attribute, AttrStamina},
    {"AGGRESSION", 52, 60, ERowValue::Attribute, AttrAggression},
    {"QUALITY", 64, 72, ERowValue::Attribute, AttrQuality},
    {"FITNESS", 76, 84, ERowValue::Fitness, 0},
    {"MORAL", 88, 96, ERowValue::Morale, 0},
    {"HANDLING", 98, 111, ERowValue::Attribute, 4},
    {"TACKLING", 110, 123, ERowValue::Attribute, 5},
    {"PASSING", 122, 135, ERowValue::Attribute, 6},
    {"DRIBBLING", 134, 147, ERowValue::Attribute, 7},
    {"HEADING", 146, 159, ERowValue::Attribute, 8},
    {"SHOOTING", 158, 171, ERowValue::Attribute, 9},
    {"PENALTY", 170, 183, ERowValue::SetPiece, 0},
    {"LEFT FREE KICK", 182, 195, ERowValue::SetPiece, 3},
    {"RIGHT FREE KICK", 194, 207, ERowValue::SetPiece, 4},
    {"LEFT CORNER", 206, 219, ERowValue::SetPiece, 1},
    {"RIGHT CORNER", 219, 231, ERowValue::SetPiece, 2},
};

uint32_t RowValue(const CPlayer& p, const CAttributeRow& row)
{
    // The index is used as it stands, so a new row in the table must name a valid slot of the
    // array its kind selects.
    switch (row.kind) {
    case ERowValue::Attribute: return p.attributes[row.index];
    case ERowValue::Fitness: return p.fitness;
    case ERowValue::Morale: return p.GetMorale();
    case ERowValue::SetPiece: return p.setPieceSkills[row.index];
    }
    return 0;
}

// ---- the details panel's labels ----

const CLabelPlace kDetailLabels[] = {
    {"AGE", CRectangulo(8, 7, 62, 17)},
    {"WEIGHT", CRectangulo(65, 7, 127, 17)},
    {"HEIGHT", CRectangulo(116, 7, 198, 17)},
    {"NATIONALITY", CRectangulo(4, 42, 134, 52)},
    {"TYPE", CRectangulo(122, 42, 186, 52)},
    {"STATUS", CRectangulo(4, 97, 134, 108)},
    {"INSURANCE", CRectangulo(122, 97, 186, 108)},
    {"COST NATIONALIZE", CRectangulo(0, 204, 101, 215)},
    {"YRS. COUNTRY", CRectangulo(92, 204, 186, 215)},
};

// ---- the contract panel's rows ----

const CLabelPlace kClauseLabels[] = {
    {"Free if relegated", CRectangulo(28, 61, 238, 69)},
    {"House and car", CRectangulo(28, 76, 238, 84)},
    {"Non promotion release clause", CRectangulo(28, 91, 238, 99)},
    {"Non European qualification release clause", CRectangulo(28, 106, 238, 114)},
    {"Big team release clause", CRectangulo(28, 121, 238, 129)},
};
// These rows carry on the 15 px grid of the clauses, from 136 after 121. PaintWindow puts the mark
// one pixel below each row's top, at 137, 152 and so on; moving a row means moving its mark too.
const CLabelPlace kTermLabels[] = {
    {"Matches to renewal", CRectangulo(28, 136, 166, 146)},
    {"Goalscoring bonus", CRectangulo(28, 151, 166, 159)},
    {"Domestic cup bonus", CRectangulo(28, 166, 166, 174)},
    {"European cup bonus", CRectangulo(28, 181, 166, 189)},
    {"Promotion/League bonus", CRectangulo(28, 196, 166, 204)},
    {"Objective bonus", CRectangulo(28, 211, 166, 219)},
};
// Clause bit b's mark box: x 16-25, from y 62 + 15 b.
constexpr int kClauseMarkTop = 62;
// Bit 3 gets its mark at 62 + 45 = 107, one pixel below the top of its label at 106.
constexpr int kPlayerPanelsRowStep = 15;

// The bonuses shown as whole amounts: the row's top and its text box.
struct CBonusRow {
    // A pointer to member lets one loop in PaintWindow serve four fields of the contract. The
    // goalscoring bonus is not in the table because its text has a second number.
    float CContract::*amount;
    int markTop;
    CRectangulo textBox;
};
const CBonusRow kBonusRows[] = {
    {&CContract::cupBonus, 167, CRectangulo(180, 166, 236, 176)},
    {&CContract::europeanBonus, 182, CRectangulo(180, 181, 236, 191)},
    {&CContract::leagueBonus, 197, CRectangulo(180, 196, 236, 206)},
    {&CContract::objectiveBonus, 212, CRectangulo(180, 213, 236, 223)},
};

// Null when the team is unknown or there is no registry yet, so callers must test the result.
CCompetition* LeagueOf(uint32_t teamId)
{
    CTeam* team = gTeamTable.FindById(teamId);
    if (!team || !gRegistry)
        return nullptr;
    return gRegistry->Find(team->leagueId);
}

bool IsYouthPlayer(const CPlayer& p, const CTeam* team)
{
    // Either his own team id is the youth team's, or the given club lists him in its youth squad.
    // The team may be null; then the id alone decides.
    return p.teamId == kYouthTeamId || (team && team->YouthTeamHasPlayer(&p));
}

} // namespace

// ---- texts ----------------------------------------------------------------------------

void FormatCardRating(const CPlayer& player, char* buffer, size_t size)
{
    // The average of the four attributes is cut to a whole number: a sum of 299 gives "74%".
    std::snprintf(buffer, size, "%d%%", static_cast<int>(player.SumFirstFourAttributes() / 4));
}

void FormatContractYears(const CPlayer& player, bool left, char* buffer, size_t size)
{
    const CContract& c = player.contract;
    // 255 in years stands for a contract without a length. It is tested before left is looked at,
    // so both columns show "-".
    if (c.years == 255) {
        std::snprintf(buffer, size, "-");
        return;
    }
    const unsigned current = left ? c.yearsLeft : c.years;
    const CTransferOffer* renewal = player.pendingOffer;
    // A pending offer counts as a renewal only when it comes from the club that holds the
    // contract. Three years with a renewal for two read "3 + 2"; an offer from another club leaves
    // "3". For the years left, both numbers are taken from yearsLeft.
    if (renewal && renewal->contract.teamId == c.teamId)
        std::snprintf(buffer, size, "%u + %u", current,
                      static_cast<unsigned>(left ? renewal->contract.yearsLeft : renewal->contract.years));
    else
        std::snprintf(buffer, size, "%u", current);
}

CNationalisationLines DescribeNationalisation(const CPlayer& player)
{
    CNationalisationLines lines;
    const CCompetition* league = LeagueOf(player.teamId);
    // For a player who is no foreigner in his league, or has no league to ask, the lines go back
    // unfilled; the details panel takes an empty cost as the sign to draw nothing.
    if (!league || !league->IsForeignNationality(player.nationality))
        return lines;
    // One byte holds a special value, a pending flag and a count of years. The special value is
    // compared as a whole and has to come before the flag test, which looks at only part of the
    // byte.
    const uint8_t byte = player.byteA;
    if (byte == kJustNationalised)
        std::snprintf(lines.state, sizeof lines.state, "JUST NATIOMALIZED");
    else if (byte & kNationalisationPending)
        std::snprintf(lines.state, sizeof lines.state, "OFFER OF NATIONALIZATION");
    else
        std::snprintf(lines.state, sizeof lines.state, "WITHOUT NATIONALIZATION");
    // The top bit is masked off the count, so 0x83 reads "3 YEARS". The just-nationalised value is
    // no count and gets no years line.
    if (byte != kJustNationalised)
        std::snprintf(lines.years, sizeof lines.years, "%u %s", byte & 0x7Fu, "YEARS");
    FormatMoneyMillions(lines.cost, kNationalisationCost);
    return lines;
}

void FormatClubLine(const CPlayer& player, char* buffer, size_t size)
{
    const CTeam* team = gTeamTable.FindById(player.teamId);
    // The two special team ids have fixed texts and are tested before the table's name is used; an
    // unknown team gives an empty name.
    if (player.teamId == kYouthTeamId)
        std::snprintf(buffer, size, "YOUTH PLAYER");
    else if (player.teamId == kFreeTransferTeamId)
        std::snprintf(buffer, size, "FREE TRANSFER");
    else
        std::snprintf(buffer, size, "%s", team && team->name ? team->name : "");
    const uint16_t holder = player.contract.teamId;
    const uint16_t partner = team ? team->partnerTeamId : 0;
    // He is on loan when another club holds his contract, unless that club is the partner of the
    // one he plays for. With an unknown team the partner counts as 0.
    if (holder != player.teamId && holder != partner) {
        const size_t used = std::strlen(buffer);
        // Appends behind the text already written; the test keeps size - used from wrapping round,
        // as both are unsigned.
        if (used < size)
            std::snprintf(buffer + used, size - used, "- ON LOAN");
    }
}

// ---- CPlayerAttributesPanel ------------------------------------------------------------

bool CPlayerAttributesPanel::Create(CPxlWindow* parent, const CRectangulo& rect, CPlayer* shown)
{
    if (!CPxlWindow::Create(parent, rect, "", 0, 0, CColor(24, 52, 99), CColor(255, 255, 255)))
        return false;
    SetFont("helcb11");
    // The player may be null; PaintWindow then shows only the bed and the strip.
    player = shown;
    return true;
}

void CPlayerAttributesPanel::PaintWindow(CPxlDrawContext& ctx)
{
    PaintBed(*this, ctx);
    // The 6 is the top of the RATING row written below, and the two must move together.
    PaintCaptionStrip(*this, ctx, 6);
    if (!player)
        return;
    char text[32];
    ctx.SetColorFG(kLabel);
    PlayerPanelsWrite(ctx, "RATING", CRectangulo(12, 6, 76, 18));
    FormatCardRating(*player, text, sizeof text);
    PlayerPanelsWrite(ctx, text, CRectangulo(82, 6, 132, 18));
    ctx.SetColorFG(kValue);
    for (const CAttributeRow& row : kAttributeRows) {
        PlayerPanelsWrite(ctx, row.label, RowLineBox(row.top, row.bottom, 11, 108));
        // One buffer serves every row, so each value is drawn before the next is formatted.
        FormatUnsigned(text, RowValue(*player, row));
        PlayerPanelsWrite(ctx, text, RowLineBox(row.top, row.bottom, 115, 132));
    }
}

// ---- the role list ----------------------------------------------------------------------

void CRoleItem::PaintWindow(CPxlDrawContext& ctx)
{
    const CRectangulo client = CliRect();
    ctx.FillRect(client, CColor(0, 0, 72));
    ctx.Frame(client, CColor(0, 0, 0));
    // Image 0 is the slot the list button fills. The icon is set from the right, ending 2 px
    // before the edge, and an item without one shows just its name.
    if (CPxlSurface* icon = Image(0); icon && icon->Created()) {
        const int right = client.right - 2;
        ctx.DrawBitmap(CRectangulo(right - icon->Width(), 1, right, 1 + icon->Height()), *icon, CPunto(0, 0), 256);
    }
    ctx.SetColorFG(kWhite);
    PlayerPanelsWrite(ctx, GetText(), CRectangulo(3, 1, client.right, client.bottom));
}

bool CRoleListButton::Create(CPxlWindow* parent, const CRectangulo& rect, const CRectangulo& firstItem, uint32_t id)
{
    // The id is cut to its low 16 bits before it reaches the control.
    if (!CPxlButtonControl::Create(parent, rect, "", 0x800, id & 0xFFFF, CColor(kNoColour), CColor(kNoColour)))
        return false;
    // The items become children of the button's parent, not of the button, so they can lie below
    // it and firstItem is given in the parent's coordinates.
    owner = parent;
    listRect = firstItem;
    open = false;
    // Starts with an empty list, so AddRole has to be called after Create, as the details panel
    // does.
    roles.RemoveAll();
    return true;
}

void CRoleListButton::PxlEvMouseLDown(CPunto point, uint16_t keys)
{
    CPxlButtonControl::PxlEvMouseLDown(point, keys);
    // A press while the list is open must not create the items again, and a player without roles
    // gets neither list nor sound.
    if (open || roles.count == 0 || !owner)
        return;
    PlayMenuEffect(kMenuOpens);
    open = true;
    // The first item's height is also the step: at 16 px, item 2 lies 32 px below the first. No
    // more than kItems are made, however many roles were added.
    const int h = listRect.bottom - listRect.top;
    for (int i = 0; i < roles.count && i < kItems; ++i) {
        const uint32_t code = roles.items[i];
        const CRectangulo at(listRect.left, listRect.top + i * h, listRect.right, listRect.bottom + i * h);
        // Name and icon are checked against separate limits, so a code may show one without the
        // other, or a blank item.
        items[i].Create(owner, at, code < kPositionCount ? kPositions[code].shortName : "", 0x20, 0, kValue,
                        CColor(160, 160, 160));
        // Gives CRoleItem::PaintWindow its icon in image slot 0.
        if (code < kRoleIcons)
            items[i].SetImage(gRoleIcons[code], 0, 0, 50, 0);
    }
}

void CRoleListButton::CloseList()
{
    // Both the release of the button and the mouse leaving it end here; the flag lets the second
    // call pass without a second closing sound.
    if (!open)
        return;
    PlayMenuEffect(kMenuCloses);
    open = false;
    // Goes over all the item objects and closes those that were created, since a short role list
    // fills only the first few.
    for (CRoleItem& item : items)
        if (item.Created())
            item.Close();
}

void CRoleListButton::PxlEvMouseLUp(CPunto point, uint16_t keys)
{
    CPxlButtonControl::PxlEvMouseLUp(point, keys);
    // The list is there to be read while the button is held: letting go closes it and chooses
    // nothing.
    CloseList();
}

void CRoleListButton::PxlEvMouseOut(CPunto point, uint16_t keys)
{
    CPxlButtonControl::PxlEvMouseOut(point, keys);
    CloseList();
}

// ---- CPlayerDetailsPanel ----------------------------------------------------------------

bool CPlayerDetailsPanel::Create(CPxlWindow* parent, const CRectangulo& rect, CPlayer* shown)
{
    if (!CPxlWindow::Create(parent, rect, "", 0, 0, kValue, CColor(255, 255, 255)))
        return false;
    SetFont("helcb11");
    player = shown;
    LoadPicture(barOn, "Graficos\\botones\\Barras\\bar00_on.bmp");
    LoadPicture(barOff, "Graficos\\botones\\Barras\\bar00_off.bmp");
    LoadMask(barMask, "Graficos\\botones\\Barras\\bar00_alpha.bmp");
    // The button takes the size of its lit picture, so the pictures must be loaded before it is
    // created. The list's first item starts at 74 + h, flush with the button's lower edge.
    const int w = barOn.Width(), h = barOn.Height();
    roleButton.Create(this, CRectangulo(168, 74, 168 + w, 74 + h), CRectangulo(60, 74 + h, 190, 90 + h), 0);
    roleButton.SetImage(barOff, barMask, 0, 0, 50, 0);
    roleButton.SetImage(barOn, barMask, 2, 0, 50, 0);
    // The roles are copied here once, unlike the values PaintWindow reads each time; a later
    // change of positions does not reach the list. Codes of 18 and above are passed over.
    if (shown)
        for (uint8_t code : shown->positions)
            if (code < 18)
                roleButton.AddRole(code);
    return true;
}

void CPlayerDetailsPanel::PaintWindow(CPxlDrawContext& ctx)
{
    PaintBed(*this, ctx);
    // All strips go down before the first caption, which would otherwise be painted over.
    for (const int top : kDetailCaptionTops)
        PaintCaptionStrip(*this, ctx, top);
    ctx.SetColorFG(kLabel);
    for (const CLabelPlace& label : kDetailLabels)
        WriteCentred(ctx, label.text, label.box);
    // The white "ROL." sits on a dark tab of its own, centred in it: the
    // panel's frame runs down its left side.
    ctx.FillRect(CRectangulo(1, 74, 35, 90), CColor(24, 52, 99));
    ctx.SetColorFG(kWhite);
    WriteCentred(ctx, "ROL.", CRectangulo(1, 75, 35, 89));
    // Without a player the panel still shows its captions and the role tab, but no values.
    if (!player)
        return;
    const CPlayer& p = *player;
    CTeam* team = gTeamTable.FindById(p.teamId);
    char text[256];
    ctx.SetColorFG(kValue);
    WriteCentred(ctx, FormatUnsigned(text, p.GetAge()), CRectangulo(0, 23, 62, 34));
    WriteCentred(ctx, FormatWeight(text, p.weight), CRectangulo(65, 23, 127, 34));
    WriteCentred(ctx, FormatHeight(text, p.height), CRectangulo(116, 23, 198, 34));

    if (CPxlSurface* flag = gCountryTable.GetMiniFlag(p.nationality); flag && flag->Created())
        ctx.DrawBitmap(CRectangulo(8, 58, 8 + flag->Width(), 58 + flag->Height()), *flag, CPunto(0, 0), 256);
    WriteCentred(ctx, gCountryTable.GetName(p.nationality), CRectangulo(4, 57, 138, 69));
    // Whether he counts as a foreigner is asked only while there is a current competition;
    // otherwise the TYPE field stays blank.
    if (gCurrentCompetition)
        WriteCentred(ctx, p.IsForeigner() ? "FOREIGNER" : "NATIONAL", CRectangulo(122, 57, 186, 69));

    // The same limit guards both the icon and the name. A position beyond it leaves the line
    // beside the tab empty.
    if (p.currentPosition < kRoleIcons) {
        CPxlSurface& icon = gRoleIcons[p.currentPosition];
        if (icon.Created())
            ctx.DrawBitmap(CRectangulo(37, 75, 37 + icon.Width(), 75 + icon.Height()), icon, CPunto(0, 0), 256);
        PlayerPanelsWrite(ctx, kPositions[p.currentPosition].shortName, CRectangulo(60, 76, 184, 90));
    }

    // The injury's weeksLeft only decides whether he is injured; the number shown comes from
    // GetStatusCount.
    if (p.injury.weeksLeft)
        FormatInjuredWeeks(text, static_cast<int32_t>(p.GetStatusCount()));
    else
        std::snprintf(text, sizeof text, "FIT");
    PlayerPanelsWrite(ctx, text, CRectangulo(4, 111, 134, 123));
    // Group 0 stands for no insurance.
    if (p.insuranceGroup == 0)
        std::snprintf(text, sizeof text, "NONE");
    else
        FormatGroup(text, p.insuranceGroup);
    WriteCentred(ctx, text, CRectangulo(122, 111, 182, 123));

    // The club's name starts clear of its badge, which is wider than the
    // 18 px the name's box leaves it.
    int nameLeft = kClubNameLeft;
    if (CPxlSurface* badge = team ? team->GetTinyBadge() : nullptr; badge && badge->Created()) {
        ctx.DrawBitmapEx(0x10, 50, 100, CRectangulo(4, 129, 4 + badge->Width(), 129 + badge->Height()), *badge,
                         nullptr, CPunto(0, 0), 256);
        // A badge 24 px wide pushes the name to 4 + 24 + 3 = 31; a 12 px one would give 19, so the
        // name stays at 22.
        nameLeft = std::max(nameLeft, 4 + badge->Width() + kBadgeGap);
    }
    FormatClubLine(p, text, sizeof text);
    PlayerPanelsWrite(ctx, text, CRectangulo(nameLeft, 133, 211, 145));

    // 0 is right, 1 is left, and every other value reads as both.
    PlayerPanelsWrite(ctx, p.extraByte == 0 ? "RIGHT FTD." : p.extraByte == 1 ? "LEFT FTD." : "BOTH FTD.",
          CRectangulo(0, 152, 196, 164));

    // Players of clubs without a human manager, or of an unknown team, read as training. At a
    // human club a youth player goes by his own flag and the others by the training plan; without
    // a plan they read NOT TRAINING.
    bool training = true;
    if (team && team->humanClub) {
        if (IsYouthPlayer(p, team))
            training = p.trainingFlag != 0;
        else
            training = team->humanClub->trainingPlan && team->humanClub->trainingPlan->HasPlayer(&p, 21);
    }
    PlayerPanelsWrite(ctx, training ? "TRAINING" : "NOT TRAINING", CRectangulo(0, 167, 196, 179));

    const CNationalisationLines lines = DescribeNationalisation(p);
    // The cost is filled for foreigners in their league alone, so it decides on all three lines.
    if (lines.cost[0]) {
        // Repeats the order of tests in DescribeNationalisation to tell which text came back:
        // WITHOUT NATIONALIZATION sits a pixel lower than the other two. A new state there has to
        // be reflected here.
        const bool without = p.byteA != kJustNationalised && !(p.byteA & kNationalisationPending);
        PlayerPanelsWrite(ctx, lines.state, without ? CRectangulo(0, 183, 196, 195) : CRectangulo(0, 182, 196, 194));
        PlayerPanelsWrite(ctx, lines.years, CRectangulo(110, 218, 180, 232));
        PlayerPanelsWrite(ctx, lines.cost, CRectangulo(20, 218, 90, 232));
    }
}

// ---- CPlayerContractPanel ---------------------------------------------------------------

bool CPlayerContractPanel::Create(CPxlWindow* parent, const CRectangulo& rect, CPlayer* shown, bool known)
{
    if (!CPxlWindow::Create(parent, rect, "", 0, 0, kValue, CColor(255, 255, 255)))
        return false;
    LoadPicture(mark, "Graficos\\fichaj\\Cruz.bmp");
    LoadMask(markMask, "Graficos\\fichaj\\Cruz_Alpha.bmp");
    // With known false the panel paints its labels but none of the contract's figures.
    contractKnown = known;
    SetFont("helcb11");
    player = shown;
    return true;
}

void CPlayerContractPanel::PaintWindow(CPxlDrawContext& ctx)
{
    PaintBed(*this, ctx);
    ctx.SetColorFG(ColorFG());
    const CContract* c = player ? &player->contract : nullptr;
    // Only the caption depends on clause bit 5; the amount beside it is clubFee in both cases.
    PlayerPanelsWrite(ctx, c && (c->clauseFlags & 0x20) ? "CLUB FEE" : "PRICE", CRectangulo(63, 3, 136, 13));
    PlayerPanelsWrite(ctx, "YEARLY WAGE", CRectangulo(63, 15, 136, 25));
    PlayerPanelsWrite(ctx, "YEARS", CRectangulo(64, 28, 113, 40));
    PlayerPanelsWrite(ctx, "LEFT", CRectangulo(115, 28, 164, 40));
    for (const CLabelPlace& label : kClauseLabels)
        PlayerPanelsWrite(ctx, label.text, label.box);
    for (const CLabelPlace& label : kTermLabels)
        PlayerPanelsWrite(ctx, label.text, label.box);
    // From here on the contract is read without further tests, so a null player must have left by
    // now.
    if (!contractKnown || !c)
        return;

    char text[128];
    PlayerPanelsWrite(ctx, FormatMoneyValue(text, c->clubFee), CRectangulo(138, 3, 265, 13));
    PlayerPanelsWrite(ctx, FormatMoneyValue(text, c->yearlyWage), CRectangulo(138, 15, 265, 25));
    FormatContractYears(*player, false, text, sizeof text);
    PlayerPanelsWrite(ctx, text, CRectangulo(64, 42, 113, 54));
    FormatContractYears(*player, true, text, sizeof text);
    PlayerPanelsWrite(ctx, text, CRectangulo(115, 42, 164, 54));

    auto markAt = [&](int top) { BlendPicture(ctx, mark, markMask, 16, top); };
    // Bits 0 to 4 match the five clause labels in order; bit 5 has no row, as it shows in the
    // caption at the top.
    for (int bit = 0; bit < 5; ++bit)
        if (c->clauseFlags & (1u << bit))
            markAt(kClauseMarkTop + kPlayerPanelsRowStep * bit);
    if (c->matchesToRenewal) {
        markAt(137);
        // The matches needed, then those counted: 20 with 7 played reads "20 - 7". A need of 0
        // means no such term and leaves the row without mark or text.
        std::snprintf(text, sizeof text, "%u - %u", c->matchesToRenewal, c->matchesCounted);
        PlayerPanelsWrite(ctx, text, CRectangulo(180, 136, 236, 146));
    }
    if (c->goalBonus > 0) {
        markAt(152);
        // The amount needs a buffer of its own, because snprintf must not read from the buffer it
        // writes to.
        char amount[64];
        FormatMoneyMill(amount, c->goalBonus);
        std::snprintf(text, sizeof text, "%s (%u)", amount, c->zero);
        PlayerPanelsWrite(ctx, text, CRectangulo(180, 151, 236, 161));
    }
    for (const CBonusRow& row : kBonusRows) {
        // The fraction is dropped before the test, so a bonus of 0.4 counts as none and 2.7 shows
        // as 2. The goalscoring bonus above is passed on with its fraction.
        const long whole = static_cast<long>(c->*row.amount);
        if (whole == 0)
            continue;
        markAt(row.markTop);
        PlayerPanelsWrite(ctx, FormatMoneyMill(text, static_cast<double>(whole)), row.textBox);
    }
}
