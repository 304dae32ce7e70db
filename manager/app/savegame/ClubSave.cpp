#include "manager/app/savegame/ClubSave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "manager/app/savegame/ClubSaveParts.h"
#include "manager/app/savegame/DatabaseSave.h"
#include "manager/club/ClubRecords.h"
#include "manager/club/HumanClub.h"
#include "manager/club/PressPool.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"
#include "pxlkit/core/NewOrThrow.h"

namespace clubsave {

void CClubOut::Team(CTeam* const& team)
{
    const auto at = reinterpret_cast<uintptr_t>(team), first = reinterpret_cast<uintptr_t>(gTeamTable.records);
    if (team && (at < first || at >= first + gTeamTable.count * sizeof(CTeam) || (at - first) % sizeof(CTeam) != 0))
        Fail("a club names a team that is not in the team table");
    m_out.U32(team ? team->id : kNoId);
}

void CClubOut::Player(CPlayer* const& player)
{
    if (player && m_players.empty())
        for (const CLista<CPlayerSlot>& bucket : gPlayerTable.buckets)
            for (int i = 0; i < bucket.count; ++i)
                m_players.insert(bucket.items[i].player);
    if (player && !m_players.count(player))
        Fail("a club names a player who is not in the player table");
    m_out.U32(player ? player->id : kNoId);
}

bool CClubOut::TeamIdKnown(uint32_t id) const { return gTeamTable.FindById(id) != nullptr; }

bool CClubIn::TeamIdKnown(uint32_t id) const { return m_fresh.teams.FindById(id) != nullptr; }

void CClubOut::Fail(const std::string& what) { throw CSaveError(what); }

void CClubIn::Team(CTeam*& team)
{
    const uint32_t id = m_in.U32();
    team = id == kNoId ? nullptr : m_fresh.teams.FindById(id);
    if (id != kNoId && !team)
        m_in.Fail("team " + std::to_string(id) + " is not in the team table");
}

void CClubIn::Player(CPlayer*& player)
{
    const uint32_t id = m_in.U32();
    player = id == kNoId ? nullptr : m_fresh.players.FindById(id);
    if (id != kNoId && !player)
        m_in.Fail("player " + std::to_string(id) + " is not in the player table");
}

template <class IO>
void MessageFields(IO& io, CManagerMessage& m)
{
    uint32_t id = m.id, p1 = m.param1, p2 = m.param2, p3 = m.param3, variant = m.variant;
    io.All(id, variant, p1, p2, p3);
    std::string t1, t2;
    const bool has1 = io.Text(m.text1, t1);
    const bool has2 = io.Text(m.text2, t2);
    if constexpr (IO::kReading) {
        m.Set(id, p1, p2, p3, has1 ? t1.c_str() : nullptr, has2 ? t2.c_str() : nullptr);
        m.variant = variant;
    }
    io.Array(m.flags);
}

template <class IO>
void EmployeeFields(IO& io, CEmployee& e)
{
    io.All(e.kind, e.level, e.wage);
    std::string name;
    const bool named = io.Text(e.name, name);
    if constexpr (IO::kReading)
        e.SetName(named ? name.c_str() : nullptr);
}

template void MessageFields(CClubOut&, CManagerMessage&);
template void MessageFields(CClubIn&, CManagerMessage&);
template void MessageFields(CFieldsIn&, CManagerMessage&);
template void EmployeeFields(CClubOut&, CEmployee&);
template void EmployeeFields(CClubIn&, CEmployee&);
template void EmployeeFields(CFieldsIn&, CEmployee&);

} // namespace clubsave

using namespace clubsave;

