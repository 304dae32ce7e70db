#pragma once
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>

#include "pxlkit/core/Locks.h"
#include "sonvik/device/Sound3D.h"
#include "sonvik/playables/Playable.h"

// Sound data that arrives in pieces: SendData queues copies, and one service
// thread shared by every streamed sound copies them a quarter at a time into
// a two-second looping buffer, one quarter ahead of the play cursor, with
// silence when the queue runs dry. Data sent is heard 0.5-1 s later.
class CSonvikStreamedWaveSound : public CSonvikPlayable, public CSonvikSound3D {
public:
    static constexpr uint32_t kPeriodMs = 125;

    CSonvikStreamedWaveSound();
    ~CSonvikStreamedWaveSound() override;
    CSonvikStreamedWaveSound(const CSonvikStreamedWaveSound&) = delete;
    CSonvikStreamedWaveSound& operator=(const CSonvikStreamedWaveSound&) = delete;

    bool Create(const CSonvikSampleInfo& format);
    void Destroy();
    bool Ready();
    bool SendData(const unsigned char* data, unsigned long length);
    void DoEmpty();
    bool IsEmpty();
    int NBlocks();
    unsigned long MinBlockLen();
    bool MinBlockReady();

    bool UsingHardware() override;
    bool Loopable() override { return false; }
    bool Play(bool loop) override;
    bool IsPlaying() override;
    void Stop() override;
    void SetVol(int volume) override;
    int GetVol() override { return volume_; }

    // The sound's lock, which its owner (a wave box) also uses as owner lock.
    CMvMutex& Lock() { return lock_; }
    SonvikBuffer Buffer();

    // One pass of the shared service thread (tests run it by hand).
    static void ServicePass();
    // Whether the shared service thread runs.
    static bool ServiceRunning();

private:
    struct Block {
        std::unique_ptr<uint8_t[]> data;
        unsigned long length = 0;
    };
    static constexpr uint16_t kDataWritten = 0xFFFF;
    static constexpr uint16_t kIdle = 0xFFFE;

    void Service();
    void WriteQuarter(uint16_t quarter, uint32_t quarterBytes);
    size_t FillRegion(uint8_t* region, uint32_t bytes, uint16_t quarter, size_t block);
    void FillSilence(uint8_t* region, uint32_t bytes) const;
    void Silence();

    CMvMutex lock_;
    SonvikBuffer buffer_;
    std::deque<Block> queue_;
    bool playing_ = false;
    unsigned long consumed_ = 0;
    uint16_t nextQuarter_ = 0;
    uint16_t silence_ = 0;
    bool silenceReached_ = false;   // the cursor has entered the marked quarter
    std::atomic<int> volume_{100};
    uint32_t bufferBytes_ = 0;
    int bits_ = 8;
    bool stereo_ = false;
};
