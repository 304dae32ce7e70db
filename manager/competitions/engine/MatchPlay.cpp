#include "manager/competitions/engine/MatchPlay.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchPlayTables.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/PlayerIdBits.h"
#include "manager/competitions/engine/QuickSimulation.h"
#include "manager/club/StadiumWorks.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "manager/database/GameDate.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Stadium.h"
#include "manager/database/Team.h"
#include "platform/Random.h"

CMatchPlayHooks gMatchPlayHooks;
CMatchViewer* gMatchViewer = nullptr;
bool gInSimulation = false;

namespace {

constexpr int32_t kComputerTicketPrice = 1000;
constexpr int32_t kComputerOccupancy = 75;
constexpr int32_t kNeutralTicketPrice = 3000;
constexpr int32_t kUnknownStadiumCapacity = 25000;
constexpr int32_t kMinimumOccupancy = 5;
constexpr uint32_t kThirdDivision = 1006;
constexpr uint32_t kSegundaB = 1002;
constexpr int32_t kSegundaBGateLimit = 6000;
constexpr int kLatitudeWhenUnknown = 50;


CTeam* FindTeam(uint16_t id) { return id ? gTeamTable.FindById(id) : nullptr; }

bool IsHuman(const CTeam* team) { return team && team->IsHumanManaged(); }

// The competition whose day is being driven.
CCompetition* PlayedCompetition()
{
    if (gCurrentCompetition)
        return gCurrentCompetition;
    return gRegistry->Exists(*gCurrentCompetitionId) ? gRegistry->Find(*gCurrentCompetitionId) : nullptr;
}

bool IsNationalLeague(const CCompetition* c)
{
    if (!c)
        return false;
    const CCompetitionTypeRecord* r = c->GetTypeRecord();
    return r->isLeague && r->country != 0 && r->country != 65535;
}

int32_t CapacityCap(uint32_t competition, int32_t capacity)
{
    for (const CCapacityCap& cap : kCapacityCaps)
        if (cap.competition == competition)
            return capacity < cap.cap ? capacity : cap.cap;
    return capacity;
}

int PositionBand(int position)
{
    if (position < 5)
        return 0; // -1, no position, counts with the top
    if (position < 10)
        return 1;
    return position < 15 ? 2 : 3;
}

} // namespace

int PriceBand(int32_t price)
{
    for (int band = 0; band < 4; ++band)
        if (price < kPriceBandLimits[band])
            return band;
    return 4;
}

// --- weather ----------------------------------------------------------------

void CMatchRecord::DecideWeather()
{
    const CTeam* home = FindTeam(homeTeam);
    const CTeam* away = FindTeam(awayTeam);
    if (!IsHuman(home) && !IsHuman(away) && !viewing) {
        snow = 0;
        rain = 0;
        return;
    }
    int latitude = gStadiumTable.GetLatitude(venue);
    if (latitude == 0)
        latitude = kLatitudeWhenUnknown;
    const int a = std::abs(latitude);
    const int month = ClampInt(gCurrentDate.month, 1, 12) - 1;

    int t = 44 - a * kMonthTemperatureTenths[month] / 10;
    if (t < 0)
        t = plat::Rand() % 3;
    else if (t > 39)
        t = 39 - plat::Rand() % 3;
    temperature = t;

    const CWeatherRow& row = kWeatherRows[t / 2];
    const int r = static_cast<int>(RandomBelow(100));
    const auto sixtyPercent = []() { return RandomBelow(100) < 60 ? 100 : 0; };
    if (r < row.snow && t < 5) {
        pitch = 4;
        rain = 0;
        snow = sixtyPercent();
    } else if (r < row.snow + row.wet) {
        pitch = 2;
        snow = 0;
        rain = sixtyPercent();
    } else if (r < row.snow + row.wet + row.dirty) {
        pitch = 3;
        snow = 0;
        rain = sixtyPercent();
    } else {
        pitch = r < row.snow + row.wet + row.dirty + row.normal ? 1 : 0;
        snow = 0;
        rain = 0;
    }

    if (nightOverride == 0xff) {
        if (optVirtualMode)
            night = RandomBelow(100) < 50;
        else
            night = a * kMonthNightFactor[month] / 90 > 30;
    } else {
        night = nightOverride != 0;
    }
}

// --- gate -------------------------------------------------------------------

