/*
 * Stages a single-match final from the season change to its result. The season change calls
 * ExchangeParticipants twice, first to draw the two sides into a token and then to take them over
 * into a fresh match record. PlayDay then acts on the match date, first to prepare the record and
 * then to play it and name champion and runner-up. The record can be freed while its state is in
 * the swap file, so methods test match for null before they use it. WriteSection and ReadSection
 * share one field order, for both the saved state and the swap file.
 */
#include "manager/competitions/europe_special/WorldChallengeShield.h"

#include <iterator>
#include <new>

#include "manager/club/ManagerMessage.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/CupDraw.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/SeasonDate.h"
#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/europe_special/EuropeanCupRules.h"
#include "manager/competitions/europe_special/SharedBodies.h"
#include "manager/database/Format.h"
#include "manager/database/Team.h"
#include "pxlkit/core/BinaryFile.h"

namespace {

const uint32_t kShieldId = kWorldChallengeShieldId;
constexpr const char kLongName[] = "World Challenge Shield";
constexpr const char kShortName[] = "World Shield";
constexpr CCompetitionTypeRecord kTypeRecord = {10, 0xFFFF, 0xFFFF, 0, 0, 0};
// Indexed by the value GetTeamStatus returns, so the order is fixed: 0 for the champion, 1 for the
// rest.
constexpr const char* kWorldChallengeShieldStatusTexts[] = {"Champion", "Runner-up"};
constexpr const char kWorldChallengeShieldSectionTag[] = "INTER";

constexpr int32_t kTicketPrice = 5000;
constexpr uint32_t kContextShield = 0x22000;
constexpr uint32_t kRunnerUpMessage = 1188;

// A listed club the database knows, drawn at random (after kVenueDraws
// misses, the first known one). 0 when it knows none of them.
template <size_t N> uint16_t DrawKnownClub(const uint16_t (&list)[N])
{
    const auto known = [](uint16_t id) { return gTeamTable.FindById(id) != nullptr; };
    const uint16_t id = DrawGround(int(N), [&](int i) { return list[size_t(i)]; }, known, 0, 0);
    // The drawn id is looked up once more, so an id the table does not hold comes back as 0, which
    // ExchangeParticipants takes as no club.
    return known(id) ? id : 0;
}

} // namespace

CWorldChallengeShield::CWorldChallengeShield() : CCompetition(kShieldId) { Reset(0); }

// The final belongs to this object, so it is freed here and not replaced.
CWorldChallengeShield::~CWorldChallengeShield() { ResetMatch(true); }

CCompetition* CreateWorldChallengeShield() { return CheckAllocation(new (std::nothrow) CWorldChallengeShield()); }

// Puts the two starting clubs in place. ResetMatch must run before SetUpFinal, which writes
// through match. The champion and runnerUp fields are left as they are.
void CWorldChallengeShield::Reset(uint16_t number)
{
    fileNumber = number;
    m_swap.SetNumber(number);
    cupChampion = kShieldFirstCupChampion;
    challenger = kShieldFirstChallenger;
    ResetMatch(false);
    SetUpFinal();
    SetDate();
}

// Any pointer to the old record that a caller got from FindTeamMatch or Match is dead after this.
// A new record knows neither its teams nor its ground until SetUpFinal or ReadSection fills it.
// The result is true in both cases.
bool CWorldChallengeShield::ResetMatch(bool freeOnly)
{
    delete match;
    match = nullptr;
    if (!freeOnly)
        match = CheckAllocation(new (std::nothrow) CMatchRecord());
    return true;
}

// Needs a record in match. The ground is set apart from the home team, so the cup champion is the
// home side without playing at its own ground.
void CWorldChallengeShield::SetUpFinal()
{
    match->homeTeam = cupChampion;
    match->awayTeam = challenger;
    match->played = false;
    match->venue = kShieldVenue;
}

void CWorldChallengeShield::SetDate() { matchDate = SeasonDate(30, 11, 1999); }

