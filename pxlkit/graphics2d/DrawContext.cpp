/*
 * Carries settings from one context to another and hands them to the surface's text and
 * depth-tested drawing. Copying and assigning go through CopySettings, while the buffer calls go
 * through TakeSettings, which takes a smaller set and also moves the offset. The text calls pass
 * the selected font, colour and shadow values down to CPxlSurface, then let ReportCut compare the
 * drawn ink with the room it had. A font must be selected first, since without one text draws
 * nothing.
 */
#include "pxlkit/graphics2d/DrawContext.h"

#include <algorithm>
#include <string>

#include "platform/RunLog.h"
#include "pxlkit/graphics2d/FontRegistry.h"
#include "pxlkit/gui/ScreenDepth.h"

CPxlDrawContext::CPxlDrawContext() = default;

CPxlDrawContext::CPxlDrawContext(const CPxlDrawContext& other) : CPxlSurface(other) { CopySettings(other); }

CPxlDrawContext& CPxlDrawContext::operator=(const CPxlDrawContext& other) {
    if (this != &other) CopySettings(other);
    return *this;
}

// The list is kept by hand: a new setting missing here is silently lost in copies and assignments.
// The depth buffer and the whole-clip mark are left out, so an assignment keeps the target's own
// and a new copy starts without them.
void CPxlDrawContext::CopySettings(const CPxlDrawContext& o) {
    dither_ = o.dither_;
    shadeMode_ = o.shadeMode_;
    fillMode_ = o.fillMode_;
    std::copy(o.cameraAngles_, o.cameraAngles_ + 3, cameraAngles_);
    cameraPosition_ = o.cameraPosition_;
    projectionCentre_ = o.projectionCentre_;
    zoom_ = o.zoom_;
    farDistance_ = o.farDistance_;
    area_ = o.area_;
    surfacesLost_ = o.surfacesLost_;
    fg_ = o.fg_;
    bg_ = o.bg_;
    font_ = o.font_;
    style_ = o.style_;
    stepShadow_ = o.stepShadow_;
    stepShadowText_ = o.stepShadowText_;
    maxShadow_ = o.maxShadow_;
    maxShadowText_ = o.maxShadowText_;
    textDir_ = o.textDir_;
    cinemaLeaving_ = o.cinemaLeaving_;
    cinemaOn_ = o.cinemaOn_;
    cinemaStart_ = o.cinemaStart_;
    cinemaDuration_ = o.cinemaDuration_;
    cinemaAspectWidth_ = o.cinemaAspectWidth_;
    cinemaAspectHeight_ = o.cinemaAspectHeight_;
    haveZBuffer_ = o.haveZBuffer_;
    zBufferOn_ = o.zBufferOn_;
    clipping_ = o.clipping_;
    optimisation_ = o.optimisation_;
    perspective_ = o.perspective_;
    transparency_ = o.transparency_;
    translucency_ = o.translucency_;
    halfVideoTextures_ = o.halfVideoTextures_;
    textureFiltering_ = o.textureFiltering_;
}

bool CPxlDrawContext::DrawDepthTested(long n, const CPunto* pts, unsigned char* tex, const CPunto* uv, int mode,
                                      float z) {
    if (!Lock()) return false;
    // The pitch is known once locked; a surface made again larger gets more.
    const size_t need = static_cast<size_t>(std::max(ScanWidth(), 0)) * static_cast<size_t>(std::max(Height(), 0));
    // One element per byte of the rows: a pitch of 640 and a height of 480 need 307200. The buffer
    // only grows; resize keeps the depths already there and zeroes the added ones.
    if (depthBuffer_.size() < need) depthBuffer_.resize(need, 0);
    return CPxlSurface::DrawTextureZBuffer(static_cast<int>(n), pts, tex, uv, mode,
                                           reinterpret_cast<unsigned char*>(depthBuffer_.data()), z);
}

bool CPxlDrawContext::DrawTextureZBuffer(long n, const CPunto* pts, unsigned char* tex, const CPunto* uv, float z) {
    return DrawDepthTested(n, pts, tex, uv, 10, z);
}

bool CPxlDrawContext::DrawTextureZBufferTrans(long n, const CPunto* pts, unsigned char* tex, const CPunto* uv,
                                              float z) {
    // Shares the depth buffer with DrawTextureZBuffer, so polygons of both kinds are tested
    // against the same depths; only the mode differs.
    return DrawDepthTested(n, pts, tex, uv, 11, z);
}

void CPxlDrawContext::SetFont(const char* name) { font_ = PxlGetFontInfo(name); }

const char* CPxlDrawContext::Font() const { return font_ ? font_->name : ""; }

bool CPxlDrawContext::LostSurfaces() {
    // The mark starts out true, so the first call on a new context reports a loss even if nobody
    // marked one.
    const bool lost = surfacesLost_;
    surfacesLost_ = false;
    return lost;
}