int CMatchRecord::GetGateDemand(int priceBand) const
{
    const CTeam* home = FindTeam(homeTeam);
    const CTeam* away = FindTeam(awayTeam);
    const int homeLevel = home ? static_cast<int>(home->clubLevel) : 9;
    const int awayLevel = away ? static_cast<int>(away->clubLevel) : 9;
    int d = kGateDemand[homeLevel < 10 ? homeLevel : 9][awayLevel < 10 ? awayLevel : 9][ClampInt(priceBand, 0, 4)];

    const uint32_t playing = *gCurrentCompetitionId;
    if (playing == kThirdDivision)
        d = ClampInt(d + static_cast<int>(RandomBelow(16)) - 7, 1, 100);

    CCompetition* league = PlayedCompetition();
    if (IsNationalLeague(league)) {
        int group = league->FindTeamGroup(homeTeam);
        if (group < 0)
            group = league->FindTeamGroup(awayTeam);
        const uint16_t g = static_cast<uint16_t>(group);
        if (group >= 0 && group < league->GetGroupCount() && league->HasMatchdays(g) &&
            league->GetLastMatchdayBefore(g, &gCurrentDate) > 13) {
            if (homeLevel <= 12)
                d += kHomePositionAdjust[homeLevel][PositionBand(league->GetTeamPosition(homeTeam))];
            if (awayLevel <= 12)
                d += kAwayPositionAdjust[awayLevel][PositionBand(league->GetTeamPosition(awayTeam))];
        }
    }
    return ClampInt(d, 0, 100);
}

void CMatchRecord::SetTicketPrice(int32_t price)
{
    ticketPrice = price;
    receipts = static_cast<int32_t>(static_cast<int64_t>(capacity) * occupancy / 100 * price);
}

void CMatchRecord::ComputeGate(int32_t parameter1, int32_t homeShareArg, int32_t awayShareArg, int32_t occupancyArg)
{
    gateParameter1 = parameter1;
    homeShareOverride = homeShareArg;
    awayShareOverride = awayShareArg;
    occupancyOverride = occupancyArg;

    const CTeam* home = FindTeam(homeTeam);
    const CTeam* away = FindTeam(awayTeam);
    if (!home || !away || (!IsHuman(home) && !IsHuman(away))) {
        ticketPrice = kComputerTicketPrice;
        capacity = static_cast<int32_t>(gStadiumTable.GetCapacity(venue));
        occupancy = kComputerOccupancy;
        homeShare = awayShare = 50;
        SetTicketPrice(kComputerTicketPrice);
        return;
    }

    const CTeam* venueClub = venue == homeTeam ? home : (venue == awayTeam ? away : nullptr);
    if (IsHuman(venueClub) && optStadiumWorks && venueClub->stadiumWorks) {
        ComputeTicketClassGate(*venueClub->stadiumWorks);
        SetGateShares(homeShareArg, awayShareArg);
        return;
    }
    const int32_t price = venueClub ? static_cast<int32_t>(venueClub->valueK) : kNeutralTicketPrice;
    const int band = venueClub ? PriceBand(price) : 3;

    const int demand = GetGateDemand(band);
    const CStadium* stadium = gStadiumTable.FindById(venue);
    const int32_t c = stadium ? static_cast<int32_t>(stadium->GetUsableCapacity()) : kUnknownStadiumCapacity;
    const int32_t parking = stadium && stadium->works ? static_cast<int32_t>(stadium->works->GetParkingSpaces()) : 0;
    const int32_t counted = CapacityCap(*gCurrentCompetitionId, c);
    int32_t occ = 1;
    if (c != 0) {
        occ = static_cast<int32_t>((static_cast<int64_t>(counted) * demand / 100 + parking) * 100 / c);
        if (occ > 100)
            occ = 100;
        if (occ <= 0)
            occ = kMinimumOccupancy;
    }
    if (venueClub && *gCurrentCompetitionId == kSegundaB && gRegistry->Exists(kSegundaB) &&
        gRegistry->Find(kSegundaB)->TakesPart(static_cast<uint16_t>(venueClub->id)) &&
        static_cast<int64_t>(c) * occ / 100 > kSegundaBGateLimit)
        occ = 600000 / c;
    if (occupancyArg != -1)
        occ = ClampInt(occupancyArg, 0, 100);

    capacity = c;
    occupancy = occ;
    SetGateShares(homeShareArg, awayShareArg);
    SetTicketPrice(price);
}

