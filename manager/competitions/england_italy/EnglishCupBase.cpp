/*
 * Answers the questions common to the English knockout cups from data that the derived cup owns.
 * The derived class hands out its round lists, matches, dates and last drawn round through virtual
 * methods, and the tallies, standings and rounds reached are worked out from them at each request.
 * AdvanceWinner carries a decided tie forward by writing the winner into the next round's list, or
 * into champion and runnerUp after the final. Throughout, a 0 in a round list is a place not yet
 * taken. The free functions at the end handle such lists and supply the league tables and the
 * token for the season change.
 */
#include "manager/competitions/england_italy/EnglishCupBase.h"

#include <new>
#include <span>

#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/CupDraw.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/SeasonDate.h"
#include "manager/competitions/england_italy/EnglishLeagueBase.h"
#include "manager/competitions/europe_special/EuropeanCupRules.h"
#include "manager/database/Country.h"
#include "manager/database/Player.h"

// CSwapFile keeps the prefix pointer and not a copy of the text, so the prefix must outlive the
// cup, as a string literal does.
CEnglishCupBase::CEnglishCupBase(const uint32_t& staticId, const CEnglishCupNames& names,
                                 const CCupPictures& pictures)
    : CCompetition(staticId), swap(names.swapPrefix), m_names(names), m_pictures(pictures)
{
}

char* CEnglishCupBase::GetName(char* buffer, uint32_t size) const { return CopyText(m_names.longName, buffer, size); }
const char* CEnglishCupBase::GetNameText() const { return m_names.longName; }
char* CEnglishCupBase::GetShortName(char* buffer, uint32_t size) const
{
    return CopyText(m_names.shortName, buffer, size);
}
const char* CEnglishCupBase::GetShortNameText() const { return m_names.shortName; }

char* CEnglishCupBase::GetGroupName(uint16_t group, char* buffer, uint32_t size) const
{
    return group == 0 && size > 0 ? GetName(buffer, size) : nullptr;
}

// The number is held both here and in the swap file, so it should be changed only through this
// method, which keeps the two equal and answers the old one.
uint16_t CEnglishCupBase::SetFileNumber(uint16_t number)
{
    const uint16_t old = fileNumber;
    fileNumber = number;
    swap.SetNumber(number);
    return old;
}

int CEnglishCupBase::GetGroupCount() const { return 1; }
int CEnglishCupBase::GetGroupTeamCount(uint16_t group) const { return GetOneGroupTeamCount(*this, group); }
uint16_t CEnglishCupBase::GetGroupTeam(uint16_t group, uint32_t index) const
{
    return GetOneGroupTeam(*this, group, index);
}
bool CEnglishCupBase::IsTeamInGroup(uint16_t group, uint16_t team) const
{
    return IsTeamInOneGroup(*this, group, team);
}
int CEnglishCupBase::GetNonEuSigningLimit() const { return 3; }
int CEnglishCupBase::GetNonEuPlayingLimit() const { return 3; }
const char* CEnglishCupBase::GetBandText(int) const { return nullptr; }
bool CEnglishCupBase::IsForeignNationality(uint16_t country) const { return !IsCountryInGroupA(country); }

// Nothing is cached: each of these six getters walks through all matches of the cup again, so a
// caller that wants several figures pays for the walk each time.
int CEnglishCupBase::GetPlayed(uint16_t team) { return Tally(team).played; }
int CEnglishCupBase::GetWon(uint16_t team) { return Tally(team).won; }
int CEnglishCupBase::GetDrawn(uint16_t team) { return Tally(team).drawn; }
int CEnglishCupBase::GetLost(uint16_t team) { return Tally(team).lost; }
int CEnglishCupBase::GetGoalsFor(uint16_t team) { return Tally(team).goalsFor; }
int CEnglishCupBase::GetGoalsAgainst(uint16_t team) { return Tally(team).goalsAgainst; }

void CEnglishCupBase::OnBooked(CPlayer* player) { RecordEuropeanBooking(*this, player); }

void CEnglishCupBase::OnSentOffSecondBooking(CPlayer* player)
{
    if (player)
        RecordEnglishSecondBooking(*player, *this);
}

void CEnglishCupBase::OnSentOffDirect(CPlayer* player)
{
    if (player)
        ApplyEnglishRedCard(*player, *this);
}

void CEnglishCupBase::OnCardsAfterMatch(CPlayer* player, int bookings, int dismissals)
{
    if (player)
        AddEnglishDisciplinaryPoints(*player, *this, bookings, dismissals);
}


