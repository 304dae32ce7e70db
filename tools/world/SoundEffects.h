#pragma once
// The game's sound repository "SFX.dat" in the packed form, with its pack
// "SFX.pak": the effects and the jingle of Effects.h, three voices that every
// staff speech id shares under each message template's id, and the two
// musics of Songs.h. Sounds are written through the sound library's own
// stream writers.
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
#include "tools/world/Effects.h"
#include "tools/world/Songs.h"
#include "tools/world/Templates.h"

namespace world::sfx {

constexpr const char* kPackFile = "SFX.pak";
constexpr uint32_t kFirstSpeech = 220, kLastSpeech = 281;
constexpr uint32_t kFirstMusic = 282, kSecondMusic = 283;
constexpr uint32_t kFirstEffect = 285, kLastEffect = 316;
constexpr int kVoices = 3;
constexpr uint32_t kRate = 22050;
constexpr uint32_t kVoiceMs = 600;
// The library's packed forms.
constexpr uint32_t kPackMagic = 0x00ABCDEF, kPacksMagic = 0x00ABCDEE, kPacksCheck = 0xFEDCBA00;
// Control ids of the game's volumes.
constexpr uint32_t kSpeechControl = 3, kMusicControl = 4, kEffectsControl = 5;
// Repository volumes. At the default effects volume (60) an effect sounds
// 19 dB under its file, so that eight effects started together with the
// music stay below full scale, and the musics' own levels sit within a few
// dB of a button's tick.
constexpr int kEffectVolume = 44, kMusicVolume = 80;
// The main menu's jingle plays on the first music's channel and the music
// queues behind it, the channel sliding to the music's volume as the jingle
// plays: at that same volume the jingle keeps its own level throughout,
// which its file sets a few dB over the music.
constexpr uint32_t kJingle = 305;
constexpr int kJingleVolume = kMusicVolume;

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

// The effect or jingle of the id as a 16-bit wave file.
inline std::string WaveEffect(uint32_t id)
{
    const std::vector<int16_t> frames = EffectWave(id);
    std::string pcm;
    for (const int16_t v : frames) {
        pcm += static_cast<char>(v & 0xFF);
        pcm += static_cast<char>((v >> 8) & 0xFF);
    }
    CSonvikPCMWAVStream wave;
    const char* scratch = "sfx_effect.wav";
    return Written(wave, wave.Open(CSonvikFile(scratch, 0, 0), true, CSonvikSampleInfo(kEffectRate, 1, 16)),
                   scratch, pcm);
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
    entry(kFirstMusic, kMusicControl, "musica1.mid", "ffff", kMusicVolume);
    pairs.push_back(song);
    entry(kSecondMusic, kMusicControl, "musica2.s3m", "ffff", kMusicVolume);
    pairs.push_back(tune);
    for (uint32_t id = kFirstEffect; id <= kLastEffect; ++id) {
        const std::string effect = WaveEffect(id);
        ok = ok && !effect.empty();
        pairs.push_back(add(effect));
        const bool jingle = id == kJingle;
        entry(id, jingle ? kMusicControl : kEffectsControl, "efecto" + std::to_string(id) + ".wav", "ffff",
              jingle ? kJingleVolume : kEffectVolume);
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
