#pragma once
#include <cstdint>

#include "manager/competitions/spain_france_germany/france_germany/DecidingLeague.h"

// What Division 2 and Bundesliga 2 declare beside the family's data.
struct CSecondLevelData {
    CDecidingLeagueData league;
    uint32_t firstLevel;       // the league its promoted clubs go up to
    bool marksMatchdayCounter; // the status tag's matchday counter is 0 during the day and -1 after it
};

// The second level of France or Germany: a champion, a runner-up and three
// promoted clubs, with a title decider (slot 0) and a promotion decider
// (slot 1) when clubs finish level on points.
template <class Base> class CSecondLevelLeague : public CDecidingLeague<Base> {
public:
    CSecondLevelLeague(const uint32_t& staticId, const CSecondLevelData& data);

    bool ExchangeParticipants(uint32_t unused, bool collect, void** token) override;
    bool WriteSection(CMvWriteBinaryFile* file) override;
    bool ReadSection(CMvReadBinaryFile* file) override;
    bool PlayDay(const CGameDate* date, bool prepareOnly) override;
    bool IsObjectiveMet(uint16_t team) override;
    bool IsObjectiveAcceptable(uint16_t team) override;
    bool AreAllPlacesDecided() override;

    static constexpr int kTitleDecider = 0;
    static constexpr int kPromotionDecider = 1;
    uint16_t promoted[3] = {};

private:
    bool TitleDeciderStep(const CGameDate& date, bool firstPass);
    bool PromotionDeciderStep(const CGameDate& date, bool firstPass);
    bool IsPromoted(uint16_t team) const;

    const CSecondLevelData& m_second;
};

extern template class CSecondLevelLeague<CFrenchLeagueBase>;
extern template class CSecondLevelLeague<CGermanLeagueBase>;

// Division 2 (1011).
class CDivision2 final : public CSecondLevelLeague<CFrenchLeagueBase> {
public:
    CDivision2();
};

// Bundesliga 2 (1013).
class CBundesliga2 final : public CSecondLevelLeague<CGermanLeagueBase> {
public:
    CBundesliga2();
};
