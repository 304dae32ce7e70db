#pragma once
#include <cstdint>
#include <string>

#include "pxlkit/core/Punto.h"
#include "pxlkit/gui/Dialog.h"

class CPxlDrawContext;
class CPxlSurface;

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

// A window's own picture at (0, 0) in its size; nothing when it is empty.
void DrawPictureAtOrigin(CPxlDrawContext& ctx, CPxlSurface& picture);

// A count of units with thousands separators.
std::string FormatUnits(uint32_t units);
// Money by FormatClubMoney, opaque, in the context's font, colour and style.
void WriteClubMoney(CPxlDrawContext& ctx, double pesetas, const CRectangulo& rect);
// A white label written once into a screen's background picture: laid over
// it by overlay, or as plain text.
void WriteClubLabel(CPxlSurface& picture, const char* text, const char* font, const CRectangulo& rect, bool overlay);
