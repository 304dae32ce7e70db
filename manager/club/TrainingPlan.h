#pragma once
#include <cstdint>

#include "pxlkit/core/Lista.h"

class CEmployee;
class CHumanClub;
class CPlayer;
class CTeam;

constexpr uint32_t kTrainingGroups = 5;     // tactical, technical, fitness, goalkeeping, doctor
constexpr uint32_t kTrainingSlots = 21;     // 7 days x 3 sessions
constexpr uint32_t kTrainingAnySlot = 21;   // "any slot of the week"
constexpr uint32_t kTrainingAllGroups = 5;  // CountPlayers over every group
constexpr uint32_t kTrainingCounters = 14;
constexpr uint32_t kTrainingRest = 28;      // removes a player, never stored
constexpr uint32_t kTrainingCounterBase = 1000;

// The exercise group (= the coach's job kind) of an exercise kind 1-27;
// kTrainingGroups for kinds that belong to no group.
uint32_t TrainingExerciseGroup(uint32_t kind);

// One player's training effort: counters that sessions raise and days lower,
// turned into attribute changes before each match.
struct CTrainingEffort {
    uint32_t playerId = 0;
    uint32_t counters[kTrainingCounters];

    explicit CTrainingEffort(uint32_t player = 0);
    // The daily decay of one counter picked by code (21 and above: none).
    void Subtract(uint32_t code, uint32_t amount);
    void AddByExercise(uint32_t kind, uint32_t n);
    void ApplyToAttributes(CPlayer& player);
};

struct CTrainingEntry {
    uint32_t playerId;
    uint8_t exercise;
};

// A human club's weekly training plan and its players' efforts.
class CTrainingPlan {
public:
    uint32_t teamId = 0;
    CEmployee* coaches[kTrainingGroups] = {};
    CLista<CTrainingEntry> sessions[kTrainingGroups][kTrainingSlots];
    CLista<CTrainingEffort> efforts;

    explicit CTrainingPlan(const CTeam& team);
    CTrainingPlan(const CTrainingPlan&) = delete;
    CTrainingPlan& operator=(const CTrainingPlan&) = delete;

    // The club's employees of job kinds 0-4; run whenever those posts change.
    void RefreshGroupCoaches(const CHumanClub* club);

    void AssignPlayer(const CPlayer* player, uint32_t slot, uint32_t exercise);
    void AssignPlayers(const CLista<CPlayer*>& players, uint32_t slot, uint32_t exercise);
    void RemoveFromSlot(const CPlayer* player, uint32_t slot);
    void RemovePlayer(const CPlayer* player);
    void ClearGroup(uint32_t group);

    bool HasPlayer(const CPlayer* player, uint32_t slot) const;
    uint32_t GetExercise(const CPlayer* player, uint32_t slot) const;
    uint32_t CountPlayers(uint32_t slot, uint32_t group) const;

    // The day's decay and sessions; weekday 0 is Monday.
    void ApplyDay(uint32_t weekday, CTeam& team);
    void ApplyEffortToPlayer(CPlayer& player);
    // Saturday's review: the score for the club rating and the warnings.
    uint8_t WeeklyReview(CTeam& team);

    // AUTO: the standard week for the team's squad in place of the plan,
    // each exercise run by a coach the club has and no session so crowded
    // that it trains nothing, with no exercise that lowers a base attribute
    // none of the coaches trains back. Nothing changes without any coach or
    // doctor.
    void LayAutoWeek(const CTeam& team);
    // The base attributes (bit 0 speed, 1 stamina, 2 aggression, 3 quality)
    // that none of the plan's coaches can train in AUTO's outfield week.
    uint32_t UntrainedAttributes() const;
    bool HasSessions() const;

    CTrainingEffort* FindEffort(uint32_t playerId);

private:
    CTrainingEffort& FindOrAddEffort(uint32_t playerId);
    bool HasPlayerId(uint32_t playerId, uint32_t slot) const;
    void RemoveIdFromSlot(uint32_t playerId, uint32_t slot);
};
