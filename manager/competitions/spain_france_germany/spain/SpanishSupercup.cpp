/*
 * Runs a two-legged tie between two clubs: it takes the clubs over at the season change, prepares
 * and plays each leg on its date, and answers questions about results, cards and saved state. The
 * pair of match records in legs is the shared state behind nearly all of this. It is null while
 * the competition is swapped out, so methods test it before use and then answer as if no club took
 * part. The first leg has to be played before the second is prepared, because the return leg is
 * set up from the first one's record.
 */
#include "manager/competitions/spain_france_germany/spain/SpanishSupercup.h"

#include <new>

#include "manager/competitions/engine/CardRules.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/engine/SeasonDate.h"
#include "manager/competitions/europe_special/SharedBodies.h"
#include "manager/competitions/spain_france_germany/spain/CopaDelRey.h"
#include "manager/competitions/spain_france_germany/spain/PrimeraDivision.h"
#include "manager/database/Country.h"
#include "manager/database/Player.h"
#include "pxlkit/core/BinaryFile.h"

namespace {

constexpr uint32_t kSupercupId = 4000;
constexpr const char kSpanishSupercupLongName[] = "Spanish Supercup";
constexpr const char kSpanishSupercupShortName[] = "Sp. Supercup";
constexpr const char kSpanishSupercupSectionTag[] = "SCESP";
constexpr const char* kLegNames[] = {"1ST LEG", "2ND LEG"};
// Indexed by the value GetTeamStatus returns, so the order of the two texts matters.
constexpr const char* kSpanishSupercupStatusTexts[] = {"Champion", "Runner-up"};

constexpr int kFirstLegGate = 95;
constexpr int kSecondLegGate = 100;
constexpr uint32_t kFirstLegBits = 0x22001;
constexpr uint32_t kSecondLegBits = 0x22002;
constexpr uint8_t kConditionPreset = 1;

// A dismissal here also bans for one match in these competitions.
constexpr uint32_t kSpanishSupercupDismissalAlsoIn[] = {1000, 1001, 1002, 3000};

} // namespace

// The club members already hold their initial values from the class definition here, so SetUpLegs
// pairs club 7 with club 1 until a season change brings others.
CSpanishSupercup::CSpanishSupercup() : CCompetition(kSupercupId)
{
    AllocateLegs(false);
    SetUpLegs();
    SetDates();
}

CSpanishSupercup::~CSpanishSupercup() { AllocateLegs(true); }

// The new records are blank. A caller that asks for them has to fill them afterwards, through
// SetUpLegs for a fresh tie or ReadSection for a saved one.
bool CSpanishSupercup::AllocateLegs(bool freeOnly)
{
    legs.reset();
    if (!freeOnly)
        legs.reset(CheckAllocation(new (std::nothrow) CMatchRecord[2]));
    return true;
}

void CSpanishSupercup::SetUpLegs()
{
    // Does nothing while the legs are freed, so AllocateLegs(false) has to come first.
    if (!legs)
        return;
    // Each row is home club, then away club, and the home club's number also serves as the venue.
    // With cupClub 7 and leagueChampion 1, the first leg is 7 against 1 at 7's ground and the
    // second is 1 against 7 at 1's ground.
    const uint16_t sides[2][2] = {{cupClub, leagueChampion}, {leagueChampion, cupClub}};
    for (int i = 0; i < 2; ++i) {
        legs[i].homeTeam = sides[i][0];
        legs[i].awayTeam = sides[i][1];
        legs[i].venue = sides[i][0];
        legs[i].played = false;
    }
}

void CSpanishSupercup::SetDates()
{
    // The arguments are day, month and year: the legs are given as 8 and 15 August, one week
    // apart.
    firstLegDate = SeasonDate(8, 8, 1999);
    secondLegDate = SeasonDate(15, 8, 1999);
}

// --- the season change -----------------------------------------------------------

