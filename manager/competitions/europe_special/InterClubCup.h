#pragma once
// The Inter Club Cup (5001), the summer cup of the European season: five
// two-legged rounds from 19 June to 24 August 1999. Forty clubs start in round
// one, twelve more enter in round two and eight in round three; the last round
// is three separate finals whose winners go on to the Valdoria Trophy. There
// is no single champion.
//
// Stages 0-4 are rounds 1-5 under way, 5 "not started", 6 "finished". Round r
// keeps tie i's first leg in record i and its return leg, the sides
// exchanged, in record n/2 + i (n the round's record count). A place holding
// 0 is empty. In the first season the fixed lists fill rounds two and three
// and round one is not played.
#include <cstdint>

#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/europe_special/EuropeanCupRules.h"
#include "manager/competitions/europe_special/EuropeanClubCup.h"
#include "manager/database/GameDate.h"
#include "pxlkit/core/Lista.h"

class CEuropeanEntrants;

inline constexpr int kInterClubRounds = 5;
inline constexpr int32_t kInterClubNotStarted = 5;
inline constexpr int32_t kInterClubFinished = 6;
inline constexpr int kInterClubFinals = 3;

// Places (and records) per round.
inline constexpr int kInterClubPlaces[kInterClubRounds] = {40, 32, 24, 12, 6};

// The first season's second round in place order, and its third-round
// entrants for places 17-24.
inline constexpr uint16_t kInterClubFirstSecondRound[32] = {
    225, 4052, 4026, 865,  1107, 1457, 1410, 5401, 2007, 2154, 4127, 509,  1202, 1062, 4053, 758,
    4002, 1005, 962, 4077, 871,  1952, 1559, 510,  419,  1912, 1104, 1708, 1606, 1160, 1356, 904};
inline constexpr uint16_t kInterClubFirstThirdRound[8] = {202, 409, 1154, 18, 513, 807, 1002, 311};
inline constexpr int kInterClubFirstThirdRoundPlace = 16;

class CInterClubCup : public CEuropeanClubCup, public CInterClubIntake {
public:
    CInterClubCup();
    ~CInterClubCup() override;

    char* GetRoundName(uint16_t group, const CGameDate* date, char* buffer, uint32_t size) const override;
    bool WriteSection(CMvWriteBinaryFile* file) override;
    bool ReadSection(CMvReadBinaryFile* file) override;
    bool FindTeamMatch(CMatchRecord** match, const CGameDate* date, uint16_t team, char* roundName,
                       uint32_t size) override;
    bool PlaysOnDate(const CGameDate* date, uint16_t team) override;
    int GetTeamCount() const override;
    uint16_t GetTeam(uint32_t index) const override;
    bool IsMatchDate(CGameDate date) const override;
    int GetRoundDateCount() const override;
    CGameDate* GetRoundDate(int index) override;
    bool Start() override;
    uint16_t GetRunnerUp() override;
    CGameDate GetFirstDate() override;
    CGameDate GetLastDate() override;
    bool PlayDay(const CGameDate* date, bool prepareOnly) override;
    int GetTeamStatus(uint16_t team) override;
    const char* GetStatusText(int status) const override;
    int GetRoundReached(uint16_t team) override;

    void LendQualifiedTeams(CQualifiedTeams* qualified) override { qualifiedTeams = qualified; }

    void Reset(uint16_t fileNumber);
    bool ResetRounds(bool freeOnly) override;
    bool ChooseEntrants();
    // The ten dates, through the season-date helper, none before the
    // season's first day. Touches nothing else.
    void SetDates();
    void RedateSeason() override { SetDates(); }
    // Pairs the next round on its pairing day, then moves the stage on a
    // first-leg day.
    void StepStage(const CGameDate& date);
    void PairRound();

    int32_t GetStage() const { return stage; }

    uint8_t firstSeason = 0;
    CLista<uint16_t> secondRoundEntrants;
    CLista<uint16_t> thirdRoundEntrants;
    uint16_t finalWinners[kInterClubFinals] = {};
    CQualifiedTeams* qualifiedTeams = nullptr;
    int32_t stage = kInterClubNotStarted;
    CLista<uint16_t> stageTeams[kInterClubRounds];
    CLista<CMatchRecord> stageMatches[kInterClubRounds];
    CGameDate firstLegDates[kInterClubRounds];
    CGameDate secondLegDates[kInterClubRounds];
    CEuropeanEntrants* placePool = nullptr;

private:
    void ChangeSeason() override;
    void ChooseLaterSeasonEntrants();
    void PlaceWinner(int round, uint16_t team);
    void HandOverFinalWinner(int tie, uint16_t team);
    bool HasRounds() const override;
    bool IsRoundFull(int round) const;
    // The round of the current stage; -1 when none is under way.
    int CurrentRound() const;
    // Rounds 0 .. the result - 1 have begun.
    int RoundsBegun() const;

    CScoreTally Count(uint16_t team) const override;
};

CCompetition* CreateInterClubCup();
