/*
 * Runs a club's catering: what its outlets stock, what they sell each week and what the manager
 * hears about it. Each menu entry keeps its orders as batches and its sales as records, both
 * stamped with a week, and revenue, costs, stock and expiry are worked out from these lists on
 * demand. BookWeek is the weekly path: it sells first, then books income and purchases, then posts
 * the notices, which depend on flags the sales have set. The menus of the three outlet kinds are
 * slices of one entries array, and CCateringTable holds the sites where outlets stand.
 */
#include "manager/club/Catering.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "manager/club/FinanceWeek.h"
#include "manager/club/ManagerMessage.h"
#include "manager/database/Format.h"
#include "manager/database/Team.h"
#include "platform/Random.h"

namespace {

// firstEntry and menuSize cut a kind's menu out of the shared entries array, so the rows must join
// up without overlap: 0 to 9, 10 to 21 and 22 to 37. Changing one size means moving the start of
// the rows after it.
struct CateringKindRow {
    uint32_t firstEntry;
    uint32_t menuSize;
    float kindFactor;
    // What a single site of this kind contributes; sales add it up over the sites.
    uint32_t customers;
    float buildCost;
    uint32_t buildWeeks;
};

// By outlet kind 1-3.
constexpr CateringKindRow kKinds[kOutletKinds] = {
    {0, 10, 0.33f, 1000, 1000000.0f, 1},
    {10, 12, 0.5f, 1300, 2500000.0f, 3},
    {22, 16, 1.0f, 120, 5000000.0f, 5},
};

// The order of the rows matters: a product has the same index in each menu that offers it, and the
// smaller menus take the first rows. PIZZA, at index 10, is thus sold in the cafe and restaurant
// but not in the bar.
struct CatalogueRow {
    const char* name;
    uint32_t picture;
    uint32_t shelfLife;
    uint32_t demandWeight;
    float baseCost;
    float surcharge;
    float price;
    float referencePrice;
    uint32_t orderQuantity;
    uint32_t autoOrderFactor;
};

// 60.000004f is the float next above 60, the base cost the game has for these two.
constexpr CatalogueRow kCatalogue[kCateringCatalogueSize] = {
    {"REFRESHMENTS", 1, 83, 4, 60.000004f, 50, 180, 300, 400, 300},
    {"WATER", 9, 83, 4, 40, 50, 120, 200, 400, 300},
    {"COFFEE", 2, 40, 3, 50, 50, 125, 200, 300, 300},
    {"TEA", 10, 40, 3, 50, 50, 125, 200, 300, 200},
    {"SANDWICHES", 3, 15, 2, 200, 100, 450, 700, 100, 200},
    {"HOT-DOGS", 11, 15, 2, 200, 100, 350, 500, 90, 150},
    {"FISH & CHIPS", 4, 15, 2, 400, 200, 700, 1000, 50, 150},
    {"SNACKS", 12, 25, 4, 60.000004f, 50, 130, 200, 300, 200},
    {"FRIES", 5, 15, 2, 200, 50, 300, 400, 80, 150},
    {"BURGERS", 13, 15, 1, 300, 100, 550, 800, 50, 150},
    {"PIZZA", 6, 25, 1, 400, 200, 1000, 1600, 40, 150},
    {"PIES", 14, 15, 1, 200, 100, 400, 600, 40, 150},
    {"SALADS", 7, 15, 1, 400, 100, 700, 1000, 40, 150},
    {"FISH DISHES", 15, 15, 1, 700, 500, 1150, 1600, 40, 150},
    {"MEAT DISHES", 8, 15, 1, 700, 700, 1150, 1600, 40, 150},
    {"PASTA DISHES", 16, 25, 1, 700, 400, 1150, 1600, 40, 150},
};

// The capacity of the whole ground each site needs.
constexpr uint32_t kSiteMinCapacity[kCateringSites] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15000, 15000, 30000, 40000, 50000, 50000, 65000, 65000, 80000, 90000,
};
// Sites 0 to 9 feed the outer customer group in the weekly sales, and those from here on the inner
// one.
constexpr uint32_t kFirstInnerSite = 10;

// Names that take a singular verb in the notices.
constexpr const char* kSingularNames[] = {"WATER", "COFFEE", "TEA", "PIZZA"};

bool WeekSelected(uint32_t week, uint32_t selector)
{
    return selector == kCateringAllWeeks || week == selector;
}

