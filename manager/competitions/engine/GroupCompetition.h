#pragma once
#include <cstdint>

#include "manager/competitions/engine/CompetitionBase.h"
#include "pxlkit/core/Lista.h"

// A competition made of complete sub-competitions (its groups) played side by
// side under one identifier; every question is answered by asking the groups.
// Groups, teams and round dates are numbered across the groups in order. The
// concrete composite creates, names and deletes the groups and supplies the
// file number, champion and runner-up.
class CGroupCompetition : public CCompetition {
public:
    explicit CGroupCompetition(const uint32_t& staticId);
    ~CGroupCompetition() override;

    bool ExchangeParticipants(uint32_t unused, bool collect, void** token) override;
    char* GetGroupName(uint16_t group, char* buffer, uint32_t size) const override;
    char* GetRoundName(uint16_t group, const CGameDate* date, char* buffer, uint32_t size) const override;
    bool WriteSection(CMvWriteBinaryFile* file) override;
    bool ReadSection(CMvReadBinaryFile* file) override;
    bool FindTeamMatch(CMatchRecord** match, const CGameDate* date, uint16_t team, char* roundName,
                       uint32_t size) override;
    bool PlaysOnDate(const CGameDate* date, uint16_t team) override;
    int GetTeamCount() const override;
    uint16_t GetTeam(uint32_t index) const override;
    bool TakesPart(uint16_t team) const override;
    int GetGroupCount() const override;
    int GetGroupTeamCount(uint16_t group) const override;
    uint16_t GetGroupTeam(uint16_t group, uint32_t index) const override;
    bool IsTeamInGroup(uint16_t group, uint16_t team) const override;
    int FindTeamGroup(uint16_t team) const override;
    uint16_t GetTeamPlayerOfMonth(uint16_t group, uint16_t team, int month, int year) override;
    bool IsMatchDate(CGameDate date) const override;
    int GetRoundDateCount() const override;
    CGameDate* GetRoundDate(int index) override;
    int GetNonEuSigningLimit() const override;
    const char* GetNonEuSigningMessage() const override;
    int GetNonEuPlayingLimit() const override;
    const char* GetNonEuPlayingMessage() const override;
    int GetClubLevel(int quality) const override;
    const char* GetBandText(int band) const override;
    int GetPositionBand(uint16_t team) override;
    int GetTeamPosition(uint16_t team) override;
    int GetTeamPositionAt(uint16_t team, int matchday) override;
    bool IsForeignNationality(uint16_t country) const override;
    bool SwapIn() override;
    CGameDate GetFirstDate() override;
    CGameDate GetLastDate() override;
    bool PlayDay(const CGameDate* date, bool prepareOnly) override;
    bool IsObjectiveMet(uint16_t team) override;
    bool IsObjectiveAcceptable(uint16_t team) override;
    int GetTeamStatus(uint16_t team) override;
    const char* GetStatusText(int status) const override;
    int RateResult(int ownLevel, int opponentLevel, uint16_t team) override;
    int GetWeeklyRating(uint16_t team, int clubLevel) override;
    bool HasMatchdays(uint16_t group) override;
    int GetMatchdayCount(uint16_t group) override;
    int GetGroupTeamPosition(uint16_t group, uint16_t team) override;
    int GetGroupTeamPositionAt(uint16_t group, uint16_t team, int matchday) override;
    void GetGroupTeamList(uint16_t group, CLista<uint16_t>& list) override;
    void GetGroupStandingsOrder(uint16_t group, CLista<uint16_t>& list, int matchday) override;
    int GetGroupTeamPointsAt(uint16_t group, uint16_t team, int matchday) override;
    void GetMatchdayMatches(uint16_t group, CLista<CMatchRecord*>& list, int matchday) override;
    CGameDate GetMatchdayDate(uint16_t group, int matchday) override;
    int GetLastMatchdayBefore(uint16_t group, const CGameDate* date) override;
    bool IsMatchdayPlayed(int group, int matchday) override;
    bool HasPlayedMatchday(int group) override;
    int GetPlayed(uint16_t team) override;
    int GetSeasonEndPlayed(uint16_t team) override;
    int GetWon(uint16_t team) override;
    int GetDrawn(uint16_t team) override;
    int GetLost(uint16_t team) override;
    int GetGoalsFor(uint16_t team) override;
    int GetGoalsAgainst(uint16_t team) override;
    int GetRoundReached(uint16_t team) override;
    uint16_t GetMonthlyAwardTeam(uint16_t group, int month, int year) override;
    uint16_t GetTeamPlayerOfSeason(uint16_t group, uint16_t team) override;
    uint16_t GetScorerAwardA(uint16_t group, const CGameDate* date) override;
    uint16_t GetScorerAwardB(uint16_t group, const CGameDate* date) override;
    uint16_t GetManagerOfYearTeam(uint16_t group, uint32_t unused, int year) override;
    uint16_t GetSeasonAwardPlayer(uint16_t group, bool keeper, int32_t& value) override;
    int GetParameterA() const override;
    int GetParameterB() const override;
    void OnBooked(CPlayer* player) override;
    void OnSentOffSecondBooking(CPlayer* player) override;
    void OnSentOffDirect(CPlayer* player) override;
    void OnCardsAfterMatch(CPlayer* player, int bookings, int dismissals) override;
    void AppendStatus(char* text, uint32_t a, uint32_t b) override;
    void OnEvent(uint32_t value) override;
    CCompetitionScreen* CreateScreen(uint32_t group) override;
    CLeagueTablesScreen* CreateTablesScreen(uint32_t group) override;
    CTableLegendWindow* CreateLegendScreen(uint32_t group) override;
    bool HasLegend(uint32_t group) const override;
    const char* GetBadgeMediumPath(uint32_t group) const override;
    const char* GetBadgeMiniPath(uint32_t group) const override;
    const char* GetPictureC(uint32_t group) const override;
    const char* GetPictureD(uint32_t group) const override;
    const char* GetPictureE(uint32_t group) const override;
    const char* GetBadgeBigPath(uint32_t group) const override;
    const char* GetDrawBackgroundPath(uint32_t group) const override;
    const char* GetCalendarPicturePath(uint32_t group) const override;
    const char* GetCalendarMiniPath(uint32_t group) const override;
    const char* GetCalendarBigPath(uint32_t group) const override;
    const char* GetPictureK(uint32_t group) const override;
    const char* GetResultsPicturePath(uint32_t group) const override;
    const char* GetChampionBackgroundPath(uint32_t group) const override;
    CCompetitionColours* GetColours(CCompetitionColours* out) const override;

