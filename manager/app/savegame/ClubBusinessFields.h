/*
 * Each template walks one part of a club's business field by field, and the IO type passed in
 * decides whether a field is written or read. The order of the calls is therefore the stored
 * layout: moving, adding or dropping one shifts everything after it for data already written.
 * Pointers and lists are led by a kind, a presence flag or a count, and in the reading direction
 * the objects are made before their fields are filled. Values with a limited set of meanings go
 * through Range, the rest through plain calls.
 */
#pragma once
#include <cstdint>
#include <string>

#include "manager/club/HumanClub.h"
#include "manager/club/StadiumWorks.h"
#include "pxlkit/core/NewOrThrow.h"

// The fields of a human club's business (its searches, sponsor boards,
// merchandise, catering and ground), each listed once over the direction:
// the club section of a saved game and the turn list both read them.
namespace clubsave {

// ---- scouting ----

enum : uint8_t { kNoSearch, kScoutKind, kYouthKind };

// When reading, the slot should be null on entry: a stored kind of none returns without touching
// it, and any other kind overwrites the pointer without freeing what it held.
template <class IO>
void Search(IO& io, CPlayerSearch*& search)
{
    // A null search fails both casts and so becomes kind 0; a scout search is 1 and a youth search
    // 2. These numbers are stored, so a new kind belongs at the end of the enum. When reading, the
    // value worked out here is replaced by the next call.
    uint8_t kind = dynamic_cast<CScoutSearch*>(search)   ? kScoutKind
                   : dynamic_cast<CYouthSearch*>(search) ? kYouthKind
                                                         : kNoSearch;
    io.V(kind);
    if (kind == kNoSearch)
        return;
    if constexpr (IO::kReading) {
        // The object must exist before the shared fields below are reached through the pointer, so
        // an unknown kind has to end the read here.
        if (kind == kScoutKind)
            search = NewOrThrow<CScoutSearch>();
        else if (kind == kYouthKind)
            search = NewOrThrow<CYouthSearch>();
        else
            io.Fail("a search of unknown kind " + std::to_string(kind));
    }
    io.All(search->teamId, search->staffLevel, search->weeksLeft);
    io.List(search->found, 2, [&](uint16_t& id) { io.V(id); });
    if (auto* scout = dynamic_cast<CScoutSearch*>(search)) {
        io.All(scout->ageBand, scout->qualityBand, scout->positionGroup, scout->priceBand, scout->position, scout->foot,
               scout->includeFinalYear, scout->includeEu, scout->includeNonEu, scout->includeFreeTransfers);
        io.List(scout->leagueMarks.entries, 5, [&](CLeagueMark& m) { io.All(m.competitionId, m.mark); });
    } else {
        // The static cast holds because only the two kinds get this far, and the scout has just
        // been ruled out.
        io.Array(static_cast<CYouthSearch*>(search)->capabilities);
    }
}

template <class IO>
void Boards(IO& io, CSponsorBoards*& boards)
{
    if (!io.Has(boards != nullptr))
        return;
    if constexpr (IO::kReading)
        boards = NewOrThrow<CSponsorBoards>();
    io.All(boards->maxDuration, boards->leagueHomeMatches);
    // Writing gives the list's own count, reading the stored one; 26 is the fewest bytes a deal
    // takes.
    const uint32_t n = io.Count(static_cast<uint32_t>(boards->deals.count), 26);
    for (uint32_t i = 0; i < n; ++i) {
        if constexpr (IO::kReading) {
            // Owned by the list from the start, so a throw frees it.
            boards->deals.Add(nullptr);
            boards->deals.items[i] = NewOrThrow<CSponsorBoardDeal>();
        }
        CSponsorBoardDeal& d = *boards->deals.items[i];
        io.All(d.duration, d.matchesLeft, d.totalAmount);
        io.Range(d.side, 0, kBoardSides - 1, "sponsor board side");
        io.All(d.boards, d.amountPerMatch, d.accepted, d.slot);
    }
}

template <class IO>
void SeasonRecords(IO& io, CLista<CSalesSeasonRecord>& list)
{
    // 16 is the fewest bytes one record takes, so a count of 10 stands for at least 160 bytes. It
    // has to follow the fields listed here.
    io.List(list, 16, [&](CSalesSeasonRecord& r) { io.All(r.units, r.unitsSold, r.cost, r.income); });
}

template <class IO>
void Merchandise(IO& io, CMerchandise& m)
{
    // No count is stored for the lines, so both directions must agree on how many there are.
    for (CMerchandiseLine& l : m.lines) {
        io.All(l.stock, l.price, l.order);
        io.Array(l.unitsSold);
        io.Array(l.prices);
        io.All(l.productionCosts, l.unitsProduced);
        SeasonRecords(io, l.seasonRecords);
    }
}

template <class IO>
void Catering(IO& io, CCatering& c)
{
    for (CCateringProduct& p : c.entries) {
        io.Chars(p.name);
        io.Chars(p.smallPicture);
        io.Chars(p.largePicture);
        io.All(p.pictureRect.left, p.pictureRect.top, p.pictureRect.right, p.pictureRect.bottom);
        io.All(p.shelfLife, p.demandWeight, p.baseCost, p.surcharge, p.price, p.referencePrice, p.orderQuantity,
               p.autoOrderFactor, p.flags);
        io.List(p.batches, 20, [&](CCateringBatch& b) {
            io.All(b.unitCost, b.expiryWeek, b.orderWeek, b.unitsOrdered, b.unitsLeft);
        });
        io.List(p.sales, 16, [&](CCateringSale& s) { io.All(s.price, s.units, s.week, s.cost); });
        SeasonRecords(io, p.seasonRecords);
    }
    // These two belong to the catering as a whole and follow the last product.
    io.Array(c.serviceLevel);
    io.V(c.lastSalesWeek);
}

// ---- stadium works ----

template <class IO>
void Works(IO& io, CStadiumWorks& w)
{
    io.V(w.clubLevel);
    io.Range(w.capacity, 0, kMostGroundPlaces, "a ground's capacity");
    io.Range(w.additionalCapacity, 0, kMostGroundPlaces, "a ground's capacity");
    io.All(w.underSoilHeating, w.cateringOutletCount, w.expansionUnderWay);
    // Stands and sections are stored without counts, and a stand's own tier comes after its
    // sections.
    for (CStadiumStand& stand : w.stands) {
        for (CStadiumSection& s : stand.sections) {
            // The capacity tables are looked up by kind.
            io.Range(s.kind, 0, 12, "seat section kind");
            io.All(s.occupancy, s.tier);
        }
        io.V(stand.tier);
    }
    io.All(w.seatingWork.weeklyCost, w.seatingWork.weeksLeft, w.seatsClosed);
    io.Array(w.carParks);
    io.All(w.parkingWork.weeklyCost, w.parkingWork.weeksLeft);
    io.All(w.floodlights, w.wheelchairAccess, w.changingRooms, w.scoreboard, w.stadiumAccess);
    io.All(w.facilitiesWork.weeklyCost, w.facilitiesWork.weeksLeft);
    io.All(w.facilitiesKind, w.sickroom, w.clubShop, w.toilets);
    io.All(w.extrasWork.weeklyCost, w.extrasWork.weeksLeft, w.extrasKind, w.pitchCountdown, w.pitchCycle);
    for (CCateringSite& s : w.catering.sites) {
        io.All(s.ready, s.weeksLeft);
        // The bounds rely on the first and last enumerators; an outlet kind numbered outside them
        // would be refused.
        io.Range(s.kind, kOutletNone, kOutletRestaurant, "catering outlet kind");
        io.All(s.customers, s.buildCost);
    }
    io.Array(w.seasonTicketShares);
    io.Array(w.ticketPrices);
    io.Array(w.seasonTicketPrices);
    io.Array(w.underWay);
    io.All(w.extrasOrder, w.facilitiesOrder, w.seatingOrder, w.parkingOrder, w.cateringOrder);
}

} // namespace clubsave
