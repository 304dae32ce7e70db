#include "pxlkit/core/Streams.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/OemText.h"
#include "pxlkit/core/Memory.h"

namespace {

// Any pair of permutations serves as long as writer and reader agree: two
// affine maps with odd factors, and their inverses.
struct ScrambleTables {
  uint8_t scramble[512];
  uint8_t unscramble[512];
};

constexpr ScrambleTables MakeScrambleTables() {
  ScrambleTables t{};
  for (int b = 0; b < 256; ++b) {
    t.scramble[b] = uint8_t(b * 167 + 13);
    t.scramble[256 + b] = uint8_t(b * 29 + 101);
  }
  for (int b = 0; b < 256; ++b) {
    t.unscramble[t.scramble[b]] = uint8_t(b);
    t.unscramble[256 + t.scramble[256 + b]] = uint8_t(b);
  }
  return t;
}

constexpr ScrambleTables kScramble = MakeScrambleTables();

// firstIndex: the position of data[0] in the scrambled run, which picks the table.
void Substitute(uint8_t* data, uint32_t count, const uint8_t* tables, uint32_t firstIndex) {
  for (uint32_t i = count; i-- > 0;) data[i] = tables[((firstIndex + i) & 1) * 256 + data[i]];
}

// Points and rectangles are stored as c * kCoordFactor + kCoordOffset (mod 2^32);
// the factor is odd, so the map is a bijection.
constexpr uint32_t kCoordFactor = 0x9E3779B1u;
constexpr uint32_t kCoordOffset = 0x00005A17u;

constexpr uint32_t InverseOdd(uint32_t a) {
  uint32_t x = a; // Newton's iteration doubles the correct low bits each step
  for (int i = 0; i < 5; ++i) x *= 2u - a * x;
  return x;
}
constexpr uint32_t kCoordInverse = InverseOdd(kCoordFactor);
static_assert(kCoordFactor * kCoordInverse == 1u);

int32_t EncodeCoord(int32_t c) { return int32_t(uint32_t(c) * kCoordFactor + kCoordOffset); }
int32_t DecodeCoord(int32_t v) { return int32_t((uint32_t(v) - kCoordOffset) * kCoordInverse); }

unsigned AccessFlags(int access) {
  using plat::CFile;
  switch (access) {
  case 1: return CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive;
  case 2: return CFile::modeRead | CFile::shareDenyNone;
  case 3: return CFile::modeReadWrite | CFile::shareExclusive;
  default: return CFile::modeRead;
  }
}

} // namespace

// --- CEncriptador ---------------------------------------------------------------

CEncriptador::CEncriptador(uint8_t* data, uint32_t count, uint32_t flags)
    : m_data(data), m_count(count), m_flags(flags) {
  if (m_flags & kScrambleNow) Encripta(m_data, m_count);
}

CEncriptador::~CEncriptador() {
  if (m_flags & kUnscrambleAtEnd) Desencripta(m_data, m_count);
}

void CEncriptador::Encripta(uint8_t* data, uint32_t count) { Substitute(data, count, kScramble.scramble, 0); }
void CEncriptador::Desencripta(uint8_t* data, uint32_t count) {
  Substitute(data, count, kScramble.unscramble, 0);
}
void CEncriptador::Cripta(uint8_t* data, uint32_t count, const uint8_t* tables) {
  Substitute(data, count, tables, 0);
}

// --- CPxlStreamFile -------------------------------------------------------------

CPxlStreamFile::~CPxlStreamFile() { CloseStream(); }

bool CPxlStreamFile::OpenStream(const char* name, unsigned cfileFlags, bool buffered, bool write,
                                uint32_t writeCapacity, plat::CFileException* error) {
  if (!Open(name, cfileFlags, error)) return false;
  m_buffered = buffered;
  m_write = buffered && write;
  if (!buffered) return true;
  if (m_write) {
    m_size = writeCapacity;
  } else {
    uint32_t length = CFile::GetLength();
    if (length > uint32_t(INT32_MAX)) throw plat::CFileException(plat::CFileException::genericException, 0, name);
    m_size = length;
  }
  if (m_size > 0) m_buffer = static_cast<uint8_t*>(MemAllocFun(int32_t(m_size)));
  if (!m_write && m_size > 0) m_end = CFile::Read(m_buffer, m_size);
  return true;
}

