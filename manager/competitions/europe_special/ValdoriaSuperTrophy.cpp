/*
 * Stages a single yearly final between the champions of two other European cups. The season change
 * fetches both champions through a token in two calls, picks a ground and builds a fresh match
 * from them. On the match date PlayDay either prepares and starts the match or settles the result
 * and announces it. Cards shown in the final are carried over to both European cups through the
 * competition registry. The two clubs and the venue are kept beside the match and copied into it
 * by SetFixture, so they must be set first.
 */
#include "manager/competitions/europe_special/ValdoriaSuperTrophy.h"

#include <cstring>
#include <memory>
#include <new>

#include "manager/club/ManagerMessage.h"
#include "manager/competitions/engine/CardRules.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/engine/SeasonDate.h"
#include "manager/competitions/europe_special/EuropeanCupRules.h"
#include "manager/competitions/europe_special/SharedBodies.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "pxlkit/core/BinaryFile.h"

namespace {

const uint32_t kSuperTrophyId = 5003;
constexpr const char kValdoriaSuperTrophyLongName[] = "Valdoria Super Trophy";
constexpr const char kValdoriaSuperTrophyShortName[] = "Valdoria S.T.";
constexpr const char kValdoriaSuperTrophySectionTag[] = "SCEUR";
constexpr CCompetitionTypeRecord kValdoriaSuperTrophyTypeRecord = {8, 0xFFFF, 0xFFFF, 0, 0, 0};
constexpr CSingleFinalNames kValdoriaSuperTrophyNames = {&kValdoriaSuperTrophyTypeRecord, kValdoriaSuperTrophyLongName,
                                                         kValdoriaSuperTrophyShortName, kValdoriaSuperTrophySectionTag};
constexpr CCupPictures kValdoriaSuperTrophyPictures = {
    "Graficos\\copas\\med\\supercopa_europa med.bmp",
    "Graficos\\copas\\mini\\supercopa_europa mini.bmp",
    "Graficos\\copas\\big\\supercopa_europa big.bmp",
    "",
    "Graficos\\copas\\calendario\\mini\\supercopa_europa calendario.bmp",
    "Graficos\\copas\\calendario\\big\\supercopa_europa calendario big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_supercopa_europa.bmp",
    "graficos\\ingles\\campeon\\supercopeur_ING_fon.jpg",
};

constexpr uint32_t kContextSuperTrophy = 0xA2000; // European cup, super trophy, final
constexpr uint8_t kConditionPreset = 1;
constexpr uint32_t kRunnerUpMessage = 1187;

// Cards in this final count in both European cups.
constexpr uint32_t kCardCups[] = {kValdoriaCupId, kValdoriaTrophyId};
constexpr uint8_t kStatusCardBan = 4;

// Gives null while there is no registry, so callers test the result before using the cup.
CCompetition* RegisteredCup(uint32_t id) { return gRegistry ? gRegistry->Find(id) : nullptr; }

void SetStatus(const CCompetition& competition, CPlayer* player, uint8_t status, uint8_t matches)
{
    if (player)
        player->SetCompetitionStatus(status, matches, competition);
}

// A status of one match in each European cup that is registered.
void SetStatusInCups(CPlayer* player, uint8_t status)
{
    for (uint32_t id : kCardCups)
        if (const CCompetition* cup = RegisteredCup(id))
            SetStatus(*cup, player, status, 1);
}

} // namespace

// A new object is complete at once: Reset gives it the first season's clubs, ground and date.
CValdoriaSuperTrophy::CValdoriaSuperTrophy()
    : CSingleFinal(kSuperTrophyId, kValdoriaSuperTrophyNames, kValdoriaSuperTrophyPictures)
{
    Reset(0);
}

CValdoriaSuperTrophy::~CValdoriaSuperTrophy() = default;

// The non-throwing new yields null when memory runs out, and CheckAllocation gets to see that
// result.
CCompetition* CreateValdoriaSuperTrophy() { return CheckAllocation(new (std::nothrow) CValdoriaSuperTrophy()); }

