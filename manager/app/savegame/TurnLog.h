#pragma once
#include <cstdint>
#include <string>
#include <vector>


struct CAnswerOutcome;
class CManagerMessage;
class CMatchRecord;
struct CVirtualCompetitionPlan;
class CGameDate;
class CPlayer;
class CSaveReader;
class CSaveWriter;
class CTeam;
struct CClubOffer;
struct CContractTerms;
struct CSavedDatabase;

// What the managers did in today's turns, so that a game saved in a turn
// keeps that turn's work: the save is the day's start and this list, and a
// load plays the day to the turn and the list again in its order. The
// managed club's own state is kept whole (OwnClubState.h) after each screen,
// before each call and at the save, where it changed: no screen has to report
// what it changes there. What touches other clubs or the shared markets is
// kept as the call that did it, each with the generator's state it met, so
// that draws made by screens only looked at cannot move a later call's draws.
enum ETurnActionKind : uint8_t {
    // 1, 7 and 12-19: own state as files of version 3 keep it, read and
    // played still: the team's settings, its inboxes, a treatment and the
    // business's parts.
    kTurnTeam = 1,
    kTurnOffer = 2,    // terms or a fee offered for a player (a bid or a contract)
    kTurnListing = 3,  // a player put on or taken off the transfer or the loan market
    kTurnWithdraw = 4, // the club's offers for a player taken back
    kTurnRelease = 5,  // a player of the club sacked
    kTurnLoan = 6,     // a loan of another club's player asked for
    kTurnInbox = 7,
    // A staff message answered: what the answer does to the game, done
    // again. Several draw (a staff member's name and wage, an exchange taken
    // at random, a scout's search) or touch other clubs (offers).
    kTurnAnswer = 8,
    kTurnSignStaff = 9, // a candidate of the staff market, which every club shares, signed
    kTurnSackStaff = 10, // a staff member sacked, with his season's wage
    kTurnPromote = 11,  // a youth player promoted to the squad
    kTurnTreat = 12,
    // 13-20: the club's business (TurnBusiness.h); 20, a bank loan, is a call.
    kTurnClubState = 21, // the managed club's own state, the parts that changed
    kTurnOfferAnswer = 22, // another club's fee offer for a player answered on his card
    kTurnViewMark = 23,    // a match of two computer clubs marked for viewing, or the mark cleared
    kTurnCallUps = 24,     // the call-up calendar read as the call-ups are switched on
    kTurnLogSort = 25,     // the transfer log's sort key and direction
    kTurnVirtualPlan = 26, // a virtual competition set up, made before the next day
};

struct CTurnAction {
    uint32_t turn = 0; // 1 for the day's first turn
    uint8_t kind = 0;
    uint32_t randState = 0;
    std::vector<uint8_t> args;
};

struct CTurnLog {
    uint32_t turns = 0;     // turns begun today; the last one is where the save was made
    uint32_t randAtSave = 0;
    std::vector<CTurnAction> actions;
};

// The section of a saved game that holds the list ("TURN"). Reading checks
// every action's arguments against the tables read before it (a player or a
// club that is not there, a slot or an exercise out of range) and throws
// CSaveError naming the section and the byte.
void WriteTurnLog(CSaveWriter& out, const CTurnLog& log);
CTurnLog ReadTurnLog(CSaveReader& in, const CSavedDatabase& tables);

// The running career's list: cleared at each day's start, a turn counted as
// it begins, and the screens' calls recorded while a turn runs.
namespace turnlog {

// At a day's start (a loaded game's calls wait for their own day's turns).
void BeginDay();
// Counts a turn of the team's as it begins.
void BeginTurn(const CTeam* team);
// After each screen of a turn (and before a save): keeps what of the
// team's own state that screen changed.
void ScreenClosed();
// Plays the calls a loaded game kept for the turn just begun. True when the
// player had ended that turn before he saved: it ends again at once.
bool PlayKeptCalls();
// The list so far, with the generator's present state as the save's.
CTurnLog Current();
// A loaded game's list, played by the next day's turns (an empty list: none).
void SetPending(CTurnLog log);
// What a save made now keeps, for its message; empty when it is a day's
// start.
std::string SavedTurnNote();

// The calls that touch other clubs: each records and does.
void MakeOffer(CTeam& team, CPlayer& player, const CContractTerms* terms, const CClubOffer* fee, uint8_t threadFlag,
               bool dropPlayerOfferFirst = false);
void SetListing(CPlayer& player, bool loan, bool on);
void WithdrawOffers(CTeam& team, CPlayer& player);
void ReleasePlayer(CTeam& team, uint32_t playerId);
void AskForLoan(CTeam& team, CPlayer& player, uint8_t weeks, bool linkedClub);
// The calls of the club's own that move players, staff and money, or draw.
CAnswerOutcome AnswerMessage(CTeam* team, uint32_t category, const CManagerMessage& message, uint32_t answerId,
                             uint32_t answerParam, uint32_t loanWeeks);
void SignStaff(CTeam& team, uint32_t job, uint32_t candidate);
void SackStaff(CTeam& team, uint32_t job);
// `rated`: YOUTH TEAM's promotion counts in the club's rating.
void PromoteYouth(CTeam& team, uint32_t playerId, bool rated);
// The card's answer to another club's fee offer for one of the team's
// players (AnswerClubOffer, which tells the bidder); false when there is no
// such offer.
bool AnswerClubOffer(CTeam& team, CPlayer& player, uint32_t bidderId, bool accept);

// VIEW MATCHES' mark on a match of the competition's on the day (or its
// clearing): the mark decides how the match is played.
void MarkForViewing(CMatchRecord& match, uint32_t competition, const CGameDate& day, bool on);
// INTERNATIONAL CALL-UPS switched on in a turn of a career begun without
// them: the calendar, read at a career's start otherwise, is read now.
void ReadCallUpCalendar();
// LATEST TRANSFERS' sort: the order the log keeps its later entries in.
void SortTransferLog(uint32_t key, bool descending);

// The virtual competition set up on its screen (PlanVirtualCompetition).
void PlanVirtualCompetition(const CVirtualCompetitionPlan& plan);

// True from a load until the last turn the loaded game kept begins: what the
// day showed before the save (a match watched) is played again unseen.
bool ReplayingKeptTurns();

// Keeps a call of another file's kind (TurnBusiness.h) made in a turn.
void RecordCall(uint8_t kind, std::vector<uint8_t> args);

// A float of a call's arguments (a fee, a wage, an amount) read and checked
// finite; a NaN or an infinity is refused naming the byte.
float FiniteF32(CSaveReader& in, const char* what);

// Test hook: the calls recorded today, whether or not a turn runs.
const CTurnLog& Today();

} // namespace turnlog
