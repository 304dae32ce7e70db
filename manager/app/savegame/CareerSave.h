#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/europe_special/VirtualCompetitionPlan.h"
#include "manager/database/GameDate.h"

class CCareer;
class CTeamTable;
class CSaveReader;
class CSaveWriter;

// The career's own part of a saved game: the game configuration, the
// generator's state, the date and week, the day loop's place, the season's
// date offset, the transfer window and a virtual competition set up but not
// yet applied. Read into this struct; nothing global changes until Apply.
struct CSavedCareerState {
    std::vector<uint32_t> options; // in the order of the option table
    uint32_t randState = 0;
    CGameDate date;
    uint32_t weekCounter = 0;
    bool inSeason = false;
    CGameDate seasonStart;
    CGameDate firstSeasonEarliest;
    int32_t seasonsStarted = 0;
    int32_t seasonChanges = 0;
    int32_t seasonIndex = 0;
    int32_t seasonOffset = 0;
    bool transferWindowClosed = false;
    std::optional<CVirtualCompetitionPlan> pendingVirtual;
    size_t pendingVirtualAt = 0; // where the plan starts in the file

    // The value read for the option held in this variable (optFullLeagues, ...).
    uint32_t Option(const uint8_t& variable) const;
    // The two options that decide which classes the competitions are built of.
    bool FullLeagues() const;
    bool VirtualMode() const;
};

// The game configuration, every option in the file's order (the turn list
// keeps it too, as GAME OPTIONS and the list views change it in a turn).
void WriteOptions(CSaveWriter& out);
std::vector<uint32_t> ReadOptions(CSaveReader& in);
void ApplyOptions(const std::vector<uint32_t>& options);

// A virtual competition set up and not yet applied (the career's, or one a
// turn sets up). Reading throws CSaveError for a plan the set-up screen
// cannot make: a count of clubs the form cannot be played by, a club twice,
// no manager or a manager of a club that does not take part, and, with the
// file's teams given, a club that does not exist or is no club.
void WriteVirtualPlan(CSaveWriter& out, const CVirtualCompetitionPlan& plan);
CVirtualCompetitionPlan ReadVirtualPlan(CSaveReader& in, const CTeamTable* teams);

void WriteCareerState(CSaveWriter& out, const CCareer& career);
// The pending plan's clubs go unchecked here: CheckPendingPlan does it once
// the file's teams are read.
CSavedCareerState ReadCareerState(CSaveReader& in);
// Reads the pending plan again, from the body (its first byte is the file's
// byte bodyStart), against the file's teams. Throws CSaveError.
void CheckPendingPlan(const CSavedCareerState& state, const uint8_t* body, size_t bodySize, size_t bodyStart,
                      const CTeamTable& teams);
// Sets the globals and the career's loop position from the state. Throws nothing.
void ApplyCareerState(const CSavedCareerState& state, CCareer& career);

// Every competition of the registry, in its order, as its own section (its
// WriteSection bytes) with its started flag and its class (full or
// simplified: the career's first full leagues, whatever the option says now).
void WriteCompetitions(CSaveWriter& out);
// A fresh registry built from the sections: each competition made by its id
// in the class the file names (files before version 5 name none: the class
// the configuration picks, else the other) and read by its ReadSection. The
// globals are left as they were. Throws CSaveError.
std::unique_ptr<CCompetitionRegistry> ReadCompetitions(CSaveReader& in, const CSavedCareerState& state,
                                                       uint32_t formatVersion);
// Exchanges the registry's competitions with *gRegistry's.
void SwapInCompetitions(CCompetitionRegistry& fresh);
