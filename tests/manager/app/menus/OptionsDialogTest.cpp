/*
 * Drives the options dialog through knob drags and clicks, then checks what reaches the sound
 * director, the recording sound library and the global information level. The fixture is a
 * template, so the same setup runs over the bare shell or over the sample world, whose fonts the
 * long-name test needs. SetUp puts a director over the fake library into the main window before
 * Open creates the dialog on a screen, because the controls take their first state from that
 * director. Knob positions run from 0 to 158 and volumes from 0 to 100, with integer division both
 * ways.
 */
#include <gtest/gtest.h>

#include <string>

#include "manager/app/ShellFixture.h"
#include "manager/app/WorldShellFixture.h"
#include "manager/app/sound/MenuSoundDirector.h"
#include "manager/app/menus/OptionsDialog.h"
#include "manager/database/GameConfig.h"
#include "platform/RunLog.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "support/KnobDrag.h"
#include "support/TempDir.h"

namespace {

// The recording library with named devices.
class NamedSound : public RecordingSound {
public:
    // The null for indexes past 1 matches named.devices = 2 in SetUp; raising that count needs
    // another name here.
    const char* DeviceDescription(int i) override { return i == 0 ? first : i == 1 ? second : nullptr; }
    const char* MIDI_DeviceDescription(int i) override { return i == 0 ? "Synth" : nullptr; }

    // Plain pointers rather than literals in the method, so that a test can substitute other names
    // before it opens the dialog.
    const char* first = "Speakers";
    const char* second = "Headphones";
};

// The dialog over the bare shell, or over the sample world with its fonts.
template <class Shell>
class OptionsDialogFixture : public Shell {
protected:
    void SetUp() override
    {
        Shell::SetUp();
        named.devices = 2;
        named.manager = true;  // the director is active; its worker is not needed here
        director = new CMenuSoundDirector(named);
        // The this-> is required: main belongs to a base class that depends on the template
        // parameter, so the bare name would not be found.
        this->main->soundDirector = director;  // the main window deletes it
        // The level is a global that the dialog writes to, so it is kept here and put back in
        // TearDown for the tests that follow.
        savedInfoLevel = optInfoLevel;
    }
    void TearDown() override
    {
        // This pointer is static and outlives the test, so it is cleared before the windows it
        // might refer to are closed. The dialog then closes before the screen it was created on.
        CPxlWindow::captureWindow = nullptr;
        dialog.Close();
        screen.Close();
        optInfoLevel = savedInfoLevel;
        Shell::TearDown();
    }
    // The options of a screen with this id.
    void Open(uint32_t screenId)
    {
        // The id decides the layout: 923 gives the full dialog, 20030 and 976 the small one. The
        // director's fields must be set before this point if the controls are to show them.
        screen.Create(this->main, CRectangulo(0, 0, 800, 600), "", 0, screenId, CColor(0u), CColor(0u));
        ASSERT_NE(dialog.Create(&screen), 0);
    }
    // Static, so that the local Presser struct in the last test can call it without a fixture
    // object.
    static void Click(CPxlWindow& w) { ClickControl(w); }

    NamedSound named;
    CMenuSoundDirector* director = nullptr;
    CPxlDialog screen;
    COptionsDialog dialog;
    uint32_t savedInfoLevel = 0;
};
using OptionsDialogTest = OptionsDialogFixture<ShellFixture>;
using OptionsDialogWorldTest = OptionsDialogFixture<WorldShellFixture>;

} // namespace

TEST_F(OptionsDialogTest, TheMasterKnobSetsTheGlobalVolumeOrTurnsSoundOff)
{
    Open(923);
    struct Case {
        int x;
        int global;
        bool soundOn;
    } cases[] = {{79, 50, true}, {0, 100, true}, {1, 99, true}, {158, 99, false}, {157, 0, true}, {158, 0, false}};
    // The knob runs backwards: x = 79 gives (158 - 79) * 100 / 158 = 50. The order of the cases
    // matters, because position 158 turns sound off and leaves the volume as the previous case set
    // it, 99 the first time and 0 the second. Position 157 also yields 0 but keeps sound on.
    for (const Case& c : cases) {
        DragKnob(dialog.masterKnob, c.x);
        ASSERT_EQ(COptionsDialog::KnobX(dialog.masterKnob), c.x);
        EXPECT_EQ(named.globalVolume, c.global) << c.x;
        EXPECT_EQ(director->soundOn, c.soundOn) << c.x;
        EXPECT_EQ(dialog.masterSwitch.Checked(), !c.soundOn) << c.x;
    }
}

