/*
 * Shows a human manager's career: season lines above, and below them a table of results by
 * competition for one chosen season or for all together. Setup copies the finished seasons and the
 * current one into an array, and both the lines and the selection point into it. Choosing a line
 * or TOTAL runs BuildCompetitionList, then ShowCompetitionBar and ClearRows; the figures are added
 * up in FillRows at each paint of the screen. Rows must be cleared whenever the list or its scroll
 * position changes, because FillRows leaves rows past the end of the list untouched.
 */
#include "manager/screens/club/ManagerHistoryScreen.h"

#include <algorithm>
#include <cstdio>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/app/frame/TextPlate.h"
#include "manager/club/HumanClub.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Format.h"
#include "manager/database/Team.h"
#include "manager/screens/club/ClubShared.h"
#include "manager/screens/team/ScrollEntries.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Control.h"

namespace {

// Country value of a competition that belongs to no single country: it sorts ahead of the national
// ones and needs no match with the club's country.
constexpr uint16_t kInternational = 0xFFFF;
// Strengths for a row with content and for an empty one. LoadMaskPair scales masks by them, and
// DrawFace uses them directly for pictures without a mask.
constexpr uint16_t kPlainLevel = 192, kDimLevel = 100;
// A season line is drawn lit when it is chosen or under the mouse; either bit is enough.
constexpr uint32_t kLit = CPxlControl::kChecked | CPxlControl::kOver;
constexpr CColor kMetObjectivePlate(96, 80, 32);
// Never in the table: the awards and the pre-season.
constexpr uint32_t kAwardsId = 7000, kPreseasonId = 8000;

#define HISTORIAL "graficos\\historial_manager\\"

struct Header {
    const char* text;
    CRectangulo rect;
};
// Entries at y 364 head the competition table, those at y 89 the season lines. These boxes are in
// the screen's coordinates, while the rows paint relative to themselves, so moving a column means
// changing both places.
const Header kHeaders[] = {
    {"COMPETITION", CRectangulo(2, 364, 130, 379)},   {"PLA", CRectangulo(133, 364, 178, 379)},
    {"WIN", CRectangulo(177, 364, 222, 379)},         {"DR", CRectangulo(218, 364, 263, 379)},
    {"LOS", CRectangulo(260, 364, 305, 379)},         {"GF", CRectangulo(302, 364, 347, 379)},
    {"GA", CRectangulo(345, 364, 390, 379)},          {"POSITION", CRectangulo(385, 364, 475, 379)},
    {"CLUB", CRectangulo(8, 89, 123, 103)},           {"YEAR", CRectangulo(120, 89, 157, 103)},
    {"DIV.", CRectangulo(155, 89, 210, 103)},         {"POS.", CRectangulo(207, 89, 242, 103)},
    {"OBJ.", CRectangulo(240, 89, 278, 103)},         {"DIRECT.", CRectangulo(275, 89, 340, 103)},
    {"PUBLIC", CRectangulo(340, 89, 390, 103)},       {"TRANSFERS IN", CRectangulo(390, 89, 490, 103)},
    {"TRANSFERS OUT", CRectangulo(488, 89, 598, 103)},
};

// Answers with a default record when the competition or its type is missing, so callers can read
// country, level and isLeague without a null test.
const CCompetitionTypeRecord& TypeOf(const CCompetition* c)
{
    static const CCompetitionTypeRecord kNone{};
    const CCompetitionTypeRecord* type = c ? c->GetTypeRecord() : nullptr;
    return type ? *type : kNone;
}

// Taking the array by reference fixes its size: longer text is cut to 255 characters, and null
// becomes an empty text.
void CopyText(char (&buffer)[256], const char* text)
{
    std::snprintf(buffer, sizeof buffer, "%s", text ? text : "");
}

// A picture of the window's image row through the mask of another row; without
// a mask at the plain level.
void DrawFace(CPxlDrawContext& ctx, CPxlWindow& w, int pictureRow, int maskRow, uint16_t plainLevel)
{
    CPxlSurface* picture = w.Image(pictureRow);
    if (!picture || !picture->Created())
        return;
    const CRectangulo at(0, 0, picture->Width(), picture->Height());
    CPxlSurface* mask = w.ImageMask(maskRow);
    // With a mask the strength is already in the mask, so plainLevel counts only for the centre
    // rows, which have none.
    if (mask && mask->Created())
        ctx.DrawMix(at, *mask, CPunto(0, 0), *picture, CPunto(0, 0));
    else
        ctx.DrawBitmap(at, *picture, CPunto(0, 0), plainLevel);
}

// The same file is loaded twice because DoFactor changes the surface it is called on, and the two
// strengths are needed side by side.
void LoadMaskPair(CPxlSurface& plain, CPxlSurface& dim, const char* name)
{
    if (LoadMask(plain, name))
        plain.DoFactor(kPlainLevel);
    if (LoadMask(dim, name))
        dim.DoFactor(kDimLevel);
}

void DrawTransfer(CPxlDrawContext& ctx, float amount, const CRectangulo& rect)
{
    char text[kFormatBufferSize];
    // The call fills text and returns its colour, so it has to come before the drawing.
    ctx.SetColorFG(FormatTransfer(text, amount));
    ctx.Text(text, rect, 256, 0);
}

} // namespace

