/*
 * Runs the scene3d program that sits beside this test, in a temporary folder, and compares the
 * picture it writes with a reference in the checkout, channel by channel. ReadBmp hands back an
 * empty picture for input it does not accept, so the size checks catch a failed read and also keep
 * the comparison loop inside both pixel arrays.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "support/TempDir.h"
#include "tools/world/Fonts.h"

namespace {

// A 24-bit picture as the library writes it: rows bottom-up, blue first.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> bgr;
};

Picture ReadBmp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> f((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Picture p;
    if (f.size() < 54 || f[0] != 'B' || f[1] != 'M' || f[28] != 24) return p;
    const auto u32 = [&](size_t at) { return uint32_t(f[at]) | uint32_t(f[at + 1]) << 8 | uint32_t(f[at + 2]) << 16 | uint32_t(f[at + 3]) << 24; };
    p.width = int(u32(18));
    p.height = int(u32(22));
    const size_t offset = u32(10);
    // A width divisible by 4 means rows without padding (640 * 3 = 1920 bytes), so the pixels are
    // one unbroken run that must end exactly with the file.
    if (p.width % 4 || offset + size_t(p.width) * size_t(p.height) * 3 != f.size()) return Picture{};
    p.bgr.assign(f.begin() + std::ptrdiff_t(offset), f.end());
    return p;
}

// The sample 3D scene with its alpha menu, rendered headless, against the
// frame rendered once and looked at: at most 0.5 % of the pixels may differ,
// none by more than 8 in a channel.
TEST(Scene3DTool, FrameMatchesTheReference) {
    if (!std::filesystem::exists(std::string(world::kDejaVuFolder) + "DejaVuSans-Bold.ttf"))
        GTEST_SKIP() << "fonts-dejavu-core is not installed";
    const char* source = std::getenv("PXL_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::string tool = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "scene3d").string();
    // Changes the working directory, so PXL_SOURCE_DIR has to be an absolute path for the
    // reference to be found below.
    TempWorkDir dir;
    const int raw = std::system((tool + " frame.bmp >run.out 2>&1").c_str());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << TempWorkDir::Read("run.out");

    const Picture got = ReadBmp("frame.bmp");
    const Picture want = ReadBmp(std::string(source) + "/tests/tools/data/scene3d.bmp");
    ASSERT_EQ(got.width, 640);
    ASSERT_EQ(got.height, 480);
    ASSERT_EQ(want.width, got.width);
    ASSERT_EQ(want.height, got.height);
    int differing = 0, worst = 0;
    for (size_t i = 0; i < got.bgr.size(); i += 3) {
        int most = 0;
        for (size_t c = 0; c < 3; ++c) most = std::max(most, std::abs(int(got.bgr[i + c]) - int(want.bgr[i + c])));
        // A pixel counts once however many of its channels differ: differences of 0, 3 and 1 add
        // one here and offer 3 to worst.
        differing += most > 0;
        worst = std::max(worst, most);
    }
    // The limit works out at 1536 pixels.
    EXPECT_LE(differing, 640 * 480 / 200) << "pixels that differ";
    EXPECT_LE(worst, 8) << "largest difference in a channel";
}

} // namespace
