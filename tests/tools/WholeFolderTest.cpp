#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <string>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <utility>
#include <unistd.h>
#include <vector>

#include "platform/FolderMark.h"
#include "support/TempDir.h"
#include "tools/world/WholeFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

using FolderBytes = std::vector<std::pair<std::string, std::string>>;

// A world of a few files, a folder with a space among them, as the world's
// own writers lay them out.
FolderBytes FolderFiles(char fill)
{
    return {{"SFX.pak", std::string(3000, fill)},
            {"dbdat/eq99030.qvx", std::string(40, fill)},
            {"graficos/comps/calendario visionar partidos/fondo.jpg", std::string(700, fill)},
            {"graficos/inicio/selec.gif", std::string(1, fill)}};
}

bool PutFolderFiles(const std::string& staging, const FolderBytes& files)
{
    for (const auto& [path, bytes] : files)
        TempWorkDir::Write(staging + "/" + path, bytes);
    return true;
}

world::WholeFolderWrite FolderWrite(const std::string& folder, const FolderBytes& files)
{
    world::WholeFolderWrite how;
    how.folder = folder;
    how.mark = plat::kWorldMark;
    how.write = [files](const std::string& staging, std::string&) { return PutFolderFiles(staging, files); };
    return how;
}

// Every file and folder under the root, in order, with its bytes.
std::vector<std::string> FolderTree(const fs::path& root)
{
    std::vector<std::string> tree;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = fs::relative(entry.path(), root).string();
        tree.push_back(entry.is_directory() ? name + "/" : name + " " + TempWorkDir::Read(entry.path().string()));
    }
    std::sort(tree.begin(), tree.end());
    return tree;
}

bool FolderWhole(const std::string& folder, plat::FolderFault& fault)
{
    return plat::FolderMatchesMark(folder, plat::kWorldMark, fault);
}

} // namespace

// A writer that fails before its files are moved leaves the world that was
// there, mark and all, and says which file failed and why; one stopped while
// it moves them (as a killed one would) leaves the old world or a folder
// without the mark, which is no world; the next write cleans up what either
// left.
TEST(WholeFolder, AFailedOrStoppedWriteLeavesTheOldWorldOrNone)
{
    TempWorkDir dir;
    std::string error;
    ASSERT_TRUE(world::WriteWholeFolder(FolderWrite("w", FolderFiles('o')), error)) << error;
    const std::vector<std::string> old = FolderTree("w");
    plat::FolderFault fault;
    ASSERT_TRUE(FolderWhole("w", fault)) << fault.file << " " << fault.what;

    world::WholeFolderWrite failing = FolderWrite("w", FolderFiles('n'));
    failing.write = [](const std::string& staging, std::string& failed) {
        PutFolderFiles(staging, {{"dbdat/eq99030.qvx", "half"}});
        failed = staging + "/SFX.pak: No space left on device";
        return false;
    };
    EXPECT_FALSE(world::WriteWholeFolder(failing, error));
    EXPECT_EQ(error, "w/.writing/SFX.pak: No space left on device");
    EXPECT_EQ(FolderTree("w"), old);

    // A new world stopped before its first file keeps the old one; after it,
    // no world. The same world written again and stopped anywhere keeps it
    // whole (its mark stays until the new one replaces it).
    for (const char fill : {'n', 'o'}) {
        for (const long moves : {0L, 1L, 3L, 4L}) {
            ASSERT_TRUE(world::WriteWholeFolder(FolderWrite("w", FolderFiles('o')), error)) << error;
            world::WholeFolderWrite stopped = FolderWrite("w", FolderFiles(fill));
            stopped.stopAfterMoves = moves;
            EXPECT_FALSE(world::WriteWholeFolder(stopped, error)) << moves;
            EXPECT_TRUE(fs::exists("w/.writing")) << moves;
            const bool whole = fill == 'o' || moves == 0;
            EXPECT_EQ(FolderWhole("w", fault), whole) << fill << moves;
            if (!whole) {
                EXPECT_EQ(fault.file + " " + fault.what, "world.files is missing: the world was never finished")
                    << moves;
            }
            ASSERT_TRUE(world::WriteWholeFolder(FolderWrite("w", FolderFiles(static_cast<char>('a' + moves))), error))
                << error;
            EXPECT_TRUE(FolderWhole("w", fault)) << moves << ": " << fault.file << " " << fault.what;
            EXPECT_FALSE(fs::exists("w/.writing")) << moves;
        }
    }
    // The player's own files in the folder stay.
    TempWorkDir::Write("w/save/slot01.sav", "mine");
    ASSERT_TRUE(world::WriteWholeFolder(FolderWrite("w", FolderFiles('o')), error)) << error;
    EXPECT_EQ(TempWorkDir::Read("w/save/slot01.sav"), "mine");
}

