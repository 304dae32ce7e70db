// The game options dialog over the sample world's pictures: game modes and
// their forced options, locked controls and difficulty; the record written
// on CONTINUE after a change; call-ups switched on during a career.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "manager/app/frame/ScreenFrameFixture.h"
#include "manager/competitions/engine/CareerScreens.h"
#include "manager/app/menus/GameOptionsDialog.h"
#include "manager/club/CallUpCalendar.h"
#include "manager/club/Contract.h"
#include "manager/database/GameConfig.h"
#include "platform/FileSystem.h"

namespace {

class GameOptionsDialogTest : public ScreenFrameFixture {
protected:
    void SetUp() override
    {
        ScreenFrameFixture::SetUp();
        ResetGameConfig();
        std::filesystem::remove(RecordPath());
    }
    void TearDown() override
    {
        dialog.Close();
        gInManagerTurn = false;
        gCallUpCalendar.Free();
        ScreenFrameFixture::TearDown();
    }
    static std::string RecordPath()
    {
        std::string path;
        plat::DiskPath(CGameOptionsDialog::kRecordFile, path);
        return path;
    }
    // The dialog's modal run, with `action` and then CONTINUE clicked from
    // inside it.
    uint32_t Run(const std::function<void()>& action)
    {
        return RunWith(dialog, [&] {
            if (action)
                action();
            Click(dialog.continueButton);
        });
    }

    CGameOptionsDialog dialog;
};

TEST_F(GameOptionsDialogTest, GameModesForceTheirOptionsLockControlsAndShowTheDifficulty)
{
    struct Case {
        uint32_t mode;
        uint8_t callUps;
        uint32_t difficulty;
    };
    const Case cases[] = {{101, 1, 4}, {101, 0, 3}, {100, 1, 2}, {100, 0, 1}, {104, 1, 10}};
    for (const Case& c : cases) {
        ResetGameConfig();
        optCallUps = c.callUps;
        optInitialStaff = 0;
        optOffSeasonTurns = 1;
        optStadiumWorks = 1;
        optFixedAges = 0;
        // Another mode than the one clicked: a checked radio ignores its click.
        optAssistTeam = c.mode == 104;
        ASSERT_TRUE(dialog.Create(main));
        ASSERT_FALSE(dialog.Control(c.mode).Checked());
        Click(dialog.Control(c.mode));
        EXPECT_EQ(dialog.difficultyDisplay.level, c.difficulty) << c.mode;
        EXPECT_STREQ(dialog.difficultyDisplay.GetText(), std::to_string(c.difficulty).c_str());
        if (c.mode != 104) {
            EXPECT_TRUE(optInitialStaff && optAssistContracts && optFixedAges) << c.mode;
            EXPECT_FALSE(optOffSeasonTurns || optStadiumWorks) << c.mode;
            for (uint32_t id : {106u, 108u, 110u, 111u, 120u})
                EXPECT_FALSE(dialog.Control(id).Enabled()) << id;
            // Ageing shows the inverse of fixed ages.
            EXPECT_FALSE(dialog.Control(108).Checked());
            EXPECT_TRUE(dialog.Control(110).Checked());
        }
        EXPECT_TRUE(dialog.changed);
        dialog.Close();
    }

    // Leaving the assistants unlocks the controls; the forced values stay.
    ResetGameConfig();
    ASSERT_TRUE(dialog.Create(main));
    Click(dialog.Control(101));
    Click(dialog.Control(104));
    for (uint32_t id : {106u, 108u, 110u, 111u, 120u})
        EXPECT_TRUE(dialog.Control(id).Enabled()) << id;
    EXPECT_TRUE(optInitialStaff && optFixedAges);
    EXPECT_FALSE(optOffSeasonTurns || optStadiumWorks || optAssistContracts || optAssistMarket);
}

TEST_F(GameOptionsDialogTest, ContinueWritesTheRecordOnlyAfterAChange)
{
    ASSERT_TRUE(dialog.Create(main));
    EXPECT_FALSE(dialog.changed);
    EXPECT_EQ(Run(nullptr), 915u);
    EXPECT_FALSE(std::filesystem::exists(RecordPath()));
    dialog.Close();

    ResetGameConfig();
    optAwards = 0;
    optEuro = 1;
    ASSERT_TRUE(dialog.Create(main));
    // A plain switch marks the dialog changed without a refresh.
    EXPECT_EQ(Run([&] { Click(dialog.Control(112)); }), 915u);
    EXPECT_EQ(optAwards, 1);
    const std::string bytes = TempWorkDir::Read(RecordPath());
    ASSERT_EQ(bytes.size(), 19u);
    const std::vector<uint8_t> expected = {3,
                                           optAssistMarket,
                                           optAssistContracts,
                                           optAssistTeam,
                                           optFixedAges,
                                           optCallUps,
                                           optInitialStaff,
                                           optOffSeasonTurns,
                                           optStadiumWorks,
                                           0,
                                           1,
                                           optScreenInfo,
                                           1,
                                           optAnimatedStaff,
                                           optPlayerHistory,
                                           optWeeklySave,
                                           optKeepDismissedManagers,
                                           optFullLeagues,
                                           optProgressTexts};
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), expected);
}