    // The composite's own operations, after the base's 121.
    /* 121 */ virtual const char* GetGroupRoundUnitName(uint32_t group) const;
    /* 122 */ virtual const char* GetGroupRoundUnitNameB(uint32_t group) const; // the same question
    /* 123 */ virtual const char* GetGroupArticle(uint32_t group) const;
    /* 124 */ virtual const char* GetGroupArticleAlt(uint32_t group) const;

    int CurrentGroup() const { return currentGroup; }

    CLista<CCompetition*> groups;
    // One exchange result per group; a token as the groups hand it over.
    CLista<void*> phaseResults;
    CLista<uint8_t> phaseDone;
    int32_t currentGroup = -1;

protected:
    // For the concrete composite: appends a group with its result word and
    // its cleared done flag.
    void AddGroup(CCompetition* group);
    // Deletes the groups and empties the three lists.
    void DeleteGroups();

private:
    CCompetition* First() const { return groups.count > 0 ? groups.items[0] : nullptr; }
    // The group holding global group `global`, with the index there; the first
    // group (local 0) for an index that no group holds, null without groups.
    CCompetition* ByGroup(uint32_t global, uint16_t& local) const;
    // The group holding the team's global group; null when no group holds it.
    CCompetition* ByTeamGroup(uint16_t team) const;
    CCompetition* FirstTakingPart(uint16_t team) const;
};
