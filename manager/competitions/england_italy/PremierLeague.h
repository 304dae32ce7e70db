#pragma once
#include <cstdint>
#include <span>

#include "manager/competitions/england_italy/EnglishLeagueBase.h"

// Competition 1003, the first tier: 20 clubs on the 1999/2000 fixture list.
// Once its last fixture is played, its days settle the title and the
// relegated clubs (a deciding match at the neutral ground for clubs level on
// every criterion) and, once the English cups and the Valdoria Cup are over,
// the European places.
class CPremierLeague : public CEnglishLeagueBase {
public:
    static const uint32_t kId;

    CPremierLeague();
    ~CPremierLeague() override;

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

    // The season-end steps, run in this order on the days without a fixture;
    // each answers true when it handled a match (DecideEuropeanPlaces: when
    // it assigned the places).
    bool DecideTitle(const CGameDate& date, bool prepareOnly);
    bool RecordLeagueWinners(const CGameDate& date, bool prepareOnly);
    bool RecordCupPlace(const CGameDate& date, bool prepareOnly);
    bool DecideEuropeanPlaces(const CGameDate& date, bool prepareOnly);
    // The Valdoria Cup places, the holder's place, the Trophy places and the
    // Inter Club places from the final order (20 clubs, best first).
    bool AssignEuropeanPlaces(uint16_t holder, uint16_t trophyWinner, uint16_t trophyRunnerUp,
                              std::span<const uint16_t> order);
    bool DecideRelegationPlaces(const CGameDate& date, bool prepareOnly);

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

protected:
    bool CollectExchange(void** token) override;
    void ClearSeasonEnd() override;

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
