/*
 * Tests the vertex frames of a model and the packing of their positions into 32-bit words.
 * CompressNuevo measures one box over the frames of a set, writes each position as steps within
 * that box and drops the float vertices; decoding looks the steps up in per-axis tables. Sets
 * loaded in the older packing have no tables and decode on a fixed signed grid instead. The tables
 * can be shared between copies of a set, but only one set owns them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Process.h"
#include "platform/headless/Headless.h"
#include "pxlkit/engine3d/Frames.h"
#include "pxlkit/engine3d/Model.h"

namespace {


// Fills only the vertices; the bounds stay as constructed until CalcBox or the packing works them
// out.
CPxl3DFrame FrameOf(std::vector<C3DPoint> points) {
    CPxl3DFrame f;
    for (const C3DPoint& p : points) f.vertices.Add(p);
    return f;
}

// A model of one part with one state holding the frames.
CPxl3DModel ModelOf(std::vector<std::vector<C3DPoint>> frames) {
    CPxl3DModel m;
    // Both levels need their size before they are indexed; the frames are then appended in the
    // order given.
    m.items.SetSize(1);
    m.items[0].states.SetSize(1);
    for (auto& points : frames) m.items[0].states[0].frames.Add(FrameOf(points));
    return m;
}

} // namespace

TEST(Frames, HookInsideTheFiveMetreCube) {
    // The limit of 5 is inclusive and taken per axis. (5, -5, 5) lies about 8.66 from the origin
    // and still counts, so this is a cube and not a sphere.
    const struct {
        C3DPoint hook;
        bool has;
    } cases[] = {{{200, 200, 200}, false}, {{5, -5, 5}, true}, {{5.0001f, 0, 0}, false}, {{0, 0, -5.0001f}, false},
                 {{0, 0, 0}, true}};
    for (const auto& c : cases) {
        CPxl3DFrame f;
        f.hook = c.hook;
        EXPECT_EQ(f.HaveHook(), c.has) << c.hook.x << "," << c.hook.y << "," << c.hook.z;
    }
}

TEST(Frames, CalcBoxCentresTheFrameOnTheOrigin) {
    // The box runs from (2, 1, 0) to (4, 3, 6) and its centre is (3, 2, 3). Subtracting that moves
    // the first vertex to (-1, -1, -3).
    CPxl3DFrame f = FrameOf({{2, 1, 0}, {4, 3, 6}, {3, 2, 1}});
    f.CalcBox(true);
    EXPECT_EQ(f.vertices[0], C3DPoint(-1, -1, -3));
    EXPECT_EQ(f.vertices[1], C3DPoint(1, 1, 3));
    EXPECT_EQ(f.bounds, C3DBox(-1, -1, -3, 1, 1, 3));
    EXPECT_EQ(f.Center(), C3DPoint(0, 0, 0));

    // Without centring, the bounds are measured but the vertices stay where they are.
    CPxl3DFrame g = FrameOf({{2, 1, 0}, {4, 3, 6}});
    g.CalcBox(false);
    EXPECT_EQ(g.vertices[0], C3DPoint(2, 1, 0));
    EXPECT_EQ(g.bounds, C3DBox(2, 1, 0, 4, 3, 6));

    // No vertex narrows the limits, so they stay inverted, and asking for centring must not
    // disturb them.
    CPxl3DFrame empty;
    empty.CalcBox(true);
    EXPECT_EQ(empty.bounds, C3DBox(kFloatMax, kFloatMax, kFloatMax, -kFloatMax, -kFloatMax, -kFloatMax));
}

// The size limit applies to the box around all frames together, and exactly 6 still packs. A
// refusal changes nothing in the frames and shows one message box.
TEST(Frames, ModelOverSixMetresIsRefusedWithTheMessage) {
    const struct {
        float extent;
        bool packs;
    } cases[] = {{6.0f, true}, {6.0001f, false}};
    for (const auto& c : cases) {
        // Clears message boxes left by earlier work, since the count below must be this case's
        // own.
        plat::headless::Reset();
        // The longest axis is z, shared between two frames.
        CPxl3DModel m = ModelOf({{{0, 0, -1}, {1, 1, 0}}, {{0.5f, 0.5f, c.extent - 1}}});
        m.CompressNuevo();
        const CPxl3DFrameSet& set = m.items[0].states[0];
        EXPECT_EQ(m.CompressedNew(), c.packs ? 1 : 0) << c.extent;
        EXPECT_EQ(set.CompressedNew(), c.packs) << c.extent;
        EXPECT_EQ(set.frames[0].Compressed(), c.packs) << c.extent;
        // Packing gives up the float vertices, while a refused frame keeps both of its own.
        EXPECT_EQ(set.frames[0].vertices.count, c.packs ? 0 : 2) << c.extent;
        const auto& boxes = plat::headless::MessageBoxes();
        ASSERT_EQ(boxes.size(), c.packs ? 0u : 1u) << c.extent;
        if (!c.packs) {
            // The accented letter is a single byte. The escape ends before the s, which is not a
            // hexadecimal digit.
            EXPECT_EQ(boxes[0].text, "No se puede comprimir un objeto de m\xE1s de 3 metros de radio.");
            EXPECT_EQ(boxes[0].caption, "Exportador 3D");
            EXPECT_EQ(boxes[0].style, plat::kMbIconError);
        }
    }
    plat::headless::Reset();
}

TEST(Frames, BoxCornersPackToTheEndIndicesAndDecodeToThemselves) {
    // The box is 6 by 1 by 2, so the steps are 6/512, 1/512 and 2/2048. Unequal sides would reveal
    // an axis that used another's step.
    const C3DPoint min(-1.5f, -0.25f, 0), max(4.5f, 0.75f, 2);
    CPxl3DModel m = ModelOf({{min, max, {0, 0, 1}}});
    m.CompressNuevo();
    const CPxl3DFrameSet& set = m.items[0].states[0];
    ASSERT_EQ(set.frames[0].packed.count, 3);
    const uint32_t atMin = set.frames[0].packed[0], atMax = set.frames[0].packed[1];
    EXPECT_EQ(atMin, 0u);
    // The word holds x in bits 0-9, y in bits 10-19 and z in the upper 12. The maximum packs to
    // 512, 512 and 2048, one past the last full step, which lets it decode exactly.
    EXPECT_EQ(atMax & 0x3FF, 512u);
    EXPECT_EQ((atMax >> 10) & 0x3FF, 512u);
    EXPECT_EQ(atMax >> 20, 2048u);
    EXPECT_EQ(set.Decode(atMin), min);
    EXPECT_EQ(set.Decode(atMax), max);
    // (0, 0, 1): x 1.5 / (6 / 512) = 128 steps, y 0.25 / (1 / 512) = 128, z 1 / (2 / 2048) = 1024.
    EXPECT_EQ(set.frames[0].packed[2], 1024u << 20 | 128u << 10 | 128u);
    // Each table entry is the box minimum plus the index times the step; here -1.5 + 1.171875 =
    // -0.328125.
    EXPECT_EQ(set.DesCompX()[100], -1.5f + 100 * (6.0f / 512));
    EXPECT_EQ(m.LimitMin(), min);
    EXPECT_EQ(m.LimitMax(), max);
}

TEST(Frames, PackedPositionsDecodeWithinOneStepBelowTheOriginal) {
    // Multiplying by 37 modulo 200 visits each y value once in a scattered order, so y does not
    // simply rise along with x and z.
    std::vector<C3DPoint> points;
    for (int i = 0; i < 200; ++i)
        points.push_back(C3DPoint(-2.0f + 0.0173f * i, 1.0f + 0.00711f * ((i * 37) % 200), -0.5f + 0.0029f * i));
    CPxl3DModel m = ModelOf({points, points});
    m.CompressNuevo();
    const C3DPoint step((m.LimitMax().x - m.LimitMin().x) / 512, (m.LimitMax().y - m.LimitMin().y) / 512,
                        (m.LimitMax().z - m.LimitMin().z) / 2048);
    std::vector<C3DPoint> out(points.size());
    ASSERT_TRUE(m.items[0].states[0].Positions(1, out.data()));
    for (size_t i = 0; i < points.size(); ++i) {
        // Packing rounds down to a whole step, so the original is at or above the decoded value by
        // less than one step. The small margins only absorb float rounding.
        const C3DPoint d = points[i] - out[i];
        EXPECT_GE(d.x, -1e-5f) << i;
        EXPECT_LT(d.x, step.x * 1.0001f) << i;
        EXPECT_GE(d.y, -1e-5f) << i;
        EXPECT_LT(d.y, step.y * 1.0001f) << i;
        EXPECT_GE(d.z, -1e-5f) << i;
        EXPECT_LT(d.z, step.z * 1.0001f) << i;
    }
    // The model has frames 0 and 1; an index past them is refused.
    EXPECT_FALSE(m.items[0].states[0].Positions(2, out.data()));
}

// A second packing has no float vertices left to work from, so it must leave the words alone,
// whether asked for on the set or on the model.
TEST(Frames, PackingTwiceKeepsTheWords) {
    CPxl3DModel m = ModelOf({{{0, 0, 0}, {1, 2, 3}, {0.5f, 0.25f, 2}}});
    m.CompressNuevo();
    CPxl3DFrameSet& set = m.items[0].states[0];
    const std::vector<uint32_t> words(set.frames[0].packed.items, set.frames[0].packed.items + 3);
    set.CompressNuevo();
    m.CompressNuevo();
    ASSERT_EQ(set.frames[0].packed.count, 3);
    EXPECT_EQ(std::vector<uint32_t>(set.frames[0].packed.items, set.frames[0].packed.items + 3), words);
}

TEST(Frames, OlderPackingDecodesOnItsGrid) {
    // Fields (x, y, z) in bits 2-11, 12-21 and 22-31.
    auto word = [](int x, int y, int z) {
        // The mask cuts a negative value to its ten bits; otherwise its sign bits would run into
        // the higher fields.
        return static_cast<uint32_t>(x & 0x3FF) << 2 | static_cast<uint32_t>(y & 0x3FF) << 12 |
               static_cast<uint32_t>(z & 0x3FF) << 22;
    };
    // Fields are signed and one step is 3/512 = 0.005859375, so -512 gives -3 and 511 gives just
    // under 3.
    EXPECT_EQ(CPxl3DFrameSet::DecodeOld(word(-512, 0, 511)), C3DPoint(-3.0f, 0, 2.994140625f));
    // The shift form carries the top seven bits of the next lower field into y and z.
    EXPECT_EQ(CPxl3DFrameSet::DecodeOldShift(word(-512, 0, 511)), C3DPoint(-3.0f, 64 * 3 / 65536.0f, 2.994140625f));
    const uint32_t w = word(511, -1, 2);
    EXPECT_EQ(CPxl3DFrameSet::DecodeOld(w), C3DPoint(511 * 0.005859375f, -0.005859375f, 2 * 0.005859375f));
    // With x = 511 the top seven of its ten bits are 63, and with y = -1 they are 127. They add 63
    // * 3 / 65536 to y and 127 * 3 / 65536 to z, less than one step each.
    const C3DPoint s = CPxl3DFrameSet::DecodeOldShift(w);
    EXPECT_EQ(s.x, 511 * 0.005859375f);
    EXPECT_EQ(s.y, -0.005859375f + 63 * 3 / 65536.0f);
    EXPECT_EQ(s.z, 2 * 0.005859375f + 127 * 3 / 65536.0f);
    // A set loaded in the older packing decodes through the grid.
    CPxl3DFrameSet old;
    // The flag is set without any tables, which is what sends Positions to the fixed grid.
    old.compressed = true;
    CPxl3DFrame f;
    f.packed.Add(word(-512, 0, 511));
    old.frames.Add(f);
    C3DPoint out;
    ASSERT_TRUE(old.Positions(0, &out));
    EXPECT_EQ(out, C3DPoint(-3.0f, 0, 2.994140625f));
}

// A copy takes the table pointers but not the ownership, so releasing through it is harmless and
// frees nothing.
TEST(Frames, CopiesShareButDoNotOwnTheTables) {
    CPxl3DFrameSet set;
    // The sizes cover all values of the packed fields: 1024 for ten bits and 4096 for twelve.
    set.InformaIndices(new float[1024](), new float[1024](), new float[4096]());
    set.tablesOwned = true;
    CPxl3DFrameSet copy(set);
    EXPECT_EQ(copy.DesCompX(), set.DesCompX());
    EXPECT_TRUE(copy.CompressedNew());
    EXPECT_FALSE(copy.IndDescomValidos());
    copy.LiberaIndicesDescomp();
    EXPECT_NE(copy.DesCompX(), nullptr);
    // The owner frees the tables and clears its own pointers only. The copy's pointers now lead to
    // freed memory, so it must not be decoded with after this.
    set.LiberaIndicesDescomp();
    EXPECT_EQ(set.DesCompX(), nullptr);
    EXPECT_FALSE(set.IndDescomValidos());
}
