// The sequencer (rows, ticks, effects and pitch) and the mixer that renders
// a part from the sixteen channels.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "pxlkit/core/CpuId.h"
#include "sonvik/data/LittleEndian.h"
#include "sonvik/device/Hold.h"
#include "sonvik/music/ModSong.h"

namespace {

// Periods of the twelve semitones in octave 0; a higher octave is a shift to the right.
constexpr uint32_t kPeriods[12] = {1712, 1616, 1524, 1440, 1356, 1280, 1208, 1140, 1076, 1016, 960, 907};
// Half a sine wave, peaking at 255. ApplyEffect_H subtracts it for the other half.
constexpr int kVibrato[32] = {0,   24,  49,  74,  97,  120, 141, 161, 180, 197, 212, 224, 235, 244, 250, 253,
                              255, 253, 250, 244, 235, 224, 212, 197, 180, 161, 141, 120, 97,  74,  49,  24};
constexpr double kClock = 14317056.0;

enum : int {
    // Effect letters by their place in the alphabet, the same numbers the XM conversion writes.
    kA = 1, kB = 2, kC = 3, kD = 4, kE = 5, kF = 6, kG = 7, kH = 8, kI = 9, kJ = 10, kK = 11, kL = 12,
    kO = 15, kQ = 17, kT = 20, kV = 22,
};

// The remembered-parameter slot of an effect, -1 for none.
int MemorySlot(int effect, bool s3m)
{
    // D to L take slots 0 to 8. Q has a slot for S3M alone, because an XM Q with parameter 0 has a
    // meaning of its own in ApplyEffects.
    if (effect >= kD && effect <= kL)
        return effect - kD;
    if (effect == kQ && s3m)
        return 9;
    return -1;
}

// One row for each volume from 0 to 128, indexed by the unsigned 8-bit sample. The extremes,
// -16384 and 16256, fit in 16 bits.
struct VolumeTable {
    int16_t rows[129][256];
    bool built = false;
};

VolumeTable& Table()
{
    static VolumeTable table;
    return table;
}

} // namespace

// One lock shared by all songs. It guards the building of the volume table and is held while a
// song mixes a part, so songs mix one at a time.
CMvMutex& CSonvikMODSong::MixingLock()
{
    static CMvMutex lock;
    return lock;
}

const int16_t* CSonvikMODSong::VolumeRow(int v)
{
    VolumeTable& t = Table();
    CSonvikHold hold(MixingLock());
    if (!t.built) {
        for (int volume = 0; volume <= 128; ++volume)
            for (int s = 0; s < 256; ++s)
                t.rows[volume][s] = static_cast<int16_t>((s - 128) * volume);
        t.built = true;
    }
    // The row can be read after the lock is gone, since a built table isn't written again.
    return t.rows[std::clamp(v, 0, 128)];
}

// --- Pitch -------------------------------------------------------------------

const TModInstrument* CSonvikMODSong::InstrumentOf(int number) const
{
    // Instruments count from 1 in the patterns; 0 means none.
    if (number < 1 || number > static_cast<int>(instruments_.size()))
        return nullptr;
    return &instruments_[number - 1];
}

int CSonvikMODSong::DefaultVolume(int number) const
{
    const TModInstrument* in = InstrumentOf(number);
    return in ? static_cast<int>(in->volume) : 0;
}

bool CSonvikMODSong::NotePeriod(int semitone, int octave, int instrument, uint32_t& period) const
{
    const TModInstrument* in = InstrumentOf(instrument);
    if (!in || in->c2Rate == 0 || semitone < 0 || semitone > 11 || octave < 0 || octave > 14)
        return false;
    // High octaves shift the period down to 0, which is refused: 1712 >> 10 is 1, but 1712 >> 11
    // is 0.
    if ((kPeriods[semitone] >> octave) == 0)
        return false;
    // The largest product, 1712 * 133808, still fits in 32 bits. For semitone 0 in octave 4 at a
    // rate of 8363 it gives 14317456 / 8363 = 1712, and SetStep turns that back into about 8363
    // frames a second.
    period = ((kPeriods[semitone] * 133808u) >> octave) / in->c2Rate;
    return true;
}

