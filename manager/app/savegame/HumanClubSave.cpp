// The clubs' own parts of a saved game: each human club with all it owns, the
// stadium works and the correspondence threads, attached to the fresh teams.
#include <memory>
#include <string>

#include "manager/app/savegame/ClubSave.h"
#include "manager/app/savegame/ClubSaveParts.h"
#include "manager/app/savegame/DatabaseSave.h"
#include "manager/club/Correspondence.h"
#include "manager/club/HumanClub.h"
#include "manager/club/StadiumWorks.h"
#include "pxlkit/core/NewOrThrow.h"

using namespace clubsave;

namespace {

enum : uint8_t { kHasHumanClub = 1, kHasStadiumWorks = 2, kHasCorrespondence = 4, kKnownParts = 7 };
constexpr uint8_t kNoJob = 255;

// ---- messages and staff ----

void WriteInboxes(CSaveWriter& out, const CInboxSet& set)
{
    for (const CInbox& inbox : set.inboxes)
        WriteList(out, inbox.messages, [&](const CManagerMessage& m) { WriteMessage(out, m); });
}

void ReadInboxes(CSaveReader& in, CInboxSet& set)
{
    for (CInbox& inbox : set.inboxes)
        ReadList(in, inbox.messages, 26, [&](CManagerMessage& m) { ReadMessage(in, m); });
}

void WriteEmployee(CSaveWriter& out, const CEmployee* e)
{
    out.Bool(e != nullptr);
    if (e)
        WriteEmployeeFields(out, *e);
}

CEmployee* ReadEmployee(CSaveReader& in)
{
    if (!in.Bool())
        return nullptr;
    auto e = std::make_unique<CEmployee>();
    ReadEmployeeFields(in, *e);
    return e.release();
}

// ---- finances ----

void WriteWeek(CSaveWriter& out, const CFinanceWeek& w)
{
    out.F64(w.balance);
    for (uint32_t i = 0; i < kLoanSlots; ++i) {
        out.F32(w.loanPrincipal[i]);
        out.F32(w.loanRepayments[i]);
        out.F32(w.loanInterest[i]);
        out.F32(w.loansReceived[i]);
    }
    for (float f : {w.transferFeesPaid, w.compensation, w.transferFeesReceived, w.playerSalaries, w.salaryRefunds,
                    w.playerBonuses, w.incentive, w.insurancePremiums, w.medicalExpenses, w.group2Payouts,
                    w.group3Payouts, w.insurancePayouts, w.staffSalaries})
        out.F32(f);
    for (float f : w.groundImprovements)
        out.F32(f);
    for (float f : {w.fines, w.scoutExpenses, w.stadiumRunningCosts, w.tax, w.merchandiseCosts, w.merchandisingIncome,
                    w.cateringExpenses, w.nationalization, w.cateringIncome, w.transferBudget})
        out.F32(f);
    out.U32(w.homeSpectators);
    for (uint16_t v : {w.lastPlayerBought, w.lastPlayerReleased, w.lastPlayerSold, w.incentiveHome, w.incentiveAway,
                       w.fineKinds, w.lastInsuredPlayer})
        out.U16(v);
    out.Bytes(w.loanWeeks, sizeof w.loanWeeks);
    out.Bytes(w.counters, sizeof w.counters);
    out.Date(w.date);
    WriteList(out, w.competitions, [&](const CCompetitionIncome& c) {
        out.U32(c.competitionId);
        out.F32(c.tickets);
        out.F32(c.sponsorship);
        out.F32(c.television);
        out.U16(c.homeTeamId);
        out.U16(c.awayTeamId);
        out.U8(c.homeMatches);
    });
}

void ReadWeek(CSaveReader& in, CFinanceWeek& w)
{
    w.balance = in.F64();
    for (uint32_t i = 0; i < kLoanSlots; ++i) {
        w.loanPrincipal[i] = in.F32();
        w.loanRepayments[i] = in.F32();
        w.loanInterest[i] = in.F32();
        w.loansReceived[i] = in.F32();
    }
    for (float* f : {&w.transferFeesPaid, &w.compensation, &w.transferFeesReceived, &w.playerSalaries,
                     &w.salaryRefunds, &w.playerBonuses, &w.incentive, &w.insurancePremiums, &w.medicalExpenses,
                     &w.group2Payouts, &w.group3Payouts, &w.insurancePayouts, &w.staffSalaries})
        *f = in.F32();
    for (float& f : w.groundImprovements)
        f = in.F32();
    for (float* f : {&w.fines, &w.scoutExpenses, &w.stadiumRunningCosts, &w.tax, &w.merchandiseCosts,
                     &w.merchandisingIncome, &w.cateringExpenses, &w.nationalization, &w.cateringIncome,
                     &w.transferBudget})
        *f = in.F32();
    w.homeSpectators = in.U32();
    for (uint16_t* v : {&w.lastPlayerBought, &w.lastPlayerReleased, &w.lastPlayerSold, &w.incentiveHome,
                        &w.incentiveAway, &w.fineKinds, &w.lastInsuredPlayer})
        *v = in.U16();
    in.Bytes(w.loanWeeks, sizeof w.loanWeeks);
    in.Bytes(w.counters, sizeof w.counters);
    w.date = in.Date();
    ReadList(in, w.competitions, 21, [&](CCompetitionIncome& c) {
        c.competitionId = in.U32();
        c.tickets = in.F32();
        c.sponsorship = in.F32();
        c.television = in.F32();
        c.homeTeamId = in.U16();
        c.awayTeamId = in.U16();
        c.homeMatches = in.U8();
    });
}

// ---- television ----

void WriteTv(CSaveWriter& out, const CTvDeal& d)
{
    for (uint32_t v : {d.rights, d.playOffBonus, d.cupFirstMatchBonus, d.cupMatchBonus, d.cupRise, d.europeanBonus,
                       d.topFiveBonus})
        out.U32(v);
    out.U8(d.topFiveCondition);
    out.U8(d.length);
    out.U8(d.yearsLeft);
    out.U8(d.channel);
}

void ReadTv(CSaveReader& in, CTvDeal& d)
{
    for (uint32_t* v : {&d.rights, &d.playOffBonus, &d.cupFirstMatchBonus, &d.cupMatchBonus, &d.cupRise,
                        &d.europeanBonus, &d.topFiveBonus})
        *v = in.U32();
    d.topFiveCondition = in.U8();
    d.length = in.U8();
    d.yearsLeft = in.U8();
    d.channel = in.U8();
}

// ---- scouting ----

enum : uint8_t { kNoSearch, kScoutKind, kYouthKind };

void WriteSearch(CSaveWriter& out, const CPlayerSearch* search)
{
    const auto* scout = dynamic_cast<const CScoutSearch*>(search);
    const auto* youth = dynamic_cast<const CYouthSearch*>(search);
    out.U8(scout ? kScoutKind : youth ? kYouthKind : kNoSearch);
    if (!scout && !youth)
        return;
    out.U16(search->teamId);
    out.U8(search->staffLevel);
    out.U8(search->weeksLeft);
    WriteList(out, search->found, [&](uint16_t id) { out.U16(id); });
    if (scout) {
        for (uint8_t v : {scout->ageBand, scout->qualityBand, scout->positionGroup, scout->priceBand, scout->position,
                          scout->foot, scout->includeFinalYear, scout->includeEu, scout->includeNonEu,
                          scout->includeFreeTransfers})
            out.U8(v);
        WriteList(out, scout->leagueMarks.entries, [&](const CLeagueMark& m) {
            out.U32(m.competitionId);
            out.U8(m.mark);
        });
    } else {
        out.Bytes(youth->capabilities, sizeof youth->capabilities);
    }
}

void ReadSearch(CSaveReader& in, CPlayerSearch*& slot)
{
    const uint8_t kind = in.U8();
    if (kind == kNoSearch)
        return;
    if (kind != kScoutKind && kind != kYouthKind)
        in.Fail("a search of unknown kind " + std::to_string(kind));
    CScoutSearch* scout = nullptr;
    CYouthSearch* youth = nullptr;
    if (kind == kScoutKind)
        slot = scout = NewOrThrow<CScoutSearch>();
    else
        slot = youth = NewOrThrow<CYouthSearch>();
    slot->teamId = in.U16();
    slot->staffLevel = in.U8();
    slot->weeksLeft = in.U8();
    ReadList(in, slot->found, 2, [&](uint16_t& id) { id = in.U16(); });
    if (scout) {
        for (uint8_t* v : {&scout->ageBand, &scout->qualityBand, &scout->positionGroup, &scout->priceBand,
                           &scout->position, &scout->foot, &scout->includeFinalYear, &scout->includeEu,
                           &scout->includeNonEu, &scout->includeFreeTransfers})
            *v = in.U8();
        ReadList(in, scout->leagueMarks.entries, 5, [&](CLeagueMark& m) {
            m.competitionId = in.U32();
            m.mark = in.U8();
        });
    } else {
        in.Bytes(youth->capabilities, sizeof youth->capabilities);
    }
}

void WriteScoutEntry(CSaveWriter& out, const CScoutEntry& e)
{
    out.U32(e.playerId);
    WriteMessage(out, e.notice);
    for (uint8_t v : {e.countdown, e.stage, e.kind, e.listedNotice, e.injuredNotice, e.contentNotice, e.spare[0],
                      e.spare[1]})
        out.U8(v);
}

void ReadScoutEntry(CSaveReader& in, CScoutEntry& e)
{
    e.playerId = in.U32();
    ReadMessage(in, e.notice);
    for (uint8_t* v : {&e.countdown, &e.stage, &e.kind, &e.listedNotice, &e.injuredNotice, &e.contentNotice,
                       &e.spare[0], &e.spare[1]})
        *v = in.U8();
}

// ---- sponsor boards and training ----

void WriteBoards(CSaveWriter& out, const CSponsorBoards* boards)
{
    out.Bool(boards != nullptr);
    if (!boards)
        return;
    out.U32(boards->maxDuration);
    out.U32(boards->leagueHomeMatches);
    WriteList(out, boards->deals, [&](const CSponsorBoardDeal* d) {
        for (uint32_t v : {d->duration, d->matchesLeft, d->totalAmount, d->side, d->boards, d->amountPerMatch})
            out.U32(v);
        out.U8(d->accepted);
        out.U8(d->slot);
    });
}

void ReadBoards(CSaveReader& in, CSponsorBoards*& slot)
{
    if (!in.Bool())
        return;
    slot = NewOrThrow<CSponsorBoards>();
    slot->maxDuration = in.U32();
    slot->leagueHomeMatches = in.U32();
    const uint32_t n = in.Count(26, 0x7FFFFFF);
    for (uint32_t i = 0; i < n; ++i) {
        // Owned by the list from the start, so a throw frees it.
        slot->deals.Add(nullptr);
        CSponsorBoardDeal* d = slot->deals.items[i] = NewOrThrow<CSponsorBoardDeal>();
        for (uint32_t* v : {&d->duration, &d->matchesLeft, &d->totalAmount, &d->side, &d->boards, &d->amountPerMatch})
            *v = in.U32();
        if (d->side >= kBoardSides)
            in.Fail("a sponsor deal on side " + std::to_string(d->side));
        d->accepted = in.U8();
        d->slot = in.U8();
    }
}

void WritePlan(CSaveWriter& out, const CHumanClub& club)
{
    const CTrainingPlan* plan = club.trainingPlan;
    out.Bool(plan != nullptr);
    if (!plan)
        return;
    out.U32(plan->teamId);
    // A coach is one of the club's staff: his post stands for him.
    for (const CEmployee* coach : plan->coaches) {
        uint8_t job = kNoJob;
        for (uint32_t j = 0; j < kJobKinds && coach; ++j)
            if (club.staff[j] == coach)
                job = static_cast<uint8_t>(j);
        out.U8(job);
    }
    for (const auto& group : plan->sessions)
        for (const CLista<CTrainingEntry>& slot : group)
            WriteList(out, slot, [&](const CTrainingEntry& e) {
                out.U32(e.playerId);
                out.U8(e.exercise);
            });
    WriteList(out, plan->efforts, [&](const CTrainingEffort& e) {
        out.U32(e.playerId);
        for (uint32_t c : e.counters)
            out.U32(c);
    });
}

void ReadPlan(CSaveReader& in, CTeam& team, CHumanClub& club)
{
    if (!in.Bool())
        return;
    club.trainingPlan = NewOrThrow<CTrainingPlan>(team);
    CTrainingPlan& plan = *club.trainingPlan;
    plan.teamId = in.U32();
    for (CEmployee*& coach : plan.coaches) {
        const uint8_t job = in.U8();
        if (job != kNoJob && (job >= kJobKinds || !club.staff[job]))
            in.Fail("a training coach who is not on the staff");
        coach = job == kNoJob ? nullptr : club.staff[job];
    }
    for (auto& group : plan.sessions)
        for (CLista<CTrainingEntry>& slot : group)
            ReadList(in, slot, 5, [&](CTrainingEntry& e) {
                e.playerId = in.U32();
                e.exercise = in.U8();
            });
    ReadList(in, plan.efforts, 4 + 4 * kTrainingCounters, [&](CTrainingEffort& e) {
        e.playerId = in.U32();
        for (uint32_t& c : e.counters)
            c = in.U32();
    });
}

// ---- merchandise and catering ----

void WriteSeasonRecords(CSaveWriter& out, const CLista<CSalesSeasonRecord>& list)
{
    WriteList(out, list, [&](const CSalesSeasonRecord& r) {
        out.U32(r.units);
        out.U32(r.unitsSold);
        out.U32(r.cost);
        out.U32(r.income);
    });
}

void ReadSeasonRecords(CSaveReader& in, CLista<CSalesSeasonRecord>& list)
{
    ReadList(in, list, 16, [&](CSalesSeasonRecord& r) {
        r.units = in.U32();
        r.unitsSold = in.U32();
        r.cost = in.U32();
        r.income = in.U32();
    });
}

void WriteMerchandise(CSaveWriter& out, const CMerchandise& m)
{
    for (const CMerchandiseLine& l : m.lines) {
        out.U32(l.stock);
        out.U32(l.price);
        out.U32(l.order);
        for (uint32_t w = 0; w < kWeeksPerSeason; ++w) {
            out.U32(l.unitsSold[w]);
            out.U32(l.prices[w]);
        }
        out.U32(l.productionCosts);
        out.U32(l.unitsProduced);
        WriteSeasonRecords(out, l.seasonRecords);
    }
}

void ReadMerchandise(CSaveReader& in, CMerchandise& m)
{
    for (CMerchandiseLine& l : m.lines) {
        l.stock = in.U32();
        l.price = in.U32();
        l.order = in.U32();
        for (uint32_t w = 0; w < kWeeksPerSeason; ++w) {
            l.unitsSold[w] = in.U32();
            l.prices[w] = in.U32();
        }
        l.productionCosts = in.U32();
        l.unitsProduced = in.U32();
        ReadSeasonRecords(in, l.seasonRecords);
    }
}

void WriteCatering(CSaveWriter& out, const CCatering& c)
{
    for (const CCateringProduct& p : c.entries) {
        WriteChars(out, p.name, sizeof p.name);
        WriteChars(out, p.smallPicture, sizeof p.smallPicture);
        WriteChars(out, p.largePicture, sizeof p.largePicture);
        for (int32_t v : {p.pictureRect.left, p.pictureRect.top, p.pictureRect.right, p.pictureRect.bottom})
            out.I32(v);
        out.U32(p.shelfLife);
        out.U32(p.demandWeight);
        for (float f : {p.baseCost, p.surcharge, p.price, p.referencePrice})
            out.F32(f);
        out.U32(p.orderQuantity);
        out.U32(p.autoOrderFactor);
        out.U32(p.flags);
        WriteList(out, p.batches, [&](const CCateringBatch& b) {
            out.F32(b.unitCost);
            out.U32(b.expiryWeek);
            out.U32(b.orderWeek);
            out.U32(b.unitsOrdered);
            out.U32(b.unitsLeft);
        });
        WriteList(out, p.sales, [&](const CCateringSale& s) {
            out.F32(s.price);
            out.U32(s.units);
            out.U32(s.week);
            out.F32(s.cost);
        });
        WriteSeasonRecords(out, p.seasonRecords);
    }
    for (float f : c.serviceLevel)
        out.F32(f);
    out.U32(c.lastSalesWeek);
}

void ReadCatering(CSaveReader& in, CCatering& c)
{
    for (CCateringProduct& p : c.entries) {
        ReadChars(in, p.name, sizeof p.name);
        ReadChars(in, p.smallPicture, sizeof p.smallPicture);
        ReadChars(in, p.largePicture, sizeof p.largePicture);
        for (int32_t* v : {&p.pictureRect.left, &p.pictureRect.top, &p.pictureRect.right, &p.pictureRect.bottom})
            *v = in.I32();
        p.shelfLife = in.U32();
        p.demandWeight = in.U32();
        for (float* f : {&p.baseCost, &p.surcharge, &p.price, &p.referencePrice})
            *f = in.F32();
        p.orderQuantity = in.U32();
        p.autoOrderFactor = in.U32();
        p.flags = in.U32();
        ReadList(in, p.batches, 20, [&](CCateringBatch& b) {
            b.unitCost = in.F32();
            b.expiryWeek = in.U32();
            b.orderWeek = in.U32();
            b.unitsOrdered = in.U32();
            b.unitsLeft = in.U32();
        });
        ReadList(in, p.sales, 16, [&](CCateringSale& s) {
            s.price = in.F32();
            s.units = in.U32();
            s.week = in.U32();
            s.cost = in.F32();
        });
        ReadSeasonRecords(in, p.seasonRecords);
    }
    for (float& f : c.serviceLevel)
        f = in.F32();
    c.lastSalesWeek = in.U32();
}

// ---- the human club ----

void WriteHumanClub(CSaveWriter& out, const CHumanClub& c)
{
    out.U32(c.managerIndex);
    WriteInboxes(out, c.inboxes);
    WriteList(out, c.scoutList, [&](const CScoutEntry& e) { WriteScoutEntry(out, e); });
    for (const CFinanceWeek& w : c.ledgers)
        WriteWeek(out, w);
    out.Bytes(c.weeklyStanding, sizeof c.weeklyStanding);
    for (uint32_t i = 0; i < kLoanSlots; ++i) {
        out.F32(c.loanPrincipal[i]);
        out.U32(c.loanTermLeft[i]);
    }
    out.Bool(c.tvDeal != nullptr);
    if (c.tvDeal)
        WriteTv(out, *c.tvDeal);
    out.I32(c.chosenTvOffer);
    uint32_t offers = 0;
    for (const CTvDeal* d = c.tvOffers; d; d = d->next)
        ++offers;
    out.U32(offers);
    for (const CTvDeal* d = c.tvOffers; d; d = d->next)
        WriteTv(out, *d);
    out.F32(c.lastTvPayment);
    out.F32(c.seasonTvIncome);
    WriteSearch(out, c.scoutSearch);
    WriteSearch(out, c.youthSearch);
    for (const CEmployee* e : c.staff)
        WriteEmployee(out, e);
    out.U32(c.objectiveFailures);
    out.U32(c.debtWeeks);
    out.U32(c.adviceWeeks);
    WriteList(out, c.competitionCounts, [&](const CCompetitionCount& k) {
        out.U32(k.competitionId);
        out.U8(k.count);
    });
    out.U8(c.lineUpVisited);
    out.U8(c.spare);
    WriteBoards(out, c.sponsorBoards);
    WritePlan(out, c);
    out.U8(c.homeMatchesThisWeek);
    out.U32(c.overdraftCounter);
    out.U32(c.homeMatchCount);
    WriteMerchandise(out, c.merchandise);
    WriteCatering(out, c.catering);
}

void ReadHumanClub(CSaveReader& in, CTeam& team, CHumanClub& c, uint32_t managers)
{
    c.managerIndex = in.U32();
    if (c.managerIndex >= managers)
        in.Fail("human club of team " + std::to_string(team.id) + " names manager " +
                std::to_string(c.managerIndex) + " of " + std::to_string(managers));
    ReadInboxes(in, c.inboxes);
    ReadList(in, c.scoutList, 34, [&](CScoutEntry& e) { ReadScoutEntry(in, e); });
    for (CFinanceWeek& w : c.ledgers)
        ReadWeek(in, w);
    in.Bytes(c.weeklyStanding, sizeof c.weeklyStanding);
    for (uint32_t i = 0; i < kLoanSlots; ++i) {
        c.loanPrincipal[i] = in.F32();
        c.loanTermLeft[i] = in.U32();
    }
    if (in.Bool()) {
        c.tvDeal = NewOrThrow<CTvDeal>();
        ReadTv(in, *c.tvDeal);
    }
    c.chosenTvOffer = in.I32();
    const uint32_t offers = in.Count(32);
    CTvDeal** tail = &c.tvOffers;
    for (uint32_t i = 0; i < offers; ++i) {
        *tail = NewOrThrow<CTvDeal>();
        ReadTv(in, **tail);
        tail = &(*tail)->next;
    }
    c.lastTvPayment = in.F32();
    c.seasonTvIncome = in.F32();
    ReadSearch(in, c.scoutSearch);
    ReadSearch(in, c.youthSearch);
    for (CEmployee*& e : c.staff)
        e = ReadEmployee(in);
    c.objectiveFailures = in.U32();
    c.debtWeeks = in.U32();
    c.adviceWeeks = in.U32();
    ReadList(in, c.competitionCounts, 5, [&](CCompetitionCount& k) {
        k.competitionId = in.U32();
        k.count = in.U8();
    });
    c.lineUpVisited = in.U8();
    c.spare = in.U8();
    ReadBoards(in, c.sponsorBoards);
    ReadPlan(in, team, c);
    c.homeMatchesThisWeek = in.U8();
    c.overdraftCounter = in.U32();
    c.homeMatchCount = in.U32();
    ReadMerchandise(in, c.merchandise);
    ReadCatering(in, c.catering);
}

// ---- stadium works ----

void WriteSlot(CSaveWriter& out, const CWorksSlot& s)
{
    out.F32(s.weeklyCost);
    out.U32(s.weeksLeft);
}

void ReadSlot(CSaveReader& in, CWorksSlot& s)
{
    s.weeklyCost = in.F32();
    s.weeksLeft = in.U32();
}

void WriteWorks(CSaveWriter& out, const CStadiumWorks& w)
{
    out.U8(w.clubLevel);
    out.U32(w.capacity);
    out.U32(w.additionalCapacity);
    out.U8(w.underSoilHeating);
    out.U8(w.cateringOutletCount);
    out.U8(w.expansionUnderWay);
    for (const CStadiumStand& stand : w.stands) {
        for (const CStadiumSection& s : stand.sections) {
            out.U32(s.kind);
            out.U32(s.occupancy);
            out.U32(s.tier);
        }
        out.U32(stand.tier);
    }
    WriteSlot(out, w.seatingWork);
    out.U8(w.seatsClosed);
    for (uint32_t v : w.carParks)
        out.U32(v);
    WriteSlot(out, w.parkingWork);
    for (uint32_t v : {w.floodlights, w.wheelchairAccess, w.changingRooms, w.scoreboard, w.stadiumAccess})
        out.U32(v);
    WriteSlot(out, w.facilitiesWork);
    for (uint32_t v : {w.facilitiesKind, w.sickroom, w.clubShop, w.toilets})
        out.U32(v);
    WriteSlot(out, w.extrasWork);
    out.U32(w.extrasKind);
    out.U8(w.pitchCountdown);
    out.U8(w.pitchCycle);
    for (const CCateringSite& s : w.catering.sites) {
        out.U8(s.ready);
        out.U32(s.weeksLeft);
        out.U32(s.kind);
        out.U32(s.customers);
        out.F32(s.buildCost);
    }
    for (uint32_t g = 0; g < kSeatCategories; ++g) {
        out.U32(w.seasonTicketShares[g]);
        out.U32(w.ticketPrices[g]);
        out.U32(w.seasonTicketPrices[g]);
    }
    out.Bytes(w.underWay, sizeof w.underWay);
    for (int32_t v : {w.extrasOrder, w.facilitiesOrder, w.seatingOrder, w.parkingOrder, w.cateringOrder})
        out.I32(v);
}

void ReadWorks(CSaveReader& in, CStadiumWorks& w)
{
    w.clubLevel = in.U8();
    w.capacity = in.U32();
    w.additionalCapacity = in.U32();
    w.underSoilHeating = in.U8();
    w.cateringOutletCount = in.U8();
    w.expansionUnderWay = in.U8();
    for (CStadiumStand& stand : w.stands) {
        for (CStadiumSection& s : stand.sections) {
            // The capacity tables are looked up by kind.
            s.kind = in.Ranged(0, 12, "seat section kind");
            s.occupancy = in.U32();
            s.tier = in.U32();
        }
        stand.tier = in.U32();
    }
    ReadSlot(in, w.seatingWork);
    w.seatsClosed = in.U8();
    for (uint32_t& v : w.carParks)
        v = in.U32();
    ReadSlot(in, w.parkingWork);
    for (uint32_t* v : {&w.floodlights, &w.wheelchairAccess, &w.changingRooms, &w.scoreboard, &w.stadiumAccess})
        *v = in.U32();
    ReadSlot(in, w.facilitiesWork);
    for (uint32_t* v : {&w.facilitiesKind, &w.sickroom, &w.clubShop, &w.toilets})
        *v = in.U32();
    ReadSlot(in, w.extrasWork);
    w.extrasKind = in.U32();
    w.pitchCountdown = in.U8();
    w.pitchCycle = in.U8();
    for (CCateringSite& s : w.catering.sites) {
        s.ready = in.U8();
        s.weeksLeft = in.U32();
        s.kind = in.Ranged(kOutletNone, kOutletRestaurant, "catering outlet kind");
        s.customers = in.U32();
        s.buildCost = in.F32();
    }
    for (uint32_t g = 0; g < kSeatCategories; ++g) {
        w.seasonTicketShares[g] = in.U32();
        w.ticketPrices[g] = in.U32();
        w.seasonTicketPrices[g] = in.U32();
    }
    in.Bytes(w.underWay, sizeof w.underWay);
    for (int32_t* v : {&w.extrasOrder, &w.facilitiesOrder, &w.seatingOrder, &w.parkingOrder, &w.cateringOrder})
        *v = in.I32();
}

// ---- correspondence ----

void WriteThreads(CSaveWriter& out, const CCorrespondence* const* threads)
{
    for (uint32_t i = 0; i < kThreadSlots; ++i) {
        const CCorrespondence* t = threads[i];
        out.Bool(t != nullptr);
        if (!t)
            continue;
        out.U32(t->playerId);
        out.U8(t->flag);
        WriteList(out, t->messages.items, [&](const CDatedMessage& m) {
            WriteMessage(out, m);
            out.Date(m.date);
        });
    }
}

void ReadThreads(CSaveReader& in, CCorrespondence** threads)
{
    for (uint32_t i = 0; i < kThreadSlots; ++i) {
        if (!in.Bool())
            continue;
        const uint32_t player = in.U32();
        const uint8_t flag = in.U8();
        threads[i] = NewOrThrow<CCorrespondence>(player, flag);
        ReadList(in, threads[i]->messages.items, 30, [&](CDatedMessage& m) {
            ReadMessage(in, m);
            m.date = in.Date();
        });
    }
}

} // namespace

