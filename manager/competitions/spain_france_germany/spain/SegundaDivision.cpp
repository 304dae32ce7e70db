/*
 * Runs one 22-club league season from team list to handover. The constructor installs the clubs
 * and dates, BuildFixtures makes the pairings, and PlayDay plays a matchday and then tries
 * RunSeasonEnd. That step waits until this league is played out and the Primera has decided its
 * places; it then fills the promoted, play-off and relegated fields and passes pairs to the
 * Primera object. NewSeasonRecord turns those fields into next season's club list, which the apply
 * phase of ExchangeParticipants installs after clearing them, so the list has to be built before
 * the apply phase starts.
 */
#include "manager/competitions/spain_france_germany/spain/SegundaDivision.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <vector>

#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/SeasonDate.h"
#include "manager/competitions/spain_france_germany/spain/PrimeraDivision.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"

// The order matters: the first matchday's table names clubs by their place in the team list. Its
// first pair, 13 and 18, means club 31 at home to club 37 while this list is installed. The extern
// declaration in the header is what gives this const array external linkage.
const uint16_t kSegundaClubs[CSegundaDivision::kTeams] = {133, 10, 38, 40, 36, 43, 24, 20, 14, 29, 22,
                                                          86,  23, 31, 13, 16, 35, 30, 37, 64, 67, 55};

namespace {


// Matchday 1, as places in the team list counted from 0, home first.
constexpr uint8_t kSegundaDivisionFirstMatchday[CSegundaDivision::kTeams] = {13, 18, 14, 17, 2,  19, 10, 4, 15, 21, 5,
                                                              1,  20, 8,  7,  11, 12, 6,  16, 9, 3,  0};

// Sundays but for matchdays 9 and 20.
constexpr CFixtureDate kSegundaDivisionMatchdayDates[] = {
    {22, 8, 1999},  {29, 8, 1999},  {5, 9, 1999},   {12, 9, 1999},  {19, 9, 1999},  {26, 9, 1999},
    {3, 10, 1999},  {10, 10, 1999}, {13, 10, 1999}, {17, 10, 1999}, {24, 10, 1999}, {31, 10, 1999},
    {7, 11, 1999},  {14, 11, 1999}, {21, 11, 1999}, {28, 11, 1999}, {5, 12, 1999},  {12, 12, 1999},
    {19, 12, 1999}, {5, 1, 2000},   {9, 1, 2000},   {16, 1, 2000},  {23, 1, 2000},  {30, 1, 2000},
    {6, 2, 2000},   {13, 2, 2000},  {20, 2, 2000},  {27, 2, 2000},  {5, 3, 2000},   {12, 3, 2000},
    {19, 3, 2000},  {26, 3, 2000},  {2, 4, 2000},   {9, 4, 2000},   {16, 4, 2000},  {23, 4, 2000},
    {30, 4, 2000},  {7, 5, 2000},   {14, 5, 2000},  {21, 5, 2000},  {28, 5, 2000},  {4, 6, 2000},
};

// The closing date repeats the last of the 42 matchday dates, so the two have to be changed
// together. 42 is 2 * (22 - 1), a double round robin of 22 clubs.
const CLeagueFixtureList kSegundaDates = {kSegundaClubs, {}, kSegundaDivisionMatchdayDates, {}, {4, 6, 2000}};

constexpr uint32_t kSegundaDivisionDismissalAlsoIn[] = {1000, 1002, 3000, 4000};

constexpr int kSegundaDivisionObjectiveBounds[] = {64, 60};
constexpr int kFirstObjective = 4;
constexpr const char* kSegundaDivisionObjectiveTexts[] = {"Promotion", "Mid table", "Avoid relegation"};

constexpr int kForcedMessageMode = 11;
constexpr uint32_t kMessageStyle = 1;
constexpr const char kForcedMessage[] = "%s have been relegated as %s have entered this division.";

// Gives null when there is no registry, when the id is not found or when the object found is of
// another type, so callers test the result.
CPrimeraDivision* FindPrimera()
{
    return gRegistry ? dynamic_cast<CPrimeraDivision*>(gRegistry->Find(kPrimeraId)) : nullptr;
}

bool IsTeamOneOf(uint16_t team, std::initializer_list<uint16_t> set)
{
    // Result fields hold 0 until they are decided. Without the test for 0, an empty team id would
    // match an empty slot and pass as promoted or relegated.
    return team != 0 && std::find(set.begin(), set.end(), team) != set.end();
}

} // namespace

