/*
 * Runs a knockout cup of 2 to 64 teams in up to six rounds, over one or two legs. SetTeams picks
 * the opening round from the team count, sizes the per-round lists and sets the dates. After that
 * PlayDay drives everything: its prepare call makes the draws that are due and readies the day's
 * matches, its second call plays them and puts the winners into the next round's team list. The
 * shared stage value holds the round in progress or one of two markers, not started and finished,
 * and most queries read it or the lists directly. WriteSection and ReadSection carry the whole
 * state to and from the swap file.
 */
#include "manager/competitions/europe_special/VirtualRounds.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <new>

#include "manager/competitions/engine/CareerScreens.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/SeasonDate.h"
#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/europe_special/EuropeanCupRules.h"
#include "manager/competitions/europe_special/SharedBodies.h"
#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/core/PxlException.h"

namespace {

const uint32_t kRoundsId = kVirtualRoundsId;
constexpr const char kVirtualSectionTag[] = "SIMUMUNDIRONDAS";

// Day and month of the first leg, then of the second. A one-leg cup plays on the first pair alone,
// but the second pair still matters to DrawRound.
struct CRoundDates {
    uint8_t firstDay, firstMonth, secondDay, secondMonth;
};
constexpr int kRoundYear = 1999;
constexpr CRoundDates kRoundDates[kVirtualRounds] = {{23, 1, 25, 1}, {20, 2, 22, 2}, {13, 3, 15, 3},
                                                      {10, 4, 12, 4}, {27, 4, 29, 4}, {29, 5, 1, 6}};

// Indexed by round, so the rounds of 64, 32 and 16 teams share one name. DrawRound copies these
// into a 16-byte caption, which a longer name would overrun and be cut.
constexpr const char* kVirtualRoundNames[kVirtualRounds] = {"1st Round", "1st Round",  "1st Round",
                                                     "Quarters",  "Semifinals", "Final"};
// Indexed by the result of GetTeamStatus: the best placing comes first and each step further on is
// one round earlier.
constexpr const char* kVirtualStatusTexts[] = {"Champion",   "Runner-up",   "Semifinalist", "Qtr. Finals",
                                        "1/8 Finals", "1/16 Finals", "1/32 Finals"};

// The match-kind bit of each round, and of a first and a return leg.
constexpr uint32_t kRoundBits[kVirtualRounds] = {0x80, 0x80, 0x80, 0x800, 0x1000, 0x2000};
constexpr uint32_t kFirstLegBit = 0x01;
constexpr uint32_t kReturnLegBit = 0x02;
// Round index, not a team count: 4 is the semifinals, so the semifinals and the final take the
// other gate call in PlayDay.
constexpr int kFullHouseFrom = 4;

// Packs a stage into one byte, with 0 kept for not started and rounds moved up by one: round 2 is
// stored as 3, and StageFromCode turns 3 back into 2.
uint8_t VirtualStageCode(int32_t value) { return value == kVirtualRoundsNotStarted ? 0 : uint8_t(value + 1); }
bool IsStageValue(int32_t value) { return value >= 0 && value <= kVirtualRoundsNotStarted; }
int32_t StageFromCode(uint8_t code) { return code == 0 ? kVirtualRoundsNotStarted : int32_t(code) - 1; }

// Halves 64 once per round until it meets the count: 16 teams give round 2, 2 teams give round 5,
// the final. A count that is no power of two from 2 to 64 gives -1, which SetTeams refuses.
int FirstRoundFor(size_t count)
{
    for (int r = 0; r < kVirtualRounds; ++r)
        if (count == size_t(64 >> r))
            return r;
    return -1;
}


// Team 0 marks a free slot in the round lists, so it is never reported as held, even when the list
// still has zeros.
bool Holds(const std::vector<uint16_t>& list, uint16_t team)
{
    for (uint16_t id : list)
        if (id == team && team != 0)
            return true;
    return false;
}

} // namespace

CVirtualRounds::CVirtualRounds() : CCompetition(kRoundsId) { InitFields(0); }

