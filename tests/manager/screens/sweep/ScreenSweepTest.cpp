// Every screen a player reaches in a played season, opened as he opens it:
// the manager menu's four tabs and each of their entries, the news, and the
// views of the screens that switch them; before the league starts, the squad
// numbers and the first champion's screen; on a match day, the TV offers and
// the report's European results; over a first season with the full national
// leagues, the season and award screens with each of their countries. The
// texts cut by their boxes are collected from the run log, each under the
// screen that drew it; none is allowed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "manager/app/menus/MainMenuScreen.h"
#include "manager/app/menus/ManagerMenuScreen.h"
#include "manager/app/menus/SaveSlotDialog.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/playerlist/PlayerListScreen.h"
#include "manager/app/program/Career.h"
#include "manager/app/program/MatchDisplaySettings.h"
#include "manager/app/savegame/SavedGame.h"
#include "platform/FileSystem.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/app/menus/StaffCharacters.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/club/HumanClub.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "manager/screens/club/CateringScreen.h"
#include "manager/screens/club/TvOffersScreen.h"
#include "manager/screens/club/FinanceScreen.h"
#include "manager/screens/club/ground/GroundScreen.h"
#include "manager/screens/competitions/LeagueTableFixture.h"
#include "manager/screens/competitions/cups/CupRoundScreen.h"
#include "manager/screens/competitions/cups/GroupCupScreen.h"
#include "manager/screens/competitions/awards/PreseasonScreen.h"
#include "manager/screens/competitions/leagues/EnglishTables.h"
#include "manager/screens/competitions/results/ResultsScreen.h"
#include "manager/screens/competitions/season/CompetitionHomeScreen.h"
#include "manager/screens/competitions/widgets/CountryFlagButton.h"
#include "manager/screens/competitions/season/LeagueTableScreen.h"
#include "manager/screens/matchday/MatchDayDialog.h"
#include "manager/screens/matchday/MatchReportScreen.h"
#include "manager/screens/team/TrainingScreen.h"
#include "manager/screens/sweep/LaidTexts.h"
#include "manager/screens/sweep/PixelContrast.h"
#include "manager/screens/sweep/Repaint.h"
#include "manager/screens/sweep/SweepStates.h"
#include "manager/screens/sweep/SweepSteps.h"
#include "manager/screens/transfers/latest/LatestTransfersScreen.h"
#include "manager/screens/transfers/player_card/PlayerInfoScreen.h"
#include "manager/screens/transfers/search/SquadScreen.h"
#include "platform/RunLog.h"
#include "pxlkit/graphics2d/FontInfo.h"
#include "pxlkit/graphics2d/FontRegistry.h"
#include "pxlkit/graphics2d/TextWatch.h"
#include "support/Contrast.h"
#include "support/InkContrast.h"
#include "support/ScreenShot.h"
#include "tools/world/GameArt.h"

namespace {

constexpr uint32_t kClub = 301;
constexpr uint32_t kMenu = 911, kBack = 900, kEndTurn = 915;
constexpr uint32_t kSave = 912;  // the manager menu's SAVE: the slot list
constexpr uint32_t kLoad = kScreenMainMenu;  // LOAD's list shows over the main menu
constexpr int kTicksOnAScreen = 12; // of 50 ms: openings, fades and first paints
constexpr int kTicksOnADialog = 3;
constexpr int kSweepBackgroundTop = 52;  // where the frame draws a screen's background

using sweep::FindCaptionedButtons;
using sweep::Middle;
using sweep::OnShown;
using sweep::Press;
using sweep::PressMiddle;
using sweep::Step;
using sweep::Visit;
using sweep::Walk;

// The screens whose controls show nothing at rest, and why that is right.
struct KeptBare {
    uint32_t screen;
    const char* reason;
};
const KeptBare kBareKept[] = {
    {959, "the briefcase's rows light under the pointer; at rest the row's own texts show"},
    {958, "a negotiation's row lights its top line under the pointer; the bed under that line is in the "
          "background, but the row's box also holds the thread's letters below it"},
    {931, "SPONSORSHIP's stand sides paint their one picture (kept in the pressed row) themselves, at rest too"},
    {960, "the product marks: only the chosen product's shows, the names beside them are labels"},
    {998, "MATCH TYPE's types light only when chosen; at rest the pitch pictures of its background show them"},
    {kScreenMainMenu, "the main menu's options, credits, load, replays and exit light under the pointer; at rest its "
                      "picture shows them"},
};

bool BareKept(uint32_t screen)
{
    for (const KeptBare& k : kBareKept)
        if (k.screen == screen)
            return true;
    return false;
}

// The weakest contrast a text may have against the ground under its glyphs;
// the small fonts need more.
constexpr double kLeastContrast = 3.0, kLeastSmallContrast = 4.5;
constexpr int kSmallFont = 12;  // line heights below this are small

// A kept entry's ground when any will do.
constexpr uint32_t kAnyGround = 0xFFFFFFFF;
// Texts drawn dim on purpose: the screen (0 for any), the colour they are
// laid in, the ratio they keep on the ground they are drawn on (the median
// over their glyphs, as the sweep measures it, as a 16-bit screen shows
// them: it fails below the floor) and why they stand under the sweep's own
// figure. A floor under 3:1 says in `under3` why 3:1 cannot be had. An
// entry that names its text keeps that text alone; one that names a ground
// keeps it only on that ground (within 16 a channel of the one the log
// names).
struct DimKept {
    uint32_t screen;
    uint32_t colour;
    double floor;
    const char* reason;
    const char* under3 = nullptr;
    const char* text = nullptr;
    uint32_t ground = kAnyGround;
};
constexpr double kKeptLeast = 3.0;
// The exercise editor washes an exercise no coach of the club runs with
// white at half strength, and its captions are white laid at half strength
// over that: 1.86 to 1.93:1, on the wash's grey. Each caption the sweep's
// club leaves disabled; the same words on a pressed exercise's navy are not
// kept.
constexpr uint32_t kWash = 0x8E9496;
constexpr const char* kPopupItem = "a pop-up menu's item at rest, white on the face all pop-up items share";
constexpr uint32_t kPopupFace = 0x7593BB;
constexpr const char* kWashedExercise = "a caption of the exercise editor's disabled exercise, under its white wash";
constexpr const char* kWashedUnder3 = "a disabled exercise stands under a white wash, as a disabled control does";
const DimKept kDimKept[] = {
    // The chart's losses' scale, small and red, on the white well under it:
    // 3.9:1, red's best on any ground.
    {929, 0xFF1C00, 3.8, "FINANCE's chart's losses' scale, small and red on its white well"},
    // A played cup day writes its small white figure on the cup's olive,
    // the colour the cup's whole set of screens shares.
    {922, 0xFFFFFF, 4.0, "FIXTURES' played cup days, white on their cup's olive"},
    // COMMERCIAL INFO's profits, small, white or (after a loss, with no
    // sign) dark red, in wells of the one tone that gives both 3.5:1.
    {960, 0xFFFFFF, 3.5, "COMMERCIAL INFO's profits, white in the wells they share with the losses' dark red"},
    {960, 0x6E0000, 3.5, "COMMERCIAL INFO's losses, dark red in the wells they share with the profits' white"},
    // The same places of a line carry the dark blue names and the player's
    // club's yellow: no single tone gives both 4.5:1. The line takes the
    // tone where the two meet, 3.58:1 each at its weakest pixel (3.6 to
    // 3.7:1 over a name's glyphs).
    {920, 0xFFFF55, 3.55, "RESULTS' lines mark the player's club in yellow on the tone it shares with the dark "
                          "blue names"},
    {920, 0x26205A, 3.55, "RESULTS' dark blue names on the tone they share with the player's club's yellow"},
    // The message box lights its Yes and No in yellow on the lit face's
    // orange, in a small font.
    {911, 0xFFFF00, 4.15, "the message box's lit Yes and No, yellow in a small font on the lit face's orange"},
    // LOAD greys the free slots, which cannot be chosen, on the list's bars.
    {kLoad, 0x606878, 2.5, "LOAD's free slots, greyed out on the list's light bars",
     "a row that cannot be chosen stands dim, as a disabled control does"},
    // A contract's disabled check box greys its caption on the bar the
    // enabled ones write black on: the black wants a ground of luminance
    // 0.175 at least, the grey (0xB4B4B4) 0.0625 at most. The offer page's
    // right column writes its matches to renewal on the cream bar of its
    // bonuses, 1.57:1.
    {955, 0xB4B4B4, 1.55, "the contract's disabled check box captions, greyed out on their bar",
     "a disabled control stands dim, on the ground its enabled neighbours' black needs"},
    // White laid by overlay doubles the tone under it: the best ground, a
    // tone just under half brightness, gives 3.97:1, short of 4.5 whatever
    // the picture. The ground's slate strips give its small titles 3.8.
    {931, 0xFFFFFF, 3.75, "the ground's CAPACITY, weeks and OFFERS titles, white by overlay on their slate strips"},
    // The small labels the club screens lay into their backgrounds by the
    // same overlay, on the strips that give them their most.
    {944, 0xFFFFFF, 3.75, "BOARD's MANAGER, APPLY FOR LOAN and BONUS headings, white by overlay on their strips"},
    {957, 0xFFFFFF, 3.75, "MERCHANDISING's SOLD, MAKE, TOTAL, STOCK, totals' and SHOPS labels, white by overlay"},
    {965, 0xFFFFFF, 3.75, "CATERING's SOLD, ORDERS, TOTAL and STOCK labels, white by overlay on their strips"},
    {938, 0xFFFFFF, 3.75, "SCORERS' title and its graph's GOALS, white by overlay on their strips"},
    {969, 0xFFFFFF, 3.75, "SEASON GRAPH's league names, upright white by overlay on the scale's rail"},
    {988, 0xFFFFFF, 3.75, "EUROPEAN RESULTS' country labels, white by overlay on the strips above the panels"},
    {923, 0xFFFFFF, 3.75, "LINE-UP's LINE-UP, SUBSTITUTES and RESERVES, turned, white by overlay on their bars"},
    {947, 0xFFFFFF, 3.75, "the finals' competition titles, white by overlay on their boxes' strips"},
    {949, 0xFFFFFF, 3.75, "TEAMS IN CHAMPIONSHIPS' competition headers, white by overlay on their plates"},
    {977, 0xFFFFFF, 3.75, "EURO CLASSIFICATIONS' league titles, white by overlay on their strips"},
    {932, 0xFFFFFF, 1.8, kWashedExercise, kWashedUnder3, "PASSING", kWash},
    {932, 0xFFFFFF, 1.8, kWashedExercise, kWashedUnder3, "PRACTICE", kWash},
    {932, 0xFFFFFF, 1.8, kWashedExercise, kWashedUnder3, "BALL", kWash},
    {932, 0xFFFFFF, 1.8, kWashedExercise, kWashedUnder3, "CONTROL", kWash},
    {932, 0xFFFFFF, 1.8, kWashedExercise, kWashedUnder3, "TACKLING", kWash},
    {932, 0xFFFFFF, 1.8, kWashedExercise, kWashedUnder3, "SPRINTS", kWash},
    {932, 0xFFFFFF, 1.8, kWashedExercise, kWashedUnder3, "SHUTTLE", kWash},
    {932, 0xFFFFFF, 1.8, kWashedExercise, kWashedUnder3, "RUNS", kWash},
    {932, 0xFFFFFF, 1.8, kWashedExercise, kWashedUnder3, "SLALOM", kWash},
    {932, 0xFFFFFF, 1.8, kWashedExercise, kWashedUnder3, "SHOTS ON", kWash},
    {932, 0xFFFFFF, 1.8, kWashedExercise, kWashedUnder3, "GOAL", kWash},
    {932, 0xFFFFFF, 1.8, kWashedExercise, kWashedUnder3, "ONE-TWOS", kWash},
    {932, 0xFFFFFF, 1.8, kWashedExercise, kWashedUnder3, "PENALTY", kWash},
    {932, 0xFFFFFF, 1.8, kWashedExercise, kWashedUnder3, "STRENGTH", kWash},
    {932, 0xFFFFFF, 1.8, kWashedExercise, kWashedUnder3, "TRAINING", kWash},
    // The card's pop-up menus write their items' small white words on the
    // blue face every pop-up item shares at rest: 3.2:1 (lit, 5.1:1). Kept
    // by that face, whichever word a menu holds (TRAINING on a match day,
    // OFFER and LOAN PLAYER on another club's player).
    {955, 0xFFFFFF, 3.15, kPopupItem, nullptr, nullptr, kPopupFace},
    // CONFIGURATION greys the values of the settings its device or its
    // sound leaves off; the disabled button writes its word twice at half
    // strength, the second pass measured on the first.
    {999, 0x000000, 2.1, "CONFIGURATION's values of settings the device or the sound leaves off, greyed on their wells",
     "a disabled control stands dim, as a disabled control does"},
};

// The kept entry for a text short of the sweep's figure, or null. A text
// under its entry's floor is not kept.
// Whether two colours lie within 16 a channel of each other.
bool NearColour(uint32_t a, uint32_t b)
{
    for (int shift : {16, 8, 0})
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 16)
            return false;
    return true;
}

