#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/RoundRobin.h"
#include "manager/competitions/engine/SwapFile.h"
#include "manager/competitions/engine/TeamPair.h"
#include "pxlkit/core/Lista.h"

// A date of the fixed first season as written in the data; it reaches a
// league through SeasonDate.
struct CFixtureDate {
    uint8_t day;
    uint8_t month;
    uint16_t year;
};

// A match played on a date other than its matchday's.
struct CFixtureDateException {
    uint16_t matchday;
    uint16_t match;
    CFixtureDate date;
};

// A league's first season as data. When fewer matchdays are stored than the
// league has, matchday d past them repeats stored matchday d - stored with the
// sides exchanged.
struct CLeagueFixtureList {
    std::span<const uint16_t> teams;
    std::span<const TeamPair> pairs;
    std::span<const CFixtureDate> matchdayDates; // one per matchday, all of them
    std::span<const CFixtureDateException> exceptions;
    CFixtureDate seasonEnd;
};

// What sets one family of the league engine apart: its section tag, the
// non-EU limits and the pictures.
struct CLeagueStyle {
    const char* sectionTag;
    int signingLimit;
    const char* signingMessage;
    int playingLimit;
    const char* playingMessage;
    const char* badgeMedium;
    const char* badgeMini;
    const char* badgeBig;
    const char* calendarMini;
    const char* calendarBig;
    const char* results;
    const char* championBackground;
    const char* roundUnitPlural;
    int keeperMatches;  // a goalkeeper needs this many to move up the goals-conceded order
    uint8_t banCounts[4]; // cautions that bring a ban, as does every count from 15 on
};

// The German rules on players from outside the EU, in the leagues and the
// cups alike: any number may be signed, four may play.
inline constexpr int kGermanNonEuSigningLimit = 65535;
inline constexpr char kGermanNonEuSigningMessage[] = "It is not possible to sign more than 4 non european players.";
inline constexpr int kGermanNonEuPlayingLimit = 4;
inline constexpr char kGermanNonEuPlayingMessage[] = "It is not possible to play more than 4 non european players.";

// The place a binary insertion gives a new entry among the first n entries
// of a sorted list: the search goes left while compare(i) < 0, right while it
// is > 0, and stops at an entry that compares 0, going in at its place. The
// Spanish leagues probe the upper of two middle entries.
template <typename Compare> int BinaryInsertionPlace(int n, Compare compare, bool upperMiddle = false)
{
    int low = 0, high = n - 1;
    while (low <= high) {
        const int mid = (low + high + (upperMiddle ? 1 : 0)) / 2;
        const int c = compare(mid);
        if (c == 0)
            return mid;
        if (c < 0)
            high = mid - 1;
        else
            low = mid + 1;
    }
    return low;
}

// One player's entry of an award list: goals scored or conceded, and for a
// goalkeeper his matches of the season.
struct CAwardTally {
    uint16_t player;
    int count;
    int matches;
};

// The order of the awards' lists: an entry moves up only when moves(x, the
// entry above) holds, to the place a binary search finds; search(x, y) < 0
// puts x above y, 0 stops the search at y.
template <typename Moves, typename Search>
void BinaryInsertionSort(std::vector<CAwardTally>& list, Moves moves, Search goesBefore, bool upperMiddle = false)
{
    for (size_t i = 1; i < list.size(); ++i) {
        const CAwardTally x = list[i];
        if (!moves(x, list[i - 1]))
            continue;
        const int at = BinaryInsertionPlace(
            int(i), [&](int probe) { return goesBefore(x, list[size_t(probe)]); }, upperMiddle);
        list.erase(list.begin() + long(i));
        list.insert(list.begin() + at, x);
    }
}

// A double round-robin league played match by match, each match on its own
// date: the team list, a random key per team (the last tie-break), the teams
// in name order, one match record and one date per match of every matchday,
// the table after the last complete matchday, the champion and the runner-up.
// Its table is ordered by points, then goals scored (CFairPlayStandings).
// The derived leagues fill the fixtures after SetTeams and decide the season.
class CRoundRobinLeague : public CCompetition {
public:
    CRoundRobinLeague(const uint32_t& staticId, const CLeagueStyle& style, const char* swapPrefix);
    ~CRoundRobinLeague() override;

