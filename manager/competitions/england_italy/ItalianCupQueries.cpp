// The Italian Cup's answers: names, dates, its clubs, how far a club went,
// its record, the status tag and pictures; its section and swap file.
#include <cstdio>
#include <cstring>
#include <new>

#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CupDraw.h"
#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/england_italy/ItalianCup.h"
#include "manager/competitions/europe_special/SharedBodies.h"
#include "manager/database/Country.h"
#include "pxlkit/core/BinaryFile.h"

namespace {

constexpr const char kName[] = "Italian Cup";
constexpr const char kItalianCupSectionTag[] = "CITALIA";
constexpr CCompetitionTypeRecord kItalianCupTypeRecord = {8, 16, 36, 0, 1, 0};
// Indexed by round, so entry 0 names the whole group stage and entries 1 to 5 the knock-out
// rounds, which LegName extends with the leg.
constexpr const char* kItalianCupRoundNames[CItalianCup::kRounds] = {"Minileague", "1st Round", "2nd Round",
                                                           "Qtr. Finals", "Semifinals", "Final"};
constexpr const char kPlayOffName[] = "Qualifier";
// Indexed by the number GetTeamStatus returns, best result first. These texts count the group
// stage as "Round 1", so knock-out round 1 reads "2nd Round" here and knock-out round 2 reads "3rd
// Round", one step ahead of kItalianCupRoundNames.
constexpr const char* kItalianCupStatusTexts[] = {"Champion",  "Runner-up", "Semifinalist", "Qtr. Finals",
                                        "3rd Round", "2nd Round", "Round 1"};
// The group dates, then two per tie of the 8, 8, 4, 2 and 1 ties.
constexpr int kDateCount = CItalianCup::kGroupMatchdays + 2 * (8 + 8 + 4 + 2 + 1);


// Ties of one round carry their own dates, so a round belongs to a day as soon as one of its
// entries matches. An empty list matches nothing.
bool HoldsDate(const CLista<CGameDate>& dates, const CGameDate& date)
{
    for (int i = 0; i < dates.count; ++i)
        if (dates.items[i] == date)
            return true;
    return false;
}

// "<round> - 1ST LEG" or "- 2ND LEG" into the buffer when it fits.
char* LegName(int r, bool secondLeg, char* buffer, uint32_t size)
{
    // The longest text, "Qtr. Finals - 2ND LEG", has 21 characters, so 64 bytes hold every round
    // name with its leg uncut. A longer name in the table has to respect this limit.
    char name[64];
    std::snprintf(name, sizeof name, "%s - %s", kItalianCupRoundNames[r], secondLeg ? "2ND LEG" : "1ST LEG");
    // The size must also cover the closing zero: "Final - 1ST LEG" has 15 characters and needs a
    // buffer of at least 16. Otherwise the buffer stays untouched and null tells the caller to go
    // on.
    if (!buffer || size <= std::strlen(name))
        return nullptr;
    std::memcpy(buffer, name, std::strlen(name) + 1);
    return buffer;
}

} // namespace

const CCompetitionTypeRecord* CItalianCup::GetTypeRecord() const { return &kItalianCupTypeRecord; }
char* CItalianCup::GetName(char* buffer, uint32_t size) const { return CopyText(kName, buffer, size); }
const char* CItalianCup::GetNameText() const { return kName; }
char* CItalianCup::GetShortName(char* buffer, uint32_t size) const { return CopyText(kName, buffer, size); }
const char* CItalianCup::GetShortNameText() const { return kName; }

char* CItalianCup::GetGroupName(uint16_t group, char* buffer, uint32_t size) const
{
    // To the outside the cup is a single group, number 0, that bears the cup's own name. The eight
    // first-stage groups are not offered through this interface.
    return group == 0 && size > 0 ? GetName(buffer, size) : nullptr;
}

uint16_t CItalianCup::SetFileNumber(uint16_t number)
{
    const uint16_t old = fileNumber;
    fileNumber = number;
    // The swap file keeps its own copy of the number, so both have to change together. The
    // previous number goes back to the caller.
    m_swap.SetNumber(number);
    return old;
}

