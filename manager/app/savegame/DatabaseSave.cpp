/*
 * Carries the career's tables (stadia, coaches, players, statistics, teams, working files, country
 * lists) to a saved game and back. WriteDatabase walks the globals section by section;
 * ReadDatabase takes the same sections in the same order into a separate CSavedDatabase, checking
 * as it goes. The order matters: teams refer to stadia, coaches and players by id, so those tables
 * must be filled before the team section is read. SwapInDatabase then exchanges the fresh tables
 * with the globals, which leaves the previous career in the struct. Single team and player records
 * run through the same field functions, but with a cheaper writer and a more forgiving reader.
 */
#include "manager/app/savegame/DatabaseSave.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <unordered_map>
#include <utility>

#include "manager/app/savegame/SaveStream.h"
#include "manager/app/savegame/TacticFields.h"
#include "manager/database/Country.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerMatchSummary.h"
#include "platform/FileSystem.h"
#include "pxlkit/core/Memory.h"

// A field added to one of these records is career state until shown
// otherwise: it must join the fields below (and the state dump of the tests).
static_assert(sizeof(CStadium) == 280 && sizeof(CCoach) == 16 && sizeof(CTactic) == 1876 &&
                  sizeof(CTacticPosition) == 168 && sizeof(CMatchDayCacheEntry) == 12,
              "a field of the tables is missing from the saved game");
// The sizes include pointers and padding, so they hold for one pointer width only. A new field
// that fits into existing padding leaves the size unchanged and passes here, so the field
// functions need a look even when this compiles.
static_assert(sizeof(CPlayer) == 320 && sizeof(CContract) == 40 && sizeof(CContractTerms) == 40 &&
                  sizeof(CClubOffer) == 20 && sizeof(CTransferOffer) == 56 && sizeof(CCallUp) == 6 &&
                  sizeof(CCardEntry) == 4 && sizeof(CStatusEntry) == 4 && sizeof(CWeeklyBanEntry) == 6 &&
                  sizeof(CInjury) == 4 && sizeof(CPlayerSeasonStats) == 68,
              "a player field is missing from the saved game");
// Part of CTeam is left out of TeamFields on purpose: the human club's parts and the badges. A new
// field needs a decision which side it belongs to before the number here is raised.
static_assert(sizeof(CTeam) == 584 && sizeof(CClubRating) == 30, "a team field is missing from the saved game");
static_assert(sizeof(CPlayerStatsEntry) == 104 && sizeof(CPlayerMatchSummary) == 32 && sizeof(CPlayerStatLine) == 58,
              "a statistics field is missing from the saved game");

namespace {

// A relative path, so the folder is found from the process's current directory.
constexpr const char* kWorkFolder = "save\\actual";
// Stands for "no player" in a reference, so no saved player that a team refers to may carry this
// id: it would read back as null.
constexpr uint32_t kNoRef = 0xFFFFFFFFu;
constexpr uint32_t kMaxWorkingFiles = 256;
// Country codes run from 0 to 255; the reader refuses both a longer table of club lists and a name
// pick for a higher code.
constexpr uint32_t kMaxCountryCodes = 256;

// ---- the two directions of one list of fields ----------------------------
// Each record's fields are listed once (the Fields functions below) and run
// through Out to write or In to read, so that the two can never disagree.

class Out {
public:
    // The field functions test this with if constexpr, so steps that exist in one direction only
    // are not even instantiated for the other.
    static constexpr bool kReading = false;
    explicit Out(CSaveWriter& w) : w(w) {}

    void operator()(uint8_t& v) { w.U8(v); }
    // Signed values travel as their bit pattern: -1 is written as 255, and the cast in In turns
    // 255 back into -1.
    void operator()(int8_t& v) { w.U8(static_cast<uint8_t>(v)); }
    void operator()(uint16_t& v) { w.U16(v); }
    void operator()(int16_t& v) { w.U16(static_cast<uint16_t>(v)); }
    void operator()(uint32_t& v) { w.U32(v); }
    void operator()(int32_t& v) { w.I32(v); }
    void operator()(float& v) { w.F32(v); }
    void operator()(double& v) { w.F64(v); }
    void operator()(CGameDate& v) { w.Date(v); }
    // Elements follow each other with no count, as the length is part of the type. An array of
    // arrays comes back here for each row, so changing a dimension changes the file's layout.
    template <class T, size_t N> void operator()(T (&a)[N])
    {
        for (T& v : a)
            (*this)(v);
    }
    // A fixed text field: its bytes as they are; reading checks the terminator.
    template <size_t N> void Chars(char (&a)[N]) { w.Bytes(a, N); }
    // A value that indexes a table; reading refuses one past `high`.
    template <class T> void Within(T& v, uint32_t, const char*) { (*this)(v); }
    // A position code of the pitch, or none.
    void Position(uint8_t& v) { (*this)(v); }

    // Two owned texts kept back to back in one buffer.
    void Names(char*& buffer, char*& first, char*& second)
    {
        // One flag covers both names. With a buffer present, a missing name is written as an empty
        // text, so it comes back as a pointer to an empty string and not as null.
        w.Bool(buffer != nullptr);
        if (buffer) {
            w.Text(first ? first : "");
            w.Text(second ? second : "");
        }
    }
    void OwnedText(char*& text) { w.Text(text); }

    // The flag comes first so that the reader knows whether to make an object before it meets any
    // of its fields.
    template <class T, class F> void Owned(T*& p, F fields)
    {
        w.Bool(p != nullptr);
        if (p)
            fields(*p);
    }
    // The unnamed number is the least size of an element in the file. Only the reader needs it,
    // which is why the callers in WriteDatabase can pass 0.
    template <class T, class F> void List(CLista<T>& list, uint32_t, F fields)
    {
        w.U32(static_cast<uint32_t>(list.count));
        for (int i = 0; i < list.count; ++i)
            fields(list.items[i]);
    }
    void Ids(CLista<uint32_t>& list)
    {
        List(list, 4, [this](uint32_t& v) { (*this)(v); });
    }

