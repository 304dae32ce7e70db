/*
 * Carries out the answers a manager gives to staff messages. ActOnAnswer tries the constant tables
 * first (screens, player card, ground works, win bonus, shop prices, hiring), then the contract,
 * fee, withdrawal and listing groups, and last a switch for single answers; the first match
 * returns. Changes go straight to the team, its human club, its ground or the player. The outcome
 * it returns tells the window whether to close, perhaps opening a screen, or which follow-up
 * message to file. AnswerClubOffer marks a bid as answered and, if asked, replaces the bidder's
 * earlier notice.
 */
#include "manager/club/MessageAnswers.h"

#include <algorithm>
#include <iterator>

#include "manager/club/Contract.h"
#include "manager/club/Correspondence.h"
#include "manager/club/HumanClub.h"
#include "manager/club/Merchandise.h"
#include "manager/club/PlayerSearch.h"
#include "manager/club/StadiumWorks.h"
#include "manager/database/Country.h"
#include "manager/database/Format.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/core/Str.h"

namespace {

// Answers that take the manager to another screen, and the screen.
struct Navigation {
    uint32_t answer;
    // Must not be 0, since AnswerScreen returns 0 for an answer that is not in the table.
    uint32_t screen;
};
constexpr Navigation kNavigation[] = {
    {10001, 920}, {10002, 921}, {10003, 922}, {10004, 923}, {10005, 924}, {10006, 925}, {10007, 926},
    {10008, 927}, {1212, 927},  {10009, 928}, {1215, 929},  {10010, 929}, {10011, 931}, {10012, 932},
    {10013, 933}, {1205, 934},  {10014, 934}, {10015, 935}, {10016, 938}, {1211, 939},  {1216, 939},
    {10017, 939}, {1424, 941},  {10018, 941}, {10019, 943}, {1222, 944},  {1438, 944},  {10020, 944},
    {10021, 950}, {10022, 956}, {10023, 957}, {1173, 958},  {1347, 958},  {10024, 958}, {10025, 959},
    {10026, 960}, {10027, 961}, {10028, 962}, {1496, 965},  {1429, 912},
};

// The shop prices an answer sets.
struct PriceAnswer {
    uint32_t answer;
    uint32_t price;
};
constexpr PriceAnswer kPriceAnswers[] = {{1237, 10000}, {1238, 15000}, {1239, 20000}, {1241, 5000}, {1242, 12000}};

// Answers that open the player card at a page (screen 955).
struct CardAnswer {
    uint32_t answer;
    // Must not be 0 either: ActOnAnswer takes a page of 0 to mean that the answer opens no card.
    uint32_t page;
};
constexpr CardAnswer kCardAnswers[] = {{1050, 5}, {1204, 5}, {1254, 5}, {1259, 5}, {1419, 5},
                                       {1214, 4}, {1219, 6}, {1378, 6}, {1395, 6}};

// Staff an answer hires: the job and the follow-up.
struct HireAnswer {
    uint32_t answer;
    uint32_t job;
    uint32_t followUp;
};
constexpr HireAnswer kHireAnswers[] = {{1426, kJobPsychologist, 1440},
                                       {1428, kJobGroundsman, 1442},
                                       {1430, kJobChiefScout, 1443}};

// Answers that raise a level of the ground's facilities (kinds 0, 2, 3 and 4
// of the facility works) or of its extras (the sickroom), the level's bound
// and the follow-up.
struct WorksAnswer {
    uint32_t answer;
    // A pointer to member, so that a row names the counter to raise and ActOnAnswer needs no
    // branch for each kind of work.
    uint32_t CStadiumWorks::*level;
    // The level stays below this bound: with a bound of 4, level 2 may still rise to 3, but level
    // 3 may not rise.
    uint32_t bound;
    bool extras;
    uint32_t followUp;
};
constexpr WorksAnswer kWorksAnswers[] = {
    {1431, &CStadiumWorks::floodlights, FacilityLevelCount[0], false, 1444},
    {1432, &CStadiumWorks::changingRooms, FacilityLevelCount[2], false, 1445},
    {1433, &CStadiumWorks::scoreboard, FacilityLevelCount[3], false, 1446},
    {1353, &CStadiumWorks::stadiumAccess, FacilityLevelCount[4], false, 1448},
    {1434, &CStadiumWorks::sickroom, ExtraLevelCount[0], true, 1447},
};

// The win bonus promised to the players.
struct BonusAnswer {
    uint32_t answer;
    uint32_t amount;
};
constexpr BonusAnswer kBonusAnswers[] = {{1246, 10000000}, {1247, 20000000}};
constexpr uint32_t kBonusFollowUp = 1499;

// These change terms already offered to the player. Only 1255 and 1420 of this list can also start
// from his present contract; the others do nothing without an offer.
constexpr uint32_t kContractAnswers[] = {1051, 1166, 1174, 1255, 1366, 1420, 1455, 1456, 1458, 1459};
constexpr uint32_t kFeeAnswers[] = {1175, 1176, 1177, 1225, 1231, 1409};
constexpr uint32_t kWithdrawAnswers[] = {1223, 1232, 1307, 1337, 1461};
constexpr uint32_t kListAnswers[] = {1049, 1249, 1422};

// Returns the first row with this answer, or null. The pointer leads into a constant table, so it
// stays valid after the call.
template <class T, size_t N>
const T* FindAnswer(const T (&table)[N], uint32_t answer)
{
    for (const T& e : table)
        if (e.answer == answer)
            return &e;
    return nullptr;
}

template <size_t N>
bool In(const uint32_t (&ids)[N], uint32_t id)
{
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// A player's line-up slot and the byte that follows it change hands.
void SwapSlots(CPlayer& a, CPlayer& b)
{
    std::swap(a.lineupSlot, b.lineupSlot);
    std::swap(a.secondSlot, b.secondSlot);
}

// The scout's search for players like the message's one.
void StartScoutSearch(CTeam& team, const CPlayer* player, uint32_t position)
{
    CHumanClub* club = team.humanClub;
    // Without a human club, a scout on its staff or a known player no search starts, and a search
    // already set is left as it is.
    const CEmployee* scout = club ? club->staff[kJobScout] : nullptr;
    if (!scout || !player)
        return;
    auto* search = NewOrThrow<CScoutSearch>();
    search->teamId = static_cast<uint16_t>(team.id);
    // The band is set from the mean of the first four attributes plus 4: a sum of 280 gives 70 + 4
    // = 74.
    search->SetQualityBand(player->SumFirstFourAttributes() / 4 + 4);
    // A better scout looks for the position itself, a lesser one for the
    // player's part of the team.
    if (scout->level >= 5)
        search->position = static_cast<uint8_t>(position);
    else if (scout->level >= 3)
        search->positionGroup = player->positionGroup;
    search->SetMark(team.leagueId, 1);
    // Two to four weeks, as RandomBelow(3) gives 0, 1 or 2.
    search->weeksLeft = static_cast<uint8_t>(RandomBelow(3) + 2);
    club->SetScoutSearch(search);
}

// The contract answers: new terms offered to the message's player.
bool ContractTerms(CTeam& team, CPlayer& player, const CManagerMessage& m, uint32_t answerId, CContractTerms& terms)
{
    // An offer already made is the base for the new terms, so repeated answers build on each
    // other: two raises of 1.1 give 1.21 times the first wage. False means there was nothing to
    // build on, and the caller then makes no offer.
    CContractTerms* offered = player.FindClubOffer(team.id);
    if (offered) {
        terms = *offered;
    } else if (answerId == 1046 || answerId == 1255 || answerId == 1420) {
        terms = CContractTerms(player.contract);
        terms.teamId = static_cast<uint16_t>(team.id);
        // Answer 1046 goes on to the switch below for its raise of 1.1. The other two get both two
        // more years and a wage of 1.15 here and return, so that the switch does not change them
        // again.
        if (answerId != 1046) {
            terms.years = static_cast<uint8_t>(terms.years + 2);
            terms.yearlyWage *= 1.15f;
            if (terms.years > 1)
                terms.matchesToRenewal = 0;
            return true;
        }
    } else {
        return false;
    }
    // Kept to see after the switch whether the answer changed the length of the contract.
    const uint8_t years = terms.years;
    switch (answerId) {
    case 1046:
    case 1051: terms.yearlyWage *= 1.1f; break;
    case 1166:
        terms.yearlyWage *= 1.2f;
        terms.clauseFlags |= 2;
        break;
    case 1174:
    case 1420: terms.yearlyWage *= 1.15f; break;
    case 1455: terms.years = static_cast<uint8_t>(terms.years + 1); break;
    // With an offer on the table 1255 changes only the years; its wage raise belongs to the case
    // without one.
    case 1255:
    case 1456: terms.years = static_cast<uint8_t>(terms.years + 2); break;
    case 1458: terms.years = static_cast<uint8_t>(terms.years - 1); break;
    case 1459: terms.years = static_cast<uint8_t>(terms.years - 2); break;
    case 1366: {
        // The message carries the amount in whole millions, so a param3 of 3 becomes 3,000,000.
        // What the amount or the consent applies to depends on which message was answered.
        const float amount = static_cast<float>(m.param3) * 1000000.0f;
        if (m.id == 1451 || m.id == 1464)
            terms.clubFee = amount;
        else if (m.id == 1460 || m.id == 1469)
            terms.clauseFlags |= 1;
        else if (m.id == 1462 || m.id == 1470)
            terms.matchesToRenewal = 20;
        else
            terms.yearlyWage = amount;
        break;
    }
    default: break;
    }
    // A contract of more than one year carries no matchesToRenewal. It is cleared only when the
    // length changed, so a plain wage raise leaves it alone.
    if (terms.years != years && terms.years > 1)
        terms.matchesToRenewal = 0;
    return true;
}

// What the bidding club is told of its offer.
constexpr uint32_t kOfferAcceptedMessage = 1098;
constexpr uint32_t kOfferRefusedMessage = 1021;

// The bidding club's notice of the answer replaces that of the one before.
void TellBidder(uint32_t teamId, uint32_t withdrawn, uint32_t posted, uint32_t playerId, uint32_t managedTeam)
{
    // A bidder that no longer exists is passed over; the mark on the offer stays as
    // AnswerClubOffer set it.
    CTeam* club = gTeamTable.FindById(teamId);
    if (!club)
        return;
    CManagerMessage message;
    // The same three values as in the earlier notice are set here, so that the inbox can find and
    // remove it before the opposite one is posted.
    message.Set(withdrawn, playerId, managedTeam);
    if (club->humanClub)
        club->humanClub->inboxes.Remove(message);
    message.Set(posted, playerId, managedTeam);
    club->PostMessage(message);
}

} // namespace

bool AnswerClubOffer(CPlayer& player, uint32_t bidderId, bool accept, uint32_t managedTeam, bool tellBidder)
{
    CClubOffer* offer = player.FindPlayerOffer(bidderId);
    if (!offer)
        return false;
    // Read before the status is overwritten, since the notice below depends on whether the
    // acceptance changed.
    const bool was = (offer->status & kOfferAccepted) != 0;
    // A refusal clears the accepted bit but keeps the answered one, so a refused offer differs
    // from one still waiting for an answer.
    offer->status = static_cast<uint8_t>(accept ? offer->status | kOfferAnswered | kOfferAccepted
                                                : (offer->status | kOfferAnswered) & ~kOfferAccepted);
    // Refusing an offer that was never accepted changes no acceptance, so the bidder gets no
    // notice then. Accepting it, or taking back an acceptance, sends one.
    if (tellBidder && was != accept)
        TellBidder(bidderId, accept ? kOfferRefusedMessage : kOfferAcceptedMessage,
                   accept ? kOfferAcceptedMessage : kOfferRefusedMessage, player.id, managedTeam);
    return true;
}

uint32_t AnswerScreen(uint32_t answerId)
{
    const Navigation* nav = FindAnswer(kNavigation, answerId);
    return nav ? nav->screen : 0;
}

uint32_t AnswerCardPage(uint32_t answerId)
{
    const CardAnswer* card = FindAnswer(kCardAnswers, answerId);
    return card ? card->page : 0;
}

bool IsWorksAnswer(uint32_t answerId) { return FindAnswer(kWorksAnswers, answerId) != nullptr; }

bool WorksAnswerOpen(const CTeam* team, uint32_t answerId)
{
    const WorksAnswer* works = FindAnswer(kWorksAnswers, answerId);
    // A facility work under way stops the facility answers, an extras work
    // the sickroom's.
    const CStadiumWorks* ground = team ? team->stadiumWorks : nullptr;
    // The member pointer is applied before the addition, so this tests the level after the raise
    // against the bound. A null team, a team without a ground or an unknown answer gives false.
    return works && ground && !ground->underWay[works->extras ? kUnderWayExtras : kUnderWayFacilities] &&
           ground->*works->level + 1 < works->bound;
}

CAnswerOutcome ActOnAnswer(CTeam* team, uint32_t category, const CManagerMessage& m, uint32_t answerId,
                           uint32_t answerParam, uint32_t loanWeeks)
{
    CAnswerOutcome out;
    // Id 0 means the message names no player, and a player no longer in the table gives null as
    // well. Each branch below that uses him tests for this.
    CPlayer* player = m.param1 ? gPlayerTable.FindById(m.param1) : nullptr;
    const uint32_t p1 = m.param1, p2 = m.param2;
    const uint32_t own = team ? team->id : 0;
    CHumanClub* club = team ? team->humanClub : nullptr;
    // The next message, with the message's own player and club unless the
    // answer named it already.
    const auto proceed = [&](uint32_t followId) {
        // A follow-up of 0 leaves both close and follow unset: the window is told neither to close
        // nor to file a message.
        if (followId && !out.follow.id)
            out.follow.Set(followId, p1, p2);
        return out;
    };
    const auto close = [&] {
        out.close = true;
        return out;
    };
    // Callers must have checked both team and player, as this lambda uses them without a test. The
    // follow-up describes the terms that were offered.
    const auto offerTerms = [&](CContractTerms& terms) {
        team->MakeOffer(*player, &terms, nullptr, 1);
        out.follow.Set(1128, player->id, 0, 0, terms.Describe()(), nullptr);
        return out;
    };

    if (const uint32_t screen = AnswerScreen(answerId)) {
        out.screen = screen;
        return close();
    }
    // Only the screen goes into the outcome; the page has to be asked from AnswerCardPage with the
    // same answer.
    if (AnswerCardPage(answerId)) {
        out.screen = 955;
        return close();
    }
    if (const WorksAnswer* works = FindAnswer(kWorksAnswers, answerId)) {
        CStadiumWorks* ground = team ? team->stadiumWorks : nullptr;
        if (!ground)
            return proceed(0);
        // Neither the bound nor a work under way is tested here; that question belongs to
        // WorksAnswerOpen.
        ++(ground->*works->level);
        return proceed(works->followUp);
    }
    if (const BonusAnswer* bonus = FindAnswer(kBonusAnswers, answerId)) {
        if (team)
            team->winBonus = bonus->amount;
        return proceed(team ? kBonusFollowUp : 0);
    }
    if (const PriceAnswer* price = FindAnswer(kPriceAnswers, answerId)) {
        out.animation = 4;
        // param3 is the product's index into the lines, so anything from 12 up must stop here
        // before the array is used.
        if (!club || m.param3 >= kMerchandiseProducts)
            return proceed(0);
        club->merchandise.lines[m.param3].price = price->price;
        CStr<32> number;
        number.FormatNumber(static_cast<int32_t>(price->price));
        const CStr<256> product = CStr<256>(MerchandiseProductName(m.param3)).Lower();
        out.follow.Set(1501, 0, number(), product());
        return out;
    }
    if (const HireAnswer* hire = FindAnswer(kHireAnswers, answerId)) {
        if (club) {
            // Club level 3 hires at level 7 and club level 8 at level 2; from 9 up the level stays
            // at 2 and the subtraction cannot pass below zero.
            const uint32_t level = team->clubLevel >= 9 ? 2 : 10 - team->clubLevel;
            char name[256] = "";
            // The name stays empty when no name set is found for the country.
            if (CNameSet* names = gCountryTable.RandomName(team->country))
                names->RandomShortNameNewSurname(name, sizeof name);
            auto* e = NewOrThrow<CEmployee>();
            e->kind = static_cast<uint8_t>(hire->job);
            e->Init(name, level);
            club->SetEmployee(hire->job, e);
        }
        return proceed(hire->followUp);
    }
    if (In(kContractAnswers, answerId) || answerId == 1046 || answerId == 1251 || answerId == 1252) {
        CContractTerms terms;
        if (!player || !team)
            return proceed(0);
        // These two lower the buy-out fee of the offer on the table and keep all its other terms:
        // 100,000,000 becomes 85,000,000 for 1251 and 75,000,000 for 1252.
        if (answerId == 1251 || answerId == 1252) {
            CContractTerms* offered = player->FindClubOffer(own);
            if (!offered)
                return proceed(0);
            terms = *offered;
            terms.clubFee *= answerId == 1251 ? 0.85f : 0.75f;
        } else if (!ContractTerms(*team, *player, m, answerId, terms)) {
            return proceed(0);
        }
        return offerTerms(terms);
    }
    if (In(kFeeAnswers, answerId)) {
        CClubOffer* offer = player && team ? player->FindPlayerOffer(own) : nullptr;
        CCorrespondence* thread = offer ? team->FindThread(player->id) : nullptr;
        if (!offer || !thread)
            return close();
        CClubOffer raised = *offer;
        // The last factor, 1.5, serves the rest of the fee answers: 1177, 1231 and 1409. A fee of
        // 2,000,000 becomes 2,500,000 with 1225.
        const float factor = answerId == 1175 ? 1.1f : answerId == 1176 ? 1.2f : answerId == 1225 ? 1.25f : 1.5f;
        raised.fee *= factor;
        team->MakeOffer(*player, nullptr, &raised, 1);
        // Looked up again because MakeOffer may have changed the threads. The newest message of
        // the thread is then shown as the follow-up.
        thread = team->FindThread(player->id);
        out.animation = 4;
        if (const CDatedMessage* last = thread ? thread->messages.Last() : nullptr)
            out.follow = *last;
        return out;
    }
    if (In(kWithdrawAnswers, answerId) || answerId == 1253) {
        if (player && team)
            team->WithdrawOffers(*player, true);
        if (answerId == 1253)
            out.animation = 5;
        return close();
    }
    if (In(kListAnswers, answerId)) {
        if (!player)
            return proceed(0);
        player->SetTransferListed(true);
        out.animation = 4;
        return proceed(6012);
    }
    switch (answerId) {
    case 1045:
        if (team)
            team->PromoteYouthPlayer(p1);
        out.animation = 4;
        return proceed(1213);
    case 1184: {
        CClubOffer* offer = player && team ? player->FindPlayerOffer(own) : nullptr;
        if (offer) {
            // A copy of the present offer is sent again with its fee set to the one in the
            // player's contract, so the rest of the offer is kept.
            CClubOffer matched = *offer;
            matched.fee = player->contract.clubFee;
            team->MakeOffer(*player, nullptr, &matched, 1);
        }
        return close();
    }
    case 1206:
    case 1207:
    case 1209:
        out.animation = 4;
        if (!player)
            return proceed(0);
        player->SetInsuranceGroup(static_cast<uint8_t>(answerId == 1206 ? 1 : answerId == 1207 ? 2 : 3));
        return proceed(1233);
    case kLoanAnswer:
        if (player && team) {
            team->WithdrawOffers(*player, true);
            // Zero weeks registers no loan approach, but the offers above are withdrawn all the
            // same.
            if (loanWeeks)
                player->RegisterApproach(own, static_cast<uint8_t>(loanWeeks), false);
        }
        return close();
    case 1245:
        if (team)
            team->ApplyDoctorToInjury(p1);
        out.animation = 4;
        return proceed(1354);
    case 1439:
        if (team)
            StartScoutSearch(*team, player, m.param3);
        return close();
    case 1217:
    case 1218: {
        // Here the managed club is the seller and p2 the bidder; the bidder gets no notice this
        // way.
        if (player)
            AnswerClubOffer(*player, p2, answerId == 1217, own, false);
        return close();
    }
    case 1224: {
        CTeam* other = p2 ? gTeamTable.FindById(p2) : nullptr;
        CClubOffer* offer = player ? player->FindPlayerOffer(own) : nullptr;
        bool accepted = false;
        if (m.id == 1120 && other && offer) {
            // Only an offer answered with message 1120 can be saved. It must reach 90% of what the
            // other club thinks the player is worth, and then succeeds half the time: at a value
            // of 100, an offer of 89 fails without a draw.
            const bool enough = 0.9f * other->ValuePlayer(*player) <= offer->ValueExchangePlayers(*other, *player);
            if (enough && RandomBelow(100) < 50) {
                offer->status |= 4;
                accepted = true;
            }
        }
        out.animation = accepted ? 4 : 5;
        return proceed(accepted ? 1399 : 1398);
    }
    case kDismissStaffAnswer:
        // The category must be one of the senders before it is turned into a job; setting null
        // leaves the job empty.
        if (club && category < kSenderCategories)
            club->SetEmployee(MessageCategoryToJob(category), nullptr);
        return close();
    case 1248:
        if (team)
            team->ReleasePlayer(p1);
        out.animation = 5;
        return proceed(1441);
    case 1427:
        if (team)
            team->ReleasePlayer(answerParam);
        // The follow-up names the player of the answer, not the message's own, so it is set
        // directly instead of through proceed.
        out.follow.Set(1441, answerParam, p2);
        return out;
    case 1435: {
        CPlayer* other = team ? team->FindPlayerById(answerParam) : nullptr;
        if (!player || !other)
            return proceed(0);
        SwapSlots(*player, *other);
        out.follow.Set(1449, player->id, 0, 0, other->firstName, nullptr);
        return out;
    }
    case 1425: {
        // Every starter who cannot play, and every empty place, gets the best
        // fit substitute.
        bool missing = false;
        for (uint8_t slot = 1; team && slot <= 11; ++slot) {
            CPlayer* starter = team->FindPlayerBySlot(slot);
            // A status of 0 means the starter can play and keeps his place.
            if (starter && starter->GetStatus() == 0)
                continue;
            // An empty place takes its position from the line-up order, which counts from 1 while
            // positions count from 0. A replaced starter gets the substitute's old slot through
            // SwapSlots.
            const uint32_t position =
                starter ? starter->currentPosition : static_cast<uint32_t>(team->lineupOrder[slot - 1]) - 1;
            CPlayer* sub = team->BestSubstitute(position);
            if (!sub)
                missing = true;
            else if (starter)
                SwapSlots(*starter, *sub);
            else
                sub->lineupSlot = slot;
        }
        return proceed(missing ? 1498 : 1497);
    }
    case 1436:
        if (team)
            team->SelectMostDefensiveTactic();
        return proceed(1473);
    case 1437:
        if (team)
            team->SelectMostAttackingTactic();
        return proceed(1474);
    case 1492:
        if (player)
            player->status |= 2 | 0x10;
        return close();
    case 1493:
        // Sets bit 2 as answer 1492 does, but clears 0x10 where that one sets it.
        if (player)
            player->status = static_cast<uint8_t>((player->status & ~0x10) | 2);
        return close();
    case 1198:
        return proceed(0);
    default:
        return close();
    }
}
