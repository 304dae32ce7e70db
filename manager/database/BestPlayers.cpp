/*
 * Scores players on their season counters and picks a team's best player of a position group. The
 * named picks and PickNthBest all go through PickBest, which walks the squad once with the
 * caller's filter and ranks by GetSeasonScore, then by Better's tie-break. Later picks work out
 * the earlier ones again and leave out the ids they return, so nothing is stored between calls. An
 * id of 0 means nobody was found.
 */
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"

namespace {

enum : uint8_t { kGoalkeepers = 0, kDefenders = 1, kMidfielders = 2, kForwards = 3 };

// The sub-role byte of a player record that the key and second picks look for.
enum : uint8_t { kSubRoleNone = 0, kSubRoleKey = 1, kSubRoleEither = 2 };

// Goals the team conceded in its league; 0 without a league.
int LeagueGoalsAgainst(uint16_t teamId)
{
    const CTeam* team = gTeamTable.FindById(teamId);
    if (!team || !gRegistry)
        return 0;
    CCompetition* league = gRegistry->Find(team->leagueId);
    return league ? league->GetGoalsAgainst(teamId) : 0;
}

bool Better(const CPlayer& candidate, uint32_t score, const CPlayer& held, uint32_t heldScore)
{
    if (score != heldScore)
        return score > heldScore;
    return candidate.SumFirstFourAttributes() > held.SumFirstFourAttributes();
}

template <class Accept>
uint32_t PickBest(const CTeam& team, uint8_t group, Accept accept)
{
    const CPlayer* best = nullptr;
    uint32_t bestScore = 0;
    for (int i = 0; i < team.squad.count; ++i) {
        const CPlayer* p = team.squad.items[i];
        if (!p || p->positionGroup != group || !accept(*p))
            continue;
        const uint32_t score = p->GetSeasonScore();
        // Better is strict, so on a full tie the player met first in the squad stays. The null
        // test lets a player with score 0 win when nobody has been held yet.
        if (!best || Better(*p, score, *best, bestScore)) {
            best = p;
            bestScore = score;
        }
    }
    return best ? best->id : 0;
}

bool PositionIn(const CPlayer& p, std::initializer_list<uint8_t> codes)
{
    return std::find(codes.begin(), codes.end(), p.currentPosition) != codes.end();
}

// Key pick: sub-role 1, else sub-role 2, else anyone of the group.
uint32_t PickKey(const CTeam& team, uint8_t group)
{
    // The order of roles outweighs the score: a sub-role 1 player with score 0 is taken before a
    // sub-role 2 player with 90.
    for (uint8_t role : {kSubRoleKey, kSubRoleEither}) {
        const uint32_t id = PickBest(team, group, [&](const CPlayer& p) { return p.extraByte == role; });
        if (id)
            return id;
    }
    return PickBest(team, group, [](const CPlayer&) { return true; });
}

} // namespace

uint32_t CPlayer::GetSeasonScore() const
{
    // A counter of 2 or more drops the score to 0 but does not bar the player, who can still be
    // picked when no one scores higher.
    if (injuryCounter >= 2)
        return 0;
    const uint32_t* c = seasonStats.counters;
    switch (positionGroup) {
    case kGoalkeepers: {
        // Signed 64-bit terms keep the subtraction from wrapping, and the clamp turns a negative
        // score into 0. With c[0] = 10, c[11] = 5, c[14] = 2 and 30 league goals against: 10 + 10
        // + 200 - 32 = 188.
        const int64_t score = int64_t{c[0]} + 2 * int64_t{c[11]} + 200 - (LeagueGoalsAgainst(teamId) + int64_t{c[14]});
        return static_cast<uint32_t>(std::clamp<int64_t>(score, 0, UINT32_MAX));
    }
    case kDefenders:
        return 5 * c[4] + 4 * (c[3] + 2 * (c[9] + c[7]));
    case kMidfielders:
        return 6 * c[9] + 4 * (c[3] + 2 * c[7]) + 10 * c[4];
    case kForwards:
        return 4 * c[3] + 10 * c[4];
    default:
        return 0;
    }
}

uint32_t CTeam::PickBestDefenderA() const
{
    return PickBest(*this, kDefenders, [](const CPlayer& p) { return PositionIn(p, {4, 5, 15}); });
}

uint32_t CTeam::PickBestDefenderB() const
{
    const uint32_t first = PickBestDefenderA();
    // Codes 4 and 15 suit both defender picks, so without the id test one player could fill both
    // places.
    return PickBest(*this, kDefenders,
                    [&](const CPlayer& p) { return p.id != first && PositionIn(p, {4, 6, 15}); });
}

uint32_t CTeam::PickBestMidfielderKey() const { return PickKey(*this, kMidfielders); }

uint32_t CTeam::PickBestMidfielderB() const
{
    const uint32_t key = PickBestMidfielderKey();
    // There is no last step over the whole group as in PickKey: a second sub-role 1 midfielder is
    // passed over here and left to PickBestMidfielderA.
    for (uint8_t role : {kSubRoleNone, kSubRoleEither}) {
        const uint32_t id =
            PickBest(*this, kMidfielders, [&](const CPlayer& p) { return p.id != key && p.extraByte == role; });
        if (id)
            return id;
    }
    return 0;
}

uint32_t CTeam::PickBestMidfielderA() const
{
    const uint32_t key = PickBestMidfielderKey();
    const uint32_t second = PickBestMidfielderB();
    return PickBest(*this, kMidfielders, [&](const CPlayer& p) { return p.id != key && p.id != second; });
}

uint32_t CTeam::PickBestForwardKey() const { return PickKey(*this, kForwards); }

uint32_t CTeam::PickBestForward() const
{
    const uint32_t key = PickBestForwardKey();
    return PickBest(*this, kForwards, [&](const CPlayer& p) { return p.id != key; });
}

uint32_t CTeam::PickNthBest(uint8_t group, int nth) const
{
    std::vector<uint32_t> ranked;
    // nth counts from 0, so nth 2 takes three passes, each leaving out the ids already ranked. Too
    // few players give 0, and so does a negative nth, for which the loop never runs.
    for (int rank = 0; rank <= nth; ++rank) {
        const uint32_t id = PickBest(*this, group, [&](const CPlayer& p) {
            return std::find(ranked.begin(), ranked.end(), p.id) == ranked.end();
        });
        if (!id)
            return 0;
        ranked.push_back(id);
    }
    return ranked.empty() ? 0 : ranked.back();
}
