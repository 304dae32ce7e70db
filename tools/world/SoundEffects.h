#pragma once
// The game's sound repository "SFX.dat" in the packed form, with its pack
// "SFX.pak": a tone for every effect the menu sound director plays (its pitch
// names it), three voices that every staff speech id shares under each
// message template's id, a short MIDI song for the first music and a short
// tracker module for the second. Tones are written through the sound
// library's own stream writers.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "manager/app/sound/MenuSoundLibrary.h"
#include "platform/FileSystem.h"
#include "pxlkit/core/BinaryFile.h"
#include "sonvik/data/MorvaneSoundStream.h"
#include "sonvik/data/SoundStreams.h"
#include "tools/world/Templates.h"

namespace world::sfx {

constexpr const char* kPackFile = "SFX.pak";
constexpr uint32_t kFirstSpeech = 220, kLastSpeech = 281;
constexpr uint32_t kFirstMusic = 282, kSecondMusic = 283;
constexpr uint32_t kFirstEffect = 285, kLastEffect = 316;
constexpr int kVoices = 3;
constexpr uint32_t kRate = 22050;
constexpr uint32_t kEffectMs = 400, kVoiceMs = 600;
// The library's packed forms.
constexpr uint32_t kPackMagic = 0x00ABCDEF, kPacksMagic = 0x00ABCDEE, kPacksCheck = 0xFEDCBA00;
// Control ids of the game's volumes.
constexpr uint32_t kSpeechControl = 3, kMusicControl = 4, kEffectsControl = 5;

inline uint32_t EffectPitch(uint32_t id) { return 300 + 40 * (id - kFirstEffect); }
inline uint32_t VoicePitch(int voice) { return 180 + 60 * static_cast<uint32_t>(voice); }

inline std::string Le32(uint32_t v)
{
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
}

// A sine of the pitch: 8-bit unsigned or 16-bit signed mono frames.
inline std::string Tone(uint32_t pitch, uint32_t ms, bool sixteen)
{
    const uint32_t frames = kRate * ms / 1000;
    std::string pcm;
    for (uint32_t i = 0; i < frames; ++i) {
        const double s = std::sin(2.0 * 3.14159265358979 * pitch * i / kRate);
        if (sixteen) {
            const auto v = static_cast<int16_t>(std::lround(12000.0 * s));
            pcm += static_cast<char>(v & 0xFF);
            pcm += static_cast<char>((v >> 8) & 0xFF);
        } else {
            pcm += static_cast<char>(128 + std::lround(90.0 * s));
        }
    }
    return pcm;
}

// What a library stream wrote into the scratch file; empty when it failed.
inline std::string Written(CSonvikStreamBase& stream, bool opened, const char* scratch, const std::string& pcm)
{
    const bool streamed =
        opened && stream.Stream(const_cast<char*>(pcm.data()), static_cast<int>(pcm.size())) == int(pcm.size());
    stream.Close();
    std::string bytes;
    if (FILE* f = streamed ? plat::OpenStream(scratch, "rb") : nullptr) {
        char block[4096];
        for (size_t n; (n = std::fread(block, 1, sizeof block, f)) > 0;)
            bytes.append(block, n);
        std::fclose(f);
    }
    plat::DeleteFile(scratch);
    return bytes;
}

inline std::string WaveTone(uint32_t pitch)
{
    CSonvikPCMWAVStream wave;
    const char* scratch = "sfx_tone.wav";
    return Written(wave, wave.Open(CSonvikFile(scratch, 0, 0), true, CSonvikSampleInfo(kRate, 1, 8)), scratch,
                   Tone(pitch, kEffectMs, false));
}

inline std::string KW1Tone(uint32_t pitch)
{
    CSonvikMorvaneSoundStream kw1;
    const char* scratch = "sfx_tone.kw1";
    return Written(kw1,
                   kw1.Open(CSonvikFile(scratch, 0, 0), true, CSonvikSampleInfo(kRate, 1, 16),
                            CSonvikMorvaneSoundStream::kLevel1),
                   scratch, Tone(pitch, kVoiceMs, true));
}

// Format 0, 96 ticks a quarter at 120 a minute: eight quarter notes up a scale.
inline std::string MidiSong()
{
    auto be = [](uint32_t v, int n) {
        std::string s;
        for (int i = n - 1; i >= 0; --i)
            s += static_cast<char>(v >> (8 * i));
        return s;
    };
    std::string track = std::string("\x00\xFF\x51\x03\x07\xA1\x20", 7) + std::string("\x00\xC0\x00", 3);
    for (const int key : {60, 62, 64, 65, 67, 69, 71, 72}) {
        track += std::string{'\x00', '\x90', static_cast<char>(key), '\x60'};
        track += std::string{'\x60', '\x80', static_cast<char>(key), '\x00'};
    }
    track += std::string("\x00\xFF\x2F\x00", 4);
    return "MThd" + be(6, 4) + be(0, 2) + be(1, 2) + be(96, 2) + "MTrk" + be(uint32_t(track.size()), 4) + track;
}

// A one-sample S3M: a looped square wave that one channel plays at two pitches.
inline std::string TrackerTune()
{
    auto put16 = [](std::string& s, size_t at, uint32_t v) {
        s[at] = static_cast<char>(v);
        s[at + 1] = static_cast<char>(v >> 8);
    };
    auto pad = [](std::string& s) { s.resize((s.size() + 15) / 16 * 16, '\0'); };
    constexpr uint32_t kSampleBytes = 4000;
    std::string s(0x60, '\0');
    s.replace(0, 4, "tune");
    s[0x1C] = 0x1A;
    s[0x1D] = 16;
    put16(s, 0x20, 1);   // orders
    put16(s, 0x22, 1);   // instruments
    put16(s, 0x24, 1);   // patterns
    s.replace(0x2C, 4, "SCRM");
    s[0x30] = 64;
    s[0x31] = 6;
    s[0x32] = 125;
    s[0x33] = static_cast<char>(0x80 | 127);
    for (int c = 0; c < 32; ++c)
        s[0x40 + c] = static_cast<char>(c < 16 ? c : 255);
    s += '\0';   // the order list: pattern 0
    const size_t pointers = s.size();
    s += std::string(4, '\0');
    pad(s);
    const size_t header = s.size();
    put16(s, pointers, static_cast<uint32_t>(header / 16));
    std::string h(0x50, '\0');
    h[0] = 1;
    h[0x10] = static_cast<char>(kSampleBytes & 0xFF);
    h[0x11] = static_cast<char>(kSampleBytes >> 8);
    h[0x18] = static_cast<char>(kSampleBytes & 0xFF);
    h[0x19] = static_cast<char>(kSampleBytes >> 8);
    h[0x1C] = 64;
    h[0x1F] = 1;   // looped
    put16(h, 0x20, 8363);
    h.replace(0x4C, 4, "SCRS");
    s += h;
    pad(s);
    put16(s, pointers + 2, static_cast<uint32_t>(s.size() / 16));
    std::string rows;
    for (int r = 0; r < 64; ++r) {
        if (r == 0 || r == 16)
            rows += std::string{'\x60', static_cast<char>(r == 0 ? 0x40 : 0x44), '\x01', '\x40'};
        rows += '\0';
    }
    std::string length(2, '\0');
    put16(length, 0, static_cast<uint32_t>(rows.size() + 2));
    s += length + rows;
    pad(s);
    put16(s, header + 0x0E, static_cast<uint32_t>(s.size() / 16));
    for (uint32_t i = 0; i < kSampleBytes; ++i)
        s += static_cast<char>((i / 20) % 2 ? 188 : 68);
    return s;
}

// Every message template's id: the staff speak each template under its id.
inline std::vector<uint32_t> TemplateIds()
{
    std::set<uint32_t> ids;
    for (const TemplateText& t : kTemplateTexts)
        ids.insert(t.id);
    return {ids.begin(), ids.end()};
}

// Writes "SFX.pak" and "SFX.dat"; false when a sound or a file fails.
inline bool WriteSoundRepository()
{
    std::string pack = Le32(kPackMagic);
    // Appends a sound to the pack: its offset and length there.
    auto add = [&pack](const std::string& bytes) {
        const std::pair<uint32_t, uint32_t> at{static_cast<uint32_t>(pack.size()), uint32_t(bytes.size())};
        pack += bytes;
        return at;
    };
    std::vector<std::pair<uint32_t, uint32_t>> voices;
    for (int v = 0; v < kVoices; ++v)
        voices.push_back(add(KW1Tone(VoicePitch(v))));
    bool ok = true;
    for (const auto& [offset, length] : voices)
        ok = ok && length > 0;

    std::string text;
    for (const char b : kSoundRepositoryTag) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%x ", static_cast<uint8_t>(b));
        text += hex;
    }
    const uint32_t count = (kLastSpeech - kFirstSpeech + 1) + 2 + (kLastEffect - kFirstEffect + 1);
    text += "\n-1 1 " + std::to_string(count) + "\n";
    std::vector<std::pair<uint32_t, uint32_t>> pairs;
    // One entry: its first line, its index line and its own properties.
    auto entry = [&text](uint32_t id, uint32_t control, const std::string& name, const std::string& indices,
                         int volume) {
        char head[32];
        std::snprintf(head, sizeof head, "%u 0 %x ", id, control);
        text += head + std::string(kPackFile) + "\\" + name + "\n" + indices + " 1 2 0 0 0 " +
                std::to_string(volume) + " 0\n";
    };

