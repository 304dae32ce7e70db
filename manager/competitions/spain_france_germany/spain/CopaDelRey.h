#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/SwapFile.h"
#include "pxlkit/core/Lista.h"

inline constexpr uint32_t kCopaFinished = 8;
inline constexpr int kCopaRounds = 6;

// The first season's entrants: round four, round two and round one in list
// order, then the pool that the rest of round one is drawn from.
inline constexpr int kCopaFixedEntrants = 34;
inline constexpr int kCopaPoolEntries = 68;
extern const uint16_t kCopaFixedList[kCopaFixedEntrants];
extern const uint16_t kCopaPool[kCopaPoolEntries];

// One two-legged round: the first half of the records are the first legs,
// the second half the return legs in the same tie order.
struct CCopaRound {
    uint16_t teamCount = 0;
    uint16_t planned = 0;
    CLista<uint16_t> teams;
    std::vector<CMatchRecord> matches;
    CGameDate firstLegDate;
    CGameDate returnLegDate;
    bool firstLegsPlayed = false;
    bool returnLegsPlayed = false;
};

// The Copa del Rey (3000): clubs of the three Spanish leagues in six
// two-legged rounds, late entrants joining in rounds two and four, and a final
// at a neutral Primera ground. Stage 0 nothing drawn, 1-6 the round of that
// number drawn, 7 the final set up, 8 finished.
class CCopaDelRey final : public CCompetition {
public:
    CCopaDelRey();
    ~CCopaDelRey() override;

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
    const char* GetCalendarPicturePath(uint32_t value) const override;
    const char* GetCalendarMiniPath(uint32_t value) const override;
    const char* GetCalendarBigPath(uint32_t value) const override;
    const char* GetResultsPicturePath(uint32_t value) const override;
    const char* GetChampionBackgroundPath(uint32_t value) const override;
    CCompetitionColours* GetColours(CCompetitionColours* out) const override;

    void InitFields(uint16_t fileNumber);
    // Frees the round data; unless freeOnly, sizes it again for the counts.
    bool AllocateRounds(bool freeOnly);
    // The count pass (true) counts, sizes and runs the fill pass (false).
    bool ChooseEntrants(bool countPass);
    // The fixed round and final dates.
    void SetDates();
    void RedateSeason() override { SetDates(); }
    void GetFinalRecords(const CMatchRecord*& first, const CMatchRecord*& second) const override
    {
        first = &final;
        second = nullptr;
    }
    // The final between the two finalists at a neutral Primera ground; stage 7.
    void SetUpFinal();
    uint32_t GetStage() const { return stage; }
    bool HasRounds() const { return hasRounds; }

    uint32_t stage = 0;
    bool entrantsValid = false;
    bool humanClubsInserted = false;
    uint16_t entrantCount = 0;
    uint16_t firstRoundCount = 0;
    uint16_t roundFourEntrantCount = 0;
    uint16_t roundTwoEntrantCount = 0;
    uint16_t reserved = 0;
    CLista<uint16_t> entrants;
    CCopaRound rounds[kCopaRounds];
    uint16_t finalists[2] = {};
    CMatchRecord final;
    CGameDate finalDate;
    uint16_t champion = 0;
    uint16_t runnerUp = 0;
    std::unique_ptr<CMatchRecord> extraMatch;
    CGameDate extraMatchDate;
    uint16_t qualifiedClub = 0;
    uint32_t currentRoundCode = 0;

private:
    void InsertHumanClubs();
    void DrawDueRound(const CGameDate& date);
    bool PlayRoundDay(int r, const CGameDate& date, bool prepareOnly);
    bool PlayFinal(const CGameDate& date, bool prepareOnly);
    // Drawn rounds: 0 at stage 0, the stage up to 6, then 6.
    int DrawnRounds() const;
    bool FindDay(const CGameDate& date, uint16_t team, CMatchRecord** match, const char** name) const;
    template <typename Count> int CountPlayed(uint16_t team, Count count) const;

    bool hasRounds = false;
    CSwapFile m_swap{"CREY_"};
};
