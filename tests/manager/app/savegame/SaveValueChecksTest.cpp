// A saved game damaged where its checksum was made to agree again loads only
// when its values make sense against what they describe: the turns against
// those the day gives, the tactic against the team's tactics, a line-up slot
// against the squad, fees and wages as numbers; and a file cut short of the
// TURN section its header announces is refused, not read as the day's start.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "manager/app/savegame/DatabaseSave.h"
#include "manager/app/savegame/SaveStream.h"
#include "manager/app/savegame/SavedGame.h"
#include "manager/app/savegame/TacticFields.h"
#include "manager/app/savegame/TurnBusiness.h"
#include "manager/app/savegame/TurnLog.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "support/RecordFields.h"
#include "support/SaveBytes.h"
#include "support/SeasonRun.h"
#include <zlib.h>

namespace {

using CheckedBytes = std::vector<uint8_t>;

constexpr uint32_t kCheckedClub = 301;

uint32_t CheckedU32(const CheckedBytes& b, size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}

void CheckedPut(CheckedBytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

void CheckedAppend(CheckedBytes& b, uint32_t v)
{
    b.resize(b.size() + 4);
    CheckedPut(b, b.size() - 4, v);
}

// The checksum made to agree with the bytes.
CheckedBytes Sealed(CheckedBytes b)
{
    b.resize(b.size() - 4);
    CheckedAppend(b, static_cast<uint32_t>(crc32(0L, b.data(), static_cast<uInt>(b.size()))));
    return b;
}

size_t HeaderEnd(const CheckedBytes& b) { return 16 + CheckedU32(b, 12); }

// Where the TURN section that ends the body starts (the checksum's place
// when there is none).
size_t TurnAt(const CheckedBytes& b)
{
    for (size_t at = HeaderEnd(b); at + 8 <= b.size() - 4; at += 8 + CheckedU32(b, at + 4))
        if (std::memcmp(&b[at], "TURN", 4) == 0)
            return at;
    return b.size() - 4;
}

// The file with its TURN section replaced (none for an empty one) and the
// header's flag left as it was, sealed again.
CheckedBytes WithSection(const CheckedBytes& file, const CheckedBytes& section)
{
    CheckedBytes b(file.begin(), file.begin() + static_cast<long>(TurnAt(file)));
    b.insert(b.end(), section.begin(), section.end());
    b.resize(b.size() + 4);
    return Sealed(b);
}

CheckedBytes TurnOf(uint32_t turns, const std::vector<CTurnAction>& actions)
{
    CTurnLog log;
    log.turns = turns;
    log.actions = actions;
    CSaveWriter out;
    WriteTurnLog(out, log);
    return out.Data();
}

CTurnAction CallOf(uint8_t kind, const CheckedBytes& args)
{
    CTurnAction a;
    a.turn = 1;
    a.kind = kind;
    a.args = args;
    return a;
}

CheckedBytes FloatBytes(float v)
{
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    CheckedBytes b;
    CheckedAppend(b, bits);
    return b;
}

// The file as an earlier format wrote it.
CheckedBytes AsVersion3(const CheckedBytes& b) { return save_bytes::AsFormat(b, 3); }

// The parts of a club's state in the turn list (its arguments): where the
// team's record starts and each player's, by id.
struct StateParts {
    size_t team = 0;
    std::map<uint32_t, size_t> players;
};

StateParts PartsOf(const CheckedBytes& args)
{
    StateParts parts;
    size_t at = 4; // the club
    const uint8_t mask = args.at(at++);
    for (uint8_t part : {1, 2, 4}) {
        if (!(mask & part))
            continue;
        if (part == 2)
            parts.team = at + 4;
        at += 4 + CheckedU32(args, at);
    }
    if (mask & 8) {
        const uint32_t n = CheckedU32(args, at);
        at += 4;
        for (uint32_t i = 0; i < n; ++i) {
            parts.players[CheckedU32(args, at)] = at + 8;
            at += 8 + CheckedU32(args, at + 4);
        }
    }
    return parts;
}

// The writing direction over a tactic's fields, as the earlier format's
// settings hold them.
struct CheckedTacticOut {
    CSaveWriter& w;
    void operator()(uint8_t& v) { w.U8(v); }
    void operator()(int16_t& v) { w.U16(static_cast<uint16_t>(v)); }
    template <class T, size_t N>
    void operator()(T (&a)[N])
    {
        for (T& v : a)
            (*this)(v);
    }
    template <size_t N>
    void Chars(char (&a)[N]) { w.Bytes(a, N); }
};

// The team's settings as files of version 3 keep them (kind 1), with the
// current tactic and the first squad player's line-up slot given; and where
// that slot stands in them.
std::pair<CheckedBytes, size_t> SettingsOf(CTeam& team, uint32_t tactic, uint8_t firstSlot)
{
    CSaveWriter w;
    w.U32(team.id);
    w.U32(tactic);
    w.U32(static_cast<uint32_t>(team.tactics.count));
    CheckedTacticOut io{w};
    for (int i = 0; i < team.tactics.count; ++i)
        TacticFields(io, team.tactics.items[i]);
    w.U32(team.defensiveMarkingLine);
    w.U32(team.midfieldMarkingLine);
    for (const auto& row : team.setPieceTakers)
        for (const CPlayer* p : row)
            w.U32(p ? p->id : 0xFFFFFFFFu);
    w.Bytes(team.lineupOrder, sizeof team.lineupOrder);
    w.Bytes(team.markingPairs, sizeof team.markingPairs);
    w.U8(team.passingStyle);
    w.U32(team.winBonus);
    w.U32(static_cast<uint32_t>(team.squad.count));
    size_t slotAt = 0;
    for (int i = 0; i < team.squad.count; ++i) {
        const CPlayer& p = *team.squad.items[i];
        w.U32(p.id);
        if (i == 0)
            slotAt = w.Data().size();
        w.U8(i == 0 ? firstSlot : p.lineupSlot);
        w.U8(p.secondSlot);
        w.U8(p.shirtNumber);
    }
    w.U8(0);
    w.Bool(false);
    return {w.Data(), slotAt};
}

class SaveValueChecks : public SeasonRun {};

TEST_F(SaveValueChecks, ValuesThatMakeNoSenseAreRefusedNamingTheSectionAndTheByte)
{
    career.keepDayStartSave = true;
    CheckedBytes file;
    // Where the current tactic and the cash stand in the team's record, and
    // the first player's line-up slot and wage in his; the squad's size. As
    // the save found them: the day goes on after it.
    size_t tacticField = 0, levelField = 0, cashField = 0, slotField = 0, wageField = 0;
    uint32_t firstId = 0;
    int squadSize = 0;
    // What a turn's screens change of the club's own: the win bonus and two
    // players' line-up places swapped.
    screens.onTurn = [&](CTeam* team, uint32_t, uint32_t) {
        if (!file.empty() || !team)
            return;
        team->winBonus = 10000000;
        CPlayer& first = *team->squad.items[0];
        std::swap(first.lineupSlot, team->squad.items[1]->lineupSlot);
        file = SaveCareerToBytes(career);
        const auto teamRecord = [&] { return recordfields::TeamRecord(*team); };
        const auto playerRecord = [&] { return recordfields::PlayerRecord(first); };
        tacticField = recordfields::FieldAt(team->currentTactic, teamRecord);
        levelField = recordfields::FieldAt(team->clubLevel, teamRecord);
        cashField = recordfields::FieldAt(team->cash, teamRecord);
        slotField = recordfields::FieldAt(first.lineupSlot, playerRecord);
        wageField = recordfields::FieldAt(first.contract.yearlyWage, playerRecord);
        firstId = first.id;
        squadSize = team->squad.count;
    };
    StartCareer(62, kCheckedClub);
    for (int day = 0; day < 60 && file.empty(); ++day)
        RunDay();
    screens.onTurn = nullptr;
    ASSERT_FALSE(file.empty());
    ASSERT_EQ(file[HeaderEnd(file) - 1], 1) << "the header announces the TURN section";
    const CTurnLog& kept = turnlog::Today();
    ASSERT_EQ(kept.turns, 1u);
    ASSERT_EQ(kept.actions.size(), 1u);
    const CTurnAction state = kept.actions[0];
    ASSERT_EQ(state.kind, kTurnClubState);
    CTeam& own = *gTeamTable.FindById(kCheckedClub);
    // Another club's player, by value: a load replaces the tables.
    const uint32_t otherId = gTeamTable.FindById(kCheckedClub + 1)->squad.items[0]->id;
    const uint16_t otherClub = kCheckedClub + 1;

    // The state's parts: the team's record and the two players'.
    const StateParts parts = PartsOf(state.args);
    ASSERT_NE(parts.team, 0u);
    ASSERT_EQ(parts.players.count(firstId), 1u);
    const size_t tacticAt = parts.team + tacticField;
    const size_t levelAt = parts.team + levelField;
    const size_t cashAt = parts.team + cashField;
    const size_t slotAt = parts.players.at(firstId) + slotField;
    const size_t wageAt = parts.players.at(firstId) + wageField;
    ASSERT_EQ(CheckedU32(state.args, tacticAt), own.currentTactic);
    ASSERT_EQ(own.tactics.count, 4);
    const std::string before = StateDump();
    const std::string squad = std::to_string(squadSize);
    const auto withState = [&](size_t at, const CheckedBytes& value) {
        CTurnAction a = state;
        std::memcpy(a.args.data() + at, value.data(), value.size());
        return TurnOf(1, {a});
    };
    const auto tactic = [&](uint32_t slot) {
        CheckedBytes v;
        CheckedAppend(v, slot);
        return withState(tacticAt, v);
    };
    // The earlier format: its settings in a file of version 3.
    const auto settings = [&](uint32_t current, uint8_t firstSlot) {
        CTurnAction a = state;
        a.kind = kTurnTeam;
        a.args = SettingsOf(own, current, firstSlot).first;
        return AsVersion3(WithSection(file, TurnOf(1, {a})));
    };
    const size_t settingsSlotAt = SettingsOf(own, 0, 1).second;
    // A bid for another club's player: flags (terms), thread, then the terms:
    // club, fee, wage, five bonuses, five bytes.
    const auto termsWith = [&](size_t field, float v) {
        CheckedBytes args;
        CheckedAppend(args, kCheckedClub);
        CheckedAppend(args, otherId);
        args.push_back(1);
        args.push_back(1);
        args.push_back(static_cast<uint8_t>(otherClub));
        args.push_back(static_cast<uint8_t>(otherClub >> 8));
        for (size_t i = 0; i < 7; ++i) {
            const CheckedBytes f = FloatBytes(i == field ? v : 1000.0f);
            args.insert(args.end(), f.begin(), f.end());
        }
        args.insert(args.end(), {2, 0, 0, 0, 0});
        return TurnOf(1, {CallOf(kTurnOffer, args)});
    };
    const auto loanOf = [&](float amount) {
        CheckedBytes args;
        CheckedAppend(args, kCheckedClub);
        CheckedAppend(args, 0);
        args.push_back(0);
        const CheckedBytes f = FloatBytes(amount);
        args.insert(args.end(), f.begin(), f.end());
        CheckedAppend(args, 10);
        return TurnOf(1, {CallOf(kTurnBankLoan, args)});
    };
    // The section's own fields (turns, the generator, the count), then the
    // one call's (turn, kind, the generator, the length).
    const size_t turnAt = TurnAt(file);
    const size_t argsAt = turnAt + 8 + 12 + 13;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::string count = " (section TURN, byte " + std::to_string(turnAt + 8) + ")";
    const auto byte = [&](size_t at) { return " (section TURN, byte " + std::to_string(argsAt + at) + ")"; };
    const std::string tacticByte = byte(tacticAt);
    const std::string slotByte = byte(slotAt);
    // A file of version 3 lacks the header's flag and the competitions' classes: its bytes stand before.
    const size_t older = file.size() - AsVersion3(file).size();
    const auto oldByte = [&](size_t at) { return " (section TURN, byte " + std::to_string(argsAt + at - older) + ")"; };
    // The offer's terms start after club, player, flags and thread, and the terms' club.
    const std::string feeByte = " (section TURN, byte " + std::to_string(argsAt + 12) + ")";
    const std::string wageByte = " (section TURN, byte " + std::to_string(argsAt + 16) + ")";

    struct Case {
        const char* what;
        CheckedBytes bytes;
        std::string named;
    };
    const Case cases[] = {
        {"2 turns on a day of one", WithSection(file, TurnOf(2, {state})), "a count of 2 turns where the day gives 1" + count},
        {"3 turns", WithSection(file, TurnOf(3, {state})), "a count of 3 turns where the day gives 1" + count},
        {"255 turns", WithSection(file, TurnOf(255, {state})), "a count of 255 turns where the day gives 1" + count},
        {"256 turns", WithSection(file, TurnOf(256, {state})), "a count of 256 turns where the day gives 1" + count},
        {"the tactic past the four", WithSection(file, tactic(4)), "a tactic slot of 4 where the team has 4" + tacticByte},
        {"the tactic 10", WithSection(file, tactic(10)), "a tactic slot of 10 where the team has 4" + tacticByte},
        {"the tactic 63", WithSection(file, tactic(63)), "a tactic slot of 63 where the team has 4" + tacticByte},
        {"a line-up slot of none", WithSection(file, withState(slotAt, {255})),
         "a line-up slot of 255 in a squad of " + squad + slotByte},
        {"a line-up slot 0", WithSection(file, withState(slotAt, {0})),
         "a line-up slot of 0 in a squad of " + squad + slotByte},
        {"a line-up slot past the squad",
         WithSection(file, withState(slotAt, {static_cast<uint8_t>(squadSize + 1)})),
         "a line-up slot of " + std::to_string(squadSize + 1) + " in a squad of " + squad + slotByte},
        {"a fee that is no number", WithSection(file, termsWith(0, nan)),
         "a fee, wage or bonus that is no finite number" + feeByte},
        {"an endless wage", WithSection(file, termsWith(1, inf)),
         "a fee, wage or bonus that is no finite number" + wageByte},
        {"a loan of no number", WithSection(file, loanOf(nan)),
         "a loan's amount that is no finite number (section TURN, byte " + std::to_string(argsAt + 9) + ")"},
        {"a player's wage that is no number", WithSection(file, withState(wageAt, FloatBytes(nan))),
         "a fee, wage or sum of money that is no finite number" + byte(wageAt)},
        {"endless cash",
         WithSection(file, withState(cashAt, [] {
                         const double endless = std::numeric_limits<double>::infinity();
                         CheckedBytes b(8);
                         std::memcpy(b.data(), &endless, 8);
                         return b;
                     }())),
         "a fee, wage or sum of money that is no finite number" + byte(cashAt)},
        {"a club level of 2^31", WithSection(file, withState(levelAt, {0, 0, 0, 0x80})),
         "a club level of 2147483648" + byte(levelAt)},
        {"a club level past the lowest", WithSection(file, withState(levelAt, {13, 0, 0, 0})),
         "a club level of 13" + byte(levelAt)},
        {"the earlier format's tactic past the four", settings(4, 1),
         "a tactic slot of 4 where the team has 4" + oldByte(4)},
        {"the earlier format's line-up slot 0", settings(own.currentTactic, 0),
         "a line-up slot of 0 in a squad of " + squad + oldByte(settingsSlotAt)},
        {"the TURN section cut off", WithSection(file, {}),
         "no section TURN where the header says one follows (body, byte " + std::to_string(turnAt) + ")"},
        {"a TURN section the header does not announce",
         [&] {
             CheckedBytes b = file;
             b[HeaderEnd(b) - 1] = 0;
             return Sealed(b);
         }(),
         "unknown section TURN after the last (body, byte " + std::to_string(turnAt) + ")"},
        {"a header flag neither 0 nor 1",
         [&] {
             CheckedBytes b = file;
             b[HeaderEnd(b) - 1] = 2;
             return Sealed(b);
         }(),
         "a switch that is neither 0 nor 1 (header"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(LoadCareerFromBytes(career, c.bytes.data(), c.bytes.size(), error));
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
        EXPECT_EQ(StateDump(), before);
    }

    // What makes sense loads: the file as saved, its state with the fourth
    // tactic and the last squad slot, a bid of finite terms; and the earlier
    // format, with its TURN section and without it, and with its settings.
    // (Made before the first load, which replaces the club they read.)
    const std::vector<CheckedBytes> fitting = {
        file,
        WithSection(file, tactic(3)),
        WithSection(file, withState(levelAt, {12, 0, 0, 0})),
        WithSection(file, withState(slotAt, {static_cast<uint8_t>(squadSize)})),
        WithSection(file, termsWith(1, 25000.0f)),
        AsVersion3(file),
        AsVersion3(WithSection(file, {})),
        settings(3, static_cast<uint8_t>(squadSize)),
    };
    for (const CheckedBytes& fits : fitting) {
        std::string error;
        EXPECT_TRUE(LoadCareerFromBytes(career, fits.data(), fits.size(), error)) << error;
    }
}

} // namespace
