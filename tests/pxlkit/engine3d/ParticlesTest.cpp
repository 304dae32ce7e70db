/*
 * Checks the rain and snow of CPxl3DSistemaParticulas by repeating its random draws. A test builds
 * a system, rewinds the generator to a seed or a saved state, and draws again in the same order to
 * work out the positions, speeds and phases it expects. That order is part of what is tested: one
 * more or one fewer draw for a particle would shift every later one. Drawing is checked on a
 * recorder that keeps the calls, copying by the buffers still alive.
 */
#include <cmath>

#include "pxlkit/engine3d/Particles.h"
#include "WeatherFixture.h"

namespace {

using Particles = WeatherTest;
using Vertices = std::vector<VertParticula>;

const C3DBox kCloudRegion(-10, 20, 5, 30, 60, 10);  // re-spawns between z 5 and 10
constexpr float kStreak = 1.0f;
constexpr uint32_t kBlue = 0x102030;

// Defaults that a test overrides by name, so each test shows only the values it depends on.
struct Cloud {
    float speed = 2.0f, acceleration = 0.0f;
    bool snow = false;
    float amplitude = 0.5f, period = 1000.0f;
};

// Region, colour and streak length stay the same for every test; with no transparency given, the
// particles are opaque.
bool Build(CPxl3DSistemaParticulas& p, unsigned long count, const Cloud& c = {}, float transparency = 0.0f) {
    return p.Create(count, kCloudRegion, c.speed, c.acceleration, kBlue, transparency, kStreak, c.snow, c.amplitude,
                    c.period);
}

TEST_F(Particles, CreatePlacesEachStreakFromThreeDrawsOverTheWholeColumn) {
    CPxl3DSistemaParticulas snow;
    ASSERT_TRUE(Build(snow, 50, {.snow = true}));
    const Vertices v = Read<VertParticula>(snow.VertexBuffer());
    ASSERT_EQ(v.size(), 100u);
    TVertexBufferDesc desc;
    device->GetTVertexBufferDesc(&desc, snow.VertexBuffer());
    EXPECT_EQ(desc.format, 9u);
    // Rewinds to the seed that Create started from. Each particle takes height, x, y and then, for
    // snow, its phase, so the Rand call further down must stay after the three fractions.
    plat::SRand(kSeed);
    for (int i = 0; i < 50; ++i) {
        const float h = Fraction() * kCloudRegion.max.z;  // from the ground, not from the band
        const float x = kCloudRegion.min.x + Fraction() * 40.0f;
        const float y = kCloudRegion.min.y + Fraction() * 40.0f;
        SCOPED_TRACE(i);
        EXPECT_EQ(v[2 * i].x, x);
        EXPECT_EQ(v[2 * i + 1].y, y);
        // Vertices go in pairs, top first: 2i is the top, one streak above the bottom at 2i + 1.
        EXPECT_EQ(v[2 * i].z, h + kStreak);
        EXPECT_EQ(v[2 * i + 1].z, h);
        EXPECT_EQ(snow.Origins()[i].x, x);
        EXPECT_EQ(snow.Phases()[i], plat::Rand() % 3000);
        EXPECT_EQ(snow.Speeds()[i], 2.0f);
    }

    // The same seed places the same particles.
    plat::SRand(kSeed);
    CPxl3DSistemaParticulas again;
    ASSERT_TRUE(Build(again, 50, {.snow = true}));
    const Vertices w = Read<VertParticula>(again.VertexBuffer());
    EXPECT_EQ(0, std::memcmp(v.data(), w.data(), v.size() * sizeof(VertParticula)));
}

TEST_F(Particles, TransparencyIsClampedIntoTheAlphaOfEveryVertex) {
    // The alpha is the opaque share of 255 with the fraction cut off: 0.25 gives 191.25, stored as
    // 191. Values outside 0 to 1 act as the nearer end.
    const struct {
        float transparency;
        uint32_t alpha;
    } cases[] = {{-0.5f, 255}, {0.0f, 255}, {0.25f, 191}, {1.0f, 0}, {2.0f, 0}};
    for (const auto& c : cases) {
        CPxl3DSistemaParticulas rain;
        ASSERT_TRUE(Build(rain, 3, {}, c.transparency));
        for (const VertParticula& v : Read<VertParticula>(rain.VertexBuffer()))
            EXPECT_EQ(v.colour, c.alpha << 24 | kBlue) << c.transparency;
    }
}

TEST_F(Particles, CreateRefusesCountsBeyondSixteenBitIndicesAndASnowSwayPeriodOfZero) {
    // A particle has two vertices: 32767 make 65534, while 32768 make 65536, more than 16 bits can
    // count. 0x100000010 would shrink to a harmless 16 if cut to 32 bits before the check. A
    // period of 0.9 becomes 0 as a whole number, by which no phase can be divided; rain does not
    // sway, so its period is not looked at.
    const struct {
        unsigned long count;
        bool snow;
        float period;
        bool made;
    } cases[] = {{32767, false, 1000, true}, {32768, false, 1000, false}, {0x100000010, false, 1000, false},
                 {10, true, 0, false},      {10, true, 0.9f, false},     {10, true, 1, true},
                 {10, false, 0, true}};
    for (const auto& c : cases) {
        CPxl3DSistemaParticulas p;
        EXPECT_EQ(Build(p, c.count, {.snow = c.snow, .period = c.period}), c.made) << c.count << " " << c.period;
        EXPECT_EQ(p.Creado(), c.made);
        EXPECT_EQ(p.VertexBuffer() != 0, c.made);
    }
}

TEST_F(Particles, AZeroStepReentersAtTheGroundEveryTopAtOrAboveTheRegionTop) {
    CPxl3DSistemaParticulas snow;
    ASSERT_TRUE(Build(snow, 200, {.speed = 2.0f, .acceleration = 1.0f, .snow = true}));
    const Vertices before = Read<VertParticula>(snow.VertexBuffer());
    const std::vector<int32_t> phases(snow.Phases(), snow.Phases() + 200);
    // Saved after Create, so that the replay starts at the first draw Paso makes.
    const uint32_t state = plat::GetRandState();
    ASSERT_TRUE(snow.Paso(0));
    const Vertices after = Read<VertParticula>(snow.VertexBuffer());
    plat::SetRandState(state);
    int reentered = 0;
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        // Tops lie between 1 and 11, as the streak is added to a height of up to 10; about a tenth
        // of them reach 10. The others take no draw, so they must be skipped before Fraction is
        // called.
        if (before[2 * i].z < kCloudRegion.max.z) {
            EXPECT_EQ(after[2 * i].z, before[2 * i].z);
            EXPECT_EQ(snow.Phases()[i], phases[i]);
            continue;
        }
        ++reentered;
        // The time to fall h from speed 2 at 1 unit/s^2 when d = 2t + t^2.
        const float h = kCloudRegion.min.z + Fraction() * 5.0f;
        // Solves t^2 + 2t = h. For h = 8 it is (6 - 2) / 2 = 2 s, and 2 x 2 + 4 = 8; the speed
        // becomes 4 and the phase 2.
        const float time = (std::sqrt(4.0f + 4.0f * h) - 2.0f) / 2.0f;
        EXPECT_EQ(after[2 * i].z, kStreak);
        EXPECT_EQ(after[2 * i + 1].z, 0.0f);
        EXPECT_EQ(after[2 * i].x, before[2 * i].x);  // no sway on re-entry
        EXPECT_NEAR(snow.Speeds()[i], 2.0f + time, 1e-5);
        EXPECT_EQ(snow.Phases()[i], int32_t(time));
    }
    // Guards against a seed that gives no such particle, which would let the test pass without
    // checking re-entry.
    EXPECT_GT(reentered, 0);
}

