// Drawing operations of CPxlSurface, included inside the class so that the
// surface's own header stays about the surface. Coordinates are the caller's
// (the origin is added) and everything is cut to the clip box; an operation
// left with nothing to draw succeeds. A level or mode below 256 blends at
// that level, 256 and above draws opaque.

// ---- fills, frames and lines ------------------------------------------
bool IdxFillRect(CRectangulo r, uint32_t value);
bool IdxFillRect(uint32_t value) { return IdxFillRect(ClipBox(), value); }
bool IdxFillRectEx(CRectangulo r, uint32_t value);
bool FillRect(const CRectangulo& r, CColor c) { return IdxFillRect(r, c.Value()); }
bool FillRect(CColor c) { return IdxFillRect(ClipBox(), c.Value()); }
bool FillRect(const CRectangulo& r, CColor c, uint16_t mode);
bool FillRect(CColor c, uint16_t mode) { return FillRect(ClipBox(), c, mode); }
bool IdxFillRectRed(CRectangulo r, uint32_t value);
bool IdxFillRectRed(uint32_t value) { return IdxFillRectRed(ClipBox(), value); }
bool FillRectRed(const CRectangulo& r, CColor c) { return IdxFillRectRed(r, c.Value()); }
bool FillRectRed(CColor c) { return IdxFillRectRed(ClipBox(), c.Value()); }
bool FillRectRed(const CRectangulo& r, CColor c, uint16_t mode);
bool FillRectRed(CColor c, uint16_t mode) { return FillRectRed(ClipBox(), c, mode); }

bool MaskFillRect(const CRectangulo& r, const CColor& c, uint16_t level);
bool MaskFillRect(const CColor& c, uint16_t level) { return MaskFillRect(ClipBox(), c, level); }
bool MaskFillRectRed(const CRectangulo& r, const CColor& c, uint16_t level);
bool MaskFillRectRed(CColor c, uint16_t level) { return MaskFillRectRed(ClipBox(), c, level); }
bool DrawMask(const CRectangulo& r, uint16_t level, CColor c) { return MaskFillRect(r, c, level); }

// Lines: the rectangle spanned by p and p moved by the shape's offset.
bool IdxLineH(const CPunto& p, int n, uint32_t v);
bool IdxLineV(const CPunto& p, int n, uint32_t v);
bool IdxLineHI(const CPunto& p, int n, uint32_t v);
bool IdxLineVI(const CPunto& p, int n, uint32_t v);
bool IdxLineHW(const CPunto& p, int n, int w, uint32_t v);
bool IdxLineVW(const CPunto& p, int n, int w, uint32_t v);
bool IdxLineHIW(const CPunto& p, int n, int w, uint32_t v);
bool IdxLineVIW(const CPunto& p, int n, int w, uint32_t v);
bool LineH(const CPunto& p, int n, CColor c) { return IdxLineH(p, n, c.Value()); }
bool LineV(const CPunto& p, int n, CColor c) { return IdxLineV(p, n, c.Value()); }
bool LineHI(const CPunto& p, int n, CColor c) { return IdxLineHI(p, n, c.Value()); }
bool LineVI(const CPunto& p, int n, CColor c) { return IdxLineVI(p, n, c.Value()); }
bool LineHW(const CPunto& p, int n, int w, CColor c) { return IdxLineHW(p, n, w, c.Value()); }
bool LineVW(const CPunto& p, int n, int w, CColor c) { return IdxLineVW(p, n, w, c.Value()); }
bool LineHIW(const CPunto& p, int n, int w, CColor c) { return IdxLineHIW(p, n, w, c.Value()); }
bool LineVIW(const CPunto& p, int n, int w, CColor c) { return IdxLineVIW(p, n, w, c.Value()); }
bool MaskLineH(const CPunto& p, int n, CColor c, uint16_t level);
bool MaskLineV(const CPunto& p, int n, CColor c, uint16_t level);
bool MaskLineHI(const CPunto& p, int n, CColor c, uint16_t level);
bool MaskLineVI(const CPunto& p, int n, CColor c, uint16_t level);
bool MaskLineHW(const CPunto& p, int n, int w, CColor c, uint16_t level);
bool MaskLineVW(const CPunto& p, int n, int w, CColor c, uint16_t level);
bool MaskLineHIW(const CPunto& p, int n, int w, CColor c, uint16_t level);
bool MaskLineVIW(const CPunto& p, int n, int w, CColor c, uint16_t level);
bool LineH(const CPunto& p, int n, CColor c, uint16_t mode);
bool LineV(const CPunto& p, int n, CColor c, uint16_t mode);
bool LineHI(const CPunto& p, int n, CColor c, uint16_t mode);
bool LineVI(const CPunto& p, int n, CColor c, uint16_t mode);
bool LineHW(const CPunto& p, int n, int w, CColor c, uint16_t mode);
bool LineVW(const CPunto& p, int n, int w, CColor c, uint16_t mode);
bool LineHIW(const CPunto& p, int n, int w, CColor c, uint16_t mode);
bool LineVIW(const CPunto& p, int n, int w, CColor c, uint16_t mode);

