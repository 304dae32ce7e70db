/*
 * Runs leagues that hold club lists but no matches, driven by one constant rule table looked up by
 * competition identifier. Start appends the first-season clubs through one of two virtual filling
 * methods, and the list order then serves as the table. At a season change ExchangeParticipants
 * leads to SeasonChange, which ranks the clubs, trades some directly with the second division's
 * list and passes a block of places to the European cup. Match, date and statistics queries get
 * fixed neutral answers or borrow the Premier League's dates. The grouped form keeps one list per
 * group and leaves the inherited list unfilled.
 */
#include "manager/competitions/engine/StubLeague.h"

#include <cstring>
#include <iterator>
#include <new>
#include <span>
#include <utility>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CupDraw.h"
#include "manager/competitions/engine/EuropeanEntrants.h"
#include "manager/competitions/engine/Sections.h"
#include "manager/database/Format.h"
#include "manager/database/Team.h"

namespace {

constexpr uint16_t kTeams1000[] = {1, 4, 25, 7, 15, 2, 18, 5, 3, 11, 19, 17, 12, 9, 8, 48, 129, 52, 6, 21};
// The order counts for a second division: SeasonChange does not rank it but promotes the first
// four entries, so from this list 133, 10, 38 and 40 go up first.
constexpr uint16_t kTeams1001[] = {133, 10, 38, 40, 36, 43, 24, 20, 14, 29, 22,
                                   86,  23, 31, 13, 16, 35, 30, 37, 64, 67, 55};
constexpr uint16_t kTeams1002a[] = {94, 53, 39, 144, 109, 41, 91, 175, 182, 56, 42, 73, 104, 156, 174, 44, 26, 47, 106, 157};
constexpr uint16_t kTeams1002b[] = {177, 75, 34, 111, 76, 54, 77, 162, 141, 161, 160, 176, 117, 114, 58, 108, 57, 115, 143, 113};
constexpr uint16_t kTeams1002c[] = {179, 165, 62, 28, 79, 92, 119, 61, 27, 81, 148, 121, 149, 151, 178, 100, 80, 82, 135, 70};
constexpr uint16_t kTeams1002d[] = {166, 131, 96, 72, 168, 139, 180, 51, 85, 132, 68, 167, 181, 95, 84, 152, 93, 130, 69, 71};
constexpr uint16_t kTeams1007[] = {201, 204, 215, 205, 207, 202, 220, 213, 236, 216, 227, 212, 219, 225, 228, 208, 238, 246};
constexpr uint16_t kTeams1008[] = {250, 223, 203, 221, 229, 222, 217, 265, 206, 251, 231, 211, 226, 247, 281, 234, 253, 269, 237, 275};
constexpr uint16_t kTeams1009a[] = {210, 214, 233, 242, 279, 257, 283, 258, 256, 254, 278, 239, 262, 280, 263, 287, 288, 289};
constexpr uint16_t kTeams1009b[] = {230, 284, 232, 272, 270, 249, 274, 245, 235, 286, 268, 273, 243, 224, 285, 290, 291, 292};
constexpr uint16_t kTeams1010[] = {503, 510, 521, 558, 520, 515, 501, 535, 504, 507, 517, 508, 509, 505, 506, 538, 502, 513};
constexpr uint16_t kTeams1011[] = {533, 528, 519, 514, 541, 522, 530, 523, 540, 547, 526, 529, 539, 511, 527, 512, 524, 518, 536, 516};
constexpr uint16_t kTeams1012[] = {406, 415, 421, 401, 404, 420, 409, 419, 411, 408, 412, 405, 403, 410, 422, 418, 429, 436};
constexpr uint16_t kTeams1013[] = {442, 402, 416, 427, 428, 439, 426, 425, 413, 435, 465, 430, 434, 433, 423, 438, 407, 417};

// What each simplified league does: which filling slot loads its first
// season, whom its season change exchanges with and for which country it
// names the European cups' qualified teams.
struct StubLeagueRule {
    uint32_t id;
    // FillTeamsA acts on 121 and FillTeamsB on 122; each ignores a rule that names the other slot.
    int fillingSlot;             // 121 or 122
    uint32_t secondDivision;     // 0 = no season change of its own
    uint16_t country;            // of the qualified teams
    // Zero-based, so Germany's 2 with a count of 10 covers indices 2 to 11, the third to the
    // twelfth place.
    uint32_t firstQualified;     // index in the final table
    uint32_t qualifiedCount;
    // A league without groups uses the first span; spans not given stay empty.
    std::span<const uint16_t> groups[4];
};

// A new row is enough for CreateStubLeague to build a plain league, but a league with several
// groups also needs its own case there, with a group count that matches the lists given here.
constexpr StubLeagueRule kStubLeagues[] = {
    {1000, 121, 1001, 22, 0, 9, {kTeams1000}},
    {1001, 122, 0, 0, 0, 0, {kTeams1001}},
    {1002, 122, 0, 0, 0, 0, {kTeams1002a, kTeams1002b, kTeams1002c, kTeams1002d}},
    {1007, 121, 1008, 36, 0, 9, {kTeams1007}},
    {1008, 122, 0, 0, 0, 0, {kTeams1008}},
    {1009, 122, 0, 0, 0, 0, {kTeams1009a, kTeams1009b}},
    {1010, 121, 1011, 24, 0, 9, {kTeams1010}},
    {1011, 121, 0, 0, 0, 0, {kTeams1011}},
    // The German cups read ten slots (0 to 9), so Germany names ten clubs,
    // from the third place on.
    {1012, 121, 1013, 2, 2, 10, {kTeams1012}},
    {1013, 121, 0, 0, 0, 0, {kTeams1013}},
};

constexpr const char* kGroupNames1002[] = {"2ndB I", "2ndB II", "2ndB III", "2ndB IV"};
constexpr const char* kGroupNames1009[] = {"Serie C1-A", "Serie C1-B"};

constexpr uint32_t kExchanged = 4;

// Gives null for an identifier without a row. SeasonChange dereferences the result unchecked, so
// its caller tests the rule first.
const StubLeagueRule* RuleOf(uint32_t id)
{
    for (const StubLeagueRule& rule : kStubLeagues)
        if (rule.id == id)
            return &rule;
    return nullptr;
}

// A club missing from the team table counts as quality 0 and is ranked on its random margin alone.
uint32_t QualityOf(uint16_t team)
{
    const CTeam* record = gTeamTable.FindById(team);
    return record ? record->GetQuality() : 0;
}

// On success at is the index of the first match; on failure it is left at list.count, which is no
// valid index.
bool Contains(const CLista<uint16_t>& list, uint16_t team, int& at)
{
    for (at = 0; at < list.count; ++at)
        if (list.items[at] == team)
            return true;
    return false;
}

const char* const kNoText = nullptr;

} // namespace

