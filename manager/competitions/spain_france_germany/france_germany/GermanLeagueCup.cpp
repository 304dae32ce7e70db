/*
 * Runs a six-club knockout cup over three dated rounds: four clubs open, their two winners join
 * the two direct entrants in the semifinals, and the final yields champion and runner-up. One
 * stage value drives it: the preparing pass of PlayDay pairs a round and advances the stage, which
 * then also serves as the index of the round to play. Playing a round fills the team list of the
 * next one, from which the next pairing is made. At the change of season the entrants are replaced
 * by the league-cup places of Bundesliga 1. Saving and swapping share one section format.
 */
#include "manager/competitions/spain_france_germany/france_germany/GermanLeagueCup.h"

#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/CupDraw.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/engine/SeasonDate.h"
#include "manager/competitions/europe_special/EuropeanCupRules.h"
#include "manager/competitions/europe_special/SharedBodies.h"
#include "manager/competitions/spain_france_germany/france_germany/FirstLevelLeague.h"
#include "manager/database/Country.h"
#include "manager/database/Format.h"
#include "pxlkit/core/BinaryFile.h"

namespace {

constexpr const char kLongName[] = "League Cup";
constexpr const char kShortName[] = "Lge. Cup";
constexpr const char kGermanLeagueCupSectionTag[] = "CLIGA";
constexpr CCompetitionTypeRecord kGermanLeagueCupTypeRecord = {8, 16, 2, 0, 0, 0};
// The order decides the path through the cup: places 0 and 1 wait for the semifinals, 2 meets 3
// and 4 meets 5 in the first round. Here 415 plays 404 and 421 plays 401, while 403 and 406 wait.
constexpr uint16_t kFirstEntrants[CGermanLeagueCup::kEntrants] = {403, 406, 415, 404, 421, 401};
constexpr uint8_t kRoundDates[CGermanLeagueCup::kRounds][2] = {{1, 7}, {13, 7}, {17, 7}};
// The four semifinal teams are two first-round winners and two direct entrants. The pairing steps
// use fixed indices into these lists, so the sizes must agree with them.
constexpr int kRoundTeams[CGermanLeagueCup::kRounds] = {4, 4, 2};
constexpr int kRoundMatches[CGermanLeagueCup::kRounds] = {2, 2, 1};
constexpr const char* kGermanLeagueCupRoundNames[CGermanLeagueCup::kRounds] = {"Round 1", "Semifinals", "Final"};
constexpr const char* kGermanLeagueCupStatusTexts[] = {"Champion", "Runner-up", "Semifinalist", "1st Round"};
constexpr uint32_t kRoundBits[CGermanLeagueCup::kRounds] = {0x80, 0x1000, 0x2000};
constexpr uint16_t kFinalGround = 415;

// An empty place (0) holds no club.
bool HoldsId(const CLista<uint16_t>& list, uint16_t team) { return team != 0 && ContainsId(list, team); }

} // namespace

CGermanLeagueCup::CGermanLeagueCup() : CCompetition(kGermanLeagueCupId) { InitFields(0); }

CGermanLeagueCup::~CGermanLeagueCup() { AllocateRounds(true); }

CCompetition* CreateGermanLeagueCup() { return CheckAllocation(new (std::nothrow) CGermanLeagueCup()); }

// AllocateRounds blanks the round dates, so SetDates has to come after it. With the stage at
// kNotSetUp, the next preparing day pairs the first round.
void CGermanLeagueCup::InitFields(uint16_t fileNumber)
{
    m_swap.SetNumber(fileNumber);
    champion = runnerUp = 0;
    AllocateRounds(false);
    std::memcpy(entrants, kFirstEntrants, sizeof(entrants));
    SetDates();
    stage = kNotSetUp;
}

void CGermanLeagueCup::SetDates()
{
    for (int r = 0; r < kRounds; ++r)
        rounds[r].date = SeasonDate(kRoundDates[r][0], kRoundDates[r][1], 1999);
}

// Empties the rounds and, unless freeOnly is set, sizes them again. It is all or nothing: if one
// list does not reach its size, the method calls itself to free everything and returns false.
// Entrants, stage and finalists are not touched.
bool CGermanLeagueCup::AllocateRounds(bool freeOnly)
{
    for (Round& round : rounds) {
        round.teams.RemoveAll();
        round.matches.RemoveAll();
        round.date = CGameDate();
    }
    if (freeOnly)
        return true;
    for (int r = 0; r < kRounds; ++r) {
        rounds[r].teams.SetSize(kRoundTeams[r]);
        rounds[r].matches.SetSize(kRoundMatches[r]);
        if (rounds[r].teams.count != kRoundTeams[r] || rounds[r].matches.count != kRoundMatches[r]) {
            AllocateRounds(true);
            return false;
        }
    }
    return true;
}

