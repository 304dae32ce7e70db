#pragma once
// The menu's effects (285-316) and the main menu's jingle (305), synthesised
// from one table of layers: pitched tones (a frequency-modulated sine that
// glides from one key to another) and bands of swept noise, each with its own
// envelope. Each effect has the character of what the player did: a hover a
// soft tick, a press a click, a switch two notes up or down, a tab a mallet
// note of its own, a list a flick, a screen change a whoosh. Pitches keep to
// the notes the songs' keys share (G and C major: G A B C D E), and the
// jingle is a brass fanfare in G major. Written as 16-bit mono at the
// output's own rate, so a tick's edge reaches the mixer as it was made.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/world/Songs.h"

namespace world::sfx {

constexpr uint32_t kEffectRate = 44100;

// One layer of an effect; times in ms from the effect's start.
//  tone:  keys are MIDI keys (gliding from the first to the second over the
//         layer, most of the way early); a partial of `ratio` x the pitch
//         modulates it `depth` deep, following the envelope (brighter loud).
//  noise: keys are the band's centre in Hz (swept from the first to the
//         second); `ratio` is the band's Q, `depth` unused.
// The envelope rises over `attack` (eased, so it is heard at once), decays
// with the time constant `decay` (0: held), and falls over `release` to
// silence at the layer's end. `level` is a share of full scale: the loudest
// layer's level is the effect's peak.
enum EffectKind : uint8_t { kTone, kNoise };
struct EffectLayer {
    uint32_t id;
    EffectKind kind;
    double start, length;
    double from, to;
    double ratio, depth;
    double attack, decay, release;
    double level;
};

// Keys: G2 43, G3 55, G4 67, A4 69, B4 71, C5 72, D5 74, E5 76, G5 79, A5 81, B5 83,
// C6 84, D6 86, E6 88, G6 91, A6 93, B6 95, C7 96, D7 98, E7 100, G7 103.
// Hovers peak lower than presses: a quick pass over a menu plays a chain of
// them, which their own lengths (under 60 ms) keep from piling up.
constexpr EffectLayer kEffectLayers[] = {
    // id  kind  start length from to  ratio depth attack decay release level
    // Switches of the options dialog: on, two notes up; off, two notes down.
    {285, kTone, 0, 60, 79, 79, 2, 1.2, 1, 25, 8, 0.80},
    {285, kTone, 55, 110, 86, 86, 2, 1.2, 1, 35, 25, 0.80},
    {286, kTone, 0, 60, 74, 74, 1, 0.8, 1, 25, 8, 0.75},
    {286, kTone, 55, 110, 67, 67, 1, 0.8, 1, 35, 25, 0.75},
    // The four tabs of the screen frame (hovered): a breath of air and a
    // mallet note a tab, up the scale from the first tab.
    {287, kTone, 0, 140, 79, 79, 4, 1.5, 1, 40, 30, 0.70},
    {287, kNoise, 0, 60, 1800, 3600, 2, 0, 1, 20, 20, 0.20},
    {290, kTone, 0, 140, 81, 81, 4, 1.5, 1, 40, 30, 0.70},
    {290, kNoise, 0, 60, 2000, 4000, 2, 0, 1, 20, 20, 0.20},
    {288, kTone, 0, 140, 83, 83, 4, 1.5, 1, 40, 30, 0.70},
    {288, kNoise, 0, 60, 2200, 4400, 2, 0, 1, 20, 20, 0.20},
    {289, kTone, 0, 140, 86, 86, 4, 1.5, 1, 40, 30, 0.70},
    {289, kNoise, 0, 60, 2400, 4800, 2, 0, 1, 20, 20, 0.20},
    // A larger button's pointer leaving (no event plays it): a tick falling.
    {291, kTone, 0, 50, 83, 79, 3, 0.6, 0.5, 12, 12, 0.70},
    // Hovers: the middle-sized buttons' tick, C6 with a wooden edge.
    {292, kTone, 0, 50, 84, 84, 3, 0.9, 0.5, 11, 12, 0.70},
    {292, kNoise, 0, 6, 3500, 3500, 1.5, 0, 0.3, 1.5, 3, 0.20},
    // A list closes: two quick notes down.
    {293, kTone, 0, 45, 88, 88, 4, 1.0, 0.5, 12, 10, 0.70},
    {293, kTone, 35, 55, 83, 83, 4, 1.0, 0.5, 14, 12, 0.70},
    // The large buttons' hover, and a list or menu opening: a tick that
    // flicks up from E6 to A6.
    {294, kTone, 0, 55, 88, 93, 2, 0.7, 0.5, 14, 12, 0.70},
    {294, kNoise, 0, 5, 5000, 5000, 1.5, 0, 0.3, 1.2, 3, 0.16},
    // A transition no event plays: a short puff of air.
    {295, kNoise, 0, 200, 1200, 1800, 1.2, 0, 40, 0, 120, 0.55},
    // The small buttons' press (the main menu's, OK, the arrows): a click
    // with a little body on G4.
    {296, kNoise, 0, 8, 2600, 1800, 0.8, 0, 0.2, 2, 5, 0.80},
    {296, kTone, 0, 70, 74, 67, 1, 0.5, 0.5, 14, 15, 0.70},
    // The small buttons' hover (the main menu's, labels): a soft tick on G6.
    {297, kTone, 0, 45, 91, 91, 2, 0.6, 0.5, 10, 12, 0.70},
    {297, kNoise, 0, 5, 4500, 4500, 1.5, 0, 0.3, 1.2, 3, 0.16},
    // Spare (no event plays it): a dry tick on C5.
    {298, kTone, 0, 60, 72, 72, 3.5, 1.2, 0.5, 9, 14, 0.70},
    {298, kNoise, 0, 6, 1500, 1500, 1, 0, 0.3, 1.5, 3, 0.30},
    // A button of the second kind (event 46, posted by none): a double tick on A6.
    {299, kTone, 0, 25, 93, 93, 2, 0.6, 0.5, 5, 8, 0.70},
    {299, kTone, 35, 35, 93, 93, 2, 0.6, 0.5, 6, 10, 0.70},
    // Spare: a low pluck on G3 and G4 together.
    {300, kTone, 0, 160, 55, 55, 1, 1.5, 1, 40, 40, 0.70},
    {300, kTone, 0, 160, 67, 67, 2, 0.5, 1, 30, 40, 0.40},
    // A message (events 79 and 80, posted by none): a chime of C6 then G6.
    {301, kTone, 0, 120, 84, 84, 3.5, 1.8, 1, 60, 40, 0.60},
    {301, kTone, 90, 220, 91, 91, 3.5, 1.8, 1, 80, 80, 0.60},
    // The team search closing: air falling away, a note down under it.
    {302, kNoise, 0, 260, 4200, 700, 1.5, 0, 8, 0, 140, 0.55},
    {302, kTone, 0, 180, 86, 79, 1, 0.4, 3, 60, 60, 0.25},
    // Spare: a bubble that pops up.
    {303, kTone, 0, 45, 64, 83, 1, 0.2, 0.5, 15, 12, 0.70},
    // EXIT from the main menu: a long fall of air and a low G under it.
    {304, kNoise, 0, 400, 2600, 260, 1.2, 0, 6, 0, 220, 0.55},
    {304, kTone, 0, 380, 55, 43, 1, 1.0, 2, 120, 150, 0.45},
    // The team search opening: air rising, a note up in it.
    {306, kNoise, 0, 260, 700, 4200, 1.5, 0, 8, 0, 110, 0.55},
    {306, kTone, 0, 200, 79, 86, 1, 0.4, 3, 80, 60, 0.25},
    // Spare: a quick arpeggio of C major.
    {307, kTone, 0, 90, 79, 79, 1, 0.9, 0.5, 30, 20, 0.55},
    {307, kTone, 50, 90, 84, 84, 1, 0.9, 0.5, 30, 20, 0.55},
    {307, kTone, 100, 120, 88, 88, 1, 0.9, 0.5, 40, 40, 0.55},
    // Every other screen change: a soft whoosh of air swelling and swept up.
    {308, kNoise, 0, 340, 350, 1800, 1.0, 0, 100, 0, 180, 0.55},
    {308, kNoise, 0, 340, 600, 3000, 2.5, 0, 100, 0, 180, 0.20},
    // Spare: a plucked E5.
    {309, kTone, 0, 180, 76, 76, 1, 1.5, 1, 60, 60, 0.70},
    // The larger buttons' press, the list tabs and the graph's arrows: a
    // fuller click on C4.
    {310, kNoise, 0, 10, 1800, 1200, 0.8, 0, 0.2, 2.5, 6, 0.80},
    {310, kTone, 0, 75, 67, 60, 1, 0.6, 0.5, 18, 18, 0.75},
    // Spare: a rising blip.
    {311, kTone, 0, 70, 74, 86, 1, 0.3, 1, 25, 20, 0.60},
    // Spare: a soft thud.
    {312, kNoise, 0, 120, 220, 140, 1.5, 0, 1, 30, 40, 0.70},
    // The screen title's shimmer, every ten seconds: high air and a faint bell.
    {313, kNoise, 0, 320, 7000, 9000, 3, 0, 120, 0, 150, 0.30},
    {313, kTone, 0, 300, 100, 100, 3.5, 1.2, 2, 90, 120, 0.18},
    // A page closes (event 76, posted by none): a flick of paper down.
    {314, kNoise, 0, 110, 5200, 1400, 2, 0, 4, 0, 60, 0.60},
    // A page opens, a choice in a list, a badge pressed: a flick of paper up.
    {315, kNoise, 0, 110, 1400, 5200, 2, 0, 4, 0, 60, 0.60},
    {315, kNoise, 0, 4, 3000, 3000, 1, 0, 0.2, 1, 2, 0.25},
    // Spare: a bright bell on G6.
    {316, kTone, 0, 280, 91, 91, 3.5, 2.5, 0.5, 70, 100, 0.55},

    // The jingle: a brass fanfare in G major, three quick D5s up to G5, a
    // climb back through D5, G5 and B5, and A5 onto a long G5 over the G
    // major chord, a timpani under the first and last G.
    {305, kTone, 0, 120, 74, 74, 1, 2.2, 10, 0, 30, 0.30},
    {305, kTone, 140, 120, 74, 74, 1, 2.2, 10, 0, 30, 0.30},
    {305, kTone, 280, 120, 74, 74, 1, 2.2, 10, 0, 30, 0.30},
    {305, kTone, 420, 340, 79, 79, 1, 2.4, 14, 900, 60, 0.34},
    {305, kTone, 420, 340, 71, 71, 1, 1.6, 14, 900, 60, 0.10},
    {305, kTone, 420, 340, 55, 55, 1, 1.4, 14, 900, 60, 0.12},
    {305, kTone, 780, 150, 74, 74, 1, 2.2, 10, 0, 40, 0.30},
    {305, kTone, 950, 150, 79, 79, 1, 2.2, 10, 0, 40, 0.30},
    {305, kTone, 1120, 150, 83, 83, 1, 2.2, 10, 0, 40, 0.30},
    {305, kTone, 1290, 150, 81, 81, 1, 2.2, 10, 0, 40, 0.30},
    {305, kTone, 1460, 950, 79, 79, 1, 2.4, 16, 1400, 350, 0.34},
    {305, kTone, 1460, 950, 74, 74, 1, 1.6, 16, 1400, 350, 0.10},
    {305, kTone, 1460, 950, 71, 71, 1, 1.6, 16, 1400, 350, 0.10},
    {305, kTone, 1460, 950, 55, 55, 1, 1.4, 16, 1400, 350, 0.12},
    {305, kTone, 420, 400, 44, 43, 1, 0.5, 2, 120, 100, 0.18},
    {305, kTone, 1460, 700, 44, 43, 1, 0.5, 2, 200, 200, 0.18},
    {305, kNoise, 1460, 900, 6000, 8000, 1, 0, 30, 300, 300, 0.03},
};

inline double KeyHz(double key) { return 440.0 * std::pow(2.0, (key - 69.0) / 12.0); }

// The layer's envelope t ms into it.
inline double LayerEnvelope(const EffectLayer& l, double t)
{
    if (t < 0 || t >= l.length)
        return 0;
    double e = 1;
    if (t < l.attack) {
        const double rest = 1 - t / l.attack;
        e = 1 - rest * rest * rest;
    }
    if (l.decay > 0)
        e *= std::exp(-std::max(0.0, t - l.attack) / l.decay);
    if (const double left = l.length - t; left < l.release)
        e *= 0.5 - 0.5 * std::cos(kPi * left / l.release);
    return e;
}

// Adds the layer into the effect's frames. `seed` keeps each noise its own.
inline void AddLayer(std::vector<double>& out, const EffectLayer& l, uint32_t seed)
{
    const auto first = static_cast<size_t>(l.start * kEffectRate / 1000);
    const auto frames = static_cast<size_t>(l.length * kEffectRate / 1000);
    Noise noise(seed);
    double phase = 0, ic1 = 0, ic2 = 0;
    for (size_t i = 0; i < frames && first + i < out.size(); ++i) {
        const double t = 1000.0 * static_cast<double>(i) / kEffectRate;
        const double env = LayerEnvelope(l, t);
        // Most of a glide or sweep in its first third.
        const double rest = 1 - t / l.length;
        const double along = 1 - rest * rest * rest;
        double v = 0;
        if (l.kind == kTone) {
            // Held notes take a slow vibrato once they have spoken.
            const double vibrato = l.length > 400 ? 0.12 * std::min(1.0, std::max(0.0, t - 200) / 200) *
                                                        std::sin(2 * kPi * 5.5 * t / 1000)
                                                  : 0.0;
            phase += 2 * kPi * KeyHz(l.from + (l.to - l.from) * along + vibrato) / kEffectRate;
            v = std::sin(phase + l.depth * env * std::sin(l.ratio * phase));
        } else {
            // A band-pass of white noise (a state-variable filter of unit
            // gain at its centre), its centre swept geometrically.
            const double hz = l.from * std::pow(l.to / l.from, along);
            const double g = std::tan(kPi * std::min(hz, 0.45 * kEffectRate) / kEffectRate);
            const double k = 1 / l.ratio;
            const double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
            const double v3 = noise.Next() - ic2;
            const double v1 = a1 * ic1 + a2 * v3;
            const double v2 = ic2 + a2 * ic1 + a3 * v3;
            ic1 = 2 * v1 - ic1;
            ic2 = 2 * v2 - ic2;
            v = k * v1;
        }
        out[first + i] += l.level * env * v;
    }
}

// The effect's frames: its layers summed, without DC, scaled so that its
// peak is the level of its loudest layer. Empty for an id without layers.
inline std::vector<int16_t> EffectWave(uint32_t id)
{
    double length = 0, peak = 0;
    for (const EffectLayer& l : kEffectLayers)
        if (l.id == id) {
            length = std::max(length, l.start + l.length);
            peak = std::max(peak, l.level);
        }
    if (length <= 0)
        return {};
    std::vector<double> sum(static_cast<size_t>(std::lround(length * kEffectRate / 1000)), 0.0);
    uint32_t layer = 0;
    for (const EffectLayer& l : kEffectLayers)
        if (l.id == id)
            AddLayer(sum, l, 0xEFFEC700u + 16 * id + layer++);
    // The mean comes off as a raised-cosine bump the length of the sound,
    // which leaves its ends at silence.
    double total = 0, bump = 0;
    std::vector<double> window(sum.size());
    for (size_t i = 0; i < sum.size(); ++i) {
        window[i] = 0.5 - 0.5 * std::cos(2 * kPi * static_cast<double>(i) / static_cast<double>(sum.size() - 1));
        total += sum[i];
        bump += window[i];
    }
    double most = 1e-9;
    for (size_t i = 0; i < sum.size(); ++i) {
        sum[i] -= total / bump * window[i];
        most = std::max(most, std::fabs(sum[i]));
    }
    std::vector<int16_t> frames(sum.size());
    for (size_t i = 0; i < sum.size(); ++i)
        frames[i] = static_cast<int16_t>(std::lround(32767.0 * peak * sum[i] / most));
    return frames;
}

} // namespace world::sfx
