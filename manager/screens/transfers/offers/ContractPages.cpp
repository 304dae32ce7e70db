/*
 * Builds the renewal and transfer offer pages and keeps one club's contract terms in step with
 * their controls. Creating a page settles the terms first, then loads the pictures, then makes the
 * controls, which need both. Years and incorporation change in the terms as soon as their arrow
 * operations run, while wage, club fee, bonuses and clauses stay in the controls until ReadTerms
 * copies them back. The transfer page adds a club part whose fee and exchange players belong to a
 * separate record, feeOffer. Money panels are filled in whole millions, whereas the terms hold
 * full amounts.
 */
#include "manager/screens/transfers/offers/ContractPages.h"

#include <algorithm>
#include <cstdio>

#include "manager/app/frame/GeneralButtonFaces.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/club/Contract.h"
#include "manager/club/FinanceWeek.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"

namespace {

const CColor kLabelText(20, 20, 60);
const CColor kCashText(255, 223, 0);
constexpr double kMillion = 1000000.0;
// Panels in this mode are given their value in millions, 3 for 3,000,000; the matches to renewal
// panel is the one that uses the plain number mode.
constexpr uint32_t kMoneyMode = CValueSpinner::kMillionsB;
constexpr uint32_t kNumberMode = 0;
// A ticked "Matches to renewal" box starts at this count.
constexpr double kFirstMatchesCount = 20;
// Players of these teams (free transfers, youth players) have no club to
// consent and take no players in exchange.
constexpr uint32_t kFirstSpecialTeam = 9950;

// The index is also the clause's bit in clauseFlags: entry 2 is bit 2, value 4. A new order here
// must be matched in kClauseBoxIds and would change what flags already stored mean.
const char* const kClauseTexts[kClauses] = {
    "Free if relegated",
    "House and car",
    "Non promotion release clause",
    "Non European qualification release clause",
    "Big team release clause",
};
// Indexed by EBonus. The first two are null because CreateTermsPart formats those captions itself,
// so it has to test for these two before it reads the table.
const char* const kBonusTexts[kBonuses] = {
    nullptr, // FormatMatchesToRenewal(0)
    nullptr, // FormatScoringBonus(0)
    "Domestic cup bonus",
    "European cup bonus",
    "Promotion/League bonus",
    "Objective bonus",
};
// The money term of each bonus; none for the matches to renewal.
float CContractTerms::* const kBonusTerms[kBonuses] = {
    nullptr,
    &CContractTerms::goalBonus,
    &CContractTerms::cupBonus,
    &CContractTerms::europeanBonus,
    &CContractTerms::leagueBonus,
    &CContractTerms::objectiveBonus,
};

const char* const kBoxBarNames[3][2] = {
    {"Graficos\\FICHAJ\\barra1c.bmp", "Graficos\\FICHAJ\\barra1c_alpha.bmp"},
    {"Graficos\\FICHAJ\\barra2c.bmp", "Graficos\\FICHAJ\\barra2c_alpha.bmp"},
    {"Graficos\\FICHAJ\\barra3c.bmp", "Graficos\\FICHAJ\\barra3c_alpha.bmp"},
};

// Drops the fraction, so 2.7 gives 2. Zero and negative amounts give 0, which keeps a negative
// double from being cast to an unsigned number.
uint32_t Truncated(double v) { return v > 0 ? static_cast<uint32_t>(v) : 0; }

} // namespace

// Where a page puts its terms part; the box bars count from 0 (barra1c).
struct CContractPage::Layout {
    // Both layouts below are filled by position, so a point added, removed or moved here shifts
    // every later coordinate unless the two tables change with it.
    CPunto offer, wageLabel, wagePanel, clubFeeLabel, clubFeePanel, yearsLabel, yearsValue, fewer, more;
    CPunto incorporationLabel, incorporationValue, plainIncorporation, immediate, atEnd;
    CPunto clauses[kClauses];
    struct Bonus {
        CPunto box;
        int bar;
        CPunto panel;
    } bonuses[kBonuses];
};

