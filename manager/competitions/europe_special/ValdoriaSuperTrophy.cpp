#include "manager/competitions/europe_special/ValdoriaSuperTrophy.h"

#include <cstring>
#include <memory>
#include <new>

#include "manager/club/ManagerMessage.h"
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
constexpr const char kLongName[] = "Valdoria Super Trophy";
constexpr const char kShortName[] = "Valdoria S.T.";
constexpr const char kSectionTag[] = "SCEUR";
constexpr CCompetitionTypeRecord kTypeRecord = {8, 0xFFFF, 0xFFFF, 0, 0, 0};
constexpr const char* kStatusTexts[] = {"Champion", "Runner-up"};

constexpr uint32_t kContextSuperTrophy = 0xA2000; // European cup, super trophy, final
constexpr uint8_t kConditionPreset = 1;
constexpr uint32_t kRunnerUpMessage = 1187;

// Cards in this final count in both European cups.
constexpr uint32_t kCardCups[] = {kValdoriaCupId, kValdoriaTrophyId};
constexpr uint8_t kStatusSecondBooking = 7;
constexpr uint8_t kStatusSentOff = 2;
constexpr uint8_t kStatusCardBan = 4;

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

CValdoriaSuperTrophy::CValdoriaSuperTrophy() : CCompetition(kSuperTrophyId) { Reset(0); }

CValdoriaSuperTrophy::~CValdoriaSuperTrophy() { ResetMatch(true); }

CCompetition* CreateValdoriaSuperTrophy() { return CheckAllocation(new (std::nothrow) CValdoriaSuperTrophy()); }

void CValdoriaSuperTrophy::Reset(uint16_t number)
{
    fileNumber = number;
    m_swap.SetNumber(number);
    cupChampion = kSuperTrophyFirstCupChampion;
    trophyChampion = kSuperTrophyFirstTrophyChampion;
    venueTeam = kSuperTrophyFirstVenue;
    ResetMatch(false);
    SetFixture();
    SetDates();
}

bool CValdoriaSuperTrophy::ResetMatch(bool freeOnly)
{
    delete match;
    match = nullptr;
    if (!freeOnly)
        match = CheckAllocation(new (std::nothrow) CMatchRecord());
    return true;
}

void CValdoriaSuperTrophy::SetFixture()
{
    if (!match)
        return;
    match->homeTeam = trophyChampion;
    match->awayTeam = cupChampion;
    match->played = false;
    match->venue = venueTeam;
}

void CValdoriaSuperTrophy::SetDates() { matchDate = SeasonDate(27, 8, 1999); }

bool CValdoriaSuperTrophy::ExchangeParticipants(uint32_t, bool create, void** token)
{
    if (!token)
        return false;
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
    ResetMatch(false);
    SetFixture();
    delete carried;
    *token = nullptr;
    return true;
}

uint16_t CValdoriaSuperTrophy::SetFileNumber(uint16_t number)
{
    const uint16_t old = fileNumber;
    fileNumber = number;
    m_swap.SetNumber(number);
    return old;
}

// --- identity ------------------------------------------------------------------

const CCompetitionTypeRecord* CValdoriaSuperTrophy::GetTypeRecord() const { return &kTypeRecord; }
char* CValdoriaSuperTrophy::GetName(char* buffer, uint32_t size) const { return CopyText(kLongName, buffer, size); }
const char* CValdoriaSuperTrophy::GetNameText() const { return kLongName; }
char* CValdoriaSuperTrophy::GetShortName(char* buffer, uint32_t size) const
{
    return CopyText(kShortName, buffer, size);
}
const char* CValdoriaSuperTrophy::GetShortNameText() const { return kShortName; }

char* CValdoriaSuperTrophy::GetGroupName(uint16_t group, char* buffer, uint32_t size) const
{
    return group == 0 && size > 0 ? GetName(buffer, size) : nullptr;
}

char* CValdoriaSuperTrophy::GetRoundName(uint16_t group, const CGameDate* date, char* buffer, uint32_t size) const
{
    return GetFinalRoundName(match, matchDate, group, date, buffer, size);
}

bool CValdoriaSuperTrophy::IsFinalist(uint16_t team) const
{
    return team != 0 && (team == cupChampion || team == trophyChampion);
}

bool CValdoriaSuperTrophy::FindTeamMatch(CMatchRecord** match_, const CGameDate* date, uint16_t team,
                                         char* roundName, uint32_t size)
{
    if (!date || !IsFinalist(team) || !(*date == matchDate))
        return false;
    GetRoundName(0, date, roundName, size);
    if (match_)
        *match_ = match;
    return true;
}

