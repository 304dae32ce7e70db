// The two module loaders: an S3M is played from its own image; an XM is
// converted into the same packed patterns and 8-bit instruments.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "sonvik/data/LittleEndian.h"
#include "sonvik/data/OutOfMemory.h"
#include "sonvik/device/Hold.h"
#include "sonvik/music/ModSong.h"

using sonvik_le::U16;
using sonvik_le::U32;

namespace {

// Size of one converted pattern: a 2-byte size word and 64 rows, each holding 32 events of 9 bytes
// and a closing 0, so 2 + 64 * 289 = 18498. It must change together with PutEvent and the loops in
// ParseXM.
constexpr uint32_t kXmPatternBytes = 18498;
constexpr uint32_t kS3MInstruments = 99;

// The offset is tested first so that size - offset can't wrap below zero. With a size of 100,
// offset 90 and 20 bytes fail because 20 > 10.
bool Fits(uint64_t offset, uint64_t bytes, uint32_t size) { return offset <= size && bytes <= size - offset; }

// A sample's loop kept inside its frames.
void HoldLoop(TModInstrument& in)
{
    // The end is cut first, so a loop that starts past the data is then seen as empty and turned
    // off.
    in.loopEnd = std::min(in.loopEnd, in.length);
    if (in.loopStart >= in.loopEnd)
        in.loop = false;
}

// The defaults mean nothing is present: 255 for note, volume and effect, 0 for the instrument.
struct XmNote {
    uint8_t note = 255;
    uint8_t instrument = 0;
    uint8_t volume = 255;
    uint8_t effect = 255;
    uint32_t param = 0;
};

// Reads one XM note from the packed data; false when the data runs out.
bool ReadXmNote(const uint8_t* p, uint32_t end, uint32_t& at, XmNote& n)
{
    auto next = [&](uint8_t& b) {
        if (at >= end)
            return false;
        b = p[at++];
        return true;
    };
    uint8_t first = 0;
    if (!next(first))
        return false;
    uint8_t raw[5] = {0, 0, 0, 0xFF, 0};   // note, instrument, volume, effect, parameter
    bool present[5] = {true, true, true, true, true};
    // With the top bit set, the low five bits tell which fields follow, so 0x83 is followed by a
    // note and an instrument alone. Without it, this byte is itself the note and the other four
    // fields follow.
    if (first & 0x80) {
        for (int i = 0; i < 5; ++i) {
            present[i] = (first >> i) & 1;
            if (present[i] && !next(raw[i]))
                return false;
        }
    } else {
        raw[0] = first;
        for (int i = 1; i < 5; ++i)
            if (!next(raw[i]))
                return false;
    }
    // An absent note is none, as a stored 0 is.
    n.note = static_cast<uint8_t>((present[0] ? raw[0] : 0) - 1);
    n.instrument = present[1] ? raw[1] : 0;
    n.volume = present[2] ? raw[2] : 255;
    n.effect = present[3] ? raw[3] : 255;
    n.param = present[4] ? raw[4] : 0;
    return true;
}

// The XM note, volume column and effect in the packed form's terms.
void ConvertXmNote(XmNote& n)
{
    // Packs the octave in the high four bits and the semitone in the low four, as ReadRow unpacks
    // them. Note 50 becomes 2 + 16 * 4 = 0x42.
    if (n.note != 255)
        n.note = static_cast<uint8_t>(n.note % 12 + 16 * (n.note / 12));
    // Column values 0x10 to 0x50 are volumes 0 to 64; the rest of the column is dropped as no
    // volume.
    n.volume = (n.volume >= 0x10 && n.volume <= 0x50) ? static_cast<uint8_t>(n.volume - 16) : 255;
    const uint32_t p = n.param;
    const uint32_t p0 = p == 255 ? 0 : p;
    const uint32_t x = (p >> 4) & 15;
    const uint32_t y = p & 15;
    uint8_t effect = 255;
    uint32_t param = p;
    // Effects become letter numbers with A as 1, the numbering ApplyEffects switches on. One
    // without a case here stays 255, which is no effect.
    switch (n.effect) {
    case 0x0: effect = 'J' - 64; break;
    case 0x1: effect = 'F' - 64; param = 4 * p0; break;
    case 0x2: effect = 'E' - 64; param = 4 * p0; break;
    case 0x3: effect = 'G' - 64; param = p0; break;
    // A sample offset counts only beside a note; on its own it is dropped.
    case 0x9:
        if (n.note != 255)
            effect = 'O' - 64;
        break;
    // Each nibble gets a byte of its own, up in the high one and down in the low, so 0x35 becomes
    // 0x0305. The wider fields leave room for the marked values made below.
    case 0xA: effect = 'D' - 64; param = ((p0 >> 4) & 15) * 256 + (p0 & 15); break;
    case 0xB: effect = 'B' - 64; break;
    // This becomes a plain volume, replacing what the volume column gave, and leaves no effect to
    // run.
    case 0xC: n.volume = static_cast<uint8_t>(p0); break;
    case 0xD: effect = 'C' - 64; param = p0; break;
    case 0xE:
        switch (x) {
        case 0x1: effect = 'F' - 64; param = y; break;
        case 0x2: effect = 'E' - 64; param = y; break;
        case 0x9: effect = 'Q' - 64; param = y; break;
        // Adding 100 marks a slide to be done once in a row. For y = 3 the up byte holds 103, and
        // ApplyEffect_D takes 100 off, moves by 3 and clears the effect.
        case 0xA: effect = 'D' - 64; param = (y + 100) * 256; break;
        case 0xB: effect = 'D' - 64; param = y + 100; break;
        default: break;
        }
        break;
    case 0xF:
        // One XM effect covers both settings: values under 32 are the speed in ticks a row, larger
        // ones the tempo.
        if (p != 255)
            effect = p < 32 ? 'A' - 64 : 'T' - 64;
        break;
    case 0x10: effect = 'V' - 64; break;
    default: break;
    }
    n.effect = effect;
    n.param = param;
}

// Writes nine bytes and moves the caller's pointer past them. The 0xE0 bits announce note, volume
// and effect together, so the reader must take all of them, with a 4-byte parameter.
void PutEvent(uint8_t*& out, int channel, const XmNote& n)
{
    *out++ = static_cast<uint8_t>(channel | 0xE0);
    *out++ = n.note;
    *out++ = n.instrument;
    *out++ = n.volume;
    *out++ = n.effect;
    sonvik_le::Put32(out, n.param);
    out += 4;
}

} // namespace

