/*
 * Reads and writes archives that hold a directory of records followed by their data. Opening one
 * maps the whole file read-only and turns its directory into entries that point straight into the
 * mapping, so no record data is copied and the pointers last only as long as the archive stays
 * open. Each thread keeps its open archives in its own cache, sorted by name, and CreateForThread
 * has to run on a thread before OpenArchive can succeed there. The writer works the other way
 * round: it spools records to a temporary file, then writes header, directory and data in one go.
 */
#include "manager/database/Archive.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/core/Memory.h"
#include "pxlkit/core/PxlFile.h"

namespace {

constexpr char kArchiveMagic[4] = {'M', 'v', 'F', 'I'};
constexpr char kArchiveVersion[4] = {'v', '1', '.', '0'};
// Four bytes of magic, four of version, then three 32-bit values: two header values and the record
// count.
constexpr uint32_t kHeaderSize = 20;
constexpr uint32_t kSmallestEntry = 13; // id, name length, offset, size

// Copies the bytes as they lie in memory, so the result equals a version field read raw from a
// file, whatever the byte order.
uint32_t Tag(const char (&chars)[4])
{
    uint32_t v;
    std::memcpy(&v, chars, 4);
    return v;
}

// The caller owns the copy and must release it with MemFreeFun. Length does not count the closing
// zero, which is added here.
char* UpperCopy(const char* text, size_t length)
{
    char* copy = static_cast<char*>(MemAllocFun(static_cast<int32_t>(length + 1)));
    for (size_t i = 0; i < length; ++i)
        copy[i] = plat::UpperChar(text[i]);
    copy[length] = 0;
    return copy;
}

// Ignores case on both sides, so a searched name need not be upper-cased first. Comparing as
// unsigned bytes puts characters above 127 after the ASCII ones on every platform.
int CompareNames(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        auto ca = static_cast<uint8_t>(plat::UpperChar(*a));
        auto cb = static_cast<uint8_t>(plat::UpperChar(*b));
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == 0)
            return 0;
    }
}

// One cache per thread means no locking, but also that an archive opened on one thread is not
// found from another.
thread_local CArchiveCache* tCache = nullptr;

} // namespace

// --- entries ----------------------------------------------------------------

bool CQvxEntry::Read(CMvReadBinaryFile& reader)
{
    id = reader.ReadDWORD();
    const uint32_t length = reader.ReadByte();
    // An entry may be read again when its archive is reopened, so the old name is released before
    // a new one is stored.
    FreeName();
    if (length != 0) {
        // The length comes from a single byte, so at most 255 characters are read and the buffer
        // always holds them.
        char buffer[256];
        reader.Read(buffer, length);
        name = UpperCopy(buffer, length);
    }
    // The range test below subtracts instead of adding, because offset plus size could wrap around
    // in 32 bits. In a file of 100 bytes, offset 60 with size 50 is refused, since 50 is more than
    // the 40 bytes left.
    const uint32_t offset = reader.ReadDWORD();
    size = reader.ReadDWORD();
    if (!reader.start || reader.Error())
        return false;
    // The data must lie inside the view: a record is read in place.
    if (offset > reader.size || size > reader.size - offset) {
        data = nullptr;
        return false;
    }
    data = reader.start + offset;
    return true;
}

void CQvxEntry::FreeName()
{
    MemFreeFun(name);
    name = nullptr;
}

// --- archives ---------------------------------------------------------------

CQvxArchive::CQvxArchive() : version(Tag(kArchiveVersion)) {}

void CQvxArchive::SetName(const char* newName)
{
    // The old name is freed before the new one is copied, so newName must not point to the
    // archive's own name.
    MemFreeFun(name);
    name = newName ? UpperCopy(newName, std::strlen(newName)) : nullptr;
}

bool CQvxArchive::OpenNamed(const char* fileName)
{
    SetName(fileName);
    return Open(fileName);
}

bool CQvxArchive::Open(const char* fileName)
{
    // Reopening closes the previous mapping first; entries from before are not usable until
    // ReadDirectory has filled them again.
    Unmap();
    problem = nullptr;
    std::string path = fileName;
    // A file not found under the given name is looked for under the alternative path.
    if (plat::GetFileAttributes(fileName) == plat::kInvalidAttributes)
        path = std::string(PxlAltPath()) + fileName;

    file = plat::OpenForReading(path.c_str());
    if (file == plat::kInvalidFile) {
        problem = plat::GetFileAttributes(path.c_str()) == plat::kInvalidAttributes ? "the file is missing"
                                                                                     : "the file cannot be read";
        return false;
    }
    // Sizes and offsets in the format are 32 bits wide, so a longer file is refused. An empty file
    // is caught here because there is nothing to map.
    uint64_t length = 0;
    if (!plat::GetFileSize(file, length) || length > 0xFFFFFFFFu)
        problem = "the file cannot be read";
    else if (length == 0)
        problem = "the file is empty";
    if (!problem) {
        fileSize = static_cast<uint32_t>(length);
        view = plat::MapReadOnly(file, fileSize);
        problem = view ? ReadDirectory() : "the file cannot be read";
    }
    if (!problem)
        return true;
    // Nothing may keep pointing into a view that is gone.
    FreeEntries();
    Unmap();
    return false;
}

