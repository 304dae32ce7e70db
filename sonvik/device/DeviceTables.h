#pragma once
#include <cstdint>

#include "platform/audio/Audio.h"

// The device layer's tables: primary formats in the order they are tried,
// the speaker settings, the 3D algorithms and the reverb property sets.

struct TSonvikPrimaryFormat {
    int channels;
    int bits;
    int rate;
};

// There is no 2/8/11025 row; the all-zero row ends the table.
inline constexpr TSonvikPrimaryFormat kSonvikPrimaryFormats[] = {
    {2, 16, 44100}, {2, 16, 22050}, {1, 16, 44100}, {1, 16, 22050}, {2, 8, 44100}, {2, 8, 22050},
    {2, 16, 11025}, {1, 16, 11025}, {1, 8, 44100},  {1, 8, 22050},  {1, 8, 11025}, {0, 0, 0},
};

// The device's speaker code, with the arc in degrees for the stereo ones (code 4).
struct TSonvikSpeakerSetting {
    uint32_t code;
    uint32_t arcDegrees;
};

inline constexpr TSonvikSpeakerSetting kSonvikSpeakerSettings[] = {
    {1, 0},   // headphones
    {2, 0},   // mono
    {5, 0},   // surround
    {4, 14},  // stereo, narrow
    {4, 20},  // stereo, wide
    {4, 180}, // stereo, maximum
    {3, 0},   // quadraphonic
    {5, 0},   // surround
};

// No virtualisation, light and full head-related filtering.
inline constexpr plat::audio::Guid kSonvikAlgorithms[] = {
    {0xC241333F, 0x1C1B, 0x11D2, {0x94, 0xF5, 0x00, 0xC0, 0x4F, 0xC2, 0x8A, 0xCA}},
    {0xC2413342, 0x1C1B, 0x11D2, {0x94, 0xF5, 0x00, 0xC0, 0x4F, 0xC2, 0x8A, 0xCA}},
    {0xC2413340, 0x1C1B, 0x11D2, {0x94, 0xF5, 0x00, 0xC0, 0x4F, 0xC2, 0x8A, 0xCA}},
};

inline constexpr plat::audio::Guid kSonvikEaxListenerSet{
    0x4A4E6FC1, 0xC341, 0x11D1, {0xB7, 0x3A, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
inline constexpr plat::audio::Guid kSonvikEaxBufferSet{
    0x4A4E6FC0, 0xC341, 0x11D1, {0xB7, 0x3A, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};

// The reverb environments' listener records {environment, volume, decay s, damping}.
struct TSonvikEaxPreset {
    uint32_t environment;
    float volume;
    float decay;
    float damping;
};

inline constexpr TSonvikEaxPreset kSonvikEaxPresets[26] = {
    {0, 0.5f, 1.493f, 0.5f},    {1, 0.25f, 0.1f, 0.0f},     {2, 0.417f, 0.4f, 0.666f},  {3, 0.653f, 1.499f, 0.166f},
    {4, 0.208f, 0.478f, 0.0f},  {5, 0.5f, 2.309f, 0.888f},  {6, 0.403f, 4.279f, 0.5f},  {7, 0.5f, 3.961f, 0.5f},
    {8, 0.5f, 2.886f, 1.304f},  {9, 0.361f, 7.284f, 0.332f}, {10, 0.5f, 10.0f, 0.3f},   {11, 0.153f, 0.259f, 2.0f},
    {12, 0.361f, 1.493f, 0.0f}, {13, 0.444f, 2.697f, 0.638f}, {14, 0.25f, 1.752f, 0.776f}, {15, 0.111f, 3.145f, 0.472f},
    {16, 0.111f, 2.767f, 0.224f}, {17, 0.194f, 7.841f, 0.472f}, {18, 1.0f, 1.499f, 0.5f},  {19, 0.097f, 2.767f, 0.224f},
    {20, 0.208f, 1.652f, 1.5f}, {21, 0.652f, 2.886f, 0.25f}, {22, 1.0f, 1.499f, 0.0f},  {23, 0.875f, 8.392f, 1.388f},
    {24, 0.139f, 17.234f, 0.666f}, {25, 0.486f, 7.563f, 0.806f},
};