// A click on a caption is a click on its control: a switch turns, a game
// mode is chosen; a locked control's caption changes nothing.
TEST_F(GameOptionsDialogTest, AClickOnACaptionClicksItsControl)
{
    optWeeklySave = 0;
    optAssistTeam = 1;
    ASSERT_TRUE(dialog.Create(main));
    Click(dialog.labels[117 - CGameOptionsDialog::kFirstControl]);
    EXPECT_EQ(optWeeklySave, 1);
    EXPECT_TRUE(dialog.Control(117).Checked());
    Click(dialog.labels[101 - CGameOptionsDialog::kFirstControl]);
    EXPECT_TRUE(dialog.Control(101).Checked());
    EXPECT_TRUE(optAssistMarket && optAssistContracts && !optAssistTeam);
    ASSERT_FALSE(dialog.Control(110).Enabled());
    Click(dialog.labels[110 - CGameOptionsDialog::kFirstControl]);
    EXPECT_EQ(optInitialStaff, 1);
    EXPECT_TRUE(dialog.Control(110).Checked());
}

// A click that changes the difficulty redraws the gauge: the dialog then
// still shows whole, as a full repaint of it would, rather than the screen
// under it with only the changed rows drawn, or segments that changed left
// partly in their old colour. A game mode, then TEAM ASSISTANT on (the
// figure falls by two, darkening segments far right) and off again.
TEST_F(GameOptionsDialogTest, ADifficultyClickLeavesTheDialogDrawnWhole)
{
    optAssistTeam = 1;
    ASSERT_TRUE(dialog.Create(main));
    const uint32_t clicks[] = {104, CGameOptionsDialog::kTeamAssistantId, CGameOptionsDialog::kTeamAssistantId};
    std::vector<uint32_t> levels;
    std::vector<size_t> differ;
    Run([&] {
        CPxlDialog* owner = dialog.SurfOwner();
        ASSERT_NE(owner, nullptr);
        CRectangulo at = dialog.CliRect();
        dialog.CliToAbs(at);
        const auto grab = [&] {
            std::vector<uint32_t> pixels;
            owner->DoUpdate();
            for (int y = at.top; y < at.bottom; ++y)
                for (int x = at.left; x < at.right; ++x)
                    pixels.push_back(owner->buffer->GetPixel(x, y) & 0xFFFFFF);
            return pixels;
        };
        for (uint32_t id : clicks) {
            Click(dialog.Control(id));
            levels.push_back(dialog.difficultyDisplay.level);
            const std::vector<uint32_t> shown = grab();
            dialog.Invalidate(true);
            const std::vector<uint32_t> whole = grab();
            size_t n = 0;
            for (size_t i = 0; i < shown.size() && i < whole.size(); ++i)
                n += shown[i] != whole[i];
            differ.push_back(n);
        }
    });
    EXPECT_EQ(levels, (std::vector<uint32_t>{7, 5, 7}));
    EXPECT_EQ(differ, (std::vector<size_t>{0, 0, 0})) << "pixels apart after each click";
}

