#pragma once
#include <cstdint>

#include "pxlkit/core/Lista.h"
#include "pxlkit/core/Str.h"
#include "manager/database/GameDate.h"

class CMvReadBinaryFile;
class CMvWriteBinaryFile;
class CTeam;
class CCompetition;
struct CCompetitionTypeRecord;
class CPlayerMatchSummary;
class CPlayerStatLine;
struct CPlayerMatchStats;

// Position codes of the pitch; 98 marks an unused position of a player.
constexpr uint8_t kPositionNone = 98;
constexpr int kPositionCount = 18;
constexpr int kPlayerPositions = 6;
// 0 goalkeepers, 1 defenders, 2 midfielders, 3 forwards.
constexpr int kPositionGroups = 4;
// A player's insurance: 0 none, else one of the three groups.
constexpr uint8_t kLastInsuranceGroup = 3;
constexpr int kPlayerAttributes = 10;
constexpr int kSetPieceSkills = 5;

// Attribute indexes: the first four are the ones that make a player's quality.
enum EPlayerAttribute : int { AttrSpeed = 0, AttrStamina = 1, AttrAggression = 2, AttrQuality = 3 };

// A player's status in the current competition.
enum EPlayerStatus : uint8_t {
    StatusNone = 0,
    StatusInjured = 1,
    StatusRedCard = 2,
    StatusTwoYellows = 3,
    StatusCardAccumulation = 4,
    StatusYellowAndRed = 5,
    StatusYellowCard = 6,
    StatusTwoYellowsB = 7,
    StatusDisciplinaryPoints = 8,
    StatusRedCardB = 9,
    StatusRedCardC = 10,
    StatusNationalTeam = 11,
};

struct CPositionInfo {
    const char* name;
    const char* shortName;
    int16_t xFrom, yFrom, xTo, yTo;
    bool attackAnchor; // the box is tested with the attack anchor, else the defence one
};
extern const CPositionInfo kPositions[kPositionCount];
// The position groups' abbreviations, by position group.
extern const char* const kPositionGroupNames[4];
// The years-in-the-country byte: bit 7 marks an offer of nationalisation
// waiting for the player's answer, 127 a player just nationalised; the
// offer costs his club a fixed amount when he takes it up.
constexpr uint8_t kNationalisationPending = 0x80;
constexpr uint8_t kJustNationalised = 127;
constexpr float kNationalisationCost = 10000000.0f;

// The position groups' names in full, by position group.
extern const char* const PositionGroupNames[4];

// Season counters: 0 matches, 1 minutes, 2-16 further counters.
struct CPlayerSeasonStats {
    uint32_t counters[17];
    void Clear();
};

struct CInjury {
    uint8_t weeksLeft;
    uint8_t weeksTotal;
    uint8_t type;      // 0-17
    uint8_t treatment; // 0-10

    void Clear() { weeksLeft = weeksTotal = type = treatment = 0; }
    void Start(uint8_t injuryType);
    void StartRandom();
    void StartRandomTraining();
    void WeekPassed();
    void SetTreatment(uint8_t level);
    uint32_t GetCost() const { return 300000u * weeksTotal; }
    bool IsSerious() const { return type >= 11 && type <= 17; }
    const char* GetName() const;
};

// The years of a special team's contract, which never runs out.
constexpr uint8_t kOpenEndedYears = 255;

struct CContract {
    uint16_t teamId;
    uint16_t zero;
    float clubFee;
    float yearlyWage;
    float goalBonus;
    float cupBonus;
    float leagueBonus;
    float europeanBonus;
    float objectiveBonus;
    uint8_t years;
    uint8_t yearsLeft;
    uint8_t matchesToRenewal;
    uint8_t matchesCounted;
    uint8_t clauseFlags; // bits 6 and 7 belong to the player record

