/*
 * Runs a league of freely chosen teams on the shared round-robin base, with one or two rounds, a
 * fixed calendar and a saved section of its own. SetTeams settles the clubs and the number of
 * rounds; swapping in then restores the stored state or, without one, pairs and dates the matches.
 * On a match day a first pass prepares the games and a second plays them, and the last game of a
 * matchday renews the table that names the champion at the end. The matches and dates are
 * parallel, by matchday and then by match, and must keep the same shape.
 */
#include "manager/competitions/europe_special/VirtualLeague.h"

#include <iterator>
#include <new>
#include <vector>

#include "manager/competitions/engine/CardRules.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/SeasonDate.h"
#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/europe_special/EuropeanCupRules.h"
#include "manager/competitions/europe_special/SharedBodies.h"
#include "manager/competitions/spain_france_germany/LeagueFormScores.h"
#include "pxlkit/core/BinaryFile.h"

namespace {

const uint32_t kLeagueId = kVirtualLeagueId;
constexpr const char kVirtualLeagueLongName[] = "VIRTUAL COMPETITION";
constexpr const char kVirtualLeagueShortName[] = "VIRTUAL COMP.";
constexpr CCompetitionTypeRecord kVirtualLeagueTypeRecord = {0xFFFF, 0xFFFF, 0xFFFF, 0, 1, 0};
constexpr const char kVirtualLeagueSectionTag[] = "SIMUMUNDILIGA";

struct CVirtualLeagueDay {
    uint8_t day, month;
    uint16_t year;
};
// Mondays up to the end of February, Tuesdays from March.
constexpr CVirtualLeagueDay kMatchdayDates[kVirtualLeagueDates] = {
    {30, 8, 1999},  {13, 9, 1999},  {20, 9, 1999},  {27, 9, 1999},  {4, 10, 1999},  {18, 10, 1999}, {25, 10, 1999},
    {1, 11, 1999},  {8, 11, 1999},  {15, 11, 1999}, {22, 11, 1999}, {29, 11, 1999}, {6, 12, 1999},  {13, 12, 1999},
    {20, 12, 1999}, {3, 1, 2000},   {10, 1, 2000},  {17, 1, 2000},  {24, 1, 2000},  {31, 1, 2000},  {7, 2, 2000},
    {14, 2, 2000},  {21, 2, 2000},  {28, 2, 2000},  {7, 3, 2000},   {14, 3, 2000},  {21, 3, 2000},  {4, 4, 2000},
    {11, 4, 2000},  {18, 4, 2000},  {25, 4, 2000},  {2, 5, 2000},   {9, 5, 2000},   {16, 5, 2000},  {23, 5, 2000},
    {30, 5, 2000},  {13, 6, 2000},  {20, 6, 2000}};

constexpr const char* kPositionTexts[] = {"POS 1",  "POS 2",  "POS 3",  "POS 4",  "POS 5",  "POS 6",  "POS 7",
                                          "POS 8",  "POS 9",  "POS 10", "POS 11", "POS 12", "POS 13", "POS 14",
                                          "POS 15", "POS 16", "POS 17", "POS 18", "POS 19", "POS 20"};

// Gate values for the first two thirds of the matchdays, the run-in and the last matchday.
constexpr int kGateEarly = 75;
constexpr int kGateRun = 85;
constexpr int kGateLast = 95;
constexpr uint32_t kLeagueMatchBits = 0x50;

// Levels whose board is pleased with any place of a table of twenty.
constexpr int kAnyPlaceLevels[] = {6, 9};
constexpr int kAnyPlaceUpTo = 20;
constexpr int kAnyPlaceBelow = 50;

constexpr uint8_t kCardsBeforeBan = 4;
constexpr uint8_t kBanMatches = 2;

const CLeagueStyle kVirtualStyle = {
    kVirtualLeagueSectionTag,
    6,
    nullptr,
    3,
    nullptr,
    "Graficos\\copas\\med\\virtual med.bmp",
    "Graficos\\copas\\mini\\virtual mini.bmp",
    "Graficos\\copas\\big\\virtual big.bmp",
    "Graficos\\copas\\calendario\\mini\\virtual calendario.bmp",
    "Graficos\\copas\\calendario\\big\\virtual calendario big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_virtual.bmp",
    "graficos\\ingles\\campeon\\competvirtual_ING_fon.jpg",
    nullptr, // no round unit of its own
    0,
    {},
};

} // namespace

