/*
 * Keeps a competition of one match, from choosing its two clubs to recording its champion and
 * runner-up. The season change calls ExchangeParticipants twice, first to collect the results of
 * league and cup into a token, then to turn them into the new pair. The two club fields are the
 * source and the match record follows them, so SetFixture has to run after they change. PlayDay
 * also works in two passes, readying the match and then playing it. The statistics are worked out
 * from the match record when asked.
 */
#include "manager/competitions/england_italy/EnglishSupercup.h"

#include <memory>
#include <new>

#include "manager/club/ManagerMessage.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/engine/SeasonDate.h"
#include "manager/competitions/england_italy/EnglishCup.h"
#include "manager/competitions/england_italy/EnglishLeagueBase.h"
#include "manager/competitions/europe_special/EuropeanCupRules.h"
#include "manager/competitions/europe_special/SharedBodies.h"
#include "manager/database/Country.h"
#include "manager/database/Team.h"
#include "pxlkit/core/BinaryFile.h"

namespace {

const uint32_t kSupercupId = kEnglishSupercupId;
constexpr const char kLongName[] = "English Supercup";
constexpr const char kShortName[] = "English Sc.";
constexpr const char kEnglishSupercupSectionTag[] = "CHARITY";
constexpr const char kSwapPrefix[] = "CHARI";
constexpr CCompetitionTypeRecord kEnglishSupercupTypeRecord = {8, 16, 30, 0, 0, 0};
constexpr CSingleFinalNames kEnglishSupercupNames = {&kEnglishSupercupTypeRecord, kLongName, kShortName, kSwapPrefix};
constexpr CCupPictures kEnglishSupercupPictures = {
    "Graficos\\copas\\med\\charity med.bmp",
    "Graficos\\copas\\mini\\charity mini.bmp",
    "Graficos\\copas\\big\\charity big.bmp",
    "Graficos\\comps\\sorteo\\copa_wc.jpg",
    "Graficos\\copas\\calendario\\mini\\charity calendario.bmp",
    "Graficos\\copas\\calendario\\big\\charity calendario big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_charity.bmp",
    "graficos\\ingles\\campeon\\charity_ING_fon.jpg",
};

constexpr uint16_t kFirstLeagueQualifier = 303;
constexpr uint16_t kFirstCupWinner = 309;

constexpr uint32_t kContextSupercup = 0x22000; // supercup, final
constexpr int32_t kTicketPrice = 5000;
constexpr int32_t kEnglishSupercupMatchKind = 5;
constexpr uint32_t kRunnerUpMessage = 1186;

} // namespace

CEnglishSupercup::CEnglishSupercup() : CSingleFinal(kSupercupId, kEnglishSupercupNames, kEnglishSupercupPictures)
{
    Reset(0);
}

CEnglishSupercup::~CEnglishSupercup() = default;

// The match is reset before SetFixture, which writes the clubs into it.
void CEnglishSupercup::Reset(uint16_t number)
{
    SetFileNumber(number);
    leagueQualifier = kFirstLeagueQualifier;
    cupWinner = kFirstCupWinner;
    ResetMatch(false);
    SetFixture();
    SetDates();
}

void CEnglishSupercup::SetDates() { matchDate = SeasonDate(1, 8, 1999); }

// Copies the two clubs into the match, the league's club as the home side although the ground is
// neutral. Clearing played lets PlayDay take the match again. Without a match record nothing
// happens.
void CEnglishSupercup::SetFixture()
{
    if (!match)
        return;
    match->homeTeam = leagueQualifier;
    match->awayTeam = cupWinner;
    match->played = false;
    match->venue = kNeutralVenue;
}

// Index 0 is the home side of SetFixture; any other index gives the cup winner.
uint16_t CEnglishSupercup::Finalist(int index) const { return index == 0 ? leagueQualifier : cupWinner; }

// The league's own champion and runner-up: its qualifier list follows the
// table, which a title decider may overturn.
bool CEnglishSupercup::ExchangeParticipants(uint32_t, bool collect, void** token)
{
    if (!token)
        return false;
    // The collecting call only reads. The token stays null when league or cup is not registered,
    // and the second call then gives up too and keeps the old clubs.
    if (collect) {
        *token = nullptr;
        CCompetition* league = RegisteredCompetition(kPremierLeagueId);
        CCompetition* cup = RegisteredCompetition(kEnglishCupId);
        if (!league || !cup)
            return false;
        auto* carried = CheckAllocation(new (std::nothrow) CEnglishSupercupToken);
        carried->leagueChampion = league->GetChampion();
        carried->leagueRunnerUp = league->GetRunnerUp();
        carried->cupWinner = cup->GetChampion();
        *token = carried;
        return true;
    }
    if (!*token)
        return false;
    // The token must be the one made by the collecting call. It is owned from here and freed on
    // return, and the caller's pointer is cleared so that it cannot be used twice.
    std::unique_ptr<CEnglishSupercupToken> carried(static_cast<CEnglishSupercupToken*>(*token));
    *token = nullptr;
    // With 303 as both league champion and cup winner and 309 as league runner-up, the qualifier
    // becomes 309 and the cup winner 303, so no club meets itself.
    leagueQualifier =
        carried->leagueChampion == carried->cupWinner ? carried->leagueRunnerUp : carried->leagueChampion;
    cupWinner = carried->cupWinner;
    ResetMatch(false);
    SetFixture();
    return true;
}

