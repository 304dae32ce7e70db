// The match options: the key names, the match type screen (types, length,
// both sides with their controls, key capture) and the flow over 998 and
// 999 that keeps or puts back the settings record; the option widgets.
#include <gtest/gtest.h>

#include <memory>

#include "MatchDayFixture.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/screens/matchday/MatchOptionsFlow.h"
#include "manager/screens/matchday/MatchTypeDialog.h"
#include "manager/screens/matchday/OptionWidgets.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "support/Scripted3D.h"

namespace {

// A configuration screen that changes the camera of its working copy and
// writes it back on RETURN, as screen 999 does.
class ScriptedConfig : public COptionScreen {
    PXLW_DECLARE_MSGMAP();

public:
    // Keeps only the pointer, so the record must outlive the screen, and this must be called
    // before Create, which reads through it.
    void SetSettings(CMatchDisplaySettings* r) override { record = r; }
    bool Create(CPxlWindow* parent) override
    {
        // From here on the changes go to the copy. Leaving by any way other than OnBack therefore
        // keeps the record as it was.
        working = *record;
        return CreateFrame(parent, 999, nullptr) != 0;
    }
    // Copies the working settings back before ending with 900, so the record is up to date when
    // the flow goes on.
    int OnBack(CPxlWindow&)
    {
        *record = working;
        EndModal(900);
        return 1;
    }
    CMatchDisplaySettings* record = nullptr;
    CMatchDisplaySettings working;
};
// Sends a click on control 900 to OnBack; the row of zeros ends the table.
const PXLW_MSGENTRY ScriptedConfig::pxlwMsgEntry[] = {
    {kNcClick, 900, 900, PxlwOn(&ScriptedConfig::OnBack)},
    {0, 0, 0, nullptr},
};
// What the table above does not list, such as the quit button's click, goes on to the map of
// CManagerScreen.
const PXLW_MSGMAP ScriptedConfig::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap, ScriptedConfig::pxlwMsgEntry};

class MatchOptions : public MatchOptionsFixture {
protected:
    // The dialog takes its working copy from the settings when it opens, so a test has to set the
    // record, the clubs and the 3D interface first.
    std::unique_ptr<CMatchTypeDialog> Open(bool inSimulation = false) { return OpenScreen<CMatchTypeDialog>(inSimulation); }
    // Call it before Open(), which decides from these pointers which sides are human. The fixture
    // keeps the clubs.
    void BothHuman()
    {
        home->humanClub = homeClub.get();
        away->humanClub = awayClub.get();
    }
    // Sends the key down and up to the main window, not to the dialog, so the capture has to fetch
    // it from there.
    void Press(uint16_t code)
    {
        main->DoKeyDown(code, 1, 0);
        main->DoKeyUp(code);
    }
};

// ---- key names ----------------------------------------------------------------------

TEST_F(MatchOptions, KeyNamesOfTheDefaultsTheExtendedKeysAndCodesWithoutAName)
{
    // The order is that of the keys array: four directions, then four actions. Both sides start
    // with the same eight, while the tactic keys differ by side.
    const char* keys[] = {"Up", "Down", "Left", "Right", "s", "d", "a", "w"};
    const char* tactics[2][4] = {{"1", "2", "3", "4"}, {"7", "8", "9", "0"}};
    for (int side = 0; side < 2; ++side) {
        for (int k = 0; k < 8; ++k)
            EXPECT_STREQ(KeyName(settings->keys[side][k]), keys[k]) << side << " " << k;
        for (int k = 0; k < 4; ++k)
            EXPECT_STREQ(KeyName(settings->extraKeys[side][k]), tactics[side][k]) << side << " " << k;
    }
    // The bit 0x100 marks an extended key. 0x148 is the grey arrow and 0x48 the one on the numeric
    // pad, and both have the same name.
    EXPECT_STREQ(KeyName(0x148), "Up");
    EXPECT_STREQ(KeyName(0x48), "Up");
    EXPECT_STREQ(KeyName(0x11D), "Ctrl");
    EXPECT_STREQ(KeyName(0x28), "\xB4");
    EXPECT_STREQ(KeyName(0x53), "Del");
    // Codes without a name give null, not an empty text, so a caller has to check before using the
    // result.
    EXPECT_EQ(KeyName(0), nullptr);
    // 83 (0x53) is named above; from 84 to 127 no code has a name.
    for (uint16_t code = 84; code < 128; ++code)
        EXPECT_EQ(KeyName(code), nullptr) << code;
    EXPECT_EQ(KeyName(0x180), nullptr);
}