void CPxlStreamFile::DiscardBuffer() {
  MemFreeFun(m_buffer);
  m_buffer = nullptr;
  m_size = m_cursor = m_end = 0;
  m_buffered = m_write = false;
}

void CPxlStreamFile::CloseStream() noexcept {
  try {
    if (m_write && IsOpen()) Flush();
  } catch (...) {
    // A destructor cannot report a failed write.
  }
  DiscardBuffer();
  Abort();
}

uint32_t CPxlStreamFile::Read(void* buffer, uint32_t n) {
  if (!m_buffered) return CFile::Read(buffer, n);
  uint32_t k = std::min(n, m_end - m_cursor);
  if (k > 0) std::memcpy(buffer, m_buffer + m_cursor, k);
  m_cursor += k;
  return k;
}

void CPxlStreamFile::Write(const void* buffer, uint32_t n) {
  if (!m_buffered) {
    WriteThrough(buffer, n);
    return;
  }
  if (n == 0) return;
  uint64_t need = uint64_t(m_cursor) + n;
  if (need > m_size) {
    // The collecting buffer grows rather than flushing mid-way.
    uint64_t grown = std::max<uint64_t>(need, uint64_t(m_size) * 2);
    if (grown > uint64_t(INT32_MAX)) grown = need;
    if (grown > uint64_t(INT32_MAX)) throw plat::CFileException(plat::CFileException::diskFull, 0, m_strFileName);
    ResizeMemFun(m_buffer, int32_t(grown));
    m_size = uint32_t(grown);
  }
  std::memcpy(m_buffer + m_cursor, buffer, n);
  m_cursor += n;
  m_end = std::max(m_end, m_cursor);
}

void CPxlStreamFile::WriteThrough(const void* data, uint32_t n) {
  if (n == 0) return;
  std::vector<uint8_t> out(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + n);
  PrepareOutput(out.data(), n, CFile::GetPosition());
  CFile::Write(out.data(), n);
}

void CPxlStreamFile::PrepareOutput(uint8_t*, uint32_t, uint32_t) {}

void CPxlStreamFile::Flush() {
  if (m_write && m_end > 0) {
    uint32_t n = m_end;
    m_cursor = m_end = 0;
    PrepareOutput(m_buffer, n, CFile::GetPosition());
    CFile::Write(m_buffer, n);
  }
  if (IsOpen()) CFile::Flush();
}

uint32_t CPxlStreamFile::GetLength() const { return m_buffered ? m_end : CFile::GetLength(); }
uint32_t CPxlStreamFile::GetPosition() const { return m_buffered ? m_cursor : CFile::GetPosition(); }

void CPxlStreamFile::SetPosition(uint32_t position) {
  if (m_buffered)
    m_cursor = std::min(position, m_end);
  else
    CFile::Seek(int32_t(std::min<uint32_t>(position, INT32_MAX)), begin);
}

void CPxlStreamFile::SaltaSome(uint32_t n) {
  uint64_t target = uint64_t(GetPosition()) + n;
  SetPosition(uint32_t(std::min<uint64_t>(target, GetLength())));
}

uint8_t* CPxlStreamFile::GetAll() {
  if (!m_buffered) return nullptr;
  uint8_t* all = m_buffer;
  m_buffer = nullptr;
  m_size = m_cursor = m_end = 0;
  m_buffered = m_write = false;
  return all;
}

bool CPxlStreamFile::eof() const {
  if (m_buffered) return m_cursor >= m_end;
  if (!IsOpen()) return true;
  return GetPosition() >= GetLength();
}

// --- CBinFile -------------------------------------------------------------------

CBinFile::CBinFile(const char* name, int mode, int version) {
  bool versioned = mode & 8;
  int access = versioned ? 0 : mode & 3;
  // Read-and-write works on the file itself: a whole-file buffer cannot serve both.
  bool buffered = versioned || ((mode & 4) && access != 3);
  bool write = access == 1 || access == 3;
  plat::CFileException e;
  if (!OpenStream(name, AccessFlags(access), buffered, write, kWriteBuffer, &e)) throw e;
  if (versioned) {
    ReadVers();
    if (Scrambled()) {
      Substitute(m_buffer + m_cursor, m_end - m_cursor, kScramble.unscramble, 0);
      m_version = int16_t(uint16_t(m_version) & 0x7FFF);
    }
  } else if (write && version != kNoVersion) {
    m_version = int16_t(uint16_t(version));
    WriteVers();
  }
}

