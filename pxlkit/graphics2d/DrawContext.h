#pragma once
#include <cstdint>
#include <vector>

#include "pxlkit/core/Angle.h"
#include "pxlkit/core/Point3D.h"
#include "pxlkit/graphics2d/Surface.h"

class CPxlFontInfo;

// The drawing state handed to every paint routine: a surface with the
// settings a paint does not want to repeat (colours, font, text style, text
// shadow and direction, the area rectangle) and the device's 3D state.
class CPxlDrawContext : public CPxlSurface {
public:
    // Style bits the text operations read.
    static constexpr uint32_t kAntiAlias = 0x08;

    CPxlDrawContext();
    // Copies the surface part unchanged (the copy designates the same device
    // surface; only one of the two may release it) and every setting.
    CPxlDrawContext(const CPxlDrawContext& other);
    // Copies the settings only; each context keeps its own surface.
    CPxlDrawContext& operator=(const CPxlDrawContext& other);
    ~CPxlDrawContext() = default;

    void Destroy() { CPxlSurface::Destroy(); }
    bool CreateBackBuffer() { return CPxlSurface::CreateBackBuffer(); }

    // ---- settings ----
    CColor& ColorFG() { return fg_; }
    CColor& ColorBG() { return bg_; }
    void SetColorFG(CColor c) { fg_ = c; }
    void SetColorBG(CColor c) { bg_ = c; }
    uint8_t StepShadow() const { return stepShadow_; }
    void SetStepShadow(uint8_t v) { stepShadow_ = v; }
    uint8_t StepShadowText() const { return stepShadowText_; }
    void SetStepShadowText(uint8_t v) { stepShadowText_ = v; }
    uint8_t MaxShadow() const { return maxShadow_; }
    void SetMaxShadow(uint8_t v) { maxShadow_ = v; }
    uint8_t MaxShadowText() const { return maxShadowText_; }
    void SetMaxShadowText(uint8_t v) { maxShadowText_ = v; }
    uint8_t TextDir() const { return textDir_; }
    void SetTextDir(uint8_t v) { textDir_ = v; }
    uint32_t Style(uint32_t mask) const { return style_ & mask; }
    void SetStyle(uint32_t s) { style_ = s; }
    void AddStyle(uint32_t bits) { style_ |= bits; }
    void RemoveStyle(uint32_t bits) { style_ &= ~bits; }
    bool AntiAlias() const { return (style_ & kAntiAlias) != 0; }
    void SetAntiAlias(bool on) { on ? AddStyle(kAntiAlias) : RemoveStyle(kAntiAlias); }
    // The named font of the registry; null when it cannot be loaded.
    void SetFont(const char* name);
    const char* Font() const;
    CPxlFontInfo* FontInfo() const { return font_; }
    const CRectangulo& Area() const { return area_; }
    void SetArea(const CRectangulo& r) { area_ = r; }
    bool HaveZBuffer() const { return haveZBuffer_; }
    bool ZBufferOn() const { return zBufferOn_; }
    bool ClippingOn() const { return clipping_; }
    bool PerspectiveOn() const { return perspective_; }
    bool TransparencyOn() const { return transparency_; }
    bool TranslucencyOn() const { return translucency_; }
    bool DitherEnable() const { return dither_; }
    int32_t ShadeMode() const { return shadeMode_; }
    int32_t GetFillMode() const { return fillMode_; }
    int32_t TextureFiltering() const { return textureFiltering_; }
    bool OptimizacionOn() const { return optimisation_; }
    void SetOptimizacion(bool on) { optimisation_ = on; }
    void SetHalfVideoTextures(bool on) { halfVideoTextures_ = on; }
    // The lost-surfaces mark, cleared by reading it.
    bool LostSurfaces();
    void MarkSurfacesLost() { surfacesLost_ = true; }

