/*
 * Runs a 20-club league season from its team list to its saved state. The constructor installs
 * clubs and dates, and SwapIn builds the fixtures when no swap file is held. PlayDay then plays
 * the matchdays, and after the last date it calls RunSeasonEnd, which fills the places that the
 * getters here hand out. WriteSection and ReadSection carry the same fields in the same order, so
 * a change to one needs the matching change in the other. Zero stands for an undecided club
 * throughout.
 */
#include "manager/competitions/spain_france_germany/spain/PrimeraDivision.h"

#include <new>
#include <vector>

#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/RoundRobin.h"
#include "manager/competitions/engine/Sections.h"
#include "pxlkit/core/BinaryFile.h"

// The order matters, since kFirstMatchday refers to clubs by their place in this list. Reordering
// it changes the whole season's pairings.
const uint16_t kPrimeraClubs[CPrimeraDivision::kTeams] = {1, 4,  25, 7, 15, 2,  18,  5,  3, 11,
                                                          19, 17, 12, 9, 8,  48, 129, 52, 6, 21};

namespace {

inline constexpr uint32_t kPrimeraDivisionId = 1000;

// The last four entries of kPrimeraClubs. GetNewcomers hands on only kNewcomers of them, so 21 is
// stored and saved but not passed to other competitions.
constexpr uint16_t kFirstNewcomers[] = {129, 52, 6, 21};

// Matchday 1, as 1-based places in the team list, home first.
constexpr uint8_t kFirstMatchday[CPrimeraDivision::kTeams] = {13, 20, 19, 10, 14, 5, 1, 9, 4, 15,
                                                              17, 7,  6,  16, 8,  11, 18, 12, 3, 2};

// Sundays but for matchdays 7, 17 and 18; every season keeps this table.
constexpr CFixtureDate kMatchdayDates[] = {
    {22, 8, 1999},  {29, 8, 1999},  {12, 9, 1999},  {19, 9, 1999},  {26, 9, 1999},  {3, 10, 1999},  {13, 10, 1999},
    {17, 10, 1999}, {24, 10, 1999}, {31, 10, 1999}, {7, 11, 1999},  {21, 11, 1999}, {28, 11, 1999}, {5, 12, 1999},
    {12, 12, 1999}, {19, 12, 1999}, {22, 12, 1999}, {5, 1, 2000},   {9, 1, 2000},   {16, 1, 2000},  {23, 1, 2000},
    {30, 1, 2000},  {6, 2, 2000},   {13, 2, 2000},  {20, 2, 2000},  {27, 2, 2000},  {5, 3, 2000},   {12, 3, 2000},
    {19, 3, 2000},  {26, 3, 2000},  {2, 4, 2000},   {9, 4, 2000},   {16, 4, 2000},  {23, 4, 2000},  {30, 4, 2000},
    {7, 5, 2000},   {14, 5, 2000},  {21, 5, 2000},
};

// The table has 38 dates, one for each matchday of a 20-club double round robin, and the closing
// date equals the last of them.
const CLeagueFixtureList kPrimeraDates = {kPrimeraClubs, {}, kMatchdayDates, {}, {21, 5, 2000}};

// A dismissal here also bans for one match in these competitions.
constexpr uint32_t kPrimeraDivisionDismissalAlsoIn[] = {1001, 1002, 3000, 4000};

} // namespace

CPrimeraDivision::CPrimeraDivision()
    : CSpanishLeague(kPrimeraDivisionId, kPrimeraStyle, "LIGA1", kPrimeraDivisionDismissalAlsoIn)
{
    // Dates are applied only to an accepted team list. Fixtures are not built here but later, in
    // SwapIn or RedateSeason.
    if (SetTeams(kTeams, kPrimeraClubs, uint16_t(std::size(kFirstNewcomers)), kFirstNewcomers))
        ApplySeasonDates();
}

CPrimeraDivision::~CPrimeraDivision() = default;

// --- season storage and fixtures -------------------------------------------------

