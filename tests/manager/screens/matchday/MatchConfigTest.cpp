// The match configuration screen (999): reached from MATCH TYPE's
// CONFIGURATION, its values, knobs and cycles, the rendering devices and
// their defaults, the display modes, the camera markers, the sound controls
// and the virtual competition's weather.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MatchDayFixture.h"
#include "manager/app/sound/MenuSoundDirector.h"
#include "manager/app/sound/RecordingSound.h"
#include "manager/app/program/ManagerMainWindow.h"
#include "manager/screens/Screens.h"
#include "manager/screens/matchday/MatchConfigDialog.h"
#include "manager/screens/matchday/MatchTypeDialog.h"
#include "support/KnobDrag.h"
#include "support/Scripted3D.h"

namespace {

using scripted3d::DeviceScript;

// The recording library whose devices answer their own capabilities.
class CapableSound : public RecordingSound {
public:
    bool OpenDevice(const void*, int device) override
    {
        // The index is kept even when the device is refused, and OpenDeviceCaps answers for the
        // last one asked, so a probe must open a device before reading its capabilities.
        opened = device;
        return device < devices;
    }
    CSoundDeviceCaps OpenDeviceCaps() override { return caps[opened]; }

    // Two entries, so a test may set devices to at most 2. They start as zeros: a device left
    // alone reports no capabilities.
    CSoundDeviceCaps caps[2] = {};
    int opened = 0;
};

// Opens the screen over the fixture's settings record. The screen edits its own copy, working, and
// the tests compare the record with it before and after RETURN or QUIT. Settings and globals must
// be set before Open, since the screen takes them over when it opens.
class MatchConfig : public MatchOptionsFixture {
protected:
    std::unique_ptr<CMatchConfigDialog> Open(bool inSimulation = false)
    {
        return OpenScreen<CMatchConfigDialog>(inSimulation);
    }
    // The screen on the scripted hardware device 0 of interface 2.
    std::unique_ptr<CMatchConfigDialog> OpenOnHardware()
    {
        // These are written first because the screen looks for them on opening. The test must have
        // set up a scripted interface 2 with a device 0 before.
        settings->api = 2;
        settings->device = 0;
        return Open();
    }
    static CCrossCheckBox* Square(CMatchConfigDialog& d, uint32_t camera)
    {
        for (CCrossCheckBox& s : d.cameraSquares)
            if (s.value == camera)
                return &s;
        return nullptr;
    }
    static int Markers(CMatchConfigDialog& d)
    {
        int shown = 0;
        for (CPxlStaticControl& m : d.markers)
            shown += m.Created() && m.HaveImage(0) ? 1 : 0;
        return shown;
    }
    uint32_t RunOptions(const std::vector<Step>& steps) { return MatchOptionsFixture::RunOptions(settings, steps); }
    static CMatchConfigDialog& Config(CPxlWindow& modal)
    {
        auto* dialog = dynamic_cast<CMatchConfigDialog*>(&modal);
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
};

// ---- the program's path ---------------------------------------------------------------

TEST_F(MatchConfig, ConfigurationOnMatchTypeOpensItAndContinueKeepsItsChanges)
{
    CScriptedInterface<> interface3D;
    RegisterScreens();
    ASSERT_NE(gCreateMatchConfigScreen, nullptr);
    settings->matchType = 3;
    settings->camera = 8;
    settings->shadows = 0;
    // Each step drives one modal screen in turn: match type, configuration, then match type again
    // after RETURN. CONTINUE there ends the run with 915.
    EXPECT_EQ(RunOptions({
                  [](CPxlWindow& m) { Click(Type(m).configButton); },
                  [this](CPxlWindow& m) {
                      CMatchConfigDialog& d = Config(m);
                      EXPECT_TRUE(d.title.titleSurface.Created());
                      Click(*Square(d, 3));
                      Click(d.shadows);
                      // The record waits for RETURN.
                      EXPECT_EQ(settings->camera, 8u);
                      Click(d.returnButton);
                  },
                  [](CPxlWindow& m) { Click(Type(m).continueButton); },
              }),
              915u);
    EXPECT_EQ(settings->camera, 3u);
    EXPECT_EQ(settings->shadows, 1u);
}

// ---- values -------------------------------------------------------------------------

TEST_F(MatchConfig, ValueButtonsStepThroughTheirValues)
{
    CScriptedInterface<> interface3D;
    // With sound off the 3D sound quality keeps its created state: its
    // word shows from the first click.
    settings->soundOn = 0;
    settings->sound3DQuality = 0;
    settings->textureFilter = 0;
    settings->stadiumQuality = 0;
    settings->shadows = 0;
    auto d = OpenOnHardware();
    struct Case {
        COptionPictureButton* button;
        std::vector<std::string> texts;
    };
    // Each list starts with the word shown on opening, then one word per click. A stored 0 is not
    // the same word everywhere: it shows as TRILINEAL for the filter, HIGH for the stadium quality
    // and OFF for the shadows.
    const Case cases[] = {
        {&d->sound3DQuality, {"", "LOW", "AVER.", "HIGH"}},
        {&d->filter, {"TRILINEAL", "OFF", "BILINEAL", "MIP-MAPPING", "TRILINEAL"}},
        {&d->stadiumQuality, {"HIGH", "OFF", "LOW", "HIGH"}},
        {&d->shadows, {"OFF", "LOW", "HIGH", "OFF"}},
    };
    // The device's defaults are not applied on opening.
    for (const Case& c : cases) {
        for (size_t i = 0; i < c.texts.size(); ++i) {
            EXPECT_EQ(std::string(c.button->GetText()), c.texts[i]) << c.texts.back() << " step " << i;
            Click(*c.button);
        }
    }
    // Five clicks on a cycle of four end one step past the start, on OFF, which is stored as 3.
    // The record still holds 0 because RETURN was not pressed.
    EXPECT_EQ(d->working.textureFilter, 3u);
    EXPECT_EQ(settings->textureFilter, 0u);
}

TEST_F(MatchConfig, KnobsPlaceAndReadTheirVolumesAndBrightness)
{
    CScriptedInterface<> interface3D;
    settings->soundOn = settings->soundEffects = 1;
    settings->masterVolume = 100;
    settings->effectsVolume = 100;
    auto d = OpenOnHardware();
    // The two volumes run in opposite directions over 156 pixels: at 100 the master knob stands at
    // 0 and the effects knob at 156.
    EXPECT_EQ(d->knobs[CMatchConfigDialog::kMasterKnob].rect.left, 0);
    EXPECT_EQ(d->knobs[CMatchConfigDialog::kEffectsKnob].rect.left, 156);
    d->working.masterVolume = 0;
    d->ShowValues();
    EXPECT_EQ(d->knobs[CMatchConfigDialog::kMasterKnob].rect.left, 156);

    // 78 is half of 156, so both directions read 50 there. The brightness knob reads 50 at 66
    // already, so its travel differs from theirs.
    DragKnob(d->knobs[CMatchConfigDialog::kMasterKnob], 78);
    DragKnob(d->knobs[CMatchConfigDialog::kEffectsKnob], 78);
    DragKnob(d->knobs[CMatchConfigDialog::kBrightnessKnob], 66);
    EXPECT_EQ(d->working.masterVolume, 50);
    EXPECT_EQ(d->working.effectsVolume, 50);
    EXPECT_EQ(d->working.brightness, 50);
}

TEST_F(MatchConfig, SoundOffDisablesTheChannelsAndKnobsButNotTheSoundSwitch)
{
    settings->soundOn = 0;
    settings->soundEffects = settings->ambientSound = 1;
    settings->commentary = 0;
    auto d = Open();
    // Makes sure that a sound device exists, so that the disabled controls below come from the
    // sound switch and not from a lack of devices.
    ASSERT_GT(d->soundDevices, 0);
    for (CPxlWindow* w : {static_cast<CPxlWindow*>(&d->effectsSwitch), static_cast<CPxlWindow*>(&d->ambientSwitch),
                          static_cast<CPxlWindow*>(&d->commentarySwitch)})
        EXPECT_FALSE(w->Enabled());
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(d->knobs[k].Enabled()) << k;
    EXPECT_TRUE(d->soundSwitch.Enabled());

    // With sound on, the commentary switch opens although its channel is off, while a knob needs
    // its own channel on: effects has it, commentary does not.
    Click(d->soundSwitch);
    EXPECT_EQ(d->working.soundOn, 1);
    EXPECT_TRUE(d->soundSwitch.Checked());
    EXPECT_TRUE(d->commentarySwitch.Enabled());
    EXPECT_TRUE(d->knobs[CMatchConfigDialog::kEffectsKnob].Enabled());
    EXPECT_FALSE(d->knobs[CMatchConfigDialog::kCommentaryKnob].Enabled());
}

TEST_F(MatchConfig, EaxAndHardwareMixingFollowTheCapabilitiesOfTheDirectorsDriver)
{
    CapableSound sound;
    sound.devices = 2;
    sound.caps[0] = {1, 0, 8, 32}; // EAX, hardware mixing, 32 3D voices: not few
    CMenuSoundDirector director(sound);
    // Starting probes every device; the screen reads what it found.
    ASSERT_TRUE(director.Start(main, 0, -1));
    ASSERT_EQ(director.deviceCaps.size(), 2u);
    main->soundDirector = &director;
    // Both wishes are on in the record, so an unchecked box below can only come from missing
    // capabilities.
    settings->eax = settings->hardwareMixing = 1;
    // Driver 0 has EAX and mixing, and its 32 3D voices leave the 3D quality closed. Driver 1 has
    // zeros throughout, so the first two close and the 3D quality opens.
    struct Case {
        uint16_t driver;
        bool eax, mixing, quality3D;
    } cases[] = {{0, true, true, false}, {1, false, false, true}};
    for (const Case& c : cases) {
        settings->soundDevice = c.driver;
        auto d = Open();
        EXPECT_EQ(d->eax.Enabled(), c.eax) << c.driver;
        EXPECT_EQ(d->eax.Checked(), c.eax) << c.driver;
        EXPECT_EQ(d->hardwareMixing.Enabled(), c.mixing) << c.driver;
        EXPECT_EQ(d->hardwareMixing.Checked(), c.mixing) << c.driver;
        EXPECT_EQ(d->sound3DQuality.Enabled(), c.quality3D) << c.driver;
        if (c.eax) {
            Click(d->eax);
            EXPECT_EQ(d->working.eax, 0) << c.driver;
        }
    }
    // A stopped director answers no capabilities, whatever it probed.
    director.Stop();
    settings->soundDevice = 0;
    auto stopped = Open();
    EXPECT_FALSE(stopped->eax.Enabled());
    EXPECT_FALSE(stopped->hardwareMixing.Enabled());
    // The director is a local of this test, so the main window must not keep its address.
    main->soundDirector = nullptr;
}

TEST_F(MatchConfig, WithoutStadiumWorksTheStadiumDetailIsRealAndFixed)
{
    settings->stadiumDetail = 0;
    optStadiumWorks = 1;
    auto works = Open();
    EXPECT_TRUE(works->stadiumDetail.Enabled());
    EXPECT_STREQ(works->stadiumDetail.GetText(), "MODEL");
    Click(works->stadiumDetail);
    EXPECT_STREQ(works->stadiumDetail.GetText(), "REAL");
    // The record still holds 0, as the first screen never returned, yet without stadium works the
    // new screen sets its working value to 1 and locks the button.
    optStadiumWorks = 0;
    auto fixed = Open();
    EXPECT_FALSE(fixed->stadiumDetail.Enabled());
    EXPECT_STREQ(fixed->stadiumDetail.GetText(), "REAL");
    EXPECT_EQ(fixed->working.stadiumDetail, 1u);
}

// ---- devices ------------------------------------------------------------------------

TEST_F(MatchConfig, TheSoftwareInterfaceTurnsTheHardwareSettingsOffUntilAHardwareDeviceIsChosen)
{
    CScriptedInterface<> interface3D;
    // The record starts on interface 1 with everything switched on, so the zeros below are the
    // work of opening the screen. The scripted hardware device is there to be chosen later.
    settings->api = 1;
    settings->device = 0;
    settings->interpolation = settings->lighting = settings->atmosphericEffects = 1;
    settings->waitVerticalRefresh = settings->antialiasing = settings->officialsVisible = 1;
    auto d = Open();
    for (CPxlWindow* w : {static_cast<CPxlWindow*>(&d->interpolation), static_cast<CPxlWindow*>(&d->atmospheric),
                          static_cast<CPxlWindow*>(&d->lighting), static_cast<CPxlWindow*>(&d->filter),
                          static_cast<CPxlWindow*>(&d->knobs[CMatchConfigDialog::kBrightnessKnob]),
                          static_cast<CPxlWindow*>(&d->antialiasing), static_cast<CPxlWindow*>(&d->verticalRefresh)})
        EXPECT_FALSE(w->Enabled());
    const CMatchDisplaySettings& w = d->working;
    EXPECT_EQ(w.interpolation + w.lighting + w.atmosphericEffects + w.waitVerticalRefresh + w.antialiasing +
                  w.officialsVisible,
              0);

    // The hardware row: the five settings come on with their controls; the
    // antialiasing filter, which no device offers, stays off.
    int hardwareRow = -1;
    // A square's value holds the interface in its high 16 bits and the device in the low ones:
    // device 0 of interface 2 is 0x20000.
    for (int k = 0; k < CMatchConfigDialog::kDeviceRows; ++k)
        if (d->deviceSquares[k].Created() && d->deviceSquares[k].value >> 16 == 2)
            hardwareRow = k;
    ASSERT_GE(hardwareRow, 0);
    Click(d->deviceSquares[hardwareRow]);
    EXPECT_EQ(w.api, 2u);
    EXPECT_EQ(w.interpolation + w.lighting + w.atmosphericEffects + w.waitVerticalRefresh + w.officialsVisible, 5);
    EXPECT_EQ(w.antialiasing, 0);
    EXPECT_FALSE(d->antialiasing.Enabled());
    for (CPxlWindow* c : {static_cast<CPxlWindow*>(&d->interpolation), static_cast<CPxlWindow*>(&d->filter),
                          static_cast<CPxlWindow*>(&d->verticalRefresh)})
        EXPECT_TRUE(c->Enabled());
    EXPECT_STREQ(d->interpolation.GetText(), "ON");
}

TEST_F(MatchConfig, DeviceRowsStandByTheirLabelsAndTheDirect3DSquareMarksTheHardwareRow)
{
    DeviceScript mmx;
    mmx.description = "Software MMX";
    CScriptedInterface<kApiSoftwareMMX> softwareMMX({mmx}, false);
    settings->api = 1;
    {
        auto d = Open();
        EXPECT_EQ(d->deviceSquares[0].value, 1u << 16);
        // The squares grow upwards to their cross: their foot stays.
        EXPECT_EQ(d->deviceSquares[0].rect.bottom, 356 + 9);
        EXPECT_EQ(d->deviceSquares[0].Style() & 0x3FFFFu, 0x30800u);
        EXPECT_TRUE(d->deviceSquares[0].Checked());
        for (CPxlStaticControl& label : d->deviceLabels)
            EXPECT_FALSE(label.Created());
        EXPECT_FALSE(d->direct3D.Checked());
    }
    CScriptedInterface<kApiSoftware> software;
    CScriptedInterface<> hardware;
    auto d = OpenOnHardware();
    // The rows follow the interface numbers, not the order of setting up: the MMX interface was
    // declared first, yet software with number 0 stands above it.
    EXPECT_EQ(d->deviceSquares[0].value, 0u);
    EXPECT_EQ(d->deviceSquares[1].value, 1u << 16);
    EXPECT_EQ(d->deviceSquares[2].value, 2u << 16);
    EXPECT_EQ(d->deviceSquares[2].rect.bottom, 441 + 9);
    EXPECT_EQ(d->deviceLabels[2].rect.top, 438);
    EXPECT_STREQ(d->deviceLabels[2].GetText(), "scripted 3D");
    EXPECT_TRUE(d->deviceSquares[2].Checked());
    EXPECT_TRUE(d->direct3D.Checked());
    // Choosing a row, unlike opening the screen, applies that device's defaults: filter 3, which
    // is OFF, and stadium quality 1.
    Click(d->deviceSquares[1]);
    EXPECT_EQ(d->working.api, 1u);
    EXPECT_EQ(d->working.textureFilter, 3u);
    EXPECT_EQ(d->working.stadiumQuality, 1u);
    EXPECT_FALSE(d->direct3D.Checked());
    // The Direct3D square is a second way to the hardware row: it selects interface 2 and checks
    // that row's square.
    Click(d->direct3D);
    EXPECT_EQ(d->working.api, 2u);
    EXPECT_TRUE(d->deviceSquares[2].Checked());
}

TEST_F(MatchConfig, TextureMemoryDecidesTheDefaultsByTheDeviceIndex)
{
    DeviceScript small;
    // Both devices are alike, with 4194304 bytes (4 MB) of texture memory and one filter, so a
    // difference in the defaults can only come from the device index.
    small.textureMemory = 4194304;
    small.filters = {1};
    CScriptedInterface<> hardware({small, small});
    settings->api = 1;
    auto d = Open();
    // -1 means not found, and the asserts stop the test before it could be used as an index. With
    // two devices the low 16 bits are 0 or 1, which fits the array.
    int rows[2] = {-1, -1};
    for (int k = 0; k < CMatchConfigDialog::kDeviceRows; ++k)
        if (d->deviceSquares[k].Created() && d->deviceSquares[k].value >> 16 == 2)
            rows[d->deviceSquares[k].value & 0xFFFF] = k;
    ASSERT_GE(rows[0], 0);
    ASSERT_GE(rows[1], 0);
    Click(d->deviceSquares[rows[0]]);
    EXPECT_EQ(d->working.textureFilter, 2u);
    EXPECT_EQ(d->working.stadiumQuality, 1u);
    Click(d->deviceSquares[rows[1]]);
    EXPECT_EQ(d->working.device, 1u);
    EXPECT_EQ(d->working.textureFilter, 2u);
    EXPECT_EQ(d->working.stadiumQuality, 0u);
}

// ---- display modes ------------------------------------------------------------------

TEST_F(MatchConfig, SevenModesScrollAndARowAfterScrollingTakesItsEntry)
{
    DeviceScript seven;
    seven.modes.clear();
    // The widths run 640, 656, 672 up to 736 for entry 6, and the record below asks for that last
    // one.
    for (int i = 0; i < 7; ++i)
        seven.modes.push_back(DeviceScript::Mode(640 + 16 * i, 480, 16));
    CScriptedInterface<> hardware({seven});
    settings->width = 640 + 16 * 6;
    settings->height = 480;
    settings->colourDepth = 16;
    auto d = OpenOnHardware();
    EXPECT_EQ(d->selectedMode, 6);
    // Row r shows entry Pos() + r. Five rows over seven entries can start at 2 at most, so entry 6
    // stands in row 4 and the first row shows 672.
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(std::string(d->modeRows[r].GetText()), std::to_string(640 + 16 * (2 + r)) + "X480X16") << r;
        EXPECT_EQ(d->modeRows[r].Checked(), r == 4) << r;
    }
    ASSERT_TRUE(d->modeBar.Created());
    EXPECT_EQ(d->modeBar.Range(), 7);
    EXPECT_EQ(d->modeBar.page, 5);
    EXPECT_EQ(d->modeBar.Pos(), 2);

