/*
 * Money and unit formatting plus small drawing helpers for the club screens; the functions keep no
 * state, and CClubDialog passes its outcome on through EndModal.
 */
#include "manager/screens/club/ClubShared.h"

#include "manager/database/Format.h"
#include "pxlkit/core/Str.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/graphics2d/FontRegistry.h"
#include "pxlkit/graphics2d/Surface.h"

char* FormatClubMoney(char* buffer, double pesetas)
{
    // The test is made in pounds while the formatters receive pesetas. Exactly 1,000,000 pounds
    // already takes the FormatMoney branch. A loss stays below the limit whatever its size, so a
    // caller that wants large losses in millions has to pass the absolute value.
    if (pesetas * kPesetasToPounds < 1000000.0)
        return FormatMoneyValue(buffer, pesetas);
    return FormatMoney(buffer, pesetas);
}

int CClubDialog::OnDialogOk(CPxlWindow&)
{
    EndModal(1);
    return 1;
}

int CClubDialog::OnDialogCancel(CPxlWindow&)
{
    EndModal(0);
    return 1;
}

void DrawPictureAtOrigin(CPxlDrawContext& ctx, CPxlSurface& picture)
{
    if (picture.Created())
        ctx.DrawBitmap(CRectangulo(0, 0, picture.Width(), picture.Height()), picture, CPunto(0, 0));
}

std::string FormatUnits(uint32_t units)
{
    CStr<32> text;
    text.FormatNumber(units);
    return static_cast<const char*>(text);
}

void WriteClubMoney(CPxlDrawContext& ctx, double pesetas, const CRectangulo& rect)
{
    char text[kFormatBufferSize];
    ctx.Text(FormatClubMoney(text, pesetas), rect, 256, 0);
}

void WriteClubLabel(CPxlSurface& picture, const char* text, const char* font, const CRectangulo& rect, bool overlay)
{
    picture.Text(PxlGetFontInfo(font), text, rect, CColor(255, 255, 255), 256, overlay ? kTextOverlay : 0, 0, 0, 0, 0);
}
