#pragma once
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "pxlkit/core/PxlFile.h"

// A CPxlFile over bytes held by the test, for the binary readers.
class MemFile : public CPxlFile {
public:
    explicit MemFile(const std::string& bytes) : held(bytes)
    {
        data = cursor = reinterpret_cast<const uint8_t*>(held.data());
        length = int32_t(held.size());
    }
    ~MemFile() { CloseNot(); }

private:
    std::string held;
};

// A C stream over text held in memory.
inline FILE* TextStream(const std::string& text)
{
    FILE* f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    return f;
}

inline void PutLong(std::string& out, int32_t v)
{
    for (int k = 0; k < 4; ++k)
        out += char(uint32_t(v) >> (8 * k));
}

inline void PutFloat(std::string& out, float v)
{
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    PutLong(out, int32_t(bits));
}