const DimKept* KeptFor(uint32_t screen, uint32_t colour, uint32_t ground, const std::string& text)
{
    for (const DimKept& k : kDimKept)
        if ((k.screen == 0 || k.screen == screen) && k.colour == colour && (!k.text || text == k.text) &&
            (k.ground == kAnyGround || (ground != kAnyGround && NearColour(k.ground, ground))))
            return &k;
    return nullptr;
}

// A text short of the sweep's figure, as the watcher logs it: "<ratio>
// <colour> <ground> <box> <font> <text>".
bool DimIsKept(uint32_t screen, const std::string& dim)
{
    size_t at = 0;
    for (int field = 0; field < 5 && at != std::string::npos; ++field)
        at = dim.find(' ', at + 1);
    const size_t colourAt = dim.find(' ') + 1;
    const uint32_t colour = static_cast<uint32_t>(std::stoul(dim.substr(colourAt, 6), nullptr, 16));
    // The ground as the log names it, or none (a text measured from the
    // picture's pixels names none).
    const std::string groundField = dim.substr(colourAt + 7, 6);
    char* end = nullptr;
    const unsigned long groundValue = std::strtoul(groundField.c_str(), &end, 16);
    const bool named = end && *end == '\0' && groundField.size() == 6;
    const uint32_t ground = named ? static_cast<uint32_t>(groundValue) : kAnyGround;
    const DimKept* k = KeptFor(screen, colour, ground, at == std::string::npos ? "" : dim.substr(at + 1));
    return k && std::stod(dim) >= k->floor;
}

// The figure a text in the font must reach.
double LeastFor(const CPxlFontInfo* font)
{
    return font && font->FontHeight() < kSmallFont ? kLeastSmallContrast : kLeastContrast;
}

std::set<std::string> gDimLogged;
// A text short of its figure, logged once as "dim <ratio> <colour> <ground>
// <box> <font> <text>".
void LogDim(double ratio, uint32_t colour, const char* ground, const CRectangulo& box, const char* font,
            const char* text)
{
    char head[160];
    std::snprintf(head, sizeof head, "dim %.2f %06X %s %d,%d-%d,%d %s ", ratio, colour, ground, box.left, box.top,
                  box.right, box.bottom, font);
    const std::string line = head + std::string(text);
    if (gDimLogged.insert(line).second)
        plat::RunLogLine(line);
}

// The texts measured while the log is open, by place, colour and text: one
// laid again on its own ink (a view repainting a figure over itself) is not
// measured again against that ink.
std::set<std::string> gMeasured;
// Each text laid on while the run log is open: the contrast of its fully
// inked pixels against what lay under them (the median of the pixels'
// ratios), logged when it falls short.
void WatchText(const CTextInk& ink)
{
    sweep::NoteLaidText(ink);
    const size_t n = ink.before.size();
    if (n == 0 || ink.after.size() != n)
        return;
    char place[64];
    std::snprintf(place, sizeof place, "%d,%d-%d,%d %06X ", ink.box.left, ink.box.top, ink.box.right, ink.box.bottom,
                  ink.colour.Value() & 0xFFFFFF);
    const bool again = !gMeasured.insert(place + std::string(ink.text)).second;
    if (again && std::equal(ink.before.begin(), ink.before.end(), ink.after.begin(),
                            [](CColor a, CColor b) { return (a.Value() & 0xFFFFFF) == (b.Value() & 0xFFFFFF); }))
        return;
    const double ratio = contrast::InkRatio(ink, true);
    if (ratio >= LeastFor(ink.font))
        return;
    // The ground named is the one of middle brightness under the glyphs.
    char middle[8];
    std::snprintf(middle, sizeof middle, "%06X", contrast::InkGround(ink));
    LogDim(ratio, ink.colour.Value() & 0xFFFFFF, middle, ink.box, ink.font ? ink.font->name : "?", ink.text);
}

// The texts a screen shows that no text call lays: captions that are
// pictures. The sweep measures them from the shown picture in their box,
// against the same figures and kept table as the texts the call draws: the
// colour names the text there. (A text laid into a picture and copied or
// blended onto the screen is followed there by itself: LaidTexts.h.)
struct LaidText {
    uint32_t screen;
    CRectangulo box;   // in the window's picture
    // As the screen lays it: small fonts need more. Null for a caption
    // painted in its picture, 12 pixels high.
    const char* font;
    uint32_t colour;
    const char* text;
    // The control that carries the text, when it is not always there: the
    // box is then its place, and nothing is measured without it.
    CPxlWindow* (*control)(CPxlWindow& shown) = nullptr;
};

CPxlWindow* GroupSwitch(CPxlWindow& shown)
{
    auto* results = dynamic_cast<CResultsScreen*>(&shown);
    auto* groups = results ? dynamic_cast<CGroupCupScreen*>(results->view) : nullptr;
    return groups && groups->switchButton.Created() ? &groups->switchButton : nullptr;
}

// Only captions painted into a button's pictures by the world's art: no text
// call lays them, so there is nothing to follow.
const LaidText kLaidTexts[] = {
    {920, {}, nullptr, 0xFFF4D0, "the group stage's GROUPS switch", GroupSwitch},
};

