#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "manager/database/LoadResult.h"
#include "platform/FileSystem.h"
#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/core/Lista.h"

// Database file names, all of set 30.
constexpr unsigned kDatabaseSet = 30;
constexpr const char* kCoachArchiveFormat = "dbdat\\ent99%03u.qvx";
constexpr const char* kTeamArchiveFormat = "dbdat\\eq99%03u.qvx";
constexpr const char* kStadiumArchiveFormat = "dbdat\\est99%03u.qvx";
constexpr const char* kPlayerArchiveFormat = "dbdat\\jug99%03u.qvx";

// One directory entry of an archive. The data points into the archive's
// mapped view and lives as long as the archive stays open.
struct CQvxEntry {
    uint32_t id;
    char* name; // upper-cased; null for a name of length 0
    const uint8_t* data;
    uint32_t size;

    // Reads the entry from the archive's directory; the reader runs over the
    // whole view. False when the directory or the data it names runs past
    // the end of the view.
    bool Read(CMvReadBinaryFile& reader);
    void FreeName();
};

// A packed database archive ("MvFI", "v1.0", two kept header values, a
// directory in ascending id order, then the records), mapped read-only.
class CQvxArchive {
public:
    uint32_t headerA = 0;
    uint32_t headerB = 0;
    uint32_t version;
    CLista<CQvxEntry> entries;
    plat::FileHandle file = plat::kInvalidFile;
    const uint8_t* view = nullptr;
    uint32_t fileSize = 0;
    char* name = nullptr; // upper-cased
    const char* problem = nullptr; // why the last Open failed, for the person starting the game

    CQvxArchive();
    ~CQvxArchive() { Free(); }
    CQvxArchive(const CQvxArchive&) = delete;
    CQvxArchive& operator=(const CQvxArchive&) = delete;

    void SetName(const char* newName);
    bool OpenNamed(const char* fileName);
    // From the working directory, else from the alternative data path.
    bool Open(const char* fileName);
    void Unmap();
    void Free();

    int GetCount() const { return entries.count; }

private:
    const char* ReadDirectory(); // null when good, else the problem
    void FreeEntries();
};

// The calling thread's open archives, kept sorted by name so that a name is
// mapped once however often it is asked for.
class CArchiveCache {
public:
    CLista<CQvxArchive*> archives;

    ~CArchiveCache();
    // Null when the archive cannot be opened; problem then says why.
    CQvxArchive* Open(const char* fileName, const char** problem = nullptr);
    void Release(const char* fileName);

    static void CreateForThread();
    static void DropForThread();
    static CArchiveCache* ForThread();

private:
    int Search(const char* upperName, bool& found) const;
};

// On the calling thread's cache; null (nothing opened) when it has none.
CQvxArchive* OpenArchive(const char* fileName, const char** problem = nullptr);
void ReleaseArchive(const char* fileName);

// The failure of a loader that skips bad records and goes on: how many it
// skipped, and the first of them.
CLoadResult SkippedRecords(const char* fileName, uint32_t skipped, uint32_t firstId);

// The loaders' walk over an archive of set 30 (name format with %03u):
// prepare(entry count), then read(index, entry, reader over its data) for each
// entry while every record so far was good; the archive is released after.
// Fails, naming the archive, when it cannot be opened or a record was bad.
template <class Prepare, class ReadRecord>
CLoadResult LoadArchiveRecords(const char* nameFormat, Prepare prepare, ReadRecord read)
{
    char fileName[64];
    std::snprintf(fileName, sizeof fileName, nameFormat, kDatabaseSet);
    const char* problem = nullptr;
    CQvxArchive* archive = OpenArchive(fileName, &problem);
    if (!archive)
        return CLoadResult::Failed(fileName, problem);
    prepare(archive->GetCount());
    CLoadResult result;
    for (int i = 0; i < archive->GetCount() && result; ++i) {
        const CQvxEntry& entry = archive->entries.items[i];
        CMvReadBinaryFile reader;
        reader.OpenMemory(entry.data, entry.size); // an empty entry leaves no block: its record is bad
        if (!read(i, entry, reader))
            result = SkippedRecords(fileName, 1, entry.id);
    }
    ReleaseArchive(fileName);
    return result;
}

// Builds an archive file for the world generator. Each record is written
// through the file that BeginRecord returns (with the record Parts' own
// writers), in ascending id order; Finish writes the header, the directory
// and the records to the file name.
class CQvxArchiveWriter {
public:
    CQvxArchiveWriter();
    ~CQvxArchiveWriter();
    CQvxArchiveWriter(const CQvxArchiveWriter&) = delete;
    CQvxArchiveWriter& operator=(const CQvxArchiveWriter&) = delete;

    void SetHeader(uint32_t a, uint32_t b);
    // The record's fields go to the returned file until the next BeginRecord or Finish.
    CMvWriteBinaryFile& BeginRecord(uint32_t id, const char* entryName);
    bool Finish(const char* fileName);

private:
    struct Record {
        uint32_t id;
        std::string name;
        uint32_t offset;
        uint32_t size;
    };
    std::vector<Record> m_records;
    CMvWriteBinaryFile* m_spool;
    uint32_t m_headerA = 0;
    uint32_t m_headerB = 0;
    bool m_failed = false;

    void EndRecord();
};