// Bonus entries run in EBonus order. Their bar number indexes boxBars: the scoring bonus has 2 and
// gets barra3c, the other five have 1 and get barra2c.
const CContractPage::Layout CContractPage::kRenewalLayout = {
    {121, 153}, {77, 11},   {77, 22},   {77, 46},   {77, 57},  {77, 81},   {106, 99},
    {78, 92},   {230, 92},  {77, 117},  {106, 135}, {102, 135}, {78, 129}, {230, 129},
    {{272, 11}, {272, 26}, {272, 41}, {272, 56}, {272, 71}},
    {{{272, 86}, 1, {282, 96}},
     {{272, 120}, 2, {282, 130}},
     {{272, 154}, 1, {282, 164}},
     {{437, 86}, 1, {455, 96}},
     {{437, 120}, 1, {455, 130}},
     {{437, 154}, 1, {455, 164}}},
};

// The two incorporation values share one place here, so the text stands at the same spot with or
// without the arrows; the renewal page moves it by four pixels.
const CContractPage::Layout CContractPage::kTransferLayout = {
    {54, 172},  {12, 79},   {12, 89},  {12, 44},  {12, 55},   {12, 112}, {41, 128},
    {12, 122},  {164, 122}, {12, 145}, {41, 161}, {41, 161},  {12, 155}, {164, 155},
    {{215, 57}, {215, 72}, {215, 87}, {215, 102}, {215, 117}},
    {{{455, 91}, 2, {462, 101}},
     {{455, 125}, 2, {462, 135}},
     {{455, 159}, 2, {462, 169}},
     {{455, 57}, 2, {462, 67}},
     {{233, 136}, 1, {247, 146}},
     {{233, 170}, 1, {247, 180}}},
};

// ---- the opening terms --------------------------------------------------------------------

void BuildInitialTerms(CContractTerms& terms, CPlayer& player, const CTeam& team, bool fresh)
{
    // A stored offer is taken unchanged: none of the corrections below, to the years, the status
    // or the club fee clause, are applied to it.
    if (const CContractTerms* stored = player.FindClubOffer(team.id)) {
        terms = *stored;
        return;
    }
    // The offering club's country decides this, not that of the player's present club.
    const bool clubFeeClause = team.country == kClubFeeCountry;
    if (!fresh) {
        terms = CContractTerms(player.contract);
        // A longer contract opens at one year, not at the limit: 7 stays 7, but 8 becomes 1.
        if (terms.years > kLongestContract)
            terms.years = 1;
        else if (!optFixedAges && player.GetAge() >= player.GetRetirementAge())
            terms.years = 1;
        // A player with three years left at another club opens as joining at once; with one year
        // left, or already at this club, he opens as joining at contract end.
        const bool elsewhere = player.contract.teamId != team.id;
        terms.status = static_cast<uint8_t>(kTermsValid | (player.contract.yearsLeft > 1 && elsewhere ? kTermsClubConsent : 0));
    } else {
        // Clubs of the club fee country open at a flat million; for the others the fee follows
        // from club level, the average of the player's first four attributes and his age.
        terms.clubFee = clubFeeClause ? static_cast<float>(kMillion)
                                      : ClubFee(team.clubLevel, player.SumFirstFourAttributes() / 4, player.GetAge());
        terms.yearlyWage = static_cast<float>(kMillion);
        terms.years = 1;
        terms.status |= kTermsClubConsent;
    }
    // The terms may have been copied from a contract with another club, so the clause is first
    // cleared and then set for the offering club alone. The other flags are kept.
    terms.clauseFlags = static_cast<uint8_t>((terms.clauseFlags & ~kClauseBuyOut) | (clubFeeClause ? kClauseBuyOut : 0));
    terms.teamId = static_cast<uint16_t>(team.id);
}

