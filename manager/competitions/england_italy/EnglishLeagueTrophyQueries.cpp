// The English League Trophy's answers, pictures, state section "CCCUP" and
// swap file.
#include <cstring>

#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/england_italy/EnglishLeagueTrophy.h"
#include "pxlkit/core/BinaryFile.h"

namespace {

constexpr const char kSectionTag[] = "CCCUP";
constexpr const char* kRoundNames[kLeagueTrophyRounds] = {"1st Round", "2nd Round", "3rd Round", "4th Round",
                                                          "Qtr. Finals", "Semifinals", "Final"};
constexpr const char kReplaySuffix[] = " - Rep.";
constexpr const char* kStatusTexts[] = {"Champion",  "Runner-up", "Semifinalist", "Qtr. Finals",
                                        "4th Round", "3rd Round", "2nd Round",    "Round 1"};
constexpr int kOutOfCupStatus = 7;
// This only decides the suffix: a second match in round 0, 1 or 5 is a return leg and keeps the
// plain round name, while in the others it is a replay.
constexpr bool kTwoLegs[kLeagueTrophyRounds] = {true, true, false, false, false, true, false};

// A replay slot holds 0 for both clubs until a draw needs it, so this tells a second match that is
// set up from an empty slot.
bool HasBothClubs(const CMatchRecord& m) { return m.homeTeam != 0 && m.awayTeam != 0; }

} // namespace

// The name is put together locally first, so the copy checks its full length against size. The
// longest, "Qtr. Finals - Rep.", has 18 characters and fits the 32. A null buffer counts as a name
// that does not fit.
bool CEnglishLeagueTrophy::CopyRoundName(int r, bool second, char* buffer, uint32_t size) const
{
    char name[32] = "";
    std::strcat(name, kRoundNames[r]);
    if (second && !kTwoLegs[r])
        std::strcat(name, kReplaySuffix);
    return buffer && CopyText(name, buffer, size) != nullptr;
}

// Finds the round by date alone. A round without matches is passed over, and a second date answers
// only when a second match has its clubs. A name that does not fit the buffer ends in null like an
// unknown date.
char* CEnglishLeagueTrophy::GetRoundName(uint16_t, const CGameDate* date, char* buffer, uint32_t size) const
{
    if (!date)
        return nullptr;
    for (int r = 0; r < kLeagueTrophyRounds; ++r)
        for (int j = 0; j < firstMatches[r].count && j < secondMatches[r].count; ++j) {
            if (firstDates[r] == *date && CopyRoundName(r, false, buffer, size))
                return buffer;
            if (HasBothClubs(secondMatches[r].items[j]) && secondDates[r] == *date &&
                CopyRoundName(r, true, buffer, size))
                return buffer;
        }
    return nullptr;
}

// Searches in three steps: the matches themselves, then clubs waiting in a round still to be
// drawn, then the late entrants by their sets. Only the first step gives a record. The other two
// can return true with the pointer left null, so a caller has to test both.
bool CEnglishLeagueTrophy::FindMatch(CMatchRecord** out, const CGameDate& date, uint16_t team, char* buffer,
                                     uint32_t size, bool named)
{
    if (out)
        *out = nullptr;
    for (int r = 0; r < kLeagueTrophyRounds; ++r) {
        for (int pass = 0; pass < 2; ++pass) {
            CLista<CMatchRecord>& list = pass == 0 ? firstMatches[r] : secondMatches[r];
            if (!(date == (pass == 0 ? firstDates[r] : secondDates[r])))
                continue;
            for (int j = 0; j < list.count; ++j) {
                if (!Involves(list.items[j], team))
                    continue;
                // The name comes before the pointer, so a buffer that is too small ends in false
                // with no record handed out.
                if (named && !CopyRoundName(r, pass == 1, buffer, size))
                    return false;
                if (out)
                    *out = &list.items[j];
                return true;
            }
        }
    }
    // Clubs already in a round not drawn yet play on its first date.
    for (int r = NextRoundToDraw(); r < kLeagueTrophyRounds; ++r)
        if (date == firstDates[r] && ContainsId(roundTeams[r], team))
            return !named || CopyRoundName(r, false, buffer, size);
    if (date == firstDates[1] && (entrantSets[kTrophyPremierRoundTwo].Contains(team) ||
                                  entrantSets[kTrophyFirstDivRoundTwo].Contains(team)))
        return !named || CopyRoundName(1, false, buffer, size);
    if (date == firstDates[2] && entrantSets[kTrophyPremierRoundThree].Contains(team))
        return !named || CopyRoundName(2, false, buffer, size);
    return false;
}