uint16_t CGermanLeagueCup::SetFileNumber(uint16_t number) { return m_swap.SetNumber(number); }

// --- identity ------------------------------------------------------------------

const CCompetitionTypeRecord* CGermanLeagueCup::GetTypeRecord() const { return &kGermanLeagueCupTypeRecord; }
char* CGermanLeagueCup::GetName(char* buffer, uint32_t size) const { return CopyText(kLongName, buffer, size); }
const char* CGermanLeagueCup::GetNameText() const { return kLongName; }
char* CGermanLeagueCup::GetShortName(char* buffer, uint32_t size) const
{
    return CopyText(kShortName, buffer, size);
}
const char* CGermanLeagueCup::GetShortNameText() const { return kShortName; }

char* CGermanLeagueCup::GetGroupName(uint16_t group, char* buffer, uint32_t size) const
{
    return group == 0 && size > 0 ? GetName(buffer, size) : nullptr;
}

char* CGermanLeagueCup::GetRoundName(uint16_t, const CGameDate* date, char* buffer, uint32_t size) const
{
    // A name is copied only if it fits with its terminator: "Semifinals" has 10 characters and
    // needs a size of at least 11. With size 0 nothing fits, so the buffer is not touched and may
    // be null.
    for (int r = 0; date && r < kRounds; ++r)
        if (rounds[r].date == *date && std::strlen(kGermanLeagueCupRoundNames[r]) < size)
            return CopyText(kGermanLeagueCupRoundNames[r], buffer, size);
    return nullptr;
}

// --- the clubs -----------------------------------------------------------------

bool CGermanLeagueCup::FindTeamMatch(CMatchRecord** match, const CGameDate* date, uint16_t team, char* roundName,
                                     uint32_t size)
{
    if (!date || team == 0)
        return false;
    // Paired matches are searched first, so that a club with a known opponent gets its match
    // record.
    for (Round& round : rounds) {
        if (!(round.date == *date))
            continue;
        for (int i = 0; i < round.matches.count; ++i) {
            CMatchRecord& m = round.matches.items[i];
            if (m.homeTeam == team || m.awayTeam == team) {
                if (match)
                    *match = &m;
                GetRoundName(0, date, roundName, size);
                return true;
            }
        }
    }
    // A club can be through to a round that is not paired yet. It still counts as playing that
    // day, and the null match tells the caller that the opponent is open.
    for (Round& round : rounds)
        if (round.date == *date && HoldsId(round.teams, team)) {
            if (match)
                *match = nullptr;
            GetRoundName(0, date, roundName, size);
            return true;
        }
    return false;
}

bool CGermanLeagueCup::PlaysOnDate(const CGameDate* date, uint16_t team)
{
    // The null match pointer and the zero-sized name buffer are both accepted by FindTeamMatch,
    // which then only answers yes or no.
    return FindTeamMatch(nullptr, date, team, nullptr, 0);
}

int CGermanLeagueCup::GetTeamCount() const { return kEntrants; }
uint16_t CGermanLeagueCup::GetTeam(uint32_t index) const { return index < kEntrants ? entrants[index] : 0; }

// Team 0 is refused because it marks an empty place and could otherwise match one among the
// entrants.
bool CGermanLeagueCup::TakesPart(uint16_t team) const
{
    for (uint16_t entrant : entrants)
        if (team != 0 && entrant == team)
            return true;
    return false;
}

int CGermanLeagueCup::GetGroupCount() const { return 1; }
int CGermanLeagueCup::GetGroupTeamCount(uint16_t group) const { return GetOneGroupTeamCount(*this, group); }
uint16_t CGermanLeagueCup::GetGroupTeam(uint16_t group, uint32_t index) const
{
    return GetOneGroupTeam(*this, group, index);
}
bool CGermanLeagueCup::IsTeamInGroup(uint16_t group, uint16_t team) const
{
    return IsTeamInOneGroup(*this, group, team);
}

bool CGermanLeagueCup::IsMatchDate(CGameDate date) const
{
    for (const Round& round : rounds)
        if (round.date == date)
            return true;
    return false;
}