int CEnglishSupercup::GetNonEuSigningLimit() const { return 3; }
int CEnglishSupercup::GetNonEuPlayingLimit() const { return 3; }
bool CEnglishSupercup::IsForeignNationality(uint16_t country) const { return !IsCountryInGroupA(country); }

// --- the day -------------------------------------------------------------------

bool CEnglishSupercup::PlayDay(const CGameDate* date, bool prepareOnly)
{
    // A match already marked as played is refused, which keeps its champion from being decided a
    // second time.
    if (!date || !match || !(*date == matchDate) || match->played)
        return false;
    if (prepareOnly) {
        match->ComputeGate(100, -1, -1, -1);
        match->SetTicketPrice(kTicketPrice);
        match->firstLegHome = kNoFirstLeg;
        match->firstLegAway = kNoFirstLeg;
        // Level after ninety minutes it goes straight to penalties.
        match->extraTimeAllowed = false;
        match->decidingMatch = true;
        gMatchContext |= kContextSupercup;
    }
    match->substitutes = kEnglishSupercupMatchKind;
    match->Play(true, prepareOnly);
    if (prepareOnly)
        return true;
    // GetWinner gives 1 for the home club, and any other value is taken as the away club. This
    // counts on the match having been readied as a deciding one.
    const bool homeWins = match->GetWinner() == 1;
    champion = homeWins ? match->homeTeam : match->awayTeam;
    runnerUp = homeWins ? match->awayTeam : match->homeTeam;
    // The id 0 stands for no club and is not looked up.
    if (CTeam* loser = runnerUp ? gTeamTable.FindById(runnerUp) : nullptr)
        loser->PostMessage(CManagerMessage(kRunnerUpMessage));
    ShowCompetitionHome(GetId(), champion);
    return true;
}

// --- answers -------------------------------------------------------------------

namespace {
// Makes a new tally on each call, so the six answers below follow the match record and need no
// counters of their own.
CScoreTally TallyFinal(const CMatchRecord* match, uint16_t team)
{
    CScoreTally tally;
    if (match)
        TallyByWinner(*match, team, tally);
    return tally;
}
} // namespace

int CEnglishSupercup::GetPlayed(uint16_t team) { return TallyFinal(match, team).played; }
int CEnglishSupercup::GetWon(uint16_t team) { return TallyFinal(match, team).won; }
int CEnglishSupercup::GetDrawn(uint16_t team) { return TallyFinal(match, team).drawn; }
int CEnglishSupercup::GetLost(uint16_t team) { return TallyFinal(match, team).lost; }
int CEnglishSupercup::GetGoalsFor(uint16_t team) { return TallyFinal(match, team).goalsFor; }
int CEnglishSupercup::GetGoalsAgainst(uint16_t team) { return TallyFinal(match, team).goalsAgainst; }

// --- cards ---------------------------------------------------------------------

void CEnglishSupercup::OnSentOffSecondBooking(CPlayer* player)
{
    // The cup passes itself along, so the shared English rule knows which competition the card
    // belongs to.
    if (player)
        RecordEnglishSecondBooking(*player, *this);
}

void CEnglishSupercup::OnSentOffDirect(CPlayer* player)
{
    if (player)
        ApplyEnglishRedCard(*player, *this);
}

void CEnglishSupercup::OnCardsAfterMatch(CPlayer* player, int bookings, int dismissals)
{
    if (player)
        AddEnglishDisciplinaryPoints(*player, *this, bookings, dismissals);
}

// --- state ---------------------------------------------------------------------

bool CEnglishSupercup::WriteSection(CMvWriteBinaryFile* file)
{
    // The tag and the order of the two clubs must be the same here and in ReadSection, or a saved
    // pair comes back exchanged or not at all.
    return WriteClubsAndFinal(file, kEnglishSupercupSectionTag, leagueQualifier, cupWinner);
}

bool CEnglishSupercup::ReadSection(CMvReadBinaryFile* file)
{
    return ReadClubsAndFinal(file, kEnglishSupercupSectionTag, leagueQualifier, cupWinner);
}
