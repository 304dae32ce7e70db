/*
 * Shows the offers made for one player, one entry at a time, and stores the manager's answer to a
 * loan request. The page loads the shared icons, builds its panel and frames, adds a scroll bar
 * when there is more than one entry and shows entry 0. ShowOffer turns an entry number into either
 * a club's terms or the loan request and hands the panel pointers into the player's own record.
 * The panel rebuilds its labels and buttons at that moment, while the badge, grid and icons are
 * drawn from the kept pointers at each paint. ShowOffer therefore has to run again once the offers
 * in the record have changed.
 */
#include "manager/screens/transfers/player_card/PlayerOffersPage.h"

#include <cstdio>

#include "manager/app/frame/SharedPictures.h"
#include "manager/club/Contract.h"
#include "manager/database/Format.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

const CColor kPlayerOffersClubColour(51, 51, 102);
const CColor kPlayerOffersAverageColour(110, 0, 0);
const CColor kPlayerOffersPageButtonText(200, 220, 240);
const CColor kButtonLit(255, 255, 0);
// The two styles differ in a single bit, 0x10000, which ACCEPT alone carries.
constexpr uint32_t kAcceptStyle = 0x230800;
constexpr uint32_t kRefuseStyle = 0x220800;

// This bit is tested in the status of the terms, the 0x20 below it in clauseFlags; the two masks
// belong to different fields.
constexpr uint8_t kAtOnce = 0x08;
constexpr uint8_t kPlayerOffersClubFeeClause = 0x20;

// A macro rather than a constant, so that the folder joins the file names and format strings as
// adjacent literals at compile time.
#define FICHAJ "Graficos\\FICHAJ\\"

// The label pictures, by the index the layout gives them.
enum Line { kNoLine = -1, kLine1, kLine2, kLine3, kLineV1, kLineVDark, kLineV2, kLineV3, kLineV4 };
// The order must follow enum Line, since PutLabel uses the enum's value as the index: kLineVDark
// is 4 and so picks the fifth file.
const char* const kLineFiles[8] = {FICHAJ "linea1.bmp",   FICHAJ "linea2.bmp",          FICHAJ "linea3.bmp",
                                   FICHAJ "lineaV_1.bmp", FICHAJ "lineaV_oscura_1.bmp", FICHAJ "lineaV_2.bmp",
                                   FICHAJ "lineaV_3.bmp", FICHAJ "lineaV_4.bmp"};

// One index serves three places: entry k describes the picture icono_(k+1) and the term that case
// k of IconShown tests. Reordering one means reordering all of them.
const char* const kLegend[COfferPanel::kIcons] = {
    "Relegation release clause", "House and car",      "Non promotion release clause",
    "Non european release clause", "Big club release caluse", "Matches to renewal",
    "Goalscoring bonus",         "Domestic cup bonus", "European cup bonus",
    "Promotion/Championship bonus", "Objective bonus"};

// The frames around the panel and the legend, at their places.
const CPunto kFramePlaces[6] = {{2, 4}, {3, 4}, {3, 24}, {3, 173}, {3, 194}, {396, 4}};

// Which icons the terms earn, in icon order.
bool IconShown(const CContractTerms& t, int k)
{
    // For the first five icons the index is also the bit number, so clauseFlags 0x12 shows icons 1
    // and 4. Bit 5, the club fee clause, has no icon; ShowClubOffer gives it a column of its own.
    switch (k) {
    case 0: case 1: case 2: case 3: case 4: return (t.clauseFlags >> k) & 1;
    case 5: return t.matchesToRenewal != 0;
    case 6: return t.goalBonus != 0;
    case 7: return t.cupBonus != 0;
    case 8: return t.europeanBonus != 0;
    case 9: return t.leagueBonus != 0;
    default: return t.objectiveBonus != 0;
    }
}

// Looks the club up again at each paint. An unknown id or a badge that is not loaded draws
// nothing.
void DrawBadge(CPxlDrawContext& ctx, uint32_t teamId)
{
    CTeam* club = gTeamTable.FindById(teamId);
    CPxlSurface* badge = club ? club->GetNanoBadge() : nullptr;
    if (badge && badge->Created())
        ctx.DrawBitmapEx(16, 64, 128, CPunto(10, 6), *badge, 256);
}

} // namespace

// ---- the answers ----------------------------------------------------------------------------

