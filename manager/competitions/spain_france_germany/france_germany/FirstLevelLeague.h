#pragma once
#include <cstdint>

#include "manager/competitions/spain_france_germany/france_germany/DecidingLeague.h"

// What Division 1 and Bundesliga 1 declare beside the family's data.
struct CFirstLevelData {
    CDecidingLeagueData league;
    int valdoriaCupPlaces;   // the first of the table into the Valdoria Cup
    bool trophyListEndsWithInterClub; // the European list's fourth entry is Inter Club Cup place 0
    int leagueCupPlaces;     // 0 or 6
    uint32_t decidedCount;   // stored when the season is decided
    uint32_t partnerLeague;  // the second level, which takes the relegated clubs
    uint32_t nationalCup;
    uint16_t country;
};

// The top division of France or Germany: 18 clubs, 34 matchdays, the places
// of the European cups, three relegated clubs and, in Germany, the six
// clubs of the league cup. Clubs level on points at the top (slot 0), above
// the relegated (slot 2) or for the last league-cup place (slot 3) play a
// deciding match.
template <class Base> class CFirstLevelLeague : public CDecidingLeague<Base> {
public:
    static constexpr int kMaxValdoriaCupPlaces = 4;
    static constexpr int kMaxLeagueCupPlaces = 6;

    CFirstLevelLeague(const uint32_t& staticId, const CFirstLevelData& data);

    bool ExchangeParticipants(uint32_t unused, bool collect, void** token) override;
    bool WriteSection(CMvWriteBinaryFile* file) override;
    bool ReadSection(CMvReadBinaryFile* file) override;
    bool PlayDay(const CGameDate* date, bool prepareOnly) override;
    bool IsObjectiveMet(uint16_t team) override;
    bool IsObjectiveAcceptable(uint16_t team) override;
    bool AreAllPlacesDecided() override;

    // Entry i (0-3) of the European list: the three Valdoria Trophy places and
    // the fourth place (the cup winner in France, Inter Club Cup place 0 in
    // Germany); 0 for any other i.
    uint16_t GetEuropeanPlace(int i) const;
    void SetUpSeason(uint16_t fileNumber);

    uint16_t valdoriaCup[kMaxValdoriaCupPlaces] = {};
    uint16_t holder = 0;
    uint16_t european[4] = {};
    uint16_t interClub[4] = {};
    uint16_t relegated[3] = {};
    uint16_t leagueCup[kMaxLeagueCupPlaces] = {};
    uint8_t seasonDecided = 0;
    uint32_t decidedCount = 0;

    static constexpr int kTitleDecider = 0;
    static constexpr int kRelegationDecider = 2;
    static constexpr int kLeagueCupDecider = 3;

private:
    bool TitleStep(const CGameDate& date, bool firstPass);
    void ValdoriaCupDirectPlaces();
    bool EuropeanPlacesStep();
    void DistributeEuropeanPlaces(const CFinalTable& t, uint16_t holderClub, uint16_t cupWinner,
                                  uint16_t cupRunnerUp);
    bool RelegationStep(const CGameDate& date, bool firstPass);
    bool LeagueCupStep(const CGameDate& date, bool firstPass);
    bool IsRelegated(uint16_t team, int count) const;
    bool IsEuropean(uint16_t team) const;
    int EuropeanListEntries() const { return m_first.trophyListEndsWithInterClub ? 3 : 4; }

    const CFirstLevelData& m_first;
};

extern template class CFirstLevelLeague<CFrenchLeagueBase>;
extern template class CFirstLevelLeague<CGermanLeagueBase>;

// Division 1 (1010).
class CDivision1 final : public CFirstLevelLeague<CFrenchLeagueBase> {
public:
    CDivision1();
    // The French cup writes its winner into entry 3 at the change of season.
    void SetEuropeanPlace(int i, uint16_t team);
};

// Bundesliga 1 (1012).
class CBundesliga1 final : public CFirstLevelLeague<CGermanLeagueBase> {
public:
    CBundesliga1();
};
