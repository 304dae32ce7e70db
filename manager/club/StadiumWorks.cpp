/*
 * Runs a club's ground from week to week: building works, pitch wear, catering outlets and season
 * tickets. CTeam creates the works record from its stadium, and BookStadiumWorksWeek then charges
 * the running works before ProcessWeek moves them on. Seating, parking, facilities and extras each
 * have an order code, an under-way flag and a slot with weeks left and weekly cost. A step turns a
 * valid order into a running work, counts it down in later weeks, and applies the result and
 * clears the order at the end. Capacity is held both here and in the team's stadium, so a change
 * must reach both.
 */
#include "manager/club/StadiumWorks.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <new>

#include "manager/club/HumanClub.h"
#include "manager/club/HumanManager.h"
#include "manager/club/TeamSteps.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/Stadium.h"
#include "manager/database/Team.h"
#include "platform/Random.h"
#include "pxlkit/core/PxlException.h"

namespace {

// Indexed by section kind; 0 is an empty section. Each run of three is one category, ordered sides
// 2-3, sides 0-1, corners, as SectionKindFor numbers them.
constexpr uint32_t kSectionCapacities[13] = {0,     5000, 3000, 2000, 7000, 5000, 2500,
                                             10000, 7000, 3000, 15000, 10000, 5000};

// Rebuilding a section, by category and position (sides 0-1, sides 2-3,
// corners): cost in millions and weeks, both taken at 85 %.
struct CSectionWork {
    uint32_t millions;
    uint32_t weeks;
};
// The columns put sides 0-1 first, unlike the kinds in kSectionCapacities, so WorkColumn must be
// used for the index here.
constexpr CSectionWork kSectionWorks[kSeatCategories][3] = {
    {{1500, 35}, {1125, 30}, {525, 28}},
    {{2000, 40}, {1575, 35}, {800, 30}},
    {{2750, 45}, {2250, 40}, {1400, 35}},
    {{3500, 50}, {2925, 45}, {2000, 40}},
};
constexpr double kSectionWorkShare = 0.85;

constexpr CWorksTerms kFacilityTerms[6] = {
    {25000000, 4}, {30000000, 8}, {15000000, 3}, {20000000, 1}, {30000000, 6}, {30000000, 6}};
constexpr float kScoreboardLargeCost = 80000000;
constexpr CWorksTerms kExtraTerms[4] = {{15000000, 2}, {5000000, 1}, {1000000, 1}, {10000000, 1}};
// Indexed by the order's variant; it replaces the weeks of the club shop row, while the cost stays
// the same.
constexpr uint32_t kClubShopWeeks[4] = {1, 1, 5, 10};
constexpr CWorksTerms kParkingTerms = {500000000, 7};

// Stand layouts by band of places: tier, section, kind. A band may first
// take the sections of an earlier band (base, or -1).
struct CBandSection {
    uint8_t tier;
    uint8_t section;
    uint8_t kind;
};
struct CStandBand {
    uint32_t from;
    // An index into kStandBands itself: 8 is the 45000 row and 16 the 85000 row. Inserting or
    // removing a row before them means changing these numbers too.
    int8_t base;
    uint8_t count;
    CBandSection sections[10];
};
// clang-format off
constexpr CStandBand kStandBands[] = {
    {0, -1, 1, {{0, 2, 7}}},
    {10000, -1, 1, {{0, 2, 10}}},
    {15000, -1, 2, {{0, 2, 7}, {0, 3, 7}}},
    {20000, -1, 2, {{0, 2, 7}, {0, 3, 10}}},
    {25000, -1, 3, {{0, 2, 7}, {0, 3, 7}, {0, 0, 11}}},
    {30000, -1, 5, {{0, 2, 7}, {0, 3, 7}, {0, 0, 8}, {0, 1, 8}, {0, 4, 9}}},
    {35000, -1, 4, {{0, 2, 7}, {0, 3, 7}, {0, 0, 11}, {0, 1, 11}}},
    {40000, -1, 5, {{0, 2, 7}, {0, 3, 7}, {0, 0, 11}, {0, 1, 11}, {0, 4, 12}}},
    {45000, -1, 5, {{0, 2, 7}, {0, 3, 10}, {0, 0, 11}, {0, 1, 11}, {0, 4, 12}}},
    {50000, 8, 1, {{1, 2, 4}}},
    {55000, 8, 2, {{1, 0, 5}, {1, 1, 5}}},
    {60000, -1, 8, {{0, 2, 7}, {0, 3, 10}, {0, 0, 8}, {0, 1, 8}, {0, 4, 9}, {1, 2, 4}, {1, 3, 4}, {1, 0, 11}}},
    {65000, -1, 9, {{0, 2, 7}, {0, 3, 10}, {0, 0, 8}, {0, 1, 8}, {0, 4, 9}, {1, 3, 4}, {1, 2, 4}, {1, 0, 7},
                    {1, 1, 7}}},
    {70000, -1, 10, {{0, 2, 7}, {0, 3, 10}, {0, 0, 8}, {0, 1, 8}, {0, 4, 9}, {1, 2, 4}, {1, 3, 4}, {1, 0, 8},
                     {1, 1, 8}, {1, 4, 12}}},
    {75000, -1, 10, {{0, 2, 10}, {0, 3, 10}, {0, 0, 8}, {0, 1, 8}, {0, 4, 9}, {1, 2, 1}, {1, 3, 4}, {1, 0, 8},
                     {1, 1, 11}, {1, 4, 12}}},
    {80000, -1, 10, {{0, 2, 10}, {0, 3, 10}, {0, 0, 11}, {0, 1, 8}, {0, 4, 12}, {1, 2, 1}, {1, 3, 4}, {1, 0, 8},
                     {1, 1, 11}, {1, 4, 12}}},
    {85000, -1, 10, {{0, 2, 10}, {0, 3, 10}, {0, 0, 11}, {0, 1, 8}, {0, 4, 12}, {1, 2, 1}, {1, 3, 1}, {1, 0, 11},
                     {1, 1, 11}, {1, 4, 9}}},
    {90000, 16, 2, {{2, 1, 5}, {2, 0, 5}}},
    {95000, 16, 1, {{2, 2, 10}}},
};
// clang-format on

// The catering outlets a ground opens with, by total places: kind, site.
struct COutlet {
    uint8_t kind;
    uint8_t site;
};
struct COutletBand {
    // Inclusive, and the first fitting row wins, so rows must rise: 10000 places take the first
    // row, 10001 the second. The UINT32_MAX row catches the rest.
    uint32_t upTo;
    uint8_t count;
    COutlet outlets[9];
};
constexpr COutletBand kOutletBands[] = {
    {10000, 3, {{2, 1}, {2, 11}, {1, 10}}},
    {15000, 3, {{3, 1}, {2, 11}, {1, 10}}},
    {20000, 4, {{3, 1}, {2, 11}, {1, 10}, {1, 12}}},
    {25000, 6, {{3, 1}, {2, 12}, {2, 11}, {1, 10}, {1, 3}, {1, 4}}},
    {30000, 5, {{3, 1}, {3, 3}, {2, 11}, {1, 10}, {1, 12}}},
    {35000, 8, {{3, 1}, {3, 4}, {2, 10}, {2, 11}, {2, 3}, {1, 2}, {1, 5}, {1, 12}}},
    {UINT32_MAX, 9, {{3, 1}, {3, 6}, {3, 4}, {2, 10}, {2, 11}, {2, 3}, {1, 2}, {1, 16}, {1, 12}}},
};

// Position column of the section works table.
uint32_t WorkColumn(uint32_t sideOrCorner, uint32_t side)
{
    if (!sideOrCorner)
        return 2;
    return side >= 2 ? 1 : 0;
}

void ForEachSquadPlayer(CTeam& team, int happiness)
{
    for (int i = 0; i < team.squad.count; ++i)
        if (CPlayer* p = team.GetPlayer(i))
            p->AddHappiness(happiness);
}

// Counts a running work down; true on the week it ends.
bool CountDown(CWorksSlot& slot)
{
    // The zero test comes first so that the count cannot wrap; a slot already at 0 ends at once.
    return slot.weeksLeft == 0 || --slot.weeksLeft == 0;
}

void StartWork(CWorksSlot& slot, uint8_t& underWay, CWorksTerms terms)
{
    slot.weeksLeft = terms.weeks;
    // Spreads the price evenly: 25000000 over 4 weeks is 6250000 a week. The weeks must not be 0,
    // so steps reject unknown codes before they come here.
    slot.weeklyCost = terms.cost / static_cast<float>(terms.weeks);
    underWay = 1;
}

void EndWork(CWorksSlot& slot, uint8_t& underWay, int32_t& order)
{
    underWay = 0;
    slot.weeklyCost = 0;
    // Clears the order, so a caller that still needs its code must read it before this call.
    order = kNoOrder;
}

} // namespace