void CMatchRecord::SetGateShares(int32_t homeShareArg, int32_t awayShareArg)
{
    if (homeShareArg != -1 && awayShareArg != -1) {
        homeShare = ClampInt(homeShareArg, 0, 100);
        awayShare = ClampInt(awayShareArg, 0, 100);
    } else if (venue == homeTeam) {
        homeShare = 100;
        awayShare = 0;
    } else if (venue == awayTeam) {
        homeShare = 0;
        awayShare = 100;
    } else {
        homeShare = awayShare = 50;
    }
}

void CMatchRecord::ComputeTicketClassGate(CStadiumWorks& works)
{
    const int64_t d0 = GetGateDemand(0);
    const int64_t d4 = GetGateDemand(4);
    // Season-ticket holders have their seats in a national league only.
    const bool national = IsNationalLeague(PlayedCompetition());

    int64_t sold[kSeatCategories] = {};
    int64_t total = 0;
    int64_t occupancySum = 0;
    int64_t classes = 0;
    for (uint32_t k = 0; k < kSeatCategories; ++k) {
        const int64_t ck = works.TotalCapacityOfKind(k);
        if (ck == 0)
            continue;
        const int64_t pk = works.ticketPrices[k];
        const int64_t lo = kTicketPriceBounds[k].low;
        const int64_t hi = kTicketPriceBounds[k].high;
        const int64_t m = (hi - pk) * d0 / (hi - lo) + (lo - pk) * d4 / (lo - hi);
        // A price outside the class's range must not sell a negative number of places.
        const int64_t share = std::clamp<int64_t>(m * (d0 - d4) / 100 + d4, 0, 100);
        const int64_t held = national ? std::min<uint32_t>(works.GetSeasonTicketShare(k), 100) : 0;
        const int64_t counted = ck - ck * held / 100;
        sold[k] = share * counted / 100;
        total += sold[k] * pk;
        occupancySum += sold[k] * 100 / ck + held;
        ++classes;
    }
    occupancy = classes ? static_cast<int32_t>(std::min<int64_t>(occupancySum / classes, 100)) : 0;
    capacity = static_cast<int32_t>(works.capacity + works.additionalCapacity);
    receipts = static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));

    // The sold places fill the stands in order.
    for (uint32_t k = 0; k < kSeatCategories; ++k) {
        int64_t left = sold[k];
        for (CStadiumStand& stand : works.stands) {
            const int64_t places = stand.CapacityOfCategory(k);
            if (places == 0)
                continue;
            stand.SetCategoryOccupancy(k, static_cast<uint32_t>(places < left ? 100 : left * 100 / places));
            left -= std::min(left, places);
        }
    }
}

// --- man of the match -------------------------------------------------------

namespace {

uint32_t Ratio(int32_t part, int32_t other)
{
    const uint32_t p = static_cast<uint32_t>(part);
    const uint32_t divisor = p + static_cast<uint32_t>(other);
    return divisor == 0 ? 0 : p * 100 / divisor;
}

uint32_t MatchScore(const CPlayerMatchStats& e)
{
    const int32_t* c = e.counters;
    const uint32_t q = Ratio(c[2], c[1]) + Ratio(c[5], c[6]) + Ratio(c[7], c[8]) + Ratio(c[9], c[10]);
    const uint32_t goals = static_cast<uint32_t>(c[kStatGoals]) < 10 ? static_cast<uint32_t>(c[kStatGoals]) : 10;
    return q / 4 + 10 * goals;
}

int GoalsBy(const CMatchRecord& r, uint16_t player)
{
    int n = 0;
    for (int i = 0; i < r.GetEventCount(); ++i)
        n += r.Events()[i].scorer == player;
    return n;
}

// A walk of entries keeping a best candidate: the first entry starts as the
// best; a player not sent off and without two yellows or a red takes over
// with a higher score, then with more goals at the same score, then as an
// away player over a home one when the away side won. Chosen is the player
// picked, 0 while the best is one sent off.
class BestPick {
public:
    BestPick(const CMatchRecord& record, int winner) : r(record), winner(winner) {}

