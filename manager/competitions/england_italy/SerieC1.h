#pragma once
#include <cstdint>
#include <string>

#include "manager/competitions/engine/GroupCompetition.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/england_italy/ItalianLeagueBase.h"

// A group of Serie C1: 18 clubs, 34 matchdays from 5 September 1999 to 14 May
// 2000. Its winner goes up; the clubs placed 2nd to 5th play a promotion
// play-off (two-legged semi-finals 5th v 2nd and 4th v 3rd, then a final at a
// ground of the group) for the second place up. Two of Serie B's relegated
// clubs take the promoted clubs' places the next season.
class CSerieC1Group final : public CItalianLeagueBase {
public:
    static constexpr int kTopPlaces = 5;

    CSerieC1Group();

    // Sets the group up for its first season; a null name only resets it.
    void Init(const char* longName, const char* abbreviation, uint16_t fileNumber, const CLeagueFixtureList* fixtures);
    // Dates every match again from the group's fixed dates, leaving the results.
    void ApplySeasonDates();

    bool ExchangeParticipants(uint32_t unused, bool firstPhase, void** token) override;
    const CCompetitionTypeRecord* GetTypeRecord() const override;
    char* GetName(char* buffer, uint32_t size) const override;
    const char* GetNameText() const override;
    char* GetShortName(char* buffer, uint32_t size) const override;
    const char* GetShortNameText() const override;
    // "Play-Offs" on the three play-off dates.
    char* GetRoundName(uint16_t group, const CGameDate* date, char* buffer, uint32_t size) const override;
    bool WriteSection(CMvWriteBinaryFile* file) override;
    bool ReadSection(CMvReadBinaryFile* file) override;
    bool FindTeamMatch(CMatchRecord** match, const CGameDate* date, uint16_t team, char* roundName,
                       uint32_t size) override;
    bool PlaysOnDate(const CGameDate* date, uint16_t team) override;
    int GetNonEuSigningLimit() const override;
    const char* GetNonEuSigningMessage() const override;
    int GetClubLevel(int quality) const override;
    const char* GetBandText(int band) const override;
    bool IsObjectiveMet(uint16_t team) override;
    bool IsObjectiveAcceptable(uint16_t team) override;
    bool PlayDay(const CGameDate* date, bool prepareOnly) override;
    const char* GetStatusText(int status) const override;
    void AppendStatus(char* text, uint32_t a, uint32_t b) override;
    // Winner, play-off winner, both incoming clubs and the top five known.
    bool AreAllPlacesDecided() override;
    bool HasLegend(uint32_t value) const override;
    // The promotion play-off's matches.
    int GetSeasonEndPlayed(uint16_t team) override;

    // The play-off, run after the day's league matches; always false.
    bool PlayPlayOffs(const CGameDate& date, bool prepareOnly);
    // The first five of the final table, once the last matchday is played.
    bool RecordTopFive();
    // 0 no play-off yet, 1 semi-finals set, 2 final drawn, 3 final played.
    int GetPlayOffStage() const;
    void GetPromoted(uint16_t* winner, uint16_t* playOffWinner) const;

    std::string name;
    std::string shortName;
    uint16_t groupWinner = 0;
    uint16_t playOffWinner = 0;
    uint16_t incomingTeams[2] = {};
    uint16_t topFive[kTopPlaces] = {};
    // First semi-final's first and second leg, then the second semi-final's.
    CMatchRecord semiFinalLegs[4];
    CMatchRecord finalMatch;
    CGameDate firstLegDate;
    CGameDate secondLegDate;
    CGameDate finalDate;

private:
    const CLeagueFixtureList* m_fixtures = nullptr;
    bool IsPlayOffDate(const CGameDate& date) const;
    bool JudgeObjective(uint16_t team, bool acceptable);
    bool IsBaseSeasonComplete() const { return IsLastMatchdayPlayed(); }
    void DrawFinalVenue();
    static void PlayLeg(CMatchRecord& match, uint32_t bits, bool prepareOnly);
};

// Serie C1 (1009): its two groups, "Serie C1-A" and "Serie C1-B", played
// side by side; everything is asked of the groups.
class CSerieC1 final : public CGroupCompetition {
public:
    CSerieC1();
    ~CSerieC1() override;

    const CCompetitionTypeRecord* GetTypeRecord() const override;
    char* GetName(char* buffer, uint32_t size) const override;
    const char* GetNameText() const override;
    char* GetShortName(char* buffer, uint32_t size) const override;
    const char* GetShortNameText() const override;
    uint16_t SetFileNumber(uint16_t number) override;
    uint16_t GetChampion() override;
    uint16_t GetRunnerUp() override;
    // On Sundays and Wednesdays, once Serie B's season is complete, its four
    // relegated clubs join the groups, two each; then the groups' prepare pass.
    bool PrepareDay(const CGameDate* date) override;
    // The first phase takes Serie B's relegated clubs first, when known.
    bool ExchangeParticipants(uint32_t unused, bool collect, void** token) override;
    // Each group's matchdays from its fixed dates.
    void RedateSeason() override;
    // A group's tables and legend; none for an index past the groups.
    CLeagueTablesScreen* CreateTablesScreen(uint32_t group) override;
    CTableLegendWindow* CreateLegendScreen(uint32_t group) override;

    CSerieC1Group* Group(int index) const;

private:
    // Once Serie B's places are decided, its four relegated clubs, two for
    // each group.
    void TakeSerieBRelegated();
};
