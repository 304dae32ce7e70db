#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/database/GameDate.h"
#include "pxlkit/core/Lista.h"

// Special values of the current competition identifier.
inline constexpr uint32_t kNoCompetition = 65535;
inline constexpr uint32_t kNegativeCompetitionIndex = 65534;
inline constexpr uint32_t kCompetitionIndexTooHigh = 65533;
inline constexpr uint32_t kFirstCompetitionId = 1000;

// The competitions of a career, in creation order. Owns every competition.
class CCompetitionRegistry {
public:
    CCompetitionRegistry() = default;
    ~CCompetitionRegistry() { DestroyAll(); }
    CCompetitionRegistry(const CCompetitionRegistry&) = delete;
    CCompetitionRegistry& operator=(const CCompetitionRegistry&) = delete;

    int Count() const { return items.count; }

    CCompetition* Find(const uint32_t& key) const;
    CCompetition* GetAt(uint32_t key) const;
    int IndexOfId(const uint32_t& id) const;
    bool Exists(const uint32_t& id) const { return IndexOfId(id) != -1; }
    bool IsStarted(uint32_t key) const;
    bool IsValidGroup(const uint32_t& id, int group) const;
    bool HasSeasonAwards(const uint32_t& id, int group) const;
    int SelectByType(CLista<uint32_t>& list, const CCompetitionTypeRecord* pattern) const;

    // Adopts a competition made elsewhere (the factory, or a test).
    void Adopt(CCompetition* competition);
    bool AddById(const uint32_t& id);
    bool DestroyAll();
    bool CreateForNewGame();
    bool StartAll();
    bool SwapInAll();
    bool Clear() { return DestroyAll(); }

    bool IsTeamBusy(const CGameDate* date, uint16_t team) const;
    CGameDate GetEarliestStartDate() const;
    CGameDate GetLatestEndDate() const;
    bool PrepareDay(const CGameDate* date);
    bool PlayDay(const CGameDate* date);
    bool AllEnded(const CGameDate* date) const;

    // The change to the next season: every competition collects what it
    // exchanges (first phase), then applies it (second phase), in registry
    // order; then the season's dates move on by the new offset and every
    // competition takes them again. A competition that refuses the second
    // phase keeps its season and is listed in refusedExchanges. A hook may
    // edit records between the two phases (the Spanish leagues), reaching
    // each competition's record through ExchangeToken.
    void ChangeSeason(int season, int offsetDays);
    std::function<void()> betweenExchangePhases;
    CLista<uint32_t> refusedExchanges;
    // The record slot of a competition during the change; null otherwise or
    // for a competition not registered.
    void** ExchangeToken(uint32_t id);

    void SortByLevel(CLista<uint32_t>& list, bool ascending) const;

    CLista<CCompetition*> items;
    CLista<uint8_t> started;

private:
    bool RunDay(const CGameDate* date, bool prepare);
    std::vector<void*> m_exchangeTokens;
};

bool MatchesPattern(const CCompetitionTypeRecord& record, const CCompetitionTypeRecord& pattern);

// The program's single registry and the two globals beside it.
extern CCompetitionRegistry* gRegistry;
extern CCompetition* gCurrentCompetition;
extern uint32_t* gCurrentCompetitionId;

uint32_t* SetCurrentCompetitionId(uint32_t* holder, int key);