    void Visit(const CPlayerMatchStats& e, bool away, uint32_t score)
    {
        if (!best) {
            best = &e;
            bestAway = away;
            bestScore = score;
        }
        if (e.counters[kStatDismissals] != 0)
            return;
        if (best == &e) {
            chosen = e.playerId;
            return;
        }
        if (e.counters[kStatYellowCards] >= 2 || e.counters[kStatStraightRed] != 0)
            return;
        if (score != bestScore) {
            if (score > bestScore)
                Take(e, away, score);
            return;
        }
        if (r.GetEventCount() > 0) {
            const int mine = GoalsBy(r, e.playerId);
            const int theirs = GoalsBy(r, best->playerId);
            if (mine != theirs) {
                if (mine > theirs)
                    Take(e, away, score);
                return;
            }
        }
        if (away && !bestAway && winner == 2)
            Take(e, away, score);
    }
    uint16_t Chosen() const { return chosen; }

private:
    void Take(const CPlayerMatchStats& e, bool away, uint32_t score)
    {
        best = &e;
        bestAway = away;
        bestScore = score;
        chosen = e.playerId;
    }

    const CMatchRecord& r;
    const int winner;
    const CPlayerMatchStats* best = nullptr;
    bool bestAway = false;
    uint32_t bestScore = 0;
    uint16_t chosen = 0;
};

bool HatTrick(const CPlayerMatchStats& e)
{
    return e.counters[kStatDismissals] == 0 && e.counters[kStatGoals] >= 3;
}

} // namespace

// One walk of each list, each entry scored once: the match's pick over both
// sides; the home side's own (the pick after the home list) and the away
// side's, each unless a player of the side scored a hat-trick (the last one).
void CMatchRecord::ChooseManOfTheMatch()
{
    const int winner = GetWinner();
    BestPick match(*this, winner);
    uint16_t homeHatTrick = 0;
    for (int i = 0; i < homeStats.count; ++i) {
        const CPlayerMatchStats& e = homeStats.items[i];
        match.Visit(e, false, MatchScore(e));
        if (HatTrick(e))
            homeHatTrick = e.playerId;
    }
    secondPick = homeHatTrick ? homeHatTrick : match.Chosen();
    BestPick awaySide(*this, winner);
    uint16_t awayHatTrick = 0;
    for (int i = 0; i < awayStats.count; ++i) {
        const CPlayerMatchStats& e = awayStats.items[i];
        const uint32_t score = MatchScore(e);
        match.Visit(e, true, score);
        awaySide.Visit(e, true, score);
        if (HatTrick(e))
            awayHatTrick = e.playerId;
    }
    manOfTheMatch = match.Chosen();
    thirdPick = awayHatTrick ? awayHatTrick : awaySide.Chosen();
}

// --- the match ----------------------------------------------------------------

namespace {

// Each starting slot's first holder in squad order (FindPlayerBySlot's
// answer), from one walk.
struct SlotHolders {
    explicit SlotHolders(const CTeam& team) : club(&team)
    {
        for (int i = 0; i < team.squad.count; ++i) {
            const CPlayer* p = team.squad.items[i];
            if (p->lineupSlot >= 1 && p->lineupSlot <= kViewerSlots && !of[p->lineupSlot])
                of[p->lineupSlot] = p;
        }
    }
    const CTeam* club;
    const CPlayer* of[kViewerSlots + 1] = {};
};

// The line-ups found at kick-off, for the set-up that follows at once when
// no match-day flow of screens runs in between (nothing changes a squad
// there); taken by that set-up only.
class CKickOffLineUps {
public:
    CKickOffLineUps(const SlotHolders& home, const SlotHolders& away) : held{&home, &away} { current = this; }
    ~CKickOffLineUps() { current = nullptr; }
    CKickOffLineUps(const CKickOffLineUps&) = delete;
    CKickOffLineUps& operator=(const CKickOffLineUps&) = delete;

