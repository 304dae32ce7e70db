// The three views of the finance screen: the overview with its chart, the
// income list and the expense list.
#include <cmath>
#include <cstdio>
#include <string>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"
#include "manager/screens/club/FinanceScreen.h"
#include "platform/Text.h"
#include "pxlkit/core/Str.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

constexpr uint32_t kLeftStyle = 0x820;
constexpr uint32_t kRightStyle = 0x840;
constexpr uint16_t kFinancePanelsOpaque = 256;
// Competition ids, used both for registry lookups and to pick a competition's money out of a
// ledger. A club's income list uses either 5000 or 5002, chosen in IncomeCompetitionsOf.
constexpr uint32_t kPreSeason = 8000, kValdoriaTrophy = 5000, kValdoriaCup = 5002;
constexpr uint32_t kEuropeanSuperCup = 5003, kWorldClubShield = 6001;
constexpr uint32_t kEnglishCup = 3001, kEnglishTrophy = 3002;

const CColor kHeadingBlue(203, 240, 255);
const CColor kHeadingGreen(211, 247, 231);
const CColor kIncomeText(2, 0, 53);
const CColor kExpenseText(0, 0, 78);

// A row of a layout table. The row's position in its table is the index of the control it creates,
// so reordering rows also moves captions away from their amounts.
struct WindowPlace {
    const char* text;
    CRectangulo rect;
    uint32_t style;
    CColor colour;
};

// Recompute calls this for the same member controls on each run, and sets a control's amount after
// the call. The last colour passed is kNoColour, so callers choose just the text colour.
void Make(CPxlControl& w, CPxlWindow* parent, const char* text, const CRectangulo& rect, uint32_t style, CColor colour)
{
    w.Create(parent, rect, text, style, 0, colour, CColor(kNoColour));
}

// ---- the overview -------------------------------------------------------------------------

const WindowPlace kOverviewLines[CFinanceOverviewPanel::kLines] = {
    {"TICKETS", CRectangulo(12, 27, 292, 40), kLeftStyle, kIncomeText},
    {"SPONSORSHIP", CRectangulo(12, 43, 292, 56), kLeftStyle, kIncomeText},
    {"TELEVISION", CRectangulo(12, 59, 292, 72), kLeftStyle, kIncomeText},
    {"VALDORIA TROPHY INCOME", CRectangulo(12, 75, 292, 88), kLeftStyle, kIncomeText},
    {"TRANSFER FEES", CRectangulo(12, 92, 292, 105), kLeftStyle, kIncomeText},
    {"INSURANCE PAYOUTS", CRectangulo(12, 108, 292, 121), kLeftStyle, kIncomeText},
    {"LOANS", CRectangulo(12, 124, 292, 137), kLeftStyle, kIncomeText},
    {"MERCHANDISING", CRectangulo(12, 140, 292, 153), kLeftStyle, kIncomeText},
    {"CATERING", CRectangulo(12, 156, 292, 169), kLeftStyle, kIncomeText},
    {"TRANSFER FEES", CRectangulo(310, 27, 590, 40), kLeftStyle, kExpenseText},
    {"COMPENSATION", CRectangulo(310, 43, 590, 56), kLeftStyle, kExpenseText},
    {"PLAYER SALARIES", CRectangulo(310, 59, 590, 72), kLeftStyle, kExpenseText},
    {"PLAYER BONUSES", CRectangulo(310, 75, 590, 88), kLeftStyle, kExpenseText},
    {"PLAYERS\xB4 INCENTIVE", CRectangulo(310, 92, 590, 105), kLeftStyle, kExpenseText},
    {"INSURANCE PREMIUMS", CRectangulo(310, 108, 590, 121), kLeftStyle, kExpenseText},
    {"NATIONALIZATION", CRectangulo(310, 124, 590, 137), kLeftStyle, kExpenseText},
    {"MEDICAL EXPENSES", CRectangulo(310, 140, 590, 153), kLeftStyle, kExpenseText},
    {"STAFF SALARIES", CRectangulo(310, 156, 590, 169), kLeftStyle, kExpenseText},
    {"GROUND IMPROVEMENTS", CRectangulo(310, 172, 590, 185), kLeftStyle, kExpenseText},
    {"FINES", CRectangulo(310, 188, 590, 201), kLeftStyle, kExpenseText},
    {"LOANS AND INTEREST", CRectangulo(310, 204, 590, 217), kLeftStyle, kExpenseText},
    {"MISCELLANEOUS", CRectangulo(310, 220, 590, 233), kLeftStyle, kExpenseText},
};

using OverviewFigures = CPeriodFigures<CFinanceOverviewPanel::kLines, 2>;

