#pragma once
#include <cstdint>

#include "pxlkit/core/Lista.h"
#include "manager/database/ClubRating.h"
#include "manager/database/GameDate.h"
#include "manager/database/IdSearch.h"
#include "manager/database/LoadResult.h"
#include "manager/database/Tactic.h"

class CMvReadBinaryFile;
class CMvWriteBinaryFile;
class CPlayer;
struct CCoach;
struct CStadium;
class CPxlSurface;
class CHumanClub;
class CStadiumWorks;
class CCorrespondence;
class CFinanceWeek;
class CManagerMessage;
class CHumanManager;
struct CContractTerms;
struct CClubOffer;
class CTvDeal;
class CCompetition;
class CEmployee;

// Team ids: clubs below 9900; the special teams from 9900 up.
constexpr uint32_t kFirstNationalTeamId = 9900;
constexpr uint32_t kFreeTransferTeamId = 9950;
constexpr uint32_t kYouthTeamId = 9956;
constexpr uint32_t kExtraTeamA = 8800;
constexpr uint32_t kExtraTeamB = 8801;
constexpr uint32_t kNoLeague = 65535;
constexpr uint32_t kComputerManaged = 65535;
// Club levels run from 0, the strongest, to this.
constexpr uint32_t kLowestClubLevel = 12;

constexpr int kSetPieceKinds = 5;
constexpr int kSetPieceTakers = 5;

// The record of one club or special team, kept by value in the team table.
class CTeam {
public:
    char* shortName = nullptr;
    char* name = nullptr;
    char* namesBuffer = nullptr;
    uint32_t id = 0;
    CStadium* stadium = nullptr;
    uint32_t valueA = 0;
    CLista<CPlayer*> squad;
    CCoach* coach = nullptr;
    uint8_t country = 0;
    CClubRating rating;
    uint16_t valueB = 0; // last tie-break of league tables, the lower first
    CLista<CPlayer*> youthTeam;
    CLista<uint32_t> listC; // own players out on loan
    uint32_t leagueId = kNoLeague;
    CLista<uint32_t> listD; // competition ids of the team
    uint32_t valueE = 0;    // league position at season start
    uint32_t previousLeagueId = kNoLeague;
    uint32_t clubLevel = 0; // 0-12, 0 the strongest
    uint32_t currentTactic = 0;
    CLista<CTactic> tactics;
    uint32_t valueU = 0;
    CLista<uint32_t> listG;
    uint8_t inLeague = 0;
    uint8_t flagH = 0; // in a European cup
    uint8_t flagI = 0;
    uint8_t recordBytes[7] = {};
    uint8_t leagueCountry = 0;
    uint8_t recordByteJ = 0;
    CStadiumWorks* stadiumWorks = nullptr;
    CHumanClub* humanClub = nullptr;
    float cashCopy = 100000000.0f;
    double cash = 100000000.0;
    uint32_t valueK = 1500; // ticket price
    uint32_t objectiveBonus = 0; // the league objective's bonus, pesetas
    uint32_t winBonus = 0;       // the bonus for winning the next match, pesetas
    CCorrespondence** correspondence = nullptr;
    CLista<uint32_t> listN; // joined without the club's consent this season
    uint32_t defensiveMarkingLine = 113;
    uint32_t midfieldMarkingLine = 283;
    uint32_t valueQ = 0; // matches played this season
    uint32_t matchMinutes = 0;
    CPlayer* setPieceTakers[kSetPieceKinds][kSetPieceTakers] = {};
    uint16_t rivalId = 0;
    uint16_t partnerTeamId = 0;
    uint8_t partnerFlag = 0;
    uint8_t lineupOrder[11] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    uint8_t markingPairs[11] = {};
    uint8_t passingStyle = 0; // 1 passing game, 0 long ball
    CPxlSurface* miniBadge = nullptr;
    CPxlSurface* nanoBadge = nullptr;
    CPxlSurface* tinyBadge = nullptr;

    CTeam();
    explicit CTeam(uint32_t teamId);
    ~CTeam();
    CTeam(const CTeam&) = delete;
    CTeam& operator=(const CTeam&) = delete;