// ---- free helpers ----

CStandWork DecodeStandWork(int32_t code)
{
    CStandWork w{};
    // The code is tier * 25 + section * 5 + category. Code 38 is tier 1, section 2, category 3.
    w.tier = static_cast<uint32_t>(code / 25);
    const uint32_t p = static_cast<uint32_t>(code % 25 / 5);
    w.category = static_cast<uint32_t>(code % 5);
    w.section = p;
    w.sideOrCorner = p == kCornerSection ? 0 : 1;
    w.side = p == kCornerSection ? 0 : p;
    return w;
}

uint32_t SectionKindFor(uint32_t category, uint32_t sideOrCorner, uint32_t side)
{
    // Category 0 gives kinds 10 to 12 and category 3 gives 1 to 3. Code 38, a side 2 of category
    // 3, becomes 10 - 9 + 0 = 1. The category must stay below 4, or the unsigned result wraps.
    const uint32_t position = !sideOrCorner ? 2 : (side <= 1 ? 1 : 0);
    return 10 - 3 * category + position;
}

uint32_t SectionKindCapacity(uint32_t kind)
{
    return kind < 13 ? kSectionCapacities[kind] : 0;
}

float SectionWorkCost(uint32_t side, uint32_t sideOrCorner, uint32_t category)
{
    // The modulo only keeps the index inside the table; StepSeating has already refused categories
    // out of range.
    const CSectionWork& w = kSectionWorks[category % kSeatCategories][WorkColumn(sideOrCorner, side)];
    return static_cast<float>(w.millions * kSectionWorkShare * 1000000.0);
}

