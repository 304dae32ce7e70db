/*
 * Turns a "MvLT" file into an array of text pointers over one shared buffer, and writes such files
 * from plain strings. Load hands the work to Read, which drops the old table, checks the header
 * against the file size and then decodes text by text. A refusal after the allocation calls Free
 * before returning, so a failed load leaves an empty table. The writer counts sizes the way the
 * reader checks them.
 */
#include "manager/database/TextTable.h"

#include <cstring>

#include "manager/database/LoadResult.h"
#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/core/Memory.h"

namespace {

constexpr char kMagic[4] = {'M', 'v', 'L', 'T'};
constexpr uint32_t kHeaderSize = 12;
constexpr uint32_t kLengthField = 2;

} // namespace

// The buffer goes first, since its address is kept in texts[0]; the resets let a second call or a
// reload start from an empty table.
void CTextTable::Free()
{
    if (texts)
        MemFreeFun(texts[0]);
    MemFreeFun(texts);
    texts = nullptr;
    count = 0;
}

int CTextTable::Load(const char* fileName, const char** problem)
{
    const char* why = nullptr;
    const int result = Read(fileName, why);
    // Null after a successful load, as Read sets a reason only where it refuses.
    if (problem)
        *problem = why;
    return result;
}

int CTextTable::Read(const char* fileName, const char*& problem)
{
    constexpr const char* kTextsPastTheEnd = "a text runs past the end of the file";
    Free();
    CMvReadBinaryFile file;
    if (!file.OpenEx(fileName, kMvDefaultRead)) {
        problem = WhyNotOpened(fileName);
        return kNotFound;
    }
    char tag[4] = {};
    file.Read(tag, 4);
    if (std::memcmp(tag, kMagic, 4) != 0) {
        problem = "the file is not a text table (no \"MvLT\" at its start)";
        return kBadFile;
    }
    const uint32_t total = file.ReadDWORD();
    const uint32_t n = file.ReadDWORD();
    if (file.Error()) {
        problem = "the file is too short for a text table header";
        return kBadFile;
    }
    // An empty table allocates nothing: texts stays null and Get returns null for every index.
    if (n == 0)
        return kLoaded;
    // Each text takes its length field and at least as many bytes as it
    // decodes to without its terminator: sizes the file cannot back are refused
    // before they size an allocation.
    const uint32_t data = file.size - kHeaderSize;
    if (n > data / kLengthField || total > data) {
        problem = "the header counts more text than the file holds";
        return kBadFile;
    }

    texts = static_cast<char**>(MemAllocFun(static_cast<int32_t>(n * sizeof(char*))));
    texts[0] = static_cast<char*>(MemAllocFun(static_cast<int32_t>(total + 1)));
    count = n;
    uint32_t offset = 0;
    for (uint32_t i = 0; i < count;) {
        // Each string must lie within the data and fit what is left of the buffer.
        if (file.size - file.Tell() < kLengthField) {
            Free();
            problem = kTextsPastTheEnd;
            return kBadFile;
        }
        const uint32_t length = file.ReadWORD();
        // The length is only peeked at; Decode needs the file back at the length field.
        file.SeekCur(-static_cast<int32_t>(kLengthField));
        // T counts every text with its terminator.
        if (length > file.size - file.Tell() - kLengthField || uint64_t{offset} + length + 1 > total) {
            Free();
            problem = length > file.size - file.Tell() - kLengthField ? kTextsPastTheEnd
                                                                       : "the texts are longer than the header says";
            return kBadFile;
        }
        texts[i] = texts[0] + offset;
        const uint32_t used = file.Decode(texts[i], total + 1 - offset);
        // With three texts and the second starting with '(', count drops to 2 and the third is
        // decoded over it into slot 1.
        if (texts[i][0] == '(') {
            --count; // the next text takes the same slot and place
            continue;
        }
        offset += used;
        ++i;
    }
    if (file.Error()) {
        Free();
        problem = kTextsPastTheEnd;
        return kBadFile;
    }
    return kLoaded;
}

bool WriteTextTable(const char* fileName, const char* const* texts, uint32_t count)
{
    uint32_t total = 0;
    for (uint32_t i = 0; i < count; ++i)
        total += static_cast<uint32_t>(std::strlen(texts[i])) + 1;
    CMvWriteBinaryFile file;
    if (!file.OpenEx(fileName, kMvDefaultWrite))
        return false;
    file.Write(kMagic, 4);
    file.WriteDWORD(total);
    file.WriteDWORD(count);
    for (uint32_t i = 0; i < count; ++i)
        file.Encode(texts[i]);
    const bool ok = !file.Error();
    file.Close();
    return ok;
}
