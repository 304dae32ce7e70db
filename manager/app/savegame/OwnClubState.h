#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

class CSaveReader;
class CTeam;
struct CSavedDatabase;

// The managed club's own state in the turn list (TurnLog.h), whole: the game
// configuration (list views included), the team's record, every field of each
// of its players and youth players, its human club (inboxes, briefcase,
// ledgers, staff, searches, training, business, TV), its stadium works and
// its correspondence, each in the bytes the saved game's sections write.
// Whatever a screen changes there is kept without the screen reporting it:
// after each screen of a turn, before each call and at the save, the parts
// that changed since they were last kept go into the list.
namespace ownclub {

struct CClubState {
    std::vector<uint8_t> options, team, parts;
    std::map<uint32_t, std::vector<uint8_t>> players; // by id
};

// The state as it stands (a part that cannot be written stays empty: the
// save itself then says why).
CClubState Take(const CTeam& team);
// The call's arguments for the parts of `now` that differ from `kept`
// (nothing when none does); `kept` becomes `now`.
std::vector<uint8_t> Changes(const CTeam& team, CClubState& kept, CClubState now);

// What the reading of a file's list has seen so far: each club's squad as
// its last record in the list holds it (by id), to check a player's line-up
// slot against.
struct CListRead {
    std::map<uint32_t, std::vector<uint32_t>> squads;
};

// Reads such arguments after the club's id, checking every part against
// `tables` (a file's, or the career's when null), and sets them on the club
// when `act`. Throws CSaveError naming the byte. With `read` (a file's list,
// `team` as the day's start left it), a squad player's line-up slot must fit
// (LineUpSlotFits).
void Play(CSaveReader& in, CTeam& team, const CSavedDatabase* tables, bool act, CListRead* read = nullptr);

// A squad player's line-up slot as a turn can leave it: one of the squad's
// places, or within the slots the team's squad held at the day's start (a
// friendly leaves its reserves without a slot, 255; a screen may swap such a
// slot to another player, and a player leaving lowers the slots above his).
bool LineUpSlotFits(uint8_t slot, size_t squad, const CTeam& atDayStart);

} // namespace ownclub
