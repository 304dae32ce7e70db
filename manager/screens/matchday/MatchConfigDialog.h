#pragma once
#include <cstdint>

#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/ListRowButton.h"
#include "manager/app/program/MatchDisplaySettings.h"
#include "manager/screens/matchday/MatchOptionsFlow.h"
#include "manager/screens/matchday/OptionWidgets.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

// Screen 999, CONFIGURATION: the display device and mode, the graphic
// quality, the camera, the goal replays and the sound of the 3D matches, and
// in the virtual competition the weather and the day or night of the current
// match. It edits a working copy of the settings and writes it back on RETURN.
class CMatchConfigDialog : public COptionScreen {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScreenId = 999;
    static constexpr uint32_t kReturnId = 900;
    static constexpr int kCameras = 15;
    static constexpr int kMarkers = 10;
    static constexpr int kDeviceRows = 5;
    static constexpr int kModeRows = 5;
    static constexpr int kKnobs = 5;
    static constexpr int kVolumeTravel = 156;
    static constexpr int kBrightnessTravel = 132;
    enum Knob { kMasterKnob, kEffectsKnob, kAmbientKnob, kCommentaryKnob, kBrightnessKnob };
    enum Weather : uint32_t { kDry = 0, kNormal = 1, kRainy = 2, kSnow = 4 };

    struct Mode {
        uint32_t width, height, depth;
    };

    using CManagerScreen::Create;
    void SetSettings(CMatchDisplaySettings* settings) override { record = settings; }
    // False when no record was given or the frame cannot be built.
    bool Create(CPxlWindow* parent) override;

    void ShowValues();
    void PlaceKnob(bool enabled, int x, int knob);
    void FillResolutionRows(int first);
    void SelectSoundDriver(int driver);

    int OnReturn(CPxlWindow& control);
    int OnCameraClick(CPxlWindow& control);
    int OnDeviceRowClick(CPxlWindow& control);
    int OnDirect3DClick(CPxlWindow& control);
    int OnSoundDriverItem(CPxlWindow& control);
    int OnSoundSwitch(CPxlWindow& control);
    int OnChannelSwitch(CPxlWindow& control);
    int OnResolutionRowClick(CPxlWindow& control);
    int OnResolutionScroll(CPxlWindow& control);
    int OnToggle(CPxlWindow& control);
    int OnCycle(CPxlWindow& control);
    int On3DSoundQualityClick(CPxlWindow& control);
    int OnKnob(CPxlWindow& control);
    int OnWeatherClick(CPxlWindow& control);
    int OnDayNightClick(CPxlWindow& control);

    // The text a value button shows for a value of its setting; null for a
    // value outside its list.
    static const char* ValueText(uint32_t id, uint32_t value);
    // The next value of a cycled setting (ids 29, 30, 356, 351, 8701); a
    // value outside the cycle stays.
    static uint32_t NextValue(uint32_t id, uint32_t value);

    CMatchDisplaySettings* record = nullptr;
    CMatchDisplaySettings working;
    uint32_t weather = kNormal;
    bool weatherSection = false;
    int32_t soundDevices = 0;
    CLista<Mode> modes;
    int32_t selectedMode = -1;

    CPxlSurface arrows[4], arrowMasks[4];
    CPxlSurface knobPicture, knobMask;
    CPxlSurface popupOff, popupOn, popupMask;
    CPxlSurface squarePictures[2];

    CPxlStaticControl labels[72];
    int labelCount = 0;
    CCrossCheckBox cameraSquares[kCameras];
    CPxlStaticControl markers[kMarkers];
    CCrossCheckBox deviceSquares[kDeviceRows];
    CPxlStaticControl deviceLabels[kDeviceRows];
    CCrossCheckBox direct3D;
    CCrossCheckBox officials, antialiasing, verticalRefresh, goalReplays, hardwareMixing, eax;
    COffSwitch soundSwitch, effectsSwitch, ambientSwitch, commentarySwitch;
    CPxlWindow knobTracks[kKnobs];
    CPxlButtonControl knobs[kKnobs];
    COptionPictureButton stadiumQuality, stadiumDetail, shadows, grass, interpolation, atmospheric, lighting, filter,
        sound3DQuality, weatherValue, dayNight;
    CPxlButtonControl modeRows[kModeRows];
    CScrollBar modeBar;
    CListRowButton driverPopup;
    CPxlStaticControl driverLabel;
    CPxlStaticControl weatherPictures[2];

private:
    CPxlStaticControl& Label(const CRectangulo& rect, const char* text, uint32_t style, CColor fg, const char* font);
    void CreateCameras();
    void CreateSoundDriver();
    void CreateSound();
    void CreateGraphics();
    void CreateDeviceRows();
    void CreateWeather();
    void ShowDeviceRows();
    void ShowSound();
    void BuildModeList();
    bool HardwareApi() const { return working.api != 0 && working.api != 1; }
    uint8_t* ToggledSetting(uint32_t id);
};