    // The side's line-up when it is the club's, once.
    static const SlotHolders* Take(int side, const CTeam& team)
    {
        if (!current || !current->held[side] || current->held[side]->club != &team)
            return nullptr;
        const SlotHolders* h = current->held[side];
        current->held[side] = nullptr;
        return h;
    }

private:
    const SlotHolders* held[2];
    static inline CKickOffLineUps* current = nullptr;
};

void LineupSample(CTeam* team, const SlotHolders& holders)
{
    // A computer club's players all fit their places (their misfit is 0).
    const bool human = IsHuman(team);
    int points = 0, count = 0;
    for (int slot = 1; slot <= kViewerSlots; ++slot) {
        const CPlayer* p = holders.of[slot];
        if (!p)
            continue;
        const uint32_t misfit = human ? p->GetPositionMisfit(*team) : 0;
        points += misfit < 4 ? kMisfitSamplePoints[misfit] : 0;
        ++count;
    }
    if (count > 0)
        team->rating.AddSample(3, points / count);
}

// Rating component 0 after the result: the winner 255; the loser by how the
// levels compare; a draw favours the weaker club's standing.
void ResultSamples(CTeam* home, CTeam* away, int homeTotal, int awayTotal)
{
    const uint32_t hl = home->clubLevel;
    const uint32_t al = away->clubLevel;
    int hs, as;
    if (homeTotal != awayTotal) {
        const bool homeWon = homeTotal > awayTotal;
        const uint32_t winnerLevel = homeWon ? hl : al;
        const uint32_t loserLevel = homeWon ? al : hl;
        const int loser = winnerLevel < loserLevel ? 0 : (winnerLevel == loserLevel ? 40 : 64);
        hs = homeWon ? 255 : loser;
        as = homeWon ? loser : 255;
    } else if (hl != al) {
        hs = hl < al ? 150 : 80;
        as = hl < al ? 80 : 150;
    } else {
        hs = as = 128;
    }
    home->rating.AddSample(0, hs);
    away->rating.AddSample(0, as);
}

void ApplyPlayerUpdates(const CLista<CPlayerMatchStats>& list, uint16_t manOfTheMatch)
{
    for (int i = 0; i < list.count; ++i) {
        CPlayerMatchStats& e = list.items[i];
        if (e.playerId == manOfTheMatch)
            e.counters[kStatManOfMatch] = 1;
        CPlayer* player = gPlayerTable.FindById(e.playerId);
        if (!player)
            continue;
        // The unsigned view of the same counters (a signed object may be read as its unsigned type).
        player->AddSeasonStats(reinterpret_cast<const uint32_t*>(e.counters));
        if ((e.counters[kStatYellowCards] != 0 || e.counters[kStatStraightRed] != 0) && gCurrentCompetition)
            gCurrentCompetition->OnCardsAfterMatch(player, e.counters[kStatYellowCards],
                                                    e.counters[kStatStraightRed]);
    }
}

// The match state of the match being played, and the engine's in-simulation
// flag, for the life of the match-day flow and the updates after it; cleared
// also when a screen of the flow leaves it by an exception (quit, exit). The
// one place the flag is set: the flow only suspends it for the pre-match
// dialog.
class CSimulationScope {
public:
    explicit CSimulationScope(CMatchViewer& viewer)
    {
        gMatchViewer = &viewer;
        gInSimulation = true;
    }
    ~CSimulationScope()
    {
        gMatchViewer = nullptr;
        gInSimulation = false;
        gMatchSettingsInUse = nullptr;
    }
    CSimulationScope(const CSimulationScope&) = delete;
    CSimulationScope& operator=(const CSimulationScope&) = delete;
};

} // namespace

void RunMatchDay()
{
    if (gMatchViewer)
        gMatchViewer->QuickSimulate();
    gMatchSettingsInUse = nullptr;
}

void CMatchRecord::Play(bool doUpdates, bool prepareOnly)
{
    if (prepareOnly && contextBits == 0)
        contextBits = gMatchContext;

    CTeam* home = FindTeam(homeTeam);
    CTeam* away = FindTeam(awayTeam);
    if (!home || !away) {
        played = true;
        gMatchContext = 0;
        return;
    }

    DecideWeather();
    gCurrentMatch = this;

    if (!prepareOnly && gMatchPlayHooks.prepareMatch) {
        if (!IsHuman(away)) {
            gMatchPlayHooks.prepareMatch(away);
            gMatchPlayHooks.prepareMatch(home);
        } else {
            gMatchPlayHooks.prepareMatch(home);
            gMatchPlayHooks.prepareMatch(away);
        }
    }
    if (prepareOnly) {
        ClearResult();
        gMatchContext = 0;
        return;
    }

    CMatchViewer viewer;
    const CSimulationScope simulating(viewer);
    ComputeGate(gateParameter1, homeShareOverride, awayShareOverride, occupancyOverride);
    const SlotHolders homeHolders(*home);
    const SlotHolders awayHolders(*away);
    LineupSample(home, homeHolders);
    LineupSample(away, awayHolders);

    if (gMatchPlayHooks.runMatchDay) {
        gMatchPlayHooks.runMatchDay();
    } else {
        const CKickOffLineUps kickOff(homeHolders, awayHolders);
        RunMatchDay();
    }

    played = true;
    ChooseManOfTheMatch();

    if (doUpdates) {
        ApplyPlayerUpdates(homeStats, manOfTheMatch);
        ApplyPlayerUpdates(awayStats, manOfTheMatch);
        const uint32_t minutes = (extraTimeAllowed && extraTimePlayed) ? 120 : 90;
        home->matchMinutes += minutes;
        away->matchMinutes += minutes;
    }

    gCurrentMatch = this;
    const int homeTotal = homeGoals + extraTimeHome + shootoutHome;
    const int awayTotal = awayGoals + extraTimeAway + shootoutAway;
    ResultSamples(home, away, homeTotal, awayTotal);
    if (gMatchPlayHooks.pressEvent)
        gMatchPlayHooks.pressEvent(*gCurrentCompetitionId, 2, homeTeam, awayTeam, 0, 0, homeTotal, awayTotal);
    if (gMatchPlayHooks.showProgress)
        gMatchPlayHooks.showProgress(homeTeam, awayTeam, homeGoals, awayGoals);
    if (gMatchPlayHooks.afterMatch) {
        gMatchPlayHooks.afterMatch(home);
        gMatchPlayHooks.afterMatch(away);
    }

    bookings.RemoveAll();
    homeStats.RemoveAll();
    awayStats.RemoveAll();
    gMatchContext = 0;
}