    // Reads one team archive record into this team (whose id is set).
    bool Read(CMvReadBinaryFile& file);
    void ReleaseAll();
    // Badge pictures, loaded on first use and kept until freed; a team
    // without its own picture shows team 0's.
    CPxlSurface* GetMiniBadge();
    CPxlSurface* GetNanoBadge();
    CPxlSurface* GetTinyBadge();
    void FreeBadges();

    bool IsHumanManaged() const { return humanClub != nullptr; }
    uint32_t GetManagerIndex() const;
    const char* GetManagerName() const;

    // League id, in-a-league flag and club level from the competitions that
    // hold the team; run at the career set-up and every season start.
    void AssignLeague();
    uint32_t GetQuality() const;
    // The club's part of a human-managed club player's form.
    uint32_t GetFormBonus(const CPlayer& player) const;
    float GetTierBudget() const;
    void RankSetPieceTakers(bool keep);

    CPlayer* GetPlayer(int index) const;
    CPlayer* GetYouthPlayer(int index) const;
    CPlayer* FindPlayerById(uint32_t playerId) const;
    bool SquadHasPlayer(const CPlayer* player) const;
    bool YouthTeamHasPlayer(const CPlayer* player) const;
    CPlayer* FindPlayerBySlot(uint8_t slot) const;
    CPlayer* FindPlayerBySecondSlot(uint8_t slot) const;
    uint32_t CountPlayersOfGroup(uint8_t group) const;
    CPlayer* GetPlayerOfGroup(uint8_t group, uint32_t n) const;
    // Squad players with a call-up record (manager/club/CallUpCalendar.cpp).
    uint32_t CountPlayersWithCallUp() const;

    uint32_t StartersStrength() const;
    bool HasUnavailableStarter() const;
    bool HasAvailableSubstitute() const;
    bool HasInjuredStarter() const;
    bool HasBannedStarter() const;
    // A starter whose national-team call-up falls within the coming week.
    bool HasStarterOnCallUp() const;
    // A human club's notices about starters who cannot play and a tactic unfit
    // for the opponent's level (manager/club/LineUpNotices.cpp).
    void CheckLineUp(uint32_t opponentLevel);
    // The club doctor's treatments (manager/club/HumanClub.cpp): his effect 1-5
    // (0 without a doctor), the squad's injuries under treatment, and a squad
    // player's injury put under treatment at the doctor's level.
    uint32_t GetDoctorEffect() const;
    // The youth team: its players in training, and how many the youth team
    // manager can train at once (0 without one).
    uint32_t CountYouthInTraining() const;
    uint32_t GetYouthManagerEffect() const;
    // The human club's employee of the job kind; null for a computer club, a
    // vacant post or a kind out of range.
    CEmployee* GetEmployee(uint32_t job) const;
    // Staff posts (manager/club/StaffPosts.cpp): puts the member (owned from
    // here, or null to empty the post) into a human club's post; sacks the
    // holder, paying him the rest of the season's wage as a staff salary.
    void SetEmployee(uint32_t job, CEmployee* employee);
    void SackEmployee(uint32_t job);
    // Signs the staff market's candidate `index` of the job, sacking the
    // holder; false when there is no such candidate.
    bool SignStaffCandidate(uint32_t job, uint32_t index);
    uint32_t CountTreatedInjuries() const;
    void ApplyDoctorToInjury(uint32_t playerId);

    // True when the team is in no league, else the league's verdict.
    bool IsLeagueObjectiveMet() const;
    // 0 when the team is in no league, else its place in the league.
    int QueryLeagueStanding() const;
    // The team's position band in its league competition; 0 without one.
    int GetLeaguePositionBand() const;
    // What this club takes for one of its players (manager/club/PlayerValuation.cpp).
    float ValuePlayer(const CPlayer& player) const;
    // Factor of what a part-exchange player valued at valuation by his club of
    // the given level means to this, the receiving, club.
    float ValuePlayerAsExchange(const CPlayer& player, float valuation, uint32_t level) const;

    const char* GetStadiumName() const;
    uint32_t GetStadiumCapacity() const;

    CTactic* GetTactic(uint32_t index) const;
    void ResizeTactics(int n);
    // Tactic slots a club may use: 4 for a human-managed club, 2 otherwise.
    uint32_t GetTacticSlotLimit() const { return IsHumanManaged() ? 4 : 2; }
    bool LoadPresetTactic(uint32_t preset, uint32_t slot);
    // 0 substitute, 1 defence, 2 midfield, 3 attack.
    uint32_t GetPlayerZone(const CPlayer* player) const;
    void SelectMostAttackingTactic();
    void SelectMostDefensiveTactic();

