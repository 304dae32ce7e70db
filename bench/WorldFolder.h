#pragma once
#include <benchmark/benchmark.h>

#include <filesystem>

#include "tools/world/WorldFiles.h"

// The sample world generated into a temporary folder of its own, which is the
// working folder while the object lives.
class WorldFolder {
public:
    explicit WorldFolder(const char* name) : m_previous(std::filesystem::current_path())
    {
        m_dir = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(m_dir);
        m_ok = sample::GenerateWorld(m_dir.string(), 1);
        std::filesystem::current_path(m_dir);
    }
    ~WorldFolder()
    {
        std::filesystem::current_path(m_previous);
        std::filesystem::remove_all(m_dir);
    }
    WorldFolder(const WorldFolder&) = delete;
    WorldFolder& operator=(const WorldFolder&) = delete;

    // False, with the benchmark marked as skipped, when there is no world.
    bool Ready(benchmark::State& state) const
    {
        if (!m_ok)
            state.SkipWithError("could not generate the world");
        return m_ok;
    }

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_dir;
    bool m_ok = false;
};
