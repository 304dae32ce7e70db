// The 8-bit software rasterizer of CPxlSurface, included inside the class:
// convex polygons filled with a 256 x 256 texture of palette indices or
// recoloured through colour tables, thin lines, and copies into textures.
// Points are in the surface's coordinates (the origin is added); texture
// points hold u and v in 16.16 fixed point. Each operation answers whether the
// surface could be locked, and leaves it locked.

// ---- texture mapper and its modes --------------------------------------------
// Modes: 0 texture, 1 table[p] (tex is the 256-byte table), 2 extra[texel * 256 + p],
// 3 fast texture, 4 transparent, 5 transparent through tabTrnPC, 6 darken and
// 7 lighten through a texture mask (any other value acts as 7).
bool DrawTextureGen(int n, const CPunto* pts, unsigned char* tex, const CPunto* uv, int mode, void* extra);
bool DrawTextureGen(const CPunto* pts, unsigned char* tex, CRectangulo r, int mode, void* extra);
// A polygon at one depth z (1 or more) tested against a 16-bit depth buffer,
// one element per byte of the surface's rows (element y * pitch + x), larger
// nearer; a pixel is drawn and its element set when the polygon's depth is
// not below it. Mode 10 draws every texel, any other leaves texels of 0 out.
// The points are not moved by the origin.
bool DrawTextureZBuffer(int n, const CPunto* pts, unsigned char* tex, const CPunto* uv, int mode,
                        unsigned char* depthBuffer, float z);

bool DrawDarkenPoly(int n, const CPunto* pts);
bool DrawDarkenLPoly(int n, const CPunto* pts);
bool DrawLightenPoly(int n, const CPunto* pts);
bool DrawLightenLPoly(int n, const CPunto* pts);
bool DrawBrightnessPoly(int n, const CPunto* pts, unsigned short level);
bool DrawBlendTexture(int n, const CPunto* pts, unsigned char* tex, const CPunto* uv);
bool DrawLightMapTexture(int n, const CPunto* pts, unsigned char* tex, const CPunto* uv);
bool DrawTranspTexture(int n, const CPunto* pts, unsigned char* tex, const CPunto* uv);
bool DrawDarkenTexture(int n, const CPunto* pts, unsigned char* tex, const CPunto* uv);
bool DrawLightenTexture(int n, const CPunto* pts, unsigned char* tex, const CPunto* uv);
bool DrawTexture(int n, const CPunto* pts, unsigned char* tex, const CPunto* uv);
bool DrawTextureFast(int n, const CPunto* pts, unsigned char* tex, const CPunto* uv);
bool DrawTrnPCTexture(int n, const CPunto* pts, unsigned char* tex, const CPunto* uv, unsigned char* table);

// Four-point forms; without a rectangle the whole texture (0, 0, 256, 256).
bool DrawTexture(const CPunto* pts, unsigned char* tex, const CRectangulo& r);
bool DrawTexture(const CPunto* pts, unsigned char* tex);
bool DrawTextureFast(const CPunto* pts, unsigned char* tex, const CRectangulo& r);
bool DrawTextureFast(const CPunto* pts, unsigned char* tex);
bool DrawTranspTexture(const CPunto* pts, unsigned char* tex, CRectangulo r);
bool DrawTranspTexture(const CPunto* pts, unsigned char* tex);
bool DrawTrnPCTexture(const CPunto* pts, unsigned char* tex, unsigned char* table);
bool DrawTrnPCTexture(const CPunto* pts, unsigned char* tex, CRectangulo r, unsigned char* table);
bool DrawDarkenTexture(const CPunto* pts, unsigned char* tex, CRectangulo r);
bool DrawDarkenTexture(const CPunto* pts, unsigned char* tex);
bool DrawLightenTexture(const CPunto* pts, unsigned char* tex, CRectangulo r);
bool DrawLightenTexture(const CPunto* pts, unsigned char* tex);
bool DrawBlendTexture(const CPunto* pts, unsigned char* tex, CRectangulo r);
bool DrawBlendTexture(const CPunto* pts, unsigned char* tex);
bool DrawLightMapTexture(const CPunto* pts, unsigned char* tex, CRectangulo r);
bool DrawLightMapTexture(const CPunto* pts, unsigned char* tex);

// ---- polygons, thin lines and texture copies ---------------------------------
bool DrawSolidPoly(int n, const CPunto* pts, unsigned char colour);
bool DrawTranspPoly(int n, const CPunto* pts, unsigned char* table);
static void SetLineTextureColorIndex(int index);
bool DrawLineTexture(const CPunto* pts);
bool DrawThinLine(CPunto a, CPunto b, unsigned char colour);
bool DrawThinLine(CPunto a, CPunto b, unsigned char* table);
bool CopyToTexture1(unsigned char* texture, CPunto pos);
bool CopyToTexture1(unsigned char* texture, CPunto pos, unsigned char* table);
bool CopyToTexture2(unsigned char* texture, CPunto pos, unsigned char* table);
bool CopyToTexture4(unsigned char* texture, CPunto pos, unsigned char* table);

// ---- TrueType text ----------------------------------------------------------
// Fonts of the TrueType kind drawn by TTFWriteSTR from the rectangle's top-left
// corner at an em of `size` pixels; other kinds draw nothing.
void TTFText(CPxlFontInfo* font, char* text, int size, CRectangulo& rect, float angle, unsigned short mode,
             unsigned char unused);