    // References by id into the tables.
    void Player(CPlayer*& p)
    {
        if (!p) {
            w.U32(kNoRef);
            return;
        }
        // A reference is the id of the player's slot, which reading looks up.
        if (m_ids.empty())
            for (const auto& bucket : gPlayerTable.buckets)
                for (int i = 0; i < bucket.count; ++i)
                    m_ids.emplace(bucket.items[i].player, bucket.items[i].id);
        // Looked up by address and not by the player's own id field, so a pointer that is not in
        // the table is found out without being followed.
        const auto found = m_ids.find(p);
        // A pointer into nothing would make a file that never loads: say so now.
        if (found == m_ids.end())
            throw CSaveError("a team names a player who is not in the player table");
        w.U32(found->second);
    }
    // A stadium or coach: present or not, then its id.
    template <class T> void Ref(T*& p, const char*)
    {
        // The flag does the work that kNoRef does for players: a null pointer is written as the
        // flag alone, with no id after it.
        w.Bool(p != nullptr);
        if (p)
            w.U32(p->id);
    }
    void Stadium(CStadium*& s) { Ref(s, "stadium"); }
    void Coach(CCoach*& c) { Ref(c, "coach"); }

    CSaveWriter& w;

private:
    // Filled at the first player reference and kept for the life of this object, so the player
    // table must not change between the first reference and the last.
    std::unordered_map<const CPlayer*, uint32_t> m_ids;
};

// Mirrors Out call for call: each method must take exactly the bytes its counterpart wrote, or
// everything after it is read out of step. A value that breaks a rule ends the read through Fail
// or FailAt.
class In {
public:
    static constexpr bool kReading = true;
    // Binds to the tables inside db while they are still empty. A lookup sees whatever has been
    // read by then, so db must outlive this object and its sections must come in order.
    In(CSaveReader& r, CSavedDatabase& db) : In(r, db.players, db.stadia, db.coaches, false) {}
    // `lenient`: a player who is not in the table reads as none (a turn's
    // record may name one whom the day made after its start); and as every
    // real number of a team's or a player's record is a sum of money (a fee,
    // a wage, a bonus, the cash), a turn's record must hold finite ones.
    In(CSaveReader& r, const CPlayerTable& players, const CStadiumTable& stadia, const CCoachTable& coaches,
       bool lenient)
        : r(r), players(players), stadia(stadia), coaches(coaches), lenient(lenient)
    {
    }

    void operator()(uint8_t& v) { v = r.U8(); }
    void operator()(int8_t& v) { v = static_cast<int8_t>(r.U8()); }
    void operator()(uint16_t& v) { v = r.U16(); }
    void operator()(int16_t& v) { v = static_cast<int16_t>(r.U16()); }
    void operator()(uint32_t& v) { v = r.U32(); }
    void operator()(int32_t& v) { v = r.I32(); }
    void operator()(float& v)
    {
        // The offset is taken before the value is read, so that an error points at the value's
        // first byte and not past it.
        const size_t at = r.Offset();
        v = r.F32();
        Finite(std::isfinite(v), at);
    }
    void operator()(double& v)
    {
        const size_t at = r.Offset();
        v = r.F64();
        Finite(std::isfinite(v), at);
    }
    void operator()(CGameDate& v) { v = r.Date(); }
    template <class T, size_t N> void operator()(T (&a)[N])
    {
        for (T& v : a)
            (*this)(v);
    }
    template <size_t N> void Chars(char (&a)[N])
    {
        r.Bytes(a, N);
        // Other code treats the field as a C string, so a text that fills all N bytes with no zero
        // among them is refused.
        if (!std::memchr(a, 0, N))
            r.Fail("a name without its end");
    }
    template <class T> void Within(T& v, uint32_t high, const char* what)
    {
        const size_t at = r.Offset();
        (*this)(v);
        // The bound is inclusive: a table of n entries is passed as n - 1, and n itself is the
        // first value refused.
        if (v > high)
            r.FailAt(at, std::string(what) + " of " + std::to_string(v));
    }
    void Position(uint8_t& v)
    {
        const size_t at = r.Offset();
        v = r.U8();
        // Codes from 0 to kPositionCount - 1 pass, and so does the one value kPositionNone that
        // marks an empty position.
        if (v >= kPositionCount && v != kPositionNone)
            r.FailAt(at, "a position code of " + std::to_string(v));
    }
    void Finite(bool finite, size_t at) const
    {
        // Only a lenient read checks this; a whole saved game takes its real numbers as they
        // stand.
        if (lenient && !finite)
            r.FailAt(at, "a fee, wage or sum of money that is no finite number");
    }

    void Names(char*& buffer, char*& first, char*& second)
    {
        // With no names in the file the owner keeps whatever pointers it had.
        if (!r.Bool())
            return;
        // Both texts are read before the old buffer is freed, so a read that fails here leaves the
        // owner's names usable.
        const std::string a = r.Text();
        const std::string b = r.Text();
        // The owner's old buffer, if any, goes as the loader's would.
        MemFreeFun(buffer);
        // Cleared before the new block is asked for: if the allocation threw, the owner would
        // otherwise be left with pointers into freed memory.
        buffer = first = second = nullptr;
        // The 2 is for the two terminators. "Ann" and "Lee" take 3 + 3 + 2 = 8 bytes, with the
        // second name starting at block + 4. Both names live in the one block, so only the buffer
        // is ever freed.
        char* block = static_cast<char*>(MemAllocFun(static_cast<int32_t>(a.size() + b.size() + 2)));
        std::memcpy(block, a.c_str(), a.size() + 1);
        std::memcpy(block + a.size() + 1, b.c_str(), b.size() + 1);
        buffer = first = block;
        second = block + a.size() + 1;
    }
    void OwnedText(char*& text)
    {
        // The text must be null on entry, since a null in the file leaves the pointer alone and a
        // new text replaces it without freeing. ReadDatabase sees to that by resetting each coach
        // before his fields.
        std::string s;
        if (!r.TextOrNull(s))
            return;
        text = static_cast<char*>(MemAllocFun(static_cast<int32_t>(s.size() + 1)));
        std::memcpy(text, s.c_str(), s.size() + 1);
    }

