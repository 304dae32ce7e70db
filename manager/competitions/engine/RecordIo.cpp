#include "manager/competitions/engine/RecordIo.h"

#include "pxlkit/core/BinaryFile.h"

bool CRecordWriter::WriteTo(CMvWriteBinaryFile& file) const
{
    if (!file.FicheroAbierto())
        return false;
    const long start = file.Tell();
    if (file.Write(m_bytes.data(), m_bytes.size()) == m_bytes.size())
        return true;
    file.Seek(start);
    return false;
}

CRecordReader::CRecordReader(CMvReadBinaryFile& stream) : m_stream(stream)
{
    if (!stream.FicheroAbierto() || !stream.start)
        return;
    m_begin = stream.cursor;
    m_end = stream.start + stream.size;
    m_ok = m_begin >= stream.start && m_begin <= m_end;
}

uint8_t CRecordReader::U8()
{
    if (!m_ok || m_stream.cursor >= m_end) {
        m_ok = false;
        return 0;
    }
    return *m_stream.cursor++;
}

uint16_t CRecordReader::U16()
{
    const uint16_t lo = U8();
    return static_cast<uint16_t>(lo | (U8() << 8));
}

uint32_t CRecordReader::U32()
{
    const uint32_t lo = U16();
    return lo | (static_cast<uint32_t>(U16()) << 16);
}

bool CRecordReader::CanHold(int64_t n, int elementBytes)
{
    if (!m_ok || n < 0 || n * elementBytes > m_end - m_stream.cursor)
        m_ok = false;
    return m_ok;
}

bool CRecordReader::Fail()
{
    m_ok = false;
    if (m_begin)
        m_stream.cursor = m_begin;
    return false;
}
