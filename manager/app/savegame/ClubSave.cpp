#include "manager/app/savegame/ClubSave.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "manager/app/savegame/ClubSaveParts.h"
#include "manager/app/savegame/DatabaseSave.h"
#include "manager/club/ClubRecords.h"
#include "manager/club/HumanClub.h"
#include "manager/club/PressPool.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"
#include "pxlkit/core/NewOrThrow.h"

namespace clubsave {

uint32_t TeamRef(const CTeam* team) { return team ? team->id : kNoId; }

uint32_t PlayerRef(const CPlayer* player) { return player ? player->id : kNoId; }

CTeam* ReadTeamRef(CSaveReader& in, CSavedDatabase& fresh)
{
    const uint32_t id = in.U32();
    if (id == kNoId)
        return nullptr;
    CTeam* team = fresh.teams.FindById(id);
    if (!team)
        in.Fail("team " + std::to_string(id) + " is not in the team table");
    return team;
}

CTeam& ReadTeam(CSaveReader& in, CSavedDatabase& fresh)
{
    CTeam* team = ReadTeamRef(in, fresh);
    if (!team)
        in.Fail("a team is missing");
    return *team;
}

CPlayer* ReadPlayerRef(CSaveReader& in, CSavedDatabase& fresh)
{
    const uint32_t id = in.U32();
    if (id == kNoId)
        return nullptr;
    CPlayer* player = fresh.players.FindById(id);
    if (!player)
        in.Fail("player " + std::to_string(id) + " is not in the player table");
    return player;
}

void WriteMessage(CSaveWriter& out, const CManagerMessage& m)
{
    out.U32(m.id);
    out.U32(m.variant);
    out.U32(m.param1);
    out.U32(m.param2);
    out.U32(m.param3);
    out.Text(m.text1);
    out.Text(m.text2);
    out.U8(m.flags[0]);
    out.U8(m.flags[1]);
}

void ReadMessage(CSaveReader& in, CManagerMessage& m)
{
    const uint32_t id = in.U32();
    const uint32_t variant = in.U32();
    const uint32_t p1 = in.U32();
    const uint32_t p2 = in.U32();
    const uint32_t p3 = in.U32();
    std::string t1, t2;
    const bool has1 = in.TextOrNull(t1);
    const bool has2 = in.TextOrNull(t2);
    m.Set(id, p1, p2, p3, has1 ? t1.c_str() : nullptr, has2 ? t2.c_str() : nullptr);
    m.variant = variant;
    m.flags[0] = in.U8();
    m.flags[1] = in.U8();
}

void WriteChars(CSaveWriter& out, const char* text, size_t size) { out.Bytes(text, size); }

void ReadChars(CSaveReader& in, char* text, size_t size)
{
    in.Bytes(text, size);
    if (!std::memchr(text, 0, size))
        in.Fail("a text runs past its field");
}

void WriteEmployeeFields(CSaveWriter& out, const CEmployee& e)
{
    out.U8(e.kind);
    out.U8(e.level);
    out.U16(e.wage);
    out.Text(e.name);
}

void ReadEmployeeFields(CSaveReader& in, CEmployee& e)
{
    e.kind = in.U8();
    e.level = in.U8();
    e.wage = in.U16();
    std::string name;
    e.SetName(in.TextOrNull(name) ? name.c_str() : nullptr);
}

} // namespace clubsave

using namespace clubsave;

