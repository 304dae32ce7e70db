#include <cmath>

#include "pxlkit/engine3d/Puddles.h"
#include "pxlkit/engine3d/Texture3D.h"
#include "pxlkit/gui/MemoryDevice.h"
#include "tools/world/Weather3D.h"
#include "WeatherFixture.h"

namespace {

using Corners = std::vector<VertCharco>;
constexpr uint32_t kTint = 0x8090A0;
constexpr float kMin = 0.5f, kMax = 2.5f;

class Puddles : public WeatherTest {
protected:
    void SetUp() override {
        WeatherTest::SetUp();
        ASSERT_TRUE(world::WriteSampleWeather());
    }
    bool Make(CPxl3DCharco& c, unsigned long count, unsigned long period, const CRectangulo& area,
              unsigned long levels) {
        return c.Create(count, period, area, kTint, world::kSamplePuddleTexture, kMin, kMax, levels);
    }
    // The colour word of a phase, as the squares carry it.
    static uint32_t Diffuse(int32_t phase, int32_t period) {
        return uint32_t(int32_t((1.0f - float(phase) / float(period)) * 255.0f)) << 24 | kTint;
    }
    static void ExpectSquare(const VertCharco* c, float x, float y, float side, uint32_t diffuse) {
        const float corners[4][4] = {{x, y, 0, 0}, {x + side, y, 1, 0}, {x + side, y + side, 1, 1}, {x, y + side, 0, 1}};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_FLOAT_EQ(c[i].x, corners[i][0]);
            EXPECT_FLOAT_EQ(c[i].y, corners[i][1]);
            EXPECT_EQ(c[i].z, 0.01f);
            EXPECT_EQ(c[i].u, corners[i][2]);
            EXPECT_EQ(c[i].v, corners[i][3]);
            EXPECT_EQ(c[i].diffuse, diffuse);
            EXPECT_EQ(c[i].specular, 0u);
        }
    }
};

TEST_F(Puddles, LevelOneQuartersTheAreaTopLeftTopRightBottomLeftBottomRight) {
    CPxl3DCharco rings;
    ASSERT_TRUE(Make(rings, 100, 1000, CRectangulo(-100, -3, 5, 60), 1));
    ASSERT_EQ(rings.ChildCount(), 4u);
    // Midpoints truncate towards zero: (-100 + 5) / 2 = -47, 57 / 2 = 28.
    const CRectangulo quarters[4] = {{-100, -3, -47, 28}, {-47, -3, 5, 28}, {-100, 28, -47, 60}, {-47, 28, 5, 60}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rings.Child(i).Area(), quarters[i]) << i;
        EXPECT_EQ(rings.Child(i).Count(), 25u);
        EXPECT_TRUE(rings.Child(i).Creado());
    }
    EXPECT_EQ(pxlTextureList.count, 1);
    EXPECT_TRUE(rings.Destroy());
    EXPECT_FALSE(rings.Destroy());
    EXPECT_FALSE(pxlTextureList.Exists(CPxl3DCharco::kTextura)) << "each leaf gives its hold back";
}

TEST_F(Puddles, CreateDrawsPhasesThenPlacesEachSquareWithoutTheMinimumSize) {
    const int32_t periods[] = {1000, 100000};  // a remainder, then a scaled draw
    for (const int32_t period : periods) {
        plat::SRand(kSeed);
        CPxl3DCharco rings;
        ASSERT_TRUE(Make(rings, 6, uint32_t(period), CRectangulo(10, 20, 50, 40), 0));
        plat::SRand(kSeed);
        int32_t phases[6];
        for (int32_t& p : phases) p = period < 0x8000 ? plat::Rand() % period : plat::Rand() * (period / 256) / 128;
        const Corners v = Read<VertCharco>(rings.VertexBuffer());
        ASSERT_EQ(v.size(), 24u);
        TVertexBufferDesc desc;
        device->GetTVertexBufferDesc(&desc, rings.VertexBuffer());
        EXPECT_EQ(desc.format, 0x319u);
        EXPECT_EQ(std::vector<uint16_t>(rings.Indices() + 6, rings.Indices() + 12),
                  (std::vector<uint16_t>{4, 6, 5, 4, 7, 6}));
        for (int k = 0; k < 6; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(rings.Phases()[k], phases[k]);
            const float x = 10 + Fraction() * 40, y = 20 + Fraction() * 20;
            ExpectSquare(&v[4 * k], x, y, float(phases[k]) / float(period) * (kMax - kMin), Diffuse(phases[k], period));
        }
    }
}

