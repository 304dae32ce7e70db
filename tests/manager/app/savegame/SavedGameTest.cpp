#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "manager/app/savegame/SaveFileSeam.h"
#include "manager/app/savegame/SaveStream.h"
#include "manager/app/savegame/SavedGame.h"
#include "support/SeasonRun.h"
#include "support/TempDir.h"
#include "tools/world/Load.h"
#include <zlib.h>

namespace {

using Bytes = std::vector<uint8_t>;

// What a run shows day by day: the date and the generator before each day,
// and every message filed; the state dump at its end.
struct Trace {
    std::vector<std::string> days;
    std::string state;
    size_t savedAt = 0; // lines before the save
};

std::string DayLine(const CGameDate& d)
{
    char line[64];
    std::snprintf(line, sizeof line, "%02u/%02u/%04d %08x", d.day, d.month, d.year, plat::GetRandState());
    return line;
}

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
        run.onMessage = [&trace](const FiledMessage& m) { trace.days.push_back(MessageLine(m)); };
        for (int i = 0; i < days; ++i) {
            if (i == saveAt) {
                *saved = SaveCareerToBytes(run.career);
                trace.savedAt = trace.days.size();
            }
            trace.days.push_back(DayLine(gCurrentDate));
            run.RunDay();
        }
        if (days == saveAt) {
            *saved = SaveCareerToBytes(run.career);
            trace.savedAt = trace.days.size();
        }
        trace.state = run.StateDump();
        run.onMessage = nullptr;
    }
};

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

TEST_F(SavedGame, ALoadedCareerGoesOnDayByDayAsTheOneThatWasNotStopped)
{
    for (const SplitCase& c : kSplits) {
        SCOPED_TRACE(c.what);
        Trace straight;
        Bytes saved;
        {
            world::CHeadlessCareer run;
            ASSERT_TRUE(run.Start(c.seed, c.club));
            Play(run, c.endDay, straight, c.saveDay, &saved);
            run.career.EndCareer();
        }
        world::LoadTables();
        ASSERT_FALSE(saved.empty());
        Trace split;
        {
            world::CHeadlessCareer run;
            run.screens.humanTeam = c.club;
            std::string error;
            ASSERT_TRUE(LoadCareerFromBytes(run.career, saved.data(), saved.size(), error)) << error;
            Play(run, c.endDay - c.saveDay, split);
            run.career.EndCareer();
        }
        world::LoadTables();
        const std::vector<std::string> after(straight.days.begin() + static_cast<long>(straight.savedAt),
                                             straight.days.end());
        // The first line that differs names the day and what went apart.
        for (size_t i = 0; i < after.size() && i < split.days.size(); ++i)
            ASSERT_EQ(after[i], split.days[i]) << "line " << i;
        EXPECT_EQ(after.size(), split.days.size());
        EXPECT_EQ(straight.state, split.state);
    }
}

TEST_F(SavedGame, AGameSavedInATurnOpensAtTheStartOfThatDayAndTheSameTurnComesAgain)
{
    Trace straight;
    Bytes saved;
    CGameDate turnDay;
    size_t dayLine = 0;
    {
        world::CHeadlessCareer run;
        run.career.keepDayStartSave = true;
        // The third turn saves, as SAVE GAME on the manager menu would.
        run.screens.onTurn = [&](CTeam*, uint32_t, uint32_t) {
            if (run.screens.turns == 3) {
                saved = SaveCareerToBytes(run.career);
                turnDay = gCurrentDate;
                dayLine = straight.days.size() - 1;
            }
        };
        ASSERT_TRUE(run.Start(41, 301));
        Play(run, 80, straight);
        run.career.EndCareer();
    }
    world::LoadTables();
    ASSERT_FALSE(saved.empty());
    const std::vector<std::string> after(straight.days.begin() + static_cast<long>(dayLine), straight.days.end());
    ASSERT_EQ(after.front().substr(0, 10), DayLine(turnDay).substr(0, 10));
    Trace loaded;
    int firstTurn = 0;
    {
        world::CHeadlessCareer run;
        run.screens.humanTeam = 301;
        run.screens.onTurn = [&](CTeam*, uint32_t, uint32_t) {
            if (!firstTurn)
                firstTurn = run.screens.turns;
            EXPECT_FALSE(run.screens.turns == 1 && !(gCurrentDate == turnDay));
        };
        std::string error;
        ASSERT_TRUE(LoadCareerFromBytes(run.career, saved.data(), saved.size(), error)) << error;
        EXPECT_EQ(gCurrentDate, turnDay);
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
        run.onDay = [&run](const CGameDate&) { (void)SaveCareerToBytes(run.career); };
        Play(run, 60, saving);
        run.career.EndCareer();
    }
    EXPECT_EQ(plain.days, saving.days);
    EXPECT_EQ(plain.state, saving.state);
}

} // namespace