// Fills one ledger's overview lines. The order must match kOverviewLines: entries 0 to 8 are
// income in the left column, 9 to 21 expenses in the right. It assigns rather than adds, so the
// caller does any summing over weeks.
void ReadOverview(const CFinanceWeek& w, OverviewFigures& f)
{
    // A braced list refuses implicit narrowing to float, so a wider getter result needs the cast.
    // Salaries and medical costs are net here: salaries of 100 with refunds of 15 show as 85. The
    // expense list shows the parts separately.
    const float lines[CFinanceOverviewPanel::kLines] = {
        static_cast<float>(w.GetTicketsTotal()),
        static_cast<float>(w.GetSponsorshipTotal()),
        static_cast<float>(w.GetTelevisionTotal()),
        static_cast<float>(w.GetEuropeanCupIncome()),
        w.transferFeesReceived,
        w.insurancePayouts,
        static_cast<float>(w.GetLoansReceived()),
        w.merchandisingIncome,
        w.cateringIncome,
        w.transferFeesPaid,
        w.compensation,
        w.playerSalaries - w.salaryRefunds,
        w.playerBonuses,
        w.incentive,
        w.insurancePremiums,
        w.nationalization,
        w.medicalExpenses - w.group2Payouts - w.group3Payouts,
        w.staffSalaries,
        static_cast<float>(w.GetGroundImprovements()),
        w.fines,
        static_cast<float>(w.GetLoanCosts()),
        static_cast<float>(w.GetMiscellaneous()),
    };
    for (int i = 0; i < CFinanceOverviewPanel::kLines; ++i)
        f.lines[i] = lines[i];
    // The totals are taken from the ledger, not summed from the lines above, so adding or dropping
    // a line here does not change them.
    f.totals[0] = w.GetTotalIncome();
    f.totals[1] = w.GetTotalExpenses();
}

// A ledger can exist without having been used. An all-zero date marks that state, and the chart
// skips such weeks.
bool NeverOpened(const CFinanceWeek& w) { return w.date.year == 0 && w.date.day == 0 && w.date.month == 0; }

// A competition of the registry by id; never a lookup with 0, which the
// registry takes for an index.
CCompetition* Registered(uint32_t id)
{
    // Gives null for id 0, for an absent registry and for an id the registry does not find, so
    // callers must test the result before using it.
    return id != 0 && gRegistry ? gRegistry->Find(id) : nullptr;
}

// Gives an empty string when the competition is not registered or has no name. The upper-casing
// works in place on the local copy, leaving the competition's own name untouched.
std::string UpperName(uint32_t id)
{
    const CCompetition* c = Registered(id);
    const char* name = c ? c->GetNameText() : nullptr;
    std::string text = name ? name : "";
    plat::CharUpperText(text.data());
    return text;
}

} // namespace

// Applies one reader to the period chosen on the screen: the selected week, or all the season's
// ledgers added up. The reader is passed in, so the three panels share the period logic and differ
// just in what they read. The template's body lives here, so code elsewhere cannot instantiate it
// implicitly.
template <int Lines, int Totals, class Read>
CPeriodFigures<Lines, Totals> CFinancePanel::Figures(Read read) const
{
    CPeriodFigures<Lines, Totals> sum;
    if (screen.perWeek) {
        // Without a ledger for the selected week the result keeps its starting values, and the
        // panel still builds its rows from them.
        if (const CFinanceWeek* ledger = screen.SelectedLedger())
            read(*ledger, sum);
        return sum;
    }
    for (uint32_t week = 0; week < kWeeksPerSeason; ++week) {
        const CFinanceWeek* ledger = screen.Club().GetFinanceWeek(week);
        // The sum ends at the first week without a ledger, so later weeks are not looked at. The
        // balance chart differs: it steps over such a week and goes on.
        if (!ledger)
            break;
        // Each week is read into a fresh object because the readers overwrite their output. With
        // 100 in week 0 and 50 in week 1 the sum is 150; reading straight into sum would leave 50.
        CPeriodFigures<Lines, Totals> one;
        read(*ledger, one);
        for (int i = 0; i < Lines; ++i)
            sum.lines[i] += one.lines[i];
        for (int i = 0; i < Totals; ++i)
            sum.totals[i] += one.totals[i];
    }
    return sum;
}

// False when the cup is not registered as well as when the club is not in it. In both cases the
// panels fall back to the Valdoria Trophy.
bool PlaysValdoriaCup(const CTeam& club)
{
    const CCompetition* cup = Registered(kValdoriaCup);
    return cup && cup->TakesPart(static_cast<uint16_t>(club.id));
}

