#pragma once
// The Spanish Supercup (4000): two legs in August between the cup club (at
// home first) and the league champion; the second leg decides the tie over
// both legs. When the league champion also won the cup, the cup's runner-up
// plays in its place.
#include <cstdint>
#include <memory>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/SwapFile.h"
#include "manager/database/GameDate.h"

inline constexpr uint16_t kSupercupFirstCupClub = 7;
inline constexpr uint16_t kSupercupFirstLeagueChampion = 1;

// What the season change carries from its collect phase to its apply phase.
struct CSupercupToken {
    uint16_t leagueChampion;
    uint16_t cupChampion;
    uint16_t cupRunnerUp;
};

class CSpanishSupercup final : public CCompetition {
public:
    CSpanishSupercup();
    ~CSpanishSupercup() override;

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
    int GetNonEuPlayingLimit() const override;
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

    // Deletes the legs; unless freeOnly, makes two fresh ones.
    bool AllocateLegs(bool freeOnly);
    // The two leg dates, through the season-date helper. Touches nothing else.
    void SetDates();
    void RedateSeason() override { SetDates(); }
    void GetFinalRecords(const CMatchRecord*& first, const CMatchRecord*& second) const override
    {
        first = Leg(0);
        second = Leg(1);
    }

    // Leg 1 (i = 0) and leg 2 (i = 1); null while swapped out.
    CMatchRecord* Leg(int i) const { return legs && (i == 0 || i == 1) ? &legs[i] : nullptr; }

    uint16_t fileNumber = 0;
    uint16_t cupClub = kSupercupFirstCupClub;
    uint16_t leagueChampion = kSupercupFirstLeagueChampion;
    CGameDate firstLegDate;
    CGameDate secondLegDate;
    uint16_t champion = 0;
    uint16_t runnerUp = 0;
    uint32_t currentHome = 0;
    uint32_t currentAway = 0;
    uint8_t currentLeg = 0;

private:
    // The clubs and grounds into fresh, unplayed legs.
    void SetUpLegs();
    bool IsFinalist(uint16_t team) const;
    template <typename Field> int SumOverLegs(uint16_t team, Field field) const;

    std::unique_ptr<CMatchRecord[]> legs;
    CSwapFile m_swap{"SCESP"};
};
