#pragma once
#include <cstdint>

class CMvReadBinaryFile;

// Reads one database record from its block, field by field. Names are
// decoded only when they fit what is left of the record's names buffer; a
// name that does not fit, or any read past the block, makes the reader bad
// and the record is rejected.
class CRecordReader {
public:
    explicit CRecordReader(CMvReadBinaryFile& file) : m_file(file) {}

    uint8_t U8();
    uint16_t U16();
    uint32_t U32();
    void Skip(uint32_t bytes);
    // Skips a masked string field (u16 length and its bytes).
    void SkipText();
    // Decodes a masked string field into dst when it fits in room bytes with
    // its terminator; answers the bytes used (length + 1), or 0 when it does
    // not fit (dst then holds an empty text when room allows).
    uint32_t Name(char* dst, uint32_t room);
    // Whether that many bytes are left (turns bad when not), for fields that
    // another record's reader takes.
    bool Need(uint32_t bytes);
    void Fail() { m_bad = true; }
    bool Good() const;

private:
    CMvReadBinaryFile& m_file;
    bool m_bad = false;
};
