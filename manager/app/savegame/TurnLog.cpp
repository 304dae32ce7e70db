#include "manager/app/savegame/TurnLog.h"

#include <utility>

#include "manager/app/savegame/DatabaseSave.h"
#include "manager/app/savegame/SaveStream.h"
#include "manager/club/HumanClub.h"
#include "manager/club/TrainingPlan.h"
#include "manager/competitions/engine/CareerScreens.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/GameDate.h"
#include "manager/database/Team.h"
#include "platform/Random.h"

namespace {

constexpr uint32_t kMaxActions = 100000;
constexpr uint32_t kMaxTurns = 256;
constexpr uint32_t kMaxLineUp = 255;
constexpr uint32_t kHighestExercise = kTrainingRest;
constexpr uint8_t kHasTerms = 1, kHasFee = 2, kDropPlayerOffer = 4, kKnownOfferFlags = 7;

struct Recorder {
    CTurnLog today;
    CTurnLog pending; // a loaded game's calls, not yet played
    CGameDate pendingDay; // the day they belong to
};
Recorder gRecorder;

// Where the tables to check ids against are: the fresh ones of a file being
// read, or the running career's when a call is played.
struct Tables {
    const CPlayerTable& players;
    const CTeamTable& teams;
};

// ---- arguments: one reader and one writer per kind, over the same fields ----

void PutTerms(CSaveWriter& out, const CContractTerms& t)
{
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
    for (float* v : {&t.clubFee, &t.yearlyWage, &t.goalBonus, &t.cupBonus, &t.leagueBonus, &t.europeanBonus,
                     &t.objectiveBonus})
        *v = in.F32();
    for (uint8_t* v : {&t.years, &t.matchesToRenewal, &t.clauseFlags, &t.status, &t.round})
        *v = in.U8();
    return t;
}

void PutFee(CSaveWriter& out, const CClubOffer& o)
{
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
    o.fee = in.F32();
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
    if (!team)
        in.Fail("a call on the club " + std::to_string(id) + ", which does not exist");
    return team;
}

CPlayer* PlayerArg(CSaveReader& in, const Tables& t)
{
    const uint32_t id = in.U32();
    CPlayer* player = t.players.FindById(id);
    if (!player)
        in.Fail("a call on the player " + std::to_string(id) + ", who does not exist");
    return player;
}

// Reads one call's arguments, checking each, and does it when `act`.
void Play(uint8_t kind, CSaveReader& in, const Tables& t, bool act)
{
    switch (kind) {
    case kTurnLineUp: {
        CTeam* team = TeamArg(in, t);
        const uint32_t n = in.Count(6, kMaxLineUp);
        for (uint32_t i = 0; i < n; ++i) {
            CPlayer* player = PlayerArg(in, t);
            const uint8_t slot = in.U8();
            const uint8_t second = in.U8();
            if (player->teamId != team->id)
                in.Fail("a line-up of club " + std::to_string(team->id) + " with player " +
                        std::to_string(player->id) + " of another club");
            if (act) {
                player->lineupSlot = slot;
                player->secondSlot = second;
            }
        }
        if (act)
            turnlog::SetLineUp(*team);
        return;
    }
    case kTurnTraining: {
        CTeam* team = TeamArg(in, t);
        const uint32_t slot = in.Ranged(0, kTrainingSlots - 1, "a training slot");
        const uint32_t exercise = in.Ranged(0, kHighestExercise, "an exercise");
        const uint32_t n = in.Count(4, kMaxLineUp);
        CLista<CPlayer*> players;
        for (uint32_t i = 0; i < n; ++i)
            players.Add(PlayerArg(in, t));
        if (act)
            turnlog::AssignTraining(*team, players, slot, exercise);
        return;
    }
    case kTurnOffer: {
        CTeam* team = TeamArg(in, t);
        CPlayer* player = PlayerArg(in, t);
        const uint8_t flags = in.U8();
        if (flags & ~kKnownOfferFlags)
            in.Fail("an offer's flags of " + std::to_string(flags));
        const uint8_t threadFlag = in.U8();
        CContractTerms terms{};
        CClubOffer fee{};
        if (flags & kHasTerms)
            terms = GetTerms(in);
        if (flags & kHasFee)
            fee = GetFee(in);
        if (act)
            turnlog::MakeOffer(*team, *player, flags & kHasTerms ? &terms : nullptr, flags & kHasFee ? &fee : nullptr,
                               threadFlag, (flags & kDropPlayerOffer) != 0);
        return;
    }
    default:
        in.Fail("a call of kind " + std::to_string(kind) + ", which does not exist");
    }
}

// Keeps a call made in a turn (or played from a loaded game's list).
void Record(uint8_t kind, CSaveWriter& args)
{
    if (!gInManagerTurn || gRecorder.today.turns == 0)
        return;
    CTurnAction action;
    action.turn = gRecorder.today.turns;
    action.kind = kind;
    action.randState = plat::GetRandState();
    action.args = std::move(args.Data());
    gRecorder.today.actions.push_back(std::move(action));
}

} // namespace

