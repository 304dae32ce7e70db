/*
 * Runs Serie C1 as two separate league groups under one competition. Each group plays its league
 * through the shared base; once that is complete, the leader is promoted and the next four clubs
 * play two-legged semi-finals and a final for the second promotion place. The competition object
 * brings in the clubs relegated from Serie B and gives two to each group. At season end each group
 * swaps its two promoted clubs for those two, in a collecting phase and a rebuilding phase linked
 * by a token. Id 0 stands for an unknown club.
 */
#include "manager/competitions/england_italy/SerieC1.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <new>
#include <vector>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CupDraw.h"
#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/england_italy/ItalianFixtures.h"
#include "manager/competitions/england_italy/SerieB.h"
#include "manager/database/Format.h"
#include "manager/database/Team.h"
#include "pxlkit/core/BinaryFile.h"

namespace {

constexpr CCompetitionTypeRecord kGroupType = {8, 16, 36, 1, 0, 1};

constexpr const char kGroupTag[] = "SERIEC1X";
constexpr const char kPlayOffName[] = "Play-Offs";
constexpr int kBands[] = {54, 52};
constexpr int kFirstBand = 7;
constexpr const char* kBandTexts[] = {"Promotion", "Mid Table", "Avoid Relegation"};
// The codes follow the order of kBandTexts and start at kFirstBand; GetBandText relies on that
// when it subtracts.
enum : uint32_t { kC1Promotion = 7, kC1MidTable = 8, kC1AvoidRelegation = 9 };
constexpr int kPositionTexts = 18;

constexpr uint32_t kFirstLegBits = 0x100D;
constexpr uint32_t kSecondLegBits = 0x100E;
constexpr uint32_t kFinalBits = 0x200C;
constexpr int kPlayOffGate = 50;
constexpr uint32_t kFinalSeats = 10000;

void AddDays(CGameDate& date, int days)
{
    for (int i = 0; i < days; ++i)
        date.NextDay();
}

// An empty match has 0 for both clubs, so team 0 would match it. Callers rule out 0 themselves.
bool InMatch(const CMatchRecord& match, uint16_t team) { return match.homeTeam == team || match.awayTeam == team; }

} // namespace

// --- a group ----------------------------------------------------------------------

CSerieC1Group::CSerieC1Group() : CItalianLeagueBase(kSerieC1Id, "SERIA") { Init(nullptr, nullptr, 0, nullptr); }

// Called twice for each group: the constructor passes a null name and only clears the fields, then
// CSerieC1 passes the real name and fixtures.
void CSerieC1Group::Init(const char* longName, const char* abbreviation, uint16_t fileNumber,
                         const CLeagueFixtureList* fixtures)
{
    InitFields(fileNumber);
    groupWinner = playOffWinner = 0;
    std::memset(incomingTeams, 0, sizeof incomingTeams);
    std::memset(topFive, 0, sizeof topFive);
    if (!longName)
        return;
    name = longName;
    shortName = abbreviation ? abbreviation : "";
    // Only the pointer is kept, for ApplySeasonDates to use later, so the fixture list must
    // outlive the group.
    m_fixtures = fixtures;
    if (fixtures)
        LoadFixtures(*fixtures);
}

void CSerieC1Group::ApplySeasonDates()
{
    if (m_fixtures)
        ApplyFixtureDates(*m_fixtures);
}

namespace {
// What a group's first phase of the season change carries to its second.
struct CSerieC1GroupToken {
    CLista<uint16_t> order;
    uint16_t promoted[2] = {};
};
} // namespace

