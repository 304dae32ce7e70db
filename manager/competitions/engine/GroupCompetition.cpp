/*
 * Presents several competitions as one by forwarding each question to its members. Callers use
 * global group numbers that run through the members in list order; ByGroup turns one into a member
 * and its local number, and FindTeamGroup goes the other way. Other questions are answered by the
 * first member, by the member holding the team, or by a sum or search over the list. PlayDay
 * records the member at work in currentGroup, which AppendStatus and OnEvent rely on. The lists
 * groups, phaseResults and phaseDone run in parallel and have to be changed together.
 */
#include "manager/competitions/engine/GroupCompetition.h"

#include "manager/competitions/engine/Sections.h"

CGroupCompetition::CGroupCompetition(const uint32_t& staticId) : CCompetition(staticId) {}

// Empties the lists but does not delete the member competitions; DeleteGroups does that and has to
// run before if they are to go as well.
CGroupCompetition::~CGroupCompetition()
{
    groups.RemoveAll();
    phaseResults.RemoveAll();
    phaseDone.RemoveAll();
}

// Adds one entry to each of the three lists, because ExchangeParticipants uses one index for all
// of them.
void CGroupCompetition::AddGroup(CCompetition* group)
{
    groups.Add(group);
    phaseResults.Add(nullptr);
    phaseDone.Add(0);
}

// The lists are emptied right after the deletes so that no pointer to a deleted member stays
// behind.
void CGroupCompetition::DeleteGroups()
{
    for (int i = 0; i < groups.count; ++i)
        delete groups.items[i];
    groups.RemoveAll();
    phaseResults.RemoveAll();
    phaseDone.RemoveAll();
}

// Walks the members, keeping in before the number of groups already passed. With members of 2 and
// 4 groups, global 3 passes the first (before becomes 2) and gives the second with local 1. A
// number beyond the last group is answered by the first member with local 0, not by null; callers
// still test for null, the case of an empty list.
CCompetition* CGroupCompetition::ByGroup(uint32_t global, uint16_t& local) const
{
    uint32_t before = 0;
    for (int i = 0; i < groups.count; ++i) {
        const uint32_t count = uint32_t(groups.items[i]->GetMemberGroupCount());
        if (global < before + count) {
            local = uint16_t(global - before);
            return groups.items[i];
        }
        before += count;
    }
    local = 0;
    return First();
}

CCompetition* CGroupCompetition::ByTeamGroup(uint16_t team) const
{
    const int global = FindTeamGroup(team);
    // This test has to come before ByGroup: a -1 cast to unsigned would be beyond the last group,
    // and the first member would answer for a team it does not hold.
    if (global < 0 || global >= GetGroupCount())
        return nullptr;
    uint16_t local = 0;
    return ByGroup(uint32_t(global), local);
}

// Goes by TakesPart, not by group membership as ByTeamGroup does, so it does not depend on the
// team being found in a group.
CCompetition* CGroupCompetition::FirstTakingPart(uint16_t team) const
{
    for (int i = 0; i < groups.count; ++i)
        if (groups.items[i]->TakesPart(team))
            return groups.items[i];
    return nullptr;
}

// Meant to be called repeatedly until it returns true. A member that has finished is not asked
// again, while the others keep their own slot in phaseResults between calls. With three members of
// which the second is not done, the answer is false; the next call asks only the second. Without
// members it is true at once.
bool CGroupCompetition::ExchangeParticipants(uint32_t unused, bool collect, void** token)
{
    bool allDone = true;
    for (int i = 0; i < groups.count; ++i) {
        if (!phaseDone.items[i]) {
            const bool done = groups.items[i]->ExchangeParticipants(unused, collect, &phaseResults.items[i]);
            phaseDone.items[i] = done ? 1 : 0;
            // When several members finish in one call, the last of them in list order sets the
            // caller's token.
            if (done && token)
                *token = phaseResults.items[i];
        }
        allDone = allDone && phaseDone.items[i];
    }
    // Clearing the flags once all are done makes the next call start a new exchange with every
    // member. The slots in phaseResults are not reset.
    if (allDone)
        for (int i = 0; i < phaseDone.count; ++i)
            phaseDone.items[i] = 0;
    return allDone;
}

