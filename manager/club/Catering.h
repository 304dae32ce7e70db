#pragma once
#include <cstdint>

#include "manager/club/SalesSeasonRecord.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/core/Rectangulo.h"

class CTeam;

// Outlet kinds; any other value selects all three in the summing operations.
enum : uint32_t { kOutletNone, kOutletBar, kOutletCafe, kOutletRestaurant, kOutletKinds = 3 };

constexpr uint32_t kCateringCatalogueSize = 16;
constexpr uint32_t kCateringAllProducts = 16; // selector: every entry of a menu
constexpr uint32_t kCateringAllWeeks = 65535;
constexpr uint32_t kCateringMenuEntries = 38;
constexpr uint32_t kCateringSites = 22;
constexpr uint32_t kCateringSoldOut = 1; // product flag

// One order of a product.
struct CCateringBatch {
    float unitCost;
    uint32_t expiryWeek; // no longer sold in this week or later
    uint32_t orderWeek;
    uint32_t unitsOrdered;
    uint32_t unitsLeft;

    bool UsableAt(uint32_t week) const { return unitsLeft > 0 && orderWeek <= week && week < expiryWeek; }
};

// The units sold in one week at one price.
struct CCateringSale {
    float price;
    uint32_t units;
    uint32_t week;
    float cost; // what the units cost to buy in
};

// One product's figures over the season and the three menus.
struct CCateringSummary {
    uint32_t unitsOrdered;
    uint32_t unitsSold;
    int32_t purchaseCost;
    int32_t revenue;
};

// One entry of an outlet kind's menu.
class CCateringProduct {
public:
    char name[20] = {};
    char smallPicture[35] = {};
    char largePicture[35] = {};
    CRectangulo pictureRect{0, 239, 158, 395};
    uint32_t shelfLife = 0; // weeks from the order week to the expiry week
    uint32_t demandWeight = 0;
    float baseCost = 0;
    float surcharge = 0;
    float price = 0;
    float referencePrice = 0; // a buyer takes half as much as for free at this price
    uint32_t orderQuantity = 0;
    uint32_t autoOrderFactor = 0;
    uint32_t flags = 0;
    CLista<CCateringBatch> batches; // in order of ordering
    CLista<CCateringSale> sales;
    CLista<CSalesSeasonRecord> seasonRecords; // record s - 1 is s seasons back

    // Copies the catalogue values of another entry, not its history.
    void CopyCatalogue(const CCateringProduct& other);

    float GetUnitCost(uint32_t units) const;
    // Places an order at the current week; the money is booked on Saturday.
    float Order(uint32_t units);
    uint32_t TakeFromStock(uint32_t week, uint32_t units, float* cost = nullptr);
    float Sell(uint32_t week, uint32_t units, bool netOfCost);
    float SellAtCurrentWeek(uint32_t units);
    float RecordSale(uint32_t week, uint32_t units, float cost);

    uint32_t GetStock(uint32_t week, float* value = nullptr) const;
    float GetRevenue(uint32_t week) const;
    float GetPurchaseCost(uint32_t week) const;
    float GetProfit(uint32_t week) const { return GetRevenue(week) - GetPurchaseCost(week); }
    float GetExpiringValue(uint32_t week) const;
    uint32_t GetUnitsSold(uint32_t week) const;
    uint32_t GetUnitsSoldUpTo(uint32_t week) const;
    uint32_t GetUnitsOrderedSince(uint32_t week) const;
    uint32_t GetTotalUnitsSold() const;
    uint32_t GetTotalUnitsOrdered() const;
    float GetPriceAt(uint32_t week) const;
    int32_t GetWeeksToExpiry(uint32_t week) const;
    void ClearHistory();
};

// What an outlet of a kind costs and the weeks it takes to build; none for
// no kind.
struct COutletTerms {
    float cost;
    uint32_t weeks;
};
COutletTerms OutletBuildTerms(uint32_t kind);

// One numbered site of the ground where an outlet may stand.
struct CCateringSite {
    uint8_t ready = 1; // no construction under way
    uint32_t weeksLeft = 0;
    uint32_t kind = kOutletNone;
    uint32_t customers = 0;
    float buildCost = 0;
};

// The 22 sites of a ground: 0-9 outer, 10-21 inner.
class CCateringTable {
public:
    CCateringSite sites[kCateringSites];

    void Reset();
    // 0 or above allows building (a positive value is the outlet already there);
    // -2 no such site, -1 no kind asked on an empty site or a kind outside the
    // tables, minus the capacity the site needs when the ground is smaller.
    int32_t CheckSite(uint32_t kind, int32_t site, uint32_t capacity) const;
    // Mode 1 starts a construction, any other opens the outlet at once. The
    // build cost, or the refusal of CheckSite with nothing changed.
    float BuildOutlet(uint32_t kind, int32_t site, uint32_t capacity, uint32_t mode);
};

// The catering business of a human club: the menus of bars, cafes and restaurants.
class CCatering {
public:
    CCateringProduct entries[kCateringMenuEntries]; // bar 0-9, cafe 10-21, restaurant 22-37
    float serviceLevel[kOutletKinds] = {0.8f, 0.8f, 0.8f};
    uint32_t lastSalesWeek = 0;

    CCatering();

    static uint32_t MenuSize(uint32_t kind);
    CCateringProduct* Menu(uint32_t kind);
    const CCateringProduct* Menu(uint32_t kind) const;

    // The Saturday sales; groups bit 2 the outer sites, bit 1 the inner ones;
    // days of 0 or less mean a week.
    void ProcessWeeklySales(CTeam& team, uint32_t week, uint32_t capacity, const CCateringTable& sites, uint32_t groups,
                            int32_t days);
    void PostWeeklyNotices(uint32_t week, CTeam& team);
    void AutoOrder(uint32_t week, const CCateringTable& sites, const CTeam& team);
    // The Saturday of the weekly finances: the sales, the week's income and
    // costs of the orders booked, then the notices.
    void BookWeek(CTeam& team, uint32_t capacity, const CCateringTable& sites);

    float GetRevenue(uint32_t week, uint32_t kind, uint32_t product) const;
    float GetPurchaseCost(uint32_t week, uint32_t kind, uint32_t product) const;
    float GetExpiringValue(uint32_t week, uint32_t kind, uint32_t product) const;
    int32_t GetWeeksToExpiry(uint32_t week, uint32_t kind, uint32_t product) const;
    bool TakeSoldOutFlags(uint32_t kind, uint32_t product);
    CCateringSummary GetProductSummary(uint32_t product) const;
    // Average price in percent of the reference prices; 50 for a club of a
    // level above 6 or a ground without open outlets.
    uint32_t GetPriceIndex(uint32_t clubLevel, uint32_t openOutlets) const;
    void ClearHistory();

    static float GetDemandFactor(float a, float b);

private:
    template <class F>
    void ForSelected(uint32_t kind, uint32_t product, F&& f) const;
    float SumSelected(float (CCateringProduct::*get)(uint32_t) const, uint32_t week, uint32_t kind,
                      uint32_t product) const;
};
