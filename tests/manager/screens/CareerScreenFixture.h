#pragma once
// A headless career of the sample world under the screen frame: a test
// starts it (run.Start), runs its days and opens screens as the factory
// builds them.
#include <gtest/gtest.h>

#include "manager/app/frame/ScreenFrameFixture.h"
#include "manager/club/ManagerMessage.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "support/SuiteTables.h"
#include "tools/world/HeadlessCareer.h"
#include "tools/world/Load.h"

class CareerScreenFixture : public WithCareerTables<ScreenFrameFixture> {
protected:
    void SetUp() override
    {
        ScreenFrameFixture::SetUp();
        // The shell installed the program's screens: the career's draws are
        // answered by script, never run modally.
        gCompetitionScreens = &run.screens;
    }
    void TearDown() override
    {
        run.career.EndCareer();
        world::LoadTables();
        ScreenFrameFixture::TearDown();
    }

    world::CHeadlessCareer run;
};
