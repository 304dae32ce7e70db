#pragma once
#include <cstdint>
#include <memory>

#include "pxlkit/core/Lista.h"
#include "pxlkit/core/Locks.h"
#include "sonvik/data/SonvikFile.h"
#include "sonvik/device/ServiceThread.h"
#include "sonvik/playables/Playable.h"

class CSonvikMODSong;

// Plays a list of music files one after another on a thread of its own:
// each opens as a tracker module, else a MIDI file, else a sound file from
// disk. Its random choices come from a generator of its own, so the game's
// seeded generator never moves with the music.
class CSonvikJukeBox : public CSonvikPlayable {
public:
    static constexpr uint32_t kPeriodMs = 1000;

    CSonvikJukeBox();
    ~CSonvikJukeBox() override;
    CSonvikJukeBox(const CSonvikJukeBox&) = delete;
    CSonvikJukeBox& operator=(const CSonvikJukeBox&) = delete;

    void AddSong(const CSonvikFile& file, unsigned long id);
    void Free();
    int NSongs();
    // An index outside the list gives an empty reference.
    CSonvikFile Song(int index);

    void Play(bool random, unsigned long id, unsigned long low, unsigned long high, bool keepOn);
    bool Loopable() override { return true; }
    bool Play(bool loop) override;
    bool IsPlaying() override;
    void Stop() override;
    void SetVol(int volume) override;
    int GetVol() override;
    unsigned short Vol() { return static_cast<unsigned short>(GetVol()); }
    bool ToVol(unsigned short volume, unsigned int ms);
    bool ToVolFinished();
    bool Enable(bool on);
    bool Enabled();

    // One cycle of the jukebox thread (tests in manual mode run it by hand).
    void ServicePass();

    // Tests: the generator's state, the song chosen and what plays.
    void SetRandState(uint32_t state);
    int CurrentIndex();
    CSonvikPlayable* Current();
    bool CurrentIsTracker();

private:
    void Play2(bool random, unsigned long id, unsigned long low, unsigned long high, bool keepOn);
    void Stop2();
    int Draw(int count);
    int ChooseNext();
    void Open(int index);

    CMvMutex lock_;
    CLista<CSonvikFile> songs_;
    CLista<uint32_t> ids_;
    std::unique_ptr<CSonvikPlayable> current_;
    int index_ = -1;
    bool tracker_ = false;
    int volume_ = 100;
    bool enabled_ = true;
    bool requested_ = false;
    bool random_ = false;
    unsigned long id_ = 0;
    unsigned long low_ = 0;
    unsigned long high_ = 0;
    bool keepOn_ = false;
    uint32_t randState_ = 1;
    CSonvikServiceThread thread_;
};
