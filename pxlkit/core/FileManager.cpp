#include "pxlkit/core/FileManager.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <zlib.h>

#include "pxlkit/core/Deflate.h"
#include "pxlkit/core/Memory.h"
#include "pxlkit/core/Pack.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// A disk file (or pack) known to the tree, as opposed to a pack entry or a
// pack recorded as absent.
bool IsDiskHandle(const Tmx_MemHandle* h)
{
    return h && !h->parent && (h->flags & kTmxPresent) && (h->flags & (kTmxOnDisk | kTmxOnDisk << 1));
}

bool IsPackEntry(const Tmx_MemHandle* h) { return h && h->parent && (h->flags & kTmxPresent); }

void CopyName(char* out, const std::string& name)
{
    size_t n = std::min(name.size(), size_t(255));
    std::memcpy(out, name.data(), n);
    out[n] = 0;
}

} // namespace

std::string TmxUpper(const std::string& name)
{
    std::string key(name);
    for (char& c : key)
        c = plat::UpperChar(c);
    return key;
}

bool TmxMatch(const char* pattern, const char* name)
{
    while (*pattern) {
        if (*pattern == '*') {
            char follower = pattern[1];
            if (!follower)
                return true;
            while (*name && *name != follower)
                ++name;
            if (!*name)
                return false;
            ++pattern;
        } else {
            if (!*name || (*pattern != '?' && *pattern != *name))
                return false;
            ++pattern;
            ++name;
        }
    }
    return *name == 0;
}

Tmx_FileManager::Tmx_FileManager()
{
    root_ = NewNode(0, nullptr);
}

Tmx_FileManager::~Tmx_FileManager()
{
    Clear();
}

void Tmx_FileManager::Clear()
{
    CloseSearch();
    for (Tmx_MemHandle* lent : lent_) {
        if (lent->flags & kTmxMapped)
            plat::Unmap(lent->view, lent->size);
        else
            MemFreeFun(lent->data);
        delete lent;
    }
    lent_.clear();
    for (auto& h : handles_)
        plat::CloseFile(h->file);
    handles_.clear();
    pools_.clear();
    list_.clear();
    nextFree_ = kPoolNodes;
    root_ = nullptr;
}

sNodeBTree* Tmx_FileManager::NewNode(char c, sNodeBTree* parent)
{
    if (nextFree_ >= kPoolNodes) {
        pools_.push_back(std::make_unique_for_overwrite<sNodeBTree[]>(kPoolNodes));   // each node is set when taken
        nextFree_ = 0;
    }
    sNodeBTree* n = &pools_.back()[nextFree_++];
    *n = sNodeBTree{nullptr, nullptr, parent, nullptr, c};
    return n;
}

sNodeBTree* Tmx_FileManager::FindNode(const std::string& key) const
{
    sNodeBTree* node = root_;
    for (char c : key) {
        sNodeBTree* child = node->child;
        while (child && static_cast<signed char>(child->c) > static_cast<signed char>(c))
            child = child->next;
        if (!child || child->c != c)
            return nullptr;
        node = child;
    }
    return node;
}

sNodeBTree* Tmx_FileManager::InsertNode(const std::string& key)
{
    sNodeBTree* node = root_;
    for (char c : key) {
        sNodeBTree** link = &node->child;
        while (*link && static_cast<signed char>((*link)->c) > static_cast<signed char>(c))
            link = &(*link)->next;
        if (!*link || (*link)->c != c) {
            sNodeBTree* n = NewNode(c, node);
            n->next = *link;
            *link = n;
        }
        node = *link;
    }
    return node;
}

Tmx_MemHandle* Tmx_FileManager::NewHandle()
{
    handles_.push_back(std::make_unique<Tmx_MemHandle>());
    return handles_.back().get();
}

