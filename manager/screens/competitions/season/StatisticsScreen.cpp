/*
 * Shows a table of player figures with a team total beneath, either for a season or for one side
 * of the current match. Setup settles the mode and the squad first, then loads the pictures and
 * makes the rows. SumTotals both fills the inherited list and adds up the total, so it runs before
 * the list is scrolled or refreshed. A row keeps no figures: when painted it takes its player from
 * its value word and reads his counters through PlayerStatCounters, while the total is worked out
 * once. Both kinds of row make their texts with StatisticsCellTexts.
 */
#include "manager/screens/competitions/season/StatisticsScreen.h"

#include <cstdio>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/MatchRecord.h"
#include "manager/database/Country.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Player.h"
#include "manager/database/Team.h"
#include "platform/Text.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"

namespace {

constexpr uint32_t kRowStyle = 0x200000;
constexpr uint32_t kStatisticsScreenNoFill = 0x800;
// The level for an idle row drawn without a mask, against 256 for a lit one. Rows with a mask are
// dimmed through kDimFactor instead, which LoadPictures applies to the mask itself.
constexpr uint16_t kIdleLevel = 192;
constexpr uint16_t kDimFactor = 192;
const CColor kNumberColour(0, 52, 112);
const CColor kTotalColour(123, 40, 41);
const CColor kTitleColour(165, 203, 247);

constexpr int kTop = 1, kBottom = 17;
// The thirteen columns' left and right edges, under the list's headers.
constexpr int kStatisticsColumns[kStatColumns][2] = {
    {145, 165}, {166, 194}, {195, 243}, {244, 264}, {265, 299}, {300, 350}, {351, 407},
    {408, 458}, {459, 493}, {494, 514}, {515, 535}, {536, 563}, {564, 584},
};

// Zero becomes a dash, so a cell cannot show 0.
std::string Single(uint32_t value)
{
    return value ? std::to_string(value) : "-";
}

// The second figure is the attempts, not the misses: 3 made and 2 missed give 3/5, and 0 made with
// 4 missed give 0/4. Only when both are zero is the text -/-.
std::string Pair(uint32_t made, uint32_t missed)
{
    const uint32_t all = made + missed;
    return all ? std::to_string(made) + "/" + std::to_string(all) : "-/-";
}

// Text i goes into column i of kStatisticsColumns, so the order in which StatisticsCellTexts fills
// its array is the order on screen.
void PaintCells(CPxlDrawContext& ctx, const std::array<std::string, kStatColumns>& cells)
{
    ctx.SetColorFG(kBlack);
    ctx.SetFont("helncr12");
    for (int i = 0; i < kStatColumns; ++i)
        ctx.Text(cells[i].c_str(), CRectangulo(kStatisticsColumns[i][0], kTop, kStatisticsColumns[i][1], kBottom), 256, 0);
}

} // namespace

std::array<std::string, kStatColumns> StatisticsCellTexts(const uint32_t* c, uint32_t matches, uint32_t minutes,
                                                          uint32_t injuries)
{
    std::array<std::string, kStatColumns> out;
    // Without counters the other arguments are ignored as well, and columns 5 to 7 take the dash
    // form that Pair would give.
    if (!c) {
        out.fill("-");
        out[5] = out[6] = out[7] = "-/-";
        return out;
    }
    out[0] = Single(matches);
    out[1] = Single(minutes);
    // A share of the minutes, rounded down: 50 of 90 gives 55%. The test for zero minutes guards
    // the division, and a counter larger than the minutes gives a dash rather than more than 100%.
    // The 100ull makes the product 64 bits wide, so a large season counter does not overflow.
    out[2] = minutes > 0 && minutes >= c[2] ? std::to_string(c[2] * 100ull / minutes) + "%" : "-";
    out[3] = Single(c[3]);
    out[4] = Single(c[4]);
    // From here a column may use two counters, so column numbers and counter numbers no longer
    // agree.
    out[5] = Pair(c[5], c[6]);
    out[6] = Pair(c[7], c[8]);
    out[7] = Pair(c[9], c[10]);
    // The three pairs above used six counters for three columns, so columns 8 to 11 read counters
    // 11 to 14. Counter 15 is not read here, because the callers pass the injuries apart, and
    // counter 16 has no column.
    for (int i = 8; i < 12; ++i)
        out[i] = Single(c[i + 3]);
    out[12] = Single(injuries);
    return out;
}