// ---- the match type screen ----------------------------------------------------------

TEST_F(MatchOptions, BothHumanSidesShowTheirKeysTacticsAndTheLengthOfAnInteractiveMatch)
{
    // While this object lives Is3DOK() is true. It is declared before the dialog so that it is
    // destroyed after it.
    CScriptedInterface<> interface3D;
    ASSERT_TRUE(CPxlMainWindow::Is3DOK());
    BothHuman();
    settings->matchType = 0;
    settings->matchLength = 2;
    auto dialog = Open();
    for (int side = 0; side < 2; ++side) {
        // The default control 0 is the keyboard, which shows all eight key buttons.
        EXPECT_STREQ(dialog->methodButtons[side].GetText(), "KEYBOARD");
        EXPECT_STREQ(dialog->keyButtons[side][0].GetText(), "Up");
        EXPECT_STREQ(dialog->keyButtons[side][7].GetText(), "w");
        EXPECT_STREQ(dialog->actionLabels[side][4].GetText(), "Short Pass");
        EXPECT_STREQ(dialog->secondLabels[side][3].GetText(), "Sprint");
        EXPECT_TRUE(dialog->keyButtons[side][0].Enabled());
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(dialog->tacticKeys[side][i].Enabled());
    }
    EXPECT_STREQ(dialog->tacticKeys[1][3].GetText(), "0");
    EXPECT_TRUE(dialog->typeButtons[0].Checked());
    // The length is the index of the button: with 2 only the third is checked.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(dialog->lengthButtons[i].Checked(), i == 2) << i;
    EXPECT_TRUE(dialog->configButton.Enabled());
    EXPECT_STREQ(dialog->panelClubs[1].GetText(), away->name);
}

TEST_F(MatchOptions, ACaptureSetsTheKeysFromTheClickedOneOnAndSkipsTheReservedKeys)
{
    CScriptedInterface<> interface3D;
    BothHuman();
    settings->matchType = 0;
    auto dialog = Open();
    CMatchDisplaySettings& w = dialog->working;
    // Starts the capture at index 2 of side 1; the two keys before it are left alone.
    Click(dialog->keyButtons[1][2]);
    // Returns 0 while a capture waits for a key and 1 once it is over, as checked again further
    // down.
    EXPECT_EQ(dialog->PxlEvLooseKeyboardFocus(nullptr), 0);
    // F1 and Esc change nothing and the capture waits; the grey Home is taken.
    Press(0x3B);
    Press(0x01);
    EXPECT_EQ(dialog->keyIndex, 2);
    // Six codes for the indexes 2 to 7: 0x147 goes to index 2, 0x10 to 3, and so on up to 0x48 at
    // 7, which ends the capture.
    const uint16_t pressed[] = {0x147, 0x10, 0x11D, 0x39, 0x2C, 0x48};
    for (uint16_t code : pressed)
        Press(code);
    EXPECT_EQ(dialog->keyIndex, -1);
    // Pressed after the end, so it must not reach any key.
    Press(0x1E);
    // The first two entries are the default Up and Down, which the capture did not touch.
    const uint16_t expected[8] = {0x148, 0x150, 0x147, 0x10, 0x11D, 0x39, 0x2C, 0x48};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(w.keys[1][k], expected[k]) << k;
    // Side 0 still equals the record, so the capture wrote to the clicked side only.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(w.keys[0][k], settings->keys[0][k]) << k;
    EXPECT_STREQ(dialog->keyButtons[1][2].GetText(), "Home");
    EXPECT_STREQ(dialog->keyButtons[1][4].GetText(), "Ctrl");
    EXPECT_EQ(dialog->PxlEvLooseKeyboardFocus(nullptr), 1);

    // Joystick 1 on side 1: two keys, the seventh and the eighth.
    Click(dialog->methodButtons[0]);
    EXPECT_EQ(w.control[0], 1u);
    EXPECT_STREQ(dialog->methodButtons[0].GetText(), "JOYSTICK 1");
    EXPECT_STREQ(dialog->actionLabels[0][0].GetText(), "Long pass");
    // With a joystick only two key buttons exist, and button 0 stands for keys[0][6], not for
    // keys[0][0].
    EXPECT_FALSE(dialog->keyButtons[0][2].Created());
    Click(dialog->keyButtons[0][0]);
    Press(0x1F);
    Press(0x20);
    EXPECT_EQ(dialog->keyIndex, -1);
    EXPECT_EQ(w.keys[0][6], 0x1F);
    EXPECT_EQ(w.keys[0][7], 0x20);
    // The direction keys survive the change to the joystick, hidden but not cleared.
    EXPECT_EQ(w.keys[0][0], 0x148);

    // Tactic keys: four presses, then the capture ends; the record is
    // untouched until the screen finishes.
    Click(dialog->tacticKeys[0][0]);
    // The fifth code comes after the last tactic key and is ignored: index 3 keeps 0x30.
    for (uint16_t code : {0x2D, 0x2E, 0x2F, 0x30, 0x31})
        Press(code);
    EXPECT_EQ(dialog->tacticIndex, -1);
    EXPECT_EQ(w.extraKeys[0][3], 0x30);
    EXPECT_STREQ(dialog->tacticKeys[0][1].GetText(), "c");
    // The record still holds scan code 2, the key \"1\", although the working copy now has 0x2D
    // there.
    EXPECT_EQ(settings->extraKeys[0][0], 2);
}