CBinFile::~CBinFile() { CloseStream(); }

void CBinFile::ReadVers() {
  uint16_t v = 0;
  m_version = Read(&v, 2) == 2 ? int16_t(v) : int16_t(-1);
}

void CBinFile::WriteVers() {
  uint16_t v = uint16_t(m_version);
  Write(&v, 2);
}

void CBinFile::PrepareOutput(uint8_t* data, uint32_t n, uint32_t fileOffset) {
  if (!Scrambled()) return;
  // Everything after the two bytes of the version word is scrambled.
  uint32_t skip = fileOffset >= 2 ? 0 : std::min<uint32_t>(2 - fileOffset, n);
  Substitute(data + skip, n - skip, kScramble.scramble, fileOffset + skip - 2);
}

CBinFile& CBinFile::Get(void* data, uint32_t n) {
  std::memset(data, 0, n);
  Read(data, n);
  return *this;
}

CBinFile& CBinFile::GetText(CStrBase& s, uint32_t n) {
  char text[256];
  Get(text, n);
  text[n - 1] = 0;
  s = text;
  return *this;
}

CBinFile& CBinFile::operator>>(long& v) {
  int32_t x;
  Get(&x, 4);
  v = x;
  return *this;
}

CBinFile& CBinFile::operator>>(unsigned long& v) {
  uint32_t x;
  Get(&x, 4);
  v = x;
  return *this;
}

CBinFile& CBinFile::operator<<(const CPunto& p) { return *this << EncodeCoord(p.x) << EncodeCoord(p.y); }

CBinFile& CBinFile::operator<<(const CRectangulo& r) {
  return *this << EncodeCoord(r.left) << EncodeCoord(r.top) << EncodeCoord(r.right) << EncodeCoord(r.bottom);
}

CBinFile& CBinFile::operator>>(CPunto& p) {
  int32_t v[2];
  Get(v, sizeof v);
  p.x = DecodeCoord(v[0]);
  p.y = DecodeCoord(v[1]);
  return *this;
}

CBinFile& CBinFile::operator>>(CRectangulo& r) {
  int32_t v[4];
  Get(v, sizeof v);
  r.left = DecodeCoord(v[0]);
  r.top = DecodeCoord(v[1]);
  r.right = DecodeCoord(v[2]);
  r.bottom = DecodeCoord(v[3]);
  return *this;
}

// --- CTextFile ------------------------------------------------------------------

CTextFile::CTextFile(const char* name, int mode) {
  int access = mode & 3;
  bool write = access == 1 || access == 3;
  bool buffered = (mode & 4) && access != 3;
  m_oem = mode & 8;
  plat::CFileException e;
  unsigned flags = AccessFlags(access) | plat::CFile::shareExclusive;
  if (!OpenStream(name, flags, buffered, write, kWriteBuffer, &e)) {
    if (write || e.m_cause != plat::CFileException::fileNotFound) throw e;
    m_buffered = true; // a missing file reads as an empty text
    return;
  }
  if (m_buffered && !m_write && m_oem && m_end > 0) {
    char* text = reinterpret_cast<char*>(m_buffer);
    plat::OemToCharBuff(text, text, m_end);
  }
  if (access != 1) LoadNext();
}

CTextFile::~CTextFile() { CloseStream(); }

void CTextFile::LoadNext() {
  m_haveNext = false;
  m_next = 0;
  if (m_buffered) {
    if (m_cursor < m_end) {
      m_haveNext = true;
      m_next = char(m_buffer[m_cursor]);
    }
    return;
  }
  if (!IsOpen()) return;
  uint8_t c;
  if (CFile::Read(&c, 1) != 1) return;
  CFile::Seek(-1, current);
  m_haveNext = true;
  m_next = char(c);
}

void CTextFile::Advance() {
  if (AtEnd()) return;
  if (m_buffered)
    ++m_cursor;
  else
    CFile::Seek(1, current);
  LoadNext();
}

uint32_t CTextFile::Read(void* buffer, uint32_t n) {
  uint32_t k = CPxlStreamFile::Read(buffer, n);
  LoadNext();
  return k;
}