CCompetition* CreateVirtualRounds() { return CheckAllocation(new (std::nothrow) CVirtualRounds()); }

void CVirtualRounds::InitFields(uint16_t fileNumber)
{
    m_swap.SetNumber(fileNumber);
    stage = kVirtualRoundsNotStarted;
    ready = 0;
    champion = 0;
    runnerUp = 0;
}

// With reset set, empties everything, entrants included. Otherwise it leaves the entrants alone
// and makes blank lists for all six rounds: zeroed teams, fresh matches and default dates. Sizes
// depend on oneLeg, so that must be set first.
bool CVirtualRounds::BuildRounds(uint8_t reset)
{
    if (reset)
        entrants.RemoveAll();
    for (int r = 0; r < kVirtualRounds; ++r) {
        teams[r].clear();
        matches[r].clear();
        firstLegDates[r].clear();
        secondLegDates[r].clear();
    }
    if (reset)
        return true;
    try {
        for (int r = 0; r < kVirtualRounds; ++r) {
            teams[r].assign(size_t(64 >> r), 0);
            // Two-leg rounds keep all first legs in front and all return legs behind them. Round 3
            // has 8 teams and 4 ties, so 8 records: 0 to 3 are first legs, 4 to 7 the returns.
            matches[r].resize(size_t((oneLeg ? 32 : 64) >> r));
            firstLegDates[r].assign(size_t(TieCount(r)), CGameDate());
            secondLegDates[r].assign(size_t(TieCount(r)), CGameDate());
        }
    } catch (const std::bad_alloc&) {
        // Memory ran out part way, so the half-built lists are dropped too. The nested call
        // returns before it allocates, so it cannot end up here again.
        BuildRounds(1);
        return false;
    }
    return true;
}

// Fills the lists in place, so BuildRounds must have sized them. Rounds before the opening one get
// dates as well, which is why the searches below start at firstRound.
void CVirtualRounds::SetDates()
{
    for (int r = 0; r < kVirtualRounds; ++r) {
        const CRoundDates& d = kRoundDates[r];
        for (CGameDate& date : firstLegDates[r])
            date = SeasonDate(d.firstDay, d.firstMonth, kRoundYear);
        for (CGameDate& date : secondLegDates[r])
            date = SeasonDate(d.secondDay, d.secondMonth, kRoundYear);
    }
}

// Despite its name, a nonzero legs asks for single-leg ties. A list of the wrong length empties
// the cup and returns false.
bool CVirtualRounds::SetTeams(const std::vector<uint16_t>& list, uint8_t legs)
{
    const int first = FirstRoundFor(list.size());
    if (first < 0) {
        BuildRounds(1);
        ready = 0;
        return false;
    }
    // Must come before BuildRounds, which sizes the match lists by this flag.
    oneLeg = legs ? 1 : 0;
    ready = BuildRounds(0) ? 1 : 0;
    entrants.RemoveAll();
    for (uint16_t id : list)
        entrants.AddFiltered(id);
    firstRound = first;
    stage = kVirtualRoundsNotStarted;
    // Only after BuildRounds, which would otherwise overwrite the list with zeros. Later rounds
    // stay zero until PlayDay enters their winners.
    if (ready)
        teams[first] = list;
    SetDates();
    return ready != 0;
}

// Finds a tie's record: first legs sit at the tie number, return legs TieCount further on. Answers
// null for a round or tie out of range, for a second leg in a one-leg cup, and while the match
// lists are empty.
CMatchRecord* CVirtualRounds::Leg(int round, int tie, bool second)
{
    if (round < 0 || round >= kVirtualRounds || tie < 0 || tie >= TieCount(round) || (second && oneLeg))
        return nullptr;
    const size_t at = size_t(tie + (second ? TieCount(round) : 0));
    return at < matches[round].size() ? &matches[round][at] : nullptr;
}

// The date lists have one entry per tie, not per record, so the remainder brings a return leg back
// to its tie. In round 3, record 6 is the return of tie 2. The round's lists must be filled.
const CGameDate& CVirtualRounds::DateOf(int round, int record) const
{
    const int tie = record % TieCount(round);
    return IsReturnLeg(round, record) ? secondLegDates[round][size_t(tie)] : firstLegDates[round][size_t(tie)];
}

