// What the club screens share: the money of values that may be large and
// the dialogs' OK and cancel handlers.
#include <gtest/gtest.h>

#include <string>

#include "manager/app/frame/ScreenFrameFixture.h"
#include "manager/database/Format.h"
#include "manager/screens/club/ClubShared.h"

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

} // namespace
