/*
 * Posts notices to a human manager about his line-up. CheckLineUp walks the squad once, tallies by
 * reason the starters who cannot play, and posts at most one notice about them, with OneMissing
 * building it when a single player is concerned. It then counts the defenders and forwards of the
 * current tactic and weighs them against the gap between the two clubs' levels.
 */
#include "manager/club/HumanClub.h"
#include "manager/club/ManagerMessage.h"
#include "manager/database/Player.h"
#include "manager/database/Tactic.h"
#include "manager/database/Team.h"

namespace {

// Why a starter cannot play.
enum EMissing { MissingInjured, MissingBanned, MissingAway, MissingKinds };

constexpr uint8_t kLastStarterSlot = 11;
constexpr uint32_t kLevelGap = 3;

// {one player, several} by kind.
constexpr uint32_t kMissingNotice[MissingKinds][2] = {{1094, 1091}, {1095, 1092}, {1096, 1093}};

// A range test, so it relies on the ban statuses standing together in the enum, from StatusRedCard
// to StatusRedCardC.
bool IsBanStatus(uint8_t status) { return status >= StatusRedCard && status <= StatusRedCardC; }

CManagerMessage OneMissing(EMissing kind, const CPlayer& p)
{
    CManagerMessage m;
    switch (kind) {
    case MissingInjured:
        m.Set(kMissingNotice[kind][0], p.id, 0, 0, p.injury.GetName(), nullptr);
        break;
    case MissingBanned: {
        const uint8_t status = p.GetStatus();
        // Two kinds of ban have a notice of their own; the remaining ones share 1095.
        const uint32_t id = status == StatusRedCard ? 1149 : status == StatusCardAccumulation ? 1150
                                                                                             : kMissingNotice[kind][0];
        const uint32_t count = p.GetStatusCount();
        // The text is a plural ending: a count of 2 gives "s", a count of 0 or 1 gives an empty
        // text.
        m.Set(id, p.id, 0, count, count >= 2 ? "s" : "", nullptr);
        break;
    }
    default:
        m.Set(kMissingNotice[kind][0], p.id, 0);
        break;
    }
    return m;
}

} // namespace

void CTeam::CheckLineUp(uint32_t opponentLevel)
{
    if (!humanClub)
        return;
    CHumanClub& club = *humanClub;
    club.ClearLineUpNotices();

    uint32_t counts[MissingKinds] = {};
    const CPlayer* last[MissingKinds] = {};
    for (int i = 0; i < squad.count; ++i) {
        const CPlayer* p = squad.items[i];
        if (!p)
            continue;
        const uint8_t status = p->GetStatus();
        // Slots of 12 and above go to the other branch, and so do the unfit and unassigned marks
        // 254 and 255.
        if (p->lineupSlot <= kLastStarterSlot) {
            const int kind = status == StatusInjured        ? MissingInjured
                             : status == StatusNationalTeam ? MissingAway
                             : IsBanStatus(status)          ? MissingBanned
                                                            : -1;
            if (kind >= 0) {
                ++counts[kind];
                // Read only when the tally for this kind is 1, so it is then the one player
                // concerned.
                last[kind] = p;
            }
        } else if (IsBanStatus(status)) {
            // A banned substitute is no longer worth recommending.
            club.inboxes.RemoveByIdAndParam(2002, p->id);
        }
    }
    uint32_t kinds = 0;
    int only = -1;
    for (int k = 0; k < MissingKinds; ++k)
        if (counts[k]) {
            ++kinds;
            only = k;
        }
    // One injured and one banned starter make two kinds and give 1026; two injured give 1091; a
    // single injured one gives 1094 with his name and injury.
    if (kinds >= 2)
        PostMessage(CManagerMessage(1026));
    else if (kinds == 1)
        PostMessage(counts[only] == 1 ? OneMissing(static_cast<EMissing>(only), *last[only])
                                      : CManagerMessage(kMissingNotice[only][1]));

    if (currentTactic >= static_cast<uint32_t>(tactics.count))
        return;
    const CTactic* tactic = GetTactic(currentTactic);
    uint32_t defenders = 0;
    uint32_t forwards = 0;
    for (int slot = 1; slot < kTacticSlots; ++slot) {
        const CTacticPosition& position = tactic->positions[slot];
        if (position.IsDefender())
            ++defenders;
        else if (position.IsForward())
            ++forwards;
    }
    // The gap is added to the lower side because subtracting it from an unsigned level below 3
    // would wrap. With a club level of 8, opponents up to 5 count as weaker.
    if (opponentLevel + kLevelGap <= clubLevel && defenders <= 3)
        PostMessage(CManagerMessage(1165));
    if (opponentLevel >= clubLevel + kLevelGap && (forwards <= 1 || (forwards == 2 && recordBytes[2] != 0)))
        PostMessage(CManagerMessage(1180));
}
