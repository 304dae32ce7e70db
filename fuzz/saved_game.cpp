// Feeds arbitrary bytes to the saved-game reader: as a whole file (the first
// byte odd; 1 modulo 4 with its checksum made to agree, so that a change
// reaches the sections' readers, 3 modulo 4 as it is), as the list of a turn's calls that ends a game saved in a turn
// (the first byte 2 modulo 4: its calls, the managed club's own state whole
// among them, read against small tables of two clubs and their players), or as
// the body of a file whose header and checksum are right, so that the sections'
// readers meet the bytes: of format 2 (the first byte 0 modulo 8) or of format 4,
// whose header says whether a TURN section follows (4 modulo 8; the flag is the
// first byte's bit 4). A refused load must
// leave the empty career as it was; an accepted one must free cleanly, and a
// whole file accepted plays its day first, on the sample world's tables
// (written into a temporary folder at the start).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include <zlib.h>

#include "manager/app/savegame/DatabaseSave.h"
#include "manager/app/savegame/SaveStream.h"
#include "manager/app/savegame/SavedGame.h"
#include "manager/app/savegame/TurnLog.h"
#include "manager/app/program/Career.h"
#include "manager/club/HumanClub.h"
#include "manager/club/StadiumWorks.h"
#include "manager/database/Player.h"
#include "tools/world/HeadlessCareer.h"
#include "tools/world/WorldFiles.h"

namespace {

void PutU32(std::vector<uint8_t>& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Magic, the format version, a header of an empty manager list (and in
// format 4 the flag of a TURN section), the body, the CRC.
std::vector<uint8_t> Wrapped(const uint8_t* body, size_t size, uint32_t version, bool turnFollows)
{
    std::vector<uint8_t> b = {'M', 'G', 'R', 'S', 'A', 'V', 'E', 0x1A};
    PutU32(b, version);
    std::vector<uint8_t> header = {1, 0, '1', 1, 7, 0xCF, 0x07, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    if (version >= 4)
        header.push_back(turnFollows ? 1 : 0);
    PutU32(b, static_cast<uint32_t>(header.size()));
    b.insert(b.end(), header.begin(), header.end());
    b.insert(b.end(), body, body + size);
    PutU32(b, static_cast<uint32_t>(crc32(0L, b.data(), static_cast<uInt>(b.size()))));
    return b;
}

// Clubs 301 and 302 with players 1 to 40 (the odd ones at 301), made once.
const CSavedDatabase& TurnTables()
{
    static CSavedDatabase* tables = [] {
        auto* db = new CSavedDatabase;
        db->teams.records = new CTeam[2];
        db->teams.records[0].id = 301;
        db->teams.records[1].id = 302;
        db->teams.count = 2;
        db->teams.RebuildIndex();
        for (uint32_t id = 1; id <= 40; ++id) {
            auto* player = new CPlayer;
            player->id = id;
            player->teamId = id % 2 ? 301 : 302;
            db->players.Add(player);
            db->teams.records[id % 2 ? 0 : 1].squad.Add(player);
        }
        db->players.IndexAll();
        // The first club is a manager's, with a ground: the calls on its business read whole.
        CTeam& managed = db->teams.records[0];
        managed.humanClub = new CHumanClub(managed);
        managed.stadiumWorks = new CStadiumWorks;
        return db;
    }();
    return *tables;
}

// The checksum of the bytes before it made to agree with them.
void Reseal(std::vector<uint8_t>& file)
{
    if (file.size() < 4)
        return;
    const uint32_t crc = static_cast<uint32_t>(crc32(0L, file.data(), static_cast<uInt>(file.size() - 4)));
    for (int i = 0; i < 4; ++i)
        file[file.size() - 4 + static_cast<size_t>(i)] = static_cast<uint8_t>(crc >> (8 * i));
}

// The world's folder is the working folder only while an input is read and
// played: the corpus and the artifacts stay where they were named.
std::filesystem::path gWorld, gHome;

void RemoveWorld()
{
    std::error_code ec;
    std::filesystem::remove_all(gWorld, ec);
}

struct InWorld {
    InWorld() { std::filesystem::current_path(gWorld); }
    ~InWorld() { std::filesystem::current_path(gHome); }
};

} // namespace

// The sample world's tables, for the days that accepted files play.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    std::error_code ec;
    std::string folder = (std::filesystem::temp_directory_path(ec) / "fuzz_saved_game.XXXXXX").string();
    if (ec || !mkdtemp(folder.data()) || !sample::GenerateWorldTables(folder, 1))
        std::abort();
    gWorld = folder;
    gHome = std::filesystem::current_path();
    std::atexit(RemoveWorld);
    {
        InWorld in;
        LoadStartUpTables();
    }
    // A crash's input is written where the run started, not in the world's
    // folder (libFuzzer reads its flags after this).
    bool prefixed = false;
    for (int i = 1; i < *argc; ++i)
        prefixed = prefixed || std::string((*argv)[i]).rfind("-artifact_prefix=", 0) == 0;
    if (!prefixed) {
        static std::vector<char*> args(*argv, *argv + *argc);
        static std::string prefix = "-artifact_prefix=" + gHome.string() + "/";
        args.insert(args.begin() + 1, prefix.data());
        args.push_back(nullptr);
        *argc += 1;
        *argv = args.data();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] % 4 == 2) {
        CSaveReader in(data + 1, size - 1, 1);
        try {
            ReadTurnLog(in, TurnTables());
        } catch (const CSaveError& e) {
            if (std::string(e.what()).find("byte ") == std::string::npos)
                std::abort(); // every refusal says where
        }
        return 0;
    }
    const bool whole = (data[0] & 1) != 0;
    std::vector<uint8_t> file = whole ? std::vector<uint8_t>(data + 1, data + size)
                                      : Wrapped(data + 1, size - 1, data[0] % 8 == 4 ? 4 : 2, (data[0] & 16) != 0);
    if (data[0] % 4 == 1)
        Reseal(file);
    const InWorld in;
    world::CHeadlessCareer run;
    std::string error;
    if (!LoadCareerFromBytes(run.career, file.data(), file.size(), error)) {
        if (error.empty() || run.career.IsPrepared())
            std::abort();
        return 0;
    }
    if (whole) {
        try {
            run.RunDay();
        } catch (const CPxlException& e) {
            // A career whose managers are all gone ends; anything else is a fault.
            if (e.code != static_cast<int32_t>(kFlowQuit))
                throw;
        }
    }
    run.career.EndCareer();
    return 0;
}