TEST_F(Particles, AForwardStepFallsByTheDistanceOrRespawnsInTheTopBand) {
    // t = 1 s: d = 1 x 1 + 2 x 1 = 3 and the speed becomes 3.
    CPxl3DSistemaParticulas rain;
    ASSERT_TRUE(Build(rain, 300, {.speed = 1.0f, .acceleration = 2.0f}));
    const Vertices before = Read<VertParticula>(rain.VertexBuffer());
    const uint32_t state = plat::GetRandState();
    ASSERT_TRUE(rain.Paso(1000));
    const Vertices after = Read<VertParticula>(rain.VertexBuffer());
    plat::SetRandState(state);
    int respawned = 0;
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(after[2 * i].x, before[2 * i].x);
        // The top decides, not the bottom: a streak from 2.5 to 3.5 falls to -0.5 to 0.5 and is
        // kept.
        if (before[2 * i].z > 3.0f) {
            EXPECT_EQ(after[2 * i + 1].z, before[2 * i + 1].z - 3.0f);
            EXPECT_EQ(rain.Speeds()[i], 3.0f);
            continue;
        }
        ++respawned;  // a top carried to 0 or below
        // One draw sets the new height, between 5 and 10; x and y are kept and the speed starts
        // over.
        const float h = kCloudRegion.min.z + Fraction() * 5.0f;
        EXPECT_EQ(after[2 * i + 1].z, h);
        EXPECT_EQ(after[2 * i].z, h + kStreak);
        EXPECT_EQ(rain.Speeds()[i], 1.0f);
    }
    EXPECT_GT(respawned, 0);
}

