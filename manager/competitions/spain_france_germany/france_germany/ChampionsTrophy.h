#pragma once
// The Champion's trophy (4003): the French super cup, one match on the last
// day of July at club 502's ground between Division 1's champion (at home)
// and the French cup's winner, or its runner-up when the champion took both.
#include <cstdint>

#include "manager/competitions/europe_special/SingleFinal.h"

inline constexpr uint32_t kChampionsTrophyId = 4003;

class CChampionsTrophy final : public CSingleFinal {
public:
    CChampionsTrophy();

    bool ExchangeParticipants(uint32_t unused, bool collect, void** token) override;
    bool WriteSection(CMvWriteBinaryFile* file) override;
    bool ReadSection(CMvReadBinaryFile* file) override;
    bool IsForeignNationality(uint16_t country) const override;
    bool PlayDay(const CGameDate* date, bool prepareOnly) override;

    void InitFields(uint16_t fileNumber);
    // The fixed date, through the season-date helper. Touches nothing else.
    void SetDates();
    void RedateSeason() override { SetDates(); }

    uint16_t homeFinalist = 0;
    uint16_t awayFinalist = 0;
    uint16_t venueTeam = 0;

protected:
    uint16_t Finalist(int index) const override;
    void SetFixture() override;
};

CCompetition* CreateChampionsTrophy();