bool CSonvikMODSong::Create(const CSonvikFile& file)
{
    if (file.Name()[0] == 0)
        return false;
    // Each try loads the image anew, since a failed S3M parse has already torn its own down.
    if (CreateS3M(file))
        return true;
    return CreateXM(file);
}

bool CSonvikMODSong::CreateS3M(const CSonvikFile& file)
{
    Destroy();
    CSonvikHold hold(lock_);
    bool parsed = false;
    try {
        parsed = LoadImage(file) && ParseS3M();
    } catch (...) {
        // If loading or parsing throws, the half-filled song is torn down while lock_ is still
        // held, and the exception goes on to the caller.
        DestroyLocked();
        throw;
    }
    return Finish(parsed);
}

bool CSonvikMODSong::CreateXM(const CSonvikFile& file)
{
    Destroy();
    CSonvikHold hold(lock_);
    bool parsed = false;
    try {
        parsed = LoadImage(file) && ParseXM();
    } catch (...) {
        DestroyLocked();
        throw;
    }
    return Finish(parsed);
}

bool CSonvikMODSong::LoadImage(const CSonvikFile& file)
{
    return Sonvik_Ready() && _Sonvik_ReadSlice(file, image_, imageSize_);
}

// Called with lock_ held. A song counts as created only if it parsed and also got its buffer;
// otherwise all of it is undone here.
bool CSonvikMODSong::Finish(bool parsed)
{
    if (parsed) {
        const CSonvikSampleInfo format(static_cast<int>(kOutputRate), 2, 16);
        if (_Sonvik_CreatePlayableBuffer(buffer_, static_cast<int>(kBufferFrames), format, HardwareWish(), *this)) {
            buffer_->SetFrequency(kOutputRate);
            SetDS3DB(buffer_, nullptr, Require3D());
            uint8_t* first = nullptr;
            uint8_t* second = nullptr;
            uint32_t firstBytes = 0;
            uint32_t secondBytes = 0;
            // The new buffer is filled with silence, at 4 bytes a frame for two 16-bit channels. A
            // lock on a ring buffer can come back in two pieces, hence the second one.
            if (buffer_->Lock(0, kBufferFrames * 4, first, firstBytes, second, secondBytes)) {
                std::memset(first, 0, firstBytes);
                if (second)
                    std::memset(second, 0, secondBytes);
                buffer_->Unlock(first, firstBytes, second, secondBytes);
            }
        }
    }
    playing_ = false;
    loaded_ = parsed;
    if (parsed && buffer_) {
        // A thread still running is kept as it is, so loading again doesn't start a second one.
        if (streamThread_.Finished())
            streamThread_.Start();
        if (fadeThread_.Finished())
            fadeThread_.Start();
    }
    if (!parsed || !buffer_) {
        DestroyLocked();
        return false;
    }
    return true;
}