TEST_F(Particles, GoingBackWithoutSpeedOrAccelerationLeavesReenteredSnowOnTheGroundWithItsPhase) {
    CPxl3DSistemaParticulas snow;
    ASSERT_TRUE(Build(snow, 200, {.speed = 0.0f, .acceleration = 0.0f, .snow = true, .amplitude = 0.5f,
                                  .period = 1000.0f}));
    const Vertices before = Read<VertParticula>(snow.VertexBuffer());
    const std::vector<int32_t> phases(snow.Phases(), snow.Phases() + 200);
    // With neither speed nor acceleration the fall time has no solution, since its formula would
    // divide by zero. Re-entered flakes therefore keep their phase.
    ASSERT_TRUE(snow.Paso(-100));
    const Vertices after = Read<VertParticula>(snow.VertexBuffer());
    int reentered = 0;
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(snow.Speeds()[i], 0.0f);
        if (before[2 * i].z >= kCloudRegion.max.z) {
            ++reentered;
            EXPECT_EQ(after[2 * i + 1].z, 0.0f);
            EXPECT_EQ(snow.Phases()[i], phases[i]);
            continue;
        }
        // Standing still, it sways by the triangle wave of its old phase.
        const float s = 0.5f * std::fabs(2.0f * float(uint32_t(phases[i]) % 1000) / 1000.0f - 1.0f);
        EXPECT_EQ(after[2 * i].z, before[2 * i].z);
        EXPECT_EQ(after[2 * i].x, snow.Origins()[i].x + s);
        EXPECT_EQ(after[2 * i + 1].y, snow.Origins()[i].y + 0.5f - s);
        // The phase runs back with time and may fall below zero: 40 becomes -60. The sway above
        // still used the phase from before the step.
        EXPECT_EQ(snow.Phases()[i], phases[i] - 100);
    }
    EXPECT_GT(reentered, 0);
}

TEST_F(Particles, DrawSubmitsSegmentsOfTheFirstNParticlesAtMostAll) {
    CPxl3DSistemaParticulas rain;
    // Before Create both calls answer false, even when asked for no particles.
    EXPECT_FALSE(rain.Dibuja(&recorder, 5));
    EXPECT_FALSE(rain.Dibuja(&recorder, 0));
    EXPECT_FALSE(rain.Paso(10));
    ASSERT_TRUE(Build(rain, 20));
    const struct {
        unsigned long n;
        int indices, start, count;
    } cases[] = {{CPxl3DSistemaParticulas::kTodas, 40, -1, -1}, {5, 10, 0, 10}, {21, 40, 0, 40}, {1000000, 40, 0, 40}};
    // Each particle gives two indices. kTodas passes -1 for start and count, while a number passes
    // its own vertex range, cut to the 20 there are: 21 gives 40 indices and the range 0 to 40.
    for (const auto& c : cases) {
        recorder.Clear();
        EXPECT_TRUE(rain.Dibuja(&recorder, c.n));
        ASSERT_EQ(recorder.indexed.size(), 1u);
        const auto& d = recorder.indexed[0];
        EXPECT_EQ(d.primitive, 4);
        EXPECT_EQ(d.buffer, rain.VertexBuffer());
        EXPECT_EQ(d.indexCount, c.indices) << c.n;
        EXPECT_EQ(d.start, c.start);
        EXPECT_EQ(d.count, c.count);
    }
    recorder.Clear();
    // Once created, asking for none is a success that submits nothing.
    EXPECT_TRUE(rain.Dibuja(&recorder, 0));
    EXPECT_TRUE(recorder.indexed.empty());
}

TEST_F(Particles, ACopyOwnsItsArraysAndBuffer) {
    // On the heap so that it can be deleted while the copies live on.
    auto* original = new CPxl3DSistemaParticulas;
    ASSERT_TRUE(Build(*original, 30, {.snow = true}));
    const Vertices placed = Read<VertParticula>(original->VertexBuffer());
    CPxl3DSistemaParticulas copy(*original);
    CPxl3DSistemaParticulas assigned;
    ASSERT_TRUE(Build(assigned, 3));
    // Taken before the assignment, after which assigned no longer gives out this handle. Of the
    // four buffers listed below three stay alive, so the assignment must have released this one.
    const TVertexBufferHandle replaced = assigned.VertexBuffer();
    assigned = *original;
    const std::vector<TVertexBufferHandle> buffers{original->VertexBuffer(), copy.VertexBuffer(),
                                                   assigned.VertexBuffer(), replaced};
    EXPECT_EQ(LiveBuffers(device, buffers), 3);
    EXPECT_NE(copy.VertexBuffer(), original->VertexBuffer());
    EXPECT_NE(copy.Phases(), original->Phases());
    EXPECT_NE(assigned.Speeds(), original->Speeds());
    delete original;
    EXPECT_EQ(LiveBuffers(device, buffers), 2);
    for (CPxl3DSistemaParticulas* p : {&copy, &assigned}) {
        // Read after the original is gone, so the vertices must come from the copy's own buffer.
        const Vertices v = Read<VertParticula>(p->VertexBuffer());
        ASSERT_EQ(v.size(), placed.size());
        EXPECT_EQ(0, std::memcmp(v.data(), placed.data(), v.size() * sizeof(VertParticula)));
        // Stepping and drawing use the copied arrays too, which would fail if they still belonged
        // to the original.
        EXPECT_TRUE(p->Paso(40));
        recorder.Clear();
        EXPECT_TRUE(p->Dibuja(&recorder, CPxl3DSistemaParticulas::kTodas));
        EXPECT_EQ(recorder.indexed.size(), 1u);
    }
}

} // namespace
