/*
 * Shows the season's opening, award and closing screens as a competition that has no teams and no
 * matches. PlayDay does the work on preparing calls: the opening screens first, then the monthly
 * awards, and on Mondays the yearly ones. A flag for each opening and yearly screen records that
 * it is finished with, and the flags are the state saved in the section. A screen whose end code
 * means leaving raises an exception that cuts the rest of the day short.
 */
#include "manager/competitions/europe_special/Prizes.h"

#include <new>

#include "manager/competitions/engine/CareerScreens.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/europe_special/SharedBodies.h"
#include "manager/database/GameConfig.h"
#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/core/PxlException.h"

namespace {

constexpr uint32_t kPrizesStaticId = kPrizesId;
constexpr uint32_t kPremierLeague = 1003;
constexpr const char kPrizesName[] = "Prizes";
constexpr CCompetitionTypeRecord kPrizesTypeRecord = {0xFFFF, 0xFFFF, 0xFFFF, 0, 0, 0};
constexpr CCompetitionTypeRecord kLeaguePattern = {0xFFFF, 0xFFFF, 0xFFFF, 1, 0, 0};
constexpr const char kPrizesSectionTag[] = "PREMIOS";
constexpr int kMonday = 0;
// No monthly awards for June and July: they fall on 1 July and 1 August.
constexpr int kNoAwardsOnFirstOf[] = {7, 8};


// The exception carries the code and leaves PlayDay at once. A flag set before this call stays set
// and its screen is not repeated; one that would be set after it stays clear and the screen comes
// again.
void ThrowIfFlowOut(uint32_t code)
{
    if (IsFlowOut(code))
        throw CPxlException("", int32_t(code));
}

// Builds the screen and runs it when it was built and run is set; answers
// whether it was built and leaves the end code (continue when not run).
bool Show(ESeasonScreen screen, bool run, uint32_t& code, int month = 0, int year = 0)
{
    // Cleared first, so that a screen that is not run cannot pass on the end code of the one
    // before.
    code = kFlowContinue;
    return ShowSeasonScreen(screen, month, year, run, code);
}

bool ScreensShown() { return gScreenInformation != 0; }

} // namespace

CPrizes::CPrizes() : CCompetition(kPrizesStaticId) { ClearFlags(); }

CCompetition* CreatePrizes() { return CheckAllocation(new (std::nothrow) CPrizes()); }

// Returns to the start of a season with every screen still to come. The constructor and the
// release of the participants' token both use it.
void CPrizes::ClearFlags()
{
    goalscorerOfYearDone = goalkeeperOfYearDone = playerOfYearDone = managerOfYearDone = false;
    startOfSeasonDone = endOfSeasonDone = euroClassificationsDone = championshipsDone = false;
    teamsInChampionshipsDone = false;
}

bool CPrizes::ExchangeParticipants(uint32_t, bool create, void** token)
{
    return ExchangeEmptyToken(create, token, [](void* self) { static_cast<CPrizes*>(self)->ClearFlags(); }, this);
}

uint16_t CPrizes::SetFileNumber(uint16_t number)
{
    const uint16_t old = fileNumber;
    fileNumber = number;
    return old;
}

// --- identity and queries -------------------------------------------------------

const CCompetitionTypeRecord* CPrizes::GetTypeRecord() const { return &kPrizesTypeRecord; }
char* CPrizes::GetName(char* buffer, uint32_t size) const { return CopyText(kPrizesName, buffer, size); }
const char* CPrizes::GetNameText() const { return kPrizesName; }
char* CPrizes::GetShortName(char* buffer, uint32_t size) const { return CopyText(kPrizesName, buffer, size); }
const char* CPrizes::GetShortNameText() const { return kPrizesName; }

char* CPrizes::GetGroupName(uint16_t group, char* buffer, uint32_t size) const
{
    return group == 0 && size > 0 ? GetName(buffer, size) : nullptr;
}

char* CPrizes::GetRoundName(uint16_t, const CGameDate*, char* buffer, uint32_t size) const
{
    return GetName(buffer, size);
}