// The clubs and venue are set before SetFixture, which copies them, and the match is renewed
// before it too, since SetFixture does nothing without one.
void CValdoriaSuperTrophy::Reset(uint16_t number)
{
    SetFileNumber(number);
    cupChampion = kSuperTrophyFirstCupChampion;
    trophyChampion = kSuperTrophyFirstTrophyChampion;
    venueTeam = kSuperTrophyFirstVenue;
    ResetMatch(false);
    SetFixture();
    SetDates();
}

void CValdoriaSuperTrophy::SetFixture()
{
    if (!match)
        return;
    // The trophy's champion is the home side and the cup's champion the away side, whatever ground
    // the venue names.
    match->homeTeam = trophyChampion;
    match->awayTeam = cupChampion;
    match->played = false;
    match->venue = venueTeam;
}

void CValdoriaSuperTrophy::SetDates() { matchDate = SeasonDate(27, 8, 1999); }

// Works in two calls sharing one token. With create set, it notes both current champions in a new
// token; without it, it takes the clubs from that token and rebuilds the final. The second call
// therefore no longer asks the cups, whose champions may have changed in between.
bool CValdoriaSuperTrophy::ExchangeParticipants(uint32_t, bool create, void** token)
{
    if (!token)
        return false;
    // The token is cleared before the cups are looked up. If either is not registered, the caller
    // is left with null, and the second call then returns false without touching the old final.
    if (create) {
        *token = nullptr;
        CCompetition* cup = RegisteredCup(kValdoriaCupId);
        CCompetition* trophy = RegisteredCup(kValdoriaTrophyId);
        if (!cup || !trophy)
            return false;
        auto* carried = CheckAllocation(new (std::nothrow) CSuperTrophyToken);
        carried->cupChampion = cup->GetChampion();
        carried->trophyChampion = trophy->GetChampion();
        *token = carried;
        return true;
    }
    if (!*token)
        return false;
    auto* carried = static_cast<CSuperTrophyToken*>(*token);
    ResetMatch(true);
    cupChampion = carried->cupChampion;
    trophyChampion = carried->trophyChampion;
    // The finalists' own grounds may host it. Without any ground big enough
    // the last one stays.
    if (const uint16_t ground = DrawNeutralFinalGround(0, 0))
        venueTeam = ground;
    // The venue is settled by now, as SetFixture copies it into the renewed match.
    ResetMatch(false);
    SetFixture();
    // The second call uses the token up. Clearing the caller's pointer as well makes a repeated
    // call stop at the null test instead of deleting it twice.
    delete carried;
    *token = nullptr;
    return true;
}

// --- identity ------------------------------------------------------------------

bool CValdoriaSuperTrophy::IsForeignNationality(uint16_t) const { return false; }

// Index 0 is the cup's champion, who plays away, so this order is the reverse of home and away in
// the match. Any other index gives the trophy's champion.
uint16_t CValdoriaSuperTrophy::Finalist(int index) const { return index == 0 ? cupChampion : trophyChampion; }

// --- the day -------------------------------------------------------------------

bool CValdoriaSuperTrophy::PlayDay(const CGameDate* date, bool prepareOnly)
{
    // Days other than the match date are turned down, and so is a final already played, so the
    // result is not settled twice.
    if (!date || !match || !(*date == matchDate) || match->played)
        return false;
    // A final without one of its clubs is not played: the other takes it.
    const bool playable = match->homeTeam != 0 && match->awayTeam != 0;
    if (prepareOnly) {
        // With a club missing there is nothing to prepare, yet the day still counts as handled.
        // Settling the result is left to the call without prepareOnly.
        if (!playable)
            return true;
        match->ComputeGate(100, -1, -1, -1);
        match->extraTimeAllowed = true;
        match->decidingMatch = true;
        match->engineFlag = 1; // the super final
        // Added with an OR, so context bits set earlier stay set.
        gMatchContext |= kContextSuperTrophy;
        match->nightOverride = kConditionPreset;
        match->Play(true, true);
        return true;
    }
    PlayEuropeanFinal(*match, champion, runnerUp);
    // A runner-up of 0, or one not found in the team table, gets no message; the competition
    // screen below is shown regardless.
    if (CTeam* loser = runnerUp ? gTeamTable.FindById(runnerUp) : nullptr)
        loser->PostMessage(CManagerMessage(kRunnerUpMessage));
    ShowCompetitionHome(GetId(), champion);
    return true;
}

