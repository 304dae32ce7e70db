/*
 * Draws lines and star bars onto small in-memory surfaces and compares the exact set of coloured
 * pixels with a hand-worked one. The shared picture set is loaded from generated files, counted,
 * freed, and loaded again as files are deleted one after another. The last test builds a scroll
 * bar in a dialog and looks at which images its arrow buttons hold. Both tests that read pictures
 * write the files first, then call InitFiles, and end with EndFiles.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/SharedPictures.h"
#include "platform/FileSystem.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/gui/WindowFixture.h"
#include "support/TempDir.h"
#include "tools/world/WidgetPictures.h"

namespace {

using Squares = std::set<std::pair<int, int>>;

class SharedPicturesTest : public WindowFixture {
protected:
    // The pixels of a 32-bit surface that hold the value.
    static Squares Filled(CPxlSurface& s, uint32_t value)
    {
        // Comparing whole sets makes a stray pixel fail a test just as a missing one does, and
        // drawing order does not matter. The top byte is masked off before the comparison, so
        // value must fit in 24 bits or nothing matches.
        Squares found;
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x)
                if ((s.GetPixel(x, y) & 0xFFFFFF) == value)
                    found.insert({x, y});
        return found;
    }
    // A picture of one colour and an opaque mask, both w x h.
    static void Solid(CPxlSurface& picture, CPxlSurface& mask, int w, int h, uint32_t colour)
    {
        // ASSERT macros return from the enclosing function without a value, so this helper has to
        // be void and hands its surfaces back through references.
        ASSERT_TRUE(picture.Create(w, h, 32, 0, kNoColorKey));
        picture.IdxFillRect(colour);
        ASSERT_TRUE(mask.Create(w, h, 8, 0, kNoColorKey));
        mask.IdxFillRect(255);
    }
};

} // namespace

TEST_F(SharedPicturesTest, LinesAreSquaresUpToTheEndPoint)
{
    // The end point itself is left out: 0 to 3 gives x 0, 1 and 2. That is also why the clamped
    // case still reaches column 7, since its end becomes the width, 8.
    struct Case {
        float x1, y1, x2, y2;
        Squares expected;
    } cases[] = {
        {0, 0, 3, 0, {{0, 0}, {1, 0}, {2, 0}}},
        // Fractions dropped: three squares, y moving 2/3 a step.
        {0, 0, 3.9f, 2.9f, {{0, 0}, {1, 0}, {2, 1}}},
        // Steep: y leads, x moves a quarter a step and stays truncated to 0.
        {0, 0, 1, 4, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
        // Backwards: the leading step is -1.
        {3, 2, 0, 2, {{3, 2}, {2, 2}, {1, 2}}},
        // Both ends in one unit square: nothing.
        {1.2f, 1.2f, 1.9f, 1.9f, {}},
        // Clamped to the surface: from x 0 to the width.
        {-10, 5, 20, 5, {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}}},
    };
    for (const Case& c : cases) {
        // A fresh surface for each case keeps one line's pixels out of the next comparison.
        CPxlSurface s;
        ASSERT_TRUE(s.Create(8, 8, 32, 0, kNoColorKey));
        s.IdxFillRect(0);
        DrawLine(s, c.x1, c.y1, c.x2, c.y2, 0xFF0000, 1);
        EXPECT_EQ(Filled(s, 0xFF0000), c.expected) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}

TEST_F(SharedPicturesTest, LineSquaresTakeTheSize)
{
    CPxlSurface s;
    ASSERT_TRUE(s.Create(8, 8, 32, 0, kNoColorKey));
    s.IdxFillRect(0);
    DrawLine(s, 0, 0, 2, 0, 0x00FF00, 2);
    // The line has two steps, x 0 and x 1, and each paints a 2 x 2 square. They overlap in column
    // 1, so the result is 3 columns by 2 rows, going one column past the last step.
    EXPECT_EQ(Filled(s, 0x00FF00), (Squares{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}));
}

TEST_F(SharedPicturesTest, AValueBarShowsAHalfStarPerTenth)
{
    CPxlSurface full, fullMask, half, halfMask;
    Solid(full, fullMask, 2, 2, 0xFF0000);
    Solid(half, halfMask, 1, 2, 0x0000FF);
    // Stars are 3 pixels apart; each full star 2 red columns, a half star 1 blue column.
    struct Case {
        // The expected counts fit (value + 1) / 10 half stars, rounded down: 49 gives 5 halves, so
        // two full stars and a half, while 8 gives none and 9 gives one. 99 gives 10 halves, the
        // full five stars.
        uint32_t value;
        int fullStars;
        bool halfStar;
    } cases[] = {{99, 5, false}, {49, 2, true}, {9, 0, true}, {8, 0, false}, {0, 0, false}, {19, 1, false}};
    for (const Case& c : cases) {
        CPxlDrawContext ctx;
        ASSERT_TRUE(ctx.Create(20, 4, 32, 0, kNoColorKey));
        ctx.IdxFillRect(0);
        const CPunto step(3, 0);
        DrawValueBar(ctx, CRectangulo(1, 1, 3, 3), &step, full, fullMask, half, halfMask, nullptr, c.value);
        Squares red, blue;
        // Star k starts at column 1 + 3k and covers rows 1 and 2, so the fifth fills columns 13
        // and 14, inside the 20-pixel context.
        for (int k = 0; k < c.fullStars; ++k)
            for (int y : {1, 2})
                for (int x : {1 + 3 * k, 2 + 3 * k})
                    red.insert({x, y});
        // The half star takes the slot after the last full one: for 49 that is column 7.
        if (c.halfStar)
            blue = {{1 + 3 * c.fullStars, 1}, {1 + 3 * c.fullStars, 2}};
        EXPECT_EQ(Filled(ctx, 0xFF0000), red) << c.value;
        EXPECT_EQ(Filled(ctx, 0x0000FF), blue) << c.value;
    }
}

TEST_F(SharedPicturesTest, TheSampleWorldFillsEverySharedPictureAndOnlyAMissingStarFails)
{
    TempWorkDir dir;
    ASSERT_TRUE(world::WriteWidgetPictures());
    CPxlFile::InitFiles();
    // These point at the global surfaces themselves, so the same list can be counted again after
    // each load or free.
    std::vector<CPxlSurface*> all;
    for (CStarSet* set : {&gSmallBlackStars, &gLargeBlackStars, &gSmallWhiteStars, &gLargeWhiteStars})
        for (CPxlSurface* s : {&set->full, &set->fullMask, &set->half, &set->halfMask})
            all.push_back(s);
    for (CPxlSurface& s : gRoleIcons)
        all.push_back(&s);
    for (CPxlSurface& s : gStatusIcons)
        all.push_back(&s);
    for (CFootMark& m : gFootMarks) {
        all.push_back(&m.picture);
        all.push_back(&m.mask);
    }
    const auto filled = [&all] {
        int n = 0;
        for (CPxlSurface* s : all)
            n += s->Created();
        return n;
    };

    EXPECT_TRUE(LoadSharedPictures());
    // 16 is four star sets of four surfaces, 18 the role icons, 11 the status icons, and 6 three
    // foot marks with a picture and a mask each.
    EXPECT_EQ(filled(), 16 + 18 + 11 + 6);
    FreeSharedPictures();
    EXPECT_EQ(filled(), 0);

    // Role, status and foot pictures do not count; a star picture or mask does.
    struct Case {
        const char* missing;
        bool loads;
    } cases[] = {
        {"graficos\\camrol05.bmp", true},
        {"graficos\\ingles\\incidencia3.bmp", true},
        {"Graficos\\botones\\Otros\\zurdo_alpha.bmp", true},
        {"Graficos\\Estrellas\\estrella_mini1_blanca.bmp", true},
        {"Graficos\\Estrellas\\estrella_big2_alpha.bmp", false},
    };
    // Deleted files are not put back, so each load also lacks the files of the earlier cases. The
    // failing case must therefore stay last; placed earlier, it would make the later loads fail
    // too.
    for (const Case& c : cases) {
        ASSERT_TRUE(plat::DeleteFile(c.missing)) << c.missing;
        EXPECT_EQ(LoadSharedPictures(), c.loads) << c.missing;
        // Freed even after a failed load, so the next case starts without pictures left from this
        // one.
        FreeSharedPictures();
    }
    CPxlFile::EndFiles();
}

TEST_F(SharedPicturesTest, TheScrollBarShowsOnlyItsArrowsOnPictures)
{
    TempWorkDir dir;
    ASSERT_TRUE(world::WriteWidgetPictures());
    CPxlFile::InitFiles();
    CPxlDialog dialog;
    dialog.Create(main, CRectangulo(0, 0, 400, 300), "", 0, 0, CColor(0u), CColor(0u));
    CScrollBar bar;
    ASSERT_NE(bar.Create(&dialog, CRectangulo(10, 10, 26, 210), 77), 0);
    EXPECT_TRUE(bar.upOff.Created());
    EXPECT_TRUE(bar.downOff.Created());
    // The addresses are compared, not the pixels: row 0 of each arrow must refer to the bar's own
    // surface, so the bar has to outlive any use of those images.
    EXPECT_EQ(bar.BtnTL().Image(0), &bar.upOn);
    EXPECT_EQ(bar.BtnBR().Image(0), &bar.downOn);
    // The off pictures were offered to a row the library does not have.
    for (CPxlButtonControl* arrow : {&bar.BtnTL(), &bar.BtnBR()})
        for (int row = 1; row < CPxlWindow::kRows; ++row)
            EXPECT_FALSE(arrow->HaveImage(row)) << row;
    Update();
    // The dialog is closed while the bar still exists; as the later local, the bar is destroyed
    // before the dialog object.
    dialog.Close();
    CPxlFile::EndFiles();
}