CSegundaDivision::CSegundaDivision() : CSpanishLeague(kSegundaId, kSegundaStyle, "LIGA2", kSegundaDivisionDismissalAlsoIn)
{
    if (SetTeams(kTeams, kSegundaClubs))
        ApplySeasonDates();
}

// Defined here, where MatchRecord.h is included, because the unique_ptr members need the complete
// CMatchRecord to delete it.
CSegundaDivision::~CSegundaDivision() = default;

// --- season storage and fixtures -------------------------------------------------

bool CSegundaDivision::AllocateRounds(bool release)
{
    // The play-off and qualifier storage and their dates are dropped in both modes, so a new
    // allocation starts from empty records, and a failure in the base class leaves no old ones
    // behind.
    playOffMatches.reset();
    qualifier.reset();
    for (CGameDate& d : playOffDates)
        d = CGameDate();
    qualifierDate = CGameDate();
    if (!CSpanishLeague::AllocateRounds(release))
        return false;
    if (release)
        return true;
    playOffMatches.reset(CheckAllocation(new (std::nothrow) CMatchRecord[kPlayOffRecords]));
    qualifier.reset(CheckAllocation(new (std::nothrow) CMatchRecord()));
    return true;
}

bool CSegundaDivision::SetTeams(uint16_t count, const uint16_t* ids)
{
    // An odd count would leave a club without an opponent on each matchday, so it is refused
    // before the base class sees the list.
    if (count == 0 || count % 2 != 0 || !ids)
        return false;
    return CSpanishLeague::SetTeams(count, ids);
}

void CSegundaDivision::ApplySeasonDates() { ApplyFixtureDates(kSegundaDates); }

bool CSegundaDivision::BuildFixtures()
{
    if (!BuildFromFirstMatchday(kSegundaDivisionFirstMatchday, 0))
        return false;
    // The loop is skipped while the play-off records are not allocated. Zero in both places marks
    // a record without clubs.
    for (int i = 0; playOffMatches && i < kPlayOffRecords; ++i)
        playOffMatches[i].homeTeam = playOffMatches[i].awayTeam = 0;
    // Both play-off dates fall on the day after the league's last date: if that is 4 June 2000,
    // both become 5 June 2000. IsMatchDate reports them although no league round is played then.
    CGameDate day = GetLastDate();
    day.NextDay();
    playOffDates[0] = playOffDates[1] = day;
    return true;
}

void CSegundaDivision::RedateSeason()
{
    ApplySeasonDates();
    // Fixtures are rebuilt only while no matchday is complete. Later in the season a rebuild would
    // replace pairings that already have results, so only the dates are applied again.
    if (GetLastCompleteMatchday() < 0)
        BuildFixtures();
}

bool CSegundaDivision::SwapIn()
{
    // With no swap file there is nothing to read back, and the fixtures are made from the team
    // list instead.
    if (!HoldsSwapFile())
        return BuildFixtures();
    return CRoundRobinLeague::SwapIn();
}

// --- names and plain answers -------------------------------------------------------

const CCompetitionTypeRecord* CSegundaDivision::GetTypeRecord() const
{
    // The entry is dereferenced directly, so kSegundaId has to stay in the catalogue.
    return &FindCatalogueEntry(kSegundaId)->type;
}

char* CSegundaDivision::GetName(char* buffer, uint32_t size) const { return CopyText(GetNameText(), buffer, size); }
const char* CSegundaDivision::GetNameText() const { return "Segunda Division"; }

char* CSegundaDivision::GetShortName(char* buffer, uint32_t size) const
{
    return CopyText(GetShortNameText(), buffer, size);
}

