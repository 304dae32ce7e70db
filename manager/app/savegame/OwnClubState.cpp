#include "manager/app/savegame/OwnClubState.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "manager/app/savegame/CareerSave.h"
#include "manager/app/savegame/ClubSaveParts.h"
#include "manager/app/savegame/DatabaseSave.h"
#include "manager/app/savegame/SaveStream.h"
#include "manager/club/HumanClub.h"
#include "manager/club/HumanManager.h"
#include "manager/club/StadiumWorks.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"

namespace {

enum : uint8_t { kOptionsPart = 1, kTeamPart = 2, kClubParts = 4, kPlayersPart = 8, kAllParts = 15 };
// A squad and a youth team of the most players a club holds.
constexpr uint32_t kMaxPlayers = 2 * 255;
// A file's human club names a manager of the file's list, which the turn list does not see.
constexpr uint32_t kAnyManager = 0xFFFFFFFFu;

// A part's bytes; an empty result when the state holds a value the file cannot.
template <class Write>
std::vector<uint8_t> PartBytes(Write&& write)
{
    CSaveWriter out;
    try {
        write(out);
    } catch (const CSaveError&) {
        return {};
    }
    return std::move(out.Data());
}

// A part as the list holds it: its length, then its bytes, which are read on
// their own (once to check them, again to set them) with the file's offsets.
struct Part {
    std::vector<uint8_t> bytes;
    size_t at = 0;

    explicit Part(CSaveReader& in)
    {
        bytes.resize(in.Count(1));
        at = in.Offset();
        in.Bytes(bytes.data(), bytes.size());
    }
    // Reads the bytes whole with `fields`.
    template <class Fields>
    void Read(const char* what, Fields&& fields) const
    {
        CSaveReader in(bytes.data(), bytes.size(), at, "section TURN");
        fields(in);
        if (!in.AtEnd())
            in.Fail(std::string(what) + " longer than its fields");
    }
};

void PutPart(CSaveWriter& out, const std::vector<uint8_t>& bytes)
{
    out.U32(static_cast<uint32_t>(bytes.size()));
    out.Bytes(bytes.data(), bytes.size());
}

// A player read aside; he is on no market list, whatever his flags say.
struct ScratchPlayer {
    CPlayer player;
    ~ScratchPlayer() { player.marketFlags = static_cast<uint8_t>(player.marketFlags & ~3u); }
};

std::vector<uint32_t> SquadIds(const CTeam& team)
{
    std::vector<uint32_t> ids;
    for (int i = 0; i < team.squad.count; ++i)
        if (const CPlayer* p = team.squad.items[i])
            ids.push_back(p->id);
    return ids;
}

void PlayTeamRecord(const Part& part, CTeam& team, const CSavedDatabase* tables, bool act,
                    ownclub::CListRead* list)
{
    part.Read("a club's record", [&](CSaveReader& in) {
        CTeam read;
        ReadTeamRecord(in, read, tables);
        if (read.id != team.id)
            in.Fail("the record of club " + std::to_string(read.id) + " in the state of club " +
                    std::to_string(team.id));
        if (list)
            list->squads[team.id] = SquadIds(read);
    });
    if (act)
        part.Read("a club's record", [&](CSaveReader& in) { ReadTeamRecord(in, team, nullptr); });
}

void PlayClubParts(const Part& part, CTeam& team, const CSavedDatabase* tables, bool act)
{
    CTeam read(team.id);
    read.clubLevel = team.clubLevel;
    std::unique_ptr<CHumanClub> club;
    part.Read("a club's own parts", [&](CSaveReader& in) {
        clubsave::CFieldsIn io(in, true);
        clubsave::ReadOwnParts(io, read, club, tables ? kAnyManager : gHumanManagers.Count());
    });
    if (!act)
        return;
    // The parts read take the place of the club's; what the club had goes with `read`.
    if (club && team.humanClub) {
        CHumanClub* previous = team.humanClub;
        team.humanClub = club.release();
        club.reset(previous);
    }
    if (read.stadiumWorks && team.stadiumWorks)
        *team.stadiumWorks = *read.stadiumWorks;
    std::swap(team.correspondence, read.correspondence);
}

void PlayPlayer(CSaveReader& in, CTeam& team, bool act, const ownclub::CListRead* list)
{
    const uint32_t id = in.U32();
    const Part part(in);
    part.Read("a player's record", [&](CSaveReader& r) {
        ScratchPlayer read;
        const size_t slotAt = ReadPlayerRecord(r, read.player);
        if (read.player.id != id)
            r.Fail("the record of player " + std::to_string(read.player.id) + " for player " + std::to_string(id));
        if (!list)
            return;
        // The squad as the list last kept it, or as the day's start left it.
        const auto kept = list->squads.find(team.id);
        const std::vector<uint32_t> squad = kept != list->squads.end() ? kept->second : SquadIds(team);
        const uint8_t slot = read.player.lineupSlot;
        if (std::find(squad.begin(), squad.end(), id) != squad.end() &&
            !ownclub::LineUpSlotFits(slot, squad.size(), team))
            r.FailAt(slotAt, "a line-up slot of " + std::to_string(slot) + " in a squad of " +
                                 std::to_string(squad.size()));
    });
    // Only a player of the club's: the day may have made him after its start.
    if (CPlayer* player = act ? team.FindPlayerById(id) : nullptr)
        part.Read("a player's record", [&](CSaveReader& r) { ReadPlayerRecord(r, *player); });
}

} // namespace

