/*
 * Holds the state of a one-match competition: the two finalists, the date, the last result and an
 * owned match record. The record repeats the finalists' ids, so whoever changes cupChampion or
 * challenger must call SetUpFinal again. Most overrides answer from these fields, while scores
 * come from the record, which is null while it is swapped out. The club lists and the token serve
 * the season change.
 */
#pragma once
// The World Challenge Shield (6001): one match on 30 November 1999 between the
// Valdoria Cup's champion (at home) and a challenger drawn from the clubs of
// other continents, at club 9900's ground. The winner is the champion.
#include <cstdint>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/SwapFile.h"
#include "manager/database/GameDate.h"

inline constexpr uint32_t kWorldChallengeShieldId = 6001;
// This club and the next are the sides Reset puts in, and they stay until a season change brings
// others.
inline constexpr uint16_t kShieldFirstCupChampion = 303;
inline constexpr uint16_t kShieldFirstChallenger = 2802;

// The home finalist when the Valdoria Cup gives none, and the challengers.
inline constexpr uint16_t kShieldFallbackChampions[10] = {401, 406, 1, 4, 502, 801, 804, 303, 201, 202};
// The draw takes the array's declared size as its range. The number in brackets must therefore
// equal the count of ids, as a larger one would add zeros to the draw.
inline constexpr uint16_t kShieldChallengers[23] = {9001, 9002, 9003, 9011, 9012, 9013, 2800, 2801,
                                                    2802, 2803, 2804, 2805, 2806, 2807, 2809, 3000,
                                                    3001, 3002, 3100, 3101, 3200, 2900, 2901};

// What the season change hands from its first call to its second.
struct CShieldToken {
    // In both fields 0 stands for a side that no club was found for.
    uint16_t cupChampion;
    uint16_t challenger;
};

class CWorldChallengeShield : public CCompetition {
public:
    CWorldChallengeShield();
    ~CWorldChallengeShield() override;

    // Call it with create to make the token, then without create to use it up. Skipping the second
    // call leaves the token allocated.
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
    // True while the record is in memory. WriteSection writes nothing otherwise.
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
    // Gives the address of matchDate for index 0, valid as long as this object lives, and null for
    // any other index.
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

    // Rebuilds the final with the two starting clubs, under the given swap file number.
    void Reset(uint16_t fileNumber);
    // Frees the final; unless freeOnly, puts a fresh record in its place.
    bool ResetMatch(bool freeOnly);
    // The fixed date, through the season-date helper. Touches nothing else.
    void SetDate();
    // Moves only matchDate. New sides and a fresh record come from ExchangeParticipants.
    void RedateSeason() override { SetDate(); }
    // There is no second record to give, so second is set to null. The first is null too while the
    // final is swapped out.
    void GetFinalRecords(const CMatchRecord*& first, const CMatchRecord*& second) const override
    {
        first = match;
        second = nullptr;
    }

    // Lends the record without giving it away. It may be null, and the next ResetMatch frees it.
    CMatchRecord* Match() const { return match; }

    // The same number is held in m_swap, so change it through SetFileNumber or Reset and not
    // directly.
    uint16_t fileNumber = 0;
    uint16_t cupChampion = 0;
    uint16_t challenger = 0;
    // Owned by this object; ResetMatch is the one place that frees and replaces it.
    CMatchRecord* match = nullptr;
    CGameDate matchDate;
    // 0 until a final has been played or read from a file. After that it and runnerUp keep the
    // last result through the season change, until the next final.
    uint16_t champion = 0;
    uint16_t runnerUp = 0;

private:
    // Copies the two ids and the ground into the record, which must exist, and marks it as not
    // played.
    void SetUpFinal();

    // Carries the same tag as the section that WriteSection and ReadSection use.
    CSwapFile m_swap{"INTER"};
};

CCompetition* CreateWorldChallengeShield();