void CSonvikMODSong::SetStep(TModChannel& ch, bool real)
{
    const uint32_t period = ch.period == 0 ? 1 : ch.period;
    // New notes and arpeggio ask for the exact quotient, the slides for a whole number. The whole
    // one is 0 for a period above the clock, and the small value below then keeps the channel
    // barely moving.
    double f = real ? kClock / period : static_cast<double>(14317056u / period);
    if (f == 0.0)
        f = 0.01;
    const double r = kOutputRate;
    const double ratio = f / r;
    // The step is split into whole frames and a rest counted in units of one part in kOutputRate.
    // A ratio of 1.5 gives 1 and half of kOutputRate.
    ch.stepInt = static_cast<uint32_t>(ratio);
    ch.stepFrac = static_cast<uint32_t>((ratio - ch.stepInt) * r);
}

// --- Song position -------------------------------------------------------------

void CSonvikMODSong::StartOfPlay()
{
    // Channels start afresh but keep their remembered parameters, except that of G: ReadRow takes
    // a non-zero G memory in an S3M as a sign that there is an earlier note to slide from.
    for (TModChannel& c : channels_) {
        TModChannel fresh;
        std::memcpy(fresh.memory, c.memory, sizeof fresh.memory);
        fresh.memory[kG - kD] = 0;
        c = fresh;
    }
    order_ = 0;
    row_ = 0;
    tick_ = 0;
    // Skips the size word at the front of the pattern.
    readPos_ = 2;
    EnterOrder();
    globalVolume_ = headerGlobal_;
    masterVolume_ = headerMaster_;
    // A speed or tempo of 0 would stall the song: the usual defaults stand.
    speed_ = headerSpeed_ > 0 ? headerSpeed_ : 6;
    tempo_ = headerTempo_ > 0 ? headerTempo_ : 125;
    ended_ = false;
}

// The pattern of the current order entry; markers and the end are none.
void CSonvikMODSong::EnterOrder()
{
    // With -1, ReadByte fails at once, so an order without a pattern plays as rows with no events.
    pattern_ = -1;
    if (order_ < orderCount_ && orders_[order_] < 254 && orders_[order_] < patterns_.size() &&
        patterns_[orders_[order_]].data)
        pattern_ = orders_[order_];
}

void CSonvikMODSong::AdvanceOrder()
{
    // Markers of 254 are passed over. At 255 or the end of the list the song goes back to the
    // first order, and counts as ended unless it loops.
    ++order_;
    while (order_ < orderCount_ && orders_[order_] == 254)
        ++order_;
    if (order_ >= orderCount_ || orders_[order_] == 255) {
        order_ = 0;
        if (!loop_)
            ended_ = true;
    }
    EnterOrder();
}

bool CSonvikMODSong::ReadByte(uint8_t& b)
{
    if (pattern_ < 0 || readPos_ >= patterns_[pattern_].size)
        return false;
    b = patterns_[pattern_].data[readPos_++];
    return true;
}

// Passes over one row's events; false when the pattern ran out.
bool CSonvikMODSong::SkipRow()
{
    uint8_t what = 0;
    while (ReadByte(what) && what != 0) {
        // The flag bits give the length of the event: 2 bytes for note and instrument, 1 for
        // volume, and 2 for the effect or 5 in an XM. The same sum stands in ReadRow and must
        // agree with PutEvent.
        const uint32_t skip = ((what & 0x20) ? 2 : 0) + ((what & 0x40) ? 1 : 0) + ((what & 0x80) ? (format_ ? 5 : 2) : 0);
        for (uint32_t i = 0; i < skip; ++i)
            if (!ReadByte(what))
                return false;
    }
    return what == 0;
}

