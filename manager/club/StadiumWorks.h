#pragma once
#include <cstdint>

#include "manager/club/Catering.h"

class CTeam;

// Seat categories: 0 Basic, 1 Normal, 2 Expensive, 3 Executive.
constexpr uint32_t kSeatCategories = 4;
constexpr uint32_t kStands = 3;
constexpr uint32_t kStandSections = 5; // sides 0-3, then the corners
constexpr uint32_t kCornerSection = 4;
constexpr uint32_t kCarParks = 4;
constexpr uint32_t kParkingSpacesPerLevel = 2000;
// The spaces the remodelling and works windows give a floor being built.
constexpr uint32_t kParkingFloorSpaces = 500;
constexpr int32_t kNoOrder = -1;

// Order code bases of the ground screens.
constexpr int32_t kExpansionOrderBase = 111;
constexpr int32_t kParkingOrderBase = 141;
constexpr int32_t kFacilitiesOrderBase = 451;
constexpr int32_t kExtrasOrderBase = 511;

// The fixed enlargements of a ground laid out without sections, by option
// 0-2 (order code kExpansionOrderBase + option): seats, cost and weeks.
struct CExpansion {
    uint32_t places;
    double cost;
    uint32_t weeks;
};
inline constexpr CExpansion kExpansions[3] = {{4000, 1700000000.0, 20}, {8000, 3000000000.0, 35}, {12000, 4250000000.0, 50}};
// No enlargement may take the ground past this many places.
constexpr uint32_t kExpansionCapacityLimit = 150000;

// Price bounds of the seat categories; the lower bound is the initial price.
struct CPriceBounds {
    uint32_t low;
    uint32_t high;
};
inline constexpr CPriceBounds kTicketPriceBounds[kSeatCategories] = {
    {1000, 2500}, {2500, 3500}, {3500, 5000}, {5000, 8000}};
inline constexpr CPriceBounds kSeasonTicketPriceBounds[kSeatCategories] = {
    {20000, 50000}, {35000, 70000}, {50000, 100000}, {80000, 140000}};

// Levels of each facility kind and each extras kind.
inline constexpr uint32_t FacilityLevelCount[6] = {4, 2, 3, 3, 3, 0};
inline constexpr uint32_t ExtraLevelCount[4] = {3, 4, 4, 4};

// A seating work code split into its parts.
struct CStandWork {
    uint32_t tier;
    uint32_t section;     // 0-3 a side, 4 the corners
    uint32_t sideOrCorner; // 1 a side, 0 the corners
    uint32_t side;         // the side, 0 for the corners
    uint32_t category;
};
CStandWork DecodeStandWork(int32_t code);

// Section kind 1-12 of a category at a side (sideOrCorner 1) or the corners.
uint32_t SectionKindFor(uint32_t category, uint32_t sideOrCorner, uint32_t side);
uint32_t SectionKindCapacity(uint32_t kind);
// Seat category of a section kind 1-12 (kinds 1-3 Executive ... 10-12 Basic).
constexpr uint32_t CategoryOfKind(uint32_t kind) { return (12 - kind) / 3; }
float SectionWorkCost(uint32_t side, uint32_t sideOrCorner, uint32_t category);
uint32_t SectionWorkWeeks(uint32_t side, uint32_t sideOrCorner, uint32_t category);

// Works sets of WorksCostAndWeeks.
enum : uint32_t { kWorksParking = 1, kWorksFacilities = 2, kWorksExtras = 3 };
struct CWorksTerms {
    float cost;
    uint32_t weeks;
};
CWorksTerms WorksCostAndWeeks(uint32_t set, uint32_t kind, uint32_t variant);

class CStadiumSection {
public:
    uint32_t kind = 0; // 0 no seats, else 1-12
    uint32_t occupancy = 0;
    uint32_t tier = 0;

    void Clear() { kind = occupancy = tier = 0; }
    void Set(uint32_t newKind, uint32_t newTier)
    {
        kind = newKind;
        tier = newTier;
        occupancy = 0;
    }
    void SetOccupancy(uint32_t percent) { occupancy = percent; }
    uint32_t GetCapacity() const { return SectionKindCapacity(kind); }
};

class CStadiumStand {
public:
    CStadiumSection sections[kStandSections];
    uint32_t tier = 0;

