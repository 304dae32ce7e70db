// What the Copa del Rey answers about itself, its cards, pictures and
// colours, and its state section and swap file.
#include <cstring>
#include <new>

#include "manager/competitions/engine/CardRules.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/europe_special/SharedBodies.h"
#include "manager/competitions/spain_france_germany/spain/CopaDelRey.h"
#include "manager/database/Country.h"
#include "manager/database/Player.h"
#include "pxlkit/core/BinaryFile.h"

namespace {


// Three tables name the same six rounds, and which one applies depends on how the club was found.
// This one serves GetRoundName, plus entrants whose first round has not been drawn. The tables
// differ only at indexes 3 and 4.
constexpr const char* kRoundNames[kCopaRounds] = {"1st Round",   "2nd Round",  "3rd Round",
                                                  "4th Round",   "Qtr. Finals", "Semifinals"};
// Used by FindDay for a club with a drawn tie, and for round-four entrants before their draw.
constexpr const char* kDrawnRoundNames[kCopaRounds] = {"1st Round",   "2nd Round",  "3rd Round",
                                                       "1/8 FINALS",  "Qtr. Finals", "Semifinals"};
// Used by FindDay for a club already listed in a round that has no drawn tie for it.
constexpr const char* kWaitingRoundNames[kCopaRounds] = {"1st Round", "2nd Round", "3rd Round",
                                                         "4th Round", "5th Round", "Semifinals"};
constexpr const char kFinalName[] = "Final";
// Indexed by GetTeamStatus: 0 and 1 are the finalists, and a club whose last round has array index
// r gets 7 - r. Reordering the texts means changing that formula too.
constexpr const char* kCopaDelReyStatusTexts[] = {"Champion",   "Runner-up", "Semifinalist", "Qtr. Finals",
                                        "1/8 FINALS", "3rd Round", "2nd Round",    "1st Round"};
constexpr int kOutOfCupStatus = 7;

// A dismissal here also bans for one match in these competitions.
constexpr uint32_t kDismissalAlsoIn[] = {1000, 1001, 1002, 4000};

// Highest stage the saved section may carry, the same value as kCopaFinished. Writing and reading
// both refuse anything above it.
constexpr uint8_t kMaxStage = 8;

// Both limits matter: count is how many slots are in use, list.count how many exist, so a count
// larger than the list cannot run past its end.
bool Holds(const CLista<uint16_t>& list, int count, uint16_t team)
{
    for (int i = 0; i < count && i < list.count; ++i)
        if (list.items[i] == team)
            return true;
    return false;
}

bool HasTeam(const CMatchRecord& r, uint16_t team) { return r.homeTeam == team || r.awayTeam == team; }

} // namespace

const CCompetitionTypeRecord* CCopaDelRey::GetTypeRecord() const { return &FindCatalogueEntry(kCopaId)->type; }
char* CCopaDelRey::GetName(char* buffer, uint32_t size) const { return CopyText(GetNameText(), buffer, size); }
const char* CCopaDelRey::GetNameText() const { return "Copa del Rey"; }
char* CCopaDelRey::GetShortName(char* buffer, uint32_t size) const { return CopyText(GetShortNameText(), buffer, size); }
const char* CCopaDelRey::GetShortNameText() const { return "C. Rey"; }

char* CCopaDelRey::GetGroupName(uint16_t group, char* buffer, uint32_t size) const
{
    // The cup has a single group, so any index but 0 gives null, as does a zero-sized buffer.
    return group == 0 && size != 0 ? GetName(buffer, size) : nullptr;
}

char* CCopaDelRey::GetRoundName(uint16_t, const CGameDate* date, char* buffer, uint32_t size) const
{
    if (!date || !hasRounds)
        return nullptr;
    // Either leg's date identifies the round, and the earliest round wins if two share a date. The
    // final is tried last.
    for (int r = 0; r < kCopaRounds; ++r)
        if (rounds[r].firstLegDate == *date || rounds[r].returnLegDate == *date)
            return CopyText(kRoundNames[r], buffer, size);
    return finalDate == *date ? CopyText(kFinalName, buffer, size) : nullptr;
}

// Stages 7 and 8 concern the final, so the cap keeps loops over rounds[] inside its six elements.
int CCopaDelRey::DrawnRounds() const { return stage >= 6 ? 6 : int(stage); }