void CSonvikMODSong::ReadRow()
{
    // Without this, an effect from the row before would run on through a row that has none.
    for (TModChannel& c : channels_)
        c.effect = 0;
    uint8_t what = 0;
    while (ReadByte(what) && what != 0) {
        const int index = what & 31;
        if (index >= 16) {
            // Just sixteen channels are played, but the bytes of the others must be read to reach
            // the next event.
            const uint32_t skip = ((what & 0x20) ? 2 : 0) + ((what & 0x40) ? 1 : 0) + ((what & 0x80) ? (format_ ? 5 : 2) : 0);
            uint8_t b = 0;
            for (uint32_t i = 0; i < skip; ++i)
                if (!ReadByte(b))
                    return;
            continue;
        }
        TModChannel& c = channels_[index];
        // Kept so that a tone slide can bring back the sample and pitch that the new note is about
        // to replace.
        const TModChannel before = c;
        if (what & 0x20) {
            uint8_t note = 255;
            uint8_t instrument = 0;
            if (!ReadByte(note) || !ReadByte(instrument))
                return;
            if (note != 255) {
                c.semitone = note & 15;
                c.octave = note >> 4;
            }
            c.instrument = instrument;
            const TModInstrument* in = InstrumentOf(instrument);
            // In an S3M an instrument number alone restarts the sample; an XM needs a note with
            // it.
            if (in && (format_ == 0 || note != 255)) {
                c.data = in->data;
                c.position = 0;
                c.length = in->length;
                c.loop = in->loop;
                if (in->loop) {
                    c.loopStart = in->loopStart;
                    c.loopEnd = in->loopEnd;
                }
            }
            // The default volume is set only when no volume byte follows; the branch for that byte
            // handles the rest.
            if (!(what & 0x40) && in)
                c.volume = static_cast<int>(in->volume);
            uint32_t period = 0;
            if (c.semitone != 15 && c.octave != 15 && in) {
                if (NotePeriod(c.semitone, c.octave, instrument, period)) {
                    // Both are set here. If the row turns out to be a tone slide, period goes back
                    // to its old value and targetPeriod keeps the new note.
                    c.period = c.targetPeriod = period;
                    SetStep(c, true);
                } else if (in->c2Rate == 0) {
                    c.data = nullptr;   // no rate, no pitch: silent
                }
            }
            c.fracAcc = 0;
        }
        if (what & 0x40) {
            uint8_t volume = 255;
            if (!ReadByte(volume))
                return;
            if (volume < 255)
                c.volume = volume;
            else if ((what & 0x20) && InstrumentOf(c.instrument))
                c.volume = DefaultVolume(c.instrument);
        }
        if (what & 0x80) {
            uint8_t effect = 255;
            uint8_t p[4] = {0, 0, 0, 0};
            if (!ReadByte(effect) || !ReadByte(p[0]))
                return;
            if (format_ == 1)
                for (int i = 1; i < 4; ++i)
                    if (!ReadByte(p[i]))
                        return;
            c.effect = effect;
            c.param = format_ == 1 ? sonvik_le::U32(p) : p[0];
            if (effect == 255)
                continue;
            // A tone slide plays on from the old sample, position and pitch, so what the note set
            // above is taken back. The target and volume stay new.
            if (effect == kG && (format_ == 1 ? before.period != 0 : before.memory[kG - kD] != 0)) {
                c.instrument = before.instrument;
                c.period = before.period;
                c.data = before.data;
                c.position = before.position;
                c.length = before.length;
                c.loop = before.loop;
                c.loopStart = before.loopStart;
                c.loopEnd = before.loopEnd;
                SetStep(c, false);
            }
            // A parameter of 0 carries on the running vibrato, with its base pitch and place in
            // the wave.
            if (effect == kH && c.param != 0) {
                c.vibratoBase = c.period;
                c.vibratoPos = 0;
            }
            if (effect == kI && (c.param != 0 || (what & 0x40)))
                c.tremorVolume = c.volume;
            // ApplyEffects adds one before using the phase, so the first tick of the row plays the
            // base note.
            if (effect == kJ)
                c.arpeggioPhase = -1;
            const int slot = MemorySlot(effect, format_ == 0);
            // A parameter of 0 repeats the last one this channel gave for the effect; any other is
            // remembered.
            if (slot >= 0) {
                if (c.param == 0)
                    c.param = c.memory[slot];
                else
                    c.memory[slot] = c.param;
            }
        }
    }
}

// Plays one tick: a row is read on tick 0, effects run on every tick, and the last tick moves on
// to the next row.
void CSonvikMODSong::NextFrame()
{
    // The mixer gets here with lock_ already held, so the lock must let the same thread in again.
    CSonvikHold hold(lock_);
    if (!loaded_ || ended_)
        return;
    if (tick_ == 0)
        ReadRow();
    for (int c = 0; c < 16; ++c)
        ApplyEffects(c);
    // A jump or break made by an effect has set tick_ to -1. This test then fails, so the new
    // position isn't advanced once more, and the line at the end brings tick_ to 0.
    if (tick_ == speed_ - 1) {
        ended_ = false;
        if (row_ == 63) {
            AdvanceOrder();
            row_ = 0;
            readPos_ = 2;
        } else {
            ++row_;
        }
    }
    tick_ = tick_ >= speed_ - 1 ? 0 : tick_ + 1;
}

