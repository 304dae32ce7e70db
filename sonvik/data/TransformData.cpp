// One block of the transform codec: sizing, quantiser, dequantiser and the packed layout.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <tuple>

#include "sonvik/data/DiscreteFourier.h"
#include "sonvik/data/LittleEndian.h"
#include "sonvik/data/OutOfMemory.h"

namespace {

// firstLevels is the number of steps for the whole range of a block. A code further from the mean
// than peakFactor times the mean deviation is a peak, and secondLevels is the number of steps for
// what remains once the peaks are taken out.
struct QuantiserLevel {
    uint8_t firstLevels;
    double peakFactor;
    uint8_t secondLevels;
};

// Indexed by the compression level, finest first.
constexpr QuantiserLevel kQuantiserLevels[] = {
    {255, 2.0, 31},
    {63, 2.0, 15},
    {31, 3.0, 15},
    {15, 3.0, 7},
};

// 1 form byte, four 32-bit limits and 2 level counts make 19; the long form adds a second set of
// 18. The two peak counts that follow are not included.
constexpr int kShortHeader = 19;
constexpr int kLongHeader = 37;

// A null list excludes nothing, whatever the count.
bool Excluded(int h, uint8_t excludeCount, const uint8_t* excludeList)
{
    if (!excludeList)
        return false;
    for (int i = 0; i < excludeCount; ++i)
        if (excludeList[i] == h)
            return true;
    return false;
}

// Code 0 stands for an exact zero and code 1 for min. With step 10 and min -50, code 4 gives 3 *
// 10 - 50 = -20.
int32_t Dequantise(uint8_t code, int64_t step, int32_t min)
{
    if (code == 0)
        return 0;
    // Wraps like the 32-bit arithmetic of the format rather than overflowing.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(code - 1) * step + min));
}

} // namespace

using CTransformData = CDiscreteFourier::CTransformData;

// The same size returns at once and keeps the contents, so this is no way to clear a block. n_ is
// set last: if an allocation throws, it stays 0 and the other methods treat the block as empty.
void CTransformData::Reset(int n)
{
    if (n == n_)
        return;
    Clear();
    if (n <= 0)
        return;
    _Sonvik_Alloc([&] {
        const int fft = GetMaxIntFFT(n);
        for (Part* part : {&re_, &im_}) {
            // Only harmonics 0 to n / 2 are coded, 129 of them for 256 points; the spectrum has
            // all n entries, as DoDediscrete fills in the mirrored half.
            part->codes.resize(static_cast<size_t>(n / 2 + 1));
            part->peaks.resize(static_cast<size_t>(n / 4));
            part->spectrum.resize(static_cast<size_t>(n));
        }
        workRe_.resize(static_cast<size_t>(fft));
        workIm_.resize(static_cast<size_t>(fft));
    });
    n_ = n;
}

CTransformData& CTransformData::operator=(const CTransformData& other)
{
    if (this != &other)
        _Sonvik_Alloc([&] {
            // Copied aside first, so that a failed copy leaves this block whole.
            Part re = other.re_;
            Part im = other.im_;
            std::vector<float> workRe = other.workRe_;
            std::vector<float> workIm = other.workIm_;
            // Moving the vectors allocates nothing, so from here on the assignment cannot stop
            // halfway.
            re_ = std::move(re);
            im_ = std::move(im);
            workRe_ = std::move(workRe);
            workIm_ = std::move(workIm);
            n_ = other.n_;
        });
    return *this;
}

void CTransformData::Clear()
{
    re_ = Part();
    im_ = Part();
    workRe_ = std::vector<float>();
    workIm_ = std::vector<float>();
    n_ = 0;
}

// The smallest power of two that holds n points. Taking the logarithm of n - 1 keeps 256 at 256,
// while 300 gives 8 + 1 = 9 and so 512.
int CTransformData::GetMaxIntFFT(int n)
{
    // Past 2^30 the power of two would not fit an int.
    if (n < 2 || n > (1 << 30))
        return 0;
    return static_cast<int>(std::pow(2.0, static_cast<int>(std::log(static_cast<double>(n - 1)) / std::log(2.0)) + 1));
}

// The pointers lead into the block's own vectors and stay good only until it is resized, cleared
// or assigned; an empty block gives null.
void CTransformData::GetSpectrum(int32_t*& re, int32_t*& im)
{
    re = re_.spectrum.empty() ? nullptr : re_.spectrum.data();
    im = im_.spectrum.empty() ? nullptr : im_.spectrum.data();
}

bool CTransformData::GetSpectrum(int32_t* re, int32_t* im, int capacity) const
{
    if (capacity < n_)
        return false;
    for (int h = 0; h < n_; ++h) {
        re[h] = re_.spectrum[h];
        im[h] = im_.spectrum[h];
    }
    return true;
}