namespace {

void PutU32(Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
// The checksum made right again after an edit, so that the reader meets the edit itself.
void Reseal(Bytes& b)
{
    PutU32(b, b.size() - 4, static_cast<uint32_t>(crc32(0L, b.data(), static_cast<uInt>(b.size() - 4))));
}
size_t Find(const Bytes& b, const char* tag)
{
    for (size_t i = 16; i + 4 <= b.size(); ++i)
        if (std::memcmp(&b[i], tag, 4) == 0)
            return i;
    return 0;
}

class BadSave : public SeasonRun {
protected:
    void SetUp() override
    {
        StartCareer(31, 301);
        RunDays(50);
        good = SaveCareerToBytes(career);
        before = StateDump();
    }
    Bytes good;
    std::string before;
};

TEST_F(BadSave, EachDamageIsRefusedNamingItAndTheCareerStaysAsItWas)
{
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
        const char* named;
    };
    const Case cases[] = {
        {"empty", [](Bytes& b) { b.clear(); }, "wrong magic"},
        {"wrong magic", [](Bytes& b) { b[0] = 'X'; }, "wrong magic"},
        {"an older format version", [](Bytes& b) { PutU32(b, 8, 1); }, "format version 1"},
        {"header length beyond the file", [](Bytes& b) { PutU32(b, 12, 0x7FFFFFF); }, "header length"},
        {"a flipped byte", [](Bytes& b) { b[b.size() / 2] ^= 0x40; }, "checksum"},
        {"cut short", [](Bytes& b) { b.resize(b.size() - 1000); }, "checksum"},
        {"cut short, resealed",
         [](Bytes& b) {
             b.resize(b.size() / 2);
             b.resize(b.size() + 4);
             Reseal(b);
         },
         "longer than the file"},
        {"a count beyond the file",
         [](Bytes& b) {
             PutU32(b, Find(b, "COMP") + 13, 0x7FFFFFF);
             Reseal(b);
         },
         "beyond what the file holds"},
        {"a count above any career's",
         [](Bytes& b) {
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
        {"a competition's state that does not read",
         [](Bytes& b) {
             b[Find(b, "COMP") + 8 + 4 + 1 + 4] ^= 0xFF;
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
        {"bytes after the last section",
         [](Bytes& b) {
             b.insert(b.end() - 4, {'J', 'U', 'N', 'K', 0, 0, 0, 0});
             Reseal(b);
         },
         "JUNK"},
    };
    for (const Case& c : cases) {
        Bytes bad = good;
        c.damage(bad);
        std::string error;
        EXPECT_FALSE(LoadCareerFromBytes(career, bad.data(), bad.size(), error)) << c.what;
        EXPECT_NE(error.find(c.named), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find("byte"), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(StateDump(), before) << c.what;
    }
    // The good bytes still load: the refusals above left nothing half-read behind.
    std::string error;
    ASSERT_TRUE(LoadCareerFromBytes(career, good.data(), good.size(), error)) << error;
    EXPECT_EQ(StateDump(), before);
}

TEST_F(BadSave, AMissingFileOrARefusedLoadLeavesTheMainMenuEmpty)
{
    CCareer empty(screens);
    std::string error;
    EXPECT_FALSE(LoadCareer(empty, "save\\slot07.sav", error));
    EXPECT_NE(error.find("save\\slot07.sav"), std::string::npos) << error;
    EXPECT_NE(error.find("no such file"), std::string::npos) << error;
    Bytes bad = good;
    bad[bad.size() - 10] ^= 1;
    EXPECT_FALSE(LoadCareerFromBytes(empty, bad.data(), bad.size(), error));
    EXPECT_FALSE(empty.IsPrepared());
    EXPECT_EQ(StateDump(), before);
}

TEST_F(BadSave, TheHeaderTellsTheSlotListWhoWhereAndWhen)
{
    ASSERT_TRUE(std::filesystem::create_directory("save") || std::filesystem::is_directory("save"));
    std::string error;
    ASSERT_TRUE(SaveCareer(career, SaveSlotFileName(3).c_str(), error)) << error;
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
    // A damaged file is named as such in the list.
    Bytes bytes = good;
    bytes[bytes.size() / 3] ^= 2;
    ASSERT_TRUE(WriteSaveFile("save\\slot04.sav", bytes, error)) << error;
    EXPECT_FALSE(ReadSaveHeader("save\\slot04.sav", header, error));
    EXPECT_NE(error.find("checksum"), std::string::npos) << error;
}

// A write that fails at one step of the system's.
struct FailingStep {
    const char* what;
    CSaveFileSeam seam;
    const char* named;
};
ssize_t NoSpace(int, const void*, size_t n)
{
    static int calls = 0;
    // A first part goes in, then the disk is full.
    if (calls++ % 2 == 0)
        return static_cast<ssize_t>(n / 2);
    errno = ENOSPC;
    return -1;
}
ssize_t NothingWritten(int, const void*, size_t) { return 0; }
int FailedSync(int)
{
    errno = EIO;
    return -1;
}
int FailedClose(int fd)
{
    close(fd);
    errno = EIO;
    return -1;
}

TEST_F(BadSave, AFailedWriteKeepsThePreviousSaveAndNamesFileAndReason)
{
    ASSERT_TRUE(std::filesystem::create_directory("save") || std::filesystem::is_directory("save"));
    std::string error;
    ASSERT_TRUE(WriteSaveFile("save\\slot01.sav", good, error)) << error;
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
        ResetSaveFileSeam();
        EXPECT_NE(error.find("save\\slot01.sav"), std::string::npos) << s.what << ": " << error;
        EXPECT_NE(error.find(s.named), std::string::npos) << s.what << ": " << error;
        EXPECT_EQ(TempWorkDir::Read("save/slot01.sav"), std::string(good.begin(), good.end())) << s.what;
        EXPECT_FALSE(std::filesystem::exists("save/slot01.sav.tmp")) << s.what;
    }
    // A folder that may not be written keeps the old save as well.
    std::filesystem::permissions("save", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool root = geteuid() == 0;
    if (!root) {
        EXPECT_FALSE(WriteSaveFile("save\\slot01.sav", later, error));
        EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
    }
    std::filesystem::permissions("save", std::filesystem::perms::owner_all);
    EXPECT_EQ(TempWorkDir::Read("save/slot01.sav"), std::string(good.begin(), good.end()));
}

TEST_F(BadSave, AKillDuringTheWriteLeavesTheOldSaveOrTheNewOne)
{
    ASSERT_TRUE(std::filesystem::create_directory("save") || std::filesystem::is_directory("save"));
    std::string error;
    ASSERT_TRUE(WriteSaveFile("save\\slot02.sav", good, error)) << error;
    RunDays(2);
    const Bytes later = SaveCareerToBytes(career);
    const std::string oldText(good.begin(), good.end()), newText(later.begin(), later.end());
    int sawOld = 0, sawNew = 0;
    for (int round = 0; round < 8; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Writes the two saves by turns until killed.
            std::string e;
            for (int i = 0;; ++i)
                WriteSaveFile("save\\slot02.sav", i % 2 ? good : later, e);
        }
        usleep(static_cast<useconds_t>(1000 + round * 2500));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const std::string now = TempWorkDir::Read("save/slot02.sav");
        ASSERT_TRUE(now == oldText || now == newText) << "round " << round << ": " << now.size() << " bytes";
        (now == oldText ? sawOld : sawNew)++;
        CSaveHeader header;
        EXPECT_TRUE(ReadSaveHeader("save\\slot02.sav", header, error)) << error;
    }
    EXPECT_EQ(sawOld + sawNew, 8);
}

} // namespace
