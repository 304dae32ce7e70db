#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "sonvik/data/DiscreteFourier.h"
#include "support/SoundFiles.h"

namespace {

using FourierBlock = CDiscreteFourier::CTransformData;
using soundfiles::GetLe32;

std::vector<short> Sine(int n, double cycles, double amplitude, double phase = 0.0)
{
    std::vector<short> s(n);
    for (int k = 0; k < n; ++k)
        s[k] = static_cast<short>(std::lround(amplitude * std::sin(2.0 * M_PI * cycles * k / n + phase)));
    return s;
}

std::string Packed(const FourierBlock& b)
{
    std::string out(b.GetMaxPackedLength(), '\0');
    int capacity = static_cast<int>(out.size());
    EXPECT_TRUE(b.Pack(out.data(), capacity));
    out.resize(b.GetPackedLength());
    return out;
}

double MaxError(const std::vector<short>& a, const std::vector<short>& b)
{
    double worst = 0;
    for (size_t i = 0; i < a.size(); ++i)
        worst = std::max(worst, std::fabs(double(a[i]) - b[i]));
    return worst;
}

TEST(DiscreteFourier, DegreeTablesInSixteenDotSixteen)
{
    const CDiscreteFourier codec;
    EXPECT_EQ(codec.Cosine(0), 65536);
    EXPECT_EQ(codec.Cosine(1), 65526);
    EXPECT_EQ(codec.Sine(90), 65536);
    EXPECT_EQ(codec.Cosine(180), -65536);
    EXPECT_EQ(codec.Sine(0), 0);
    EXPECT_EQ(codec.Sine(30), 32767); // sin 30 degrees falls a hair short of one half
}

TEST(TransformData, FftSizesAndPackedMaxima)
{
    const int fft[][2] = {{2, 2}, {3, 4}, {4, 4}, {4096, 4096}, {4097, 8192}, {1, 0}, {0, 0}, {256, 256}, {255, 256}};
    for (const auto& c : fft)
        EXPECT_EQ(FourierBlock::GetMaxIntFFT(c[0]), c[1]) << c[0];
    const int packed[][2] = {{256, 807}, {255, 805}, {4096, 4647}};
    const CDiscreteFourier codec;
    for (const auto& c : packed) {
        EXPECT_EQ(FourierBlock(c[0]).GetMaxPackedLength(), c[1]) << c[0];
        EXPECT_EQ(codec.GetPackMaxBytes(c[0]), c[1]) << c[0];
    }
}

TEST(TransformData, HarmonicFrequency)
{
    const FourierBlock b(4096);
    EXPECT_NEAR(b.GetArmonicHz(0, 44100), 10.77, 0.01);
    EXPECT_NEAR(b.GetArmonicHz(9, 44100), 107.7, 0.1);
    EXPECT_EQ(b.GetArmonicHz(0, 0), 0.0f);
    EXPECT_EQ(FourierBlock().GetArmonicHz(0, 44100), 0.0f);
}

TEST(TransformData, SpectrumCopiesCheckTheCount)
{
    FourierBlock b(8);
    const int32_t re[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    const int32_t im[8] = {-1, -2, -3, -4, -5, -6, -7, -8};
    EXPECT_FALSE(b.SetSpectrum(re, im, 7));
    ASSERT_TRUE(b.SetSpectrum(re, im, 8));
    int32_t outRe[8], outIm[8];
    EXPECT_FALSE(b.GetSpectrum(outRe, outIm, 7));
    ASSERT_TRUE(b.GetSpectrum(outRe, outIm, 8));
    EXPECT_EQ(outRe[7], 8);
    EXPECT_EQ(outIm[3], -4);
}

TEST(DiscreteFourier, LongBlockPacksShortFormWithoutPeaks)
{
    const CDiscreteFourier codec;
    auto samples = Sine(4096, 20, 10000);
    std::string out(4647, '\0');
    int length = static_cast<int>(out.size());
    FourierBlock block;
    ASSERT_TRUE(codec.Inverse(4096, samples.data(), out.data(), length, block, CDiscreteFourier::kLevel0));
    EXPECT_EQ(length, 4119);
    EXPECT_EQ(out[0], 1);           // short form
    EXPECT_EQ(out[17], '\xFF');     // 255 levels
    EXPECT_EQ(out[19], 0);          // no real peaks
    EXPECT_EQ(out[20], 0);          // no imaginary peaks
}

TEST(DiscreteFourier, ShortBlockWithoutPeaksPacksTo279)
{
    const CDiscreteFourier codec;
    std::vector<short> samples(256, 0);
    std::string out(807, '\0');
    int length = static_cast<int>(out.size());
    ASSERT_TRUE(codec.Inverse(256, samples.data(), out.data(), length, CDiscreteFourier::kLevel1));
    EXPECT_EQ(length, 279);
}

TEST(TransformData, OutstandingHarmonicsBecomePeaksInTheLongForm)
{
    FourierBlock b(256);
    std::vector<int32_t> re(256, 100), im(256, 50);
    for (int h : {10, 40, 90})
        re[h] = 1000000;
    im[7] = -1000000;
    ASSERT_TRUE(b.SetSpectrum(re.data(), im.data(), 256));
    ASSERT_TRUE(b.DoDiscrete(CDiscreteFourier::kLevel0));
    const std::string packed = Packed(b);
    ASSERT_EQ(packed.size(), 301u); // 37 + 4 + 2 x 128 + 3 + 1
    EXPECT_EQ(packed[0], 0);        // long form
    EXPECT_EQ(static_cast<uint8_t>(packed[17]), 255);   // first real levels
    EXPECT_EQ(static_cast<uint8_t>(packed[35]), 31);    // second real levels
    EXPECT_EQ(static_cast<int32_t>(GetLe32(packed, 19)), 100); // the rest's range without the peaks
    EXPECT_EQ(static_cast<int32_t>(GetLe32(packed, 23)), 100);
    EXPECT_EQ(packed[37], 3);
    EXPECT_EQ(packed[38], 1);
    EXPECT_EQ(packed.substr(297), std::string("\x0A\x28\x5A\x07", 4));
    const FourierBlock copy = b;
    FourierBlock assigned(4096);
    assigned = b;
    EXPECT_EQ(Packed(copy), packed);
    EXPECT_EQ(assigned.NSamples(), 256);
    EXPECT_EQ(Packed(assigned), packed);

    // A reader gets the peaks from the first set and the rest from the second.
    FourierBlock r(256);
    ASSERT_TRUE(r.Unpack(packed.data(), static_cast<int>(packed.size())));
    r.DoDediscrete();
    int32_t outRe[256], outIm[256];
    ASSERT_TRUE(r.GetSpectrum(outRe, outIm, 256));
    EXPECT_EQ(outRe[11], 100);
    EXPECT_EQ(outRe[245], 100); // mirrored
    EXPECT_NEAR(outRe[40], 1000000, 4000);
    EXPECT_NEAR(outIm[7], -1000000, 4000);
    EXPECT_NEAR(outIm[249], 1000000, 4000); // the mirror is conjugated
    EXPECT_EQ(outIm[8], 50);
}

TEST(DiscreteFourier, SilenceStaysSilence)
{
    const CDiscreteFourier codec;
    for (int n : {256, 4096, 100}) {
        std::vector<short> samples(n, 0);
        FourierBlock block;
        codec.Inverse(n, samples.data(), block, CDiscreteFourier::kLevel0);
        int32_t *re, *im;
        block.GetSpectrum(re, im);
        for (int h = 0; h < n; ++h)
            ASSERT_TRUE(re[h] == 0 && im[h] == 0) << n << " " << h;
        ASSERT_TRUE(block.DoDiscrete(CDiscreteFourier::kLevel0));
        const std::string packed = Packed(block);
        EXPECT_EQ(packed.substr(1, 16), std::string(16, '\0')) << n; // ranges 0 to 0
        EXPECT_EQ(packed.find_first_not_of('\0', 21), std::string::npos) << n; // codes 0
        std::vector<short> out(n, 1);
        ASSERT_TRUE(codec.Transform(n, out.data(), packed.data(), static_cast<int>(packed.size())));
        EXPECT_EQ(out, samples) << n;
    }
}

TEST(TransformData, LevelAboveThreeIsRefusedAndChangesNothing)
{
    const CDiscreteFourier codec;
    auto samples = Sine(256, 3, 5000);
    FourierBlock block;
    codec.Inverse(256, samples.data(), block, CDiscreteFourier::kLevel0);
    ASSERT_TRUE(block.DoDiscrete(CDiscreteFourier::kLevel2));
    const std::string before = Packed(block);
    int32_t re[256], im[256];
    block.GetSpectrum(re, im, 256);
    EXPECT_FALSE(block.DoDiscrete(static_cast<CDiscreteFourier::TCompressLevel>(4)));
    EXPECT_EQ(Packed(block), before);
    int32_t re2[256], im2[256];
    block.GetSpectrum(re2, im2, 256);
    EXPECT_TRUE(std::equal(re, re + 256, re2) && std::equal(im, im + 256, im2));
}

TEST(DiscreteFourier, LevelThreeSilencesLongQuietRunsThenSmooths)
{
    const CDiscreteFourier codec;
    std::vector<short> quiet(4096);
    for (int k = 0; k < 4096; ++k)
        quiet[k] = static_cast<short>(k % 2 ? 1279 : -1279);
    FourierBlock block;
    codec.Inverse(4096, quiet.data(), block, CDiscreteFourier::kLevel3);
    EXPECT_EQ(quiet, std::vector<short>(4096, 0));

    // In a 256-sample block a quiet run must be longer than 64 samples.
    for (int run : {64, 65}) {
        std::vector<short> s(256, 20000);
        for (int k = 100; k < 100 + run; ++k)
            s[k] = 1000;
        codec.Inverse(256, s.data(), block, CDiscreteFourier::kLevel3);
        EXPECT_EQ(s[99 + run] == 0, run == 65) << run;
    }
    // Smoothing averages with the smoothed sample before.
    std::vector<short> s = {4000, 2000, -3001, -1500};
    codec.Inverse(4, s.data(), block, CDiscreteFourier::kLevel3);
    EXPECT_EQ(s, (std::vector<short>{4000, 3000, 0, -750}));
}

TEST(DiscreteFourier, RoundTripsKeepTheSignal)
{
    const CDiscreteFourier codec;
    struct Case {
        int n;
        CDiscreteFourier::TCompressLevel level;
        double worst;
    };
    // Powers of two take the FFT, 200 the direct transform on the degree tables.
    const Case cases[] = {
        {4096, CDiscreteFourier::kLevel0, 100},
        {256, CDiscreteFourier::kLevel0, 60},
        {256, CDiscreteFourier::kLevel1, 200},
        {200, CDiscreteFourier::kLevel0, 200},
    };
    for (const auto& c : cases) {
        auto original = Sine(c.n, 5, 8000);
        auto overtone = Sine(c.n, 17, 3000, 1.0);
        for (int k = 0; k < c.n; ++k)
            original[k] = static_cast<short>(original[k] + overtone[k]);
        auto samples = original;
        std::string packed(codec.GetPackMaxBytes(c.n), '\0');
        int length = static_cast<int>(packed.size());
        ASSERT_TRUE(codec.Inverse(c.n, samples.data(), packed.data(), length, c.level));
        std::vector<short> out(c.n);
        ASSERT_TRUE(codec.Transform(c.n, out.data(), packed.data(), length));
        EXPECT_LT(MaxError(original, out), c.worst) << c.n << " level " << c.level;
    }
}

TEST(DiscreteFourier, DirectSynthesisResamplesTheBlock)
{
    const CDiscreteFourier codec;
    auto samples = Sine(256, 2, 10000);
    FourierBlock block;
    codec.Inverse(256, samples.data(), block, CDiscreteFourier::kLevel0);
    std::vector<short> doubled(512);
    codec.Transform(512, doubled.data(), block);
    // Every harmonic up to n - 1 takes part, so only the block's own sample
    // positions come back as the wave; the ones between are aliased.
    for (int k = 0; k < 512; k += 38)
        EXPECT_NEAR(doubled[k], samples[k / 2], 150) << k;
}

TEST(TransformData, PackAndUnpackRefuseWhatDoesNotFit)
{
    const CDiscreteFourier codec;
    std::vector<short> samples(256, 0); // no peaks: the short form
    FourierBlock block;
    codec.Inverse(256, samples.data(), block, CDiscreteFourier::kLevel1);
    block.DoDiscrete(CDiscreteFourier::kLevel1);
    const std::string good = Packed(block);
    ASSERT_EQ(good.size(), 279u);
    std::string small(278, '\x77');
    int capacity = 278;
    EXPECT_FALSE(block.Pack(small.data(), capacity));
    EXPECT_EQ(small, std::string(278, '\x77'));
    EXPECT_EQ(capacity, 278);

    auto with = [&](size_t at, char v) {
        std::string s = good;
        s[at] = v;
        return s;
    };
    std::string longForm = good;
    longForm[0] = 0;
    longForm.insert(19, good.substr(1, 18));
    std::string onePeak = with(19, 1) + "\x05";
    const std::pair<const char*, std::string> refused[] = {
        {"longer than the largest packed block", good + std::string(600, '\0')},
        {"cut short", good.substr(0, 278)},
        {"no room for the header", good.substr(0, 10)},
        {"one real level", with(17, 1)},
        {"no imaginary levels", with(18, 0)},
        {"peaks above n/4", with(19, 65) + std::string(65, '\x01')},
        {"a peak harmonic above n/2", with(19, 1) + "\x81"},
        {"long form cut short", longForm.substr(0, 290)},
    };
    FourierBlock target(256);
    ASSERT_TRUE(target.Unpack(onePeak.data(), static_cast<int>(onePeak.size())));
    const std::string before = Packed(target);
    for (const auto& [what, bytes] : refused) {
        EXPECT_FALSE(target.Unpack(bytes.data(), static_cast<int>(bytes.size()))) << what;
        EXPECT_EQ(Packed(target), before) << what;
    }
    EXPECT_TRUE(target.Unpack(longForm.data(), static_cast<int>(longForm.size())));
    EXPECT_EQ(Packed(target), good); // equal sets pack in the short form again
    std::vector<short> out(256);
    EXPECT_FALSE(codec.Transform(256, out.data(), good.data(), 100));
}

} // namespace