    template <class T, class F> void Owned(T*& p, F fields)
    {
        // An absent part leaves the pointer as it was. Whoever reads into an object already in use
        // must therefore free and null the pointer first, as ReadPlayerRecord does.
        if (!r.Bool())
            return;
        // Owned from the start: a throw in its fields frees it with its owner.
        p = new T();
        fields(*p);
    }
    template <class T, class F> void List(CLista<T>& list, uint32_t elementSize, F fields)
    {
        // The upper limit keeps the list's size in bytes within a signed 32-bit number. The least
        // element size lets the count be weighed against the file before any memory is taken for
        // it.
        const uint32_t n = r.Count(elementSize, 0x7FFFFFFF / sizeof(T));
        list.SetSize(static_cast<int>(n));
        for (int i = 0; i < list.count; ++i)
            fields(list.items[i]);
    }
    void Ids(CLista<uint32_t>& list)
    {
        List(list, 4, [this](uint32_t& v) { (*this)(v); });
    }

    void Player(CPlayer*& p)
    {
        const uint32_t id = r.U32();
        if (id == kNoRef) {
            p = nullptr;
            return;
        }
        // In a lenient read an unknown id becomes null, just like kNoRef, so the caller cannot
        // tell the two apart and has to cope with null entries.
        p = players.FindById(id);
        if (!p && !lenient)
            r.Fail("player " + std::to_string(id) + " named but not saved");
    }
    template <class T, class Table> void Ref(T*& p, const Table& table, const char* what)
    {
        // Cleared first, so that an absent reference detaches whatever the record pointed to
        // before.
        p = nullptr;
        if (!r.Bool())
            return;
        const uint32_t id = r.U32();
        p = table.FindById(id);
        // Leniency does not reach this far: a stadium or coach that is not in the tables fails a
        // turn's record as well.
        if (!p)
            r.Fail(std::string(what) + " " + std::to_string(id) + " named but not saved");
    }
    void Stadium(CStadium*& s) { Ref(s, stadia, "stadium"); }
    void Coach(CCoach*& c) { Ref(c, coaches, "coach"); }