const char* CSegundaDivision::GetShortNameText() const { return "2nd Div."; }

char* CSegundaDivision::GetRoundName(uint16_t group, const CGameDate* date, char* buffer, uint32_t size) const
{
    // The play-off date is a match date without a round of the league.
    if (teams.count == 0 || group != 0 || !date || MatchdayOn(*date) < 0)
        return nullptr;
    return CSpanishLeague::GetRoundName(group, date, buffer, size);
}

bool CSegundaDivision::FindTeamMatch(CMatchRecord** match, const CGameDate* date, uint16_t team, char* roundName,
                                     uint32_t size)
{
    if (!date || teams.count == 0)
        return false;
    for (size_t m = 0; m < matches.size(); ++m) {
        // All matches of a matchday share one date, so the first one speaks for the day.
        if (dates[m].empty() || !(dates[m][0] == *date))
            continue;
        for (CMatchRecord& record : matches[m]) {
            if (record.homeTeam != team && record.awayTeam != team)
                continue;
            char name[32];
            std::snprintf(name, sizeof(name), "Round %d", int(m) + 1);
            // The name is copied before the match is handed out, so when CopyText fails the
            // caller's pointer is left unchanged.
            if (!CopyText(name, roundName, size))
                return false;
            if (match)
                *match = &record;
            return true;
        }
    }
    return false;
}

bool CSegundaDivision::IsMatchDate(CGameDate date) const
{
    return MatchdayOn(date) >= 0 || date == playOffDates[0] || date == playOffDates[1];
}

const char* CSegundaDivision::GetStatusText(int status) const
{
    // Statuses 0 to 21 are table positions and 22 to 24 are objectives: 22 gives "Promotion" and
    // 24 "Avoid relegation". Other values give null.
    if (status >= kTeams && status < kTeams + int(std::size(kSegundaDivisionObjectiveTexts)))
        return kSegundaDivisionObjectiveTexts[status - kTeams];
    return status >= 0 && status < kTeams ? PositionText(status, kTeams) : nullptr;
}

void CSegundaDivision::AppendStatus(char* text, uint32_t a, uint32_t b)
{
    if (matchdayCounter != kNoMatchday)
        CSpanishLeague::AppendStatus(text, a, b);
}

// The season does not end before its results are decided.
bool CSegundaDivision::IsAfterEnd(const CGameDate* date) { return CCompetition::IsAfterEnd(date); }

bool CSegundaDivision::HasLegend(uint32_t) const { return true; }

// --- the day ------------------------------------------------------------------------

bool CSegundaDivision::PlayDay(const CGameDate* date, bool prepareOnly)
{
    if (!date)
        return false;
    const bool played = PlayMatchday(*date, prepareOnly);
    // RunSeasonEnd stands on the left so that it runs even when no matchday was played today. The
    // Primera may decide its places after this league's last match, and a later call then
    // completes the season end.
    return RunSeasonEnd() && played;
}

// --- the season end -----------------------------------------------------------------