// Frames. The colour frames draw full-length edges that share their corner
// pixels; the index and mask frames touch every border pixel once.
bool Frame(const CRectangulo& r, CColor c);
bool FrameTL(const CRectangulo& r, CColor c);
bool FrameTR(const CRectangulo& r, CColor c);
bool FrameBL(const CRectangulo& r, CColor c);
bool FrameBR(const CRectangulo& r, CColor c);
bool FrameW(const CRectangulo& r, int w, CColor c) { return IdxFrameW(r, w, c.Value()); }
bool FrameTLW(const CRectangulo& r, int w, CColor c);
bool FrameTRW(const CRectangulo& r, int w, CColor c);
bool FrameBLW(const CRectangulo& r, int w, CColor c);
bool FrameBRW(const CRectangulo& r, int w, CColor c);
bool IdxFrame(const CRectangulo& r, uint32_t v);
bool IdxFrameTL(const CRectangulo& r, uint32_t v);
bool IdxFrameTR(const CRectangulo& r, uint32_t v);
bool IdxFrameBL(const CRectangulo& r, uint32_t v);
bool IdxFrameBR(const CRectangulo& r, uint32_t v);
bool IdxFrameW(const CRectangulo& r, int w, uint32_t v);
bool IdxFrameTLW(const CRectangulo& r, int w, uint32_t v) { return FrameTLW(r, w, CColor(v)); }
bool IdxFrameTRW(const CRectangulo& r, int w, uint32_t v) { return FrameTRW(r, w, CColor(v)); }
bool IdxFrameBLW(const CRectangulo& r, int w, uint32_t v) { return FrameBLW(r, w, CColor(v)); }
bool IdxFrameBRW(const CRectangulo& r, int w, uint32_t v) { return FrameBRW(r, w, CColor(v)); }
bool MaskFrame(const CRectangulo& r, CColor c, uint16_t level);
bool MaskFrameTL(const CRectangulo& r, CColor c, uint16_t level);
bool MaskFrameTR(const CRectangulo& r, CColor c, uint16_t level);
bool MaskFrameBL(const CRectangulo& r, CColor c, uint16_t level);
bool MaskFrameBR(const CRectangulo& r, CColor c, uint16_t level);
bool MaskFrameW(const CRectangulo& r, int w, CColor c, uint16_t level);
bool MaskFrameTLW(const CRectangulo& r, int w, CColor c, uint16_t level);
bool MaskFrameTRW(const CRectangulo& r, int w, CColor c, uint16_t level);
bool MaskFrameBLW(const CRectangulo& r, int w, CColor c, uint16_t level);
bool MaskFrameBRW(const CRectangulo& r, int w, CColor c, uint16_t level);
bool Frame(const CRectangulo& r, CColor c, uint16_t mode);
bool FrameTL(const CRectangulo& r, CColor c, uint16_t mode);
bool FrameTR(const CRectangulo& r, CColor c, uint16_t mode);
bool FrameBL(const CRectangulo& r, CColor c, uint16_t mode);
bool FrameBR(const CRectangulo& r, CColor c, uint16_t mode);
bool FrameW(const CRectangulo& r, int w, CColor c, uint16_t mode);
bool FrameTLW(const CRectangulo& r, int w, CColor c, uint16_t mode);
bool FrameTRW(const CRectangulo& r, int w, CColor c, uint16_t mode);
bool FrameBLW(const CRectangulo& r, int w, CColor c, uint16_t mode);
bool FrameBRW(const CRectangulo& r, int w, CColor c, uint16_t mode);

