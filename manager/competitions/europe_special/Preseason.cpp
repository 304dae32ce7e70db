/*
 * Books and plays the friendlies of the human managers' clubs. The first preparing PlayDay call
 * runs Arrange, which asks the planner for one manager after another and stores the answers in
 * teams, matches and booked; later calls prepare or play whatever is booked on the given date. The
 * queries and statistics read those same arrays and answer empty while Arranged() is false. The
 * section code saves and restores the arrays whole, and the swap file uses it to move them out of
 * memory and back.
 */
#include "manager/competitions/europe_special/Preseason.h"

#include <cstring>
#include <new>

#include "manager/competitions/engine/CardRules.h"
#include "manager/competitions/engine/CareerScreens.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/SeasonDate.h"
#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/europe_special/EuropeanCupRules.h"
#include "manager/competitions/europe_special/SharedBodies.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/core/PxlException.h"

namespace {

constexpr uint32_t kPreseasonStaticId = kPreseasonId;
constexpr const char kName[] = "Preseason";
constexpr CCompetitionTypeRecord kPreseasonTypeRecord = {0xFFFF, 0xFFFF, 0xFFFF, 0, 0, 0};
constexpr const char kPreseasonSectionTag[] = "PRET";
constexpr const char kFriendly[] = "Friendly";
constexpr const char kPresentation[] = "Presentation";
// An index into kDates, not a day of the month.
constexpr int kPresentationDate = 4;

struct CFixedDay {
    int day, month, year;
};
// The position in this table is the date index d used all over the class. The days must stay in
// ascending order with the presentation last, because GetFirstDate answers entry 0 and GetLastDate
// the presentation's entry.
constexpr CFixedDay kDates[kPreseasonDates] = {
    {14, 7, 1999}, {19, 7, 1999}, {21, 7, 1999}, {26, 7, 1999}, {29, 7, 1999}};

constexpr int kFriendlyOccupancy = 75;
constexpr int kPresentationOccupancy = 90;
// Masks that PlayDay ORs into gMatchContext. Both contain 0x4000; they differ in 0x8000 against
// 0x10000.
constexpr uint32_t kContextFriendly = 0xC000;
constexpr uint32_t kContextPresentation = 0x14000;


constexpr uint32_t kColours[14] = {0xD4BF00, 0x000000, 0x874916, 0xFFFFFF, 0xD4BF00, 0x000000, 0xD47F00,
                                   0x66320C, 0xD49F00, 0x874916, 0xFFFFFF, 0xFFFFFF, 0xD47F00, 0x66320C};

// The planner keeps the taken dates as the dates' own four bytes.
uint32_t DateWord(const CGameDate& date)
{
    // The copy goes through memcpy because reading a CGameDate through a uint32_t pointer would
    // break the aliasing rules. Equal dates must have equal bytes for the words to be comparable.
    uint32_t word = 0;
    std::memcpy(&word, &date, sizeof word);
    return word;
}


uint16_t OpponentIn(const CMatchRecord& record, uint16_t club)
{
    // For a record of 12 against 40, club 12 gives 40 and club 40 gives 12. A club on neither side
    // gets the home team, so callers pass one that plays in the record.
    return record.homeTeam == club ? record.awayTeam : record.homeTeam;
}

} // namespace

CPreseason::CPreseason() : CCompetition(kPreseasonStaticId) { Reset(0); }

CPreseason::~CPreseason() { ResetMatches(true); }

CCompetition* CreatePreseason() { return CheckAllocation(new (std::nothrow) CPreseason()); }

bool CPreseason::Reset(uint16_t number)
{
    // The number is held here and in m_swap, and both must change together, as in SetFileNumber.
    fileNumber = number;
    m_swap.SetNumber(number);
    // Zero is what makes the next preparing PlayDay arrange the friendlies again.
    teamCount = 0;
    SetDates();
    return ResetMatches(true);
}

void CPreseason::SetDates()
{
    for (int d = 0; d < kPreseasonDates; ++d)
        dates[d] = SeasonDate(kDates[d].day, kDates[d].month, kDates[d].year);
}

