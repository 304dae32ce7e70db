/*
 * Runs a one-match competition around a single owned match record, which may be absent while the
 * competition is swapped out. Queries about clubs and results go through that record and answer
 * with zero, false or null without it, while the date, champion and runner-up stay in plain
 * members. Sections are read into temporaries and taken over in one step, so a failed read leaves
 * the current final as it was. A derived class supplies the two clubs and fills a fresh record
 * with them.
 */
#include "manager/competitions/europe_special/SingleFinal.h"

#include <cstring>
#include <new>

#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/europe_special/EuropeanCupRules.h"
#include "pxlkit/core/BinaryFile.h"

namespace {

constexpr const char* kSingleFinalStatusTexts[] = {"Champion", "Runner-up"};

} // namespace

// The names and pictures structures are copied, but they hold bare pointers, so the texts behind
// them must outlive the competition. No match record is made here: match stays null until
// ResetMatch(false) or a read supplies one.
CSingleFinal::CSingleFinal(const uint32_t& staticId, const CSingleFinalNames& names, const CCupPictures& pictures)
    : CCompetition(staticId), m_names(names), m_pictures(pictures), m_swap(names.swapPrefix)
{
}

CSingleFinal::~CSingleFinal() { ResetMatch(true); }

// Any pointer got earlier from Match or FindTeamMatch is dead after this call. Clearing match
// straight after the delete keeps a second call, such as the one in the destructor, from freeing
// the record twice.
bool CSingleFinal::ResetMatch(bool freeOnly)
{
    delete match;
    match = nullptr;
    if (!freeOnly)
        match = CheckAllocation(new (std::nothrow) CMatchRecord());
    return true;
}

uint16_t CSingleFinal::SetFileNumber(uint16_t number)
{
    const uint16_t old = fileNumber;
    fileNumber = number;
    // The swap file has its own copy of the number, so both must change together or the
    // competition would look for its data under the old one.
    m_swap.SetNumber(number);
    return old;
}

const CCompetitionTypeRecord* CSingleFinal::GetTypeRecord() const { return m_names.typeRecord; }
char* CSingleFinal::GetName(char* buffer, uint32_t size) const { return CopyText(m_names.longName, buffer, size); }
const char* CSingleFinal::GetNameText() const { return m_names.longName; }
char* CSingleFinal::GetShortName(char* buffer, uint32_t size) const
{
    return CopyText(m_names.shortName, buffer, size);
}
const char* CSingleFinal::GetShortNameText() const { return m_names.shortName; }

char* CSingleFinal::GetGroupName(uint16_t group, char* buffer, uint32_t size) const
{
    // The only group bears the competition's own long name; other groups, or a buffer of size
    // zero, give null.
    return group == 0 && size > 0 ? GetName(buffer, size) : nullptr;
}

char* CSingleFinal::GetRoundName(uint16_t group, const CGameDate* date, char* buffer, uint32_t size) const
{
    return GetFinalRoundName(match, matchDate, group, date, buffer, size);
}

// Without its record (swapped out) the final has no clubs.
bool CSingleFinal::IsFinalist(uint16_t team) const
{
    return match && team != 0 && (team == Finalist(0) || team == Finalist(1));
}

bool CSingleFinal::FindTeamMatch(CMatchRecord** found, const CGameDate* date, uint16_t team, char* roundName,
                                 uint32_t size)
{
    if (!date || !IsFinalist(team) || !(*date == matchDate))
        return false;
    // The result is ignored, so a buffer too small for the round name does not stop the match from
    // being found. The record handed out still belongs to this class.
    GetRoundName(0, date, roundName, size);
    if (found)
        *found = match;
    return true;
}

bool CSingleFinal::PlaysOnDate(const CGameDate* date, uint16_t team)
{
    return date && IsFinalist(team) && *date == matchDate;
}

int CSingleFinal::GetTeamCount() const { return 2; }

// The index is checked before the cast, so Finalist sees only 0 or 1. A swapped-out final reports
// club 0 for both, although GetTeamCount still says 2.
uint16_t CSingleFinal::GetTeam(uint32_t index) const { return match && index < 2 ? Finalist(int(index)) : 0; }

