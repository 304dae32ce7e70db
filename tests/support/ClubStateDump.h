/*
 * Builds one long text from the global club state and compares two such texts. Clubs() opens a
 * Dump and passes it by reference through one function per record type, each of which appends
 * labelled values to the same text, so the order of the calls is part of the format. Most
 * functions open their own line first; Floats, TeamRef and Sales add to the line already open. The
 * code only reads the state, so a test takes one dump, acts on the career, takes another and hands
 * both to FirstDifference.
 */
#pragma once
// A text dump of every field of the club layer of a career: the human
// managers, each team's human club, stadium works and correspondence, the
// market lists, the staff market, the transfer log, the press pool and the
// call-up calendar. Written apart from the saved game's code, so that a field
// the save forgets shows as a difference. Pointers show as the id (or post)
// they name; floats exactly.
//
//   EXPECT_EQ(club_dump::FirstDifference(club_dump::Clubs(), before), "");
#include <cstdio>
#include <string>

#include "manager/club/CallUpCalendar.h"
#include "manager/club/ClubRecords.h"
#include "manager/club/Correspondence.h"
#include "manager/club/HumanClub.h"
#include "manager/club/HumanManager.h"
#include "manager/club/MarketList.h"
#include "manager/club/PressPool.h"
#include "manager/club/StadiumWorks.h"
#include "manager/club/TransferLog.h"
#include "support/SaveStateDump.h"

