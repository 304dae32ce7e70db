// The clubs' own parts of a saved game: each human club with all it owns, the
// stadium works and the correspondence threads, attached to the fresh teams.
#include <memory>
#include <string>

#include "manager/app/savegame/ClubSave.h"
#include "manager/app/savegame/ClubBusinessFields.h"
#include "manager/app/savegame/ClubSaveParts.h"
#include "manager/app/savegame/DatabaseSave.h"
#include "manager/club/Correspondence.h"
#include "manager/club/HumanClub.h"
#include "manager/club/StadiumWorks.h"
#include "pxlkit/core/NewOrThrow.h"

using namespace clubsave;

namespace {

// One bit for each part a team can have, so club and threads without works give 1 + 4 = 5.
// kKnownParts is the sum of the three and must grow with a new flag, since both readers refuse a
// bit outside it.
enum : uint8_t { kHasHumanClub = 1, kHasStadiumWorks = 2, kHasCorrespondence = 4, kKnownParts = 7 };
// Stands for "no post" in a training plan, so it has to stay outside the posts below kJobKinds.
constexpr uint8_t kNoJob = 255;

// ---- messages and staff ----

template <class IO>
void Inboxes(IO& io, CInboxSet& set)
{
    for (CInbox& inbox : set.inboxes)
        io.List(inbox.messages, 26, [&](CManagerMessage& m) { MessageFields(io, m); });
}

template <class IO>
void Employee(IO& io, CEmployee*& e)
{
    if (!io.Has(e != nullptr))
        return;
    // Only reading makes the object; writing goes through the same lines with the club's own
    // employee and leaves the pointer alone.
    if constexpr (IO::kReading)
        e = NewOrThrow<CEmployee>();
    EmployeeFields(io, *e);
}

// ---- finances ----

template <class IO>
void Week(IO& io, CFinanceWeek& w)
{
    io.V(w.balance);
    // The four values of a loan slot lie together in the file, slot after slot, so a change of
    // kLoanSlots or of this order changes the layout.
    for (uint32_t i = 0; i < kLoanSlots; ++i)
        io.All(w.loanPrincipal[i], w.loanRepayments[i], w.loanInterest[i], w.loansReceived[i]);
    io.All(w.transferFeesPaid, w.compensation, w.transferFeesReceived, w.playerSalaries, w.salaryRefunds,
           w.playerBonuses, w.incentive, w.insurancePremiums, w.medicalExpenses, w.group2Payouts, w.group3Payouts,
           w.insurancePayouts, w.staffSalaries);
    io.Array(w.groundImprovements);
    io.All(w.fines, w.scoutExpenses, w.stadiumRunningCosts, w.tax, w.merchandiseCosts, w.merchandisingIncome,
           w.cateringExpenses, w.nationalization, w.cateringIncome, w.transferBudget, w.homeSpectators);
    io.All(w.lastPlayerBought, w.lastPlayerReleased, w.lastPlayerSold, w.incentiveHome, w.incentiveAway, w.fineKinds,
           w.lastInsuredPlayer);
    io.Array(w.loanWeeks);
    io.Array(w.counters);
    io.V(w.date);
    io.List(w.competitions, 21, [&](CCompetitionIncome& c) {
        io.All(c.competitionId, c.tickets, c.sponsorship, c.television, c.homeTeamId, c.awayTeamId, c.homeMatches);
    });
}

// ---- television ----

template <class IO>
void Tv(IO& io, CTvDeal& d)
{
    io.All(d.rights, d.playOffBonus, d.cupFirstMatchBonus, d.cupMatchBonus, d.cupRise, d.europeanBonus,
           d.topFiveBonus, d.topFiveCondition, d.length, d.yearsLeft, d.channel);
}

template <class IO>
void TvOffers(IO& io, CTvDeal*& first)
{
    uint32_t n = 0;
    // The count goes ahead of the offers, so the linked list is walked once just to measure it;
    // reading then replaces the number with the stream's.
    for (const CTvDeal* d = first; d; d = d->next)
        ++n;
    n = io.Count(n, 32);
    // Points at the link to fill rather than at a node, which lets the first offer and the later
    // ones share one loop. With two offers it is &first, then &first->next, and their order is
    // kept. The loop does not set the last offer's next, so the list ends by what a new CTvDeal
    // holds there.
    CTvDeal** at = &first;
    for (uint32_t i = 0; i < n; ++i, at = &(*at)->next) {
        if constexpr (IO::kReading)
            *at = NewOrThrow<CTvDeal>();
        Tv(io, **at);
    }
}

template <class IO>
void ScoutEntry(IO& io, CScoutEntry& e)
{
    io.V(e.playerId);
    MessageFields(io, e.notice);
    io.All(e.countdown, e.stage, e.kind, e.listedNotice, e.injuredNotice, e.contentNotice);
    io.Array(e.spare);
}

// ---- training ----

template <class IO>
void Plan(IO& io, CTeam& team, CHumanClub& club)
{
    if (!io.Has(club.trainingPlan != nullptr))
        return;
    if constexpr (IO::kReading)
        club.trainingPlan = NewOrThrow<CTrainingPlan>(team);
    CTrainingPlan& plan = *club.trainingPlan;
    io.V(plan.teamId);
    // A coach is one of the club's staff: his post stands for him.
    for (CEmployee*& coach : plan.coaches) {
        // The coach held by staff[3] is written as 3 and read back as a pointer to the fresh
        // club's own staff[3]. A null coach, or one found in no post, goes out as kNoJob and comes
        // back null.
        uint8_t job = kNoJob;
        for (uint32_t j = 0; j < kJobKinds && coach; ++j)
            if (club.staff[j] == coach)
                job = static_cast<uint8_t>(j);
        io.V(job);
        if constexpr (IO::kReading) {
            // The range test has to come before staff[job] is looked at. An empty post is refused
            // too, so a post named in the file always gives a real employee.
            if (job != kNoJob && (job >= kJobKinds || !club.staff[job]))
                io.Fail("a training coach who is not on the staff");
            coach = job == kNoJob ? nullptr : club.staff[job];
        }
    }
    for (auto& group : plan.sessions)
        for (CLista<CTrainingEntry>& slot : group)
            io.List(slot, 5, [&](CTrainingEntry& e) { io.All(e.playerId, e.exercise); });
    io.List(plan.efforts, 4 + 4 * kTrainingCounters, [&](CTrainingEffort& e) {
        io.V(e.playerId);
        io.Array(e.counters);
    });
}

// ---- the human club ----

template <class IO>
void HumanClub(IO& io, CTeam& team, CHumanClub& c, uint32_t managers)
{
    io.V(c.managerIndex);
    // With two managers the indexes 0 and 1 pass and 2 is refused. Writing skips the test, which
    // is why the writers can pass 0 for `managers`.
    if constexpr (IO::kReading) {
        if (c.managerIndex >= managers)
            io.Fail("the human club of team " + std::to_string(team.id) + " names manager " +
                    std::to_string(c.managerIndex) + " of " + std::to_string(managers));
    }
    Inboxes(io, c.inboxes);
    io.List(c.scoutList, 34, [&](CScoutEntry& e) { ScoutEntry(io, e); });
    for (CFinanceWeek& w : c.ledgers)
        Week(io, w);
    io.Array(c.weeklyStanding);
    io.Array(c.loanPrincipal);
    io.Array(c.loanTermLeft);
    if (io.Has(c.tvDeal != nullptr)) {
        if constexpr (IO::kReading)
            c.tvDeal = NewOrThrow<CTvDeal>();
        Tv(io, *c.tvDeal);
    }
    io.V(c.chosenTvOffer);
    TvOffers(io, c.tvOffers);
    io.All(c.lastTvPayment, c.seasonTvIncome);
    Search(io, c.scoutSearch);
    Search(io, c.youthSearch);
    // The staff must come before the plan further down, which turns posts into pointers to these
    // employees.
    for (CEmployee*& e : c.staff)
        Employee(io, e);
    io.All(c.objectiveFailures, c.debtWeeks, c.adviceWeeks);
    io.List(c.competitionCounts, 5, [&](CCompetitionCount& k) { io.All(k.competitionId, k.count); });
    io.All(c.lineUpVisited, c.spare);
    Boards(io, c.sponsorBoards);
    Plan(io, team, c);
    io.All(c.homeMatchesThisWeek, c.overdraftCounter, c.homeMatchCount);
    Merchandise(io, c.merchandise);
    Catering(io, c.catering);
}

// ---- correspondence ----

template <class IO>
void Threads(IO& io, CCorrespondence** threads)
{
    for (uint32_t i = 0; i < kThreadSlots; ++i) {
        CCorrespondence*& t = threads[i];
        // Each slot has its own presence mark, so a thread returns to the same slot even when
        // those before it are empty.
        if (!io.Has(t != nullptr))
            continue;
        // Reading arrives here with a null slot: the player and flag go through locals because the
        // constructor needs both before the thread exists.
        uint32_t player = t ? t->playerId : 0;
        uint8_t flag = t ? t->flag : 0;
        io.All(player, flag);
        if constexpr (IO::kReading)
            t = NewOrThrow<CCorrespondence>(player, flag);
        io.List(t->messages.items, 30, [&](CDatedMessage& m) {
            MessageFields(io, m);
            io.V(m.date);
        });
    }
}

// Every part of a team; the human club is read by then, so the plan may refer to its staff.
template <class IO>
void Parts(IO& io, CTeam& team, uint32_t managers)
{
    // The pointers decide what is read or written. A reader must therefore have made the objects
    // its mask names before the call; nothing here creates them.
    if (team.humanClub)
        HumanClub(io, team, *team.humanClub, managers);
    if (team.stadiumWorks)
        Works(io, *team.stadiumWorks);
    if (team.correspondence)
        Threads(io, team.correspondence);
}

} // namespace

