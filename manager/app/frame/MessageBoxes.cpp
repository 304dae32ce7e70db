/*
 * Runs a modal message box and returns its result. ShowMessage and AskBeforeLeaving both hand over
 * to RunMessageBox, which centres the box, wraps its text, makes one button for each known id
 * found in the style bits, and blocks in RunModal. A clicked button or the timer ends the modal
 * run, and the result is read after the box is closed. SetWrappedText and DuplicateText are text
 * helpers that also work on their own.
 */
#include "manager/app/frame/MessageBoxes.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "manager/app/frame/GeneralButtonFaces.h"
#include "platform/HostWindow.h"
#include "platform/RunLog.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/graphics2d/FontInfo.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/MessageBox.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

// A timer id, not a duration; the duration is the caller's timeLimitMs.
constexpr uint32_t kTimerLimit = 300;
// Bits cleared from the caller's style before the buttons are chosen from it.
constexpr uint32_t kIgnoredStyle = 0x1000 | 0x40 | 0x20;
constexpr uint32_t kBoxStyle = 0x10000402;
constexpr uint32_t kTextStyle = 0x820;
constexpr uint32_t kButtonStyle = 0x200800;
constexpr int kButtonGap = 6;
const CColor kButtonText(200, 220, 240);
const CColor kYellow(255, 255, 0);
const CColor kNone(0xFFFFFFFFu);
const CRectangulo kTextRect(207, 80, 467, 196);
const CRectangulo kTitleRect(199, 0, 467, 30);

// The result indexes the button text and accelerator tables, so a language outside 0 to 5 falls
// back to 1.
int LanguageIndex()
{
    const int language = CPxlWindow::Language();
    return language >= 0 && language < 6 ? language : 1;
}

class CMessageBoxDialog : public CPxlMessageBox {
    PXLW_DECLARE_MSGMAP();

public:
    // A button's control id is its style bit, so the result can be compared directly with values
    // such as kMessageYes.
    int OnControl(CPxlWindow& control)
    {
        EndModal(control.CtlId());
        return 1;
    }
    void PxlEvTimer(uint32_t id, long count) override
    {
        if (id == kTimerLimit)
            EndModal(1);
        else
            PxlTimer(id, count);
    }
    void PaintWindow(CPxlDrawContext& ctx) override
    {
        ctx.DrawMix(CRectangulo(0, 0, background.Width(), background.Height()), 256, background, CPunto(0, 0));
        ctx.SetStyle(0);
        ctx.Text(text.c_str(), kTitleRect, 256, 0);
    }

    CPxlSurface background, buttonOff, buttonOn, buttonOffAlpha, buttonOnAlpha;
    CPxlStaticControl textLine;
};

