#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/RunLog.h"
#include "pxlkit/graphics2d/ColorTables.h"
#include "pxlkit/graphics2d/GraphicsFiles.h"
#include "pxlkit/graphics2d/PxlPaleta.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/ScreenDepth.h"

uint8_t hiCol565ToInd[2][65536];
uint8_t tabBlend[256][256];
uint8_t tabBrights[256][256];

namespace {

constexpr size_t kIndexFileSize = sizeof hiCol565ToInd;  // 131,072 bytes
constexpr int kPatterns = 8192;
uint8_t tabAliasing[kPatterns];
bool aliasingBuilt = false;

tagPALETTEENTRY Colour(int r, int g, int b) {
    return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 0};
}

// GetColorIndex's answers for the 256 entries: the nearest entry, the hint
// among equals, else the highest index. The entries are kept in cubes of 64
// levels a side; a search looks only into the cubes that can hold an entry
// as near as the best found (the hint to begin with): no entry elsewhere can
// come as near, nor tie.
class NearestColour {
public:
    explicit NearestColour(const tagPALETTEENTRY* pal) {
        for (int i = 0; i < kEntries; ++i) red[i] = pal[i].peRed, green[i] = pal[i].peGreen, blue[i] = pal[i].peBlue;
        int count[kCubes + 1] = {};
        for (int i = 0; i < kEntries; ++i) ++count[CubeOf(i) + 1];
        for (int c = 0; c < kCubes; ++c) count[c + 1] += count[c];
        for (int c = 0; c <= kCubes; ++c) cubeStart[c] = static_cast<uint16_t>(count[c]);
        for (int i = 0; i < kEntries; ++i) cubeEntries[count[CubeOf(i)]++] = static_cast<uint8_t>(i);
    }

    int Find(tagPALETTEENTRY colour, int hint) const {
        if (colour.peRed == 0 && colour.peGreen == 0 && colour.peBlue == 0) return 0;
        if (hint < 0 || hint >= kEntries) hint = kEntries / 2;
        const int32_t q[3] = {colour.peRed, colour.peGreen, colour.peBlue};
        const auto distance = [&](int i) {
            const int32_t dr = red[i] - q[0], dg = green[i] - q[1], db = blue[i] - q[2];
            return dr * dr + dg * dg + db * db;
        };
        const int32_t hintDistance = distance(hint);
        int32_t best = hintDistance, nearest = INT32_MAX;
        int highest = -1;
        // The cubes within the hint's distance on every axis.
        int reach = static_cast<int>(std::sqrt(static_cast<double>(best)));
        while ((reach + 1) * (reach + 1) <= best) ++reach;
        int low[3], high[3];
        for (int a = 0; a < 3; ++a) {
            low[a] = std::max(q[a] - reach, 0) >> kShift;
            high[a] = std::min(q[a] + reach, 255) >> kShift;
        }
        // How far outside a cube's levels the colour lies on one axis.
        const auto outside = [&](int a, int cube) {
            const int32_t d = std::max({0, (cube << kShift) - q[a], q[a] - ((cube << kShift) + kSide - 1)});
            return d * d;
        };
        for (int cr = low[0]; cr <= high[0]; ++cr) {
            const int32_t fr = outside(0, cr);
            for (int cg = low[1]; cg <= high[1]; ++cg) {
                const int32_t frg = fr + outside(1, cg);
                for (int cb = low[2]; cb <= high[2]; ++cb) {
                    if (frg + outside(2, cb) > best) continue;
                    const int cube = (cr * kPerAxis + cg) * kPerAxis + cb;
                    for (int k = cubeStart[cube]; k < cubeStart[cube + 1]; ++k) {
                        const int i = cubeEntries[k];
                        const int32_t d = distance(i);
                        if (d < nearest) {
                            nearest = d;
                            highest = i;
                            best = std::min(best, d);
                        } else if (d == nearest && i > highest) {
                            highest = i;
                        }
                    }
                }
            }
        }
        return hintDistance == nearest ? hint : highest;
    }

private:
    static constexpr int kEntries = 256, kShift = 6, kSide = 1 << kShift, kPerAxis = 256 / kSide;
    static constexpr int kCubes = kPerAxis * kPerAxis * kPerAxis;

    int CubeOf(int i) const {
        return ((red[i] >> kShift) * kPerAxis + (green[i] >> kShift)) * kPerAxis + (blue[i] >> kShift);
    }

    int32_t red[kEntries], green[kEntries], blue[kEntries];
    uint16_t cubeStart[kCubes + 1];  // where each cube's entries begin in cubeEntries
    uint8_t cubeEntries[kEntries];
};

void ComputeIndexTable(bool compensate) {
    const tagPALETTEENTRY* pal = gPaleta.Entries();
    const NearestColour nearest(pal);
    int hint = -1;
    for (int c = 65535; c >= 0; --c) {
        const tagPALETTEENTRY colour =
            c == 0 ? Colour(0, 0, 0)
                   : Colour(((c >> 11) << 3) + 4, (((c >> 5) & 63) << 2) + 2, ((c & 31) << 3) + 4);
        const int index = nearest.Find(colour, hint);
        hint = index;
        hiCol565ToInd[0][c] = hiCol565ToInd[1][c] = static_cast<uint8_t>(index);
        if (!compensate) continue;
        const tagPALETTEENTRY& p = pal[index];
        const tagPALETTEENTRY partner = Colour(std::clamp(2 * colour.peRed - p.peRed, 0, 255),
                                               std::clamp(2 * colour.peGreen - p.peGreen, 0, 255),
                                               std::clamp(2 * colour.peBlue - p.peBlue, 0, 255));
        hiCol565ToInd[1][c] = static_cast<uint8_t>(nearest.Find(partner, index));
    }
}

