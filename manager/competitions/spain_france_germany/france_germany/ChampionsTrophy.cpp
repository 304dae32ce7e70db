/*
 * Runs a cup that is one match between two clubs at a third club's ground. The constructor fills
 * in fixed first finalists, and ExchangeParticipants replaces them at a change of season. The
 * finalists live in the cup's own fields and SetFixture copies them into the match record, so a
 * change to them must be followed by SetFixture. PlayDay expects two calls for the match day: one
 * readies the match, the next plays it and records champion and runner-up.
 */
#include "manager/competitions/spain_france_germany/france_germany/ChampionsTrophy.h"

#include <new>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/engine/SeasonDate.h"
#include "manager/competitions/europe_special/EuropeanCupRules.h"
#include "manager/competitions/europe_special/SharedBodies.h"
#include "manager/competitions/spain_france_germany/france_germany/NationalCup.h"
#include "pxlkit/core/BinaryFile.h"

namespace {

constexpr const char kChampionsTrophySectionTag[] = "TFRAN";
constexpr CCompetitionTypeRecord kChampionsTrophyTypeRecord = {8, 16, 24, 0, 0, 0};
constexpr CSingleFinalNames kChampionsTrophyNames = {&kChampionsTrophyTypeRecord, "Champion\x92s trophy",
                                                     "Champ. trophy", "TFRAN"};
constexpr CCupPictures kChampionsTrophyPictures = {
    "Graficos\\copas\\med\\supercopa_francia med.bmp",
    "Graficos\\copas\\mini\\supercopa_francia mini.bmp",
    "Graficos\\copas\\big\\supercopa_francia big.bmp",
    "",
    "Graficos\\copas\\calendario\\mini\\supercopa_francia calendario.bmp",
    "Graficos\\copas\\calendario\\big\\supercopa_francia calendario big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_supercopa_francia.bmp",
    "graficos\\ingles\\campeon\\supercopfra_ING_fon.jpg",
};

// Finalists and ground of the first season only; later finalists come from the league and the cup.
constexpr uint16_t kFirstHome = 508;
constexpr uint16_t kFirstAway = 501;
constexpr uint16_t kGround = 502;
constexpr int32_t kTicketPrice = 5000;
constexpr uint32_t kMatchBits = 0x22000;

} // namespace

CChampionsTrophy::CChampionsTrophy()
    : CSingleFinal(kChampionsTrophyId, kChampionsTrophyNames, kChampionsTrophyPictures)
{
    InitFields(0);
}

CCompetition* CreateChampionsTrophy() { return CheckAllocation(new (std::nothrow) CChampionsTrophy()); }

void CChampionsTrophy::InitFields(uint16_t number)
{
    SetFileNumber(number);
    homeFinalist = kFirstHome;
    awayFinalist = kFirstAway;
    venueTeam = kGround;
    // The finalists must be set before this point, and the record reset before SetFixture, which
    // copies them into whatever record `match` then holds.
    ResetMatch(false);
    SetFixture();
    SetDates();
}

void CChampionsTrophy::SetDates() { matchDate = SeasonDate(31, 7, 1999); }

// Any index but 0 answers the away side.
uint16_t CChampionsTrophy::Finalist(int index) const { return index == 0 ? homeFinalist : awayFinalist; }

void CChampionsTrophy::SetFixture()
{
    if (!match)
        return;
    match->homeTeam = homeFinalist;
    match->awayTeam = awayFinalist;
    match->played = false;
    match->venue = venueTeam;
}

bool CChampionsTrophy::IsForeignNationality(uint16_t) const { return false; }

bool CChampionsTrophy::PlayDay(const CGameDate* date, bool prepareOnly)
{
    // The `played` test keeps a repeated call on the same date from playing the final again.
    if (!date || !match || !(*date == matchDate) || match->played)
        return false;
    if (prepareOnly) {
        match->ComputeGate(100, -1, -1, -1);
        match->SetTicketPrice(kTicketPrice);
        // There is no earlier leg to add up, so this match alone must give a winner: hence extra
        // time and the deciding flag, both set before Play.
        match->firstLegHome = match->firstLegAway = kNoFirstLeg;
        match->extraTimeAllowed = true;
        match->decidingMatch = true;
        // Or-ed in, so bits already set in the context stay.
        gMatchContext |= kMatchBits;
        match->Play(true, true);
        return true;
    }
    match->Play(true, false);
    // Any answer but 1 counts as an away win, so a champion is always named.
    const bool homeWins = match->GetWinner() == 1;
    champion = homeWins ? match->homeTeam : match->awayTeam;
    runnerUp = homeWins ? match->awayTeam : match->homeTeam;
    ShowCompetitionHome(GetId(), champion);
    return true;
}

bool CChampionsTrophy::ExchangeParticipants(uint32_t, bool collect, void** token)
{
    CCompetition* league = gRegistry ? gRegistry->Find(kDivision1Id) : nullptr;
    CCompetition* cup = gRegistry ? gRegistry->Find(kFrenchCupId) : nullptr;
    if (!ExchangeChampionAndCupWinner(collect, token, league, cup, homeFinalist, awayFinalist))
        return false;
    // The collect phase leaves the old fixture alone; only the apply phase rebuilds it from the
    // new finalists. The ground does not change.
    if (!collect) {
        ResetMatch(false);
        SetFixture();
    }
    return true;
}

// Only the goals count: a final won on penalties is a draw here.

bool CChampionsTrophy::WriteSection(CMvWriteBinaryFile* file)
{
    // ReadSection must use the same tag and the same order of finalists.
    return WriteClubsAndFinal(file, kChampionsTrophySectionTag, homeFinalist, awayFinalist);
}

bool CChampionsTrophy::ReadSection(CMvReadBinaryFile* file)
{
    return ReadClubsAndFinal(file, kChampionsTrophySectionTag, homeFinalist, awayFinalist);
}
