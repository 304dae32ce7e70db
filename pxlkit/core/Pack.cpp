#include "pxlkit/core/Pack.h"

#include <cstring>

#include "pxlkit/core/Deflate.h"

namespace pak {

namespace {

uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

// Smallest directory entry: three numbers and a name of 0-3 characters with its terminator.
constexpr uint32_t kMinEntry = 12 + 4;

uint8_t NameKey(size_t length, size_t i) { return static_cast<uint8_t>(length * 29 + i * 7 + 0x33); }

} // namespace

bool ParseHeader(const uint8_t* bytes, size_t n, Header& header)
{
    if (n < kHeaderSize || std::memcmp(bytes, "PAK_", 4) != 0)
        return false;
    header.flags = U32(bytes + 8);
    header.count = U32(bytes + 12);
    return true;
}

bool DirectoryEnd(const uint8_t* first4, uint32_t count, uint64_t fileSize, uint32_t& end)
{
    end = U32(first4);
    uint64_t least = kHeaderSize + uint64_t(count) * kMinEntry;
    return end >= least && end <= fileSize;
}

bool ParseDirectory(const uint8_t* dir, size_t n, const Header& header, uint64_t fileSize, std::vector<Entry>& out)
{
    out.clear();
    if (uint64_t(header.count) * kMinEntry > n)
        return false;
    out.reserve(header.count);
    size_t pos = 0;
    for (uint32_t i = 0; i < header.count; ++i) {
        if (n - pos < 12)
            return false;
        Entry e;
        e.offset = U32(dir + pos);
        e.storedSize = U32(dir + pos + 4);
        e.size = U32(dir + pos + 8);
        pos += 12;
        const void* nul = std::memchr(dir + pos, 0, n - pos);
        if (!nul)
            return false;
        size_t length = static_cast<const uint8_t*>(nul) - (dir + pos);
        uint32_t padded = PaddedNameLength(length);
        if (length > kMaxName || padded > n - pos)
            return false;
        e.name.assign(reinterpret_cast<const char*>(dir + pos), length);
        pos += padded;
        if (header.flags & kScrambledNames)
            UnscrambleName(e.name.data(), length);

        if (uint64_t(e.offset) + e.storedSize > fileSize || e.offset < kHeaderSize + n)
            return false;
        if (e.storedSize == 0)
            e.size = 0;
        bool sizesAgree = (header.flags & kCompressed) ? PlausibleInflatedSize(e.storedSize, e.size)
                                                         : e.size == e.storedSize;
        if (!sizesAgree || e.size > 0x7FFFFFFFu || e.storedSize > 0x7FFFFFFFu)
            return false;
        out.push_back(std::move(e));
    }
    return true;
}

void ScrambleName(char* name, size_t length)
{
    // Rotate within 1..255 so that no byte becomes the terminator.
    for (size_t i = 0; i < length; ++i) {
        uint8_t c = static_cast<uint8_t>(name[i]);
        if (c == 0)
            continue;
        name[i] = static_cast<char>((c - 1 + NameKey(length, i) % 255) % 255 + 1);
    }
}

void UnscrambleName(char* name, size_t length)
{
    for (size_t i = 0; i < length; ++i) {
        uint8_t c = static_cast<uint8_t>(name[i]);
        if (c == 0)
            continue;
        name[i] = static_cast<char>((c - 1 + 255 - NameKey(length, i) % 255) % 255 + 1);
    }
}

void ScrambleData(uint8_t* data, size_t n, uint8_t key)
{
    for (size_t i = 0; i < n; ++i)
        data[i] ^= static_cast<uint8_t>(key ^ (i * 0x9D) ^ (i >> 8));
}

} // namespace pak

// ---- the manager's packs ------------------------------------------------------

#include <algorithm>
#include <cstdio>

#include "platform/Text.h"
#include "platform/FileSystem.h"
#include "pxlkit/core/FileManager.h"

namespace {

void PutU32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

bool WriteAll(FILE* f, const void* data, size_t n) { return n == 0 || std::fwrite(data, 1, n, f) == n; }

bool WritePadding(FILE* f, size_t written)
{
    static const uint8_t zeros[4] = {};
    size_t pad = (4 - written % 4) % 4;
    return WriteAll(f, zeros, pad);
}

// The pack's own name without its folder and extension, upper-cased: "TEXTOS" for "dbdat\textos.PAK".
std::string PackOwnName(const std::string& packPath)
{
    size_t cut = packPath.find_last_of("\\/:");
    std::string name = cut == std::string::npos ? packPath : packPath.substr(cut + 1);
    size_t dot = name.find_last_of('.');
    if (dot != std::string::npos)
        name.resize(dot);
    return TmxUpper(name);
}

} // namespace

