#include "manager/app/savegame/SavedGame.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <set>
#include <new>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include "manager/app/program/Career.h"
#include "manager/app/menus/MainMenuScreen.h"
#include "manager/app/savegame/CareerSave.h"
#include "manager/app/savegame/ClubSave.h"
#include "manager/app/savegame/DatabaseSave.h"
#include "manager/app/savegame/SaveStream.h"
#include "manager/app/savegame/SaveFileSeam.h"
#include "manager/app/savegame/TurnLog.h"
#include "manager/club/FinanceWeek.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "platform/FileSystem.h"
#include "platform/Random.h"
#include "pxlkit/core/PxlException.h"

namespace {

constexpr char kMagic[8] = {'M', 'G', 'R', 'S', 'A', 'V', 'E', '\x1A'};
// 2: each competition's entrant marks follow its state.
// 3: a game saved in a turn ends with the calls made in the day's turns
// (section TURN).
// 4: the turn list keeps the managed club's own state whole, and the header's
// last byte says whether a TURN section follows, so that a file with that
// section cut off is refused rather than read as the day's start.
// 5: each competition's class (full or simplified) follows its started flag,
// and the turn list keeps the marks for viewing, the call-up calendar read in
// a turn and the transfer log's sort. Files of versions 2 to 4 still load.
constexpr uint32_t kFormatVersion = 5;
constexpr uint32_t kFirstVersionWithTurnFlag = 4;
constexpr uint32_t kOldestFormatVersion = 2;
constexpr size_t kFixedStart = sizeof kMagic + 4 + 4; // magic, version, header length
constexpr size_t kCrcSize = 4;
constexpr uint32_t kMaxHeaderLength = 1 << 16;
constexpr uint32_t kMaxManagers = 16;
// A saved game larger than this is no file of ours: a career of the sample
// world writes about 9 MB, one of the fullest world about three times that.
constexpr uint64_t kMaxSaveSize = uint64_t(256) << 20;

uint32_t Crc(const uint8_t* data, size_t size)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    while (size > 0) {
        const uInt n = size > (1u << 30) ? (1u << 30) : static_cast<uInt>(size);
        crc = crc32(crc, data, n);
        data += n;
        size -= n;
    }
    return static_cast<uint32_t>(crc);
}

uint32_t LittleU32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }

std::string ProgramVersionText()
{
    char text[64];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", gProgramVersion.major, gProgramVersion.minor,
                  gProgramVersion.build, gProgramVersion.revision);
    return text;
}

void WriteHeaderFields(CSaveWriter& out)
{
    out.Text(ProgramVersionText().c_str());
    out.Date(gCurrentDate);
    out.U32(gWeekCounter);
    out.U64(static_cast<uint64_t>(std::time(nullptr)));
    const uint32_t count = gHumanManagers.Count() < kMaxManagers ? gHumanManagers.Count() : kMaxManagers;
    out.U8(static_cast<uint8_t>(count));
    for (uint32_t i = 0; i < count; ++i) {
        const CHumanManager& m = gHumanManagers.entries.items[i];
        const CTeam* team = m.teamId <= 0xFFFF ? gTeamTable.FindById(m.teamId) : nullptr;
        out.Text(m.name);
        out.U32(m.teamId);
        out.Text(team && team->name ? team->name : "");
    }
    // Whether a TURN section follows: set when the section is added.
    out.Bool(false);
}

