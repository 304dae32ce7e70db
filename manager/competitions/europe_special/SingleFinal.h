#pragma once
// The base of the supercups: one final between two clubs on one date. The
// class holds the final, its date and its result, answers every query of a
// one-match competition (by default a club's record from the score, the
// European card statuses with no count after the match) and moves the final
// in and out of its swap file; each supercup says who meets whom, how the day
// is played and what its section holds.
#include <cstdint>
#include <memory>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/SwapFile.h"
#include "manager/competitions/europe_special/SharedBodies.h"
#include "manager/database/GameDate.h"

struct CSingleFinalNames {
    const CCompetitionTypeRecord* typeRecord;
    const char* longName;
    const char* shortName;
    const char* swapPrefix;
};

class CSectionWriter;
class CSectionReader;

class CSingleFinal : public CCompetition {
public:
    CSingleFinal(const uint32_t& staticId, const CSingleFinalNames& names, const CCupPictures& pictures);
    ~CSingleFinal() override;

    const CCompetitionTypeRecord* GetTypeRecord() const override;
    char* GetName(char* buffer, uint32_t size) const override;
    const char* GetNameText() const override;
    char* GetShortName(char* buffer, uint32_t size) const override;
    const char* GetShortNameText() const override;
    char* GetGroupName(uint16_t group, char* buffer, uint32_t size) const override;
    char* GetRoundName(uint16_t group, const CGameDate* date, char* buffer, uint32_t size) const override;
    bool SwapOut() override;
    uint16_t SetFileNumber(uint16_t number) override;
    bool FindTeamMatch(CMatchRecord** match, const CGameDate* date, uint16_t team, char* roundName,
                       uint32_t size) override;
    bool PlaysOnDate(const CGameDate* date, uint16_t team) override;
    int GetTeamCount() const override;
    uint16_t GetTeam(uint32_t index) const override;
    void GetFinalRecords(const CMatchRecord*& first, const CMatchRecord*& second) const override
    {
        first = match;
        second = nullptr;
    }
    bool TakesPart(uint16_t team) const override;
    int GetGroupCount() const override;
    int GetGroupTeamCount(uint16_t group) const override;
    uint16_t GetGroupTeam(uint16_t group, uint32_t index) const override;
    bool IsTeamInGroup(uint16_t group, uint16_t team) const override;
    bool IsMatchDate(CGameDate date) const override;
    int GetRoundDateCount() const override;
    CGameDate* GetRoundDate(int index) override;
    const char* GetBandText(int band) const override;
    bool SwapIn() override;
    uint16_t GetChampion() override;
    uint16_t GetRunnerUp() override;
    CGameDate GetFirstDate() override;
    CGameDate GetLastDate() override;
    int GetTeamStatus(uint16_t team) override;
    const char* GetStatusText(int status) const override;
    CCompetitionColours* GetColours(CCompetitionColours* out) const override;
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

    // Deletes the final; unless freeOnly, makes a fresh one.
    bool ResetMatch(bool freeOnly);
    CMatchRecord* Match() const { return match; }

    uint16_t fileNumber = 0;
    CGameDate matchDate;
    uint16_t champion = 0;
    uint16_t runnerUp = 0;

protected:
    // The two clubs in the order GetTeam gives them.
    virtual uint16_t Finalist(int index) const = 0;
    // The clubs (and ground) into a fresh final, after a swap file went
    // missing or a new season's pairing.
    virtual void SetFixture() = 0;
    bool IsFinalist(uint16_t team) const;

    // The tail of every supercup's section: the final's record, its date,
    // the champion and the runner-up. What is read is taken over only once
    // the whole section has been read.
    struct CFinalRead {
        std::unique_ptr<CMatchRecord> record;
        CGameDate date;
        uint16_t champion = 0;
        uint16_t runnerUp = 0;
    };
    void WriteFinal(CSectionWriter& out) const;
    void ReadFinal(CSectionReader& in, CFinalRead& read) const;
    void TakeFinal(CFinalRead& read);
    // The common section: the tag, two clubs, then the final's tail. The
    // clubs are taken over only once the whole section has been read.
    bool WriteClubsAndFinal(CMvWriteBinaryFile* file, const char* tag, uint16_t first, uint16_t second) const;
    bool ReadClubsAndFinal(CMvReadBinaryFile* file, const char* tag, uint16_t& first, uint16_t& second);

    // The season change of a final between a league's champion and a cup's
    // winner, or the cup's runner-up when the champion won both. The first
    // phase keeps the three clubs (false, no token, without either
    // competition); the second hands out the pairing and frees the token.
    static bool ExchangeChampionAndCupWinner(bool collect, void** token, CCompetition* league, CCompetition* cup,
                                             uint16_t& leagueSide, uint16_t& cupSide);

    CMatchRecord* match = nullptr;

private:
    CSingleFinalNames m_names;
    CCupPictures m_pictures;
    CSwapFile m_swap;
};