bool CPrimeraDivision::AllocateRounds(bool release)
{
    // The deciders and newcomers are emptied before the base class allocates, so a release or a
    // failed allocation leaves no old ones behind.
    for (Decider& d : deciders) {
        d.scheduled = 0;
        d.match.reset();
        d.date = CGameDate();
    }
    newcomers.RemoveAll();
    if (!CSpanishLeague::AllocateRounds(release))
        return false;
    if (release)
        return true;
    // The size comes from newcomerCount, which must therefore be set before this call, as
    // ReadSection does. The zeros are placeholders until the caller fills in the clubs.
    newcomers.SetSize(newcomerCount);
    for (int i = 0; i < newcomers.count; ++i)
        newcomers.items[i] = 0;
    for (Decider& d : deciders)
        d.match.reset(CheckAllocation(new (std::nothrow) CMatchRecord()));
    return true;
}

bool CPrimeraDivision::SetTeams(uint16_t count, const uint16_t* ids, uint16_t newcomerCountArg,
                                const uint16_t* newcomerIds)
{
    if (count == 0 || count % 2 != 0 || !ids)
        return false;
    // A null list forces the count to 0, so the copy loop below never reads through the null
    // pointer.
    newcomerCount = newcomerIds ? newcomerCountArg : 0;
    if (!CRoundRobinLeague::SetTeams(count, ids))
        return false;
    newcomers.SetSize(newcomerCount);
    for (int i = 0; i < newcomers.count; ++i)
        newcomers.items[i] = newcomerIds[i];
    return true;
}

void CPrimeraDivision::ApplySeasonDates() { ApplyFixtureDates(kPrimeraDates); }

// Places become clubs through the current team list: the opening pair 13, 20 makes the thirteenth
// club, 12 in the first season, the host of the twentieth, 21.
bool CPrimeraDivision::BuildFixtures() { return BuildFromFirstMatchday(kFirstMatchday, 1); }

void CPrimeraDivision::RedateSeason()
{
    ApplySeasonDates();
    // A negative result means that no matchday is complete yet. After that only the dates are
    // renewed, because rebuilding the fixtures would discard results.
    if (GetLastCompleteMatchday() < 0)
        BuildFixtures();
}

bool CPrimeraDivision::SwapIn()
{
    if (!HoldsSwapFile())
        return BuildFixtures();
    return CRoundRobinLeague::SwapIn();
}

// --- names and plain answers -------------------------------------------------------

const CCompetitionTypeRecord* CPrimeraDivision::GetTypeRecord() const
{
    return &FindCatalogueEntry(kPrimeraDivisionId)->type;
}

char* CPrimeraDivision::GetName(char* buffer, uint32_t size) const { return CopyText(GetNameText(), buffer, size); }
const char* CPrimeraDivision::GetNameText() const { return "Primera Division"; }

char* CPrimeraDivision::GetShortName(char* buffer, uint32_t size) const
{
    return CopyText(GetShortNameText(), buffer, size);
}

const char* CPrimeraDivision::GetShortNameText() const { return "1st Div."; }

// Names CCompetition directly, so an override in a class between the two has no effect here.
bool CPrimeraDivision::IsAfterEnd(const CGameDate* date) { return CCompetition::IsAfterEnd(date); }

const char* CPrimeraDivision::GetStatusText(int status) const { return PositionText(status, kTeams); }
bool CPrimeraDivision::HasLegend(uint32_t) const { return true; }
const char* CPrimeraDivision::GetCalendarPicturePath(uint32_t value) const { return GetCalendarMiniPath(value); }

// --- the day ------------------------------------------------------------------------

bool CPrimeraDivision::PlayDay(const CGameDate* date, bool prepareOnly)
{
    if (!date)
        return false;
    if (PlayMatchday(*date, prepareOnly))
        return true;
    // Reached on each day after the last matchday, so RunSeasonEnd has to bear repeated calls. The
    // result stays false, since no matchday was played.
    if (!matches.empty() && GetLastDate() < *date)
        RunSeasonEnd(prepareOnly);
    return false;
}