// With create set, the sides are drawn into a new token and the current final stays untouched. The
// later call, without create, applies the token and frees it. Both calls must get the same token
// pointer.
bool CWorldChallengeShield::ExchangeParticipants(uint32_t, bool create, void** token)
{
    if (!token)
        return false;
    if (create) {
        // Both ids start at 0, the mark for a side not filled yet. It decides below whether the
        // fallback draw is needed.
        auto* pair = CheckAllocation(new (std::nothrow) CShieldToken{0, 0});
        *token = pair;
        if (gRegistry && gRegistry->Exists(kValdoriaCupId))
            if (CCompetition* cup = gRegistry->Find(kValdoriaCupId))
                pair->cupChampion = cup->GetChampion();
        // Reached with 0 when the registry has no such cup, or when the cup has no champion to
        // give.
        if (pair->cupChampion == 0)
            pair->cupChampion = DrawKnownClub(kShieldFallbackChampions);
        pair->challenger = DrawKnownClub(kShieldChallengers);
        // False means that a side is still 0. The token stays in *token all the same, and the
        // second call can still take it and free it.
        return pair->cupChampion != 0 && pair->challenger != 0;
    }
    auto* pair = static_cast<CShieldToken*>(*token);
    if (!pair)
        return false;
    // A side the draw could not fill keeps last season's club, so that the
    // Shield is still played.
    ResetMatch(true);
    // For example, a token of {0, 2805} met by the starting clubs 303 and 2802 leaves 303 at home
    // and makes 2805 the challenger.
    if (pair->cupChampion != 0)
        cupChampion = pair->cupChampion;
    if (pair->challenger != 0)
        challenger = pair->challenger;
    // A fresh record drops last season's score, and SetUpFinal must follow to write the two ids
    // into it. The date is not set here; RedateSeason does that.
    ResetMatch(false);
    SetUpFinal();
    // Clearing the caller's pointer after the delete makes a repeated call return false instead of
    // using the freed token.
    delete pair;
    *token = nullptr;
    return true;
}

// The number is held here and in m_swap, and both must change together. The old one is returned to
// the caller.
uint16_t CWorldChallengeShield::SetFileNumber(uint16_t number)
{
    const uint16_t old = fileNumber;
    fileNumber = number;
    m_swap.SetNumber(number);
    return old;
}

// --- identity and queries -------------------------------------------------------

const CCompetitionTypeRecord* CWorldChallengeShield::GetTypeRecord() const { return &kTypeRecord; }
char* CWorldChallengeShield::GetName(char* buffer, uint32_t size) const { return CopyText(kLongName, buffer, size); }
const char* CWorldChallengeShield::GetNameText() const { return kLongName; }

char* CWorldChallengeShield::GetShortName(char* buffer, uint32_t size) const
{
    return CopyText(kShortName, buffer, size);
}

const char* CWorldChallengeShield::GetShortNameText() const { return kShortName; }

char* CWorldChallengeShield::GetGroupName(uint16_t group, char* buffer, uint32_t size) const
{
    // There is one group, number 0. Another group, or a buffer of size 0, gives a null pointer and
    // leaves the buffer alone.
    return group == 0 && size > 0 ? GetName(buffer, size) : nullptr;
}

char* CWorldChallengeShield::GetRoundName(uint16_t group, const CGameDate* date, char* buffer, uint32_t size) const
{
    return GetFinalRoundName(match, matchDate, group, date, buffer, size);
}

// The round name is written even when out is null. The record handed out still belongs to this
// object.
bool CWorldChallengeShield::FindTeamMatch(CMatchRecord** out, const CGameDate* date, uint16_t team, char* roundName,
                                          uint32_t size)
{
    if (!PlaysOnDate(date, team))
        return false;
    GetRoundName(0, date, roundName, size);
    if (out)
        *out = match;
    return true;
}

bool CWorldChallengeShield::PlaysOnDate(const CGameDate* date, uint16_t team)
{
    // The test for team 0 keeps "no club" from matching a side that is itself 0. Without a record
    // in memory the answer is no, even on the right date.
    return match && date && *date == matchDate && team != 0 && (team == cupChampion || team == challenger);
}

int CWorldChallengeShield::GetTeamCount() const { return 2; }

uint16_t CWorldChallengeShield::GetTeam(uint32_t index) const
{
    // Needs the record in memory, although the ids come from the fields. TakesPart has no such
    // condition.
    if (!match || index > 1)
        return 0;
    return index == 0 ? cupChampion : challenger;
}

bool CWorldChallengeShield::TakesPart(uint16_t team) const
{
    return team != 0 && (team == cupChampion || team == challenger);
}

int CWorldChallengeShield::GetGroupCount() const { return 1; }
int CWorldChallengeShield::GetGroupTeamCount(uint16_t group) const { return GetOneGroupTeamCount(*this, group); }

uint16_t CWorldChallengeShield::GetGroupTeam(uint16_t group, uint32_t index) const
{
    return GetOneGroupTeam(*this, group, index);
}