    CSaveReader& r;
    // References and not copies; FindById hands out pointers into these tables, which the records
    // read then keep.
    const CPlayerTable& players;
    const CStadiumTable& stadia;
    const CCoachTable& coaches;
    const bool lenient;
    // Where the last player's line-up slot was read, for the checks of a
    // turn's record.
    size_t slotAt = 0;
    // Where each team's squad list starts, in the order read.
    std::vector<size_t> squadAt;
};

// One record's references: each looked up by its own id, as the record
// alone does not pay for a map of the whole table.
class RecordOut : public Out {
public:
    using Out::Out;
    // Hides the base method and does not override it. That is enough because the field functions
    // are templates over the direction: called with a RecordOut, they pick this one at compile
    // time. Passing the object on as an Out& would bring the map back.
    void Player(CPlayer*& p)
    {
        // Comparing the pointer, and not just finding the id, also catches a player object whose
        // id belongs to another one in the table.
        if (p && gPlayerTable.FindById(p->id) != p)
            throw CSaveError("a team names a player who is not in the player table");
        w.U32(p ? p->id : kNoRef);
    }
};

// ---- the records' fields ---------------------------------------------------

template <class IO> void StadiumFields(IO& io, CStadium& s)
{
    io(s.id);
    // Both parts of the capacity are held to the limit separately; their sum is not checked.
    io.Within(s.capacity, kMostGroundPlaces, "a ground's capacity");
    io.Within(s.extraCapacity, kMostGroundPlaces, "a ground's capacity");
    io.Chars(s.name);
    io(s.pitchWidth), io(s.pitchLength), io(s.recordByte), io(s.latitude);
    // The works belong to the human club's part of the saved game.
}

template <class IO> void CoachFields(IO& io, CCoach& c)
{
    io(c.id);
    io.OwnedText(c.name);
}

// Shared by a player's running contract and the contract inside his pending offer, so a change
// here alters both places in the file.
template <class IO> void ContractFields(IO& io, CContract& c)
{
    io(c.teamId), io(c.zero), io(c.clubFee), io(c.yearlyWage), io(c.goalBonus), io(c.cupBonus);
    io(c.leagueBonus), io(c.europeanBonus), io(c.objectiveBonus);
    io(c.years), io(c.yearsLeft), io(c.matchesToRenewal), io(c.matchesCounted), io(c.clauseFlags);
}

// The order of the calls is the file format. Moving, adding or removing one changes what older
// bytes mean, in whole saved games and in single player records alike. No field here refers to
// another player, so a player can be read before the table is complete.
template <class IO> void PlayerFields(IO& io, CPlayer& p)
{
    io(p.id), io(p.recordId), io(p.homeTeamId);
    io.Names(p.namesBuffer, p.firstName, p.secondName);
    io(p.teamId), io(p.recordBytes);
    io.Within(p.positionGroup, kPositionGroups - 1, "a position group");
    for (uint8_t& code : p.positions)
        io.Position(code);
    io.Position(p.currentPosition);
    // Noted just before the line-up slot is read; ReadPlayerRecord returns it so that a later
    // complaint about the slot can name its place.
    if constexpr (IO::kReading)
        io.slotAt = io.r.Offset();
    io(p.lineupSlot), io(p.nationality), io(p.secondSlot), io(p.injuryCounter), io(p.leagueCountry);
    io(p.contractFlags), io(p.byteB);
    io(p.seasonStats.counters);
    ContractFields(io, p.contract);
    io.Owned(p.pendingOffer, [&io](CTransferOffer& o) {
        ContractFields(io, o.contract);
        io(o.fee), io(o.exchangeA), io(o.exchangeB), io(o.completesAtOnce), io(o.youth);
    });
    // The number is the least an entry takes in the file, without the padding it has in memory (35
    // bytes here against 40). It has to follow when a field of the entry is added or dropped.
    io.List(p.clubOffers, 35, [&io](CContractTerms& t) {
        io(t.teamId), io(t.clubFee), io(t.yearlyWage), io(t.goalBonus), io(t.cupBonus), io(t.leagueBonus);
        io(t.europeanBonus), io(t.objectiveBonus), io(t.years), io(t.matchesToRenewal), io(t.clauseFlags);
        io(t.status), io(t.round);
    });
    io.List(p.playerOffers, 18, [&io](CClubOffer& o) {
        io(o.teamId), io(o.fee), io(o.exchangeA), io(o.exchangeB), io(o.status), io(o.round);
    });
    io(p.approachTeam), io(p.approachValue), io(p.approachFlags);
    io(p.byteA), io(p.transferCountdown), io(p.trainingFlag);
    io(p.injury.weeksLeft), io(p.injury.weeksTotal), io(p.injury.type), io(p.injury.treatment);
    io(p.attributes), io(p.fitness), io(p.byteC), io(p.ceilings), io(p.fitnessLastWeek);
    io(p.formA), io(p.formB), io(p.happinessBase), io(p.happiness);
    io.Within(p.insuranceGroup, kLastInsuranceGroup, "an insurance group");
    io(p.status), io(p.statusCount);
    io.List(p.cards, 4, [&io](CCardEntry& e) { io(e.competitionId), io(e.valueA), io(e.valueB); });
    io.List(p.statuses, 4, [&io](CStatusEntry& e) { io(e.competitionId), io(e.status), io(e.count); });
    io.List(p.weeklyBans, 6, [&io](CWeeklyBanEntry& e) {
        io(e.competitionId), io(e.status), io(e.value), io(e.weeks), io(e.spare);
    });
    io.Owned(p.callUp, [&io](CCallUp& c) { io(c.date), io(c.group); });
    io(p.birthDate), io(p.shirtNumber), io(p.height), io(p.weight), io(p.extraByte);
    io(p.setPieceSkills), io(p.marketFlags), io(p.secondNationality);
}

// Needs the stadium, coach and player tables filled, since references are resolved on the spot. In
// a lenient read the squad, the youth team and the set-piece takers may end up with null entries.
template <class IO> void TeamFields(IO& io, CTeam& t)
{
    // The names: the short name after the name in one buffer.
    io.Names(t.namesBuffer, t.name, t.shortName);
    io(t.id);
    io.Stadium(t.stadium);
    io(t.valueA);
    // Pushed once for each team, so the index into squadAt equals the team's place in the table;
    // CheckSquads depends on that.
    if constexpr (IO::kReading)
        io.squadAt.push_back(io.r.Offset());
    io.List(t.squad, 4, [&io](CPlayer*& p) { io.Player(p); });
    io.Coach(t.coach);
    io(t.country), io(t.rating.values), io(t.rating.counts), io(t.valueB);
    io.List(t.youthTeam, 4, [&io](CPlayer*& p) { io.Player(p); });
    io.Ids(t.listC);
    io(t.leagueId);
    io.Ids(t.listD);
    io(t.valueE), io(t.previousLeagueId);
    io.Within(t.clubLevel, kLowestClubLevel, "a club level");
    // The slot number comes before the tactics in the file and can be judged only once their count
    // is known, so its offset is kept for the error message.
    size_t tacticAt = 0;
    if constexpr (IO::kReading)
        tacticAt = io.r.Offset();
    io(t.currentTactic);
    io.List(t.tactics, kTacticSlots * 4 * kTacticZones * 2, [&io](CTactic& tactic) { TacticFields(io, tactic); });
    // A team without tactics keeps the slot 0 it was made with.
    if constexpr (IO::kReading)
        if (t.currentTactic >= static_cast<uint32_t>(std::max(t.tactics.count, 1)))
            io.r.FailAt(tacticAt, "a tactic slot of " + std::to_string(t.currentTactic) + " where the team has " +
                                      std::to_string(t.tactics.count));
    io(t.valueU);
    io.Ids(t.listG);
    io(t.inLeague), io(t.flagH), io(t.flagI), io(t.recordBytes), io(t.leagueCountry), io(t.recordByteJ);
    // stadiumWorks, humanClub, correspondence: the human club's part.
    io(t.cashCopy), io(t.cash), io(t.valueK), io(t.objectiveBonus), io(t.winBonus);
    io.Ids(t.listN);
    io(t.defensiveMarkingLine), io(t.midfieldMarkingLine), io(t.valueQ), io(t.matchMinutes);
    for (auto& row : t.setPieceTakers)
        for (CPlayer*& p : row)
            io.Player(p);
    io(t.rivalId), io(t.partnerTeamId), io(t.partnerFlag), io(t.lineupOrder), io(t.markingPairs);
    io(t.passingStyle);
    // The badges are pictures, loaded again on use.
}

template <class IO> void SummaryFields(IO& io, CPlayerMatchSummary& s)
{
    io(s.flags), io(s.competition), io(s.team), io(s.opponent);
    io(s.goalCount);
    // The count has just been read, so the array can be made to fit. Zeroing it keeps the minutes
    // defined should the read stop halfway; with no goals no array is made.
    if constexpr (IO::kReading) {
        if (s.goalCount) {
            s.goalMinutes = new uint8_t[s.goalCount];
            std::memset(s.goalMinutes, 0, s.goalCount);
        }
    }
    for (uint8_t i = 0; i < s.goalCount; ++i)
        io(s.goalMinutes[i]);
    io(s.morale), io(s.leagueStanding), io(s.minutes), io(s.actions), io(s.counters);
    io(s.goalsFor), io(s.goalsAgainst);
}

template <class IO> void ScoreFields(IO& io, CScore& s)
{
    io(s.first), io(s.second);
}

template <class IO> void LineFields(IO& io, CPlayerStatLine& l)
{
    io(l.season), io(l.team), io(l.league), io(l.minutes), io(l.actions);
    io(l.matches), io(l.substituteMatches), io(l.statusMatches), io(l.injuredMatches), io(l.manOfMatch);
    io(l.morale), io(l.leaguePosition), io(l.goals), io(l.counters);
    io(l.yellowCards), io(l.straightReds), io(l.sendingsOff), io(l.counter15Matches), io(l.titles);
    io(l.goalsByPeriod);
    ScoreFields(io, l.biggestHomeWin), ScoreFields(io, l.biggestAwayWin);
    ScoreFields(io, l.biggestHomeDefeat), ScoreFields(io, l.biggestAwayDefeat);
    io(l.teamGoalsFor), io(l.teamGoalsAgainst), io(l.goalsHome), io(l.goalsAway);
    io(l.goalsAgainstHome), io(l.goalsAgainstAway);
}

// An owned pointer of each element; reading makes each before its fields.
template <class IO, class T, class F> void PointerList(IO& io, CLista<T*>& list, uint32_t elementSize, F fields)
{
    // The list holds pointers but the file holds the records themselves, with no flag for a
    // missing one, so a null element must not occur when writing.
    io.List(list, elementSize, [&io, &fields](T*& item) {
        if constexpr (IO::kReading)
            item = new T();
        fields(io, *item);
    });
}

template <class IO> void EntryLists(IO& io, CPlayerStatsEntry& e)
{
    // The spare lists are never filled.
    PointerList(io, e.summaries, 22, SummaryFields<IO>);
    PointerList(io, e.totalLines, 56, LineFields<IO>);
    PointerList(io, e.leagueLines, 56, LineFields<IO>);
    PointerList(io, e.otherLines, 56, LineFields<IO>);
    // The three lists have to match line for line in number: 4, 4 and 4 pass, while 4, 4 and 3
    // fail the read.
    if constexpr (IO::kReading)
        if (e.totalLines.count != e.leagueLines.count || e.totalLines.count != e.otherLines.count)
            io.r.Fail("a player's statistics lines of unequal lengths");
}

// ---- the working files -----------------------------------------------------

std::string WorkPath(const std::string& name)
{
    return std::string(kWorkFolder) + "\\" + name;
}

bool ReadDatabaseFile(const std::string& name, std::vector<uint8_t>& out)
{
    const plat::FileHandle file = plat::OpenForReading(name.c_str());
    if (file == plat::kInvalidFile)
        return false;
    uint64_t size = 0;
    // Sizes of 2 GB and more are turned away before the buffer is made, so the size also fits the
    // 32-bit count it is saved with.
    bool ok = plat::GetFileSize(file, size) && size < 0x7FFFFFFF;
    if (ok) {
        out.resize(static_cast<size_t>(size));
        // A short read counts as failure, as half a file must not pass for a whole one. The
        // buffer's content means something only when the result is true.
        ok = plat::ReadAt(file, 0, out.data(), out.size()) == out.size();
    }
    plat::CloseFile(file);
    return ok;
}

// The names of the working folder's plain files, in name order.
std::vector<std::string> ListWorkingFiles()
{
    std::vector<std::string> names;
    plat::FindData found;
    const std::string pattern = WorkPath("*.*");
    const plat::FindHandle search = plat::FindFirst(pattern.c_str(), found);
    // A folder that is missing or matches nothing gives an empty list and no error.
    if (search == plat::kInvalidFind)
        return names;
    do {
        if (!(found.attributes & plat::kAttrDirectory))
            names.push_back(found.name);
    } while (plat::FindNext(search, found));
    plat::FindClose(search);
    return names;
}

std::vector<CSavedDatabase::WorkingFile> CollectWorkingFiles()
{
    std::vector<CSavedDatabase::WorkingFile> files;
    for (const std::string& name : ListWorkingFiles()) {
        CSavedDatabase::WorkingFile file;
        file.name = name;
        // One unreadable file fails the whole collection. A shorter list would be saved as if
        // complete, and in SwapInDatabase it would be all there is to put back.
        if (!ReadDatabaseFile(WorkPath(name), file.bytes))
            throw CSaveError("the working file " + WorkPath(name) + " cannot be read");
        files.push_back(std::move(file));
    }
    return files;
}

// A bare file name: nothing that could reach outside the working folder.
bool IsPlainFileName(const std::string& name)
{
    // "table.dat" passes; "..\table.dat" and "c:table.dat" fail on the separator and the colon.
    // The cast in the loop keeps characters above 127 from turning negative and being taken for
    // control characters.
    if (name.empty() || name.size() > 255 || name == "." || name == "..")
        return false;
    for (const char c : name)
        if (c == '\\' || c == '/' || c == ':' || static_cast<unsigned char>(c) < 32)
            return false;
    return true;
}

// Makes the folder hold exactly these files; false at the first that cannot be written.
bool PutWorkingFiles(const std::vector<CSavedDatabase::WorkingFile>& files)
{
    // The parent comes first, since creating a folder does not create the ones above it.
    if (!plat::DirectoryExists(kWorkFolder)) {
        plat::CreateDirectory("save");
        plat::CreateDirectory(kWorkFolder);
    }
    // Everything is written before anything is deleted, so a failure here has not yet removed a
    // file that is not in the list.
    for (const CSavedDatabase::WorkingFile& file : files)
        if (plat::ReplaceFileContent(WorkPath(file.name).c_str(), file.bytes.data(), file.bytes.size()) != 0)
            return false;
    // What the list does not name belongs to the other career and goes. An empty list thus empties
    // the folder of its plain files.
    for (const std::string& name : ListWorkingFiles()) {
        bool kept = false;
        for (const CSavedDatabase::WorkingFile& file : files)
            kept = kept || file.name == name;
        if (!kept)
            plat::DeleteFile(WorkPath(name).c_str());
    }
    return true;
}

} // namespace

