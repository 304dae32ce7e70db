#include "manager/app/menus/OptionsDialog.h"

#include <cstdio>

#include "manager/app/sound/MenuSoundDirector.h"
#include "manager/app/frame/GeneralButtonFaces.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/database/GameConfig.h"
#include "platform/Time.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/graphics2d/FontInfo.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

// A device's name, the system's and often long, fitted to its label; the
// item keeps the whole name.
void ShowDeviceName(CStaticText& label, const char* name)
{
    label.SetText(FitTextToWidth(label.FontInfo(), name ? name : "", label.Width()).c_str(), false);
}

// Control ids.
enum : uint32_t {
    kMusicSwitch = 100,
    kEffectsOff = 101,
    kEffectsAll = 102,
    kEffectsSome = 103,
    kOptionsDialogSpeechSwitch = 104,
    kMasterSwitch = 105,
    kTransitionsOff = 106,
    kTransitionsOn = 107,
    kMusicKnob = 108,
    kEffectsKnob = 109,
    kSpeechKnob = 110,
    kMasterKnob = 111,
    kInfoLevel4 = 112,
    kFirstMidi = 150,
    kLastMidi = 165,
    kFirstOutput = 200,
    kLastOutput = 215,
    kOk = 900,
};

constexpr uint32_t kOptionsDialogSwitchStyle = 0x10800;
constexpr uint32_t kOptionsDialogRadioStyle = 0x20800;
constexpr uint32_t kOptionsDialogFirstRadioStyle = 0x30800;
constexpr uint32_t kKnobStyle = 0xC00;
constexpr uint32_t kCentredTop = 0x100;
constexpr int kOptionsDialogWidth = 383;
constexpr int kOptionsDialogLeft = 208;
constexpr int kFullHeight = 571;
constexpr int kMiniHeight = 366;
constexpr int kTrackWidth = 174;
constexpr int kKnobSize = 16;
constexpr uint32_t kOnEvent = 77;
constexpr uint32_t kOffEvent = 78;

const char* const kOptionsDialogFolder = "Graficos\\vent_opciones\\";

// The information levels' radios by level 4, 3, 2, 1: place, size and picture.
struct InfoRadio {
    int x, fromBottom, w, h;
    const char* picture;
};
constexpr InfoRadio kInfoRadios[4] = {{32, 161, 33, 39, "ico1.bmp"},
                                      {137, 161, 21, 39, "ico2.bmp"},
                                      {241, 161, 11, 33, "ico3.bmp"},
                                      {326, 153, 8, 25, "ico4.bmp"}};
// Their labels: text and rectangle, bottoms counted from the dialog's foot.
struct InfoLabel {
    const char* text;
    int left, right, fromBottom;
};
constexpr InfoLabel kInfoLabels[4] = {{"Information,\nsuggestions and\nhelp", 17, 95, 51},
                                      {"Information and\nsuggestions", 112, 186, 62},
                                      {"Information", 206, 275, 75},
                                      {"Minimum\nInformation", 282, 351, 64}};
constexpr int kInfoLabelTop = 137;

// The captions of the paint; y values at or above kFromFoot count up from the dialog's foot.
constexpr int kFromFoot = 10000;
struct OptionCaption {
    const char* text;
    int left, top, right, bottom;
    bool fullOnly;
};
constexpr OptionCaption kCaptions[] = {
    {"TRANSITIONS", 75, kFromFoot + 50, 167, kFromFoot + 35, false},
    {"MUSIC", 18, 98, 75, 113, false},
    {"SOUND FX", 291, 169, 371, 184, false},
    {"MASTER VOLUME", 269, 42, 368, 57, false},
    {"STAFF\nSPEECH", 14, 301, 76, 328, true},
};
constexpr OptionCaption kSmallCaptions[] = {
    {"OFF", 86, 65, 125, 80, false},
    {"OFF", 258, 130, 297, 145, false},
    {"OFF", 86, 197, 125, 212, false},
    {"SOME", 38, 220, 92, 235, false},
    {"ALL", 10, 197, 64, 212, false},
    {"ON", 200, kFromFoot + 50, 232, kFromFoot + 35, false},
    {"OFF", 261, kFromFoot + 50, 300, kFromFoot + 35, false},
    {"OFF", 260, 262, 299, 277, true},
};

