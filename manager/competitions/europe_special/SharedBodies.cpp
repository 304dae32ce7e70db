/*
 * Gives competition classes common answers built from a match record or from the competition's own
 * queries, and holds no state of its own. The score tally and the winner tally part ways on a
 * level match settled later, so a caller has to pick the one whose meaning of a draw it wants. For
 * two-legged ties, the return leg has to be prepared from the first leg before it is played, and
 * the tie is decided from the return leg afterwards.
 */
#include "manager/competitions/europe_special/SharedBodies.h"

#include <cstring>

#include <new>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/MatchRecord.h"

namespace {

constexpr uint32_t kVirtualColours[14] = {0xA0A0A4, 0x000000, 0x2C2C2C, 0xFFFFFF, 0xA0A0A4, 0x000000, 0x505050,
                                          0x161616, 0x646464, 0x2C2C2C, 0xFFFFFF, 0xFFFFFF, 0x808080, 0x2C2C2C};
constexpr uint32_t kSingleFinalColours[14] = {0xC0C0C0, 0x000000, 0x505050, 0xFFFFFF, 0xC0C0C0,
                                              0x000000, 0x505050, 0x000000, 0x505050, 0x000000,
                                              0xFFFFFF, 0xFFFFFF, 0xC0C0C0, 0x505050};
constexpr uint32_t kCupColours[14] = {0xFFFFAA, 0x000000, 0x808000, 0xFFFFFF, 0xFFFFAA, 0x000000, 0xD4BF00,
                                      0x555F00, 0xFFDF55, 0x808000, 0xFFFFFF, 0xFFFFFF, 0xFFFF55, 0x808000};
constexpr const char kFinalName[] = "Final";

} // namespace

int GetOneGroupTeamCount(const CCompetition& c, uint16_t group) { return group == 0 ? c.GetTeamCount() : 0; }

uint16_t GetOneGroupTeam(const CCompetition& c, uint16_t group, uint32_t index)
{
    return group == 0 ? c.GetTeam(index) : 0;
}

bool IsTeamInOneGroup(const CCompetition& c, uint16_t group, uint16_t team) { return group == 0 && c.TakesPart(team); }

char* GetFinalRoundName(const CMatchRecord* match, const CGameDate& matchDate, uint16_t group, const CGameDate* date,
                        char* buffer, uint32_t size)
{
    // The date must equal the match date exactly, so a group query on another day gets null and
    // leaves the buffer untouched.
    if (!match || group != 0 || !date || !(*date == matchDate) || !buffer)
        return nullptr;
    // The terminator needs room too: "Final" has five letters, so a size of 5 is refused and 6 is
    // the smallest that works.
    if (size <= std::strlen(kFinalName))
        return nullptr;
    std::memcpy(buffer, kFinalName, sizeof(kFinalName));
    return buffer;
}

CScoreTally TallyFinalScore(const CMatchRecord* match, uint16_t team)
{
    CScoreTally tally;
    // Club 0 marks an empty side, so it is turned away before it could match one. The caller gets
    // a tally of zeros, as it does for an unplayed final.
    if (!match || !match->played || team == 0)
        return tally;
    const bool home = match->homeTeam == team;
    if (!home && match->awayTeam != team)
        return tally;
    const int own = home ? match->homeGoals : match->awayGoals;
    const int other = home ? match->awayGoals : match->homeGoals;
    tally.played = 1;
    tally.won = own > other;
    tally.drawn = own == other;
    tally.lost = own < other;
    tally.goalsFor = own;
    tally.goalsAgainst = other;
    return tally;
}

void TallyByWinner(const CLista<CMatchRecord>& matches, uint16_t team, CScoreTally& tally)
{
    for (int i = 0; i < matches.count; ++i)
        TallyByWinner(matches.items[i], team, tally);
}

// GetWinner gives 1 for the home side, 2 for the away side and 0 for neither. With a 1-1 score and
// winner 2, the away club gains one win, no draw, one goal for and one against. The tally is added
// to, so the caller starts it at zero.
void TallyByWinner(const CMatchRecord& m, uint16_t team, CScoreTally& tally)
{
    const bool home = m.homeTeam == team;
    if (!m.played || team == 0 || (!home && m.awayTeam != team))
        return;
    const int winner = m.GetWinner();
    ++tally.played;
    tally.won += winner == (home ? 1 : 2);
    tally.lost += winner == (home ? 2 : 1);
    tally.drawn += winner == 0;
    tally.goalsFor += home ? m.homeGoals : m.awayGoals;
    tally.goalsAgainst += home ? m.awayGoals : m.homeGoals;
}

void PrepareReturnLeg(CMatchRecord& leg, const CMatchRecord& firstLeg)
{
    leg.extraTimeAllowed = true;
    leg.decidingMatch = true;
    // The sides swap grounds between legs, so the goals cross over. After a first leg of 2-1 the
    // return leg's home side was the visitor: firstLegHome becomes 1 and firstLegAway 2.
    leg.firstLegHome = firstLeg.awayGoals;
    leg.firstLegAway = firstLeg.homeGoals;
}

void DecideTie(const CMatchRecord& leg, uint16_t& winner, uint16_t& loser)
{
    const bool played = leg.homeTeam != 0 && leg.awayTeam != 0;
    // GetWinner is asked only when both sides are filled. Otherwise a filled home side goes
    // through, and an empty one lets the away side through.
    const bool homeThrough = played ? leg.GetWinner() == 1 : leg.homeTeam != 0;
    winner = homeThrough ? leg.homeTeam : leg.awayTeam;
    loser = homeThrough ? leg.awayTeam : leg.homeTeam;
}

CCompetitionColours* GetVirtualCompetitionColours(CCompetitionColours* out)
{
    // Copies 14 values of four bytes, so the scheme's array and the table must keep the same
    // length and order.
    std::memcpy(out->rgb, kVirtualColours, sizeof(kVirtualColours));
    return out;
}

CCompetitionColours* GetSingleFinalColours(CCompetitionColours* out)
{
    std::memcpy(out->rgb, kSingleFinalColours, sizeof(kSingleFinalColours));
    return out;
}

CCompetitionColours* GetCupColours(CCompetitionColours* out)
{
    std::memcpy(out->rgb, kCupColours, sizeof(kCupColours));
    return out;
}

bool ExchangeEmptyToken(bool create, void** token, void (*release)(void* self), void* self)
{
    if (!token)
        return false;
    // The token carries no data. Its address only tells the second call that the first one took
    // place, which is why one byte is enough.
    if (create) {
        *token = CheckAllocation(new (std::nothrow) uint8_t(0));
        return true;
    }
    if (!*token)
        return false;
    // The competition's own clean-up runs while the token still exists; clearing the pointer
    // afterwards makes a repeated second call return false.
    release(self);
    delete static_cast<uint8_t*>(*token);
    *token = nullptr;
    return true;
}