// The sign is shown by colour alone: -2500 is written as 2500 in red, while zero and positive
// amounts are black.
CColor FormatTransfer(char* buffer, float amount)
{
    FormatClubMoney(buffer, amount < 0 ? -double(amount) : double(amount));
    return amount < 0 ? CColor(255, 0, 0) : kBlack;
}

// The stored place counts from 0, so 0 is written as 1 and 4 as 5. The byte 0xBA is the ordinal
// sign in the Windows Latin code page.
char* FormatLeaguePosition(char* buffer, size_t size, uint8_t status)
{
    std::snprintf(buffer, size, "%u\xBA", status + 1u);
    return buffer;
}

// ---- the competition table ----------------------------------------------------------------

bool CHistoryCompetitionEntry::IsBefore(const CHistoryCompetitionEntry& other) const
{
    // An entry is never before itself, which the binary search in BuildCompetitionList needs from
    // its ordering.
    if (id == other.id)
        return false;
    const CCompetitionTypeRecord& a = TypeOf(competition);
    const CCompetitionTypeRecord& b = TypeOf(other.competition);
    // Within one country the higher level comes first: level 3 stands before level 2. Equal levels
    // are a tie, with neither before the other.
    if (a.country == b.country)
        return a.level > b.level;
    // International competitions precede all national ones; what remains is sorted by rising
    // country number.
    if (a.country == kInternational)
        return true;
    if (b.country == kInternational)
        return false;
    return a.country < b.country;
}

int CHistoryCompetitionRow::Create(CPxlWindow* parent, CPunto at)
{
    return CPxlControl::Create(parent, CRectangulo(at.x, at.y, at.x + 468, at.y + 17), "", 0x800, 0,
                               CColor(kNoColour), CColor(kNoColour));
}

void CHistoryCompetitionRow::SetStatus(const char* text) { CopyText(status, text); }

// Only stores the figures and asks for no repaint, as FillRows calls it in the middle of the
// screen's own painting. The status text and the international flag are set separately.
void CHistoryCompetitionRow::SetStats(const char* competitionName, uint32_t p, uint32_t w, uint32_t d, uint32_t l,
                                      uint32_t gf, uint32_t ga)
{
    CopyText(name, competitionName);
    played = p;
    won = w;
    drawn = d;
    lost = l;
    goalsFor = gf;
    goalsAgainst = ga;
}

void CHistoryCompetitionRow::Clear()
{
    // kEmpty marks a row without figures, as opposed to a competition with 0 matches, whose zeros
    // are drawn. The other counts can keep old values, since PaintWindow skips them all when
    // played is kEmpty.
    played = kEmpty;
    status[0] = name[0] = 0;
    Invalidate(false);
}

