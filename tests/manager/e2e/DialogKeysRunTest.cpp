#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "manager/e2e/HeadlessRuns.h"
#include "support/HeadlessGame.h"

// The keyboard's ways out of the dialogs a career meets: each dialog opened
// at the first manager menu closes on its key, and the career goes on to
// QUIT; without the key the run stays in the dialog.
namespace {

using namespace headlessrun;

struct DialogKeys {
    const char* name;
    std::string open;              // from the first manager menu
    std::vector<std::string> ways; // each closes it
    std::string leave;             // back to where QUIT is
    const char* heldIn;            // where a run with none of them is held
};

const std::string kToTrainerMenu = "click 729 124\nwait 300\n";
const std::string kReturnToTheMenu = "click 717 579\nwait 800\n";
const std::string kEnterKey = "key RETURN\nwait 800\n", kEscapeKey = "key ESCAPE\nwait 800\n";

std::vector<DialogKeys> Dialogs()
{
    return {
        // The round ? of the menu: the help page, whose only answer is OK.
        {"HelpPage", "click 693 515\nwait 800\n", {kEnterKey, kEscapeKey}, "", "0"},
        // TRAINING's TRAINERS: the panel, whose only answer is CANCEL.
        {"TrainersPanel", kToTrainerMenu + "click 715 302\nwait 800\nclick 200 70\nwait 800\n", {kEnterKey, kEscapeKey},
         kReturnToTheMenu, "0"},
        // ADVANCED TACT.'s second starter's arrow: his strip, which the
        // frame's BACK closes too; QUIT is on the screen's frame.
        {"PlayerStrip", kToTrainerMenu + "click 715 254\nwait 1000\nclick 167 195\nwait 500\n",
         {kEscapeKey, kReturnToTheMenu}, "", "11000"},
        // GAME OPTIONS, whose only answer is CONTINUE.
        {"GameOptions", "click 742 466\nwait 500\n", {kEnterKey, kEscapeKey}, "", "0"},
        // The frame's CONFIGURATION: the sound options, whose only answer is OK.
        {"SoundOptions", "click 719 493\nwait 500\n", {kEnterKey, kEscapeKey}, "", "0"},
        // INSURANCE's first player's policy, whose only answer is OK.
        {"InsurancePolicy", "click 769 178\nwait 300\nclick 715 238\nwait 800\nclick 485 103\nwait 500\n",
         {kEnterKey, kEscapeKey}, "", "0"},
        // MARKET's STAFF, its SIGN: the signing dialog, whose only answer is OK.
        {"SignStaff", "click 751 150\nwait 300\nclick 700 317\nwait 1000\nclick 398 520\nwait 1000\n",
         {kEnterKey, kEscapeKey}, "", "0"},
    };
}

class DialogKeysRun : public HeadlessRun, public testing::WithParamInterface<DialogKeys> {};

TEST_P(DialogKeysRun, EachWayOutClosesTheDialogAndTheCareerGoesOn)
{
    const DialogKeys& d = GetParam();
    for (const std::string& way : d.ways) {
        const RunResult r = Played(AtTheFirstMenu(d.open + way + d.leave));
        const std::vector<std::string> boxes = Starting(r.log, "game box ");
        EXPECT_EQ(boxes.empty() ? "no box" : boxes.back(), "Do you want to quit the game? = 2") << way;
    }
    RunResult held;
    EXPECT_NONFATAL_FAILURE(held = Fresh(AtTheFirstMenu(d.open + "key TAB\nwait 800\n" + d.leave)),
                            std::string("the script was used up in ") + d.heldIn);
}

INSTANTIATE_TEST_SUITE_P(FirstMenu, DialogKeysRun, testing::ValuesIn(Dialogs()),
                         [](const testing::TestParamInfo<DialogKeys>& info) { return std::string(info.param.name); });

// Ctrl+Shift+Insert while the player strip is open writes the screen, the
// strip over its row, to screen00.bmp, as it does on the screen itself.
TEST_F(HeadlessRun, TheScreenshotKeyWorksWhileThePlayerStripIsOpen)
{
    std::filesystem::remove("screen00.bmp");
    Played(AtTheFirstMenu(kToTrainerMenu + "click 715 254\nwait 1000\nclick 167 195\nwait 500\n"
                          "key ctrl+shift+INSERT\nwait 300\nkey ESCAPE\nwait 300\n" + kReturnToTheMenu));
    const std::string shot = Read("screen00.bmp");
    ASSERT_GT(shot.size(), 54u);
    EXPECT_EQ(shot.substr(0, 2), "BM");
    // An 800 x 600 picture.
    const auto u32 = [&](size_t at) {
        return uint32_t{static_cast<uint8_t>(shot[at])} | uint32_t{static_cast<uint8_t>(shot[at + 1])} << 8 |
               uint32_t{static_cast<uint8_t>(shot[at + 2])} << 16 | uint32_t{static_cast<uint8_t>(shot[at + 3])} << 24;
    };
    EXPECT_EQ(u32(18), 800u);
    EXPECT_EQ(u32(22) & 0xFFFFu, 600u);
    // Kept in build/e2e/ of the checkout for a person to open.
    const char* source = std::getenv("PXL_SOURCE_DIR");
    const std::filesystem::path folder = std::filesystem::path(source ? source : ".") / "build" / "e2e";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file("screen00.bmp", folder / "player-strip-shot.bmp",
                               std::filesystem::copy_options::overwrite_existing);
}

// QUIT's Yes/No box over the second draw screen of a second-division
// career's first day (a screen whose reel made windows behind the box): N
// answers it and the draw stays, Y quits.
TEST_F(HeadlessRun, YAndNAnswerQuitsBoxOnTheCupDrawScreen)
{
    const RunResult r = Played("wait 400\nclick 500 488\nwait 500\ntext Alex\nclick 60 449\nwait 300\nclick 192 429\n"
                               "wait 300\nclick 768 579\nwait 2000\nkey c\nwait 1000\n"
                               "click 619 563\nwait 300\nkey n\nwait 500\nclick 619 563\nwait 300\nkey y\nwait 300\n" +
                               std::string(headless::kExitAtOnce));
    EXPECT_EQ(Starting(r.log, "game box "),
              (std::vector<std::string>{"Do you want to quit the game? = 4", "Do you want to quit the game? = 2"}));
    const std::vector<std::string> screens = Starting(r.log, "screen ");
    EXPECT_EQ(screens, (std::vector<std::string>{"20030", "975", "936", "936", "20030"}));
}

} // namespace
