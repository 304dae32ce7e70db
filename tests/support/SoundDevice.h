#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/Time.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/synth/Synth.h"
#include "sonvik/device/Device.h"
#include "sonvik/device/ServiceThread.h"
#include "sonvik/playables/StreamedWaveSound.h"
#include "sonvik/playables/WaveBox.h"
#include "support/TempDir.h"

// The sound device opened on the headless backend (stereo 16-bit at 44100 Hz)
// with the service threads in manual mode on the virtual clock: a test runs
// the passes and mixes the output itself.
class SoundDeviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::audio::UseHeadlessAudio();
        plat::audio::headless::Reset();
        plat::synth::SetMusicAvailable(true);
        Sonvik_SetManualThreads(true);
        plat::UseVirtualClock(0);
        Configure();
        ASSERT_TRUE(Sonvik_Init(nullptr, 0));
    }
    void TearDown() override
    {
        Sonvik_End();
        plat::UseRealClock();
        plat::audio::headless::Reset();
    }
    // Tests that shape the headless device do it here, before it opens.
    virtual void Configure() {}

    static constexpr uint32_t kRate = 44100;

    // Runs the box and streamed-sound passes every 125 ms for ms, mixing as
    // time goes; answers the stereo output of that time.
    static std::vector<int16_t> Run(uint32_t ms)
    {
        std::vector<int16_t> out;
        for (uint32_t t = 0; t < ms; t += 125) {
            CSonvikWaveBox::ServicePass();
            CSonvikStreamedWaveSound::ServicePass();
            const auto part = plat::audio::headless::Advance(125);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }

    static std::vector<int16_t> Left(const std::vector<int16_t>& stereo)
    {
        std::vector<int16_t> left;
        for (size_t i = 0; i < stereo.size(); i += 2)
            left.push_back(stereo[i]);
        return left;
    }

    TempWorkDir dir_;
};
