#pragma once
#include <memory>

#include "platform/synth/Synth.h"
#include "pxlkit/core/Lista.h"
#include "sonvik/device/Device.h"

// The music half of the device layer: the MIDI ports, their capabilities,
// performances on them (optionally rendering into a buffer of ours, with the
// waves reverb) and MIDI files loaded with their instrument collections.
// Every out-parameter is cleared first; the caller owns what it gets.

using SonvikMIDIPort = std::shared_ptr<plat::synth::Port>;
using SonvikPerformance = std::shared_ptr<plat::synth::Performance>;
using SonvikSegment = std::shared_ptr<plat::synth::Segment>;

bool _Sonvik_GetDirectMusicPort(SonvikMIDIPort& out, int port, bool reverb, bool chorus);
bool _Sonvik_MIDI_SupportDLS(int port);
bool _Sonvik_MIDI_IsHardware(int port);
bool _Sonvik_MIDI_SupportDirectSound(int port);
bool _Sonvik_MIDI_SupportDirectSound3D(int port);
bool _Sonvik_MIDI_SupportEAX(int port);
bool _Sonvik_GetDirectMusicPortDirectSoundFormat(CSonvikSampleInfo& format, unsigned long& frames, int port);
inline bool _Sonvik_GetDMPortDSFormat(CSonvikSampleInfo& format, unsigned long& frames, int port)
{
    return _Sonvik_GetDirectMusicPortDirectSoundFormat(format, frames, port);
}

// `buffer` null: the port plays on its own; otherwise it renders into a new
// buffer of ours, handed back there. The first flag has no effect.
bool _Sonvik_CreateDirectMusicPerformance(SonvikPerformance& out, int port, SonvikBuffer* buffer, bool first,
                                          bool hardware, bool is3D, int algorithm,
                                          const _Sonvik_TReverbParams* reverb);

// The file, checked, with its collections: the files given (or the default
// ones), then the blocks in memory when their sizes match; none at all
// gives the general MIDI bank.
bool _Sonvik_LoadMIDIFile(SonvikSegment& out, const SonvikPerformance& performance, const CSonvikFile& file,
                          const CLista<CSonvikFile>& dls, const CLista<void*>& blocks, const CLista<long>& sizes);