void CHistoryCompetitionRow::PaintWindow(CPxlDrawContext& ctx)
{
    const bool named = name[0] != 0;
    // The picture is the same for full and empty rows; mask 4, or the dim level where there is no
    // mask, makes the empty ones fainter.
    DrawFace(ctx, *this, 0, named ? 0 : 4, named ? kPlainLevel : kDimLevel);
    ctx.SetColorFG(international ? CColor(0, 30, 80) : kBlack);
    if (played != kEmpty) {
        const uint32_t figures[6] = {played, won, drawn, lost, goalsFor, goalsAgainst};
        const int lefts[6] = {127, 170, 212, 255, 296, 338};
        char text[16];
        for (int i = 0; i < 6; ++i)
            ctx.Text(UIntToText(text, figures[i]), CRectangulo(lefts[i], 2, lefts[i] + 45, 16), 256, 0);
    }
    if (status[0])
        ctx.Text(status, CRectangulo(375, 2, 465, 16), 256, 0);
    if (named) {
        // The style is saved and put back, so that the left alignment applies to the name alone.
        const uint32_t style = ctx.Style(~0u);
        ctx.AddStyle(kAlignLeft);
        ctx.Text(name, CRectangulo(6, 2, 134, 16), 256, 0);
        ctx.SetStyle(style);
    }
}

// Collects the competitions to list for count seasons starting at first. A null first or a count
// of 0 gives an empty list, which is how the handlers clear the table.
void CManagerHistoryScreen::BuildCompetitionList(uint32_t count, CManagerSeason* first)
{
    // Kept for FillRows, which reads the results from these seasons later. The pointer is
    // borrowed, so the season array must stay in place as long as it is selected.
    selected = first;
    selectedCount = count;
    competitions.clear();
    if (!first || count == 0 || !gRegistry)
        return;
    for (uint32_t s = 0; s < count; ++s) {
        CManagerSeason& season = first[s];
        const CTeam* club = gTeamTable.FindById(season.teamId);
        for (int i = 0; i < gRegistry->Count(); ++i) {
            CCompetition* c = gRegistry->GetAt(static_cast<uint32_t>(i));
            if (!c)
                continue;
            const uint32_t id = c->GetId();
            if (id == kAwardsId || id == kPreseasonId)
                continue;
            const CCompetitionTypeRecord& type = TypeOf(c);
            bool taken;
            // For a single season whose year matches the edition in the registry, competitions are
            // listed even before a result is recorded. A league needs the club to take part;
            // another competition has to be international or of the club's league country.
            if (count == 1 && c->GetFirstDate().year == season.year) {
                // The edition under way belongs to this season.
                if (type.isLeague)
                    taken = club && c->TakesPart(static_cast<uint16_t>(club->id));
                else
                    taken = type.country == kInternational || (club && type.country == club->leagueCountry);
            } else {
                // For other years, and for several seasons together, a recorded result is the only
                // proof of having taken part.
                taken = season.FindCompetition(id) != nullptr;
            }
            if (!taken)
                continue;
            const CHistoryCompetitionEntry entry{id, gRegistry->Find(id)};
            // Over several seasons the same competition turns up again and again; it gets one
            // entry, and FillRows adds its seasons together.
            if (std::any_of(competitions.begin(), competitions.end(),
                            [id](const CHistoryCompetitionEntry& e) { return e.id == id; }))
                continue;
            // Inserting at the lower bound keeps the list sorted as it grows. On a tie the
            // newcomer goes in front of the entries it equals.
            const auto at = std::lower_bound(
                competitions.begin(), competitions.end(), entry,
                [](const CHistoryCompetitionEntry& a, const CHistoryCompetitionEntry& b) { return a.IsBefore(b); });
            competitions.insert(at, entry);
        }
    }
}

