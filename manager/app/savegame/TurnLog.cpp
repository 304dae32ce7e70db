/*
 * Records what is done in the managers' turns of a day, stores it as the TURN section and plays it
 * again after a load. An action of turnlog records its call, preceded by the club's state if that
 * changed, and then does it; the entry carries the generator's state, so a replay draws the same
 * numbers. One Play function serves both the check of a file (act false) and the replay (act
 * true), and mostly replays through those same actions, which fills the new day's list again.
 * BeginDay and then BeginTurn must run before anything is kept, and PlayKeptCalls plays the
 * entries of the turn just begun. All of it shares gRecorder.
 */
#include "manager/app/savegame/TurnLog.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "manager/app/savegame/CareerSave.h"
#include "manager/app/savegame/ClubSaveParts.h"
#include "manager/app/savegame/DatabaseSave.h"
#include "manager/app/savegame/OwnClubState.h"
#include "manager/app/savegame/SaveStream.h"
#include "manager/app/savegame/TacticFields.h"
#include "manager/app/savegame/TurnBusiness.h"
#include "manager/club/HumanClub.h"
#include "manager/club/CallUpCalendar.h"
#include "manager/club/MessageAnswers.h"
#include "manager/club/TransferLog.h"
#include "manager/club/TrainingPlan.h"
#include "manager/competitions/engine/CareerScreens.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/GameDate.h"
#include "manager/database/Team.h"
#include "platform/Random.h"

