#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

// The folder the file-reading targets write each input to: memory-backed when
// the machine has /dev/shm, removed when the fuzzer exits.
inline const std::string& FuzzFolder()
{
    // Kept in a plain buffer too: the exit handler runs after the string is destroyed.
    static char made[64];
    static std::string folder = [] {
        char tmpl[] = "/dev/shm/fuzzfiles.XXXXXX";
        char fallback[] = "/tmp/fuzzfiles.XXXXXX";
        const char* dir = mkdtemp(tmpl);
        std::snprintf(made, sizeof made, "%s", dir ? dir : mkdtemp(fallback));
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(made, ec);
        });
        return std::string(made) + "/";
    }();
    return folder;
}

// Writes the input as `name` in the folder; answers its full path, empty on failure.
inline std::string WriteFuzzInput(const char* name, const uint8_t* data, size_t size)
{
    std::string path = FuzzFolder() + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return std::string();
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    return path;
}
