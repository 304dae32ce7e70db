/*
 * Drives the software mixer through the headless output and compares the 16-bit stereo frames it
 * returns with values worked out by hand. Sound goes from a locked buffer through Play into
 * headless::Mix, which advances every playing voice by the frames asked for, so the order of Play
 * and Mix calls fixes what each frame holds. The headless settings and the loaded audio system are
 * shared by all tests, hence the reset at the start of each setup.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/HeadlessAudio.h"

using namespace plat::audio;

namespace {

class MixerTest : public ::testing::Test {
protected:
    // The headless output is chosen and reset before Load, and the device comes before its
    // buffers. The primary buffer needs kDesc3D, without which GetListener returns nothing. Its
    // 44100 Hz stereo format lets a buffer of the same rate give one sample per output frame.
    void SetUp() override
    {
        UseHeadlessAudio();
        headless::Reset();
        ASSERT_TRUE(Load());
        device_ = CreateDevice(nullptr);
        ASSERT_TRUE(device_);
        BufferDesc desc;
        desc.flags = kDescPrimary | kDesc3D;
        primary_ = device_->CreateBuffer(desc);
        ASSERT_TRUE(primary_);
        ASSERT_TRUE(primary_->SetFormat(Format(2, 16, 44100)));
        listener_ = device_->GetListener(*primary_);
        ASSERT_TRUE(listener_);
    }
    // Everything made from the device is released before the device, and the device before Unload.
    void TearDown() override
    {
        listener_.reset();
        primary_.reset();
        device_.reset();
        Unload();
    }

    // Derives the two dependent fields: 2 channels of 16 bits give a blockAlign of 4 and, at 44100
    // Hz, 176400 bytes per second.
    static WaveFormat Format(int channels, int bits, int rate)
    {
        WaveFormat f;
        f.channels = static_cast<uint16_t>(channels);
        f.bits = static_cast<uint16_t>(bits);
        f.rate = static_cast<uint32_t>(rate);
        f.blockAlign = static_cast<uint16_t>(channels * bits / 8);
        f.bytesPerSecond = f.rate * f.blockAlign;
        return f;
    }

    // Returns null when the device refuses the buffer, which the hardware voice test relies on.
    // The lock starts at 0 and spans the whole buffer, so it does not wrap and filling the first
    // region is enough.
    std::shared_ptr<Buffer> Make(const std::vector<uint8_t>& bytes, int channels, int bits, int rate,
                                 uint32_t flags = kDescFrequency | kDescVolume | kDescPan)
    {
        const WaveFormat f = Format(channels, bits, rate);
        BufferDesc desc;
        desc.flags = flags;
        desc.bytes = static_cast<uint32_t>(bytes.size());
        desc.format = &f;
        auto b = device_->CreateBuffer(desc);
        if (!b)
            return b;
        uint8_t *p1, *p2;
        uint32_t n1, n2;
        EXPECT_TRUE(b->Lock(0, desc.bytes, p1, n1, p2, n2));
        std::memcpy(p1, bytes.data(), n1);
        EXPECT_TRUE(b->Unlock(p1, n1, p2, n2));
        return b;
    }

    static std::vector<uint8_t> Pcm16(const std::vector<int16_t>& s)
    {
        std::vector<uint8_t> b(s.size() * 2);
        std::memcpy(b.data(), s.data(), b.size());
        return b;
    }

    // Picks one side out of interleaved frames, 0 for left and 1 for right: side 1 of {100, -200,
    // 300, -400} is {-200, -400}.
    static std::vector<int16_t> Channel(const std::vector<int16_t>& out, int side)
    {
        std::vector<int16_t> c;
        for (size_t i = side; i < out.size(); i += 2)
            c.push_back(out[i]);
        return c;
    }

    std::shared_ptr<Device> device_;
    std::shared_ptr<Buffer> primary_;
    std::shared_ptr<Listener> listener_;
};

TEST_F(MixerTest, UnityVoiceAtOutputRateMixesToExactlyItsSamples)
{
    const std::vector<int16_t> s{0, 1, -1, 32767, -32768, 1234, -4321, 7};
    auto b = Make(Pcm16(s), 1, 16, 44100);
    ASSERT_TRUE(b->Play(0));
    const auto out = headless::Mix(static_cast<uint32_t>(s.size()));
    EXPECT_EQ(Channel(out, 0), s);
    EXPECT_EQ(Channel(out, 1), s);
    // A one-shot buffer that reached its end stops with its cursor back at 0.
    EXPECT_EQ(b->Status(), 0u);
    EXPECT_EQ(b->PlayCursor(), 0u);
}

TEST_F(MixerTest, StereoAndEightBitSamples)
{
    auto stereo = Make(Pcm16({100, -200, 300, -400}), 2, 16, 44100);
    auto eight = Make({0, 128, 255, 129}, 1, 8, 44100);
    ASSERT_TRUE(stereo->Play(0));
    auto out = headless::Mix(2);
    EXPECT_EQ(out, (std::vector<int16_t>{100, -200, 300, -400}));
    // The stereo buffer had two frames and has ended, so nothing is added to the 8-bit one.
    ASSERT_TRUE(eight->Play(0));
    out = headless::Mix(4);
    // 8-bit samples are unsigned around 128: 0 becomes (0 - 128) * 256 = -32768 and 255 becomes
    // 127 * 256 = 32512.
    EXPECT_EQ(Channel(out, 0), (std::vector<int16_t>{-32768, 0, 32512, 256}));
}

// Two voices past full scale: the gain drops at once so that the peak lands
// on the ceiling, and holds for the frames after it.
TEST_F(MixerTest, TwoFullScaleVoicesAreLimitedUnderFullScale)
{
    auto a = Make(Pcm16({30000, -30000, 20000}), 1, 16, 44100);
    auto b = Make(Pcm16({30000, -30000, -25000}), 1, 16, 44100);
    a->Play(0);
    b->Play(0);
    const auto out = Channel(headless::Mix(3), 0);
    // The first sum is 60000, so the gain falls to 31000 / 60000 = 0.5167. The third sum, -5000,
    // is under full scale but still gets that gain: -2583.
    EXPECT_EQ(out, (std::vector<int16_t>{31000, -31000, -2583}));
}

// Thirty loud voices started a frame apart over a quiet one: no sample
// reaches full scale and where the sum is over it the loudest lands on the
// ceiling; once they stop the gain holds 20 ms, then rises 40 dB a second
// back to unity, where the quiet voice mixes exactly again.
TEST_F(MixerTest, ManyLoudVoicesNeverReachFullScaleAndTheGainComesBack)
{
    std::vector<int16_t> tone(441);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = static_cast<int16_t>(std::lround(20000 * std::sin(static_cast<double>(i) * 2 * M_PI * 740 / 44100)));
    // Two seconds long, so it outlasts the 30 + 44100 frames mixed below and stays audible through
    // the whole release.
    auto under = Make(Pcm16(std::vector<int16_t>(2 * 44100, 1000)), 1, 16, 44100);
    under->Play(0);
    std::vector<std::shared_ptr<Buffer>> loud;
    std::vector<int16_t> out;
    for (int i = 0; i < 30; ++i) {
        loud.push_back(Make(Pcm16(tone), 1, 16, 44100));
        loud.back()->Play(0);
        // Mixing one frame after each Play makes voice v start at frame v, which the sum below
        // repeats with tone[n - v].
        const auto part = headless::Mix(1);
        out.insert(out.end(), part.begin(), part.end());
    }
    const auto rest = headless::Mix(44100);
    out.insert(out.end(), rest.begin(), rest.end());
    // The sum as it would be without the limiter: its peak and the last
    // frame over full scale.
    const auto left = Channel(out, 0);
    double sumPeak = 0;
    size_t lastOver = 0;
    int overPeak = 0;   // the loudest output where the sum was over
    for (size_t n = 0; n < tone.size() + 30; ++n) {
        double sum = 1000;
        for (size_t v = 0; v < 30; ++v)
            if (n >= v && n - v < tone.size())
                sum += tone[n - v];
        sumPeak = std::max(sumPeak, std::fabs(sum));
        if (std::fabs(sum) > 32767) {
            lastOver = n;
            overPeak = std::max(overPeak, std::abs(static_cast<int>(left[n])));
        }
    }
    for (int16_t s : out) {
        ASSERT_LT(s, 32767);
        ASSERT_GT(s, -32768);
    }
    EXPECT_EQ(overPeak, 31000);
    // From frame 471 on only the quiet voice sounds. The hold is 20 ms, 882 frames at 44100 Hz,
    // counted from the last frame whose sum was over full scale.
    const size_t quiet = tone.size() + 30, holdEnd = lastOver + 882;
    ASSERT_LT(quiet, holdEnd);
    EXPECT_LT(left[quiet], 100);
    EXPECT_EQ(left[holdEnd - 1], left[quiet]) << "the gain does not hold";
    EXPECT_GT(left[holdEnd + 441], left[quiet]) << "the gain does not rise after the hold";
    const auto back = std::find(left.begin() + static_cast<std::ptrdiff_t>(quiet), left.end(), int16_t{1000});
    ASSERT_NE(back, left.end()) << "the gain never comes back";
    // The reduction in decibels divided by 40 dB a second: a peak of 310000 would be ten times the
    // ceiling, so 20 dB and 500 ms.
    const double releaseMs = 1000.0 * 20 * std::log10(sumPeak / 31000) / 40;
    const double tookMs = static_cast<double>(back - left.begin() - static_cast<std::ptrdiff_t>(holdEnd)) / 44.1;
    EXPECT_NEAR(tookMs, releaseMs, 3) << "peak " << sumPeak;
    // Once back at unity the gain has to stay there, so every later sample is exactly 1000.
    EXPECT_TRUE(std::all_of(back, left.end(), [](int16_t s) { return s == 1000; }));
}

TEST_F(MixerTest, VolumeAndPanGains)
{
    struct Case {
        int32_t volume;
        int32_t pan;
        int16_t left;
        int16_t right;
    };
    // Full scale 16384: -2000 is a tenth, pan lowers the other side only.
    const Case cases[] = {
        {0, 0, 16384, 16384},      {-2000, 0, 1638, 1638},   {0, 2000, 1638, 16384},
        {0, -2000, 16384, 1638},   {-10000, 0, 0, 0},         {0, 10000, 0, 16384},
        {-600, 0, 8211, 8211},
    };
    for (const Case& c : cases) {
        // Each buffer is dropped at the end of its pass with a frame still to play; it has to fall
        // silent then, or the next case would hear both.
        auto b = Make(Pcm16({16384, 16384}), 1, 16, 44100);
        ASSERT_TRUE(b);
        // Volume and pan are in hundredths of a decibel: -600 is a factor of 10^(-6/20) = 0.501,
        // and 16384 * 0.501 is about 8211. At -10000 the factor is 0.00001, which rounds to
        // silence.
        ASSERT_TRUE(b->SetVolume(c.volume));
        ASSERT_TRUE(b->SetPan(c.pan));
        b->Play(0);
        const auto out = headless::Mix(1);
        EXPECT_NEAR(out[0], c.left, 1) << c.volume << " " << c.pan;
        EXPECT_NEAR(out[1], c.right, 1) << c.volume << " " << c.pan;
    }
}

// A sound at half the output's rate comes up without the mirror images that
// a straight line between its samples leaves (3 kHz at 22050 Hz mirrored at
// 19.05 kHz, some 30 dB under it that way); a steady level keeps its value,
// and the sound stops at its end.
TEST_F(MixerTest, ASoundBelowTheOutputRateComesUpWithoutImages)
{
    std::vector<int16_t> tone(2205);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = static_cast<int16_t>(std::lround(16000 * std::sin(2 * 3.14159265358979 * 3000.0 * double(i) / 22050)));
    auto b = Make(Pcm16(tone), 1, 16, 22050);
    ASSERT_TRUE(b->Play(0));
    // 2205 samples at half the rate fill 4410 frames, so 4500 run past the end and the buffer must
    // have stopped.
    const auto out = Channel(headless::Mix(4500), 0);
    EXPECT_FALSE(b->Status() & kStatusPlaying);
    // The power at a frequency over the middle of the output.
    auto power = [&out](double hz) {
        double re = 0, im = 0;
        // Leaves out the start and the end of the tone, where its sudden edges would spread power
        // to other frequencies.
        for (size_t i = 400; i < 4000; ++i) {
            re += out[i] * std::cos(2 * 3.14159265358979 * hz * double(i) / 44100);
            im += out[i] * std::sin(2 * 3.14159265358979 * hz * double(i) / 44100);
        }
        return re * re + im * im;
    };
    // These are powers, hence 10 and not 20 times the logarithm; 60 dB means the image has less
    // than a millionth of the tone's power.
    EXPECT_GT(10 * std::log10(power(3000) / power(19050)), 60.0);

    auto steady = Make(Pcm16(std::vector<int16_t>(200, 3000)), 1, 16, 22050);
    ASSERT_TRUE(steady->Play(0));
    const auto level = Channel(headless::Mix(400), 0);
    // 200 samples give 400 frames; the 40 at each end are left out because the level steps from
    // and to silence there.
    for (size_t i = 40; i < 360; ++i)
        EXPECT_NEAR(level[i], 3000, 2) << i;
}

TEST_F(MixerTest, LoopingWrapsAndStopKeepsTheCursor)
{
    auto b = Make(Pcm16({1, 2, 3}), 1, 16, 44100);
    b->Play(kPlayLooping);
    EXPECT_EQ(b->Status(), kStatusPlaying | kStatusLooping);
    EXPECT_EQ(Channel(headless::Mix(7), 0), (std::vector<int16_t>{1, 2, 3, 1, 2, 3, 1}));
    b->Stop();
    // The cursor counts bytes: seven frames of a three-sample loop leave it at the second sample,
    // byte 2. The later Play goes on from there and does not rewind.
    EXPECT_EQ(b->PlayCursor(), 2u);
    EXPECT_EQ(Channel(headless::Mix(1), 0), std::vector<int16_t>{0});
    b->Play(0);
    EXPECT_EQ(Channel(headless::Mix(2), 0), (std::vector<int16_t>{2, 3}));
}

TEST_F(MixerTest, LockGivesTwoRegionsAtTheWrapAndNeverPastTheEnd)
{
    auto b = Make(std::vector<uint8_t>(16, 0), 1, 16, 44100);
    uint8_t *p1, *p2;
    uint32_t n1, n2;
    // From byte 12 of 16 there are 4 bytes up to the end, and the other 4 come from the start of
    // the buffer.
    ASSERT_TRUE(b->Lock(12, 8, p1, n1, p2, n2));
    EXPECT_EQ(n1, 4u);
    EXPECT_EQ(n2, 4u);
    ASSERT_TRUE(p2);
    std::memset(p1, 0x11, n1);
    std::memset(p2, 0x22, n2);
    ASSERT_TRUE(b->Unlock(p1, n1, p2, n2));
    // A request for 100 bytes is cut to the buffer's 16: 12 from byte 4 to the end, then bytes 0
    // to 3. The last byte of the first region is therefore 0x11 and the second region is all 0x22.
    ASSERT_TRUE(b->Lock(4, 100, p1, n1, p2, n2));
    EXPECT_EQ(n1 + n2, 16u);
    EXPECT_EQ(p1[n1 - 1], 0x11);
    EXPECT_EQ(p2[0], 0x22);
    EXPECT_EQ(n2, 4u);
    EXPECT_EQ(p2[3], 0x22);
    ASSERT_TRUE(b->Unlock(p1, 0, p2, 0));
    EXPECT_FALSE(b->Lock(16, 1, p1, n1, p2, n2));
}

TEST_F(MixerTest, DuplicateSharesSamplesWithItsOwnCursorAndStartsStopped)
{
    auto a = Make(Pcm16({10, 20, 30, 40}), 1, 16, 44100);
    a->Play(0);
    headless::Mix(2);
    // The source is playing and two frames in at this point, yet the copy must begin stopped at 0.
    auto d = device_->Duplicate(*a);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Status(), 0u);
    EXPECT_EQ(d->PlayCursor(), 0u);
    a->Stop();
    uint8_t *p1, *p2;
    uint32_t n1, n2;
    ASSERT_TRUE(a->Lock(0, 2, p1, n1, p2, n2));
    // Low byte first, this makes the first sample 5. It is written through the original after the
    // copy was made, so hearing it from the copy proves that they share the samples.
    p1[0] = 5;
    p1[1] = 0;
    a->Unlock(p1, n1, p2, n2);
    d->Play(0);
    EXPECT_EQ(Channel(headless::Mix(4), 0), (std::vector<int16_t>{5, 20, 30, 40}));
}

TEST_F(MixerTest, HardwareVoicesAreTakenAndGivenBack)
{
    // Only one device can be open at a time, so the fixture's own is released before another is
    // created with the new voice count.
    device_.reset();
    primary_.reset();
    listener_.reset();
    headless::SetHardwareVoices(1, 0);
    device_ = CreateDevice(nullptr);
    ASSERT_TRUE(device_);
    Caps caps;
    ASSERT_TRUE(device_->GetCaps(caps));
    EXPECT_EQ(caps.flags & 0xF00u, 0xF00u);
    const uint32_t hw = kDescHardware | kDescVolume;
    auto a = Make(Pcm16({1, 2}), 1, 16, 44100, hw);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Status() & kStatusHardware, kStatusHardware);
    // The single hardware voice is held by the first buffer, so creation fails and does not fall
    // back to software.
    EXPECT_FALSE(Make(Pcm16({1, 2}), 1, 16, 44100, hw));
    EXPECT_FALSE(Make(Pcm16({1, 2}), 1, 16, 44100, hw | kDesc3D));
    device_->GetCaps(caps);
    EXPECT_EQ(caps.freeHwMixingStatic, 0u);
    a.reset();
    device_->GetCaps(caps);
    EXPECT_EQ(caps.freeHwMixingStatic, 1u);
    // A deferred buffer is placed when played and gives the voice back when it stops.
    auto d = Make(Pcm16({1, 2}), 1, 16, 44100, kDescDeferred | kDescVolume);
    ASSERT_TRUE(d->Play(kPlayLocateInHardware));
    EXPECT_TRUE(d->Status() & kStatusHardware);
    // Four frames run past the buffer's two, so it stops by itself and gives up its voice.
    headless::Mix(4);
    EXPECT_FALSE(d->Status() & kStatusHardware);
}

// Adds positioned voices whose samples are all 16384, so any mixed frame shows the left and right
// gains directly.
class Mixer3DTest : public MixerTest {
protected:
    // Reads the current 3D settings first and changes three of them, leaving the cone and the mode
    // as they were. The voice loops so that it does not run out, and the caller has to keep the
    // returned pointer for as long as it should sound.
    std::shared_ptr<Buffer> Voice3D(const Vec3& at, float minDistance = 1.0f, float maxDistance = 100.0f)
    {
        auto b = Make(Pcm16({16384, 16384}), 1, 16, 44100, kDesc3D | kDescVolume | kDescMuteAtMax);
        Buffer3DParams p;
        b->Get3D(p);
        p.position = at;
        p.minDistance = minDistance;
        p.maxDistance = maxDistance;
        EXPECT_TRUE(b->Set3D(p));
        b->Play(kPlayLooping);
        return b;
    }
    // Mixes one frame of all playing voices, so each call also moves them on by one frame.
    std::pair<int, int> Heard()
    {
        const auto out = headless::Mix(1);
        return {out[0], out[1]};
    }
};

TEST_F(Mixer3DTest, DistanceSideAndMaximum)
{
    struct Case {
        Vec3 at;
        int left;
        int right;
    };
    const Case cases[] = {
        {{0, 0, 0}, 16384, 16384},   // at the listener: centred, full gain
        {{0, 0, 0.5f}, 16384, 16384}, // within the minimum distance
        {{0, 0, 2}, 8192, 8192},     // twice the minimum ahead: half
        {{0, 0, -4}, 4096, 4096},    // behind, four times: a quarter
        {{3, 0, 0}, 0, 5461},        // to the right: the left side silent
        {{-3, 0, 0}, 5461, 0},
        {{0, 0, 101}, 0, 0},         // past the maximum with the mute flag
    };
    // The gain is the minimum distance over the distance: 3 units away at a minimum of 1 gives
    // 16384 / 3 = 5461. Closer than the minimum it stays at full.
    for (const Case& c : cases) {
        auto b = Voice3D(c.at);
        const auto [l, r] = Heard();
        EXPECT_NEAR(l, c.left, 1) << c.at.x << "," << c.at.z;
        EXPECT_NEAR(r, c.right, 1) << c.at.x << "," << c.at.z;
    }
    // A buffer with 3D disabled plays as a plain one.
    auto b = Voice3D({0, 0, 50}, 1, 10);
    // At 50, beyond its maximum of 10, this voice would be muted, so full level on both sides
    // shows that its position is ignored.
    Buffer3DParams p;
    b->Get3D(p);
    p.mode = kMode3DDisabled;
    b->Set3D(p);
    EXPECT_EQ(Heard(), std::make_pair(16384, 16384));
}

TEST_F(Mixer3DTest, RolloffListenerTurnAndCone)
{
    listener_->SetRolloffFactor(2.0f, false);
    {
        auto b = Voice3D({0, 0, 2});
        // Twice the minimum distance gives half at a factor of 1 and a quarter at 2.
        EXPECT_NEAR(Heard().first, 4096, 1);
    }
    listener_->SetRolloffFactor(1.0f, false);
    // Facing +x, a source at +z is on the listener's left.
    listener_->SetOrientation({1, 0, 0}, {0, 1, 0}, false);
    {
        auto b = Voice3D({0, 0, 1});
        EXPECT_EQ(Heard(), std::make_pair(16384, 0));
    }
    listener_->SetOrientation({0, 0, 1}, {0, 1, 0}, false);
    // Cone pointing away from the listener: the outside volume (-2000, a tenth).
    auto b = Voice3D({0, 0, 1});
    Buffer3DParams p;
    b->Get3D(p);
    // The cone is judged by the angle between its direction and the line from the source to the
    // listener, here 180 degrees. The source sits at the minimum distance, so the cone alone
    // changes the level.
    p.coneOrientation = {0, 0, 1};
    p.insideConeAngle = 90;
    p.outsideConeAngle = 270;
    p.coneOutsideVolume = -2000;
    b->Set3D(p);
    EXPECT_NEAR(Heard().first, 1638, 1);
    p.coneOrientation = {0, 0, -1};   // facing the listener
    b->Set3D(p);
    EXPECT_NEAR(Heard().first, 16384, 1);
    p.coneOrientation = {-1, 0, -1};  // 45 degrees: inside half of 90
    b->Set3D(p);
    EXPECT_NEAR(Heard().first, 16384, 1);
    p.coneOrientation = {-1, 0, 0};   // 90 degrees: midway, -1000
    b->Set3D(p);
    // Cone angles are full widths, so the limits are 45 and 135 degrees off axis. 90 lies (90 -
    // 45) / (135 - 45) = half way, giving -1000, a factor of 0.316, and 16384 * 0.316 is about
    // 5181.
    EXPECT_NEAR(Heard().first, 5181, 1);
}

TEST_F(Mixer3DTest, DeferredListenerChangesWaitForCommit)
{
    auto b = Voice3D({0, 0, 2});
    // Until the commit the voice is still heard from 2 units away, at half; afterwards the
    // distance is 1, the minimum, and it is at full level.
    listener_->SetPosition({0, 0, 1}, true);
    EXPECT_NEAR(Heard().first, 8192, 1);
    listener_->CommitDeferred();
    b->Play(0);
    EXPECT_NEAR(Heard().first, 16384, 1);
}

// Uses no fixture, because it sets up extra outputs before Load and has to make Load fail at the
// end.
TEST(AudioSystem, HeadlessDevicesAndPrimaryFormats)
{
    UseHeadlessAudio();
    headless::Reset();
    headless::SetExtraOutputs({"Second"});
    ASSERT_TRUE(Load());
    std::vector<std::string> names;
    std::vector<Guid> ids;
    ASSERT_TRUE(Outputs(names, ids));
    ASSERT_EQ(names.size(), 2u);
    // The first output has the null id; the added one follows with an id that CreateDevice
    // accepts.
    EXPECT_TRUE(ids[0].IsNull());
    EXPECT_EQ(names[1], "Second");
    auto second = CreateDevice(&ids[1]);
    ASSERT_TRUE(second);
    EXPECT_FALSE(CreateDevice(nullptr));   // one open device at a time
    second.reset();
    headless::SetAcceptedRate(0);
    auto device = CreateDevice(nullptr);
    BufferDesc desc;
    desc.flags = kDescPrimary;
    auto primary = device->CreateBuffer(desc);
    WaveFormat f;
    f.channels = 2;
    f.bits = 16;
    f.rate = 44100;
    f.blockAlign = 4;
    EXPECT_FALSE(primary->SetFormat(f));
    // The refused format leaves the output at the rate it had.
    EXPECT_EQ(headless::OutputRate(), 22050u);
    EXPECT_FALSE(device->GetListener(*primary));   // made without 3D
    primary.reset();
    device.reset();
    Unload();
    // Set only after the Unload, so the next Load starts afresh and meets the failure; the closing
    // Reset keeps the setting from reaching later tests.
    headless::SetLoadFails(true);
    EXPECT_FALSE(Load());
    headless::Reset();
}

} // namespace
