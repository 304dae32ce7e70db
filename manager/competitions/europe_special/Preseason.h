/*
 * Declares a competition whose state is a set of parallel arrays over the human managers and five
 * dates. PlayDay fills them on its first preparing call, the queries read them, and SwapOut and
 * SwapIn empty and refill them through the section methods. Clubs and dates are addressed by index
 * throughout, and DateIndex turns a calendar date into such an index.
 */
#pragma once
// The pre-season friendlies (8000): each human manager books, through the
// planner, up to four friendlies and the club's presentation on five fixed
// days of July. The matches count in no competition.
#include <cstdint>
#include <vector>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/SwapFile.h"
#include "manager/database/GameDate.h"

inline constexpr uint32_t kPreseasonId = 8000;

// The inherited queries may be called at any stage of the season. Those that look for teams or
// matches test Arranged() first and answer 0, false or null before the friendlies exist.
class CPreseason : public CCompetition {
public:
    CPreseason();
    ~CPreseason() override;

    bool ExchangeParticipants(uint32_t unused, bool create, void** token) override;
    const CCompetitionTypeRecord* GetTypeRecord() const override;
    char* GetName(char* buffer, uint32_t size) const override;
    const char* GetNameText() const override;
    char* GetShortName(char* buffer, uint32_t size) const override;
    const char* GetShortNameText() const override;
    char* GetGroupName(uint16_t group, char* buffer, uint32_t size) const override;
    char* GetRoundName(uint16_t group, const CGameDate* date, char* buffer, uint32_t size) const override;
    bool SwapOut() override;
    bool WriteSection(CMvWriteBinaryFile* file) override;
    bool HasSavedState() const override;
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
    bool IsMatchDate(CGameDate date) const override;
    int GetRoundDateCount() const override;
    CGameDate* GetRoundDate(int index) override;
    const char* GetBandText(int band) const override;
    bool IsForeignNationality(uint16_t country) const override;
    bool SwapIn() override;
    uint16_t GetChampion() override;
    uint16_t GetRunnerUp() override;
    CGameDate GetFirstDate() override;
    CGameDate GetLastDate() override;
    bool PlayDay(const CGameDate* date, bool prepareOnly) override;
    int GetTeamStatus(uint16_t team) override;
    const char* GetStatusText(int status) const override;
    int GetPlayed(uint16_t team) override;
    int GetWon(uint16_t team) override;
    int GetDrawn(uint16_t team) override;
    int GetLost(uint16_t team) override;
    int GetGoalsFor(uint16_t team) override;
    int GetGoalsAgainst(uint16_t team) override;
    int GetParameterA() const override;
    int GetParameterB() const override;
    void OnBooked(CPlayer* player) override;
    void OnSentOffSecondBooking(CPlayer* player) override;
    void OnSentOffDirect(CPlayer* player) override;
    void OnCardsAfterMatch(CPlayer* player, int bookings, int dismissals) override;
    const char* GetCalendarPicturePath(uint32_t value) const override;
    CCompetitionColours* GetColours(CCompetitionColours* out) const override;

    bool Reset(uint16_t fileNumber);
    // Frees the friendlies; unless freeOnly, makes room for teamCount clubs
    // (false when there are none).
    bool ResetMatches(bool freeOnly);
    // The five fixed days, through the season-date helper. Touches nothing else.
    void SetDates();
    // Bookings are held by date index, so new dates leave each friendly in its place.
    void RedateSeason() override { SetDates(); }

    // Looks at the records, not at teamCount, which can be positive while the arrays are empty.
    bool Arranged() const { return !matches.empty(); }
    // Null for an index out of range or while nothing is arranged. The pointer is good only until
    // matches is cleared or replaced.
    CMatchRecord* Match(int club, int date);
    bool IsBooked(int club, int date) const;

    uint16_t fileNumber = 0;
    // This and the next two fields describe the match PlayDay is playing. The preparing call does
    // not touch them.
    uint16_t currentHome = 0;
    uint16_t currentAway = 0;
    uint8_t currentIsPresentation = 0;
    // The number of human managers at the time of arranging; GetTeamCount answers a different,
    // larger number once friendlies are booked. Zero means still to be arranged.
    int32_t teamCount = 0;
    // Club ids in the order of the human manager list.
    std::vector<uint16_t> teams;
    std::vector<CMatchRecord> matches; // club-major: 5t + d
    // One flag per record under the same index as matches. A record means something only where its
    // flag is set.
    std::vector<uint8_t> booked;
    CGameDate dates[kPreseasonDates];

private:
    // The planners of every human manager, in list order.
    void Arrange();
    // Answers -1 for a day that is not one of the five, so test it before using it as an index.
    int DateIndex(const CGameDate& date) const;
    // The booked, played records of the club.
    template <typename Count> int CountPlayed(uint16_t team, Count count);

    CSwapFile m_swap{"PRET", 4};
};

CCompetition* CreatePreseason();