namespace clubsave {

void WriteTeamParts(CClubOut& io)
{
    io.Begin("TMCL");
    uint32_t n = 0;
    for (uint32_t i = 0; i < gTeamTable.count; ++i) {
        const CTeam& t = gTeamTable.records[i];
        // The test adds 0 or 1, so a team with all three parts still counts once. It must agree
        // with the `!parts` test in the loop below, or the count would not match the entries.
        n += t.humanClub || t.stadiumWorks || t.correspondence;
    }
    io.Count(n, 5);
    for (uint32_t i = 0; i < gTeamTable.count; ++i) {
        CTeam& t = gTeamTable.records[i];
        const uint8_t parts = (t.humanClub ? kHasHumanClub : 0) | (t.stadiumWorks ? kHasStadiumWorks : 0) |
                              (t.correspondence ? kHasCorrespondence : 0);
        if (!parts)
            continue;
        io.V(t.id);
        io.V(parts);
        // Whether the stadium record knows the works.
        if (t.stadiumWorks)
            io.V(t.stadium && t.stadium->works == t.stadiumWorks);
        Parts(io, t, 0);
    }
    io.End();
}

// Unlike the section's entries, this has no team id and no mark for the stadium's link, and a mask
// of 0 is written as it is. Only ReadOwnParts reads this layout.
void WriteOwnParts(CClubOut& io, CTeam& team)
{
    const uint8_t parts = static_cast<uint8_t>((team.humanClub ? kHasHumanClub : 0) |
                                               (team.stadiumWorks ? kHasStadiumWorks : 0) |
                                               (team.correspondence ? kHasCorrespondence : 0));
    io.V(parts);
    Parts(io, team, 0);
}

// The team should come without parts, since its pointers are simply overwritten. `club` owns the
// human club and the team only borrows it, so a throw while the fields are read still frees it
// through the caller.
void ReadOwnParts(CFieldsIn& io, CTeam& team, std::unique_ptr<CHumanClub>& club, uint32_t managers)
{
    uint8_t parts = 0;
    io.V(parts);
    if (parts & ~kKnownParts)
        io.Fail("team " + std::to_string(team.id) + " with parts " + std::to_string(parts));
    if (parts & kHasHumanClub) {
        club = std::make_unique<CHumanClub>(team);
        team.humanClub = club.get();
    }
    if (parts & kHasStadiumWorks)
        team.stadiumWorks = NewOrThrow<CStadiumWorks>();
    // The trailing () nulls every slot, which Threads relies on when it tests a slot before
    // filling it.
    if (parts & kHasCorrespondence)
        team.correspondence = new CCorrespondence*[kThreadSlots]();
    Parts(io, team, managers);
}

void ReadTeamParts(CClubIn& io, CSavedClubs& clubs)
{
    io.Begin("TMCL");
    const uint32_t n = io.Count(0, 5);
    for (uint32_t i = 0; i < n; ++i) {
        CTeam* found = nullptr;
        io.Team(found);
        if (!found)
            io.Fail("the parts of no team");
        CTeam& team = *found;
        uint8_t parts = 0;
        io.V(parts);
        // A mask of 8 has a bit outside 7 and is refused, while 5 passes. Zero is refused as well,
        // because the writer leaves out teams without parts.
        if (parts & ~kKnownParts || !parts)
            io.Fail("team " + std::to_string(team.id) + " with parts " + std::to_string(parts));
        // Every accepted entry sets at least one of these pointers, so a second entry for the same
        // team is caught here before it could overwrite them.
        if (team.humanClub || team.stadiumWorks || team.correspondence)
            io.Fail("team " + std::to_string(team.id) + " twice");
        bool linked = false;
        if (parts & kHasStadiumWorks) {
            io.V(linked);
            if (linked && !team.stadium)
                io.Fail("team " + std::to_string(team.id) + " has works but no stadium");
        }
        // The struct owns the human club from the start, the team its works
        // and threads: a throw frees them all.
        if (parts & kHasHumanClub) {
            // Making room first means the push_back below need not allocate, so it cannot fail
            // between creating the club and handing it over.
            clubs.humanClubs.reserve(clubs.humanClubs.size() + 1);
            team.humanClub = NewOrThrow<CHumanClub>(team);
            clubs.humanClubs.push_back(team.humanClub);
        }
        if (parts & kHasStadiumWorks) {
            team.stadiumWorks = NewOrThrow<CStadiumWorks>();
            if (linked)
                team.stadium->works = team.stadiumWorks;
        }
        if (parts & kHasCorrespondence)
            team.correspondence = new CCorrespondence*[kThreadSlots]();
        // The managers must already be in `clubs`, as their number bounds the index each human
        // club names.
        Parts(io, team, clubs.managers.Count());
    }
    io.End();
}

} // namespace clubsave
