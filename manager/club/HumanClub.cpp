/*
 * Runs the side of a team that only a human manager has: staff, searches, TV offers, inboxes,
 * loans and the weekly money. StartWeek opens the current week's ledger from the previous one and
 * ProcessWeek later books that week's costs into it, while StartSeason resets the counters and
 * renews the training plan. Both weekly steps pick their ledger by the week counter modulo 52, so
 * the counter must not move between them. Staff slots hold owned pointers that may be null, and
 * the CTeam methods at the end read them through the team's human club.
 */
#include "manager/club/HumanClub.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "manager/club/HumanManager.h"
#include "manager/club/ListInsert.h"
#include "manager/club/StadiumWorks.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Country.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "manager/database/IdSearch.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Stadium.h"
#include "manager/database/Team.h"
#include "pxlkit/core/PxlException.h"

namespace {

// Job kind of each sender category (the trainers, the board and the assistant
// have no single one).
constexpr uint32_t kCategoryJobs[kSenderCategories] = {
    kJobKinds, kJobDoctor, kJobPsychologist, kJobKinds, kJobScout, kJobYouthManager, kJobYouthScout,
    kJobGroundsman, kJobKinds,
};

// Upper bound of the watch list, which grows by two entries per scout level: level 7 gives 14,
// level 8 would give 16 and is held at 15.
constexpr uint32_t kMaxScoutEntries = 15;

} // namespace

uint32_t MessageCategoryToJob(uint32_t category)
{
    // kJobKinds doubles as the answer "no single job", for an unknown category too, so callers
    // must test for it before indexing the staff with the result.
    return category < kSenderCategories ? kCategoryJobs[category] : kJobKinds;
}

CHumanClub::CHumanClub(CTeam& team) : merchandise(team.clubLevel) {}

// Frees what the club owns. tvDeal is deleted apart from the tvOffers chain, so it must not still
// be linked there, or it would be freed twice.
CHumanClub::~CHumanClub()
{
    delete tvDeal;
    FreeTvOffers();
    delete scoutSearch;
    delete youthSearch;
    delete sponsorBoards;
    delete trainingPlan;
    trainingPlan = nullptr; // the staff goes next and would refresh its coaches
    FreeStaff();
}

// Ledgers of the weeks already gone get the starting cash, because StartWeek and the balance
// warning in ProcessWeek look back at them. With the counter at 3, ledgers 0 to 2 are filled; at 0
// none is. Initial staff is hired only into a club with no employee at all.
void CHumanClub::Init(uint32_t manager, uint32_t clubLevel, double cash, uint32_t country)
{
    managerIndex = manager;
    objectiveFailures = debtWeeks = 0;
    for (uint32_t w = 0; w < gWeekCounter && w < kWeeksPerSeason; ++w)
        ledgers[w].balance = cash;
    Week().date = gCurrentDate;
    if (optInitialStaff && CountEmployees() == 0)
        HireInitialStaff(clubLevel, country);
}

void CHumanClub::HireInitialStaff(uint32_t clubLevel, uint32_t country)
{
    // A lower clubLevel number gives better staff: level 1 gives 9, level 8 gives 2, and anything
    // above stays at 2, which also keeps the unsigned subtraction from wrapping.
    const uint32_t v = clubLevel <= 8 ? 10 - clubLevel : 2;
    auto hire = [&](uint32_t job, uint32_t level) {
        // Staff of the club's own country: its first name with a new surname.
        char name[256];
        gCountryTable.RandomName(country)->RandomShortNameNewSurname(name, sizeof name);
        CEmployee* e = new (std::nothrow) CEmployee;
        if (!e)
            throw CPxlException("", kPxlErrorOutOfMemory);
        e->kind = static_cast<uint8_t>(job);
        e->Init(name, level);
        SetEmployee(job, e);
    };
    hire(kJobChiefScout, optVirtualMode ? 10 : v);
    if (optVirtualMode)
        return;
    // Fills one to four trainer slots starting at a random one: v = 2 gives 6 / 10 + 1 = 1, v = 7
    // gives 3, v = 10 gives 4. As the count never passes four, the modulo cannot hit a slot twice
    // and replace a trainer just hired.
    const uint32_t k = RandomBelow(4);
    for (uint32_t i = 0; i < v * 3 / 10 + 1; ++i)
        hire((k + i) % 4, v);
    for (uint32_t job : {kJobDoctor, kJobPsychologist, kJobScout, kJobYouthManager, kJobYouthScout, kJobGroundsman})
        hire(job, v);
}