    void Clear();
    // Defined with the wage rules in manager/club/Contract.cpp.
    void Generate(uint16_t teamId, uint32_t clubLevel, uint32_t countryId, uint32_t quality, uint32_t age,
                  uint32_t positionCode);
    void AssignFromTerms(const struct CContractTerms& terms);
    // A season gone by: a year less, down to none; an open-ended one stays.
    void RunDownAYear();
    CStr<256> Describe() const;
    float TermsValue(uint32_t currentLevel, float marketWage, uint32_t proposerLevel,
                     const struct CContractTerms& terms) const;
};

// Terms a club proposes to a player, keyed by the proposing club.
struct CContractTerms {
    uint16_t teamId;
    float clubFee;
    float yearlyWage;
    float goalBonus;
    float cupBonus;
    float leagueBonus;
    float europeanBonus;
    float objectiveBonus;
    uint8_t years;
    uint8_t matchesToRenewal;
    uint8_t clauseFlags;
    uint8_t status; // bit 0 valid, 1 answered, 2 accepted, 3 club consent
    uint8_t round;

    CContractTerms() = default;
    explicit CContractTerms(const CContract& contract);
    void Reset();
    void Generate(uint16_t teamId, uint32_t clubLevel, uint32_t countryId, uint32_t quality, uint32_t age,
                  uint32_t positionCode);
    bool Differs(const CContractTerms& other) const;
    CStr<256> Describe() const;
};

// The fee part of an approach, offered to the holding club.
struct CClubOffer {
    uint32_t teamId;
    float fee;
    uint32_t exchangeA;
    uint32_t exchangeB;
    uint8_t status; // bit 0 valid, 1 answered, 2 accepted
    uint8_t round;

    // Defined with the negotiation in manager/club/Negotiation.cpp.
    void Set(uint32_t team, float amount, uint32_t exchange1, uint32_t exchange2);
    bool Differs(const CClubOffer& other) const;
    // The fee plus what the exchange players are worth to the holder; an
    // exchange player who cannot move invalidates the offer.
    float ValueExchangePlayers(const CTeam& holder, const class CPlayer& player);
};

// A concluded deal waiting on the player.
struct CTransferOffer {
    CContract contract;
    float fee;
    uint32_t exchangeA;
    uint32_t exchangeB;
    uint8_t completesAtOnce;
    uint8_t youth;

    CTransferOffer() = default;
    CTransferOffer(const CContractTerms& terms, const CClubOffer* feeOffer);
    CTransferOffer(const CContract& from, const CClubOffer* feeOffer);
};

struct CCallUp {
    CGameDate date;
    uint8_t group;
    bool IsDueWithinWeek(const CGameDate& today) const;
};

struct CCardEntry {
    uint16_t competitionId;
    uint8_t valueA; // cards
    uint8_t valueB; // bans
};

struct CStatusEntry {
    uint16_t competitionId;
    uint8_t status;
    uint8_t count;
};

struct CWeeklyBanEntry {
    uint16_t competitionId;
    uint8_t status;
    uint8_t value;
    uint8_t weeks;
    uint8_t spare;
};

