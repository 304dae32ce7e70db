#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "pxlkit/core/Locks.h"
#include "sonvik/data/SonvikFile.h"
#include "sonvik/device/ServiceThread.h"
#include "sonvik/device/Sound3D.h"
#include "sonvik/playables/Playable.h"

// One instrument as playback reads it, whichever format it came from: 8-bit
// unsigned mono frames (128 is silence), null data for none.
struct TModInstrument {
    char name[28] = {};
    char fileName[13] = {};
    uint32_t c2Rate = 0;
    uint32_t length = 0;
    uint32_t loopStart = 0;
    uint32_t loopEnd = 0;
    uint32_t volume = 0;
    bool loop = false;
    const uint8_t* data = nullptr;
};

// A packed pattern: its 16-bit length, then 64 rows of events ending in 0.
// `size` bounds every read.
struct TModPattern {
    const uint8_t* data = nullptr;
    uint32_t size = 0;
};

// One of the sixteen played channels.
struct TModChannel {
    const uint8_t* data = nullptr;
    bool loop = false;
    uint32_t length = 0;
    uint32_t loopStart = 0;
    uint32_t loopEnd = 0;
    uint32_t position = 0;
    uint32_t stepInt = 0;
    uint32_t stepFrac = 0;   // 1/44100ths
    uint32_t fracAcc = 0;    // 1/44100ths
    uint32_t period = 0;
    uint32_t targetPeriod = 0;
    uint32_t vibratoBase = 0;
    uint32_t vibratoPos = 0;
    int semitone = 15;
    int octave = 15;
    int instrument = 255;
    int volume = 255;   // 255: the instrument's own
    int effect = 255;
    uint32_t param = 0;
    // Remembered parameters of D E F G H I J K L Q.
    uint32_t memory[10] = {};
    int tremorCounter = 0;
    int tremorVolume = 0;
    int arpeggioPhase = -1;
    uint32_t retrigger = 0;
};

// A tracker module (S3M, or XM converted on loading into the same packed
// form) mixed in software into a looping 44.1 kHz stereo buffer of its own,
// a quarter second ahead, by a streaming thread; a fade thread turns the
// song's volumes and rate scale into the buffer's.
class CSonvikMODSong : public CSonvikPlayable, public CSonvikSound3D {
public:
    static constexpr uint32_t kPartFrames = 11025;
    static constexpr uint32_t kBufferFrames = 44100;
    static constexpr uint32_t kOutputRate = 44100;
    static constexpr uint32_t kStreamPeriodMs = 50;
    static constexpr uint32_t kFadePeriodMs = 100;

    CSonvikMODSong();
    ~CSonvikMODSong() override;
    CSonvikMODSong(const CSonvikMODSong&) = delete;
    CSonvikMODSong& operator=(const CSonvikMODSong&) = delete;

    bool Create(const CSonvikFile& file);
    bool CreateS3M(const CSonvikFile& file);
    bool CreateXM(const CSonvikFile& file);
    void Destroy();
    bool Created();

    bool UsingHardware() override;
    bool Loopable() override { return true; }
    bool Play(bool loop) override;
    bool IsPlaying() override;
    void Stop() override;
    void SetVol(int volume) override;
    int GetVol() override;

    bool ToVol(uint16_t volume, uint32_t ms);
    bool ToVol(uint16_t left, uint16_t right, uint32_t ms);
    bool ToFreqScale(uint16_t percent, uint32_t ms);
    bool SetLeftVol(uint16_t volume);
    bool SetRightVol(uint16_t volume);
    bool SetFreqScale(uint16_t percent);
    bool ToVolFinished();
    bool ToFreqScaleFinished();

    // One cycle of each song thread (tests in manual mode run them by hand).
    void StreamPass();
    void FadePass();

    // The mixer's steps, reached by tests and the benchmark: one tick of the
    // song, and one part (11025 frames) into the work buffer. The caller
    // holds no lock; each takes the song's.
    void NextFrame();
    void Tracker();
    const std::vector<int16_t>& WorkBuffer() const { return work_; }
    const SonvikBuffer& Buffer() const { return buffer_; }

