// The game program.
//   manager [--headless] [plug-in file name]
// It opens an SDL window; without a display it ends at once. --headless, or
// PXL_HEADLESS naming an input script, runs it on the headless backend (a
// script runs on the virtual clock; status 2 for a script that cannot be
// read, 3 for one used up while a box or dialog held the run);
// PXL_HEADLESS_LOG names the run's log.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/program/OptionsFiles.h"
#include "manager/screens/Screens.h"
#include "platform/Display.h"
#include "platform/FileSystem.h"
#include "platform/FolderMark.h"
#include "platform/Process.h"
#include "platform/RunLog.h"
#include "platform/Time.h"
#include "platform/audio/Audio.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/headless/Headless.h"
#include "pxlkit/graphics2d/FontRegistry.h"
#include "pxlkit/gui/HostBridge.h"

namespace {

constexpr const char* kCannotStartGraphics =
    "DirectX couldn't be started.\nApplication cannot start.\nPlease try again or reinstall.";

const char* Env(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

bool StartScript(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "manager: PXL_HEADLESS: cannot read %s\n", path);
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (!plat::headless::UseScript(text.str(), error)) {
        std::fprintf(stderr, "manager: PXL_HEADLESS: %s: %s\n", path, error.c_str());
        return false;
    }
    return true;
}

// The game plays only on a world its writers finished: the tables,
// pictures and sounds (makeworld) and the fonts and cursors (makefonts), each
// file there at the size its writer's mark lists. Otherwise the box names the
// folder and the first file at fault.
// The settings files the game wrote there are read as they are found: one
// that is no file (a FIFO would hold the start for ever) or cannot be read
// is named too.
bool WorldIsWhole()
{
    plat::FolderFault fault;
    bool whole = plat::FolderMatchesMark(".", plat::kWorldMark, fault) &&
                 plat::FolderMatchesMark(".", plat::kFontsMark, fault);
    for (const char* name : kSettingsFiles) {
        std::string path;
        whole = whole && (!plat::DiskPath(name, path) || plat::FolderFileUsable(".", path, fault));
    }
    if (whole)
        return true;
    const std::string text =
        "The world in " + plat::GetCurrentDirectory() + " is not whole: " + fault.file + " " + fault.what;
    plat::MessageBox(nullptr, text.c_str(), "The world cannot be played", 0);
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    plat::IgnoreFileSizeSignal();
    bool headless = false;
    std::vector<const char*> args{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0)
            headless = true;
        else
            args.push_back(argv[i]);
    }
    const char* script = Env("PXL_HEADLESS");
    const char* log = Env("PXL_HEADLESS_LOG");
    if (script) {
        if (!StartScript(script))
            return 2;
        headless = true;
        plat::UseVirtualClock(1000);
        pxlhost::OfferControlsToScript();
    }
    if (log && !plat::OpenRunLog(log)) {
        std::fprintf(stderr, "manager: PXL_HEADLESS_LOG: cannot write %s\n", log);
        return 2;
    }
    if (!headless && !plat::UseSdlBackend()) {
        std::fprintf(stderr, "manager: %s\n", kCannotStartGraphics);
        return 1;
    }
    // In a window the sound goes to the card; a headless run's output plays
    // to nowhere on the real clock, as a card does, so that every sound ends
    // and its channel is let go.
    if (!headless)
        plat::audio::UseSdlAudio();
    else
        plat::audio::headless::PlayInRealTime(true);
    int code = 1;
    if (WorldIsWhole()) {
        // A font the world lost since the start is named in the box.
        PxlRequireFonts(true);
        RegisterScreens();
        CManagerApp app;
        code = PxlRunApplication(app, static_cast<int>(args.size()), args.data());
    }
    plat::EndDisplay();
    // A box or dialog held the run after its script was used up.
    if (const std::string& where = plat::headless::ScriptUsedUpIn(); !where.empty()) {
        std::fprintf(stderr, "manager: PXL_HEADLESS: script used up in %s\n", where.c_str());
        code = plat::headless::kScriptUsedUpExitCode;
    }
    // What the process returns, not the flow's own exit code.
    plat::RunLogLine("end exit code " + std::to_string(code) + ", shutdowns " +
                     std::to_string(CManagerMainWindow::shutDowns));
    for (const std::string& name : plat::MissingFiles())
        plat::RunLogLine("missing " + plat::ShownPath(name.c_str()));
    for (const std::string& name : plat::DamagedFiles())
        plat::RunLogLine("damaged " + plat::ShownPath(name.c_str()));
    plat::CloseRunLog();
    return code;
}
