#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/FolderMark.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"
#include "tools/world/WholeFolder.h"

namespace {

namespace fs = std::filesystem;

using headless::kExitAtOnce;
using headless::RunResult;
using headless::Starting;

// Puts the world at `from` into `to` as links to its files, folder by
// folder: a world's worth of cases for the price of its names. A case that
// damages a file replaces its link (Replace), never writes through it.
// Without its marks, the files are what a writer puts into its staging folder.
bool LinkWorld(const fs::path& from, const fs::path& to, bool withMarks = true)
{
    std::error_code ec;
    const size_t prefix = from.string().size() + 1;
    for (fs::recursive_directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().string().substr(prefix);
        const fs::path at = to / name;
        if (!withMarks && (name == plat::kWorldMark || name == plat::kFontsMark))
            continue;
        if (it->is_directory())
            fs::create_directories(at, ec);
        else {
            fs::create_hard_link(it->path(), at, ec);
            // Another file system: a symbolic link reads the same.
            if (ec)
                fs::create_symlink(fs::absolute(it->path()), at, ec);
        }
    }
    return !ec;
}

void Replace(const std::string& path, const std::string& bytes)
{
    fs::remove(path);
    TempWorkDir::Write(path, bytes);
}

// The sample world with its fonts, once for the suite: the run's shared one
// when CTest wrote it, else written here.
class WorldDamage : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const char* shared = std::getenv("PXL_WORLD_DIR");
        if (shared && *shared) {
            fs::path at = fs::absolute(shared).lexically_normal();
            world = new std::string((at.has_filename() ? at : at.parent_path()).string());
            return;
        }
        own = new TempWorkDir;
        ASSERT_TRUE(PutWorldHere());
        world = new std::string(own->Path());
    }
    static void TearDownTestSuite()
    {
        delete own;
        own = nullptr;
        delete world;
        world = nullptr;
    }
    // The box of a start refused on the first file at fault.
    static std::string Refused(const std::string& folder, const std::string& fault)
    {
        return "The world cannot be played: The world in " + folder + " is not whole: " + fault;
    }
    static inline TempWorkDir* own = nullptr;
    static inline std::string* world = nullptr;
};

} // namespace

// Whatever the world lost, the start stops with the box naming the folder
// and the file, exit status 1, before anything is read: a writer stopped
// while it moved the files into place (no mark), one that failed on a full
// disk into a folder without a world, a font or picture removed or cut, the
// sound pack cut or emptied.
TEST_F(WorldDamage, EachDamageStopsTheStartNamingTheFile)
{
    const auto sizeOf = [](const std::string& path) { return std::to_string(fs::file_size(*world + "/" + path)); };
    const std::string picture = "graficos/historial_manager";
    std::string firstPicture;
    for (const auto& entry : fs::directory_iterator(*world + "/" + picture))
        if (firstPicture.empty() || entry.path().filename().string() < firstPicture)
            firstPicture = entry.path().filename().string();
    ASSERT_FALSE(firstPicture.empty());
    long files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(*world))
        files += entry.is_directory() ? 0 : 1;
    const long all = files - 2;  // less the two marks
    const auto stopAfter = [](long moves) {
        return [moves] {
            world::WholeFolderWrite how;
            how.folder = ".";
            how.mark = plat::kWorldMark;
            how.write = [](const std::string& staging, std::string&) {
                return LinkWorld(*world, staging, false);
            };
            how.stopAfterMoves = moves;
            std::string error;
            EXPECT_FALSE(world::WriteWholeFolder(how, error));
            EXPECT_EQ(error, "stopped after " + std::to_string(moves) + " files");
        };
    };
    struct Case {
        const char* what;
        std::function<void()> damage;
        std::string fault;
        bool linked = true;  // the case starts from the whole world
    };
    const Case cases[] = {
        {"stopped before the first file", stopAfter(0), "world.files is missing: the world was never finished"},
        {"stopped after 1,000 files", stopAfter(1000), "world.files is missing: the world was never finished"},
        {"stopped after the last file", stopAfter(all), "world.files is missing: the world was never finished"},
        {"a full disk, no world before",
         [] {
             world::WholeFolderWrite how;
             how.folder = ".";
             how.mark = plat::kWorldMark;
             how.write = [](const std::string& staging, std::string& failed) {
                 LinkWorld(*world + "/dbdat", staging + "/dbdat");
                 failed = staging + "/SFX.pak: No space left on device";
                 return false;
             };
             std::string error;
             EXPECT_FALSE(world::WriteWholeFolder(how, error));
             EXPECT_EQ(error, "./.writing/SFX.pak: No space left on device");
             EXPECT_FALSE(fs::exists(".writing"));
         },
         "world.files is missing: the world was never finished", false},
        {"a font removed", [] { fs::remove("WinFonts/helncb12.fnt"); }, "WinFonts/helncb12.fnt is missing"},
        {"a font cut", [] { Replace("WinFonts/helcb11.fnt", std::string(200, 'f')); },
         "WinFonts/helcb11.fnt is damaged: 200 bytes instead of " + sizeOf("WinFonts/helcb11.fnt")},
        {"a picture removed", [&] { fs::remove(picture + "/" + firstPicture); },
         picture + "/" + firstPicture + " is missing"},
        {"the sound pack cut", [] { Replace("SFX.pak", TempWorkDir::Read("SFX.pak").substr(0, 3000000)); },
         "SFX.pak is damaged: 3000000 bytes instead of " + sizeOf("SFX.pak")},
        {"the sound pack emptied", [] { Replace("SFX.pak", ""); },
         "SFX.pak is damaged: 0 bytes instead of " + sizeOf("SFX.pak")},
    };
    for (const Case& c : cases) {
        TempWorkDir folder;
        if (c.linked) {
            ASSERT_TRUE(LinkWorld(*world, ".")) << c.what;
        }
        c.damage();
        const RunResult r = headless::Run(kExitAtOnce);
        EXPECT_EQ(r.code, 1) << c.what << TempWorkDir::Read("stderr.txt");
        EXPECT_EQ(Starting(r.log, "box "), std::vector<std::string>{Refused(folder.Path(), c.fault)}) << c.what;
        EXPECT_EQ(Starting(r.log, "screen "), std::vector<std::string>{}) << c.what;
        EXPECT_EQ(Starting(r.log, "end "), std::vector<std::string>{"exit code 1, shutdowns 0"}) << c.what;
    }
}

// A pack cut or emptied after the start's check: the game plays on without
// the sounds it cannot read, and the run log names the pack once, by its
// path on the disk, as damaged, and none of its sounds as missing.
TEST_F(WorldDamage, APackDamagedAfterTheStartIsNamedDamagedOnce)
{
    for (const size_t size : {size_t{0}, size_t{4096}}) {
        TempWorkDir folder;
        ASSERT_TRUE(LinkWorld(*world, "."));
        Replace("SFX.pak", TempWorkDir::Read("SFX.pak").substr(0, size));
        headless::MarkAsFound("SFX.pak");
        const RunResult r = headless::Run(kExitAtOnce);
        EXPECT_EQ(r.code, 0) << size << TempWorkDir::Read("stderr.txt");
        const std::vector<std::string> screens = Starting(r.log, "screen ");
        ASSERT_FALSE(screens.empty()) << size;
        EXPECT_EQ(screens.front(), "20030") << size;
        EXPECT_EQ(Starting(r.log, "damaged "), std::vector<std::string>{"SFX.pak"}) << size;
        EXPECT_EQ(Starting(r.log, "missing "), std::vector<std::string>{}) << size;
    }
}
