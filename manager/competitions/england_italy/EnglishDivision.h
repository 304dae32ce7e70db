#pragma once
#include <cstdint>

#include "manager/competitions/england_italy/EnglishLeagueBase.h"

// What sets the First, Second and Third Division apart.
struct CDivisionRules {
    const char* sectionTag;
    int promotedCount;         // automatic places and the play-off winner
    int relegatedCount;        // 0: nobody goes down
    bool hasRelegationDecider;
    int firstBand;             // "Promotion"; the next two are "Mid Table", "Avoid Relegation"
    int promotionRating;       // a rating of at least this is the first band
    int midTableRating;        // at least this, the second band
    int promotionMetBelow;     // during the season a "Promotion" club meets its objective above this place
    uint32_t leagueAbove;      // the neighbours of the season-end exchange; 0 none
    uint32_t leagueBelow;
    bool playOffAwayGoalsOff;  // the play-offs are decided on aggregate alone
};

// The 24-club divisions below the Premier League: a season on the fixed
// fixture list, then deciding matches for clubs level on every criterion at
// the edge of a place, promotion play-offs (two-legged semi-finals and a
// final at a neutral ground) and relegation.
class CEnglishDivision : public CEnglishLeagueBase {
public:
    static constexpr int kTeams = 24;
    static constexpr int kMaxPlaces = 4;
    static constexpr int kSemiFinals = 2;

    CEnglishDivision(const uint32_t& staticId, const CEnglishLeagueData& data, const CDivisionRules& rules);
    ~CEnglishDivision() override;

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
    bool IsSeasonComplete() override;
    bool AllocateRounds(bool free) override;
    int GetExtraDates(CGameDate (&dates)[kMaxExtraDates]) const override;
    // The promotion play-offs' matches.
    int GetSeasonEndPlayed(uint16_t team) override;

    // 0 no play-offs, 1 semi-finals set, 2 final set, 3 final played.
    int GetPlayOffStage() const;

    // The season-end steps after the last fixture; each answers true when
    // it handled a match.
    bool DecidePromotionPlaces(const CGameDate& date, bool prepareOnly);
    bool PlayOffs(const CGameDate& date, bool prepareOnly);
    bool DecideRelegationPlaces(const CGameDate& date, bool prepareOnly);

    uint16_t promotedTeams[kMaxPlaces] = {};
    uint16_t playOffTeams[kMaxPlaces] = {};
    uint16_t relegatedTeams[kMaxPlaces] = {};
    uint8_t deciderPending = 0;
    CMatchRecord* decider = nullptr;
    CGameDate deciderDate;
    uint8_t relegationDeciderPending = 0;
    CMatchRecord* relegationDecider = nullptr;
    CGameDate relegationDeciderDate;
    uint8_t playOffsSet = 0;
    CLista<CMatchRecord> semiFirstLegs;
    CLista<CMatchRecord> playOffFinal;
    CLista<CMatchRecord> semiSecondLegs;
    CGameDate firstLegDate;
    CGameDate finalDate;
    CGameDate secondLegDate;

protected:
    bool CollectExchange(void** token) override;
    void ClearSeasonEnd() override;
    const CDivisionRules& rules;

private:
    bool PlayOffsWhole() const;
    // 0 "Promotion", 1 "Mid Table", 2 "Avoid Relegation", another value for
    // a club of another band or outside the division; the club's place too.
    int ObjectiveOf(uint16_t team, int& position);
    bool IsPromoted(uint16_t team) const;
    bool IsRelegated(uint16_t team) const;
    // The automatic promotion places: all promoted clubs but the play-off winner.
    int AutomaticPlaces() const { return rules.promotedCount - 1; }
    bool AreAutomaticPlacesKnown() const;
    bool ArePlayOffPlacesKnown() const;
    void PairPlayOffs(const CGameDate& date);
    // The match the club plays on the date beyond the league fixtures, in the
    // order the date queries try them; null when none.
    CMatchRecord* ExtraMatchOn(const CGameDate& date, uint16_t team);
};

class CFirstDivision : public CEnglishDivision {
public:
    static const uint32_t kId;
    CFirstDivision();
};

class CSecondDivision : public CEnglishDivision {
public:
    static const uint32_t kId;
    CSecondDivision();
};

class CThirdDivision : public CEnglishDivision {
public:
    static const uint32_t kId;
    CThirdDivision();
};