// Decides which competitions make up a club's income list. The league comes from the club, the
// national cup and supercup from its league's country, and the European one from whether the club
// takes part in the Valdoria Cup.
CIncomeCompetitions IncomeCompetitionsOf(const CTeam& club)
{
    struct Country {
        uint8_t code;
        uint32_t cup, supercup;
    };
    static constexpr Country kCountries[] = {
        {2, 3005, 4004}, {22, 3000, 4000}, {24, 3004, 4003}, {30, kEnglishCup, 4001}, {36, 3003, 4002},
    };
    CIncomeCompetitions out;
    out.league = club.leagueId;
    // Country code 30, for example, gives cup 3001 and supercup 4001. A country outside the table
    // leaves both fields at the defaults of CIncomeCompetitions.
    for (const Country& c : kCountries)
        if (c.code == club.leagueCountry) {
            out.cup = c.cup;
            out.supercup = c.supercup;
        }
    out.european = PlaysValdoriaCup(club) ? kValdoriaCup : kValdoriaTrophy;
    return out;
}

// ---- CFinanceOverviewPanel ----------------------------------------------------------------

void CFinanceOverviewPanel::Recompute()
{
    // The figures are gathered once for the selected period, then each control is created and
    // given its amount. The chart is not part of this: PaintWindow works it out from the ledgers
    // on each paint.
    const OverviewFigures f = Figures<kLines, 2>(ReadOverview);
    Make(totalIncome, this, "TOTAL INCOME", CRectangulo(28, 265, 278, 278), kLeftStyle, CColor(199, 232, 255));
    totalIncome.amount = f.totals[0];
    Make(totalExpenses, this, "TOTAL EXPENSES", CRectangulo(320, 265, 570, 278), kLeftStyle, kWhite);
    totalExpenses.amount = f.totals[1];
    Make(incomeHeading, this, "INCOME", CRectangulo(12, 8, 258, 21), kLeftStyle, kHeadingBlue);
    Make(expensesHeading, this, "EXPENSES", CRectangulo(348, 9, 594, 22), kRightStyle, kHeadingBlue);
    const bool cup = PlaysValdoriaCup(screen.Club());
    for (int i = 0; i < kLines; ++i) {
        const WindowPlace& p = kOverviewLines[i];
        // Row 3 keeps its place and its figure for both European competitions; just the caption
        // follows the club.
        const char* text = i == 3 && cup ? "VALDORIA CUP INCOME" : p.text;
        Make(lines[i], this, text, p.rect, p.style, p.colour);
        lines[i].amount = f.lines[i];
    }
}