// --- Effects -----------------------------------------------------------------

void CSonvikMODSong::ApplyEffects(int index)
{
    TModChannel& c = channels_[index];
    const uint32_t p = c.param;
    const uint32_t x = (p >> 4) & 15;
    const uint32_t y = p & 15;
    const bool last = tick_ == speed_ - 1;
    const bool xm = format_ == 1;
    switch (c.effect) {
    case kA:
        // Speed stays at 1 or more, which the tests against speed_ - 1 rely on.
        if (p != 0)
            speed_ = static_cast<int>(std::min<uint32_t>(p, 255));
        c.effect = 0;
        break;
    case kB:
        // Jumps wait for the last tick, so the row sounds for its full length first.
        if (!last)
            break;
        if (p < static_cast<uint32_t>(orderCount_)) {
            if (orders_[p] >= 254) {
                // A jump to a marker or the end ends the order list.
                order_ = orderCount_;
                // From the end of the list, AdvanceOrder goes back to the first order and ends the
                // song if it doesn't loop.
                AdvanceOrder();
            } else {
                order_ = static_cast<int>(p);
                EnterOrder();
            }
            row_ = 0;
            readPos_ = 2;
            tick_ = -1;
        }
        // One jump a row is enough: the same effect in the other channels is put out.
        for (TModChannel& other : channels_)
            if (other.effect == kB)
                other.effect = 255;
        break;
    case kC:
        if (!last)
            break;
        if (p < 64) {
            AdvanceOrder();
            row_ = 0;
            if (pattern_ >= 0) {
                readPos_ = 2;
                // Events vary in length, so the start of row p is found by reading past the rows
                // before it. For p = 16, sixteen rows are passed over.
                while (row_ < static_cast<int>(p) && SkipRow())
                    ++row_;
                row_ = static_cast<int>(p);
            }
            tick_ = -1;
        }
        for (TModChannel& other : channels_)
            if (other.effect == kC)
                other.effect = 255;
        break;
    case kD:
        if (!xm)
            ApplyEffect_D(c, x, y, true);
        else if (tick_ > 0)
            ApplyEffect_D(c, (p >> 8) & 0xFF, p & 0xFF, true);
        break;
    case kE:
    case kF:
        // An XM slides on each tick but the first, an S3M on the first as well.
        if (!xm || tick_ > 0)
            Slide(c, c.effect == kE, p, false);
        break;
    case kG:
        if (!xm || tick_ > 0)
            ApplyEffect_G(c, p & 0xFF);
        break;
    case kH:
        if (!xm || tick_ == 0)
            ApplyEffect_H(c, x, y);
        break;
    case kI:
        // The note sounds for x + 1 ticks and is silent for y + 1. With x = 2 and y = 1, counts 0
        // to 2 sound, 3 and 4 are silent, and then the count starts over.
        c.volume = c.tremorCounter < static_cast<int>(x + 1) ? c.tremorVolume : 0;
        if (++c.tremorCounter >= static_cast<int>(x + y + 2))
            c.tremorCounter = 0;
        break;
    case kJ: {
        if (++c.arpeggioPhase >= 3)
            c.arpeggioPhase = 0;
        const uint32_t up = c.arpeggioPhase == 0 ? 0 : c.arpeggioPhase == 1 ? x : y;
        const int n = c.semitone + static_cast<int>(up);
        uint32_t period = 0;
        // Semitones past 11 carry into the octave: semitone 10 raised by 4 is 14, so semitone 2 an
        // octave higher.
        if (c.semitone <= 11 && c.octave < 15 && NotePeriod(n % 12, c.octave + n / 12, c.instrument, period)) {
            c.period = period;
            SetStep(c, true);
        }
        break;
    }
    case kK:
        // K and L carry on a vibrato or tone slide with its remembered parameter, while their own
        // parameter drives the volume slide.
        ApplyEffect_H(c, (c.memory[kH - kD] >> 4) & 15, c.memory[kH - kD] & 15);
        ApplyEffect_D(c, x, y, false);
        break;
    case kL:
        ApplyEffect_G(c, c.memory[kG - kD]);
        ApplyEffect_D(c, x, y, false);
        break;
    case kO:
        if (c.data) {
            // The parameter counts blocks of 256 frames, and an offset past the end is folded back
            // into the loop. With p = 5 and a loop from 1000 to 1200, 1280 becomes (1280 - 1000) %
            // 200 + 1000 = 1080.
            const uint64_t offset = static_cast<uint64_t>(p) * 256;
            const uint64_t limit = c.loop ? c.loopEnd : c.length;
            const uint64_t base = c.loop ? c.loopStart : 0;
            uint64_t pos = 0;
            if (offset < limit)
                pos = offset;
            else if (limit > base)
                pos = (offset - base) % (limit - base) + base;
            c.position = pos < c.length ? static_cast<uint32_t>(pos) : 0;
        }
        c.effect = 0;
        break;
    case kQ:
        if (!xm)
            break;
        if (p == 0) {
            if (c.retrigger == 0)
                c.position = 0;
        } else if (c.retrigger >= p) {
            // The count isn't reset by a new row, so repeats run on across rows. For p = 3 it goes
            // 1, 2, 3 and back to 1, restarting the sample every third tick, except when that
            // falls on tick 0.
            c.retrigger = 0;
            if (tick_ > 0)
                c.position = 0;
        }
        ++c.retrigger;
        break;
    case kT:
        if (xm && p < 32) {
            if (p != 0)
                speed_ = static_cast<int>(p);
        } else if (p != 0) {
            tempo_ = static_cast<int>(std::min<uint32_t>(p, 0xFFFF));
        }
        c.effect = 0;
        break;
    case kV:
        globalVolume_ = static_cast<int>(std::min<uint32_t>(p, 64));
        // At volume 0 the samples are dropped, not just muted, so raising the volume later brings
        // nothing back until new notes start.
        if (globalVolume_ == 0)
            for (TModChannel& other : channels_)
                other.data = nullptr;
        break;
    default:
        break;
    }
}

