/*
 * Shows progress pictures synchronously for code that reports through SetStatus and AddResult.
 * Both feed the same PaintWindow, and resultCount is the switch: zero paints the status picture
 * with its text, anything above zero the pairings picture with the collected rows. Flash makes a
 * picture visible, so the state must be final before it is called. Create has to succeed first,
 * since the pictures give Flash its sizes.
 */
#include "manager/app/program/ProgressWindow.h"

#include <cstdio>
#include <cstring>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchPlay.h"
#include "manager/database/GameDate.h"
#include "manager/database/Team.h"
#include "platform/Time.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Dialog.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

constexpr const char* kStatusPicture = "graficos\\Ventana_Analisis\\ventana_analisis.jpg";
constexpr const char* kPairingsPicture = "graficos\\Ventana_Analisis\\ventana_analisis_emparejamientos.jpg";
constexpr const char* kCalculating = "CALCULATING...";
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
// Parked out of sight between flashes: an empty box far off the screen, whose
// sizes and unions stay within 32-bit arithmetic.
const CRectangulo kOffScreen(-32000, -32000, -32000, -32000);

constexpr uint32_t kCentred = 0;
constexpr uint16_t kOpaque = 256;

// Tests for exactly this one day, not for earlier dates: both layouts leave the date out while it
// holds.
bool BeforeCareer() { return gCurrentDate == CGameDate(1, 1, 1999); }

// Falls back to an empty string for an unknown id or a team without a name, so the text drawing
// never gets null.
const char* TeamName(uint32_t id)
{
    const CTeam* team = gTeamTable.FindById(id);
    return team && team->name ? team->name : "";
}

void DrawText(CPxlDrawContext& ctx, const char* text, const CRectangulo& r, uint32_t align)
{
    ctx.SetStyle(align);
    ctx.Text(text, r, kOpaque, 0);
}

void DrawDate(CPxlDrawContext& ctx, const CRectangulo& r)
{
    char date[32];
    std::snprintf(date, sizeof date, "%u-%u-%u", gCurrentDate.day, gCurrentDate.month, gCurrentDate.year);
    DrawText(ctx, date, r, kCentred);
}

} // namespace

bool CProgressWindow::Create(CPxlWindow* parent)
{
    shownCompetition = -1;
    lastFlash = 0;
    resultCount = 0;
    const bool status = statusPicture.Create(kStatusPicture, 0, kNoColorKey, PxlGetDepth());
    const bool pairings = pairingsPicture.Create(kPairingsPicture, 0, kNoColorKey, PxlGetDepth());
    if (!status || !pairings)
        return false;
    if (!CPxlWindow::Create(parent, kOffScreen, "", 0, 0, CColor(255, 255, 255), CColor(0xFFFFFFFFu)))
        return false;
    SetFont("Helneb11");
    return true;
}

// Centres by the picture's own size: one 400 wide gets left = (800 - 400) / 2 = 200. Without an
// owning dialog the window moves in and out with no update forced between.
void CProgressWindow::Flash(CPxlSurface& picture, int redraw)
{
    const int w = picture.Width(), h = picture.Height();
    const int left = (kScreenWidth - w) / 2, top = (kScreenHeight - h) / 2;
    Move(CRectangulo(left, top, left + w, top + h), redraw);
    Invalidate(true);
    // A window never painted yet leaves its first paint to the next update:
    // that update must come while it stands in the centre.
    if (CPxlDialog* owner = SurfOwner())
        owner->DoUpdate();
    Move(kOffScreen, redraw);
}

void CProgressWindow::SetStatus(const char* status)
{
    // Dropping the collected results comes before Flash, because PaintWindow would otherwise draw
    // the pairings. The -1 lets the next AddResult open a batch without flashing.
    resultCount = 0;
    shownCompetition = -1;
    if (!status)
        status = kCalculating;
    if (text != status) {
        SetText(status, false);
        Flash(statusPicture, 1);
        return;
    }
    const uint32_t now = plat::TimeGetTime();
    // The unsigned difference stays right when the millisecond counter wraps: lastFlash 0xFFFFFF00
    // and now 100 give 356, which is above 250.
    if (now - lastFlash > kRepeatMs) {
        Flash(statusPicture, 1);
        lastFlash = now;
    }
}

void CProgressWindow::AddResult(uint32_t homeTeamId, uint32_t awayTeamId, uint32_t homeGoals, uint32_t awayGoals)
{
    const int32_t competition = gCurrentCompetitionId ? static_cast<int32_t>(*gCurrentCompetitionId) : 0;
    // A full batch waits for the next result: the 13th of a competition flashes the first 12 and
    // then becomes row 0 of a new batch.
    if (competition != shownCompetition || resultCount >= kBatch) {
        if (shownCompetition != -1)
            Flash(pairingsPicture, 0);
        // Count and competition change only after Flash, which still reads both for the rows and
        // the title.
        resultCount = 0;
        shownCompetition = competition;
    }
    // The index stays below kBatch, as a full batch was emptied just above.
    results[resultCount++] = {homeTeamId, awayTeamId, homeGoals, awayGoals};
}

void CProgressWindow::PaintWindow(CPxlDrawContext& ctx)
{
    if (resultCount > 0) {
        const int w = pairingsPicture.Width();
        ctx.DrawMix(CRectangulo(0, 0, w, pairingsPicture.Height()), kOpaque, pairingsPicture, CPunto(0, 0));
        // The title stays empty without a registry or when the id is not found in it.
        const CCompetition* competition = gRegistry ? gRegistry->Find(static_cast<uint32_t>(shownCompetition)) : nullptr;
        DrawText(ctx, competition ? competition->GetNameText() : "", CRectangulo(0, 12, w, 34), kCentred);
        ctx.SetFont("Helneb9");
        for (uint32_t i = 0; i < resultCount; ++i) {
            // Rows are 12 pixels high: the first starts at 69, the twelfth at 69 + 12 * 11 = 201
            // and ends at 213. A larger kBatch needs a picture with room for more.
            const int y = 69 + 12 * static_cast<int>(i);
            const Result& r = results[i];
            // Two ten-digit numbers, the dash and the terminator need 22 bytes, so no score is
            // cut.
            char score[32];
            std::snprintf(score, sizeof score, "%u-%u", r.homeGoals, r.awayGoals);
            DrawText(ctx, TeamName(r.homeTeamId), CRectangulo(0, y, 138, y + 12), kAlignRight);
            DrawText(ctx, score, CRectangulo(138, y, 185, y + 12), kCentred);
            DrawText(ctx, TeamName(r.awayTeamId), CRectangulo(185, y, w, y + 12), kAlignLeft);
        }
        if (!BeforeCareer())
            DrawDate(ctx, CRectangulo(100, 43, w - 100, 60));
        return;
    }
    const int w = statusPicture.Width();
    ctx.DrawMix(CRectangulo(0, 0, w, statusPicture.Height()), kOpaque, statusPicture, CPunto(0, 0));
    DrawText(ctx, text.c_str(), CRectangulo(0, 113, w, 135), kCentred);
    // Unlike the pairings layout, this one also hides the date during a simulation.
    if (!BeforeCareer() && !gInSimulation) {
        ctx.SetFont("Helneb9");
        DrawDate(ctx, CRectangulo(100, 144, w - 100, 161));
    }
}
