#pragma once
// The Italian Supercup (4002): one final before the league season between
// Serie A's champion, at home, and the Italian Cup's winner, or the cup's
// runner-up when the champion won both; decided on the day.
#include <cstdint>

#include "manager/competitions/europe_special/SingleFinal.h"

inline constexpr uint32_t kItalianSupercupId = 4002;

class CItalianSupercup final : public CSingleFinal {
public:
    CItalianSupercup();

    bool ExchangeParticipants(uint32_t unused, bool collect, void** token) override;
    const CCompetitionTypeRecord* GetTypeRecord() const override;
    // "Final" on any date while the final exists.
    char* GetRoundName(uint16_t group, const CGameDate* date, char* buffer, uint32_t size) const override;
    bool WriteSection(CMvWriteBinaryFile* file) override;
    bool ReadSection(CMvReadBinaryFile* file) override;
    // Index 0 is the league's champion, every other index the cup's side.
    uint16_t GetTeam(uint32_t index) const override;
    bool IsForeignNationality(uint16_t country) const override;
    bool PlayDay(const CGameDate* date, bool prepareOnly) override;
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
    const char* GetBadgeMediumPath(uint32_t value) const override;
    const char* GetBadgeMiniPath(uint32_t value) const override;
    const char* GetBadgeBigPath(uint32_t value) const override;
    const char* GetCalendarMiniPath(uint32_t value) const override;
    const char* GetCalendarBigPath(uint32_t value) const override;
    const char* GetResultsPicturePath(uint32_t value) const override;
    const char* GetChampionBackgroundPath(uint32_t value) const override;

    void Reset(uint16_t fileNumber);
    // The fixed date, through the season-date helper. Touches nothing else.
    void SetDates();
    void RedateSeason() override { SetDates(); }

    uint16_t cupQualifier = 0;
    uint16_t leagueChampion = 0;
    uint32_t currentHome = 0;
    uint32_t currentAway = 0;

protected:
    uint16_t Finalist(int index) const override;
    void SetFixture() override;
};