    char* GetGroupName(uint16_t group, char* buffer, uint32_t size) const override;
    char* GetRoundName(uint16_t group, const CGameDate* date, char* buffer, uint32_t size) const override;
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
    int GetTeamPosition(uint16_t team) override;
    int GetTeamPositionAt(uint16_t team, int matchday) override;
    bool IsForeignNationality(uint16_t country) const override;
    bool SwapIn() override;
    uint16_t GetChampion() override;
    uint16_t GetRunnerUp() override;
    bool IsAfterEnd(const CGameDate* date) override;
    CGameDate GetFirstDate() override;
    CGameDate GetLastDate() override;
    bool PlayDay(const CGameDate* date, bool prepareOnly) override;
    int GetTeamStatus(uint16_t team) override;
    int RateResult(int homeLevel, int awayLevel, uint16_t team) override;
    int GetWeeklyRating(uint16_t team, int clubLevel) override;
    const char* GetRoundUnitName(uint32_t unused) const override;
    const char* GetRoundUnitPluralName(uint32_t unused) const override;
    int GetMatchdayCount(uint16_t group) override;
    int GetGroupTeamPosition(uint16_t group, uint16_t team) override;
    int GetGroupTeamPositionAt(uint16_t group, uint16_t team, int matchday) override;
    void GetGroupTeamList(uint16_t group, CLista<uint16_t>& list) override;
    void GetGroupStandingsOrder(uint16_t group, CLista<uint16_t>& list, int matchday) override;
    int GetGroupTeamPointsAt(uint16_t group, uint16_t team, int matchday) override;
    void GetMatchdayMatches(uint16_t group, CLista<CMatchRecord*>& list, int matchday) override;
    CGameDate GetMatchdayDate(uint16_t group, int matchday) override;
    int GetPlayed(uint16_t team) override;
    int GetWon(uint16_t team) override;
    int GetDrawn(uint16_t team) override;
    int GetLost(uint16_t team) override;
    int GetGoalsFor(uint16_t team) override;
    int GetGoalsAgainst(uint16_t team) override;
    uint16_t GetMonthlyAwardTeam(uint16_t group, int month, int year) override;
    uint16_t GetTeamPlayerOfSeason(uint16_t group, uint16_t team) override;
    // The slots carry no goal count out; GetTopScorer and GetBestKeeper do.
    uint16_t GetScorerAwardA(uint16_t group, const CGameDate* date) override;
    uint16_t GetScorerAwardB(uint16_t group, const CGameDate* date) override;
    uint16_t GetSeasonAwardPlayer(uint16_t group, bool keeper, int32_t& value) override;
    void OnBooked(CPlayer* player) override;
    void OnSentOffSecondBooking(CPlayer* player) override;
    void OnSentOffDirect(CPlayer* player) override;
    void OnCardsAfterMatch(CPlayer* player, int bookings, int dismissals) override;
    void AppendStatus(char* text, uint32_t a, uint32_t b) override;
    const char* GetBadgeMediumPath(uint32_t value) const override;
    const char* GetBadgeMiniPath(uint32_t value) const override;
    const char* GetBadgeBigPath(uint32_t value) const override;
    const char* GetCalendarMiniPath(uint32_t value) const override;
    const char* GetCalendarBigPath(uint32_t value) const override;
    const char* GetResultsPicturePath(uint32_t value) const override;
    const char* GetChampionBackgroundPath(uint32_t value) const override;
    CCompetitionColours* GetColours(CCompetitionColours* out) const override;

