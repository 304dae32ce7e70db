#pragma once
#include <cstdint>

#include "manager/club/ManagerMessage.h"

class CPlayer;
class CTeam;

// What a staff message's answer does to the game, apart from the window that
// shows it: the messages window calls it when the player answers, and a
// loaded game's turn calls it again to repeat the answer.
struct CAnswerOutcome {
    bool close = false;      // the window closes, opening `screen` (0: none)
    uint32_t screen = 0;
    CManagerMessage follow;  // otherwise the follow-up filed (id 0: none)
    int animation = 0;       // the speaker's animation (0: none)
};

// The answer `answerId` to `message`, shown in the inbox of `category`;
// `answerParam` is the player the answer itself names, `loanWeeks` the weeks
// the loan dialog gave (the loan answer). A player or a club the message
// names that is no longer there makes the answer do nothing.
CAnswerOutcome ActOnAnswer(CTeam* team, uint32_t category, const CManagerMessage& message, uint32_t answerId,
                           uint32_t answerParam, uint32_t loanWeeks);

// The managed club's answer to another club's fee offer for one of its
// players, by the card's OFFERS page or by messages 1217 and 1218: the offer
// is marked answered, and accepted or not. The card (`tellBidder`) also tells
// the bidding club when its offer's acceptance changes. False when the
// player has no offer of that club.
bool AnswerClubOffer(CPlayer& player, uint32_t bidderId, bool accept, uint32_t managedTeam, bool tellBidder);

// Answers that only open another screen (and change nothing): the screen, or 0.
uint32_t AnswerScreen(uint32_t answerId);
// Answers that open the player card at a page: the page, or 0.
uint32_t AnswerCardPage(uint32_t answerId);
// The ground's works answers, and whether the club's ground can take one now.
bool IsWorksAnswer(uint32_t answerId);
bool WorksAnswerOpen(const CTeam* team, uint32_t answerId);
// The answer that asks for a loan: the window asks for the weeks first.
constexpr uint32_t kLoanAnswer = 1210;
constexpr uint32_t kDismissStaffAnswer = 1240;