bool IsOutletKind(uint32_t kind)
{
    return kind >= kOutletBar && kind <= kOutletRestaurant;
}

// A float to a whole count, NaN and negatives as 0.
uint32_t TruncCount(double v)
{
    // Written as a negated test because any comparison with NaN is false, which sends NaN down
    // this path too.
    if (!(v > 0))
        return 0;
    // Converting a value too large for the type would be undefined, so the result stops at the
    // largest count.
    return v >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(v);
}

} // namespace

// ---- one menu entry ----

void CCateringProduct::CopyCatalogue(const CCateringProduct& other)
{
    std::memcpy(name, other.name, sizeof name);
    std::memcpy(smallPicture, other.smallPicture, sizeof smallPicture);
    std::memcpy(largePicture, other.largePicture, sizeof largePicture);
    pictureRect = other.pictureRect;
    shelfLife = other.shelfLife;
    demandWeight = other.demandWeight;
    baseCost = other.baseCost;
    surcharge = other.surcharge;
    price = other.price;
    referencePrice = other.referencePrice;
    orderQuantity = other.orderQuantity;
    autoOrderFactor = other.autoOrderFactor;
    // Only catalogue data is copied; the batches and sales of this entry stay as they are, and its
    // sold-out mark is dropped.
    flags = 0;
}

float CCateringProduct::GetUnitCost(uint32_t units) const
{
    // The game keeps the counts as signed 32-bit values; their product wraps.
    const int64_t n = static_cast<int32_t>(units);
    // The unit cost slides from base plus surcharge at 50 units to 1.005 times the base at 50000.
    // For water, with base 40 and surcharge 50, 50 units cost 90 each and 50000 cost 40.2 each.
    // Beyond that m equals n, the surcharge part is zero and the cost stays flat. The lower limit
    // on m also keeps both divisors away from zero.
    const int64_t m = std::max<int64_t>(n, 50000);
    const int64_t c1 = static_cast<int32_t>(surcharge);
    const double c0 = baseCost;
    const int32_t scaled = static_cast<int32_t>(static_cast<uint32_t>((n - m) * c1));
    return static_cast<float>(c0 + c0 * 0.005 * double(n - 50) / double(m - 50) + double(scaled) / double(50 - m));
}

float CCateringProduct::Order(uint32_t units)
{
    const float cost = GetUnitCost(units);
    // The unit cost is fixed at the time of the order, so later price changes leave this batch
    // alone. Ordered in week 5 with a shelf life of 83, it expires in week 88. The two equal
    // counts are what was ordered and what is left.
    batches.Add({cost, gWeekCounter + shelfLife, gWeekCounter, units, units});
    return static_cast<float>(units) * cost;
}

uint32_t CCateringProduct::TakeFromStock(uint32_t week, uint32_t units, float* cost)
{
    uint32_t taken = 0;
    float paid = 0;
    // Batches are used up in list order and unusable ones are skipped. Asked for 60 with 30 and 50
    // left, this takes 30 from each and leaves 20 in the second. Emptied batches stay in the list,
    // since GetPurchaseCost still needs what was ordered.
    for (int i = 0; i < batches.count && taken < units; ++i) {
        CCateringBatch& b = batches.items[i];
        if (!b.UsableAt(week))
            continue;
        const uint32_t n = std::min(b.unitsLeft, units - taken);
        b.unitsLeft -= n;
        taken += n;
        paid += static_cast<float>(n) * b.unitCost;
    }
    if (cost)
        *cost = paid;
    return taken;
}

float CCateringProduct::Sell(uint32_t week, uint32_t units, bool netOfCost)
{
    float cost = 0;
    const uint32_t taken = TakeFromStock(week, units, &cost);
    if (taken == 0)
        return 0;
    const float revenue = RecordSale(week, taken, cost);
    // Marks demand that could be met only in part; PostWeeklyNotices reads the mark and clears it.
    if (taken < units)
        flags |= kCateringSoldOut;
    return netOfCost ? revenue - cost : revenue;
}

float CCateringProduct::SellAtCurrentWeek(uint32_t units)
{
    return Sell(gWeekCounter, units, false);
}

