#pragma once
// The Valdoria Super Trophy (5003): one match at the end of August between
// the Valdoria Trophy's champion (at home) and the Valdoria Cup's champion, at
// a ground of 60,000 places of the second country group.
#include <cstdint>

#include "manager/competitions/europe_special/SingleFinal.h"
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

class CValdoriaSuperTrophy : public CSingleFinal {
public:
    CValdoriaSuperTrophy();
    ~CValdoriaSuperTrophy() override;

    bool ExchangeParticipants(uint32_t unused, bool create, void** token) override;
    bool WriteSection(CMvWriteBinaryFile* file) override;
    bool HasSavedState() const override;
    bool ReadSection(CMvReadBinaryFile* file) override;
    bool IsForeignNationality(uint16_t country) const override;
    bool PlayDay(const CGameDate* date, bool prepareOnly) override;
    int GetPlayed(uint16_t team) override;
    void OnSentOffSecondBooking(CPlayer* player) override;
    void OnSentOffDirect(CPlayer* player) override;
    void OnCardsAfterMatch(CPlayer* player, int bookings, int dismissals) override;

    void Reset(uint16_t fileNumber);
    // The fixed date, through the season-date helper. Touches nothing else.
    void SetDates();
    void RedateSeason() override { SetDates(); }

    uint16_t cupChampion = 0;
    uint16_t trophyChampion = 0;
    uint16_t venueTeam = 0;

protected:
    uint16_t Finalist(int index) const override;
    // The finalists and the ground into a fresh match.
    void SetFixture() override;
};

// The final as the factory makes it.
CCompetition* CreateValdoriaSuperTrophy();
