// The divisions' season end: the automatic promotion places, the play-off
// places and the relegated clubs from the final table (with a deciding match
// for clubs level on every criterion at the edge of a place), the promotion
// play-offs, and the season-end exchange with the neighbouring leagues.
#include <algorithm>

#include "manager/competitions/england_italy/EnglishDivision.h"
#include "manager/competitions/england_italy/PremierLeague.h"

namespace {

constexpr uint32_t kFirstLegBits = 0xc5;
constexpr uint32_t kSecondLegBits = 0xc6;
constexpr uint32_t kFinalBits = 0x2044;

// A zero club id marks a place still open, so this asks whether the first n places are filled.
// With n of 0 the answer is true.
bool AllSet(const uint16_t* clubs, int n)
{
    return std::all_of(clubs, clubs + n, [](uint16_t c) { return c != 0; });
}

// The clubs a neighbouring league sends down; null for a league that is not English.
const uint16_t* RelegatedBy(CCompetition* league)
{
    // A dynamic_cast of a null pointer gives null, so a null league drops through both tests to
    // the null result, the same as a league of another kind.
    if (auto* premier = dynamic_cast<CPremierLeague*>(league))
        return premier->relegatedTeams;
    if (auto* division = dynamic_cast<CEnglishDivision*>(league))
        return division->relegatedTeams;
    return nullptr;
}

} // namespace

bool CEnglishDivision::PlayDay(const CGameDate* date, bool prepareOnly)
{
    // A day on which a league fixture was handled ends here, so the season-end steps run only on
    // days without one. Of those, the relegation step gets its turn only when the promotion step
    // handled nothing.
    if (CEnglishLeagueBase::PlayDay(date, prepareOnly))
        return true;
    if (!date)
        return false;
    return DecidePromotionPlaces(*date, prepareOnly) || DecideRelegationPlaces(*date, prepareOnly);
}

bool CEnglishDivision::AreAutomaticPlacesKnown() const
{
    // One deciding match settles the last automatic place and the first play-off place together,
    // so the two are tested together.
    return AllSet(promotedTeams, AutomaticPlaces()) && playOffTeams[0] != 0;
}

bool CEnglishDivision::ArePlayOffPlacesKnown() const { return AllSet(playOffTeams + 1, 3); }

bool CEnglishDivision::DecidePromotionPlaces(const CGameDate& date, bool prepareOnly)
{
    if (!IsLastFixturePlayed())
        return false;
    const int k = AutomaticPlaces();
    const bool playOffPlaces = ArePlayOffPlacesKnown();
    if (AreAutomaticPlacesKnown() && playOffPlaces)
        return PlayOffs(date, prepareOnly);
    // With promotedCount 3, k is 2: indexes 0 and 1 go up, and the edge lies between 1 and 2.
    // Indexes 2 to 5 then make the play-offs, with the second edge between 5 and 6.
    std::unique_ptr<CEnglishFinalTable> table = BuildFinalTable();
    if (!table)
        return false;
    champion = table->At(0);
    runnerUp = table->At(1);
    // Both edges share this one slot. The second edge is looked at only after the automatic places
    // are known, so the two never compete for it.
    const CDeciderSlot slot = {deciderPending, decider, deciderDate};
    bool handled = false;
    if (!AreAutomaticPlacesKnown()) {
        if (playOffPlaces)
            return false;
        const CDeciderOutcome outcome =
            RunDecider(slot, *table, table->At(k - 1), table->At(k), false, date, prepareOnly, false);
        if (outcome.stop)
            return false;
        handled = outcome.handled;
        if (outcome.Known()) {
            // Clubs clear of the edge come straight from the table. Only the pair on the edge can
            // change places, through the better and worse of the outcome.
            for (int i = 0; i < k - 1; ++i)
                promotedTeams[i] = table->At(i);
            promotedTeams[k - 1] = outcome.better;
            playOffTeams[0] = outcome.worse;
        }
    }
    // Tested afresh rather than as an else branch, so one call can settle both edges when the
    // first needs no further match.
    if (AreAutomaticPlacesKnown() && !ArePlayOffPlacesKnown()) {
        const CDeciderOutcome outcome =
            RunDecider(slot, *table, table->At(k + 3), table->At(k + 4), false, date, prepareOnly, false);
        if (outcome.stop)
            return false;
        handled = handled || outcome.handled;
        if (outcome.Known()) {
            playOffTeams[1] = table->At(k + 1);
            playOffTeams[2] = table->At(k + 2);
            playOffTeams[3] = outcome.better;
        }
    }
    // When no deciding match was handled, the play-offs get their turn in the same call that may
    // just have filled the last place. PlayOffs checks for itself that all the places are filled.
    return handled || PlayOffs(date, prepareOnly);
}

void CEnglishDivision::PairPlayOffs(const CGameDate& date)
{
    // The lowest play-off club meets the highest; the first legs at the lower clubs' grounds.
    const uint16_t(&p)[kMaxPlaces] = playOffTeams;
    const uint16_t pairs[kSemiFinals][2] = {{p[3], p[0]}, {p[2], p[1]}};
    for (int i = 0; i < kSemiFinals; ++i) {
        CMatchRecord& first = semiFirstLegs.items[i];
        CMatchRecord& second = semiSecondLegs.items[i];
        first.homeTeam = second.awayTeam = pairs[i][0];
        first.awayTeam = second.homeTeam = pairs[i][1];
        first.venue = first.homeTeam;
        second.venue = second.homeTeam;
        first.noAwayGoals = second.noAwayGoals = rules.playOffAwayGoalsOff;
    }
    // Both semi-finals share their dates, so each date is looked for with all four clubs. The
    // search for the second legs starts one day after the first legs.
    firstLegDate = FindFreeMidweekDate(date, {p[0], p[1], p[2], p[3]});
    CGameDate after = firstLegDate;
    after.NextDay();
    secondLegDate = FindFreeMidweekDate(after, {p[0], p[1], p[2], p[3]});
    playOffsSet = 1;
}