CVirtualLeague::CVirtualLeague() : CRoundRobinLeague(kLeagueId, kVirtualStyle, "SIM_L") { SetDates(); }

CCompetition* CreateVirtualLeague() { return CheckAllocation(new (std::nothrow) CVirtualLeague()); }

// A single round is half of the full count: 38 matchdays for twenty teams become 19.
uint32_t CVirtualLeague::CountLeagueMatchdays(uint16_t n) const
{
    const uint32_t both = CountMatchdays(n);
    return singleRound ? both / 2 : both;
}

// A null list or fewer than two teams is refused before anything changes.
bool CVirtualLeague::SetTeams(uint16_t count, const uint16_t* ids, uint8_t single)
{
    if (!ids || count < 2)
        return false;
    // Set before the base call because CountLeagueMatchdays depends on it.
    singleRound = single ? 1 : 0;
    return CRoundRobinLeague::SetTeams(count, ids);
}

// Fills the table of matchday dates, then copies each date to all matches of its matchday. PlayDay
// relies on this when it takes a matchday's last record as the end of that day.
void CVirtualLeague::SetDates()
{
    for (int i = 0; i < kVirtualLeagueDates; ++i)
        m_dates[i] = SeasonDate(kMatchdayDates[i].day, kMatchdayDates[i].month, kMatchdayDates[i].year);
    // Stops at the shorter of the two lists, so a short league leaves dates unused and matchdays
    // past the table keep the date they have.
    for (size_t m = 0; m < dates.size() && m < size_t(kVirtualLeagueDates); ++m)
        for (CGameDate& d : dates[m])
            d = m_dates[m];
}

// Makes a fresh season: starting table, pairings and dates. It needs an even number of teams and a
// list of exactly that length, since the pairs are taken from neighbours.
bool CVirtualLeague::BuildFixtures()
{
    if (!teamsSet || teamCount % 2 != 0 || teams.count != teamCount)
        return false;
    // Before the first matchday the table simply follows the order of the team list.
    table.SetSize(teamCount);
    for (int i = 0; i < teamCount; ++i)
        table.items[i] = teams.items[i];
    // Matchday 0 pairs the list's neighbours, the first of each at home.
    std::vector<uint16_t> pairs(teams.items, teams.items + teamCount);
    // The generator gets a pointer to each matchday's own records and fills them in place, so the
    // matchdays must already have their size.
    std::vector<CMatchRecord*> days;
    for (std::vector<CMatchRecord>& day : matches)
        days.push_back(day.data());
    if (!GenerateRoundRobin(teamCount, pairs.data(), days.data(), nullptr, singleRound != 0))
        return false;
    SetDates();
    return true;
}

// Brings the league back from its swap file, or builds the fixtures when there was nothing to
// bring back.
bool CVirtualLeague::SwapIn()
{
    bool read = false;
    const bool ok = m_swap.SwapIn(
        [this, &read](bool free) {
            // The call to allocate the rounds is the sign that a stored state is being restored.
            read = true;
            return AllocateRounds(free);
        },
        [this](CMvReadBinaryFile* file) { return ReadSection(file); });
    if (!ok)
        return false;
    // Building after a restore would overwrite the pairings and results just read.
    return read || BuildFixtures();
}

// The mirror of SwapIn: the same section writer and round allocator serve as callbacks, so the
// swap file has the layout of the saved section.
bool CVirtualLeague::SwapOut()
{
    return m_swap.SwapOut([this](CMvWriteBinaryFile* file) { return WriteSection(file); },
                          [this](bool free) { return AllocateRounds(free); });
}

uint16_t CVirtualLeague::SetFileNumber(uint16_t number)
{
    CRoundRobinLeague::SetFileNumber(number);
    // The base learns the number too, but the answer comes from the swap file.
    return m_swap.SetNumber(number);
}

bool CVirtualLeague::ExchangeParticipants(uint32_t, bool, void**) { return false; }

// --- identity and queries -------------------------------------------------------