TEST_F(MatchOptions, TheControlMethodCyclesBackToTheKeyboardAndAComputerSideStaysComputer)
{
    CScriptedInterface<> interface3D;
    home->humanClub = homeClub.get();
    settings->matchType = 0;
    auto dialog = Open();
    // Five clicks go through controls 1, 2, 3 and 4 and then back to 0.
    const char* texts[] = {"JOYSTICK 1", "JOYSTICK 2", "GAMEPAD 1", "GAMEPAD 2", "KEYBOARD"};
    for (const char* text : texts) {
        Click(dialog->methodButtons[0]);
        EXPECT_STREQ(dialog->methodButtons[0].GetText(), text);
    }
    EXPECT_EQ(dialog->working.control[0], 0u);
    // On a side without a human club the click changes neither the text nor the control.
    Click(dialog->methodButtons[1]);
    EXPECT_STREQ(dialog->methodButtons[1].GetText(), "COMPUTER");
    EXPECT_EQ(dialog->working.control[1], 0u);
    // The computer club: one tactic row, its key button disabled and empty.
    EXPECT_TRUE(dialog->tacticKeys[1][0].Created());
    EXPECT_FALSE(dialog->tacticKeys[1][1].Created());
    EXPECT_FALSE(dialog->tacticKeys[1][0].Enabled());
    EXPECT_STREQ(dialog->tacticKeys[1][0].GetText(), "");
}

