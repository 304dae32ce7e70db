#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <vector>

#include "manager/app/program/Career.h"
#include "manager/app/savegame/SavedGame.h"
#include "manager/app/savegame/TurnLog.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/europe_special/VirtualCompetitionPlan.h"
#include "manager/competitions/europe_special/VirtualLeague.h"
#include "manager/database/Archive.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/competitions/engine/TestCompetition.h"
#include "pxlkit/core/PxlException.h"
#include "support/SeasonRun.h"

namespace {

// ---- main menu ----

// Answers the main menu from a queue; a missing answer means the screen
// could not be created.
struct MenuScript : CCareerScreens {
    std::deque<uint32_t> mainMenu;
    std::vector<uint32_t> opened;
    uint32_t credits = 900;
    uint32_t replays = 0; // the gallery's play
    bool RunScreen(uint32_t id, uint32_t& result) override
    {
        opened.push_back(id);
        if (id == kScreenCredits || id == 986) {
            result = id == 986 ? replays : credits;
            return true;
        }
        if (id != kScreenMainMenu || mainMenu.empty())
            return false;
        result = mainMenu.front();
        mainMenu.pop_front();
        return true;
    }
    void RunManagerTurn(CTeam*, uint32_t, uint32_t) override {}
};

int32_t ThrownCode(CCareer& career)
{
    try {
        career.RunMainMenu();
    } catch (const CPxlException& e) {
        return e.code;
    }
    return 0;
}

TEST(MainMenu, GameModeResetsTheConfigurationAfterCreditsAndReplays)
{
    MenuScript script;
    script.mainMenu = {995, 986, 20023};
    CCareer career(script);
    optFullLeagues = 0;
    optOffSeasonTurns = 1;
    gCurrentMatch = reinterpret_cast<CMatchRecord*>(&script);
    EXPECT_EQ(career.RunMainMenu(), 20023u);
    EXPECT_EQ(script.opened, (std::vector<uint32_t>{20030, 995, 20030, 986, 20030}));
    EXPECT_EQ(optFullLeagues, 1);
    EXPECT_EQ(optOffSeasonTurns, 0);
    EXPECT_EQ(gCurrentMatch, nullptr);
}

TEST(MainMenu, QuitExitAndAMissingMenuAreThrown)
{
    struct Case {
        std::deque<uint32_t> answers;
        uint32_t credits;
        int32_t thrown;
    };
    // The credits' and the gallery's own quit and exit are thrown too.
    const Case cases[] = {
        {{20030}, 900, 20030}, {{20027}, 900, 20027}, {{}, 900, 20027}, {{995}, 20030, 20030}, {{986}, 20027, 20027},
    };
    for (const Case& c : cases) {
        MenuScript script;
        script.mainMenu = c.answers;
        script.credits = c.credits;
        script.replays = c.credits;
        CCareer career(script);
        EXPECT_EQ(ThrownCode(career), c.thrown);
    }
}

TEST(MainMenu, AnyOtherResultIsReturnedUnchanged)
{
    MenuScript script;
    script.mainMenu = {12345};
    CCareer career(script);
    optOffSeasonTurns = 1;
    EXPECT_EQ(career.RunMainMenu(), 12345u);
    EXPECT_EQ(optOffSeasonTurns, 1); // no reset
    ResetGameConfig();
}

// ---- the career loop on the sample world ----

class CareerLoop : public SeasonRun {
protected:
    // Runs at most `days` days; the code of the flow that ended the career
    // in them, 0 when none did.
    int32_t RunUntilTheCareerEnds(int days)
    {
        for (int day = 0; day < days; ++day) {
            try {
                RunDay();
            } catch (const CPxlException& e) {
                return e.code;
            }
        }
        return 0;
    }
};

TEST_F(CareerLoop, NewGameScreenThatDoesNotConfirmEndsTheCareerWithoutASeason)
{
    Configure(1, 9999); // a club that does not exist: the screen answers quit
    career.RunCareer();
    EXPECT_FALSE(career.IsPrepared());
    EXPECT_EQ(daysRun, 0);
    EXPECT_EQ(gTeamTable.count, 0u);
    EXPECT_EQ(gRegistry->Count(), 0);
    EXPECT_EQ(screens.statusTexts, (std::vector<std::string>{"LOADING STADIA", "LOADING MANAGERS",
                                                              "LOADING PLAYERS", "LOADING TEAMS",
                                                              "PREPARING COMPETITIONS"}));
}

TEST_F(CareerLoop, QuitFromATurnEndsTheCareerAndFreesTheWorld)
{
    Configure(3, 310);
    CGameDate quitOn;
    screens.onTurn = [&](CTeam* team, uint32_t start, uint32_t) {
        EXPECT_EQ(team->id, 310u);
        EXPECT_EQ(start, 911u);
        quitOn = gCurrentDate;
        throw CPxlException("", 20030);
    };
    career.RunCareer();
    // The manager's turn before his club's first pre-season friendly.
    EXPECT_EQ(quitOn, CGameDate(14, 7, 1999));
    EXPECT_FALSE(career.IsPrepared());
    EXPECT_EQ(gTeamTable.count, 0u);
    EXPECT_EQ(gHumanManagers.Count(), 0u);
    EXPECT_EQ(gRegistry->Count(), 0);
}

TEST_F(CareerLoop, ExitTravelsOutAfterTheCareerIsFreed)
{
    Configure(3, 310);
    screens.onTurn = [](CTeam*, uint32_t, uint32_t) { throw CPxlException("", 20027); };
    int32_t thrown = 0;
    try {
        career.RunCareer();
    } catch (const CPxlException& e) {
        thrown = e.code;
    }
    EXPECT_EQ(thrown, 20027);
    EXPECT_FALSE(career.IsPrepared());
    EXPECT_EQ(gTeamTable.count, 0u);
}

TEST_F(CareerLoop, CareerEndsWhenNoManagerRunsAClubUnlessCareersGoOn)
{
    for (const uint8_t careersGoOn : {0, 1}) {
        Configure(5, 312, [=] { optKeepDismissedManagers = careersGoOn; });
        int turns = 0;
        screens.onTurn = [&](CTeam*, uint32_t, uint32_t) {
            ++turns;
            gHumanManagers.Remove(0); // he resigns before his first match
        };
        int32_t thrown = 0;
        career.PrepareCareer();
        ASSERT_EQ(career.RunSetupScreen(kScreenNewGame), kFlowContinue);
        career.EnterFirstDay();
        try {
            while (gCurrentDate < CGameDate(14, 8, 1999))
                career.Step();
        } catch (const CPxlException& e) {
            thrown = e.code;
        }
        EXPECT_EQ(turns, 1);
        EXPECT_EQ(thrown, careersGoOn ? 0 : 20030) << int(careersGoOn);
        career.EndCareer();
    }
}

TEST_F(CareerLoop, ManagersSeasonChangeComesFromTheSecondSeasonOn)
{
    struct Case {
        uint8_t careersGoOn;
        bool shellAsks;
        int changes;
    };
    for (const Case c : {Case{1, false, 1}, Case{0, false, 0}, Case{0, true, 1}}) {
        screens.asksSeasonChange = c.shellAsks;
        screens.seasonChanges = 0;
        StartCareer(7, 301, [&] { optKeepDismissedManagers = c.careersGoOn; });
        daysRun = 0; // each case has a whole season's days
        RunFirstSeason(); // started in 1999: no change
        EXPECT_EQ(screens.seasonChanges, 0);
        RunDay(); // the second season starts in 2000
        EXPECT_EQ(screens.seasonChanges, c.changes) << int(c.careersGoOn) << c.shellAsks;
        career.EndCareer();
    }
}

// A competition that never reports the end of its season.
TEST_F(CareerLoop, ASeasonThatNeverEndsIsClosedAfterTwoYears)
{
    addCompetitions = [] {
        auto* endless = new CTestCompetition(6004, "Endless");
        endless->first = CGameDate(7, 8, 1999);
        endless->last = CGameDate(31, 12, 2100);
        gRegistry->Adopt(endless);
    };
    StartCareer(11, 301);
    const CGameDate start = gCurrentDate;
    CGameDate lastDay;
    onDay = [&](const CGameDate& day) { lastDay = day; };
    RunFirstSeason(1000);
    CGameDate limit = start;
    limit.AddDays(kLongestSeasonDays);
    EXPECT_FALSE(career.InSeason());
    EXPECT_EQ(lastDay, limit);
    EXPECT_EQ(daysRun, kLongestSeasonDays + 1);
}

// A two-club virtual league set up in a turn of an ordinary career, the game
// saved there and loaded: the two matches are played, and the day after the
// last the season change ends the career (back to the main menu) rather
// than turning the days one season each.
TEST_F(CareerLoop, AVirtualLeagueFromASavedTurnEndsTheCareerAfterItsLastMatch)
{
    career.keepDayStartSave = true;
    std::vector<uint8_t> save;
    screens.onTurn = [&](CTeam* team, uint32_t, uint32_t) {
        if (!save.empty() || !team)
            return;
        CVirtualCompetitionPlan plan;
        plan.competition = kVirtualLeagueId;
        plan.teams = {316, 301};
        plan.managers.push_back({"HEADLESS", 316});
        turnlog::PlanVirtualCompetition(plan);
        save = SaveCareerToBytes(career);
    };
    StartCareer(26, 316);
    for (int day = 0; day < 60 && save.empty(); ++day)
        RunDay();
    screens.onTurn = nullptr;
    ASSERT_FALSE(save.empty());
    std::string error;
    ASSERT_TRUE(LoadCareerFromBytes(career, save.data(), save.size(), error)) << error;
    played.clear();
    EXPECT_EQ(RunUntilTheCareerEnds(120), static_cast<int32_t>(kFlowQuit));
    // The last matchday is 13 September: the career ends as the 14th's step
    // closes the season and the 15th's opens the change.
    EXPECT_EQ(gCurrentDate, CGameDate(15, 9, 1999));
    std::vector<CGameDate> days;
    for (const world::PlayedMatch& m : played)
        if (m.competition == kVirtualLeagueId && m.team == 316)
            days.push_back(m.date);
    EXPECT_EQ(days, (std::vector<CGameDate>{CGameDate(30, 8, 1999), CGameDate(13, 9, 1999)}));
    EXPECT_TRUE(screens.careerNotices.empty());
}

// A season change that leaves no match ahead (no competition that moves its
// dates on) ends the career with a notice, rather than a season a day.
TEST_F(CareerLoop, ASeasonChangeWithNothingAheadEndsTheCareerWithANotice)
{
    addCompetitions = [] {
        gRegistry->DestroyAll();
        auto* once = new CTestCompetition(6001, "Once");
        once->first = CGameDate(7, 8, 1999);
        once->last = CGameDate(9, 8, 1999);
        gRegistry->Adopt(once);
    };
    StartCareer(11, 301);
    EXPECT_EQ(RunUntilTheCareerEnds(30), static_cast<int32_t>(kFlowQuit));
    EXPECT_EQ(gCurrentDate, CGameDate(11, 8, 1999));
    EXPECT_EQ(screens.careerNotices.size(), 1u);
}

// A world whose player archive also holds a player that no team lists: the
// team loader leaves him without a team (id 0).
class FreeAgent : public SeasonRun {
protected:
    static void SetUpTestSuite()
    {
        SeasonRun::SetUpTestSuite();
        char name[64];
        std::snprintf(name, sizeof name, kPlayerArchiveFormat, kDatabaseSet);
        CQvxArchiveWriter writer;
        {
            CQvxArchive archive;
            ASSERT_TRUE(archive.Open(name));
            for (int i = 0; i < archive.entries.count; ++i) {
                const CQvxEntry& e = archive.entries.items[i];
                writer.BeginRecord(e.id, e.name).Write(e.data, e.size);
                freeAgent = static_cast<uint16_t>(e.id + 1);
            }
        }
        CPlayerRecordData p = {};
        p.id = freeAgent;
        p.firstName = "Ivo";
        p.secondName = "Nobody";
        std::fill(std::begin(p.positions), std::end(p.positions), kPositionNone);
        p.positions[0] = 9;
        p.nationality = 1;
        p.birthDay = p.birthMonth = 1;
        p.birthYear = 1975;
        p.height = 180;
        p.weight = 75;
        std::fill(std::begin(p.attributes), std::end(p.attributes), 50);
        ASSERT_TRUE(WritePlayerRecord(writer.BeginRecord(p.id, nullptr), p));
        ASSERT_TRUE(writer.Finish(name));
        world::FreeTables();
        world::LoadTables();
    }
    static inline uint16_t freeAgent = 0;
};

TEST_F(FreeAgent, APlayerOfNoTeamIsDroppedWhenTheCareerIsPrepared)
{
    const CPlayer* loaded = gPlayerTable.FindById(freeAgent);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->teamId, 0u);
    const uint32_t withHim = gPlayerTable.GetCount();
    StartCareer(13, 301);
    EXPECT_EQ(gPlayerTable.FindById(freeAgent), nullptr);
    EXPECT_EQ(gPlayerTable.GetCount(), withHim - 1);
}

} // namespace
