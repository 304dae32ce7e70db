#pragma once
#include <cstdint>
#include <span>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/SwapFile.h"
#include "manager/competitions/engine/TeamPair.h"
#include "manager/database/GameDate.h"
#include "pxlkit/core/Lista.h"

struct CCompetitionCatalogueEntry;
class CSectionWriter;
class CSectionReader;

// One date of a league's 1999/2000 fixture list with its fixtures in list
// order; the pairs past the date's last fixture stay zero.
inline constexpr int kMaxFixturesPerDate = 12;
struct CFixtureDay {
    uint8_t day;
    uint8_t month;
    uint16_t year;
    TeamPair pairs[kMaxFixturesPerDate];
};

constexpr int CountFixtures(std::span<const CFixtureDay> dates)
{
    int n = 0;
    for (const CFixtureDay& d : dates)
        for (const TeamPair& p : d.pairs)
            n += p.home != 0 ? 1 : 0;
    return n;
}

// What a league class hands its base: its first-season clubs (in the order
// given to SetTeams), its fixture list and the prefix of its swap file.
struct CEnglishLeagueData {
    std::span<const uint16_t> teams;
    std::span<const CFixtureDay> fixtures;
    const char* swapPrefix;
};

// The base of the four English leagues: a double round robin on the fixed
// 1999/2000 fixture list, played day by day, its weeks (Saturday to Friday)
// and matchdays (distinct fixture dates), and the table and award queries.
// Tables are built on demand from the match records; only the table orders
// at the last complete week and matchday are kept.
class CEnglishLeagueBase : public CCompetition {
public:
    CEnglishLeagueBase(const uint32_t& staticId, const CEnglishLeagueData& data);
    ~CEnglishLeagueBase() override;

    const CCompetitionTypeRecord* GetTypeRecord() const override;
    char* GetName(char* buffer, uint32_t size) const override;
    const char* GetNameText() const override;
    char* GetShortName(char* buffer, uint32_t size) const override;
    const char* GetShortNameText() const override;
    char* GetGroupName(uint16_t group, char* buffer, uint32_t size) const override;
    char* GetRoundName(uint16_t group, const CGameDate* date, char* buffer, uint32_t size) const override;
    // The swap file holds the league's own section (WriteSection of the class).
    bool SwapOut() override;
    bool WriteSection(CMvWriteBinaryFile* file) override;
    bool ReadSection(CMvReadBinaryFile* file) override;
    uint16_t SetFileNumber(uint16_t number) override;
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
    uint16_t GetTeamPlayerOfMonth(uint16_t group, uint16_t team, int month, int year) override;
    bool IsMatchDate(CGameDate date) const override;
    int GetRoundDateCount() const override;
    CGameDate* GetRoundDate(int index) override;
    int GetNonEuSigningLimit() const override;
    const char* GetNonEuSigningMessage() const override;
    int GetNonEuPlayingLimit() const override;
    const char* GetNonEuPlayingMessage() const override;
    bool HasFixedSquadNumbers() const override;
    int GetTeamPosition(uint16_t team) override;
    int GetTeamPositionAt(uint16_t team, int week) override;
    bool IsForeignNationality(uint16_t country) const override;
    bool SwapIn() override;
    uint16_t GetChampion() override;
    uint16_t GetRunnerUp() override;
    bool IsAfterEnd(const CGameDate* date) override;
    CGameDate GetFirstDate() override;
    CGameDate GetLastDate() override;
    bool PlayDay(const CGameDate* date, bool prepareOnly) override;
    int GetTeamStatus(uint16_t team) override;
    int RateResult(int homeBand, int awayBand, uint16_t team) override;
    int GetWeeklyRating(uint16_t team, int band) override;
    const char* GetRoundUnitName(uint32_t unused) const override;
    const char* GetRoundUnitPluralName(uint32_t unused) const override;
    // The rounds of the group operations are the weeks.
    int GetMatchdayCount(uint16_t group) override;
    int GetGroupTeamPosition(uint16_t group, uint16_t team) override;
    int GetGroupTeamPositionAt(uint16_t group, uint16_t team, int week) override;
    void GetGroupTeamList(uint16_t group, CLista<uint16_t>& list) override;
    void GetGroupStandingsOrder(uint16_t group, CLista<uint16_t>& list, int week) override;
    int GetGroupTeamPointsAt(uint16_t group, uint16_t team, int week) override;
    void GetMatchdayMatches(uint16_t group, CLista<CMatchRecord*>& list, int week) override;
    CGameDate GetMatchdayDate(uint16_t group, int week) override;
    // True when every unplayed fixture of the week has a human club in it.
    bool IsMatchdayPlayed(int group, int week) override;
    int GetPlayed(uint16_t team) override;
    int GetWon(uint16_t team) override;
    int GetDrawn(uint16_t team) override;
    int GetLost(uint16_t team) override;
    int GetGoalsFor(uint16_t team) override;
    int GetGoalsAgainst(uint16_t team) override;
    uint16_t GetMonthlyAwardTeam(uint16_t group, int month, int year) override;
    uint16_t GetTeamPlayerOfSeason(uint16_t group, uint16_t team) override;
    uint16_t GetScorerAwardA(uint16_t group, const CGameDate* date) override;
    uint16_t GetScorerAwardB(uint16_t group, const CGameDate* date) override;
    void OnBooked(CPlayer* player) override;
    void OnSentOffSecondBooking(CPlayer* player) override;
    void OnSentOffDirect(CPlayer* player) override;
    void OnCardsAfterMatch(CPlayer* player, int bookings, int dismissals) override;
    void AppendStatus(char* text, uint32_t a, uint32_t b) override;
    bool HasLegend(uint32_t value) const override;
    const char* GetBadgeMediumPath(uint32_t value) const override;
    const char* GetBadgeMiniPath(uint32_t value) const override;
    const char* GetBadgeBigPath(uint32_t value) const override;
    const char* GetCalendarMiniPath(uint32_t value) const override;
    const char* GetCalendarBigPath(uint32_t value) const override;
    const char* GetResultsPicturePath(uint32_t value) const override;
    const char* GetChampionBackgroundPath(uint32_t value) const override;
    CCompetitionColours* GetColours(CCompetitionColours* out) const override;

