#pragma once
#include <memory>

#include "platform/audio/Audio.h"
#include "platform/synth/Synth.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/core/Str.h"
#include "sonvik/data/SonvikFile.h"

// The bottom of the sound library: one process-wide output device, its
// primary buffer and listener, the probe buffer that reaches property sets,
// and the buffer services every playable uses. Everything but the device list
// works only while ready (after a successful Sonvik_Init).

using SonvikBuffer = std::shared_ptr<plat::audio::Buffer>;
using SonvikListener = std::shared_ptr<plat::audio::Listener>;
using SonvikDevice = std::shared_ptr<plat::audio::Device>;
using SonvikMusic = std::shared_ptr<plat::synth::Music>;

enum SonvikSpeakerConfig : int {
    kSonvikSpeakersHeadphones = 0,
    kSonvikSpeakersMono = 1,
    kSonvikSpeakersSurround = 2,
    kSonvikSpeakersStereoNarrow = 3,
    kSonvikSpeakersStereoWide = 4,
    kSonvikSpeakersStereoMaximum = 5,
    kSonvikSpeakersQuad = 6,
    kSonvikSpeakersSurround2 = 7,
};

int Sonvik_NDevices();
const CLista<CStr<256>>& Sonvik_Devices();
bool Sonvik_Init(const void* window, int device);
bool Sonvik_End();
bool Sonvik_Ready();
bool Sonvik_SetSpeakerConfig(int config);

bool _Sonvik_GetDirectSound(SonvikDevice& out);
bool _Sonvik_GetDirectSoundEAX(SonvikBuffer& out);
bool _Sonvik_Get3DSoundListener(SonvikListener& out);
bool _Sonvik_HaveEAX();

bool _Sonvik_PrepareDSBD(plat::audio::BufferDesc& desc, plat::audio::WaveFormat& format, int frames,
                         const CSonvikSampleInfo& info, bool staticWish, bool hardwareWish, bool is3D, int algorithm,
                         bool deferred);
bool _Sonvik_CreateDirectSoundBuffer(const plat::audio::BufferDesc& desc, SonvikBuffer& out, bool unused);
bool _Sonvik_CreateDirectSoundBuffer(SonvikBuffer& out, int frames, const CSonvikSampleInfo& info, bool staticWish,
                                     bool hardwareWish, bool is3D, int algorithm);
// hardware: a deferred buffer may take a free hardware voice as it starts.
bool _Sonvik_PlayDirectSoundBuffer(const SonvikBuffer& buffer, bool loop, bool hardware = true);
bool _Sonvik_DirectSoundBufferIsPlaying(const SonvikBuffer& buffer);
bool _Sonvik_DSB_UsingHardware(const SonvikBuffer& buffer);

int _Sonvik_NHardwareChannels();
int _Sonvik_NHardware3DChannels();
int _Sonvik_NFreeHardwareChannels();
int _Sonvik_NFreeHardware3DChannels();
int _Sonvik_NTotalHardwareChannels();

bool Sonvik_AddDefaultDLS(const CSonvikFile& file);
void Sonvik_FreeDefaultDLS();
const CLista<CSonvikFile>& Sonvik_GetDefaultDLS();

// 0 gives -10000 (silence); v gives 100 x trunc(-10 x log2(100 / v)).
int _Sonvik_DSVolume(int volume);

// The music half (ports arrive with the synthesizer).
int Sonvik_N_MIDI_Devices();
const CLista<CStr<256>>& Sonvik_MIDI_Devices();
bool _Sonvik_DirectMusicReady();
bool _Sonvik_GetDirectMusic(SonvikMusic& out);
// The identity of the MIDI port at a list index.
bool _Sonvik_MIDIPortId(int index, plat::audio::Guid& id);

// The speaker setting each configuration passes to the device.
uint32_t _Sonvik_SpeakerSetting(int config);
