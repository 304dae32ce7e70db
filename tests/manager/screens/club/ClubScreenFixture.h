#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "manager/app/program/ScreenFactory.h"
#include "manager/app/frame/ScreenFrameFixture.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/club/FinanceWeek.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Team.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "tools/world/Load.h"

// The sample world's English club, managed by a human, on the frame of the
// game's main window, with a registry of the test's own competitions; the
// club screen of the type is opened by the factory or from the manager menu.
template <class Screen>
class ClubScreenFixture : public ScreenFrameFixture {
protected:
    static constexpr uint32_t kClub = 301;
    static constexpr uint32_t kOther = 302;
    static constexpr uint32_t kLeague = 1003;

    void SetUp() override
    {
        ScreenFrameFixture::SetUp();
        script::UnplugAll();
        world::LoadTables();
        LoadSharedPictures();
        gHumanManagers.Resize(1);
        gHumanManagers.entries.items[0].teamId = kClub;
        club = gTeamTable.FindById(kClub);
        ASSERT_NE(club, nullptr);
        club->SetHumanManaged(0);
        club->leagueId = kLeague;
        career = gRegistry;
        gRegistry = &registry;
    }
    void TearDown() override
    {
        delete screen;
        screen = nullptr;
        gRegistry = career;
        gWeekCounter = 0;
        club->SetHumanManaged(kComputerManaged);
        FreeSharedPictures();
        world::FreeTables();
        ScreenFrameFixture::TearDown();
    }

    // The screen as the factory builds it for the club.
    Screen& Open()
    {
        delete screen;
        screen = nullptr;
        ScreenCreator create = FindScreenCreator(Screen::kScreenId);
        EXPECT_NE(create, nullptr);
        auto* made = dynamic_cast<Screen*>(create());
        EXPECT_NE(made, nullptr);
        screen = made;
        EXPECT_TRUE(made->Setup(main, club, 0));
        made->OnShow();
        return *made;
    }

    // A manager's turn from the manager menu: the FINANCES tab, the screen's
    // entry, then the steps on the screen; the turn then ends.
    void FromTheMenu(const std::function<void(Screen&)>& onScreen)
    {
        EXPECT_TRUE(ScreenFrameFixture::FromTheMenu<Screen>(club, 1, onScreen));
    }


    CTeam* club = nullptr;
    CCompetitionRegistry registry;
    CCompetitionRegistry* career = nullptr;
    Screen* screen = nullptr;
};

// One paint of a window into a 32-bit picture of its size.
struct Painted {
    explicit Painted(CPxlWindow& w)
    {
        EXPECT_TRUE(ctx.Create(w.Width(), w.Height(), 32, 0, kNoColorKey));
        ctx.FillRect(w.CliRect(), 0);
        ctx.SetFont(w.Font());
        w.PaintWindow(ctx);
    }
    uint32_t At(int x, int y) { return ctx.GetPixel(x, y) & 0xFFFFFF; }
    CPxlDrawContext ctx;
};