// Keeps the three arrays in step: either all are empty, or teams has teamCount entries and the
// other two have five for each club. Two managers give 2 clubs, 10 records and 10 flags. teamCount
// itself is not changed, so the caller sets it first.
bool CPreseason::ResetMatches(bool freeOnly)
{
    teams.clear();
    matches.clear();
    booked.clear();
    if (freeOnly)
        return true;
    if (teamCount <= 0)
        return false;
    try {
        teams.assign(size_t(teamCount), 0);
        // The vector was cleared above, so resize makes every record new and nothing of an earlier
        // booking remains.
        matches.resize(size_t(teamCount) * kPreseasonDates);
        booked.assign(size_t(teamCount) * kPreseasonDates, 0);
    } catch (const std::bad_alloc&) {
        // An allocation may fail after an earlier one succeeded. Emptying all three keeps
        // Arranged() from being true over arrays of unequal size.
        teams.clear();
        matches.clear();
        booked.clear();
        ThrowOutOfMemory();
    }
    return true;
}

CMatchRecord* CPreseason::Match(int club, int date)
{
    // A null answer covers a bad index as well as friendlies not arranged, so only callers that
    // have checked both may dereference the result directly.
    if (club < 0 || club >= teamCount || date < 0 || date >= kPreseasonDates || !Arranged())
        return nullptr;
    // Five records per club in a row: club 2 on date 3 is entry 2 * 5 + 3 = 13.
    return &matches[size_t(club) * kPreseasonDates + size_t(date)];
}

bool CPreseason::IsBooked(int club, int date) const
{
    if (club < 0 || club >= teamCount || date < 0 || date >= kPreseasonDates || !Arranged())
        return false;
    return booked[size_t(club) * kPreseasonDates + size_t(date)] != 0;
}

int CPreseason::DateIndex(const CGameDate& date) const
{
    for (int d = 0; d < kPreseasonDates; ++d)
        if (dates[d] == date)
            return d;
    return -1;
}

bool CPreseason::ExchangeParticipants(uint32_t, bool create, void** token)
{
    // The lambda captures nothing and gets the object back through self. It leaves the state of a
    // new season, with no clubs and empty arrays.
    const auto release = [](void* self) {
        auto* preseason = static_cast<CPreseason*>(self);
        preseason->teamCount = 0;
        preseason->ResetMatches(true);
    };
    return ExchangeEmptyToken(create, token, release, this);
}

uint16_t CPreseason::SetFileNumber(uint16_t number)
{
    const uint16_t old = fileNumber;
    fileNumber = number;
    m_swap.SetNumber(number);
    return old;
}

// --- identity and queries -------------------------------------------------------

const CCompetitionTypeRecord* CPreseason::GetTypeRecord() const { return &kPreseasonTypeRecord; }
char* CPreseason::GetName(char* buffer, uint32_t size) const { return CopyText(kName, buffer, size); }
const char* CPreseason::GetNameText() const { return kName; }
char* CPreseason::GetShortName(char* buffer, uint32_t size) const { return CopyText(kName, buffer, size); }
const char* CPreseason::GetShortNameText() const { return kName; }

char* CPreseason::GetGroupName(uint16_t group, char* buffer, uint32_t size) const
{
    return group == 0 ? GetName(buffer, size) : nullptr;
}

char* CPreseason::GetRoundName(uint16_t group, const CGameDate* date, char* buffer, uint32_t size) const
{
    if (!Arranged() || group != 0 || !date)
        return nullptr;
    const int d = DateIndex(*date);
    if (d < 0)
        return nullptr;
    // Date indexes 0 to 3 are named as friendlies and index 4 as the presentation.
    return CopyText(d == kPresentationDate ? kPresentation : kFriendly, buffer, size);
}

// Searches the clubs in manager order and answers the first booked record with the team on either
// side. On false, out and roundName are left untouched. The pointer handed out points into matches
// and is lost when that array is cleared or replaced.
bool CPreseason::FindTeamMatch(CMatchRecord** out, const CGameDate* date, uint16_t team, char* roundName,
                               uint32_t size)
{
    if (!Arranged() || !date || !IsMatchDate(*date))
        return false;
    const int d = DateIndex(*date);
    for (int t = 0; t < teamCount; ++t) {
        CMatchRecord* record = Match(t, d);
        if (!IsBooked(t, d) || (record->homeTeam != team && record->awayTeam != team))
            continue;
        GetRoundName(0, date, roundName, size);
        if (out)
            *out = record;
        return true;
    }
    return false;
}

bool CPreseason::PlaysOnDate(const CGameDate* date, uint16_t team)
{
    // The null buffer with size 0 travels through GetRoundName into CopyText, which has to accept
    // that pair.
    return FindTeamMatch(nullptr, date, team, nullptr, 0);
}

