/*
 * Drives the progress window, the message box and the text helpers over a real main window, mostly
 * on a virtual clock. CountingProgress records what the progress window held at each paint, since
 * it is parked again before a call returns. ShowMessage returns only once the box is answered, so
 * Typist notes the buttons and sends keys from a timer while the box is up. The competition id,
 * the current date and the match hooks are globals, and the tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "manager/app/WorldShellFixture.h"
#include "manager/app/frame/MessageBoxes.h"
#include "manager/app/program/ProgressWindow.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchPlay.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/GameDate.h"
#include "manager/database/Team.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"
#include "tools/world/Load.h"

namespace {

// The shell's windows over the main window, with the sample world's pictures
// and fonts in the working folder.
class ShellWindows : public WorldShellFixture {
protected:
    void TearDown() override
    {
        // The tests treat 1 January 1999 as the date before any career, so the next test starts
        // without one.
        gCurrentDate = CGameDate(1, 1, 1999);
        WorldShellFixture::TearDown();
    }
};

// Notes each paint and what it showed.
class CountingProgress : public CProgressWindow {
public:
    void PaintWindow(CPxlDrawContext& ctx) override
    {
        // Count and place are noted before the base class paints and while the window is still on
        // the screen; after the flash the rectangle is empty.
        paintedCounts.push_back(resultCount);
        paintedAt.push_back(rect);
        CProgressWindow::PaintWindow(ctx);
    }
    int Paints() const { return static_cast<int>(paintedCounts.size()); }
    std::vector<uint32_t> paintedCounts;
    std::vector<CRectangulo> paintedAt;
};

// Both views paint centred on the 800 x 600 screen; between flashes the
// window is an empty box that touches no part of the screen.
TEST_F(ShellWindows, AFlashPaintsTheViewCentredAndParksTheWindowOffTheScreen)
{
    CountingProgress progress;
    ASSERT_TRUE(progress.Create(main));
    const CRectangulo screen(0, 0, 800, 600);
    auto centred = [](const CPxlSurface& picture) {
        const int w = picture.Width(), h = picture.Height();
        // The right edge is the left edge plus the width, which keeps odd sizes exact: a width of
        // 301 gives 249 to 550, where mirroring the left edge would give 551.
        return CRectangulo((800 - w) / 2, (600 - h) / 2, (800 - w) / 2 + w, (600 - h) / 2 + h);
    };
    auto parked = [&] {
        EXPECT_FALSE(progress.rect);
        EXPECT_FALSE(progress.rect || screen);
    };
    parked();
    progress.SetStatus("LOADING STADIA");
    ASSERT_EQ(progress.Paints(), 1);
    EXPECT_EQ(progress.paintedAt[0], centred(progress.statusPicture));
    parked();
    const uint32_t saved = *gCurrentCompetitionId;
    *gCurrentCompetitionId = 1003;
    // The first result is only held. The one for competition 1004 then flashes the batch of 1003,
    // which makes the second paint, and waits in its turn.
    progress.AddResult(301, 302, 1, 0);
    *gCurrentCompetitionId = 1004;
    progress.AddResult(301, 302, 2, 0);
    ASSERT_EQ(progress.Paints(), 2);
    EXPECT_EQ(progress.paintedAt[1], centred(progress.pairingsPicture));
    parked();
    *gCurrentCompetitionId = saved;
    progress.Close();
}

TEST_F(ShellWindows, ARepeatedStatusFlashesOnlyAfterMoreThan250Milliseconds)
{
    CountingProgress progress;
    ASSERT_TRUE(progress.Create(main));
    progress.SetStatus("LOADING TEAMS");
    EXPECT_EQ(progress.Paints(), 1);
    EXPECT_EQ(progress.lastFlash, 0u);  // a new text does not move it
    progress.SetStatus("LOADING TEAMS");  // long after 0
    EXPECT_EQ(progress.Paints(), 2);
    const uint32_t last = progress.lastFlash;
    EXPECT_EQ(last, plat::TimeGetTime());
    // Exactly 250 is not yet enough, and 1 more makes 251. The refused call must leave lastFlash
    // alone, or that single millisecond would not bring the third paint.
    plat::AdvanceVirtualClock(250);
    progress.SetStatus("LOADING TEAMS");
    EXPECT_EQ(progress.Paints(), 2);
    plat::AdvanceVirtualClock(1);
    progress.SetStatus("LOADING TEAMS");
    EXPECT_EQ(progress.Paints(), 3);
    progress.SetStatus(nullptr);
    EXPECT_STREQ(progress.GetText(), "CALCULATING...");
    progress.Close();
}

TEST_F(ShellWindows, TwelveResultsOfACompetitionFlashWhenTheThirteenthComes)
{
    CountingProgress progress;
    ASSERT_TRUE(progress.Create(main));
    const uint32_t saved = *gCurrentCompetitionId;
    *gCurrentCompetitionId = 1003;
    for (uint32_t i = 0; i < 12; ++i)
        progress.AddResult(301, 302, i, 0);
    EXPECT_EQ(progress.Paints(), 0);
    // The thirteenth finds the batch full: the twelve are painted first, then the new result
    // starts the next batch, so the count is 1.
    progress.AddResult(301, 302, 12, 0);
    EXPECT_EQ(progress.paintedCounts, std::vector<uint32_t>{12});
    EXPECT_EQ(progress.resultCount, 1u);
    *gCurrentCompetitionId = 1004;
    progress.AddResult(301, 302, 0, 0);  // the next competition shows the batch
    EXPECT_EQ(progress.paintedCounts, (std::vector<uint32_t>{12, 1}));
    EXPECT_EQ(progress.shownCompetition, 1004);
    *gCurrentCompetitionId = saved;
    progress.Close();
}

TEST_F(ShellWindows, TheStatusViewDrawsNoDateBeforeTheCareerNorWhileAMatchIsSimulated)
{
    CProgressWindow progress;
    ASSERT_TRUE(progress.Create(main));
    progress.SetText("PREPARING COMPETITIONS", false);
    const int w = progress.statusPicture.Width(), h = progress.statusPicture.Height();
    // Paints into a context as large as the status picture and returns the pixels of rows 144 to
    // 160, leaving out 100 columns at either side: the band where the date appears.
    auto dateArea = [&](const CGameDate& date) {
        gCurrentDate = date;
        CPxlDrawContext ctx;
        EXPECT_TRUE(ctx.Create(w, h, PxlGetDepth(), 0, kNoColorKey));
        ctx.SetFont("Helneb11");
        ctx.SetColorFG(CColor(255, 255, 255));
        progress.PaintWindow(ctx);
        std::vector<uint32_t> pixels;
        for (int y = 144; y < 161; ++y)
            for (int x = 100; x < w - 100; ++x)
                pixels.push_back(ctx.GetPixel(x, y));
        return pixels;
    };
    const std::vector<uint32_t> before = dateArea(CGameDate(1, 1, 1999));
    const std::vector<uint32_t> during = dateArea(CGameDate(7, 8, 1999));
    CPxlDrawContext plain;
    ASSERT_TRUE(plain.Create(w, h, PxlGetDepth(), 0, kNoColorKey));
    // The picture alone, without any text, gives the pixels to expect where no date is drawn.
    plain.DrawMix(CRectangulo(0, 0, w, h), 256, progress.statusPicture, CPunto(0, 0));
    std::vector<uint32_t> background;
    for (int y = 144; y < 161; ++y)
        for (int x = 100; x < w - 100; ++x)
            background.push_back(plain.GetPixel(x, y));
    EXPECT_EQ(before, background);
    EXPECT_NE(during, background);

    // Painted from inside the match-day flow of a match the engine plays.
    world::LoadTables();
    // A static variable can be used in a lambda without capturing it, so the hook below captures
    // nothing and can serve as a plain function.
    static std::function<void()> duringMatch;
    std::vector<uint32_t> simulating;
    duringMatch = [&] { simulating = dateArea(CGameDate(7, 8, 1999)); };
    const CMatchPlayHooks saved = gMatchPlayHooks;
    gMatchPlayHooks.runMatchDay = [] { duringMatch(); };
    CMatchRecord match;
    match.homeTeam = static_cast<uint16_t>(gTeamTable.records[0].id);
    match.awayTeam = static_cast<uint16_t>(gTeamTable.records[1].id);
    match.venue = match.homeTeam;
    match.Play(false, false);
    gMatchPlayHooks = saved;
    // The function refers to this test's locals and, being static, would outlive them.
    duringMatch = nullptr;
    world::FreeTables();
    EXPECT_TRUE(match.played);
    // This also proves that the hook ran: otherwise simulating would be empty and unequal to the
    // background.
    EXPECT_EQ(simulating, background);
    EXPECT_FALSE(gInSimulation);
    // The same date is drawn again once the match is over, so it was the simulation and not the
    // date that left the band bare.
    EXPECT_NE(dateArea(CGameDate(7, 8, 1999)), background);
    progress.Close();
}

// Types into the box once it runs, noting its buttons.
class Typist : public CPxlWindow {
public:
    void PxlEvTimer(uint32_t, long) override
    {
        CPxlWindow* box = CPxlWindow::ModalWindow();
        if (!box || box == this)
            return;
        // The buttons are noted once per box, on the first tick that finds one. A test must clear
        // the list before the next box, or it would still see the old buttons.
        if (buttons.empty())
            for (CPxlWindow* w = box->FirstChild(); w; w = w->NextWnd())
                if (w->GetWndType() == kWndButton)
                    buttons.push_back({w->CtlId(), w->rect});
        if (!keys.empty()) {
            const uint16_t key = keys.front();
            // Taken off the list before it is sent, since the key may end the box; one key goes
            // out per tick.
            keys.erase(keys.begin());
            box->PxlEvChar(key, 1);
        }
    }
    // Copies of the id and place, because the box and its buttons are gone when the test looks at
    // them.
    struct Button {
        uint32_t id;
        CRectangulo rect;
    };
    std::vector<uint16_t> keys;
    std::vector<Button> buttons;
};

TEST_F(ShellWindows, TheMessageBoxShowsItsButtonsFromTheRightAndAnswersTheirKeys)
{
    Typist typist;
    typist.Create(main, CRectangulo(0, 0, 1, 1), "", 0, 0, CColor(0u), CColor(0u));
    typist.SetTimer(1, 100);
    typist.keys = {'y'};
    // Both letter cases are accepted: y answers 2 here and N answers 4 below.
    EXPECT_EQ(ShowMessage("VALDORIA FOOTBALL", "Do you want to quit the game?", 6, 0, 0), 2u);
    ASSERT_EQ(typist.buttons.size(), 2u);
    EXPECT_EQ(typist.buttons[0].id, 4u);  // No at the right
    EXPECT_EQ(typist.buttons[1].id, 2u);
    // The buttons stand 6 pixels apart, the first child being the rightmost.
    EXPECT_EQ(typist.buttons[1].rect.right, typist.buttons[0].rect.left - 6);

    typist.buttons.clear();
    // 4102 is 4096 + 6: the extra bit leaves the answer for No unchanged.
    typist.keys = {'N'};
    EXPECT_EQ(ShowMessage("VALDORIA FOOTBALL", "Quit?", 4102, 0, 0), 4u);

    typist.buttons.clear();
    typist.keys = {13};
    EXPECT_EQ(ShowMessage("VALDORIA FOOTBALL", "Saved.", 4097 | 32, 0, 0), 1u);
    ASSERT_EQ(typist.buttons.size(), 1u);  // OK only: Cancel is never shown
    EXPECT_EQ(typist.buttons[0].id, 1u);
    typist.Close();
}

TEST_F(ShellWindows, ATimeLimitAnswersOKAfterItsTime)
{
    const uint32_t start = plat::TimeGetTime();
    // Nobody presses a key here, so only the limit can end the box. The answer must come no
    // earlier than 3000 milliseconds and less than 100 late.
    EXPECT_EQ(ShowMessage("VALDORIA FOOTBALL", "The season is over.", 1, 3000, 7), 1u);
    EXPECT_GE(plat::TimeGetTime() - start, 3000u);
    EXPECT_LT(plat::TimeGetTime() - start, 3100u);
}

TEST(SharedHelpers, DuplicateTextCopiesTheTerminatingZero)
{
    // Even an empty text gives an array of its own, one zero byte long, which the caller frees
    // with delete[].
    char* empty = DuplicateText("");
    EXPECT_EQ(empty[0], 0);
    delete[] empty;
    char* text = DuplicateText("SCOUT");
    EXPECT_STREQ(text, "SCOUT");
    delete[] text;
}

TEST_F(ShellWindows, WrappedTextBreaksAtTheLastBlankThatFits)
{
    CPxlStaticControl box;
    box.Create(main, CRectangulo(0, 0, 60, 40), "before", 0, 0, CColor(0u), CColor(0u));
    box.SetFont("helneb9");
    // An empty text is ignored, so the box keeps what it showed.
    SetWrappedText(box, "");
    EXPECT_STREQ(box.GetText(), "before");
    long line = 0;
    for (char c : std::string("AAA AAA"))
        line += box.CharWidth(c);
    ASSERT_GT(line, 0);
    // The box is made just wide enough for "AAA AAA" plus a margin on both sides, measured in its
    // own font. A third word cannot fit, so the blank before it becomes the line break.
    box.Move(CRectangulo(0, 0, static_cast<int>(line + 2 * box.Margin()), 40), 0);
    SetWrappedText(box, "AAA AAA AAA AAA");
    EXPECT_STREQ(box.GetText(), "AAA AAA\nAAA AAA");
    // The first word of 36 letters is wider than the box and has no blank to break at. It stays
    // whole, and the break comes at the first blank after it.
    SetWrappedText(box, "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJ x");
    EXPECT_STREQ(box.GetText(), "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJ\nx");
    box.Close();
}

} // namespace