bool OffersIncorporationChoice(const CPlayer& player, bool transfer)
{
    // With fixed ages the retirement test is skipped, so age does not rule the choice out for
    // anyone.
    const bool young = optFixedAges || player.GetAge() < player.GetRetirementAge();
    // A renewal needs just the age condition. A transfer also needs the contract to be in its last
    // year: with two years left no choice is offered.
    return young && (!transfer || player.GetContractYearsLeft() <= 1);
}

double CashAvailable(const CTeam& team)
{
    // Cash is the fallback for a club that has no finance record for the current week.
    double cash = team.cash;
    if (const CFinanceWeek* week = team.GetFinanceWeek(gWeekCounter))
        cash = week->transferBudget;
    // A club in debt, say at -500,000, counts as having 0 to spend.
    return std::max(cash, 0.0);
}

// ---- CContractPage ------------------------------------------------------------------------

CContractPage::CContractPage() { terms.Reset(); }

bool CContractPage::CreatePage(CPxlWindow* parent, const CRectangulo& rect)
{
    // The card's background shows through the page and its panels.
    if (!CPxlWindow::Create(parent, rect, "", kWsTransparent, 0, CColor(kNoColour), CColor(kNoColour)))
        return false;
    SetFont("helcb11");
    return true;
}

// Has to run before CreateTermsPart, which hands these surfaces to the controls. The labels are
// given the addresses of the members, so the page must stay in place while they exist.
void CContractPage::LoadPictures()
{
    LoadPicture(labelBar, "Graficos\\FICHAJ\\barra1.bmp");
    LoadMask(labelBarMask, "Graficos\\FICHAJ\\barra1_alpha.bmp");
    LoadGeneralButtonFaces(offerOn, offerOff, offerOnMask, offerOffMask);
    LoadPicture(valueBar, "Graficos\\FICHAJ\\barra1m.bmp");
    LoadMask(valueBarMask, "Graficos\\FICHAJ\\barra1m_alpha.bmp");
    LoadPicture(rightOn, "Graficos\\botones\\Flechas\\fle_der_on.bmp");
    LoadPicture(rightOff, "Graficos\\botones\\Flechas\\fle_der_off.bmp");
    LoadPicture(leftOn, "Graficos\\botones\\Flechas\\fle_izq_on.bmp");
    LoadPicture(leftOff, "Graficos\\botones\\Flechas\\fle_izq_off.bmp");
    LoadMask(rightOnMask, "Graficos\\botones\\Flechas\\fle_der_on_alpha.bmp");
    LoadMask(rightOffMask, "Graficos\\botones\\Flechas\\fle_der_off_alpha.bmp");
    LoadMask(leftOnMask, "Graficos\\botones\\Flechas\\fle_izq_on_alpha.bmp");
    LoadMask(leftOffMask, "Graficos\\botones\\Flechas\\fle_izq_off_alpha.bmp");
    for (int i = 0; i < 3; ++i) {
        LoadPicture(boxBars[i], kBoxBarNames[i][0]);
        LoadMask(boxBarMasks[i], kBoxBarNames[i][1]);
    }
    LoadPicture(cross, "Graficos\\FICHAJ\\cruz.bmp");
    LoadMask(crossMask, "Graficos\\FICHAJ\\cruz_alpha.bmp");
}

// The null tests come before CreatePage, so a missing player or club leaves no window behind. The
// terms are built before the controls because they decide which controls exist and what they show.
bool CContractPage::Create(CPxlWindow* parent, const CRectangulo& rect, CPlayer* shown, CTeam* offering, bool fresh)
{
    if (!shown || !offering || !CreatePage(parent, rect))
        return false;
    player = shown;
    team = offering;
    BuildInitialTerms(terms, *player, *team, fresh);
    LoadPictures();
    CreateTermsPart(kRenewalLayout, OffersIncorporationChoice(*player, false), 0);
    return true;
}