// Counts entries of the list GetTeam walks, not different clubs: each manager's club plus one
// opponent for every booking. Two managers with three bookings and one booking give 2 + 4 = 6. A
// club met twice counts twice.
int CPreseason::GetTeamCount() const
{
    if (!Arranged())
        return 0;
    int count = teamCount;
    for (uint8_t flag : booked)
        count += flag != 0;
    return count;
}

// Numbers each manager's club first, then its opponents in date order, then the next manager's
// club. If the first manager has booked dates 0 and 2, index 0 is that club, 1 and 2 are the two
// opponents, and 3 is the second manager's club. Past the end the answer is 0.
uint16_t CPreseason::GetTeam(uint32_t index) const
{
    if (!Arranged())
        return 0;
    uint32_t at = 0;
    for (int t = 0; t < teamCount; ++t) {
        if (at++ == index)
            return teams[size_t(t)];
        // Dates without a booking use up no index, which keeps this numbering equal to the count
        // in GetTeamCount.
        for (int d = 0; d < kPreseasonDates; ++d) {
            if (!IsBooked(t, d))
                continue;
            if (at++ == index)
                return OpponentIn(matches[size_t(t) * kPreseasonDates + size_t(d)], teams[size_t(t)]);
        }
    }
    return 0;
}

bool CPreseason::TakesPart(uint16_t team) const
{
    const int count = GetTeamCount();
    // Every GetTeam call walks from the start again, which is affordable only because the list is
    // at most six entries per manager.
    for (int i = 0; i < count; ++i)
        if (GetTeam(uint32_t(i)) == team)
            return true;
    return false;
}

int CPreseason::GetGroupCount() const { return 1; }
int CPreseason::GetGroupTeamCount(uint16_t group) const { return GetOneGroupTeamCount(*this, group); }
uint16_t CPreseason::GetGroupTeam(uint16_t group, uint32_t index) const { return GetOneGroupTeam(*this, group, index); }
bool CPreseason::IsTeamInGroup(uint16_t group, uint16_t team) const { return IsTeamInOneGroup(*this, group, team); }
bool CPreseason::IsMatchDate(CGameDate date) const { return DateIndex(date) >= 0; }
int CPreseason::GetRoundDateCount() const { return kPreseasonDates; }
CGameDate* CPreseason::GetRoundDate(int index) { return index >= 0 && index < kPreseasonDates ? &dates[index] : nullptr; }
const char* CPreseason::GetBandText(int) const { return nullptr; }
bool CPreseason::IsForeignNationality(uint16_t) const { return false; }
uint16_t CPreseason::GetChampion() { return 0; }
uint16_t CPreseason::GetRunnerUp() { return 0; }
CGameDate CPreseason::GetFirstDate() { return dates[0]; }
CGameDate CPreseason::GetLastDate() { return dates[kPresentationDate]; }
int CPreseason::GetTeamStatus(uint16_t) { return 0; }
const char* CPreseason::GetStatusText(int) const { return "N.A."; }
int CPreseason::GetParameterA() const { return 6; }
int CPreseason::GetParameterB() const { return 0; }

// Adds up what count answers for each booked and played record of the team, handing it the goals
// from the team's own side. For an away team in a 1-3 match it is called with (3, 1), so GetWon
// adds 1, GetGoalsFor 3 and GetGoalsAgainst 1.
template <typename Count> int CPreseason::CountPlayed(uint16_t team, Count count)
{
    if (!Arranged() || !TakesPart(team))
        return 0;
    int total = 0;
    for (size_t i = 0; i < matches.size(); ++i) {
        const CMatchRecord& r = matches[i];
        // matches and booked share their index, so flag i belongs to record i.
        if (booked[i] && r.played && (r.homeTeam == team || r.awayTeam == team)) {
            const bool home = r.homeTeam == team;
            total += count(home ? r.homeGoals : r.awayGoals, home ? r.awayGoals : r.homeGoals);
        }
    }
    return total;
}

int CPreseason::GetPlayed(uint16_t team) { return CountPlayed(team, [](int, int) { return 1; }); }
int CPreseason::GetWon(uint16_t team) { return CountPlayed(team, [](int own, int other) { return int(own > other); }); }
int CPreseason::GetDrawn(uint16_t team) { return CountPlayed(team, [](int own, int other) { return int(own == other); }); }
int CPreseason::GetLost(uint16_t team) { return CountPlayed(team, [](int own, int other) { return int(own < other); }); }
int CPreseason::GetGoalsFor(uint16_t team) { return CountPlayed(team, [](int own, int) { return own; }); }
int CPreseason::GetGoalsAgainst(uint16_t team) { return CountPlayed(team, [](int, int other) { return other; }); }

