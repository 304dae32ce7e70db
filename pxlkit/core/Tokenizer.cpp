/*
 * Reads numbers, words, strings and lines from a block in memory by moving one shared cursor
 * forward. The Lee functions turn the text at the cursor into values or heap strings, the Salta
 * and Alcanza functions bring the cursor to the next token, and the Busca functions search ahead.
 * Callers place the cursor first, because the number readers skip no blanks and give 0 or -1 when
 * no digit stands there.
 */
#include "pxlkit/core/Tokenizer.h"

#include <algorithm>
#include <iterator>
#include <cstdlib>
#include <cstring>

#include "pxlkit/core/PxlException.h"

namespace {

// Accented letters of Windows-1252 that count as printable:
// Á Ç É Í Ñ Ó Ú Ü á ç é í ñ ó ú ü.
constexpr uint8_t kAccented[] = {193, 199, 201, 205, 209, 211, 218, 220,
                                 225, 231, 233, 237, 241, 243, 250, 252};

bool IsDigit(uint8_t c) { return c >= '0' && c <= '9'; }

int HexDigit(uint8_t c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

} // namespace

bool CPxlTextFile::EsImprimible(char c) {
  // Where char is signed an accented letter is negative and would match nothing in the table.
  uint8_t u = uint8_t(c);
  // The tilde (126), tabs and line breaks fall outside the range, so they end a LeeCadena.
  if (u >= 32 && u <= 125) return true;
  return std::find(std::begin(kAccented), std::end(kAccented), u) != std::end(kAccented);
}

void CPxlTextFile::Skip(int64_t n) {
  if (!cursor) return;
  int64_t left = data + length - cursor;
  // A negative n moves nothing. The inner max keeps the upper bound at 0 or more, since clamp
  // needs its bounds in order.
  cursor += std::clamp<int64_t>(n, 0, std::max<int64_t>(left, 0));
}

char CPxlTextFile::LeeCaracter() {
  if (AtEnd()) return 0;
  return char(*cursor++);
}

void CPxlTextFile::SaltaBlancos() {
  while (!AtEnd() && At() == ' ') ++cursor;
}

// A run of separators counts as one, so the empty field in "4,,7" vanishes.
void CPxlTextFile::SaltaSeparacionCampos() {
  while (!AtEnd() && (At() < 33 || At() == ',')) ++cursor;
}

void CPxlTextFile::SaltaBlancosYLineas() {
  while (!AtEnd()) {
    if (At() == ' ')
      Skip(1);
    else if (At() == '\r')
      Skip(2); // the return and the line feed after it
    else
      break;
  }
}

// A line ends at a carriage return, and the byte after it is taken as its line feed; a line feed
// alone ends nothing.
void CPxlTextFile::SaltaLinea() {
  while (!AtEnd() && At() != '\r') ++cursor;
  Skip(2);
}

int32_t CPxlTextFile::LeeEntero() {
  if (AtEnd()) return 0;
  bool negative = At() == '-';
  if (negative) ++cursor;
  uint32_t value = 0; // wraps at 32 bits: a long number reads modulo 2^32, never overflows
  while (!AtEnd() && IsDigit(At())) value = value * 10 + uint32_t(*cursor++ - '0');
  // Negating the unsigned value keeps -2147483648 readable without a signed overflow. A lone minus
  // is consumed and gives 0.
  return int32_t(negative ? 0u - value : value);
}

// Decimal text goes through LeeDWord, so a minus sign is accepted here too.
int32_t CPxlTextFile::LeePositivo() { return ChequeaCadena("0x") ? LeeHexa() : LeeDWord(); }

int32_t CPxlTextFile::LeeHexa() {
  if (!TragaCadena("0x")) return -1;
  // The prefix stays consumed on this failure, which lower-case digits also cause. The text
  // 0xFFFFFFFF gives -1 as well, so the result alone does not prove an error.
  if (AtEnd() || HexDigit(At()) < 0) return -1;
  uint32_t value = 0; // only the last eight digits survive the shifts
  for (int d; !AtEnd() && (d = HexDigit(At())) >= 0; ++cursor) value = (value << 4) | uint32_t(d);
  return int32_t(value);
}

float CPxlTextFile::LeeReal() {
  if (AtEnd()) return 0;
  bool negative = At() == '-';
  if (negative) ++cursor;
  float sum = 0;
  while (!AtEnd() && IsDigit(At())) sum = sum * 10 + float(*cursor++ - '0');
  // 3.25 is built as 3 + 2 * 0.1 + 5 * 0.01. Exponents are not read: "1e5" gives 1 and leaves the
  // cursor on the e.
  if (!AtEnd() && At() == '.') {
    ++cursor;
    float f = 0.1f;
    while (!AtEnd() && IsDigit(At())) {
      sum = sum + float(*cursor++ - '0') * f;
      f = f * 0.1f;
    }
  }
  return negative ? -sum : sum;
}

// Copies characters while keep accepts them. What exceeds the limit stays at the cursor for the
// next read, and an empty token still gives a string to free, not null.
template <class Keep>
char* CPxlTextFile::Take(Keep keep) {
  char* out = static_cast<char*>(std::malloc(kMaxText));
  if (!out) throw CPxlException("", kPxlErrorOutOfMemory);
  int n = 0;
  while (!AtEnd() && n < kMaxText - 1 && keep(At())) out[n++] = char(*cursor++);
  out[n] = 0;
  return out;
}

char* CPxlTextFile::LeeCadena(bool stopAtBlank) {
  return Take([&](uint8_t c) { return EsImprimible(char(c)) && !(stopAtBlank && c == ' '); });
}

char* CPxlTextFile::LeePalabra() {
  return Take([](uint8_t c) { return EsCarPalabra(char(c)); });
}

char* CPxlTextFile::LeeLinea() {
  char* line = Take([](uint8_t c) { return c != '\r'; });
  // A line cut at the longest token still ends at its carriage return.
  while (!AtEnd() && At() != '\r') ++cursor;
  Skip(2);
  return line;
}

template <class Stop>
void CPxlTextFile::SkipCopying(char* buffer, int capacity, Stop stop) {
  int n = 0;
  // The cursor crosses the whole run even when the buffer is full or null; only the copy is cut
  // short.
  for (; !AtEnd() && !stop(At()); ++cursor)
    if (buffer && n < capacity - 1) buffer[n++] = char(At());
  if (buffer && capacity > 0) buffer[n] = 0;
}

void CPxlTextFile::AlcanzaCadena(char* buffer, int capacity) {
  SkipCopying(buffer, capacity, [](uint8_t c) { return EsImprimible(char(c)); });
}

void CPxlTextFile::AlcanzaPalabra(char* buffer, int capacity) {
  SkipCopying(buffer, capacity, [](uint8_t c) { return EsCarPalabra(char(c)); });
}

// A minus stops the skip even when no digit follows it.
void CPxlTextFile::AlcanzaNumero(char* buffer, int capacity) {
  SkipCopying(buffer, capacity, [](uint8_t c) { return IsDigit(c) || c == '-'; });
}

void CPxlTextFile::AlcanzaReal(char* buffer, int capacity) {
  SkipCopying(buffer, capacity, [](uint8_t c) { return IsDigit(c) || c == '-' || c == '.'; });
}

bool CPxlTextFile::BuscaCaracter(char c, char* buffer, int capacity) {
  SkipCopying(buffer, capacity, [c](uint8_t x) { return x == uint8_t(c); });
  return !AtEnd();
}

bool CPxlTextFile::BuscaCadena(const char* s, char* buffer, int capacity) {
  size_t n = s ? std::strlen(s) : 0;
  if (n == 0) return true;
  // Restarting at the next occurrence of the first character after a mismatch
  // finds the same match as trying every position.
  const uint8_t* end = data + length;
  const uint8_t* match = AtEnd() ? end : std::search(cursor, end, s, s + n,
                                                     [](uint8_t a, char b) { return a == uint8_t(b); });
  const uint8_t* stop = match == end ? end : match + n;
  // The lambda looks at the cursor that SkipCopying advances, so it stops by position and the
  // copied text includes s itself. Without a match everything up to the end is skipped.
  SkipCopying(buffer, capacity, [&](uint8_t) { return cursor >= stop; });
  return match != end;
}

bool CPxlTextFile::ChequeaCadena(const char* s) const {
  size_t n = s ? std::strlen(s) : 0;
  if (AtEnd()) return n == 0;
  // The length is compared first so that memcmp stays inside the block.
  return size_t(data + length - cursor) >= n && std::memcmp(cursor, s, n) == 0;
}

bool CPxlTextFile::TragaCadena(const char* s) {
  // A mismatch leaves the cursor in place, so a caller can try one keyword after another.
  if (!ChequeaCadena(s)) return false;
  Skip(int64_t(std::strlen(s)));
  return true;
}
