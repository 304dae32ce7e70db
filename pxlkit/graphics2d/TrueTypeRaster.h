#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "pxlkit/core/Punto.h"
#include "pxlkit/core/Rectangulo.h"

struct glyphst;
class CPxlSurface;
class CTTFuente;

// The glyph scan converter: contours become monotonic edge lists (profiles) in
// a fixed pool, with 7 fractional bits of sub-pixel precision, and the spans
// between ascending and descending edges are filled with 255 on an 8-bit mask.
class TrueTypeFontRaster {
public:
    enum _TEtats { Unknown = 0, Ascending = 1, Descending = 2 };

    TrueTypeFontRaster() = default;
    TrueTypeFontRaster(const TrueTypeFontRaster&) = delete;
    TrueTypeFontRaster& operator=(const TrueTypeFontRaster&) = delete;

    bool InitRasterizer(CPxlSurface& mask);
    // The same over mask memory of the caller.
    bool InitRasterizer(uint8_t* pixels, int width, int height, int pitch);
    void DoneRasterizer();
    // Locks the mask surface and draws the glyph into it; true also when
    // nothing could be drawn.
    bool Render_Glyph(glyphst* glyph, CPxlSurface& mask, CPunto centre, float scale, float angle);
    // The drawing itself on the mask given to InitRasterizer.
    bool Render_Glyph(glyphst* glyph, CPunto centre, float scale, float angle);

    bool Convert_Glyph(const int32_t* x, const int32_t* y);
    bool Draw_Glyph();
    bool Line_To(int32_t x, int32_t y);
    bool Bezier_To(int32_t x, int32_t y, int32_t cx, int32_t cy);
    bool Curve_To(int32_t x, int32_t y, int firstControl, int lastControl);
    bool Line_Up(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t miny, int32_t maxy);
    bool Line_Down(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t miny, int32_t maxy);
    bool Bezier_Up(int32_t miny, int32_t maxy);
    bool Bezier_Down(int32_t miny, int32_t maxy);
    void Push_Bezier(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3);
    void Split_Bezier();
    // Empties the pool for a new conversion.
    void Init_Profile();
    bool New_Profile(_TEtats state);
    bool End_Profile();
    void Finalize_Profile_Table();

    // The smoothing pass of sizes above 32 pixels over a mask of 0 and 255.
    static void Smooth(uint8_t* pixels, int width, int height, int pitch);

    // The band of scan lines being converted, in whole rows.
    void SetBand(int lowest, int highest);
    int ProfileCount() const { return numProfs_; }
    int PoolTop() const { return top_; }
    // The x values written for profile i (pool order).
    std::vector<int32_t> ProfileValues(int i) const;
    int ProfileStart(int i) const;
    uint8_t dropOutMode = 2;

private:
    struct Point {
        int32_t x, y;
    };
    // One trace list: the active profiles of one direction with their x.
    struct Trace {
        int count = 0;
        int profile[64];
        int32_t x[64];
    };

    int32_t& P(int profile, int field) { return pool_[static_cast<size_t>(profile + field)]; }
    int ProfileAt(int i) const;
    bool Write(int32_t x);
    void Ins_New(Trace& list, int profile, int32_t x);
    void Del_Old(Trace& list, int position);

    std::vector<int32_t> pool_;
    int top_ = 0;
    int maxBuff_ = 0;
    int cProfile_ = -1, fProfile_ = -1, gProfile_ = -1;
    int numProfs_ = 0;
    _TEtats state_ = Unknown;
    bool fresh_ = false, joint_ = false;
    int32_t lastX_ = 0, lastY_ = 0;
    int32_t minY_ = 0, maxY_ = 0;
    Point arcs_[65];
    int arc_ = 0;  // index of the top arc's end point (its start is arc_ + 2)

    // The glyph being drawn.
    const uint8_t* flags_ = nullptr;
    const uint16_t* ends_ = nullptr;
    int contours_ = 0;

    uint8_t* pixels_ = nullptr;
    int width_ = 0, height_ = 0, pitch_ = 0;
};

// TrueType text: one glyph at a time through a temporary mask drawn in white.
void TTFWriteSTR(const char* text, int size, CPunto pos, CPxlSurface& dest, CTTFuente& font, CRectangulo* rect,
                 unsigned short mode, float angle);
void TTFWriteCHR(int glyph, int size, CPunto pos, CPxlSurface& dest, CTTFuente& font, CRectangulo* rect,
                 unsigned short mode, float angle);
// The box of a glyph at a size and angle (left, top, right, bottom); untouched
// for a glyph number outside the font.
void TTFGlyphBox(CTTFuente& font, int glyph, int size, float angle, CRectangulo& box);