// Expects player, terms and pictures to be ready. The layout moves the controls, while choice
// decides whether the incorporation arrows are made at all.
void CContractPage::CreateTermsPart(const Layout& at, bool choice, uintptr_t offerValue)
{
    offerButton.Create(this, at.offer.x, at.offer.y, "OFFER", kOfferButtonId, offerOff, offerOffMask, offerOn,
                       offerOnMask);
    HearOverPlate(offerButton, offerOffMask);
    // The renewal page passes 0 and the transfer page 1, so the same button id can be told apart
    // by its value.
    offerButton.SetValue(offerValue);

    auto label = [&](CBarLabel& l, CPunto p, const char* text) {
        l.Create(this, p.x, p.y, text, &labelBar, &labelBarMask, kLabelText);
    };
    // The maximum is in the unit of the mode: 10000 for the wage panel means ten thousand million,
    // 50 for the matches panel means fifty matches.
    auto panel = [&](CValuePanel& v, CPunto p, int kind, int32_t maximum, uint32_t mode, double shown) {
        v.Create(this, p.x, p.y, kind, "", kWsTransparent, 0, kLabelText);
        v.SetFont("helcb11");
        v.spinner.SetFont("helcb11");
        v.Setup(maximum, 1, 1.0f);
        v.spinner.SetValue(mode);
        v.spinner.value = shown;
    };
    auto arrow = [&](CPictureButton& b, CPunto p, uint32_t id, bool right) {
        b.Create(this, p.x, p.y, "", id, right ? rightOff : leftOff, right ? rightOffMask : leftOffMask,
                 right ? rightOn : leftOn, right ? rightOnMask : leftOnMask);
        b.SetHotBox(CRectangulo(4, 4, 24, 19));
    };

    label(wageLabel, at.wageLabel, "YEARLY WAGE");
    panel(wagePanel, at.wagePanel, 1, 10000, kMoneyMode, Truncated(terms.yearlyWage / kMillion));
    // Without the clause neither the label nor the panel is created, which is why ReadTerms asks
    // whether the panel exists before it reads it.
    if (terms.clauseFlags & kClauseBuyOut) {
        label(clubFeeLabel, at.clubFeeLabel, "CLUB FEE");
        panel(clubFeePanel, at.clubFeePanel, 1, 100000, kMoneyMode, Truncated(terms.clubFee / kMillion));
    }
    label(yearsLabel, at.yearsLabel, "YEARS OF CONTRACT");
    yearsValue.Create(this, at.yearsValue.x, at.yearsValue.y, "", &valueBar, &valueBarMask, kLabelText);
    ShowYears();
    arrow(fewerYearsArrow, at.fewer, kFewerYearsId, false);
    arrow(moreYearsArrow, at.more, kMoreYearsId, true);

    label(incorporationLabel, at.incorporationLabel, "INCORPORATION");
    const CPunto value = choice ? at.incorporationValue : at.plainIncorporation;
    incorporationValue.Create(this, value.x, value.y, "", &valueBar, &valueBarMask, kLabelText);
    if (choice) {
        arrow(immediateArrow, at.immediate, kImmediateId, false);
        arrow(atEndArrow, at.atEnd, kAtContractEndId, true);
    }
    // Comes after the arrows are made, since it also sets which of them is enabled.
    ShowIncorporation();

    for (int i = 0; i < kClauses; ++i) {
        CClauseCheckBox& box = clauseBoxes[i];
        box.Create(this, at.clauses[i].x, at.clauses[i].y, kClauseTexts[i], kClauseBoxIds[i]);
        box.SetImages(cross, crossMask, 2);
        box.SetImages(boxBars[0], boxBarMasks[0], 0);
        // Box i mirrors bit i, so flags of 5 tick boxes 0 and 2.
        box.SetCheck((terms.clauseFlags & (1u << i)) != 0);
    }

    char text[kFormatBufferSize];
    for (int i = 0; i < kBonuses; ++i) {
        const Layout::Bonus& b = at.bonuses[i];
        // The buffer is shared by both formatted captions and overwritten on the next round, so a
        // caption pointer is good only within its own round.
        const char* caption = i == kBonusMatches   ? FormatMatchesToRenewal(text, 0)
                              : i == kBonusScoring ? FormatScoringBonus(text, 0)
                                                   : kBonusTexts[i];
        CClauseCheckBox& box = bonusBoxes[i];
        box.Create(this, b.box.x, b.box.y, caption, kBonusBoxIds[i]);
        box.SetImages(cross, crossMask, 2);
        box.SetImages(boxBars[b.bar], boxBarMasks[b.bar], 0);
        CValuePanel& v = bonusPanels[i];
        if (i == kBonusMatches) {
            panel(v, b.panel, 0, 50, kNumberMode, terms.matchesToRenewal);
            // A count already in the terms keeps its box usable even when the contract is longer
            // than a year, so it can still be unticked. With no count, a contract of two or more
            // years disables the box.
            if (terms.matchesToRenewal != 0) {
                box.SetCheck(true);
            } else {
                v.SetEnabled(false);
                if (terms.years > 1)
                    box.EnableIfNecessary(false);
            }
            continue;
        }
        // Reached only for the money bonuses, because the matches entry of kBonusTerms is a null
        // member pointer. An amount below a million counts as none here: 400,000 gives 0, an
        // unticked box and a disabled panel.
        const uint32_t millions = Truncated(terms.*kBonusTerms[i] / kMillion);
        panel(v, b.panel, 0, 50, kMoneyMode, 0);
        if (millions != 0) {
            v.spinner.value = millions;
            box.SetCheck(true);
        } else {
            v.SetEnabled(false);
        }
    }
}

