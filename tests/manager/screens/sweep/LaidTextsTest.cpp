// Texts laid into a picture are followed to the picture shown and measured
// there: a heading laid white by overlay on its slate reads, and the same
// heading under a bar faded over it after the copy (as the frame's top bar
// fades over a background's first rows) is caught dim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manager/app/frame/ScreenFrameFixture.h"
#include "manager/screens/OverlayTitle.h"
#include "manager/screens/sweep/LaidTexts.h"
#include "manager/screens/sweep/PixelContrast.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/graphics2d/TextWatch.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

constexpr uint32_t kSlate = 0x7A7E86;  // the ground white by overlay reads best on
constexpr int kPictureTop = 30;         // where the picture lands on the shown one

class LaidTextFollowing : public ScreenFrameFixture {
protected:
    void SetUp() override
    {
        ScreenFrameFixture::SetUp();
        sweep::FollowLaidTexts(true);
        PxlSetTextWatcher(sweep::NoteLaidText);
    }
    void TearDown() override
    {
        PxlSetTextWatcher(nullptr);
        sweep::FollowLaidTexts(false);
        ScreenFrameFixture::TearDown();
    }
};

TEST_F(LaidTextFollowing, AHeadingLaidIntoAPictureIsMeasuredWhereItShows)
{
    enum class Way { Overlay, BlendedStrip };
    struct Case {
        const char* what;
        Way way;
        bool paintedOver;  // the picture repainted under the text before the copy
        bool partCopied;   // only a part of the picture without the text copied
        bool faded;        // a dark bar mixed over the text after the copy
        size_t followed;
        bool dim;
    };
    const Case cases[] = {
        {"laid by overlay, copied", Way::Overlay, false, false, false, 1, false},
        {"laid by overlay, faded under a bar", Way::Overlay, false, false, true, 1, true},
        {"in a strip blended into the picture", Way::BlendedStrip, false, false, false, 1, false},
        {"painted over before the copy", Way::Overlay, true, false, false, 0, false},
        {"a part without it copied", Way::Overlay, false, true, false, 0, false},
    };
    for (const Case& c : cases) {
        sweep::FollowLaidTexts(true);
        CPxlDrawContext picture, shown, bar;
        ASSERT_TRUE(picture.Create(400, 40, PxlGetDepth(), 0, kNoColorKey));
        ASSERT_TRUE(shown.Create(400, 100, PxlGetDepth(), 0, kNoColorKey));
        ASSERT_TRUE(bar.Create(400, 40, PxlGetDepth(), 0, kNoColorKey));
        picture.FillRect(CColor(kSlate));
        shown.FillRect(CColor(0x101820));
        bar.FillRect(CColor(0x2A1830));
        if (c.way == Way::Overlay) {
            OverlayTitle(picture, "helneb14", "SELECT TYPE OF MATCH", CPunto(20, 10), 360, 20, 0);
        } else {
            CPxlDrawContext strip;
            ASSERT_TRUE(strip.Create(360, 20, PxlGetDepth(), 0, kNoColorKey));
            strip.IdxFillRect(0);
            strip.SetFont("helneb14");
            strip.SetColorFG(CColor(0xFFFFFF));
            strip.Text("SELECT TYPE OF MATCH", CRectangulo(0, 0, 360, 20), 256, 0);
            picture.DoSuperponer(CRectangulo(20, 10, 380, 30), strip, CPunto(0, 0));
        }
        if (c.paintedOver)
            picture.FillRect(CRectangulo(0, 0, 400, 40), CColor(kSlate));
        if (c.partCopied)
            shown.DrawBitmap(CRectangulo(0, kPictureTop, 400, kPictureTop + 8), picture, CPunto(0, 0));
        else
            shown.DrawBitmap(CRectangulo(0, kPictureTop, 400, kPictureTop + 40), picture, CPunto(0, 0));
        if (c.faded)
            shown.DrawMix(CRectangulo(0, kPictureTop, 400, kPictureTop + 40), 170, bar, CPunto(0, 0));
        const std::vector<sweep::ShownText> texts = sweep::TakeShownTexts(shown);
        ASSERT_EQ(texts.size(), c.followed) << c.what;
        EXPECT_TRUE(sweep::TakeShownTexts(shown).empty()) << c.what << ": told twice";
        if (texts.empty())
            continue;
        const sweep::ShownText& t = texts[0];
        EXPECT_EQ(t.text, "SELECT TYPE OF MATCH") << c.what;
        EXPECT_GE(t.box.top, kPictureTop + 10) << c.what << ": not where the picture landed";
        EXPECT_LE(t.box.bottom, kPictureTop + 30) << c.what;
        const double ratio = pixels::TextRatio(shown, t.box);
        EXPECT_EQ(ratio < 3.0, c.dim) << c.what << ": " << ratio;
    }
}

} // namespace