bool CSingleFinal::TakesPart(uint16_t team) const { return IsFinalist(team); }
int CSingleFinal::GetGroupCount() const { return 1; }
int CSingleFinal::GetGroupTeamCount(uint16_t group) const { return GetOneGroupTeamCount(*this, group); }
uint16_t CSingleFinal::GetGroupTeam(uint16_t group, uint32_t index) const
{
    return GetOneGroupTeam(*this, group, index);
}
bool CSingleFinal::IsTeamInGroup(uint16_t group, uint16_t team) const { return IsTeamInOneGroup(*this, group, team); }
bool CSingleFinal::IsMatchDate(CGameDate date) const { return date == matchDate; }
int CSingleFinal::GetRoundDateCount() const { return 1; }
// Hands out the address of the member itself, so a caller that writes through it moves the final.
CGameDate* CSingleFinal::GetRoundDate(int index) { return index == 0 ? &matchDate : nullptr; }
const char* CSingleFinal::GetBandText(int) const { return nullptr; }
uint16_t CSingleFinal::GetChampion() { return champion; }
uint16_t CSingleFinal::GetRunnerUp() { return runnerUp; }
CGameDate CSingleFinal::GetFirstDate() { return matchDate; }
CGameDate CSingleFinal::GetLastDate() { return matchDate; }

// The result is an index into the status texts. Until the final has been played even the stored
// champion gets 1, so a champion left from an earlier final is not shown as the winner.
int CSingleFinal::GetTeamStatus(uint16_t team) { return match && match->played && team == champion ? 0 : 1; }

const char* CSingleFinal::GetStatusText(int status) const
{
    return status == 0 || status == 1 ? kSingleFinalStatusTexts[status] : nullptr;
}

CCompetitionColours* CSingleFinal::GetColours(CCompetitionColours* out) const { return GetSingleFinalColours(out); }

bool CSingleFinal::SwapOut()
{
    return m_swap.SwapOut([this](CMvWriteBinaryFile* file) { return WriteSection(file); },
                          [this](bool freeOnly) { return ResetMatch(freeOnly); });
}

bool CSingleFinal::SwapIn()
{
    if (!m_swap.SwapIn([this](bool freeOnly) { return ResetMatch(freeOnly); },
                       [this](CMvReadBinaryFile* file) { return ReadSection(file); }))
        return false;
    // A swap file that went missing leaves the fixture as its members tell it,
    // unplayed.
    if (!match) {
        // The record has to exist before SetFixture, which fills the clubs into it. The date,
        // champion and runner-up are left as they are.
        ResetMatch(false);
        SetFixture();
    }
    return true;
}

// ReadFinal takes the same four values in the same order, so a change here needs the matching
// change there. The match is written only while the writer is still in order and a record exists;
// otherwise false goes to Nested.
void CSingleFinal::WriteFinal(CSectionWriter& out) const
{
    out.Nested(out.Ok() && match && match->Write(*out.File()));
    out.Date(matchDate);
    out.U16(champion);
    out.U16(runnerUp);
}

void CSingleFinal::ReadFinal(CSectionReader& in, CFinalRead& read) const
{
    // A record read whole replaces the final; assignment would keep some of
    // the old record's own fields.
    read.record.reset(CheckAllocation(new (std::nothrow) CMatchRecord()));
    in.Nested(in.Ok() && read.record->Read(*in.Reader()));
    in.Date(read.date);
    in.U16(read.champion);
    in.U16(read.runnerUp);
}

// Ownership of the new record passes from the temporary to match, and read.record is empty
// afterwards. Call it only once the reader has reported success, because the old final is deleted
// first.
void CSingleFinal::TakeFinal(CFinalRead& read)
{
    delete match;
    match = read.record.release();
    matchDate = read.date;
    champion = read.champion;
    runnerUp = read.runnerUp;
}

bool CSingleFinal::WriteClubsAndFinal(CMvWriteBinaryFile* file, const char* tag, uint16_t first,
                                      uint16_t second) const
{
    // A swapped-out final is refused before the section is begun, so nothing is written without a
    // record.
    if (!match || !file || !file->FicheroAbierto())
        return false;
    CSectionWriter out(file, tag);
    out.U16(first);
    out.U16(second);
    WriteFinal(out);
    return out.Finish();
}