// A name that does not fit is passed over and the search goes on.
char* CItalianCup::GetRoundName(uint16_t, const CGameDate* date, char* buffer, uint32_t size) const
{
    if (!date)
        return nullptr;
    // Group days are tried before the knock-out rounds, and within a round the first legs before
    // the return legs, so the earliest stage wins when several share a date.
    for (const CGameDate& day : groupDates)
        if (day == *date)
            if (char* name = CopyText(kItalianCupRoundNames[0], buffer, size))
                return name;
    for (int r = 1; r < kRounds; ++r) {
        if (HoldsDate(firstLegDates[r], *date))
            if (char* name = LegName(r, false, buffer, size))
                return name;
        if (HoldsDate(secondLegDates[r], *date))
            if (char* name = LegName(r, true, buffer, size))
                return name;
    }
    // The deciding match comes last, and its date counts only while the match exists; playOffDate
    // alone does not mean that one is due.
    if (europeanPlayOff && playOffDate == *date)
        return CopyText(kPlayOffName, buffer, size);
    return nullptr;
}

bool CItalianCup::FindTeamMatch(CMatchRecord** found, const CGameDate* date, uint16_t team, char* roundName,
                                uint32_t size)
{
    if (!date || team == 0)
        return false;
    // Reports a hit only when the round name could be written. Until then the caller's match
    // pointer is left alone, and the search continues after a name that did not fit. The caller
    // may pass a null found when only the name matters.
    const auto give = [&](CMatchRecord* match, char* name) {
        if (!name)
            return false;
        if (found)
            *found = match;
        return true;
    };
    for (int d = 0; d < kGroupMatchdays; ++d) {
        if (!(groupDates[d] == *date))
            continue;
        for (int g = 0; g < kGroupCount; ++g)
            for (int m = 0; m < 2; ++m) {
                // Round 0 keeps all group matches in one list, 12 per group and two per matchday.
                // Group 3, matchday 2, second match is 12 * 3 + 2 * 2 + 1 = 41, all counted from
                // zero; eight groups fill 96 records.
                const int at = 12 * g + 2 * d + m;
                if (at < firstLegs[0].count && Involves(firstLegs[0].items[at], team) &&
                    give(&firstLegs[0].items[at], CopyText(kItalianCupRoundNames[0], roundName, size)))
                    return true;
            }
    }
    // Records and dates are separate lists joined by the tie's index, so each loop stops at the
    // shorter of the two.
    for (int r = 1; r < kRounds; ++r) {
        for (int i = 0; i < firstLegs[r].count && i < firstLegDates[r].count; ++i)
            if (firstLegDates[r].items[i] == *date && Involves(firstLegs[r].items[i], team) &&
                give(&firstLegs[r].items[i], LegName(r, false, roundName, size)))
                return true;
        for (int i = 0; i < secondLegs[r].count && i < secondLegDates[r].count; ++i)
            if (secondLegDates[r].items[i] == *date && Involves(secondLegs[r].items[i], team) &&
                give(&secondLegs[r].items[i], LegName(r, true, roundName, size)))
                return true;
    }
    // A place of a round whose ties are not set up yet.
    for (int leg = 0; leg < 2; ++leg)
        for (int r = 1; r < kRounds; ++r) {
            // All first legs are searched before any return leg. Places are filled ahead of the
            // match records, so a club can be known to play on a day while its tie has no record
            // yet.
            const CLista<CGameDate>& dates = leg == 0 ? firstLegDates[r] : secondLegDates[r];
            // Two neighbouring places make one tie: places 4 and 5 both belong to tie 2 and share
            // its date. A hit here returns true with the match set to null, so callers must check
            // the pointer as well as the result.
            for (int p = 0; p < roundTeams[r].count; ++p)
                if (roundTeams[r].items[p] == team && p / 2 < dates.count && dates.items[p / 2] == *date &&
                    give(nullptr, GetRoundName(0, date, roundName, size)))
                    return true;
        }
    return europeanPlayOff && playOffDate == *date && Involves(*europeanPlayOff, team) &&
           give(europeanPlayOff.get(), GetRoundName(0, date, roundName, size));
}