bool CSpanishSupercup::ExchangeParticipants(uint32_t, bool collect, void** token)
{
    if (!token)
        return false;
    // The collect phase reads last season's results from the other two competitions into a token
    // on the heap. The slot then owns that token until the apply phase deletes it, so the two
    // phases must be called in this order with the same slot.
    if (collect) {
        *token = nullptr;
        // The champion is read from a CPrimeraDivision member, hence the cast to the concrete
        // class, while the cup is asked through the common base interface.
        auto* league = gRegistry ? dynamic_cast<CPrimeraDivision*>(gRegistry->Find(kPrimeraId)) : nullptr;
        CCompetition* cup = gRegistry ? gRegistry->Find(kCopaId) : nullptr;
        if (!league || !cup)
            return false;
        auto* carried = CheckAllocation(new (std::nothrow) CSupercupToken);
        carried->leagueChampion = league->champion;
        carried->cupChampion = cup->GetChampion();
        carried->cupRunnerUp = cup->GetRunnerUp();
        *token = carried;
        return carried->leagueChampion != 0 && carried->cupChampion != 0 && carried->cupRunnerUp != 0;
    }
    // An empty slot means nothing was collected, or that it was applied already; the present clubs
    // and legs then stay as they are.
    if (!*token)
        return false;
    auto* carried = static_cast<CSupercupToken*>(*token);
    AllocateLegs(true);
    // If club 1 won both league and cup and club 7 lost the cup final, cupClub becomes 7. If club
    // 3 won the cup instead, cupClub becomes 3. Either way the two sides differ as long as the
    // cup's finalists do.
    cupClub = carried->cupChampion == carried->leagueChampion ? carried->cupRunnerUp : carried->cupChampion;
    leagueChampion = carried->leagueChampion;
    AllocateLegs(false);
    // Must follow the assignment of both clubs, since it copies their numbers into the new
    // records.
    SetUpLegs();
    // The slot is cleared along with the deletion, so a repeated apply finds nothing and cannot
    // free the token twice.
    delete carried;
    *token = nullptr;
    return true;
}

// Keeps the swap file's number in step with fileNumber and hands back the previous number.
uint16_t CSpanishSupercup::SetFileNumber(uint16_t number)
{
    const uint16_t old = fileNumber;
    fileNumber = number;
    m_swap.SetNumber(number);
    return old;
}

// --- identity --------------------------------------------------------------------

const CCompetitionTypeRecord* CSpanishSupercup::GetTypeRecord() const
{
    return &FindCatalogueEntry(kSupercupId)->type;
}

char* CSpanishSupercup::GetName(char* buffer, uint32_t size) const { return CopyText(kSpanishSupercupLongName, buffer, size); }
const char* CSpanishSupercup::GetNameText() const { return kSpanishSupercupLongName; }
char* CSpanishSupercup::GetShortName(char* buffer, uint32_t size) const { return CopyText(kSpanishSupercupShortName, buffer, size); }
const char* CSpanishSupercup::GetShortNameText() const { return kSpanishSupercupShortName; }

char* CSpanishSupercup::GetGroupName(uint16_t group, char* buffer, uint32_t size) const
{
    // There is a single group, number 0, and it carries the competition's own name.
    return group == 0 && size > 0 ? GetName(buffer, size) : nullptr;
}

char* CSpanishSupercup::GetRoundName(uint16_t group, const CGameDate* date, char* buffer, uint32_t size) const
{
    // Null is the answer for a date on which no leg is played, as well as for a missing date,
    // another group or freed legs.
    if (!legs || group != 0 || !date)
        return nullptr;
    // The second date decides when both are the same.
    const int leg = *date == secondLegDate ? 1 : (*date == firstLegDate ? 0 : -1);
    return leg < 0 ? nullptr : CopyText(kLegNames[leg], buffer, size);
}

// --- teams and dates ---------------------------------------------------------------

bool CSpanishSupercup::IsFinalist(uint16_t team) const
{
    // Club number 0 stands for no club and is refused even if a side is still 0. Because legs is
    // tested too, FindTeamMatch, PlaysOnDate, TakesPart and the result sums all treat every club
    // as absent while the legs are swapped out.
    return legs && team != 0 && (team == cupClub || team == leagueChampion);
}

