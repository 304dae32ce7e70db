// What a club does around each of its matches: the preparation before the
// kick-off (condition, training injuries, notices, money, fines, the league
// objective, the line-up and the manager's turn) and the after-match step
// (gate, confidences, bonuses, renewals, player updates, the match count).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "manager/competitions/engine/CareerScreens.h"
#include "manager/club/ClubRecords.h"
#include "manager/club/HumanClub.h"
#include "manager/club/HumanManager.h"
#include "manager/club/LineUp.h"
#include "manager/club/StadiumWorks.h"
#include "manager/club/TeamSteps.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchPlay.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerSteps.h"
#include "manager/database/Team.h"

using namespace club_steps;

namespace {

// Competitions with fine terms: the top national leagues, the national cups
// and the European and special competitions.
constexpr uint32_t kTopLeagues[] = {1000, 1003, 1007, 1010, 1012};
constexpr uint32_t kNationalCups[] = {3000, 3001, 3003, 3004, 3005};
constexpr uint32_t kEuropeanFineCompetitions[] = {5000, 5002, 5003, 6001};

// The lowest facility level the competition accepts and the fine for falling below it. A count of
// 0 can't be missed, because levels are unsigned, so a {0, 0} row means no fine.
struct CFineTerms {
    uint32_t count;
    float amount;
};
// Columns: top leagues, national cups, European competitions.
constexpr CFineTerms kFineTermsA[3] = {{2, 5000000.0f}, {1, 3000000.0f}, {2, 10000000.0f}};
constexpr CFineTerms kFineTermsB[3] = {{1, 5000000.0f}, {0, 0.0f}, {1, 10000000.0f}};
constexpr CFineTerms kFineTermsC[3] = {{1, 10000000.0f}, {0, 0.0f}, {1, 15000000.0f}};

template <size_t N>
bool OneOf(const uint32_t (&ids)[N], uint32_t id)
{
    return std::find(ids, ids + N, id) != ids + N;
}

// League column decided on the given id (A) or on the career's current
// competition id (B, C); the cup and European columns on the given id.
void LookUpFineTerms(const CFineTerms (&table)[3], uint32_t leagueKey, uint32_t competition, uint32_t& count,
                     float& amount)
{
    // The league column is tried first, so a leagueKey among the top leagues wins even when the
    // given competition is a cup with a column of its own.
    const CFineTerms* terms = nullptr;
    if (OneOf(kTopLeagues, leagueKey))
        terms = &table[0];
    else if (OneOf(kNationalCups, competition))
        terms = &table[1];
    else if (OneOf(kEuropeanFineCompetitions, competition))
        terms = &table[2];
    // A competition outside the three lists gives 0 and 0, which the caller reads as a requirement
    // that any level meets.
    count = terms ? terms->count : 0;
    amount = terms ? terms->amount : 0.0f;
}

// The competition object is preferred; the plain id is the fallback when no object is set, and 0
// stands for neither.
uint32_t CurrentCompetitionId()
{
    if (gCurrentCompetition)
        return gCurrentCompetition->GetId();
    return gCurrentCompetitionId ? *gCurrentCompetitionId : 0;
}

// Drops the event when no hook is installed. The first two values are cut to 16 bits on the way,
// so 65535 passes through unchanged.
void PressEvent(uint32_t competition, int kind, uint32_t a, uint32_t b, int c, int d, int e, int f)
{
    if (gMatchPlayHooks.pressEvent)
        gMatchPlayHooks.pressEvent(competition, kind, static_cast<uint16_t>(a), static_cast<uint16_t>(b), c, d,
                                   e, f);
}

// Pre-match notices for the competition, the first that applies.
uint32_t CompetitionNotice(const CTeam& team, uint32_t cid)
{
    // A match with context bit 2 set gets its own notice whatever the competition is.
    const CMatchRecord* match = gCurrentMatch;
    if (match && (match->contextBits & (1u << 2)))
        return 1138;
    // Reads team.humanClub without a test, so the caller must have a human club. From the second
    // match in 8000 on, the code goes on to the switch and ends with 0, no notice.
    if (cid == 8000) {
        const CCompetition* league = LeagueOf(team);
        if (league && league->HasFixedSquadNumbers() && team.humanClub->GetCompetitionCount(8000) == 0)
            return 1151;
    }
    switch (cid) {
    case 3001: return 1139;
    case 4001: return 1140;
    case 3003: return 9005;
    case 4002: return 9006;
    case 5000: return 1143;
    case 5002: return 1141;
    case 5003: return 1144;
    case 6001: return 1145;
    default: return 0;
    }
}

// May injure one player of the squad, drawn by weight, then tells the press and the manager. The
// caller passes the number already injured, as counted by PrepareSquadForMatch.
void InjureInTraining(CTeam& team, uint32_t injured)
{
    const uint32_t size = static_cast<uint32_t>(team.squad.count);
    // Under half the squad may be injured and more than 16 players must be left. With 22 players
    // that allows up to 5 injured (5 + 16 < 22). The one-in-seven draw is made only once both
    // tests hold.
    if (!(2 * injured < size && injured + 16 < size && RandomBelow(7) == 0))
        return;
    uint32_t from = 1;
    uint32_t to = 11;
    // Seventy draws in a hundred go to slots 1 to 11, the rest to the slots from 12 up. The test
    // above guarantees at least 17 players, so the second range is not empty.
    if (RandomBelow(100) >= 70) {
        from = 12;
        to = size - 1;
    }
    // The first player in each slot, as FindPlayerBySlot finds him. Only the
    // slots drawn from are read (any, past 255 players): only they start empty.
    CPlayer* inSlot[256];
    std::fill(to < 256 ? inSlot + from : inSlot, to < 256 ? inSlot + to + 1 : std::end(inSlot), nullptr);
    // Walking backwards lets an earlier player overwrite a later one who has the same slot.
    for (int i = team.squad.count - 1; i >= 0; --i)
        inSlot[team.squad.items[i]->lineupSlot] = team.squad.items[i];
    uint32_t total = 0;
    for (uint32_t slot = from; slot <= to; ++slot)
        if (const CPlayer* p = inSlot[static_cast<uint8_t>(slot)])
            total += 2u * p->attributes[AttrQuality];
    // Draws a point on the summed weights and walks the slots until it is used up. With qualities
    // 60 and 80 the weights are 120 and 160; a draw of 130 passes the first, leaves 10, and 10 -
    // 160 < 0 picks the second. The values are signed so that this difference can go negative.
    int32_t r = static_cast<int32_t>(RandomBelow(total));
    CPlayer* picked = nullptr;
    for (uint32_t slot = from; slot <= to && !picked; ++slot) {
        CPlayer* p = inSlot[static_cast<uint8_t>(slot)];
        if (!p)
            continue;
        const int32_t weight = 2 * p->attributes[AttrQuality];
        if (r - weight < 0)
            picked = p;
        else
            r -= weight;
    }
    if (!picked)
        return;
    // Must come before the two reads below, which take the weeks and the type as this call leaves
    // them.
    picked->SetInjured(true);
    const uint32_t w = picked->injury.weeksTotal;
    const uint32_t k = picked->injury.type;
    // Sent before the human club test, so computer clubs in a league reach the press as well; the
    // notices below are for a manager.
    if (team.inLeague)
        PressEvent(team.leagueId, 5, team.id, 65535, static_cast<int>(picked->id), 0, static_cast<int>(k),
                   static_cast<int>(w));
    if (!team.humanClub)
        return;
    // The word is copied because LowerCase changes its buffer in place.
    char unit[32];
    std::snprintf(unit, sizeof(unit), "%s", StatusUnitWord(StatusInjured, w));
    LowerCase(unit);
    // Length goes before gravity: 9 weeks gives 3002 even for a serious injury, while 8 weeks
    // gives 3004 if serious and 1036 if not.
    const uint32_t notice = w > 8 ? 3002 : picked->injury.IsSerious() ? 3004 : 1036;
    Post(team, notice, picked->id, 0, w, unit, picked->injury.GetName());
    if (picked->injuryCounter > 5 && picked->insuranceGroup == 0)
        Post(team, 1056, picked->id);
}

// Counts a league match towards a player's renewal; reaching the agreed
// number makes his renewal offer. Out of line: the walk after each match
// takes the common case inline.
[[gnu::noinline]] void CountLeagueMatchTowardsRenewal(CTeam& team, CPlayer& player, bool notify)
{
    // The match is counted even when no offer follows. An offer needs the count to equal the
    // agreed number exactly, no other offer pending, and a player below retirement age.
    ++player.contract.matchesCounted;
    if (player.contract.matchesCounted != player.contract.matchesToRenewal || player.pendingOffer ||
        !BelowRetirementAge(player))
        return;
    if (notify) {
        char ordinal[kFormatBufferSize];
        FormatOrdinal(ordinal, player.contract.matchesCounted);
        Post(team, 1034, player.id, 0, 0, ordinal);
    }
    // The offer starts from the present contract. Its matchesToRenewal is set to 0, which
    // CountRenewal reads as no such clause, so the new terms don't start another count. The
    // player's current contract keeps its number here.
    CTransferOffer* renewal = new CTransferOffer(player.contract, nullptr);
    renewal->contract.matchesToRenewal = 0;
    renewal->completesAtOnce = 0;
    player.SetPendingTransfer(renewal);
}

// The result's weight on the form of a player who took part, and a league
// match towards his renewal.
inline void CountRenewal(CTeam& team, CPlayer& player, int rating, bool leagueMatch, bool notify)
{
    if (rating != 0)
        player.formA = Clamp99(player.formA + rating); // AddFormA
    // A matchesToRenewal of 0 means that the contract has no renewal by matches, and the count
    // stays untouched.
    if (leagueMatch && player.contract.matchesToRenewal != 0)
        CountLeagueMatchTowardsRenewal(team, player, notify);
}

void PrepareMatchHook(CTeam* team)
{
    if (team)
        team->PrepareMatch();
}

void AfterMatchHook(CTeam* team)
{
    if (team)
        team->AfterMatch();
}

} // namespace

