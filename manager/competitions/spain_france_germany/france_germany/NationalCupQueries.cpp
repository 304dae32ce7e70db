// The French and German cups: their answers, texts and pictures, their state
// section and their swap file.
#include <cstring>
#include <new>
#include <utility>

#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/europe_special/EuropeanCupRules.h"
#include "manager/competitions/europe_special/SharedBodies.h"
#include "manager/competitions/spain_france_germany/france_germany/NationalCup.h"
#include "manager/database/Country.h"
#include "pxlkit/core/BinaryFile.h"

namespace {

// Round 0 has no name; lookups by date start at round 1, so the null entry is not handed out.
constexpr const char* kNationalCupRoundNames[CNationalCup::kRounds] = {nullptr,       "1st Round",  "2nd Round",
                                                           "Qtr. Finals", "Semifinals", "Final"};
constexpr const char kExtraMatchName[] = "Qualifier";
// Indexed by the status from GetTeamStatus, which is 6 minus the round for every entrant but the
// champion: a club in round 4 gets 2, the semifinalist.
constexpr const char* kNationalCupStatusTexts[] = {"Champion",    "Runner-up",  "Semifinalist", "Qtr. Finals",
                                        "1/8 Finals",  "1/16 Finals", "1/32 Finals"};
// Clubs in each round. The ties and their dates number half of that, so round 1 has 32 clubs, 16
// ties and 16 dates. ReadRounds refuses a section with other counts.
constexpr uint16_t kNationalCupRoundPlaces[CNationalCup::kRounds] = {64, 32, 16, 8, 4, 2};

// A tie and its date share the same index in two separate lists. The count is tested first because
// the date list can be shorter than the list the index came from.
bool TieOn(const CNationalCup::Round& round, int t, const CGameDate& date)
{
    return t < round.dates.count && round.dates.items[t] == date;
}

} // namespace

// --- identity ------------------------------------------------------------------

const CCompetitionTypeRecord* CNationalCup::GetTypeRecord() const { return &m_data.type; }
char* CNationalCup::GetName(char* buffer, uint32_t size) const { return CopyText(m_data.longName, buffer, size); }
const char* CNationalCup::GetNameText() const { return m_data.longName; }
char* CNationalCup::GetShortName(char* buffer, uint32_t size) const
{
    return CopyText(m_data.shortName, buffer, size);
}
const char* CNationalCup::GetShortNameText() const { return m_data.shortName; }

char* CNationalCup::GetGroupName(uint16_t group, char* buffer, uint32_t size) const
{
    // The cup is one group, numbered 0; another group number or a buffer of size 0 gives null.
    return group == 0 && size > 0 ? GetName(buffer, size) : nullptr;
}

// The date alone picks the round, so the group number is ignored.
char* CNationalCup::GetRoundName(uint16_t, const CGameDate* date, char* buffer, uint32_t size) const
{
    if (!date)
        return nullptr;
    // The rounds are searched before the extra match, so a date they share gets the round's name.
    for (int k = 1; k < kRounds; ++k)
        for (int t = 0; t < rounds[k].dates.count; ++t)
            if (TieOn(rounds[k], t, *date))
                return CopyText(kNationalCupRoundNames[k], buffer, size);
    if (extraMatch && extraMatchDate == *date)
        return CopyText(kExtraMatchName, buffer, size);
    // Null means nothing is played that day, and FindTeamMatch turns it into a false answer.
    return nullptr;
}

// --- the clubs -------------------------------------------------------------------

bool CNationalCup::FindDay(const CGameDate& date, uint16_t team, CMatchRecord** match, bool& named) const
{
    named = false;
    // Club 0 marks an empty side of a tie, so searching for it would hit ties that are not drawn
    // yet.
    if (team == 0)
        return false;
    // Drawn ties come first, because only they can give the caller a match record.
    for (int k = 1; k < kRounds; ++k) {
        const Round& round = rounds[k];
        for (int t = 0; t < round.matches.count; ++t) {
            CMatchRecord& tie = round.matches.items[t];
            if (TieOn(round, t, date) && (tie.homeTeam == team || tie.awayTeam == team)) {
                *match = &tie;
                return true;
            }
        }
    }
    // A club through to a round not drawn yet: its place is known, its tie
    // has no clubs.
    for (int k = 1; k < kRounds; ++k) {
        const Round& round = rounds[k];
        // Places 2t and 2t + 1 belong to tie t, so a club in place 7 plays on the date of tie 3.
        // The caller gets true with a null match.
        for (int i = 0; i < round.teams.count; ++i)
            if (round.teams.items[i] == team && TieOn(round, i / 2, date)) {
                *match = nullptr;
                return true;
            }
    }
    if (extraMatch && extraMatchDate == date && (extraMatch->homeTeam == team || extraMatch->awayTeam == team)) {
        *match = extraMatch.get();
        return true;
    }
    // The caller's match pointer is not written on this path, so callers set it to null
    // beforehand.
    return false;
}

