/*
 * Runs four leagues of 20 clubs side by side on one calendar, then a series of play-off days. The
 * competition owns its CSegundaBGroup objects, and each of them keeps a reference back to ask who
 * was promoted when a club's objective is judged. Construction installs the clubs and then the
 * dates; fixtures come from BuildSeason, which needs both the teams and the play-off storage and
 * finishes by deriving the play-off dates from the last league date. Because the groups share
 * their dates, group 0 answers date questions for all four. PlayDay hands a league date to each
 * group in turn and passes other dates on to the play-off steps.
 */
#include "manager/competitions/spain_france_germany/spain/SegundaDivisionB.h"

#include <cstdio>
#include <new>
#include <vector>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/SeasonDate.h"
#include "manager/database/Team.h"

// The order inside a group matters: kFirstMatchdays refers to clubs by their place in these lists,
// so moving a club also changes its fixtures.
const uint16_t kSegundaBGroups[CSegundaDivisionB::kGroups][CSegundaDivisionB::kTeamsPerGroup] = {
    {94, 53, 39, 144, 109, 41, 91, 175, 182, 56, 42, 73, 104, 156, 174, 44, 26, 47, 106, 157},
    {177, 75, 34, 111, 76, 54, 77, 162, 141, 161, 160, 176, 117, 114, 58, 108, 57, 115, 143, 113},
    {179, 165, 62, 28, 79, 92, 119, 61, 27, 81, 148, 121, 149, 151, 178, 100, 80, 82, 135, 70},
    {166, 131, 96, 72, 168, 139, 180, 51, 85, 132, 68, 167, 181, 95, 84, 152, 93, 130, 69, 71},
};

namespace {

constexpr const char kSegundaDivisionBLongName[] = "Segunda Division B";
constexpr const char kSegundaDivisionBShortName[] = "2ndB";
constexpr const char* kGroupNames[CSegundaDivisionB::kGroups] = {"2ndB I", "2ndB II", "2ndB III", "2ndB IV"};
constexpr const char kPlayOffName[] = "Play-off";
// Five ids for a ten-slot array in the competition; the constructor copies these and the remaining
// slots stay 0.
constexpr uint16_t kHeldClubIds[] = {33, 45, 59, 153, 159};

// Matchday 1 of each group, as places in its list counted from 0, home first.
constexpr uint8_t kFirstMatchdays[CSegundaDivisionB::kGroups][CSegundaDivisionB::kTeamsPerGroup] = {
    {4, 0, 11, 2, 12, 15, 3, 1, 19, 8, 5, 18, 10, 13, 9, 17, 7, 6, 16, 14},
    {5, 10, 8, 16, 7, 14, 9, 19, 1, 12, 11, 3, 2, 0, 15, 13, 4, 17, 18, 6},
    {9, 12, 5, 11, 4, 19, 16, 2, 18, 0, 6, 3, 10, 7, 1, 17, 8, 13, 15, 14},
    {18, 11, 17, 10, 12, 4, 3, 0, 7, 16, 15, 19, 5, 6, 14, 1, 8, 9, 13, 2},
};

// Sundays but for two Wednesdays.
constexpr CFixtureDate kSegundaDivisionBMatchdayDates[] = {
    {29, 8, 1999},  {5, 9, 1999},   {12, 9, 1999},  {19, 9, 1999},  {26, 9, 1999}, {3, 10, 1999},
    {10, 10, 1999}, {13, 10, 1999}, {17, 10, 1999}, {24, 10, 1999}, {31, 10, 1999}, {7, 11, 1999},
    {14, 11, 1999}, {21, 11, 1999}, {28, 11, 1999}, {5, 12, 1999},  {12, 12, 1999}, {19, 12, 1999},
    {5, 1, 2000},   {9, 1, 2000},   {16, 1, 2000},  {23, 1, 2000},  {30, 1, 2000},  {6, 2, 2000},
    {13, 2, 2000},  {20, 2, 2000},  {27, 2, 2000},  {5, 3, 2000},   {12, 3, 2000},  {19, 3, 2000},
    {26, 3, 2000},  {2, 4, 2000},   {9, 4, 2000},   {16, 4, 2000},  {23, 4, 2000},  {30, 4, 2000},
    {7, 5, 2000},   {14, 5, 2000},
};

// The last member repeats the date that closes the matchday table, 14 May 2000, so a change to one
// calls for a look at the other.
const CLeagueFixtureList kSegundaBDates = {{}, {}, kSegundaDivisionBMatchdayDates, {}, {14, 5, 2000}};

// Competition ids handed to CSpanishLeague, which also bans a player there when he is sent off
// directly in this league.
constexpr uint32_t kSegundaDivisionBDismissalAlsoIn[] = {1000, 1001, 3000, 4000};

constexpr int kSegundaDivisionBObjectiveBounds[] = {54, 52};
constexpr int kSegundaDivisionBFirstObjective = 7;
// In band order from kSegundaDivisionBFirstObjective: band 7 is the first text, 8 the second and 9
// the third.
constexpr const char* kSegundaDivisionBObjectiveTexts[] = {"Promotion", "Mid table", "Avoid relegation"};

} // namespace

