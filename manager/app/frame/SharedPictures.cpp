/*
 * Loads, releases and draws the small pictures that many screens share. Loading here goes through
 * LoadPicture and LoadMask, which leave a surface empty when its file fails, so drawing code asks
 * Created() instead of keeping an error. The table of star files drives both loading and release,
 * so a set added there is handled at both ends. The two list bar functions share one numbering of
 * row states: 0 at rest, 2 lit, 4 disabled.
 */
#include "manager/app/frame/SharedPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/ScreenDepth.h"

CStarSet gSmallBlackStars;
CStarSet gLargeBlackStars;
CStarSet gSmallWhiteStars;
CStarSet gLargeWhiteStars;
CPxlSurface gRoleIcons[kRoleIcons];
CPxlSurface gStatusIcons[kStatusIcons];
CFootMark gFootMarks[kFootMarks];
CPxlSurface gAwardMasks[4];

namespace {

// The files of one star set: full star, its mask, half star, its mask.
struct StarFiles {
    CStarSet* set;
    const char* full;
    const char* fullMask;
    const char* half;
    const char* halfMask;
};

// In loading order; the white sets take their own copies of the black sets' masks.
const StarFiles kStarFiles[] = {
    {&gSmallBlackStars, "Graficos\\Estrellas\\estrella_mini1_negra.bmp", "Graficos\\Estrellas\\estrella_mini1_alpha.bmp",
     "Graficos\\Estrellas\\estrella_mini2_negra.bmp", "Graficos\\Estrellas\\estrella_mini2_alpha.bmp"},
    {&gLargeBlackStars, "Graficos\\Estrellas\\estrella_big1_negra.bmp", "Graficos\\Estrellas\\estrella_big1_alpha.bmp",
     "Graficos\\Estrellas\\estrella_big2_negra.bmp", "Graficos\\Estrellas\\estrella_big2_alpha.bmp"},
    {&gSmallWhiteStars, "Graficos\\Estrellas\\estrella_mini1_blanca.bmp",
     "Graficos\\Estrellas\\estrella_mini1_alpha.bmp", "Graficos\\Estrellas\\estrella_mini2_blanca.bmp",
     "Graficos\\Estrellas\\estrella_mini2_alpha.bmp"},
    {&gLargeWhiteStars, "Graficos\\Estrellas\\estrella_big1_blanca.bmp", "Graficos\\Estrellas\\estrella_big1_alpha.bmp",
     "Graficos\\Estrellas\\estrella_big2_blanca.bmp", "Graficos\\Estrellas\\estrella_big2_alpha.bmp"},
};

const char* const kFootFiles[kFootMarks][2] = {
    {"Graficos\\botones\\Otros\\diestro.bmp", "Graficos\\botones\\Otros\\diestro_alpha.bmp"},
    {"Graficos\\botones\\Otros\\zurdo.bmp", "Graficos\\botones\\Otros\\zurdo_alpha.bmp"},
    {"Graficos\\botones\\Otros\\ambi.bmp", "Graficos\\botones\\Otros\\ambi_alpha.bmp"},
};

void FreeStars(CStarSet& set)
{
    set.full.Destroy();
    set.fullMask.Destroy();
    set.half.Destroy();
    set.halfMask.Destroy();
}

bool LoadStars(CStarSet& set, const StarFiles& f)
{
    // Each load stands to the left of the && so that it runs even after an earlier one failed; the
    // other way round, one missing file would leave the rest of the set unloaded.
    bool ok = LoadPicture(set.full, f.full);
    ok = LoadMask(set.fullMask, f.fullMask) && ok;
    ok = LoadPicture(set.half, f.half) && ok;
    return LoadMask(set.halfMask, f.halfMask) && ok;
}

} // namespace

// The target size comes from the picture alone, and both surfaces are read from their own corner
// (0, 0), so a mask has to line up with its picture pixel for pixel.
void BlendPicture(CPxlDrawContext& ctx, CPxlSurface& picture, CPxlSurface& mask, int x, int y)
{
    if (picture.Created() && mask.Created())
        ctx.DrawMix(CRectangulo(x, y, x + picture.Width(), y + picture.Height()), mask, CPunto(0, 0), picture,
                    CPunto(0, 0));
}

