#pragma once
#include <cstddef>
#include <functional>
#include <string>

// Writes a set of files into a folder whole or not at all: the files are
// written into a staging folder inside it (".writing"), moved into place,
// synced, and the folder's mark (platform/FolderMark.h), listing each with
// its size, replaces the old one last. A world that was there keeps its mark
// until a file moved differs from its own, so a run stopped at any moment
// leaves either that world, a folder without the mark (no world), or the
// whole new one. One writer at a time: the folder is locked while it is
// written, and what a stopped writer left in the staging folder goes when
// the next one starts.
namespace world {

struct WholeFolderWrite {
    std::string folder;
    const char* mark = nullptr;
    // Writes the files under `staging`; false on failure, with `error`
    // naming the file and the system's reason when it knows them.
    std::function<bool(const std::string& staging, std::string& error)> write;
    // SIGINT, SIGTERM and SIGHUP remove the staging folder and end the
    // process with "<tool>: interrupted" (the tools; never a test program).
    const char* interruptedBy = nullptr;
    // Tests: stop as a killed writer would, after moving this many files.
    long stopAfterMoves = -1;
};

// False with `error` ("<file>: <reason>") on any failure; the staging folder
// is removed then, but not by a stop after moves.
bool WriteWholeFolder(const WholeFolderWrite& how, std::string& error);

// The staging folder's name inside the folder.
inline constexpr const char* kStagingFolder = ".writing";

} // namespace world
