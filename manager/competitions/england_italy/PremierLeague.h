#pragma once
#include <cstdint>

#include "manager/competitions/england_italy/EnglishLeagueBase.h"

// Competition 1003, the first tier: 20 clubs on the 1999/2000 fixture list.
// Its season end (title and relegation deciders at a neutral ground, the
// European places) keeps its fields here and in the section; until the
// season end is played they stay 0.
class CPremierLeague : public CEnglishLeagueBase {
public:
    static const uint32_t kId;

    CPremierLeague();
    ~CPremierLeague() override;

    bool ExchangeParticipants(uint32_t unused, bool collect, void** token) override;
    char* GetRoundName(uint16_t group, const CGameDate* date, char* buffer, uint32_t size) const override;
    bool WriteSection(CMvWriteBinaryFile* file) override;
    bool ReadSection(CMvReadBinaryFile* file) override;
    bool FindTeamMatch(CMatchRecord** match, const CGameDate* date, uint16_t team, char* roundName,
                       uint32_t size) override;
    bool PlaysOnDate(const CGameDate* date, uint16_t team) override;
    int GetClubLevel(int rating) const override;
    const char* GetBandText(int band) const override;
    bool PlayDay(const CGameDate* date, bool prepareOnly) override;
    bool IsObjectiveMet(uint16_t team) override;
    bool IsObjectiveAcceptable(uint16_t team) override;
    const char* GetStatusText(int position) const override;
    void AppendStatus(char* text, uint32_t a, uint32_t b) override;
    bool IsSeasonComplete() override;
    bool AllocateRounds(bool free) override;
    int GetExtraDates(CGameDate (&dates)[kMaxExtraDates]) const override;

    uint16_t GetCupEuropeanPlace() const { return cupEuropeanPlace; }
    uint16_t GetTrophyPlace(int i) const { return (i >= 0 && i < 4) ? trophyPlaces[i] : 0; }
    void GetRelegatedTeams(uint16_t& a, uint16_t& b, uint16_t& c) const;

    uint16_t leagueQualifiers[3] = {};
    uint16_t holderPlace = 0;
    uint16_t cupEuropeanPlace = 0;
    uint8_t cupPlaceTaken = 0;
    uint16_t trophyPlaces[4] = {};
    uint16_t interClubPlaces[4] = {};
    uint16_t relegatedTeams[3] = {};
    uint8_t titleDeciderPending = 0;
    CMatchRecord* titleDecider = nullptr;
    CGameDate titleDeciderDate;
    uint8_t relegationDeciderPending = 0;
    CMatchRecord* relegationDecider = nullptr;
    CGameDate relegationDeciderDate;
    uint8_t inBaseDay = 0;

private:
    // The deciders that count: pending and with their record, in the order
    // the date queries try them.
    struct CDeciderView {
        const CMatchRecord* record;
        CGameDate date;
    };
    int CountingDeciders(CDeciderView (&out)[2]) const;
    bool HasEuropeanPlace(uint16_t team) const;
    bool IsRelegated(uint16_t team) const;
};