uint32_t SectionWorkWeeks(uint32_t side, uint32_t sideOrCorner, uint32_t category)
{
    const CSectionWork& w = kSectionWorks[category % kSeatCategories][WorkColumn(sideOrCorner, side)];
    // The fraction is cut off: 45 weeks at 85 % are 38.25, so code 38 takes 38 weeks.
    return static_cast<uint32_t>(w.weeks * kSectionWorkShare);
}

CWorksTerms WorksCostAndWeeks(uint32_t set, uint32_t kind, uint32_t variant)
{
    if (set == kWorksParking)
        return kParkingTerms;
    if (set == kWorksFacilities && kind < 6) {
        CWorksTerms t = kFacilityTerms[kind];
        // Variant 1 keeps the 20000000 of the table; another variant costs 80000000 in the same
        // single week.
        if (kind == 3 && variant != 1)
            t.cost = kScoreboardLargeCost;
        return t;
    }
    if (set == kWorksExtras && kind < 4) {
        CWorksTerms t = kExtraTerms[kind];
        if (kind == 1)
            t.weeks = kClubShopWeeks[variant % 4];
        return t;
    }
    // An unknown set or kind yields zero weeks, which must not reach StartWork's division.
    return {0, 0};
}

// ---- stands ----

void CStadiumStand::Init(uint32_t newTier)
{
    for (CStadiumSection& s : sections)
        s.Clear();
    tier = newTier;
}

uint32_t CStadiumStand::CountSections() const
{
    uint32_t n = 0;
    for (const CStadiumSection& s : sections)
        n += s.kind != 0;
    return n;
}

uint32_t CStadiumStand::CapacityOfCategory(uint32_t category) const
{
    // Kinds 1-3 Executive, 4-6 Expensive, 7-9 Normal, 10-12 Basic.
    uint32_t total = 0;
    for (const CStadiumSection& s : sections)
        if (s.kind != 0 && CategoryOfKind(s.kind) == category)
            total += s.GetCapacity();
    return total;
}

void CStadiumStand::SetCategoryOccupancy(uint32_t category, uint32_t percent)
{
    for (CStadiumSection& s : sections)
        if (s.kind != 0 && CategoryOfKind(s.kind) == category)
            s.SetOccupancy(percent);
}

// ---- the works record ----

CStadiumWorks::CStadiumWorks()
{
    for (uint32_t t = 0; t < kStands; ++t)
        stands[t].Init(t);
    catering.Reset();
}