int KnobForVolume(int volume) { return COptionsDialog::kKnobTravel - volume * COptionsDialog::kKnobTravel / 100; }

// A picture, or a mask, of a folder.
void Load(CPxlSurface& s, const char* folder, const char* name, bool mask = false)
{
    char path[128];
    std::snprintf(path, sizeof path, "%s%s", folder, name);
    mask ? LoadMask(s, path) : LoadPicture(s, path);
}

void Write(CPxlDrawContext& ctx, const char* text, int left, int top, int right, int bottom, int h)
{
    const auto y = [h](int v) { return v >= kFromFoot ? h - (v - kFromFoot) : v; };
    ctx.Text(text, CRectangulo(left, y(top), right, y(bottom)), 256, 0);
}

} // namespace

const PXLW_MSGENTRY COptionsDialog::pxlwMsgEntry[] = {
    {kNcClick, kOk, kOk, PxlwOn(&COptionsDialog::OnOk)},
    {kNcClick, kMusicSwitch, kMusicSwitch, PxlwOn(&COptionsDialog::OnMusicSwitch)},
    {kNcClick, kEffectsOff, kEffectsSome, PxlwOn(&COptionsDialog::OnEffectsLevel)},
    {kNcClick, kMasterSwitch, kMasterSwitch, PxlwOn(&COptionsDialog::OnMasterSwitch)},
    {kNcClick, kTransitionsOff, kTransitionsOn, PxlwOn(&COptionsDialog::OnTransitions)},
    {kNcClick, kInfoLevel4, kInfoLevel4 + 3, PxlwOn(&COptionsDialog::OnInfoLevel)},
    {kNcClick, kFirstMidi, kLastMidi, PxlwOn(&COptionsDialog::OnMidiDevice)},
    {kNcClick, kFirstOutput, kLastOutput, PxlwOn(&COptionsDialog::OnOutputDevice)},
    {kNcDragStep, kMusicKnob, kEffectsKnob, PxlwOn(&COptionsDialog::OnKnob)},
    {kNcDragStep, kMasterKnob, kMasterKnob, PxlwOn(&COptionsDialog::OnKnob)},
    {kNcDragEnd, kMusicKnob, kEffectsKnob, PxlwOn(&COptionsDialog::OnKnob)},
    {kNcDragEnd, kMasterKnob, kMasterKnob, PxlwOn(&COptionsDialog::OnKnob)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP COptionsDialog::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, COptionsDialog::pxlwMsgEntry};

CMenuSoundDirector* COptionsDialog::Director() const { return MainSoundDirector(); }

void COptionsDialog::PlaceKnob(CPxlWindow& knob, int x)
{
    knob.Move(CRectangulo(x, 0, x + kKnobSize, kKnobSize), 1);
}

int COptionsDialog::Create(CPxlWindow* parent)
{
    const uint32_t screenId = parent ? parent->CtlId() : 0;
    mini = screenId == 20030 || screenId == 976;
    height = mini ? kMiniHeight : kFullHeight;
    const int top = (600 - height) / 2;
    const int result =
        CPxlDialog::Create(parent, CRectangulo(kOptionsDialogLeft, top, kOptionsDialogLeft + kOptionsDialogWidth, top + height), "", 0x40A, 0, kWhite, kBlack);
    if (!result)
        return result;
    SetFont("helneb15");

    Load(background, kOptionsDialogFolder, mini ? "fondo_mini.jpg" : "fondo.jpg");
    CPxlDrawContext title;
    if (background.Created() && title.Create(185, 15, PxlGetDepth(), 0, kNoColorKey)) {
        title.IdxFillRect(0);
        title.SetFont("helneb15");
        title.SetColorFG(kWhite);
        title.Text("OPTIONS", CRectangulo(0, 0, 185, 15), 256, 0);
        background.DoSuperponer(CRectangulo(99, 11, 99 + 185, 11 + 15), title, CPunto(0, 0));
    }
    Load(switchMark, kOptionsDialogFolder, "crunom.bmp");
    Load(switchMask, kOptionsDialogFolder, "crunom_alpha.bmp", true);
    Load(knobPicture, kOptionsDialogFolder, "mando_volu.bmp");
    Load(knobMask, kOptionsDialogFolder, "mando_volu_alpha.bmp", true);
    const char* const buttons = "Graficos\\botones\\General\\";
    LoadGeneralButtonFaces(okOn, okOff, okOnMask, okOffMask);
    Load(popupOn, buttons, "bot20_on.bmp");
    Load(popupOff, buttons, "bot20_off.bmp");
    Load(popupMask, buttons, "bot20_alpha.bmp", true);

    okButton.Create(this, CRectangulo(282, height - 38, 282 + 95, height - 38 + 34), "OK", 0x800, kOk, kWhite,
                    CColor(kNoColour));
    okButton.SetFont("helncb12");
    okButton.SetImage(okOff, okOffMask, 0, 0, 0, 0);
    HearOverPlate(okButton, okOffMask);
    okButton.SetImage(okOn, okOnMask, 2, 0, 0, 0);
    // OK is the dialog's only way out: Enter's and Escape's.
    AddAccelerator(kPxlKeyEnter, kOk);
    AddAccelerator(kPxlKeyEscape, kOk);

    CMenuSoundDirector* director = Director();
    CreateSoundControls(director);
    if (!mini)
        CreateCareerControls();
    CreateDevicePopups(director);

    const int transitionsY = height - (mini ? 54 : 52);
    transitionsOn.Create(this, CRectangulo(185, transitionsY, 185 + 20, transitionsY + 19), "", kOptionsDialogFirstRadioStyle,
                         kTransitionsOn, kWhite, CColor(kNoColour));
    transitionsOff.Create(this, CRectangulo(246, transitionsY, 246 + 20, transitionsY + 19), "", kOptionsDialogRadioStyle,
                          kTransitionsOff, kWhite, CColor(kNoColour));
    for (CPxlButtonControl* radio : {&transitionsOn, &transitionsOff})
        radio->SetImage(switchMark, switchMask, 2, 0, 0, 0);
    (OpenModesEnabled() ? transitionsOn : transitionsOff).SetCheck(true);
    SetOpenMode(5);
    return result;
}

void COptionsDialog::CreateSoundControls(CMenuSoundDirector* director)
{
    const auto makeSwitch = [this](CPxlButtonControl& b, int x, int y, uint32_t id) {
        b.Create(this, CRectangulo(x, y, x + 20, y + 19), "", kOptionsDialogSwitchStyle, id, kWhite, CColor(kNoColour));
        b.SetImage(switchMark, switchMask, 2, 0, 0, 0);
    };
    const auto makeKnob = [this](CPxlWindow& track, CPxlButtonControl& knob, int x, int y, uint32_t id) {
        track.Create(this, CRectangulo(x, y, x + kTrackWidth, y + kKnobSize), "", 0x800, 0, CColor(kNoColour),
                     CColor(kNoColour));
        knob.Create(&track, CRectangulo(0, 0, kKnobSize, kKnobSize), "", kKnobStyle, id, CColor(kNoColour),
                    CColor(kNoColour));
        knob.SetImage(knobPicture, knobMask, 0, 0, 0, 0);
        knob.SetDragBox(knob.CliRect());
    };
    const auto makeRadio = [this](CPxlButtonControl& b, int x, int y, uint32_t style, uint32_t id) {
        b.Create(this, CRectangulo(x, y, x + 20, y + 19), "", style, id, kWhite, CColor(kNoColour));
        b.SetImage(switchMark, switchMask, 2, 0, 0, 0);
    };
    makeSwitch(masterSwitch, 117, 62, kMasterSwitch);
    makeKnob(masterTrack, masterKnob, 134, 91, kMasterKnob);
    makeSwitch(musicSwitch, 247, 128, kMusicSwitch);
    makeKnob(musicTrack, musicKnob, 76, 157, kMusicKnob);
    makeRadio(effectsOff, 117, 194, kOptionsDialogFirstRadioStyle, kEffectsOff);
    makeRadio(effectsAll, 60, 194, kOptionsDialogRadioStyle, kEffectsAll);
    makeRadio(effectsSome, 88, 218, kOptionsDialogRadioStyle, kEffectsSome);
    makeKnob(effectsTrack, effectsKnob, 134, 223, kEffectsKnob);

    if (!director) {
        for (CPxlButtonControl* b : {&masterSwitch, &musicSwitch, &effectsOff})
            b->SetCheck(true);
        PlaceKnob(masterKnob, kKnobTravel);
        PlaceKnob(effectsKnob, kKnobTravel);
        for (CPxlButtonControl* b :
             {&masterSwitch, &musicSwitch, &effectsOff, &effectsAll, &effectsSome, &masterKnob, &musicKnob, &effectsKnob})
            b->Enable(false, false);
        return;
    }
    const bool musicOff = !(director->musicOn && director->soundOn);
    musicSwitch.SetCheck(musicOff);
    PlaceKnob(musicKnob, musicOff ? 0 : director->GetMusicVolume() * kKnobTravel / 100);

    if (director->effectsLevel <= 1) {
        effectsOff.SetCheck(true);
        PlaceKnob(effectsKnob, kKnobTravel);
    } else {
        (director->effectsLevel == 2 ? effectsSome : effectsAll).SetCheck(true);
        PlaceKnob(effectsKnob, KnobForVolume(director->GetEffectsVolume()));
    }

    masterSwitch.SetCheck(!director->soundOn);
    const int global = director->IsActive() ? director->Library().GetGlobalVolume() : 100;
    PlaceKnob(masterKnob, director->soundOn ? KnobForVolume(global) : kKnobTravel);
}

void COptionsDialog::CreateCareerControls()
{
    // Staff speech is shown but not changed here.
    speechSwitch.Create(this, CRectangulo(247, 260, 247 + 20, 260 + 19), "", kOptionsDialogSwitchStyle, kOptionsDialogSpeechSwitch, kWhite,
                        CColor(kNoColour));
    speechSwitch.SetImage(switchMark, switchMask, 2, 0, 0, 0);
    speechSwitch.SetCheck(true);
    speechTrack.Create(this, CRectangulo(76, 289, 76 + kTrackWidth, 289 + kKnobSize), "", 0x800, 0,
                       CColor(kNoColour), CColor(kNoColour));
    speechKnob.Create(&speechTrack, CRectangulo(0, 0, kKnobSize, kKnobSize), "", kKnobStyle, kSpeechKnob,
                      CColor(kNoColour), CColor(kNoColour));
    speechKnob.SetImage(knobPicture, knobMask, 0, 0, 0, 0);
    for (CPxlWindow* w : {static_cast<CPxlWindow*>(&speechSwitch), &speechTrack, static_cast<CPxlWindow*>(&speechKnob)})
        w->Enable(false, false);

    char path[128];
    for (int i = 0; i < 4; ++i) {
        const InfoRadio& r = kInfoRadios[i];
        CPxlButtonControl& radio = infoLevels[i];
        const int y = height - r.fromBottom;
        radio.Create(this, CRectangulo(r.x, y, r.x + r.w, y + r.h), "", i == 0 ? kOptionsDialogFirstRadioStyle : kOptionsDialogRadioStyle,
                     kInfoLevel4 + i, kWhite, CColor(kNoColour));
        std::snprintf(path, sizeof path, "%s%s", kOptionsDialogFolder, r.picture);
        radio.SetImage(path, 2, 0, 0, 0);
        if (optInfoLevel == static_cast<uint32_t>(4 - i))
            radio.SetCheck(true);
        const InfoLabel& l = kInfoLabels[i];
        infoLabels[i].Create(this, CRectangulo(l.left, height - kInfoLabelTop, l.right, height - l.fromBottom), l.text,
                             0x800, 0, kWhite, CColor(kNoColour));
        infoLabels[i].SetFont("helncb12");
    }
}

void COptionsDialog::CreateDevicePopups(CMenuSoundDirector* director)
{
    const int y0 = mini ? 254 : 334;
    const int w = popupOff.Created() ? popupOff.Width() : 20, h = popupOff.Created() ? popupOff.Height() : 16;
    const int labelY = mini ? 273 : 352;
    struct Popup {
        CPopupButton& button;
        CStaticText& label;
        int x, itemLeft, itemRight, labelX;
        uint32_t firstId;
    };
    const Popup popups[2] = {{outputPopup, outputName, 165, 19, 245, 11, kFirstOutput},
                             {midiPopup, midiName, 348, 175, 375, 196, kFirstMidi}};
    for (const Popup& p : popups) {
        p.button.CreatePopup(this, CRectangulo(p.x, y0, p.x + w, y0 + h), "",
                             CRectangulo(p.itemLeft, y0 + 16, p.itemRight, y0 + 32));
        p.button.AddStyle(0x800);
        p.button.SetImage(popupOff, popupMask, 0, 0, 0, 0);
        p.button.SetImage(popupOn, popupMask, 1, 0, 0, 0);
        p.button.SetImage(popupOn, popupMask, 2, 0, 0, 0);
        const bool output = p.firstId == kFirstOutput;
        CMenuSoundLibrary* library = director ? &director->Library() : nullptr;
        const int count = !library ? 0 : output ? library->NDevices() : library->N_MIDI_Devices();
        const int current = !director ? -1 : output ? director->device : director->midiDevice;
        const char* chosen = "";
        for (int i = 0; i < count; ++i) {
            const char* name = output ? library->DeviceDescription(i) : library->MIDI_DeviceDescription(i);
            p.button.AddItem(p.firstId + i, name ? name : "", 0, i == current ? 1 : 0);
            if (i == current && name)
                chosen = name;
        }
        p.label.Create(this, CRectangulo(p.labelX, labelY, p.labelX + 175, labelY + 14), "", 0x800, 0, kWhite,
                       CColor(kNoColour));
        ShowDeviceName(p.label, chosen);
    }
}

void COptionsDialog::PaintWindow(CPxlDrawContext& ctx)
{
    if (background.Created())
        ctx.DrawBitmap(CRectangulo(0, 0, background.Width(), background.Height()), background, CPunto(0, 0));
    ctx.SetColorFG(kWhite);
    ctx.SetStyle(kCentredTop);
    ctx.SetFont("helncb12");
    for (const OptionCaption& c : kCaptions)
        if (!c.fullOnly || !mini)
            Write(ctx, c.text, c.left, c.top, c.right, c.bottom, height);
    if (!mini) {
        ctx.SetFont("helneb11");
        // Its two lines reach down to the levels' tops.
        Write(ctx, "PERSONAL INFORMATION\nSYSTEM", 16, kFromFoot + 187, 363, kFromFoot + 161, height);
        ctx.SetFont("helncb12");
    }
    for (const OptionCaption& c : kSmallCaptions)
        if (!c.fullOnly || !mini)
            Write(ctx, c.text, c.left, c.top, c.right, c.bottom, height);
    const int d = height - (mini ? 109 : 237);
    Write(ctx, "MIDI DRIVER", 215, d, 341, d + 15, height);
    Write(ctx, "SOUND DRIVER", 30, d, 156, d + 15, height);
}

// ---- handlers ----------------------------------------------------------------------------

int COptionsDialog::OnOk(CPxlWindow&)
{
    if (CMenuSoundDirector* director = Director())
        director->Restart();
    SetOpenMode(7);
    EndModal(1);
    return 1;
}

int COptionsDialog::OnMasterSwitch(CPxlWindow&)
{
    CMenuSoundDirector* director = Director();
    if (!director)
        return 1;
    const bool on = !masterSwitch.Checked();
    if (!on)
        director->PlayEffect(kOffEvent);
    director->SetSoundOn(on);
    if (on)
        director->PlayEffect(kOnEvent);
    const int global = director->IsActive() ? director->Library().GetGlobalVolume() : 100;
    PlaceKnob(masterKnob, on ? KnobForVolume(global) : kKnobTravel);
    return 1;
}

int COptionsDialog::OnMusicSwitch(CPxlWindow&)
{
    CMenuSoundDirector* director = Director();
    if (!director)
        return 1;
    const bool on = !musicSwitch.Checked();
    director->PlayEffect(on ? kOnEvent : kOffEvent);
    director->SetMusicOn(on);
    PlaceKnob(musicKnob, on ? director->GetMusicVolume() * kKnobTravel / 100 : 0);
    return 1;
}

int COptionsDialog::OnEffectsLevel(CPxlWindow& w)
{
    CMenuSoundDirector* director = Director();
    if (!director)
        return 1;
    plat::Sleep(500);
    const uint32_t id = w.CtlId();
    director->effectsLevel = id == kEffectsOff ? 1 : id == kEffectsAll ? 3 : 2;
    PlaceKnob(effectsKnob, id == kEffectsOff ? kKnobTravel : KnobForVolume(director->GetEffectsVolume()));
    return 1;
}

int COptionsDialog::OnTransitions(CPxlWindow& w)
{
    const bool on = w.CtlId() == kTransitionsOn;
    if (CMenuSoundDirector* director = Director()) {
        director->PlayEffect(on ? kOnEvent : kOffEvent);
        director->transitionsOn = on;
    }
    EnableOpenModes(on);
    return 1;
}

int COptionsDialog::OnInfoLevel(CPxlWindow& w)
{
    optInfoLevel = 4 - (w.CtlId() - kInfoLevel4);
    return 1;
}

void COptionsDialog::ChooseDevice(CPopupButton& popup, CStaticText& label, uint32_t firstId, int32_t& current,
                                  int chosen, const char* name)
{
    CMenuSoundDirector* director = Director();
    if (!director)
        return;
    popup.SetItem(firstId + current, 0, 0);
    director->restartPending = chosen != current;
    current = chosen;
    ShowDeviceName(label, name);
    popup.SetItem(firstId + chosen, 0, 1);
}

int COptionsDialog::OnOutputDevice(CPxlWindow& w)
{
    if (CMenuSoundDirector* director = Director())
        ChooseDevice(outputPopup, outputName, kFirstOutput, director->device, static_cast<int>(w.CtlId() - kFirstOutput),
                     w.GetText());
    return 1;
}

int COptionsDialog::OnMidiDevice(CPxlWindow& w)
{
    if (CMenuSoundDirector* director = Director())
        ChooseDevice(midiPopup, midiName, kFirstMidi, director->midiDevice, static_cast<int>(w.CtlId() - kFirstMidi),
                     w.GetText());
    return 1;
}

int COptionsDialog::OnKnob(CPxlWindow& w)
{
    CMenuSoundDirector* director = Director();
    if (!director)
        return 1;
    const int x = KnobX(w);
    switch (w.CtlId()) {
    case kMusicKnob:
        if (x == 0) {
            if (director->musicOn && director->soundOn)
                director->SetMusicOn(false);
            musicSwitch.SetCheck(true);
        } else {
            if (!director->musicOn || !director->soundOn)
                director->SetMusicOn(true);
            musicSwitch.SetCheck(false);
            director->SetMusicVolume(x * 100 / kKnobTravel);
        }
        break;
    case kEffectsKnob:
        director->SetEffectsVolume((15800 - 100 * x) / kKnobTravel);
        break;
    case kMasterKnob:
        if (x >= kKnobTravel) {
            if (director->soundOn)
                director->SetSoundOn(false);
            masterSwitch.SetCheck(true);
        } else {
            if (!director->soundOn)
                director->SetSoundOn(true);
            masterSwitch.SetCheck(false);
            if (director->IsActive())
                director->Library().SetGlobalVolume((15800 - 100 * x) / kKnobTravel);
        }
        break;
    }
    return 1;
}
