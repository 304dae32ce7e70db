#pragma once
// The main of a test program whose tests open SDL windows on an X server (a
// folder named xvfb): skipped (exit 77) without a display, or where the build
// has no SDL2 window on X.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "platform/Process.h"

inline int SdlWindowTestMain(int argc, char** argv)
{
#if defined(PXL_HAVE_SDL2) && defined(PXL_HAVE_X11)
    if (!std::getenv("DISPLAY") || !plat::UseSdlBackend()) {
        std::puts("skipped: no X display");
        return 77;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
#else
    (void)argc;
    (void)argv;
    std::puts("skipped: built without SDL2 or X11");
    return 77;
#endif
}