void GetFineTermsA(uint32_t competition, uint32_t& count, float& amount)
{
    LookUpFineTerms(kFineTermsA, competition, competition, count, amount);
}

// Floodlights use the given id for both keys, but here the league column follows the match being
// played. With 1000 as the current competition, asking about 5000 gives level 1 and 5,000,000, not
// 10,000,000.
void GetFineTermsB(uint32_t competition, uint32_t& count, float& amount)
{
    LookUpFineTerms(kFineTermsB, CurrentCompetitionId(), competition, count, amount);
}

void GetFineTermsC(uint32_t competition, uint32_t& count, float& amount)
{
    LookUpFineTerms(kFineTermsC, CurrentCompetitionId(), competition, count, amount);
}

// Replaces what the two hook fields held; the pressEvent hook is left alone.
void InstallClubMatchHooks()
{
    gMatchPlayHooks.prepareMatch = PrepareMatchHook;
    gMatchPlayHooks.afterMatch = AfterMatchHook;
}

// Checks five facilities against the competition's terms; each one below its required level is
// fined, marked and announced separately, so one call can book several fines. The levels are
// indexed by the facility constants. With 5000 and floodlights at level 1, the terms ask for 2:
// 10,000,000 is booked, bit 1 is marked and notice 1068 goes out.
void ChargePromotionFines(CTeam& team, uint32_t competition, const uint32_t levels[kFineFacilities])
{
    using Terms = void (*)(uint32_t, uint32_t&, float&);
    // The fineKind values are separate bits, so that MarkFine can gather several in one field.
    struct Check {
        uint32_t facility;
        Terms terms;
        uint16_t fineKind;
        uint32_t notice;
    };
    static constexpr Check kChecks[] = {
        {kFacilityFloodlights, GetFineTermsA, 1, 1068}, {kFacilityChangingRooms, GetFineTermsB, 2, 1069},
        {kFacilityAccess, GetFineTermsC, 8, 1070},      {kFacilityScoreboard, GetFineTermsC, 4, 1071},
        {kFacilitySickroom, GetFineTermsC, 16, 1072},
    };
    const CCompetition* c = gRegistry ? gRegistry->Find(competition) : nullptr;
    // The found competition's id is compared again before its name is used; otherwise the notice
    // carries an empty name.
    const char* name = c && c->GetId() == competition && c->GetNameText() ? c->GetNameText() : "";
    for (const Check& check : kChecks) {
        uint32_t required = 0;
        float amount = 0;
        check.terms(competition, required, amount);
        if (levels[check.facility] >= required)
            continue;
        team.BookFine(amount);
        team.MarkFine(check.fineKind);
        char money[kFormatBufferSize];
        FormatMoneyValue(money, amount);
        Post(team, check.notice, 0, 0, 0, money, name);
    }
}

