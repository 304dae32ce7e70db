#pragma once
#include <cstdint>

class CPxlMainWindow;

// The application object of a program built on the library. The program
// derives from it and chooses its main window and its settings; the whole
// program runs inside InitInstance, and ExitInstance tears the graphics down.
class CPxlWinApp {
public:
    CPxlWinApp() = default;
    virtual ~CPxlWinApp() = default;
    CPxlWinApp(const CPxlWinApp&) = delete;
    CPxlWinApp& operator=(const CPxlWinApp&) = delete;

    virtual int InitInstance();
    virtual int ExitInstance();
    // The idle time the message loop gives: whether more idle work waits.
    virtual int OnIdle(long count);

    // Null by default: the graphics then cannot start.
    virtual CPxlMainWindow* CreateMainWindow() { return nullptr; }
    // Mode request, language and 3D wish before any window exists; 0 stops.
    virtual int PxlBeginApplication();
    // A non-zero answer becomes the program's exit code.
    virtual int PxlEndApplication() { return 0; }

    static const char* CommandLine();
    static const char* GetWorkdir() { return m_strWorkdir; }

    CPxlMainWindow* m_pMainWindow = nullptr;
    static char m_strWorkdir[260];

    // The exit code of the application's own part: 0 after a normal end,
    // 1 after a failure box (0 would read as success to the caller).
    int FrameworkExitCode() const { return failureShown_ ? 1 : 0; }

private:
    void FailureBox(const char* const* texts, uint32_t style);
    bool failureShown_ = false;
};

// The program's entry: takes the command line, runs InitInstance and
// ExitInstance and answers the exit code. The backend is the caller's choice.
int PxlRunApplication(CPxlWinApp& app, int argc, const char* const* argv);
