#pragma once
// A competition's state section as WriteSection puts it into a file, taken
// from memory; empty when the writer answered false.
#include <cstdio>
#include <vector>

#include "manager/competitions/engine/CompetitionBase.h"
#include "pxlkit/core/BinaryFile.h"

inline std::vector<char> WrittenSection(CCompetition& from)
{
    std::vector<char> buffer(1 << 20);
    CMvWriteBinaryFile file;
    file.stream = fmemopen(buffer.data(), buffer.size(), "w+b");
    file.flags = kMvOpen;
    const bool ok = from.WriteSection(&file);
    const long size = file.Tell();
    std::fclose(file.stream);
    file.Clear();
    buffer.resize(ok ? size_t(size) : 0);
    return buffer;
}