CSavedDatabase::CSavedDatabase() = default;

// Frees whichever career the object holds: the one just read if it was never swapped in, the
// previous one after a swap. Clearing the two lowest market flags (7 becomes 4) has to come before
// the tables go.
CSavedDatabase::~CSavedDatabase()
{
    // These players are leaving whole, with their table: none of them may
    // take an entry of the same id off the career's market lists as he goes.
    for (const auto& bucket : players.buckets)
        for (int i = 0; i < bucket.count; ++i)
            if (CPlayer* p = bucket.items[i].player)
                p->marketFlags = static_cast<uint8_t>(p->marketFlags & ~3u);
    teams.Free();
    // The inner lists go before the outer one, as they cannot be reached once it is emptied.
    for (int i = 0; i < countryTeamLists.count; ++i)
        countryTeamLists.items[i].RemoveAll();
    countryTeamLists.RemoveAll();
}

// Throws CSaveError when a team names an unknown player or a working file cannot be read; what was
// written up to then is not a complete save.
void WriteDatabase(CSaveWriter& w)
{
    // One object serves all sections, so its map of the player table is built at most once.
    Out io(w);

    w.Begin("STAD");
    io.List(gStadiumTable.stadia, 0, [&io](CStadium& s) { StadiumFields(io, s); });
    w.End();

    w.Begin("COAC");
    io.List(gCoachTable.coaches, 0, [&io](CCoach& c) { CoachFields(io, c); });
    w.End();

    w.Begin("PLAY");
    w.U32(gPlayerTable.nextId);
    // The buckets have no count in front of them; the reader relies on the fixed number kBuckets.
    // A slot without a player still writes its id and an absent flag, so it keeps its place.
    for (auto& bucket : gPlayerTable.buckets) {
        io.List(bucket, 0, [&io](CPlayerSlot& slot) {
            io(slot.id);
            io.Owned(slot.player, [&io](CPlayer& p) { PlayerFields(io, p); });
        });
    }
    w.End();

    w.Begin("PSTS");
    const CPlayerStatsStore& store = gPlayerStatsStore;
    w.I32(store.GetCapacity());
    w.U32(store.GetCount());
    for (uint32_t i = 0; i < store.GetCount(); ++i) {
        // The field functions take references they could change, because reading uses them too.
        // Out only looks, so the store stays as it is.
        CPlayerStatsEntry& e = const_cast<CPlayerStatsEntry&>(*store.GetEntry(i));
        // Written apart from the entry's lists because the reader needs the id first, to append
        // the entry that the lists are then read into.
        w.U32(e.playerId);
        EntryLists(io, e);
    }
    w.Bool(store.HasReaders());
    w.Bool(store.IsSummaryFileOpen());
    w.End();

    w.Begin("TEAM");
    // Laid out like a list, but by hand, as the teams are a plain array with a count.
    w.U32(gTeamTable.count);
    for (uint32_t i = 0; i < gTeamTable.count; ++i)
        TeamFields(io, gTeamTable.records[i]);
    w.U32(gTeamTable.dayContinue);
    w.U32(gTeamTable.saturdayCursor);
    io.Ids(gTeamTable.further);
    io.List(gTeamTable.matchDays, 0, [&io](CMatchDayCacheEntry& e) { io(e.competitionId), io(e.matchDay), io(e.date); });
    w.End();

    w.Begin("WORK");
    const std::vector<CSavedDatabase::WorkingFile> files = CollectWorkingFiles();
    w.U32(static_cast<uint32_t>(files.size()));
    for (const CSavedDatabase::WorkingFile& file : files) {
        w.Text(file.name.c_str());
        w.U32(static_cast<uint32_t>(file.bytes.size()));
        w.Bytes(file.bytes.data(), file.bytes.size());
    }
    w.End();

    w.Begin("CTRY");
    io.List(gCountryTable.teamLists, 0, [&io](CLista<uint32_t>& list) { io.Ids(list); });
    // Counted in a pass of its own, as the number must stand before the entries. With sets at
    // codes 3 and 7 only, the file holds 2, then code 3 with its two picks, then code 7 with its
    // own.
    uint32_t sets = 0;
    for (int code = 0; code < gCountryTable.nameSets.count; ++code)
        sets += gCountryTable.nameSets.items[code].set != nullptr;
    w.U32(sets);
    for (int code = 0; code < gCountryTable.nameSets.count; ++code) {
        if (const CNameSet* set = gCountryTable.nameSets.items[code].set) {
            w.U32(static_cast<uint32_t>(code));
            w.I32(set->lastFirstName);
            w.I32(set->lastSurname);
        }
    }
    w.End();
}