// Follows the same stages as FindTeamMatch but needs neither a record nor a name buffer. The two
// walks should stay in step, or a club could be reported as playing on a day for which no match is
// found.
bool CItalianCup::PlaysOnDate(const CGameDate* date, uint16_t team)
{
    if (!date || team == 0)
        return false;
    for (int d = 0; d < kGroupMatchdays; ++d)
        if (groupDates[d] == *date)
            for (int g = 0; g < kGroupCount; ++g)
                for (int m = 0; m < 2; ++m) {
                    // The same layout of round 0 as in FindTeamMatch: 12 records per group, two
                    // per matchday.
                    const int at = 12 * g + 2 * d + m;
                    if (at < firstLegs[0].count && Involves(firstLegs[0].items[at], team))
                        return true;
                }
    for (int r = 1; r < kRounds; ++r) {
        for (int i = 0; i < firstLegs[r].count && i < firstLegDates[r].count; ++i)
            if (firstLegDates[r].items[i] == *date && Involves(firstLegs[r].items[i], team))
                return true;
        for (int i = 0; i < secondLegs[r].count && i < secondLegDates[r].count; ++i)
            if (secondLegDates[r].items[i] == *date && Involves(secondLegs[r].items[i], team))
                return true;
        // Covers clubs that already hold a place in the round although their pairing is not in the
        // records; either leg's date of their tie is enough.
        for (int p = 0; p < roundTeams[r].count; ++p) {
            if (roundTeams[r].items[p] != team)
                continue;
            const int tie = p / 2;
            if ((tie < firstLegDates[r].count && firstLegDates[r].items[tie] == *date) ||
                (tie < secondLegDates[r].count && secondLegDates[r].items[tie] == *date))
                return true;
        }
    }
    return europeanPlayOff && playOffDate == *date && Involves(*europeanPlayOff, team);
}

// The entrants: the group stage, then the clubs entering at the 1st and at
// the 2nd Round (the first place of each tie).
int CItalianCup::GetTeamCount() const { return roundTeams[0].count + roundTeams[1].count / 2 + roundTeams[2].count / 2; }

// Walks three stretches as one list. With 32 group clubs and 16 places in each of rounds 1 and 2
// there are 48 entrants: index 35 becomes 3 in the second stretch and reads place 6 of round 1,
// index 45 becomes 5 in the third and reads place 10 of round 2.
uint16_t CItalianCup::GetTeam(uint32_t index) const
{
    const int count = GetTeamCount();
    if (count == 0)
        return 0;
    // An index past the end gives the last entrant instead of failing; only a cup without entrants
    // answers 0.
    int i = index >= uint32_t(count) ? count - 1 : int(index);
    if (i < roundTeams[0].count)
        return roundTeams[0].items[i];
    i -= roundTeams[0].count;
    if (i < roundTeams[1].count / 2)
        return roundTeams[1].items[2 * i];
    i -= roundTeams[1].count / 2;
    return roundTeams[2].items[2 * i];
}

bool CItalianCup::IsEntrant(uint16_t team) const
{
    // Club 0 stands for no club and has to be refused first, since empty places would otherwise
    // match it. Rounds after the 2nd need no look, because nobody enters the cup there.
    return team != 0 && (ContainsId(roundTeams[0], team) || ContainsId(roundTeams[1], team) ||
                         ContainsId(roundTeams[2], team));
}

bool CItalianCup::TakesPart(uint16_t team) const { return IsEntrant(team); }
// One group for the whole cup, matching GetGroupName; the group queries below work on the complete
// entrant list through the shared one-group helpers.
int CItalianCup::GetGroupCount() const { return 1; }
int CItalianCup::GetGroupTeamCount(uint16_t group) const { return GetOneGroupTeamCount(*this, group); }
uint16_t CItalianCup::GetGroupTeam(uint16_t group, uint32_t index) const
{
    return GetOneGroupTeam(*this, group, index);
}
bool CItalianCup::IsTeamInGroup(uint16_t group, uint16_t team) const { return IsTeamInOneGroup(*this, group, team); }

