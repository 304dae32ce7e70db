#include "manager/database/RecordReader.h"

#include "pxlkit/core/BinaryFile.h"

// The file reader itself never reads past its block (missing bytes read as 0
// and the overrun is remembered); this adds the names' own limit.

uint8_t CRecordReader::U8()
{
    return m_file.ReadByte();
}

uint16_t CRecordReader::U16()
{
    return m_file.ReadWORD();
}

uint32_t CRecordReader::U32()
{
    return m_file.ReadDWORD();
}

void CRecordReader::Skip(uint32_t bytes)
{
    if (!Need(bytes))
        return;
    m_file.SeekCur(static_cast<int32_t>(bytes));
}

void CRecordReader::SkipText()
{
    m_file.SaltaDecode();
}

bool CRecordReader::Need(uint32_t bytes)
{
    const uint32_t at = m_file.Tell();
    if (m_file.Error() || at > m_file.size || m_file.size - at < bytes)
        m_bad = true;
    return !m_bad;
}

uint32_t CRecordReader::Name(char* dst, uint32_t room)
{
    if (room > 0)
        dst[0] = '\0';
    if (!Need(2))
        return 0;
    const uint16_t length = m_file.ReadWORD();
    m_file.SeekCur(-2);
    if (length + 1u > room) {
        m_file.SaltaDecode();
        m_bad = true;
        return 0;
    }
    return m_file.Decode(dst, room);
}

bool CRecordReader::Good() const
{
    return !m_bad && !m_file.Error();
}