// Returns null on success and otherwise a fixed text naming the problem.
const char* CQvxArchive::ReadDirectory()
{
    constexpr const char* kPastTheEnd = "the directory runs past the end of the file";
    CMvReadBinaryFile reader;
    if (fileSize < kHeaderSize || !reader.OpenMemory(view, fileSize))
        return "the file is too short for an archive header";
    char tag[4] = {};
    reader.Read(tag, 4);
    if (std::memcmp(tag, kArchiveMagic, 4) != 0)
        return "the file is not a database archive (no \"MvFI\" at its start)";
    reader.Read(&version, 4);
    if (version != Tag(kArchiveVersion))
        return "the archive is not of version \"v1.0\"";
    headerA = reader.ReadDWORD();
    headerB = reader.ReadDWORD();
    // A file of 150 bytes has 130 after the header, room for 10 entries of at least 13 bytes, so a
    // count of 11 is refused. A count above the signed range turns negative and is refused too.
    const auto count = static_cast<int32_t>(reader.ReadDWORD());
    if (reader.Error())
        return kPastTheEnd;
    // A count the file cannot hold is refused before anything is sized by it.
    if (count < 0 || static_cast<uint32_t>(count) > (fileSize - kHeaderSize) / kSmallestEntry)
        return kPastTheEnd;

    // Entries about to be cut off release their names here; those that stay do it in their own
    // Read.
    for (int i = count; i < entries.count; ++i)
        entries.items[i].FreeName();
    entries.SetSize(count);
    // Only a falling id is an error; two neighbouring entries with the same id are accepted.
    for (CQvxEntry* e = entries.items; e != entries.items + entries.count; ++e) {
        if (!e->Read(reader))
            return reader.Error() ? kPastTheEnd : "the directory names data beyond the end of the file";
        // Every table finds its records by binary search on the id.
        if (e != entries.items && e->id < e[-1].id)
            return "the directory is not in ascending id order";
    }
    return nullptr;
}

void CQvxArchive::FreeEntries()
{
    for (int i = 0; i < entries.count; ++i)
        entries.items[i].FreeName();
    entries.RemoveAll();
}

void CQvxArchive::Unmap()
{
    // The mapping goes before the file it came from. The members are then reset, so calling this
    // again does nothing.
    if (view)
        plat::Unmap(view, fileSize);
    if (file != plat::kInvalidFile)
        plat::CloseFile(file);
    view = nullptr;
    file = plat::kInvalidFile;
    fileSize = 0;
}

void CQvxArchive::Free()
{
    SetName(nullptr);
    Unmap();
    FreeEntries();
}

// --- the per-thread cache ---------------------------------------------------

CArchiveCache::~CArchiveCache()
{
    for (int i = 0; i < archives.count; ++i)
        delete archives.items[i];
    archives.RemoveAll();
}

// The position of the name, or where it would be inserted.
int CArchiveCache::Search(const char* upperName, bool& found) const
{
    // For A, C, E and the name D, the middle goes from 1 to 2, E is too high, and the loop ends
    // with low 2 and high 1, giving position 2. Once the range is empty the formula always equals
    // low, the place to insert. An empty cache gives 0.
    int low = 0;
    int high = archives.count - 1;
    int middle = archives.count / 2;
    found = false;
    while (low <= high) {
        const int c = CompareNames(archives.items[middle]->name, upperName);
        if (c == 0) {
            found = true;
            break;
        }
        if (c < 0)
            low = middle + 1;
        else
            high = middle - 1;
        middle = (low + high + 1) / 2;
    }
    return middle;
}

CQvxArchive* CArchiveCache::Open(const char* fileName, const char** problem)
{
    bool found = false;
    const int at = Search(fileName, found);
    if (found)
        return archives.items[at];

    auto owned = std::make_unique<CQvxArchive>();
    archives.SetSize(archives.count + 1); // may throw; the archive is then freed
    // Count already includes the new slot. With three archives and position 1, it is now 4 and two
    // pointers move up.
    std::memmove(archives.items + at + 1, archives.items + at,
                 sizeof(CQvxArchive*) * static_cast<size_t>(archives.count - 1 - at));
    CQvxArchive* archive = owned.release();
    archives.items[at] = archive;
    if (archive->OpenNamed(fileName))
        return archive;

    // The text is a literal, so the pointer stays valid after the archive is deleted.
    if (problem)
        *problem = archive->problem;
    delete archive;
    std::memmove(archives.items + at, archives.items + at + 1,
                 sizeof(CQvxArchive*) * static_cast<size_t>(archives.count - 1 - at));
    archives.SetSize(archives.count - 1);
    return nullptr;
}

