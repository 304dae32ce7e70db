#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "manager/database/Coach.h"
#include "manager/database/PlayerStatsStore.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Stadium.h"
#include "manager/database/Team.h"

class CSaveReader;
class CSaveWriter;

// The part of a saved game that manager/database holds: the stadium, coach,
// player and team tables, the player statistics store with its working files,
// and the small state of the world tables that a career moves on (the name
// sets' last picks). Read into fresh objects; nothing global changes until
// SwapInDatabase.
struct CSavedDatabase {
    // A working file of "save\actual": its system name and its bytes.
    struct WorkingFile {
        std::string name;
        std::vector<uint8_t> bytes;
    };
    // A country's name set that had been loaded, with its last picks.
    struct NameSetPicks {
        uint32_t country = 0;
        int32_t lastFirstName = -1;
        int32_t lastSurname = -1;
    };

    // Members are destroyed bottom-up: the teams (which point at players and
    // stadia) go before the players and stadia. The player and team tables
    // are detached: freeing them touches nothing of the career's.
    CStadiumTable stadia;
    CCoachTable coaches;
    CPlayerTable players{CPlayerTable::Detached{}};
    CPlayerStatsStore stats;
    CTeamTable teams{CTeamTable::Detached{}};
    // The statistics store's readers of its working files: made, and the
    // summary file's one open.
    bool statsReaders = false;
    bool summaryFileOpen = false;
    // Every file of "save\actual"; swapping in removes the folder's others.
    std::vector<WorkingFile> workingFiles;
    // The country table's club lists by country code, and its name sets' last picks.
    CLista<CLista<uint32_t>> countryTeamLists;
    std::vector<NameSetPicks> nameSetPicks;

    CSavedDatabase();
    ~CSavedDatabase();
    CSavedDatabase(const CSavedDatabase&) = delete;
    CSavedDatabase& operator=(const CSavedDatabase&) = delete;
};

// Writes the database sections from the globals; changes nothing.
void WriteDatabase(CSaveWriter& out);
// Reads them into fresh tables: every count checked, every id resolved
// against the fresh tables. Throws CSaveError; nothing global is touched.
std::unique_ptr<CSavedDatabase> ReadDatabase(CSaveReader& in);
// Puts the working files back into "save\actual", then exchanges the fresh
// objects with the globals (the old ones then sit in `fresh` and go with it).
// Throws CSaveError, before anything in memory changed, when a working file
// cannot be written (the folder's old files are then put back).
void SwapInDatabase(CSavedDatabase& fresh);

// One team's record and one player's, as the TEAM and PLAY sections hold
// them, for the turn list, which keeps the managed club's whole. Reading
// goes into the record given, in place; a team's references are looked up in
// `tables`, or the career's when null (a player they lack is dropped from the
// squad and the youth team: the day may make him after its start). Throws
// CSaveError, as it does for a current tactic past the team's tactics and a
// sum of money that is no finite number. Reading a player's record gives the
// offset of his line-up slot.
void WriteTeamRecord(CSaveWriter& out, CTeam& team);
void ReadTeamRecord(CSaveReader& in, CTeam& into, const CSavedDatabase* tables);
void WritePlayerRecord(CSaveWriter& out, CPlayer& player);
size_t ReadPlayerRecord(CSaveReader& in, CPlayer& into);
