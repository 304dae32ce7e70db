/*
 * Supplies the default behaviour that competitions inherit. Many answers are neutral (0, -1,
 * false, null or empty text), so a derived class overrides just what it has. Others are worked out
 * here by calling the virtual methods, so an override of a count, date or match list also changes
 * the group search and matchday checks built on it. The best eleven and the foreigner checks also
 * read the global team and player tables, and the manager-of-the-year rule looks up another
 * competition through the registry.
 */
#include "manager/competitions/engine/CompetitionBase.h"

#include <cstdio>
#include <cstring>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"
#include "pxlkit/core/Str.h"

namespace {

constexpr CCompetitionTypeRecord kBaseTypeRecord = {0, 0, 0, 0, 0, 0};
constexpr const char kNonEuSigningText[] =
    "Your team already has six players from outside the EU,\nwhich is the maximum allowed. You can not sign more.";
constexpr const char kNonEuPlayingText[] =
    "Your team already has aligned three players from outside the EU,\nwhich is the maximum allowed. You can not "
    "align more.";
constexpr const char kGenericChampionBackground[] = "graficos\\ingles\\campeon\\generico.bmp";

// Club level bands: the lowest quality of each level 0..8; below the last is 9.
// The two narrow bands (54-55, 52-53) belong to the scale.
constexpr int kClubLevelFloors[9] = {80, 76, 72, 68, 64, 60, 56, 54, 52};

// Months that count for the manager of the year: January-May of the year and
// August-November of the year before.
constexpr int kAwardMonthsThisYear[] = {1, 2, 3, 4, 5};
constexpr int kAwardMonthsLastYear[] = {8, 9, 10, 11};

// Null until SetValdoriaCupStageReader is called; until then the manager-of-the-year rule treats
// the cup as unfinished.
CupStageReader gValdoriaStageReader = nullptr;

} // namespace

void SetValdoriaCupStageReader(CupStageReader reader) { gValdoriaStageReader = reader; }

// The id is copied, so a later change to the variable passed in does not reach the object.
CCompetition::CCompetition(const uint32_t& staticId) : id(staticId) {}

CCompetition::~CCompetition() = default;

char* CCompetition::CopyText(const char* text, char* buffer, uint32_t size)
{
    if (!buffer || !text)
        return nullptr;
    const size_t length = std::strlen(text);
    // The terminator needs a place too: a text of 5 characters fits from size 6, and even the
    // empty text needs size 1. When it does not fit, the buffer is left as it was rather than
    // filled with a cut text.
    if (size <= length)
        return nullptr;
    std::memcpy(buffer, text, length + 1);
    return buffer;
}

const CCompetitionTypeRecord* CCompetition::GetTypeRecord() const { return &kBaseTypeRecord; }
char* CCompetition::GetName(char* buffer, uint32_t size) const { return CopyText("", buffer, size); }
const char* CCompetition::GetNameText() const { return nullptr; }
char* CCompetition::GetShortName(char* buffer, uint32_t size) const { return CopyText("", buffer, size); }
const char* CCompetition::GetShortNameText() const { return nullptr; }

char* CCompetition::GetGroupName(uint16_t group, char* buffer, uint32_t size) const
{
    // Only group 0 has a name here, and it is empty; null tells the caller that another group has
    // none.
    return group == 0 ? CopyText("", buffer, size) : nullptr;
}

char* CCompetition::GetRoundName(uint16_t, const CGameDate*, char*, uint32_t) const { return nullptr; }
bool CCompetition::SwapOut() { return false; }
bool CCompetition::ReservedA(uint32_t) { return false; }
bool CCompetition::WriteSection(CMvWriteBinaryFile*) { return false; }
bool CCompetition::ReservedB(uint32_t) { return false; }
bool CCompetition::ReadSection(CMvReadBinaryFile*) { return false; }
// The member and row counts follow the plain counts until a class overrides them, for example when
// it has more members than it lists.
int CCompetition::GetMemberTeamCount() const { return GetTeamCount(); }
int CCompetition::GetMemberGroupCount() const { return GetGroupCount(); }
int CCompetition::GetGroupRowCount(uint16_t group) const { return GetGroupTeamCount(group); }
bool CCompetition::ShowsMiniBadge() const { return false; }