void CArchiveCache::Release(const char* fileName)
{
    bool found = false;
    const int at = Search(fileName, found);
    if (!found)
        return;
    // There is no count of users: one release deletes the archive however often Open returned it,
    // and pointers to it or its records are dead afterwards.
    delete archives.items[at];
    std::memmove(archives.items + at, archives.items + at + 1,
                 sizeof(CQvxArchive*) * static_cast<size_t>(archives.count - 1 - at));
    archives.SetSize(archives.count - 1);
}

void CArchiveCache::CreateForThread()
{
    // A second call keeps the existing cache and its open archives.
    if (!tCache)
        tCache = new CArchiveCache();
}

void CArchiveCache::DropForThread()
{
    delete tCache;
    tCache = nullptr;
}

CArchiveCache* CArchiveCache::ForThread() { return tCache; }

CQvxArchive* OpenArchive(const char* fileName, const char** problem)
{
    if (tCache)
        return tCache->Open(fileName, problem);
    if (problem)
        *problem = "no archive cache is set up to open it";
    return nullptr;
}

CLoadResult SkippedRecords(const char* fileName, uint32_t skipped, uint32_t firstId)
{
    // With 3 skipped and first id 17 the text reads "3 records cannot be read, the first of id
    // 17"; none skipped gives a default result.
    if (skipped == 0)
        return CLoadResult();
    char problem[96];
    if (skipped == 1)
        std::snprintf(problem, sizeof problem, "the record of id %u cannot be read", firstId);
    else
        std::snprintf(problem, sizeof problem, "%u records cannot be read, the first of id %u", skipped, firstId);
    return CLoadResult::Failed(fileName, problem);
}

void ReleaseArchive(const char* fileName)
{
    if (tCache)
        tCache->Release(fileName);
}

// --- writing ----------------------------------------------------------------

CQvxArchiveWriter::CQvxArchiveWriter() : m_spool(new CMvWriteBinaryFile())
{
    // A temporary file with read access: the records are copied out at the end.
    m_failed = !m_spool->OpenEx("", kMvTemporary | kMvReadAccess);
}

CQvxArchiveWriter::~CQvxArchiveWriter() { delete m_spool; }

void CQvxArchiveWriter::SetHeader(uint32_t a, uint32_t b)
{
    m_headerA = a;
    m_headerB = b;
}

CMvWriteBinaryFile& CQvxArchiveWriter::BeginRecord(uint32_t id, const char* entryName)
{
    EndRecord();
    // The name is cut to 255 characters because its length is stored in one byte. The offset
    // counts from the start of the spool and becomes a file offset only in Finish.
    Record r{id, entryName ? std::string(entryName, std::min<size_t>(std::strlen(entryName), 255)) : "",
             static_cast<uint32_t>(m_spool->Tell()), 0};
    // Ids must rise strictly. A breach does not stop the caller from writing, but makes Finish
    // return false.
    if (!m_records.empty() && id <= m_records.back().id)
        m_failed = true; // the loaders rely on ascending ids
    m_records.push_back(r);
    return *m_spool;
}

void CQvxArchiveWriter::EndRecord()
{
    if (m_records.empty())
        return;
    Record& last = m_records.back();
    // The size is what was spooled since the record began: from offset 40 to position 100 makes
    // 60. Whatever is written to the stream before the next BeginRecord or Finish belongs to this
    // record.
    last.size = static_cast<uint32_t>(m_spool->Tell()) - last.offset;
}

bool CQvxArchiveWriter::Finish(const char* fileName)
{
    EndRecord();
    if (m_failed || m_spool->Error())
        return false;
    const auto dataSize = static_cast<uint32_t>(m_spool->LongitudFichero());
    std::vector<uint8_t> data(dataSize);
    m_spool->SeekToBegin();
    if (dataSize && m_spool->Read(data.data(), dataSize) != dataSize)
        return false;

    uint32_t directorySize = 0;
    for (const Record& r : m_records)
        directorySize += kSmallestEntry + static_cast<uint32_t>(r.name.size());
    // Two records with names of 3 and 0 characters make a directory of 16 + 13 = 29 bytes, so the
    // data starts at 49 and a record at spool offset 10 is listed at 59.
    const uint32_t base = kHeaderSize + directorySize;

    CMvWriteBinaryFile out;
    if (!out.OpenEx(fileName, kMvDefaultWrite))
        return false;
    out.Write(kArchiveMagic, 4);
    out.Write(kArchiveVersion, 4);
    out.WriteDWORD(m_headerA);
    out.WriteDWORD(m_headerB);
    out.WriteDWORD(static_cast<uint32_t>(m_records.size()));
    // The field order must match CQvxEntry::Read.
    for (const Record& r : m_records) {
        out.WriteDWORD(r.id);
        out.WriteByte(static_cast<uint8_t>(r.name.size()));
        out.Write(r.name.data(), static_cast<uint32_t>(r.name.size()));
        out.WriteDWORD(base + r.offset);
        out.WriteDWORD(r.size);
    }
    if (dataSize)
        out.Write(data.data(), dataSize);
    const bool ok = !out.Error();
    out.Close();
    return ok;
}
