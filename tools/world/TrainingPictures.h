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
#include "tools/world/DrillPictures.h"
#include "tools/world/PictureFiles.h"
#include "tools/world/Sketch.h"
#include "tools/world/TeamScreenPictures.h"
#include "tools/world/WidgetPictures.h"

namespace world {

namespace training {

using team::Corners;
using Pixels = std::vector<uint32_t>;

constexpr int kExercise = 65;

// Where a session shows how many players it trains (the screen writes the
// count in white, centred in 40,50-52,62 of the picture): a dark badge
// keeps it readable on grass and on the empty session alike.
constexpr double kCountX = 46, kCountY = 56, kCountRadius = 8.5;

// The drill of an exercise kind in a box of the picture.
inline void DrawDrill(frame::Picture& p, art::Box box, int kind)
{
    sketch::Canvas canvas(p, box);
    drill::Draw(canvas, kind);
}

inline void CountBadge(frame::Picture& p, int left, int top)
{
    sketch::Canvas canvas(p, {left, top, left + kExercise, top + kExercise}, kExercise);
    canvas.Fill(sketch::Circle(kCountX, kCountY, kCountRadius), 0x0A1420, 210);
    canvas.Outline(sketch::Circle(kCountX, kCountY, kCountRadius), 0xC8D8E8, 1.0);
}

// The exercise of each kind, as the pictures name it (the editor's
// captions, shortened to fit a session's picture).
inline constexpr const char* kExerciseLabels[29] = {
    "REST",     "PASSING",  "CONTROL",  "TACKLING", "CROSSING", "SPRINTS",  "SHUTTLE",  "SLALOM",
    "SHOTS",    "ONE-TWOS", "FREE-KICK", "PENALTY", "MATCH",    "STRENGTH", "FLEXIBLE", "RELAX",
    "1 ON 1",   "JUMPING",  "SPRINTS",  "SHUTTLE",  "SHOTS",    "ONE-TWOS", "FREE-KICK", "PENALTY",
    "MATCH",    "STRENGTH", "FLEXIBLE", "RELAX",    "REST",
};

// The kind's name in white on a dark band along the picture's top, clear
// of the count in its lower corner.
inline void LabelExercise(frame::Picture& p, int kind)
{
    constexpr int kBand = 12;
    frame::Picture label(kExercise, kBand, 0);
    frame::Label(label, kExerciseLabels[kind], 0xFFFFFF, 10);
    for (int y = 0; y < kBand; ++y)
        for (int x = 0; x < kExercise; ++x) {
            uint32_t& c = p.At(x, 1 + y);
            c = label.At(x, y) ? 0xFFFFFFu : team::Mix(c, 0x000000, 2, 3);
        }
}

inline frame::Picture ExercisePicture(int kind)
{
    frame::Picture p(kExercise, kExercise, 0);
    DrawDrill(p, {0, 0, kExercise, kExercise}, kind);
    LabelExercise(p, kind);
    CountBadge(p, 0, 0);
    return p;
}

inline bool WriteExercises(const std::string& folder)
{
    bool ok = true;
    for (int kind = 0; kind < 29; ++kind) {
        char name[16];
        std::snprintf(name, sizeof name, kind < 16 ? "jc_%02d.bmp" : "ep_%02d.bmp", kind < 16 ? kind : kind - 16);
        ok = frame::WriteBmp(folder + name, ExercisePicture(kind)) && ok;
    }
    return team::WriteFaceMask(folder + "jc_Alpha.bmp", kExercise, kExercise, Corners::All) && ok;
}

// An editor's background: a dark panel, the title band, and each item's
// drill beside the place of its caption, on a slate dark enough for the
// caption's white laid at half strength (4.5:1).
inline bool WriteEditorBackground(const std::string& name, int items, bool keepers)
{
    const int w = 325, h = 545;
    frame::Picture p(w, h, 0);
    p.pixels = team::Panel(w, h, keepers ? 0x3E2A10 : 0x10283E, 0x0A0F18, 0x90A4AE);
    for (int y = 20; y < 38; ++y)
        for (int x = 30; x < 297; ++x)
            p.At(x, y) = team::Mix(0x1565C0, 0x0D47A1, y - 20, 18);
    for (int k = 0; k < items; ++k) {
        const int left = k < 8 ? 2 : 162, top = 56 + 54 * (k % 8);
        for (int y = top + 1; y < top + 53; ++y)
            for (int x = left + 1; x < left + 159; ++x)
                p.At(x, y) = team::Mix(0x1A2428, 0x243036, y - top, 54);
        const bool rest = k == items - 1;
        DrawDrill(p, {left + 4, top + 3, left + 52, top + 51}, rest ? (keepers ? 28 : 0) : keepers ? k + 16 : k + 1);
    }
    return frame::WriteJpeg(name, p);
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

// The body of an injured player: a figure with the hurt part in red. The
// row draws it at its top edge and is as tall as the picture: the figure
// keeps two pixels clear above and below so that it stands inside its row.
struct BodyPart {
    int x0, y0, x1, y1, which;
};
inline constexpr int kBodyWidth = 20, kBodyHeight = 17;
inline constexpr BodyPart kBodyParts[] = {
    {8, 2, 12, 5, 1},   // head
    {6, 5, 14, 10, 2},  // trunk
    {6, 10, 9, 15, 3},  // legs
    {11, 10, 14, 15, 3},
};

inline int BodyPartAt(int x, int y)
{
    for (const BodyPart& b : kBodyParts)
        if (x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1)
            return b.which;
    return 0;
}

inline bool WriteBody(const std::string& name, int hurt)
{
    Pixels px(static_cast<size_t>(kBodyWidth * kBodyHeight), 0);
    for (int y = 0; y < kBodyHeight; ++y)
        for (int x = 0; x < kBodyWidth; ++x)
            if (const int part = BodyPartAt(x, y))
                px[static_cast<size_t>(y * kBodyWidth + x)] = part == hurt ? 0xE53935u : 0xECEFF1u;
    return team::Write(name, pic::Bmp(kBodyWidth, kBodyHeight, 24, px));
}

inline bool WriteBodyMask(const std::string& name)
{
    Pixels px(static_cast<size_t>(kBodyWidth * kBodyHeight), 0);
    for (int y = 0; y < kBodyHeight; ++y)
        for (int x = 0; x < kBodyWidth; ++x)
            px[static_cast<size_t>(y * kBodyWidth + x)] = BodyPartAt(x, y) ? 255u : 0u;
    return team::Write(name, pic::Bmp(kBodyWidth, kBodyHeight, 8, px, team::Greys()));
}

// A screen's background: the frame's steel panel with light plates where
// the screen writes dark text (screen boxes; the background starts at y 52).
// It reaches the screen's foot, where the frame's bottom bar fades in over
// it: the records' dream team and the physio panel end at y 560, below the
// other backgrounds' foot, and so do the training's last sessions.
// Bright plates also carry mid-toned texts (the insurance's blue caption).
inline frame::Picture BackgroundPicture(int number, const std::vector<art::Box>& plates, bool bright = false)
{
    constexpr int kTop = 52;
    const uint32_t tint = 0x1A2838 + static_cast<uint32_t>(number % 7) * 0x030204;
    frame::Picture p(frame::kBackgroundWidth, 600 - kTop, 0);
    art::Fill(p, {0, 0, p.width, p.height}, art::Shade(tint, 40), tint, art::Texture::Steel);
    frame::PaintLightPlates(p, plates, bright);
    return p;
}

inline bool WriteBackground(int number, const frame::Picture& p)
{
    char name[64];
    std::snprintf(name, sizeof name, "graficos\\fondos\\fondo%02d.jpg", number);
    return frame::WriteJpeg(name, p);
}

inline bool WriteBackground(int number, const std::vector<art::Box>& plates, bool bright = false)
{
    return WriteBackground(number, BackgroundPicture(number, plates, bright));
}

// The training screen's day rows: the first session's square of each (its
// three follow every 69 pixels).
inline constexpr int kSessionStep = 69;
inline constexpr int kSessionRows[7][2] = {{390, 91},  {419, 159}, {434, 227}, {440, 295},
                                           {427, 363}, {405, 431}, {379, 499}};

// The 21 sessions' places on the training background, as they show while
// no player is chosen: an empty square of dimmed grass in a dark rim, with
// the count's badge.
inline void PaintSessions(frame::Picture& p)
{
    for (const auto& row : kSessionRows)
        for (int n = 0; n < 3; ++n) {
            const int left = row[0] + kSessionStep * n, top = row[1] - frame::kBackgroundTop;
            sketch::Canvas canvas(p, {left, top, left + kExercise, top + kExercise}, kExercise);
            const sketch::Shape square = sketch::RoundBox(0.5, 0.5, kExercise - 0.5, kExercise - 0.5, 6);
            canvas.Fill(square, 0x0C141C, 200);
            canvas.Fill(sketch::RoundBox(3, 3, kExercise - 3, kExercise - 3, 4), 0x2E6A34, 0x1A4020, 3, kExercise - 3);
            canvas.Outline(sketch::Circle(kExercise / 2.0, kExercise / 2.0 - 4, 12), 0x5E9A64, 1.0);
            canvas.Fill(sketch::Capsule({kExercise / 2.0, 4}, {kExercise / 2.0, kExercise - 4}, 0.5), 0x5E9A64);
            canvas.Outline(square, 0x90A4AE, 1.0);
            CountBadge(p, left, top);
        }
}

// The day names' boxes on the screen. The week shown starts on a Sunday, so
// each row always names the same weekday; the screen writes the name's first
// letter in white and the rest in black from one pixel past it.
inline constexpr art::Box kDayLabels[7] = {{299, 116, 387, 128}, {312, 184, 401, 196}, {304, 252, 393, 264},
                                           {336, 320, 425, 332}, {314, 388, 403, 400}, {300, 456, 389, 468},
                                           {261, 524, 350, 536}};
inline constexpr char kDayInitials[] = "SMTWTFS";

// The width the screen gives a row's initial in its font; a wide letter's
// where the font cannot be measured.
inline int DayInitialWidth(int row)
{
    const int width = TextWidth("helneb9", std::string(1, kDayInitials[row]));
    return width > 0 ? width : 9;
}

// A plate under each day name, holding all of it: a dark cap under the white
// initial, light steel under the rest. Its top stays clear of the yellow
// MATCH DAY written just above the box.
inline void PaintDayPlates(frame::Picture& p)
{
    constexpr int kTop = frame::kBackgroundTop;
    for (int row = 0; row < 7; ++row) {
        const art::Box& b = kDayLabels[row];
        const art::Box plate{b.left - 4, b.top - kTop - 2, b.right + 4, b.bottom - kTop + 2};
        art::Fill(p, plate, 0xE4EAF0, 0xB8C4CE, art::Texture::Steel);
        art::Fill(p, {plate.left, plate.top, b.left + DayInitialWidth(row) + 1, plate.bottom}, 0x2A4A70, 0x142840,
                  art::Texture::Steel);
        art::Bevel(p, plate, 2);
    }
}

// COMMERCIAL INFO's profit figures (screen boxes: the shop's, the
// catering's and the product's) and the tone of the wells under them.
inline constexpr art::Box kProfitWells[] = {{470, 482, 560, 496}, {145, 562, 235, 576}, {315, 270, 405, 284}};
inline constexpr uint32_t kProfitWell = 0x7389A4;

// Backgrounds that carry light plates under the dark captions a screen
// writes on them, and slate strips under the white labels it lays by overlay
// (screen boxes).
struct PlatedBackground {
    int number;
    std::vector<art::Box> plates;
    std::vector<art::Box> strips = {};
    // Dark wells under small light captions, where the steel's light top
    // stands too near them.
    std::vector<art::Box> wells = {};
};
inline const PlatedBackground kPlatedBackgrounds[] = {
    {36, {{170, 124, 215, 136}, {334, 124, 378, 136}, {498, 124, 541, 136}, {170, 172, 215, 184},
          {334, 172, 378, 184}, {498, 172, 541, 184}}},
    // The scout's small light-blue SEARCH CRITERIA in a well.
    {40,
     {{271, 134, 310, 146}, {481, 138, 591, 162}, {457, 178, 493, 190}, {581, 178, 615, 190},
      {460, 211, 492, 223}, {581, 210, 615, 222}, {93, 214, 112, 226}, {282, 214, 302, 226},
      {510, 244, 564, 256}, {500, 277, 574, 289}, {85, 295, 121, 307}, {279, 295, 304, 307},
      {501, 310, 572, 322}, {518, 343, 556, 355}, {456, 376, 496, 388}, {579, 375, 617, 387}},
     {},
     {{393, 100, 576, 114}}},
    // The line-up's black TEAM RATING stars (the opponent's report's plates
    // lie on its pitch background, TacticPitchPictures.h); bars down the left
    // edge beside its sections' rows, under their turned names.
    {2, {{486, 162, 546, 173}}, {{13, 100, 28, 292}, {13, 320, 28, 415}, {13, 418, 28, 562}}},
    // CURRENT OFFERS writes each negotiation's row, dark figures and names,
    // on its background (the row's picture lights it only under the
    // pointer): a bed the size of each of its four rows' top lines (a plate
    // reaches 4 across and 3 down past its box), with a dark well under the
    // player's name, which the row writes in white. The scout's plate runs
    // under his name and a level ten's five stars (x 178-238).
    {34,
     {{98, 534, 240, 565}, {29, 99, 497, 128}, {29, 201, 497, 230}, {29, 303, 497, 332}, {29, 405, 497, 434}},
     {},
     {{62, 99, 143, 111}, {62, 201, 143, 213}, {62, 303, 143, 315}, {62, 405, 143, 417}}},
    // The briefcase: under each of its eight rows of a watched player (his
    // name and figures in black, dark red and blue, his club and contract in
    // navy and dark teal), from beside the badge to past the contract's years;
    // the scout's plate under his name and five stars (x 181-241).
    {19,
     {{101, 514, 243, 545}, {56, 95, 497, 131}, {56, 143, 497, 179}, {56, 191, 497, 227}, {56, 239, 497, 275},
      {56, 287, 497, 323}, {56, 335, 497, 371}, {56, 383, 497, 419}, {56, 431, 497, 467}}},
};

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
    // The pressed exercise: a dark navy in a light rim. Its captions are
    // white laid at half strength, which reads 4.5:1 only on a dark ground
    // (as on the items' own, above).
    ok = team::WriteFace(ent + "ico_on.bmp", 160, 54, 0x10284C, 0x0C2040, 0xE3F2FD) && ok;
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
        // The overlay strip under the white TRAINERS title.
        for (int y = 17; y < 41; ++y)
            for (int x = 32; x < 294; ++x)
                px[static_cast<size_t>(y * w + x)] =
                    team::Mix(frame::kOverlayStripTop, frame::kOverlayStripBottom, y - 17, 24);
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
    // INJURIES' rows, at rest and lit, with a dark well under the last
    // column, where what the player pays is written in white.
    const auto injuryRow = [](const std::string& name, uint32_t top, uint32_t bottom, uint32_t edge) {
        constexpr int kW = 579, kH = 17, kWellLeft = 531, kWellRight = 577;
        Pixels px = team::Panel(kW, kH, top, bottom, edge);
        for (int y = 2; y < kH - 2; ++y)
            for (int x = kWellLeft; x < kWellRight; ++x)
                px[static_cast<size_t>(y * kW + x)] = team::Mix(0x6A1420, 0x4A0C16, y - 2, kH - 4);
        return frame::Write(name, pic::Bmp(kW, kH, 24, px));
    };
    ok = injuryRow(les + "linea_center.bmp", 0xFFEBEE, 0xFFCDD2, 0x8C1E2A) && ok;
    ok = injuryRow(les + "linea_h_center_on.bmp", 0xFFF3C4, 0xF0D77A, 0xB08A1E) && ok;
    for (const auto& [shape, corners] : {std::pair{"up", Corners::Top}, std::pair{"down", Corners::Bottom}}) {
        ok = injuryRow(les + "linea_" + shape + ".bmp", 0xFFEBEE, 0xFFCDD2, 0x8C1E2A) && ok;
        ok = team::WriteFaceMask(les + "linea_" + shape + "_alpha.bmp", 579, 17, corners) && ok;
        ok = injuryRow(les + "linea_h_" + shape + "_on.bmp", 0xFFF3C4, 0xF0D77A, 0xB08A1E) && ok;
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
    frame::Picture training = BackgroundPicture(17, {});
    PaintDayPlates(training);
    PaintSessions(training);
    ok = WriteBackground(17, training) && ok;
    ok = WriteBackground(7, {art::Box{48, 507, 318, 560}}) && ok;
    // The records' "DREAM TEAM" caption (306 to 466 across, white) stands
    // right of the team's list: a dark tab joined to the list's plate
    // carries it as the list's title.
    frame::Picture records = BackgroundPicture(12, {art::Box{5, 74, 594, 329}, art::Box{35, 372, 240, 560}});
    const art::Box tab{242, 370 - frame::kBackgroundTop, 472, 391 - frame::kBackgroundTop};
    art::Fill(records, tab, 0x284A78, 0x142848, art::Texture::Plain);
    art::Bevel(records, tab, 2);
    ok = WriteBackground(12, records) && ok;
    // The insurance screen's (9): the information panel at its foot, light
    // under its captions and figures, the player's line above on steel. Its
    // small mid-blue MONTHLY COST wants a near-black slot for 4.5:1 (white
    // gives it 4.3 at most).
    frame::Picture insurance = BackgroundPicture(9, {art::Box{5, 538, 357, 566}}, true);
    art::Fill(insurance, {186, 539 - frame::kBackgroundTop, 358, 555 - frame::kBackgroundTop}, 0x000408, 0x000408,
              art::Texture::Plain);
    ok = WriteBackground(9, insurance) && ok;
    // The commercial information's (42): plates under the dark headings and
    // captions (TV CONTRACT INFO, the match and season income, CATERING and
    // MERCHANDISING INFO, the figures' captions, the seasons' selectors);
    // the white figures and the cyan product names stay on steel. The three
    // profits, white or, after a loss, dark red with no sign, stand in wells
    // of the one tone where both reach 3.5:1 (no tone gives either more
    // without taking it from the other).
    frame::Picture commercial =
        BackgroundPicture(42,
                          {art::Box{40, 64, 190, 84}, art::Box{236, 60, 376, 83}, art::Box{435, 60, 565, 83},
                           art::Box{24, 180, 180, 197}, art::Box{416, 180, 580, 197}, art::Box{250, 212, 308, 284},
                           art::Box{420, 454, 472, 496}, art::Box{90, 533, 142, 576}, art::Box{272, 200, 350, 212},
                           art::Box{436, 440, 512, 452}, art::Box{108, 520, 184, 532}},
                          true);
    for (const art::Box& profit : kProfitWells) {
        const art::Box well{profit.left - 2, profit.top - frame::kBackgroundTop - 1, profit.right + 2,
                            profit.bottom - frame::kBackgroundTop + 1};
        art::Fill(commercial, well, kProfitWell, kProfitWell, art::Texture::Plain);
    }
    ok = WriteBackground(42, commercial) && ok;

    // Light plates under the dark captions and stars of the youth team (36),
    // the scout (40), the line-up (2), the current offers (34) and the
    // briefcase (19); their light texts stay on steel.
    for (const PlatedBackground& b : kPlatedBackgrounds) {
        frame::Picture p = BackgroundPicture(b.number, b.plates);
        frame::PaintOverlayStrips(p, b.strips);
        for (const art::Box& w : b.wells) {
            const art::Box well{w.left - 3, w.top - frame::kBackgroundTop - 2, w.right + 3,
                                w.bottom - frame::kBackgroundTop + 2};
            art::Fill(p, well, 0x101C2C, 0x0C1624, art::Texture::Plain);
            art::Bevel(p, well, 1);
        }
        ok = WriteBackground(b.number, p) && ok;
    }

    for (const auto& page : kTrainingHelpPages) {
        const std::string text = page[1];
        ok = team::Write(page[0], pic::Bytes(text.begin(), text.end())) && ok;
    }
    return ok;
}

} // namespace world