// Shared lookup behind FindTeamMatch and PlaysOnDate. True with a null *match means the club is
// due to play that day but its tie is not drawn yet. The name is written only on success. The
// checks run from the most definite knowledge to the least, so a drawn tie wins over a mere place
// in a round.
bool CCopaDelRey::FindDay(const CGameDate& date, uint16_t team, CMatchRecord** match, const char** name) const
{
    *match = nullptr;
    if (!hasRounds)
        return false;
    // The entrant list is ordered by joining round: round four first, then round two, then round
    // one. With 4, 6 and 10 clubs, indexes 0-3 join in round four, 4-9 in round two and 10-19 in
    // round one.
    const int j4 = roundFourEntrantCount, j2 = roundTwoEntrantCount;
    const auto onRound = [&](int r) { return rounds[r].firstLegDate == date || rounds[r].returnLegDate == date; };
    const auto entrantBetween = [&](int from, int to) {
        for (int i = from; i < to && i < entrants.count; ++i)
            if (entrants.items[i] == team)
                return true;
        return false;
    };
    if (stage == 0 && onRound(0) && entrantBetween(j4 + j2, entrantCount)) {
        *name = kRoundNames[0];
        return true;
    }
    // From stage 7 both finalists are known. The const_cast is needed because this const method
    // hands out a record the caller may change.
    if (stage >= 7 && finalDate == date && (finalists[0] == team || finalists[1] == team)) {
        *match = const_cast<CMatchRecord*>(&final);
        *name = kFinalName;
        return true;
    }
    for (int r = 0; r < DrawnRounds(); ++r) {
        if (!onRound(r))
            continue;
        const CCopaRound& round = rounds[r];
        // There are as many records as clubs, since each tie has two legs. With 8 clubs half is 4:
        // records 0-3 are first legs and 4-7 return legs, so the date picks which half to search.
        const int half = round.teamCount / 2;
        const int from = round.firstLegDate == date ? 0 : half;
        for (int i = from; i < from + half && i < int(round.matches.size()); ++i)
            if (HasTeam(round.matches[size_t(i)], team)) {
                *match = const_cast<CMatchRecord*>(&round.matches[size_t(i)]);
                *name = kDrawnRoundNames[r];
                return true;
            }
    }
    // Clubs with a drawn tie have returned by now, so this finds clubs that are through to a later
    // round still awaiting its draw. At stage 0 nobody has advanced, and the round-one entrants
    // were handled at the top.
    for (int r = 0; stage != 0 && r < kCopaRounds; ++r)
        if (onRound(r) && Holds(rounds[r].teams, rounds[r].teamCount, team)) {
            *name = kWaitingRoundNames[r];
            return true;
        }
    // Late entrants are known from the entrant list alone, so they can be told their first date
    // before any round list holds them.
    if (onRound(1) && entrantBetween(j4, j4 + j2)) {
        *name = kRoundNames[1];
        return true;
    }
    if (onRound(3) && entrantBetween(0, j4)) {
        *name = kDrawnRoundNames[3];
        return true;
    }
    return false;
}

bool CCopaDelRey::FindTeamMatch(CMatchRecord** match, const CGameDate* date, uint16_t team, char* roundName,
                                uint32_t size)
{
    CMatchRecord* found = nullptr;
    const char* name = nullptr;
    // The name must be copied for the query to succeed; on failure the caller's match pointer is
    // left untouched.
    if (!date || !FindDay(*date, team, &found, &name) || !CopyText(name, roundName, size))
        return false;
    if (match)
        *match = found;
    return true;
}

// Needs no name buffer, so it can succeed where FindTeamMatch fails for want of one.
bool CCopaDelRey::PlaysOnDate(const CGameDate* date, uint16_t team)
{
    CMatchRecord* found = nullptr;
    const char* name = nullptr;
    return date && FindDay(*date, team, &found, &name);
}

int CCopaDelRey::GetTeamCount() const { return entrantsValid ? entrantCount : 0; }

uint16_t CCopaDelRey::GetTeam(uint32_t index) const
{
    // Returns 0 for no club, whether the entrants are not chosen yet or the index is past either
    // the count or the list.
    return entrantsValid && index < uint32_t(GetTeamCount()) && index < uint32_t(entrants.count)
               ? entrants.items[index]
               : 0;
}

