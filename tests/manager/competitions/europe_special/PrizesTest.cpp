/*
 * Drives the season awards competition day by day and records which award and season screens it
 * asks for. Its steps are one-shot flags, apart from the monthly awards, and depend on the date,
 * on the end of a test league held in the registry and on what the fake screens answer. The first
 * preparing pass opens the season, the first of a month brings the monthly awards, and a Monday
 * after the league's end brings the yearly ones. The last tests cover the saved form of the flags
 * and their reset.
 */
#include <gtest/gtest.h>

#include <vector>

#include "manager/competitions/engine/CareerScreens.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/TestCompetition.h"
#include "manager/competitions/europe_special/Prizes.h"
#include "manager/database/GameConfig.h"
#include "pxlkit/core/PxlException.h"
#include "support/SectionBytes.h"
#include "support/SectionRoundTrip.h"

namespace {

// Fake screens that log each screen they build. A test steers them through refused, which makes a
// screen fail to build, through due, the answer to every due question, and through endCode with
// endCodeFrom, which make one chosen screen end the flow with a given code.
struct AwardScreens : CCompetitionScreens {
    struct Shown {
        ESeasonScreen screen;
        int month, year;
    };
    std::vector<Shown> built;
    bool monthlyBuild = true;
    bool due = true;
    uint32_t endCode = kFlowContinue;
    ESeasonScreen endCodeFrom = ESeasonScreen::TeamsInChampionships;
    std::vector<ESeasonScreen> refused;

    uint32_t RunDrawScreen(const CDrawScreenRequest&) override { return kDrawScreenNotShown; }
    void ShowCompetitionHome(uint32_t, uint16_t) override {}
    void PostQualifiedNotice(uint32_t, uint16_t) override {}
    void PostEliminatedNotice(uint32_t, uint16_t) override {}
    bool ShowSeasonScreen(ESeasonScreen screen, int month, int year, bool run, uint32_t& code) override
    {
        // A refused screen returns before it is logged, so built lists only the screens that
        // succeeded.
        for (ESeasonScreen r : refused)
            if (r == screen)
                return false;
        built.push_back({screen, month, year});
        // The code is written only for the chosen screen and only when it is run; otherwise the
        // caller's value stays untouched.
        if (run && screen == endCodeFrom)
            code = endCode;
        return true;
    }
    bool IsSeasonScreenDue(ESeasonScreenDue) override { return due; }
};

class Prizes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGameConfig();
        gScreenInformation = 1;
        gCompetitionScreens = &screens;
        gRegistry->DestroyAll();
        // The registry takes the league over and the tests never delete it, so the pointer must
        // not be used after DestroyAll.
        league = new CTestCompetition(1003, "League");
        league->last = CGameDate(20, 5, 2000); // a Saturday
        gRegistry->Adopt(league);
        gHumanManagers.Resize(1);
        gHumanManagers.entries.items[0].teamId = 301;
    }
    void TearDown() override
    {
        gCompetitionScreens = nullptr;
        gRegistry->DestroyAll();
        gHumanManagers.Clear();
    }
    // PlayDay must answer false on every pass made here, since the awards never report a match;
    // the useful effects are the logged screens and the flags.
    void Pass(const CGameDate& day, bool prepare = true)
    {
        gCurrentDate = day;
        EXPECT_FALSE(prizes.PlayDay(&day, prepare));
    }
    std::vector<ESeasonScreen> Screens() const
    {
        std::vector<ESeasonScreen> out;
        for (const auto& s : screens.built)
            out.push_back(s.screen);
        return out;
    }

    AwardScreens screens;
    CTestCompetition* league = nullptr;
    CPrizes prizes;
};

using S = ESeasonScreen;

TEST_F(Prizes, ASilentPassChangesNothingEvenOnTheFirstOfAMonth)
{
    Pass(CGameDate(1, 9, 1999), false);
    EXPECT_TRUE(screens.built.empty());
    EXPECT_FALSE(prizes.teamsInChampionshipsDone);
}