float CCateringProduct::RecordSale(uint32_t week, uint32_t units, float cost)
{
    CCateringSale* record = nullptr;
    // Sales are merged only when both week and price agree. A price changed within the week opens
    // a new record, so revenue can be worked out as units times the recorded price.
    for (int i = 0; i < sales.count && !record; ++i)
        if (sales.items[i].week == week && sales.items[i].price == price)
            record = &sales.items[i];
    if (!record) {
        sales.Add({price, 0, week, 0});
        // The pointer is taken after Add, because adding may move the array.
        record = &sales.items[sales.count - 1];
    }
    record->units += units;
    record->cost += cost;
    return static_cast<float>(units) * price;
}

uint32_t CCateringProduct::GetStock(uint32_t week, float* value) const
{
    uint32_t units = 0;
    float worth = 0;
    for (int i = 0; i < batches.count; ++i) {
        const CCateringBatch& b = batches.items[i];
        if (!b.UsableAt(week))
            continue;
        // Stock is valued at what was paid for it, not at its selling price.
        units += b.unitsLeft;
        worth += static_cast<float>(b.unitsLeft) * b.unitCost;
    }
    if (value)
        *value = worth;
    return units;
}

float CCateringProduct::GetRevenue(uint32_t week) const
{
    float sum = 0;
    for (int i = 0; i < sales.count; ++i)
        if (WeekSelected(sales.items[i].week, week))
            sum += static_cast<float>(sales.items[i].units) * sales.items[i].price;
    return sum;
}

float CCateringProduct::GetPurchaseCost(uint32_t week) const
{
    float sum = 0;
    // The whole order counts in the week it was placed, whether or not it has been sold since.
    for (int i = 0; i < batches.count; ++i)
        if (WeekSelected(batches.items[i].orderWeek, week))
            sum += static_cast<float>(batches.items[i].unitsOrdered) * batches.items[i].unitCost;
    return sum;
}

float CCateringProduct::GetExpiringValue(uint32_t week) const
{
    float sum = 0;
    // Only the units still left in batches that expire exactly in this week count.
    for (int i = 0; i < batches.count; ++i)
        if (batches.items[i].expiryWeek == week)
            sum += static_cast<float>(batches.items[i].unitsLeft) * batches.items[i].unitCost;
    return sum;
}

uint32_t CCateringProduct::GetUnitsSold(uint32_t week) const
{
    uint32_t n = 0;
    for (int i = 0; i < sales.count; ++i)
        if (WeekSelected(sales.items[i].week, week))
            n += sales.items[i].units;
    return n;
}

uint32_t CCateringProduct::GetUnitsSoldUpTo(uint32_t week) const
{
    uint32_t n = 0;
    for (int i = 0; i < sales.count; ++i)
        if (sales.items[i].week <= week)
            n += sales.items[i].units;
    return n;
}

uint32_t CCateringProduct::GetUnitsOrderedSince(uint32_t week) const
{
    uint32_t n = 0;
    for (int i = 0; i < batches.count; ++i)
        if (batches.items[i].orderWeek >= week)
            n += batches.items[i].unitsOrdered;
    return n;
}

uint32_t CCateringProduct::GetTotalUnitsSold() const
{
    return GetUnitsSold(kCateringAllWeeks);
}

uint32_t CCateringProduct::GetTotalUnitsOrdered() const
{
    // Week numbers are unsigned, so starting from 0 takes in every batch.
    return GetUnitsOrderedSince(0);
}

float CCateringProduct::GetPriceAt(uint32_t week) const
{
    // Takes the first record at or after the week, which relies on sales being added in week
    // order. With 180 in week 3 and 200 in week 7, week 5 gives 200; week 9 falls back on the last
    // record, also 200. Without sales the price is 0.
    for (int i = 0; i < sales.count; ++i)
        if (sales.items[i].week >= week)
            return sales.items[i].price;
    return sales.count ? sales.items[sales.count - 1].price : 0;
}

int32_t CCateringProduct::GetWeeksToExpiry(uint32_t week) const
{
    // The wider signed type leaves room for -1, no batch found, beside the full range of week
    // differences. With expiry weeks 10 and 14, week 8 gives 2.
    int64_t best = -1;
    for (int i = 0; i < batches.count; ++i) {
        const uint32_t expiry = batches.items[i].expiryWeek;
        if (expiry >= week && (best < 0 || expiry - week < best))
            best = expiry - week;
    }
    return static_cast<int32_t>(std::min<int64_t>(best, INT32_MAX));
}

void CCateringProduct::ClearHistory()
{
    batches.RemoveAll();
    sales.RemoveAll();
}

// ---- the sites of a ground ----

