#pragma once
#include <cstdint>
#include <memory>

#include "manager/competitions/spain_france_germany/spain/SpanishLeague.h"

// The Primera Division (1000): 20 clubs, a double round robin of 38
// matchdays, each matchday on one date. Its fixtures are built from the first
// matchday's pairing when the career starts (SwapIn without a swap file); its
// table is the head-to-head table. Once its matchdays are over and the Copa
// del Rey and the Valdoria Cup have finished, it decides its European places
// and its relegated pair, which the season change hands on.
class CPrimeraDivision final : public CSpanishLeague {
public:
    static constexpr int kTeams = 20;
    static constexpr int kNewcomers = 3; // the newcomers the other competitions read
    // The record the collect phase of the season change builds and the apply
    // phase installs; whoever runs the season change edits it in between.
    struct ExchangeRecord {
        uint16_t teams[kTeams];
        uint32_t newcomerCount;
        uint16_t relegated[2];
        uint16_t playOffPair[2];
        uint16_t newcomers[kNewcomers];
        uint16_t spare;
    };

    CPrimeraDivision();
    ~CPrimeraDivision() override;

    bool ExchangeParticipants(uint32_t unused, bool collect, void** token) override;
    const CCompetitionTypeRecord* GetTypeRecord() const override;
    char* GetName(char* buffer, uint32_t size) const override;
    const char* GetNameText() const override;
    char* GetShortName(char* buffer, uint32_t size) const override;
    const char* GetShortNameText() const override;
    bool WriteSection(CMvWriteBinaryFile* file) override;
    bool HasSavedState() const override;
    bool ReadSection(CMvReadBinaryFile* file) override;
    // Its clubs keep their squad numbers from match to match.
    bool HasFixedSquadNumbers() const override { return true; }
    int GetClubLevel(int quality) const override;
    const char* GetBandText(int band) const override;
    int GetPositionBand(uint16_t team) override;
    bool SwapIn() override;
    uint16_t GetRunnerUp() override;
    bool IsAfterEnd(const CGameDate* date) override;
    bool PlayDay(const CGameDate* date, bool prepareOnly) override;
    bool IsObjectiveMet(uint16_t team) override;
    bool IsObjectiveAcceptable(uint16_t team) override;
    const char* GetStatusText(int status) const override;
    bool HasLegend(uint32_t value) const override;
    const char* GetCalendarPicturePath(uint32_t value) const override;

    bool AreAllPlacesDecided() override;
    bool AllocateRounds(bool release) override;
    // The deciding matches' records, played.
    int GetSeasonEndPlayed(uint16_t team) override;

    // Installs a team list of an even, non-zero size with its newcomers and
    // draws the clubs' order keys.
    bool SetTeams(uint16_t count, const uint16_t* ids, uint16_t newcomerCount, const uint16_t* newcomerIds);
    // A team list without newcomers.
    bool SetTeams(uint16_t count, const uint16_t* ids) override { return SetTeams(count, ids, 0, nullptr); }
    // Dates the matchdays from the fixed date table.
    void ApplySeasonDates();
    // The fixed dates again and, for a new team list, its fixtures.
    void RedateSeason() override;
    // The season's fixtures from the first matchday's pairing; false while
    // no team list is set.
    bool BuildFixtures();
    bool AssignEuropeanPlaces(uint16_t europeanChampion, uint16_t cupWinner, uint16_t cupRunnerUp,
                              const uint16_t* finalTable);
    // The first three newcomers; count 0 without a team list.
    void GetNewcomers(uint16_t out[kNewcomers], int& count) const;
    uint16_t GetEuropeanPlace(int i) const { return i >= 0 && i < 4 ? europeanPlaces[i] : 0; }
    // The 17th, 18th, 20th and 19th of the final table, in that order.
    void GetBottomFour(uint16_t& p17, uint16_t& p18, uint16_t& p20, uint16_t& p19);
    void SetRelegated(uint16_t a, uint16_t b);
    void GetRelegated(uint16_t& a, uint16_t& b) const;
    void SetPlayOffPair(uint16_t a, uint16_t b);
    void GetPlayOffPair(uint16_t& a, uint16_t& b) const;
    // The season-end step of the day driver, run on every day after the last
    // matchday.
    void RunSeasonEnd(bool prepareOnly);

    struct Decider {
        uint8_t scheduled = 0;
        std::unique_ptr<CMatchRecord> match;
        CGameDate date;
    };

    uint16_t newcomerCount = 0;
    CLista<uint16_t> newcomers;
    uint8_t placesAssigned = 0;
    uint16_t third = 0;
    uint16_t fourth = 0;
    uint16_t extraEuropeanPlace = 0;
    uint16_t europeanPlaces[4] = {};
    uint16_t interClubPlaces[4] = {};
    uint16_t relegated[2] = {};
    uint16_t seventeenth = 0;
    uint16_t eighteenth = 0;
    uint16_t playOffPair[2] = {};
    Decider deciders[2];

private:
    bool IsGoingDown(uint16_t team) const;
    void ClearSeasonResults();
};

static_assert(sizeof(CPrimeraDivision::ExchangeRecord) == 60, "the exchange record is 60 bytes");

// The 1999/2000 clubs, in list order.
extern const uint16_t kPrimeraClubs[CPrimeraDivision::kTeams];