// Sets the opening state of a ground. A lower level means a better club: up to 3 starts well
// equipped, 4 to 6 with the basics, above that with none of these facilities.
void CStadiumWorks::Init(uint32_t places, uint32_t additional, uint32_t level)
{
    capacity = places;
    additionalCapacity = additional;
    clubLevel = static_cast<uint8_t>(level);
    // Must come before the outlets are chosen, because BuildStands replaces both capacities and
    // the total below is read from the result.
    if (optStadiumWorks)
        BuildStands(capacity + additionalCapacity);
    for (uint32_t g = 0; g < kSeatCategories; ++g) {
        ticketPrices[g] = kTicketPriceBounds[g].low;
        seasonTicketPrices[g] = kSeasonTicketPriceBounds[g].low;
        seasonTicketShares[g] = 0;
    }
    underSoilHeating = 0;
    // The same cycle BookStadiumWorksWeek uses for a club without a groundsman.
    pitchCycle = 50;
    clubShop = 0;
    cateringOutletCount = 0;
    seatingWork = parkingWork = facilitiesWork = extrasWork = CWorksSlot{};
    seatsClosed = 0;
    for (uint8_t& f : underWay)
        f = 0;
    extrasOrder = facilitiesOrder = seatingOrder = parkingOrder = cateringOrder = kNoOrder;

    const uint32_t park = level <= 3 ? 1 : 0;
    for (uint32_t& c : carParks)
        c = park;
    if (level <= 3) {
        floodlights = 2;
        wheelchairAccess = 1;
        changingRooms = 1;
        scoreboard = 2;
        stadiumAccess = 1;
        sickroom = 1;
        toilets = 2;
        clubShop = 1;
        pitchCountdown = pitchCycle;
    } else {
        const uint32_t basic = level <= 6 ? 1 : 0;
        floodlights = scoreboard = toilets = basic;
        wheelchairAccess = changingRooms = stadiumAccess = sickroom = 0;
        // 25 of 50, which GetPitchCondition rates as 2 instead of the full 4.
        pitchCountdown = static_cast<uint8_t>(pitchCycle / 2);
    }

    const uint32_t total = capacity + additionalCapacity;
    for (const COutletBand& band : kOutletBands)
        if (total <= band.upTo) {
            // A site the ground is too small for refuses its outlet; the count stays.
            for (uint32_t i = 0; i < band.count; ++i)
                catering.BuildOutlet(band.outlets[i].kind, band.outlets[i].site, total, 0);
            cateringOutletCount = band.count;
            break;
        }
}

void CStadiumWorks::BuildStands(uint32_t places)
{
    for (uint32_t t = 0; t < kStands; ++t)
        stands[t].Init(t);
    const CStandBand* band = &kStandBands[0];
    // The rows rise by from, so the last one that fits is kept.
    for (const CStandBand& b : kStandBands)
        if (places >= b.from)
            band = &b;
    // The base row is laid first and the band's own sections after it, so the band wins where both
    // name the same section.
    for (const CStandBand* b : {band->base >= 0 ? &kStandBands[band->base] : nullptr, band})
        for (uint32_t i = 0; b && i < b->count; ++i) {
            const CBandSection& s = b->sections[i];
            stands[s.tier].SetSection(s.section, s.kind);
        }
    // Capacity now comes from the sections, not from the places asked for. 52000 selects the 50000
    // band: its base kinds hold 50000 by kSectionCapacities and the kind 4 section adds 7000,
    // which makes 57000.
    capacity = TotalCapacityOfKind(3) + TotalCapacityOfKind(2) + TotalCapacityOfKind(1) + TotalCapacityOfKind(0);
    additionalCapacity = 0;
}

uint32_t CStadiumWorks::GetParkingSpaces() const
{
    uint32_t levels = 0;
    for (uint32_t c : carParks)
        levels += c;
    return levels * kParkingSpacesPerLevel;
}

uint32_t CStadiumWorks::GetPitchCondition() const
{
    const uint32_t n = pitchCountdown;
    const uint32_t c = pitchCycle;
    // Also covers a cycle of 0. With a cycle of 50 the ratings are 4 from 50 up, 3 for 34 to 49, 2
    // for 17 to 33, 1 for 1 to 16 and 0 at 0.
    if (n >= c)
        return 4;
    if (n > 2 * c / 3)
        return 3;
    if (n > c / 3)
        return 2;
    return n != 0 ? 1 : 0;
}