int CGermanLeagueCup::GetRoundDateCount() const { return kRounds; }
CGameDate* CGermanLeagueCup::GetRoundDate(int index)
{
    // The pointer leads into the cup itself: a date changed through it also moves the day on which
    // PlayDay plays that round.
    return index >= 0 && index < kRounds ? &rounds[index].date : nullptr;
}

int CGermanLeagueCup::GetNonEuSigningLimit() const { return kGermanNonEuSigningLimit; }
const char* CGermanLeagueCup::GetNonEuSigningMessage() const { return kGermanNonEuSigningMessage; }
int CGermanLeagueCup::GetNonEuPlayingLimit() const { return kGermanNonEuPlayingLimit; }
const char* CGermanLeagueCup::GetNonEuPlayingMessage() const { return kGermanNonEuPlayingMessage; }
const char* CGermanLeagueCup::GetBandText(int) const { return nullptr; }
bool CGermanLeagueCup::IsForeignNationality(uint16_t country) const { return !IsCountryInGroupA(country); }
uint16_t CGermanLeagueCup::GetChampion() { return champion; }
uint16_t CGermanLeagueCup::GetRunnerUp() { return runnerUp; }
CGameDate CGermanLeagueCup::GetFirstDate() { return rounds[0].date; }
CGameDate CGermanLeagueCup::GetLastDate() { return rounds[kRounds - 1].date; }

int CGermanLeagueCup::GetTeamStatus(uint16_t team)
{
    // The latest round is asked first, because a finalist also stands in the semifinal list. A
    // club in neither list gets 3, even one that does not take part.
    if (team != 0 && team == champion)
        return 0;
    if (HoldsId(rounds[2].teams, team))
        return 1;
    return HoldsId(rounds[1].teams, team) ? 2 : 3;
}

const char* CGermanLeagueCup::GetStatusText(int status) const
{
    // Out-of-range values are clamped to the ends of the table: -1 gives "Champion" and 9 gives
    // "1st Round".
    return kGermanLeagueCupStatusTexts[status < 0 ? 0 : (status > 3 ? 3 : status)];
}

// Nothing is cached: the getters below each walk the three rounds again. A club outside the
// entrants gets the tally as constructed.
CScoreTally CGermanLeagueCup::Tally(uint16_t team) const
{
    CScoreTally tally;
    if (TakesPart(team))
        for (const Round& round : rounds)
            TallyByWinner(round.matches, team, tally);
    return tally;
}

int CGermanLeagueCup::GetPlayed(uint16_t team) { return Tally(team).played; }
int CGermanLeagueCup::GetWon(uint16_t team) { return Tally(team).won; }
int CGermanLeagueCup::GetDrawn(uint16_t team) { return Tally(team).drawn; }
int CGermanLeagueCup::GetLost(uint16_t team) { return Tally(team).lost; }
int CGermanLeagueCup::GetGoalsFor(uint16_t team) { return Tally(team).goalsFor; }
int CGermanLeagueCup::GetGoalsAgainst(uint16_t team) { return Tally(team).goalsAgainst; }

// The French and German leagues' card statuses; bookings lead to no ban.
void CGermanLeagueCup::OnBooked(CPlayer* player) { RecordEuropeanBooking(*this, player); }
void CGermanLeagueCup::OnSentOffSecondBooking(CPlayer* player) { RecordEuropeanSecondBooking(*this, player); }
void CGermanLeagueCup::OnSentOffDirect(CPlayer* player) { RecordEuropeanSendingOff(*this, player); }
void CGermanLeagueCup::OnCardsAfterMatch(CPlayer*, int, int) {}

// --- the day -------------------------------------------------------------------

void CGermanLeagueCup::DrawVenues(const uint16_t (&a)[2], const uint16_t (&b)[2], const TeamPair (&ties)[2],
                                  uint16_t (&venues)[2]) const
{
    // Grounds are drawn from the clubs of Bundesliga 2. Without that league n is 0, and club must
    // then not be called, since it reads through the league pointer.
    const CCompetition* league = gRegistry ? gRegistry->Find(kBundesliga2Id) : nullptr;
    const int n = league ? league->GetTeamCount() : 0;
    const auto club = [&](int i) { return league->GetTeam(uint32_t(i)); };
    // Builds the test for a possible host: not an empty place, not one of the two refused clubs
    // and not the other ground. Passing 0 as the other ground excludes nothing further.
    const auto hosts = [&](const uint16_t (&refused)[2], uint16_t other) {
        return [&refused, other](uint16_t c) { return c != 0 && c != refused[0] && c != refused[1] && c != other; };
    };
    venues[0] = DrawGround(n, club, hosts(a, 0), ties[0].home, ties[0].away);
    // The second draw refuses the first venue, so the order of the two draws matters and the ties
    // of one round do not share a ground.
    venues[1] = DrawGround(n, club, hosts(b, venues[0]), ties[1].home, ties[1].away);
}