void CPreseason::OnBooked(CPlayer* player) { RecordEuropeanBooking(*this, player); }

void CPreseason::OnSentOffSecondBooking(CPlayer* player)
{
    if (player)
        player->SetCompetitionStatus(kStatusSecondBooking, 1, *this);
}

void CPreseason::OnSentOffDirect(CPlayer* player)
{
    if (player)
        player->SetCompetitionStatus(kStatusDismissed, 1, *this);
}

void CPreseason::OnCardsAfterMatch(CPlayer*, int, int) {}

const char* CPreseason::GetCalendarPicturePath(uint32_t) const
{
    return "Graficos\\copas\\calendario\\mini\\pretemporada calendario.bmp";
}

CCompetitionColours* CPreseason::GetColours(CCompetitionColours* out) const
{
    // Copies 14 words of four bytes, 56 in all, so out->rgb must have room for them.
    std::memcpy(out->rgb, kColours, sizeof(kColours));
    return out;
}

// --- the day -------------------------------------------------------------------

void CPreseason::Arrange()
{
    // Set before ResetMatches, which sizes the arrays from it. With no human managers it stays 0,
    // nothing is booked, and the next preparing day tries again.
    teamCount = int32_t(gHumanManagers.Count());
    if (!ResetMatches(false))
        return;
    for (int i = 0; i < teamCount; ++i) {
        const CHumanManager* manager = gHumanManagers.Get(uint32_t(i));
        const uint16_t club = uint16_t(manager->teamId);
        teams[size_t(i)] = club;
        // What the earlier managers have booked, one opponent and one date for each friendly, is
        // given to this manager's planner. The first manager gets empty lists. The plan holds only
        // pointers to them, so they must live until the planner returns.
        CLista<uint16_t> takenOpponents;
        CLista<uint32_t> takenDates;
        for (int j = 0; j < i; ++j)
            for (int d = 0; d < kPreseasonDates; ++d) {
                if (!IsBooked(j, d))
                    continue;
                takenOpponents.Add(OpponentIn(*Match(j, d), teams[size_t(j)]));
                takenDates.Add(DateWord(dates[d]));
            }
        CPreseasonPlan plan;
        plan.club = club;
        plan.dates = dates;
        plan.takenOpponents = &takenOpponents;
        plan.takenDates = &takenDates;
        // Without screens the planner is not run, and the loop below reads the plan with the
        // values it was made with.
        const uint32_t code = gScreenInformation ? RunPreseasonPlanner(plan) : kFlowContinue;
        for (int d = 0; d < kPreseasonDates; ++d) {
            // Dates before plan.firstDate count as unbooked whatever the plan holds for them: with
            // firstDate 2, dates 0 and 1 get opponent 0.
            const bool offered = d >= plan.firstDate;
            const uint16_t opponent = offered ? plan.opponents[d] : 0;
            const uint16_t venue = offered ? plan.venues[d] : 0;
            // Opponent 0 means no friendly, and the flag is written in both cases. The record of
            // an unbooked date stays as ResetMatches made it.
            booked[size_t(i) * kPreseasonDates + size_t(d)] = opponent != 0;
            if (opponent == 0)
                continue;
            CMatchRecord& record = *Match(i, d);
            // Only a venue equal to the opponent makes it an away match. For club 12 against 40,
            // venue 40 gives 40 at home to 12; venue 12 or 0 gives 12 at home to 40.
            const bool away = opponent == venue;
            record.homeTeam = away ? opponent : club;
            record.awayTeam = away ? club : opponent;
            record.played = false;
            // A friendly booked without HOME or AWAY is played at the manager's
            // ground: no venue would leave it at an unknown stadium.
            record.venue = away ? opponent : club;
        }
        // Tested after the storing loop, so this manager's bookings stand when the exception
        // leaves. The managers after this one are then not asked.
        if (IsFlowOut(code))
            throw CPxlException("", int32_t(code));
    }
}