int CCompetition::FindTeamGroup(uint16_t team) const
{
    const int groups = GetGroupCount();
    // Groups are asked in ascending order, so a team found in several gets the lowest number; -1
    // means it is in none.
    for (int g = 0; g < groups; ++g)
        if (IsTeamInGroup(static_cast<uint16_t>(g), team))
            return g;
    return -1;
}

uint16_t CCompetition::GetTeamPlayerOfMonth(uint16_t, uint16_t, int, int) { return 0; }

uint16_t CCompetition::GetBestElevenPlayer(uint32_t, uint32_t index) const
{
    // Covers places 0 to 10; an index beyond them gives 0, the same answer as a place nobody
    // holds.
    return index < 11 ? bestEleven[index] : 0;
}

int CCompetition::GetRoundDateCount() const { return 0; }
CGameDate* CCompetition::GetRoundDate(int) { return nullptr; }
// The limit and its message both say six, so a class that changes one has to override the other as
// well. The same holds for the three of the playing limit.
int CCompetition::GetNonEuSigningLimit() const { return 6; }
const char* CCompetition::GetNonEuSigningMessage() const { return kNonEuSigningText; }
int CCompetition::GetNonEuPlayingLimit() const { return 3; }
const char* CCompetition::GetNonEuPlayingMessage() const { return kNonEuPlayingText; }
bool CCompetition::HasFixedSquadNumbers() const { return false; }

int CCompetition::GetClubLevel(int quality) const
{
    // The floors fall from left to right, so the first one reached gives the best level. Quality
    // 70 misses 80, 76 and 72 but reaches 68, which is level 3; quality 51 reaches none and gives
    // 9. Reordering the floors would break this.
    for (int level = 0; level < 9; ++level)
        if (quality >= kClubLevelFloors[level])
            return level;
    return 9;
}

int CCompetition::GetPositionBand(uint16_t) { return 0; }
int CCompetition::GetTeamPosition(uint16_t) { return -1; }
int CCompetition::GetTeamPositionAt(uint16_t, int) { return -1; }
bool CCompetition::Start() { return true; }
void CCompetition::RedateSeason() {}
bool CCompetition::HasSavedState() const { return true; }
int CCompetition::GetSeasonEndPlayed(uint16_t) { return 0; }
void CCompetition::OnIdle() {}

bool CCompetition::IsBeforeStart(const CGameDate* date)
{
    const CGameDate first = GetFirstDate();
    // The comparison is strict: the first date itself no longer counts as before the start, just
    // as the last date does not yet count as after the end.
    return *date < first;
}

bool CCompetition::IsAfterEnd(const CGameDate* date)
{
    const CGameDate last = GetLastDate();
    return last < *date;
}