    // Best players by position for the competitions' best-player tables: the
    // higher season score, then the larger sum of the four main attributes,
    // then the first met. Player ids, 0 when none qualifies.
    uint32_t PickBestDefenderA() const;
    uint32_t PickBestDefenderB() const;
    uint32_t PickBestMidfielderKey() const;
    uint32_t PickBestMidfielderB() const;
    uint32_t PickBestMidfielderA() const;
    uint32_t PickBestForwardKey() const;
    uint32_t PickBestForward() const;
    // The group's player of that rank (0: the best) in the same order; 0 when
    // the group has fewer players.
    uint32_t PickNthBest(uint8_t group, int nth) const;

    // Money and the human club's records (manager/club). Every booking changes
    // the cash and, for a human club, this week's ledger line together.
    float GetBudget() const { return cashCopy; }
    void AddCash(double amount);
    void SetCash(double amount);
    CFinanceWeek* GetFinanceWeek(uint32_t week) const;
    double GetWeekBalance(uint32_t week) const;
    void BookLoanRepayment(uint32_t slot, float amount);
    void BookLoanInterest(uint32_t slot, float amount);
    void BookTransferFeePaid(float amount);
    void BookCompensation(float amount);
    void BookTransferFeeReceived(float amount);
    void BookPlayerSalary(float amount);
    void BookSalaryRefund(float amount);
    void BookPlayerBonus(float amount);
    void BookIncentive(float amount);
    void BookInsurancePremium(float amount);
    void BookMedicalExpenses(float amount);
    void BookGroup2Payout(float amount);
    void BookGroup3Payout(float amount);
    void BookInsurancePayout(float amount);
    void BookStaffSalary(float amount);
    void BookFine(float amount);
    void BookCateringExpenses(float amount);
    void BookNationalization(float amount);
    void BookCateringIncome(float amount);
    void BookMerchandiseCosts(float amount);
    void BookMerchandisingIncome(float amount);
    void BookTickets(uint32_t competition, float amount);
    void BookSponsorship(uint32_t competition, float amount);
    void BookTelevision(uint32_t competition, float amount);
    void SetTransferBudget(float amount);
    void SetLoan(uint32_t slot, float amount);
    void SetLoanTerm(uint32_t slot, uint32_t weeks);
    // A bank loan asked for on BOARD: the money, its term, the board's and
    // the rating's view of it.
    void TakeLoan(uint32_t slot, float amount, uint32_t weeks);
    void RepayLoan(uint32_t slot);
    float GetCurrentLoan(uint32_t slot) const;
    uint32_t GetLoanTermLeft(uint32_t slot) const;
    void StartLedgerWeek();
    void BookWeeklyFinances();
    void StartSeasonFinances();
    void PostMessage(const CManagerMessage& message);
    CHumanManager* GetHumanManager() const;
    void SetManagerIndex(uint32_t index);
    void SetHumanManaged(uint32_t manager); // 65535: computer-managed again
    void ManagerRecordA(int32_t delta); // directors' confidence
    void ManagerRecordB(int32_t delta); // supporters' confidence
    // The stadium record's capacity field (manager/club/StadiumWorks.cpp).
    void SetStadiumCapacity(uint32_t places);
    // Frees the works and unlinks them from a stadium still in the table.
    void FreeStadiumWorks();
    // Creates the works of a newly human-managed club when missing and runs their first week.
    void AttachStadiumWorks();
    // Saturday: running works, pitch upkeep, groundsman and the works' weekly step.
    void BookStadiumWorksWeek();
    // The human club's TV offers and deal (manager/club/TvDeal.cpp); none,
    // -1 or 0 for a computer team.
    void AddTvOffer(CTvDeal* offer); // an offer equal to a listed one is deleted
    CTvDeal* GetTvOffers() const;
    CTvDeal* GetTvDeal() const;
    int32_t GetTvOfferChoice() const;
    void SetTvOfferChoice(int32_t index);
    float GetLastTvPayment() const;
    float GetSeasonTvIncome() const;
    void ProcessTvDeal(); // takes the chosen offer
    void ClearTvOffers();

