#pragma once
#include <cstdint>

#include "pxlkit/core/BinaryFile.h"

// Reads one database record from its block, field by field, straight from
// the reader's block (little-endian) and moving its cursor. Every read is
// checked against what is left, and names are decoded only when they fit
// what is left of the record's names buffer; a read past the block or a name
// that does not fit makes the reader bad (later reads give 0) and the record
// is rejected.
class CRecordReader {
public:
    explicit CRecordReader(CMvReadBinaryFile& file) : m_file(file) {}

    uint8_t U8()
    {
        if (!Need(1))
            return 0;
        return *m_file.cursor++;
    }
    uint16_t U16()
    {
        if (!Need(2))
            return 0;
        const uint8_t* p = m_file.cursor;
        m_file.cursor += 2;
        return static_cast<uint16_t>(p[0] | p[1] << 8);
    }
    uint32_t U32()
    {
        if (!Need(4))
            return 0;
        const uint8_t* p = m_file.cursor;
        m_file.cursor += 4;
        return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
               static_cast<uint32_t>(p[3]) << 24;
    }
    void Skip(uint32_t bytes)
    {
        if (Need(bytes))
            m_file.cursor += bytes;
    }
    // Skips a masked string field (u16 length and its bytes).
    void SkipText() { Skip(U16()); }
    // Decodes a masked string field into dst when it fits in room bytes with
    // its terminator; answers the bytes used (length + 1), or 0 when it does
    // not fit (dst then holds an empty text when room allows).
    uint32_t Name(char* dst, uint32_t room);
    // Whether that many bytes are left; turns the reader bad when not.
    bool Need(uint32_t bytes)
    {
        const uint8_t* end = m_file.start + m_file.size;
        if (m_bad || !m_file.start || m_file.cursor < m_file.start || m_file.cursor > end ||
            static_cast<uint32_t>(end - m_file.cursor) < bytes)
            m_bad = true;
        return !m_bad;
    }
    void Fail() { m_bad = true; }
    bool Good() const { return !m_bad && !m_file.Error(); }

private:
    CMvReadBinaryFile& m_file;
    bool m_bad = false;
};
