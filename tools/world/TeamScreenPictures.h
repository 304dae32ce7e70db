#pragma once
// The pictures and help pages of the line-up and tactics screens: the text
// buttons, the row faces with their rounded first and last rows, the balls,
// the hover markers, the tactic buttons, the column header bars, the role
// dialog's panel and the preset dialog's panel with a small pitch for each
// formation, drawn from the formation itself.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "manager/database/Tactic.h"
#include "platform/FileSystem.h"
#include "tools/world/PictureFiles.h"
#include "tools/world/ShellPictures.h"
#include "tools/world/WidgetPictures.h"

namespace world {

namespace team {

// Which rounded corners a face has: the first row of a list its top ones,
// the last its bottom ones.
enum class Corners { None, Top, Bottom, All };

inline uint32_t Mix(uint32_t a, uint32_t b, int t, int range)
{
    uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        const int ca = static_cast<int>((a >> shift) & 0xFF), cb = static_cast<int>((b >> shift) & 0xFF);
        const int c = range > 0 ? ca + (cb - ca) * t / range : ca;
        out |= static_cast<uint32_t>(std::clamp(c, 0, 255)) << shift;
    }
    return out;
}

// Whether (x, y) lies outside a rounded corner of radius r.
inline bool OutsideCorner(int x, int y, int w, int h, Corners corners, int r)
{
    const bool top = corners == Corners::Top || corners == Corners::All;
    const bool bottom = corners == Corners::Bottom || corners == Corners::All;
    const auto out = [r](int dx, int dy) { return dx * dx + dy * dy > r * r; };
    if (top && y < r && x < r && out(r - x, r - y))
        return true;
    if (top && y < r && x >= w - r && out(x - (w - r - 1), r - y))
        return true;
    if (bottom && y >= h - r && x < r && out(r - x, y - (h - r - 1)))
        return true;
    if (bottom && y >= h - r && x >= w - r && out(x - (w - r - 1), y - (h - r - 1)))
        return true;
    return false;
}

// A bevelled panel: a vertical gradient, a light upper and a dark lower edge.
inline std::vector<uint32_t> Panel(int w, int h, uint32_t top, uint32_t bottom, uint32_t edge)
{
    std::vector<uint32_t> px(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y) {
        const uint32_t shade = Mix(top, bottom, y, std::max(h - 1, 1));
        const auto at = [&](int x) {
            uint32_t c = shade;
            if (y == 0 || x == 0)
                c = Mix(c, 0xFFFFFF, 1, 2);
            if (y == h - 1 || x == w - 1)
                c = Mix(c, 0x000000, 1, 2);
            return edge && (x == 0 || y == 0 || x == w - 1 || y == h - 1) ? Mix(c, edge, 1, 2) : c;
        };
        // Between the side edges a row is one colour.
        uint32_t* row = px.data() + static_cast<size_t>(y * w);
        if (w > 2)
            std::fill(row + 1, row + w - 1, at(1));
        for (int x : {0, w - 1})
            if (x >= 0 && x < w)
                row[x] = at(x);
    }
    return px;
}

inline std::vector<uint32_t> Greys()
{
    std::vector<uint32_t> g;
    for (uint32_t i = 0; i < 256; ++i)
        g.push_back(i * 0x010101u);
    return g;
}

inline bool Write(const std::string& name, const pic::Bytes& bytes) { return WriteShellFile(name.c_str(), bytes); }

inline bool WriteFace(const std::string& name, int w, int h, uint32_t top, uint32_t bottom, uint32_t edge)
{
    return Write(name, pic::Bmp(w, h, 24, Panel(w, h, top, bottom, edge)));
}

// The mask of a face at a pixel: opaque, softened at the edge, cut at the
// rounded corners.
inline uint32_t FaceMaskLevel(int x, int y, int w, int h, Corners corners)
{
    if (OutsideCorner(x, y, w, h, corners, std::min(6, h / 2)))
        return 0;
    return x == 0 || y == 0 || x == w - 1 || y == h - 1 ? 160u : 255u;
}

inline bool WriteFaceMask(const std::string& name, int w, int h, Corners corners)
{
    std::vector<uint32_t> px(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[static_cast<size_t>(y * w + x)] = FaceMaskLevel(x, y, w, h, corners);
    return Write(name, pic::Bmp(w, h, 8, px, Greys()));
}

// A ball: a shaded disc with a dark seam.
inline std::vector<uint32_t> Ball(int w, int h, uint32_t light, uint32_t dark)
{
    std::vector<uint32_t> px(static_cast<size_t>(w * h), 0);
    const double cx = (w - 1) / 2.0, cy = (h - 1) / 2.0, rx = w / 2.0, ry = h / 2.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double d = std::hypot((x - cx) / rx, (y - cy) / ry);
            if (d > 1.0)
                continue;
            const double shade = std::hypot((x - cx * 0.6) / rx, (y - cy * 0.6) / ry);
            uint32_t c = Mix(light, dark, static_cast<int>(std::min(shade, 1.2) * 100), 120);
            if (std::abs(x - cx) < 0.6 || std::abs(y - cy) < 0.6)
                c = Mix(c, dark, 1, 2);
            px[static_cast<size_t>(y * w + x)] = c;
        }
    return px;
}

inline bool WriteShapeMask(const std::string& name, int w, int h, widgets::Shape shape)
{
    std::vector<uint32_t> px(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[static_cast<size_t>(y * w + x)] = widgets::Inside(shape, x, y, w, h) ? 255u : 0u;
    return Write(name, pic::Bmp(w, h, 8, px, Greys()));
}

// A pitch seen from above: stripes of grass, the lines and both goals.
inline void DrawPitch(std::vector<uint32_t>& px, int pw, int left, int top, int w, int h)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t c = (x / 12) % 2 ? 0x2E7D32u : 0x388E3Cu;
            const bool line = x == 2 || y == 2 || x == w - 3 || y == h - 3 || x == w / 2 ||
                              std::abs(std::hypot(x - w / 2.0, y - h / 2.0) - h / 6.0) < 0.7 ||
                              ((x == w / 7 || x == w - 1 - w / 7) && y > h / 4 && y < h - h / 4) ||
                              ((y == h / 4 || y == h - h / 4) && (x < w / 7 || x > w - 1 - w / 7));
            if (line)
                c = 0xE8F5E9;
            px[static_cast<size_t>((top + y) * pw + left + x)] = c;
        }
}