    // Match-day index of the team's league today (manager/club/CareerCycle.cpp).
    int32_t GetLeagueMatchDay() const;
    // The club's steps through a career (manager/club/TeamSteps.cpp, MatchSteps.cpp).
    void StartCareer();
    void StartSeason();
    void ProcessSunday();
    void ProcessWeek();
    void ManageMarketListings();
    void PrepareMatch();
    void AfterMatch();
    // True when the league objective fails at the match day; posts the position notices.
    bool CheckObjective(int matchDay);
    void MarkFine(uint16_t bits); // 0 clears the fine kinds
    void SetCompetitionMatch(uint32_t competition, uint32_t home, uint32_t away);
    void SetIncentiveMatch(uint32_t home, uint32_t away);
    void SetLastTvPayment(float amount);
    void SetSeasonTvIncome(float amount);

    // Line-up selection and a computer club's market steps (manager/club/LineUp.cpp,
    // MarketMoves.cpp). Positions are 1-based; limit and count are the non-EU
    // playing limit and the foreigners fielded so far.
    void PrepareLineUp();
    CPlayer* FindPlayerForPosition(uint32_t position, int32_t limit, int32_t count) const;
    CPlayer* FindPlayerForPositionAny(uint32_t position) const;
    CPlayer* FindBestForPosition(uint32_t position) const;
    uint32_t FirstPositionsHeld() const; // bit c: a squad player's first position is code c
    CPlayer* PickReserve(uint8_t group) const;
    CPlayer* BestSubstitute(uint32_t positionCode) const;
    uint32_t CountForeignStarters() const;
    void PlayFriendly();
    bool CanBuyFrom(const CTeam* other) const;
    void ReviewOwnOffers();
    void MarketMoves();

    // Squad changes and contract ends (manager/club/SquadChanges.cpp).
    void AddPlayer(CPlayer* player);
    CPlayer* RemovePlayer(uint32_t playerId);
    void AddYouthPlayer(CPlayer* player);
    CPlayer* RemoveYouthPlayer(uint32_t playerId);
    void PromoteYouthPlayer(uint32_t playerId);
    void ReleasePlayer(uint32_t playerId);
    void CompleteLoanReturn(uint32_t playerId);
    // Players under this club's contract, then those it has out on loan.
    void CollectPlayers(CLista<CPlayer*>& list) const;
    // How many players CollectPlayers gives.
    uint32_t CountContractedPlayers() const;
    CTeam* GetRival() const;
    uint32_t CountLoanedInPlayers() const;
    // Squad players the competition counts as foreigners.
    uint32_t CountForeignPlayers(const CCompetition& competition) const;
    void AssignShirtNumber(CPlayer* player) const;
    void SquadReaction(const CPlayer* player, bool joining);
    float GetLoanFee(const CPlayer& player) const;
    void ApplyRenewal(CPlayer* player);
    // True when the player's contract is with this club or its partner in use.
    bool HoldsContractOf(const CPlayer& player) const;

    // Correspondence threads about players the club is trying to sign, and
    // the inbox operations they use (manager/club/Correspondence.cpp).
    CCorrespondence* FindThread(uint32_t playerId) const;
    uint32_t GetThreadPlayer(uint32_t slot) const; // 0 for a free slot
    uint32_t CountThreads() const;
    void OpenThread(uint32_t playerId, uint8_t flag);
    void CloseThread(uint32_t playerId);
    void CloseThreadSlot(uint32_t slot); // the slot must hold a thread
    void AddToThread(uint32_t playerId, const CManagerMessage& message, bool copyToInbox);
    void FreeCorrespondence();
    void ClearSearchEntries(uint32_t playerId);
    void AddInboxMessage(const CManagerMessage& message);
    void PurgeInboxKind(uint32_t playerId);                     // messages about the player
    void PurgeInboxKindFor(uint32_t playerId, uint32_t teamId); // ... that concern the team

    // Offers and approaches (manager/club/Offers.cpp).
    // Squad players under this club's or its partner's contract without a
    // pending move elsewhere.
    uint32_t CountOwnPlayers() const;
    void MakeOffer(CPlayer& player, const CContractTerms* terms, const CClubOffer* fee, uint8_t threadFlag);
    void WithdrawOffers(CPlayer& player, bool notify);
    // The weekly and season-start negotiation step (manager/club/Negotiation.cpp).
    void ProcessNegotiations(bool seasonStart);
    // Completes the player's pending move into this club.
    void SignPlayer(CPlayer& player);
    void LoanOutPlayer(uint32_t playerId, uint32_t borrowerId);
    void DecideLoanRequest(CPlayer& player);
    void AnswerLoanRequest(CPlayer& player, bool seasonStart);

