#pragma once
#include <cstdint>
#include <memory>

#include "pxlkit/core/Lista.h"

class CMvWriteBinaryFile;
class CMvReadBinaryFile;
class CStadiumWorks;

// One goal of the timeline.
struct CMatchEvent {
    uint16_t scorer;
    uint16_t team;
    uint16_t opposingGoalkeeper;
    int32_t period; // 1, 2 halves; 3, 4 extra time; 5 shoot-out; 0 empty
    uint8_t minute; // from the kick-off, 1..120
    bool ownGoal;
};

// One booking.
struct CMatchIncident {
    int32_t kind; // 1 yellow, 2 red, 0 none
    uint8_t minute;
    uint16_t team;
    uint16_t player;
};

inline constexpr int kMatchStatCounters = 17;

// Counter indexes with a fixed meaning; 5 to 11 are the engine's performance
// counts and 15, 16 are carried.
enum EMatchStat : int {
    kStatTookPart = 0,
    kStatMinutes = 1,
    kStatActions = 2,
    kStatManOfMatch = 3,
    kStatGoals = 4,
    kStatYellowCards = 12,
    kStatStraightRed = 13,
    kStatDismissals = 14,
};

struct CPlayerMatchStats {
    int32_t counters[kMatchStatCounters];
    uint16_t playerId;
};

// A record's statistics entries by player id, for a run of look-ups while
// its lists stay as they are (build a new one after any change): the answers
// of FindPlayerStats, the home list first, without a walk for each.
class CPlayerStatsLookup {
public:
    CPlayerStatsLookup(CLista<CPlayerMatchStats>& home, CLista<CPlayerMatchStats>& away);
    CPlayerMatchStats* Find(uint16_t playerId) const;

private:
    static constexpr int kSlots = 64; // a power of two, at least twice the entries held
    static int Home(uint16_t id) { return static_cast<int>((id * 40503u) >> 10) & (kSlots - 1); }
    uint16_t ids[kSlots];
    CPlayerMatchStats* entries[kSlots] = {};
    // Lists too long for the table are walked as FindPlayerStats walks them.
    CLista<CPlayerMatchStats>* lists[2] = {nullptr, nullptr};
};

inline constexpr uint8_t kNoFirstLeg = 0xff;

// What the winner rule looks at, for a record or for a match in play.
struct CWinnerInputs {
    bool decidingMatch;
    bool goalLimitFlag;
    int goalLimit;
    bool shootoutTaken;
    bool noAwayGoals;
    bool extraTimeAllowed;
    bool extraTimePlayed;
    uint8_t firstLegHome, firstLegAway;
    uint8_t secondPairHome, secondPairAway;
    int homeGoals, awayGoals;
    int shootoutHome, shootoutAway;
};

// 0 none, 1 home, 2 away, 3 the goal-limit verdict.
int DecideWinner(const CWinnerInputs& in);
inline constexpr uint16_t kNeutralVenue = 9956;
inline constexpr uint16_t kShieldVenue = 9900;

// The fixture and result of one match of any competition.
class CMatchRecord {
public:
    CMatchRecord();
    CMatchRecord(const CMatchRecord& other);
    CMatchRecord& operator=(const CMatchRecord& other);
    ~CMatchRecord();

    // 0 none, 1 home, 2 away, 3 the goal-limit verdict.
    int GetWinner() const;

    // The record's file form. A short write puts the file position back to
    // where the record began and answers false, as every section writer does;
    // a failed read puts the read position back and answers false.
    bool Write(CMvWriteBinaryFile& file) const;
    bool Read(CMvReadBinaryFile& stream);

    CMatchEvent GetEvent(int index) const;
    bool SetEvents(const CMatchEvent* source, int n);
    bool AppendEvents(const CMatchEvent* source, int n);
    bool ClearEvents();
    uint16_t GetEventCount() const { return eventCount; }
    const CMatchEvent* Events() const { return events; }

    void HomePlayerEntry(const int32_t* counters, uint16_t playerId);
    void AwayPlayerEntry(const int32_t* counters, uint16_t playerId);
    // Each given entry as HomePlayerEntry (or AwayPlayerEntry) would set it,
    // one after the other, with the list grown once.
    void SetPlayerEntries(bool home, const CPlayerMatchStats* given, int n);
    // The entries of the given players (at most 32) where SetPlayerEntries
    // puts them, an added one zero-filled, for the caller to fill in place in
    // the given order: at[k] is the k-th one's index in the answered list.
    CPlayerMatchStats* PlacePlayerEntries(bool home, const uint16_t* ids, int n, int* at);
    CPlayerMatchStats* FindPlayerStats(uint16_t playerId);
    int CountBookings(int side, bool red) const;