// Preparing a day and playing its matches are the same PlayDay call with a different flag, so a
// class that implements PlayDay gets both.
bool CCompetition::PrepareDay(const CGameDate* date) { return PlayDay(date, true); }
bool CCompetition::PlayDayMatches(const CGameDate* date) { return PlayDay(date, false); }
bool CCompetition::IsObjectiveMet(uint16_t) { return false; }
bool CCompetition::IsObjectiveAcceptable(uint16_t) { return false; }
int CCompetition::RateResult(int, int, uint16_t) { return 0; }
int CCompetition::GetWeeklyRating(uint16_t, int) { return 99; }
const char* CCompetition::GetRoundUnitName(uint32_t) const { return ""; }
const char* CCompetition::GetRoundUnitPluralName(uint32_t) const { return ""; }
const char* CCompetition::GetArticle(uint32_t) const { return "the"; }
const char* CCompetition::GetArticleAlt(uint32_t) const { return "the"; }
// Follows GetMatchdayCount, so a competition with matchdays need not override this one too.
bool CCompetition::HasMatchdays(uint16_t group) { return GetMatchdayCount(group) > 0; }
int CCompetition::GetMatchdayCount(uint16_t) { return 0; }
int CCompetition::GetGroupTeamPosition(uint16_t, uint16_t) { return -1; }
int CCompetition::GetGroupTeamPositionAt(uint16_t, uint16_t, int) { return -1; }
// The list is emptied rather than left alone, so a caller that reuses one does not read entries of
// an earlier call.
void CCompetition::GetGroupTeamList(uint16_t, CLista<uint16_t>& list) { list.RemoveAll(); }
void CCompetition::GetGroupStandingsOrder(uint16_t, CLista<uint16_t>& list, int) { list.RemoveAll(); }
int CCompetition::GetGroupTeamPointsAt(uint16_t, uint16_t, int) { return 0; }
void CCompetition::GetMatchdayMatches(uint16_t, CLista<CMatchRecord*>& list, int) { list.RemoveAll(); }
CGameDate CCompetition::GetMatchdayDate(uint16_t, int) { return CGameDate(); }

int CCompetition::GetLastMatchdayBefore(uint16_t group, const CGameDate* date)
{
    const int count = GetMatchdayCount(group);
    if (count > 0 && *date < GetMatchdayDate(group, 0))
        return -1;
    // Walks back from the latest matchday to the first one dated strictly before the date; this
    // relies on the dates rising with the index. With matchdays on the 1st, 8th and 15th, asking
    // for the 8th passes over indexes 2 and 1 and gives 0.
    for (int m = count - 1; m >= 0; --m) {
        if (GetMatchdayDate(group, m) < *date)
            return m;
    }
    return -1;
}

namespace {
} // namespace

bool CCompetition::IsMatchdayPlayed(int group, int matchday)
{
    if (GetMemberGroupCount() == 0)
        return false;
    // Out-of-range arguments are pulled to the nearest valid one instead of refused: with 10
    // matchdays, matchday 12 checks index 9.
    const uint16_t g = static_cast<uint16_t>(ClampInt(group, 0, GetGroupCount() - 1));
    const int matchdays = GetMatchdayCount(g);
    if (matchdays <= 0)
        return false;
    const int m = ClampInt(matchday, 0, matchdays - 1);
    CLista<CMatchRecord*> matches;
    GetMatchdayMatches(g, matches, m);
    // A matchday without matches counts as not played; otherwise one unplayed match is enough to
    // end the loop with false.
    bool played = matches.count > 0;
    for (int i = 0; played && i < matches.count; ++i)
        played = matches.items[i]->played;
    matches.RemoveAll();
    return played;
}

bool CCompetition::HasPlayedMatchday(int group)
{
    if (GetMemberGroupCount() == 0)
        return false;
    // Clamped here as well, so that the matchday count belongs to the same group that
    // IsMatchdayPlayed will look at.
    const int g = ClampInt(group, 0, GetGroupCount() - 1);
    const int matchdays = GetMatchdayCount(static_cast<uint16_t>(g));
    // One matchday with all its matches played is enough; one played in part does not count.
    for (int m = 0; m < matchdays; ++m)
        if (IsMatchdayPlayed(g, m))
            return true;
    return false;
}

int CCompetition::GetRoundReached(uint16_t) { return -1; }
uint16_t CCompetition::GetMonthlyAwardTeam(uint16_t, int, int) { return 0; }
uint16_t CCompetition::GetTeamPlayerOfSeason(uint16_t, uint16_t) { return 0; }
uint16_t CCompetition::GetScorerAwardA(uint16_t, const CGameDate*) { return 0; }
uint16_t CCompetition::GetScorerAwardB(uint16_t, const CGameDate*) { return 0; }