uint8_t IndexOf(int r, int g, int b) {
    return hiCol565ToInd[0][Pos565(static_cast<uint32_t>(r), static_cast<uint32_t>(g), static_cast<uint32_t>(b))];
}

void ComputeColourTables() {
    const tagPALETTEENTRY* pal = gPaleta.Entries();
    for (int a = 255; a >= 0; --a) {
        for (int b = 255; b >= 0; --b) {
            const tagPALETTEENTRY& ea = pal[a];
            const tagPALETTEENTRY& eb = pal[b];
            tabBlend[a][b] = IndexOf((ea.peRed * 32 + eb.peRed * 224) >> 8, (ea.peGreen * 32 + eb.peGreen * 224) >> 8,
                                     (ea.peBlue * 32 + eb.peBlue * 224) >> 8);
            if (a == 128) {
                tabBrights[a][b] = static_cast<uint8_t>(b);
            } else if (a < 128) {
                tabBrights[a][b] = IndexOf(eb.peRed * 2 * a >> 8, eb.peGreen * 2 * a >> 8, eb.peBlue * 2 * a >> 8);
            } else {
                const int k = 510 - 2 * a;
                auto lift = [k](int ch) { return (ch * k + (256 - k) * 255) >> 8; };
                tabBrights[a][b] = IndexOf(lift(eb.peRed), lift(eb.peGreen), lift(eb.peBlue));
            }
        }
    }
}

// Whole or not at all: a table cut by a full disk is never left. A failure
// is named with its reason on the error output and in the run log; the
// tables stay in memory and are made again at the next start.
void WriteTable(const char* name, const void* data, size_t size) {
    const int error = plat::ReplaceFileContent(name, data, size);
    if (error == 0) return;
    const std::string line = "table not written " + plat::ShownPath(name) + ": " + std::strerror(error);
    std::fprintf(stderr, "%s\n", line.c_str());
    plat::RunLogLine(line);
}

// Grey levels of each 13-pixel neighbourhood pattern, learnt from a sample
// picture of anti-aliased text.
void LearnAliasing() {
    CPxlSurface sample;
    sample.Create("letras.bmp", 0, kNoColorKey, PxlGetDepth());
    if (sample.Lock()) {
        std::vector<uint64_t> sum(kPatterns, 0), count(kPatterns, 1);
        const int h = sample.Height(), pitch = sample.ScanWidth();
        const uint8_t* block = sample.Bytes();
        if (h >= 5 && sample.Width() >= 5 && pitch >= sample.Width()) {
            // (column, row) offsets of pattern bits 12 down to 0.
            static constexpr int kPlaces[13][2] = {{0, 2},  {0, 1},  {1, 1},   {2, 0},  {1, 0},  {1, -1}, {0, -2},
                                                   {0, -1}, {-1, -1}, {-2, 0}, {-1, 0}, {-1, 1}, {0, 0}};
            const ptrdiff_t first = 2 * static_cast<ptrdiff_t>(pitch) + 2;
            const ptrdiff_t n = static_cast<ptrdiff_t>(h - 4) * pitch - 4;
            for (ptrdiff_t i = 0; i < n; ++i) {
                const uint8_t* centre = block + first + i;
                int g = 0;
                for (const auto& place : kPlaces) g = g << 1 | (centre[place[0] + place[1] * pitch] >= 128);
                const uint8_t v = *centre;
                for (int turn = 0; turn < 4; ++turn) {
                    sum[g] += v, ++count[g];
                    sum[g ^ 0x1FFF] += 255 - v, ++count[g ^ 0x1FFF];
                    g = ((g >> 3) & 0x3FE) | ((g & 0xE) << 9) | (g & 1);
                }
            }
        }
        for (int g = 0; g < kPatterns; ++g) tabAliasing[g] = static_cast<uint8_t>(sum[g] / count[g]);
        sample.Unlock();
    }
    WriteTable("dat\\aliasing.dat", tabAliasing, sizeof tabAliasing);
    sample.Destroy();
}

void BuildAliasing() {
    const char* name = "dat\\aliasing.dat";
    if (gfxfiles::Exists(name)) {
        const std::vector<uint8_t> data = gfxfiles::Read(name);
        // A table cut short (a crash or a full disk while it was written) is
        // learnt and written again, as a missing one.
        if (data.size() == sizeof tabAliasing) {
            std::memcpy(tabAliasing, data.data(), sizeof tabAliasing);
            return;
        }
    }
    LearnAliasing();
}

} // namespace

void CPxlSurface::InitTabs(const char* paletteName, void* indexTable, bool compute) {
    if (!indexTable) {
        std::string cache = std::string("dat\\") + (paletteName ? paletteName : "") + ".ind";
        cache.resize(std::min<size_t>(cache.size(), 255));
        std::vector<uint8_t> data;
        if (gfxfiles::Exists(cache.c_str())) data = gfxfiles::Read(cache.c_str());
        // A cache shorter than the table counts as missing and is made again.
        if (data.size() >= kIndexFileSize) {
            std::memcpy(hiCol565ToInd, data.data(), kIndexFileSize);
        } else {
            ComputeIndexTable(true);
            WriteTable(cache.c_str(), hiCol565ToInd, kIndexFileSize);
        }
    } else if (!compute) {
        std::memcpy(hiCol565ToInd[0], indexTable, sizeof hiCol565ToInd[0]);
        std::memcpy(hiCol565ToInd[1], indexTable, sizeof hiCol565ToInd[1]);
    } else {
        ComputeIndexTable(false);
        std::memcpy(indexTable, hiCol565ToInd[0], sizeof hiCol565ToInd[0]);
    }
    ComputeColourTables();
    if (aliasingBuilt) return;
    aliasingBuilt = true;
    BuildAliasing();
}