void CCateringTable::Reset()
{
    for (CCateringSite& s : sites) {
        s.ready = 1;
        s.kind = kOutletNone;
    }
}

COutletTerms OutletBuildTerms(uint32_t kind)
{
    if (!IsOutletKind(kind))
        return {0, 0};
    return {kKinds[kind - 1].buildCost, kKinds[kind - 1].buildWeeks};
}

int32_t CCateringTable::CheckSite(uint32_t kind, int32_t site, uint32_t capacity) const
{
    if (site < 0 || site >= static_cast<int32_t>(kCateringSites))
        return -2;
    if (kind > kOutletRestaurant)
        return -1;
    // A result above 0 is the kind already standing there, and 0 means the site is free. An empty
    // site asked about with no kind gives -1.
    int32_t result = static_cast<int32_t>(sites[site].kind);
    if (result == 0)
        result = kind == kOutletNone ? -1 : 0;
    const uint32_t needed = kSiteMinCapacity[site];
    // This test comes last and overrides the others, so even an occupied site reports its missing
    // capacity: site 12 in a ground of 12000 gives -15000.
    if (needed && capacity < needed)
        result = -static_cast<int32_t>(needed);
    return result;
}

float CCateringTable::BuildOutlet(uint32_t kind, int32_t site, uint32_t capacity, uint32_t mode)
{
    const int32_t r = CheckSite(kind, site, capacity);
    // Only negative answers stop the work. An occupied site gives a positive one, so its outlet is
    // replaced by the new kind.
    if (r < 0)
        return static_cast<float>(r);
    // Checking a site with no kind reads what stands there; it builds nothing.
    if (!IsOutletKind(kind))
        return -1;
    const CateringKindRow& row = kKinds[kind - 1];
    CCateringSite& s = sites[site];
    s.kind = kind;
    s.customers = row.customers;
    s.buildCost = row.buildCost;
    s.weeksLeft = 0;
    s.ready = 1;
    // Mode 1 builds over time: a cafe is then not ready and has 3 weeks to go. Any other mode has
    // it standing at once, and the cost returned is the same.
    if (mode == 1) {
        s.ready = 0;
        s.weeksLeft = row.buildWeeks;
    }
    return row.buildCost;
}

// ---- the business ----

CCatering::CCatering()
{
    // The restaurant offers the full catalogue, so it is filled first and the bar and cafe copy
    // their shorter menus from it.
    CCateringProduct* restaurant = Menu(kOutletRestaurant);
    for (uint32_t i = 0; i < kCateringCatalogueSize; ++i) {
        const CatalogueRow& row = kCatalogue[i];
        CCateringProduct& p = restaurant[i];
        std::snprintf(p.name, sizeof p.name, "%s", row.name);
        // The number is padded to two digits, so picture 9 becomes cat_09.bmp.
        std::snprintf(p.smallPicture, sizeof p.smallPicture, "graficos\\catering\\cat_%02u.bmp", row.picture);
        std::snprintf(p.largePicture, sizeof p.largePicture, "graficos\\catering\\cat_%02u_big.bmp", row.picture);
        p.shelfLife = row.shelfLife;
        p.demandWeight = row.demandWeight;
        p.baseCost = row.baseCost;
        p.surcharge = row.surcharge;
        p.price = row.price;
        p.referencePrice = row.referencePrice;
        p.orderQuantity = row.orderQuantity;
        p.autoOrderFactor = row.autoOrderFactor;
    }
    for (uint32_t kind : {kOutletBar, kOutletCafe})
        for (uint32_t i = 0; i < MenuSize(kind); ++i)
            Menu(kind)[i].CopyCatalogue(restaurant[i]);
}

uint32_t CCatering::MenuSize(uint32_t kind)
{
    return IsOutletKind(kind) ? kKinds[kind - 1].menuSize : 0;
}

CCateringProduct* CCatering::Menu(uint32_t kind)
{
    return IsOutletKind(kind) ? &entries[kKinds[kind - 1].firstEntry] : nullptr;
}

const CCateringProduct* CCatering::Menu(uint32_t kind) const
{
    return IsOutletKind(kind) ? &entries[kKinds[kind - 1].firstEntry] : nullptr;
}