bool CItalianCup::IsMatchDate(CGameDate date) const
{
    for (int r = 1; r < kRounds; ++r) {
        for (int i = 0; i < firstLegs[r].count && i < firstLegDates[r].count; ++i) {
            const CMatchRecord& m = firstLegs[r].items[i];
            // A tie has its date before its clubs are known, so the date counts only once both
            // sides are filled in. This is stricter than PlaysOnDate, which accepts a mere place
            // in the round.
            if (m.homeTeam && m.awayTeam && firstLegDates[r].items[i] == date)
                return true;
        }
        for (int i = 0; i < secondLegs[r].count && i < secondLegDates[r].count; ++i) {
            const CMatchRecord& m = secondLegs[r].items[i];
            if (m.homeTeam && m.awayTeam && secondLegDates[r].items[i] == date)
                return true;
        }
    }
    return europeanPlayOff && playOffDate == date;
}

// Six group days plus two legs for each of 23 ties make 52 dates, the valid indexes of
// GetRoundDate being 0 to 51.
int CItalianCup::GetRoundDateCount() const { return kDateCount; }

// Returns a pointer into the cup's own lists, so writing through it moves the date itself, and it
// must not be kept once the rounds are freed or sized again.
CGameDate* CItalianCup::GetRoundDate(int index)
{
    if (index < 0 || index >= kDateCount)
        return nullptr;
    if (index < kGroupMatchdays)
        return &groupDates[index];
    int i = index - kGroupMatchdays;
    for (int r = 1; r < kRounds; ++r) {
        const int ties = firstLegDates[r].count;
        // Within a round the dates alternate first leg, return leg, tie by tie. Index 25 gives i =
        // 19; round 1 with 8 ties takes 16 of them, leaving 3, which is the return leg of tie 1 in
        // round 2.
        if (i < 2 * ties)
            return i % 2 == 0 ? &firstLegDates[r].items[i / 2]
                              : (i / 2 < secondLegDates[r].count ? &secondLegDates[r].items[i / 2] : nullptr);
        i -= 2 * ties;
    }
    return nullptr;
}

const char* CItalianCup::GetNonEuSigningMessage() const
{
    return "You can not sign with more than 3 players from outside the EU.";
}

const char* CItalianCup::GetNonEuPlayingMessage() const
{
    return "You can not align more than three players from outside the EU.";
}

const char* CItalianCup::GetBandText(int) const { return nullptr; }
bool CItalianCup::IsForeignNationality(uint16_t country) const { return !IsCountryInGroupA(country); }
uint16_t CItalianCup::GetChampion() { return champion; }
uint16_t CItalianCup::GetRunnerUp() { return runnerUp; }
CGameDate CItalianCup::GetFirstDate() { return groupDates[0]; }

CGameDate CItalianCup::GetLastDate()
{
    // The final's return leg normally closes the cup; a deciding match for the European place
    // extends it only when it is played later. Without allocated rounds the result starts from a
    // default date.
    CGameDate last = secondLegDates[kFinal].count > 0 ? secondLegDates[kFinal].items[0] : CGameDate();
    if (europeanPlayOff && last < playOffDate)
        last = playOffDate;
    return last;
}

// Lower is better: 0 for the champion, 6 - k for a club whose furthest place is in round k, 6 for
// one found in no knock-out round searched, and -1 for a club outside the cup. A beaten finalist
// gets 6 - 5 = 1.
int CItalianCup::GetTeamStatus(uint16_t team)
{
    if (!TakesPart(team))
        return -1;
    if (round == kFinished && team == champion)
        return 0;
    // Neither kNotStarted (7) nor kFinished (6) is a valid index into roundTeams, so both are
    // mapped to a real round. During the group stage r is 0, the loop does not run and every
    // entrant gets 6.
    const int r = round == kNotStarted ? 1 : round == kFinished ? kFinal : round;
    // Searching downwards from the current round finds the furthest place first. In round 3, a
    // club present in round 2 but not in round 3 gets 6 - 2 = 4.
    for (int k = r; k >= 1; --k)
        if (ContainsId(roundTeams[k], team))
            return 6 - k;
    return 6;
}