// The catalogue entry is looked up once here; the name and type getters test it for null on each
// call.
CStubLeague::CStubLeague(const uint32_t& staticId) : CCompetition(staticId), m_catalogue(FindCatalogueEntry(staticId))
{
}

CStubLeague::~CStubLeague() = default;

// Acts on the collecting call alone, and then just for a league whose rule names a second
// division. The result is true either way, so it does not tell whether a season change took place.
bool CStubLeague::ExchangeParticipants(uint32_t, bool collect, void**)
{
    const StubLeagueRule* rule = RuleOf(id);
    if (collect && rule && rule->secondDivision != 0)
        SeasonChange();
    return true;
}

// Needs an identifier that has a rule. The order of steps matters: rank, protect the champion,
// exchange, and then read the qualified places from the resulting list.
void CStubLeague::SeasonChange()
{
    const StubLeagueRule& rule = *RuleOf(id);

    // Final table: quality plus a random margin, highest first.
    const int n = teams.count;
    // Each margin is drawn once, before sorting, so the comparisons stay consistent. A club of
    // quality 60 with a margin of 15 scores 75 and passes one of quality 70 with a margin of 3.
    CLista<uint32_t> score(n);
    for (int i = 0; i < n; ++i)
        score.items[i] = QualityOf(teams.items[i]) + RandomBelow(20);
    // Both lists are swapped in step, so score.items[i] keeps belonging to teams.items[i]. Scores
    // 5, 9, 7 become 9, 5, 7 in the first pass and 9, 7, 5 in the second.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (score.items[i] < score.items[j]) {
                std::swap(score.items[i], score.items[j]);
                std::swap(teams.items[i], teams.items[j]);
            }

    // Only a simplified second division keeps a club list to exchange with;
    // with full leagues on there is no simplified first division either.
    auto* second = dynamic_cast<CStubLeague*>(RegisteredCompetition(rule.secondDivision));
    // Stopping here keeps the new ranking in teams, but no clubs are exchanged and no qualified
    // teams are named.
    if (!second)
        return;
    // May be null: the exchange still runs then, without protection for a champion and without
    // naming qualified teams.
    CCompetition* cup = RegisteredCompetition(kValdoriaCupId);
    // A reference to the other league's own list, so the writes below change that league at once.
    CLista<uint16_t>& lower = second->teams;
    if (n >= int(kExchanged) && lower.count >= int(kExchanged)) {
        // The European champion heads the list. Should it have finished in the
        // last four it stays up: it moves to the head and the clubs above it
        // move one place down, so the next club goes down in its place.
        int at = 0;
        // A champion already at index 0 needs no move. The test of at relies on Contains having
        // set it first.
        if (cup && Contains(teams, cup->GetChampion(), at) && at > 0) {
            // With 20 clubs the last four are indices 16 to 19. A champion at 17 moves to 0, the
            // clubs at 0 to 16 shift to 1 to 17, and the club that was at 15 now stands at 16 and
            // goes down.
            if (at >= n - int(kExchanged)) {
                const uint16_t champion = teams.items[at];
                for (int k = at; k > 0; --k)
                    teams.items[k] = teams.items[k - 1];
                teams.items[0] = champion;
            } else {
                // Outside the last four a plain swap will do: the former leader takes the
                // champion's place and the relegated clubs stay the same.
                std::swap(teams.items[0], teams.items[at]);
            }
        }
        // Both sets are copied out before anything is written, because the second loop overwrites
        // the very places they come from.
        uint16_t relegated[kExchanged];
        uint16_t promoted[kExchanged];
        for (uint32_t k = 0; k < kExchanged; ++k) {
            relegated[k] = teams.items[n - int(kExchanged) + int(k)];
            promoted[k] = lower.items[k];
        }
        for (uint32_t k = 0; k < kExchanged; ++k) {
            // The promoted clubs enter from the bottom up: with 20 clubs, the first of the lower
            // list lands at index 19 and the fourth at 16. The relegated clubs keep their order at
            // the head of the lower list.
            teams.items[n - 1 - int(k)] = promoted[k];
            lower.items[k] = relegated[k];
        }
    }

    CQualifiedTeams* qualified = cup ? GetValdoriaCupQualifiedTeams(cup) : nullptr;
    // Keeps the block of places inside the list; a shorter list leaves the qualified teams as they
    // were.
    if (qualified && rule.firstQualified + rule.qualifiedCount <= uint32_t(teams.count)) {
        CLista<uint16_t> leaders;
        leaders.Append(teams.items + rule.firstQualified, int(rule.qualifiedCount));
        // Works on a separate list, so teams keeps its table order.
        ShuffleIds(leaders);
        qualified->Set(rule.country, leaders);
    }
}

