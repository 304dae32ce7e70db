#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <linux/capability.h>
#include <signal.h>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>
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

// A FIFO in the file's place: a start that opened it for reading would wait
// for a writer for ever.
void MakeFifo(const std::string& path)
{
    fs::remove(path);
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0) << path;
}

// The time a start refused at once may take on a loaded machine under the
// sanitizers: a start that hangs fails here, not at the suite's time-out.
constexpr std::chrono::seconds kRefusedAtOnce(5);

// Root reads every file by its capabilities to pass the rights: the game's
// process is started without them (dropped from the bounding set, which an
// exec as root keeps to), still root, so that any folder it runs in serves.
bool DropReadRights()
{
    return prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) == 0 &&
           prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0) == 0;
}

// The game run as a user who may not read a file made unreadable: root's run
// without the capabilities to pass the rights, else as "nobody"; false when
// this process can neither.
bool RunUnprivileged(const std::string& script, RunResult& r)
{
    constexpr uid_t kNobody = 65534;
    TempWorkDir::Write("script.txt", script);
    fs::remove("run.log");
    // The user the game runs as writes its log and error output here.
    chmod(".", 0777);
    const std::string program = ChildProcess::Beside("manager");
    std::vector<std::string> vars =
        ChildProcess::Environment({"PXL_HEADLESS=script.txt", "PXL_HEADLESS_LOG=run.log", "PXL_SEED="});
    std::vector<char*> envp = ChildProcess::Pointers(vars);
    const bool root = geteuid() == 0;
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0)
        return false;
    const pid_t pid = fork();
    if (pid == 0) {
        char failed = 1;
        if (root && !DropReadRights() && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
            [[maybe_unused]] const ssize_t w = write(ready[1], &failed, 1);
            _exit(127);
        }
        const int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0666);
        const int null = open("/dev/null", O_RDWR);
        if (err >= 0)
            dup2(err, 2);
        if (null >= 0)
            dup2(null, 1);
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        execve(program.c_str(), argv, envp.data());
        _exit(127);
    }
    close(ready[1]);
    char failed = 0;
    const bool dropped = pid > 0 && read(ready[0], &failed, 1) == 0;
    close(ready[0]);
    if (pid <= 0)
        return false;
    const auto end = std::chrono::steady_clock::now() + kRefusedAtOnce;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            status = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    r.code = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.log = headless::Lines("run.log");
    return dropped;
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
// and the file, exit status 1, at once, before anything is read: a writer
// that failed on a full disk into a folder without a world, a font or
// picture removed or cut, the sound pack cut or emptied, a FIFO in the
// place of a mark, a listed file or a settings file (never waited on), a
// mark cut at a line end or to its header.
TEST_F(WorldDamage, EachDamageStopsTheStartNamingTheFile)
{
    const auto sizeOf = [](const std::string& path) { return std::to_string(fs::file_size(*world + "/" + path)); };
    const std::string picture = "graficos/historial_manager";
    std::string firstPicture;
    for (const auto& entry : fs::directory_iterator(*world + "/" + picture))
        if (firstPicture.empty() || entry.path().filename().string() < firstPicture)
            firstPicture = entry.path().filename().string();
    ASSERT_FALSE(firstPicture.empty());
    const std::string mark = TempWorkDir::Read(*world + "/" + plat::kWorldMark);
    const std::string header = mark.substr(0, mark.find('\n') + 1);
    size_t hundredLines = header.size();
    for (int i = 0; i < 100; ++i)
        hundredLines = mark.find('\n', hundredLines) + 1;
    const std::string listed = header.substr(header.find(", ") + 2, header.find(" files") - header.find(", ") - 2);
    struct Case {
        const char* what;
        std::function<void()> damage;
        std::string fault;
        bool linked = true;  // the case starts from the whole world
    };
    const Case cases[] = {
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
        {"a font cut to its header", [] { Replace("WinFonts/helcb11.fnt", TempWorkDir::Read("WinFonts/helcb11.fnt").substr(0, 118)); },
         "WinFonts/helcb11.fnt is damaged: 118 bytes instead of " + sizeOf("WinFonts/helcb11.fnt")},
        {"the mark a FIFO", [] { MakeFifo(plat::kWorldMark); }, "world.files is not a file"},
        {"the fonts' mark a FIFO", [] { MakeFifo(plat::kFontsMark); }, "fonts.files is not a file"},
        {"the sound pack a FIFO", [] { MakeFifo("SFX.pak"); }, "SFX.pak is not a file"},
        {"manager.ini a FIFO", [] { MakeFifo("manager.ini"); }, "manager.ini is not a file"},
        {"sound.ini a FIFO", [] { MakeFifo("sound.ini"); }, "sound.ini is not a file"},
        {"sip.ini a FIFO", [] { MakeFifo("sip.ini"); }, "sip.ini is not a file"},
        {"the match settings a FIFO", [] { fs::create_directories("save"); MakeFifo("save/partido.dat"); },
         "save/partido.dat is not a file"},
        {"the mark cut to its header", [&] { Replace(plat::kWorldMark, header); },
         "world.files is cut: it lists 0 of its " + listed + " files"},
        {"the mark cut at a line end", [&] { Replace(plat::kWorldMark, mark.substr(0, hundredLines)); },
         "world.files is cut: it lists 100 of its " + listed + " files"},
    };
    for (const Case& c : cases) {
        TempWorkDir folder;
        if (c.linked) {
            ASSERT_TRUE(LinkWorld(*world, ".")) << c.what;
        }
        c.damage();
        const RunResult r = headless::Run(kExitAtOnce, {}, kRefusedAtOnce);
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

// A font of its full size whose header describes no font (zeros, whole or
// over its first 128 bytes: what a crash leaves of unsynced data) passes the
// mark's sizes, and is refused at the start, like a missing one, whichever
// font of the mark it is: the first the start asks for, the one of CREDITS,
// the ground's MATCH DAY window and the champion screen, the one of the
// list screens' tabs, one only a player's card asks for. The box names the
// file, nothing is shown, exit status 1, and nothing leaks on the way out.
TEST_F(WorldDamage, AFontWhoseHeaderIsNoFontStopsTheStart)
{
    const char* const fonts[] = {"Helneb11", "helnber16", "helner8", "Quillon18"};
    for (const char* name : fonts) {
        const std::string font = std::string("WinFonts/") + name + ".fnt";
        std::string upper = name;
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const std::string bytes = TempWorkDir::Read(*world + "/" + font);
        ASSERT_GT(bytes.size(), 128u) << font;
        std::string zeroHead = bytes;
        std::fill(zeroHead.begin(), zeroHead.begin() + 128, '\0');
        for (const std::string& damaged : {std::string(bytes.size(), '\0'), zeroHead}) {
            TempWorkDir folder;
            ASSERT_TRUE(LinkWorld(*world, "."));
            Replace(font, damaged);
            const RunResult r = headless::Run(kExitAtOnce, {"ASAN_OPTIONS=detect_leaks=1"}, kRefusedAtOnce);
            EXPECT_EQ(r.code, 1) << font << TempWorkDir::Read("stderr.txt");
            EXPECT_EQ(Starting(r.log, "box "), std::vector<std::string>{"File not found: WinFonts\\" + upper + ".FNT"});
            EXPECT_EQ(Starting(r.log, "screen "), std::vector<std::string>{}) << font;
            EXPECT_EQ(Starting(r.log, "damaged "), std::vector<std::string>{font});
        }
    }
}

// A file the player may not read is named as such at the start, by its path
// on the disk: the sound pack and repository, a picture, a font, a settings
// file. The tests may run as root, who reads every file: the game then runs
// without root's rights to pass the files' own (or as "nobody").
TEST_F(WorldDamage, AnUnreadableFileStopsTheStartNamingIt)
{
    const char* const files[] = {"SFX.pak", "SFX.dat", "graficos/inicio/selec.gif", "WinFonts/Helneb11.fnt",
                                 "manager.ini"};
    for (const char* file : files) {
        TempWorkDir folder;
        ASSERT_TRUE(LinkWorld(*world, "."));
        // A copy of its own: the link's file is the shared world's.
        const std::string bytes = fs::exists(file) ? TempWorkDir::Read(file) : std::string("FULL SCREEN: OFF\r\n");
        Replace(file, bytes);
        fs::permissions(file, fs::perms::none);
        RunResult r;
        // 127: "nobody" may not reach the game's program (a checkout under a
        // private folder), so no such user can start it here.
        if (!RunUnprivileged(kExitAtOnce, r) || r.code == 127)
            GTEST_SKIP() << "cannot run the game as a user who may not read a file";
        EXPECT_EQ(r.code, 1) << file << TempWorkDir::Read("stderr.txt");
        EXPECT_EQ(Starting(r.log, "box "),
                  std::vector<std::string>{Refused(folder.Path(), std::string(file) + " cannot be read: Permission denied")})
            << file;
        EXPECT_EQ(Starting(r.log, "missing "), std::vector<std::string>{}) << file;
    }
}

// A writer of the same world stopped anywhere in its move into place (as a
// killed one would be) leaves the world whole: the old mark stays until the
// new one replaces it, and the game starts on it.
TEST_F(WorldDamage, ARewriteStoppedInItsMoveLeavesAWorldThatStarts)
{
    long files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(*world))
        files += entry.is_directory() ? 0 : 1;
    const long all = files - 2;  // less the two marks
    for (const long moves : {1000L, all}) {
        TempWorkDir folder;
        ASSERT_TRUE(LinkWorld(*world, "."));
        world::WholeFolderWrite how;
        how.folder = ".";
        how.mark = plat::kWorldMark;
        how.write = [](const std::string& staging, std::string&) { return LinkWorld(*world, staging, false); };
        how.stopAfterMoves = moves;
        std::string error;
        EXPECT_FALSE(world::WriteWholeFolder(how, error));
        EXPECT_EQ(error, "stopped after " + std::to_string(moves) + " files");
        const RunResult r = headless::Run(kExitAtOnce);
        EXPECT_EQ(r.code, 0) << moves << TempWorkDir::Read("stderr.txt");
        EXPECT_EQ(Starting(r.log, "box "), std::vector<std::string>{}) << moves;
        const std::vector<std::string> screens = Starting(r.log, "screen ");
        ASSERT_FALSE(screens.empty()) << moves;
        EXPECT_EQ(screens.front(), "20030") << moves;
    }
}
