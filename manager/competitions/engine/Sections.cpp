#include "manager/competitions/engine/Sections.h"

#include <cstring>

#include "manager/competitions/engine/IdByteTable.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/GameDate.h"
#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/core/Memory.h"

CSectionWriter::CSectionWriter(CMvWriteBinaryFile* file, const char* tag) : m_file(file)
{
    if (!m_file || !m_file->FicheroAbierto() || !m_file->stream)
        return;
    m_start = m_file->Tell();
    if (m_start < 0)
        return;
    m_ok = true;
    if (tag) {
        // The tag and its end byte go out as one block.
        char head[32];
        const size_t n = std::strlen(tag);
        if (n + 1 > sizeof(head)) {
            m_ok = false;
            return;
        }
        std::memcpy(head, tag, n);
        head[n] = char(kSectionTagEnd);
        Bytes(head, n + 1);
    }
}

bool CSectionWriter::Bytes(const void* data, size_t n)
{
    if (!m_ok)
        return false;
    if (n > 0 && m_file->Write(data, n) != n)
        m_ok = false;
    return m_ok;
}

bool CSectionWriter::U16(uint16_t v)
{
    const uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)};
    return Bytes(b, 2);
}

bool CSectionWriter::U32(uint32_t v)
{
    const uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    return Bytes(b, 4);
}

bool CSectionWriter::Date(const CGameDate& date)
{
    const uint16_t year = uint16_t(date.year);
    const uint8_t b[4] = {date.day, date.month, uint8_t(year), uint8_t(year >> 8)};
    return Bytes(b, 4);
}

bool CSectionWriter::Ids(const CLista<uint16_t>& list)
{
    return Nested(m_ok && WriteIdList(*m_file, list));
}

bool CSectionWriter::Values(const CLista<uint16_t>& list)
{
    for (int i = 0; i < list.count && m_ok; ++i)
        U16(list.items[i]);
    return m_ok;
}

bool CSectionWriter::Records(const CLista<CMatchRecord>& list)
{
    for (int i = 0; i < list.count && m_ok; ++i)
        Nested(list.items[i].Write(*m_file));
    return m_ok;
}

bool CSectionWriter::SizedValues(const CLista<uint16_t>& list)
{
    U16(uint16_t(list.count));
    return Values(list);
}

bool CSectionWriter::SizedRecords(const CLista<CMatchRecord>& list)
{
    U16(uint16_t(list.count));
    return Records(list);
}

bool CSectionWriter::SizedDates(const CLista<CGameDate>& list)
{
    U16(uint16_t(list.count));
    for (int i = 0; i < list.count && m_ok; ++i)
        Date(list.items[i]);
    return m_ok;
}

bool CSectionWriter::Nested(bool written)
{
    if (!written)
        m_ok = false;
    return m_ok;
}

bool CSectionWriter::Finish()
{
    if (m_ok)
        return true;
    if (m_start >= 0)
        m_file->Seek(m_start);
    return false;
}

CSectionReader::CSectionReader(CMvReadBinaryFile* reader, const char* tag) : m_reader(reader)
{
    if (!m_reader || !m_reader->FicheroAbierto() || !m_reader->start)
        return;
    m_start = m_reader->Tell();
    if (m_start > m_reader->size)
        return;
    m_ok = true;
    if (tag) {
        const uint32_t n = uint32_t(std::strlen(tag));
        if (!Fits(n + 1, 1))
            return;
        const uint8_t* at = m_reader->cursor;
        if (std::memcmp(at, tag, n) != 0 || at[n] != kSectionTagEnd) {
            m_ok = false;
            return;
        }
        m_reader->SeekCur(int32_t(n + 1));
    }
}

uint32_t CSectionReader::Remaining() const
{
    const uint32_t at = m_reader->Tell();
    return at < m_reader->size ? m_reader->size - at : 0;
}

bool CSectionReader::Fits(uint64_t count, uint32_t elementSize)
{
    if (m_ok && count * elementSize > Remaining())
        m_ok = false;
    return m_ok;
}

bool CSectionReader::Bytes(void* out, uint32_t n)
{
    if (!Fits(n, 1))
        return false;
    if (n > 0)
        m_reader->Read(out, n);
    return true;
}

bool CSectionReader::U16(uint16_t& v)
{
    uint8_t b[2];
    if (!Bytes(b, 2))
        return false;
    v = uint16_t(b[0] | b[1] << 8);
    return true;
}

bool CSectionReader::U32(uint32_t& v)
{
    uint8_t b[4];
    if (!Bytes(b, 4))
        return false;
    v = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    return true;
}