// --- tables ---------------------------------------------------------------------------

uint16_t CPrimeraDivision::GetRunnerUp()
{
    if (GetChampion() == 0 || teams.count < 2)
        return 0;
    std::vector<uint16_t> order(size_t(teams.count));
    FinalTable(order.data());
    // The stored champion need not head the computed table. If it does, the second club is the
    // answer, otherwise the first.
    return order[0] != champion ? order[0] : order[1];
}

void CPrimeraDivision::GetNewcomers(uint16_t out[kNewcomers], int& count) const
{
    count = 0;
    if (!teamsSet)
        return;
    // The count is 3 whenever a team list is set, with zeros for absent newcomers: two newcomers
    // give {a, b, 0}. Without a team list the array is left untouched and only the count is
    // written.
    for (int i = 0; i < kNewcomers; ++i)
        out[i] = i < newcomers.count ? newcomers.items[i] : 0;
    count = kNewcomers;
}

void CPrimeraDivision::GetBottomFour(uint16_t& p17, uint16_t& p18, uint16_t& p20, uint16_t& p19)
{
    // Parameters run 17th, 18th, 20th, 19th, so callers must keep that order. With 20 clubs they
    // take indices 16, 17, 19 and 18; with fewer than four clubs all stay zero.
    p17 = p18 = p19 = p20 = 0;
    if (teams.count < 4)
        return;
    std::vector<uint16_t> order(size_t(teams.count));
    FinalTable(order.data());
    const size_t n = order.size();
    p17 = order[n - 4];
    p18 = order[n - 3];
    p20 = order[n - 1];
    p19 = order[n - 2];
}

void CPrimeraDivision::SetRelegated(uint16_t a, uint16_t b)
{
    relegated[0] = a;
    relegated[1] = b;
}

void CPrimeraDivision::GetRelegated(uint16_t& a, uint16_t& b) const
{
    a = relegated[0];
    b = relegated[1];
}

void CPrimeraDivision::SetPlayOffPair(uint16_t a, uint16_t b)
{
    playOffPair[0] = a;
    playOffPair[1] = b;
}

void CPrimeraDivision::GetPlayOffPair(uint16_t& a, uint16_t& b) const
{
    a = playOffPair[0];
    b = playOffPair[1];
}

// --- the section and the swap file -------------------------------------------------

bool CPrimeraDivision::HasSavedState() const { return teams.count != 0; }

bool CPrimeraDivision::WriteSection(CMvWriteBinaryFile* file)
{
    if (!HasSavedState())
        return false;
    CSectionWriter out(file, Style().sectionTag);
    out.U8(teamsSet ? 1 : 0);
    // Both counts precede the lists because the reader needs them to size its storage before it
    // reads further.
    out.U16(teamCount);
    out.U16(newcomerCount);
    for (const CLista<uint16_t>* list : {&teams, &table, &newcomers, &keys})
        for (int i = 0; i < list->count; ++i)
            out.U16(list->items[i]);
    for (const std::vector<CMatchRecord>& day : matches)
        for (const CMatchRecord& record : day)
            if (out.Ok())
                out.Nested(record.Write(*out.File()));
    // One date stands for a whole matchday. An empty day still writes a blank date, which keeps
    // the number of dates equal to the number of matchdays.
    for (const std::vector<CGameDate>& day : dates)
        out.Date(day.empty() ? CGameDate() : day[0]);
    out.U16(0);
    for (uint16_t v : {champion, runnerUp, third, fourth, extraEuropeanPlace})
        out.U16(v);
    for (uint16_t v : interClubPlaces)
        out.U16(v);
    for (uint16_t v : europeanPlaces)
        out.U16(v);
    for (uint16_t v : {relegated[0], relegated[1], seventeenth, eighteenth, playOffPair[0], playOffPair[1]})
        out.U16(v);
    for (const Decider& d : deciders) {
        // A record and a date follow only when this flag is 1. The reader relies on the same rule
        // to stay in step.
        out.U8(d.scheduled ? 1 : 0);
        if (!d.scheduled)
            continue;
        if (!d.match)
            out.Nested(false);
        else if (out.Ok())
            out.Nested(d.match->Write(*out.File()));
        out.Date(d.date);
    }
    return out.Finish();
}