// --- answers -------------------------------------------------------------------

int CValdoriaSuperTrophy::GetPlayed(uint16_t team)
{
    // There is just one match, so the answer is 1 for a finalist once it has been played and 0 in
    // every other case.
    return match && match->played && IsFinalist(team) ? 1 : 0;
}

// Only the goals count: a final won on penalties is a draw here.

// --- cards ---------------------------------------------------------------------

void CValdoriaSuperTrophy::OnSentOffSecondBooking(CPlayer* player)
{
    // The status covers two matches in this competition, but one match in each registered European
    // cup.
    SetStatus(*this, player, kStatusSecondBooking, 2);
    SetStatusInCups(player, kStatusSecondBooking);
}

void CValdoriaSuperTrophy::OnSentOffDirect(CPlayer* player)
{
    // Same spread as for a second booking, two matches here and one in each cup, with the status
    // for a direct dismissal.
    SetStatus(*this, player, kStatusDismissed, 2);
    SetStatusInCups(player, kStatusDismissed);
}

// A booking here counts towards the bans of both European cups, not of this
// final.
void CValdoriaSuperTrophy::OnCardsAfterMatch(CPlayer* player, int bookings, int)
{
    // Exactly one booking counts. A player with two leaves the counters alone, as the sending-off
    // handler sets his status.
    if (!player || bookings != 1)
        return;
    for (uint32_t id : kCardCups) {
        const uint8_t cards = player->GetCardCount(uint16_t(id));
        // Each cup keeps its own count, and the second card brings the ban. A count of 0 goes to 1
        // with no ban; a count of 1 gives a one-match ban and starts again at 0. The same booking
        // can thus ban a player in one cup and merely be counted in the other.
        if (cards != 1) {
            player->SetCardCount(uint16_t(id), uint8_t(cards + 1));
            continue;
        }
        if (const CCompetition* cup = RegisteredCup(id))
            SetStatus(*cup, player, kStatusCardBan, 1);
        // The count starts over even when the cup is not registered and no ban could be set.
        player->SetCardCount(uint16_t(id), 0);
    }
}

// --- state ---------------------------------------------------------------------

bool CValdoriaSuperTrophy::HasSavedState() const { return match != nullptr; }

// Clubs and venue come first, then the part written by WriteFinal. ReadSection expects this same
// order.
bool CValdoriaSuperTrophy::WriteSection(CMvWriteBinaryFile* file)
{
    if (!HasSavedState() || !file || !file->FicheroAbierto())
        return false;
    CSectionWriter out(file, kValdoriaSuperTrophySectionTag);
    out.U16(cupChampion);
    out.U16(trophyChampion);
    out.U16(venueTeam);
    WriteFinal(out);
    return out.Finish();
}

// Everything is read into locals first, so a section that breaks off leaves the clubs, the venue
// and the final as they were. An object without a match refuses to read at all.
bool CValdoriaSuperTrophy::ReadSection(CMvReadBinaryFile* file)
{
    if (!match)
        return false;
    CSectionReader in(file, kValdoriaSuperTrophySectionTag);
    uint16_t cup = 0, trophy = 0, venue = 0;
    in.U16(cup);
    in.U16(trophy);
    in.U16(venue);
    CFinalRead read;
    ReadFinal(in, read);
    if (!in.Ok())
        return in.Finish();
    cupChampion = cup;
    trophyChampion = trophy;
    venueTeam = venue;
    TakeFinal(read);
    return in.Finish();
}