namespace {

// A player stands in one squad at most, that of the club his contract names
// or of the club his record names (where a loan or the virtual set-up took
// him): two clubs playing one man would each change him as their own.
// `squadAt`: where each team's squad list starts (its count, then one id a
// player).
void CheckSquads(const CSaveReader& r, const CTeamTable& teams, const std::vector<size_t>& squadAt)
{
    // From a player's id to the first club whose squad was seen to hold him. emplace leaves an
    // existing entry alone, so on a second find it still gives that first club for the message.
    // The same club listing him twice fails too.
    std::unordered_map<uint32_t, uint32_t> squadOf;
    for (uint32_t k = 0; k < teams.count && k < squadAt.size(); ++k) {
        const CTeam& team = teams.records[k];
        for (int i = 0; i < team.squad.count; ++i) {
            const CPlayer* p = team.squad.items[i];
            if (!p)
                continue;
            // Skips the four-byte count, then four bytes a player. For a list starting at offset
            // 1000, the third player (i = 2) has his id at 1012.
            const size_t at = squadAt[k] + 4 + 4 * static_cast<size_t>(i);
            const auto [was, fresh] = squadOf.emplace(p->id, team.id);
            if (!fresh)
                r.FailAt(at, "player " + std::to_string(p->id) + " in the squads of both club " +
                                 std::to_string(was->second) + " and club " + std::to_string(team.id));
            // One match is enough. A player under contract to club 5 whose record names club 9 may
            // stand in the squad of either, but not in that of club 7.
            if (p->contract.teamId != team.id && p->teamId != team.id)
                r.FailAt(at, "player " + std::to_string(p->id) + " of club " + std::to_string(p->teamId) +
                                 ", under contract to club " + std::to_string(p->contract.teamId) +
                                 ", in the squad of club " + std::to_string(team.id));
        }
    }
}

} // namespace