void CSonvikMODSong::Slide(TModChannel& c, bool down, uint32_t p, bool toneSlide)
{
    const bool last = tick_ == speed_ - 1;
    if (format_ == 0) {
        const uint32_t b = p & 0xFF;
        const uint32_t x = b >> 4;
        const uint32_t y = b & 15;
        uint32_t amount = 4 * b;
        bool clearNow = false;
        // A high nibble of 14 or 15 asks for a finer slide by the low nibble. So 0x23 moves by 4 *
        // 35 = 140 on each tick, while 0xF3 moves by 12 once and is then cleared.
        if (!toneSlide && x == 14) {
            amount = y;
        } else if (!toneSlide && x == 15) {
            amount = 4 * y;
            clearNow = true;
        } else if (toneSlide) {
            amount = p;
        }
        if (down)
            c.period += amount;
        else
            c.period = amount >= c.period ? 1 : c.period - amount;   // an upward slide stops at 1
        if (!toneSlide && (clearNow || last))
            c.effect = 0;
    } else {
        const uint32_t period = c.period == 0 ? 1 : c.period;
        // Held at 1 or more, since it goes into a logarithm or a division below.
        const uint32_t f = std::max<uint32_t>(14317056u / period, 1);
        double freq = 0.0;
        if (linear_) {
            // Linear slides work in equal steps of pitch, 64 a semitone, with 4608 standing for
            // 8363 Hz. An upward p of 64 gives 4544, one semitone higher, and the result is held
            // between 64 and 7743.
            double l = 4608.0 - 768.0 * std::log2(f / 8363.0);
            l = down ? std::min(l + p, 7743.0) : std::max(l - p, 64.0);
            freq = 8363.0 * std::pow(2.0, (4608.0 - l) / 768.0);
        } else {
            // Tone portamento moves by its whole amount, the slides by a quarter.
            const int64_t delta = toneSlide ? p : p / 4;
            // Otherwise the slide moves a period, so the same amount changes the pitch more at
            // high notes. The limits 28 and 29024 keep it from reaching 0.
            int64_t a = 14317456 / f;
            a = down ? std::min<int64_t>(a + delta, 29024) : std::max<int64_t>(a - delta, 28);
            freq = 14317456.0 / static_cast<double>(a);
        }
        if (!(freq > 0.0))
            freq = 1.0;
        // Both ways end in the period form that SetStep and the other effects share, capped so
        // that it fits in 32 bits.
        const double next = std::min(kClock / freq, 4294967295.0);
        c.period = static_cast<uint32_t>(next);
        if (c.period == 0)
            c.period = 1;
    }
    SetStep(c, false);
}

