// Reads arbitrary text as a headless input script; a script that reads is
// then dropped again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/headless/Headless.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size > 1 << 20) return 0;
  std::string error;
  if (plat::headless::UseScript(std::string(reinterpret_cast<const char*>(bytes), size), error))
    plat::headless::StopScript();
  return 0;
}
