#pragma once
// The German League Cup (4004): six clubs of Bundesliga 1 in July, before the
// league season. Entrants 3 to 6 play a first round, entrants 1 and 2 join in
// the semi-finals; every match is decided on the day, the first round and
// the semi-finals at Bundesliga 2 grounds, the final at club 415's.
#include <cstdint>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/SwapFile.h"
#include "manager/competitions/engine/TeamPair.h"
#include "pxlkit/core/Lista.h"

class CMatchRecord;
class CSectionWriter;
class CSectionReader;
struct CScoreTally;

inline constexpr uint32_t kGermanLeagueCupId = 4004;

class CGermanLeagueCup final : public CCompetition {
public:
    static constexpr int kEntrants = 6;
    static constexpr int kRounds = 3;
    // Stages: each round paired, then finished; kNotSetUp before the first.
    static constexpr int32_t kFirstRoundReady = 0;
    static constexpr int32_t kSemiFinalsReady = 1;
    static constexpr int32_t kFinalReady = 2;
    static constexpr int32_t kFinished = 3;
    static constexpr int32_t kNotSetUp = 4;

    CGermanLeagueCup();
    ~CGermanLeagueCup() override;

    bool ExchangeParticipants(uint32_t unused, bool collect, void** token) override;
    const CCompetitionTypeRecord* GetTypeRecord() const override;
    char* GetName(char* buffer, uint32_t size) const override;
    const char* GetNameText() const override;
    char* GetShortName(char* buffer, uint32_t size) const override;
    const char* GetShortNameText() const override;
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
    bool IsMatchDate(CGameDate date) const override;
    int GetRoundDateCount() const override;
    CGameDate* GetRoundDate(int index) override;
    int GetNonEuSigningLimit() const override;
    const char* GetNonEuSigningMessage() const override;
    int GetNonEuPlayingLimit() const override;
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
    void OnBooked(CPlayer* player) override;
    void OnSentOffSecondBooking(CPlayer* player) override;
    void OnSentOffDirect(CPlayer* player) override;
    void OnCardsAfterMatch(CPlayer* player, int bookings, int dismissals) override;
    const char* GetBadgeMediumPath(uint32_t value) const override;
    const char* GetBadgeMiniPath(uint32_t value) const override;
    const char* GetBadgeBigPath(uint32_t value) const override;
    const char* GetCalendarMiniPath(uint32_t value) const override;
    const char* GetCalendarBigPath(uint32_t value) const override;
    const char* GetResultsPicturePath(uint32_t value) const override;
    const char* GetChampionBackgroundPath(uint32_t value) const override;
    CCompetitionColours* GetColours(CCompetitionColours* out) const override;

    void InitFields(uint16_t fileNumber);
    // Frees the rounds (dates zero); unless freeOnly, sizes them again.
    bool AllocateRounds(bool freeOnly);
    // The three fixed round dates, through the season-date helper.
    void SetDates();
    void RedateSeason() override { SetDates(); }
    void GetFinalRecords(const CMatchRecord*& first, const CMatchRecord*& second) const override
    {
        first = FirstRecord(rounds[kRounds - 1].matches);
        second = nullptr;
    }

    struct Round {
        CLista<uint16_t> teams;
        CLista<CMatchRecord> matches;
        CGameDate date;
    };

    int32_t stage = kNotSetUp;
    uint16_t entrants[kEntrants] = {};
    Round rounds[kRounds];
    uint16_t champion = 0;
    uint16_t runnerUp = 0;

private:
    void PairFirstRound();
    void PairSemiFinals(const CGameDate& date);
    void PairFinal(const CGameDate& date);
    // Two different Bundesliga 2 grounds for the two ties, the first none of
    // a's clubs, the second none of b's.
    void DrawVenues(const uint16_t (&a)[2], const uint16_t (&b)[2], const TeamPair (&ties)[2],
                    uint16_t (&venues)[2]) const;
    bool PlayRound(int r, bool prepareOnly);
    // The club's played matches, counted by the winner rule.
    CScoreTally Tally(uint16_t team) const;

    CSwapFile m_swap{"CLIGA"};
};

CCompetition* CreateGermanLeagueCup();