bool CVirtualRounds::ExchangeParticipants(uint32_t, bool, void**) { return false; }

uint16_t CVirtualRounds::SetFileNumber(uint16_t number) { return m_swap.SetNumber(number); }

// --- identity and queries -------------------------------------------------------

const CCompetitionTypeRecord* CVirtualRounds::GetTypeRecord() const
{
    static const CCompetitionTypeRecord kTypeRecord = {0xFFFF, 0xFFFF, 0xFFFF, 0, 1, 0};
    return &kTypeRecord;
}

char* CVirtualRounds::GetName(char* buffer, uint32_t size) const { return CopyText(GetNameText(), buffer, size); }
const char* CVirtualRounds::GetNameText() const { return "VIRTUAL COMPETITION"; }
char* CVirtualRounds::GetShortName(char* buffer, uint32_t size) const
{
    return CopyText(GetShortNameText(), buffer, size);
}
const char* CVirtualRounds::GetShortNameText() const { return "VIRTUAL COMP."; }

char* CVirtualRounds::GetRoundName(uint16_t, const CGameDate* date, char* buffer, uint32_t size) const
{
    if (!date || !buffer)
        return nullptr;
    for (int r = firstRound; r <= kVirtualFinal; ++r) {
        // A name that does not fit with its terminator is passed over rather than cut short, so a
        // small buffer can end in null although the date is a cup date.
        if (r < 0 || std::strlen(kVirtualRoundNames[r]) >= size)
            continue;
        for (int t = 0; t < int(firstLegDates[r].size()); ++t) {
            const bool on = firstLegDates[r][size_t(t)] == *date ||
                            (!oneLeg && t < int(secondLegDates[r].size()) && secondLegDates[r][size_t(t)] == *date);
            if (on)
                return CopyText(kVirtualRoundNames[r], buffer, size);
        }
    }
    return nullptr;
}

// Searches in two passes: first for a record that names the team on the date, then for a team that
// stands in a round still to be drawn. The second pass returns true with a null match, so callers
// must test *out as well. On false, nothing is written to out or roundName.
bool CVirtualRounds::FindTeamMatch(CMatchRecord** out, const CGameDate* date, uint16_t team, char* roundName,
                                   uint32_t size)
{
    if (!date || team == 0)
        return false;
    CMatchRecord* found = nullptr;
    bool any = false;
    for (int r = firstRound < 0 ? 0 : firstRound; r <= kVirtualFinal && !any; ++r)
        for (int i = 0; i < int(matches[r].size()) && !any; ++i) {
            CMatchRecord& m = matches[r][size_t(i)];
            if (DateOf(r, i) == *date && (m.homeTeam == team || m.awayTeam == team)) {
                found = &m;
                any = true;
            }
        }
    for (int r = firstRound < 0 ? 0 : firstRound; r <= kVirtualFinal && !any; ++r) {
        // Looking at the first tie is enough, since SetDates gives all ties of a round the same
        // two days.
        const bool dated = !firstLegDates[r].empty() &&
                           (firstLegDates[r][0] == *date || (!oneLeg && secondLegDates[r][0] == *date));
        any = dated && Holds(teams[r], team);
    }
    if (!any)
        return false;
    if (out)
        *out = found;
    if (roundName)
        GetRoundName(0, date, roundName, size);
    return true;
}

bool CVirtualRounds::PlaysOnDate(const CGameDate* date, uint16_t team)
{
    return FindTeamMatch(nullptr, date, team, nullptr, 0);
}

int CVirtualRounds::GetTeamCount() const { return entrants.Count(); }

// An index past the list answers the last entrant; an empty cup none.
uint16_t CVirtualRounds::GetTeam(uint32_t index) const
{
    const int count = entrants.Count();
    if (count == 0)
        return 0;
    return entrants[index < uint32_t(count) ? int(index) : count - 1];
}

