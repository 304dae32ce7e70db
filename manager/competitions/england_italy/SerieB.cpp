/*
 * Runs the Serie B season on top of a shared league base. The base plays the matchdays, then the
 * day routine settles the title, the promotion places and the relegation places, adding a deciding
 * match where the two clubs at the cut are level on points. The settled lists feed the objective
 * checks and the season-end exchange. That exchange has two phases joined by a heap token: the
 * first copies the lists of this division and its neighbours, the second rebuilds the clubs and
 * fixtures and clears the old results. A club id of 0 means a place not yet known.
 */
#include "manager/competitions/england_italy/SerieB.h"

#include <cstring>
#include <new>
#include <vector>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/england_italy/ItalianFixtures.h"
#include "manager/competitions/england_italy/SerieA.h"
#include "manager/competitions/england_italy/SerieC1.h"
#include "manager/database/Team.h"
#include "manager/database/Format.h"

namespace {

constexpr int kSerieBBounds[] = {64, 60};
constexpr const char* kSerieBTexts[] = {"Promotion", "Mid Table", "Avoid Relegation"};
const CDecidingLeagueData kSerieBData = {kSerieBFixtures, "SERIB", "SERIEB", 4, kSerieBBounds, kSerieBTexts, 20, 3, 3};

enum : uint32_t { kPromotion = 4, kMidTable = 5, kAvoidRelegation = 6 };

// A decider is played at a ground of this many seats, the clubs' own excepted.
constexpr uint32_t kDeciderSeats = 25000;
constexpr uint32_t kDeciderBits = 0x08 | 0x40;

// A null registry counts as no Serie C1. Relegation is then neither decided nor exchanged.
bool IsSerieC1Registered() { return gRegistry && gRegistry->Exists(kSerieC1Id); }

// What the first phase of the season-end exchange collects.
struct CSerieBToken {
    // The final table, best club first. During the second phase a 0 in it marks the hole left by a
    // departing club.
    std::vector<uint16_t> order;
    uint16_t fromSerieA[4] = {};
    uint16_t relegated[4] = {};
    uint16_t promoted[4] = {};
    // Two clubs per group: the first group's winner and play-off winner at 0 and 1, the second
    // group's at 2 and 3.
    uint16_t fromSerieC1[4] = {};
};

} // namespace

CSerieB::CSerieB() : CDecidingLeague(kSerieBId, kSerieBData)
{
    InitFields(0);
    FreeDeciders(kMaxDeciders);
    LoadSeason();
}

bool CSerieB::InList(const uint16_t (&list)[4], uint16_t team) const
{
    // Places not yet settled hold 0, so team 0 must not match them; without that test an empty
    // list would seem to contain it.
    for (uint16_t t : list)
        if (team != 0 && t == team)
            return true;
    return false;
}

bool CSerieB::AreAllPlacesDecided()
{
    bool known = champion && runnerUp;
    for (uint16_t t : promoted)
        known = known && t;
    // Without Serie C1 the relegated places stay 0. Testing them then would keep the season
    // undecided for good.
    if (IsSerieC1Registered())
        for (uint16_t t : relegated)
            known = known && t;
    return known;
}

uint16_t CSerieB::DrawDeciderVenue(uint16_t home, uint16_t away) { return DrawVenue(home, away, kDeciderSeats); }