TEST_F(Prizes, TheMonthlyAwardsCoverAugustToMayOnTheFirstOfTheNextMonth)
{
    // This pass uses up the two opening screens, so that the cases below see only the monthly
    // ones.
    Pass(CGameDate(15, 7, 1999));
    EXPECT_EQ(Screens(), (std::vector<S>{S::TeamsInChampionships, S::StartOfSeason}));
    struct Case {
        CGameDate day;
        int month, year; // 0: none
    };
    // The awards name the month before the day: 1 January 2000 gives December 1999, so the year
    // steps back too. 1 July and 1 August give nothing, as June and July are not covered, and
    // neither does the second of a month.
    const Case cases[] = {{{1, 7, 2000}, 0, 0},     {{1, 8, 1999}, 0, 0}, {{1, 9, 1999}, 8, 1999},
                          {{1, 1, 2000}, 12, 1999}, {{1, 6, 2000}, 5, 2000}, {{2, 9, 1999}, 0, 0}};
    for (const Case& c : cases) {
        screens.built.clear();
        league->last = CGameDate(1, 1, 2001); // no yearly step on a Monday
        Pass(c.day);
        if (c.month == 0) {
            EXPECT_TRUE(screens.built.empty()) << int(c.day.day) << "/" << int(c.day.month);
            continue;
        }
        ASSERT_EQ(Screens(), (std::vector<S>{S::ManagerOfMonth, S::PlayerOfMonth, S::TeamOfMonth}));
        for (const auto& s : screens.built)
            EXPECT_TRUE(s.month == c.month && s.year == c.year) << s.month << "/" << s.year;
    }
    // 1 October would otherwise bring the September awards; with the option off nothing is built.
    optAwards = 0;
    screens.built.clear();
    Pass(CGameDate(1, 10, 1999));
    EXPECT_TRUE(screens.built.empty());
}

TEST_F(Prizes, TheYearlyStepsWaitForTheLeaguesAndAMonday)
{
    screens.due = false;
    Pass(CGameDate(15, 5, 2000)); // a Monday before the league's end
    // The opening screens appear even though due is false, so they do not depend on that answer.
    EXPECT_EQ(Screens(), (std::vector<S>{S::TeamsInChampionships, S::StartOfSeason}));
    screens.built.clear();
    EXPECT_FALSE(prizes.IsAfterEnd(&gCurrentDate));
    screens.due = true;
    // The league ended on 20 May, but a Tuesday is not enough: the yearly screens wait for the
    // next pass on a Monday, here 29 May.
    Pass(CGameDate(23, 5, 2000)); // the Tuesday after it
    EXPECT_TRUE(screens.built.empty());
    Pass(CGameDate(29, 5, 2000));
    EXPECT_EQ(Screens(), (std::vector<S>{S::GoalscorerOfYear, S::GoalkeeperOfYear, S::PlayerOfYear, S::ManagerOfYear,
                                         S::Championships, S::EndOfSeason, S::EuroClassifications}));
    EXPECT_TRUE(prizes.IsAfterEnd(&gCurrentDate));
    screens.built.clear();
    // Another Monday builds nothing more, because the flags of the yearly steps are already set.
    Pass(CGameDate(5, 6, 2000));
    EXPECT_TRUE(screens.built.empty());
}

TEST_F(Prizes, HasEndedNeedsTheSevenSeasonFlagsOnly)
{
    bool* const required[] = {&prizes.goalscorerOfYearDone, &prizes.championshipsDone, &prizes.playerOfYearDone,
                              &prizes.managerOfYearDone,    &prizes.endOfSeasonDone,   &prizes.startOfSeasonDone,
                              &prizes.teamsInChampionshipsDone};
    for (bool* flag : required)
        *flag = true;
    EXPECT_TRUE(prizes.IsAfterEnd(&gCurrentDate));
    // Each flag is lowered alone and then restored, so every one of the seven is shown to be
    // needed by itself.
    for (bool* flag : required) {
        *flag = false;
        EXPECT_FALSE(prizes.IsAfterEnd(&gCurrentDate));
        *flag = true;
    }
    // These two were never set, which proves that the season can end without them.
    EXPECT_FALSE(prizes.goalkeeperOfYearDone || prizes.euroClassificationsDone);
}

TEST_F(Prizes, WithoutAHumanManagerTheFirstStepsAreSkippedAndTheSeasonStaysOpen)
{
    gHumanManagers.Clear();
    // One Monday pass after the league's end would normally do both the opening and the yearly
    // steps. Without a manager only the opening ones are left out, and their unset flags keep
    // IsAfterEnd false.
    Pass(CGameDate(29, 5, 2000));
    EXPECT_FALSE(prizes.teamsInChampionshipsDone);
    EXPECT_FALSE(prizes.startOfSeasonDone);
    EXPECT_TRUE(prizes.endOfSeasonDone);
    EXPECT_FALSE(prizes.IsAfterEnd(&gCurrentDate));
}

TEST_F(Prizes, WithSimplifiedLeaguesTheEuroClassificationsAreDoneWithoutAScreen)
{
    // The flag is set even on 15 May, before the league's end, and the screen is never asked to
    // appear.
    optFullLeagues = 0;
    screens.due = false;
    Pass(CGameDate(15, 5, 2000));
    EXPECT_TRUE(prizes.euroClassificationsDone);
    for (const auto& s : screens.built)
        EXPECT_NE(s.screen, S::EuroClassifications);
}

