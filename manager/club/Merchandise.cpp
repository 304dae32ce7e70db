/*
 * Runs the club shop: it turns each product's price into a weekly demand, sells from stock, takes
 * in ordered goods and reports costs and revenue. BookWeek drives it by calling Sell, which writes
 * the week's units and prices into the lines, and then GetWeekRevenue, which reads the same week
 * back; that order must stay. Both find the week through gWeekCounter, wrapped to the season's
 * length. Sums are built in 64 bits and capped when they return to 32.
 */
#include "manager/club/Merchandise.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>

#include "manager/club/ManagerMessage.h"
#include "manager/database/Team.h"
#include "pxlkit/core/Str.h"

namespace {

struct ProductRow {
    const char* name;
    uint32_t baseCost;
    uint32_t topPrice;
    uint32_t baseDemand;
    uint32_t minimumOrder;
    uint32_t stockGuide;
};

constexpr ProductRow kProducts[kMerchandiseProducts] = {
    {"KEYRINGS", 100, 500, 500, 100, 3000},    {"GLOVES", 500, 1500, 50, 100, 6000},
    {"CAPS", 600, 2400, 100, 200, 7000},       {"TRACKSUITS", 6000, 14000, 100, 1000, 8000},
    {"SHIRTS", 5000, 9000, 140, 500, 10000},   {"CD-ROMS", 1000, 3000, 400, 200, 40000},
    {"SCARVES", 500, 1500, 150, 100, 10000},   {"MUGS", 200, 800, 50, 100, 3000},
    {"FLAGS", 800, 1600, 400, 100, 20000},     {"FOOTBALLS", 1400, 2800, 160, 100, 6000},
    {"POSTERS", 200, 1000, 50, 100, 4000},     {"PHOTOS", 100, 500, 50, 100, 3000},
};

// In rising order, which the loop in MerchandiseUnitCost relies on when it stops at the first
// threshold not passed. All six steps together take off about 40 %.
constexpr uint32_t kBulkThresholds[kMerchandiseBulkSteps] = {5000, 10000, 20000, 50000, 100000, 200000};
constexpr float kBulkDiscountStep = 6.6666665f; // percent per step
constexpr uint32_t kLowStock = 800;
constexpr uint32_t kRatingComponent = 12;

const ProductRow* Row(uint32_t product)
{
    return product < kMerchandiseProducts ? &kProducts[product] : nullptr;
}

// Caps at the largest 32-bit value, where a plain cast would wrap round to a small figure.
uint32_t Saturate(uint64_t v)
{
    return v > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(v);
}

} // namespace

const char* MerchandiseProductName(uint32_t product)
{
    return Row(product) ? Row(product)->name : "";
}

uint32_t MerchandiseBaseCost(uint32_t, uint32_t product)
{
    return Row(product) ? Row(product)->baseCost : 0;
}

uint32_t MerchandiseTopPrice(uint32_t, uint32_t product)
{
    return Row(product) ? Row(product)->topPrice : 0;
}

uint32_t MerchandiseBaseDemand(uint32_t product)
{
    return Row(product) ? Row(product)->baseDemand : 0;
}

uint32_t MerchandiseMinimumOrder(uint32_t, uint32_t product)
{
    return Row(product) ? Row(product)->minimumOrder : 0;
}

uint32_t MerchandiseStockLimit(uint32_t product)
{
    return Row(product) ? Row(product)->stockGuide : 0;
}

uint32_t MerchandiseBulkThreshold(uint32_t level, uint32_t step)
{
    if (step >= kMerchandiseBulkSteps)
        return 0;
    // From level 4 on, half the quantity earns the same discount: the first step starts above
    // 2,500 instead of 5,000.
    return level >= 4 ? kBulkThresholds[step] / 2 : kBulkThresholds[step];
}

