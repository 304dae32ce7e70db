/*
 * Shows the matches of one matchday as a title bar above a stack of overlapping lines. The panel
 * owns the array of lines and an array of record pointers, but not the records. Each line keeps a
 * pointer back to the panel, finds its own index there, and reads its match, colours, highlight
 * and score flag whenever it paints; only the badges and their shadows are prepared beforehand, in
 * SetMatches. Create allocates both arrays and must succeed before SetMatches is used, and the
 * records must stay alive as long as the panel can paint them.
 */
#include "manager/screens/competitions/widgets/MatchdayResults.h"

#include <cstddef>
#include <cstdio>
#include <new>

#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/widgets/BadgeShadow.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

constexpr const char* kMatchdayResultsFolder = "Graficos\\comps\\resultados primera division\\";
constexpr const char* kMatchdayResultsBar = "Graficos\\comps\\resultados primera division\\barra_arriba07.bmp";
constexpr const char* kMatchdayResultsBarMask = "Graficos\\comps\\resultados primera division\\barra_arriba07_alpha.bmp";
// Line pictures by kind: first, middle, last.
constexpr const char* kLineParts[3] = {"linea5_up", "linea5_center", "linea5_down"};

constexpr int kPanelLeft = 44, kPanelTop = 159, kPanelRight = 434, kPanelEmptyBottom = 185;
constexpr int kMatchdayResultsTitleHeight = 19, kLineStep = 31, kLineHeight = 33, kLineWidth = 389;
const CColor kCaptionColour(166, 202, 240);

// The result is either the team's own string or a literal, so callers must neither free nor change
// it. An unknown id gives an empty text, not null.
const char* MatchdayResultsTeamName(uint16_t id)
{
    const CTeam* team = gTeamTable.FindById(id);
    return team && team->name ? team->name : "";
}

CPxlSurface* TinyBadge(uint16_t id)
{
    CTeam* team = gTeamTable.FindById(id);
    return team ? team->GetTinyBadge() : nullptr;
}

// Called after the nothrow allocations below, so that running out of memory surfaces as a
// CPxlException.
void ThrowOutOfMemory() { throw CPxlException("", kPxlErrorOutOfMemory); }

} // namespace

// ---- the frame window ----------------------------------------------------------------

CFrameWindow::~CFrameWindow()
{
    // Asks for a repaint of the area on the way out; a frame that was never created has no area to
    // refresh.
    if (Created())
        Invalidate(false);
}

// The base paint is not called: the two frames are all this window draws.
void CFrameWindow::PaintWindow(CPxlDrawContext& ctx)
{
    const CRectangulo all(0, 0, Width(), Height());
    ctx.Frame(all, frameColour);
    ctx.Frame(all - 1, frameColour);
}

// ---- a result line -------------------------------------------------------------------

CResultLine::~CResultLine() = default;

// The window passed in must really be a CMatchdayResults, because the cast below is unchecked. The
// unnamed parameters have no effect.
bool CResultLine::Create(CPxlWindow* panelWindow, const CRectangulo* rect, int32_t, int32_t, int32_t kind, uint8_t)
{
    if (!CPxlControl::Create(panelWindow, *rect, "", kWsTransparent, 0, CColor(kUnsetColour), CColor(kUnsetColour)))
        return false;
    panel = static_cast<CMatchdayResults*>(panelWindow);
    SetTranspFactor(220, 0);
    // A kind outside 0 to 2 falls back to the middle picture, so the array is never read out of
    // bounds. Kind 0 loads linea5_up_off.bmp and linea5_up_alpha.bmp.
    const char* part = kLineParts[kind >= 0 && kind <= 2 ? kind : 1];
    char path[160];
    std::snprintf(path, sizeof path, "%s%s_off.bmp", kMatchdayResultsFolder, part);
    picture.Create(path, 0, kUnsetColour, PxlGetDepth());
    std::snprintf(path, sizeof path, "%s%s_alpha.bmp", kMatchdayResultsFolder, part);
    pictureMask.CreateAlpha(path, 0, kUnsetColour);
    SetImage(picture, pictureMask, 0, 0, 50, 0);
    return true;
}