bool CValdoriaSuperTrophy::PlaysOnDate(const CGameDate* date, uint16_t team)
{
    return date && IsFinalist(team) && *date == matchDate;
}

int CValdoriaSuperTrophy::GetTeamCount() const { return 2; }

uint16_t CValdoriaSuperTrophy::GetTeam(uint32_t index) const
{
    return index == 0 ? cupChampion : index == 1 ? trophyChampion : 0;
}

bool CValdoriaSuperTrophy::TakesPart(uint16_t team) const { return IsFinalist(team); }
int CValdoriaSuperTrophy::GetGroupCount() const { return 1; }
int CValdoriaSuperTrophy::GetGroupTeamCount(uint16_t group) const { return GetOneGroupTeamCount(*this, group); }
uint16_t CValdoriaSuperTrophy::GetGroupTeam(uint16_t group, uint32_t index) const
{
    return GetOneGroupTeam(*this, group, index);
}
bool CValdoriaSuperTrophy::IsTeamInGroup(uint16_t group, uint16_t team) const
{
    return IsTeamInOneGroup(*this, group, team);
}
bool CValdoriaSuperTrophy::IsMatchDate(CGameDate date) const { return date == matchDate; }
int CValdoriaSuperTrophy::GetRoundDateCount() const { return 1; }
CGameDate* CValdoriaSuperTrophy::GetRoundDate(int index) { return index == 0 ? &matchDate : nullptr; }
const char* CValdoriaSuperTrophy::GetBandText(int) const { return nullptr; }
bool CValdoriaSuperTrophy::IsForeignNationality(uint16_t) const { return false; }
uint16_t CValdoriaSuperTrophy::GetChampion() { return champion; }
uint16_t CValdoriaSuperTrophy::GetRunnerUp() { return runnerUp; }
CGameDate CValdoriaSuperTrophy::GetFirstDate() { return matchDate; }
CGameDate CValdoriaSuperTrophy::GetLastDate() { return matchDate; }

// --- the day -------------------------------------------------------------------

bool CValdoriaSuperTrophy::PlayDay(const CGameDate* date, bool prepareOnly)
{
    if (!date || !match || !(*date == matchDate) || match->played)
        return false;
    // A final without one of its clubs is not played: the other takes it.
    const bool playable = match->homeTeam != 0 && match->awayTeam != 0;
    if (prepareOnly) {
        if (!playable)
            return true;
        match->ComputeGate(100, -1, -1, -1);
        match->extraTimeAllowed = true;
        match->decidingMatch = true;
        match->engineFlag = 1; // the super final
        gMatchContext |= kContextSuperTrophy;
        match->nightOverride = kConditionPreset;
        match->Play(true, true);
        return true;
    }
    PlayEuropeanFinal(*match, champion, runnerUp);
    if (CTeam* loser = runnerUp ? gTeamTable.FindById(runnerUp) : nullptr)
        loser->PostMessage(CManagerMessage(kRunnerUpMessage));
    ShowCompetitionHome(GetId(), champion);
    return true;
}

// --- answers -------------------------------------------------------------------

int CValdoriaSuperTrophy::GetTeamStatus(uint16_t team)
{
    return match && match->played && team == champion ? 0 : 1;
}

const char* CValdoriaSuperTrophy::GetStatusText(int status) const
{
    return status == 0 || status == 1 ? kStatusTexts[status] : nullptr;
}

int CValdoriaSuperTrophy::GetPlayed(uint16_t team)
{
    return match && match->played && IsFinalist(team) ? 1 : 0;
}

// Only the goals count: a final won on penalties is a draw here.
int CValdoriaSuperTrophy::GetWon(uint16_t team) { return TallyFinalScore(match, team).won; }
int CValdoriaSuperTrophy::GetDrawn(uint16_t team) { return TallyFinalScore(match, team).drawn; }
int CValdoriaSuperTrophy::GetLost(uint16_t team) { return TallyFinalScore(match, team).lost; }
int CValdoriaSuperTrophy::GetGoalsFor(uint16_t team) { return TallyFinalScore(match, team).goalsFor; }
int CValdoriaSuperTrophy::GetGoalsAgainst(uint16_t team) { return TallyFinalScore(match, team).goalsAgainst; }

// --- cards ---------------------------------------------------------------------

void CValdoriaSuperTrophy::OnBooked(CPlayer* player) { RecordEuropeanBooking(*this, player); }

void CValdoriaSuperTrophy::OnSentOffSecondBooking(CPlayer* player)
{
    SetStatus(*this, player, kStatusSecondBooking, 2);
    SetStatusInCups(player, kStatusSecondBooking);
}