bool CSegundaDivision::RunSeasonEnd()
{
    // The test for an empty list is needed because AllLeagueMatchesPlayed is true when there are
    // no matches at all.
    if (matches.empty() || !AllLeagueMatchesPlayed())
        return false;
    CPrimeraDivision* primera = FindPrimera();
    if (!primera || !primera->AreAllPlacesDecided())
        return false;
    const int n = teams.count;
    std::vector<uint16_t> s(static_cast<size_t>(n));
    FinalTable(s.data());
    // The pair is written only while one of the two is missing, so repeated calls keep the first
    // decision.
    if (champion == 0 || runnerUp == 0) {
        champion = s[0];
        runnerUp = n > 1 ? s[1] : 0;
    }
    // The Primera's bottom four, sorted once for every club's question.
    uint16_t p17 = 0, p18 = 0, p19 = 0, p20 = 0;
    // The last two arguments are p20 and then p19; the array below puts them back in table order.
    // The public IsEligibleForPromotion uses the same order.
    primera->GetBottomFour(p17, p18, p20, p19);
    const uint16_t bottomFour[4] = {p17, p18, p19, p20};
    std::vector<uint16_t> eligible;
    // Walking the final table from the top keeps the eligible clubs in table order, so the first
    // three found are the ones promoted.
    for (uint16_t club : s)
        if (IsEligibleForPromotion(club, *primera, bottomFour))
            eligible.push_back(club);
    if (nextEligible == 0) {
        if (eligible.size() < 5)
            return false;
        nextEligible = eligible[3];
    }
    if (eligible.size() < 3)
        return false;
    for (int k = 0; k < 3; ++k)
        promoted[k] = eligible[size_t(k)];
    thirdPromoted = promoted[2];
    // The play-off club is the one directly below the third promoted club in the table, not the
    // next in the eligible list. If the second-placed club is not eligible but first, third and
    // fourth are, those three go up and the fifth-placed club gets the play-off. It is 0 when
    // nobody stands below.
    const auto third = std::find(s.begin(), s.end(), thirdPromoted);
    playOffClub = third + 1 < s.end() ? *(third + 1) : 0;

    // The pairs have to reach the Primera before the block further down reads them back for
    // ForceLinkedClubsDown.
    primera->SetRelegated(p20, p19);
    primera->SetPlayOffPair(p18, playOffClub);

    // With 22 clubs, slots 0 to 3 take places 19 to 22. They are filled only while one is empty,
    // because a second call would otherwise undo the clubs forced down by the first.
    if (n >= 4 && std::count(relegated, relegated + 4, uint16_t(0)) > 0)
        for (int k = 0; k < 4; ++k)
            relegated[k] = s[size_t(n - 4 + k)];
    // This part runs once a season: it shows messages and dismisses managers, which must not
    // happen again on each later call.
    if (!seasonChangeReady) {
        uint16_t down[2] = {}, playOff[2] = {};
        primera->GetRelegated(down[0], down[1]);
        primera->GetPlayOffPair(playOff[0], playOff[1]);
        ForceLinkedClubsDown(down, playOff);
        seasonChangeReady = 1;
    }
    return true;
}

void CSegundaDivision::ForceLinkedClubsDown(uint16_t primeraRelegated[2], uint16_t primeraPlayOff[2])
{
    // Both clubs of the play-off pair count as possible entrants, next to the two relegated ones.
    // A slot still at 0 is passed over in the search below.
    const uint16_t incoming[] = {primeraRelegated[0], primeraRelegated[1], primeraPlayOff[0], primeraPlayOff[1]};
    uint16_t forced[4] = {};
    int forcedCount = 0;
    // A fifth linked club would take no place of its own: four at most go down.
    for (int i = 0; i < teams.count && forcedCount < 4; ++i) {
        const uint16_t club = teams.items[i];
        // Clubs on their way up or in the play-off cannot be forced down, and one already
        // relegated must not take a second slot.
        if (IsTeamOneOf(club, {promoted[0], promoted[1], thirdPromoted, playOffClub}) || IsRelegated(club))
            continue;
        const uint16_t* link = std::find_if(std::begin(incoming), std::end(incoming),
                                            [&](uint16_t in) { return in != 0 && gTeamTable.AreRivals(club, in); });
        if (link == std::end(incoming))
            continue;
        // The club is counted before its record is looked up, so it goes down even when no CTeam
        // is found; only the message and the dismissal are skipped.
        forced[forcedCount++] = club;
        CTeam* team = gTeamTable.FindById(club);
        if (!team)
            continue;
        const CTeam* entering = gTeamTable.FindById(*link);
        SetMainWindowOpenMode(kForcedMessageMode);
        char text[256];
        std::snprintf(text, sizeof(text), kForcedMessage, team->name ? team->name : "",
                      entering && entering->name ? entering->name : "");
        if (optScreenInfo)
            ShowCompetitionMessage(team->name ? team->name : "", text, kMessageStyle);
        // An index outside the list of human managers means there is nobody to dismiss. The
        // dismissal does not depend on optScreenInfo, which only controls the message.
        const uint32_t manager = team->GetManagerIndex();
        if (manager < gHumanManagers.Count())
            gHumanManagers.Dismiss(manager);
    }
    // Forced clubs overwrite from slot 0, which holds the best placed of the bottom four. With one
    // forced club, the 19th of 22 stays up and places 20 to 22 still go down; with four, the whole
    // bottom four is replaced.
    for (int k = 0; k < forcedCount; ++k)
        relegated[k] = forced[k];
}

