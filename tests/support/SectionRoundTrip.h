#pragma once
// Section bytes in memory: what a writer leaves, and a read from behind a
// prefix that tells where the cursor ended up.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

#include "pxlkit/core/BinaryFile.h"

using Bytes = std::vector<uint8_t>;

template <typename Write> Bytes Written(Write write)
{
    std::vector<uint8_t> buffer(1 << 20);
    CMvWriteBinaryFile file;
    file.stream = fmemopen(buffer.data(), buffer.size(), "w+b");
    file.flags = kMvOpen;
    const bool ok = write(&file);
    const long end = file.Tell();
    std::fclose(file.stream);
    file.Clear();
    EXPECT_TRUE(ok);
    return Bytes(buffer.begin(), buffer.begin() + (ok ? end : 0));
}

// Answers the result and the cursor's place relative to the section's start.
template <typename Read> std::pair<bool, long> ReadAt(const Bytes& section, Read read)
{
    Bytes data(5, 0xEE);
    data.insert(data.end(), section.begin(), section.end());
    CMvReadBinaryFile reader;
    EXPECT_TRUE(reader.OpenMemory(data.data(), uint32_t(data.size())));
    reader.Seek(5);
    const bool ok = read(&reader);
    return {ok, long(reader.Tell()) - 5};
}
