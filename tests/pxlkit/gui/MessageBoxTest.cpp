#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/MessageBox.h"

namespace {

class MessageBoxTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        typist.Create(main, CRectangulo(0, 0, 1, 1), "", 0, 0, CColor(0u), CColor(0u));
        savedLanguage = CPxlWindow::language;
        CPxlWindow::language = 1;
    }
    void TearDown() override {
        CPxlWindow::language = savedLanguage;
        typist.Close();
        WindowFixture::TearDown();
    }
    // Types the keys one by one, 100 ms apart, noting the box's buttons.
    void TypeLater(std::vector<uint16_t> keys) {
        typist.SetTimer(1, 100);
        typist.action = [this, keys, i = size_t(0)]() mutable {
            CPxlWindow* box = CPxlWindow::ModalWindow();
            if (!box) return;
            if (buttons.empty())
                for (CPxlWindow* w = box->FirstChild(); w; w = w->NextWnd())
                    if (w->GetWndType() == kWndButton) buttons.push_back({w->GetText(), w->rect});
            boxRect = box->rect;
            boxHot = box->HotBox();
            if (i < keys.size()) box->PxlEvChar(keys[i++], 1);
        };
    }
    // Types into whatever runs modally when its timer fires.
    OnTimer<CPxlWindow> typist;
    // What the box showed: it is gone when the call returns.
    struct Shown {
        std::string text;
        CRectangulo rect;
    };
    std::vector<Shown> buttons;
    CRectangulo boxRect, boxHot;
    int savedLanguage = 0;
};

} // namespace

TEST_F(MessageBoxTest, YesAndNoStandRightAlignedAndAnswerTheirKeys) {
    TypeLater({'y'});
    EXPECT_EQ(PxlMessageBox(main, "Title", "Text", 2 | 4, 0, 0), 2u);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].text, " No ");  // created right to left
    EXPECT_EQ(buttons[1].text, " Yes ");
    EXPECT_EQ(buttons[0].rect.right, boxHot.right - 6);
    EXPECT_EQ(buttons[1].rect.right, buttons[0].rect.left - 4);
    EXPECT_EQ(boxRect.right - boxRect.left, 198);  // narrow texts: 160 + 38

    buttons.clear();
    TypeLater({13, 27, 'N'});  // Enter and Escape have no button here
    EXPECT_EQ(PxlMessageBox(main, "Title", "Text", 2 | 4, 0, 0), 4u);
}

TEST_F(MessageBoxTest, TheTimeOutAnswersItsResult) {
    const uint32_t start = plat::TimeGetTime();
    EXPECT_EQ(PxlMessageBox(main, "Title", "Text", 1, 3000, 32), 32u);
    EXPECT_GE(plat::TimeGetTime() - start, 3000u);
    EXPECT_LT(plat::TimeGetTime() - start, 3100u);
}

TEST_F(MessageBoxTest, TheLanguageLabelsAndKeysTheButtons) {
    CPxlWindow::language = 5;
    TypeLater({'o'});
    EXPECT_EQ(PxlMessageBox(main, "Titre", "Texte", 2 | 4, 0, 0), 2u);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[1].text, " Oui ");
}