bool CSpanishSupercup::FindTeamMatch(CMatchRecord** match, const CGameDate* date, uint16_t team, char* roundName,
                                     uint32_t size)
{
    if (!date || !IsFinalist(team) || !IsMatchDate(*date))
        return false;
    GetRoundName(0, date, roundName, size);
    // A caller that only wants the yes or no and the round name may pass a null match.
    if (match)
        *match = Leg(*date == firstLegDate ? 0 : 1);
    return true;
}

bool CSpanishSupercup::PlaysOnDate(const CGameDate* date, uint16_t team)
{
    return date && IsFinalist(team) && IsMatchDate(*date);
}

int CSpanishSupercup::GetTeamCount() const { return 2; }

uint16_t CSpanishSupercup::GetTeam(uint32_t index) const
{
    if (!legs)
        return 0;
    // An index past the two sides gives 0, the number for no club.
    return index == 0 ? cupClub : index == 1 ? leagueChampion : 0;
}

bool CSpanishSupercup::TakesPart(uint16_t team) const { return IsFinalist(team); }
int CSpanishSupercup::GetGroupCount() const { return 1; }
int CSpanishSupercup::GetGroupTeamCount(uint16_t group) const { return GetOneGroupTeamCount(*this, group); }

uint16_t CSpanishSupercup::GetGroupTeam(uint16_t group, uint32_t index) const
{
    return GetOneGroupTeam(*this, group, index);
}

bool CSpanishSupercup::IsTeamInGroup(uint16_t group, uint16_t team) const
{
    return IsTeamInOneGroup(*this, group, team);
}

bool CSpanishSupercup::IsMatchDate(CGameDate date) const { return date == firstLegDate || date == secondLegDate; }
int CSpanishSupercup::GetRoundDateCount() const { return 2; }

CGameDate* CSpanishSupercup::GetRoundDate(int index)
{
    // Hands out the date members themselves, not copies, so a write through the pointer moves the
    // leg for PlayDay and for every date query.
    return index == 0 ? &firstLegDate : index == 1 ? &secondLegDate : nullptr;
}

int CSpanishSupercup::GetNonEuPlayingLimit() const { return 4; }
const char* CSpanishSupercup::GetBandText(int) const { return nullptr; }
bool CSpanishSupercup::IsForeignNationality(uint16_t country) const { return !IsCountryInGroupA(country); }
uint16_t CSpanishSupercup::GetChampion() { return champion; }
uint16_t CSpanishSupercup::GetRunnerUp() { return runnerUp; }
CGameDate CSpanishSupercup::GetFirstDate() { return firstLegDate; }
CGameDate CSpanishSupercup::GetLastDate() { return secondLegDate; }

// --- the day -------------------------------------------------------------------------

bool CSpanishSupercup::PlayDay(const CGameDate* date, bool prepareOnly)
{
    if (!date || !legs)
        return false;
    // A leg that has been played is never played again. If both dates are the same, the first call
    // that plays takes the first leg, and the next one on that date finds it played and goes on to
    // the second.
    const bool first = *date == firstLegDate && !legs[0].played;
    if (!first && !(*date == secondLegDate && !legs[1].played))
        return false;
    CMatchRecord& leg = legs[first ? 0 : 1];
    // The preparing pass sets up the gate and the match conditions; the playing pass records who
    // is on the pitch. Both then go through Play, which is told which pass it is.
    if (prepareOnly) {
        leg.ComputeGate(first ? kFirstLegGate : kSecondLegGate, -1, -1, -1);
        // Only the return leg depends on an earlier match, so the first leg's record is passed in
        // here.
        if (!first)
            PrepareReturnLeg(leg, legs[0]);
        gMatchContext |= first ? kFirstLegBits : kSecondLegBits;
        leg.nightOverride = kConditionPreset;
    } else {
        currentHome = leg.homeTeam;
        currentAway = leg.awayTeam;
        // This is not an index into legs: it is 1 during the first leg and 0 during the second.
        currentLeg = first ? 1 : 0;
    }
    leg.Play(true, prepareOnly);
    if (!prepareOnly && !first) {
        // Has to wait until Play has produced the second leg's result, and fills champion and
        // runnerUp, which the next line already uses.
        DecideTie(leg, champion, runnerUp);
        ShowCompetitionHome(GetId(), champion);
    }
    return true;
}