uint32_t CStadiumWorks::TotalCapacityOfKind(uint32_t category) const
{
    uint32_t total = 0;
    for (const CStadiumStand& s : stands)
        total += s.CapacityOfCategory(category);
    return total;
}

bool CStadiumWorks::HasSections(int32_t tier) const
{
    // A negative tier asks about the whole ground.
    for (uint32_t t = 0; t < kStands; ++t)
        if ((tier < 0 || static_cast<uint32_t>(tier) == t) && stands[t].CountSections() != 0)
            return true;
    return false;
}

const CWorksSlot& CStadiumWorks::LedgerSlot(uint32_t line) const
{
    // The line number is also the index into groundImprovements and the offset of the final-week
    // message, so the order of cases must match both.
    switch (line) {
    case 0: return seatingWork;
    case 1: return parkingWork;
    case 2: return facilitiesWork;
    default: return extrasWork;
    }
}

void CStadiumWorks::ProcessWeek(CTeam& team)
{
    uint8_t s = StepSeating(team);
    // A running work scores 50, so four at once give 200 and still fit the byte.
    s = static_cast<uint8_t>(s + StepParking(team));
    s = static_cast<uint8_t>(s + StepFacilities(team));
    s = static_cast<uint8_t>(s + StepExtras(team));
    StepPitch();
    StepCatering(team);
    SellSeasonTickets(team);
    team.rating.AddSample(14, s);
}

// Orders mean different things in the two modes: one of three fixed expansions without
// optStadiumWorks, a DecodeStandWork code with it. An order only starts in the week it is seen;
// its first countdown comes a week later.
uint8_t CStadiumWorks::StepSeating(CTeam& team)
{
    uint8_t& flag = underWay[kUnderWaySeating];
    if (flag) {
        if (!CountDown(seatingWork))
            return 50;
        if (!optStadiumWorks) {
            const int32_t n = seatingOrder - kExpansionOrderBase;
            if (n >= 0 && n < 3) {
                capacity += kExpansions[n].places;
                team.ManagerRecordA(n + 1);
            }
            team.SetStadiumCapacity(capacity);
            team.ManagerRecordB(1);
        } else {
            // The order is decoded again at the end, so seatingOrder must not change while the
            // work runs.
            const CStandWork w = DecodeStandWork(seatingOrder);
            if (w.tier < kStands && w.category < kSeatCategories) {
                CStadiumSection& section = stands[w.tier].sections[w.section];
                if (section.kind != 0) {
                    // The old section's places come off before Set replaces it, since GetCapacity
                    // reads the present kind. Going from 15000 to 10000 places takes a ground of
                    // 50000 to 35000 and then to 45000.
                    capacity -= section.GetCapacity();
                    team.SetStadiumCapacity(capacity);
                }
                section.Set(SectionKindFor(w.category, w.sideOrCorner, w.side), stands[w.tier].tier);
                capacity += section.GetCapacity();
                team.SetStadiumCapacity(capacity);
                team.ManagerRecordA(2);
                team.ManagerRecordB(1);
            }
        }
        EndWork(seatingWork, flag, seatingOrder);
        return 50;
    }
    if (seatingOrder == kNoOrder) {
        if (optStadiumWorks) {
            uint32_t seated = 0;
            for (const CStadiumStand& st : stands)
                seated += st.CountSections();
            return static_cast<uint8_t>(seated / 15 * 50);
        }
        return static_cast<uint8_t>((capacity + additionalCapacity) / 150000 * 50);
    }
    if (!optStadiumWorks) {
        const int32_t n = seatingOrder - kExpansionOrderBase;
        if (n < 0 || n >= 3) {
            seatingOrder = kNoOrder; // not a code of the screens
            return 0;
        }
        expansionUnderWay = static_cast<uint8_t>(n);
        StartWork(seatingWork, flag, {static_cast<float>(kExpansions[n].cost), kExpansions[n].weeks});
    } else {
        const CStandWork w = DecodeStandWork(seatingOrder);
        // The sign needs its own test: code -5 decodes to tier 0 and category 0, and only its
        // section is out of range.
        if (seatingOrder < 0 || w.tier >= kStands || w.category >= kSeatCategories) {
            seatingOrder = kNoOrder;
            return 0;
        }
        StartWork(seatingWork, flag,
                  {SectionWorkCost(w.side, w.sideOrCorner, w.category),
                   SectionWorkWeeks(w.side, w.sideOrCorner, w.category)});
    }
    return 0;
}

