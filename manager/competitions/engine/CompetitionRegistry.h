#pragma once
#include <cstdint>
#include <functional>
#include <string>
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

    // A key below the count is a place in the list; anything else an id.
    CCompetition* Find(const uint32_t& key) const
    {
        const int32_t signedKey = static_cast<int32_t>(key);
        if (signedKey < 0)
            return nullptr;
        if (signedKey < items.count)
            return items.items[signedKey];
        const int index = IndexOfId(key);
        return index < 0 ? nullptr : items.items[index];
    }
    CCompetition* GetAt(uint32_t key) const;
    // The first place holding the id, -1 for none. Answered from the id table
    // while it was built for the list as it stands, and checked before trusted.
    int IndexOfId(const uint32_t& id) const
    {
        if (id < m_placeById.size() && m_indexedItems == items.items && m_indexedCount == items.count) {
            const int place = m_placeById[id];
            if (place < 0)
                return -1;
            if (items.items[place]->id == id)
                return place;
        }
        return LookUpId(id);
    }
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
    // The club's match of the day: the first competition, in registry order,
    // that has the club playing on the day, with the match's record (null
    // while the tie is not drawn) and the round's name; null when none. A
    // cup matchday played over two days answers on the day it is played.
    CCompetition* TeamMatchOn(const CGameDate& day, uint16_t team, CMatchRecord*& match, std::string& round) const;
    // The matches a club has played this season: what every competition
    // counts, its season-end matches included. A competition the club has
    // left (a cup's group third gone on to another cup) still counts its
    // matches there, so none is asked only of the clubs it takes part in.
    int CountPlayed(uint16_t team) const;
    CGameDate GetEarliestStartDate() const;
    // !(date < GetEarliestStartDate()), stopping at the first competition
    // that starts by the date.
    bool AnyStartedBy(const CGameDate& date) const;
    CGameDate GetLatestEndDate() const;
    bool PrepareDay(const CGameDate* date);
    bool PlayDay(const CGameDate* date);
    bool AllEnded(const CGameDate* date) const;

    // The change to the next season: every competition collects what it
    // exchanges (first phase), then applies it (second phase), in registry
    // order; then the season's dates move on by the new offset and every
    // competition takes them again, from the season's first day on. A
    // competition that refuses the second phase keeps its season and is
    // listed in refusedExchanges. A hook may edit records between the two
    // phases (the Spanish leagues), reaching each competition's record
    // through ExchangeToken.
    void ChangeSeason(int season, int offsetDays, const CGameDate& firstDay);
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
    int LookUpId(uint32_t id) const;
    void IndexIds() const;
    std::vector<void*> m_exchangeTokens;
    // The place of each id (-1 for none) as the list stood when built; the
    // registration paths clear it, a list moved or resized elsewhere stales it.
    mutable std::vector<int32_t> m_placeById;
    mutable const CCompetition* const* m_indexedItems = nullptr;
    mutable int m_indexedCount = -1;
};

bool MatchesPattern(const CCompetitionTypeRecord& record, const CCompetitionTypeRecord& pattern);

// The program's single registry and the two globals beside it.
extern CCompetitionRegistry* gRegistry;

// The competition of a key (a place or an id, as Find takes it); null without a registry.
inline CCompetition* RegisteredCompetition(uint32_t key) { return gRegistry ? gRegistry->Find(key) : nullptr; }
// The competition of an id, never taken for a place; null when none has it.
inline CCompetition* RegisteredById(uint32_t id) { return gRegistry && gRegistry->Exists(id) ? gRegistry->Find(id) : nullptr; }
extern CCompetition* gCurrentCompetition;
extern uint32_t* gCurrentCompetitionId;

uint32_t* SetCurrentCompetitionId(uint32_t* holder, int key);
