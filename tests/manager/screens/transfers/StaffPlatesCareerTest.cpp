// The staff's dark stars over a career's turn, reached from the MARKET tab:
// the scout's on BRIEFCASE and CURRENT OFFERS and the holder's on SIGN STAFF
// stand on a light plate, every place a level ten's five stars take; an empty
// post shows no plate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>

#include "manager/app/frame/SharedPictures.h"
#include "manager/club/Staff.h"
#include "manager/database/Team.h"
#include "manager/screens/CareerScreenFixture.h"
#include "manager/screens/transfers/briefcase/BriefcaseScreen.h"
#include "manager/screens/transfers/negotiation/CurrentOffersScreen.h"
#include "manager/screens/transfers/staff/StaffScreen.h"
#include "manager/screens/transfers/staff/StaffSigning.h"
#include "support/Contrast.h"
#include "support/ScreenShot.h"

namespace {

constexpr uint32_t kClub = 301;
constexpr int kMarketTab = 2;
constexpr int kStars = 5;

class StaffPlatesCareer : public CareerScreenFixture {
protected:
    void SetUp() override
    {
        CareerScreenFixture::SetUp();
        LoadSharedPictures();
    }
    void TearDown() override
    {
        FreeSharedPictures();
        CareerScreenFixture::TearDown();
    }

    // The screen as presented, composed afresh.
    void Present(CPxlWindow& shown)
    {
        shown.Invalidate(false);
        main->UpdateAll();
    }

    // How black reads where the sign dialog's holder panel writes his stars
    // (from 184,15 of the panel): the panel painted over the dialog's picture
    // under it, as the dialog composes them.
    static std::pair<double, double> HolderStarGround(CSignStaffDialog& d)
    {
        CPxlWindow& panel = d.currentPanel;
        CPxlDrawContext ctx;
        EXPECT_TRUE(ctx.Create(panel.Width(), panel.Height(), 32, 0, kNoColorKey));
        ctx.DrawBitmap(panel.CliRect(), d.background, CPunto(panel.rect.left, panel.rect.top));
        ctx.SetFont(panel.Font());
        panel.PaintWindow(ctx);
        return StarGround(CPunto(184, 15), ctx);
    }

    // The same places on the picture the player sees, once the dialog's last
    // click has been painted: the dialog is drawn into the screen's picture
    // under it, which the screen's place on the display lays.
    static std::pair<double, double> ShownHolderStarGround(CSignStaffDialog& d)
    {
        CPxlDialog* owner = d.buffer ? &d : d.SurfOwner();
        if (!owner || !owner->buffer || !owner->buffer->Created())
            return {0.0, 21.0};
        const CRectangulo panel = d.currentPanel.AbsRect(), at = owner->AbsRect();
        return StarGround(CPunto(panel.left - at.left + 184, panel.top - at.top + 15), *owner->buffer);
    }

    // How black reads on the ground the picture shows in the places of a
    // level ten's five stars, drawn from `at` one star's width apart: the
    // weakest and the strongest contrast over the pixels the star's mask
    // leaves clear (a place with no star wholly).
    static std::pair<double, double> StarGround(CPunto at, CPxlSurface& shown = CPxlWindow::screenBack)
    {
        CPxlSurface& mask = gSmallBlackStars.fullMask;
        double weakest = 21.0, strongest = 1.0;
        for (int star = 0; star < kStars; ++star)
            for (int y = 0; y < mask.Height(); ++y)
                for (int x = 0; x < mask.Width(); ++x) {
                    if (mask.GetPixel(x, y) & 0xFF)
                        continue;
                    const uint32_t ground = shots::Rgb(shown, at.x + star * mask.Width() + x, at.y + y);
                    const double ratio = contrast::Ratio(ground, 0x000000);
                    weakest = std::min(weakest, ratio);
                    strongest = std::max(strongest, ratio);
                }
        return {weakest, strongest};
    }

    // The screen reached from the MARKET tab's entry in a turn of the club.
    template <class Screen> bool Reach(const std::function<void(Screen&)>& onScreen)
    {
        return FromTheMenu<Screen>(club, kMarketTab, onScreen);
    }

