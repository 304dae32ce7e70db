// The Valdoria Cup's first-pass draws and the ends of its group stages.
#include <iterator>
#include <utility>

#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/CupDraw.h"
#include "manager/competitions/engine/StandingsTable.h"
#include "manager/competitions/europe_special/EuropeanCupRules.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "manager/database/Format.h"
#include "platform/Random.h"

namespace {

constexpr int kFirstRoundTies = 14;
constexpr int kSecondRoundTies = 16;
constexpr int kSecondRoundOwnPlaces = 14; // the first round's winners
constexpr int kSecondRoundEntrantPlaces = 18;
constexpr int kGroupSize = 4;
constexpr int kGroupRecords = 12;
// The runners-up of the second stage's groups 3 and 4 (places 7 and 8 of the
// quarter-final list) are kept apart and play the first leg at home.
constexpr int kProtectedPlaces[] = {6, 7};
constexpr uint32_t kFirstStageGroups = 8;
constexpr uint32_t kGroupStageCountry = 27; // fills a group stage one club short

// Rows T0-T3 of a group, matchday by matchday: the two fixtures as home, away.
constexpr int kGroupFixtures[kValdoriaGroupMatchdays][2][2] = {
    {{1, 2}, {3, 0}}, {{0, 1}, {2, 3}}, {{1, 3}, {2, 0}}, {{3, 1}, {0, 2}}, {{0, 3}, {2, 1}}, {{1, 0}, {3, 2}},
};

// The venue is stored as the home club's id, so a tie goes to the home side's ground. The record's
// other fields keep what they held.
void SetTie(CMatchRecord& record, uint16_t home, uint16_t away)
{
    record.homeTeam = home;
    record.awayTeam = away;
    record.venue = home;
}

// Four provisional groups of the places first .. first + 15 of a list.
void AddProvisionalGroups(CCupGroups& groups, const CLista<uint16_t>& teams, int first, bool seeded)
{
    // Group g takes places first + 4g to first + 4g + 3, so first = 16 and g = 2 reads places 24
    // to 27. A place past the end of the list still adds a row, with team 0, which keeps the group
    // at four rows: DealGroupFixtures passes over a shorter group and RankGroups ranks only groups
    // of exactly four.
    for (int g = 0; g < 4; ++g) {
        CLista<CGroupEntry> rows;
        for (int k = 0; k < kGroupSize; ++k) {
            const int place = first + kGroupSize * g + k;
            CGroupEntry row;
            row.SetTeam(place < teams.count ? teams.items[place] : 0);
            // Stage 3's list holds the eight group winners in places 0-7 and the runners-up in
            // 8-15, so the remainder by 8 is the first-stage group: places 2 and 10 both get key
            // 2.
            if (seeded)
                row.key = uint32_t(place % kFirstStageGroups);
            rows.Add(row);
        }
        groups.Groups().Add(rows);
    }
}

// Answers the first place that holds the club, or -1, which RankGroups must rule out before it
// uses the result as an index.
int PlaceOf(const CLista<uint16_t>& list, uint16_t team)
{
    for (int i = 0; i < list.count; ++i)
        if (list.items[i] == team)
            return i;
    return -1;
}

} // namespace

// The first record stands for the whole stage: a home club of 0 there means that no draw has been
// made. The second-round draw and the later ones test this, so a repeated call on the same day
// does not deal again.
bool CValdoriaCup::IsStageDrawn(int s) const
{
    return stageMatches[s].count > 0 && stageMatches[s].items[0].homeTeam != 0;
}

void CValdoriaCup::StartFirstRound(const CGameDate& date)
{
    if (!(date == firstLegDates[0]))
        return;
    const CLista<uint16_t>& teams = stageTeams[0];
    CLista<CMatchRecord>& matches = stageMatches[0];
    // Neighbouring places meet: 0 with 1, 2 with 3, up to 26 with 27. The loop fills only the
    // first legs, records 0-13; the return legs are derived from them and so must come after it.
    for (int t = 0; t < kFirstRoundTies; ++t)
        SetTie(matches.items[t], teams.items[2 * t], teams.items[2 * t + 1]);
    SetReturnLegs(matches);
    stage = 0;
}

// Entrants go to places 14-31, behind the 14 kept for the first round's winners. As 14 + 18 is the
// list's full 32, the second bound stops a longer entrant list from writing past the end; a
// shorter one leaves the remaining places as they were.
void CValdoriaCup::FillSecondRound()
{
    for (int i = 0; i < secondRoundEntrants.count && i < kSecondRoundEntrantPlaces; ++i)
        stageTeams[1].items[kSecondRoundOwnPlaces + i] = secondRoundEntrants.items[i];
}