const char* CItalianCup::GetStatusText(int status) const
{
    return status >= 0 && status < int(std::size(kItalianCupStatusTexts)) ? kItalianCupStatusTexts[status] : nullptr;
}

// Every played match on its day, the group matches too; a return leg
// counts the tie's outcome.
CScoreTally CItalianCup::Tally(uint16_t team) const
{
    CScoreTally tally;
    if (!TakesPart(team))
        return tally;
    // The first-leg list of round 0 holds both halves of the group double round robin, so that
    // round has no second list to add. The deciding match is left out too; GetSeasonEndPlayed
    // counts it separately.
    TallyByWinner(firstLegs[0], team, tally);
    for (int r = 1; r < kRounds; ++r) {
        TallyByWinner(firstLegs[r], team, tally);
        TallyByWinner(secondLegs[r], team, tally);
    }
    return tally;
}

// Nothing is cached: each of these getters walks all the match lists again, so they follow the
// records at once but are better not called in tight loops.
int CItalianCup::GetPlayed(uint16_t team) { return Tally(team).played; }
int CItalianCup::GetSeasonEndPlayed(uint16_t team) { return PlayedBy(europeanPlayOff.get(), team); }
int CItalianCup::GetWon(uint16_t team) { return Tally(team).won; }
int CItalianCup::GetDrawn(uint16_t team) { return Tally(team).drawn; }
int CItalianCup::GetLost(uint16_t team) { return Tally(team).lost; }
int CItalianCup::GetGoalsFor(uint16_t team) { return Tally(team).goalsFor; }
int CItalianCup::GetGoalsAgainst(uint16_t team) { return Tally(team).goalsAgainst; }

// Counts the places held from round 2 onwards. A losing semi-finalist is in rounds 2, 3 and 4 and
// gets 3, a finalist gets 4, and a club that got no further than the groups or round 1 gets 0.
int CItalianCup::GetRoundReached(uint16_t team)
{
    if (!TakesPart(team))
        return -1;
    int n = 0;
    for (int r = 2; r < kRounds; ++r)
        n += ContainsId(roundTeams[r], team) ? 1 : 0;
    return n;
}

// The cup keeps no card rules of its own.
void CItalianCup::OnBooked(CPlayer*) {}
void CItalianCup::OnSentOffSecondBooking(CPlayer*) {}
void CItalianCup::OnSentOffDirect(CPlayer*) {}
void CItalianCup::OnCardsAfterMatch(CPlayer*, int, int) {}

void CItalianCup::AppendStatus(char* text, uint32_t, uint32_t)
{
    if (!text)
        return;
    // Depends on the last round played, not on the current one. From the quarter-finals on, no tag
    // is appended and the text stays as it was.
    if (lastRound == 0) {
        AppendStatusTag(text, "LIGUILLA", 1);
        AppendStatusTag(text, "JORNADA", lastGroupMatchday);
    } else if (lastRound == 1 || lastRound == 2) {
        AppendStatusTag(text, "RONDA", lastRound);
    }
}


const char* CItalianCup::GetBadgeMediumPath(uint32_t) const { return "Graficos\\copas\\med\\copa_italia med.bmp"; }
const char* CItalianCup::GetBadgeMiniPath(uint32_t) const { return "Graficos\\copas\\mini\\copa_italia mini.bmp"; }
const char* CItalianCup::GetBadgeBigPath(uint32_t) const { return "Graficos\\copas\\big\\copa_italia big.bmp"; }
const char* CItalianCup::GetDrawBackgroundPath(uint32_t) const { return "Graficos\\comps\\sorteo\\copa_italia.jpg"; }
const char* CItalianCup::GetCalendarMiniPath(uint32_t) const
{
    return "Graficos\\copas\\calendario\\mini\\copa_italia calendario.bmp";
}
const char* CItalianCup::GetCalendarBigPath(uint32_t) const
{
    return "Graficos\\copas\\calendario\\big\\copa_italia calendario big.bmp";
}
const char* CItalianCup::GetResultsPicturePath(uint32_t) const
{
    return "Graficos\\copas\\resultado_competiciones\\r_copa_italia.bmp";
}
const char* CItalianCup::GetChampionBackgroundPath(uint32_t) const
{
    return "graficos\\ingles\\campeon\\copaita_ING_fon.jpg";
}

