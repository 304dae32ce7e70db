#pragma once
// The league table screen (921) over a headless career of the sample world:
// the tests start the career, then open the screen as the factory builds it.
#include <gtest/gtest.h>

#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/program/ScreenFactory.h"
#include "manager/app/frame/ScreenFrameFixture.h"
#include "manager/club/ManagerMessage.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/screens/competitions/season/LeagueTableScreen.h"
#include "tools/world/HeadlessCareer.h"
#include "tools/world/Load.h"

class LeagueTableFixture : public ScreenFrameFixture {
protected:
    static void SetUpTestSuite()
    {
        ScreenFrameFixture::SetUpTestSuite();
        world::LoadTables();
        ASSERT_TRUE(gMessageTemplates.Load());
    }
    static void TearDownTestSuite()
    {
        gMessageTemplates.Free();
        world::FreeTables();
        ScreenFrameFixture::TearDownTestSuite();
    }
    void SetUp() override
    {
        ScreenFrameFixture::SetUp();
        // The shell installed the program's screens: the career's draws are
        // answered by script, never run modally.
        gCompetitionScreens = &run.screens;
    }
    void TearDown() override
    {
        CPxlWindow::captureWindow = nullptr;
        delete screen;
        screen = nullptr;
        run.career.EndCareer();
        world::LoadTables();
        ScreenFrameFixture::TearDown();
    }

    // Screen 921 as the factory builds it for the first club of the league.
    CLeagueTableScreen& Open(uint32_t league)
    {
        delete screen;
        ScreenCreator create = FindScreenCreator(CLeagueTableScreen::kScreenId);
        EXPECT_NE(create, nullptr);
        screen = static_cast<CLeagueTableScreen*>(create());
        EXPECT_TRUE(screen->Setup(main, gTeamTable.FindById(gRegistry->Find(league)->GetTeam(0)), 0));
        screen->OnShow();
        return *screen;
    }

    world::CHeadlessCareer run;
    CLeagueTableScreen* screen = nullptr;
};