const CCompetitionTypeRecord* CStubLeague::GetTypeRecord() const
{
    return m_catalogue ? &m_catalogue->type : CCompetition::GetTypeRecord();
}

char* CStubLeague::GetName(char* buffer, uint32_t size) const
{
    return CopyText(m_catalogue ? m_catalogue->longName : "", buffer, size);
}

const char* CStubLeague::GetNameText() const
{
    return m_catalogue ? m_catalogue->longName : kNoText;
}

char* CStubLeague::GetShortName(char* buffer, uint32_t size) const
{
    return CopyText(m_catalogue ? m_catalogue->shortName : "", buffer, size);
}

const char* CStubLeague::GetShortNameText() const
{
    return m_catalogue ? m_catalogue->shortName : kNoText;
}

// The league counts as a single group, number 0, which bears the league's own name.
char* CStubLeague::GetGroupName(uint16_t group, char* buffer, uint32_t size) const
{
    if (group != 0 || size == 0)
        return nullptr;
    return GetName(buffer, size);
}

// ReadSection must take the lists in this same order, with spareC ahead of spareB.
bool CStubLeague::WriteSection(CMvWriteBinaryFile* file)
{
    CSectionWriter out(file, "CSTUB");
    out.Ids(teams);
    out.Ids(spareC);
    out.Ids(spareB);
    return out.Finish();
}

bool CStubLeague::ReadSection(CMvReadBinaryFile* file)
{
    CSectionReader in(file, "CSTUB");
    in.Ids(teams);
    in.Ids(spareC);
    in.Ids(spareB);
    return in.Finish();
}

