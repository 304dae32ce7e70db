#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The headless audio backend's controls: tests shape the device it offers and
// mix its output into memory when they choose. Nothing plays by itself unless
// PlayInRealTime asks for it.
namespace plat::audio::headless {

// Back to one device, loading works, no hardware voices, primary formats of
// 44100 Hz stereo 16-bit accepted, an empty capture, no play of its own.
void Reset();
// Devices listed after the default one.
void SetExtraOutputs(std::vector<std::string> names);
void SetLoadFails(bool fails);
// For devices opened afterwards: voices a buffer made in hardware takes.
void SetHardwareVoices(uint32_t plain, uint32_t voices3D);
// The rate of the stereo 16-bit primary format accepted; 0 refuses every format.
void SetAcceptedRate(uint32_t rate);
// For devices opened afterwards: the output plays by itself on the real clock,
// as a card does, its sound going nowhere (the game's headless runs, where
// nothing else mixes: every sound ends in its time). A test that mixes with
// Mix or Advance leaves it off.
void PlayInRealTime(bool on);

bool DeviceOpen();
uint32_t OutputRate();   // 0 without an open device
// Mixes n stereo frames, appends them to the capture and answers them.
std::vector<int16_t> Mix(uint32_t frames);
// Advances the virtual clock by ms (when it runs) and mixes that time's frames.
std::vector<int16_t> Advance(uint32_t ms);
const std::vector<int16_t>& Capture();
void ClearCapture();

} // namespace plat::audio::headless