namespace {

// ---- the human managers ----

CClubRecordEntry CClubRecords::* const kRecordEntries[] = {
    &CClubRecords::highestHomeAttendance, &CClubRecords::lowestHomeAttendance, &CClubRecords::averageHomeAttendance,
    &CClubRecords::biggestHomeWin,        &CClubRecords::biggestHomeDefeat,    &CClubRecords::biggestAwayWin,
    &CClubRecords::biggestAwayDefeat,     &CClubRecords::leagueGoalsFor,       &CClubRecords::leagueGoalsAgainst,
    &CClubRecords::income,                &CClubRecords::expenses,             &CClubRecords::balance,
    &CClubRecords::recordFeePaid,         &CClubRecords::recordFeeReceived,    &CClubRecords::mostLeaguePoints,
    &CClubRecords::leastLeaguePoints,     &CClubRecords::leagueWins,           &CClubRecords::leagueLosses,
    &CClubRecords::leagueDraws,           &CClubRecords::longestRunAsLeader,
};

void WriteRecords(CSaveWriter& out, const CClubRecords* r)
{
    out.Bool(r != nullptr);
    if (!r)
        return;
    out.U32(r->homeMatches);
    out.U32(r->homeAttendanceTotal);
    for (auto entry : kRecordEntries) {
        const CClubRecordEntry& e = r->*entry;
        out.U32(e.value);
        out.U32(TeamRef(e.team));
        out.U32(TeamRef(e.opponent));
        out.I32(e.season);
    }
    for (int i = 0; i < kBestElevenSlots; ++i) {
        WriteChars(out, r->bestNames[i], kBestElevenNameSize);
        out.U32(r->bestMeans[i]);
        out.U32(r->bestPositionGroups[i]);
        out.U32(r->bestNationalities[i]);
        out.U32(r->bestExtraBytes[i]);
    }
}

void ReadRecords(CSaveReader& in, CSavedDatabase& fresh, CClubRecords*& slot)
{
    if (!in.Bool())
        return;
    slot = NewOrThrow<CClubRecords>();
    CClubRecords& r = *slot;
    r.homeMatches = in.U32();
    r.homeAttendanceTotal = in.U32();
    for (auto entry : kRecordEntries) {
        CClubRecordEntry& e = r.*entry;
        e.value = in.U32();
        e.team = ReadTeamRef(in, fresh);
        e.opponent = ReadTeamRef(in, fresh);
        e.season = in.I32();
    }
    for (int i = 0; i < kBestElevenSlots; ++i) {
        ReadChars(in, r.bestNames[i], kBestElevenNameSize);
        r.bestMeans[i] = in.U32();
        r.bestPositionGroups[i] = in.U32();
        r.bestNationalities[i] = in.U32();
        r.bestExtraBytes[i] = in.U32();
    }
}

void WriteSeason(CSaveWriter& out, const CManagerSeason& s)
{
    out.U16(s.year);
    out.U16(s.teamId);
    out.U16(s.leagueId);
    out.U16(s.directorsConfidence);
    out.U16(s.supportersConfidence);
    out.U8(s.clubLevel);
    out.U8(s.seasonStartPosition);
    out.F32(s.transferSpending);
    out.F32(s.transferIncome);
    WriteList(out, s.results, [&](const CManagerSeasonResult& r) {
        out.U16(r.competitionId);
        out.U8(r.stage);
        out.U8(r.played);
        out.U8(r.won);
        out.U8(r.drawn);
        out.U8(r.status);
        out.U16(r.goalsFor);
        out.U16(r.goalsAgainst);
    });
    out.U8(s.objectiveMet);
}

void ReadSeason(CSaveReader& in, CManagerSeason& s)
{
    s.year = in.U16();
    s.teamId = in.U16();
    s.leagueId = in.U16();
    s.directorsConfidence = in.U16();
    s.supportersConfidence = in.U16();
    s.clubLevel = in.U8();
    s.seasonStartPosition = in.U8();
    s.transferSpending = in.F32();
    s.transferIncome = in.F32();
    ReadList(in, s.results, 12, [&](CManagerSeasonResult& r) {
        r.competitionId = in.U16();
        r.stage = in.U8();
        r.played = in.U8();
        r.won = in.U8();
        r.drawn = in.U8();
        r.status = in.U8();
        r.goalsFor = in.U16();
        r.goalsAgainst = in.U16();
    });
    s.objectiveMet = in.U8();
}

void WriteManagers(CSaveWriter& out)
{
    out.Begin("HMGR");
    WriteList(out, gHumanManagers.entries, [&](const CHumanManager& m) {
        out.Text(m.name());
        out.U32(m.teamId);
        out.U32(m.levelValue);
        out.U32(m.directorsConfidence);
        out.U32(m.supportersConfidence);
        out.F32(m.transferSpending);
        out.F32(m.transferIncome);
        WriteList(out, m.history, [&](const CManagerSeason* s) { WriteSeason(out, *s); });
        WriteRecords(out, m.seasonRecords);
        WriteRecords(out, m.careerRecords);
    });
    out.End();
}

void ReadManagers(CSaveReader& in, CSavedDatabase& fresh, CHumanManagerList& list)
{
    in.Begin("HMGR");
    ReadList(in, list.entries, 30, [&](CHumanManager& m) {
        m.name = in.Text().c_str();
        m.teamId = in.U32();
        m.levelValue = in.U32();
        m.directorsConfidence = in.U32();
        m.supportersConfidence = in.U32();
        m.transferSpending = in.F32();
        m.transferIncome = in.F32();
        // Each season owned as soon as it is made, so a throw frees it.
        const uint32_t n = in.Count(25, 0x7FFFFFF);
        for (uint32_t i = 0; i < n; ++i) {
            m.history.Add(nullptr);
            m.history.items[i] = NewOrThrow<CManagerSeason>();
            ReadSeason(in, *m.history.items[i]);
        }
        ReadRecords(in, fresh, m.seasonRecords);
        ReadRecords(in, fresh, m.careerRecords);
    });
    in.End();
}

// ---- the market lists ----

void WriteMarket(CSaveWriter& out, const CMarketList& list)
{
    out.U32(static_cast<uint32_t>(list.entries.count));
    out.U32(list.used);
    out.U32(list.additions);
    for (uint32_t i = 0; i < list.used; ++i)
        out.U32(list.entries.items[i].playerId);
}

void ReadMarket(CSaveReader& in, CSavedDatabase& fresh, CMarketList& list)
{
    const uint32_t capacity = in.U32();
    const uint32_t used = in.Count(4, capacity);
    list.additions = in.U32();
    if (capacity > used + 0x10000u)
        in.Fail("a market list's room of " + std::to_string(capacity) + " past its players");
    list.entries.SetSize(static_cast<int>(capacity));
    for (uint32_t i = 0; i < capacity; ++i)
        list.entries.items[i] = {kFreeMarketSlot, nullptr};
    for (uint32_t i = 0; i < used; ++i) {
        CPlayer* player = ReadPlayerRef(in, fresh);
        if (!player)
            in.Fail("a market list entry names no player");
        // The list is searched by halves: its ids must rise.
        if (i > 0 && player->id <= list.entries.items[i - 1].playerId)
            in.Fail("a market list out of order");
        list.entries.items[i] = {player->id, player};
        list.used = i + 1;
    }
}

// ---- the staff market ----

void WriteStaffMarket(CSaveWriter& out)
{
    out.Begin("STFM");
    WriteList(out, gStaffMarket.jobs, [&](const CLista<CEmployee>& job) {
        WriteList(out, job, [&](const CEmployee& e) { WriteEmployeeFields(out, e); });
    });
    out.End();
}

void ReadStaffMarket(CSaveReader& in, CStaffMarket& market)
{
    in.Begin("STFM");
    ReadList(in, market.jobs, 4, [&](CLista<CEmployee>& job) {
        ReadList(in, job, 6, [&](CEmployee& e) { ReadEmployeeFields(in, e); });
    });
    in.End();
}

// ---- the transfer log ----

void WriteTransferLog(CSaveWriter& out)
{
    out.Begin("TLOG");
    out.U32(gTransferLogSortKey);
    out.Bool(gTransferLogDescending);
    WriteList(out, gTransferLog.entries, [&](const CTransferLogEntry& e) {
        WriteChars(out, e.playerName, sizeof e.playerName);
        out.U16(e.buyerId);
        out.U16(e.sellerId);
        out.Date(e.date);
        out.F32(e.fee);
        out.U8(e.quality);
        out.U8(e.positionCode);
        out.U8(e.positionGroup);
        out.U8(e.years);
        out.U32(e.buyerLeagueKey);
        out.U32(e.sellerLeagueKey);
    });
    out.End();
}

void ReadTransferLog(CSaveReader& in, CSavedClubs& clubs)
{
    in.Begin("TLOG");
    clubs.transferLogSortKey = in.Ranged(0, kLogSortKeys - 1, "transfer log sort key");
    clubs.transferLogDescending = in.Bool();
    ReadList(in, clubs.transferLog.entries, 52, [&](CTransferLogEntry& e) {
        ReadChars(in, e.playerName, sizeof e.playerName);
        e.buyerId = in.U16();
        e.sellerId = in.U16();
        e.date = in.Date();
        e.fee = in.F32();
        e.quality = in.U8();
        e.positionCode = in.U8();
        e.positionGroup = in.U8();
        e.years = in.U8();
        e.buyerLeagueKey = in.U32();
        e.sellerLeagueKey = in.U32();
    });
    in.End();
}

// ---- the press pool ----

void WritePressPool(CSaveWriter& out)
{
    out.Begin("PRES");
    out.Bool(gPressPool != nullptr);
    if (gPressPool) {
        WriteList(out, gPressPool->slots, [&](const CPressSlot& s) {
            out.U32(s.competition);
            out.U32(s.group);
            out.U32(s.count);
            for (const CPressEvent& e : s.events) {
                out.U32(e.kind);
                out.U32(e.competition);
                out.Date(e.date);
                out.U32(e.team1);
                out.U32(e.team2);
                out.U32(e.player);
                out.U16(e.a);
                out.U16(e.b);
                out.F32(e.value);
                out.U32(e.aged);
            }
        });
    }
    out.End();
}

void ReadPressPool(CSaveReader& in, CSavedClubs& clubs)
{
    in.Begin("PRES");
    if (in.Bool()) {
        clubs.pressPool = NewOrThrow<CPressPool>();
        ReadList(in, clubs.pressPool->slots, 12 + kPressSlotEvents * 32, [&](CPressSlot& s) {
            s.competition = in.U32();
            s.group = in.U32();
            s.count = in.Ranged(0, kPressSlotEvents, "press events");
            for (CPressEvent& e : s.events) {
                e.kind = in.U32();
                e.competition = in.U32();
                e.date = in.Date();
                e.team1 = in.U32();
                e.team2 = in.U32();
                e.player = in.U32();
                e.a = in.U16();
                e.b = in.U16();
                e.value = in.F32();
                e.aged = in.U32();
            }
        });
    }
    in.End();
}

// ---- the call-up calendar ----

void WriteCallUps(CSaveWriter& out)
{
    const CCallUpCalendar& c = gCallUpCalendar;
    out.Begin("CALL");
    out.U32(c.GetGroupCount());
    for (uint32_t g = 0; g < c.GetGroupCount(); ++g)
        out.Text(c.GetGroupName(g));
    out.U32(c.GetDateCount());
    uint32_t currentIndex = kNoId;
    uint32_t index = 0;
    for (const CCallUpDate* d = c.GetFirst(); d; d = d->next, ++index) {
        if (d == c.GetCurrent())
            currentIndex = index;
        out.Date(d->date);
        out.U32(d->countryCount);
        for (const CCallUpCountry* k = d->firstCountry; k; k = k->next) {
            out.U8(k->country);
            out.U8(k->group);
        }
    }
    out.U32(currentIndex);
    out.End();
}

void ReadCallUps(CSaveReader& in, CCallUpCalendar& c)
{
    in.Begin("CALL");
    const uint32_t groups = in.Count(2);
    for (uint32_t g = 0; g < groups; ++g)
        c.AddGroupName(in.Text().c_str());
    const uint32_t dates = in.Count(8);
    std::vector<CCallUpDate*> records;
    for (uint32_t i = 0; i < dates; ++i) {
        CCallUpDate* d = c.AppendDate(in.Date());
        records.push_back(d);
        const uint32_t countries = in.Count(2);
        for (uint32_t k = 0; k < countries; ++k) {
            const uint8_t country = in.U8();
            const uint8_t group = in.U8();
            CCallUpCalendar::AppendCountry(*d, country, group);
        }
    }
    const uint32_t current = in.U32();
    if (current != kNoId && current >= dates)
        in.Fail("the call-up calendar's current date " + std::to_string(current) + " is not in it");
    c.SetCurrent(current == kNoId ? nullptr : records[current]);
    in.End();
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
    WriteManagers(out);
    WriteTeamParts(out);
    out.Begin("MKTL");
    WriteMarket(out, gTransferList);
    WriteMarket(out, gLoanList);
    out.End();
    WriteStaffMarket(out);
    WriteTransferLog(out);
    WritePressPool(out);
    WriteCallUps(out);
}

std::unique_ptr<CSavedClubs> ReadClubs(CSaveReader& in, CSavedDatabase& fresh)
{
    auto clubs = std::make_unique<CSavedClubs>();
    clubs->database = &fresh;
    clubs->freshTeams = fresh.teams.records;
    // Room for the previous clubs now, so that the swap cannot fail.
    size_t previous = 0;
    for (uint32_t i = 0; i < gTeamTable.count; ++i)
        previous += gTeamTable.records[i].humanClub != nullptr;
    clubs->previousClubs.reserve(previous);
    ReadManagers(in, fresh, clubs->managers);
    ReadTeamParts(in, fresh, *clubs);
    in.Begin("MKTL");
    ReadMarket(in, fresh, clubs->transferList);
    ReadMarket(in, fresh, clubs->loanList);
    in.End();
    ReadStaffMarket(in, clubs->staffMarket);
    ReadTransferLog(in, *clubs);
    ReadPressPool(in, *clubs);
    ReadCallUps(in, clubs->callUpCalendar);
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