// The first phase notes the final table and the two promoted clubs; the second replaces those
// clubs, clears the play-off and seeds the new season.
bool CSerieC1Group::ExchangeParticipants(uint32_t, bool firstPhase, void** token)
{
    if (!token)
        return false;
    if (firstPhase) {
        *token = nullptr;
        // Without both promoted clubs the new list would hold an empty place:
        // the group keeps its season.
        if (!groupWinner || !playOffWinner)
            return false;
        auto* carried = CheckAllocation(new (std::nothrow) CSerieC1GroupToken);
        *token = carried;
        GetTeamsAtMatchday(&carried->order, MatchdayCount() - 1);
        carried->promoted[0] = groupWinner;
        carried->promoted[1] = playOffWinner;
        return true;
    }
    auto* carried = static_cast<CSerieC1GroupToken*>(*token);
    if (!carried)
        return false;
    CLista<uint16_t>& order = carried->order;
    const uint16_t (&up)[2] = carried->promoted;
    const int n = order.count;
    // Two places are given up and at least one club must remain to close up behind them.
    if (n < 3 || !up[0] || !up[1])
        return false;
    // The promoted clubs leave; the others close up towards the end and the
    // promoted clubs' places, the first two, go to Serie B's relegated clubs.
    for (int i = 0; i < n; ++i)
        if (order.items[i] == up[0] || order.items[i] == up[1])
            order.items[i] = 0;
    // Pushes the two holes to places 0 and 1. If the 1st and 3rd clubs went up, the holes are 0
    // and 2; at i = 2 the 2nd club moves from 1 to 2. move_backward is needed because the two
    // ranges overlap and shift to the right.
    for (int i = n - 1; i >= 2; --i)
        for (int guard = 0; order.items[i] == 0 && guard < n; ++guard) {
            std::move_backward(order.items, order.items + i, order.items + i + 1);
            order.items[0] = 0;
        }
    // The promoted clubs return as placeholders, and one stays if its incoming club is 0. The
    // index is reversed because incomingTeams[0] is the lower placed club in Serie B:
    // incomingTeams[1] takes the first place and incomingTeams[0] the second.
    order.items[0] = up[0];
    order.items[1] = up[1];
    for (int k = 0; k < 2; ++k)
        if (incomingTeams[1 - k])
            std::replace(order.items, order.items + n, up[k], incomingTeams[1 - k]);

    // Cleared only now, since the replacement above still needs incomingTeams. Empty winners and
    // legs let PlayPlayOffs draw again next season and bring GetPlayOffStage back to 0.
    groupWinner = playOffWinner = 0;
    std::memset(incomingTeams, 0, sizeof incomingTeams);
    std::memset(topFive, 0, sizeof topFive);
    for (CMatchRecord& leg : semiFinalLegs)
        leg = CMatchRecord();
    finalMatch = CMatchRecord();
    firstLegDate = secondLegDate = finalDate = CGameDate();
    if (!SeedNextSeason(order))
        return false;
    // The token belongs to the exchange until here; nulling it keeps a repeated second phase from
    // using freed memory.
    delete carried;
    *token = nullptr;
    return true;
}

const CCompetitionTypeRecord* CSerieC1Group::GetTypeRecord() const { return &kGroupType; }
char* CSerieC1Group::GetName(char* buffer, uint32_t size) const { return CopyText(name.c_str(), buffer, size); }
const char* CSerieC1Group::GetNameText() const { return name.c_str(); }

char* CSerieC1Group::GetShortName(char* buffer, uint32_t size) const
{
    return CopyText(shortName.c_str(), buffer, size);
}

const char* CSerieC1Group::GetShortNameText() const { return shortName.c_str(); }

bool CSerieC1Group::IsPlayOffDate(const CGameDate& date) const
{
    // PlayPlayOffs sets and clears the three dates together, so a valid first date vouches for the
    // other two.
    return firstLegDate.IsValid() && (date == firstLegDate || date == secondLegDate || date == finalDate);
}

char* CSerieC1Group::GetRoundName(uint16_t group, const CGameDate* date, char* buffer, uint32_t size) const
{
    // A name that does not fit gives null here too.
    if (date && IsPlayOffDate(*date))
        return CopyText(kPlayOffName, buffer, size);
    return CItalianLeagueBase::GetRoundName(group, date, buffer, size);
}

