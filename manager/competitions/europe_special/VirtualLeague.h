#pragma once
// The virtual competition's league (6004): the teams the set-up screen of the
// mode hands over play a round robin, once or twice, on the fixed matchdays
// of 1999/2000. The table is the round-robin league engine's.
#include <cstdint>

#include "manager/competitions/engine/SwapFile.h"
#include "manager/competitions/spain_france_germany/france_germany/LeagueBase.h"

inline constexpr uint32_t kVirtualLeagueId = 6004;
inline constexpr int kVirtualLeagueDates = 38;

class CVirtualLeague : public CRoundRobinLeague {
public:
    CVirtualLeague();

    bool ExchangeParticipants(uint32_t unused, bool create, void** token) override;
    const CCompetitionTypeRecord* GetTypeRecord() const override;
    char* GetName(char* buffer, uint32_t size) const override;
    const char* GetNameText() const override;
    char* GetShortName(char* buffer, uint32_t size) const override;
    const char* GetShortNameText() const override;
    bool SwapOut() override;
    bool WriteSection(CMvWriteBinaryFile* file) override;
    bool ReadSection(CMvReadBinaryFile* file) override;
    uint16_t SetFileNumber(uint16_t number) override;
    uint16_t GetTeam(uint32_t index) const override;
    uint16_t GetTeamPlayerOfMonth(uint16_t group, uint16_t team, int month, int year) override;
    int GetNonEuSigningLimit() const override;
    const char* GetNonEuSigningMessage() const override;
    int GetNonEuPlayingLimit() const override;
    const char* GetNonEuPlayingMessage() const override;
    const char* GetBandText(int band) const override;
    bool IsForeignNationality(uint16_t country) const override;
    bool SwapIn() override;
    bool IsAfterEnd(const CGameDate* date) override;
    CGameDate GetFirstDate() override;
    CGameDate GetLastDate() override;
    bool PlayDay(const CGameDate* date, bool prepareOnly) override;
    const char* GetStatusText(int status) const override;
    int RateResult(int homeLevel, int awayLevel, uint16_t team) override;
    int GetWeeklyRating(uint16_t team, int clubLevel) override;
    uint16_t GetMonthlyAwardTeam(uint16_t group, int month, int year) override;
    uint16_t GetTeamPlayerOfSeason(uint16_t group, uint16_t team) override;
    uint16_t GetScorerAwardA(uint16_t group, const CGameDate* date) override;
    uint16_t GetScorerAwardB(uint16_t group, const CGameDate* date) override;
    void OnBooked(CPlayer* player) override;
    void OnSentOffSecondBooking(CPlayer* player) override;
    void OnSentOffDirect(CPlayer* player) override;
    void OnCardsAfterMatch(CPlayer* player, int bookings, int dismissals) override;
    const char* GetDrawBackgroundPath(uint32_t value) const override;
    CCompetitionColours* GetColours(CCompetitionColours* out) const override;

    uint32_t CountLeagueMatchdays(uint16_t n) const override;

    // A new league: the teams in the order given; singleRound 1 plays every
    // pair once. The fixtures are made by SwapIn.
    bool SetTeams(uint16_t count, const uint16_t* ids, uint8_t singleRound);
    bool SetTeams(uint16_t count, const uint16_t* ids) override { return SetTeams(count, ids, singleRound); }
    // Builds the fixtures from the team list; false unless ready with an
    // even number of teams.
    bool BuildFixtures();
    // The fixed matchdays, through the season-date helper. Touches nothing else.
    void SetDates();

    uint8_t singleRound = 0;
    uint16_t currentHome = 0;
    uint16_t currentAway = 0;

private:
    CGameDate m_dates[kVirtualLeagueDates];
    CSwapFile m_swap{"SIM_L"};
};

CCompetition* CreateVirtualLeague();