TEST_F(MatchOptions, TypeButtonsResetOrKeepTheWorkingCopyAndShapeTheScreen)
{
    CScriptedInterface<> interface3D;
    // One row gives the stored type, the button clicked and what must follow: the new type,
    // whether the working copy went back to its defaults, and which controls are there.
    struct Case {
        const char* name;
        uint32_t from;
        int button; // index of the type button clicked, -1 none
        uint32_t type;
        bool reset, lengths, configuration;
    };
    // The button's index is not the type: button 1 gives type 3 and button 3 gives type 2. The
    // defaults come back when going from 2 or 4 to a type with a length; changing from 0 to 3, or
    // to 2 or 4, keeps the values.
    const Case cases[] = {
        {"VIEW from BRIEF", 2, 1, 3, true, true, true},
        {"VIEW from INTERACTIVE", 0, 1, 3, false, true, true},
        {"INTERACTIVE from RESULTS", 4, 0, 0, true, true, true},
        {"BRIEF from VIEW", 3, 3, 2, false, false, false},
        {"RESULTS from VIEW", 3, 4, 4, false, false, false},
        {"a stored type 1", 1, -1, 1, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings->SetDefaults();
        settings->matchType = c.from;
        // Length 3 and key 0x10 differ from the defaults 1 and 0x148, so a reset shows in both.
        settings->matchLength = 3;
        settings->keys[0][0] = 0x10;
        auto dialog = Open();
        if (c.button >= 0)
            Click(dialog->typeButtons[c.button]);
        const CMatchDisplaySettings& w = dialog->working;
        EXPECT_EQ(w.matchType, c.type);
        EXPECT_EQ(w.matchLength, c.reset ? 1u : 3u);
        EXPECT_EQ(w.keys[0][0], c.reset ? 0x148 : 0x10);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(dialog->lengthButtons[i].Created(), c.lengths) << i;
        EXPECT_EQ(dialog->configButton.Enabled(), c.configuration);
        // With the stored type 1 and no click, button is -1 and no type button may be checked.
        for (int i = 0; i < CMatchTypeDialog::kTypes; ++i)
            EXPECT_EQ(dialog->typeButtons[i].Checked(), c.button == i) << i;
    }
}

TEST_F(MatchOptions, WithoutA3DInterfaceEveryTypeIsResults)
{
    // No scripted interface is made here, which is the condition for everything below.
    ASSERT_FALSE(CPxlMainWindow::Is3DOK());
    settings->matchType = 4;
    auto dialog = Open();
    // The same dialog takes all the clicks, so each one starts from the state the last one left.
    for (int i : {0, 1, 3, 4}) {
        Click(dialog->typeButtons[i]);
        EXPECT_EQ(dialog->working.matchType, 4u) << i;
        EXPECT_TRUE(dialog->typeButtons[4].Checked()) << i;
        EXPECT_FALSE(dialog->lengthButtons[0].Created());
        EXPECT_FALSE(dialog->configButton.Enabled());
    }
}

TEST_F(MatchOptions, AMarkedMatchDisablesInteractiveAndASimulatedOneEveryTypeAndLength)
{
    CScriptedInterface<> interface3D;
    settings->matchType = 3;
    // Set before the dialog opens; a marked match is only watched, so the interactive type is out
    // while the others and the lengths stay.
    match.viewing = true;
    {
        auto dialog = Open();
        EXPECT_FALSE(dialog->typeButtons[0].Enabled());
        for (int i : {1, 3, 4})
            EXPECT_TRUE(dialog->typeButtons[i].Enabled()) << i;
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(dialog->lengthButtons[i].Enabled()) << i;
    }
    match.viewing = false;
    // True is passed on as the screen's parameter and stands for a match in progress, where type
    // and length can no longer change.
    auto dialog = Open(true);
    for (int i : {0, 1, 3, 4})
        EXPECT_FALSE(dialog->typeButtons[i].Enabled()) << i;
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(dialog->lengthButtons[i].Enabled()) << i;
        // The default length 1 stays checked on the disabled buttons, so the player still sees
        // what is in use.
        EXPECT_EQ(dialog->lengthButtons[i].Checked(), i == 1) << i;
    }
    EXPECT_EQ(dialog->nextScreenParam, 1u);
}

// With only the away club human, the record's side 0 belongs to that club: the dialog shows it on
// panel 1 and must bring it back to index 0 when it finishes.
TEST_F(MatchOptions, AHumanAwayClubShowsAndKeepsTheRecordsFirstSideOnItsOwnSide)
{
    CScriptedInterface<> interface3D;
    away->humanClub = awayClub.get();
    settings->matchType = 0;
    settings->control[0] = 1;
    settings->keys[0][6] = 0x2C;
    // Values for the record's second side, which the dialog does not show: panel 0 reads COMPUTER.
    // They must come through unchanged.
    settings->control[1] = 3;
    settings->keys[1][6] = 0x2D;
    const CMatchDisplaySettings before = *settings;
    auto dialog = Open();
    EXPECT_STREQ(dialog->methodButtons[1].GetText(), "JOYSTICK 1");
    EXPECT_STREQ(dialog->keyButtons[1][0].GetText(), "z");
    EXPECT_STREQ(dialog->methodButtons[0].GetText(), "COMPUTER");
    // 902 leaves the record as it was.
    CPxlButtonControl cancel;
    // An extra button with id 902 is put on the dialog to end it with that code.
    cancel.Create(dialog.get(), CRectangulo(0, 0, 10, 10), "", 0, 902, CColor(0u), CColor(0u));
    EXPECT_EQ(RunScript(*dialog, {[&](CPxlWindow&) { Click(cancel); }}), 902u);
    EXPECT_EQ(*settings, before);

    dialog = Open();
    // One click takes the control from 1 to 2, then CONTINUE ends with 915 and writes the record.
    const uint32_t result = RunScript(*dialog, {[&](CPxlWindow&) { Click(dialog->methodButtons[1]); },
                                                [&](CPxlWindow&) { Click(dialog->continueButton); }});
    EXPECT_EQ(result, 915u);
    // The change made on panel 1 arrives at index 0, and the second side still has its 3 and its
    // key.
    EXPECT_EQ(settings->control[0], 2u);
    EXPECT_EQ(settings->keys[0][6], 0x2C);
    EXPECT_EQ(settings->control[1], 3u);
    EXPECT_EQ(settings->keys[1][6], 0x2D);
}