const CCompetitionTypeRecord* CVirtualLeague::GetTypeRecord() const { return &kVirtualLeagueTypeRecord; }
char* CVirtualLeague::GetName(char* buffer, uint32_t size) const { return CopyText(kVirtualLeagueLongName, buffer, size); }
const char* CVirtualLeague::GetNameText() const { return kVirtualLeagueLongName; }
char* CVirtualLeague::GetShortName(char* buffer, uint32_t size) const { return CopyText(kVirtualLeagueShortName, buffer, size); }
const char* CVirtualLeague::GetShortNameText() const { return kVirtualLeagueShortName; }

// Both limits are checked because the list may be shorter than the announced team count; 0 stands
// for no team.
uint16_t CVirtualLeague::GetTeam(uint32_t index) const
{
    return index < teamCount && index < uint32_t(teams.count) ? teams.items[index] : 0;
}

uint16_t CVirtualLeague::GetTeamPlayerOfMonth(uint16_t group, uint16_t team, int month, int year)
{
    // Names CCompetition outright, so a version in the round-robin class between them is passed
    // over. The other forwarding queries here do the same.
    return CCompetition::GetTeamPlayerOfMonth(group, team, month, year);
}

int CVirtualLeague::GetNonEuSigningLimit() const { return CCompetition::GetNonEuSigningLimit(); }
const char* CVirtualLeague::GetNonEuSigningMessage() const { return CCompetition::GetNonEuSigningMessage(); }
int CVirtualLeague::GetNonEuPlayingLimit() const { return CCompetition::GetNonEuPlayingLimit(); }
const char* CVirtualLeague::GetNonEuPlayingMessage() const { return CCompetition::GetNonEuPlayingMessage(); }
const char* CVirtualLeague::GetBandText(int) const { return nullptr; }
bool CVirtualLeague::IsForeignNationality(uint16_t) const { return false; }
bool CVirtualLeague::IsAfterEnd(const CGameDate* date) { return CCompetition::IsAfterEnd(date); }

// The matchdays past the table of dates have none: they are left out.
CGameDate CVirtualLeague::GetFirstDate()
{
    // Starts out invalid, so the first valid date is taken whatever it is. Without a valid date
    // the result stays invalid.
    CGameDate first;
    for (const std::vector<CGameDate>& day : dates)
        for (const CGameDate& d : day)
            if (d.IsValid() && (!first.IsValid() || d < first))
                first = d;
    return first;
}

CGameDate CVirtualLeague::GetLastDate()
{
    // The same scan as for the first date with the comparison turned round.
    CGameDate last;
    for (const std::vector<CGameDate>& day : dates)
        for (const CGameDate& d : day)
            if (d.IsValid() && (!last.IsValid() || last < d))
                last = d;
    return last;
}

const char* CVirtualLeague::GetStatusText(int status) const
{
    // Status counts from 0: 0 gives "POS 1" and 19 gives "POS 20". Anything outside the table
    // gives an empty text, not null.
    return status >= 0 && status < int(std::size(kPositionTexts)) ? kPositionTexts[status] : "";
}

int CVirtualLeague::RateResult(int homeLevel, int awayLevel, uint16_t team)
{
    return CurrentResultFormScore(homeLevel, awayLevel, team);
}

int CVirtualLeague::GetWeeklyRating(uint16_t team, int clubLevel)
{
    // Before the first match there is no position to judge, so the rating is 99.
    if (gCurrentDate < GetFirstDate())
        return 99;
    const int position = GetTeamPosition(team);
    // Levels 6 and 9 bypass the usual scale: place 20 still rates 99, place 21 rates 50.
    for (int level : kAnyPlaceLevels)
        if (clubLevel == level)
            return position <= kAnyPlaceUpTo ? 99 : kAnyPlaceBelow;
    return PositionFormScore(uint32_t(clubLevel), position);
}

uint16_t CVirtualLeague::GetMonthlyAwardTeam(uint16_t group, int month, int year)
{
    return CCompetition::GetMonthlyAwardTeam(group, month, year);
}

uint16_t CVirtualLeague::GetTeamPlayerOfSeason(uint16_t group, uint16_t team)
{
    return CCompetition::GetTeamPlayerOfSeason(group, team);
}

uint16_t CVirtualLeague::GetScorerAwardA(uint16_t group, const CGameDate* date)
{
    return CCompetition::GetScorerAwardA(group, date);
}