// Each press of an assistant switch, from each game mode, leaves the dialog
// as a fresh opening in the same state shows it: the mode row lights the
// mode the assistants now make, or none when they make none (COACH without
// the market, say), and the locks and the gauge follow. A second press of
// the same switch is checked the same way.
TEST_F(GameOptionsDialogTest, EachAssistantSwitchLeavesTheDialogAsAFreshOpeningShowsIt)
{
    constexpr uint32_t kNone = 0;
    struct Case {
        uint32_t mode, press, lit;
    };
    // 105 FINANCIAL ASSISTANT (its market forces the contracts), 106
    // CONTRACTS ASSISTANT (locked while the market is on), 107 TEAM ASSISTANT.
    const Case cases[] = {
        {104, 105, 101}, {104, 106, 102}, {104, 107, 103}, {100, 105, kNone}, {100, 107, 101},
        {101, 105, 102}, {101, 107, 100}, {102, 105, 101}, {102, 106, 104}, {102, 107, kNone},
        {103, 105, 100}, {103, 106, kNone}, {103, 107, 104},
    };
    // The dialog's place in the picture it is composed in, after what the
    // loop would present next: its rows' bytes, and the bytes of a pixel.
    const auto picture = [](CGameOptionsDialog& d) {
        std::pair<std::vector<uint8_t>, size_t> pixels{{}, 1};
        CPxlDialog* owner = d.SurfOwner();
        if (!owner || !owner->buffer)
            return pixels;
        CRectangulo at = d.CliRect();
        d.CliToAbs(at);
        owner->DoUpdate();
        CPxlSurface& s = *owner->buffer;
        const bool wasLocked = s.Locked();
        if (!s.Lock())
            return pixels;
        pixels.second = (s.Depth() + 7) / 8;
        const auto step = static_cast<ptrdiff_t>(pixels.second);
        for (int y = at.top; y < at.bottom; ++y) {
            const uint8_t* row = s.Bytes() + static_cast<ptrdiff_t>(s.ScanWidth()) * y;
            pixels.first.insert(pixels.first.end(), row + at.left * step, row + at.right * step);
        }
        if (!wasLocked)
            s.Unlock();
        return pixels;
    };
    const auto lit = [](CGameOptionsDialog& d) {
        uint32_t id = kNone;
        for (uint32_t m = 100; m <= 104; ++m)
            if (d.Control(m).Checked())
                id = id == kNone ? m : 999;
        return id;
    };
    for (const Case& c : cases) {
        ResetGameConfig();
        ASSERT_TRUE(dialog.Create(main));
        if (!dialog.Control(c.mode).Checked())
            Click(dialog.Control(c.mode));
        ASSERT_EQ(lit(dialog), c.mode);
        ASSERT_TRUE(dialog.Control(c.press).Enabled()) << c.mode << " " << c.press;
        for (int press = 0; press < 2; ++press) {
            Click(dialog.Control(c.press));
            if (press == 0)
                EXPECT_EQ(lit(dialog), c.lit) << "from " << c.mode << " after " << c.press;
            const auto shown = picture(dialog);
            CGameOptionsDialog fresh;
            ASSERT_TRUE(fresh.Create(main));
            EXPECT_EQ(lit(dialog), lit(fresh)) << "from " << c.mode << " after " << c.press << " x" << press + 1;
            const auto opened = picture(fresh);
            fresh.Close();
            ASSERT_FALSE(shown.first.empty());
            ASSERT_EQ(shown.first.size(), opened.first.size());
            size_t apart = 0;
            for (size_t i = 0; i < shown.first.size(); i += shown.second)
                apart += std::memcmp(&shown.first[i], &opened.first[i], shown.second) != 0;
            EXPECT_EQ(apart, 0u) << "pixels apart from a fresh opening, from " << c.mode << " after " << c.press
                                 << " x" << press + 1;
        }
        dialog.Close();
    }
}

TEST_F(GameOptionsDialogTest, InformationLevelsAndTheInverseAgeingSwitch)
{
    optAssistContracts = 0;
    optAssistMarket = 0;
    optFixedAges = 1;
    ASSERT_TRUE(dialog.Create(main));
    Click(dialog.Control(124));
    EXPECT_EQ(optInfoLevel, 2u);
    EXPECT_TRUE(dialog.Control(124).Checked());
    ASSERT_TRUE(dialog.Control(108).Enabled());
    Click(dialog.Control(108));
    EXPECT_EQ(optFixedAges, 0);
    EXPECT_EQ(dialog.difficultyDisplay.level, ComputeDifficultyLevel(optAssistTeam, 0, 0));
}

TEST_F(GameOptionsDialogTest, CallUpsTurnedOnDuringACareerReadTheCalendar)
{
    optCallUps = 0;
    optAssistMarket = 0;
    gInManagerTurn = true;
    ASSERT_EQ(gCallUpCalendar.GetDateCount(), 0u);
    ASSERT_TRUE(dialog.Create(main));
    Click(dialog.Control(109));
    EXPECT_EQ(optCallUps, 1);
    EXPECT_GT(gCallUpCalendar.GetDateCount(), 0u);
}

// Each caption, as wide as its text in its font and centred in its place,
// stands inside the band that the background paints for its row, right of
// its box: the band is the run of the row's ground colour either side of
// the caption's middle.
TEST_F(GameOptionsDialogTest, EveryCaptionLiesInsideItsRowsBand)
{
    ASSERT_TRUE(dialog.Create(main));
    CPxlSurface& picture = dialog.background;
    ASSERT_TRUE(picture.Created());
    for (uint32_t id = CGameOptionsDialog::kFirstControl; id <= CGameOptionsDialog::kLastControl; ++id) {
        const COptionLabel& label = dialog.labels[id - CGameOptionsDialog::kFirstControl];
        const int y = (label.rect.top + label.rect.bottom) / 2;
        const int middle = (label.rect.left + label.rect.right) / 2;
        const uint32_t ground = picture.GetPixel(middle, y) & 0xFFFFFF;
        const auto inBand = [&](int x) {
            const uint32_t c = picture.GetPixel(x, y) & 0xFFFFFF;
            for (int shift : {16, 8, 0})
                if (std::abs(static_cast<int>((c >> shift) & 0xFF) - static_cast<int>((ground >> shift) & 0xFF)) > 24)
                    return false;
            return true;
        };
        int left = middle, right = middle;
        while (left > 0 && inBand(left - 1))
            --left;
        while (right + 1 < picture.Width() && inBand(right + 1))
            ++right;
        const int width = static_cast<int>(label.TextWidth(label.GetText()));
        const int textLeft = middle - width / 2;
        EXPECT_GT(width, 0) << id;
        EXPECT_LT(right - left, 300) << id << ": no band under " << label.GetText();
        EXPECT_GE(textLeft, left) << label.GetText();
        EXPECT_LE(textLeft + width, right + 1) << label.GetText();
    }
}

} // namespace
