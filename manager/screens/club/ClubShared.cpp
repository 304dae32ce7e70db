#include "manager/screens/club/ClubShared.h"

#include "manager/database/Format.h"
#include "pxlkit/core/Str.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/graphics2d/FontRegistry.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/graphics2d/Surface.h"

char* FormatClubMoney(char* buffer, double pesetas)
{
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

void OverlayTitle(CPxlSurface& picture, const char* font, const char* text, CPunto at, int width, int height,
                  uint32_t style)
{
    CPxlDrawContext strip;
    if (!picture.Created() || !strip.Create(width, height, 8, 0, kNoColorKey))
        return;
    strip.IdxFillRect(0);
    strip.SetFont(font);
    strip.SetColorFG(CColor(255, 255, 255));
    strip.SetStyle(style);
    strip.Text(text, CRectangulo(0, 0, width, height), 256, 0);
    picture.DoSuperponer(CRectangulo(at.x, at.y, at.x + width, at.y + height), 0xFFFFFF, strip, CPunto(0, 0));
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
    const CColor white(255, 255, 255);
    if (!overlay) {
        picture.Text(PxlGetFontInfo(font), text, rect, white, 256, 0, 0, 0, 0, 0);
        return;
    }
    const int w = rect.right - rect.left, h = rect.bottom - rect.top;
    CPxlDrawContext strip;
    if (!strip.Create(w, h, 8, 0, kNoColorKey))
        return;
    strip.IdxFillRect(0);
    strip.SetFont(font);
    strip.SetColorFG(white);
    strip.Text(text, CRectangulo(0, 0, w, h), 256, 0);
    picture.DoSuperponer(rect, 0xFFFFFF, strip, CPunto(0, 0));
}
