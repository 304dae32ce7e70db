/*
 * Moves a competition's state out to a numbered file and back, through callbacks that do the
 * actual writing, reading and handling of rounds. SwapOut and SwapIn share m_holds, which marks
 * the file under the current name as this object's own. ClearSwapFiles creates the folder or
 * deletes the files in it.
 */
#include "manager/competitions/engine/SwapFile.h"

#include <cstdio>
#include <string>

#include "manager/database/GameConfig.h"
#include "platform/FileSystem.h"
#include "pxlkit/core/BinaryFile.h"

namespace {

std::string SwapFolder()
{
    char name[16];
    std::snprintf(name, sizeof(name), "%c:actliga", WorkingDrive);
    return name;
}

} // namespace

// To be changed while nothing is swapped out, since SwapIn builds the file name from the current
// number.
uint16_t CSwapFile::SetNumber(uint16_t number)
{
    const uint16_t old = m_number;
    m_number = number;
    return old;
}

void CSwapFile::Name(char* buffer, size_t size) const
{
    // The number is padded with zeros: 7 with three digits gives 007.
    std::snprintf(buffer, size, "%c:actliga\\%s%0*u.CPT", WorkingDrive, m_prefix, m_digits, unsigned(m_number));
}

bool CSwapFile::SwapOut(const WriteFn& write, const RoundsFn& rounds)
{
    char name[64];
    Name(name, sizeof(name));
    // Another competition's state lives under this name: keep it, and keep
    // this one's rounds in memory.
    if (!m_holds && plat::FileExists(name))
        return false;
    CMvWriteBinaryFile file;
    if (!file.OpenEx(name, kMvDefaultWrite))
        return false;
    // "wb" has already emptied any earlier file of this object's; what is
    // left of a failed write is of no use to anybody.
    const bool written = write(&file);
    // Close comes first in the test so that the file is closed before deletion even when writing
    // failed.
    if (!file.Close() || !written) {
        plat::DeleteFile(name);
        m_holds = false;
        return false;
    }
    m_holds = true;
    return rounds(true);
}

bool CSwapFile::SwapIn(const RoundsFn& rounds, const ReadFn& read)
{
    if (!m_holds)
        return true;
    char name[64];
    Name(name, sizeof(name));
    CMvReadBinaryFile reader;
    if (!plat::FileExists(name) || !reader.OpenEx(name, kMvDefaultRead)) {
        m_holds = false;
        return true;
    }
    rounds(false);
    // A failed read keeps both the file and m_holds, so the state on disk is not lost.
    if (!read(&reader)) {
        reader.Close();
        return false;
    }
    reader.Close();
    plat::DeleteFile(name);
    m_holds = false;
    return true;
}

bool ClearSwapFiles()
{
    const std::string folder = SwapFolder();
    if (!plat::DirectoryExists(folder.c_str()))
        return plat::CreateDirectory(folder.c_str());
    bool cleared = true;
    plat::FindData entry;
    const std::string pattern = folder + "\\*.*";
    plat::FindHandle search = plat::FindFirst(pattern.c_str(), entry);
    if (search == plat::kInvalidFind)
        return true;
    do {
        if (entry.attributes & plat::kAttrDirectory)
            continue;
        const std::string name = folder + "\\" + entry.name;
        // The deletion stands before the && so that one failure does not stop the remaining files
        // from being deleted.
        cleared = plat::DeleteFile(name.c_str()) && cleared;
    } while (plat::FindNext(search, entry));
    plat::FindClose(search);
    return cleared;
}