// --- one group -------------------------------------------------------------------------

CSegundaBGroup::CSegundaBGroup(const CSegundaDivisionB& owner, int index)
    : CSpanishLeague(kSegundaBId, kSegundaBStyle, "LIG2B", kSegundaDivisionBDismissalAlsoIn), m_owner(owner), m_index(index)
{
}

// The competition changes its season as a whole.
bool CSegundaBGroup::ExchangeParticipants(uint32_t, bool, void**) { return false; }

// The groups share the competition's own catalogue entry, so all of them report the same type.
const CCompetitionTypeRecord* CSegundaBGroup::GetTypeRecord() const
{
    return &FindCatalogueEntry(kSegundaBId)->type;
}

char* CSegundaBGroup::GetName(char* buffer, uint32_t size) const { return CopyText(kSegundaDivisionBLongName, buffer, size); }
const char* CSegundaBGroup::GetNameText() const { return kSegundaDivisionBLongName; }
char* CSegundaBGroup::GetShortName(char* buffer, uint32_t size) const { return CopyText(kSegundaDivisionBShortName, buffer, size); }
const char* CSegundaBGroup::GetShortNameText() const { return kSegundaDivisionBShortName; }

// A group counts as a league with a single group, so only 0 is accepted here; the name itself is
// picked by m_index. With m_index 2, group 0 gives "2ndB III".
char* CSegundaBGroup::GetGroupName(uint16_t group, char* buffer, uint32_t size) const
{
    return group == 0 ? CopyText(kGroupNames[m_index], buffer, size) : nullptr;
}

// The places count from 0, hence the second argument. Group 0 starts with places 4 and 0, which
// puts club 109 at home to club 94 on matchday 1.
bool CSegundaBGroup::BuildFixtures() { return BuildFromFirstMatchday(kFirstMatchdays[m_index], 0); }

// The qualified call goes straight to CCompetition's test, past whatever the league classes in
// between would answer.
bool CSegundaBGroup::IsAfterEnd(const CGameDate* date) { return CCompetition::IsAfterEnd(date); }

bool CSegundaBGroup::PlayDay(const CGameDate* date, bool prepareOnly)
{
    return date && PlayMatchday(*date, prepareOnly);
}

int CSegundaBGroup::GetClubLevel(int quality) const
{
    return ObjectiveBand(quality, kSegundaDivisionBFirstObjective, kSegundaDivisionBObjectiveBounds);
}

// Turns a band into the status numbering of GetStatusText, where the objectives follow the 20
// table positions: band 7 becomes 7 - 7 + 20 = 20, "Promotion", and band 9 becomes 22, "Avoid
// relegation".
const char* CSegundaBGroup::GetBandText(int band) const
{
    return GetStatusText(band - kSegundaDivisionBFirstObjective + CSegundaDivisionB::kTeamsPerGroup);
}

// Returns bands on the same 7 to 9 scale as the objectives: positions up to 8 give 7, 9 to 15 give
// 8 and the rest give 9.
int CSegundaBGroup::GetPositionBand(uint16_t team)
{
    const int p = GetTeamPosition(team);
    return p < 9 ? 7 : (p < 16 ? 8 : 9);
}

// One number range carries two kinds of status: 0 to 19 are table positions and 20 to 22 the
// objective texts. Anything else gives null, so callers must be ready for that.
const char* CSegundaBGroup::GetStatusText(int status) const
{
    constexpr int kPositions = CSegundaDivisionB::kTeamsPerGroup;
    if (status >= kPositions && status < kPositions + int(std::size(kSegundaDivisionBObjectiveTexts)))
        return kSegundaDivisionBObjectiveTexts[status - kPositions];
    return status >= 0 && status < kPositions ? PositionText(status, kPositions) : nullptr;
}