// A pack there but unusable is named once, by its path on the disk, and the
// names looked for in it are not called missing.
bool Tmx_FileManager::PackDamaged(Tmx_MemHandle* pack)
{
    if (!(pack->flags & kTmxPackDamaged))
        plat::NoteDamagedFile(pack->diskPath.c_str());
    pack->flags |= kTmxPackDamaged;
    return false;
}

bool Tmx_FileManager::ReadPack(Tmx_MemHandle* pack, const std::string& prefix, bool insert, bool fillList, int* query)
{
    ++stats_.packReads;
    pack->flags |= kTmxPackRead;
    if (pack->file == plat::kInvalidFile)
        pack->file = plat::OpenMappedForReading(pack->diskPath);
    uint64_t fileSize = 0;
    if (pack->file == plat::kInvalidFile || !plat::GetFileSize(pack->file, fileSize))
        return PackDamaged(pack);

    uint8_t head[pak::kHeaderSize + 4] = {};
    size_t got = plat::ReadAt(pack->file, 0, head, sizeof head);
    pak::Header header;
    if (!pak::ParseHeader(head, got, header))
        return PackDamaged(pack);
    pack->flags |= header.flags & (pak::kCompressed | pak::kScrambledData | pak::kScrambledNames);
    if (query) {
        *query = static_cast<int>(((header.flags >> 26) << 8) | 1);
        return true;
    }

    std::vector<pak::Entry> entries;
    if (header.count) {
        uint32_t end = 0;
        if (got < sizeof head || !pak::DirectoryEnd(head + pak::kHeaderSize, header.count, fileSize, end))
            return PackDamaged(pack);
        std::vector<uint8_t> dir(end - pak::kHeaderSize);
        if (plat::ReadAt(pack->file, pak::kHeaderSize, dir.data(), dir.size()) != dir.size() ||
            !pak::ParseDirectory(dir.data(), dir.size(), header, fileSize, entries))
            return PackDamaged(pack);
    }
    for (const pak::Entry& e : entries) {
        std::string name = prefix + e.name;
        if (fillList) {
            stFileInfo info{};
            std::snprintf(info.name, sizeof info.name, "%s", name.c_str());
            info.storedSize = e.storedSize;
            info.size = e.size;
            info.offset = e.offset;
            list_.push_back(info);
        }
        if (insert)
            InsertEntry(TmxUpper(name), pack, e.offset, e.storedSize, e.size);
    }
    return true;
}

int Tmx_FileManager::UnPakFile(const char* packName, const char* prefix, bool insert, bool read)
{
    list_.clear();
    Tmx_MemHandle* pack = GetExistFile(packName, true, false);
    if (!pack || pack->parent)
        return 0;
    std::string pre = prefix ? prefix : "";
    int query = 0;
    if (insert && !read)
        return ReadPack(pack, pre, false, false, &query) ? query : 0;
    return ReadPack(pack, pre, insert || read, !insert, nullptr) ? 1 : 0;
}

void Tmx_FileManager::AllocLista(int n)
{
    list_.assign(n > 0 ? static_cast<size_t>(n) : 0, stFileInfo{});
}

void Tmx_FileManager::ReadFilesFromDiskToList(const char* directory, const char* pattern)
{
    struct Folder {
        std::string disk;       // as given to the platform
        std::string relative;   // as stored in the pack
    };
    std::vector<Folder> pending{{directory ? directory : "", ""}};
    while (!pending.empty()) {
        Folder folder = pending.back();
        pending.pop_back();
        std::string base = folder.disk.empty() ? std::string() : folder.disk + "\\";
        plat::FindData d;
        plat::FindHandle h = plat::FindFirst((base + (pattern ? pattern : "*.*")).c_str(), d);
        for (bool more = h != plat::kInvalidFind; more; more = plat::FindNext(h, d)) {
            if (d.name.empty() || d.name[0] == '.')
                continue;
            if (d.attributes & plat::kAttrDirectory) {
                pending.push_back({base + d.name, folder.relative + d.name + "\\"});
                continue;
            }
            std::string name = folder.relative + d.name;
            std::string source = base + d.name;
            if (name.size() > pak::kMaxName || source.size() > pak::kMaxName || d.size > 0x7FFFFFFFu) {
                std::printf("No ha podido meter en el PAK el fichero %s\n", source.c_str());
                continue;
            }
            stFileInfo info{};
            std::snprintf(info.name, sizeof info.name, "%s", name.c_str());
            std::snprintf(info.source, sizeof info.source, "%s", source.c_str());
            info.storedSize = info.size = static_cast<uint32_t>(d.size);
            // Descending order of name.
            auto at = std::lower_bound(list_.begin(), list_.end(), info, [](const stFileInfo& a, const stFileInfo& b) {
                return plat::CompareText(a.name, b.name) > 0;
            });
            list_.insert(at, info);
        }
        plat::FindClose(h);
    }
}

