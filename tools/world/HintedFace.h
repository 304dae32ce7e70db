#pragma once
// A TrueType face drawn by FreeType's hinter in one bit a pixel: the
// outline fitted to the pixels by the font's own instructions, so that a
// glyph of 8 to 18 pixels keeps its strokes whole and its bowls open. Only
// the world tool links FreeType; this header keeps its types out of sight.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace world {

class HintedFace {
public:
    // One glyph at the size last set: its ink, a row at a time, each pixel 0
    // or 1, with its top-left pixel `left` right of the origin and `top` above
    // the baseline.
    struct Glyph {
        bool found = false;    // the face maps the character to a glyph
        bool outline = false;  // the glyph has an outline (a space has none)
        int left = 0, top = 0, width = 0, rows = 0;
        int boxWidth = 0;      // the outline's width in whole pixels
        std::vector<uint8_t> ink;
    };

    explicit HintedFace(const std::vector<uint8_t>& ttf);
    ~HintedFace();
    HintedFace(const HintedFace&) = delete;
    HintedFace& operator=(const HintedFace&) = delete;

    // False also where FreeType cannot set the interpreter the glyphs are
    // drawn by (InterpreterProblem says why).
    bool Loaded() const;
    // Empty where FreeType takes the TrueType interpreter of version 40;
    // otherwise a line saying which FreeType refuses it. The world tools stop
    // on it rather than write other glyphs in silence.
    static std::string InterpreterProblem();
    // The face's design units: the em, and the line's ascender and descender
    // (the descender negative).
    int UnitsPerEm() const;
    int Ascender() const;
    int Descender() const;
    // The em in pixels across and down; false when the face refuses it.
    bool SetPixels(int across, int down);
    // The glyph of a Unicode character; fitted to the pixels across and down,
    // or down only when not `fitAcross`.
    Glyph Render(int code, bool fitAcross = true) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace world