// ---- setters of the human club's match fields ----

void CTeam::MarkFine(uint16_t bits)
{
    if (!humanClub)
        return;
    // A value of 0 wipes the week's marks; other values are added to them, so 1 followed by 8
    // leaves 9.
    uint16_t& kinds = humanClub->Week().fineKinds;
    kinds = bits == 0 ? 0 : static_cast<uint16_t>(kinds | bits);
}

void CTeam::SetCompetitionMatch(uint32_t competition, uint32_t home, uint32_t away)
{
    if (!humanClub)
        return;
    // Adds an entry for the competition if the week has none, so calling this is enough to make
    // the competition appear in the week's income.
    CCompetitionIncome* entry = humanClub->Week().FindOrAddCompetition(competition);
    entry->homeTeamId = static_cast<uint16_t>(home);
    entry->awayTeamId = static_cast<uint16_t>(away);
}

void CTeam::SetIncentiveMatch(uint32_t home, uint32_t away)
{
    if (!humanClub)
        return;
    humanClub->Week().incentiveHome = static_cast<uint16_t>(home);
    humanClub->Week().incentiveAway = static_cast<uint16_t>(away);
}

void CTeam::SetLastTvPayment(float amount)
{
    if (humanClub)
        humanClub->lastTvPayment = amount;
}