// Judges a club by the level in its team record, 7 being the highest aim here. The answer can
// change once the owner knows the promoted clubs, because the table alone then no longer decides.
// A club outside this group, or one with another level, has not met its objective.
bool CSegundaBGroup::IsObjectiveMet(uint16_t team)
{
    if (!TakesPart(team))
        return false;
    const int p = GetTeamPosition(team);
    const bool known = m_owner.ArePromotedKnown();
    const bool up = m_owner.IsPromoted(team);
    switch (SpanishClubLevel(team)) {
    case 7:
        // Until promotion is decided a place in the first four, which leads to the play-offs, is
        // enough; afterwards only promotion itself counts.
        return known ? up : p < 4;
    case 8:
        return p < 14 || (known && up);
    case 9:
        // At this level the position matters only while promotion is open; once it is settled the
        // objective counts as met.
        return known || p < 16;
    default:
        return false;
    }
}

// A looser test than IsObjectiveMet: level 7 passes with a position below 8 even without
// promotion, level 8 with one below 16, and level 9 passes wherever the club stands.
bool CSegundaBGroup::IsObjectiveAcceptable(uint16_t team)
{
    if (!TakesPart(team))
        return false;
    const int p = GetTeamPosition(team);
    switch (SpanishClubLevel(team)) {
    case 7:
        return (m_owner.ArePromotedKnown() && m_owner.IsPromoted(team)) || p < 8;
    case 8:
        return p < 16;
    case 9:
        return true;
    default:
        return false;
    }
}

bool CSegundaBGroup::HasLegend(uint32_t) const { return true; }

// --- the competition ----------------------------------------------------------------------

CSegundaDivisionB::CSegundaDivisionB() : CGroupCompetition(kSegundaBId)
{
    // Each group receives a reference to the competition while that is still being built; its
    // constructor only stores the reference and must not call through it.
    for (int g = 0; g < kGroups; ++g)
        AddGroup(CheckAllocation(new (std::nothrow) CSegundaBGroup(*this, g)));
    const uint16_t* const lists[kGroups] = {kSegundaBGroups[0], kSegundaBGroups[1], kSegundaBGroups[2],
                                            kSegundaBGroups[3]};
    // Clubs go in before the dates are applied; the fixtures are not built here but in
    // BuildSeason.
    SetUpGroups(kTeamsPerGroup, lists);
    for (size_t i = 0; i < std::size(kHeldClubIds); ++i)
        heldClubIds[i] = kHeldClubIds[i];
    ApplySeasonDates();
}

CSegundaDivisionB::~CSegundaDivisionB() { DeleteGroups(); }

// Play-off storage is created only if there is none, so calling this again with new clubs keeps
// the records already allocated. The size is 4 groups * 6 days * 2 matches = 48 records.
bool CSegundaDivisionB::SetUpGroups(uint16_t teamsPerGroup, const uint16_t* const lists[kGroups])
{
    // Checked before any group is touched, so a refused count leaves the earlier clubs in place.
    if (teamsPerGroup == 0 || teamsPerGroup % 2 != 0)
        return false;
    for (int g = 0; g < kGroups; ++g)
        Group(g).SetTeams(teamsPerGroup, lists[g]);
    if (!playoffMatches)
        playoffMatches.reset(CheckAllocation(new (std::nothrow) CMatchRecord[kGroups * kPlayOffDays * kPlayOffMatches]));
    return TeamsAreSet();
}

bool CSegundaDivisionB::TeamsAreSet() const
{
    for (int g = 0; g < kGroups; ++g)
        if (!Group(g).TeamsAreSet())
            return false;
    return true;
}

// Play-off records and dates are dropped in both modes, so BuildSeason has to run again before
// there are play-off dates. With freeOnly the record array stays null and PlayOffMatch answers
// null.
bool CSegundaDivisionB::AllocateRounds(bool freeOnly)
{
    playoffMatches.reset();
    for (CGameDate& d : playoffDates)
        d = CGameDate();
    bool ok = true;
    for (int g = 0; g < kGroups; ++g)
        ok = Group(g).AllocateRounds(freeOnly) && ok;
    if (freeOnly)
        return true;
    playoffMatches.reset(CheckAllocation(new (std::nothrow) CMatchRecord[kGroups * kPlayOffDays * kPlayOffMatches]));
    return ok;
}

void CSegundaDivisionB::ApplySeasonDates()
{
    for (int g = 0; g < kGroups; ++g)
        Group(g).ApplyFixtureDates(kSegundaBDates);
}

void CSegundaDivisionB::RedateSeason()
{
    ApplySeasonDates();
    // Fixtures are rebuilt only while no matchday is complete; a season under way gets its dates
    // again but keeps its matches and results.
    if (groups.count == kGroups && Group(0).GetLastCompleteMatchday() < 0)
        BuildSeason();
}