bool CSonvikMODSong::ParseS3M()
{
    const uint8_t* f = image_.get();
    const uint32_t size = imageSize_;
    // The fixed header is 0x60 bytes long, so this one size test covers the header reads below.
    if (size < 0x60 || f[0x1D] != 16)
        return false;
    // Read as signed, so a count of 0x8000 or more turns negative and is refused.
    const int orders = static_cast<int16_t>(U16(f + 0x20));
    const int instruments = static_cast<int16_t>(U16(f + 0x22));
    const int patterns = static_cast<int16_t>(U16(f + 0x24));
    if (orders < 0 || instruments < 0 || patterns < 0 || instruments > static_cast<int>(kS3MInstruments))
        return false;
    const uint64_t instrumentTable = 0x60 + static_cast<uint64_t>(orders);
    const uint64_t patternTable = instrumentTable + 2 * static_cast<uint64_t>(instruments);
    // The order, instrument and pattern tables lie one after another from 0x60, so one test covers
    // all three. With 20 orders and 10 instruments, the instrument table is at 116 and the pattern
    // table at 136.
    if (!Fits(0x60, orders + 2 * static_cast<uint64_t>(instruments) + 2 * static_cast<uint64_t>(patterns), size))
        return false;
    format_ = 0;
    headerGlobal_ = f[0x30];
    headerSpeed_ = f[0x31];
    headerTempo_ = f[0x32];
    headerMaster_ = f[0x33] & 0x7F;
    linear_ = false;
    // 255 is kept as it is; otherwise the top bit is stripped, so that the mixer's test for 7 or
    // less picks the side from the channel number alone.
    for (int c = 0; c < 32; ++c)
        channelType_[c] = f[0x40 + c] == 255 ? 255 : (f[0x40 + c] & 0x7F);
    // The orders, sample data and patterns of an S3M point into image_, so the image must live as
    // long as the song.
    orders_ = f + 0x60;
    orderCount_ = orders;

    _Sonvik_Alloc([&] { instruments_.assign(kS3MInstruments, TModInstrument{}); });
    for (int i = 0; i < instruments; ++i) {
        // Stored pointers count units of 16 bytes: 0x0012 means offset 0x120.
        const uint64_t at = static_cast<uint64_t>(U16(f + instrumentTable + 2 * i)) * 16;
        if (!Fits(at, 0x50, size))
            return false;
        const uint8_t* h = f + at;
        // Only type 1 holds a sample. Other slots stay empty but keep their place, because
        // patterns name instruments by number.
        if (h[0] != 1)
            continue;
        TModInstrument& in = instruments_[i];
        std::memcpy(in.name, h + 0x30, 27);
        std::memcpy(in.fileName, h + 0x01, 12);
        in.c2Rate = U32(h + 0x20);
        in.length = U32(h + 0x10);
        in.loopStart = U32(h + 0x14);
        in.loopEnd = U32(h + 0x18);
        in.volume = h[0x1C];
        in.loop = (h[0x1F] & 1) != 0;
        // The sample pointer is 24 bits, high byte first and then a little-endian word, again in
        // units of 16. A high byte of 1 with a word of 0x0020 gives 0x100200.
        const uint64_t data = ((static_cast<uint64_t>(h[0x0D]) << 16) | U16(h + 0x0E)) * 16;
        if (!Fits(data, in.length, size))
            return false;
        in.data = f + data;
        HoldLoop(in);
    }
    instruments_.resize(kS3MInstruments);

    _Sonvik_Alloc([&] { patterns_.assign(static_cast<size_t>(patterns), TModPattern{}); });
    for (int i = 0; i < patterns; ++i) {
        const uint64_t at = static_cast<uint64_t>(U16(f + patternTable + 2 * i)) * 16;
        // A pointer of 0 is an empty pattern; one past the image is refused.
        if (at == 0)
            continue;
        if (!Fits(at, 2, size))
            return false;
        // The size is at least 2 because reading starts behind the size word, and it is cut to
        // what the image holds, so a false size can't lead ReadByte outside.
        const uint32_t declared = std::max<uint32_t>(U16(f + at), 2);
        patterns_[i] = {f + at, static_cast<uint32_t>(std::min<uint64_t>(declared, size - at))};
    }

    // Up to two closing end marks are dropped: orders 0, 1, 255, 255 leave a count of 2.
    for (int trim = 0; trim < 2 && orderCount_ > 0 && orders_[orderCount_ - 1] == 255; ++trim)
        --orderCount_;
    return true;
}