// Measures the texts laid outside the text call on the window shown as
// `screen`: those laid into a picture that reached it by a copy, and those
// of the hand list.
void MeasureLaid(CPxlWindow& shown, uint32_t screen)
{
    CPxlDialog* owner = dynamic_cast<CPxlDialog*>(&shown);
    if (!owner || !owner->buffer)
        owner = shown.SurfOwner();
    if (!owner || !owner->buffer)
        return;
    CPxlSurface& picture = *owner->buffer;
    for (const sweep::ShownText& t : sweep::TakeShownTexts(picture)) {
        const double ratio = pixels::TextRatio(picture, t.box - picture.Offs());
        if (ratio < LeastFor(t.font))
            LogDim(ratio, t.colour, "pixels", t.box, t.font ? t.font->name : "?", t.text.c_str());
    }
    for (const LaidText& t : kLaidTexts) {
        if (t.screen != screen)
            continue;
        CRectangulo box = t.box;
        if (t.control) {
            CPxlWindow* c = t.control(shown);
            if (!c)
                continue;
            const CRectangulo at = c->AbsRect(), origin = owner->AbsRect();
            box = CRectangulo(at.left - origin.left, at.top - origin.top, at.right - origin.left,
                              at.bottom - origin.top);
        }
        const double ratio = pixels::TextRatio(picture, box);
        const CPxlFontInfo* font = t.font ? PxlGetFontInfo(t.font) : nullptr;
        if (ratio < LeastFor(font))
            LogDim(ratio, t.colour, "pixels", box, t.font ? t.font : "picture", t.text);
    }
}

// The background's colour at a screen point, as 0xRRGGBB.
uint32_t BackgroundColour(CPxlSurface& background, int x, int y)
{
    const uint32_t raw = background.GetPixel(x, y - kSweepBackgroundTop);
    if (background.Depth() != 16)
        return raw & 0xFFFFFF;
    const uint32_t r = (raw >> 11) & 0x1F, g = (raw >> 5) & 0x3F, b = raw & 0x1F;
    return (r * 255 / 31) << 16 | (g * 255 / 63) << 8 | (b * 255 / 31);
}

// Whether the screen's background carries a face under the box: the mean
// colour inside it (clear of a face's softened edge) stands off the mean of
// the ring round it.
bool FaceUnder(CPxlWindow& screen, const CRectangulo& box)
{
    auto* managerScreen = dynamic_cast<CManagerScreen*>(&screen);
    if (!managerScreen || !managerScreen->background.Created())
        return false;
    CPxlSurface& background = managerScreen->background;
    const CRectangulo bounds(0, kSweepBackgroundTop, background.Width(), kSweepBackgroundTop + background.Height());
    double inside[3] = {}, ring[3] = {};
    int insideCount = 0, ringCount = 0;
    for (int y = box.top - 4; y < box.bottom + 4; ++y)
        for (int x = box.left - 4; x < box.right + 4; ++x) {
            if (x < bounds.left || y < bounds.top || x >= bounds.right || y >= bounds.bottom)
                continue;
            const bool in = x >= box.left + 3 && y >= box.top + 3 && x < box.right - 3 && y < box.bottom - 3;
            const bool around = x < box.left - 1 || y < box.top - 1 || x >= box.right + 1 || y >= box.bottom + 1;
            if (!in && !around)
                continue;
            const uint32_t c = BackgroundColour(background, x, y);
            double* sum = in ? inside : ring;
            for (int k = 0; k < 3; ++k)
                sum[k] += (c >> (16 - 8 * k)) & 0xFF;
            ++(in ? insideCount : ringCount);
        }
    if (insideCount == 0 || ringCount == 0)
        return false;
    double apart = 0;
    for (int k = 0; k < 3; ++k)
        apart = std::max(apart, std::abs(inside[k] / insideCount - ring[k] / ringCount));
    return apart > 32;
}

// Controls under the window that light up under the pointer or when pressed
// but show no picture at rest, neither their own nor a face the screen's
// background carries under them: a bare one is seen only as its caption,
// or not at all, before the mouse reaches it.
void FindBareControls(CPxlWindow& screen, CPxlWindow& w, std::vector<std::string>& out)
{
    for (CPxlWindow* c = w.FirstChild(); c; c = c->NextWnd()) {
        bool lit = false;
        for (int row = 1; row < 4; ++row)
            lit = lit || c->images[row].count > 0;
        const CRectangulo at = c->AbsRect();
        if (lit && c->images[0].count == 0 && !FaceUnder(screen, at))
            out.push_back(std::to_string(c->CtlId()) + " at " + std::to_string(at.left) + "," + std::to_string(at.top));
        FindBareControls(screen, *c, out);
    }
}

void Note(const std::string& line) { plat::RunLogLine(line); }

// The name of the last picture the sweep kept (or would have kept).
std::string gLastShot;

// A comparison of the window's picture, with the texts' watch paused:
// nothing it lays is measured again. Logged as "<kind> <window> <pixels
// apart> after <last shot>" when it finds them apart; its pictures are kept
// as "<kind>-<n>-<window>-after-<last shot>".
void ComparePicture(const char* kind, const std::string& window,
                    const std::function<sweep::Repainted(const std::string& shot)>& compare)
{
    static std::map<std::string, int> taken;
    int& n = taken[kind];
    PxlSetTextWatcher(nullptr);
    sweep::PauseLaidTexts(true);
    char shot[32];
    std::snprintf(shot, sizeof shot, "%s-%03d-", kind, n);
    const sweep::Repainted r = compare(shot + window + "-after-" + gLastShot);
    sweep::PauseLaidTexts(false);
    PxlSetTextWatcher(WatchText);
    if (r.apart) {
        ++n;
        Note(std::string(kind) + " " + window + " " + sweep::Describe(r) + " after " + gLastShot);
    }
}

// The window painted whole at once, from its ground, against what its own
// repaints left on the screen after the sweep's last click (Repaint.h):
// logged as "repaint ..." when they differ. The window keeps the whole
// picture.
void CheckRepaint(CPxlWindow& shown, const std::string& window)
{
    // A tab under the pointer plays its caption over the tab menu, which
    // fades under it: the menu is compared once the pointer has left.
    if (auto* screen = dynamic_cast<CManagerScreen*>(&shown); screen && screen->hoveredTab >= 0)
        return;
    ComparePicture("repaint", window, [&](const std::string& shot) { return sweep::RepaintWhole(shown, shot); });
}

// The dialog against a fresh opening of its class in the same state
// (sweep::OpenAfresh), after a press inside it: logged as "fresh ..." when
// they differ.
void CheckFresh(CPxlWindow& shown, const std::string& window)
{
    if (const auto open = sweep::OpenAfresh(shown))
        ComparePicture("fresh", window, [&](const std::string& shot) { return sweep::AgainstFresh(shown, open, shot); });
}

// Every list tab strip under the window.
void FindTabStrips(CPxlWindow& w, std::vector<CListTabStrip*>& out)
{
    for (CPxlWindow* c = w.FirstChild(); c; c = c->NextWnd()) {
        if (auto* strip = dynamic_cast<CListTabStrip*>(c))
            out.push_back(strip);
        FindTabStrips(*c, out);
    }
}

// Steps that press each tab of the screen's list tab strips in turn, the
// first again at the end.
std::vector<Step> EveryListTab()
{
    std::vector<Step> steps;
    for (int tab : {1, 2, 0})
        steps.push_back([tab](CPxlWindow& shown) {
            std::vector<CListTabStrip*> strips;
            FindTabStrips(shown, strips);
            for (CListTabStrip* strip : strips) {
                const int width = strip->tabPictures[0].Width() / CListTabStrip::kTabs;
                const CPunto at(width * tab + width / 2, strip->Height() / 2);
                strip->Pxl_OnLButtonDown(at, kMkLButton);
                strip->Pxl_OnLButtonUp(at, kMkLButton);
            }
        });
    return steps;
}

// The scripted competition screens, but for the champion's screen of a
// competition that ends while the career plays, which `onHome` shows, and
// the season and award screens a career runs, which `onSeason` runs when
// given.
class HomeSweep : public world::ScriptedScreens {
public:
    std::function<void(uint32_t competition, uint16_t team)> onHome;
    std::function<bool(ESeasonScreen screen, int month, int year, uint32_t& endCode)> onSeason;
    void ShowCompetitionHome(uint32_t competition, uint16_t team) override
    {
        world::ScriptedScreens::ShowCompetitionHome(competition, team);
        if (onHome)
            onHome(competition, team);
    }
    bool ShowSeasonScreen(ESeasonScreen screen, int month, int year, bool run, uint32_t& endCode) override
    {
        if (run && onSeason)
            return onSeason(screen, month, year, endCode);
        return world::ScriptedScreens::ShowSeasonScreen(screen, month, year, run, endCode);
    }
    // The program's own screen, run.
    bool RunProgramSeasonScreen(ESeasonScreen screen, int month, int year, uint32_t& endCode)
    {
        return CProgramCompetitionScreens::ShowSeasonScreen(screen, month, year, true, endCode);
    }
};