// As in the other methods that go through ByGroup, the member must be given local: it knows
// nothing of the global numbering.
char* CGroupCompetition::GetGroupName(uint16_t group, char* buffer, uint32_t size) const
{
    uint16_t local = 0;
    CCompetition* g = ByGroup(group, local);
    return g ? g->GetGroupName(local, buffer, size) : nullptr;
}

char* CGroupCompetition::GetRoundName(uint16_t group, const CGameDate* date, char* buffer, uint32_t size) const
{
    uint16_t local = 0;
    CCompetition* g = ByGroup(group, local);
    return g ? g->GetRoundName(local, date, buffer, size) : nullptr;
}

// The groups' sections one after the other; a group that fails puts the
// cursor back before the first, as any other section does.
bool CGroupCompetition::WriteSection(CMvWriteBinaryFile* file)
{
    // Neither the number of members nor their kind is written, so the sections can be told apart
    // only by their order.
    CSectionWriter out(file, nullptr);
    for (int i = 0; i < groups.count && out.Ok(); ++i)
        out.Nested(groups.items[i]->WriteSection(file));
    return out.Finish();
}

// Reads into the members that are already in the list, so the same members must have been added in
// the same order as when the sections were written. The loop stops at the first failure, and later
// members are not read.
bool CGroupCompetition::ReadSection(CMvReadBinaryFile* file)
{
    CSectionReader in(file, nullptr);
    for (int i = 0; i < groups.count && in.Ok(); ++i)
        in.Nested(groups.items[i]->ReadSection(file));
    return in.Finish();
}

// Members are asked in list order and the first that finds a match ends the search, so match and
// roundName come from that one.
bool CGroupCompetition::FindTeamMatch(CMatchRecord** match, const CGameDate* date, uint16_t team,
                                      char* roundName, uint32_t size)
{
    for (int i = 0; i < groups.count; ++i)
        if (groups.items[i]->FindTeamMatch(match, date, team, roundName, size))
            return true;
    return false;
}

bool CGroupCompetition::PlaysOnDate(const CGameDate* date, uint16_t team)
{
    for (int i = 0; i < groups.count; ++i)
        if (groups.items[i]->PlaysOnDate(date, team))
            return true;
    return false;
}

bool CGroupCompetition::TakesPart(uint16_t team) const
{
    return FirstTakingPart(team) != nullptr;
}

bool CGroupCompetition::IsMatchDate(CGameDate date) const
{
    for (int i = 0; i < groups.count; ++i)
        if (groups.items[i]->IsMatchDate(date))
            return true;
    return false;
}

int CGroupCompetition::GetTeamCount() const
{
    int sum = 0;
    for (int i = 0; i < groups.count; ++i)
        sum += groups.items[i]->GetTeamCount();
    return sum;
}

// Index runs through the members' teams in blocks of GetMemberTeamCount. With blocks of 10 and 8,
// index 12 is team 2 of the second member; an index past the last block gives 0.
uint16_t CGroupCompetition::GetTeam(uint32_t index) const
{
    uint32_t before = 0;
    for (int i = 0; i < groups.count; ++i) {
        const uint32_t count = uint32_t(groups.items[i]->GetMemberTeamCount());
        if (index < before + count)
            return groups.items[i]->GetTeam(index - before);
        before += count;
    }
    return 0;
}

// Adds up the same GetMemberGroupCount that ByGroup and FindTeamGroup walk by, which keeps the
// three in step on where a member's groups begin.
int CGroupCompetition::GetGroupCount() const
{
    int sum = 0;
    for (int i = 0; i < groups.count; ++i)
        sum += groups.items[i]->GetMemberGroupCount();
    return sum;
}

// The member's method has another name here, GetGroupRowCount, and takes the local number.
int CGroupCompetition::GetGroupTeamCount(uint16_t group) const
{
    uint16_t local = 0;
    CCompetition* g = ByGroup(group, local);
    return g ? g->GetGroupRowCount(local) : 0;
}

uint16_t CGroupCompetition::GetGroupTeam(uint16_t group, uint32_t index) const
{
    uint16_t local = 0;
    CCompetition* g = ByGroup(group, local);
    return g ? g->GetGroupTeam(local, index) : 0;
}