void CTeam::SetSeasonTvIncome(float amount)
{
    if (humanClub)
        humanClub->seasonTvIncome = amount;
}

// ---- the league objective ----

bool CTeam::CheckObjective(int md)
{
    // Returns true when the club is failing its objective. Outside match days 1 to 41 there is
    // nothing to judge and no notice is posted.
    if (md == 0 || md > 41)
        return false;
    CCompetition* league = LeagueOf(*this);
    if (!league)
        return false;
    const uint16_t self = static_cast<uint16_t>(id);
    // Positions count from 0: the leader is 0 and the last of g teams is g - 1.
    const int pos = league->GetTeamPositionAt(self, md);
    // A team found in no group is treated as being in group 0.
    const int found = league->FindTeamGroup(self);
    const uint16_t group = static_cast<uint16_t>(found < 0 ? 0 : found);

    bool failing = false;
    if (md >= 9) {
        switch (clubLevel) {
        case 0: {
            // Level 0 must stay within 6 points of the leader, but only in these countries;
            // elsewhere it doesn't fail. With the leader on 30 points, 24 passes and 23 fails. The
            // leader himself is not compared, and an empty table means no failure.
            const bool pointsKnown = leagueCountry == 30 || leagueCountry == 22 || leagueCountry == 36 ||
                                     leagueCountry == 24 || leagueCountry == 2;
            if (pos != 0 && pointsKnown) {
                CLista<uint16_t> order;
                league->GetGroupStandingsOrder(group, order, md - 1);
                if (order.count > 0) {
                    const int leader = league->GetGroupTeamPointsAt(group, order.items[0], md - 1);
                    const int own = league->GetGroupTeamPointsAt(group, self, md - 1);
                    failing = leader - own >= 7;
                }
            }
            break;
        }
        // With positions from 0, "pos > 8" still accepts ninth place and fails tenth. The other
        // groups accept down to fourth, fourteenth and sixteenth. Levels without a case have no
        // target.
        case 1: failing = pos > 8; break;
        case 4: case 7: case 10: failing = pos > 3; break;
        case 5: case 8: case 11: failing = pos > 13; break;
        case 2: case 9: case 12: failing = pos > 15; break;
        default: break;
        }
    }

    // The table notices start at match day 3, before the objective is judged at 9, and don't
    // change the result. The leader is tested first, so he never gets one of the notices for the
    // last three places.
    if (md > 2) {
        const int g = league->GetGroupTeamCount(group);
        if (pos == 0)
            Post(*this, 1135);
        else if (pos == g - 1)
            Post(*this, 1146);
        else if (pos == g - 2)
            Post(*this, 1147);
        else if (pos == g - 3)
            Post(*this, 1148);
    }
    return failing;
}

