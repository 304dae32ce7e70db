#pragma once
#include <cstdint>
#include <string>

#include "pxlkit/core/BinaryFile.h"
#include "support/TempDir.h"

// A 32-bit field as the files store it (little-endian, as the host).
inline std::string U32(uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

// The bytes that a writer function puts into a file through the project's
// own writer (masked strings included). Call inside a TempWorkDir.
template <class Write>
std::string RecordBytes(Write write)
{
    {
        CMvWriteBinaryFile file;
        file.OpenEx("record.bin", 32);
        write(file);
        file.Close();
    }
    return TempWorkDir::Read("record.bin");
}