uint8_t CStadiumWorks::StepParking(CTeam& team)
{
    uint8_t& flag = underWay[kUnderWayParking];
    // Four codes in a row belong to one car park. Worked out here, because EndWork clears the
    // order.
    const int32_t park = (parkingOrder - kParkingOrderBase) / 4;
    if (flag) {
        if (CountDown(parkingWork)) {
            if (park >= 0 && park < static_cast<int32_t>(kCarParks))
                ++carParks[park];
            EndWork(parkingWork, flag, parkingOrder);
            team.ManagerRecordA(-2);
            team.ManagerRecordB(4);
        }
        return 50;
    }
    if (parkingOrder != kNoOrder) {
        // Division rounds towards zero, so the three codes just below the base would also give
        // park 0; comparing the order itself keeps them out.
        if (parkingOrder < kParkingOrderBase || park >= static_cast<int32_t>(kCarParks))
            parkingOrder = kNoOrder;
        else
            StartWork(parkingWork, flag, WorksCostAndWeeks(kWorksParking, 1, 1));
    }
    return 0;
}

uint8_t CStadiumWorks::StepFacilities(CTeam& team)
{
    uint8_t& flag = underWay[kUnderWayFacilities];
    if (flag) {
        if (CountDown(facilitiesWork)) {
            EndWork(facilitiesWork, flag, facilitiesOrder);
            switch (facilitiesKind) {
            case 0: ++floodlights; team.ManagerRecordA(-1); team.ManagerRecordB(1); break;
            case 1: underSoilHeating = 1; team.ManagerRecordA(-1); ForEachSquadPlayer(team, 2); break;
            case 2: ++changingRooms; team.ManagerRecordA(-1); ForEachSquadPlayer(team, 4); break;
            case 3: ++scoreboard; team.ManagerRecordA(-1); team.ManagerRecordB(1); break;
            case 4: ++stadiumAccess; team.ManagerRecordA(-1); team.ManagerRecordB(2); break;
            case 5: ++wheelchairAccess; team.ManagerRecordA(3); team.ManagerRecordB(3); break;
            default: break;
            }
        }
        return 50;
    }
    if (facilitiesOrder == kNoOrder) {
        const uint32_t levels =
            (underSoilHeating ? 1 : 0) + stadiumAccess + scoreboard + changingRooms + wheelchairAccess + floodlights;
        return static_cast<uint8_t>(levels / 9 * 50);
    }
    const int32_t code = facilitiesOrder - kFacilitiesOrderBase;
    // The sign is tested apart because -1 / 4 is 0 and would pass as kind 0.
    if (code < 0 || code / 4 >= 6) {
        facilitiesOrder = kNoOrder;
        return 0;
    }
    // Kept in a field because the kind is needed after EndWork has cleared the order. Code 13 is
    // kind 3, variant 1; code 14 is the same kind with variant 2 and the larger price.
    facilitiesKind = static_cast<uint32_t>(code / 4);
    StartWork(facilitiesWork, flag, WorksCostAndWeeks(kWorksFacilities, facilitiesKind, code % 4));
    return 0;
}

uint8_t CStadiumWorks::StepExtras(CTeam& team)
{
    uint8_t& flag = underWay[kUnderWayExtras];
    if (flag) {
        if (CountDown(extrasWork)) {
            EndWork(extrasWork, flag, extrasOrder);
            switch (extrasKind) {
            case 0: ++sickroom; team.ManagerRecordA(-1); ForEachSquadPlayer(team, 4); break;
            case 1: ++clubShop; team.ManagerRecordA(5); team.ManagerRecordB(2); break;
            case 3: ++toilets; team.ManagerRecordA(-1); team.ManagerRecordB(3); break;
            default: break; // catering: the outlet opens on its own count
            }
        }
        return 50;
    }
    if (extrasOrder == kNoOrder)
        return static_cast<uint8_t>((sickroom + clubShop + toilets) / 8 * 50);
    const int32_t code = extrasOrder - kExtrasOrderBase;
    if (code < 0 || code / 4 >= 4) {
        extrasOrder = kNoOrder;
        return 0;
    }
    // Code 6 gives kind 1, variant 2: a club shop work of 5 weeks at 1000000 each.
    extrasKind = static_cast<uint32_t>(code / 4);
    StartWork(extrasWork, flag, WorksCostAndWeeks(kWorksExtras, extrasKind, code % 4));
    return 0;
}

