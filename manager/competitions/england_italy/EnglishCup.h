#pragma once
// The English Cup (3001): 124 clubs over eight single-match rounds. A drawn
// tie is replayed, the replay decided on the day; the Third and Second
// Division clubs and 32 clubs from outside the leagues start in the 1st
// Round, the Premier League and First Division join in the 3rd. Semi-finals
// at neutral Premier League grounds, the final at one fixed ground. The cup
// also settles one European place, by a play-off of the losing
// semi-finalists when both finalists already have one.
//
// currentRound: 9 before the first draw, 0-7 the round drawn last, 8 once
// the cup and its European place are settled. Tie i of a round is entry i of
// its first matches, replays and both date lists.
#include <cstdint>
#include <span>

#include "manager/competitions/engine/CupDraw.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/england_italy/CupEntrantGroup.h"
#include "manager/competitions/england_italy/EnglishCupBase.h"
#include "manager/database/GameDate.h"
#include "pxlkit/core/Lista.h"

inline constexpr uint32_t kEnglishCupId = 3001;
inline constexpr int kEnglishCupRounds = 8;
inline constexpr int kEnglishCupGroups = 5;
inline constexpr int32_t kEnglishCupNotDrawn = 9;
inline constexpr int32_t kEnglishCupSettled = 8;
// The ground of the final and its replay.
inline constexpr uint16_t kEnglishCupFinalGround = 309;

// The entrant groups in their order.
enum EEnglishCupGroup { kCupThirdDiv, kCupSecondDiv, kCupNonLeague, kCupPremier, kCupFirstDiv };

// Each round's clubs as the groups give them: the 1st Round holds groups 1 to
// 3, the 3rd Round adds groups 4 and 5 to the 2nd Round's winners.
void CountRoundTeams(const CCupEntrantGroup (&groups)[kEnglishCupGroups], int (&teams)[kEnglishCupRounds]);

class CEnglishCup : public CEnglishCupBase {
public:
    CEnglishCup();
    ~CEnglishCup() override;

    bool ExchangeParticipants(uint32_t unused, bool collect, void** token) override;
    const CCompetitionTypeRecord* GetTypeRecord() const override;
    char* GetRoundName(uint16_t group, const CGameDate* date, char* buffer, uint32_t size) const override;
    bool WriteSection(CMvWriteBinaryFile* file) override;
    bool ReadSection(CMvReadBinaryFile* file) override;
    int GetTeamCount() const override;
    uint16_t GetTeam(uint32_t index) const override;
    bool TakesPart(uint16_t team) const override;
    bool IsMatchDate(CGameDate date) const override;
    int GetRoundDateCount() const override;
    CGameDate* GetRoundDate(int index) override;
    bool SwapIn() override;
    bool PlayDay(const CGameDate* date, bool prepareOnly) override;
    const char* GetStatusText(int status) const override;
    void OnSentOffDirect(CPlayer* player) override;
    void AppendStatus(char* text, uint32_t a, uint32_t b) override;
    // The play-off for the European place, which the rounds do not hold.
    int GetSeasonEndPlayed(uint16_t team) override;

    void Reset(uint16_t fileNumber);
    // The groups from arrays of 24, 24, 32, 20 and 24 ids, fresh draw keys.
    bool SetEntrants(const std::span<const uint16_t> (&groups)[kEnglishCupGroups]);
    // Frees every round's matches and dates (and with clearOnly the groups);
    // otherwise sizes them from the groups, every place empty, every record
    // fresh, every date zero. False (everything freed) when a round would be
    // empty. The round team lists are only ever resized.
    bool AllocateRounds(bool clearOnly) override;
    // The fixed round dates into every tie, through the season-date helper.
    // Touches nothing else.
    void SetDates();
    void RedateSeason() override { SetDates(); }

    int32_t currentRound = kEnglishCupNotDrawn;
    uint8_t entrantsValid = 0;
    CCupEntrantGroup groups[kEnglishCupGroups];
    CLista<uint16_t> roundTeams[kEnglishCupRounds];
    CLista<CMatchRecord> firstMatches[kEnglishCupRounds];
    CLista<CMatchRecord> replays[kEnglishCupRounds];
    CLista<CGameDate> firstDates[kEnglishCupRounds];
    CLista<CGameDate> replayDates[kEnglishCupRounds];
    CMatchRecord* europeanPlayOff = nullptr;
    CGameDate playOffDate;
    uint16_t europeanPlace = 0;

protected:
    CDateSpan Dates() const override;
    bool FindMatch(CMatchRecord** match, const CGameDate& date, uint16_t team, char* buffer, uint32_t size,
                   bool named) override;
    std::span<const CLista<uint16_t>> RoundTeams() const override { return roundTeams; }
    std::span<const CLista<CMatchRecord>> FirstMatches() const override { return firstMatches; }
    std::span<const CLista<CMatchRecord>> SecondMatches() const override { return replays; }
    int32_t RoundDrawnLast() const override { return currentRound; }

private:
    void FillRoundOne();
    // False when the Premier League is not there to give the grounds.
    bool DrawRound(int r);
    bool DrawSemiFinalGrounds();
    bool PlayTies(const CGameDate& date, bool prepareOnly, bool& played);
    void SettleEuropeanPlace(const CGameDate& date, bool prepareOnly);
    bool CopyRoundName(int r, bool replay, char* buffer, uint32_t size) const;
    int FirstUndrawnRound() const;
};
