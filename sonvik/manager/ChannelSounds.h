#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "pxlkit/core/Lista.h"
#include "sonvik/data/SonvikFile.h"
#include "sonvik/music/MIDISong.h"
#include "sonvik/music/ModSong.h"
#include "sonvik/playables/WaveBox.h"
#include "sonvik/playables/WaveSound.h"

// The sound manager's channel objects: the four playables with a front that
// lets the manager free a sound's device resources on a device or settings
// change and make it again where it was. Release keeps the file, the play
// position and whether the sound played and looped; ReCreate makes the
// sound again from them and plays on when it was playing. The objects take
// no lock of their own: their owner (a channel record or a prepared level)
// serialises the calls.
class CSonvikChannelSound {
public:
    virtual ~CSonvikChannelSound() = default;
    // 0, 1 or 2: which memory usage class the sound needs.
    virtual int MemoryClass() = 0;
    virtual void Release() = 0;
    virtual bool ReCreate() = 0;
    virtual bool Reset();
};

// Memory classes of a sound's size in bytes.
int _Sonvik_MemoryClassOfBytes(long bytes);

class CSonvikChannelWaveSound : public CSonvikChannelSound, public CSonvikWaveSound {
public:
    CSonvikChannelWaveSound() = default;
    ~CSonvikChannelWaveSound() override = default;

    int MemoryClass() override;
    void Release() override;
    bool ReCreate() override;

    bool Play(bool loop) override;
    void Stop() override;

    CSonvikFile file;
    // The prepared object whose buffer this one shares; null with data of its own.
    CSonvikChannelWaveSound* source = nullptr;
    uint32_t position = 0;
    bool playing = false;
    bool loop = false;
};

class CSonvikChannelWaveBox : public CSonvikChannelSound, public CSonvikWaveBox {
public:
    CSonvikChannelWaveBox() = default;
    ~CSonvikChannelWaveBox() override = default;

    int MemoryClass() override { return 0; }
    void Release() override;
    bool ReCreate() override;
    virtual bool PlayID(unsigned long id, bool loop);

    using CSonvikWaveBox::Play;
    using CSonvikWaveBox::Stop;
    void Stop() override;

    CSonvikSampleInfo sampleInfo;
    unsigned long playID = 0;
    bool playing = false;
    bool loop = false;
};

class CSonvikChannelMIDISong : public CSonvikChannelSound, public CSonvikMIDISong {
public:
    CSonvikChannelMIDISong() = default;
    ~CSonvikChannelMIDISong() override = default;

    int MemoryClass() override { return 1; }
    void Release() override;
    bool ReCreate() override;
    // Keeps what the song is made of (the blocks stay their owner's), then makes it.
    bool CreateWithDLS(const CSonvikFile& file, CLista<CSonvikFile> dlsFiles, CLista<void*> data,
                       CLista<long> lengths, int device);

    bool Play(bool loop) override;
    void Stop() override;

    CSonvikFile file;
    CLista<CSonvikFile> dlsFiles;
    CLista<void*> dlsData;
    CLista<long> dlsLengths;
    // Keeps the prepared blocks in dlsData alive while the song may be made again.
    std::vector<std::shared_ptr<uint8_t[]>> dlsKeep;
    int device = -1;
    long position = 0;
    bool playing = false;
    bool loop = false;
};

class CSonvikChannelMODSong : public CSonvikChannelSound, public CSonvikMODSong {
public:
    CSonvikChannelMODSong() = default;
    ~CSonvikChannelMODSong() override = default;

    int MemoryClass() override { return 1; }
    void Release() override;
    bool ReCreate() override;

    bool Play(bool loop) override;
    void Stop() override;

    CSonvikFile file;
    bool playing = false;
    bool loop = false;
};