// ---- before the match ----

void CTeam::PrepareMatch()
{
    // Runs for human and computer clubs alike and in virtual mode too, so no marking from the
    // previous match remains when the line-up is prepared.
    std::memset(markingPairs, 0, sizeof(markingPairs));
    const uint32_t injured = PrepareSquadForMatch(squad, valueQ);

    // Virtual mode skips training injuries, notices, money and the objective; the line-up and the
    // manager's turn still follow.
    if (!optVirtualMode) {
        InjureInTraining(*this, injured);

        if (humanClub) {
            CHumanClub& club = *humanClub;
            const uint32_t cid = CurrentCompetitionId();
            CCompetition* competition = gCurrentCompetition;
            // Before the club's first match in a competition it gets an introduction and none of
            // the other notices. AfterMatch counts the match, so later matches take the other
            // branch.
            if (cid != 7000 && cid != 8000 && club.GetCompetitionCount(cid) == 0) {
                if (cid == leagueId) {
                    Post(*this, 1137);
                } else {
                    const char* name = competition && competition->GetNameText() ? competition->GetNameText() : "";
                    Post(*this, 1061, 0, 0, 0, name);
                }
            } else {
                if (const uint32_t notice = CompetitionNotice(*this, cid))
                    Post(*this, notice);
                CCompetition* cup = gRegistry ? gRegistry->Find(5002) : nullptr;
                if (cup && cup->GetId() == 5002) {
                    // The notice falls between 13 and 7 days before the last date, both included.
                    // If that date is the 28th, it is posted from the 15th to the 21st.
                    const CGameDate last = cup->GetLastDate();
                    CGameDate from = last;
                    from = from.AddDays(-14);
                    CGameDate to = last;
                    to = to.AddDays(-7);
                    if (from < gCurrentDate && !(to < gCurrentDate))
                        Post(*this, 1063);
                }
            }
            if (CTrainingPlan* plan = humanClub->trainingPlan)
                for (int i = 0; i < squad.count; ++i)
                    if (CPlayer* p = squad.items[i])
                        plan->ApplyEffortToPlayer(*p);

            const int md = LeagueMatchDay(*this);
            // Cleared before television is booked, so a match that brings no payment doesn't keep
            // showing the previous one.
            SetLastTvPayment(0);
            if (!optAssistMarket) {
                BookMatchTelevision(*this, cid, md);
                ChargeWorksFines(*this, cid);
            }
            if (cid == leagueId && md >= 9 && md <= 41) {
                if (CheckObjective(md)) {
                    // Counts failures in a row, since one passed check sets it back to 0. With the
                    // option on, the warning comes at the second and the fourth failure, not at
                    // the third.
                    ++club.objectiveFailures;
                    if (optKeepDismissedManagers && (club.objectiveFailures == 2 || club.objectiveFailures == 4))
                        Post(*this, 1013);
                } else {
                    club.objectiveFailures = 0;
                }
            }
        }
    }

    if (!humanClub) {
        PrepareComputerLineUpForMatch(*this);
        return;
    }
    // The line-up is ready before the manager's screen opens, and fitness is applied after his
    // turn, so that it works on the squad as he leaves it.
    PrepareLineUp();
    RunManagerTurn(this, kScreenMatchMenu, 0);
    // The manager may have left the club during his turn.
    if (humanClub)
        humanClub->inboxes.Clear();
    ApplySquadMatchFitness(squad);
}