// --- answers ---------------------------------------------------------------------------

int CSpanishSupercup::GetTeamStatus(uint16_t team)
{
    // Swapped out, nothing is known about the legs: not the champion.
    return legs && legs[0].played && legs[1].played && team == champion ? 0 : 1;
}

const char* CSpanishSupercup::GetStatusText(int status) const
{
    // Any status other than 0 and 1 would index past the two texts, so it gives null.
    return status == 0 || status == 1 ? kSpanishSupercupStatusTexts[status] : nullptr;
}

// Adds one field of the score tally over both legs; the methods below differ only in the field
// their lambda picks. If the tallies give a club 2 goals for in one leg and 0 in the other,
// GetGoalsFor answers 2.
template <typename Field> int CSpanishSupercup::SumOverLegs(uint16_t team, Field field) const
{
    if (!IsFinalist(team))
        return 0;
    // Leg cannot return null here, because IsFinalist has already made sure that the legs exist.
    return field(TallyFinalScore(Leg(0), team)) + field(TallyFinalScore(Leg(1), team));
}

int CSpanishSupercup::GetPlayed(uint16_t team)
{
    return SumOverLegs(team, [](const CScoreTally& t) { return t.played; });
}

int CSpanishSupercup::GetWon(uint16_t team)
{
    return SumOverLegs(team, [](const CScoreTally& t) { return t.won; });
}

int CSpanishSupercup::GetDrawn(uint16_t team)
{
    return SumOverLegs(team, [](const CScoreTally& t) { return t.drawn; });
}

int CSpanishSupercup::GetLost(uint16_t team)
{
    return SumOverLegs(team, [](const CScoreTally& t) { return t.lost; });
}

int CSpanishSupercup::GetGoalsFor(uint16_t team)
{
    return SumOverLegs(team, [](const CScoreTally& t) { return t.goalsFor; });
}

int CSpanishSupercup::GetGoalsAgainst(uint16_t team)
{
    return SumOverLegs(team, [](const CScoreTally& t) { return t.goalsAgainst; });
}

// --- cards -----------------------------------------------------------------------------

void CSpanishSupercup::OnBooked(CPlayer* player)
{
    if (player)
        player->SetCompetitionStatus(kStatusBooked, 1, *this);
}

void CSpanishSupercup::OnSentOffSecondBooking(CPlayer* player)
{
    // A dismissal for a second booking is recorded for this competition alone; only a direct one
    // is carried into others.
    if (player)
        player->SetCompetitionStatus(kStatusSecondBooking, 2, *this);
}

void CSpanishSupercup::OnSentOffDirect(CPlayer* player)
{
    if (!player)
        return;
    player->SetCompetitionStatus(kStatusDismissed, 2, *this);
    // Comes in addition to the status set above, which covers this competition itself.
    BanInCompetitions(player, kSpanishSupercupDismissalAlsoIn);
}

// Bookings here lead to no ban.
void CSpanishSupercup::OnCardsAfterMatch(CPlayer*, int, int) {}

// --- state -------------------------------------------------------------------------------

bool CSpanishSupercup::HasSavedState() const { return legs != nullptr; }

bool CSpanishSupercup::WriteSection(CMvWriteBinaryFile* file)
{
    // Nothing is written while the legs are swapped out, as there would be no match records to
    // save.
    if (!HasSavedState() || !file || !file->FicheroAbierto())
        return false;
    CSectionWriter out(file, kSpanishSupercupSectionTag);
    out.U16(cupClub);
    out.U16(leagueChampion);
    // The order of the fields is the file format and must match ReadSection exactly. After an
    // error the Ok test skips writing the leg.
    for (int i = 0; i < 2; ++i)
        out.Nested(out.Ok() && legs[i].Write(*file));
    out.Date(firstLegDate);
    out.Date(secondLegDate);
    out.U16(champion);
    out.U16(runnerUp);
    return out.Finish();
}

