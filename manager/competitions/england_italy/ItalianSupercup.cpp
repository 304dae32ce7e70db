/*
 * Runs a one-match competition from choosing its two clubs to recording the winner. The two
 * entrant fields are the source of the pairing: SetFixture copies them into the match record, so
 * it has to run again whenever the entrants or the record change. PlayDay is called in a preparing
 * mode, which sets the match up, and in a playing mode, which takes champion and runner-up from
 * the result. Saving and loading go through shared helpers with the same tag and the same order of
 * clubs.
 */
#include "manager/competitions/england_italy/ItalianSupercup.h"

#include <cstring>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/SeasonDate.h"
#include "manager/competitions/england_italy/ItalianCup.h"
#include "manager/competitions/england_italy/SerieA.h"
#include "manager/competitions/europe_special/EuropeanCupRules.h"
#include "manager/competitions/europe_special/SharedBodies.h"
#include "manager/database/Country.h"

namespace {

constexpr const char kItalianSupercupSectionTag[] = "SCITA";
constexpr const char kFinalName[] = "Final";
constexpr CCompetitionTypeRecord kItalianSupercupTypeRecord = {8, 16, 36, 0, 0, 0};
// This holds a pointer to the type record above, which therefore has to keep static storage.
constexpr CSingleFinalNames kItalianSupercupNames = {&kItalianSupercupTypeRecord, "Italian Supercup", "It. Supercup",
                                                     "SCITA"};
constexpr CCupPictures kItalianSupercupPictures = {
    "Graficos\\copas\\med\\supercopa_italia med.bmp",
    "Graficos\\copas\\mini\\supercopa_italia mini.bmp",
    "Graficos\\copas\\big\\supercopa_italia big.bmp",
    "",
    "Graficos\\copas\\calendario\\mini\\supercopa_italia calendario.bmp",
    "Graficos\\copas\\calendario\\big\\supercopa_italia calendario big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_supercopa_italia.bmp",
    "graficos\\ingles\\campeon\\supercopita_ING_fon.jpg",
};

// These two ids are the entrants after Reset, until ExchangeParticipants or a loaded section
// replaces them.
constexpr uint16_t kFirstCupQualifier = 201;
constexpr uint16_t kFirstLeagueChampion = 205;
constexpr uint32_t kMatchBits = 0x22000;
constexpr int32_t kItalianSupercupMatchKind = 7;

} // namespace

CItalianSupercup::CItalianSupercup()
    : CSingleFinal(kItalianSupercupId, kItalianSupercupNames, kItalianSupercupPictures)
{
    Reset(0);
}

void CItalianSupercup::Reset(uint16_t number)
{
    SetFileNumber(number);
    cupQualifier = kFirstCupQualifier;
    leagueChampion = kFirstLeagueChampion;
    champion = runnerUp = 0;
    // The entrants are set before this point and the record is reset before SetFixture, because
    // SetFixture copies the one into the other.
    ResetMatch(false);
    SetFixture();
    SetDates();
}

void CItalianSupercup::SetDates() { matchDate = SeasonDate(21, 8, 1999); }

uint16_t CItalianSupercup::Finalist(int index) const { return index == 0 ? leagueChampion : cupQualifier; }

// Without a match record there are no entrants to report, so the answer is 0 even though the two
// fields hold ids.
uint16_t CItalianSupercup::GetTeam(uint32_t index) const { return match ? Finalist(index == 0 ? 0 : 1) : 0; }

void CItalianSupercup::SetFixture()
{
    if (!match)
        return;
    match->homeTeam = leagueChampion;
    match->awayTeam = cupQualifier;
    // The venue is given as a club id, here the home side's.
    match->venue = leagueChampion;
}

bool CItalianSupercup::IsForeignNationality(uint16_t country) const { return !IsCountryInGroupA(country); }

char* CItalianSupercup::GetRoundName(uint16_t, const CGameDate*, char* buffer, uint32_t size) const
{
    return match ? CopyText(kFinalName, buffer, size) : nullptr;
}

// Serie A's own champion: its first Valdoria Cup place follows the table,
// which a title play-off may overturn. With the simplified leagues there is
// no Serie A to ask.
bool CItalianSupercup::ExchangeParticipants(uint32_t, bool collect, void** token)
{
    // The cast yields null both when nothing is registered under the id and when the competition
    // found there is of another class, so a replacement league is never asked for its champion.
    CCompetition* league = dynamic_cast<CSerieA*>(gRegistry ? gRegistry->Find(kSerieAId) : nullptr);
    CCompetition* cup = gRegistry ? gRegistry->Find(kItalianCupId) : nullptr;
    if (!ExchangeChampionAndCupWinner(collect, token, league, cup, leagueChampion, cupQualifier))
        return false;
    // Only the pass that does not collect rebuilds the match. The old record could still carry the
    // previous pairing or a finished result.
    if (!collect) {
        ResetMatch(false);
        SetFixture();
    }
    return true;
}

bool CItalianSupercup::PlayDay(const CGameDate* date, bool prepareOnly)
{
    // The played flag keeps a second call on the same date from running the final again and
    // replacing the champion.
    if (!date || !match || !(*date == matchDate) || match->played)
        return false;
    // Gate, extra time and the deciding flag are set only in this mode, so the preparing call has
    // to come before the playing one.
    if (prepareOnly) {
        match->ComputeGate(95, -1, -1, -1);
        match->extraTimeAllowed = true;
        match->decidingMatch = true;
        match->substitutes = kItalianSupercupMatchKind;
        gMatchContext |= kMatchBits;
    } else {
        currentHome = match->homeTeam;
        currentAway = match->awayTeam;
    }
    // Both modes go through Play, which is told by its second argument which of them is running.
    match->Play(true, prepareOnly);
    // Preparation gives no result yet, so it must stop before champion and runner-up are derived.
    if (prepareOnly)
        return true;
    // 1 stands for the home side, and any other value is taken as an away win. With home 205, away
    // 201 and a result of 1, champion becomes 205 and runnerUp 201.
    const bool homeWins = match->GetWinner() == 1;
    champion = homeWins ? match->homeTeam : match->awayTeam;
    runnerUp = homeWins ? match->awayTeam : match->homeTeam;
    ShowCompetitionHome(GetId(), champion);
    return true;
}

// Only the goals count: a final won on penalties is a draw here.

bool CItalianSupercup::WriteSection(CMvWriteBinaryFile* file)
{
    return WriteClubsAndFinal(file, kItalianSupercupSectionTag, cupQualifier, leagueChampion);
}

bool CItalianSupercup::ReadSection(CMvReadBinaryFile* file)
{
    return ReadClubsAndFinal(file, kItalianSupercupSectionTag, cupQualifier, leagueChampion);
}
