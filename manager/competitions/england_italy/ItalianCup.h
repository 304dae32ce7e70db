#pragma once
// The Italian Cup (3003): 32 clubs in eight groups of four (each a double
// round robin over six matchdays), the group winners against eight clubs
// entering in the 1st Round, those winners against eight more in the 2nd
// Round, then quarter-finals, semi-finals and the final along a fixed
// bracket, every tie over two legs. After the final the cup's European place
// goes to its winner, else its runner-up, else the winner of a deciding
// match between the losing semi-finalists.
#include <cstdint>
#include <memory>
#include <span>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CupGroupList.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/SwapFile.h"
#include "manager/competitions/england_italy/CupEntrantGroup.h"
#include "pxlkit/core/Lista.h"

class CSectionReader;
struct CScoreTally;

inline constexpr uint32_t kItalianCupId = 3003;

// The first season's entrants: the group stage in group order, then the
// clubs that enter at the 1st and at the 2nd Round (tie 0 first).
extern const uint16_t kItalianCupGroupEntrants[32];
extern const uint16_t kItalianCupFirstRoundSeeds[8];
extern const uint16_t kItalianCupSecondRoundSeeds[8];

class CItalianCup final : public CCompetition {
public:
    static constexpr int kRounds = 6; // the group stage, then five knock-out rounds
    static constexpr int kFinal = 5;
    static constexpr int kGroupCount = 8;
    static constexpr int kGroupMatchdays = 6;
    static constexpr int kEntrantGroups = 5;
    static constexpr int32_t kNotStarted = 7;
    static constexpr int32_t kGroupStage = 0;
    static constexpr int32_t kFinished = 6;

    CItalianCup();
    ~CItalianCup() override;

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
    int GetSeasonEndPlayed(uint16_t team) override;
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
    void AppendStatus(char* text, uint32_t a, uint32_t b) override;
    const char* GetBadgeMediumPath(uint32_t value) const override;
    const char* GetBadgeMiniPath(uint32_t value) const override;
    const char* GetBadgeBigPath(uint32_t value) const override;
    const char* GetDrawBackgroundPath(uint32_t value) const override;
    const char* GetCalendarMiniPath(uint32_t value) const override;
    const char* GetCalendarBigPath(uint32_t value) const override;
    const char* GetResultsPicturePath(uint32_t value) const override;
    const char* GetChampionBackgroundPath(uint32_t value) const override;
    CCompetitionColours* GetColours(CCompetitionColours* out) const override;

    void Reset(uint16_t fileNumber);
    // The six group matchdays and the knock-out legs, through the
    // season-date helper. Touches nothing else.
    void SetDates();
    void RedateSeason() override { SetDates(); }
    void GetFinalRecords(const CMatchRecord*& first, const CMatchRecord*& second) const override
    {
        first = FirstRecord(firstLegs[kRounds - 1]);
        second = FirstRecord(secondLegs[kRounds - 1]);
    }
    // Frees the rounds and, unless freeOnly, sizes them again: places empty,
    // records fresh, dates zero. freeOnly also empties the entrant groups,
    // the two extra clubs and the seeds and deletes the deciding match.
    bool AllocateRounds(bool freeOnly);
    uint8_t SetEntrants(const uint16_t* entrants, const uint16_t* firstRoundSeeds, const uint16_t* secondRoundSeeds,
                        bool useDefaults);
    // True when a plays the first leg of its tie against b at home.
    bool CompareSeeds(uint16_t a, uint16_t b);
    // Starts the group stage on its first matchday: group g is entrants
    // 4g to 4g+3, in entry order.
    void DrawGroups(const CGameDate& date);
    void PlayGroupMatchday(const CGameDate& date, bool prepareOnly);
    void FinishGroupStage();
    // The round whose pairings the screens may show.
    int32_t GetLastDrawnRound() const;

    CCupGroups groups;
    CLista<uint16_t> groupOrder;
    uint16_t fileNumber = 0;
    int32_t round = kNotStarted;
    uint8_t entrantsSet = 0;
    CCupEntrantGroup entrantGroups[kEntrantGroups];
    uint16_t extraTeams[2] = {};
    CLista<uint16_t> roundTeams[kRounds];
    CLista<uint16_t> seedTeams;
    CLista<uint32_t> seedValues;
    CLista<CMatchRecord> firstLegs[kRounds];
    CLista<CMatchRecord> secondLegs[kRounds];
    CLista<CGameDate> firstLegDates[kRounds];
    CLista<CGameDate> secondLegDates[kRounds];
    CGameDate groupDates[kGroupMatchdays];
    uint16_t champion = 0;
    uint16_t runnerUp = 0;
    uint16_t europeanPlace = 0;
    std::unique_ptr<CMatchRecord> europeanPlayOff;
    CGameDate playOffDate;
    int32_t lastRound = 0;
    int32_t lastGroupMatchday = 0;
    uint16_t lastTieHome = 0;
    uint16_t lastTieAway = 0;
    uint8_t lastTieLeg = 0;

private:
    // The pairings of round r from its places, home sides by CompareSeeds.
    void PairRound(int r);
    void ShowDraw(int r);
    bool PlayLegs(int r, const CGameDate& date, bool prepareOnly);
    void DecideTie(int r, int tie);
    bool DecideEuropeanPlace(const CGameDate& date, bool prepareOnly);
    void SetUpEuropeanPlayOff(const CGameDate& date);
    // The clubs that take part, in the entrant list's order.
    bool IsEntrant(uint16_t team) const;
    CScoreTally Tally(uint16_t team) const;
    bool ReadRoundLists(CSectionReader& in);

    CSwapFile m_swap{"CITAL"};
};