// Handles one decider for one pass of a day. The preparing pass either settles the place on points
// or creates the match for a later date; on that date the preparing pass readies it and the
// playing pass reads the result. Returns true only when a match was readied or played, not when
// points alone settled the place.
bool CSerieB::PlayDeciderStep(int slot, const CGameDate& date, bool prepareOnly)
{
    if (slot == kRelegationDecider && !IsSerieC1Registered())
        return false;
    if (!IsLastMatchdayPlayed())
        return false;
    // A step whose places are filled is closed, so a settled result is not worked out again on
    // later days.
    const bool open = slot == kTitleDecider       ? !champion || !runnerUp
                      : slot == kPromotionDecider ? !promoted[0] || !promoted[1] || !promoted[2] || !promoted[3]
                                                  : !relegated[0] || !relegated[1] || !relegated[2] || !relegated[3];
    if (!open)
        return false;
    std::vector<uint16_t> order;
    std::vector<int> points;
    if (!GetFinalTable(order, points))
        return false;
    const int n = int(order.size());
    // The two clubs compared, the one at home first.
    const int first = slot == kTitleDecider ? 0 : (slot == kPromotionDecider ? 3 : n - 4);
    const int second = slot == kTitleDecider ? 1 : (slot == kPromotionDecider ? 4 : n - 5);
    // With 20 clubs the relegation step compares indexes 16 and 15, the 17th and 16th clubs. With
    // fewer than five clubs n - 5 is negative, and the step is left undecided.
    if (first < 0 || second < 0 || first >= n || second >= n)
        return false;
    Decider& decider = deciders[slot];
    // The step's deciding club: the champion, the fourth promoted or the
    // fourth relegated; 0 while unknown.
    uint16_t winner = 0, loser = 0;
    bool handled = false;
    // Only the preparing pass may settle on points or create the match. Once a match exists this
    // block is skipped, so the pairing and its ground are not drawn again.
    if (prepareOnly && !decider.match) {
        if (points[size_t(first)] != points[size_t(second)]) {
            winner = order[size_t(first)];
            loser = order[size_t(second)];
        } else {
            CMatchRecord* match = CheckAllocation(new (std::nothrow) CMatchRecord());
            match->homeTeam = order[size_t(first)];
            match->awayTeam = order[size_t(second)];
            match->venue = DrawDeciderVenue(match->homeTeam, match->awayTeam);
            match->extraTimeAllowed = true;
            match->decidingMatch = true;
            decider.match.reset(match);
            // The match lands on the season-end date, or on the next day if that date has come.
            // Either way it is later than today, so the block below does not play it in the same
            // call.
            CGameDate day = date;
            if (date < seasonEnd)
                day = seasonEnd;
            else
                day.NextDay();
            decider.date = day;
        }
    }
    // On the match day this runs twice: once to set the gate and context bits before Play, and
    // once to play for real and take the winner.
    if (decider.match && decider.date == date) {
        CMatchRecord& match = *decider.match;
        if (prepareOnly) {
            match.ComputeGate(100, -1, -1, 100);
            gMatchContext |= kDeciderBits;
        } else {
            dayState = slot == kPromotionDecider ? kPromotionDay : kOtherDeciderDay;
        }
        match.Play(true, prepareOnly);
        handled = true;
        if (!prepareOnly) {
            // A value of 1 is a home win; any other value sends the away club through, so the
            // match has to end with a winner.
            const bool homeWins = match.GetWinner() == 1;
            winner = homeWins ? match.homeTeam : match.awayTeam;
            loser = homeWins ? match.awayTeam : match.homeTeam;
            // The match reference points into this object, so both clubs are copied out before it
            // is released.
            decider.match.reset();
        }
    }
    if (!winner)
        return handled;
    if (slot == kTitleDecider) {
        champion = winner;
        runnerUp = loser;
    } else if (slot == kPromotionDecider) {
        // The fourth place goes to the club in 4th if points separated it from the 5th, otherwise
        // to the winner of the match, which may be the club in 5th.
        const uint16_t places[4] = {order[0], order[1], order[2], winner};
        std::memcpy(promoted, places, sizeof promoted);
    } else {
        // The relegation decider's loser goes down.
        const uint16_t places[4] = {order[size_t(n - 1)], order[size_t(n - 2)], order[size_t(n - 3)],
                                    points[size_t(first)] != points[size_t(second)] ? order[size_t(first)] : loser};
        std::memcpy(relegated, places, sizeof relegated);
    }
    return handled;
}

bool CSerieB::PlayDay(const CGameDate* date, bool prepareOnly)
{
    // Reset before the deciders run, because PlayDeciderStep changes it only on a day when one is
    // really played.
    dayState = kRegularDay;
    bool handled = CItalianLeagueBase::PlayDay(date, prepareOnly);
    if (!date)
        return handled;
    // The step stands left of the || so that it runs for each slot; the other way round, an
    // earlier true would skip the remaining deciders.
    for (int slot : {kTitleDecider, kPromotionDecider, kRelegationDecider})
        handled = PlayDeciderStep(slot, *date, prepareOnly) || handled;
    return handled;
}

void CSerieB::AppendStatus(char* text, uint32_t a, uint32_t b)
{
    if (!text)
        return;
    // The caller's buffer needs room for the tag, as strcat does not check. On kOtherDeciderDay
    // nothing is appended.
    if (dayState == kPromotionDay)
        std::strcat(text, " DESEMPATE_ASCENSO");
    else if (dayState == kRegularDay)
        CItalianLeagueBase::AppendStatus(text, a, b);
}