bool CCopaDelRey::TakesPart(uint16_t team) const { return entrantsValid && Holds(entrants, entrantCount, team); }
int CCopaDelRey::GetGroupCount() const { return 1; }
int CCopaDelRey::GetGroupTeamCount(uint16_t group) const { return group == 0 ? GetTeamCount() : 0; }
uint16_t CCopaDelRey::GetGroupTeam(uint16_t group, uint32_t index) const { return group == 0 ? GetTeam(index) : 0; }
bool CCopaDelRey::IsTeamInGroup(uint16_t group, uint16_t team) const { return group == 0 && TakesPart(team); }

bool CCopaDelRey::IsMatchDate(CGameDate date) const
{
    if (!hasRounds)
        return false;
    for (const CCopaRound& round : rounds)
        if (round.firstLegDate == date || round.returnLegDate == date)
            return true;
    return finalDate == date;
}

// Two legs for each of six rounds plus the final: 13 dates.
int CCopaDelRey::GetRoundDateCount() const { return 2 * kCopaRounds + 1; }

CGameDate* CCopaDelRey::GetRoundDate(int index)
{
    if (!hasRounds || index < 0 || index >= GetRoundDateCount())
        return nullptr;
    // Even indexes are first legs and odd ones return legs: 5 is the return leg of rounds[2], and
    // 12 is the final. The pointer leads into this object, so writing through it moves the date.
    if (index == 2 * kCopaRounds)
        return &finalDate;
    CCopaRound& round = rounds[index / 2];
    return index % 2 == 0 ? &round.firstLegDate : &round.returnLegDate;
}

const char* CCopaDelRey::GetNonEuSigningMessage() const
{
    return "It is not possible to sign more than 6 non european players.";
}

// The same number is spelled out in the playing message below, so the two must change together.
// The signing limit of 6 is separate.
int CCopaDelRey::GetNonEuPlayingLimit() const { return 4; }

const char* CCopaDelRey::GetNonEuPlayingMessage() const
{
    return "It is not possible to play more than 4 non european players.";
}

const char* CCopaDelRey::GetBandText(int) const { return nullptr; }
bool CCopaDelRey::IsForeignNationality(uint16_t country) const { return !IsCountryInGroupA(country); }
uint16_t CCopaDelRey::GetChampion() { return stage == kCopaFinished ? champion : 0; }

uint16_t CCopaDelRey::GetRunnerUp()
{
    // Derived from the final's two clubs and the champion rather than from the stored runnerUp. It
    // is 0 until the cup is finished, like GetChampion.
    if (stage != kCopaFinished)
        return 0;
    return final.homeTeam != champion ? final.homeTeam : final.awayTeam;
}

CGameDate CCopaDelRey::GetFirstDate() { return hasRounds ? rounds[0].firstLegDate : CGameDate(); }

CGameDate CCopaDelRey::GetLastDate()
{
    // An extra match takes the place of the final as the last date, whether or not the rounds are
    // allocated.
    if (extraMatch)
        return extraMatchDate;
    return hasRounds ? finalDate : CGameDate();
}

// The furthest point reached is tested first, since a champion is also a finalist and appears in
// earlier rounds. A finalist reports 1 as soon as the final is set up, before it is played.
int CCopaDelRey::GetTeamStatus(uint16_t team)
{
    if (!hasRounds)
        return kOutOfCupStatus;
    if (stage == kCopaFinished && team == champion)
        return 0;
    if (stage >= 7 && (finalists[0] == team || finalists[1] == team))
        return 1;
    // Round r counts only once drawn, which is stage r + 1. A semifinal club (r = 5) gets 2 and a
    // second-round club (r = 1) gets 6. Round one needs no test because it shares 7 with clubs
    // outside the cup.
    for (int r = kCopaRounds - 1; r >= 1; --r)
        if (int(stage) >= r + 1 && Holds(rounds[r].teams, rounds[r].teamCount, team))
            return kOutOfCupStatus - r;
    return kOutOfCupStatus;
}

const char* CCopaDelRey::GetStatusText(int status) const
{
    return status >= 0 && status <= kOutOfCupStatus ? kCopaDelReyStatusTexts[status] : nullptr;
}

