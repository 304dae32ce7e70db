#pragma once
#include <cstdint>
#include <functional>
#include <vector>

class CCompetition;
class CMatchRecord;

// A player's tally in a scorer or keeper table.
struct CPlayerCount {
    uint32_t player = 0;
    int32_t count = 0;
};

using CTally = std::vector<CPlayerCount>;

using CMatchdayList = std::vector<std::vector<CMatchRecord*>>;

enum class CTallyKind { kScorers, kKeepers };

// The goal tables of one league group, one page per completed matchday: the
// matchdays in calendar order up to the first one with an unplayed match,
// and per page the tally of every goal up to that page.
class CScorerTables {
public:
    // One goal of a player's list: the match, its page (1-based) and minute.
    struct Goal {
        CMatchRecord* match = nullptr;
        int32_t page = 0;
        int32_t minute = 0;
    };

    // Collects the completed matchdays of the group; false (and no page)
    // when none is complete or the competition is missing. The tables of
    // the kind are rebuilt only on success.
    bool Build(CCompetition* competition, uint32_t group, CTallyKind kind);

    int32_t PageCount() const { return static_cast<int32_t>(matchdays.size()); }
    // The table of a 1-based page; null outside 1 to PageCount.
    const CTally* Table(int32_t page) const;
    // The player's count on each page from 1 to `page` (0 where he has no entry).
    std::vector<int32_t> Series(uint32_t player, int32_t page) const;
    // Every event of the player over all pages: as scorer (own and shoot-out
    // goals too) or as the keeper who conceded; a match's events in the
    // order they happened.
    std::vector<Goal> Goals(uint32_t player) const;

    CTallyKind kind = CTallyKind::kScorers;
    CMatchdayList matchdays;
    std::vector<CTally> tables;
};

// Orders a tally in place: scorers by count descending, keepers ascending,
// by the halving insertion the tables use (equal counts keep no fixed order
// between kinds: see the tests).
void SortTally(CTally& tally, CTallyKind kind);

// The completed matchdays of `count` fetched by index (an index below 0
// reads as 0): stops at the first with an unplayed match; an empty matchday
// is skipped only between played ones.
CMatchdayList CompletedMatchdays(int count, const std::function<std::vector<CMatchRecord*>(int)>& fetch);
CMatchdayList CompletedMatchdays(CCompetition& competition, uint32_t group);

// Table k of the kind counts the goals of matchdays 0 to k.
std::vector<CTally> BuildTallies(const CMatchdayList& matchdays, CTallyKind kind);