int CountOfferEntries(const CPlayer& player)
{
    // An approachTeam of 0 means no loan request. Three club offers and a request make 4 entries,
    // and the request is entry 3, the number equal to clubOffers.count.
    return player.clubOffers.count + (player.approachTeam != 0 ? 1 : 0);
}

bool MayAnswerClubOffer(const CPlayer& player, const CContractTerms& terms, const CClubOffer* offer,
                        uint32_t managedTeam)
{
    // The null test has to come first, because the fee is read from the offer further down.
    if (!offer || player.contract.teamId != managedTeam || terms.teamId == managedTeam || !(terms.status & kAtOnce))
        return false;
    // The clause looked at is that of the player's present contract, not of the offered terms.
    // With a club fee of 5,000,000 an offer of 4,999,999 can be answered, while one of exactly
    // 5,000,000 cannot.
    return !(player.contract.clauseFlags & kPlayerOffersClubFeeClause) || player.contract.clubFee > offer->fee;
}

void AcceptLoanOffer(CPlayer& player)
{
    // An acceptance already stored is left as it is. An earlier refusal has the answered bit
    // without the accepted one, so it can still be turned into an acceptance.
    if (!(player.approachFlags & kApproachAccepted))
        player.approachFlags |= kApproachAnswered | kApproachAccepted;
}

void RefuseLoanOffer(CPlayer& player)
{
    // Sets the answered bit and clears the accepted one in a single step, so a refusal overrides
    // an earlier acceptance; the other bits of approachFlags stay.
    player.approachFlags = static_cast<uint8_t>((player.approachFlags | kApproachAnswered) & ~kApproachAccepted);
}

// ---- COfferPanel ----------------------------------------------------------------------------

void COfferPanel::LoadPictures()
{
    // Both Show methods call this for each entry shown; buttonOn stands for the whole set, so the
    // files are read again only while that picture is not there.
    if (buttonOn.Created())
        return;
    LoadPicture(buttonOn, "Graficos\\botones\\General\\bot02_on.bmp");
    LoadPicture(buttonOff, "Graficos\\botones\\General\\bot02_off.bmp");
    LoadMask(buttonOnMask, "Graficos\\botones\\General\\bot02_on_alpha.bmp");
    LoadMask(buttonOffMask, "Graficos\\botones\\General\\bot02_off_alpha.bmp");
    for (int k = 0; k < 8; ++k)
        LoadPicture(lines[k], kLineFiles[k]);
}

void COfferPanel::CloseLabels()
{
    // Every entry lays out its own labels: none of an earlier entry stays.
    for (CPxlStaticControl& label : labels)
        if (label.Created())
            label.Close();
}

void COfferPanel::PutLabel(Label label, const CRectangulo& rect, const char* text, int line, CColor colour,
                           uint32_t style)
{
    // A label still present in this slot is closed before a new one is made, so a slot can be
    // filled again with another place, style or text.
    CPxlStaticControl& l = labels[label];
    if (l.Created())
        l.Close();
    l.Create(this, rect, text, style, 0, colour, CColor(kNoColour));
    l.SetFont("helncb12");
    // kNoLine is -1 and must be ruled out before it can index lines. A bar whose picture did not
    // load leaves the plain text.
    if (line != kNoLine && lines[line].Created())
        l.SetImage(lines[line], 0, 0, 50, 0);
}

void COfferPanel::CloseButtons()
{
    for (CToggleButton* b : {&acceptButton, &refuseButton})
        if (b->Created())
            b->Close();
}