int CEnglishLeagueTrophy::GetTeamCount() const
{
    int n = 0;
    for (const CTeamSet& set : entrantSets)
        n += set.Count();
    return n;
}

// Counts through the sets in their order, taking off each set's size until the index falls inside
// one. An index past the end gives the last club: with 92 clubs, 100 becomes 91. With no clubs it
// becomes -1 and the answer is 0.
uint16_t CEnglishLeagueTrophy::GetTeam(uint32_t index) const
{
    const int count = GetTeamCount();
    int i = index >= uint32_t(count) ? count - 1 : int(index);
    for (const CTeamSet& set : entrantSets) {
        if (i >= 0 && i < set.Count())
            return set[i];
        i -= set.Count();
    }
    return 0;
}

bool CEnglishLeagueTrophy::TakesPart(uint16_t team) const
{
    for (const CTeamSet& set : entrantSets)
        if (set.Contains(team))
            return true;
    return false;
}

bool CEnglishLeagueTrophy::IsMatchDate(CGameDate date) const
{
    for (int r = 0; r < kLeagueTrophyRounds; ++r) {
        if (firstMatches[r].count == 0)
            continue;
        if (date == firstDates[r])
            return true;
        // The second date counts only when at least one return leg or replay has its clubs.
        if (date == secondDates[r])
            for (int j = 0; j < secondMatches[r].count; ++j)
                if (HasBothClubs(secondMatches[r].items[j]))
                    return true;
    }
    return false;
}

int CEnglishLeagueTrophy::GetRoundDateCount() const { return 2 * kLeagueTrophyRounds; }

// Even indexes are first dates, odd ones second dates: 5 gives the second date of round 2. The
// pointer leads into the cup itself, so writing through it moves the round.
CGameDate* CEnglishLeagueTrophy::GetRoundDate(int index)
{
    if (index < 0 || index >= 2 * kLeagueTrophyRounds)
        return nullptr;
    return index % 2 == 0 ? &firstDates[index / 2] : &secondDates[index / 2];
}

// The rounds' first dates and the second dates of rounds with a second
// match set up.
CDateSpan CEnglishLeagueTrophy::Dates() const
{
    CDateSpan span;
    for (int r = 0; r < kLeagueTrophyRounds; ++r) {
        span.Add(firstDates[r]);
        for (int j = 0; j < secondMatches[r].count; ++j)
            if (HasBothClubs(secondMatches[r].items[j])) {
                span.Add(secondDates[r]);
                break;
            }
    }
    return span;
}

const char* CEnglishLeagueTrophy::GetStatusText(int status) const
{
    // Values outside the table are pulled to its ends: -1 reads as 0 and 9 as 7.
    return kStatusTexts[status < 0 ? 0 : status > kOutOfCupStatus ? kOutOfCupStatus : status];
}

// The round is shown counted from 1, and only for rounds 0 to 4; later rounds and the undrawn
// state add nothing.
void CEnglishLeagueTrophy::AppendStatus(char* text, uint32_t, uint32_t)
{
    if (text && currentRound >= 0 && currentRound <= 4)
        AppendStatusTag(text, "RONDA", currentRound + 1);
}

// --- state -----------------------------------------------------------------------