inline void Disc(std::vector<uint32_t>& px, int pw, int ph, int cx, int cy, int r, uint32_t c, uint32_t rim)
{
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x) {
            if (x < 0 || y < 0 || x >= pw || y >= ph)
                continue;
            const int d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            if (d <= r * r)
                px[static_cast<size_t>(y * pw + x)] = d >= (r - 1) * (r - 1) ? rim : c;
        }
}

inline constexpr int kPreviewW = 158, kPreviewH = 200;

// The preview of preset n: the formation's defence places on a pitch turned
// to run upwards, the goalkeeper in yellow, the rest in the club's blue.
inline bool WritePreview(int n)
{
    CTactic tactic;
    BuildFormationTactic(n, tactic);
    std::vector<uint32_t> px = Panel(kPreviewW, kPreviewH, 0x1B3A5C, 0x0D1E30, 0x90A4AE);
    const int left = 8, top = 8, w = kPreviewW - 16, h = kPreviewH - 16;
    // Drawn across then turned: x along the pitch length goes up the picture.
    std::vector<uint32_t> pitch(static_cast<size_t>(h * w));
    DrawPitch(pitch, h, 0, 0, h, w);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[static_cast<size_t>((top + y) * kPreviewW + left + x)] = pitch[static_cast<size_t>(x * h + (h - 1 - y))];
    for (int k = 0; k < kTacticSlots; ++k) {
        const CTacticPosition& p = tactic.positions[k];
        const int x = left + p.defenceAnchor.y * (w - 1) / kPitchHeight;
        const int y = top + h - 1 - p.defenceAnchor.x * (h - 1) / kPitchWidth;
        Disc(px, kPreviewW, kPreviewH, x, std::clamp(y, top + 6, top + h - 7), 5, k == 0 ? 0xFDD835 : 0x1E88E5,
             0x0D1B2A);
    }
    char name[64];
    std::snprintf(name, sizeof name, "Graficos\\tacticas\\predef\\cam%02d.bmp", n);
    return Write(name, pic::Bmp(kPreviewW, kPreviewH, 24, px));
}