// count must equal the block size; otherwise the block is left as it was.
bool CTransformData::SetSpectrum(const int32_t* re, const int32_t* im, int count)
{
    if (count != n_)
        return false;
    for (int h = 0; h < n_; ++h) {
        re_.spectrum[h] = re[h];
        im_.spectrum[h] = im[h];
    }
    return true;
}

// i counts from 0 at the fundamental: for 256 points at 11025 Hz, i = 0 gives about 43.07 Hz and i
// = 9 ten times that. An empty block gives 0.
float CTransformData::GetArmonicHz(int i, int rate) const
{
    if (rate <= 0)
        return 0.0f;
    const float period = static_cast<float>(n_) / static_cast<float>(rate);
    if (!(period > 0.0f))
        return 0.0f;
    return static_cast<float>(i + 1) / period;
}

// The 4 is the two peak counts plus the one extra code each part has beyond n / 2. A 256-point
// block in short form without peaks takes 19 + 4 + 256 = 279 bytes.
int CTransformData::GetPackedLength() const
{
    return (ShortForm() ? kShortHeader : kLongHeader) + 4 + 2 * (n_ / 2) + re_.peakCount + im_.peakCount;
}

// When both parts have equal first and second sets, storing one set is enough. A part with peaks
// has a second level count that differs from the first, which forces the long form.
bool CTransformData::ShortForm() const
{
    return re_.second == re_.first && im_.second == im_.first && re_.secondLevels == re_.firstLevels &&
           im_.secondLevels == im_.firstLevels;
}

// Finds the range of the nonzero values, as zeros have a code of their own: 0, 5, -3, 9 gives -3
// and 9. A spectrum of zeros gives 0 and 0.
void CTransformData::FreqMinMax(const int32_t* spectrum, int32_t& min, int32_t& max) const
{
    if (n_ < 1)
        return;
    min = max = spectrum[0];
    bool seen = false;
    for (int h = 0; h <= n_ / 2; ++h) {
        const int32_t v = spectrum[h];
        if (v == 0)
            continue;
        if (!seen) {
            min = max = v;
            seen = true;
        } else if (v < min) {
            min = v;
        } else if (v > max) {
            max = v;
        }
    }
}

// Maps nonzero values to codes 1 to levels, rounding down. With min -50, max 90 and 15 levels, 35
// gives 14 * 85 / 140 = 8, so code 9, which decodes to 8 * 10 - 50 = 30. Excluded harmonics keep
// the code they already have.
void CTransformData::CalcDiscrete(uint8_t* codes, const int32_t* spectrum, int32_t min, int32_t max, uint8_t levels,
                                  uint8_t excludeCount, const uint8_t* excludeList) const
{
    for (int h = 0; h <= n_ / 2 && n_ > 0; ++h) {
        if (Excluded(h, excludeCount, excludeList))
            continue;
        // A range of a single value has no width to divide by, so it takes code 1, which decodes
        // to min. The general case uses 64 bits because max - min can exceed 32.
        if (spectrum[h] == 0)
            codes[h] = 0;
        else if (max == min)
            codes[h] = 1;
        else
            codes[h] = static_cast<uint8_t>(static_cast<int64_t>(levels - 1) * (static_cast<int64_t>(spectrum[h]) - min) /
                                                (static_cast<int64_t>(max) - min) +
                                            1);
    }
}

// The mean over nonzero codes, rounded down; 0 when there are none.
uint8_t CTransformData::DiscreteMean(const uint8_t* codes, uint8_t excludeCount, const uint8_t* excludeList) const
{
    int sum = 0;
    int count = 0;
    for (int h = 0; h <= n_ / 2 && n_ > 0; ++h) {
        if (codes[h] == 0 || Excluded(h, excludeCount, excludeList))
            continue;
        sum += codes[h];
        ++count;
    }
    return count ? static_cast<uint8_t>(sum / count) : 0;
}

// The mean absolute deviation, not a variance: codes 2, 2, 2, 10 have mean 4 and give (2 + 2 + 2 +
// 6) / 4 = 3.
uint8_t CTransformData::DiscreteVar(const uint8_t* codes, uint8_t excludeCount, const uint8_t* excludeList) const
{
    const int mean = DiscreteMean(codes, excludeCount, excludeList);
    int sum = 0;
    int count = 0;
    for (int h = 0; h <= n_ / 2 && n_ > 0; ++h) {
        if (codes[h] == 0 || Excluded(h, excludeCount, excludeList))
            continue;
        sum += std::abs(codes[h] - mean);
        ++count;
    }
    return count ? static_cast<uint8_t>(sum / count) : 0;
}