bool CWorldChallengeShield::IsTeamInGroup(uint16_t group, uint16_t team) const
{
    return IsTeamInOneGroup(*this, group, team);
}

bool CWorldChallengeShield::IsMatchDate(CGameDate date) const { return date == matchDate; }
int CWorldChallengeShield::GetRoundDateCount() const { return 1; }
// Points at the field itself, so a caller that writes through it moves the final for IsMatchDate,
// PlaysOnDate and PlayDay as well.
CGameDate* CWorldChallengeShield::GetRoundDate(int index) { return index == 0 ? &matchDate : nullptr; }
const char* CWorldChallengeShield::GetBandText(int) const { return nullptr; }
bool CWorldChallengeShield::IsForeignNationality(uint16_t) const { return false; }
uint16_t CWorldChallengeShield::GetChampion() { return champion; }
uint16_t CWorldChallengeShield::GetRunnerUp() { return runnerUp; }
CGameDate CWorldChallengeShield::GetFirstDate() { return matchDate; }
CGameDate CWorldChallengeShield::GetLastDate() { return matchDate; }

int CWorldChallengeShield::GetTeamStatus(uint16_t team)
{
    // The champion field outlives the season change, so the played flag is tested too. Otherwise
    // last season's winner would count as champion before the new final. Any other team gets 1,
    // even one that does not take part.
    return match && match->played && team != 0 && team == champion ? 0 : 1;
}

const char* CWorldChallengeShield::GetStatusText(int status) const
{
    // A status outside the table, below 0 or above 1, gives a null pointer.
    return status >= 0 && status < int(std::size(kWorldChallengeShieldStatusTexts)) ? kWorldChallengeShieldStatusTexts[status] : nullptr;
}

// This figure and the five after it are counted from the record at each call; nothing is stored
// that could fall out of step with it.
int CWorldChallengeShield::GetPlayed(uint16_t team) { return TallyFinalScore(match, team).played; }
int CWorldChallengeShield::GetWon(uint16_t team) { return TallyFinalScore(match, team).won; }
int CWorldChallengeShield::GetDrawn(uint16_t team) { return TallyFinalScore(match, team).drawn; }
int CWorldChallengeShield::GetLost(uint16_t team) { return TallyFinalScore(match, team).lost; }
int CWorldChallengeShield::GetGoalsFor(uint16_t team) { return TallyFinalScore(match, team).goalsFor; }
int CWorldChallengeShield::GetGoalsAgainst(uint16_t team) { return TallyFinalScore(match, team).goalsAgainst; }

void CWorldChallengeShield::OnBooked(CPlayer* player) { RecordEuropeanBooking(*this, player); }
void CWorldChallengeShield::OnSentOffSecondBooking(CPlayer* player) { RecordEuropeanSecondBooking(*this, player); }
void CWorldChallengeShield::OnSentOffDirect(CPlayer* player) { RecordEuropeanSendingOff(*this, player); }
// Cards reach the player through the three calls above, so there is nothing to add after the
// match.
void CWorldChallengeShield::OnCardsAfterMatch(CPlayer*, int, int) {}

// The competition's screen is not built yet.

const char* CWorldChallengeShield::GetBadgeMediumPath(uint32_t) const
{
    return "Graficos\\copas\\med\\intercontinental med.bmp";
}

const char* CWorldChallengeShield::GetBadgeMiniPath(uint32_t) const
{
    return "Graficos\\copas\\mini\\intercontinental mini.bmp";
}

const char* CWorldChallengeShield::GetBadgeBigPath(uint32_t) const
{
    return "Graficos\\copas\\big\\intercontinental big.bmp";
}

const char* CWorldChallengeShield::GetCalendarMiniPath(uint32_t) const
{
    return "Graficos\\copas\\calendario\\mini\\intercontinental calendario.bmp";
}

const char* CWorldChallengeShield::GetCalendarBigPath(uint32_t) const
{
    return "Graficos\\copas\\calendario\\big\\intercontinental calendario big.bmp";
}

const char* CWorldChallengeShield::GetResultsPicturePath(uint32_t) const
{
    return "Graficos\\copas\\resultado_competiciones\\r_intercontinental.bmp";
}

const char* CWorldChallengeShield::GetChampionBackgroundPath(uint32_t) const
{
    return "graficos\\ingles\\campeon\\intercon_ING_fon.jpg";
}

CCompetitionColours* CWorldChallengeShield::GetColours(CCompetitionColours* out) const
{
    return GetVirtualCompetitionColours(out);
}

// --- the day -------------------------------------------------------------------