void COfferPanel::ShowButtons(uint32_t acceptId, uint32_t refuseId, CPunto accept, CPunto refuse, bool answered,
                              bool accepted)
{
    // Club and loan offers share the same two button objects under different ids, so the old pair
    // goes before the new one is made.
    CloseButtons();
    // The size follows the picture, with 93 by 23 when it is not loaded, so that the buttons can
    // still be clicked.
    const int w = buttonOn.Created() ? buttonOn.Width() : 93;
    const int h = buttonOn.Created() ? buttonOn.Height() : 23;
    struct Made {
        CToggleButton& button;
        CPunto at;
        const char* text;
        uint32_t style, id;
    };
    // Each element holds a reference to its button, so the loop creates the panel's own members
    // and not copies of them.
    for (const Made& m : {Made{acceptButton, accept, "ACCEPT", kAcceptStyle, acceptId},
                          Made{refuseButton, refuse, "REFUSE", kRefuseStyle, refuseId}}) {
        m.button.Create(this, CRectangulo(m.at.x, m.at.y, m.at.x + w, m.at.y + h), m.text, m.style, m.id, kPlayerOffersPageButtonText,
                        CColor(kNoColour));
        m.button.SetColorHiTx(kButtonLit, CColor(kNoColour));
        m.button.SetImage(buttonOn, buttonOnMask, 2, 0, 50, 0);
        m.button.SetImage(buttonOff, buttonOffMask, 0, 0, 50, 0);
    }
    // Without the answered bit neither button is marked, whatever the accepted bit says.
    if (answered)
        (accepted ? acceptButton : refuseButton).SetCheck(true);
}

void COfferPanel::ShowClubOffer(CContractTerms* shownTerms, CClubOffer* offer, bool mayAnswer)
{
    LoadPictures();
    terms = shownTerms;
    clubOffer = offer;
    loanOf = nullptr;
    CloseLabels();
    // Null terms are the empty state: labels and buttons are gone and PaintWindow finds neither
    // terms nor a loan to draw.
    if (!terms) {
        CloseButtons();
        LoadPicture(grid, FICHAJ "rejilla.bmp");
        Invalidate(false);
        return;
    }
    // The panel's own id is added to the base ids, so whoever handles a click must take both into
    // account.
    if (mayAnswer && offer)
        ShowButtons(kAcceptClubOfferId + CtlId(), kRefuseClubOfferId + CtlId(), CPunto(35, 113), CPunto(135, 113),
                    offer->status & kOfferAnswered, offer->status & kOfferAccepted);
    else
        CloseButtons();

    char text[kFormatBufferSize];
    PutLabel(kClubTitle, CRectangulo(33, 17, 156, 30), "CLUB", kNoLine, kWhite);
    PutLabel(kClubValue, CRectangulo(33, 30, 33 + 124, 30 + 13), gTeamTable.GetTeamName(terms->teamId), kLine1,
             kPlayerOffersClubColour);
    const bool clubFee = terms->clauseFlags & kPlayerOffersClubFeeClause;
    // The fee column takes the place at x 160, so with a club fee the wage moves from 167 to 251
    // and the years from 265 to 342.
    const int wageX = clubFee ? 251 : 167, yearsX = clubFee ? 342 : 265;
    if (clubFee) {
        PutLabel(kFeeTitle, CRectangulo(160, 17, 160 + 96, 17 + 13), "CLUB FEE", kNoLine, kWhite);
        PutLabel(kFeeValue, CRectangulo(160, 30, 160 + 88, 30 + 13), FormatMoneyValue(text, terms->clubFee), kLine2,
                 kWhite);
    }
    PutLabel(kWageTitle, CRectangulo(wageX, 17, wageX + 88, 17 + 13), "YEARLY WAGE", kNoLine, kWhite);
    PutLabel(kYearsTitle, CRectangulo(yearsX, 17, yearsX + 48, 17 + 13), "YEARS", kNoLine, kWhite);
    PutLabel(kClausesTitle, CRectangulo(0, 53, 92, 53 + 14), "CLAUSES:", kNoLine, kWhite, 0x840);
    PutLabel(kWageValue, CRectangulo(wageX, 30, wageX + 88, 30 + 13), FormatMoneyValue(text, terms->yearlyWage),
             kLine2, kWhite);
    PutLabel(kYearsValue, CRectangulo(yearsX, 30, yearsX + 48, 30 + 13), IntToText(text, terms->years), kLine3,
             kWhite);
    // Terms may come without a fee offer from the same club; then only the upper row is filled.
    if (offer) {
        PutLabel(kOfferTitle, CRectangulo(33, 75, 33 + 124, 75 + 13), "CLUB OFFER", kLineV1, kWhite);
        PutLabel(kOfferValue, CRectangulo(33, 91, 33 + 124, 91 + 13), FormatMoneyValue(text, offer->fee), kLineVDark,
                 kWhite);
        const uint32_t exchange[2] = {offer->exchangeA, offer->exchangeB};
        for (int s = 0; s < 2; ++s) {
            // An id of 0 is an empty exchange slot. An empty or unknown slot is skipped without
            // moving the other, so a second player alone still stands at y 112.
            const CPlayer* p = exchange[s] ? gPlayerTable.FindById(exchange[s]) : nullptr;
            if (!p)
                continue;
            const int y = s == 0 ? 92 : 112;
            // Four labels per player: slot 0 uses kFirstExchange + 0 to 3, slot 1 uses + 4 to 7,
            // which is just what kLabels reserves.
            const int first = kFirstExchange + 4 * s;
            PutLabel(static_cast<Label>(first), CRectangulo(167, y, 167 + 141, y + 13), p->firstName ? p->firstName : "",
                     kLineV2, kWhite);
            // Whole-number division: a sum of 299 shows as 74.
            std::snprintf(text, sizeof text, "%u", p->SumFirstFourAttributes() / 4);
            PutLabel(static_cast<Label>(first + 1), CRectangulo(310, y, 310 + 21, y + 13), text, kLineV3,
                     kPlayerOffersAverageColour);
            // Made empty first and then fitted to the icon's size; a role without a loaded icon
            // leaves it blank.
            PutLabel(static_cast<Label>(first + 2), CRectangulo(334, y, 334 + 24, y + 13), "", kNoLine, kWhite);
            if (const uint8_t role = p->positions[0]; role < kRoleIcons && gRoleIcons[role].Created()) {
                CPxlSurface& icon = gRoleIcons[role];
                labels[first + 2].Move(CRectangulo(334, y, 334 + icon.Width(), y + icon.Height()), 0);
                labels[first + 2].SetImage(icon, 0, 0, 50, 0);
            }
            // The mask keeps the index within 0 to 3 whatever the record holds.
            PutLabel(static_cast<Label>(first + 3), CRectangulo(360, y, 360 + 30, y + 13),
                     kPositionGroupNames[p->positionGroup & 3], kLineV4, kWhite);
        }
    }
    LoadPicture(grid, FICHAJ "rejilla.bmp");
    // The labels are controls of their own, but badge, grid and icons belong to PaintWindow and
    // change only with this repaint.
    Invalidate(false);
}

