#include "sonvik/device/DirectMusic.h"


#include "sonvik/data/OutOfMemory.h"

using plat::synth::Music;
using plat::synth::Port;

namespace {

bool LoadBlock(const SonvikPerformance& performance, const void* block, long size)
{
    return block && size > 0 && performance->LoadBank(block, static_cast<size_t>(size));
}

bool LoadFile(const SonvikPerformance& performance, const CSonvikFile& file)
{
    std::unique_ptr<uint8_t[]> bytes;
    uint32_t size = 0;
    if (!_Sonvik_ReadSlice(file, bytes, size))
        return false;
    return LoadBlock(performance, bytes.get(), static_cast<long>(size));
}

bool PortFlags(int port, uint32_t& flags)
{
    SonvikMIDIPort opened;
    if (!_Sonvik_GetDirectMusicPort(opened, port, false, false))
        return false;
    flags = opened->info.flags;
    return true;
}

} // namespace

bool _Sonvik_GetDirectMusicPort(SonvikMIDIPort& out, int port, bool reverb, bool chorus)
{
    out.reset();
    SonvikMusic music;
    plat::audio::Guid id;
    if (!_Sonvik_MIDIPortId(port, id) || !_Sonvik_GetDirectMusic(music) || !music)
        return false;
    out = music->OpenPort(id, reverb, chorus);
    if (!out)
        out = music->OpenPort(id, false, false);
    return out != nullptr;
}

bool _Sonvik_MIDI_SupportDLS(int port)
{
    uint32_t flags = 0;
    return PortFlags(port, flags) && (flags & plat::synth::kPortDLS);
}

bool _Sonvik_MIDI_IsHardware(int port)
{
    uint32_t flags = 0;
    return PortFlags(port, flags) && !(flags & plat::synth::kPortSoftware);
}

bool _Sonvik_MIDI_SupportDirectSound(int port)
{
    uint32_t flags = 0;
    return PortFlags(port, flags) && (flags & plat::synth::kPortDirectSound);
}

bool _Sonvik_MIDI_SupportDirectSound3D(int port) { return _Sonvik_MIDI_SupportDirectSound(port); }

bool _Sonvik_MIDI_SupportEAX(int port) { return _Sonvik_MIDI_SupportDirectSound3D(port) && _Sonvik_HaveEAX(); }

bool _Sonvik_GetDirectMusicPortDirectSoundFormat(CSonvikSampleInfo& format, unsigned long& frames, int port)
{
    SonvikMIDIPort opened;
    if (!_Sonvik_GetDirectMusicPort(opened, port, false, false))
        return false;
    plat::audio::WaveFormat wave;
    uint32_t bytes = 0;
    if (!Music::PortFormat(*opened, wave, bytes) || bytes <= wave.blockAlign || wave.tag != 1 ||
        (wave.channels != 1 && wave.channels != 2) || (wave.bits != 8 && wave.bits != 16))
        return false;
    format = CSonvikSampleInfo(static_cast<int>(wave.rate), wave.channels, wave.bits);
    frames = bytes / wave.channels / (wave.bits / 8);
    return true;
}

bool _Sonvik_CreateDirectMusicPerformance(SonvikPerformance& out, int port, SonvikBuffer* buffer, bool,
                                          bool hardware, bool is3D, int algorithm,
                                          const _Sonvik_TReverbParams* reverb)
{
    out.reset();
    SonvikMusic music;
    if (!_Sonvik_DirectMusicReady() || !_Sonvik_GetDirectMusic(music) || !music)
        return false;
    if (port != -1 && (port < 0 || port >= Sonvik_N_MIDI_Devices()))
        return false;
    if (port == -1) {
        // The default port: no reverb on this path.
        SonvikPerformance made = plat::synth::Performance::Create(music);
        if (!made || !made->AddPort(nullptr) || !made->Activate())
            return false;
        out = made;
        return true;
    }
    if (buffer && !_Sonvik_MIDI_SupportDirectSound(port))
        return false;
    SonvikMIDIPort opened;
    if (!_Sonvik_GetDirectMusicPort(opened, port, reverb != nullptr, false))
        return false;
    if (buffer) {
        CSonvikSampleInfo format;
        unsigned long frames = 0;
        buffer->reset();
        const bool known = _Sonvik_GetDirectMusicPortDirectSoundFormat(format, frames, port);
        // A 3D buffer is mono: the port renders its mix in one channel there.
        if (is3D)
            format.channels = 1;
        if (!known ||
            !_Sonvik_CreateDirectSoundBuffer(*buffer, static_cast<int>(frames), format, false, hardware, is3D,
                                             algorithm))
            return false;
        opened->output = *buffer;
    }
    SonvikPerformance made = plat::synth::Performance::Create(music);
    bool ok = made && made->AddPort(opened);
    if (ok && reverb)
        made->SetWavesReverb(reverb->inGain, reverb->reverbMix, reverb->reverbTime, reverb->highFreqRtRatio);
    ok = ok && made->Activate();
    if (!ok) {
        if (buffer)
            buffer->reset();
        return false;
    }
    out = made;
    return true;
}

bool _Sonvik_LoadMIDIFile(SonvikSegment& out, const SonvikPerformance& performance, const CSonvikFile& file,
                          const CLista<CSonvikFile>& dls, const CLista<void*>& blocks, const CLista<long>& sizes)
{
    out.reset();
    if (!performance || file.Length() <= 0)
        return false;
    std::unique_ptr<uint8_t[]> bytes;
    uint32_t size = 0;
    if (!_Sonvik_ReadSlice(file, bytes, size))
        return false;
    SonvikSegment segment = _Sonvik_Alloc([&] { return plat::synth::Segment::FromMemory(bytes.get(), size); });
    if (!segment)
        return false;
    bytes.reset();
    const CLista<CSonvikFile>& files = dls.count > 0 ? dls : Sonvik_GetDefaultDLS();
    const bool withBlocks = blocks.count > 0 && blocks.count == sizes.count;
    bool ok = true;
    if (files.count == 0 && !withBlocks) {
        performance->LoadDefaultBank();
    } else {
        for (int i = 0; i < files.count; ++i)
            ok = LoadFile(performance, files.items[i]) && ok;
        if (withBlocks)
            for (int i = 0; i < blocks.count; ++i)
                ok = LoadBlock(performance, blocks.items[i], sizes.items[i]) && ok;
    }
    if (!ok)
        return false;
    out = segment;
    return true;
}