bool CSingleFinal::ReadClubsAndFinal(CMvReadBinaryFile* file, const char* tag, uint16_t& first, uint16_t& second)
{
    if (!match)
        return false;
    CSectionReader in(file, tag);
    // The clubs land in locals first, so first and second keep their old values when a later part
    // of the section fails.
    uint16_t a = 0, b = 0;
    in.U16(a);
    in.U16(b);
    CFinalRead read;
    ReadFinal(in, read);
    // Finish is called on the failure path as well, and its result is what the caller gets.
    if (!in.Ok())
        return in.Finish();
    first = a;
    second = b;
    TakeFinal(read);
    return in.Finish();
}

namespace {
struct CChampionCupToken {
    uint16_t leagueChampion;
    uint16_t cupChampion;
    uint16_t cupRunnerUp;
};
} // namespace

// Both phases must run in order with the same token pointer. The clubs are noted in the first
// phase, so the second no longer needs either competition.
bool CSingleFinal::ExchangeChampionAndCupWinner(bool collect, void** token, CCompetition* league, CCompetition* cup,
                                                uint16_t& leagueSide, uint16_t& cupSide)
{
    if (!token)
        return false;
    if (collect) {
        *token = nullptr;
        // The token was cleared just above, so a caller that goes on to the second phase after
        // this failure gets false there and its sides stay unchanged.
        if (!league || !cup)
            return false;
        *token = CheckAllocation(
            new (std::nothrow) CChampionCupToken{league->GetChampion(), cup->GetChampion(), cup->GetRunnerUp()});
        return true;
    }
    auto* carried = static_cast<CChampionCupToken*>(*token);
    if (!carried)
        return false;
    leagueSide = carried->leagueChampion;
    // With league champion 10 and cup champion 31 the cup side is 31. If club 10 won both, the cup
    // runner-up takes the place, so a club is not paired with itself.
    cupSide = carried->leagueChampion == carried->cupChampion ? carried->cupRunnerUp : carried->cupChampion;
    delete carried;
    *token = nullptr;
    return true;
}

// --- a club's record and cards -------------------------------------------------

int CSingleFinal::GetPlayed(uint16_t team) { return TallyFinalScore(match, team).played; }
// The record is counted afresh from the match on each query, so there is no stored total to keep
// in step; an unplayed or absent final gives zeros.
int CSingleFinal::GetWon(uint16_t team) { return TallyFinalScore(match, team).won; }
int CSingleFinal::GetDrawn(uint16_t team) { return TallyFinalScore(match, team).drawn; }
int CSingleFinal::GetLost(uint16_t team) { return TallyFinalScore(match, team).lost; }
int CSingleFinal::GetGoalsFor(uint16_t team) { return TallyFinalScore(match, team).goalsFor; }
int CSingleFinal::GetGoalsAgainst(uint16_t team) { return TallyFinalScore(match, team).goalsAgainst; }

void CSingleFinal::OnBooked(CPlayer* player) { RecordEuropeanBooking(*this, player); }
void CSingleFinal::OnSentOffSecondBooking(CPlayer* player) { RecordEuropeanSecondBooking(*this, player); }
void CSingleFinal::OnSentOffDirect(CPlayer* player) { RecordEuropeanSendingOff(*this, player); }
// Bookings lead to no ban.
void CSingleFinal::OnCardsAfterMatch(CPlayer*, int, int) {}

// --- pictures ------------------------------------------------------------------

const char* CSingleFinal::GetBadgeMediumPath(uint32_t) const { return m_pictures.badgeMedium; }
// The argument is ignored in these picture queries, as one fixed path serves for each kind of
// picture.
const char* CSingleFinal::GetBadgeMiniPath(uint32_t) const { return m_pictures.badgeMini; }
const char* CSingleFinal::GetBadgeBigPath(uint32_t) const { return m_pictures.badgeBig; }
const char* CSingleFinal::GetDrawBackgroundPath(uint32_t) const { return m_pictures.draw; }
const char* CSingleFinal::GetCalendarMiniPath(uint32_t) const { return m_pictures.calendarMini; }
const char* CSingleFinal::GetCalendarBigPath(uint32_t) const { return m_pictures.calendarBig; }
const char* CSingleFinal::GetResultsPicturePath(uint32_t) const { return m_pictures.results; }
const char* CSingleFinal::GetChampionBackgroundPath(uint32_t) const { return m_pictures.championBackground; }