template <class F>
void CCatering::ForSelected(uint32_t kind, uint32_t product, F&& f) const
{
    // A kind that is no outlet selects all three menus. A product index beyond a menu's size is
    // skipped there, so product 12 reaches the restaurant alone.
    for (uint32_t k : {kOutletRestaurant, kOutletCafe, kOutletBar}) {
        if (IsOutletKind(kind) && k != kind)
            continue;
        const CCateringProduct* menu = Menu(k);
        if (product == kCateringAllProducts) {
            for (uint32_t i = 0; i < MenuSize(k); ++i)
                f(menu[i]);
        } else if (product < MenuSize(k)) {
            f(menu[product]);
        }
    }
}

// Taking the getter as a member pointer lets the money queries share one selection and one loop.
float CCatering::SumSelected(float (CCateringProduct::*get)(uint32_t) const, uint32_t week, uint32_t kind,
                             uint32_t product) const
{
    float sum = 0;
    ForSelected(kind, product, [&](const CCateringProduct& p) { sum += (p.*get)(week); });
    return sum;
}

float CCatering::GetRevenue(uint32_t week, uint32_t kind, uint32_t product) const
{
    return SumSelected(&CCateringProduct::GetRevenue, week, kind, product);
}

float CCatering::GetPurchaseCost(uint32_t week, uint32_t kind, uint32_t product) const
{
    return SumSelected(&CCateringProduct::GetPurchaseCost, week, kind, product);
}

float CCatering::GetExpiringValue(uint32_t week, uint32_t kind, uint32_t product) const
{
    return SumSelected(&CCateringProduct::GetExpiringValue, week, kind, product);
}

int32_t CCatering::GetWeeksToExpiry(uint32_t week, uint32_t kind, uint32_t product) const
{
    int32_t best = -1;
    ForSelected(kind, product, [&](const CCateringProduct& p) {
        const int32_t w = p.GetWeeksToExpiry(week);
        // Entries without a coming expiry answer -1 and must not win the search for the smallest
        // value.
        if (w >= 0 && (best < 0 || w < best))
            best = w;
    });
    return best;
}

bool CCatering::TakeSoldOutFlags(uint32_t kind, uint32_t product)
{
    bool any = false;
    ForSelected(kind, product, [&](const CCateringProduct& p) {
        // ForSelected hands out const entries, but this method is not const, so the entries may be
        // changed. Clearing stands apart from the test so that every selected flag is reset even
        // once one was found; a second call then answers false.
        CCateringProduct& entry = const_cast<CCateringProduct&>(p);
        any = any || (entry.flags & kCateringSoldOut);
        entry.flags &= ~kCateringSoldOut;
    });
    return any;
}

CCateringSummary CCatering::GetProductSummary(uint32_t product) const
{
    uint32_t ordered = 0;
    uint32_t sold = 0;
    ForSelected(kOutletNone, product, [&](const CCateringProduct& p) {
        ordered += p.GetTotalUnitsOrdered();
        sold += p.GetTotalUnitsSold();
    });
    // Both totals share one 32-bit value, ordered in the upper half and sold in the lower, which
    // gives them back unchanged up to 65535 each. 3 ordered and 2 sold pack to 196610 and unpack
    // to 3 and 2.
    const uint32_t packed = ordered * 65536u + sold;
    CCateringSummary s;
    s.unitsOrdered = packed >> 16;
    s.unitsSold = packed & 0xFFFFu;
    s.purchaseCost = static_cast<int32_t>(GetPurchaseCost(kCateringAllWeeks, kOutletNone, product));
    s.revenue = static_cast<int32_t>(GetRevenue(kCateringAllWeeks, kOutletNone, product));
    return s;
}

uint32_t CCatering::GetPriceIndex(uint32_t clubLevel, uint32_t openOutlets) const
{
    if (clubLevel > 6 || openOutlets == 0)
        return 50;
    uint32_t sum = 0;
    // Each price becomes a whole percentage of its reference price, so 180 against 300 adds 60. An
    // entry without a reference price adds nothing but still counts in the average.
    for (const CCateringProduct& p : entries)
        if (p.referencePrice > 0)
            sum += TruncCount(p.price * 100 / p.referencePrice);
    return sum / kCateringMenuEntries;
}

void CCatering::ClearHistory()
{
    for (CCateringProduct& p : entries)
        p.ClearHistory();
}

