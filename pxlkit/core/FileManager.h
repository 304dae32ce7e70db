#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/FileSystem.h"

// Where the bytes of one known name lie: a file on disk, a pack, or an entry
// of a pack. The manager also hands out one of these per lending; it then
// holds the lent block (data) until FreeFilePtr.
struct Tmx_MemHandle {
    uint8_t* data = nullptr;            // bytes lent
    const uint8_t* view = nullptr;      // mapped view of a disk file
    plat::FileHandle file = plat::kInvalidFile;   // a pack's open file
    uint32_t offset = 0;                // a pack entry's position in its pack
    uint32_t storedSize = 0;            // bytes in the file
    uint32_t size = 0;                  // bytes once unpacked
    uint32_t flags = 0;
    Tmx_MemHandle* parent = nullptr;    // the pack holding the entry
    std::string diskPath;               // disk files and packs, as mapped onto the disk
};

// Tmx_MemHandle flags.
enum : uint32_t {
    kTmxOnDisk = 0x1,               // << root
    kTmxInPack = 0x10,              // << root; 0x10 is set on every pack entry
    kTmxCompressed = 0x10000,
    kTmxScrambledData = 0x20000,
    kTmxScrambledNames = 0x40000,
    kTmxMapped = 0x100000,
    kTmxPresent = 0x200000,
    kTmxPackRead = 0x400000,
    kTmxPackDamaged = 0x800000,     // a pack whose directory or an entry could not be read
};

struct sNodeBTree {
    sNodeBTree* child;
    sNodeBTree* next;       // siblings in descending order of the character (signed)
    sNodeBTree* parent;
    Tmx_MemHandle* handle;  // null when no name ends here
    char c;
};

// One file of a pack, while a pack is built or inspected.
struct stFileInfo {
    char name[256];
    char source[256];
    uint32_t storedSize;
    uint32_t size;
    uint32_t offset;
};

// The data-file manager of the user-interface thread: answers a relative name
// from its tree of known names, else from disk under root 0, from the packs of
// the name's leading directories, then the same under root 1.
class Tmx_FileManager {
public:
    static constexpr int kRoots = 2;
    static constexpr int kPoolNodes = 10000;

    Tmx_FileManager();
    ~Tmx_FileManager();
    Tmx_FileManager(const Tmx_FileManager&) = delete;
    Tmx_FileManager& operator=(const Tmx_FileManager&) = delete;

    void SetExtraPath(const char* path, int root);
    const char* GetExtraPath(int root) const;

    bool ExistFile(const char* name);
    bool ExistFileDir(const char* path) const;
    // The search; with want the returned handle can be lent. Null when the
    // name is found nowhere (and, without want, for a file found only on disk).
    Tmx_MemHandle* GetExistFile(const char* name, bool want, bool map, bool* found = nullptr);

    // Lends the file's bytes; null when the name is found nowhere or its
    // stored bytes are unreadable or damaged.
    Tmx_MemHandle* GetFilePtrEx(const char* name, uint32_t* size) { return _GetFilePtrEx(name, size, true); }
    Tmx_MemHandle* _GetFilePtrEx(const char* name, uint32_t* size, bool map);
    Tmx_MemHandle* GetFilePtr(const char* name) { return GetFilePtrEx(name, nullptr); }
    void FreeFilePtr(Tmx_MemHandle* lent);

    uint32_t GetOffset(const Tmx_MemHandle* handle) const { return handle ? handle->offset : 0; }
    Tmx_MemHandle* GetParentMemHandle(Tmx_MemHandle* handle) const;

    bool FileToDisk(const char* name, const char* diskPath);

    // Reads a pack's directory. With insert its entries enter the tree under
    // the prefix; without insert they fill the file list (and enter the tree
    // too when read is set). With insert and without read, answers the
    // header's bits 26-31 in bits 8-13, with bit 0 set. 0 on failure.
    int UnPakFile(const char* packName, const char* prefix, bool insert, bool read);

