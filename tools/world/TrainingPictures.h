#pragma once
// The pictures and help pages of the training, injuries and manager records
// screens: the 29 exercise pictures (a small pitch with the drill drawn on
// it), the editor's and the trainers panel's backgrounds, the squad and
// injury rows, the body, treatment and insurance icons and the two staff
// photos the panels show.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "tools/world/FramePictures.h"
#include "tools/world/PictureFiles.h"
#include "tools/world/TeamScreenPictures.h"
#include "tools/world/WidgetPictures.h"

namespace world {

namespace training {

using team::Corners;
using Pixels = std::vector<uint32_t>;

constexpr int kExercise = 65;

inline void Put(Pixels& px, int w, int h, int x, int y, uint32_t c)
{
    if (x >= 0 && y >= 0 && x < w && y < h)
        px[static_cast<size_t>(y * w + x)] = c;
}

// A drill on a square of grass: players as discs, the ball, and the run or
// pass as an arrow; each kind draws its own pattern, goalkeeper drills in
// amber shirts before a goal.
inline void DrawDrill(Pixels& px, int pw, int ph, int left, int top, int size, int kind)
{
    const bool keeper = kind >= 16;
    const int k = keeper ? kind - 16 : kind;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            uint32_t c = (y / 8) % 2 ? 0x2E7D32u : 0x388E3Cu;
            if (kind == 0 || kind == 28)
                c = team::Mix(c, 0x607D8B, 2, 3); // no exercise: the grass greyed
            if (x == 0 || y == 0 || x == size - 1 || y == size - 1)
                c = 0xE8F5E9;
            Put(px, pw, ph, left + x, top + y, c);
        }
    if (kind == 0 || kind == 28) {
        for (int i = 0; i < size / 2; ++i) { // a bench: rest
            Put(px, pw, ph, left + size / 4 + i, top + size / 2, 0x8D6E63);
            Put(px, pw, ph, left + size / 4 + i, top + size / 2 + 1, 0x5D4037);
        }
        return;
    }
    if (keeper)
        for (int x = size / 3; x < size - size / 3; ++x) { // the goal
            Put(px, pw, ph, left + x, top + 3, 0xFFFFFF);
            Put(px, pw, ph, left + size / 3, top + 3 + x % 6, 0xFFFFFF);
            Put(px, pw, ph, left + size - size / 3, top + 3 + x % 6, 0xFFFFFF);
        }
    const uint32_t shirt = keeper ? 0xFFB300u : 0x1E88E5u;
    const int players = 1 + k % 4;
    for (int i = 0; i < players; ++i) {
        const double a = (k * 37 + i * 90) * 3.14159265 / 180.0;
        const int cx = left + size / 2 + static_cast<int>(std::cos(a) * size / 4);
        const int cy = top + size / 2 + static_cast<int>(std::sin(a) * size / 4);
        team::Disc(px, pw, ph, cx, cy, 4, shirt, 0x0D1B2A);
    }
    team::Disc(px, pw, ph, left + size / 2, top + size / 2 + (k % 3) * 4, 2, 0xFFFFFF, 0x212121);
    // The run: a line from the corner the kind picks towards the middle.
    const int fx = left + (k % 2 ? size - 8 : 8), fy = top + (k % 3 ? size - 8 : 12);
    for (int t = 0; t < 20; ++t)
        Put(px, pw, ph, fx + (left + size / 2 - fx) * t / 20, fy + (top + size / 2 - fy) * t / 20, 0xFFEB3B);
}

// The exercise of each kind, as the pictures name it (the editor's
// captions, shortened to fit a session's picture).
inline constexpr const char* kExerciseLabels[29] = {
    "REST",     "PASSING",  "CONTROL",  "TACKLING", "CROSSING", "SPRINTS",  "SHUTTLE",  "SLALOM",
    "SHOTS",    "ONE-TWOS", "FREE-KICK", "PENALTY", "MATCH",    "STRENGTH", "FLEXIBLE", "RELAX",
    "1 ON 1",   "JUMPING",  "SPRINTS",  "SHUTTLE",  "SHOTS",    "ONE-TWOS", "FREE-KICK", "PENALTY",
    "MATCH",    "STRENGTH", "FLEXIBLE", "RELAX",    "REST",
};

// The kind's name in white on a dark band along the picture's foot.
inline void LabelExercise(Pixels& px, int size, int kind)
{
    constexpr int kBand = 12;
    frame::Picture label(size, kBand, 0);
    frame::Label(label, kExerciseLabels[kind], 0xFFFFFF, 10);
    for (int y = 0; y < kBand; ++y)
        for (int x = 2; x < size - 2; ++x) {
            uint32_t& c = px[static_cast<size_t>((size - kBand - 2 + y) * size + x)];
            c = label.At(x, y) ? 0xFFFFFFu : team::Mix(c, 0x000000, 2, 3);
        }
}

inline bool WriteExercises(const std::string& folder)
{
    bool ok = true;
    for (int kind = 0; kind < 29; ++kind) {
        Pixels px(static_cast<size_t>(kExercise * kExercise));
        DrawDrill(px, kExercise, kExercise, 0, 0, kExercise, kind);
        LabelExercise(px, kExercise, kind);
        char name[16];
        std::snprintf(name, sizeof name, kind < 16 ? "jc_%02d.bmp" : "ep_%02d.bmp", kind < 16 ? kind : kind - 16);
        ok = team::Write(folder + name, pic::Bmp(kExercise, kExercise, 24, px)) && ok;
    }
    return team::WriteFaceMask(folder + "jc_Alpha.bmp", kExercise, kExercise, Corners::All) && ok;
}

// An editor's background: a dark panel, the title band, and each item's
// drill beside the place of its caption.
inline bool WriteEditorBackground(const std::string& name, int items, bool keepers)
{
    const int w = 325, h = 545;
    Pixels px = team::Panel(w, h, keepers ? 0x3E2A10 : 0x10283E, 0x0A0F18, 0x90A4AE);
    for (int y = 20; y < 38; ++y)
        for (int x = 30; x < 297; ++x)
            px[static_cast<size_t>(y * w + x)] = team::Mix(0x1565C0, 0x0D47A1, y - 20, 18);
    for (int k = 0; k < items; ++k) {
        const int left = k < 8 ? 2 : 162, top = 56 + 54 * (k % 8);
        for (int y = top + 1; y < top + 53; ++y)
            for (int x = left + 1; x < left + 159; ++x)
                px[static_cast<size_t>(y * w + x)] = team::Mix(0x263238, 0x37474F, y - top, 54);
        const bool rest = k == items - 1;
        DrawDrill(px, w, h, left + 4, top + 3, 48, rest ? 0 : keepers ? k + 16 : k + 1);
    }
    return frame::Write(name, pic::Jpeg(w, h, px));
}

// A small icon: a shape in a colour on black, with its mask.
inline bool WriteIcon(const std::string& stem, const std::string& maskName, int w, int h, widgets::Shape shape,
                      uint32_t colour)
{
    Pixels px(static_cast<size_t>(w * h), 0), alpha(static_cast<size_t>(w * h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (widgets::Inside(shape, x, y, w, h)) {
                px[static_cast<size_t>(y * w + x)] = team::Mix(colour, 0x000000, y, h * 2);
                alpha[static_cast<size_t>(y * w + x)] = 255;
            }
    bool ok = team::Write(stem + ".bmp", pic::Bmp(w, h, 24, px));
    if (!maskName.empty())
        ok = team::Write(maskName, pic::Bmp(w, h, 8, alpha, team::Greys())) && ok;
    return ok;
}

// The body of an injured player: a figure with the hurt part in red.
inline bool WriteBody(const std::string& name, int hurt)
{
    const int w = 20, h = 17;
    Pixels px(static_cast<size_t>(w * h), 0);
    const auto part = [&](int x0, int y0, int x1, int y1, int which) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                px[static_cast<size_t>(y * w + x)] = which == hurt ? 0xE53935u : 0xECEFF1u;
    };
    part(8, 0, 12, 4, 1);  // head
    part(6, 4, 14, 10, 2); // trunk
    part(6, 10, 9, 17, 3); // legs
    part(11, 10, 14, 17, 3);
    return team::Write(name, pic::Bmp(w, h, 24, px));
}

inline bool WriteBodyMask(const std::string& name)
{
    const int w = 20, h = 17;
    Pixels px(static_cast<size_t>(w * h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool in = (y < 4 && x >= 8 && x < 12) || (y >= 4 && y < 10 && x >= 6 && x < 14) ||
                            (y >= 10 && ((x >= 6 && x < 9) || (x >= 11 && x < 14)));
            px[static_cast<size_t>(y * w + x)] = in ? 255u : 0u;
        }
    return team::Write(name, pic::Bmp(w, h, 8, px, team::Greys()));
}

// A screen's background: the frame's steel panel with light plates where
// the screen writes dark text (screen boxes; the background starts at y 52).
// It reaches the screen's foot, where the frame's bottom bar fades in over
// it: the records' dream team and the physio panel end at y 560, below the
// other backgrounds' foot.
// Bright plates also carry mid-toned texts (the insurance's blue caption).
inline bool WriteBackground(int number, const std::vector<art::Box>& plates, bool bright = false)
{
    constexpr int kTop = 52;
    const uint32_t tint = 0x1A2838 + static_cast<uint32_t>(number % 7) * 0x030204;
    frame::Picture p(frame::kBackgroundWidth, 600 - kTop, 0);
    art::Fill(p, {0, 0, p.width, p.height}, art::Shade(tint, 40), tint, art::Texture::Steel);
    for (art::Box b : plates) {
        b = {b.left - 4, b.top - kTop - 3, b.right + 4, b.bottom - kTop + 3};
        art::Fill(p, b, bright ? 0xF8FAFC : 0xD8E0E8, bright ? 0xE0E6EC : 0xA8B4C0,
                  bright ? art::Texture::Plain : art::Texture::Steel);
        art::Bevel(p, b, 2);
    }
    char name[64];
    std::snprintf(name, sizeof name, "graficos\\fondos\\fondo%02d.jpg", number);
    return frame::WriteJpeg(name, p);
}

inline const char* const kTrainingHelpPages[][2] = {
    {"ayuda\\entrenamiento.htm",
     "<html><body>\n<h1>Training</h1>\n<p>Tick players in the squad list, then click one of the week's 21 "
     "sessions and choose the exercise: goalkeepers and outfield players choose apart. Only exercises that one of "
     "your coaches can run are offered; REST takes the players out of the session.</p>\n<ul><li>AUTO lays down the "
     "standard week for the coaches you have</li><li>REVERSE ticks the players not ticked</li><li>TRAINERS shows your coaches "
     "and your club doctor</li></ul>\n<p>Each day trains the three sessions of its row.</p>\n</body></html>\n"},
    {"ayuda\\lesionados.htm",
     "<html><body>\n<h1>Injuries</h1>\n<p>Every player of the squad with his injury, how long it lasts, what it "
     "costs and what his insurance pays.</p>\n<p>Click an injured player to put him under the club doctor's "
     "treatment: a better doctor heals faster and treats more players at a time.</p>\n</body></html>\n"},
    {"ayuda\\estadisticas_del_manager.htm",
     "<html><body>\n<h1>Manager statistics</h1>\n<p>The club's records under your management: attendances, "
     "results, transfer fees, money and league bests, for this season (SEASON) or your whole career (AGGR.), and "
     "the dream team of the best players you have had.</p>\n</body></html>\n"},
};

} // namespace training

inline bool WriteTrainingPictures()
{
    using namespace training;
    bool ok = true;
    for (const char* folder : {"Graficos", "Graficos\\Entrenamiento", "Graficos\\Lesionados", "ayuda"})
        if (!plat::DirectoryExists(folder) && !plat::CreateDirectory(folder))
            ok = false;

    const std::string ent = "Graficos\\Entrenamiento\\";
    ok = WriteExercises(ent) && ok;
    ok = team::WriteFace(ent + "ico_on.bmp", 160, 54, 0x90CAF9, 0x1E88E5, 0xE3F2FD) && ok;
    ok = team::WriteFaceMask(ent + "ico_on_alpha.bmp", 160, 54, Corners::All) && ok;
    ok = WriteEditorBackground(ent + "entrefondo.jpg", 13, true) && ok;
    ok = WriteEditorBackground(ent + "entrefondo2.jpg", 16, false) && ok;
    {
        const int w = 325, h = 505;
        Pixels px = team::Panel(w, h, 0x1B3A5C, 0x0A0F18, 0x90A4AE);
        for (int r = 0; r < 5; ++r) { // the five posts' plates
            const int left = r < 4 ? 3 : 39, top = r < 4 ? 81 + 65 * r : 380;
            for (int y = top + 18; y < top + 54 && y < h; ++y)
                for (int x = left + 20; x < left + 255; ++x)
                    px[static_cast<size_t>(y * w + x)] = team::Mix(0xECEFF1, 0xB0BEC5, y - top, 54);
        }
        ok = frame::Write(ent + "entrefondo3.jpg", pic::Jpeg(w, h, px)) && ok;
    }
    for (const auto& [shape, corners] : {std::pair{"up", Corners::Top}, std::pair{"center", Corners::None},
                                         std::pair{"down", Corners::Bottom}}) {
        const std::string stem = ent + "linea_" + shape + "_";
        ok = team::WriteFace(stem + "Off.bmp", 210, 17, 0xE3F2FD, 0xBBDEFB, 0x1E5A8C) && ok;
        ok = team::WriteFace(stem + "On.bmp", 210, 17, 0xFFF3C4, 0xF0D77A, 0xB08A1E) && ok;
        if (corners != Corners::None)
            ok = team::WriteFaceMask(stem + "Alpha.bmp", 210, 17, corners) && ok;
    }

    const std::string les = "Graficos\\Lesionados\\";
    ok = team::WriteFace(les + "linea_center.bmp", 579, 17, 0xFFEBEE, 0xFFCDD2, 0x8C1E2A) && ok;
    ok = team::WriteFace(les + "linea_h_center_on.bmp", 579, 17, 0xFFF3C4, 0xF0D77A, 0xB08A1E) && ok;
    for (const auto& [shape, corners] : {std::pair{"up", Corners::Top}, std::pair{"down", Corners::Bottom}}) {
        ok = team::WriteFace(les + "linea_" + shape + ".bmp", 579, 17, 0xFFEBEE, 0xFFCDD2, 0x8C1E2A) && ok;
        ok = team::WriteFaceMask(les + "linea_" + shape + "_alpha.bmp", 579, 17, corners) && ok;
        ok = team::WriteFace(les + "linea_h_" + shape + "_on.bmp", 579, 17, 0xFFF3C4, 0xF0D77A, 0xB08A1E) && ok;
        ok = team::WriteFaceMask(les + "linea_h_" + shape + "_on_alpha.bmp", 579, 17, corners) && ok;
    }
    ok = WriteBody(les + "jug_lesio_off.bmp", 0) && ok;
    ok = WriteBodyMask(les + "jug_lesio_alpha.bmp") && ok;
    ok = WriteBody(les + "jug_lesio_cabe.bmp", 1) && ok;
    ok = WriteBody(les + "jug_lesio_esto.bmp", 2) && ok;
    ok = WriteBody(les + "jug_lesio_pier.bmp", 3) && ok;
    ok = WriteBodyMask(les + "jug_lesio_gen_alpha.bmp") && ok;
    ok = WriteIcon(les + "h_on", les + "h_alpha.bmp", 14, 14, widgets::Shape::Cross, 0x43A047) && ok;
    ok = WriteIcon(les + "h_off", "", 14, 14, widgets::Shape::Cross, 0x9E9E9E) && ok;
    ok = WriteIcon(les + "h_vel", "", 14, 14, widgets::Shape::Cross, 0xE53935) && ok;
    for (const auto& [n, colour] : {std::pair{1, 0xCD7F32u}, std::pair{2, 0xC0C0C0u}, std::pair{3, 0xFFD700u}}) {
        const std::string stem = "Graficos\\ico_segu_" + std::to_string(n);
        ok = WriteIcon(stem, stem + "_alpha.bmp", 14, 12, widgets::Shape::Down, colour) && ok;
    }

    // The coaches' and the doctor's photos are the staff screen's department
    // pictures (StaffScreenPictures.h).

    // The backgrounds of the training (17), injuries (7) and records (12)
    // screens: plates under the day names, the physio panel, the records
    // table and the dream team. The insurance's (9) and the commercial
    // information's (42) follow.
    std::vector<art::Box> days;
    for (const art::Box& b : {art::Box{299, 116, 387, 128}, art::Box{312, 184, 401, 196}, art::Box{304, 252, 393, 264},
                              art::Box{336, 320, 425, 332}, art::Box{314, 388, 403, 400}, art::Box{300, 456, 389, 468},
                              art::Box{261, 524, 350, 536}})
        days.push_back({b.left + 13, b.top, b.right, b.bottom}); // the first letter stays on steel
    ok = WriteBackground(17, days) && ok;
    ok = WriteBackground(7, {art::Box{48, 507, 318, 560}}) && ok;
    ok = WriteBackground(12, {art::Box{5, 74, 594, 329}, art::Box{35, 372, 240, 560}}) && ok;
    // The insurance screen's (9): the information panel at its foot, light
    // under its captions and figures, the player's line above on steel.
    ok = WriteBackground(9, {art::Box{5, 538, 357, 566}}, true) && ok;
    // The commercial information's (42): plates under the dark headings and
    // captions (TV CONTRACT INFO, the match and season income, CATERING and
    // MERCHANDISING INFO, the figures' captions, the seasons' selectors);
    // the white figures and the cyan product names stay on steel.
    ok = WriteBackground(42, {art::Box{40, 64, 190, 84}, art::Box{236, 60, 376, 83}, art::Box{435, 60, 565, 83},
                              art::Box{24, 180, 180, 197}, art::Box{416, 180, 580, 197},
                              art::Box{250, 212, 308, 284}, art::Box{420, 454, 472, 496},
                              art::Box{90, 533, 142, 576}, art::Box{272, 200, 350, 212},
                              art::Box{436, 440, 512, 452}, art::Box{108, 520, 184, 532}},
                         true) &&
         ok;

    for (const auto& page : kTrainingHelpPages) {
        const std::string text = page[1];
        ok = team::Write(page[0], pic::Bytes(text.begin(), text.end())) && ok;
    }
    return ok;
}

} // namespace world