// Stops at the first group that cannot be built; groups before it keep their new fixtures and the
// play-off dates are not recomputed.
bool CSegundaDivisionB::BuildSeason()
{
    if (!TeamsAreSet() || !playoffMatches)
        return false;
    for (int g = 0; g < kGroups; ++g)
        if (!Group(g).BuildFixtures())
            return false;
    // Has to follow the fixtures, since it counts on from the last league date.
    ComputePlayOffDates();
    return true;
}

// Steps day by day to the next Tuesday (2) or Saturday (6). After a last league date of Sunday 14
// May 2000 this gives 16, 20, 23, 27 and 30 May and 3 June.
void CSegundaDivisionB::ComputePlayOffDates()
{
    CGameDate day = Group(0).CRoundRobinLeague::GetLastDate();
    for (CGameDate& date : playoffDates) {
        // Moving on at least one day first keeps two play-off days from falling on the same date.
        day.NextDay();
        // The guard ends the search after seven steps, a full week, whatever weekday is reported.
        for (int guard = 0; guard < 7 && day.GetWeekdaySundayFirst() != 6 && day.GetWeekdaySundayFirst() != 2;
             ++guard)
            day.NextDay();
        date = day;
    }
}

int CSegundaDivisionB::GetSeasonEndPlayed(uint16_t team)
{
    int n = 0;
    for (int g = 0; g < kGroups; ++g)
        for (int d = 0; d < kPlayOffDays; ++d)
            for (int m = 0; m < kPlayOffMatches; ++m)
                n += PlayedBy(PlayOffMatch(g, d, m), team);
    return n;
}

// Records lie flat by group, then day, then match: group 3, day 5, match 1 is (3 * 6 + 5) * 2 + 1
// = 47, the last of 48. The array keeps ownership; the pointer is valid until AllocateRounds
// replaces the storage.
CMatchRecord* CSegundaDivisionB::PlayOffMatch(int group, int day, int match) const
{
    if (!playoffMatches || group < 0 || group >= kGroups || day < 0 || day >= kPlayOffDays || match < 0 ||
        match >= kPlayOffMatches)
        return nullptr;
    return &playoffMatches[(group * kPlayOffDays + day) * kPlayOffMatches + match];
}

int CSegundaDivisionB::PlayOffDay(const CGameDate& date) const
{
    for (int i = 0; i < kPlayOffDays; ++i)
        if (playoffDates[i] == date)
            return i;
    return -1;
}

// --- names and plain answers ------------------------------------------------------------

const CCompetitionTypeRecord* CSegundaDivisionB::GetTypeRecord() const
{
    return &FindCatalogueEntry(kSegundaBId)->type;
}

char* CSegundaDivisionB::GetName(char* buffer, uint32_t size) const { return CopyText(kSegundaDivisionBLongName, buffer, size); }
const char* CSegundaDivisionB::GetNameText() const { return kSegundaDivisionBLongName; }
char* CSegundaDivisionB::GetShortName(char* buffer, uint32_t size) const { return CopyText(kSegundaDivisionBShortName, buffer, size); }
const char* CSegundaDivisionB::GetShortNameText() const { return kSegundaDivisionBShortName; }

char* CSegundaDivisionB::GetGroupName(uint16_t group, char* buffer, uint32_t size) const
{
    return group < kGroups ? CGroupCompetition::GetGroupName(group, buffer, size) : nullptr;
}

// League days take their name from group 0 whichever group is asked for, as the dates are common.
// Play-off days are named as soon as their dates exist, even before the draw.
char* CSegundaDivisionB::GetRoundName(uint16_t group, const CGameDate* date, char* buffer, uint32_t size) const
{
    if (group >= kGroups || !date)
        return nullptr;
    if (Group(0).MatchdayOn(*date) >= 0)
        return Group(0).GetRoundName(0, date, buffer, size);
    return PlayOffDay(*date) >= 0 ? CopyText(kPlayOffName, buffer, size) : nullptr;
}

// Searches the league groups first and then the play-off records of that date. A day of -1, for an
// undrawn play-off or another date, keeps the second loop from running at all.
bool CSegundaDivisionB::FindTeamMatch(CMatchRecord** match, const CGameDate* date, uint16_t team, char* roundName,
                                      uint32_t size)
{
    if (!date)
        return false;
    if (CGroupCompetition::FindTeamMatch(match, date, team, roundName, size))
        return true;
    const int day = playoffsDrawn ? PlayOffDay(*date) : -1;
    for (int p = 0; day >= 0 && p < kGroups; ++p)
        for (int k = 0; k < kPlayOffMatches; ++k) {
            CMatchRecord* record = PlayOffMatch(p, day, k);
            if (!record || (record->homeTeam != team && record->awayTeam != team))
                continue;
            // The name is copied before the match is handed out, so a failed copy returns false
            // without storing the play-off record.
            if (!CopyText(kPlayOffName, roundName, size))
                return false;
            if (match)
                *match = record;
            return true;
        }
    return false;
}

