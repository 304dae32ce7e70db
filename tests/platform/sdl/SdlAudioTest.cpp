/*
 * Plays a looping buffer through the SDL audio backend and waits for its play cursor to move. The
 * backend is selected, then loaded, then asked for outputs and a device; teardown runs the other
 * way and ends on the headless backend, so later tests do not find SDL active.
 */
#include <gtest/gtest.h>

#ifdef PXL_HAVE_SDL2
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio/Audio.h"

namespace {

using namespace plat::audio;

// SDL's dummy driver plays nothing but runs the callback in real time, so
// the mixer's cursors move as they would on a card.
TEST(SdlAudio, APlayingBufferAdvancesOnTheDummyDriver)
{
    // Set before the backend starts, because SDL reads the variable when it opens its audio
    // driver.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(UseSdlAudio());
    ASSERT_TRUE(Load());
    std::vector<std::string> names;
    std::vector<Guid> ids;
    ASSERT_TRUE(Outputs(names, ids));
    ASSERT_GE(names.size(), 1u);
    EXPECT_TRUE(ids[0].IsNull());
    {
        // The inner scope destroys the buffers and the device before Unload is called.
        auto device = CreateDevice(nullptr);
        ASSERT_TRUE(device);
        BufferDesc primaryDesc;
        primaryDesc.flags = kDescPrimary | kDesc3D;
        auto primary = device->CreateBuffer(primaryDesc);
        WaveFormat f{1, 2, 44100, 44100 * 4, 4, 16, 0};
        EXPECT_TRUE(primary->SetFormat(f));
        WaveFormat mono{1, 1, 22050, 44100, 2, 16, 0};
        BufferDesc desc;
        desc.flags = kDescFrequency | kDescVolume | kDescPan;
        desc.bytes = 44100;   // a second
        desc.format = &mono;
        auto buffer = device->CreateBuffer(desc);
        ASSERT_TRUE(buffer);
        ASSERT_TRUE(buffer->Play(kPlayLooping));
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Polls for at most five seconds, so a cursor that never moves fails the test instead of
        // hanging it.
        while (buffer->PlayCursor() == 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_GT(buffer->PlayCursor(), 0u);
    }
    EXPECT_TRUE(Unload());
    UseHeadlessAudio();
    EXPECT_FALSE(SdlAudioActive());
}

} // namespace
#endif