// --- the match state and the record -------------------------------------------

namespace {

bool Eligible(const CPlayer& p) { return p.status == StatusNone || p.status == StatusYellowCard; }

// What a slot takes from the player and his club; the counters and cards
// are left as they are. Inline: a season's set-ups fill hundreds of thousands.
[[gnu::always_inline]] inline void FillPlayerValues(CViewerPlayer& block, const CPlayer& p, const CTeam& team, bool human)
{
    block.id = static_cast<uint16_t>(p.id);
    std::memcpy(block.attributes, p.attributes, sizeof(block.attributes));
    if (human) {
        uint32_t values[5];
        p.GetMatchAttributes(values);
        block.speed = static_cast<uint8_t>(values[0]);
        block.stamina = static_cast<uint8_t>(values[1]);
        block.aggression = static_cast<uint8_t>(values[2]);
        block.quality = static_cast<uint8_t>(values[3]);
        block.m = static_cast<uint8_t>(values[4]);
    } else {
        block.speed = p.attributes[AttrSpeed];
        block.stamina = p.attributes[AttrStamina];
        block.aggression = p.attributes[AttrAggression];
        block.quality = p.attributes[AttrQuality];
        block.m = static_cast<uint8_t>((block.speed + block.stamina + block.aggression + block.quality) / 4);
    }
    block.fitness = p.fitness;
    block.group = p.positionGroup;
    block.positionCodePlus1 = static_cast<int32_t>(p.currentPosition) + 1;
    block.misfit = static_cast<uint8_t>(human ? p.GetPositionMisfit(team) : 0); // 0 for a computer club's
    // His club is the one he plays for unless the table says otherwise.
    block.form = static_cast<uint8_t>(
        p.GetFormWithClub(p.teamId == team.id ? &team : gTeamTable.FindById(p.teamId)));
    block.zone = static_cast<uint8_t>(team.GetPlayerZone(&p));
}

void FillBlock(CViewerPlayer& block, const CPlayer& p, const CTeam& team, bool human, const CMatchRecord& record,
               const CPlayerStatsLookup* stats)
{
    block = CViewerPlayer{};
    FillPlayerValues(block, p, team, human);
    if (const CPlayerMatchStats* entry = stats ? stats->Find(block.id) : nullptr)
        std::memcpy(block.counters, entry->counters, sizeof(block.counters));
    for (int i = 0; i < record.bookings.count; ++i) {
        const CMatchIncident& b = record.bookings.items[i];
        if (b.player != block.id)
            continue;
        if (b.kind == 2) {
            block.red = true;
            block.redMinute = b.minute;
        } else if (b.kind == 1 && !block.yellow1) {
            block.yellow1 = true;
            block.yellow1Minute = b.minute;
        } else if (b.kind == 1) {
            block.yellow2 = true;
            block.yellow2Minute = b.minute;
        }
    }
}

bool FitsByte(int32_t minute) { return minute >= 0 && minute <= 255; }

constexpr int kRecordPeriodOffset[6] = {0, 0, 45, 90, 105, 0};
constexpr int kLastViewerPeriod = 4; // the shoot-out

} // namespace