float CCatering::GetDemandFactor(float a, float b)
{
    a = std::clamp(a, 0.0f, 1.0f);
    b = std::clamp(b, 0.0f, 1.0f);
    // With both inputs held between 0 and 1, x also runs from 0 to 1 and e from 2 down to 0, so
    // the factor stays between 0 and 1. For a = 0.5 and b = 0.5, x is 1/3, e is 2/3 and the result
    // about 0.48.
    const float x = a / (2 - a);
    const float e = 2 * (1 - b) / (1 + b);
    // pow gives 1 for zero to the power zero, which would turn no supply at all into full demand.
    if (x == 0 && e == 0)
        return 0;
    return std::pow(x, e);
}

void CCatering::ProcessWeeklySales(CTeam& team, uint32_t week, uint32_t capacity, const CCateringTable& sites,
                                   uint32_t groups, int32_t days)
{
    // Zero or negative days stand for a full week, which is how BookWeek calls this.
    const uint32_t d = days <= 0 ? 7 : static_cast<uint32_t>(days);
    float total = 0;
    uint32_t innerDemand = 0;
    for (uint32_t k = kOutletBar; k <= kOutletRestaurant; ++k) {
        CCateringProduct* menu = Menu(k);
        const uint32_t size = MenuSize(k);
        uint32_t inStock = 0;
        uint32_t weights = 0;
        float attraction = 0;
        for (uint32_t i = 0; i < size; ++i) {
            const CCateringProduct& p = menu[i];
            if (p.GetStock(lastSalesWeek) == 0)
                continue;
            ++inStock;
            weights += p.demandWeight;
            // Half at the reference price and nearer to 1 the cheaper the product: 180 against 300
            // gives 0.625.
            attraction += p.referencePrice / (p.price + p.referencePrice);
        }
        // With nothing in stock, inStock and weights would both be divisors of zero below.
        if (weights == 0)
            continue;
        const CateringKindRow& row = kKinds[k - 1];
        const float factor = GetDemandFactor(static_cast<float>(inStock) / size * serviceLevel[k - 1],
                                             attraction / inStock * row.kindFactor);
        uint64_t outCustomers = 0;
        uint64_t inCustomers = 0;
        for (uint32_t s = 0; s < kCateringSites; ++s)
            if (sites.sites[s].kind == k)
                (s < kFirstInnerSite ? outCustomers : inCustomers) += sites.sites[s].customers;
        uint64_t outCount = 0;
        // groups is a pair of bits, 2 for the outer sites and 1 for the inner ones.
        if (groups & 2)
            outCount = TruncCount(factor * (double(outCustomers) * d * 3));
        uint64_t inCount = 0;
        if (groups & 1) {
            // Inner demand comes from the capacity of the ground but is capped by what the inner
            // sites can serve: 9600 wanted with a single inner bar leaves 1000.
            innerDemand = TruncCount(factor * double(capacity));
            inCount = std::min<uint64_t>(innerDemand, inCustomers);
        }
        // Buyers take less the dearer the product is against its reference price.
        auto buyers = [](const CCateringProduct& p, int r) {
            const double sum = double(p.price) + p.referencePrice;
            // With a price of 180 and a reference of 300, 160 interested customers become 100
            // buyers. If both prices are zero, all of them buy.
            return sum > 0 ? TruncCount(r * double(p.referencePrice) / sum) : static_cast<uint32_t>(r);
        };
        for (uint32_t i = 0; i < size; ++i) {
            CCateringProduct& p = menu[i];
            // The division drops the remainder before the factor 5 is applied. Weight 4 out of 12
            // with 1000 customers gives 333, then 1665, so the draw below falls between 0 and
            // 1664. The test for zero guards the remainder operation.
            uint64_t share = 5 * (p.demandWeight * inCount / weights);
            if (share > 0) {
                const int r = static_cast<int>(plat::Rand() % share);
                if (r > 0)
                    total += p.Sell(week, buyers(p, r), true);
            }
            share = 5 * (p.demandWeight * outCount / weights);
            if (share > 0) {
                const int r = static_cast<int>(plat::Rand() % share);
                if (r > 0) {
                    const uint32_t q = buyers(p, r);
                    total += p.Sell(week, q, true);
                    total += p.SellAtCurrentWeek(q);
                }
            }
        }
    }
    uint32_t sample = 0;
    if (innerDemand == 0)
        sample = total > 0 ? 255 : 0;
    else
        sample = std::min<uint32_t>(TruncCount(total / innerDemand), 255);
    team.rating.AddSample(13, static_cast<int>(sample));
    // The next call judges what is in stock by this week.
    lastSalesWeek = week;
}