TEST_F(OptionsDialogTest, TheEffectsKnobSetsTheEffectsVolume)
{
    Open(923);
    for (int x : {0, 1, 100, 157, 158}) {
        DragKnob(dialog.effectsKnob, x);
        // Volume falls as x grows: 0 gives 100, 1 gives 99, 100 gives 5800 / 158 = 36, and both
        // 157 and 158 give 0.
        EXPECT_EQ(named.controlVolume[CMenuSoundDirector::kEffectsControl], (15800 - 100 * x) / 158) << x;
    }
    // "OFF" puts the knob at its silent end and leaves the volume.
    DragKnob(dialog.effectsKnob, 100);
    Click(dialog.effectsOff);
    EXPECT_EQ(director->effectsLevel, 1);
    EXPECT_EQ(COptionsDialog::KnobX(dialog.effectsKnob), 158);
    EXPECT_EQ(named.controlVolume[CMenuSoundDirector::kEffectsControl], 36);
    Click(dialog.effectsSome);
    EXPECT_EQ(director->effectsLevel, 2);
    // The knob is placed again from the kept volume, not from its old position. Rounding down
    // twice moves it: 36 * 158 / 100 = 56, so it lands on 102 although it was dragged to 100.
    EXPECT_EQ(COptionsDialog::KnobX(dialog.effectsKnob), 158 - 36 * 158 / 100);
}

TEST_F(OptionsDialogTest, TheMusicKnobAtItsLeftEndTurnsMusicOff)
{
    Open(923);
    ASSERT_FALSE(dialog.musicSwitch.Checked());
    DragKnob(dialog.musicKnob, 0);
    EXPECT_FALSE(director->musicOn);
    EXPECT_TRUE(dialog.musicSwitch.Checked());
    DragKnob(dialog.musicKnob, 79);
    EXPECT_TRUE(director->musicOn);
    EXPECT_FALSE(dialog.musicSwitch.Checked());
    // Music runs the other way from the master and effects knobs, louder to the right: 79 * 100 /
    // 158 = 50.
    EXPECT_EQ(named.controlVolume[CMenuSoundDirector::kMusicControl], 50);
    // The switch turns music off and puts the knob at 0.
    Click(dialog.musicSwitch);
    EXPECT_FALSE(director->musicOn);
    EXPECT_EQ(COptionsDialog::KnobX(dialog.musicKnob), 0);
}

TEST_F(OptionsDialogTest, ControlsStartFromTheDirector)
{
    struct Case {
        bool soundOn, musicOn;
        int32_t effectsLevel;
        bool masterChecked, musicChecked;
        int masterX, musicX, effectsX;
        // A pointer to member, so each case can name the radio button it expects; it is applied to
        // the dialog with .* below.
        CPxlButtonControl COptionsDialog::*effectsRadio;
    } cases[] = {
        {true, true, 3, false, false, 158 - 80 * 158 / 100, 60 * 158 / 100, 158 - 40 * 158 / 100,
         &COptionsDialog::effectsAll},
        {false, true, 2, true, true, 158, 0, 158 - 40 * 158 / 100, &COptionsDialog::effectsSome},
        {true, false, 1, false, true, 158 - 80 * 158 / 100, 0, 158, &COptionsDialog::effectsOff},
    };
    // Set once for the three cases. The last one expects the master knob at 158 - 126 = 32 again
    // after the second showed it at 158, so opening with sound off must not write the knob's
    // position back as a volume. With sound off the music switch is checked and its knob is at 0
    // even though musicOn is true.
    named.globalVolume = 80;
    named.controlVolume[CMenuSoundDirector::kMusicControl] = 60;
    named.controlVolume[CMenuSoundDirector::kEffectsControl] = 40;
    for (const Case& c : cases) {
        director->soundOn = c.soundOn;
        director->musicOn = c.musicOn;
        director->effectsLevel = c.effectsLevel;
        Open(923);
        EXPECT_EQ(dialog.masterSwitch.Checked(), c.masterChecked);
        EXPECT_EQ(dialog.musicSwitch.Checked(), c.musicChecked);
        EXPECT_EQ(COptionsDialog::KnobX(dialog.masterKnob), c.masterX);
        EXPECT_EQ(COptionsDialog::KnobX(dialog.musicKnob), c.musicX);
        EXPECT_EQ(COptionsDialog::KnobX(dialog.effectsKnob), c.effectsX);
        EXPECT_TRUE((dialog.*c.effectsRadio).Checked());
        // The next pass creates the same two objects again, so both windows are closed first,
        // child before parent.
        dialog.Close();
        screen.Close();
    }
}