// Takes ownership of the employee, even for an invalid job, where it is deleted at once. The
// slot's old occupant is deleted first, so the pointer passed must not be the one already held
// there. Null vacates the post.
void CHumanClub::SetEmployee(uint32_t job, CEmployee* employee)
{
    if (job >= kJobKinds) {
        delete employee;
        return;
    }
    delete staff[job];
    staff[job] = employee;
    if (job < kTrainingGroups && trainingPlan)
        trainingPlan->RefreshGroupCoaches(this); // never leave the plan a freed coach
    if (!employee)
        return;
    // Reached only when someone was hired: dismissing a scout leaves the watch list at its size,
    // while a weaker successor shortens it.
    if (job == kJobScout)
        ResizeScoutList(std::min<uint32_t>(2u * employee->level, kMaxScoutEntries));
    else if (job == kJobPsychologist)
        inboxes.RemoveKind(1052);
    else if (job == kJobGroundsman)
        inboxes.RemoveKind(1054);
}

uint32_t CHumanClub::CountEmployees() const
{
    return static_cast<uint32_t>(std::count_if(std::begin(staff), std::end(staff), [](CEmployee* e) { return e; }));
}

// The slots are nulled before the plan refreshes, so it finds vacant posts and not freed coaches.
void CHumanClub::FreeStaff()
{
    for (CEmployee*& e : staff) {
        delete e;
        e = nullptr;
    }
    if (trainingPlan)
        trainingPlan->RefreshGroupCoaches(this);
}

// Category 0 is staffed when any of the four trainer slots is filled. Categories without a single
// job count as staffed; that test comes first, so the staff array is not read past its end. An
// out-of-range category also yields true, which is why PostMessage checks the range itself.
bool CHumanClub::HasSenderStaff(uint32_t category) const
{
    if (category == 0)
        return staff[0] || staff[1] || staff[2] || staff[3];
    const uint32_t job = MessageCategoryToJob(category);
    return job == kJobKinds || staff[job];
}

void CHumanClub::SetScoutSearch(CPlayerSearch* search)
{
    // Ownership passes to the club and the old search dies first, so the argument must be another
    // object or null.
    delete scoutSearch;
    scoutSearch = search;
}

void CHumanClub::SetYouthSearch(CPlayerSearch* search)
{
    delete youthSearch;
    youthSearch = search;
}

void CHumanClub::ResizeScoutList(uint32_t n)
{
    // The old count has to be read before SetSize changes it; only entries added beyond it are
    // reset, and those already being watched keep their progress. When the list shrinks the loop
    // does nothing.
    const int old = scoutList.count;
    scoutList.SetSize(static_cast<int>(n));
    for (int i = old; i < scoutList.count; ++i)
        scoutList.items[i] = CScoutEntry{};
}

void CHumanClub::FreeTvOffers()
{
    while (tvOffers) {
        // The link is read before its node is freed. The loop ends with tvOffers null, so a second
        // call does nothing.
        CTvDeal* next = tvOffers->next;
        delete tvOffers;
        tvOffers = next;
    }
}

MessageFiledHook gMessageFiledHook = nullptr;

// Files a message unless its template is unknown, too detailed or switched off. A level must be
// below optInfoLevel: level 2 passes at 3 and is dropped at 2. When the sender's post is vacant,
// the assistant's inbox takes it.
void CHumanClub::PostMessage(const CManagerMessage& message)
{
    const CMessageTemplate* t = gMessageTemplates.Find(message.id);
    if (!t || t->attributes[kAttrLevel] >= optInfoLevel)
        return;
    if (optAssistMarket && t->attributes[kAttrKind] == 3)
        return;
    const uint32_t category = t->attributes[kAttrSender];
    // A category past the nine inboxes (a damaged template file) goes to the assistant.
    const bool own = category < kSenderCategories && HasSenderStaff(category);
    const uint32_t inbox = own ? category : kAssistantCategory;
    CInbox& box = inboxes[inbox];
    // The hook is called only if Add made the inbox longer. It receives the inbox's own copy,
    // which is searched for by equality since its position is not known here.
    const int before = box.messages.count;
    box.Add(message);
    if (!gMessageFiledHook || box.messages.count == before)
        return;
    for (int i = 0; i < box.messages.count; ++i)
        if (box.messages.items[i] == message) {
            gMessageFiledHook(*this, box.messages.items[i], inbox);
            return;
        }
}