// Draws the fixed captions, then a bar for each week's change in balance. It reads the whole
// season whether the screen shows a week or the season, and stores its results in weekChanges and
// scaleLabels. The first pass over the weeks must finish before the second, since the scale
// depends on the largest change.
void CFinanceOverviewPanel::PaintWindow(CPxlDrawContext& ctx)
{
    ctx.SetFont("helneb9");
    ctx.SetColorFG(CColor(0, 0, 0));
    ctx.AddStyle(0x20);
    ctx.Text("BALANCE", CRectangulo(170, 292, 230, 303), kFinancePanelsOpaque, 0);
    ctx.Text("WEEKLY BALANCE TABLE", CRectangulo(246, 292, 476, 303), kFinancePanelsOpaque, 0);
    ctx.SetFont("helncb12");
    ctx.SetColorFG(kWhite);
    ctx.Text("WEEK", CRectangulo(38, 349, 62, 362), kFinancePanelsOpaque, 0);
    ctx.RemoveStyle(0x20);
    ctx.Text("1", CRectangulo(65, 349, 75, 362), kFinancePanelsOpaque, 0);
    ctx.Text("10", CRectangulo(142, 349, 158, 362), kFinancePanelsOpaque, 0);
    ctx.Text("20", CRectangulo(236, 352, 252, 365), kFinancePanelsOpaque, 0);
    ctx.Text("30", CRectangulo(325, 354, 341, 367), kFinancePanelsOpaque, 0);
    ctx.Text("40", CRectangulo(415, 352, 431, 365), kFinancePanelsOpaque, 0);
    ctx.Text("50", CRectangulo(504, 349, 520, 362), kFinancePanelsOpaque, 0);

    const CTeam& club = screen.Club();
    // The budget is the starting point for the first used week. With a budget of 100 million and
    // balances of 90 and then 97 million, the changes are -10 and +7 million.
    double previous = club.GetBudget();
    double largest = 0;
    for (uint32_t w = 0; w < kWeeksPerSeason; ++w) {
        const CFinanceWeek* ledger = club.GetFinanceWeek(w);
        weekChanges[w] = 0;
        // A skipped week keeps a change of 0 and leaves previous alone, so the next used week's
        // bar covers the whole gap.
        if (!ledger || NeverOpened(*ledger))
            continue;
        weekChanges[w] = ledger->balance - previous;
        previous = ledger->balance;
        // The absolute value lets a large loss set the scale just as a large gain does, so both
        // halves of the chart share one scale.
        largest = std::fmax(largest, std::fabs(weekChanges[w]));
    }
    // Cleared before the early return below, so that a chart without bars does not keep the labels
    // of an earlier paint.
    scaleLabels[0].clear();
    scaleLabels[1].clear();
    if (largest == 0)
        return;
    // The scale is the smallest of three steps that holds the largest change: 60 million gives 100
    // million. Above 100 million it stays at 500 million however large the change, and the bars'
    // height limit covers the rest.
    const double scale = largest <= 50000000.0 ? 50000000.0 : largest <= 100000000.0 ? 100000000.0 : 500000000.0;
    // One pixel of bar stands for a twentieth of the scale. At 50 million that is 2.5 million, so
    // a gain of 30 million gives a height of 12.
    const double unit = scale * 0.05;
    for (int w = 0; w < static_cast<int>(kWeeksPerSeason); ++w) {
        // Each week takes 9 pixels, 7 of bar and 2 of gap. Week 0 starts at 66 and week 1 at 75,
        // so the test x > 75 below gives the first two weeks the lighter colours. The week numbers
        // painted above are placed to fit this step.
        const int x = 66 + 9 * w;
        const double h = weekChanges[w] / unit;
        if (h > 0) {
            ctx.SetColorFG(x > 75 ? CColor(41, 60, 173) : CColor(115, 146, 189));
            // The cast cuts off the fraction, so a change smaller than one unit gives a rectangle
            // of no height. Gains grow upwards from y 321 and heights over 18 get a fixed
            // rectangle.
            const int n = static_cast<int>(h);
            ctx.FillRect(h > 18 ? CRectangulo(x, 305, x + 7, 321) : CRectangulo(x, 321 - n, x + 7, 321));
        } else if (h < 0) {
            ctx.SetColorFG(x > 75 ? CColor(173, 0, 0) : CColor(255, 93, 82));
            // The height is negated first so that the count is positive. Losses grow downwards
            // from y 322, mirroring the gains.
            const int n = static_cast<int>(-h);
            ctx.FillRect(-h > 18 ? CRectangulo(x, 322, x + 7, 338) : CRectangulo(x, 322, x + 7, 322 + n));
        }
    }
    // Thousands of pounds, whatever the currency shown elsewhere.
    CStr<32> number;
    // The factor divides by 200 and then by 1000: a scale of 50000000 gives 250, one of 500000000
    // gives 2500. It must change together with the peseta rate if that ever does.
    number.FormatNumber(scale * 0.000005, 0);
    const std::string figure = static_cast<const char*>(number);
    scaleLabels[0] = "+" + figure + " K.";
    scaleLabels[1] = "-" + figure + " K.";
    ctx.SetFont("Euro8");
    ctx.SetColorFG(CColor(0, 0, 0));
    ctx.Text(scaleLabels[0].c_str(), CRectangulo(32, 306, 66, 320), kFinancePanelsOpaque, 0);
    ctx.SetColorFG(CColor(255, 28, 0));
    ctx.Text(scaleLabels[1].c_str(), CRectangulo(32, 324, 66, 338), kFinancePanelsOpaque, 0);
}

// ---- CFinanceIncomePanel ------------------------------------------------------------------