uint16_t CVirtualLeague::GetScorerAwardB(uint16_t group, const CGameDate* date)
{
    return CCompetition::GetScorerAwardB(group, date);
}

void CVirtualLeague::OnBooked(CPlayer* player) { RecordEuropeanBooking(*this, player); }
void CVirtualLeague::OnSentOffSecondBooking(CPlayer* player) { RecordEuropeanSecondBooking(*this, player); }
void CVirtualLeague::OnSentOffDirect(CPlayer* player) { RecordEuropeanSendingOff(*this, player); }

void CVirtualLeague::OnCardsAfterMatch(CPlayer* player, int bookings, int)
{
    // Uses the shared booking count with this league's own limit and ban length; the last argument
    // of the call is ignored.
    CountBookingsToBan(*this, player, bookings, kCardsBeforeBan, kBanMatches);
}

const char* CVirtualLeague::GetDrawBackgroundPath(uint32_t) const { return "Graficos\\comps\\sorteo\\copa_fa.jpg"; }

CCompetitionColours* CVirtualLeague::GetColours(CCompetitionColours* out) const
{
    return GetVirtualCompetitionColours(out);
}

// --- the day --------------------------------------------------------------------

bool CVirtualLeague::PlayDay(const CGameDate* date, bool prepareOnly)
{
    if (!date)
        return false;
    bool any = false;
    const int total = int(matchdayCount);
    for (int m = 0; m < int(matches.size()); ++m) {
        // This is -1 for a matchday without records, and the loop is then skipped.
        const int last = int(matches[size_t(m)].size()) - 1;
        for (int k = 0; k <= last; ++k) {
            CMatchRecord& record = matches[size_t(m)][size_t(k)];
            // A record already played is passed over, so running the same day again does not
            // repeat its result.
            if (!(dates[size_t(m)][size_t(k)] == *date) || record.played)
                continue;
            any = true;
            if (prepareOnly) {
                const int s = GetMatchdayOfDate(*date);
                // With 38 matchdays the first bound is 25: matchdays 0-24 use 75, 25-36 use 85,
                // and 37, the last, uses 95.
                const int gate = s < (2 * total) / 3 ? kGateEarly : (s < total - 1 ? kGateRun : kGateLast);
                record.ComputeGate(gate, -1, -1, -1);
                gMatchContext |= kLeagueMatchBits;
                // The preparing pass ends here for this record; the current teams, the counter and
                // the table belong to the playing pass.
                record.Play(true, true);
                continue;
            }
            // Set before the match is played, so they name the pair in progress while it runs.
            currentHome = record.homeTeam;
            currentAway = record.awayTeam;
            // Counts from 1, unlike m.
            matchdayCounter = m + 1;
            record.Play(true, false);
            // The table waits until the matchday's last record has been played, as earlier it
            // would miss results.
            if (k != last)
                continue;
            GetTeamsAtMatchday(&table, m);
            // The table has just been renewed for this matchday, so its first two places are
            // final. A table of fewer than two clubs names nobody.
            if (m == total - 1 && table.count >= 2) {
                champion = table.items[0];
                runnerUp = table.items[1];
                ShowCompetitionHome(kLeagueId, champion);
            }
        }
    }
    return any;
}

// --- state section "SIMUMUNDILIGA" and swap file --------------------------------------

bool CVirtualLeague::WriteSection(CMvWriteBinaryFile* file)
{
    // The order of the fields is shared with ReadSection, which works out the sizes it expects
    // from the round flag and the team count written first.
    CSectionWriter out(file, kVirtualLeagueSectionTag);
    out.U8(teamsSet ? 1 : 0);
    out.U8(singleRound ? 1 : 0);
    out.U16(teamCount);
    // Each list takes exactly teamCount ids, with 0 for what it lacks; the reader can then do
    // without a length for each.
    for (const CLista<uint16_t>* list : {&teams, &alphabetical, &keys, &reserved, &table})
        for (int i = 0; i < teamCount && out.Ok(); ++i)
            out.U16(i < list->count ? list->items[i] : 0);
    // Both could be worked out from the team count; they are stored so that the reader can compare
    // them.
    out.U16(uint16_t(matchdayCount));
    out.U16(uint16_t(perMatchday));
    for (const std::vector<CMatchRecord>& day : matches)
        for (const CMatchRecord& record : day)
            if (out.Ok())
                out.Nested(record.Write(*out.File()));
    // All dates follow all matches, in the same order of matchday and match.
    for (const std::vector<CGameDate>& day : dates)
        for (const CGameDate& d : day)
            out.Date(d);
    out.U16(champion);
    out.U16(runnerUp);
    return out.Finish();
}

