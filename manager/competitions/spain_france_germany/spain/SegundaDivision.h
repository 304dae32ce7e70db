#pragma once
#include <cstdint>
#include <memory>

#include "manager/competitions/spain_france_germany/spain/SpanishLeague.h"

class CPrimeraDivision;

// The Segunda Division (1001): 22 clubs, a double round robin of 42
// matchdays, each matchday on one date, and the head-to-head table. Once its
// matchdays are over and the Primera Division has decided its places, it
// promotes its first three clubs that are linked with no Primera club that
// stays up, names the club for the play-off against the Primera, relegates
// four clubs (forcing down a club linked with a club coming down from the
// Primera in place of the lowest) and tells the Primera its relegated and
// play-off pairs.
class CSegundaDivision final : public CSpanishLeague {
public:
    static constexpr int kTeams = 22;
    static constexpr int kPlayOffRecords = 4;

    CSegundaDivision();
    ~CSegundaDivision() override;

    // The apply phase takes a new uint16_t[kTeams] of next season's clubs.
    bool ExchangeParticipants(uint32_t unused, bool collect, void** token) override;
    const CCompetitionTypeRecord* GetTypeRecord() const override;
    char* GetName(char* buffer, uint32_t size) const override;
    const char* GetNameText() const override;
    char* GetShortName(char* buffer, uint32_t size) const override;
    const char* GetShortNameText() const override;
    char* GetRoundName(uint16_t group, const CGameDate* date, char* buffer, uint32_t size) const override;
    bool WriteSection(CMvWriteBinaryFile* file) override;
    bool HasSavedState() const override;
    bool ReadSection(CMvReadBinaryFile* file) override;
    bool FindTeamMatch(CMatchRecord** match, const CGameDate* date, uint16_t team, char* roundName,
                       uint32_t size) override;
    bool IsMatchDate(CGameDate date) const override;
    // Its clubs keep their squad numbers from match to match.
    bool HasFixedSquadNumbers() const override { return true; }
    int GetClubLevel(int quality) const override;
    const char* GetBandText(int band) const override;
    int GetPositionBand(uint16_t team) override;
    bool SwapIn() override;
    bool IsAfterEnd(const CGameDate* date) override;
    bool HasLegend(uint32_t value) const override;
    bool PlayDay(const CGameDate* date, bool prepareOnly) override;
    bool IsObjectiveMet(uint16_t team) override;
    bool IsObjectiveAcceptable(uint16_t team) override;
    const char* GetStatusText(int status) const override;
    void AppendStatus(char* text, uint32_t a, uint32_t b) override;
    bool AllocateRounds(bool release) override;
    // The qualifier, played.
    int GetSeasonEndPlayed(uint16_t team) override;

    bool SetTeams(uint16_t count, const uint16_t* ids) override;
    // Dates the matchdays from the fixed date table.
    void ApplySeasonDates();
    // The fixed dates again and, for a new team list, its fixtures and
    // play-off dates.
    void RedateSeason() override;
    // The season's fixtures from the first matchday's pairing and the
    // play-off dates; false while no team list is set.
    bool BuildFixtures();

    // The season end: false while it cannot be decided yet.
    bool RunSeasonEnd();
    bool IsSeasonResultComplete() const;
    void GetPromotedPair(uint16_t& first, uint16_t& second) const;
    void GetThirdAndPlayOff(uint16_t& third, uint16_t& playOff) const;
    void GetRelegatedFour(uint16_t& a, uint16_t& b, uint16_t& c, uint16_t& d) const;
    // Linked with no Primera club outside its bottom four.
    bool IsEligibleForPromotion(uint16_t club);
    bool IsEligibleForPromotion(uint16_t club, CPrimeraDivision& primera, const uint16_t (&bottomFour)[4]);
    // Next season's clubs for the apply phase, a new uint16_t[kTeams]: the
    // final table with the three promoted clubs (promoted[0], promoted[1],
    // thirdPromoted) replaced by the three from the Primera and relegated[k]
    // by fromBelow[k]; null until the season's results are complete.
    uint16_t* NewSeasonRecord(const uint16_t (&fromPrimera)[3], const uint16_t (&fromBelow)[4]);

    uint16_t promoted[3] = {};
    uint16_t nextEligible = 0;
    uint16_t thirdPromoted = 0;
    uint16_t playOffClub = 0;
    uint8_t seasonChangeReady = 0;
    uint16_t relegated[4] = {};
    uint16_t reservedWords[8] = {};
    // The promotion play-off is published but never played: its records keep
    // no clubs.
    std::unique_ptr<CMatchRecord[]> playOffMatches;
    CGameDate playOffDates[2];
    uint8_t qualifierScheduled = 0;
    std::unique_ptr<CMatchRecord> qualifier;
    CGameDate qualifierDate;
    const char* qualifierName = nullptr;

private:
    bool AllLeagueMatchesPlayed() const;
    bool IsPromotionSet(uint16_t team) const;
    bool IsRelegated(uint16_t team) const;
    // Sends down the clubs linked with a club coming down from the Primera.
    void ForceLinkedClubsDown(uint16_t primeraRelegated[2], uint16_t primeraPlayOff[2]);
    void ClearSeasonResults();
};

// The 1999/2000 clubs, in list order.
extern const uint16_t kSegundaClubs[CSegundaDivision::kTeams];
