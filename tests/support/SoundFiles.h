#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>
#include <zlib.h>

#include "sonvik/data/SoundStreams.h"

// Sound files for the sound library's tests, built byte by byte here rather
// than by the code under test, and small readers of what that code writes.
namespace soundfiles {

inline std::string Le16(uint32_t v)
{
    return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}
inline std::string Le32(uint32_t v) { return Le16(v & 0xFFFF) + Le16(v >> 16); }

inline uint32_t GetLe16(const std::string& s, size_t at)
{
    return static_cast<uint8_t>(s.at(at)) | static_cast<uint32_t>(static_cast<uint8_t>(s.at(at + 1))) << 8;
}
inline uint32_t GetLe32(const std::string& s, size_t at) { return GetLe16(s, at) | GetLe16(s, at + 2) << 16; }

inline std::string Chunk(const std::string& id, const std::string& body)
{
    std::string c = id + Le32(static_cast<uint32_t>(body.size())) + body;
    if (body.size() & 1)
        c += '\0';
    return c;
}

// The 16-byte PCM format record.
inline std::string FormatRecord(int tag, int channels, int rate, int bits)
{
    const int align = channels * (bits / 8);
    return Le16(tag) + Le16(channels) + Le32(rate) + Le32(rate * align) + Le16(align) + Le16(bits);
}

// RIFF WAVE: the given chunks inside "RIFF"/"WAVE".
inline std::string Wave(const std::string& chunks) { return Chunk("RIFF", "WAVE" + chunks); }

inline std::string PcmWave(int channels, int rate, int bits, const std::string& data)
{
    return Wave(Chunk("fmt ", FormatRecord(1, channels, rate, bits)) + Chunk("data", data));
}

// One zlib stream as the block file stores it.
inline std::string Deflate(const std::string& raw)
{
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
              static_cast<uLong>(raw.size()), 9);
    out.resize(size);
    return out;
}

// One block of a block file: packed length, raw length, zlib stream.
inline std::string Block(const std::string& raw)
{
    const std::string packed = Deflate(raw);
    return Le16(static_cast<uint32_t>(packed.size())) + Le16(static_cast<uint32_t>(raw.size())) + packed;
}

struct StoredBlock {
    uint32_t packed = 0;
    uint32_t raw = 0;
    std::string bytes; // inflated
};

// The blocks of a block file starting at `at`; stops at the end or at a damaged block.
inline std::vector<StoredBlock> ReadBlocks(const std::string& file, size_t at, uint32_t* blockSize = nullptr)
{
    std::vector<StoredBlock> blocks;
    if (blockSize)
        *blockSize = GetLe16(file, at);
    at += 2;
    while (at + 4 <= file.size()) {
        StoredBlock b;
        b.packed = GetLe16(file, at);
        b.raw = GetLe16(file, at + 2);
        at += 4;
        if (at + b.packed > file.size())
            break;
        b.bytes.assign(b.raw, '\0');
        uLongf got = b.raw;
        if (uncompress(reinterpret_cast<Bytef*>(b.bytes.data()), &got,
                       reinterpret_cast<const Bytef*>(file.data() + at), b.packed) != Z_OK)
            break;
        at += b.packed;
        blocks.push_back(std::move(b));
    }
    return blocks;
}

inline std::string Inflated(const std::string& file, size_t at)
{
    std::string all;
    for (const auto& b : ReadBlocks(file, at))
        all += b.bytes;
    return all;
}

// Interleaved 16-bit PCM of a sine per channel (frequency 0: silence).
inline std::string Sine16(int frames, int rate, std::vector<double> hz, double amplitude = 12000.0)
{
    std::string pcm;
    for (int i = 0; i < frames; ++i)
        for (double f : hz) {
            const double v = f > 0 ? amplitude * std::sin(2.0 * M_PI * f * i / rate) : 0.0;
            pcm += Le16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(v))));
        }
    return pcm;
}

// Unsigned 8-bit PCM of a slow wave that delta coding with 8 bits keeps exactly.
inline std::string Smooth8(int samples, int channels = 1)
{
    std::string pcm;
    for (int i = 0; i < samples; ++i)
        for (int c = 0; c < channels; ++c)
            pcm += static_cast<char>(128 + std::lround(100.0 * std::sin(i / (20.0 + c))));
    return pcm;
}

inline std::vector<int16_t> Samples16(const std::string& pcm)
{
    std::vector<int16_t> s(pcm.size() / 2);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<int16_t>(GetLe16(pcm, 2 * i));
    return s;
}

// Signal to error ratio in dB of a decoded copy.
inline double SnrDb(const std::string& original, const std::string& decoded)
{
    const auto a = Samples16(original);
    const auto b = Samples16(decoded);
    double signal = 0, noise = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        signal += double(a[i]) * a[i];
        noise += double(a[i] - b[i]) * (a[i] - b[i]);
    }
    return noise == 0 ? 200.0 : 10.0 * std::log10(signal / noise);
}

// All that a stream gives, read `piece` bytes at a time.
inline std::string ReadAll(CSonvikStreamBase& s, int piece)
{
    std::string all;
    std::string buf(piece, '\0');
    while (int got = s.Stream(buf.data(), piece))
        all.append(buf, 0, got);
    return all;
}

} // namespace soundfiles
