// The frame's tab menu in a career's turn, worked with the pointer through
// the main window as a player works it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "manager/app/menus/OptionsDialog.h"
#include "manager/database/Team.h"
#include "manager/screens/CareerScreenFixture.h"
#include "pxlkit/gui/Animation2D.h"
#include "pxlkit/gui/Dialog.h"
#include "support/ScreenShot.h"

namespace {

class TabMenuCareer : public CareerScreenFixture {
protected:
    // The control's middle on the screen: the round tabs overlap at their
    // corners.
    static CPunto MiddleOf(const CPxlWindow& control)
    {
        const CRectangulo at = control.AbsRect();
        return CPunto((at.left + at.right) / 2, (at.top + at.bottom) / 2);
    }
    // The pointer moved onto the control, as the main window hears it.
    void PointAt(const CPxlWindow& control) { main->OnMouseMove(0, MiddleOf(control)); }
    void ClickAt(const CPxlWindow& control)
    {
        PointAt(control);
        main->DoLButtonDown(MiddleOf(control), kMkLButton);
        main->DoLButtonUp(MiddleOf(control), 0);
    }
    // The pixels of the menu's rows in the screen's picture.
    static std::vector<uint32_t> MenuPixels(CManagerScreen& screen)
    {
        std::vector<uint32_t> pixels;
        CPxlDialog* owner = &screen;
        if (!owner->buffer)
            owner = screen.SurfOwner();
        if (!owner || !owner->buffer)
            return pixels;
        for (uint32_t i = 0; i < screen.tabMenuCount; ++i) {
            if (!screen.tabMenu[i].Created())
                continue;
            const CRectangulo r = screen.tabMenu[i].AbsRect();
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x)
                    pixels.push_back(shots::Rgb(*owner->buffer, x, y));
        }
        return pixels;
    }
};

// The TRAINER tab rested on until its caption has hidden the menu, clicked,
// then CONFIGURATION opened and its OK pressed: the menu stands as it stood
// before, every row whole.
TEST_F(TabMenuCareer, TheMenuComesBackWholeAfterTheSelectedTabAndTheOptions)
{
    ASSERT_TRUE(run.Start(7, 301));
    CTeam* club = run.HumanTeam();
    ASSERT_NE(club, nullptr);
    CPxl2DAnimation* caption = TabCaption(0);
    ASSERT_NE(caption, nullptr);
    // Ticks of 50 ms: the screen's opening, then the caption played whole.
    const int settle = 12, played = caption->NumFrames() + 4;
    std::vector<uint32_t> fresh, after;
    bool options = false;
    int tick = 0, phase = 0;
    // The player meets the program's own manager menu.
    script::UnplugAll();
    ManagerTurn(club, 911, [&](CPxlWindow& modal) {
        ++tick;
        if (auto* dialog = dynamic_cast<COptionsDialog*>(&modal)) {
            options = true;
            if (tick >= 3) {
                ClickAt(dialog->okButton);
                tick = 0;
            }
            return;
        }
        auto* screen = dynamic_cast<CManagerScreen*>(&modal);
        if (!screen || screen->CtlId() != 911) {
            modal.EndModal(915);
            return;
        }
        switch (phase) {
        case 0:  // the menu as the turn shows it
            if (tick < settle)
                return;
            ASSERT_TRUE(screen->trainerTab.Checked());
            fresh = MenuPixels(*screen);
            shots::KeepShown(*screen, "tab-menu-fresh");
            PointAt(screen->trainerTab);
            break;
        case 1:  // the caption played: the selected tab clicked
            if (tick < played)
                return;
            ClickAt(screen->trainerTab);
            break;
        case 2:  // the options
            if (tick < settle)
                return;
            ClickAt(screen->configurationButton);
            break;
        case 3:  // back from OK
            if (tick < settle)
                return;
            after = MenuPixels(*screen);
            shots::KeepShown(*screen, "tab-menu-after-options");
            screen->EndModal(915);
            return;
        default:
            return;
        }
        ++phase;
        tick = 0;
    });
    script::PlugAll();
    EXPECT_TRUE(options) << "CONFIGURATION opened no options";
    ASSERT_EQ(phase, 3);
    ASSERT_FALSE(fresh.empty());
    ASSERT_EQ(after.size(), fresh.size());
    size_t differing = 0;
    for (size_t i = 0; i < fresh.size(); ++i)
        differing += fresh[i] != after[i];
    EXPECT_EQ(differing, 0u) << "of " << fresh.size() << " pixels of the menu's rows";
}

} // namespace
