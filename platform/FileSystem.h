#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Disk access for the library and the game. Every name given here is one of
// the system's names ("dbdat\textos\paises.30", "C:actliga\PREMI001.CPT") and
// goes through DiskPath, the only place where such names meet the disk.
namespace plat {

// Upper-casing used for every case-insensitive comparison of file names:
// a-z and the accented letters of Windows-1252 that the game's names use.
extern const std::array<uint8_t, 256> kUpperTable;
inline char UpperChar(char c) { return static_cast<char>(kUpperTable[static_cast<uint8_t>(c)]); }

// Maps a system name to a path on disk: '\' becomes '/', a drive prefix ("C:")
// means the working directory, and each component is matched against the disk
// case-insensitively (an exact match first). A component not found on disk is
// kept as written, so the result also serves to create a file. False (and an
// empty path) for an empty name or one that would leave its starting folder
// through "..".
bool DiskPath(const char* name, std::string& out);

// The path DiskPath makes of a name, for what a person reads (the run log,
// error lines); the name as given when it maps to none.
std::string ShownPath(const char* name);

// For a path that DiskPath has already mapped: one test, no folder search.
bool MappedFileExists(const std::string& diskPath);

// How many folders DiskPath has read from the disk so far (its listings are
// kept while the folder is written to): the figure the benchmarks report.
uint64_t FolderListings();

constexpr uint32_t kAttrReadOnly = 0x01;
constexpr uint32_t kAttrDirectory = 0x10;
constexpr uint32_t kAttrNormal = 0x80;
constexpr uint32_t kInvalidAttributes = 0xFFFFFFFFu;

uint32_t GetFileAttributes(const char* name);   // kInvalidAttributes when absent
bool FileExists(const char* name);              // a file, not a folder
bool DirectoryExists(const char* name);

using FileHandle = int;
constexpr FileHandle kInvalidFile = -1;

FileHandle OpenForReading(const char* name);
FileHandle OpenMappedForReading(const std::string& diskPath);   // a path from DiskPath
void CloseFile(FileHandle file);
bool GetFileSize(FileHandle file, uint64_t& size);
// Reads up to n bytes at the offset; answers the bytes read (short at the end or on error).
size_t ReadAt(FileHandle file, uint64_t offset, void* buffer, size_t n);

// Read-only view of the first `size` bytes of a file; null on failure or for size 0.
const uint8_t* MapReadOnly(FileHandle file, size_t size);
void Unmap(const void* view, size_t size);

// C stream on a system name (fopen modes).
FILE* OpenStream(const char* name, const char* mode);

// The record of data files asked for and not found: every read of a name
// that exists nowhere notes it, each name once in the order first asked for
// (a headless run lists them at its end).
void NoteMissingFile(const char* name);
std::vector<std::string> MissingFiles();
void ClearMissingFiles();

// The record of data files found but unusable (cut short, garbage): each
// name once, in the order first met; the program treats them as missing.
void NoteDamagedFile(const char* name);
std::vector<std::string> DamagedFiles();
void ClearDamagedFiles();

// Replaces a file's content in one step: the bytes go to a temporary file
// beside it ("<name>.tmp"), which is flushed to the disk, closed and renamed
// over the old one, so that a kill or a full disk at any point leaves either
// the old file or the new one. Answers 0, or the errno value of the step that
// failed; the old file is then untouched and the temporary one removed.
int ReplaceFileContent(const char* name, const void* data, size_t size);

bool DeleteFile(const char* name);
bool CreateDirectory(const char* name);         // one level; false when it exists
bool RemoveDirectory(const char* name);         // an empty folder
std::string GetCurrentDirectory();
bool SetCurrentDirectory(const char* name);

enum class DriveType { Unknown, NoRootDir, Removable, Fixed, Remote, CdRom, RamDisk };
// The working directory is drive C; no other drive exists, so there is never a CD-ROM.
constexpr char kWorkingDrive = 'C';
// Takes roots such as "C:\" or "E:".
DriveType GetDriveType(const char* root);

struct FindData {
    std::string name;       // without its folder
    uint32_t attributes = 0;
    uint64_t size = 0;
};

using FindHandle = intptr_t;
constexpr FindHandle kInvalidFind = -1;

// Lists the folder part of the pattern and returns the entries whose name
// matches its last component ('*' and '?', case-insensitive, "*.*" is every
// name; "." and ".." are listed as a directory search lists them), in
// case-insensitive name order.
FindHandle FindFirst(const char* pattern, FindData& out);
bool FindNext(FindHandle search, FindData& out);
void FindClose(FindHandle search);

bool MatchPattern(const char* pattern, const char* name);

} // namespace plat