void CTextFile::SetPosition(uint32_t position) {
  CPxlStreamFile::SetPosition(position);
  LoadNext();
}

void CTextFile::PrepareOutput(uint8_t* data, uint32_t n, uint32_t) {
  if (!m_oem) return;
  char* text = reinterpret_cast<char*>(data);
  plat::CharToOemBuff(text, text, n);
}

void CTextFile::Text(const char* s) {
  if (s) Write(s, uint32_t(std::strlen(s)));
}

CTextFile& CTextFile::operator<<(char c) {
  Write(&c, 1);
  return *this;
}

CTextFile& CTextFile::operator<<(unsigned char v) { return *this << int(v); }
CTextFile& CTextFile::operator<<(short v) { return *this << int(v); }
CTextFile& CTextFile::operator<<(unsigned short v) { return *this << int(v); }
CTextFile& CTextFile::operator<<(long v) { return *this << int(int32_t(v)); }
// Written as the signed 32-bit value: the files hold such fields signed.
CTextFile& CTextFile::operator<<(unsigned long v) { return *this << int(int32_t(uint32_t(v))); }

CTextFile& CTextFile::operator<<(int v) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", v);
  Text(text);
  return *this;
}

CTextFile& CTextFile::operator<<(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%g", v);
  Text(text);
  return *this;
}

CTextFile& CTextFile::operator<<(const char* s) {
  Text(s);
  return *this;
}

CTextFile& CTextFile::operator>>(char& c) {
  c = m_next;
  Advance();
  return *this;
}

CTextFile& CTextFile::operator>>(CStrBase& s) {
  char text[kMaxToken];
  ReadString(text);
  s = text;
  return *this;
}

int32_t CTextFile::ReadNumber() {
  bool negative = !AtEnd() && Next() == '-';
  if (!negative && (AtEnd() || Next() < '0' || Next() > '9')) return 0;
  if (negative) Advance();
  uint32_t value = 0; // wraps at 32 bits: a long number reads modulo 2^32, never overflows
  while (!AtEnd() && Next() >= '0' && Next() <= '9') {
    value = value * 10 + uint32_t(Next() - '0');
    Advance();
  }
  saltablancos();
  return int32_t(negative ? 0u - value : value);
}

double CTextFile::ReadDouble() {
  bool negative = !AtEnd() && Next() == '-';
  if (negative) Advance();
  double value = 0;
  bool point = false;
  int decimals = 0;
  while (!AtEnd()) {
    uint8_t c = Next();
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      if (point) ++decimals;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    Advance();
  }
  for (int i = 0; i < decimals; ++i) value /= 10;
  saltablancos();
  return negative ? -value : value;
}

char* CTextFile::ReadString(char* buffer) {
  int n = 0;
  while (!AtEnd() && n < kMaxToken - 1 && !IsBlank(Next()) && !IsControl(Next()) && Next() != ',') {
    buffer[n++] = m_next;
    Advance();
  }
  buffer[n] = 0;
  saltablancos();
  return buffer;
}

char* CTextFile::ReadString(char* buffer, int n) {
  uint32_t k = n > 0 ? Read(buffer, uint32_t(n)) : 0;
  buffer[k] = 0;
  return buffer;
}

char* CTextFile::ReadLine(char* buffer) {
  int n = 0;
  while (!AtEnd() && n < kMaxToken - 1 && !IsControl(Next())) {
    buffer[n++] = m_next;
    Advance();
  }
  buffer[n] = 0;
  saltablancosl();
  return buffer;
}

void CTextFile::saltablancos() {
  m_lineCrossed = false;
  while (!AtEnd()) {
    uint8_t c = Next();
    if (IsControl(c))
      m_lineCrossed = true;
    else if (!IsBlank(c) && c != ',')
      break;
    Advance();
  }
}

void CTextFile::saltablancosl() {
  m_lineCrossed = false;
  while (!AtEnd() && IsControl(Next())) {
    m_lineCrossed = true;
    Advance();
  }
}

void CTextFile::SaltaLinea() {
  char line[kMaxToken];
  ReadLine(line);
}

void CTextFile::SaltaRestoLinea() {
  if (!m_lineCrossed)
    while (!AtEnd() && !IsControl(Next())) Advance();
  saltablancosl();
}
