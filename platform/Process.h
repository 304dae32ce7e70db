#pragma once
#include <cstdint>
#include <string>

#include "platform/NativeHandles.h"

// What the program learns about and asks of its process and desktop.
namespace plat {

// The command line without the program name: the arguments joined by spaces.
void SetCommandLine(int argc, const char* const* argv);
const std::string& CommandLine();

// The folder of the program file, ending in '/'.
const std::string& ProgramFolder();
void SetProgramFolder(const std::string& folder);

// Never below 8.
int DesktopBitsPerPixel();

void Beep();

// A write past the system's file-size limit then fails with EFBIG, for the
// caller to report, instead of ending the process. Called once at start.
void IgnoreFileSizeSignal();

// Message boxes, with the host system's style bits and answers.
inline constexpr uint32_t kMbOk = 0x0;
inline constexpr uint32_t kMbOkCancel = 0x1;
inline constexpr uint32_t kMbYesNo = 0x4;
inline constexpr uint32_t kMbIconError = 0x10;
inline constexpr uint32_t kMbIconQuestion = 0x20;
inline constexpr uint32_t kMbIconWarning = 0x30;
inline constexpr uint32_t kMbIconInformation = 0x40;
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;

// Text and caption are Windows-1252. Without a display the box goes to
// standard error and the first button answers.
int MessageBox(HWND owner, const char* text, const char* caption, uint32_t style);

// Chooses the backend once, at start: headless unless the program asks for
// SDL. False when SDL is not built in or cannot start; headless stays then.
bool UseSdlBackend();
bool SdlBackendActive();

} // namespace plat