void CMatchViewer::SetUpFromCurrentMatch()
{
    CMatchRecord* record = gCurrentMatch;
    if (!record)
        return;
    teams[0].counter = record->homeEngineValue;
    teams[1].counter = record->awayEngineValue;
    extraTimeAllowed = record->extraTimeAllowed;
    goldenGoal = record->goldenGoal;
    decidingMatch = record->decidingMatch;
    goalLimitFlag = record->goalLimitFlag;
    goalLimit = record->goalLimit;
    noAwayGoals = record->noAwayGoals;
    firstLeg[0] = record->firstLegHome;
    firstLeg[1] = record->firstLegAway;
    secondPair[0] = record->secondLegPairHome;
    secondPair[1] = record->secondLegPairAway;
    played = record->played;
    extraTimePlayed = record->extraTimePlayed;
    shootoutTaken = record->shootoutTaken;

    const uint16_t ids[2] = {record->homeTeam, record->awayTeam};
    // Most set-ups meet a record without entries yet.
    std::optional<CPlayerStatsLookup> lookup;
    if (record->homeStats.count + record->awayStats.count > 0)
        lookup.emplace(record->homeStats, record->awayStats);
    const CPlayerStatsLookup* stats = lookup ? &*lookup : nullptr;
    for (int side = 0; side < 2; ++side) {
        CViewerTeam& block = teams[side];
        block.id = ids[side];
        const CTeam* team = FindTeam(ids[side]);
        block.human = IsHuman(team);
        if (!team) {
            for (CViewerPlayer& p : block.players)
                p = CViewerPlayer{};
            continue;
        }
        std::optional<SlotHolders> own;
        const SlotHolders* kickOff = CKickOffLineUps::Take(side, *team);
        const SlotHolders& holders = kickOff ? *kickOff : own.emplace(*team);
        for (int slot = 1; slot <= kViewerSlots; ++slot) {
            const CPlayer* p = holders.of[slot];
            if (p && Eligible(*p))
                FillBlock(block.players[slot - 1], *p, *team, block.human, *record, stats);
            else
                block.players[slot - 1] = CViewerPlayer{};
        }
    }

    events.RemoveAll();
    for (int i = 0; i < record->GetEventCount(); ++i) {
        const CMatchEvent& e = record->Events()[i];
        const int period = e.period - 1;
        const int within = e.minute - (e.period >= 0 && e.period <= 5 ? kRecordPeriodOffset[e.period] : 0);
        AddEvent(period, within, e.ownGoal ? 1 : 0, e.team, e.scorer, e.opposingGoalkeeper);
    }
    bookedSlots = 0;
}