// Sums count(record, isHome) over the club's played matches; the statistics getters below differ
// only in that callable. Being a template defined here, it can be used only from this source file.
template <typename Count> int CCopaDelRey::CountPlayed(uint16_t team, Count count) const
{
    if (!hasRounds)
        return 0;
    int total = 0;
    const auto add = [&](const CMatchRecord& r) {
        if (r.played && HasTeam(r, team))
            total += count(r, r.homeTeam == team);
    };
    // The limit is the number of drawn rounds, so records of undrawn rounds are not read. The
    // final joins from stage 7, and extraMatch is left out.
    for (int r = 0; r < kCopaRounds && r < int(stage); ++r)
        for (const CMatchRecord& record : rounds[r].matches)
            add(record);
    if (stage >= 7)
        add(final);
    return total;
}

int CCopaDelRey::GetPlayed(uint16_t team)
{
    return CountPlayed(team, [](const CMatchRecord&, bool) { return 1; });
}

// Each leg is judged on its own goals, not the tie, so a club may lose a leg here and still go
// through.
int CCopaDelRey::GetWon(uint16_t team)
{
    return CountPlayed(team, [](const CMatchRecord& r, bool home) {
        return home ? r.homeGoals > r.awayGoals : r.awayGoals > r.homeGoals;
    });
}

int CCopaDelRey::GetDrawn(uint16_t team)
{
    return CountPlayed(team, [](const CMatchRecord& r, bool) { return r.homeGoals == r.awayGoals; });
}

int CCopaDelRey::GetLost(uint16_t team)
{
    return CountPlayed(team, [](const CMatchRecord& r, bool home) {
        return home ? r.homeGoals < r.awayGoals : r.awayGoals < r.homeGoals;
    });
}

int CCopaDelRey::GetGoalsFor(uint16_t team)
{
    return CountPlayed(team, [](const CMatchRecord& r, bool home) { return int(home ? r.homeGoals : r.awayGoals); });
}

int CCopaDelRey::GetGoalsAgainst(uint16_t team)
{
    return CountPlayed(team, [](const CMatchRecord& r, bool home) { return int(home ? r.awayGoals : r.homeGoals); });
}

// Counts the round lists from round two on that hold the club, plus one for a finalist. A club
// listed in rounds two, three and four scores 3; one listed only in round one scores 0. The stage
// is not consulted, so stale lists would be counted.
int CCopaDelRey::GetRoundReached(uint16_t team)
{
    if (!hasRounds)
        return 0;
    int reached = 0;
    for (int r = 1; r < kCopaRounds; ++r)
        for (int i = 0; i < rounds[r].teamCount && i < rounds[r].teams.count; ++i)
            reached += rounds[r].teams.items[i] == team;
    return reached + (finalists[0] == team || finalists[1] == team ? 1 : 0);
}

// --- cards -----------------------------------------------------------------------------

void CCopaDelRey::OnBooked(CPlayer* player)
{
    if (player)
        player->SetCompetitionStatus(kStatusBooked, 1, *this);
}

void CCopaDelRey::OnSentOffSecondBooking(CPlayer* player)
{
    if (player)
        player->SetCompetitionStatus(kStatusSecondBooking, 2, *this);
}

// Only a direct dismissal carries over to the other competitions; one for a second booking stays
// within this cup.
void CCopaDelRey::OnSentOffDirect(CPlayer* player)
{
    if (!player)
        return;
    player->SetCompetitionStatus(kStatusDismissed, 2, *this);
    BanInCompetitions(player, kDismissalAlsoIn);
}

void CCopaDelRey::OnCardsAfterMatch(CPlayer*, int, int) {}

void CCopaDelRey::AppendStatus(char* text, uint32_t, uint32_t)
{
    // Codes 0 to 2 are shown as 1 to 3; higher codes add no tag.
    if (text && currentRoundCode <= 2)
        ::AppendStatusTag(text, "RONDA", int(currentRoundCode) + 1);
}

// --- pictures and colours ----------------------------------------------------------------