void CHumanClub::ClearLineUpNotices()
{
    for (uint32_t id : kLineUpNoticeIds)
        inboxes.RemoveKind(id);
}

// The modulo wraps week 52 to ledger 0, but cannot repair an unsigned week 0 - 1, which lands on
// ledger 47 and not 51. Callers must wrap backwards themselves, as StartWeek does.
float CHumanClub::GetLoanPrincipal(uint32_t week, uint32_t slot) const
{
    return slot < kLoanSlots ? ledgers[week % kWeeksPerSeason].loanPrincipal[slot] : 0;
}

uint8_t CHumanClub::GetLoanWeeks(uint32_t week, uint32_t slot) const
{
    return slot < kLoanSlots ? ledgers[week % kWeeksPerSeason].loanWeeks[slot] : 0;
}

// Writes the current ledger only; the club's own loanPrincipal copy, by which PostDebtNotices
// recognises a free slot, stays as it is.
void CHumanClub::SetLoanPrincipal(uint32_t slot, float amount)
{
    if (slot < kLoanSlots)
        Week().loanPrincipal[slot] = amount;
}

// Clears both the ledger's principal and the club's copy. The weeks left remain until the next
// StartWeek that carries loans over finds a principal of 0 and sets them to 0.
void CHumanClub::ClearLoan(uint32_t slot)
{
    if (slot < kLoanSlots)
        Week().loanPrincipal[slot] = loanPrincipal[slot] = 0;
}

void CHumanClub::SetLoanWeeks(uint32_t slot, uint8_t n)
{
    if (slot < kLoanSlots)
        Week().loanWeeks[slot] = n;
}

void CHumanClub::SetLoanTerm(uint32_t slot, uint32_t n)
{
    if (slot >= kLoanSlots)
        return;
    // The ledger keeps the term in one byte while loanTermLeft keeps it whole, so n must not
    // exceed 255: 256 would become 0 here and the loan would be skipped when carried over.
    Week().loanWeeks[slot] = static_cast<uint8_t>(n);
    loanTermLeft[slot] = n;
}

CCompetitionCount* CHumanClub::FindCompetitionCount(uint32_t competition)
{
    return IdSearchFind(competitionCounts.items, competitionCounts.count, competition,
                        [](const CCompetitionCount& c) { return c.competitionId; });
}

void CHumanClub::CountCompetitionMatch(uint32_t competition)
{
    if (CCompetitionCount* c = FindCompetitionCount(competition)) {
        ++c->count;
        return;
    }
    // Inserting at the lower bound keeps the list sorted by competition id, which this search
    // relies on: with ids 3 and 9 present, 5 goes to index 1.
    const int at =
        LowerBoundIndex(competitionCounts, competition, [](const CCompetitionCount& c) { return c.competitionId; });
    InsertAt(competitionCounts, at, CCompetitionCount{competition, 1});
}

uint32_t CHumanClub::GetCompetitionCount(uint32_t competition)
{
    const CCompetitionCount* c = FindCompetitionCount(competition);
    return c ? c->count : 0;
}

// ---- the week ----

void CHumanClub::PostDebtNotices(CTeam& team, uint32_t debtWeeksInARow, uint32_t week)
{
    // Both notices of earlier weeks go first, so at most one of them remains: 1114 for the first
    // week in debt, 1011 with the count for the second. From the third on, 5001 replaces them.
    inboxes.RemoveKind(1011);
    inboxes.RemoveKind(1114);
    const uint32_t c = debtWeeksInARow;
    if (c >= 3) {
        team.PostMessage(CManagerMessage(5001));
        return;
    }
    bool earlierDebt = false;
    for (uint32_t w = 0; w < week; ++w)
        earlierDebt = earlierDebt || ledgers[w].balance < 0;
    // A free slot is one with no principal in the club's own copy.
    const bool freeSlot =
        std::any_of(std::begin(loanPrincipal), std::end(loanPrincipal), [](float v) { return v == 0; });
    if (!earlierDebt && freeSlot)
        team.PostMessage(CManagerMessage(5000));
    if (c == 2) {
        CManagerMessage m;
        m.Set(1011, 0, 0, c, nullptr, nullptr);
        team.PostMessage(m);
    } else if (c == 1) {
        team.PostMessage(CManagerMessage(1114));
    }
}

