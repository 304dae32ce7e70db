/*
 * Turns plain values into the little-endian bytes of a save and back. The writer appends into a
 * buffer larger than what is written. It opens a section with a zero length and fills that in when
 * the section closes, so sections can nest and must close in reverse order. The reader takes the
 * same values in the same order, and its limit is the end of the innermost open section, so a
 * damaged length or count ends in CSaveError rather than a read past the section.
 */
#include "manager/app/savegame/SaveStream.h"

#include <algorithm>
#include <cstring>

namespace {

// Reserved as a length, so the longest text that can be stored is 65534 bytes.
constexpr uint16_t kNullText = 0xFFFF;

} // namespace

void CSaveWriter::Grow(size_t n)
{
    // More than doubling keeps millions of small writes cheap, and the 4096 gives an empty buffer
    // a start: sizes go 0, 4096, 12288. The bytes may move, so a pointer from Room holds only
    // until the next write.
    m_bytes.resize(std::max(m_size + n, m_bytes.size() * 2 + 4096));
}

void CSaveWriter::Reserve(size_t n)
{
    // Resizes rather than reserving capacity, because Room counts spare space by the vector's
    // size.
    if (m_bytes.size() < n)
        m_bytes.resize(n);
}

std::vector<uint8_t>& CSaveWriter::Data()
{
    // Cuts off the spare room. m_size does not follow what the caller appends to the vector, so a
    // later write here would go over those bytes.
    m_bytes.resize(m_size);
    return m_bytes;
}

void CSaveWriter::U16(uint16_t v)
{
    uint8_t* at = Room(2);
    at[0] = static_cast<uint8_t>(v);
    at[1] = static_cast<uint8_t>(v >> 8);
}

void CSaveWriter::U32(uint32_t v)
{
    uint8_t* at = Room(4);
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(v >> (8 * i));
}

void CSaveWriter::U64(uint64_t v)
{
    U32(static_cast<uint32_t>(v));
    U32(static_cast<uint32_t>(v >> 32));
}

void CSaveWriter::F32(float v)
{
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    U32(bits);
}

void CSaveWriter::F64(double v)
{
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    U64(bits);
}

void CSaveWriter::Bytes(const void* data, size_t n)
{
    if (n == 0)
        return;
    std::memcpy(Room(n), data, n);
}

void CSaveWriter::Text(const char* text)
{
    if (!text) {
        U16(kNullText);
        return;
    }
    size_t n = std::strlen(text);
    // A longer text is cut, so that its length is never taken for the null mark.
    if (n >= kNullText)
        n = kNullText - 1;
    U16(static_cast<uint16_t>(n));
    Bytes(text, n);
}

void CSaveWriter::Date(const CGameDate& date)
{
    U8(date.day);
    U8(date.month);
    U16(static_cast<uint16_t>(date.year));
}

void CSaveWriter::Begin(const char tag[5])
{
    Bytes(tag, 4);
    // An offset, not a pointer, since the buffer may move before the section closes.
    m_open.push_back(m_size);
    U32(0);
}

void CSaveWriter::End()
{
    const size_t at = m_open.back();
    m_open.pop_back();
    // The length leaves out its own four bytes: with the length field at 104 and writing now at
    // 120, it is 12.
    PatchU32(at, static_cast<uint32_t>(m_size - at - 4));
}