bool CVirtualRounds::TakesPart(uint16_t team) const { return entrants.Contains(team); }
int CVirtualRounds::GetGroupCount() const { return 1; }
int CVirtualRounds::GetGroupTeamCount(uint16_t group) const { return GetOneGroupTeamCount(*this, group); }
uint16_t CVirtualRounds::GetGroupTeam(uint16_t group, uint32_t index) const
{
    return GetOneGroupTeam(*this, group, index);
}
bool CVirtualRounds::IsTeamInGroup(uint16_t group, uint16_t team) const { return IsTeamInOneGroup(*this, group, team); }

// Counts a date only once a tie on it has both teams, so rounds not yet drawn do not make match
// dates, unlike in GetRoundDateCount.
bool CVirtualRounds::IsMatchDate(CGameDate date) const
{
    for (int r = firstRound < 0 ? 0 : firstRound; r <= kVirtualFinal; ++r)
        for (int i = 0; i < int(matches[r].size()); ++i) {
            const CMatchRecord& m = matches[r][size_t(i)];
            if (m.homeTeam != 0 && m.awayTeam != 0 && DateOf(r, i) == date)
                return true;
        }
    return false;
}

// Counts one date per tie and leg from the opening round on, drawn or not. Sixteen teams over two
// legs have 8 + 4 + 2 + 1 = 15 ties and so 30 dates, many of them equal.
int CVirtualRounds::GetRoundDateCount() const
{
    int count = 0;
    for (int r = firstRound < 0 ? 0 : firstRound; r <= kVirtualFinal; ++r)
        count += int(firstLegDates[r].size()) + (oneLeg ? 0 : int(secondLegDates[r].size()));
    return count;
}

// Walks in the order GetRoundDateCount counts: a round's first legs, then its second legs, then
// the next round. With 16 teams and two legs, index 10 passes 8 first legs and lands on second-leg
// entry 2 of that round. The pointer goes into the live list, so it does not outlast a rebuild or
// a swap.
CGameDate* CVirtualRounds::GetRoundDate(int index)
{
    if (index < 0)
        return nullptr;
    for (int r = firstRound < 0 ? 0 : firstRound; r <= kVirtualFinal; ++r) {
        if (index < int(firstLegDates[r].size()))
            return &firstLegDates[r][size_t(index)];
        index -= int(firstLegDates[r].size());
        if (oneLeg)
            continue;
        if (index < int(secondLegDates[r].size()))
            return &secondLegDates[r][size_t(index)];
        index -= int(secondLegDates[r].size());
    }
    return nullptr;
}

int CVirtualRounds::GetNonEuSigningLimit() const { return 3; }
const char* CVirtualRounds::GetNonEuSigningMessage() const { return nullptr; }
const char* CVirtualRounds::GetNonEuPlayingMessage() const { return nullptr; }
const char* CVirtualRounds::GetBandText(int) const { return nullptr; }
bool CVirtualRounds::IsForeignNationality(uint16_t) const { return false; }
uint16_t CVirtualRounds::GetChampion() { return champion; }
uint16_t CVirtualRounds::GetRunnerUp() { return runnerUp; }

CGameDate CVirtualRounds::GetFirstDate()
{
    if (firstRound < 0 || firstRound > kVirtualFinal || firstLegDates[firstRound].empty())
        return CGameDate();
    CGameDate first = firstLegDates[firstRound][0];
    for (const CGameDate& d : firstLegDates[firstRound])
        if (d < first)
            first = d;
    return first;
}

CGameDate CVirtualRounds::GetLastDate()
{
    const std::vector<CGameDate>& final = oneLeg ? firstLegDates[kVirtualFinal] : secondLegDates[kVirtualFinal];
    // The final is a single tie, so entry 0 is its only date. An empty list means the rounds are
    // not built, and a default date is returned.
    return final.empty() ? CGameDate() : final[0];
}