bool CGroupCompetition::IsTeamInGroup(uint16_t group, uint16_t team) const
{
    uint16_t local = 0;
    CCompetition* g = ByGroup(group, local);
    return g && g->IsTeamInGroup(local, team);
}

// The inverse of ByGroup, counted from 0: with members of 2 and 4 groups, a team in local group 1
// of the second gives 2 + 1 = 3. A team found in several groups gets the first; -1 means that it
// is in none.
int CGroupCompetition::FindTeamGroup(uint16_t team) const
{
    // The global groups in order, each asked of its own group directly.
    int before = 0;
    for (int i = 0; i < groups.count; ++i) {
        const CCompetition* g = groups.items[i];
        const int count = g->GetMemberGroupCount();
        for (int local = 0; local < count; ++local)
            if (g->IsTeamInGroup(uint16_t(local), team))
                return before + local;
        before += count;
    }
    return -1;
}

uint16_t CGroupCompetition::GetTeamPlayerOfMonth(uint16_t group, uint16_t team, int month, int year)
{
    uint16_t local = 0;
    CCompetition* g = ByGroup(group, local);
    return g ? g->GetTeamPlayerOfMonth(local, team, month, year) : 0;
}

int CGroupCompetition::GetRoundDateCount() const
{
    int sum = 0;
    for (int i = 0; i < groups.count; ++i)
        sum += groups.items[i]->GetRoundDateCount();
    return sum;
}

CGameDate* CGroupCompetition::GetRoundDate(int index)
{
    // A negative index would pass the test in the loop below and be handed to the first member, so
    // it is turned away here.
    if (index < 0)
        return nullptr;
    int before = 0;
    for (int i = 0; i < groups.count; ++i) {
        const int count = groups.items[i]->GetRoundDateCount();
        if (index < before + count)
            return groups.items[i]->GetRoundDate(index - before);
        before += count;
    }
    return nullptr;
}

// For this and the other rules that have no group or team argument, the first member speaks for
// all of them. Without members the base class answers.
int CGroupCompetition::GetNonEuSigningLimit() const
{
    return First() ? First()->GetNonEuSigningLimit() : CCompetition::GetNonEuSigningLimit();
}

const char* CGroupCompetition::GetNonEuSigningMessage() const
{
    return First() ? First()->GetNonEuSigningMessage() : CCompetition::GetNonEuSigningMessage();
}

int CGroupCompetition::GetNonEuPlayingLimit() const
{
    return First() ? First()->GetNonEuPlayingLimit() : CCompetition::GetNonEuPlayingLimit();
}

const char* CGroupCompetition::GetNonEuPlayingMessage() const
{
    return First() ? First()->GetNonEuPlayingMessage() : CCompetition::GetNonEuPlayingMessage();
}

int CGroupCompetition::GetClubLevel(int quality) const
{
    return First() ? First()->GetClubLevel(quality) : -1;
}

const char* CGroupCompetition::GetBandText(int band) const
{
    return First() ? First()->GetBandText(band) : nullptr;
}

// Without a member to ask, every nationality counts as foreign.
bool CGroupCompetition::IsForeignNationality(uint16_t country) const
{
    return First() ? First()->IsForeignNationality(country) : true;
}

const char* CGroupCompetition::GetStatusText(int status) const
{
    return First() ? First()->GetStatusText(status) : nullptr;
}

// The value 3, like the 1 of GetParameterB, is used only while there are no members.
int CGroupCompetition::GetParameterA() const
{
    return First() ? First()->GetParameterA() : 3;
}

int CGroupCompetition::GetParameterB() const
{
    return First() ? First()->GetParameterB() : 1;
}

// The player's team is not looked up: the first member receives the booking whichever group the
// team plays in. The three card methods below do the same.
void CGroupCompetition::OnBooked(CPlayer* player)
{
    if (First())
        First()->OnBooked(player);
}

void CGroupCompetition::OnSentOffSecondBooking(CPlayer* player)
{
    if (First())
        First()->OnSentOffSecondBooking(player);
}

void CGroupCompetition::OnSentOffDirect(CPlayer* player)
{
    if (First())
        First()->OnSentOffDirect(player);
}

