#include "tools/world/WorldFiles.h"

#include "tools/world/Fonts.h"
#include "tools/world/Generator.h"

namespace sample {

bool GenerateWorld(const std::string& dataDir, uint32_t seed)
{
    return world::GenerateWorld(dataDir.c_str(), seed);
}

bool GenerateWorldTables(const std::string& dataDir, uint32_t seed)
{
    return world::GenerateWorld(dataDir.c_str(), seed, world::WorldPart::TablesOnly);
}

bool WriteFontsAndCursors(const std::string& dataDir)
{
    return world::WriteFontsAndCursors(dataDir);
}

bool WriteSoundRepository()
{
    return world::sfx::WriteSoundRepository();
}

} // namespace sample
