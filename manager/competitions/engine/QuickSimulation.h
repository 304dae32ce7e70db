#pragma once
#include <cstdint>
#include <vector>

#include "manager/competitions/engine/MatchRecord.h"
#include "pxlkit/core/Lista.h"

inline constexpr int kViewerSlots = 11;
inline constexpr int kQuickSimulationMode = 4;

// What the simulation reads of the shell's match display settings; the shell
// fills it from its record (CMatchDisplaySettings::ForSimulation).
struct CMatchSimSettings {
    uint32_t matchType = kQuickSimulationMode;
};

// One line-up slot of the match state.
struct CViewerPlayer {
    uint16_t id; // 0 = empty slot
    // Match values: speed, stamina, aggression, quality and their mean m.
    uint8_t speed, stamina, aggression, quality, m;
    uint8_t attributes[10]; // the player's own attributes
    uint8_t fitness;
    uint8_t group;             // 0 goalkeeper, 1 defender, 2 midfielder, 3 forward
    int32_t positionCodePlus1; // current position code + 1
    // Taken at set-up for the score draw: position misfit, form and the
    // zone of his slot in the tactic (1 defence, 2 midfield, 3 attack).
    uint8_t misfit, form, zone;
    bool yellow1, yellow2, red;
    int32_t yellow1Minute, yellow2Minute, redMinute;
    int32_t counters[kMatchStatCounters];

    bool Present() const { return id != 0; }
    int Yellows() const { return (yellow1 ? 1 : 0) + (yellow2 ? 1 : 0); }
    bool operator==(const CViewerPlayer&) const = default;
};

struct CViewerTeam {
    uint16_t id;
    bool human;
    uint16_t counter; // carried to and from the record's per-side engine value
    int32_t yellows, reds;
    CViewerPlayer players[kViewerSlots];
    bool operator==(const CViewerTeam&) const = default;
};

// One event of the timeline; minutes count from the kick-off.
struct CViewerEvent {
    int32_t period; // 0, 1 halves; 2, 3 extra time; 4 shoot-out
    int32_t minute;
    uint8_t ownGoal;
    uint16_t team;
    uint16_t scorer;
    uint16_t goalkeeper;
    bool operator==(const CViewerEvent&) const = default;
};

// The timeline of a match in play: the first events held inline, a longer
// one on the heap; items and count as a list's.
class CViewerTimeline {
public:
    CViewerTimeline() = default;
    CViewerTimeline(const CViewerTimeline&) = delete;
    CViewerTimeline& operator=(const CViewerTimeline&) = delete;

    void Add(const CViewerEvent& event)
    {
        if (count < kInline && items == inlineItems) {
            inlineItems[count++] = event;
            return;
        }
        if (items == inlineItems)
            spill.assign(inlineItems, inlineItems + count);
        spill.push_back(event);
        items = spill.data();
        ++count;
    }
    void RemoveAll()
    {
        spill.clear();
        items = inlineItems;
        count = 0;
    }

    static constexpr int kInline = 16;
    CViewerEvent* items = inlineItems;
    int count = 0;

private:
    CViewerEvent inlineItems[kInline];
    std::vector<CViewerEvent> spill;
};

// Goals of each side in each half, as the score draw splits them.
struct CHalfGoals {
    int home[2];
    int away[2];
};

// The state of one match while the quick simulation decides it.
class CMatchViewer {
public:
    CMatchViewer();
    ~CMatchViewer();
    CMatchViewer(const CMatchViewer&) = delete;
    CMatchViewer& operator=(const CMatchViewer&) = delete;

    // Set-up from the current match, the whole simulation, copy back.
    void QuickSimulate();
    // The simulation proper on a state that is already set up.
    void SimulateMatch();

    CHalfGoals DrawScore();
    void PlayPeriodStatistics(int minutes, int homeGoals, int awayGoals);
    void AddEvent(int period, int minute, uint8_t ownGoal, uint16_t team, uint16_t scorer, uint16_t goalkeeper);
    int GetWinner() const;
    int CountPlayerGoals(uint16_t playerId) const;
    int TeamGoals(int side) const;
    int ShootoutGoals(int side) const;

    // What the match-day flow gives the simulation.
    void SetUpFromCurrentMatch();
    void BookPlayer(int side, int slot, int minute);
    void SendOff(int side, int slot, int minute);
    void ScoreGoal(int side, int period, int minute);
    void OnHalfTime();
    void OnFullTime();
    void OnExtraTimeHalf();
    void OnExtraTimeEnd();
    void OnShootoutEnd();
    // After the simulation: the man of the match, then the full-time screens
    // of a watched match.
    void OnMatchEnd();
    void CopyResultsToRecord();

    // The shell's match display settings, as far as the simulation reads them.
    void CopyDisplaySettings(const CMatchSimSettings& shown);
    // The state from the match record, and back; both only in the quick
    // simulation's match type.
    void Refresh();
    void SyncToMatch();
    // A match of a human-managed club, or one marked for viewing while
    // screen information is on.
    bool Watched() const;

    // The match type is the quick simulation's while it runs.
    CMatchSimSettings settings;
    bool extraTimeAllowed = false;
    bool goldenGoal = false;
    bool decidingMatch = false;
    bool goalLimitFlag = false;
    int32_t goalLimit = 0;
    bool noAwayGoals = false;
    uint8_t firstLeg[2] = {kNoFirstLeg, kNoFirstLeg};
    uint8_t secondPair[2] = {kNoFirstLeg, kNoFirstLeg};
    bool played = false;
    bool extraTimePlayed = false;
    bool shootoutTaken = false;
    CViewerTeam teams[2];
    CViewerTimeline events;

private:
    struct GoalTally {
        int goals[2];
        int kicks[2];
    };
    GoalTally CountGoals() const;
    enum EBookingKind { kBookingFirstYellow, kBookingSecondYellow, kBookingStraightRed };
    void NotifyBooking(int side, int slot, EBookingKind kind);
    void CardAttempts(int sendOffOffset, int sendOffRange, int bookingOffset);
    void ExtraTimeSendOff(int offset, int latestMinute);
    void BookingAttempt(int offset, int range, int latestMinute);
    void NormalExtraTime();
    void GoldenGoalExtraTime();
    bool GoldenGoalHalf(int period, int offset, int meanHome, int meanAway);
    void ShootoutCheck();
    int MeanOfPresent(int side) const;
    void ExtraTimeGoals(int side, int period, int own, int other);
    void Finish();
    // Commits the state, runs the phase's screens where they show, reloads.
    void PhaseHook(uint32_t phase);
    bool ReloadInPlace();
    // The slots (bit side * kViewerSlots + slot) whose players' bookings
    // reached the competition since the last set-up from the record (or
    // reload in place): its rules are handed the booked player alone, so only
    // these can have changed there. kNotSetUp until the first set-up.
    static constexpr uint32_t kNotSetUp = 1u << 31;
    static_assert(2 * kViewerSlots < 31);
    uint32_t bookedSlots = kNotSetUp;
    bool UnchangedSinceSetUp() const { return bookedSlots == 0; }
};

// The settings copy of the match in progress; null outside one.
extern CMatchSimSettings* gMatchSettingsInUse;

// Goal-scorer weights by position code + 1 (code -1 first).
inline constexpr int kScorerWeights[19] = {44, 0, 3, 3, 3, 7, 7, 12, 10, 35, 10, 12, 15, 18, 15, 3, 18, 18, 10};