void CValdoriaSuperTrophy::OnSentOffDirect(CPlayer* player)
{
    SetStatus(*this, player, kStatusSentOff, 2);
    SetStatusInCups(player, kStatusSentOff);
}

// A booking here counts towards the bans of both European cups, not of this
// final.
void CValdoriaSuperTrophy::OnCardsAfterMatch(CPlayer* player, int bookings, int)
{
    if (!player || bookings != 1)
        return;
    for (uint32_t id : kCardCups) {
        const uint8_t cards = player->GetCardCount(uint16_t(id));
        if (cards != 1) {
            player->SetCardCount(uint16_t(id), uint8_t(cards + 1));
            continue;
        }
        if (const CCompetition* cup = RegisteredCup(id))
            SetStatus(*cup, player, kStatusCardBan, 1);
        player->SetCardCount(uint16_t(id), 0);
    }
}

// --- state ---------------------------------------------------------------------

bool CValdoriaSuperTrophy::WriteSection(CMvWriteBinaryFile* file)
{
    if (!match || !file || !file->FicheroAbierto())
        return false;
    CSectionWriter out(file, kSectionTag);
    out.U16(cupChampion);
    out.U16(trophyChampion);
    out.U16(venueTeam);
    out.Nested(out.Ok() && match->Write(*file));
    out.Date(matchDate);
    out.U16(champion);
    out.U16(runnerUp);
    return out.Finish();
}

bool CValdoriaSuperTrophy::ReadSection(CMvReadBinaryFile* file)
{
    if (!match)
        return false;
    CSectionReader in(file, kSectionTag);
    uint16_t cup = 0, trophy = 0, venue = 0, winner = 0, loser = 0;
    in.U16(cup);
    in.U16(trophy);
    in.U16(venue);
    // A record read whole replaces the match; assignment would keep some of
    // the old record's own fields.
    std::unique_ptr<CMatchRecord> read(CheckAllocation(new (std::nothrow) CMatchRecord()));
    in.Nested(in.Ok() && read->Read(*file));
    CGameDate date;
    in.Date(date);
    in.U16(winner);
    in.U16(loser);
    if (!in.Ok())
        return in.Finish();
    cupChampion = cup;
    trophyChampion = trophy;
    venueTeam = venue;
    delete match;
    match = read.release();
    matchDate = date;
    champion = winner;
    runnerUp = loser;
    return in.Finish();
}

bool CValdoriaSuperTrophy::SwapOut()
{
    return m_swap.SwapOut([this](CMvWriteBinaryFile* file) { return WriteSection(file); },
                          [this](bool freeOnly) { return ResetMatch(freeOnly); });
}

bool CValdoriaSuperTrophy::SwapIn()
{
    if (!m_swap.SwapIn([this](bool freeOnly) { return ResetMatch(freeOnly); },
                       [this](CMvReadBinaryFile* file) { return ReadSection(file); }))
        return false;
    // A swap file that went missing leaves the fixture as its members tell it,
    // unplayed.
    if (!match) {
        ResetMatch(false);
        SetFixture();
    }
    return true;
}

// --- presentation --------------------------------------------------------------

// The final's screen is not built yet.
CPxlWindow* CValdoriaSuperTrophy::CreateScreen(uint32_t) { return nullptr; }

const char* CValdoriaSuperTrophy::GetBadgeMediumPath(uint32_t) const
{
    return "Graficos\\copas\\med\\supercopa_europa med.bmp";
}

const char* CValdoriaSuperTrophy::GetBadgeMiniPath(uint32_t) const
{
    return "Graficos\\copas\\mini\\supercopa_europa mini.bmp";
}

const char* CValdoriaSuperTrophy::GetBadgeBigPath(uint32_t) const
{
    return "Graficos\\copas\\big\\supercopa_europa big.bmp";
}

const char* CValdoriaSuperTrophy::GetCalendarMiniPath(uint32_t) const
{
    return "Graficos\\copas\\calendario\\mini\\supercopa_europa calendario.bmp";
}

const char* CValdoriaSuperTrophy::GetCalendarBigPath(uint32_t) const
{
    return "Graficos\\copas\\calendario\\big\\supercopa_europa calendario big.bmp";
}

const char* CValdoriaSuperTrophy::GetResultsPicturePath(uint32_t) const
{
    return "Graficos\\copas\\resultado_competiciones\\r_supercopa_europa.bmp";
}

const char* CValdoriaSuperTrophy::GetChampionBackgroundPath(uint32_t) const
{
    return "graficos\\ingles\\campeon\\supercopeur_ING_fon.jpg";
}

CCompetitionColours* CValdoriaSuperTrophy::GetColours(CCompetitionColours* out) const
{
    return GetSingleFinalColours(out);
}