namespace {

// The index is not the order on screen: entry 4 at y 150 lies above entry 2 at y 221. Entries 1
// and 2 are blank because Recompute fills them with the names of the club's cup and supercup.
const WindowPlace kIncomeHeadings[CFinanceIncomePanel::kHeadings] = {
    {"LEAGUE + PRE-SEASON", CRectangulo(12, 8, 258, 21), kLeftStyle, kHeadingBlue},
    {"", CRectangulo(12, 79, 258, 92), kLeftStyle, kHeadingBlue},
    {"", CRectangulo(12, 221, 258, 234), kLeftStyle, kHeadingBlue},
    {"VALDORIA SUPER TROPHY", CRectangulo(12, 292, 258, 305), kLeftStyle, kHeadingBlue},
    {"VALDORIA TROPHY", CRectangulo(12, 150, 258, 163), kLeftStyle, kHeadingBlue},
    {"WORLD CHALLENGE SHIELD", CRectangulo(348, 8, 594, 21), kRightStyle, kHeadingBlue},
    {"TRANSFERS", CRectangulo(348, 66, 594, 79), kRightStyle, kHeadingGreen},
    {"INSURANCE PAYOUTS (GROUP 3)", CRectangulo(348, 108, 594, 121), kRightStyle, kHeadingGreen},
    {"LOANS", CRectangulo(348, 150, 594, 163), kRightStyle, kHeadingGreen},
    {"MISCELLANEOUS", CRectangulo(348, 241, 594, 254), kRightStyle, kHeadingGreen},
};

// Lighter than WindowPlace because all rows of a list share one style and colour, which the
// Recompute methods pass themselves.
struct LinePlace {
    const char* text;
    CRectangulo rect;
};

const LinePlace kIncomeLines[CFinanceIncomePanel::kLines] = {
    {"TICKETS", CRectangulo(12, 27, 292, 40)},      {"SPONSORSHIP", CRectangulo(12, 43, 292, 56)},
    {"TELEVISION", CRectangulo(12, 59, 292, 72)},   {"TICKETS", CRectangulo(12, 98, 292, 111)},
    {"SPONSORSHIP", CRectangulo(12, 114, 292, 127)}, {"TELEVISION", CRectangulo(12, 130, 292, 143)},
    {"TICKETS", CRectangulo(12, 169, 292, 182)},    {"SPONSORSHIP", CRectangulo(12, 185, 292, 198)},
    {"TELEVISION", CRectangulo(12, 201, 292, 214)}, {"TICKETS", CRectangulo(12, 241, 292, 254)},
    {"SPONSORSHIP", CRectangulo(12, 257, 292, 270)}, {"TELEVISION", CRectangulo(12, 273, 292, 286)},
    {"TICKETS", CRectangulo(12, 312, 292, 325)},    {"SPONSORSHIP", CRectangulo(12, 328, 292, 341)},
    {"TELEVISION", CRectangulo(12, 344, 292, 357)}, {"TICKETS", CRectangulo(310, 27, 590, 40)},
    {"TELEVISION", CRectangulo(310, 43, 590, 56)},  {"", CRectangulo(310, 84, 590, 97)},
    {"", CRectangulo(310, 126, 590, 139)},          {"1", CRectangulo(310, 167, 590, 180)},
    {"2", CRectangulo(310, 184, 590, 197)},         {"3", CRectangulo(310, 200, 590, 213)},
    {"4", CRectangulo(310, 216, 590, 229)},         {"MERCHANDISING", CRectangulo(310, 259, 590, 272)},
    {"CATERING", CRectangulo(310, 275, 590, 288)},
};

// A competition's tickets, sponsorship and television.
struct CompetitionMoney {
    // The zero defaults matter: an empty CompetitionMoney is what an unregistered competition
    // contributes.
    float tickets = 0, sponsorship = 0, television = 0;
};
// Asks the ledger directly, without checking that the registry holds the competition.
CompetitionMoney MoneyOf(const CFinanceWeek& w, uint32_t id)
{
    return {w.GetTickets(id), w.GetSponsorship(id), w.GetTelevision(id)};
}
// The same for the league and the national cups, 0 for one the registry does
// not hold.
CompetitionMoney RegisteredMoneyOf(const CFinanceWeek& w, uint32_t id)
{
    return Registered(id) ? MoneyOf(w, id) : CompetitionMoney{};
}

} // namespace

// Works out the club's competitions first, because both the captions and the amounts depend on
// them, then builds the headings and lines, and last fills in the figures of the selected period.
void CFinanceIncomePanel::Recompute()
{
    const CTeam& club = screen.Club();
    const CIncomeCompetitions c = IncomeCompetitionsOf(club);
    const bool english = c.cup == kEnglishCup;

    Make(total, this, "TOTAL INCOME", CRectangulo(320, 351, 570, 364), kLeftStyle, kWhite);
    // This string must be complete before the heading loop takes its c_str(), since appending
    // later could move the text and leave that pointer dangling.
    std::string cupHeading = UpperName(c.cup);
    // The English heading names two competitions because their money is added together below. An
    // unregistered cup leaves the heading empty instead of starting it with a plus sign.
    if (english && !cupHeading.empty())
        cupHeading += " + " + UpperName(kEnglishTrophy) + ",";
    const std::string supercupHeading = UpperName(c.supercup);
    for (int i = 0; i < kHeadings; ++i) {
        const WindowPlace& p = kIncomeHeadings[i];
        const char* text = i == 1 ? cupHeading.c_str()
                           : i == 2 ? supercupHeading.c_str()
                           : i == 4 && c.european == kValdoriaCup ? "VALDORIA CUP"
                                                                  : p.text;
        Make(headings[i], this, text, p.rect, p.style, p.colour);
    }
    for (int i = 0; i < kLines; ++i) {
        const char* text = i == 8 && c.european == kValdoriaCup ? "POINTS" : kIncomeLines[i].text;
        Make(lines[i], this, text, kIncomeLines[i].rect, kLeftStyle, kIncomeText);
    }

    using Figures25 = CPeriodFigures<kLines, 1>;
    // The lambda captures the club's competitions by reference, which holds because Figures runs
    // it and returns before they go out of scope. It is called once for a week, or once for each
    // ledger of the season.
    const Figures25 f = Figures<kLines, 1>([&](const CFinanceWeek& w, Figures25& out) {
        const CompetitionMoney league = RegisteredMoneyOf(w, c.league), pre = MoneyOf(w, kPreSeason);
        CompetitionMoney cup = RegisteredMoneyOf(w, c.cup);
        // English clubs have one group of rows for two cups, so with cup tickets of 40 and trophy
        // tickets of 10 the row shows 50.
        if (english) {
            const CompetitionMoney trophy = RegisteredMoneyOf(w, kEnglishTrophy);
            cup.tickets += trophy.tickets;
            cup.sponsorship += trophy.sponsorship;
            cup.television += trophy.television;
        }
        const CompetitionMoney european = MoneyOf(w, c.european), supercup = RegisteredMoneyOf(w, c.supercup);
        // Two names here differ by one capital: supercup is the national one from the country
        // table, superCup is competition 5003. Swapping them would compile and exchange two groups
        // of rows.
        const CompetitionMoney superCup = MoneyOf(w, kEuropeanSuperCup), shield = MoneyOf(w, kWorldClubShield);
        // The shield has no sponsorship row in the table, so it gives two amounts instead of
        // three. An extra entry here would shift each later amount against its caption.
        const float amounts[kLines] = {
            league.tickets + pre.tickets,
            league.sponsorship + pre.sponsorship,
            league.television + pre.television,
            cup.tickets,
            cup.sponsorship,
            cup.television,
            european.tickets,
            european.sponsorship,
            european.television,
            supercup.tickets,
            supercup.sponsorship,
            supercup.television,
            superCup.tickets,
            superCup.sponsorship,
            superCup.television,
            shield.tickets,
            shield.television,
            w.transferFeesReceived,
            w.insurancePayouts,
            w.loansReceived[0],
            w.loansReceived[1],
            w.loansReceived[2],
            w.loansReceived[3],
            w.merchandisingIncome,
            w.cateringIncome,
        };
        for (int i = 0; i < kLines; ++i)
            out.lines[i] = amounts[i];
        // As in the overview, the total is the ledger's own figure and does not depend on which
        // lines are listed.
        out.totals[0] = w.GetTotalIncome();
    });
    for (int i = 0; i < kLines; ++i)
        lines[i].amount = f.lines[i];
    total.amount = f.totals[0];
}

