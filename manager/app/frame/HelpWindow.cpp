/*
 * Finds a help page on disk or in the packs and shows it in a modal dialog with a page viewer and
 * an OK button. Create resolves the path first, then makes the dialog, its pictures, the button
 * and the viewer, and answers 1 only when the page has loaded. The OK click reaches OnOk through
 * the message map and ends the modal run with 1.
 */
#include "manager/app/frame/HelpWindow.h"

#include <string>

#include "platform/FileSystem.h"
#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/ScreenDepth.h"

const PXLW_MSGENTRY CHelpWindow::pxlwMsgEntry[] = {
    {kNcClick, CHelpWindow::kOkId, CHelpWindow::kOkId, PxlwOn(&CHelpWindow::OnOk)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CHelpWindow::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CHelpWindow::pxlwMsgEntry};

namespace {

constexpr const char* kBackground = "graficos\\ayuda\\ventana_ayuda.jpg";
constexpr const char* kOkOn = "graficos\\ayuda\\boton_ok_on.bmp";
constexpr const char* kOkOff = "graficos\\ayuda\\boton_ok_off.bmp";
constexpr const char* kOkOnMask = "graficos\\ayuda\\boton_ok_on_alpha.bmp";
constexpr const char* kOkOffMask = "graficos\\ayuda\\boton_ok_alpha.bmp";
const CRectangulo kPageArea(13, 13, 627, 438);
const CPunto kOkAt(550, 440);
constexpr unsigned kPageFontSize = 2;

} // namespace

// Members go in reverse order: the viewer and the button before the pictures
// they show, the dialog last.
CHelpWindow::~CHelpWindow() = default;

// The order decides which copy wins: a loose file in the working folder, then the alternative data
// path, then the working folder's packs. A path of 256 characters or more is refused. When only
// the prefixed path is too long, that step is skipped and the packs are still tried.
std::string CHelpWindow::FindPage(const char* page) {
    if (!page || !*page) return std::string();
    const std::string here = page;
    const std::string other = std::string(PxlAltPath() ? PxlAltPath() : "") + page;
    if (here.size() >= kMaxPath) return std::string();
    if (plat::FileExists(here.c_str())) return here;
    if (other.size() < kMaxPath && CMvFile::ExisteFichero(other.c_str())) return other;
    // A page packed in the working folder's packs.
    return CMvFile::ExisteFichero(here.c_str()) ? here : std::string();
}

int CHelpWindow::Create(CPxlWindow* par, const char*, const char* page) {
    const std::string path = FindPage(page);
    if (path.empty()) {
        plat::NoteMissingFile(page);
        return 0;
    }
    // The 640 x 480 dialog is centred on an 800 x 600 screen, which leaves 80 pixels at each side
    // and 60 above and below.
    if (!CPxlDialog::Create(par, CRectangulo(80, 60, 80 + 640, 60 + 480), "", 0, 0, CColor(0, 0, 0),
                            CColor(255, 255, 255)))
        return 0;
    SetFont("helncb12");
    SetImage(kBackground, 0, 0, 50, 0);
    okOnPicture.Create(kOkOn, 0, kNoColorKey, PxlGetDepth());
    okOffPicture.Create(kOkOff, 0, kNoColorKey, PxlGetDepth());
    okOnMask.CreateAlpha(kOkOnMask, 0, kNoColorKey);
    okOffMask.CreateAlpha(kOkOffMask, 0, kNoColorKey);
    // The button takes its size from the lit picture, so the pictures have to be loaded before it
    // is created.
    okButton.Create(this,
                    CRectangulo(kOkAt.x, kOkAt.y, kOkAt.x + okOnPicture.Width(), kOkAt.y + okOnPicture.Height()), "OK",
                    0x800, kOkId, CColor(255, 255, 255), CColor(0, 0, 0));
    okButton.SetFont("helcb11");
    okButton.SetImage(okOnPicture, okOnMask, 2, 0, 50, 0);
    okButton.SetImage(okOffPicture, okOffMask, 0, 0, 50, 0);
    // OK is the page's only answer: Enter and Escape both close it.
    AddAccelerator(kPxlKeyEnter, kOkId);
    AddAccelerator(kPxlKeyEscape, kOkId);
    if (CPxlMainWindow* main = CPxlMainWindow::MainWnd()) main->DoUpdate();
    ChangeCursor("Wait");
    // The comma expression keeps the font call's result out of the test; only the viewer's
    // creation and the page load decide the outcome.
    const bool shown = explorer.Create(this, kPageArea) && (explorer.SetFontSize(kPageFontSize), true) &&
                       explorer.SetHtml(path.c_str(), 0, nullptr, nullptr, nullptr, 0);
    ChangeCursor("");
    // A page that is there but cannot be read shows nothing, as a missing one.
    if (!shown) plat::NoteDamagedFile(path.c_str());
    return shown ? 1 : 0;
}

int CHelpWindow::OnOk(CPxlWindow&) {
    EndModal(1);
    return 1;
}
