#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/StandingsTable.h"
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

// The table after every fixture of a season, with the standings that ordered
// it, so that clubs level on every criterion can be told.
class CEnglishFinalTable {
public:
    CEnglishFinalTable(uint16_t teams, uint16_t matches) : standings(teams, matches) {}
    // The club at the place (0 the first), 0 outside the table.
    uint16_t At(int place) const { return place >= 0 && place < order.count ? order.items[place] : 0; }
    int Count() const { return order.count; }
    // No criterion of the comparison of two clubs separates them: points,
    // the goal difference of their matches against each other, goal
    // difference, goals scored. (The table's own comparison always names one
    // club ahead, by goals scored at the last.)
    bool Level(uint16_t a, uint16_t b) const
    {
        return standings.GetPoints(a) == standings.GetPoints(b) &&
               standings.GetGoalsScoredAgainst(a, b) - standings.GetGoalsConcededAgainst(a, b) ==
                   standings.GetGoalsScoredAgainst(b, a) - standings.GetGoalsConcededAgainst(b, a) &&
               standings.GetGoalDifference(a) == standings.GetGoalDifference(b) &&
               standings.GetGoalsFor(a) == standings.GetGoalsFor(b);
    }

    CLista<uint16_t> order;
    CLista<CMatchRecord*> records;
    CLeagueStandings standings;
};

// A deciding match of two clubs level on every criterion of the table: its
// pending flag, its record (owned by the league) and the date it is given.
struct CDeciderSlot {
    uint8_t& pending;
    CMatchRecord*& record;
    CGameDate& date;
};

// What one run of the deciding-match steps left: the two places known
// (better, worse) or not yet, whether a match was handled, or that the
// operation stops here.
struct CDeciderOutcome {
    bool stop = false;
    bool handled = false;
    uint16_t better = 0;
    uint16_t worse = 0;
    bool Known() const { return better != 0; }
};

// What the first phase of an English league's season-end exchange hands its
// second: the clubs in last season's table order, and the clubs that leave
// with the clubs that take their places.
struct CEnglishExchange {
    static constexpr int kMaxPairs = 8;
    CLista<uint16_t> order;
    int pairs = 0;
    uint16_t leaving[kMaxPairs] = {};
    uint16_t arriving[kMaxPairs] = {};
    void Add(uint16_t out, uint16_t in)
    {
        if (pairs < kMaxPairs) {
            leaving[pairs] = out;
            arriving[pairs++] = in;
        }
    }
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

    // The season-end exchange in two phases: the first (collect) takes the
    // league's table and what its neighbours decided (CollectExchange), the
    // second renews the league from them.
    bool ExchangeParticipants(uint32_t unused, bool collect, void** token) override;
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
    uint16_t GetSeasonAwardPlayer(uint16_t group, bool keeper, int32_t& value) override;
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
    void RedateSeason() override { CopyFixtureDates(); }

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
    // The final table over every fixture; null when the lists are not whole.
    std::unique_ptr<CEnglishFinalTable> BuildFinalTable();
    bool IsLastFixturePlayed() const { return matches.count > 0 && matches.items[matches.count - 1].played; }

    // The season end's date rule: the first Tuesday or Friday from the start
    // on which none of the clubs plays, nor on the day after.
    static CGameDate FindFreeMidweekDate(CGameDate start, std::initializer_list<uint16_t> clubs);
    // Prepares (gate level 50, the category bits) or plays a match of the
    // season end beside the fixtures.
    static void HandleExtraMatch(CMatchRecord& match, bool prepareOnly, uint32_t contextBits);
    // The club the record's winner rule names: the home side on 1, else the away side.
    static uint16_t WinnerOf(const CMatchRecord& match);
    static uint16_t LoserOf(const CMatchRecord& match);
    // The deciding-match steps for the clubs placed upper and lower: known
    // at once when they are not level (preparing pass); otherwise a deciding
    // match at the neutral ground, dated by the date rule, with the lower
    // club at home or not. With onItsDateOnly the match is handled from its
    // date on, else on every day while it is pending (the day it is made).
    CDeciderOutcome RunDecider(CDeciderSlot slot, CEnglishFinalTable& table, uint16_t upper, uint16_t lower,
                               bool lowerAtHome, const CGameDate& date, bool prepareOnly, bool onItsDateOnly);

    // The season-end exchange: the first phase's token with the table after
    // the last week (stored in the slot), and the second phase, which swaps
    // the leaving clubs for the arriving ones in that order, clears the
    // season end (ClearSeasonEnd) and pairs the old fixtures, on their dates,
    // between the clubs of the new order.
    CEnglishExchange* BeginExchange(void** token);
    // False (no token) while a league it exchanges with is not registered.
    virtual bool CollectExchange(void** token);
    template <class T> static T* Registered(uint32_t id)
    {
        return gRegistry && gRegistry->Exists(id) ? dynamic_cast<T*>(gRegistry->Find(id)) : nullptr;
    }
    bool FinishExchange(void** token);
    virtual void ClearSeasonEnd();

    const CCompetitionCatalogueEntry* catalogue;
    CEnglishLeagueData data;
    CSwapFile swap;

private:
    // The played fixtures dated before (or, with inclusive, on or before) the date.
    void CollectPlayedBefore(CLista<CMatchRecord*>& out, const CGameDate& date, bool inclusive);
    int PointsIn(uint16_t team, const CLista<CMatchRecord*>& played);
    // GetStandingsAsOf, answering the number of records it counted; when that
    // is sortedCount, sorted already holds their order and is copied. (The
    // records before one date are all among those before a later date, so
    // equal counts mean the same records.)
    int StandingsAsOf(CLista<uint16_t>* out, const CGameDate& date, int sortedCount, const CLista<uint16_t>* sorted);
    // The played fixtures of the team that it won (1), drew (0) or lost (-1).
    int CountOutcomes(uint16_t team, int outcome);
    template <typename Pick> uint16_t BestPlayerOf(uint16_t team, Pick counts);
    std::vector<CMatchRecord*> m_collected; // CollectPlayedBefore's gathering, kept for its room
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
