#pragma once
// The two musics of the sound repository, composed here as data: the main
// menu's MIDI song (282, General MIDI instruments) and the career's tracker
// module (283, instruments synthesised below). Both are written from the same
// notation: a chord a bar, melodies as note tokens on a grid of sixteen steps
// a bar, and drum, bass and chord figures as step patterns.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/world/ModuleFile.h"

namespace world::sfx {

// --- The notation ----------------------------------------------------------------

constexpr int kStepsPerBar = 16;

// One note of a melody: its MIDI key (-1 a rest), first step and steps held;
// `slide` glides into it from the note before.
struct MelodyNote {
    int key = -1;
    int start = 0;
    int steps = 0;
    bool slide = false;
};

// The pitch class of a note's letter, either case.
inline int PitchClass(char letter)
{
    constexpr int kPitchClass[7] = {9, 11, 0, 2, 4, 5, 7};   // a b c d e f g
    return kPitchClass[(letter | 0x20) - 'a'];
}

// The key of a pitch class in the octave from `low` up.
inline int KeyFrom(int pitchClass, int low) { return low + ((pitchClass - low % 12) % 12 + 12) % 12; }

// Tokens "<note>:<steps>" ("c5:4", "f#5:2", "bb4:2"), "-:<steps>" for a rest,
// "~" before a note to slide into it. C4 is key 60.
inline std::vector<MelodyNote> ParseMelody(std::string_view text)
{
    std::vector<MelodyNote> notes;
    int at = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        MelodyNote n;
        n.start = at;
        if (text[i] == '~') {
            n.slide = true;
            ++i;
        }
        if (text[i] == '-') {
            ++i;
        } else {
            int key = PitchClass(text[i++]);
            if (text[i] == '#' || text[i] == 'b')
                key += text[i++] == '#' ? 1 : -1;
            n.key = key + 12 * (text[i++] - '0' + 1);
        }
        ++i;   // ':'
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            n.steps = 10 * n.steps + (text[i++] - '0');
        at += n.steps;
        notes.push_back(n);
    }
    return notes;
}

// A triad named "C", "F#m", "Bb": its root's pitch class and its quality.
struct Chord {
    int root = 0;
    bool minor = false;
};

inline std::vector<Chord> ParseChords(std::string_view text)
{
    std::vector<Chord> chords;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        Chord c;
        c.root = PitchClass(text[i++]);
        if (i < text.size() && (text[i] == '#' || text[i] == 'b'))
            c.root = (c.root + (text[i++] == '#' ? 1 : 11)) % 12;
        if (i < text.size() && text[i] == 'm') {
            c.minor = true;
            ++i;
        }
        chords.push_back(c);
    }
    return chords;
}

// The chord's three keys, each placed in the octave from `low` up, so that
// one chord leads smoothly into the next.
inline std::array<int, 3> Voicing(const Chord& c, int low)
{
    std::array<int, 3> keys{};
    const int intervals[3] = {0, c.minor ? 3 : 4, 7};
    for (int v = 0; v < 3; ++v)
        keys[v] = KeyFrom((c.root + intervals[v]) % 12, low);
    std::sort(keys.begin(), keys.end());
    return keys;
}

// A bass key of the chord: its root from `low` up, plus an interval.
inline int BassKey(const Chord& c, int low, int interval) { return KeyFrom(c.root, low) + interval; }

// One hit of a figure: its step in the bar, what plays (a drum, an interval
// above the bass root) and how loud (tracker volume 0-64 or MIDI velocity).
struct Hit {
    int step;
    int what;
    int level;
};

// --- The career's tracker module (S3M) ----------------------------------------------

// Pattern channels: the first six sound on the left, the others on the right;
// drums, bass and melody play on both sides so they sit in the middle, and
// the melody's echo answers from the left, then from the right.
enum TrackerChannel : int {
    kDrumsLeft, kBassLeft, kChordLow, kChordHigh, kMelodyLeft, kEchoLeft,
    kDrumsRight, kBassRight, kChordMiddle, kHats, kMelodyRight, kEchoRight,
    kTrackerChannels
};
inline int ChannelSide(int channel) { return channel < kDrumsRight ? channel : 8 + channel - kDrumsRight; }

// Instruments, 1-based as the patterns name them.
enum TrackerInstrument : int { kKick = 1, kSnare, kHat, kOpenHat, kBass, kPiano, kLead };
// Drums and hats play their sounds at the rate they were made: C4.
constexpr int kDrumKey = 60;

enum Groove : int { kVerse, kChorus, kBridge };

struct TrackerGroove {
    std::vector<Hit> drums;    // kick and snare
    std::vector<Hit> hats;     // what: closed or open
    std::vector<Hit> bass;     // what: interval above the root
    std::vector<Hit> chords;   // what unused
};

