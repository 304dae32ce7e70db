#pragma once
#include <cstdint>

// A table of texts ("MvLT", decoded size, count, then each text as a masked
// length-prefixed string). texts[0] is also the one buffer that holds every
// text back to back; texts whose first character is '(' are left out.
class CTextTable {
public:
    enum Result { kLoaded = 0, kNotFound = 1, kBadFile = 2 };

    char** texts = nullptr;
    uint32_t count = 0;

    CTextTable() = default;
    ~CTextTable() { Free(); }
    CTextTable(const CTextTable&) = delete;
    CTextTable& operator=(const CTextTable&) = delete;

    // Result; with a problem pointer, why the table did not load.
    int Load(const char* fileName, const char** problem = nullptr);
    void Free();
    const char* Get(uint32_t i) const { return i < count ? texts[i] : nullptr; }

private:
    int Read(const char* fileName, const char*& problem);
};

// Writes a text table of the given texts, every one kept as it is.
bool WriteTextTable(const char* fileName, const char* const* texts, uint32_t count);