// Reads into local lists, checks them against the shape that the team count demands, and only then
// hands them to the league.
bool CVirtualLeague::ReadSection(CMvReadBinaryFile* file)
{
    CSectionReader in(file, kVirtualLeagueSectionTag);
    uint8_t ready = 0, single = 0;
    uint16_t count = 0;
    in.U8(ready);
    in.U8(single);
    in.U16(count);
    // The sizes below depend on these fields, so a failed read must end here.
    if (!in.Ok())
        return in.Finish();
    // A stored value other than 1 means two rounds.
    const uint8_t singleFlag = single == 1 ? 1 : 0;
    const uint32_t wantDays = singleFlag ? CountMatchdays(count) / 2 : CountMatchdays(count);
    const uint32_t wantPer = CountMatchesPerMatchday(count);
    // Multiplied in 64 bits so that large counts cannot wrap. Twenty teams in two rounds give 38 x
    // 10 = 380 matches, and the check then asks for 20 x 10 + 4 = 204 bytes for lists and counts,
    // plus the records and dates.
    const uint64_t matchTotal = uint64_t(wantDays) * wantPer;
    // Five team lists, two counts and at least a bare record and a date per
    // match; a table counts its matches in 16 bits.
    if (count < 2 || matchTotal > 0xFFFF || !in.Fits(uint64_t(count) * 10 + 4 + matchTotal * (kMatchRecordFixedBytes + 4), 1)) {
        in.Fail();
        return in.Finish();
    }
    // Read aside, so that a refused section leaves the league as it was.
    std::vector<uint16_t> lists[5];
    for (std::vector<uint16_t>& list : lists) {
        list.resize(count);
        for (uint16_t& id : list)
            in.U16(id);
    }
    uint16_t storedDays = 0, storedPer = 0;
    in.U16(storedDays);
    in.U16(storedPer);
    // The stored shape must equal the expected one, as the records that follow have no counts of
    // their own.
    if (in.Ok() && (storedDays != wantDays || storedPer != wantPer))
        in.Fail();
    // Whole matchdays are handed over, never copied: a record's copy keeps
    // some of the target's own fields.
    std::vector<std::vector<CMatchRecord>> days(in.Ok() ? wantDays : 0);
    // Each matchday gets its full size before reading; after a failure the remaining records are
    // no longer read.
    for (std::vector<CMatchRecord>& day : days) {
        day.resize(wantPer);
        for (CMatchRecord& record : day)
            if (in.Ok())
                in.Nested(record.Read(*file));
    }
    // Takes its shape from the matches just read, so the two stay parallel.
    std::vector<std::vector<CGameDate>> dayDates(days.size(), std::vector<CGameDate>(wantPer));
    for (std::vector<CGameDate>& day : dayDates)
        for (CGameDate& d : day)
            in.Date(d);
    uint16_t winner = 0, second = 0;
    in.U16(winner);
    in.U16(second);
    // SetTeams comes after all reading, because it changes the league. It must also come before
    // the stored lists and matches are put in, which replace what it sets up.
    if (!in.Ok() || !SetTeams(count, lists[0].data(), singleFlag) || matchdayCount != wantDays ||
        perMatchday != wantPer) {
        in.Fail();
        return in.Finish();
    }
    // The same order as in WriteSection; another order would put the ids into the wrong lists.
    CLista<uint16_t>* const targets[5] = {&teams, &alphabetical, &keys, &reserved, &table};
    for (int l = 0; l < 5; ++l) {
        targets[l]->SetSize(count);
        for (int i = 0; i < count; ++i)
            targets[l]->items[i] = lists[l][size_t(i)];
    }
    // After the swap the locals hold the old matchdays and free them on return.
    matches.swap(days);
    dates.swap(dayDates);
    champion = winner;
    runnerUp = second;
    // Set after SetTeams, so that the stored flag has the last word.
    teamsSet = ready == 1 ? 1 : 0;
    return in.Finish();
}