    bool FindFirst(const char* directory, const char* pattern, char* nameOut);
    bool FindFirstEx(const char* directory, const char* pattern, char* nameOut);
    bool FindNext(char* nameOut);

    std::vector<stFileInfo>& GetFileList() { return list_; }
    void AllocLista(int n);
    void FreeLista() { list_.clear(); }
    void ReadFilesFromDiskToList(const char* directory, const char* pattern);

    bool PakFile(const char* packPath, const char* sourceDir, bool prefix, bool compress, bool scrambleData,
                 bool scrambleNames, bool verbose);
    bool PakFileFromList(const char* packPath, bool prefix, bool compress, bool scrambleData, bool scrambleNames,
                         bool verbose);

    // The pack scramblers: a name in place (as stored in a pack), and entry data (its own inverse).
    static void Cript(char* name);
    static void Cript(uint8_t* data, uint32_t n, uint8_t key);

    // Counters of disk work, for the benchmarks and tests of the search.
    struct Stats {
        uint64_t diskTests = 0;     // existence tests of a name on disk
        uint64_t packReads = 0;     // pack directories read
    };
    const Stats& GetStats() const { return stats_; }

private:
    struct Hit {
        Tmx_MemHandle* handle = nullptr;   // a pack entry, or a disk file the tree keeps
        std::string diskPath;              // a disk file
        bool inDamagedPack = false;        // not found, in a pack that is damaged
    };

    sNodeBTree* NewNode(char c, sNodeBTree* parent);
    sNodeBTree* FindNode(const std::string& key) const;
    sNodeBTree* InsertNode(const std::string& key);
    Tmx_MemHandle* NewHandle();
    void Clear();

    bool Search(const char* name, bool want, Hit& hit);
    bool SearchIn(const std::string& name, const std::string& key, int root, bool want, Hit& hit);
    bool DiskFile(const std::string& name, std::string& diskPath);
    Tmx_MemHandle* RememberDiskFile(const std::string& key, const std::string& diskPath, int root);
    Tmx_MemHandle* UsePack(const std::string& dirs, int root);
    bool ReadPack(Tmx_MemHandle* pack, const std::string& prefix, bool insert, bool fillList, int* query);
    void InsertEntry(const std::string& key, Tmx_MemHandle* pack, uint32_t offset, uint32_t stored, uint32_t size);
    bool LendPackEntry(const Tmx_MemHandle* entry, Tmx_MemHandle* lent);
    static bool PackDamaged(Tmx_MemHandle* pack);
    bool LendDiskFile(const std::string& diskPath, bool map, Tmx_MemHandle* lent);

    bool NextDiskMatch(char* nameOut);
    void CollectTreeMatches();
    void CloseSearch();

    std::vector<std::unique_ptr<sNodeBTree[]>> pools_;
    int nextFree_ = kPoolNodes;
    sNodeBTree* root_ = nullptr;
    std::vector<std::unique_ptr<Tmx_MemHandle>> handles_;
    std::unordered_set<Tmx_MemHandle*> lent_;
    std::vector<stFileInfo> list_;
    std::string roots_[kRoots];
    bool rootSet_[kRoots] = {true, false};
    Stats stats_;

    // Enumeration state.
    std::string findDir_;
    std::string findPattern_;
    int findRoot_ = 0;
    bool findOnDisk_ = false;
    plat::FindHandle findHandle_ = plat::kInvalidFind;
    std::vector<std::string> treeMatches_;
    size_t treeNext_ = 0;
};

// Upper-cases a name as every lookup of the manager does.
std::string TmxUpper(const std::string& name);

// The manager's own wildcard rule over upper-cased names: '?' is any one
// character; '*' skips to the first character equal to the one after it
// (without backtracking); a final '*' takes the rest.
bool TmxMatch(const char* pattern, const char* name);