// The whole state is a few flags that stay in memory, so there is nothing to move and both
// directions succeed.
bool CPrizes::SwapOut() { return true; }
bool CPrizes::SwapIn() { return true; }
bool CPrizes::FindTeamMatch(CMatchRecord**, const CGameDate*, uint16_t, char*, uint32_t) { return false; }
bool CPrizes::PlaysOnDate(const CGameDate*, uint16_t) { return false; }
int CPrizes::GetTeamCount() const { return 0; }
uint16_t CPrizes::GetTeam(uint32_t) const { return 0; }
bool CPrizes::TakesPart(uint16_t) const { return false; }
int CPrizes::GetGroupCount() const { return 0; }
int CPrizes::GetGroupTeamCount(uint16_t) const { return 0; }
uint16_t CPrizes::GetGroupTeam(uint16_t, uint32_t) const { return 0; }
bool CPrizes::IsTeamInGroup(uint16_t, uint16_t) const { return false; }
bool CPrizes::IsMatchDate(CGameDate) const { return false; }
const char* CPrizes::GetBandText(int) const { return nullptr; }
bool CPrizes::IsForeignNationality(uint16_t) const { return true; }
uint16_t CPrizes::GetChampion() { return 0; }
uint16_t CPrizes::GetRunnerUp() { return 0; }

bool CPrizes::IsAfterEnd(const CGameDate*)
{
    // Judged from the flags alone; the date passed in is not read.
    return goalscorerOfYearDone && championshipsDone && playerOfYearDone && managerOfYearDone && endOfSeasonDone &&
           startOfSeasonDone && teamsInChampionshipsDone;
}

CGameDate CPrizes::GetFirstDate()
{
    CCompetition* premier = RegisteredById(kPremierLeague);
    // The season of the awards is that of league 1003. A default date is answered while that
    // league is not registered.
    return premier ? premier->GetFirstDate() : CGameDate();
}

CGameDate CPrizes::GetLastDate()
{
    CCompetition* premier = RegisteredById(kPremierLeague);
    return premier ? premier->GetLastDate() : CGameDate();
}

int CPrizes::GetTeamStatus(uint16_t) { return -1; }
const char* CPrizes::GetStatusText(int) const { return nullptr; }
int CPrizes::GetPlayed(uint16_t) { return 0; }
int CPrizes::GetWon(uint16_t) { return 0; }
int CPrizes::GetDrawn(uint16_t) { return 0; }
int CPrizes::GetLost(uint16_t) { return 0; }
int CPrizes::GetGoalsFor(uint16_t) { return 0; }
int CPrizes::GetGoalsAgainst(uint16_t) { return 0; }
void CPrizes::OnBooked(CPlayer*) {}
void CPrizes::OnSentOffSecondBooking(CPlayer*) {}
void CPrizes::OnSentOffDirect(CPlayer*) {}
void CPrizes::OnCardsAfterMatch(CPlayer*, int, int) {}

// Tests every selected league against gCurrentDate; one that is still running makes the answer
// false. Without a registry, or with no league selected, the answer is true, so the yearly awards
// are not held back.
bool CPrizes::AllLeaguesEnded()
{
    if (!gRegistry)
        return true;
    CLista<uint32_t> leagues;
    gRegistry->SelectByType(leagues, &kLeaguePattern);
    for (int i = 0; i < leagues.count; ++i) {
        CCompetition* league = gRegistry->Find(leagues.items[i]);
        if (league && !league->IsAfterEnd(&gCurrentDate))
            return false;
    }
    return true;
}

// --- the award schedule -----------------------------------------------------------

bool CPrizes::PlayDay(const CGameDate* date, bool prepareOnly)
{
    // The screens belong to the preparing call only. The answer is false on every path because
    // there is never a match to report.
    if (!prepareOnly || !date)
        return false;
    uint32_t code = kFlowContinue;
    const bool managers = gHumanManagers.Count() > 0;
    if (managers && !teamsInChampionshipsDone) {
        Show(ESeasonScreen::TeamsInChampionships, ScreensShown(), code);
        // Set whether or not the screen could be built, and before the code is tested, so this
        // screen gets one attempt.
        teamsInChampionshipsDone = true;
        ThrowIfFlowOut(code);
    }
    if (managers && !startOfSeasonDone) {
        // Here the flag needs a screen that was built; otherwise the next preparing day tries
        // again. With screens off it may still be built without being run, and that counts.
        if (Show(ESeasonScreen::StartOfSeason, ScreensShown(), code))
            startOfSeasonDone = true;
        ThrowIfFlowOut(code);
    }
    ShowMonthlyAwards(*date);
    if (gCurrentDate.GetWeekday() == kMonday)
        ShowYearlyScreens();
    return false;
}

