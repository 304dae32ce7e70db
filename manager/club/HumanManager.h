#pragma once
#include <cstdint>
#include <utility>

#include "pxlkit/core/Lista.h"
#include "pxlkit/core/Str.h"

class CTeam;
class CCompetition;
class CHumanManager;
class CClubRecords;

// One competition of a history record.
struct CManagerSeasonResult {
    uint16_t competitionId;
    uint8_t stage; // 0 not taking part, 1 taking part, 2 champion
    uint8_t played;
    uint8_t won;
    uint8_t drawn;
    uint8_t status;
    uint16_t goalsFor;
    uint16_t goalsAgainst;

    void Fill(CCompetition& competition, uint16_t team);
};

// One stint of a manager's career history.
class CManagerSeason {
public:
    uint16_t year = 0;
    uint16_t teamId = 0;
    uint16_t leagueId = 0;
    uint16_t directorsConfidence = 0;
    uint16_t supportersConfidence = 0;
    uint8_t clubLevel = 0;
    uint8_t seasonStartPosition = 0;
    float transferSpending = 0;
    float transferIncome = 0;
    CLista<CManagerSeasonResult> results;
    uint8_t objectiveMet = 0;

    void Record(const CHumanManager& manager);
    void Clear();
    CManagerSeasonResult* FindCompetition(uint32_t competition);
    uint8_t GetCompetitionResult(uint32_t competition);
};

// A person playing the career.
class CHumanManager {
public:
    CStr<16> name;
    uint32_t teamId = 65535;
    uint32_t levelValue = 0;
    uint32_t directorsConfidence = 50;
    uint32_t supportersConfidence = 50;
    float transferSpending = 0;
    float transferIncome = 0;
    CLista<CManagerSeason*> history; // owned, oldest first
    CClubRecords* seasonRecords = nullptr; // owned
    CClubRecords* careerRecords = nullptr; // owned

    CHumanManager() = default;
    CHumanManager(const CHumanManager&) = delete;
    CHumanManager& operator=(const CHumanManager&) = delete;
    CHumanManager(CHumanManager&& other) noexcept { *this = std::move(other); }
    CHumanManager& operator=(CHumanManager&& other) noexcept;
    ~CHumanManager() { FreeHistory(); }

    void Init();
    void FreeHistory();
    void RecordSeason();
    void RecordDismissal();
    // The season's close at the club: its last league records, the season
    // folded into the career's records and its line in the history.
    void CloseSeason(CTeam& team);
    uint32_t GetSeasonCount() const { return static_cast<uint32_t>(history.count); }
    void GetSeason(uint32_t index, CManagerSeason& out) const;
    void AdjustDirectorsConfidence(int32_t delta);
    void AdjustSupportersConfidence(int32_t delta);
};

constexpr uint32_t kManagerNameLength = 14;

uint32_t RemainingOfTwelve(uint32_t n);

// The single list of the career's managers; an entry's index is the manager
// index its club stores.
class CHumanManagerList {
public:
    CLista<CHumanManager> entries;

    uint32_t Count() const { return static_cast<uint32_t>(entries.count); }
    CHumanManager* Get(uint32_t index) { return index < Count() ? &entries.items[index] : nullptr; }
    void Resize(uint32_t n);
    void StartSeason();
    void SeasonChange();
    // Before the competitions change season: every manager with a club closes his.
    void CloseSeason();
    void Dismiss(uint32_t index);
    void Remove(uint32_t index);
    void Clear() { entries.RemoveAll(); }

private:
    void Erase(uint32_t index);
};

extern CHumanManagerList gHumanManagers;