// Gives -1 for a team outside the cup and 0 for the champion of a finished one. Otherwise it looks
// backwards for the latest round that lists the team, and each earlier round adds one: out in the
// quarters is two more than losing the final.
int CVirtualRounds::GetTeamStatus(uint16_t team)
{
    if (!TakesPart(team))
        return -1;
    if (stage == kVirtualRoundsFinished && team == champion)
        return 0;
    // The search starts at the round in progress, so a team that has already won its tie keeps its
    // present status until the next draw moves stage on.
    int from = stage;
    if (stage == kVirtualRoundsNotStarted)
        from = firstRound;
    if (stage == kVirtualRoundsFinished || from > kVirtualFinal)
        from = kVirtualFinal;
    for (int r = from; r >= 0; --r)
        if (Holds(teams[r], team))
            return kVirtualRoundsFinished - r;
    return 0;
}

const char* CVirtualRounds::GetStatusText(int status) const
{
    if (status < 0)
        return kVirtualStatusTexts[0];
    // Codes beyond the table are held at its last text, so 9 gives "1/32 Finals".
    const int last = int(std::size(kVirtualStatusTexts)) - 1;
    return kVirtualStatusTexts[status > last ? last : status];
}

// Adds up the match records anew on each call, and nothing is cached. Each of the six getters
// below therefore scans all rounds again for one number.
CScoreTally CVirtualRounds::Tally(uint16_t team) const
{
    CScoreTally tally;
    if (!TakesPart(team))
        return tally;
    for (int r = firstRound < 0 ? 0 : firstRound; r <= kVirtualFinal; ++r)
        for (const CMatchRecord& m : matches[r])
            TallyByWinner(m, team, tally);
    return tally;
}

int CVirtualRounds::GetPlayed(uint16_t team) { return Tally(team).played; }
int CVirtualRounds::GetWon(uint16_t team) { return Tally(team).won; }
int CVirtualRounds::GetDrawn(uint16_t team) { return Tally(team).drawn; }
int CVirtualRounds::GetLost(uint16_t team) { return Tally(team).lost; }
int CVirtualRounds::GetGoalsFor(uint16_t team) { return Tally(team).goalsFor; }
int CVirtualRounds::GetGoalsAgainst(uint16_t team) { return Tally(team).goalsAgainst; }

int CVirtualRounds::GetRoundReached(uint16_t team)
{
    if (!TakesPart(team))
        return -1;
    // Each later round a team stands in is a round won; the champion has
    // also won the final, which no later list records.
    int won = stage == kVirtualRoundsFinished && team == champion ? 1 : 0;
    // Starts one past the opening round, as standing there takes no win. In a 16-team cup the
    // champion is listed in rounds 3, 4 and 5, which makes 3, and the final makes 4.
    for (int r = (firstRound < 0 ? 0 : firstRound) + 1; r <= kVirtualFinal; ++r)
        won += Holds(teams[r], team);
    return won;
}

// The three card events go to the shared European cup rules, and OnCardsAfterMatch adds nothing to
// them.
void CVirtualRounds::OnBooked(CPlayer* player) { RecordEuropeanBooking(*this, player); }
void CVirtualRounds::OnSentOffSecondBooking(CPlayer* player) { RecordEuropeanSecondBooking(*this, player); }
void CVirtualRounds::OnSentOffDirect(CPlayer* player) { RecordEuropeanSendingOff(*this, player); }
void CVirtualRounds::OnCardsAfterMatch(CPlayer*, int, int) {}

const char* CVirtualRounds::GetBadgeMediumPath(uint32_t) const { return "Graficos\\copas\\med\\virtual med.bmp"; }
const char* CVirtualRounds::GetBadgeMiniPath(uint32_t) const { return "Graficos\\copas\\mini\\virtual mini.bmp"; }
const char* CVirtualRounds::GetBadgeBigPath(uint32_t) const { return "Graficos\\copas\\big\\virtual big.bmp"; }

const char* CVirtualRounds::GetDrawBackgroundPath(uint32_t) const
{
    return "Graficos\\comps\\sorteo\\copa_virtual.jpg";
}

const char* CVirtualRounds::GetCalendarMiniPath(uint32_t) const
{
    return "Graficos\\copas\\calendario\\mini\\virtual calendario.bmp";
}

const char* CVirtualRounds::GetCalendarBigPath(uint32_t) const
{
    return "Graficos\\copas\\calendario\\big\\virtual calendario big.bmp";
}

