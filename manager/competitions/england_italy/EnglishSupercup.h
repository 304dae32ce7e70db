#pragma once
// The English Supercup (4001): one final before the league season between the
// Premier League's champion and the English Cup's winner, at a neutral ground,
// decided on the day. When one club won both, the league's runner-up takes
// the champion's place.
#include <cstdint>

#include "manager/competitions/europe_special/SingleFinal.h"

inline constexpr uint32_t kEnglishSupercupId = 4001;

// What the season change carries from its first call to its second.
struct CEnglishSupercupToken {
    uint16_t leagueChampion;
    uint16_t leagueRunnerUp;
    uint16_t cupWinner;
};

class CEnglishSupercup : public CSingleFinal {
public:
    CEnglishSupercup();
    ~CEnglishSupercup() override;

    bool ExchangeParticipants(uint32_t unused, bool collect, void** token) override;
    bool WriteSection(CMvWriteBinaryFile* file) override;
    bool ReadSection(CMvReadBinaryFile* file) override;
    int GetNonEuSigningLimit() const override;
    int GetNonEuPlayingLimit() const override;
    bool IsForeignNationality(uint16_t country) const override;
    bool PlayDay(const CGameDate* date, bool prepareOnly) override;
    int GetPlayed(uint16_t team) override;
    int GetWon(uint16_t team) override;
    int GetDrawn(uint16_t team) override;
    int GetLost(uint16_t team) override;
    int GetGoalsFor(uint16_t team) override;
    int GetGoalsAgainst(uint16_t team) override;
    void OnSentOffSecondBooking(CPlayer* player) override;
    void OnSentOffDirect(CPlayer* player) override;
    void OnCardsAfterMatch(CPlayer* player, int bookings, int dismissals) override;

    void Reset(uint16_t fileNumber);
    // The fixed date, through the season-date helper. Touches nothing else.
    void SetDates();
    void RedateSeason() override { SetDates(); }

    uint16_t leagueQualifier = 0;
    uint16_t cupWinner = 0;

protected:
    uint16_t Finalist(int index) const override;
    void SetFixture() override;
};