void CGroupCompetition::OnCardsAfterMatch(CPlayer* player, int bookings, int dismissals)
{
    if (First())
        First()->OnCardsAfterMatch(player, bookings, dismissals);
}

// Asks the member that holds the team in one of its groups. The -1 covers both a team in no group
// and an empty list, and the two position methods below use it in the same way.
int CGroupCompetition::GetPositionBand(uint16_t team)
{
    CCompetition* g = ByTeamGroup(team);
    return g ? g->GetPositionBand(team) : -1;
}

int CGroupCompetition::GetTeamPosition(uint16_t team)
{
    CCompetition* g = ByTeamGroup(team);
    return g ? g->GetTeamPosition(team) : -1;
}

int CGroupCompetition::GetTeamPositionAt(uint16_t team, int matchday)
{
    CCompetition* g = ByTeamGroup(team);
    return g ? g->GetTeamPositionAt(team, matchday) : -1;
}

int CGroupCompetition::RateResult(int ownLevel, int opponentLevel, uint16_t team)
{
    CCompetition* g = ByTeamGroup(team);
    return g ? g->RateResult(ownLevel, opponentLevel, team) : 0;
}

// A team in no group gets 99 here, while RateResult gives 0; callers cannot treat one value as the
// missing answer for both.
int CGroupCompetition::GetWeeklyRating(uint16_t team, int clubLevel)
{
    CCompetition* g = ByTeamGroup(team);
    return g ? g->GetWeeklyRating(team, clubLevel) : 99;
}

// Stops at the first member that fails. Those before it have already been swapped in and are left
// so.
bool CGroupCompetition::SwapIn()
{
    for (int i = 0; i < groups.count; ++i)
        if (!groups.items[i]->SwapIn())
            return false;
    return true;
}

// The default date means that nothing has been taken yet, so the first member's date is accepted
// without a comparison. Without members the default date itself is returned.
CGameDate CGroupCompetition::GetFirstDate()
{
    const CGameDate zero;
    CGameDate answer;
    for (int i = 0; i < groups.count; ++i) {
        const CGameDate date = groups.items[i]->GetFirstDate();
        if (answer == zero || date < answer)
            answer = date;
    }
    return answer;
}

// The same walk as GetFirstDate with the comparison turned round, keeping the later date.
CGameDate CGroupCompetition::GetLastDate()
{
    const CGameDate zero;
    CGameDate answer;
    for (int i = 0; i < groups.count; ++i) {
        const CGameDate date = groups.items[i]->GetLastDate();
        if (answer == zero || answer < date)
            answer = date;
    }
    return answer;
}

// Runs the day for every member, even after one has answered true, and returns whether at least
// one did. With prepareOnly the matches are not played, only PrepareDay is called.
bool CGroupCompetition::PlayDay(const CGameDate* date, bool prepareOnly)
{
    bool any = false;
    for (int i = 0; i < groups.count; ++i) {
        // Set before the member is called, so that an AppendStatus or OnEvent arriving during its
        // day reaches that member.
        currentGroup = i;
        CCompetition* g = groups.items[i];
        if (prepareOnly ? g->PrepareDay(date) : g->PlayDayMatches(date))
            any = true;
    }
    // From here on AppendStatus and OnEvent do nothing until the next PlayDay, since no member is
    // at work.
    currentGroup = -1;
    return any;
}

// Uses the first member the team takes part in, so a team in several is judged by that one alone.
// A team in none has not met its objective.
bool CGroupCompetition::IsObjectiveMet(uint16_t team)
{
    CCompetition* g = FirstTakingPart(team);
    return g && g->IsObjectiveMet(team);
}

bool CGroupCompetition::IsObjectiveAcceptable(uint16_t team)
{
    CCompetition* g = FirstTakingPart(team);
    return g && g->IsObjectiveAcceptable(team);
}

int CGroupCompetition::GetTeamStatus(uint16_t team)
{
    CCompetition* g = FirstTakingPart(team);
    return g ? g->GetTeamStatus(team) : -1;
}

void CGroupCompetition::AppendStatus(char* text, uint32_t a, uint32_t b)
{
    // The upper bound matters as well, because DeleteGroups shortens the list without touching
    // currentGroup.
    if (currentGroup >= 0 && currentGroup < groups.count)
        groups.items[currentGroup]->AppendStatus(text, a, b);
}