TEST_F(Prizes, AScreenThatCannotBeBuiltIsTriedAgainAndAQuitLeavesTheYearlyAwardOpen)
{
    screens.refused = {S::StartOfSeason, S::TeamsInChampionships};
    Pass(CGameDate(15, 7, 1999));
    // The two refusals differ: the championships step counts as done even without its screen,
    // while the start of season stays open and succeeds on the next day.
    EXPECT_TRUE(prizes.teamsInChampionshipsDone);
    EXPECT_FALSE(prizes.startOfSeasonDone);
    screens.refused.clear();
    Pass(CGameDate(16, 7, 1999));
    EXPECT_TRUE(prizes.startOfSeasonDone);

    screens.endCode = kFlowQuit;
    screens.endCodeFrom = S::GoalkeeperOfYear;
    gCurrentDate = CGameDate(29, 5, 2000);
    try {
        prizes.PlayDay(&gCurrentDate, true);
        FAIL() << "no exception";
    } catch (const CPxlException& e) {
        EXPECT_EQ(e.code, int32_t(kFlowQuit));
    }
    // The steps run in order and each flag is set only after its screen returns normally. The
    // goalscorer step is therefore kept, the goalkeeper step that quit stays open, and the player
    // step was never reached.
    EXPECT_TRUE(prizes.goalscorerOfYearDone);
    EXPECT_FALSE(prizes.goalkeeperOfYearDone);
    EXPECT_FALSE(prizes.playerOfYearDone);
}

TEST_F(Prizes, TheDatesAreThePremierLeaguesAndNoneWithoutIt)
{
    EXPECT_EQ(prizes.GetFirstDate(), league->first);
    EXPECT_EQ(prizes.GetLastDate(), league->last);
    // The league pointer is dead from here on; without the league both dates come back invalid.
    gRegistry->DestroyAll();
    EXPECT_FALSE(prizes.GetFirstDate().IsValid());
    EXPECT_FALSE(prizes.GetLastDate().IsValid());
    EXPECT_EQ(prizes.GetTypeRecord()->scope, 0xFFFF);
}

TEST_F(Prizes, TheSectionKeepsItsByteOrderAndReadsOnlyOneAsTrue)
{
    prizes.endOfSeasonDone = true;
    prizes.teamsInChampionshipsDone = true;
    const Bytes section = Written([&](CMvWriteBinaryFile* f) { return prizes.WriteSection(f); });
    // Eight tag bytes are followed by nine flags of one byte each, 17 in all. The end of season is
    // at offset 12 and the championships teams are at 16.
    EXPECT_EQ(section, (Bytes{'P', 'R', 'E', 'M', 'I', 'O', 'S', 0x1A, 0, 0, 0, 0, 1, 0, 0, 0, 1}));

    Bytes changed = section;
    // Only the value 1 reads as true, so the 2 at offset 8 leaves the goalscorer flag false, while
    // the 1 at offset 13 sets the start of season.
    changed[8] = 2;
    changed[13] = 1;
    CPrizes copy;
    EXPECT_EQ(ReadAt(changed, [&](CMvReadBinaryFile* r) { return copy.ReadSection(r); }), std::make_pair(true, 17L));
    EXPECT_FALSE(copy.goalscorerOfYearDone);
    EXPECT_TRUE(copy.endOfSeasonDone);
    EXPECT_TRUE(copy.startOfSeasonDone);
    EXPECT_TRUE(copy.teamsInChampionshipsDone);

    // Offset 7 is the last byte of the tag. A wrong tag and a section one byte short are both
    // refused, with the reader back at 0.
    changed[7] = 0x1B;
    EXPECT_EQ(ReadAt(changed, [&](CMvReadBinaryFile* r) { return copy.ReadSection(r); }), std::make_pair(false, 0L));
    const Bytes cut(section.begin(), section.end() - 1);
    EXPECT_EQ(ReadAt(cut, [&](CMvReadBinaryFile* r) { return copy.ReadSection(r); }), std::make_pair(false, 0L));
}

TEST_F(Prizes, TheSeasonChangeClearsTheFlags)
{
    prizes.championshipsDone = true;
    void* token = nullptr;
    // A closing call without an opening one is refused and keeps the flags. Only the pair of true
    // and then false clears them, and the token stays null since there are no participants to hand
    // over.
    EXPECT_FALSE(prizes.ExchangeParticipants(0, false, &token));
    EXPECT_TRUE(prizes.championshipsDone);
    EXPECT_TRUE(prizes.ExchangeParticipants(0, true, &token));
    EXPECT_TRUE(prizes.ExchangeParticipants(0, false, &token));
    EXPECT_EQ(token, nullptr);
    EXPECT_FALSE(prizes.championshipsDone);
}

} // namespace