// Checks magic, version and the header's length; reads the header. The
// reader is left at the body. Throws CSaveError.
size_t ReadHeaderPart(const uint8_t* data, size_t size, CSaveHeader& out)
{
    if (size < sizeof kMagic || std::memcmp(data, kMagic, sizeof kMagic) != 0)
        throw CSaveError("it is not a saved game (wrong magic text, byte 0)");
    if (size < kFixedStart)
        throw CSaveError("truncated header (byte " + std::to_string(size) + ")");
    out.formatVersion = LittleU32(data + 8);
    if (out.formatVersion < kOldestFormatVersion || out.formatVersion > kFormatVersion)
        throw CSaveError("format version " + std::to_string(out.formatVersion) + " where this program reads " +
                         std::to_string(kOldestFormatVersion) + " to " + std::to_string(kFormatVersion) +
                         " (byte 8)");
    const uint32_t length = LittleU32(data + 12);
    if (length > kMaxHeaderLength || length > size - kFixedStart)
        throw CSaveError("a header length of " + std::to_string(length) + " beyond the file (byte 12)");
    CSaveReader in(data + kFixedStart, length, kFixedStart, "header");
    out.programVersion = in.Text();
    out.date = in.Date();
    out.weekCounter = in.Ranged(0, kWeeksPerSeason - 1, "a week counter");
    out.writtenAt = static_cast<int64_t>(in.U64());
    const uint8_t managers = in.U8();
    if (managers > kMaxManagers)
        in.Fail("a count of " + std::to_string(managers) + " managers");
    out.managers.clear();
    for (uint8_t i = 0; i < managers; ++i) {
        CSaveHeader::Manager m;
        m.name = in.Text();
        m.clubId = in.U32();
        m.clubName = in.Text();
        out.managers.push_back(std::move(m));
    }
    out.turnFollows = out.formatVersion >= kFirstVersionWithTurnFlag && in.Bool();
    if (!in.AtEnd())
        in.Fail("header longer than its fields");
    return kFixedStart + length;
}

void CheckCrc(const uint8_t* data, size_t size, size_t bodyStart)
{
    if (size < bodyStart + kCrcSize)
        throw CSaveError("truncated file: no checksum (byte " + std::to_string(size) + ")");
    const uint32_t stored = LittleU32(data + size - kCrcSize);
    if (Crc(data, size - kCrcSize) != stored)
        throw CSaveError("the checksum does not match: the file is damaged (byte " +
                         std::to_string(size - kCrcSize) + ")");
}

std::string Reason(int error) { return std::strerror(error); }

void PutU32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Sets the header's flag of a TURN section, its last byte (the caller seals
// the file again).
void MarkTurnFollows(std::vector<uint8_t>& bytes)
{
    CSaveHeader header;
    const size_t body = ReadHeaderPart(bytes.data(), bytes.size(), header);
    if (header.formatVersion < kFirstVersionWithTurnFlag)
        throw CSaveError("a day's start of an earlier format");
    bytes[body - 1] = 1;
}

// The most turns the day of the state read can give: one a managed club
// (its match, or the turn of a day without one), and on a Saturday out of
// the league's dates a second, the off-season turn, when that option is on.
uint32_t TurnsTheDayGives(const CSavedCareerState& state, const CSavedClubs& clubs)
{
    uint32_t managed = 0;
    for (uint32_t i = 0; i < clubs.managers.Count(); ++i)
        managed += clubs.managers.entries.items[i].teamId <= 0xFFFF ? 1 : 0;
    const bool offSeasonTurns = state.Option(optOffSeasonTurns) != 0 && state.date.year >= 2000 &&
                                state.date.IsSaturday();
    return offSeasonTurns ? 2 * managed : managed;
}

// Sets the header's written-at time and seals the file again.
void StampWrittenAt(std::vector<uint8_t>& bytes, int64_t when)
{
    CSaveHeader header;
    ReadHeaderPart(bytes.data(), bytes.size(), header);
    CSaveReader in(bytes.data() + kFixedStart, bytes.size() - kFixedStart, kFixedStart);
    in.Text();
    in.Date();
    in.U32();
    const size_t at = in.Offset();
    for (int i = 0; i < 8; ++i)
        bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint64_t>(when) >> (8 * i));
    if (bytes.size() < at + 8 + kCrcSize)
        throw CSaveError("truncated file: no checksum");
    PutU32(bytes.data() + bytes.size() - kCrcSize, Crc(bytes.data(), bytes.size() - kCrcSize));
}

