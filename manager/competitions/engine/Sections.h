#pragma once
#include <cstddef>
#include <cstdint>

#include "pxlkit/core/Lista.h"

class CMatchRecord;

class CMvWriteBinaryFile;
class CMvReadBinaryFile;
class CGameDate;
class CIdByteTable;

// Competition state is kept as sections: the tag in ASCII, the byte 0x1A, then
// the fields little-endian without padding; a list is a u16 count and the
// values. A stretch that cannot be written or read whole is abandoned: the
// file position goes back to where it began and the answer is false.

constexpr uint8_t kSectionTagEnd = 0x1A;

// Writes one section (with a tag) or one nested stretch (tag null). The first
// short write spoils the stretch and every later write is skipped.
class CSectionWriter {
public:
    CSectionWriter(CMvWriteBinaryFile* file, const char* tag);

    bool Bytes(const void* data, size_t n);
    bool U8(uint8_t v) { return Bytes(&v, 1); }
    bool U16(uint16_t v);
    bool U32(uint32_t v);
    bool I32(int32_t v) { return U32(uint32_t(v)); }
    bool Date(const CGameDate& date);
    bool Ids(const CLista<uint16_t>& list);
    // A list's values, or its match records, without a count: the reader
    // knows the size.
    bool Values(const CLista<uint16_t>& list);
    bool Records(const CLista<CMatchRecord>& list);
    // A list of a size the reader knows: its count, then the elements.
    bool SizedValues(const CLista<uint16_t>& list);
    bool SizedRecords(const CLista<CMatchRecord>& list);
    bool SizedDates(const CLista<CGameDate>& list);
    // The answer of a nested writer (a base-class section, a team set...).
    bool Nested(bool written);

    bool Ok() const { return m_ok; }
    CMvWriteBinaryFile* File() const { return m_file; }
    // True when everything was written; otherwise the position is put back.
    bool Finish();

private:
    CMvWriteBinaryFile* m_file;
    long m_start = -1;
    bool m_ok = false;
};

// Reads what CSectionWriter wrote. Every count is checked against the bytes
// that are left before anything is read or allocated.
class CSectionReader {
public:
    CSectionReader(CMvReadBinaryFile* reader, const char* tag);

    bool Bytes(void* out, uint32_t n);
    bool U8(uint8_t& v) { return Bytes(&v, 1); }
    bool U16(uint16_t& v);
    bool U32(uint32_t& v);
    bool I32(int32_t& v);
    bool Bool(bool& v);
    bool Date(CGameDate& date);
    // Appends the stored values to the list.
    bool Ids(CLista<uint16_t>& list);
    // A list written without its count: as many places as the list holds
    // are read into it.
    bool Values(CLista<uint16_t>& list);
    bool Records(CLista<CMatchRecord>& list);
    // A list written with its count that must be the list's own size: the
    // places are read into the list as it stands.
    bool SizedValues(CLista<uint16_t>& list);
    bool SizedRecords(CLista<CMatchRecord>& list);
    bool SizedDates(CLista<CGameDate>& list);
    // True when at least count elements of elementSize bytes are left;
    // otherwise the stretch is spoilt.
    bool Fits(uint64_t count, uint32_t elementSize);
    bool Nested(bool read);
    // Spoils the stretch: the data do not fit what the reader expects.
    bool Fail() { return m_ok = false; }

    bool Ok() const { return m_ok; }
    CMvReadBinaryFile* Reader() const { return m_reader; }
    bool Finish();

private:
    uint32_t Remaining() const;

    CMvReadBinaryFile* m_reader;
    uint32_t m_start = 0;
    bool m_ok = false;
};

// Frees a block of the competitions' lists through MemFreeFun (a null block is
// left alone) and clears the caller's pointer.
void FreeBuffer(void** block);

// A list of u16 values: count, then the values. Read appends.
bool WriteIdList(CMvWriteBinaryFile& file, const CLista<uint16_t>& list);
bool ReadIdList(CMvReadBinaryFile& reader, CLista<uint16_t>& list);

// The per-team marks: for each bucket its pair count (u32), then the pairs
// {u32 id; u8 value}.
bool WriteIdByteTable(CMvWriteBinaryFile& file, const CIdByteTable& table);
bool ReadIdByteTable(CMvReadBinaryFile& reader, CIdByteTable& table);