bool CSectionReader::I32(int32_t& v)
{
    uint32_t u = 0;
    if (!U32(u))
        return false;
    v = int32_t(u);
    return true;
}

bool CSectionReader::Bool(bool& v)
{
    uint8_t b = 0;
    if (!U8(b))
        return false;
    v = b != 0;
    return true;
}

bool CSectionReader::Date(CGameDate& date)
{
    uint8_t b[4];
    if (!Bytes(b, 4))
        return false;
    date.day = b[0];
    date.month = b[1];
    date.year = int16_t(uint16_t(b[2] | b[3] << 8));
    return true;
}

bool CSectionReader::Ids(CLista<uint16_t>& list)
{
    return Nested(m_ok && ReadIdList(*m_reader, list));
}

namespace {
bool CountIs(CSectionReader& in, int expected)
{
    uint16_t n = 0;
    if (in.U16(n) && n != uint16_t(expected))
        in.Fail();
    return in.Ok();
}
} // namespace

bool CSectionReader::Values(CLista<uint16_t>& list)
{
    if (Fits(uint64_t(list.count), 2))
        for (int i = 0; i < list.count; ++i)
            U16(list.items[i]);
    return m_ok;
}

bool CSectionReader::Records(CLista<CMatchRecord>& list)
{
    for (int i = 0; i < list.count && m_ok; ++i)
        Nested(list.items[i].Read(*m_reader));
    return m_ok;
}

bool CSectionReader::SizedValues(CLista<uint16_t>& list) { return CountIs(*this, list.count) && Values(list); }

bool CSectionReader::SizedRecords(CLista<CMatchRecord>& list) { return CountIs(*this, list.count) && Records(list); }

bool CSectionReader::SizedDates(CLista<CGameDate>& list)
{
    if (CountIs(*this, list.count) && Fits(uint64_t(list.count), 4))
        for (int i = 0; i < list.count; ++i)
            Date(list.items[i]);
    return m_ok;
}

bool CSectionReader::Nested(bool read)
{
    if (!read)
        m_ok = false;
    return m_ok;
}

bool CSectionReader::Finish()
{
    if (m_ok)
        return true;
    if (m_reader && m_reader->start)
        m_reader->Seek(m_start);
    return false;
}

void FreeBuffer(void** block)
{
    if (!block || !*block)
        return;
    MemFreeFun(*block);
    *block = nullptr;
}

bool WriteIdList(CMvWriteBinaryFile& file, const CLista<uint16_t>& list)
{
    CSectionWriter out(&file, nullptr);
    // The count is kept in 16 bits: a longer list cannot be stored.
    if (list.count < 0 || list.count > 0xFFFF)
        out.Nested(false);
    out.U16(uint16_t(list.count));
    for (int i = 0; i < list.count && out.Ok(); ++i)
        out.U16(list.items[i]);
    return out.Finish();
}

bool ReadIdList(CMvReadBinaryFile& reader, CLista<uint16_t>& list)
{
    CSectionReader in(&reader, nullptr);
    uint16_t count = 0;
    if (in.U16(count) && in.Fits(count, 2)) {
        const int old = list.count;
        list.SetSize(old + count);
        for (int i = 0; i < count; ++i)
            in.U16(list.items[old + i]);
    }
    return in.Finish();
}

bool WriteIdByteTable(CMvWriteBinaryFile& file, const CIdByteTable& table)
{
    CSectionWriter out(&file, nullptr);
    for (uint32_t b = 0; b < CIdByteTable::kBuckets && out.Ok(); ++b) {
        const CLista<CIdBytePair>& bucket = table.Bucket(b);
        out.U32(uint32_t(bucket.count));
        for (int i = 0; i < bucket.count; ++i) {
            out.U32(bucket.items[i].id);
            out.U8(bucket.items[i].value);
        }
    }
    return out.Finish();
}

bool ReadIdByteTable(CMvReadBinaryFile& reader, CIdByteTable& table)
{
    CSectionReader in(&reader, nullptr);
    for (uint32_t b = 0; b < CIdByteTable::kBuckets && in.Ok(); ++b) {
        uint32_t count = 0;
        if (!in.U32(count) || !in.Fits(count, 5))
            break;
        CLista<CIdBytePair>& bucket = table.Bucket(b);
        bucket.SetSize(int(count));
        for (uint32_t i = 0; i < count; ++i) {
            in.U32(bucket.items[i].id);
            in.U8(bucket.items[i].value);
        }
    }
    return in.Finish();
}