inline const TrackerGroove& GrooveOf(Groove g)
{
    static const TrackerGroove grooves[] = {
        {// verse: kick on one and three with a push, snare on two and four
         {{0, kKick, 40}, {4, kSnare, 31}, {8, kKick, 36}, {10, kKick, 26}, {12, kSnare, 31}},
         {{0, kHat, 34}, {2, kHat, 22}, {4, kHat, 31}, {6, kHat, 22}, {8, kHat, 34}, {10, kHat, 22}, {12, kHat, 31},
          {14, kOpenHat, 20}},
         {{0, 0, 40}, {3, 0, 30}, {6, 12, 32}, {8, 0, 38}, {10, 0, 28}, {11, 7, 30}, {14, 12, 30}},
         {{0, 0, 16}, {6, 0, 13}, {10, 0, 14}, {14, 0, 11}}},
        {// chorus: straight chords, sixteenth hats, driving bass
         {{0, kKick, 40}, {4, kSnare, 33}, {6, kKick, 26}, {8, kKick, 38}, {12, kSnare, 33}},
         {{0, kHat, 34}, {1, kHat, 14}, {2, kHat, 24}, {3, kHat, 14}, {4, kHat, 31}, {5, kHat, 14},
          {6, kHat, 24}, {7, kHat, 14}, {8, kHat, 34}, {9, kHat, 14}, {10, kHat, 24}, {11, kHat, 14},
          {12, kHat, 31}, {13, kHat, 14}, {14, kOpenHat, 24}},
         {{0, 0, 40}, {2, 0, 28}, {4, 12, 32}, {6, 0, 28}, {8, 0, 38}, {10, 0, 28}, {12, 7, 32}, {14, 12, 30}},
         {{0, 0, 16}, {4, 0, 13}, {8, 0, 15}, {12, 0, 13}}},
        {// bridge: half time
         {{0, kKick, 38}, {8, kSnare, 31}, {14, kKick, 24}},
         {{0, kHat, 24}, {2, kHat, 17}, {4, kHat, 24}, {6, kHat, 17}, {8, kHat, 24}, {10, kHat, 17}, {12, kHat, 24},
          {14, kOpenHat, 19}},
         {{0, 0, 40}, {6, 0, 28}, {8, 7, 34}, {12, 12, 30}},
         {{0, 0, 16}, {8, 0, 14}}},
    };
    return grooves[g];
}

// The snare run that closes a section into the next, from the bar's middle.
inline const std::vector<Hit>& TrackerFill()
{
    static const std::vector<Hit> fill = {{8, kKick, 36},   {10, kSnare, 20}, {12, kSnare, 24},
                                          {13, kSnare, 26}, {14, kSnare, 29}, {15, kSnare, 33}};
    return fill;
}

// One pattern: four bars. With no melody the echo channels play the chords
// as arpeggios.
struct TrackerSection {
    const char* chords;
    const char* melody;
    Groove groove;
    bool fill;
};

// C major at 125 beats a minute, eight patterns of four bars: 61 s a loop.
constexpr TrackerSection kCareerSong[] = {
    {"C Am F G", "", kVerse, false},
    {"C Am F G",
     "e4:2 g4:2 c5:4 b4:2 g4:2 e4:4  a4:3 g4:1 e4:4 c4:2 d4:2 e4:4  "
     "f4:2 a4:2 c5:4 a4:2 f4:2 c5:2 d5:2  b4:6 a4:2 g4:4 -:4",
     kVerse, false},
    {"C Am F G",
     "e4:2 g4:2 c5:4 d5:2 c5:2 g4:4  a4:2 c5:2 e5:4 d5:2 c5:2 a4:4  "
     "f4:2 a4:2 c5:2 f5:2 e5:2 d5:2 c5:4  d5:8 b4:2 g4:2 a4:2 b4:2",
     kVerse, true},
    {"F G Em Am",
     "a4:4 c5:4 ~f5:6 e5:2  d5:4 b4:4 g4:6 a4:2  b4:4 g4:4 ~e5:6 d5:2  c5:6 b4:2 a4:8", kChorus, false},
    {"F G C C", "a4:4 c5:4 ~f5:6 e5:2  d5:4 e5:2 f5:2 ~g5:8  e5:6 d5:2 c5:4 g4:4  c5:12 -:4", kChorus, false},
    {"Dm G C Am", "d5:4 f5:4 a5:6 g5:2  f5:4 d5:4 b4:8  c5:4 e5:4 g5:6 f5:2  e5:4 c5:4 a4:8", kBridge, false},
    {"Dm E Am G", "d4:2 f4:2 a4:4 d5:6 c5:2  b4:4 g#4:4 e4:6 g#4:2  a4:4 c5:4 ~e5:8  d5:4 b4:4 g4:4 f4:4",
     kBridge, false},
    {"F G C G", "a4:4 c5:4 ~f5:6 e5:2  d5:4 e5:2 f5:2 g5:8  e5:4 d5:2 c5:2 g4:4 e4:4  d4:4 -:12", kChorus, true},
};
constexpr int kCareerTempo = 125;
constexpr int kCareerSpeed = 6;   // ticks a row: a row is a sixteenth
constexpr uint8_t kCareerMaster = 44;
// The melody's level, its bar openings a little louder; the echoes are the
// melody some rows later at a share of its level.
constexpr int kLeadVolume = 30, kLeadAccent = 34;
struct Echo {
    int channel;
    int rows;
    int percent;
};
constexpr Echo kEchoes[] = {{kEchoLeft, 3, 40}, {kEchoRight, 6, 25}};
constexpr int kArpeggioVolume = 20, kArpeggioSoft = 13;
// Lowest keys of the chords and the bass.
constexpr int kChordLowKey = 50, kBassLowKey = 28, kArpeggioLowKey = 67;