bool CSonvikMODSong::ParseXM()
{
    const uint8_t* f = image_.get();
    const uint32_t size = imageSize_;
    if (size < 336 || std::memcmp(f, "Extended Module: ", 17) != 0 || f[37] != 0x1A || U16(f + 58) > 0x0104)
        return false;
    const uint32_t songLength = U16(f + 64);
    const uint32_t channels = U16(f + 68);
    const uint32_t patterns = U16(f + 70);
    const uint32_t instruments = U16(f + 72);
    // Orders are bytes, so no song can reach a pattern past 255.
    if (songLength > 256 || patterns > 256)
        return false;
    format_ = 1;
    // The XM header values read here include no starting global or master volume, so fixed ones
    // stand in.
    headerGlobal_ = 64;
    headerMaster_ = 48;
    linear_ = (U16(f + 74) & 1) != 0;
    headerSpeed_ = U16(f + 76);
    headerTempo_ = U16(f + 78);
    // Even channels get types 0 to 7 and odd ones 8 to 15, which the mixer puts on opposite sides.
    for (int c = 0; c < 32; ++c)
        channelType_[c] = static_cast<uint8_t>((c / 2) % 8 + 8 * (c % 2));
    // The table has room for 256 orders, from 80 up to 336, where the pattern headers begin. This
    // is why longer songs are refused above.
    orders_ = f + 80;
    orderCount_ = static_cast<int>(songLength);

    // Every pattern header and its packed data lie in the image before the
    // converted block is made.
    std::vector<uint32_t> starts;
    // Kept in 64 bits, so that lengths taken from the file can't wrap the sum before Fits sees it.
    uint64_t at = 336;
    for (uint32_t i = 0; i < patterns; ++i) {
        if (!Fits(at, 9, size))
            return false;
        const uint64_t headerLength = U32(f + at);
        const uint64_t packed = U16(f + at + 7);
        if (!Fits(at, headerLength + packed, size))
            return false;
        _Sonvik_Alloc([&] { starts.push_back(static_cast<uint32_t>(at)); });
        at += headerLength + packed;
    }
    _Sonvik_Alloc([&] {
        // The block gets its full size once, because patterns_ will keep pointers into it and a
        // later resize could move it.
        xmPatterns_.assign(static_cast<size_t>(patterns) * kXmPatternBytes, 0);
        patterns_.assign(patterns, TModPattern{});
    });
    for (uint32_t i = 0; i < patterns; ++i) {
        const uint8_t* h = f + starts[i];
        const uint32_t rows = U16(h + 5);
        uint32_t read = starts[i] + U32(h);
        const uint32_t end = read + U16(h + 7);
        uint8_t* base = xmPatterns_.data() + static_cast<size_t>(i) * kXmPatternBytes;
        uint8_t* out = base;
        // The size word stands in front as in an S3M pattern, so the player can start at position
        // 2 in both formats.
        sonvik_le::Put16(out, kXmPatternBytes);
        out += 2;
        // Every converted pattern has 64 rows: a shorter one is filled with empty events, and rows
        // past 64 are left out.
        for (uint32_t row = 0; row < 64; ++row) {
            // Files with more than 65 channels are read whole so the rows stay in step.
            for (uint32_t c = 0; c <= 64 || c < channels; ++c) {
                // Past the written channels only the read position matters.
                if (c > 16 && read >= end)
                    break;
                XmNote n;
                bool got = false;
                if (c < channels && row < rows) {
                    got = ReadXmNote(f, end, read, n);
                    if (got)
                        ConvertXmNote(n);
                }
                if (c < 16) {
                    // An absent or cut-off note is written as an empty event, so a half-read one
                    // isn't played.
                    if (!got)
                        n = XmNote{255, 0, 255, 255, 255};
                    // Each XM channel goes out twice, as an even and an odd channel. Given the
                    // types set above, it is heard on both sides: channel 3 becomes 6 and 7.
                    PutEvent(out, static_cast<int>(2 * c), n);
                    PutEvent(out, static_cast<int>(2 * c + 1), n);
                } else if (c == 16) {
                    *out++ = 0;
                }
            }
        }
        patterns_[i] = {base, kXmPatternBytes};
    }

    bool stored = true;
    _Sonvik_Alloc([&] { instruments_.assign(instruments, TModInstrument{}); });
    for (uint32_t i = 0; i < instruments; ++i) {
        if (!Fits(at, 29, size))
            return false;
        const uint8_t* h = f + at;
        const uint64_t instSize = U32(h);
        TModInstrument& in = instruments_[i];
        std::memcpy(in.name, h + 4, 22);
        // A rate other than 0 lets an instrument without samples pass the rate test in NotePeriod.
        in.c2Rate = 1;
        const uint32_t samples = U16(h + 27);
        if (samples == 0) {
            // With no samples there is just the instrument header to step over.
            at += instSize;
            continue;
        }
        if (!Fits(at, 33 + 96, size))
            return false;
        const uint64_t headerSize = U32(h + 29);
        // The first entry of the 96-byte note map picks the one sample kept for the whole
        // instrument; the others are just stepped over.
        const uint32_t chosen = h[33];
        uint64_t headers = at + instSize;
        // 17 bytes is the least that holds the fields read below, the last being byte 16.
        if (headerSize < 17 || !Fits(headers, headerSize * samples, size))
            return false;
        uint64_t data = headers + headerSize * samples;
        for (uint32_t s = 0; s < samples; ++s) {
            const uint8_t* sh = f + headers + headerSize * s;
            const uint32_t bytes = U32(sh);
            if (!Fits(data, bytes, size))
                return false;
            if (s == chosen) {
                const int relative = static_cast<int8_t>(sh[16]);
                const int finetune = static_cast<int8_t>(sh[13]);
                // The pitch is counted in 64 steps a semitone, 768 an octave, with finetune halved
                // to fit that scale. A relative note of 12 and no finetune give x = 768 and a rate
                // of 8363 * 2 = 16726.
                const int r = std::clamp(relative + 48, 0, 118);
                const double x = (r - 48) * 64 + finetune / 2;
                in.c2Rate = static_cast<uint32_t>(8363.0 * std::pow(2.0, x / 768.0));
                uint32_t length = bytes;
                uint32_t loopStart = U32(sh + 4);
                uint32_t loopEnd = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{loopStart} + U32(sh + 8), 0xFFFFFFFFu));
                in.volume = sh[12];
                const uint8_t type = sh[14];
                const int loopType = type & 3;
                const bool pingPong = loopType == 2;
                const bool sixteen = (type & 0x10) != 0;
                bool looped = loopType != 0 && !(loopStart == 0 && loopEnd == 0) && loopStart <= loopEnd;
                // Loops hold inside the data stored.
                loopEnd = std::min(loopEnd, bytes);
                loopStart = std::min(loopStart, loopEnd);
                // Frames past the loop end are cut off, so the mirrored copy can follow straight
                // after it.
                if (pingPong)
                    length = loopEnd;
                if (sixteen) {
                    // The file counts bytes, while the rest of the code counts frames.
                    length /= 2;
                    loopStart /= 2;
                    loopEnd /= 2;
                }
                const uint32_t mirrored = pingPong && looped ? loopEnd - loopStart : 0;
                const uint64_t total = uint64_t{length} + mirrored;
                if (total == 0) {
                    // The remaining instruments are still walked, but the load is refused at the
                    // end.
                    stored = false;
                } else {
                    auto block = _Sonvik_NewBytes(static_cast<size_t>(total));
                    const uint8_t* src = f + data;
                    if (sixteen) {
                        int16_t sum = 0;
                        for (uint32_t k = 0; k < length; ++k) {
                            // Samples are stored as differences, so the running sum must wrap at
                            // 16 bits. Its high byte is kept with silence at 128: a sum of 8192
                            // gives (8192 + 32768) >> 8 = 160.
                            sum = static_cast<int16_t>(sum + static_cast<int16_t>(U16(src + 2 * k)));
                            block[k] = static_cast<uint8_t>((sum + 32768) >> 8);
                        }
                    } else {
                        int8_t sum = 0;
                        for (uint32_t k = 0; k < length; ++k) {
                            // Likewise at 8 bits: differences of 100 and 100 add up to 200, which
                            // wraps to -56 and is stored as 72.
                            sum = static_cast<int8_t>(sum + static_cast<int8_t>(src[k]));
                            block[k] = static_cast<uint8_t>(sum + 128);
                        }
                    }
                    for (uint32_t k = 0; k < mirrored; ++k)
                        block[loopEnd + k] = block[loopEnd - 1 - k];
                    // A ping-pong loop is laid out as a plain forward one, with its frames
                    // repeated backwards. A loop from 100 to 300 gains 200 frames and then ends at
                    // 2 * 300 - 100 = 500.
                    if (mirrored) {
                        length += mirrored;
                        loopEnd = 2 * loopEnd - loopStart;
                    }
                    // The pointer is taken before the block moves into xmSamples_, which then owns
                    // the bytes for as long as the instrument uses them.
                    in.data = block.get();
                    _Sonvik_Alloc([&] { xmSamples_.push_back(std::move(block)); });
                }
                in.length = length;
                in.loopStart = loopStart;
                in.loopEnd = loopEnd;
                in.loop = looped;
                HoldLoop(in);
            }
            // Sample data lies in header order without gaps, so skipped samples must move the
            // position too.
            data += bytes;
        }
        at = data;
    }

    if (orderCount_ > 0 && orders_[orderCount_ - 1] == 255)
        --orderCount_;
    return stored;
}