bool CWorldChallengeShield::PlayDay(const CGameDate* date, bool prepareOnly)
{
    // A final already played is refused, so a second call on the same day can't replay it or
    // change the champion.
    if (!match || !date || !(*date == matchDate) || match->played)
        return false;
    if (prepareOnly) {
        // These settings are made in the prepare pass alone. The playing pass works on the same
        // record and relies on them.
        match->ComputeGate(100, -1, -1, -1);
        match->SetTicketPrice(kTicketPrice);
        // One match decides the cup, so there is no first leg to add in, and extra time is
        // allowed.
        match->firstLegHome = kNoFirstLeg;
        match->firstLegAway = kNoFirstLeg;
        match->extraTimeAllowed = true;
        match->decidingMatch = true;
        gMatchContext |= kContextShield;
    }
    match->Play(true, prepareOnly);
    if (prepareOnly)
        return true;
    // GetWinner returning 1 means the home side. Any other value makes the away side champion:
    // with 303 at home to 2802, 1 gives champion 303 and runner-up 2802, and the rest the reverse.
    const bool homeWon = match->GetWinner() == 1;
    champion = homeWon ? match->homeTeam : match->awayTeam;
    runnerUp = homeWon ? match->awayTeam : match->homeTeam;
    // The loser gets its message only if the team table holds the club.
    if (CTeam* loser = gTeamTable.FindById(runnerUp))
        loser->PostMessage(CManagerMessage(kRunnerUpMessage));
    ShowCompetitionHome(kShieldId, champion);
    return true;
}

// --- state section "INTER" and swap file ------------------------------------------

bool CWorldChallengeShield::HasSavedState() const { return match != nullptr; }

// Fails before anything is written when the record is swapped out or the file is not open. The
// order of the fields is the file format, so a change here needs the same change in ReadSection.
bool CWorldChallengeShield::WriteSection(CMvWriteBinaryFile* file)
{
    if (!HasSavedState() || !file || !file->FicheroAbierto())
        return false;
    CSectionWriter out(file, kWorldChallengeShieldSectionTag);
    out.U16(cupChampion);
    out.U16(challenger);
    // The record is written only while the writer is still in order, and its own result is passed
    // on to the writer.
    out.Nested(out.Ok() && match->Write(*file));
    out.Date(matchDate);
    out.U16(champion);
    out.U16(runnerUp);
    return out.Finish();
}

// Needs a record already in match, because the saved one is read into it and none is created here.
bool CWorldChallengeShield::ReadSection(CMvReadBinaryFile* file)
{
    if (!match)
        return false;
    CSectionReader in(file, kWorldChallengeShieldSectionTag);
    uint16_t home = 0, away = 0, winner = 0, loser = 0;
    in.U16(home);
    in.U16(away);
    // Taken over only from a whole section: the record is checked on a
    // scratch copy first, then read again into the final (a copy would keep
    // some of the target's own fields).
    const uint32_t recordAt = in.Ok() ? file->Tell() : 0;
    CMatchRecord scratch;
    in.Nested(in.Ok() && scratch.Read(*file));
    CGameDate date;
    in.Date(date);
    in.U16(winner);
    in.U16(loser);
    // Up to here only local variables and the scratch record have changed, so a broken section
    // leaves the competition as it was.
    if (!in.Ok())
        return in.Finish();
    // Reading the record a second time moves the file back, so the position after the last field
    // is kept and restored before Finish.
    const uint32_t end = file->Tell();
    if (!file->Seek(recordAt) || !match->Read(*file) || !file->Seek(end)) {
        in.Fail();
        return in.Finish();
    }
    // The fields change last, once the record has been read into match, so that ids, date and
    // record come from the same section.
    cupChampion = home;
    challenger = away;
    matchDate = date;
    champion = winner;
    runnerUp = loser;
    return in.Finish();
}

// Hands over the writer and the reset that frees the record. Only the record is freed: the two
// sides, the date, the champion and the runner-up stay in memory.
bool CWorldChallengeShield::SwapOut()
{
    return m_swap.SwapOut([this](CMvWriteBinaryFile* file) { return WriteSection(file); },
                          [this](bool freeOnly) { return ResetMatch(freeOnly); });
}

// The reset comes along here to supply an empty record, since ReadSection refuses to work without
// one.
bool CWorldChallengeShield::SwapIn()
{
    return m_swap.SwapIn([this](bool freeOnly) { return ResetMatch(freeOnly); },
                         [this](CMvReadBinaryFile* file) { return ReadSection(file); });
}