bool CPrimeraDivision::ReadSection(CMvReadBinaryFile* file)
{
    CSectionReader in(file, Style().sectionTag);
    uint8_t flag = 0;
    uint16_t count = 0, newcomerTotal = 0;
    // Reading needs a division that already holds clubs; an empty one fails the section.
    if (teams.count == 0)
        in.Fail();
    if (!in.U8(flag) || !in.U16(count) || !in.U16(newcomerTotal))
        return in.Finish();
    // Three team lists, the newcomers, a bare record per match, a date per
    // matchday and the places.
    const uint64_t days = count ? CountMatchdays(count) : 0;
    // For 20 clubs, 38 matchdays of 10 matches give 380 records.
    const uint64_t records = days * (count / 2);
    // Checks the size before anything is allocated from counts found in the file. The 42 bytes are
    // 20 two-byte values, spare word included, and the two decider flags; 20 clubs with 4
    // newcomers also need 120 + 8 bytes of lists and 38 * 4 of dates.
    if (count == 0 || count % 2 != 0 ||
        !in.Fits(uint64_t(count) * 6 + uint64_t(newcomerTotal) * 2 + records * kMatchRecordFixedBytes + days * 4 + 42,
                 1)) {
        in.Fail();
        return in.Finish();
    }
    if (count != teamCount || newcomerTotal != newcomerCount || teams.count != count) {
        // AllocateRounds works from these members, so they are set first. When all sizes already
        // match, the existing storage is reused.
        teamCount = count;
        newcomerCount = newcomerTotal;
        if (!AllocateRounds(false)) {
            in.Fail();
            return in.Finish();
        }
    }
    for (CLista<uint16_t>* list : {&teams, &table, &newcomers, &keys})
        for (int i = 0; i < list->count; ++i)
            in.U16(list->items[i]);
    for (std::vector<CMatchRecord>& day : matches)
        for (CMatchRecord& record : day)
            if (in.Ok())
                in.Nested(record.Read(*in.Reader()));
    for (std::vector<CGameDate>& day : dates) {
        CGameDate date;
        in.Date(date);
        // The single saved date is copied to every match of its day.
        for (CGameDate& d : day)
            d = date;
    }
    uint16_t spare = 0;
    in.U16(spare);
    for (uint16_t* v : {&champion, &runnerUp, &third, &fourth, &extraEuropeanPlace})
        in.U16(*v);
    for (uint16_t& v : interClubPlaces)
        in.U16(v);
    for (uint16_t& v : europeanPlaces)
        in.U16(v);
    for (uint16_t* v : {&relegated[0], &relegated[1], &seventeenth, &eighteenth, &playOffPair[0], &playOffPair[1]})
        in.U16(*v);
    for (Decider& d : deciders) {
        uint8_t scheduled = 0;
        in.U8(scheduled);
        d.scheduled = scheduled == 1;
        if (!d.scheduled || !in.Ok())
            continue;
        // A fresh record replaces the blank one, so nothing from before the load survives in it.
        d.match.reset(CheckAllocation(new (std::nothrow) CMatchRecord()));
        in.Nested(d.match->Read(*in.Reader()));
        in.Date(d.date);
    }
    // Set last, so a section that failed at any point leaves the division without a valid team
    // list.
    teamsSet = in.Ok() && flag == 1 ? 1 : 0;
    return in.Finish();
}

int CPrimeraDivision::GetSeasonEndPlayed(uint16_t team)
{
    int n = 0;
    // The scheduled flag is not consulted, as an unscheduled decider normally still holds the
    // blank record from AllocateRounds.
    for (const Decider& d : deciders)
        n += PlayedBy(d.match.get(), team);
    return n;
}
