/*
 * Builds the result of a failed data-file load and finds the reason a file couldn't be opened. A
 * non-empty message is what marks failure, and ThrowIfFailed turns it into an exception.
 */
#include "manager/database/LoadResult.h"

#include <cstring>

#include "platform/FileSystem.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/core/PxlFile.h"

namespace {
const char* const kFileMissing = "the file is missing";
}

CLoadResult CLoadResult::Failed(const char* fileName, const char* problem)
{
    CLoadResult result;
    result.m_fileName = fileName ? fileName : "";
    result.m_message = result.m_fileName + ": " + (problem ? problem : "cannot be used");
    // Compared by text, so a problem worded like kFileMissing counts as missing wherever the
    // string came from.
    result.m_missing = problem && std::strcmp(problem, kFileMissing) == 0;
    return result;
}

void CLoadResult::ThrowIfFailed() const
{
    if (!m_message.empty())
        throw CPxlException(m_message.c_str(), kDataFileError);
}

const char* WhyNotOpened(const char* fileName)
{
    if (plat::FileExists(fileName)) {
        const plat::FileHandle file = plat::OpenForReading(fileName);
        // Starts at 1 so that a failed size query can't pass for an empty file.
        uint64_t size = 1;
        const bool sized = file != plat::kInvalidFile && plat::GetFileSize(file, size);
        if (file != plat::kInvalidFile)
            plat::CloseFile(file);
        return sized && size == 0 ? "the file is empty" : "the file cannot be read";
    }
    // A file that only a pack or the alternative path holds was found and is damaged.
    if (PxlExistsFile(fileName) || plat::FileExists((std::string(PxlAltPath()) + fileName).c_str()))
        return "the file cannot be read";
    return kFileMissing;
}
