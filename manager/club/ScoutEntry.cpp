/*
 * Runs one player's scouting report a week at a time and prices each step. Init picks the starting
 * stage and countdown; Step then moves from the first look through the second look and the report
 * to watching, where it tells of changes in the player's condition. The notice flags hold what was
 * last told, so Step compares them with the player and, injuries aside, speaks only on a
 * difference.
 */
#include "manager/club/ScoutEntry.h"

#include "manager/club/Staff.h"
#include "manager/database/Country.h"
#include "manager/database/Format.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"
#include "pxlkit/core/Str.h"

namespace {

constexpr uint32_t kHomeCountry = 30;

// The stage's cost grows with the distance: {base, near, far}.
constexpr float kFirstLookCost[3] = {150000, 600000, 750000};
constexpr float kSecondLookCost[3] = {50000, 200000, 250000};

// The parts add up: a first look costs 150000 for kind 1, 750000 for kind 2 and 150000 + 600000 +
// 750000 = 1500000 for kind 3.
float StageCost(const float (&cost)[3], uint8_t kind)
{
    const float a = kind > 2 ? 1.0f : 0.0f;
    const float b = kind > 1 ? 1.0f : 0.0f;
    return cost[0] + cost[1] * b + cost[2] * a;
}

} // namespace

uint8_t CScoutEntry::GetKind(const CPlayer* player, const CTeam* team)
{
    if (!player || !team || team->country == kHomeCountry)
        return 1;
    return IsCountryInGroupB(team->country) ? 2 : 3;
}

void CScoutEntry::Init(const CPlayer* player)
{
    notice.Clear();
    countdown = stage = 0;
    listedNotice = injuredNotice = 0;
    contentNotice = 1;
    spare[0] = spare[1] = 0;
    if (!player) {
        playerId = 0;
        kind = 0;
        return;
    }
    playerId = player->id;
    const CTeam* team = gTeamTable.FindById(player->teamId);
    kind = GetKind(player, team);
    // A listed player skips both looks and their costs. The notice stays cleared, and listedNotice
    // starts at 1 so that watching doesn't announce the same listing again.
    if (player->IsTransferListed()) {
        stage = kScoutReport;
        countdown = static_cast<uint8_t>(RandomBelow(2) + 1);
        listedNotice = 1;
        return;
    }
    switch (kind) {
    case 1: countdown = static_cast<uint8_t>(team && team->leagueId != kNoLeague ? 1 : RandomBelow(2) + 2); break;
    case 2: countdown = static_cast<uint8_t>(RandomBelow(3) + 3); break;
    default: countdown = static_cast<uint8_t>(RandomBelow(3) + 5); break;
    }
    stage = kScoutFirstLook;
    notice.Set(1103, playerId, 0);
}

float CScoutEntry::Step(const CEmployee* scout, bool* changed)
{
    if (changed)
        *changed = false;
    if (playerId == 0)
        return 0;
    const CPlayer* player = gPlayerTable.FindById(playerId);
    if (!player) {
        Init(nullptr);
        return 0;
    }
    if (stage >= kScoutFirstLook && stage <= kScoutReport) {
        // A countdown already at 0 must stay there: the byte would wrap to 255 and stall the
        // stage.
        if (countdown)
            --countdown;
        if (countdown)
            return 0;
        float cost = 0;
        if (stage == kScoutFirstLook) {
            cost = StageCost(kFirstLookCost, kind);
            notice.Set(1104, playerId, 0);
        } else if (stage == kScoutSecondLook) {
            cost = StageCost(kSecondLookCost, kind);
            const CStr<256> sentence = player->contract.Describe();
            notice.Set(1105, playerId, 0, 0, sentence(), nullptr);
        } else {
            stage = kScoutWatching;
            return 0;
        }
        ++stage;
        countdown = static_cast<uint8_t>(RandomBelow(2) + 1);
        if (changed)
            *changed = true;
        return cost;
    }
    if (stage != kScoutWatching)
        return 0;

    // At most one notice a week, in this order. An injury repeats weekly and holds back the rest,
    // whose flags stay untouched, so a listing made meanwhile is told after the recovery.
    bool set = true;
    if (player->injury.weeksLeft) {
        const uint32_t count = player->GetStatusCount();
        CStr<16> unit(StatusUnitWord(StatusInjured, count));
        unit.ToLower();
        notice.Set(1107, playerId, 0, count, unit(), nullptr);
        injuredNotice = 1;
    } else if (injuredNotice) {
        notice.Set(1113, playerId, 0);
        injuredNotice = 0;
    } else if (player->IsTransferListed() && !listedNotice) {
        notice.Set(1111, playerId, 0);
        listedNotice = 1;
    } else if (!player->IsTransferListed() && listedNotice) {
        notice.Set(1112, playerId, 0);
        listedNotice = 0;
    } else if (!player->IsUnhappy() && !contentNotice) {
        notice.Set(1106, playerId, 0);
        contentNotice = 1;
    } else if (player->IsUnhappy() && contentNotice) {
        notice.Set(1108, playerId, 0);
        contentNotice = 0;
    } else {
        set = false;
    }
    if (!set)
        return 0;
    if (changed)
        *changed = true;
    const uint32_t weeklyPay = scout ? static_cast<uint32_t>(uint64_t(scout->wage) * kStaffWageUnit / 52) : 0;
    // Watching costs money only in weeks with a notice: quality 80 gives 80 * 0.1 * 0.5 = 4 weeks
    // of the scout's pay, and no scout gives 0.
    return static_cast<float>(player->GetQuality() * 0.1 * weeklyPay * 0.5);
}
