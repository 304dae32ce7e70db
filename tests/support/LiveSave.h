#pragma once
// The whole state as it stands, as a save outside any day writes it, less the
// header (which says when it was written) and the checksum: a career in no
// day writes the globals, and its own loop fields are the same in every run.
#include <cstdint>
#include <vector>

#include "manager/app/program/Career.h"
#include "manager/app/savegame/SavedGame.h"
#include "manager/competitions/engine/CareerScreens.h"

inline std::vector<uint8_t> LiveSaveBody(CCareerScreens& screens)
{
    // The running career's screens stay plugged in.
    CCareerScreens* running = gCareerScreens;
    std::vector<uint8_t> bytes;
    {
        CCareer outside(screens);
        bytes = SaveCareerToBytes(outside);
    }
    gCareerScreens = running;
    const size_t header = 16 + (bytes[12] | bytes[13] << 8 | bytes[14] << 16 | size_t(bytes[15]) << 24);
    return std::vector<uint8_t>(bytes.begin() + static_cast<long>(header), bytes.end() - 4);
}