const char* CEnglishCupBase::GetBadgeMediumPath(uint32_t) const { return m_pictures.badgeMedium; }
const char* CEnglishCupBase::GetBadgeMiniPath(uint32_t) const { return m_pictures.badgeMini; }
const char* CEnglishCupBase::GetBadgeBigPath(uint32_t) const { return m_pictures.badgeBig; }
const char* CEnglishCupBase::GetDrawBackgroundPath(uint32_t) const { return m_pictures.draw; }
const char* CEnglishCupBase::GetCalendarMiniPath(uint32_t) const { return m_pictures.calendarMini; }
const char* CEnglishCupBase::GetCalendarBigPath(uint32_t) const { return m_pictures.calendarBig; }
const char* CEnglishCupBase::GetResultsPicturePath(uint32_t) const { return m_pictures.results; }
const char* CEnglishCupBase::GetChampionBackgroundPath(uint32_t) const { return m_pictures.championBackground; }

CCompetitionColours* CEnglishCupBase::GetColours(CCompetitionColours* out) const
{
    return out ? GetCupColours(out) : out;
}

bool CEnglishCupBase::FindTeamMatch(CMatchRecord** match, const CGameDate* date, uint16_t team, char* roundName,
                                    uint32_t size)
{
    return date && FindMatch(match, *date, team, roundName, size, true);
}

// Uses the same search as FindTeamMatch but wants only the yes or no, so every FindMatch must
// accept a null match and a null buffer when named is false.
bool CEnglishCupBase::PlaysOnDate(const CGameDate* date, uint16_t team)
{
    return date && FindMatch(nullptr, *date, team, nullptr, 0, false);
}

uint16_t CEnglishCupBase::GetChampion() { return champion; }
uint16_t CEnglishCupBase::GetRunnerUp() { return runnerUp; }
CGameDate CEnglishCupBase::GetFirstDate() { return Dates().first; }
CGameDate CEnglishCupBase::GetLastDate() { return Dates().last; }

int CEnglishCupBase::GetTeamStatus(uint16_t team)
{
    const std::span<const CLista<uint16_t>> rounds = RoundTeams();
    return TakesPart(team) ? KnockoutStanding(rounds.data(), int(rounds.size()) - 1, RoundDrawnLast(), champion, team)
                           : -1;
}

// Counts the round lists after the first that hold the club. In the English Cup a club that starts
// in the 1st Round and reaches the 3rd is in lists 1 and 2 and gets 2, while a Premier League club
// entering in the 3rd gets 1. Clubs that do not take part and first-round losers both get 0.
int CEnglishCupBase::GetRoundReached(uint16_t team)
{
    if (!TakesPart(team))
        return 0;
    int n = 0;
    for (const CLista<uint16_t>& round : RoundTeams().subspan(1))
        n += ContainsId(round, team) ? 1 : 0;
    return n;
}

bool CEnglishCupBase::SwapOut()
{
    return swap.SwapOut([this](CMvWriteBinaryFile* file) { return WriteSection(file); },
                        [this](bool clearOnly) { return AllocateRounds(clearOnly); });
}

CScoreTally CEnglishCupBase::Tally(uint16_t team) const
{
    CScoreTally tally;
    if (!TakesPart(team))
        return tally;
    const std::span<const CLista<CMatchRecord>> firsts = FirstMatches(), seconds = SecondMatches();
    // All rounds are compared before any is counted, so lists that do not match give an empty
    // tally and not a partial one.
    for (size_t r = 0; r < firsts.size(); ++r)
        if (firsts[r].count != seconds[r].count)
            return tally;
    for (size_t r = 0; r < firsts.size(); ++r) {
        TallyByWinner(firsts[r], team, tally);
        TallyByWinner(seconds[r], team, tally);
    }
    return tally;
}

void CEnglishCupBase::GetFinalRecords(const CMatchRecord*& first, const CMatchRecord*& second) const
{
    first = FirstRecord(FirstMatches().back());
    second = nullptr;
}