// ---- CFinanceExpensePanel -----------------------------------------------------------------

namespace {

const WindowPlace kExpenseHeadings[CFinanceExpensePanel::kHeadings] = {
    {"TRANSFERS", CRectangulo(12, 6, 258, 19), kLeftStyle, kHeadingBlue},
    {"CONCRACT TERMINATION COMPENSATION", CRectangulo(12, 40, 258, 53), kLeftStyle, kHeadingBlue},
    {"PLAYER SALARIES", CRectangulo(12, 75, 258, 88), kLeftStyle, kHeadingBlue},
    {"PLAYERS\xB4 BONUS", CRectangulo(12, 142, 258, 155), kLeftStyle, kHeadingBlue},
    {"PLAYERS\xB4 INCENTIVE", CRectangulo(12, 177, 258, 190), kLeftStyle, kHeadingBlue},
    {"PLAYERS\xB4 INSURANCE", CRectangulo(12, 212, 258, 225), kLeftStyle, kHeadingBlue},
    {"NATIONALIZATION", CRectangulo(12, 247, 258, 260), kLeftStyle, kHeadingBlue},
    {"MEDICAL EXPENSES", CRectangulo(12, 282, 258, 295), kLeftStyle, kHeadingBlue},
    {"STAFF SALARIES", CRectangulo(348, 6, 594, 19), kRightStyle, kHeadingBlue},
    {"GROUND REDEVELOPMENT COSTS", CRectangulo(348, 44, 594, 57), kRightStyle, kHeadingGreen},
    {"FINES", CRectangulo(348, 127, 594, 140), kRightStyle, kHeadingGreen},
    {"LOANS", CRectangulo(348, 164, 594, 177), kRightStyle, kHeadingGreen},
    {"MISCELLANEOUS", CRectangulo(348, 247, 594, 260), kRightStyle, kHeadingGreen},
};

// The lines' places and the texts that are the same in both modes (null:
// built from the ledgers).
const LinePlace kExpenseLines[CFinanceExpensePanel::kLines] = {
    {nullptr, CRectangulo(12, 21, 292, 34)},
    {nullptr, CRectangulo(12, 56, 292, 69)},
    {nullptr, CRectangulo(12, 91, 292, 104)},
    {"(INSURANCE PAYOUTS)", CRectangulo(12, 107, 292, 120)},
    {"TOTAL", CRectangulo(12, 124, 292, 137)},
    {nullptr, CRectangulo(12, 159, 292, 172)},
    {nullptr, CRectangulo(12, 194, 292, 207)},
    {nullptr, CRectangulo(12, 229, 292, 242)},
    {"", CRectangulo(12, 264, 292, 277)},
    {"Hospital Expenses", CRectangulo(12, 299, 292, 312)},
    {"(GROUP 2 INSURANCE PAYOUTS)", CRectangulo(12, 315, 292, 328)},
    {"(GROUP 3 INSURANCE PAYOUTS)", CRectangulo(12, 331, 292, 344)},
    {"Hospital Total", CRectangulo(12, 347, 292, 360)},
    {nullptr, CRectangulo(310, 22, 590, 35)},
    {"SEATING", CRectangulo(310, 60, 590, 73)},
    {"PARKING", CRectangulo(310, 76, 590, 89)},
    {"FACILITIES", CRectangulo(310, 92, 590, 105)},
    {"EXTRAS", CRectangulo(310, 108, 590, 121)},
    {nullptr, CRectangulo(310, 144, 590, 157)},
    {"1", CRectangulo(310, 180, 590, 193)},
    {"2", CRectangulo(310, 196, 590, 209)},
    {"3", CRectangulo(310, 212, 590, 225)},
    {"4", CRectangulo(310, 228, 590, 241)},
    {"SCOUT EXPENSES", CRectangulo(310, 264, 590, 277)},
    {"STADIUM RUNNING COSTS", CRectangulo(310, 280, 590, 293)},
    {"TAX", CRectangulo(310, 296, 590, 309)},
    {"MERCHANDISE PRODUCTION COSTS", CRectangulo(310, 312, 590, 325)},
    {"CATERING EXPENSES", CRectangulo(310, 328, 590, 341)},
};

using ExpenseFigures = CPeriodFigures<CFinanceExpensePanel::kLines, 1>;

// Reads one ledger in the order of kExpenseLines. Deductions are negated and followed by their net
// line: salaries of 100 and refunds of 15 give 100, -15 and 85. Adding up all the lines would
// therefore count these amounts twice. Each loan line joins repayment and interest.
void ReadExpenses(const CFinanceWeek& w, ExpenseFigures& f)
{
    const float amounts[CFinanceExpensePanel::kLines] = {
        w.transferFeesPaid,
        w.compensation,
        w.playerSalaries,
        -w.salaryRefunds,
        w.playerSalaries - w.salaryRefunds,
        w.playerBonuses,
        w.incentive,
        w.insurancePremiums,
        w.nationalization,
        w.medicalExpenses,
        -w.group2Payouts,
        -w.group3Payouts,
        w.medicalExpenses - w.group2Payouts - w.group3Payouts,
        w.staffSalaries,
        w.groundImprovements[kImproveSeating],
        w.groundImprovements[kImproveParking],
        w.groundImprovements[kImproveFacilities],
        w.groundImprovements[kImproveExtras],
        w.fines,
        w.loanRepayments[0] + w.loanInterest[0],
        w.loanRepayments[1] + w.loanInterest[1],
        w.loanRepayments[2] + w.loanInterest[2],
        w.loanRepayments[3] + w.loanInterest[3],
        w.scoutExpenses,
        w.stadiumRunningCosts,
        w.tax,
        w.merchandiseCosts,
        w.cateringExpenses,
    };
    for (int i = 0; i < CFinanceExpensePanel::kLines; ++i)
        f.lines[i] = amounts[i];
    f.totals[0] = w.GetTotalExpenses();
}

// "n words" from two on, the singular text for one.
std::string Count(uint32_t n, const char* plural, const char* one)
{
    // The plural text must bring its own leading space, as in " players". Zero would read as "0
    // players", so callers test for it first.
    return n == 1 ? one : std::to_string(n) + plural;
}

// The codes are powers of two, and each is matched alone. A value that combines two of them, such
// as 1 + 2 = 3, matches no case and gives an empty text.
const char* FacilityName(uint16_t code)
{
    switch (code) {
    case 1: return "Floodlights";
    case 2: return "Changing rooms";
    case 4: return "Scoreboard";
    case 8: return "Access";
    case 16: return "Sickroom";
    default: return "";
    }
}

// An unknown player or a missing name gives an empty string, which leaves the caption blank rather
// than stopping the panel.
std::string PlayerFirstName(uint16_t id)
{
    const CPlayer* p = gPlayerTable.FindById(id);
    return p && p->firstName ? p->firstName : "";
}

std::string ClubName(uint16_t id)
{
    const CTeam* t = gTeamTable.FindById(id);
    return t && t->name ? t->name : "";
}

// Builds the captions that depend on one week's events. Both a and t are indexed by expense line
// and must hold all of them; an entry without anything to tell is left as it was, empty when
// Recompute calls.
void WeekTexts(const CFinanceWeek& w, const float* a, std::string* t)
{
    // Gives the counter just when the line has an amount, so a count without money writes no
    // caption. The result 0 makes the if statements below skip the line.
    const auto counted = [&](int line, EFinanceCounter counter) {
        return a[line] != 0 ? static_cast<uint32_t>(w.counters[counter]) : 0u;
    };
    // Several purchases are counted, a single one is named. The ledger keeps just the last player
    // bought, which is the right one when n is 1.
    if (const uint32_t n = counted(0, kCountTransferFeesPaid))
        t[0] = n > 1 ? Count(n, " players", "") : PlayerFirstName(w.lastPlayerBought);
    if (const uint32_t n = counted(1, kCountCompensation))
        t[1] = n > 1 ? Count(n, " players", "") : PlayerFirstName(w.lastPlayerReleased);
    if (const uint32_t n = counted(2, kCountPlayerSalaries))
        t[2] = std::to_string(n) + " players";
    // Bonuses have no counter to consult here, so the caption is the same for any number of
    // players.
    if (a[5] != 0)
        t[5] = "Various players";
    if (const uint32_t n = counted(6, kCountIncentive)) {
        // A match whose clubs are not both known has no text.
        const std::string home = ClubName(w.incentiveHome), away = ClubName(w.incentiveAway);
        // Read from the left: more than one match gives a count, a match lacking either club's
        // name gives nothing, and otherwise both clubs are shown as "home - away".
        t[6] = n > 1 ? Count(n, " matches", "") : home.empty() || away.empty() ? "" : home + " - " + away;
    }
    if (const uint32_t n = counted(7, kCountInsurancePremiums))
        t[7] = Count(n, " insured", "1 insured");
    if (const uint32_t n = counted(13, kCountStaffSalaries))
        t[13] = Count(n, " members of staff", "1 member of staff");
    // The kind of fine is looked up for a single fine; with several, the count takes its place.
    if (const uint32_t n = counted(18, kCountFines))
        t[18] = n > 1 ? Count(n, " fines", "") : FacilityName(w.fineKinds);
}

} // namespace