// Looks in the play-off first and falls back to the league when the club has no play-off match
// that day.
bool CSerieC1Group::FindTeamMatch(CMatchRecord** match, const CGameDate* date, uint16_t team, char* roundName,
                                  uint32_t size)
{
    CMatchRecord* found = nullptr;
    if (date && firstLegDate.IsValid()) {
        const bool firstLeg = *date == firstLegDate;
        if (firstLeg || *date == secondLegDate) {
            // Legs lie in pairs: 2 * tie is the first leg and 2 * tie + 1 the second. The first
            // leg is enough to find the club, as the second has the same two clubs reversed; for
            // tie 1 on the second date the result is index 3.
            for (int tie = 0; tie < 2; ++tie)
                if (InMatch(semiFinalLegs[2 * tie], team) && team != 0)
                    found = &semiFinalLegs[2 * tie + (firstLeg ? 0 : 1)];
        } else if (*date == finalDate && team != 0 && InMatch(finalMatch, team)) {
            found = &finalMatch;
        }
    }
    if (!found)
        return CItalianLeagueBase::FindTeamMatch(match, date, team, roundName, size);
    GetRoundName(0, date, roundName, size);
    if (match)
        *match = found;
    return true;
}

bool CSerieC1Group::PlaysOnDate(const CGameDate* date, uint16_t team)
{
    if (date && firstLegDate.IsValid() && team != 0) {
        // Indexes 0 and 2 are the two first legs, and their clubs also play on the second date.
        if ((*date == firstLegDate || *date == secondLegDate) &&
            (InMatch(semiFinalLegs[0], team) || InMatch(semiFinalLegs[2], team)))
            return true;
        if (*date == finalDate && InMatch(finalMatch, team))
            return true;
    }
    return CItalianLeagueBase::PlaysOnDate(date, team);
}

int CSerieC1Group::GetNonEuSigningLimit() const { return 0; }
const char* CSerieC1Group::GetNonEuSigningMessage() const { return "You can not sign foreign players in Serie C1."; }
int CSerieC1Group::GetClubLevel(int quality) const { return ObjectiveBand(quality, kFirstBand, kBands); }

const char* CSerieC1Group::GetBandText(int band) const
{
    // Band 8 gives index 1, "Mid Table". Bands outside 7 to 9 give null.
    const int at = band - kFirstBand;
    return at >= 0 && at < int(std::size(kBandTexts)) ? kBandTexts[at] : nullptr;
}

const char* CSerieC1Group::GetStatusText(int status) const { return PositionText(status, kPositionTexts); }

bool CSerieC1Group::HasLegend(uint32_t) const { return true; }

int CSerieC1Group::GetSeasonEndPlayed(uint16_t team)
{
    // Counts play-off matches only: the final and the four legs, without the league games.
    int n = PlayedBy(&finalMatch, team);
    for (const CMatchRecord& leg : semiFinalLegs)
        n += PlayedBy(&leg, team);
    return n;
}

bool CSerieC1Group::AreAllPlacesDecided()
{
    // Serie B's incoming clubs are part of the test, so a group with a finished play-off is still
    // undecided until TakeSerieBRelegated has filled them.
    bool known = groupWinner && playOffWinner && incomingTeams[0] && incomingTeams[1];
    for (uint16_t t : topFive)
        known = known && t;
    return known;
}

bool CSerieC1Group::IsObjectiveMet(uint16_t team) { return JudgeObjective(team, false); }
bool CSerieC1Group::IsObjectiveAcceptable(uint16_t team) { return JudgeObjective(team, true); }

