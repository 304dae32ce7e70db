// The states the sweep opens beyond its English club's season: the helpers
// ScreenSweepTest.cpp's other countries' careers and list visits take.
#include "manager/screens/sweep/SweepStates.h"

#include "manager/club/FinanceWeek.h"
#include "manager/club/HumanClub.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/database/Country.h"
#include "manager/database/Team.h"
#include "manager/screens/club/MerchandisingScreen.h"
#include "pxlkit/gui/ScrollBar.h"

namespace sweep {
namespace {

// The countries whose leagues and cups the game plays.
constexpr uint32_t kPlayedCountries[] = {kCountryEngland, kCountryGermany, kCountrySpain, kCountryFrance,
                                         kCountryItaly};

// Pages a bar can take at most: the longest list (a season's news) is a few
// hundred rows.
constexpr int kMostPages = 200;

// Press and release go straight to the control's handlers at one point in its own coordinates,
// e.g. (40, 10) for a control 80 by 20. Nothing here checks that it is created or enabled, so that
// is left to the caller.
void ClickInTheMiddle(CPxlWindow& c)
{
    const CPunto middle(c.Width() / 2, c.Height() / 2);
    c.Pxl_OnLButtonDown(middle, kMkLButton);
    c.Pxl_OnLButtonUp(middle, kMkLButton);
}

void FindScrollBars(CPxlWindow& w, std::vector<CPxlScrollBarControl*>& out)
{
    for (CPxlWindow* c = w.FirstChild(); c; c = c->NextWnd()) {
        // Created() is tested before Enabled(), and a bar failing either is left out. The search
        // still goes on below every child, whatever its state.
        if (auto* bar = dynamic_cast<CPxlScrollBarControl*>(c); bar && bar->Created() && bar->Enabled())
            out.push_back(bar);
        FindScrollBars(*c, out);
    }
}

} // namespace

std::vector<uint32_t> StrongestClubOfEachCountry(uint32_t besides)
{
    std::vector<uint32_t> clubs;
    for (uint32_t country : kPlayedCountries) {
        if (country == besides)
            continue;
        const CTeam* strongest = nullptr;
        for (uint32_t i = 0; i < gTeamTable.count; ++i) {
            const CTeam& team = gTeamTable.records[i];
            // A lower clubLevel is the stronger one. The strict comparison keeps the earlier
            // record on a tie: levels 3, 1, 1 in table order give the second club.
            if (team.country == country && (!strongest || team.clubLevel < strongest->clubLevel))
                strongest = &team;
        }
        if (strongest)
            clubs.push_back(strongest->id);
    }
    return clubs;
}

uint32_t CompetitionCountry(const CCompetition& competition)
{
    const CCompetitionTypeRecord* type = competition.GetTypeRecord();
    // A competition without a type record also gives 0, so 0 alone does not prove it
    // international.
    return type && !IsNoCountry(type->country) ? type->country : 0;
}

std::vector<std::pair<int, uint32_t>> ListScreens()
{
    return {
        {-1, 914},                                                                  // NEWS: the messages
        {0, 933},                                                                   // INJURIES
        {2, 926}, {2, 959}, {2, 958}, {2, 950}, {2, 987}, {2, 928}, {2, 941},       // the market's lists
        {3, 938}, {3, 922},                                                         // SCORERS, FIXTURES
    };
}

std::function<void(CPxlWindow&)> PageListsToTheEnd()
{
    return [](CPxlWindow& shown) {
        // The bars are collected afresh on each call, so no pointer to a screen's controls
        // outlives the step.
        std::vector<CPxlScrollBarControl*> bars;
        FindScrollBars(shown, bars);
        for (CPxlScrollBarControl* bar : bars)
            for (int n = 0; n < kMostPages; ++n) {
                // An unchanged position after a click marks the end: a bar moving 0, 5, 8 takes a
                // third click that leaves it at 8. kMostPages bounds the loop should the position
                // keep changing.
                const long before = bar->Pos();
                ClickInTheMiddle(bar->BtnIBR());
                if (bar->Pos() == before)
                    break;
            }
    };
}

std::function<void(CPxlWindow&)> MerchandisingAuto()
{
    return [](CPxlWindow& shown) {
        if (auto* screen = dynamic_cast<CMerchandisingScreen*>(&shown))
            ClickInTheMiddle(screen->autoButton);
    };
}

bool CommercialProfits(const CTeam& club, double& shop, double& catering)
{
    const CHumanClub* human = club.humanClub;
    // Returns before either output is written, so a caller must not read them after false.
    if (!human)
        return false;
    shop = static_cast<double>(human->merchandise.GetTotalProfit());
    // Both calls take the same week, outlet and product arguments, so costs are set against the
    // matching revenue.
    catering = human->catering.GetRevenue(kCateringAllWeeks, kOutletNone, kCateringAllProducts) -
               human->catering.GetPurchaseCost(kCateringAllWeeks, kOutletNone, kCateringAllProducts);
    return true;
}

bool CommercialProfit(const CTeam& club)
{
    double shop = 0, catering = 0;
    // The figures are compared only once they have been filled in; exactly 0 does not count as a
    // profit.
    return CommercialProfits(club, shop, catering) && shop > 0 && catering > 0;
}

bool LastWeekWon(const CTeam& club)
{
    // In week 0 there is no earlier week to look up, so the answer is false; at counter 5 week 4
    // is read. Equal income and expenses also give false.
    const CFinanceWeek* week = gWeekCounter > 0 ? club.GetFinanceWeek(gWeekCounter - 1) : nullptr;
    return week && week->GetTotalIncome() > week->GetTotalExpenses();
}

} // namespace sweep
