#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

std::string Demo() { return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "pxldemo").string(); }

int RunDemo(const std::string& arguments) {
    const int raw = std::system((Demo() + " --headless " + arguments + " >/dev/null 2>&1").c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// The demo starts through the application object on the shipped plug-in; the
// button clicked ends it with its code, clicks elsewhere change nothing.
TEST(DemoTool, TheButtonClickedGivesTheExitCode) {
    ASSERT_TRUE(std::filesystem::exists(Demo()));
    struct Case {
        std::string clicks;
        int code;
    } cases[] = {
        {"--click 270,280", 11},
        {"--click 10,10 --click 400,130 --click 400,280", 12},
        {"--click 530,290 --click 270,280", 13},
        {"--click 270,280 blitvane.DLL", 11},
        {"--click 270,280 C:\\\\games\\\\blitvane.dll", 11},  // falls back to the shipped plug-in
    };
    for (const Case& c : cases) EXPECT_EQ(RunDemo(c.clicks), c.code) << c.clicks;
}

} // namespace
