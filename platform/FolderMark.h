#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A finished folder's mark: the list of the files a writer put there, with
// their sizes, written last. A folder without the mark was never finished
// (the writer was stopped or failed); a listed file missing or of another
// size was lost or cut since. Paths are relative to the folder, '/'-separated,
// as they lie on the disk.
namespace plat {

// The marks of the game's world: its tables, pictures and sounds, and the
// fonts and cursors written apart.
inline constexpr const char* kWorldMark = "world.files";
inline constexpr const char* kFontsMark = "fonts.files";

struct MarkedFile {
    std::string path;
    uint64_t size = 0;
};

// The mark's bytes for these files (sorted by path by the caller).
std::string FolderMarkText(const std::vector<MarkedFile>& files);

// The first fault of `folder` against its mark `markName`: false when the
// mark is missing or unreadable, or a listed file is missing or of another
// size, or is no file or cannot be read, or the mark lists fewer files than
// it states; `file` is then the path at fault (the mark's own name for the
// mark) and `what` says what is wrong. `files`, when given, receives the
// files the mark lists (all of them when it matches).
struct FolderFault {
    std::string file;
    std::string what;
};
bool FolderMatchesMark(const std::string& folder, const char* markName, FolderFault& fault,
                       std::vector<MarkedFile>* files = nullptr);

// A file of the folder that no mark lists (a setting the game wrote): true
// when it is absent or a readable file; else the fault names it.
bool FolderFileUsable(const std::string& folder, const std::string& path, FolderFault& fault);

} // namespace plat