// Opens a saved game for reading: a regular file only (a pipe or a device
// named like a slot must not hang the list), of at most kMaxSaveSize bytes.
// -1 with the reason in error.
int OpenSaveFile(const char* fileName, uint64_t& size, std::string& error)
{
    std::string path;
    if (!plat::DiskPath(fileName, path)) {
        error = std::string("cannot read ") + fileName + ": not a usable name";
        return -1;
    }
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        error = std::string("cannot read ") + fileName + ": " +
                (e == ENOENT ? std::string("there is no such file") : Reason(e));
        return -1;
    }
    struct stat st = {};
    const char* refusal = nullptr;
    if (fstat(fd, &st) != 0)
        refusal = "its size cannot be learnt";
    else if (!S_ISREG(st.st_mode))
        refusal = "it is not a file";
    else if (static_cast<uint64_t>(st.st_size) > kMaxSaveSize)
        refusal = "far too large for a saved game";
    if (refusal) {
        error = std::string("cannot read ") + fileName + ": " + refusal;
        close(fd);
        return -1;
    }
    size = static_cast<uint64_t>(st.st_size);
    return fd;
}

// Up to `limit` bytes of the file from its start; false with the reason.
bool ReadFilePart(const char* fileName, uint64_t limit, std::vector<uint8_t>& out, std::string& error)
{
    uint64_t size = 0;
    const int fd = OpenSaveFile(fileName, size, error);
    if (fd < 0)
        return false;
    out.clear();
    out.reserve(static_cast<size_t>(size < limit ? size : limit));
    uint8_t block[1 << 16];
    while (out.size() < limit) {
        const uint64_t want = limit - out.size() < sizeof block ? limit - out.size() : sizeof block;
        const ssize_t n = read(fd, block, static_cast<size_t>(want));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = std::string("cannot read ") + fileName + ": " + Reason(errno);
            close(fd);
            return false;
        }
        if (n == 0)
            break;
        out.insert(out.end(), block, block + n);
    }
    close(fd);
    return true;
}

// The whole file in memory; false with the reason. A file that grew past the
// limit while being read is refused as well.
bool ReadWholeFile(const char* fileName, std::vector<uint8_t>& out, std::string& error)
{
    if (!ReadFilePart(fileName, kMaxSaveSize + 1, out, error))
        return false;
    if (out.size() <= kMaxSaveSize)
        return true;
    out.clear();
    error = std::string("cannot read ") + fileName + ": far too large for a saved game";
    return false;
}

// Our temporary files are "<file>.<pid>.<n>.tmp" beside the file; older
// programs wrote "<file>.tmp".
constexpr char kTemporaryEnd[] = ".tmp";