void CManagerHistoryScreen::FillRows()
{
    // Without a scroll bar the whole list fits, so the table starts at its first entry. With the
    // bar at 3, row 0 shows entry 3.
    const uint32_t firstRow = competitionBar.Created() ? static_cast<uint32_t>(competitionBar.Pos()) : 0;
    for (uint32_t r = 0; r < static_cast<uint32_t>(kRows); ++r) {
        const size_t index = firstRow + r;
        // The remaining rows keep what they hold, which is blank only because ClearRows ran after
        // the last change.
        if (index >= competitions.size())
            break;
        CCompetition* c = competitions[index].competition;
        if (!c)
            continue;
        const uint32_t id = competitions[index].id;
        uint32_t played = 0, won = 0, drawn = 0, lost = 0, goalsFor = 0, goalsAgainst = 0;
        // Adds up each selected season that has a result for this competition; seasons without one
        // contribute nothing. With one season selected the sums are simply its figures.
        for (uint32_t s = 0; selected && s < selectedCount; ++s)
            if (const CManagerSeasonResult* result = selected[s].FindCompetition(id)) {
                played += result->played;
                won += result->won;
                drawn += result->drawn;
                // Defeats are derived from the rest: 38 played, 20 won and 10 drawn leave 8.
                lost += static_cast<uint32_t>(result->played - result->won - result->drawn);
                goalsFor += result->goalsFor;
                goalsAgainst += result->goalsAgainst;
            }
        CHistoryCompetitionRow& row = rows[r];
        // A final position belongs to one season and cannot be added up, so totals show none. The
        // played test also guarantees that selected is not null here.
        if (selectedCount == 1 && played != 0)
            row.SetStatus(c->GetStatusText(selected->GetCompetitionResult(id)));
        row.SetStats(c->GetShortNameText(), played, won, drawn, lost, goalsFor, goalsAgainst);
        row.international = TypeOf(c).country == kInternational;
    }
}

// ---- the season lines ---------------------------------------------------------------------

void CHistorySeasonLine::PaintWindow(CPxlDrawContext& ctx)
{
    CManagerSeason* season = Season();
    // Slot 1 is the lit picture and slot 0 the normal one. Lines without a season use the faint
    // mask and stop after the background.
    DrawFace(ctx, *this, State(kLit) ? 1 : 0, season ? 0 : 4, season ? kPlainLevel : kDimLevel);
    ctx.SetColorFG(kBlack);
    if (!season)
        return;
    char text[kFormatBufferSize];
    // Club and league are looked up by id and may not be found; their column then stays blank
    // while the rest of the line is still drawn.
    const CTeam* club = gTeamTable.FindById(season->teamId);
    ctx.Text(club && club->name ? club->name : "", CRectangulo(1, 2, 116, 16), 256, 0);
    const CCompetition* league = gRegistry ? gRegistry->Find(season->leagueId) : nullptr;
    const char* division = league ? league->GetShortNameText() : nullptr;
    ctx.Text(division ? division : "", CRectangulo(150, 2, 205, 16), 256, 0);
    ctx.Text(UIntToText(text, season->directorsConfidence), CRectangulo(268, 2, 333, 16), 256, 0);
    ctx.Text(UIntToText(text, season->supportersConfidence), CRectangulo(333, 2, 383, 16), 256, 0);
    std::snprintf(text, sizeof text, "%u", unsigned{season->year});
    ctx.Text(text, CRectangulo(114, 2, 149, 16), 256, 0);
    DrawTransfer(ctx, season->transferIncome, CRectangulo(380, 2, 480, 16));
    DrawTransfer(ctx, season->transferSpending, CRectangulo(485, 2, 585, 16));
    // Until the club's first league match of the season the league still
    // answers with last season's table: no place and no objective yet.
    const CManagerSeasonResult* inLeague = season->FindCompetition(season->leagueId);
    if (!inLeague || inLeague->played == 0)
        return;
    ctx.Text(FormatLeaguePosition(text, sizeof text, inLeague->status), CRectangulo(202, 2, 232, 16), 256, 0);
    const CRectangulo objective(233, 2, 271, 16);
    if (season->objectiveMet) {
        // The met objective's white stands on a dark plate: the line's beige
        // gives the white under 2:1.
        FillTextPlate(ctx, "YES", objective, ctx.Style(kAlignHorizontal), 1, Height() - 1, kMetObjectivePlate);
        ctx.SetColorFG(kWhite);
    }
    ctx.Text(season->objectiveMet ? "YES" : "NO", objective, 256, 0);
}

// ---- the screen ---------------------------------------------------------------------------

