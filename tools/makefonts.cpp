// makefonts <datadir>: writes the fonts ("WinFonts\") and cursors ("Cursores\")
// of the sample world, rendered from the DejaVu TrueType fonts, whole or not
// at all (the folder's mark, fonts.files, is written last).
#include <cstdio>
#include <string>

#include "platform/Process.h"
#include "tools/world/WorldFiles.h"

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: makefonts <datadir>\n");
        return 2;
    }
    plat::IgnoreFileSizeSignal();
    std::string error;
    if (!sample::WriteFontsWhole(argv[1], error, "makefonts")) {
        std::fprintf(stderr,
                     "makefonts: could not write the fonts: %s "
                     "(are fonts-dejavu-core and fonts-dejavu-extra installed?)\n",
                     error.c_str());
        return 1;
    }
    return 0;
}
