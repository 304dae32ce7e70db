#include "manager/screens/matchday/MatchConfigDialog.h"

#include <cstdio>
#include <iterator>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/sound/MenuSoundDirector.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/competitions/engine/MatchPlay.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/GameConfig.h"
#include "pxlkit/graphics2d/FontInfo.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/Pxl_API.h"
#include "pxlkit/gui/Window.h"
#include "sonvik/manager/SoundManager.h"

namespace {

constexpr uint32_t kMatchConfigLeft = 0x820;
constexpr uint32_t kRadio = 0x20800;
constexpr uint32_t kFirstRadio = 0x30800;
constexpr uint32_t kKnobStyle = 0xC00;
const CColor kHeading(185, 255, 233);

#define OPCIONES "Graficos\\comps\\opciones_partido\\"
#define GENERAL "Graficos\\botones\\general\\"

enum : uint32_t {
    kCameraId = 1,
    kChannelFx = 20,
    kChannelAmbient = 21,
    kChannelCommentary = 22,
    kModeRowId = 25,
    kStadiumQualityId = 29,
    kShadowsId = 30,
    kGrassId = 31,
    kScrollId = 33,
    kFirstDriverItem = 40,
    kLastDriverItem = 45,
    kMixingId = 250,
    kEaxId = 251,
    kQuality3DId = 351,
    kSoundId = 352,
    kInterpolationId = 353,
    kOfficialsId = 354,
    kBrightnessId = 355,
    kFilterId = 356,
    kLightingId = 357,
    kAtmosphericId = 358,
    kDirect3DId = 360,
    kStadiumDetailId = 3552,
    kWeatherId = 8701,
    kDayNightId = 8702,
    kReplaysId = 8703,
    kRefreshId = 8704,
    kAntialiasId = 8705,
};

// The values of each multi-valued setting: their texts by value, and the
// order a click steps through (the first value follows the last).
struct ValueList {
    uint32_t id;
    const char* texts[5];
    uint32_t cycle[4];
    int cycleLength;
};
constexpr ValueList kValueLists[] = {
    {kStadiumQualityId, {"HIGH", "LOW", "OFF"}, {0, 2, 1}, 3},
    {kStadiumDetailId, {"MODEL", "REAL"}, {0, 1}, 2},
    {kShadowsId, {"OFF", "LOW", "HIGH"}, {0, 1, 2}, 3},
    {kFilterId, {"TRILINEAL", "MIP-MAPPING", "BILINEAL", "OFF"}, {0, 3, 2, 1}, 4},
    {kQuality3DId, {"HIGH", "AVER.", "LOW"}, {0, 2, 1}, 3},
    {kWeatherId, {"DRY", "NORMAL", "RAINY", nullptr, "SNOW"}, {0, 1, 2, 4}, 4},
    {kDayNightId, {"DAY", "NIGHT"}, {0, 1}, 2},
    {0, {"OFF", "ON"}, {0, 1}, 2},
};

const ValueList& ListOf(uint32_t id)
{
    for (const ValueList& list : kValueLists)
        if (list.id == id)
            return list;
    return kValueLists[std::size(kValueLists) - 1];
}

// The camera squares from the top of their creation order, by y.
struct CameraSquare {
    int y;
    uint32_t camera;
};
constexpr CameraSquare kCameraSquares[CMatchConfigDialog::kCameras] = {
    {274, 10}, {342, 12}, {291, 11}, {308, 13}, {325, 14}, {104, 8}, {121, 9}, {138, 6},
    {155, 7},  {172, 0},  {189, 1},  {206, 2},  {223, 3},  {240, 4},  {257, 5},
};

// The camera names by y, from 104 down in steps of 17.
constexpr const char* kCameraNames[CMatchConfigDialog::kCameras] = {
    "Pitch side camera 1.", "Pitch side camera 2.", "Fixed camera 1.", "Fixed camera 2.", "Fixed camera 3.",
    "Fixed camera 4.",      "Fixed camera 5.",      "Fixed camera 6.", "Fixed camera 7.", "Fixed camera 8.",
    "Free camera",          "Action camera",        "Left-Right",      "Up-Down",         "Third person camera",
};

// The position markers in creation order: where each shows, the camera it
// marks and its arrow (0 left, 1 right, 2 down, 3 up).
struct Marker {
    CRectangulo rect;
    uint32_t camera;
    int arrow;
};
const Marker kMarkerPlaces[CMatchConfigDialog::kMarkers] = {
    {{468, 448, 483, 457}, 4, 0}, {{468, 381, 483, 390}, 2, 0}, {{465, 414, 480, 423}, 3, 0},
    {{520, 373, 529, 388}, 0, 3}, {{520, 395, 529, 410}, 8, 3}, {{520, 426, 529, 441}, 9, 2},
    {{520, 448, 529, 463}, 1, 2}, {{568, 414, 583, 423}, 6, 1}, {{565, 381, 580, 390}, 5, 1},
    {{565, 448, 580, 457}, 7, 1},
};
constexpr const char* kArrowNames[4][2] = {
    {OPCIONES "camara_izq.bmp", OPCIONES "camara_izq_alpha.bmp"},
    {OPCIONES "camara_der.bmp", OPCIONES "camara_der_alpha.bmp"},
    {OPCIONES "camara_abajo.bmp", OPCIONES "camara_abajo_alpha.bmp"},
    {OPCIONES "camara_arriba.bmp", OPCIONES "camara_arriba_alpha.bmp"},
};

// The knob tracks (master, effects, ambient, commentary, brightness), their
// knobs' ids and starting offsets.
struct KnobPlace {
    CRectangulo track;
    uint32_t id;
    int start;
};
const KnobPlace kKnobPlaces[CMatchConfigDialog::kKnobs] = {
    {{254, 151, 430, 167}, 41, 156}, {{237, 222, 413, 238}, 42, 0},  {{254, 292, 430, 308}, 43, 156},
    {{237, 364, 413, 380}, 44, 0},   {{40, 299, 180, 315}, 355, 0},
};

uint32_t Key(uint32_t api, uint32_t device) { return api << 16 | (device & 0xFFFF); }

void MatchConfigDialogSetEnabled(CPxlWindow& control, bool on)
{
    if (control.Created() && control.Enabled() != on)
        control.Enable(on, true);
}

void ShowText(CPxlWindow& control, const char* text)
{
    if (text && control.Created())
        control.SetText(text, true);
}

CMenuSoundDirector* Director()
{
    auto* main = dynamic_cast<CManagerMainWindow*>(CPxlMainWindow::MainWnd());
    return main ? main->soundDirector : nullptr;
}

// The driver's capabilities while the director plays; none otherwise.
CSoundDeviceCaps DriverCaps(int driver)
{
    CMenuSoundDirector* director = Director();
    if (!director || !director->IsActive() || driver < 0 || driver >= static_cast<int>(director->deviceCaps.size()))
        return {};
    return director->deviceCaps[static_cast<size_t>(driver)];
}

} // namespace

