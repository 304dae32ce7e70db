#pragma once
#include <cstdint>
#include <vector>

class CMvWriteBinaryFile;
class CMvReadBinaryFile;

// Gathers a record's little-endian fields and writes them in one go, so that
// a short write can put the file position back where the record began.
class CRecordWriter {
public:
    void U8(uint8_t v) { m_bytes.push_back(v); }
    void U16(uint16_t v)
    {
        U8(static_cast<uint8_t>(v));
        U8(static_cast<uint8_t>(v >> 8));
    }
    void U32(uint32_t v)
    {
        U16(static_cast<uint16_t>(v));
        U16(static_cast<uint16_t>(v >> 16));
    }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }

    // False, with the position restored, when the file is closed or the write
    // comes out short.
    bool WriteTo(CMvWriteBinaryFile& file) const;
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

// Reads little-endian fields from a reader's block and never past its end.
// Once the data run out every further read gives 0 and Ok() is false; Fail()
// puts the reader's cursor back where this reader began.
class CRecordReader {
public:
    explicit CRecordReader(CMvReadBinaryFile& stream);

    uint8_t U8();
    uint16_t U16();
    uint32_t U32();
    int32_t I32() { return static_cast<int32_t>(U32()); }

    // Whether n elements of the given size can still follow (n not negative).
    bool CanHold(int64_t n, int elementBytes);
    bool Ok() const { return m_ok; }
    bool Fail();

private:
    CMvReadBinaryFile& m_stream;
    const uint8_t* m_begin = nullptr;
    const uint8_t* m_end = nullptr;
    bool m_ok = false;
};