// Frames moving down and right by one pixel per step, from the start level
// down by the step while above 0.
bool DrawRectShadow(CRectangulo r, uint8_t step, uint8_t startLevel);
// Brightness of a rectangle through the image library: level / 256, 0.3, 0.8.
bool DarkLightRect(const CRectangulo& r, uint16_t level);
bool DarkenRect(const CRectangulo& r);
bool LightenRect(const CRectangulo& r);
bool TranslateRect(const CRectangulo& r, float factor);
bool TranslateRect(const uint8_t* table);
// An 8-bit picture drawn for the palette given re-indexed to the shared palette.
bool AdaptPalette(const tagPALETTEENTRY* palette);

// ---- level mixes of 16-bit surfaces -----------------------------------
bool DrawMixMiles565(const CRectangulo& rect, uint16_t level, CPxlSurface& src, const CPunto& srcPos);
bool DrawMixMiles555(const CRectangulo& rect, uint16_t level, CPxlSurface& src, const CPunto& srcPos);
bool DrawMixMiles565(const CRectangulo& rect, CPxlSurface& mask, const CPunto& maskPos, CPxlSurface& src,
                     const CPunto& srcPos);
bool DrawMixMiles555(const CRectangulo& rect, CPxlSurface& mask, const CPunto& maskPos, CPxlSurface& src,
                     const CPunto& srcPos);

// ---- pictures written out ---------------------------------------------
bool SaveBMP(const char* path);
bool SaveQIM(const char* path);
bool SaveQIM(FILE* stream);
// A new block of the caller's (delete[]); false when *block is already set.
bool SaveQIM(char** block, long* size);

// ---- mixes, masks and blend modes -------------------------------------
bool DrawMix(const CRectangulo& rect, uint16_t level, CPxlSurface& src, const CPunto& at);
// The second source drawn through the first, an 8-bit mask, each at its point.
bool DrawMix(const CRectangulo& rect, CPxlSurface& mask, const CPunto& atMask, CPxlSurface& src,
             const CPunto& atSrc);
bool DrawMix(const CRectangulo& rect, CPxlSurface& mask, const CPunto& atMask, CPxlSurface& src,
             const CPunto& atSrc, uint16_t level);
bool DrawMask(const CRectangulo& rect, CPxlSurface& mask, const CPunto& at, const CColor& colour);
// The hand-written mask blends; they leave both surfaces locked.
bool DrawMaskEx(CRectangulo rect, CPxlSurface& mask, CPunto at, CColor colour);
bool DrawMask16_565(const CRectangulo& rect, CPxlSurface& mask, const CPunto& at, const CColor& colour);
bool DrawMask16_555(const CRectangulo& rect, CPxlSurface& mask, const CPunto& at, const CColor& colour);
bool DrawMaskNoDither(const CRectangulo& rect, CPxlSurface& mask, const CPunto& at, const CColor& colour);
bool DoAntiAlias(const CRectangulo& rect, CPxlSurface& src, uint16_t level);
bool DoAntiAlias2(const CRectangulo& rect, CPxlSurface& src, uint16_t level);
// An 8-bit mask's covered bytes become codes of their covered neighbours,
// then every byte is scaled by the level (256 leaves them); stays locked.
bool DoAntiAliasBMP(uint16_t level);