// Opens the week's ledger, carries balance and loans over and counts the weeks in debt, all
// skipped when optAssistMarket is set; then posts the notices tied to particular weeks.
void CHumanClub::StartWeek(CTeam& team)
{
    const uint32_t week = gWeekCounter % kWeeksPerSeason;
    if (!optAssistMarket) {
        const uint32_t p = week == 0 ? kWeeksPerSeason - 1 : week - 1;
        // A career's first week has no played week behind it, so its opening balance comes from
        // ledger 0 itself. That is why it must be read before Clear.
        const bool firstOfCareer = week == 0 && gCurrentDate.year == 1999;
        const double opening = ledgers[firstOfCareer ? 0 : p].balance;
        CFinanceWeek& now = ledgers[week];
        // The budget was set by the season start or carried by Saturday's
        // bookings; opening the week must not wipe it.
        const float budget = now.transferBudget;
        // A season of more Saturdays than it has ledgers comes round to a
        // week it has already booked (the season start clears every later
        // week, so the next one has a date only then): that week's money
        // joins the next week's ledger, and the season's ledgers still hold
        // all of it.
        CFinanceWeek& next = ledgers[(week + 1) % kWeeksPerSeason];
        if (now.date.IsValid() && next.date.IsValid())
            next.AddBookings(now);
        now.Clear();
        now.transferBudget = budget;
        team.SetCash(opening);
        now.date = gCurrentDate;

        const CFinanceWeek& previous = ledgers[p];
        for (uint32_t s = 0; s < kLoanSlots; ++s) {
            uint32_t n = previous.loanWeeks[s];
            if (n == 0)
                continue;
            // Repays equal parts: 1000 with 4 weeks left becomes 750, 500, 250 and then 0. A
            // remainder of 1 or less, such as float rounding can leave, ends the loan early.
            float principal = previous.loanPrincipal[s] - previous.loanPrincipal[s] / static_cast<float>(n);
            if (principal <= 1.0f || n < 2) {
                principal = 0;
                n = 1;
                // Zeroing the club's copies frees the slot in time for PostDebtNotices further
                // down, which looks for a zero principal there.
                loanPrincipal[s] = 0;
                loanTermLeft[s] = 0;
            }
            now.loanPrincipal[s] = principal;
            now.loanWeeks[s] = static_cast<uint8_t>(n - 1);
        }

        if (now.balance < 0) {
            const uint32_t c = ++debtWeeks;
            // The penalty grows with each week in a row: -5, -10, -15. Without the cast the
            // product would be unsigned and wrap to a huge number.
            team.ManagerRecordA(-5 * static_cast<int32_t>(c));
            // Out of season, with no turns to read them, no debt notices come.
            if (gTeamTable.dayContinue || optOffSeasonTurns)
                PostDebtNotices(team, c, week);
        } else {
            debtWeeks = 0;
        }
    }

    if (week == 3 && gCurrentDate.year >= 2000)
        team.PostMessage(CManagerMessage(1162));
    if ((week == 6 || week == 10) && !optAssistMarket) {
        if (!staff[kJobPsychologist])
            team.PostMessage(CManagerMessage(1052));
        if (!staff[kJobGroundsman])
            team.PostMessage(CManagerMessage(1054));
        if (!staff[kJobChiefScout])
            team.PostMessage(CManagerMessage(1067));
    }
    if (week == 10 && optAssistMarket && !optAssistTeam && !lineUpVisited)
        team.PostMessage(CManagerMessage(1154));
    // Weeks 9, 19, 29, 39 and 49: a club with a shop but no line on sale is reminded, unless its
    // league is not found or has fixed squad numbers.
    if (week % 10 == 9 && team.stadiumWorks && team.stadiumWorks->GetClubShopLevel() != 0 &&
        !merchandise.HasLineOnSale()) {
        const CCompetition* league = gRegistry ? gRegistry->Find(team.leagueId) : nullptr;
        if (league && !league->HasFixedSquadNumbers())
            team.PostMessage(CManagerMessage(1157));
    }
    // ProcessWeek needs the finished week's count for spectators and running costs, so it has to
    // run before the next StartWeek.
    homeMatchesThisWeek = 0;
}

