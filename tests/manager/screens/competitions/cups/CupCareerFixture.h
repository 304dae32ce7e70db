#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include <string>

#include "manager/app/frame/ManagerScreen.h"
#include "manager/club/ManagerMessage.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/cups/CupRoundScreen.h"
#include "manager/screens/competitions/widgets/KnockoutFixture.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "support/Contrast.h"
#include "support/ScreenShot.h"
#include "support/SuiteTables.h"
#include "tools/world/HeadlessCareer.h"

// A club's name in the team table; empty for an unknown club.
inline std::string NameOf(uint16_t club)
{
    const CTeam* team = gTeamTable.FindById(club);
    return team && team->name ? team->name : "";
}

// A career of the sample world whose cups are shown on a framed results
// screen (920), as the results screen shows them.
class CupCareerFixture : public WithMessageTemplates<KnockoutFixture> {
protected:
    static constexpr uint32_t kSpanishClub = 1;

    void SetUp() override
    {
        KnockoutFixture::SetUp();
        // The career's draws and notices answer as a player who lets them
        // run; the frame's program screens would run them modally.
        gCompetitionScreens = &run.screens;
    }
    void TearDown() override
    {
        run.career.EndCareer();
        KnockoutFixture::TearDown();
        world::LoadTables();
    }

    // The competition's screen object, shown on the host as the results screen shows it.
    template <class Screen> Screen* ShowScreen(uint32_t id)
    {
        CCompetition* cup = gRegistry->Find(id);
        EXPECT_NE(cup, nullptr);
        CCompetitionScreen* made = cup ? cup->CreateScreen(0) : nullptr;
        auto* screen = dynamic_cast<Screen*>(made);
        EXPECT_NE(screen, nullptr);
        if (screen && !screen->Show(host, cup, 1, static_cast<uint16_t>(kSpanishClub))) {
            ADD_FAILURE() << "not shown";
        }
        return screen;
    }

    static std::string Caption(const CCupRoundScreen& s) { return s.dialog->caption.GetText(); }
    static bool Left(const CCupRoundScreen& s) { return s.dialog->prevArrow.Enabled(); }
    static bool Right(const CCupRoundScreen& s) { return s.dialog->nextArrow.Enabled(); }
    static void ClickLeft(CCupRoundScreen& s) { s.dialog->OnPrevRound(s.dialog->prevArrow); }
    static void ClickRight(CCupRoundScreen& s) { s.dialog->OnNextRound(s.dialog->nextArrow); }

    // What the main window presents of the host and its windows.
    uint32_t PresentChecksum()
    {
        host->Invalidate(false);
        main->UpdateAll();
        CPxlDrawContext& back = CPxlWindow::screenBack;
        uint32_t sum = 0;
        for (int y = 0; y < host->Height(); y += 2)
            for (int x = 0; x < host->Width(); x += 2)
                sum = sum * 31 + (back.GetPixel(x, y) & 0xFFFFFF);
        return sum;
    }

    // A final view's trophy: its lowest shown row (its mask's) stands above
    // the WINNER box. The screen is kept as <shot>.bmp for a look.
    void ExpectTrophyAboveTheWinnerBox(CCupRoundScreen& s, const char* shot)
    {
        PresentChecksum();
        shots::Keep(CPxlWindow::screenBack, shot);
        ASSERT_TRUE(s.trophyWindow.Created());
        CPxlSurface* mask = s.trophyWindow.ImageMask(0);
        ASSERT_TRUE(mask && mask->Width() == s.trophyWindow.Width() && mask->Height() == s.trophyWindow.Height());
        int foot = -1;
        for (int y = 0; y < mask->Height(); ++y)
            for (int x = 0; x < mask->Width(); ++x)
                if (mask->GetPixel(x, y) & 0xFF)
                    foot = y;
        ASSERT_GE(foot, 0);
        EXPECT_LE(s.trophyWindow.rect.top + foot + 1, s.winnerBox.rect.top);
    }

    // The share (0 to 1) of a box's lowest rows on the screen that shows the
    // frame's bottom bar as it is drawn opaque, not the box of the view's
    // background: the bar is drawn opaque from where the background ends.
    double BarShareAtFoot(const CRectangulo& box)
    {
        CPxlSurface bar;
        if (!bar.Create("Graficos\\Navegacion\\barra_down.jpg", 0, kNoColorKey, PxlGetDepth()))
            return 1.0;
        host->Invalidate(false);
        main->UpdateAll();
        CPxlDrawContext& back = CPxlWindow::screenBack;
        const int barTop = 600 - bar.Height();
        int shown = 0, all = 0;
        for (int y = box.bottom - 8; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x, ++all) {
                const uint32_t a = back.GetPixel(x, y) & 0xFFFFFF, b = bar.GetPixel(x, y - barTop) & 0xFFFFFF;
                bool same = true;
                for (int shift : {16, 8, 0})
                    same = same && std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) <= 10;
                shown += same;
            }
        return all ? static_cast<double>(shown) / all : 1.0;
    }


    // The light pixels (a board's edge) of the host's background under the
    // box on the screen, and a little past its right side: the background is
    // drawn from row 52.
    int LightUnder(const CRectangulo& box)
    {
        CManagerScreen* screen = dynamic_cast<CManagerScreen*>(host);
        if (!screen || !screen->background.Created())
            return -1;
        CPxlSurface& picture = screen->background;
        int light = 0;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right + 12; ++x)
                light += contrast::Luminance(shots::Rgb(picture, x, y - 52)) > 0.2;
        return light;
    }

    // Runs the career until the condition holds (at most a season).
    template <class Condition> bool RunUntil(Condition done)
    {
        for (int day = 0; day < 400; ++day) {
            if (done())
                return true;
            run.RunDay();
        }
        return done();
    }

    world::CHeadlessCareer run;
};