// Every country flag under the window.
void FindCountryFlags(CPxlWindow& w, std::vector<CCountryFlagButton*>& out)
{
    for (CPxlWindow* c = w.FirstChild(); c; c = c->NextWnd()) {
        if (auto* flag = dynamic_cast<CCountryFlagButton*>(c))
            out.push_back(flag);
        FindCountryFlags(*c, out);
    }
}

class ScreenSweep : public LeagueTableFixture {
protected:
    void SetUp() override
    {
        LeagueTableFixture::SetUp();
        // As the program and a career's preparation load them.
        LoadSharedPictures();
        LoadStaffMenuPictures();
        LoadStaffMonitorPictures();
        logPath = (std::filesystem::current_path() / "sweep.log").string();
    }
    void TearDown() override
    {
        gCompetitionScreens = &run.screens;
        CloseLog();
        FreeStaffMenuPictures(true);
        FreeStaffMonitorPictures(true);
        FreeSharedPictures();
        LeagueTableFixture::TearDown();
    }

    // The run log, with the texts watched while it is open.
    bool OpenLog()
    {
        gDimLogged.clear();
        gMeasured.clear();
        sweep::FollowLaidTexts(true);
        PxlSetTextWatcher(WatchText);
        return plat::OpenRunLog(logPath.c_str());
    }
    static void CloseLog()
    {
        PxlSetTextWatcher(nullptr);
        sweep::FollowLaidTexts(false);
        plat::CloseRunLog();
    }

    // A career at the club played until its league has three matchdays behind
    // it; the career's turns reach `onTurn` when given.
    void PlayIntoTheSeason(const std::function<void()>& options = nullptr,
                           const std::function<void(CTeam*, uint32_t, uint32_t)>& onTurn = nullptr)
    {
        ASSERT_TRUE(run.Start(7, kClub, options));
        club = run.HumanTeam();
        ASSERT_NE(club, nullptr);
        CCompetition* league = gRegistry->Find(club->leagueId);
        ASSERT_NE(league, nullptr);
        run.screens.onTurn = onTurn;
        CCareerScreens* saved = gCareerScreens;
        if (onTurn)
            gCareerScreens = &run.screens;
        for (int n = 0; n < 150 && league->GetPlayed(static_cast<uint16_t>(club->id)) < 3; ++n)
            run.RunDay();
        gCareerScreens = saved;
        run.screens.onTurn = nullptr;
        ASSERT_GE(league->GetPlayed(static_cast<uint16_t>(club->id)), 3);
    }

    // The hub's own button for a visit with no tab: the manager menu's NEWS,
    // the match report's EURO RESULTS; null when the hub has none for it.
    static CPxlWindow* OwnButton(CManagerScreen& hub, uint32_t visit)
    {
        if (auto* menu = dynamic_cast<CManagerMenuScreen*>(&hub))
            return visit == kSave ? &menu->saveButton : &menu->newsButton;
        if (auto* report = dynamic_cast<CMatchReportScreen*>(&hub))
            return report->euroResults.Created() ? &report->euroResults : nullptr;
        if (auto* preMatch = dynamic_cast<CMatchDayDialog*>(&hub))
            return &preMatch->gameOptionsButton;
        if (auto* mainMenu = dynamic_cast<CMainMenuScreen*>(&hub))
            return &mainMenu->replaysButton;
        return nullptr;
    }

    // Every visit made from the hub screen, which ends with `leave` once
    // they are done; `play` runs the game while the visits are made (a
    // manager's turn from the manager menu when not given) and is handed the
    // flag that tells they are done. The run log marks each visit with
    // "visit <id>". A sweep inside another's play (a turn on a day the outer
    // one plays) drives the screens alone until it ends.
    void Sweep(const std::vector<Visit>& visits, uint32_t hub = kMenu,
               const std::function<void(const bool& done)>& play = nullptr)
    {
        // The days ran with the shell's scripted screens; the player meets
        // the program's own.
        const bool outermost = sweeps == 0;
        if (outermost) {
            script::UnplugAll();
            ASSERT_TRUE(OpenLog());
        }
        const int depth = ++sweeps;
        size_t next = 0, step = 0;
        int wait = 0, modalTicks = 0;
        bool askedOverUsed = false;
        std::set<const CPxlWindow*> faced;  // the dialogs of the visit whose faces were shown
        const CPxlWindow* pressedIn = nullptr;  // the dialog the visit last pressed inside
        bool done = visits.empty();
        const Visit* current = nullptr;
        const auto tick = [&](CPxlWindow& modal) {
            if (sweeps != depth)
                return;
            auto* screen = dynamic_cast<CManagerScreen*>(&modal);
            if (!screen) {
                // A box or a dialog a step opened: shown, measured, noted,
                // acted on by the visit, and closed.
                if (++modalTicks < kTicksOnADialog)
                    return;
                // Each captioned button's face under the pointer, then
                // pressed, a tick each; the pointer then leaves it, which
                // releases it without a click. A dialog shown again after a
                // step inside it keeps the faces it showed.
                std::vector<CPxlButtonControl*> buttons;
                if (!faced.count(&modal))
                    FindCaptionedButtons(modal, buttons);
                const size_t face = static_cast<size_t>(modalTicks - kTicksOnADialog);
                // Its repaints are checked as each step left it, and under
                // each face the last tick showed, lit or held down, once a
                // look in each class of dialog (a face repaints alike
                // wherever it stands, but a dialog may draw over it; the
                // check costs a whole paint of the dialog). Once its faces
                // were held down, and after a press inside it, it is also
                // checked against a fresh opening.
                const std::string dialog = typeid(modal).name();
                if (face == 0 ||
                    (face <= 2 * buttons.size() &&
                     dialogFaces.insert(dialog + sweep::LookOf(*buttons[(face - 1) / 2]) + (face % 2 ? "lit" : "held"))
                         .second))
                    CheckRepaint(modal, dialog);
                if (face == 0 && pressedIn == &modal) {
                    pressedIn = nullptr;
                    CheckFresh(modal, dialog);
                }
                if (face > 0 && face % 2 == 0 && face / 2 <= buttons.size())
                    sweep::LeaveUnclicked(*buttons[face / 2 - 1]);
                if (face < 2 * buttons.size()) {
                    CPxlButtonControl& b = *buttons[face / 2];
                    face % 2 == 0 ? sweep::Hover(b) : sweep::HoldDown(b);
                    return;
                }
                modalTicks = 0;
                if (faced.insert(&modal).second) {
                    CheckFresh(modal, dialog);
                    MeasureLaid(modal, 0);
                    Note("modal " + std::string(typeid(modal).name()) + " " + (modal.GetText() ? modal.GetText() : ""));
                    Shoot(modal, current ? current->screen : 0, "modal");
                }
                if (current && current->inDialog && current->inDialog(modal)) {
                    // One it ended leaves its place to the next (a stack
                    // dialog of the same kind opens at the same address).
                    if (CPxlWindow::ModalWindow() != &modal)
                        faced.erase(&modal);
                    else
                        pressedIn = &modal;
                    return;
                }
                faced.erase(&modal);
                auto* list = dynamic_cast<CSaveSlotDialog*>(&modal);
                if (list && list->saving && !askedOverUsed) {
                    // Saving over a used slot asks first: the question too
                    // is measured, and answered no.
                    for (size_t i = 0; i < list->Entries().size(); ++i)
                        if (list->Entries()[i].state == CSaveSlotEntry::EState::kGood) {
                            askedOverUsed = true;
                            list->Choose(static_cast<int>(i));
                            PressMiddle(list->okButton);
                            return;
                        }
                }
                modal.EndModal(1);
                return;
            }
            if (wait > 0) {
                --wait;
                return;
            }
            if (screen->CtlId() == hub && (!current || current->screen != hub)) {
                if (next == visits.size()) {
                    NoteBare(*screen);
                    done = true;
                    screen->EndModal(kEndTurn);
                    return;
                }
                CPxlWindow* own = visits[next].tab < 0 ? OwnButton(*screen, visits[next].screen) : nullptr;
                if (own && !own->Enabled()) {
                    // Not yet offered (the report before full time): the
                    // visit waits for the hub's next showing.
                    screen->EndModal(kEndTurn);
                    return;
                }
                current = &visits[next++];
                step = 0;
                faced.clear();
                Note("visit " + std::to_string(current->screen));
                if (current->tab < 0) {
                    if (own)
                        ClickMiddle(*own);
                    else
                        Note("absent " + std::to_string(current->screen));
                } else {
                    ClickMiddle(screen->Tab(current->tab));
                    bool found = false;
                    for (uint32_t i = 0; i < screen->tabMenuCount; ++i)
                        if (screen->tabMenu[i].CtlId() == current->screen && screen->tabMenu[i].Enabled()) {
                            Click(screen->tabMenu[i]);
                            found = true;
                        }
                    if (!found)
                        Note("absent " + std::to_string(current->screen));
                }
                wait = kTicksOnAScreen;
                return;
            }
            if (!current || done) {
                // A screen met before the hub or after the visits (another
                // match's report) goes on.
                screen->EndModal(kEndTurn);
                return;
            }
            const std::vector<Step> tabs = EveryListTab();
            const size_t steps = current ? tabs.size() + current->steps.size() : 0;
            MeasureLaid(*screen, screen->CtlId());
            Shoot(*screen, screen->CtlId(), std::to_string(step));
            // Named by its id and class: a dialog run as a screen (MATCH
            // TYPE, CONFIGURATION) by its own.
            CheckRepaint(*screen, std::to_string(screen->CtlId()) + "-" + typeid(*screen).name());
            if (step < steps) {
                Note("step " + std::to_string(step));
                const size_t n = step++;
                n < tabs.size() ? tabs[n](*screen) : current->steps[n - tabs.size()](*screen);
                wait = kTicksOnAScreen;
                return;
            }
            if (current && current->walk && current->walk(*screen)) {
                Note("walk " + std::to_string(step++));
                wait = kTicksOnAScreen;
                return;
            }
            if (sharedFaces(*screen))
                return;
            NoteBare(*screen);
            screen->EndModal(kBack);
            wait = 2;
        };
        if (play)
            EveryTick(*main, tick, [&] { play(done); });
        else
            ManagerTurn(club, kMenu, tick);
        --sweeps;
        if (outermost) {
            CloseLog();
            script::PlugAll();
            Read(seen);
        }
        EXPECT_EQ(next, visits.size());
        EXPECT_TRUE(done) << "the sweep from " << hub << " did not come back to it";
    }