void CGermanLeagueCup::PairFirstRound()
{
    Round& round = rounds[0];
    // A home team already entered means the round is paired, so repeated preparing days do not
    // draw the venues again. The count checks keep the fixed indices below within lists that may
    // have been freed.
    if (stage != kNotSetUp || round.matches.count < 2 || round.teams.count < 4 || round.matches.items[0].homeTeam)
        return;
    for (int i = 0; i < 4; ++i)
        round.teams.items[i] = entrants[2 + i];
    const uint16_t a[2] = {entrants[2], entrants[3]}, b[2] = {entrants[4], entrants[5]};
    const TeamPair ties[2] = {{a[0], a[1]}, {b[0], b[1]}};
    uint16_t venues[2];
    DrawVenues(a, b, ties, venues);
    // Tie t takes entrants 2 + 2t and 3 + 2t: places 2 and 3 for the first match, 4 and 5 for the
    // second.
    for (int t = 0; t < 2; ++t) {
        CMatchRecord& m = round.matches.items[t];
        m.homeTeam = entrants[2 + 2 * t];
        m.awayTeam = entrants[3 + 2 * t];
        m.venue = venues[t];
    }
    stage = kFirstRoundReady;
}

// Runs only on a day strictly after the first round, when PlayRound has put the winners into
// places 0 and 1 of this round's list.
void CGermanLeagueCup::PairSemiFinals(const CGameDate& date)
{
    Round& round = rounds[1];
    if (stage != kFirstRoundReady || round.matches.count < 2 || round.teams.count < 4 ||
        round.matches.items[0].homeTeam || !(rounds[0].date < date))
        return;
    uint16_t* entry = round.teams.items;
    // The direct entrants go in only now. PlayRound fills the first empty places, so the winners
    // needed 0 and 1 free, and 2 and 3 are left for these two.
    entry[2] = entrants[0];
    entry[3] = entrants[1];
    const uint16_t a[2] = {entry[0], entry[1]}, b[2] = {entry[2], entry[3]};
    const TeamPair ties[2] = {{entry[0], entrants[0]}, {entry[1], entrants[1]}};
    uint16_t venues[2];
    DrawVenues(a, b, ties, venues);
    // Each first-round winner is the home side against a direct entrant. If 415 and 401 came
    // through, the matches are 415 against 403 and 401 against 406.
    for (int t = 0; t < 2; ++t) {
        CMatchRecord& m = round.matches.items[t];
        m.homeTeam = entry[t];
        m.awayTeam = entrants[t];
        m.venue = venues[t];
    }
    stage = kSemiFinalsReady;
}

// Needs a day after the semifinals. The winner of the first semifinal is the home team, because
// PlayRound adds the winners in match order; the venue is fixed rather than drawn.
void CGermanLeagueCup::PairFinal(const CGameDate& date)
{
    Round& round = rounds[2];
    if (stage != kSemiFinalsReady || round.matches.count < 1 || round.teams.count < 2 ||
        round.matches.items[0].homeTeam || !(rounds[1].date < date))
        return;
    CMatchRecord& m = round.matches.items[0];
    m.homeTeam = round.teams.items[0];
    m.awayTeam = round.teams.items[1];
    m.venue = kFinalGround;
    stage = kFinalReady;
}