namespace {

constexpr uint32_t kMaxActions = 100000;
constexpr uint32_t kMaxTurns = 256;
constexpr uint32_t kMaxSquad = 255;
constexpr uint32_t kMaxTactics = 64;
constexpr uint32_t kMaxMessages = 100000;
constexpr uint32_t kMaxCandidates = 255;
// What a promotion on YOUTH TEAM adds to the club's rating.
constexpr int kPromotionRating = 9;
// Stands for an empty set-piece place in the saved settings; ApplySettings turns it into a null
// pointer.
constexpr uint32_t kNoPlayer = 0xFFFFFFFFu;
// Bits of an offer's flag byte: 3 means terms and a fee follow, 5 means terms follow and the
// earlier offer is dropped first. A byte with a bit outside 7, such as 8, is refused.
constexpr uint8_t kHasTerms = 1, kHasFee = 2, kDropPlayerOffer = 4, kKnownOfferFlags = 7;

// A save takes its list from today, and a load fills pending. A turns of 0 in either means that it
// holds nothing.
struct Recorder {
    CTurnLog today;
    CTurnLog pending;     // a loaded game's calls, not yet played
    CGameDate pendingDay; // the day they belong to
    // Kept as an id and looked up at each use; 0 means no team, and then no state is kept.
    uint32_t turnTeam = 0;      // the team of the turn running
    ownclub::CClubState kept;   // its own state as last kept
};
Recorder gRecorder;

// Where the tables to check ids against are: the fresh ones of a file being
// read (every player named must be there), or the running career's when a
// call is played (the day may have taken a player away since: a call on him
// does nothing, settings pass him over).
struct Tables {
    const CPlayerTable& players;
    const CTeamTable& teams;
    bool strict;
    const CSavedDatabase* fresh; // the file's tables; null for the career's
    ownclub::CListRead* read = nullptr; // what a file's list has kept so far
};

// ---- arguments ----

void PutTerms(CSaveWriter& out, const CContractTerms& t)
{
    // GetTerms reads in this same order: the club, seven floats, five bytes. A change to one side
    // must be made to the other.
    out.U16(t.teamId);
    for (float v : {t.clubFee, t.yearlyWage, t.goalBonus, t.cupBonus, t.leagueBonus, t.europeanBonus, t.objectiveBonus})
        out.F32(v);
    for (uint8_t v : {t.years, t.matchesToRenewal, t.clauseFlags, t.status, t.round})
        out.U8(v);
}

CContractTerms GetTerms(CSaveReader& in)
{
    CContractTerms t{};
    t.teamId = in.U16();
    // Fees and wages go through FiniteF32, so a NaN or an infinity in a file never reaches a
    // contract.
    for (float* v : {&t.clubFee, &t.yearlyWage, &t.goalBonus, &t.cupBonus, &t.leagueBonus, &t.europeanBonus,
                     &t.objectiveBonus})
        *v = turnlog::FiniteF32(in, "a fee, wage or bonus");
    for (uint8_t* v : {&t.years, &t.matchesToRenewal, &t.clauseFlags, &t.status, &t.round})
        *v = in.U8();
    return t;
}

void PutFee(CSaveWriter& out, const CClubOffer& o)
{
    // Must stay in step with GetFee, field by field.
    out.U32(o.teamId);
    out.F32(o.fee);
    out.U32(o.exchangeA);
    out.U32(o.exchangeB);
    out.U8(o.status);
    out.U8(o.round);
}

CClubOffer GetFee(CSaveReader& in)
{
    CClubOffer o{};
    o.teamId = in.U32();
    o.fee = turnlog::FiniteF32(in, "a fee");
    o.exchangeA = in.U32();
    o.exchangeB = in.U32();
    o.status = in.U8();
    o.round = in.U8();
    return o;
}

CTeam* TeamArg(CSaveReader& in, const Tables& t)
{
    const uint32_t id = in.U32();
    CTeam* team = t.teams.FindById(id);
    // Unlike a missing player, a missing club is refused during a replay too; PlayKeptCalls then
    // drops that call and goes on with the next.
    if (!team)
        in.Fail("a call on the club " + std::to_string(id) + ", which does not exist");
    return team;
}

// The club whose own state a call sets (its record, settings, inboxes, staff,
// youth, business): a managed one, whose turn the day ran. A bid or a loan
// request may come from any club.
CTeam* OwnTeamArg(CSaveReader& in, const Tables& t)
{
    CTeam* team = TeamArg(in, t);
    // Tested only while a file is read; a replay takes the club as it is.
    if (t.strict && !team->IsHumanManaged())
        in.Fail("a call on the club " + std::to_string(team->id) + ", which no manager runs");
    return team;
}

uint32_t PlayerIdArg(CSaveReader& in, const Tables& t, bool noneAllowed = false)
{
    const uint32_t id = in.U32();
    // In a replay the id comes back unchecked, so the caller must look the player up and cope with
    // not finding him. noneAllowed lets kNoPlayer through, which only the set-piece takers use.
    if (t.strict && !(noneAllowed && id == kNoPlayer) && !t.players.FindById(id))
        in.Fail("a call on the player " + std::to_string(id) + ", who does not exist");
    return id;
}

// ---- a team's own settings ----

// The reading direction over the tactic's fields (TacticFields).
struct TacticIn {
    // The overloads are chosen by each field's type, so a new field type in TacticFields needs one
    // here as well.
    CSaveReader& r;
    void operator()(uint8_t& v) { v = r.U8(); }
    // The 16 bits are taken over as they stand: 0xFFFF becomes -1.
    void operator()(int16_t& v) { v = static_cast<int16_t>(r.U16()); }
    template <class T, size_t N>
    void operator()(T (&a)[N])
    {
        // An array of arrays comes back to this overload for each row until single values are
        // left.
        for (T& v : a)
            (*this)(v);
    }
    template <size_t N>
    void Chars(char (&a)[N])
    {
        r.Bytes(a, N);
        // The name fills its array whole, so without a zero inside it a later string read would
        // run past the end.
        if (!std::memchr(a, 0, N))
            r.Fail("a tactic's name without its end");
    }
};

struct SquadEntry {
    uint32_t id;
    uint8_t slot, second, number;
};

// The settings read back, before they are set.
struct TeamSettings {
    // Filled completely before ApplySettings runs, so a read that fails part-way leaves the team
    // untouched.
    CTeam* team = nullptr;
    uint32_t currentTactic = 0;
    std::vector<CTactic> tactics;
    uint32_t defensiveLine = 0, midfieldLine = 0;
    uint32_t takers[kSetPieceKinds][kSetPieceTakers] = {};
    uint8_t lineupOrder[11] = {};
    uint8_t markingPairs[11] = {};
    uint8_t passingStyle = 0;
    uint32_t winBonus = 0;
    std::vector<SquadEntry> squad;
    uint8_t lineUpVisited = 0;
    bool hasPlan = false;
    std::vector<CTrainingEntry> sessions[kTrainingGroups][kTrainingSlots];
};

TeamSettings ReadSettings(CSaveReader& in, const Tables& t)
{
    TeamSettings s;
    s.team = OwnTeamArg(in, t);
    // The slot can be judged only once the number of tactics is known, so its offset is kept for
    // the error to point at the slot and not at the count.
    const size_t tacticAt = in.Offset();
    s.currentTactic = in.Ranged(0, kMaxTactics - 1, "a tactic slot");
    s.tactics.resize(in.Count(sizeof(CTactic) / 2, kMaxTactics));
    // With two tactics, slot 1 passes and slot 2 fails. An empty list always fails, as even slot 0
    // is not below 0.
    if (s.currentTactic >= s.tactics.size())
        in.FailAt(tacticAt, "a tactic slot of " + std::to_string(s.currentTactic) + " where the team has " +
                                std::to_string(s.tactics.size()));
    TacticIn io{in};
    for (CTactic& tactic : s.tactics)
        TacticFields(io, tactic);
    s.defensiveLine = in.U32();
    s.midfieldLine = in.U32();
    for (auto& row : s.takers)
        for (uint32_t& id : row)
            id = PlayerIdArg(in, t, true);
    in.Bytes(s.lineupOrder, sizeof s.lineupOrder);
    in.Bytes(s.markingPairs, sizeof s.markingPairs);
    s.passingStyle = in.U8();
    s.winBonus = in.U32();
    // Seven bytes an entry: four of id, then slot, second slot and shirt number.
    s.squad.resize(in.Count(7, kMaxSquad));
    for (SquadEntry& e : s.squad) {
        e.id = PlayerIdArg(in, t);
        const size_t slotAt = in.Offset();
        e.slot = in.U8();
        // The slot is judged against the size of the squad in the file, so the count has to be
        // read before the entries.
        if (t.strict && !ownclub::LineUpSlotFits(e.slot, s.squad.size(), *s.team))
            in.FailAt(slotAt, "a line-up slot of " + std::to_string(e.slot) + " in a squad of " +
                                  std::to_string(s.squad.size()));
        e.second = in.U8();
        e.number = in.U8();
    }
    s.lineUpVisited = in.U8();
    if (s.lineUpVisited > 1)
        in.Fail("a line-up visit of " + std::to_string(s.lineUpVisited));
    s.hasPlan = in.Bool();
    // Without a plan nothing more follows, and ApplySettings leaves the team's sessions alone.
    if (s.hasPlan) {
        for (auto& group : s.sessions) {
            for (std::vector<CTrainingEntry>& slot : group) {
                slot.resize(in.Count(5, kMaxSquad));
                for (CTrainingEntry& e : slot) {
                    e.playerId = PlayerIdArg(in, t);
                    e.exercise = in.U8();
                    // Stored exercises run from 1 to kTrainingRest - 1; zero and rest itself are
                    // refused.
                    if (e.exercise == 0 || e.exercise >= kTrainingRest)
                        in.Fail("an exercise of " + std::to_string(e.exercise));
                }
            }
        }
    }
    return s;
}

// Sets what was read on the team. A player who is no longer the team's (the
// day took him) is passed over.
void ApplySettings(const TeamSettings& s)
{
    CTeam& team = *s.team;
    team.currentTactic = s.currentTactic;
    // The list is sized first, since CopyFrom writes into items that must already exist.
    team.tactics.SetSize(static_cast<int>(s.tactics.size()));
    for (size_t i = 0; i < s.tactics.size(); ++i)
        team.tactics.items[i].CopyFrom(s.tactics[i]);
    team.defensiveMarkingLine = s.defensiveLine;
    team.midfieldMarkingLine = s.midfieldLine;
    for (int k = 0; k < kSetPieceKinds; ++k)
        for (int n = 0; n < kSetPieceTakers; ++n)
            team.setPieceTakers[k][n] = s.takers[k][n] == kNoPlayer ? nullptr : team.FindPlayerById(s.takers[k][n]);
    std::memcpy(team.lineupOrder, s.lineupOrder, sizeof s.lineupOrder);
    std::memcpy(team.markingPairs, s.markingPairs, sizeof s.markingPairs);
    team.passingStyle = s.passingStyle;
    team.winBonus = s.winBonus;
    for (const SquadEntry& e : s.squad) {
        if (CPlayer* p = team.FindPlayerById(e.id)) {
            p->lineupSlot = e.slot;
            p->secondSlot = e.second;
            p->shirtNumber = e.number;
        }
    }
    // Everything above belongs to the team itself; the line-up visit and the training plan need a
    // human club and are passed over without one.
    CHumanClub* club = team.humanClub;
    if (!club)
        return;
    club->lineUpVisited = s.lineUpVisited;
    // The sessions go into a plan the club already has; none is created here.
    if (!s.hasPlan || !club->trainingPlan)
        return;
    for (uint32_t g = 0; g < kTrainingGroups; ++g) {
        for (uint32_t k = 0; k < kTrainingSlots; ++k) {
            CLista<CTrainingEntry>& slot = club->trainingPlan->sessions[g][k];
            // The saved sessions replace the old ones; without emptying the slot first, its
            // entries would be there twice.
            slot.RemoveAll();
            for (const CTrainingEntry& e : s.sessions[g][k])
                slot.Add(e);
        }
    }
}

// ---- a team's inboxes ----

struct InboxState {
    CTeam* team = nullptr;
    std::vector<CManagerMessage> inboxes[kSenderCategories];
};

InboxState ReadInboxes(CSaveReader& in, const Tables& t)
{
    InboxState s;
    s.team = OwnTeamArg(in, t);
    // Reads on from where OwnTeamArg stopped, so the club's id must be taken first.
    clubsave::CFieldsIn io(in);
    for (std::vector<CManagerMessage>& inbox : s.inboxes) {
        inbox.resize(in.Count(26, kMaxMessages));
        for (CManagerMessage& m : inbox)
            clubsave::MessageFields(io, m);
    }
    return s;
}

void ApplyInboxes(const InboxState& s)
{
    CHumanClub* club = s.team->humanClub;
    if (!club)
        return;
    for (uint32_t c = 0; c < kSenderCategories; ++c) {
        CLista<CManagerMessage>& messages = club->inboxes[c].messages;
        // The saved inbox is the whole list, not an addition, hence the emptying.
        messages.RemoveAll();
        for (const CManagerMessage& m : s.inboxes[c])
            messages.Add(m);
    }
}

uint32_t JobArg(CSaveReader& in) { return in.Ranged(0, kJobKinds - 1, "a staff job"); }

// The match of the competition's on the day between the two clubs; null
// when the day has none (the competition may be gone since).
CMatchRecord* MatchOf(uint32_t competition, const CGameDate& day, uint16_t home, uint16_t away)
{
    CCompetition* c = gRegistry ? gRegistry->Find(competition) : nullptr;
    CMatchRecord* match = nullptr;
    char round[256] = "";
    // The search goes by the home club alone; the text it puts in round is not used here.
    if (!c || !c->FindTeamMatch(&match, &day, home, round, sizeof round - 1) || !match)
        return nullptr;
    // The match found may have the club playing away or against another opponent; both sides must
    // agree for it to count.
    return match->homeTeam == home && match->awayTeam == away ? match : nullptr;
}

void PlayViewMark(CSaveReader& in, bool act)
{
    const uint32_t competition = in.U32();
    // Kept so that an impossible date is reported where it starts, not where the reading stopped.
    const size_t dayAt = in.Offset();
    const CGameDate day = in.Date();
    if (!day.IsValid())
        in.FailAt(dayAt, "a match's impossible date");
    const uint16_t home = in.U16();
    const uint16_t away = in.U16();
    const bool on = in.Bool();
    // Competition and clubs are not checked when the file is read; a match that cannot be found
    // makes the call do nothing.
    if (CMatchRecord* match = act ? MatchOf(competition, day, home, away) : nullptr)
        turnlog::MarkForViewing(*match, competition, day, on);
}

// Reads one call's arguments, checking each, and does it when `act`.
void Play(uint8_t kind, CSaveReader& in, const Tables& t, bool act)
{
    // A case reads its arguments whether or not act is set, because ReadTurnLog then demands that
    // none are left over. New kinds must keep to this.
    switch (kind) {
    case kTurnTeam: {
        const TeamSettings settings = ReadSettings(in, t);
        if (act) {
            ApplySettings(settings);
            // ApplySettings changes the team directly and records nothing, so the changed state is
            // put in today's list here.
            turnlog::ScreenClosed();
        }
        return;
    }
    case kTurnOffer: {
        CTeam* team = TeamArg(in, t);
        const uint32_t playerId = PlayerIdArg(in, t);
        const uint8_t flags = in.U8();
        if (flags & ~kKnownOfferFlags)
            in.Fail("an offer's flags of " + std::to_string(flags));
        const uint8_t threadFlag = in.U8();
        CContractTerms terms{};
        CClubOffer fee{};
        // Terms come before the fee, as MakeOffer writes them, and each is there only when its
        // flag is set.
        if (flags & kHasTerms)
            terms = GetTerms(in);
        if (flags & kHasFee)
            fee = GetFee(in);
        CPlayer* player = t.players.FindById(playerId);
        // Null stands for a part the offer lacks, which differs from terms or a fee full of zeros.
        if (act && player)
            turnlog::MakeOffer(*team, *player, flags & kHasTerms ? &terms : nullptr, flags & kHasFee ? &fee : nullptr,
                               threadFlag, (flags & kDropPlayerOffer) != 0);
        return;
    }
    case kTurnListing: {
        const uint32_t playerId = PlayerIdArg(in, t);
        const bool loan = in.Bool();
        const bool on = in.Bool();
        if (CPlayer* player = act ? t.players.FindById(playerId) : nullptr)
            turnlog::SetListing(*player, loan, on);
        return;
    }
    case kTurnWithdraw:
    case kTurnRelease: {
        // Only a managed club releases a player here, while an offer may be withdrawn by any club,
        // just as any club may bid.
        CTeam* team = kind == kTurnRelease ? OwnTeamArg(in, t) : TeamArg(in, t);
        const uint32_t playerId = PlayerIdArg(in, t);
        CPlayer* player = act ? t.players.FindById(playerId) : nullptr;
        if (player && kind == kTurnWithdraw)
            turnlog::WithdrawOffers(*team, *player);
        else if (player)
            turnlog::ReleasePlayer(*team, playerId);
        return;
    }
    case kTurnLoan: {
        CTeam* team = TeamArg(in, t);
        const uint32_t playerId = PlayerIdArg(in, t);
        const uint8_t weeks = in.U8();
        const bool linked = in.Bool();
        if (CPlayer* player = act ? t.players.FindById(playerId) : nullptr)
            turnlog::AskForLoan(*team, *player, weeks, linked);
        return;
    }
    case kTurnInbox: {
        const InboxState inboxes = ReadInboxes(in, t);
        if (act) {
            ApplyInboxes(inboxes);
            turnlog::ScreenClosed();
        }
        return;
    }
    case kTurnAnswer: {
        CTeam* team = OwnTeamArg(in, t);
        const uint32_t category = in.Ranged(0, kSenderCategories - 1, "an inbox");
        // Only the id and three parameters are stored; the message's other fields keep their
        // defaults.
        CManagerMessage message;
        message.id = in.U32();
        message.param1 = in.U32();
        message.param2 = in.U32();
        message.param3 = in.U32();
        const uint32_t answer = in.U32();
        const uint32_t answerParam = in.U32();
        const uint32_t weeks = in.U8();
        if (act)
            turnlog::AnswerMessage(team, category, message, answer, answerParam, weeks);
        return;
    }
    case kTurnSignStaff: {
        CTeam* team = OwnTeamArg(in, t);
        const uint32_t job = JobArg(in);
        const uint32_t candidate = in.Ranged(0, kMaxCandidates - 1, "a staff candidate");
        if (act)
            turnlog::SignStaff(*team, job, candidate);
        return;
    }
    case kTurnSackStaff: {
        CTeam* team = OwnTeamArg(in, t);
        const uint32_t job = JobArg(in);
        if (act)
            turnlog::SackStaff(*team, job);
        return;
    }
    case kTurnPromote: {
        CTeam* team = OwnTeamArg(in, t);
        const uint32_t playerId = PlayerIdArg(in, t);
        const bool rated = in.Bool();
        if (act)
            turnlog::PromoteYouth(*team, playerId, rated);
        return;
    }
    case kTurnTreat: {
        CTeam* team = OwnTeamArg(in, t);
        const uint32_t playerId = PlayerIdArg(in, t);
        // Done on the team directly; this case records no call of its own.
        if (act)
            team->ApplyDoctorToInjury(playerId);
        return;
    }
    case kTurnClubState: {
        CTeam* team = OwnTeamArg(in, t);
        // While a file is read, t.fresh is its tables and t.read carries what its earlier entries
        // held; both are null in a replay.
        ownclub::Play(in, *team, t.fresh, act, t.read);
        if (act)
            turnlog::ScreenClosed();
        return;
    }
    case kTurnViewMark:
        PlayViewMark(in, act);
        return;
    case kTurnCallUps:
        // Has no arguments: the entry marks the point in the turn, and the generator's state, at
        // which the calendar was loaded.
        if (act)
            turnlog::ReadCallUpCalendar();
        return;
    case kTurnLogSort: {
        const uint32_t key = in.Ranged(0, kLogSortKeys - 1, "a transfer log's sort key");
        const bool descending = in.Bool();
        if (act)
            turnlog::SortTransferLog(key, descending);
        return;
    }
    case kTurnVirtualPlan: {
        const CVirtualCompetitionPlan plan = ReadVirtualPlan(in, &t.teams);
        if (act)
            turnlog::PlanVirtualCompetition(plan);
        return;
    }
    case kTurnOfferAnswer: {
        CTeam* team = OwnTeamArg(in, t);
        const uint32_t playerId = PlayerIdArg(in, t);
        // The bidder's id is not checked here; AnswerClubOffer does nothing if the player has no
        // offer from him.
        const uint32_t bidder = in.U32();
        const bool accept = in.Bool();
        if (CPlayer* player = act ? t.players.FindById(playerId) : nullptr)
            turnlog::AnswerClubOffer(*team, *player, bidder, accept);
        return;
    }
    default:
        if (!turnbusiness::IsKind(kind))
            in.Fail("a call of kind " + std::to_string(kind) + ", which does not exist");
        // The club's id is read here because turnbusiness::Play expects the stream to stand just
        // behind it.
        CTeam* team = OwnTeamArg(in, t);
        turnbusiness::Play(kind, in, *team, act);
        if (act)
            turnlog::ScreenClosed();
        return;
    }
}

// A call on a club and one value (a player, a job).
std::vector<uint8_t> ClubAnd(const CTeam& team, uint32_t value)
{
    // Eight bytes, the club first; AskForLoan and PromoteYouth append their single bytes behind
    // them.
    CSaveWriter args;
    args.U32(team.id);
    args.U32(value);
    return std::move(args.Data());
}

// Keeps an entry of the turn running (or played from a loaded game's list).
void Push(uint8_t kind, std::vector<uint8_t> args)
{
    // Outside a manager's turn, or before the first BeginTurn, nothing is kept; the caller still
    // carries out its action.
    if (!gInManagerTurn || gRecorder.today.turns == 0)
        return;
    CTurnAction action;
    action.turn = gRecorder.today.turns;
    action.kind = kind;
    // Taken before the caller acts, so that a replay starts the call with the same draws ahead of
    // it.
    action.randState = plat::GetRandState();
    action.args = std::move(args);
    gRecorder.today.actions.push_back(std::move(action));
}

// The team's own state where it changed since it was last kept.
void KeepChangedState()
{
    const CTeam* team = gRecorder.turnTeam ? gTeamTable.FindById(gRecorder.turnTeam) : nullptr;
    if (!team)
        return;
    // The state now is compared with the one kept; an empty result means no difference, and no
    // entry is made.
    std::vector<uint8_t> changes = ownclub::Changes(*team, gRecorder.kept, ownclub::Take(*team));
    if (!changes.empty())
        Push(kTurnClubState, std::move(changes));
}

// Keeps a call, after the state it meets: a load sets that state before it
// plays the call.
void Record(uint8_t kind, std::vector<uint8_t> args)
{
    KeepChangedState();
    Push(kind, std::move(args));
}

} // namespace