// Quantises the whole block over one range, then lets short blocks recode around their peaks. A
// level out of range or an empty block returns false and changes nothing.
bool CTransformData::DoDiscrete(TCompressLevel level)
{
    if (level < kLevel0 || level > kLevel3 || n_ < 1)
        return false;
    const QuantiserLevel& q = kQuantiserLevels[level];
    for (Part* part : {&re_, &im_}) {
        FreqMinMax(part->spectrum.data(), part->first.min, part->first.max);
        // Equal sets are the state without peaks, which Pack stores in the short form.
        part->second = part->first;
        part->firstLevels = part->secondLevels = q.firstLevels;
        part->peakCount = 0;
        CalcDiscrete(part->codes.data(), part->spectrum.data(), part->first.min, part->first.max, q.firstLevels, 0,
                     nullptr);
    }
    // Peaks are only looked for in short blocks.
    if (n_ > 256)
        return true;
    for (Part* part : {&re_, &im_})
        Discretise(*part, q.peakFactor, q.secondLevels);
    return true;
}

// Takes a few outstanding harmonics out of the range so that the rest is coded over a narrower
// one. With mean 5, deviation 2 and factor 2.0, code 10 is a peak because 5 > 4, while code 9 is
// not.
void CTransformData::Discretise(Part& part, double peakFactor, uint8_t secondLevels)
{
    const int room = n_ / 4;
    const int mean = DiscreteMean(part.codes.data(), 0, nullptr);
    const double dev = DiscreteVar(part.codes.data(), 0, nullptr);
    int count = 0;
    for (int h = 0; h <= n_ / 2 && count < room; ++h)
        if (std::abs(part.codes[h] - mean) > peakFactor * dev)
            part.peaks[count++] = static_cast<uint8_t>(h);
    // A full list means the block has no few outstanding harmonics: keep none.
    if (count >= room)
        count = 0;
    part.peakCount = static_cast<uint8_t>(count);
    if (count == 0)
        return;
    // A zero is skipped by FreqMinMax, so the second range covers only the other harmonics. The
    // peak values are gone from the spectrum from here on, until DoDediscrete rebuilds them from
    // their codes.
    for (int i = 0; i < count; ++i)
        part.spectrum[part.peaks[i]] = 0;
    FreqMinMax(part.spectrum.data(), part.second.min, part.second.max);
    part.secondLevels = secondLevels;
    // The peaks must be excluded: their spectrum entries are now 0, and recoding them would
    // replace their first-set codes with 0.
    CalcDiscrete(part.codes.data(), part.spectrum.data(), part.second.min, part.second.max, secondLevels, part.peakCount,
                 part.peaks.data());
}

void CTransformData::DoDediscrete()
{
    if (n_ < 1)
        return;
    Dediscretise(re_);
    Dediscretise(im_);
    // The spectrum of real samples is conjugate symmetric, so the upper half repeats the real
    // parts and negates the imaginary ones. For 256 points, 1 goes to 255 and 127 to 129; 0 and
    // 128 have no partner. The unsigned negation also copes with the lowest 32-bit value.
    for (int h = 1; h < n_ / 2; ++h) {
        re_.spectrum[n_ - h] = re_.spectrum[h];
        im_.spectrum[n_ - h] = static_cast<int32_t>(0u - static_cast<uint32_t>(im_.spectrum[h]));
    }
}

// The step is rounded down, so the top code can fall short of max: a range of 100 with 15 levels
// has step 7 and reaches 98.
void CTransformData::Dediscretise(Part& part)
{
    auto step = [](const Range& r, uint8_t levels) -> int64_t {
        // Unpack refuses fewer than 2 levels; a block never quantised has 0.
        if (levels == 1)
            return 0;
        return (static_cast<int64_t>(r.max) - r.min) / (static_cast<int64_t>(levels) - 1);
    };
    const int64_t second = step(part.second, part.secondLevels);
    for (int h = 0; h <= n_ / 2; ++h)
        part.spectrum[h] = Dequantise(part.codes[h], second, part.second.min);
    const int64_t first = step(part.first, part.firstLevels);
    // The loop above decoded the peaks with the wrong set, so they are overwritten here, which has
    // to come second.
    for (int i = 0; i < part.peakCount; ++i) {
        const int h = part.peaks[i];
        part.spectrum[h] = Dequantise(part.codes[h], first, part.first.min);
    }
}

