/*
 * Builds a message box sized to its text, runs it modally and answers the id of the pressed
 * button. DoMB creates the window, then the label and the buttons, and blocks in RunModal until
 * the loop ends. A click travels through the message map to OnButton, which ends the loop with the
 * button's id. Ids, labels and keys share one column order, and the language picks the row.
 */
#include "pxlkit/gui/MessageBox.h"

#include <algorithm>
#include <new>

#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/FontInfo.h"
#include "pxlkit/graphics2d/FontRegistry.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/MainWindow.h"

// One bit for each button, so flags combine: 2 | 4 = 6 asks for Yes and No. The position here is
// also the column in pxl_MBTxs.
const uint32_t pxl_MBIds[6] = {1, 2, 4, 8, 16, 32};

// Accented letters are single-byte codes. The French Retry is split into two literals because the
// e after \xE9 is itself a hexadecimal digit and would be read as part of the escape.
const char* const pxl_MBTxs[6][6] = {
    {"Aceptar", " Si ", " No ", "Reintentar", "Ignorar", "Cancelar"},
    {" OK ", " Yes ", " No ", "Retry", "Ignore", "Cancel"},
    {" OK ", " Si ", " No ", "Ritenta", "Ignora", "Cancella"},
    {"Acceptar", " Si ", " No ", "Reintentar", "Ignorar", "Cancel\xB7lar"},
    {"Aceptar", " Si ", " No ", "Reintentar", "Ignorar", "Cancelar"},
    {" OK ", " Oui ", " Non ", "R\xE9" "essayer", "Ignorer", "Annuler"},
};

// Pairs of key code and button id: 13 is Enter, 27 is Escape. Only the Yes key changes with the
// language.
#define PXL_MB_KEYS(yes) {{13, 1}, {yes, 2}, {'N', 4}, {'R', 8}, {'I', 16}, {27, 32}, {0, 0}}
const CPxlAccelerator pxl_MBAccs[6][7] = {
    PXL_MB_KEYS('S'), PXL_MB_KEYS('Y'), PXL_MB_KEYS('S'), PXL_MB_KEYS('S'), PXL_MB_KEYS('S'), PXL_MB_KEYS('O'),
};
#undef PXL_MB_KEYS

// The id range 0 to 65535 sends every button's click to one handler, which tells them apart by id.
const PXLW_MSGENTRY CPxlMessageBox::pxlwMsgEntry[] = {
    {kNcClick, 0, 65535, PxlwOn(&CPxlMessageBox::OnButton)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CPxlMessageBox::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CPxlMessageBox::pxlwMsgEntry};

namespace {

const CColor kNone(0xFFFFFFFFu);

template <class T>
T* NewControl() {
    // The nothrow form answers null when memory runs out, and that becomes the library's own
    // exception here.
    T* control = new (std::nothrow) T;
    if (!control) throw CPxlException("", kPxlErrorOutOfMemory);
    return control;
}

plat::SIZE Measure(const char* font, const char* text) {
    CPxlFontInfo* info = PxlGetFontInfo(font);
    return info ? info->TextSize(text ? text : "") : plat::SIZE{0, 0};
}

// The tables hold six languages; any other falls back to English.
int LanguageIndex() {
    const int language = CPxlWindow::Language();
    return language >= 0 && language < 6 ? language : 1;
}

} // namespace

uint32_t CPxlMessageBox::DoMB(CPxlWindow* par, const char* caption, const char* t, uint32_t flags, int timeout,
                              uint32_t timeoutResult) {
    const CPunto centre = par ? CPunto(par->Width() / 2, par->Height() / 2) : CPunto(0, 0);
    // Stands as the result until EndModal writes another one.
    modalResult = timeoutResult;
    message = t ? t : "";
    const plat::SIZE captionSize = Measure("Indust18", caption);
    const plat::SIZE textSize = Measure("Quillon10", t);
    int width = std::max(captionSize.cx, textSize.cx);
    // Text 100 wide is raised to 160, so halfW is 80 + 19 = 99 and the box is 198 wide; text 200
    // wide gives 119 and 238.
    if (width <= 160) width = 160;
    const int halfW = width / 2 + 19, halfH = textSize.cy / 2 + 39;
    Create(par, CRectangulo(centre.x - halfW, centre.y - halfH, centre.x + halfW, centre.y + halfH), caption,
           0x403 | (flags & ~0xFFu), 0, kWhite, kWhite);
    SetFont("Quillon10");
    SetStepShadowText(21);
    SetMaxShadowText(96);
    SetImage(kPxlMessageBoxIcon, 0, 0, 50, 0);

    auto* label = NewControl<CPxlStaticControl>();
    const CPunto at(hotBox.left + 16, hotBox.top + 32);
    label->Create(this, CRectangulo(at.x, at.y, at.x + textSize.cx + 5, at.y + textSize.cy + 5), t, 0, 0, kBlack, kNone);
    AddCtrlToGroup(label, 0);

    nextButtonPos = CPunto(hotBox.right - 6, hotBox.bottom - 6);
    const int language = LanguageIndex();
    // Runs from the last button to the first because AddButton places leftwards. With flags 6, No
    // takes the right edge and Yes lands to its left.
    for (int i = 5; i >= 0; --i)
        if (flags & pxl_MBIds[i]) AddButton(pxl_MBTxs[language][i], pxl_MBIds[i]);

    SetFont("Indust18");
    Invalidate(false);
    SetOpenMode(6);
    if (timeout != 0) SetTimer(kTimerEndModal, static_cast<uint32_t>(timeout));
    AddAccelerators(pxl_MBAccs[language]);
    RunModal(0);
    Close();
    return modalResult;
}

void CPxlMessageBox::AddButton(const char* t, uint32_t id) {
    // A label 30 wide gives a button 40 wide, and the next right edge moves 44 to the left,
    // leaving a gap of 4.
    const int width = TextWidth(t) + 10;
    auto* button = NewControl<CPxlButtonControl>();
    const CPunto& at = nextButtonPos;
    button->Create(this, CRectangulo(at.x - width, at.y - 16, at.x, at.y), t, 0x280000, id, kBlack, kNone);
    button->SetColorHiTx(kWhite, kNone);
    button->SetColorShD(CColor(128, 128, 128));
    button->SetColorShL(CColor(192, 192, 192));
    button->SetColorBrD(CColor(224, 224, 224));
    button->SetColorBrL(kWhite);
    AddCtrlToGroup(button, 0);
    nextButtonPos.x -= width + 4;
}

int CPxlMessageBox::OnButton(CPxlWindow& button) {
    EndModal(button.CtlId());
    return 1;
}

uint32_t PxlMessageBox(CPxlWindow* parent, const char* caption, const char* text, uint32_t flags, int timeout,
                       uint32_t timeoutResult) {
    if (CPxlMainWindow* main = CPxlMainWindow::MainWnd()) main->DoUpdate();
    CPxlMessageBox box;
    return box.DoMB(parent, caption, text, flags, timeout, timeoutResult);
}