    // The picture the window shows, kept as <n>-<screen>-<what>.bmp, n
    // counting the pictures, when PXL_SHOTS names a folder.
    static void Shoot(CPxlWindow& window, uint32_t screen, const std::string& what)
    {
        static int taken = 0;
        char n[16];
        std::snprintf(n, sizeof n, "%04d-", taken++);
        gLastShot = n + std::to_string(screen) + "-" + what;
        shots::KeepShown(window, n + std::to_string(screen) + "-" + what);
    }

    static void NoteBare(CPxlWindow& screen)
    {
        std::vector<std::string> bare;
        FindBareControls(screen, screen, bare);
        for (const std::string& b : bare)
            Note("bare " + std::to_string(screen.CtlId()) + " " + b);
    }

    struct Seen {
        std::set<uint32_t> shown;
        std::vector<std::string> absent;
        // The classes of the dialogs and boxes shown, as typeid names them.
        std::set<std::string> modals;
        // "<screen> <control> at <x>,<y>"
        std::vector<std::string> bare;
        // By the screen that drew them: the texts cut, as "<x> <y> <text>".
        std::map<uint32_t, std::set<std::string>> cuts;
        // By the screen that drew them: the texts short of their contrast,
        // as the watcher logged them.
        std::map<uint32_t, std::set<std::string>> dims;
        // By the screen shown: the windows whose repaints left a picture a
        // whole paint does not show, as "<window> <pixels apart>".
        std::map<uint32_t, std::set<std::string>> repaints;
        // By the screen shown: the dialogs a press left apart from a fresh
        // opening of them, as "<dialog> <pixels apart>".
        std::map<uint32_t, std::set<std::string>> freshes;
    };
    // The run log's lines added to what was seen before.
    void Read(Seen& seen) const
    {
        std::ifstream in(logPath);
        uint32_t screen = 0;
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("screen ", 0) == 0) {
                screen = static_cast<uint32_t>(std::stoul(line.substr(7)));
                seen.shown.insert(screen);
            } else if (line.rfind("setup ", 0) == 0) {
                // The labels a screen writes into its background before it shows.
                screen = static_cast<uint32_t>(std::stoul(line.substr(6)));
            } else if (line == "slot list save") {
                seen.shown.insert(kSave);
            } else if (line.rfind("modal ", 0) == 0) {
                seen.modals.insert(line.substr(6, line.find(' ', 6) - 6));
            } else if (line.rfind("bare ", 0) == 0) {
                seen.bare.push_back(line.substr(5));
            } else if (line.rfind("absent ", 0) == 0) {
                seen.absent.push_back(line.substr(7));
            } else if (line.rfind("cut ", 0) == 0) {
                seen.cuts[screen].insert(line.substr(4));
            } else if (line.rfind("dim ", 0) == 0) {
                seen.dims[screen].insert(line.substr(4));
            } else if (line.rfind("repaint ", 0) == 0) {
                seen.repaints[screen].insert(line.substr(8));
            } else if (line.rfind("fresh ", 0) == 0) {
                seen.freshes[screen].insert(line.substr(6));
            }
        }
    }

    // Whether a text short of the sweep's figure was measured on the screen
    // on a ground near the one given: a pop-up item's word on its face.
    static bool MeasuredOn(const Seen& seen, uint32_t screen, const std::string& text, uint32_t ground)
    {
        const auto found = seen.dims.find(screen);
        return found != seen.dims.end() &&
               std::any_of(found->second.begin(), found->second.end(), [&](const std::string& dim) {
                   // "<ratio> <colour> <ground> <box> <font> <text>"
                   const size_t groundAt = dim.find(' ', dim.find(' ') + 1) + 1;
                   return dim.size() > text.size() + groundAt &&
                          dim.compare(dim.size() - text.size() - 1, std::string::npos, " " + text) == 0 &&
                          NearColour(static_cast<uint32_t>(std::strtoul(dim.substr(groundAt, 6).c_str(), nullptr, 16)),
                                     ground);
               });
    }

    // No text cut; every control bare at rest and every text short of its
    // contrast was kept for a reason.
    static void ExpectOnlyKept(const Seen& seen)
    {
        for (const auto& [screen, texts] : seen.cuts)
            for (const std::string& cut : texts)
                ADD_FAILURE() << "screen " << screen << ": cut " << cut;
        for (const auto& [screen, texts] : seen.dims)
            for (const std::string& dim : texts) {
                EXPECT_TRUE(DimIsKept(screen, dim)) << "screen " << screen << ": contrast " << dim;
            }
        for (const std::string& b : seen.bare)
            EXPECT_TRUE(BareKept(static_cast<uint32_t>(std::stoul(b)))) << "no face at rest: screen " << b;
        for (const auto& [screen, windows] : seen.repaints)
            for (const std::string& r : windows)
                ADD_FAILURE() << "screen " << screen << ": a whole paint differs from the repaints of " << r;
        for (const auto& [screen, dialogs] : seen.freshes)
            for (const std::string& f : dialogs)
                ADD_FAILURE() << "screen " << screen << ": a fresh opening differs from the pressed " << f;
    }

    CTeam* club = nullptr;
    std::string logPath;
    Seen seen;
    HomeSweep homeScreens;
    Walk sharedFaces = sweep::SharedFaces();
    // The looks of the dialogs' faces whose repaints were checked, lit or
    // held down.
    std::set<std::string> dialogFaces;
    // Sweeps under way, one inside another's play at most.
    int sweeps = 0;
};

// The card of the squad's first player: each of its three menus opened and
// closed (sweep::CardMenus).
std::vector<Step> OwnCardMenus()
{
    std::vector<Step> steps = {OnShown<CSquadScreen>([](CSquadScreen& s) { sweep::ClickRow(s.rows[0]); })};
    for (Step& step : sweep::CardMenus())
        steps.push_back(std::move(step));
    return steps;
}

// The same card's menus, then each of its pages as its menus open them.
std::vector<Step> CardPages()
{
    const auto card = [](CPxlWindow& shown) { return dynamic_cast<CPlayerInfoScreen*>(&shown); };
    std::vector<Step> steps = OwnCardMenus();
    for (int (CPlayerInfoScreen::*open)(CPxlWindow&) :
         {&CPlayerInfoScreen::OpenContractPage, &CPlayerInfoScreen::OpenTrainingPage,
          &CPlayerInfoScreen::OpenPhysioPage, &CPlayerInfoScreen::OpenTacticsPage,
          &CPlayerInfoScreen::OpenPersonalInfoPage, &CPlayerInfoScreen::OpenHistoryPage,
          &CPlayerInfoScreen::OpenPlayerOffersPage})
        steps.push_back([card, open](CPxlWindow& shown) {
            if (CPlayerInfoScreen* c = card(shown))
                (c->*open)(c->trainerMenu);
        });
    return steps;
}

// The computer club whose manager's name the header's small font writes
// widest.
uint16_t WidestManagerName()
{
    const CPxlFontInfo* font = PxlGetFontInfo("Micro8");
    uint16_t widest = 0;
    long width = -1;
    for (uint32_t i = 0; font && i < gTeamTable.count; ++i) {
        const CTeam& team = gTeamTable.records[i];
        if (team.id == kClub || !team.GetManagerName())
            continue;
        if (const long w = font->TextSize(team.GetManagerName()).cx; w > width) {
            width = w;
            widest = static_cast<uint16_t>(team.id);
        }
    }
    return widest;
}