// Serves both objective checks; "acceptable" selects the wider limits.
bool CSerieC1Group::JudgeObjective(uint16_t team, bool acceptable)
{
    if (!TakesPart(team))
        return false;
    const CTeam* record = gTeamTable.FindById(team);
    const int p = GetTeamPosition(team);
    const bool decided = AreAllPlacesDecided();
    // Even the group winner counts as promoted only once all places are decided; until then its
    // position is judged.
    const bool promoted = decided && (team == groupWinner || team == playOffWinner);
    // A club without a record gets 12, which matches no case and so fails the objective.
    switch (record ? record->clubLevel : 12) {
    case kC1Promotion:
        if (acceptable)
            return promoted || (p >= 0 && p <= 7);
        // Before the decision the top four pass, positions 0 to 3. Afterwards only the two
        // promoted clubs do, so a club in 2nd that lost the play-off fails.
        return decided ? promoted : p >= 0 && p <= 3;
    case kC1MidTable:
        return p >= 0 && p <= (acceptable ? 17 : 13);
    case kC1AvoidRelegation:
        return true;
    default:
        return false;
    }
}

void CSerieC1Group::AppendStatus(char* text, uint32_t a, uint32_t b)
{
    if (!text)
        return;
    // The tag is appended from the draw of the semi-finals until the season change empties the
    // legs. The buffer must have room for it.
    if (GetPlayOffStage() != 0)
        std::strcat(text, " PROMOCION");
    else
        CItalianLeagueBase::AppendStatus(text, a, b);
}

bool CSerieC1Group::PlayDay(const CGameDate* date, bool prepareOnly)
{
    // The league plays first, so the play-off code sees whether the season is complete. Both
    // helpers below return false on each path, so only the league's result is passed on.
    const bool played = CItalianLeagueBase::PlayDay(date, prepareOnly);
    if (date)
        PlayPlayOffs(*date, prepareOnly);
    RecordTopFive();
    return played;
}

// --- the play-off -------------------------------------------------------------------

int CSerieC1Group::GetPlayOffStage() const
{
    // Stages: 0 not drawn, 1 semi-finals, 2 final drawn, 3 final played. A played final also has a
    // home club, so "played" is tested before it.
    if (semiFinalLegs[0].homeTeam == 0)
        return 0;
    if (finalMatch.played)
        return 3;
    return finalMatch.homeTeam != 0 ? 2 : 1;
}

// Gives 0 for a place still open. CSerieB collects its two new clubs per group here, before this
// group's second exchange phase clears them.
void CSerieC1Group::GetPromoted(uint16_t* winner, uint16_t* secondUp) const
{
    if (winner)
        *winner = groupWinner;
    if (secondUp)
        *secondUp = playOffWinner;
}

// Fills the list once, after the last league match. When no entry is 0 it is left alone, so later
// calls change nothing.
bool CSerieC1Group::RecordTopFive()
{
    bool missing = false;
    for (uint16_t t : topFive)
        missing = missing || t == 0;
    if (!IsBaseSeasonComplete() || !missing)
        return false;
    std::vector<uint16_t> order;
    std::vector<int> points;
    if (!GetFinalTable(order, points) || order.size() < size_t(kTopPlaces))
        return false;
    for (int i = 0; i < kTopPlaces; ++i)
        topFive[i] = order[size_t(i)];
    return false;
}

// Context bits and gate are set in the preparing pass only, before Play runs.
void CSerieC1Group::PlayLeg(CMatchRecord& match, uint32_t bits, bool prepareOnly)
{
    if (prepareOnly) {
        gMatchContext |= bits;
        match.ComputeGate(kPlayOffGate, -1, -1, -1);
    }
    match.Play(true, prepareOnly);
}