    // Empties the team and gives it a new id, as a freshly built team.
    void Reset(uint32_t teamId);

private:
    void FreeOwned();
};

// A competition's last match day on or before the day it was computed for;
// an all-zero date has never been computed.
struct CMatchDayCacheEntry {
    uint32_t competitionId;
    int32_t matchDay;
    CGameDate date;
};

// The single id-sorted table of every team of a career.
class CTeamTable {
public:
    CTeam* records = nullptr;
    uint32_t count = 0;
    uint32_t dayContinue = 0;
    uint32_t saturdayCursor = 65535;
    CLista<uint32_t> further;

    CTeamTable() = default;
    // A table that is not the career's own (a saved game read aside): freeing
    // it frees its teams alone, not the market lists, the transfer log or the
    // working folder.
    struct Detached {};
    explicit CTeamTable(Detached) : m_detached(true) {}
    ~CTeamTable();
    CTeamTable(const CTeamTable&) = delete;
    CTeamTable& operator=(const CTeamTable&) = delete;

    // Fails when the archive cannot be opened or any record was skipped; the
    // good records stay in the table all the same.
    CLoadResult Load();
    void Free();
    // Inline: the day's steps look clubs up hundreds of thousands of times a season.
    CTeam* FindById(uint32_t teamId) const
    {
        return index.Find(records, static_cast<int>(count), teamId, [](const CTeam& t) { return t.id; });
    }
    bool Exists(uint32_t teamId) const { return FindById(teamId) != nullptr; }
    const char* GetTeamName(uint32_t teamId) const;

    // False when either id is 0 or absent; else true when one names the other
    // as its rival.
    bool AreRivals(uint32_t teamA, uint32_t teamB) const;
    // The country table keeps each country's clubs; a country without a list
    // there gets one from the clubs of this table, in id order.
    int32_t CountCountryClubs(uint8_t country) const;
    uint32_t GetCountryClub(uint8_t country, uint32_t n) const;

    // The career cycle's world operations and queries (manager/club/CareerCycle.cpp).
    CLista<CMatchDayCacheEntry> matchDays; // sorted by competition id
    void StartCareer();
    void StartSeason();
    void ProcessSunday();
    void ProcessDay();
    void ApplyTraining();
    void RunOffSeasonTurns();
    void ProcessWeek();
    uint32_t CountHumanTeams() const;
    uint32_t GetHumanTeamId(uint32_t n) const; // 0 when there is no n-th
    void PostToHumanClubs(const CManagerMessage& message) const;
    int32_t FindFirstNationalTeam() const; // -1 when absent
    CTeam* GetClubByIndex(uint32_t index) const;
    CMatchDayCacheEntry* FindMatchDayEntry(uint32_t competition);
    int32_t GetLeagueMatchDay(uint32_t competition);
    void ResizeMatchDayCache(int32_t count);

    // The lookup index of records and count, for a table filled otherwise than by Load().
    void RebuildIndex();
    // Exchanges the teams and the table's fields with another table; each
    // keeps whether it is detached.
    void Swap(CTeamTable& other);

private:
    CIdIndex index; // built by Load()
    bool m_detached = false;
};

extern CTeamTable gTeamTable;

char* FormatTeamFileId(uint32_t id, char* buffer);
const char* TeamNameOfPrefix(bool capital, bool needed);

// What the world generator puts into a full record of the latest version.
struct CTeamRecordData {
    const char* name;
    const char* shortName;
    uint16_t stadiumId;
    uint8_t country;
    uint16_t valueB;
    uint32_t valueA;
    uint32_t money1; // millions
    uint32_t money2; // millions
    uint16_t rivalId;
    uint8_t recordByteJ;
    const CTactic* tactic; // positions written in the record's own form
    uint8_t recordBytes[7];
    uint32_t coachId; // 0 = none
    const uint32_t* squadIds;
    uint8_t squadCount;
};
constexpr uint16_t kTeamRecordVersion = 700;
bool WriteTeamRecord(CMvWriteBinaryFile& file, const CTeamRecordData& data);
