#pragma once
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "manager/database/GameDate.h"

// The saved game's body is a run of sections, each a four-letter tag, a u32
// length and its fields, little-endian and unpacked. Floats and doubles keep
// their bits, so a loaded career computes exactly what the saved one would.

// A saved game that cannot be read: the text says what and where.
class CSaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CSaveWriter {
public:
    CSaveWriter() = default;
    // Writes over `room`'s bytes, keeping its memory: a save made every day
    // reuses the day before's buffer instead of allocating and zeroing another.
    explicit CSaveWriter(std::vector<uint8_t> room) : m_bytes(std::move(room)) {}

    void U8(uint8_t v) { *Room(1) = v; }
    void Bool(bool v) { U8(v ? 1 : 0); }
    void U16(uint16_t v);
    void U32(uint32_t v);
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void U64(uint64_t v);
    void F32(float v);
    void F64(double v);
    void Bytes(const void* data, size_t n);
    // A text or null: u16 length (0xFFFF for null), then the bytes.
    void Text(const char* text);
    void Date(const CGameDate& date);

    // Opens a section; every Begin has its End, which fills in the length.
    void Begin(const char tag[5]);
    void End();
    // Overwrites four bytes already written.
    void PatchU32(size_t at, uint32_t v);

    // Room for about this many bytes before the buffer has to grow.
    void Reserve(size_t n);
    // The bytes written so far.
    std::vector<uint8_t>& Data();
    size_t Size() const { return m_size; }

private:
    // A career's save is millions of small values, written every day for the
    // day-start snapshot: each goes straight into spare room at the end.
    uint8_t* Room(size_t n)
    {
        if (m_bytes.size() - m_size < n)
            Grow(n);
        uint8_t* at = m_bytes.data() + m_size;
        m_size += n;
        return at;
    }
    void Grow(size_t n);

    std::vector<uint8_t> m_bytes; // m_size bytes written, the rest spare
    size_t m_size = 0;
    std::vector<size_t> m_open;
};

// Reads what CSaveWriter wrote. Every value is checked against the bytes that
// are left; anything short, oversized or unexpected throws CSaveError naming
// the section and the byte offset, before the caller uses the value.
class CSaveReader {
public:
    // `where` names the bytes outside any section in an error: a part of a
    // section read on its own names that section.
    CSaveReader(const uint8_t* data, size_t size, size_t baseOffset = 0, const char* where = "body")
        : m_data(data), m_size(size), m_base(baseOffset), m_limit(size), m_where(where) {}

    // Every value of a save passes here: inline, with their check.
    uint8_t U8()
    {
        Need(1, "value");
        return m_data[m_pos++];
    }
    bool Bool();
    uint16_t U16()
    {
        Need(2, "value");
        const uint16_t v = static_cast<uint16_t>(m_data[m_pos] | m_data[m_pos + 1] << 8);
        m_pos += 2;
        return v;
    }
    uint32_t U32();
    int32_t I32() { return static_cast<int32_t>(U32()); }
    uint64_t U64();
    float F32();
    double F64();
    void Bytes(void* out, size_t n);
    // A text written by Text; a null reads as "" (Text) or false (TextOrNull).
    std::string Text();
    bool TextOrNull(std::string& out);
    CGameDate Date();

    // A count of elements of at least elementSize bytes each, checked against
    // what is left of the section (and against max when given).
    uint32_t Count(uint32_t elementSize, uint32_t max = 0xFFFFFFFFu);
    // A value that must lie in [low, high].
    uint32_t Ranged(uint32_t low, uint32_t high, const char* what);

    // Enters a section of this tag; End checks that it was read exactly.
    void Begin(const char tag[5]);
    void End();
    // The next section's tag without entering it ("" at the end).
    std::string PeekTag() const;

    size_t Offset() const { return m_base + m_pos; }
    size_t Remaining() const { return Limit() - m_pos; }
    bool AtEnd() const { return m_pos >= m_size; }
    // Throws CSaveError: "<what> (section XXXX, byte N)".
    [[noreturn]] void Fail(const std::string& what) const;
    // The same, naming the byte where a field read earlier starts.
    [[noreturn]] void FailAt(size_t offset, const std::string& what) const;

private:
    void Need(size_t n, const char* what)
    {
        if (n > Remaining())
            Truncated(what);
    }
    [[noreturn]] void Truncated(const char* what) const;
    // The end of the innermost open section, kept at hand: every value read checks it.
    size_t Limit() const { return m_limit; }

    struct Open {
        char tag[5];
        size_t end;
    };
    const uint8_t* m_data;
    size_t m_size;
    size_t m_base;
    size_t m_pos = 0;
    size_t m_limit;
    const char* m_where;
    std::vector<Open> m_limits;
};
