#pragma once
// What the European club cups share: the card rules, the colours, the draw
// screen procedure, the neutral ground of a final, and the hand-overs between
// the cups (each receiving cup implements its intake).
#include <cstdint>

#include "pxlkit/core/Lista.h"

class CCompetition;
class CEuropeanEntrants;
class CMatchRecord;
class CPlayer;
class CQualifiedTeams;
struct CCompetitionColours;

inline constexpr uint32_t kValdoriaTrophyId = 5000;
inline constexpr uint32_t kInterClubCupId = 5001;
// The news item of a club reaching a European semi-final.
inline constexpr uint32_t kEuropeanSemiFinalMessage = 1080;

// A player's bookings of one match: every second booking in the competition
// costs a two-match ban (status 4), counted per competition.
void CountEuropeanCards(const CCompetition& cup, CPlayer* player, int bookings);
// A booking (status 6 for one match), a second booking in the match (status 7
// for two) and a straight sending-off (status 2 for two).
void RecordEuropeanBooking(const CCompetition& cup, CPlayer* player);
void RecordEuropeanSecondBooking(const CCompetition& cup, CPlayer* player);
void RecordEuropeanSendingOff(const CCompetition& cup, CPlayer* player);

CCompetitionColours* GetEuropeanColours(CCompetitionColours* out);

// Shows a round's draw with the cup's name and the round's caption. A quit or
// an exit chosen there leaves as CPxlException with that code; what was drawn
// stays drawn.
void ShowEuropeanDraw(const CCompetition& cup, int clubs, CMatchRecord* firstLegs, CMatchRecord* secondLegs,
                      const uint16_t* groupIds, const char* caption, bool singleLeg);

// A human club's prize (pesetas) for the competition, with its message when
// there is one; computer clubs get nothing.
void PayEuropeanPrize(uint32_t competition, uint16_t club, float amount, uint32_t message = 0);

// A round of two-legged ties drawn at random: the first legs into the first
// half of the records, the second legs (sides exchanged) into the second
// half, every venue the home club's. The clubs of the two places `apart`
// never meet and both play the first leg at home.
void DealTiesKeepingApart(const CLista<uint16_t>& teams, CLista<CMatchRecord>& matches, const int (&apart)[2]);
// Each tie in turn takes clubs drawn from the list, home side first; a club
// already drawn (or an empty place) is drawn again.
void DealTiesAtRandom(const CLista<uint16_t>& teams, CLista<CMatchRecord>& matches);
// Second legs: the first legs with the sides exchanged.
void SetReturnLegs(CLista<CMatchRecord>& matches);

// A European club cup's final: readied in the first pass of its day to be
// decided on the day; played in the second, with its champion and runner-up.
// A final with an empty side is not played: the other club takes it.
void ReadyEuropeanFinal(CMatchRecord& final);
void PlayEuropeanFinal(CMatchRecord& final, uint16_t& champion, uint16_t& runnerUp);

// The ground of a one-match final: a club of a country of the second group,
// neither finalist, with room for 60,000, drawn at random. The home club's
// own ground when the world holds no such club.
uint16_t DrawNeutralFinalGround(uint16_t home, uint16_t away);
// The two finalists of the list, a coin putting the second at home, at a
// neutral ground.
void SetUpNeutralFinal(const CLista<uint16_t>& finalists, CMatchRecord& final);

// What the Valdoria Trophy (5000) takes from the Valdoria Cup: the second
// qualifying round's losers, the first group stage's thirds, and at each
// season change the loan of the place pool and the qualified teams.
class CValdoriaTrophyIntake {
public:
    virtual ~CValdoriaTrophyIntake() = default;
    virtual void AddCupDropOuts(const CLista<uint16_t>& teams) = 0;
    virtual void AddCupGroupThirds(const CLista<uint16_t>& teams) = 0;
    virtual void LendEuropeanPools(CEuropeanEntrants* places, CQualifiedTeams* qualified) = 0;
    // The Inter Club Cup's final-round winners, one by one in tie order.
    virtual void AddInterClubWinner(uint16_t team) = 0;
};

// What the Inter Club Cup (5001) takes from the Valdoria Cup.
class CInterClubIntake {
public:
    virtual ~CInterClubIntake() = default;
    virtual void LendQualifiedTeams(CQualifiedTeams* qualified) = 0;
};

// The registered cup's intake; null while that cup is not registered.
CValdoriaTrophyIntake* FindValdoriaTrophyIntake();
CInterClubIntake* FindInterClubIntake();

// Hands over the match found and the round's name through a caller's buffer
// of that size, cut to fit; the answer is true.
bool AnswerRoundName(CMatchRecord** match, CMatchRecord* found, char* buffer, uint32_t size, const char* name);