void CHumanClub::StartSeason(CTeam& team)
{
    std::fill(std::begin(weeklyStanding), std::end(weeklyStanding), 0);
    if (gCurrentDate.year == 1999) {
        if (optInitialStaff)
            team.PostMessage(CManagerMessage(1087));
        for (uint32_t id : {1088u, 1089u, 1090u})
            team.PostMessage(CManagerMessage(id));
        Week().date = gCurrentDate;
    }
    CGameDate& date = Week().date;
    // The first ledger of the season is dated to a Sunday; any other date is replaced by today's
    // and moved back, a Wednesday by three days.
    if (!(date.IsValid() && date.IsSunday())) {
        date = gCurrentDate;
        while (!date.IsSunday())
            date.PreviousDay();
    }
    // The pending items arrive with the correspondence.
    delete sponsorBoards;
    sponsorBoards = new CSponsorBoards;
    // The new season starts without a plan: the manager is told, as the
    // weekly review would tell him.
    if (trainingPlan && trainingPlan->HasSessions() && !optVirtualMode)
        team.PostMessage(CManagerMessage(1514));
    delete trainingPlan;
    trainingPlan = new CTrainingPlan(team);
    debtWeeks = overdraftCounter = homeMatchCount = 0;
    // Seventy percent of the cash: 2,000,000 gives a budget of 1,400,000.
    team.SetTransferBudget(static_cast<float>(team.cash * 70 * 0.01));
    if (!optVirtualMode)
        catering.ClearHistory();
}

namespace {

// The stadium's weekly running cost before the home matches multiply it.
double RunningCostBase(uint32_t clubLevel, uint32_t capacity)
{
    // The formulas meet at their limits, so the cost does not jump: 40,000 places cost 2,000,000
    // either way, and 20,000 places cost 1,000,000 either way from level 7. Above the limit each
    // further place adds 10 and not 50. Levels below 4 pay 50 throughout.
    if (clubLevel >= 4 && clubLevel <= 6 && capacity > 40000)
        return 10.0 * capacity + 1600000;
    if (clubLevel >= 7 && capacity > 20000)
        return 10.0 * capacity + 800000;
    return 50.0 * capacity;
}

// Compared with a sum, not an average: over eleven players it stands for a morale of 70 each.
constexpr uint32_t kMoraleNoticeLimit = 770;

} // namespace

