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
};

// The top division of France or Germany: 18 clubs, 34 matchdays, the places
// of the European cups, three relegated clubs and, in Germany, the six
// clubs of the league cup. The season's end (deciding matches, places, the
// change of season) comes later; until then no place is decided.
template <class Base> class CFirstLevelLeague : public CDecidingLeague<Base> {
public:
    static constexpr int kMaxValdoriaCupPlaces = 4;
    static constexpr int kMaxLeagueCupPlaces = 6;

    CFirstLevelLeague(const uint32_t& staticId, const CFirstLevelData& data);

    bool WriteSection(CMvWriteBinaryFile* file) override;
    bool ReadSection(CMvReadBinaryFile* file) override;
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

private:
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