    // ---- measuring through the selected font ----
    plat::SIZE TextSize(const char* text) const;
    long TextWidth(const char* text) const { return TextSize(text).cx; }
    long TextHeight(const char* text) const { return TextSize(text).cy; }
    long CharWidth(char c) const;
    long CharHeight(char) const { return FontHeight(); }
    long CharHeight() const { return FontHeight(); }
    long FontHeight() const;
    long FontAscent() const;

    // ---- buffers ----
    bool CreateBuffer(CPxlDrawContext& from, const CRectangulo& r, bool copyPixels);
    bool CreateBuffer(CPxlDrawContext& from, bool copyPixels);
    bool Copy(CPxlDrawContext& from, bool copyPixels);

    // ---- 2D drawing with the context's colours ----
    using CPxlSurface::DrawMask;
    using CPxlSurface::FillRect;
    using CPxlSurface::Frame;
    void FillRect(const CRectangulo& r) { CPxlSurface::FillRect(r, fg_); }
    void FillRect(const CRectangulo& r, uint16_t level) { CPxlSurface::FillRect(r, fg_, level); }
    void EraseRect(const CRectangulo& r) { CPxlSurface::FillRect(r, bg_); }
    void EraseRect(const CRectangulo& r, uint16_t level) { CPxlSurface::FillRect(r, bg_, level); }
    void Frame(const CRectangulo& r) { CPxlSurface::Frame(r, fg_); }
    void Frame(const CRectangulo& r, uint16_t level) { CPxlSurface::Frame(r, fg_, level); }
    void DrawMask(CRectangulo r, CPxlSurface& mask, CPunto p) { CPxlSurface::DrawMask(r, mask, p, fg_); }
    void DrawMaskEx(CRectangulo r, CPxlSurface& mask, CPunto p) { CPxlSurface::DrawMaskEx(r, mask, p, fg_); }
    void DrawMask(CRectangulo r, uint16_t level) { CPxlSurface::DrawMask(r, level, bg_); }

    // ---- text with the context's font, colour, style, shadow and direction ----
    void TextNormal(const char* text, const CRectangulo& r, uint16_t level) { Text(text, r, level, 1); }
    void TextNormal(const char* text, uint16_t level) { Text(text, area_, level, 1); }
    void TextAntiAlias(const char* text, const CRectangulo& r, uint16_t level) { Text(text, r, level, 2); }
    void TextAntiAlias(const char* text, uint16_t level) { Text(text, area_, level, 2); }
    void Text(const char* text, CRectangulo r, uint16_t level, uint16_t mode);
    void Text(const char* text, uint16_t level) { Text(text, area_, level, 0); }
    void TextSuma(const char* t, CRectangulo r, uint16_t level, uint16_t mode) { Text(t, r, level, mode | 0x100); }
    void TextResta(const char* t, CRectangulo r, uint16_t level, uint16_t mode) { Text(t, r, level, mode | 0x200); }
    void TextMultiplica(const char* t, CRectangulo r, uint16_t level, uint16_t mode) { Text(t, r, level, mode | 0x400); }
    // These three draw in the lighten, darken and screen blends.
    void TextScreen(const char* t, CRectangulo r, uint16_t level, uint16_t mode) { Text(t, r, level, mode | 0x1000); }
    void TextLighten(const char* t, CRectangulo r, uint16_t level, uint16_t mode) { Text(t, r, level, mode | 0x2000); }
    void TextDarken(const char* t, CRectangulo r, uint16_t level, uint16_t mode) { Text(t, r, level, mode | 0x800); }
    void TextSuperponer(const char* t, CRectangulo r, uint16_t level, uint16_t mode) { Text(t, r, level, mode | 0x4000); }
    void TextEx(const char* text, CRectangulo r, uint16_t level);

