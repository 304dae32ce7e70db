#pragma once
// The Valdoria Super Trophy (5003): one match at the end of August between
// the Valdoria Trophy's champion (at home) and the Valdoria Cup's champion, at
// a ground of 60,000 places of the second country group.
#include <cstdint>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/SwapFile.h"
#include "manager/database/GameDate.h"

// The first season's final.
inline constexpr uint16_t kSuperTrophyFirstCupChampion = 303;
inline constexpr uint16_t kSuperTrophyFirstTrophyChampion = 204;
inline constexpr uint16_t kSuperTrophyFirstVenue = 505;

// What the season change carries from its first call to its second.
struct CSuperTrophyToken {
    uint16_t cupChampion;
    uint16_t trophyChampion;
};

class CValdoriaSuperTrophy : public CCompetition {
public:
    CValdoriaSuperTrophy();
    ~CValdoriaSuperTrophy() override;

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
    int GetRoundDateCount() const override;
    CGameDate* GetRoundDate(int index) override;
    const char* GetBandText(int band) const override;
    bool IsForeignNationality(uint16_t country) const override;
    bool SwapIn() override;
    uint16_t GetChampion() override;
    uint16_t GetRunnerUp() override;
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
    CPxlWindow* CreateScreen(uint32_t value) override;
    const char* GetBadgeMediumPath(uint32_t value) const override;
    const char* GetBadgeMiniPath(uint32_t value) const override;
    const char* GetBadgeBigPath(uint32_t value) const override;
    const char* GetCalendarMiniPath(uint32_t value) const override;
    const char* GetCalendarBigPath(uint32_t value) const override;
    const char* GetResultsPicturePath(uint32_t value) const override;
    const char* GetChampionBackgroundPath(uint32_t value) const override;
    CCompetitionColours* GetColours(CCompetitionColours* out) const override;

    void Reset(uint16_t fileNumber);
    // Deletes the match; unless freeOnly, makes a fresh one.
    bool ResetMatch(bool freeOnly);
    // The fixed date, through the season-date helper. Touches nothing else.
    void SetDates();

    CMatchRecord* Match() const { return match; }

    uint16_t fileNumber = 0;
    uint16_t cupChampion = 0;
    uint16_t trophyChampion = 0;
    uint16_t venueTeam = 0;
    CGameDate matchDate;
    uint16_t champion = 0;
    uint16_t runnerUp = 0;

private:
    // The finalists and the ground into a fresh match.
    void SetFixture();
    bool IsFinalist(uint16_t team) const;

    CMatchRecord* match = nullptr;
    CSwapFile m_swap{"SCEUR"};
};

// The final as the factory makes it.
CCompetition* CreateValdoriaSuperTrophy();
