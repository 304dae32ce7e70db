#pragma once
// The game's main window over the sample world with goal files written into
// its "goles\" folder, as the program outside the game leaves them there.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "manager/app/frame/ScreenFrameFixture.h"
#include "manager/screens/matchday/ReplayGalleryScreen.h"
#include "support/GoalFiles.h"

class GalleryFixture : public ScreenFrameFixture {
protected:
    void SetUp() override
    {
        ScreenFrameFixture::SetUp();
        // The factory's own main menu and gallery, not the scripted ones.
        SetScreenCreator(20030, nullptr);
        SetScreenCreator(CReplayGalleryScreen::kScreenId, nullptr);
        std::filesystem::remove_all("goles");
        ASSERT_TRUE(goalfiles::MakeFolder());
    }
    void TearDown() override
    {
        std::filesystem::remove_all("goles");
        ScreenFrameFixture::TearDown();
    }

    // The system name of goal i.
    static std::string NameOf(int i)
    {
        char name[32];
        std::snprintf(name, sizeof name, "goles\\goal%02d.gol", i);
        return name;
    }
    // Goals 0 to n - 1, each with its number in its first heading.
    static void WriteGoals(int n)
    {
        for (int i = 0; i < n; ++i) {
            goalfiles::Goal g;
            g.firstHeading = "GOAL " + std::to_string(i);
            g.shade = static_cast<uint8_t>(16 * i);
            ASSERT_TRUE(goalfiles::Write(NameOf(i), goalfiles::File(g)));
        }
    }
    static bool OnDisk(int i) { return plat::FileExists(NameOf(i).c_str()); }

    CReplayGalleryScreen* Open()
    {
        return static_cast<CReplayGalleryScreen*>(main->CreateScreen(CReplayGalleryScreen::kScreenId, nullptr, 0));
    }
};