void COfferPanel::ShowLoanOffer(CPlayer* player, bool mayAnswer)
{
    // The player must not be null: his approachTeam and flags are read below. Clearing terms is
    // what sends PaintWindow to the loan branch.
    LoadPictures();
    CloseLabels();
    terms = nullptr;
    clubOffer = nullptr;
    loanOf = player;
    PutLabel(kClubTitle, CRectangulo(33, 17, 156, 30), "CLUB", kNoLine, kWhite);
    PutLabel(kClubValue, CRectangulo(33, 30, 33 + 124, 30 + 13), gTeamTable.GetTeamName(player->approachTeam), kLine1,
             kPlayerOffersClubColour);
    // On the title's bar, as CLUB OFFER: white does not read on the light
    // bed of the club's name.
    PutLabel(kLoanTitle, CRectangulo(160, 30, 160 + 124, 30 + 13), "LOAN PLAYER", kLineV1, kWhite);
    if (mayAnswer)
        ShowButtons(kAcceptLoanOfferId + CtlId(), kRefuseLoanOfferId + CtlId(), CPunto(115, 50), CPunto(215, 50),
                    player->approachFlags & kApproachAnswered, player->approachFlags & kApproachAccepted);
    else
        CloseButtons();
    Invalidate(false);
}

void COfferPanel::PaintWindow(CPxlDrawContext& ctx)
{
    // The Show methods leave at most one of terms and loanOf set. The grid is drawn before the
    // icons, which lie on top of it.
    if (terms) {
        DrawBadge(ctx, terms->teamId);
        if (grid.Created())
            ctx.DrawBitmap(CRectangulo(101, 49, 101 + grid.Width(), 49 + grid.Height()), grid, CPunto(0, 0), 256);
        if (!icons || !iconMasks)
            return;
        // Each icon has a fixed cell 23 px wide, so a term that is not offered leaves a gap; icon
        // 10 stands at x 332.
        for (int k = 0; k < kIcons; ++k)
            if (IconShown(*terms, k))
                BlendPicture(ctx, icons[k], iconMasks[k], 102 + 23 * k, 51);
    } else if (loanOf) {
        DrawBadge(ctx, loanOf->approachTeam);
    }
}

// ---- CPlayerOffersPage ----------------------------------------------------------------------