// The finance views: INCOME, EXPENSES, PER SEASON, then INC. + EXP.
std::vector<Step> FinanceViews()
{
    return Press<CFinanceScreen>([](CFinanceScreen& s, int i) -> CPxlWindow& { return s.buttons[i]; }, {1, 2, 4, 0});
}
// The catering kinds (bars, cafes, restaurants) and the four charts.
std::vector<Step> CateringViews()
{
    std::vector<Step> steps =
        Press<CCateringScreen>([](CCateringScreen& s, int i) -> CPxlWindow& { return s.tabs[i]; }, {0, 2, 1});
    for (Step& step : Press<CCateringScreen>([](CCateringScreen& s, int i) -> CPxlWindow& { return s.chartButtons[i]; },
                                             {0, 1, 2, 3}))
        steps.push_back(std::move(step));
    return steps;
}
// The ground's views: IMPROVE, WORK, GRAPH, SPONSORSHIP, BRIEF, MATCH DAY.
std::vector<Step> GroundViews()
{
    return Press<CGroundScreen>([](CGroundScreen& s, int i) -> CPxlWindow& { return s.buttons[i]; },
                                {0, 1, 2, 3, 4, 5});
}

// The league table two matchdays back, one a step.
std::vector<Step> EarlierTables()
{
    return Press<CLeagueTableScreen>(
        [](CLeagueTableScreen& s, int) -> CPxlWindow& {
            auto* tables = dynamic_cast<CDayTablesScreen*>(s.tables);
            return tables ? static_cast<CPxlWindow&>(tables->selector.left) : static_cast<CPxlWindow&>(s);
        },
        {0, 0});
}

// RESULTS' view of each competition of the career, one a step: the
// leagues', the cups' rounds, groups and finals. Those with no view a player
// can open (the prizes' and the friendlies', which play no rounds RESULTS
// shows) are not asked for: the screen would show its last view's panels
// emptied.
std::vector<Step> EveryCompetitionView()
{
    std::vector<Step> steps;
    for (int k = 0; k < gRegistry->Count(); ++k) {
        const CCompetition* c = gRegistry->GetAt(static_cast<uint32_t>(k));
        const uint32_t id = c ? c->GetId() : 0;
        if (!c || !IsCompetitionViewAvailable(id, 0))
            continue;
        steps.push_back([id](CPxlWindow& shown) {
            uint32_t shownId = id;
            if (auto* results = dynamic_cast<CResultsScreen*>(&shown)) {
                EXPECT_TRUE(results->ShowCompetition(shownId, 0)) << "RESULTS did not open competition " << id;
            }
        });
    }
    return steps;
}

// RESULTS' views, one a step, of the competitions and groups `views` lists
// when the walk starts, those `shows` takes; in a cup's view, each round
// from the one it opens on back, by its strip's arrow, while `further` asks.
using ViewList = std::vector<std::pair<uint32_t, uint32_t>>;  // competition, group
Walk ViewsAndRounds(std::function<ViewList()> views, std::function<bool(CCompetitionScreen*)> shows,
                    std::function<bool(CCupRoundScreen&)> further)
{
    struct State {
        ViewList views;
        bool listed = false;
        size_t next = 0;
        std::set<int32_t> rounds;  // of the cup shown
    };
    auto state = std::make_shared<State>();
    return [=](CPxlWindow& shown) {
        auto* results = dynamic_cast<CResultsScreen*>(&shown);
        if (!results)
            return false;
        if (!state->listed) {
            state->listed = true;
            state->views = views();
        }
        auto* cup = dynamic_cast<CCupRoundScreen*>(results->view);
        if (cup && cup->dialog && !state->rounds.empty() && further(*cup)) {
            PressMiddle(cup->dialog->prevArrow);
            if (state->rounds.insert(cup->dialog->shownRound).second)
                return true;
        }
        state->rounds.clear();
        while (state->next < state->views.size()) {
            auto [id, group] = state->views[state->next++];
            if (!results->ShowCompetition(id, group) || !shows(results->view))
                continue;
            if (auto* opened = dynamic_cast<CCupRoundScreen*>(results->view); opened && opened->dialog)
                state->rounds.insert(opened->dialog->shownRound);
            return true;
        }
        return false;
    };
}

// Each competition the club plays (of the country given, or of any), each
// group in turn, each cup's rounds back to the first: the club marked in
// every tie, table and final it reached.
Walk ClubsViews(uint16_t club, uint32_t country = 0)
{
    return ViewsAndRounds(
        [club, country] {
            ViewList views;
            for (int k = 0; k < gRegistry->Count(); ++k)
                if (CCompetition* c = gRegistry->GetAt(static_cast<uint32_t>(k));
                    c && c->TakesPart(club) && (country == 0 || sweep::CompetitionCountry(*c) == country))
                    for (int g = 0; g < c->GetGroupCount(); ++g)
                        views.emplace_back(c->GetId(), static_cast<uint32_t>(g));
            return views;
        },
        [](CCompetitionScreen*) { return true; }, [](CCupRoundScreen&) { return true; });
}

// The cups with a group stage, each stepped back until it shows its groups
// with the switch between their halves.
Walk GroupStages()
{
    return ViewsAndRounds(
        [] {
            ViewList views;
            for (int k = 0; k < gRegistry->Count(); ++k)
                if (CCompetition* c = gRegistry->GetAt(static_cast<uint32_t>(k)))
                    views.emplace_back(c->GetId(), 0u);
            return views;
        },
        [](CCompetitionScreen* view) { return dynamic_cast<CGroupCupScreen*>(view) != nullptr; },
        [](CCupRoundScreen& cup) { return !static_cast<CGroupCupScreen&>(cup).switchButton.Created(); });
}

// One walk, then the other.
Walk Then(Walk first, Walk second)
{
    auto firstDone = std::make_shared<bool>(false);
    return [=](CPxlWindow& shown) {
        if (!*firstDone && first(shown))
            return true;
        *firstDone = true;
        return second(shown);
    };
}

// CATERING's AUTO: every outlet's stock ordered.
std::vector<Step> CateringAuto()
{
    return Press<CCateringScreen>([](CCateringScreen& s, int) -> CPxlWindow& { return s.autoButton; }, {0});
}

// TRAINING's AUTO: the standard week laid down, every session's count changed.
std::vector<Step> TrainingAuto()
{
    return Press<CTrainingScreen>([](CTrainingScreen& s, int) -> CPxlWindow& { return s.autoButton; }, {0});
}

// The frame's configuration button: the options dialog.
std::vector<Step> OptionsDialog()
{
    return {[](CPxlWindow& shown) {
        if (auto* screen = dynamic_cast<CManagerScreen*>(&shown))
            PressMiddle(screen->configurationButton);
    }};
}

// Whether the club's shops and catering lost money so far this season, as
// COMMERCIAL INFO and the two screens write it: in red, or white when not.
bool CommercialLoss(const CTeam& club)
{
    double shop = 0, catering = 0;
    return sweep::CommercialProfits(club, shop, catering) && (shop < 0 || catering < 0);
}

// The list screens (SweepStates.cpp), each paged to its end when `paged`.
std::vector<Visit> ListVisits(bool paged)
{
    std::vector<Visit> visits;
    for (auto [tab, screen] : sweep::ListScreens())
        visits.push_back({tab, screen, paged ? std::vector<Step>{sweep::PageListsToTheEnd()} : std::vector<Step>{}});
    return visits;
}

// The first TV offer picked.
std::vector<Step> TvOfferPick()
{
    return Press<CTvOffersScreen>([](CTvOffersScreen& s, int i) -> CPxlWindow& { return s.rows[i]; }, {0});
}

// Every kept text keeps a floor under the sweep's figures; one under 3:1
// says why 3:1 cannot be had, and one at 3:1 or more needs no such word.
TEST(ScreenSweepKeptTexts, EachKeepsAFloorAndSaysWhyWhereItIsUnderThree)
{
    for (const DimKept& k : kDimKept) {
        EXPECT_GT(k.floor, 1.0) << k.reason;
        EXPECT_LT(k.floor, kLeastSmallContrast) << k.reason << ": nothing to keep";
        EXPECT_EQ(k.floor < kKeptLeast, k.under3 != nullptr) << k.reason;
    }
}