CCompetitionColours* CItalianCup::GetColours(CCompetitionColours* out) const { return out ? GetCupColours(out) : out; }

// --- the section and the swap file --------------------------------------------------

bool CItalianCup::WriteSection(CMvWriteBinaryFile* file)
{
    if (!file || !file->FicheroAbierto())
        return false;
    CSectionWriter out(file, kItalianCupSectionTag);
    // A round outside 0 to 7 has no code in the file, so the section is marked as failed before
    // any field is written.
    if (round < 0 || round > kNotStarted) {
        out.Nested(false);
        return out.Finish();
    }
    // The state is shifted by one so that 0 can mean not started: the group stage is written as 1,
    // the final as 6 and a finished cup as 7.
    out.U8(round == kNotStarted ? 0 : uint8_t(round + 1));
    out.U8(entrantsSet ? 1 : 0);
    out.Nested(out.Ok() && entrantGroups[0].Write(*file));
    out.U16(extraTeams[0]);
    out.U16(extraTeams[1]);
    for (int g = 1; g < kEntrantGroups; ++g)
        out.Nested(out.Ok() && entrantGroups[g].Write(*file));
    // One count serves both lists that follow, so seedTeams and seedValues must have the same
    // length; with unequal lengths the reader would lose its place in everything after them.
    out.U16(uint16_t(seedTeams.count));
    out.Values(seedTeams);
    for (int i = 0; i < seedValues.count; ++i)
        out.U32(seedValues.items[i]);
    for (int r = 0; r < kRounds; ++r)
        out.SizedValues(roundTeams[r]);
    for (int r = 0; r < kRounds; ++r)
        out.SizedRecords(firstLegs[r]);
    // Starts at round 1 because the group stage keeps all its matches in firstLegs[0]; the date
    // lists below start there too, as the group days are stored on their own.
    for (int r = 1; r < kRounds; ++r)
        out.SizedRecords(secondLegs[r]);
    out.Nested(out.Ok() && groups.Write(*file));
    for (const CGameDate& day : groupDates)
        out.Date(day);
    for (int r = 1; r < kRounds; ++r)
        out.SizedDates(firstLegDates[r]);
    for (int r = 1; r < kRounds; ++r)
        out.SizedDates(secondLegDates[r]);
    out.U16(champion);
    out.U16(runnerUp);
    out.U16(europeanPlace);
    // The flag tells the reader whether a match record follows. The date after it is written in
    // either case.
    out.U8(europeanPlayOff ? 1 : 0);
    if (europeanPlayOff)
        out.Nested(out.Ok() && europeanPlayOff->Write(*file));
    out.Date(playOffDate);
    return out.Finish();
}

// Mirrors the middle of WriteSection, from the places to the return-leg dates. The lists must
// already have been sized by AllocateRounds.
bool CItalianCup::ReadRoundLists(CSectionReader& in)
{
    for (int r = 0; r < kRounds; ++r)
        in.SizedValues(roundTeams[r]);
    for (int r = 0; r < kRounds; ++r)
        in.SizedRecords(firstLegs[r]);
    for (int r = 1; r < kRounds; ++r)
        in.SizedRecords(secondLegs[r]);
    in.Nested(in.Ok() && groups.Read(*in.Reader()));
    for (CGameDate& day : groupDates)
        in.Date(day);
    for (int r = 1; r < kRounds; ++r)
        in.SizedDates(firstLegDates[r]);
    for (int r = 1; r < kRounds; ++r)
        in.SizedDates(secondLegDates[r]);
    return in.Ok();
}