// The mark names the first file lost or cut since, one that is no file (a
// FIFO is refused without waiting for a writer), a mark that is no list,
// and one cut at a line end (it states how many files it lists); a file it
// does not list is no fault. A mark of the first format, without the count,
// is kept unless it lists nothing.
TEST(WholeFolder, TheMarkNamesTheFirstFileMissingOrOfAnotherSize)
{
    TempWorkDir dir;
    std::string error;
    ASSERT_TRUE(world::WriteWholeFolder(FolderWrite("w", FolderFiles('o')), error)) << error;
    TempWorkDir::Write("w/manager.ini", "FULL SCREEN: OFF\r\n");
    const std::string mark = TempWorkDir::Read("w/world.files");
    const std::string lines = "3000 SFX.pak\n40 dbdat/eq99030.qvx\n"
                              "700 graficos/comps/calendario visionar partidos/fondo.jpg\n1 graficos/inicio/selec.gif\n";
    EXPECT_EQ(mark, "finished folder 2, 4 files\n" + lines);
    enum Made { kWritten, kRemoved, kFifo };
    struct Case {
        const char* what;
        const char* path;      // made as `made` says, with the bytes below when written
        std::string bytes;
        const char* file;      // the fault's; none when the folder is whole
        const char* fault;
        Made made = kWritten;
    };
    const Case cases[] = {
        {"a picture removed", "graficos/inicio/selec.gif", "", "graficos/inicio/selec.gif", "is missing", kRemoved},
        {"the pack emptied", "SFX.pak", "", "SFX.pak", "is damaged: 0 bytes instead of 3000"},
        {"a table grown", "dbdat/eq99030.qvx", "0123456789012345678901234567890123456789+", "dbdat/eq99030.qvx",
         "is damaged: 41 bytes instead of 40"},
        {"a picture made a FIFO", "graficos/inicio/selec.gif", "", "graficos/inicio/selec.gif", "is not a file", kFifo},
        {"the mark made a FIFO", "world.files", "", "world.files", "is not a file", kFifo},
        {"the mark cut", "world.files", "finished folder 2, 4 files\n3000 SFX.pak", "world.files",
         "is not a list of finished files"},
        {"the mark cut at a line end", "world.files", "finished folder 2, 4 files\n3000 SFX.pak\n", "world.files",
         "is cut: it lists 1 of its 4 files"},
        {"the mark's header alone", "world.files", "finished folder 2, 4 files\n", "world.files",
         "is cut: it lists 0 of its 4 files"},
        {"a line more than the header states", "world.files", "finished folder 2, 3 files\n" + lines, "world.files",
         "is not a list of finished files: it lists 4 of its 3 files"},
        {"the mark's header cut", "world.files", "finished folder 2, 4 fil", "world.files",
         "is not a list of finished files"},
        {"a count that is no number", "world.files", "finished folder 2, four files\n" + lines, "world.files",
         "is not a list of finished files"},
        {"a mark of another format", "world.files", "finished folder 3\n", "world.files",
         "is not a list of finished files"},
        {"the first format", "world.files", "finished folder 1\n" + lines, nullptr, nullptr},
        {"the first format's header alone", "world.files", "finished folder 1\n", "world.files",
         "is not a list of finished files"},
        {"a size that is no number", "world.files", "finished folder 1\n3x00 SFX.pak\n", "world.files",
         "is unreadable at byte 18"},
        {"a size with a sign", "world.files", "finished folder 2, 1 files\n-5 SFX.pak\n", "world.files",
         "is unreadable at byte 27"},
        {"a name outside the folder", "world.files", "finished folder 1\n4 ../x\n", "world.files",
         "names ../x, outside the folder"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(world::WriteWholeFolder(FolderWrite("w", FolderFiles('o')), error)) << error;
        const std::string at = std::string("w/") + c.path;
        fs::remove(at);
        if (c.made == kFifo)
            ASSERT_EQ(mkfifo(at.c_str(), 0644), 0) << c.what;
        else if (c.made == kWritten)
            TempWorkDir::Write(at, c.bytes);
        plat::FolderFault fault;
        EXPECT_EQ(FolderWhole("w", fault), c.file == nullptr) << c.what;
        EXPECT_EQ(fault.file, c.file ? c.file : "") << c.what;
        EXPECT_EQ(fault.what, c.fault ? c.fault : "") << c.what;
    }
}

// While one writer writes a folder a second is refused, saying so, and the
// folder ends byte for byte as one write leaves it.
TEST(WholeFolder, TwoWritersIntoOneFolderEndAsOneWrite)
{
    TempWorkDir dir;
    std::string error;
    ASSERT_TRUE(world::WriteWholeFolder(FolderWrite("alone", FolderFiles('n')), error)) << error;

    std::promise<void> secondTried;
    std::shared_future<void> tried = secondTried.get_future().share();
    std::atomic<bool> firstWriting{false};
    world::WholeFolderWrite first = FolderWrite("both", FolderFiles('n'));
    first.write = [&](const std::string& staging, std::string&) {
        PutFolderFiles(staging, FolderFiles('n'));
        firstWriting = true;
        tried.wait();
        return true;
    };
    std::string firstError;
    std::thread writer([&] { EXPECT_TRUE(world::WriteWholeFolder(first, firstError)) << firstError; });
    while (!firstWriting)
        std::this_thread::yield();
    world::WholeFolderWrite second = FolderWrite("both", FolderFiles('x'));
    EXPECT_FALSE(world::WriteWholeFolder(second, error));
    EXPECT_EQ(error, "both: being written by another process");
    secondTried.set_value();
    writer.join();
    EXPECT_EQ(FolderTree("both"), FolderTree("alone"));
}

// SIGINT ends the world tool at once, saying so, with neither its staging
// folder nor a mark left; a folder it cannot make is named with the reason.
TEST(WholeFolder, TheWorldToolInterruptedOrRefusedSaysWhy)
{
    TempWorkDir dir;
    const std::string tool = (fs::read_symlink("/proc/self/exe").parent_path() / "makeworld").string();
    // Interrupted once it writes: its staging folder is there.
    std::vector<std::string> words = {tool, "w", "1"};
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 2, "run.err", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, tool.c_str(), &files, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&files);
    for (int i = 0; i < 6000 && !fs::exists("w/.writing/dbdat"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(fs::exists("w/.writing/dbdat"));
    kill(pid, SIGINT);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGINT);
    EXPECT_EQ(TempWorkDir::Read("run.err"), "makeworld: interrupted\n");
    EXPECT_FALSE(fs::exists("w/.writing"));
    EXPECT_FALSE(fs::exists("w/world.files"));

    TempWorkDir::Write("file", "not a folder");
    const int refused = std::system((tool + " file/w 1 2>run.err").c_str());
    ASSERT_TRUE(WIFEXITED(refused));
    EXPECT_EQ(WEXITSTATUS(refused), 1);
    EXPECT_EQ(TempWorkDir::Read("run.err"),
              "makeworld: could not write the world: file/w: Not a directory\n");
}

// Under a file-size limit the writers do not die by the signal: the write
// past it fails, named by the file it cut, exit status 1, and nothing is
// left (the fonts' tool: the same road as the world's, in a second).
TEST(WholeFolder, TheFileSizeLimitFailsTheWriteByName)
{
    TempWorkDir dir;
    const std::string tool = (fs::read_symlink("/proc/self/exe").parent_path() / "makefonts").string();
    const int status = std::system(("ulimit -f 4 && " + tool + " w 2>run.err").c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string said = TempWorkDir::Read("run.err");
    const std::string start = "makefonts: could not write the fonts: w/.writing/WinFonts/";
    EXPECT_EQ(said.substr(0, start.size()), start) << said;
    EXPECT_NE(said.find(".fnt: File too large"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists("w/.writing"));
    EXPECT_FALSE(fs::exists("w/fonts.files"));
}