uint16_t CStubLeague::SetFileNumber(uint16_t)
{
    return 0;
}

bool CStubLeague::FindTeamMatch(CMatchRecord**, const CGameDate*, uint16_t, char*, uint32_t)
{
    return false;
}

bool CStubLeague::PlaysOnDate(const CGameDate*, uint16_t)
{
    return false;
}

int CStubLeague::GetTeamCount() const
{
    return teams.count;
}

uint16_t CStubLeague::GetTeam(uint32_t index) const
{
    // An index past the end gives 0, the value used here for no club.
    return index < uint32_t(teams.count) ? teams.items[index] : 0;
}

// False even for a club that is in teams, since the league has no matches for it to play.
bool CStubLeague::TakesPart(uint16_t) const
{
    return false;
}

int CStubLeague::GetGroupCount() const
{
    return 1;
}

int CStubLeague::GetGroupTeamCount(uint16_t) const
{
    // A virtual call: in the grouped form it gives the size of the first group whatever group is
    // asked for.
    return GetTeamCount();
}

uint16_t CStubLeague::GetGroupTeam(uint16_t, uint32_t index) const
{
    return GetTeam(index);
}

bool CStubLeague::IsTeamInGroup(uint16_t, uint16_t) const
{
    return false;
}

bool CStubLeague::IsMatchDate(CGameDate) const
{
    return false;
}

const char* CStubLeague::GetBandText(int) const
{
    return nullptr;
}

bool CStubLeague::IsForeignNationality(uint16_t) const
{
    return false;
}

// The filling methods append, so the lists must be empty beforehand. An identifier without a rule
// goes to FillTeamsA, which then adds nothing.
bool CStubLeague::Start()
{
    const StubLeagueRule* rule = RuleOf(id);
    if (rule && rule->fillingSlot == 122)
        return FillTeamsB(true);
    return FillTeamsA(true);
}

bool CStubLeague::SwapIn()
{
    return true;
}

uint16_t CStubLeague::GetChampion()
{
    return 0;
}

uint16_t CStubLeague::GetRunnerUp()
{
    return 0;
}

// True for any date, as there is no fixture left to wait for.
bool CStubLeague::IsAfterEnd(const CGameDate*)
{
    return true;
}

// Both dates come from the Premier League, as this league has no calendar; a default date is
// returned when that competition is not registered.
CGameDate CStubLeague::GetFirstDate()
{
    CCompetition* premier = RegisteredCompetition(kPremierLeagueId);
    return premier ? premier->GetFirstDate() : CGameDate();
}

CGameDate CStubLeague::GetLastDate()
{
    CCompetition* premier = RegisteredCompetition(kPremierLeagueId);
    return premier ? premier->GetLastDate() : CGameDate();
}

bool CStubLeague::PlayDay(const CGameDate*, bool)
{
    return true;
}

int CStubLeague::GetTeamStatus(uint16_t)
{
    return -1;
}

const char* CStubLeague::GetStatusText(int) const
{
    return nullptr;
}

// No results are kept: a club's standing exists just as its position in teams.
int CStubLeague::GetPlayed(uint16_t) { return 0; }
int CStubLeague::GetWon(uint16_t) { return 0; }
int CStubLeague::GetDrawn(uint16_t) { return 0; }
int CStubLeague::GetLost(uint16_t) { return 0; }
int CStubLeague::GetGoalsFor(uint16_t) { return 0; }
int CStubLeague::GetGoalsAgainst(uint16_t) { return 0; }
void CStubLeague::OnBooked(CPlayer*) {}
void CStubLeague::OnSentOffSecondBooking(CPlayer*) {}
void CStubLeague::OnSentOffDirect(CPlayer*) {}
void CStubLeague::OnCardsAfterMatch(CPlayer*, int, int) {}

// Takes the first group's clubs. An identifier without a rule leaves the list unchanged and still
// returns true.
bool CStubLeague::AppendFirstSeason(uint32_t league, CLista<uint16_t>& list) const
{
    const StubLeagueRule* rule = RuleOf(league);
    if (rule)
        list.Append(rule->groups[0].data(), int(rule->groups[0].size()));
    return true;
}

bool CStubLeague::FillTeamsA(bool fill)
{
    const StubLeagueRule* rule = RuleOf(id);
    if (fill && rule && rule->fillingSlot == 121)
        AppendFirstSeason(id, teams);
    return true;
}

