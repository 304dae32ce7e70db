// The English Cup's answers, pictures, state section "FACUP" and swap file.
#include <cstring>
#include <memory>
#include <new>

#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/england_italy/EnglishCup.h"
#include "pxlkit/core/BinaryFile.h"

namespace {

constexpr const char kSectionTag[] = "FACUP";
constexpr CCompetitionTypeRecord kTypeRecord = {8, 16, 30, 0, 1, 1};
constexpr const char* kRoundNames[kEnglishCupRounds] = {"1st Round", "2nd Round",   "3rd Round",  "4th Round",
                                                        "5th Round", "Qtr. Finals", "Semifinals", "Final"};
constexpr const char kReplaySuffix[] = " - Rep.";
// Indexed by the standing KnockoutStanding counts back from the final: with the final as round 7,
// a semi-finalist is 2 and a club that got no further than round 0 is 8. The order has to stay the
// reverse of kRoundNames with the champion put in front.
constexpr const char* kStatusTexts[] = {"Champion",  "Runner-up", "Semifinalist", "Qtr. Finals", "5th Round",
                                        "4th Round", "3rd Round", "2nd Round",    "Round 1"};
constexpr int kOutOfCupStatus = 8;
constexpr int kThirdRound = 2;

// Replay records and their dates are in the lists before a replay is needed, so the club ids tell
// whether one has been set up; 0 stands for no club.
bool HasBothClubs(const CMatchRecord& m) { return m.homeTeam != 0 && m.awayTeam != 0; }

} // namespace

const CCompetitionTypeRecord* CEnglishCup::GetTypeRecord() const { return &kTypeRecord; }

// The longest text, "Qtr. Finals - Rep.", takes 19 bytes with its terminator, so a new name or
// suffix still has to fit the 32 of the local array. The round is not checked and must be 0 to 7.
// A null buffer gives false.
bool CEnglishCup::CopyRoundName(int r, bool replay, char* buffer, uint32_t size) const
{
    char name[32] = "";
    std::strcat(name, kRoundNames[r]);
    if (replay)
        std::strcat(name, kReplaySuffix);
    return buffer && CopyText(name, buffer, size) != nullptr;
}

char* CEnglishCup::GetRoundName(uint16_t, const CGameDate* date, char* buffer, uint32_t size) const
{
    if (!date)
        return nullptr;
    // The index runs only as far as the shortest of the three lists, since all are read at the
    // same tie. The earliest round wins when two share a date.
    for (int r = 0; r < kEnglishCupRounds; ++r)
        for (int i = 0; i < firstDates[r].count && i < replayDates[r].count && i < replays[r].count; ++i) {
            if (firstDates[r].items[i] == *date && CopyRoundName(r, false, buffer, size))
                return buffer;
            // A replay's date counts only once the replay has its clubs; otherwise a day kept free
            // for it would be named as a cup day.
            if (HasBothClubs(replays[r].items[i]) && replayDates[r].items[i] == *date &&
                CopyRoundName(r, true, buffer, size))
                return buffer;
        }
    return nullptr;
}

// True means the club plays on the date, not that a match was found: for a club known to be in a
// round without its match yet, the result is true while the match pointer stays null. Callers must
// test both.
bool CEnglishCup::FindMatch(CMatchRecord** out, const CGameDate& date, uint16_t team, char* buffer, uint32_t size,
                            bool named)
{
    if (out)
        *out = nullptr;
    for (int r = 0; r < kEnglishCupRounds; ++r)
        for (int pass = 0; pass < 2; ++pass) {
            CLista<CMatchRecord>& list = pass == 0 ? firstMatches[r] : replays[r];
            const CLista<CGameDate>& dates = pass == 0 ? firstDates[r] : replayDates[r];
            for (int i = 0; i < list.count && i < dates.count; ++i) {
                // The record is matched to its date by index, so both lists must keep the same
                // order.
                if (!(dates.items[i] == date) || !Involves(list.items[i], team))
                    continue;
                // Naming comes before the match is handed out, so a failed name leaves the caller
                // with false and a null match.
                if (named && !CopyRoundName(r, pass == 1, buffer, size))
                    return false;
                if (out)
                    *out = &list.items[i];
                return true;
            }
        }
    // Clubs already placed in a round not drawn yet play on its first date.
    for (int r = FirstUndrawnRound(); r < kEnglishCupRounds; ++r)
        if (firstDates[r].count > 0 && firstDates[r].items[0] == date && ContainsId(roundTeams[r], team))
            return !named || CopyRoundName(r, false, buffer, size);
    // Membership of these two groups is enough here: a Premier League club is reported for the
    // third round's first date even while the round's places do not hold it yet.
    if (firstDates[kThirdRound].count > 0 && firstDates[kThirdRound].items[0] == date &&
        (groups[kCupPremier].Contains(team) || groups[kCupFirstDiv].Contains(team)))
        return !named || CopyRoundName(kThirdRound, false, buffer, size);
    return false;
}