void CValdoriaCup::DrawSecondRound(const CGameDate& date)
{
    // This comes before the date test, so the entrants are in the list from the first call on, not
    // just on the day of the draw.
    FillSecondRound();
    if (IsStageDrawn(1) || !(date == firstLegDates[1]))
        return;
    const CLista<uint16_t>& teams = stageTeams[1];
    CLista<CMatchRecord>& matches = stageMatches[1];
    // Tie t pairs place t with place t + 16. Ties 0-13 set a first-round winner against an
    // entrant, place 0 meeting place 16, the third entrant. Ties 14 and 15 pair entrants with each
    // other: places 14 and 30, 15 and 31.
    for (int t = 0; t < kSecondRoundTies; ++t)
        SetTie(matches.items[t], teams.items[t], teams.items[t + kSecondRoundTies]);
    SetReturnLegs(matches);
    ShowEuropeanDraw(*this, teams.count, &matches.items[0], &matches.items[kSecondRoundTies], nullptr, "2nd Round", false);
    stage = 1;
}

void CValdoriaCup::DrawQuarterFinals(const CGameDate& date)
{
    // The stage test keeps the rounds in order: setting stage to 4 below is what later lets
    // DrawSemiFinals past its own test.
    if (stage != 3 || IsStageDrawn(4) || !(date == firstLegDates[4]))
        return;
    CLista<CMatchRecord>& matches = stageMatches[4];
    DealTiesKeepingApart(stageTeams[4], matches, kProtectedPlaces);
    const int ties = matches.count / 2;
    ShowEuropeanDraw(*this, stageTeams[4].count, &matches.items[0], &matches.items[ties], nullptr, "Qtr. Finals", false);
    stage = 4;
}

void CValdoriaCup::DrawSemiFinals(const CGameDate& date)
{
    if (stage != 4 || IsStageDrawn(5) || !(date == firstLegDates[5]))
        return;
    CLista<CMatchRecord>& matches = stageMatches[5];
    DealTiesAtRandom(stageTeams[5], matches);
    const int ties = matches.count / 2;
    ShowEuropeanDraw(*this, stageTeams[5].count, &matches.items[0], &matches.items[ties], nullptr, "Semifinals", false);
    stage = 5;
}

void CValdoriaCup::PrepareFinal(const CGameDate& date)
{
    CMatchRecord& final = stageMatches[6].items[0];
    // The final is not tied to one day: any call after the second semi-final leg may set it up,
    // and the home club test keeps that to once. The comparison is strict, so nothing happens on
    // the day of the leg itself.
    if (stage != 5 || final.homeTeam != 0 || !(secondLegDates[5] < date))
        return;
    SetUpNeutralFinal(stageTeams[6], final);
    stage = 6;
}

// --- group stages --------------------------------------------------------------

void CValdoriaCup::DealGroupFixtures(int s, const CCupGroups& groups)
{
    CLista<CMatchRecord>& matches = stageMatches[s];
    const CLista<CLista<CGroupEntry>>& all = groups.Groups();
    // The record list limits the groups served: 96 records hold eight groups, 48 hold four.
    for (int g = 0; g < all.count && kGroupRecords * (g + 1) <= matches.count; ++g) {
        const CLista<CGroupEntry>& rows = all.items[g];
        if (rows.count < kGroupSize)
            continue;
        // Group 2, matchday 3, second fixture is record 24 + 6 + 1 = 31, where {0, 2} makes row 0
        // the home side. Each pair of rows meets twice with the sides exchanged: matchday 4
        // mirrors 0, 5 mirrors 1 and 3 mirrors 2. A change to one entry must be matched in its
        // mirror.
        for (int d = 0; d < kValdoriaGroupMatchdays; ++d)
            for (int k = 0; k < 2; ++k)
                SetTie(matches.items[kGroupRecords * g + 2 * d + k], rows.items[kGroupFixtures[d][k][0]].Team(),
                       rows.items[kGroupFixtures[d][k][1]].Team());
    }
}

void CValdoriaCup::DrawFirstGroupStage(const CGameDate& date)
{
    if (stage != 1 || IsStageDrawn(2) || !(date == firstGroupDates[0]))
        return;
    CLista<uint16_t>& teams = stageTeams[2];
    firstGroups.Clear();
    AddProvisionalGroups(firstGroups, teams, 0, false);
    // Exactly 15 entrants, one short of half the 32 places, call for an extra club. The entry is
    // added even if club is still 0, so the list then counts 16 and this branch cannot run again;
    // only a real club is marked in teamBytes.
    if (groupStageEntrants.count == kValdoriaStageTeams[2] / 2 - 1) {
        uint16_t club = 0;
        places.DrawTeam(0, kGroupStageCountry, club);
        groupStageEntrants.Add(club);
        if (club)
            teamBytes.Set(club, 1);
    }
    const int direct = teams.count / 2;
    for (int i = 0; i < direct; ++i)
        teams.items[direct + i] = i < groupStageEntrants.count ? groupStageEntrants.items[i] : 0;
    // The lower half must be written before this call, which copies the clubs out of the list into
    // groups.
    AddProvisionalGroups(firstGroups, teams, direct, false);
    // All eight provisional groups must be in by now, and the fixtures are dealt from the rows as
    // they stand after this call.
    firstGroups.ReDeal();
    DealGroupFixtures(2, firstGroups);
    stage = 2;
    ShowEuropeanDraw(*this, teams.count, nullptr, nullptr, firstGroups.FlatTable().items, "Grp.Stage", false);
}