void WriteTurnLog(CSaveWriter& out, const CTurnLog& log)
{
    // After the three numbers of the head, each entry is turn, kind, generator state, length and
    // arguments. ReadTurnLog must follow the same order.
    out.Begin("TURN");
    out.U32(log.turns);
    out.U32(log.randAtSave);
    out.U32(static_cast<uint32_t>(log.actions.size()));
    for (const CTurnAction& a : log.actions) {
        out.U32(a.turn);
        out.U8(a.kind);
        out.U32(a.randState);
        out.U32(static_cast<uint32_t>(a.args.size()));
        out.Bytes(a.args.data(), a.args.size());
    }
    out.End();
}

CTurnLog ReadTurnLog(CSaveReader& in, const CSavedDatabase& tables)
{
    CTurnLog log;
    in.Begin("TURN");
    // A list of no turns is refused, so the section makes sense only for a save made within a
    // turn.
    log.turns = in.Ranged(1, kMaxTurns, "a count of turns");
    log.randAtSave = in.U32();
    // The fixed part of an entry is 13 bytes: 4 for the turn, 1 for the kind, 4 for the generator
    // and 4 for the length.
    const uint32_t count = in.Count(13, kMaxActions);
    // One object for the whole list, since a club state entry may be checked against those before
    // it.
    ownclub::CListRead read;
    for (uint32_t i = 0; i < count; ++i) {
        CTurnAction a;
        // Turns may repeat or rise but never fall: after an entry of turn 2, one of turn 1 is
        // refused, as is one above log.turns.
        a.turn = in.Ranged(log.actions.empty() ? 1 : log.actions.back().turn, log.turns, "a call's turn");
        a.kind = in.U8();
        a.randState = in.U32();
        const uint32_t length = in.Count(1);
        const size_t at = in.Offset();
        a.args.resize(length);
        in.Bytes(a.args.data(), length);
        // The arguments read on their own, with the file's offsets, and whole.
        CSaveReader args(a.args.data(), length, at, "section TURN");
        // Strict and without acting: ids are checked against the file's own tables, and the
        // running career is not touched.
        Play(a.kind, args, Tables{tables.players, tables.teams, true, &tables, &read}, false);
        // Leftover bytes mean that the length and the kind do not agree, so the entry is refused.
        if (!args.AtEnd())
            args.Fail("a call longer than its arguments");
        log.actions.push_back(std::move(a));
    }
    in.End();
    return log;
}