// Builds everything in an object of its own, so a throw at any point frees what was read and
// leaves the running career alone. The checks between the sections cover what a single field
// cannot show, such as order and duplicates.
std::unique_ptr<CSavedDatabase> ReadDatabase(CSaveReader& r)
{
    auto db = std::make_unique<CSavedDatabase>();
    In io(r, *db);

    r.Begin("STAD");
    // Cleared first because StadiumFields does not cover the whole record: the works are left out,
    // and would otherwise hold whatever the memory held.
    io.List(db->stadia.stadia, 272, [&](CStadium& s) {
        std::memset(static_cast<void*>(&s), 0, sizeof s);
        StadiumFields(io, s);
    });
    // Ids must strictly rise, so this one comparison refuses duplicates as well: 4, 9, 9 fails at
    // the third.
    for (int i = 1; i < db->stadia.stadia.count; ++i)
        if (db->stadia.stadia.items[i].id <= db->stadia.stadia.items[i - 1].id)
            r.Fail("stadia out of id order");
    r.End();

    r.Begin("COAC");
    io.List(db->coaches.coaches, 6, [&](CCoach& c) {
        c = CCoach{0, nullptr};
        CoachFields(io, c);
    });
    for (int i = 1; i < db->coaches.coaches.count; ++i)
        if (db->coaches.coaches.items[i].id <= db->coaches.coaches.items[i - 1].id)
            r.Fail("coaches out of id order");
    r.End();

    r.Begin("PLAY");
    db->players.nextId = r.U32();
    for (int b = 0; b < CPlayerTable::kBuckets; ++b) {
        CLista<CPlayerSlot>& bucket = db->players.buckets[b];
        io.List(bucket, 5, [&](CPlayerSlot& slot) {
            // The pointer must be null before Owned, which does not touch it when the slot has no
            // player.
            slot = {kUnusedPlayerSlot, nullptr};
            io(slot.id);
            io.Owned(slot.player, [&io](CPlayer& p) { PlayerFields(io, p); });
        });
        for (int i = 0; i < bucket.count; ++i) {
            const uint32_t id = bucket.items[i].id;
            // A player's bucket is the low byte of his id, and ids rise within it: 3, 259 and 515
            // all belong to bucket 3, in that order. Anything else is refused, a repeated id
            // included.
            if ((id & 255) != static_cast<uint32_t>(b) || (i > 0 && id <= bucket.items[i - 1].id))
                r.Fail("player " + std::to_string(id) + " out of its place in the table");
        }
    }
    // Done when all buckets are in and before the team section, whose references look players up
    // by id.
    db->players.IndexAll();
    r.End();

    r.Begin("PSTS");
    const int32_t capacity = r.I32();
    const uint32_t count = r.Count(20); // an id and four list counts at least
    // The capacity may exceed the count, but only up to the store's normal size or one growth step
    // past the count, so a small file cannot ask for a huge store. The sum is made in 64 bits so
    // that it cannot wrap.
    if (capacity < 0 || static_cast<uint32_t>(capacity) < count ||
        capacity > std::max<int64_t>(kStatsStoreSlots, int64_t{count} + kStatsStoreGrowth))
        r.Fail("a statistics store of " + std::to_string(capacity) + " slots");
    db->stats.Reserve(capacity);
    uint32_t previous = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t id = r.U32();
        // The id that marks an unused entry is refused, then the ids must strictly rise. The first
        // has no predecessor, hence the test on i.
        if (id == kUnusedStatsEntry || (i > 0 && id <= previous))
            r.Fail("player statistics out of id order");
        previous = id;
        EntryLists(io, db->stats.AppendEntry(id));
    }
    db->statsReaders = r.Bool();
    db->summaryFileOpen = r.Bool();
    r.End();

    r.Begin("TEAM");
    // Well below a team's fixed fields each; ids are 16 bits, 65535 none.
    const uint32_t teams = r.Count(200, 0xFFFF);
    // At least one record is allocated, so the pointer leads to a real element even when the count
    // is 0.
    db->teams.records = new CTeam[teams > 0 ? teams : 1];
    db->teams.count = teams;
    for (uint32_t i = 0; i < teams; ++i) {
        TeamFields(io, db->teams.records[i]);
        if (i > 0 && db->teams.records[i].id <= db->teams.records[i - 1].id)
            r.Fail("teams out of id order");
    }
    // Must follow the last team and precede the country lists, which look teams up by id.
    db->teams.RebuildIndex();
    // Waits until all teams are in, since a player held by two clubs shows only when their squads
    // are compared.
    CheckSquads(r, db->teams, io.squadAt);
    db->teams.dayContinue = r.U32();
    db->teams.saturdayCursor = r.U32();
    io.Ids(db->teams.further);
    io.List(db->teams.matchDays, 12, [&io](CMatchDayCacheEntry& e) { io(e.competitionId), io(e.matchDay), io(e.date); });
    r.End();

    r.Begin("WORK");
    const uint32_t files = r.Count(6, kMaxWorkingFiles);
    for (uint32_t i = 0; i < files; ++i) {
        CSavedDatabase::WorkingFile file;
        file.name = r.Text();
        // The name is later joined to the working folder's path and written to, so it is checked
        // before it is kept.
        if (!IsPlainFileName(file.name))
            r.Fail("a working file named \"" + file.name + "\"");
        file.bytes.resize(r.Count(1));
        r.Bytes(file.bytes.data(), file.bytes.size());
        db->workingFiles.push_back(std::move(file));
    }
    r.End();

    r.Begin("CTRY");
    io.List(db->countryTeamLists, 4, [&](CLista<uint32_t>& list) {
        io.Ids(list);
        for (int i = 0; i < list.count; ++i)
            if (!db->teams.FindById(list.items[i]))
                r.Fail("team " + std::to_string(list.items[i]) + " named but not saved");
    });
    if (db->countryTeamLists.count > static_cast<int>(kMaxCountryCodes))
        r.Fail("club lists of more countries than there are");
    // An entry is three 32-bit values, 12 bytes.
    const uint32_t sets = r.Count(12, kMaxCountryCodes);
    for (uint32_t i = 0; i < sets; ++i) {
        CSavedDatabase::NameSetPicks picks;
        picks.country = r.Ranged(0, kMaxCountryCodes - 1, "a country code");
        picks.lastFirstName = r.I32();
        picks.lastSurname = r.I32();
        // -1 is allowed because it is the state SwapInDatabase gives a set for which no picks were
        // saved.
        if (picks.lastFirstName < -1 || picks.lastSurname < -1)
            r.Fail("a name pick out of range");
        db->nameSetPicks.push_back(picks);
    }
    r.End();
    return db;
}