// Measuring needs a font; without one everything measures 0.
plat::SIZE CPxlDrawContext::TextSize(const char* text) const { return font_ ? font_->TextSize(text) : plat::SIZE{0, 0}; }
long CPxlDrawContext::CharWidth(char c) const { return font_ ? font_->CharWidth(c) : 0; }
long CPxlDrawContext::FontHeight() const { return font_ ? font_->FontHeight() : 0; }
long CPxlDrawContext::FontAscent() const { return font_ ? font_->FontAscent() : 0; }

bool CPxlDrawContext::CreateBuffer(CPxlDrawContext& from, const CRectangulo& r, bool copyPixels) {
    // The new surface has r's size and the current screen depth. On failure the settings stay as
    // they were.
    if (!Create(r.right - r.left, r.bottom - r.top, PxlGetDepth(), 0, kNoColorKey)) return false;
    TakeSettings(from, r, copyPixels);
    return true;
}

bool CPxlDrawContext::CreateBuffer(CPxlDrawContext& from, bool copyPixels) {
    // The clip box is in surface pixels; subtracting the offset turns it into from's drawing
    // coordinates, which the other form expects.
    return CreateBuffer(from, from.RelClipBox() - from.Offs(), copyPixels);
}

// Creates no surface, unlike CreateBuffer: settings and pixels go to the one this context already
// has.
bool CPxlDrawContext::Copy(CPxlDrawContext& from, bool copyPixels) {
    TakeSettings(from, from.RelClipBox() - from.Offs(), copyPixels);
    return true;
}

// From's coordinates address this context: from's point (r.left, r.top) is
// this surface's pixel (0, 0).
void CPxlDrawContext::TakeSettings(CPxlDrawContext& from, const CRectangulo& r, bool copyPixels) {
    area_ = from.area_;
    // With r = (100, 50, 300, 150) the offset becomes (-100, -50), so drawing at (100, 50) lands
    // on pixel (0, 0). It must be set before DrawBitmap below, whose target r is in from's
    // coordinates.
    SetOffs(CPunto(-r.left, -r.top));
    fg_ = from.fg_;
    bg_ = from.bg_;
    stepShadowText_ = from.stepShadowText_;
    stepShadow_ = from.stepShadow_;
    maxShadowText_ = from.maxShadowText_;
    maxShadow_ = from.maxShadow_;
    textDir_ = from.textDir_;
    // The font is looked up again by name instead of copying the pointer.
    SetFont(from.Font());
    style_ = from.style_;
    if (copyPixels) DrawBitmap(r, from, CPunto(r.left, r.top));
}

void CPxlDrawContext::Text(const char* text, CRectangulo r, uint16_t level, uint16_t mode) {
    if (!font_) return;
    CRectangulo ink;
    // The ink bounds are requested only while the run log is open; otherwise the surface gets
    // null.
    CPxlSurface::Text(font_, text, r, fg_, level, mode, style_, stepShadowText_, maxShadowText_, textDir_,
                      plat::RunLogOpen() ? &ink : nullptr);
    ReportCut(text, r, ink);
}

void CPxlDrawContext::TextEx(const char* text, CRectangulo r, uint16_t level) {
    if (!font_) return;
    CRectangulo ink;
    CPxlSurface::TextEx(font_, text, r, fg_, level, style_, stepShadowText_, maxShadowText_, textDir_,
                        plat::RunLogOpen() ? &ink : nullptr);
    ReportCut(text, r, ink);
}

void CPxlDrawContext::ReportCut(const char* text, const CRectangulo& box, const CRectangulo& ink) const {
    // Nothing was drawn, or nothing was measured, so there is nothing to check.
    if (!text || ink.left >= ink.right || ink.top >= ink.bottom) return;
    // A box reaching past the surface's edge slides in or out: only the box
    // counts then, as it does outside a window's paint.
    const bool boxed = box.left < box.right && box.top < box.bottom;
    // Box and ink are in drawing coordinates, so the surface's bounds are shifted into them too.
    const CRectangulo surface = CRectangulo(0, 0, Width(), Height()) - Offs();
    CRectangulo room = boxed ? box : surface;
    const bool sliding = room.left < surface.left || room.top < surface.top || room.right > surface.right ||
                         room.bottom > surface.bottom;
    if (wholeClipSet_ && !sliding) room = room & (wholeClip_ - Offs());
    // Ink that touches the edge still fits: a box ending at 60 accepts ink.right = 60 and reports
    // 61.
    if (ink.left >= room.left && ink.top >= room.top && ink.right <= room.right && ink.bottom <= room.bottom) return;
    // The log uses surface pixels, hence the added offset. When the box and the window share no
    // width, the ink's corner is logged instead of the box's.
    const CRectangulo at = room.left < room.right ? box + Offs() : ink + Offs();
    plat::RunLogLine("cut " + std::to_string(at.left) + " " + std::to_string(at.top) + " " + text);
}
