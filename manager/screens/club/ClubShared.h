#pragma once
#include "pxlkit/gui/Dialog.h"

// What the club screens share.

// Money where a value may be large: below a million pounds as a plain value,
// from there on in millions.
char* FormatClubMoney(char* buffer, double pesetas);

// A dialog of the club screens whose OK and cancel buttons end its modal run
// with 1 and 0.
class CClubDialog : public CPxlDialog {
public:
    int OnDialogOk(CPxlWindow& sender);
    int OnDialogCancel(CPxlWindow& sender);
};