    // ---- the software rasterizer on the context's surface ----
    using CPxlSurface::DrawTexture;
    using CPxlSurface::DrawTextureFast;
    using CPxlSurface::DrawTextureGen;
    using CPxlSurface::DrawTrnPCTexture;
    bool DrawTextureGen(long n, const CPunto* pts, unsigned char* tex, const CPunto* uv, long mode, void* extra) {
        return CPxlSurface::DrawTextureGen(static_cast<int>(n), pts, tex, uv, static_cast<int>(mode), extra);
    }
    bool DrawTexture(long n, const CPunto* pts, unsigned char* tex, const CPunto* uv) {
        return DrawTextureGen(n, pts, tex, uv, 0L, nullptr);
    }
    bool DrawTextureFast(long n, const CPunto* pts, unsigned char* tex, const CPunto* uv) {
        return DrawTextureGen(n, pts, tex, uv, 3L, nullptr);
    }
    bool DrawTrnPCTexture(long n, const CPunto* pts, unsigned char* tex, const CPunto* uv, unsigned char* table) {
        return CPxlSurface::DrawTrnPCTexture(static_cast<int>(n), pts, tex, uv, table);
    }
    bool DrawBrightnessPoly(long n, const CPunto* pts, unsigned short level) {
        return CPxlSurface::DrawBrightnessPoly(static_cast<int>(n), pts, level);
    }
    bool DrawTranspPoly(long n, const CPunto* pts, unsigned char* table) {
        return CPxlSurface::DrawTranspPoly(static_cast<int>(n), pts, table);
    }
    // Depth-tested polygons on the context's own depth buffer, made at the
    // first of them (zeros, one element per byte of the rows) and freed with
    // the context; copies make their own.
    using CPxlSurface::DrawTextureZBuffer;
    bool DrawTextureZBuffer(long n, const CPunto* pts, unsigned char* tex, const CPunto* uv, float z);
    bool DrawTextureZBufferTrans(long n, const CPunto* pts, unsigned char* tex, const CPunto* uv, float z);

    // The perspective forms have no software path: they draw nothing.
    bool DrawTextureCPerspectiva(int, const CPunto*, unsigned char*, const CPunto*, float*) { return true; }
    bool DrawTextureCPersFast(int, const CPunto*, unsigned char*, const CPunto*, float*) { return true; }
    bool DrawTextureCPersTrans(int, const CPunto*, unsigned char*, const CPunto*, float*) { return true; }
    bool DrawTextureCPersZBuffer(int, const CPunto*, unsigned char*, const CPunto*, float*, float) { return true; }

private:
    void CopySettings(const CPxlDrawContext& from);
    void TakeSettings(CPxlDrawContext& from, const CRectangulo& r, bool copyPixels);
    bool DrawDepthTested(long n, const CPunto* pts, unsigned char* tex, const CPunto* uv, int mode, float z);

    bool dither_ = false;
    int32_t shadeMode_ = 0;
    int32_t fillMode_ = 0;
    ANGLE cameraAngles_[3];
    C3DPoint cameraPosition_;
    CPunto projectionCentre_{0, 0};
    float zoom_ = 1.0f;
    float farDistance_ = 400.0f;
    CRectangulo area_;
    bool surfacesLost_ = true;
    CColor fg_{0u};
    CColor bg_{0u};
    CPxlFontInfo* font_ = nullptr;
    uint32_t style_ = 0;
    uint8_t stepShadow_ = 0;
    uint8_t stepShadowText_ = 0;
    uint8_t maxShadow_ = 0;
    uint8_t maxShadowText_ = 0;
    uint8_t textDir_ = 0;
    bool cinemaLeaving_ = false;
    bool cinemaOn_ = false;
    uint32_t cinemaStart_ = 0;
    uint32_t cinemaDuration_ = 0;
    float cinemaAspectWidth_ = 4.0f;
    float cinemaAspectHeight_ = 3.0f;
    std::vector<uint16_t> depthBuffer_;
    bool haveZBuffer_ = false;
    bool zBufferOn_ = true;
    bool clipping_ = false;
    bool optimisation_ = false;
    bool perspective_ = false;
    bool transparency_ = false;
    bool translucency_ = false;
    bool halfVideoTextures_ = false;
    int32_t textureFiltering_ = 0;
};