void CSerieC1Group::DrawFinalVenue()
{
    const uint16_t home = finalMatch.homeTeam, away = finalMatch.awayTeam;
    // A draw that finds no ground leaves the final at the first finalist's.
    finalMatch.venue = home;
    const int teamTotal = GetTeamCount();
    if (teamTotal <= 0)
        return;
    // Draws one of the group's clubs as host. Up to kVenueDraws tries insist on a club that is not
    // a finalist and has at least 10000 seats; the one extra try takes whatever club it draws, so
    // the loop ends even if no ground qualifies. An id of 0 is skipped on that last try too, which
    // leaves the first finalist's ground.
    for (int draw = 0; draw <= kVenueDraws; ++draw) {
        const uint16_t id = GetTeam(RandomBelow(uint32_t(teamTotal)));
        if (id == 0)
            continue;
        const CTeam* team = gTeamTable.FindById(id);
        if (draw == kVenueDraws ||
            (id != home && id != away && team && team->GetStadiumCapacity() >= kFinalSeats)) {
            finalMatch.venue = id;
            return;
        }
    }
}

// Drives the play-off by date. The first preparing pass after the league is complete draws it, and
// the later calls play the legs and the final on their dates.
bool CSerieC1Group::PlayPlayOffs(const CGameDate& date, bool prepareOnly)
{
    if (!IsBaseSeasonComplete() || (groupWinner && playOffWinner))
        return false;
    // groupWinner doubles as the mark that the play-off is drawn. It is set from the table just
    // once, so the semi-final pairs are not rebuilt on later days.
    if (!groupWinner) {
        if (!prepareOnly) {
            firstLegDate = secondLegDate = finalDate = CGameDate();
            return false;
        }
        std::vector<uint16_t> order;
        std::vector<int> points;
        if (!GetFinalTable(order, points) || order.size() < size_t(kTopPlaces))
            return false;
        groupWinner = order[0];
        // 5th v 2nd and 4th v 3rd, the lower placed club at home first.
        const uint16_t pairs[2][2] = {{order[4], order[1]}, {order[3], order[2]}};
        for (int tie = 0; tie < 2; ++tie) {
            CMatchRecord& first = semiFinalLegs[2 * tie];
            CMatchRecord& second = semiFinalLegs[2 * tie + 1];
            first = CMatchRecord();
            second = CMatchRecord();
            first.homeTeam = first.venue = pairs[tie][0];
            first.awayTeam = pairs[tie][1];
            second.homeTeam = second.venue = pairs[tie][1];
            second.awayTeam = pairs[tie][0];
        }
        finalMatch = CMatchRecord();
        // The first leg is at least two days off and moves on to a day with weekday 0; the others
        // follow at two-day steps. A draw on weekday 5 gives a first leg two days later on weekday
        // 0, a second leg on weekday 2 and the final on weekday 4.
        firstLegDate = date;
        AddDays(firstLegDate, 2);
        while (firstLegDate.GetWeekday() != 0)
            firstLegDate.NextDay();
        secondLegDate = firstLegDate;
        AddDays(secondLegDate, 2);
        finalDate = secondLegDate;
        AddDays(finalDate, 2);
    }
    if (date == firstLegDate)
        for (int tie = 0; tie < 2; ++tie)
            PlayLeg(semiFinalLegs[2 * tie], kFirstLegBits, prepareOnly);
    if (date == secondLegDate) {
        for (int tie = 0; tie < 2; ++tie) {
            const CMatchRecord& first = semiFinalLegs[2 * tie];
            CMatchRecord& second = semiFinalLegs[2 * tie + 1];
            if (prepareOnly) {
                // The home club of the second leg was away in the first, so the goals cross over.
                // After a first leg of 2-1, firstLegHome is 1 and firstLegAway is 2. They must be
                // in place before PlayLeg runs the match.
                second.firstLegHome = first.awayGoals;
                second.firstLegAway = first.homeGoals;
                second.extraTimeAllowed = true;
                second.decidingMatch = true;
            }
            PlayLeg(second, kSecondLegBits, prepareOnly);
        }
        if (!prepareOnly) {
            // The finalists are known only after the real pass. The winner of tie 0, the 5th v 2nd
            // pair, is listed as home club; both must be set before DrawFinalVenue, which compares
            // hosts with them.
            finalMatch = CMatchRecord();
            for (int tie = 0; tie < 2; ++tie) {
                const CMatchRecord& second = semiFinalLegs[2 * tie + 1];
                const uint16_t winner = second.GetWinner() == 1 ? second.homeTeam : second.awayTeam;
                (tie == 0 ? finalMatch.homeTeam : finalMatch.awayTeam) = winner;
            }
            DrawFinalVenue();
        }
    }
    if (date == finalDate) {
        if (prepareOnly) {
            finalMatch.extraTimeAllowed = true;
            finalMatch.decidingMatch = true;
        }
        PlayLeg(finalMatch, kFinalBits, prepareOnly);
        if (!prepareOnly)
            playOffWinner = finalMatch.GetWinner() == 1 ? finalMatch.homeTeam : finalMatch.awayTeam;
    }
    return false;
}

