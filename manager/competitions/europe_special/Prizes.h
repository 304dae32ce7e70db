#pragma once
// The Prizes (7000): a competition without matches or clubs that the day
// loop drives like any other, so that the award and season screens come on
// their days, each once a season (the monthly ones once a month). The season
// cannot end before the yearly ones have been handled.
#include <cstdint>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionScreens.h"

inline constexpr uint32_t kPrizesId = 7000;

class CPrizes : public CCompetition {
public:
    CPrizes();

    bool ExchangeParticipants(uint32_t unused, bool create, void** token) override;
    const CCompetitionTypeRecord* GetTypeRecord() const override;
    char* GetName(char* buffer, uint32_t size) const override;
    const char* GetNameText() const override;
    char* GetShortName(char* buffer, uint32_t size) const override;
    const char* GetShortNameText() const override;
    char* GetGroupName(uint16_t group, char* buffer, uint32_t size) const override;
    char* GetRoundName(uint16_t group, const CGameDate* date, char* buffer, uint32_t size) const override;
    bool SwapOut() override;
    bool WriteSection(CMvWriteBinaryFile* file) override;
    bool ReadSection(CMvReadBinaryFile* file) override;
    uint16_t SetFileNumber(uint16_t number) override;
    bool FindTeamMatch(CMatchRecord** match, const CGameDate* date, uint16_t team, char* roundName,
                       uint32_t size) override;
    bool PlaysOnDate(const CGameDate* date, uint16_t team) override;
    int GetTeamCount() const override;
    uint16_t GetTeam(uint32_t index) const override;
    bool TakesPart(uint16_t team) const override;
    int GetGroupCount() const override;
    int GetGroupTeamCount(uint16_t group) const override;
    uint16_t GetGroupTeam(uint16_t group, uint32_t index) const override;
    bool IsTeamInGroup(uint16_t group, uint16_t team) const override;
    bool IsMatchDate(CGameDate date) const override;
    const char* GetBandText(int band) const override;
    bool IsForeignNationality(uint16_t country) const override;
    bool SwapIn() override;
    uint16_t GetChampion() override;
    uint16_t GetRunnerUp() override;
    // True once the yearly awards and the season screens have been handled.
    bool IsAfterEnd(const CGameDate* date) override;
    CGameDate GetFirstDate() override;
    CGameDate GetLastDate() override;
    bool PlayDay(const CGameDate* date, bool prepareOnly) override;
    int GetTeamStatus(uint16_t team) override;
    const char* GetStatusText(int status) const override;
    int GetPlayed(uint16_t team) override;
    int GetWon(uint16_t team) override;
    int GetDrawn(uint16_t team) override;
    int GetLost(uint16_t team) override;
    int GetGoalsFor(uint16_t team) override;
    int GetGoalsAgainst(uint16_t team) override;
    void OnBooked(CPlayer* player) override;
    void OnSentOffSecondBooking(CPlayer* player) override;
    void OnSentOffDirect(CPlayer* player) override;
    void OnCardsAfterMatch(CPlayer* player, int bookings, int dismissals) override;

    // Every registered league (league flag set, not a cup) has ended today;
    // true when none is registered.
    static bool AllLeaguesEnded();

    bool goalscorerOfYearDone = false;
    bool goalkeeperOfYearDone = false;
    bool playerOfYearDone = false;
    bool managerOfYearDone = false;
    bool startOfSeasonDone = false;
    bool endOfSeasonDone = false;
    bool euroClassificationsDone = false;
    bool championshipsDone = false;
    bool teamsInChampionshipsDone = false;
    uint16_t fileNumber = 0;

private:
    void ClearFlags();
    void ShowMonthlyAwards(const CGameDate& date);
    void ShowYearlyScreens();
};

CCompetition* CreatePrizes();
