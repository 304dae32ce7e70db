// sample_world <folder>: writes the sample world of seed 1 into <folder>/world,
// the generated fonts and cursors into <folder>/fonts and the random
// generator's state after the world into <folder>/rand-state, for the test
// programs to copy instead of each generating its own (see SampleWorld.h).
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/Random.h"
#include "tools/world/WorldFiles.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: sample_world <folder>\n");
        return 2;
    }
    const std::filesystem::path root = std::filesystem::absolute(argv[1]);
    if (!sample::GenerateWorld((root / "world").string(), 1)) {
        std::fprintf(stderr, "sample_world: could not write the world into %s\n", root.c_str());
        return 1;
    }
    const uint32_t state = plat::GetRandState();
    if (!sample::WriteFontsAndCursors((root / "fonts").string())) {
        std::fprintf(stderr, "sample_world: could not write the fonts into %s\n", root.c_str());
        return 1;
    }
    std::ofstream out(root / "rand-state");
    out << state << '\n';
    return out.good() ? 0 : 1;
}