// When the answer is false, out is left untouched. A caller must clear it beforehand, as the row's
// painting does, or leave it unread, as SumTotals does.
bool PlayerStatCounters(const CPlayer& player, uint32_t mode, uint32_t (&out)[kStatCounters])
{
    if (mode == kSeasonStats) {
        for (int i = 0; i < kStatCounters; ++i)
            out[i] = player.seasonStats.counters[i];
        return true;
    }
    const CPlayerMatchStats* entry =
        gCurrentMatch ? gCurrentMatch->FindPlayerStats(static_cast<uint16_t>(player.id)) : nullptr;
    if (!entry)
        return false;
    for (int i = 0; i < kStatCounters; ++i)
        out[i] = static_cast<uint32_t>(entry->counters[i]);
    return true;
}

// ---- CStatisticsRow -----------------------------------------------------------------------

void CStatisticsRow::PaintWindow(CPxlDrawContext& ctx)
{
    // The value word is a player pointer. A row that was given nobody holds zero and paints
    // nothing, not even its face.
    const auto* player = reinterpret_cast<const CPlayer*>(Value());
    if (!player)
        return;
    // Cleared because counters 0, 1 and 15 may be read below even when the player has no entry in
    // the match.
    uint32_t counters[kStatCounters] = {};
    const bool known = PlayerStatCounters(*player, mode, counters);

    const bool lit = (state & kOver) != 0;
    // Picture 0 is the idle face and picture 2 the lit one, the same numbers that CreateRows sets.
    // The end rows carry a mask and are mixed through it; the middle rows have none, so their idle
    // look comes from the lower drawing level.
    if (CPxlWndImgInfo* face = ImageInfo(lit ? 2 : 0)) {
        CPxlSurface* picture = face->image.Get();
        CPxlSurface* mask = face->mask.Get();
        if (picture && picture->Created()) {
            if (mask && mask->Created())
                ctx.DrawMix(CliRect(), *mask, CPunto(0, 0), *picture, CPunto(0, 0));
            else
                ctx.DrawBitmap(CRectangulo(0, 0, picture->Width(), picture->Height()), *picture, CPunto(0, 0),
                               lit ? 256 : kIdleLevel);
        }
    }

    // The bound keeps the byte inside gFootMarks; a value outside it draws no mark.
    if (const uint8_t foot = player->extraByte; foot < kFootMarks)
        BlendPicture(ctx, gFootMarks[foot].picture, gFootMarks[foot].mask, 2, 1);
    char number[16];
    std::snprintf(number, sizeof number, "%u", static_cast<unsigned>(player->shirtNumber));
    ctx.SetColorFG(kNumberColour);
    ctx.SetFont("helneb10");
    ctx.Text(number, CRectangulo(3, 0, 28, 16), 256, 0);
    // The flag depends on the competition being played: the same player may count as a foreigner
    // in one and not in another, and with no current competition no flag is drawn.
    if (gCurrentCompetition && player->IsForeignerFor(*gCurrentCompetition))
        if (CPxlSurface* flag = gCountryTable.GetMiniFlag(player->nationality); flag && flag->Created())
            ctx.DrawBitmap(CRectangulo(33, 4, 33 + flag->Width(), 4 + flag->Height()), *flag, CPunto(0, 0), 256);

    ctx.SetColorFG(kBlack);
    ctx.SetFont("helncb12");
    // Left alignment is meant for the name alone and is taken off before PaintCells uses the same
    // context for the figures.
    ctx.AddStyle(kAlignLeft);
    ctx.Text(player->firstName ? player->firstName : "", CRectangulo(50, kTop, 144, kBottom), 256, 0);
    ctx.RemoveStyle(kAlignLeft);

    // In a season the injuries come from the player's own field, not from the counter block; in a
    // match they are counter 15 of his entry.
    const uint32_t injuries = mode == kSeasonStats ? player->injuryCounter : counters[15];
    PaintCells(ctx, StatisticsCellTexts(known ? counters : nullptr, counters[0], counters[1], injuries));
}

// ---- CStatisticsTotalRow ------------------------------------------------------------------

void CStatisticsTotalRow::PaintWindow(CPxlDrawContext& ctx)
{
    CPxlSurface* picture = Image(0);
    CPxlSurface* mask = ImageMask(0);
    if (picture && mask && picture->Created() && mask->Created())
        ctx.DrawMix(CliRect(), *mask, CPunto(0, 0), *picture, CPunto(0, 0));
    ctx.SetColorFG(kTotalColour);
    ctx.SetFont("helncb12");
    ctx.Text("TEAM TOTAL", CRectangulo(30, 0, 125, 18), 256, 0);
    // The team's matches and minutes are held apart from the sums, since adding up the players'
    // own would count one match once for each man who played.
    PaintCells(ctx, StatisticsCellTexts(totals, matches, minutes, totals[15]));
}

// ---- CStatisticsScreen --------------------------------------------------------------------

