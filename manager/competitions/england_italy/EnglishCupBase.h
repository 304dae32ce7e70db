#pragma once
// What the English Cup and the English League Trophy share: two names, one
// group of all entrants, the English rules for foreign players and cards,
// the cup colours, a club's record counted by the winner rule, the draw
// screen of a round, the knock-out standing of a club, a decided tie's
// winner going on, the season's first and last dates and the swap file.
#include <cstdint>
#include <span>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/SwapFile.h"
#include "manager/competitions/europe_special/SharedBodies.h"
#include "manager/database/GameDate.h"
#include "pxlkit/core/Lista.h"

struct CEnglishCupNames {
    const char* longName;
    const char* shortName;
    const char* swapPrefix;
};

// The earliest and the latest of the dates given.
struct CDateSpan {
    CGameDate first, last;
    bool any = false;
    void Add(const CGameDate& date);
};

class CEnglishCupBase : public CCompetition {
public:
    CEnglishCupBase(const uint32_t& staticId, const CEnglishCupNames& names, const CCupPictures& pictures);

    char* GetName(char* buffer, uint32_t size) const override;
    const char* GetNameText() const override;
    char* GetShortName(char* buffer, uint32_t size) const override;
    const char* GetShortNameText() const override;
    char* GetGroupName(uint16_t group, char* buffer, uint32_t size) const override;
    uint16_t SetFileNumber(uint16_t number) override;
    int GetGroupCount() const override;
    int GetGroupTeamCount(uint16_t group) const override;
    uint16_t GetGroupTeam(uint16_t group, uint32_t index) const override;
    bool IsTeamInGroup(uint16_t group, uint16_t team) const override;
    int GetNonEuSigningLimit() const override;
    int GetNonEuPlayingLimit() const override;
    const char* GetBandText(int band) const override;
    bool IsForeignNationality(uint16_t country) const override;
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
    bool FindTeamMatch(CMatchRecord** match, const CGameDate* date, uint16_t team, char* roundName,
                       uint32_t size) override;
    bool PlaysOnDate(const CGameDate* date, uint16_t team) override;
    uint16_t GetChampion() override;
    uint16_t GetRunnerUp() override;
    CGameDate GetFirstDate() override;
    CGameDate GetLastDate() override;
    int GetTeamStatus(uint16_t team) override;
    int GetRoundReached(uint16_t team) override;
    bool SwapOut() override;
    void GetFinalRecords(const CMatchRecord*& first, const CMatchRecord*& second) const override;

    // Frees every round's matches (and with clearOnly the entrants);
    // otherwise sizes the rounds from the entrants, every place empty and
    // every record fresh. False (everything freed) when a round would be
    // empty.
    virtual bool AllocateRounds(bool clearOnly) = 0;

    uint16_t fileNumber = 0;
    uint16_t champion = 0;
    uint16_t runnerUp = 0;

protected:
    // The club's played matches of the cup, every one counted; none while a
    // round's two lists disagree.
    CScoreTally Tally(uint16_t team) const;
    // The dates the season's matches are played on.
    virtual CDateSpan Dates() const = 0;
    // The club's match on the date, the round's name written when named;
    // clubs already placed in a round not drawn yet play on its first date.
    virtual bool FindMatch(CMatchRecord** match, const CGameDate& date, uint16_t team, char* buffer,
                           uint32_t size, bool named) = 0;
    // Each round's places, the final's last.
    virtual std::span<const CLista<uint16_t>> RoundTeams() const = 0;
    // Each round's first matches, and parallel to them its second ones (the
    // replays or the second legs).
    virtual std::span<const CLista<CMatchRecord>> FirstMatches() const = 0;
    virtual std::span<const CLista<CMatchRecord>> SecondMatches() const = 0;
    // The round drawn last, the final's next once the cup is over, or a
    // value past that before the first draw.
    virtual int32_t RoundDrawnLast() const = 0;
    // A decided tie of round r: the final's winner takes the title, another
    // round's goes into the next round's first free place, with the notices.
    // False when that round has no free place.
    bool AdvanceWinner(const CMatchRecord& tie, int r, CLista<uint16_t>* roundTeams);
    // The drawn round on the draw screen, the round's name as its caption.
    // A quit or an exit chosen there leaves as CPxlException with that code.
    void ShowDraw(int clubs, CMatchRecord* firstMatches, CMatchRecord* secondMatches, const char* roundName,
                  bool singleLeg) const;

    CSwapFile swap;

private:
    CEnglishCupNames m_names;
    CCupPictures m_pictures;
};

// How far a club went in a knock-out cup whose rounds 0..finalRound have the
// lists given: 0 the champion once the cup is over (currentRound past the
// final), 1 a finalist, 2 a semi-finalist ... finalRound + 1 out before the
// second round. Only the rounds reached so far count.
int KnockoutStanding(const CLista<uint16_t>* roundTeams, int finalRound, int32_t currentRound, uint16_t champion,
                     uint16_t team);

// The English leagues' tables at their last week (Premier League, First,
// Second and Third Division), for the cups' season change; false while a
// league is not registered and started or its table is not whole.
bool ReadEnglishFinalTables(CLista<uint16_t> (&tables)[4]);
// The cups' season-change token: made in the first phase, freed once the
// second phase has used it.
void* NewExchangeToken();
void FreeExchangeToken(void** token);

// The first free place (0) of a round's list takes the club; false when the
// list is full.
bool TakeFirstFreePlace(CLista<uint16_t>& places, uint16_t team);
bool IsListFull(const CLista<uint16_t>& places);