// A slide covers 64 period units a tick, up to a sixth within its row, so
// the vibrato that follows centres on the note reached.
constexpr int kSlideSpeed = 0x10;
// Long notes waver at about 4 Hz, a quarter tone deep, and lose a sixth of
// their level every other row; a rest fades the note before within its row.
constexpr int kVibratoShape = 0xA1, kLongNoteFade = 0x01, kRestFade = 0x08;
constexpr int kLongNote = 6;   // rows
// Effects (letter numbers) the module uses.
constexpr int kVolumeSlide = 'D' - 64, kTonePortamento = 'G' - 64, kVibrato = 'H' - 64, kVibratoSlide = 'K' - 64,
              kArpeggio = 'J' - 64;

struct TrackerEvent {
    int key = -1;   // MIDI key
    int instrument = 0;
    int volume = -1;
    int effect = 0;
    int param = 0;
};
using TrackerRow = std::array<TrackerEvent, kTrackerChannels>;

// The melody's events on one channel: notes with their volumes, vibrato and
// a slow fade on long notes, a slide where marked, a quick fade at rests.
inline void PlaceMelody(std::vector<TrackerRow>& rows, const std::vector<MelodyNote>& notes, int channel, int first,
                        int percent)
{
    const int total = static_cast<int>(rows.size());
    auto at = [&](int row) -> TrackerEvent& { return rows[(row % total + total) % total][channel]; };
    for (const MelodyNote& n : notes) {
        const int row = first + n.start;
        if (n.key < 0) {
            at(row).effect = kVolumeSlide;
            at(row).param = kRestFade;
            continue;
        }
        TrackerEvent& e = at(row);
        e.key = n.key;
        e.instrument = kLead;
        e.volume = (n.start % kStepsPerBar == 0 ? kLeadAccent : kLeadVolume) * percent / 100;
        if (n.slide) {
            e.effect = kTonePortamento;
            e.param = kSlideSpeed;
        }
        if (n.steps < kLongNote)
            continue;
        at(row + 1).effect = kVibrato;
        at(row + 1).param = kVibratoShape;
        // A vibrato of parameter 0 goes on as it was.
        for (int r = 2; r < n.steps; ++r) {
            at(row + r).effect = r % 2 == 0 ? kVibratoSlide : kVibrato;
            at(row + r).param = r % 2 == 0 ? kLongNoteFade : 0;
        }
    }
}

// A new note cuts the one sounding on its channel at once, wherever its wave
// stands. Where the melody rests under a fill nothing covers that step, so the
// kick and the bass that ring into the fill's first beat fade out over the row
// before it: a slide that reaches silence by the row's last tick.
inline void ReleaseBefore(std::vector<TrackerRow>& rows, int beat, std::initializer_list<int> channels)
{
    for (const int c : channels) {
        int level = 0;
        for (int r = beat - 1; r >= 0 && level == 0; --r)
            level = std::max(rows[static_cast<size_t>(r)][c].volume, 0);
        TrackerEvent& e = rows[static_cast<size_t>(beat - 1)][c];
        if (level == 0 || e.key >= 0 || e.effect != 0)
            continue;
        e.effect = kVolumeSlide;
        e.param = (level + kCareerSpeed - 1) / kCareerSpeed;
    }
}