void Tmx_FileManager::SetExtraPath(const char* path, int root)
{
    if (root < 0 || root >= kRoots)
        return;
    // Root 0 is always searched: empty means the current directory.
    rootSet_[root] = root == 0 || (path != nullptr && *path);
    roots_[root] = path ? path : "";
    // Packs recorded as absent may exist under the new root.
    std::vector<sNodeBTree*> stack{root_};
    while (!stack.empty()) {
        sNodeBTree* n = stack.back();
        stack.pop_back();
        if (n->handle && !(n->handle->flags & kTmxPresent))
            n->handle = nullptr;
        for (sNodeBTree* c = n->child; c; c = c->next)
            stack.push_back(c);
    }
}

const char* Tmx_FileManager::GetExtraPath(int root) const
{
    if (root < 0 || root >= kRoots || !rootSet_[root])
        return nullptr;
    return roots_[root].c_str();
}

bool Tmx_FileManager::ExistFile(const char* name)
{
    Hit hit;
    return name && *name && Search(name, false, hit);
}

bool Tmx_FileManager::ExistFileDir(const char* path) const
{
    return path && *path && plat::GetFileAttributes(path) != plat::kInvalidAttributes;
}

bool Tmx_FileManager::DiskFile(const std::string& name, std::string& diskPath)
{
    ++stats_.diskTests;
    return plat::DiskPath(name.c_str(), diskPath) && plat::MappedFileExists(diskPath);
}

Tmx_MemHandle* Tmx_FileManager::RememberDiskFile(const std::string& key, const std::string& diskPath, int root)
{
    sNodeBTree* node = InsertNode(key);
    Tmx_MemHandle* h = node->handle;
    if (IsPackEntry(h)) {
        // The pack entry keeps its place; the loose file is found before it by every search.
        h->flags |= kTmxOnDisk << root;
        return nullptr;
    }
    if (!h) {
        h = NewHandle();
        node->handle = h;
    }
    h->flags = (kTmxOnDisk << root) | kTmxPresent;
    h->diskPath = diskPath;
    return h;
}

bool Tmx_FileManager::Search(const char* name, bool want, Hit& hit)
{
    std::string plain(name);
    std::string key = TmxUpper(plain);
    if (sNodeBTree* node = FindNode(key); node && IsDiskHandle(node->handle)) {
        // A disk file found before: reopened without a new search.
        Tmx_MemHandle* h = node->handle;
        ++stats_.diskTests;
        if (plat::MappedFileExists(h->diskPath)) {
            hit.handle = h;
            hit.diskPath = h->diskPath;
            return true;
        }
        node->handle = nullptr;   // gone from disk since
    }
    for (int r = 0; r < kRoots; ++r)
        if (rootSet_[r] && SearchIn(plain, key, r, want, hit))
            return true;
    return false;
}

bool Tmx_FileManager::SearchIn(const std::string& name, const std::string& key, int root, bool want, Hit& hit)
{
    std::string diskPath;
    if (DiskFile(roots_[root] + name, diskPath)) {
        hit.diskPath = diskPath;
        hit.handle = want ? RememberDiskFile(root == 0 ? key : TmxUpper(roots_[root] + name), diskPath, root) : nullptr;
        return true;
    }
    for (size_t i = 0; i < name.size(); ++i) {
        if (!IsSeparator(name[i]) || i == 0)
            continue;
        Tmx_MemHandle* pack = UsePack(name.substr(0, i), root);
        if (!pack)
            continue;
        if (!(pack->flags & kTmxPackRead)) {
            // Entries go in under the directories before the pack, always written with backslashes.
            std::string dirs = name.substr(0, i);
            size_t lastSep = dirs.find_last_of("\\/");
            std::string prefix = lastSep == std::string::npos ? std::string() : dirs.substr(0, lastSep + 1);
            std::replace(prefix.begin(), prefix.end(), '/', '\\');
            ReadPack(pack, prefix, true, false, nullptr);
        }
        if (pack->flags & kTmxPackDamaged)
            hit.inDamagedPack = true;
        sNodeBTree* node = FindNode(key);
        if (node && IsPackEntry(node->handle)) {
            hit.handle = node->handle;
            hit.diskPath.clear();
            return true;
        }
    }
    return false;
}