const char* CCopaDelRey::GetBadgeMediumPath(uint32_t) const { return "Graficos\\copas\\med\\coparey med.bmp"; }
const char* CCopaDelRey::GetBadgeMiniPath(uint32_t) const { return "Graficos\\copas\\mini\\coparey mini.bmp"; }
const char* CCopaDelRey::GetBadgeBigPath(uint32_t) const { return "Graficos\\copas\\big\\coparey big.bmp"; }
const char* CCopaDelRey::GetDrawBackgroundPath(uint32_t) const { return "Graficos\\comps\\sorteo\\copa_rey.jpg"; }
const char* CCopaDelRey::GetCalendarPicturePath(uint32_t value) const { return GetCalendarMiniPath(value); }

const char* CCopaDelRey::GetCalendarMiniPath(uint32_t) const
{
    return "Graficos\\copas\\calendario\\mini\\coparey calendario.bmp";
}

const char* CCopaDelRey::GetCalendarBigPath(uint32_t) const
{
    return "Graficos\\copas\\calendario\\big\\coparey calendario big.bmp";
}

const char* CCopaDelRey::GetResultsPicturePath(uint32_t) const
{
    return "Graficos\\copas\\resultado_competiciones\\r_coparey.bmp";
}

const char* CCopaDelRey::GetChampionBackgroundPath(uint32_t) const
{
    return "graficos\\ingles\\campeon\\coparey_ING_fon.jpg";
}

CCompetitionColours* CCopaDelRey::GetColours(CCompetitionColours* out) const
{
    return out ? GetCupColours(out) : out;
}

// --- the section and the swap file ------------------------------------------------------

uint16_t CCopaDelRey::SetFileNumber(uint16_t number) { return m_swap.SetNumber(number); }

// The state lives in the round storage, so once that is freed there is nothing to write.
bool CCopaDelRey::HasSavedState() const { return hasRounds; }

// The order and width of every field here must match ReadSection, as the section carries no field
// names.
bool CCopaDelRey::WriteSection(CMvWriteBinaryFile* file)
{
    if (!HasSavedState())
        return false;
    CSectionWriter out(file, "CREY");
    // Checked before the stage is narrowed to a byte, since 256 would otherwise be stored as 0.
    if (stage > kMaxStage)
        out.Nested(false);
    out.U8(uint8_t(stage));
    out.U8(entrantsValid ? 1 : 0);
    out.U8(humanClubsInserted ? 1 : 0);
    for (uint16_t v : {entrantCount, firstRoundCount, roundFourEntrantCount, roundTwoEntrantCount, reserved})
        out.U16(v);
    // No length is written. The reader loops over the list AllocateRounds sized from the counts
    // above, so list and counts must agree.
    for (int i = 0; i < entrants.count; ++i)
        out.U16(entrants.items[i]);
    for (const CCopaRound& round : rounds) {
        out.U16(round.teamCount);
        // Writes exactly teamCount ids, padding with 0, because the reader expects that many. A
        // missing match record cannot be padded and fails the section.
        for (int i = 0; i < round.teamCount; ++i)
            out.U16(i < round.teams.count ? round.teams.items[i] : 0);
        for (int i = 0; i < round.teamCount && out.Ok(); ++i)
            out.Nested(size_t(i) < round.matches.size() && round.matches[size_t(i)].Write(*out.File()));
        out.Date(round.firstLegDate);
        out.Date(round.returnLegDate);
        out.U8(round.firstLegsPlayed ? 1 : 0);
        out.U8(round.returnLegsPlayed ? 1 : 0);
    }
    out.U16(finalists[0]);
    out.U16(finalists[1]);
    if (out.Ok())
        out.Nested(final.Write(*out.File()));
    out.Date(finalDate);
    for (uint16_t v : {champion, runnerUp, qualifiedClub})
        out.U16(v);
    out.U8(extraMatch ? 1 : 0);
    if (extraMatch && out.Ok())
        out.Nested(extraMatch->Write(*out.File()));
    // Written even without an extra match, so only the record itself is optional.
    out.Date(extraMatchDate);
    return out.Finish();
}