// The steps depend on each other: the captions need the amounts to know which lines to fill, and
// the lines need their captions when they are created.
void CFinanceExpensePanel::Recompute()
{
    Make(total, this, "TOTAL EXPENSES", CRectangulo(316, 351, 574, 362), kLeftStyle, kWhite);
    for (int i = 0; i < kHeadings; ++i) {
        const WindowPlace& p = kExpenseHeadings[i];
        Make(headings[i], this, p.text, p.rect, p.style, p.colour);
    }

    const ExpenseFigures f = Figures<kLines, 1>(ReadExpenses);
    // One slot for each line, empty at first. Slots of lines with a fixed caption are never shown.
    std::string texts[kLines];
    if (screen.perWeek) {
        if (const CFinanceWeek* w = screen.SelectedLedger())
            WeekTexts(*w, f.lines, texts);
    } else {
        // Figures adds up amounts but not counters, so the season's counts are gathered here in a
        // second pass over the ledgers.
        uint32_t transfers = 0, compensations = 0, matches = 0, fines = 0, bonusWeeks = 0;
        for (uint32_t week = 0; week < kWeeksPerSeason; ++week) {
            const CFinanceWeek* w = screen.Club().GetFinanceWeek(week);
            // Stops at the same week as Figures does, so that counts and amounts cover the same
            // period.
            if (!w)
                break;
            transfers += w->counters[kCountTransferFeesPaid];
            compensations += w->counters[kCountCompensation];
            matches += w->counters[kCountIncentive];
            fines += w->counters[kCountFines];
            // Weeks that paid bonuses, each counted once.
            bonusWeeks += w->playerBonuses != 0 ? 1 : 0;
        }
        // Writes a caption when both the amount and the count are non-zero. Unlike the weekly view
        // it says "1 player" for a single event and does not look up a name.
        const auto seasonCount = [&](int line, uint32_t n, const char* plural, const char* one) {
            if (f.lines[line] != 0 && n != 0)
                texts[line] = Count(n, plural, one);
        };
        seasonCount(0, transfers, " players", "1 player");
        seasonCount(1, compensations, " players", "1 player");
        // Set without a test, so this caption also appears when no salaries were paid, unlike the
        // other season captions.
        texts[2] = "Players\xB4 Wage";
        seasonCount(5, bonusWeeks, " bonuses", "1 bonus");
        seasonCount(6, matches, " matches", "1 match");
        if (f.lines[7] != 0)
            texts[7] = "Players\xB4 Insurance";
        if (f.lines[13] != 0)
            texts[13] = "Staff Wages";
        seasonCount(18, fines, " fines", "1 fine");
    }
    for (int i = 0; i < kLines; ++i) {
        const LinePlace& p = kExpenseLines[i];
        // A fixed caption in the table wins over a built one. Giving a null row a text there would
        // hide what the code above built for it.
        Make(lines[i], this, p.text ? p.text : texts[i].c_str(), p.rect, kLeftStyle, kExpenseText);
        lines[i].amount = f.lines[i];
    }
    total.amount = f.totals[0];
}