namespace club_dump {

using save_dump::Dump;

// A new field of these records must be dumped (and saved) before these pass.
static_assert(sizeof(CHumanClub) == 26160 && sizeof(CFinanceWeek) == 240 &&
              sizeof(CStadiumWorks) == 816 && sizeof(CHumanManager) == 80 &&
              sizeof(CManagerSeason) == 48 && sizeof(CClubRecords) == 1176 &&
              sizeof(CCateringProduct) == 192 && sizeof(CMerchandiseLine) == 456 &&
              sizeof(CTrainingPlan) == 1744 && sizeof(CScoutSearch) == 64 &&
              sizeof(CScoutEntry) == 64 && sizeof(CTvDeal) == 40 &&
              sizeof(CSponsorBoardDeal) == 28 && sizeof(CTransferLogEntry) == 56 &&
              sizeof(CPressEvent) == 36 && sizeof(CManagerMessage) == 48);

// Floats exactly, as the single values.
template <size_t N>
void Floats(Dump& d, const char* name, const float (&a)[N])
{
    // The label comes first, then the values joined by commas: {1.0f, 0.5f} gives the label
    // followed by 0x1p+0,0x1p-1 with the usual C library.
    d.Name(name);
    // N is deduced from the array's own type, so a resized array is still dumped whole and a bare
    // pointer does not compile here.
    for (size_t i = 0; i < N; ++i) {
        char buffer[32];
        // %a writes the binary value in hexadecimal, so two floats one bit apart print differently
        // where rounded decimals could look alike. Widening to double loses nothing, and 32 bytes
        // hold the comma, the sign and the longest text a float gives.
        std::snprintf(buffer, sizeof buffer, "%s%a", i ? "," : "", double{a[i]});
        d.text += buffer;
    }
}

// Writes one message on its own line and leaves that line open, so callers can add fields of their
// own. The date is not written here; Teams adds it for the messages of a thread.
inline void Message(Dump& d, const char* prefix, const CManagerMessage& m)
{
    d.Line(prefix);
    d.U("id", m.id), d.U("variant", m.variant), d.U("p1", m.param1), d.U("p2", m.param2), d.U("p3", m.param3);
    d.S("t1", m.text1), d.S("t2", m.text2), d.A("flags", m.flags);
}

// Takes a pointer because a post can be vacant. A vacant post still gets its line, with " none",
// which keeps the later posts at the same place in the dump.
inline void Employee(Dump& d, const char* prefix, const CEmployee* e)
{
    d.Line(prefix);
    if (!e) {
        d.text += " none";
        return;
    }
    d.U("kind", e->kind), d.U("level", e->level), d.U("wage", e->wage), d.S("name", e->name);
}

// Prints the team's id instead of its address, which may differ between two runs or after a load.
// "-" stands for no team, so a null pointer and a team with id 0 stay apart.
inline void TeamRef(Dump& d, const char* name, const CTeam* t) { d.Name(name).text += t ? std::to_string(t->id) : "-"; }

// Dumps one set of records, or " none" when the pointer is null, so that a missing set differs
// from one filled with zeros.
inline void Records(Dump& d, const char* prefix, const CClubRecords* r)
{
    d.Line(prefix);
    if (!r) {
        d.text += " none";
        return;
    }
    d.U("home", r->homeMatches), d.U("attendance", r->homeAttendanceTotal);
    // The twenty entries share the labels v, t, o and s, so only the position tells them apart:
    // the third v on the line is averageHomeAttendance, the seventh biggestAwayDefeat. Both dumps
    // of a comparison use this same order. Add a new entry to the list to have it dumped.
    for (const CClubRecordEntry* e :
         {&r->highestHomeAttendance, &r->lowestHomeAttendance, &r->averageHomeAttendance, &r->biggestHomeWin,
          &r->biggestHomeDefeat, &r->biggestAwayWin, &r->biggestAwayDefeat, &r->leagueGoalsFor,
          &r->leagueGoalsAgainst, &r->income, &r->expenses, &r->balance, &r->recordFeePaid, &r->recordFeeReceived,
          &r->mostLeaguePoints, &r->leastLeaguePoints, &r->leagueWins, &r->leagueLosses, &r->leagueDraws,
          &r->longestRunAsLeader}) {
        d.U("v", e->value), TeamRef(d, "t", e->team), TeamRef(d, "o", e->opponent), d.I("s", e->season);
    }
    // The best eleven is kept in parallel arrays, so index i picks the name, mean, group,
    // nationality and extra byte of one slot. Every slot is written, filled or not.
    for (int i = 0; i < kBestElevenSlots; ++i) {
        d.S("best", r->bestNames[i]), d.U("mean", r->bestMeans[i]), d.U("group", r->bestPositionGroups[i]);
        d.U("nat", r->bestNationalities[i]), d.U("extra", r->bestExtraBytes[i]);
    }
}

// Walks the managers in their stored order, so two managers who change places show as a difference
// even if nothing else changed.
inline void Managers(Dump& d)
{
    for (uint32_t i = 0; i < gHumanManagers.Count(); ++i) {
        const CHumanManager& m = gHumanManagers.entries.items[i];
        d.Line("manager");
        d.S("name", m.name()), d.U("team", m.teamId), d.U("level", m.levelValue);
        d.U("directors", m.directorsConfidence), d.U("supporters", m.supportersConfidence);
        d.F("spending", m.transferSpending), d.F("income", m.transferIncome);
        // history holds pointers to seasons, which are followed without a null check: each of the
        // first count items must point to a season.
        for (int k = 0; k < m.history.count; ++k) {
            const CManagerSeason& s = *m.history.items[k];
            d.Line(" season");
            d.U("year", s.year), d.U("team", s.teamId), d.U("league", s.leagueId);
            d.U("dc", s.directorsConfidence), d.U("sc", s.supportersConfidence), d.U("level", s.clubLevel);
            d.U("start", s.seasonStartPosition), d.F("spending", s.transferSpending);
            d.F("income", s.transferIncome), d.U("met", s.objectiveMet);
            // The results go on the line of their season, so a differing result is reported
            // together with the year and team it belongs to.
            for (int r = 0; r < s.results.count; ++r) {
                const CManagerSeasonResult& x = s.results.items[r];
                d.U("c", x.competitionId), d.U("stage", x.stage), d.U("p", x.played), d.U("w", x.won);
                d.U("d", x.drawn), d.U("st", x.status), d.U("gf", x.goalsFor), d.U("ga", x.goalsAgainst);
            }
        }
        Records(d, " seasonRecords", m.seasonRecords);
        Records(d, " careerRecords", m.careerRecords);
    }
}

// Writes one week of the ledger on a single line, with the income of its competitions at the end.
// The caller decides which week it is; no index is printed.
inline void Week(Dump& d, const CFinanceWeek& w)
{
    d.Line("  week");
    d.F("balance", w.balance), Floats(d, "principal", w.loanPrincipal), Floats(d, "repay", w.loanRepayments);
    Floats(d, "interest", w.loanInterest), Floats(d, "received", w.loansReceived);
    // These 23 amounts share the label f and are told apart by position: the first is
    // transferFeesPaid, the sixth playerBonuses, the last transferBudget. A braced list in a
    // range-for needs one element type, so a field that is not a float needs its own call.
    for (float f : {w.transferFeesPaid, w.compensation, w.transferFeesReceived, w.playerSalaries, w.salaryRefunds,
                    w.playerBonuses, w.incentive, w.insurancePremiums, w.medicalExpenses, w.group2Payouts,
                    w.group3Payouts, w.insurancePayouts, w.staffSalaries, w.fines, w.scoutExpenses,
                    w.stadiumRunningCosts, w.tax, w.merchandiseCosts, w.merchandisingIncome, w.cateringExpenses,
                    w.nationalization, w.cateringIncome, w.transferBudget})
        d.F("f", f);
    for (float f : w.groundImprovements)
        d.F("ground", f);
    d.U("spectators", w.homeSpectators), d.U("bought", w.lastPlayerBought), d.U("released", w.lastPlayerReleased);
    d.U("sold", w.lastPlayerSold), d.U("ih", w.incentiveHome), d.U("ia", w.incentiveAway), d.U("fk", w.fineKinds);
    d.U("insured", w.lastInsuredPlayer), d.A("loanWeeks", w.loanWeeks), d.A("counters", w.counters);
    d.D("date", w.date);
    for (int i = 0; i < w.competitions.count; ++i) {
        const CCompetitionIncome& c = w.competitions.items[i];
        d.U("c", c.competitionId), d.F("tickets", c.tickets), d.F("sponsor", c.sponsorship);
        d.F("tv", c.television), d.U("home", c.homeTeamId), d.U("away", c.awayTeamId), d.U("n", c.homeMatches);
    }
}

// Serves both the running deal and the offers, with the prefix to tell them apart. The next
// pointer is not printed, since the order of the lines already shows how the offers are linked.
inline void Tv(Dump& d, const char* prefix, const CTvDeal& t)
{
    d.Line(prefix);
    d.U("rights", t.rights), d.U("playOff", t.playOffBonus), d.U("cupFirst", t.cupFirstMatchBonus);
    d.U("cup", t.cupMatchBonus), d.U("rise", t.cupRise), d.U("europe", t.europeanBonus), d.U("top5", t.topFiveBonus);
    d.U("cond", t.topFiveCondition), d.U("length", t.length), d.U("left", t.yearsLeft), d.U("channel", t.channel);
}

// Dumps either kind of search through the base class: the common fields first, then those of the
// type the object really has.
inline void Search(Dump& d, const char* prefix, const CPlayerSearch* s)
{
    d.Line(prefix);
    if (!s) {
        d.text += " none";
        return;
    }
    d.U("team", s->teamId), d.U("level", s->staffLevel), d.U("weeks", s->weeksLeft);
    for (int i = 0; i < s->found.count; ++i)
        d.U("found", s->found.items[i]);
    // The cast looks at the object's real type, and the word scout or youth is written before the
    // extra fields. A search restored as the wrong type therefore differs even where the common
    // fields agree.
    if (const auto* k = dynamic_cast<const CScoutSearch*>(s)) {
        d.text += " scout";
        for (uint8_t v : {k->ageBand, k->qualityBand, k->positionGroup, k->priceBand, k->position, k->foot,
                          k->includeFinalYear, k->includeEu, k->includeNonEu, k->includeFreeTransfers})
            d.U("c", v);
        for (int i = 0; i < k->leagueMarks.entries.count; ++i)
            d.U("league", k->leagueMarks.entries.items[i].competitionId),
                d.U("mark", k->leagueMarks.entries.items[i].mark);
    } else if (const auto* y = dynamic_cast<const CYouthSearch*>(s)) {
        d.text += " youth";
        d.A("capabilities", y->capabilities);
    }
}

// Adds the season records to the open line, so the caller must have called Line first. Merchandise
// and catering share it, and an empty list adds nothing.
inline void Sales(Dump& d, const CLista<CSalesSeasonRecord>& list)
{
    for (int i = 0; i < list.count; ++i) {
        const CSalesSeasonRecord& r = list.items[i];
        d.U("u", r.units), d.U("sold", r.unitsSold), d.U("cost", r.cost), d.U("income", r.income);
    }
}

// Dumps everything that hangs on one human club. Optional parts are treated in two ways: the
// searches and staff posts print " none" when null, while the TV deal, the sponsor boards and the
// training plan leave out their lines altogether. Either way, presence against absence shows as a
// difference.
inline void HumanClub(Dump& d, const CHumanClub& c)
{
    d.Line(" humanClub");
    d.U("manager", c.managerIndex);
    // The inbox number is part of the prefix, so a message that moved from inbox 0 to inbox 1
    // shows although its own fields are equal. The temporary string lives until the Message call
    // ends, which keeps its c_str() valid.
    for (uint32_t k = 0; k < kSenderCategories; ++k)
        for (int i = 0; i < c.inboxes[k].messages.count; ++i)
            Message(d, ("  inbox" + std::to_string(k)).c_str(), c.inboxes[k].messages.items[i]);
    // Message opens the line with the entry's notice, and the entry's own fields then follow on
    // that same line.
    for (int i = 0; i < c.scoutList.count; ++i) {
        const CScoutEntry& e = c.scoutList.items[i];
        Message(d, "  scouted", e.notice);
        d.U("player", e.playerId), d.U("countdown", e.countdown), d.U("stage", e.stage), d.U("kind", e.kind);
        d.U("listed", e.listedNotice), d.U("injured", e.injuredNotice), d.U("content", e.contentNotice);
        d.A("spare", e.spare);
    }
    for (const CFinanceWeek& w : c.ledgers)
        Week(d, w);
    // Starts a fresh line; without it the club's single values would run on from the last week's
    // line.
    d.Line("  club");
    d.A("standing", c.weeklyStanding), Floats(d, "principal", c.loanPrincipal), d.A("term", c.loanTermLeft);
    d.I("chosenTv", c.chosenTvOffer), d.F("lastTv", c.lastTvPayment), d.F("seasonTv", c.seasonTvIncome);
    d.U("failures", c.objectiveFailures), d.U("debt", c.debtWeeks), d.U("advice", c.adviceWeeks);
    d.U("visited", c.lineUpVisited), d.U("spare", c.spare), d.U("homeWeek", c.homeMatchesThisWeek);
    d.U("overdraft", c.overdraftCounter), d.U("homeCount", c.homeMatchCount);
    for (int i = 0; i < c.competitionCounts.count; ++i)
        d.U("c", c.competitionCounts.items[i].competitionId), d.U("n", c.competitionCounts.items[i].count);
    if (c.tvDeal)
        Tv(d, "  tvDeal", *c.tvDeal);
    // Follows the chain from its head, so a lost, added or reordered offer changes the lines. No
    // offers means no lines.
    for (const CTvDeal* t = c.tvOffers; t; t = t->next)
        Tv(d, "  tvOffer", *t);
    Search(d, "  scoutSearch", c.scoutSearch);
    Search(d, "  youthSearch", c.youthSearch);
    for (const CEmployee* e : c.staff)
        Employee(d, "  staff", e);
    if (const CSponsorBoards* b = c.sponsorBoards) {
        d.Line("  boards");
        d.U("max", b->maxDuration), d.U("home", b->leagueHomeMatches);
        // deals holds pointers, and each of the first count items is followed unchecked.
        for (int i = 0; i < b->deals.count; ++i) {
            const CSponsorBoardDeal& x = *b->deals.items[i];
            d.U("dur", x.duration), d.U("left", x.matchesLeft), d.U("total", x.totalAmount), d.U("side", x.side);
            d.U("boards", x.boards), d.U("perMatch", x.amountPerMatch), d.U("acc", x.accepted), d.U("slot", x.slot);
        }
    }
    if (const CTrainingPlan* p = c.trainingPlan) {
        d.Line("  plan");
        d.U("team", p->teamId);
        // A coach is a pointer to one of the club's employees, so it is printed as the index of
        // the post in c.staff with the same address: a coach equal to c.staff[2] prints 2,
        // wherever the employee lies in memory. A null coach prints -1, and so does one that
        // points to an employee outside the club's staff, even an identical copy.
        for (const CEmployee* coach : p->coaches) {
            int post = -1;
            for (uint32_t j = 0; j < kJobKinds; ++j)
                if (coach && c.staff[j] == coach)
                    post = static_cast<int>(j);
            d.I("coach", post);
        }
        // Group and slot are printed with every entry because empty slots print nothing; without
        // them a session moved to another slot could look unchanged.
        for (uint32_t g = 0; g < kTrainingGroups; ++g)
            for (uint32_t s = 0; s < kTrainingSlots; ++s)
                for (int i = 0; i < p->sessions[g][s].count; ++i)
                    d.U("g", g), d.U("s", s), d.U("p", p->sessions[g][s].items[i].playerId),
                        d.U("x", p->sessions[g][s].items[i].exercise);
        for (int i = 0; i < p->efforts.count; ++i)
            d.U("effort", p->efforts.items[i].playerId), d.A("counters", p->efforts.items[i].counters);
    }
    for (const CMerchandiseLine& l : c.merchandise.lines) {
        d.Line("  merchandise");
        d.U("stock", l.stock), d.U("price", l.price), d.U("order", l.order), d.A("sold", l.unitsSold);
        d.A("prices", l.prices), d.U("costs", l.productionCosts), d.U("made", l.unitsProduced);
        Sales(d, l.seasonRecords);
    }
    for (const CCateringProduct& p : c.catering.entries) {
        d.Line("  catering");
        d.S("name", p.name), d.S("small", p.smallPicture), d.S("large", p.largePicture);
        d.I("l", p.pictureRect.left), d.I("t", p.pictureRect.top), d.I("r", p.pictureRect.right);
        d.I("b", p.pictureRect.bottom), d.U("shelf", p.shelfLife), d.U("weight", p.demandWeight);
        d.F("base", p.baseCost), d.F("surcharge", p.surcharge), d.F("price", p.price), d.F("ref", p.referencePrice);
        d.U("qty", p.orderQuantity), d.U("auto", p.autoOrderFactor), d.U("flags", p.flags);
        // Batches and sales both follow on the product's line, in stored order, so a product that
        // differs is reported with its whole stock and sales history.
        for (int i = 0; i < p.batches.count; ++i) {
            const CCateringBatch& b = p.batches.items[i];
            d.F("cost", b.unitCost), d.U("expiry", b.expiryWeek), d.U("ordered", b.orderWeek);
            d.U("units", b.unitsOrdered), d.U("left", b.unitsLeft);
        }
        for (int i = 0; i < p.sales.count; ++i) {
            const CCateringSale& s = p.sales.items[i];
            d.F("price", s.price), d.U("units", s.units), d.U("week", s.week), d.F("cost", s.cost);
        }
        Sales(d, p.seasonRecords);
    }
    d.Line("  service");
    Floats(d, "levels", c.catering.serviceLevel), d.U("lastSales", c.catering.lastSalesWeek);
}

// Dumps the works of a team's stadium. w must be the team's own object and not a copy, because its
// address is compared below.
inline void Works(Dump& d, const CTeam& t, const CStadiumWorks& w)
{
    d.Line(" works");
    // Prints 1 only if the team has a stadium whose works pointer leads back to this very object,
    // else 0. This shows a link that was not restored even when all the values were. The null test
    // comes first so that a team without a stadium is not followed.
    d.U("linked", t.stadium && t.stadium->works == &w);
    d.U("level", w.clubLevel), d.U("capacity", w.capacity), d.U("additional", w.additionalCapacity);
    d.U("heating", w.underSoilHeating), d.U("outlets", w.cateringOutletCount), d.U("expansion", w.expansionUnderWay);
    for (const CStadiumStand& s : w.stands) {
        d.U("tier", s.tier);
        for (const CStadiumSection& x : s.sections)
            d.U("k", x.kind), d.U("o", x.occupancy), d.U("t", x.tier);
    }
    // The four slots are taken by address to avoid copying them, and are told apart by their
    // order: seating, parking, facilities, extras.
    for (const CWorksSlot* s : {&w.seatingWork, &w.parkingWork, &w.facilitiesWork, &w.extrasWork})
        d.F("cost", s->weeklyCost), d.U("weeks", s->weeksLeft);
    d.U("closed", w.seatsClosed), d.A("parks", w.carParks), d.U("lights", w.floodlights);
    d.U("wheelchair", w.wheelchairAccess), d.U("rooms", w.changingRooms), d.U("board", w.scoreboard);
    d.U("access", w.stadiumAccess), d.U("facKind", w.facilitiesKind), d.U("sick", w.sickroom), d.U("shop", w.clubShop);
    d.U("toilets", w.toilets), d.U("extrasKind", w.extrasKind), d.U("pitch", w.pitchCountdown);
    d.U("cycle", w.pitchCycle);
    for (const CCateringSite& s : w.catering.sites)
        d.U("ready", s.ready), d.U("weeks", s.weeksLeft), d.U("kind", s.kind), d.U("cust", s.customers),
            d.F("cost", s.buildCost);
    d.A("shares", w.seasonTicketShares), d.A("prices", w.ticketPrices), d.A("seasonPrices", w.seasonTicketPrices);
    d.A("underWay", w.underWay);
    for (int32_t v : {w.extrasOrder, w.facilitiesOrder, w.seatingOrder, w.parkingOrder, w.cateringOrder})
        d.I("order", v);
}

inline void Teams(Dump& d, const CTeamTable& table)
{
    for (uint32_t i = 0; i < table.count; ++i) {
        const CTeam& t = table.records[i];
        // A team with none of the three parts is skipped, which keeps the text short. One part is
        // enough to bring the team in, and the id on its line says whose part it is.
        if (!t.humanClub && !t.stadiumWorks && !t.correspondence)
            continue;
        d.Line("team");
        d.U("id", t.id);
        if (t.humanClub)
            HumanClub(d, *t.humanClub);
        if (t.stadiumWorks)
            Works(d, t, *t.stadiumWorks);
        if (t.correspondence)
            for (uint32_t k = 0; k < kThreadSlots; ++k) {
                // Each thread slot gets a line, an empty one with " none", so the position of the
                // line still tells the slot.
                const CCorrespondence* c = t.correspondence[k];
                d.Line(" thread");
                if (!c) {
                    d.text += " none";
                    continue;
                }
                d.U("player", c->playerId), d.U("flag", c->flag);
                for (int m = 0; m < c->messages.items.count; ++m) {
                    Message(d, "  dated", c->messages.items.items[m]);
                    d.D("date", c->messages.items.items[m].date);
                }
            }
    }
}

// Writes every slot of the list, including those beyond used, so a leftover in an unused slot
// counts as a difference too. Id and player pointer are both written, which shows a pointer that
// no longer matches its id.
inline void Market(Dump& d, const char* name, const CMarketList& list)
{
    d.Line(name);
    d.U("room", static_cast<uint32_t>(list.entries.count)), d.U("used", list.used), d.U("additions", list.additions);
    for (int i = 0; i < list.entries.count; ++i)
        d.U("id", list.entries.items[i].playerId), d.Player("p", list.entries.items[i].player);
}

// The whole club layer of the running career.
inline std::string Clubs()
{
    Dump d;
    Managers(d);
    Teams(d, gTeamTable);
    Market(d, "transfers", gTransferList);
    Market(d, "loans", gLoanList);
    // The job's index is not printed: Employee writes the candidate's kind, and a job without
    // candidates leaves no line.
    for (int k = 0; k < gStaffMarket.jobs.count; ++k)
        for (int i = 0; i < gStaffMarket.jobs.items[k].count; ++i)
            Employee(d, "candidate", &gStaffMarket.jobs.items[k].items[i]);
    d.Line("log");
    // The sort key and direction are dumped beside the entries, which appear in stored order.
    // Sorting the log again therefore changes the dump.
    d.U("key", gTransferLogSortKey), d.U("descending", gTransferLogDescending);
    for (int i = 0; i < gTransferLog.entries.count; ++i) {
        const CTransferLogEntry& e = gTransferLog.entries.items[i];
        d.Line(" move");
        d.S("name", e.playerName), d.U("buyer", e.buyerId), d.U("seller", e.sellerId), d.D("date", e.date);
        d.F("fee", e.fee), d.U("q", e.quality), d.U("pos", e.positionCode), d.U("group", e.positionGroup);
        d.U("years", e.years), d.U("bk", e.buyerLeagueKey), d.U("sk", e.sellerLeagueKey);
    }
    d.Line("press");
    // Says whether there is a pool at all, since a missing pool and one without slots would
    // otherwise look the same.
    d.U("pool", gPressPool != nullptr);
    // The pointer is tested before count is read, so a null pool ends the loop at once.
    for (int i = 0; gPressPool && i < gPressPool->slots.count; ++i) {
        const CPressSlot& s = gPressPool->slots.items[i];
        d.Line(" slot");
        d.U("c", s.competition), d.U("g", s.group), d.U("n", s.count);
        for (const CPressEvent& e : s.events)
            d.U("kind", e.kind), d.U("c", e.competition), d.D("date", e.date), d.U("t1", e.team1), d.U("t2", e.team2),
                d.U("p", e.player), d.U("a", e.a), d.U("b", e.b), d.F("v", e.value), d.U("aged", e.aged);
    }
    const CCallUpCalendar& c = gCallUpCalendar;
    d.Line("callUps");
    for (uint32_t g = 0; g < c.GetGroupCount(); ++g)
        d.S("group", c.GetGroupName(g));
    // The current date is a pointer into this chain, so it is shown as a 1 on the date it names
    // and 0 on the others. The stored country count is printed as well as the countries found by
    // walking, so a count that disagrees with the chain shows.
    for (const CCallUpDate* x = c.GetFirst(); x; x = x->next) {
        d.Line(" date");
        d.D("date", x->date), d.U("current", x == c.GetCurrent()), d.U("n", x->countryCount);
        for (const CCallUpCountry* k = x->firstCountry; k; k = k->next)
            d.U("country", k->country), d.U("group", k->group);
    }
    return d.text;
}

// "" when the dumps are equal, else their first differing lines: a whole
// dump is too long for the test framework's own difference of two texts.
inline std::string FirstDifference(const std::string& a, const std::string& b)
{
    size_t at = 0, line = 1;
    // Walks over the common start of both texts. Each newline passed adds 1 to the line number,
    // which begins at 1.
    while (at < a.size() && at < b.size() && a[at] == b[at])
        line += a[at++] == '\n';
    // Only equal texts end together. If one is just the beginning of the other, a single size is
    // reached and the report below is still made.
    if (at == a.size() && at == b.size())
        return "";
    // Looks back from the character before the difference, because the differing character may
    // itself be the newline that ends the line. With "ab\n" and "abc", at is 2, no newline lies
    // before it, and the lines shown are ab and abc.
    const size_t start = a.rfind('\n', at == 0 ? 0 : at - 1);
    const size_t from = start == std::string::npos ? 0 : start + 1;
    const auto lineOf = [from](const std::string& s) { return s.substr(from, s.find('\n', from) - from); };
    return "line " + std::to_string(line) + ":\n  " + lineOf(a) + "\n  " + lineOf(b);
}

} // namespace club_dump