void CSonvikMODSong::ApplyEffect_D(TModChannel& c, uint32_t u, uint32_t d, bool fineAllowed)
{
    const bool last = tick_ == speed_ - 1;
    // 255 stands for the instrument's own volume and must become a real number before anything is
    // added to it.
    if (c.volume == 255)
        c.volume = DefaultVolume(c.instrument);
    if (format_ == 1) {
        if (tick_ == 0)
            return;
        // A value above 100 is the loader's mark for a slide done once: 103 moves by 3, and the
        // effect is cleared below.
        int v = c.volume + static_cast<int>(u > 100 ? u - 100 : u) - static_cast<int>(d > 100 ? d - 100 : d);
        c.volume = std::clamp(v, 0, 64);
        if (last || u > 100 || d > 100)
            c.effect = 0;
        return;
    }
    const bool fine = fineAllowed && (u == 15 || d == 15);
    const int times = fine ? speed_ - 1 : 1;
    int v = c.volume;
    if (d != 0)
        v -= times * static_cast<int>(d);
    else
        v += times * static_cast<int>(u);
    c.volume = std::clamp(v, 0, 64);
    if (fine || last)
        c.effect = 0;
}

void CSonvikMODSong::ApplyEffect_G(TModChannel& c, uint32_t g)
{
    uint32_t target = c.targetPeriod;
    // An S3M works out the target from the channel's note each time; an XM uses the one ReadRow
    // stored.
    if (format_ == 0 && !NotePeriod(c.semitone, c.octave, c.instrument, target))
        return;
    const uint32_t step = 4 * g;
    // With one tick a row there is no time to slide, so the pitch goes straight to the target.
    if (speed_ == 1) {
        c.period = target;
    } else if (target < c.period) {
        if (format_ == 0)
            c.period = step >= c.period ? 1 : c.period - step;
        else
            Slide(c, false, step, true);
        // The slide stops on the target and can't pass it. From 1712 to 1600 in steps of 32 it
        // goes 1680, 1648, 1616 and then 1600.
        c.period = std::max(c.period, target);
    } else if (target > c.period) {
        if (format_ == 0)
            c.period += step;
        else
            Slide(c, true, step, true);
        c.period = std::min(c.period, target);
    }
    if (c.period == 0)
        c.period = 1;
    SetStep(c, false);
}

void CSonvikMODSong::ApplyEffect_H(TModChannel& c, uint32_t speed, uint32_t depth)
{
    const uint32_t i = c.vibratoPos;
    // Positions 0 to 63 raise the period above the base and 64 to 127 lower it, each table entry
    // serving two positions. At depth 8 the peak is 255 * 8 * 4 >> 7 = 63. A speed of 4 takes 32
    // calls for a full wave.
    if (i < 64)
        c.period = c.vibratoBase + ((kVibrato[i / 2] * depth * 4) >> 7);
    else
        c.period = c.vibratoBase - ((kVibrato[(i - 64) / 2] * depth * 4) >> 7);
    c.vibratoPos = (i + speed) % 128;
    SetStep(c, false);
}

// --- Mixer -------------------------------------------------------------------

int CSonvikMODSong::MixVolume(int index) const
{
    const TModChannel& c = channels_[index];
    const int global = std::min(globalVolume_, 64);
    int v = c.volume == 255 ? DefaultVolume(c.instrument) : c.volume;
    v = v * global / 64;
    // The floor of 16 keeps a song audible when its header gives a master volume of 0.
    const int master = std::clamp(masterVolume_, 16, 127);
    // The result picks a row of the volume table, hence the cap at 128. Full channel and global
    // volume with a master of 48 give 48 * 64 * 2 / 127 = 48.
    return std::min(master * v * 2 / 127, 128);
}

void CSonvikMODSong::Tracker()
{
    CSonvikHold hold(lock_);
    TrackerLocked();
}