    Click(d->modeBar.BtnTL());
    EXPECT_EQ(d->modeBar.Pos(), 1);
    EXPECT_STREQ(d->modeRows[0].GetText(), "656X480X16");
    // After one step back row 1 is entry 1 + 1 = 2, 672 wide. The click must add the scroll
    // position, or it would take 656.
    Click(d->modeRows[1]);
    EXPECT_EQ(d->working.width, 672);
    EXPECT_EQ(d->working.resolution, 6u);
    EXPECT_EQ(d->selectedMode, 2);
}

TEST_F(MatchConfig, AShortListHasNoBarAndAMissingModeFallsBackToTheFirst)
{
    DeviceScript three;
    three.modes = {DeviceScript::Mode(720, 400, 32), DeviceScript::Mode(800, 600, 16), DeviceScript::Mode(640, 480, 16)};
    CScriptedInterface<> hardware({three});
    // No entry matches 1024X768X16, so the first in the list is taken, not the nearest: the depth
    // changes from 16 to 32 too, though two entries have 16.
    settings->width = 1024;
    settings->height = 768;
    settings->colourDepth = 16;
    auto d = OpenOnHardware();
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(d->modeRows[r].Created(), r < 3) << r;
    EXPECT_FALSE(d->modeBar.Created());
    EXPECT_EQ(d->selectedMode, 0);
    EXPECT_EQ(d->working.width, 720);
    EXPECT_EQ(d->working.height, 400);
    EXPECT_EQ(d->working.colourDepth, 32);
    EXPECT_EQ(d->working.resolution, 6u);
    EXPECT_TRUE(d->modeRows[0].Checked());
}

TEST_F(MatchConfig, ADeviceWithoutModesKeepsTheWorkingModeAndShowsNoRows)
{
    DeviceScript none;
    // An empty list has no first entry to fall back to, so the size from the record must stay as
    // it is.
    none.modes.clear();
    CScriptedInterface<> hardware({none});
    settings->width = 800;
    settings->height = 600;
    auto d = OpenOnHardware();
    for (int r = 0; r < 5; ++r)
        EXPECT_FALSE(d->modeRows[r].Created());
    EXPECT_FALSE(d->modeBar.Created());
    EXPECT_EQ(d->working.width, 800);
    EXPECT_EQ(d->working.height, 600);
}

// ---- camera and weather -------------------------------------------------------------

TEST_F(MatchConfig, OneMarkerShowsForTheFirstTenCamerasAndNoneForTheOthers)
{
    settings->camera = 8;
    auto d = Open();
    EXPECT_EQ(Markers(*d), 0);
    EXPECT_TRUE(Square(*d, 8)->Checked());
    // The order covers a marker appearing, vanishing, moving from 0 to 9 without a second one
    // staying, and the limit between 9 and 10.
    for (uint32_t camera : {3u, 12u, 0u, 9u, 10u, 14u}) {
        Click(*Square(*d, camera));
        EXPECT_EQ(d->working.camera, camera);
        EXPECT_EQ(Markers(*d), camera < 10 ? 1 : 0) << camera;
    }
}

TEST_F(MatchConfig, EveryLabelFitsItsWidthInTheSampleFonts)
{
    auto d = Open();
    bool heading = false;
    for (int i = 0; i < d->labelCount; ++i) {
        const CPxlStaticControl& label = d->labels[i];
        const std::string text = label.GetText();
        heading = heading || text == "GRAPHICAL OPTIONS (graphics cards)";
        EXPECT_LE(label.TextWidth(text.c_str()) + label.Margin(), label.Width()) << text;
    }
    EXPECT_TRUE(heading);
}

TEST_F(MatchConfig, TheScreenLooksDifferentWithAMarker)
{
    settings->camera = 8;
    auto d = Open();
    d->OnShow();
    const auto presented = [&] {
        // The run ends itself with 900, just so that the screen is painted and presented. The sum
        // wraps in 32 bits and depends on the order of the bytes, so a picture that only moves can
        // change it too.
        RunWith(*d, [&] { d->EndModal(900); });
        uint32_t sum = 0;
        for (uint8_t b : device.FrontBuffer())
            sum = sum * 31 + b;
        return sum;
    };
    Click(*Square(*d, 3));
    const uint32_t marked = presented();
    Click(*Square(*d, 12));
    EXPECT_NE(presented(), marked);
}

TEST_F(MatchConfig, TheVirtualCompetitionSetsTheMatchWeatherOnReturn)
{
    optVirtualMode = 1;
    // Pitch 2 without rain reads as DRY. The clicks go on to SNOW, which RETURN writes as pitch 4
    // with snow 100 and rain 0.
    match.pitch = 2;
    match.rain = 0;
    match.night = true;
    auto d = Open();
    EXPECT_STREQ(d->weatherValue.GetText(), "DRY");
    EXPECT_STREQ(d->dayNight.GetText(), "NIGHT");
    for (const char* next : {"NORMAL", "RAINY", "SNOW"}) {
        Click(d->weatherValue);
        EXPECT_STREQ(d->weatherValue.GetText(), next);
    }
    // Another value's repaint keeps the choice.
    Click(d->shadows);
    EXPECT_STREQ(d->weatherValue.GetText(), "SNOW");
    Click(d->returnButton);
    EXPECT_EQ(match.pitch, 4);
    EXPECT_EQ(match.snow, 100);
    EXPECT_EQ(match.rain, 0);
}

TEST_F(MatchConfig, OutsideTheVirtualCompetitionThereIsNoWeatherAndReturnLeavesTheMatch)
{
    match.pitch = 3;
    match.rain = 100;
    match.snow = 0;
    auto d = Open();
    EXPECT_FALSE(d->weatherValue.Created());
    EXPECT_FALSE(d->dayNight.Created());
    Click(d->returnButton);
    EXPECT_EQ(match.pitch, 3);
    EXPECT_EQ(match.rain, 100);
    // RETURN copies the whole working set to the record, even though the match is left alone.
    EXPECT_EQ(*settings, d->working);

    optVirtualMode = 1;
    // Virtual mode alone is not enough: without a current match there are no weather controls, and
    // RETURN must work with the null pointer.
    gCurrentMatch = nullptr;
    auto alone = Open();
    EXPECT_FALSE(alone->weatherValue.Created());
    Click(alone->returnButton);
}

TEST_F(MatchConfig, QuitLeavesTheRecordButKeepsTheDayOrNightChange)
{
    CScriptedInterface<> interface3D;
    gCreateMatchConfigScreen = [] { return static_cast<COptionScreen*>(new CMatchConfigDialog); };
    optVirtualMode = 1;
    match.night = false;
    settings->matchType = 3;
    const CMatchDisplaySettings before = *settings;
    // QUIT asks first, and this step answers its box with y; it is the third modal window of the
    // run.
    const Step yes = [](CPxlWindow& box) { box.PxlEvChar('y', 1); };
    EXPECT_EQ(RunOptions({[](CPxlWindow& m) { Click(Type(m).configButton); },
                          [](CPxlWindow& m) {
                              CMatchConfigDialog& d = Config(m);
                              // The day or night change goes into the match at once, so QUIT
                              // cannot take it back; the shadows change lives in working and is
                              // lost.
                              Click(d.dayNight);
                              EXPECT_STREQ(d.dayNight.GetText(), "NIGHT");
                              Click(d.shadows);
                              Click(d.quitButton);
                          },
                          yes}),
              20030u);
    EXPECT_EQ(*settings, before);
    EXPECT_TRUE(match.night);
}

} // namespace
