// Runs every tokenizer reader over arbitrary text; the first byte picks the
// order of the readers.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "pxlkit/core/Tokenizer.h"

namespace {

// Points the base reader's fields straight at the caller's bytes, which must outlive it.
class FuzzText : public CPxlTextFile {
public:
  FuzzText(const uint8_t* bytes, size_t size) {
    data = cursor = bytes;
    length = int32_t(size);
  }
  ~FuzzText() { CloseNot(); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size == 0 || size > 1 << 20) return 0;
  uint8_t plan = bytes[0];
  // The text gets its own allocation so that reading past it is caught.
  std::string copy(reinterpret_cast<const char*>(bytes) + 1, size - 1);
  FuzzText t(reinterpret_cast<const uint8_t*>(copy.data()), copy.size());
  char buffer[CPxlTextFile::kMaxText];
  for (int step = 0; step < 4096 && t.NextChar() != 0; ++step) {
    const uint8_t* before = t.cursor;
    // Each step moves on to the next reader, so only the plan's low four bits matter: 14 starts
    // with BuscaCaracter, then TragaCadena, then LeeEntero.
    switch ((plan + step) % 16) {
    case 0: t.LeeEntero(); break;
    case 1: t.LeeHexa(); break;
    case 2: t.LeePositivo(); break;
    case 3: t.LeeReal(); break;
    // The returned text is the caller's to free. An even plan always passes 0 here and an odd one
    // 1, since 16 steps keep the parity.
    case 4: std::free(t.LeeCadena(step & 1)); break;
    case 5: std::free(t.LeePalabra()); break;
    case 6: std::free(t.LeeLinea()); break;
    case 7: t.SaltaBlancosYLineas(); break;
    case 8: t.SaltaSeparacionCampos(); break;
    case 9: t.SaltaLinea(); break;
    case 10: t.AlcanzaNumero(buffer); break;
    case 11: t.AlcanzaReal(buffer); break;
    case 12: t.AlcanzaPalabra(step & 2 ? buffer : nullptr); break;
    case 13: t.BuscaCadena("0x", buffer); break;
    case 14: t.BuscaCaracter(',', buffer); break;
    default: t.TragaCadena("\r\n"); break;
    }
    // A cursor just past the last byte is allowed.
    if (t.cursor < before || t.cursor > t.data + t.length) std::abort();
    // A reader that took nothing must not use up the steps on one spot, so one character is
    // skipped.
    if (t.cursor == before) t.LeeCaracter();
  }
  return 0;
}