TEST_F(Puddles, ThePicturesBrightnessBecomesTheAlphaOfATextureOfTheTint) {
    // The device plug-in offers no alpha formats; this device does.
    CMemoryDevice memory;
    memory.textureFormats.Add({16, 0xF800, 0x07E0, 0x001F, 0});
    memory.textureFormats.Add({16, 0x0F00, 0x00F0, 0x000F, 0xF000});
    gDeviceActual = &memory;
    {
        CPxl3DCharco rings;
        ASSERT_TRUE(Make(rings, 1, 1000, CRectangulo(0, 0, 10, 10), 0));
        CPxl3DTexture* t = rings.Texture();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->GetDesc().pixel.alphaMask, 0xF000u);
        ASSERT_TRUE(t->Lock());
        const auto* row = reinterpret_cast<const uint16_t*>(t->Bytes() + 16 * t->ScanWidth());
        EXPECT_EQ(row[31] & 0x0FFF, 0x89A) << "the tint";
        EXPECT_EQ(row[31] >> 12, 0) << "black is clear";
        EXPECT_GT(row[12] >> 12, 0) << "a ring";
        t->Unlock();
    }
    gDeviceActual = &recorder;
}

TEST_F(Puddles, SquaresGrowAndFadeAndStartAgainAtTheEndsOfTheirPeriod) {
    constexpr int32_t kPeriod = 1000;
    CPxl3DCharco rings;
    ASSERT_TRUE(Make(rings, 1, kPeriod, CRectangulo(0, 0, 100, 100), 0));
    const int32_t phase = rings.Phases()[0];
    ASSERT_GT(phase, 10);
    ASSERT_LT(phase, kPeriod - 10);
    const Corners placed = Read<VertCharco>(rings.VertexBuffer());

    // Forwards within the period: g = 10 / 1000 x 2 x 0.5 on every side.
    ASSERT_TRUE(rings.Paso(10, nullptr));
    Corners v = Read<VertCharco>(rings.VertexBuffer());
    EXPECT_EQ(rings.Phases()[0], phase + 10);
    ExpectSquare(v.data(), placed[0].x - 0.01f, placed[0].y - 0.01f, placed[1].x - placed[0].x + 0.02f,
                 Diffuse(phase + 10, kPeriod));

    // Exactly to the period: a new place, phase and size with the minimum.
    uint32_t state = plat::GetRandState();
    ASSERT_TRUE(rings.Paso(kPeriod - phase - 10, nullptr));
    plat::SetRandState(state);
    float x = 100 * Fraction(), y = 100 * Fraction();
    const int32_t fresh = plat::Rand() % kPeriod;
    v = Read<VertCharco>(rings.VertexBuffer());
    EXPECT_EQ(rings.Phases()[0], fresh);
    ExpectSquare(v.data(), x, y, kMin + float(fresh) / kPeriod * (kMax - kMin), Diffuse(fresh, kPeriod));

    // Back exactly to 0: the end of its life, full size and no alpha.
    state = plat::GetRandState();
    ASSERT_TRUE(rings.Paso(-fresh, nullptr));
    plat::SetRandState(state);
    x = 100 * Fraction(), y = 100 * Fraction();
    v = Read<VertCharco>(rings.VertexBuffer());
    EXPECT_EQ(rings.Phases()[0], kPeriod);
    ExpectSquare(v.data(), x, y, kMax, kTint);

    // A step of 0 changes nothing.
    ASSERT_TRUE(rings.Paso(0, nullptr));
    EXPECT_EQ(0, std::memcmp(Read<VertCharco>(rings.VertexBuffer()).data(), v.data(), v.size() * sizeof(VertCharco)));
}

TEST_F(Puddles, OnlyCellsInTheViewStepAndOnlyNearLeavesDraw) {
    CPxl3DCharco rings;
    ASSERT_TRUE(Make(rings, 40, 1000, CRectangulo(0, 0, 100, 100), 1));
    std::vector<int32_t> left(rings.Child(0).Phases(), rings.Child(0).Phases() + 10);
    ViewFrom(50.5f);  // the right half only
    EXPECT_TRUE(rings.Paso(5, nullptr));
    EXPECT_TRUE(std::equal(left.begin(), left.end(), rings.Child(0).Phases()));
    EXPECT_FALSE(std::equal(left.begin(), left.end(), rings.Child(1).Phases()));

    // Leaf centres (25, 25), (75, 25), (25, 75), (75, 75): from (25, 55) the
    // first is 30 away, the third 20.
    ViewFrom(-1000);
    const C3DPoint viewer(25, 55, 0);
    const struct {
        float scale;
        std::vector<int> leaves;
    } cases[] = {{1.0f, {2}}, {2.0f, {0, 2}}, {3.0f, {0, 1, 2, 3}}};
    for (const auto& c : cases) {
        recorder.Clear();
        EXPECT_TRUE(rings.Dibuja(&recorder, viewer, c.scale, CPxl3DCharco::kTodos, nullptr));
        ASSERT_EQ(recorder.indexed.size(), c.leaves.size()) << c.scale;
        for (size_t i = 0; i < c.leaves.size(); ++i)
            EXPECT_EQ(recorder.indexed[i].buffer, rings.Child(c.leaves[i]).VertexBuffer());
    }
}

