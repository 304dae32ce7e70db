#pragma once
#include <cstdint>
#include <string>

#include "pxlkit/gui/Dialog.h"

// The warning picture every box shows.
inline constexpr const char* kPxlMessageBoxIcon = "dat\\icoexcl.bmp";

// The library's own message box: a caption, a warning picture, a text and up
// to six buttons labelled and keyed in the current language, with an
// optional time-out.
class CPxlMessageBox : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    // Builds, runs modally and closes the box: the id of the button pressed,
    // the time-out result, or the modal loop's own result.
    uint32_t DoMB(CPxlWindow* parent, const char* caption, const char* text, uint32_t flags, int timeout,
                  uint32_t timeoutResult);
    void AddButton(const char* text, uint32_t id);
    int OnButton(CPxlWindow& button);

    CPunto nextButtonPos{0, 0};
    // The box's text, as a used-up script's log names the box.
    std::string message;
};

// Button flags, which are also the buttons' ids: OK, Yes, No, Retry, Ignore,
// Cancel.
extern const uint32_t pxl_MBIds[6];
// Their texts in the six languages, and each language's keys.
extern const char* const pxl_MBTxs[6][6];
extern const CPxlAccelerator pxl_MBAccs[6][7];

uint32_t PxlMessageBox(CPxlWindow* parent, const char* caption, const char* text, uint32_t flags, int timeout,
                       uint32_t timeoutResult);
