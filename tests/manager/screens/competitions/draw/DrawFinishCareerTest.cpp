// A career's first-day cup draws on the draw screen, FINISH pressed as a
// player presses it while the reel rolls: the reel's windows and the tie
// panel show a tie of the list, never the teams rolling past.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "manager/database/Team.h"
#include "manager/screens/CareerScreenFixture.h"
#include "manager/screens/competitions/draw/DrawScreen.h"
#include "manager/screens/sweep/PixelContrast.h"
#include "support/ScreenShot.h"

namespace {

class DrawFinishCareer : public CareerScreenFixture {
protected:
    static std::string NameOf(uint16_t team)
    {
        const CTeam* t = gTeamTable.FindById(team);
        return t && t->name ? t->name : "";
    }
    // The reel's windows and the panel's names, as "home v away".
    static std::string ReelPair(const CDrawScreen& s)
    {
        return NameOf(s.pairsReel.homeLabels[CCupDrawDialog::kWindow].entry.team) + " v " +
               NameOf(s.pairsReel.awayLabels[CCupDrawDialog::kWindow].entry.team);
    }
    static std::string PanelPair(const CDrawScreen& s)
    {
        return std::string(s.pairsPanel.children[CCupDrawPairsPanel::kHomeName].GetText()) + " v " +
               s.pairsPanel.children[CCupDrawPairsPanel::kAwayName].GetText();
    }
    static std::string TieOf(const CDrawScreen& s, int i)
    {
        return NameOf(s.firstLegs[i].homeTeam) + " v " + NameOf(s.firstLegs[i].awayTeam);
    }
};

// A Second Division club's first day: on each of its draws FINISH comes
// while the reel rolls towards the third tie (the first draw) or after it
// has revealed them all (the second). The reel then stands on the tie placed
// last in the list and the panel shows that tie; the list shows the ties in
// record order.
TEST_F(DrawFinishCareer, FinishShowsTheTieLastPlacedInTheReelAndThePanel)
{
    int draws = 0;
    run.screens.onDraw = [&](const CDrawScreenRequest& request) {
        return ShowDrawScreen(request, [&](CDrawScreen& s) {
            const bool early = draws++ == 0;
            const uint32_t before = early ? 2u : uint32_t(s.pairCount);
            for (int t = 0; t < 300000 && s.revealed < before; t += 10)
                Advance(10, 10);
            EXPECT_EQ(s.revealed, before);
            if (early) {
                // Rolling on: the windows pass teams of other ties.
                Advance(120);
                EXPECT_FALSE(s.pairsReel.paused);
                Click(s.finishButton);
                EXPECT_TRUE(s.finished);
            }
            const int last = static_cast<int>(s.revealed) - 1;
            EXPECT_GE(last, 0);
            if (last < 0)
                return 0u;
            EXPECT_EQ(ReelPair(s), TieOf(s, last)) << draws;
            EXPECT_EQ(PanelPair(s), TieOf(s, last)) << draws;
            EXPECT_TRUE(s.pairsReel.homeLabels[CCupDrawDialog::kWindow].entry.drawn);
            const int rows = std::min(static_cast<int>(s.visibleRows), s.pairCount);
            if (s.drawKind != CDrawScreen::kTwoPairs) {
                EXPECT_EQ(s.pairRows[rows - 1].homeTeam, s.firstLegs[last].homeTeam) << draws;
            }
            // The reel has stopped: time moves nothing.
            Advance(3000);
            EXPECT_EQ(ReelPair(s), TieOf(s, last)) << draws;
            return 0u;
        });
    };
    ASSERT_TRUE(run.Start(1999, 348));
    run.RunDays(1);
    EXPECT_EQ(draws, 2);
}

} // namespace

namespace {

// FINISH as the screen shows it, measured from the shown picture over the
// plate its caption is centred on: white on the face's steel blue, 4.5:1 and
// more while it can be pressed. Once every tie is drawn it is disabled and
// washed into the screen as a disabled control is: it keeps a floor of its
// own there, and says why.
struct FinishFloor {
    bool enabled;
    double floor;
    const char* reason;
};
constexpr FinishFloor kFinishFloors[] = {
    {true, 4.5, "FINISH while the draw runs, white on the face's steel blue in a small font"},
    {false, 3.0, "FINISH once every tie is drawn: disabled, washed into the screen as a disabled control is"},
};

TEST_F(DrawFinishCareer, FinishReadsWhileItCanBePressedAndKeepsItsFloorOnceDisabled)
{
    int draws = 0;
    int measured[2] = {};
    run.screens.onDraw = [&](const CDrawScreenRequest& request) {
        uint32_t result = 0;
        ++draws;
        EveryTick(
            *main,
            [&](CPxlWindow& modal) {
                auto* s = dynamic_cast<CDrawScreen*>(&modal);
                if (!s) {
                    modal.EndModal(1);
                    return;
                }
                CPxlDialog* owner = dynamic_cast<CPxlDialog*>(&modal);
                if (!owner || !owner->buffer)
                    owner = modal.SurfOwner();
                ASSERT_TRUE(owner && owner->buffer);
                const CRectangulo at = s->finishButton.AbsRect(), origin = owner->AbsRect();
                const int left = at.left - origin.left, top = at.top - origin.top;
                const double ratio = pixels::TextRatio(*owner->buffer, CRectangulo(left + 9, top + 7, left + 85, top + 27));
                const bool enabled = !(s->finishButton.Style() & kWsDisabled);
                for (const FinishFloor& f : kFinishFloors)
                    if (f.enabled == enabled) {
                        EXPECT_GE(ratio, f.floor) << f.reason << ", draw " << draws;
                        ++measured[enabled];
                    }
                if (enabled)
                    Click(s->finishButton);
                else {
                    shots::KeepShown(modal, "draw-finish-disabled-" + std::to_string(draws));
                    s->EndModal(0);
                }
            },
            [&] { result = ShowDrawScreen(request); });
        return result;
    };
    ASSERT_TRUE(run.Start(1999, 348));
    run.RunDays(1);
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(measured[1], 2);
    EXPECT_EQ(measured[0], 2);
}

} // namespace
