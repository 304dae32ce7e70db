/*
 * Answers the competition interface for a European club cup from what the base class holds, and
 * leaves the rounds themselves to the derived cup. Names and pictures come from the tables given
 * to the constructor, group questions treat all entrants as one group, and card events go to the
 * shared European rules. A club's record is counted anew through the virtual Count for each
 * question. The rounds can move out to a swap file and back, with the cup's ResetRounds,
 * WriteSection and ReadSection as the callbacks.
 */
#include "manager/competitions/europe_special/EuropeanClubCup.h"

#include "manager/competitions/europe_special/EuropeanCupRules.h"
#include "pxlkit/core/BinaryFile.h"

// The names are copied as pointers, so the texts and the type record must outlive the cup.
CEuropeanClubCup::CEuropeanClubCup(uint32_t id, const CEuropeanCupNames& names, const CCupPictures& pictures)
    : CCompetition(id), m_names(names), m_pictures(pictures)
{
}

bool CEuropeanClubCup::ExchangeParticipants(uint32_t, bool create, void** token)
{
    // The callback captures nothing and gets the cup back as a void pointer, so the cast must name
    // the class of the pointer passed beside it. ChangeSeason is virtual, so the derived cup's
    // version runs.
    const auto change = [](void* self) { static_cast<CEuropeanClubCup*>(self)->ChangeSeason(); };
    return ExchangeEmptyToken(create, token, change, this);
}

// --- identity ------------------------------------------------------------------

const CCompetitionTypeRecord* CEuropeanClubCup::GetTypeRecord() const { return m_names.typeRecord; }
char* CEuropeanClubCup::GetName(char* buffer, uint32_t size) const { return CopyText(m_names.longName, buffer, size); }
const char* CEuropeanClubCup::GetNameText() const { return m_names.longName; }
char* CEuropeanClubCup::GetShortName(char* buffer, uint32_t size) const
{
    return CopyText(m_names.shortName, buffer, size);
}
const char* CEuropeanClubCup::GetShortNameText() const { return m_names.shortName; }

uint16_t CEuropeanClubCup::SetFileNumber(uint16_t number)
{
    const uint16_t old = fileNumber;
    fileNumber = number;
    // The swap helper is told as well, so that it does not go on with the old number.
    m_swap.SetNumber(number);
    return old;
}

// The lookup names its bucket as the id modulo kBuckets, so an entry has to be filed by the same
// rule to be found.
bool CEuropeanClubCup::TakesPart(uint16_t team) const { return teamBytes.Get(team % CIdByteTable::kBuckets, team); }
int CEuropeanClubCup::GetGroupCount() const { return 1; }
int CEuropeanClubCup::GetGroupTeamCount(uint16_t group) const { return GetOneGroupTeamCount(*this, group); }
uint16_t CEuropeanClubCup::GetGroupTeam(uint16_t group, uint32_t index) const
{
    return GetOneGroupTeam(*this, group, index);
}
bool CEuropeanClubCup::IsTeamInGroup(uint16_t group, uint16_t team) const
{
    return IsTeamInOneGroup(*this, group, team);
}
bool CEuropeanClubCup::ShowsMiniBadge() const { return true; }
const char* CEuropeanClubCup::GetBandText(int) const { return nullptr; }
bool CEuropeanClubCup::IsForeignNationality(uint16_t) const { return false; }
uint16_t CEuropeanClubCup::GetChampion() { return champion; }
uint16_t CEuropeanClubCup::GetRunnerUp() { return runnerUp; }

// --- a club's record -----------------------------------------------------------

int CEuropeanClubCup::GetPlayed(uint16_t team) { return Count(team).played; }
// Like its neighbours it runs Count again and keeps one figure, so a caller that wants several
// figures pays for several counts.
int CEuropeanClubCup::GetWon(uint16_t team) { return Count(team).won; }
int CEuropeanClubCup::GetDrawn(uint16_t team) { return Count(team).drawn; }
int CEuropeanClubCup::GetLost(uint16_t team) { return Count(team).lost; }
int CEuropeanClubCup::GetGoalsFor(uint16_t team) { return Count(team).goalsFor; }
int CEuropeanClubCup::GetGoalsAgainst(uint16_t team) { return Count(team).goalsAgainst; }

// --- cards and colours ---------------------------------------------------------

void CEuropeanClubCup::OnBooked(CPlayer* player) { RecordEuropeanBooking(*this, player); }
void CEuropeanClubCup::OnSentOffSecondBooking(CPlayer* player) { RecordEuropeanSecondBooking(*this, player); }
void CEuropeanClubCup::OnSentOffDirect(CPlayer* player) { RecordEuropeanSendingOff(*this, player); }
// The dismissals figure is dropped: only the bookings go into the shared card count.
void CEuropeanClubCup::OnCardsAfterMatch(CPlayer* player, int bookings, int)
{
    CountEuropeanCards(*this, player, bookings);
}
CCompetitionColours* CEuropeanClubCup::GetColours(CCompetitionColours* out) const { return GetEuropeanColours(out); }

// --- pictures ------------------------------------------------------------------

const char* CEuropeanClubCup::GetBadgeMediumPath(uint32_t) const { return m_pictures.badgeMedium; }
const char* CEuropeanClubCup::GetBadgeMiniPath(uint32_t) const { return m_pictures.badgeMini; }
const char* CEuropeanClubCup::GetBadgeBigPath(uint32_t) const { return m_pictures.badgeBig; }
const char* CEuropeanClubCup::GetDrawBackgroundPath(uint32_t) const { return m_pictures.draw; }
const char* CEuropeanClubCup::GetCalendarMiniPath(uint32_t) const { return m_pictures.calendarMini; }
const char* CEuropeanClubCup::GetCalendarBigPath(uint32_t) const { return m_pictures.calendarBig; }
const char* CEuropeanClubCup::GetResultsPicturePath(uint32_t) const { return m_pictures.results; }
const char* CEuropeanClubCup::GetChampionBackgroundPath(uint32_t) const { return m_pictures.championBackground; }

// --- the swap file -------------------------------------------------------------

bool CEuropeanClubCup::HasSavedState() const { return entrantsReady && HasRounds(); }

// WriteSection stores the state and ResetRounds frees the rounds; while they are out HasRounds is
// false, and so is HasSavedState, whatever entrantsReady says.
bool CEuropeanClubCup::SwapOut()
{
    return m_swap.SwapOut([this](CMvWriteBinaryFile* file) { return WriteSection(file); },
                          [this](bool freeOnly) { return ResetRounds(freeOnly); });
}

// Success of the swap helper alone is not enough: the answer also depends on entrantsReady, so a
// cup without its entrants answers false.
bool CEuropeanClubCup::SwapIn()
{
    if (!m_swap.SwapIn([this](bool freeOnly) { return ResetRounds(freeOnly); },
                       [this](CMvReadBinaryFile* file) { return ReadSection(file); }))
        return false;
    // Nothing came back from a file: the state is good only if it never left.
    return entrantsReady != 0;
}