// Handles one date in two modes: the preparing call works out gates and context, the other sets
// the current match, and both end in the record's Play. Answers whether a booked, unplayed
// friendly was found on that date.
bool CPreseason::PlayDay(const CGameDate* date, bool prepareOnly)
{
    // This comes before the date is tested, so the first preparing call arranges the friendlies
    // whatever its date. teamCount is tested rather than Arranged() because it stays set while the
    // arrays are swapped out, when a new arrangement would replace the saved one.
    if (prepareOnly && teamCount == 0)
        Arrange();
    if (!date || !Arranged())
        return false;
    const int d = DateIndex(*date);
    if (d < 0)
        return false;
    bool any = false;
    for (int t = 0; t < teamCount; ++t) {
        CMatchRecord& record = *Match(t, d);
        if (!IsBooked(t, d) || record.played)
            continue;
        any = true;
        const bool presentation = d == kPresentationDate;
        if (prepareOnly) {
            record.ComputeGate(presentation ? kPresentationOccupancy : kFriendlyOccupancy, -1, -1, -1);
            gMatchContext |= presentation ? kContextPresentation : kContextFriendly;
        } else {
            // Set before Play so that they describe the match while it runs. They keep the last
            // match's values after the loop.
            currentHome = record.homeTeam;
            currentAway = record.awayTeam;
            currentIsPresentation = presentation ? 1 : 0;
        }
        record.Play(false, prepareOnly);
    }
    return any;
}

// --- state section "PRET" and swap file ---------------------------------------------

bool CPreseason::HasSavedState() const { return Arranged(); }

bool CPreseason::WriteSection(CMvWriteBinaryFile* file)
{
    // With nothing arranged no section is written at all, since the reader refuses a count of 0.
    if (!HasSavedState() || !file || !file->FicheroAbierto())
        return false;
    CSectionWriter out(file, kPreseasonSectionTag);
    // The order is count, clubs, dates, records, flags, and ReadSection must follow it exactly.
    // Unbooked records are written too, so the count alone fixes how many entries follow.
    out.U32(uint32_t(teamCount));
    for (uint16_t team : teams)
        out.U16(team);
    for (const CGameDate& d : dates)
        out.Date(d);
    for (const CMatchRecord& record : matches)
        if (out.Ok())
            out.Nested(record.Write(*file));
    for (uint8_t flag : booked)
        out.U8(flag ? 1 : 0);
    return out.Finish();
}

bool CPreseason::ReadSection(CMvReadBinaryFile* file)
{
    CSectionReader in(file, kPreseasonSectionTag);
    uint32_t count = 0;
    in.U32(count);
    // Each club holds at least its id, five bare records and five flags.
    constexpr uint32_t kLeastPerClub = 2 + kPreseasonDates * (kMatchRecordFixedBytes + 1);
    // The count is checked against the space in the section before it sizes any vector, so a
    // damaged count cannot ask for a huge allocation.
    if (in.Ok() && (count == 0 || !in.Fits(count, kLeastPerClub)))
        in.Fail();
    if (!in.Ok())
        return in.Finish();
    // Read aside: a section that turns out short leaves the friendlies as they were.
    std::vector<uint16_t> readTeams(count);
    CGameDate readDates[kPreseasonDates];
    std::vector<CMatchRecord> readMatches(size_t(count) * kPreseasonDates);
    std::vector<uint8_t> readFlags(size_t(count) * kPreseasonDates);
    for (uint16_t& team : readTeams)
        in.U16(team);
    for (CGameDate& d : readDates)
        in.Date(d);
    for (CMatchRecord& record : readMatches)
        if (in.Ok())
            in.Nested(record.Read(*file));
    for (uint8_t& flag : readFlags) {
        in.U8(flag);
        // Brings any non-zero byte to 1, the value Arrange stores.
        flag = flag != 0;
    }
    if (!in.Ok())
        return in.Finish();
    // From here on nothing is read, so the members change together. The swaps allocate nothing,
    // and the old arrays go away with the locals.
    teamCount = int32_t(count);
    teams.swap(readTeams);
    matches.swap(readMatches);
    booked.swap(readFlags);
    for (int d = 0; d < kPreseasonDates; ++d)
        dates[d] = readDates[d];
    return in.Finish();
}

// The second callback empties the arrays but leaves teamCount as it is, which PlayDay relies on.
bool CPreseason::SwapOut()
{
    return m_swap.SwapOut([this](CMvWriteBinaryFile* file) { return WriteSection(file); },
                          [this](bool freeOnly) { return ResetMatches(freeOnly); });
}

bool CPreseason::SwapIn()
{
    // The arrays are made by the reader, from the section's own count.
    return m_swap.SwapIn([](bool) { return true; },
                         [this](CMvReadBinaryFile* file) { return ReadSection(file); });
}
