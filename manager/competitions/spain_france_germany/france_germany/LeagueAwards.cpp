// The league engine's awards, its scores for the clubs' form and its card
// rules.
#include <vector>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/spain_france_germany/LeagueFormScores.h"
#include "manager/competitions/spain_france_germany/france_germany/LeagueBase.h"
#include "manager/database/Player.h"

namespace {

// Accumulated cautions bring a two-match ban at the style's counts, and at
// every count from this one on.
constexpr uint8_t kBanEveryCountFrom = 15;
// Also the length of the ban after a dismissal, whether by a second booking or a direct red card.
constexpr uint8_t kBanMatches = 2;

constexpr uint8_t kStatusRedCard = 2;
constexpr uint8_t kStatusCardBan = 4;
constexpr uint8_t kStatusYellowCard = 6;
constexpr uint8_t kStatusTwoYellows = 7;

// Shoot-out goals count for no tally.
constexpr int32_t kShootoutPeriod = 5;

// The day of the month plays no part, so a matchday spread over two months counts match by match,
// each in its own month.
bool InMonth(const CGameDate& d, int month, int year) { return d.month == month && d.year == year; }

// Answers null for a player not listed yet, so the caller knows to add him. The pointer goes into
// the vector and holds only until the next push_back.
CAwardTally* Find(std::vector<CAwardTally>& list, uint16_t player)
{
    for (CAwardTally& t : list)
        if (t.player == player)
            return &t;
    return nullptr;
}

// Own goals drop out too, from the scorer's goals as well as from the keeper's goals conceded.
bool CountsForTallies(const CMatchEvent& e) { return e.period != kShootoutPeriod && !e.ownGoal; }

} // namespace

// Adds three points for a win and one for a draw over the month's played matches. Three wins and a
// draw make 10. Answers 0 when no club won a point in that month.
uint16_t CRoundRobinLeague::GetTeamOfMonth(int month, int year)
{
    uint16_t best = 0;
    int bestPoints = 0;
    for (int i = 0; i < teams.count; ++i) {
        const uint16_t team = teams.items[i];
        int points = 0;
        for (size_t m = 0; m < matches.size(); ++m)
            for (size_t k = 0; k < matches[m].size(); ++k) {
                const CMatchRecord& r = matches[m][k];
                if (!r.played || !InMonth(dates[m][k], month, year) || (r.homeTeam != team && r.awayTeam != team))
                    continue;
                const int winner = r.GetWinner();
                // GetWinner gives 0 for a draw, 1 for the home side and 2 for the away side. An
                // away club is compared with 2, so a result of 2 brings it 3 points and a result
                // of 1 none.
                points += winner == 0 ? 1 : (winner == (r.homeTeam == team ? 1 : 2) ? 3 : 0);
            }
        // Passing over clubs without a point also means that an equal score below can only be met
        // once best names a real club.
        if (points < 1)
            continue;
        // Equal points go to the club higher in the league table as it stands now, not as it stood
        // at the month's end; a lower position number is better.
        if (points > bestPoints || (points == bestPoints && GetTeamPosition(team) < GetTeamPosition(best))) {
            best = team;
            bestPoints = points;
        }
    }
    return best;
}

namespace {

// The team's best player of a played match, 0 when it names none.
uint16_t SideBest(const CMatchRecord& r, uint16_t team)
{
    // A record without a man of the match is taken to name no best player for either side.
    if (!r.played || r.manOfTheMatch == 0)
        return 0;
    if (r.homeTeam == team)
        return r.secondPick;
    return r.awayTeam == team ? r.thirdPick : 0;
}

} // namespace

// The player named most often his side's best in the matches that count; the
// first found keeps the place on equal counts.
static uint16_t MostNamed(const std::vector<std::vector<CMatchRecord>>& matches,
                          const std::vector<std::vector<CGameDate>>& dates, uint16_t team, int month, int year)
{
    // Month 0 stands for the whole season, and the year is then ignored.
    const auto counts = [&](size_t m, size_t k) { return month == 0 || InMonth(dates[m][k], month, year); };
    uint16_t best = 0;
    int bestCount = 0;
    for (size_t m = 0; m < matches.size(); ++m)
        for (size_t k = 0; k < matches[m].size(); ++k) {
            const uint16_t candidate = counts(m, k) ? SideBest(matches[m][k], team) : 0;
            if (candidate == 0)
                continue;
            // The count starts afresh over the whole calendar for each naming found, so no list of
            // players is needed. The cost grows with the square of the number of matches.
            int count = 0;
            for (size_t m2 = 0; m2 < matches.size(); ++m2)
                for (size_t k2 = 0; k2 < matches[m2].size(); ++k2)
                    count += counts(m2, k2) && SideBest(matches[m2][k2], team) == candidate;
            // Strictly greater, so with two players named three times each the one met first in
            // fixture order stays.
            if (count > bestCount) {
                best = candidate;
                bestCount = count;
            }
        }
    return best;
}

uint16_t CRoundRobinLeague::GetPlayerOfMonth(uint16_t team, int month, int year)
{
    // Month 0 has to be turned away here, because MostNamed would read it as the whole season.
    if (month == 0)
        return 0;
    return MostNamed(matches, dates, team, month, year);
}

uint16_t CRoundRobinLeague::GetTeamBestPlayer(uint16_t team) { return MostNamed(matches, dates, team, 0, 0); }