TEST_F(Puddles, DrawingSharesNAndTurnsTranslucencyOnOnlyForTheDraw) {
    CPxl3DCharco rings;
    ASSERT_TRUE(Make(rings, 40, 1000, CRectangulo(0, 0, 10, 10), 1));
    const C3DPoint viewer(5, 5, 0);
    const struct {
        bool translucentBefore;
        unsigned long n;
        int squares;  // in each leaf
    } cases[] = {{false, CPxl3DCharco::kTodos, 10}, {true, 24, 6}, {false, 1000, 10}};
    for (const auto& c : cases) {
        device->SetTranslucency(c.translucentBefore);
        recorder.Clear();
        EXPECT_TRUE(rings.Dibuja(&recorder, viewer, 1.0f, c.n, nullptr));
        ASSERT_EQ(recorder.indexed.size(), 4u);
        for (const auto& d : recorder.indexed) {
            EXPECT_EQ(d.primitive, 0);
            EXPECT_TRUE(d.translucency);
            EXPECT_EQ(d.texture, rings.Child(0).Texture()->Handle());
            EXPECT_EQ(d.indexCount, 6 * c.squares);
            EXPECT_EQ(d.start, 0);
            EXPECT_EQ(d.count, 4 * c.squares);
        }
        EXPECT_EQ(device->GetTranslucency(), c.translucentBefore);
    }
    // Fewer than four squares leave each leaf none to draw.
    recorder.Clear();
    EXPECT_FALSE(rings.Dibuja(&recorder, viewer, 1.0f, 3, nullptr));
    EXPECT_TRUE(recorder.indexed.empty());
}

TEST_F(Puddles, CreateRefusesAPeriodOfZeroAndLeavesOfMoreThan16384Squares) {
    const struct {
        unsigned long count, period, levels;
        bool made;
    } cases[] = {{16384, 1000, 0, true},  {16385, 1000, 0, false}, {4 * 16385, 1000, 1, false},
                 {100, 0, 1, false},      {100, 0x100000000, 0, false}, {100, 1, 0, true}};
    for (const auto& c : cases) {
        CPxl3DCharco rings;
        EXPECT_EQ(Make(rings, c.count, c.period, CRectangulo(0, 0, 10, 10), c.levels), c.made)
            << c.count << " " << c.period;
        EXPECT_EQ(rings.Creado(), c.made);
        EXPECT_EQ(pxlTextureList.Exists(CPxl3DCharco::kTextura), c.made);
    }
    CPxl3DCharco none;
    EXPECT_FALSE(none.Paso(10, nullptr));
    EXPECT_FALSE(none.Dibuja(&recorder, C3DPoint(), 1.0f, 10, nullptr));
}

TEST_F(Puddles, ACopyOwnsItsBuffersAndItsTextureHolds) {
    auto* original = new CPxl3DCharco;
    ASSERT_TRUE(Make(*original, 8, 1000, CRectangulo(0, 0, 10, 10), 1));
    CPxl3DCharco copy(*original);
    std::vector<TVertexBufferHandle> buffers;
    for (int i = 0; i < 4; ++i) {
        buffers.push_back(original->Child(i).VertexBuffer());
        buffers.push_back(copy.Child(i).VertexBuffer());
    }
    EXPECT_EQ(LiveBuffers(device, buffers), 8);
    delete original;
    EXPECT_EQ(LiveBuffers(device, buffers), 4);
    ASSERT_TRUE(pxlTextureList.Exists(CPxl3DCharco::kTextura));
    EXPECT_TRUE(copy.Paso(10, nullptr));
    EXPECT_TRUE(copy.Dibuja(&recorder, C3DPoint(5, 5, 0), 1.0f, CPxl3DCharco::kTodos, nullptr));
    EXPECT_EQ(recorder.indexed.size(), 4u);
    copy.Destroy();
    EXPECT_FALSE(pxlTextureList.Exists(CPxl3DCharco::kTextura));
}

} // namespace