void CGroupCompetition::OnEvent(uint32_t value)
{
    if (currentGroup >= 0 && currentGroup < groups.count)
        groups.items[currentGroup]->OnEvent(value);
}

CCompetitionColours* CGroupCompetition::GetColours(CCompetitionColours* out) const
{
    return First() ? First()->GetColours(out) : CCompetition::GetColours(out);
}

// Sums of a team's record over the groups.
#define PXL_SUM_OVER_GROUPS(Operation)                                                                       \
    int CGroupCompetition::Operation(uint16_t team)                                                          \
    {                                                                                                        \
        int sum = 0;                                                                                         \
        for (int i = 0; i < groups.count; ++i)                                                               \
            sum += groups.items[i]->Operation(team);                                                         \
        return sum;                                                                                          \
    }
// Each line defines the method of that name, which calls the same method on every member. A team
// with 3 matches played in one member and 1 in another gets 4. GetRoundReached is added up in the
// same way, so it equals one member's figure only when the others answer 0.
PXL_SUM_OVER_GROUPS(GetPlayed)
PXL_SUM_OVER_GROUPS(GetSeasonEndPlayed)
PXL_SUM_OVER_GROUPS(GetWon)
PXL_SUM_OVER_GROUPS(GetDrawn)
PXL_SUM_OVER_GROUPS(GetLost)
PXL_SUM_OVER_GROUPS(GetGoalsFor)
PXL_SUM_OVER_GROUPS(GetGoalsAgainst)
PXL_SUM_OVER_GROUPS(GetRoundReached)
#undef PXL_SUM_OVER_GROUPS

// Operations whose first argument is a global group index: the group holding
// it answers with its own index and the other arguments.
#define PXL_BY_GROUP(Result, Operation, Fallback, Qualifier, Params, Args)                                  \
    Result CGroupCompetition::Operation Params Qualifier                                                     \
    {                                                                                                        \
        uint16_t local = 0;                                                                                  \
        CCompetition* g = ByGroup(uint32_t(group), local);                                                   \
        if (!g)                                                                                              \
            return Fallback;                                                                                 \
        return g->Operation Args;                                                                            \
    }
PXL_BY_GROUP(bool, HasMatchdays, false, , (uint16_t group), (local))
PXL_BY_GROUP(int, GetMatchdayCount, 0, , (uint16_t group), (local))
PXL_BY_GROUP(int, GetGroupTeamPosition, -1, , (uint16_t group, uint16_t team), (local, team))
PXL_BY_GROUP(int, GetGroupTeamPositionAt, -1, , (uint16_t group, uint16_t team, int matchday),
             (local, team, matchday))
PXL_BY_GROUP(void, GetGroupTeamList, void(), , (uint16_t group, CLista<uint16_t>& list), (local, list))
PXL_BY_GROUP(void, GetGroupStandingsOrder, void(), , (uint16_t group, CLista<uint16_t>& list, int matchday),
             (local, list, matchday))
PXL_BY_GROUP(int, GetGroupTeamPointsAt, 0, , (uint16_t group, uint16_t team, int matchday),
             (local, team, matchday))
PXL_BY_GROUP(void, GetMatchdayMatches, void(), , (uint16_t group, CLista<CMatchRecord*>& list, int matchday),
             (local, list, matchday))
PXL_BY_GROUP(CGameDate, GetMatchdayDate, CGameDate(), , (uint16_t group, int matchday), (local, matchday))
PXL_BY_GROUP(int, GetLastMatchdayBefore, -1, , (uint16_t group, const CGameDate* date), (local, date))
PXL_BY_GROUP(bool, IsMatchdayPlayed, false, , (int group, int matchday), (local, matchday))
PXL_BY_GROUP(bool, HasPlayedMatchday, false, , (int group), (local))
PXL_BY_GROUP(uint16_t, GetMonthlyAwardTeam, 0, , (uint16_t group, int month, int year), (local, month, year))
PXL_BY_GROUP(uint16_t, GetTeamPlayerOfSeason, 0, , (uint16_t group, uint16_t team), (local, team))
PXL_BY_GROUP(uint16_t, GetScorerAwardA, 0, , (uint16_t group, const CGameDate* date), (local, date))
PXL_BY_GROUP(uint16_t, GetScorerAwardB, 0, , (uint16_t group, const CGameDate* date), (local, date))
PXL_BY_GROUP(uint16_t, GetManagerOfYearTeam, 0, , (uint16_t group, uint32_t unused, int year),
             (local, unused, year))
