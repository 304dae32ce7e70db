#pragma once
#include <string>

#include "pxlkit/core/BinaryFile.h"
#include "support/TempDir.h"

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
