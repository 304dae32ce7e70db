/*
 * Puts the game's help text and its pictures on disk from data and drawing code compiled in.
 * WriteHelpPages drives it: folders first, then each entry of kHelpPages, then pictures drawn into
 * pixel vectors, encoded through pic and handed as bytes to help::Write. The pages name one
 * another and ayuda.bmp by bare file name, so a renamed file needs its links changed too. A folder
 * that cannot be made ends the run at once, while a file that fails leaves the remaining files
 * still to be tried.
 */
#pragma once
// The help pages of "ayuda\" in the library's HTML subset, and the help
// window's pictures. Header-only so that the tools and the tests share it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "pxlkit/core/BinaryFile.h"
#include "tools/world/FramePictures.h"
#include "tools/world/PictureFiles.h"

namespace world {

// Both pointers refer to string literals, so nothing is owned or freed. The text's size is found
// by looking for its terminating zero, so a page cannot hold a zero byte.
struct HelpPage {
    const char* file;
    const char* text;
};

// Each page: a heading, paragraphs, a list, a picture, an anchor, and links
// between pages (GENERAL and guia link each other).
constexpr HelpPage kHelpPages[] = {
    {"ayuda\\GENERAL.HTM",
     "<html><head><title>Help</title></head><body>\n"
     "<h1>Valdoria Football: help</h1>\n"
     "<p>These pages explain the screens of a career, from the main menu to the day of a match.</p>\n"
     "<p><img src=\"ayuda.bmp\"> On the screens of a career the round ? button at the bottom right opens the page "
     "of that screen; OK closes it.</p>\n"
     "<ul><li>The main menu: NEW CAREER, OPTIONS, CREDITS, LOAD, REPLAYS and EXIT</li>"
     "<li><a href=\"menu_manager.htm\">The manager's menu</a></li>"
     "<li><a href=\"introduce_nombre_y_equipo.htm\">Name and club</a></li>"
     "<li><a href=\"ofertas.htm\">Offers</a></li>"
     "<li><a href=\"menu_manager_competicion_virtual.htm\">The virtual competition</a></li></ul>\n"
     "<p>Read the <a href=\"guia.htm\">guide</a> for a first career, or jump to the <a href=\"#keys\">round "
     "buttons</a>.</p>\n"
     "<p>" "<a name=\"keys\"><b>Round buttons</b></a>: Q leaves the career for the main menu, W ends the game, "
     "O opens the game options and C the configuration. NEXT ends the turn or leaves a season's screen (the C "
     "key does the same), BACK goes back (the R key).</p>\n"
     "</body></html>\n"},
    {"ayuda\\guia.htm",
     "<html><body>\n"
     "<h1>A first career</h1>\n"
     "<p>Choose NEW CAREER in the main menu, type your name, pick a country, a league and a club, then NEXT. The "
     "season's first screens tell you the clubs and the board's objectives; NEXT (or the C key) goes on from "
     "each.</p>\n"
     "<ol><li>Pick the line-up: T, then Line-up</li><li>Set the tactics: T, then Tactics</li><li>End the turn "
     "with NEXT (or the C key): the days run to the next match</li></ol>\n"
     "<p><img src=\"ayuda.bmp\"> The staff's messages wait in the manager's menu.</p>\n"
     "<p><a name=\"back\"></a>Back to the <a href=\"GENERAL.HTM\">general help</a>.</p>\n"
     "</body></html>\n"},
    {"ayuda\\menu_manager.htm",
     "<html><body>\n"
     "<h1>The manager's menu</h1>\n"
     "<p>Every turn starts here. The round buttons F, T, M and $ open the FOLLOW-UP, TRAINER, MARKET and FINANCES "
     "menus on the right; click an entry to open its screen.</p>\n"
     "<ul><li>SAVE GAME keeps the career</li><li>NEWS shows the papers</li><li>NEXT (or the C key) ends the "
     "turn</li></ul>\n"
     "<p><img src=\"ayuda.bmp\"> <a name=\"staff\"></a>Each screen's BACK brings you back here.</p>\n"
     "<p>See also the <a href=\"GENERAL.HTM\">general help</a>.</p>\n"
     "</body></html>\n"},
    {"ayuda\\menu_manager_competicion_virtual.htm",
     "<html><body>\n"
     "<h1>The virtual competition</h1>\n"
     "<p>In the virtual competition the clubs you choose play a league or knock-out rounds.</p>\n"
     "<ul><li>A league of one or two rounds</li><li>Knock-out rounds of 2 to 64 teams</li></ul>\n"
     "<p><img src=\"ayuda.bmp\"> <a name=\"rounds\"></a>Rounds are drawn one at a time.</p>\n"
     "<p>See also the <a href=\"menu_manager.htm\">manager's menu</a>.</p>\n"
     "</body></html>\n"},
    {"ayuda\\introduce_nombre_y_equipo.htm",
     "<html><body>\n"
     "<h1>Name and club</h1>\n"
     "<p>Type the manager's name, click a country, one of its leagues, then a club's badge.</p>\n"
     "<ul><li>New Player adds another manager to the career</li><li>DELETE removes a manager</li><li>NEXT starts "
     "the career</li></ul>\n"
     "<p><img src=\"ayuda.bmp\"> <a name=\"clubs\"></a>Each manager takes a club of his own.</p>\n"
     "<p>See also the <a href=\"guia.htm\">guide</a>.</p>\n"
     "</body></html>\n"},
    {"ayuda\\ofertas.htm",
     "<html><body>\n"
     "<h1>Offers</h1>\n"
     "<p>SEARCH TEAM opens the world map: choose a region, a country and a division, then a club's badge.</p>\n"
     "<ul><li>A player of the list opens his card, where an offer is made</li><li>PARAM. and RATING change the figures "
     "shown</li></ul>\n"
     "<p>See also the <a href=\"menu_manager.htm\">manager's menu</a>.</p>\n"
     "</body></html>\n"},
};

namespace help {

inline bool Write(const char* name, const void* data, size_t size) {
    CMvWriteBinaryFile file;
    if (!file.OpenEx(name, kMvDefaultWrite)) return false;
    // A short write counts as a failure, but the result is kept rather than returned so that the
    // file still gets closed.
    const bool written = file.Write(data, size) == size;
    // Close stands first in the condition so that it runs even after a short write; a failing
    // close makes the result false too.
    return file.Close() && written;
}

// A button face: a filled rectangle with a two-pixel border.
inline std::vector<uint32_t> Face(int w, int h, uint32_t fill, uint32_t border) {
    std::vector<uint32_t> px(static_cast<size_t>(w * h), fill);
    // Pixels lie row by row, (x, y) at y * w + x. For a face of 72 by 30 the border takes columns
    // 0, 1, 70 and 71 and rows 0, 1, 28 and 29, which leaves 68 by 26 of fill.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x < 2 || y < 2 || x >= w - 2 || y >= h - 2) px[static_cast<size_t>(y * w + x)] = border;
    return px;
}

// An 8-bit alpha mask: opaque with the corners cut.
inline pic::Bytes Mask(int w, int h) {
    std::vector<uint32_t> greys, px;
    // The palette maps each index to the grey of the same level, 128 to 0x808080 for one, so a
    // pixel's index is also its alpha.
    for (uint32_t i = 0; i < 256; ++i) greys.push_back(i * 0x010101u);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Each corner loses a square of 3 by 3 pixels: at 72 by 30, those with x below 3 or
            // from 69 up, and y below 3 or from 27 up, 36 pixels in all.
            const bool corner = (x < 3 || x >= w - 3) && (y < 3 || y >= h - 3);
            // These are palette indices, not colours: 0 is transparent and 255 opaque.
            px.push_back(corner ? 0 : 255);
        }
    return pic::Bmp(w, h, 8, px, greys);
}

} // namespace help

