#pragma once
#include <cstdint>

#include "pxlkit/core/PxlFile.h"

// Reads tokens from a text held in memory, opened through the thread's file
// manager (disk, pack or packed file). Every reader starts at the cursor,
// stops at the end of the block and leaves the cursor after what it consumed;
// none skips anything before its token unless its name says so.
class CPxlTextFile : public CPxlFile {
public:
  // Longest token or copied run, terminator included.
  static constexpr int kMaxText = 256;

  CPxlTextFile() = default;
  explicit CPxlTextFile(const char* name) : CPxlFile(name) {}

  static bool EsNumero(char c) { return c >= '0' && c <= '9'; }
  static bool EsImprimible(char c);
  static bool EsCarPalabra(char c) {
    return EsNumero(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  }

  // The character at the cursor; 0 at the end of the block.
  char NextChar() const { return AtEnd() ? 0 : char(*cursor); }
  char LeeCaracter();

  void SaltaBlancos();
  void SaltaSeparacionCampos();
  void SaltaBlancosYLineas();
  void SaltaLinea();

  int32_t LeeEntero();
  int32_t LeeDWord() { return LeeEntero(); }
  int32_t LeeLong() { return LeeEntero(); }
  int32_t LeePositivo();
  int32_t LeeHexa();
  float LeeReal();

  // New strings of the C heap (free them with free), at most kMaxText - 1 characters.
  char* LeeCadena(bool stopAtBlank);
  char* LeePalabra();
  char* LeeLinea();

  // Skip to the next character of a class, copying what is skipped into the
  // buffer (terminated, at most capacity - 1 characters) when one is given.
  void AlcanzaCadena(char* buffer, int capacity = kMaxText);
  void AlcanzaPalabra(char* buffer, int capacity = kMaxText);
  void AlcanzaNumero(char* buffer, int capacity = kMaxText);
  void AlcanzaReal(char* buffer, int capacity = kMaxText);

  // Moves to the next c; true when found before the end.
  bool BuscaCaracter(char c, char* buffer, int capacity = kMaxText);
  // Moves past the next occurrence of s; true when found.
  bool BuscaCadena(const char* s, char* buffer, int capacity = kMaxText);
  bool TragaCadena(const char* s);
  bool ChequeaCadena(const char* s) const;

private:
  bool AtEnd() const { return !cursor || cursor >= data + length; }
  uint8_t At() const { return *cursor; }
  // Moves the cursor by n, stopping at the end of the block.
  void Skip(int64_t n);
  template <class Stop>
  void SkipCopying(char* buffer, int capacity, Stop stop);
  template <class Keep>
  char* Take(Keep keep);
};
