#pragma once
// Operation bodies that several competitions share: the answers of a
// competition that is one group, the answers of a one-match final, and the
// virtual competitions' colours (which the World Challenge Shield borrows).
#include <cstdint>

#include "manager/database/GameDate.h"
#include "pxlkit/core/Lista.h"

class CCompetition;
class CMatchRecord;
struct CCompetitionColours;

// A cup's pictures, in the order of the picture operations.
struct CCupPictures {
    const char* badgeMedium;
    const char* badgeMini;
    const char* badgeBig;
    const char* draw;
    const char* calendarMini;
    const char* calendarBig;
    const char* results;
    const char* championBackground;
};

// One group, number 0: every other group is empty.
int GetOneGroupTeamCount(const CCompetition& c, uint16_t group);
uint16_t GetOneGroupTeam(const CCompetition& c, uint16_t group, uint32_t index);
bool IsTeamInOneGroup(const CCompetition& c, uint16_t group, uint16_t team);

// "Final" for group 0 on the match's date while the match exists; null
// otherwise or when the buffer cannot hold it.
char* GetFinalRoundName(const CMatchRecord* match, const CGameDate& matchDate, uint16_t group,
                        const CGameDate* date, char* buffer, uint32_t size);

// A club's record in a played one-match final, from the score alone: a final
// won on penalties is a draw for both.
struct CScoreTally {
    int played = 0, won = 0, drawn = 0, lost = 0, goalsFor = 0, goalsAgainst = 0;
};
CScoreTally TallyFinalScore(const CMatchRecord* match, uint16_t team);

// Adds one played match of the club: won and lost by the winner rule, so a
// match decided on penalties is a win and a loss; goals from the score.
void TallyByWinner(const CMatchRecord& match, uint16_t team, CScoreTally& tally);
// The same over every record of a list.
void TallyByWinner(const CLista<CMatchRecord>& matches, uint16_t team, CScoreTally& tally);

// Two-legged ties, tie i's return leg in record n/2 + i.
// A return leg is decided over both legs: it takes the first leg's goals as
// its own home side saw them.
void PrepareReturnLeg(CMatchRecord& leg, const CMatchRecord& firstLeg);
// Who goes through a tie by its return leg. A tie with an empty side was not
// played: the other club goes through (0 when both are empty).
void DecideTie(const CMatchRecord& leg, uint16_t& winner, uint16_t& loser);

CCompetitionColours* GetVirtualCompetitionColours(CCompetitionColours* out);
// The scheme of the finals and supercups.
CCompetitionColours* GetSingleFinalColours(CCompetitionColours* out);
// The national knock-out cups' scheme.
CCompetitionColours* GetCupColours(CCompetitionColours* out);

// A season change that hands nothing over: the first call makes a one-byte
// token, the second (create clear) runs release and frees it. False without
// a token to free.
bool ExchangeEmptyToken(bool create, void** token, void (*release)(void* self), void* self);