const PXLW_MSGENTRY CStatisticsScreen::pxlwMsgEntry[] = {
    {kNcScrollBack, kScrollId, kScrollId, PxlwOn(&CStatisticsScreen::OnScroll)},
    {kNcScrollForward, kScrollId, kScrollId, PxlwOn(&CStatisticsScreen::OnScroll)},
    {kNcPageBack, kScrollId, kScrollId, PxlwOn(&CStatisticsScreen::OnScroll)},
    {kNcPageForward, kScrollId, kScrollId, PxlwOn(&CStatisticsScreen::OnScroll)},
    {kNcScrollDrag, kScrollId, kScrollId, PxlwOn(&CStatisticsScreen::OnScroll)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CStatisticsScreen::pxlwMsgMap = {&CPlayerListScreen::pxlwMsgMap, CStatisticsScreen::pxlwMsgEntry};

CManagerScreen* CreateStatisticsScreen() { return NewOrThrow<CStatisticsScreen>(); }

bool CStatisticsScreen::Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t param)
{
    // A null team is refused before the frame is made, because the rest of the set-up reads it
    // throughout.
    if (!screenTeam || !CreateFrame(main, kScreenId, screenTeam))
        return false;
    SetTitle("STATISTICS");
    CDateCaption::Create(dateCaption, this);
    competitionCaption.Create(this, screenTeam->id);
    if (gCurrentMatch)
        CManagerPlate::CreateForMatch(matchPlate, this, screenTeam);
    else
        CManagerPlate::Create(managerPlate, this, screenTeam->id);

    helpPage = optVirtualMode ? "ayuda\\estadisticas.competicion.virtual.htm" : "ayuda\\estadisticas.htm";
    // A side is accepted only while there is a current match; any other parameter, or no match,
    // falls back to the season.
    mode = gCurrentMatch && (param == kHomeSideStats || param == kAwaySideStats) ? param : kSeasonStats;

    // The badge drawn plainly: its recorded draw mode names no known blend.
    if (CTeam* own = gTeamTable.FindById(screenTeam->id))
        if (CPxlSurface* nano = own->GetNanoBadge(); nano && nano->Created()) {
            badge.Create(this, CRectangulo(6, 61, 6 + nano->Width(), 61 + nano->Height()), "", kStatisticsScreenNoFill, 0,
                         CColor(kNoColour), CColor(kNoColour));
            badge.SetImage(*nano, 0, 0, 50, 0);
            badge.SetStepShadow(32);
            badge.SetMaxShadow(128);
        }

    // A side that is not in the team table shows the given team's season.
    CTeam* shown = screenTeam;
    if (mode != kSeasonStats) {
        // The match needs no test here: the mode can differ from the season only if gCurrentMatch
        // was set above.
        shown = gTeamTable.FindById(mode == kHomeSideStats ? gCurrentMatch->homeTeam : gCurrentMatch->awayTeam);
        if (!shown) {
            mode = kSeasonStats;
            shown = screenTeam;
        }
    }

    char text[300];
    std::snprintf(text, sizeof text, "STATISTICS FOR %s", shown->name ? shown->name : "");
    plat::CharUpperText(text);
    title.Create(this, CRectangulo(29, 72, 29 + 285, 72 + 12), text, 0x820, 0, kTitleColour, CColor(kNoColour));
    title.SetFont("helneb11");

    AddPlayerList(3, 96, mode == kSeasonStats ? 3 : 4, 3, 1);
    // The pictures are loaded before the rows and the total, which are handed these surfaces as
    // they are made.
    LoadPictures();

    const int squad = shown->squad.count;
    // A squad larger than 22 gets 22 rows and the scroll bar. The legend and the total hang below
    // the last row: with 22 rows, which end at 510, the total starts at 524 and the legend at 544.
    const int count = squad < kRows ? squad : kRows;
    // Clicking depends on the team the screen was opened for, even when the rows show the other
    // side of the match.
    CreateRows(count, screenTeam->IsHumanManaged());
    legend.Create(this, 5, 148 + 18 * count);
    // This also puts the players into the list, so it has to come before ScrollList or RefreshList
    // hands them to the rows.
    SumTotals(*shown, *screenTeam);
    totalRow.Create(this, CRectangulo(5, 128 + 18 * count, 5 + 590, 128 + 18 * count + 18), "", kStatisticsScreenNoFill, 0,
                    CColor(kNoColour), CColor(kNoColour));
    totalRow.SetImage(totalPicture, totalMaskDim, 0, 0, 50, 0);

    if (squad > kRows) {
        scrollBar.Create(this, CRectangulo(600, 115, 614, 511), kScrollId);
        scrollBar.SetRangeStep(squad, kRows, 1, kRows);
        ScrollList(0, 0, true);
        scrollBar.SetPos(0);
    } else {
        RefreshList(0);
    }
    return true;
}

void CStatisticsScreen::LoadPictures()
{
    const char* const dir = "Graficos\\estadisticas\\";
    struct Picture {
        CPxlSurface& surface;
        const char* file;
        bool mask, dimmed;
    };
    // Each mask by its file and role: the dimmed copy is the one scaled down.
    const Picture pictures[] = {
        {centreOn, "linea_center_a_on.bmp", false, false},  {centreOff, "linea_center_a_off.bmp", false, false},
        {upOn, "linea_up_a_on.bmp", false, false},          {upOff, "linea_up_a_off.bmp", false, false},
        {upMask, "linea_up_a_alpha.bmp", true, false},      {upMaskDim, "linea_up_a_alpha.bmp", true, true},
        {downOn, "linea_down_a_on.bmp", false, false},      {downOff, "linea_down_a_off.bmp", false, false},
        {downMaskDim, "linea_down_a_alpha.bmp", true, true}, {downMask, "linea_down_a_alpha.bmp", true, false},
        {totalPicture, "linea_b.bmp", false, false},        {totalMaskDim, "linea_b_alpha.bmp", true, true},
    };
    for (const Picture& p : pictures) {
        const std::string name = std::string(dir) + p.file;
        const bool loaded = p.mask ? LoadMask(p.surface, name.c_str()) : LoadPicture(p.surface, name.c_str());
        // The factor changes the loaded surface, so the two end masks are read from their files
        // twice: one copy stays full for the lit face, the other is dimmed for the idle one.
        if (loaded && p.dimmed)
            p.surface.DoFactor(kDimFactor);
    }
}

void CStatisticsScreen::CreateRows(int count, bool clickable)
{
    for (int i = 0; i < count; ++i) {
        CStatisticsRow& row = rows[i];
        // Rows are 17 high and 18 apart: row 3 runs from 169 to 186.
        const int y = 115 + 18 * i;
        row.mode = mode;
        row.Create(this, CRectangulo(5, y, 5 + 590, y + 17), "", kRowStyle, kFirstRowId + static_cast<uint32_t>(i),
                   CColor(kNoColour), CColor(kNoColour));
        if (!clickable)
            row.SetHotBox(CRectangulo());
        row.SetFont("helneb9");
        row.AddStyle(kStatisticsScreenNoFill);
        // The first test wins when the list has a single row, which then gets the top picture and
        // not the bottom one.
        if (i == 0) {
            row.SetImage(upOff, upMaskDim, 0, 0, 50, 0);
            row.SetImage(upOn, upMask, 2, 0, 50, 0);
        } else if (i == count - 1) {
            row.SetImage(downOff, downMaskDim, 0, 0, 50, 0);
            row.SetImage(downOn, downMask, 2, 0, 50, 0);
        } else {
            row.SetImage(centreOff, 0, 0, 50, 0);
            row.SetImage(centreOn, 2, 0, 50, 0);
        }
        AddRowButton(&row, 0);
    }
}

void CStatisticsScreen::SumTotals(CTeam& shown, CTeam& screenTeam)
{
    // The sums cover the whole squad, not just the rows in view. They are added to what the row
    // already holds, so they rely on its zeroed start, and a second call would double them.
    uint32_t* totals = totalRow.totals;
    uint32_t matchLength = 0;
    for (int i = 0; i < shown.squad.count; ++i) {
        CPlayer* player = shown.squad.items[i];
        // Added before the counters are looked up, so a player without a match entry still gets a
        // row, filled with dashes.
        AddPlayer(player, 0);
        uint32_t counters[kStatCounters];
        if (!PlayerStatCounters(*player, mode, counters))
            continue;
        for (int k = 0; k < kStatCounters; ++k)
            totals[k] += counters[k];
        if (mode == kSeasonStats)
            totals[15] += player->injuryCounter;
        else if (counters[1] > matchLength)
            matchLength = counters[1];
    }
    // For a match, the team's minutes are the longest time any one player has: entries of 90, 90
    // and 63 give 90.
    if (mode != kSeasonStats) {
        totalRow.matches = 1;
        totalRow.minutes = matchLength;
        return;
    }
    // In season mode Setup leaves both parameters naming the same team, so the matches counted
    // here and the minutes taken below belong together.
    totalRow.matches = gRegistry ? static_cast<uint32_t>(gRegistry->CountPlayed(static_cast<uint16_t>(screenTeam.id))) : 0;
    totalRow.minutes = shown.matchMinutes;
}

int CStatisticsScreen::OnScroll(CPxlWindow&)
{
    // One handler serves the five scroll notices because the position is read from the bar itself,
    // not from the message.
    ScrollList(static_cast<int32_t>(scrollBar.Pos()), 0, false);
    return 1;
}