bool CCopaDelRey::ReadSection(CMvReadBinaryFile* file)
{
    CSectionReader in(file, "CREY");
    // The round storage must already exist, which SwapIn arranges by handing m_swap the allocator
    // as well.
    if (!hasRounds)
        in.Fail();
    uint8_t stageByte = 0, valid = 0, inserted = 0;
    uint16_t n = 0, p = 0, j4 = 0, j2 = 0, spare = 0;
    in.U8(stageByte);
    in.U8(valid);
    in.U8(inserted);
    for (uint16_t* v : {&n, &p, &j4, &j2, &spare})
        in.U16(*v);
    // The entrants and six bare rounds must be there before anything is sized.
    if (!in.Ok() || stageByte > kMaxStage || uint32_t(n) != uint32_t(j4) + j2 + p ||
        !in.Fits(uint64_t(n) * 2 + kCopaRounds * 12 + 4 + kMatchRecordFixedBytes + 4 + 7 + 4, 1)) {
        // The total must equal its three parts, for example 20 = 4 + 6 + 10. The minimum size is
        // two bytes per entrant, 12 per empty round (count, two dates, two flags), the finalists,
        // the final and its date, then 7 for three clubs and the extra flag, and a last date.
        in.Fail();
        return in.Finish();
    }
    // The counts go in before AllocateRounds, which sizes the storage from them.
    entrantCount = n;
    firstRoundCount = p;
    roundFourEntrantCount = j4;
    roundTwoEntrantCount = j2;
    reserved = spare;
    if (!AllocateRounds(false)) {
        in.Fail();
        return in.Finish();
    }
    stage = stageByte;
    humanClubsInserted = inserted == 1;
    for (int i = 0; i < entrants.count; ++i)
        in.U16(entrants.items[i]);
    entrantsValid = true;
    for (CCopaRound& round : rounds) {
        uint16_t count = 0;
        // A count above the planned size would overrun the round's lists. Each club also needs two
        // bytes for its id and at least one fixed-size match record.
        if (!in.U16(count) || count > round.planned || !in.Fits(uint64_t(count) * (2 + kMatchRecordFixedBytes), 1)) {
            in.Fail();
            break;
        }
        round.teamCount = count;
        for (int i = 0; i < count; ++i)
            in.U16(round.teams.items[i]);
        for (int i = 0; i < count && in.Ok(); ++i)
            in.Nested(round.matches[size_t(i)].Read(*in.Reader()));
        uint8_t firstPlayed = 0, returnPlayed = 0;
        in.Date(round.firstLegDate);
        in.Date(round.returnLegDate);
        in.U8(firstPlayed);
        in.U8(returnPlayed);
        round.firstLegsPlayed = firstPlayed == 1;
        round.returnLegsPlayed = returnPlayed == 1;
    }
    in.U16(finalists[0]);
    in.U16(finalists[1]);
    if (in.Ok())
        in.Nested(final.Read(*in.Reader()));
    in.Date(finalDate);
    for (uint16_t* v : {&champion, &runnerUp, &qualifiedClub})
        in.U16(*v);
    uint8_t extra = 0;
    in.U8(extra);
    // Drops any extra match held from before, so none survives when the flag read is 0.
    extraMatch.reset();
    if (extra != 0 && in.Ok()) {
        extraMatch.reset(CheckAllocation(new (std::nothrow) CMatchRecord()));
        in.Nested(extraMatch->Read(*in.Reader()));
    }
    in.Date(extraMatchDate);
    return in.Finish();
}

bool CCopaDelRey::SwapOut()
{
    return m_swap.SwapOut([this](CMvWriteBinaryFile* f) { return WriteSection(f); },
                          [this](bool freeOnly) { return AllocateRounds(freeOnly); });
}

bool CCopaDelRey::SwapIn()
{
    // With a swap file the saved state is restored; without one the code below resets the cup.
    if (m_swap.HoldsFile())
        return m_swap.SwapIn([this](bool freeOnly) { return AllocateRounds(freeOnly); },
                             [this](CMvReadBinaryFile* f) { return ReadSection(f); });
    // A new career: the entrants and dates stay, the rounds start empty.
    if (!entrantsValid)
        return false;
    // Stage 0 already hides the matches, the final and the champion from the queries, but
    // GetRoundReached reads these lists and the finalists without checking the stage, so they must
    // be cleared.
    for (CCopaRound& round : rounds)
        for (int i = 0; i < round.teams.count; ++i)
            round.teams.items[i] = 0;
    finalists[0] = finalists[1] = 0;
    qualifiedClub = 0;
    stage = 0;
    return true;
}
