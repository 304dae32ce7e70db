/*
 * Loads the coach archive into a table, finds coaches by id and writes single records in the same
 * layout. Load sizes the table first, then CCoach::Read fills one slot per archive entry, keeping
 * the archive's order for FindById. Names are separate allocations, so they are released before
 * the list is emptied.
 */
#include "manager/database/Coach.h"

#include <cstring>

#include "manager/database/Archive.h"
#include "manager/database/IdSearch.h"
#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/core/Memory.h"

namespace {

constexpr uint16_t kFirstVersionWithoutOldFields = 600;

// Fields of records older than version 600, skipped: three pairs of texts,
// one more text, a byte k, a text only when k is 3, and a last text.
void SkipOlderFields(CMvReadBinaryFile& r)
{
    for (int i = 0; i < 7; ++i)
        r.SaltaDecode();
    if (r.ReadByte() == 3)
        r.SaltaDecode();
    r.SaltaDecode();
}

} // namespace

CCoachTable gCoachTable;

bool CCoach::Read(CMvReadBinaryFile& reader)
{
    reader.ReadWORD();
    const uint16_t version = reader.ReadWORD();
    const uint8_t kind = reader.ReadByte();
    id = reader.ReadWORD();
    const uint16_t length = reader.ReadWORD();
    FreeName();
    name = static_cast<char*>(MemAllocFun(length + 1));
    reader.Read(name, length);
    // The same XOR masks and unmasks: a stored 0x1B becomes 0x41, 'A'.
    for (uint16_t i = 0; i < length; ++i)
        name[i] = static_cast<char>(name[i] ^ kCoachNameMask);
    if (version < kFirstVersionWithoutOldFields && kind == 0)
        SkipOlderFields(reader);
    return !reader.Error();
}

void CCoach::FreeName()
{
    MemFreeFun(name);
    name = nullptr;
}

CLoadResult CCoachTable::Load()
{
    Free();
    CLoadResult result = LoadArchiveRecords(
        kCoachArchiveFormat, [&](int count) { coaches.SetSize(count); },
        [&](int i, const CQvxEntry&, CMvReadBinaryFile& reader) { return coaches.items[i].Read(reader); });
    // Records before the bad one already hold names, so the whole table is released rather than
    // kept in part.
    if (!result)
        Free();
    return result;
}

void CCoachTable::Free()
{
    for (int i = 0; i < coaches.count; ++i)
        coaches.items[i].FreeName();
    coaches.RemoveAll();
}

CCoach* CCoachTable::FindById(uint32_t id) const
{
    // The id compared is the one inside the record; Load ignores the directory's id.
    return IdSearchFind(coaches.items, coaches.count, id, [](const CCoach& c) { return c.id; });
}

bool WriteCoachRecord(CMvWriteBinaryFile& file, uint16_t id, const char* name)
{
    const auto length = static_cast<uint16_t>(std::strlen(name));
    file.WriteWORD(0);
    // Version 600 keeps Read from looking for the older fields. The order and widths must match
    // Read: nine bytes, then the masked name without a terminator.
    file.WriteWORD(kCoachRecordVersion);
    file.WriteByte(0);
    file.WriteWORD(id);
    file.WriteWORD(length);
    for (uint16_t i = 0; i < length; ++i)
        file.WriteByte(static_cast<uint8_t>(name[i] ^ kCoachNameMask));
    return !file.Error();
}