TEST_F(ScreenSweep, EveryScreenOfAPlayedSeasonDrawsItsTextsInsideTheirBoxes)
{
    // Before the league starts: the first turn (a friendly's) offers the
    // squad numbers; the first final played (a super cup's, which has no
    // table) shows its champion, its RESULTS, and CONTINUE.
    bool preseason = false;
    int homes = 0;
    homeScreens.humanTeam = kClub;
    homeScreens.onHome = [&](uint32_t competition, uint16_t team) {
        if (homes++ > 0)
            return;
        Sweep({{3, 920, {}}}, CCompetitionHomeScreen::kScreenId,
              [&](const bool&) { RunCompetitionHome(competition, team); });
    };
    // The first friendly the manager books on PRE-SEASON is away at the club
    // whose manager has the widest name, found on the search's map: its
    // turn's header writes that name in the home side's narrow box. The
    // planner and its search are measured.
    const uint16_t widest = WidestManagerName();
    ASSERT_NE(widest, 0);
    homeScreens.onPlanner = [&](CPreseasonPlan& plan) {
        const int slot = plan.firstDate;
        const Walk search = sweep::ChooseOnTheMap(widest);
        int next = 0, ticks = 0;
        uint32_t result = 0;
        const bool logged = OpenLog();
        EveryTick(
            *main,
            [&](CPxlWindow& modal) {
                if (++ticks % kTicksOnADialog != 0 || search(modal))
                    return;
                auto* p = dynamic_cast<CPreseasonScreen*>(&modal);
                if (!p) {
                    modal.EndModal(0);
                    return;
                }
                Shoot(*p, CPreseasonScreen::kScreenId, std::to_string(next));
                CheckRepaint(*p, std::to_string(CPreseasonScreen::kScreenId));
                CPxlWindow* const steps[] = {&p->play[slot], &p->awayButtons[slot], &p->continueButton};
                if (next < 3)
                    Click(*steps[next++]);
            },
            [&] { result = RunPreseasonScreen(plan); });
        if (logged) {
            CloseLog();
            Read(seen);
        }
        return result;
    };
    uint32_t firstHome = 0;
    // The club's money screens without a loss and with one: the figures
    // change colour. On the first turn, with nothing sold nor bought yet,
    // they break even; the manager then orders stock (CATERING's AUTO), and
    // they show a loss from the next turn until the outlets have sold it.
    std::vector<Visit> money = {{1, 929, {}}, {1, 960, {}}, {1, 957, {}}, {1, 965, {}}};
    bool weeks[2] = {false, false};  // without a loss, with one
    gCompetitionScreens = &homeScreens;
    PlayIntoTheSeason(nullptr, [&](CTeam*, uint32_t, uint32_t) {
        if (bool& seen = weeks[CommercialLoss(*club)]; preseason && !seen) {
            seen = true;
            Sweep(money);
        }
        if (preseason)
            return;
        preseason = true;
        firstHome = gCurrentMatch ? gCurrentMatch->homeTeam : 0;
        weeks[CommercialLoss(*club)] = true;
        // The lists as a new manager first meets them, before a ball is
        // kicked.
        std::vector<Visit> first = ListVisits(false);
        first.push_back(Visit{0, 962, {}});
        first.insert(first.end(), money.begin(), money.end());
        first.back().steps = CateringAuto();
        Sweep(first);
    });
    gCompetitionScreens = &run.screens;
    ASSERT_TRUE(preseason);
    EXPECT_TRUE(seen.shown.count(CPreseasonScreen::kScreenId)) << "the pre-season planner was not measured";
    EXPECT_EQ(firstHome, widest) << "the first turn is not the friendly away at the widest manager's name";
    EXPECT_GT(homes, 0) << "no final was played";
    EXPECT_TRUE(weeks[0]) << "no week without a loss before the third matchday";
    EXPECT_TRUE(weeks[1]) << "no week of losses before the third matchday";

    // SAVE's list with a slot in use, a damaged one and free ones.
    std::string error, used, damaged;
    ASSERT_TRUE(plat::DiskPath(SaveSlotFileName(3).c_str(), used));
    ASSERT_TRUE(plat::DiskPath(SaveSlotFileName(5).c_str(), damaged));
    std::filesystem::create_directories(std::filesystem::path(damaged).parent_path());
    ASSERT_TRUE(SaveCareer(run.career, SaveSlotFileName(3).c_str(), error)) << error;
    std::ofstream(damaged, std::ios::binary) << "VALDORIA SAVE";

    // The game options' player history puts its entry in the TRAINER menu.
    optPlayerHistory = 1;
    std::vector<Visit> visits = {
        {-1, 914, OptionsDialog()}, {-1, kSave, {}},
        // TRAINER
        {0, 924, {}}, {0, 967, {}}, {0, 979, {}}, {0, 943, {}}, {0, 932, TrainingAuto()}, {0, 933, {}}, {0, 992, {}},
        // FINANCES
        {1, 929, FinanceViews()}, {1, 934, {}}, {1, 944, {}}, {1, 935, {}}, {1, 985, {}}, {1, 957, {}}, {1, 965, CateringViews()},
        {1, 960, {}}, {1, 931, GroundViews()},
        // MARKET
        {2, 926, {}}, {2, 959, {}}, {2, 958, {}}, {2, 939, {}}, {2, 950, {}}, {2, 987, {}}, {2, 928, {}},
        {2, 927, CardPages()}, {2, 941, {}},
        // FOLLOW-UP
        {3, 920, EveryCompetitionView()}, {3, 921, EarlierTables()}, {3, 968, {}}, {3, 969, {}}, {3, 938, {}}, {3, 922, {}}, {3, 961, {}},
    };
    for (Visit& v : sweep::DialogVisits())
        visits.push_back(std::move(v));
    for (Visit& v : sweep::TeamDialogVisits())
        visits.push_back(std::move(v));
    for (Visit& v : sweep::ClubDialogVisits())
        visits.push_back(std::move(v));
    // The career stopped on a Sunday before its steps; a player's turn that
    // day comes after the Sunday step, which opens the club's ledger week
    // (an offer is checked against its balance).
    if (gCurrentDate.IsSunday())
        club->StartLedgerWeek();
    {
        // SAVE saves the career the program runs.
        CCareer::RunningScope running(&run.career);
        Sweep(visits);
    }
    // LOAD's list of the same slots, as the main menu opens it: only the
    // used one can be chosen.
    ASSERT_TRUE(OpenLog());
    Note("screen " + std::to_string(kLoad));
    int ticks = 0;
    EveryTick(
        *main,
        [&](CPxlWindow& modal) {
            if (dynamic_cast<CSaveSlotDialog*>(&modal) && ++ticks == kTicksOnADialog) {
                MeasureLaid(modal, kLoad);
                Shoot(modal, kLoad, "modal");
                modal.EndModal(CSaveSlotDialog::kCancelled);
            }
        },
        [&] { EXPECT_EQ(RunSaveSlotDialog(main, false), -1); });
    CloseLog();
    Read(seen);
    EXPECT_GE(ticks, kTicksOnADialog) << "the load list did not show";
    std::filesystem::remove(used);
    std::filesystem::remove(damaged);

    EXPECT_EQ(seen.absent, std::vector<std::string>{}) << "entries missing from their tab's menu";
    for (const Visit& v : visits)
        EXPECT_TRUE(seen.shown.count(v.screen)) << "never shown: " << v.screen;
    for (uint32_t id : {962u, 966u})
        EXPECT_TRUE(seen.shown.count(id)) << "never shown: " << id;
    EXPECT_TRUE(seen.shown.count(955u)) << "the squad's row opens the player's card";
    for (const char* word : {"OFFER", "LOAN PLAYER"})
        EXPECT_TRUE(MeasuredOn(seen, 955, word, kPopupFace)) << "another club's player's MARKET menu: " << word;
    std::vector<std::string> dialogs = sweep::DialogsOpened();
    for (const std::string& dialog : sweep::TeamDialogsOpened())
        dialogs.push_back(dialog);
    for (std::string& d : sweep::ClubDialogsOpened())
        dialogs.push_back(std::move(d));
    for (const std::string& dialog : dialogs)
        EXPECT_TRUE(std::any_of(seen.modals.begin(), seen.modals.end(),
                                [&](const std::string& m) { return m.find(dialog) != std::string::npos; }))
            << "never shown: " << dialog;
    EXPECT_EQ(sweep::ClubBoxesUnseen(), std::vector<std::string>{}) << "boxes never shown";
    ExpectOnlyKept(seen);

    // The pictures the screens showed were painted from the game's own texts.
    EXPECT_TRUE(world::art::PaintedAll());
}

