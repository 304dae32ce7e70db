/*
 * Checks a name's length before moving the cursor, so Decode runs only when text and terminator
 * fit dst.
 */
#include "manager/database/RecordReader.h"

uint32_t CRecordReader::Name(char* dst, uint32_t room)
{
    if (room > 0)
        dst[0] = '\0';
    if (!Need(2))
        return 0;
    const uint16_t length = static_cast<uint16_t>(m_file.cursor[0] | m_file.cursor[1] << 8);
    if (length + 1u > room || !Need(2u + length)) {
        m_bad = true;
        return 0;
    }
    return m_file.Decode(dst, room);
}
