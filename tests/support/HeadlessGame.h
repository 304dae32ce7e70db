#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/FolderMark.h"
#include "support/ChildProcess.h"
#include "support/GameFolder.h"
#include "support/TempDir.h"

// The built game run from a script on the headless backend, in a working
// folder that holds the sample world, and the pieces of the scripts that
// many runs share (client coordinates of the 800 x 600 window).
namespace headless {

// A new career from the main menu: the game mode, a name and the first
// English club, CONTINUE; on the first day C ends TEAMS IN CHAMPIONSHIPS,
// then START OF SEASON: the pre-season planner follows.
inline constexpr const char* kNewCareer = R"(click 500 488
wait 500
text Alex
click 167 429
wait 300
click 768 579
wait 2000
key c
wait 1000
key c
wait 1000
)";

// QUIT and Yes back to the main menu.
inline constexpr const char* kQuitToMainMenu = "wait 500\nclick 619 563\nwait 300\nkey y\nwait 300\n";
// EXIT TO WINDOWS at the main menu.
inline constexpr const char* kExitAtOnce = "wait 300\nclick 570 590\n";

struct RunResult {
    int code = -1;
    std::vector<std::string> log;
};

inline std::vector<std::string> Lines(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The lines that start with the word, less the word.
inline std::vector<std::string> Starting(const std::vector<std::string>& lines, const std::string& word)
{
    std::vector<std::string> out;
    for (const std::string& l : lines)
        if (l.rfind(word, 0) == 0)
            out.push_back(l.substr(word.size()));
    return out;
}

// The game on the script, its log in "run.log" and its errors in
// "stderr.txt"; a run that outlasts the limit is killed (code -1).
inline RunResult Run(const std::string& script, const std::vector<std::string>& extraEnv = {},
                     std::chrono::milliseconds limit = std::chrono::seconds(120))
{
    TempWorkDir::Write("script.txt", script);
    std::filesystem::remove("run.log");
    ChildProcess manager;
    RunResult r;
    std::vector<std::string> env = {"PXL_HEADLESS=script.txt", "PXL_HEADLESS_LOG=run.log"};
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    // A script runs on the virtual clock, which seeds its careers the same on
    // every run: the scripts' roads were written for those careers, not for
    // the tests' PXL_SEED (an empty value, as the environment's first, hides it).
    env.push_back("PXL_SEED=");
    if (!manager.Start(ChildProcess::Beside("manager"), env, "/dev/null", "stderr.txt"))
        return r;
    r.code = manager.Wait(limit);
    r.log = Lines("run.log");
    // Clicks that missed a box: the run ended within seconds of the script's
    // end, and the test fails naming what held it.
    for (const std::string& where : Starting(r.log, "script used up in "))
        ADD_FAILURE() << "the script was used up in " << where;
    return r;
}

// The world's mark made to agree with a file damaged on purpose, as if the
// damage came after the start's check: the file's line gives its size now,
// or goes while the file is gone.
inline void MarkAsFound(const std::string& file)
{
    std::string mark = TempWorkDir::Read(plat::kWorldMark);
    ASSERT_FALSE(mark.empty());
    const size_t name = mark.find(" " + file + "\n");
    if (name != std::string::npos) {
        const size_t line = mark.rfind('\n', name) + 1;
        mark.erase(line, name + file.size() + 2 - line);
    }
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (!ec)
        mark += std::to_string(size) + " " + file + "\n";
    // The header states how many files the mark lists.
    const size_t header = mark.find('\n') + 1;
    const long listed = std::count(mark.begin() + static_cast<long>(header), mark.end(), '\n');
    const size_t count = mark.find(", ");
    if (count < header)
        mark.replace(count + 2, mark.find(' ', count + 2) - count - 2, std::to_string(listed));
    // A new file: the mark may be a link to a shared world's.
    std::filesystem::remove(plat::kWorldMark);
    TempWorkDir::Write(plat::kWorldMark, mark);
}

// A suite whose runs share one working folder with the sample world.
class GameFolderSuite : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir = new TempWorkDir;
        ASSERT_TRUE(PutWorldHere());
    }
    static void TearDownTestSuite()
    {
        delete dir;
        dir = nullptr;
    }
    static inline TempWorkDir* dir = nullptr;
};

} // namespace headless
