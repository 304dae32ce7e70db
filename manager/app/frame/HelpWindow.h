#pragma once
#include <cstdint>

#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Dialog.h"
#include "pxlkit/gui/Explorer.h"

// The modal help window: a 640 x 480 picture with one help page of "ayuda\"
// shown in the library's page viewer, and an OK button that closes it with 1.
// The caller allocates it, runs it modally when Create answered non-zero and
// deletes it in every case.
class CHelpWindow : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

private:
    // Made only through its own Create below.
    using CPxlDialog::Create;

public:
    static constexpr uint32_t kOkId = 900;
    // Longer paths cannot be formed and count as not found.
    static constexpr size_t kMaxPath = 256;

    CHelpWindow() = default;
    ~CHelpWindow() override;

    // 0 when the page is found neither in the working folder nor under the
    // alternative data path, when the reader cannot open it, or when the
    // dialog cannot be made. The title is not shown.
    int Create(CPxlWindow* parent, const char* title, const char* page);
    // The path a page is opened from; empty when it is found nowhere.
    static std::string FindPage(const char* page);

    int OnOk(CPxlWindow& button);
    CPxlExplorer& Explorer() { return explorer; }
    CPxlButtonControl& OkButton() { return okButton; }

private:
    CPxlSurface okOnPicture;
    CPxlSurface okOffPicture;
    CPxlSurface okOnMask;
    CPxlSurface okOffMask;
    CPxlButtonControl okButton;
    CPxlExplorer explorer;
};