TEST_F(OptionsDialogTest, ChoosingTheDeviceInUseClearsTheRestartRequest)
{
    director->device = 1;
    director->restartPending = true;
    Open(923);
    ASSERT_EQ(dialog.outputPopup.ItemCount(), 2);
    EXPECT_EQ(dialog.outputPopup.Item(1)->flag, 1);
    EXPECT_STREQ(dialog.outputName.GetText(), "Headphones");
    const auto choose = [this](int i) {
        // Clicked() opens the list first; an item has no control id before that, as the MIDI check
        // below shows.
        dialog.outputPopup.Clicked();
        Click(*dialog.outputPopup.Item(i));
    };
    choose(1);
    EXPECT_FALSE(director->restartPending);
    EXPECT_EQ(director->device, 1);
    // Moving from device 1 to 0 is a real change, so the request comes back and the mark moves to
    // item 0.
    choose(0);
    EXPECT_TRUE(director->restartPending);
    EXPECT_EQ(director->device, 0);
    EXPECT_STREQ(dialog.outputName.GetText(), "Speakers");
    EXPECT_EQ(dialog.outputPopup.Item(0)->flag, 1);
    EXPECT_EQ(dialog.outputPopup.Item(1)->flag, 0);
    ASSERT_EQ(dialog.midiPopup.ItemCount(), 1);
    EXPECT_EQ(dialog.midiPopup.Item(0)->CtlId(), 0u);  // not opened yet
    EXPECT_EQ(dialog.midiPopup.Item(0)->itemId, 150u);
}

namespace {

// What the run log says while the window paints alone.
std::string PaintLog(CPxlWindow& w)
{
    TempWorkDir dir;
    EXPECT_TRUE(plat::OpenRunLog("run.log"));
    {
        CPxlDrawContext ctx;
        // The context is exactly as large as the window, so text that runs past the box also runs
        // past the context. The inner block destroys the context before the log closes.
        EXPECT_TRUE(ctx.Create(w.Width(), w.Height(), 32, 0, kNoColorKey));
        ctx.SetFont(w.Font());
        w.PaintWindow(ctx);
    }
    plat::CloseRunLog();
    return TempWorkDir::Read("run.log");
}

} // namespace