    // The league's own operations, after the 121 of every competition.
    virtual bool AreAllPlacesDecided();
    virtual bool SetTeams(uint16_t count, const uint16_t* ids);
    virtual bool TeamsAreSet() const { return teamsSet != 0; }
    virtual uint16_t GetTeamOfMonth(int month, int year);
    virtual uint16_t GetPlayerOfMonth(uint16_t team, int month, int year);
    virtual uint16_t GetTeamBestPlayer(uint16_t team);
    virtual int MatchdayCount() const { return int(matchdayCount); }
    virtual int MatchesPerMatchday() const { return int(perMatchday); }
    virtual CGameDate GetMatchdayEndDate(int matchday) const;
    virtual int GetMatchdayOfDate(const CGameDate& date) const;
    virtual int GetLastCompleteMatchday() const;
    virtual void GetTableAsOf(CLista<uint16_t>* list, const CGameDate& date);
    virtual void GetTeamsAtMatchday(CLista<uint16_t>* list, int matchday);
    virtual int GetTeamIndex(uint16_t team) const;
    virtual void GetPointsList(CLista<uint16_t>& list);
    virtual int GetPointsAfter(uint16_t team, int matchday);
    virtual uint16_t GetTopScorer(int& goals);
    virtual uint16_t GetBestKeeper(int& conceded);
    virtual bool AllocateRounds(bool free);
    // The number of matchdays AllocateRounds makes for n teams.
    virtual uint32_t CountLeagueMatchdays(uint16_t n) const { return CountMatchdays(n); }

    void InitFields(uint16_t fileNumber);
    bool IsLastMatchdayPlayed() const;
    int CountKeeperMatches(uint16_t player) const;
    // Goals per scorer and goals conceded per goalkeeper over every match of
    // the season, in order of first appearance.
    // With keepers, the goalkeepers who conceded them, with their matches.
    std::vector<CAwardTally> AwardTallies(bool keepers) const;
    bool HoldsSwapFile() const { return m_swap.HoldsFile(); }
    // The Spanish award lists probe the upper of two middle entries and stop
    // a goalkeeper's search at an equal count.
    virtual bool ProbesUpperMiddle() const { return false; }
    // Fills every match of the season from the list (SetTeams first) and dates it.
    bool LoadFixtures(const CLeagueFixtureList& fixtures);
    // Dates every existing match record from the list, leaving results alone.
    void ApplyFixtureDates(const CLeagueFixtureList& fixtures);
    // The change of season's common end: the clubs of the list take over
    // the fixtures of the clubs at the same places of the old name order,
    // every match fresh and unplayed on its old date. False when the list
    // cannot be set or a fixture's club is not in the old order.
    bool SeedNextSeason(const CLista<uint16_t>& order);

    CMatchRecord* Match(int matchday, int match);
    CGameDate* MatchDate(int matchday, int match);
    const CLeagueStyle& Style() const { return m_style; }

    uint8_t teamsSet = 0;
    uint16_t teamCount = 0;
    CLista<uint16_t> teams;
    CLista<uint16_t> alphabetical;
    CLista<uint16_t> keys;
    CLista<uint16_t> reserved;
    CLista<uint16_t> table;
    uint32_t matchdayCount = 0;
    uint32_t perMatchday = 0;
    std::vector<std::vector<CMatchRecord>> matches;
    std::vector<std::vector<CGameDate>> dates;
    uint16_t champion = 0;
    uint16_t runnerUp = 0;
    int32_t matchdayCounter = 0;

protected:
    // "POS 1" up to "POS <count>"; a position outside is clamped.
    static const char* PositionText(int position, int count);
    // The code of a quality: firstCode while at least bounds[0], and one more
    // for each bound below it.
    static int ObjectiveBand(int quality, int firstCode, std::span<const int> bounds);
    // The date of match i, counted matchday by matchday, with the season end
    // date from the last index on; null for a negative index.
    CGameDate* RoundDateOrEnd(int index, CGameDate& seasonEnd);
    // Puts the teams in table order over the counted matches (wholeSeason:
    // every match of the season).
    virtual void SortTable(uint16_t* out, CMatchRecord* const* counted, uint16_t matches, bool wholeSeason);

private:
    int TeamIndexIn(const CLista<uint16_t>& list, uint16_t team) const;
    bool FreeRounds();
    int PointsBefore(uint16_t team, const CGameDate& end) const;
    template <typename Count> int CountPlayed(uint16_t team, Count count) const;

    const CLeagueStyle& m_style;
    CSwapFile m_swap;
};

// The two families of the engine: the same code with the French and the
// German data.
class CFrenchLeagueBase : public CRoundRobinLeague {
public:
    CFrenchLeagueBase(const uint32_t& staticId, const char* swapPrefix);
};

class CGermanLeagueBase : public CRoundRobinLeague {
public:
    CGermanLeagueBase(const uint32_t& staticId, const char* swapPrefix);
};