namespace ownclub {

CClubState Take(const CTeam& constTeam)
{
    // The fields are listed once over both directions: writing reads them only.
    CTeam& team = const_cast<CTeam&>(constTeam);
    CClubState s;
    s.options = PartBytes([](CSaveWriter& out) { WriteOptions(out); });
    s.team = PartBytes([&](CSaveWriter& out) { WriteTeamRecord(out, team); });
    s.parts = PartBytes([&](CSaveWriter& out) {
        clubsave::CClubOut io(out);
        clubsave::WriteOwnParts(io, team);
    });
    for (const CLista<CPlayer*>* list : {&team.squad, &team.youthTeam})
        for (int i = 0; i < list->count; ++i)
            if (CPlayer* p = list->items[i])
                s.players[p->id] = PartBytes([&](CSaveWriter& out) { WritePlayerRecord(out, *p); });
    return s;
}

std::vector<uint8_t> Changes(const CTeam& team, CClubState& kept, CClubState now)
{
    // A part that cannot be written now keeps what was kept of it.
    const auto changed = [](std::vector<uint8_t>& was, std::vector<uint8_t>& is) {
        if (is.empty())
            is = was;
        return is != was;
    };
    uint8_t mask = 0;
    mask |= changed(kept.options, now.options) ? kOptionsPart : 0;
    mask |= changed(kept.team, now.team) ? kTeamPart : 0;
    mask |= changed(kept.parts, now.parts) ? kClubParts : 0;
    std::vector<uint32_t> players;
    for (auto& [id, bytes] : now.players) {
        std::vector<uint8_t> none;
        const auto was = kept.players.find(id);
        if (changed(was == kept.players.end() ? none : was->second, bytes) && !bytes.empty())
            players.push_back(id);
    }
    mask |= players.empty() ? 0 : kPlayersPart;
    if (mask == 0) {
        kept = std::move(now);
        return {};
    }
    CSaveWriter out;
    out.U32(team.id);
    out.U8(mask);
    if (mask & kOptionsPart)
        PutPart(out, now.options);
    if (mask & kTeamPart)
        PutPart(out, now.team);
    if (mask & kClubParts)
        PutPart(out, now.parts);
    if (mask & kPlayersPart) {
        out.U32(static_cast<uint32_t>(players.size()));
        for (uint32_t id : players) {
            out.U32(id);
            PutPart(out, now.players[id]);
        }
    }
    kept = std::move(now);
    return std::move(out.Data());
}

void Play(CSaveReader& in, CTeam& team, const CSavedDatabase* tables, bool act, CListRead* read)
{
    const uint8_t mask = in.U8();
    if (mask == 0 || (mask & ~kAllParts))
        in.Fail("a club's state of parts " + std::to_string(mask));
    // The configuration, then the record (which names the club's players),
    // then the club's parts and its players.
    if (mask & kOptionsPart) {
        const Part part(in);
        std::vector<uint32_t> options;
        part.Read("a game configuration", [&](CSaveReader& r) { options = ReadOptions(r); });
        if (act)
            ApplyOptions(options);
    }
    if (mask & kTeamPart)
        PlayTeamRecord(Part(in), team, tables, act, read);
    if (mask & kClubParts)
        PlayClubParts(Part(in), team, tables, act);
    if (mask & kPlayersPart) {
        const uint32_t n = in.Count(8, kMaxPlayers);
        for (uint32_t i = 0; i < n; ++i)
            PlayPlayer(in, team, act, read);
    }
}

bool LineUpSlotFits(uint8_t slot, size_t squad, const CTeam& atDayStart)
{
    if (slot >= 1 && slot <= squad)
        return true;
    uint8_t low = 255, high = 0;
    for (int i = 0; i < atDayStart.squad.count; ++i)
        if (const CPlayer* p = atDayStart.squad.items[i]) {
            low = std::min(low, p->lineupSlot);
            high = std::max(high, p->lineupSlot);
        }
    return slot >= low && slot <= high;
}

} // namespace ownclub
