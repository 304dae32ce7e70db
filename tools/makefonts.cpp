// makefonts <datadir>: writes the fonts ("WinFonts\") and cursors ("Cursores\")
// of the sample world, rendered from the DejaVu TrueType fonts.
#include <cstdio>
#include <string>

#include "tools/world/Fonts.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: makefonts <datadir>\n");
        return 2;
    }
    if (const std::string problem = world::HintedFace::InterpreterProblem(); !problem.empty()) {
        std::fprintf(stderr, "makefonts: %s\n", problem.c_str());
        return 1;
    }
    if (!world::WriteFontsAndCursors(argv[1])) {
        std::fprintf(stderr, "makefonts: could not write the fonts (are fonts-dejavu-core and fonts-dejavu-extra installed?)\n");
        return 1;
    }
    return 0;
}