void CSonvikMODSong::TrackerLocked()
{
    // Taken after lock_, which the caller holds; taking the two in the other order elsewhere could
    // deadlock.
    CSonvikHold mixing(MixingLock());
    // Cleared before the test, so a song that isn't playing yields silence and not its last part
    // again.
    std::fill(work_.begin(), work_.end(), 0);
    if (!loaded_ || !playing_)
        return;
    const bool interpolate = cpuID.IsFastPentium();
    uint32_t done = 0;
    while (done < kPartFrames) {
        // tickMixed_ counts the frames of the current tick already mixed; at 0 a new tick is due.
        if (tickMixed_ == 0) {
            NextFrame();
            // A tempo of 125 gives 50 ticks a second, and 0.5 is added to round. This is worked
            // out after NextFrame, because that tick may have changed the tempo.
            samplesPerTick_ = static_cast<uint32_t>(kOutputRate / (tempo_ * 0.4) + 0.5);
        }
        globalVolume_ = std::min(globalVolume_, 64);
        const uint32_t n = samplesPerTick_ - tickMixed_;
        for (int index = 0; index < 16; ++index) {
            TModChannel& c = channels_[index];
            if (!c.data)
                continue;
            // The output interleaves two sides, so the side is an offset of 0 or 1 and MixChannel
            // writes every second value.
            const int side = channelType_[index] <= 7 ? 0 : 1;
            MixChannel(work_.data() + 2 * done + side, std::min(n, kPartFrames - done), c, MixVolume(index),
                       interpolate);
            // A sample that has played out is dropped, so the channel is skipped until a new note.
            if (c.position >= c.length)
                c.data = nullptr;
        }
        done += n;
        if (done >= kPartFrames) {
            // A tick may reach past the part, and the rest of it is mixed next time. For a part of
            // 1000 frames and ticks of 300, the fourth starts at 900, done becomes 1200, and 300 -
            // 200 = 100 frames are noted as mixed.
            tickMixed_ = samplesPerTick_ - (done - kPartFrames);
            if (tickMixed_ == samplesPerTick_)
                tickMixed_ = 0;
        } else {
            tickMixed_ = 0;
        }
    }
}

void CSonvikMODSong::MixChannel(int16_t* out, uint32_t frames, TModChannel& c, int volume, bool interpolate)
{
    const int16_t* row = Table().rows[std::clamp(volume, 0, 128)];   // built by the first song
    // Turns the fraction from parts of kOutputRate into a 16-bit one, so a carry shows up above
    // bit 15.
    const uint32_t fraction = static_cast<uint32_t>(static_cast<uint64_t>(c.stepFrac) * 65535 / kOutputRate);
    uint32_t acc = static_cast<uint32_t>(static_cast<uint64_t>(c.fracAcc) * 65535 / kOutputRate);
    uint32_t pos = c.position;
    const uint8_t* data = c.data;
    const bool loop = c.loop && c.loopStart < c.loopEnd && c.loopEnd <= c.length;
    for (uint32_t i = 0; i < frames && pos < c.length; ++i) {
        uint32_t s = data[pos];
        if (interpolate) {
            // Each frame is blended with the one after it: the loop's start at its last frame, or
            // silence (128) at the sample's end. Halfway between 100 and 200 gives 150.
            uint32_t next = 128;
            if (loop && pos == c.loopEnd - 1)
                next = data[c.loopStart];
            else if (pos + 1 < c.length)
                next = data[pos + 1];
            s = (s * (65536 - acc) + next * acc) >> 16;
        }
        out[2 * i] = static_cast<int16_t>(static_cast<uint16_t>(out[2 * i]) + static_cast<uint16_t>(row[s]));
        acc += fraction;
        // Added up in 64 bits, so a very large step can't wrap round to an early position.
        const uint64_t advanced = static_cast<uint64_t>(pos) + c.stepInt + (acc >> 16);
        acc &= 0xFFFF;
        uint64_t wrapped = advanced;
        // One step can pass a short loop several times, hence the remainder. In a loop from 100 to
        // 300, position 750 becomes 100 + 650 % 200 = 150.
        if (loop && wrapped >= c.loopEnd)
            wrapped = c.loopStart + (wrapped - c.loopStart) % (c.loopEnd - c.loopStart);
        pos = static_cast<uint32_t>(std::min<uint64_t>(wrapped, c.length));
    }
    c.position = pos;
    // Stored back in parts of kOutputRate, the unit stepFrac has, so the next call carries on from
    // the same fraction.
    c.fracAcc = static_cast<uint32_t>(static_cast<uint64_t>(acc) * kOutputRate / 65535);
}