bool CPlayerOffersPage::Create(CPxlWindow* parent, CPlayer* shown, uint32_t managedTeam)
{
    // A null player is turned away before a window is made, which lets ShowOffer use the player
    // without a test.
    if (!shown ||
        !CPxlWindow::Create(parent, CRectangulo(6, 352, 6 + 634, 352 + 198), "", 0x820, 0, CColor(24, 52, 99),
                            CColor(kNoColour)))
        return false;
    player = shown;
    managedTeamId = managedTeam;
    char name[96];
    for (int k = 0; k < COfferPanel::kIcons; ++k) {
        std::snprintf(name, sizeof name, FICHAJ "iconos\\icono_%d.bmp", k + 1);
        LoadPicture(icons[k], name);
        std::snprintf(name, sizeof name, FICHAJ "iconos\\icono_%d_alpha.bmp", k + 1);
        LoadMask(iconMasks[k], name);
    }
    panel.Create(this, CRectangulo(4, 26, 397, 174), "", 0x820, panelId, CColor(kNoColour), CColor(kNoColour));
    // The panel borrows the page's arrays instead of loading the icons twice; as a member of the
    // page it does not outlive them.
    panel.icons = icons;
    panel.iconMasks = iconMasks;
    for (int k = 0; k < 6; ++k) {
        std::snprintf(name, sizeof name, FICHAJ "marco_%d.bmp", k + 1);
        LoadPicture(framePictures[k], name);
        // A frame whose picture is missing gets no width and no height, and no image.
        const CPxlSurface& pic = framePictures[k];
        const CPunto at = kFramePlaces[k];
        frames[k].Create(this,
                         CRectangulo(at.x, at.y, at.x + (pic.Created() ? pic.Width() : 0),
                                     at.y + (pic.Created() ? pic.Height() : 0)),
                         "", 0x800, 0, CColor(kNoColour), CColor(kNoColour));
        if (pic.Created())
            frames[k].SetImage(framePictures[k], 0, 0, 50, 0);
    }
    const int entries = CountOfferEntries(*player);
    // A single entry needs no bar, and CurrentEntry reads the absence of one as entry 0.
    if (entries > 1) {
        scrollBar.Create(this, CRectangulo(6, 70, 22, 170), kOfferScrollId);
        scrollBar.SetRangeStep(entries, 1, 1, 1);
    }
    ShowOffer(0);
    return true;
}

void CPlayerOffersPage::Close()
{
    // Once the bar is closed CurrentEntry falls back to 0, and a later Create makes a bar only if
    // the entries call for it.
    if (scrollBar.Created())
        scrollBar.Close();
    CPxlWindow::Close();
}

int CPlayerOffersPage::CurrentEntry() const
{
    return scrollBar.Created() ? static_cast<int>(scrollBar.Pos()) : 0;
}

void CPlayerOffersPage::ShowOffer(int entry)
{
    // With two club offers and a loan request, entries 0 and 1 show terms and entry 2 the request;
    // -1, or 3 and above, empties the panel.
    const int count = player->clubOffers.count;
    if (entry >= 0 && entry < count) {
        CContractTerms& t = player->clubOffers.items[entry];
        // The fee part is matched to the terms by the club's id, not by position in a list.
        CClubOffer* offer = player->FindPlayerOffer(t.teamId);
        panel.ShowClubOffer(&t, offer, MayAnswerClubOffer(*player, t, offer, managedTeamId));
    } else if (player->approachTeam != 0 && entry == count) {
        panel.ShowLoanOffer(player, player->contract.teamId == managedTeamId);
    } else {
        panel.ShowClubOffer(nullptr, nullptr, false);
    }
}

void CPlayerOffersPage::PaintWindow(CPxlDrawContext& ctx)
{
    ctx.SetFont("helncb12");
    ctx.SetColorFG(kWhite);
    for (int k = 0; k < COfferPanel::kIcons; ++k) {
        // The legend lists all eleven icons whatever the offer holds. The last row runs from y 178
        // to 195, just inside the page's 198 px.
        const int y = 8 + 17 * k;
        BlendPicture(ctx, icons[k], iconMasks[k], 410, y);
        ctx.Text(kLegend[k], CRectangulo(435, y, 655, y + 17), 256, 0);
    }
}

#undef FICHAJ