// Digits alone, without a leading zero (as std::to_string writes a number).
bool IsNumberText(const std::string& text, size_t from, size_t to)
{
    if (from >= to || (text[from] == '0' && to - from > 1) || to - from > 10)
        return false;
    for (size_t i = from; i < to; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

// The process that writes the temporary file of this name, 0 for the older
// fixed name, -1 for a name that is not one of ours: exactly
// "<base>.<pid>.<n>.tmp" or "<base>.tmp".
long TemporaryOwner(const std::string& entry, const std::string& base)
{
    const size_t endLength = sizeof kTemporaryEnd - 1;
    if (entry.size() < base.size() + endLength || entry.compare(0, base.size(), base) != 0 ||
        entry.compare(entry.size() - endLength, endLength, kTemporaryEnd) != 0)
        return -1;
    const size_t from = base.size(), to = entry.size() - endLength;
    if (from == to)
        return 0;
    const size_t second = entry.find('.', from + 1);
    if (entry[from] != '.' || second == std::string::npos || second >= to || !IsNumberText(entry, from + 1, second) ||
        !IsNumberText(entry, second + 1, to))
        return -1;
    const unsigned long pid = std::stoul(entry.substr(from + 1, second - from - 1));
    if (pid == 0 || pid > 0x7FFFFFFF)
        return -1;
    return static_cast<long>(pid);
}

// The temporary files this process is writing now: a killed earlier game
// may have had the same process id, and its files are no save of ours.
std::mutex gWritingMutex;
std::set<std::string> gWriting;

void BeginWriting(const std::string& name)
{
    std::lock_guard<std::mutex> lock(gWritingMutex);
    gWriting.insert(name);
}

void EndWriting(const std::string& name)
{
    std::lock_guard<std::mutex> lock(gWritingMutex);
    gWriting.erase(name);
}

bool WritingNow(const std::string& name)
{
    std::lock_guard<std::mutex> lock(gWritingMutex);
    return gWriting.count(name) != 0;
}

// A save writes its temporary file under a lock it holds until the file is
// renamed or removed: a file nobody holds the lock of is no save running,
// whatever process now has the id its name carries.
bool HeldByAWriter(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(fd);
    return held;
}

// Whether the temporary file of that owner is left by a save that ended
// without finishing.
bool IsLeftOver(const std::string& path, long owner)
{
    if (owner == 0)
        return true;
    if (owner == static_cast<long>(getpid()))
        return !WritingNow(path);
    if (kill(static_cast<pid_t>(owner), 0) != 0 && errno == ESRCH)
        return true;
    return !HeldByAWriter(path);
}

std::atomic<unsigned> gTemporaryCount{0};

// Splits a disk path at its last slash.
void SplitPath(const std::string& path, std::string& folder, std::string& base)
{
    const size_t slash = path.rfind('/');
    folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    base = slash == std::string::npos ? path : path.substr(slash + 1);
}

ssize_t SystemWrite(int fd, const void* data, size_t n) { return write(fd, data, n); }
int SystemFsync(int fd) { return fsync(fd); }
int SystemClose(int fd) { return close(fd); }

CSaveFileSeam gSeam{SystemWrite, SystemFsync, SystemClose};
CLoadPartHook gLoadPartHook = nullptr;

void PartRead(const char* part)
{
    if (gLoadPartHook)
        gLoadPartHook(part);
}

} // namespace

CSaveFileSeam& SaveFileSeam() { return gSeam; }
void ResetSaveFileSeam() { gSeam = {SystemWrite, SystemFsync, SystemClose}; }
void SetLoadPartHook(CLoadPartHook hook) { gLoadPartHook = hook; }

std::string SaveSlotFileName(int slot)
{
    if (slot == kWeeklySaveSlot)
        return "save\\weekly.sav";
    char name[32];
    std::snprintf(name, sizeof name, "save\\slot%02d.sav", slot);
    return name;
}

void RemoveStraySaveFiles(const char* fileName)
{
    std::string path, folder, base;
    if (!plat::DiskPath(fileName, path))
        return;
    SplitPath(path, folder, base);
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return;
    std::vector<std::string> stray;
    while (const dirent* e = readdir(dir)) {
        const long owner = TemporaryOwner(e->d_name, base);
        // A save running now keeps its file: this program's own and another
        // game's.
        const std::string name = folder + "/" + e->d_name;
        if (owner >= 0 && e->d_type != DT_DIR && IsLeftOver(name, owner))
            stray.push_back(name);
    }
    closedir(dir);
    for (const std::string& name : stray)
        unlink(name.c_str());
}

void RemoveStraySavesOfEverySlot()
{
    for (int slot = kWeeklySaveSlot; slot <= kSaveSlots; ++slot)
        RemoveStraySaveFiles(SaveSlotFileName(slot).c_str());
}

bool ReadSaveHeader(const char* fileName, CSaveHeader& out, std::string& error)
{
    std::vector<uint8_t> bytes;
    if (!ReadFilePart(fileName, kFixedStart + kMaxHeaderLength, bytes, error))
        return false;
    try {
        ReadHeaderPart(bytes.data(), bytes.size(), out);
    } catch (const CSaveError& e) {
        error = std::string(fileName) + ": " + e.what();
        return false;
    }
    return true;
}

std::vector<uint8_t> SaveCareerToBytes(const CCareer& career, std::vector<uint8_t> room)
{
    // Inside a day the state is no boundary: the bytes of the day's start
    // stand for it, with the calls of the day's turns after them.
    if (career.InDay() && !career.DayStartSave().empty()) {
        std::vector<uint8_t> bytes = career.DayStartSave();
        const CTurnLog log = turnlog::Current();
        if (log.turns == 0 || bytes.size() < kCrcSize)
            return bytes;
        CSaveWriter turn;
        WriteTurnLog(turn, log);
        const std::vector<uint8_t>& section = turn.Data();
        MarkTurnFollows(bytes);
        bytes.resize(bytes.size() - kCrcSize);
        bytes.insert(bytes.end(), section.begin(), section.end());
        const uint32_t crc = Crc(bytes.data(), bytes.size());
        bytes.resize(bytes.size() + kCrcSize);
        PutU32(bytes.data() + bytes.size() - kCrcSize, crc);
        return bytes;
    }
    if (career.InDay() && career.DayStartSaveFailed())
        throw CSaveError("the game cannot be saved in this turn");
    CSaveWriter out(std::move(room));
    // About the last save's length: the buffer does not grow as it fills.
    static size_t lastSize = 0;
    out.Reserve(lastSize + lastSize / 8);
    out.Bytes(kMagic, sizeof kMagic);
    out.U32(kFormatVersion);
    const size_t lengthAt = out.Size();
    out.U32(0);
    WriteHeaderFields(out);
    const uint32_t length = static_cast<uint32_t>(out.Size() - kFixedStart);
    out.PatchU32(lengthAt, length);
    WriteCareerState(out, career);
    WriteCompetitions(out);
    WriteDatabase(out);
    WriteClubs(out);
    std::vector<uint8_t>& bytes = out.Data();
    const uint32_t crc = Crc(bytes.data(), bytes.size());
    bytes.resize(bytes.size() + 4);
    PutU32(bytes.data() + bytes.size() - 4, crc);
    lastSize = bytes.size();
    return std::move(bytes);
}

bool WriteSaveFile(const char* fileName, const std::vector<uint8_t>& bytes, std::string& error)
{
    std::string path;
    if (!plat::DiskPath(fileName, path)) {
        error = std::string("cannot save to ") + fileName + ": not a usable name";
        return false;
    }
    // The folder of the saved games is made on first use.
    const char* slash = std::strrchr(fileName, '\\');
    if (slash) {
        const std::string folder(fileName, slash);
        if (!plat::DirectoryExists(folder.c_str()))
            plat::CreateDirectory(folder.c_str());
    }
    RemoveStraySaveFiles(fileName);
    // A name of this save alone: two games saving to one slot never share it.
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = path + "." + std::to_string(getpid()) + "." + std::to_string(gTemporaryCount++) + kTemporaryEnd;
        // Named as ours before the file exists: a look for leftovers in
        // this process passes it by.
        BeginWriting(temporary);
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0)
            EndWriting(temporary);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    // Held until the file is renamed or removed (another game's look for
    // leftovers asks for it).
    if (fd >= 0)
        flock(fd, LOCK_EX | LOCK_NB);
    struct Writing {
        const std::string& name;
        bool on;
        ~Writing()
        {
            if (on)
                EndWriting(name);
        }
    } writing{temporary, fd >= 0};
    const auto fail = [&](const std::string& why) {
        unlink(temporary.c_str());
        error = std::string("cannot save to ") + fileName + ": " + why;
        return false;
    };
    if (fd < 0) {
        const int e = errno;
        // The name was not made by this call: nothing of ours to remove.
        temporary.clear();
        error = std::string("cannot save to ") + fileName + ": " + Reason(e);
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = gSeam.write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const std::string why = n < 0 ? Reason(errno) : std::string("short write");
            gSeam.close(fd);
            return fail(why);
        }
        done += static_cast<size_t>(n);
    }
    if (gSeam.fsync(fd) != 0) {
        const std::string why = Reason(errno);
        gSeam.close(fd);
        return fail(why);
    }
    if (gSeam.close(fd) != 0)
        return fail("the file did not close: " + Reason(errno));
    if (rename(temporary.c_str(), path.c_str()) != 0)
        return fail(Reason(errno));
    // The rename itself reaches the disk with the folder's entry.
    const std::string folderPath = path.find('/') == std::string::npos ? "." : path.substr(0, path.rfind('/'));
    const int dir = open(folderPath.empty() ? "/" : folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

bool SaveCareer(const CCareer& career, const char* fileName, std::string& error)
{
    if (!career.IsPrepared()) {
        error = std::string("cannot save to ") + fileName + ": no career is being played";
        return false;
    }
    std::vector<uint8_t> bytes;
    try {
        bytes = SaveCareerToBytes(career);
        // The bytes may be those of the day's start: the file says when it was written.
        StampWrittenAt(bytes, static_cast<int64_t>(std::time(nullptr)));
    } catch (const CSaveError& e) {
        error = std::string("cannot save to ") + fileName + ": " + e.what();
        return false;
    } catch (const std::bad_alloc&) {
        error = std::string("cannot save to ") + fileName + ": out of memory";
        return false;
    }
    // A file that would not load is not written: the slot keeps its old one.
    std::string why;
    if (!SaveReadsBack(bytes, why)) {
        error = std::string("cannot save to ") + fileName + ": the game would not load back from it: " + why;
        return false;
    }
    return WriteSaveFile(fileName, bytes, error);
}

bool LoadCareer(CCareer& career, const char* fileName, std::string& error)
{
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(fileName, bytes, error))
        return false;
    if (LoadCareerFromBytes(career, bytes.data(), bytes.size(), error))
        return true;
    error = std::string(fileName) + ": " + error;
    return false;
}