bool CItalianCup::ReadSection(CMvReadBinaryFile* file)
{
    CSectionReader in(file, kItalianCupSectionTag);
    uint8_t state = 0, flag = 0;
    in.U8(state);
    // The highest valid code is 7, a finished cup, which happens to equal kNotStarted as a number
    // although that state is stored as 0.
    if (state > kNotStarted)
        in.Fail();
    in.U8(flag);
    if (in.Ok())
        entrantGroups[0].Read(in);
    in.U16(extraTeams[0]);
    in.U16(extraTeams[1]);
    for (int g = 1; g < kEntrantGroups && in.Ok(); ++g)
        entrantGroups[g].Read(in);
    uint16_t seeds = 0;
    in.U16(seeds);
    // Each seed takes six bytes, two for the club and four for its value, so 32 seeds need 192
    // bytes. Checking the count first keeps a damaged one from driving the loops.
    if (in.Ok() && in.Fits(seeds, 2 + 4)) {
        seedTeams.RemoveAll();
        seedValues.RemoveAll();
        for (int i = 0; i < seeds && in.Ok(); ++i) {
            uint16_t team = 0;
            if (in.U16(team))
                seedTeams.Add(team);
        }
        for (int i = 0; i < seeds && in.Ok(); ++i) {
            uint32_t value = 0;
            if (in.U32(value))
                seedValues.Add(value);
        }
    }
    // The order matters: the seeds are read before the rounds are sized, since sizing with
    // freeOnly false leaves them in place, and the round lists can be read only after sizing. Any
    // failure here is recorded so that Finish reports it.
    if (!in.Ok() || !AllocateRounds(false) || !ReadRoundLists(in)) {
        in.Fail();
        return in.Finish();
    }
    // The results and the deciding match are gathered in locals and handed over only after the
    // last field has been read, so a section cut short here does not replace the champion or the
    // progress. The entrant groups, seeds and round lists, in contrast, are read straight into the
    // members.
    uint16_t won = 0, second = 0, place = 0;
    uint8_t present = 0;
    in.U16(won);
    in.U16(second);
    in.U16(place);
    in.U8(present);
    std::unique_ptr<CMatchRecord> playOff;
    if (in.Ok() && present != 0) {
        playOff.reset(CheckAllocation(new (std::nothrow) CMatchRecord()));
        in.Nested(playOff->Read(*in.Reader()));
    }
    CGameDate playOffDay;
    in.Date(playOffDay);
    if (!in.Ok())
        return in.Finish();
    // Undoes the shift made when writing: 0 becomes kNotStarted, 1 the group stage (0), 4 the
    // quarter-finals (3) and 7 kFinished (6).
    round = state == 0 ? kNotStarted : int32_t(state) - 1;
    entrantsSet = flag == 1 ? 1 : 0;
    champion = won;
    runnerUp = second;
    europeanPlace = place;
    // Also drops a deciding match still held from before when the section has none, since the
    // local pointer is then null.
    europeanPlayOff = std::move(playOff);
    playOffDate = playOffDay;
    return in.Finish();
}

bool CItalianCup::SwapOut()
{
    // The swap file is given the section writer and the freeing routine, so the swapped state has
    // the same format as the saved section and ReadSection can bring it back.
    return m_swap.SwapOut([this](CMvWriteBinaryFile* file) { return WriteSection(file); },
                          [this](bool freeOnly) { return AllocateRounds(freeOnly); });
}

bool CItalianCup::SwapIn()
{
    // Has to be asked before the swap, because the call below can change the answer.
    const bool fromFile = m_swap.HoldsFile();
    if (!m_swap.SwapIn([this](bool freeOnly) { return AllocateRounds(freeOnly); },
                       [this](CMvReadBinaryFile* file) { return ReadSection(file); }))
        return false;
    // A file held before and gone afterwards means that the season came back from it, so the round
    // just read must stand.
    if (fromFile && !m_swap.HoldsFile())
        return true;
    // Without a season from the file the cup can only begin afresh, and that needs its entrants;
    // if they were never set, the caller gets false. Otherwise the round is put back to
    // kNotStarted.
    if (!entrantsSet)
        return false;
    round = kNotStarted;
    return true;
}