const char* CVirtualRounds::GetResultsPicturePath(uint32_t) const
{
    return "Graficos\\copas\\resultado_competiciones\\r_virtual.bmp";
}

const char* CVirtualRounds::GetChampionBackgroundPath(uint32_t) const
{
    return "graficos\\ingles\\campeon\\competvirtual_ING_fon.jpg";
}

CCompetitionColours* CVirtualRounds::GetColours(CCompetitionColours* out) const
{
    return GetVirtualCompetitionColours(out);
}

// --- the draws and the day ---------------------------------------------------------

void CVirtualRounds::DrawRound(int round, const CGameDate& date)
{
    // A round is drawn once and in sequence: the opening round while the cup is not started, any
    // other while the one before it is in progress.
    const bool turn = (firstRound == round && stage == kVirtualRoundsNotStarted) ||
                      (firstRound < round && stage == round - 1);
    if (!turn || matches[round].empty() || matches[round][0].homeTeam != 0)
        return;
    // Waits until the day after the previous round's second date, even in a one-leg cup. It holds
    // for the opening round too: a 16-team cup opens in round 2 and is not drawn until 22 February
    // has passed.
    if (round > 0 && (secondLegDates[round - 1].empty() || !(secondLegDates[round - 1][0] < date)))
        return;
    // Moved on before the draw screen, so if that screen ends in the exception below, the round
    // already counts as drawn and is not drawn twice.
    stage = round;
    RandomCupDraw(uint16_t(64 >> round), teams[round].data(), matches[round].data(), oneLeg != 0);
    // The final has just one possible pairing, so no draw screen is shown for it.
    if (round == kVirtualFinal)
        return;
    char caption[16];
    std::snprintf(caption, sizeof caption, "%s", kVirtualRoundNames[round]);
    for (char* c = caption; *c; ++c)
        *c = char(std::toupper(static_cast<unsigned char>(*c)));
    const CDrawScreenRequest request{kRoundsId,   64 >> round, matches[round].data(),
                                     oneLeg ? nullptr : matches[round].data() + TieCount(round),
                                     nullptr,     "VIRTUAL COMPETITION", caption, oneLeg != 0};
    const uint32_t code = RunDrawScreen(request);
    // These codes mean leaving the normal flow, and the exception carries the code up through
    // PlayDay to whoever handles it.
    if (IsFlowOut(code))
        throw CPxlException("", int32_t(code));
}

void CVirtualRounds::ShowDraw(const CGameDate& date) { DrawRound(0, date); }
void CVirtualRounds::ShowDraw2(const CGameDate& date) { DrawRound(1, date); }
void CVirtualRounds::ShowDraw3(const CGameDate& date) { DrawRound(2, date); }
void CVirtualRounds::ShowDraw4(const CGameDate& date) { DrawRound(3, date); }
void CVirtualRounds::ShowDraw5(const CGameDate& date) { DrawRound(4, date); }
// Draws the final, in spite of its name.
void CVirtualRounds::CheckRoundDate(const CGameDate& date) { DrawRound(kVirtualFinal, date); }