#define PXL_BLEND_MODE(Name)                                                                                 \
    bool Name(const CRectangulo& rect, CPxlSurface& src, CPunto at);                                          \
    bool Name(const CRectangulo& rect, unsigned long colour, CPxlSurface& src, const CPunto& at);             \
    bool Name(const CRectangulo& rect, CPxlSurface& src, CPunto at, CPxlSurface& mask, const CPunto& atMask);
PXL_BLEND_MODE(DoSuma)
PXL_BLEND_MODE(DoResta)
PXL_BLEND_MODE(DoMultiplica)
PXL_BLEND_MODE(DoScreen)
PXL_BLEND_MODE(DoLighten)
PXL_BLEND_MODE(DoDarken)
PXL_BLEND_MODE(DoSuperponer)
#undef PXL_BLEND_MODE

// ---- filters, derived surfaces and transforms -------------------------
bool DoSuavizado();
bool DoEmboss();
bool DoRealce();
bool DoConvolucion(int size, int* const kernel, long* const divisor, int bias, int channels);
bool FiltroMask(int radius);
bool DoFactor(uint16_t level);
bool DoGradient(const CColor& first, const CColor& second);
bool CreateShadow(CPxlSurface& src, uint8_t step, uint8_t maximum, uint16_t level);
bool CreateMask(CPxlSurface& src, uint16_t level);
bool CreateMaskAntiAlias(CPxlSurface& src, uint16_t level);
bool CreateRotated(CPxlSurface& src, int code);
bool DrawStretch(const CRectangulo& dst, CPxlSurface& src, const CRectangulo& srcRect);
bool DrawStretch(const CRectangulo& dst, CPxlSurface& src, const CRectangulo& srcRect, uint8_t* table);
bool DrawBlock(CPxlSurface& src, uint16_t dx, uint16_t dy, uint16_t sx, uint16_t sy, uint16_t w, uint16_t h);
bool FiltroMotionBlur(CPxlSurface& src, CRectangulo& rect, CPunto at, unsigned long colour, int length, float f);
bool FiltroBrilloBlur(CPxlSurface& src, CRectangulo& rect, CPunto at, unsigned long colour, int length, float f);
bool FiltroMotionMask(CPxlSurface& src, CRectangulo& rect, CPunto at, int length);
bool Convert(CPxlSurface& src, unsigned long flags);
void SetColorkey(unsigned long key);
void SetPalette(TRGBA (*palette)[256]);
void AjustarEnPaleta(tagPALETTEENTRY* palette, int first, int count);
static int BuscarColorEnPaleta(const tagPALETTEENTRY* palette, tagPALETTEENTRY colour, int first, int count);
tagPALETTEENTRY ColorMedio(int rows);
bool Line(const CPunto& a, const CPunto& b, unsigned long pixel, uint16_t mode, bool antiAlias, int width);
// The colour in this surface's pixel format, as the fills write it.
bool Line(const CPunto& a, const CPunto& b, CColor c, uint16_t mode, bool antiAlias, int width);

// ---- blits, stretches and effects -------------------------------------
bool DrawBitmap(CRectangulo dst, CPxlSurface& src, CPunto at);
bool DrawBitmap(const CRectangulo& dst, CPxlSurface& src, const CPunto& at, uint16_t level);
bool DrawBitmap(const CPunto& p, CPxlSurface& src);
bool DrawBitmap(CPxlSurface& src, uint16_t mode);
bool DrawBitmap(const CPunto& p, CPxlSurface& src, uint16_t mode);
bool DrawMix(const CRectangulo& rect, CPxlSurface& mask, const CPunto& atMask, CPxlSurface& src,
             const CPunto& atSrc, CPxlSurface& background, const CPunto& atBack);
