#pragma once
// The league table screen (921) over a headless career of the sample world:
// the tests start the career, then open the screen as the factory builds it.
#include <gtest/gtest.h>

#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/program/ScreenFactory.h"
#include "manager/screens/CareerScreenFixture.h"
#include "manager/screens/competitions/season/LeagueTableScreen.h"

class LeagueTableFixture : public CareerScreenFixture {
protected:
    void TearDown() override
    {
        CPxlWindow::captureWindow = nullptr;
        delete screen;
        screen = nullptr;
        CareerScreenFixture::TearDown();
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

    CLeagueTableScreen* screen = nullptr;
};
