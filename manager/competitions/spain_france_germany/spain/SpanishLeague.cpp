/*
 * Supplies what the Spanish leagues share on top of CRoundRobinLeague: their styles, fixtures
 * grown from a given first matchday, head-to-head tables and card bans. AllocateRounds must have
 * sized the storage before BuildFromFirstMatchday can pair the clubs. Table orders and points are
 * worked out from the played records on request, and they need one key for each team. A day's play
 * passes through PlayMatchday, which hands over to the base class only when the date is a
 * matchday.
 */
#include "manager/competitions/spain_france_germany/spain/SpanishLeague.h"

#include <vector>

#include "manager/competitions/engine/CardRules.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/RoundRobin.h"
#include "manager/competitions/engine/StandingsTable.h"
#include "manager/database/Team.h"

namespace {

// The divisions differ only in the tag and the two player limits with their messages; pictures,
// wording and numbers below are common to them.
constexpr CLeagueStyle SpanishStyle(const char* tag, int signingLimit, const char* signingMessage,
                                    int playingLimit, const char* playingMessage)
{
    return {
        tag,
        signingLimit,
        signingMessage,
        playingLimit,
        playingMessage,
        "Graficos\\copas\\med\\liga med.bmp",
        "Graficos\\copas\\mini\\liga mini.bmp",
        "Graficos\\copas\\big\\liga big.bmp",
        "Graficos\\copas\\calendario\\mini\\liga calendario.bmp",
        "Graficos\\copas\\calendario\\big\\liga calendario big.bmp",
        "Graficos\\copas\\resultado_competiciones\\r_liga.bmp",
        "graficos\\ingles\\campeon\\ligaesp_ING_fon.jpg",
        "Weeks",
        20,
        {4, 8, 11, 13},
    };
}

// The fifth booked match bans for two and starts the count again.
constexpr uint8_t kBanAtCount = 4;
constexpr uint8_t kBanMatches = 2;

// Collects matchdays 0 to lastMatchday inclusive, stopping at the end of the storage; a negative
// number gives an empty list. The pointers lead into matches and hold only until that storage is
// resized.
std::vector<CMatchRecord*> PlayedUpTo(std::vector<std::vector<CMatchRecord>>& matches, int lastMatchday)
{
    size_t most = 0;
    for (int m = 0; m <= lastMatchday && m < int(matches.size()); ++m)
        most += matches[size_t(m)].size();
    std::vector<CMatchRecord*> played;
    played.reserve(most);
    for (int m = 0; m <= lastMatchday && m < int(matches.size()); ++m)
        for (CMatchRecord& r : matches[size_t(m)])
            if (r.played)
                played.push_back(&r);
    return played;
}

} // namespace

constexpr const char kSignSix[] = "It is not possible to sign more than 6 non european players.";
constexpr const char kPlayFour[] = "It is not possible to play more than 4 non european players.";

const CLeagueStyle kPrimeraStyle = SpanishStyle("LIGA1", 6, kSignSix, 4, kPlayFour);
const CLeagueStyle kSegundaStyle = SpanishStyle("LIGA2", 6, kSignSix, 4, kPlayFour);
// Signing has a limit of 0 here, while up to 3 such players may still be fielded.
const CLeagueStyle kSegundaBStyle =
    SpanishStyle("LIGA2B", 0, "You can not sign foreign players in 2nd Division B.", 3,
                 "It is not possible to play more than 3 non european players.");

CSpanishLeague::CSpanishLeague(const uint32_t& staticId, const CLeagueStyle& style, const char* swapPrefix,
                               std::span<const uint32_t> dismissalAlsoIn)
    : CRoundRobinLeague(staticId, style, swapPrefix), m_dismissalAlsoIn(dismissalAlsoIn)
{
}

// --- storage and fixtures ----------------------------------------------------------

bool CSpanishLeague::AllocateRounds(bool release)
{
    // The counts outlive the storage: a swapped-out league is sized again
    // from them.
    const uint16_t n = teamCount;
    const uint32_t days = matchdayCount, per = perMatchday;
    table.RemoveAll();
    alphabetical.RemoveAll();
    if (release) {
        // The qualified call frees the base storage; the three counts copied above are then put
        // back.
        CRoundRobinLeague::AllocateRounds(true);
        teamCount = n;
        matchdayCount = days;
        perMatchday = per;
        return true;
    }
    if (!CRoundRobinLeague::AllocateRounds(false))
        return false;
    // The table is sized from teamCount after the base has allocated, and holds zeros until
    // BuildFromFirstMatchday enters the clubs.
    table.SetSize(teamCount);
    for (int i = 0; i < table.count; ++i)
        table.items[i] = 0;
    return true;
}

// Each pair of places is one match of matchday 1, home first, and the generator derives the other
// matchdays from it. firstPlace is the number the list gives to its first club: with 1, place 1
// means teams.items[0]. The caller's list must name each place once.
bool CSpanishLeague::BuildFromFirstMatchday(std::span<const uint8_t> places, int firstPlace)
{
    // The last test catches released storage: matchdayCount survives a release, so it no longer
    // equals the size of matches.
    if (!teamsSet || size_t(teamCount) != places.size() || matches.size() != matchdayCount)
        return false;
    // Until results exist the table simply shows the clubs in list order.
    for (int i = 0; i < teamCount; ++i)
        table.items[i] = teams.items[i];
    std::vector<uint16_t> pairs(places.size());
    for (size_t i = 0; i < places.size(); ++i) {
        const int at = int(places[i]) - firstPlace;
        if (at < 0 || at >= teamCount)
            return false;
        pairs[i] = teams.items[at];
    }
    // One pointer per matchday to its first record, so the generator fills matches in place.
    std::vector<CMatchRecord*> days;
    for (std::vector<CMatchRecord>& day : matches)
        days.push_back(day.data());
    return GenerateRoundRobin(teamCount, pairs.data(), days.data(), nullptr, false);
}

