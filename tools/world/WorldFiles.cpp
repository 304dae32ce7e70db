#include "tools/world/WorldFiles.h"

#include <cstdio>

#include "tools/world/Fonts.h"
#include "tools/world/Generator.h"

namespace sample {

namespace {

// The fonts, and the names the generator fits to them, are drawn by
// FreeType's hinter: one that cannot take its interpreter stops the writers,
// with the reason on the error output.
bool HinterReady()
{
    const std::string problem = world::HintedFace::InterpreterProblem();
    if (!problem.empty())
        std::fprintf(stderr, "%s\n", problem.c_str());
    return problem.empty();
}

} // namespace

bool GenerateWorld(const std::string& dataDir, uint32_t seed)
{
    return HinterReady() && world::GenerateWorld(dataDir.c_str(), seed);
}

bool GenerateWorldTables(const std::string& dataDir, uint32_t seed)
{
    return HinterReady() && world::GenerateWorld(dataDir.c_str(), seed, world::WorldPart::TablesOnly);
}

bool WriteFontsAndCursors(const std::string& dataDir)
{
    return HinterReady() && world::WriteFontsAndCursors(dataDir);
}

bool WriteSoundRepository()
{
    return world::sfx::WriteSoundRepository();
}

} // namespace sample
