#include "manager/app/savegame/SavedGame.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <zlib.h>

#include "manager/app/program/Career.h"
#include "manager/app/menus/MainMenuScreen.h"
#include "manager/app/menus/StaffCharacters.h"
#include "manager/app/savegame/CareerSave.h"
#include "manager/app/savegame/ClubSave.h"
#include "manager/app/savegame/DatabaseSave.h"
#include "manager/app/savegame/SaveStream.h"
#include "manager/app/savegame/SaveFileSeam.h"
#include "manager/club/FinanceWeek.h"
#include "manager/club/HumanManager.h"
#include "manager/club/TeamSteps.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Team.h"
#include "platform/FileSystem.h"
#include "platform/Random.h"

namespace {

constexpr char kMagic[8] = {'M', 'G', 'R', 'S', 'A', 'V', 'E', '\x1A'};
// 2: each competition's entrant marks follow its state.
constexpr uint32_t kFormatVersion = 2;
constexpr size_t kFixedStart = sizeof kMagic + 4 + 4; // magic, version, header length
constexpr size_t kCrcSize = 4;
constexpr uint32_t kMaxHeaderLength = 1 << 16;
constexpr uint32_t kMaxManagers = 16;
// A saved game larger than this is no file of ours.
constexpr uint64_t kMaxSaveSize = uint64_t(1) << 30;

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
    if (out.formatVersion != kFormatVersion)
        throw CSaveError("format version " + std::to_string(out.formatVersion) + " where this program reads " +
                         std::to_string(kFormatVersion) + " (byte 8)");
    const uint32_t length = LittleU32(data + 12);
    if (length > kMaxHeaderLength || length > size - kFixedStart)
        throw CSaveError("a header length of " + std::to_string(length) + " beyond the file (byte 12)");
    CSaveReader in(data + kFixedStart, length, kFixedStart);
    out.programVersion = in.Text();
    out.date = in.Date();
    out.weekCounter = in.U32();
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

// The whole file in memory; false with the reason.
bool ReadWholeFile(const char* fileName, std::vector<uint8_t>& out, std::string& error)
{
    std::string path;
    if (!plat::DiskPath(fileName, path)) {
        error = std::string("cannot read ") + fileName + ": not a usable name";
        return false;
    }
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        error = std::string("cannot read ") + fileName + ": " +
                (e == ENOENT ? std::string("there is no such file") : Reason(e));
        return false;
    }
    out.clear();
    uint8_t block[1 << 16];
    for (;;) {
        const ssize_t n = read(fd, block, sizeof block);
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
        if (out.size() > kMaxSaveSize) {
            error = std::string("cannot read ") + fileName + ": far too large for a saved game";
            close(fd);
            return false;
        }
    }
    close(fd);
    return true;
}

ssize_t SystemWrite(int fd, const void* data, size_t n) { return write(fd, data, n); }
int SystemFsync(int fd) { return fsync(fd); }
int SystemClose(int fd) { return close(fd); }

CSaveFileSeam gSeam{SystemWrite, SystemFsync, SystemClose};

// Where a prepared career's previous state goes after the swap, and what a
// load of a career that was not prepared still needs.
void AfterSwap(bool wasPrepared)
{
    // The match-day cache came with the team table (it is saved as it was).
    gCurrentMatch = nullptr;
    if (!wasPrepared) {
        InstallClubMatchHooks();
        LoadStaffMenuPictures();
        LoadStaffMonitorPictures();
    }
    gInManagerTurn = false;
}

} // namespace

CSaveFileSeam& SaveFileSeam() { return gSeam; }
void ResetSaveFileSeam() { gSeam = {SystemWrite, SystemFsync, SystemClose}; }

std::string SaveSlotFileName(int slot)
{
    if (slot == kWeeklySaveSlot)
        return "save\\weekly.sav";
    char name[32];
    std::snprintf(name, sizeof name, "save\\slot%02d.sav", slot);
    return name;
}

bool ReadSaveHeader(const char* fileName, CSaveHeader& out, std::string& error)
{
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(fileName, bytes, error))
        return false;
    try {
        const size_t body = ReadHeaderPart(bytes.data(), bytes.size(), out);
        CheckCrc(bytes.data(), bytes.size(), body);
    } catch (const CSaveError& e) {
        error = std::string(fileName) + ": " + e.what();
        return false;
    }
    return true;
}

std::vector<uint8_t> SaveCareerToBytes(const CCareer& career)
{
    // Inside a day the state is no boundary: the bytes of the day's start stand for it.
    if (career.InDay() && !career.DayStartSave().empty())
        return career.DayStartSave();
    CSaveWriter out;
    out.Bytes(kMagic, sizeof kMagic);
    out.U32(kFormatVersion);
    const size_t lengthAt = out.Size();
    out.U32(0);
    WriteHeaderFields(out);
    const uint32_t length = static_cast<uint32_t>(out.Size() - kFixedStart);
    for (int i = 0; i < 4; ++i)
        out.Data()[lengthAt + i] = static_cast<uint8_t>(length >> (8 * i));
    WriteCareerState(out, career);
    WriteCompetitions(out);
    WriteDatabase(out);
    WriteClubs(out);
    out.U32(Crc(out.Data().data(), out.Size()));
    return std::move(out.Data());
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
    const std::string temporary = path + ".tmp";
    const auto fail = [&](const std::string& why) {
        unlink(temporary.c_str());
        error = std::string("cannot save to ") + fileName + ": " + why;
        return false;
    };
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return fail(Reason(errno));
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
    } catch (const CSaveError& e) {
        error = std::string("cannot save to ") + fileName + ": " + e.what();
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

bool LoadCareerFromBytes(CCareer& career, const uint8_t* data, size_t size, std::string& error)
{
    // Making the fresh competitions draws: a refused file must leave the
    // generator where it was (a loaded one sets it from the file).
    const uint32_t randBefore = plat::GetRandState();
    try {
        CSaveHeader header;
        const size_t body = ReadHeaderPart(data, size, header);
        CheckCrc(data, size, body);
        CSaveReader in(data + body, size - body - kCrcSize, body);
        const CSavedCareerState state = ReadCareerState(in);
        std::unique_ptr<CCompetitionRegistry> competitions = ReadCompetitions(in, state);
        std::unique_ptr<CSavedDatabase> database = ReadDatabase(in);
        std::unique_ptr<CSavedClubs> clubs = ReadClubs(in, *database);
        if (!in.AtEnd())
            in.Fail("unknown section " + in.PeekTag() + " after the last");
        // Everything has read back: only now does the career change.
        const bool wasPrepared = career.IsPrepared();
        SwapInDatabase(*database);
        SwapInClubs(*clubs);
        SwapInCompetitions(*competitions);
        ApplyCareerState(state, career);
        AfterSwap(wasPrepared);
        // The previous career goes: the clubs before the tables they point into.
        clubs.reset();
        database.reset();
        competitions.reset();
    } catch (const CSaveError& e) {
        plat::SetRandState(randBefore);
        error = e.what();
        return false;
    }
    return true;
}