// Every row of the song in order: 64 a section.
inline std::vector<TrackerRow> CareerRows()
{
    constexpr int kSections = static_cast<int>(std::size(kCareerSong));
    constexpr int kRows = 4 * kStepsPerBar;
    std::vector<TrackerRow> rows(static_cast<size_t>(kSections * kRows));
    // The tone portamento remembers its speed from a first use that slides nowhere.
    for (int c : {kMelodyLeft, kMelodyRight})
        rows[kRows + 1][c] = {-1, 0, -1, kTonePortamento, kSlideSpeed};
    for (int s = 0; s < kSections; ++s) {
        const TrackerSection& section = kCareerSong[s];
        const std::vector<Chord> chords = ParseChords(section.chords);
        const TrackerGroove& groove = GrooveOf(section.groove);
        const bool arpeggios = section.melody[0] == 0;
        for (int bar = 0; bar < 4; ++bar) {
            const int base = s * kRows + bar * kStepsPerBar;
            const Chord& chord = chords[static_cast<size_t>(bar)];
            const bool fill = section.fill && bar == 3;
            for (const Hit& h : groove.drums) {
                if (fill && h.step >= 8)
                    continue;
                for (int c : {kDrumsLeft, kDrumsRight})
                    rows[base + h.step][c] = {kDrumKey, h.what, h.level};
            }
            if (fill)
                for (const Hit& h : TrackerFill())
                    for (int c : {kDrumsLeft, kDrumsRight})
                        rows[base + h.step][c] = {kDrumKey, h.what, h.level};
            for (const Hit& h : groove.hats)
                rows[base + h.step][kHats] = {kDrumKey, h.what, h.level};
            for (const Hit& h : groove.bass)
                for (int c : {kBassLeft, kBassRight})
                    rows[base + h.step][c] = {BassKey(chord, kBassLowKey, h.what), kBass, h.level};
            if (fill)
                ReleaseBefore(rows, base + TrackerFill().front().step, {kDrumsLeft, kDrumsRight, kBassLeft, kBassRight});
            const std::array<int, 3> keys = Voicing(chord, kChordLowKey);
            const int voices[3] = {kChordLow, kChordMiddle, kChordHigh};
            for (const Hit& h : groove.chords)
                for (int v = 0; v < 3; ++v)
                    rows[base + h.step][voices[v]] = {keys[v], kPiano, h.level};
            if (!arpeggios)
                continue;
            // Eighths of the chord's root with the arpeggio of its third and
            // fifth on the echo channels; the arpeggio goes on between them
            // and the last note fades.
            for (const Echo& e : kEchoes) {
                for (int step = 0; step < kStepsPerBar; step += 2) {
                    rows[base + step][e.channel] = {BassKey(chord, kArpeggioLowKey, 0), kLead,
                                                    step % 4 == 0 ? kArpeggioVolume : kArpeggioSoft, kArpeggio,
                                                    chord.minor ? 0x37 : 0x47};
                    rows[base + step + 1][e.channel] = {-1, 0, -1, kArpeggio, 0x00};
                }
                if (bar == 3)
                    rows[base + kStepsPerBar - 2][e.channel] = {-1, 0, -1, kVolumeSlide, kRestFade};
            }
        }
        if (!arpeggios)
            for (int c : {kMelodyLeft, kMelodyRight})
                PlaceMelody(rows, ParseMelody(section.melody), c, s * kRows, 100);
    }
    // The echoes: the melody again, later and softer, where no arpeggio plays.
    for (const Echo& e : kEchoes) {
        std::vector<TrackerRow> echo(rows.size());
        for (int s = 0; s < kSections; ++s)
            if (kCareerSong[s].melody[0] != 0)
                PlaceMelody(echo, ParseMelody(kCareerSong[s].melody), e.channel, s * kRows + e.rows, e.percent);
        for (size_t r = 0; r < rows.size(); ++r)
            if (kCareerSong[r / kRows].melody[0] != 0)
                rows[r][e.channel] = echo[r][e.channel];
    }
    return rows;
}

// --- Sounds of the module: 8-bit unsigned frames ---------------------------------------

constexpr double kPi = 3.14159265358979;

// A small generator of its own for the noise of the drums: the world's
// random numbers are left alone.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed) {}
    double Next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_ % 65536) / 32768.0 - 1.0;
    }

private:
    uint32_t state_;
};

// The signal scaled to a peak of `peak` and written as unsigned 8-bit frames.
inline std::string Frames8(const std::vector<double>& signal, double peak)
{
    double most = 1e-9;
    for (const double v : signal)
        most = std::max(most, std::fabs(v));
    std::string frames;
    frames.reserve(signal.size());
    for (const double v : signal)
        frames += static_cast<char>(128 + std::clamp<long>(std::lround(127.0 * peak * v / most), -127, 127));
    return frames;
}