    // Each speech id is a list of the templates' ids, all in one voice.
    const std::vector<uint32_t> templates = TemplateIds();
    std::string list = "fffe ffff " + std::to_string(templates.size());
    for (const uint32_t t : templates)
        list += " " + std::to_string(t);
    for (uint32_t id = kFirstSpeech; id <= kLastSpeech; ++id) {
        entry(id, kSpeechControl, "voz" + std::to_string(id) + ".kw1", list, 100);
        pairs.insert(pairs.end(), templates.size(), voices[id % kVoices]);
    }
    const std::pair<uint32_t, uint32_t> song = add(MidiSong()), tune = add(TrackerTune());
    entry(kFirstMusic, kMusicControl, "musica1.mid", "ffff", 80);
    pairs.push_back(song);
    entry(kSecondMusic, kMusicControl, "musica2.s3m", "ffff", 80);
    pairs.push_back(tune);
    for (uint32_t id = kFirstEffect; id <= kLastEffect; ++id) {
        const std::string tone = WaveTone(EffectPitch(id));
        ok = ok && !tone.empty();
        pairs.push_back(add(tone));
        entry(id, kEffectsControl, "efecto" + std::to_string(id) + ".wav", "ffff", 100);
    }

    std::string repository = text + Le32(kPacksMagic) + Le32(0) + Le32(1) + Le32(kPacksCheck);
    for (const auto& [offset, length] : pairs)
        repository += Le32(offset) + Le32(length);
    repository += Le32(static_cast<uint32_t>(text.size()));
    for (const auto& [name, bytes] : {std::pair<const char*, const std::string&>{kPackFile, pack},
                                      std::pair<const char*, const std::string&>{kSoundRepositoryFile, repository}}) {
        CMvWriteBinaryFile file;
        ok = file.OpenEx(name, kMvDefaultWrite) && file.Write(bytes.data(), bytes.size()) == bytes.size() && ok;
        file.Close();
    }
    return ok;
}

} // namespace world::sfx
