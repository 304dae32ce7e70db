// Reads arbitrary text as a sprite's path file: whatever the bytes, the
// reader ends, and a path made from them walks its steps.
#include <cstddef>
#include <cstdint>
#include <string>

#include "pxlkit/core/Tokenizer.h"
#include "pxlkit/gui/SpriteMovil.h"

namespace {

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
    if (size > 1 << 20) return 0;
    // The text gets its own allocation so that reading past it is caught.
    const std::string copy(reinterpret_cast<const char*>(bytes), size);
    FuzzText text(reinterpret_cast<const uint8_t*>(copy.data()), copy.size());
    CPath path;
    path.Load(text);
    // Every pair consumes at least one character.
    if (path.count > static_cast<int>(size) + 1) __builtin_trap();
    CPath line;
    if (path.count > 0) line.GenerateLine(path.items[0], path.count % 64, true);
    return 0;
}
