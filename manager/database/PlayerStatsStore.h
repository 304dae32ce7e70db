#pragma once
#include <cstdint>

#include "manager/database/PlayerMatchSummary.h"
#include "pxlkit/core/Lista.h"

class CPlayer;
class CMvReadBinaryFile;

inline constexpr uint32_t kUnusedStatsEntry = 0xFFFFFFFF;
inline constexpr int32_t kStatsStoreSlots = 9000;
inline constexpr int32_t kStatsStoreGrowth = 100;

// One player's history: his summaries since his current stint began and one
// line of each kind per closed stint (the three line lists run in parallel).
struct CPlayerStatsEntry {
    uint32_t playerId = kUnusedStatsEntry;
    CLista<void*> spareA;
    CLista<CPlayerMatchSummary*> summaries; // owned
    CLista<void*> spareB;
    CLista<CPlayerStatLine*> totalLines;  // owned
    CLista<CPlayerStatLine*> leagueLines; // owned
    CLista<CPlayerStatLine*> otherLines;  // owned

    CPlayerStatsEntry() = default;
    ~CPlayerStatsEntry() { Free(); }
    CPlayerStatsEntry(const CPlayerStatsEntry&) = delete;
    CPlayerStatsEntry& operator=(const CPlayerStatsEntry&) = delete;

    void FreeSummaries();
    void Free();
};

// The history of every player's matches, kept while the player-history option
// is on: entries sorted by player id over all allocated slots, unused slots
// (id 0xFFFFFFFF) last.
class CPlayerStatsStore {
public:
    CPlayerStatsStore() = default;
    // Frees the memory; the working files go with Reset.
    ~CPlayerStatsStore();
    CPlayerStatsStore(const CPlayerStatsStore&) = delete;
    CPlayerStatsStore& operator=(const CPlayerStatsStore&) = delete;

    bool Open();
    void Reset();
    bool HasStats(uint32_t playerId) const;
    CLista<CPlayerMatchSummary*>* GetMatchSummaries(uint32_t playerId) const;
    CLista<CPlayerStatLine*>* GetTotalLines(uint32_t playerId) const;
    CLista<CPlayerStatLine*>* GetLeagueLines(uint32_t playerId) const;
    CLista<CPlayerStatLine*>* GetOtherLines(uint32_t playerId) const;
    // Takes ownership of the summary.
    void AddMatchSummary(uint32_t playerId, CPlayerMatchSummary* summary);
    void CloseStint(const CPlayer* player);
    void FlushWeekly();
    void Reserve(int32_t n);

    int32_t GetCapacity() const { return capacity; }
    uint32_t GetCount() const { return count; }

    // For the saved game. The entry of a slot in use, null past the count.
    const CPlayerStatsEntry* GetEntry(uint32_t slot) const { return slot < count ? &entries[slot] : nullptr; }
    // Appends the entry of an id above every held one, growing as an insertion does.
    CPlayerStatsEntry& AppendEntry(uint32_t playerId);
    // Exchanges the entries with another store; the working files' readers stay.
    void SwapEntries(CPlayerStatsStore& other);
    bool HasReaders() const { return summaryFile && lineFile; }
    bool IsSummaryFileOpen() const;
    // After the working files were put back: the readers as Open makes them,
    // the summary file's reader open on its file when asked; none when not.
    void RestoreReaders(bool readers, bool summaryOpen);

private:
    CPlayerStatsEntry* entries = nullptr;
    int32_t capacity = 0;
    uint32_t count = 0;
    CMvReadBinaryFile* summaryFile = nullptr;
    CMvReadBinaryFile* lineFile = nullptr;

    // The entry's slot, or -1; `at` gets the slot or the insertion place.
    int Lookup(uint32_t playerId, int* at = nullptr) const;
    CPlayerStatsEntry* FindEntry(uint32_t playerId) const;
    CPlayerStatsEntry& FindOrInsert(uint32_t playerId);
    void FreeEntries();
    void FreeReaders();
};

extern CPlayerStatsStore gPlayerStatsStore;