// Sounds at 22050 frames a second unless said otherwise.
constexpr uint32_t kSongRate = 22050;

inline std::string KickSound()
{
    std::vector<double> s(kSongRate * 30 / 100);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSongRate;
        phase += 2 * kPi * (45.0 + 110.0 * std::exp(-t / 0.035)) / kSongRate;
        // The last 20 ms fall to silence: the tail ends at a seventh of the peak.
        const double end = std::min(1.0, (static_cast<double>(s.size() - i)) / (kSongRate * 0.02));
        s[i] = std::exp(-t / 0.16) * std::sin(phase) * end;
    }
    return Frames8(s, 0.95);
}

inline std::string SnareSound()
{
    std::vector<double> s(kSongRate * 22 / 100);
    Noise noise(0x5EED0001u);
    double low = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSongRate;
        low += 0.6 * (noise.Next() - low);
        s[i] = 0.8 * low * std::exp(-t / 0.06) + 0.6 * std::sin(2 * kPi * 180.0 * t) * std::exp(-t / 0.04);
    }
    return Frames8(s, 0.95);
}

// High noise: the difference of white noise, decaying over `decay` seconds.
inline std::string HatSound(double seconds, double decay)
{
    std::vector<double> s(static_cast<size_t>(kSongRate * seconds));
    Noise noise(0x5EED0002u);
    double before = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSongRate;
        const double n = noise.Next();
        s[i] = (n - before) * std::exp(-t / decay);
        before = n;
    }
    return Frames8(s, 0.8);
}

// A plucked bass: harmonics of C2 that die away, the higher ones sooner.
constexpr uint32_t kBassRate = 11025;
constexpr double kBassPitch = 65.406;
inline std::string BassSound()
{
    std::vector<double> s(kBassRate * 110 / 100);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kBassRate;
        double v = 0;
        for (int k = 1; k <= 10; ++k)
            v += std::exp(-t * (1.8 + 1.5 * k)) * std::sin(2 * kPi * k * kBassPitch * t) / k;
        const double end = std::min(1.0, (static_cast<double>(s.size() - i)) / (kBassRate * 0.03));
        s[i] = v * (1.0 - std::exp(-t / 0.002)) * end;
    }
    return Frames8(s, 0.95);
}

// An electric piano on C4: a frequency-modulated tone whose brightness and
// level fall away.
constexpr double kPianoPitch = 261.626;
inline std::string PianoSound()
{
    std::vector<double> s(kSongRate * 140 / 100);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSongRate;
        const double phase = 2 * kPi * kPianoPitch * t;
        const double tone = std::sin(phase + 1.2 * std::exp(-t / 0.15) * std::sin(phase));
        const double tine = 0.15 * std::sin(14 * phase) * std::exp(-t / 0.02);
        const double end = std::min(1.0, (static_cast<double>(s.size() - i)) / (kSongRate * 0.05));
        s[i] = (tone + tine) * std::exp(-t / 0.5) * (1.0 - std::exp(-t / 0.003)) * end;
    }
    return Frames8(s, 0.95);
}

// The lead: a reedy wave of 42 frames a cycle (525 Hz) that speaks at once,
// settles, then loops four whole cycles at its sustain level.
constexpr uint32_t kLeadCycle = 42;
constexpr uint32_t kLeadLoopStart = 84 * kLeadCycle, kLeadLoopEnd = 88 * kLeadCycle;
inline std::string LeadSound()
{
    std::vector<double> s(kLeadLoopEnd);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSongRate;
        double v = 0;
        for (int k = 1; k <= 9; ++k)
            v += (k % 2 ? 1.0 : 0.5) / k * std::sin(2 * kPi * k * static_cast<double>(i % kLeadCycle) / kLeadCycle);
        const double settling = std::min(1.0, t / 0.006) * (0.65 + 0.35 * std::exp(-t / 0.03));
        s[i] = v * (i >= kLeadLoopStart ? 0.65 : settling);
    }
    return Frames8(s, 0.95);
}

struct TrackerSample {
    std::string frames;
    uint32_t c2Rate;   // the rate that sounds C4
    uint32_t loopStart = 0, loopEnd = 0;   // a loop when they differ
};

// In instrument order. A sound recorded at rate r with pitch p sounds C4
// (261.626 Hz) when played at r x 261.626 / p.
inline std::vector<TrackerSample> CareerSamples()
{
    const double c4 = kPianoPitch;
    return {
        {KickSound(), kSongRate},
        {SnareSound(), kSongRate},
        {HatSound(0.12, 0.03), kSongRate},
        {HatSound(0.4, 0.12), kSongRate},
        {BassSound(), static_cast<uint32_t>(std::lround(kBassRate * c4 / kBassPitch))},
        {PianoSound(), kSongRate},
        {LeadSound(), static_cast<uint32_t>(std::lround(kLeadCycle * c4)), kLeadLoopStart, kLeadLoopEnd},
    };
}