namespace turnlog {

float FiniteF32(CSaveReader& in, const char* what)
{
    // The offset is taken before the read, so the error points at the number itself.
    const size_t at = in.Offset();
    const float v = in.F32();
    if (!std::isfinite(v))
        in.FailAt(at, std::string(what) + " that is no finite number");
    return v;
}

void BeginDay()
{
    gRecorder.today = CTurnLog();
    // Kept calls belong to the loaded day alone.
    if (gRecorder.pending.turns != 0 && !(gRecorder.pendingDay == gCurrentDate))
        gRecorder.pending = CTurnLog();
}

void BeginTurn(const CTeam* team)
{
    // Turns count from 1 within the day, the same numbers the entries carry, so BeginTurn must run
    // once for each turn and in the same order as on the saved day.
    ++gRecorder.today.turns;
    gRecorder.turnTeam = team ? team->id : 0;
    // The state at the start of the turn is the base for comparison; without it the first entry
    // would report what this turn did not change.
    gRecorder.kept = team ? ownclub::Take(*team) : ownclub::CClubState();
}

void ScreenClosed() { KeepChangedState(); }

bool PlayKeptCalls()
{
    const uint32_t turn = gRecorder.today.turns;
    CTurnLog& pending = gRecorder.pending;
    // False means the manager has the turn to himself, either because nothing is kept or because
    // the last kept turn has been played.
    if (pending.turns == 0 || turn == 0)
        return false;
    for (const CTurnAction& a : pending.actions) {
        // With three kept turns, turn 1 plays its entries and returns true, turn 2 likewise, and
        // turn 3 plays its own, clears the list and returns false.
        if (a.turn != turn)
            continue;
        plat::SetRandState(a.randState);
        // The reader points into pending's own bytes. That holds during the call because replayed
        // actions are added to today, not to pending.
        CSaveReader args(a.args.data(), a.args.size());
        try {
            Play(a.kind, args, Tables{gPlayerTable, gTeamTable, false, nullptr}, true);
        } catch (const CSaveError&) {
            // Checked whole when the file was read: nothing left to refuse.
        }
    }
    if (turn < pending.turns)
        return true;
    // The generator goes on from where it stood at the save, whatever the last call drew; a turn
    // without calls gets the right state too.
    plat::SetRandState(pending.randAtSave);
    pending = CTurnLog();
    return false;
}

CTurnLog Current()
{
    // Takes in what changed since the last entry, so the list is complete even when saved in the
    // middle of a screen.
    ScreenClosed();
    CTurnLog log = gRecorder.today;
    // Set on the copy only; today goes on unchanged after the save.
    log.randAtSave = plat::GetRandState();
    return log;
}

void SetPending(CTurnLog log)
{
    gRecorder.pending = std::move(log);
    // The career's date must already be the loaded one, since BeginDay drops the list when the day
    // differs.
    gRecorder.pendingDay = gCurrentDate;
    gRecorder.today = CTurnLog();
}

std::string SavedTurnNote()
{
    if (gRecorder.today.turns == 0)
        return {};
    // The box wraps the lines to its width.
    return "The game has been saved with all this turn has done: your club's players and youth team, "
           "tactics, training, staff, messages, briefcase, searches, finances and ground, the game options, "
           "and your offers, answers, listings, loans and releases.";
}

const CTurnLog& Today() { return gRecorder.today; }

// Stays true until the last kept turn has been played, as PlayKeptCalls clears pending only then.
bool ReplayingKeptTurns() { return gRecorder.pending.turns != 0 && gRecorder.pendingDay == gCurrentDate; }

void MarkForViewing(CMatchRecord& match, uint32_t competition, const CGameDate& day, bool on)
{
    CSaveWriter args;
    // The match is described by competition, day and both clubs, because a pointer would mean
    // nothing after a load; MatchOf finds it again from these.
    args.U32(competition);
    args.Date(day);
    args.U16(match.homeTeam);
    args.U16(match.awayTeam);
    args.Bool(on);
    Record(kTurnViewMark, std::move(args.Data()));
    match.viewing = on;
}

void ReadCallUpCalendar()
{
    // A calendar already loaded needs no second entry, so repeated calls cost nothing.
    if (gCallUpCalendar.GetDateCount() != 0)
        return;
    Record(kTurnCallUps, {});
    gCallUpCalendar.Load();
}

void PlanVirtualCompetition(const CVirtualCompetitionPlan& plan)
{
    CSaveWriter args;
    WriteVirtualPlan(args, plan);
    // The leading :: below picks the global function; without it this one would call itself
    // without end.
    Record(kTurnVirtualPlan, std::move(args.Data()));
    ::PlanVirtualCompetition(plan);
}

void SortTransferLog(uint32_t key, bool descending)
{
    CSaveWriter args;
    args.U32(key);
    args.Bool(descending);
    Record(kTurnLogSort, std::move(args.Data()));
    gTransferLogSortKey = key;
    gTransferLogDescending = descending;
}

// Lets other sources, such as the bank loans, keep a call by the same rule: changed state first,
// then the call.
void RecordCall(uint8_t kind, std::vector<uint8_t> args) { Record(kind, std::move(args)); }

void MakeOffer(CTeam& team, CPlayer& player, const CContractTerms* terms, const CClubOffer* fee, uint8_t threadFlag,
               bool dropPlayerOfferFirst)
{
    CSaveWriter args;
    args.U32(team.id);
    args.U32(player.id);
    args.U8(static_cast<uint8_t>((terms ? kHasTerms : 0) | (fee ? kHasFee : 0) |
                                 (dropPlayerOfferFirst ? kDropPlayerOffer : 0)));
    args.U8(threadFlag);
    if (terms)
        PutTerms(args, *terms);
    if (fee)
        PutFee(args, *fee);
    // Recorded before the old offer is removed, so that a replay finds it still there and removes
    // it itself.
    Record(kTurnOffer, std::move(args.Data()));
    if (dropPlayerOfferFirst)
        player.RemovePlayerOffer(team.id);
    team.MakeOffer(player, terms, fee, threadFlag);
}

void SetListing(CPlayer& player, bool loan, bool on)
{
    CSaveWriter args;
    args.U32(player.id);
    args.Bool(loan);
    args.Bool(on);
    Record(kTurnListing, std::move(args.Data()));
    if (loan)
        player.SetLoanListed(on);
    else
        player.SetTransferListed(on);
}

void WithdrawOffers(CTeam& team, CPlayer& player)
{
    Record(kTurnWithdraw, ClubAnd(team, player.id));
    team.WithdrawOffers(player, true);
}

void ReleasePlayer(CTeam& team, uint32_t playerId)
{
    Record(kTurnRelease, ClubAnd(team, playerId));
    team.ReleasePlayer(playerId);
}

void AskForLoan(CTeam& team, CPlayer& player, uint8_t weeks, bool linkedClub)
{
    std::vector<uint8_t> args = ClubAnd(team, player.id);
    // Written as plain bytes, which Play reads back as U8 and Bool: weeks at offset 8, the linked
    // club at 9.
    args.push_back(weeks);
    args.push_back(linkedClub ? 1 : 0);
    Record(kTurnLoan, std::move(args));
    player.RegisterApproach(team.id, weeks, linkedClub);
}

CAnswerOutcome AnswerMessage(CTeam* team, uint32_t category, const CManagerMessage& message, uint32_t answerId,
                             uint32_t answerParam, uint32_t loanWeeks)
{
    // Without a team there is no club to record the call on, but the answer is still acted on.
    if (team) {
        CSaveWriter args;
        args.U32(team->id);
        args.U32(category);
        for (uint32_t v : {message.id, message.param1, message.param2, message.param3, answerId, answerParam})
            args.U32(v);
        // Weeks are stored in one byte, so they are capped: 300 becomes 255. The call below uses
        // the same cap, or a replay would differ from what was done.
        args.U8(static_cast<uint8_t>(std::min<uint32_t>(loanWeeks, 255)));
        Record(kTurnAnswer, std::move(args.Data()));
    }
    return ActOnAnswer(team, category, message, answerId, answerParam, std::min<uint32_t>(loanWeeks, 255));
}

void SignStaff(CTeam& team, uint32_t job, uint32_t candidate)
{
    CSaveWriter args;
    for (uint32_t v : {team.id, job, candidate})
        args.U32(v);
    Record(kTurnSignStaff, std::move(args.Data()));
    team.SignStaffCandidate(job, candidate);
}

void SackStaff(CTeam& team, uint32_t job)
{
    Record(kTurnSackStaff, ClubAnd(team, job));
    team.SackEmployee(job);
}

void PromoteYouth(CTeam& team, uint32_t playerId, bool rated)
{
    std::vector<uint8_t> args = ClubAnd(team, playerId);
    args.push_back(rated ? 1 : 0);
    Record(kTurnPromote, std::move(args));
    team.PromoteYouthPlayer(playerId);
    // The rating is part of the same call, so a replay adds the sample once, and only if it was
    // added then.
    if (rated)
        team.rating.AddSample(kPromotionRating, 255);
}

bool AnswerClubOffer(CTeam& team, CPlayer& player, uint32_t bidderId, bool accept)
{
    // Tested before recording, so an answer to an offer that is gone leaves no entry and returns
    // false.
    if (!player.FindPlayerOffer(bidderId))
        return false;
    CSaveWriter args;
    for (uint32_t v : {team.id, player.id, bidderId})
        args.U32(v);
    args.Bool(accept);
    Record(kTurnOfferAnswer, std::move(args.Data()));
    return ::AnswerClubOffer(player, bidderId, accept, team.id, true);
}

} // namespace turnlog