// Expects a decided match, since any result but 1 makes the away side the winner. The derived cup
// passes its own lists because RoundTeams gives only a read-only view of them. False means that
// the next round had no free place; in that case no notice is posted.
bool CEnglishCupBase::AdvanceWinner(const CMatchRecord& tie, int r, CLista<uint16_t>* roundTeams)
{
    const int finalRound = int(RoundTeams().size()) - 1;
    const bool homeWins = tie.GetWinner() == 1;
    const uint16_t winner = homeWins ? tie.homeTeam : tie.awayTeam;
    const uint16_t loser = homeWins ? tie.awayTeam : tie.homeTeam;
    // A match without both clubs has nobody to send on, and this is not treated as a failure.
    if (winner == 0 || loser == 0)
        return true;
    if (r == finalRound) {
        champion = winner;
        runnerUp = loser;
        ShowCompetitionHome(GetId(), champion);
        return true;
    }
    if (!TakeFirstFreePlace(roundTeams[r + 1], winner))
        return false;
    if (r == finalRound - 1)
        PostFinalistNotice(winner);
    else
        PostQualifiedNotice(winner);
    PostEliminatedNotice(loser);
    return true;
}

void CEnglishCupBase::ShowDraw(int clubs, CMatchRecord* firstMatches, CMatchRecord* secondMatches,
                               const char* roundName, bool singleLeg) const
{
    ShowEuropeanDraw(*this, clubs, firstMatches, secondMatches, nullptr, roundName, singleLeg);
}

// Places fill in order of arrival, and a club already in the list is not noticed, so callers must
// send each club only once.
bool TakeFirstFreePlace(CLista<uint16_t>& places, uint16_t team)
{
    for (int i = 0; i < places.count; ++i)
        if (places.items[i] == 0) {
            places.items[i] = team;
            return true;
        }
    return false;
}

bool IsListFull(const CLista<uint16_t>& places)
{
    for (int i = 0; i < places.count; ++i)
        if (places.items[i] == 0)
            return false;
    return true;
}

void CDateSpan::Add(const CGameDate& date)
{
    // The registry asks the cups' first dates every day: compared as keys.
    const int32_t key = DateKey(date);
    // The first date added becomes both ends, whatever first and last held before. After that a
    // date replaces an end only when it lies strictly outside the span.
    if (!any || key < DateKey(first))
        first = date;
    if (!any || DateKey(last) < key)
        last = date;
    any = true;
}

// Smaller is better. With finalRound 7, the champion gets 0 once the round number is 8, a finalist
// 1, a semi-finalist 2, down to 7 for round index 1 and 8 for the rest. A list counts only once
// its round is drawn: a winner waiting for the next draw keeps the standing of the round just
// played. The upper bound on currentRound shuts out 9, so before the first draw everybody gets 8.
// Going from the last round down finds the furthest one first.
int KnockoutStanding(const CLista<uint16_t>* roundTeams, int finalRound, int32_t currentRound, uint16_t champion,
                     uint16_t team)
{
    const int32_t over = finalRound + 1;
    if (currentRound == over && team == champion)
        return 0;
    if ((currentRound == finalRound || currentRound == over) && ContainsId(roundTeams[finalRound], team))
        return 1;
    for (int r = finalRound - 1; r >= 1; --r)
        if (currentRound >= r && currentRound <= over && ContainsId(roundTeams[r], team))
            return finalRound + 1 - r;
    return finalRound + 1;
}

namespace {
constexpr uint32_t kEnglishLeagueIds[4] = {1003, 1004, 1005, 1006};
constexpr int kEnglishLeagueSizes[4] = {20, 24, 24, 24};
} // namespace

// Index k means the same league in the ids, the sizes and the tables, from the Premier League down
// to the Third Division. Weeks count from 0, so the last table is at GetWeekCount() - 1. A failure
// can leave the earlier tables already filled, so callers should use them only after a true
// answer.
bool ReadEnglishFinalTables(CLista<uint16_t> (&tables)[4])
{
    if (!gRegistry)
        return false;
    for (int k = 0; k < 4; ++k) {
        auto* league = dynamic_cast<CEnglishLeagueBase*>(gRegistry->Find(kEnglishLeagueIds[k]));
        if (!league || !gRegistry->IsStarted(kEnglishLeagueIds[k]))
            return false;
        league->GetStandingsAtWeek(&tables[k], league->GetWeekCount() - 1);
        if (tables[k].count < kEnglishLeagueSizes[k])
            return false;
    }
    return true;
}

void* NewExchangeToken() { return CheckAllocation(new (std::nothrow) uint8_t(0)); }

// token itself must not be null, though what it points to may be. Setting that to null makes a
// second exchange without a new collect call fail.
void FreeExchangeToken(void** token)
{
    delete static_cast<uint8_t*>(*token);
    *token = nullptr;
}