int CEnglishCup::GetTeamCount() const
{
    int n = 0;
    for (const CCupEntrantGroup& group : groups)
        n += group.count;
    return n;
}

// An index past the end gives the last club, and 0 comes back when there are no entrants. The
// index is used up group by group: with groups of 20 and 24 clubs, index 25 leaves 5 after the
// first and picks item 5 of the second.
uint16_t CEnglishCup::GetTeam(uint32_t index) const
{
    const int count = GetTeamCount();
    int i = index >= uint32_t(count) ? count - 1 : int(index);
    for (const CCupEntrantGroup& group : groups) {
        if (i >= 0 && i < group.teams.count)
            return group.teams.items[i];
        i -= group.teams.count;
    }
    return 0;
}

bool CEnglishCup::TakesPart(uint16_t team) const
{
    for (const CCupEntrantGroup& group : groups)
        if (group.Contains(team))
            return true;
    return false;
}

// First-match dates count before the draw too, as they belong to the calendar; a replay's date
// needs both clubs.
bool CEnglishCup::IsMatchDate(CGameDate date) const
{
    for (int r = 0; r < kEnglishCupRounds; ++r) {
        for (int i = 0; i < firstDates[r].count; ++i)
            if (firstDates[r].items[i] == date)
                return true;
        for (int i = 0; i < replayDates[r].count && i < replays[r].count; ++i)
            if (replayDates[r].items[i] == date && HasBothClubs(replays[r].items[i]))
                return true;
    }
    return false;
}

// Each first match stands for two dates, its own and its replay's, whether or not the replay is
// set up. GetRoundDate depends on this numbering.
int CEnglishCup::GetRoundDateCount() const
{
    int n = 0;
    for (int r = 0; r < kEnglishCupRounds; ++r)
        n += firstMatches[r].count;
    return 2 * n;
}

// Even indexes are first matches, odd ones replays. With 40 matches in round 0, index 81 gives k =
// 40, which becomes 0 in round 1, so the answer is that round's first replay date. The pointer
// leads into the cup's own list, so writing through it moves the match.
CGameDate* CEnglishCup::GetRoundDate(int index)
{
    if (index < 0 || index >= GetRoundDateCount())
        return nullptr;
    int k = index / 2;
    for (int r = 0; r < kEnglishCupRounds; ++r) {
        if (k < firstMatches[r].count) {
            CLista<CGameDate>& dates = index % 2 == 0 ? firstDates[r] : replayDates[r];
            return k < dates.count ? &dates.items[k] : nullptr;
        }
        k -= firstMatches[r].count;
    }
    return nullptr;
}

// Every first-match date and the dates of the replays set up.
CDateSpan CEnglishCup::Dates() const
{
    CDateSpan span;
    for (int r = 0; r < kEnglishCupRounds; ++r) {
        for (int i = 0; i < firstDates[r].count; ++i)
            span.Add(firstDates[r].items[i]);
        for (int i = 0; i < replayDates[r].count && i < replays[r].count; ++i)
            if (HasBothClubs(replays[r].items[i]))
                span.Add(replayDates[r].items[i]);
    }
    return span;
}

const char* CEnglishCup::GetStatusText(int status) const
{
    return status >= 0 && status <= kOutOfCupStatus ? kStatusTexts[status] : nullptr;
}

void CEnglishCup::AppendStatus(char* text, uint32_t, uint32_t)
{
    // Only rounds 0 to 5 get a tag, numbered from 1, so the quarter-finals give 6; the
    // semi-finals, the final and an undrawn cup add nothing.
    if (text && currentRound >= 0 && currentRound <= 5)
        AppendStatusTag(text, "RONDA", currentRound + 1);
}

// --- state -----------------------------------------------------------------------