void CValdoriaCup::DrawSecondGroupStage(const CGameDate& date)
{
    if (stage != 2 || IsStageDrawn(3) || !(date == secondGroupDates[0]))
        return;
    // A club's seed is its first-stage group, so a group's winner and
    // runner-up never meet again.
    secondGroups.Clear();
    AddProvisionalGroups(secondGroups, stageTeams[3], 0, true);
    secondGroups.ReDeal();
    DealGroupFixtures(3, secondGroups);
    stage = 3;
    ShowEuropeanDraw(*this, stageTeams[3].count, nullptr, nullptr, secondGroups.FlatTable().items, "2nd Grp.Stg.", false);
}

CLista<uint16_t> CValdoriaCup::RankGroups(int s, const CCupGroups& groups)
{
    CLista<uint16_t> thirds;
    CLista<uint16_t>& next = stageTeams[s + 1];
    const CLista<CLista<CGroupEntry>>& all = groups.Groups();
    const int count = all.count;
    for (int g = 0; g < count && kGroupRecords * (g + 1) <= stageMatches[s].count; ++g) {
        const CLista<CGroupEntry>& rows = all.items[g];
        // A group skipped here leaves its two places in the next list untouched and adds no third,
        // so the answer can be shorter than the number of groups.
        if (rows.count != kGroupSize)
            continue;
        uint16_t ids[kGroupSize];
        uint16_t keys[kGroupSize];
        for (int k = 0; k < kGroupSize; ++k) {
            ids[k] = rows.items[k].Team();
            // groupTieValues runs parallel to the stage's team list, so a club's place there is
            // also the index of its value. A club not found, or a place without a value, gets key
            // 0.
            const int place = PlaceOf(stageTeams[s], ids[k]);
            keys[k] = place >= 0 && place < groupTieValues.count ? groupTieValues.items[place] : 0;
        }
        CMatchRecord* records[kGroupRecords];
        for (int i = 0; i < kGroupRecords; ++i)
            records[i] = &stageMatches[s].items[kGroupRecords * g + i];
        CStandingsTable table(kGroupSize, kGroupRecords);
        table.Fill(ids, keys, records);
        if (!table.IsFilled())
            ThrowOutOfMemory();
        uint16_t order[kGroupSize] = {};
        table.Sort(order);
        // Winners fill the first places by group and runners-up follow: with eight groups, group 2
        // sends clubs to places 2 and 10; with four, group 3 sends them to 3 and 7. The seeds of
        // the second group stage and kProtectedPlaces both depend on this layout.
        if (g < next.count)
            next.items[g] = order[0];
        if (count + g < next.count)
            next.items[count + g] = order[1];
        thirds.Add(order[2]);
    }
    return thirds;
}

// A club is through if the next stage's list holds it, so RankGroups must have filled that list
// first. First-stage thirds are told they are out, even when the trophy has been offered them.
void CValdoriaCup::PostGroupNotices(int s, const CCupGroups& groups)
{
    const CLista<CLista<CGroupEntry>>& all = groups.Groups();
    for (int g = 0; g < all.count; ++g) {
        const CLista<CGroupEntry>& rows = all.items[g];
        for (int k = 0; k < rows.count; ++k) {
            const uint16_t team = rows.items[k].Team();
            if (team == 0)
                continue;
            if (ContainsId(stageTeams[s + 1], team))
                PostQualifiedNotice(team);
            else
                PostEliminatedNotice(team);
        }
    }
}

// The ranking comes first because the thirds come from it and the notices read the list it writes.
// The thirds' teamBytes entries go to 0 whether or not a trophy intake is found.
void CValdoriaCup::EndFirstGroupStage()
{
    const CLista<uint16_t> thirds = RankGroups(2, firstGroups);
    if (CValdoriaTrophyIntake* trophy = FindValdoriaTrophyIntake())
        trophy->AddCupGroupThirds(thirds);
    for (int i = 0; i < thirds.count; ++i)
        if (thirds.items[i])
            teamBytes.Set(thirds.items[i], 0);
    PostGroupNotices(2, firstGroups);
}

void CValdoriaCup::EndSecondGroupStage()
{
    // Called for the list it writes; the thirds it answers are dropped, as no club moves to
    // another cup from this stage.
    RankGroups(3, secondGroups);
    PostGroupNotices(3, secondGroups);
}
