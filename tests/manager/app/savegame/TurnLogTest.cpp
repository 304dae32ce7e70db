/*
 * Checks that a career saved in the middle of a turn comes back exactly as it was, and that a
 * damaged list of a turn's calls is refused without touching the career in memory. The first test
 * runs a table of calls one after another on one club in one turn, taking the live state and a
 * save after each, then loads each save into a fresh headless career and compares. The second does
 * the same for a turn on a chosen date. The third builds TURN sections by hand, seals them into a
 * real save and looks for the error text. The game's tables are globals shared by all careers in
 * the process, so a career is ended and the tables are loaded anew before another one is loaded.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "manager/app/savegame/CareerSave.h"
#include "manager/app/savegame/DatabaseSave.h"
#include "manager/app/savegame/SaveStream.h"
#include "manager/app/savegame/SavedGame.h"
#include "manager/app/savegame/TurnLog.h"
#include "manager/app/savegame/TurnBusiness.h"
#include "manager/club/CallUpCalendar.h"
#include "manager/club/Catering.h"
#include "manager/club/Contract.h"
#include "manager/club/PlayerSearch.h"
#include "manager/club/SponsorBoards.h"
#include "manager/club/StadiumWorks.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/europe_special/VirtualCompetitionPlan.h"
#include "manager/competitions/europe_special/VirtualLeague.h"
#include "manager/database/Format.h"
#include "manager/database/GameConfig.h"
#include "manager/screens/transfers/player_card/PlayerOffersPage.h"
#include "manager/screens/club/MerchandisingScreen.h"
#include "manager/club/HumanClub.h"
#include "manager/club/MessageAnswers.h"
#include "manager/club/Staff.h"
#include "manager/club/TrainingPlan.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"
#include "platform/Random.h"
#include "support/LiveSave.h"
#include "support/SaveBytes.h"
#include "support/SeasonRun.h"
#include <zlib.h>

namespace {

using TurnBytes = std::vector<uint8_t>;

// The club the manager runs and a computer club that serves as the other side of bids and loans.
// The damage cases spell out 301 and 302 in the error texts they expect, so a change here must be
// made there too.
constexpr uint32_t kTurnClub = 301;
constexpr uint32_t kOtherClub = 302;

// Reads four bytes, lowest first: 2D 01 00 00 gives 301. There is no bounds check, so the caller
// makes sure that at + 3 lies inside the vector.
uint32_t TurnU32(const TurnBytes& b, size_t at)
{
    // The top byte is widened to unsigned before the shift, since a byte of 0x80 or more moved up
    // 24 bits would not fit a signed int.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}

// Between the header, which says when the file was written, and the
// checksum, which covers the header.
TurnBytes BodyOf(const TurnBytes& b) { return TurnBytes(b.begin() + 16 + TurnU32(b, 12), b.end() - 4); }

// The whole state as it is in the middle of a turn.
TurnBytes LiveState(ScriptedScreens& screens) { return LiveSaveBody(screens); }

// Finds who holds a line-up slot by walking the squad, as the squad's order says nothing about
// slots. Null entries are skipped and the first match wins.
CPlayer* SquadPlayerAt(CTeam& team, uint8_t slot)
{
    for (int i = 0; i < team.squad.count; ++i)
        if (team.squad.items[i] && team.squad.items[i]->lineupSlot == slot)
            return team.squad.items[i];
    // An empty slot gives null, which the caller has to check before it uses the player.
    return nullptr;
}

// The first inbox of the team's with an unread message, and that message.
CManagerMessage* UnreadMessage(CTeam& own, uint32_t& category)
{
    // The caller's category doubles as the loop counter: on success it is the inbox of the message
    // found, and when nothing is unread it ends as kSenderCategories, which is no valid inbox.
    for (category = 0; category < kSenderCategories; ++category) {
        CLista<CManagerMessage>& messages = own.humanClub->inboxes[category].messages;
        for (int i = 0; i < messages.count; ++i)
            if (!messages.items[i].flags[1])
                return &messages.items[i];
    }
    // A message counts as unread while flags[1] is 0. The pointer handed back on success points
    // into the inbox's own list, so it should not be used once that inbox has had a message
    // removed.
    return nullptr;
}

// Builds a message that lies in no inbox, for the entries that answer one directly. Without a
// player both the player's id and his club's id are 0.
CManagerMessage MessageOn(uint32_t id, const CPlayer* player)
{
    // A local that is filled by Set and returned by value, so the caller has a copy of its own.
    CManagerMessage m;
    m.Set(id, player ? player->id : 0, player ? player->teamId : 0);
    return m;
}

// The doctor's care as INJURIES and the card's staff page give it: the club's one road.
void TreatSquadPlayer(CTeam& own, int index)
{
    // An ASSERT in a helper returns from the helper alone, and the test goes on. The doctor must
    // have been signed by an earlier entry of the table, and the injury started by the test before
    // the days are run.
    ASSERT_TRUE(own.GetEmployee(kJobDoctor));
    CPlayer& injured = *own.squad.items[index];
    // Weeks must be left, or there would be nothing to treat. The check after the call shows that
    // the treatment was really entered for this player.
    ASSERT_GT(injured.injury.weeksLeft, 0);
    own.ApplyDoctorToInjury(injured.id);
    EXPECT_GT(injured.injury.treatment, 0);
}

// A match of the coming weeks between two computer clubs, marked as VIEW
// MATCHES marks it.
void MarkAComputerMatch()
{
    // Walks the 28 days after today and, on each, the clubs 302 to 321, until a match fits.
    CGameDate day = gCurrentDate;
    for (int d = 0; d < 28; ++d) {
        // The day moves on before the first look, so today's matches are not considered.
        day.NextDay();
        for (uint16_t club = kOtherClub; club < kOtherClub + 20; ++club) {
            // Stays null when the club has no match that day. Home and away are then null too, and
            // the condition below stops at them before it reads anything through the match.
            CMatchRecord* match = nullptr;
            std::string round;
            CCompetition* c = gRegistry->TeamMatchOn(day, club, match, round);
            const CTeam* home = match ? gTeamTable.FindById(match->homeTeam) : nullptr;
            const CTeam* away = match ? gTeamTable.FindById(match->awayTeam) : nullptr;
            // Both clubs must exist and be run by the computer. A match already marked is passed
            // over, because marking it again would leave the state as it was, and the test expects
            // a change from every entry.
            if (!c || !home || !away || home->humanClub || away->humanClub || match->played || match->viewing)
                continue;
            // One mark is enough, so the search ends with it.
            turnlog::MarkForViewing(*match, c->id, day, true);
            return;
        }
    }
    // A failure that does not stop the run: the entry is reported here, and the later entries are
    // still made and saved.
    ADD_FAILURE() << "no match of two computer clubs in four weeks";
}

// The calls of one turn, each as its screen makes it.
struct TurnCall {
    // Shown as the trace of the failing entry when its save is loaded and compared.
    const char* what;
    // Gets the managed club while its turn is open, and changes it directly or through turnlog, as
    // the screen does.
    std::function<void(CTeam& own)> call;
};

// The order matters, as the entries are made one after another on the same game: save number 2
// holds the calls 0, 1 and 2. The doctor is signed before players are treated, the psychologist is
// hired before he is sacked, and a fee is bid before it is taken back. A new entry must leave the
// squad places and offers that later ones count on.
const TurnCall kTurnCalls[] = {
    {"a starter and a substitute swapped on LINE-UP",
     [](CTeam& own) {
         // Both slots must be filled, so the two players are looked up and checked before anything
         // is swapped.
         CPlayer* starter = SquadPlayerAt(own, 5);
         CPlayer* substitute = SquadPlayerAt(own, 13);
         ASSERT_TRUE(starter && substitute);
         // The first and second slots change hands together, so each player takes over the other's
         // whole place.
         std::swap(starter->lineupSlot, substitute->lineupSlot);
         std::swap(starter->secondSlot, substitute->secondSlot);
     }},
    {"three players put to an exercise on TRAINING",
     [](CTeam& own) {
         // The squad's entries 1, 2 and 3 go in as one list, so the plan gets all three players in
         // one call.
         CLista<CPlayer*> players;
         for (int i = 1; i <= 3; ++i)
             players.Add(own.squad.items[i]);
         own.humanClub->trainingPlan->AssignPlayers(players, 7, 5);
     }},
    {"a marker dragged on TACTICS and the long ball chosen",
     [](CTeam& own) {
         // The tactic in use is a list entry picked by currentTactic, and the marker is moved in
         // that one alone.
         CTactic& tactic = own.tactics.items[own.currentTactic];
         // The new place is reckoned from the present one, so the marker is asked to move wherever
         // it stands.
         tactic.positions[6].MoveAttackAnchor(tactic.positions[6].attackAnchor.x + 40,
                                              tactic.positions[6].attackAnchor.y - 30);
         // Flipped between 0 and 1 rather than set, so that the value changes whichever style the
         // club began with.
         own.passingStyle = own.passingStyle ? 0 : 1;
     }},
    {"another corner taker on SET PIECES",
     [](CTeam& own) { std::swap(own.setPieceTakers[1][0], own.setPieceTakers[1][1]); }},
    {"a man-to-man pair and a marking line",
     [](CTeam& own) {
         own.markingPairs[3] = 9;
         own.defensiveMarkingLine += 20;
     }},
    {"two squad numbers exchanged",
     [](CTeam& own) { std::swap(own.squad.items[2]->shirtNumber, own.squad.items[7]->shirtNumber); }},
    {"a win bonus promised",
     [](CTeam& own) { own.winBonus = 20000000; }},
    {"a bid with a fee for another club's player",
     [](CTeam& own) {
         // The same player, entry 2 of the other club's squad, is used again where the fee is
         // taken back and where the offers are withdrawn. The three places must keep naming the
         // same man.
         CPlayer& player = *gTeamTable.FindById(kOtherClub)->squad.items[2];
         CContractTerms terms(player.contract);
         // The terms start as a copy of the present contract with the wage raised by half: 100000
         // a year becomes 150000.
         terms.yearlyWage *= 1.5f;
         CClubOffer fee{};
         fee.Set(own.id, 2500000.0f, 0, 0);
         // Passes both the player's terms and a fee. Other entries pass null for one of them: new
         // terms alone for the club's own player, a fee alone for a bid between two draws.
         turnlog::MakeOffer(own, player, &terms, &fee, 1);
     }},
    {"new terms offered to one of the club's own players",
     [](CTeam& own) {
         CPlayer& player = *own.squad.items[4];
         CContractTerms terms(player.contract);
         // Just the years differ from the copied contract, and no fee is passed because the player
         // is already the club's own.
         terms.years = 3;
         turnlog::MakeOffer(own, player, &terms, nullptr, 1);
     }},
    {"a fee taken back as new terms go in",
     [](CTeam& own) {
         CPlayer& player = *gTeamTable.FindById(kOtherClub)->squad.items[2];
         CContractTerms terms(player.contract);
         // No fee goes with these terms, and the last argument, true, asks for the fee bid two
         // entries earlier to be taken back.
         turnlog::MakeOffer(own, player, &terms, nullptr, 1, true);
     }},
    {"a player put on the transfer market and another on the loan market",
     [](CTeam& own) {
         // The second argument tells the markets apart: false for the transfer market, true for
         // the loan market. Two different players are used, so both listings are in the state at
         // once.
         turnlog::SetListing(*own.squad.items[8], false, true);
         turnlog::SetListing(*own.squad.items[9], true, true);
     }},
    {"the offers for a player taken back on CURRENT OFFERS",
     [](CTeam& own) { turnlog::WithdrawOffers(own, *gTeamTable.FindById(kOtherClub)->squad.items[2]); }},
    {"a player sacked on his card",
     [](CTeam& own) { turnlog::ReleasePlayer(own, own.squad.items[own.squad.count - 1]->id); }},
    {"a loan asked for another club's player",
     [](CTeam& own) { turnlog::AskForLoan(own, *gTeamTable.FindById(kOtherClub)->squad.items[6], 12, false); }},
    {"a message read and, in another inbox, one deleted",
     [](CTeam& own) {
         // Filled by UnreadMessage with the inbox of the message it finds.
         uint32_t category = 0;
         CManagerMessage* read = UnreadMessage(own, category);
         ASSERT_TRUE(read);
         read->flags[1] = 1;
         // Starts at the inbox after the one just read and wraps round, without coming back to it.
         // With category 2 the inboxes go 3, 4 and on to the last, then 0 and 1.
         for (uint32_t c = category + 1; c < category + kSenderCategories; ++c) {
             CInbox& inbox = own.humanClub->inboxes[c % kSenderCategories];
             if (inbox.messages.count > 0) {
                 // Copied first, since removing by a reference into the list would change the very
                 // message being compared.
                 const CManagerMessage deleted = inbox.messages.items[0];
                 own.humanClub->inboxes.Remove(deleted);
                 return;
             }
         }
         // Reached when no other inbox holds a message: the one just read is deleted instead,
         // again through a copy, so that a message is removed in either case.
         own.humanClub->inboxes[category].Remove(CManagerMessage(*read));
     }},
    {"a psychologist hired by a message's answer: his name and wage drawn",
     [](CTeam& own) {
         // Message 1425 concerns no player. Answering it with 1426 must lead on to 1440. The new
         // man's name and wage are drawn at random, so a load matches only if the same draws come
         // out again.
         const CAnswerOutcome out = turnlog::AnswerMessage(&own, kAssistantCategory, MessageOn(1425, nullptr), 1426, 0, 0);
         EXPECT_EQ(out.follow.id, 1440u);
         ASSERT_TRUE(own.GetEmployee(kJobPsychologist));
     }},
    {"two more years offered to a player of the club by a message's answer",
     [](CTeam& own) {
         // This message is about a player, so his id and club go with it. The answer must leave an
         // offer from his own club, found by the club's id.
         turnlog::AnswerMessage(&own, kAssistantCategory, MessageOn(1254, own.squad.items[6]), 1255, 0, 0);
         ASSERT_TRUE(own.squad.items[6]->FindClubOffer(own.id));
     }},
    {"a doctor signed from the staff market",
     [](CTeam& own) {
         // The candidate at index 1 is signed, so the market must have at least two doctors. The
         // two entries that treat injured players need this one to succeed.
         ASSERT_GT(gStaffMarket.jobs.items[kJobDoctor].count, 1);
         turnlog::SignStaff(own, kJobDoctor, 1);
     }},
    {"an injured player put in the doctor's care on INJURIES", [](CTeam& own) { TreatSquadPlayer(own, 11); }},
    {"the psychologist sacked",
     [](CTeam& own) {
         // Sacks the man hired by the message's answer further up, which is why that entry asserts
         // that he is there.
         turnlog::SackStaff(own, kJobPsychologist);
         EXPECT_FALSE(own.GetEmployee(kJobPsychologist));
     }},
    {"a youth player promoted on YOUTH TEAM",
     [](CTeam& own) {
         // Takes the first youth player. The test moves two into the youth team beforehand, so one
         // is left for the later entry that switches a youth's training.
         ASSERT_GT(own.youthTeam.count, 0);
         turnlog::PromoteYouth(own, own.youthTeam.items[0]->id, true);
     }},
    {"screens only looked at draw before and after a bid",
     [](CTeam& own) {
         (void)plat::Rand();
         // The bid stands between two draws that belong to no turnlog call. Replaying the calls
         // alone would miss them, and whatever is drawn later would come out differently.
         CPlayer& player = *gTeamTable.FindById(kOtherClub)->squad.items[5];
         CClubOffer fee{};
         fee.Set(own.id, 900000.0f, 0, 0);
         turnlog::MakeOffer(own, player, nullptr, &fee, 1);
         (void)plat::Rand();
     }},
    // The club's business (kinds 13-20).
    {"stands enlarged, a car park floor and an outlet ordered on GROUND -> WORK, a seat dearer",
     [](CTeam& own) {
         // The orders and prices are written straight into the works, with no turnlog call. They
         // reach the save as part of the club's state.
         CStadiumWorks& works = *own.stadiumWorks;
         works.seatingOrder = kExpansionOrderBase;
         works.parkingOrder = kParkingOrderBase;
         // A negative result means here that no outlet was built, and the entry stops before it
         // places the order for it.
         ASSERT_GE(works.catering.BuildOutlet(kOutletCafe, 3, own.GetStadiumCapacity(), 1), 0);
         works.cateringOrder = 3;
         works.ticketPrices[1] += 500;
         works.seasonTicketPrices[2] += 5000;
     }},
    {"a sponsorship board offer taken",
     [](CTeam& own) {
         // Takes the first side of the ground that has an offer, as which sides have one depends
         // on the game so far. With no offer on any side the pointer stays null and the assertion
         // reports it.
         CSponsorBoards& boards = *own.humanClub->sponsorBoards;
         CSponsorBoardDeal* offer = nullptr;
         for (uint32_t side = 0; side < kBoardSides && !offer; ++side)
             offer = boards.GetOffer(1, side);
         ASSERT_TRUE(offer);
         offer->SetAccepted(true);
     }},
    {"two players' insurance changed",
     [](CTeam& own) {
         // The group goes up by one and wraps from 3 to 0, so it changes from any start and stays
         // in range. A group of 4 is what the damage cases expect to see refused.
         for (int i : {3, 10})
             own.squad.items[i]->SetInsuranceGroup(static_cast<uint8_t>((own.squad.items[i]->insuranceGroup + 1) % 4));
     }},
    {"a TV offer chosen", [](CTeam& own) { own.SetTvOfferChoice(own.GetTvOfferChoice() == 0 ? 1 : 0); }},
    {"merchandise AUTO (it draws) and a price on MERCHANDISING",
     [](CTeam& own) {
         // AUTO runs first, and the price is raised on what it left, so the save has to hold both
         // the drawn result and the change made by hand.
         AutoMerchandise(own.humanClub->merchandise.lines, own.clubLevel);
         own.humanClub->merchandise.lines[4].price += 100;
     }},
    {"catering AUTO, a price cut and an order on CATERING",
     [](CTeam& own) {
         // The order by hand adds 40 to the quantity standing after AUTO, so the sequence of these
         // steps decides the final figures.
         CCatering& catering = own.humanClub->catering;
         catering.AutoOrder(gWeekCounter, own.stadiumWorks->catering, own);
         catering.entries[12].price -= 20.0f;
         catering.entries[3].Order(catering.entries[3].orderQuantity + 40);
     }},
    {"a scout's and a youth scout's search started (their weeks drawn)",
     [](CTeam& own) {
         // Two kinds of search, each in its own slot of the club. The scout's weeks are drawn
         // before the youth scout's, and swapping the two draws would give both other values.
         auto* scout = new CScoutSearch;
         scout->teamId = static_cast<uint16_t>(own.id);
         scout->ageBand = 2;
         scout->includeEu = 1;
         scout->weeksLeft = static_cast<uint8_t>(2 + RandomBelow(3));
         own.humanClub->SetScoutSearch(scout);
         auto* youth = new CYouthSearch;
         youth->teamId = static_cast<uint16_t>(own.id);
         youth->capabilities[4] = 1;
         youth->weeksLeft = static_cast<uint8_t>(RandomBelow(6) + 20);
         own.humanClub->SetYouthSearch(youth);
     }},
    {"the objective bonus raised on BOARD and the notices read that screens take as they open",
     [](CTeam& own) {
         // The bonus is what surely changes the state in this entry, as the notices below may or
         // may not lie in an inbox on the day.
         own.objectiveBonus += 50000000;
         for (uint32_t notice : {1090u, 1200u, 1201u, 1202u})
             own.humanClub->inboxes.RemoveKind(notice);
     }},
    {"a bank loan taken, another taken and repaid",
     [](CTeam& own) {
         // The loan in slot 0 stays, while slot 1 is filled and repaid within the entry. The save
         // must bring back the first loan and also what the repayment did.
         turnlog::TakeLoan(own, 0, 40000000.0f, 30);
         turnlog::TakeLoan(own, 1, 10000000.0f, 12);
         turnlog::RepayLoan(own, 1);
     }},
    // What screens change of the club's own without a call of the list's,
    // and the card's answers: each made as its screen makes it.
    {"another club's fee offer accepted on the card's OFFERS page (the bidder told) and a loan request refused",
     [](CTeam& own) {
         // Here the computer club is the one that acts, and the managed club answers. The bid and
         // the loan request concern two different players, so the two answers do not meet.
         CTeam& other = *gTeamTable.FindById(kOtherClub);
         CPlayer& player = *own.squad.items[14];
         CClubOffer fee{};
         fee.Set(other.id, 3000000.0f, 0, 0);
         // The other club's bid and loan request as the list keeps them.
         turnlog::MakeOffer(other, player, nullptr, &fee, 1);
         turnlog::AskForLoan(other, *own.squad.items[15], 10, false);
         // Asserted rather than expected, as the next line reads the offer's status through a
         // pointer and needs the answer to have gone through.
         ASSERT_TRUE(turnlog::AnswerClubOffer(own, player, other.id, true));
         EXPECT_TRUE(player.FindPlayerOffer(other.id)->status & kOfferAccepted);
         // A refusal leaves its trace on the player, as the flag that says the approach has been
         // answered.
         RefuseLoanOffer(*own.squad.items[15]);
         EXPECT_TRUE(own.squad.items[15]->approachFlags & kApproachAnswered);
     }},
    {"an injured player put in the doctor's care on his card", [](CTeam& own) { TreatSquadPlayer(own, 12); }},
    {"a player's role chosen in the roles dialog",
     [](CTeam& own) {
         // Flips the lowest bit, so 6 becomes 7 and 7 becomes 6: the position changes from any
         // start.
         CPlayer& player = *own.squad.items[3];
         player.currentPosition = static_cast<uint8_t>(player.currentPosition ^ 1);
     }},
    {"a youth player's training switched on YOUTH TEAM",
     [](CTeam& own) {
         // Takes the last youth player, where the promotion took the first.
         ASSERT_GT(own.youthTeam.count, 0);
         CPlayer& youth = *own.youthTeam.items[own.youthTeam.count - 1];
         youth.trainingFlag = youth.trainingFlag ? 0 : 1;
     }},
    {"a player added to the BRIEFCASE and another taken off it",
     [](CTeam& own) {
         // Works on the club's own list, which must have two places. The test enlarges it
         // beforehand if the club has fewer.
         CLista<CScoutEntry>& list = own.humanClub->scoutList;
         ASSERT_GE(list.count, 2);
         // The first place is filled and stays so. The second is filled and then emptied with a
         // null player, which is how one is taken off.
         list.items[0].Init(gTeamTable.FindById(kOtherClub)->squad.items[9]);
         list.items[1].Init(gTeamTable.FindById(kOtherClub)->squad.items[10]);
         list.items[1].Init(nullptr);
     }},
    {"a player offered the chance to nationalise on his card",
     [](CTeam& own) {
         // The flag is flipped, not set, so the state changes whether or not it was on before.
         CPlayer& player = *own.squad.items[16];
         player.byteA = static_cast<uint8_t>(player.byteA ^ kNationalisationPending);
     }},
    {"a match of two computer clubs marked on VIEW MATCHES", [](CTeam&) { MarkAComputerMatch(); }},
    {"INTERNATIONAL CALL-UPS switched on in GAME OPTIONS: the calendar read",
     [](CTeam&) {
         // The calendar must still be empty, or the count after reading it would prove nothing.
         ASSERT_EQ(gCallUpCalendar.GetDateCount(), 0u);
         optCallUps = 1;
         turnlog::ReadCallUpCalendar();
         EXPECT_GT(gCallUpCalendar.GetDateCount(), 0u);
     }},
    {"LATEST TRANSFERS sorted by the fee, then the other way",
     [](CTeam&) {
         // Sort keys count from 0, so 7 is the eighth column. The second sort turns the order
         // round, and that is the order the save must bring back.
         turnlog::SortTransferLog(7, false);
         turnlog::SortTransferLog(7, true);
     }},
    {"the weekly save and the team assistant ticked in GAME OPTIONS, the RATING view chosen",
     [](CTeam&) {
         // Options of the whole game and not of the club, each flipped so that it changes from
         // either value.
         optWeeklySave = optWeeklySave ? 0 : 1;
         optAssistTeam = optAssistTeam ? 0 : 1;
         optListDisplay = optListDisplay ? 0 : 1;
     }},
    {"a virtual competition set up on its screen, to be made before the next day",
     [](CTeam& own) {
         // The plan is just recorded here. Its manager's club has to be one of the teams, as a
         // plan that breaks this is refused on loading.
         CVirtualCompetitionPlan plan;
         plan.competition = 6004;
         plan.teams = {static_cast<uint16_t>(own.id), static_cast<uint16_t>(kOtherClub)};
         plan.managers.push_back({"HEADLESS", static_cast<uint16_t>(own.id)});
         turnlog::PlanVirtualCompetition(plan);
     }},
};

class SavedTurn : public SeasonRun {};

// Each call of the table made in the first match turn, then a save: the game
// loaded from it opens that turn with the state the save left, to the last
// byte, and saving again there writes the same body.
TEST_F(SavedTurn, EachKindOfCallSavedInATurnIsThereAfterTheLoad)
{
    // Has to be on before the career starts. A save in a turn is made from the state at the day's
    // start together with the list of what the turn did since.
    career.keepDayStartSave = true;
    std::vector<TurnBytes> saves, states;
    // The state before the first call, which the first entry is compared with. Later entries are
    // compared with the state after the one before.
    TurnBytes untouched;
    CGameDate turnDay;
    screens.onTurn = [&](CTeam* team, uint32_t startScreen, uint32_t) {
        // Lets the table run once, at the managed club's first turn that opens with the match
        // menu. Once there are saves, later turns fall through.
        if (!saves.empty() || startScreen != kScreenMatchMenu || !team || team->id != kTurnClub)
            return;
        turnDay = gCurrentDate;
        untouched = LiveState(screens);
        // The state is taken right after the call and before the save, so states[i] and saves[i]
        // belong to the same moment. All saves come from one turn and grow longer in calls as the
        // index rises.
        for (const TurnCall& c : kTurnCalls) {
            c.call(*team);
            states.push_back(LiveState(screens));
            saves.push_back(SaveCareerToBytes(career));
        }
    };
    StartCareer(61, kTurnClub);
    // Two players of the club's youth team, for the promotion and the training.
    CTeam& club = *gTeamTable.FindById(kTurnClub);
    // Takes the last but one of the squad twice. With 25 players that is index 23, then, with 24
    // left, index 22. The low squad places that the table names by number do not move.
    for (int i = 0; i < 2; ++i)
        club.AddYouthPlayer(club.RemovePlayer(club.squad.items[club.squad.count - 2]->id));
    // Two players out for months, for the doctor's care; a scout, for the briefcase.
    club.squad.items[11]->injury.Start(12);
    // Twelve weeks are 84 days, more than the 80 the loop below may run, so if a week comes off
    // every seven days both players are still injured when the doctor is asked.
    club.squad.items[12]->injury.Start(12);
    // The BRIEFCASE entry writes to two places of this list and asserts that they exist.
    if (club.humanClub->scoutList.count < 2)
        club.humanClub->ResizeScoutList(2);
    // Stops with the day on which the table was run. If no such turn comes in 80 days, saves stays
    // empty and the count check below fails.
    for (int day = 0; day < 80 && saves.empty(); ++day)
        RunDay();
    // The callback holds references to this test's locals, so it is taken off before they go away.
    screens.onTurn = nullptr;
    career.EndCareer();
    // The career has changed the global tables. Loading them anew keeps its players and clubs from
    // leaking into the careers loaded below.
    world::LoadTables();
    // Must hold before the loop, which uses one index for the saves, the states and the table.
    ASSERT_EQ(saves.size(), std::size(kTurnCalls));

    for (size_t i = 0; i < saves.size(); ++i) {
        SCOPED_TRACE(kTurnCalls[i].what);
        // Each call changed the state: a load that dropped it would show.
        EXPECT_NE(states[i], i == 0 ? untouched : states[i - 1]);
        TurnBytes loaded, again;
        // A new headless career for every save, so nothing is carried over from the one before.
        world::CHeadlessCareer run;
        // No career is started here, the game comes from the save, so the screens have to be told
        // which club is the manager's.
        run.screens.humanTeam = kTurnClub;
        run.career.keepDayStartSave = true;
        run.screens.onTurn = [&](CTeam* team, uint32_t, uint32_t) {
            // Takes the first turn that opens for the club and ignores the rest of the day. That
            // first turn has to be the saved one.
            if (loaded.empty() && team && team->id == kTurnClub) {
                loaded = LiveState(run.screens);
                // Saved after the state was taken, and from inside the loaded turn, so it shows
                // that the list of calls survives a load and can be written again.
                again = SaveCareerToBytes(run.career);
            }
        };
        std::string error;
        ASSERT_TRUE(LoadCareerFromBytes(run.career, saves[i].data(), saves[i].size(), error)) << error;
        // The load alone must already set the date, before any day is run.
        EXPECT_EQ(gCurrentDate, turnDay);
        // The saved turn opens while the day runs, not during the load, and that is when the
        // callback above fills both buffers.
        run.RunDay();
        run.career.EndCareer();
        world::LoadTables();
        // Checked after the career is ended and the tables are fresh, so stopping here leaves the
        // globals in order for the next test.
        ASSERT_FALSE(loaded.empty());
        // An empty text means that the two are equal. Otherwise it tells about the difference and
        // is printed with the failure.
        EXPECT_EQ(save_bytes::Difference(loaded, states[i]), "") << "the loaded turn's state differs";
        EXPECT_EQ(save_bytes::Difference(BodyOf(again), BodyOf(saves[i])), "") << "a second save differs";
    }
}

// A cup matchday played over two days: club 303 is in group 7 of the
// Valdoria Cup, which plays on Thursday 23 September 1999, the day after the
// matchday's listed date. Every turn has the day's start to save from, and a
// game saved in that Thursday's turn opens there with the turn's changes.
TEST_F(SavedTurn, ATurnOnACupMatchdaysSecondDayIsSavedFromThatDaysStart)
{
    career.keepDayStartSave = true;
    const CGameDate thursday(23, 9, 1999);
    TurnBytes save, state;
    // Counts the turns seen up to the save, to show that the day-start check below really ran.
    int turns = 0;
    screens.onTurn = [&](CTeam* team, uint32_t, uint32_t) {
        // Once the save is made, the turns that follow are neither counted nor checked.
        if (!team || team->id != 303 || !save.empty())
            return;
        ++turns;
        // Checked on every turn up to the save, not just on the Thursday. The casts print the date
        // as numbers.
        EXPECT_FALSE(career.DayStartSave().empty()) << "no day start on " << int(gCurrentDate.day) << "/"
                                                   << int(gCurrentDate.month);
        if (!(gCurrentDate == thursday))
            return;
        // Two changes of different kinds, so the save holds more than the day's start and a lost
        // list would show.
        team->winBonus += 5000000;
        team->SetTvOfferChoice(team->GetTvOfferChoice() + 1);
        state = LiveState(screens);
        save = SaveCareerToBytes(career);
    };
    StartCareer(1999, 303);
    // The Thursday itself is still run, as the loop ends once the date is past it. If the club had
    // no turn that day, save would be empty and the assertion below would fail.
    while (save.empty() && !(thursday < gCurrentDate))
        RunDay();
    screens.onTurn = nullptr;
    career.EndCareer();
    world::LoadTables();
    ASSERT_FALSE(save.empty());
    // More than ten turns must have passed, or the day-start check would have covered little.
    EXPECT_GT(turns, 10);

    TurnBytes loaded, again;
    world::CHeadlessCareer run;
    run.screens.humanTeam = 303;
    run.career.keepDayStartSave = true;
    run.screens.onTurn = [&](CTeam* team, uint32_t, uint32_t) {
        if (loaded.empty() && team && team->id == 303) {
            // The saved turn is open: what the day shows from here on is new.
            EXPECT_FALSE(turnlog::ReplayingKeptTurns());
            // As in the first test, the state is taken before the second save is made.
            loaded = LiveState(run.screens);
            again = SaveCareerToBytes(run.career);
        }
    };
    std::string error;
    ASSERT_TRUE(LoadCareerFromBytes(run.career, save.data(), save.size(), error)) << error;
    // The game must open on the Thursday, not on the matchday's listed date one day earlier.
    EXPECT_EQ(gCurrentDate, thursday);
    // Until then the day's matches were seen before the save: none is shown again.
    EXPECT_TRUE(turnlog::ReplayingKeptTurns());
    // Replays the kept turns and then opens the saved one, so the replaying flag goes from true
    // before this call to false inside the callback.
    run.RunDay();
    run.career.EndCareer();
    world::LoadTables();
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(save_bytes::Difference(loaded, state), "") << "the loaded turn's state differs";
    EXPECT_EQ(save_bytes::Difference(BodyOf(again), BodyOf(save)), "") << "a second save differs";
}

// ---- damaged lists ----

void TurnPut(TurnBytes& b, uint32_t v)
{
    // Adds the lowest byte first, the reverse of TurnU32: 301 goes in as 2D 01 00 00.
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// The file with its TURN section replaced by `section`, sealed again.
TurnBytes WithTurnSection(const TurnBytes& file, const TurnBytes& section)
{
    // Starts at the checksum, the last four bytes, so a file without a TURN section gets the new
    // one added at its end.
    size_t at = file.size() - 4;
    // The letters TURN may turn up by chance in other data. A place counts only if the length
    // after them leads exactly to the checksum, which makes it the last section. The bound leaves
    // room for the eight bytes of tag and length.
    for (size_t i = 16; i + 8 <= file.size(); ++i)
        if (std::memcmp(&file[i], "TURN", 4) == 0 && i + 8 + TurnU32(file, i + 4) == file.size() - 4)
            at = i;
    // Keeps what stands before the old section, and so drops that section and the old checksum
    // together.
    TurnBytes b(file.begin(), file.begin() + static_cast<long>(at));
    b.insert(b.end(), section.begin(), section.end());
    // The checksum is made again over the whole changed file. Otherwise the load could stop at a
    // wrong sum and the damage inside the section would not be reached.
    TurnPut(b, static_cast<uint32_t>(crc32(0L, b.data(), static_cast<uInt>(b.size()))));
    return b;
}

// Uses the game's own writer, so tag, lengths and counts are right and the damage lies just in
// what is passed in. The writer takes a count of 0 turns or an unknown kind as it comes.
TurnBytes TurnSection(uint32_t turns, const std::vector<CTurnAction>& actions)
{
    CTurnLog log;
    log.turns = turns;
    log.actions = actions;
    CSaveWriter out;
    WriteTurnLog(out, log);
    return out.Data();
}

// Puts the words in as four bytes each and the tail as single bytes. Two words and the tail {1, 1,
// 7} make 11 bytes of arguments.
CTurnAction TurnCallOf(uint32_t turn, uint8_t kind, const std::vector<uint32_t>& words,
                       const std::vector<uint8_t>& tail = {})
{
    CTurnAction a;
    a.turn = turn;
    a.kind = kind;
    for (uint32_t w : words)
        TurnPut(a.args, w);
    a.args.insert(a.args.end(), tail.begin(), tail.end());
    return a;
}

class DamagedTurn : public SeasonRun {};

// A list that is damaged or names what cannot be is refused, naming the
// section and the byte, and the career in memory stays as it was.
TEST_F(DamagedTurn, EachDamageIsRefusedNamingTheSectionAndTheByte)
{
    career.keepDayStartSave = true;
    TurnBytes file;
    // Saves in the first turn of the managed club, whatever screen it opens with.
    screens.onTurn = [&](CTeam* team, uint32_t, uint32_t) {
        if (!file.empty() || !team)
            return;
        // The single change of the turn, made without a turnlog call. It is why the list is
        // expected to hold exactly one call, the club's state.
        team->winBonus = 10000000;
        file = SaveCareerToBytes(career);
    };
    StartCareer(62, kTurnClub);
    for (int day = 0; day < 60 && file.empty(); ++day)
        RunDay();
    screens.onTurn = nullptr;
    ASSERT_FALSE(file.empty());
    const uint32_t other = gTeamTable.FindById(kOtherClub)->squad.items[0]->id;
    // Taken while the career is still open, and compared after every refused load.
    const std::string before = StateDump();
    // The saved list: one turn, the club's state (its record alone).
    const CTurnLog& kept = turnlog::Today();
    ASSERT_EQ(kept.actions.size(), 1u);
    ASSERT_EQ(kept.actions[0].kind, kTurnClubState);
    // A copy, since the damaged calls are made from it and one is still built after the loads have
    // been tried.
    const CTurnAction settings = kept.actions[0];
    // The club's id fills the bytes 0 to 3, and byte 4 tells which parts follow as bits. In the
    // cases below 1 is the options, 2 the club's record, 4 the club's parts and 8 players'
    // records. After the 2 come the record's length in bytes 5 to 8 and the record.
    ASSERT_EQ(settings.args[4], 2); // the record's part
    // Where the first call's arguments start: tag, length, turns, state, count;
    // then turn, kind, state, length.
    const size_t turnAt = WithTurnSection(file, {}).size() - 4;
    // Eight bytes of tag and length, twelve for the three numbers of the list, and thirteen for
    // the call's head of 4 + 1 + 4 + 4: the arguments start 33 bytes after the section does.
    const size_t argsAt = turnAt + 8 + 12 + 13;
    // Overwrites four bytes of the good call, lowest first. At 0 that replaces the club's id, so
    // 9876 goes in as 94 26 00 00; at 5 it replaces the record's length.
    const auto damagedSettings = [&](size_t at, uint32_t value) {
        CTurnAction a = settings;
        for (int i = 0; i < 4; ++i)
            a.args[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
        return TurnSection(1, {a});
    };
    CTurnAction cut = settings;
    // The record's length still counts the three bytes that are gone, so the reader runs past the
    // call's end.
    cut.args.resize(cut.args.size() - 3);
    CTurnAction longer = settings;
    // One byte that no length accounts for, so the record reads well and the call has something
    // left over.
    longer.args.push_back(0);
    // The record one byte longer than its fields, its length with it.
    CTurnAction longerRecord = longer;
    // Now the record's length covers the extra byte as well. The reader has to notice it inside
    // the record, which gives a different message from the case before.
    longerRecord.args[5] = static_cast<uint8_t>(longerRecord.args[5] + 1);
    // Parts of the club's state made whole.
    const auto statePart = [](uint8_t mask, const std::vector<uint8_t>& part) {
        // Lays out one part as the reader expects it: the bits, the part's length, then its bytes.
        // Length and content agree, so just the content can be at fault.
        std::vector<uint8_t> tail{mask};
        TurnPut(tail, static_cast<uint32_t>(part.size()));
        tail.insert(tail.end(), part.begin(), part.end());
        return TurnCallOf(1, kTurnClubState, {kTurnClub}, tail);
    };
    CSaveWriter optionsOut;
    WriteOptions(optionsOut);
    std::vector<uint8_t> badOption = optionsOut.Data();
    // The options come from the real writer and one value is overwritten, so the message about a 7
    // points to that byte alone.
    badOption[4] = 7;
    CPlayer& own = *gTeamTable.FindById(kTurnClub)->squad.items[0];
    CSaveWriter playerOut;
    WritePlayerRecord(playerOut, own);
    // The bit for players' records, a count of one, then the id of another club's player with the
    // record of one of the manager's own. Both are valid by themselves and do not belong together.
    std::vector<uint8_t> otherPlayer{8};
    TurnPut(otherPlayer, 1);
    TurnPut(otherPlayer, other);
    TurnPut(otherPlayer, static_cast<uint32_t>(playerOut.Data().size()));
    otherPlayer.insert(otherPlayer.end(), playerOut.Data().begin(), playerOut.Data().end());

    // A virtual competition's plan as its set-up screen records it.
    const auto planCall = [](std::vector<uint16_t> clubs, uint16_t managed) {
        // The plan is written straight to bytes and not handed to turnlog, so the running career
        // does not change and its dump stays comparable. The manager's club is passed apart from
        // the teams, so that it can lie outside them.
        CVirtualCompetitionPlan plan;
        plan.competition = kVirtualLeagueId;
        plan.teams = std::move(clubs);
        plan.managers.push_back({"HEADLESS", managed});
        CSaveWriter args;
        WriteVirtualPlan(args, plan);
        CTurnAction a;
        a.turn = 1;
        a.kind = kTurnVirtualPlan;
        a.args = args.Data();
        return TurnSection(1, {a});
    };
    // Past the competition, the switch and the count: the first club's id.
    const size_t planClubAt = argsAt + 4 + 1 + 4;
    // Holds a part of the message to look for, not the whole of it.
    struct Case {
        const char* what;
        TurnBytes section;
        std::string named;
    };
    // The byte expected in a message is mostly the one just after the bad value: argsAt + 4 for a
    // club's id, + 5 for the bits of the parts, + 8 for a player's id after the club's. The two
    // plan cases name the first byte of the second club's id, two bytes past planClubAt, as these
    // ids are 16 bits wide.
    const Case cases[] = {
        {"no turn", TurnSection(0, {}), "a count of turns of 0 out of range"},
        {"a virtual league of one club eight times", planCall(std::vector<uint16_t>(8, 316), 316),
         "the club 316 twice in a virtual competition (section TURN, byte " + std::to_string(planClubAt + 2) + ")"},
        {"a virtual league of a club that does not exist", planCall({316, 12345}, 316),
         "a virtual competition's club 12345, which does not exist (section TURN, byte " +
             std::to_string(planClubAt + 2) + ")"},
        {"a virtual league whose manager's club plays no part", planCall({316, 302}, kTurnClub),
         "a virtual competition's manager of the club 301, which does not take part"},
        {"a call of an unknown kind", TurnSection(1, {TurnCallOf(1, 99, {kTurnClub})}), "a call of kind 99"},
        {"a call of a turn after the last", TurnSection(1, {TurnCallOf(2, kTurnOffer, {})}), "a call's turn of 2"},
        {"a club's state of a club that does not exist", damagedSettings(0, 9876),
         "club 9876, which does not exist (section TURN, byte " + std::to_string(argsAt + 4) + ")"},
        {"a club's state of no part", TurnSection(1, {TurnCallOf(1, kTurnClubState, {kTurnClub}, {0})}),
         "a club's state of parts 0 (section TURN, byte " + std::to_string(argsAt + 5) + ")"},
        {"a club's state of an unknown part", TurnSection(1, {TurnCallOf(1, kTurnClubState, {kTurnClub}, {16})}),
         "a club's state of parts 16"},
        {"a club's record beyond the call", damagedSettings(5, 0x7FFFFFF), "beyond what the file holds"},
        {"a club's record cut short", TurnSection(1, {cut}), "beyond what the file holds (section TURN"},
        {"a club's state longer than its parts", TurnSection(1, {longer}),
         "a call longer than its arguments (section TURN, byte " + std::to_string(argsAt + settings.args.size()) +
             ")"},
        {"a club's record longer than its fields", TurnSection(1, {longerRecord}),
         "a club's record longer than its fields (section TURN, byte " +
             std::to_string(argsAt + settings.args.size()) + ")"},
        {"the state of a club no manager runs", damagedSettings(0, kOtherClub),
         "a call on the club 302, which no manager runs (section TURN, byte " + std::to_string(argsAt + 4) + ")"},
        {"an option out of range", TurnSection(1, {statePart(1, badOption)}), "an option of 7 out of range"},
        {"a club's parts of an unknown kind", TurnSection(1, {statePart(4, {8})}), "team 301 with parts 8"},
        {"a player's record under another player's id", TurnSection(1, {TurnCallOf(1, kTurnClubState, {kTurnClub}, otherPlayer)}),
         "the record of player " + std::to_string(own.id) + " for player " + std::to_string(other)},
        {"a card's offer answer cut short",
         TurnSection(1, {TurnCallOf(1, kTurnOfferAnswer, {kTurnClub, own.id, kOtherClub})}),
         "truncated value (section TURN"},
        // The team's settings as files of version 3 keep them.
        {"settings of a club that does not exist", TurnSection(1, {TurnCallOf(1, kTurnTeam, {9876})}),
         "club 9876, which does not exist"},
        {"a tactic slot out of range", TurnSection(1, {TurnCallOf(1, kTurnTeam, {kTurnClub, 64})}),
         "a tactic slot of 64"},
        {"a count of tactics beyond the call", TurnSection(1, {TurnCallOf(1, kTurnTeam, {kTurnClub, 0, 60})}),
         "beyond what the file holds"},
        {"an offer for a player who does not exist", TurnSection(1, {TurnCallOf(1, kTurnOffer, {kTurnClub, 0x7FFFFF}, {0, 1})}),
         "player 8388607, who does not exist (section TURN, byte " + std::to_string(argsAt + 8) + ")"},
        {"an offer's unknown flags", TurnSection(1, {TurnCallOf(1, kTurnOffer, {kTurnClub, other}, {8, 1})}),
         "an offer's flags of 8"},
        {"an offer's terms cut short", TurnSection(1, {TurnCallOf(1, kTurnOffer, {kTurnClub, other}, {1, 1, 7})}),
         "truncated value (section TURN"},
        {"inboxes of a club that does not exist", TurnSection(1, {TurnCallOf(1, kTurnInbox, {9876})}),
         "club 9876, which does not exist"},
        {"an inbox's count beyond the call", TurnSection(1, {TurnCallOf(1, kTurnInbox, {kTurnClub, 5000})}),
         "beyond what the file holds"},
        {"an answer in an inbox that does not exist",
         TurnSection(1, {TurnCallOf(1, kTurnAnswer, {kTurnClub, 9, 1425, 0, 0, 0, 1426, 0}, {0})}), "an inbox of 9"},
        {"an answer cut short", TurnSection(1, {TurnCallOf(1, kTurnAnswer, {kTurnClub, 8, 1425, 0, 0, 0, 1426})}),
         "truncated value (section TURN"},
        {"a staff job that does not exist", TurnSection(1, {TurnCallOf(1, kTurnSackStaff, {kTurnClub, 11})}),
         "a staff job of 11"},
        {"a staff candidate out of range", TurnSection(1, {TurnCallOf(1, kTurnSignStaff, {kTurnClub, 4, 255})}),
         "a staff candidate of 255"},
        {"a promotion of a player who does not exist",
         TurnSection(1, {TurnCallOf(1, kTurnPromote, {kTurnClub, 0x7FFFFF}, {1})}), "player 8388607, who does not exist"},
        {"a call of a kind past the last", TurnSection(1, {TurnCallOf(1, 27, {kTurnClub})}), "a call of kind 27"},
        {"a virtual competition that does not exist", TurnSection(1, {TurnCallOf(1, kTurnVirtualPlan, {6006})}),
         "a virtual competition 6006 that does not exist"},
        {"a viewing mark on an impossible day",
         TurnSection(1, {TurnCallOf(1, kTurnViewMark, {1003, 0x00FF0000})}), "a match's impossible date"},
        {"a transfer log sorted by a tenth column", TurnSection(1, {TurnCallOf(1, kTurnLogSort, {9}, {0})}),
         "a transfer log's sort key of 9"},
        {"the business of a club no manager runs", TurnSection(1, {TurnCallOf(1, kTurnTvOffer, {kOtherClub, 0})}),
         "a call on the club 302, which no manager runs (section TURN, byte " + std::to_string(argsAt + 4) + ")"},
        {"the staff of a club no manager runs", TurnSection(1, {TurnCallOf(1, kTurnSackStaff, {kOtherClub, 1})}),
         "a call on the club 302, which no manager runs"},
        {"the settings of a club no manager runs", TurnSection(1, {TurnCallOf(1, kTurnTeam, {kOtherClub, 0, 0})}),
         "a call on the club 302, which no manager runs"},
        {"an insurance group past the last", TurnSection(1, {TurnCallOf(1, kTurnInsurance, {kTurnClub, 1, other}, {4})}),
         "an insurance group of 4 (section TURN, byte " + std::to_string(argsAt + 13) + ")"},
        {"a TV offer choice below none", TurnSection(1, {TurnCallOf(1, kTurnTvOffer, {kTurnClub, 0xFFFFFFFEu})}),
         "a TV offer choice of -2"},
        {"a youth scout's search in the scout's slot",
         TurnSection(1, {TurnCallOf(1, kTurnSearches, {kTurnClub}, {2, 45, 1, 0, 20, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0})}),
         "a youth scout's search in the other slot"},
        {"a search of no kind", TurnSection(1, {TurnCallOf(1, kTurnSearches, {kTurnClub}, {3, 45, 1, 0, 20})}),
         "a search of unknown kind 3"},
        {"a bank loan in a fifth slot", TurnSection(1, {TurnCallOf(1, kTurnBankLoan, {kTurnClub, 4}, {0})}),
         "a loan slot of 4 out of range"},
        {"merchandise cut short", TurnSection(1, {TurnCallOf(1, kTurnMerchandise, {kTurnClub, 0, 100})}),
         "truncated value (section TURN"},
        {"a call's length beyond the section",
         [&] {
             // A good offer call to begin with: two words and two bytes, so ten bytes of
             // arguments.
             TurnBytes s = TurnSection(1, {TurnCallOf(1, kTurnOffer, {kTurnClub, other}, {0, 1})});
             // Past the section's 8 bytes, the list's 12, and the call's turn, kind and state of 9
             // stands the low byte of its length. It goes from 10 to 255, more than the section
             // still holds.
             s[8 + 12 + 9] = 0xFF;
             return s;
         }(),
         "beyond what the file holds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TurnBytes damaged = WithTurnSection(file, c.section);
        std::string error;
        // Loads into the running career on purpose: a load that wrote anything before it found the
        // damage would show in the dump below.
        EXPECT_FALSE(LoadCareerFromBytes(career, damaged.data(), damaged.size(), error));
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
        EXPECT_NE(error.find("section TURN"), std::string::npos) << error;
        EXPECT_EQ(StateDump(), before);
    }
    // Turns out of order: the second call names the first turn after the second.
    CTurnAction second = settings;
    // The list is given two turns, so a call of turn 2 is in range by itself and just the step
    // back to turn 1 is wrong.
    second.turn = 2;
    const TurnBytes backwards = WithTurnSection(file, TurnSection(2, {second, settings}));
    std::string error;
    EXPECT_FALSE(LoadCareerFromBytes(career, backwards.data(), backwards.size(), error));
    EXPECT_NE(error.find("a call's turn of 1 out of range (section TURN"), std::string::npos) << error;
    // The format before the turn list (version 2) still loads; a turn list
    // is no part of it.
    const TurnBytes withList = save_bytes::AsFormat(file, 2);
    // The same bytes marked as version 2 are refused for the section itself, whatever it holds.
    EXPECT_FALSE(LoadCareerFromBytes(career, withList.data(), withList.size(), error));
    EXPECT_NE(error.find("unknown section TURN"), std::string::npos) << error;
    // With the section taken out, what is left is the state at the day's start, which version 2
    // can hold.
    const TurnBytes dayStart = save_bytes::AsFormat(WithTurnSection(file, {}), 2);
    // The first load here that succeeds, and it replaces the career in memory. That is why the
    // cases compared with the earlier dump all come before it.
    EXPECT_TRUE(LoadCareerFromBytes(career, dayStart.data(), dayStart.size(), error)) << error;
    // A list of version 3, which kept own state part by part, still loads.
    const TurnBytes version3 = save_bytes::AsFormat(
        WithTurnSection(file, TurnSection(1, {TurnCallOf(1, kTurnTvOffer, {kTurnClub, 0}),
                                              TurnCallOf(1, kTurnBoard, {kTurnClub, 7})})),
        3);
    // Two calls of separate kinds, where the present format keeps one call for the club's whole
    // state. The old kinds must therefore stay readable.
    EXPECT_TRUE(LoadCareerFromBytes(career, version3.data(), version3.size(), error)) << error;
    // Version 4, whose competitions name no class, still loads.
    const TurnBytes version4 = save_bytes::AsFormat(file, 4);
    // Made from the file as saved, turn list included, so the list has to load in version 4 as
    // well.
    EXPECT_TRUE(LoadCareerFromBytes(career, version4.data(), version4.size(), error)) << error;
    // The file as it was saved loads.
    EXPECT_TRUE(LoadCareerFromBytes(career, file.data(), file.size(), error)) << error;
}

} // namespace