class CPlayer {
public:
    uint32_t id = 0;
    uint16_t recordId = 0;
    uint16_t homeTeamId = 0;
    char* firstName = nullptr;
    char* secondName = nullptr;
    char* namesBuffer = nullptr;
    uint16_t teamId = 0;
    uint8_t recordBytes[2] = {};
    uint8_t positionGroup = 0; // 0 goalkeepers, 1 defenders, 2 midfielders, 3 forwards
    uint8_t positions[kPlayerPositions] = {};
    uint8_t currentPosition = 0;
    uint8_t lineupSlot = 0; // 1 goalkeeper, 2-11 starters, 12 and above bench and reserves
    uint8_t nationality = 0;
    uint8_t secondSlot = 0;
    uint8_t injuryCounter = 0;
    uint8_t leagueCountry = 0;
    uint8_t contractFlags = 0;
    uint8_t byteB = 0;
    CPlayerSeasonStats seasonStats = {};
    CContract contract = {};
    CTransferOffer* pendingOffer = nullptr;
    CLista<CContractTerms> clubOffers;
    CLista<CClubOffer> playerOffers;
    uint16_t approachTeam = 0;
    uint8_t approachValue = 0;
    uint8_t approachFlags = 0;
    // The weekly update tests these four bytes together: kept side by side,
    // in this order, they come as one word.
    uint8_t byteA = 0;
    uint8_t transferCountdown = 0;
    uint8_t trainingFlag = 0;
    CInjury injury = {};
    uint8_t attributes[kPlayerAttributes] = {};
    uint8_t fitness = 0;
    uint8_t byteC = 0; // freshness: set by the match preparation, weighed by the line-up picks
    uint8_t ceilings[kPlayerAttributes] = {};
    uint8_t fitnessLastWeek = 0;
    uint8_t formA = 0;
    uint8_t formB = 0;
    uint8_t happinessBase = 0;
    uint8_t happiness = 0;
    uint8_t insuranceGroup = 0;
    uint8_t status = 0;
    uint8_t statusCount = 0;
    CLista<CCardEntry> cards;
    CLista<CStatusEntry> statuses;
    CLista<CWeeklyBanEntry> weeklyBans;
    CCallUp* callUp = nullptr;
    CGameDate birthDate;
    uint8_t shirtNumber = 0;
    uint8_t height = 0;
    uint8_t weight = 0;
    uint8_t extraByte = 0; // the sub-role of the best-player picks
    uint8_t setPieceSkills[kSetPieceSkills] = {};
    uint8_t marketFlags = 0; // bit 0 transfer-listed, bit 1 loan-listed
    uint8_t secondNationality = 0;

    CPlayer() = default;
    ~CPlayer();
    CPlayer(const CPlayer&) = delete;
    CPlayer& operator=(const CPlayer&) = delete;

    // Reads one player archive record; false for a record that runs past its
    // block or whose names overflow the stated size.
    bool Read(CMvReadBinaryFile& file);
    void FreeNegotiationData();

    uint32_t GetNamesLength() const;
    void MoveNames(char* buffer);

    uint32_t SumFirstFourAttributes() const
    {
        return static_cast<uint32_t>(attributes[0]) + attributes[1] + attributes[2] + attributes[3];
    }
    uint32_t GetQuality() const { return SumFirstFourAttributes() / 4; }
    // The wage of a club of his own standing.
    float GetMarketWage() const;
    // What terms must be worth for him to accept them.
    float RequiredTermsValue(uint32_t level, float marketWage) const;
    // RATING: the four main attributes, fitness and morale, averaged.
    uint32_t GetRating() const;
    // MORAL, 40-99.
    uint32_t GetMorale() const;
    // 0-99; the club's part needs the player's team from the team table.
    uint32_t GetForm() const;
    // The same with his club already looked up (null when it is not in the table).
    uint32_t GetFormWithClub(const CTeam* team) const;
    uint32_t GetAge() const;
    // Club level of his standing: QualityToLevel of the four main attributes' sum x 95 / 400.
    uint32_t GetQualityLevel() const;
    // -15 when the anchor of his slot in the team's current tactic lies outside
    // the box of his current position, else 0.
    int GetBoxPenalty(const CTeam& team) const;
    // 0-3, human-managed teams only.
    uint32_t GetPositionMisfit(const CTeam& team) const;
    // Speed, stamina, aggression and quality for a match, then their mean.
    void GetMatchAttributes(uint32_t out[5]) const;
    // Inline up to the call-up: the line-ups and the match ask it of every player.
    uint8_t GetStatus() const
    {
        if (injury.weeksLeft)
            return StatusInjured;
        return callUp ? CallUpStatus() : status;
    }
    uint8_t CallUpStatus() const; // his status with a call-up record
    uint32_t GetStatusCount() const;
    // The status text in upper case, an injury or a call-up with its own
    // words after it; empty for no status.
    char* FormatStatus(char* buffer, size_t size) const;
    uint32_t GetHappiness() const;
    void AddFormA(int delta);
    void SetFormB(int value) { formB = static_cast<uint8_t>(value > 99 ? 99 : value); }
    void AddHappiness(int delta);
    void SetHappinessBase(int value);
    // Inline, as SetFormB and AddFullMatch: every club's weekly and friendly steps call them for each player.
    void AddFitness(int delta)
    {
        if (delta < 0) {
            if (fitness < 50)
                delta = delta * 2 / 4;
            else if (fitness <= 74)
                delta = delta * 3 / 4;
        }
        const int value = fitness + delta;
        fitness = static_cast<uint8_t>(value < 41 ? 40 : value >= 99 ? 99 : value);
    }
    bool IsNearInitialForm() const;
    uint32_t GetPositionFit(uint32_t wantedCodePlusOne) const;
    // The season's worth by his position group, from his season counters (a
    // goalkeeper's also from the goals his league let his team concede); 0
    // while injured twice or more.
    uint32_t GetSeasonScore() const;
    bool IsUnhappy() const { return GetHappiness() < 25; }
    bool IsTransferListed() const { return (marketFlags & 1) != 0; }
    bool IsLoanListed() const { return (marketFlags & 2) != 0; }
    void SetTransferListed(bool on);
    void SetLoanListed(bool on);
    void SetInsuranceGroup(uint8_t group) { insuranceGroup = group; }