void CSaveWriter::PatchU32(size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        m_bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

void CSaveReader::Fail(const std::string& what) const
{
    FailAt(Offset(), what);
}

void CSaveReader::FailAt(size_t offset, const std::string& what) const
{
    std::string where = m_limits.empty() ? std::string(m_where) : std::string("section ") + m_limits.back().tag;
    throw CSaveError(what + " (" + where + ", byte " + std::to_string(offset) + ")");
}

void CSaveReader::Truncated(const char* what) const
{
    Fail(std::string("truncated ") + what);
}

bool CSaveReader::Bool()
{
    const uint8_t v = U8();
    if (v > 1)
        Fail("a switch that is neither 0 nor 1");
    return v == 1;
}

uint32_t CSaveReader::U32()
{
    // Two statements fix the order of the reads; within one expression either half could be read
    // first.
    const uint32_t low = U16();
    const uint32_t high = U16();
    return low | high << 16;
}

uint64_t CSaveReader::U64()
{
    const uint64_t low = U32();
    const uint64_t high = U32();
    return low | high << 32;
}

float CSaveReader::F32()
{
    const uint32_t bits = U32();
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}

double CSaveReader::F64()
{
    const uint64_t bits = U64();
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

void CSaveReader::Bytes(void* out, size_t n)
{
    Need(n, "block");
    if (n)
        std::memcpy(out, m_data + m_pos, n);
    m_pos += n;
}

bool CSaveReader::TextOrNull(std::string& out)
{
    const uint16_t n = U16();
    out.clear();
    if (n == kNullText)
        return false;
    Need(n, "text");
    out.assign(reinterpret_cast<const char*>(m_data + m_pos), n);
    m_pos += n;
    // The writer measures with strlen, so it never produces such a text.
    if (out.find('\0') != std::string::npos)
        Fail("a text with a zero byte inside");
    return true;
}

std::string CSaveReader::Text()
{
    std::string out;
    TextOrNull(out);
    return out;
}

CGameDate CSaveReader::Date()
{
    CGameDate date;
    date.day = U8();
    date.month = U8();
    date.year = static_cast<int16_t>(U16());
    return date;
}

uint32_t CSaveReader::Count(uint32_t elementSize, uint32_t max)
{
    const uint32_t n = U32();
    if (n > max)
        Fail("a count of " + std::to_string(n) + " above its limit of " + std::to_string(max));
    // Multiplied in 64 bits: 0x40000000 elements of 4 bytes would wrap to 0 in 32 bits and pass.
    // An elementSize of 0 skips this check.
    if (elementSize && static_cast<uint64_t>(n) * elementSize > Remaining())
        Fail("a count of " + std::to_string(n) + " beyond what the file holds");
    return n;
}

uint32_t CSaveReader::Ranged(uint32_t low, uint32_t high, const char* what)
{
    const uint32_t v = U32();
    if (v < low || v > high)
        Fail(std::string(what) + " of " + std::to_string(v) + " out of range");
    return v;
}

void CSaveReader::Begin(const char tag[5])
{
    Need(8, "section header");
    if (std::memcmp(m_data + m_pos, tag, 4) != 0) {
        std::string found(reinterpret_cast<const char*>(m_data + m_pos), 4);
        for (char& c : found)
            if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126)
                c = '?';
        Fail(std::string("section ") + tag + " expected, found \"" + found + "\"");
    }
    m_pos += 4;
    const uint32_t length = U32();
    // Remaining still counts to the enclosing section's end here, so an inner section cannot reach
    // beyond its parent.
    if (length > Remaining())
        Fail(std::string("section ") + tag + " longer than the file");
    Open open{};
    std::memcpy(open.tag, tag, 4);
    open.end = m_pos + length;
    m_limits.push_back(open);
    m_limit = open.end;
}

void CSaveReader::End()
{
    if (m_limits.empty())
        Fail("a section closed that was never opened");
    // Reads stop at the limit, so m_pos is never past the end and the subtraction cannot wrap.
    if (m_pos != m_limits.back().end)
        Fail(std::to_string(m_limits.back().end - m_pos) + " bytes left unread at the end of the section");
    m_limits.pop_back();
    m_limit = m_limits.empty() ? m_size : m_limits.back().end;
}

std::string CSaveReader::PeekTag() const
{
    if (Remaining() < 4)
        return {};
    return std::string(reinterpret_cast<const char*>(m_data + m_pos), 4);
}