bool DrawMix(const CRectangulo& rect, uint16_t level, CPxlSurface& src, const CPunto& at, CPxlSurface& background,
             const CPunto& atBack);
bool StretchBitmap(CRectangulo dst, CPxlSurface& src, CRectangulo srcRect, bool smooth, bool reserved);
// The smooth stretch's loops on locked 24- and 32-bit surfaces: bilinear
// enlarging and box-average reducing.
void ZOOM(uint8_t* srcPixel, uint8_t* dstPixel, CRectangulo& dst, CPxlSurface& src, CRectangulo& srcRect);
void STRETCH(uint8_t* srcPixel, uint8_t* dstPixel, CRectangulo& dst, CPxlSurface& src, CRectangulo& srcRect);
bool DrawStretch(CRectangulo dst, CPxlSurface& src, CRectangulo srcRect, uint16_t level);
bool DrawStretch(CRectangulo dst, CPxlSurface& src, CRectangulo srcRect, uint8_t* table, uint16_t level);
// The effect blit: quarter turns (bits 0-1), masks built or given (0x10,
// 0x20), a shadow, translucency and the blend modes of the high byte.
bool DrawBitmapEx(uint16_t flags, uint8_t shadowStep, uint8_t shadowMax, CRectangulo dst, CPxlSurface& src,
                  CPxlSurface* mask, CPunto at, uint16_t level);
bool DrawBitmapEx(uint16_t flags, uint8_t shadowStep, uint8_t shadowMax, const CPunto& p, CPxlSurface& src,
                  CPxlSurface& mask, uint16_t level);
bool DrawBitmapEx(uint16_t flags, uint8_t shadowStep, uint8_t shadowMax, CPxlSurface& src, CPxlSurface& mask,
                  uint16_t level);
bool DrawBitmapEx(uint16_t flags, uint8_t shadowStep, uint8_t shadowMax, CRectangulo dst, CPxlSurface& src,
                  CPunto at, uint16_t level);
bool DrawBitmapEx(uint16_t flags, uint8_t shadowStep, uint8_t shadowMax, const CPunto& p, CPxlSurface& src,
                  uint16_t level);
bool DrawBitmapEx(uint16_t flags, uint8_t shadowStep, uint8_t shadowMax, CPxlSurface& src, uint16_t level);
bool DrawBiMask(uint16_t level, CRectangulo dst, CPxlSurface& src, CPunto at);
bool DrawGradient(const CRectangulo& rect, CColor first, CColor second, uint16_t level);
bool TexturedSquare(CLista<CPunto> corners, CLista<CPunto> texCorners, CPxlSurface& texture);
bool TexturedSquare(CLista<CPunto> corners, CPxlSurface& texture);
bool FlipX();
CColor GetPixel(CPunto p) { return CColor(GetPixel(p.x, p.y)); }
bool SetPixel(CPunto p, unsigned long value);
bool SetPixel(CPunto p, CColor c) { return SetPixel(p, static_cast<unsigned long>(c.Value())); }

// ---- text ---------------------------------------------------------------
// The text laid into the rectangle (an empty one stands for the surface)
// through a byte mask of its glyphs: style bits align it, level fades it,
// a shadow step adds a drop shadow, direction turns it, the mode's high
// byte picks a blend mode. With `ink`, the box of the glyphs' pixels in the
// rectangle's coordinates is stored there (empty when nothing was laid out).
void Text(CPxlFontInfo* font, const char* text, CRectangulo rect, CColor colour, uint16_t level, uint16_t mode,
          unsigned long style, uint8_t shadowStep, uint8_t shadowMax, uint8_t direction, CRectangulo* ink = nullptr);
void TextEx(CPxlFontInfo* font, const char* text, CRectangulo rect, CColor colour, uint16_t level,
            unsigned long style, uint8_t shadowStep, uint8_t shadowMax, uint8_t direction, CRectangulo* ink = nullptr);
