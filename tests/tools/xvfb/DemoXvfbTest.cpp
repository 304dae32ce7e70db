#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/XvfbScreen.h"

extern char** environ;

namespace {

std::string Demo() { return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "pxldemo").string(); }

// The demo in a real SDL window: xdotool clicks a button inside it and the
// program ends with that button's code.
TEST(DemoXvfb, AClickInTheWindowEndsItWithTheButtonsCode) {
    const std::string demo = Demo();
    ASSERT_TRUE(std::filesystem::exists(demo));
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(demo.c_str()), nullptr};
    ASSERT_EQ(posix_spawn(&pid, demo.c_str(), nullptr, nullptr, argv, environ), 0);

    unsigned long id = 0;
    for (int i = 0; i < 100 && !id; ++i) {
        usleep(100000);
        id = xvfb::WindowId("pxlkit demo");
    }
    ASSERT_NE(id, 0u) << "the demo's window did not show";
    usleep(300000);  // the first frame
    const std::string w = std::to_string(id);
    xvfb::Shell("xdotool mousemove --window " + w + " 530 280 click 1");

    int status = 0;
    pid_t done = 0;
    for (int i = 0; i < 100 && done == 0; ++i) {
        usleep(100000);
        done = waitpid(pid, &status, WNOHANG);
    }
    if (done == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        FAIL() << "the click did not end the demo";
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 13);
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY")) {
        std::puts("skipped: no X display");
        return 77;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