// The system's names are long: the label shows each cut at a word and ended
// with "...", the list its whole or fitted, none of it past its box; the item
// keeps the whole name and choosing it stores its device.
TEST_F(OptionsDialogWorldTest, ALongDeviceNameIsFittedToItsBoxAndChosenWhole)
{
    const std::string names[] = {"System audio output device",
                                 "Family 17h (Models 00h-0fh) HD Audio Controller Analog Stereo"};
    named.first = names[0].c_str();
    named.second = names[1].c_str();
    Open(923);
    // Taking 1 before 0 makes the second pass a change of device as well.
    for (int i : {1, 0}) {
        dialog.outputPopup.Clicked();
        CPopupItem& item = *dialog.outputPopup.Item(i);
        EXPECT_EQ(std::string(item.itemText), names[i]);
        EXPECT_EQ(PaintLog(item), "") << names[i];
        Click(item);
        EXPECT_EQ(director->device, i);
        const std::string shown = dialog.outputName.GetText();
        // Guards the subtraction below, which is unsigned and would wrap for a shorter text.
        ASSERT_GT(shown.size(), 3u);
        const std::string kept = shown.substr(0, shown.size() - 3);
        EXPECT_EQ(shown.substr(kept.size()), "...");
        // rfind with position 0 tests for a prefix. The added space proves the cut fell at the end
        // of a word: "System audio" passes, "System aud" does not.
        EXPECT_EQ(names[i].rfind(kept + " ", 0), 0u) << shown;
        EXPECT_EQ(PaintLog(dialog.outputName), "") << shown;
    }
}

TEST_F(OptionsDialogTest, TheInformationLevelChecksItsRadio)
{
    // The radios count down: level 4 checks index 0 and level 1 checks index 3. Level 0 checks
    // none of them.
    for (uint32_t level : {0u, 1u, 2u, 3u, 4u}) {
        optInfoLevel = level;
        Open(923);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(dialog.infoLevels[i].Checked(), level == static_cast<uint32_t>(4 - i)) << level;
        dialog.Close();
        screen.Close();
    }
    optInfoLevel = 0;
    Open(923);
    Click(dialog.infoLevels[3]);
    EXPECT_EQ(optInfoLevel, 1u);
    Click(dialog.infoLevels[1]);
    EXPECT_EQ(optInfoLevel, 3u);
}

TEST_F(OptionsDialogTest, TheMainMenusDialogIsSmallAndHasNoCareerControls)
{
    struct Case {
        uint32_t screenId;
        bool mini;
        CRectangulo rect, ok, transitionsOn;
    } cases[] = {
        {923, false, {208, 14, 591, 585}, {282, 533, 377, 567}, {185, 519, 205, 538}},
        {20030, true, {208, 117, 591, 483}, {282, 328, 377, 362}, {185, 312, 205, 331}},
        {976, true, {208, 117, 591, 483}, {282, 328, 377, 362}, {185, 312, 205, 331}},
    };
    // Control rectangles are relative to the dialog. The full one is 571 high and the small one
    // 366, and OK stays 38 above the bottom in both: 571 - 533 and 366 - 328.
    for (const Case& c : cases) {
        Open(c.screenId);
        EXPECT_EQ(dialog.mini, c.mini);
        EXPECT_EQ(dialog.rect, c.rect);
        EXPECT_EQ(dialog.okButton.rect, c.ok);
        EXPECT_EQ(dialog.transitionsOn.rect, c.transitionsOn);
        // The control objects are members and exist in both layouts; Created() tells whether their
        // windows were made.
        EXPECT_EQ(dialog.speechSwitch.Created(), !c.mini);
        EXPECT_EQ(dialog.infoLevels[0].Created(), !c.mini);
        EXPECT_EQ(dialog.outputPopup.rect.top, c.mini ? 254 : 334);
        // Has no expectation of its own: it runs an update while the small layout lacks those
        // controls.
        dialog.DoUpdate();
        dialog.Close();
        screen.Close();
    }
}

TEST_F(OptionsDialogTest, OkEndsTheModalRunWithOne)
{
    Open(923);
    // A window whose timer presses OK while the dialog runs.
    struct Presser : CPxlWindow {
        CPxlWindow* ok = nullptr;
        void PxlEvTimer(uint32_t, long) override
        {
            // Makes the timer fire once; otherwise it could press OK again before the modal run
            // has ended.
            KillTimer(1);
            Click(*ok);
        }
    } presser;
    presser.ok = &dialog.okButton;
    presser.Create(main, CRectangulo(0, 0, 1, 1), "", 0, 0, CColor(0u), CColor(0u));
    presser.SetTimer(1, 20);
    // RunModal blocks until the dialog ends, which is why the click has to come from another
    // window's timer.
    EXPECT_EQ(dialog.RunModal(0), 1u);
    presser.Close();
}