void CContractPage::ShowYears()
{
    char text[kFormatBufferSize];
    yearsValue.SetText(UIntToText(text, terms.years), true);
}

void CContractPage::ShowIncorporation()
{
    const bool immediate = (terms.status & kTermsClubConsent) != 0;
    incorporationValue.SetText(immediate ? "Immediate" : "At contract end", true);
    // The arrows are missing on a page without the choice. Where they exist, just the one leading
    // to the other state is enabled.
    if (immediateArrow.Created())
        immediateArrow.EnableIfNecessary(!immediate);
    if (atEndArrow.Created())
        atEndArrow.EnableIfNecessary(immediate);
}

// The matches to renewal back to none, the panel off; the box stays usable
// only for a one-year contract.
void CContractPage::ClearMatchesToRenewal(bool boxUsable)
{
    terms.matchesToRenewal = 0;
    CClauseCheckBox& box = bonusBoxes[kBonusMatches];
    box.SetCheck(false);
    box.EnableIfNecessary(boxUsable);
    CValuePanel& v = bonusPanels[kBonusMatches];
    v.SetShown(0);
    v.SetEnabled(false);
}

void CContractPage::MoreYears()
{
    // At seven years the call does nothing, so the matches to renewal stay as they are too.
    if (terms.years >= kLongestContract)
        return;
    // Going from 1 to 2 or beyond clears the matches to renewal and locks the box. Going from 0 to
    // 1 leaves them alone, since the contract is still no longer than one year.
    const uint8_t old = terms.years++;
    ShowYears();
    if (old != 0)
        ClearMatchesToRenewal(false);
}

void CContractPage::FewerYears()
{
    if (terms.years < 2)
        return;
    --terms.years;
    ShowYears();
    // From 3 to 2 the box stays locked; from 2 to 1 it becomes usable again, though unticked and
    // with a count of 0.
    ClearMatchesToRenewal(terms.years == 1);
}

void CContractPage::SetImmediate(bool immediate)
{
    if (((terms.status & kTermsClubConsent) != 0) == immediate)
        return;
    terms.status = static_cast<uint8_t>(immediate ? terms.status | kTermsClubConsent
                                                  : terms.status & ~kTermsClubConsent);
    ShowIncorporation();
}

// Compares addresses, not ids, so a box with the same id on another page is not taken for one of
// these.
int CContractPage::BonusIndexOf(const CPxlWindow& sender) const
{
    for (int i = 0; i < kBonuses; ++i)
        if (&sender == &bonusBoxes[i])
            return i;
    return -1;
}

