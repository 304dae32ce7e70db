// The game program.
//   manager [--headless] [plug-in file name]
// Without --headless it opens an SDL window when a display is there.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "manager/app/ManagerMainWindow.h"
#include "platform/Process.h"

int main(int argc, char** argv)
{
    bool headless = false;
    std::vector<const char*> args{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0)
            headless = true;
        else
            args.push_back(argv[i]);
    }
    if (!headless && std::getenv("DISPLAY") && !plat::UseSdlBackend())
        std::fprintf(stderr, "manager: no SDL window, running headless\n");
    CManagerApp app;
    return PxlRunApplication(app, static_cast<int>(args.size()), args.data());
}