bool CSpanishSupercup::ReadSection(CMvReadBinaryFile* file)
{
    // Existing legs are required even though they are about to be replaced, so a caller coming
    // from the swapped-out state has to allocate them first.
    if (!legs)
        return false;
    CSectionReader in(file, kSpanishSupercupSectionTag);
    // Everything is read into locals and moved into the members only after the Ok test, so a
    // section that breaks off halfway leaves the current clubs, legs and dates unchanged.
    uint16_t cup = 0, league = 0, winner = 0, loser = 0;
    in.U16(cup);
    in.U16(league);
    // Records read whole replace the legs; assignment would keep some of the
    // old records' own fields.
    std::unique_ptr<CMatchRecord[]> read(CheckAllocation(new (std::nothrow) CMatchRecord[2]));
    for (int i = 0; i < 2; ++i)
        in.Nested(in.Ok() && read[i].Read(*file));
    CGameDate first, second;
    in.Date(first);
    in.Date(second);
    in.U16(winner);
    in.U16(loser);
    if (!in.Ok())
        return in.Finish();
    cupClub = cup;
    leagueChampion = league;
    // Moving the array frees the old records, so pointers obtained earlier from Leg or
    // FindTeamMatch are no longer valid.
    legs = std::move(read);
    firstLegDate = first;
    secondLegDate = second;
    champion = winner;
    runnerUp = loser;
    return in.Finish();
}

bool CSpanishSupercup::SwapOut()
{
    // The swap file gets two callbacks: one that saves the section and one that frees or allocates
    // the legs.
    return m_swap.SwapOut([this](CMvWriteBinaryFile* file) { return WriteSection(file); },
                          [this](bool freeOnly) { return AllocateLegs(freeOnly); });
}

bool CSpanishSupercup::SwapIn()
{
    if (!m_swap.SwapIn([this](bool freeOnly) { return AllocateLegs(freeOnly); },
                       [this](CMvReadBinaryFile* file) { return ReadSection(file); }))
        return false;
    // A swap file that went missing leaves the legs as the clubs tell them,
    // unplayed.
    if (!legs) {
        // The order matters: SetUpLegs returns without doing anything as long as there are no
        // records.
        AllocateLegs(false);
        SetUpLegs();
    }
    return true;
}

// --- presentation --------------------------------------------------------------------------

const char* CSpanishSupercup::GetBadgeMediumPath(uint32_t) const
{
    // The pictures are the same whatever argument is passed, here and in the path methods below.
    return "Graficos\\copas\\med\\super_copa spana med.bmp";
}

const char* CSpanishSupercup::GetBadgeMiniPath(uint32_t) const
{
    return "Graficos\\copas\\mini\\super_copa spana mini.bmp";
}

const char* CSpanishSupercup::GetBadgeBigPath(uint32_t) const
{
    return "Graficos\\copas\\big\\super_copa spana big.bmp";
}

const char* CSpanishSupercup::GetCalendarMiniPath(uint32_t) const
{
    return "Graficos\\copas\\calendario\\mini\\super_copa spana calendario.bmp";
}

const char* CSpanishSupercup::GetCalendarBigPath(uint32_t) const
{
    return "Graficos\\copas\\calendario\\big\\super_copa spana calendario big.bmp";
}

const char* CSpanishSupercup::GetResultsPicturePath(uint32_t) const
{
    return "Graficos\\copas\\resultado_competiciones\\r_super_copa spana.bmp";
}

const char* CSpanishSupercup::GetChampionBackgroundPath(uint32_t) const
{
    return "graficos\\ingles\\campeon\\supercopesp_ING_fon.jpg";
}

CCompetitionColours* CSpanishSupercup::GetColours(CCompetitionColours* out) const
{
    return GetSingleFinalColours(out);
}