uint16_t CGroupCompetition::GetSeasonAwardPlayer(uint16_t group, bool keeper, int32_t& value)
{
    // Written out in place of the macro because value has to be set as well: cleared first, it is
    // 0 even when there is no member to fill it in.
    value = 0;
    uint16_t local = 0;
    CCompetition* g = ByGroup(uint32_t(group), local);
    return g ? g->GetSeasonAwardPlayer(local, keeper, value) : 0;
}
// The three screen methods leave the qualifier empty and so are not const, while those from
// HasLegend on are. The pointer results are null only without members or when the member itself
// answers null; a group number out of range gets the first member's picture, through ByGroup.
PXL_BY_GROUP(CCompetitionScreen*, CreateScreen, nullptr, , (uint32_t group), (local))
PXL_BY_GROUP(CLeagueTablesScreen*, CreateTablesScreen, nullptr, , (uint32_t group), (local))
PXL_BY_GROUP(CTableLegendWindow*, CreateLegendScreen, nullptr, , (uint32_t group), (local))
PXL_BY_GROUP(bool, HasLegend, false, const, (uint32_t group), (local))
PXL_BY_GROUP(const char*, GetBadgeMediumPath, nullptr, const, (uint32_t group), (local))
PXL_BY_GROUP(const char*, GetBadgeMiniPath, nullptr, const, (uint32_t group), (local))
PXL_BY_GROUP(const char*, GetPictureC, nullptr, const, (uint32_t group), (local))
PXL_BY_GROUP(const char*, GetPictureD, nullptr, const, (uint32_t group), (local))
PXL_BY_GROUP(const char*, GetPictureE, nullptr, const, (uint32_t group), (local))
PXL_BY_GROUP(const char*, GetBadgeBigPath, nullptr, const, (uint32_t group), (local))
PXL_BY_GROUP(const char*, GetDrawBackgroundPath, nullptr, const, (uint32_t group), (local))
PXL_BY_GROUP(const char*, GetCalendarPicturePath, nullptr, const, (uint32_t group), (local))
PXL_BY_GROUP(const char*, GetCalendarMiniPath, nullptr, const, (uint32_t group), (local))
PXL_BY_GROUP(const char*, GetCalendarBigPath, nullptr, const, (uint32_t group), (local))
PXL_BY_GROUP(const char*, GetPictureK, nullptr, const, (uint32_t group), (local))
PXL_BY_GROUP(const char*, GetResultsPicturePath, nullptr, const, (uint32_t group), (local))
PXL_BY_GROUP(const char*, GetChampionBackgroundPath, nullptr, const, (uint32_t group), (local))
#undef PXL_BY_GROUP

const char* CGroupCompetition::GetGroupRoundUnitName(uint32_t group) const
{
    // The macro above calls a member method of the same name; here the member's is
    // GetRoundUnitName, so the body is spelled out. The two article methods below are written out
    // for the same reason.
    uint16_t local = 0;
    CCompetition* g = ByGroup(group, local);
    return g ? g->GetRoundUnitName(local) : nullptr;
}

const char* CGroupCompetition::GetGroupRoundUnitNameB(uint32_t group) const
{
    // Both names give the same text, so a change to GetGroupRoundUnitName shows in this one too.
    return GetGroupRoundUnitName(group);
}

const char* CGroupCompetition::GetGroupArticle(uint32_t group) const
{
    uint16_t local = 0;
    CCompetition* g = ByGroup(group, local);
    return g ? g->GetArticle(local) : nullptr;
}

const char* CGroupCompetition::GetGroupArticleAlt(uint32_t group) const
{
    uint16_t local = 0;
    CCompetition* g = ByGroup(group, local);
    // Asks for GetArticleAlt with the local number; null is returned without members, as for
    // GetGroupArticle.
    return g ? g->GetArticleAlt(local) : nullptr;
}