// Must run once per week. A second run would divide the spectators again and charge tax and
// running costs twice. The tax step reads the balance after scouting has been charged and before
// the running costs are.
void CHumanClub::ProcessWeek(CTeam& team)
{
    const uint32_t week = gWeekCounter % kWeeksPerSeason;
    // 1. Scouting: a step of every watched player; reports past the first
    // looks reach the manager.
    CFinanceWeek& ledger = Week();
    float scouting = 0;
    for (int i = 0; i < scoutList.count; ++i) {
        CScoutEntry& entry = scoutList.items[i];
        bool changed = false;
        // The watch list outlives a dismissed scout, so Step can be handed a null scout.
        scouting += entry.Step(staff[kJobScout], &changed);
        const uint32_t id = entry.notice.id;
        if (changed && id != 0 && id != 1103 && id != 1104) {
            CManagerMessage news;
            news.Set(6005, entry.playerId, gPlayerTable.GetTeamId(entry.playerId));
            team.PostMessage(news);
        }
    }
    ledger.scoutExpenses = scouting;
    team.AddCash(-double(scouting));

    // 2. Spectators per home match.
    const uint32_t h = homeMatchesThisWeek;
    // The ledger holds the week's total until here: 60,000 over two matches becomes 30,000. The
    // test avoids dividing by zero in a week without home matches.
    ledger.homeSpectators = h ? ledger.homeSpectators / h : 0;

    // 3. Tax on a positive balance.
    if (ledger.balance > 0) {
        const float tax = static_cast<float>(ledger.balance * 0.01);
        ledger.tax = tax;
        team.AddCash(-double(tax));
    }

    // 4. Stadium running costs.
    const uint32_t capacity = team.stadium ? team.stadium->capacity + team.stadium->extraCapacity : 0;
    // One base cost is due even without a home match, and each match adds another: a level 2 club
    // with 10,000 places has a base of 500,000 and pays 1,500,000 in a week with two.
    const float running = static_cast<float>((h + 1) * RunningCostBase(team.clubLevel, capacity));
    ledger.stadiumRunningCosts = running;
    team.AddCash(-double(running));

    // 5. Advice and warnings.
    if (week > 3) {
        ++adviceWeeks;
        // From the eighth counted week on, each week has a one in four chance of this notice.
        if (!optSkipWeeklyNotice && adviceWeeks > 7 && RandomBelow(100) < 25)
            team.PostMessage(CManagerMessage(1055));
        // Week 5 is the first with a ledger five weeks back; without this test the unsigned week -
        // 5 would index far outside the array. The warning comes when at most a quarter is left,
        // for example 1,000,000 after 4,000,000.
        if (!optAssistMarket && week > 4) {
            if (ledgers[week - 5].balance * 0.25 >= ledger.balance)
                team.PostMessage(CManagerMessage(1060));
            // True in weeks 5, 13, 21, 29, 37 and 45.
            if ((week + 3) % 8 == 0 && team.winBonus < 1000000) {
                uint32_t morale = 0;
                for (int i = 0; i < team.squad.count; ++i)
                    if (const CPlayer* p = team.squad.items[i]; p && p->secondSlot <= 11)
                        morale += p->GetMorale();
                if (morale < kMoraleNoticeLimit)
                    team.PostMessage(CManagerMessage(1159));
            }
        }
    }

    // 6. The league standing of the week.
    weeklyStanding[week] = static_cast<uint8_t>(team.QueryLeagueStanding());
    // 7. Merchandise prices.
    const uint32_t prices = merchandise.GetSatisfaction(team);
    // Above 75 and below 25 move the two records in opposite directions; 25 to 75 inclusive
    // changes neither.
    if (prices > 75) {
        team.ManagerRecordB(-1);
        team.ManagerRecordA(1);
    } else if (prices < 25) {
        team.ManagerRecordB(1);
        team.ManagerRecordA(-1);
    }
}

// ---- the club doctor ---------------------------------------------------------------------

CEmployee* CTeam::GetEmployee(uint32_t job) const
{
    // Null for a team without a human club, for an invalid job and for a vacant post alike, so
    // callers must test the result.
    return humanClub && job < kJobKinds ? humanClub->staff[job] : nullptr;
}

uint32_t CTeam::GetDoctorEffect() const
{
    const CEmployee* doctor = GetEmployee(kJobDoctor);
    return doctor ? doctor->GetEffect() : 0;
}

uint32_t CTeam::CountYouthInTraining() const
{
    uint32_t n = 0;
    for (int i = 0; i < youthTeam.count; ++i)
        if (youthTeam.items[i] && youthTeam.items[i]->trainingFlag)
            ++n;
    return n;
}

uint32_t CTeam::GetYouthManagerEffect() const
{
    const CEmployee* manager = GetEmployee(kJobYouthManager);
    return manager ? manager->GetEffect() : 0;
}

uint32_t CTeam::CountTreatedInjuries() const
{
    uint32_t n = 0;
    // An injury counts only while weeks remain and a treatment is set; empty squad entries are
    // skipped.
    for (int i = 0; i < squad.count; ++i)
        if (const CPlayer* p = squad.items[i]; p && p->injury.weeksLeft != 0 && p->injury.treatment != 0)
            ++n;
    return n;
}

// Hands over the doctor's level, not the effect GetDoctorEffect returns. Without a doctor or a
// matching player the injury stays unchanged.
void CTeam::ApplyDoctorToInjury(uint32_t playerId)
{
    const CEmployee* doctor = GetEmployee(kJobDoctor);
    CPlayer* player = FindPlayerById(playerId);
    if (doctor && player)
        player->injury.SetTreatment(doctor->level);
}