// ---- after the match ----

namespace {

// The match's statistics entries by player id while the squad is walked
// after it (the home list first: a player's first entry answers). The lists
// stay as they are meanwhile; the entries leave the table with this.
class SquadStats {
public:
    // The table is static and shared, so only one SquadStats may exist at a time: a second would
    // overwrite the first one's entries and clear them when it ends. The match must outlive it, as
    // the lists are held by reference.
    explicit SquadStats(CMatchRecord& match) : home(match.homeStats), away(match.awayStats)
    {
        // The entries written last answer: the away list first, each list from its end.
        Enter(away);
        Enter(home);
    }
    // Clears just the places named in the two lists, which avoids wiping all 65536 pointers after
    // each match.
    ~SquadStats()
    {
        Leave(home);
        Leave(away);
    }
    SquadStats(const SquadStats&) = delete;
    SquadStats& operator=(const SquadStats&) = delete;

    // Gives null for a player who is in neither list; callers must test for it.
    const CPlayerMatchStats* Find(const CPlayer& p) const { return byId[static_cast<uint16_t>(p.id)]; }

private:
    static void Enter(CLista<CPlayerMatchStats>& list)
    {
        for (CPlayerMatchStats* entry = list.items + list.count; entry != list.items;) {
            --entry;
            byId[entry->playerId] = entry;
        }
    }
    static void Leave(const CLista<CPlayerMatchStats>& list)
    {
        for (int i = 0; i < list.count; ++i)
            byId[list.items[i].playerId] = nullptr;
    }

    static CPlayerMatchStats* byId[65536];
    CLista<CPlayerMatchStats>& home;
    CLista<CPlayerMatchStats>& away;
};

CPlayerMatchStats* SquadStats::byId[65536] = {};

} // namespace

