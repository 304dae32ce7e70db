#pragma once
// The English League Trophy (3002): the 92 clubs of the four English leagues
// in seven rounds. Rounds 0, 1 and 5 are two-legged; the others single
// matches, a draw replayed on the round's second date; the final at a neutral
// ground. Premier League and some First Division clubs join in rounds 1 and 2.
//
// currentRound: 8 before the first draw, 0-6 the round drawn last (the one
// being played), 7 once the final is decided. Each round has its team list
// (0 = a place not known yet), its first matches and, parallel to them, its
// second matches: the second legs, or the replay slots whose clubs stay 0
// until a replay is needed.
#include <cstdint>
#include <span>

#include "manager/competitions/engine/CupDraw.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/england_italy/EnglishCupBase.h"
#include "manager/database/GameDate.h"
#include "pxlkit/core/Lista.h"

inline constexpr uint32_t kEnglishLeagueTrophyId = 3002;
inline constexpr int kLeagueTrophyRounds = 7;
inline constexpr int kLeagueTrophySets = 6;
inline constexpr int32_t kLeagueTrophyNotDrawn = 8;
inline constexpr int32_t kLeagueTrophyDecided = 7;

// The entrant sets in their order.
enum ELeagueTrophySet {
    kTrophyPremierRoundTwo,
    kTrophyFirstDivRoundOne,
    kTrophyFirstDivRoundTwo,
    kTrophySecondDiv,
    kTrophyThirdDiv,
    kTrophyPremierRoundThree,
};

// Each round's clubs as the sets give them: round 0 the Second, Third and
// first-round First Division sets, rounds 1 and 2 half the round before and
// their late entrants, then half the round before.
void CountRoundTeams(const CTeamSet (&sets)[kLeagueTrophySets], int (&teams)[kLeagueTrophyRounds]);

class CEnglishLeagueTrophy : public CEnglishCupBase {
public:
    CEnglishLeagueTrophy();
    ~CEnglishLeagueTrophy() override;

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
    void AppendStatus(char* text, uint32_t a, uint32_t b) override;

    void Reset(uint16_t fileNumber);
    // Each set from its ids, in the order of ELeagueTrophySet; false (every
    // set emptied) when an id is repeated.
    bool SetEntrants(const std::span<const uint16_t> (&sets)[kLeagueTrophySets]);
    // Frees every round's matches (and with clearOnly the entrant sets);
    // otherwise sizes the rounds from the sets, every place empty and every
    // record fresh. False (everything freed) when a round would be empty.
    bool AllocateRounds(bool clearOnly) override;
    // The fixed round dates, through the season-date helper. Touches nothing
    // else.
    void SetDates();
    void RedateSeason() override { SetDates(); }

    int32_t currentRound = kLeagueTrophyNotDrawn;
    uint8_t entrantsValid = 0;
    CTeamSet entrantSets[kLeagueTrophySets];
    int32_t spareValue = 0;
    int32_t roundOneSize = 0;
    int32_t roundTwoSize = 0;
    CLista<uint16_t> roundTeams[kLeagueTrophyRounds];
    CLista<CMatchRecord> firstMatches[kLeagueTrophyRounds];
    CLista<CMatchRecord> secondMatches[kLeagueTrophyRounds];
    CGameDate firstDates[kLeagueTrophyRounds];
    CGameDate secondDates[kLeagueTrophyRounds];

protected:
    CDateSpan Dates() const override;
    bool FindMatch(CMatchRecord** match, const CGameDate& date, uint16_t team, char* buffer, uint32_t size,
                   bool named) override;
    std::span<const CLista<uint16_t>> RoundTeams() const override { return roundTeams; }
    std::span<const CLista<CMatchRecord>> FirstMatches() const override { return firstMatches; }
    std::span<const CLista<CMatchRecord>> SecondMatches() const override { return secondMatches; }
    int32_t RoundDrawnLast() const override { return currentRound; }

private:
    void FillRoundOne();
    void DrawRound(int r);
    // The day's ties of the current round; false when a place was missing.
    bool PlayTies(const CGameDate& date, bool prepareOnly, bool& played);
    bool PlaceLateEntrants(int set, int round);
    // The name of a round's first or second matches; false when it does not
    // fit the buffer.
    bool CopyRoundName(int r, bool second, char* buffer, uint32_t size) const;
    // The round to be drawn next, or kLeagueTrophyRounds when none is.
    int NextRoundToDraw() const;
};