void CPrizes::ShowMonthlyAwards(const CGameDate& date)
{
    // No flag records the monthly awards. The day alone decides, so a second preparing call on the
    // 1st shows them again.
    if (!optAwards || date.day != 1)
        return;
    for (int month : kNoAwardsOnFirstOf)
        if (date.month == month)
            return;
    // Having returned here when screens are off, the loop can pass run as true.
    if (!ScreensShown())
        return;
    // The awards are for the month just ended, so month and year are taken from the day before: 1
    // January gives December of the previous year. The copy is needed because date is const.
    CGameDate before = date;
    before.PreviousDay();
    for (ESeasonScreen screen :
         {ESeasonScreen::ManagerOfMonth, ESeasonScreen::PlayerOfMonth, ESeasonScreen::TeamOfMonth}) {
        uint32_t code = kFlowContinue;
        Show(screen, true, code, before.month, before.year);
        ThrowIfFlowOut(code);
    }
}

void CPrizes::ShowYearlyScreens()
{
    uint32_t code = kFlowContinue;
    // A quit from one of these leaves its award to be shown again.
    const auto award = [&](bool& done, ESeasonScreen screen) {
        // AllLeaguesEnded is asked again for each award, but only while that award is still open.
        if (done || !AllLeaguesEnded())
            return;
        Show(screen, ScreensShown(), code);
        ThrowIfFlowOut(code);
        done = true;
    };
    award(goalscorerOfYearDone, ESeasonScreen::GoalscorerOfYear);
    award(goalkeeperOfYearDone, ESeasonScreen::GoalkeeperOfYear);
    // Not done through award, because this flag depends on the screen having been built. It is set
    // before the code is tested, so leaving from this screen does not bring it back.
    if (!playerOfYearDone && AllLeaguesEnded()) {
        if (Show(ESeasonScreen::PlayerOfYear, ScreensShown(), code))
            playerOfYearDone = true;
        ThrowIfFlowOut(code);
    }
    award(managerOfYearDone, ESeasonScreen::ManagerOfYear);
    // run is passed as true, so IsSeasonScreenDue alone decides whether this screen comes. The
    // flag is set before the code is tested, which limits it to one attempt.
    if (!championshipsDone && IsSeasonScreenDue(ESeasonScreenDue::Championships)) {
        Show(ESeasonScreen::Championships, true, code);
        championshipsDone = true;
        ThrowIfFlowOut(code);
    }
    if (!endOfSeasonDone && IsSeasonScreenDue(ESeasonScreenDue::EndOfSeason)) {
        if (Show(ESeasonScreen::EndOfSeason, ScreensShown(), code))
            endOfSeasonDone = true;
        ThrowIfFlowOut(code);
    }
    if (!euroClassificationsDone) {
        // Without full leagues the step is closed without a screen, so it is not looked at again
        // on later Mondays.
        if (!optFullLeagues) {
            euroClassificationsDone = true;
        } else if (IsSeasonScreenDue(ESeasonScreenDue::EuroClassifications)) {
            if (Show(ESeasonScreen::EuroClassifications, ScreensShown(), code))
                euroClassificationsDone = true;
            ThrowIfFlowOut(code);
        }
    }
}

// --- state section "PREMIOS" ------------------------------------------------------

bool CPrizes::WriteSection(CMvWriteBinaryFile* file)
{
    CSectionWriter out(file, kPrizesSectionTag);
    // One byte per flag. This order is the format and must match the pointer table in ReadSection;
    // it differs from the order in ClearFlags, with endOfSeasonDone ahead of startOfSeasonDone.
    for (bool flag : {goalscorerOfYearDone, goalkeeperOfYearDone, playerOfYearDone, managerOfYearDone,
                      endOfSeasonDone, startOfSeasonDone, euroClassificationsDone, championshipsDone,
                      teamsInChampionshipsDone})
        out.U8(flag ? 1 : 0);
    return out.Finish();
}

bool CPrizes::ReadSection(CMvReadBinaryFile* file)
{
    CSectionReader in(file, kPrizesSectionTag);
    uint8_t bytes[9] = {};
    // All nine bytes are read aside first, so a section that is too short leaves the flags as they
    // were.
    if (!in.Bytes(bytes, sizeof bytes))
        return in.Finish();
    bool* const flags[9] = {&goalscorerOfYearDone, &goalkeeperOfYearDone, &playerOfYearDone,
                            &managerOfYearDone,    &endOfSeasonDone,      &startOfSeasonDone,
                            &euroClassificationsDone, &championshipsDone, &teamsInChampionshipsDone};
    // Only a byte of exactly 1 sets a flag; a 2 reads as false.
    for (int i = 0; i < 9; ++i)
        *flags[i] = bytes[i] == 1;
    return in.Finish();
}
