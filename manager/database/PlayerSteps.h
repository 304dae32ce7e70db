#pragma once
// A squad's own steps around a match, walked in one place so that each
// player's step is worked out inline (manager/database/PlayerSteps.cpp).
#include <array>
#include <cstdint>

#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Player.h"
#include "pxlkit/core/Lista.h"

class CTeam;

// 0-99.
inline uint8_t Clamp99(int value)
{
    return static_cast<uint8_t>(value < 0 ? 0 : value > 99 ? 99 : value);
}

// What the after-match step of every player of one club shares in one match.
struct CSquadAfterMatch {
    CSquadAfterMatch(const CTeam& team, int standing);
    int standing;    // the club's league standing, for the match summaries
    int substitutes; // of the current match
    uint32_t clubLevel;
    const uint8_t* levelBelow85; // QualityToLevel of each quality below 85
    uint16_t competition;
    bool minorCompetition; // outside the club's league season
    bool summaries;        // the match summaries are kept for this club
};

// After a match in the current competition: its yellow cards go, and its
// first other entry is served.
void ServeMatchStatuses(CLista<CStatusEntry>& statuses, uint16_t current);

// The happiness change of a fit player who missed part of a match, by what
// weighs on it: [minor competition][quality class][keeper][fitness above 80]
// [minutes class]. Quality classes: 0 far above the club (-33), 1 82-84 (-11),
// 2 below the club (-5), 3 the club's own level (-7). Minutes classes: 0 none,
// on the bench; 1 none, outside it; 2 some.
struct CHappinessChanges {
    int8_t change[2][4][2][2][3];
};

constexpr CHappinessChanges MakeHappinessChanges()
{
    CHappinessChanges t{};
    constexpr int kBase[4] = {-33, -11, -5, -7};
    for (int minor = 0; minor < 2; ++minor)
        for (int quality = 0; quality < 4; ++quality)
            for (int keeper = 0; keeper < 2; ++keeper)
                for (int fit = 0; fit < 2; ++fit)
                    for (int minutes = 0; minutes < 3; ++minutes) {
                        int change = kBase[quality];
                        if (keeper)
                            change /= 2;
                        if (minor)
                            change /= 3;
                        if (fit)
                            change = change * 3 / 2;
                        if (minutes == 1)
                            change = change * 3 / 2;
                        else if (minutes == 2)
                            change /= 2;
                        t.change[minor][quality][keeper][fit][minutes] = static_cast<int8_t>(change);
                    }
    return t;
}

inline constexpr CHappinessChanges kHappinessChanges = MakeHappinessChanges();

// CPlayer::AfterMatch with what the squad shares worked out once. Inline:
// every club walks its squad with it after each match.
[[gnu::always_inline]] inline void PlayerAfterMatch(CPlayer& p, const CTeam& team,
                                                    const CPlayerMatchStats* entry, const CSquadAfterMatch& shared)
{
    const int minutes = entry ? entry->counters[kStatMinutes] : 0;
    if (p.GetStatus() == StatusNone && minutes < 90) {
        const uint32_t q = p.GetQuality();
        int quality = 0;
        if (q < 85) {
            const uint32_t level = shared.levelBelow85[q];
            if (shared.clubLevel <= level)
                quality = q >= 82 ? 1 : shared.clubLevel < level ? 2 : 3;
        }
        const int played = minutes != 0 ? 2 : p.lineupSlot > 11 + shared.substitutes ? 1 : 0;
        const int change = kHappinessChanges.change[shared.minorCompetition][quality][p.positionGroup == 0]
                                                   [p.fitness > 80][played];
        p.happiness = Clamp99(p.happiness + change); // AddHappiness
    } else {
        p.happiness = 99;
    }

    if (entry && shared.summaries)
        p.RecordMatchSummary(team, entry, shared.standing);

    p.status = 0;
    p.statusCount = 0;
    if (p.statuses.count != 0)
        ServeMatchStatuses(p.statuses, shared.competition);
}

// Before the kick-off: each player's freshness from the club's match count,
// and his status in the current competition. Answers the number injured.
uint32_t PrepareSquadForMatch(const CLista<CPlayer*>& squad, uint32_t matchCount);

// CPlayer::AddFitness for each change of a match, -2 to 3, by the fitness
// before it: the walks over whole squads look the fitness after it up.
class CFitnessSteps {
public:
    static const CFitnessSteps& Get(); // worked out once, with AddFitness itself
    void Add(CPlayer& p, int delta) const { p.fitness = after[delta - kLeast][p.fitness]; }
    // A fit player's match-day change by his slot: 3 for a starter, 1 on the
    // bench, -1 outside it.
    void AddMatchDay(CPlayer& p) const { p.fitness = after[kMatchDayRow[p.lineupSlot]][p.fitness]; }

private:
    static constexpr int kLeast = -2;
    static const std::array<uint8_t, 256> kMatchDayRow; // the row of after for each slot
    uint8_t after[6][256];
};

inline constexpr std::array<uint8_t, 256> CFitnessSteps::kMatchDayRow = [] {
    std::array<uint8_t, 256> rows{};
    for (int slot = 0; slot < 256; ++slot)
        rows[static_cast<size_t>(slot)] = static_cast<uint8_t>((slot <= 11 ? 3 : slot <= 16 ? 1 : -1) - kLeast);
    return rows;
}();

// A player's match-day fitness from his status and slot (CPlayer::ApplyMatchFitness).
// Inline: the computer clubs' line-up walk gives it to each player.
inline void MatchDayFitness(CPlayer& p, const CFitnessSteps& steps)
{
    const uint8_t now = p.GetStatus();
    if (now == StatusNationalTeam)
        return;
    if (now != StatusNone)
        steps.Add(p, -2);
    else
        steps.AddMatchDay(p);
}

// The match-day fitness of each player.
void ApplySquadMatchFitness(const CLista<CPlayer*>& squad);
