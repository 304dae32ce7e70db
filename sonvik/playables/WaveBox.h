#pragma once
#include <atomic>
#include <cstdint>
#include <vector>

#include "pxlkit/core/Lista.h"
#include "pxlkit/core/Locks.h"
#include "sonvik/data/SoundStream.h"
#include "sonvik/playables/StreamedWaveSound.h"

// A sound registered in a wave box under its id.
struct CSonvikWaveBoxSound {
    uint32_t id = 0;
    CSonvikFile file;
    CSonvikSampleInfo format;
};

// A play list: sound ids read in order, once or looping.
struct CSonvikWaveBoxPlay {
    uint32_t id = 0;
    CLista<uint32_t> ids;
    bool loop = false;
    bool reading = false;
    int position = -1;   // the next id to read; -1 before the first
};

// A bank of sound files played from disk one after another. One service
// thread shared by every box reads the current sound of each box's list
// being read, 4096 bytes at a time, into the box's streamed sound, keeping
// about two seconds queued; the next file follows the last without a gap.
//
// Locks, in the order the service thread takes them: the box-list lock, the
// box lock, the stream lock, the list lock (taken between letting go of the
// stream lock and taking it again).
class CSonvikWaveBox : public CSonvikPlayable, public CSonvikSound3D {
public:
    static constexpr uint32_t kNone = 0xFFFFFFFFu;
    static constexpr uint32_t kPeriodMs = 125;
    static constexpr int kPiece = 4096;

    CSonvikWaveBox();
    ~CSonvikWaveBox() override;
    CSonvikWaveBox(const CSonvikWaveBox&) = delete;
    CSonvikWaveBox& operator=(const CSonvikWaveBox&) = delete;

    bool Create(const CSonvikSampleInfo& format, bool stopFirst);
    void Destroy();

    bool AddSound(const CSonvikFile& file, uint32_t id, bool, bool, const CSonvikSampleInfo& format);
    bool ChangeSound(const CSonvikFile& file, uint32_t id, bool, bool, const CSonvikSampleInfo& format,
                     bool addIfMissing);
    bool AddPlay(CLista<uint32_t> ids, uint32_t listId);
    bool ChangePlay(CLista<uint32_t> ids, uint32_t listId, bool keepState, bool addIfMissing);
    bool ChainPlay(CLista<uint32_t> ids, uint32_t listId);
    bool ChainToPlaying(CLista<uint32_t> ids, uint32_t listId);
    bool ChainChangePlay(CLista<uint32_t> ids, uint32_t listId);
    void Free();
    int NSounds();
    int NPlay();

    bool Play(uint32_t listId, bool loop);
    void Stop(uint32_t listId);
    bool IsListPlaying();
    bool PlayingID(uint32_t& listId);
    void StopRead();
    void PauseRead();
    void UnpauseRead();

    void UseHardware(bool use) override;
    bool UsingHardware() override { return stream_.UsingHardware(); }
    bool Loopable() override { return true; }
    bool Play(bool loop) override;
    bool IsPlaying() override;
    void Stop() override;
    void SetVol(int volume) override { stream_.SetVol(volume); }
    int GetVol() override { return stream_.GetVol(); }

    CSonvikStreamedWaveSound& Output() { return stream_; }

    // One pass of the shared service thread (tests run it by hand).
    static void ServicePass();
    // Whether the shared service thread runs.
    static bool ServiceRunning();

private:
    bool HaveOutput();
    bool HaveOutputFor(const CSonvikFile& file, const CSonvikSampleInfo& format);
    bool AddSoundLocked(const CSonvikFile& file, uint32_t id, const CSonvikSampleInfo& format);
    bool AddPlayLocked(const CLista<uint32_t>& ids, uint32_t listId);
    bool ChangePlayLocked(const CLista<uint32_t>& ids, uint32_t listId, bool keepState, bool addIfMissing);
    CSonvikWaveBoxPlay* FindPlay(uint32_t listId);
    CSonvikWaveBoxSound* FindSound(uint32_t id);
    void StopReadingAll();
    void Service();
    void OpenNext();

    CMvMutex boxLock_;
    CMvMutex streamLock_;
    CMvMutex listLock_;
    CSonvikStreamedWaveSound stream_;
    CSonvikSoundStream reader_;
    int32_t length_ = 0;    // of the sound being read
    int32_t read_ = 0;
    std::atomic<bool> created_{false};
    std::atomic<bool> stopRead_{false};
    std::atomic<bool> paused_{false};
    std::vector<CSonvikWaveBoxSound> sounds_;
    std::vector<CSonvikWaveBoxPlay> plays_;
    uint32_t current_ = kNone;
};