void SwapInDatabase(CSavedDatabase& fresh)
{
    // The files first: the only step that can fail, before anything in memory moves.
    std::vector<CSavedDatabase::WorkingFile> old = CollectWorkingFiles();
    // Remembered before the readers are closed: the values are needed to undo a failed swap, and
    // on success they describe the career that moves into the struct.
    const bool oldReaders = gPlayerStatsStore.HasReaders();
    const bool oldOpen = gPlayerStatsStore.IsSummaryFileOpen();
    // The summary file's reader lets go of the file before it is replaced.
    gPlayerStatsStore.RestoreReaders(false, false);
    // A failure may leave some files replaced, so the old ones are put back and the readers
    // reopened before the throw. The tables have not moved by then, and the running career goes
    // on.
    if (!PutWorkingFiles(fresh.workingFiles)) {
        PutWorkingFiles(old);
        gPlayerStatsStore.RestoreReaders(oldReaders, oldOpen);
        throw CSaveError(std::string("the working files of ") + kWorkFolder + " cannot be written");
    }
    gPlayerStatsStore.RestoreReaders(fresh.statsReaders, fresh.summaryFileOpen);
    fresh.workingFiles = std::move(old);
    fresh.statsReaders = oldReaders;
    fresh.summaryFileOpen = oldOpen;

    // The tables go over together because teams hold pointers into the others; exchanging only
    // some would leave teams pointing into the other career's tables.
    SwapLists(gStadiumTable.stadia, fresh.stadia.stadia);
    SwapLists(gCoachTable.coaches, fresh.coaches.coaches);
    gPlayerTable.Swap(fresh.players);
    gPlayerStatsStore.SwapEntries(fresh.stats);
    gTeamTable.Swap(fresh.teams);
    SwapLists(gCountryTable.teamLists, fresh.countryTeamLists);

    std::vector<CSavedDatabase::NameSetPicks> oldPicks;
    // Resets each set after noting its picks, so that one the fresh career has no entry for does
    // not keep the previous career's.
    for (int code = 0; code < gCountryTable.nameSets.count; ++code) {
        if (CNameSet* set = gCountryTable.nameSets.items[code].set) {
            oldPicks.push_back({static_cast<uint32_t>(code), set->lastFirstName, set->lastSurname});
            set->lastFirstName = set->lastSurname = -1;
        }
    }
    for (const CSavedDatabase::NameSetPicks& picks : fresh.nameSetPicks) {
        // The picks are assigned after the call that fetches the set, so the saved values are the
        // ones that stand.
        CNameSet* set = gCountryTable.RandomName(picks.country);
        set->lastFirstName = picks.lastFirstName;
        set->lastSurname = picks.lastSurname;
    }
    fresh.nameSetPicks = std::move(oldPicks);
}

void WriteTeamRecord(CSaveWriter& w, CTeam& team)
{
    // Writing one team this way costs one id lookup for each player named, where Out would first
    // map the whole player table.
    RecordOut io(w);
    TeamFields(io, team);
}

void ReadTeamRecord(CSaveReader& r, CTeam& into, const CSavedDatabase* tables)
{
    // Without tables the references are resolved against the running career. The last argument
    // makes the read lenient, so unknown players arrive as null.
    In io(r, tables ? tables->players : gPlayerTable, tables ? tables->stadia : gStadiumTable,
          tables ? tables->coaches : gCoachTable, true);
    TeamFields(io, into);
    // A player the day has not made (or has taken) is no member.
    for (CLista<CPlayer*>* list : {&into.squad, &into.youthTeam}) {
        // Closes the gaps in place and keeps the order: A, null, B becomes A, B with a size of 2.
        // The write position never passes the read position, so no entry is lost. The set-piece
        // takers are not closed up, as there the place itself has a meaning.
        int kept = 0;
        for (int i = 0; i < list->count; ++i)
            if (list->items[i])
                list->items[kept++] = list->items[i];
        list->SetSize(kept);
    }
}

void WritePlayerRecord(CSaveWriter& w, CPlayer& player)
{
    RecordOut io(w);
    PlayerFields(io, player);
}

size_t ReadPlayerRecord(CSaveReader& r, CPlayer& into)
{
    // The fields read make these afresh.
    delete into.pendingOffer;
    // Nulled as well as deleted, because Owned leaves the pointer alone when the record has no
    // such part; it would otherwise point at freed memory.
    into.pendingOffer = nullptr;
    delete into.callUp;
    into.callUp = nullptr;
    // Leniency matters here only for the amounts, which must be finite, as a player's fields name
    // no other player.
    In io(r, gPlayerTable, gStadiumTable, gCoachTable, true);
    PlayerFields(io, into);
    // The offset of the line-up slot within the record's stream, for a caller that judges the slot
    // later.
    return io.slotAt;
}
