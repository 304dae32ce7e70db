#pragma once
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "support/Loudness.h"
#include "support/TempDir.h"

// SDL's disk audio driver writes what the card would play into a file
// (SDL_DISKAUDIOFILE), in real time: the game's output as 44100 Hz stereo
// 16-bit frames, read back here while it grows.
namespace diskaudio {

using namespace std::chrono_literals;

using loudness::kSilence;

// The output file as the card's stream: 44100 Hz stereo 16-bit.
class DiskCard {
public:
    explicit DiskCard(std::filesystem::path file) : file_(std::move(file)) {}

    // Frames written so far.
    size_t Now() const
    {
        std::error_code ec;
        const auto bytes = std::filesystem::file_size(file_, ec);
        return ec ? 0 : static_cast<size_t>(bytes / 4);
    }
    // The samples from frame `from` for `frames` frames, once the driver has
    // written them (what there is after 20 s).
    std::vector<int16_t> Samples(size_t from, size_t frames) const
    {
        const auto until = std::chrono::steady_clock::now() + 20s;
        while (Now() < from + frames && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(10ms);
        std::ifstream in(file_, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from * 4));
        std::vector<int16_t> samples(frames * 2);
        in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
        samples.resize(static_cast<size_t>(in.gcount()) / 2);
        return samples;
    }
    // Root mean square of the samples from frame `from` for `frames` frames.
    double Level(size_t from, size_t frames) const { return loudness::Rms(Samples(from, frames)); }
    // The loudest 50 ms stretch of the next `ms` after frame `from`.
    double Peak(size_t from, uint32_t ms) const
    {
        const size_t step = 44100 / 20;
        double peak = 0;
        for (size_t at = from; at < from + ms * 44100 / 1000; at += step)
            peak = std::max(peak, Level(at, step));
        return peak;
    }
    // Whether a second of output within `limit` from now is louder than `level`.
    bool HeardWithin(std::chrono::seconds limit, double level) const
    {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until)
            if (Level(Now(), 44100 / 2) > level)
                return true;
        return false;
    }
    // The whole output with a WAV header, for a person to listen to.
    void KeepAsWave(const std::filesystem::path& wave) const
    {
        const std::string data = TempWorkDir::Read(file_.string());
        WriteWave(wave, data.data(), data.size());
    }
    // The frames from `from` on for `frames` frames, as a WAV file.
    void KeepAsWave(const std::filesystem::path& wave, size_t from, size_t frames) const
    {
        const std::vector<int16_t> samples = Samples(from, frames);
        WriteWave(wave, reinterpret_cast<const char*>(samples.data()), samples.size() * 2);
    }

private:
    static void WriteWave(const std::filesystem::path& wave, const char* data, size_t bytes)
    {
        std::ofstream out(wave, std::ios::binary);
        auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out.write("RIFF", 4);
        u32(static_cast<uint32_t>(36 + bytes));
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);
        u16(2);
        u32(44100);
        u32(44100 * 4);
        u16(4);
        u16(16);
        out.write("data", 4);
        u32(static_cast<uint32_t>(bytes));
        out.write(data, static_cast<std::streamsize>(bytes));
    }

    std::filesystem::path file_;
};

} // namespace diskaudio