// ---- the options flow -----------------------------------------------------------------

TEST_F(MatchOptions, WithoutARecordTheOptionsShowNothing)
{
    // A null record gives 902 with no steps to run, since no screen opens.
    EXPECT_EQ(RunOptions(nullptr, {}), 902u);
}

TEST_F(MatchOptions, TheFlowKeepsBothScreensChangesOnlyWhenContinued)
{
    CScriptedInterface<> interface3D;
    // The hook makes the flow build the scripted screen for 999; TearDown sets it back to null.
    gCreateMatchConfigScreen = [] { return static_cast<COptionScreen*>(new ScriptedConfig); };
    settings->matchType = 3;
    settings->matchLength = 1;
    settings->camera = 8;
    const CMatchDisplaySettings before = *settings;
    // Builds four steps: length 3 on the type screen, open the configuration, camera 12 there and
    // RETURN, then leave the type screen by the button that the argument picks.
    const auto changeBoth = [&](CPxlWindow* (*leave)(CMatchTypeDialog&)) {
        return std::vector<Step>{
            [](CPxlWindow& m) { Click(Type(m).lengthButtons[3]); },
            [](CPxlWindow& m) { Click(Type(m).configButton); },
            [](CPxlWindow& m) {
                // The cast to a reference throws if another window is modal, so a wrong order of
                // screens fails at once.
                auto& config = dynamic_cast<ScriptedConfig&>(m);
                config.working.camera = 12;
                Click(config.returnButton);
            },
            [leave](CPxlWindow& m) {
                // The length chosen before the configuration opened must still be there after
                // coming back. The step holds the function pointer by value because it runs after
                // changeBoth has returned.
                EXPECT_EQ(Type(m).working.matchLength, 3u);
                Click(*leave(Type(m)));
            },
        };
    };
    // RETURN on the type screen gives 900 and undoes even the camera, which the configuration
    // screen had already written back.
    EXPECT_EQ(RunOptions(settings, changeBoth([](CMatchTypeDialog& d) -> CPxlWindow* { return &d.returnButton; })),
              900u);
    EXPECT_EQ(*settings, before);

    // The same steps ended with CONTINUE keep the changes of both screens.
    EXPECT_EQ(RunOptions(settings, changeBoth([](CMatchTypeDialog& d) -> CPxlWindow* { return &d.continueButton; })),
              915u);
    EXPECT_EQ(settings->matchLength, 3u);
    EXPECT_EQ(settings->camera, 12u);
}

TEST_F(MatchOptions, AConfirmedQuitOnEitherScreenGivesItsCodeAndTheOldRecord)
{
    CScriptedInterface<> interface3D;
    gCreateMatchConfigScreen = [] { return static_cast<COptionScreen*>(new ScriptedConfig); };
    settings->matchType = 3;
    const CMatchDisplaySettings before = *settings;
    // Answers the confirmation box that the quit button brings up, so it must be the step right
    // after that click.
    const Step yes = [](CPxlWindow& box) { box.PxlEvChar('y', 1); };
    // A length is changed first, so that there is something to put back when the quit is
    // confirmed.
    EXPECT_EQ(RunOptions(settings, {[](CPxlWindow& m) { Click(Type(m).lengthButtons[0]); },
                                    [](CPxlWindow& m) { Click(Type(m).quitButton); }, yes}),
              20030u);
    EXPECT_EQ(*settings, before);
    // Here the quit comes from the second screen, and the change made on the first has to be
    // undone as well.
    EXPECT_EQ(RunOptions(settings, {[](CPxlWindow& m) { Click(Type(m).lengthButtons[0]); },
                                    [](CPxlWindow& m) { Click(Type(m).configButton); },
                                    [](CPxlWindow& m) { Click(dynamic_cast<ScriptedConfig&>(m).quitButton); }, yes}),
              20030u);
    EXPECT_EQ(*settings, before);
}