bool LoadPicture(CPxlSurface& surface, const char* name)
{
    if (surface.Create(name, 0, kNoColorKey, PxlGetDepth()))
        return true;
    surface.Destroy();
    return false;
}

bool LoadMask(CPxlSurface& surface, const char* name)
{
    if (surface.CreateAlpha(name, 0, kNoColorKey))
        return true;
    surface.Destroy();
    return false;
}

bool LoadSharedPictures()
{
    // Only the black stars count: every list row draws them.
    bool stars = true;
    // A failed set does not stop the loop, and only the two black sets can turn the result false.
    // A missing white star or icon still gives true and simply leaves its surface empty.
    for (const StarFiles& f : kStarFiles) {
        const bool loaded = LoadStars(*f.set, f);
        if (f.set == &gSmallBlackStars || f.set == &gLargeBlackStars)
            stars = loaded && stars;
    }
    char name[64];
    for (int i = 0; i < kRoleIcons; ++i) {
        // The file number runs one ahead of the index and is padded to two digits: i = 0 reads
        // camrol01.bmp and i = 17 reads camrol18.bmp.
        std::snprintf(name, sizeof name, "graficos\\camrol%02u.bmp", static_cast<unsigned>(i + 1));
        LoadPicture(gRoleIcons[i], name);
    }
    for (int i = 0; i < kStatusIcons; ++i) {
        // These files count from 0 without padding, so i = 0 reads incidencia0.bmp and i = 10
        // reads incidencia10.bmp.
        std::snprintf(name, sizeof name, "graficos\\ingles\\incidencia%u.bmp", static_cast<unsigned>(i));
        LoadPicture(gStatusIcons[i], name);
    }
    for (int i = 0; i < kFootMarks; ++i) {
        LoadPicture(gFootMarks[i].picture, kFootFiles[i][0]);
        LoadMask(gFootMarks[i].mask, kFootFiles[i][1]);
    }
    LoadListPictures();
    return stars;
}

void FreeSharedPictures()
{
    for (CPxlSurface& mask : gAwardMasks)
        mask.Destroy();
    for (const StarFiles& f : kStarFiles)
        FreeStars(*f.set);
    for (CPxlSurface& icon : gRoleIcons)
        icon.Destroy();
    for (CPxlSurface& icon : gStatusIcons)
        icon.Destroy();
    for (CFootMark& mark : gFootMarks) {
        mark.picture.Destroy();
        mark.mask.Destroy();
    }
    FreeListPictures();
}

// Walks the longer axis one pixel at a time and the shorter one by a fraction, so neighbouring
// squares leave no gap. From (0, 0) to (10, 5) there are 10 squares, x grows by 1 and y by 0.5,
// and the last square starts at (9, 4).
void DrawLine(CPxlSurface& surface, float x1, float y1, float x2, float y2, uint32_t colour, int32_t size)
{
    const float w = static_cast<float>(surface.Width()), h = static_cast<float>(surface.Height());
    const auto clampTo = [](float v, float top) { return v < 0 ? 0.0f : v > top ? top : v; };
    // The ends are clamped before the distances are measured, which keeps the number of squares
    // within the longer side of the surface.
    x1 = clampTo(x1, w);
    x2 = clampTo(x2, w);
    y1 = clampTo(y1, h);
    y2 = clampTo(y2, h);
    const int dx = static_cast<int>(x2 - x1), dy = static_cast<int>(y2 - y1);
    // Ends less than a pixel apart on both axes draw nothing. This also guards the divisions
    // below: past this point the longer distance is at least 1.
    if (dx == 0 && dy == 0)
        return;
    const int n = std::max(std::abs(dx), std::abs(dy));
    float xStep, yStep;
    if (std::abs(dx) >= std::abs(dy)) {
        xStep = dx > 0 ? 1.0f : -1.0f;
        yStep = static_cast<float>(dy) / static_cast<float>(std::abs(dx));
    } else {
        yStep = dy > 0 ? 1.0f : -1.0f;
        xStep = static_cast<float>(dx) / static_cast<float>(std::abs(dy));
    }
    float x = x1, y = y1;
    const float s = static_cast<float>(size);
    for (int k = 0; k < n; ++k) {
        surface.IdxFillRect(CRectangulo(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + s),
                                        static_cast<int>(y + s)),
                            colour);
        x += xStep;
        y += yStep;
    }
}

