#include <gtest/gtest.h>

#include <fcntl.h>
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
    // The demo must not hold the test's output open, nor outlive a failure.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    ASSERT_EQ(posix_spawn(&pid, demo.c_str(), &quiet, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&quiet);
    struct Reaper {
        pid_t& pid;
        ~Reaper() {
            if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
        }
    } reaper{pid};

    unsigned long id = 0;
    for (int i = 0; i < 300 && !id; ++i) {
        usleep(100000);
        id = xvfb::WindowId("pxlkit demo");
    }
    ASSERT_NE(id, 0u) << "the demo's window did not show";
    // Clicks until the demo ends: a click before its dialog shows is lost.
    // The window is looked up again each time, since SDL may replace it
    // with one of another visual when its renderer starts.
    int status = 0;
    pid_t done = 0;
    for (int i = 0; i < 900 && done == 0; ++i) {
        if (i % 10 == 0) {
            if (const unsigned long now = xvfb::WindowId("pxlkit demo")) id = now;
            xvfb::Shell("xdotool mousemove --window " + std::to_string(id) + " 530 280 click 1 2>/dev/null");
        }
        usleep(100000);
        done = waitpid(pid, &status, WNOHANG);
    }
    ASSERT_NE(done, 0) << "the click did not end the demo";
    pid = 0;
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
