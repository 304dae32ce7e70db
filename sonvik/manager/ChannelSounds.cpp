/*
 * Frees and remakes the device side of four kinds of channel sound while the objects themselves
 * live on. Play notes the loop flag and whether the start worked, Stop clears that note, and
 * ReCreate relies on both. Release has to read the playing state, and the position where one is
 * kept, before it destroys anything. ReCreate then builds the sound, seeks where a position was
 * kept, and only after that plays on.
 */
#include "sonvik/manager/ChannelSounds.h"

#include "sonvik/manager/SoundManager.h"

namespace {

// The playables' own Destroy and Create stop the sound through the virtual
// Stop, which clears `playing`: what Release kept must outlive them.
template <class F>
auto KeepingPlaying(bool& playing, F&& work)
{
    const bool kept = playing;
    auto result = work();
    playing = kept;
    return result;
}

} // namespace

// The result is that of ReCreate alone: false means the old resources are gone and no new sound
// was made.
bool CSonvikChannelSound::Reset()
{
    Release();
    return ReCreate();
}

// The bounds belong to the upper class: 99999 bytes give 0, 100000 give 1, 499999 give 1 and
// 500000 give 2.
int _Sonvik_MemoryClassOfBytes(long bytes)
{
    if (bytes < 100000)
        return 0;
    return bytes < 500000 ? 1 : 2;
}

// --- Wave ----------------------------------------------------------------------------

int CSonvikChannelWaveSound::MemoryClass() { return _Sonvik_MemoryClassOfBytes(GetBufferBytes()); }

// Releasing an object already released keeps what the first release kept.

void CSonvikChannelWaveSound::Release()
{
    if (!Buffer())
        return;
    // The position must be read here, as Destroy takes away the buffer it comes from.
    position = static_cast<uint32_t>(GetCurrentPosition());
    playing = IsPlaying();
    KeepingPlaying(playing, [this] {
        Destroy();
        return true;
    });
}

bool CSonvikChannelWaveSound::ReCreate()
{
    const bool made = KeepingPlaying(playing, [this] {
        // source is a plain pointer, so the prepared object has to exist still when a sharing
        // sound is made again.
        if (source)
            return CreateShared(*source);
        return Create(file, CSonvikSampleInfo(11025, 1, 8));
    });
    if (!made)
        return false;
    SetCurrentPosition(static_cast<long>(position));
    // The result tells whether the sound was made, not whether it plays: when this Play fails,
    // only the playing flag turns false.
    if (playing)
        Play(loop);
    return true;
}

bool CSonvikChannelWaveSound::Play(bool loop)
{
    this->loop = loop;
    playing = CSonvikWaveSound::Play(loop);
    return playing;
}

void CSonvikChannelWaveSound::Stop()
{
    playing = false;
    CSonvikWaveSound::Stop();
}

// --- Wave box ----------------------------------------------------------------------------

void CSonvikChannelWaveBox::Release()
{
    if (!Output().Buffer())
        return;
    playing = IsPlaying();
    // Reading is paused before the output is destroyed; ReCreate resumes it instead of calling
    // PlayID again.
    PauseRead();
    CSonvikWaveBox::Destroy();
}

bool CSonvikChannelWaveBox::ReCreate()
{
    const bool made = KeepingPlaying(playing, [this] { return CSonvikWaveBox::Create(sampleInfo, false); });
    if (playing)
        UnpauseRead();
    return made;
}

bool CSonvikChannelWaveBox::PlayID(unsigned long id, bool loop)
{
    playID = id;
    this->loop = loop;
    playing = CSonvikWaveBox::Play(static_cast<uint32_t>(id), loop);
    return playing;
}

void CSonvikChannelWaveBox::Stop()
{
    playing = false;
    CSonvikWaveBox::Stop();
}

// --- MIDI ----------------------------------------------------------------------------------

void CSonvikChannelMIDISong::Release()
{
    if (!Created())
        return;
    playing = IsPlaying();
    position = GetCurrentPosition();
    KeepingPlaying(playing, [this] {
        CSonvikMIDISong::Stop();
        Destroy();
        return true;
    });
}

bool CSonvikChannelMIDISong::ReCreate()
{
    // The default device may have changed since the song was made, so it is asked for anew.
    // Without a manager the former device number stays.
    if (CSonvikSoundManager* manager = Sonvik_Man())
        device = manager->GetDefaultMIDIDevice();
    // CreateWithDLS assigns to these very members and takes the file by reference, so it is given
    // copies that do not alias them.
    const CSonvikFile song = file;
    const CLista<CSonvikFile> files = dlsFiles;
    const CLista<void*> data = dlsData;
    const CLista<long> lengths = dlsLengths;
    const bool made =
        KeepingPlaying(playing, [&] { return CreateWithDLS(song, files, data, lengths, device); });
    if (!made)
        return false;
    SetCurrentPosition(position);
    if (playing)
        Play(loop);
    return true;
}

bool CSonvikChannelMIDISong::CreateWithDLS(const CSonvikFile& file, CLista<CSonvikFile> dlsFiles,
                                           CLista<void*> data, CLista<long> lengths, int device)
{
    // Everything the song is made of is stored before Create runs, so ReCreate can try again even
    // after a failed attempt.
    this->file = file;
    this->dlsFiles = dlsFiles;
    dlsData = data;
    dlsLengths = lengths;
    this->device = device;
    return CSonvikMIDISong::Create(file, dlsFiles, data, lengths, device);
}

bool CSonvikChannelMIDISong::Play(bool loop)
{
    this->loop = loop;
    playing = CSonvikMIDISong::Play(loop);
    return playing;
}

void CSonvikChannelMIDISong::Stop()
{
    playing = false;
    CSonvikMIDISong::Stop();
}

// --- Tracker module ----------------------------------------------------------------------------

void CSonvikChannelMODSong::Release()
{
    if (!Created())
        return;
    // No position is noted for a module, so ReCreate restarts it without a seek.
    playing = IsPlaying();
    KeepingPlaying(playing, [this] {
        CSonvikMODSong::Stop();
        Destroy();
        return true;
    });
}

bool CSonvikChannelMODSong::ReCreate()
{
    const bool made = KeepingPlaying(playing, [this] { return Create(file); });
    if (!made)
        return false;
    if (playing)
        Play(loop);
    return true;
}

bool CSonvikChannelMODSong::Play(bool loop)
{
    this->loop = loop;
    playing = CSonvikMODSong::Play(loop);
    return playing;
}

void CSonvikChannelMODSong::Stop()
{
    playing = false;
    CSonvikMODSong::Stop();
}