Tmx_MemHandle* Tmx_FileManager::UsePack(const std::string& dirs, int root)
{
    std::string packName = roots_[root] + dirs + ".PAK";
    std::string key = TmxUpper(packName);
    sNodeBTree* node = FindNode(key);
    if (node && node->handle)
        return (node->handle->flags & kTmxPresent) ? node->handle : nullptr;

    std::string diskPath;
    int from = root;
    bool found = DiskFile(packName, diskPath);
    std::string altKey;
    if (!found && root + 1 < kRoots && rootSet_[root + 1]) {
        std::string altName = roots_[root + 1] + dirs + ".PAK";
        altKey = TmxUpper(altName);
        sNodeBTree* altNode = FindNode(altKey);
        if (altNode && altNode->handle) {
            if (!(altNode->handle->flags & kTmxPresent))
                return nullptr;
            InsertNode(key)->handle = altNode->handle;
            return altNode->handle;
        }
        from = root + 1;
        found = DiskFile(altName, diskPath);
    }
    Tmx_MemHandle* h = NewHandle();
    if (!found) {
        // Absent under both roots: not looked for again.
        InsertNode(key)->handle = h;
        if (!altKey.empty())
            InsertNode(altKey)->handle = h;
        return nullptr;
    }
    h->flags = (kTmxOnDisk << from) | kTmxPresent;
    h->diskPath = diskPath;
    InsertNode(key)->handle = h;
    if (!altKey.empty())
        InsertNode(altKey)->handle = h;
    return h;
}

void Tmx_FileManager::InsertEntry(const std::string& key, Tmx_MemHandle* pack, uint32_t offset, uint32_t stored,
                                  uint32_t size)
{
    sNodeBTree* node = InsertNode(key);
    if (IsPackEntry(node->handle))
        return;   // the first entry of a name stays
    uint32_t diskBits = node->handle ? (node->handle->flags & (kTmxOnDisk | kTmxOnDisk << 1)) : 0;
    Tmx_MemHandle* h = NewHandle();
    h->offset = offset;
    h->storedSize = stored;
    h->size = stored ? size : 0;
    uint32_t root = (pack->flags & (kTmxOnDisk << 1)) ? 1 : 0;
    h->flags = (pack->flags & (kTmxCompressed | kTmxScrambledData)) | kTmxInPack | (kTmxInPack << root) |
               kTmxPresent | diskBits;
    h->parent = pack;
    node->handle = h;
}

Tmx_MemHandle* Tmx_FileManager::GetExistFile(const char* name, bool want, bool map, bool* found)
{
    (void)map;   // disk files are opened when lent
    Hit hit;
    bool ok = name && *name && Search(name, want, hit);
    if (found)
        *found = ok;
    return ok ? hit.handle : nullptr;
}

void Tmx_FileManager::Cript(char* name)
{
    if (name)
        pak::ScrambleName(name, std::strlen(name));
}

void Tmx_FileManager::Cript(uint8_t* data, uint32_t n, uint8_t key)
{
    if (data)
        pak::ScrambleData(data, n, key);
}

Tmx_MemHandle* Tmx_FileManager::GetParentMemHandle(Tmx_MemHandle* handle) const
{
    while (handle && handle->parent)
        handle = handle->parent;
    return handle;
}

bool Tmx_FileManager::LendDiskFile(const std::string& diskPath, bool map, Tmx_MemHandle* lent)
{
    plat::FileHandle f = plat::OpenMappedForReading(diskPath);
    uint64_t size = 0;
    if (f == plat::kInvalidFile || !plat::GetFileSize(f, size) || size > 0x7FFFFFFFu) {
        plat::CloseFile(f);
        return false;
    }
    lent->size = lent->storedSize = static_cast<uint32_t>(size);
    if (map && size) {
        lent->view = plat::MapReadOnly(f, size);
        if (lent->view) {
            lent->data = const_cast<uint8_t*>(lent->view);
            lent->flags |= kTmxMapped;
            plat::CloseFile(f);   // the view outlives the file
            return true;
        }
    }
    lent->data = static_cast<uint8_t*>(MemAllocFun(static_cast<int32_t>(size)));
    bool ok = plat::ReadAt(f, 0, lent->data, size) == size;
    plat::CloseFile(f);
    if (!ok) {
        MemFreeFun(lent->data);
        lent->data = nullptr;
    }
    return ok;
}