    // Offers and approaches (manager/club/Negotiation.cpp); both lists sorted by team id.
    void AddClubOffer(const CContractTerms& terms);
    void RemoveClubOffer(uint32_t teamId);
    CContractTerms* FindClubOffer(uint32_t teamId);
    void AddPlayerOffer(const CClubOffer& offer);
    void RemovePlayerOffer(uint32_t teamId);
    CClubOffer* FindPlayerOffer(uint32_t teamId);
    void RegisterApproach(uint32_t teamId, uint8_t value, bool flag);
    void ResolveApproach();
    uint32_t ApproachAcceptPercent() const;
    void SetPendingTransfer(CTransferOffer* offer);
    void ApplyPendingTransfer();
    void DropPendingTransfer();
    CStr<256> DescribeOfferStatus(uint32_t teamId);

    uint8_t GetContractYears() const;
    uint8_t GetContractYearsLeft() const;

    uint8_t GetCardCount(uint16_t competitionId) const;
    void SetCardCount(uint16_t competitionId, uint8_t value);
    uint8_t GetBanCount(uint16_t competitionId) const;
    void SetBanCount(uint16_t competitionId, uint8_t value);
    void SetCallUp(CCallUp* newCallUp);
    // Before a match: the current competition's status and count (0 and 0 when none).
    void LoadCompetitionStatus();
    // A status of s for n matches in the competition; the English disciplinary
    // weights and the points entry (status 8) go to the weekly bans.
    void SetCompetitionStatus(uint8_t s, uint8_t n, const CCompetition& competition);
    // The same for a competition known by its id and type record.
    void SetCompetitionStatus(uint8_t s, uint8_t n, uint16_t competitionId, const CCompetitionTypeRecord* type);
    bool IsForeignerFor(const CCompetition& competition) const;
    bool IsForeigner() const; // in the current competition; false without one
    void SetInjured(bool injured);

    void StartCareer(const CTeam& team);
    void StartSeason();
    // A player with nothing running this week only notes his fitness: that
    // much inline, as every club's weekly step asks it of every player. True
    // when it ran in full; otherwise he has no training flag.
    bool WeeklyUpdate()
    {
        // The pending bit of byteA and above it his transfer countdown, training
        // flag and injury weeks: anything set makes at least the pending bit.
        const uint32_t marks = byteA | uint32_t{transferCountdown} << 8 | uint32_t{trainingFlag} << 16 |
                               uint32_t{injury.weeksLeft} << 24;
        static_assert(kNationalisationPending == 0x80);
        // A count of bans is never negative: with the call-up, one test.
        const uintptr_t more = static_cast<uint32_t>(weeklyBans.count) | reinterpret_cast<uintptr_t>(callUp);
        if (marks >= kNationalisationPending || more != 0) {
            WeeklyUpdateInFull();
            return true;
        }
        fitnessLastWeek = fitness;
        return false;
    }
    void WeeklyUpdateInFull();
    // Around a match (manager/database/PlayerSteps.cpp).
    void ApplyMatchFitness();
    void AfterMatch(const CTeam& team, const CPlayerMatchStats* entry, int standing);