// True with a null match is a valid answer: the club plays that day, but its opponent is not
// drawn. The match is handed over only once the round name is found too.
bool CNationalCup::FindTeamMatch(CMatchRecord** match, const CGameDate* date, uint16_t team, char* roundName,
                                 uint32_t size)
{
    CMatchRecord* found = nullptr;
    bool named = false;
    if (!date || !FindDay(*date, team, &found, named))
        return false;
    if (!GetRoundName(0, date, roundName, size))
        return false;
    // A caller that only wants the round name may pass no match pointer.
    if (match)
        *match = found;
    return true;
}

bool CNationalCup::PlaysOnDate(const CGameDate* date, uint16_t team)
{
    CMatchRecord* found = nullptr;
    bool named = false;
    // This is also true for a place in a round that is not drawn yet, since FindDay accepts those.
    return date && FindDay(*date, team, &found, named);
}

int CNationalCup::GetTeamCount() const { return entrants.Count(); }

// An index past the entrants gives the last of them; none without entrants.
uint16_t CNationalCup::GetTeam(uint32_t index) const
{
    const int n = entrants.Count();
    if (n == 0)
        return 0;
    // The comparison is unsigned, so even a huge index is caught before the cast to int. With 64
    // entrants, index 70 gives entry 63.
    return entrants[index < uint32_t(n) ? int(index) : n - 1];
}

bool CNationalCup::TakesPart(uint16_t team) const { return team != 0 && entrants.Contains(team); }
int CNationalCup::GetGroupCount() const { return 1; }
int CNationalCup::GetGroupTeamCount(uint16_t group) const { return GetOneGroupTeamCount(*this, group); }
uint16_t CNationalCup::GetGroupTeam(uint16_t group, uint32_t index) const
{
    return GetOneGroupTeam(*this, group, index);
}
bool CNationalCup::IsTeamInGroup(uint16_t group, uint16_t team) const { return IsTeamInOneGroup(*this, group, team); }

// A date counts only once a tie on it has both clubs, which is stricter than FindDay, where a
// known place in an undrawn round is enough.
bool CNationalCup::IsMatchDate(CGameDate date) const
{
    for (int k = 1; k < kRounds; ++k)
        for (int t = 0; t < rounds[k].matches.count; ++t) {
            const CMatchRecord& tie = rounds[k].matches.items[t];
            if (tie.homeTeam != 0 && tie.awayTeam != 0 && TieOn(rounds[k], t, date))
                return true;
        }
    // The extra match counts as soon as it exists, without a look at its clubs.
    return extraMatch && extraMatchDate == date;
}

int CNationalCup::GetRoundDateCount() const
{
    int n = 0;
    // Round 0 is included here, unlike in the searches by date, so that the count agrees with the
    // indexes GetRoundDate accepts.
    for (const Round& round : rounds)
        n += round.dates.count;
    return n;
}

// The index runs through the rounds' date lists laid end to end. With 32 dates in round 0, index
// 35 gives date 3 of round 1. The pointer leads into the cup's own list, so writing through it
// moves that tie.
CGameDate* CNationalCup::GetRoundDate(int index)
{
    if (index < 0)
        return nullptr;
    for (Round& round : rounds) {
        if (index < round.dates.count)
            return &round.dates.items[index];
        // What is left after taking off this round's dates is the index within the following
        // rounds.
        index -= round.dates.count;
    }
    return nullptr;
}

int CNationalCup::GetNonEuSigningLimit() const { return m_data.signingLimit; }
const char* CNationalCup::GetNonEuSigningMessage() const
{
    // A cup without a message of its own falls back on the general one; the playing limit below
    // does the same.
    return m_data.signingMessage ? m_data.signingMessage : CCompetition::GetNonEuSigningMessage();
}
int CNationalCup::GetNonEuPlayingLimit() const { return m_data.playingLimit; }
const char* CNationalCup::GetNonEuPlayingMessage() const
{
    return m_data.playingMessage ? m_data.playingMessage : CCompetition::GetNonEuPlayingMessage();
}
const char* CNationalCup::GetBandText(int) const { return nullptr; }
bool CNationalCup::IsForeignNationality(uint16_t country) const { return !IsCountryInGroupA(country); }
uint16_t CNationalCup::GetChampion() { return champion; }
uint16_t CNationalCup::GetRunnerUp() { return runnerUp; }