const PXLW_MSGENTRY CManagerHistoryScreen::pxlwMsgEntry[] = {
    {kNcClick, kTotalId, kTotalId, PxlwOn(&CManagerHistoryScreen::OnTotal)},
    {kNcClick, kFirstLineId, kFirstLineId + kLines, PxlwOn(&CManagerHistoryScreen::OnSeasonLine)},
    PXLW_SCROLL_ENTRIES(kCompetitionBarId, &CManagerHistoryScreen::OnCompetitionScroll),
    PXLW_SCROLL_ENTRIES(kSeasonBarId, &CManagerHistoryScreen::OnSeasonScroll),
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CManagerHistoryScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap,
                                                        CManagerHistoryScreen::pxlwMsgEntry};

CManagerScreen* CreateManagerHistoryScreen() { return NewOrThrow<CManagerHistoryScreen>(); }

bool CManagerHistoryScreen::Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t)
{
    // Nothing else is built without a team or a frame.
    if (!screenTeam || !CreateFrame(main, kScreenId, screenTeam))
        return false;
    SetFont("helcb11");
    SetTitle("MANAGER\nHISTORY");
    helpPage = "ayuda\\historial_del_manager.htm";
    CManagerPlate::Create(managerPlate, this, screenTeam->id);
    CDateCaption::Create(dateCaption, this);
    competitionCaption.Create(this, screenTeam->id);

    LoadPicture(rowCentre, HISTORIAL "linea_b_center1.bmp");
    LoadPicture(rowTop, HISTORIAL "linea_b_up.bmp");
    LoadMaskPair(rowTopMask, rowTopMaskDim, HISTORIAL "linea_b_up_alpha.bmp");
    LoadPicture(rowBottom, HISTORIAL "linea_b_down.bmp");
    LoadMaskPair(rowBottomMask, rowBottomMaskDim, HISTORIAL "linea_b_down_alpha.bmp");
    for (int r = 0; r < kRows; ++r) {
        CHistoryCompetitionRow& row = rows[r];
        row.Create(this, CPunto(7, 381 + 18 * r));
        // The end rows need masks, so they get one picture twice: slot 0 with the plain mask and
        // slot 4 with the faint one. Centre rows have a single picture, which DrawFace fades by
        // level.
        if (r == 0 || r == kRows - 1) {
            CPxlSurface& picture = r == 0 ? rowTop : rowBottom;
            row.SetImage(picture, r == 0 ? rowTopMask : rowBottomMask, 0, 0, 50, 0);
            row.SetImage(picture, r == 0 ? rowTopMaskDim : rowBottomMaskDim, 4, 0, 50, 0);
        } else {
            row.SetImage(rowCentre, 0, 0, 50, 0);
        }
    }
    LoadPicture(lineCentre, HISTORIAL "linea_a_center.bmp");
    LoadPicture(lineCentreLit, HISTORIAL "linea_a_center_on.bmp");
    LoadPicture(lineTop, HISTORIAL "linea_a_up.bmp");
    LoadPicture(lineTopLit, HISTORIAL "linea_a_up_on.bmp");
    LoadMaskPair(lineTopMask, lineTopMaskDim, HISTORIAL "linea_a_up_alpha.bmp");
    LoadPicture(lineBottom, HISTORIAL "linea_a_down.bmp");
    LoadPicture(lineBottomLit, HISTORIAL "linea_a_down_on.bmp");
    LoadMaskPair(lineBottomMask, lineBottomMaskDim, HISTORIAL "linea_a_down_alpha.bmp");

    // Only a team run by a human has a history to load; for others seasons stays empty and neither
    // TOTAL nor the season bar is made.
    if (screenTeam->humanClub) {
        manager = gHumanManagers.Get(screenTeam->GetManagerIndex());
        if (manager) {
            // One more than the finished seasons, for the current one. With 3 finished there are 4
            // entries: GetSeason fills 0 to 2, and Record fills 3 from the manager as he stands
            // now.
            seasonCount = manager->GetSeasonCount() + 1;
            seasons.reset(new CManagerSeason[seasonCount]);
            for (uint32_t k = 0; k + 1 < seasonCount; ++k)
                manager->GetSeason(k, seasons[k]);
            seasons[seasonCount - 1].Record(*manager);
        }
    }
    // Starts with the newest seasons in view: kLines + 3 seasons begin at index 3. The comparison
    // comes first because the unsigned subtraction would wrap for a shorter career.
    firstLine = seasonCount > static_cast<uint32_t>(kLines) ? seasonCount - kLines : 0;
    for (int i = 0; i < kLines; ++i) {
        CHistorySeasonLine& line = lines[i];
        const int top = 106 + 18 * i;
        line.Create(this, CRectangulo(7, top, 7 + 592, top + 17), "", i == 0 ? 0x70800 : 0x60800,
                    kFirstLineId + static_cast<uint32_t>(i), CColor(kNoColour), CColor(kNoColour));
        if (i == 0 || i == kLines - 1) {
            // Inside this block top tells the first line from the last and hides the pixel
            // position of the same name.
            const bool top = i == 0;
            line.SetImage(top ? lineTop : lineBottom, top ? lineTopMask : lineBottomMask, 0, 0, 50, 0);
            line.SetImage(top ? lineTopLit : lineBottomLit, top ? lineTopMask : lineBottomMask, 1, 0, 50, 0);
            line.SetImage(top ? lineTop : lineBottom, top ? lineTopMaskDim : lineBottomMaskDim, 4, 0, 50, 0);
        } else {
            line.SetImage(lineCentre, 0, 0, 50, 0);
            line.SetImage(lineCentreLit, 1, 0, 50, 0);
        }
    }
    // The lines need their seasons before one is chosen below, because OnSeasonLine reads the
    // season from the line.
    BindLines();

    if (seasons) {
        LoadPicture(buttonOn, "Graficos\\botones\\General\\bot02_on.bmp");
        LoadMask(buttonOnMask, "Graficos\\botones\\General\\bot02_on_alpha.bmp");
        LoadPicture(buttonOff, "Graficos\\botones\\General\\bot02_off.bmp");
        LoadMask(buttonOffMask, "Graficos\\botones\\General\\bot02_off_alpha.bmp");
        total.Create(this, CRectangulo(500, 354, 603, 388), "TOTAL", 0x10800, kTotalId, kWhite, kBlack);
        total.SetImage(buttonOff, buttonOffMask, 0, 0, 50, 0);
        total.SetImage(buttonOn, buttonOnMask, 2, 0, 50, 0);
        CHistorySeasonLine& current = lines[seasonCount - firstLine - 1];
        // Checked before the handler is called, since OnSeasonLine takes an unchecked line as a
        // deselection.
        current.SetCheck(true);
        OnSeasonLine(current);
        if (seasonCount > static_cast<uint32_t>(kLines)) {
            seasonBar.Create(this, CRectangulo(605, 103, 621, 343), kSeasonBarId);
            seasonBar.SetRangeStep(seasonCount, kLines, 1, kLines);
            seasonBar.SetPos(firstLine);
            // Starting point for OnSeasonScroll, which measures from here how far the lines have
            // moved.
            previousFirstLine = firstLine;
        }
    }
    // Also runs when there are no seasons and no handler was called, so that the rows start out
    // blank.
    ShowCompetitionBar(false);
    ClearRows();
    return true;
}