// --- plain answers --------------------------------------------------------------------

uint16_t CSpanishLeague::GetTeam(uint32_t index) const
{
    return index < teamCount && index < uint32_t(teams.count) ? teams.items[index] : 0;
}

int CSpanishLeague::GetRoundDateCount() const { return int(matchdayCount); }

CGameDate* CSpanishLeague::GetRoundDate(int index)
{
    return index >= 0 && index < GetRoundDateCount() ? MatchDate(index, 0) : nullptr;
}

// A matchday below 0 becomes the first and one past the end the last, so with 38 matchdays 50
// gives the date at index 37. Without matches the date is a default one.
CGameDate CSpanishLeague::GetMatchdayDate(uint16_t, int matchday)
{
    if (matches.empty())
        return CGameDate();
    if (matchday < 0)
        matchday = 0;
    if (matchday > int(matches.size()) - 1)
        matchday = int(matches.size()) - 1;
    const CGameDate* date = MatchDate(matchday, 0);
    return date ? *date : CGameDate();
}

// Compares only the first date of each matchday, which stands for the whole day; matchdays without
// dates are skipped.
int CSpanishLeague::MatchdayOn(const CGameDate& date) const
{
    for (size_t m = 0; m < dates.size(); ++m)
        if (!dates[m].empty() && dates[m][0] == date)
            return int(m);
    return -1;
}

bool CSpanishLeague::PlayMatchday(const CGameDate& date, bool prepareOnly)
{
    // Reset before the date is tested, so a day without matches does not keep the previous number.
    matchdayCounter = kNoMatchday;
    if (MatchdayOn(date) < 0)
        return false;
    // The call must name the base class: CSegundaBGroup's PlayDay calls PlayMatchday, so a virtual
    // call would never return.
    CRoundRobinLeague::PlayDay(&date, prepareOnly);
    return true;
}

// --- tables ------------------------------------------------------------------------------

void CSpanishLeague::ComputeStandingsOrder(uint16_t* out, int lastMatchday)
{
    // On unusable input out is left as it was. FinalTable and GetTeamsAtMatchday therefore fill it
    // with the list order beforehand.
    if (matches.empty() || !out || lastMatchday < 0 || lastMatchday >= int(matchdayCount) ||
        keys.count != teams.count)
        return;
    std::vector<CMatchRecord*> played = PlayedUpTo(matches, lastMatchday);
    // With nothing played there is nothing to sort, and the clubs keep their list order.
    if (played.empty()) {
        for (int i = 0; i < teams.count; ++i)
            out[i] = teams.items[i];
        return;
    }
    CHeadToHeadStandings standings(uint16_t(teams.count), uint16_t(played.size()));
    standings.Fill(teams.items, keys.items, played.data());
    // The whole season's table is asked for day after day once it is over.
    if (lastMatchday == int(matchdayCount) - 1)
        standings.SortRemembered(out);
    else
        standings.Sort(out);
}

// The caller's array needs room for teams.count ids.
void CSpanishLeague::FinalTable(uint16_t* out)
{
    for (int i = 0; i < teams.count; ++i)
        out[i] = teams.items[i];
    ComputeStandingsOrder(out, int(matchdayCount) - 1);
}

void CSpanishLeague::GetTeamsAtMatchday(CLista<uint16_t>* list, int matchday)
{
    if (!list)
        return;
    list->SetSize(teams.count);
    for (int i = 0; i < teams.count; ++i)
        list->items[i] = teams.items[i];
    ComputeStandingsOrder(list->items, matchday);
}

// Counts points over matchdays 0 to matchday inclusive; no sorting is needed for one club's total.
// An unusable matchday, or keys that do not match the teams, gives 0.
int CSpanishLeague::GetPointsAfter(uint16_t team, int matchday)
{
    if (matchday < 0 || matchday >= int(matchdayCount) || keys.count != teams.count)
        return 0;
    std::vector<CMatchRecord*> played = PlayedUpTo(matches, matchday);
    if (played.empty())
        return 0;
    CHeadToHeadStandings standings(uint16_t(teams.count), uint16_t(played.size()));
    standings.Fill(teams.items, keys.items, played.data());
    return standings.GetPoints(team);
}

// --- cards -----------------------------------------------------------------------------

void CSpanishLeague::OnSentOffDirect(CPlayer* player)
{
    CRoundRobinLeague::OnSentOffDirect(player);
    // Comes in addition to the base class's handling: the same dismissal also bans the player in
    // the competitions listed at construction.
    BanInCompetitions(player, m_dismissalAlsoIn);
}

void CSpanishLeague::OnCardsAfterMatch(CPlayer* player, int bookings, int)
{
    CountBookingsToBan(*this, player, bookings, kBanAtCount, kBanMatches);
}

// A team without a record gets 12, which is outside the levels 7 to 9 that the Segunda B objective
// tests handle, so those tests answer false.
uint32_t SpanishClubLevel(uint16_t team)
{
    const CTeam* record = gTeamTable.FindById(team);
    return record ? record->clubLevel : 12;
}