// ---- the widgets ----------------------------------------------------------------------

class OptionWidgets : public MatchOptions {
protected:
    // What the widget paints over a grey field of its size.
    static CPxlDrawContext& Painted(CPxlWindow& w, CPxlDrawContext& ctx)
    {
        // The context has the widget's own size, so pixel (0, 0) is the widget's corner wherever
        // it stands on the dialog.
        EXPECT_TRUE(ctx.Create(w.Width(), w.Height(), PxlGetDepth(), 0, kNoColorKey));
        // A known grey lets the tests tell painted pixels from untouched ones.
        ctx.FillRect(CRectangulo(0, 0, w.Width(), w.Height()), CColor(80, 80, 80));
        ctx.SetFont("helcb11");
        ctx.SetColorFG(CColor(255, 255, 255));
        w.PaintWindow(ctx);
        return ctx;
    }
};

TEST_F(OptionWidgets, ACrossCheckBoxGrowsUpAndRightAndPaintsOnlyWhenChecked)
{
    auto dialog = Open();
    CCrossCheckBox box;
    ASSERT_TRUE(box.Create(dialog.get(), CRectangulo(100, 100, 109, 109), "", 0, 50, CColor(0u), CColor(0u)));
    const int pw = box.picture.Width(), ph = box.picture.Height();
    // The picture must be larger than the 9 x 9 rectangle asked for, or the growth could not be
    // seen.
    ASSERT_GT(pw, 9);
    ASSERT_GT(ph, 9);
    // The lower left corner (100, 109) stays in place. A picture of 12 x 13, for example, would
    // give (100, 96, 112, 109).
    EXPECT_EQ(box.rect, CRectangulo(100, 109 - ph, 100 + pw, 109));
    EXPECT_TRUE(box.Style(0x200000 | 0x800));

    CPxlDrawContext off, on, disabled;
    const CColor grey(80, 80, 80);
    Painted(box, off);
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw; ++x)
            ASSERT_EQ(off.GetPixel(CPunto(x, y)).Value(), grey.Value()) << x << " " << y;
    box.SetCheck(true);
    Painted(box, on);
    // The box is disabled while still checked, so the cross must be painted, but in another look.
    box.Enable(false, false);
    Painted(box, disabled);
    const CPunto centre(pw / 2, ph / 2);
    EXPECT_NE(on.GetPixel(centre).Value(), grey.Value());
    EXPECT_NE(disabled.GetPixel(centre).Value(), grey.Value());
    EXPECT_NE(disabled.GetPixel(centre).Value(), on.GetPixel(centre).Value());
    // A corner lies outside the cross in every state.
    EXPECT_EQ(on.GetPixel(CPunto(pw / 2, 0)).Value(), grey.Value());
}

TEST_F(OptionWidgets, AnOffSwitchShowsItsPictureUnderOffOnlyWhileUnchecked)
{
    auto dialog = Open();
    COffSwitch sw;
    ASSERT_TRUE(sw.Create(dialog.get(), CRectangulo(100, 100, 130, 140), "", 0, 51, CColor(0u), CColor(0u)));
    const CColor grey(80, 80, 80);
    // Counts painted pixels from row 14 down, where the picture stands. The other lambda takes
    // rows 0 to 11 with the text; rows 12 and 13 belong to neither.
    const auto below = [&](CPxlDrawContext& ctx) {
        int n = 0;
        for (int y = 14; y < sw.Height(); ++y)
            for (int x = 0; x < sw.Width(); ++x)
                n += ctx.GetPixel(CPunto(x, y)).Value() != grey.Value();
        return n;
    };
    const auto above = [&](CPxlDrawContext& ctx) {
        int n = 0;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < sw.Width(); ++x)
                n += ctx.GetPixel(CPunto(x, y)).Value() != grey.Value();
        return n;
    };
    CPxlDrawContext unchecked, checked;
    Painted(sw, unchecked);
    sw.SetCheck(true);
    Painted(sw, checked);
    // The text is there in both states; only the area below depends on the check, with something
    // painted while unchecked and not one pixel when checked.
    EXPECT_GT(above(unchecked), 0);
    EXPECT_GT(above(checked), 0);
    EXPECT_GT(below(unchecked), 0);
    EXPECT_EQ(below(checked), 0);
}

} // namespace