namespace {

// ---- the human managers ----


template <class IO>
void Records(IO& io, CClubRecords*& slot)
{
    if (!io.Has(slot != nullptr))
        return;
    if constexpr (IO::kReading)
        slot = NewOrThrow<CClubRecords>();
    CClubRecords& r = *slot;
    io.All(r.homeMatches, r.homeAttendanceTotal);
    for (const CClubRecordSlot& slot : kClubRecordSlots) {
        CClubRecordEntry& e = r.*slot.entry;
        io.V(e.value);
        io.Team(e.team);
        io.Team(e.opponent);
        io.V(e.season);
    }
    for (int i = 0; i < kBestElevenSlots; ++i) {
        io.Chars(r.bestNames[i]);
        io.All(r.bestMeans[i], r.bestPositionGroups[i], r.bestNationalities[i], r.bestExtraBytes[i]);
    }
}

// The fewest bytes each record takes in the file, against which its count
// is checked before anything is made for it.
// A result: competition 2, stage, played, won, drawn and status 1 each, goals 2 + 2.
constexpr uint32_t kSeasonResultBytes = 2 + 5 * 1 + 2 * 2;
// A history line: five 2-byte fields, two bytes, two floats, the results' count, the objective.
constexpr uint32_t kManagerSeasonBytes = 5 * 2 + 2 * 1 + 2 * 4 + 4 + 1;
// A manager: his name (a 2-byte length at least), six 4-byte fields, the
// history's count and the two flags of his records.
constexpr uint32_t kHumanManagerBytes = 2 + 6 * 4 + 4 + 2 * 1;
// A result's stage: 0 not taking part, 1 taking part, 2 champion.
constexpr uint8_t kLastSeasonStage = 2;
// What a competition without any status reports (its -1) as a line stores it.
constexpr uint8_t kNoStatus = 255;
// A line keeps each competition's goals in a byte (CManagerSeasonResult::Fill).
constexpr uint16_t kMostLineGoals = 255;

// Where each field of a history line starts, from the line's first byte.
namespace historyline {
constexpr size_t kTeam = 2, kLeague = 4, kSpending = 12, kResultCount = 20, kResults = 24;
// A result's fields, from the result's first byte.
constexpr size_t kStage = 2, kStatus = 6, kGoals = 7;
} // namespace historyline

// A history line holds what CManagerSeason::Record made: a club of the team
// table or none, its league (or, for a club outside the leagues, the club's
// own marker; 0 without a club), and for each competition of the career
// that the club was in, once and in order, a stage, figures and a status
// that competition gives; a line without a club has no results. The history
// screen shows them as they are. A refusal names the byte where the bad
// field starts (`from`: the line's first byte).
void CheckSeasonLine(CClubIn& io, const CManagerSeason& s, size_t from)
{
    const CTeam* club = s.teamId == kComputerManaged ? nullptr : io.Fresh().teams.FindById(s.teamId);
    if (s.teamId != kComputerManaged && !club)
        io.FailAt(from + historyline::kTeam,
                  "a history line of team " + std::to_string(s.teamId) + ", which is not in the team table");
    const CCompetitionRegistry& competitions = io.Competitions();
    if (!club && s.leagueId != 0)
        io.FailAt(from + historyline::kLeague,
                  "a history line in league " + std::to_string(s.leagueId) + " without a club");
    if (club && !competitions.Exists(s.leagueId) && s.leagueId != club->leagueId)
        io.FailAt(from + historyline::kLeague,
                  "a history line in league " + std::to_string(s.leagueId) + ", which does not exist");
    if (!std::isfinite(s.transferSpending))
        io.FailAt(from + historyline::kSpending, "a history line's transfer money is not a number");
    if (!std::isfinite(s.transferIncome))
        io.FailAt(from + historyline::kSpending + 4, "a history line's transfer money is not a number");
    // Record gives a club-less manager no competition.
    if (!club && s.results.count > 0)
        io.FailAt(from + historyline::kResultCount,
                  "a history line without a club with " + std::to_string(s.results.count) + " results");
    const size_t results = from + historyline::kResults;
    for (int i = 0; i < s.results.count; ++i) {
        const CManagerSeasonResult& r = s.results.items[i];
        const size_t at = results + kSeasonResultBytes * static_cast<size_t>(i);
        const std::string what = "a history line's result in competition " + std::to_string(r.competitionId);
        const int index = competitions.IndexOfId(r.competitionId);
        if (index < 0)
            io.FailAt(at, what + ", which does not exist");
        // Found by halves (CManagerSeason::FindCompetition).
        if (i > 0 && r.competitionId <= s.results.items[i - 1].competitionId)
            io.FailAt(at, what + ", out of order");
        if (r.stage > kLastSeasonStage)
            io.FailAt(at + historyline::kStage, what + ": stage " + std::to_string(r.stage));
        if (r.goalsFor > kMostLineGoals)
            io.FailAt(at + historyline::kGoals, what + ": goals of " + std::to_string(r.goalsFor));
        if (r.goalsAgainst > kMostLineGoals)
            io.FailAt(at + historyline::kGoals + 2, what + ": goals of " + std::to_string(r.goalsAgainst));
        CCompetition* c = competitions.items.items[index];
        // A competition names each status it gives; one that names none gives
        // -1. One that names them never gives -1 to a club it holds, though
        // its texts may answer for any number.
        const bool named = c->GetStatusText(0) != nullptr;
        bool known = named ? r.status != kNoStatus && c->GetStatusText(r.status) != nullptr
                           : r.status == 0 || r.status == kNoStatus;
        // The league's status is the club's place in it.
        if (named && r.competitionId == s.leagueId && r.status >= c->GetTeamCount())
            known = false;
        if (!known)
            io.FailAt(at + historyline::kStatus, what + ": status " + std::to_string(r.status));
    }
    if (s.objectiveMet > 1)
        io.FailAt(results + kSeasonResultBytes * static_cast<size_t>(s.results.count),
                  "a history line's objective of " + std::to_string(s.objectiveMet));
}

template <class IO>
void Season(IO& io, CManagerSeason& s)
{
    size_t from = 0;
    if constexpr (IO::kReading)
        from = io.Offset();
    io.All(s.year, s.teamId, s.leagueId, s.directorsConfidence, s.supportersConfidence, s.clubLevel,
           s.seasonStartPosition, s.transferSpending, s.transferIncome);
    io.List(s.results, kSeasonResultBytes, [&](CManagerSeasonResult& r) {
        io.All(r.competitionId, r.stage, r.played, r.won, r.drawn, r.status, r.goalsFor, r.goalsAgainst);
    });
    io.V(s.objectiveMet);
    if constexpr (IO::kReading)
        CheckSeasonLine(io, s, from);
}

template <class IO>
void Managers(IO& io, CHumanManagerList& list)
{
    io.Begin("HMGR");
    io.List(list.entries, kHumanManagerBytes, [&](CHumanManager& m) {
        std::string name;
        io.Text(m.name(), name);
        if constexpr (IO::kReading)
            m.name = name.c_str();
        io.All(m.teamId, m.levelValue, m.directorsConfidence, m.supportersConfidence, m.transferSpending,
               m.transferIncome);
        if (m.teamId != kComputerManaged && !io.TeamIdKnown(m.teamId))
            io.Fail("the manager of team " + std::to_string(m.teamId) + ", which is not in the team table");
        const uint32_t n = io.Count(static_cast<uint32_t>(m.history.count), kManagerSeasonBytes);
        for (uint32_t i = 0; i < n; ++i) {
            if constexpr (IO::kReading) {
                // Each season owned as soon as it is made, so a throw frees it.
                m.history.Add(nullptr);
                m.history.items[i] = NewOrThrow<CManagerSeason>();
            }
            Season(io, *m.history.items[i]);
        }
        Records(io, m.seasonRecords);
        Records(io, m.careerRecords);
    });
    io.End();
}

// ---- the market lists ----

template <class IO>
void Market(IO& io, CMarketList& list)
{
    uint32_t capacity = static_cast<uint32_t>(list.entries.count);
    io.V(capacity);
    const uint32_t used = io.Count(list.used, 4);
    io.V(list.additions);
    if constexpr (IO::kReading) {
        if (used > capacity || capacity > used + 0x10000u)
            io.Fail("a market list of " + std::to_string(used) + " players in room for " + std::to_string(capacity));
        list.entries.SetSize(static_cast<int>(capacity));
        for (uint32_t i = 0; i < capacity; ++i)
            list.entries.items[i] = {kFreeMarketSlot, nullptr};
    }
    for (uint32_t i = 0; i < used; ++i) {
        CMarketEntry& e = list.entries.items[i];
        io.Player(e.player);
        if (!e.player)
            io.Fail("a market list entry names no player");
        // The list is searched by halves: its ids must rise.
        if (i > 0 && e.player->id <= list.entries.items[i - 1].player->id)
            io.Fail("a market list out of order");
        if constexpr (IO::kReading) {
            e.playerId = e.player->id;
            list.used = i + 1;
        }
    }
}

// ---- the staff market, the transfer log, the press pool ----

template <class IO>
void StaffMarket(IO& io, CStaffMarket& market)
{
    io.Begin("STFM");
    io.List(market.jobs, 4, [&](CLista<CEmployee>& job) {
        io.List(job, 6, [&](CEmployee& e) { EmployeeFields(io, e); });
    });
    io.End();
}

template <class IO>
void TransferLog(IO& io, CTransferLog& log, uint32_t& sortKey, bool& descending)
{
    io.Begin("TLOG");
    io.Range(sortKey, 0, kLogSortKeys - 1, "transfer log sort key");
    io.V(descending);
    io.List(log.entries, 52, [&](CTransferLogEntry& e) {
        io.Chars(e.playerName);
        io.All(e.buyerId, e.sellerId, e.date, e.fee, e.quality, e.positionCode, e.positionGroup, e.years,
               e.buyerLeagueKey, e.sellerLeagueKey);
    });
    io.End();
}

template <class IO>
void PressPool(IO& io, CPressPool*& pool)
{
    io.Begin("PRES");
    if (io.Has(pool != nullptr)) {
        if constexpr (IO::kReading) {
            pool = NewOrThrow<CPressPool>();
            pool->Free(); // the slots come from the file, not the registry
        }
        io.List(pool->slots, 12 + kPressSlotEvents * 32, [&](CPressSlot& s) {
            io.All(s.competition, s.group);
            io.Range(s.count, 0, kPressSlotEvents, "press events");
            for (CPressEvent& e : s.events)
                io.All(e.kind, e.competition, e.date, e.team1, e.team2, e.player, e.a, e.b, e.value, e.aged);
        });
    }
    io.End();
}

// ---- the call-up calendar ----

void WriteCallUps(CClubOut& io, const CCallUpCalendar& c)
{
    io.Begin("CALL");
    std::string unused;
    io.Count(c.GetGroupCount(), 2);
    for (uint32_t g = 0; g < c.GetGroupCount(); ++g)
        io.Text(c.GetGroupName(g), unused);
    io.Count(c.GetDateCount(), 8);
    uint32_t currentIndex = kNoId;
    uint32_t index = 0;
    for (const CCallUpDate* d = c.GetFirst(); d; d = d->next, ++index) {
        if (d == c.GetCurrent())
            currentIndex = index;
        io.V(d->date);
        io.Count(d->countryCount, 2);
        for (const CCallUpCountry* k = d->firstCountry; k; k = k->next)
            io.All(k->country, k->group);
    }
    io.V(currentIndex);
    io.End();
}

void ReadCallUps(CClubIn& io, CCallUpCalendar& c)
{
    io.Begin("CALL");
    std::string name;
    const uint32_t groups = io.Count(0, 2);
    for (uint32_t g = 0; g < groups; ++g) {
        io.Text(nullptr, name);
        c.AddGroupName(name.c_str());
    }
    const uint32_t dates = io.Count(0, 8);
    std::vector<CCallUpDate*> records;
    for (uint32_t i = 0; i < dates; ++i) {
        CGameDate date;
        io.V(date);
        CCallUpDate* d = c.AppendDate(date);
        records.push_back(d);
        const uint32_t countries = io.Count(0, 2);
        for (uint32_t k = 0; k < countries; ++k) {
            uint8_t country = 0, group = 0;
            io.All(country, group);
            CCallUpCalendar::AppendCountry(*d, country, group);
        }
    }
    uint32_t current = 0;
    io.V(current);
    if (current != kNoId && current >= dates)
        io.Fail("the call-up calendar's current date " + std::to_string(current) + " is not in it");
    c.SetCurrent(current == kNoId ? nullptr : records[current]);
    io.End();
}

template <class T>
void SwapLista(CLista<T>& a, CLista<T>& b) noexcept
{
    std::swap(a.items, b.items);
    std::swap(a.count, b.count);
}

void SwapMarket(CMarketList& a, CMarketList& b) noexcept
{
    SwapLista(a.entries, b.entries);
    std::swap(a.used, b.used);
    std::swap(a.additions, b.additions);
}

// Takes the human clubs off the teams of the previous table.
void CollectOldClubs(CTeamTable& table, std::vector<CHumanClub*>& old) noexcept
{
    for (uint32_t i = 0; i < table.count; ++i) {
        CTeam& team = table.records[i];
        if (team.humanClub && old.size() < old.capacity()) {
            old.push_back(team.humanClub);
            team.humanClub = nullptr;
        }
    }
}

} // namespace

