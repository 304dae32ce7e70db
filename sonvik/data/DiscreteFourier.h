#pragma once
#include <cstdint>
#include <vector>

// The transform codec of the compressed sound format: a block of n signed
// 16-bit samples of one channel becomes a spectrum in 16.16 fixed point
// (divided by n, sign convention exp(+2 pi i h k / n)), which is quantised
// into one-byte codes and packed. In this codec `Inverse` encodes and
// `Transform` decodes. Powers of two go through a floating-point FFT, other
// sizes through a direct transform on tables in whole degrees.
class CDiscreteFourier {
public:
    enum TCompressLevel : int { kLevel0 = 0, kLevel1 = 1, kLevel2 = 2, kLevel3 = 3 };

    // One block's working data.
    class CTransformData {
    public:
        CTransformData() = default;
        explicit CTransformData(int n) { Reset(n); }
        // Copies are sized like the source and hold the same contents.
        CTransformData(const CTransformData& other) { *this = other; }
        CTransformData& operator=(const CTransformData& other);
        ~CTransformData() { Clear(); }

        int NSamples() const { return n_; }
        // Sizes every array for n samples; nothing happens when n is the current size.
        void Reset(int n);
        void Clear();

        // The FFT size for n samples: the smallest power of two not below n, 0 below 2.
        static int GetMaxIntFFT(int n);

        void GetSpectrum(int32_t*& re, int32_t*& im);
        bool GetSpectrum(int32_t* re, int32_t* im, int capacity) const;
        bool SetSpectrum(const int32_t* re, const int32_t* im, int count);

        // Frequency in Hz of harmonic i + 1; 0 for a rate of 0 or below.
        float GetArmonicHz(int i, int rate) const;

        int GetMaxPackedLength() const { return 2 * (n_ / 2) + 551; }
        int GetPackedLength() const;

        void FreqMinMax(const int32_t* spectrum, int32_t& min, int32_t& max) const;
        void CalcDiscrete(uint8_t* codes, const int32_t* spectrum, int32_t min, int32_t max, uint8_t levels,
                          uint8_t excludeCount, const uint8_t* excludeList) const;
        uint8_t DiscreteMean(const uint8_t* codes, uint8_t excludeCount, const uint8_t* excludeList) const;
        uint8_t DiscreteVar(const uint8_t* codes, uint8_t excludeCount, const uint8_t* excludeList) const;

        // The quantiser: false for a level above 3, changing nothing.
        bool DoDiscrete(TCompressLevel level);
        void DoDediscrete();

        // Packs into out; false without writing when capacity is too small.
        bool Pack(void* out, int& capacity) const;
        // Reads a packed block into this block, which must be sized already.
        // Refuses (false, block unchanged) what the layout cannot describe.
        bool Unpack(const void* in, int length);

        // In-place radix-2 complex FFT over the first n work entries, unscaled;
        // forward uses exp(+2 pi i j k / n).
        void DoFFT(bool forward);

    private:
        friend class CDiscreteFourier;

        struct Range {
            int32_t min = 0;
            int32_t max = 0;
            bool operator==(const Range&) const = default;
        };
        struct Part {
            Range first;
            Range second;
            uint8_t firstLevels = 0;
            uint8_t secondLevels = 0;
            uint8_t peakCount = 0;
            std::vector<uint8_t> codes; // n/2 + 1
            std::vector<uint8_t> peaks; // n/4
            std::vector<int32_t> spectrum; // n
        };

        bool ShortForm() const;
        void Discretise(Part& part, double peakFactor, uint8_t secondLevels);
        void Dediscretise(Part& part);

        int n_ = 0;
        Part re_;
        Part im_;
        std::vector<float> workRe_;
        std::vector<float> workIm_;
    };

    CDiscreteFourier();

    // The largest packed length for n samples.
    int GetPackMaxBytes(int n) const;
    int GetPackMaxBytes(int n, CTransformData& block) const;

    // Encoder core: samples to spectrum. Level 3 silences and smooths the
    // caller's samples in place first.
    void Inverse(int n, short* samples, CTransformData& block, TCompressLevel level) const;
    // Encoder core, quantiser and Pack; outLen becomes the packed length
    // (also when it did not fit). False when nothing was packed.
    bool Inverse(int n, short* samples, void* out, int& outLen, CTransformData& block, TCompressLevel level) const;
    bool Inverse(int n, short* samples, void* out, int& outLen, TCompressLevel level) const;

    // Decoder core: spectrum to nOut samples.
    void Transform(int nOut, short* samples, CTransformData& block) const;
    // Unpack, dequantiser and decoder core; false (nothing decoded) when the
    // packed data is refused.
    bool Transform(int n, short* samples, const void* in, int inLen, CTransformData& block) const;
    bool Transform(int n, short* samples, const void* in, int inLen) const;

    int32_t Cosine(int degrees) const { return cos_[degrees]; }
    int32_t Sine(int degrees) const { return sin_[degrees]; }

private:
    int32_t cos_[360];
    int32_t sin_[360];
};
