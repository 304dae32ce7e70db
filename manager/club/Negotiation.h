#pragma once
#include <cstdint>

class CPlayer;
class CTeam;

// One negotiation round for a player held by holder, which has ownPlayers of
// its own; true when a move to another club was concluded.
bool NegotiateTransfer(CPlayer& player, CTeam& holder, uint32_t ownPlayers);

// The league whose newspaper reports a move of the club: its own when it is in
// a league, else the other club's.
uint32_t PressCompetition(const CTeam& team, const CTeam* other);
// Posts a message to a human club's manager; a computer club reads none, so
// none is made for it.
void PostTo(CTeam* team, uint32_t messageId, uint32_t player, uint32_t other);
// Files a press event when the career has its press pool.
void AddPress(uint32_t competition, uint32_t kind, uint32_t team1, uint32_t team2, uint32_t player, float value,
              uint32_t a);

// The chance, in percent, that a club or a player answers in the given round.
constexpr uint32_t AnswerChance(uint32_t round) { return (3 * round + 3) * 10; }

// A squad this small sells to nobody.
constexpr uint32_t kSmallestSellingSquad = 16;