// Builds one entry per player in the order he first appears in the fixtures. With keepers set, a
// goal is charged to the goalkeeper who faced it instead of credited to its scorer.
std::vector<CAwardTally> CRoundRobinLeague::AwardTallies(bool keepers) const
{
    std::vector<CAwardTally> list;
    for (const std::vector<CMatchRecord>& day : matches)
        for (const CMatchRecord& r : day)
            for (int e = 0; e < r.GetEventCount(); ++e) {
                const CMatchEvent& event = r.Events()[e];
                const uint16_t player = keepers ? event.opposingGoalkeeper : event.scorer;
                // Player 0 means that no goalkeeper was noted for the goal, so there is nobody to
                // charge.
                if (!CountsForTallies(event) || (keepers && player == 0))
                    continue;
                // The matches of a keeper are counted once, when his entry is made, since that
                // count walks the whole calendar; scorers carry 0 there.
                if (CAwardTally* t = Find(list, player))
                    ++t->count;
                else
                    list.push_back({player, 1, keepers ? CountKeeperMatches(player) : 0});
            }
    return list;
}

// Sorts the scorers with the most goals first and takes the front entry. For 12 goals against 9
// the comparison gives 9 - 12 = -3, which puts the 12 ahead. Without a goal both results are 0.
uint16_t CRoundRobinLeague::GetTopScorer(int& goals)
{
    std::vector<CAwardTally> list = AwardTallies(false);
    BinaryInsertionSort(
        list, [](const CAwardTally& x, const CAwardTally& above) { return x.count > above.count; },
        [](const CAwardTally& x, const CAwardTally& y) { return y.count - x.count; }, ProbesUpperMiddle());
    goals = list.empty() ? 0 : list.front().count;
    return list.empty() ? 0 : list.front().player;
}

uint16_t CRoundRobinLeague::GetBestKeeper(int& conceded)
{
    std::vector<CAwardTally> list = AwardTallies(true);
    // Only a keeper of enough matches moves up, and he passes over those
    // with fewer; the Spanish search stops at an equal count first.
    const int least = m_style.keeperMatches;
    const bool upper = ProbesUpperMiddle();
    BinaryInsertionSort(
        list,
        [least](const CAwardTally& x, const CAwardTally& above) {
            return x.matches >= least && x.count < above.count;
        },
        [least, upper](const CAwardTally& x, const CAwardTally& y) {
            // Zero ends the search at this entry, so a keeper with the same count is placed here
            // without looking at the matches of y.
            if (upper && x.count == y.count)
                return 0;
            // With a minimum of 20, an entry y of 12 matches gives -1 and x goes ahead of it,
            // whatever y conceded. Otherwise fewer goals conceded come first.
            return y.matches < least ? -1 : x.count - y.count;
        },
        upper);
    conceded = list.empty() ? 0 : list.front().count;
    return list.empty() ? 0 : list.front().player;
}

// Relies on the goalkeepers that PlayDay stores in the match records. A record adds one at most,
// whichever side names the player.
int CRoundRobinLeague::CountKeeperMatches(uint16_t player) const
{
    int count = 0;
    for (const std::vector<CMatchRecord>& day : matches)
        for (const CMatchRecord& r : day)
            count += r.homeGoalkeeper == player || r.awayGoalkeeper == player;
    return count;
}

// --- the clubs' form ----------------------------------------------------------------

int CRoundRobinLeague::RateResult(int homeLevel, int awayLevel, uint16_t team)
{
    return CurrentResultFormScore(homeLevel, awayLevel, team);
}

int CRoundRobinLeague::GetWeeklyRating(uint16_t team, int clubLevel)
{
    return WeeklyFormScore(*this, team, clubLevel);
}

// --- cards ----------------------------------------------------------------------------

void CRoundRobinLeague::OnBooked(CPlayer* player)
{
    if (player)
        player->SetCompetitionStatus(kStatusYellowCard, 1, *this);
}

void CRoundRobinLeague::OnSentOffSecondBooking(CPlayer* player)
{
    if (player)
        player->SetCompetitionStatus(kStatusTwoYellows, kBanMatches, *this);
}

void CRoundRobinLeague::OnSentOffDirect(CPlayer* player)
{
    if (player)
        player->SetCompetitionStatus(kStatusRedCard, kBanMatches, *this);
}

void CRoundRobinLeague::OnCardsAfterMatch(CPlayer* player, int bookings, int)
{
    // A match without a booking leaves the stored count alone; the number of dismissals is not
    // used here.
    if (!player || bookings <= 0)
        return;
    const uint16_t competition = uint16_t(id);
    // Cautions are kept per competition, so those of another one do not bring a ban nearer here. A
    // match adds one to the count however many bookings it brought.
    const int stored = player->GetCardCount(competition);
    // The count is a byte; it stops at its top rather than start again.
    const uint8_t count = uint8_t(stored < 255 ? stored + 1 : 255);
    // With style counts 4, 8, 11 and 13, the eighth caution brings a ban and the ninth none; from
    // the fifteenth on each one does.
    bool ban = count >= kBanEveryCountFrom;
    for (uint8_t at : m_style.banCounts)
        ban = ban || count == at;
    if (ban)
        player->SetCompetitionStatus(kStatusCardBan, kBanMatches, *this);
    // Stored whether or not a ban followed, so the count runs on past a ban instead of starting
    // again.
    player->SetCardCount(competition, count);
}