namespace clubsave {

void WriteTeamParts(CSaveWriter& out)
{
    out.Begin("TEAM");
    uint32_t n = 0;
    for (uint32_t i = 0; i < gTeamTable.count; ++i) {
        const CTeam& t = gTeamTable.records[i];
        n += t.humanClub || t.stadiumWorks || t.correspondence;
    }
    out.U32(n);
    for (uint32_t i = 0; i < gTeamTable.count; ++i) {
        const CTeam& t = gTeamTable.records[i];
        const uint8_t parts = (t.humanClub ? kHasHumanClub : 0) | (t.stadiumWorks ? kHasStadiumWorks : 0) |
                              (t.correspondence ? kHasCorrespondence : 0);
        if (!parts)
            continue;
        out.U32(t.id);
        out.U8(parts);
        if (t.humanClub)
            WriteHumanClub(out, *t.humanClub);
        if (t.stadiumWorks) {
            // Whether the stadium record knows its works.
            out.Bool(t.stadium && t.stadium->works == t.stadiumWorks);
            WriteWorks(out, *t.stadiumWorks);
        }
        if (t.correspondence)
            WriteThreads(out, t.correspondence);
    }
    out.End();
}

void ReadTeamParts(CSaveReader& in, CSavedDatabase& fresh, CSavedClubs& clubs)
{
    in.Begin("TEAM");
    const uint32_t n = in.Count(5);
    for (uint32_t i = 0; i < n; ++i) {
        CTeam& team = ReadTeam(in, fresh);
        const uint8_t parts = in.U8();
        if (parts & ~kKnownParts || !parts)
            in.Fail("team " + std::to_string(team.id) + " with parts " + std::to_string(parts));
        if (team.humanClub || team.stadiumWorks || team.correspondence)
            in.Fail("team " + std::to_string(team.id) + " twice");
        if (parts & kHasHumanClub) {
            // Owned by the struct from the start; the team only points at it.
            clubs.humanClubs.reserve(clubs.humanClubs.size() + 1);
            team.humanClub = NewOrThrow<CHumanClub>(team);
            clubs.humanClubs.push_back(team.humanClub);
            ReadHumanClub(in, team, *team.humanClub, clubs.managers.Count());
        }
        if (parts & kHasStadiumWorks) {
            const bool linked = in.Bool();
            if (linked && !team.stadium)
                in.Fail("team " + std::to_string(team.id) + " has works but no stadium");
            // The team frees its works.
            team.stadiumWorks = NewOrThrow<CStadiumWorks>();
            if (linked)
                team.stadium->works = team.stadiumWorks;
            ReadWorks(in, *team.stadiumWorks);
        }
        if (parts & kHasCorrespondence) {
            team.correspondence = new CCorrespondence*[kThreadSlots]();
            ReadThreads(in, team.correspondence);
        }
    }
    in.End();
}

} // namespace clubsave