CGameDate CNationalCup::GetFirstDate()
{
    // Round 0 plays no part here; the season opens with round 1, and without dates for it the
    // answer is a default date.
    const Round& first = rounds[1];
    if (first.dates.count == 0)
        return CGameDate();
    CGameDate earliest = first.dates.items[0];
    // Each tie has its own date and the list need not be in order, so all of them are compared.
    for (int t = 1; t < first.dates.count; ++t)
        if (first.dates.items[t] < earliest)
            earliest = first.dates.items[t];
    // The extra match can come before the first round and then opens the season.
    if (extraMatch && extraMatchDate < earliest)
        earliest = extraMatchDate;
    return earliest;
}

CGameDate CNationalCup::GetLastDate()
{
    const Round& final = rounds[kRounds - 1];
    // The final is a single tie, so its first date is enough. Without one, the default date is the
    // starting point for the comparison with the extra match.
    CGameDate last = final.dates.count > 0 ? final.dates.items[0] : CGameDate();
    if (extraMatch && last < extraMatchDate)
        last = extraMatchDate;
    return last;
}

// Lower is better: 0 for the champion, 1 for a finalist, up to 5 for a club that got no further
// than round 1, and -1 for a club that does not take part.
int CNationalCup::GetTeamStatus(uint16_t team)
{
    if (!TakesPart(team))
        return -1;
    if (stage == kFinalPlayed && team == champion)
        return 0;
    // The latest round worth searching. Before the draw that is round 1, after the final it is
    // round 5, and in between the stage number is itself the round.
    const int s = stage == kNothingDrawn ? 1 : (stage == kFinalPlayed ? 5 : int(stage));
    // Going down from the latest round, the first list with the club is the furthest it got. At
    // stage 4, a club missing from round 4 but listed in round 3 gets 6 - 3 = 3, the quarter
    // finals.
    for (int k = s; k >= 1; --k)
        if (ContainsId(rounds[k].teams, team))
            return 6 - k;
    // An entrant in none of the lists searched is ranked with the clubs of round 1.
    return 5;
}

const char* CNationalCup::GetStatusText(int status) const
{
    return status >= 0 && status <= 6 ? kNationalCupStatusTexts[status] : nullptr;
}

// Rounds 1 to 5 by the winner rule; the extra match is not counted.
CScoreTally CNationalCup::Tally(uint16_t team) const
{
    CScoreTally tally;
    // A club outside the cup keeps the tally as constructed, without a search of the rounds.
    if (TakesPart(team))
        for (int k = 1; k < kRounds; ++k)
            TallyByWinner(rounds[k].matches, team, tally);
    return tally;
}

// Each of these getters tallies all five rounds afresh, so the figures follow the match records
// and nothing has to be kept up to date.
int CNationalCup::GetPlayed(uint16_t team) { return Tally(team).played; }
// The extra match, which Tally leaves out, is counted here alone.
int CNationalCup::GetSeasonEndPlayed(uint16_t team) { return PlayedBy(extraMatch.get(), team); }
int CNationalCup::GetWon(uint16_t team) { return Tally(team).won; }
int CNationalCup::GetDrawn(uint16_t team) { return Tally(team).drawn; }
int CNationalCup::GetLost(uint16_t team) { return Tally(team).lost; }
int CNationalCup::GetGoalsFor(uint16_t team) { return Tally(team).goalsFor; }
int CNationalCup::GetGoalsAgainst(uint16_t team) { return Tally(team).goalsAgainst; }

// Counts the lists of rounds 2 to 5 that hold the club, which is the number of rounds it came
// through. A beaten semifinalist is in rounds 2, 3 and 4 and gets 3; both finalists get 4.
int CNationalCup::GetRoundReached(uint16_t team)
{
    if (!TakesPart(team))
        return -1;
    int n = 0;
    for (int k = 2; k < kRounds; ++k)
        n += ContainsId(rounds[k].teams, team) ? 1 : 0;
    return n;
}