// Writes the pages and pictures; false when a file fails.
inline bool WriteHelpPages() {
    // A parent comes before its child, since graficos\ayuda is made inside graficos. A folder that
    // already exists is left as it is, so the tool can run again over its own output.
    for (const char* folder : {"ayuda", "graficos", "graficos\\ayuda"})
        if (!plat::DirectoryExists(folder) && !plat::CreateDirectory(folder)) return false;
    bool ok = true;
    // The write stands to the left of && here and below: with ok first, one failure would skip the
    // writes after it. The length leaves out the terminating zero, so the file ends with the
    // page's last newline.
    for (const HelpPage& p : kHelpPages) ok = help::Write(p.file, p.text, std::char_traits<char>::length(p.text)) && ok;

    // The pages' picture: the round ? button that opens them, on the page's
    // white.
    constexpr int kSide = 32;
    frame::Picture face = frame::ButtonFace(kSide, kSide, "?", false, 16);
    // Gives the disc's coverage at a pixel, used below as a share of 255: at 0 the page's white
    // stays, at 255 the button's face shows whole, and values between blend the two so that the
    // rim is smooth.
    const auto round = frame::Disc(kSide, kSide);
    std::vector<uint32_t> disc;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            disc.push_back(frame::Mix(0xFFFFFFu, face.At(x, y), round(x, y), 255));
    // This format has no alpha, which is why the white had to be blended into the pixels
    // beforehand.
    const pic::Bytes picture = pic::Bmp(kSide, kSide, 24, disc);
    ok = help::Write("ayuda\\ayuda.bmp", picture.data(), picture.size()) && ok;

    // The window: a dark green frame round the white page area.
    constexpr int kW = 640, kH = 480;
    std::vector<uint32_t> window(static_cast<size_t>(kW * kH), 0x1E5A32u);
    // The page area covers columns 13 to 626 and rows 13 to 437, 614 by 425 pixels. The frame is
    // thus 13 pixels wide at the left, right and top, and 42 at the bottom, more than the height
    // of the OK button.
    for (int y = 13; y < 438; ++y)
        for (int x = 13; x < 627; ++x) window[static_cast<size_t>(y * kW + x)] = 0xFFFFFFu;
    const pic::Bytes jpeg = pic::Jpeg(kW, kH, window);
    ok = help::Write("graficos\\ayuda\\ventana_ayuda.jpg", jpeg.data(), jpeg.size()) && ok;

    // Both faces and the mask share this size, so that each mask pixel matches one pixel of either
    // face.
    constexpr int kButtonW = 72, kButtonH = 30;
    // Pressed, the face lightens as far as its white OK keeps 4.5:1.
    const pic::Bytes on = pic::Bmp(kButtonW, kButtonH, 24, help::Face(kButtonW, kButtonH, 0x2A802Au, 0xE0FFE0u));
    const pic::Bytes off = pic::Bmp(kButtonW, kButtonH, 24, help::Face(kButtonW, kButtonH, 0x207020u, 0x104010u));
    // One mask serves both states, written below under two names, because the pressed and released
    // faces have the same outline.
    const pic::Bytes mask = help::Mask(kButtonW, kButtonH);
    ok = help::Write("graficos\\ayuda\\boton_ok_on.bmp", on.data(), on.size()) && ok;
    ok = help::Write("graficos\\ayuda\\boton_ok_off.bmp", off.data(), off.size()) && ok;
    ok = help::Write("graficos\\ayuda\\boton_ok_on_alpha.bmp", mask.data(), mask.size()) && ok;
    ok = help::Write("graficos\\ayuda\\boton_ok_alpha.bmp", mask.data(), mask.size()) && ok;
    return ok;
}

} // namespace world