// Works from the record of the current match, which must still be set. Club-wide bookings come
// first, then the players, and the match count last. Without a match nothing changes, the count
// included.
void CTeam::AfterMatch()
{
    CMatchRecord* match = gCurrentMatch;
    if (!match)
        return;
    CCompetition* competition = gCurrentCompetition;
    const uint32_t cid = CurrentCompetitionId();
    const bool home = match->homeTeam == id;
    // An opponent missing from the table counts as level 0.
    const CTeam* opponent = gTeamTable.FindById(home ? match->awayTeam : match->homeTeam);
    const int ownLevel = static_cast<int>(clubLevel);
    const int opponentLevel = opponent ? static_cast<int>(opponent->clubLevel) : 0;
    // The levels are put in home and away order, as RateResult is called with the home side first.
    const int homeLevel = home ? ownLevel : opponentLevel;
    const int awayLevel = home ? opponentLevel : ownLevel;
    const int resultRating =
        competition ? competition->RateResult(homeLevel, awayLevel, static_cast<uint16_t>(id)) : 0;
    // Only the players' match summaries use the standing.
    const int standing = optPlayerHistory && inLeague ? QueryLeagueStanding() : 0;
    const CCompetitionTypeRecord* type = competition ? competition->GetTypeRecord() : nullptr;
    const bool leagueMatch = type && type->isLeague;
    // 1 is a home win and 2 an away win; any other value leaves won and lost both false, which the
    // code below treats as a draw.
    const int winner = match->GetWinner();
    const bool won = winner == (home ? 1 : 2);
    const bool lost = winner == (home ? 2 : 1);
    const uint32_t bits = match->contextBits;

    if ((bits & kContextFinal) && won) {
        PressEvent(cid, 0, match->homeTeam, match->awayTeam, 0, 0, match->homeGoals + match->shootoutHome,
                   match->awayGoals + match->shootoutAway);
        // The sample grows with the level number, from 231 at level 0 to 255 at level 12; from 13
        // on the remainder would start again at 1.
        rating.AddSample(1, static_cast<int>((2 * clubLevel + 231) % 256));
    }

    if (humanClub) {
        CHumanClub& club = *humanClub;
        club.CountCompetitionMatch(cid);

        // The share is a percentage: receipts of 200,000 with a share of 50 give 100,000. A gate
        // of 0 books nothing and adds no competition entry to the week.
        const float gate = static_cast<float>(match->receipts * double(home ? match->homeShare : match->awayShare) *
                                              0.01);
        if (gate != 0) {
            BookTickets(cid, gate);
            SetCompetitionMatch(cid, match->homeTeam, match->awayTeam);
        }
        // Multiplied in 64 bits to avoid overflow, then cut to whole people: a capacity of 45,001
        // at 75 % gives 33,750.
        const uint32_t spectators = static_cast<uint32_t>(int64_t(match->capacity) * match->occupancy / 100);
        if (club.sponsorBoards)
            if (const uint32_t boards = club.sponsorBoards->GetMatchIncome())
                BookSponsorship(cid, static_cast<float>(boards));

        // Decided by the venue and not by the home side, so a home team playing on another ground
        // gets no home-match effects.
        const bool ownGround = match->venue == id;
        if (ownGround) {
            ++club.homeMatchesThisWeek;
            // The match-day sale sells nothing; the week's revenue is booked once, by the Saturday sale.
            if (stadiumWorks && stadiumWorks->GetClubShopLevel() != 0)
                BookMerchandiseCosts(club.merchandise.Sell(*this, stadiumWorks->GetClubShopLevel(), 1));
            club.Week().homeSpectators += spectators;
            if (GetHumanManager()) {
                const int level = static_cast<int>(clubLevel);
                const int price = static_cast<int>(valueK);
                // Both limits fall as the level number rises: 5000 and 1499 at level 0, 4200 and
                // 1124 at level 5. A price between them changes neither record; outside them the
                // two records move in opposite directions.
                if (price >= 5000 - 160 * level) {
                    ManagerRecordB(-1);
                    ManagerRecordA(1);
                } else if (price <= 1499 - 75 * level) {
                    ManagerRecordB(1);
                    ManagerRecordA(-1);
                }
                const int catering = static_cast<int>(club.catering.GetPriceIndex(
                    clubLevel, stadiumWorks ? stadiumWorks->GetCateringOutletCount() : 0));
                if (catering > 89 - 3 * level) {
                    ManagerRecordB(-1);
                    ManagerRecordA(1);
                } else if (catering < 59 - 3 * level) {
                    ManagerRecordB(1);
                    ManagerRecordA(-1);
                }
            }
        }

        // Any of these context bits leaves the manager's record B unchanged by the result.
        if (!(bits & ((1u << 5) | (1u << 14) | (1u << 15) | (1u << 16)))) {
            const int gd = std::abs(int(match->homeGoals) - int(match->awayGoals));
            int d = 0;
            if (won || lost) {
                const int winnerLevel = winner == 1 ? homeLevel : awayLevel;
                const int loserLevel = winner == 1 ? awayLevel : homeLevel;
                // Counts only when the winner has the higher level number. A level 8 club beating
                // a level 2 club 3-1 on its own ground gets 6 + 2 + 3 = 11, and the loser, away,
                // gets -(3 + 1 + 6) = -10. A draw gives -2 at home and 1 away.
                d = std::max(0, winnerLevel - loserLevel);
            }
            int change;
            if (won)
                change = ownGround ? d + gd + 3 : d + gd / 2 + 2;
            else if (lost)
                change = ownGround ? -(5 + d + gd) : -(3 + gd / 2 + d);
            else
                change = ownGround ? -2 : 1;
            ManagerRecordB(change);
        }

        // The bonus is for one match: it is paid on a win but cleared after any result.
        if (winBonus != 0) {
            if (won) {
                BookIncentive(static_cast<float>(winBonus));
                SetIncentiveMatch(match->homeTeam, match->awayTeam);
            }
            winBonus = 0;
        }
        if (club.tvOffers) {
            if (!club.tvDeal)
                ProcessTvDeal();
            else
                ClearTvOffers();
        }

        bool domesticCup = false;
        bool europeanCup = false;
        // At most one of the two becomes true: a final with bit 18 and without bits 5 and 14 to 17
        // is European if bit 19 is set, domestic if not.
        if ((bits & kContextFinal) && !(bits & (1u << 5)) && !(bits & (0xFu << 14)) && (bits & (1u << 18))) {
            domesticCup = !(bits & (1u << 19));
            europeanCup = (bits & (1u << 19)) != 0;
        }
        const SquadStats stats(*match);
        const CSquadAfterMatch shared(*this, standing);
        // The squad in locals: the players' byte-sized writes could otherwise be it.
        CPlayer* const* const items = squad.items;
        const int count = squad.count;
        // This walk settles bonuses and renewals for the whole squad before the second one runs
        // PlayerAfterMatch. Players who took no part are skipped here, but still get their
        // after-match step below.
        for (int i = 0; i < count; ++i) {
            CPlayer* p = items[i];
            if (!p)
                continue;
            const CPlayerMatchStats* entry = stats.Find(*p);
            if (!entry || entry->counters[kStatTookPart] == 0)
                continue;
            const int goals = entry->counters[kStatGoals];
            // Paid per goal: 2 goals at 50,000 book 100,000. The goals are also added to
            // contract.zero.
            if (p->contract.goalBonus > 0 && goals > 0) {
                p->contract.zero = static_cast<uint16_t>(p->contract.zero + goals);
                BookPlayerBonus(static_cast<float>(goals) * p->contract.goalBonus);
            }
            if (domesticCup && won)
                BookPlayerBonus(p->contract.cupBonus);
            if (europeanCup && won)
                BookPlayerBonus(p->contract.europeanBonus);
            CountRenewal(*this, *p, resultRating, leagueMatch, true);
        }
        for (int i = 0; i < squad.count; ++i) {
            CPlayer* p = squad.items[i];
            if (!p)
                continue;
            PlayerAfterMatch(*p, *this, stats.Find(*p), shared);
            // valueQ is read before this match is counted, so the notice can come at 8, 12, 16 and
            // so on. The chance is tried last and is 65 % at quality level 0, 50 % at level 3 and
            // nil from level 13.
            if (!optVirtualMode && valueQ > 7 && valueQ % 4 == 0 && p->injury.weeksLeft == 0 &&
                p->fitness < 50 && !InTrainingPlan(*this, *p) && p->injuryCounter < valueQ / 2 &&
                static_cast<int>(RandomBelow(100)) < 65 - 5 * static_cast<int>(p->GetQualityLevel()))
                Post(*this, 2001, p->id);
        }
        if (!optVirtualMode) {
            if (CHumanManager* manager = GetHumanManager(); manager && manager->seasonRecords)
                manager->seasonRecords->UpdateAfterMatch(*this);
            if (ownGround && club.sponsorBoards)
                club.sponsorBoards->AfterHomeMatch(*this);
        }
    } else {
        // Each player's renewal count and his own step touch only him: one walk.
        const SquadStats stats(*match);
        const CSquadAfterMatch shared(*this, standing);
        // The squad in locals: the players' byte-sized writes could otherwise be it.
        // It has no empty places: the line-up before the match read every one.
        CPlayer* const* const end = squad.items + squad.count;
        for (CPlayer* const* it = squad.items; it != end; ++it) {
            CPlayer& p = **it;
            const CPlayerMatchStats* entry = stats.Find(p);
            // Computer clubs count renewals without a notice and book no player bonuses.
            if (entry && entry->counters[kStatTookPart] != 0)
                CountRenewal(*this, p, resultRating, leagueMatch, false);
            PlayerAfterMatch(p, *this, entry, shared);
        }
    }
    // Raised after both kinds of club have walked their players, whose steps therefore see the
    // number without this match.
    ++valueQ;
}
