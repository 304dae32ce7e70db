// makeworld <datadir> [seed]: writes the sample football world into a data
// folder, in the formats the game loads, whole or not at all (the folder's
// mark, world.files, is written last).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Process.h"
#include "tools/world/WorldFiles.h"

int main(int argc, char** argv)
{
    // An option is no folder name: "makeworld --help" must not write a world there.
    if (argc < 2 || argc > 3 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: makeworld <datadir> [seed]\n");
        return 2;
    }
    uint32_t seed = 1;
    if (argc == 3) {
        char* end = nullptr;
        const unsigned long value = std::strtoul(argv[2], &end, 10);
        if (!end || *end || end == argv[2]) {
            std::fprintf(stderr, "makeworld: the seed must be a whole number\n");
            return 2;
        }
        seed = static_cast<uint32_t>(value);
    }
    // A file over the size limit fails its write, named, instead of
    // killing the tool without a word.
    plat::IgnoreFileSizeSignal();
    std::string error;
    if (!sample::WriteWorldWhole(argv[1], seed, error, "makeworld")) {
        // The error names the folder or the file at fault in it.
        std::fprintf(stderr, "makeworld: could not write the world: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
