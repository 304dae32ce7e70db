#pragma once
#include <cstddef>
#include <cstdint>

#include "pxlkit/core/Lista.h"

class CEmployee;
class CPlayer;

constexpr uint8_t kSearchNotStarted = 255;
constexpr uint8_t kSearchAny = 255; // a criterion that takes every value
constexpr int kAgeBands = 5;
constexpr int kQualityBands = 7;
constexpr int kPriceBands = 10;
constexpr int kYouthCapabilities = 6;

// A search a human club's scout or youth team scout runs for some weeks; at
// the end it picks its players once and keeps their ids.
class CPlayerSearch {
public:
    uint16_t teamId = 0;
    uint8_t staffLevel = 0;
    uint8_t weeksLeft = kSearchNotStarted; // 0: finished, the found list holds
    CLista<uint16_t> found;

    CPlayerSearch() = default;
    // The club deletes its searches through this type.
    virtual ~CPlayerSearch() = default;

    virtual bool Matches(const CPlayer* player) const = 0;
    virtual void Complete() = 0;
    virtual CEmployee* RefreshStaffLevel() = 0;

    void Reset();
    void CopyStateFrom(const CPlayerSearch& other);
    // One week down; the last one completes the search at once.
    void WeeklyTick();
    // Drops found players who are gone, joined the club or are about to.
    void PurgeFound();
    CPlayer* GetFoundPlayer(int index) const;

protected:
    CEmployee* RefreshStaffLevelOf(uint32_t job);
    // The matching players of the pool in its order, cut to the limit by a draw.
    void SelectFound(const CLista<CPlayer*>& pool, uint32_t limit);
};

struct CLeagueMark {
    uint32_t competitionId;
    uint8_t mark;
};

// League marks, sorted by id, no id twice.
class CLeagueMarkList {
public:
    CLista<CLeagueMark> entries;

    // Drops entries from the end or appends fillers (all id bits set, mark 0).
    void Resize(int n);
    // One filler more at the index, the later entries moved up.
    void InsertAt(int index);
    // Index of the id, or where it belongs.
    int Find(uint32_t competitionId, bool& present) const;
};

class CScoutSearch : public CPlayerSearch {
public:
    uint8_t ageBand = kSearchAny;
    uint8_t qualityBand = kSearchAny;
    uint8_t positionGroup = kSearchAny;
    uint8_t priceBand = kSearchAny;
    uint8_t position = kSearchAny;
    uint8_t foot = kSearchAny;
    uint8_t includeFinalYear = 0;
    uint8_t includeEu = 0;
    uint8_t includeNonEu = 0;
    uint8_t includeFreeTransfers = 0;
    CLeagueMarkList leagueMarks;

    CScoutSearch() { ResetCriteria(); }

    void ResetCriteria();
    void SetQualityBand(uint32_t value);
    uint8_t GetMark(uint32_t competitionId) const;
    void SetMark(uint32_t competitionId, uint8_t mark);
    char* GetQualityBandLabel(char* buffer, size_t size) const;

    bool Matches(const CPlayer* player) const override;
    void Complete() override;
    CEmployee* RefreshStaffLevel() override;
};

class CYouthSearch : public CPlayerSearch {
public:
    // Handling, dribbling, tackling, finishing, passing, shooting.
    uint8_t capabilities[kYouthCapabilities] = {};

    CYouthSearch() { ClearCapabilities(); }
    void ClearCapabilities();

    bool Matches(const CPlayer* player) const override;
    void Complete() override;
    CEmployee* RefreshStaffLevel() override;
};

const char* GetAgeBandLabel(uint32_t band);   // "" past the last band
const char* GetPriceBandLabel(uint32_t band); // "" past the last band
