#pragma once
// The game's sound repository "SFX.dat" in the packed form, with its pack
// "SFX.pak": the effects and the jingle of Effects.h, every message template's
// text spoken under each staff speech id (Speech.h), and the two musics of
// Songs.h. Sounds are written through the sound library's own stream writers.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "manager/app/sound/MenuSoundDirector.h"
#include "manager/app/sound/MenuSoundLibrary.h"
#include "platform/FileSystem.h"
#include "pxlkit/core/BinaryFile.h"
#include "sonvik/data/MorvaneSoundStream.h"
#include "sonvik/data/SoundStreams.h"
#include "tools/world/Effects.h"
#include "tools/world/Songs.h"
#include "tools/world/Speech.h"
#include "tools/world/Templates.h"

namespace world::sfx {

constexpr const char* kPackFile = "SFX.pak";
constexpr uint32_t kFirstSpeech = 220, kLastSpeech = 281;
constexpr uint32_t kFirstMusic = 282, kSecondMusic = 283;
constexpr uint32_t kFirstEffect = 285, kLastEffect = 316;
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

inline std::string Le32(uint32_t v)
{
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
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

// Speech is kept at half eSpeak NG's rate, in the library's compressed
// stream at its usual level: the voices' lines then add about 6 MB to the
// world, a quarter of their 16-bit samples at eSpeak NG's own rate.
constexpr uint32_t kSpeechRate = speech::kSynthRate / 2;
constexpr CSonvikMorvaneSoundStream::TCompressLevel kSpeechLevel = CSonvikMorvaneSoundStream::kLevel1;

// The samples at half their rate as 16-bit PCM bytes, through a low-pass
// below the new rate's half (a windowed sinc); integer taps, so that every
// compiler writes the same bytes.
inline std::string HalfRate(const std::vector<int16_t>& in)
{
    static constexpr int32_t kTaps[] = {36,    98,    -22,  -310,  -129,  744,  740, -1301, -2463, 1775, 10027, 14378,
                                        10027, 1775, -2463, -1301, 740,   744,  -129, -310, -22,   98,   36};
    constexpr int kHalf = static_cast<int>(std::size(kTaps)) / 2;
    const int count = static_cast<int>(in.size());
    std::string pcm;
    pcm.reserve(in.size());
    for (int at = 0; at < count; at += 2) {
        int64_t sum = 0;
        for (int k = 0; k < static_cast<int>(std::size(kTaps)); ++k)
            if (const int i = at + k - kHalf; i >= 0 && i < count)
                sum += int64_t{kTaps[k]} * in[static_cast<size_t>(i)];
        const auto v = static_cast<int16_t>(std::clamp<int64_t>((sum + 16384) >> 15, -32768, 32767));
        pcm += static_cast<char>(v & 0xFF);
        pcm += static_cast<char>((v >> 8) & 0xFF);
    }
    return pcm;
}

// Every line at one level where it sounds, well over the career's tune at
// the options' default volumes: the root mean square of its 10 ms windows
// within 30 dB of its loudest is brought to kSpokenLevel, and its peaks are
// held under kSpokenCeiling by a gain that dips smoothly around them (a
// look-ahead of 5 ms each side), not by clipping. The dips take some of the
// level back: the gain is set again from what the last pass reached. Plain
// arithmetic only, so that every compiler writes the same samples.
constexpr double kSpokenLevel = 8700;   // about -11.5 dBFS
constexpr double kSpokenCeiling = 30000;
constexpr int kLevelPasses = 3;

// The root mean square of the 10 ms windows within 30 dB of the loudest.
inline double SpokenRms(const std::vector<int16_t>& in)
{
    constexpr size_t kWindow = speech::kSynthRate / 100;
    std::vector<double> windows;
    for (size_t at = 0; at + kWindow <= in.size(); at += kWindow) {
        double sum = 0;
        for (size_t i = at; i < at + kWindow; ++i)
            sum += double(in[i]) * in[i];
        windows.push_back(sum / kWindow);
    }
    double loudest = 0;
    for (const double w : windows)
        loudest = std::max(loudest, w);
    double sum = 0;
    size_t active = 0;
    for (const double w : windows)
        if (w * 1000 >= loudest) {
            sum += w;
            ++active;
        }
    return active == 0 ? 0 : std::sqrt(sum / double(active));
}

// The samples times the gain, their peaks held under the ceiling.
inline std::vector<int16_t> Limited(const std::vector<int16_t>& in, double gain)
{
    // The gain each sample may have, then its least over 10 ms each side,
    // then that averaged over 5 ms each side: never above what any sample
    // within the average's reach allows.
    constexpr size_t kReach = speech::kSynthRate / 200;
    const size_t n = in.size();
    std::vector<double> allowed(n, 1.0);
    for (size_t i = 0; i < n; ++i)
        if (const double v = std::fabs(double(in[i])) * gain; v > kSpokenCeiling)
            allowed[i] = kSpokenCeiling / v;
    // The least over 2 * kReach each side, in one pass: a queue of the
    // places whose gain no later one undercuts, the least at its front.
    std::vector<double> least(n, 1.0);
    std::deque<size_t> rising;
    size_t next = 0;
    for (size_t j = 0; j < n; ++j) {
        for (; next < std::min(n, j + 2 * kReach + 1); ++next) {
            while (!rising.empty() && allowed[rising.back()] >= allowed[next])
                rising.pop_back();
            rising.push_back(next);
        }
        while (rising.front() + 2 * kReach < j)
            rising.pop_front();
        least[j] = allowed[rising.front()];
    }
    // Sums of the dips below 1 only: exact where nothing dips.
    std::vector<double> dips(n + 1, 0.0);
    for (size_t i = 0; i < n; ++i)
        dips[i + 1] = dips[i] + (1.0 - least[i]);
    std::vector<int16_t> out(n);
    for (size_t i = 0; i < n; ++i) {
        const size_t from = i >= kReach ? i - kReach : 0, to = std::min(n, i + kReach + 1);
        const double smooth = 1.0 - (dips[to] - dips[from]) / double(to - from);
        out[i] = static_cast<int16_t>(std::clamp(std::lround(double(in[i]) * gain * smooth), -32767L, 32767L));
    }
    return out;
}

inline std::vector<int16_t> Levelled(const std::vector<int16_t>& in)
{
    const double own = SpokenRms(in);
    if (own <= 0)
        return in;
    double gain = kSpokenLevel / own;
    std::vector<int16_t> out = Limited(in, gain);
    for (int pass = 1; pass < kLevelPasses; ++pass) {
        const double reached = SpokenRms(out);
        if (reached <= 0)
            break;
        gain *= kSpokenLevel / reached;
        out = Limited(in, gain);
    }
    return out;
}

inline std::string KW1Speech(const std::vector<int16_t>& samples, const char* scratch)
{
    if (samples.empty())
        return {};
    CSonvikMorvaneSoundStream kw1;
    return Written(kw1, kw1.Open(CSonvikFile(scratch, 0, 0), true, CSonvikSampleInfo(kSpeechRate, 1, 16), kSpeechLevel),
                   scratch, HalfRate(Levelled(samples)));
}

// The message templates in id order: the staff speak each under its id.
inline std::vector<const TemplateText*> TemplatesById()
{
    std::vector<const TemplateText*> sorted;
    for (const TemplateText& t : kTemplateTexts)
        sorted.push_back(&t);
    std::sort(sorted.begin(), sorted.end(), [](const TemplateText* a, const TemplateText* b) { return a->id < b->id; });
    return sorted;
}

using SpokenLines = std::array<std::string, speech::kVoiceCount>;

// Each template's line (TemplatesById order) in every voice that a speaker
// row reads it in, as KW1 sounds; the other voices stay empty. Spoken here
// only, once a process and always in this order, as the speaker's wave
// carries over from line to line; the tests write the repository many times.
inline const std::vector<SpokenLines>& SpokenSounds()
{
    static const std::vector<SpokenLines> sounds = [] {
        const std::vector<const TemplateText*> templates = TemplatesById();
        std::vector<std::array<std::vector<int16_t>, speech::kVoiceCount>> said(templates.size());
        speech::Speaker speaker;
        for (int v = 0; v < speech::kVoiceCount; ++v)
            for (size_t i = 0; i < templates.size(); ++i)
                for (int row = 0; row < speech::kSpeakerRows && said[i][size_t(v)].empty(); ++row)
                    if (speech::VoiceOf(row, *templates[i]) == v)
                        said[i][size_t(v)] = speaker.Speak(v, speech::SpokenLine(*templates[i]));
        // Coding takes longer than speaking: a few coders, each with a
        // scratch file of its own.
        std::vector<SpokenLines> lines(templates.size());
        constexpr size_t kCoders = 4;
        std::vector<std::thread> coders;
        for (size_t c = 0; c < kCoders; ++c)
            coders.emplace_back([&said, &lines, c] {
                const std::string scratch = "sfx_speech" + std::to_string(c) + ".kw1";
                for (size_t i = c; i < said.size(); i += kCoders)
                    for (size_t v = 0; v < said[i].size(); ++v)
                        lines[i][v] = KW1Speech(said[i][v], scratch.c_str());
            });
        for (std::thread& coder : coders)
            coder.join();
        return lines;
    }();
    return sounds;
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
    bool ok = true;
    // The spoken lines' places in the pack, by template and voice.
    const std::vector<const TemplateText*> templates = TemplatesById();
    std::vector<std::array<std::pair<uint32_t, uint32_t>, speech::kVoiceCount>> spoken;
    for (const SpokenLines& lines : SpokenSounds()) {
        spoken.emplace_back();
        for (size_t v = 0; v < lines.size(); ++v)
            if (!lines[v].empty())
                spoken.back()[v] = add(lines[v]);
    }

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

    // Each speech id is a list of the templates' ids, each spoken in the
    // voice its row reads it in.
    std::string list = "fffe ffff " + std::to_string(templates.size());
    for (const TemplateText* t : templates)
        list += " " + std::to_string(t->id);
    for (uint32_t id = kFirstSpeech; id <= kLastSpeech; ++id) {
        entry(id, kSpeechControl, "voz" + std::to_string(id) + ".kw1", list, 100);
        for (size_t i = 0; i < templates.size(); ++i) {
            const auto& line = spoken[i][size_t(speech::VoiceOf(CMenuSoundDirector::SpeakerOf(id), *templates[i]))];
            ok = ok && line.second > 0;
            pairs.push_back(line);
        }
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