uint16_t CCompetition::GetSeasonAwardPlayer(uint16_t, bool, int32_t& value)
{
    // The value is cleared along with the answer, so the caller does not read a leftover number.
    value = 0;
    return 0;
}

uint16_t CCompetition::GetManagerOfYearTeam(uint16_t group, uint32_t, int year)
{
    const int teams = GetGroupTeamCount(group);
    CCompetition* cup = nullptr;
    if (gRegistry && gRegistry->Exists(kValdoriaCupId))
        cup = gRegistry->Find(kValdoriaCupId);
    // The cup has a say only when it is registered, a reader is installed and the stage read is
    // the finished one; otherwise the champion stays 0 and the monthly awards decide.
    const bool cupFinished = cup && gValdoriaStageReader && gValdoriaStageReader(cup) == kValdoriaCupFinished;
    const uint16_t cupChampion = cupFinished ? cup->GetChampion() : 0;

    int bestCount = 0;
    uint16_t answer = 0;
    for (int i = 0; i < teams; ++i) {
        if (cupFinished && cupChampion != 0 && cupChampion == GetTeam(static_cast<uint32_t>(i)))
            return GetGroupTeam(group, static_cast<uint32_t>(i));
        const uint16_t team = GetGroupTeam(group, static_cast<uint32_t>(i));
        int awards = 0;
        // Each comparison adds 1 when the month's award went to this team. For year 1998 the
        // months are January-May 1998 and, in the second loop, August-November 1997.
        for (int month : kAwardMonthsThisYear)
            awards += GetMonthlyAwardTeam(group, month, year) == team;
        for (int month : kAwardMonthsLastYear)
            awards += GetMonthlyAwardTeam(group, month, year - 1) == team;
        // On equal counts the later team of the group wins: counts of 2, 3 and 3 choose the third
        // team. As 0 also reaches the starting count, a group without awards gives its last team,
        // and an empty group gives 0.
        if (awards >= bestCount) {
            bestCount = awards;
            answer = team;
        }
    }
    return answer;
}

int CCompetition::GetParameterA() const { return 3; }
int CCompetition::GetParameterB() const { return 1; }
void CCompetition::AppendStatus(char*, uint32_t, uint32_t) {}
void CCompetition::OnEvent(uint32_t) {}
CCompetitionScreen* CCompetition::CreateScreen(uint32_t index) { return CreateCompetitionScreen(*this, index); }
CLeagueTablesScreen* CCompetition::CreateTablesScreen(uint32_t index) { return CreateLeagueTables(*this, index); }
CTableLegendWindow* CCompetition::CreateLegendScreen(uint32_t index) { return CreateTableLegend(*this, index); }
void CCompetition::GetFinalRecords(const CMatchRecord*& first, const CMatchRecord*& second) const
{
    first = nullptr;
    second = nullptr;
}
bool CCompetition::HasLegend(uint32_t) const { return false; }
const char* CCompetition::GetBadgeMediumPath(uint32_t) const { return ""; }
const char* CCompetition::GetBadgeMiniPath(uint32_t) const { return ""; }
const char* CCompetition::GetPictureC(uint32_t) const { return ""; }
const char* CCompetition::GetPictureD(uint32_t) const { return ""; }
const char* CCompetition::GetPictureE(uint32_t) const { return ""; }
const char* CCompetition::GetBadgeBigPath(uint32_t) const { return ""; }
const char* CCompetition::GetDrawBackgroundPath(uint32_t) const { return ""; }
// Falls back on the mini picture through the virtual call, so a class that overrides just
// GetCalendarMiniPath supplies both.
const char* CCompetition::GetCalendarPicturePath(uint32_t value) const { return GetCalendarMiniPath(value); }
const char* CCompetition::GetCalendarMiniPath(uint32_t) const { return ""; }
const char* CCompetition::GetCalendarBigPath(uint32_t) const { return ""; }
const char* CCompetition::GetPictureK(uint32_t) const { return ""; }
const char* CCompetition::GetResultsPicturePath(uint32_t) const { return ""; }
const char* CCompetition::GetChampionBackgroundPath(uint32_t) const { return kGenericChampionBackground; }

