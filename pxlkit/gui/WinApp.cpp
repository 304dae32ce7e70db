/*
 * Runs a program from start to end. PxlRunApplication stores the command line and calls
 * InitInstance, which settles the folder and the 2D device, asks the program for its wishes, opens
 * the main window and stays in Go for the whole run. ExitInstance follows whatever InitInstance
 * answered, deletes the window and works out the exit code. InitInstance's own answer is dropped,
 * so a failure reaches that code through failureShown_, set wherever a box is shown.
 */
#include "pxlkit/gui/WinApp.h"

#include <strings.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/Process.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/FontRegistry.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/Pxl_API.h"
#include "pxlkit/gui/ScreenDepth.h"

char CPxlWinApp::m_strWorkdir[260] = {};

namespace {

constexpr size_t kLineSize = 260;
std::string gAppTitle = "pxlkit";

// The library's texts by language: 0 Spanish, 1 English, 2 Italian,
// 3 Catalan, 4 Spanish with American wording, 5 French (Windows-1252).
const char* const kCannotStartGraphics[6] = {
    "No se pudo iniciar DirectX.\nEl programa no puede comenzar.",
    "DirectX couldn\xB4t be started.\nApplication cannot start.\nPlease try again or reinstall.",
    "Non si \xE8 potuto avviare DirectX.\nL'Applicazione non pu\xF2 funzionare.\nPer favore, tenta di nuovo o "
    "reinstalla.",
    "No es va poder iniciar DirectX.\nEl programa no pot comen\xE7" "ar.",
    "No se pudo iniciar DirectX.\nEl programa no puede comenzar.",
    "DirectX ne peut \xEAtre d\xE9marr\xE9.\nLe programme ne peut commencer.",
};
const char* const kCannotStart[6] = {
    "No se puede comenzar el programa.",
    "Application cannot start.\nPlease try again or reinstall.",
    "L'Applicazione non pu\xF2 funzionare.\nPer favore, tenta di nuovo o reinstalla.",
    "El programa no pot comen\347ar.",
    "No se puede comenzar el programa.",
    "Le programme ne peut pas commencer.",
};
const char* const kCannotContinue[6] = {
    "La aplicaci\xF3n no puede continuar.",
    "Application cannot continue.",
    "L'Applicazione non pu\xF2 funzionare.",
    "L'aplicaci\xF3 no pot continuar.",
    "La aplicaci\xF3n no puede continuar.",
    "Le programme ne peut pas continuer.",
};
// Captions of exception boxes: a general problem (and any other code), a
// file not found, out of memory.
const char* const kExceptionCaptions[6][3] = {
    {"Se produjo un problema", "No se encontr\xF3 un fichero", "No hay memoria"},
    {"A problem has occurred", "File not found", "Out of Memory"},
    {"Errore generale", "File non trovato", "Non c'\xE8 sufficiente memoria"},
    {"Hi ha un problema", "No es va trobar un fitxer", "No hi ha mem\xF2ria"},
    {"Se produjo un problema", "No se encontr\xF3 un fichero", "No hay memoria"},
    {"Erreur", "Fichier introuvable", "M\xE9moire insuffisante"},
};

// Languages past the table speak English, as the message box does.
int LanguageIndex() {
    const int language = CPxlWindow::Language();
    // Both ends are checked because the result indexes tables of six entries: 5 stays 5, while 6
    // or -1 gives 1.
    return language >= 0 && language < 6 ? language : 1;
}

} // namespace

const char* CPxlWinApp::CommandLine() { return plat::CommandLine().c_str(); }

int CPxlWinApp::PxlBeginApplication() {
    // IdAPI_2D is read here, so InitInstance has to settle the device before it makes this call;
    // the 8 comes after its own request for 33.
    if (IdAPI_2D == kApiSoftware) PxlSetDepth(8);
    CPxlWindow::SetLanguage(0);
    return 1;
}

// The array needs an entry for each of the six languages. Setting the flag makes FrameworkExitCode
// answer 1.
void CPxlWinApp::FailureBox(const char* const* texts, uint32_t style) {
    plat::MessageBox(nullptr, texts[LanguageIndex()], gAppTitle.c_str(), style);
    failureShown_ = true;
}