// The reload that a commit of the state followed by a set-up gives, worked
// out without the record when the same players stay on the pitch: each keeps
// his counters (counted as having taken part) and cards, which the round
// trip gives back as they are, and his values from his club. Since the set-up
// only the competition's rules for the players booked meanwhile have run
// outside the engine, and they change the booked player alone: his slot is
// looked up again and his values taken again, the others' stand.
// A booked player no longer eligible leaves his slot empty, the commit then
// made at once; otherwise it waits for the next one, as nothing reads the
// record in between. False, with nothing changed, where the round trip could
// give something else: a slot's player changes or comes, the same id plays on
// both sides, or a home entry holds an away player's id (his look-up would
// find it).
bool CMatchViewer::ReloadInPlace()
{
    CMatchRecord* record = gCurrentMatch;
    if (!record || record->homeTeam != teams[0].id || record->awayTeam != teams[1].id)
        return false;
    for (const CViewerEvent& e : std::span(events.items, static_cast<size_t>(events.count)))
        if (e.ownGoal > 1 || !FitsByte(e.minute) || e.period < 0 || e.period > kLastViewerPeriod)
            return false;
    CPlayerIdBits homeIds;
    // A home entry's or player's id; the low bytes rule most ids out at once.
    const auto heldAtHome = [&](uint16_t id) {
        if (!homeIds.MayHold(id))
            return false;
        for (int i = 0; i < record->homeStats.count; ++i)
            if (record->homeStats.items[i].playerId == id)
                return true;
        for (const CViewerPlayer& p : teams[0].players)
            if (p.Present() && p.id == id)
                return true;
        return false;
    };
    for (int i = 0; i < record->homeStats.count; ++i)
        homeIds.Put(record->homeStats.items[i].playerId);
    for (const CViewerPlayer& p : teams[0].players)
        if (p.Present())
            homeIds.Put(p.id);
    // A side's booked slots, bit by slot.
    const auto bookedOn = [&](int side) { return (bookedSlots >> (side * kViewerSlots)) & ((1u << kViewerSlots) - 1); };
    const CTeam* clubs[2];
    const CPlayer* holders[2][kViewerSlots] = {};
    // Players whose rules took them off (their slot's holder no longer
    // eligible): the round trip leaves their slots empty.
    uint32_t leaving[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
        const CTeam* team = FindTeam(teams[side].id);
        if (!team)
            return false;
        clubs[side] = team;
        // The side's ids by their low bytes: two present slots of one id
        // (looked for only when the low bytes meet) have no round trip.
        CPlayerIdBits sideIds;
        for (const CViewerPlayer& block : teams[side].players) {
            if (!block.Present())
                continue;
            if ((block.yellow1 || block.yellow2 || block.red) &&
                ((block.yellow2 && !block.yellow1) || (block.yellow1 && !FitsByte(block.yellow1Minute)) ||
                 (block.yellow2 && !FitsByte(block.yellow2Minute)) || (block.red && !FitsByte(block.redMinute))))
                return false;
            if (side == 1 && heldAtHome(block.id))
                return false;
            sideIds.Put(block.id);
        }
        if (!sideIds.Distinct())
            for (int slot = 0; slot < kViewerSlots; ++slot)
                for (int other = slot + 1; other < kViewerSlots; ++other)
                    if (teams[side].players[slot].Present() &&
                        teams[side].players[slot].id == teams[side].players[other].id)
                        return false;
        // Each booked slot's holder, from a walk of the squad that ends once
        // all of them are found.
        uint32_t unfound = 0;
        for (uint32_t booked = bookedOn(side); booked != 0; booked &= booked - 1)
            if (teams[side].players[std::countr_zero(booked)].Present())
                unfound |= booked & (0u - booked);
        const CPlayer* held[kViewerSlots] = {};
        for (int i = 0; i < team->squad.count && unfound != 0; ++i) {
            const CPlayer* p = team->squad.items[i];
            const int slot = p->lineupSlot - 1;
            if (slot >= 0 && slot < kViewerSlots && ((unfound >> slot) & 1)) {
                held[slot] = p;
                unfound &= ~(1u << slot);
            }
        }
        for (uint32_t booked = bookedOn(side); booked != 0; booked &= booked - 1) {
            const int slot = std::countr_zero(booked);
            const CViewerPlayer& block = teams[side].players[slot];
            if (!block.Present())
                continue;
            const CPlayer* p = held[slot];
            if (!p || !Eligible(*p))
                leaving[side] |= 1u << slot;
            else if (static_cast<uint16_t>(p->id) != block.id)
                return false;
            else
                holders[side][slot] = p;
        }
    }

    // A player leaving takes his entry and bookings with him: the commit is
    // made now, as the next one no longer sees him.
    if ((leaving[0] | leaving[1]) != 0)
        CopyResultsToRecord();
    extraTimeAllowed = record->extraTimeAllowed;
    goldenGoal = record->goldenGoal;
    decidingMatch = record->decidingMatch;
    goalLimitFlag = record->goalLimitFlag;
    goalLimit = record->goalLimit;
    for (int side = 0; side < 2; ++side) {
        CViewerTeam& block = teams[side];
        block.human = IsHuman(clubs[side]);
        for (CViewerPlayer& p : block.players)
            if (p.Present())
                p.counters[kStatTookPart] = 1;
            else
                p = CViewerPlayer{};
        for (uint32_t gone = leaving[side]; gone != 0; gone &= gone - 1)
            block.players[std::countr_zero(gone)] = CViewerPlayer{};
        for (uint32_t booked = bookedOn(side); booked != 0; booked &= booked - 1) {
            const int slot = std::countr_zero(booked);
            if (holders[side][slot])
                FillPlayerValues(block.players[slot], *holders[side][slot], *clubs[side], block.human);
        }
    }
    bookedSlots = 0;
    return true;
}

void CMatchViewer::NotifyBooking(int side, int slot, EBookingKind kind)
{
    bookedSlots |= uint32_t{1} << (side * kViewerSlots + slot);
    const uint16_t playerId = teams[side].players[slot].id;
    CCompetition* competition = gCurrentCompetition;
    if (!competition)
        return;
    CPlayer* player = gPlayerTable.FindById(playerId);
    if (!player)
        return;
    switch (kind) {
    case kBookingFirstYellow:
        competition->OnBooked(player);
        break;
    case kBookingSecondYellow:
        competition->OnSentOffSecondBooking(player);
        break;
    case kBookingStraightRed:
        competition->OnSentOffDirect(player);
        break;
    }
}