void DrawValueBar(CPxlDrawContext& ctx, CRectangulo star, const CPunto* step, CPxlSurface& full, CPxlSurface& fullMask,
                  CPxlSurface& half, CPxlSurface& halfMask, const CRectangulo* textRect, uint32_t value)
{
    // One half star for every ten points, counted from 9: 9 gives one half, 68 gives 69 / 10 = 6
    // or three full stars, 69 gives three and a half, 99 gives five full ones.
    uint32_t n = (value + 1) / 10;
    // This leaves before the number as well, so a value from 0 to 8 shows neither stars nor text.
    if (n == 0)
        return;
    while (n >= 2) {
        BlendPicture(ctx, full, fullMask, star.left, star.top);
        // The rectangle is the function's own copy, so the caller's stays where it was. The step
        // is read only here, after a full star, which first happens at value 19.
        star += *step;
        n -= 2;
    }
    if (n == 1)
        BlendPicture(ctx, half, halfMask, star.left, star.top);
    if (textRect && textRect->left < textRect->right && textRect->top < textRect->bottom) {
        char number[16];
        std::snprintf(number, sizeof number, "%u", value);
        ctx.Text(number, *textRect, 256, 0);
    }
}

void CListBars::Load(const char* folder)
{
    const std::string base(folder);
    const struct {
        CPxlSurface& picture;
        const char* name;
    } pictures[] = {{top, "barra_top.bmp"},         {topOn, "barra_top_on.bmp"}, {middle, "barra_med.bmp"},
                    {middleOn, "barra_med_on.bmp"}, {down, "barra_down.bmp"},    {downOn, "barra_down_on.bmp"}};
    for (const auto& p : pictures)
        LoadPicture(p.picture, (base + p.name).c_str());
    const struct {
        CPxlSurface& mask;
        const char* name;
        uint16_t factor;
    } masks[] = {
        {topMask, "barra_top_alpha.bmp", 256},      {topMask192, "barra_top_alpha.bmp", 192},
        {topMask100, "barra_top_alpha.bmp", 100},   {downMask, "barra_down_alpha.bmp", 256},
        {downMask192, "barra_down_alpha.bmp", 192}, {downMask100, "barra_down_alpha.bmp", 100},
    };
    // The same file is loaded once per strength because DoFactor changes the surface it is called
    // on. A mask that failed to load is not scaled, and 256 is full strength, so it needs no
    // scaling.
    for (const auto& m : masks)
        if (LoadMask(m.mask, (base + m.name).c_str()) && m.factor != 256)
            m.mask.DoFactor(m.factor);
}

void CListBars::Dress(CPxlButtonControl& row, bool first, bool last)
{
    // Middle rows get pictures without masks, and rest and disabled share one picture;
    // PaintListBar tells those two apart by strength.
    if (!first && !last) {
        row.SetImage(middle, 0, 0, 0, 0);
        row.SetImage(middleOn, 2, 0, 0, 0);
        row.SetImage(middle, 4, 0, 0, 0);
        return;
    }
    // In a list of a single row both flags are set and first wins, so that row takes the top bar.
    CPxlSurface& bar = first ? top : down;
    row.SetImage(bar, first ? topMask192 : downMask192, 0, 0, 0, 0);
    row.SetImage(first ? topOn : downOn, first ? topMask : downMask, 2, 0, 0, 0);
    row.SetImage(bar, first ? topMask100 : downMask100, 4, 0, 0, 0);
}

void PaintListBar(CPxlDrawContext& ctx, CPxlWindow& row, bool lit)
{
    // Disabled is tested first, so a disabled row never shows as lit.
    const int state = !row.Enabled() ? 4 : lit ? 2 : 0;
    CPxlSurface* picture = row.Image(state);
    CPxlSurface* mask = row.ImageMask(state);
    if (!picture || !picture->Created())
        return;
    const CRectangulo area(0, 0, picture->Width(), picture->Height());
    // A masked bar is drawn at full strength because its mask already carries the 192 or 100 of
    // the state. A bar without a mask gets the same figures directly, which keeps end and middle
    // rows equally bright.
    if (mask && mask->Created())
        ctx.DrawBitmapEx(0, 0, 255, area, *picture, mask, CPunto(0, 0), 256);
    else
        ctx.DrawBitmap(area, *picture, CPunto(0, 0), !row.Enabled() ? 100 : lit ? 256 : 192);
}