bool CEnglishDivision::PlayOffs(const CGameDate& date, bool prepareOnly)
{
    // The winner takes the last promotion slot, behind the automatic places. Once it is filled,
    // the guard below closes the play-offs for the season.
    uint16_t& winner = promotedTeams[rules.promotedCount - 1];
    if (!IsLastFixturePlayed() || winner != 0 || !AllSet(playOffTeams, kMaxPlaces) || !PlayOffsWhole())
        return false;
    // Pairing happens in the preparing pass only. A playing pass that comes before it finds
    // playOffsSet still 0 and leaves at the next test.
    if (prepareOnly && playOffsSet == 0)
        PairPlayOffs(date);
    if (playOffsSet != 1)
        return false;
    bool handled = false;
    if (firstLegDate == date) {
        for (int i = 0; i < kSemiFinals; ++i)
            HandleExtraMatch(semiFirstLegs.items[i], prepareOnly, kFirstLegBits);
        handled = true;
    }
    if (secondLegDate == date) {
        for (int i = 0; i < kSemiFinals; ++i) {
            CMatchRecord& second = semiSecondLegs.items[i];
            if (prepareOnly) {
                const CMatchRecord& first = semiFirstLegs.items[i];
                second.extraTimeAllowed = true;
                second.decidingMatch = true;
                // Each side's goals of the first leg, which it played the other way round.
                second.firstLegHome = first.awayGoals;
                second.firstLegAway = first.homeGoals;
            }
            HandleExtraMatch(second, prepareOnly, kSecondLegBits);
        }
        handled = true;
        // The finalists are known only after both second legs are played, so the final is filled
        // in here and not in PairPlayOffs. The winner of the first pair is entered as the home
        // side although the ground is neutral.
        if (!prepareOnly) {
            CMatchRecord& final = playOffFinal.items[0];
            final.homeTeam = WinnerOf(semiSecondLegs.items[0]);
            final.awayTeam = WinnerOf(semiSecondLegs.items[1]);
            final.venue = kNeutralVenue;
            final.extraTimeAllowed = true;
            final.decidingMatch = true;
            final.noAwayGoals = rules.playOffAwayGoalsOff;
            CGameDate after = date;
            after.NextDay();
            finalDate = FindFreeMidweekDate(after, {final.homeTeam, final.awayTeam});
        }
    }
    if (finalDate == date) {
        CMatchRecord& final = playOffFinal.items[0];
        HandleExtraMatch(final, prepareOnly, kFinalBits);
        handled = true;
        if (!prepareOnly)
            winner = WinnerOf(final);
    }
    return handled;
}

bool CEnglishDivision::DecideRelegationPlaces(const CGameDate& date, bool prepareOnly)
{
    const int r = rules.relegatedCount;
    // The relegated places are written together, so one filled entry means the step is done.
    if (r == 0 || !IsLastFixturePlayed() ||
        std::any_of(relegatedTeams, relegatedTeams + r, [](uint16_t c) { return c != 0; }))
        return false;
    std::unique_ptr<CEnglishFinalTable> table = BuildFinalTable();
    if (!table)
        return false;
    const int n = table->Count();
    // With 24 clubs and r of 3, the edge lies between indexes 20 and 21. The worse of those two
    // goes down with 22 and 23.
    const CDeciderOutcome outcome =
        RunDecider({relegationDeciderPending, relegationDecider, relegationDeciderDate}, *table,
                   table->At(n - r - 1), table->At(n - r), false, date, prepareOnly, false);
    if (outcome.stop)
        return false;
    if (outcome.Known()) {
        relegatedTeams[0] = outcome.worse;
        for (int i = 1; i < r; ++i)
            relegatedTeams[i] = table->At(n - r + i);
    }
    return outcome.handled;
}

bool CEnglishDivision::CollectExchange(void** token)
{
    const uint16_t* fromAbove = RelegatedBy(Registered<CCompetition>(rules.leagueAbove));
    auto* below = rules.leagueBelow ? Registered<CEnglishDivision>(rules.leagueBelow) : nullptr;
    // Both neighbours are checked before the exchange is begun, so a refusal leaves none half
    // filled. Without a league below, the pointer stays null, and the second loop then relies on
    // relegatedCount being 0.
    if (!fromAbove || (rules.leagueBelow && !below))
        return false;
    CEnglishExchange* exchange = BeginExchange(token);
    // The clubs from above take the promoted clubs' places, the clubs from
    // below the relegated clubs', pair by pair.
    for (int i = 0; i < rules.promotedCount; ++i)
        exchange->Add(promotedTeams[i], fromAbove[i]);
    for (int i = 0; i < rules.relegatedCount; ++i)
        exchange->Add(relegatedTeams[i], below->promotedTeams[i]);
    return true;
}

void CEnglishDivision::ClearSeasonEnd()
{
    std::fill(std::begin(promotedTeams), std::end(promotedTeams), 0);
    std::fill(std::begin(playOffTeams), std::end(playOffTeams), 0);
    std::fill(std::begin(relegatedTeams), std::end(relegatedTeams), 0);
    DeleteDecider(decider, deciderPending);
    DeleteDecider(relegationDecider, relegationDeciderPending);
    playOffsSet = 0;
    firstLegDate = finalDate = secondLegDate = CGameDate();
}