    // Operations the English leagues add.
    virtual bool IsSeasonComplete();
    virtual bool SetTeams(uint16_t count, const uint16_t* ids);
    virtual bool AreTeamsSet() const;
    virtual uint16_t GetTeamOfTheMonth(int month, int year);
    virtual uint16_t GetPlayerOfTheMonth(uint16_t team, int month, int year);
    virtual uint16_t GetPlayerOfTheSeason(uint16_t team);
    virtual int GetMatchCount() const;
    virtual int GetWeekCount() const;
    // Callers keep week within 0..GetWeekCount()-1; outside it the zero date.
    virtual CGameDate GetWeekEndDate(int week) const;
    virtual int GetWeekOfDate(const CGameDate& date) const;
    virtual int GetLastCompleteWeek() const;
    // Matchdays are the distinct fixture dates.
    virtual int GetMatchdayCount();
    virtual CGameDate GetMatchdayDate(int matchday);
    virtual int GetMatchdayOfDate(const CGameDate& date);
    virtual int GetLastCompleteMatchday();
    // The table over the played fixtures dated before the date.
    virtual void GetStandingsAsOf(CLista<uint16_t>* out, const CGameDate& date);
    virtual void GetStandingsAtMatchday(CLista<uint16_t>* out, int matchday);
    virtual int GetMatchdayTablePosition(uint16_t team) const;
    virtual int GetPositionAtMatchday(uint16_t team, int matchday);
    virtual void GetStandingsAtWeek(CLista<uint16_t>* out, int week);
    virtual int GetPositionAtWeek(uint16_t team, int week);
    // The points of GetTeam(i) at the last complete week.
    virtual void GetPointsTable(CLista<uint16_t>* out);
    virtual int GetPointsAtMatchday(uint16_t team, int matchday);
    virtual int GetPointsAtWeek(uint16_t team, int week);
    virtual uint16_t GetTopScorer(int32_t* goals);
    virtual bool AllocateRounds(bool free);

