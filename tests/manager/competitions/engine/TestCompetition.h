/*
 * Gives tests a competition whose answers come from public fields that a test fills directly.
 * Queries about clubs, groups, matchdays and awards read those fields, while starts, played days
 * and card events are recorded for the test to inspect. No match is simulated and no table is
 * kept, so results and standings answer fixed values.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "manager/competitions/engine/CompetitionBase.h"

// A small competition for tests: one group of teams, optional matchdays,
// a start that can be made to wait for another competition.
class CTestCompetition : public CCompetition {
public:
    // The name is kept as a pointer and not copied, so the text must outlive the competition; a
    // string literal does.
    explicit CTestCompetition(uint32_t competitionId, const char* name = "Test Cup")
        : CCompetition(competitionId), m_name(name) {}

    // Read by GetTeam, GetTeamCount and TakesPart even when groups is filled. A test that sets
    // groups must fill this too if it asks those questions.
    std::vector<uint16_t> teams;
    std::vector<std::vector<uint16_t>> groups; // when empty, one group of `teams`
    std::vector<CGameDate> matchdayDates;
    // Indexed like matchdayDates, but the lengths are checked separately. GetMatchdayCount follows
    // the dates alone, so matches without a date are not counted. The records are not owned.
    std::vector<std::vector<CMatchRecord*>> matchdayMatches;
    CCompetitionTypeRecord type = {8, 16, 30, 1, 0, 1};
    // Serves both as the answer of GetFirstDate and as the one day on which FixtureOn finds a
    // fixture.
    CGameDate first = CGameDate(1, 8, 1999);
    CGameDate last = CGameDate(31, 5, 2000);
    // Start answers whatever this returns. Replace it to make the competition refuse until some
    // condition holds, such as another one having started.
    std::function<bool()> startRule = [] { return true; };
    int startCalls = 0;
    std::vector<CGameDate> prepared, played;
    bool hasFixtures = false;
    // Thirteen rows so that months 1 to 12 index directly; row 0 is not read.
    int monthlyAward[13][2] = {}; // [month][0 this year, 1 the year before]
    int awardYear = 2000;

    bool ExchangeParticipants(uint32_t, bool, void**) override { return true; }
    // Points at the member itself, so later changes to type are seen through a pointer already
    // handed out.
    const CCompetitionTypeRecord* GetTypeRecord() const override { return &type; }
    const char* GetNameText() const override { return m_name; }
    uint16_t SetFileNumber(uint16_t n) override
    {
        // Answers the previous number: after SetFileNumber(5), the next call returns 5.
        const uint16_t old = m_file;
        m_file = n;
        return old;
    }
    // With fixtures, a match on the first date whose tie is not drawn yet.
    bool FindTeamMatch(CMatchRecord** match, const CGameDate* d, uint16_t team, char*, uint32_t) override
    {
        if (!FixtureOn(d, team))
            return false;
        // A true answer with a null match means that there is a tie but no match record for it.
        // Callers may pass no match pointer, and the text buffer is left untouched.
        if (match)
            *match = nullptr;
        return true;
    }
    bool PlaysOnDate(const CGameDate* d, uint16_t team) override { return FixtureOn(d, team); }
    // The date is read only when hasFixtures is set, so d must then point to a date.
    bool FixtureOn(const CGameDate* d, uint16_t team) const { return hasFixtures && *d == first && TakesPart(team); }
    int GetTeamCount() const override { return static_cast<int>(teams.size()); }
    uint16_t GetTeam(uint32_t i) const override { return i < teams.size() ? teams[i] : 0; }
    bool TakesPart(uint16_t team) const override
    {
        for (uint16_t t : teams)
            if (t == team)
                return true;
        return false;
    }
    int GetGroupCount() const override { return groups.empty() ? 1 : static_cast<int>(groups.size()); }
    // Does not check g when groups is filled; callers compare it with GetGroupCount first. With
    // groups empty, the count is 1 and just group 0 passes that test.
    const std::vector<uint16_t>& Group(uint16_t g) const { return groups.empty() ? teams : groups[g]; }
    int GetGroupTeamCount(uint16_t g) const override
    {
        return g < GetGroupCount() ? static_cast<int>(Group(g).size()) : 0;
    }
    uint16_t GetGroupTeam(uint16_t g, uint32_t i) const override
    {
        // 0 answers both an unknown group and a place past the end; the group is tested first
        // because Group must not be called with a bad one.
        return (g < GetGroupCount() && i < Group(g).size()) ? Group(g)[i] : 0;
    }
    bool IsTeamInGroup(uint16_t g, uint16_t team) const override
    {
        if (g >= GetGroupCount())
            return false;
        for (uint16_t t : Group(g))
            if (t == team)
                return true;
        return false;
    }
    bool IsMatchDate(CGameDate) const override { return false; }
    const char* GetBandText(int) const override { return ""; }
    bool IsForeignNationality(uint16_t) const override { return false; }
    bool Start() override
    {
        // Counted before the rule is asked, so refused starts are included.
        ++startCalls;
        return startRule();
    }
    bool SwapIn() override { return true; }
    uint16_t GetChampion() override { return champion; }
    uint16_t GetRunnerUp() override { return 0; }
    CGameDate GetFirstDate() override { return first; }
    CGameDate GetLastDate() override { return last; }
    // Keeps a copy of the date in one of two lists, by prepareOnly. The answer is hasFixtures for
    // whatever date is given, not just for the first one.
    bool PlayDay(const CGameDate* d, bool prepareOnly) override
    {
        (prepareOnly ? prepared : played).push_back(*d);
        return hasFixtures;
    }
    int GetTeamStatus(uint16_t) override { return 0; }
    const char* GetStatusText(int) const override { return ""; }
    int GetMatchdayCount(uint16_t) override { return static_cast<int>(matchdayDates.size()); }
    CGameDate GetMatchdayDate(uint16_t, int m) override
    {
        // A matchday that does not exist, negative ones included, gives a default date.
        return (m >= 0 && m < static_cast<int>(matchdayDates.size())) ? matchdayDates[m] : CGameDate();
    }
    void GetMatchdayMatches(uint16_t, CLista<CMatchRecord*>& list, int m) override
    {
        // Cleared before the range check, so an unknown matchday leaves the caller with an empty
        // list and not the old entries.
        list.RemoveAll();
        if (m >= 0 && m < static_cast<int>(matchdayMatches.size()))
            for (CMatchRecord* r : matchdayMatches[m])
                list.Add(r);
    }
    uint16_t GetMonthlyAwardTeam(uint16_t, int month, int year) override
    {
        if (month < 1 || month > 12)
            return 0;
        // Years other than awardYear all read the second column: with 2000 set, 2000 takes
        // [month][0], while 1999, and also 1998, takes [month][1].
        return static_cast<uint16_t>(monthlyAward[month][year == awardYear ? 0 : 1]);
    }
    int GetPlayed(uint16_t) override { return 0; }
    int GetWon(uint16_t) override { return 0; }
    int GetDrawn(uint16_t) override { return 0; }
    int GetLost(uint16_t) override { return 0; }
    int GetGoalsFor(uint16_t) override { return 0; }
    int GetGoalsAgainst(uint16_t) override { return 0; }
    // The card handlers just count calls and never look at the player, so a test may pass a null
    // pointer.
    void OnBooked(CPlayer*) override { ++booked; }
    void OnSentOffSecondBooking(CPlayer*) override { ++secondBookings; }
    void OnSentOffDirect(CPlayer*) override { ++directReds; }
    void OnCardsAfterMatch(CPlayer*, int, int) override { ++cardReports; }

    // Set directly by a test; GetChampion returns it without checking that the club takes part.
    uint16_t champion = 0;
    int booked = 0, secondBookings = 0, directReds = 0, cardReports = 0;

private:
    const char* m_name;
    uint16_t m_file = 0;
};