bool Tmx_FileManager::LendPackEntry(const Tmx_MemHandle* entry, Tmx_MemHandle* lent)
{
    Tmx_MemHandle* pack = entry->parent;
    if (pack->file == plat::kInvalidFile)
        pack->file = plat::OpenMappedForReading(pack->diskPath);
    if (pack->file == plat::kInvalidFile)
        return PackDamaged(pack);
    auto* stored = static_cast<uint8_t*>(MemAllocFun(static_cast<int32_t>(entry->storedSize)));
    if (plat::ReadAt(pack->file, entry->offset, stored, entry->storedSize) != entry->storedSize) {
        MemFreeFun(stored);
        return PackDamaged(pack);
    }
    uint8_t* data = stored;
    if (entry->flags & kTmxCompressed && entry->storedSize) {
        uint8_t* unpacked = nullptr;
        try {
            unpacked = static_cast<uint8_t*>(MemAllocFun(static_cast<int32_t>(entry->size)));
        } catch (...) {
            MemFreeFun(stored);
            throw;
        }
        uint32_t produced = 0;
        int r = InflateBuffer(stored, entry->storedSize, unpacked, entry->size, produced);
        MemFreeFun(stored);
        if (r != Z_STREAM_END || produced != entry->size) {
            MemFreeFun(unpacked);
            return PackDamaged(pack);
        }
        data = unpacked;
    }
    if (entry->flags & kTmxScrambledData)
        pak::ScrambleData(data, entry->size);
    lent->data = data;
    lent->size = entry->size;
    lent->storedSize = entry->storedSize;
    lent->offset = entry->offset;
    lent->parent = pack;
    return true;
}

Tmx_MemHandle* Tmx_FileManager::_GetFilePtrEx(const char* name, uint32_t* size, bool map)
{
    if (size)
        *size = 0;
    Hit hit;
    if (!name || !*name)
        return nullptr;
    if (!Search(name, true, hit)) {
        if (!hit.inDamagedPack)
            plat::NoteMissingFile(name);
        return nullptr;
    }
    auto lent = std::make_unique<Tmx_MemHandle>();
    bool ok;
    if (!hit.diskPath.empty()) {
        lent->flags = kTmxPresent | kTmxOnDisk;
        ok = LendDiskFile(hit.diskPath, map, lent.get());
    } else {
        lent->flags = hit.handle->flags & ~kTmxMapped;
        ok = LendPackEntry(hit.handle, lent.get());
    }
    if (!ok)
        return nullptr;
    if (size)
        *size = lent->size;
    lent_.insert(lent.get());
    return lent.release();
}

void Tmx_FileManager::FreeFilePtr(Tmx_MemHandle* lent)
{
    auto it = lent_.find(lent);
    if (it == lent_.end())
        return;
    if (lent->flags & kTmxMapped)
        plat::Unmap(lent->view, lent->size);
    else
        MemFreeFun(lent->data);
    lent_.erase(it);
    delete lent;
}

bool Tmx_FileManager::FileToDisk(const char* name, const char* diskPath)
{
    if (!diskPath || !*diskPath)
        return false;
    uint32_t size = 0;
    Tmx_MemHandle* lent = GetFilePtrEx(name, &size);
    if (!lent)
        return false;
    std::string path(diskPath);
    for (size_t i = 1; i < path.size(); ++i)
        if (IsSeparator(path[i]) && path[i - 1] != ':')
            plat::CreateDirectory(path.substr(0, i).c_str());
    bool ok = false;
    if (FILE* f = plat::OpenStream(diskPath, "wb+")) {
        ok = std::fwrite(lent->data, 1, size, f) == size;
        ok = std::fclose(f) == 0 && ok;
    }
    FreeFilePtr(lent);
    return ok;
}

// ---- enumeration ------------------------------------------------------------