// Writes GetPackedLength() bytes and leaves capacity as it was. With too little room, or for an
// empty block, nothing is written.
bool CTransformData::Pack(void* out, int& capacity) const
{
    if (n_ < 1 || capacity < GetPackedLength())
        return false;
    auto* p = static_cast<uint8_t*>(out);
    const bool shortForm = ShortForm();
    *p++ = shortForm ? 1 : 0;
    auto putSet = [&p](const Range& re, const Range& im, uint8_t reLevels, uint8_t imLevels) {
        for (int32_t v : {re.min, re.max, im.min, im.max}) {
            sonvik_le::Put32(p, static_cast<uint32_t>(v));
            p += 4;
        }
        *p++ = reLevels;
        *p++ = imLevels;
    };
    putSet(re_.first, im_.first, re_.firstLevels, im_.firstLevels);
    if (!shortForm)
        putSet(re_.second, im_.second, re_.secondLevels, im_.secondLevels);
    *p++ = re_.peakCount;
    *p++ = im_.peakCount;
    const size_t codes = static_cast<size_t>(n_ / 2 + 1);
    std::memcpy(p, re_.codes.data(), codes);
    p += codes;
    std::memcpy(p, im_.codes.data(), codes);
    p += codes;
    // A block under 4 points has an empty peak list, whose data pointer may be null.
    if (re_.peakCount)
        std::memcpy(p, re_.peaks.data(), re_.peakCount);
    p += re_.peakCount;
    if (im_.peakCount)
        std::memcpy(p, im_.peaks.data(), im_.peakCount);
    return true;
}

// Everything is checked in local parts before the block is touched, so refused input leaves it
// unchanged. On success only codes and ranges are new; the spectrum is stale until DoDediscrete
// runs.
bool CTransformData::Unpack(const void* in, int length)
{
    if (n_ < 1 || length < 1 || length > GetMaxPackedLength())
        return false;
    const auto* p = static_cast<const uint8_t*>(in);
    const bool shortForm = p[0] != 0;
    const int header = shortForm ? kShortHeader : kLongHeader;
    const int codes = n_ / 2 + 1;
    // This covers the header, both peak counts and all codes, so the fixed-size fields can be read
    // below. For 256 points the least is 279 bytes in short form and 297 in long form.
    if (length < header + 2 + 2 * codes)
        return false;
    Part re;
    Part im;
    auto getSet = [](const uint8_t* at, Range& reRange, Range& imRange, uint8_t& reLevels, uint8_t& imLevels) {
        reRange.min = static_cast<int32_t>(sonvik_le::U32(at));
        reRange.max = static_cast<int32_t>(sonvik_le::U32(at + 4));
        imRange.min = static_cast<int32_t>(sonvik_le::U32(at + 8));
        imRange.max = static_cast<int32_t>(sonvik_le::U32(at + 12));
        reLevels = at[16];
        imLevels = at[17];
    };
    getSet(p + 1, re.first, im.first, re.firstLevels, im.firstLevels);
    if (shortForm) {
        re.second = re.first;
        im.second = im.first;
        re.secondLevels = re.firstLevels;
        im.secondLevels = im.firstLevels;
    } else {
        getSet(p + kShortHeader, re.second, im.second, re.secondLevels, im.secondLevels);
    }
    // The dequantiser divides by a level count minus 1.
    for (uint8_t levels : {re.firstLevels, im.firstLevels, re.secondLevels, im.secondLevels})
        if (levels < 2)
            return false;
    re.peakCount = p[header];
    im.peakCount = p[header + 1];
    const int room = n_ / 4;
    // Reset gave each peak list n / 4 entries, so a higher count would not fit. The total length
    // can be tested only now that the counts are known.
    if (re.peakCount > room || im.peakCount > room || length < header + 2 + 2 * codes + re.peakCount + im.peakCount)
        return false;
    const uint8_t* reCodes = p + header + 2;
    const uint8_t* imCodes = reCodes + codes;
    const uint8_t* rePeaks = imCodes + codes;
    const uint8_t* imPeaks = rePeaks + re.peakCount;
    // A peak position indexes the codes and the spectrum in Dediscretise, so it must not go beyond
    // harmonic n / 2.
    for (int i = 0; i < re.peakCount; ++i)
        if (rePeaks[i] > n_ / 2)
            return false;
    for (int i = 0; i < im.peakCount; ++i)
        if (imPeaks[i] > n_ / 2)
            return false;
    // The fields are copied one by one because the local parts have empty vectors; moving a whole
    // part would lose the buffers that Reset sized.
    for (auto [part, fresh, codeBytes, peakBytes] :
         {std::tuple{&re_, &re, reCodes, rePeaks}, std::tuple{&im_, &im, imCodes, imPeaks}}) {
        part->first = fresh->first;
        part->second = fresh->second;
        part->firstLevels = fresh->firstLevels;
        part->secondLevels = fresh->secondLevels;
        part->peakCount = fresh->peakCount;
        std::memcpy(part->codes.data(), codeBytes, static_cast<size_t>(codes));
        if (part->peakCount)
            std::memcpy(part->peaks.data(), peakBytes, part->peakCount);
    }
    return true;
}