// --- the group's section --------------------------------------------------------------

bool CSerieC1Group::WriteSection(CMvWriteBinaryFile* file)
{
    // ReadSection must take the fields in this same order. m_fixtures is not stored, so a loaded
    // group relies on the list that Init gave it.
    CSectionWriter out(file, kGroupTag);
    if (out.Ok())
        out.Nested(CItalianLeagueBase::WriteSection(file));
    for (const std::string* text : {&name, &shortName}) {
        // The length takes one byte, so a name of 300 characters is stored as its first 255.
        const uint8_t length = uint8_t(text->size() < 255 ? text->size() : 255);
        out.U8(length);
        out.Bytes(text->data(), length);
    }
    for (uint16_t v : {groupWinner, playOffWinner, incomingTeams[0], incomingTeams[1]})
        out.U16(v);
    for (uint16_t t : topFive)
        out.U16(t);
    // Each match writes to the file itself, not through the section writer, so the writer's state
    // has to be checked before each one.
    for (const CMatchRecord* match :
         {&semiFinalLegs[0], &semiFinalLegs[1], &semiFinalLegs[2], &semiFinalLegs[3], &finalMatch})
        if (out.Ok())
            out.Nested(match->Write(*file));
    for (const CGameDate* d : {&firstLegDate, &secondLegDate, &finalDate})
        out.Date(*d);
    return out.Finish();
}

bool CSerieC1Group::ReadSection(CMvReadBinaryFile* file)
{
    CSectionReader in(file, kGroupTag);
    if (in.Ok())
        in.Nested(CItalianLeagueBase::ReadSection(file));
    for (std::string* text : {&name, &shortName}) {
        uint8_t length = 0;
        char buffer[256];
        // A one-byte length is at most 255 and fits the 256-byte buffer. The text has no
        // terminator, so it is assigned by length; a failed read leaves the name unchanged.
        if (in.U8(length) && in.Bytes(buffer, length))
            text->assign(buffer, length);
    }
    for (uint16_t* v : {&groupWinner, &playOffWinner, &incomingTeams[0], &incomingTeams[1]})
        in.U16(*v);
    for (uint16_t& t : topFive)
        in.U16(t);
    for (CMatchRecord* match :
         {&semiFinalLegs[0], &semiFinalLegs[1], &semiFinalLegs[2], &semiFinalLegs[3], &finalMatch})
        if (in.Ok())
            in.Nested(match->Read(*file));
    for (CGameDate* d : {&firstLegDate, &secondLegDate, &finalDate})
        in.Date(*d);
    return in.Finish();
}

// --- Serie C1 -------------------------------------------------------------------------

CSerieC1::CSerieC1() : CGroupCompetition(kSerieC1Id)
{
    const struct {
        const char* name;
        const char* shortName;
        // Refers to the fixture list itself, so the address passed to Init does not point into
        // this local table and stays usable after the constructor ends.
        const CLeagueFixtureList& fixtures;
    } groupsData[] = {{"Serie C1-A", "C1-A", kSerieC1AFixtures}, {"Serie C1-B", "C1-B", kSerieC1BFixtures}};
    for (const auto& g : groupsData) {
        CSerieC1Group* group = CheckAllocation(new (std::nothrow) CSerieC1Group());
        AddGroup(group);
        group->Init(g.name, g.shortName, 0, &g.fixtures);
    }
}

