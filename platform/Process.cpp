/*
 * Keeps the process-wide settings in file-local globals: command line, program folder, whether SDL
 * is in use, and the handler for a lost display. Desktop requests such as beeps and message boxes
 * go to whichever backend is current. Losing the display ends the process from here, after the
 * handler has had one chance to run.
 */
#include "platform/Process.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "platform/Backend.h"
#include "platform/Display.h"
#include "platform/RunLog.h"

namespace plat {
namespace {

std::string gCommandLine;
std::string gProgramFolder;
bool gProgramFolderSet = false;
bool gSdl = false;
void (*gDisplayLost)() = nullptr;

} // namespace

// Arguments are joined without quoting, so "-a" and "b c" become "-a b c" and their boundary is
// gone.
void SetCommandLine(int argc, const char* const* argv) {
    gCommandLine.clear();
    for (int i = 1; i < argc; ++i) {
        if (i > 1) gCommandLine += ' ';
        gCommandLine += argv[i];
    }
}

const std::string& CommandLine() { return gCommandLine; }

// The link is read on the first call only and the answer kept; a folder set beforehand prevents
// the lookup. When the link cannot be read, the working directory stands in.
const std::string& ProgramFolder() {
    if (!gProgramFolderSet) {
        std::error_code ec;
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        gProgramFolder = ec ? std::string("./") : exe.parent_path().string() + "/";
        gProgramFolderSet = true;
    }
    return gProgramFolder;
}

void SetProgramFolder(const std::string& folder) {
    gProgramFolder = folder;
    if (gProgramFolder.empty() || gProgramFolder.back() != '/') gProgramFolder += '/';
    gProgramFolderSet = true;
}

int DesktopBitsPerPixel() { return std::max(8, detail::Current().DesktopBits()); }

void Beep() { detail::Current().Beep(); }

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

int MessageBox(HWND owner, const char* text, const char* caption, uint32_t style) {
    return detail::Current().MessageBox(owner, text ? text : "", caption ? caption : "", style);
}

// A second call returns early, so no second SDL backend is made. The current backend is replaced
// only once the new one exists.
bool UseSdlBackend() {
    if (gSdl) return true;
    detail::Backend* sdl = detail::MakeSdlBackend();
    if (!sdl) return false;
    detail::SetCurrent(sdl);
    gSdl = true;
    return true;
}

bool SdlBackendActive() { return gSdl; }

void SetDisplayLostHandler(void (*handler)()) { gDisplayLost = handler; }

void EndDisplay() {
    if (!gSdl) return;
    detail::SetCurrent(nullptr);
    gSdl = false;
}

namespace detail {

void DisplayLost() {
    // A handler that loses the display once more must not come back here.
    static bool ending = false;
    if (!ending) {
        ending = true;
        // Logged before the handler runs, so the line is already flushed if the handler loses the
        // display again and the nested call goes straight to _exit.
        RunLogLine("display lost");
        if (gDisplayLost) gDisplayLost();
        CloseRunLog();
    }
    // Every exit handler would wait on the display or on what it held.
    _exit(0);
}

} // namespace detail

} // namespace plat

#ifndef PXL_HAVE_SDL2
namespace plat::detail {
Backend* MakeSdlBackend() { return nullptr; }
} // namespace plat::detail
#endif