uint32_t MerchandiseUnitCost(uint32_t level, uint32_t product, uint32_t quantity)
{
    float discount = 0;
    // A threshold must be exceeded: 5,000 units at level 0 get no discount, 5,001 get one step.
    for (uint32_t step = 0; step < kMerchandiseBulkSteps && MerchandiseBulkThreshold(level, step) < quantity; ++step)
        discount += kBulkDiscountStep;
    // Worked out in the wider precision of the game's arithmetic, so that a
    // discount of 20 % gives 80 and not 81.
    const double cost = double(MerchandiseBaseCost(level, product)) * (100.0 - discount) * double(0.01f) + 1;
    // The added 1 makes up for the fraction cut off here, as 0.01f is slightly below 0.01. At
    // level 0, 20,001 CD-ROMS pass three steps: 1000 less 20 % comes to just under 800, plus 1,
    // cut to 800.
    return static_cast<uint32_t>(cost);
}

uint32_t MerchandiseDemand(uint32_t level, uint32_t shopLevel, uint32_t position, uint32_t product, uint32_t price,
                           uint32_t baseDemand)
{
    const ProductRow* row = Row(product);
    if (!row)
        return 0;
    // Runs from 0 at the base cost to 9 at the top price. The three parts add up to the share of
    // demand lost, so a dearer product and a larger position number both sell less.
    const double a = (double(price) - row->baseCost) / (double(row->topPrice) - row->baseCost) * 9;
    const double b = position * 0.05 * 9;
    // The level scale starts again at 4: levels 0 to 3 give 0 to 36, and so do levels 4 to 6.
    const double c = level < 4 ? double(level) / 3 * 9 * 4 : (double(level) - 4) / 2 * 9 * 4;
    const double sum = c + 7 * b + 6 * a;
    // A price below the base cost, or a negative figure, counts as the highest.
    const uint32_t u = price < row->baseCost || sum < 0 || sum >= 95 ? 95 : static_cast<uint32_t>(sum);
    // At least 5 % of the demand remains, as the loss stops at 95. CAPS at 1500, level 0, position
    // 0 and shop level 1 lose 27, which leaves 73 * 1 * 100 / 100 = 73 units.
    return Saturate(uint64_t(100 - u) * shopLevel * baseDemand / 100);
}

// ---- lines ----

void CMerchandiseLine::Clear()
{
    *this = CMerchandiseLine();
}

uint32_t CMerchandiseLine::GetUnitsSold() const
{
    uint64_t n = 0;
    for (uint32_t u : unitsSold)
        n += u;
    return Saturate(n);
}

uint32_t CMerchandiseLine::GetRevenue() const
{
    // Values each week's units at the price stored for that week, so a later price change doesn't
    // alter past revenue.
    uint64_t sum = 0;
    for (uint32_t w = 0; w < kWeeksPerSeason; ++w)
        sum += uint64_t(unitsSold[w]) * prices[w];
    return Saturate(sum);
}

CMerchandise::CMerchandise(uint32_t clubLevel)
{
    for (uint32_t i = 0; i < kMerchandiseProducts; ++i)
        lines[i].price = MerchandiseBaseCost(clubLevel, i);
}

int64_t CMerchandise::GetLineProfit(uint32_t product) const
{
    if (product >= kMerchandiseProducts)
        return 0;
    // Signed, because a line whose goods are paid for but not yet sold shows a loss.
    return int64_t(lines[product].GetRevenue()) - lines[product].productionCosts;
}

uint32_t CMerchandise::GetTotalUnitsProduced() const
{
    uint64_t n = 0;
    for (const CMerchandiseLine& l : lines)
        n += l.unitsProduced;
    return Saturate(n);
}

uint32_t CMerchandise::GetTotalCosts() const
{
    uint64_t n = 0;
    for (const CMerchandiseLine& l : lines)
        n += l.productionCosts;
    return Saturate(n);
}

uint32_t CMerchandise::GetTotalRevenue() const
{
    uint64_t n = 0;
    for (const CMerchandiseLine& l : lines)
        n += l.GetRevenue();
    return Saturate(n);
}

int64_t CMerchandise::GetTotalProfit() const
{
    int64_t n = 0;
    for (uint32_t i = 0; i < kMerchandiseProducts; ++i)
        n += GetLineProfit(i);
    return n;
}

uint32_t CMerchandise::GetWeekRevenue(uint32_t week) const
{
    const uint32_t w = week % kWeeksPerSeason;
    uint64_t sum = 0;
    for (const CMerchandiseLine& l : lines)
        sum += uint64_t(l.unitsSold[w]) * l.prices[w];
    return Saturate(sum);
}