// The tactics screen's text buttons (UNDO, CANCEL, PREDEF. TACTICS., the
// four tactic slots, the passing style): boton N with the screen's place for
// it. The screen shows boton N only while its button is checked (the slot
// played, the passing game); the rest of the time the background carries
// the same plate in steel. Both take the black caption.
struct Boton {
    int number;
    int left, top, width;
};
inline constexpr Boton kBotones[] = {{1, 295, 319, 121}, {2, 338, 339, 98}, {5, 397, 461, 140},
                                     {6, 385, 483, 98},  {7, 367, 503, 107}, {8, 341, 523, 116},
                                     {9, 300, 543, 137}, {10, 403, 439, 110}};
inline constexpr int kBotonHeight = 17;

struct BotonLook {
    uint32_t top, bottom, edge;
};
inline constexpr BotonLook kBotonRest{0xE8EDF0, 0xA4B2BC, 0x37474F};
inline constexpr BotonLook kBotonLit{0xFFF3C4, 0xF2C447, 0x7A5A10};

inline std::vector<uint32_t> BotonFace(int width, const BotonLook& look)
{
    return Panel(width, kBotonHeight, look.top, look.bottom, look.edge);
}

// The resting face of a button laid on a background that starts at screen
// row `top`, through the same mask as its lit picture.
inline void PaintBotonAtRest(std::vector<uint32_t>& background, int backgroundWidth, int top, const Boton& b)
{
    const std::vector<uint32_t> face = BotonFace(b.width, kBotonRest);
    const int rows = static_cast<int>(background.size()) / backgroundWidth;
    if (b.top < top || b.top - top + kBotonHeight > rows || b.left < 0 || b.left + b.width > backgroundWidth)
        return;
    for (int y = 0; y < kBotonHeight; ++y)
        for (int x = 0; x < b.width; ++x) {
            const uint32_t level = FaceMaskLevel(x, y, b.width, kBotonHeight, Corners::All);
            uint32_t& c = background[static_cast<size_t>((b.top - top + y) * backgroundWidth + b.left + x)];
            c = Mix(c, face[static_cast<size_t>(y * b.width + x)], static_cast<int>(level), 255);
        }
}

inline constexpr int kRowWidth = 378, kTacticRowWidth = 568, kRowHeight = 17;

inline const char* const kTeamHelpPages[][2] = {
    {"ayuda\\alineacion.htm",
     "<html><body>\n<h1>The line-up</h1>\n<p>Click a player, then another, to swap their places: the eleven at the "
     "top start the match, the substitutes sit on the bench and the reserves wait below.</p>\n<ul><li>PARAM. shows "
     "the players' figures</li><li>RATING shows them as stars</li><li>The ball opens a player's card</li></ul>\n<p>During a match "
     "every change between the eleven and the bench is a substitution; UNDO takes the visit's changes back.</p>\n"
     "<p>See also the <a href=\"tacticas.htm\">tactics</a>.</p>\n</body></html>\n"},
    {"ayuda\\alineacion.competicion.virtual.htm",
     "<html><body>\n<h1>The line-up of the virtual competition</h1>\n<p>Swap two players by clicking them one after "
     "the other. The eleven at the top start the match.</p>\n<p>See also the <a href=\"tacticas.htm\">tactics</a>."
     "</p>\n</body></html>\n"},
    {"ayuda\\tacticas.htm",
     "<html><body>\n<h1>Tactics</h1>\n<p>Drag a player's ball to where he defends and his arrow to where he attacks. "
     "Four tactic slots keep four formations; the one checked is played.</p>\n<ul><li>UNDO takes back the last move"
     "</li><li>CANCEL brings the slot back as it was</li><li>PREDEF. TACTICS. loads a formation</li><li>PASSING or LONG BALL sets "
     "the style of play</li></ul>\n<p>Click the marker at the end of a row to choose the player's role.</p>\n"
     "</body></html>\n"},
};

} // namespace team