    void Init(uint32_t newTier);
    void SetSection(uint32_t n, uint32_t kind) { sections[n].Set(kind, tier); }
    uint32_t CountSections() const;
    uint32_t GetSectionCapacity(uint32_t n) const { return sections[n].GetCapacity(); }
    void SetSectionOccupancy(uint32_t n, uint32_t percent) { sections[n].SetOccupancy(percent); }
    uint32_t CapacityOfCategory(uint32_t category) const;
    // Every section of the category shows the same occupancy.
    void SetCategoryOccupancy(uint32_t category, uint32_t percent);
};

// One of the four works slots of a ground.
struct CWorksSlot {
    float weeklyCost = 0;
    uint32_t weeksLeft = 0;
};

// Works under way, in the order the record keeps their flags.
enum : uint32_t { kUnderWaySeating, kUnderWayParking, kUnderWayExtras, kUnderWayFacilities };

// A human club's ground: stands, car parks, facilities, prices and works.
class CStadiumWorks {
public:
    uint8_t clubLevel = 0;
    uint32_t capacity = 0;
    uint32_t additionalCapacity = 0;
    uint8_t underSoilHeating = 0;
    uint8_t cateringOutletCount = 0;
    uint8_t expansionUnderWay = 0;
    CStadiumStand stands[kStands];
    CWorksSlot seatingWork;
    uint8_t seatsClosed = 0;
    uint32_t carParks[kCarParks] = {};
    CWorksSlot parkingWork;
    uint32_t floodlights = 0;
    uint32_t wheelchairAccess = 0;
    uint32_t changingRooms = 0;
    uint32_t scoreboard = 0;
    uint32_t stadiumAccess = 0;
    CWorksSlot facilitiesWork;
    uint32_t facilitiesKind = 0;
    uint32_t sickroom = 0;
    uint32_t clubShop = 0;
    uint32_t toilets = 0;
    CWorksSlot extrasWork;
    uint32_t extrasKind = 0;
    uint8_t pitchCountdown = 0;
    uint8_t pitchCycle = 50;
    CCateringTable catering;
    uint32_t seasonTicketShares[kSeatCategories] = {};
    uint32_t ticketPrices[kSeatCategories] = {};
    uint32_t seasonTicketPrices[kSeatCategories] = {};
    uint8_t underWay[4] = {};
    int32_t extrasOrder = kNoOrder;
    int32_t facilitiesOrder = kNoOrder;
    int32_t seatingOrder = kNoOrder;
    int32_t parkingOrder = kNoOrder;
    int32_t cateringOrder = kNoOrder;

    CStadiumWorks();

    void Init(uint32_t places, uint32_t additional, uint32_t level);
    void BuildStands(uint32_t places);
    void ProcessWeek(CTeam& team);

    uint32_t GetParkingSpaces() const;
    uint32_t GetPitchCondition() const;
    uint32_t GetClubShopLevel() const { return clubShop; }
    uint32_t GetCateringOutletCount() const { return cateringOutletCount; }
    uint32_t GetSeasonTicketShare(uint32_t category) const { return seasonTicketShares[category]; }
    void SetSeasonTicketShare(uint32_t category, uint32_t value) { seasonTicketShares[category] = value; }
    uint32_t CapacityOfKind(uint32_t tier, uint32_t category) const
    {
        return stands[tier].CapacityOfCategory(category);
    }
    uint32_t TotalCapacityOfKind(uint32_t category) const;
    uint32_t GetTicketPrice(uint32_t category) const { return ticketPrices[category]; }
    // The weekly costs of the stand, parking, equipment and service works; a
    // works slot that does not run costs 0.
    double GetWeeklyWorksCost() const
    {
        return double{seatingWork.weeklyCost} + double{parkingWork.weeklyCost} + double{facilitiesWork.weeklyCost} +
               double{extrasWork.weeklyCost};
    }
    bool HasSections(int32_t tier) const;
    // The works slots in ledger order: seating, parking, facilities, extras.
    const CWorksSlot& LedgerSlot(uint32_t line) const;

private:
    uint8_t StepSeating(CTeam& team);
    uint8_t StepParking(CTeam& team);
    uint8_t StepFacilities(CTeam& team);
    uint8_t StepExtras(CTeam& team);
    void StepPitch();
    void StepCatering(CTeam& team);
    void SellSeasonTickets(CTeam& team);
};

// A promoted club playing at its ground pays for the facilities that fall short.
void ChargeWorksFines(CTeam& team, uint32_t competition);