    uint16_t GetBestGoalkeeper(int32_t* goals);
    void BuildWeekList();
    // Gives every fixture its date from the league's list again; teams and
    // results stay as they are. The week and matchday lists follow.
    void CopyFixtureDates();

    // Disciplinary points: a ban of status 8 each time the total reaches or
    // passes 21, 31, 41...
    static constexpr uint8_t kPointsBanStatus = 8;
    static constexpr int kUnknownCount = -1;

    uint8_t teamsSet = 0;
    uint16_t teamCount = 0;
    CLista<uint16_t> teams;
    CLista<uint16_t> alphabeticalTeams;
    CLista<uint16_t> drawKeys;
    CLista<uint16_t> spareTeamValues;
    CLista<uint16_t> tableOrder;
    CLista<uint16_t> matchdayTableOrder;
    int32_t matchCount = 0;
    int32_t matchdayCount = kUnknownCount;
    CLista<CGameDate> matchdayDates;
    int32_t weekCount = kUnknownCount;
    CLista<CGameDate> weekEndDates;
    CLista<CMatchRecord> matches;
    CLista<CGameDate> matchDates;
    uint16_t champion = 0;
    uint16_t runnerUp = 0;
    uint8_t playingNow = 0;
    uint32_t currentHome = 0;
    uint32_t currentAway = 0;
    uint32_t currentVenue = 0;
    uint32_t currentMatchday = 0;

protected:
    // The base part of every league's section.
    bool WriteBase(CMvWriteBinaryFile* file);
    bool ReadBase(CMvReadBinaryFile* file);
    // Writes a pending decider's flag, then its record and date only when it
    // exists; reads them back, replacing the one held.
    static bool WriteDecider(CSectionWriter& out, uint8_t pending, const CMatchRecord* decider,
                             const CGameDate& date);
    static bool ReadDecider(CSectionReader& in, uint8_t& pending, CMatchRecord*& decider, CGameDate& date);
    static void DeleteDecider(CMatchRecord*& decider, uint8_t& pending);
    // The team (never 0) is one of the first n entries of the list.
    static bool Contains(const uint16_t* list, int n, uint16_t team);
    // The dates of a league's matches beyond its fixtures (deciders,
    // play-offs) that count for its first and last date; at most kMaxExtraDates.
    static constexpr int kMaxExtraDates = 4;
    virtual int GetExtraDates(CGameDate (&dates)[kMaxExtraDates]) const;

    // Copies the fixture list's teams (the home team's ground as venue) into
    // the records and dates them; run once the teams are set.
    void CopyFixtures();
    // The final table over every fixture; false when the lists are not whole.
    bool BuildFinalTable(CLista<uint16_t>& order);

    const CCompetitionCatalogueEntry* catalogue;
    CEnglishLeagueData data;
    CSwapFile swap;

private:
    int IndexOfTeam(uint16_t team) const;
    // The played fixtures dated before (or, with inclusive, on or before) the date.
    void CollectPlayedBefore(CLista<CMatchRecord*>& out, const CGameDate& date, bool inclusive);
    int PointsIn(uint16_t team, const CLista<CMatchRecord*>& played);
    // The played fixtures of the team that it won (1), drew (0) or lost (-1).
    int CountOutcomes(uint16_t team, int outcome);
    template <typename Pick> uint16_t BestPlayerOf(uint16_t team, Pick counts);
};

// The English leagues' red-card rule, shared with the English Supercup: a
// ban of two matches whose kind (status 2, 9 or 10) is drawn from the club's
// card factor and the player's temper.
void ApplyEnglishRedCard(CPlayer& player, const CCompetition& competition);
// The English competitions' other card rules: a second booking bans for two
// matches (status 5); disciplinary points (3 a booking, 5 a sending-off)
// ban each time the total reaches or passes 21, 31, 41...
void RecordEnglishSecondBooking(CPlayer& player, const CCompetition& competition);
void AddEnglishDisciplinaryPoints(CPlayer& player, const CCompetition& competition, int bookings, int dismissals);

// "POS 1" to "POS 24": the English leagues' position labels.
const char* EnglishPositionLabel(int position, int teams);
