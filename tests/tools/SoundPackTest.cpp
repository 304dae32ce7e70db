// The sample world's two musics as the game plays them from its sound pack:
// the career's tracker module rendered through the tracker for one loop and
// heard as notes that move on, the menu's MIDI song on several General MIDI
// channels, and both near a button's click at the options' default volumes;
// the staff's messages spoken in their speakers' voices, and the repository
// written again byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "manager/app/sound/MenuSoundDirector.h"
#include "manager/app/sound/MenuSoundLibrary.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/synth/SmfCheck.h"
#include "platform/synth/Synth.h"
#include "sonvik/data/DiscreteFourier.h"
#include "sonvik/data/SoundStreams.h"
#include "sonvik/manager/ChannelSounds.h"
#include "support/LiveBytes.h"
#include "support/Loudness.h"
#include "support/SampleWorld.h"
#include "support/TempDir.h"
#include "tests/sonvik/manager/ManagerFixture.h"
#include "tools/world/SoundEffects.h"
#include "tools/world/WorldFiles.h"

namespace {

namespace soundpack {

constexpr double kRate = 44100.0;

double Decibels(double rms) { return 20.0 * std::log10(std::max(rms, 1e-9) / 32768.0); }

// What a listener would note of a stretch of music (stereo, 44.1 kHz).
struct Hearing {
    int onsets = 0;          // sudden rises of the level
    std::set<int> pitches;   // MIDI keys heard as notes, not as overtones
    double longestHeld = 0;  // seconds one key sounds on at one level
    int loudest = -1;        // the key heard loudest over the stretch
};

Hearing Listen(const std::vector<int16_t>& stereo)
{
    Hearing h;
    const size_t frames = stereo.size() / 2;
    std::vector<float> mono(frames);
    for (size_t i = 0; i < frames; ++i)
        mono[i] = float(stereo[2 * i] + stereo[2 * i + 1]) / 65536.0f;

    // Onsets: a 10 ms block at least 6 dB above the quietest of the three before.
    constexpr size_t kBlock = 441;
    std::vector<double> level;
    for (size_t b = 0; b + kBlock <= frames; b += kBlock) {
        double sum = 0;
        for (size_t i = b; i < b + kBlock; ++i)
            sum += double(mono[i]) * mono[i];
        level.push_back(10.0 * std::log10(sum / kBlock + 1e-12));
    }
    for (size_t b = 3, last = 0; b < level.size(); ++b) {
        const double before = std::min({level[b - 1], level[b - 2], level[b - 3]});
        if (level[b] > -50.0 && level[b] - before >= 6.0 && (last == 0 || b - last >= 5)) {
            ++h.onsets;
            last = b;
        }
    }

    // Down to 11025 Hz through a windowed sinc, then 186 ms spectra every 46 ms.
    constexpr int kTaps = 31;
    float taps[kTaps];
    float gain = 0;
    for (int i = 0; i < kTaps; ++i) {
        const double x = i - (kTaps - 1) / 2.0;
        const double sinc = x == 0 ? 1.0 : std::sin(3.14159265358979 * x * 0.2) / (3.14159265358979 * x * 0.2);
        taps[i] = float(sinc * (0.5 - 0.5 * std::cos(2.0 * 3.14159265358979 * (i + 1) / (kTaps + 1))));
        gain += taps[i];
    }
    std::vector<float> low(frames >= kTaps ? (frames - kTaps) / 4 + 1 : 0);
    for (size_t o = 0; o < low.size(); ++o) {
        const float* in = mono.data() + 4 * o;
        float v = 0;
        for (int k = 0; k < kTaps; ++k)
            v += taps[k] * in[k];
        low[o] = v / gain;
    }
    constexpr size_t kSize = 2048, kHop = 512;
    constexpr int kLowKey = 45, kHighKey = 100;
    const double binHz = kRate / 4 / kSize;
    int firstBin[kHighKey + 1] = {}, lastBin[kHighKey + 1] = {};
    for (int k = kLowKey; k <= kHighKey; ++k) {
        const double hz = 440.0 * std::pow(2.0, (k - 69) / 12.0);
        firstBin[k] = int(std::floor(hz * std::pow(2.0, -1 / 24.0) / binHz));
        lastBin[k] = int(std::ceil(hz * std::pow(2.0, 1 / 24.0) / binHz));
    }
    std::vector<std::vector<float>> bands;
    std::vector<std::set<int>> notes;
    // The sound codec's transform gives each spectrum, in 16.16 divided by
    // the size: scaled back here to the window's plain sums.
    const CDiscreteFourier fourier;
    CDiscreteFourier::CTransformData block;
    constexpr double kFullScale = 32767.0;
    const double unscale = double(kSize) / 65536.0 / kFullScale;
    std::vector<short> windowed(kSize);
    std::vector<float> window(kSize);
    for (size_t i = 0; i < kSize; ++i)
        window[i] = float(0.5 - 0.5 * std::cos(2.0 * 3.14159265358979 * double(i) / kSize));
    for (size_t start = 0; start + kSize <= low.size(); start += kHop) {
        for (size_t i = 0; i < kSize; ++i)
            windowed[i] = short(std::lround(std::clamp(low[start + i] * window[i], -1.0f, 1.0f) * kFullScale));
        fourier.Inverse(int(kSize), windowed.data(), block, CDiscreteFourier::kLevel0);
        int32_t* re = nullptr;
        int32_t* im = nullptr;
        block.GetSpectrum(re, im);
        std::vector<float> band(kHighKey + 2, 0.0f);
        float loudest = 0;
        for (int k = kLowKey; k <= kHighKey; ++k) {
            for (int b = firstBin[k]; b <= lastBin[k]; ++b)
                band[size_t(k)] = std::max(band[size_t(k)], float(std::hypot(double(re[b]), double(im[b])) * unscale));
            loudest = std::max(loudest, band[size_t(k)]);
        }
        // The notes: peaks within 20 dB of the loudest, less the overtones of louder ones.
        std::vector<int> peaks;
        for (int k = kLowKey + 1; k < kHighKey && loudest > 1e-3f; ++k)
            if (band[size_t(k)] > band[size_t(k - 1)] && band[size_t(k)] >= band[size_t(k + 1)] &&
                band[size_t(k)] >= loudest * 0.1f)
                peaks.push_back(k);
        std::sort(peaks.begin(), peaks.end(), [&](int a, int b) { return band[size_t(a)] > band[size_t(b)]; });
        std::vector<int> kept;
        for (const int k : peaks) {
            bool overtone = false;
            for (const int j : kept)
                for (const int up : {12, 19, 24, 28, 31, 34, 36})
                    overtone = overtone || k - j == up;
            if (!overtone)
                kept.push_back(k);
        }
        bands.push_back(band);
        notes.emplace_back(kept.begin(), kept.end());
    }
    std::vector<double> heard(kHighKey + 1, 0.0);
    for (size_t t = 0; t < notes.size(); ++t)
        for (const int k : notes[t])
            heard[size_t(k)] += bands[t][size_t(k)];
    if (const auto most = std::max_element(heard.begin(), heard.end()); *most > 0)
        h.loudest = int(most - heard.begin());
    // A pitch counts when it is heard in three spectra running.
    for (size_t t = 2; t < notes.size(); ++t)
        for (const int k : notes[t])
            if (notes[t - 1].count(k) && notes[t - 2].count(k))
                h.pitches.insert(k);
    // Held: heard spectrum after spectrum within 2 dB of where it began.
    const double hop = kHop / (kRate / 4);
    for (int k = kLowKey; k <= kHighKey; ++k) {
        size_t begun = 0;
        double first = 0;
        bool on = false;
        for (size_t t = 0; t < notes.size(); ++t) {
            const bool here = notes[t].count(k) > 0;
            const double db = here ? 20.0 * std::log10(bands[t][size_t(k)]) : 0.0;
            if (here && on && std::fabs(db - first) <= 2.0) {
                h.longestHeld = std::max(h.longestHeld, double(t - begun) * hop);
                continue;
            }
            on = here;
            begun = t;
            first = db;
        }
    }
    return h;
}

// The song with every note of the other channels struck at velocity 0 (a note
// off); empty when the channel has no note of its own.
std::string OnlyChannel(std::string song, int channel)
{
    const auto* begin = reinterpret_cast<const uint8_t*>(song.data());
    const uint8_t* end = begin + song.size();
    bool any = false;
    for (size_t at = 14; at + 8 <= song.size();) {
        const uint8_t* p = begin + at + 8;
        const uint32_t length = plat::synth::SmfBe32(begin + at + 4);
        const uint8_t* stop = p + std::min<size_t>(length, size_t(end - p));
        at += 8 + size_t(length);
        uint8_t running = 0;
        uint32_t number = 0;
        while (p < stop && plat::synth::SmfNumber(p, stop, number) && p < stop) {
            const uint8_t status = (*p & 0x80) ? *p++ : running;
            if (!(status & 0x80))
                break;
            if (status >= 0xF0) {   // meta and system-exclusive events: skipped by their length
                if (status == 0xFF)
                    ++p;
                if (!plat::synth::SmfNumber(p, stop, number) || number > size_t(stop - p))
                    break;
                p += number;
                running = 0;
                continue;
            }
            running = status;
            const int bytes = (status & 0xE0) == 0xC0 ? 1 : 2;
            if (stop - p < bytes)
                break;
            if ((status & 0xF0) == 0x90 && p[1] > 0) {
                if ((status & 0x0F) == channel)
                    any = true;
                else
                    song[size_t(p + 1 - begin)] = 0;
            }
            p += bytes;
        }
    }
    return any ? song : std::string();
}

// The level of a stretch of the song rendered alone at the synthesizer's rate.
double SynthLevel(const std::string& song, uint32_t seconds)
{
    auto performance = plat::synth::Performance::Create(nullptr);
    auto segment = plat::synth::Segment::FromMemory(reinterpret_cast<const uint8_t*>(song.data()), song.size());
    if (!performance || !segment || !performance->LoadDefaultBank() || !performance->PlaySegment(segment))
        return -200.0;
    std::vector<int16_t> out(size_t(plat::synth::Performance::kRate) * seconds * 2);
    for (size_t at = 0; at < out.size(); at += 2048)
        performance->Render(reinterpret_cast<uint8_t*>(out.data() + at),
                            uint32_t(std::min<size_t>(1024, (out.size() - at) / 2)));
    return Decibels(loudness::Rms(out));
}

// Each Hann window of `size` samples (one every `hop`, `windows` of them)
// through the sound codec's transform: `bin` hears the window's index and
// each bin's frequency and parts.
template <class Sample, class Bin>
void HannSpectra(int size, size_t hop, size_t windows, Sample sample, Bin bin)
{
    const CDiscreteFourier fourier;
    CDiscreteFourier::CTransformData block;
    std::vector<short> windowed(size_t(size), 0);
    for (size_t w = 0; w < windows; ++w) {
        for (int i = 0; i < size; ++i)
            windowed[size_t(i)] =
                short(std::lround(sample(w * hop + size_t(i)) * (0.5 - 0.5 * std::cos(2.0 * 3.14159265358979 * i / size))));
        fourier.Inverse(size, windowed.data(), block, CDiscreteFourier::kLevel0);
        int32_t* re = nullptr;
        int32_t* im = nullptr;
        block.GetSpectrum(re, im);
        for (int b = 1; b < size / 2; ++b)
            bin(w, b * kRate / size, double(re[b]), double(im[b]));
    }
}

// A stretch's spectrogram for telling sounds apart: magnitudes of 2048-frame
// windows every 1024 frames (the first 18, about 0.43 s), in sixth-octave
// bands from 100 Hz up, through the sound codec's transform.
std::vector<double> Spectrogram(const std::vector<int16_t>& mono)
{
    constexpr int kSize = 2048, kHop = 1024, kWindows = 18, kBands = 42;
    std::vector<double> bands(size_t(kWindows) * kBands, 0.0);
    HannSpectra(
        kSize, kHop, kWindows, [&mono](size_t at) { return at < mono.size() ? double(mono[at]) : 0.0; },
        [&bands](size_t w, double hz, double re, double im) {
            const int band = hz < 100.0 ? -1 : int(6.0 * std::log2(hz / 100.0));
            if (band >= 0 && band < kBands)
                bands[w * kBands + size_t(band)] += std::hypot(re, im);
        });
    return bands;
}

// How alike two spectrograms are: 1 the same shape, 0 nothing in common.
double Alike(const std::vector<double>& a, const std::vector<double>& b)
{
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        ab += a[i] * b[i];
        aa += a[i] * a[i];
        bb += b[i] * b[i];
    }
    return ab / std::sqrt(std::max(aa * bb, 1e-30));
}

// What a listener would note of a spoken line (stereo, 44.1 kHz): how long
// it sounds, and the fundamental of its voiced stretches.
struct Speech {
    double seconds = 0;         // first to last audible sample
    std::vector<double> pitches; // Hz, one per voiced 46 ms window
};

Speech ListenToSpeech(const std::vector<int16_t>& stereo)
{
    Speech heard;
    const size_t frames = stereo.size() / 2;
    size_t first = frames, last = 0;
    for (size_t i = 0; i < frames; ++i)
        if (std::abs(stereo[2 * i]) > 100) {
            first = std::min(first, i);
            last = i;
        }
    if (first >= last)
        return heard;
    heard.seconds = double(last - first) / kRate;
    // Down to 11025 Hz (a 4-sample mean is enough below 500 Hz), then the
    // cumulative mean normalised difference of each window: its first dip
    // under 0.15 is the voice's period.
    std::vector<double> low;
    for (size_t i = first; i + 4 <= last; i += 4)
        low.push_back((stereo[2 * i] + stereo[2 * i + 2] + stereo[2 * i + 4] + stereo[2 * i + 6]) / 4.0);
    constexpr size_t kWindow = 512, kHop = 256, kShortest = 11025 / 500, kLongest = 11025 / 50;
    auto energy = [&low](size_t start) {
        double sum = 0;
        for (size_t i = start; i < start + kWindow; ++i)
            sum += low[i] * low[i];
        return sum;
    };
    double loudest = 0;
    for (size_t start = 0; start + kWindow + kLongest <= low.size(); start += kHop)
        loudest = std::max(loudest, energy(start));
    // Windows within 20 dB of the loudest.
    for (size_t start = 0; start + kWindow + kLongest <= low.size(); start += kHop) {
        if (energy(start) < loudest * 0.01)
            continue;
        std::vector<double> d(kLongest + 1, 0.0);
        double running = 0;
        for (size_t lag = 1; lag <= kLongest; ++lag) {
            for (size_t i = 0; i < kWindow; ++i) {
                const double diff = low[start + i] - low[start + i + lag];
                d[lag] += diff * diff;
            }
            running += d[lag];
            d[lag] = d[lag] * double(lag) / std::max(running, 1e-9);
        }
        for (size_t lag = kShortest; lag < kLongest; ++lag)
            if (d[lag] < 0.15) {
                while (lag + 1 < kLongest && d[lag + 1] < d[lag])
                    ++lag;
                heard.pitches.push_back(11025.0 / double(lag));
                break;
            }
    }
    return heard;
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The left channel through a band-pass of two second-order sections (a
// high-pass at `low` Hz, a low-pass at `high`); stereo again.
std::vector<int16_t> BandPassed(const std::vector<int16_t>& stereo, double low, double high)
{
    struct Section {
        double b0, b1, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        double Step(double x)
        {
            const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = x;
            y2 = y1;
            y1 = y;
            return y;
        }
    };
    auto make = [](double hz, bool highPass) {
        const double w = 2 * 3.14159265358979 * hz / kRate, c = std::cos(w), alpha = std::sin(w) / std::sqrt(2.0);
        const double a0 = 1 + alpha;
        const double b1 = highPass ? -(1 + c) : 1 - c, b0 = highPass ? (1 + c) / 2 : (1 - c) / 2;
        return Section{b0 / a0, b1 / a0, b0 / a0, -2 * c / a0, (1 - alpha) / a0};
    };
    Section hp = make(low, true), lp = make(high, false);
    std::vector<int16_t> out(stereo.size());
    for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
        const double v = std::clamp(lp.Step(hp.Step(stereo[i])), -32768.0, 32767.0);
        out[i] = out[i + 1] = int16_t(std::lround(v));
    }
    return out;
}

// The level of a stretch where it sounds: the root mean square of its 10 ms
// windows within 30 dB of its loudest, in dBFS.
double ActiveDb(const std::vector<int16_t>& stereo)
{
    constexpr size_t kWindow = 2 * loudness::kWindowFrames;
    std::vector<double> windows;
    for (size_t at = 0; at + kWindow <= stereo.size(); at += kWindow)
        windows.push_back(loudness::Rms(stereo.data() + at, kWindow));
    const double loudest = windows.empty() ? 0 : *std::max_element(windows.begin(), windows.end());
    double sum = 0;
    size_t active = 0;
    for (const double w : windows)
        if (w >= loudest / 31.6) {
            sum += w * w;
            ++active;
        }
    return Decibels(active ? std::sqrt(sum / double(active)) : 0);
}

// Power of the left channel from `low` to `high` Hz, through the sound
// codec's transform over Hann windows.
double BandPower(const std::vector<int16_t>& stereo, double low, double high)
{
    constexpr int kSize = 4096;
    double power = 0;
    HannSpectra(
        kSize, kSize / 2, stereo.size() / 2 < size_t(kSize) ? 0 : (stereo.size() / 2 - size_t(kSize)) / (kSize / 2) + 1,
        [&stereo](size_t at) { return double(stereo[2 * at]); },
        [&](size_t, double hz, double re, double im) {
            if (hz >= low && hz < high)
                power += re * re + im * im;
        });
    return power;
}

// Syllables a second: the rises of the voice band's 10 ms level, smoothed
// over 30 ms, that stand 6 dB over the dip before them and within 25 dB of
// the loudest, over the time from the first to the last.
double SyllableRate(const std::vector<int16_t>& stereo)
{
    const std::vector<int16_t> band = BandPassed(stereo, 300, 3400);
    constexpr size_t kWindow = 2 * loudness::kWindowFrames;
    std::vector<double> level;
    for (size_t at = 0; at + kWindow <= band.size(); at += kWindow)
        level.push_back(loudness::Rms(band.data() + at, kWindow));
    std::vector<double> smooth(level.size(), 0.0);
    for (size_t i = 1; i + 1 < level.size(); ++i)
        smooth[i] = (level[i - 1] + level[i] + level[i + 1]) / 3;
    const double loudest = smooth.empty() ? 0 : *std::max_element(smooth.begin(), smooth.end());
    int syllables = 0;
    size_t first = 0, last = 0;
    double dip = loudest;
    for (size_t i = 1; i + 1 < smooth.size(); ++i) {
        dip = std::min(dip, smooth[i]);
        if (smooth[i] >= smooth[i - 1] && smooth[i] > smooth[i + 1] && smooth[i] >= loudest / 17.8 &&
            smooth[i] >= 2 * dip) {
            if (syllables++ == 0)
                first = i;
            last = i;
            dip = smooth[i];
        }
    }
    return syllables > 1 ? double(syllables - 1) / (double(last - first) * 0.01) : 0;
}

} // namespace soundpack

using soundpack::Decibels;

// The sample world's repository on the headless device, the library's
// passes run by the test on the virtual clock.
class SoundPack : public SoundDeviceTest {
protected:
    void SetUp() override
    {
        SoundDeviceTest::SetUp();
        ASSERT_TRUE(sample::CopyWorld());
    }
    void TearDown() override
    {
        if (library.HaveManager())
            library.DestroyManager();
        SoundDeviceTest::TearDown();
    }
    void OpenLibrary()
    {
        library.CreateManager();
        ASSERT_TRUE(library.Init(kSoundRepositoryFile, nullptr, 0, 1, 2, kSoundRepositoryTag));
    }
    static bool HaveSynthesizer()
    {
        return plat::synth::SynthesizerAvailable() && !plat::synth::DefaultBank().empty();
    }
    // The module a channel plays, once the library has loaded it.
    static CSonvikChannelMODSong* Module(uint32_t channel)
    {
        const auto* c = CSonvikManagerProbe::Channel(*Sonvik_Man(), channel);
        return c ? c->modObject : nullptr;
    }
    // The career's module as the library plays it on a channel of its own.
    CSonvikChannelMODSong* CareerModule()
    {
        OpenLibrary();
        const uint32_t music = library.ChannelAlloc();
        library.Play(MakeSoundKey(283), music, true, kRepositoryControl);
        Play(100);
        return Module(music);
    }
    // From the first row, the song's parts until its position comes back round.
    static std::vector<int16_t> OneLoop(CSonvikChannelMODSong& song)
    {
        std::vector<int16_t> loop;
        if (!song.Play(true))
            return loop;
        for (int part = 0, at = 0; part < 480; ++part) {
            song.Tracker();
            loop.insert(loop.end(), song.WorkBuffer().begin(), song.WorkBuffer().end());
            const int now = 64 * song.Order() + song.Row();
            if (now < at)
                break;
            at = now;
        }
        return loop;
    }
    // The library's threads at their own periods for ms of play: the output.
    std::vector<int16_t> Play(uint32_t ms)
    {
        std::vector<int16_t> out;
        for (uint32_t t = 0; t < ms; t += 50) {
            const auto part = CSonvikManagerProbe::ThreadsStep(*Sonvik_Man(), tick_++);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }
    // Posts the events and waits until the director's worker has handled them all.
    static void Post(CMenuSoundDirector& director, std::initializer_list<std::array<int32_t, 4>> events)
    {
        for (const auto& [code, p1, p2, p3] : events)
            director.PlayEffect(code, p1, p2, p3);
        for (int waited = 0; waited < 5000 && director.EventsWaiting(); waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (director.EventsWaiting())
            ADD_FAILURE() << "the director's worker took nothing";
    }
    std::string Bytes(uint32_t id)
    {
        const CSonvikFile file = CSonvikManagerProbe::SoundFile(*Sonvik_Man(), {id, 0});
        std::unique_ptr<uint8_t[]> bytes;
        uint32_t size = 0;
        if (!_Sonvik_ReadSlice(file, bytes, size))
            return {};
        return {reinterpret_cast<const char*>(bytes.get()), size};
    }

    // A wave sound of the pack as the library's wave stream reads it: its
    // 16-bit frames, empty unless it is 16-bit mono at 44.1 kHz.
    std::vector<int16_t> Wave(uint32_t id)
    {
        CSonvikPCMWAVStream wave;
        CSonvikSampleInfo info;
        if (!wave.Open(CSonvikManagerProbe::SoundFile(*Sonvik_Man(), {id, 0}), false, info) ||
            !wave.GetSampleInfo(info) || info.rate != 44100 || info.channels != 1 || info.bits != 16)
            return {};
        std::vector<int16_t> frames(size_t(wave.GetDataLength()) / 2 + 1);
        size_t got = 0;
        for (int read; got < frames.size() &&
                       (read = wave.Stream(frames.data() + got, int(2 * (frames.size() - got)))) > 0;)
            got += size_t(read) / 2;
        frames.resize(got);
        return frames;
    }

    CMenuSoundLibrary& library = GameSoundLibrary();
    uint32_t tick_ = 0;
};

TEST_F(SoundPack, TheCareerModulePlaysAMinuteOfMovingNotesBeforeItLoops)
{
    CSonvikChannelMODSong* song = CareerModule();
    ASSERT_NE(song, nullptr);
    const std::vector<int16_t> loop = OneLoop(*song);
    const double seconds = double(loop.size() / 2) / soundpack::kRate;
    EXPECT_GE(seconds, 45.0);
    EXPECT_LT(seconds, 120.0) << "the song did not come back to its start";
    const soundpack::Hearing heard = soundpack::Listen(loop);
    EXPECT_GE(heard.onsets, 16);
    EXPECT_GE(heard.pitches.size(), 8u);
    EXPECT_LE(heard.longestHeld, 1.0);
}

// The song's closing fill starts on the last bar's eighth step, where the
// melody rests: the kick, the bass and the chords that start there cut what
// still rings on their channels, and nothing covers that step. On the left
// (no hats) the frame of that beat steps by no more than a tenth of the
// song's largest step: the new notes' own first frames.
TEST_F(SoundPack, TheCareerModuleCutsNoRingingNoteIntoItsClosingFill)
{
    CSonvikChannelMODSong* song = CareerModule();
    ASSERT_NE(song, nullptr);
    const std::vector<int16_t> loop = OneLoop(*song);
    const size_t rowFrames = size_t(song->SamplesPerTick()) * size_t(song->Speed());
    const size_t rows = 64 * std::size(world::sfx::kCareerSong);
    const size_t beat = (rows - world::sfx::kStepsPerBar + size_t(world::sfx::TrackerFill().front().step)) * rowFrames;
    ASSERT_LT(2 * beat, loop.size());
    int largest = 0;
    for (size_t i = 2; i < loop.size(); i += 2)
        largest = std::max(largest, std::abs(loop[i] - loop[i - 2]));
    const int step = std::abs(loop[2 * beat] - loop[2 * beat - 2]);
    EXPECT_LE(10 * step, largest) << loop[2 * beat - 2] << " -> " << loop[2 * beat];
}

// A sound that does not loop ends where the mixer drops it: its last frames
// are silence, or that end is a click at every note that rings out.
TEST_F(SoundPack, TheCareerModulesSoundsThatDoNotLoopEndOnSilence)
{
    CSonvikChannelMODSong* song = CareerModule();
    ASSERT_NE(song, nullptr);
    ASSERT_GT(song->InstrumentCount(), 0);
    for (int i = 0; i < song->InstrumentCount(); ++i) {
        const TModInstrument& sound = song->Instrument(i);
        if (sound.loop || sound.length < 16)
            continue;
        for (uint32_t f = sound.length - 8; f < sound.length; ++f)
            EXPECT_LE(std::abs(int(sound.data[f]) - 128), 2) << "sound " << i + 1 << " frame " << f;
    }
}

TEST_F(SoundPack, TheMenuSongIsHalfAMinuteOrMoreOnSeveralGeneralMidiChannels)
{
    if (!HaveSynthesizer())
        GTEST_SKIP() << "no synthesizer or no general MIDI bank";
    OpenLibrary();
    const std::string song = Bytes(282);
    ASSERT_TRUE(plat::synth::CheckSmf(reinterpret_cast<const uint8_t*>(song.data()), song.size()));
    const auto segment = plat::synth::Segment::FromMemory(reinterpret_cast<const uint8_t*>(song.data()), song.size());
    ASSERT_NE(segment, nullptr);
    const double division = segment->Division();
    // Its length, at the tempo the song sets first (120 a minute without one).
    double quarterSeconds = 0.5;
    if (const size_t at = song.find("\xFF\x51\x03"); at != std::string::npos && at + 6 <= song.size())
        quarterSeconds = double(uint8_t(song[at + 3]) << 16 | uint8_t(song[at + 4]) << 8 | uint8_t(song[at + 5])) / 1e6;
    const double seconds = double(segment->LengthTicks()) / division * quarterSeconds;
    EXPECT_GE(seconds, 30.0);
    EXPECT_LE(seconds, 60.0);
    std::set<int> sounding;
    for (int channel = 0; channel < 16; ++channel) {
        const std::string alone = soundpack::OnlyChannel(song, channel);
        if (!alone.empty() && soundpack::SynthLevel(alone, 8) > -50.0)
            sounding.insert(channel);
    }
    EXPECT_GE(sounding.size(), 3u);
    EXPECT_EQ(sounding.count(9), 1u) << "no drums on channel 10";
}

TEST_F(SoundPack, AtTheDefaultVolumesBothMusicsSitNearAClickAndEightEffectsOverThemDoNotClip)
{
    if (!HaveSynthesizer())
        GTEST_SKIP() << "no synthesizer or no general MIDI bank";
    // The game's director, at the volumes the options give without "sound.ini".
    CMenuSoundDirector director;
    ASSERT_TRUE(director.Start(nullptr, -1, -1));
    director.SetMusicVolume(100);
    director.SetEffectsVolume(60);
    auto post = [&](std::initializer_list<int32_t> codes) {
        for (const int32_t code : codes)
            Post(director, {{code, -1, -1, -1}});
        Post(director, {});
    };

    // A button's click.
    post({73});
    const std::vector<int16_t> click = Play(600);
    size_t from = 0, to = click.size();
    while (from < to && std::abs(click[from]) < 30)
        ++from;
    while (to > from && std::abs(click[to - 1]) < 30)
        --to;
    const double clickDb = Decibels(loudness::Rms(click.data() + from, to - from));
    ASSERT_GT(clickDb, -60.0) << "the click is not heard";

    // The main menu (its jingle, then the MIDI song), then a career screen
    // (the module): each heard from its third second on.
    for (const uint32_t screen : {20030u, 970u}) {
        director.OnScreenChange(screen);
        post({});
        const std::vector<int16_t> heard = Play(6000);
        const size_t third = heard.size() / 3;
        EXPECT_NEAR(Decibels(loudness::Rms(heard.data() + third, heard.size() - third)), clickDb, 10.0) << screen;
        // Eight effects at once over the music, each the tone of an even id:
        // their waves all peak at the same moments.
        post({25, 27, 31, 48, 53, 74, 76, 78});
        const std::vector<int16_t> together = Play(500);
        EXPECT_EQ(loudness::Clipped(together), 0u) << screen;
    }
    director.Stop();
}

// A quick pass of the pointer over the main menu's buttons with SOUND FX at
// its loudest: a hover every 50 ms over the menu's music. Ticks that end
// before the next two start do not pile up towards full scale.
TEST_F(SoundPack, AtTheLoudestEffectsAFastPassOverTheButtonsDoesNotClip)
{
    CMenuSoundDirector director;
    ASSERT_TRUE(director.Start(nullptr, -1, -1));
    director.SetMusicVolume(100);
    director.SetEffectsVolume(100);
    auto post = [&](int32_t code) {
        director.PlayEffect(code);
        for (int waited = 0; waited < 5000 && director.EventsWaiting(); waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
    director.OnScreenChange(20030);
    post(-1);
    Play(4000);
    std::vector<int16_t> pass;
    constexpr int32_t kHovers[] = {73, 25, 27, 29};
    for (int i = 0; i < 44; ++i) {
        post(kHovers[i % 4]);
        const std::vector<int16_t> step = Play(50);
        pass.insert(pass.end(), step.begin(), step.end());
    }
    EXPECT_GT(loudness::Rms(pass), 300.0) << "the hovers are not heard";
    EXPECT_EQ(loudness::Clipped(pass), 0u);
    EXPECT_LT(loudness::Peak(pass), 32767 * 3 / 4) << "less than 2.5 dB of headroom";
    director.Stop();
}

// What the player did gives each effect its length: a pass of the pointer
// over a menu plays a chain of hovers, which must not pile up.
TEST_F(SoundPack, EveryEffectIsShortStartsAtOnceAndEndsOnSilenceWithoutDC)
{
    OpenLibrary();
    constexpr uint32_t kHovers[] = {291, 292, 294, 297}, kPresses[] = {296, 310};
    for (uint32_t id = 285; id <= 316; ++id) {
        const std::vector<int16_t> wave = Wave(id);
        ASSERT_GT(wave.size(), 100u) << id;
        double ms = 1000.0 * double(wave.size()) / soundpack::kRate, sum = 0;
        int peak = 0;
        for (const int16_t v : wave) {
            peak = std::max(peak, std::abs(int(v)));
            sum += v;
        }
        if (std::find(std::begin(kHovers), std::end(kHovers), id) != std::end(kHovers))
            EXPECT_LE(ms, 60.0) << id << " a hover";
        else if (std::find(std::begin(kPresses), std::end(kPresses), id) != std::end(kPresses))
            EXPECT_LE(ms, 80.0) << id << " a press";
        else if (id == world::sfx::kJingle)
            EXPECT_TRUE(ms >= 1500 && ms <= 3000) << ms << " ms, the jingle";
        else
            EXPECT_LE(ms, 400.0) << id;
        // Heard within 5 ms: a frame at a hundredth of the peak.
        size_t first = 0;
        while (first < wave.size() && 100 * std::abs(int(wave[first])) < peak)
            ++first;
        EXPECT_LE(1000.0 * double(first) / soundpack::kRate, 5.0) << id;
        // No DC; the last millisecond falls to silence.
        EXPECT_LT(std::fabs(sum / double(wave.size())), peak / 1000.0) << id;
        EXPECT_EQ(wave.back(), 0) << id;
        for (size_t i = wave.size() - 44; i < wave.size(); ++i)
            EXPECT_LT(50 * std::abs(int(wave[i])), peak) << id << " ends with a click";
    }
}

TEST_F(SoundPack, NoTwoEffectsSoundAlike)
{
    OpenLibrary();
    std::vector<std::pair<uint32_t, std::vector<double>>> heard;
    for (uint32_t id = 285; id <= 316; ++id)
        if (id != world::sfx::kJingle)
            heard.emplace_back(id, soundpack::Spectrogram(Wave(id)));
    for (size_t a = 0; a < heard.size(); ++a)
        for (size_t b = a + 1; b < heard.size(); ++b)
            EXPECT_LT(soundpack::Alike(heard[a].second, heard[b].second), 0.9)
                << heard[a].first << " and " << heard[b].first;
}

TEST_F(SoundPack, TheJingleIsAFanfareInGMajorEndingOnItsTonic)
{
    OpenLibrary();
    const std::vector<int16_t> jingle = Wave(world::sfx::kJingle);
    std::vector<int16_t> stereo;
    for (const int16_t v : jingle)
        stereo.insert(stereo.end(), {v, v});
    const soundpack::Hearing heard = soundpack::Listen(stereo);
    EXPECT_GE(heard.onsets, 4);
    EXPECT_GE(heard.pitches.size(), 3u);
    constexpr int kGMajor[] = {7, 9, 11, 0, 2, 4, 6};
    for (const int key : heard.pitches)
        EXPECT_NE(std::find(std::begin(kGMajor), std::end(kGMajor), key % 12), std::end(kGMajor)) << key;
    // Its last 600 ms: the note heard loudest is G.
    const size_t last = std::min(stereo.size(), size_t(2 * soundpack::kRate * 0.6));
    const soundpack::Hearing end = soundpack::Listen({stereo.end() - std::ptrdiff_t(last), stereo.end()});
    EXPECT_EQ(end.loudest % 12, 7) << end.loudest;
}

TEST_F(SoundPack, AStaffMessageIsSpokenInTheVoiceOfItsSpeakersRow)
{
    // The director as the messages window uses it: event 71 with the
    // speaker's row, the template's id and its first text.
    CMenuSoundDirector director;
    ASSERT_TRUE(director.Start(nullptr, -1, -1));
    director.SetSpeechVolume(100);
    // A trainer's message read by the coach and, for a club without
    // trainers, by the assistant (the other staff's voice); a board message
    // read by the president.
    constexpr int32_t kInjured = 1091, kSupporters = 1089;
    struct Voice {
        int32_t row, message;
        const char* who;
        double seconds = 0, pitch = 0, syllables = 0;
    } voices[] = {{0, kInjured, "the coach"}, {8, kInjured, "the other staff"}, {3, kSupporters, "the president"}};
    for (Voice& v : voices) {
        Post(director, {{71, v.row, v.message, 1}});
        const std::vector<int16_t> line = Play(6000);
        const soundpack::Speech heard = soundpack::ListenToSpeech(line);
        v.seconds = heard.seconds;
        v.syllables = soundpack::SyllableRate(line);
        EXPECT_GE(heard.seconds, 0.8) << v.who;
        std::vector<double> pitches = heard.pitches;
        std::sort(pitches.begin(), pitches.end());
        ASSERT_GE(pitches.size(), 10u) << v.who << " says nothing voiced";
        v.pitch = soundpack::Median(pitches);
        std::printf("%s: median pitch %.0f Hz, %.1f syllables a second, %.2f s\n", v.who, v.pitch, v.syllables,
                    v.seconds);
        EXPECT_GE(v.pitch, 70.0) << v.who;
        EXPECT_LE(v.pitch, 300.0) << v.who;
        EXPECT_TRUE(v.syllables >= 2.5 && v.syllables <= 7.0) << v.who << ": " << v.syllables;
        // Speech, not a tone: the voice rises and falls over two semitones.
        EXPECT_GT(pitches[pitches.size() * 9 / 10] / pitches[pitches.size() / 10], 1.12) << v.who;
    }
    director.Stop();
    // Three voices told apart: four semitones or more between every two.
    for (size_t i = 0; i < std::size(voices); ++i)
        for (size_t j = i + 1; j < std::size(voices); ++j)
            EXPECT_GE(12 * std::log2(std::max(voices[i].pitch, voices[j].pitch) /
                                     std::min(voices[i].pitch, voices[j].pitch)), 4.0)
                << voices[i].who << " and " << voices[j].who << " speak too close in pitch";
    // The low voices are the unhurried ones: the same line said slower by
    // the coach than by the other staff.
    EXPECT_LT(voices[0].syllables, voices[1].syllables * 0.92) << "the coach speaks as fast as the other staff";
    EXPECT_GT(voices[0].seconds / voices[1].seconds, 1.1) << "the coach speaks as fast as the other staff";
    EXPECT_LT(voices[0].pitch, voices[1].pitch);
    EXPECT_LT(voices[2].pitch, voices[0].pitch) << "the president is not the lowest";
}

// At the options' default volumes (music 100, effects 60, speech 50) a
// staff member is heard over the career's tune without the tune giving way:
// louder where he speaks, in the whole band and in the voice's own.
TEST_F(SoundPack, AtTheDefaultVolumesTheStaffAreHeardOverTheCareersTune)
{
    CMenuSoundDirector director;
    ASSERT_TRUE(director.Start(nullptr, -1, -1));
    director.SetMusicVolume(100);
    director.SetEffectsVolume(60);
    director.SetSpeechVolume(50);
    // Each voice alone, then the tune alone once it has faded in.
    constexpr std::array<int32_t, 3> kLines[] = {{0, 1091, 1}, {8, 1091, 1}, {3, 1089, 1}};
    std::vector<std::vector<int16_t>> lines;
    for (const auto& [row, message, text] : kLines) {
        Post(director, {{71, row, message, text}});
        lines.push_back(Play(5000));
    }
    Post(director, {{52, -1, -1, -1}});
    Play(3000);
    const std::vector<int16_t> tune = Play(8000);
    const double tuneDb = soundpack::ActiveDb(tune);
    const double tuneVoiceDb = soundpack::ActiveDb(soundpack::BandPassed(tune, 300, 3400));
    ASSERT_GT(tuneDb, -50.0) << "the tune is not heard";
    for (size_t i = 0; i < lines.size(); ++i) {
        const double lineDb = soundpack::ActiveDb(lines[i]);
        const double lineVoiceDb = soundpack::ActiveDb(soundpack::BandPassed(lines[i], 300, 3400));
        std::printf("row %d: speech %.1f dBFS (300-3400 Hz %.1f), the tune %.1f (%.1f)\n", kLines[i][0], lineDb,
                    lineVoiceDb, tuneDb, tuneVoiceDb);
        EXPECT_GE(lineDb - tuneDb, 3.0) << "row " << kLines[i][0];
        EXPECT_GE(lineVoiceDb - tuneVoiceDb, 3.0) << "row " << kLines[i][0];
    }
    // A line over the tune: the tune keeps its level beside it (nothing
    // ducks), and the loudest effects over both do not clip.
    Post(director, {{71, 3, 1089, 1}});
    const std::vector<int16_t> both = Play(2000);
    EXPECT_GT(loudness::Rms(both), loudness::Rms(tune)) << "the tune gave way to the speech";
    director.SetEffectsVolume(100);
    Post(director, {{71, 0, 1091, 1}});
    Play(300);
    Post(director, {{25, -1, -1, -1}, {27, -1, -1, -1}, {31, -1, -1, -1}, {48, -1, -1, -1}, {53, -1, -1, -1},
                    {74, -1, -1, -1}, {76, -1, -1, -1}, {78, -1, -1, -1}});
    const std::vector<int16_t> loudest = Play(600);
    EXPECT_EQ(loudness::Clipped(loudest), 0u);
    director.Stop();
}

// A line kept below the output's rate is brought up to it without mirror
// images of the voice above the line's own half rate.
TEST_F(SoundPack, AStaffLineIsHeardWithoutImagesAboveItsOwnBand)
{
    CMenuSoundDirector director;
    ASSERT_TRUE(director.Start(nullptr, -1, -1));
    director.SetSpeechVolume(100);
    Post(director, {{71, 3, 1089, 1}});
    const std::vector<int16_t> line = Play(5000);
    const double half = world::sfx::kSpeechRate / 2.0;
    const double voice = soundpack::BandPower(line, 60, half), images = soundpack::BandPower(line, half + 100, 21000);
    ASSERT_GT(voice, 0.0);
    const double under = 10 * std::log10(voice / std::max(images, 1e-9));
    std::printf("images above %.0f Hz: %.1f dB under the voice\n", half, under);
    EXPECT_GE(under, 45.0);
    director.Stop();
}

// Staff speaking one after another keep no memory: a line played, stopped
// and followed by the next, as each opening of the messages window plays
// them on the speech channel, 500 times, holds no more than it did after 50.
TEST_F(SoundPack, LinesPlayedOneAfterAnotherHoldNoMemory)
{
    OpenLibrary();
    const uint32_t speech = library.ChannelAlloc();
    constexpr std::array<int32_t, 2> kLines[] = {{230, 1089}, {281, 1091}};
    size_t afterFifty = 0;
    for (int opening = 1; opening <= 500; ++opening) {
        const auto& [id, message] = kLines[size_t(opening) % std::size(kLines)];
        library.Stop(speech);
        library.Play(MakeSoundKey(uint32_t(id), uint16_t(message)), speech, false, kRepositoryControl);
        Play(opening % 50 == 0 ? 4000 : 50);
        // The headless card keeps what it played: not the library's memory.
        plat::audio::headless::ClearCapture();
        if (opening == 50)
            afterFifty = LiveBytes();
    }
    const size_t afterFiveHundred = LiveBytes();
    std::printf("live bytes after 50 lines %zu, after 500 %zu\n", afterFifty, afterFiveHundred);
    EXPECT_LT(double(afterFiveHundred), double(afterFifty) + 1e6) << "each line played keeps memory";
    library.ChannelFree(speech);
}

TEST_F(SoundPack, TheRepositoryWrittenAgainIsTheSampleWorldsByteForByte)
{
    // Another program wrote the sample world (the test run's shared one):
    // speech and all, the same bytes.
    const std::string pack = TempWorkDir::Read(world::sfx::kPackFile);
    const std::string repository = TempWorkDir::Read(kSoundRepositoryFile);
    ASSERT_GT(pack.size(), 1000000u);
    ASSERT_TRUE(sample::WriteSoundRepository());
    EXPECT_TRUE(TempWorkDir::Read(world::sfx::kPackFile) == pack);
    EXPECT_TRUE(TempWorkDir::Read(kSoundRepositoryFile) == repository);
}

} // namespace
