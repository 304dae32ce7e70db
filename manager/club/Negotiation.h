#pragma once
#include <cstdint>

class CPlayer;
class CTeam;

// One negotiation round for a player held by holder, which has ownPlayers of
// its own; true when a move to another club was concluded.
bool NegotiateTransfer(CPlayer& player, CTeam& holder, uint32_t ownPlayers);

// The chance, in percent, that a club or a player answers in the given round.
constexpr uint32_t AnswerChance(uint32_t round) { return (3 * round + 3) * 10; }

// A squad this small sells to nobody.
constexpr uint32_t kSmallestSellingSquad = 16;