// Keeps the badge pointers without owning them, so the surfaces must outlive their use here. The
// shadows are the line's own and are made once per call rather than at each paint.
bool CResultLine::SetBadges(CPxlSurface* home, CPxlSurface* away)
{
    homeBadge = home;
    MakeBadgeShadow(home, homeShadow, true);
    awayBadge = away;
    MakeBadgeShadow(away, awayShadow, true);
    return true;
}

// A line that is not in the panel's array gets count, one past the last valid index; without a
// panel the answer is 0, so callers must test the panel as well, as LineTexts does.
uint32_t CResultLine::GetIndex() const
{
    if (!panel)
        return 0;
    // Compared one by one: subtracting a pointer from outside the array is undefined.
    for (uint32_t i = 0; panel->lines && i < panel->count; ++i)
        if (&panel->lines[i] == this)
            return i;
    return panel->count;
}

CResultLine::Texts CResultLine::LineTexts() const
{
    Texts texts;
    const uint32_t index = GetIndex();
    // Leaves all four texts at their defaults when the line has no panel, no place in it or no
    // match.
    if (!panel || index >= panel->count || !panel->matches || !panel->matches[index])
        return texts;
    const CMatchRecord& match = *panel->matches[index];
    const CColor* c = panel->colours.colours;
    const bool odd = index % 2 == 1;
    CColor homeName = c[odd ? 6 : 5], awayName = homeName;
    CColor homeGoals = c[odd ? 4 : 3], awayGoals = homeGoals;
    // A match of the highlighted team overrides the alternation for names and goals alike: that
    // team takes colour 8 and its opponent 9. If it plays away, home gets 9 and away 8.
    if (panel->highlightTeam == match.homeTeam || panel->highlightTeam == match.awayTeam) {
        const bool home = panel->highlightTeam == match.homeTeam;
        homeName = homeGoals = c[home ? 8 : 9];
        awayName = awayGoals = c[home ? 9 : 8];
    }
    char home[8] = "", away[8] = "";
    // Both goal texts stay empty unless the match is played and scores are switched on, so an
    // unplayed match does not read as 0 to 0.
    if (match.played && panel->showScores) {
        std::snprintf(home, sizeof home, "%u", static_cast<unsigned>(match.homeGoals));
        std::snprintf(away, sizeof away, "%u", static_cast<unsigned>(match.awayGoals));
    }
    const uint32_t centred = Style() & ~(0x20u | 0x40u | kWsAntiAlias);
    texts[0].Set(MatchdayResultsTeamName(match.homeTeam), CRectangulo(29, 1, 168, 27), 0x20, homeName);
    texts[1].Set(MatchdayResultsTeamName(match.awayTeam), CRectangulo(156, 1, 290, 27), 0x40, awayName);
    texts[2].Set(home, CRectangulo(336, 1, 352, 29), centred, homeGoals);
    texts[3].Set(away, CRectangulo(356, 1, 372, 29), centred, awayGoals);
    return texts;
}

void CResultLine::PxlEvMouseIn(CPunto point, uint16_t keys)
{
    // On top, the hovered line shows whole over the 2-pixel overlaps.
    MoveToTop(true);
    CPxlControl::PxlEvMouseIn(point, keys);
}

void CResultLine::PaintWindow(CPxlDrawContext& ctx)
{
    CPxlWindow::PaintWindow(ctx);
    SetAntiAlias(false);
    ctx.SetFont("helneb9");
    // Built anew at each paint, so goals entered in the record since SetMatches appear at the next
    // repaint.
    const Texts texts = LineTexts();
    DrawTexts(ctx, texts);
    const CPunto origin(0, 0);
    // A side without a badge is skipped, shadow included. The rectangle takes the badge's own
    // size: one of 20 by 20 covers (5, 4) to (25, 24).
    if (homeBadge)
        ctx.DrawMix(CRectangulo(5, 4, 5 + homeBadge->Width(), 4 + homeBadge->Height()), homeShadow, origin,
                    *homeBadge, origin);
    if (awayBadge)
        ctx.DrawMix(CRectangulo(293, 4, 293 + awayBadge->Width(), 4 + awayBadge->Height()), awayShadow, origin,
                    *awayBadge, origin);
}