    CTeam* club = nullptr;
};

// The scout panel writes his stars from x 139 of the panel, in the band from
// its row 39 (BRIEFCASE at 42,495, CURRENT OFFERS at 39,515).
TEST_F(StaffPlatesCareer, TheScoutsFiveStarPlacesLieOnHisPlate)
{
    ASSERT_TRUE(run.Start(7, kClub));
    club = run.HumanTeam();
    ASSERT_NE(club, nullptr);
    // The player meets the program's own screens.
    script::UnplugAll();
    ASSERT_NE(club->GetEmployee(kJobScout), nullptr);
    ASSERT_TRUE(gSmallBlackStars.fullMask.Created());
    const auto starsAt = [](const CPxlWindow& panel) {
        const CRectangulo at = panel.AbsRect();
        const int bandTop = 39, band = 13, star = gSmallBlackStars.full.Height();
        return CPunto(at.left + 139, at.top + bandTop + (band - star) / 2);
    };
    EXPECT_TRUE(Reach<CBriefcaseScreen>([&](CBriefcaseScreen& s) {
        Present(s);
        shots::Keep(CPxlWindow::screenBack, "959-briefcase-scout");
        EXPECT_GE(StarGround(starsAt(s.scoutPanel)).first, 4.5) << "BRIEFCASE";
    }));
    EXPECT_TRUE(Reach<CCurrentOffersScreen>([&](CCurrentOffersScreen& s) {
        Present(s);
        shots::Keep(CPxlWindow::screenBack, "958-current-offers-scout");
        EXPECT_GE(StarGround(starsAt(s.scoutPanel)).first, 4.5) << "CURRENT OFFERS";
    }));
}

// SIGN on the staff screen, then an empty post's job and a filled one's: the
// empty post leaves the holder's box dark where the stars would stand; the
// holder's stars, from 184,15 of the panel, lie on their plate.
TEST_F(StaffPlatesCareer, AnEmptyPostShowsNoStarPlateAndAHoldersStarsHaveTheirs)
{
    ASSERT_TRUE(run.Start(7, kClub));
    club = run.HumanTeam();
    ASSERT_NE(club, nullptr);
    // The player meets the program's own screens.
    script::UnplugAll();
    // The first empty post and the first filled one.
    uint32_t empty = kStaffJobs, filled = kStaffJobs;
    for (uint32_t k = kStaffJobs; k-- > 0;)
        (club->GetEmployee(k) ? filled : empty) = k;
    ASSERT_LT(empty, kStaffJobs) << "the career's club has every post filled";
    ASSERT_LT(filled, kStaffJobs) << "the career's club has no staff";

    int step = 0;
    bool signed_ = false, checked = false;
    ManagerTurn(club, 911, [&](CPxlWindow& modal) {
        if (auto* d = dynamic_cast<CSignStaffDialog*>(&modal)) {
            if (step == 0) {
                ClickMiddle(d->jobButtons[empty]);
            } else if (step == 1) {
                EXPECT_EQ(d->currentPanel.Value(), 0u);
                // The box's own dark ground all through: no light plate.
                EXPECT_LT(HolderStarGround(*d).second, 2.0) << "a plate shows for the empty post " << empty;
                EXPECT_LT(ShownHolderStarGround(*d).second, 2.0) << "shown, the empty post " << empty;
                shots::KeepShown(*d, "928-sign-staff-empty-post");
                ClickMiddle(d->jobButtons[filled]);
            } else if (step == 2) {
                EXPECT_NE(d->currentPanel.Value(), 0u);
                EXPECT_GE(HolderStarGround(*d).first, 4.5) << "the holder's stars of post " << filled;
                EXPECT_GE(ShownHolderStarGround(*d).first, 4.5) << "shown, the holder's stars of post " << filled;
                shots::KeepShown(*d, "928-sign-staff-holder");
                checked = true;
                ClickMiddle(d->okButton);
            }
            ++step;
            return;
        }
        auto* screen = dynamic_cast<CManagerScreen*>(&modal);
        if (!screen)
            return;
        if (auto* staff = dynamic_cast<CStaffScreen*>(screen)) {
            if (!signed_) {
                signed_ = true;
                ClickMiddle(staff->signButton);
            } else {
                staff->EndModal(915);
            }
        } else if (!signed_) {
            ClickMiddle(screen->Tab(kMarketTab));
            for (uint32_t i = 0; i < screen->tabMenuCount; ++i)
                if (screen->tabMenu[i].CtlId() == CStaffScreen::kScreenId)
                    Click(screen->tabMenu[i]);
        } else {
            screen->EndModal(915);
        }
    });
    EXPECT_TRUE(checked);
}

} // namespace