// The module as the library's tracker reads it: each pattern once in the
// order list, closed by two end marks, the events packed row by row.
inline std::string TrackerTune()
{
    const std::vector<TrackerRow> rows = CareerRows();
    module::S3MSong song;
    song.title = "musica2";
    song.speed = kCareerSpeed;
    song.tempo = kCareerTempo;
    song.master = 0x80 | kCareerMaster;
    for (int c = 0; c < kTrackerChannels; ++c)
        song.channelSettings.push_back(static_cast<uint8_t>(ChannelSide(c)));
    for (const TrackerSample& sample : CareerSamples()) {
        module::S3MSample& out = song.samples.emplace_back();
        out.c2 = sample.c2Rate;
        out.loop = sample.loopEnd > sample.loopStart;
        out.loopStart = sample.loopStart;
        out.loopEnd = sample.loopEnd;
        out.data = sample.frames;
    }
    song.orders.clear();
    song.patterns.clear();
    for (size_t first = 0; first + 64 <= rows.size(); first += 64) {
        song.orders.push_back(static_cast<uint8_t>(song.patterns.size()));
        module::PatternRows& pattern = song.patterns.emplace_back();
        for (int r = 0; r < 64; ++r) {
            module::Row events;
            for (int c = 0; c < kTrackerChannels; ++c) {
                const TrackerEvent& e = rows[first + static_cast<size_t>(r)][static_cast<size_t>(c)];
                if (e.key < 0 && e.volume < 0 && e.effect == 0)
                    continue;
                module::Event& out = events.emplace_back();
                out.channel = c;
                if (e.key >= 0) {
                    out.note = (e.key / 12 - 1) * 16 + e.key % 12;
                    out.instrument = e.instrument;
                }
                out.volume = e.volume;
                if (e.effect != 0) {
                    out.effect = e.effect;
                    out.param = e.param;
                }
            }
            if (!events.empty())
                pattern.filled.emplace_back(r, std::move(events));
        }
    }
    song.orders.insert(song.orders.end(), {0xFF, 0xFF});
    return song.Bytes();
}

// --- The menu's MIDI song (standard MIDI file, format 1) --------------------------------

// General MIDI channels and programs; drums on channel 10 (index 9).
enum MidiPart : int { kMidiMelody, kMidiStrings, kMidiBass, kMidiPiano, kMidiDrums, kMidiParts };
struct MidiVoice {
    int channel;
    int program;
    int volume;   // controller 7
    int pan;      // controller 10
};
constexpr MidiVoice kMidiVoices[kMidiParts] = {
    {0, 56, 100, 72},   // trumpet
    {1, 48, 90, 50},    // strings
    {2, 33, 110, 64},   // fingered bass
    {3, 0, 100, 84},    // piano
    {9, 0, 100, 64},    // drums
};

// General MIDI drum keys.
enum Drum : int {
    kMidiKick = 36, kMidiSnare = 38, kMidiClosedHat = 42, kMidiOpenHat = 46, kMidiCrash = 49,
    kMidiLowTom = 45, kMidiMidTom = 47, kMidiHighTom = 50
};

struct MidiSection {
    const char* chords;
    const char* melody;
    int strings;   // the strings' velocity in the first bar; each bar adds 4
    int lift;      // added to every melody velocity
    bool busy;     // sixteenth hats and eighth-note bass
};

// G major at 100 beats a minute, sixteen bars: 38.4 s a loop.
constexpr MidiSection kMenuSong[] = {
    {"G D Em C", "d4:4 g4:4 b4:6 a4:2  a4:4 f#4:4 d4:8  e4:4 g4:4 b4:4 e5:4  d5:6 c5:2 b4:4 g4:4", 56, 0, false},
    {"G D C D", "b4:4 d5:4 g5:6 f#5:2  e5:4 d5:4 a4:8  g4:4 e4:2 g4:2 c5:6 b4:2  a4:12 -:4", 62, 6, false},
    {"Em C G D", "g4:2 a4:2 b4:4 e5:4 d5:4  c5:4 b4:4 g4:8  d5:2 c5:2 b4:4 g4:4 b4:4  a4:6 b4:2 a4:4 f#4:4", 70,
     12, true},
    {"Em C Am D", "g4:2 a4:2 b4:4 e5:6 d5:2  e5:4 g5:4 e5:4 c5:4  c5:4 b4:4 a4:4 e4:4  f#4:4 a4:4 d5:6 -:2", 80,
     18, true},
};
constexpr int kMenuTempo = 100;
constexpr int kMidiDivision = 96;   // ticks a quarter note
constexpr int kMidiStep = kMidiDivision / 4;
constexpr int kMenuMelodyVelocity = 88, kMenuBassLowKey = 40, kMenuChordLowKey = 55;