namespace {

// A whole file read into fresh tables, the career untouched. The parts go
// in the reverse of their order: the clubs before the tables they point into.
struct CReadGame {
    CSavedCareerState state;
    std::unique_ptr<CCompetitionRegistry> competitions;
    std::unique_ptr<CSavedDatabase> database;
    std::unique_ptr<CSavedClubs> clubs;
    CTurnLog turns;
};

// Throws CSaveError (or what running out of memory throws).
void ReadGame(const uint8_t* data, size_t size, CReadGame& game)
{
    CSaveHeader header;
    const size_t body = ReadHeaderPart(data, size, header);
    CheckCrc(data, size, body);
    CSaveReader in(data + body, size - body - kCrcSize, body);
    game.state = ReadCareerState(in);
    PartRead("career");
    game.competitions = ReadCompetitions(in, game.state, header.formatVersion);
    PartRead("competitions");
    game.database = ReadDatabase(in);
    CheckPendingPlan(game.state, data + body, size - body - kCrcSize, body, game.database->teams);
    PartRead("database");
    game.clubs = ReadClubs(in, *game.database, *game.competitions);
    PartRead("clubs");
    const bool turnSection = header.formatVersion >= kFirstVersionWithTurnFlag
                                 ? header.turnFollows
                                 : header.formatVersion >= 3 && in.PeekTag() == "TURN";
    if (turnSection) {
        if (in.PeekTag() != "TURN")
            in.Fail("no section TURN where the header says one follows");
        const size_t countAt = in.Offset() + 8;
        game.turns = ReadTurnLog(in, *game.database);
        const uint32_t most = TurnsTheDayGives(game.state, *game.clubs);
        if (game.turns.turns > most)
            throw CSaveError("a count of " + std::to_string(game.turns.turns) + " turns where the day gives " +
                             std::to_string(most) + " (section TURN, byte " + std::to_string(countAt) + ")");
    }
    if (!in.AtEnd())
        in.Fail("unknown section " + in.PeekTag() + " after the last");
}

// Runs `read`; false with the reason in error when it throws. Making the
// fresh competitions draws: the generator is left where it was on a failure
// (a loaded game sets it from the file).
template <class Read>
bool ReadGuarded(Read&& read, std::string& error)
{
    const uint32_t randBefore = plat::GetRandState();
    try {
        read();
        return true;
    } catch (const CSaveError& e) {
        error = e.what();
    } catch (const std::bad_alloc&) {
        error = "out of memory while reading it";
    } catch (const CPxlException& e) {
        error = e.code == kPxlErrorOutOfMemory ? std::string("out of memory while reading it")
                                               : "it does not read (error " + std::to_string(e.code) + ")";
    }
    plat::SetRandState(randBefore);
    return false;
}

} // namespace

bool SaveReadsBack(const std::vector<uint8_t>& bytes, std::string& error)
{
    const uint32_t randBefore = plat::GetRandState();
    const bool read = ReadGuarded([&] {
        CReadGame game;
        ReadGame(bytes.data(), bytes.size(), game);
    }, error);
    plat::SetRandState(randBefore);
    return read;
}

bool LoadCareerFromBytes(CCareer& career, const uint8_t* data, size_t size, std::string& error)
{
    return ReadGuarded([&] {
        CReadGame game;
        ReadGame(data, size, game);
        // Everything has read back: only now does the career change.
        SwapInDatabase(*game.database);
        SwapInClubs(*game.clubs);
        SwapInCompetitions(*game.competitions);
        ApplyCareerState(game.state, career);
        career.ReadyForPlay();
        turnlog::SetPending(std::move(game.turns));
        // The previous career goes with `game`.
    }, error);
}
