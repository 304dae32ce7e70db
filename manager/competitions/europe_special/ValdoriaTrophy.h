#pragma once
// The Valdoria Trophy (5000), the second European club cup: 96 clubs in six
// two-legged rounds (8 more join in round three) and a one-match final at a
// neutral ground, on the fixed 1999/2000 calendar.
//
// Stages 0-5 are the rounds, 6 the final; 7 is "not started" (after
// construction, the start of a career and every season change) and 8
// "finished". Each stage has a team list (0 = an empty place) and a match
// list: tie t of a stage of n clubs is record t, its second leg, the sides
// exchanged, record n/2 + t; the final is record 0 of stage 6. Every fixture
// drawn goes into the dated match log under both its clubs.
#include <cstdint>

#include "manager/competitions/engine/EuropeanEntrants.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/europe_special/DatedMatchLog.h"
#include "manager/competitions/europe_special/EuropeanCupRules.h"
#include "manager/competitions/europe_special/EuropeanClubCup.h"
#include "manager/database/GameDate.h"
#include "pxlkit/core/Lista.h"

inline constexpr int kTrophyStages = 7;
inline constexpr uint32_t kTrophyNotStarted = 7;
inline constexpr uint32_t kTrophyFinished = 8;
inline constexpr int kTrophyStageTeams[kTrophyStages] = {96, 48, 32, 16, 8, 4, 2};

// The first season's entrants, round-one places 3-79.
inline constexpr int kTrophyFirstListPlace = 3;
inline constexpr uint16_t kTrophyFirstRound[77] = {
    851,  1653, 1354, 2104, 852,  1261, 1505, 1756, 1401, 1101, 1059, 757,  701,  1355, 951,  1258,
    2504, 1454, 704,  1555, 1252, 1502, 1701, 1751, 1404, 1010, 1552, 1051, 956,  1111, 901,  2101,
    755,  2006, 1602, 236,  12,   801,  622,  1453, 1157, 903,  1110, 1058, 403,  501,  307,  1301,
    1360, 759,  1214, 1757, 1706, 854,  1556, 220,  2,    420,  207,  15,   803,  617,  404,  504,
    310,  1308, 505,  306,  1309, 805,  602,  603,  1004, 1312, 1156, 1605, 1207};

class CValdoriaTrophy : public CEuropeanClubCup, public CValdoriaTrophyIntake {
public:
    CValdoriaTrophy();
    ~CValdoriaTrophy() override;

    char* GetGroupName(uint16_t group, char* buffer, uint32_t size) const override;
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
    CGameDate GetFirstDate() override;
    CGameDate GetLastDate() override;
    bool PlayDay(const CGameDate* date, bool prepareOnly) override;
    int GetTeamStatus(uint16_t team) override;
    const char* GetStatusText(int status) const override;
    int GetRoundReached(uint16_t team) override;
    void AppendStatus(char* text, uint32_t a, uint32_t b) override;

    // What the other European cups hand over.
    void AddCupDropOuts(const CLista<uint16_t>& teams) override;
    void AddCupGroupThirds(const CLista<uint16_t>& teams) override;
    void LendEuropeanPools(CEuropeanEntrants* places, CQualifiedTeams* qualified) override;
    void AddInterClubWinner(uint16_t team) override;

    void Reset(uint16_t fileNumber);
    bool ResetRounds(bool freeOnly) override;
    bool ChooseEntrants(bool firstSeason);
    // The fixed dates, through the season-date helper. Touches nothing else.
    void SetDates();
    void RedateSeason() override { SetDates(); }
    void GetFinalRecords(const CMatchRecord*& first, const CMatchRecord*& second) const override
    {
        first = FirstRecord(stageMatches[kTrophyStages - 1]);
        second = nullptr;
    }

    // The first-pass steps of a day, each acting on its own date and stage.
    void RunDrawSchedule(const CGameDate& date);
    void FillRoundOne();
    void DrawRound();
    void DrawFifthRound(const CGameDate& date);
    void DrawSemiFinals(const CGameDate& date);
    void SetUpFinal(const CGameDate& date);

    uint32_t GetStage() const { return stage; }

    CLista<uint16_t> cupDropOuts;
    CLista<uint16_t> cupGroupThirds;
    CLista<uint16_t> leagueEntrants;
    CLista<uint16_t> interClubWinners;
    CDatedMatchLog matchLog;
    uint32_t stage = kTrophyNotStarted;
    CLista<uint16_t> stageTeams[kTrophyStages];
    CLista<CMatchRecord> stageMatches[kTrophyStages];
    CGameDate firstLegDates[kTrophyStages];
    CGameDate secondLegDates[kTrophyStages];
    CEuropeanEntrants* placePool = nullptr;
    CQualifiedTeams* qualifiedTeams = nullptr;
    CMatchRecord lookupMatch;
    uint32_t statusRound = 0;

private:
    void ChangeSeason() override;
    // Both sides of a fixture into the log, under the stage's label.
    void RecordMatch(const CMatchRecord& match, const CGameDate& date, int s, bool secondLeg);
    void RecordStage(int s);
    bool PlayTieDay(int s, const CGameDate& date, bool prepareOnly);
    void PlayFinal(const CGameDate& date, bool prepareOnly);
    void PlaceWinner(int s, uint16_t team);
    bool HasRounds() const override;
    bool IsStageFull(int s) const;
    bool StageHolds(int s, uint16_t team) const;
    // The last stage the queries look at: the current one, the final once
    // finished.
    int LastStageSearched() const;

    CScoreTally Count(uint16_t team) const override;
};

// The round name of a stage's first or second leg ("Final" for stage 6).
const char* TrophyRoundLabel(int stage, bool secondLeg);

// The cup as the factory makes it.
CCompetition* CreateValdoriaTrophy();
