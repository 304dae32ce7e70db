// What the club screens share: the money of values that may be large, the
// dialogs' OK and cancel handlers and the labels laid into their pictures.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "manager/app/frame/ScreenFrameFixture.h"
#include "manager/database/Format.h"
#include "manager/screens/club/ClubShared.h"
#include "manager/screens/OverlayTitle.h"
#include "pxlkit/graphics2d/TextWatch.h"

namespace {

TEST(ClubMoney, BelowAMillionPoundsPlainFromThereInMillions)
{
    char got[kFormatBufferSize], want[kFormatBufferSize];
    // 199,999,000 pesetas are 999,995 pounds; 200,000,000 are a million.
    EXPECT_STREQ(FormatClubMoney(got, 199999000.0), FormatMoneyValue(want, 199999000.0));
    EXPECT_STREQ(FormatClubMoney(got, 200000000.0), FormatMoney(want, 200000000.0));
    EXPECT_STRNE(FormatMoney(want, 199999000.0), FormatMoneyValue(got, 199999000.0));
}

class PolicyBox : public CClubDialog {
    PXLW_DECLARE_MSGMAP();

public:
    CPxlButtonControl ok, cancel;
};
const PXLW_MSGENTRY PolicyBox::pxlwMsgEntry[] = {
    {kNcClick, 1, 1, PxlwOn(&CClubDialog::OnDialogOk)},
    {kNcClick, 2, 2, PxlwOn(&CClubDialog::OnDialogCancel)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP PolicyBox::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, PolicyBox::pxlwMsgEntry};

class ClubDialog : public ScreenFrameFixture {};

TEST_F(ClubDialog, OkEndsTheRunWithOneAndCancelWithZero)
{
    for (const bool okClicked : {true, false}) {
        PolicyBox box;
        ASSERT_TRUE(box.Create(main, CRectangulo(200, 150, 600, 450), "", 0, 77, CColor(0u), CColor(0u)));
        box.ok.Create(&box, CRectangulo(10, 10, 90, 40), "OK", 0, 1, CColor(0u), CColor(0xFFFFFFu));
        box.cancel.Create(&box, CRectangulo(100, 10, 190, 40), "CANCEL", 0, 2, CColor(0u), CColor(0xFFFFFFu));
        const uint32_t result = RunWith(box, [&] { Click(okClicked ? box.ok : box.cancel); });
        EXPECT_EQ(result, okClicked ? 1u : 0u);
        box.Close();
    }
}

std::vector<CTextInk> gWatched;
void KeepInk(const CTextInk& ink) { gWatched.push_back(ink); }

// The labels and titles laid into a picture by overlay are written by the
// text call, so that a watcher (the screens sweep's) measures them as every
// other text: white laid by overlay doubles the ground under its glyphs. A
// title turned upright stands taller than wide.
TEST_F(ClubDialog, OverlaidLabelsAndTitlesAreWatchedTexts)
{
    constexpr uint32_t kGround = 0x304050;
    const struct {
        std::function<void(CPxlSurface&)> write;
        bool upright;
    } writers[] = {
        {[](CPxlSurface& p) { WriteClubLabel(p, "SOLD", "helneb11", CRectangulo(10, 10, 120, 25), true); }, false},
        {[](CPxlSurface& p) { OverlayTitle(p, "helneb11", "SOLD", CPunto(10, 10), 110, 15, 0x20); }, false},
        {[](CPxlSurface& p) { OverlayTitle(p, "helneb11", "SOLD", CPunto(130, 1), 20, 38, 0, 1); }, true},
    };
    for (const auto& [write, upright] : writers) {
        CPxlSurface picture;
        ASSERT_TRUE(picture.Create(160, 40, kDepth32, 0, kNoColorKey));
        ASSERT_TRUE(picture.IdxFillRectEx(CRectangulo(0, 0, 160, 40), kGround));
        gWatched.clear();
        PxlSetTextWatcher(KeepInk);
        write(picture);
        PxlSetTextWatcher(nullptr);
        ASSERT_EQ(gWatched.size(), 1u);
        const CTextInk& ink = gWatched[0];
        EXPECT_STREQ(ink.text, "SOLD");
        EXPECT_EQ(ink.box.bottom - ink.box.top > ink.box.right - ink.box.left, upright);
        ASSERT_FALSE(ink.before.empty());
        ASSERT_EQ(ink.after.size(), ink.before.size());
        for (size_t i = 0; i < ink.before.size(); ++i) {
            EXPECT_EQ(ink.before[i].Value() & 0xFFFFFF, kGround);
            EXPECT_EQ(ink.after[i].Value() & 0xFFFFFF, 0x6080A0u);
        }
    }
}

} // namespace