// The id range covers every button, so one handler serves whichever ones the style asks for.
const PXLW_MSGENTRY CMessageBoxDialog::pxlwMsgEntry[] = {
    {kNcClick, 0, 65535, PxlwOn(&CMessageBoxDialog::OnControl)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CMessageBoxDialog::pxlwMsgMap = {&CPxlMessageBox::pxlwMsgMap, CMessageBoxDialog::pxlwMsgEntry};

uint32_t RunMessageBox(const char* title, const char* text, uint32_t style, uint32_t timeLimitMs,
                       uint32_t presetResult, bool leaving)
{
    CPxlMainWindow* main = CPxlMainWindow::MainWnd();
    CMessageBoxDialog box;
    if (main)
        main->DoUpdate();
    const uint32_t depth = PxlGetDepth();
    box.background.Create(kMessageBoxBackground, 0, kNoColorKey, depth);
    LoadGeneralButtonFaces(box.buttonOn, box.buttonOff, box.buttonOnAlpha, box.buttonOffAlpha);

    // Stored before the box runs, so it is the result unless something later overwrites it.
    box.modalResult = presetResult;
    box.message = text ? text : "";
    style &= ~kIgnoredStyle;

    // Without a main window the box is centred at 400, 300. Halving drops an odd pixel: a picture
    // 301 wide gives a box 300 wide.
    const CRectangulo client = main ? main->CliRect() : CRectangulo(0, 0, 800, 600);
    const int cx = (client.left + client.right) / 2, cy = (client.top + client.bottom) / 2;
    const int halfW = box.background.Width() / 2, halfH = box.background.Height() / 2;
    box.Create(main, CRectangulo(cx - halfW, cy - halfH, cx + halfW, cy + halfH), title ? title : "", kBoxStyle, 0,
               kWhite, kBlack);
    box.SetFont("helneb11");

    box.textLine.Create(&box, kTextRect, "", kTextStyle, 0, kWhite, kNone);
    box.textLine.SetFont("helneb9");
    // Wrapping measures the control's width, margin and font, so it must follow Create and
    // SetFont.
    SetWrappedText(box.textLine, text ? text : "");

    CPunto at(box.Width() - kButtonGap, box.Height() - kButtonGap);
    const int language = LanguageIndex();
    const int buttonW = box.buttonOffAlpha.Width(), buttonH = box.buttonOffAlpha.Height();
    // Buttons are placed from the right edge leftwards, so the table is walked backwards to make
    // them read in table order. In a box 480 wide with buttons 80 wide, the right edges fall at
    // 474, then 388. An id missing from the style leaves no gap.
    for (int i = 5; i >= 0; --i) {
        const uint32_t id = pxl_MBIds[i];
        if (!(style & id))
            continue;
        auto* button = new (std::nothrow) CPxlButtonControl;
        if (!button)
            throw CPxlException("", kPxlErrorOutOfMemory);
        button->Create(&box, CRectangulo(at.x - buttonW, at.y - buttonH, at.x, at.y), pxl_MBTxs[language][i],
                       kButtonStyle, id, kButtonText, kNone);
        button->SetImage(box.buttonOff, box.buttonOffAlpha, 0, 0, 50, 0);
        HearOverPlate(*button, box.buttonOffAlpha);
        button->SetImage(box.buttonOn, box.buttonOnAlpha, 1, 0, 50, 0);
        button->SetImage(box.buttonOn, box.buttonOnAlpha, 3, 0, 50, 0);
        button->SetFont("helneb9");
        button->SetColorHiTx(kYellow, kNone);
        box.AddCtrlToGroup(button, 0);
        at.x -= buttonW + kButtonGap;
    }
    if (timeLimitMs != 0)
        box.SetTimer(kTimerLimit, timeLimitMs);
    box.Invalidate(false);
    box.SetOpenMode(6);
    box.AddAccelerators(pxl_MBAccs[language]);
    box.RunModal(0);
    // Only a Yes to a leaving question hides the host window, and this happens before the box
    // closes; openMode 6 is then replaced by 0.
    if (leaving && box.modalResult == kMessageYes) {
        if (main && main->MFCWnd())
            plat::ShowHostWindow(main->MFCWnd(), false);
        box.openMode = 0;
    }
    box.Close();
    if (plat::RunLogOpen()) {
        std::string line = std::string("game box ") + (text ? text : "") + " = " + std::to_string(box.modalResult);
        // Line breaks from the message become spaces, so each box takes a single log line.
        std::replace(line.begin(), line.end(), '\n', ' ');
        plat::RunLogLine(line);
    }
    return box.modalResult;
}

} // namespace

uint32_t ShowMessage(const char* title, const char* text, uint32_t style, uint32_t timeLimitMs, uint32_t presetResult)
{
    return RunMessageBox(title, text, style, timeLimitMs, presetResult, false);
}

// Passes no time limit and a preset result of 0.
uint32_t AskBeforeLeaving(const char* title, const char* text, uint32_t style)
{
    return RunMessageBox(title, text, style, 0, 0, true);
}

// Breaks lines greedily at the last space that fits and keeps existing line breaks. A word wider
// than the line stays whole, and null or empty text leaves the window's text untouched. With 50
// pixels available and 10 per character, "abc def" overflows at "e", so the space at index 3
// becomes the break.
void SetWrappedText(CPxlWindow& window, const char* text)
{
    if (!text || !*text)
        return;
    std::string copy(text);
    long margin = 0;
    if (auto* control = dynamic_cast<CPxlControl*>(&window))
        margin = control->Margin();
    const long available = window.Width() - 2 * margin;
    long running = 0;
    size_t lastSpace = std::string::npos;
    for (size_t i = 0; i < copy.size(); ++i) {
        const char c = copy[i];
        if (c == '\n') {
            running = 0;
            lastSpace = std::string::npos;
            continue;
        }
        if (c == ' ')
            lastSpace = i;
        running += window.CharWidth(c);
        if (running > available && lastSpace != std::string::npos) {
            // Overwriting the space keeps the length unchanged, so indices stay valid. Stepping
            // back to it measures the moved characters again for the new line.
            copy[lastSpace] = '\n';
            // The walk goes on after the new line break.
            i = lastSpace;
            running = 0;
            lastSpace = std::string::npos;
        }
    }
    window.SetText(copy.c_str(), false);
}

// The caller owns the copy and must release it with delete[]. Null gives an allocated empty
// string, and failed allocation throws.
char* DuplicateText(const char* text)
{
    const size_t n = std::strlen(text ? text : "") + 1;
    char* copy = new (std::nothrow) char[n];
    if (!copy)
        throw CPxlException("", kPxlErrorOutOfMemory);
    std::memcpy(copy, text ? text : "", n);
    return copy;
}