bool CEnglishCup::WriteSection(CMvWriteBinaryFile* file)
{
    if (!file || !file->FicheroAbierto())
        return false;
    CSectionWriter out(file, kSectionTag);
    // A round outside the known states spoils the section on purpose, as the byte below could not
    // carry it back.
    if (currentRound != kEnglishCupNotDrawn && (currentRound < 0 || currentRound > kEnglishCupSettled))
        out.Nested(false);
    // The byte is shifted by one so that 0 can mean not drawn: round 0 is stored as 1. ReadSection
    // takes the one off again and reads everything in the order written here.
    out.U8(uint8_t(currentRound == kEnglishCupNotDrawn ? 0 : currentRound + 1));
    out.U8(entrantsValid ? 1 : 0);
    for (const CCupEntrantGroup& group : groups)
        out.Nested(out.Ok() && group.Write(*file));
    for (const CLista<uint16_t>& teams : roundTeams)
        out.SizedValues(teams);
    for (const CLista<CMatchRecord>& matches : firstMatches)
        out.SizedRecords(matches);
    for (const CLista<CMatchRecord>& matches : replays)
        out.SizedRecords(matches);
    for (const CLista<CGameDate>& dates : firstDates)
        out.SizedDates(dates);
    for (const CLista<CGameDate>& dates : replayDates)
        out.SizedDates(dates);
    out.U16(champion);
    out.U16(runnerUp);
    out.U16(europeanPlace);
    out.U8(europeanPlayOff ? 1 : 0);
    if (europeanPlayOff)
        out.Nested(out.Ok() && europeanPlayOff->Write(*file));
    out.Date(playOffDate);
    return out.Finish();
}

bool CEnglishCup::ReadSection(CMvReadBinaryFile* file)
{
    CSectionReader in(file, kSectionTag);
    uint8_t state = 0, valid = 0;
    if (in.U8(state) && state > kEnglishCupNotDrawn)
        in.Fail();
    in.U8(valid);
    // The groups go into temporaries first, so a section that breaks off here leaves the cup's
    // entrants as they were.
    CCupEntrantGroup read[kEnglishCupGroups];
    for (CCupEntrantGroup& group : read)
        in.Nested(in.Ok() && group.Read(in));
    if (!in.Ok())
        return in.Finish();
    // The rounds are sized from the groups read; the lists must match them,
    // so the places alone must fit in what is left.
    int teams[kEnglishCupRounds];
    CountRoundTeams(read, teams);
    uint64_t places = 0;
    for (int n : teams)
        places += uint64_t(n);
    // Two bytes a place is the least the rest can take. Testing it before AllocateRounds keeps a
    // damaged count from asking for huge lists.
    if (!in.Fits(places, 2))
        return in.Finish();
    for (int g = 0; g < kEnglishCupGroups; ++g) {
        groups[g].count = read[g].count;
        groups[g].teams = read[g].teams;
        groups[g].drawKeys = read[g].drawKeys;
    }
    // The rounds are sized from the member groups, so this has to follow the copy above and
    // precede the lists. From here on a failed read leaves the cup partly replaced.
    if (!AllocateRounds(false))
        in.Fail();
    for (CLista<uint16_t>& teams : roundTeams)
        in.SizedValues(teams);
    for (CLista<CMatchRecord>& matches : firstMatches)
        in.SizedRecords(matches);
    for (CLista<CMatchRecord>& matches : replays)
        in.SizedRecords(matches);
    for (CLista<CGameDate>& dates : firstDates)
        in.SizedDates(dates);
    for (CLista<CGameDate>& dates : replayDates)
        in.SizedDates(dates);
    // The single values wait in locals until the whole section has been read, so they change
    // together or not at all.
    uint16_t winner = 0, loser = 0, place = 0;
    in.U16(winner);
    in.U16(loser);
    in.U16(place);
    uint8_t hasPlayOff = 0;
    in.U8(hasPlayOff);
    // Holds the play-off until the end, so that a later failure frees it and the cup's present one
    // stays.
    std::unique_ptr<CMatchRecord> playOff;
    if (in.Ok() && hasPlayOff) {
        playOff.reset(CheckAllocation(new (std::nothrow) CMatchRecord()));
        in.Nested(playOff->Read(*file));
    }
    CGameDate date;
    in.Date(date);
    if (!in.Ok())
        return in.Finish();
    currentRound = state == 0 ? kEnglishCupNotDrawn : int32_t(state) - 1;
    entrantsValid = valid == 1 ? 1 : 0;
    champion = winner;
    runnerUp = loser;
    europeanPlace = place;
    // The old play-off is deleted before the cup takes over the new one; without one in the
    // section the pointer becomes null.
    delete europeanPlayOff;
    europeanPlayOff = playOff.release();
    playOffDate = date;
    return in.Finish();
}

bool CEnglishCup::SwapIn()
{
    // Without a file to read, also one that has gone from the disk, the cup
    // starts over undrawn.
    bool read = false;
    if (!swap.SwapIn([this](bool clearOnly) { return AllocateRounds(clearOnly); },
                     [this, &read](CMvReadBinaryFile* file) {
                         read = true;
                         return ReadSection(file);
                     }))
        return false;
    if (read)
        return true;
    // Starting over needs valid entrants, since an undrawn cup has nothing else to draw from.
    if (!entrantsValid)
        return false;
    currentRound = kEnglishCupNotDrawn;
    return true;
}

int CEnglishCup::GetSeasonEndPlayed(uint16_t team) { return PlayedBy(europeanPlayOff, team); }