bool CSerieB::IsObjectiveMet(uint16_t team)
{
    if (!TakesPart(team))
        return false;
    const int p = GetTeamPosition(team);
    // Positions count from 0, so p < 4 is the top four. Once the places are decided the lists take
    // over from the table, since a decider can promote the 5th club over the 4th.
    const bool decided = AreAllPlacesDecided();
    switch (ObjectiveCode(team)) {
    case kPromotion:
        return decided ? InList(promoted, team) : p < 4;
    case kMidTable:
        return p < 14 || (decided && InList(promoted, team));
    case kAvoidRelegation:
        // If Serie C1 is not registered, the relegated list is empty at this point and each
        // participating club meets this objective.
        return decided ? !InList(relegated, team) || p < 14 || InList(promoted, team) : p < 18;
    default:
        return false;
    }
}

bool CSerieB::IsObjectiveAcceptable(uint16_t team)
{
    if (!TakesPart(team))
        return false;
    // The same codes with wider limits: a promotion club passes in the top 8 instead of the top 4,
    // a mid-table club in the top 18 instead of the top 14.
    const int p = GetTeamPosition(team);
    const bool decided = AreAllPlacesDecided();
    switch (ObjectiveCode(team)) {
    case kPromotion:
        return p < 8 || (decided && InList(promoted, team));
    case kMidTable:
        return p < 18;
    case kAvoidRelegation:
        return decided ? !InList(relegated, team) || p < 16 : p < 20;
    default:
        return false;
    }
}