bool CSegundaDivision::IsEligibleForPromotion(uint16_t club)
{
    CPrimeraDivision* primera = FindPrimera();
    // Without a Primera there is no club to clash with, so every club is eligible.
    if (!primera)
        return true;
    uint16_t p17 = 0, p18 = 0, p19 = 0, p20 = 0;
    primera->GetBottomFour(p17, p18, p20, p19);
    const uint16_t bottomFour[4] = {p17, p18, p19, p20};
    return IsEligibleForPromotion(club, *primera, bottomFour);
}

bool CSegundaDivision::IsEligibleForPromotion(uint16_t club, CPrimeraDivision& primera, const uint16_t (&bottomFour)[4])
{
    for (int i = 0; i < primera.GetTeamCount(); ++i) {
        const uint16_t other = primera.GetTeam(uint32_t(i));
        // A rival among the bottom four does not block promotion; one anywhere else in the Primera
        // does.
        if (!IsTeamOneOf(other, {bottomFour[0], bottomFour[1], bottomFour[2], bottomFour[3]}) &&
            gTeamTable.AreRivals(club, other))
            return false;
    }
    return true;
}

bool CSegundaDivision::AllLeagueMatchesPlayed() const
{
    for (const std::vector<CMatchRecord>& day : matches)
        for (const CMatchRecord& r : day)
            if (!r.played)
                return false;
    return true;
}

bool CSegundaDivision::IsSeasonResultComplete() const
{
    // The flag matters besides the filled slots: it is set only after ForceLinkedClubsDown has had
    // its say on who goes down.
    return AllLeagueMatchesPlayed() && seasonChangeReady && std::count(relegated, relegated + 4, uint16_t(0)) == 0;
}

void CSegundaDivision::GetPromotedPair(uint16_t& first, uint16_t& second) const
{
    first = promoted[0];
    second = promoted[1];
}

void CSegundaDivision::GetThirdAndPlayOff(uint16_t& third, uint16_t& playOff) const
{
    third = thirdPromoted;
    playOff = playOffClub;
}

void CSegundaDivision::GetRelegatedFour(uint16_t& a, uint16_t& b, uint16_t& c, uint16_t& d) const
{
    a = relegated[0];
    b = relegated[1];
    c = relegated[2];
    d = relegated[3];
}

// --- the change of season ----------------------------------------------------------

void CSegundaDivision::ClearSeasonResults()
{
    champion = runnerUp = nextEligible = thirdPromoted = playOffClub = 0;
    std::fill(std::begin(promoted), std::end(promoted), uint16_t(0));
    std::fill(std::begin(relegated), std::end(relegated), uint16_t(0));
    seasonChangeReady = 0;
    qualifierScheduled = 0;
    qualifierName = nullptr;
    // Frees the season's match storage. With teamsSet at 0 the old list no longer counts as set
    // until SetTeams installs the next one.
    AllocateRounds(true);
    teamsSet = 0;
}

uint16_t* CSegundaDivision::NewSeasonRecord(const uint16_t (&fromPrimera)[3], const uint16_t (&fromBelow)[4])
{
    if (!IsSeasonResultComplete() || teamCount != kTeams)
        return nullptr;
    // The caller owns this array; handed to the apply phase of ExchangeParticipants, it is deleted
    // there.
    uint16_t* next = CheckAllocation(new (std::nothrow) uint16_t[kTeams]);
    FinalTable(next);
    const uint16_t up[3] = {promoted[0], promoted[1], thirdPromoted};
    for (int i = 0; i < kTeams; ++i) {
        // Newcomers take over the table place of the club they replace: if promoted[1] finished
        // third, fromPrimera[1] lands at index 2. The loops do not stop at a match, so an incoming
        // id must not equal an outgoing id that is compared later, or it would be replaced in
        // turn.
        for (int k = 0; k < 3; ++k)
            if (next[i] == up[k])
                next[i] = fromPrimera[k];
        for (int k = 0; k < 4; ++k)
            if (next[i] == relegated[k])
                next[i] = fromBelow[k];
    }
    return next;
}