bool Tmx_FileManager::PakFile(const char* packPath, const char* sourceDir, bool prefix, bool compress,
                              bool scrambleData, bool scrambleNames, bool verbose)
{
    if (!sourceDir || !plat::DirectoryExists(sourceDir)) {
        std::printf("No ha encontrado el directorio %s\n", sourceDir ? sourceDir : "");
        return false;
    }
    list_.clear();
    ReadFilesFromDiskToList(sourceDir, "*.*");
    bool ok = PakFileFromList(packPath, prefix, compress, scrambleData, scrambleNames, verbose);
    list_.clear();
    return ok;
}

bool Tmx_FileManager::PakFileFromList(const char* packPath, bool prefix, bool compress, bool scrambleData,
                                      bool scrambleNames, bool verbose)
{
    FILE* f = plat::OpenStream(packPath, "wb+");
    if (!f) {
        std::printf("No se ha podido crear %s\n", packPath ? packPath : "");
        return false;
    }
    std::string pre = prefix ? PackOwnName(packPath) + "\\" : std::string();

    // Middle-out order of the list.
    std::vector<stFileInfo> entries;
    size_t count = list_.size();
    size_t m = count / 2;
    for (size_t i = 0; i < count; ++i) {
        const stFileInfo& item = list_[i % 2 == 0 ? m + i / 2 : m - 1 - i / 2];
        std::string name = pre + item.name;
        if (name.size() > pak::kMaxName) {
            std::printf("No ha podido meter en el PAK el fichero %s\n", item.name);
            continue;
        }
        stFileInfo e = item;
        std::snprintf(e.name, sizeof e.name, "%s", name.c_str());
        entries.push_back(e);
    }

    uint32_t offset = pak::kHeaderSize + 12 * static_cast<uint32_t>(entries.size());
    for (const stFileInfo& e : entries)
        offset += pak::PaddedNameLength(std::strlen(e.name));
    for (stFileInfo& e : entries) {
        e.offset = offset;
        e.storedSize = e.size;
        offset += (e.size + 3) & ~3u;
    }

    auto directory = [&]() {
        std::vector<uint8_t> out;
        for (const stFileInfo& e : entries) {
            PutU32(out, e.offset);
            PutU32(out, e.storedSize);
            PutU32(out, e.size);
            size_t length = std::strlen(e.name);
            std::string name(e.name, length);
            if (scrambleNames)
                pak::ScrambleName(name.data(), length);
            out.insert(out.end(), name.begin(), name.end());
            out.resize(out.size() + pak::PaddedNameLength(length) - length, 0);
        }
        return out;
    };

    std::vector<uint8_t> head;
    head.insert(head.end(), {'P', 'A', 'K', '_'});
    PutU32(head, pak::kVersion);
    PutU32(head, (compress ? pak::kCompressed : 0) | (scrambleData ? pak::kScrambledData : 0) |
                     (scrambleNames ? pak::kScrambledNames : 0));
    PutU32(head, static_cast<uint32_t>(entries.size()));
    std::vector<uint8_t> dir = directory();
    bool ok = WriteAll(f, head.data(), head.size()) && WriteAll(f, dir.data(), dir.size());
    if (verbose)
        for (size_t i = 0; i < entries.size(); ++i)
            std::printf("%zu %s\n", i, entries[i].name);

    uint32_t position = pak::kHeaderSize + static_cast<uint32_t>(dir.size());
    for (stFileInfo& e : entries) {
        if (verbose)
            std::printf("X %s\n", e.name);
        std::vector<uint8_t> bytes(e.size);
        FILE* in = plat::OpenStream(e.source, "rb");
        if (!in)
            std::printf("No se ha podido abrir %s\n", e.source);
        else {
            (void)std::fread(bytes.data(), 1, bytes.size(), in);   // a short source leaves zeros
            std::fclose(in);
        }
        if (!compress && e.size == 0)
            std::printf("ATENCI\xD3N: %s es un fichero vacio\n", e.name);
        if (scrambleData)
            pak::ScrambleData(bytes.data(), bytes.size());
        if (compress) {
            std::vector<uint8_t> packed(DeflateCapacity(e.size));
            uint32_t produced = 0;
            DeflateBuffer(bytes.data(), e.size, packed.data(), static_cast<uint32_t>(packed.size()), produced, 9);
            packed.resize(produced);
            bytes.swap(packed);
            e.offset = position;
            e.storedSize = produced;
        }
        ok = WriteAll(f, bytes.data(), bytes.size()) && WritePadding(f, bytes.size()) && ok;
        position += (static_cast<uint32_t>(bytes.size()) + 3) & ~3u;
    }
    if (compress) {
        dir = directory();
        ok = std::fseek(f, pak::kHeaderSize, SEEK_SET) == 0 && WriteAll(f, dir.data(), dir.size()) && ok;
    }
    ok = std::fclose(f) == 0 && ok;
    std::printf(" %d ficheros...\n", static_cast<int>(entries.size()));
    return ok;
}