// Needs two calls for a date: one with prepareOnly true, which draws and sets matches up, then one
// with it false, which plays them. Draws happen only in the first, so without it a new round has
// no teams to play. Returns whether any match of the date was handled.
bool CVirtualRounds::PlayDay(const CGameDate* date, bool prepareOnly)
{
    if (!date)
        return false;
    if (prepareOnly) {
        // Tried in round order, and DrawRound turns down those whose turn has not come. This has
        // to precede the stage check, because a draw is what takes the cup out of not started.
        ShowDraw(*date);
        ShowDraw2(*date);
        ShowDraw3(*date);
        ShowDraw4(*date);
        ShowDraw5(*date);
        CheckRoundDate(*date);
    }
    // The not-started and finished markers both lie beyond the final's index, so neither gets to
    // the match loop.
    if (stage < firstRound || stage > kVirtualFinal)
        return false;
    const int r = stage;
    const int ties = TieCount(r);
    bool any = false;
    for (int i = 0; i < int(matches[r].size()); ++i) {
        CMatchRecord& m = matches[r][size_t(i)];
        // A tie not drawn, or a match already played, is left alone.
        if (!(DateOf(r, i) == *date) || m.played || m.homeTeam == 0 || m.awayTeam == 0)
            continue;
        any = true;
        const bool returnLeg = IsReturnLeg(r, i);
        // The winner is settled by the only leg or by the return leg; a first leg settles nothing.
        const bool deciding = oneLeg || returnLeg;
        if (prepareOnly) {
            if (r >= kFullHouseFrom)
                m.ComputeGate(100, -1, -1, 100);
            else
                m.ComputeGate(0, -1, -1, -1);
            // Adds the round's bit and, in a two-leg cup, the leg's bit to what is already set. A
            // semifinal return leg adds 0x1000 | 0x02 = 0x1002, a one-leg semifinal just 0x1000.
            gMatchContext |= kRoundBits[r] | (oneLeg ? 0 : (returnLeg ? kReturnLegBit : kFirstLegBit));
            if (returnLeg) {
                // The first leg of the same tie lies exactly one tie count earlier: with 4 ties,
                // record 6 goes with record 2.
                PrepareReturnLeg(m, matches[r][size_t(i - ties)]);
            } else if (deciding) {
                m.extraTimeAllowed = true;
                m.decidingMatch = true;
            }
            m.Play(true, true);
            continue;
        }
        // Set before Play, so that they describe this match while it runs.
        tiesInRound = ties;
        currentHome = m.homeTeam;
        currentAway = m.awayTeam;
        m.Play(true, false);
        if (!deciding)
            continue;
        uint16_t winner = 0, loser = 0;
        DecideTie(m, winner, loser);
        if (r == kVirtualFinal) {
            // Both places are stored before the home screen is shown, and stage turns to finished
            // only after it. The final is the last match, so the loop can be left here.
            champion = winner;
            runnerUp = loser;
            ShowCompetitionHome(kRoundsId, champion);
            stage = kVirtualRoundsFinished;
            return true;
        }
        // The winner takes the first free slot, so the next list fills in the order ties are
        // settled. It has one slot per tie of this round: 4 quarterfinals fill the 4 semifinal
        // places.
        for (uint16_t& slot : teams[r + 1])
            if (slot == 0) {
                slot = winner;
                break;
            }
    }
    return any;
}

// --- state section "SIMUMUNDIRONDAS" and swap file ------------------------------------

bool CVirtualRounds::WriteSection(CMvWriteBinaryFile* file)
{
    CSectionWriter out(file, kVirtualSectionTag);
    // An out-of-range stage fails the section instead of being squeezed into a byte that would
    // read back as something else.
    if (!IsStageValue(stage) || !IsStageValue(firstRound))
        out.Nested(false);
    out.U8(VirtualStageCode(stage));
    out.U8(VirtualStageCode(firstRound));
    out.U8(ready ? 1 : 0);
    out.U8(oneLeg ? 1 : 0);
    out.Nested(out.Ok() && entrants.Write(*file));
    for (const std::vector<uint16_t>& list : teams) {
        out.U16(uint16_t(list.size()));
        for (uint16_t id : list)
            out.U16(id);
    }
    for (const std::vector<CMatchRecord>& list : matches) {
        out.U16(uint16_t(list.size()));
        for (const CMatchRecord& m : list)
            if (out.Ok())
                out.Nested(m.Write(*file));
    }
    for (int r = 0; r < kVirtualRounds; ++r) {
        out.U16(uint16_t(firstLegDates[r].size()));
        // Both dates of a tie are written side by side, with a default date if there is no second,
        // so a one-leg cup has the same layout here.
        for (size_t t = 0; t < firstLegDates[r].size(); ++t) {
            out.Date(firstLegDates[r][t]);
            out.Date(t < secondLegDates[r].size() ? secondLegDates[r][t] : CGameDate());
        }
    }
    out.U16(champion);
    out.U16(runnerUp);
    return out.Finish();
}

