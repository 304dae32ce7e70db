#pragma once
// A squad's own steps around a match, walked in one place so that each
// player's step is worked out inline (manager/database/PlayerSteps.cpp).
#include <cstdint>

#include "pxlkit/core/Lista.h"

class CPlayer;
class CTeam;
struct CPlayerMatchStats;

// What the after-match step of every player of one club shares in one match.
struct CSquadAfterMatch {
    CSquadAfterMatch(const CTeam& team, int standing);
    int standing;    // the club's league standing, for the match summaries
    int substitutes; // of the current match
    uint16_t competition;
    bool minorCompetition; // outside the club's league season
    bool summaries;        // the match summaries are kept for this club
};

// CPlayer::AfterMatch with what the squad shares worked out once.
void PlayerAfterMatch(CPlayer& player, const CTeam& team, const CPlayerMatchStats* entry,
                      const CSquadAfterMatch& shared);

// Before the kick-off: each player's freshness from the club's match count,
// and his status in the current competition. Answers the number injured.
uint32_t PrepareSquadForMatch(const CLista<CPlayer*>& squad, uint32_t matchCount);

// The match-day fitness of each player.
void ApplySquadMatchFitness(const CLista<CPlayer*>& squad);
