#pragma once
// What the three European club cups share: their names and type record, one
// group of all entrants, the European rules for cards and colours, a club's
// record from the cup's own tally, the pictures, the finalists and the swap
// file of the rounds.
#include <cstdint>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/SwapFile.h"
#include "manager/competitions/europe_special/SharedBodies.h"

struct CEuropeanCupNames {
    const CCompetitionTypeRecord* typeRecord;
    const char* longName;
    const char* shortName;
};

class CEuropeanClubCup : public CCompetition {
public:
    CEuropeanClubCup(uint32_t id, const CEuropeanCupNames& names, const CCupPictures& pictures);

    bool ExchangeParticipants(uint32_t unused, bool create, void** token) override;
    const CCompetitionTypeRecord* GetTypeRecord() const override;
    char* GetName(char* buffer, uint32_t size) const override;
    const char* GetNameText() const override;
    char* GetShortName(char* buffer, uint32_t size) const override;
    const char* GetShortNameText() const override;
    uint16_t SetFileNumber(uint16_t number) override;
    bool TakesPart(uint16_t team) const override;
    int GetGroupCount() const override;
    int GetGroupTeamCount(uint16_t group) const override;
    uint16_t GetGroupTeam(uint16_t group, uint32_t index) const override;
    bool IsTeamInGroup(uint16_t group, uint16_t team) const override;
    bool ShowsMiniBadge() const override;
    const char* GetBandText(int band) const override;
    bool IsForeignNationality(uint16_t country) const override;
    uint16_t GetChampion() override;
    uint16_t GetRunnerUp() override;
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
    const char* GetDrawBackgroundPath(uint32_t value) const override;
    const char* GetCalendarMiniPath(uint32_t value) const override;
    const char* GetCalendarBigPath(uint32_t value) const override;
    const char* GetResultsPicturePath(uint32_t value) const override;
    const char* GetChampionBackgroundPath(uint32_t value) const override;
    CCompetitionColours* GetColours(CCompetitionColours* out) const override;
    bool HasSavedState() const override;
    bool SwapOut() override;
    bool SwapIn() override;

    // Frees the round data; unless freeOnly, sizes it again with every place
    // empty and every record fresh. False (and everything freed) when a size
    // did not take.
    virtual bool ResetRounds(bool freeOnly) = 0;

    uint16_t fileNumber = 0;
    uint8_t entrantsReady = 0;
    uint16_t champion = 0;
    uint16_t runnerUp = 0;

protected:
    // The season change's second call: the new season's entrants and rounds.
    virtual void ChangeSeason() = 0;
    // The club's matches of the cup, counted as the cup counts them.
    virtual CScoreTally Count(uint16_t team) const = 0;
    // False while the round data is swapped out (or was never sized).
    virtual bool HasRounds() const = 0;

    CSwapFile m_swap{"CEURO"};

private:
    CEuropeanCupNames m_names;
    CCupPictures m_pictures;
};
