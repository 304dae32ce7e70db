#pragma once
#include <cstdint>
#include <vector>

#include "platform/Direct3D.h"
#include "pxlkit/core/Angle.h"
#include "pxlkit/core/Box3D.h"
#include "pxlkit/core/Matrix3D.h"
#include "pxlkit/core/Point3D.h"
#include "pxlkit/engine3d/PointArray.h"
#include "pxlkit/graphics2d/Surface.h"

class CPxlFontInfo;
class CPxl3DCamera;
class CPxl3DTexture;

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
    void TextSuperponer(const char* t, CRectangulo r, uint16_t level, uint16_t mode) { Text(t, r, level, mode | kTextOverlay); }
    void TextEx(const char* text, CRectangulo r, uint16_t level);
    // The painted window's own box on the surface, which its texts are checked
    // against (below) rather than the clip: a repaint narrows the clip to the
    // invalid area, and a window sliding in is clipped by the screen's edge or
    // its parents for a moment. Cleared when the painting scope ends.
    void MarkWholeClip(const CRectangulo& relBox) { wholeClip_ = relBox, wholeClipSet_ = true; }
    void ClearWholeClip() { wholeClipSet_ = false; }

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

    // ---- the 3D scene on the current device ----
    // A frame of 3D drawing runs from BeginScene to EndScene: the viewport
    // (letterboxed in cinema mode), the device's scene, the camera; then the
    // 3D menus, the flush and the bars outside the viewport.
    void BeginScene(const CPxl3DCamera& camera);
    void EndScene();
    void CambioScene();
    // Aspects narrower than 4 : 3 (or not positive) become 4 : 3.
    void PonModoCine(uint32_t duration, float aspectWidth, float aspectHeight);
    void QuitaModoCine(uint32_t duration);
    bool UsandoModoCine() const { return cinemaOn_; }
    void ClearZBuffer();

    // ---- camera, transformations and projections ----
    void SetCameraTransformation(const C3DPoint& position, ANGLE a, ANGLE b, ANGLE c, float zoom);
    void SetWorldTransformation(const C3DMatrix& m);
    void SetIdentityWorldTransformation();
    void PrepareD3DTransformations();
    const C3DPoint& CameraPosition() const { return cameraPosition_; }
    ANGLE CameraAngle(int i) const { return cameraAngles_[i]; }
    float Zoom() const { return zoom_; }
    const CPunto& ProjectionCentre() const { return projectionCentre_; }
    // x and y bound the area, z runs from the zoom (near) to the far distance.
    C3DBox ViewBox() const;

    template <int N>
    long Project(const C3DPointArray<N>& in, CPointArray<N>& out) {
        static_assert(N >= 1 && N <= 8);
        return CameraMatrix().Project(projectionCentre_, in.pt, out.pt, N);
    }
    long Project(const C3DPoint& in, CPunto& out) { return CameraMatrix().Project(projectionCentre_, &in, &out, 1); }
    void Project(long n, const C3DPoint* in, D3DTLVERTEX* out) { CameraMatrix().Project(ViewBox(), n, in, out); }
    void Project(long n, const C3DPoint* in, C3DPoint* out) { CameraMatrix().Project(ViewBox(), n, in, out); }
    bool CorteZProject(const C3DPoint* a, C3DPoint* b, C3DPoint* c, CPunto* pa, CPunto* pb) {
        return CameraMatrix().CorteZProject(ViewBox(), a, b, c, pa, pb);
    }
    int Visible(long n, const C3DPoint* points, CRectangulo& r) {
        return CameraMatrix().Visible(ViewBox(), n, points, &r);
    }

    // ---- lights, materials and the viewport, forwarded to the device ----
    uint32_t AddLight(const TLuz& light, bool enabled);
    bool DeleteLight(uint32_t id);
    bool ChangeLight(uint32_t id, TLuz& light);
    bool GetLightDesc(uint32_t id, TLuz& out);
    bool EnableLight(uint32_t id, bool on);
    bool LightIsEnabled(uint32_t id);
    bool UseAmbientLight(bool on);
    bool UsingAmbientLight();
    bool SetAmbientLightColor(const TColor& c);
    TColor GetAmbientLigtColor();
    uint32_t CreateMaterial(const TMaterial& m);
    void DestroyMaterial(uint32_t id);
    void ModifyMaterial(uint32_t id, const TMaterial& m);
    void MaterialDescription(uint32_t id, TMaterial& out);
    void SelectMaterial(uint32_t id);
    uint32_t CurrentMaterial();
    void SetDefaultMaterial();
    TViewPort GetViewport();
    void SetViewport(const TViewPort& v);

    // ---- device states, sent only when they change ----
    void SetZBuffer(bool on);
    void SetPerspective(bool on);
    void SetClipping(bool on);
    void SetDitherEnable(bool on);
    void SetShadeMode(int32_t mode);
    void SetFillMode(int32_t mode);
    void SetTransparency(bool on);
    void SetTranslucency(bool on);
    void SetTextureFiltering(int32_t filter);
    bool CanGouraud();

    // ---- 3D primitives through the device ----
    using CPxlSurface::Line;
    // Lines and arcs lie in the horizontal plane, drawn as translucent white
    // line lists; the twin forms add the reflection through the origin.
    void Draw3DLine(C3DPoint p, float length, float, ANGLE angle, float);
    void Draw3DTwinLines(C3DPoint p, float length, float f, ANGLE angle, float g);
    void Draw3DArc(const C3DPoint& centre, float radius, float width, float from, float to, float);
    void Draw3DTwinArc(const C3DPoint& centre, float radius, float width, float from, float to, float f);
    void Line(C3DPoint a, C3DPoint b, uint32_t colour);

    // Quads in space: only mode 9 draws, the generated texture sampled at the
    // row that the palette entry `index` chooses; the rest draw nothing.
    using CPxlSurface::DrawBlendTexture;
    using CPxlSurface::DrawDarkenTexture;
    using CPxlSurface::DrawLightenTexture;
    using CPxlSurface::DrawTranspTexture;
    bool DrawTextureGen(const C3DPointArray<4>& points, unsigned char* index, const CRectangulo& rect, long mode,
                        long, long);
    bool DrawTexture(const C3DPointArray<4>& p, unsigned char* t, const CRectangulo& r, long a = 0, long b = 0) {
        return DrawTextureGen(p, t, r, 0, a, b);
    }
    bool DrawTexture(const C3DPointArray<4>& p, unsigned char* t, long a = 0, long b = 0) {
        return DrawTextureGen(p, t, kWholeTexture, 0, a, b);
    }
    bool DrawBlendTexture(const C3DPointArray<4>& p, unsigned char* t, const CRectangulo& r, long a = 0, long b = 0) {
        return DrawTextureGen(p, t, r, 2, a, b);
    }
    bool DrawBlendTexture(const C3DPointArray<4>& p, unsigned char* t, long a = 0, long b = 0) {
        return DrawTextureGen(p, t, kWholeTexture, 2, a, b);
    }
    bool DrawTextureFast(const C3DPointArray<4>& p, unsigned char* t, const CRectangulo& r, long a = 0, long b = 0) {
        return DrawTextureGen(p, t, r, 3, a, b);
    }
    bool DrawTextureFast(const C3DPointArray<4>& p, unsigned char* t, long a = 0, long b = 0) {
        return DrawTextureGen(p, t, kWholeTexture, 3, a, b);
    }
    bool DrawTranspTexture(const C3DPointArray<4>& p, unsigned char* t, const CRectangulo& r, long a = 0,
                           long b = 0) {
        return DrawTextureGen(p, t, r, 4, a, b);
    }
    bool DrawTranspTexture(const C3DPointArray<4>& p, unsigned char* t, long a = 0, long b = 0) {
        return DrawTextureGen(p, t, kWholeTexture, 4, a, b);
    }
    bool DrawTrnPCTexture(const C3DPointArray<4>& p, unsigned char* t, const CRectangulo& r, unsigned char* table,
                          long a = 0, long b = 0);
    bool DrawTrnPCTexture(const C3DPointArray<4>& p, unsigned char* t, unsigned char* table, long a = 0, long b = 0) {
        return DrawTrnPCTexture(p, t, kWholeTexture, table, a, b);
    }
    bool DrawDarkenTexture(const C3DPointArray<4>& p, unsigned char* t, const CRectangulo& r, long a = 0,
                           long b = 0) {
        return DrawTextureGen(p, t, r, 6, a, b);
    }
    bool DrawDarkenTexture(const C3DPointArray<4>& p, unsigned char* t, long a = 0, long b = 0) {
        return DrawTextureGen(p, t, kWholeTexture, 6, a, b);
    }
    bool DrawLightenTexture(const C3DPointArray<4>& p, unsigned char* t, const CRectangulo& r, long a = 0,
                            long b = 0) {
        return DrawTextureGen(p, t, r, 7, a, b);
    }
    bool DrawLightenTexture(const C3DPointArray<4>& p, unsigned char* t, long a = 0, long b = 0) {
        return DrawTextureGen(p, t, kWholeTexture, 7, a, b);
    }
    // The texture of the generated-texture quads, loaded at the next of them.
    static void SetNameTextureGen(const char* name);
    static void Set3DLineTxCoords(CPunto a, CPunto b);
    // Releases the generated texture and the glyph atlas.
    static void Free3D();

    // ---- hardware text: glyphs of one font in a shared 256 x 256 atlas ----
    static void Set3DHWFont(const char* fontName);
    static void End();
    // A text scaled to the rectangle's height; a negative spacing s leaves
    // 1 - s pixels between glyphs and ends the text at the rectangle's left.
    // At most 256 characters are drawn; characters below 32 are skipped.
    void Draw3DHWText(const char* text, CRectangulo rect, unsigned short visible, long spacing);
    // A texture blit onto the screen; below level 256 it is translucent.
    void DrawTexture(CRectangulo dst, CPxl3DTexture& texture, CRectangulo src, unsigned short level);
    // A 24-bit picture of the visible part, scaled to the size.
    void GetThumbNail(CPxlSurface& out, plat::SIZE size);

private:
    static const CRectangulo kWholeTexture;
    // The device's world-to-screen matrix; an identity without a 3D device.
    const C3DMatrix& CameraMatrix();
    // The steps every world-space line drawing begins with.
    void PrepareWorldLines(bool unlock);
    void DrawLineList(const void* vertices, int count);

    void CopySettings(const CPxlDrawContext& from);
    // While the run log is open, a text whose glyphs do not fit its box or
    // its window (the clip outside a window's paint) logs "cut <x> <y>
    // <text>" (the box's corner on the surface).
    void ReportCut(const char* text, const CRectangulo& box, const CRectangulo& ink) const;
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
    CRectangulo wholeClip_;
    bool wholeClipSet_ = false;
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