namespace {

// A notice's list of product names.
struct NameList {
    std::string text;
    uint32_t names = 0;
    bool singular = false;

    void Append(const char* name)
    {
        if (names)
            text += ", ";
        text += name;
        // True only while the list holds a single name that takes a singular verb; a second name
        // turns it off.
        singular = names == 0 && std::any_of(std::begin(kSingularNames), std::end(kSingularNames),
                                               [&](const char* s) { return std::strcmp(s, name) == 0; });
        ++names;
    }
    // Lower case with a capital first letter.
    void Finish()
    {
        // The whole list is lowered first and then its first letter raised, so WATER, TEA becomes
        // Water, tea.
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (!text.empty())
            text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    void AddVerb() { text += names == 1 && singular ? " is" : " are"; }
};

void PostNotice(CTeam& team, uint32_t id, const std::string& first, const char* second)
{
    CManagerMessage message;
    message.Set(id, 0, first.c_str(), second);
    team.PostMessage(message);
}

} // namespace

void CCatering::PostWeeklyNotices(uint32_t week, CTeam& team)
{
    NameList soldOut;
    // The flags are taken before the length of the list is tested, so they are cleared for every
    // product, including those that no longer fit in the notice.
    for (uint32_t i = 0; i < kCateringCatalogueSize; ++i)
        if (TakeSoldOutFlags(kOutletNone, i) && soldOut.names < 5)
            soldOut.Append(kCatalogue[i].name);
    if (soldOut.names >= 4)
        soldOut.text += "...";

    NameList expiring;
    for (uint32_t i = 0; i < kCateringCatalogueSize; ++i) {
        // Only products whose nearest expiry is exactly one week off are named; those expiring
        // this very week belong to the next list.
        if (GetWeeksToExpiry(week, kOutletNone, i) != 1)
            continue;
        expiring.Append(kCatalogue[i].name);
        if (expiring.names == 5) {
            expiring.text += "...";
            break;
        }
    }

    NameList expired;
    float lost = 0;
    for (uint32_t i = 0; i < kCateringCatalogueSize; ++i) {
        const float value = GetExpiringValue(week, kOutletNone, i);
        if (value > 0) {
            expired.Append(kCatalogue[i].name);
            lost += value;
        }
    }

    if (soldOut.names) {
        soldOut.Finish();
        soldOut.AddVerb();
        PostNotice(team, 1201, soldOut.text, nullptr);
    }
    if (expiring.names) {
        expiring.Finish();
        expiring.AddVerb();
        PostNotice(team, 1200, expiring.text, nullptr);
    }
    if (lost > 0) {
        expired.Finish();
        char amount[64];
        // The loss is the purchase cost of the leftover units, cut to a whole amount.
        FormatMoneySigned(amount, std::trunc(lost));
        PostNotice(team, 1202, expired.text, amount);
    }
}

void CCatering::AutoOrder(uint32_t week, const CCateringTable& sites, const CTeam& team)
{
    const uint32_t capacity = team.GetStadiumCapacity();
    for (uint32_t k = kOutletBar; k <= kOutletRestaurant; ++k) {
        CCateringProduct* menu = Menu(k);
        for (uint32_t i = 0; i < MenuSize(k); ++i) {
            CCateringProduct& p = menu[i];
            uint32_t target = 0;
            // Each outlet of the kind adds its own share. With a capacity of 20000 and a factor of
            // 300 that is 12000 units, so two outlets aim for 24000. A kind without outlets keeps
            // a target of 0 and never orders.
            for (const CCateringSite& s : sites.sites)
                if (s.kind == k)
                    target += TruncCount(capacity * 0.002 * p.autoOrderFactor);
            // Ordering waits until stock falls below a tenth of the target, 2400 in that case, and
            // then buys the full target rather than the difference.
            if (p.GetStock(week) < target / 10)
                p.Order(target);
        }
    }
}

void CCatering::BookWeek(CTeam& team, uint32_t capacity, const CCateringTable& sites)
{
    const uint32_t week = gWeekCounter;
    // Sales have to run first: they write the records that the income is read from and set the
    // marks that the notices use. The 3 selects both customer groups.
    ProcessWeeklySales(team, week, capacity, sites, 3, 0);
    team.BookCateringIncome(GetRevenue(week, kOutletNone, kCateringAllProducts));
    team.BookCateringExpenses(GetPurchaseCost(week, kOutletNone, kCateringAllProducts));
    PostWeeklyNotices(week, team);
}
