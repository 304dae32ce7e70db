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
    // "Final" on any date while the final exists.
    char* GetRoundName(uint16_t group, const CGameDate* date, char* buffer, uint32_t size) const override;
    bool WriteSection(CMvWriteBinaryFile* file) override;
    bool ReadSection(CMvReadBinaryFile* file) override;
    // Index 0 is the league's champion, every other index the cup's side.
    uint16_t GetTeam(uint32_t index) const override;
    bool IsForeignNationality(uint16_t country) const override;
    bool PlayDay(const CGameDate* date, bool prepareOnly) override;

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