void Tmx_FileManager::CloseSearch()
{
    plat::FindClose(findHandle_);
    findHandle_ = plat::kInvalidFind;
    findOnDisk_ = false;
    treeMatches_.clear();
    treeNext_ = 0;
}

bool Tmx_FileManager::FindFirst(const char* directory, const char* pattern, char* nameOut)
{
    findRoot_ = 0;
    return FindFirstEx(directory, pattern, nameOut);
}

bool Tmx_FileManager::FindFirstEx(const char* directory, const char* pattern, char* nameOut)
{
    CloseSearch();
    findDir_ = TmxUpper(directory ? directory : "");
    if (!findDir_.empty() && !IsSeparator(findDir_.back()))
        findDir_ += '\\';
    findPattern_.clear();
    for (const char* p = pattern ? pattern : ""; *p; ++p) {
        findPattern_ += plat::UpperChar(*p);
        if (*p == '*' && (p[1] == '*' || p[1] == '?'))
            ++p;   // a star swallows a following star or question mark
    }
    ExistFile((findDir_ + findPattern_).c_str());   // reads every pack that could hold the directory
    findOnDisk_ = true;
    return FindNext(nameOut);
}

bool Tmx_FileManager::NextDiskMatch(char* nameOut)
{
    plat::FindData d;
    bool more;
    if (findHandle_ == plat::kInvalidFind) {
        findHandle_ = plat::FindFirst((roots_[findRoot_] + findDir_ + findPattern_).c_str(), d);
        more = findHandle_ != plat::kInvalidFind;
    } else {
        more = plat::FindNext(findHandle_, d);
    }
    for (; more; more = plat::FindNext(findHandle_, d)) {
        if (d.name.empty() || d.name[0] == '.' || (d.attributes & plat::kAttrDirectory))
            continue;
        std::string name = roots_[findRoot_] + findDir_ + d.name;
        std::string diskPath;
        if (plat::DiskPath(name.c_str(), diskPath))
            RememberDiskFile(TmxUpper(name), diskPath, findRoot_);
        CopyName(nameOut, d.name);
        return true;
    }
    plat::FindClose(findHandle_);
    findHandle_ = plat::kInvalidFind;
    return false;
}

void Tmx_FileManager::CollectTreeMatches()
{
    treeMatches_.clear();
    treeNext_ = 0;
    sNodeBTree* dirNode = FindNode(findDir_);
    if (!dirNode)
        return;
    std::string full = findDir_ + findPattern_;
    uint32_t diskMask = (kTmxOnDisk << (findRoot_ + 1)) - 1;
    // Walk below the directory, carrying each node's name.
    std::vector<std::pair<sNodeBTree*, std::string>> stack{{dirNode, findDir_}};
    while (!stack.empty()) {
        auto [node, name] = stack.back();
        stack.pop_back();
        Tmx_MemHandle* h = node->handle;
        if (node != dirNode && h && (h->flags & kTmxPresent) && !(h->flags & diskMask) &&
            !(findRoot_ > 0 && (h->flags & kTmxInPack)) && TmxMatch(full.c_str(), name.c_str()))
            treeMatches_.push_back(name);
        for (sNodeBTree* c = node->child; c; c = c->next)
            stack.push_back({c, name + c->c});
    }
    // Largest first, in byte order.
    std::sort(treeMatches_.begin(), treeMatches_.end(), std::greater<std::string>());
}

bool Tmx_FileManager::FindNext(char* nameOut)
{
    while (findRoot_ < kRoots && rootSet_[findRoot_]) {
        if (findOnDisk_) {
            if (NextDiskMatch(nameOut))
                return true;
            findOnDisk_ = false;
            CollectTreeMatches();
        }
        if (treeNext_ < treeMatches_.size()) {
            const std::string& name = treeMatches_[treeNext_++];
            size_t cut = name.find_last_of("\\/");
            CopyName(nameOut, cut == std::string::npos ? name : name.substr(cut + 1));
            return true;
        }
        ++findRoot_;
        findOnDisk_ = true;
    }
    return false;
}
