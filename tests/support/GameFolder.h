#pragma once
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "tools/world/WorldFiles.h"

// The sample world with its fonts and cursors in the working folder, for the
// programs that start the built game. CTest writes the world once per test
// run into the folder PXL_WORLD_DIR names and each run copies it; a program
// started by hand generates its own.
inline bool PutWorldHere()
{
    const char* shared = std::getenv("PXL_WORLD_DIR");
    std::error_code ec;
    if (shared && *shared) {
        std::filesystem::copy(shared, ".",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                              ec);
        return !ec;
    }
    return sample::GenerateWorld(".", 1) && sample::WriteFontsAndCursors(".");
}