// Points each line at the season it now shows, or at none past the end of the career. It has to
// run again after each change of firstLine.
void CManagerHistoryScreen::BindLines()
{
    for (uint32_t i = 0; i < static_cast<uint32_t>(kLines); ++i) {
        const uint32_t k = firstLine + i;
        lines[i].SetValue(k < seasonCount ? reinterpret_cast<uintptr_t>(&seasons[k]) : 0);
    }
}

// Gives the first checked line, or null when none is, as after TOTAL was chosen.
CHistorySeasonLine* CManagerHistoryScreen::CheckedLine()
{
    for (CHistorySeasonLine& line : lines)
        if (line.Checked())
            return &line;
    return nullptr;
}

void CManagerHistoryScreen::ShowCompetitionBar(bool always)
{
    // A list that fits needs no bar, and one left from a longer list is closed, so that FillRows
    // starts from the first entry again.
    if (competitions.size() <= static_cast<size_t>(kRows)) {
        if (competitionBar.Created())
            competitionBar.Close();
        return;
    }
    // With always set, the bar is made anew even if one exists; otherwise an existing bar just
    // gets the new range.
    if (always || !competitionBar.Created())
        competitionBar.Create(this, CRectangulo(480, 378, 496, 568), kCompetitionBarId);
    competitionBar.SetRangeStep(static_cast<long>(competitions.size()), kRows, 1, kRows);
    competitionBar.SetPos(0);
}