// The French and German leagues' card statuses; bookings lead to no ban.
void CNationalCup::OnBooked(CPlayer* player) { RecordEuropeanBooking(*this, player); }
void CNationalCup::OnSentOffSecondBooking(CPlayer* player) { RecordEuropeanSecondBooking(*this, player); }
void CNationalCup::OnSentOffDirect(CPlayer* player) { RecordEuropeanSendingOff(*this, player); }
void CNationalCup::OnCardsAfterMatch(CPlayer*, int, int) {}

// --- presentation ------------------------------------------------------------------

const char* CNationalCup::GetBadgeMediumPath(uint32_t) const { return m_data.pictures[0]; }
// The place in the pictures array fixes each picture's use, so a cup's data must list its paths in
// the order of these getters. The argument is ignored.
const char* CNationalCup::GetBadgeMiniPath(uint32_t) const { return m_data.pictures[1]; }
const char* CNationalCup::GetBadgeBigPath(uint32_t) const { return m_data.pictures[2]; }
const char* CNationalCup::GetDrawBackgroundPath(uint32_t) const { return m_data.pictures[3]; }
const char* CNationalCup::GetCalendarMiniPath(uint32_t) const { return m_data.pictures[4]; }
const char* CNationalCup::GetCalendarBigPath(uint32_t) const { return m_data.pictures[5]; }
const char* CNationalCup::GetResultsPicturePath(uint32_t) const { return m_data.pictures[6]; }
const char* CNationalCup::GetChampionBackgroundPath(uint32_t) const { return m_data.pictures[7]; }

CCompetitionColours* CNationalCup::GetColours(CCompetitionColours* out) const
{
    // The size comes from the cup's data, so the target's rgb must be at least as large and out
    // must not be null.
    std::memcpy(out->rgb, m_data.colours, sizeof(m_data.colours));
    return out;
}

// --- state ---------------------------------------------------------------------------

bool CNationalCup::WriteSection(CMvWriteBinaryFile* file)
{
    if (!file || !file->FicheroAbierto())
        return false;
    CSectionWriter out(file, m_data.sectionTag);
    // A stage beyond kNothingDrawn marks the section as failed, because its code would be one that
    // ReadSection refuses.
    if (stage > kNothingDrawn)
        out.Nested(false);
    // The code is 0 before the draw and otherwise the stage plus one, so stage 0 is stored as 1
    // and stays distinct from an undrawn cup.
    out.U8(stage == kNothingDrawn ? 0 : uint8_t(stage + 1));
    out.U8(entrantsValid ? 1 : 0);
    // ReadSection takes the four sets back in this same order. After a failure the test of Ok
    // keeps further sets from being written.
    for (const CTeamSet* set : {&topLeagueClubs, &secondLeagueClubs, &lowerClubs, &entrants})
        out.Nested(out.Ok() && set->Write(*file));
    // All club lists come first, then all matches, then all dates. ReadRounds makes the same three
    // passes, so the two must change together.
    for (const Round& round : rounds)
        out.Ids(round.teams);
    for (const Round& round : rounds) {
        out.U16(uint16_t(round.matches.count));
        out.Records(round.matches);
    }
    for (const Round& round : rounds) {
        out.U16(uint16_t(round.dates.count));
        for (int t = 0; t < round.dates.count; ++t)
            out.Date(round.dates.items[t]);
    }
    out.U16(champion);
    out.U16(runnerUp);
    out.U16(qualifiedClub);
    // The flag tells the reader whether a match record follows. The date after it is written in
    // both cases.
    out.U8(extraMatch ? 1 : 0);
    if (extraMatch)
        out.Nested(out.Ok() && extraMatch->Write(*file));
    out.Date(extraMatchDate);
    return out.Finish();
}