// ---- the panel -----------------------------------------------------------------------

CMatchdayResults::~CMatchdayResults() { FreeLines(); }

// Frees the two arrays but none of the records they point to. Resetting the pointers lets it run
// repeatedly: Create calls it before allocating, and the destructor calls it again.
void CMatchdayResults::FreeLines()
{
    delete[] matches;
    matches = nullptr;
    delete[] lines;
    lines = nullptr;
}

bool CMatchdayResults::Create(CPxlWindow* parent, const CRectangulo*, int32_t, uint16_t highlight,
                              const CResultLineColours* lineColours, CMatchRecord* const* records, uint32_t n,
                              uint8_t)
{
    // The height allows 33 per line although lines advance by 31, so some room is left below: 10
    // lines give a bottom of 515, a height of 356, while the last line ends at 331.
    const int bottom = kPanelEmptyBottom + static_cast<int>(n) * kLineHeight;
    if (!CPxlWindow::Create(parent, CRectangulo(kPanelLeft, kPanelTop, kPanelRight, bottom), "", kWsTransparent, 0,
                            CColor(kUnsetColour), CColor(kUnsetColour)))
        return false;
    // Copied, so the caller's colours need not outlive the call, but the pointer must not be null.
    colours = *lineColours;
    count = static_cast<uint16_t>(n);
    FreeLines();
    if (count) {
        // The trailing parentheses set every slot to null, so a line asked for its texts before
        // SetMatches has run finds no match and yields none.
        matches = new (std::nothrow) CMatchRecord*[count]();
        if (!matches)
            ThrowOutOfMemory();
    }
    bar.Create(kMatchdayResultsBar, 0, kUnsetColour, PxlGetDepth());
    barMask.CreateAlpha(kMatchdayResultsBarMask, 0, kUnsetColour);
    // The title bar takes its size from the picture, which therefore has to be loaded first.
    const plat::SIZE size = bar.Size();
    titleBar.Create(this, CRectangulo(0, 0, size.cx, size.cy), "", kWsTransparent, 0, CColor(kUnsetColour),
                    CColor(kUnsetColour));
    matchesCaption.Create(&titleBar, CRectangulo(5, 2, 205, 18), "MATCHES", 0x820, 0, kCaptionColour,
                          CColor(kUnsetColour));
    resultCaption.Create(&titleBar, CRectangulo(325, 2, 402, 18), "RESULT.", 0x820, 0, kCaptionColour,
                         CColor(kUnsetColour));
    matchesCaption.SetFont("helcb11");
    resultCaption.SetFont("helcb11");
    titleBar.SetImage(bar, barMask, 0, 0, 50, 0);
    if (count) {
        lines = new (std::nothrow) CResultLine[count];
        if (!lines)
            ThrowOutOfMemory();
        for (int i = 0; i < count; ++i) {
            // The first test wins, so a single line gets the top picture; with three lines the
            // kinds are 0, 1 and 2.
            const int kind = i == 0 ? 0 : i == count - 1 ? 2 : 1;
            const CRectangulo place(0, kMatchdayResultsTitleHeight + kLineStep * i, kLineWidth,
                                    kMatchdayResultsTitleHeight + kLineHeight + kLineStep * i);
            lines[i].Create(this, &place, 28, 33, kind, 1);
        }
    }
    SetMatches(records, true);
    highlightTeam = highlight;
    return true;
}

// Expects at least count entries in records. A null array empties every line and a null entry just
// its own. Only the pointers are copied.
void CMatchdayResults::SetMatches(CMatchRecord* const* records, bool scores)
{
    showScores = scores ? 1 : 0;
    for (int i = 0; i < count; ++i) {
        matches[i] = records ? records[i] : nullptr;
        const CMatchRecord* match = matches[i];
        // Called for empty lines too, with null badges, so that a line losing its match does not
        // keep the former clubs' badges.
        lines[i].SetBadges(match ? TinyBadge(match->homeTeam) : nullptr, match ? TinyBadge(match->awayTeam) : nullptr);
        lines[i].Invalidate(false);
    }
}