CSavedClubs::~CSavedClubs()
{
    // The team tables never free a human club; the teams are not touched here,
    // as they may be gone already.
    for (CHumanClub* club : humanClubs)
        delete club;
    delete pressPool;
}

void WriteClubs(CSaveWriter& out)
{
    CClubOut io(out);
    Managers(io, gHumanManagers);
    WriteTeamParts(io);
    io.Begin("MKTL");
    Market(io, gTransferList);
    Market(io, gLoanList);
    io.End();
    StaffMarket(io, gStaffMarket);
    TransferLog(io, gTransferLog, gTransferLogSortKey, gTransferLogDescending);
    PressPool(io, gPressPool);
    WriteCallUps(io, gCallUpCalendar);
}

std::unique_ptr<CSavedClubs> ReadClubs(CSaveReader& in, CSavedDatabase& fresh,
                                       const CCompetitionRegistry& competitions)
{
    auto clubs = std::make_unique<CSavedClubs>();
    clubs->database = &fresh;
    clubs->freshTeams = fresh.teams.records;
    // Room for the previous clubs now, so that the swap cannot fail.
    size_t previous = 0;
    for (uint32_t i = 0; i < gTeamTable.count; ++i)
        previous += gTeamTable.records[i].humanClub != nullptr;
    clubs->previousClubs.reserve(previous);

    CClubIn io(in, fresh, competitions);
    Managers(io, clubs->managers);
    ReadTeamParts(io, *clubs);
    io.Begin("MKTL");
    Market(io, clubs->transferList);
    Market(io, clubs->loanList);
    io.End();
    StaffMarket(io, clubs->staffMarket);
    TransferLog(io, clubs->transferLog, clubs->transferLogSortKey, clubs->transferLogDescending);
    PressPool(io, clubs->pressPool);
    ReadCallUps(io, clubs->callUpCalendar);
    return clubs;
}

void SwapInClubs(CSavedClubs& clubs)
{
    SwapLista(gHumanManagers.entries, clubs.managers.entries);
    SwapMarket(gTransferList, clubs.transferList);
    SwapMarket(gLoanList, clubs.loanList);
    SwapLista(gStaffMarket.jobs, clubs.staffMarket.jobs);
    SwapLista(gTransferLog.entries, clubs.transferLog.entries);
    std::swap(gTransferLogSortKey, clubs.transferLogSortKey);
    std::swap(gTransferLogDescending, clubs.transferLogDescending);
    clubs.pressPool = ExchangePressPool(clubs.pressPool);
    gCallUpCalendar.Swap(clubs.callUpCalendar);

    // The fresh human clubs hang on the fresh teams already. The previous ones
    // hang on the previous teams, in the global table or in the tables read
    // (whichever side of the database swap this runs): they go with the struct.
    CTeamTable* previous = gTeamTable.records != clubs.freshTeams ? &gTeamTable
                           : clubs.database                      ? &clubs.database->teams
                                                                 : nullptr;
    std::swap(clubs.humanClubs, clubs.previousClubs);
    clubs.previousClubs.clear();
    if (previous)
        CollectOldClubs(*previous, clubs.humanClubs);
}