// The first phase only copies, because the second clears promoted and relegated here and the
// winners in the Serie C1 groups. A neighbour's lists must be collected before that neighbour's
// second phase runs.
bool CSerieB::ExchangeParticipants(uint32_t, bool firstPhase, void** token)
{
    if (!token)
        return false;
    if (firstPhase) {
        *token = nullptr;
        auto* collected = CheckAllocation(new (std::nothrow) CSerieBToken());
        *token = collected;
        if (auto* c1 = dynamic_cast<CSerieC1*>(gRegistry ? gRegistry->Find(kSerieC1Id) : nullptr)) {
            std::memcpy(collected->relegated, relegated, sizeof relegated);
            for (int g = 0; g < 2; ++g)
                if (CSerieC1Group* group = c1->Group(g))
                    group->GetPromoted(&collected->fromSerieC1[2 * g], &collected->fromSerieC1[2 * g + 1]);
        }
        if (auto* serieA = dynamic_cast<CSerieA*>(gRegistry ? gRegistry->Find(kSerieAId) : nullptr)) {
            CLista<uint16_t> table;
            // Matchdays count from 0, so the last one is MatchdayCount() - 1 and gives the final
            // table.
            GetTeamsAtMatchday(&table, MatchdayCount() - 1);
            collected->order.assign(table.items, table.items + table.count);
            std::memcpy(collected->fromSerieA, serieA->relegated, sizeof collected->fromSerieA);
            std::memcpy(collected->promoted, promoted, sizeof promoted);
        }
        return true;
    }
    auto* collected = static_cast<CSerieBToken*>(*token);
    if (!collected)
        return false;
    std::vector<uint16_t>& order = collected->order;
    const int n = int(order.size());
    // The promoted clubs leave; the others close up towards the end, and
    // Serie A's relegated clubs take the first four places, the best placed
    // of them first.
    for (uint16_t& team : order)
        if (InList(collected->promoted, team))
            team = 0;
    // Shifts clubs towards the end until the holes fill places 0 to 3. If the 5th club won the
    // decider, the holes are 0, 1, 2 and 4; at i = 4 the 4th club moves from 3 to 4. The guard
    // ends the loop when there are too few clubs to fill the places.
    for (int i = n - 1; i >= 4; --i)
        for (int guard = 0; order[size_t(i)] == 0 && guard < n; ++guard) {
            for (int k = i; k > 0; --k)
                order[size_t(k)] = order[size_t(k - 1)];
            order[0] = 0;
        }
    // The promoted clubs return as placeholders. One with no incoming club to replace it stays in
    // the division, so the number of clubs holds.
    for (int j = 0; j < 4 && j < n; ++j)
        order[size_t(j)] = collected->promoted[j];
    for (int j = 0; j < 4; ++j) {
        // Read backwards: fromSerieA[3] takes the place of promoted[0], fromSerieA[0] that of
        // promoted[3].
        const uint16_t incoming = collected->fromSerieA[3 - j];
        if (incoming == 0 || collected->promoted[j] == 0)
            continue;
        for (uint16_t& team : order)
            if (team == collected->promoted[j])
                team = incoming;
    }
    if (IsSerieC1Registered()) {
        for (uint16_t& team : order)
            if (InList(collected->relegated, team))
                team = 0;
        // The mirror of the step above: holes are pushed to the last four places. With 20 clubs
        // and holes at 15, 17, 18 and 19, the club at 16 moves up to 15.
        for (int i = 0; i <= n - 5; ++i)
            for (int guard = 0; order[size_t(i)] == 0 && guard < n; ++guard) {
                for (int k = i; k < n - 1; ++k)
                    order[size_t(k)] = order[size_t(k + 1)];
                order[size_t(n - 1)] = 0;
            }
        // relegated[0] goes to the last place, and fromSerieC1[0] then replaces it. Each Serie C1
        // group therefore supplies the clubs for the same two entries it receives in
        // TakeSerieBRelegated.
        for (int j = 0; j < 4 && n - 1 - j >= 0; ++j)
            order[size_t(n - 1 - j)] = collected->relegated[j];
        for (int j = 0; j < 4; ++j) {
            if (collected->relegated[j] == 0 || collected->fromSerieC1[j] == 0)
                continue;
            for (uint16_t& team : order)
                if (team == collected->relegated[j])
                    team = collected->fromSerieC1[j];
        }
    }

    // The new season: the fixture of the club at name place k goes to entry
    // k of the new order, on the same dates.
    teamsSet = 0;
    champion = runnerUp = 0;
    std::memset(promoted, 0, sizeof promoted);
    std::memset(relegated, 0, sizeof relegated);
    deciders[kPromotionDecider].match.reset();
    deciders[kRelegationDecider].match.reset();
    // Copied before SetTeams, because the fixtures kept below still name last season's clubs and
    // indexOf has to find them.
    std::vector<uint16_t> previous(alphabetical.items, alphabetical.items + alphabetical.count);
    // Sizing the season for the new clubs empties the records and dates:
    // the fixtures and dates are kept aside first.
    std::vector<TeamPair> fixtures;
    for (const std::vector<CMatchRecord>& day : matches)
        for (const CMatchRecord& record : day)
            fixtures.push_back({record.homeTeam, record.awayTeam});
    const std::vector<std::vector<CGameDate>> keptDates = dates;
    SetTeams(uint16_t(n), order.data());
    const auto indexOf = [&](uint16_t team) {
        for (size_t i = 0; i < previous.size(); ++i)
            if (previous[i] == team)
                return int(i);
        return -1;
    };
    // Dates are copied slot by slot, so the resized season must have as many matchdays, and as
    // many matches in each, as the kept one.
    if (keptDates.size() != dates.size())
        return false;
    size_t next = 0;
    for (size_t m = 0; m < matches.size(); ++m) {
        if (keptDates[m].size() != dates[m].size())
            return false;
        for (size_t k = 0; k < matches[m].size(); ++k, ++next) {
            if (next >= fixtures.size())
                return false;
            const int home = indexOf(fixtures[next].home);
            const int away = indexOf(fixtures[next].away);
            if (home < 0 || away < 0 || home >= n || away >= n)
                return false;
            CMatchRecord& record = matches[m][k];
            record = CMatchRecord();
            // A fixture between the old clubs at name places 3 and 7 becomes order[3] against
            // order[7], at the ground of order[3].
            record.homeTeam = order[size_t(home)];
            record.awayTeam = order[size_t(away)];
            record.venue = record.homeTeam;
            dates[m][k] = keptDates[m][k];
        }
    }
    // The token is released here and nulled, so a repeated second phase stops at the null check.
    delete collected;
    *token = nullptr;
    return true;
}

bool CSerieB::WriteSection(CMvWriteBinaryFile* file)
{
    // The order of the fields is the file format, and ReadSection must follow it step by step.
    // dayState is not written, since PlayDay sets it afresh.
    CSectionWriter out(file, Data().sectionTag);
    if (out.Ok())
        out.Nested(CRoundRobinLeague::WriteSection(file));
    for (uint16_t team : promoted)
        out.U16(team);
    for (uint16_t team : relegated)
        out.U16(team);
    out.Date(seasonEnd);
    WriteDeciders(out);
    return out.Finish();
}

bool CSerieB::ReadSection(CMvReadBinaryFile* file)
{
    CSectionReader in(file, Data().sectionTag);
    if (in.Ok())
        in.Nested(CRoundRobinLeague::ReadSection(file));
    for (uint16_t& team : promoted)
        in.U16(team);
    for (uint16_t& team : relegated)
        in.U16(team);
    in.Date(seasonEnd);
    ReadDeciders(in);
    return in.Finish();
}