// On a match day of the league's first half the turn's TRAINER menu holds
// the line-up and the opponent's report, the FINANCES menu the TV offers;
// with the full national leagues, the report at full time offers the
// European results, and LATEST TRANSFERS every country's divisions; the
// squad's first player's card, whose TRAINER menu then offers TRAINING; the
// turn's GAME OPTIONS (TEAM ASSISTANT switched and back), and a later match
// of two computer clubs marked on VIEW MATCHES, whose pre-match dialog opens
// MATCH TYPE.
TEST_F(ScreenSweep, TheMatchDayScreensDrawTheirTextsInsideTheirBoxes)
{
    PlayIntoTheSeason([] { optFullLeagues = 1; });
    bool turn = false;
    std::vector<Visit> turnVisits = {
        {0, 923, {}}, {0, 925, {}}, {0, 924, {}}, {0, 943, {}}, {1, 956, TvOfferPick()},
        {2, CSquadScreen::kScreenId, OwnCardMenus()},
        {2, CLatestTransfersScreen::kScreenId, {}, sweep::EveryDivisionPaged()}};
    for (Visit& v : sweep::MatchDayDialogVisits())
        turnVisits.push_back(std::move(v));
    run.screens.onTurn = [&](CTeam*, uint32_t, uint32_t) {
        if (turn || !gCurrentMatch || !club->GetTvOffers())
            return;
        turn = true;
        Sweep(turnVisits);
    };
    // The career's turns reach the scripted manager until the sweep; the
    // match that follows it shows its report.
    CCareerScreens* saved = gCareerScreens;
    gCareerScreens = &run.screens;
    Sweep({{-1, 988, {}}}, CMatchReportScreen::kScreenId, [&](const bool& done) {
        for (int n = 0; n < 30 && !done; ++n)
            run.RunDay();
    });
    // The match marked on VIEW MATCHES shows its pre-match dialog; its
    // options edit the settings the program reads at start-up.
    if (!main->matchSettings)
        main->matchSettings = new CMatchDisplaySettings;
    const uint8_t savedInformation = gScreenInformation;
    gScreenInformation = 1;
    {
        // With a 3D card MATCH TYPE offers CONFIGURATION (SweepMatchStates.cpp).
        const std::shared_ptr<void> card = sweep::ScriptedThreeDCard();
        std::vector<Visit> options = sweep::MatchOptionsVisits();
        for (Visit& v : sweep::MatchConfigVisits())
            options.push_back(std::move(v));
        Sweep(options, CMatchDayDialog::kScreenId, [&](const bool& done) {
            for (int n = 0; n < 30 && !done; ++n)
                run.RunDay();
        });
    }
    gScreenInformation = savedInformation;
    gCareerScreens = saved;
    {
        // VIEW REPLAYS from the main menu, a goal kept.
        const std::shared_ptr<void> goal = sweep::KeptGoal();
        Sweep(sweep::ReplayGalleryVisits(), kScreenMainMenu, [&](const bool&) { main->RunMainMenu(); });
    }
    EXPECT_EQ(sweep::MatchStatesUnseen(), std::vector<std::string>{}) << "match states never shown";
    ASSERT_TRUE(turn);
    EXPECT_EQ(seen.absent, std::vector<std::string>{});
    for (uint32_t id : {923u, 925u, 924u, 943u, 956u, 942u, 988u, CLatestTransfersScreen::kScreenId, 961u, 991u, 998u,
                        999u, 986u})
        EXPECT_TRUE(seen.shown.count(id)) << "never shown: " << id;
    EXPECT_NE(club->GetTvDeal(), nullptr) << "the offer picked did not become the club's deal";
    EXPECT_TRUE(MeasuredOn(seen, 955, "TRAINING", kPopupFace)) << "the card's TRAINER menu on a match day";
    for (const std::string& dialog : sweep::MatchDayDialogsOpened())
        EXPECT_TRUE(std::any_of(seen.modals.begin(), seen.modals.end(),
                                [&](const std::string& m) { return m.find(dialog) != std::string::npos; }))
            << "never shown: " << dialog;
    ExpectOnlyKept(seen);
}

// RESULTS at the end of a first season with the full national leagues:
// every competition's view with its rounds, groups and finals played; then
// the list screens full, each paged to its end.
TEST_F(ScreenSweep, TheCupViewsOfAPlayedSeasonDrawTheirTextsInsideTheirBoxes)
{
    ASSERT_TRUE(run.Start(7, kClub, [] { optFullLeagues = 1; }));
    club = run.HumanTeam();
    ASSERT_NE(club, nullptr);
    const CGameDate last = gRegistry->GetLatestEndDate();
    // On the first turn with more injured than the doctor treats: INJURIES.
    bool injuries = false;
    sweep::LoanBusiness loans;
    run.screens.onTurn = [&](CTeam*, uint32_t, uint32_t) {
        if (!injuries && sweep::MoreInjuredThanTheDoctorTreats(*club)) {
            injuries = true;
            Sweep({sweep::InjuriesPastTheDoctor()});
        } else if (injuries) {
            // Then players out on loan.
            if (const std::vector<Visit> visits = sweep::LoanVisits(*club, loans); !visits.empty())
                Sweep(visits);
        }
    };
    CCareerScreens* saved = gCareerScreens;
    gCareerScreens = &run.screens;
    int days = 0;
    do
        run.RunDay();
    while (++days < 400 && run.career.InSeason() && gCurrentDate < last);
    gCareerScreens = saved;
    run.screens.onTurn = nullptr;
    ASSERT_TRUE(run.career.InSeason()) << "the season ended before its last fixtures' day";
    // Then the lists full, each paged to its end.
    std::vector<Visit> visits = ListVisits(true);
    visits.insert(visits.begin(),
                  {3, 920, EveryCompetitionView(), Then(ClubsViews(static_cast<uint16_t>(club->id)), GroupStages())});
    for (Visit& v : sweep::FullListVisits())
        visits.push_back(std::move(v));
    Sweep(visits);
    EXPECT_EQ(sweep::Unseen({sweep::kInjuriesBoxState, sweep::kOffersFullState, sweep::kBriefcaseFullState,
                             sweep::kLoanedOutBoxState}),
              std::vector<std::string>{});
    for (const Visit& v : visits)
        EXPECT_TRUE(seen.shown.count(v.screen)) << "never shown: " << v.screen;
    ExpectOnlyKept(seen);
}

// The season and award screens of a first season with the full national
// leagues, as the career runs them: each shown, each of its country flags
// pressed in turn, then CONTINUE.
TEST_F(ScreenSweep, TheSeasonAndAwardScreensDrawTheirTextsInsideTheirBoxes)
{
    ASSERT_TRUE(run.Start(7, kClub, [] { optFullLeagues = 1; }));
    const uint8_t savedInformation = gScreenInformation;
    gScreenInformation = 1;
    homeScreens.humanTeam = kClub;
    homeScreens.onSeason = [&](ESeasonScreen screen, int month, int year, uint32_t& endCode) {
        bool shown = false;
        int ticks = 0;
        size_t flag = 0;
        EveryTick(
            *main,
            [&](CPxlWindow& modal) {
                if (++ticks % kTicksOnAScreen != 0)
                    return;
                std::vector<CCountryFlagButton*> flags;
                FindCountryFlags(modal, flags);
                MeasureLaid(modal, modal.CtlId());
                Shoot(modal, modal.CtlId(), std::to_string(month) + "-" + std::to_string(flag));
                CheckRepaint(modal, std::to_string(modal.CtlId()));
                if (flag < flags.size()) {
                    ClickMiddle(*flags[flag++]);
                    return;
                }
                NoteBare(modal);
                modal.EndModal(CManagerScreen::kContinueId);
            },
            [&] { shown = homeScreens.RunProgramSeasonScreen(screen, month, year, endCode); });
        return shown;
    };
    gCompetitionScreens = &homeScreens;
    ASSERT_TRUE(OpenLog());
    run.RunFirstSeason();
    CloseLog();
    gCompetitionScreens = &run.screens;
    gScreenInformation = savedInformation;
    Read(seen);
    for (uint32_t id : {946u, 947u, 977u, 948u})
        EXPECT_TRUE(seen.shown.count(id)) << "never shown: " << id;
    ExpectOnlyKept(seen);
}

// A career at the strongest club of each other country (SweepStates.cpp;
// Germany first), whose shop opens on the first day: on its first turn the
// manager's AUTO on MERCHANDISING and CATERING, and on the first turn after
// a winning week once both made money, the money screens in profit (the
// German club's by the spring); at the season's last fixtures each
// competition of its country it plays in RESULTS (each group, each cup's
// rounds back to the first), and its league history. The international ones
// the English club's careers show.
class ScreenSweepCountry : public ScreenSweep, public testing::WithParamInterface<size_t> {};

TEST_P(ScreenSweepCountry, TheClubsCupViewsAndProfitsDrawTheirTextsInsideTheirBoxes)
{
    const std::vector<uint32_t> clubs = sweep::StrongestClubOfEachCountry(gTeamTable.FindById(kClub)->country);
    ASSERT_LT(GetParam(), clubs.size());
    // Only the full national leagues play another country's league.
    ASSERT_TRUE(run.Start(7, clubs[GetParam()], [] { optFullLeagues = 1; }));
    club = run.HumanTeam();
    ASSERT_NE(club, nullptr);
    const std::vector<Visit> money = {{1, 929, FinanceViews()}, {1, 960, {}}, {1, 957, {}}, {1, 965, {}}};
    bool first = false, profit = false;
    run.screens.onTurn = [&](CTeam*, uint32_t, uint32_t) {
        if (!first) {
            first = true;
            Sweep({{1, 957, {sweep::MerchandisingAuto()}}, {1, 965, CateringAuto()}});
        } else if (!profit && sweep::CommercialProfit(*club) && sweep::LastWeekWon(*club)) {
            profit = true;
            Sweep(money);
        }
    };
    CCareerScreens* saved = gCareerScreens;
    gCareerScreens = &run.screens;
    const CGameDate last = gRegistry->GetLatestEndDate();
    int days = 0;
    do
        run.RunDay();
    while (++days < 400 && run.career.InSeason() && gCurrentDate < last);
    gCareerScreens = saved;
    run.screens.onTurn = nullptr;
    ASSERT_TRUE(run.career.InSeason()) << "the season ended before its last fixtures' day";
    EXPECT_TRUE(first);
    EXPECT_TRUE(profit || GetParam() != 0)
        << "the German club had no winning week with its shop and catering in profit";
    const uint32_t country = sweep::CompetitionCountry(*gRegistry->Find(club->leagueId));
    // And the league history, its country's leagues named up its rail.
    Sweep({{3, 920, {}, ClubsViews(static_cast<uint16_t>(club->id), country)}, {3, 969, {}}});
    EXPECT_TRUE(seen.shown.count(920u));
    EXPECT_TRUE(seen.shown.count(969u));
    ExpectOnlyKept(seen);
}

INSTANTIATE_TEST_SUITE_P(EachOtherCountry, ScreenSweepCountry, testing::Range<size_t>(0, 4));

} // namespace