// Fills the caller's array and not the cup's own rounds, so a failure here costs nothing but the
// copy.
bool CNationalCup::ReadRounds(CSectionReader& in, Round (&read)[kRounds])
{
    CMvReadBinaryFile* file = in.Reader();
    uint16_t count = 0;
    for (int k = 0; k < kRounds && in.Ok(); ++k) {
        if (in.U16(count) && count != kNationalCupRoundPlaces[k])
            in.Fail();
        // An id takes two bytes. The list is sized only once the count has passed both tests.
        if (in.Fits(count, 2)) {
            read[k].teams.SetSize(count);
            for (int i = 0; i < count; ++i)
                in.U16(read[k].teams.items[i]);
        }
    }
    for (int k = 0; k < kRounds && in.Ok(); ++k) {
        if (in.U16(count) && count != kNationalCupRoundPlaces[k] / 2)
            in.Fail();
        // A failed count must not size the list, and this pass has no Fits test to stop it.
        if (!in.Ok())
            break;
        read[k].matches.SetSize(count);
        for (int t = 0; t < count && in.Ok(); ++t)
            in.Nested(read[k].matches.items[t].Read(*file));
    }
    for (int k = 0; k < kRounds && in.Ok(); ++k) {
        if (in.U16(count) && count != kNationalCupRoundPlaces[k] / 2)
            in.Fail();
        // A date takes four bytes in the section.
        if (in.Fits(count, 4)) {
            read[k].dates.SetSize(count);
            for (int t = 0; t < count; ++t)
                in.Date(read[k].dates.items[t]);
        }
    }
    return in.Ok();
}

bool CNationalCup::ReadSection(CMvReadBinaryFile* file)
{
    CSectionReader in(file, m_data.sectionTag);
    // Read aside: a section that breaks off leaves the cup as it was.
    uint8_t code = 0, valid = 0;
    // The highest code is kNothingDrawn, which stands for the stage just below it.
    if (in.U8(code) && code > kNothingDrawn)
        in.Fail();
    in.U8(valid);
    CTeamSet sets[4];
    for (CTeamSet& set : sets)
        in.Nested(in.Ok() && set.Read(*file));
    Round read[kRounds];
    // The answer can be dropped because the reader remembers a failure; the single test further
    // down covers everything read.
    ReadRounds(in, read);
    uint16_t winner = 0, loser = 0, qualified = 0;
    in.U16(winner);
    in.U16(loser);
    in.U16(qualified);
    uint8_t present = 0;
    in.U8(present);
    std::unique_ptr<CMatchRecord> extra;
    if (in.Ok() && present != 0) {
        extra.reset(CheckAllocation(new (std::nothrow) CMatchRecord()));
        in.Nested(extra->Read(*file));
    }
    CGameDate extraDate;
    in.Date(extraDate);
    // Up to here only local variables have changed. Past this line nothing can fail before the cup
    // is filled.
    if (!in.Ok())
        return in.Finish();

    // Undoes the coding of WriteSection: 3 gives stage 2, and 0 gives the undrawn cup.
    stage = code == 0 ? kNothingDrawn : uint32_t(code - 1);
    entrantsValid = valid == 1;
    topLeagueClubs = sets[0];
    secondLeagueClubs = sets[1];
    lowerClubs = sets[2];
    entrants = sets[3];
    for (int k = 0; k < kRounds; ++k) {
        rounds[k].teams = read[k].teams;
        // Moved whole: a copied record keeps the target's goalkeepers and gate figures.
        std::swap(rounds[k].matches.items, read[k].matches.items);
        // The count has to travel with its array. The cup's former matches end up in the local
        // rounds and are released with them.
        std::swap(rounds[k].matches.count, read[k].matches.count);
        rounds[k].dates = read[k].dates;
    }
    champion = winner;
    runnerUp = loser;
    qualifiedClub = qualified;
    // The cup takes over the record. Its former extra match is freed, and the pointer becomes null
    // when the section had none.
    extraMatch = std::move(extra);
    extraMatchDate = extraDate;
    return in.Finish();
}

bool CNationalCup::SwapOut()
{
    // The swap helper gets two steps, writing the section and releasing the rounds, and decides
    // itself when to run them.
    return m_swap.SwapOut([this](CMvWriteBinaryFile* file) { return WriteSection(file); },
                          [this](bool freeOnly) { return AllocateRounds(freeOnly); });
}

bool CNationalCup::SwapIn()
{
    // Kept apart from the helper's own answer, because the swap can succeed without this cup's
    // section having been read.
    bool read = false;
    if (!m_swap.SwapIn([this](bool freeOnly) { return AllocateRounds(freeOnly); },
                       [this, &read](CMvReadBinaryFile* file) { return read = ReadSection(file); }))
        return false;
    if (read)
        return true;
    // Nothing of this cup's came back: a cup with good entrants draws its
    // first round again only when its rounds were lost with the file.
    if (!entrantsValid)
        return false;
    // An empty first round shows that the rounds are gone, so they are allocated again and the
    // stage goes back to before the draw. Rounds still in memory keep their stage.
    if (rounds[1].matches.count == 0) {
        AllocateRounds(false);
        stage = kNothingDrawn;
    }
    return true;
}