struct MidiFigures {
    std::vector<Hit> drums;   // what: the drum key
    std::vector<Hit> bass;    // what: interval above the root
    std::vector<Hit> piano;   // chord stabs
};
inline const MidiFigures& MenuFigures(bool busy)
{
    static const MidiFigures calm = {
        {{0, kMidiKick, 96}, {0, kMidiClosedHat, 70}, {2, kMidiClosedHat, 50}, {4, kMidiSnare, 88},
         {4, kMidiClosedHat, 66}, {6, kMidiClosedHat, 50}, {8, kMidiKick, 90}, {8, kMidiClosedHat, 70},
         {10, kMidiKick, 70}, {10, kMidiClosedHat, 50}, {12, kMidiSnare, 88}, {12, kMidiClosedHat, 66},
         {14, kMidiOpenHat, 56}},
        {{0, 0, 96}, {6, 0, 76}, {8, 0, 90}, {12, 7, 80}, {14, 12, 74}},
        {{2, 0, 58}, {6, 0, 50}, {10, 0, 58}, {14, 0, 50}}};
    static const MidiFigures busier = {
        {{0, kMidiKick, 100}, {0, kMidiClosedHat, 76}, {1, kMidiClosedHat, 40}, {2, kMidiClosedHat, 58},
         {3, kMidiClosedHat, 40}, {4, kMidiSnare, 96}, {4, kMidiClosedHat, 70}, {5, kMidiClosedHat, 40},
         {6, kMidiKick, 72}, {6, kMidiClosedHat, 58}, {7, kMidiClosedHat, 40}, {8, kMidiKick, 96},
         {8, kMidiClosedHat, 76}, {9, kMidiClosedHat, 40}, {10, kMidiClosedHat, 58}, {11, kMidiClosedHat, 40},
         {12, kMidiSnare, 96}, {12, kMidiClosedHat, 70}, {13, kMidiClosedHat, 40}, {14, kMidiOpenHat, 62}},
        {{0, 0, 100}, {2, 0, 76}, {4, 12, 84}, {6, 0, 76}, {8, 0, 96}, {10, 0, 76}, {12, 7, 86}, {14, 12, 80}},
        {{2, 0, 64}, {6, 0, 56}, {10, 0, 64}, {14, 0, 56}}};
    return busy ? busier : calm;
}

// The last bar's fill down the toms into the top of the song.
inline const std::vector<Hit>& MenuFill()
{
    static const std::vector<Hit> fill = {{8, kMidiHighTom, 90}, {10, kMidiMidTom, 94}, {12, kMidiLowTom, 98},
                                          {13, kMidiSnare, 80}, {14, kMidiLowTom, 104}, {15, kMidiSnare, 96}};
    return fill;
}

struct MidiEvent {
    int tick;
    int order;   // at one tick: notes end before others start
    std::string bytes;
};

inline std::string VarLength(uint32_t v)
{
    std::string out(1, static_cast<char>(v & 0x7F));
    while ((v >>= 7) != 0)
        out.insert(out.begin(), static_cast<char>(0x80 | (v & 0x7F)));
    return out;
}

inline std::string Be(uint32_t v, int bytes)
{
    std::string s;
    for (int i = bytes - 1; i >= 0; --i)
        s += static_cast<char>(v >> (8 * i));
    return s;
}