void CContractPage::BonusBoxChanged(int bonus)
{
    // Lets a handler pass on the result of BonusIndexOf directly, as -1 is ignored here.
    if (bonus < 0 || bonus >= kBonuses)
        return;
    const bool ticked = bonusBoxes[bonus].Checked();
    CValuePanel& v = bonusPanels[bonus];
    // Ticking starts the matches at 20 and a money bonus at 1, meaning one million. Unticking puts
    // the panel back to 0, so an earlier figure is not kept for the next tick.
    v.SetShown(ticked ? (bonus == kBonusMatches ? kFirstMatchesCount : 1) : 0);
    v.SetEnabled(ticked);
}

// Leaves years and status alone, because their operations already keep them current. On the
// transfer page it does not touch feeOffer either, so the fee for the selling club has to be read
// separately.
void CContractPage::ReadTerms()
{
    if ((terms.clauseFlags & kClauseBuyOut) && clubFeePanel.Created())
        terms.clubFee = static_cast<float>(clubFeePanel.GetMoneyValue());
    terms.yearlyWage = static_cast<float>(wagePanel.GetMoneyValue());
    // Clamped before the narrowing to eight bits: 300 would become 255 instead of wrapping round
    // to 44.
    terms.matchesToRenewal = bonusBoxes[kBonusMatches].Checked()
                                 ? static_cast<uint8_t>(std::clamp(bonusPanels[kBonusMatches].Number(), 0.0, 255.0))
                                 : 0;
    // Starts after the matches entry, whose member pointer is null. An unticked box writes 0
    // whatever its panel holds.
    for (int i = kBonusScoring; i < kBonuses; ++i)
        terms.*kBonusTerms[i] = bonusBoxes[i].Checked() ? static_cast<float>(bonusPanels[i].GetMoneyValue()) : 0.0f;
    // Rebuilds the five clause bits and carries the upper three over. Flags of 0x25 with boxes 1
    // and 3 ticked become 0x2A.
    uint8_t clauses = terms.clauseFlags & static_cast<uint8_t>(~0x1F);
    for (int i = 0; i < kClauses; ++i)
        if (clauseBoxes[i].Checked())
            clauses |= static_cast<uint8_t>(1u << i);
    terms.clauseFlags = clauses;
}

// ---- CTransferOfferPage -------------------------------------------------------------------

CTransferOfferPage::CTransferOfferPage() { feeOffer.status = kTermsValid; }

// Repeats the steps of the renewal page instead of calling it, since that would create the
// controls with the other layout. The extra pictures must be loaded before CreateClubPart, which
// centres two headings by the width of one of them.
bool CTransferOfferPage::Create(CPxlWindow* parent, const CRectangulo& rect, CPlayer* shown, CTeam* offering,
                                bool fresh)
{
    if (!shown || !offering || !CreatePage(parent, rect))
        return false;
    player = shown;
    team = offering;
    BuildInitialTerms(terms, *player, *team, fresh);
    LoadPictures();
    LoadPicture(smallOn, "Graficos\\botones\\General\\bot11_On.bmp");
    LoadPicture(smallOff, "Graficos\\botones\\General\\bot11_Off.bmp");
    LoadMask(smallMask, "Graficos\\botones\\General\\bot11_Alpha.bmp");
    for (int i = 0; i < 3; ++i) {
        char name[64], mask[64];
        std::snprintf(name, sizeof name, "Graficos\\FICHAJ\\linea_v_%d.bmp", i + 1);
        std::snprintf(mask, sizeof mask, "Graficos\\FICHAJ\\linea_v_%d_alpha.bmp", i + 1);
        LoadPicture(lines[i], name);
        LoadMask(lineMasks[i], mask);
    }
    CreateTermsPart(kTransferLayout, OffersIncorporationChoice(*player, true), 1);
    CreateClubPart(fresh);
    MoveToTop(false);
    return true;
}

