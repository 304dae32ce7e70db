/*
 * Checks CPxl3DTexture and the shared pxlTextureList on a device that lives in memory. Tests fill
 * textures with known pixels, choose which formats the device offers, run one operation and read
 * the pixels or the resulting format back. The list, the current device, the screen depth and the
 * file renaming are global, so the fixture sets them up and restores them around each test. A test
 * that takes a texture from the list has to release it as many times as it got it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/SharedLibrary.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/engine3d/Texture3D.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/MemoryDevice.h"
#include "pxlkit/gui/Pxl_API.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "tools/world/PictureFiles.h"

namespace {

// Each entry gives the bits per pixel and then the red, green, blue and alpha masks. k555 and
// k1555 differ in the alpha mask alone, as do k32 and kArgb.
const TPixelDesc k8{8, 0, 0, 0, 0};
const TPixelDesc k565{16, 0xF800, 0x07E0, 0x001F, 0};
const TPixelDesc k555{16, 0x7C00, 0x03E0, 0x001F, 0};
const TPixelDesc k1555{16, 0x7C00, 0x03E0, 0x001F, 0x8000};
const TPixelDesc k4444{16, 0x0F00, 0x00F0, 0x000F, 0xF000};
const TPixelDesc k32{32, 0xFF0000, 0xFF00, 0xFF, 0};
const TPixelDesc kArgb{32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000};

// Compares the raw bytes, so the alpha mask counts too and k32 is not equal to kArgb.
bool operator==(const TPixelDesc& a, const TPixelDesc& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Replaces the offered formats instead of adding to them. Order matters, since the choice can fall
// on the earlier of two formats that both fit.
void SetFormats(CMemoryDevice& d, std::vector<TPixelDesc> formats) {
    d.textureFormats.RemoveAll();
    for (const TPixelDesc& f : formats) d.textureFormats.Add(f);
}

// A w x h picture file of 24 bits, every pixel `colour`.
void WritePicture(const std::string& path, int w, int h, uint32_t colour = 0x102030) {
    world::pic::WriteFile(path, world::pic::Bmp(w, h, 24, std::vector<uint32_t>(static_cast<size_t>(w * h), colour)));
}

// Gives every test a new memory device, made current for the textures it creates, and a screen
// depth of 565.
class Textures : public testing::Test {
protected:
    void SetUp() override {
        CPxlFile::InitFiles();
        savedDepth = PxlGetDepth();
        PxlSetDepth(kDepth565);
        gDeviceActual = &device;
        mkdir("textest", 0755);
        // A picture left by an earlier run would break the test that needs this file to be missing
        // at first.
        std::remove("textest/later.bmp");
    }
    void TearDown() override {
        // The count is checked before the list is emptied: a forgotten hold fails the test that
        // caused it and doesn't spill into the next. The list is emptied while the device is still
        // current.
        EXPECT_EQ(pxlTextureList.count, 0) << "every test gives its holds back";
        pxlTextureList.RemoveAll();
        CPxl3DTextureList::SetFileRenaming("", "");
        gDeviceActual = nullptr;
        PxlSetDepth(savedDepth);
        CPxlFile::EndFiles();
    }

    // An empty texture holding the raw pixels row by row.
    template <class T>
    static void Fill(CPxl3DTexture& t, int w, int h, uint32_t depth, const std::vector<T>& pixels,
                     uint32_t key = kNoColorKey) {
        // A failed ASSERT leaves this helper but not the test that called it. T must have the
        // pixel size of the given depth, because the row copies below are measured in T.
        ASSERT_TRUE(t.Create(w, h, depth, 0, key, nullptr, TUsoTextura{}));
        ASSERT_TRUE(t.Lock());
        // Rows are copied one at a time because ScanWidth, the distance in bytes between rows, may
        // be larger than the pixels of a row.
        for (int y = 0; y < h; ++y)
            std::memcpy(t.Bytes() + y * t.ScanWidth(), pixels.data() + static_cast<size_t>(y) * w, sizeof(T) * w);
        t.Unlock();
    }
    template <class T>
    static std::vector<T> Pixels(CPxl3DTexture& t) {
        // The result is packed without row padding, so pixel (x, y) is at y * width + x whatever
        // the surface's row length.
        std::vector<T> out(static_cast<size_t>(t.Width() * t.Height()));
        EXPECT_TRUE(t.Lock());
        for (int y = 0; y < t.Height(); ++y)
            std::memcpy(out.data() + static_cast<size_t>(y) * t.Width(), t.Bytes() + y * t.ScanWidth(),
                        sizeof(T) * t.Width());
        t.Unlock();
        return out;
    }

    CMemoryDevice device;
    uint32_t savedDepth = 0;
};

} // namespace

// Follows one texture through three gets and three releases, using a different spelling of its
// name each time. The name is kept in capitals, which is how the spellings meet.
TEST_F(Textures, NamesIgnoreCaseAndHoldsAreCounted) {
    WritePicture("textest/a.bmp", 2, 2);
    CPxl3DTexture* first = pxlTextureList.GetTexture("abc", "textest\\a.bmp", 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(pxlTextureList.GetTexture("ABC", "textest\\a.bmp", 0), first);
    EXPECT_STREQ(first->Name(), "ABC");
    ASSERT_EQ(pxlTextureList.count, 1);
    // The counter holds the extra holds beyond the first: two gets give 1.
    EXPECT_EQ(pxlTextureList[0].m_iExtraRefs, 1);
    // The palette can't be reset while a texture is listed; the same call succeeds at the end,
    // when the list is empty.
    EXPECT_FALSE(pxlTextureList.ResetPalette());

    // Unlisted without a file: nothing; listed: the texture, held once more.
    EXPECT_EQ(pxlTextureList.GetTexture("other", nullptr, 0), nullptr);
    EXPECT_EQ(pxlTextureList.count, 1);
    EXPECT_EQ(pxlTextureList.GetTexture("Abc", nullptr, 0), first);
    pxlTextureList.ReleaseTexture("abc");

    const int live = device.LiveSurfaces();
    // Three gets less two releases leave one hold, so the texture must still be there.
    pxlTextureList.ReleaseTexture("abc");
    EXPECT_TRUE(pxlTextureList.Exists("ABC"));
    pxlTextureList.ReleaseTexture("aBc");
    EXPECT_FALSE(pxlTextureList.Exists("abc"));
    EXPECT_EQ(pxlTextureList.count, 0);
    // The last release also frees the device surface, exactly one fewer than before.
    EXPECT_EQ(device.LiveSurfaces(), live - 1);
    // Releasing a name that isn't listed does nothing, and the count doesn't go below zero.
    pxlTextureList.ReleaseTexture("abc");
    EXPECT_EQ(pxlTextureList.count, 0);
    EXPECT_TRUE(pxlTextureList.ResetPalette());
}

// The names arrive out of order, so insertions fall at the front, in the middle and at the end of
// the list.
TEST_F(Textures, ListStaysSortedAndFindsEveryName) {
    const std::vector<std::string> names = {"m", "c", "x", "a", "p", "b", "z", "k", "d"};
    for (const std::string& n : names) ASSERT_NE(pxlTextureList.GetTexture(n.c_str(), 4, 4, kNoColorKey, nullptr), nullptr);
    ASSERT_EQ(pxlTextureList.count, static_cast<int>(names.size()));
    for (int i = 1; i < pxlTextureList.count; ++i)
        EXPECT_LT(std::strcmp(pxlTextureList[i - 1].m_pTexture->Name(), pxlTextureList[i].m_pTexture->Name()), 0);
    for (const std::string& n : names) EXPECT_TRUE(pxlTextureList.Exists(n.c_str())) << n;
    // The two absent names test both kinds of miss: "e" would belong between two entries, "zz"
    // after the last one.
    EXPECT_FALSE(pxlTextureList.Exists("e"));
    EXPECT_FALSE(pxlTextureList.Exists("zz"));
    for (const std::string& n : names) pxlTextureList.ReleaseTexture(n.c_str());
}

// Loading uses the renamed file, while EncontradaArchivo answers for the name the caller gave, so
// a picture can load and still count as not found.
TEST_F(Textures, RenamingRewritesTheBareNameAndFoundFollowsTheCallersName) {
    WritePicture("textest/Qxx.bmp", 4, 2);
    WritePicture("textest/Qyy.bmp", 4, 2);
    WritePicture("Qzz.bmp", 4, 2);
    WritePicture("textest/Pvv.bmp", 3, 1);
    WritePicture("textest/Qvv.bmp", 4, 2);
    CPxl3DTextureList::SetFileRenaming("P", "Q");
    // The width tells which file was read: the Q pictures are 4 wide, Pvv is 3, and a missing
    // picture becomes a texture 1 wide.
    const struct {
        const char* file;
        int width;  // 1 for a missing picture
        bool found;
    } cases[] = {
        {"textest\\Pxx.bmp", 4, false},  // loads Qxx; Pxx is not there
        {"textest\\pyy.bmp", 1, false},  // the prefix is case-sensitive
        {"Pzz.bmp", 4, false},           // without a directory the whole name
        {"textest\\Pvv.bmp", 4, true},
    };
    for (const auto& c : cases) {
        CPxl3DTexture* t = pxlTextureList.GetTexture("T", c.file, kNoColorKey);
        ASSERT_NE(t, nullptr) << c.file;
        EXPECT_EQ(t->Width(), c.width) << c.file;
        EXPECT_EQ(t->EncontradaArchivo(), c.found) << c.file;
        // Without this release the next round would get the listed "T" back under the same name,
        // which would no longer show a first load.
        pxlTextureList.ReleaseTexture("T");
    }
    CPxl3DTextureList::SetFileRenaming("", "Q");
    CPxl3DTexture* own = pxlTextureList.GetTexture("T", "textest\\Pvv.bmp", kNoColorKey);
    // Width 3 means Pvv itself was read, although Qvv, 4 wide, is there too.
    EXPECT_EQ(own->Width(), 3);
    pxlTextureList.ReleaseTexture("T");
}

// A missing picture still gives a listed 1 x 1 texture, so callers get a usable pointer. Asking
// again under the same name tries the file once more and fills the same object, so pointers
// already handed out see the real picture.
TEST_F(Textures, MissingPictureLoadsOnceItsFileExists) {
    CPxl3DTexture* t = pxlTextureList.GetTexture("late", "textest\\later.bmp", 0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Width(), 1);
    EXPECT_EQ(t->Height(), 1);
    EXPECT_TRUE(t->CreadaArchivo());
    EXPECT_FALSE(t->EncontradaArchivo());
    WritePicture("textest/later.bmp", 3, 2, 0xFF0000);
    EXPECT_EQ(pxlTextureList.GetTexture("LATE", "textest\\later.bmp", 0), t);
    EXPECT_EQ(t->Width(), 3);
    EXPECT_EQ(t->Height(), 2);
    EXPECT_TRUE(t->EncontradaArchivo());
    // Reads the last pixel of the 3 x 2 picture; the mask drops the top byte, which is not part of
    // the colour.
    EXPECT_EQ(t->GetPixel(2, 1) & 0xFFFFFF, 0xFF0000u);
    pxlTextureList.ReleaseTexture("late");
    // The reload also counted as a get, so two releases are due.
    pxlTextureList.ReleaseTexture("late");
}

// When the device can't make a texture, both forms of GetTexture return null and leave no entry,
// so there is no hold to release.
TEST_F(Textures, DeviceWithoutTexturesLeavesTheListUnchanged) {
    WritePicture("textest/a.bmp", 2, 2);
    device.refuseTextures = true;
    EXPECT_EQ(pxlTextureList.GetTexture("a", "textest\\a.bmp", 0), nullptr);
    EXPECT_EQ(pxlTextureList.GetTexture("b", 4, 4, 0, nullptr), nullptr);
    EXPECT_EQ(pxlTextureList.count, 0);
}

// The table fixes how formats are ranked. A depth of 24 settles for 565 even with 32 bits on
// offer, and a 16-bit request without alpha passes over an earlier 4444. If nothing fits, as with
// 32 and 8 bits for a 16-bit request, the 32-bit format is taken.
TEST_F(Textures, ClosestFormatOfADepth) {
    const struct {
        std::vector<TPixelDesc> formats;
        int depth;
        bool alpha;
        TPixelDesc expected;
    } cases[] = {
        {{k8, k565, k4444, k32}, 24, false, k565},   {{k8, k565, k4444, k32}, 16, false, k565},
        {{k8, k565, k4444, k32}, 16, true, k4444},   {{k8, k1555, k565, k32}, 16, true, k1555},
        {{k8, k4444, k565}, 16, false, k565},       {{k8, k565, k4444, k32}, 8, false, k8},
        {{k32, k8}, 16, false, k32},                 {{k32, k8}, 0, true, k32},
    };
    for (const auto& c : cases) {
        SetFormats(device, c.formats);
        EXPECT_TRUE(CPxl3DTexture::ClosestFormat(c.depth, c.alpha) == c.expected) << c.depth << " " << c.alpha;
    }
}

// Low quality picks 565 even when 32 bits come first in the list; high quality picks 32 bits and
// falls back to 565 if that is all there is.
TEST_F(Textures, SelectionConvertsOnceToTheFormatOfTheQuality) {
    const struct {
        bool high;
        std::vector<TPixelDesc> formats;
        TPixelDesc expected;
    } cases[] = {
        {false, {k32, k565, k8, k555}, k565},
        {true, {k565, k32, k8, kArgb}, k32},
        {true, {k565}, k565},
    };
    for (const auto& c : cases) {
        SetFormats(device, c.formats);
        CPxl3DTexture t("t");
        ASSERT_TRUE(t.Create(4, 1, kDepth24, 0, kNoColorKey, nullptr, TUsoTextura{}));  // listed nowhere
        t.SetTextureConversionStyle(c.high);
        t.SetTo();
        EXPECT_TRUE(t.GetDesc().pixel == c.expected) << c.high;
        EXPECT_EQ(device.GetTexture(), t.Handle());
        // Selected once: other formats now change nothing.
        SetFormats(device, {k4444});
        // The handle is compared as well as the format, since a needless conversion to the same
        // format would still replace the surface.
        const TSurfHandle handle = t.Handle();
        t.SetTo();
        EXPECT_EQ(t.Handle(), handle);
        EXPECT_TRUE(t.GetDesc().pixel == c.expected);
    }
    CPxl3DTexture::m_bConvertHighQuality = true;
    // The flag is static, and constructing any texture sets it back to low quality. A caller has
    // to choose the quality after the constructor has run.
    CPxl3DTexture any;
    EXPECT_FALSE(CPxl3DTexture::m_bConvertHighQuality);
}

// SetTo follows gDeviceActual: if the texture lives on another device, it is made anew there with
// the same pixels and its old surface is freed.
TEST_F(Textures, SelectionOnAnotherDeviceMovesThePixels) {
    SetFormats(device, {k565});
    CMemoryDevice other;
    SetFormats(other, {k565});
    CPxl3DTexture t("moving");
    Fill<uint16_t>(t, 2, 2, kDepth565, {1, 2, 3, 4});
    t.SetTo();
    const int here = device.LiveSurfaces();
    gDeviceActual = &other;
    t.SetTo();
    EXPECT_EQ(t.Owner(), &other);
    EXPECT_EQ(other.GetTexture(), t.Handle());
    EXPECT_EQ(device.LiveSurfaces(), here - 1);
    EXPECT_EQ(Pixels<uint16_t>(t), (std::vector<uint16_t>{1, 2, 3, 4}));
    // Destroyed by hand so that the count of live surfaces on the second device can be checked
    // before that device goes.
    t.Destroy();
    EXPECT_EQ(other.LiveSurfaces(), 0);
    // The second device is local to this test, and TearDown still runs afterwards, so the global
    // must not be left pointing at it.
    gDeviceActual = &device;
}

// A copy shares the surface without owning it: its destructor leaves the surface alone, which also
// means the original has to outlive its copies.
TEST_F(Textures, CopyNamesTheSameDeviceTextureWithoutDestroyingIt) {
    CPxl3DTexture t("orig");
    Fill<uint8_t>(t, 4, 1, kDepth8, {5, 6, 7, 8});
    const int live = device.LiveSurfaces();
    {
        CPxl3DTexture copy(t);
        EXPECT_EQ(copy.Handle(), t.Handle());
        EXPECT_EQ(Pixels<uint8_t>(copy), (std::vector<uint8_t>{5, 6, 7, 8}));
    }
    EXPECT_EQ(device.LiveSurfaces(), live);
    EXPECT_EQ(Pixels<uint8_t>(t), (std::vector<uint8_t>{5, 6, 7, 8}));
}

TEST_F(Textures, AlphaOperationsPickTheirAlphaWidth) {
    // The only alpha formats have 1 and 4 bits.
    SetFormats(device, {k565, k1555, k4444});
    const struct {
        const char* what;
        int op;  // 0 colour key, 1 alpha picture, 2 colour texture
        bool high;
        TPixelDesc expected;
    } cases[] = {
        {"colour key", 0, false, k1555},        {"alpha picture, high", 1, true, k4444},
        {"alpha picture, low", 1, false, k4444}, {"colour texture, high", 2, true, k4444},
        {"colour texture, low", 2, false, k1555},
    };
    // A colour key needs a single bit, to show or hide a pixel, and an alpha picture gets 4 bits
    // at either quality. A colour texture joined with alpha gets 4 bits at high quality and 1 at
    // low.
    for (const auto& c : cases) {
        CPxl3DTexture t("t"), picture("p");
        Fill<uint8_t>(t, 2, 1, kDepth8, {0, 200}, 0);
        Fill<uint8_t>(picture, 2, 1, kDepth8, {255, 255});
        if (c.op == 0) t.ColorKeyToAlphaChannel();
        if (c.op == 1) t.SetAlphaChannel(picture, c.high);
        if (c.op == 2) t.ConvertToAlpha(picture, c.high);
        EXPECT_TRUE(t.GetDesc().pixel == c.expected) << c.what;
    }
}

// Converts 565 to 1555. Full red 0xF800 becomes 0x7C00 and, with the alpha bit 0x8000, 0xFC00;
// blue 0x001F becomes 0x801F. The pixel equal to the key, 0, stays without alpha.
TEST_F(Textures, ColourKeyPixelsLoseTheirAlphaOthersGainIt) {
    SetFormats(device, {k565, k4444, k1555});
    CPxl3DTexture t("k");
    Fill<uint16_t>(t, 3, 1, kDepth565, {0x0000, 0xF800, 0x001F}, 0);
    t.ColorKeyToAlphaChannel();
    EXPECT_EQ(Pixels<uint16_t>(t), (std::vector<uint16_t>{0x0000, 0xFC00, 0x801F}));
}

// The texture's 8-bit pixels serve as alpha and the given colour fills the rest. In 4444 the
// colour FF, 80, 10 shortens to F, 8, 1, hence the 0xF81 in the results.
TEST_F(Textures, FlatColourUnderAnAlphaPicture) {
    const TPixelDesc k565a{16, 0xF800, 0x07E0, 0x001F, 0xF000};  // alpha over red: the fill shows below it
    const struct {
        TPixelDesc format;
        CColor colour;
        std::vector<uint8_t> alpha;
        std::vector<uint32_t> expected;
    } cases[] = {
        // 4-bit alpha from 8, 8: the first byte's low bits carry to the second pixel.
        {k4444, CColor(0xFF, 0x80, 0x10), {8, 8}, {0x0F81, 0x1F81}},
        {k4444, CColor(0xFF, 0x80, 0x10), {255, 254}, {0xFF81, 0xFF81}},
        {k565a, CColor(0x08, 0xFC, 0xF8), {0, 0}, {0x0FFF, 0x0FFF}},
        {kArgb, CColor(0x12, 0x34, 0x56), {0x80, 0xFF}, {0x80123456, 0xFF123456}},
    };
    // With 4 alpha bits, 8 gives 0 and carries 8; the next 8 makes 16, which gives 1. For 255 and
    // 254 the carried 15 would pass 255, so the second value is held at F and doesn't wrap to 0.
    // An 8-bit alpha, as in kArgb, is stored unchanged.
    for (const auto& c : cases) {
        SetFormats(device, {k565, k1555, c.format});
        CPxl3DTexture t("flat");
        Fill<uint8_t>(t, 2, 1, kDepth8, c.alpha);
        t.ConvertToAlpha(c.colour, true);
        ASSERT_TRUE(t.GetDesc().pixel == c.format);
        if (c.format.bits == 16) {
            const std::vector<uint16_t> got = Pixels<uint16_t>(t);
            // Widened to 32 bits so that one table of expected values serves both pixel sizes.
            EXPECT_EQ(std::vector<uint32_t>(got.begin(), got.end()), c.expected);
        } else {
            EXPECT_EQ(Pixels<uint32_t>(t), c.expected);
        }
    }
    // Without 4 alpha bits nothing happens.
    SetFormats(device, {k565, k1555});
    CPxl3DTexture t("flat");
    Fill<uint8_t>(t, 2, 1, kDepth8, {8, 8});
    t.ConvertToAlpha(CColor(1, 2, 3), true);
    EXPECT_EQ(t.Depth(), kDepth8);
}

// The sizes need not match: the 2 x 1 picture is laid at the top left corner and not stretched.
// Pixels 2 and 4, to its right and below it, end up with no alpha.
TEST_F(Textures, AlphaPictureSmallerThanTheTextureCoversItsOwnArea) {
    SetFormats(device, {k4444});
    CPxl3DTexture t("big"), small("small");
    Fill<uint16_t>(t, 4, 2, kDepth565, std::vector<uint16_t>(8, 0));
    Fill<uint8_t>(small, 2, 1, kDepth8, {255, 255});
    t.SetAlphaChannel(small, true);
    const std::vector<uint16_t> px = Pixels<uint16_t>(t);
    EXPECT_EQ(px[0] & 0xF000, 0xF000);
    EXPECT_EQ(px[1] & 0xF000, 0xF000);
    EXPECT_EQ(px[2] & 0xF000, 0);
    EXPECT_EQ(px[4] & 0xF000, 0);
}

// Without to256 the short side grows to match the long one, so 64 x 32 becomes 64 x 64. With it,
// both sides grow by the largest whole factor that stays within 256: 100 doubles to 200, as 300
// would be too large, and a texture of 300 is left alone.
TEST_F(Textures, SquaringStretchesByWholeFactors) {
    const struct {
        int w, h;
        bool to256;
        int outW, outH;
    } cases[] = {{64, 32, false, 64, 64}, {32, 64, false, 64, 64}, {256, 256, true, 256, 256},
                 {100, 100, true, 200, 200}, {300, 300, true, 300, 300}, {60, 60, false, 60, 60}};
    for (const auto& c : cases) {
        CPxl3DTexture t("sq");
        // The value x + 3y changes by 1 per column and 3 per row, so a mix-up of the two
        // directions shows up in the samples.
        std::vector<uint8_t> px(static_cast<size_t>(c.w * c.h));
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) px[static_cast<size_t>(y * c.w + x)] = static_cast<uint8_t>(x + 3 * y);
        Fill<uint8_t>(t, c.w, c.h, kDepth8, px);
        t.AjustarACuadrado(c.to256);
        ASSERT_EQ(t.Width(), c.outW) << c.w << "x" << c.h;
        ASSERT_EQ(t.Height(), c.outH) << c.w << "x" << c.h;
        const std::vector<uint8_t> out = Pixels<uint8_t>(t);
        // Each source pixel becomes a block of fx by fy. For 100 x 100 both are 2, so output (66,
        // 101) comes from source (33, 50) and must be 33 + 150 = 183.
        const int fx = c.outW / c.w, fy = c.outH / c.h;
        for (int y : {0, c.outH / 2 + 1, c.outH - 1})
            for (int x : {0, c.outW / 3, c.outW - 1})
                EXPECT_EQ(out[static_cast<size_t>(y * c.outW + x)], static_cast<uint8_t>(x / fx + 3 * (y / fy)))
                    << c.w << "x" << c.h << " at " << x << "," << y;
    }
}

// The number of levels can grow but not shrink. Growing replaces the surface and keeps the pixels,
// so a handle taken earlier is out of date after such a call.
TEST_F(Textures, MoreMipmapLevelsRebuildTheTextureFewerDoNothing) {
    CPxl3DTexture t("mip");
    Fill<uint8_t>(t, 4, 1, kDepth8, {9, 8, 7, 6});
    ASSERT_EQ(t.GetTextureMipmap(), 1);
    const TSurfHandle handle = t.Handle();
    t.ForzeMipmapLevels(TNumeroMipmap{1});
    EXPECT_EQ(t.Handle(), handle);
    t.ForzeMipmapLevels(TNumeroMipmap{3});
    EXPECT_EQ(t.GetTextureMipmap(), 3);
    EXPECT_EQ(Pixels<uint8_t>(t), (std::vector<uint8_t>{9, 8, 7, 6}));
    const TSurfHandle rebuilt = t.Handle();
    t.ForzeMipmapLevels(TNumeroMipmap{2});
    EXPECT_EQ(t.Handle(), rebuilt);
    EXPECT_EQ(t.GetTextureMipmap(), 3);
}

TEST_F(Textures, AverageColourDistance) {
    tagPALETTEENTRY palette[256] = {};
    palette[1] = tagPALETTEENTRY{30, 40, 0, 0};
    CPxl3DTexture t("avg");
    ASSERT_TRUE(t.Create(4, 2, kDepth8, 0, kNoColorKey, palette, TUsoTextura{}));
    ASSERT_TRUE(t.Lock());
    // Every pixel points at palette entry 1, which makes that entry the average. The fill covers
    // two whole rows, padding included.
    std::memset(t.Bytes(), 1, static_cast<size_t>(t.ScanWidth() * 2));
    t.Unlock();
    EXPECT_EQ(t.ComparaColorMedio(t, 2), 0.0f);
    // The result is the straight-line distance between the colours: from (30, 40, 0) to black it
    // is the root of 900 + 1600, which is 50.
    EXPECT_EQ(t.ComparaColorMedio(tagPALETTEENTRY{0, 0, 0, 0}, 2), 50.0f);
}

namespace {

// A plug-in whose one device is a test's: the loaded 3D API.
namespace plugin3d {
// Has to be set before the library is loaded, because Create hands out whatever pointer is here at
// that moment.
CDevice* device = nullptr;
CDevice* Create(int) { return device; }
int Count() { return 1; }
// Clears the caller's pointer without deleting, since the device is a local variable of the test.
void Destroy(CDevice** d) { *d = nullptr; }
const char* Describe(int) { return "3d"; }
} // namespace plugin3d

} // namespace

// The two devices offer different formats, so the answer shows which one was asked. With a 3D API
// active, it takes precedence over gDeviceActual.
TEST_F(Textures, EmptyTexturesAndClosestFormatUseTheActive3DDevice) {
    CMemoryDevice device3D;
    SetFormats(device3D, {k4444});
    SetFormats(device, {k565});
    plugin3d::device = &device3D;
    plat::RegisterInProcessLibrary("tex3dvane.dll", {{"CrearDevice", reinterpret_cast<void*>(&plugin3d::Create)},
                                                     {"NumeroDispositivos", reinterpret_cast<void*>(&plugin3d::Count)},
                                                     {"DestruirDevice", reinterpret_cast<void*>(&plugin3d::Destroy)},
                                                     {"DescripcionDispositivo",
                                                      reinterpret_cast<void*>(&plugin3d::Describe)}});
    CPxl_API api;
    ASSERT_TRUE(api.Load("tex3dvane.dll", false));
    CPxlMainWindow::m_pApi3D = &api;
    {
        // The block ends the texture's life while the API and its device are still in place.
        CPxl3DTexture t("empty");
        ASSERT_TRUE(t.Create(4, 4, kDepth8, 0, kNoColorKey, nullptr, TUsoTextura{}));
        EXPECT_EQ(t.Owner(), &device3D);
        EXPECT_TRUE(CPxl3DTexture::ClosestFormat(16, true) == k4444);
    }
    // Undone in reverse order: the global pointer goes first, so nothing can reach the API while
    // it is destroyed, and the library is unregistered once the API has let go of it.
    CPxlMainWindow::m_pApi3D = nullptr;
    api.Destroy();
    plat::UnregisterInProcessLibrary("tex3dvane.dll");
}