bool CSegundaDivision::ExchangeParticipants(uint32_t, bool collect, void** token)
{
    if (!token)
        return false;
    if (collect) {
        // The moves between the levels are made by whoever runs the change.
        *token = nullptr;
        return true;
    }
    uint16_t* next = static_cast<uint16_t*>(*token);
    // A missing list is refused before anything is cleared, so this season's results survive the
    // failed call.
    if (!next)
        return false;
    ClearSeasonResults();
    const bool installed = SetTeams(kTeams, next);
    // The array is freed whether or not the list was accepted, and the token is reset so that it
    // cannot be used twice.
    delete[] next;
    *token = nullptr;
    return installed;
}

// --- objectives ---------------------------------------------------------------------

int CSegundaDivision::GetClubLevel(int quality) const
{
    return ObjectiveBand(quality, kFirstObjective, kSegundaDivisionObjectiveBounds);
}

const char* CSegundaDivision::GetBandText(int band) const
{
    // Bands start at 4 and the objective statuses at 22, so band 4 becomes 4 + 22 - 4 = 22,
    // "Promotion", and band 6 becomes 24, "Avoid relegation".
    return GetStatusText(band + kTeams - kFirstObjective);
}

int CSegundaDivision::GetPositionBand(uint16_t team)
{
    const int p = GetTeamPosition(team);
    // The bands use the numbers of the objectives: position 8 gives 4, position 9 gives 5 and
    // position 18 gives 6.
    return p < 9 ? 4 : (p < 18 ? 5 : 6);
}

bool CSegundaDivision::IsPromotionSet(uint16_t team) const
{
    return IsTeamOneOf(team, {promoted[0], promoted[1], thirdPromoted, playOffClub});
}

bool CSegundaDivision::IsRelegated(uint16_t team) const
{
    return IsTeamOneOf(team, {relegated[0], relegated[1], relegated[2], relegated[3]});
}

bool CSegundaDivision::IsObjectiveMet(uint16_t team)
{
    if (!TakesPart(team))
        return false;
    // Level 6 has the easiest test and level 4 the hardest. Before the season is decided, a level
    // 6 club at p = 15 passes at once, while a level 5 club there fails p < 14 and then p < 4.
    // Once it is decided, the relegated and promoted sets replace the first and last position
    // limits.
    const uint32_t level = SpanishClubLevel(team);
    const int p = GetTeamPosition(team);
    const bool decided = IsSeasonResultComplete();
    // Each level passes on the test of the more ambitious one.
    switch (level) {
    case 6:
        if (decided ? !IsRelegated(team) : p < 16)
            return true;
        [[fallthrough]];
    case 5:
        if (p < 14)
            return true;
        [[fallthrough]];
    case 4:
        return decided ? IsPromotionSet(team) : p < 4;
    default:
        return false;
    }
}

bool CSegundaDivision::IsObjectiveAcceptable(uint16_t team)
{
    if (!TakesPart(team))
        return false;
    const int p = GetTeamPosition(team);
    const bool decided = IsSeasonResultComplete();
    // These limits are looser than in IsObjectiveMet, and no case falls through to the next. For
    // level 6 the extra p < 14 matters after the decision: a club forced down from position 12 is
    // relegated but still counts as acceptable.
    switch (SpanishClubLevel(team)) {
    case 4:
        return (decided && IsPromotionSet(team)) || p < 8;
    case 5:
        return p < 16;
    case 6:
        return decided ? !IsRelegated(team) || p < 14 : p < 18;
    default:
        return false;
    }
}

int CSegundaDivision::GetSeasonEndPlayed(uint16_t team) { return PlayedBy(qualifier.get(), team); }