// Reads into locals and touches the cup only once all values have come through, so a short or
// mismatched section leaves the current state as it was.
bool CVirtualRounds::ReadSection(CMvReadBinaryFile* file)
{
    CSectionReader in(file, kVirtualSectionTag);
    uint8_t stageCode = 0, firstCode = 0, readyByte = 0, legByte = 0;
    in.U8(stageCode);
    in.U8(firstCode);
    in.U8(readyByte);
    in.U8(legByte);
    if (in.Ok() && (stageCode > kVirtualRoundsNotStarted || firstCode > kVirtualRoundsNotStarted))
        in.Fail();
    // Built with the present filter, so the assignment further down does not lose it.
    CTeamSet readEntrants(entrants.GetFilter());
    in.Nested(in.Ok() && readEntrants.Read(*file));
    const bool single = legByte == 1;
    // Every count must be the one the section's leg flag gives the round.
    const auto count = [&](size_t want) {
        uint16_t stored = 0;
        if (in.U16(stored) && stored != want)
            in.Fail();
        return in.Ok();
    };
    std::vector<uint16_t> readTeams[kVirtualRounds];
    for (int r = 0; r < kVirtualRounds && count(size_t(64 >> r)); ++r) {
        readTeams[r].resize(size_t(64 >> r));
        for (uint16_t& id : readTeams[r])
            in.U16(id);
    }
    std::vector<CMatchRecord> readMatches[kVirtualRounds];
    for (int r = 0; r < kVirtualRounds && count(size_t((single ? 32 : 64) >> r)); ++r) {
        readMatches[r].resize(size_t((single ? 32 : 64) >> r));
        for (CMatchRecord& m : readMatches[r])
            if (in.Ok())
                in.Nested(m.Read(*file));
    }
    std::vector<CGameDate> readFirst[kVirtualRounds], readSecond[kVirtualRounds];
    for (int r = 0; r < kVirtualRounds && count(size_t(TieCount(r))); ++r) {
        readFirst[r].resize(size_t(TieCount(r)));
        readSecond[r].resize(size_t(TieCount(r)));
        for (int t = 0; t < TieCount(r); ++t) {
            in.Date(readFirst[r][size_t(t)]);
            in.Date(readSecond[r][size_t(t)]);
        }
    }
    uint16_t winner = 0, second = 0;
    in.U16(winner);
    in.U16(second);
    if (!in.Ok())
        return in.Finish();
    // From here on nothing is checked again. The lists are swapped in rather than copied, and the
    // old ones go away with the locals.
    oneLeg = single ? 1 : 0;
    stage = StageFromCode(stageCode);
    firstRound = StageFromCode(firstCode);
    ready = readyByte == 1 ? 1 : 0;
    entrants = readEntrants;
    for (int r = 0; r < kVirtualRounds; ++r) {
        teams[r].swap(readTeams[r]);
        matches[r].swap(readMatches[r]);
        firstLegDates[r].swap(readFirst[r]);
        secondLegDates[r].swap(readSecond[r]);
    }
    champion = winner;
    runnerUp = second;
    return in.Finish();
}

// The second callback frees the rounds and the entrants when passed true, and makes blank rounds
// when passed false.
bool CVirtualRounds::SwapOut()
{
    return m_swap.SwapOut([this](CMvWriteBinaryFile* file) { return WriteSection(file); },
                          [this](bool free) { return BuildRounds(free ? 1 : 0); });
}

bool CVirtualRounds::SwapIn()
{
    bool read = false;
    const bool ok = m_swap.SwapIn(
        [&read](bool) {
            // No lists are made here, since ReadSection brings its own. The flag only notes that
            // this callback ran, which tells a restored cup from one with nothing to load.
            read = true;
            return true;
        },
        [this](CMvReadBinaryFile* file) { return ReadSection(file); });
    if (!ok)
        return false;
    if (read)
        return true;
    // Nothing was loaded, so the cup in memory must be one that SetTeams completed. It then begins
    // as not started, ready for its first draw.
    if (!ready)
        return false;
    stage = kVirtualRoundsNotStarted;
    return true;
}
