#pragma once
// The virtual competition's knock-out rounds (6005): 2 to 64 teams chosen in
// the set-up screen of the mode play a cup of one-match or two-legged ties,
// each round drawn at random after the one before, on fixed dates of 1999.
#include <cstdint>
#include <vector>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CupDraw.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/SwapFile.h"
#include "manager/database/GameDate.h"

struct CScoreTally;

inline constexpr uint32_t kVirtualRoundsId = 6005;
inline constexpr int kVirtualRounds = 6;
inline constexpr int kVirtualFinal = 5;
inline constexpr int kVirtualRoundsFinished = 6;
inline constexpr int kVirtualRoundsNotStarted = 7;

class CVirtualRounds : public CCompetition {
public:
    CVirtualRounds();

    bool ExchangeParticipants(uint32_t unused, bool create, void** token) override;
    const CCompetitionTypeRecord* GetTypeRecord() const override;
    char* GetName(char* buffer, uint32_t size) const override;
    const char* GetNameText() const override;
    char* GetShortName(char* buffer, uint32_t size) const override;
    const char* GetShortNameText() const override;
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
    bool IsMatchDate(CGameDate date) const override;
    int GetRoundDateCount() const override;
    CGameDate* GetRoundDate(int index) override;
    int GetNonEuSigningLimit() const override;
    const char* GetNonEuSigningMessage() const override;
    const char* GetNonEuPlayingMessage() const override;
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
    int GetRoundReached(uint16_t team) override;
    void OnBooked(CPlayer* player) override;
    void OnSentOffSecondBooking(CPlayer* player) override;
    void OnSentOffDirect(CPlayer* player) override;
    void OnCardsAfterMatch(CPlayer* player, int bookings, int dismissals) override;
    const char* GetBadgeMediumPath(uint32_t value) const override;
    const char* GetBadgeMiniPath(uint32_t value) const override;
    const char* GetBadgeBigPath(uint32_t value) const override;
    const char* GetDrawBackgroundPath(uint32_t value) const override;
    const char* GetCalendarMiniPath(uint32_t value) const override;
    const char* GetCalendarBigPath(uint32_t value) const override;
    const char* GetResultsPicturePath(uint32_t value) const override;
    const char* GetChampionBackgroundPath(uint32_t value) const override;
    CCompetitionColours* GetColours(CCompetitionColours* out) const override;

    void InitFields(uint16_t fileNumber);
    // A new cup of 2, 4, 8, 16, 32 or 64 teams; oneLeg 1 plays every tie as
    // one match. Any other count empties the cup.
    bool SetTeams(const std::vector<uint16_t>& teams, uint8_t oneLeg);
    // Sizes every round from the one-leg flag, or empties the cup (reset).
    bool BuildRounds(uint8_t reset);
    // The rounds' fixed dates, through the season-date helper. Touches nothing else.
    void SetDates();

    // The draws of the prepare pass: rounds 0 to 4 with their draw screen,
    // the final without one.
    void ShowDraw(const CGameDate& date);
    void ShowDraw2(const CGameDate& date);
    void ShowDraw3(const CGameDate& date);
    void ShowDraw4(const CGameDate& date);
    void ShowDraw5(const CGameDate& date);
    void CheckRoundDate(const CGameDate& date);

    // Tie count of round r, and the record of tie k's leg (second: the return leg).
    static int TieCount(int round) { return 32 >> round; }
    CMatchRecord* Leg(int round, int tie, bool second);

    int32_t stage = kVirtualRoundsNotStarted;
    int32_t firstRound = 0;
    uint8_t ready = 0;
    uint8_t oneLeg = 0;
    CTeamSet entrants;
    std::vector<uint16_t> teams[kVirtualRounds];
    std::vector<CMatchRecord> matches[kVirtualRounds];
    std::vector<CGameDate> firstLegDates[kVirtualRounds];
    std::vector<CGameDate> secondLegDates[kVirtualRounds];
    uint16_t champion = 0;
    uint16_t runnerUp = 0;
    uint16_t currentHome = 0;
    uint16_t currentAway = 0;
    int32_t tiesInRound = 0;

private:
    void DrawRound(int round, const CGameDate& date);
    // The record's date: a first leg's or a return leg's of its tie.
    const CGameDate& DateOf(int round, int record) const;
    bool IsReturnLeg(int round, int record) const { return !oneLeg && record >= TieCount(round); }
    // The club's played matches, counted by the winner rule.
    CScoreTally Tally(uint16_t team) const;

    CSwapFile m_swap{"CFRAN"};
};

CCompetition* CreateVirtualRounds();