// A track chunk of the events, sorted, closed at `end`.
inline std::string MidiTrack(std::vector<MidiEvent> events, int end)
{
    std::stable_sort(events.begin(), events.end(), [](const MidiEvent& a, const MidiEvent& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::string body;
    int now = 0;
    for (const MidiEvent& e : events) {
        body += VarLength(static_cast<uint32_t>(e.tick - now)) + e.bytes;
        now = e.tick;
    }
    body += VarLength(static_cast<uint32_t>(end - now)) + std::string("\xFF\x2F\x00", 3);
    return "MTrk" + Be(static_cast<uint32_t>(body.size()), 4) + body;
}

inline void AddNote(std::vector<MidiEvent>& track, int channel, int key, int velocity, int from, int to)
{
    const char on = static_cast<char>(0x90 | channel);
    track.push_back({from, 1, {on, static_cast<char>(key), static_cast<char>(std::clamp(velocity, 1, 127))}});
    track.push_back({to, 0, {on, static_cast<char>(key), '\0'}});
}

// The menu's song: a conductor track, then one track a part.
inline std::string MidiSong()
{
    constexpr int kBar = kStepsPerBar * kMidiStep;
    const int bars = 4 * static_cast<int>(std::size(kMenuSong));
    const int end = bars * kBar;
    std::vector<std::vector<MidiEvent>> tracks(kMidiParts);
    for (int p = 0; p < kMidiParts; ++p) {
        const MidiVoice& v = kMidiVoices[p];
        const char status = static_cast<char>(0xB0 | v.channel);
        auto& t = tracks[static_cast<size_t>(p)];
        t.push_back({0, 0, {static_cast<char>(0xC0 | v.channel), static_cast<char>(v.program)}});
        t.push_back({0, 0, {status, 7, static_cast<char>(v.volume)}});
        t.push_back({0, 0, {status, 10, static_cast<char>(v.pan)}});
        t.push_back({0, 0, {status, 11, 100}});
    }
    for (int s = 0; s < static_cast<int>(std::size(kMenuSong)); ++s) {
        const MidiSection& section = kMenuSong[s];
        const std::vector<Chord> chords = ParseChords(section.chords);
        const MidiFigures& figures = MenuFigures(section.busy);
        for (const MelodyNote& n : ParseMelody(section.melody)) {
            if (n.key < 0)
                continue;
            const int from = (4 * s * kStepsPerBar + n.start) * kMidiStep;
            const int accent = n.start % 4 == 0 ? 8 : 0;
            AddNote(tracks[kMidiMelody], kMidiVoices[kMidiMelody].channel, n.key,
                    kMenuMelodyVelocity + section.lift + accent, from, from + n.steps * kMidiStep - 6);
        }
        for (int bar = 0; bar < 4; ++bar) {
            const int barStart = (4 * s + bar) * kBar;
            const Chord& chord = chords[static_cast<size_t>(bar)];
            const std::array<int, 3> keys = Voicing(chord, kMenuChordLowKey);
            for (const int key : keys)
                AddNote(tracks[kMidiStrings], kMidiVoices[kMidiStrings].channel, key, section.strings + 4 * bar,
                        barStart, barStart + kBar - 4);
            // The strings swell through the bar.
            for (int q = 0; q < 4; ++q)
                tracks[kMidiStrings].push_back({barStart + q * kMidiDivision, 2,
                                                {static_cast<char>(0xB0 | kMidiVoices[kMidiStrings].channel), 11,
                                                 static_cast<char>(88 + 10 * q)}});
            for (const Hit& h : figures.bass) {
                const int from = barStart + h.step * kMidiStep;
                AddNote(tracks[kMidiBass], kMidiVoices[kMidiBass].channel, BassKey(chord, kMenuBassLowKey, h.what),
                        h.level, from, from + 2 * kMidiStep - 4);
            }
            for (const Hit& h : figures.piano) {
                const int from = barStart + h.step * kMidiStep;
                for (const int key : keys)
                    AddNote(tracks[kMidiPiano], kMidiVoices[kMidiPiano].channel, key + 12, h.level, from,
                            from + kMidiStep);
            }
            const int drums = kMidiVoices[kMidiDrums].channel;
            const bool last = s * 4 + bar == bars - 1;
            for (const Hit& h : figures.drums) {
                if (last && h.step >= 8)
                    continue;
                const int from = barStart + h.step * kMidiStep;
                AddNote(tracks[kMidiDrums], drums, h.what, h.level, from, from + kMidiStep / 2);
            }
            if (last)
                for (const Hit& h : MenuFill()) {
                    const int from = barStart + h.step * kMidiStep;
                    AddNote(tracks[kMidiDrums], drums, h.what, h.level, from, from + kMidiStep / 2);
                }
            // A cymbal opens every other section.
            if (bar == 0 && s % 2 == 0)
                AddNote(tracks[kMidiDrums], drums, kMidiCrash, 90, barStart, barStart + kMidiStep);
        }
    }
    const uint32_t quarter = 60000000u / kMenuTempo;
    std::vector<MidiEvent> conductor = {
        {0, 0, std::string("\xFF\x58\x04\x04\x02\x18\x08", 7)},
        {0, 0, std::string("\xFF\x51\x03", 3) + Be(quarter, 3)},
    };
    std::string song = "MThd" + Be(6, 4) + Be(1, 2) + Be(kMidiParts + 1, 2) + Be(kMidiDivision, 2);
    song += MidiTrack(conductor, end);
    for (auto& t : tracks)
        song += MidiTrack(t, end);
    return song;
}

} // namespace world::sfx