// Follows the same two steps as FindTeamMatch and must agree with it on which dates count.
bool CSegundaDivisionB::PlaysOnDate(const CGameDate* date, uint16_t team)
{
    if (!date)
        return false;
    if (CGroupCompetition::PlaysOnDate(date, team))
        return true;
    const int day = playoffsDrawn ? PlayOffDay(*date) : -1;
    for (int p = 0; day >= 0 && p < kGroups; ++p)
        for (int k = 0; k < kPlayOffMatches; ++k)
            if (const CMatchRecord* record = PlayOffMatch(p, day, k))
                if (record->homeTeam == team || record->awayTeam == team)
                    return true;
    return false;
}

// Only league matchdays are counted and dated here; the play-off days are reached through
// playoffDates.
int CSegundaDivisionB::GetRoundDateCount() const { return Group(0).GetRoundDateCount(); }
CGameDate* CSegundaDivisionB::GetRoundDate(int index) { return Group(0).GetRoundDate(index); }
uint16_t CSegundaDivisionB::GetChampion() { return 0; }
uint16_t CSegundaDivisionB::GetRunnerUp() { return 0; }

CGameDate CSegundaDivisionB::GetLastDate()
{
    const CGameDate last = playoffDates[kPlayOffDays - 1];
    // A default date in the last slot means the play-off dates have not been computed, so the
    // league's end is used instead.
    return last == CGameDate() ? CGroupCompetition::GetLastDate() : last;
}

// The club's own group answers; a club in none of them falls through to group 0.
int CSegundaDivisionB::GetPositionBand(uint16_t team)
{
    for (int g = 0; g < kGroups; ++g)
        if (Group(g).TakesPart(team))
            return Group(g).GetPositionBand(team);
    return Group(0).GetPositionBand(team);
}

const char* CSegundaDivisionB::GetRoundUnitName(uint32_t) const { return "Week"; }
const char* CSegundaDivisionB::GetRoundUnitPluralName(uint32_t) const { return "Weeks"; }

void CSegundaDivisionB::AppendStatus(char* text, uint32_t, uint32_t)
{
    // currentMatchday counts from 1, so the final one is already outside the comparison: 37 of 38
    // gives "JORNADA", 38 gives "JORFIN".
    if (text)
        ::AppendStatusTag(text, currentMatchday < uint32_t(Group(0).MatchdayCount()) ? "JORNADA" : "JORFIN",
                          int(currentMatchday));
}

namespace {
// The group a screen asks for, within the groups.
uint32_t ClampedGroup(uint32_t group, int count)
{
    // Read as signed so that a caller's -1, which arrives as a huge unsigned number, becomes group
    // 0 and not the last. With four groups, 7 becomes 3.
    const int g = int(int32_t(group));
    return uint32_t(g < 0 || count < 1 ? 0 : g >= count ? count - 1 : g);
}
} // namespace

CLeagueTablesScreen* CSegundaDivisionB::CreateTablesScreen(uint32_t group)
{
    return CGroupCompetition::CreateTablesScreen(ClampedGroup(group, GetGroupCount()));
}

CCompetitionScreen* CSegundaDivisionB::CreateScreen(uint32_t group)
{
    return CGroupCompetition::CreateScreen(ClampedGroup(group, GetGroupCount()));
}

// The swap file takes the same number, keeping both in step; the former number is returned so that
// a caller can restore it.
uint16_t CSegundaDivisionB::SetFileNumber(uint16_t number)
{
    const uint16_t old = fileNumber;
    fileNumber = number;
    m_swap.SetNumber(number);
    return old;
}

// --- the league days ------------------------------------------------------------------------

bool CSegundaDivisionB::PlayDay(const CGameDate* date, bool prepareOnly)
{
    if (!date)
        return false;
    // Cleared before anything else, so a preparation run or a day outside the league leaves no
    // matchday number behind.
    currentMatchday = CSpanishLeague::kNoMatchday;
    const int day = Group(0).MatchdayOn(*date);
    if (day >= 0) {
        if (!prepareOnly)
            currentMatchday = uint32_t(day + 1);
        for (int g = 0; g < kGroups; ++g) {
            // Names the group being played for the length of its PlayDay; it returns to -1 after
            // the loop.
            currentGroup = g;
            Group(g).PlayDay(date, prepareOnly);
        }
        currentGroup = -1;
        return true;
    }
    return PlayPlayOffs(*date, prepareOnly);
}
