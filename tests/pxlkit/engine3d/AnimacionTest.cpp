/*
 * Tests loading animations from text and from binary data, frame and track indexing, and the steps
 * that prepare an animation for use. Helpers build the input in memory, so each expected number
 * can be worked out from the small formulas that generate it. Neither form carries a bone count,
 * so SetNumHuesos has to come before a load.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "pxlkit/engine3d/Animacion.h"
#include "MemFile.h"

namespace {

// Three frames of a two-bone animation: frame i has the root at (10 + i, 20 + 10 i, 5 + i).
std::string TwoBoneText(const char* hooks)
{
    std::string t = hooks;
    for (int b = 0; b < 2; ++b) {
        t += "hueso |3|\n";
        for (int i = 0; i < 3; ++i) {
            char line[128];
            // The second bone is one unit further along x and z but has the same y. Text outside
            // the bars is ignored by the field readers, so the brackets and commas are decoration.
            std::snprintf(line, sizeof line, "|%d||%d||%d| (|0|,|0|,|0|,|1|)\n", 10 + i + b, 20 + 10 * i, 5 + i + b);
            t += line;
        }
    }
    return t;
}

bool LoadText(CAnimacion& a, const std::string& text, int bones)
{
    FILE* f = TextStream(text);
    a.SetNumHuesos(bones);
    const bool ok = a.Load(f);
    std::fclose(f);
    return ok;
}

} // namespace

TEST(Animacion, FieldReadersTakeWhatStandsBetweenBars)
{
    FILE* f = TextStream("abc |42| rest");
    EXPECT_EQ(ReadInt(f), 42);
    // The reader stops just after the closing bar, ready for the next field.
    EXPECT_EQ(std::ftell(f), 8);
    std::fclose(f);

    f = TextStream("|| |x| |123456789| |7|");
    EXPECT_EQ(ReadCad(f), "");
    EXPECT_EQ(ReadInt(f), 0);          // "x" is no number
    EXPECT_EQ(ReadInt(f), 1234567);    // seven characters kept, the rest skipped to the bar
    EXPECT_EQ(ReadInt(f), 7);
    EXPECT_FALSE(std::feof(f));
    std::fclose(f);

    f = TextStream("|1.5e2| |-0.25| |nan| |0x10| |12345678901234567890123|");
    EXPECT_EQ(Readfloat(f), 150.0f);
    EXPECT_EQ(Readfloat(f), -0.25f);
    EXPECT_EQ(Readfloat(f), 0.0f);     // decimal numbers only
    EXPECT_EQ(Readfloat(f), 0.0f);
    // A float field keeps 19 characters, so the last four of the 23 digits are dropped.
    EXPECT_FLOAT_EQ(Readfloat(f), 1234567890123456789.0f);
    std::fclose(f);

    // The end of the file ends a field and is seen by the loaders.
    f = TextStream("|12");
    // A field without its closing bar gives 0, not the 12 read so far.
    EXPECT_EQ(ReadInt(f), 0);
    EXPECT_TRUE(std::feof(f));
    std::fclose(f);
}

TEST(Animacion, HookBlockKeepsTheEntriesFlaggedS)
{
    CAnimacion a;
    // After the flag comes a count, then an index and a flag for each entry; a position follows
    // only where that flag is S. Entry 10 is flagged N, so the first hook kept is 11.
    ASSERT_TRUE(LoadText(a, TwoBoneText("|S| |3| |10| |N| |11| |S| |1||2||3| |12| |S| |4||5||6|\n"), 2));
    EXPECT_TRUE(a.HasHook());
    EXPECT_EQ(a.GetHooks().Tam(), 2);
    EXPECT_EQ(a.GetFirstHook(), 11);
    EXPECT_EQ(a.GetLastHook(), 12);
    EXPECT_TRUE(a.GetHook(12) == Vector(4, 5, 6));
    // Indices wrap over the two kept hooks: (13 - 11) % 2 is 0, the first one.
    EXPECT_TRUE(a.GetHook(13) == Vector(1, 2, 3));  // wrapped
    EXPECT_EQ(a.Tracks(), 2);
    EXPECT_EQ(a.GetLfr(1)->Tam(), 3);
    // Frame 2 of the second bone: 5 + 2 + 1.
    EXPECT_EQ(a.GetLfr(1)->GetFrame(2).pos.z, 8.0f);

    CAnimacion none;
    ASSERT_TRUE(LoadText(none, TwoBoneText("|N|\n"), 2));
    EXPECT_FALSE(none.HasHook());
    EXPECT_EQ(none.GetHooks().Tam(), 0);
    EXPECT_TRUE(none.GetHook(5) == Vector());
}

TEST(Animacion, TextLoadFailsOnAnEmptyTrackOrAnEarlyEnd)
{
    CAnimacion empty;
    EXPECT_FALSE(LoadText(empty, "|N| |0|", 1));
    const std::string whole = TwoBoneText("|N|\n");
    // The cuts leave nothing, the hook flag alone, about half the text, and a last field that
    // lacks its closing bar.
    for (size_t cut : {size_t(0), size_t(3), whole.size() / 2, whole.size() - 3}) {
        CAnimacion a;
        EXPECT_FALSE(LoadText(a, whole.substr(0, cut), 2)) << cut;
    }
    // A huge count in a short file ends at the end of the file.
    CAnimacion huge;
    // Seven digits are the most an integer field keeps, so the count arrives whole and the loader
    // has to stop at the end of the data.
    EXPECT_FALSE(LoadText(huge, "|S| |9999999| |1| |S| |1||2||3|", 1000000));
}

TEST(Animacion, BinaryFormWithoutHooksHasItsFirstRecordAtOffsetFive)
{
    std::string bytes;
    // Layout: a four-byte frame count, a hook flag byte, then track after track with seven floats
    // per frame, position first and rotation after.
    PutLong(bytes, 2);
    bytes += char(0);
    for (int b = 0; b < 2; ++b)
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < 7; ++k)
                PutFloat(bytes, float(100 * b + 10 * i + k));
    ASSERT_EQ(bytes.size(), 5u + 2 * 2 * 28);
    MemFile file(bytes);
    CAnimacion a;
    a.SetNumHuesos(2);
    ASSERT_TRUE(a.LoadBinary(file));
    EXPECT_EQ(a.GetNumFrames(), 2);
    EXPECT_FALSE(a.HasHook());
    const SInfo& first = a.GetLfr(0)->GetFrame(0);
    EXPECT_EQ(first.pos.x, 0.0f);
    EXPECT_EQ(first.q.w, 6.0f);
    // Bone 1, frame 1, component 1: 100 + 10 + 1.
    EXPECT_EQ(a.GetLfr(1)->GetFrame(1).pos.y, 111.0f);
}

TEST(Animacion, BinaryFormChecksItsHooksAndTracksAgainstTheFile)
{
    // The hook range and the record counts are independent arguments, so a header can promise more
    // than the data holds.
    auto build = [](int32_t frames, uint8_t flag, int32_t first, int32_t last, int hookRecords, int trackRecords) {
        std::string b;
        PutLong(b, frames);
        b += char(flag);
        // The first and last hook indices are present only when the flag is 1.
        if (flag == 1) {
            PutLong(b, first);
            PutLong(b, last);
            for (int i = 0; i < hookRecords * 3; ++i)
                PutFloat(b, float(i));
        }
        for (int i = 0; i < trackRecords * 7; ++i)
            PutFloat(b, 1.0f);
        return b;
    };
    struct Case {
        const char* what;
        std::string bytes;
        bool ok;
    };
    // The good case needs two hooks, since the range 3 to 4 includes both ends, and 2 bones * 2
    // frames = 4 track records. The range of every int spans 2^32 entries, a count that does not
    // fit in 32 bits.
    const Case cases[] = {
        {"hooks 3 to 4 and two bones of two frames", build(2, 1, 3, 4, 2, 4), true},
        {"last before first", build(2, 1, 4, 3, 2, 4), false},
        {"hook range past the file", build(2, 1, 0, 1000000, 2, 4), false},
        {"hook range of every int", build(2, 1, INT32_MIN, INT32_MAX, 0, 0), false},
        {"tracks past the file", build(2, 0, 0, 0, 0, 3), false},
        {"huge frame count", build(INT32_MAX, 0, 0, 0, 0, 4), false},
        {"negative frame count", build(-1, 0, 0, 0, 0, 0), false},
        {"no frames", build(0, 0, 0, 0, 0, 0), false},
        {"short header", std::string("\x02\x00\x00", 3), false},
    };
    for (const Case& c : cases) {
        MemFile file(c.bytes);
        CAnimacion a;
        a.SetNumHuesos(2);
        EXPECT_EQ(a.LoadBinary(file), c.ok) << c.what;
    }
    MemFile file(cases[0].bytes);
    CAnimacion a;
    a.SetNumHuesos(2);
    ASSERT_TRUE(a.LoadBinary(file));
    EXPECT_TRUE(a.HasHook());
    EXPECT_EQ(a.GetFirstHook(), 3);
    // The second hook record holds floats 3, 4 and 5.
    EXPECT_TRUE(a.GetHook(4) == Vector(3, 4, 5));
}

TEST(Animacion, FrameAndTrackIndexing)
{
    CFrame track;
    for (int i = 0; i < 4; ++i) {
        SInfo s;
        s.pos.x = float(i);
        track += s;
    }
    // Frame numbers wrap in both directions over the four frames: -1 gives 3 and 9 gives 1.
    EXPECT_EQ(track.GetFrame(-1).pos.x, 3.0f);
    EXPECT_EQ(track.GetFrame(9).pos.x, 1.0f);
    int i = -6;
    // The pointer form also writes the wrapped number back: -6 + 8 = 2.
    EXPECT_EQ(track.GetFrame(&i).pos.x, 2.0f);
    EXPECT_EQ(i, 2);
    CFrame empty;
    // An empty track has nothing to wrap over and yields a zero frame.
    EXPECT_EQ(empty.GetFrame(7).pos.x, 0.0f);

    CAnimacion a;
    a.Init(20, 3);
    (*a.GetLfr(0))[0].pos.x = 1;
    (*a.GetLfr(19))[0].pos.x = 19;
    // Track numbers are clamped to the first or last track, unlike frame numbers, while GetLfr
    // gives null outside the range.
    EXPECT_EQ(a[-5][0].pos.x, 1.0f);
    EXPECT_EQ(a[100][0].pos.x, 19.0f);
    EXPECT_EQ(a.GetLfr(20), nullptr);
    EXPECT_EQ(a.GetLfr(3)->Tam(), 3);
}

TEST(Animacion, PreparationSteps)
{
    CAnimacion a;
    ASSERT_TRUE(LoadText(a, TwoBoneText("|S| |2| |1| |S| |100||200||0| |2| |S| |100||200||0|\n"), 2));
    a.SetNumFrames(3);

    // Each step works on its own copy, so one step's changes don't reach the next.
    CAnimacion centred(a);
    centred.CentraTrayectoria();
    for (int i = 0; i < 3; ++i) {
        const SInfo& r = centred.GetLfr(0)->GetFrame(i);
        EXPECT_EQ(r.pos.x, 0.0f);
        EXPECT_EQ(r.pos.y, 0.0f);
        EXPECT_EQ(r.pos.z, float(5 + i));
        // The root's x and y in a frame are taken from each bone in that frame: 11 + i - (10 + i)
        // = 1. Heights stay.
        EXPECT_EQ(centred.GetLfr(1)->GetFrame(i).pos.x, 1.0f);  // the child keeps its place beside the root
    }

    CAnimacion hooked(a);
    hooked.CentraHook();
    // A hook's index selects the root frame whose x and y are subtracted: 100 - 11 and 200 - 30.
    // Its z is unchanged.
    EXPECT_TRUE(hooked.GetHook(1) == Vector(89, 170, 0));  // root item 1 is at (11, 30)
    EXPECT_TRUE(hooked.GetHook(2) == Vector(88, 160, 0));

    CAnimacion zeroed(a);
    zeroed.OffSetCero();
    // Only the root's x and y of frame 0 are removed, from all frames alike, so the motion is
    // kept: 13 - 10 = 3 for the child in frame 2.
    EXPECT_TRUE(zeroed.GetOffset() == Vector(10, 20, 0));
    EXPECT_EQ(zeroed.GetLfr(1)->GetFrame(2).pos.x, 3.0f);
    EXPECT_EQ(zeroed.GetLfr(1)->GetFrame(2).pos.z, 8.0f);

    a.CalcSpeed();
    // The root moves 2 in x and 20 in y from first to last frame; this is divided by the 3 frames
    // and by 100.
    EXPECT_NEAR(a.GetSpeed().x, 0.02f / 3, 1e-7f);
    EXPECT_NEAR(a.GetSpeed().y, 0.2f / 3, 1e-7f);

    // Root turned a quarter round the vertical: its y axis points along +x.
    const float h = 0.70710677f;
    for (int i = 0; i < 3; ++i)
        (*a.GetLfr(0))[i].q = Quat(h, 0, 0, h);
    a.AnguloCalibracion();
    EXPECT_NEAR(a.GetAnguloCalibracion(), 1.5707964f, 1e-5f);
    a.SetOffset(Vector(0, 7, 0));
    a.CalcDesp();
    ASSERT_EQ(a.DespCount(), 3);
    EXPECT_TRUE(a.GetDespAnim(0).desp == Vector(0, 7, 0));
    // Frame 0 carries the offset, and later frames hold the step from the frame before, not the
    // distance from the start. The angle is the root's own angle in that frame.
    EXPECT_TRUE(a.GetDespAnim(2).desp == Vector(1, 10, 1));
    EXPECT_NEAR(a.GetDespAnim(1).angulo, 1.5707964f, 1e-5f);

    // Assignment copies the tracks but not the hooks' positions or the speed.
    CAnimacion b;
    b = a;
    EXPECT_EQ(b.Tracks(), 2);
    EXPECT_TRUE(b.HasHook());
    // The flag is copied while the list stays empty, so after an assignment HasHook does not imply
    // that a hook exists. The copy constructor does keep them, as the CentraHook step relies on.
    EXPECT_EQ(b.GetHooks().Tam(), 0);
    EXPECT_EQ(b.GetSpeed().y, 0.0f);
}