// Works in two passes over the same matches. The preparing pass computes the gate, marks the match
// as a deciding one with extra time allowed and calls Play with prepareOnly set; the second pass
// plays and passes the winner on.
bool CGermanLeagueCup::PlayRound(int r, bool prepareOnly)
{
    Round& round = rounds[r];
    for (int i = 0; i < round.matches.count; ++i) {
        CMatchRecord& m = round.matches.items[i];
        if (prepareOnly) {
            if (r == 0)
                m.ComputeGate(0, -1, -1, -1);
            else
                m.ComputeGate(100, -1, -1, 100);
            // The round's bit is added to the shared context, and bits set elsewhere stay.
            gMatchContext |= kRoundBits[r];
            m.extraTimeAllowed = true;
            m.decidingMatch = true;
        }
        m.Play(true, prepareOnly);
        if (prepareOnly)
            continue;
        // Any answer other than 1 counts as an away win, so a match must not end here without a
        // winner.
        const bool homeWins = m.GetWinner() == 1;
        const uint16_t winner = homeWins ? m.homeTeam : m.awayTeam;
        if (r + 1 < kRounds) {
            // The winner takes the first place that is still 0, which keeps match order. If no
            // place is free, the winner is not entered.
            CLista<uint16_t>& next = rounds[r + 1].teams;
            for (int k = 0; k < next.count; ++k)
                if (next.items[k] == 0) {
                    next.items[k] = winner;
                    break;
                }
            continue;
        }
        // Reached only for the final, as earlier rounds continue above. The champion must be
        // stored before it is passed to ShowCompetitionHome.
        champion = winner;
        runnerUp = homeWins ? m.awayTeam : m.homeTeam;
        ShowCompetitionHome(GetId(), champion);
        stage = kFinished;
    }
    return true;
}

bool CGermanLeagueCup::PlayDay(const CGameDate* date, bool prepareOnly)
{
    if (!date)
        return false;
    // Pairing happens only in the preparing pass, so a day has to be prepared before it is played.
    // The three calls can stand in a row because each checks the stage left by the one before, and
    // the later two also the date.
    if (prepareOnly) {
        PairFirstRound();
        PairSemiFinals(*date);
        PairFinal(*date);
    }
    bool result = false;
    // The stages from kFirstRoundReady to kFinalReady double as round indices 0 to 2, so their
    // values must stay consecutive and in round order. On a day that is not the round's date
    // nothing is played and the result is false.
    if (stage >= kFirstRoundReady && stage <= kFinalReady) {
        const int r = int(stage);
        if (rounds[r].date == *date && rounds[r].matches.count > 0)
            result = PlayRound(r, prepareOnly);
    }
    if (champion != 0 && runnerUp != 0)
        stage = kFinished;
    return result;
}

// --- the change of season -------------------------------------------------------

bool CGermanLeagueCup::ExchangeParticipants(uint32_t, bool collect, void** token)
{
    // The change of season takes two calls: the first, with collect set, copies the new entrants
    // into a block held by the token, and the second installs them and frees the block.
    if (!token)
        return false;
    if (collect) {
        *token = nullptr;
        auto* league = gRegistry ? dynamic_cast<CBundesliga1*>(gRegistry->Find(kBundesliga1Id)) : nullptr;
        if (!league)
            return false;
        auto* carried = CheckAllocation(new (std::nothrow) uint16_t[kEntrants]);
        // The places are copied, not referenced, so the second call does not depend on what the
        // league holds by then. Their order carries over: the first two become the direct
        // entrants. kEntrants must not exceed the league's six places.
        std::memcpy(carried, league->leagueCup, sizeof(uint16_t) * kEntrants);
        *token = carried;
        return true;
    }
    // A null token means that nothing was collected; the cup then keeps its clubs and results.
    auto* carried = static_cast<uint16_t*>(*token);
    if (!carried)
        return false;
    AllocateRounds(false);
    champion = runnerUp = 0;
    std::memcpy(entrants, carried, sizeof(entrants));
    stage = kNotSetUp;
    // The block was allocated as an array and belongs to the token until here. Clearing the token
    // prevents a second release.
    delete[] carried;
    *token = nullptr;
    return true;
}

// --- state ---------------------------------------------------------------------

bool CGermanLeagueCup::WriteSection(CMvWriteBinaryFile* file)
{
    if (!file || !file->FicheroAbierto())
        return false;
    CSectionWriter out(file, kGermanLeagueCupSectionTag);
    // The byte is the stage plus one, leaving 0 for a cup that is not set up: kSemiFinalsReady,
    // which is 1, is stored as 2. ReadSection takes the fields in the same order as they are
    // written here, so both must change together.
    out.U8(stage >= kFirstRoundReady && stage <= kFinished ? uint8_t(stage + 1) : 0);
    for (uint16_t team : entrants)
        out.U16(team);
    for (const Round& round : rounds) {
        out.Date(round.date);
        out.Records(round.matches);
        out.Values(round.teams);
    }
    out.U16(champion);
    out.U16(runnerUp);
    return out.Finish();
}

