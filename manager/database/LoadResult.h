#pragma once
#include <cstdint>
#include <string>

// Code of the exception that stops a start on a data file it cannot use; its
// text is the file's name and what is wrong with it.
constexpr int32_t kDataFileError = -65536;

// A loader's answer about one data file: good, or one line naming the file
// and what is wrong with it ("dbdat\eq99030.qvx: the file is missing"), for
// the person who starts the game.
class CLoadResult {
public:
    CLoadResult() = default;
    static CLoadResult Failed(const char* fileName, const char* problem);

    explicit operator bool() const { return m_message.empty(); }
    // Empty when the file loaded.
    const std::string& Message() const { return m_message; }
    // The file that failed, and whether it was not there at all.
    const std::string& FileName() const { return m_fileName; }
    bool FileMissing() const { return m_missing; }

    // Throws the failure as CPxlException kDataFileError with the message.
    void ThrowIfFailed() const;

private:
    std::string m_message;
    std::string m_fileName;
    bool m_missing = false;
};

// Why a data file that would not open could not: missing, or there but empty
// or unreadable.
const char* WhyNotOpened(const char* fileName);