    // What the sequencer holds, for tests.
    int Format() const { return format_; }
    int OrderCount() const { return orderCount_; }
    int InstrumentCount() const { return static_cast<int>(instruments_.size()); }
    const TModInstrument& Instrument(int i) const { return instruments_[i]; }
    int PatternCount() const { return static_cast<int>(patterns_.size()); }
    const TModPattern& Pattern(int i) const { return patterns_[i]; }
    uint8_t ChannelType(int c) const { return channelType_[c]; }
    const TModChannel& Channel(int c) const { return channels_[c]; }
    int Speed() const { return speed_; }
    int Tempo() const { return tempo_; }
    int Tick() const { return tick_; }
    int Row() const { return row_; }
    int Order() const { return order_; }
    int GlobalVolume() const { return globalVolume_; }
    bool Ended() const { return ended_; }
    uint32_t SamplesPerTick() const { return samplesPerTick_; }
    uint32_t TickFramesMixed() const { return tickMixed_; }
    // The volume (0..128) channel c mixes at now.
    int MixVolume(int c) const;

    // The shared volume table: (s - 128) x v for v 0..128.
    static const int16_t* VolumeRow(int v);
    static CMvMutex& MixingLock();

private:
    // Loading.
    bool LoadImage(const CSonvikFile& file);
    bool ParseS3M();
    bool ParseXM();
    bool Finish(bool parsed);
    void DestroyLocked();

    // Sequencer.
    void StartOfPlay();
    void ReadRow();
    bool SkipRow();
    void ApplyEffects(int c);
    void ApplyEffect_D(TModChannel& ch, uint32_t up, uint32_t down, bool fine);
    void ApplyEffect_G(TModChannel& ch, uint32_t speed);
    void ApplyEffect_H(TModChannel& ch, uint32_t speed, uint32_t depth);
    void Slide(TModChannel& ch, bool down, uint32_t amount, bool xmUnits);
    void AdvanceOrder();
    void EnterOrder();
    const TModInstrument* InstrumentOf(int number) const;
    int DefaultVolume(int number) const;
    void SetStep(TModChannel& ch, bool real);
    bool NotePeriod(int semitone, int octave, int instrument, uint32_t& period) const;
    bool ReadByte(uint8_t& b);

    // Mixing.
    void TrackerLocked();
    static void MixChannel(int16_t* out, uint32_t frames, TModChannel& ch, int volume, bool interpolate);
    void ApplyVolume();

    CMvMutex lock_;
    bool loaded_ = false;
    int format_ = 0;   // 0 S3M, 1 XM
    std::unique_ptr<uint8_t[]> image_;
    uint32_t imageSize_ = 0;
    const uint8_t* orders_ = nullptr;
    int orderCount_ = 0;
    std::vector<TModInstrument> instruments_;
    std::vector<TModPattern> patterns_;
    std::vector<uint8_t> xmPatterns_;
    std::vector<std::unique_ptr<uint8_t[]>> xmSamples_;
    int headerGlobal_ = 64;
    int headerMaster_ = 127;
    int headerSpeed_ = 6;
    int headerTempo_ = 125;
    bool linear_ = false;
    uint8_t channelType_[32] = {};

    SonvikBuffer buffer_;
    CSonvikServiceThread streamThread_;
    CSonvikServiceThread fadeThread_;

    // Sequencer state.
    int order_ = 0;
    int pattern_ = -1;
    uint32_t readPos_ = 2;
    int row_ = 0;
    int tick_ = 0;
    int speed_ = 6;
    int tempo_ = 125;
    int globalVolume_ = 64;
    int masterVolume_ = 127;
    bool loop_ = false;
    bool ended_ = false;
    TModChannel channels_[16];

    // Output state.
    std::vector<int16_t> work_;
    uint32_t nextPart_ = 0;
    bool primed_ = false;
    bool firstCopy_ = true;
    bool playing_ = false;
    uint32_t samplesPerTick_ = 0;
    uint32_t tickMixed_ = 0;

    // Song-level volume and rate.
    uint8_t leftVol_ = 100, rightVol_ = 100;
    uint8_t leftStart_ = 100, rightStart_ = 100;
    uint8_t leftTarget_ = 100, rightTarget_ = 100;
    uint16_t freqScale_ = 100, freqStart_ = 100, freqTarget_ = 100;
    uint32_t volStartMs_ = 0, volDurationMs_ = 1000;
    uint32_t freqStartMs_ = 0, freqDurationMs_ = 1000;
    bool volChanged_ = false;
    bool freqChanged_ = false;
};
