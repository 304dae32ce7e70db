#pragma once
#include <cstdint>

#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/NamePlates.h"
#include "manager/app/frame/PopupButtons.h"
#include "pxlkit/gui/Dialog.h"

class CMenuSoundDirector;

// The sound and presentation settings: master, music and effects volumes
// with their switches, the effects level, the window transitions, the
// output and MIDI devices and, inside a career, the personal information
// level. Every change applies at once; a new device waits for OK. The small
// form (main menu and screen 976) has no speech or information controls.
class COptionsDialog : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    // The knobs' travel in their tracks.
    static constexpr int kKnobTravel = 158;

    using CPxlDialog::Create;
    int Create(CPxlWindow* parent);
    void PaintWindow(CPxlDrawContext& ctx) override;

    int OnOk(CPxlWindow& w);
    int OnMasterSwitch(CPxlWindow& w);
    int OnMusicSwitch(CPxlWindow& w);
    int OnEffectsLevel(CPxlWindow& w);
    int OnTransitions(CPxlWindow& w);
    int OnInfoLevel(CPxlWindow& w);
    int OnMidiDevice(CPxlWindow& w);
    int OnOutputDevice(CPxlWindow& w);
    int OnKnob(CPxlWindow& w);

    // A knob's position in its track (0 to kKnobTravel).
    static int KnobX(const CPxlWindow& knob) { return knob.rect.left; }
    static void PlaceKnob(CPxlWindow& knob, int x);

    bool mini = false;
    int height = 0;

    CPxlSurface background, switchMark, switchMask, knobPicture, knobMask;
    CPxlSurface okOff, okOffMask, okOn, okOnMask, popupOn, popupOff, popupMask;

    CIconButtonBase okButton;
    CPxlButtonControl masterSwitch, musicSwitch, speechSwitch;
    CPxlWindow masterTrack, musicTrack, effectsTrack, speechTrack;
    CPxlButtonControl masterKnob, musicKnob, effectsKnob, speechKnob;
    CPxlButtonControl effectsOff, effectsAll, effectsSome;
    CPxlButtonControl transitionsOn, transitionsOff;
    CPxlButtonControl infoLevels[4];
    CStaticText infoLabels[4];
    CPopupButton outputPopup, midiPopup;
    CStaticText outputName, midiName;

private:
    CMenuSoundDirector* Director() const;
    void CreateSoundControls(CMenuSoundDirector* director);
    void CreateCareerControls();
    void CreateDevicePopups(CMenuSoundDirector* director);
    void ChooseDevice(CPopupButton& popup, CStaticText& label, uint32_t firstId, int32_t& current, int chosen,
                      const char* name);
};