bool CStubLeague::FillTeamsB(bool fill)
{
    const StubLeagueRule* rule = RuleOf(id);
    if (fill && rule && rule->fillingSlot == 122)
        AppendFirstSeason(id, teams);
    return true;
}

// The count is clamped to 1 to 4 because it bounds the loops over the fixed arrays: 0 becomes 1
// and 7 becomes 4.
CStubGroupLeague::CStubGroupLeague(const uint32_t& staticId, int groups)
    : CStubLeague(staticId), groupCount(groups < 1 ? 1 : groups > kMaxGroups ? kMaxGroups : groups)
{
}

CStubGroupLeague::~CStubGroupLeague() = default;

bool CStubGroupLeague::ExchangeParticipants(uint32_t, bool, void**)
{
    return true;
}

char* CStubGroupLeague::GetGroupName(uint16_t group, char* buffer, uint32_t size) const
{
    // With two groups, any number other than 0 gives the second name; the range check below serves
    // the other counts.
    if (groupCount == 2)
        return CopyText(kGroupNames1009[group == 0 ? 0 : 1], buffer, size);
    if (group >= groupCount)
        return nullptr;
    return CopyText(kGroupNames1002[group], buffer, size);
}

// The two-group form shares its tag with the plain league but writes six lists instead of three,
// so the tag alone does not tell the layouts apart.
const char* CStubGroupLeague::SectionTag() const
{
    return groupCount == 4 ? "2BTUB" : "CSTUB";
}

// Lists are grouped by kind, not by group: with two groups the order is teams 0 and 1, spareC 0
// and 1, spareB 0 and 1. The group count is not written, so the reading object must be built with
// the same one.
bool CStubGroupLeague::WriteSection(CMvWriteBinaryFile* file)
{
    CSectionWriter out(file, SectionTag());
    for (int g = 0; g < groupCount; ++g)
        out.Ids(groupTeams[g]);
    for (int g = 0; g < groupCount; ++g)
        out.Ids(groupSpareC[g]);
    for (int g = 0; g < groupCount; ++g)
        out.Ids(groupSpareB[g]);
    return out.Finish();
}

bool CStubGroupLeague::ReadSection(CMvReadBinaryFile* file)
{
    CSectionReader in(file, SectionTag());
    for (int g = 0; g < groupCount; ++g)
        in.Ids(groupTeams[g]);
    for (int g = 0; g < groupCount; ++g)
        in.Ids(groupSpareC[g]);
    for (int g = 0; g < groupCount; ++g)
        in.Ids(groupSpareB[g]);
    return in.Finish();
}

// The first group speaks for all: the first-season lists have 20 clubs in each group of 1002 and
// 18 in each of 1009.
int CStubGroupLeague::GetTeamCount() const
{
    return groupTeams[0].count;
}

// There is no single list to index here; clubs are reached through GetGroupTeam.
uint16_t CStubGroupLeague::GetTeam(uint32_t) const
{
    return 0;
}

int CStubGroupLeague::GetGroupCount() const
{
    return groupCount;
}

uint16_t CStubGroupLeague::GetGroupTeam(uint16_t group, uint32_t index) const
{
    // The group is tested first, as the second test already indexes the array with it.
    if (group >= groupCount || index >= uint32_t(groupTeams[group].count))
        return 0;
    return groupTeams[group].items[index];
}

// Does nothing, as both grouped leagues have filling slot 122.
bool CStubGroupLeague::FillTeamsA(bool)
{
    return true;
}

bool CStubGroupLeague::FillTeamsB(bool fill)
{
    const StubLeagueRule* rule = RuleOf(id);
    if (!fill || !rule)
        return true;
    for (int g = 0; g < groupCount; ++g)
        groupTeams[g].Append(rule->groups[g].data(), int(rule->groups[g].size()));
    return true;
}

// Gives null for an identifier without a rule, before anything is allocated.
CCompetition* CreateStubLeague(const uint32_t& staticId)
{
    switch (staticId) {
    case 1002:
        return CheckAllocation(new (std::nothrow) CStubGroupLeague(staticId, 4));
    case 1009:
        return CheckAllocation(new (std::nothrow) CStubGroupLeague(staticId, 2));
    default:
        return RuleOf(staticId) ? CheckAllocation(new (std::nothrow) CStubLeague(staticId)) : nullptr;
    }
}