uint32_t CMerchandise::GetSatisfaction(const CTeam&) const
{
    return 50;
}

bool CMerchandise::HasLineOnSale() const
{
    return std::any_of(std::begin(lines), std::end(lines), [](const CMerchandiseLine& l) { return l.stock > 0; });
}

namespace {

void PostStockNotice(CTeam& team, uint32_t id, uint32_t product, const char* stockText)
{
    // The zeroed buffer and the copy of at most 31 characters keep the name terminated.
    char name[32] = {};
    std::strncpy(name, MerchandiseProductName(product), sizeof name - 1);
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    CManagerMessage message;
    message.Set(id, product, name, stockText);
    team.PostMessage(message);
}

} // namespace

float CMerchandise::Sell(CTeam& team, uint32_t shopLevel, uint32_t mode)
{
    // Any mode but 0 leaves stock, orders and the rating untouched.
    if (mode != 0)
        return 0;
    const uint32_t level = team.clubLevel;
    const int standing = team.QueryLeagueStanding();
    const uint32_t position = standing > 0 ? static_cast<uint32_t>(standing) : 0;
    const uint32_t week = gWeekCounter % kWeeksPerSeason;
    // Signed 64-bit, so a level above the other terms gives a negative number, which the test
    // below catches, and not a huge unsigned one.
    const int64_t divisorBase = int64_t(position / 10) - level + shopLevel + 12;
    double satisfaction = 0;
    bool givenAway = false;
    double delivered = 0;
    for (uint32_t i = 0; i < kMerchandiseProducts; ++i) {
        CMerchandiseLine& line = lines[i];
        const ProductRow& row = kProducts[i];
        const uint32_t demand = MerchandiseDemand(level, shopLevel, position, i, line.price, row.baseDemand);
        // Sales come from the stock held before this week's order arrives, so ordered goods can be
        // sold from the next sale on. It also keeps the subtraction below from passing zero.
        const uint32_t sold = std::min(demand, line.stock);
        // A product given away (or a club below every level) would divide by
        // zero: the supporters' view is then the best there is.
        const double divisor = double(divisorBase) * line.price;
        if (sold && divisor <= 0)
            givenAway = true;
        else if (sold)
            satisfaction += double(sold) * row.topPrice / divisor / row.baseDemand * 50;
        line.unitsSold[week] = sold;
        line.prices[week] = line.price;
        line.stock -= sold;
        if (line.order) {
            // The whole order sets the unit price, so splitting it could lose the discount.
            const uint64_t cost = uint64_t(MerchandiseUnitCost(level, i, line.order)) * line.order;
            line.productionCosts = Saturate(uint64_t(line.productionCosts) + cost);
            line.unitsProduced = Saturate(uint64_t(line.unitsProduced) + line.order);
            line.stock = Saturate(uint64_t(line.stock) + line.order);
            line.order = 0;
            delivered += double(cost);
        } else if (sold && line.stock == 0) {
            // Both stock notices need a sale this week and no delivery, so a shelf that was
            // already empty isn't reported again.
            PostStockNotice(team, 1156, i, nullptr);
        } else if (sold && line.stock < kLowStock) {
            CStr<32> stock;
            stock.FormatNumber(static_cast<int32_t>(line.stock));
            PostStockNotice(team, 1167, i, stock());
        }
    }
    // A sum of 12 already reaches the top of 255; the 4.49 from CAPS alone would give 95.
    const double value = givenAway ? 255 : std::clamp(satisfaction / 12 * 255, 0.0, 255.0);
    team.rating.AddSample(kRatingComponent, static_cast<int>(value));
    return static_cast<float>(delivered);
}

void CMerchandise::BookWeek(CTeam& team, uint32_t shopLevel)
{
    // Without a shop the week is skipped altogether, and waiting orders stay undelivered and
    // unpaid.
    if (shopLevel == 0)
        return;
    team.BookMerchandiseCosts(Sell(team, shopLevel, 0));
    team.BookMerchandisingIncome(static_cast<float>(GetWeekRevenue(gWeekCounter)));
}