bool CGermanLeagueCup::ReadSection(CMvReadBinaryFile* file)
{
    CSectionReader in(file, kGermanLeagueCupSectionTag);
    // Read aside: a section that breaks off leaves the cup as it was.
    Round read[kRounds];
    // The lists are given their fixed sizes before any record is read, and a list that falls short
    // fails the whole section.
    for (int r = 0; r < kRounds && in.Ok(); ++r) {
        read[r].teams.SetSize(kRoundTeams[r]);
        read[r].matches.SetSize(kRoundMatches[r]);
        if (read[r].teams.count != kRoundTeams[r] || read[r].matches.count != kRoundMatches[r])
            in.Fail();
    }
    uint8_t code = 0;
    in.U8(code);
    uint16_t clubs[kEntrants] = {};
    for (uint16_t& team : clubs)
        in.U16(team);
    for (Round& round : read) {
        in.Date(round.date);
        in.Records(round.matches);
        in.Values(round.teams);
    }
    uint16_t winner = 0, loser = 0;
    in.U16(winner);
    in.U16(loser);
    // Up to this point only local values have been filled; the members change below, once the
    // reader has reported no failure.
    if (!in.Ok())
        return in.Finish();
    // Codes 1 to 4 give stages 0 to 3. Any other byte, 0 included, gives a cup that is not set up.
    stage = code >= 1 && code <= 4 ? int32_t(code) - 1 : kNotSetUp;
    std::memcpy(entrants, clubs, sizeof(entrants));
    // The records move whole: a copy keeps the target's goalkeepers, gate
    // figures and pitch, which a loaded cup must take from the file.
    for (int r = 0; r < kRounds; ++r) {
        // Swapping pointer and count together keeps each list consistent. The previous lists end
        // up in the local rounds and go out of scope with them.
        std::swap(rounds[r].teams.items, read[r].teams.items);
        std::swap(rounds[r].teams.count, read[r].teams.count);
        std::swap(rounds[r].matches.items, read[r].matches.items);
        std::swap(rounds[r].matches.count, read[r].matches.count);
        rounds[r].date = read[r].date;
    }
    champion = winner;
    runnerUp = loser;
    return in.Finish();
}

// The swap file uses the same section as a saved game. AllocateRounds releases only the rounds, so
// entrants, stage and finalists stay in memory meanwhile.
bool CGermanLeagueCup::SwapOut()
{
    return m_swap.SwapOut([this](CMvWriteBinaryFile* file) { return WriteSection(file); },
                          [this](bool freeOnly) { return AllocateRounds(freeOnly); });
}

bool CGermanLeagueCup::SwapIn()
{
    // The rounds are handed over as an allocation step and a reading step. ReadSection replaces
    // entrants, stage and finalists too, not just the rounds.
    return m_swap.SwapIn([this](bool freeOnly) { return AllocateRounds(freeOnly); },
                         [this](CMvReadBinaryFile* file) { return ReadSection(file); });
}

// --- presentation --------------------------------------------------------------

const char* CGermanLeagueCup::GetBadgeMediumPath(uint32_t) const
{
    // This and the following picture paths are fixed literals: the argument is ignored, and the
    // caller must not free the result.
    return "Graficos\\copas\\med\\supercopa alemana med.bmp";
}
const char* CGermanLeagueCup::GetBadgeMiniPath(uint32_t) const
{
    return "Graficos\\copas\\mini\\supercopa alemana mini.bmp";
}
const char* CGermanLeagueCup::GetBadgeBigPath(uint32_t) const
{
    return "Graficos\\copas\\big\\supercopa alemana big.bmp";
}
const char* CGermanLeagueCup::GetCalendarMiniPath(uint32_t) const
{
    return "Graficos\\copas\\calendario\\mini\\supercopa alemana calendario.bmp";
}
const char* CGermanLeagueCup::GetCalendarBigPath(uint32_t) const
{
    return "Graficos\\copas\\calendario\\big\\supercopa alemana calendario big.bmp";
}
const char* CGermanLeagueCup::GetResultsPicturePath(uint32_t) const
{
    return "Graficos\\copas\\resultado_competiciones\\r_supercopa alemana.bmp";
}
const char* CGermanLeagueCup::GetChampionBackgroundPath(uint32_t) const
{
    return "graficos\\ingles\\campeon\\supercopale_ING_fon.jpg";
}

// The colours of the one-match finals.
CCompetitionColours* CGermanLeagueCup::GetColours(CCompetitionColours* out) const
{
    return GetSingleFinalColours(out);
}
