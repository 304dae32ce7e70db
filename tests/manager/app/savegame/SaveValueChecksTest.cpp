// A saved game damaged where its checksum was made to agree again loads only
// when its values make sense against what they describe: the turns against
// those the day gives, the tactic against the team's tactics, a line-up slot
// against the squad, fees and wages as numbers; and a file cut short of the
// TURN section its header announces is refused, not read as the day's start.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "manager/app/savegame/SaveStream.h"
#include "manager/app/savegame/SavedGame.h"
#include "manager/app/savegame/TurnBusiness.h"
#include "manager/app/savegame/TurnLog.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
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

// The file as an earlier format wrote it: version 3 has no flag at the
// header's end.
CheckedBytes AsVersion3(CheckedBytes b)
{
    const size_t flag = HeaderEnd(b) - 1;
    b.erase(b.begin() + static_cast<long>(flag));
    CheckedPut(b, 8, 3);
    CheckedPut(b, 12, CheckedU32(b, 12) - 1);
    return Sealed(b);
}

class SaveValueChecks : public SeasonRun {};

TEST_F(SaveValueChecks, ValuesThatMakeNoSenseAreRefusedNamingTheSectionAndTheByte)
{
    career.keepDayStartSave = true;
    CheckedBytes file;
    screens.onTurn = [&](CTeam* team, uint32_t, uint32_t) {
        if (!file.empty() || !team)
            return;
        team->winBonus = 10000000;
        file = SaveCareerToBytes(career);
    };
    StartCareer(62, kCheckedClub);
    for (int day = 0; day < 60 && file.empty(); ++day)
        RunDay();
    screens.onTurn = nullptr;
    ASSERT_FALSE(file.empty());
    ASSERT_EQ(file[HeaderEnd(file) - 1], 1) << "the header announces the TURN section";
    const std::string before = StateDump();
    const CTurnLog& kept = turnlog::Today();
    ASSERT_EQ(kept.turns, 1u);
    ASSERT_EQ(kept.actions.size(), 1u);
    const CTurnAction settings = kept.actions[0];
    ASSERT_EQ(settings.kind, kTurnTeam);
    CTeam& own = *gTeamTable.FindById(kCheckedClub);
    // Another club's player, by value: a load replaces the tables.
    const uint32_t otherId = gTeamTable.FindById(kCheckedClub + 1)->squad.items[0]->id;
    const uint16_t otherClub = kCheckedClub + 1;

    // The settings' arguments: club, current tactic, the tactics' count; the
    // squad's entries (id, slot, second slot, number) in the team's order.
    const size_t turnAt = TurnAt(file);
    const size_t argsAt = turnAt + 8 + 12 + 13;
    const uint32_t tactics = CheckedU32(settings.args, 8);
    ASSERT_EQ(tactics, 4u);
    size_t squadAt = 0;
    for (size_t at = 12; at + 7 * static_cast<size_t>(own.squad.count) <= settings.args.size() && !squadAt; ++at) {
        bool all = true;
        for (int i = 0; i < own.squad.count && all; ++i)
            all = CheckedU32(settings.args, at + 7 * static_cast<size_t>(i)) == own.squad.items[i]->id;
        squadAt = all ? at : 0;
    }
    ASSERT_NE(squadAt, 0u);
    ASSERT_EQ(CheckedU32(settings.args, squadAt - 4), static_cast<uint32_t>(own.squad.count));
    const int squadSize = own.squad.count;
    const std::string squad = std::to_string(squadSize);
    const auto withSettings = [&](size_t at, const CheckedBytes& value) {
        CTurnAction a = settings;
        std::memcpy(a.args.data() + at, value.data(), value.size());
        return TurnOf(1, {a});
    };
    const auto tactic = [&](uint32_t slot) {
        CheckedBytes v;
        CheckedAppend(v, slot);
        return withSettings(4, v);
    };
    // The first player's slot. The day's start gave the squad its places
    // alone: none left without a slot by a friendly.
    const size_t slotAt = squadAt + 4;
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
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::string count = " (section TURN, byte " + std::to_string(turnAt + 8) + ")";
    const std::string tacticByte = " (section TURN, byte " + std::to_string(argsAt + 4) + ")";
    const std::string slotByte = " (section TURN, byte " + std::to_string(argsAt + slotAt) + ")";
    // The offer's terms start after club, player, flags and thread, and the terms' club.
    const std::string feeByte = " (section TURN, byte " + std::to_string(argsAt + 12) + ")";
    const std::string wageByte = " (section TURN, byte " + std::to_string(argsAt + 16) + ")";

    struct Case {
        const char* what;
        CheckedBytes bytes;
        std::string named;
    };
    const Case cases[] = {
        {"2 turns on a day of one", WithSection(file, TurnOf(2, {settings})), "a count of 2 turns where the day gives 1" + count},
        {"3 turns", WithSection(file, TurnOf(3, {settings})), "a count of 3 turns where the day gives 1" + count},
        {"255 turns", WithSection(file, TurnOf(255, {settings})), "a count of 255 turns where the day gives 1" + count},
        {"256 turns", WithSection(file, TurnOf(256, {settings})), "a count of 256 turns where the day gives 1" + count},
        {"the tactic past the four", WithSection(file, tactic(4)), "a tactic slot of 4 where the team has 4" + tacticByte},
        {"the tactic 10", WithSection(file, tactic(10)), "a tactic slot of 10 where the team has 4" + tacticByte},
        {"the tactic 63", WithSection(file, tactic(63)), "a tactic slot of 63 where the team has 4" + tacticByte},
        {"a line-up slot of none", WithSection(file, withSettings(slotAt, {255})),
         "a line-up slot of 255 in a squad of " + squad + slotByte},
        {"a line-up slot 0", WithSection(file, withSettings(slotAt, {0})),
         "a line-up slot of 0 in a squad of " + squad + slotByte},
        {"a line-up slot past the squad",
         WithSection(file, withSettings(slotAt, {static_cast<uint8_t>(squadSize + 1)})),
         "a line-up slot of " + std::to_string(squadSize + 1) + " in a squad of " + squad + slotByte},
        {"a fee that is no number", WithSection(file, termsWith(0, nan)),
         "a fee, wage or bonus that is no finite number" + feeByte},
        {"an endless wage", WithSection(file, termsWith(1, inf)),
         "a fee, wage or bonus that is no finite number" + wageByte},
        {"a loan of no number", WithSection(file, loanOf(nan)),
         "a loan's amount that is no finite number (section TURN, byte " + std::to_string(argsAt + 9) + ")"},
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

    // What makes sense loads: the file as saved, its settings with the
    // fourth tactic and the last squad slot, a bid of finite terms; and the
    // earlier format, with its TURN section and without it.
    std::string error;
    EXPECT_TRUE(LoadCareerFromBytes(career, file.data(), file.size(), error)) << error;
    for (const CheckedBytes& fits :
         {WithSection(file, tactic(3)),
          WithSection(file, withSettings(slotAt, {static_cast<uint8_t>(squadSize)})),
          WithSection(file, termsWith(1, 25000.0f)), AsVersion3(file), AsVersion3(WithSection(file, {}))}) {
        EXPECT_TRUE(LoadCareerFromBytes(career, fits.data(), fits.size(), error)) << error;
    }
}

} // namespace
