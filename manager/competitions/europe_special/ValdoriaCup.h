#pragma once
// The Valdoria Cup (5002), the first European club cup: two paired qualifying
// rounds, two group stages drawn by country, two-legged quarter- and
// semi-finals drawn at random and a one-match final at a neutral ground, on
// the fixed 1999/2000 calendar.
//
// Stages 0-6 are the rounds in the order above; 7 is "not started" (after
// construction, the start of a career and every season change) and 8
// "finished". Each stage has a team list (0 = an empty place) and a match
// list: a knock-out stage of n clubs keeps tie t in record t and its second
// leg, the sides exchanged, in record n/2 + t; group g of a group stage keeps
// matchday d in records 12g + 2d and 12g + 2d + 1.
#include <cstdint>

#include "manager/competitions/engine/CupGroupList.h"
#include "manager/competitions/engine/EuropeanEntrants.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/europe_special/EuropeanClubCup.h"
#include "manager/database/GameDate.h"
#include "pxlkit/core/Lista.h"

inline constexpr int kValdoriaStages = 7;
inline constexpr uint32_t kValdoriaNotStarted = 7;
inline constexpr uint32_t kValdoriaFinished = 8;
inline constexpr int kValdoriaGroupMatchdays = 6;

inline constexpr int kValdoriaStageTeams[kValdoriaStages] = {28, 32, 32, 16, 8, 4, 2};
inline constexpr int kValdoriaStageMatches[kValdoriaStages] = {28, 32, 96, 48, 8, 4, 1};

// The first season's entrants, in place order.
inline constexpr uint16_t kValdoriaFirstRound[28] = {1406, 4000, 1152, 2151, 1506, 1053, 1752, 2251, 756, 1352,
                                                     1603, 867,  1954, 1707, 2004, 1251, 4051, 1203, 4076, 955,
                                                     1001, 2107, 1651, 1551, 2502, 2554, 703,  906};
inline constexpr uint16_t kValdoriaSecondRound[18] = {1459, 401, 312, 1003, 215, 1201, 25,  506,  902,
                                                      205,  606, 1302, 7,   421, 804,  751, 1153, 1108};
inline constexpr uint16_t kValdoriaGroupStage[16] = {201,  601, 802, 1,   1452, 520, 406, 1303,
                                                     303,  1351, 204, 415, 4,    508, 812, 309};
inline constexpr uint16_t kValdoriaFirstHolder = 303;

class CValdoriaCup : public CEuropeanClubCup {
public:
    CValdoriaCup();
    ~CValdoriaCup() override;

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

    void Reset(uint16_t fileNumber);
    bool ResetRounds(bool freeOnly) override;
    bool ChooseEntrants(bool firstSeason);
    bool ChooseForeignEntrants();
    // The fixed dates, through the season-date helper. Touches nothing else.
    void SetDates();
    void RedateSeason() override { SetDates(); }
    void GetFinalRecords(const CMatchRecord*& first, const CMatchRecord*& second) const override
    {
        first = FirstRecord(stageMatches[kValdoriaStages - 1]);
        second = nullptr;
    }

    // The first-pass steps of a day, each acting on its own date and stage.
    void StartFirstRound(const CGameDate& date);
    void FillSecondRound();
    void DrawSecondRound(const CGameDate& date);
    void DrawFirstGroupStage(const CGameDate& date);
    void DrawSecondGroupStage(const CGameDate& date);
    void DrawQuarterFinals(const CGameDate& date);
    void DrawSemiFinals(const CGameDate& date);
    void PrepareFinal(const CGameDate& date);
    void EndFirstGroupStage();
    void EndSecondGroupStage();

    uint32_t GetStage() const { return stage; }
    CEuropeanEntrants& Places() { return places; }
    CQualifiedTeams& QualifiedTeams() { return qualifiedTeams; }

    CLista<uint16_t> foreignFirstRound;
    CLista<uint16_t> secondRoundEntrants;
    CLista<uint16_t> groupStageEntrants;
    CCupGroups firstGroups;
    CCupGroups secondGroups;
    CQualifiedTeams qualifiedTeams;
    uint32_t holderPlace = 0;
    uint32_t stage = kValdoriaNotStarted;
    CLista<uint16_t> stageTeams[kValdoriaStages];
    CLista<uint16_t> groupTieValues;
    CLista<CMatchRecord> stageMatches[kValdoriaStages];
    CGameDate firstLegDates[kValdoriaStages];
    CGameDate secondLegDates[kValdoriaStages];
    CGameDate firstGroupDates[kValdoriaGroupMatchdays];
    CGameDate secondGroupDates[kValdoriaGroupMatchdays];
    CEuropeanEntrants places;
    uint32_t statusRound = 0;
    uint32_t statusMatchday = 0;
    uint8_t statusFirstLeg = 0;

private:
    void ChangeSeason() override;
    bool PlayTieDay(int s, const CGameDate& date, bool prepareOnly);
    bool PlayGroupMatchday(int s, const CGameDate& date, bool prepareOnly);
    void PlayFinal(const CGameDate& date, bool prepareOnly);
    bool HasRounds() const override;
    void HandOverDropOuts();
    void DealGroupFixtures(int s, const CCupGroups& groups);
    // Ranks each group of the stage; winners then runners-up form the next
    // stage's list. Answers the thirds in group order.
    CLista<uint16_t> RankGroups(int s, const CCupGroups& groups);
    // Each club of the groups hears whether it is through or out.
    void PostGroupNotices(int s, const CCupGroups& groups);
    bool IsStageDrawn(int s) const;
    bool IsStageFull(int s) const;
    void PlaceWinner(int s, int tie, uint16_t team);

    CScoreTally Count(uint16_t team) const override;
    bool StageListHolds(int s, uint16_t team) const;
    bool FindGroupMatch(int s, int matchday, uint16_t team, CMatchRecord** match);
};

// The cup as the factory makes it.
CCompetition* CreateValdoriaCup();
