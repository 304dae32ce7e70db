#pragma once
#include <cstdint>

#include "manager/club/FinanceWeek.h"
#include "manager/club/SalesSeasonRecord.h"

class CTeam;

constexpr uint32_t kMerchandiseProducts = 12;
constexpr uint32_t kMerchandiseBulkSteps = 6;

// The product tables; the club level is an argument that changes no value
// except the bulk thresholds. An unknown product gives 0 and "".
const char* MerchandiseProductName(uint32_t product);
uint32_t MerchandiseBaseCost(uint32_t level, uint32_t product);
uint32_t MerchandiseTopPrice(uint32_t level, uint32_t product);
uint32_t MerchandiseBaseDemand(uint32_t product);
uint32_t MerchandiseMinimumOrder(uint32_t level, uint32_t product);
uint32_t MerchandiseStockLimit(uint32_t product);
uint32_t MerchandiseBulkThreshold(uint32_t level, uint32_t step);
// Per unit of an order of that quantity, after the bulk discounts.
uint32_t MerchandiseUnitCost(uint32_t level, uint32_t product, uint32_t quantity);
// Units a week: level L, shop level S, league position P (0 the first), base demand D.
uint32_t MerchandiseDemand(uint32_t level, uint32_t shopLevel, uint32_t position, uint32_t product, uint32_t price,
                           uint32_t baseDemand);

// One product of a club's shop.
class CMerchandiseLine {
public:
    uint32_t stock = 0;
    uint32_t price = 0;
    uint32_t order = 0; // ordered, not yet delivered
    uint32_t unitsSold[kWeeksPerSeason] = {};
    uint32_t prices[kWeeksPerSeason] = {};
    uint32_t productionCosts = 0;
    uint32_t unitsProduced = 0;
    CLista<CSalesSeasonRecord> seasonRecords; // record s - 1 is s seasons back

    void Clear();
    uint32_t GetUnitsSold() const;
    uint32_t GetRevenue() const;
};

// The twelve product lines of a human club.
class CMerchandise {
public:
    CMerchandiseLine lines[kMerchandiseProducts];

    explicit CMerchandise(uint32_t clubLevel);

    // Profits may be losses.
    int64_t GetLineProfit(uint32_t product) const;
    uint32_t GetTotalUnitsProduced() const;
    uint32_t GetTotalCosts() const;
    uint32_t GetTotalRevenue() const;
    int64_t GetTotalProfit() const;
    uint32_t GetWeekRevenue(uint32_t week) const;
    // Mode 0 the weekly sale; the match-day sale (mode 1) sells nothing. The
    // production cost of the orders delivered.
    float Sell(CTeam& team, uint32_t shopLevel, uint32_t mode);
    // The supporters' view of the prices, compared with 75 and 25.
    uint32_t GetSatisfaction(const CTeam& team) const;
    bool HasLineOnSale() const;
    // The Saturday of the weekly finances for a club with a shop.
    void BookWeek(CTeam& team, uint32_t shopLevel);
};