void CTransferOfferPage::CreateClubPart(bool fresh)
{
    for (int i = 0; i < 2; ++i) {
        exchangeNames[i].Create(this, 433, 14 + 19 * i, "", &lines[2], &lineMasks[2], kBlack);
        exchangeNames[i].SetColorBG(CColor(165, 203, 247));
    }
    // The two headings lie on the labels' light plate, as OFFER and CASH
    // AVAILABLE do: black reads on nothing darker. Each plate is centred on
    // the heading's own place.
    playersLabel.Create(this, 522 - lines[0].Width() / 2, 0, "PLAYERS", &lines[0], &lineMasks[0], kBlack);
    for (int i = 0; i < 2; ++i)
        exchangeButtons[i].Create(this, 594, 13 + 19 * i, "", i == 0 ? kExchange1Id : kExchange2Id, smallOff,
                                  smallMask, smallOn, smallMask);
    // Wider than the place given, which the title's text overruns.
    titleLabel.Create(this, 130 - lines[0].Width() / 2, 1, "TEAM OFFER", &lines[0], &lineMasks[0], kBlack);
    offerLabel.Create(this, 226, 14, "OFFER", &lines[0], &lineMasks[0], kBlack);
    feePanel.Create(this, 224, 26, 2, "", kWsTransparent, 0, kCashText);
    feePanel.SetFont("helcb11");
    feePanel.spinner.SetFont("helcb11");
    feePanel.Setup(100000, 1, 1.0f);
    feePanel.spinner.SetValue(kMoneyMode);
    cashLabel.Create(this, 13, 14, "CASH AVAILABLE", &lines[0], &lineMasks[0], kBlack);
    char money[kFormatBufferSize];
    FormatMoneyValue(money, CashAvailable(*team));
    cashValue.Create(this, 40, 29, money, &lines[1], &lineMasks[1], kCashText);

    // An offer already made to the player's club is taken up again whole, its exchange players
    // included.
    if (const CClubOffer* stored = player->FindPlayerOffer(terms.teamId)) {
        feeOffer = *stored;
    } else {
        feeOffer = {};
        feeOffer.teamId = terms.teamId;
        feeOffer.status = kTermsValid;
        // The exchange buttons are switched off when there is no club to take players. The fee is
        // then left unset, unless the bid is fresh and gets its million below.
        if (player->contract.teamId >= kFirstSpecialTeam) {
            for (CPictureButton& b : exchangeButtons)
                b.EnableIfNecessary(false);
        } else if (!fresh && (player->contract.yearsLeft > 1 || (terms.status & kTermsClubConsent))) {
            // A running contract, or joining at once, makes the player's own club fee the opening
            // bid.
            feeOffer.fee = player->contract.clubFee;
        }
        if (fresh)
            feeOffer.fee = static_cast<float>(kMillion);
    }
    // The panel opens at one million or more: a fee of 0 or of 600,000 shows as 1, while
    // feeOffer.fee itself keeps its value.
    feePanel.spinner.value = std::max<uint32_t>(Truncated(feeOffer.fee / kMillion), 1);
    // Runs for stored offers as well, because a player named in one may have left the club or
    // agreed a move since. It also fills in the two names, so the labels must exist by now.
    DropUnfitExchanges();
}

void CTransferOfferPage::DropUnfitExchanges()
{
    for (int slot = 0; slot < 2; ++slot) {
        const uint32_t id = ExchangeId(slot);
        const CPlayer* p = id ? gPlayerTable.FindById(id) : nullptr;
        const bool fit = p && team && p->contract.teamId == team->id && !p->pendingOffer;
        // Goes through SetExchange even when the id is kept, as that is what writes the name.
        SetExchange(slot, fit ? id : 0);
    }
}

void CTransferOfferPage::SetExchange(int slot, uint32_t playerId)
{
    // The id is stored before the lookup and whatever its result: an unknown id stays in feeOffer
    // with an empty name until DropUnfitExchanges clears it.
    ExchangeId(slot) = playerId;
    const CPlayer* p = playerId ? gPlayerTable.FindById(playerId) : nullptr;
    if (exchangeNames[slot].Created())
        exchangeNames[slot].SetText(p && p->firstName ? p->firstName : "", true);
}
