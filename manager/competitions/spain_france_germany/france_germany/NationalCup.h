#pragma once
// The French cup (3004) and the German cup (3005): 32 clubs of the country in
// five single-match rounds, each tie decided on the day; after the final the
// cup decides which club takes its European place, by a deciding match
// between the losing semi-finalists when both finalists already have one.
#include <cstdint>
#include <memory>
#include <span>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CupDraw.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/SwapFile.h"
#include "pxlkit/core/Lista.h"

class CSectionReader;
struct CScoreTally;

inline constexpr uint32_t kFrenchCupId = 3004;
inline constexpr uint32_t kGermanCupId = 3005;

// Everything that sets the two cups apart.
struct CNationalCupData {
    const char* longName;
    const char* shortName;
    CCompetitionTypeRecord type;
    uint32_t topLeague;
    uint32_t secondLeague;
    std::span<const uint16_t> firstTopLeague;    // the first season's lists
    std::span<const uint16_t> firstSecondLeague;
    uint8_t roundDates[6][3];                     // day, month, year - 1900
    bool frenchRules;       // validity, home sides, European place as in France
    uint16_t finalVenue;
    int valdoriaCupPlaces;  // the top league's places compared for the European place
    const char* sectionTag;
    int signingLimit;
    const char* signingMessage; // null: the base's
    int playingLimit;
    const char* playingMessage;
    // Medium and mini badges, big badge, draw background, small and large
    // calendar, results banner, champion background.
    const char* pictures[8];
    uint32_t colours[14];
};

extern const CNationalCupData kFrenchCupData;
extern const CNationalCupData kGermanCupData;

class CNationalCup : public CCompetition {
public:
    static constexpr int kRounds = 6;
    static constexpr int kEntrants = 32;
    static constexpr uint32_t kNothingDrawn = 7;
    static constexpr uint32_t kFinalPlayed = 6;

    struct Round {
        CLista<uint16_t> teams;
        CLista<CMatchRecord> matches;
        CLista<CGameDate> dates;
    };

    CNationalCup(const uint32_t& staticId, const CNationalCupData& data);
    ~CNationalCup() override;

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
    bool Start() override;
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
    const char* GetBadgeMediumPath(uint32_t value) const override;
    const char* GetBadgeMiniPath(uint32_t value) const override;
    const char* GetBadgeBigPath(uint32_t value) const override;
    const char* GetDrawBackgroundPath(uint32_t value) const override;
    const char* GetCalendarMiniPath(uint32_t value) const override;
    const char* GetCalendarBigPath(uint32_t value) const override;
    const char* GetResultsPicturePath(uint32_t value) const override;
    const char* GetChampionBackgroundPath(uint32_t value) const override;
    CCompetitionColours* GetColours(CCompetitionColours* out) const override;

    void InitFields(uint16_t fileNumber);
    // Frees the rounds; unless freeOnly, sizes them again (64 ... 2 places,
    // 32 ... 1 ties and dates), empty and undated. freeOnly also empties the
    // four sets and deletes the extra match.
    bool AllocateRounds(bool freeOnly);
    bool ChooseEntrants(const CTeamSet& top, const CTeamSet& second, const CTeamSet& excluded);
    // The six round dates of the fixed season, through the season-date helper.
    void SetDates();
    void RedateSeason() override { SetDates(); }
    void GetFinalRecords(const CMatchRecord*& first, const CMatchRecord*& second) const override
    {
        first = FirstRecord(rounds[kRounds - 1].matches);
        second = nullptr;
    }
    // Makes the extra match when there is none and gives it its two sides.
    bool SetUpExtraMatch(std::unique_ptr<CMatchRecord>& match, uint16_t home, uint16_t away);

    uint32_t stage = kNothingDrawn;
    bool entrantsValid = false;
    CTeamSet topLeagueClubs;
    CTeamSet secondLeagueClubs;
    CTeamSet lowerClubs;
    CTeamSet entrants;
    Round rounds[kRounds];
    uint16_t champion = 0;
    uint16_t runnerUp = 0;
    uint16_t qualifiedClub = 0;
    std::unique_ptr<CMatchRecord> extraMatch;
    CGameDate extraMatchDate;
    uint32_t currentHome = 0;
    uint32_t currentAway = 0;
    int32_t currentRoundCode = 0;

protected:
    const CNationalCupData& Data() const { return m_data; }

private:
    void DrawFirstRound();
    // Rounds 2 to 4 and the final (k = 5, no draw screen, the cup's ground).
    void DrawLaterRound(int k, const CGameDate& date);
    void ForceInHumanClubs();
    // Ties of round k from its places: home side by the cup's rule.
    void PairRound(int k, bool firstRound);
    bool FirstAtHome(uint16_t a, uint16_t b, bool firstRound);
    void ShowDraw(int k, const char* caption);
    bool PlayTies(const CGameDate& date, bool prepareOnly);
    bool DecideEuropeanPlace(const CGameDate& date, bool prepareOnly);
    uint16_t DrawExtraMatchVenue(uint16_t home, uint16_t away) const;
    bool ReadRounds(CSectionReader& in, Round (&read)[kRounds]);
    bool FindDay(const CGameDate& date, uint16_t team, CMatchRecord** match, bool& named) const;
    // The club's played matches, counted by the winner rule.
    CScoreTally Tally(uint16_t team) const;

    const CNationalCupData& m_data;
    CSwapFile m_swap{"CFRAN"};
};

class CFrenchCup final : public CNationalCup {
public:
    CFrenchCup();
};

class CGermanCup final : public CNationalCup {
public:
    CGermanCup();
};