void WriteTurnLog(CSaveWriter& out, const CTurnLog& log)
{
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

CTurnLog ReadTurnLog(CSaveReader& in, const CSavedDatabase* tables)
{
    CTurnLog log;
    in.Begin("TURN");
    log.turns = in.Ranged(1, kMaxTurns, "a count of turns");
    log.randAtSave = in.U32();
    const uint32_t count = in.Count(13, kMaxActions);
    for (uint32_t i = 0; i < count; ++i) {
        CTurnAction a;
        a.turn = in.Ranged(log.actions.empty() ? 1 : log.actions.back().turn, log.turns, "a call's turn");
        a.kind = in.U8();
        a.randState = in.U32();
        const uint32_t length = in.Count(1);
        const size_t at = in.Offset();
        a.args.resize(length);
        in.Bytes(a.args.data(), length);
        // The arguments read on their own, with the file's offsets, and whole.
        CSaveReader args(a.args.data(), length, at, "section TURN");
        if (tables)
            Play(a.kind, args, Tables{tables->players, tables->teams}, false);
        if (!args.AtEnd())
            args.Fail("a call longer than its arguments");
        log.actions.push_back(std::move(a));
    }
    in.End();
    return log;
}

namespace turnlog {

void BeginDay()
{
    gRecorder.today = CTurnLog();
    // Kept calls belong to the loaded day alone.
    if (gRecorder.pending.turns != 0 && !(gRecorder.pendingDay == gCurrentDate))
        gRecorder.pending = CTurnLog();
}

void BeginTurn() { ++gRecorder.today.turns; }

bool PlayKeptCalls()
{
    const uint32_t turn = gRecorder.today.turns;
    CTurnLog& pending = gRecorder.pending;
    if (pending.turns == 0 || turn == 0)
        return false;
    for (const CTurnAction& a : pending.actions) {
        if (a.turn != turn)
            continue;
        plat::SetRandState(a.randState);
        CSaveReader args(a.args.data(), a.args.size());
        try {
            Play(a.kind, args, Tables{gPlayerTable, gTeamTable}, true);
        } catch (const CSaveError&) {
            // Checked when the file was read: a call whose club or player the
            // day has since taken away does nothing.
        }
    }
    if (turn < pending.turns)
        return true;
    plat::SetRandState(pending.randAtSave);
    pending = CTurnLog();
    return false;
}

CTurnLog Current()
{
    CTurnLog log = gRecorder.today;
    log.randAtSave = plat::GetRandState();
    return log;
}

void SetPending(CTurnLog log)
{
    gRecorder.pending = std::move(log);
    gRecorder.pendingDay = gCurrentDate;
    gRecorder.today = CTurnLog();
}

std::string SavedTurnNote()
{
    if (gRecorder.today.turns == 0)
        return {};
    return "The game has been saved. The line-up, the training and the\n"
           "offers made in this turn are kept; answers to messages and\n"
           "its other changes are not.";
}

const CTurnLog& Today() { return gRecorder.today; }

void SetLineUp(const CTeam& team)
{
    CSaveWriter args;
    args.U32(team.id);
    uint32_t n = 0;
    for (int i = 0; i < team.squad.count; ++i)
        n += team.squad.items[i] ? 1 : 0;
    args.U32(n);
    for (int i = 0; i < team.squad.count; ++i) {
        if (const CPlayer* p = team.squad.items[i]) {
            args.U32(p->id);
            args.U8(p->lineupSlot);
            args.U8(p->secondSlot);
        }
    }
    Record(kTurnLineUp, args);
}

void AssignTraining(CTeam& team, const CLista<CPlayer*>& players, uint32_t slot, uint32_t exercise)
{
    CTrainingPlan* plan = team.humanClub ? team.humanClub->trainingPlan : nullptr;
    if (!plan || players.count == 0)
        return;
    CSaveWriter args;
    args.U32(team.id);
    args.U32(slot);
    args.U32(exercise);
    args.U32(static_cast<uint32_t>(players.count));
    for (int i = 0; i < players.count; ++i)
        args.U32(players.items[i]->id);
    Record(kTurnTraining, args);
    plan->AssignPlayers(players, slot, exercise);
}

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
    Record(kTurnOffer, args);
    if (dropPlayerOfferFirst)
        player.RemovePlayerOffer(team.id);
    team.MakeOffer(player, terms, fee, threadFlag);
}

} // namespace turnlog
