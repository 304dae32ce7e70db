/*
 * Plays a football career without a screen and checks that saves taken from it load back to the
 * same career, and that bad bytes or failed writes leave both the running career and the file on
 * disk as they were. The first fixture compares traces: a run played straight through against one
 * continued from its saved bytes, line by line and then by state dump. The second starts from one
 * good save 50 days in, then damages copies of it, makes system calls fail, kills a writing
 * process or spoils live state, and compares with the good bytes and the earlier dump. Date,
 * generator, options and tables are global, so careers are played one after another with the
 * tables reloaded between them, and changed globals and hooks are put back.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <chrono>
#include <ctime>
#include <new>
#include <sys/stat.h>
#include <thread>

#include "manager/app/menus/SaveSlotDialog.h"
#include "manager/app/savegame/CareerSave.h"
#include "manager/app/savegame/SaveFileSeam.h"
#include "manager/app/savegame/SaveStream.h"
#include "manager/app/savegame/SavedGame.h"
#include "manager/club/HumanManager.h"
#include "manager/club/MarketList.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/SeasonDate.h"
#include "manager/competitions/engine/TestCompetition.h"
#include "manager/database/GameConfig.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"
#include "pxlkit/core/PxlException.h"
#include "support/SaveBytes.h"
#include "support/SectionBytes.h"
#include "support/SeasonRun.h"
#include "support/TempDir.h"
#include "tools/world/Load.h"
#include <zlib.h>

namespace {

using Bytes = std::vector<uint8_t>;

// What a run shows day by day: the date and the generator before each day,
// and every message filed; the state dump at its end.
struct Trace {
    // Day lines start with a digit and message lines with a space, and the tests rely on that to
    // tell them apart. A text or date format that broke this would upset the day counting below.
    std::vector<std::string> days;
    std::string state;
    size_t savedAt = 0; // lines before the save
};

// The first ten characters are the date alone, as in "01/07/1999", followed by the generator's
// state at the moment of the call. A single extra random draw therefore shows up in the next day's
// line, even when nothing visible has changed yet.
std::string DayLine(const CGameDate& d)
{
    char line[64];
    std::snprintf(line, sizeof line, "%02u/%02u/%04d %08x", d.day, d.month, d.year, plat::GetRandState());
    return line;
}

// The buffer only has to hold the numbers. The two texts are appended to the string afterwards, so
// their length cannot cut a line short and hide a difference.
std::string MessageLine(const FiledMessage& m)
{
    char line[160];
    std::snprintf(line, sizeof line, "  message %u %u %u/%u %u %u %u ", m.teamId, m.inbox, m.id, m.variant, m.param1,
                  m.param2, m.param3);
    return line + m.text1 + "|" + m.text2;
}

class SavedGame : public SeasonRun {
protected:
    // Plays days, noting each; a save into `saved` before day `saveAt`.
    void Play(world::CHeadlessCareer& run, int days, Trace& trace, int saveAt = -1, Bytes* saved = nullptr)
    {
        // The callback holds a reference to the caller's trace, which is why it is cleared again
        // before Play returns.
        run.onMessage = [&trace](const FiledMessage& m) { trace.days.push_back(MessageLine(m)); };
        for (int i = 0; i < days; ++i) {
            // The save comes before the day's line is noted, so savedAt is the index of the first
            // line that a loaded career has to repeat.
            if (i == saveAt) {
                *saved = SaveCareerToBytes(run.career);
                trace.savedAt = trace.days.size();
            }
            trace.days.push_back(DayLine(gCurrentDate));
            run.RunDay();
        }
        // The loop stops at days - 1, so a save wanted after the last day is taken here. The
        // default saveAt of -1 matches neither place, and `saved` may then be null.
        if (days == saveAt) {
            *saved = SaveCareerToBytes(run.career);
            trace.savedAt = trace.days.size();
        }
        trace.state = run.StateDump();
        run.onMessage = nullptr;
    }
};

// One comparison of a straight run with a split one. With saveDay 150 and endDay 158, the straight
// run plays 158 days and the loaded one only the last 8.
struct SplitCase {
    const char* what;
    uint32_t seed;
    uint32_t club;
    int saveDay; // days played before the save
    int endDay;
};

// Save days spread over a season of the sample world (it starts 1/7/1999,
// the first matches follow in August, the season ends in the next summer).
const SplitCase kSplits[] = {
    {"before the first day", 11, 301, 0, 12},
    {"pre-season friendlies", 12, 201, 30, 40},
    {"a European draw day", 13, 301, 46, 56},
    {"mid-season", 14, 101, 150, 158},
    {"a Saturday in the winter", 15, 301, 186, 193},
    {"the last week", 16, 301, 330, 337},
    {"the season change", 17, 301, 363, 370},
    {"the second season", 18, 201, 420, 427},
};

// Each case plays the whole span once, saving on the way, then loads the bytes into a new career
// and plays the remaining days. Comparing every line and not just the end state shows the first
// day on which the two part.
TEST_F(SavedGame, ALoadedCareerGoesOnDayByDayAsTheOneThatWasNotStopped)
{
    for (const SplitCase& c : kSplits) {
        SCOPED_TRACE(c.what);
        Trace straight;
        Bytes saved;
        {
            // The block ends the first career and destroys it before the tables are loaded again
            // for the second.
            world::CHeadlessCareer run;
            ASSERT_TRUE(run.Start(c.seed, c.club));
            Play(run, c.endDay, straight, c.saveDay, &saved);
            run.career.EndCareer();
        }
        // The straight run has played on past the save by now, so the tables are loaded afresh.
        // Otherwise its later changes could hide something that the save does not carry.
        world::LoadTables();
        ASSERT_FALSE(saved.empty());
        Trace split;
        {
            world::CHeadlessCareer run;
            // Start, which is given the club, is not called on this path, so the screens are told
            // the human's team by hand.
            run.screens.humanTeam = c.club;
            std::string error;
            ASSERT_TRUE(LoadCareerFromBytes(run.career, saved.data(), saved.size(), error)) << error;
            Play(run, c.endDay - c.saveDay, split);
            run.career.EndCareer();
        }
        world::LoadTables();
        // Everything before savedAt belongs to days that the loaded career never plays, so only
        // the tail is compared.
        const std::vector<std::string> after(straight.days.begin() + static_cast<long>(straight.savedAt),
                                             straight.days.end());
        // The first line that differs names the day and what went apart.
        for (size_t i = 0; i < after.size() && i < split.days.size(); ++i)
            ASSERT_EQ(after[i], split.days[i]) << "line " << i;
        // The loop above stops at the shorter trace, so a run that files messages too many or too
        // few at the end is caught only here.
        EXPECT_EQ(after.size(), split.days.size());
        EXPECT_EQ(straight.state, split.state);
    }
}

// A save asked for in the middle of a turn holds the day's start, not the half-played day. The
// loaded career must therefore play that day again from its first line, with the same turn coming
// up first.
TEST_F(SavedGame, AGameSavedInATurnOpensAtTheStartOfThatDayAndTheSameTurnComesAgain)
{
    Trace straight;
    Bytes saved;
    CGameDate turnDay;
    size_t dayLine = 0;
    {
        world::CHeadlessCareer run;
        // Set before the career starts, so that bytes from the start of the day are at hand when
        // the turn asks for a save.
        run.career.keepDayStartSave = true;
        // The third turn saves, as SAVE GAME on the manager menu would.
        run.screens.onTurn = [&](CTeam*, uint32_t, uint32_t) {
            // Turns are counted over the whole run, so the save is taken once, on whichever day
            // the third turn falls.
            if (run.screens.turns == 3) {
                saved = SaveCareerToBytes(run.career);
                turnDay = gCurrentDate;
                // The day's own line, before the messages filed that day.
                dayLine = straight.days.size() - 1;
                // Messages may already have been filed that day, so the search steps back over the
                // lines with a leading space. For a day line followed by two messages it starts at
                // the second message and goes back two.
                while (dayLine > 0 && straight.days[dayLine][0] == ' ')
                    --dayLine;
            }
        };
        ASSERT_TRUE(run.Start(41, 301));
        Play(run, 80, straight);
        run.career.EndCareer();
    }
    world::LoadTables();
    ASSERT_FALSE(saved.empty());
    const std::vector<std::string> after(straight.days.begin() + static_cast<long>(dayLine), straight.days.end());
    // Only the date is compared, because DayLine adds the generator's state as it is now, long
    // after that day was played.
    ASSERT_EQ(after.front().substr(0, 10), DayLine(turnDay).substr(0, 10));
    Trace loaded;
    int firstTurn = 0;
    {
        world::CHeadlessCareer run;
        run.screens.humanTeam = 301;
        run.screens.onTurn = [&](CTeam*, uint32_t, uint32_t) {
            // Keeps the turn count seen at the first callback. It stays 0 if no turn comes at all,
            // which the check for 1 after the run also catches.
            if (!firstTurn)
                firstTurn = run.screens.turns;
            // Fails only if the first turn after loading falls on another day than the one saved;
            // later turns may fall on any date.
            EXPECT_FALSE(run.screens.turns == 1 && !(gCurrentDate == turnDay));
        };
        std::string error;
        ASSERT_TRUE(LoadCareerFromBytes(run.career, saved.data(), saved.size(), error)) << error;
        EXPECT_EQ(gCurrentDate, turnDay);
        // Lines without a leading space are day lines, so their number is the days from the saved
        // one to the end of the straight run. Both runs then finish on the same date and their
        // dumps can be compared.
        Play(run, static_cast<int>(std::count_if(after.begin(), after.end(),
                                                 [](const std::string& l) { return l[0] != ' '; })),
             loaded);
        run.career.EndCareer();
    }
    EXPECT_EQ(firstTurn, 1);
    for (size_t i = 0; i < after.size() && i < loaded.days.size(); ++i)
        ASSERT_EQ(after[i], loaded.days[i]) << "line " << i;
    EXPECT_EQ(after.size(), loaded.days.size());
    EXPECT_EQ(straight.state, loaded.state);
}

// Two careers with the same seed and club differ only in that the second saves from its day
// callback. A save that drew a random number or changed a table would make the traces differ.
TEST_F(SavedGame, SavingChangesNothingInTheRunningCareer)
{
    Trace plain, saving;
    {
        world::CHeadlessCareer run;
        ASSERT_TRUE(run.Start(21, 301));
        Play(run, 60, plain);
        run.career.EndCareer();
    }
    world::LoadTables();
    {
        world::CHeadlessCareer run;
        ASSERT_TRUE(run.Start(21, 301));
        // The bytes are thrown away on purpose: only the side effects of making them matter here.
        run.onDay = [&run](const CGameDate&) { (void)SaveCareerToBytes(run.career); };
        Play(run, 60, saving);
        run.career.EndCareer();
    }
    EXPECT_EQ(plain.days, saving.days);
    EXPECT_EQ(plain.state, saving.state);
}

} // namespace

namespace {

// Stores the number low byte first, as the save format does: 0x7FFFFFF becomes FF FF FF 07. There
// is no bounds check, so four bytes must exist from `at` on.
void PutU32(Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
// The checksum made right again after an edit, so that the reader meets the edit itself.
void Reseal(Bytes& b)
{
    // The last four bytes hold the CRC-32 of everything before them, so the buffer must have at
    // least four bytes.
    PutU32(b, b.size() - 4, static_cast<uint32_t>(crc32(0L, b.data(), static_cast<uInt>(b.size() - 4))));
}
// Starts behind the first 16 bytes, which hold the magic, the format version at 8 and the header
// length at 12. It returns the first place where the four bytes match, and 0 when there is none,
// which no match can give.
size_t Find(const Bytes& b, const char* tag)
{
    for (size_t i = 16; i + 4 <= b.size(); ++i)
        if (std::memcmp(&b[i], tag, 4) == 0)
            return i;
    return 0;
}

class BadSave : public SeasonRun {
protected:
    // Leaves a running career 50 days old, with its bytes and its dump taken at the same moment,
    // so that the two describe the same state.
    void SetUp() override
    {
        StartCareer(31, 301);
        RunDays(50);
        good = SaveCareerToBytes(career);
        before = StateDump();
    }
    // Tests damage copies of this and never the bytes themselves, since they are also what an
    // untouched slot file is compared with.
    Bytes good;
    // Holds only until a test plays further days; tests that do so compare with a dump of their
    // own or with file bytes.
    std::string before;
};

// Every refusal is tried on the running career itself, so a loader that changed anything before it
// had checked everything would show in the dump.
TEST_F(BadSave, EachDamageIsRefusedNamingItAndTheCareerStaysAsItWas)
{
    // `what` labels a failure, `damage` edits a copy of the good bytes, and `named` is a piece of
    // text that the error must contain.
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
        const char* named;
    };
    // The edits of magic, version and header length are not resealed and must still be named as
    // such, so those checks have to come before the checksum. The flipped byte and the plain cut
    // must stop at the checksum. The remaining cases are resealed to reach the checks behind it.
    const Case cases[] = {
        {"empty", [](Bytes& b) { b.clear(); }, "wrong magic"},
        {"wrong magic", [](Bytes& b) { b[0] = 'X'; }, "wrong magic"},
        {"an older format version", [](Bytes& b) { PutU32(b, 8, 1); }, "format version 1"},
        {"header length beyond the file", [](Bytes& b) { PutU32(b, 12, 0x7FFFFFF); }, "header length"},
        {"a flipped byte", [](Bytes& b) { b[b.size() / 2] ^= 0x40; }, "checksum"},
        {"cut short", [](Bytes& b) { b.resize(b.size() - 1000); }, "checksum"},
        {"cut short, resealed",
         [](Bytes& b) {
             // Half the file is kept and four bytes are added to take the new checksum, so that
             // Reseal does not overwrite section data. The checksum then agrees, and the section
             // that was cut has to give the damage away.
             b.resize(b.size() / 2);
             b.resize(b.size() + 4);
             Reseal(b);
         },
         "longer than the file"},
        {"a count beyond the file",
         [](Bytes& b) {
             // A section starts with a four-byte tag and a four-byte length. In COMP an id follows
             // at 8, the class byte at 13, this count at 14 and the competition's state from 18
             // on.
             PutU32(b, Find(b, "COMP") + 14, 0x7FFFFFF);
             Reseal(b);
         },
         "beyond what the file holds"},
        {"a count above any career's",
         [](Bytes& b) {
             // This count is the first value in its section. It must be refused by its limit,
             // before the loader asks whether the file could hold so many.
             PutU32(b, Find(b, "REGY") + 8, 0x10000000);
             Reseal(b);
         },
         "above its limit"},
        {"a section length beyond the file",
         [](Bytes& b) {
             PutU32(b, Find(b, "COMP") + 4, 0x7FFFFFF);
             Reseal(b);
         },
         "section"},
        {"a competition that does not exist",
         [](Bytes& b) {
             PutU32(b, Find(b, "COMP") + 8, 9999);
             Reseal(b);
         },
         "9999, which does not exist"},
        {"a competition of a class that does not exist",
         [](Bytes& b) {
             // The offset adds up the tag and length (8), the id (4) and one more byte, which
             // gives 13.
             b[Find(b, "COMP") + 8 + 4 + 1] = 2;
             Reseal(b);
         },
         "a competition's class of 2"},
        {"a competition's state that does not read",
         [](Bytes& b) {
             // Offset 18 is the first byte of the state. XOR with 0xFF changes every bit of it, so
             // the edit differs from the good byte whatever that was.
             b[Find(b, "COMP") + 8 + 4 + 1 + 1 + 4] ^= 0xFF;
             Reseal(b);
         },
         "does not read"},
        {"a section of another kind",
         [](Bytes& b) {
             std::memcpy(&b[Find(b, "REGY")], "XXXX", 4);
             Reseal(b);
         },
         "XXXX"},
        {"an option out of range",
         [](Bytes& b) {
             PutU32(b, Find(b, "CARE") + 12, 7);
             Reseal(b);
         },
         "option of 7"},
        {"a week counter past the season's weeks",
         [](Bytes& b) {
             PutU32(b, Find(b, "CARE") + 120, 52);
             Reseal(b);
         },
         "a week counter of 52"},
        {"a season start after the career's date",
         [](Bytes& b) {
             // The date's year is in its third and fourth bytes, low byte first: 2100 is stored as
             // 52 and 8, since 8 * 256 + 52 = 2100.
             const size_t at = Find(b, "CARE") + 125;
             b[at + 2] = 2100 & 0xFF;
             b[at + 3] = 2100 >> 8;
             Reseal(b);
         },
         "a season date"},
        {"more teams than team ids",
         [](Bytes& b) {
             PutU32(b, Find(b, "TEAM") + 8, 0x10000);
             Reseal(b);
         },
         "above its limit"},
        {"bytes after the last section",
         [](Bytes& b) {
             // The eight bytes go in before the checksum and form a tag with a length of zero. Its
             // length is in order, so it must be refused for being there at all.
             b.insert(b.end() - 4, {'J', 'U', 'N', 'K', 0, 0, 0, 0});
             Reseal(b);
         },
         "JUNK"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that damages do not add up.
        Bytes bad = good;
        c.damage(bad);
        std::string error;
        EXPECT_FALSE(LoadCareerFromBytes(career, bad.data(), bad.size(), error)) << c.what;
        EXPECT_NE(error.find(c.named), std::string::npos) << c.what << ": " << error;
        // Besides naming the damage, each message must say at which byte of the file it was met.
        EXPECT_NE(error.find("byte"), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(StateDump(), before) << c.what;
    }
    // The good bytes still load: the refusals above left nothing half-read behind.
    std::string error;
    ASSERT_TRUE(LoadCareerFromBytes(career, good.data(), good.size(), error)) << error;
    EXPECT_EQ(StateDump(), before);
}

// A history line spoiled one value at a time (the file resealed) is refused,
// naming the managers' section and the byte where the spoiled field starts;
// the lines the game writes, the one of a manager without a club among them,
// load.
TEST_F(BadSave, SpoiledHistoryLinesAreRefusedAndTheGamesOwnLoad)
{
    // The fixture's only manager gets two history lines here, one with a club and one without, so
    // that the save holds both kinds.
    CHumanManager* manager = gHumanManagers.Get(0);
    ASSERT_NE(manager, nullptr);
    manager->RecordSeason();
    const uint32_t club = manager->teamId;
    // The line without a club is made by taking the club away for one call. It is put back at
    // once, because the career is saved and dumped further down.
    manager->teamId = kComputerManaged;
    manager->RecordSeason();
    manager->teamId = club;
    // The reference is used inside the damage cases while loads are being tried. That works
    // because a refused load leaves the career's objects in place.
    const CManagerSeason& line = *manager->history.items[0];
    // The case with results out of order copies the first result's id over the second, so two are
    // needed.
    ASSERT_GE(line.results.count, 2);
    // Gives the result's position in the line, or the count when the competition is not there. The
    // asserts below check for that before any offset is built from it.
    const auto resultOf = [&line](uint32_t competition) {
        for (int i = 0; i < line.results.count; ++i)
            if (line.results.items[i].competitionId == competition)
                return static_cast<size_t>(i);
        return static_cast<size_t>(line.results.count);
    };
    const size_t league = resultOf(line.leagueId), trophy = resultOf(3002), preseason = resultOf(8000);
    // Both give a status text for any number, 255 too.
    ASSERT_LT(league, static_cast<size_t>(line.results.count));
    ASSERT_LT(trophy, static_cast<size_t>(line.results.count));
    ASSERT_LT(preseason, static_cast<size_t>(line.results.count));
    const Bytes saved = SaveCareerToBytes(career);
    const std::string state = StateDump();

    // The first manager's first line: past the list's count, his name, six
    // fields and the history's count.
    const size_t managers = Find(saved, "HMGR");
    // From the tag on: 8 bytes of tag and length, 4 of the list's count, a two-byte name length,
    // the name, 24 bytes for six fields and 4 for the history's count. With a name of eight bytes
    // the first line starts 50 bytes behind the tag.
    const size_t at = managers + 12 + 2 + (saved[managers + 12] | saved[managers + 13] << 8) + 24 + 4;
    // The line has 24 bytes ahead of its results: the club at 2, the league at 4, the transfer
    // money at 12 and the number of results at 20. Each result takes 11 bytes, with its id at 0,
    // the stage at 2, the status at 6 and the goals at 7.
    const size_t results = at + 24, leagueResult = results + 11 * league;
    const size_t trophyStatus = results + 11 * trophy + 6, preseasonStatus = results + 11 * preseason + 6;
    // The objective comes right after the last result, so its place depends on how many there are.
    const size_t objective = results + 11 * static_cast<size_t>(line.results.count);
    auto put16 = [](Bytes& b, size_t to, uint16_t v) {
        b[to] = static_cast<uint8_t>(v);
        b[to + 1] = static_cast<uint8_t>(v >> 8);
    };
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
        const char* named;
        // Compared exactly with the position in the message, so a change to the layout of a
        // history line has to be followed in the offsets above.
        size_t byte;  // where the spoiled field starts
    };
    // Every case changes a value that would fit its field, so only a check of its meaning can
    // refuse it. The transfer money becomes 0x7FC00000, the bit pattern of a float NaN.
    const Case cases[] = {
        {"a club that is not in the team table", [&](Bytes& b) { put16(b, at + 2, 9800); }, "team 9800", at + 2},
        {"no club, in a league", [&](Bytes& b) { put16(b, at + 2, 65535); }, "without a club", at + 4},
        {"no club, no league, with results",
         [&](Bytes& b) {
             // Club and league are both cleared, so the line passes the check that the case before
             // fails. What remains wrong is the number of results, and the error must point there,
             // at 20.
             put16(b, at + 2, 65535);
             put16(b, at + 4, 0);
         },
         "without a club with", at + 20},
        {"a league that does not exist", [&](Bytes& b) { put16(b, at + 4, 65535); }, "league 65535", at + 4},
        {"transfer money that is not a number", [&](Bytes& b) { PutU32(b, at + 12, 0x7FC00000); }, "not a number",
         at + 12},
        {"an objective that is neither met nor missed", [&](Bytes& b) { b[objective] = 7; }, "objective of 7",
         objective},
        {"a competition that does not exist", [&](Bytes& b) { put16(b, results, 65535); }, "65535, which does not",
         results},
        {"results out of order", [&](Bytes& b) { put16(b, results + 11, line.results.items[0].competitionId); },
         "out of order", results + 11},
        {"a stage past the champion's", [&](Bytes& b) { b[leagueResult + 2] = 200; }, "stage 200", leagueResult + 2},
        {"a place below the league's last", [&](Bytes& b) { b[leagueResult + 6] = 255; }, "status 255",
         leagueResult + 6},
        {"the League Trophy's status of no competition", [&](Bytes& b) { b[trophyStatus] = 255; }, "3002: status 255",
         trophyStatus},
        {"the preseason's status of no competition", [&](Bytes& b) { b[preseasonStatus] = 255; }, "8000: status 255",
         preseasonStatus},
        {"more goals than a line keeps", [&](Bytes& b) { put16(b, leagueResult + 7, 65535); }, "goals of 65535",
         leagueResult + 7},
    };
    for (const Case& c : cases) {
        Bytes bad = saved;
        c.damage(bad);
        // All cases here are resealed, since none of them is meant to stop at the checksum.
        Reseal(bad);
        std::string error;
        EXPECT_FALSE(LoadCareerFromBytes(career, bad.data(), bad.size(), error)) << c.what;
        EXPECT_NE(error.find(c.named), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find("(section HMGR, byte " + std::to_string(c.byte) + ")"), std::string::npos)
            << c.what << ": " << error;
    }
    std::string error;
    ASSERT_TRUE(LoadCareerFromBytes(career, saved.data(), saved.size(), error)) << error;
    EXPECT_EQ(StateDump(), state);
    // The manager is fetched again, because the load that has just succeeded may have replaced the
    // object that the earlier pointer and reference meant.
    EXPECT_EQ(gHumanManagers.Get(0)->GetSeasonCount(), 2u);
}

TEST_F(BadSave, AMissingFileOrARefusedLoadLeavesTheMainMenuEmpty)
{
    // A second career that was never started, next to the fixture's running one. Refused loads
    // must leave it unprepared and must not touch the globals that the dump is made from.
    CCareer empty(screens);
    std::string error;
    EXPECT_FALSE(LoadCareer(empty, "save\\slot07.sav", error));
    EXPECT_NE(error.find("save\\slot07.sav"), std::string::npos) << error;
    EXPECT_NE(error.find("no such file"), std::string::npos) << error;
    Bytes bad = good;
    // Ten bytes from the end lies before the four bytes of the checksum, so the contents change
    // and the stored checksum no longer fits.
    bad[bad.size() - 10] ^= 1;
    EXPECT_FALSE(LoadCareerFromBytes(empty, bad.data(), bad.size(), error));
    EXPECT_FALSE(empty.IsPrepared());
    EXPECT_EQ(StateDump(), before);
}

TEST_F(BadSave, TheHeaderTellsTheSlotListWhoWhereAndWhen)
{
    // create_directory returns false when the folder is already there, so the second test accepts
    // a folder left by an earlier test.
    ASSERT_TRUE(std::filesystem::create_directory("save") || std::filesystem::is_directory("save"));
    std::string error;
    ASSERT_TRUE(SaveCareer(career, SaveSlotFileName(3).c_str(), error)) << error;
    // Slot numbers are written with two digits and the weekly slot has a name of its own. Paths
    // carry a backslash here, while the checks on the disk use "save/".
    EXPECT_EQ(SaveSlotFileName(3), "save\\slot03.sav");
    EXPECT_EQ(SaveSlotFileName(kWeeklySaveSlot), "save\\weekly.sav");
    CSaveHeader header;
    ASSERT_TRUE(ReadSaveHeader("save\\slot03.sav", header, error)) << error;
    EXPECT_EQ(header.date, gCurrentDate);
    EXPECT_EQ(header.weekCounter, gWeekCounter);
    ASSERT_EQ(header.managers.size(), 1u);
    EXPECT_EQ(header.managers[0].clubId, 301u);
    EXPECT_EQ(header.managers[0].name, "HEADLESS");
    EXPECT_EQ(header.managers[0].clubName, HumanTeam()->name);
    EXPECT_GT(header.writtenAt, 1700000000);
    // The list reads the header alone; a body damaged behind it is found
    // when the file is chosen, and nothing changes.
    Bytes bytes = good;
    // A third of the way in is behind the header, as the header still reads. ReadSaveHeader must
    // not look at the checksum of the whole file, and LoadCareer must.
    bytes[bytes.size() / 3] ^= 2;
    ASSERT_TRUE(WriteSaveFile("save\\slot04.sav", bytes, error)) << error;
    EXPECT_TRUE(ReadSaveHeader("save\\slot04.sav", header, error)) << error;
    const std::string dump = StateDump();
    EXPECT_FALSE(LoadCareer(career, "save\\slot04.sav", error));
    EXPECT_NE(error.find("checksum"), std::string::npos) << error;
    EXPECT_EQ(StateDump(), dump);
    // A damaged header is named as such in the list.
    bytes = good;
    // The header length at offset 12 now points far past the end, which the list has to notice
    // without reading the body.
    PutU32(bytes, 12, 0x7FFFFFF);
    ASSERT_TRUE(WriteSaveFile("save\\slot05.sav", bytes, error)) << error;
    EXPECT_FALSE(ReadSaveHeader("save\\slot05.sav", header, error));
}

// Odd files named like slots: the list and LOAD refuse them at once.
TEST_F(BadSave, APipeOrAHugeFileInASlotIsRefusedWithoutWaitingOrReading)
{
    ASSERT_TRUE(std::filesystem::create_directory("save") || std::filesystem::is_directory("save"));
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // ever does here.
    ASSERT_EQ(mkfifo("save/slot08.sav", 0600), 0);
    {
        // A file far larger than any save, with nothing in it on the disk.
        std::FILE* huge = std::fopen("save/slot09.sav", "wb");
        ASSERT_NE(huge, nullptr);
        // The cast comes before the shift because 2 << 30 does not fit an int. The file claims 2
        // GiB, while ftruncate writes no data.
        ASSERT_EQ(ftruncate(fileno(huge), off_t(2) << 30), 0);
        std::fclose(huge);
    }
    // In a child, so that a read that blocks is seen rather than waited for.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A failed EXPECT in the child would not reach the parent's test result, so the failures
        // are counted and handed over as the exit status. At most seven can occur, which fits the
        // status byte.
        int wrong = 0;
        std::string e;
        CSaveHeader h;
        for (const char* slot : {"save\\slot08.sav", "save\\slot09.sav"}) {
            wrong += ReadSaveHeader(slot, h, e);
            wrong += LoadCareer(career, slot, e);
            // Character 10 of "save\slot08.sav" is the second digit of the slot number, so the
            // pipe and the huge file each have their own expected reason.
            const char* named = slot[10] == '8' ? "not a file" : "too large";
            wrong += e.find(named) == std::string::npos;
        }
        const std::vector<CSaveSlotEntry> list = ListSaveSlots(false);
        // The list starts at slot 1, so slots 8 and 9 are its entries 7 and 8. Both must be listed
        // as damaged and neither may make the list wait.
        wrong += list[7].state != CSaveSlotEntry::EState::kDamaged || list[8].state != CSaveSlotEntry::EState::kDamaged;
        // Leaves without running the exit handlers and destructors copied from the parent, which
        // would otherwise act a second time on its folder and output.
        _exit(wrong);
    }
    int status = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // waitpid returns 0 while the child still runs. After 30 seconds the child is killed and then
    // waited for, so that no process is left behind when the test fails.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            FAIL() << "the list or LOAD still waits on the pipe after 30 s";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "checks failed in the child";
    // Later tests use the same folder, and a pipe left there could block one that reads every
    // file.
    std::filesystem::remove("save/slot08.sav");
    std::filesystem::remove("save/slot09.sav");
}

// A write that fails at one step of the system's.
struct FailingStep {
    const char* what;
    // The write, fsync and close that WriteSaveFile calls. A case replaces one of them and keeps
    // the real ones for the others.
    CSaveFileSeam seam;
    const char* named;
};
// Even calls claim half the bytes and odd calls fail: for 1000 bytes the first call returns 500
// and the next one sets ENOSPC. The writer has to go on after a partial write to meet the error.
// The count is static, so each save must use both calls for the next to start afresh.
ssize_t NoSpace(int, const void*, size_t n)
{
    static int calls = 0;
    // A first part goes in, then the disk is full.
    if (calls++ % 2 == 0)
        return static_cast<ssize_t>(n / 2);
    errno = ENOSPC;
    return -1;
}
// A result of 0 sets no error and makes no progress, so a writer that simply tried again would
// never end.
ssize_t NothingWritten(int, const void*, size_t) { return 0; }
int FailedSync(int)
{
    errno = EIO;
    return -1;
}
// The descriptor is really closed and only the result is false, so the test does not leave files
// open.
int FailedClose(int fd)
{
    close(fd);
    errno = EIO;
    return -1;
}

// Each failure is tried on a slot that already holds a good save. The old bytes must still be
// there, with no temporary file beside them.
TEST_F(BadSave, AFailedWriteKeepsThePreviousSaveAndNamesFileAndReason)
{
    ASSERT_TRUE(std::filesystem::create_directory("save") || std::filesystem::is_directory("save"));
    std::string error;
    ASSERT_TRUE(WriteSaveFile("save\\slot01.sav", good, error)) << error;
    // Playing on makes the new bytes differ from the old ones, so a slot that was overwritten
    // would be noticed.
    RunDays(3);
    const Bytes later = SaveCareerToBytes(career);
    const FailingStep steps[] = {
        {"no space", {NoSpace, SaveFileSeam().fsync, SaveFileSeam().close}, "No space left on device"},
        {"short write", {NothingWritten, SaveFileSeam().fsync, SaveFileSeam().close}, "short write"},
        {"failed sync", {SaveFileSeam().write, FailedSync, SaveFileSeam().close}, "Input/output error"},
        {"failed close", {SaveFileSeam().write, SaveFileSeam().fsync, FailedClose}, "did not close"},
    };
    for (const FailingStep& s : steps) {
        SaveFileSeam() = s.seam;
        EXPECT_FALSE(WriteSaveFile("save\\slot01.sav", later, error)) << s.what;
        // The real functions are put back before anything is checked, so that a failed check
        // cannot leave the false ones in place for other tests.
        ResetSaveFileSeam();
        EXPECT_NE(error.find("save\\slot01.sav"), std::string::npos) << s.what << ": " << error;
        EXPECT_NE(error.find(s.named), std::string::npos) << s.what << ": " << error;
        // Difference gives an empty text when the two are equal, and otherwise something for the
        // failure message to show.
        EXPECT_EQ(save_bytes::Difference(TempWorkDir::Read("save/slot01.sav"), good), "") << s.what;
        // rfind with position 0 only matches at the start of the name. The dot at the end of the
        // prefix leaves out the save itself and finds just its temporary files.
        for (const auto& entry : std::filesystem::directory_iterator("save"))
            EXPECT_EQ(entry.path().filename().string().rfind("slot01.sav.", 0), std::string::npos) << s.what;
    }
    // A folder that may not be written keeps the old save as well.
    std::filesystem::permissions("save", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Root may write whatever the permission bits say, so the refusal can only be expected from
    // other users.
    const bool root = geteuid() == 0;
    if (!root) {
        EXPECT_FALSE(WriteSaveFile("save\\slot01.sav", later, error));
        EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
    }
    std::filesystem::permissions("save", std::filesystem::perms::owner_all);
    EXPECT_EQ(save_bytes::Difference(TempWorkDir::Read("save/slot01.sav"), good), "");
}

// A child process keeps overwriting one slot with two different saves and is killed at varying
// moments. Whatever is then in the slot must be one of the two, complete to the last byte.
TEST_F(BadSave, AKillDuringTheWriteLeavesTheOldSaveOrTheNewOne)
{
    ASSERT_TRUE(std::filesystem::create_directory("save") || std::filesystem::is_directory("save"));
    std::string error;
    ASSERT_TRUE(WriteSaveFile("save\\slot02.sav", good, error)) << error;
    RunDays(2);
    const Bytes later = SaveCareerToBytes(career);
    const std::string oldText(good.begin(), good.end()), newText(later.begin(), later.end());
    int sawOld = 0, sawNew = 0, midWrite = 0;
    for (int round = 0; round < 8; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Writes the two saves by turns until killed, telling the parent
            // once the first is written: a loaded machine may start it late.
            std::string e;
            for (int i = 0;; ++i) {
                // Starts with the later save and then alternates. The slot's contents change with
                // every write, so a mixture of the two would be recognised.
                WriteSaveFile("save\\slot02.sav", i % 2 ? good : later, e);
                if (i == 0 && write(started[1], "w", 1) != 1)
                    _exit(1);
            }
        }
        // With the parent's copy of the write end closed, a child that dies early makes the read
        // below return 0 instead of waiting for ever.
        close(started[1]);
        char mark = 0;
        ASSERT_EQ(read(started[0], &mark, 1), 1) << "round " << round << ": the writer died before its first save";
        close(started[0]);
        // The wait grows from 1 ms in the first round to 18.5 ms in the eighth, so that the kills
        // fall at different points of a write.
        usleep(static_cast<useconds_t>(1000 + round * 2500));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const std::string now = TempWorkDir::Read("save/slot02.sav");
        ASSERT_TRUE(now == oldText || now == newText) << "round " << round << ": " << now.size() << " bytes";
        (now == oldText ? sawOld : sawNew)++;
        // The child's unfinished file shows that the kill came during a write.
        const std::string prefix = "slot02.sav." + std::to_string(child) + ".";
        // The temporary file's name carries the writer's process id, so files left by earlier
        // rounds or other tests are not counted for this child.
        for (const auto& entry : std::filesystem::directory_iterator("save"))
            midWrite += entry.path().filename().string().rfind(prefix, 0) == 0;
        CSaveHeader header;
        EXPECT_TRUE(ReadSaveHeader("save\\slot02.sav", header, error)) << error;
    }
    // Without at least one kill in the middle of a write, the checks above would have passed
    // without testing anything.
    EXPECT_GT(midWrite, 0) << "no kill came during a write (old " << sawOld << ", new " << sawNew << ")";
    // The next start removes what the killed saves left, and what a killed
    // game of this process's id left; a running game's file (its writer
    // holds its lock, whatever process has the id now) and every name that
    // is not exactly one a save writes stay.
    const std::string pid = std::to_string(getpid()), parent = std::to_string(getppid());
    const std::string running = "save/slot02.sav." + parent + ".0.tmp";
    TempWorkDir::Write(running, "x");
    // A lock made with flock belongs to the open file, so a descriptor opened for reading is
    // enough to hold it.
    const int held = open(running.c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    // The last name carries the id of a living process, the parent, but nobody holds its lock. The
    // id alone must not keep a file.
    const std::vector<std::string> gone = {"slot02.sav.tmp", "slot02.sav." + pid + ".7.tmp",
                                           "weekly.sav." + pid + ".3.tmp", "slot10.sav." + parent + ".1.tmp"};
    // Each name misses the pattern in one way: a word for the numbers, a space, a leading zero, an
    // ending added, a plus sign, a number too many, a slot past the tenth, and an x where the dot
    // belongs.
    const std::vector<std::string> kept = {"slot02.sav.notes.tmp", "slot02.sav. " + pid + ".1.tmp",
                                           "slot02.sav.0" + pid + ".1.tmp", "slot02.sav." + pid + ".1.tmp.bak",
                                           "slot02.sav." + pid + ".+1.tmp", "slot02.sav." + pid + ".1.2.tmp",
                                           "slot11.sav." + pid + ".1.tmp", "slot02.savx" + pid + ".1.tmp"};
    for (const std::string& name : gone)
        TempWorkDir::Write("save/" + name, "x");
    for (const std::string& name : kept)
        TempWorkDir::Write("save/" + name, "x");
    RemoveStraySavesOfEverySlot();
    // Closing gives the lock up, so it must not come before the removal, or the running game's
    // file would count as abandoned.
    close(held);
    std::vector<std::string> expected = kept;
    expected.push_back("slot02.sav");
    expected.push_back("slot02.sav." + parent + ".0.tmp");
    // Of the names the test made (the folder holds other tests' saves).
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator("save")) {
        const std::string name = entry.path().filename().string();
        // Any other name starting with "slot02.sav." is taken in too. A temporary file that one of
        // the killed children left would therefore make the lists differ.
        if (std::count(expected.begin(), expected.end(), name) || std::count(gone.begin(), gone.end(), name) ||
            name.rfind("slot02.sav.", 0) == 0)
            left.push_back(name);
    }
    // A directory is listed in no fixed order, so both lists are sorted before they are compared.
    std::sort(left.begin(), left.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
}

// Another game saving to the same slot at the same moment.
Bytes gOtherSave;
// The inner save's result is kept here because the function standing in for write can only return
// a byte count.
bool gOtherSaved = false;
// Runs in place of the first write of the outer save and completes a whole second save before
// passing the data on. The seam is reset first, as the inner save would otherwise call this
// function again without end.
ssize_t WriteAfterAnotherSave(int fd, const void* data, size_t n)
{
    ResetSaveFileSeam();
    std::string e;
    gOtherSaved = WriteSaveFile("save\\slot03.sav", gOtherSave, e);
    return write(fd, data, n);
}

// The inner save is published while the outer one is still being written, so the outer one comes
// last and the slot must end up with exactly its bytes.
TEST_F(BadSave, TwoSavesToOneSlotAtOnceEachPublishAWholeFile)
{
    ASSERT_TRUE(std::filesystem::create_directory("save") || std::filesystem::is_directory("save"));
    // The other game's file is longer: a shared temporary file would end in its tail.
    gOtherSave = good;
    gOtherSave.insert(gOtherSave.end(), 4096, 0x55);
    SaveFileSeam().write = WriteAfterAnotherSave;
    std::string error;
    const bool saved = WriteSaveFile("save\\slot03.sav", good, error);
    ResetSaveFileSeam();
    EXPECT_TRUE(gOtherSaved);
    EXPECT_TRUE(saved) << error;
    EXPECT_EQ(save_bytes::Difference(TempWorkDir::Read("save/slot03.sav"), good), "");
    for (const auto& entry : std::filesystem::directory_iterator("save"))
        EXPECT_EQ(entry.path().filename().string().rfind("slot03.sav.", 0), std::string::npos) << entry.path();
}

// Running out of memory in any part of a load.
const char* gFailingPart = "";
// Chooses between the two exceptions by which a lack of memory can arrive, since the loader has to
// turn both into the same message.
bool gFailWithBadAlloc = false;
// Set as the load's hook, it is called with the name of a part and throws only at the one chosen,
// so a load can be broken off at a known point.
void FailLoadPart(const char* part)
{
    if (std::strcmp(part, gFailingPart) != 0)
        return;
    if (gFailWithBadAlloc)
        throw std::bad_alloc();
    throw CPxlException("", kPxlErrorOutOfMemory);
}

TEST_F(BadSave, RunningOutOfMemoryWhileLoadingLeavesEverythingAsItWasAndSaysSo)
{
    // Taken on its own because a load broken off part of the way might already have set the
    // generator from the save.
    const uint32_t generator = plat::GetRandState();
    struct Case {
        const char* part;
        bool badAlloc;
    };
    for (const Case c : {Case{"competitions", true}, Case{"database", false}, Case{"clubs", true}, Case{"clubs", false}}) {
        gFailingPart = c.part;
        gFailWithBadAlloc = c.badAlloc;
        SetLoadPartHook(FailLoadPart);
        std::string error;
        EXPECT_FALSE(LoadCareerFromBytes(career, good.data(), good.size(), error)) << c.part;
        // The hook is removed before the checks, so no later load is broken off by it.
        SetLoadPartHook(nullptr);
        EXPECT_NE(error.find("out of memory"), std::string::npos) << c.part << ": " << error;
        EXPECT_EQ(plat::GetRandState(), generator) << c.part;
        EXPECT_EQ(StateDump(), before) << c.part;
    }
}

// A reference that the load would refuse is refused by the save.
TEST_F(BadSave, ASaveThatWouldNotLoadIsRefusedWhenSaving)
{
    ASSERT_TRUE(std::filesystem::create_directory("save") || std::filesystem::is_directory("save"));
    std::string error;
    ASSERT_TRUE(WriteSaveFile("save\\slot01.sav", good, error)) << error;
    // A player who has left the tables but is still on the transfer list.
    uint32_t highest = 0;
    // One more than the highest id in any bucket is an id that no player in the table has.
    for (const CLista<CPlayerSlot>& bucket : gPlayerTable.buckets)
        for (int i = 0; i < bucket.count; ++i)
            highest = std::max(highest, bucket.items[i].player->id);
    auto gone = std::make_unique<CPlayer>();
    gone->id = highest + 1;
    gTransferList.Add(gone.get());
    EXPECT_FALSE(SaveCareer(career, "save\\slot01.sav", error));
    EXPECT_NE(error.find("not in the player table"), std::string::npos) << error;
    // The list was given only a plain pointer to a player that the test owns, so the entry must go
    // before the player is destroyed. The count of additions is then lowered by hand to what it
    // was.
    gTransferList.Remove(gone.get());
    --gTransferList.additions;
    // A manager of a club that is not in the team table.
    CHumanManager& manager = gHumanManagers.entries.items[0];
    const uint32_t club = manager.teamId;
    manager.teamId = 0xFFF0;
    EXPECT_FALSE(SaveCareer(career, "save\\slot01.sav", error));
    EXPECT_NE(error.find("not in the team table"), std::string::npos) << error;
    // The club is put back before anything else runs, since later steps save this same career and
    // expect that to work.
    manager.teamId = club;
    EXPECT_EQ(save_bytes::Difference(TempWorkDir::Read("save/slot01.sav"), good), "");

    // A competition that has nothing to save writes nothing; one that has
    // must write itself: fresh ones of every class, of both league forms.
    const uint8_t full = optFullLeagues;
    // The option is read when a competition is created, so the whole catalogue is gone through
    // once for each form.
    for (const uint8_t form : {uint8_t(0), uint8_t(1)}) {
        optFullLeagues = form;
        for (const CCompetitionCatalogueEntry& entry : kCompetitionCatalogue) {
            std::unique_ptr<CCompetition> fresh(CreateCompetition(entry.id));
            // Entries for which no object is made are passed over. For the rest, writing something
            // and claiming to have state must go together in both directions.
            if (fresh) {
                EXPECT_EQ(!WrittenSection(*fresh).empty(), fresh->HasSavedState()) << entry.id << " form " << int(form);
            }
        }
    }
    optFullLeagues = full;
    // The options that pick the competitions' classes are read back as themselves.
    optFullLeagues = 1;
    // The option is 1 only while these bytes are made. It is back to its old value when they are
    // read, so a 1 found below can only come from the save.
    const Bytes fullBytes = SaveCareerToBytes(career);
    optFullLeagues = full;
    for (const Bytes* bytes : {static_cast<const Bytes*>(&good), &fullBytes}) {
        const size_t at = Find(*bytes, "CARE");
        // The reader starts at the section's tag, and its third argument tells it where in the
        // file that is.
        CSaveReader in(bytes->data() + at, bytes->size() - at, at);
        const CSavedCareerState state = ReadCareerState(in);
        EXPECT_EQ(state.FullLeagues(), bytes == &fullBytes);
        EXPECT_FALSE(state.VirtualMode());
        EXPECT_EQ(state.Option(optFullLeagues), bytes == &fullBytes ? 1u : 0u);
    }
}

// What is saved is read back first: a state the load would refuse (a season
// index past any career's) is not written, the slot keeps its old file, the
// reason is named, and the career and the generator are as they were; the
// same career saved again once it is sound loads.
TEST_F(BadSave, ASaveIsReadBackAndOneThatWouldNotLoadKeepsTheSlotsOldFile)
{
    ASSERT_TRUE(std::filesystem::create_directory("save") || std::filesystem::is_directory("save"));
    std::string error;
    ASSERT_TRUE(WriteSaveFile("save\\slot01.sav", good, error)) << error;
    const int season = CurrentSeasonIndex();
    const int offset = CurrentSeasonOffset();
    // The career itself is spoiled here, not its bytes. Writing them works, and only reading them
    // back shows that they would not load.
    SetSeasonOffset(10001, offset);
    const uint32_t generator = plat::GetRandState();
    EXPECT_FALSE(SaveCareer(career, "save\\slot01.sav", error));
    EXPECT_NE(error.find("save\\slot01.sav: the game would not load back from it: a season index of 10001"),
              std::string::npos)
        << error;
    EXPECT_EQ(save_bytes::Difference(TempWorkDir::Read("save/slot01.sav"), good), "");
    EXPECT_EQ(plat::GetRandState(), generator);
    // The index is put back by hand, since a refused save leaves the career as it found it, with
    // the spoiled value included.
    SetSeasonOffset(season, offset);
    EXPECT_EQ(StateDump(), before);
    ASSERT_TRUE(SaveCareer(career, "save\\slot01.sav", error)) << error;
    // A save that succeeds has been read back as well, and that must not move the generator
    // either.
    EXPECT_EQ(plat::GetRandState(), generator);
    EXPECT_EQ(StateDump(), before);
    ASSERT_TRUE(LoadCareer(career, "save\\slot01.sav", error)) << error;
    EXPECT_EQ(StateDump(), before);
}

// The day's start cannot be written: the day is played, SAVE GAME says no
// until a day that can be written, whose save is stamped when written. The
// competition takes the id of one the career does not hold, so that a file
// written without its state loads (with that competition made afresh).
class StatelessOnRequest : public CTestCompetition {
public:
    // Both dates lie years before the sample world's start in 1999, so no day of the career falls
    // between them.
    StatelessOnRequest() : CTestCompetition(3000, "Unwritable") { first = last = CGameDate(1, 1, 1990); }
    // While not writable, it claims to have state but writes none, which the save must refuse.
    // Once writable, it says that it has none, and writing nothing is then right.
    bool HasSavedState() const override { return !writable; }
    bool writable = false;
};

// Plays eight days on which every SAVE GAME must be refused and eight more on which it must work
// again, all through the turn callback.
TEST_F(BadSave, ADayStartThatCannotBeWrittenStopsSaveGameForTheDayAndTheCareerGoesOn)
{
    ASSERT_TRUE(std::filesystem::create_directory("save") || std::filesystem::is_directory("save"));
    // The pointer is kept after the registry has been given the object, so that the test can make
    // it writable later.
    auto* unwritable = new StatelessOnRequest;
    gRegistry->Adopt(unwritable);
    career.keepDayStartSave = true;
    std::vector<std::string> refusals;
    int saves = 0;
    int64_t dayStartStamp = 0, writtenAfter = 0;
    screens.onTurn = [&](CTeam*, uint32_t, uint32_t) {
        std::string error;
        // In the first eight days every turn tries to save and notes the reason. None of these
        // attempts may stop the days from being played.
        if (!unwritable->writable) {
            EXPECT_FALSE(SaveCareer(career, "save\\slot06.sav", error));
            refusals.push_back(error);
            return;
        }
        // Only the first turn after the change saves; the ones after it would overwrite the file
        // whose stamp is checked.
        if (saves++ > 0)
            return;
        CSaveHeader header;
        // The bytes kept from the day's start are written out as they are, just to learn which
        // time they carry.
        ASSERT_TRUE(WriteSaveFile("save\\slot07.sav", career.DayStartSave(), error)) << error;
        ASSERT_TRUE(ReadSaveHeader("save\\slot07.sav", header, error)) << error;
        dayStartStamp = header.writtenAt;
        // Stamps count whole seconds, so this waits until the next one has begun. Only then can a
        // stamp made at writing be told from the one made at the day's start.
        while (std::time(nullptr) <= dayStartStamp)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        writtenAfter = std::time(nullptr);
        EXPECT_TRUE(SaveCareer(career, "save\\slot06.sav", error)) << error;
    };
    CGameDate expected = gCurrentDate;
    for (int i = 0; i < 8; ++i)
        expected.NextDay();
    RunDays(8);
    EXPECT_EQ(gCurrentDate, expected);
    ASSERT_FALSE(refusals.empty());
    for (const std::string& e : refusals)
        EXPECT_NE(e.find("cannot be saved in this turn"), std::string::npos) << e;
    EXPECT_FALSE(std::filesystem::exists("save/slot06.sav"));
    unwritable->writable = true;
    RunDays(8);
    ASSERT_GT(saves, 0);
    CSaveHeader header;
    std::string error;
    ASSERT_TRUE(ReadSaveHeader("save\\slot06.sav", header, error)) << error;
    EXPECT_GE(header.writtenAt, writtenAfter);
    EXPECT_GT(header.writtenAt, dayStartStamp);
    // The stamp is sealed in: the checksum is the file's.
    Bytes file;
    for (const char c : TempWorkDir::Read("save/slot06.sav"))
        file.push_back(static_cast<uint8_t>(c));
    Bytes resealed = file;
    Reseal(resealed);
    // Computing the checksum again changes nothing, so the new stamp was put in before the file
    // was sealed and not after.
    EXPECT_EQ(resealed, file);
    // The callback refers to local variables of this test, while the screens belong to the fixture
    // and outlive them.
    screens.onTurn = nullptr;
}

} // namespace