void CStadiumWorks::StepPitch()
{
    // A cycle of 255 pins the countdown at 254, so it never reaches 0 and no upkeep falls due.
    // Otherwise 0 lasts until the next step, which lets BookStadiumWorksWeek see it once.
    if (pitchCycle == 255)
        pitchCountdown = 254;
    else if (pitchCountdown == 0)
        pitchCountdown = pitchCycle;
    else
        --pitchCountdown;
}

void CStadiumWorks::StepCatering(CTeam& team)
{
    // The order is the index of a site, and a value outside the array means there is nothing to
    // open.
    if (cateringOrder < 0 || cateringOrder >= static_cast<int32_t>(std::size(catering.sites)))
        return;
    CCateringSite& site = catering.sites[cateringOrder];
    if (site.ready)
        return;
    // With 2 weeks left, this step leaves 1 and returns; the next one reaches 0 and opens the
    // outlet. A site at 0 opens at once.
    if (site.weeksLeft != 0 && --site.weeksLeft != 0)
        return;
    site.ready = 1;
    ++cateringOutletCount;
    cateringOrder = kNoOrder;
    team.ManagerRecordA(3);
    team.ManagerRecordB(2);
}

void CStadiumWorks::SellSeasonTickets(CTeam& team)
{
    CCompetition* league = gRegistry ? gRegistry->Find(team.leagueId) : nullptr;
    if (!league)
        return;
    const int played = league->GetPlayed(static_cast<uint16_t>(team.id));
    // Season tickets are sold only while the team has played one to three league matches.
    if (played < 1 || played > 3)
        return;
    // Taken from bits 16 to 23 of the newest listD entry, or 10 when there is none. Each point
    // more lowers the share by 3.
    const int q = team.listD.count == 0 ? 10 : static_cast<int>((team.listD.items[team.listD.count - 1] >> 16) & 0xFF);
    int shares[kSeatCategories];
    for (uint32_t g = 0; g < kSeatCategories; ++g) {
        const CPriceBounds& b = kSeasonTicketPriceBounds[g];
        // Runs from 0 at the low bound to 40 at the high one. The casts to int let a price under
        // the low bound give a negative share instead of wrapping.
        const int priceShare = (static_cast<int>(seasonTicketPrices[g]) - static_cast<int>(b.low)) * 40 /
                               static_cast<int>(b.high - b.low);
        // With q at 10 and the lowest price the sum is 40 to 59, so 13 to 19 percent are added
        // this week; at the highest price it is 0 to 19. With q at 20 and the highest price it is
        // negative and the share falls.
        shares[g] = (plat::Rand() % 20 - 10) - priceShare + (40 - 3 * q) + 40;
    }
    for (uint32_t g = 0; g < kSeatCategories; ++g) {
        const uint32_t seats = TotalCapacityOfKind(g);
        if (seats == 0)
            continue;
        const int t = shares[g] / 3;
        int64_t amount = 0;
        if (t < 0) {
            // A falling share never goes below none, and nothing is refunded:
            // the week still books (and counts) the category, at 0.
            const uint32_t fall = static_cast<uint32_t>(-t);
            seasonTicketShares[g] = seasonTicketShares[g] > fall ? seasonTicketShares[g] - fall : 0;
        } else {
            // No more than every seat: a price below the bounds would pass them.
            seasonTicketShares[g] = std::min<uint32_t>(seasonTicketShares[g] + static_cast<uint32_t>(t), 100);
            // Widened to 64 bits before multiplying. 10000 seats at 500 with t at 15 bring 750000.
            amount = int64_t(seats) * seasonTicketPrices[g] * t / 100;
        }
        team.BookTickets(league->id, static_cast<float>(amount));
    }
}

// ---- the team's side ----

void CTeam::SetStadiumCapacity(uint32_t places)
{
    // Writes only the stadium's copy; the works record keeps its own capacity, which the caller
    // must update.
    if (stadium)
        stadium->capacity = places;
}