inline bool WriteTeamScreenPictures()
{
    using namespace team;
    bool ok = true;
    for (const char* folder : {"Graficos", "Graficos\\alineacion", "graficos\\tiradores", "Graficos\\botones",
                               "Graficos\\botones\\Flechas2", "Graficos\\botones\\Barras", "Graficos\\tacticas",
                               "Graficos\\tacticas\\predef", "ayuda"})
        if (!plat::DirectoryExists(folder) && !plat::CreateDirectory(folder))
            ok = false;

    // The line-up's text buttons: a mid steel plate, lit in amber. The
    // line-up and the match list write white captions on them, the tactics
    // and opponent screens and the preset dialog black ones, all in small
    // fonts: both faces run flat in a tone (luminance 0.175 to 0.183) where
    // white and black both keep 4.5:1 over the caption's rows.
    const std::string line = "Graficos\\alineacion\\";
    ok = WriteFace(line + "bot_off.bmp", 95, 34, 0x627983, 0x627983, 0x90A4AE) && ok;
    ok = WriteFace(line + "bot_on.bmp", 95, 34, 0xA46900, 0xA46900, 0xFFE082) && ok;
    ok = WriteFaceMask(line + "bot_off_alpha.bmp", 95, 34, Corners::All) && ok;
    ok = WriteFaceMask(line + "bot_on_alpha.bmp", 95, 34, Corners::All) && ok;
    ok = Write(line + "bol_off.bmp", pic::Bmp(12, 13, 24, Ball(12, 13, 0xECEFF1, 0x546E7A))) && ok;
    ok = Write(line + "bol_on.bmp", pic::Bmp(12, 13, 24, Ball(12, 13, 0xFFF59D, 0xF57F17))) && ok;
    ok = WriteShapeMask(line + "bol_alpha.bmp", 12, 13, widgets::Shape::Disc) && ok;
    // The rows' first and last faces; the middle ones come with the lists.
    for (const auto& [shape, corners] : {std::pair{"up", Corners::Top}, std::pair{"down", Corners::Bottom}}) {
        const std::string stem = line + "linea_" + shape + "_a_";
        ok = WriteFace(stem + "off.bmp", kRowWidth, kRowHeight, 0xE3E8EC, 0xC5CDD3, 0x78909C) && ok;
        ok = WriteFace(stem + "on.bmp", kRowWidth, kRowHeight, 0xFFF3C4, 0xF0D77A, 0xB08A1E) && ok;
        ok = WriteFaceMask(stem + "alpha.bmp", kRowWidth, kRowHeight, corners) && ok;
        ok = WriteFace(std::string("graficos\\tiradores\\linea_") + shape + "_gris.bmp", kRowWidth, kRowHeight,
                       0x9E9E9E, 0x757575, 0x616161) && ok;
    }

    // The line-up's hover markers: an arrow where the player attacks, a ball where he defends.
    const std::string arrows = "Graficos\\botones\\Flechas2\\";
    {
        std::vector<uint32_t> px(10 * 10);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                px[static_cast<size_t>(y * 10 + x)] =
                    widgets::Inside(widgets::Shape::Right, x, y, 10, 10) ? Mix(0xFF7043, 0xBF360C, x, 9) : 0u;
        ok = Write(arrows + "flecha_peq.bmp", pic::Bmp(10, 10, 24, px)) && ok;
        ok = WriteShapeMask(arrows + "flecha_peq_alpha.bmp", 10, 10, widgets::Shape::Right) && ok;
        ok = Write(arrows + "bola_peq_1.bmp", pic::Bmp(10, 10, 24, Ball(10, 10, 0xFFFFFF, 0x455A64))) && ok;
        ok = WriteShapeMask(arrows + "bola_peq_alpha.bmp", 10, 10, widgets::Shape::Disc) && ok;
    }

    // The tactics screen's buttons, lit in gold (their resting faces are the
    // background's).
    const std::string tact = "Graficos\\tacticas\\";
    for (const Boton& b : kBotones) {
        char stem[64];
        std::snprintf(stem, sizeof stem, "boton%d_on", b.number);
        ok = Write(tact + stem + ".bmp", pic::Bmp(b.width, kBotonHeight, 24, BotonFace(b.width, kBotonLit))) && ok;
        ok = WriteFaceMask(tact + stem + "_alpha.bmp", b.width, kBotonHeight, Corners::All) && ok;
    }
    for (const auto& [shape, corners] : {std::pair{"up", Corners::Top}, std::pair{"down", Corners::Bottom}}) {
        const std::string stem = tact + "linea_" + shape + "_";
        ok = WriteFace(stem + "off.bmp", kTacticRowWidth, kRowHeight, 0xF5F5F5, 0xDADFE3, 0x78909C) && ok;
        ok = WriteFace(stem + "on.bmp", kTacticRowWidth, kRowHeight, 0xFFF3C4, 0xF0D77A, 0xB08A1E) && ok;
        ok = WriteFaceMask(stem + "alpha.bmp", kTacticRowWidth, kRowHeight, corners) && ok;
    }
    ok = WriteFace(tact + "linea_center_off.bmp", kTacticRowWidth, kRowHeight, 0xF5F5F5, 0xDADFE3, 0x78909C) && ok;
    ok = WriteFace(tact + "linea_center_on.bmp", kTacticRowWidth, kRowHeight, 0xFFF3C4, 0xF0D77A, 0xB08A1E) && ok;
    {
        // The role dialog: a light panel for the dark position names, with a
        // dark title band for the player's name.
        std::vector<uint32_t> px = Panel(242, 389, 0xF1F4F6, 0xC9D3DA, 0x546E7A);
        const std::vector<uint32_t> band = Panel(230, 18, 0x455A64, 0x263238, 0xCFD8DC);
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 230; ++x)
                px[static_cast<size_t>((5 + y) * 242 + 6 + x)] = band[static_cast<size_t>(y * 230 + x)];
        ok = Write(tact + "fondo_roles.jpg", pic::Jpeg(242, 389, px)) && ok;
        std::vector<uint32_t> greys = Greys();
        std::vector<uint32_t> sel(213 * 17);
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 213; ++x)
                sel[static_cast<size_t>(y * 213 + x)] = static_cast<uint32_t>(200 - std::abs(8 - y) * 6);
        ok = Write(tact + "seleccion.bmp", pic::Bmp(213, 17, 8, sel, greys)) && ok;
    }
    {
        // The preset dialog: a mid steel panel, whose tone the names read on
        // in each of their colours (black, white under the mouse, yellow
        // when chosen), the title band, the preview's frame and a dark well
        // round CANCEL, whose face is of the panel's tone.
        std::vector<uint32_t> px = Panel(418, 394, 0x6C7884, 0x66727E, 0x263238);
        for (int y = 347; y < 387; ++y)
            for (int x = 157; x < 258; ++x)
                px[static_cast<size_t>(y * 418 + x)] = Mix(0x141C22, 0x263238, y - 347, 40);
        // The band deep enough for the white title: 3.7:1 at its lightest.
        const std::vector<uint32_t> band = Panel(258, 20, 0x1E88E5, 0x1565C0, 0x90CAF9);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 258; ++x)
                px[static_cast<size_t>((10 + y) * 418 + 78 + x)] = band[static_cast<size_t>(y * 258 + x)];
        for (int y = 88; y < 88 + kPreviewH + 8; ++y)
            for (int x = 126; x < 126 + kPreviewW + 8; ++x)
                if (y < 91 || x < 129 || y >= 85 + kPreviewH + 8 || x >= 123 + kPreviewW + 8)
                    px[static_cast<size_t>(y * 418 + x)] = 0x263238;
        ok = Write(tact + "predef\\fondo.jpg", pic::Jpeg(418, 394, px)) && ok;
    }
    for (int n = 0; n < kTacticPresets; ++n)
        ok = WritePreview(n) && ok;

    // The tactics screen's column header: plain and for the set pieces.
    const std::string bars = "Graficos\\botones\\Barras\\";
    ok = WriteFace(bars + "barra_3.bmp", kTacticRowWidth, kRowHeight, 0x37474F, 0x1C2529, 0x90A4AE) && ok;
    ok = WriteFace(bars + "barra_4.bmp", kTacticRowWidth, kRowHeight, 0x4E342E, 0x2B1B17, 0xBCAAA4) && ok;
    ok = WriteFaceMask(bars + "barra_3alpha.bmp", kTacticRowWidth, kRowHeight, Corners::Top) && ok;

    for (const auto& page : kTeamHelpPages) {
        const std::string text = page[1];
        ok = Write(page[0], pic::Bytes(text.begin(), text.end())) && ok;
    }
    return ok;
}

} // namespace world