    // Match play (weather, gate, the match itself and what follows it).
    void Play(bool doUpdates, bool prepareOnly);
    void ComputeGate(int32_t parameter1, int32_t homeShare, int32_t awayShare, int32_t occupancyArg);
    int GetGateDemand(int priceBand) const;
    void SetTicketPrice(int32_t price);
    void ChooseManOfTheMatch();
    void DecideWeather();

    uint32_t contextBits = 0;
    uint16_t homeGoalkeeper = 0;
    uint16_t awayGoalkeeper = 0;
    bool viewing = false;
    uint8_t engineFlag = 0;
    int32_t gateParameter1 = 0;
    int32_t homeShareOverride = 0;
    int32_t awayShareOverride = 0;
    int32_t occupancyOverride = 0;
    uint16_t homeEngineValue = 0;
    uint16_t awayEngineValue = 0;
    int32_t substitutes = 7;
    int32_t matchParameters[4] = {3, 1, 3, 1};
    // Substitutions the home side (or the away side) has left in the match.
    int32_t& SubstitutionsLeft(bool home) { return matchParameters[home ? 0 : 2]; }
    bool noAwayGoals = false;
    uint8_t firstLegHome = kNoFirstLeg;
    uint8_t firstLegAway = kNoFirstLeg;
    uint8_t secondLegPairHome = kNoFirstLeg;
    uint8_t secondLegPairAway = kNoFirstLeg;
    uint16_t homeTeam = 0;
    uint16_t awayTeam = 0;
    uint8_t homeGoals = 0;
    uint8_t awayGoals = 0;
    bool played = false;
    uint16_t venue = 0;
    bool extraTimePlayed = false;
    uint8_t extraTimeHome = 0;
    uint8_t extraTimeAway = 0;
    bool shootoutTaken = false;
    uint8_t shootoutHome = 0;
    uint8_t shootoutAway = 0;
    bool extraTimeAllowed = false;
    bool decidingMatch = false;
    bool goldenGoal = false;
    bool goalLimitFlag = false;
    int32_t goalLimit = 0;

private:
    CMatchEvent* events = nullptr;
    uint16_t eventCount = 0;

public:
    int32_t capacity = 0;
    int32_t occupancy = 0;
    int32_t ticketPrice = 0;
    int32_t homeShare = 0;
    int32_t awayShare = 0;
    int32_t receipts = 0;
    CLista<CMatchIncident> bookings;
    CLista<CPlayerMatchStats> homeStats;
    CLista<CPlayerMatchStats> awayStats;
    uint16_t manOfTheMatch = 0;
    uint16_t secondPick = 0;
    uint16_t thirdPick = 0;
    int32_t snow = -1;
    int32_t rain = -1;
    int32_t temperature = 0;
    uint8_t nightOverride = 0xff;
    bool night = false;
    int32_t pitch = 1;

    void ClearResult();

private:
    void CopyFrom(const CMatchRecord& other);
    bool ReplaceEvents(const CMatchEvent* source, int n);
    // A human club's ground in stands sells by ticket class.
    void ComputeTicketClassGate(CStadiumWorks& works);
    void SetGateShares(int32_t homeShareArg, int32_t awayShareArg);
};

// Whether a team plays in the match (no team, 0, never does).
inline bool Involves(const CMatchRecord& match, uint16_t team)
{
    return team != 0 && (match.homeTeam == team || match.awayTeam == team);
}

// 1 when the record is a match the team has played, else 0 (none for null).
inline int PlayedBy(const CMatchRecord* match, uint16_t team)
{
    return match && match->played && Involves(*match, team) ? 1 : 0;
}

// Fixed part of the file form: a record without events, bookings or
// statistics entries.
inline constexpr int kMatchRecordFixedBytes = 133;
inline constexpr int kMatchEventBytes = 8;
inline constexpr int kMatchBookingBytes = 6;
inline constexpr int kMatchStatsBytes = 70;

// The match being prepared or played, and the context bits that a
// competition sets for the fixture it is about to play (bit 6 league, bit 13
// final).
extern CMatchRecord* gCurrentMatch;
extern uint32_t gMatchContext;
inline constexpr uint32_t kContextLeague = 1u << 6;
inline constexpr uint32_t kContextFinal = 1u << 13;
// The legs of a tie, the late rounds and the European cups.
inline constexpr uint32_t kContextFirstLeg = 0x1, kContextSecondLeg = 0x2;
inline constexpr uint32_t kContextEarlyRound = 0x80;
inline constexpr uint32_t kContextQuarterFinal = 0x800, kContextSemiFinal = 0x1000;
inline constexpr uint32_t kContextEuropeanCup = 0x80000;

// Deletes the record the pointer holds, if any, and holds a new empty one.
void RenewMatchRecord(std::unique_ptr<CMatchRecord>& record);