void CTeam::FreeStadiumWorks()
{
    if (!stadiumWorks)
        return;
    // The stadium table may already be gone; only a stadium still in it is unlinked.
    const CLista<CStadium>& table = gStadiumTable.stadia;
    // The range test comes before the pointer is followed, and the last test leaves a stadium
    // alone that is linked to another record.
    if (stadium && stadium >= table.items && stadium < table.items + table.count && stadium->works == stadiumWorks)
        stadium->works = nullptr;
    delete stadiumWorks;
    // Makes a second call harmless and lets AttachStadiumWorks build a new record.
    stadiumWorks = nullptr;
}

bool StadiumWorksUnderWay(const CStadiumWorks& works)
{
    // Answers from seatsClosed alone; the underWay flags are not consulted.
    return works.seatsClosed != 0;
}

void CTeam::AttachStadiumWorks()
{
    if (!stadiumWorks) {
        stadiumWorks = new (std::nothrow) CStadiumWorks;
        // The nothrow new returns null on failure, which is turned into the library's own
        // exception here.
        if (!stadiumWorks)
            throw CPxlException("", kPxlErrorOutOfMemory);
        stadiumWorks->Init(stadium ? stadium->capacity : 0, stadium ? stadium->extraCapacity : 0, clubLevel);
        if (stadium)
            stadium->works = stadiumWorks;
    }
    // Runs on every call, so attaching an existing record also moves it on by a week, without
    // booking any costs.
    stadiumWorks->ProcessWeek(*this);
}

void CTeam::BookStadiumWorksWeek()
{
    CStadiumWorks* works = stadiumWorks;
    if (!humanClub || !works)
        return;
    // Charging comes before ProcessWeek. A 4-week work started in one week is charged in the next
    // four, at 4, 3, 2 and 1 weeks left, which adds up to its full price. The message goes out
    // with the last payment.
    for (uint32_t line = 0; line < kImprovementLines; ++line) {
        const CWorksSlot& slot = works->LedgerSlot(line);
        if (slot.weeksLeft == 0)
            continue;
        humanClub->Week().groundImprovements[line] = slot.weeklyCost;
        AddCash(-double(slot.weeklyCost));
        if (slot.weeksLeft == 1)
            PostMessage(CManagerMessage(1007 + line));
    }
    if (works->pitchCountdown == 0) {
        // The running facilities work was charged above; the upkeep week only
        // shows it on its line again.
        humanClub->Week().groundImprovements[kImproveFacilities] =
            works->facilitiesWork.weeksLeft ? works->facilitiesWork.weeklyCost : 0;
        PostMessage(CManagerMessage(1006));
    }
    const CEmployee* groundsman = humanClub->staff[kJobGroundsman];
    const uint32_t cycle = groundsman ? std::min<uint32_t>(groundsman->GetEffect(), 255) : 50;
    if (cycle != works->pitchCycle) {
        const uint32_t old = works->pitchCycle;
        // Rescales the wear to the new cycle: 20 of 50 becomes 40 of 100. An old cycle of 0 starts
        // afresh and avoids dividing by zero.
        works->pitchCountdown =
            static_cast<uint8_t>(old == 0 ? cycle : std::min<uint32_t>(works->pitchCountdown * cycle / old, 255));
        works->pitchCycle = static_cast<uint8_t>(cycle);
    }
    works->ProcessWeek(*this);
    // Without a groundsman the cycle is 50, so the message comes when the step above has brought
    // the countdown to 25.
    if (!optAssistMarket && !groundsman && works->pitchCountdown == cycle / 2)
        PostMessage(CManagerMessage(1086));
}

void ChargeWorksFines(CTeam& team, uint32_t competition)
{
    const CMatchRecord* match = gCurrentMatch;
    const CStadiumWorks* works = team.stadiumWorks;
    // Fines apply only at the team's own ground and only when its previous league id is higher
    // than the present one.
    if (!works || !match || match->venue != team.id || team.previousLeagueId <= team.leagueId)
        return;
    // Zeroed first, so a facility not filled in below is passed on as level 0.
    uint32_t levels[kFineFacilities] = {};
    levels[kFacilityFloodlights] = works->floodlights;
    levels[kFacilityChangingRooms] = works->changingRooms;
    levels[kFacilityAccess] = works->stadiumAccess;
    levels[kFacilityScoreboard] = works->scoreboard;
    levels[kFacilitySickroom] = works->sickroom;
    ChargePromotionFines(team, competition, levels);
}