// Blanks the rows and asks for their repaint; the figures come back when the screen's PaintWindow
// next runs FillRows.
void CManagerHistoryScreen::ClearRows()
{
    for (CHistoryCompetitionRow& row : rows)
        row.Clear();
}

int CManagerHistoryScreen::OnSeasonLine(CPxlWindow& control)
{
    auto* line = dynamic_cast<CHistorySeasonLine*>(&control);
    if (!line)
        return 1;
    if (competitionBar.Created())
        competitionBar.SetPos(0);
    if (line->Checked()) {
        // A single season and TOTAL exclude each other; OnTotal does the same in the other
        // direction.
        if (total.Created() && total.Checked())
            total.SetCheck(false);
        BuildCompetitionList(1, line->Season());
    } else {
        // A click that unchecks the line leaves nothing selected, so the table is emptied.
        BuildCompetitionList(0, nullptr);
    }
    ShowCompetitionBar(false);
    ClearRows();
    return 1;
}

int CManagerHistoryScreen::OnTotal(CPxlWindow&)
{
    if (competitionBar.Created())
        competitionBar.SetPos(0);
    if (total.Checked()) {
        for (CHistorySeasonLine& line : lines)
            if (line.Checked())
                line.SetCheck(false);
        // The whole career, including seasons scrolled out of view, because it passes the array
        // and not the lines.
        BuildCompetitionList(seasonCount, seasons.get());
    } else {
        BuildCompetitionList(0, nullptr);
    }
    ShowCompetitionBar(true);
    ClearRows();
    return 1;
}

// The list itself is unchanged, and FillRows reads the new position from the bar, so clearing the
// rows is enough.
int CManagerHistoryScreen::OnCompetitionScroll(CPxlWindow&)
{
    ClearRows();
    return 1;
}

int CManagerHistoryScreen::OnSeasonScroll(CPxlWindow&)
{
    const auto newFirst = static_cast<uint32_t>(seasonBar.Pos());
    firstLine = newFirst;
    BindLines();
    const int delta = static_cast<int>(previousFirstLine) - static_cast<int>(newFirst);
    previousFirstLine = newFirst;
    // The choice follows the season and not the line. With TOTAL chosen no line is checked, and
    // the table stays as it is.
    if (CHistorySeasonLine* checked = CheckedLine()) {
        const int k = static_cast<int>(checked - lines) + delta;
        if (k >= 0 && k < kLines) {
            lines[k].SetCheck(true);
            OnSeasonLine(lines[k]);
        } else {
            // The chosen season has scrolled out of view, so the choice is dropped, and the
            // handler, seeing an unchecked line, empties the table.
            checked->SetCheck(false);
            OnSeasonLine(*checked);
        }
    }
    // Each line may now stand for another season, whether or not one was chosen.
    for (CHistorySeasonLine& line : lines)
        line.Invalidate(false);
    return 1;
}

void CManagerHistoryScreen::PaintWindow(CPxlDrawContext& ctx)
{
    CManagerScreen::PaintWindow(ctx);
    ctx.SetColorFG(kWhite);
    ctx.SetFont("helneb9");
    for (const Header& h : kHeaders)
        ctx.Text(h.text, h.rect, 256, 0);
    ctx.SetFont("helcb11");
    // Fills the rows from the current list and scroll position at each paint, so the handlers
    // never have to write figures themselves.
    FillRows();
}

#undef HISTORIAL