bool CEnglishLeagueTrophy::WriteSection(CMvWriteBinaryFile* file)
{
    if (!file || !file->FicheroAbierto())
        return false;
    CSectionWriter out(file, kSectionTag);
    // A round outside 0 to 8 has no stored form, so the section is made to fail.
    if (currentRound != kLeagueTrophyNotDrawn && (currentRound < 0 || currentRound > kLeagueTrophyDecided))
        out.Nested(false);
    // Shifted by one so that 0 can stand for not drawn: 8 is stored as 0, round 0 as 1 and the
    // decided state 7 as 8. ReadSection turns this back and refuses anything above 8.
    out.U8(uint8_t(currentRound == kLeagueTrophyNotDrawn ? 0 : currentRound + 1));
    out.U8(entrantsValid ? 1 : 0);
    for (const CTeamSet& set : entrantSets)
        out.Nested(out.Ok() && set.Write(*file));
    out.I32(spareValue);
    out.I32(roundOneSize);
    out.I32(roundTwoSize);
    for (const CLista<uint16_t>& teams : roundTeams)
        out.SizedValues(teams);
    for (const CLista<CMatchRecord>& matches : firstMatches)
        out.SizedRecords(matches);
    for (const CLista<CMatchRecord>& matches : secondMatches)
        out.SizedRecords(matches);
    for (const CGameDate& date : firstDates)
        out.Date(date);
    for (const CGameDate& date : secondDates)
        out.Date(date);
    out.U16(champion);
    out.U16(runnerUp);
    return out.Finish();
}

// Reads in the order WriteSection writes, so the two must change together. Round, sizes, dates and
// clubs wait in locals until the whole section has read well; the entrant sets and round lists are
// replaced earlier, because the lists are sized from the sets.
bool CEnglishLeagueTrophy::ReadSection(CMvReadBinaryFile* file)
{
    CSectionReader in(file, kSectionTag);
    uint8_t state = 0, valid = 0;
    if (in.U8(state) && state > kLeagueTrophyDecided + 1)
        in.Fail();
    in.U8(valid);
    CTeamSet sets[kLeagueTrophySets];
    for (CTeamSet& set : sets)
        in.Nested(in.Ok() && set.Read(*file));
    int32_t spare = 0, sizeOne = 0, sizeTwo = 0;
    in.I32(spare);
    in.I32(sizeOne);
    in.I32(sizeTwo);
    // The rounds are sized from the sets read; the lists must match them,
    // so the places alone must fit in what is left.
    int teams[kLeagueTrophyRounds];
    CountRoundTeams(sets, teams);
    uint64_t places = 0;
    for (int n : teams)
        places += uint64_t(n);
    // Each place is a two-byte club id, so 92 places need 184 bytes. Checking first keeps a
    // damaged section from asking for huge lists.
    if (!in.Fits(places, 2))
        return in.Finish();
    for (int s = 0; s < kLeagueTrophySets; ++s)
        entrantSets[s] = sets[s];
    if (!AllocateRounds(false))
        in.Fail();
    for (CLista<uint16_t>& teams : roundTeams)
        in.SizedValues(teams);
    for (CLista<CMatchRecord>& matches : firstMatches)
        in.SizedRecords(matches);
    for (CLista<CMatchRecord>& matches : secondMatches)
        in.SizedRecords(matches);
    CGameDate dates[2][kLeagueTrophyRounds];
    for (CGameDate& date : dates[0])
        in.Date(date);
    for (CGameDate& date : dates[1])
        in.Date(date);
    uint16_t winner = 0, loser = 0;
    in.U16(winner);
    in.U16(loser);
    if (!in.Ok())
        return in.Finish();
    currentRound = state == 0 ? kLeagueTrophyNotDrawn : int32_t(state) - 1;
    entrantsValid = valid == 1 ? 1 : 0;
    spareValue = spare;
    roundOneSize = sizeOne;
    roundTwoSize = sizeTwo;
    for (int r = 0; r < kLeagueTrophyRounds; ++r) {
        firstDates[r] = dates[0][r];
        secondDates[r] = dates[1][r];
    }
    champion = winner;
    runnerUp = loser;
    return in.Finish();
}

bool CEnglishLeagueTrophy::SwapIn()
{
    // Asked before the call, because a file held before and gone afterwards is the sign that the
    // state came back from it.
    const bool fromFile = swap.HoldsFile();
    if (!swap.SwapIn([this](bool clearOnly) { return AllocateRounds(clearOnly); },
                     [this](CMvReadBinaryFile* file) { return ReadSection(file); }))
        return false;
    if (fromFile && !swap.HoldsFile())
        return true;
    // Without a restored state the cup can only begin again from its entrants, so these must be
    // valid.
    if (!entrantsValid)
        return false;
    currentRound = kLeagueTrophyNotDrawn;
    return true;
}