    // Line-up and contract-end rules (manager/club/LineUp.cpp, ContractEnd.cpp).
    bool CanPlay(int32_t limit, int32_t count) const;
    uint32_t GetRetirementAge() const { return positionGroup == 0 ? 35 : 33; }
    CContractTerms* GetTerms(int n);
    void RemoveTermsAt(int n);
    // The season-start step of his contract; false when he will not stay.
    bool SeasonStartContract(bool humanClub, uint32_t ownCount, uint32_t avgQuality, bool relegated,
                             bool promoted, bool inEurope);
    CContractTerms* ChooseTermsAtContractEnd(CTeam* holder, uint32_t ownCount);
    // True when the expired contract takes him to another team.
    bool ResolveExpiredContract(CTeam* holder, uint32_t ownCount);
    // The retiring player becomes a new young player.
    void Regenerate();

    void AddFullMatch()
    {
        seasonStats.counters[0] += 1;
        seasonStats.counters[1] += 90;
    }
    void AddSeasonStats(const uint32_t counters[17]);

    // His history in the statistics store (manager/database/PlayerStatsStore.cpp).
    bool HasMatchStats() const;
    CLista<CPlayerMatchSummary*>* GetMatchStatsList() const;
    CLista<CPlayerStatLine*>* GetStatsListB() const; // all matches of each stint
    CLista<CPlayerStatLine*>* GetStatsListC() const; // the other matches
    CLista<CPlayerStatLine*>* GetStatsListD() const; // the league matches
    void AddMatchStats(); // closes his stint at his club
    void AddMatchSummary(CPlayerMatchSummary* summary);
    // The summary of the current match, for the store: with an entry, the
    // history option on and his team in a league.
    void RecordMatchSummary(const CTeam& team, const CPlayerMatchStats* entry, int standing);
};

const char* StatusText(uint8_t status);
const char* StatusUnitWord(uint8_t status, uint32_t count);
// Penalty of a player of position ownCode playing wantedCode (both 0-17).
uint32_t PositionPenalty(uint32_t ownCode, uint32_t wantedCode);
char* FormatPlayerFileId(uint32_t id, char* buffer);

// The player extra-text buffer's size: a u16 length and its terminator.
constexpr uint32_t kPlayerExtraTextSize = 65536;
// The text stored at the offset of the player archive file, unmasked, with
// carriage returns as line feeds; empty for offset 0, a missing file or a
// short read. The buffer holds kPlayerExtraTextSize bytes.
void ReadPlayerExtraText(uint32_t offset, char* buffer);

// Writes a full record of the latest version, the form the reader takes.
// Used by the world generator and by tests.
struct CPlayerRecordData {
    uint16_t id;
    uint8_t shirtNumber;
    const char* firstName;
    const char* secondName;
    uint8_t slot;
    uint8_t positions[kPlayerPositions]; // codes 0-17 or kPositionNone
    uint8_t nationality;
    uint8_t recordBytes[2];
    uint8_t positionGroup;
    uint8_t byteA, byteB;
    uint8_t secondNationality; // 0 = none
    uint8_t birthDay, birthMonth;
    uint16_t birthYear;
    uint8_t height, weight;
    uint8_t attributes[kPlayerAttributes]; // by attribute index
    uint8_t extraByte;
    uint8_t setPieceSkills[kSetPieceSkills];
};
constexpr uint16_t kPlayerRecordVersion = 800;
bool WritePlayerRecord(CMvWriteBinaryFile& file, const CPlayerRecordData& data);