int CPxlWinApp::InitInstance() {
    PxlSetWidth(640);
    PxlSetHeight(480);
    PxlSetDepth(33);

    // The working folder is the one the program was started in.
    std::error_code ec;
    std::string folder = std::filesystem::current_path(ec).string();
    if (!ec && !folder.empty()) {
        if (folder.back() != '/') folder += '/';
        // The slash is already counted: 259 characters with it still fit beside the terminator,
        // while 260 leave m_strWorkdir empty and the folder unchanged.
        if (folder.size() < sizeof m_strWorkdir) {
            std::memcpy(m_strWorkdir, folder.c_str(), folder.size() + 1);
            if (chdir(m_strWorkdir) != 0) m_strWorkdir[0] = 0;
        }
    }

    // A command line that is a plug-in's file name chooses the 2D device;
    // longer lines are cut to the buffer.
    char line[kLineSize] = {};
    // The buffer starts zeroed and at most 259 characters are copied, so it stays terminated even
    // when strncpy uses up its count.
    std::strncpy(line, plat::CommandLine().c_str(), kLineSize - 1);
    const size_t n = std::strlen(line);
    if (n > 4 && strcasecmp(line + n - 4, ".DLL") == 0) {
        int id = kApiSoftware;
        // The whole line has to equal a name in NombresDLL, in either case, for its index to
        // become the device. Another line ending in .DLL gives kApiSoftware; one without that
        // ending leaves IdAPI_2D as it was.
        for (int k = 0; k < 4; ++k)
            if (strcasecmp(line, NombresDLL[k]) == 0) id = k;
        IdAPI_2D = static_cast<TIdAPI>(id);
    }

    const int r = PxlBeginApplication();
    // The program's own 0 is a quiet stop: no box appears and failureShown_ stays false.
    if (r == 0) return 0;

    int result = r;
    bool shown = false, goReached = false;
    try {
        PxlInitFontCursor();
        m_pMainWindow = CreateMainWindow();
        if (!m_pMainWindow || !m_pMainWindow->CreateAppWindow()) {
            FailureBox(kCannotStartGraphics, plat::kMbOk);
            // Returning from inside the try block skips the general box further down, so the user
            // sees one message.
            return 0;
        }
        result = 1;
        if (!CPxlMainWindow::PxlStarted()) {
            FailureBox(kCannotStartGraphics, plat::kMbOk);
            return 0;
        }
        result = m_pMainWindow->Initialize();
        if (result != 0) {
            // Set before Go runs, so that a failure inside it is reported as unable to continue
            // instead of unable to start.
            goReached = true;
            result = m_pMainWindow->Go();
        }
    } catch (const CPxlException& e) {
        if (e.code != kPxlErrorModalDestroyed) {
            const int k = e.code >= kPxlErrorGeneral && e.code <= kPxlErrorOutOfMemory ? e.code - kPxlErrorGeneral : 0;
            // Window and graphics are taken down before the box opens. The pointer is cleared
            // because ExitInstance deletes it again, and PxlEnd then runs a second time.
            delete m_pMainWindow;
            m_pMainWindow = nullptr;
            CPxlMainWindow::PxlEnd();
            plat::MessageBox(nullptr, e.text, kExceptionCaptions[LanguageIndex()][k],
                             plat::kMbOk | plat::kMbIconWarning);
            shown = failureShown_ = true;
        }
    } catch (...) {
        // Anything thrown that is not a CPxlException counts as a failure and gets the general box
        // below.
        result = 0;
    }
    if (result == 0 && !shown) {
        if (goReached) FailureBox(kCannotContinue, plat::kMbOk | plat::kMbIconWarning);
        else FailureBox(kCannotStart, plat::kMbOk);
    }
    return result;
}

int CPxlWinApp::ExitInstance() {
    delete m_pMainWindow;
    m_pMainWindow = nullptr;
    CPxlMainWindow::PxlEnd();
    const int e = PxlEndApplication();
    return e != 0 ? e : FrameworkExitCode();
}

int CPxlWinApp::OnIdle(long count) {
    CPxlMainWindow* main = m_pMainWindow;
    return main && main->ProcessIdle(count) ? 1 : 0;
}

int PxlRunApplication(CPxlWinApp& app, int argc, const char* const* argv) {
    plat::SetCommandLine(argc, argv);
    if (argc > 0 && argv[0]) {
        const std::string name = std::filesystem::path(argv[0]).stem().string();
        // A path such as /opt/demo.bin titles the boxes "demo"; an empty stem keeps the default
        // title.
        if (!name.empty()) gAppTitle = name;
    }
    app.InitInstance();
    return app.ExitInstance();
}