CCompetitionColours* CCompetition::GetColours(CCompetitionColours* out) const
{
    // Copies the whole table, so rgb must keep as many entries as kBaseColours. The caller
    // provides the record, which may not be null, and gets the same pointer back.
    std::memcpy(out->rgb, kBaseColours, sizeof(kBaseColours));
    return out;
}

void AppendStatusTag(char* text, const char* tag, int value)
{
    // A null tag leaves the text unchanged. Otherwise text must already be terminated and have
    // room for the tag, the number and four more characters, since no size is passed in.
    if (!tag)
        return;
    CStr<32> number;
    number.FormatNumber(value);
    std::strcat(text, " ");
    std::strcat(text, tag);
    std::strcat(text, " = ");
    std::strcat(text, static_cast<const char*>(number));
}

// --- answers that need the football database --------------------------------

bool CCompetition::IsForeignTeam(uint16_t team) const
{
    const CTeam* t = gTeamTable.FindById(team);
    // The derived class decides which countries are foreign; a team missing from the table counts
    // as not foreign.
    return t ? IsForeignNationality(t->country) : false;
}

bool CCompetition::IsForeignPlayer(const CPlayer* player) const
{
    return player ? IsForeignNationality(player->nationality) : false;
}

bool CCompetition::IsForeignPlayerId(uint16_t player) const { return IsForeignPlayer(gPlayerTable.FindById(player)); }

namespace {

// Position group of each place of the eleven: a goalkeeper, four defenders,
// four midfielders, two forwards.
constexpr uint8_t kBestElevenGroups[11] = {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3};

} // namespace

void CCompetition::ComputeBestEleven(uint16_t group)
{
    // Holds the players behind the ids in bestEleven, so that later clubs' candidates can be
    // compared with them. The ids are cleared first because the object has one eleven for all its
    // groups: a new call replaces the result of the group computed before.
    const CPlayer* held[11] = {};
    for (uint16_t& entry : bestEleven)
        entry = 0;
    const int teams = GetGroupTeamCount(group);
    for (int i = 0; i < teams; ++i) {
        const CTeam* team = gTeamTable.FindById(GetGroupTeam(group, static_cast<uint32_t>(i)));
        if (!team)
            continue;
        for (int k = 0; k < 11; ++k) {
            // Counts the earlier places of the same position group. Place 7 is a midfielder's,
            // with places 5 and 6 before it, so nth is 2 and the club proposes its third choice,
            // counting from 0.
            int nth = 0;
            for (int j = 0; j < k; ++j)
                nth += kBestElevenGroups[j] == kBestElevenGroups[k];
            // A club proposes its n-th best player of the group for the n-th
            // place of that group, so no player is proposed twice.
            const CPlayer* candidate =
                gPlayerTable.FindById(static_cast<uint16_t>(team->PickNthBest(kBestElevenGroups[k], nth)));
            if (!candidate)
                continue;
            const CPlayer* current = held[k];
            // A candidate takes a held place with a higher season score, or with an equal score
            // and a higher rating; on a full tie the earlier club's player stays. Candidates meet
            // only those of the same rank in their clubs, so a player beaten for one place is not
            // tried for the next.
            if (current && !(candidate->GetSeasonScore() > current->GetSeasonScore() ||
                             (candidate->GetSeasonScore() == current->GetSeasonScore() &&
                              candidate->GetRating() > current->GetRating())))
                continue;
            held[k] = candidate;
            bestEleven[k] = static_cast<uint16_t>(candidate->id);
        }
    }
}
