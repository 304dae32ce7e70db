/*
 * Writes tiny bitmaps into a temporary working folder and checks what CTeam's badge getters and
 * LoadPlayerPhoto make of them. The fixture sets the device, the depth and the file manager up
 * before a test and takes them down after it. A picture's width serves as its identity: the tests
 * write known widths and read them back from the surface returned. The getters keep their surface
 * in the team, so the order of writing, getting and freeing is part of what is tested.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"
#include "pxlkit/gui/MemoryDevice.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/ScreenDepth.h"
#include "tools/world/PictureFiles.h"
#include "support/TempDir.h"

namespace {

const std::vector<uint32_t> kPalette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};

// Pictures are read through the thread's file manager onto a memory device.
class PictureFixture : public testing::Test {
protected:
    void SetUp() override
    {
        gDeviceActual = &device;
        PxlSetDepth(16);
        CPxlFile::InitFiles();
        for (const char* folder : {"dbdat/miniesc", "dbdat/nanoesc", "dbdat/ridiesc", "dbdat/minifoto"})
            std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        CPxlFile::EndFiles();
        gDeviceActual = nullptr;
    }

    // An 8-bit picture of the width, one row high.
    static void WriteBadge(const std::string& path, int width)
    {
        // A failed ASSERT leaves only this helper, not the test that called it; the test then goes
        // on without the picture.
        ASSERT_TRUE(world::pic::WriteFile(path, world::pic::Bmp(width, 1, 8, std::vector<uint32_t>(width, 1), kPalette)));
    }

    // Built before SetUp and destroyed after TearDown, so the device outlives the global pointer
    // to it.
    TempWorkDir dir;
    CMemoryDevice device;
};

using BadgeGetter = CPxlSurface* (CTeam::*)();

struct BadgeCase {
    const char* folder;
    BadgeGetter get;
};

const BadgeCase kBadges[] = {
    {"dbdat/miniesc/", &CTeam::GetMiniBadge},
    {"dbdat/nanoesc/", &CTeam::GetNanoBadge},
    {"dbdat/ridiesc/", &CTeam::GetTinyBadge},
};

TEST_F(PictureFixture, Badge_OwnPictureElseTeamZerosFromItsFolder)
{
    // Widths differ per folder so that a picture from the wrong folder shows.
    int width = 2;
    // The first folder gets widths 2 and 12, the next 3 and 13, the last 4 and 14. Team 307 has
    // its own eq980307.bmp; 308 has none and must fall back to eq980000.bmp.
    for (const BadgeCase& c : kBadges) {
        WriteBadge(std::string(c.folder) + "eq980000.bmp", width);
        WriteBadge(std::string(c.folder) + "eq980307.bmp", width + 10);
        CTeam own(307);
        CTeam other(308);
        CPxlSurface* ownBadge = (own.*c.get)();
        CPxlSurface* fallback = (other.*c.get)();
        ASSERT_NE(ownBadge, nullptr) << c.folder;
        ASSERT_NE(fallback, nullptr) << c.folder;
        EXPECT_EQ(ownBadge->Width(), width + 10) << c.folder;
        EXPECT_EQ(fallback->Width(), width) << c.folder;
        EXPECT_EQ(ownBadge->Depth(), 8u) << c.folder;
        EXPECT_EQ(ownBadge->ColorKey(), 0u) << c.folder;
        ++width;
    }
}

TEST_F(PictureFixture, Badge_WithoutTeamZerosPictureKeepsItsEmptySurface)
{
    CTeam team(307);
    for (const BadgeCase& c : kBadges) {
        CPxlSurface* badge = (team.*c.get)();
        ASSERT_NE(badge, nullptr) << c.folder;
        EXPECT_EQ(badge->Width(), 1) << c.folder;
        EXPECT_EQ((team.*c.get)(), badge) << c.folder; // not tried again
    }
}

TEST_F(PictureFixture, Badge_LoadsOnceUntilFreed)
{
    WriteBadge("dbdat/miniesc/eq980307.bmp", 3);
    CTeam team(307);
    CPxlSurface* first = team.GetMiniBadge();
    // The same name now holds another width, which tells a kept surface from one read again: 3
    // until FreeBadges, 5 after it.
    WriteBadge("dbdat/miniesc/eq980307.bmp", 5);
    EXPECT_EQ(team.GetMiniBadge(), first);
    EXPECT_EQ(first->Width(), 3);

    team.FreeBadges();
    EXPECT_EQ(team.miniBadge, nullptr);
    EXPECT_EQ(team.GetMiniBadge()->Width(), 5);
    // A reused slot starts without the previous team's badges.
    team.GetNanoBadge();
    team.Reset(308);
    EXPECT_EQ(team.miniBadge, nullptr);
    EXPECT_EQ(team.nanoBadge, nullptr);
}

TEST_F(PictureFixture, PlayerPhoto_OnlyForAnExistingPictureBelowTheGeneratedIds)
{
    WriteBadge("dbdat/minifoto/j9800123.bmp", 4);
    WriteBadge("dbdat/minifoto/j9840000.bmp", 4);
    const struct {
        // Id 123 stands for j9800123.bmp and 124 has no file. The file for 40000 exists, so its
        // null result comes from the id alone.
        uint32_t id;
        int width; // 0: no photo
    } cases[] = {{123, 4}, {124, 0}, {40000, 0}};
    for (const auto& c : cases) {
        // The caller owns the photo, unlike a badge, which stays with its team.
        std::unique_ptr<CPxlSurface> photo(LoadPlayerPhoto(c.id));
        if (c.width == 0) {
            EXPECT_EQ(photo, nullptr) << c.id;
            continue;
        }
        ASSERT_NE(photo, nullptr) << c.id;
        EXPECT_EQ(photo->Width(), c.width);
        // The file has 8 bits per pixel, but the photo comes back with 16, where the badges above
        // keep their 8.
        EXPECT_EQ(photo->Depth(), 16u);
        EXPECT_FALSE(photo->Transp());
    }
}

} // namespace