CSerieC1::~CSerieC1() { DeleteGroups(); }

const CCompetitionTypeRecord* CSerieC1::GetTypeRecord() const
{
    // The catalogue's type record comes first; the group base's record is used when the catalogue
    // has no entry.
    const CCompetitionCatalogueEntry* entry = FindCatalogueEntry(kSerieC1Id);
    return entry ? &entry->type : CGroupCompetition::GetTypeRecord();
}

char* CSerieC1::GetName(char* buffer, uint32_t size) const { return CopyText(GetNameText(), buffer, size); }
const char* CSerieC1::GetNameText() const { return "Serie C1"; }
char* CSerieC1::GetShortName(char* buffer, uint32_t size) const { return CopyText(GetShortNameText(), buffer, size); }
const char* CSerieC1::GetShortNameText() const { return "Serie C1"; }
// The groups keep the number they were built with.
uint16_t CSerieC1::SetFileNumber(uint16_t) { return 0; }
// With two groups there is no single champion or runner-up, so both calls give 0.
uint16_t CSerieC1::GetChampion() { return 0; }
uint16_t CSerieC1::GetRunnerUp() { return 0; }

CSerieC1Group* CSerieC1::Group(int index) const
{
    // The cast relies on the constructor, which adds only CSerieC1Group objects. An index out of
    // range gives null.
    return index >= 0 && index < groups.count ? static_cast<CSerieC1Group*>(groups.items[index]) : nullptr;
}

void CSerieC1::RedateSeason()
{
    for (int g = 0; g < groups.count; ++g)
        Group(g)->ApplySeasonDates();
}

CLeagueTablesScreen* CSerieC1::CreateTablesScreen(uint32_t group)
{
    return group < uint32_t(groups.count) ? CGroupCompetition::CreateTablesScreen(group) : nullptr;
}

CTableLegendWindow* CSerieC1::CreateLegendScreen(uint32_t group)
{
    return group < uint32_t(groups.count) ? CGroupCompetition::CreateLegendScreen(group) : nullptr;
}

void CSerieC1::TakeSerieBRelegated()
{
    // Does nothing until Serie B has settled all its places, so a group does not get a partial
    // list. Repeating it just writes the same clubs again.
    auto* serieB = dynamic_cast<CSerieB*>(gRegistry ? gRegistry->Find(kSerieBId) : nullptr);
    if (!serieB || !serieB->AreAllPlacesDecided())
        return;
    // Serie B's order, from the bottom of its table upwards.
    for (int g = 0; g < 2; ++g)
        if (CSerieC1Group* group = Group(g)) {
            // The first group gets relegated[0] and [1], the second [2] and [3].
            // CSerieB::ExchangeParticipants pairs the same entries with each group's promoted
            // clubs, so both must change together or a group could lose and gain different
            // numbers.
            group->incomingTeams[0] = serieB->relegated[2 * g];
            group->incomingTeams[1] = serieB->relegated[2 * g + 1];
        }
}

bool CSerieC1::PrepareDay(const CGameDate* date)
{
    // The relegated clubs are fetched only on these two weekdays; ExchangeParticipants fetches
    // them once more in case neither came in time.
    if (date && (date->IsSunday() || date->GetWeekday() == 2))
        TakeSerieBRelegated();
    return PlayDay(date, true);
}

bool CSerieC1::ExchangeParticipants(uint32_t unused, bool collect, void** token)
{
    // The season may end before the next Sunday or Wednesday has brought
    // Serie B's relegated clubs: without them the promoted clubs would stay.
    if (collect)
        TakeSerieBRelegated();
    // The fetch has to happen in the collecting phase, because Serie B's second phase sets its
    // relegated list to 0.
    return CGroupCompetition::ExchangeParticipants(unused, collect, token);
}