const PXLW_MSGENTRY CMatchConfigDialog::pxlwMsgEntry[] = {
    {kNcClick, kReturnId, kReturnId, PxlwOn(&CMatchConfigDialog::OnReturn)},
    {kNcClick, kCameraId, kCameraId, PxlwOn(&CMatchConfigDialog::OnCameraClick)},
    {kNcClick, 6, 11, PxlwOn(&CMatchConfigDialog::OnDeviceRowClick)},
    {kNcClick, kFirstDriverItem, kLastDriverItem, PxlwOn(&CMatchConfigDialog::OnSoundDriverItem)},
    {kNcClick, kSoundId, kSoundId, PxlwOn(&CMatchConfigDialog::OnSoundSwitch)},
    {kNcClick, kChannelFx, kChannelCommentary, PxlwOn(&CMatchConfigDialog::OnChannelSwitch)},
    {kNcClick, kModeRowId, kModeRowId, PxlwOn(&CMatchConfigDialog::OnResolutionRowClick)},
    {kNcClick, kMixingId, kEaxId, PxlwOn(&CMatchConfigDialog::OnToggle)},
    {kNcClick, kQuality3DId, kQuality3DId, PxlwOn(&CMatchConfigDialog::On3DSoundQualityClick)},
    {kNcClick, kStadiumQualityId, kStadiumQualityId, PxlwOn(&CMatchConfigDialog::OnCycle)},
    {kNcClick, kStadiumDetailId, kStadiumDetailId, PxlwOn(&CMatchConfigDialog::OnCycle)},
    {kNcClick, kShadowsId, kShadowsId, PxlwOn(&CMatchConfigDialog::OnCycle)},
    {kNcClick, kGrassId, kGrassId, PxlwOn(&CMatchConfigDialog::OnToggle)},
    {kNcClick, kInterpolationId, kOfficialsId, PxlwOn(&CMatchConfigDialog::OnToggle)},
    {kNcClick, kReplaysId, kAntialiasId, PxlwOn(&CMatchConfigDialog::OnToggle)},
    {kNcClick, kDirect3DId, kDirect3DId, PxlwOn(&CMatchConfigDialog::OnDirect3DClick)},
    {kNcClick, kFilterId, kFilterId, PxlwOn(&CMatchConfigDialog::OnCycle)},
    {kNcClick, kLightingId, kAtmosphericId, PxlwOn(&CMatchConfigDialog::OnToggle)},
    {kNcDragEnd, 41, 44, PxlwOn(&CMatchConfigDialog::OnKnob)},
    {kNcDragStep, 41, 44, PxlwOn(&CMatchConfigDialog::OnKnob)},
    {kNcDragEnd, kBrightnessId, kBrightnessId, PxlwOn(&CMatchConfigDialog::OnKnob)},
    {kNcDragStep, kBrightnessId, kBrightnessId, PxlwOn(&CMatchConfigDialog::OnKnob)},
    {kNcScrollBack, kScrollId, kScrollId, PxlwOn(&CMatchConfigDialog::OnResolutionScroll)},
    {kNcScrollForward, kScrollId, kScrollId, PxlwOn(&CMatchConfigDialog::OnResolutionScroll)},
    {kNcPageBack, kScrollId, kScrollId, PxlwOn(&CMatchConfigDialog::OnResolutionScroll)},
    {kNcPageForward, kScrollId, kScrollId, PxlwOn(&CMatchConfigDialog::OnResolutionScroll)},
    {kNcScrollDrag, kScrollId, kScrollId, PxlwOn(&CMatchConfigDialog::OnResolutionScroll)},
    {kNcClick, kWeatherId, kWeatherId, PxlwOn(&CMatchConfigDialog::OnWeatherClick)},
    {kNcClick, kDayNightId, kDayNightId, PxlwOn(&CMatchConfigDialog::OnDayNightClick)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CMatchConfigDialog::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap, CMatchConfigDialog::pxlwMsgEntry};

const char* CMatchConfigDialog::ValueText(uint32_t id, uint32_t value)
{
    const ValueList& list = ListOf(id);
    return value < std::size(list.texts) ? list.texts[value] : nullptr;
}

uint32_t CMatchConfigDialog::NextValue(uint32_t id, uint32_t value)
{
    const ValueList& list = ListOf(id);
    for (int i = 0; i < list.cycleLength; ++i)
        if (list.cycle[i] == value)
            return list.cycle[(i + 1) % list.cycleLength];
    return value;
}

CPxlStaticControl& CMatchConfigDialog::Label(const CRectangulo& rect, const char* text, uint32_t style, CColor fg,
                                             const char* font)
{
    CPxlStaticControl& label = labels[labelCount < static_cast<int>(std::size(labels)) - 1 ? labelCount++ : labelCount];
    label.Create(this, rect, text, style, 0, fg, kNoColour);
    if (font)
        label.SetFont(font);
    return label;
}

bool CMatchConfigDialog::Create(CPxlWindow* parent)
{
    if (!record)
        return false;
    SetColorFG(kWhite);
    SetColorBG(kBlack);
    working = *record;
    const uint32_t param = nextScreenParam;
    if (!CreateFrame(parent, kScreenId, nullptr))
        return false;
    nextScreenParam = param;
    helpPage = "ayuda\\selecciona_tipo_de_partido.htm";
    LoadPicture(background, OPCIONES "popciones_partido_fondo5.jpg");
    SetTitle("CONFIGURATION");

    Label(CRectangulo(64, 418, 178, 435), "DRIVER", kMatchConfigLeft, kHeading, "helneb11");
    Label(CRectangulo(10, 195, 205, 208), "GRAPHICAL OPTIONS (graphics cards)", kMatchConfigLeft, kHeading, "helcb11");
    Label(CRectangulo(64, 330, 178, 347), "3D ENGINE", kMatchConfigLeft, kHeading, "helneb11");
    SetFont("helcb11");

    CreateCameras();
    CreateSoundDriver();
    CreateSound();
    Label(CRectangulo(283, 508, 378, 523), "REPLAYS", kWsTransparent, kHeading, "helneb11");
    Label(CRectangulo(239, 537, 425, 549), "Automatic goal replays", kMatchConfigLeft, kNoColour, "helcb11");
    goalReplays.Create(this, CRectangulo(413, 540, 422, 549), "", kWsTransparent, kReplaysId, kNoColour, kNoColour);
    for (int i = 0; i < kCameras; ++i)
        Label(CRectangulo(454, 102 + 17 * i, 579, 115 + 17 * i), kCameraNames[i], kMatchConfigLeft, kWhite, "helcb11");
    Label(CRectangulo(454, 85, 579, 96), "CAMERA TYPE", kWsTransparent, kHeading, "helneb11");
    Label(CRectangulo(30, 85, 174, 96), "GRAPHIC QUALITY", kWsTransparent, kHeading, "helneb11");
    CreateGraphics();
    CreateDeviceRows();
    if (optVirtualMode && gCurrentMatch)
        CreateWeather();
    ShowValues();
    return true;
}

void CMatchConfigDialog::CreateCameras()
{
    for (int i = 0; i < kCameras; ++i) {
        const int y = kCameraSquares[i].y;
        cameraSquares[i].Create(this, CRectangulo(579, y, 588, y + 9), "", kRadio, kCameraId, kWhite, kNoColour);
        cameraSquares[i].value = kCameraSquares[i].camera;
    }
    for (int a = 0; a < 4; ++a) {
        LoadPicture(arrows[a], kArrowNames[a][0]);
        LoadMask(arrowMasks[a], kArrowNames[a][1]);
    }
    for (int m = 0; m < kMarkers; ++m)
        markers[m].Create(this, kMarkerPlaces[m].rect, "", kWsTransparent, 0, kNoColour, kNoColour);
}

void CMatchConfigDialog::CreateSoundDriver()
{
    Sonvik_Man();
    soundDevices = CSonvikSoundManager::NDevices();
    LoadPicture(popupOff, GENERAL "bot20_Off.bmp");
    LoadPicture(popupOn, GENERAL "bot20_On.bmp");
    LoadMask(popupMask, GENERAL "bot20_alpha.bmp");
    const int w = popupOff.Created() ? popupOff.Width() : 16, h = popupOff.Created() ? popupOff.Height() : 16;
    driverPopup.CreatePopup(this, CRectangulo(387, 386, 387 + w, 386 + h), "", CRectangulo(257, 406, 437, 422));
    driverPopup.SetFont("helcb11");
    driverPopup.AddStyle(kWsTransparent);
    driverPopup.SetColorBG(kWhite);
    driverPopup.SetImage(popupOff, popupMask, 0, 0, 50, 0);
    driverPopup.SetImage(popupOn, popupMask, 1, 0, 50, 0);
    driverPopup.SetImage(popupOn, popupMask, 2, 0, 50, 0);
    for (int i = 0; i < soundDevices; ++i) {
        const char* name = CSonvikSoundManager::DeviceDescription(i);
        driverPopup.AddItem(kFirstDriverItem + static_cast<uint32_t>(i), name ? name : "", 0, false);
    }
    driverLabel.Create(this, CRectangulo(245, 404, 425, 420), "", kWsTransparent, 0, kNoColour, kNoColour);
    driverLabel.SetFont("helner8");
    Label(CRectangulo(253, 388, 393, 404), "SOUND DRIVER", kMatchConfigLeft, kWhite, "helcb11");
}

void CMatchConfigDialog::CreateSound()
{
    Label(CRectangulo(290, 85, 380, 96), "SOUND", kWsTransparent, kHeading, "helneb11");
    Label(CRectangulo(280, 99, 397, 122), "MASTER VOLUME", kWsTransparent, kNoColour, "helcb11");
    Label(CRectangulo(290, 169, 380, 188), "SOUND FX", kWsTransparent, kNoColour, "helcb11");
    Label(CRectangulo(290, 240, 380, 264), "AMBIENT", kWsTransparent, kNoColour, "helcb11");
    Label(CRectangulo(290, 311, 380, 335), "COMMENTARY", kWsTransparent, kNoColour, "helcb11");
    soundSwitch.Create(this, CRectangulo(242, 108, 262, 141), "", kWsTransparent, kSoundId, kWhite, kNoColour);
    effectsSwitch.Create(this, CRectangulo(406, 179, 426, 212), "", kWsTransparent, kChannelFx, kWhite, kNoColour);
    ambientSwitch.Create(this, CRectangulo(242, 250, 262, 283), "", kWsTransparent, kChannelAmbient, kWhite, kNoColour);
    commentarySwitch.Create(this, CRectangulo(406, 321, 426, 354), "", kWsTransparent, kChannelCommentary, kWhite,
                            kNoColour);
    LoadPicture(knobPicture, "Graficos\\vent_opciones\\mando_volu.bmp");
    LoadMask(knobMask, "Graficos\\vent_opciones\\mando_volu_alpha.bmp");
    const int kw = knobPicture.Created() ? knobPicture.Width() : 16;
    const int kh = knobPicture.Created() ? knobPicture.Height() : 16;
    for (int k = 0; k < kKnobs; ++k) {
        const KnobPlace& p = kKnobPlaces[k];
        knobTracks[k].Create(this, p.track, "", kWsTransparent, 0, kNoColour, kNoColour);
        knobs[k].Create(&knobTracks[k], CRectangulo(p.start, 0, p.start + kw, kh), "", kKnobStyle, p.id, kNoColour,
                        kNoColour);
        knobs[k].SetImage(knobPicture, knobMask, 0, 0, 0, 0);
        knobs[k].SetDragBox(knobs[k].CliRect());
    }
    hardwareMixing.Create(this, CRectangulo(413, 427, 422, 436), "", kWsTransparent, kMixingId, kNoColour, kNoColour);
    eax.Create(this, CRectangulo(413, 444, 422, 453), "", kWsTransparent, kEaxId, kNoColour, kNoColour);
    Label(CRectangulo(239, 427, 405, 438), "Hardware mixing", kMatchConfigLeft, kNoColour, "helcb11");
    Label(CRectangulo(239, 442, 405, 455), "EAX activated", kMatchConfigLeft, kNoColour, "helcb11");
    Label(CRectangulo(239, 456, 405, 469), "3D Sound Quality", kMatchConfigLeft, kNoColour, "helcb11");
    sound3DQuality.Create(this, CRectangulo(323, 474, 428, 487), "", kWsTransparent, kQuality3DId, kBlack, kNoColour);
    sound3DQuality.SetFont("helcb11");
}

void CMatchConfigDialog::CreateGraphics()
{
    const auto value = [this](COptionPictureButton& button, const char* name, const CRectangulo& nameRect,
                              const CRectangulo& rect, uint32_t id) {
        Label(nameRect, name, kMatchConfigLeft, kWhite, "helcb11");
        button.Create(this, rect, "", kWsTransparent, id, kBlack, kNoColour);
        button.SetFont("helcb11");
    };
    const auto check = [this](CCrossCheckBox& box, const char* name, const CRectangulo& nameRect,
                              const CRectangulo& rect, uint32_t id) {
        Label(nameRect, name, kMatchConfigLeft, kWhite, "helcb11");
        box.Create(this, rect, "", kWsTransparent, id, kNoColour, kNoColour);
    };
    value(stadiumQuality, "Stadium quality:", {13, 100, 112, 113}, {111, 100, 211, 113}, kStadiumQualityId);
    value(stadiumDetail, "Stadium detail:", {13, 115, 112, 128}, {111, 115, 211, 128}, kStadiumDetailId);
    if (!optStadiumWorks) {
        stadiumDetail.AddStyle(kWsDisabled);
        working.stadiumDetail = 1;
    }
    value(interpolation, "Interpolation:", {13, 160, 118, 173}, {111, 160, 211, 173}, kInterpolationId);
    check(officials, "Officials always visible.", {13, 178, 193, 191}, {195, 178, 204, 187}, kOfficialsId);
    value(shadows, "Shadows:", {13, 130, 112, 143}, {111, 130, 211, 143}, kShadowsId);
    value(grass, "Grass:", {13, 145, 112, 158}, {111, 145, 211, 158}, kGrassId);
    Label({13, 286, 193, 299}, "Brightness:", kMatchConfigLeft, kWhite, "helcb11");
    Label({6, 305, 34, 318}, "0%", kMatchConfigLeft, kWhite, "helcb11");
    Label({178, 305, 216, 318}, "100%", kMatchConfigLeft, kWhite, "helcb11");
    value(filter, "Filter:", {13, 242, 112, 255}, {111, 242, 211, 255}, kFilterId);
    value(atmospheric, "Atmospheric FX:", {13, 212, 112, 225}, {111, 212, 211, 225}, kAtmosphericId);
    value(lighting, "Lighting:", {13, 227, 112, 240}, {111, 227, 211, 240}, kLightingId);
    check(antialiasing, "Antialiasing filter", {13, 255, 193, 268}, {195, 258, 204, 267}, kAntialiasId);
    check(verticalRefresh, "Wait for vertical refresh", {13, 270, 193, 283}, {195, 273, 204, 282}, kRefreshId);

    Label({13, 354, 184, 367}, "Software 256 colours.", kMatchConfigLeft, kWhite, "helcb11");
    Label({13, 371, 184, 384}, "Software 65536 colours.", kMatchConfigLeft, kWhite, "helcb11");
    Label({13, 388, 184, 401}, "Direct3D", kMatchConfigLeft, kWhite, "helcb11");
    direct3D.Create(this, CRectangulo(195, 390, 204, 399), "", kWsTransparent, kDirect3DId, kNoColour, kNoColour);
}

void CMatchConfigDialog::CreateDeviceRows()
{
    for (CCrossCheckBox& square : deviceSquares)
        square.value = 0;
    // Five rows at most: devices past them are not offered.
    int k = 0, y = 407;
    for (uint32_t a = 0, d = 0; a < 4 && k < kDeviceRows;) {
        CPxl_API* api = CPxlMainWindow::GetAPI(static_cast<TIdAPI>(a));
        if (!api) {
            d = 0;
            ++a;
            continue;
        }
        const uint32_t key = Key(a, d);
        const uint32_t id = 6 + static_cast<uint32_t>(k);
        if (a < 2) {
            deviceSquares[k].Create(this, CRectangulo(195, y - 51, 204, y - 42), "", k == 0 ? kFirstRadio : kRadio, id,
                                    kNoColour, kNoColour);
        } else {
            char text[256];
            const char* desc = api->GetDescDevice(static_cast<int>(d));
            std::snprintf(text, sizeof text, "%s", desc ? desc : "");
            CPxlStaticControl& label = deviceLabels[k];
            label.Create(this, CRectangulo(13, y - 3, 195, y + 10), text, kMatchConfigLeft, 0, kWhite, kNoColour);
            label.SetFont("helcb11");
            label.value = key;
            if (nextScreenParam)
                label.AddStyle(kWsDisabled);
            deviceSquares[k].Create(this, CRectangulo(195, y, 204, y + 9), "", kRadio, id, kNoColour, kNoColour);
        }
        deviceSquares[k].value = key;
        if (static_cast<int>(++d) >= api->GetNumDevices()) {
            d = 0;
            ++a;
        }
        ++k;
        y += 17;
    }
    Label({13, 522, 108, 537}, "RESOLUTION", kWsTransparent, kHeading, "helneb11").SetMargin(0);
}

void CMatchConfigDialog::CreateWeather()
{
    weatherSection = true;
    const CMatchRecord& match = *gCurrentMatch;
    working.nightMatch = match.night ? 1 : 0;
    if (match.pitch == 4 && match.snow == 100)
        weather = kSnow;
    else if ((match.pitch == 3 || match.pitch == 2) && match.rain == 100)
        weather = kRainy;
    else if (match.pitch == 1)
        weather = kNormal;
    else
        weather = kDry;
    Label({450, 483, 601, 494}, "VIRTUAL COMPETITION", kWsTransparent, kHeading, "helcb11");
    const CRectangulo boxes[2] = {{475, 514, 571, 525}, {475, 543, 571, 554}};
    const char* pictures[2] = {OPCIONES "cuadrado1.bmp", OPCIONES "cuadrado2.bmp"};
    for (int i = 0; i < 2; ++i) {
        weatherPictures[i].Create(this, boxes[i], "", kWsTransparent, 0, kWhite, kNoColour);
        LoadPicture(squarePictures[i], pictures[i]);
        if (squarePictures[i].Created())
            weatherPictures[i].SetImage(squarePictures[i], 0, 0, 50, 0);
        weatherPictures[i].MoveToBottom(false);
    }
    Label({475, 527, 574, 540}, "Weather", kWsTransparent, kWhite, "helcb11");
    weatherValue.Create(this, boxes[1], "", kWsTransparent, kWeatherId, kBlack, kNoColour);
    weatherValue.SetFont("helcb11");
    Label({475, 500, 574, 513}, "Match:", kWsTransparent, kWhite, "helcb11");
    dayNight.Create(this, boxes[0], "", kWsTransparent, kDayNightId, kBlack, kNoColour);
    dayNight.SetFont("helcb11");
}

void CMatchConfigDialog::PlaceKnob(bool enabled, int x, int knob)
{
    if (knob < 0 || knob >= kKnobs)
        return;
    CPxlButtonControl& k = knobs[knob];
    const int w = knobPicture.Created() ? knobPicture.Width() : 16;
    const int h = knobPicture.Created() ? knobPicture.Height() : 16;
    k.Move(CRectangulo(x, 0, x + w, h), 0);
    enabled ? k.RemoveStyle(kWsDisabled) : k.AddStyle(kWsDisabled);
    k.Invalidate(true);
}

void CMatchConfigDialog::ShowValues()
{
    for (CCrossCheckBox& square : cameraSquares)
        if (square.value == working.camera)
            square.SetCheck(true);
    if (working.camera >= static_cast<uint32_t>(kCameras))
        for (CCrossCheckBox& square : cameraSquares)
            square.SetCheck(false);
    if (weatherSection)
        ShowText(weatherValue, ValueText(kWeatherId, weather));

    const bool hardware = HardwareApi();
    if (hardware != interpolation.Enabled()) {
        const uint8_t on = hardware ? 1 : 0;
        working.interpolation = working.lighting = working.atmosphericEffects = on;
        working.waitVerticalRefresh = working.antialiasing = working.officialsVisible = on;
    }
    for (CPxlWindow* control : {static_cast<CPxlWindow*>(&interpolation), static_cast<CPxlWindow*>(&knobs[kBrightnessKnob]),
                                static_cast<CPxlWindow*>(&atmospheric), static_cast<CPxlWindow*>(&lighting),
                                static_cast<CPxlWindow*>(&filter), static_cast<CPxlWindow*>(&antialiasing),
                                static_cast<CPxlWindow*>(&verticalRefresh)})
        hardware ? control->RemoveStyle(kWsDisabled) : control->AddStyle(kWsDisabled);

    ShowText(interpolation, ValueText(0, working.interpolation ? 1 : 0));
    ShowText(stadiumDetail, ValueText(kStadiumDetailId, working.stadiumDetail));
    goalReplays.SetCheck(working.autoReplays != 0);
    officials.SetCheck(working.officialsVisible != 0);
    antialiasing.SetCheck(working.antialiasing != 0);
    verticalRefresh.SetCheck(working.waitVerticalRefresh != 0);
    PlaceKnob(hardware, kBrightnessTravel * working.brightness / 100, kBrightnessKnob);
    ShowText(atmospheric, ValueText(0, working.atmosphericEffects ? 1 : 0));
    ShowText(lighting, ValueText(0, working.lighting ? 1 : 0));
    if (weatherSection)
        ShowText(dayNight, ValueText(kDayNightId, working.nightMatch ? 1 : 0));
    ShowText(filter, ValueText(kFilterId, working.textureFilter));
    for (CPxlWindow* control : {static_cast<CPxlWindow*>(&filter), static_cast<CPxlWindow*>(&lighting),
                                static_cast<CPxlWindow*>(&atmospheric), static_cast<CPxlWindow*>(&interpolation)})
        control->Invalidate(true);
    ShowText(stadiumQuality, ValueText(kStadiumQualityId, working.stadiumQuality));
    ShowText(shadows, ValueText(kShadowsId, working.shadows));
    ShowText(grass, ValueText(0, working.grass ? 1 : 0));
    ShowDeviceRows();
    // Never 0 through sonvik, which lists the primary output (unnamed
    // without an audio system); kept for a library that can list none.
    if (soundDevices > 0)
        ShowSound();
    BuildModeList();
}

void CMatchConfigDialog::ShowDeviceRows()
{
    direct3D.SetCheck(false);
    const uint32_t key = Key(working.api, working.device);
    bool matched = false;
    for (int k = 0; k < kDeviceRows; ++k) {
        // Rows that were never built hold no device.
        const bool match = deviceSquares[k].Created() && deviceSquares[k].value == key;
        deviceSquares[k].SetCheck(match);
        if (match && !matched) {
            matched = true;
            if (k >= 2)
                direct3D.SetCheck(true);
        }
    }
}

void CMatchConfigDialog::ShowSound()
{
    soundSwitch.SetCheck(working.soundOn != 0);
    PlaceKnob(true, kVolumeTravel - kVolumeTravel * working.masterVolume / 100, kMasterKnob);
    COffSwitch* switches[3] = {&effectsSwitch, &ambientSwitch, &commentarySwitch};
    if (!working.soundOn) {
        for (COffSwitch* s : switches) {
            s->AddStyle(kWsDisabled);
            s->Invalidate(true);
        }
        for (int k = kMasterKnob; k <= kCommentaryKnob; ++k) {
            knobs[k].AddStyle(kWsDisabled);
            knobs[k].Invalidate(true);
        }
        return;
    }
    const uint8_t on[3] = {working.soundEffects, working.ambientSound, working.commentary};
    const int x[3] = {kVolumeTravel * working.effectsVolume / 100,
                      kVolumeTravel - kVolumeTravel * working.ambientVolume / 100,
                      kVolumeTravel * working.commentaryVolume / 100};
    for (int c = 0; c < 3; ++c) {
        switches[c]->SetCheck(on[c] != 0);
        PlaceKnob(on[c] != 0, x[c], kEffectsKnob + c);
        switches[c]->RemoveStyle(kWsDisabled);
        switches[c]->Invalidate(true);
    }
    ShowText(sound3DQuality, ValueText(kQuality3DId, working.sound3DQuality));
    SelectSoundDriver(working.soundDevice);
    const CSoundDeviceCaps caps = DriverCaps(working.soundDevice);
    if (caps.haveEAX)
        eax.SetCheck(working.eax != 0);
    else
        MatchConfigDialogSetEnabled(eax, false);
    if (caps.hardwareChannels > 0 || caps.hardware3DChannels > 0)
        hardwareMixing.SetCheck(working.hardwareMixing != 0);
    else
        MatchConfigDialogSetEnabled(hardwareMixing, false);
}

void CMatchConfigDialog::SelectSoundDriver(int driver)
{
    // The system's name, often long, fitted to the label; the choice is the index.
    const char* name = CSonvikSoundManager::DeviceDescription(driver);
    const int room = driverLabel.Width() - 2 * static_cast<int>(driverLabel.Margin());
    driverLabel.SetText(FitTextToWidth(driverLabel.FontInfo(), name ? name : "", room).c_str(), true);
    working.soundDevice = static_cast<uint16_t>(driver);
    const CSoundDeviceCaps caps = DriverCaps(driver);
    if (caps.haveEAX) {
        eax.SetCheck(working.eax != 0);
        MatchConfigDialogSetEnabled(eax, true);
    } else {
        MatchConfigDialogSetEnabled(eax, false);
    }
    MatchConfigDialogSetEnabled(hardwareMixing, caps.hardwareChannels > 0 || caps.hardware3DChannels > 0);
    MatchConfigDialogSetEnabled(sound3DQuality, caps.fewHardware3D != 0);
}

void CMatchConfigDialog::BuildModeList()
{
    modes.RemoveAll();
    CPxl_API* api = CPxlMainWindow::GetAPI(static_cast<TIdAPI>(working.api));
    CDevice* device = api ? api->GetDevice(static_cast<int>(working.device)) : nullptr;
    if (device) {
        const CLista<TModeInfo>& list = device->GetModes();
        // The interface has no antialiasing query: the filter is taken as
        // unsupported, and its own setting goes off with its box.
        antialiasing.SetCheck(false);
        working.antialiasing = 0;
        MatchConfigDialogSetEnabled(antialiasing, false);
        antialiasing.Invalidate(true);
        selectedMode = -1;
        for (int i = 0; i < list.count; ++i) {
            const TModeInfo& m = list.items[i];
            const Mode mode{static_cast<uint32_t>(m.width), static_cast<uint32_t>(m.height),
                            static_cast<uint32_t>(m.pixel.bits)};
            modes.Add(mode);
            if (mode.width == working.width && mode.height == working.height && mode.depth == working.colourDepth)
                selectedMode = i;
        }
        // A device without modes keeps the working size and depth.
        if (selectedMode < 0 && modes.count > 0) {
            selectedMode = 0;
            working.width = static_cast<uint16_t>(modes.items[0].width);
            working.height = static_cast<uint16_t>(modes.items[0].height);
            working.SetResolutionCode();
            working.colourDepth = static_cast<uint16_t>(modes.items[0].depth);
        }
    }
    SetFont("Micro8");
    for (int r = 0; r < kModeRows; ++r) {
        CPxlButtonControl& row = modeRows[r];
        if (r < modes.count) {
            if (row.Created())
                row.Close();
            row.Create(this, CRectangulo(73, 492 + 15 * r, 174, 505 + 15 * r), "", 0x840, kModeRowId, kWhite,
                       kNoColour);
            row.SetColorCheckedTx(CColor(200, 220, 240), kNoColour);
            row.SetMargin(0);
            row.SetFont("helcb11");
        } else if (row.Created()) {
            row.Close();
        }
    }
    int first = selectedMode - 2;
    if (first > modes.count - kModeRows)
        first = modes.count - kModeRows;
    if (first < 0)
        first = 0;
    FillResolutionRows(first);
    if (modes.count > kModeRows) {
        if (!modeBar.Created())
            modeBar.Create(this, CRectangulo(183, 485, 198, 576), kScrollId);
        modeBar.SetRangeStep(modes.count, kModeRows, 1, 4);
    } else if (modeBar.Created()) {
        modeBar.Close();
    }
    modeBar.SetPos(first);
}

void CMatchConfigDialog::FillResolutionRows(int first)
{
    if (first > modes.count - kModeRows)
        first = modes.count - kModeRows;
    if (first < 0)
        first = 0;
    for (int r = 0; r < kModeRows && first + r < modes.count; ++r) {
        const Mode& m = modes.items[first + r];
        char text[48];
        std::snprintf(text, sizeof text, "%uX%uX%u", m.width, m.height, m.depth);
        modeRows[r].SetText(text, true);
        modeRows[r].SetCheck(first + r == selectedMode);
    }
}

int CMatchConfigDialog::OnReturn(CPxlWindow& control)
{
    *record = working;
    if (weatherSection && gCurrentMatch) {
        CMatchRecord& match = *gCurrentMatch;
        match.pitch = static_cast<int32_t>(weather == kSnow ? 4 : weather);
        match.rain = weather == kRainy ? 100 : 0;
        match.snow = weather == kSnow ? 100 : 0;
    }
    EndModal(control.CtlId());
    return 1;
}

int CMatchConfigDialog::OnCameraClick(CPxlWindow& control)
{
    working.camera = static_cast<uint32_t>(control.value);
    for (CPxlStaticControl& marker : markers)
        marker.Close();
    for (int m = 0; m < kMarkers; ++m) {
        if (kMarkerPlaces[m].camera != working.camera)
            continue;
        markers[m].Create(this, kMarkerPlaces[m].rect, "", kWsTransparent, 0, kNoColour, kNoColour);
        const int a = kMarkerPlaces[m].arrow;
        if (arrows[a].Created())
            markers[m].SetImage(arrows[a], arrowMasks[a], 0, 0, 50, 0);
        markers[m].Invalidate(true);
    }
    return 1;
}

int CMatchConfigDialog::OnDeviceRowClick(CPxlWindow& control)
{
    const uint32_t key = static_cast<uint32_t>(control.value);
    working.api = key >> 16;
    working.device = key & 0xFFFF;
    if (working.api < 2) {
        working.textureFilter = 3;
        working.stadiumQuality = 1;
        ShowValues();
        return 1;
    }
    OnDirect3DClick(control);
    return 1;
}

int CMatchConfigDialog::OnDirect3DClick(CPxlWindow& control)
{
    if (control.CtlId() == kDirect3DId) {
        for (int k : {0, 1, 3})
            deviceSquares[k].SetCheck(false);
        deviceSquares[2].SetCheck(true);
        direct3D.SetCheck(true);
        const uint32_t key = static_cast<uint32_t>(deviceSquares[2].value);
        working.api = key >> 16;
        working.device = key & 0xFFFF;
    }
    // The defaults a hardware device brings: its texture memory decides
    // between the light and the full graphics.
    CPxl_API* api = CPxlMainWindow::GetAPI(static_cast<TIdAPI>(working.api));
    CDevice* device = api ? api->GetDevice(static_cast<int>(working.device)) : nullptr;
    if (device) {
        const auto memory = static_cast<int32_t>(device->GetTextureMemory(true));
        const int32_t threshold = static_cast<int32_t>(working.device) <= 0 ? 0x500000 : 0x400000;
        if (memory < threshold) {
            working.textureFilter = device->CanTextureFiltering(1) ? 2 : 3;
            working.stadiumQuality = 1;
        } else {
            working.textureFilter = device->CanTextureFiltering(3)   ? 0
                                    : device->CanTextureFiltering(2) ? 1
                                    : device->CanTextureFiltering(1) ? 2
                                                                     : 3;
            working.stadiumQuality = 0;
        }
    }
    ShowValues();
    return 1;
}

int CMatchConfigDialog::OnSoundDriverItem(CPxlWindow& control)
{
    SelectSoundDriver(static_cast<int>(control.CtlId() - kFirstDriverItem));
    return 1;
}

uint8_t* CMatchConfigDialog::ToggledSetting(uint32_t id)
{
    switch (id) {
    case kGrassId: return &working.grass;
    case kInterpolationId: return &working.interpolation;
    case kAtmosphericId: return &working.atmosphericEffects;
    case kLightingId: return &working.lighting;
    case kOfficialsId: return &working.officialsVisible;
    case kReplaysId: return &working.autoReplays;
    case kAntialiasId: return &working.antialiasing;
    case kRefreshId: return &working.waitVerticalRefresh;
    case kEaxId: return &working.eax;
    case kMixingId: return &working.hardwareMixing;
    case kSoundId: return &working.soundOn;
    case kChannelFx: return &working.soundEffects;
    case kChannelAmbient: return &working.ambientSound;
    case kChannelCommentary: return &working.commentary;
    default: return nullptr;
    }
}

int CMatchConfigDialog::OnToggle(CPxlWindow& control)
{
    const uint32_t id = control.CtlId();
    uint8_t* setting = ToggledSetting(id);
    if (!setting)
        return 1;
    *setting = *setting ? 0 : 1;
    // Value buttons repaint everything; check boxes flip their own mark.
    if (id == kGrassId || id == kInterpolationId || id == kAtmosphericId || id == kLightingId) {
        ShowValues();
    } else if (auto* box = dynamic_cast<CPxlControl*>(&control)) {
        box->SetCheck(!box->Checked());
    }
    return 1;
}

int CMatchConfigDialog::OnSoundSwitch(CPxlWindow& control)
{
    OnToggle(control);
    ShowValues();
    return 1;
}

int CMatchConfigDialog::OnChannelSwitch(CPxlWindow& control) { return OnSoundSwitch(control); }

int CMatchConfigDialog::OnCycle(CPxlWindow& control)
{
    const uint32_t id = control.CtlId();
    uint32_t* setting = id == kStadiumQualityId ? &working.stadiumQuality
                        : id == kStadiumDetailId ? &working.stadiumDetail
                        : id == kShadowsId       ? &working.shadows
                        : id == kFilterId        ? &working.textureFilter
                                                 : nullptr;
    if (setting)
        *setting = NextValue(id, *setting);
    ShowValues();
    return 1;
}

int CMatchConfigDialog::On3DSoundQualityClick(CPxlWindow&)
{
    working.sound3DQuality = NextValue(kQuality3DId, working.sound3DQuality);
    ShowText(sound3DQuality, ValueText(kQuality3DId, working.sound3DQuality));
    return 1;
}

int CMatchConfigDialog::OnKnob(CPxlWindow& control)
{
    const int x = control.rect.left;
    switch (control.CtlId()) {
    case 41: working.masterVolume = static_cast<uint16_t>((15600 - 100 * x) / 156); break;
    case 42: working.effectsVolume = static_cast<uint16_t>(100 * x / 156); break;
    case 43: working.ambientVolume = static_cast<uint16_t>((15600 - 100 * x) / 156); break;
    case 44: working.commentaryVolume = static_cast<uint16_t>(100 * x / 156); break;
    case kBrightnessId: working.brightness = static_cast<uint16_t>(100 * x / 132); break;
    default: break;
    }
    return 1;
}

int CMatchConfigDialog::OnResolutionScroll(CPxlWindow&)
{
    FillResolutionRows(static_cast<int>(modeBar.Pos()));
    return 1;
}

int CMatchConfigDialog::OnResolutionRowClick(CPxlWindow& control)
{
    for (int r = 0; r < kModeRows; ++r) {
        if (&modeRows[r] != &control)
            continue;
        modeRows[r].SetCheck(true);
        const int index = static_cast<int>(modeBar.Pos()) + r;
        if (index < 0 || index >= modes.count)
            return 1;
        const Mode& m = modes.items[index];
        working.width = static_cast<uint16_t>(m.width);
        working.SetResolutionCode();
        working.height = static_cast<uint16_t>(m.height);
        working.SetResolutionCode();
        working.colourDepth = static_cast<uint16_t>(m.depth);
        ShowValues();
        return 1;
    }
    return 1;
}

int CMatchConfigDialog::OnWeatherClick(CPxlWindow&)
{
    weather = NextValue(kWeatherId, weather);
    ShowText(weatherValue, ValueText(kWeatherId, weather));
    return 1;
}

int CMatchConfigDialog::OnDayNightClick(CPxlWindow&)
{
    working.nightMatch = working.nightMatch ? 0 : 1;
    if (gCurrentMatch)
        gCurrentMatch->night = working.nightMatch != 0;
    ShowValues();
    return 1;
}

#undef OPCIONES
#undef GENERAL
